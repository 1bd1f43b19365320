#include <gtest/gtest.h>

#include <string>

#include "cas/algebra/CalcText.h"
#include "cas/calculus/Gosper.h"
#include "cas/calculus/KnownSeries.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/Nodes.h"
#include "cas/support/EntryFixture.h"
#include "core/SystemHooks.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"

using namespace castest;
using SumProductTest = EntryTest;

#define SUM "\xEE\x51"
#define PROD "\xEE\x52"
#define ROOT_SIGN "\xEE\x50"

// Guards definite sums: direct summation of short ranges, reversed and
// empty ranges, steps, a non-integer width, closed forms through the
// polynomial sum and Gosper's algorithm, and the binomial shortcut.
TEST_F(SumProductTest, DefiniteSums) {
    ExpectRows({
        {SUM "(k,k,1,5)", "15", "15"},
        {SUM "(k,k,1,100)", "5050", "5050"},
        {SUM "(k,k,5,1)", "-9", "-9"},
        {SUM "(k,k,5,4)", "0", "0"},
        {SUM "(k,k,1,10,2)", "25", "25"},
        {SUM "(k,k,1,5.5)", "15", "15"},
        {SUM "(k,k,1,5,0)", "(#40 k k 1 5 0)", "(#40 k k 1 5 0)"},
        {SUM "(k^2,k,1,n)", "(* 1/6 (+ n (* 3 (^ n 2)) (* 2 (^ n 3))))", "(* 1/6 (+ n (* 3 (^ n 2)) (* 2 (^ n 3))))"},
        {SUM "(x^k,k,0,n)", "(* (^ (+ -1 x) -1) (+ -1 (^ x (+ 1 n))))", "(* (^ (+ -1 x) -1) (+ -1 (^ x (+ 1 n))))"},
        {SUM "(k*2^k,k,1,n)", "(+ 2 (* -1 (^ 2 (+ 1 n))) (* (^ 2 (+ 1 n)) n))",
         "(+ 2 (* -1 (^ 2 (+ 1 n))) (* (^ 2 (+ 1 n)) n))"},
        {SUM "(1/(k*(k+1)),k,1,n)", "(* (^ (+ 1 n) -1) n)", "(* (^ (+ 1 n) -1) n)"},
        {SUM "(k*k!,k,1,n)", "(+ -1 (* n (#33 n)) (#33 n))", "(+ -1 (* n (#33 n)) (#33 n))"},
        {SUM "(nCr(m,k),k,0,m)", "(^ 2 m)", "(^ 2 m)"},
        {SUM "(1/k,k,1,n)", "(#40 (^ k -1) k 1 n)", "(#40 (^ k -1) k 1 n)"},
        {SUM "(1/k,k,-20,20)", "(#40 (^ k -1) k -20 20)", "(#40 (^ k -1) k -20 20)"},
        {SUM "(1/k,k,1,300)", "6.28266388029951", "6.28266388029951"},
    });
}

// Guards the special infinite series and divergent sums.
TEST_F(SumProductTest, InfiniteSums) {
    ExpectRows({
        {SUM "(1/k^2,k,1," CT_INF ")", "(* 1/6 (^ pi 2))", "(* 1/6 (^ pi 2))"},
        {SUM "(1/n^2,n,3," CT_INF ")", "(+ -5/4 (* 1/6 (^ pi 2)))", "(+ -5/4 (* 1/6 (^ pi 2)))"},
        {SUM "(1/k^4,k,1," CT_INF ")", "(* 1/90 (^ pi 4))", "(* 1/90 (^ pi 4))"},
        {SUM "(1/k!,k,0," CT_INF ")", "e", "e"},
        {SUM "((-1)^k/k!,k,0," CT_INF ")", "(^ e -1)", "(^ e -1)"},
        {SUM "(k^3/k!,k,0," CT_INF ")", "(* 5 e)", "(* 5 e)"},
        {SUM "((-1)^k/(2k+1),k,0," CT_INF ")", "(* 1/4 pi)", "(* 1/4 pi)"},
        {SUM "((-1)^k/(k+1),k,0," CT_INF ")", "(#19 2)", "(#19 2)"},
        {SUM "((-1)^k/k,k,1," CT_INF ")", "(* -1 (#19 2))", "(* -1 (#19 2))"},
        {SUM "(1/k,k,1," CT_INF ")", "(inf 1)", "(inf 1)"},
        {SUM "(1/(k*(k+1)),k,1," CT_INF ")", "1", "1"},
        {SUM "(1/2^k,k,0," CT_INF ")", "2", "2"},
        {SUM "(1/k^2+1/2^k,k,1," CT_INF ")", "(* 1/6 (+ 6 (^ pi 2)))", "(* 1/6 (+ 6 (^ pi 2)))"},
    });
}

// Guards infinite sums the rules left unevaluated: known series whose index
// starts elsewhere (the terms (-1)^(k+1)/(2k-1) from 1 are the series of
// pi/4 from 0) or whose ratio stood as a negative power (1/(2^k*k) is
// (1/2)^k/k, whose sum is ln(2)), and terms that do not tend to 0, whose sum diverges to the
// infinity of their sign. Terms that tend to 0, or have no limit, are left
// as they were; a pole among the indices keeps the sum standing.
TEST_F(SumProductTest, InfiniteSumsByShiftAndTermTest) {
    ExpectRows({
        {SUM "((-1)^(k+1)/(2k-1),k,1," CT_INF ")", "(* 1/4 pi)", "(* 1/4 pi)"},
        {SUM "((-1)^k/(2k-1),k,1," CT_INF ")", "(* -1/4 pi)", "(* -1/4 pi)"},
        // Powers with a negative exponent read as powers of the reciprocal.
        {SUM "(1/(2^k*k),k,1," CT_INF ")", "(#19 2)", "(#19 2)"},
        {SUM "((-1)^k/(2^k*k),k,1," CT_INF ")", "(+ (#19 2) (* -1 (#19 3)))", "(+ (#19 2) (* -1 (#19 3)))"},
        {SUM "(2^(-2k)/k,k,1," CT_INF ")", "(+ (* 2 (#19 2)) (* -1 (#19 3)))", "(+ (* 2 (#19 2)) (* -1 (#19 3)))"},
        {SUM "(k/(k+1),k,1," CT_INF ")", "(inf 1)", "(inf 1)"},
        {SUM "(" ROOT_SIGN "(k),k,1," CT_INF ")", "(inf 1)", "(inf 1)"},
        {SUM "(-" ROOT_SIGN "(k),k,1," CT_INF ")", "(inf -1)", "(inf -1)"},
        {SUM "(1+1/k^2,k,1," CT_INF ")", "(inf 1)", "(inf 1)"},
        {SUM "((-1)^k*k/(k+1),k,1," CT_INF ")", "(#40 (* (^ -1 k) (^ (+ 1 k) -1) k) k 1 (inf 1))",
         "(#40 (* (^ -1 k) (^ (+ 1 k) -1) k) k 1 (inf 1))"},
        {SUM "(1/k^3,k,1," CT_INF ")", "(#40 (^ k -3) k 1 (inf 1))", "(#40 (^ k -3) k 1 (inf 1))"},
        {SUM "(1/(k-3)^2,k,1," CT_INF ")", "(#40 (^ (+ -3 k) -2) k 1 (inf 1))", "(#40 (^ (+ -3 k) -2) k 1 (inf 1))"},
    });
}

// Guards sums of a polynomial times a geometric factor, whose
// antidifference is Q(n) r^n for any degree: degree 6 stayed unevaluated
// (degree 64 never ended), a fractional base was no geometric factor, and
// the infinite sums are the limits of the same closed forms, taken as 0
// for any ratio below 1 in modulus (a negative one left the limit rules
// without an answer) and left standing for a ratio of modulus 1. Exact
// coefficients are worked out as numbers, a symbolic one as expressions:
// both give the same form.
TEST_F(SumProductTest, PolynomialTimesGeometric) {
    ExpectRows({
        {SUM "(k^6*2^k,k,0,n)",
             "(+ -9366 (* 4683 (^ 2 (+ 1 n))) (* -3246 (^ 2 (+ 1 n)) n) (* 1125 (^ 2 (+ 1 n)) (^ n 2)) (* -260 (^ "
             "2 (+ 1 n)) (^ n 3)) (* 45 (^ 2 (+ 1 n)) (^ n 4)) (* -6 (^ 2 (+ 1 n)) (^ n 5)) (* (^ 2 (+ 1 n)) (^ n "
             "6)))",
             "(+ -9366 (* 4683 (^ 2 (+ 1 n))) (* -3246 (^ 2 (+ 1 n)) n) (* 1125 (^ 2 (+ 1 n)) (^ n 2)) (* -260 (^ "
             "2 (+ 1 n)) (^ n 3)) (* 45 (^ 2 (+ 1 n)) (^ n 4)) (* -6 (^ 2 (+ 1 n)) (^ n 5)) (* (^ 2 (+ 1 n)) (^ n "
             "6)))"},
        {SUM "(k*(1/2)^k,k,0,n)",
             "(+ 2 (* -2 (^ 1/2 n)) (* -1 (^ 1/2 n) n))",
             "(+ 2 (* -2 (^ 1/2 n)) (* -1 (^ 1/2 n) n))"},
        {SUM "(k*2^(-k),k,0,n)",
             "(* -1 (^ 2 (* -1 n)) (+ 2 (* -1 (^ 2 (+ 1 n))) n))",
             "(* -1 (^ 2 (* -1 n)) (+ 2 (* -1 (^ 2 (+ 1 n))) n))"},
        {SUM "(3^(2k+1)*k,k,0,n)",
             "(* -1/64 (+ -27 (* -72 (^ 3 (+ 1 (* 2 n))) n) (* 27 (^ 3 (* 2 n)))))",
             "(* -1/64 (+ -27 (* -72 (^ 3 (+ 1 (* 2 n))) n) (* 27 (^ 3 (* 2 n)))))"},
        {SUM "((-1)^k*k,k,0,n)",
             "(* 1/4 (+ -1 (^ -1 n) (* 2 (^ -1 n) n)))",
             "(* 1/4 (+ -1 (^ -1 n) (* 2 (^ -1 n) n)))"},
        {SUM "((k^2/2+1/3)*(2/3)^k,k,1,n)", "(* -1/3 (+ -47 (* 47 (^ 2/3 n)) (* 18 (^ 2/3 n) n) (* 3 (^ 2/3 n) (^ n 2))))",
         "(* -1/3 (+ -47 (* 47 (^ 2/3 n)) (* 18 (^ 2/3 n) n) (* 3 (^ 2/3 n) (^ n 2))))"},
        {SUM "(a*k^2*2^k,k,1,n)", "(+ (* (^ 2 (+ 1 n)) (^ n 2) a) (* 3 (^ 2 (+ 1 n)) a) (* -1 (^ 2 (+ 2 n)) n a) (* -6 a))",
         "(+ (* (^ 2 (+ 1 n)) (^ n 2) a) (* 3 (^ 2 (+ 1 n)) a) (* -1 (^ 2 (+ 2 n)) n a) (* -6 a))"},
        {SUM "(2^k+k,k,0,n)", "(* 1/2 (+ -2 (^ 2 (+ 2 n)) n (^ n 2)))", "(* 1/2 (+ -2 (^ 2 (+ 2 n)) n (^ n 2)))"},
        {SUM "(k*(1/2)^k,k,0," CT_INF ")", "2", "2"},
        {SUM "(k^2*3^(-k),k,1," CT_INF ")", "3/2", "3/2"},
        {SUM "(k^3*(-1/3)^k,k,0," CT_INF ")", "3/128", "3/128"},
        {SUM "(k^3*(1/3)^k,k,2," CT_INF ")", "91/24", "91/24"},
        {SUM "(k*(-1/2)^k+3^(-k),k,1," CT_INF ")", "5/18", "5/18"},
        {SUM "(k*(-1)^k,k,0," CT_INF ")", "(#40 (* (^ -1 k) k) k 0 (inf 1))", "(#40 (* (^ -1 k) k) k 0 (inf 1))"},
        {SUM "(k^2*(1/2)^k+k,k,0," CT_INF ")", "(inf 1)", "(inf 1)"},
        {SUM "(k^64*2^k,k,0,n)|n=20",
         "197114999603963911149175078205475272261638874861787091374657071259136520603288887750259370",
         "197114999603963911149175078205475272261638874861787091374657071259136520603288887750259370"},
    });
}

// Guards Gosper's algorithm on summands with a parameter: the linear
// system for the antidifference can hold only where the parameter meets a
// condition (1/(k^3+x) read as 1/x, so its sum to 50 was 50/x and to
// infinity infinity*signum(x)); such a sum must stay unevaluated or be
// summed term by term, while closed forms that do hold are kept.
TEST_F(SumProductTest, GosperWithParameters) {
    ExpectRows({
        {SUM "(1/(k^3+x),k,1,n)", "(#40 (^ (+ (^ k 3) x) -1) k 1 n)", "(#40 (^ (+ (^ k 3) x) -1) k 1 n)"},
        {SUM "(1/(k^3+x),k,1,12)|x=2", "129186438481778690563/256339047020425935555",
         "129186438481778690563/256339047020425935555"},
        {SUM "(1/(k^2+x),k,1," CT_INF ")", "(#40 (^ (+ (^ k 2) x) -1) k 1 (inf 1))",
         "(#40 (^ (+ (^ k 2) x) -1) k 1 (inf 1))"},
        {SUM "(1/(k*(k+x)),k,1," CT_INF ")", "(#40 (* (^ k -1) (^ (+ k x) -1)) k 1 (inf 1))",
         "(#40 (* (^ k -1) (^ (+ k x) -1)) k 1 (inf 1))"},
        {SUM "(1/((k+x)*(k+x+1)),k,0,n)", "(* (+ 1 n) (^ (+ 1 n x) -1) (^ x -1))",
         "(* (+ 1 n) (^ (+ 1 n x) -1) (^ x -1))"},
        {SUM "(1/((k+x)*(k+x+1)),k,0," CT_INF ")", "(^ x -1)", "(^ x -1)"},
        {SUM "((k+a)*(k+a)!,k,0,n)", "(+ (* n (#33 (+ n a))) (#33 (+ n a)) (* (#33 (+ n a)) a) (* -1 (#33 a)))",
         "(+ (* n (#33 (+ n a))) (#33 (+ n a)) (* (#33 (+ n a)) a) (* -1 (#33 a)))"},
    });
}

// Guards the known series beyond their table: from below the first index
// (the terms before it added when they have values), the exponential
// series at any point and the binomial theorem with a geometric factor.
// Those without a closed form here stay unevaluated.
TEST_F(SumProductTest, KnownSeriesWidened) {
    ExpectRows({
        {SUM "(1/(2k+1)^2,k,0," CT_INF ")", "(* 1/8 (^ pi 2))", "(* 1/8 (^ pi 2))"},
        {SUM "(1/(2k+1)^2,k,-3," CT_INF ")", "(+ 259/225 (* 1/8 (^ pi 2)))", "(+ 259/225 (* 1/8 (^ pi 2)))"},
        {SUM "(1/k^2,k,0," CT_INF ")", "(#40 (^ k -2) k 0 (inf 1))", "(#40 (^ k -2) k 0 (inf 1))"},
        {SUM "(x^k/k!,k,0," CT_INF ")", "(^ e x)", "(^ e x)"},
        {SUM "(2^k/k!,k,2," CT_INF ")", "(+ -3 (^ e 2))", "(+ -3 (^ e 2))"},
        {SUM "(nCr(n,k)*2^k,k,0,n)", "(^ 3 n)", "(^ 3 n)"},
        {SUM "(5*nCr(n,k)*3^k,k,1,n)", "(+ -5 (* 5 (^ 4 n)))", "(+ -5 (* 5 (^ 4 n)))"},
        {SUM "(1/k^3,k,1," CT_INF ")", "(#40 (^ k -3) k 1 (inf 1))", "(#40 (^ k -3) k 1 (inf 1))"},
        {SUM "(x^k,k,0," CT_INF ")", "(#40 (^ x k) k 0 (inf 1))", "(#40 (^ x k) k 0 (inf 1))"},
    });
}

// Guards the power series of cos, sin, cosh, sinh and the logarithm, and
// sums over n^2 + c, which stayed unevaluated; a logarithm series outside
// its interval of convergence takes no logarithm.
TEST_F(SumProductTest, PowerSeriesOfFunctions) {
    ExpectRows({
        {SUM "((-1)^n*x^(2n)/(2n)!,n,0," CT_INF ")", "(#22 x)", "(#22 x)"},
        {SUM "((-1)^n*x^(2n+1)/(2n+1)!,n,0," CT_INF ")", "(#21 x)", "(#21 x)"},
        {SUM "(x^(2n)/(2n)!,n,0," CT_INF ")", "(#28 x)", "(#28 x)"},
        {SUM "(x^(2n+1)/(2n+1)!,n,0," CT_INF ")", "(#27 x)", "(#27 x)"},
        {SUM "((-1)^n*x^(2n)/(2n)!,n,1," CT_INF ")", "(+ -1 (#22 x))", "(+ -1 (#22 x))"},
        {SUM "((-1)^n*" CT_PI "^(2n)/(2n)!,n,0," CT_INF ")", "-1", "-1"},
        {SUM "((-1)^(n+1)*x^n/n,n,1," CT_INF ")", "(#19 (+ 1 x))", "(#19 (+ 1 x))"},
        {SUM "((1/2)^n/n,n,1," CT_INF ")", "(#19 2)", "(#19 2)"},
        // Outside the interval the series diverges: its terms grow.
        {SUM "(2^n/n,n,1," CT_INF ")", "(inf 1)", "(inf 1)"},
        // (pi*coth(pi) - 1)/2 = 1.0766740...
        {SUM "(1/(1+n^2),n,1," CT_INF ")", "(* 1/2 (+ -1 (* pi (^ (#27 pi) -1) (#28 pi))))",
         "(* 1/2 (+ -1 (* pi (^ (#27 pi) -1) (#28 pi))))"},
    });
}

// Guards powers of -1 with an even multiple of the index, which are
// constant over whole indices: the closed form kept the power and was
// right only at whole upper bounds.
TEST_F(SumProductTest, EvenPowersOfMinusOne) {
    ExpectRows({
        {SUM "((-1)^(2+2x),x,0,n)", "(+ 1 n)", "(+ 1 n)"},
        {SUM "((-1)^(2x+1)*x,x,1,n)", "(* -1/2 (+ n (^ n 2)))", "(* -1/2 (+ n (^ n 2)))"},
    });
}

// Guards argument checks and bounds that the shortcuts must not read.
TEST_F(SumProductTest, ArgumentsAndBounds) {
    ExpectRows({
        {SUM "(k,3,1,5)", "error 43", "error 43"},
        {SUM "(k=1,k,1,5)", "error 43", "error 43"},
        {SUM "(k,k,1,[[2]])", "error 43", "error 43"},
        {SUM "(k,k,1,5=x)", "error 43", "error 43"},
        {SUM "({k,k^2},k,1,3)", "(list 6 14)", "(list 6 14)"},
        {SUM "(nCr(m,k),k,40000,m)", "(#40 (* (#33 m) (^ (#33 (+ m (* -1 k))) -1) (^ (#33 k) -1)) k 40000 m)",
         "(#40 (* (#33 m) (^ (#33 (+ m (* -1 k))) -1) (^ (#33 k) -1)) k 40000 "
         "m)"},
        {SUM "(nCr(m,k),k," CT_PI ",m)", "(#40 (* (#33 m) (^ (#33 (+ m (* -1 k))) -1) (^ (#33 k) -1)) k pi m)",
         "(#40 (* (#33 m) (^ (#33 (+ m (* -1 k))) -1) (^ (#33 k) -1)) k pi m)"},
    });
}

// A sum whose limit at the end of its range takes l'Hospital's rule past an
// undefined part (an error counts as the largest number of nodes): the rule
// stops there, and the sum stays as written.
TEST_F(SumProductTest, AnUndefinedPartEndsLHospitalsRule) {
    ExpectRows({
        {SUM "((x)^(x)*" CT_INF "+" CT_INF ",n,1," CT_INF "*-1)", "(#40 (+ (inf 1) (* (inf 1) (^ x x))) n 1 (inf -1))",
         "(#40 (+ (inf 1) (* (inf 1) (^ x x))) n 1 (inf -1))"},
    });
}

// Guards products: direct multiplication, reversed ranges, a vanishing
// factor, closed forms from indefinite products, and a pole in the range.
TEST_F(SumProductTest, Products) {
    ExpectRows({
        {PROD "(k,k,1,5)", "120", "120"},
        {PROD "(k,k,1,30)", "265252859812191058636308480000000", "265252859812191058636308480000000"},
        {PROD "(k,k,5,4)", "1", "1"},
        {PROD "(k,k,5,2)", "1/12", "1/12"},
        {PROD "(k-3,k,1,20)", "0", "0"},
        {PROD "(2,k,1,n)", "(^ 2 n)", "(^ 2 n)"},
        {PROD "(2^k,k,1,n)", "(^ 2 (* 1/2 (+ 1 n) n))", "(^ 2 (* 1/2 (+ 1 n) n))"},
        {PROD "(k,k,1,n)", "(#33 n)", "(#33 n)"},
        {PROD "((k+1)/k,k,1,n)", "(+ 1 n)", "(+ 1 n)"},
        {PROD "(1/k,k,-20,20)", "(#39 (^ k -1) k -20 20)", "(#39 (^ k -1) k -20 20)"},
        {PROD "(k,3,1,5)", "error 43", "error 43"},
    });
}

// Guards products up to +infinity, which always stayed unevaluated: the
// product up to n in closed form and then its limit; a limit that is no
// value (an oscillation, an unknown base) leaves the product standing.
TEST_F(SumProductTest, InfiniteProducts) {
    ExpectRows({
        {PROD "(1-1/k^2,k,2," CT_INF ")", "1/2", "1/2"},
        {PROD "(k/(k+1),k,1," CT_INF ")", "0", "0"},
        {PROD "(1-4/k^2,k,3," CT_INF ")", "1/6", "1/6"},
        {PROD "((k+1)^2/(k*(k+2)),k,1," CT_INF ")", "2", "2"},
        {PROD "(1+1/k,k,1," CT_INF ")", "(inf 1)", "(inf 1)"},
        {PROD "(-1,k,1," CT_INF ")", "(#39 -1 k 1 (inf 1))", "(#39 -1 k 1 (inf 1))"},
        {PROD "(x,k,1," CT_INF ")", "(#39 x k 1 (inf 1))", "(#39 x k 1 (inf 1))"},
    });
}

// Guards Gosper's internal symbols (the shift __100 and the unknowns __0,
// __1, ...): each run protects them while it works and releases them
// exactly once on every way out (a sum found, a system without solution, a
// ratio that is no rational function, a break), so an outer protection of
// the same names keeps its count.
TEST_F(SumProductTest, GosperReleasesItsSymbols) {
    const char* names[] = {"__0", "__1", "__2", "__100"};
    const auto protectedNames = [&] {
        std::string out;
        for (const char* n : names)
            if (!alg_is_variable_unprotected(n)) out += std::string(n) + " ";
        return out;
    };
    alg_increment_protection("__0");
    alg_increment_protection("__100");
    alg_expr_node* k = Sym("k");
    for (const char* summand : {"k*k!", "1/(k*(k+1))", "1/k", "sin(k)"}) {
        unsigned status = 0;
        alg_delete(alg_gosper_sum(EvalText(summand), k, &status));
        EXPECT_EQ(protectedNames(), "__0 __100 ") << summand;
    }
    alg_delete(k);
    // A break at each of the first break tests of a run that succeeds.
    const auto savedBreak = shellHooks().breakRequested;
    const int wasRunning = IsQuandrelRunning();
    SetQuandrelRunning(1);
    SysGlobalSet(kSysBusyPhase, 1);
    static long left = 1L << 30;
    shellHooks().breakRequested = [] { return --left < 0; };
    int breaks = 0;
    for (long n = 1; n <= 40; ++n) {
        // The trees are made inside the frame: the heap is reset when a
        // break ends it.
        alg_expr_node* summand = EvalText("k*k!");
        left = n - 1;
        const int code = alg_run_guarded([&] {
            unsigned status = 0;
            alg_expr_node* index = Sym("k");
            alg_delete(alg_gosper_sum(summand, index, &status));
            alg_delete(index);
        });
        left = 1L << 30;
        SysGlobalSet(kSysBreakSeen, 0);
        breaks += code == 1;
        EXPECT_TRUE(code == 0 || code == 1) << n;
        EXPECT_EQ(protectedNames(), "__0 __100 ") << "break at " << n;
    }
    EXPECT_GT(breaks, 20);
    shellHooks().breakRequested = savedBreak;
    SetQuandrelRunning(wasRunning);
    SysGlobalSet(kSysBusyPhase, 0);
    alg_decrement_protection("__0");
    alg_decrement_protection("__100");
    EXPECT_EQ(protectedNames(), "");
}

// Guards the Bernoulli numbers behind the zeta values.
TEST_F(SumProductTest, BernoulliNumbers) {
    EXPECT_EQ(TextFree(alg_calc_bernoulli_number(1)), "1/2");
    EXPECT_EQ(TextFree(alg_calc_bernoulli_number(2)), "1/6");
    EXPECT_EQ(TextFree(alg_calc_bernoulli_number(4)), "1/30");
    EXPECT_EQ(TextFree(alg_calc_bernoulli_number(12)), "691/2730");
}
