// Integration by parts of products for the driver, with integrals that
// reproduce themselves, and the split of a polynomial over a negative power.
// Two levels nest at most (one when a Heaviside step is involved).
#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/Simplify.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"

namespace {

// The attempt list {F, R} split; both consumed from the list.
void parts_take(alg_expr_node* attempt, alg_expr_node** f, alg_expr_node** r) {
    *f = alg_list_pop(attempt);
    *r = alg_list_pop(attempt);
    // Both entries are popped first, so this frees just the list node; F and R now belong to the
    // caller.
    alg_delete(attempt);
}

// ∫(integrand) left inside a larger result: an inert, final integral node.
alg_expr_node* parts_inert_integral(alg_expr_node* integrand, const alg_expr_node* x) {
    alg_expr_node* node = alg_create_binary_nonnumber(TAG_INTEGRAL, integrand, alg_copy(x));
    // Both nodes carry the flag: the integral and the inert wrapper around it.
    node->flags |= ALG_FINAL;
    alg_expr_node* inert = alg_create_unary_nonnumber(TAG_INERT, node);
    inert->flags |= ALG_FINAL;
    return inert;
}

// The constant factor of a product split off: c (null for none) and the
// rest (one factor unwrapped).
alg_expr_node* parts_split_constant(alg_expr_node** f, const alg_expr_node* x) {
    // Anything but a product has no factor to split off, so it stays as it is, even if it is free
    // of x.
    if ((*f)->tag != TAG_TIMES) return nullptr;
    alg_expr_node* c = extract_constant_terms(f, x);
    *f = reduce_sum_product_list(*f);
    // An empty product means that no factor was constant; null spares callers a multiplication by
    // 1.
    if (c->count == 0) {
        alg_delete(c);
        return nullptr;
    }
    return reduce_sum_product_list(c);
}

// One way of the core: a integrated, b differentiated.
alg_expr_node* parts_one_way(const alg_expr_node* a, const alg_expr_node* b, const alg_expr_node* x, int flag) {
    // Uses ∫a·b = A·b − ∫A·b' with A = ∫a. Both a and b are borrowed, and null tells the caller
    // that this direction gave nothing.
    alg_expr_node *A = nullptr, *ar = nullptr;
    parts_take(alg_integrate_recursive_test1(alg_copy(a), alg_copy(x)), &A, &ar);
    // A stands outside the integral in A·b, so it must be complete; any remainder of ∫a ends this
    // direction.
    if (!int_is_zero(ar)) {
        alg_delete(A);
        alg_delete(ar);
        return nullptr;
    }
    alg_delete(ar);
    alg_expr_node* db = alg_derivative(alg_copy(b), x);
    // A derivative that stays unevaluated would only carry the problem into the next integral.
    if (alg_type_is_present(db, TAG_DIFF)) {
        alg_delete(db);
        alg_delete(A);
        return nullptr;
    }
    alg_expr_node *P = nullptr, *Q = nullptr;
    // Here db is consumed, but A is copied because A·b still needs it. P is the integrated part of
    // ∫A·b' and Q the integrand left over.
    parts_take(alg_integrate_recursive_test1(int_times(alg_copy(A), db), alg_copy(x)), &P, &Q);
    alg_expr_node* Ab = int_times(A, alg_copy(b));
    // With flag set a partial answer is accepted: the result is A·b − (c·∫q + P), with ∫q inert.
    // An integral that reproduces itself is not solved for in this mode.
    if (flag) {
        if (!int_is_zero(Q)) {
            alg_expr_node* q = alg_simplify(Q);
            alg_expr_node* c = parts_split_constant(&q, x);
            alg_expr_node* inert = parts_inert_integral(q, x);
            alg_expr_node* w = c ? alg_create_binary_nonnumber(TAG_TIMES, c, inert) : inert;
            P = alg_create_binary_nonnumber(TAG_PLUS, w, P);
        } else {
            alg_delete(Q);
        }
        return alg_create_binary_nonnumber(TAG_PLUS, Ab, alg_create_binary_nonnumber(TAG_TIMES, alg_minus_one(), P));
    }
    if (int_is_zero(Q)) {
        alg_delete(Q);
        return int_minus(Ab, P);
    }
    // The integral came back: ∫a·b = A·b − P − c·∫a·b.
    alg_expr_node* c = parts_split_constant(&Q, x);
    // No constant split off means that the integral came back with factor 1.
    if (!c) c = alg_one();
    // The step is valid only if Q without its constant is exactly a·b, so the difference must
    // expand to 0.
    alg_expr_node* diff = alg_expand(int_minus(Q, int_times(alg_copy(a), alg_copy(b))));
    alg_expr_node* r = nullptr;
    // Solving for the integral gives (A·b − P)/(c + 1), so c = −1 must be excluded as a division
    // by zero. For a = e^x and b = cos x, P = −e^x·sin x and Q = e^x·cos x give c = 1 and (e^x·cos
    // x + e^x·sin x)/2.
    if (int_is_zero(diff) && !alg_is_numeric_minus_one(c)) r = int_div(int_minus(Ab, P), int_plus(c, alg_one()));
    else {
        alg_delete(Ab);
        alg_delete(P);
        alg_delete(c);
    }
    alg_delete(diff);
    return r;
}

} // namespace

// Consumes u and v. Integrating u is tried first, and the swapped roles only if that yields null;
// null from both means failure.
alg_expr_node* alg_partial_integrate_main_core(alg_expr_node* u, alg_expr_node* v, const alg_expr_node* x, int flag) {
    alg_expr_node* r = parts_one_way(u, v, x, flag);
    if (!r) r = parts_one_way(v, u, x, flag);
    alg_delete(u);
    alg_delete(v);
    return r;
}

int alg_split_times_first_second(const alg_expr_node* p, const alg_expr_node* x, alg_expr_node** u,
                                 alg_expr_node** v, int i, int n) {
    *u = *v = nullptr;
    if (p->tag != TAG_TIMES || i < 1 || i > p->count) return 0;
    alg_expr_node* a = nullptr;
    alg_expr_node* b = nullptr;
    // Two factors make one pair whatever i is. Otherwise factor i stands against the product of
    // the others: for i = 2 of three, u is the second and v the first times the third.
    if (n == 2) {
        a = alg_copy(p->first);
        b = alg_copy(alg_operand(p, 2));
    } else {
        a = alg_copy(alg_operand(p, i));
        alg_expr_node* others = alg_create_tagged(TAG_TIMES, 0);
        for (int k = 1; k <= p->count; ++k)
            if (k != i) alg_append(others, alg_copy(alg_operand(p, k)));
        b = alg_evaluate(reduce_sum_product_list(others));
    }
    if (!alg_has_member(x, a) && !int_has_x(a, x)) {
        alg_delete(a);
        alg_delete(b);
        return 0;
    }
    // Both parts must depend on x; on failure the outputs stay null and the copies are freed here.
    if (!int_has_x(b, x)) {
        alg_delete(a);
        alg_delete(b);
        return 0;
    }
    *u = a;
    *v = b;
    return 1;
}

// Borrows f. Null with *refused = 1 means the nesting limit stopped the attempt; null with
// *refused = 0 means no split worked.
alg_expr_node* alg_partial_integrate(const alg_expr_node* f, const alg_expr_node* x, int* refused) {
    *refused = 0;
    g_cas.calculus.partial_integrate_tried = 1;
    int& depth = g_cas.calculus.partial_integrate_depth;
    if (depth > 1 || (depth == 1 && alg_type_is_present(f, TAG_HEAVISIDE))) {
        *refused = 1;
        return nullptr;
    }
    alg_expr_node* rest = alg_copy(f);
    alg_expr_node* c = parts_split_constant(&rest, x);
    rest = alg_check_exp_power(rest);
    alg_expr_node* r = nullptr;
    if (rest->tag == TAG_TIMES && rest->count >= 2) {
        const int n = rest->count;
        for (int i = 1; i <= n && !r; ++i) {
            alg_expr_node *u = nullptr, *v = nullptr;
            if (alg_split_times_first_second(rest, x, &u, &v, i, n)) {
                // The core integrates recursively, so the shared depth is raised just around it,
                // letting a nested call see how deep it is.
                ++depth;
                r = alg_partial_integrate_main_core(u, v, x, 0);
                --depth;
            }
            // The core has already tried both directions of the single pair.
            if (n == 2) break;
        }
    }
    alg_delete(rest);
    if (r && c) return int_times(c, r);
    alg_delete(c);
    return r;
}

// Splits P·B^(−n) into two terms with the same sum, using the constant term c0 of P. For
// (x³+2)·(x²+1)^(−2), c0 = 2 gives t1 = 2·(x²+1)·(x²+1)^(−2) and t2 = (x³−2x²)·(x²+1)^(−2).
int alg_has_negative_power(const alg_expr_node* f, const alg_expr_node* x, alg_expr_node** t1, alg_expr_node** t2) {
    *t1 = *t2 = nullptr;
    if (f->tag != TAG_TIMES || f->count != 2) return 0;
    const alg_expr_node* a = f->first;
    const alg_expr_node* b = alg_operand(f, 2);
    const bool pa = alg_is_polynomial(a, x), pb = alg_is_polynomial(b, x);
    // Exactly one factor must be a polynomial in x; it may stand on either side.
    if (pa == pb) return 0;
    const alg_expr_node* P = pa ? a : b;
    const alg_expr_node* W = pa ? b : a;
    if (W->tag != TAG_POWER || W->count != 2 || !alg_is_negative_real(alg_operand(W, 2)) ||
        !alg_is_polynomial(W->first, x))
        return 0;
    alg_expr_node* list = alg_coefficient_list(alg_copy(P), x);
    int ok = 0;
    if (list && list->tag == TAG_LIST && list->count > 0) {
        const alg_expr_node* last = alg_operand(list, list->count);
        // Without a constant term in P there is no split, and both outputs stay null.
        if (alg_is_numeric_zero(int_pair_exponent(last))) {
            alg_expr_node* c0 = alg_copy(int_pair_coefficient(last));
            const alg_expr_node* B = W->first;
            *t1 = alg_create_binary_nonnumber(TAG_TIMES, int_times(alg_copy(c0), alg_copy(B)), alg_copy(W));
            alg_expr_node* d = int_minus(alg_copy(P), alg_expand(int_times(c0, alg_copy(B))));
            *t2 = alg_create_binary_nonnumber(TAG_TIMES, d, alg_copy(W));
            ok = 1;
        }
    }
    alg_delete(list);
    return ok;
}

// Moves the derivative B' of the power's base from the polynomial side to the power, leaving the
// product unchanged, since B'·B^(−n) integrates directly. For x²·(x²+1)^(−2), B' = 2x gives x/2
// and 2x·(x²+1)^(−2), whose integral is −1/(x²+1). On 0 both factors are untouched.
int alg_change_negative_power(alg_expr_node** a, alg_expr_node** b, const alg_expr_node* x) {
    const bool pa = alg_is_polynomial(*a, x), pb = alg_is_polynomial(*b, x);
    if (pa == pb) return 0;
    alg_expr_node* W = pa ? *b : *a;
    if (W->tag != TAG_POWER || W->count != 2 || !alg_is_negative_real(alg_operand(W, 2)) ||
        alg_expression_unsigned_compare_to_one(alg_operand(W, 2)) != 1)
        return 0;
    alg_expr_node* d = alg_derivative(alg_copy(W->first), x);
    if (alg_type_is_present(d, TAG_DIFF)) {
        alg_delete(d);
        return 0;
    }
    if (pa) {
        *a = int_div(*a, alg_copy(d));
        *b = int_times(*b, d);
    } else {
        *a = int_times(*a, alg_copy(d));
        *b = int_div(*b, d);
    }
    return 1;
}

// Consumes term and returns an expression even when parts fail, unlike alg_partial_integrate,
// which returns null.
alg_expr_node* alg_after_partial_integrate(alg_expr_node* term, const alg_expr_node* x, int* refused) {
    *refused = 0;
    g_cas.calculus.partial_integrate_tried = 1;
    alg_expr_node* c = parts_split_constant(&term, x);
    term = alg_check_exp_power(term);
    if (term->tag == TAG_TIMES && term->count == 1) term = reduce_sum_product_list(term);
    alg_expr_node *a = nullptr, *b = nullptr;
    bool go = false;
    // A failed attempt leaves the term as an inert integral, never lost.
    alg_expr_node* keep = alg_copy(term);
    if (term->tag == TAG_TIMES && term->count == 2) {
        alg_split_first_second(term, &a, &b);
        // The result may be ignored: on 0 the original two factors go to the core.
        alg_change_negative_power(&a, &b, x);
        go = true;
    } else if (alg_is_leaf(term) || term->count < 3) {
        // A single term is treated as term·1, worth trying only if the base's derivative can be
        // moved: (x²+1)^(−2) becomes 2x·(x²+1)^(−2) times 1/(2x).
        a = alg_copy(term);
        b = alg_one();
        if (alg_change_negative_power(&a, &b, x)) {
            alg_delete(term);
            go = true;
        } else {
            alg_delete(a);
            alg_delete(b);
        }
    }
    if (go) {
        // The depth is raised without a limit test here, but it counts for any
        // alg_partial_integrate call nested below.
        ++g_cas.calculus.partial_integrate_depth;
        alg_expr_node* r = alg_partial_integrate_main_core(a, b, x, 1);
        --g_cas.calculus.partial_integrate_depth;
        if (r) {
            alg_delete(keep);
            return c ? alg_expand(int_times(c, r)) : r;
        }
        // The term was given up when a and b were made, so the copy takes its place.
        term = keep;
    } else {
        alg_delete(keep);
    }
    alg_expr_node* inert = parts_inert_integral(term, x);
    return c ? alg_create_binary_nonnumber(TAG_TIMES, c, inert) : inert;
}
