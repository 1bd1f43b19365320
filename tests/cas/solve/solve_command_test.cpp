#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "cas/algebra/CalcText.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/NsolveResult.h"
#include "cas/kernel/Protection.h"
#include "cas/solve/NumericFallback.h"
#include "cas/solve/PolynomialEquation.h"
#include "cas/solve/SolveFlags.h"
#include "cas/support/CheckedHeap.h"
#include "cas/support/EntryFixture.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "numbers/Cal.h"

namespace {

#define CUBIC_E "(^ (+ -108 (* 12 (^ 93 1/2))) 1/3)"
#define CUBIC_INV "(^ (+ -108 (* 12 (^ 93 1/2))) -1/3)"
#define CUBIC_THREE_ROOTS                                                                                       \
    "(list (#70 x (+ (* -2 " CUBIC_INV ") (* 1/6 " CUBIC_E ")))"                                            \
    " (#70 x (+ (* (c 0 -1) (^ 3 1/2) " CUBIC_INV ") (* (c 0 -1/12) (^ 3 1/2) " CUBIC_E ") " CUBIC_INV       \
    " (* -1/12 " CUBIC_E ")))"                                                                                  \
    " (#70 x (+ (* (c 0 1) (^ 3 1/2) " CUBIC_INV ") (* (c 0 1/12) (^ 3 1/2) " CUBIC_E ") " CUBIC_INV         \
    " (* -1/12 " CUBIC_E "))))"
#define QUINTIC_FIVE_ROOTS                                                                   \
    "(list (#70 x 1.16730397826142) (#70 x (c -7.64884433600585E-1 -3.52471546031725E-1))" \
    " (#70 x (c -7.64884433600584E-1 3.52471546031726E-1))"                                 \
    " (#70 x (c 1.8123244446987E-1 -1.08395410131771))"                                    \
    " (#70 x (c 1.81232444469876E-1 1.08395410131771)))"
#define SIN_MINUS_ONE "(list (#70 x (+ (* 2 (#98 1) pi) (* -1/2 pi))))"
#define COS_MINUS_ONE "(list (#70 x (+ (* 2 (#98 1) pi) pi)))"
#define SIN_FAMILIES "(list (#70 x (+ (* 2 (#98 1) pi) (* 1/6 pi))) (#70 x (+ (* 2 (#98 1) pi) (* 5/6 pi))))"

class Solve : public EntryTest {
protected:
    static void Expect(std::initializer_list<Row> rows) { ExpectRows(rows); }
    // Each line, with its "|" read as "and", answers the same in all four
    // modes.
    template <size_t N>
    static void ExpectBarAsAnd(const char* const (&lines)[N]) {
        for (const char* bar : lines) {
            std::string joined = bar;
            joined.replace(joined.find('|'), 1, " and ");
            for (const Mode mode : {RealMode, CplxMode})
                for (const bool decimal : {false, true})
                    EXPECT_EQ(Printed(bar, mode, decimal), Printed(joined, mode, decimal)) << bar << " " << decimal;
        }
    }
};

// Polynomial equations: factored roots, no solution, every x.
TEST_F(Solve, PolynomialEquations) {
    Expect({
        {"solve(x^2-3x+2=0,x)", "(list (#70 x 1) (#70 x 2))", "(list (#70 x 1) (#70 x 2))"},
        {"solve(x^2-1,x)", "(list (#70 x -1) (#70 x 1))", "(list (#70 x -1) (#70 x 1))"},
        {"solve(x^2+1=0,x)", "(#83)", "(list (#70 x (c 0 -1)) (#70 x (c 0 1)))"},
        {"solve(1/x=0,x)", "(#83)", "(#83)"},
        {"solve(5=0,x)", "(#83)", "(#83)"},
        {"solve(x=x,x)", "(list (#70 x x))", "(list (#70 x x))"},
        {"solve(2x+3=0,x)", "(list (#70 x -3/2))", "(list (#70 x -3/2))"},
    });
}

// Linear equations with number coefficients, whose root comes straight
// from the coefficients: rational, large, decimal and complex coefficients,
// the unknown on both sides or negated, another unknown's name.
TEST_F(Solve, LinearEquations) {
    Expect({
        {"solve(3x/2+5/7=0,x)", "(list (#70 x -10/21))", "(list (#70 x -10/21))"},
        {"solve(-x+4=9,x)", "(list (#70 x -5))", "(list (#70 x -5))"},
        {"solve(2x+3=7x-1,x)", "(list (#70 x 4/5))", "(list (#70 x 4/5))"},
        {"solve(x/3-2/9=1/27,x)", "(list (#70 x 7/9))", "(list (#70 x 7/9))"},
        {"solve(123456789123456789x+987654321987654321=0,x)", "(list (#70 x -109739369/13717421))",
         "(list (#70 x -109739369/13717421))"},
        {"solve(2.5x+1=0,x)", "(list (#70 x -4E-1))", "(list (#70 x -4E-1))"},
        {"solve(2y+3=7,y)", "(list (#70 y 2))", "(list (#70 y 2))"},
        {"solve(" CT_I "*x+3=0,x)", "error 17", "(list (#70 x (c 0 3)))"},
    });
}

// Inversion of abs, roots and powers, with their real- and complex-mode
// answers.
TEST_F(Solve, InvertedFunctions) {
    Expect({
        {"solve(abs(x)=2,x)", "(list (#70 x -2) (#70 x 2))", "(list (#70 x (* 2 (^ e (* (c 0 1) (#97 1))))))"},
        {"solve(abs(x)=-1,x)", "(#83)", "(#83)"},
        {"solve(abs(x)=0,x)", "(list (#70 x 0))", "(list (#70 x 0))"},
        {"solve(abs(x-1)=1,x)", "(list (#70 x 0) (#70 x 2))", "(list (#70 x (+ 1 (^ e (* (c 0 1) (#97 1))))))"},
        {"solve(x^(1/3)=-2,x)", "(list (#70 x -8))", "(#83)"},
        {"solve(x^(1/2)=-1,x)", "(#83)", "(#83)"},
        {"solve(x^(2/3)=4,x)", "(list (#70 x -8) (#70 x 8))", "(list (#70 x 8))"},
        {"solve(ln(x)=1,x)", "(list (#70 x e))", "(list (#70 x e))"},
        {"solve(" CT_E "^x=2,x)", "(list (#70 x (#19 2)))", "(list (#70 x (#19 2)))"},
    });
}

// Periodic families carry constn parameters; the tangent's two half-period
// families merge into one.
TEST_F(Solve, PeriodicFamilies) {
    Expect({
        {"solve(sin(x)=1/2,x)", SIN_FAMILIES, SIN_FAMILIES},
        {"solve(tan(x)=1,x)", "(list (#70 x (+ (* (#98 1) pi) (* 1/4 pi))))", "(list (#70 x (+ (* (#98 1) pi) (* 1/4 pi))))"},
        {"solve(sin(x)^2+cos(x)^2=1,x)", "(list (#70 x x))", "(list (#70 x x))"},
        // The two symmetric answers of cos coincide at 1: the second must not
        // be built from what the first already used up.
        {"solve(cos(x)=1,x)", "(list (#70 x (* 2 (#98 1) pi)))", "(list (#70 x (* 2 (#98 1) pi)))"},
        {"solve(cos(2x)=1,x)", "(list (#70 x (* (#98 1) pi)))", "(list (#70 x (* (#98 1) pi)))"},
        // The two inverses at -1 lie a whole period apart: one family.
        {"solve(sin(x)=-1,x)", SIN_MINUS_ONE, SIN_MINUS_ONE},
        {"solve(cos(x)=-1,x)", COS_MINUS_ONE, COS_MINUS_ONE},
        {"solve(sin(2x)=-1,x)", "(list (#70 x (+ (* (#98 1) pi) (* -1/4 pi))))",
         "(list (#70 x (+ (* (#98 1) pi) (* -1/4 pi))))"},
        {"solve(sin(x)=-1/2,x)",
         "(list (#70 x (+ (* 2 (#98 1) pi) (* -1/6 pi))) (#70 x (+ (* 2 (#98 1) pi) (* 7/6 pi))))",
         "(list (#70 x (+ (* 2 (#98 1) pi) (* -1/6 pi))) (#70 x (+ (* 2 (#98 1) pi) (* 7/6 pi))))"},
    });
}

// Guards against families a whole period apart kept twice when the period
// is not 2*pi, or in decimal answers.
TEST_F(Solve, PeriodicFamiliesInOtherUnits) {
    struct UnitRow {
        const char* input;
        Angle angle;
        bool decimal;
        const char* result;
    } rows[] = {
        {"solve(sin(x)=-1,x)", Degree, false, "(list (#70 x (+ -90 (* 360 (#98 1)))))"},
        {"solve(cos(x)=-1,x)", Degree, false, "(list (#70 x (+ 180 (* 360 (#98 1)))))"},
        {"solve(sin(x)=-1,x)", Grad, false, "(list (#70 x (+ -100 (* 400 (#98 1)))))"},
        {"solve(sin(x)=1/2,x)", Degree, false, "(list (#70 x (+ 30 (* 360 (#98 1)))) (#70 x (+ 150 (* 360 (#98 1)))))"},
        {"solve(sin(x)=-1,x)", Radian, true, "(list (#70 x (+ -1.5707963267949 (* 6.28318530717958 (#98 1)))))"},
        {"solve(sin(x)=1/2,x)", Radian, true,
         "(list (#70 x (+ 5.23598775598299E-1 (* 6.28318530717958 (#98 1)))) (#70 x (+ 2.61799387799149 (* 6.28318530717958 (#98 1)))))"},
    };
    for (const UnitRow& r : rows) {
        EXPECT_EQ(EntryIn(r.input, RealMode, r.angle, r.decimal), r.result) << r.input << " angle " << r.angle;
        EXPECT_EQ(EntryIn(r.input, CplxMode, r.angle, r.decimal), r.result)
            << r.input << " angle " << r.angle << " (complex)";
    }
}

// Cubics that do not factor take the cubic formula: the real root in real
// mode, all three in complex mode.
TEST_F(Solve, CubicFormula) {
    Expect({
        {"solve(x^3+x+1=0,x)", "(list (#70 x (+ (* -2 (^ (+ -108 (* 12 (^ 93 1/2))) -1/3)) (* 1/6 (^ (+ -108 (* 12 (^ 93 1/2))) 1/3)))))", CUBIC_THREE_ROOTS},
        {"solve(x^3-2=0,x)", "(list (#70 x (^ 2 1/3)))", "(list (#70 x (^ 2 1/3)) (#70 x (* -1/2 (^ 2 1/3) (+ 1 (* (c 0 -1) (^ 3 1/2))))) (#70 x (* -1/2 (^ 2 1/3) (+ 1 (* (c 0 1) (^ 3 1/2))))))"},
    });
}

// The connectives over relations on one variable.
TEST_F(Solve, Connectives) {
    Expect({
        {"x>1 and x>2", "(#72 x 2)", "(#72 x 2)"},
        {"x<2 or x>2", "(#174 x 2)", "(#174 x 2)"},
        {"x" CT_GE "2 and x" CT_LE "2", "(#70 x 2)", "(#70 x 2)"},
        {"x>2 and x<1", "(#211)", "(#211)"},
        {"x<1 or x" CT_GE "1", "(#212)", "(#212)"},
        {"x=2 or x<2", "(#73 x 2)", "(#73 x 2)"},
        {"x" CT_NE "2 and x" CT_GE "2", "(#72 x 2)", "(#72 x 2)"},
        {"x=2 and x" CT_NE "2", "(#211)", "(#211)"},
        {"(x<1 or x>3) and x>2", "(#72 x 3)", "(#72 x 3)"},
        {"3<x and x<5", "(#75 (#72 x 3) (#71 x 5))", "(#75 (#72 x 3) (#71 x 5))"},
        {"3-x<0 and y", "(#75 (#72 x 3) y)", "(#75 (#72 x 3) y)"},
        {"a and not(a)", "(#211)", "(#211)"},
        {"a or not(a)", "(#212)", "(#212)"},
        {"a xor not(a)", "(#212)", "(#212)"},
        {"a xor a", "(#211)", "(#211)"},
        {"true and a", "a", "a"},
        {"false or a", "a", "a"},
        {"{x>1,x<0} and x>2", "(list (#72 x 2) (#211))", "(list (#72 x 2) (#211))"},
    });
}

// Not-equal problems answer with not-equal relations.
TEST_F(Solve, NotEqual) {
    Expect({
        {"solve(x" CT_NE "1,x)", "(list (#174 x 1))", "(list (#174 x 1))"},
    });
}

// Argument checks of the command.
TEST_F(Solve, ArgumentErrors) {
    Expect({
        {"solve(x+y=1,x,0)", "error 43", "error 43"},
        {"solve(x>1,x,0)", "error 2", "error 2"},
        {"solve(x+1=0,{x,y})", "error 43", "error 43"},
        {"solve(x+" CT_INF "=1,x)", "(#83)", "(#83)"},
        {"solve({x+y=1,x<2},{x,y})", "error 27", "error 27"},
    });
}

// The numeric fall-backs: polynomial roots and the scan from a start value.
TEST_F(Solve, NumericRoots) {
    Expect({
        {"solve(x^5-x-1=0,x)", "(list (#70 x 1.16730397826142))", QUINTIC_FIVE_ROOTS},
        {"solve(signum(x)=1,x)", "(list (#70 (+ -1 (#15 x)) 0))", "(list (#70 (+ -1 (#15 x)) 0))"},
        {"solve(x^2-2=0,x,1,0,5)", "(list (#70 x 1.41421356237309))", "(list (#70 x 1.41421356237309))"},
        {"solve(x^2-2=0,x,1)", "(list (#70 x -1.41421356237309) (#70 x 1.41421356237309))", "(list (#70 x -1.41421356237309) (#70 x 1.41421356237309))"},
        {"solve(x-1=1,x,0)", "(list (#70 x 2))", "(list (#70 x 2))"},
        {"solve(5=5,x,0)", "(list (#70 x x))", "(list (#70 x x))"},
        {"solve(5=4,x,0)", "(#83)", "(#83)"},
    });
}

// Roots from the iterative scan, refined by bisection and the Newton
// iteration, agree with the true roots to the last digit or two of 15, and
// points near a root where the difference reads exactly 0 give one root.
TEST_F(Solve, ScannedRootsFullPrecision) {
    Expect({
        {"solve(cos(x)=x,x)", "(list (#70 x 7.3908513321516E-1))", "(list (#70 x 7.3908513321516E-1))"},
        {"solve(x^3-x-1=0|x>0,x,1)", "(list (#70 x 1.32471795724475))", "(list (#70 x 1.32471795724475))"},
        {"solve(x^3-10=0|x>0,x,2)", "(list (#70 x 2.15443469003189))", "(list (#70 x 2.15443469003189))"},
        {"solve((x^2-2)^2=0|x>0,x,1)", "(list (#70 x 1.4142135623731))", "(list (#70 x 1.4142135623731))"},
        {"solve(abs(x^2-2)=0|x>0,x,1)", "(list (#70 x 1.4142135623731))", "(list (#70 x 1.4142135623731))"},
        {"solve(ln(x)=1|x>0,x,2)", "(list (#70 x 2.71828182845905))", "(list (#70 x 2.71828182845905))"},
        {"solve(x^2-2=0|x>-5,x,1)", "(list (#70 x -1.4142135623731) (#70 x 1.4142135623731))", "(list (#70 x -1.4142135623731) (#70 x 1.4142135623731))"},
        {"solve(1000*x^2-2000=0|x>0,x,1)", "(list (#70 x 1.4142135623731))", "(list (#70 x 1.4142135623731))"},
        {"solve((x-1)^2=0|x>0,x,3)", "(list (#70 x 1))", "(list (#70 x 1))"},
        {"solve(abs(x-1)=x|x>0,x,0)", "(list (#70 x 5E-1))", "(list (#70 x 5E-1))"},
        // arcsin(1/3) = 0.33983690945412193709 and its turns (mpmath): all
        // fifteen digits but the last of -5.9433483977254645 are right.
        {"solve(sin(x)=1/3|x<2,x,1)",
         "(list (#70 x -2.86141707917623E1) (#70 x -2.47929043192642E1) (#70 x -2.23309854845827E1) (#70 x -1.85097190120846E1) (#70 x -1.60478001774031E1) (#70 x -1.22265337049051E1) (#70 x -9.7646148702235) (#70 x -5.94334839772545) (#70 x -3.48142956304392) (#70 x 3.39836909454122E-1))",
         "(list (#70 x -2.86141707917623E1) (#70 x -2.47929043192642E1) (#70 x -2.23309854845827E1) (#70 x -1.85097190120846E1) (#70 x -1.60478001774031E1) (#70 x -1.22265337049051E1) (#70 x -9.7646148702235) (#70 x -5.94334839772545) (#70 x -3.48142956304392) (#70 x 3.39836909454122E-1))"},
    });
}

// Roots beside a point where the expression is undefined, closer to it than
// the scan's step of 0.1: the scan refines toward the edge of the domain.
TEST_F(Solve, ScannedRootsBesideDomainEdges) {
    Expect({
        {"solve(ln(x)+x=-5,x)", "(list (#70 x 6.69300049773101E-3))",
         "(list (#70 x 6.69300049773101E-3))"},
        {"solve(\xEE\x50(x)=0.01,x,1)", "(list (#70 x 1E-4))",
         "(list (#70 x 1E-4))"},
        {"solve(x*ln(x)=-0.01,x)", "(list (#70 x 1.54493239882735E-3) (#70 x 9.89949321865565E-1))",
         "(list (#70 x 1.54493239882735E-3) (#70 x 9.89949321865565E-1))"},
        {"solve(x^x=0.9,x)", "(list (#70 x 3.00653684896152E-2) (#70 x 8.8813532882644E-1))",
         "(list (#70 x 3.00653684896152E-2) (#70 x 8.8813532882644E-1))"},
    });
}

// Fractional powers of one base beside a square root are powers of one
// root of it: squaring the square root out instead brought it back each
// time, until memory ran out.
TEST_F(Solve, FractionalPowersOfOneBase) {
    Expect({
        {"solve(x^(1/4)+x^(1/2)=6,x)", "(list (#70 x 16))", "(list (#70 x 16))"},
        {"solve(\xEE\x50(x)-x^(1/4)=2,x)", "(list (#70 x 16))", "(list (#70 x 16))"},
        {"solve(x^(1/6)+x^(1/2)=10,x)", "(list (#70 x 64))", "(list (#70 x 64))"},
        {"solve((x+1)^(1/4)+(x+1)^(1/2)=6,x)", "(list (#70 x 15))", "(list (#70 x 15))"},
    });
}

// Two powers of different bases never merge into one kernel: in real mode
// the logarithms of both sides give every root exactly, where the numeric
// fallback found only one of them.
TEST_F(Solve, PowersOfTwoBases) {
    // x = ±(6*ln(2)/ln(5))^(1/2) = ±1.6075...
    EXPECT_EQ(Entry("solve(5^(x/2)-2^(3/x)=0,x)"),
              "(list (#70 x (* -1 (^ (#19 5) -1/2) (^ (* 6 (#19 2)) 1/2)))"
              " (#70 x (* (^ (#19 5) -1/2) (^ (* 6 (#19 2)) 1/2))))");
    // x = (ln(2) ± (ln(2)*(ln(2)+4*ln(3)))^(1/2))/(2*ln(3)) = -0.5392..., 1.1701...
    EXPECT_EQ(Entry("solve(3^(x^2)=2^(x+1),x)"),
              "(list (#70 x (+ (* -1/2 (^ (#19 2) 1/2) (^ (#19 3) -1) (^ (+ (#19 2) (* 4 (#19 3))) 1/2))"
              " (* 1/2 (#19 2) (^ (#19 3) -1))))"
              " (#70 x (+ (* 1/2 (^ (#19 2) 1/2) (^ (#19 3) -1) (^ (+ (#19 2) (* 4 (#19 3))) 1/2))"
              " (* 1/2 (#19 2) (^ (#19 3) -1)))))");
    // The sides have opposite signs for every real x.
    EXPECT_EQ(Entry("solve(5^x=-3*2^x,x)"), "(#83)");
    // Complex mode takes the same logarithms for the principal roots: the
    // numeric fallback lost x = -1.6075 and answered exact lines in decimals.
    ExpectPrinted({
        {"solve(5^(x/2)-2^(3/x)=0,x)", "{x=-(6*ln(2))^(1/2)/(ln(5))^(1/2),x=(6*ln(2))^(1/2)/(ln(5))^(1/2)}", nullptr,
         "{x=-1.607500964,x=1.607500964}", nullptr},
        {"solve(2^(x+1)=3^x,x)", "{x=ln(2)/(ln(3)-ln(2))}", nullptr, "{x=1.709511291}", nullptr},
    });
}

// sinh and cosh of one argument are powers of e: cosh(u) + sinh(u) = e^u.
// Without the rewriting the equation stayed unsolved, or was solved only
// numerically.
TEST_F(Solve, HyperbolicKernels) {
    Expect({
        {"solve(3-cosh(a*x)-sinh(a*x)=0,x)", "(list (#70 x (* (#19 3) (^ a -1))))",
         "(list (#70 x (* (#19 3) (^ a -1))))"},
        {"solve(cosh(x)-sinh(x)=1/2,x)", "(list (#70 x (#19 2)))", "(list (#70 x (#19 2)))"},
    });
}

// A periodic value under an even power of a root (x^(2/3) = 2*n*pi) holds
// for the parameters where it is not negative: that range comes with the
// answers, which for n = 0 hold x = 0, instead of every answer failing its
// check (real mode).
TEST_F(Solve, PeriodicValuesOfEvenPowers) {
    EXPECT_EQ(Entry("solve(sin((3x^2)^(1/3))=0,x)"),
              "(list (#75 (#74 (#98 1) 0) (#70 x (* -2 (^ 2 1/2) (^ 3 -1/3) (#98 1) pi (^ (* (^ 3 -1/3) (#98 1) pi) 1/2))))"
              " (#75 (#74 (#98 1) 0) (#70 x (* 2 (^ 2 1/2) (^ 3 -1/3) (#98 1) pi (^ (* (^ 3 -1/3) (#98 1) pi) 1/2))))"
              " (#75 (#74 (#98 1) 0) (#70 x (* -1 (^ (+ (* 2 (^ 3 -1/3) (#98 1) pi) (* (^ 3 -1/3) pi)) 3/2))))"
              " (#75 (#74 (#98 1) 0) (#70 x (^ (+ (* 2 (^ 3 -1/3) (#98 1) pi) (* (^ 3 -1/3) pi)) 3/2))))");
    EXPECT_EQ(Entry("solve(sin(x^(2/3))=0,x)"),
              "(list (#75 (#74 (#98 1) 0) (#70 x (* -2 (^ 2 1/2) (^ (* (#98 1) pi) 3/2))))"
              " (#75 (#74 (#98 1) 0) (#70 x (* 2 (^ 2 1/2) (^ (* (#98 1) pi) 3/2))))"
              " (#75 (#74 (#98 1) 0) (#70 x (* -1 (^ (+ (* 2 (#98 1) pi) pi) 3/2))))"
              " (#75 (#74 (#98 1) 0) (#70 x (^ (+ (* 2 (#98 1) pi) pi) 3/2))))");
}

// A periodic family put through a principal root holds only on one side of
// the parameter in complex mode (the principal cube root of (n*pi)^3 is
// n*pi only for n >= 0): the check keeps it on that half-line instead of
// dropping it. Square roots keep the whole family (sqrt((n*pi)^2) is
// |n|*pi, a zero of sin for every n).
TEST_F(Solve, PeriodicFamiliesThroughPrincipalRoots) {
    Expect({
        {"solve(sin((3x^2)^(1/3))=0,x)",
         "(list"
         " (#75 (#74 (#98 1) 0) (#70 x (* -2 (^ 2 1/2) (^ 3 -1/3) (#98 1) pi (^ (* (^ 3 -1/3) (#98 1) pi) 1/2))))"
         " (#75 (#74 (#98 1) 0) (#70 x (* 2 (^ 2 1/2) (^ 3 -1/3) (#98 1) pi (^ (* (^ 3 -1/3) (#98 1) pi) 1/2))))"
         " (#75 (#74 (#98 1) 0) (#70 x (* -1 (^ (+ (* 2 (^ 3 -1/3) (#98 1) pi) (* (^ 3 -1/3) pi)) 3/2))))"
         " (#75 (#74 (#98 1) 0) (#70 x (^ (+ (* 2 (^ 3 -1/3) (#98 1) pi) (* (^ 3 -1/3) pi)) 3/2))))",
         "(list"
         " (#75 (#74 (#98 1) 0) (#70 x (* -1/3 (^ (* 3 (+ (* 6 (#98 1) (^ pi 3)) (* 12 (^ (#98 1) 2) (^ pi 3)) (* 8 (^ (#98 1) 3) (^ pi 3)) (^ pi 3))) 1/2))))"
         " (#75 (#74 (#98 1) 0) (#70 x (* 1/3 (^ (* 3 (+ (* 6 (#98 1) (^ pi 3)) (* 12 (^ (#98 1) 2) (^ pi 3)) (* 8 (^ (#98 1) 3) (^ pi 3)) (^ pi 3))) 1/2))))"
         " (#75 (#74 (#98 1) 0) (#70 x (* -2/3 (^ (* 6 (^ (#98 1) 3) (^ pi 3)) 1/2))))"
         " (#75 (#74 (#98 1) 0) (#70 x (* 2/3 (^ (* 6 (^ (#98 1) 3) (^ pi 3)) 1/2)))))"},
        {"solve(sin(x^(1/3))=0,x)",
         "(list (#70 x (* (^ (#98 1) 3) (^ pi 3))))",
         "(list"
         " (#75 (#74 (#98 1) 0) (#70 x (* 8 (^ (#98 1) 3) (^ pi 3))))"
         " (#75 (#74 (#98 1) 0) (#70 x (+ (* 6 (#98 1) (^ pi 3)) (* 12 (^ (#98 1) 2) (^ pi 3)) (* 8 (^ (#98 1) 3) (^ pi 3)) (^ pi 3)))))"},
        {"solve(sin(x^(2/3))=0,x)",
         "(list"
         " (#75 (#74 (#98 1) 0) (#70 x (* -2 (^ 2 1/2) (^ (* (#98 1) pi) 3/2))))"
         " (#75 (#74 (#98 1) 0) (#70 x (* 2 (^ 2 1/2) (^ (* (#98 1) pi) 3/2))))"
         " (#75 (#74 (#98 1) 0) (#70 x (* -1 (^ (+ (* 2 (#98 1) pi) pi) 3/2))))"
         " (#75 (#74 (#98 1) 0) (#70 x (^ (+ (* 2 (#98 1) pi) pi) 3/2))))",
         "(list"
         " (#75 (#74 (#98 1) 0) (#70 x (* 2 (^ 2 1/2) (^ (* (#98 1) pi) 3/2))))"
         " (#75 (#74 (#98 1) 0) (#70 x (^ (+ (* 2 (#98 1) pi) pi) 3/2))))"},
        {"solve(cos(x^(1/3))=0,x)",
         "(list (#70 x (+ (* 3/4 (#98 1) (^ pi 3)) (* -3/2 (^ (#98 1) 2) (^ pi 3)) (* (^ (#98 1) 3) (^ pi 3)) (* -1/8 (^ pi 3)))))",
         "(list"
         " (#75 (#74 (#98 1) 1) (#70 x (+ (* 3/2 (#98 1) (^ pi 3)) (* -6 (^ (#98 1) 2) (^ pi 3)) (* 8 (^ (#98 1) 3) (^ pi 3)) (* -1/8 (^ pi 3)))))"
         " (#75 (#74 (#98 1) 0) (#70 x (+ (* 3/2 (#98 1) (^ pi 3)) (* 6 (^ (#98 1) 2) (^ pi 3)) (* 8 (^ (#98 1) 3) (^ pi 3)) (* 1/8 (^ pi 3))))))"},
        {"solve(sin(x^(1/2))=0,x)",
         "(list (#70 x (* (^ (#98 1) 2) (^ pi 2))))",
         "(list (#70 x (* (^ (#98 1) 2) (^ pi 2))))"},
        {"solve(x^(1/2)=constn(1),x)",
         "(list"
         " (#75 (#74 (#98 1) 0) (#70 x (^ (#98 1) 2))))",
         "(list"
         " (#75 (#74 (#98 1) 0) (#70 x (^ (#98 1) 2))))"},
    });
}

// The answer check of a periodic answer leaves sines and tangents whose
// argument holds roots of sums unexpanded: tan(1-x^3)=2 in complex mode
// once ran memory out expanding them.
TEST_F(Solve, PeriodicAnswersWithRootsOfSums) {
    const std::string r = Entry("solve(tan(1-x^3)=2,x)", CplxMode);
    EXPECT_EQ(r.rfind("(list (#70 x", 0), 0u) << r;
}

// A power of a linear base is solved through the power itself: a slip in
// putting the base back gives roots of the wrong polynomial.
TEST_F(Solve, PowersOfLinearBases) {
    Expect({
        {"solve(3(x-1)^4-48=0,x)", "(list (#70 x -1) (#70 x 3))", "(list (#70 x -1) (#70 x 3) (#70 x (c 1 -2)) (#70 x (c 1 2)))"},
        {"solve((2x+1)^3+8=0,x)", "(list (#70 x -3/2))", "(list (#70 x -3/2) (#70 x (* (c 0 -1/2) (^ 3 1/2))) (#70 x (* (c 0 1/2) (^ 3 1/2))))"},
        {"solve(1/tan(x)=0,x)", "(list (#70 x (+ (* (#98 1) pi) (* -1/2 pi))))", "(list (#70 x (+ (* (#98 1) pi) (* -1/2 pi))))"},
    });
}

// Zeros of powers whose exponent holds the variable: the base must vanish
// where the exponent is positive.
TEST_F(Solve, ZerosOfPowers) {
    Expect({
        {"solve((x-2)^(x-1)=0,x)", "(list (#70 x 2))", "(list (#70 x 2))"},
        {"solve(x^x=0,x)", "(#83)", "(#83)"},
        {"solve(0^x=0,x)", "(list (#72 x 0))", "(list (#72 x 0))"},
        {"solve(sin(x)^x=0,x)", "(list (#75 (#72 (#98 1) 0) (#70 x (* (#98 1) pi))))", "(list (#75 (#72 (#98 1) 0) (#70 x (* (#98 1) pi))))"},
    });
}

// Powers of one base on both sides: the answer check divides by a power of
// the base, which at a root far from 0 (2^(12x - 12) at x = -1) is tiny but
// never zero, and must not reject the root (No Solution, or a root lost).
TEST_F(Solve, PowersOfOneBaseOnBothSides) {
    ExpectPrinted({
        {"solve(2^(4-2x)=2^(2-4x),x)", "{x=-1}", "{x=-1,x=pi*i/ln(2)-1}", "{x=-1}", "{x=-1,x=-1+4.532360142*i}"},
        {"solve(2^(-4x+1)=2^(-6x-1),x)", "{x=-1}", "{x=-1,x=pi*i/ln(2)-1}", "{x=-1}", "{x=-1,x=-1+4.532360142*i}"},
        {"solve(3^(x^2+4)=3^(-6x-1),x)", "{x=-5,x=-1}", nullptr, "{x=-5,x=-1}", nullptr},
        {"solve(2^(4-2x)=2^(2-4x)+1,x)", "{x=ln(-15^(1/2)+4)/(2*ln(2))+1/2,x=ln(15^(1/2)+4)/(2*ln(2))+1/2}",
         "{x=ln(-2*15^(1/2)+8)/(2*ln(2)),x=ln(2*15^(1/2)+8)/(2*ln(2)),"
         "x=ln(-2*15^(1/2)+8)/(2*ln(2))+pi*i/ln(2),x=ln(2*15^(1/2)+8)/(2*ln(2))+pi*i/ln(2)}",
         "{x=-0.9884552132,x=1.988455213}",
         "{x=-0.9884552132,x=1.988455213,x=-0.9884552132+4.532360142*i,x=1.988455213+4.532360142*i}"},
    });
    // Bases that are powers of one prime; complex mode lists some of the
    // roots off the real line, which these rows do not pin.
    const struct {
        const char* input;
        const char* exact;
        const char* decimal;
    } rows[] = {
        {"solve(4^(5-9x)=8^(2-x),x)", "{x=4/15}", "{x=0.2666666667}"},
        {"solve(25^(3-x)=125^(x+4),x)", "{x=-6/5}", "{x=-1.2}"},
        {"solve(9^(x+2)=27^(2x-1),x)", "{x=7/4}", "{x=1.75}"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(Printed(r.input, RealMode, false), r.exact) << r.input;
        EXPECT_EQ(Printed(r.input, RealMode, true), r.decimal) << r.input;
    }
}

// In real mode a sum of terms of one sign, each a number times powers of
// positive bases with real exponents, never vanishes: No Solution, where
// the equation came back unsolved.
TEST_F(Solve, SumsOfPowersOfOneSign) {
    const struct {
        const char* input;
        const char* exact;
        const char* decimal;
    } rows[] = {
        // 2*(2x^2 - 7x + 8) = -6x has no real root.
        {"solve(25^(2x^2-7x+8)=125^(-2x),x)", "No Solution", "No Solution"},
        {"solve(2^x+3^(x^2)=-1,x)", "No Solution", "No Solution"},
        {"solve(3^(x^2)+2*3^x=-5,x)", "No Solution", "No Solution"},
        // Terms of both signs: solved as before.
        {"solve(4^x-2^x-2=0,x)", "{x=1}", "{x=1}"},
        {"solve(2^x+a=0,x)", "{x=ln(-a)/ln(2)}", "{x=1.442695041*ln(-a)}"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(Printed(r.input, RealMode, false), r.exact) << r.input;
        EXPECT_EQ(Printed(r.input, RealMode, true), r.decimal) << r.input;
    }
}

// An inequality is undefined where a denominator as typed vanishes, even
// when the factor cancels over one denominator: (x^2-4)/(x+2) <= 0 does
// not hold at x = -2, and (2x-2)/(x-1) >= 2 holds for every x but 1 (the
// numerator cancels to 0, which answered No Solution). Complex mode leaves
// inequalities unsolved.
TEST_F(Solve, InequalitiesUndefinedAtCancelledPoles) {
    ExpectPrinted({
        {"solve((x^2-4)/(x+2)" CT_LE "0,x)", "{x\\xEE\\x122 and x\\xEE\\x11-2}", "{(x^2-4)/(x+2)\\xEE\\x120}",
         "{x\\xEE\\x122 and x\\xEE\\x11-2}", "{(x^2-4)/(x+2)\\xEE\\x120}"},
        {"solve((2x+4)/(x+2)>0,x)", "{x\\xEE\\x11-2}", "{(2*x+4)/(x+2)>0}", "{x\\xEE\\x11-2}", "{(2*x+4)/(x+2)>0}"},
        {"solve((2x-2)/(x-1)" CT_GE "2,x)", "{x\\xEE\\x111}", "{(2*x-2)/(x-1)\\xEE\\x132}", "{x\\xEE\\x111}",
         "{(2*x-2)/(x-1)\\xEE\\x132}"},
        {"solve((x^2-1)/(x+1)<0,x)", "{x<1 and x\\xEE\\x11-1}", "{(x^2-1)/(x+1)<0}", "{x<1 and x\\xEE\\x11-1}",
         "{(x^2-1)/(x+1)<0}"},
        {"solve((x^2-3x+2)/(x-1)" CT_LE "0,x)", "{x\\xEE\\x122 and x\\xEE\\x111}", "{(x^2-3*x+2)/(x-1)\\xEE\\x120}",
         "{x\\xEE\\x122 and x\\xEE\\x111}", "{(x^2-3*x+2)/(x-1)\\xEE\\x120}"},
        // A pole that does not cancel was charted before.
        {"solve((x-1)/(x+2)" CT_GE "0,x)", "{x<-2,1\\xEE\\x12x}", "{(x-1)/(x+2)\\xEE\\x130}", "{x<-2,1\\xEE\\x12x}",
         "{(x-1)/(x+2)\\xEE\\x130}"},
    });
    EXPECT_EQ(Printed("solve((2x-2)/(x-1)>2,x)", RealMode, false), "No Solution");
}

// The sign chart asked whether the numerator had cancelled to 0 after the
// solve for its zeros had freed it: where the heap had given the cell to a
// 0 meanwhile, the chart read the relation as 0 < 0 and answered No
// Solution (solve(-x<0,x) after some integrals), and the piecewise answer
// of an integral whose sign it asks about took the sign as known. With the
// heap checked a read of the freed numerator is reported by the sanitizer.
TEST_F(Solve, InequalityChartKeepsItsNumerator) {
    CheckedHeapScope checked;
    const struct {
        const char* input;
        const char* shown;
    } rows[] = {
        {"solve(-x<0,x)", "{x>0}"},
        {"solve(x^2>1,x)", "{x<-1,1<x}"},
        {"solve(x^3-x" CT_LE "0,x)", "{x\\xEE\\x12-1,0\\xEE\\x12x\\xEE\\x121}"},
        {"solve((2x-2)/(x-1)" CT_GE "2,x)", "{x\\xEE\\x111}"},
        {"solve((2x-2)/(x-1)>2,x)", "No Solution"},
    };
    for (const auto& r : rows) EXPECT_EQ(Printed(r.input, RealMode, false), r.shown) << r.input;
    const std::string open = Printed("\xEE\x53(1/\xEE\x50(1-b*x^2),x)", RealMode, false);
    EXPECT_EQ(open.rfind("piecewise(-b<0,", 0), 0u) << open;
}

// A linear system with parameters that has solutions only under a
// condition on two or more of them states the condition beside the
// family (the answer without it claimed solutions for every a and b).
// sympy 1.14, solving also for the parameter: x+y=a, x+y=b gives b = a,
// x = a-y; x+y+z=a, x+y+z=b, x-y=c gives b = a, x = (a+c-z)/2,
// y = (a-c-z)/2; x-y=a, 2x-2y=b gives b = 2a, x = a+y; x+y=a*b,
// 2x+2y=c gives c = 2ab, x = ab-y.
TEST_F(Solve, SystemsConsistentUnderAConditionStateIt) {
    ExpectPrinted({
        {"solve({x+y=a,x+y=b},{x,y})", "{x=-y+a,y=y,b=a}", nullptr, "{x=-y+a,y=y,b=a}", nullptr},
        {"solve({x+y+z=a,x+y+z=b,x-y=c},{x,y,z})", "{x=-(z-a-c)/2,y=-(z-a+c)/2,z=z,b=a}", nullptr,
         "{x=-0.5*(z-a-c),y=-0.5*(z-a+c),z=z,b=a}", nullptr},
        {"solve({x-y=a,2x-2y=b},{x,y})", "{x=y+a,y=y,b=2*a}", nullptr, "{x=y+a,y=y,b=2*a}", nullptr},
        {"solve({x+y=a*b,2x+2y=c},{x,y})", "{x=a*b-y,y=y,c=2*a*b}", nullptr, "{x=a*b-y,y=y,c=2*a*b}", nullptr},
        // x+y=a+b, x+y=2b-a: b = 2a, x = 3a-y (the parameter with the
        // simpler coefficient is solved for). x+2y=ab, 2x+4y=ab hold for
        // ab = 0 (No Solution was answered): a = 0, x = -2y is one case.
        {"solve({x+y=a+b,x+y=2b-a},{x,y})", "{x=-y+3*a,y=y,b=2*a}", nullptr, "{x=-y+3*a,y=y,b=2*a}", nullptr},
        {"solve({x+2*y=a*b,2*x+4*y=a*b},{x,y})", "{x=-2*y,y=y,a=0}", nullptr, "{x=-2*y,y=y,a=0}", nullptr},
    });
}

// The edge of a square root's domain is a point of the answer only where
// the relation holds there (x = -1 was listed for sqrt(x+1) >= 1, where
// the root is 0). sympy 1.14 (solveset over the reals): [0,oo), [19,oo),
// (-oo,-2*sqrt(2)] u [2*sqrt(2),oo). Complex mode leaves them unsolved.
TEST_F(Solve, DomainEdgesOfRootsHoldOnlyWhereTheRelationDoes) {
    ExpectPrinted({
        {"solve(\xEE\x50(x+1)" CT_GE "1,x)", "{x\\xEE\\x130}", "{(x+1)^(1/2)\\xEE\\x131}", "{x\\xEE\\x130}",
         "{(x+1)^0.5\\xEE\\x131}"},
        {"solve(\xEE\x50(x-3)" CT_GE "4,x)", "{x\\xEE\\x1319}", "{(x-3)^(1/2)\\xEE\\x134}", "{x\\xEE\\x1319}",
         "{(x-3)^0.5\\xEE\\x134}"},
        {"solve(\xEE\x50(x^2-4)" CT_GE "2,x)", "{x\\xEE\\x12-2*2^(1/2),2*2^(1/2)\\xEE\\x12x}",
         "{(x^2-4)^(1/2)\\xEE\\x132}", "{x\\xEE\\x12-2.828427125,2.828427125\\xEE\\x12x}", "{(x^2-4)^0.5\\xEE\\x132}"},
    });
}

// Two periodic families can meet inside the range after "|": the value
// they share is one answer (x = 0 and x = 2*pi came twice from
// cos(2x) = cos(x)). References: cos(x) = 1 or -1/2; sin(2x)*cos(x) = 0.
TEST_F(Solve, FamiliesMeetingInARangeGiveEachValueOnce) {
    ExpectPrinted({
        {"solve(cos(2x)=cos(x)|0" CT_LE "x" CT_LE "2" CT_PI ",x)", "{x=0,x=2*pi,x=2*pi/3,x=4*pi/3}", nullptr,
         "{x=0,x=6.283185307,x=2.094395102,x=4.188790205}", nullptr},
        {"solve(sin(x)+sin(3x)=0|0" CT_LE "x" CT_LE "2" CT_PI ",x)", "{x=0,x=2*pi,x=pi,x=pi/2,x=3*pi/2}", nullptr,
         "{x=0,x=6.283185307,x=3.141592654,x=1.570796327,x=4.71238898}", nullptr},
        {"solve(cos(2x)+cos(x)=0|-" CT_PI CT_LE "x" CT_LE CT_PI ",x)", "{x=-pi,x=pi,x=-pi/3,x=pi/3}", nullptr,
         "{x=-3.141592654,x=3.141592654,x=-1.047197551,x=1.047197551}", nullptr},
    });
}

// A power of a positive base equal to a parameter: in real mode the branch
// (e^x)^2 = a gives e^x = -a^(1/2), which no real x meets (x = ln(-a^(1/2))
// was listed); complex mode keeps it. With a^2 both signs of a remain.
TEST_F(Solve, PowersOfPositiveBasesNeverNegative) {
    ExpectPrinted({
        {"solve(" CT_E "^(2x)=a,x)", "{x=ln(a)/2}", "{x=ln(-a^(1/2)),x=ln(a)/2}", "{x=0.5*ln(a)}",
         "{x=ln(-a^0.5),x=0.5*ln(a)}"},
        {"solve(2^(2x)=a,x)", "{x=ln(a)/(2*ln(2))}", "{x=ln(-a^(1/2))/ln(2),x=ln(a)/(2*ln(2))}",
         "{x=0.7213475204*ln(a)}", "{x=1.442695041*ln(-a^0.5),x=0.7213475204*ln(a)}"},
        {"solve(" CT_E "^(2x)=a^2,x)", "{x=ln(-a),x=ln(a)}", nullptr, "{x=ln(-a),x=ln(a)}", nullptr},
    });
    EXPECT_EQ(Printed("solve(" CT_E "^(4x)=a,x)", RealMode, false), "{x=ln(a)/4}");
    EXPECT_EQ(Printed("solve(2^x=-abs(a),x)", RealMode, false), "No Solution");
}

// Conditions after "|" keep only the answers they allow, in the exact and
// in the numeric solve.
TEST_F(Solve, WithConditions) {
    Expect({
        {"solve(x^2=4|x>0,x)", "(list (#70 x 2))", "(list (#70 x 2))"},
        {"solve(x^2=4|x<0,x)", "(list (#70 x -2))", "(list (#70 x -2))"},
        {"solve(x^2=4|x>5,x)", "(#83)", "(#83)"},
        {"solve(x^3-x=0|x>0,x)", "(list (#70 x 1))", "(list (#70 x 1))"},
        {"solve(x+y=3|y=1,x)", "(list (#70 x 2))", "(list (#70 x 2))"},
        {"solve(x^2-2=0|x>0,x,1)", "(list (#70 x 1.4142135623731))", "(list (#70 x 1.4142135623731))"},
        // No root in the range: the numeric scan cannot solve it.
        {"solve(x^5-x-1=0|x<0,x)", "(list (#70 (+ -1 (* -1 x) (^ x 5)) 0))", "(list (#70 (+ -1 (* -1 x) (^ x 5)) 0))"},
        {"solve(x^2-1<0|x>0,x)", "(list (#75 (#72 x 0) (#71 x 1)))", "(list (#75 (#71 (^ x 2) 1) (#72 x 0)))"},
        {"solve({x+y=3,x-y=1}|x>0,{x,y})", "(list (#70 x 2) (#70 y 1))", "(list (#70 x 2) (#70 y 1))"},
        {"solve({x+y=3,x-y=1}|x<0,{x,y})", "(#83)", "(#83)"},
    });
}

// An inequality that the exact solver hands back is solved once more with
// decimals allowed, rather than shown unsolved.
TEST_F(Solve, InequalitySolvedAgainWithDecimals) {
    Expect({
        {"solve(x^5+x-1>0,x)", "(list (#72 x 7.54877666246692E-1))", "(list (#72 (+ -1 x (^ x 5)) 0))"},
    });
}

// Periodic inequalities: the inner solves share one parameter, so the sign
// chart sees both families of critical points with period 2*pi (not one
// family of period pi, nor none), and an interval that comes again one
// period on is listed once.
TEST_F(Solve, PeriodicInequalities) {
    Expect({
        {"solve(sin(x)>0,x)",
         "(list (#71 (#71 (* 2 (#98 1) pi) x) (+ (* 2 (#98 1) pi) pi)))",
         "(list (#72 (#21 x) 0))"},
        {"solve(cos(x)>0,x)",
         "(list (#71 (#71 (+ (* 2 (#98 1) pi) (* -1/2 pi)) x) (+ (* 2 (#98 1) pi) (* 1/2 pi))))",
         "(list (#72 (#22 x) 0))"},
        {"solve(sin(x)<0,x)",
         "(list (#71 (#71 (+ (* 2 (#98 1) pi) pi) x) (+ (* 2 (#98 1) pi) (* 2 pi))))",
         "(list (#71 (#21 x) 0))"},
        {"solve(cos(x)<0,x)",
         "(list (#71 (#71 (+ (* 2 (#98 1) pi) (* 1/2 pi)) x) (+ (* 2 (#98 1) pi) (* 3/2 pi))))",
         "(list (#71 (#22 x) 0))"},
        {"solve(cos(2x)<0,x)",
         "(list (#71 (#71 (+ (* (#98 1) pi) (* 1/4 pi)) x) (+ (* (#98 1) pi) (* 3/4 pi))))",
         "(list (#71 (#22 (* 2 x)) 0))"},
        {"solve(sin(x)" CT_GE "0,x)",
         "(list (#73 (#73 (* 2 (#98 1) pi) x) (+ (* 2 (#98 1) pi) pi)))",
         "(list (#74 (#21 x) 0))"},
        {"solve(tan(x)>0,x)",
         "(list (#75 (#72 x (* 2 (#98 1) pi)) (#71 x (+ (* 2 (#98 1) pi) (* 1/2 pi))))"
         " (#75 (#72 x (+ (* 2 (#98 1) pi) pi)) (#71 x (+ (* 2 (#98 1) pi) (* 3/2 pi)))))",
         "(list (#72 (#23 x) 0))"},
        {"solve(sin(x)^2<1/4,x)",
         "(list (#75 (#72 x (+ (* 2 (#98 1) pi) (* -1/6 pi))) (#71 x (+ (* 2 (#98 1) pi) (* 1/6 pi))))"
         " (#75 (#72 x (+ (* 2 (#98 1) pi) (* 5/6 pi))) (#71 x (+ (* 2 (#98 1) pi) (* 7/6 pi)))))",
         "(list (#71 (^ (#21 x) 2) 1/4))"},
    });
}

// Sums and differences of absolute values of linear terms against a number
// or each other: on a piece between breakpoints where the relation holds
// identically, the whole piece is the answer, cut to the piece's own signs
// (|x - 2| + |x + 3| = 5 answered x >= -3 or x <= 2, every x), and an
// inequality whose expression vanishes on a piece charts its ends (it was
// left unsolved). References: the pieces x < -3, -3 <= x <= 2, 2 < x.
TEST_F(Solve, SumsOfAbsoluteValuesSplitAtTheirBreakpoints) {
    ExpectPrinted({
        {"solve(abs(x-2)+abs(x+3)>5,x)", "{x<-3,2<x}", "{abs(x+3)+abs(x-2)>5}", "{x<-3,2<x}", "{abs(x+3)+abs(x-2)>5}"},
        {"solve(abs(x-2)+abs(x+3)=5,x)", "{-3\\xEE\\x12x\\xEE\\x122}", nullptr, "{-3\\xEE\\x12x\\xEE\\x122}", nullptr},
        {"solve(abs(x-2)+abs(x+3)<5,x)", "No Solution", "{abs(x+3)+abs(x-2)<5}", "No Solution", "{abs(x+3)+abs(x-2)<5}"},
        {"solve(abs(x-2)+abs(x+3)" CT_LE "5,x)", "{-3\\xEE\\x12x\\xEE\\x122}", "{abs(x+3)+abs(x-2)\\xEE\\x125}",
         "{-3\\xEE\\x12x\\xEE\\x122}", "{abs(x+3)+abs(x-2)\\xEE\\x125}"},
        {"solve(abs(x-2)+abs(x+3)" CT_GE "5,x)", "{x=x}", "{abs(x+3)+abs(x-2)\\xEE\\x135}", "{x=x}",
         "{abs(x+3)+abs(x-2)\\xEE\\x135}"},
        {"solve(abs(x-2)-abs(x+3)=5,x)", "{x\\xEE\\x12-3}", "{-abs(x+3)+abs(x-2)-5=0}", "{x\\xEE\\x12-3}",
         "{-abs(x+3)+abs(x-2)-5=0}"},
        {"solve(abs(x-2)-abs(x+3)" CT_GE "5,x)", "{x\\xEE\\x12-3}", "{-abs(x+3)+abs(x-2)\\xEE\\x135}", "{x\\xEE\\x12-3}",
         "{-abs(x+3)+abs(x-2)\\xEE\\x135}"},
        {"solve(abs(x-1)-abs(x-3)" CT_LE "-2,x)", "{x\\xEE\\x121}", "{abs(x-1)-abs(x-3)\\xEE\\x12-2}", "{x\\xEE\\x121}",
         "{abs(x-1)-abs(x-3)\\xEE\\x12-2}"},
        {"solve(abs(x-1)>abs(x+2),x)", "{x<-1/2}", "{abs(x-1)>abs(x+2)}", "{x<-0.5}", "{abs(x-1)>abs(x+2)}"},
        // An absolute value against its own argument: the zeros are the
        // sign condition x - 4 >= 0, read as a range (left unsolved).
        {"solve(abs(x-4)>x-4,x)", "{x<4}", "{abs(x-4)>x-4}", "{x<4}", "{abs(x-4)>x-4}"},
        {"solve(abs(x-4)/(x-4)" CT_GE "1,x)", "{x>4}", "{abs(x-4)/(x-4)\\xEE\\x131}", "{x>4}", "{abs(x-4)/(x-4)\\xEE\\x131}"},
        {"solve(abs(x-4)/(x-4)>1,x)", "No Solution", "{abs(x-4)/(x-4)>1}", "No Solution", "{abs(x-4)/(x-4)>1}"},
    });
    // A range of a case, also under the condition after "|" (real modes:
    // in complex mode x is no real variable).
    for (bool decimal : {false, true}) {
        EXPECT_EQ(Printed("solve(abs(x-1)+abs(x-2)=1,x)", RealMode, decimal), "{1\\xEE\\x12x\\xEE\\x122}");
        EXPECT_EQ(Printed("solve(abs(x-1)+abs(x-3)=2|x>2,x)", RealMode, decimal), "{2<x\\xEE\\x123}");
    }
}

// Equations in absolute values that hold for real x only are answered in
// complex mode as in real mode (|x - 1| + |x - 2| = 1 answered x = 1.5, one
// point of the interval, and |x| + |x - 1| = 1 was left unsolved): a sum of
// |a x + b| of real numbers only grows off the real line, so where the
// number it equals is at most its least value on the line, every answer is
// real; beside a term p x the imaginary part p Im(x) must vanish. Where the
// number is more, the answers off the line stay (|x| = 2 is a circle), and
// so do those of terms another variable makes complex (the i typed below is
// a variable, which complex mode takes as complex). References: sympy's
// real solution sets.
TEST_F(Solve, AbsoluteValueEquationsThatHoldForRealXOnly) {
    ExpectPrinted({
        {"solve(abs(x-1)+abs(x-2)=1,x)", "{1\\xEE\\x12x\\xEE\\x122}", nullptr, "{1\\xEE\\x12x\\xEE\\x122}", nullptr},
        {"solve(1=abs(x)+abs(x-1),x)", "{0\\xEE\\x12x\\xEE\\x121}", nullptr, "{0\\xEE\\x12x\\xEE\\x121}", nullptr},
        {"solve(-abs(x-1)-abs(x-3)=-2,x)", "{1\\xEE\\x12x\\xEE\\x123}", nullptr, "{1\\xEE\\x12x\\xEE\\x123}", nullptr},
        {"solve(abs(x-1)+abs(x-2)=1/2,x)", "No Solution", nullptr, "No Solution", nullptr},
        {"solve(abs(x)+x=0,x)", "{x\\xEE\\x120}", nullptr, "{x\\xEE\\x120}", nullptr},
        {"solve(abs(x^2-1)=x,x)", "{x=(5^(1/2)-1)/2,x=(5^(1/2)+1)/2}", nullptr, "{x=0.6180339887,x=1.618033989}", nullptr},
        {"solve(abs(x-1)+abs(x-2)=1 and x>0,x)", "{1\\xEE\\x12x\\xEE\\x122}", nullptr, "{1\\xEE\\x12x\\xEE\\x122}",
         nullptr},
        {"solve(abs(x)=2,x)", "{x=-2,x=2}", "{x=2*e^(const(1)*i)}", "{x=-2,x=2}", "{x=2*2.718281828^(const(1)*i)}"},
    });
    // Real mode's sign cases would take x - i as real (|x - i| + x = 0 gave
    // x = i/2, which holds only where i is a real number at most 0).
    for (bool decimal : {false, true}) {
        EXPECT_EQ(Printed("solve(abs(x-i)+abs(x+i)=2,x)", CplxMode, decimal), "{abs(x+i)+abs(x-i)-2=0}") << decimal;
        EXPECT_EQ(Printed("solve(abs(x-i)+x=0,x)", CplxMode, decimal), "{abs(x-i)+x=0}") << decimal;
    }
}

// Beside an inequality x is real, so an equation whose complex answer is a
// family is answered for real x (|x| = 1 and x > -5 read false: the family
// e^(c i) met the inequality), and there |u| of a u holding i is the root
// of re(u)^2 + im(u)^2, not +-u: |x - i| = 1 is x^2 + 1 = 1, x = 0 (x - i =
// +-1 would give i - 1 and i + 1). Each answer substituted back holds;
// sympy's real solution sets agree. In real mode i is refused on entry.
TEST_F(Solve, AbsoluteValuesBesideARealInequality) {
    ExpectPrinted({
        {"solve(abs(x)=1 and x>-5,x)", "{x=-1,x=1}", nullptr, "{x=-1,x=1}", nullptr},
        {"solve(abs(x-1)=1 and x>-5,x)", "{x=0,x=2}", nullptr, "{x=0,x=2}", nullptr},
    });
    const struct {
        const char* input;
        const char* answer;
    } rows[] = {
        {"solve(abs(x-" CT_I ")=1 and x>-5,x)", "{x=0}"},
        {"solve(abs(x+2*" CT_I ")=2 and x>-5,x)", "{x=0}"},
        {"solve(abs(x-1-" CT_I ")=1 and x>-5,x)", "{x=1}"},
        {"solve(x<5 and abs(x-" CT_I ")=5,x)", "{x=-2*6^(1/2),x=2*6^(1/2)}"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(Printed(r.input, CplxMode, false), r.answer) << r.input;
        EXPECT_EQ(Printed(r.input, RealMode, false), "error 17") << r.input;
    }
    // Without the inequality the family stays: the circle about i.
    EXPECT_EQ(Printed("solve(abs(x-" CT_I ")=1,x)", CplxMode, false), "{x=e^(const(1)*i)+i}");
}

// A condition after "|" answers as the same condition after "and": the
// with-operator filters answers only by x against a number, and dropped a
// bound in a parameter (x > 1 | x < a was {x > 1}), a condition it would
// have to solve first (x + 1 < 3, 2x > 1) and the symbolic end of a range.
// An inequality after "|" also makes x real: |x| = 1 | x > -5 is answered
// for real x (the family e^(c i) met the condition, No Solution). Sympy's
// real solution sets agree; each point substituted back holds.
TEST_F(Solve, ConditionsAfterTheBarAnswerAsAfterAnd) {
    ExpectPrinted({
        {"solve(x>1|x<a,x)", "{x>1 and -x+a>0}", nullptr, "{x>1 and -x+a>0}", nullptr},
        {"solve(x=2|x<a,x)", "{-x+a>0 and x=2}", nullptr, "{-x+a>0 and x=2}", nullptr},
        {"solve(x^2=4|x>a,x)", "{-x+a<0 and x=-2,-x+a<0 and x=2}", nullptr, "{-x+a<0 and x=-2,-x+a<0 and x=2}",
         nullptr},
        {"solve(x^2=4|-1<x<a,x)", "{-x+a>0 and x=2}", nullptr, "{-x+a>0 and x=2}", nullptr},
        {"solve(x^2=4|x>a|x>0,x)", "{-x+a<0 and x=2}", nullptr, "{-x+a<0 and x=2}", nullptr},
        {"solve(x<3|x>a and x>0,x)", "{0<x<3 and -x+a<0}", nullptr, "{0<x<3 and -x+a<0}", nullptr},
        {"solve(x>1|x+1<3,x)", "{1<x<2}", nullptr, "{1<x<2}", nullptr},
        // Complex roots meet no inequality (x = i and x > a was kept).
        {"solve(x^4=1|x>a,x)", "{-x+a<0 and x=-1,-x+a<0 and x=1}", nullptr, "{-x+a<0 and x=-1,-x+a<0 and x=1}",
         nullptr},
        // Roots the numeric fallback finds are joined as well.
        {"solve(abs(x)+abs(x-2)=8|x<a,x)", "{-x+a>0 and x=-3,-x+a>0 and x=5}", nullptr,
         "{-x+a>0 and x=-3,-x+a>0 and x=5}", nullptr},
        {"solve(x^2=4|2*x>1,x)", "{x=2}", nullptr, "{x=2}", nullptr},
        {"solve(abs(x)=1|x>-5,x)", "{x=-1,x=1}", nullptr, "{x=-1,x=1}", nullptr},
        {"solve(abs(x-1)=1|x>-5,x)", "{x=0,x=2}", nullptr, "{x=0,x=2}", nullptr},
        {"solve(abs(x)=1|x>0,x)", "{x=1}", nullptr, "{x=1}", nullptr},
        // A condition on a parameter alone still only simplifies.
        {"solve(x^2=a|a>0,x)", "{x=-a^(1/2),x=a^(1/2)}", nullptr, "{x=-a^0.5,x=a^0.5}", nullptr},
    });
    const char* same[] = {
        "solve(x>1|x<a,x)", "solve(x=2|x<a,x)", "solve(x^2=4|x>a,x)", "solve(x^2=4|-1<x<a,x)",
        "solve(x>1|x+1<3,x)", "solve(x^2=4|2*x>1,x)", "solve(abs(x)=1|x>-5,x)", "solve(abs(x-1)=1|x>-5,x)",
        "solve(abs(x)+abs(x-2)=8|x<a,x)", "solve(x^4=1|x>a,x)",
    };
    ExpectBarAsAnd(same);
    EXPECT_EQ(Printed("solve(abs(x-" CT_I ")=1|x>-5,x)", CplxMode, false), "{x=0}");
    // The pieces of an inequality solved again with decimals are cut too.
    for (const bool decimal : {false, true}) {
        EXPECT_EQ(Printed("solve(x^5+x-1>0|x<2,x)", RealMode, decimal), "{0.7548776662<x<2}");
        EXPECT_EQ(Printed("solve(x^5+x-1>0|x<a,x)", RealMode, decimal), "{x>0.7548776662 and -x+a>0}");
    }
}

// An inequality that complex mode leaves unsolved keeps the inequalities
// after "|" beside it, as after "and": alone it stood for more x than the
// conditions allow (x^2 > 5 | x > -1 was {x^2 > 5}, true at x = -3). The
// real modes solve it and stay as they were.
TEST_F(Solve, UnsolvedInequalityKeepsTheConditionsAfterTheBar) {
    ExpectPrinted({
        {"solve(x^2>5|x>-1,x)", "{x>5^(1/2)}", "{x^2>5 and x>-1}", "{x>2.236067977}", "{x^2>5 and x>-1}"},
        {"solve(x^2>5|x>a,x)", "{x<-5^(1/2) and -x+a<0,x>5^(1/2) and -x+a<0}", "{x^2>5 and -x+a<0}",
         "{x<-2.236067977 and -x+a<0,x>2.236067977 and -x+a<0}", "{x^2>5 and -x+a<0}"},
        {"solve(x^2>5|-1<x<a,x)", "{x>5^(1/2) and -x+a>0}", "{x^2>5 and x>-1 and -x+a>0}",
         "{x>2.236067977 and -x+a>0}", "{x^2>5 and x>-1 and -x+a>0}"},
        {"solve(abs(x-1)<3|x>0,x)", "{0<x<4}", "{abs(x-1)<3 and x>0}", "{0<x<4}", "{abs(x-1)<3 and x>0}"},
        {"solve(abs(x-2)" CT_GE "3|x<4,x)", "{x\\xEE\\x12-1}", "{abs(x-2)\\xEE\\x133 and x<4}", "{x\\xEE\\x12-1}",
         "{abs(x-2)\\xEE\\x133 and x<4}"},
        {"solve(x^3>4*x|x<1,x)", "{-2<x<0}", "{-x^3+4*x<0 and x<1}", "{-2<x<0}", "{-x^3+4*x<0 and x<1}"},
        {"solve(-2*x+1>3|x>-4,x)", "{-4<x<-1}", "{2*x<-2 and x>-4}", "{-4<x<-1}", "{2*x<-2 and x>-4}"},
        {"solve(x^2>5|x>-1|x<a,x)", "{x>5^(1/2) and -x+a>0}", "{x^2>5 and -x+a>0 and x>-1}",
         "{x>2.236067977 and -x+a>0}", "{x^2>5 and -x+a>0 and x>-1}"},
    });
    const char* same[] = {
        "solve(x^2>5|x>-1,x)", "solve(x^2>5|x>a,x)", "solve(x^2>5|-1<x<a,x)", "solve(abs(x-1)<3|x>0,x)",
        "solve(x^3>4*x|x<1,x)", "solve(x^2-1<0|x>0,x)",
    };
    ExpectBarAsAnd(same);
}

// |x - p| + |x - q| = r with a focus off the real line holds on an ellipse,
// on the segment from p to q when r = |p - q| and nowhere below: solving
// the cases of each absolute value for real x gave only the points on the
// real line (x = 0 for |x - i| + |x + i| = 2, where every x = c i with
// |c| <= 1 holds; +-sqrt(3) of the whole ellipse for r = 4). t = const(1)
// runs over the reals; each family substituted back holds for every t.
// Beside a real inequality the real points stay the answer.
TEST_F(Solve, SumsOfTwoDistancesInTheComplexPlane) {
    const struct {
        const char* input;
        const char* exact;
        const char* decimal;
    } rows[] = {
        {"solve(abs(x-" CT_I ")+abs(x+" CT_I ")=2,x)", "{x=-cos(const(1))*i}", "{x=-cos(const(1))*i}"},
        {"solve(abs(x-" CT_I ")+abs(x+" CT_I ")=4,x)", "{x=-(2*cos(const(1))+3^(1/2)*sin(const(1))*i)*i}",
         "{x=-(2*cos(const(1))+1.732050808*sin(const(1))*i)*i}"},
        {"solve(2*abs(x-" CT_I ")+abs(2*x+2*" CT_I ")=8,x)", "{x=-(2*cos(const(1))+3^(1/2)*sin(const(1))*i)*i}",
         "{x=-(2*cos(const(1))+1.732050808*sin(const(1))*i)*i}"},
        {"solve(abs(x-1-" CT_I ")+abs(x+1)=3,x)",
         "{x=(-2/5-i/5)*5^(1/2)*(3*cos(const(1))/2+sin(const(1))*i)+i/2}",
         "{x=(-0.894427191-0.4472135955*i)*(1.5*cos(const(1))+sin(const(1))*i)+0.5*i}"},
        // Real foci: the ellipse beyond the segment, not its vertices x = +-2.
        {"solve(abs(x-1)+abs(x+1)=4,x)", "{x=-2*cos(const(1))-3^(1/2)*sin(const(1))*i}",
         "{x=-2*cos(const(1))-1.732050808*sin(const(1))*i}"},
        {"solve(abs(x-1)+abs(x-3)=4,x)", "{x=-2*cos(const(1))-3^(1/2)*sin(const(1))*i+2}",
         "{x=-2*cos(const(1))-1.732050808*sin(const(1))*i+2}"},
        {"solve(abs(x-" CT_I ")+abs(x+" CT_I ")=1,x)", "No Solution", "No Solution"},
        {"solve(abs(x-" CT_I ")+abs(x+" CT_I ")=2|x>-5,x)", "{x=0}", "{x=0}"},
        {"solve(abs(x-" CT_I ")+abs(x+" CT_I ")=4 and x>-5,x)", "{x=-3^(1/2),x=3^(1/2)}",
         "{x=-1.732050808,x=1.732050808}"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(Printed(r.input, CplxMode, false), r.exact) << r.input;
        EXPECT_EQ(Printed(r.input, CplxMode, true), r.decimal) << r.input;
        if (std::strstr(r.input, CT_I)) {
            EXPECT_EQ(Printed(r.input, RealMode, false), "error 17") << r.input;
        }
    }
    EXPECT_EQ(Printed("solve(abs(x-1)+abs(x+1)=4,x)", RealMode, false), "{x=-2,x=2}");
    // Two real foci at their distance, or closer, stay with the real route:
    // |x - 1| + |x + 1| = 2 holds only on the segment of the real line.
    EXPECT_EQ(Printed("solve(abs(x-1)+abs(x+1)=2,x)", CplxMode, false), "{-1\\xEE\\x12x\\xEE\\x121}");
    EXPECT_EQ(Printed("solve(abs(x-1)+abs(x+1)=1,x)", CplxMode, false), "No Solution");
}

// The or of an answer list goes item by item; an alternative that another
// one covers goes, and what is left reads as the same set with its points
// written out does (|x| = 2 or x > 0 was {x > 0 or x = -2, x > 0}).
TEST_F(Solve, OrAnswersDropCoveredAlternatives) {
    ExpectPrinted({
        {"solve(abs(x)=2 or x>0,x)", "{x>0 or x=-2}", "{x>0 or x=2*e^(const(1)*i)}", "{x>0 or x=-2}",
         "{x>0 or x=2*2.718281828^(const(1)*i)}"},
        {"solve(x=-2 or x=2 or x>0,x)", "{x>0 or x=-2}", nullptr, "{x>0 or x=-2}", nullptr},
        {"solve(x^2>4 or x>0,x)", "{x<-2 or x>0}", "{x^2>4 or x>0}", "{x<-2 or x>0}", "{x^2>4 or x>0}"},
        {"solve(x^2=4 or x<2,x)", "{x\\xEE\\x122}", nullptr, "{x\\xEE\\x122}", nullptr},
        {"solve(x^2=4 or x" CT_GE "2,x)", "{x\\xEE\\x132 or x=-2}", nullptr, "{x\\xEE\\x132 or x=-2}", nullptr},
        {"solve(abs(x)=2 or x<5,x)", "{x<5}", "{x<5 or x=2*e^(const(1)*i)}", "{x<5}",
         "{x<5 or x=2*2.718281828^(const(1)*i)}"},
        // Nothing covered: the items stay.
        {"solve(x^2=4 or x^2=9,x)", "{x=-2 or x=-3,x=2 or x=3}", nullptr, "{x=-2 or x=-3,x=2 or x=3}", nullptr},
    });
}

// The connective of two answer lists of several items. The element-wise
// rule paired the items by their places: lists of two lengths were
// Invalid Dimension, and an and met only the items at the same place
// (x^2 = 1 and (x - 1)(x - 5) = 0 was FALSE). An or of two lengths reads as
// the union with its points written out, paired as far as they go; an and
// meets every item of one answer with every item of the other, in complex
// mode too, where x^4 = 4 has four points against the two of x^2 = 2.
TEST_F(Solve, ConnectivesOfAnswerLists) {
    ExpectPrinted({
        {"solve(x^2=4 or x^3=x,x)", "{(((x=-2 or x=-1) or x=2) or x=0) or x=1}", nullptr,
         "{(((x=-2 or x=-1) or x=2) or x=0) or x=1}", nullptr},
        {"solve(x^3=x or x^2=4,x)", "{(((x=-1 or x=-2) or x=0) or x=2) or x=1}", nullptr,
         "{(((x=-1 or x=-2) or x=0) or x=2) or x=1}", nullptr},
        {"solve(x^2=4 or x^3=x or x=7,x)", "{((((x=-2 or x=-1) or x=2) or x=0) or x=1) or x=7}", nullptr,
         "{((((x=-2 or x=-1) or x=2) or x=0) or x=1) or x=7}", nullptr},
        {"solve(x^2=2 or x^3=x,x)", "{(((x=-2^(1/2) or x=-1) or x=2^(1/2)) or x=0) or x=1}", nullptr,
         "{(((x=-1.414213562 or x=-1) or x=1.414213562) or x=0) or x=1}", nullptr},
        {"solve(x^4=1 or x^2=4,x)", "{x=-1 or x=-2,x=1 or x=2}",
         "{((((x=-1 or x=-2) or x=1) or x=2) or x=-i) or x=i}", "{x=-1 or x=-2,x=1 or x=2}",
         "{((((x=-1 or x=-2) or x=1) or x=2) or x=-i) or x=i}"},
        {"solve(x^3=x and x^2=1,x)", "{x=-1,x=1}", nullptr, "{x=-1,x=1}", nullptr},
        {"solve(x^2=1 and (x-1)*(x-5)=0,x)", "{x=1}", nullptr, "{x=1}", nullptr},
        {"solve(x^3-9*x^2=0 and x^2=-2*x,x)", "{x=0}", nullptr, "{x=0}", nullptr},
        {"solve(x^3=x and x^2=4,x)", "FALSE", nullptr, "FALSE", nullptr},
        {"solve(x^2=2 and x^4=4,x)", "{x=-2^(1/2),x=2^(1/2)}", nullptr, "{x=-1.414213562,x=1.414213562}", nullptr},
        {"solve(x^2+x+1=0 and x^3=1,x)", "FALSE", "{x=-(3^(1/2)*i+1)/2,x=3^(1/2)*i/2-1/2}", "FALSE",
         "{x=-0.5-0.8660254038*i,x=-0.5+0.8660254038*i}"},
        {"solve((x^2=4 or x^3=x) and x>0,x)", "{x=2 or x=1}", nullptr, "{x=2 or x=1}", nullptr},
    });
}

// The items of a connective's answer stand for their or: a point that the
// inequality rules out goes rather than stay as FALSE (|x| = 2 and x > 0
// was {FALSE, x = 2}), complex mode decides 2x > 1 at x = -2, and with no
// point left the answer is FALSE, as for x > 1 and x < 0; a part that holds
// nowhere makes an and FALSE and leaves an or the other part.
TEST_F(Solve, AndAnswersKeepNoFalseItem) {
    ExpectPrinted({
        {"solve(abs(x)=2 and x>0,x)", "{x=2}", nullptr, "{x=2}", nullptr},
        {"solve(abs(x)=2 and x<0,x)", "{x=-2}", nullptr, "{x=-2}", nullptr},
        {"solve(x^2=4 and 2*x>1,x)", "{x=2}", nullptr, "{x=2}", nullptr},
        {"solve(x^3=x and x" CT_GE "0,x)", "{x=0,x=1}", nullptr, "{x=0,x=1}", nullptr},
        {"solve(abs(x)=2 and x>5,x)", "FALSE", nullptr, "FALSE", nullptr},
        {"solve(x^2=4 and x>0 and x<1,x)", "FALSE", nullptr, "FALSE", nullptr},
        {"solve(x>1 and x<0,x)", "FALSE", nullptr, "FALSE", nullptr},
        {"solve(x^2=4 or x=x,x)", "TRUE", nullptr, "TRUE", nullptr},
        // A part with no point at all (it was error 43, a wrong argument).
        {"solve(x^2=-1 and x>0,x)", "FALSE", nullptr, "FALSE", nullptr},
        {"solve(x^2=-1 and x>a,x)", "FALSE", nullptr, "FALSE", nullptr},
        {"solve(abs(x)+abs(x+2)=1 and x<-8,x)", "FALSE", nullptr, "FALSE", nullptr},
        {"solve(abs(x)=-1 or x=2,x)", "{x=2}", nullptr, "{x=2}", nullptr},
        {"solve(x^2<-1 or x>0,x)", "{x>0}", "{x^2<-1 or x>0}", "{x>0}", "{x^2<-1 or x>0}"},
    });
}

// A periodic inequality under a range of x lists the members of its
// families that meet the range, cut to it, in order and joined where they
// touch (the general intervals were shown and-joined with the range).
// tan(x) > 1 keeps its pole at pi/2 out; x < 3 cuts nothing since
// 3 < 5*pi/4. sin(x) <= -1 holds at one point. A periodic point has no end
// interval: cos(x) < 1 gave x < 2*pi*n beside the periods between.
// Complex mode leaves the inequality unsolved, the range beside it.
TEST_F(Solve, PeriodicInequalitiesInARange) {
    ExpectPrinted({
        {"solve(tan(x)>1|0<x<3,x)", "{pi/4<x<pi/2}", "{tan(x)>1 and x>0 and x<3}", "{0.7853981634<x<1.570796327}", "{tan(x)>1 and x>0 and x<3}"},
        {"solve(sin(x)>1/2|0<x<2" CT_PI ",x)", "{pi/6<x<5*pi/6}", "{sin(x)>1/2 and x>0 and x<2*pi}", "{0.5235987756<x<2.617993878}",
         "{sin(x)>0.5 and x>0 and x<6.283185307}"},
        {"solve(cos(x)" CT_LE "0|0" CT_LE "x" CT_LE "2" CT_PI ",x)", "{pi/2\\xEE\\x12x\\xEE\\x123*pi/2}", "{cos(x)\\xEE\\x120\\xEE\\x12x and x\\xEE\\x122*pi}",
         "{1.570796327\\xEE\\x12x\\xEE\\x124.71238898}", "{cos(x)\\xEE\\x120\\xEE\\x12x and x\\xEE\\x126.283185307}"},
        {"solve(tan(x)<0|0<x<" CT_PI ",x)", "{pi/2<x<pi}", "{tan(x)<0<x and x<pi}", "{1.570796327<x<3.141592654}", "{tan(x)<0<x and x<3.141592654}"},
        {"solve(sin(x)" CT_GE "0|0" CT_LE "x" CT_LE "4" CT_PI ",x)", "{0\\xEE\\x12x\\xEE\\x12pi,2*pi\\xEE\\x12x\\xEE\\x123*pi,x=4*pi}",
         "{sin(x)\\xEE\\x130 and x\\xEE\\x130 and x\\xEE\\x124*pi}", "{0\\xEE\\x12x\\xEE\\x123.141592654,6.283185307\\xEE\\x12x\\xEE\\x129.424777961,x=12.56637061}",
         "{sin(x)\\xEE\\x130 and x\\xEE\\x130 and x\\xEE\\x1212.56637061}"},
        {"solve(sin(2x)" CT_LE "1|0<x<" CT_PI ",x)", "{0<x<pi}", "{sin(2*x)\\xEE\\x121 and x>0 and x<pi}", "{0<x<3.141592654}",
         "{sin(2*x)\\xEE\\x121 and x>0 and x<3.141592654}"},
        {"solve(sin(x)^2<1/4|0<x<2" CT_PI ",x)", "{0<x<pi/6,5*pi/6<x<7*pi/6,11*pi/6<x<2*pi}", "{(sin(x))^2<1/4 and x>0 and x<2*pi}",
         "{0<x<0.5235987756,2.617993878<x<3.665191429,5.759586532<x<6.283185307}", "{(sin(x))^2<0.25 and x>0 and x<6.283185307}"},
        {"solve(sin(x)" CT_LE "-1|0" CT_LE "x" CT_LE "10,x)", "{x=3*pi/2}", "{sin(x)\\xEE\\x12-1 and x\\xEE\\x130 and x\\xEE\\x1210}", "{x=4.71238898}",
         "{sin(x)\\xEE\\x12-1 and x\\xEE\\x130 and x\\xEE\\x1210}"},
        {"solve(cos(x)<1,x)", "{2*pi*constn(1)<x<2*pi*constn(1)+2*pi}", "{cos(x)<1}",
         "{6.283185307*constn(1)<x<6.283185307*constn(1)+6.283185307}", "{cos(x)<1}"},
        {"solve(cos(x)<1|0" CT_LE "x" CT_LE "2" CT_PI ",x)", "{0<x<2*pi}", "{cos(x)<1 and x\\xEE\\x130 and x\\xEE\\x122*pi}", "{0<x<6.283185307}", "{cos(x)<1 and x\\xEE\\x130 and x\\xEE\\x126.283185307}"},
        // The critical points are found without the range: under it the
        // zeros of sin(x) + cos(x) kept x = pi/2, which then came back.
        {"solve(sin(x)+cos(x)" CT_LE "0|0" CT_LE "x" CT_LE "2" CT_PI ",x)", "{3*pi/4\\xEE\\x12x\\xEE\\x127*pi/4}",
         "{cos(x)+sin(x)\\xEE\\x120\\xEE\\x12x and x\\xEE\\x122*pi}", "{2.35619449\\xEE\\x12x\\xEE\\x125.497787144}", "{cos(x)+sin(x)\\xEE\\x120\\xEE\\x12x and x\\xEE\\x126.283185307}"},
        {"solve(sin(x)>cos(x)|0<x<7,x)", "{pi/4<x<5*pi/4}", "{-cos(x)+sin(x)>0 and x>0 and x<7}", "{0.7853981634<x<3.926990817}",
         "{-cos(x)+sin(x)>0 and x>0 and x<7}"},
    });
}

// The same in degrees: the members one 360 apart.
TEST_F(Solve, PeriodicInequalitiesInARangeInDegrees) {
    const struct {
        const char* input;
        const char* result;
    } rows[] = {
        {"solve(tan(x)>1|0<x<180,x)", "(list (#71 (#71 45 x) 90))"},
        {"solve(sin(x)>1/2|0<x<360,x)", "(list (#71 (#71 30 x) 150))"},
        {"solve(cos(x)" CT_LE "0|0" CT_LE "x" CT_LE "720,x)", "(list (#73 (#73 90 x) 270) (#73 (#73 450 x) 630))"},
    };
    for (const auto& r : rows) EXPECT_EQ(EntryIn(r.input, RealMode, Degree, false), r.result) << r.input;
}

// A cubic whose discriminant is a square: the cube-root term is the root of
// a negative rational ((-80)^(1/3) for x^3 - 5x^2 + 5x + 5), taken as a
// complex principal root inside the solve, so the one real root came out
// complex and real mode answered No Solution. Reference: x = -0.5986745079.
TEST_F(Solve, CubicWithANegativeCubeRootTerm) {
    ExpectPrinted({
        {"solve(x^3-5x^2+5x+5=0,x)", "{x=-10^(1/3)/3-10/(3*10^(1/3))+5/3}",
         "{x=-10^(1/3)/3-10/(3*10^(1/3))+5/3,x=10^(1/3)/6+5/(3*10^(1/3))+10^(1/3)*3^(1/2)*i/6-5*3^(1/2)*i/(3*10^(1/3))+5/3,"
         "x=10^(1/3)/6+5/(3*10^(1/3))-10^(1/3)*3^(1/2)*i/6+5*3^(1/2)*i/(3*10^(1/3))+5/3}",
         "{x=-0.5986745079}", "{x=-0.5986745079,x=2.799337254-0.7179795572*i,x=2.799337254+0.7179795572*i}"},
    });
}

// A calculation that stops inside a solve leaves no solver flag set for
// the next one.
TEST_F(Solve, FlagsStartClear) {
    set_solve_command_active(1);
    set_solve_conditions_active(1);
    set_solve_shared_constn(2);
    set_solve_cleanup_active(1);
    set_ignored_abs(1);
    nsolve_result() = 1;
    init_algebra_system();
    EXPECT_EQ(solve_command_active(), 0);
    EXPECT_EQ(solve_conditions_active(), 0);
    EXPECT_EQ(solve_shared_constn(), 0);
    EXPECT_EQ(solve_cleanup_active(), 0);
    EXPECT_EQ(ignored_abs(), 0);
    EXPECT_EQ(nsolve_result(), 0);
}

// The root finder's work lists never replace a user's variable of the same
// name, and none of them is left behind.
TEST_F(Solve, WorkListsSpareUserVariables) {
    char folder[9] = "@APLWORK", name[9] = "pol_coef";
    ASSERT_EQ(ClibCreateList(folder, name, 12, 2, MCS_TYPE_REAL), 0);
    EXPECT_NE(Entry("solve(x^5-x-1=0,x)"), "error 4");
    uint32_t count = 0;
    EXPECT_EQ(ClibGetListInfo("@APLWORK", "pol_coef", nullptr, nullptr, nullptr, &count), 0);
    EXPECT_EQ(count, 2u);
    for (const char* left : {"pol_rslt", "pol_mult", "pol_coe1", "pol_rsl1", "pol_mul1"})
        EXPECT_NE(BMCSSearchVariable("@APLWORK", left, nullptr, nullptr, nullptr, nullptr), 0) << left;
    BMCSDeleteVariable("@APLWORK", "pol_coef");
}

// The numeric solve leaves the variable exactly as protected as it found
// it.
TEST_F(Solve, NumericSolveKeepsProtection) {
    EXPECT_EQ(alg_is_variable_unprotected("x"), 1);
    alg_expr_node* node = alg_create_binary(TAG_SOLVE, EvalText("x^2-2"), castest::Sym("x"));
    for (int v : {1, 0, 5}) alg_append(node, alg_from_short(static_cast<int16_t>(v)));
    alg_delete(alg_nsolve(node));
    EXPECT_EQ(alg_is_variable_unprotected("x"), 1);
}

// The polynomial root finder itself: merged multiplicities, real roots
// first, a zero leading coefficient refused with the lists deleted.
class PolynomialRoots : public StartedCasTest {
protected:
    static void MakeLists(std::initializer_list<int> coefficients) {
        char folder[9] = "@APLWORK";
        char c[9] = "tst_coef", r[9] = "tst_rslt", m[9] = "tst_mult";
        const uint32_t n = static_cast<uint32_t>(coefficients.size()) - 1;
        ASSERT_EQ(ClibCreateList(folder, c, 24, n + 1, MCS_TYPE_COMPLEX), 0);
        ASSERT_EQ(ClibCreateList(folder, r, 24, n, MCS_TYPE_COMPLEX), 0);
        ASSERT_EQ(ClibCreateList(folder, m, 4, n, MCS_TYPE_EXPRESSION), 0);
        uint32_t i = 0;
        for (int v : coefficients) {
            cbcd z;
            Cal_longto_OBC(v, &z.re);
            Cal_setn_OBC(0, &z.im);
            ASSERT_EQ(ClibSetCListData("@APLWORK", "tst_coef", i++, &z), 0);
        }
    }
    static std::string Root(uint32_t i) {
        cbcd z;
        int32_t mult = -1;
        if (ClibGetCListData("@APLWORK", "tst_rslt", i, &z) || ClibGetwListData("@APLWORK", "tst_mult", i, &mult))
            return "missing";
        return bcdtest::T(z.re) + "," + bcdtest::T(z.im) + " x" + std::to_string(mult);
    }
    void TearDown() override {
        for (const char* n : {"tst_coef", "tst_rslt", "tst_mult"}) BMCSDeleteVariable("@APLWORK", n);
        StartedCasTest::TearDown();
    }
};

TEST_F(PolynomialRoots, MultiplicitiesAndOrder) {
    MakeLists({1, 0, -3, 2});  // (x - 1)^2 (x + 2)
    ASSERT_EQ(Cal_Equa_Poly(3, "@APLWORK", "tst_coef", "tst_rslt", "tst_mult"), 0);
    EXPECT_EQ(Root(0), "-2,0 x1");
    EXPECT_EQ(Root(1), "1,0 x2");
    EXPECT_EQ(Root(2), "0,0 x0");
}

TEST_F(PolynomialRoots, ComplexPairAscending) {
    MakeLists({1, 0, 1});
    ASSERT_EQ(Cal_Equa_Poly(2, "@APLWORK", "tst_coef", "tst_rslt", "tst_mult"), 0);
    EXPECT_EQ(Root(0), "0,-1 x1");
    EXPECT_EQ(Root(1), "0,1 x1");
}

TEST_F(PolynomialRoots, QuinticRealRootFirst) {
    MakeLists({1, 0, 0, 0, -1, -1});
    ASSERT_EQ(Cal_Equa_Poly(5, "@APLWORK", "tst_coef", "tst_rslt", "tst_mult"), 0);
    EXPECT_EQ(Root(0).substr(0, 12), "1.1673039782");
    for (uint32_t i = 1; i < 5; ++i) EXPECT_NE(Root(i).find(" x1"), std::string::npos) << Root(i);
}

TEST_F(PolynomialRoots, ZeroLeadingCoefficientDeletesLists) {
    MakeLists({0, 1, 1});
    EXPECT_EQ(Cal_Equa_Poly(2, "@APLWORK", "tst_coef", "tst_rslt", "tst_mult"), 8);
    EXPECT_NE(BMCSSearchVariable("@APLWORK", "tst_coef", nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_NE(BMCSSearchVariable("@APLWORK", "tst_mult", nullptr, nullptr, nullptr, nullptr), 0);
}

// Guards complex roots of a power of a function: solve(cos(x)^n=2,x) in
// complex mode ran out of memory (n = 10 after 1.5 s, n = 40 after 10 s)
// while checking each answer by multiplying out powers of nested roots, and
// comparing the families pairwise took a minute. Every family must satisfy
// the equation, checked by its decimal value at two parameter values.
TEST_F(Solve, ComplexRootsOfAPowerOfCosine) {
    const auto linear = [](const std::string& text) {
        SetGSETUP_FLAG(GSETUP_COMPLEX, 2);
        alg_expr_node* tree = nullptr;
        int position = 0;
        const int code = extern_parseEx(text.c_str(), &tree, std::malloc, EXTERN_PARSE_STATEMENT, &position, 1);
        SetGSETUP_FLAG(GSETUP_COMPLEX, 0);
        if (code) return "error " + std::to_string(code);
        int printed = 0;
        char* result = extern_as_string(tree, std::malloc, 0, &printed);
        extern_delete(tree, std::free);
        std::string out = result && !printed ? result : "error";
        std::free(result);
        return out;
    };
    const std::string answers = linear("solve(cos(x)^10=2,x)");
    ASSERT_GT(answers.size(), 2u);
    ASSERT_EQ(answers.front(), '{') << answers;
    std::vector<std::string> families;
    std::string current;
    int depth = 0;
    for (char c : answers.substr(1, answers.size() - 2)) {
        depth += (c == '(' || c == '[') - (c == ')' || c == ']');
        if (c == ',' && depth == 0) {
            families.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    families.push_back(current);
    EXPECT_EQ(families.size(), 10u) << answers;
    for (const std::string& f : families) {
        ASSERT_EQ(f.rfind("x=", 0), 0u) << f;
        for (const char* n : {"0", "3"}) {
            std::string value = f.substr(2);
            for (size_t at; (at = value.find("constn(1)")) != std::string::npos;) value.replace(at, 9, n);
            EXPECT_EQ(linear("approx((cos(" + value + "))^10)"), "2") << f << " at " << n;
        }
    }
}

} // namespace
