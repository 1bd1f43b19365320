// The pipeline's step for integrands with square roots: rational functions
// directly, reciprocals of sums with roots rationalised, constants pulled
// out, c·x^e/sqrt(1 − x^(2e+2)) as an arcsine, and the one half-integer
// power of a polynomial of degree 1 or 2 handed to the root integrator.
#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/Simplify.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/Degree.h"
#include "cas/solve/FactorLite.h"

namespace {

// Largest node count at which a rationalised integrand is still expanded and factored again; a
// bigger one goes on as it stands.
constexpr int kRefactorGuard = 129;

// Matches the exponent 1/2 exactly: (x+1)^(3/2) and (x+1)^(-1/2) are not roots in this sense.
bool se_is_root_with_x(const alg_expr_node* t, const alg_expr_node* x) {
    return t->tag == TAG_POWER && t->count >= 2 && alg_is_half(alg_operand(t, 2)) && int_has_x(t, x);
}

bool se_holds_root(const alg_expr_node* t, const alg_expr_node* x) {
    if (se_is_root_with_x(t, x)) return true;
    if (t->tag == TAG_TIMES)
        for (int i = 1; i <= t->count; ++i)
            if (se_is_root_with_x(alg_operand(t, i), x)) return true;
    return false;
}

// Searches at every depth, unlike se_holds_root, which looks at the term itself and its direct
// factors.
int se_any_root(const alg_expr_node* t, const alg_expr_node* x) {
    if (!t || alg_is_leaf(t)) return 0;
    if (se_is_root_with_x(t, x)) return 1;
    for (int i = 1; i <= t->count; ++i)
        if (se_any_root(alg_operand(t, i), x)) return 1;
    return 0;
}

} // namespace

// Gives the signed numerator p of an exponent p/2 over a polynomial of degree 1 or 2, so
// (x^2+1)^(-3/2) gives -3, and 0 where the form does not fit. The callers here use it as a yes/no
// answer.
int alg_integrate4_applicable_POWER(const alg_expr_node* node, const alg_expr_node* x) {
    if (node->tag != TAG_POWER || node->count != 2) return 0;
    const alg_expr_node* e = alg_operand(node, 2);
    if (e->tag != TAG_RATIONAL || !alg_sameas_byte(alg_operand(e, 2), 2)) return 0;
    if (alg_integer_of(e->first)->length != 1) return 0;
    const int degree = alg_poly_degree(node->first, x);
    if ((degree != 1 && degree != 2) || !alg_is_polynomial(node->first, x)) return 0;
    const int p = alg_integer_of(e->first)->digit[0];
    return alg_numeric_sign(e) < 0 ? -p : p;
}

// Counts roots among the terms of a sum, and among the factors of its product terms, stopping at
// 2. So 1 + sqrt(x) + 3·sqrt(x+1) gives 2, and a sum with three roots gives 2 as well.
int ex_impatient_root_count(const alg_expr_node* t, const alg_expr_node* x) {
    if (se_is_root_with_x(t, x)) return 1;
    if (t->tag != TAG_PLUS && t->tag != TAG_TIMES) return 0;
    int n = 0;
    for (int i = 1; i <= t->count && n < 2; ++i) {
        const alg_expr_node* op = alg_operand(t, i);
        if (se_is_root_with_x(op, x)) ++n;
        else if (t->tag == TAG_PLUS && op->tag == TAG_TIMES) n += ex_impatient_root_count(op, x);
    }
    return n < 2 ? n : 2;
}

// Returns the root count of the first factor that is the reciprocal of a sum holding roots.
// 1/sqrt(x) gives 0, because its base is no sum.
int has_liftable_square_roots(const alg_expr_node* t, const alg_expr_node* x) {
    if (t->tag == TAG_TIMES) {
        for (int i = 1; i <= t->count; ++i)
            if (const int k = has_liftable_square_roots(alg_operand(t, i), x)) return k;
        return 0;
    }
    if (t->tag == TAG_POWER && t->count == 2 && alg_is_numeric_minus_one(alg_operand(t, 2)) &&
        t->first->tag == TAG_PLUS && t->first->count >= 2)
        return ex_impatient_root_count(t->first, x);
    return 0;
}

// Multiplies above and below by the conjugate, the sum with its first root term negated. For 1/(1
// + sqrt(x)) that is c = 1 - sqrt(x) and e = 1 - x, giving (1 - sqrt(x))/(1 - x). Where this does
// not help, t comes back unchanged.
alg_expr_node* ex_lift_square_roots(alg_expr_node* t, const alg_expr_node* x) {
    if (t->tag == TAG_TIMES) {
        for (alg_link_node* cell = nullptr;;) {
            // The first operand sits in the node and the others in linked cells; the slot pointer
            // lets either kind be replaced in place. One call rewrites one factor and then
            // evaluates the product.
            alg_expr_node** slot = cell ? &cell->operand : &t->first;
            alg_expr_node* f = *slot;
            if (f->tag == TAG_POWER && alg_is_numeric_minus_one(alg_operand(f, 2)) && has_liftable_square_roots(f, x)) {
                *slot = ex_lift_square_roots(f, x);
                return alg_evaluate(t);
            }
            cell = cell ? cell->next : t->rest;
            if (!cell) return t;
        }
    }
    if (t->tag != TAG_POWER || t->count < 2) return t;
    const int k = has_liftable_square_roots(t, x);
    if (k != 1 && k != 2) return t;
    const alg_expr_node* s = t->first;
    alg_expr_node* c = alg_copy(s);
    for (int i = 1; i <= c->count; ++i) {
        alg_expr_node* op = alg_operand(c, i);
        if (se_holds_root(op, x)) {
            // alg_operand counts from 1 and the setter from 0, hence i - 1. Only the first term
            // with a root changes sign, which is what makes the product a difference of squares.
            alg_set_expression_element(c, i - 1, int_times(alg_minus_one(), op));
            break;
        }
    }
    c = alg_evaluate(c);
    alg_expr_node* e = alg_expand(alg_expand(int_times(alg_copy(c), alg_copy(s))));
    // With more roots than one conjugate removes, as in sqrt(x) + sqrt(x+1) + sqrt(x+2), the
    // product still holds a root. s was only borrowed from t, so t can be returned intact.
    if (se_any_root(e, x)) {
        alg_delete(c);
        alg_delete(e);
        return t;
    }
    alg_delete(t);
    return int_div(c, e);
}

// Moves the factors free of x into *k, which stays null when there are none. The returned product
// may be left with one operand or none, so the caller has to reduce it.
alg_expr_node* alg_remove_term_without_x(alg_expr_node* p, const alg_expr_node* x, alg_expr_node** k, int* absFlag) {
    alg_expr_node* with = alg_create_tagged(TAG_TIMES, 0);
    while (p->count > 0) {
        alg_expr_node* op = alg_list_pop(p);
        if (!int_has_x(op, x)) {
            *k = *k ? int_times(*k, op) : op;
            continue;
        }
        // |v| is turned into (v^2)^(1/2) so that it can match the half-integer power test. The
        // nodes are built without evaluation, and *absFlag tells the caller to evaluate if the
        // integrand is handed back.
        if (alg_get_result_mode() == 1 && op->tag == TAG_ABS && op->count == 1) {
            alg_expr_node* v = alg_extract_first(op);
            op = alg_create_binary(TAG_POWER, alg_create_binary(TAG_POWER, v, alg_two()), alg_half());
            *absFlag = 1;
        }
        alg_append(with, op);
    }
    alg_delete(p);
    return with;
}

// Borrows t and returns null where the pattern fails. The second factor must be the power of x;
// the first is checked indirectly, by dividing t by the model integrand and asking whether the
// quotient k is free of x.
alg_expr_node* alg_integ_arcsin(const alg_expr_node* t, const alg_expr_node* x) {
    if (t->tag != TAG_TIMES || t->count != 2) return nullptr;
    const alg_expr_node* h = alg_operand(t, 2);
    if (alg_type_is_present3(t, TAG_DELTA, TAG_HEAVISIDE, TAG_GAMMA)) return nullptr;
    if (h->tag == TAG_POWER && h->count == 2 && alg_compare(h->first, x) == 0 &&
        (alg_operand(h, 2)->tag == TAG_INTEGER || alg_operand(h, 2)->tag == TAG_RATIONAL)) {
        const alg_expr_node* e = alg_operand(h, 2);
        // m is 2e+2. For x^2/sqrt(1 - x^6), e = 2 gives m = 6 and k = 1, and the answer is
        // 2·arcsin(x^3)/6 = arcsin(x^3)/3.
        alg_expr_node* m = int_times(alg_two(), int_plus(alg_copy(e), alg_one()));
        alg_expr_node* shape = int_div(alg_copy(h), int_pow(int_minus(alg_one(), int_pow(alg_copy(x), alg_copy(m))), alg_half()));
        alg_expr_node* k = alg_simplify(int_div(alg_copy(t), shape));
        // m is 0 for e = -1, where the result below would divide by zero.
        if (!int_has_x(k, x) && !alg_is_numeric_zero(m)) {
            alg_expr_node* as = alg_create_unary_nonnumber(TAG_ARCSIN, int_pow(alg_copy(x), int_div(alg_copy(m), alg_two())));
            return int_div(int_times(int_times(k, alg_two()), alg_evaluate(as)), m);
        }
        alg_delete(k);
        alg_delete(m);
        return nullptr;
    }
    // A bare x is no power node, so the same rule is written out for e = 1: m is 4 and the answer
    // k·arcsin(x^2)/2.
    if (alg_compare(h, x) == 0) {
        alg_expr_node* shape = int_div(alg_copy(x), int_pow(int_minus(alg_one(), int_pow(alg_copy(x), int_number(4))), alg_half()));
        alg_expr_node* k = alg_simplify(int_div(alg_copy(t), shape));
        if (!int_has_x(k, x))
            return int_times(int_times(k, alg_half()), int_fn(TAG_ARCSIN, int_pow(alg_copy(x), alg_two())));
        alg_delete(k);
    }
    return nullptr;
}

// Consumes q. The integral of q is the returned tree plus the integrals of *F and *G, the two
// integrands left over; *G gets its factor radicand^(-1/2) back at the end, and all three get the
// constant K.
alg_expr_node* alg_integrate4(alg_expr_node* q, const alg_expr_node* x, alg_expr_node** F, alg_expr_node** G) {
    *G = alg_zero();
    if (alg_is_numeric_zero(q)) {
        *F = q;
        return alg_zero();
    }
    if (alg_is_rational_function(q, x)) return alg_integrate_rational_function(q, x, F);
    q = alg_factor_lite(q);
    if (has_liftable_square_roots(q, x)) {
        q = ex_lift_square_roots(q, x);
        if (alg_nodecount(q) <= kRefactorGuard) q = alg_factor_lite(alg_expand(q));
    }
    alg_expr_node* K = nullptr;
    int absFlag = 0;
    if (q->tag == TAG_TIMES && q->count >= 2) {
        q = reduce_sum_product_list(alg_remove_term_without_x(q, x, &K, &absFlag));
    }
    const alg_expr_node* root = nullptr;
    if (q->tag == TAG_TIMES) {
        for (int i = 1; i <= q->count && !root; ++i)
            if (alg_integrate4_applicable_POWER(alg_operand(q, i), x)) root = alg_operand(q, i);
        // The arcsine form is tried before the root integrator, even when a root was found. It
        // borrows q, so q is deleted here on success.
        if (alg_expr_node* a = alg_integ_arcsin(q, x)) {
            alg_delete(q);
            *F = alg_zero();
            return K ? int_times(K, a) : a;
        }
    } else if (alg_integrate4_applicable_POWER(q, x)) {
        root = q;
    }
    alg_expr_node* r = nullptr;
    alg_expr_node* radicand = nullptr;
    if (root) {
        // root points into q, which the expansion below consumes, so the radicand must be copied
        // first.
        radicand = alg_copy(root->first);
        alg_expr_node* e = nullptr;
        {
            // Complex results are allowed and variables are not taken as real during this one
            // expansion. The block ends before the integration starts, so that runs under the
            // caller's modes.
            const int complexOk = get_complex_result_ok();
            const int allReal = alg_get_variablereal();
            set_complex_result_ok(1);
            alg_set_variablereal(0);
            ScopedRestore restore([complexOk, allReal] {
                set_complex_result_ok(complexOk);
                alg_set_variablereal(allReal);
            });
            e = alg_expand(q);
        }
        r = alg_integrate_with_one_root(e, radicand, x, F, G);
    } else {
        // Expands a copy: if no sum results there is nothing to take apart, and the unexpanded q
        // goes back whole in *F, with K multiplied in.
        alg_expr_node* e = alg_expand(alg_copy(q));
        if (e->tag != TAG_PLUS) {
            alg_delete(e);
            *F = absFlag ? alg_evaluate(q) : q;
            if (K) *F = int_times(K, *F);
            return alg_zero();
        }
        alg_delete(q);
        r = alg_zero();
        alg_expr_node* fs = alg_zero();
        while (e->count > 0) {
            alg_expr_node *f = nullptr, *g = nullptr;
            // Each term is integrated on its own, so different terms may have different radicands.
            // The *G of a term already carries its own root, and radicand stays null here, so no
            // second root is multiplied in below.
            r = int_plus(r, alg_integrate4(alg_list_pop(e), x, &f, &g));
            fs = int_plus(fs, f);
            *G = int_plus(*G, g);
            // An error ends the loop; the terms not yet taken are dropped with e.
            if (r->tag == TAG_ERROR) break;
        }
        alg_delete(e);
        *F = fs;
    }
    if (K) r = int_times(alg_copy(K), r);
    if (!int_is_zero(*G)) {
        if (radicand) *G = int_times(*G, int_pow(alg_copy(radicand), alg_minus_half()));
        if (K) *G = int_times(alg_copy(K), *G);
    }
    if (K && !int_is_zero(*F)) *F = int_times(alg_copy(K), *F);
    alg_delete(K);
    alg_delete(radicand);
    return r;
}
