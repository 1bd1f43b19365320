/*
 * Computes resultants by repeated pseudo-division of coefficient lists, which hold (degree,
 * coefficient) pairs with the highest degree first. The entry points for expressions build both
 * lists from inert operands, hand them to alg_cl_ex_resultant_core, and turn what comes back into
 * an expression, where the wrappers are removed and evaluation follows. alg_resultant_core also
 * splits off denominators first and divides by their powers at the end. The flag pointer is passed
 * down unchanged; the core sets it to 1 but never to 0, so its starting value is the caller's
 * business.
 */
#include "cas/solve/Resultants.h"

#include <utility>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/solve/ExpressionCoefficientLists.h"
#include "cas/solve/InertForms.h"
#include "cas/solve/IntegerCoefficientLists.h"
#include "cas/solve/RemoveInert.h"

namespace {

alg_expr_node* res_constant_list(alg_expr_node* value) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    return alg_append(list, alg_create_binary(TAG_LIST, alg_zero(), value));
}

alg_expr_node* res_power(alg_expr_node* base, int n) {
    return alg_expand(alg_expression_to_power(base, alg_from_long(n)));
}

// The constant of a list of degree 0 (a copy; 0 for the empty list).
alg_expr_node* res_constant_of(const alg_expr_node* list) { return alg_cl_ex_coefficient(list, 0); }

// a = alpha*x^m +- c: two terms, the last of them the constant c or -c.
bool res_is_binomial_with(const alg_expr_node* a, const alg_expr_node* c) {
    // The list ((2, 3), (0, 5)) for 3x^2+5 matches both c = 5 and c = -5. The last pair must have
    // degree 0, so 3x^2+5x is rejected.
    if (!a || a->tag != TAG_LIST || a->count != 2) return false;
    const alg_expr_node* last = a->rest->operand;
    if (!alg_is_numeric_zero(last->first)) return false;
    const alg_expr_node* term = last->rest->operand;
    if (alg_are_same(term, c)) return true;
    alg_expr_node* minus = alg_expression_times_expression(alg_minus_one(), alg_copy(c));
    const bool same = alg_are_same(term, minus);
    alg_delete(minus);
    return same;
}

} // namespace

alg_expr_node* alg_cl_ex_resultant(alg_expr_node* a, alg_expr_node* b) { return alg_cl_ex_resultant_core(a, b, nullptr); }

alg_expr_node* alg_cl_ex_resultant_core(alg_expr_node* a, alg_expr_node* b, unsigned char* flag) {
    const int m = alg_cl_ex_degree(a);
    const int n = alg_cl_ex_degree(b);
    if (m < n) {
        alg_expr_node* r = alg_cl_ex_resultant_core(b, a, flag);
        // Exchanging the operands multiplies the resultant by (-1)^(m*n): degrees 1 and 3 turn the
        // sign, degrees 2 and 3 do not.
        if ((m & 1) && (n & 1)) {
            if (r->tag == TAG_LIST) r = alg_cl_multiply_coefficients(r, alg_minus_one());
            else r = alg_expression_times_expression(alg_minus_one(), r);
        }
        return r;
    }
    // Here n is 0 as well, since m < n was handled above; the resultant of two constants is 1.
    if (m == 0) {
        alg_delete(a);
        alg_delete(b);
        return res_constant_list(alg_one());
    }
    if (n == 0) {
        alg_expr_node* c = res_constant_of(b);
        alg_delete(b);
        alg_expr_node* r;
        // The special value is asked for by the nonlinear elimination only:
        // as a resultant it is wrong (res(3x^2+5, 5) is 25, not 45).
        if (flag && res_is_binomial_with(a, c)) {
            r = alg_expression_times_expression(c, res_power(alg_cl_ex_leading_coefficient(a), m));
            *flag = 1;
        } else {
            r = res_power(c, m);
        }
        alg_delete(a);
        return r;
    }
    alg_expr_node* g = alg_one();
    alg_expr_node* h = alg_one();
    bool negate = false;
    alg_expr_node* A = a;
    alg_expr_node* B = b;
    for (;;) {
        const int degA = alg_cl_ex_degree(A);
        const int degB = alg_cl_ex_degree(B);
        const int delta = degA - degB;
        // Each step exchanges the operands too, so the sign turns are gathered here and applied
        // once at the end.
        if ((degA & 1) && (degB & 1)) negate = !negate;
        int failed = 0;
        alg_expr_node* R = alg_cl_ex_pseudo_remainder(A, alg_copy(B), &failed);
        const bool last = R->tag != TAG_LIST || R->count == 0 || alg_cl_ex_degree(R) == 0;
        // In the subresultant sequence this division is exact and keeps the coefficients from
        // swelling. It uses up g but only a copy of h, because the next h is made from the old
        // one.
        R = alg_cl_ex_cancel(R, alg_expand(alg_expression_times_expression(res_power(alg_copy(h), delta), g)));
        g = alg_cl_ex_leading_coefficient(B);
        // The new h is g^delta / h^(delta-1): delta 1 gives g, delta 2 gives g^2/h. Delta 0,
        // possible only in the first round with equal degrees, leaves h alone.
        if (delta == 1) {
            alg_delete(h);
            h = alg_copy(g);
        } else if (delta >= 2) {
            h = alg_quotient(res_power(alg_copy(g), delta), res_power(h, delta - 1));
        }
        A = B;
        B = R;
        if (last) break;
    }
    alg_delete(g);
    // A remainder of zero means that the two share a factor in x, so the resultant is 0.
    if (B->tag != TAG_LIST || B->count == 0) {
        alg_delete(A);
        alg_delete(h);
        alg_delete(B);
        return alg_create_tagged(TAG_LIST, 0);
    }
    alg_expr_node* c = res_constant_of(B);
    alg_delete(B);
    // A is now the last divisor, of degree d, and the result is c^d / h^(d-1). For x^2-1 and x-2
    // the remainder is 3 and d is 1, so the resultant is 3.
    const int d = alg_cl_ex_degree(A);
    alg_delete(A);
    alg_expr_node* r;
    if (d < 2) {
        alg_delete(h);
        r = c;
    } else {
        r = alg_quotient(res_power(c, d), res_power(h, d - 1));
    }
    if (negate) r = alg_expand(alg_expression_times_expression(alg_minus_one(), r));
    return res_constant_list(r);
}

alg_expr_node* alg_poly_resultant_core(alg_expr_node* p, alg_expr_node* q, const alg_expr_node* x,
                                       unsigned char* flag) {
    alg_expr_node* a = alg_coefficient_list(alg_make_inert(p), x);
    alg_expr_node* b = alg_coefficient_list(alg_make_inert(q), x);
    alg_expr_node* r = alg_cl_ex_resultant_core(a, b, flag);
    return alg_remove_inert(alg_polynomial_from_coefficient_list(r, alg_copy(x)));
}

alg_expr_node* alg_poly_resultant(alg_expr_node* p, alg_expr_node* q, const alg_expr_node* x) {
    return alg_poly_resultant_core(p, q, x, nullptr);
}

alg_expr_node* alg_resultant_core(alg_expr_node* p, alg_expr_node* q, const alg_expr_node* x, unsigned char* flag) {
    alg_expr_node* pn = nullptr;
    alg_expr_node* pd = nullptr;
    alg_expr_node* qn = nullptr;
    alg_expr_node* qd = nullptr;
    alg_extract_numerator_denominator(alg_comden(p), &pn, &pd);
    alg_extract_numerator_denominator(alg_comden(q), &qn, &qd);
    alg_expr_node* a = alg_coefficient_list(alg_make_inert(pn), x);
    alg_expr_node* b = alg_coefficient_list(alg_make_inert(qn), x);
    // res(p/u, q/v) = res(p, q) / (u^deg q * v^deg p) for u, v free of x.
    const int m = alg_cl_ex_degree(a);
    const int n = alg_cl_ex_degree(b);
    alg_expr_node* r = alg_cl_ex_resultant_core(a, b, flag);
    r = alg_remove_inert(alg_polynomial_from_coefficient_list(r, alg_copy(x)));
    // Each denominator is raised to the other operand's degree: for (x^2-1)/u and (x-2)/v, m is 2
    // and n is 1, which gives 3/(u*v^2).
    alg_expr_node* den = alg_expression_times_expression(alg_expression_to_power(pd, alg_from_long(n)),
                                                         alg_expression_to_power(qd, alg_from_long(m)));
    if (alg_is_numeric_one(den)) {
        alg_delete(den);
        return r;
    }
    return alg_expression_divided_by_expression(r, den);
}

alg_expr_node* alg_resultant(alg_expr_node* p, alg_expr_node* q, const alg_expr_node* x) {
    return alg_resultant_core(p, q, x, nullptr);
}

alg_expr_node* alg_resultant_nonlinear(alg_expr_node* p, alg_expr_node* q, const alg_expr_node* x,
                                       unsigned char* flag) {
    return alg_resultant_core(p, q, x, flag);
}
