// The rational part of a rational integrand: absolute values moved out of
// the denominator, partial fractions, polynomial parts term by term, and
// Hermite's reduction of every N/B^k with k > 1 to rational terms plus an
// integral over B alone, which the logarithmic part takes.
#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/SumRules.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/PartialFractions.h"
#include "cas/solve/PolynomialGcd.h"
#include "cas/solve/PseudoDivision.h"

namespace {

constexpr int kSizeGuard = 299;

// 1/|u| as |u|/u^2, factor by factor of the denominator.
alg_expr_node* rat_abs_out_of_denominator(alg_expr_node* f) {
    alg_expr_node *N = nullptr, *D = nullptr;
    alg_extract_numerator_denominator(f, &N, &D);
    if (!alg_type_is_present(D, TAG_ABS)) return int_div(N, D);
    if (D->tag == TAG_ABS && D->count == 1) {
        alg_expr_node* u = alg_copy(D->first);
        return int_div(int_times(N, D), int_pow(u, alg_two()));
    }
    if (D->tag == TAG_TIMES) {
        alg_expr_node* den = alg_one();
        while (D->count > 0) {
            alg_expr_node* op = alg_list_pop(D);
            if (op->tag == TAG_ABS && op->count == 1) {
                den = int_times(den, int_pow(alg_copy(op->first), alg_two()));
                N = int_times(N, op);
            } else {
                den = int_times(den, op);
            }
        }
        alg_delete(D);
        return int_div(N, den);
    }
    return int_div(N, D);
}

alg_expr_node* alg_integrate_rat_part(alg_expr_node* f, const alg_expr_node* x, alg_expr_node** rest) {
    if (!f) {
        *rest = alg_zero();
        return alg_zero();
    }
    if (!alg_is_rational_function(f, x)) {
        *rest = f;
        return alg_zero();
    }
    alg_expr_node *N = nullptr, *D = nullptr;
    alg_extract_numerator_denominator(f, &N, &D);
    if (!int_has_x(D, x)) return alg_integrate_rat_poly_over(N, D, rest, x);
    alg_expr_node* K = alg_one();
    if (D->tag == TAG_TIMES) {
        alg_expr_node* withX = alg_create_tagged(TAG_TIMES, 0);
        alg_expr_node* k = alg_create_tagged(TAG_TIMES, 0);
        while (D->count > 0) {
            alg_expr_node* op = alg_list_pop(D);
            alg_append(int_has_x(op, x) ? withX : k, op);
        }
        alg_delete(D);
        D = reduce_sum_product_list(withX);
        alg_delete(K);
        K = alg_evaluate(reduce_sum_product_list(k));
    }
    if (!(D->tag == TAG_POWER && D->count == 2 && alg_operand(D, 2)->tag == TAG_INTEGER &&
          alg_numeric_sign(alg_operand(D, 2)) > 0)) {
        *rest = int_div(N, int_times(K, D));
        return alg_zero();
    }
    alg_expr_node* B = alg_copy(D->first);
    int k = alg_integer_value(alg_operand(D, 2));
    alg_delete(D);
    alg_expr_node* S = alg_zero();
    alg_expr_node *s = nullptr, *t = nullptr, *mu = nullptr;
    alg_expr_node* g = alg_pseudo_egcd(alg_copy(B), alg_derivative(alg_copy(B), x), x, &s, &t, &mu);
    g = int_times(g, mu);
    while (k != 1) {
        --k;
        K = int_times(int_times(int_number(k), alg_copy(g)), K);
        alg_expr_node* Nt = int_times(alg_copy(N), alg_copy(t));
        S = int_plus(S, int_div(int_times(alg_minus_one(), alg_copy(Nt)),
                                int_times(alg_copy(K), int_pow(alg_copy(B), int_number(k)))));
        N = alg_expand(int_plus(int_times(int_times(int_number(k), alg_copy(s)), N), alg_derivative(Nt, x)));
        if (alg_is_numeric_zero(N)) {
            alg_delete(N);
            alg_delete(B);
            alg_delete(K);
            alg_delete(s);
            alg_delete(t);
            alg_delete(g);
            *rest = alg_zero();
            return alg_evaluate(S);
        }
    }
    alg_delete(s);
    alg_delete(t);
    alg_delete(g);
    alg_expr_node *Q = nullptr, *r = nullptr, *c = nullptr;
    if (!alg_extended_pseudo_qr(alg_copy(N), alg_copy(B), x, &Q, &r, &c)) {
        *rest = int_div(N, int_times(K, B));
        return S;
    }
    alg_delete(N);
    c = int_times(c, K);
    alg_expr_node* p = nullptr;
    alg_expr_node* P = alg_integrate_rat_poly(int_div(Q, alg_copy(c)), x, &p);
    S = int_plus(P, S);
    *rest = int_div(int_plus(r, p), int_times(B, c));
    return alg_evaluate(S);
}

alg_expr_node* alg_integrate_rat_rat(alg_expr_node* f, const alg_expr_node* x, alg_expr_node** rest) {
    if (!int_has_x(f, x)) {
        *rest = alg_zero();
        return int_times(f, alg_copy(x));
    }
    // Partial fractions only for what is one: other integrands pass term by
    // term to the reduction, which hands them back.
    if (alg_is_rational_function(f, x)) {
        int& pfex = g_cas.system.pfex;
        pfex = 2;
        ScopedRestore off([] { g_cas.system.pfex = 0; });
        if (alg_type_is_present(f, TAG_COMPLEX)) f = alg_pfe(f, x);
        if (alg_nodecount(f) <= kSizeGuard && !alg_type_is_present2(f, TAG_ARCTANH, TAG_ABS)) f = alg_pfe(f, x);
    }
    if (alg_type_is_present(f, TAG_REAL)) f = alg_evaluate(f);
    if (f->tag != TAG_PLUS) return alg_integrate_rat_part(f, x, rest);
    alg_expr_node* results = alg_create_tagged(TAG_PLUS, 0);
    alg_expr_node* rests = alg_create_tagged(TAG_PLUS, 0);
    while (f->count > 0) {
        alg_expr_node* q = nullptr;
        alg_prepend(results, alg_integrate_rat_part(alg_list_pop(f), x, &q));
        alg_prepend(rests, q);
    }
    alg_delete(f);
    *rest = alg_plus_top(rests);
    return alg_plus_top(results);
}

} // namespace

alg_expr_node* alg_integrate_rat_poly(alg_expr_node* n, const alg_expr_node* x, alg_expr_node** rest) {
    alg_expr_node* restList = nullptr;
    alg_expr_node* P = alg_integrate_quasipoly_try1(alg_expand(alg_copy(n)), x, &restList);
    if (restList && restList->count > 0) {
        alg_delete(restList);
        alg_delete(P);
        *rest = n;
        return alg_zero();
    }
    alg_delete(restList);
    alg_delete(n);
    *rest = alg_zero();
    return P;
}

alg_expr_node* alg_integrate_rat_poly_over(alg_expr_node* n, alg_expr_node* d, alg_expr_node** rest,
                                           const alg_expr_node* x) {
    alg_expr_node* r = nullptr;
    alg_expr_node* P = alg_integrate_rat_poly(n, x, &r);
    *rest = int_div(r, alg_copy(d));
    return int_div(P, d);
}

alg_expr_node* alg_integrate_rational_function(alg_expr_node* f, const alg_expr_node* x, alg_expr_node** rest) {
    *rest = alg_zero();
    if (!f) return nullptr;
    if (!int_has_x(f, x)) return int_times(f, alg_copy(x));
    // What nothing here integrates goes on as it came, not rewritten (1/|u|
    // as |u|/u^2 would hide it from the table).
    alg_expr_node* original = alg_copy(f);
    if (alg_nodecount(f) <= kSizeGuard && !alg_type_is_present2(f, TAG_ARCTAN, TAG_ABS)) f = alg_comden_recursive(f);
    if (alg_type_is_present(f, TAG_ABS)) f = rat_abs_out_of_denominator(f);
    alg_expr_node* L = nullptr;
    alg_expr_node* R = alg_integrate_rat_rat(f, x, &L);
    if (alg_is_rational_function(L, x)) {
        alg_expr_node* q = nullptr;
        R = int_plus(R, alg_integrate_rat_log(L, x, &q));
        L = q;
    }
    if (int_is_zero(R) && !int_is_zero(L)) {
        alg_delete(L);
        *rest = original;
        return R;
    }
    alg_delete(original);
    *rest = L;
    return R;
}
