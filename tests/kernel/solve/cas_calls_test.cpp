// The CAS commands that reach the kernel's solvers, integration, extrema and
// random numbers through the CAS's hooks table, end to end.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "cas/support/EntryFixture.h"
#include "kernel/random/Random.h"
#include "numbers/Cal.h"

#define INT "\xEE\x53"
#define E "\xEE\x02"
#define INF "\xEE\x05"

namespace {

class CasCallsTest : public EntryTest {};

TEST_F(CasCallsTest, NumericSolve) {
    ExpectRows({
        {"solve(cos(x)=x,x)", "(list (#70 x 7.3908513321516E-1))", "(list (#70 x 7.3908513321516E-1))"},
        // Seven roots from -8.423203932 to 8.423203932.
        {"solve(sin(x)=x/10,x)", "(list (#70 x -8.4232039323605) (#70 x -7.06817435809585) (#70 x -2.8523418944501) (#70 x 0.0) (#70 x 2.8523418944501) (#70 x 7.06817435809585) (#70 x 8.4232039323605))", "(list (#70 x -8.4232039323605) (#70 x -7.06817435809585) (#70 x -2.8523418944501) (#70 x 0.0) (#70 x 2.8523418944501) (#70 x 7.06817435809585) (#70 x 8.4232039323605))"},
        // 4.4934094579090641753 (mpmath): the scan's last digit.
        {"solve(tan(x)=x,x,4,3,5)", "(list (#70 x 4.49340945790907))", "(list (#70 x 4.49340945790907))"},
    });
}

// The roots of an answer list "(list (#70 x r1) (#70 x r2) ...)".
std::vector<long double> RootsOf(const std::string& answer) {
    std::vector<long double> roots;
    for (size_t at = answer.find("(#70 x "); at != std::string::npos; at = answer.find("(#70 x ", at + 1))
        roots.push_back(std::strtold(answer.c_str() + at + 7, nullptr));
    return roots;
}

// Where the rounded sums cancel f to an exact 0 around a root, the scan took
// every such point for a root: sin(x) = x gave ten (only 0 is one), the
// answer list filled before tan(x) = x reached ±4.49 and ±7.73, each root
// of cos(x) = 0.99999 came three times with different 10th digits, and
// x - sin(x) from 1 missed 0. With the residual evaluated in full, a root is
// where f changes sign, or touches 0 within the rounding of its terms.
// References: residual_references.py (Python decimal at 50 digits, two ways
// each); each root to 10 digits, 0 exactly.
TEST_F(CasCallsTest, RootsWhereTheResidualChangesSign) {
    struct Case {
        const char* input;
        std::vector<const char*> roots;
    };
    const Case cases[] = {
        {"solve(sin(x)=x,x)", {"0"}},
        {"solve(x-sin(x)=0,x,1,-1,1)", {"0"}},
        {"solve(tan(x)=x,x,0,-10,10)",
         {"-7.7252518369377071641950689", "-4.4934094579090641753078809", "0", "4.4934094579090641753078809",
          "7.7252518369377071641950689"}},
        {"solve(cos(x)=0.99999,x,0,-1,1)", {"-4.4721396817879271723396663E-3", "4.4721396817879271723396663E-3"}},
        {"solve(cos(x)=0.9999999,x,0,-1,1)", {"-4.4721359922673798563403588E-4", "4.4721359922673798563403588E-4"}},
        // Touching roots within the rounding of their terms: 1 - cos(x) is
        // below 2E-13 for |x| < 6.3E-7, cos(x) - 1 + x²/2 for |x| < 1.5E-3.
        {"solve(1-cos(x)=0,x,0,-7,7)", {"-6.2831853071795864769", "0", "6.2831853071795864769"}},
        {"solve(cos(x)=1-x^2/2,x,0,-1,1)", {"0"}},
    };
    for (const Case& c : cases) {
        const std::string answer = Entry(c.input);
        const std::vector<long double> got = RootsOf(answer);
        ASSERT_EQ(got.size(), c.roots.size()) << c.input << " gave " << answer;
        for (size_t i = 0; i < got.size(); ++i) {
            const long double want = std::strtold(c.roots[i], nullptr);
            if (want == 0)
                EXPECT_EQ(got[i], 0) << c.input << " root " << i << ": " << answer;
            else
                EXPECT_LE(std::fabs(got[i] - want), 5e-11L * std::fabs(want)) << c.input << " root " << i << ": " << answer;
        }
    }
}

// The values kept carry all the digits of the integration where a second
// one over other points confirms the ten shown (0.74682413281243, 1/3 and
// pi to 14 digits).
TEST_F(CasCallsTest, NumericIntegrals) {
    ExpectRows({
        {INT "(" E "^(-x^2),x,0,1)", "7.4682413281243E-1", "7.4682413281243E-1"},
        {INT "(x^2,x,0,1,0.00001)", "3.33333333333334E-1", "3.33333333333334E-1"},
        // Five operands: numeric even where a closed form exists.
        {INT "(1/(1+x^2),x,-" INF "," INF ",0.00001)", "3.1415926535898", "3.1415926535898"},
        {INT "(x^2,x,1,0,0.00001)", "-3.33333333333334E-1", "-3.33333333333334E-1"},
        // Another variable: no numeric value, the integral stays.
        {INT "(" E "^(-x^2*y),x,0,1)", "(#35 (^ e (* -1 y (^ x 2))) x 0 1)", "(#35 (^ e (* -1 y (^ x 2))) x 0 1)"},
        {INT "(x^2,x,0,1,0)", "error 8", "error 8"},
        // The factor free of x comes out; ln 0 at a bound diverges at once.
        {INT "(y*x^2,x,0,1,0.00001)", "(* 3.33333333333334E-1 y)", "(* 3.33333333333334E-1 y)"},
        {INT "(1/ln(x),x,1,2)", "(inf 1)", "(inf 1)"},
        {INT "(1/ln(x),x,0.5,1)", "(inf -1)", "(inf -1)"},
    });
}

TEST_F(CasCallsTest, MinimaAndMaxima) {
    ExpectRows({
        {"fMin(x^2-2x,x)", "(list (#70 MinValue -1) (#70 x 1))", "(list (#70 MinValue -1) (#70 x 1))"},
        {"fMax(sin(x),x,0,3)", "(list (#70 MaxValue 1) (#70 x (* 1/2 pi)))", "(list (#70 MaxValue 1) (#70 x (* 1/2 pi)))"},
        {"fMin(x,x,0,1)", "(list (#70 MinValue 0) (#70 x 0))", "(list (#70 MinValue 0) (#70 x 0))"},
        // A precision asks for the numeric search.
        {"fMin(x,x,0,1,4)", "(list (#70 MinValue 0.0) (#70 x 0.0))", "(list (#70 MinValue 0.0) (#70 x 0.0))"},
        {"fMax(x,x,0,1)", "(list (#70 MaxValue 1) (#70 x 1))", "(list (#70 MaxValue 1) (#70 x 1))"},
        {"fMin(abs(x-2),x)", "(list (#70 MinValue 0) (#70 x 2))", "(list (#70 MinValue 0) (#70 x 2))"},
        {"fMin(x^2,x,2,1)", "error 43", "error 43"},
        {"fMin(x^2,x,0,1,10)", "error 43", "error 43"},
        {"fMin(x^2,x,0)", "error 45", "error 45"},
        // Another variable: the expression alone.
        {"fMin(x^2+y,x)", "(list (+ y (^ x 2)))", "(list (+ y (^ x 2)))"},
        {"fMin(x^3,x)", "(list (#70 MinValue (inf -1)) (#70 x (inf -1)))", "(list (#70 MinValue (inf -1)) (#70 x (inf -1)))"},
    });
}

TEST_F(CasCallsTest, RandFollowsTheSeed) {
    obcd one;
    Cal_setn_OBC(1, &one);
    ASSERT_EQ(Cal_RandSeed(&one), 0);
    const std::string first = Entry("rand()"), second = Entry("rand()");
    EXPECT_NE(first, second);
    ASSERT_EQ(Cal_RandSeed(&one), 0);
    EXPECT_EQ(Entry("rand()"), first);
    EXPECT_EQ(Entry("rand()"), second);
    for (int i = 0; i < 20; ++i) {
        const std::string d = Entry("rand(1,6)");
        EXPECT_TRUE(d == "1" || d == "2" || d == "3" || d == "4" || d == "5" || d == "6") << d;
    }
    EXPECT_EQ(Entry("rand(6,1)"), "error 16");
    EXPECT_EQ(Entry("rand(1.5,3)"), "error 16");
}

} // namespace
