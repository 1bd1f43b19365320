#include "cas/solve/NonlinearSystems.h"

#include <gtest/gtest.h>

#include <string>

#include "cas/kernel/Protection.h"
#include "cas/support/StartedCasFixture.h"

using namespace castest;

namespace {

class NonlinearSystems : public StartedCasTest {
protected:
    static alg_expr_node* E(const char* text) { return EvalText(text); }
    static std::string T(const char* text) { return TextFree(E(text)); }
    static std::string Solve(const char* eqs, const char* unknowns, int* status) {
        return TextFree(alg_solve_nonlinears(E(eqs), E(unknowns), status));
    }
};

// Guards against systems answered that cannot be: too few equations, a
// constant equation, and solutions that lose an unknown.
TEST_F(NonlinearSystems, Statuses) {
    int status = -1;
    EXPECT_EQ(Solve("{x*y-1,x+y+z}", "{x,y,z}", &status), T("{x*y-1,x+y+z}"));
    EXPECT_EQ(status, 3);
    EXPECT_EQ(Solve("{x*y-1,1}", "{x,y}", &status), T("{x*y-1,1}"));
    EXPECT_EQ(status, 4);
    EXPECT_EQ(Solve("{}", "{}", &status), T("{}"));
    EXPECT_EQ(status, 4);
}

// Guards against the substitution route mixing up the values of different
// solutions or leaving an unknown out.
TEST_F(NonlinearSystems, Substitution) {
    int status = -1;
    EXPECT_EQ(Solve("{x-1,x*y-3}", "{x,y}", &status), T("{{y=3,x=1}}"));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Solve("{x*y+z-4,x-2,y*x-2}", "{x,y,z}", &status), T("{{z=2,y=1,x=2}}"));
    EXPECT_EQ(status, 0);
}

// Guards against the reduction missing the line through two circles.
TEST_F(NonlinearSystems, SphereStep) {
    alg_expr_node* u = E("{x,y}");
    alg_expr_node* q = alg_try_to_eliminate_sphere(E("x^2+y^2-1"), E("(x-1)^2+y^2-1"), u);
    EXPECT_EQ(TextFree(q), T("1-2*x"));
    // Leading coefficients holding an unknown: nothing is done.
    q = alg_try_to_eliminate_sphere(E("y*x^2+1"), E("x^2+y"), u);
    EXPECT_EQ(TextFree(q), T("x^2+y"));
    alg_delete(u);
}

// Guards against unknowns ordered so that functions of an unknown are
// eliminated first, and reorderings that do not invert.
TEST_F(NonlinearSystems, Orders) {
    alg_expr_node* eqs = E("{x^3+y^2+z,sin(z)+y}");
    alg_expr_node* u = E("{x,y,z}");
    int16_t order[3] = {};
    alg_get_order_by_degree(eqs, u, order, 3);
    // Weights: x 3, y 3, z 1+1000 -> z last; one unknown in a function
    // and weight not 1000 exactly.
    EXPECT_EQ(order[2], 2);
    alg_expr_node* r = alg_reorder(alg_copy(u), order, 3);
    r = alg_inverse_reorder(r, order, 3);
    EXPECT_EQ(TextFree(r), Text(u));
    alg_delete(eqs);

    eqs = E("{x^2+y^2,x^4+y}");
    int16_t order2[2] = {};
    alg_get_order_by_degree(eqs, u, order2, 2);
    EXPECT_EQ(order2[0], 1);
    EXPECT_EQ(order2[1], 0);
    alg_delete(eqs);
    alg_delete(u);
}

// Guards against the unknowns staying protected after the solve, which
// would refuse later stores to them.
TEST_F(NonlinearSystems, ProtectionReleased) {
    int status = -1;
    alg_expr_node* x = Sym("x");
    ASSERT_TRUE(alg_is_unprotected(x));
    for (int i = 0; i < 3; ++i) alg_delete(alg_solve_nonlinears(E("{x-1,x*y-3}"), E("{x,y}"), &status));
    EXPECT_TRUE(alg_is_unprotected(x));
    alg_delete(x);
}

} // namespace
