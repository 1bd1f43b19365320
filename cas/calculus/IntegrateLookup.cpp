// The term lookup: sums split into terms, constant factors pulled out,
// Heaviside steps of a linear argument, and single factors handed to the
// basic table.
#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Expansion.h"
#include "cas/calculus/DeltaIntegrate.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"

namespace {

// The step's argument c·x or c·x + d: 1 with copies of c and d (d null for
// c·x).
int lkp_linear_step(const alg_expr_node* h, const alg_expr_node* x, alg_expr_node** c, alg_expr_node** d) {
    *c = *d = nullptr;
    if (h->tag != TAG_HEAVISIDE || h->count != 1) return 0;
    alg_expr_node* list = alg_coefficient_list(alg_copy(h->first), x);
    int ok = list && list->tag == TAG_LIST && !int_has_x(list, x) && (list->count == 1 || list->count == 2);
    if (ok) {
        // The pair for x must come first and a constant may follow: H(3x - 6) yields c = 3 and d =
        // -6.
        ok = alg_is_numeric_one(int_pair_exponent(list->first));
        if (ok && list->count == 2) ok = alg_is_numeric_zero(int_pair_exponent(alg_operand(list, 2)));
    }
    if (ok) {
        *c = alg_copy(int_pair_coefficient(list->first));
        if (list->count == 2) *d = alg_copy(int_pair_coefficient(alg_operand(list, 2)));
    }
    alg_delete(list);
    return ok;
}

alg_expr_node* lkp_step(alg_expr_node* arg) { return int_fn(TAG_HEAVISIDE, arg); }

// x·H(c x) or x·H(c x + d) + signum(c^2)·d·H(c x + d).
alg_expr_node* lkp_ramp(const alg_expr_node* h, alg_expr_node* c, alg_expr_node* d, const alg_expr_node* x) {
    // h is only borrowed, so each use copies its argument. c and d belong to this function: d is
    // consumed by the product, c is copied and then deleted.
    alg_expr_node* r = int_times(alg_copy(x), lkp_step(alg_copy(h->first)));
    if (d) {
        alg_expr_node* s = int_fn(TAG_SIGNUM, int_pow(alg_copy(c), alg_two()));
        r = int_plus(r, int_times(int_times(s, d), lkp_step(alg_copy(h->first))));
    }
    alg_delete(c);
    return r;
}

} // namespace

// Tries the cheap cases in turn: a term constant in x, a delta, a step, and then a product with a
// single factor in x. Because *rest starts as the term itself, a refusal needs only to return 0.
alg_expr_node* alg_integrate_term_lookup(alg_expr_node* term, const alg_expr_node* x, alg_expr_node** rest) {
    *rest = term;
    if (!term) return alg_zero();
    // Expansion can cancel x, as in (x + 1)^2 - x^2 - 2x, which is 1 and integrates to x. If x
    // remains, the copy is dropped and the term goes on in its given form.
    alg_expr_node* ex = alg_expand2(alg_copy(term));
    if (!int_has_x(ex, x)) {
        alg_delete(term);
        *rest = alg_zero();
        return int_times(ex, alg_copy(x));
    }
    alg_delete(ex);
    alg_expr_node* none = nullptr;
    // On success term has been replaced by the integrated part and none holds the remainder.
    if (alg_has_delta_and_can_be_integrated(&term, &none, x)) {
        *rest = none;
        return term;
    }
    alg_expr_node *c = nullptr, *d = nullptr;
    // Steps inside a sum or product arrive here and are taken only while the Heaviside flag is
    // set; alg_integrate_lookup handles a step that is the whole integrand without asking the
    // flag.
    if (get_heaviside() && lkp_linear_step(term, x, &c, &d)) {
        alg_expr_node* r = lkp_ramp(term, c, d, x);
        alg_delete(term);
        *rest = alg_zero();
        return r;
    }
    if (term->tag != TAG_TIMES) return alg_integrate_basic_table(term, x, rest);
    int withX = 0;
    // Counting stops at 2, since only none, one or more matter.
    for (int i = 1; i <= term->count && withX < 2; ++i)
        if (int_has_x(alg_operand(term, i), x)) ++withX;
    if (withX == 0) {
        *rest = alg_zero();
        return int_times(term, alg_copy(x));
    }
    // Two factors with x, as in x·sin(x), are beyond a table lookup. The term is not freed because
    // *rest still owns it.
    if (withX >= 2) return alg_zero();
    // Exactly one factor f holds x: k·∫f.
    alg_expr_node* f = nullptr;
    alg_expr_node* k = alg_create_tagged(TAG_TIMES, 0);
    while (term->count > 0) {
        alg_expr_node* op = alg_list_pop(term);
        if (!f && int_has_x(op, x)) f = op;
        else alg_append(k, op);
    }
    alg_delete(term);
    // Reduction makes the factor a plain expression: 5 for 5·sin(x), or 1 if no constant was
    // present.
    k = alg_evaluate(reduce_sum_product_list(k));
    alg_expr_node* q = nullptr;
    // The table may integrate f only in part, so k must scale the remainder q as well as the
    // result r. The remainder gets a copy because the return consumes k.
    alg_expr_node* r = alg_integrate_basic_table(f, x, &q);
    *rest = int_times(alg_copy(k), q);
    return int_times(k, r);
}

alg_expr_node* alg_integrate_lookup(alg_expr_node* f, const alg_expr_node* x, alg_expr_node** rest) {
    *rest = f;
    if (!f) return alg_zero();
    // Expanding first turns a product such as x·(x + 1) into a sum, whose terms each have a better
    // chance in the table.
    if (f->tag == TAG_TIMES) f = alg_expand(f);
    if (f->tag == TAG_PLUS) {
        alg_expr_node* results = alg_create_tagged(TAG_PLUS, 0);
        alg_expr_node* rests = alg_create_tagged(TAG_PLUS, 0);
        // Each term is looked up on its own, so one failure does not spoil the others: it comes
        // back in q and joins the rests, while integrated parts gather in results. Zeros are
        // dropped from both.
        while (f->count > 0) {
            alg_expr_node* q = nullptr;
            alg_expr_node* r = alg_integrate_term_lookup(alg_list_pop(f), x, &q);
            if (int_is_zero(r)) alg_delete(r);
            else alg_append(results, r);
            if (int_is_zero(q)) alg_delete(q);
            else alg_append(rests, q);
        }
        alg_delete(f);
        *rest = alg_evaluate(reduce_sum_product_list(rests));
        return alg_evaluate(reduce_sum_product_list(results));
    }
    alg_expr_node* q = nullptr;
    if (alg_has_delta_and_can_be_integrated(&f, &q, x)) {
        *rest = q;
        return f;
    }
    alg_expr_node *c = nullptr, *d = nullptr;
    if (lkp_linear_step(f, x, &c, &d)) {
        alg_expr_node* r = nullptr;
        // For H(6 - 2x), c = -2 and d = 6 give s = -3 and the result x - x·H(x - 3) + 3·H(x - 3):
        // x below the step and the constant 3 above it, so the two sides meet at x = 3.
        if (alg_is_negative_real(c)) {
            // H(c x + d) with c < 0 is 1 − H(x + d/c).
            alg_expr_node* s = d ? int_div(d, alg_copy(c)) : nullptr;
            alg_expr_node* arg = s ? int_plus(alg_copy(x), alg_copy(s)) : alg_copy(x);
            r = int_minus(alg_copy(x), int_times(alg_copy(x), lkp_step(alg_copy(arg))));
            if (s) r = int_minus(r, int_times(s, lkp_step(alg_copy(arg))));
            alg_delete(arg);
            // c is deleted only in this branch, because lkp_ramp consumes it in the other.
            alg_delete(c);
        } else {
            r = lkp_ramp(f, c, d, x);
        }
        alg_delete(f);
        *rest = alg_zero();
        return r;
    }
    return alg_integrate_term_lookup(f, x, rest);
}
