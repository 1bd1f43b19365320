// The limit of a sequence of partial sums by the epsilon table, in both
// number modes; references are closed forms.
#include <cmath>

#include "kernel/solve/SequenceLimit.h"
#include "kernel/support/SolveStandIn.h"

using namespace solvetest;

namespace {

class SequenceLimitTest : public SolveTest {};

struct Limit {
    double value, error;
};

// The limit of the partial sums of term(0), term(1), ... over n terms.
template <typename Term>
Limit LimitOf(Term term, int n) {
    SequenceLimit s;
    double sum = 0;
    for (int k = 0; k < n; ++k) {
        sum += term(k);
        s.add(toBcd(sum));
    }
    return {toDouble(s.limit()), toDouble(s.error())};
}

// Guards the extrapolation the oscillating integrals rest on: 20 terms of
// 1 - 1/3 + 1/5 - ... are 0.012 from pi/4, the table settles to 12 digits;
// a geometric series is exact in a few. A sum that creeps up to its limit
// (1/k^2, or one that shrinks steadily at first and then creeps) defeats
// the table, whose estimates agree with each other and not with the
// limit: its error must admit nothing rather than claim wrong digits.
TEST_P(SequenceLimitTest, LimitsAndHonestErrors) {
    struct Case {
        const char* name;
        std::function<double(int)> term;
        int n;
        double expected;
        bool settles;
    } cases[] = {
        {"alternating 1/(2k+1)", [](int k) { return (k % 2 ? -1.0 : 1.0) / (2 * k + 1); }, 20, kPi / 4, true},
        {"geometric (-1/2)^k", [](int k) { return std::pow(-0.5, k); }, 12, 2.0 / 3, true},
        {"creeping 1/(k+1)^2", [](int k) { return 1.0 / ((k + 1.0) * (k + 1.0)); }, 30, kPi * kPi / 6, false},
        {"shrinking, then creeping", [](int k) { return k < 4 ? std::pow(0.1, k) : 1e-3 / ((k - 2.0) * (k - 2.0)); },
         30, 1.111 + 1e-3 * (kPi * kPi / 6 - 1), false},
    };
    for (const Case& c : cases) {
        const Limit r = LimitOf(c.term, c.n);
        if (c.settles) {
            EXPECT_LE(std::fabs(r.value - c.expected), r.error + 1e-15) << c.name;
            EXPECT_LE(r.error, 1e-11) << c.name;
        } else {
            EXPECT_GT(r.error, 1e90) << c.name;
        }
    }
    // Until the table has estimates to compare, the error admits nothing.
    EXPECT_GT(LimitOf([](int k) { return std::pow(-0.5, k); }, 3).error, 1e90);
}

KERNEL_TEST_MODES(SequenceLimitTest);

} // namespace
