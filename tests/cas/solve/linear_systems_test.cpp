/*
 * Checks the linear solver at two levels: whole systems, given as lists of expressions that each
 * equal zero, and the matrix routines for determinants and row order. System answers are compared
 * as text together with a status, since the same list form serves unique answers, families and
 * refusals. The matrix cases build their input entry by entry and read back either a determinant
 * or which rows are zero.
 */
#include "cas/solve/LinearSystems.h"

#include <gtest/gtest.h>

#include <string>

#include "cas/support/StartedCasFixture.h"

using namespace castest;

namespace {

class LinearSystems : public StartedCasTest {
protected:
    static alg_expr_node* E(const char* text) { return EvalText(text); }
    static std::string T(const char* text) { return TextFree(E(text)); }
    // The answer of the system (a list of expressions, each = 0) in the
    // unknowns, and its status.
    static std::string Solve(const char* eqs, const char* unknowns, unsigned* status) {
        alg_expr_node* u = E(unknowns);
        alg_expr_node* r = alg_solve_linears(E(eqs), u, status);
        // After LINEAR_NOT_LINEAR the unknowns still belong to the caller; with any other status
        // they are left to the solver, so the status has to be read before deciding whether to
        // free them.
        if (*status == LINEAR_NOT_LINEAR) alg_delete(u);
        return TextFree(r);
    }
    // A matrix of integers, row by row.
    static expression_matrix M(int rows, int columns, std::initializer_list<int> values) {
        expression_matrix m = new_expression_matrix(rows, columns);
        int k = 0;
        for (int v : values) {
            // Values fill the matrix row by row: with 3 columns the fifth value has k=4 and lands
            // in row 1, column 1. Nothing checks the number of values against the size.
            em_set_component(m, k / columns, k % columns, alg_from_long(v));
            ++k;
        }
        return m;
    }
    // Frees the matrix it is given, so a caller must not use or free it afterwards.
    static std::string Det(expression_matrix m) {
        std::string s = TextFree(em_determinant(m));
        free_expression_matrix(m);
        return s;
    }
};

// Guards against wrong values, statuses and lost free unknowns of linear
// systems.
TEST_F(LinearSystems, StatusesAndValues) {
    struct Row {
        const char* eqs;
        const char* unknowns;
        unsigned status;
        const char* answer;
    };
    // The order of the unknowns sets the order of the answers, and a free unknown is answered by
    // itself, as y=y. A leftover that is a nonzero number means no solution: x+y=1 and x-y=1 give
    // x=1, against x=2. A leftover with symbols, such as a-b or 2/a-b, may still be zero, so the
    // status is LINEAR_FAMILY even when no unknown stays free. With 2/a in place of b the third
    // equation cancels and the answer is unique.
    for (const Row& r : {
             Row{"{x+y-3,x-y-1}", "{x,y}", LINEAR_UNIQUE, "{x=2,y=1}"},
             Row{"{x+y-3,x-y-1}", "{y,x}", LINEAR_UNIQUE, "{y=1,x=2}"},
             Row{"{x+y-1,2*x+2*y-2}", "{x,y}", LINEAR_FAMILY, "{x=1-y,y=y}"},
             Row{"{x+y-1,x+y-2}", "{x,y}", LINEAR_NO_SOLUTION, "{}"},
             Row{"{x+y-a,x+y-b}", "{x,y}", LINEAR_FAMILY, "{x=a-y,y=y}"},
             Row{"{a*x-1,x+y,x-y-2/a}", "{x,y}", LINEAR_UNIQUE, "{x=1/a,y=-1/a}"},
             Row{"{a*x-1,x+y,x-y-b}", "{x,y}", LINEAR_FAMILY, "{x=1/a,y=-1/a}"},
             Row{"{x+y-1,x-y-1,x-2}", "{x,y}", LINEAR_NO_SOLUTION, "{}"},
             Row{"{2*x+3*y+z-1,x-y+z,3*x+y-z-2}", "{x,y,z}", LINEAR_UNIQUE, "{x=1/2,y=1/8,z=-3/8}"},
             Row{"{a*x+b*y-1,c*x+d*y}", "{x,y}", LINEAR_UNIQUE,
                 "{x=d/(a*d-b*c),y=-c/(a*d-b*c)}"},
         }) {
        unsigned status = 99;
        const std::string answer = Solve(r.eqs, r.unknowns, &status);
        EXPECT_EQ(status, r.status) << r.eqs;
        if (status == r.status) { EXPECT_EQ(answer, T(r.answer)) << r.eqs; }
    }
}

// Guards against systems the elimination cannot take being treated as
// solved.
TEST_F(LinearSystems, RefusedSystems) {
    unsigned status = 99;
    // With fewer equations than unknowns the system comes back as it was, whereas a nonlinear one
    // gives an empty list; only the status tells these refusals apart.
    EXPECT_EQ(Solve("{x+y-1}", "{x,y}", &status), T("{x+y-1}"));
    EXPECT_EQ(status, LINEAR_TOO_FEW_EQUATIONS);
    EXPECT_EQ(Solve("{x^2+y-1,x-y}", "{x,y}", &status), T("{}"));
    EXPECT_EQ(status, LINEAR_NOT_LINEAR);
    EXPECT_EQ(Solve("{x*y-1,x-y}", "{x,y}", &status), T("{}"));
    EXPECT_EQ(status, LINEAR_NOT_LINEAR);
}

// Guards against systems sent to the linear solver that are not linear.
TEST_F(LinearSystems, Linearity) {
    struct Row {
        const char* eqs;
        int linear;
    };
    // Linear means linear in x and y together: x*y fails although it has degree one in each, while
    // sin(a) may stand as a coefficient because it holds neither unknown. The empty system counts
    // as not linear.
    for (const Row& r : {
             Row{"{x+y-3,x-y}", 1},
             Row{"{a*x+b*y,x}", 1},
             Row{"{x^2+y,x}", 0},
             Row{"{x*y,x}", 0},
             Row{"{sin(x)+y,x}", 0},
             Row{"{1/x+y,x}", 0},
             Row{"{sin(a)*x+y,x}", 1},
             Row{"{}", 0},
         }) {
        alg_expr_node* eqs = E(r.eqs);
        alg_expr_node* u = E("{x,y}");
        EXPECT_EQ(alg_is_linear_system(eqs, u), r.linear) << r.eqs;
        alg_delete(eqs);
        alg_delete(u);
    }
    alg_expr_node* x = Sym("x");
    alg_expr_node* e = E("x^3+sin(y)");
    // Only the dependence on x matters here, so sin(y) acts as a constant, while sqrt(x) below is
    // no polynomial in x.
    EXPECT_EQ(alg_polynomial_dependence(e, x), 1);
    alg_delete(e);
    e = E("x+sqrt(x)");
    EXPECT_EQ(alg_polynomial_dependence(e, x), 0);
    alg_delete(e);
    alg_delete(x);
}

// Guards against wrong determinants: row exchanges, singular and
// non-square matrices, symbolic entries.
TEST_F(LinearSystems, Determinants) {
    EXPECT_EQ(Det(M(2, 2, {1, 2, 3, 4})), "-2");
    // The zero in the first pivot position forces a row exchange, which must flip the sign:
    // 0*0-1*1=-1.
    EXPECT_EQ(Det(M(2, 2, {0, 1, 1, 0})), "-1");
    EXPECT_EQ(Det(M(2, 2, {1, 2, 2, 4})), "0");
    EXPECT_EQ(Det(M(1, 1, {5})), "5");
    // A matrix that is not square gives 0 rather than an error.
    EXPECT_EQ(Det(M(2, 3, {1, 2, 3, 4, 5, 6})), "0");
    EXPECT_EQ(Det(M(3, 3, {2, 0, 1, 1, 3, 2, 1, 1, 2})), "6");
    EXPECT_EQ(Det(M(3, 3, {0, 0, 1, 0, 1, 0, 1, 0, 0})), "-1");
    EXPECT_EQ(Det(M(3, 3, {1, 2, 3, 2, 4, 6, 1, 0, 1})), "0");

    expression_matrix m = new_expression_matrix(2, 2);
    em_set_component(m, 0, 0, E("a"));
    em_set_component(m, 0, 1, E("b"));
    em_set_component(m, 1, 0, E("c"));
    em_set_component(m, 1, 1, E("d"));
    EXPECT_EQ(Det(m), T("a*d-b*c"));
}

// Guards against zero rows left between others, which would take pivots.
TEST_F(LinearSystems, ZeroRowsGoDown) {
    // Rows 0 and 2 are zero, so both must end up below the two others; the order of the nonzero
    // rows is not checked.
    expression_matrix m = M(4, 2, {0, 0, 1, 2, 0, 0, 3, 4});
    zero_rows_to_bottom(m);
    EXPECT_EQ(row_is_zero(m, 0), 0);
    EXPECT_EQ(row_is_zero(m, 1), 0);
    EXPECT_EQ(row_is_zero(m, 2), 1);
    EXPECT_EQ(row_is_zero(m, 3), 1);
    free_expression_matrix(m);
}

} // namespace
