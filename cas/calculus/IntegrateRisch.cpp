// Two Risch-style cases for a polynomial in one transcendental leading term:
// a logarithm (worked down from its highest power) and an unevaluated
// derivative (linear in it).
#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Expansion.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/Degree.h"

namespace {

bool rs_is_marked(const alg_expr_node* n) { return n->tag == TAG_DIFF || n->tag == TAG_DELTA; }

// The degree of e in the leading term t; 0 when there is none.
int rs_degree(const alg_expr_node* e, const alg_expr_node* t) { return t ? alg_poly_degree(e, t) : 0; }

// Ranks two compound terms by what sits inside them first, so ln(ln(x)) outranks ln(x) because
// ln(x) outranks x. With equal arguments ln ranks below the other function. With different
// arguments that share a leading term, the degree decides: ln(x) against ln(x^2) compares 1 with 2
// and gives -1.
int rs_compare_leads(const alg_expr_node* a, const alg_expr_node* b, const alg_expr_node* x) {
    alg_expr_node* ta = ex_risch_leading_term(const_cast<alg_expr_node*>(a->first), x);
    alg_expr_node* tb = ex_risch_leading_term(const_cast<alg_expr_node*>(b->first), x);
    const int c = ex_risch_term_compare(ta, tb, x);
    if (c != 0) return c;
    if (alg_compare(a->first, b->first) == 0) {
        if (a->tag == b->tag) return 0;
        return a->tag == TAG_LN ? -1 : 1;
    }
    if (ta && tb) return rs_degree(b->first, tb) < rs_degree(a->first, ta) ? 1 : -1;
    return 0;
}

// The leading coefficient and exponent of p as a polynomial in theta.
alg_expr_node* rs_list(const alg_expr_node* p, const alg_expr_node* theta) {
    return alg_coefficient_list(alg_copy(p), theta);
}

// Failure hands the whole of p back through rest with a zero integral, so the caller owns p again
// and loses nothing.
alg_expr_node* rs_fail(alg_expr_node* p, alg_expr_node** rest) {
    *rest = p;
    return alg_zero();
}

} // namespace

// Finds the highest-ranked building block of t that depends on x, or null when t is free of x. The
// result points into t and is not a copy: it must not be deleted and lasts only as long as t.
alg_expr_node* ex_risch_leading_term(alg_expr_node* t, const alg_expr_node* x) {
    if (!t) return nullptr;
    if (alg_is_leaf(t)) return alg_compare(t, x) == 0 ? t : nullptr;
    // Whole powers are stripped, so ln(x)^2 leads with ln(x) and the power later counts as a
    // degree in it.
    if (t->tag == TAG_POWER && t->count == 2 && alg_operand(t, 2)->tag == TAG_INTEGER)
        return ex_risch_leading_term(t->first, x);
    if (t->tag != TAG_PLUS && t->tag != TAG_TIMES) return int_has_x(t, x) ? t : nullptr;
    alg_expr_node* lead = ex_risch_leading_term(t->first, x);
    for (int i = 2; i <= t->count; ++i) {
        alg_expr_node* c = ex_risch_leading_term(alg_operand(t, i), x);
        // Only a strictly higher rank replaces the lead, so the earlier operand wins a tie. In
        // x*ln(x) the lead moves from x to ln(x).
        if (ex_risch_term_compare(c, lead, x) == 1) lead = c;
    }
    return lead;
}

// Ranks terms as -1, 0 or 1: null lies lowest, then leaves, then compound terms. Zero does not
// imply equality, since two different leaves also tie.
int ex_risch_term_compare(const alg_expr_node* a, const alg_expr_node* b, const alg_expr_node* x) {
    if (!a || !b) return (!a && !b) ? 0 : (!a ? -1 : 1);
    if (alg_compare(a, b) == 0) return 0;
    const bool aLeaf = alg_is_leaf(a), bLeaf = alg_is_leaf(b);
    if (aLeaf && !bLeaf) return -1;
    if (bLeaf && !aLeaf) return 1;
    if (aLeaf && bLeaf) return 0;
    if (a->count == 2) {
        // A two-operand derivative or delta outranks other compound terms; two of them fall back
        // on the general tree order.
        if (rs_is_marked(a)) {
            if (rs_is_marked(b) && b->count == 2) return alg_compare(a, b) > 0 ? 1 : -1;
            return 1;
        }
        if (rs_is_marked(b) && b->count == 2) return -1;
        alg_expr_node *ta = nullptr, *tb = nullptr;
        if (int_has_x(a->first, x)) {
            if (b->count != 2) return 1;
            ta = ex_risch_leading_term(const_cast<alg_expr_node*>(a->first), x);
            tb = ex_risch_leading_term(const_cast<alg_expr_node*>(b->first), x);
        } else {
            // With an x-free base the exponent sets the rank. Against a node without two operands,
            // the exponent's lead is compared with that node itself: 2^x ranks below ln(x), while
            // 2^ln(x) ties there and so ranks above it.
            ta = ex_risch_leading_term(const_cast<alg_expr_node*>(alg_operand(a, 2)), x);
            if (b->count != 2) return ex_risch_term_compare(ta, b, x) < 0 ? -1 : 1;
            if (int_has_x(b->first, x)) return -1;
            tb = ex_risch_leading_term(const_cast<alg_expr_node*>(alg_operand(b, 2)), x);
        }
        const int c = ex_risch_term_compare(ta, tb, x);
        if (c != 0) return c;
        if (alg_compare(alg_operand(a, 2), alg_operand(b, 2)) == 0) return 0;
        return rs_degree(alg_operand(b, 2), tb) < rs_degree(alg_operand(a, 2), ta) ? 1 : -1;
    }
    // Swapping the arguments puts the two-operand node first, where the block above handles it;
    // the sign is turned back.
    if (b->count == 2) return -ex_risch_term_compare(b, a, x);
    return rs_compare_leads(a, b, x);
}

// Integrates by parts from the top power down: with W the integral of c_n, W θ^n is split off and
// the rest has a lower degree. For ln(x), W = x leaves -1, giving x*ln(x) - x. Takes ownership of
// p but only borrows theta and x. A nonzero flag bars the degree-raising step below.
alg_expr_node* alg_risch_logcase_polynomial(alg_expr_node* p, const alg_expr_node* theta, const alg_expr_node* x,
                                            int flag, alg_expr_node** rest) {
    CASBreakCheck0();
    alg_expr_node* list = rs_list(p, theta);
    // The descent ends here once θ is gone or its leading exponent is not a whole number.
    if (!list || list->tag != TAG_LIST || list->count == 0 || alg_is_numeric_zero(int_pair_exponent(list->first)) ||
        int_pair_exponent(list->first)->tag != TAG_INTEGER) {
        alg_delete(list);
        return alg_integrate_nonrecursive(p, x, rest);
    }
    // This points into list, so the exponent and coefficient are copied before the list is
    // deleted.
    const alg_expr_node* nNode = int_pair_exponent(list->first);
    alg_expr_node* cn = alg_copy(int_pair_coefficient(list->first));
    alg_expr_node* n = alg_copy(nNode);
    alg_delete(list);
    alg_expr_node* wq = nullptr;
    alg_expr_node* W = alg_integrate_nonrecursive(alg_copy(cn), x, &wq);
    // W must be a complete antiderivative, because the reduction differentiates W θ^n as if W'
    // were exactly c_n.
    const bool bad = !int_is_zero(wq) || int_is_zero(W) || W->tag == TAG_ERROR || W->tag == TAG_UNDEFINED ||
                     (W->tag == TAG_INFINITY && W->count >= 1 && alg_is_numeric_zero(W->first));
    alg_delete(wq);
    if (bad) {
        alg_delete(W);
        alg_delete(cn);
        alg_delete(n);
        return rs_fail(p, rest);
    }
    int cmp = ex_risch_term_compare(ex_risch_leading_term(W, x), theta, x);
    // A W of the same rank as θ is still usable while at most linear in it; a higher degree counts
    // as outranking θ.
    if (cmp == 0) cmp = alg_poly_degree(W, theta) > 1 ? 1 : 0;
    alg_expr_node* dtheta = alg_derivative(alg_copy(theta), x);
    if (cmp == -1) {
        // P' = P − c_n θ^n − n W θ' θ^(n−1)
        alg_expr_node* thn = int_pow(alg_copy(theta), alg_copy(n));
        alg_expr_node* thn1 = int_pow(alg_copy(theta), int_minus(alg_copy(n), alg_one()));
        alg_expr_node* p2 = int_minus(int_minus(alg_copy(p), int_times(cn, alg_copy(thn))),
                                      int_times(int_times(alg_copy(n), alg_copy(W)), int_times(dtheta, thn1)));
        // Expansion lets the θ^n terms cancel, so that the next call sees a lower leading
        // exponent.
        p2 = alg_expand(p2);
        alg_delete(n);
        if (p2->tag == TAG_ERROR) {
            alg_delete(p2);
            alg_delete(W);
            alg_delete(thn);
            return rs_fail(p, rest);
        }
        alg_expr_node* q = nullptr;
        alg_expr_node* r = alg_risch_logcase_polynomial(p2, theta, x, 0, &q);
        alg_delete(p);
        *rest = q;
        return int_plus(int_times(W, thn), r);
    }
    alg_delete(cn);
    // Here W contains θ itself, as for ln(x)/x, where c_n = 1/x and W = ln(x). With w the
    // coefficient of θ in W, the piece w θ^(n+1)/(n+1) is split off, here ln(x)^2/2. Only the w θ'
    // part of c_n is removed, so the degree may stay at n; passing flag 1 keeps this step from
    // following itself directly.
    if (cmp == 0 && !flag) {
        alg_expr_node* wl = alg_coefficient_list(alg_copy(W), theta);
        alg_expr_node* w = (wl && wl->tag == TAG_LIST && wl->count > 0) ? alg_copy(int_pair_coefficient(wl->first))
                                                                         : nullptr;
        alg_delete(wl);
        // The split-off piece has derivative w θ' θ^n only when w is constant in x.
        if (w && !int_has_x(w, x)) {
            alg_expr_node* thn = int_pow(alg_copy(theta), alg_copy(n));
            alg_expr_node* p2 = alg_expand(int_minus(alg_copy(p), int_times(int_times(alg_copy(w), dtheta), thn)));
            alg_expr_node* n1 = int_plus(n, alg_one());
            alg_expr_node* thn1 = int_pow(alg_copy(theta), alg_copy(n1));
            alg_expr_node* top = int_div(int_times(w, thn1), n1);
            alg_expr_node* q = nullptr;
            alg_expr_node* r = alg_risch_logcase_polynomial(p2, theta, x, 1, &q);
            alg_delete(W);
            alg_delete(p);
            *rest = q;
            return int_plus(r, top);
        }
        alg_delete(w);
    }
    alg_delete(dtheta);
    alg_delete(n);
    alg_delete(W);
    return rs_fail(p, rest);
}

// Writes p as c1 d + c0 and integrates by parts with q, the integral of d: the result is c1 q plus
// the integral of c0 - q c1'. For g(x) + x g'(x), c1 = x and q = g(x), so that remainder vanishes
// and x g(x) is left. Takes ownership of p and d; on failure p comes back whole in rest.
alg_expr_node* alg_risch_diffcase_polynomial(alg_expr_node* p, alg_expr_node* d, const alg_expr_node* x,
                                             alg_expr_node** rest) {
    *rest = p;
    alg_expr_node* list = alg_coefficient_list(alg_copy(p), d);
    if (!list || list->tag != TAG_LIST || list->count == 0 || !alg_is_numeric_one(int_pair_exponent(list->first))) {
        alg_delete(list);
        alg_delete(d);
        return alg_zero();
    }
    alg_expr_node* c1 = alg_copy(int_pair_coefficient(list->first));
    // A list with a single pair means that p has no part free of d.
    alg_expr_node* c0 = list->count >= 2 ? alg_copy(int_pair_coefficient(alg_operand(list, 2))) : alg_zero();
    alg_delete(list);
    // Both g and v point into d, so d has to stay alive until q is built.
    const alg_expr_node* g = d->first;
    const alg_expr_node* v = alg_operand(d, 2);
    alg_expr_node* q = nullptr;
    // A derivative in another variable changes places with the integral: g is integrated over x
    // first, then differentiated by v to the same order.
    if (alg_compare(v, x) != 0) {
        alg_expr_node* wq = nullptr;
        alg_expr_node* W = alg_integrate_nonrecursive(alg_copy(g), x, &wq);
        if (!int_is_zero(wq)) {
            alg_delete(wq);
            alg_delete(W);
            alg_delete(c1);
            alg_delete(c0);
            alg_delete(d);
            return alg_zero();
        }
        alg_delete(wq);
        q = alg_create_binary_nonnumber(TAG_DIFF, W, alg_copy(v));
        if (d->count >= 3) alg_append(q, alg_copy(alg_operand(d, 3)));
        q = alg_evaluate(q);
    } else if (d->count >= 3) {
        // Integrating over the derivative's own variable lowers the order by one; order 1 leaves g
        // itself.
        alg_expr_node* k = int_minus(alg_copy(alg_operand(d, 3)), alg_one());
        if (alg_is_numeric_zero(k)) {
            alg_delete(k);
            q = alg_copy(g);
        } else {
            q = alg_create_binary_nonnumber(TAG_DIFF, alg_copy(g), alg_copy(v));
            alg_append(q, k);
            q->flags |= ALG_FINAL;
        }
    } else if (d->count == 2) {
        q = alg_copy(g);
    } else {
        q = int_times(alg_copy(d), alg_copy(x));
    }
    alg_delete(d);
    alg_expr_node* dc1 = alg_derivative(alg_copy(c1), x);
    alg_expr_node* iq = nullptr;
    // The remainder must integrate completely. Otherwise the partial result is dropped, and rest
    // still holds p, which is freed only after success.
    alg_expr_node* I = alg_integrate_nonrecursive(int_minus(c0, int_times(alg_copy(q), dc1)), x, &iq);
    if (!int_is_zero(iq)) {
        alg_delete(iq);
        alg_delete(I);
        alg_delete(q);
        alg_delete(c1);
        return alg_zero();
    }
    alg_delete(iq);
    alg_delete(p);
    *rest = alg_zero();
    return int_plus(I, int_times(c1, q));
}
