/*
 * Puts the answers of a cubic equation into the order and shape that callers reading them by
 * position expect. alg_check_solve_ans is the entry: of two answers it uses the derivative to move
 * the double root to second place, and for a single answer not solved for the variable it turns to
 * alg_cardano_roots. That routine makes the cubic monic, evaluates Cardano's formulas in
 * approximate arithmetic and sends the roots through alg_marume_check, which drops rounding
 * residue. The expression builders take over their operands, so a tree needed more than once is
 * copied before it enters a formula.
 */
#include "cas/commands/CheckSolveAnswers.h"

#include <cmath>
#include <cstdint>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/calculus/Derivative.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/kernel/Compare.h"
#include "numbers/DoubleBackend.h"

namespace {

// Short names for the expression builders of the root formulas below.
alg_expr_node* csa_num(int v) { return alg_from_short(static_cast<int16_t>(v)); }
constexpr auto csa_mul = alg_expression_times_expression;
constexpr auto csa_add = alg_expression_plus_expression;
constexpr auto csa_sub = alg_expression_minus_expression;
constexpr auto csa_div = alg_expression_divided_by_expression;
constexpr auto csa_pw = alg_expression_to_power;

// Whether the derivative d (borrowed) is zero at the solution x = r, to
// within the comparison tolerance of decimals.
bool csa_vanishes_at(const alg_expr_node* d, const alg_expr_node* solution, const alg_expr_node* x) {
    // An answer that is not a two-operand equation has no value to substitute, so it never counts
    // as the double root.
    if (solution->tag != TAG_EQUAL || solution->count != 2) return false;
    alg_expr_node* v = alg_copy(d);
    alg_safe_subst_and_eval(&v, x, solution->rest->operand);
    v = alg_approximate(v);
    alg_expr_node* zero = alg_zero();
    const bool vanishes = alg_is_numeric_zero(v) || alg_expression_compare(v, zero) == 0;
    alg_delete(zero);
    alg_delete(v);
    return vanishes;
}

// |v| of an approximate real, or -1 for anything else.
double csa_magnitude(const alg_expr_node* v) {
    // An integer other than zero also ends as -1 below, which csa_tiny reads as not tiny.
    if (v->tag == TAG_INTEGER && alg_is_numeric_zero(v)) return 0;
    if (v->tag != TAG_REAL) return -1;
    const obcd o = alg_real_of(v);
    return std::fabs(NormalOBCDToDouble(&o));
}

bool csa_tiny(const alg_expr_node* v) {
    // Without the test m >= 0 the -1 of csa_magnitude would pass as tiny, and a symbolic value
    // would count as zero.
    const double m = csa_magnitude(v);
    return m >= 0 && m < 1e-10;
}

// The polynomial vanishes at v (borrowed) to within 1e-10.
bool csa_is_root(const alg_expr_node* polynomial, const alg_expr_node* x, const alg_expr_node* v) {
    alg_expr_node* p = alg_copy(polynomial);
    alg_safe_subst_and_eval(&p, x, v);
    p = alg_approximate(p);
    bool root = csa_tiny(p);
    // At a complex root the residue can have two parts, such as 1e-12 + 2e-12·i; both must be
    // tiny.
    if (!root && p->tag == TAG_COMPLEX) {
        alg_expr_node* re = alg_re(alg_copy(p));
        alg_expr_node* im = alg_im(alg_copy(p));
        root = csa_tiny(re) && csa_tiny(im);
        alg_delete(re);
        alg_delete(im);
    }
    alg_delete(p);
    return root;
}

// Tiny real and imaginary parts of a root cleared where the polynomial
// still vanishes.
alg_expr_node* alg_marume_check(alg_expr_node* v, const alg_expr_node* polynomial, const alg_expr_node* x) {
    // The value proposed in place of v: 2 + 1e-13·i proposes 2, and 1e-13 + 3·i proposes 3·i. It
    // replaces v only when the polynomial still vanishes there, so a root that really is that
    // small is kept if rounding it would leave a residue of 1e-10 or more. Either way the caller
    // owns the tree returned and v is used up.
    alg_expr_node* candidate = nullptr;
    if (v->tag == TAG_REAL) {
        if (csa_tiny(v)) candidate = alg_zero();
    } else if (v->tag == TAG_COMPLEX) {
        alg_expr_node* re = alg_re(alg_copy(v));
        alg_expr_node* im = alg_im(alg_copy(v));
        const bool reTiny = csa_tiny(re), imTiny = csa_tiny(im);
        if (imTiny) {
            candidate = reTiny ? alg_zero() : alg_copy(re);
        } else if (reTiny) {
            candidate = alg_expression_times_expression(alg_copy(im), alg_i());
        }
        alg_delete(re);
        alg_delete(im);
    }
    if (candidate && csa_is_root(polynomial, x, candidate)) {
        alg_delete(v);
        return candidate;
    }
    alg_delete(candidate);
    return v;
}

alg_expr_node* csa_root_equation(const alg_expr_node* x, alg_expr_node* v, const alg_expr_node* polynomial) {
    // The approximation comes first because alg_marume_check looks at decimal and complex values
    // and would pass over an exact radical.
    v = alg_marume_check(alg_approximate(v), polynomial, x);
    return alg_create_binary_nonnumber(TAG_EQUAL, alg_copy(x), v);
}

// D1 + 12·√Δ vanishes: with e = -a/3 and s the cube root of (e³ + c)/8,
// the roots e - 2s and e + s ∓ s·i·√3, appended to out.
void alg_special_ard_equation_ans(const alg_expr_node* aThird, const alg_expr_node* c, const alg_expr_node* x,
                                  const alg_expr_node* polynomial, alg_expr_node* out) {
    // In this case the cubic equals (x - e)³ + e³ + c, so x = e - 2s with 8s³ = e³ + c, and the
    // other two roots turn that step by a third of a circle. For x³ + 8: e = 0 and s = 1, giving
    // -2 and 1 ∓ i·√3.
    alg_expr_node* e = alg_expression_times_expression(alg_minus_one(), alg_copy(aThird));
    alg_expr_node* s =
        alg_approximate(csa_pw(csa_div(csa_add(csa_pw(alg_copy(e), csa_num(3)), alg_copy(c)), csa_num(8)), alg_rational_from_shorts(1, 3)));
    alg_expr_node* si3 = csa_mul(csa_mul(alg_copy(s), alg_i()), csa_pw(csa_num(3), alg_half()));
    alg_append(out, csa_root_equation(x, csa_sub(alg_copy(e), csa_mul(csa_num(2), alg_copy(s))), polynomial));
    alg_append(out, csa_root_equation(x, csa_sub(csa_add(alg_copy(e), alg_copy(s)), alg_copy(si3)), polynomial));
    // This last root takes e, s and si3 themselves, so it has to stay after the two that copy
    // them.
    alg_append(out, csa_root_equation(x, csa_add(csa_add(e, s), si3), polynomial));
}

} // namespace

alg_expr_node* alg_cardano_roots(const alg_expr_node* polynomial, const alg_expr_node* x) {
    alg_expr_node* list = alg_coefficient_list(alg_copy(polynomial), x);
    // The list holds pairs of degree and coefficient, and the first pair must have degree 3.
    if (!list || list->tag != TAG_LIST || list->count < 1 || list->first->tag != TAG_LIST ||
        !alg_sameas_byte(list->first->first, 3)) {
        alg_delete(list);
        return nullptr;
    }
    alg_expr_node* lead = alg_copy(list->first->rest->operand);
    // Degrees missing from the list keep their zero. The others are divided by the leading
    // coefficient, since the formulas below hold for x³ + a·x² + b·x + c.
    alg_expr_node* coef[3] = {alg_zero(), alg_zero(), alg_zero()};  // x^0, x^1, x^2
    for (int i = 2; i <= list->count; ++i) {
        const alg_expr_node* pair = alg_operand(list, i);
        for (int k = 0; k < 3; ++k)
            if (alg_sameas_byte(pair->first, k)) {
                alg_delete(coef[k]);
                coef[k] = alg_expression_divided_by_expression(alg_copy(pair->rest->operand), alg_copy(lead));
            }
    }
    alg_delete(list);
    alg_delete(lead);
    const alg_expr_node* a = coef[2];
    const alg_expr_node* b = coef[1];
    const alg_expr_node* c = coef[0];
    auto A = [&] { return alg_copy(a); };
    auto B = [&] { return alg_copy(b); };
    auto Cc = [&] { return alg_copy(c); };
    // For x³ - 6x² + 11x - 6 we have a = -6, b = 11, c = -6, so D1 = 0 and delta = -12. G is then
    // the cube root of about 41.57·i, which is 3 + 1.732·i.
    alg_expr_node* D1 = csa_sub(csa_sub(csa_mul(csa_mul(csa_num(36), B()), A()), csa_mul(csa_num(108), Cc())), csa_mul(csa_num(8), csa_pw(A(), csa_num(3))));
    alg_expr_node* delta = csa_add(csa_add(csa_add(csa_sub(csa_mul(csa_num(12), csa_pw(B(), csa_num(3))), csa_mul(csa_mul(csa_num(3), csa_pw(B(), csa_num(2))), csa_pw(A(), csa_num(2)))),
                                       csa_mul(csa_mul(csa_mul(csa_num(-54), B()), A()), Cc())),
                                   csa_mul(csa_num(81), csa_pw(Cc(), csa_num(2)))),
                               csa_mul(csa_mul(csa_num(12), Cc()), csa_pw(A(), csa_num(3))));
    alg_expr_node* G = alg_approximate(
        csa_pw(csa_add(D1, csa_mul(csa_num(12), csa_pw(delta, alg_half()))), alg_rational_from_shorts(1, 3)));
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* aThird = csa_div(A(), csa_num(3));
    // The general formulas divide by G, so a zero G needs the separate route.
    if (alg_is_numeric_zero(G)) {
        alg_special_ard_equation_ans(aThird, c, x, polynomial, out);
    } else {
        // Continuing the example, K = -1/3 and r1 = 3, while common = 1.5 and half = -0.5 give 2
        // and 1. The imaginary parts of these real roots cancel only up to rounding, hence the
        // check in csa_root_equation.
        alg_expr_node* K = csa_sub(csa_div(B(), csa_num(3)), csa_div(csa_pw(A(), csa_num(2)), csa_num(9)));
        alg_expr_node* T = csa_add(csa_div(alg_copy(G), csa_num(6)), csa_div(csa_mul(csa_num(6), alg_copy(K)), alg_copy(G)));
        alg_expr_node* half = csa_mul(csa_mul(csa_div(alg_i(), csa_num(2)), csa_pw(csa_num(3), alg_half())), T);
        alg_expr_node* r1 = csa_sub(csa_sub(csa_div(alg_copy(G), csa_num(6)), csa_div(csa_mul(csa_num(6), alg_copy(K)), alg_copy(G))), alg_copy(aThird));
        alg_expr_node* common =
            csa_sub(csa_add(csa_div(alg_copy(G), csa_num(-12)), csa_div(csa_mul(csa_num(3), alg_copy(K)), alg_copy(G))), alg_copy(aThird));
        alg_append(out, csa_root_equation(x, r1, polynomial));
        alg_append(out, csa_root_equation(x, csa_sub(alg_copy(common), alg_copy(half)), polynomial));
        alg_append(out, csa_root_equation(x, csa_add(common, half), polynomial));
        alg_delete(K);
    }
    alg_delete(aThird);
    alg_delete(G);
    for (alg_expr_node* t : coef) alg_delete(t);
    return out;
}

alg_expr_node* alg_check_solve_ans(alg_expr_node* solutions, alg_expr_node* polynomial, const alg_expr_node* variable) {
    if (!solutions || solutions->tag != TAG_LIST || solutions->count == 0) {
        alg_delete(solutions);
        alg_delete(polynomial);
        return nullptr;
    }
    if (solutions->count == 2) {
        // For x³ - 3x + 2 the derivative 3x² - 3 vanishes at 1 and not at -2, so x = 1, x = -2
        // becomes x = -2, x = 1. The swap exchanges pointers and copies nothing.
        alg_expr_node* d = alg_derivative(alg_copy(polynomial), variable);
        if (csa_vanishes_at(d, solutions->first, variable)) {
            alg_expr_node* first = solutions->first;
            solutions->first = solutions->rest->operand;
            solutions->rest->operand = first;
        }
        alg_delete(d);
    }
    // A left side other than the variable marks an implicit answer. It stays as it is when
    // alg_cardano_roots gives null.
    if (solutions->count == 1 && solutions->first->tag == TAG_EQUAL && solutions->first->count == 2 &&
        !alg_are_same(solutions->first->first, variable)) {
        alg_expr_node* roots = alg_cardano_roots(polynomial, variable);
        if (roots) {
            alg_delete(solutions);
            solutions = roots;
        }
    }
    alg_delete(polynomial);
    return solutions;
}
