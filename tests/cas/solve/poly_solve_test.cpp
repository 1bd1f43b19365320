#include <gtest/gtest.h>

#include <string>

#include "cas/kernel/Protection.h"
#include "cas/kernel/Tags.h"
#include "cas/solve/Solve.h"
#include "cas/support/StartedCasFixture.h"

namespace {

using castest::Int;
using castest::Sym;
using castest::TextFree;

class PolySolve : public StartedCasTest {
protected:
    struct Lists {
        alg_expr_node* solutions = alg_create_tagged(TAG_LIST, 0);
        alg_expr_node* kernels = alg_create_tagged(TAG_LIST, 0);
        alg_expr_node* reductions = alg_create_tagged(TAG_LIST, 0);
        alg_expr_node* conditions = alg_create_tagged(TAG_LIST, 0);
        ~Lists() {
            for (alg_expr_node* l : {solutions, kernels, reductions, conditions}) alg_delete(l);
        }
    };
    // x^2 + c*constn(1), evaluated.
    static alg_expr_node* QuadraticWithParameter(const char* c) {
        return alg_evaluate(N(TAG_PLUS, {N(TAG_POWER, {Sym("x"), Int("2")}),
                                          N(TAG_TIMES, {Int(c), N(TAG_CONSTN, {Int("1")})})}));
    }
};

// A quadratic whose coefficients hold a periodic parameter has real roots
// only for some values of it: in real mode that range becomes a condition
// on the answers; complex mode needs none.
TEST_F(PolySolve, DiscriminantRangeOfParameter) {
    alg_expr_node* x = Sym("x");
    for (int complex : {0, 1}) {
        set_complex_result_ok(complex);
        Lists l;
        alg_poly_solve(QuadraticWithParameter("-1"), x, &l.solutions, &l.kernels, &l.reductions, &l.conditions, 0);
        EXPECT_EQ(castest::Text(l.conditions), complex ? "(list)" : "(list (#73 0 (#98 1)))") << complex;
        EXPECT_EQ(get_complex_result_ok(), complex);
    }
    alg_delete(x);
}

// With every letter in use there is no stand-in for the base of a power:
// the equation is solved as it stands instead of with a missing symbol.
TEST_F(PolySolve, LinearBaseWithEveryLetterTaken) {
    std::vector<alg_expr_node*> letters;
    for (char c = 'A'; c <= 'z'; ++c) {
        if (c > 'Z' && c < 'a') continue;
        const char name[2] = {c, 0};
        alg_expr_node* s = Sym(name);
        if (alg_expr_node* refused = alg_protect(s)) alg_delete(refused);
        letters.push_back(s);
    }
    set_complex_result_ok(0);
    alg_expr_node* x = Sym("x");
    alg_expr_node* eq = EvalText("3*(x-1)^4-48");
    EXPECT_EQ(TextFree(alg_solve(eq, x)), "(list (#70 x -1) (#70 x 3))");
    alg_delete(x);
    for (alg_expr_node* s : letters) {
        alg_unprotect(s);
        alg_delete(s);
    }
}

} // namespace
