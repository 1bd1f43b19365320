#include "cas/solve/PeriodicAnswers.h"

#include <gtest/gtest.h>

#include <string>

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/solve/SystemUnknowns.h"
#include "cas/support/StartedCasFixture.h"

using namespace castest;

namespace {

class PeriodicAnswers : public StartedCasTest {
protected:
    static std::string Doubles(const char* list) {
        set_nconst_number(1);
        return TextFree(alg_remove_doubles(EvalText(list)));
    }
};

// Guards against duplicate answers kept, relations left reading the wrong
// way round, and families that cover each other both kept.
TEST_F(PeriodicAnswers, DuplicatesAndFamilies) {
    struct Row {
        const char* input;
        const char* result;
    } rows[] = {
        {"{x=2,x=2.}", "(list (#70 x 2))"},
        {"{x=2.,x=2}", "(list (#70 x 2))"},
        {"{x=2,x=3}", "(list (#70 x 2) (#70 x 3))"},
        {"{2=x}", "(list (#70 x 2))"},
        {"{3<x,x-1>y}", "(list (#71 y (+ -1 x)) (#72 x 3))"},
        // A more general family takes the place of the one it covers.
        {"{x=2*constn(1)*pi,x=constn(1)*pi}", "(list (#70 x (* (#98 1) pi)))"},
        {"{x=constn(1)*pi,x=-constn(1)*pi}", "(list (#70 x (* -1 (#98 1) pi)))"},
        {"{x=2*constn(3)*pi,x=constn(1)*pi}", "(list (#70 x (* (#98 1) pi)))"},
        // A special case of a family already there is dropped.
        {"{x=constn(1)*pi,x=2*constn(2)*pi}", "(list (#70 x (* (#98 1) pi)))"},
        // Families whose constants differ by whole periods are one: the
        // first is kept.
        {"{x=2*constn(1)*pi-pi/2,x=2*constn(1)*pi+3*pi/2}", "(list (#70 x (+ (* 2 (#98 1) pi) (* -1/2 pi))))"},
        {"{x=2*constn(1)*pi+pi,x=2*constn(2)*pi-pi}", "(list (#70 x (+ (* 2 (#98 1) pi) pi)))"},
        {"{x=2*constn(1)*pi,x=2*constn(1)*pi-4*pi}", "(list (#70 x (* 2 (#98 1) pi)))"},
        {"{x=360*constn(1)-90,x=360*constn(1)+270}", "(list (#70 x (+ -90 (* 360 (#98 1)))))"},
        {"{x=a*constn(1)+b,x=a*constn(1)+b+3*a}", "(list (#70 x (+ (* (#98 1) a) b)))"},
        // Half a period, a fraction of one, another unknown: apart.
        {"{x=2*constn(1)*pi,x=2*constn(1)*pi+pi}", "(list (#70 x (* 2 (#98 1) pi)) (#70 x (+ (* 2 (#98 2) pi) pi)))"},
        {"{x=2*constn(1)*pi+pi/6,x=2*constn(1)*pi+5*pi/6}",
         "(list (#70 x (+ (* 2 (#98 1) pi) (* 1/6 pi))) (#70 x (+ (* 2 (#98 2) pi) (* 5/6 pi))))"},
        {"{x=2*constn(1)*pi,y=2*constn(1)*pi+2*pi}",
         "(list (#70 y (+ (* 2 (#98 1) pi) (* 2 pi))) (#70 x (* 2 (#98 2) pi)))"},
        {"{x=2*constn(1)*pi,x=4*constn(1)*pi+2*pi}",
         "(list (#70 x (* 2 (#98 1) pi)) (#70 x (+ (* 4 (#98 2) pi) (* 2 pi))))"},
        {"{x=2*constn(1)*pi,x=2*constn(1)*pi+2*constn(2)*pi}",
         "(list (#70 x (* 2 (#98 1) pi)) (#70 x (+ (* 2 (#98 2) pi) (* 2 (#98 3) pi))))"},
        // Families that do not cover each other stay, renumbered.
        {"{x=pi/2+2*constn(3)*pi,x=2*constn(5)*pi}",
         "(list (#70 x (* 2 (#98 1) pi)) (#70 x (+ (* 2 (#98 2) pi) (* 1/2 pi))))"},
    };
    for (const Row& r : rows) EXPECT_EQ(Doubles(r.input), r.result) << r.input;
}

// Guards against parameter numbers that skip or collide after renumbering,
// and against half-period families left apart.
TEST_F(PeriodicAnswers, RenumberingAndHalfPeriods) {
    EXPECT_EQ(TextFree(alg_reset_constn(EvalText("{x=constn(3)*pi,x=constn(5)+1}"), 0)),
              "(list (#70 x (* (#98 1) pi)) (#70 x (+ 1 (#98 2))))");
    // Two parameters of one answer stay two.
    EXPECT_EQ(TextFree(alg_reset_constn(EvalText("{x=constn(2)+2*constn(1)}"), 0)),
              "(list (#70 x (+ (* 2 (#98 1)) (#98 2))))");
    EXPECT_EQ(TextFree(alg_reset_constn(EvalText("{x=constn(4)+2*constn(3)}"), 0)),
              "(list (#70 x (+ (* 2 (#98 1)) (#98 2))))");
    EXPECT_EQ(TextFree(alg_reset_constn(EvalText("{x=pi/4+2*constn(2)*pi,x=5*pi/4+2*constn(7)*pi}"), 1)),
              "(list (#70 x (+ (* (#98 1) pi) (* 1/4 pi))))");
    EXPECT_EQ(TextFree(alg_reset_constn(EvalText("{x=pi/4+2*constn(2)*pi,x=3*pi/4+2*constn(7)*pi}"), 1)),
              "(list (#70 x (+ (* 2 (#98 1) pi) (* 1/4 pi))) (#70 x (+ (* 2 (#98 1) pi) (* 3/4 pi))))");
}

// Guards against a renamed parameter landing on one the answer already
// holds, and a counter left moved.
TEST_F(PeriodicAnswers, ShiftingAParameter) {
    set_nconst_number(2);
    alg_expr_node* c1 = EvalText("constn(1)");
    EXPECT_EQ(TextFree(alg_shift_system_unknown(EvalText("constn(1)+2*constn(2)"), c1)),
              "(+ (#98 2) (* 2 (#98 3)))");
    EXPECT_EQ(get_nconst_number(), 2);
    EXPECT_EQ(TextFree(alg_shift_system_unknown(EvalText("x+1"), c1)), "(+ 1 x)");
    alg_delete(c1);
}

// Guards against multiples of n*pi missed or a parameter-dependent
// product taken for one.
TEST_F(PeriodicAnswers, FindingMultiplesOfAPattern) {
    alg_expr_node* npi = EvalText("constn(1)*pi");
    alg_expr_node* pi = EvalText("pi");
    alg_expr_node* e = EvalText("sin(x+2*constn(1)*pi)");
    EXPECT_EQ(alg_find_npi(&e, npi, nullptr), 1);
    EXPECT_EQ(alg_find_npi(&e, npi, pi), 0);
    EXPECT_EQ(TextFree(e), "(#21 (+ (* 2 pi) x))");
    alg_expr_node* none = EvalText("3*pi+constn(1)^2*pi");
    EXPECT_EQ(alg_find_npi(&none, npi, nullptr), 0);
    alg_delete(none);
    alg_expr_node* top = EvalText("-constn(1)*pi");
    EXPECT_EQ(alg_find_npi(&top, npi, pi), 1);
    EXPECT_EQ(TextFree(top), "(* -1 pi)");
    alg_delete(npi);
    alg_delete(pi);
}

} // namespace
