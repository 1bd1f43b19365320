// The CAS commands that reach the kernel's solvers, integration, extrema and
// random numbers through the CAS's hooks table, end to end.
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
        {"solve(cos(x)=x,x)", "(list (#70 x 7.39085133215162E-1))", "(list (#70 x 7.39085133215162E-1))"},
        // Seven roots from -8.423203932 to 8.423203932.
        {"solve(sin(x)=x/10,x)", "(list (#70 x -8.42320393236051) (#70 x -7.06817435809584) (#70 x -2.8523418944501) (#70 x 0.0) (#70 x 2.8523418944501) (#70 x 7.06817435809583) (#70 x 8.42320393236051))", "(list (#70 x -8.42320393236051) (#70 x -7.06817435809584) (#70 x -2.8523418944501) (#70 x 0.0) (#70 x 2.8523418944501) (#70 x 7.06817435809583) (#70 x 8.42320393236051))"},
        {"solve(tan(x)=x,x,4,3,5)", "(list (#70 x 4.49340945790907))", "(list (#70 x 4.49340945790907))"},
    });
}

TEST_F(CasCallsTest, NumericIntegrals) {
    ExpectRows({
        {INT "(" E "^(-x^2),x,0,1)", "7.468241328E-1", "7.468241328E-1"},
        {INT "(x^2,x,0,1,0.00001)", "3.333333333E-1", "3.333333333E-1"},
        // Five operands: numeric even where a closed form exists.
        {INT "(1/(1+x^2),x,-" INF "," INF ",0.00001)", "3.141592654", "3.141592654"},
        {INT "(x^2,x,1,0,0.00001)", "-3.333333333E-1", "-3.333333333E-1"},
        // Another variable: no numeric value, the integral stays.
        {INT "(" E "^(-x^2*y),x,0,1)", "(#35 (^ e (* -1 y (^ x 2))) x 0 1)", "(#35 (^ e (* -1 y (^ x 2))) x 0 1)"},
        {INT "(x^2,x,0,1,0)", "error 8", "error 8"},
        // The factor free of x comes out; ln 0 at a bound diverges at once.
        {INT "(y*x^2,x,0,1,0.00001)", "(* 3.333333333E-1 y)", "(* 3.333333333E-1 y)"},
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
