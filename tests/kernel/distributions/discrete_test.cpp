// Binomial, Poisson, geometric and hypergeometric probabilities: the stated
// edge values and error numbers, ranges above the median taken from their
// upper tails, the tables, the inverses' fixed answers, breaks, and the
// bounded hypergeometric walks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "kernel/distributions/DiscreteDistributions.h"
#include "kernel/distributions/DiscreteRanges.h"
#include "kernel/distributions/Hypergeometric.h"
#include "numbers/Cal.h"
#include "numbers/Primitives.h"
#include "support/BcdText.h"
#include "support/KernelFixture.h"

namespace discrete_test {

using bcdtest::T;
using bcdtest::X;

class Discrete : public KernelTest {};

// Agrees with want to 10 significant digits (8 in binary floating point,
// whose steps keep 13 digits).
::testing::AssertionResult close(const obcd& got, const char* want) {
    const long double g = std::strtold(T(got).c_str(), nullptr);
    const long double w = std::strtold(want, nullptr);
    const long double tol = (alg_get_obcd_mode() == 1 ? 5e-11L : 5e-9L) * std::fabs(w);
    if (std::fabs(g - w) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << T(got) << " is not " << want;
}

TEST_P(Discrete, BinomialChecksAndShortcuts) {
    obcd r{};
    EXPECT_EQ(nbpp(X("3"), X("10"), X("5E-16"), &r), 53);
    EXPECT_EQ(nbpp(X("3"), X("10"), X("1.5"), &r), 53);
    EXPECT_EQ(nbpp(X("2.5"), X("10"), X("0.5"), &r), 53);
    EXPECT_EQ(nbpp(X("2"), X("0"), X("0.5"), &r), 53);
    EXPECT_EQ(nbpp(X("2"), X("2E297"), X("0.5"), &r), 53);
    EXPECT_EQ(nbpp(X("err3"), X("true"), X("0.5"), &r), 8);   // n first
    EXPECT_EQ(nbpp(X("err3"), X("10"), X("undef"), &r), 3);   // then x
    EXPECT_EQ(nbpp(X("0"), X("10"), X("0"), &r), 0);
    EXPECT_EQ(T(r), "1");
    EXPECT_EQ(nbpp(X("10"), X("10"), X("1"), &r), 0);
    EXPECT_EQ(T(r), "1");
    EXPECT_EQ(nbpp(X("11"), X("10"), X("0.5"), &r), 0);
    EXPECT_EQ(T(r), "0");
    EXPECT_EQ(nbpp(X("-1"), X("10"), X("0.5"), &r), 0);
    EXPECT_EQ(T(r), "0");

    // x >= n and x < 0 are answered without the incomplete beta function.
    CalBinoRec rec{};
    rec.n = X("10");
    rec.p = X("0.3");
    breakOnCall(1);
    for (const char* x : {"10", "12", "-1"}) {
        rec.x = X(x);
        EXPECT_EQ(Cal_BinoCDist(nullptr, &rec), 0);
        EXPECT_EQ(T(rec.result), std::string(x) == "-1" ? "0" : "1") << x;
    }
    EXPECT_EQ(breakCalls(), 0);
}

TEST_P(Discrete, SmallBinomialCumulativeToFifteenDigits) {
    // Up to 50 trials the cumulative value is the sum of its terms: exact
    // where the terms are, within rounding of the 15th digit otherwise.
    // Reference values from mpmath at 40 digits.
    const struct {
        const char *x, *n, *p, *want;
    } cases[] = {
        {"5", "10", "0.5", "0.623046875"},
        {"3", "20", "0.25", "0.225156047664313519"},
        {"30", "50", "0.37", "0.999710162055283155"},
        {"49", "50", "0.9", "0.994846224792679887"},
        {"49", "50", "0.1", "1"}, // 1 - 1E-50: never above 1
        {"20", "51", "0.37", "0.685088191783563784"}, // the continued fraction
    };
    for (const auto& c : cases) {
        obcd r{};
        ASSERT_EQ(nbxp(nullptr, X(c.x), X(c.n), &r, X(c.p)), 0) << c.x << "," << c.n << "," << c.p;
        const long double got = std::strtold(T(r).c_str(), nullptr), want = std::strtold(c.want, nullptr);
        const long double tol = std::string(c.n) == "51" ? 5e-11L : alg_get_obcd_mode() == 1 ? 5e-15L : 5e-14L;
        EXPECT_LE(std::fabs(got - want), tol * want) << c.x << "," << c.n << "," << c.p << ": " << T(r);
    }
    obcd r{};
    ASSERT_EQ(nbxp(nullptr, X("5"), X("10"), &r, X("0.5")), 0);
    EXPECT_EQ(T(r), "6.23046875E-1");
    CalBinoRec rec{};
    rec.n = X("40");
    rec.x = X("30");
    rec.p = X("0.5");
    breakOnCall(7);
    EXPECT_EQ(Cal_BinoCDist(nullptr, &rec), 1);
}

TEST_P(Discrete, RangeBoundsOfTheBinomial) {
    obcd r{}, upTo2{};
    const obcd minus3 = X("-3");
    ASSERT_EQ(nbxp(&minus3, X("2"), X("10"), &r, X("0.3")), 0);
    ASSERT_EQ(nbxp(nullptr, X("2"), X("10"), &upTo2, X("0.3")), 0);
    EXPECT_EQ(T(r), T(upTo2));
    const obcd half = X("2.5"), five = X("5"), two = X("2");
    EXPECT_EQ(nbxp(&half, X("4"), X("10"), &r, X("0.3")), 16);
    EXPECT_EQ(nbxp(&five, X("4"), X("10"), &r, X("0.3")), 16);
    EXPECT_EQ(nbxp(&minus3, X("-1"), X("10"), &r, X("0.3")), 0);
    EXPECT_EQ(T(r), "0");
    EXPECT_EQ(nbxp(nullptr, X("-1"), X("10"), &r, X("0.3")), 16);
    ASSERT_EQ(nbxp(&two, X("5"), X("10"), &r, X("0.5")), 0);
    EXPECT_TRUE(close(r, "0.6123046875"));
}

TEST_P(Discrete, RangesAboveTheMedianAreTakenFromTheTails) {
    // P(95 <= X <= 100) for n = 100, p = 0.5: both cumulative values are 1
    // in every digit; the upper tails give the range itself. The exact
    // values are sums of whole binomial coefficients (Python integers).
    const obcd lower = X("95");
    obcd r{};
    ASSERT_EQ(nbxp(&lower, X("100"), X("100"), &r, X("0.5")), 0);
    EXPECT_TRUE(close(r, "6.26162256269268016764E-23"));
    // So also beyond the 4000 terms that a direct sum would take.
    const obcd far = X("6000");
    ASSERT_EQ(nbxp(&far, X("10000"), X("10000"), &r, X("0.5")), 0);
    EXPECT_TRUE(close(r, "8.70215820613439285981E-90"));
    // The Poisson and geometric ranges the same way.
    const obcd p40 = X("40");
    ASSERT_EQ(npxp(&p40, X("45"), X("2"), &r), 0);
    EXPECT_TRUE(close(r, "1.91715832351884168E-37"));
    const obcd g80 = X("80");
    ASSERT_EQ(ngxp(&g80, X("90"), X("0.5"), &r), 0);
    EXPECT_TRUE(close(r, "1.65355343153910903365E-24"));
    // A range whose tails are both below 1E-99 is 0.
    const obcd beyond = X("300");
    ASSERT_EQ(npxp(&beyond, X("310"), X("2"), &r), 0);
    EXPECT_EQ(T(r), "0");
}

TEST_P(Discrete, AFailedLowerCumulativeValueIsReported) {
    // Count the break tests of P(X <= 60), then break in the first step of
    // P(X <= 39), the value subtracted from it.
    obcd r{};
    ASSERT_EQ(nbxp(nullptr, X("60"), X("100"), &r, X("0.45")), 0);
    const int upperCalls = breakCalls();
    ASSERT_GT(upperCalls, 0);
    breakOnCall(upperCalls + 1);
    const obcd lower = X("40");
    EXPECT_EQ(nbxp(&lower, X("60"), X("100"), &r, X("0.45")), 1);
}

TEST_P(Discrete, PoissonAndGeometricEdges) {
    obcd r = X("5");
    EXPECT_EQ(nppp(X("95"), X("2"), &r), 0);
    EXPECT_EQ(T(r), "0");
    EXPECT_EQ(nppp(X("3"), X("0"), &r), 53);
    EXPECT_EQ(nppp(X("0"), X("2"), &r), 0);
    EXPECT_TRUE(close(r, "0.1353352832366127"));
    CalPoissonRec rec{};
    rec.mean = X("4");
    rec.x = X("-1");
    EXPECT_EQ(Cal_PoissonCDist(nullptr, &rec), 0);
    EXPECT_EQ(T(rec.result), "0");

    EXPECT_EQ(ngpp(X("0"), X("0.3"), &r), 0);
    EXPECT_EQ(T(r), "0");
    EXPECT_EQ(ngpp(X("1"), X("0.3"), &r), 0);
    EXPECT_EQ(T(r), "3E-1");
    EXPECT_EQ(ngpp(X("2"), X("1"), &r), 0);
    EXPECT_EQ(T(r), "0");
    EXPECT_EQ(ngpp(X("400"), X("0.9"), &r), 0);
    EXPECT_EQ(T(r), "0");
    rec.mean = X("0.9");
    rec.x = X("400");
    EXPECT_EQ(Cal_GeoCDist(nullptr, &rec), 0);
    EXPECT_EQ(T(rec.result), "1");
    rec.x = X("1");
    EXPECT_EQ(Cal_GeoCDist(nullptr, &rec), 0);
    EXPECT_EQ(T(rec.result), "9E-1");
}

TEST_P(Discrete, InversesFixedAnswers) {
    obcd r = X("7");
    EXPECT_EQ(pxb(X("1"), X("12"), X("0.4"), &r), 0);
    EXPECT_EQ(T(r), "1.2E1");
    EXPECT_EQ(pxb(X("0"), X("12"), X("1"), &r), 53);
    EXPECT_EQ(pxb(X("0"), X("12"), X("0.4"), &r), 0);
    EXPECT_EQ(T(r), "0");
    EXPECT_EQ(pxb(X("0.5"), X("12.5"), X("0.4"), &r), 53);
    EXPECT_EQ(pxp(X("1"), X("3"), &r), 0);
    EXPECT_EQ(T(r), "+inf");
    EXPECT_EQ(pxp(X("0.5"), X("3"), &r), 0);
    EXPECT_EQ(T(r), "3");
    EXPECT_EQ(pxp(X("0.5"), X("0"), &r), 53);
    EXPECT_EQ(pxg(X("1"), X("1"), &r), 0);
    EXPECT_EQ(T(r), "1");
    EXPECT_EQ(pxg(X("1"), X("0.5"), &r), 0);
    EXPECT_EQ(T(r), "+inf");
    EXPECT_EQ(pxg(X("0.2"), X("0.5"), &r), 0);
    EXPECT_EQ(T(r), "1");
    EXPECT_EQ(pxg(X("0.5"), X("0"), &r), 53);
}

TEST_P(Discrete, InverseNeverTakesAFailedValueForAnExactHit) {
    // A break inside the first cumulative value ends the search with its
    // error; the result is not written.
    obcd r = X("7");
    breakOnCall(1);
    EXPECT_EQ(pxb(X("0.5"), X("10"), X("0.3"), &r), 1);
    EXPECT_EQ(T(r), "7");
    breakOnCall(1);
    EXPECT_EQ(pxp(X("0.5"), X("0.5"), &r), 1);
    EXPECT_EQ(T(r), "7");
    // And in the middle of the bisection.
    breakOnCall(0);
    ASSERT_EQ(pxb(X("0.5"), X("300"), X("0.3"), &r), 0);
    const int calls = breakCalls();
    r = X("7");
    breakOnCall(calls - 1);
    EXPECT_EQ(pxb(X("0.5"), X("300"), X("0.3"), &r), 1);
    EXPECT_EQ(T(r), "7");
}

TEST_P(Discrete, BinomialTables) {
    std::vector<obcd> values(1001, X("5"));
    obcd* table = values.data();
    ASSERT_EQ(nbppl(X("999"), X("0.5"), &table), 0);
    EXPECT_EQ(T(values[1000]), "5");   // 1000 values, no more
    EXPECT_EQ(T(values[0]), "0");      // 2^-999 flushed below 1E-99
    EXPECT_EQ(nbppl(X("1000"), X("0.5"), &table), 16);
    EXPECT_EQ(nbppl(X("0"), X("0.5"), &table), 53);
    EXPECT_EQ(nbppl(X("-1"), X("0.5"), &table), 16);
    ASSERT_EQ(nbxpl(X("20"), X("0.3"), &table), 0);
    EXPECT_TRUE(close(values[20], "1"));
    EXPECT_TRUE(close(values[6], "0.60800981220092396"));
}

// Each entry of a table is the density of its own value, digit for digit
// (a table built from one density by the ratio of neighbours drifts in the
// last digits), and the cumulative table is their running rounded sum; at
// the mode, in both tails, at the ends and for the point masses of p = 0
// and p = 1.
TEST_P(Discrete, BinomialTablesAreTheSingleDensities) {
    std::vector<obcd> values(1000), sums(1000);
    obcd* table = values.data();
    obcd* running = sums.data();
    struct Row {
        const char* n;
        const char* p;
        int count;
    };
    for (const Row& row : {Row{"20", "0.3", 20}, Row{"999", "0.3", 999}, Row{"999", "0.02", 999}, Row{"7", "0.95", 7},
                           Row{"1", "0.5", 1}, Row{"3", "1", 3}, Row{"3", "0", 3}}) {
        ASSERT_EQ(nbppl(X(row.n), X(row.p), &table), 0) << row.n;
        ASSERT_EQ(nbxpl(X(row.n), X(row.p), &running), 0) << row.n;
        for (int x = 0; x <= row.count; ++x) {
            const size_t i = static_cast<size_t>(x);
            if (x % 37 == 0 || x == row.count) {
                obcd single{};
                ASSERT_EQ(nbpp(X(std::to_string(x).c_str()), X(row.n), X(row.p), &single), 0);
                EXPECT_EQ(T(values[i]), T(single)) << row.n << " " << row.p << " x=" << x;
            }
            obcd sum = values[i];
            if (x > 0) {
                sum = sums[i - 1];
                Cal_addrnd_OBC(&sum, &values[i]);
            }
            EXPECT_EQ(T(sums[i]), T(sum)) << row.n << " " << row.p << " x=" << x;
        }
    }
}

TEST_P(Discrete, RoundedCumulativeRecordsAndSmallHelpers) {
    CalBinoRec b{};
    b.n = X("10");
    b.p = X("0.3");
    b.x = X("3");
    ASSERT_EQ(nbxp10(&b), 0);
    // Eleven digits: the value itself has ten.
    if (decimalMode()) EXPECT_EQ(T(b.result), "6.496107184E-1");
    else EXPECT_TRUE(close(b.result, "0.6496107184"));
    b.x = X("-1");
    EXPECT_EQ(nbxp10(&b), 16);
    CalPoissonRec p{};
    p.mean = X("2");
    p.x = X("2");
    ASSERT_EQ(npxp10(&p), 0);
    if (decimalMode()) { EXPECT_EQ(T(p.result), "6.7667641618E-1"); }
    p.mean = X("0.5");
    ASSERT_EQ(ngxp10(&p), 0);
    EXPECT_EQ(T(p.result), "7.5E-1");

    EXPECT_EQ(IsUnderflow(X("0"), X("0.5")), 1);
    EXPECT_EQ(IsUnderflow(X("0"), X("0")), 0);
    EXPECT_EQ(IsUnderflow(X("1E-5"), X("0.5")), 0);
    EXPECT_EQ(IsUnderflow2(X("0"), X("1")), 1);
    EXPECT_EQ(IsUnderflow2(X("0"), X("0.9")), 0);
    obcd v{};
    EXPECT_EQ(SetUpperLimit(&v), 0);
    EXPECT_EQ(T(v), "1E10");
}

TEST_P(Discrete, HypergeometricChecksAndMethods) {
    obcd r = X("5");
    EXPECT_EQ(nhgp(X("-2"), X("5"), X("10"), X("30"), &r), 0);
    EXPECT_EQ(T(r), "0");
    EXPECT_EQ(nhgp(X("2.5"), X("5"), X("10"), X("30"), &r), 16);
    EXPECT_EQ(nhgp(X("2"), X("7"), X("3"), X("5"), &r), 16);
    EXPECT_EQ(nhgp(X("2"), X("3"), X("7"), X("5"), &r), 16);
    EXPECT_EQ(nhgp(X("err9"), X("3"), X("7"), X("5"), &r), 9);
    EXPECT_EQ(nhgp(X("6"), X("8"), X("5"), X("30"), &r), 0);   // x > M
    EXPECT_EQ(T(r), "0");
    EXPECT_EQ(nhgp(X("0"), X("8"), X("25"), X("30"), &r), 0);  // n - x > N - M
    EXPECT_EQ(T(r), "0");
    // N = 19 by factorials, N = 20 by logarithms: the same to 10 digits.
    obcd exact{}, logs{};
    ASSERT_EQ(nhgp(X("2"), X("5"), X("8"), X("19"), &exact), 0);
    EXPECT_TRUE(close(exact, "0.397316821465428"));
    if (decimalMode()) { EXPECT_EQ(T(exact), "3.97316821465428E-1"); }
    ASSERT_EQ(nhgp(X("2"), X("5"), X("9"), X("20"), &logs), 0);
    EXPECT_TRUE(close(logs, "0.38312693498452"));

    uint16_t err = 9;
    const obcd ln120 = ncxln(X("10"), X("3"), &err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(T(ncxln(X("10"), X("7"), &err)), T(ln120));
    EXPECT_TRUE(close(ln120, "4.78749174278204599"));
    EXPECT_EQ(T(ncxln(X("5"), X("7"), &err)), "0");
    EXPECT_EQ(T(ncx(X("10"), X("3"), &err)), "1.2E2");
    EXPECT_EQ(T(factorial(X("0"), &err)), "1");
    EXPECT_EQ(T(factorial(X("3E10"), &err)), "3E10");
    EXPECT_EQ(err, 16);
}

TEST_P(Discrete, HypergeometricWalksStopAtTheLargestPossibleX) {
    obcd r{};
    ASSERT_EQ(nhgc(nullptr, X("5"), X("5"), &r, X("10"), X("30")), 0);
    EXPECT_TRUE(close(r, "1"));
    const obcd three = X("3"), minus4 = X("-4");
    EXPECT_EQ(nhgc(&three, X("2"), X("5"), &r, X("10"), X("30")), 16);
    EXPECT_EQ(nhgc(&minus4, X("-1"), X("5"), &r, X("10"), X("30")), 0);
    EXPECT_EQ(T(r), "0");
    // An upper bound far beyond min(n, M) adds no zero terms (below 20 the
    // probabilities come from factorials, so every break test is a term).
    breakOnCall(0);
    ASSERT_EQ(nhgc(nullptr, X("2000000000"), X("5"), &r, X("10"), X("19")), 0);
    EXPECT_EQ(breakCalls(), 6);
    EXPECT_TRUE(close(r, "1"));

    EXPECT_EQ(nxhg(X("1"), X("5"), X("10"), X("30"), &r), 0);
    EXPECT_EQ(T(r), "5");
    EXPECT_EQ(nxhg(X("0"), X("5"), X("10"), X("30"), &r), 0);
    EXPECT_EQ(T(r), "0");
    EXPECT_EQ(nxhg(X("1.5"), X("5"), X("10"), X("30"), &r), 53);
    // α a rounding below 1 ends at min(n, M) = 4 at the latest.
    breakOnCall(0);
    ASSERT_EQ(nxhg(X("0.999999999999999"), X("9"), X("4"), X("19"), &r), 0);
    EXPECT_EQ(T(r), "4");
    EXPECT_LE(breakCalls(), 5);

    breakOnCall(3);
    EXPECT_EQ(nhgc(nullptr, X("5"), X("5"), &r, X("10"), X("30")), 1);
    breakOnCall(2);
    EXPECT_EQ(nxhg(X("0.9"), X("5"), X("10"), X("30"), &r), 1);
}

KERNEL_TEST_MODES(Discrete);

} // namespace discrete_test
