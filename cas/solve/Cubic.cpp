/*
 * Solves a cubic with numeric coefficients by radicals and returns it as a product of factors k -
 * r. alg_factor_qubic divides by the leading coefficient to get k^3 + A*k^2 + B*k + C, forms the
 * cube-root term E from A, B and C, and builds three roots from E. When E vanishes,
 * cu_special_qubic takes over, since the general roots divide by E. Whether a root is real is
 * decided numerically on approximated copies. The complex-result mode is switched on the way and
 * put back by scoped guards.
 */
#include "cas/solve/Cubic.h"

#include <initializer_list>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/Expansion.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/MatrixScans.h"
#include "cas/solve/ExpressionCoefficientLists.h"
#include "cas/solve/Solve.h"
#include "cas/solve/SolveFlags.h"

namespace {

// The value is narrowed to 16 bits, so it must lie in -32768..32767. The helpers below take over
// their operands, which is why a value needed again goes through cu_c.
alg_expr_node* cu_num(int v) { return alg_from_short(static_cast<int16_t>(v)); }
alg_expr_node* cu_add(alg_expr_node* a, alg_expr_node* b) { return alg_expression_plus_expression(a, b); }
alg_expr_node* cu_sub(alg_expr_node* a, alg_expr_node* b) { return alg_expression_minus_expression(a, b); }
alg_expr_node* cu_mul(alg_expr_node* a, alg_expr_node* b) { return alg_expression_times_expression(a, b); }
alg_expr_node* cu_quot(alg_expr_node* a, alg_expr_node* b) { return alg_expression_divided_by_expression(a, b); }
alg_expr_node* cu_pw(alg_expr_node* a, int n) { return alg_expression_to_power(a, cu_num(n)); }
alg_expr_node* cu_third(alg_expr_node* a) { return alg_expression_to_power(a, alg_rational_from_shorts(1, 3)); }
alg_expr_node* cu_root2(alg_expr_node* a) { return alg_expression_to_power(a, alg_rational_from_shorts(1, 2)); }
alg_expr_node* cu_c(const alg_expr_node* a) { return alg_copy(a); }

// The coefficient of k^n in a coefficient list (0 when absent).
alg_expr_node* cu_coefficient(const alg_expr_node* cl, int n) {
    // Entries are pairs {exponent, coefficient}; one with a symbolic exponent is skipped.
    for (int i = 1; i <= cl->count; ++i) {
        const alg_expr_node* pair = alg_operand(cl, i);
        if (pair->tag == TAG_LIST && pair->count == 2 && pair->first->tag == TAG_INTEGER &&
            alg_integer_value(pair->first) == n)
            return alg_copy(alg_operand(pair, 2));
    }
    return alg_zero();
}

// Works on an approximated copy, so r stays exact. The form alone does not tell: a real root of
// k^3 - k comes out of the formula as a sum of complex terms.
bool cu_approx_imaginary_zero(const alg_expr_node* r) {
    alg_expr_node* a = alg_clean_floats(alg_approximate(alg_copy(r)));
    alg_expr_node* im = alg_ipart(a);
    const bool zero = alg_is_numeric_almost_zero(im, 1) != 0;
    alg_delete(im);
    return zero;
}

bool cu_approximate_large(const alg_expr_node* r) {
    return alg_nodecount(r) > 100 && !alg_type_is_present(r, TAG_CONSTN);
}

// A root whose approximation is real, as its real part; approximated where
// the exact form would be too large or decimals are asked for.
alg_expr_node* cu_real_form(alg_expr_node* r, bool* approximate) {
    if (*approximate || get_decimal_calc_ok() ||
        (solve_shared_constn() && alg_type_is_present(r, TAG_COMPLEX)) || cu_approximate_large(r))
        r = alg_approximate(r);
    r = alg_rpart(r);
    // If an i survives in the real part, the number replaces the exact form, and the flag makes
    // the caller approximate Y as well.
    if (alg_type_is_present(r, TAG_COMPLEX)) {
        r = alg_clean_floats(alg_approximate(r));
        *approximate = true;
    }
    return r;
}

// E = D^(1/3), the cube-root term of the formula.
alg_expr_node* cu_cube_root_term(const alg_expr_node* A, const alg_expr_node* B, const alg_expr_node* C) {
    // For k^3 - 1 (A = B = 0, C = -1) the radicand is 81, so D = 108 + 12*9 = 216 and E = 6. For
    // k^3 - k it is 12*(-1)^3 = -12, and E is complex although all three roots are real.
    alg_expr_node* radicand = cu_add(cu_add(cu_add(cu_add(cu_mul(cu_num(12), cu_pw(cu_c(B), 3)), cu_mul(cu_num(-3), cu_mul(cu_pw(cu_c(A), 2), cu_pw(cu_c(B), 2)))),
                                          cu_mul(cu_num(-54), cu_mul(cu_c(A), cu_mul(cu_c(B), cu_c(C))))),
                                      cu_mul(cu_num(81), cu_pw(cu_c(C), 2))),
                                  cu_mul(cu_num(12), cu_mul(cu_pw(cu_c(A), 3), cu_c(C))));
    alg_expr_node* D = alg_expand(cu_add(cu_add(cu_add(cu_mul(cu_num(36), cu_mul(cu_c(A), cu_c(B))), cu_mul(cu_num(-108), cu_c(C))),
                                          cu_mul(cu_num(-8), cu_pw(cu_c(A), 3))),
                                      cu_mul(cu_num(12), cu_root2(radicand))));
    return cu_third(D);
}

alg_expr_node* cu_special_qubic(alg_expr_node* A, alg_expr_node* C, const alg_expr_node* k) {
    // E vanishes only when B = A^2/3, so the cubic is (k - s)^3 + s^3 + C with s = -A/3. Putting k
    // = s - 2X leaves 8X^3 = s^3 + C. For k^3 + 3k^2 + 3k + 9, s = -1 and X = 1 give the roots -3
    // and -+i*sqrt(3).
    alg_expr_node* s = cu_mul(alg_rational_from_shorts(-1, 3), A);
    alg_expr_node* X = alg_default_var();
    alg_expr_node* eq = cu_sub(cu_sub(cu_mul(cu_num(8), cu_pw(cu_c(X), 3)), cu_pw(cu_c(s), 3)), C);
    alg_expr_node* solutions;
    {
        // The auxiliary solve must not advance the counter for the outer one, so it is put back
        // when the block ends.
        const int counter = get_nconst_number();
        ScopedRestore back([counter] { set_nconst_number(counter); });
        solutions = alg_solve(eq, X);
    }
    alg_delete(X);
    if (solutions->tag != TAG_LIST || solutions->count == 0 || solutions->first->tag != TAG_EQUAL) {
        alg_delete(s);
        return solutions;
    }
    // One cube root is enough: the other two roots follow from it with i*sqrt(3), so further
    // solutions are ignored.
    alg_expr_node* X1 = alg_copy(alg_operand(solutions->first, 2));
    alg_delete(solutions);
    alg_expr_node* i3 = cu_mul(alg_i(), cu_root2(cu_num(3)));
    alg_expr_node* roots[3] = {
        cu_sub(cu_c(s), cu_mul(cu_num(2), cu_c(X1))),
        cu_add(cu_c(s), cu_sub(cu_c(X1), cu_mul(cu_c(X1), cu_c(i3)))),
        cu_add(cu_c(s), cu_add(cu_c(X1), cu_mul(cu_c(X1), cu_c(i3)))),
    };
    alg_delete(i3);
    alg_delete(X1);
    alg_delete(s);
    alg_expr_node* product = alg_create_tagged(TAG_TIMES, 0);
    for (alg_expr_node* r : roots) alg_append(product, cu_sub(alg_copy(k), alg_complex_expand(r)));
    product->flags = static_cast<uint8_t>(product->flags & ~ALG_NUMERIC);
    return product;
}

} // namespace

// p is kept until the cube-root term is known, so the early exits can hand it back untouched. k is
// copied where needed and stays with the caller.
alg_expr_node* alg_factor_qubic(alg_expr_node* p, const alg_expr_node* k, int type) {
    const bool hasAbs = alg_type_is_present(p, TAG_ABS) != 0;
    alg_expr_node* cl = alg_coefficient_list(alg_copy(p), k);
    if (cl->tag != TAG_LIST || alg_type_is_present(cl, TAG_SYMBOL)) {
        alg_delete(cl);
        return p;
    }
    alg_expr_node* lead = cu_coefficient(cl, 3);
    alg_delete(cl);
    if (alg_is_numeric_zero(lead)) {
        alg_delete(lead);
        return p;
    }
    // The leading coefficient is not multiplied back: 2k^3 - 2 gives the factors of k^3 - 1.
    cl = alg_coefficient_list(alg_expand(cu_quot(alg_copy(p), lead)), k);
    alg_expr_node* A = cu_coefficient(cl, 2);
    alg_expr_node* B = cu_coefficient(cl, 1);
    alg_expr_node* C = cu_coefficient(cl, 0);
    alg_delete(cl);

    alg_expr_node* E;
    if (!hasAbs) {
        // Real radicands take their real cube roots here, in every mode:
        // inside the solve the principal root of a negative radicand is
        // complex ((-80)^(1/3) of x^3 - 5x^2 + 5x + 5), and the real root
        // made of it was dropped as complex.
        const int saved = get_complex_result_ok();
        ScopedRestore back([saved] { set_complex_result_ok(saved); });
        set_complex_result_ok(0);
        E = cu_cube_root_term(A, B, C);
    } else {
        E = cu_cube_root_term(A, B, C);
    }
    if (!hasAbs) {
        // The flag is cleared first because alg_ignore_abs can set it but not reset it. Stripping
        // leaves the tree unevaluated, hence the evaluation when something was removed. A p with
        // absolute values of its own skips this step, which would strip those too.
        set_ignored_abs(0);
        E = alg_ignore_abs(E);
        if (ignored_abs()) E = alg_evaluate(E);
    }
    // With three distinct real roots the radicand is negative and its square root is not real, so
    // E can be an error while complex results are off. It is then computed again with them on.
    if (!hasAbs && alg_get_first_error(E)) {
        alg_delete(E);
        const int saved = get_complex_result_ok();
        ScopedRestore back([saved] { set_complex_result_ok(saved); });
        set_complex_result_ok(1);
        E = cu_cube_root_term(A, B, C);
    }
    alg_expr_node* Ea = alg_approximate(alg_copy(E));
    const bool eZero = alg_is_numeric_almost_zero(Ea, 2) != 0;
    alg_delete(Ea);
    // E is a divisor below, so the zero case leaves here. B can be dropped, as it equals A^2/3
    // then.
    if (eZero) {
        alg_delete(E);
        alg_delete(B);
        alg_delete(p);
        alg_expr_node* r = cu_special_qubic(A, C, k);
        if (r->tag == TAG_TIMES && alg_nodecount(r) > 600 && !alg_type_is_present(r, TAG_CONSTN))
            r = alg_approximate(r);
        return r;
    }
    alg_delete(p);
    alg_delete(C);
    alg_expr_node* I = cu_sub(cu_quot(B, cu_num(3)), cu_quot(cu_pw(cu_c(A), 2), cu_num(9)));
    alg_expr_node* IE = cu_quot(I, cu_c(E));
    alg_expr_node* aThird = cu_quot(A, cu_num(3));
    // For k^3 - 1, E = 6 and I = 0 give r1 = 1, W = -1/2 and Y = i*sqrt(3)/2. For k^3 - k, E = 3 +
    // i*sqrt(3) and I = -1/3 give r1 = 1 and W = Y = -1/2, hence the other roots 0 and -1.
    alg_expr_node* r1 = cu_sub(cu_sub(cu_quot(cu_c(E), cu_num(6)), cu_mul(cu_num(6), cu_c(IE))), cu_c(aThird));
    alg_expr_node* W = cu_sub(cu_add(cu_quot(cu_c(E), cu_num(-12)), cu_mul(cu_num(3), cu_c(IE))), cu_c(aThird));
    alg_expr_node* Y = cu_mul(cu_mul(alg_rational_from_shorts(1, 2),
                               cu_mul(alg_i(), cu_root2(cu_num(3)))),
                           cu_add(cu_quot(E, cu_num(6)), cu_mul(cu_num(6), IE)));
    alg_delete(aThird);
    const bool realOnlyMode = alg_get_result_mode() == 1;
    alg_expr_node* product = alg_create_tagged(TAG_TIMES, 0);
    bool approximate = false;
    if (type == 1 || type == 2) {
        const bool realRoot = cu_approx_imaginary_zero(r1);
        if (realRoot) r1 = cu_real_form(r1, &approximate);
        // A root that is not real is kept here just for type 1 outside real-only mode.
        if (realRoot || !(type == 2 || realOnlyMode))
            alg_append(product, cu_sub(alg_copy(k), r1));
        else
            alg_delete(r1);
        if (cu_approx_imaginary_zero(W)) W = cu_real_form(W, &approximate);
        // Y is half the difference of the other two roots, so it is real when both are. It follows
        // r1 and W because either may set approximate, which then turns Y decimal too.
        if (cu_approx_imaginary_zero(Y)) {
            if (approximate || get_decimal_calc_ok() || cu_approximate_large(Y)) Y = alg_approximate(Y);
            Y = alg_rpart(Y);
            if (alg_type_is_present(Y, TAG_COMPLEX)) {
                Y = alg_clean_floats(alg_approximate(Y));
                approximate = true;
            }
        }
    } else {
        alg_append(product, cu_sub(alg_copy(k), r1));
    }
    alg_expr_node* r2 = cu_sub(cu_c(W), cu_c(Y));
    alg_expr_node* r3 = cu_add(W, Y);
    for (alg_expr_node* r : {r2, r3}) {
        if (type == 2 || (type == 1 && realOnlyMode)) {
            if (cu_approx_imaginary_zero(r))
                alg_append(product, cu_sub(alg_copy(k), alg_re(r)));
            else
                alg_delete(r);
        } else {
            alg_append(product, cu_sub(alg_copy(k), r));
        }
    }
    product->flags = static_cast<uint8_t>(product->flags & ~ALG_NUMERIC);
    // Complex coefficients can leave no real root; the empty product is then 1.
    if (product->count == 0) {
        alg_delete(product);
        return alg_one();
    }
    if (product->count == 1) return alg_extract_first(product);
    if (alg_nodecount(product) > 600 && !alg_type_is_present(product, TAG_CONSTN)) product = alg_approximate(product);
    return product;
}

alg_expr_node* alg_special_qubic(alg_expr_node* A, alg_expr_node* C, const alg_expr_node* k) {
    return cu_special_qubic(A, C, k);
}

alg_expr_node* alg_ignore_abs(alg_expr_node* e) {
    if (!e || alg_is_leaf(e) || !alg_type_is_present(e, TAG_ABS)) return e;
    // The argument is not searched, so an absolute value inside another one stays. Evaluating the
    // changed tree is left to the caller.
    if (e->tag == TAG_ABS) {
        set_ignored_abs(1);
        return alg_extract_first(e);
    }
    e->first = alg_ignore_abs(e->first);
    for (alg_link_node* cell = e->rest; cell; cell = cell->next) cell->operand = alg_ignore_abs(cell->operand);
    return e;
}
