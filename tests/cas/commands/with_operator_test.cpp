#include <gtest/gtest.h>

#include "LinearEntry.h"
#include "cas/support/EntryFixture.h"

namespace {

class WithOperator : public EntryTest {};

// Equation conditions substitute; a number on the left of a lone equation
// is refused, while list elements have their sides put right first.
TEST_F(WithOperator, EquationConditions) {
    ExpectRows({
        {"x^2+1|x=2", "5", "5"},
        {"x+y|{x=1,y=2}", "3", "3"},
        {"x+y|x=1 and y=2", "3", "3"},
        {"1|x=2", "1", "1"},
        {"x+1|5=x", "error 43", "error 43"},
        {"x+1|{5=x}", "6", "6"},
        {"x|{}", "error 43", "error 43"},
    });
}

// Relation conditions filter relation results: kept, narrowed, or No
// Solution when nothing is left; truth values decide at once.
TEST_F(WithOperator, RelationConditions) {
    ExpectRows({
        {"{x=2,x=-2}|x>0", "(list (#70 x 2))", "(list (#70 x 2))"},
        {"x>3|x<1", "(#83)", "(#83)"},
        {"x>1|x>3", "(#72 x 3)", "(#72 x 3)"},
        {"{x=2,x=-2}|x>5", "(#83)", "(#83)"},
        {"x+1|true", "(+ 1 x)", "(+ 1 x)"},
        {"x+1|false", "(#83)", "(#83)"},
        {"x=2|y>0", "(#70 x 2)", "(#70 x 2)"},
    });
}

} // namespace

// The trials and rewriting passes under an inequality: signum decided by
// solving, int over a range inside one step, real and imaginary parts of a
// real variable, powers of 0, a fractional power of a quotient split over
// a denominator of known sign, logarithms of powers split by the sign of
// their base, a negative base taken out of a root in complex mode, and
// what the condition makes non-real refused in real mode.
TEST_F(WithOperator, RewritingUnderACondition) {
    ExpectRows({
        {"signum(x^2-4)|x>3", "1", "1"},
        {"int(x)|2<x and x<3", "2", "2"},
        {"int(x)|2\xEE\x12x and x<3", "2", "2"},
        {"int(x)|2<x and x<4", "(#181 x)", "(#181 x)"},
        {"re(x)|x>0", "x", "x"},
        {"im(x)|x>0", "0", "0"},
        {"conjg(x)|x>1", "x", "x"},
        {"0^x|x>0", "0", "0"},
        {"0^x|x<0", "(#85)", "(#85)"},
        {"ln(x^2)|x<0", "(* 2 (#19 (* -1 x)))", "(* 2 (#19 (* -1 x)))"},
        {"ln(x^2)|x>0", "(* 2 (#19 x))", "(* 2 (#19 x))"},
        {"ln(x^3)|x<0", "error 17", "(+ (* (c 0 1) pi) (* 3 (#19 (* -1 x))))"},
        {"ln(x)|x<0", "error 17", "(#19 x)"},
        {"x^(1/2)|x<0", "error 17", "(* (c 0 1) (^ (* -1 x) 1/2))"},
        {"sin\xED\xFC(x)|x>2", "error 17", "(#24 x)"},
        {"ln(x-3)|x>4", "(#19 (+ -3 x))", "(#19 (+ -3 x))"},
        {"(x/y)^(1/2)|y>0", "(* (^ y -1/2) (^ x 1/2))", "(* (^ y -1/2) (^ x 1/2))"},
    });
    // An even root of what the condition makes negative.
    EXPECT_EQ(Entry("(x/2)^(1/2)|x<0", RealMode), "error 17");
}

namespace {

class WithOperatorText : public LinearEntryTest {};

// abs, signum and arg terms that the condition decides are rewritten; a
// bound without a value decides nothing.
TEST_F(WithOperatorText, SignAssumptions) {
    ExpectRows({
        {"abs(x)|x>0", "x"},
        {"abs(x)|x<0", "-x"},
        {"abs(x*y)|x>0", "x" LE_TIMES "abs(y)"},
        {"signum(x)|x\xEE\x13" "1", "1"},
        {"signum(x-1)|x>2", "1"},
        {"arg(x)|x<0", "\xEE\x04"},
        {"abs(x)|x>y", "abs(x)"},
    });
}

// The range of a periodic solution takes each bound from the direction of
// its relation, in either order; a strict bound drops the solution on it.
TEST_F(WithOperatorText, RangeOfAPeriodicSolution) {
    const std::string family = "x=2*\xEE\x04*constn(1)|";
    ExpectRows({
        {(family + "0\xEE\x12x and x<2*\xEE\x04").c_str(), "{x=0}"},
        {(family + "x<2*\xEE\x04 and 0\xEE\x12x").c_str(), "{x=0}"},
        {(family + "0<x and x\xEE\x12" "2*\xEE\x04").c_str(), "{x=2" LE_TIMES "\xEE\x04}"},
        {(family + "x>3*\xEE\x04 and x<4*\xEE\x04").c_str(), "No Solution"},
    });
}

// Guards substitution into a piecewise: the value goes into the condition
// and into every branch, then the condition is decided (the branch it rules
// out was shown as 1, or the whole came out as No Solution); a condition
// that stays undecided keeps the node with both branches.
TEST_F(WithOperatorText, PiecewiseSubstitution) {
    ExpectRows({
        {"piecewise(x<1,x^2,2x-1)|x=3", "5"},
        {"piecewise(x<1,x^2,2x-1)|x=0", "0"},
        {"piecewise(x<0,1,2)|x=-3", "1"},
        {"x+piecewise(x<1,x^2,2x-1)|x=3", "8"},
        {"{piecewise(x<1,x,2x),x}|x=3", "{6,3}"},
        {"piecewise(x>0,1/x,0)|x=0", "0"},
        {"piecewise(x<y,x^2,2x-1)|y=2", "piecewise(x<2,x^2,2" LE_TIMES "x-1)"},
    });
}

// Guards the sign an inequality gives its symbol while the expression is
// evaluated: limits and integrals that need it are decided, and the mark
// does not outlive the calculation.
TEST_F(WithOperatorText, SignsDuringEvaluation) {
    ExpectRows({
        {"lim(\xEE\x02^(-a*x),x,\xEE\x05)|a>0", "0"},
        {"lim(\xEE\x02^(-a*x),x,\xEE\x05)|0<a", "0"},
        {"lim(\xEE\x02^(a*x),x,\xEE\x05)|a<0", "0"},
        {"lim(\xEE\x02^(a*x),x,\xEE\x05)|a>0", "\xEE\x05"},
        {"lim(\xEE\x02^(-a*x),x,\xEE\x05)|{a>0,b>1}", "0"},
        {"\xEE\x53(\xEE\x02^(-a*x),x,0,\xEE\x05)|a>0", "1/a"},
        {"lim(\xEE\x02^(-a*x),x,\xEE\x05)", "Undefined"},
    });
}

} // namespace
