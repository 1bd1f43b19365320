#include "cas/solve/AnswerCheck.h"

#include <gtest/gtest.h>

#include <string>

#include "cas/algebra/CalcText.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/support/EntryFixture.h"

using namespace castest;

namespace {

#define N1 "constn(1)"

class AnswerCheck : public EntryTest {
protected:
    // The answers S checked against E = 0 (conditions C, none when null).
    static std::string CheckUnder(const char* E, alg_expr_node* S, alg_expr_node* C, int strict = 1) {
        alg_expr_node* x = Sym("x");
        alg_expr_node* r = alg_check_answers(EvalText(E), x, S, C, strict);
        alg_delete(x);
        return TextFree(r);
    }
    static std::string Check(const char* E, alg_expr_node* S, const char* C = nullptr, int strict = 1,
                             bool complex = false) {
        set_complex_result_ok(complex ? 1 : 0);
        return CheckUnder(E, S, C ? EvalText(C) : nullptr, strict);
    }
    static std::string Check(const char* E, const char* S, const char* C = nullptr, int strict = 1,
                             bool complex = false) {
        set_complex_result_ok(complex ? 1 : 0);
        return Check(E, EvalText(S), C, strict, complex);
    }
    static alg_expr_node* Rel(uint8_t tag, alg_expr_node* value) { return alg_create_binary(tag, Sym("x"), value); }
};

// Guards against false answers kept: a residual that is a non-zero number,
// a vanishing denominator, a value outside the domain; and against true
// answers lost where E is undefined but tends to 0.
TEST_F(AnswerCheck, ResidualsDecide) {
    struct Row {
        const char* E;
        const char* S;
        const char* result;
    } rows[] = {
        {"x^(1/2)+1", "{x=1}", "(list)"},
        {"(x^2-1)/(x-1)", "{x=1,x=-1}", "(list (#70 x -1))"},
        {"1/x-1/(x-2)+x", "{x=0,x=2}", "(list)"},
        {"x^2*ln(x^2)", "{x=0,x=1}", "(list (#70 x 0) (#70 x 1))"},
        {"x*ln(x)", "{x=0,x=1}", "(list (#70 x 1))"},
        {"x^2-2", "{x=2^(1/2),x=1.41421356237}", "(list (#70 x (^ 2 1/2)) (#70 x 1.41421356237))"},
        {"x-y", "{x=y,x=2}", "(list (#70 x y) (#70 x 2))"},
    };
    for (const Row& r : rows) EXPECT_EQ(Check(r.E, r.S), r.result) << r.E << " " << r.S;
}

// Guards against an unchecked list keeping complex values in real mode, and
// x = x standing for every answer after real answers were found.
TEST_F(AnswerCheck, UncheckedAnswersAndIdentities) {
    alg_expr_node* S = alg_create_binary(TAG_LIST, Rel(TAG_EQUAL, Int("3")), Rel(TAG_EQUAL, Cx(Int("1"), Int("1"))));
    EXPECT_EQ(Check("x^2-1", S, nullptr, 0), "(list (#70 x 3))");
    EXPECT_EQ(Check("x^2-1", "{x=1,x=x}"), "(list (#70 x 1))");
    EXPECT_EQ(Check("x^2-1", "{x=x,x=1}"), "(list (#70 x x))");
    // A single kept equation bigger than E is E unsolved.
    EXPECT_EQ(Check("x^2+1", "{x^3+x^2+5*x+sin(x)=0}"), "(list (#70 (+ 1 (^ x 2)) 0))");
    alg_expr_node* brk = alg_create_error_node(1);
    EXPECT_EQ(Check("x", brk), "(err 1)");
}

// Guards the real-mode test of unchecked answers: sums and products of
// rationals and roots of positive rationals are kept without approximating
// them, while the same shapes with a complex number inside (a term, a
// power's base; built by hand so that nothing evaluates them) are dropped.
TEST_F(AnswerCheck, RealRootsKeptComplexDropped) {
    auto root = [](alg_expr_node* base) { return alg_create_binary(TAG_POWER, base, Rat("1", "2")); };
    alg_expr_node* S = alg_create_tagged(TAG_LIST, 0);
    alg_append(S, Rel(TAG_EQUAL, root(Int("5"))));
    alg_append(S, Rel(TAG_EQUAL, alg_create_binary(TAG_PLUS, Rat("-1", "2"),
                                                   alg_create_binary(TAG_TIMES, Rat("1", "2"), root(Int("5"))))));
    alg_append(S, Rel(TAG_EQUAL, alg_create_binary(TAG_PLUS, root(Int("5")), Cx(Int("0"), Int("1")))));
    alg_append(S, Rel(TAG_EQUAL, alg_create_binary(TAG_POWER, Cx(Int("1"), Int("1")), Int("3"))));
    EXPECT_EQ(Check("x^2-x-1", S, nullptr, 0),
              "(list (#70 x (^ 5 1/2)) (#70 x (+ -1/2 (* 1/2 (^ 5 1/2)))))");
}

// Guards against periodic families accepted for every parameter value when
// they fail at some (a negative one included), or rejected when they hold at
// every value; a family that holds on a half-line only is kept there.
TEST_F(AnswerCheck, PeriodicFamilies) {
    EXPECT_EQ(Check("sin(x)", "{x=" N1 "*" CT_PI ",x=" N1 "*" CT_PI "+1}"), "(list (#70 x (* (#98 1) pi)))");
    EXPECT_EQ(Check("sin(x)-cos(x)", "{x=" N1 "*" CT_PI "+" CT_PI "/4}"),
              "(list (#70 x (+ (* (#98 1) pi) (* 1/4 pi))))");
    EXPECT_EQ(Check("signum(x)-1", "{x=2*" N1 "*" CT_PI "+1}"), "(list (#75 (#74 (#98 1) 0) (#70 x (+ 1 (* 2 (#98 1) pi)))))");
    EXPECT_EQ(Check("x-abs(x)", "{x=2*" N1 "*" CT_PI "}"), "(list (#75 (#74 (#98 1) 0) (#70 x (* 2 (#98 1) pi))))");
    EXPECT_EQ(Check("x+abs(x)", "{x=2*" N1 "*" CT_PI "}"), "(list (#75 (#73 (#98 1) 0) (#70 x (* 2 (#98 1) pi))))");
    EXPECT_EQ(Check("signum(x)-1", "{x=2*" N1 "*" CT_PI "-5}"), "(list (#75 (#74 (#98 1) 1) (#70 x (+ -5 (* 2 (#98 1) pi)))))");
    // Holding at one value only: no half-line, no answer.
    EXPECT_EQ(Check("x-3", "{x=" N1 "}"), "(list)");
    EXPECT_EQ(Check("sin(x)", "{x=" N1 "^2}"), "(list)");
}

// Guards against the abs rule and the trigonometric tidying calling each
// other without end on a value with a parameter (error 4 instead of a
// result, in any residual that holds abs).
TEST_F(AnswerCheck, AbsOfParameterValues) {
    ExpectRows({
        {"abs(2*" N1 "*" CT_PI ")", "(* 2 pi (#16 (#98 1)))", "(* 2 pi (#16 (#98 1)))"},
        {"abs(2*" CT_E "^(" CT_I "*" N1 "))", "error 17", "2"},
    });
}

// Guards against inequalities listed beside the answers they contain or
// join with.
TEST_F(AnswerCheck, InequalitiesJoin) {
    EXPECT_EQ(Check("x^2", "{x<0,x=0}", nullptr, 0), "(list (#73 x 0))");
    EXPECT_EQ(Check("x^2", "{x<0,x>0}", nullptr, 0), "(list (#174 x 0))");
    EXPECT_EQ(Check("x^2", "{x<0,x=5}", nullptr, 0), "(list (#71 x 0) (#70 x 5))");
}

// Guards against side conditions ignored, or read as all having to hold
// when any one of them admits the answer.
TEST_F(AnswerCheck, SideConditions) {
    struct Row {
        const char* S;
        const char* C;
        const char* result;
    } rows[] = {
        {"{x=-2,x=2,x=a}", "{x>0}", "(list (#70 x 2) (#70 x a))"},
        {"{x=-2,x=2}", "{x<-5,x>1}", "(list (#70 x 2))"},
        {"{x=x}", "{x>2,x<-3}", "(list (#76 (#72 x 2) (#71 x -3)))"},
        {"{x=x}", "{x>2,x>3}", "(list (#72 x 2))"},
        {"{x=x}", "{x>2,x<3}", "(list (#70 x x))"},
        {"{x=x}", "{x=x}", "(list (#70 x x))"},
        {"{}", "{x>0}", "(list)"},
    };
    for (const Row& r : rows) EXPECT_EQ(Check("x^2-4", r.S, r.C, 0), r.result) << r.S << " " << r.C;
    // One condition joining two: the answers are filtered by both.
    alg_expr_node* both = alg_create_binary(TAG_AND, Rel(TAG_GREATER, Int("0")), Rel(TAG_LESS, Int("3")));
    EXPECT_EQ(CheckUnder("x^2-4", EvalText("{x=-2,x=2,x=5}"), alg_create_unary(TAG_LIST, both), 0),
              "(list (#70 x 2))");
    // A condition left in the parameter restricts the family.
    EXPECT_EQ(Check("sin(x)", "{x=" N1 "*" CT_PI "}", "{x>0}"),
              "(list (#75 (#70 x (* (#98 1) pi)) (#71 0 (#98 1))))");
}

// Guards against the check losing answers on the way through the solve
// command.
TEST_F(AnswerCheck, ThroughTheSolveCommand) {
    ExpectRows({
        {"solve(x^2*ln(x^2)=0,x)", "(list (#70 x -1) (#70 x 0) (#70 x 1))", "(list (#70 x -1) (#70 x 0) (#70 x 1))"},
        {"solve(sin(2x)=sin(x),x)", "(list (#70 x (* 2 (#98 1) pi)) (#70 x (+ (* 2/3 (#98 1) pi) (* -1/3 pi))))",
         "(list (#70 x (* 2 (#98 1) pi)) (#70 x (+ (* 2/3 (#98 1) pi) (* -1/3 pi))))"},
        {"solve(1/(x-1)+1/(x+1)=2/(x^2-1),x)", "(#83)", "(#83)"},
    });
}

// Guards against the check changing answers when it leaves the equation
// unsplit (nothing to decide: no answer, or only complex ones in real mode)
// or splits it only at the first answer it decides, after rejected ones.
TEST_F(AnswerCheck, SplitOnlyForAnswersToDecide) {
    const char* none = "(#83)";
    struct Row {
        const char* line;
        const char* real;
    } rows[] = {
        {"solve(cos(x)^40=2,x)", none},
        {"solve(sin(x)^6=2,x)", none},
        {"solve(cosh(x)=1/2,x)", none},
        {"solve(tan(x)^4=-1,x)", none},
        {"solve(x^4+x^2+1=0,x)", none},
        {"solve((x^3-1)/(x-1)=0,x)", none},
        {"solve(x^4=1,x)", "(list (#70 x -1) (#70 x 1))"},
        {"solve(cos(x)^40=1/2,x)",
         "(list (#70 x (+ (* (#98 1) pi) (* -1 pi) (#25 (^ 2 -1/40)))) (#70 x (+ (* (#98 1) pi) (* -1 (#25 (^ 2 -1/40))))))"},
        {"solve(sin(x)^2=1/4,x)", "(list (#70 x (+ (* (#98 1) pi) (* -1/6 pi))) (#70 x (+ (* (#98 1) pi) (* 1/6 pi))))"},
        {"solve(sin(x)/cos(x)=1,x)", "(list (#70 x (+ (* (#98 1) pi) (* 1/4 pi))))"},
    };
    for (const Row& r : rows) EXPECT_EQ(Entry(r.line, RealMode), r.real) << r.line;
    // The same equations in complex mode, where the answers are decided.
    EXPECT_EQ(Entry("solve(cosh(x)=1/2,x)", CplxMode), "(list (#70 x (* -1 (#31 1/2))) (#70 x (#31 1/2)))");
    EXPECT_EQ(Entry("solve(x^4=1,x)", CplxMode), "(list (#70 x -1) (#70 x 1) (#70 x (c 0 -1)) (#70 x (c 0 1)))");
    EXPECT_EQ(Entry("solve((x^3-1)/(x-1)=0,x)", CplxMode),
              "(list (#70 x (* -1/2 (+ 1 (* (c 0 1) (^ 3 1/2))))) (#70 x (+ -1/2 (* (c 0 1/2) (^ 3 1/2)))))");
}

} // namespace
