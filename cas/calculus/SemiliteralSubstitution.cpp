// The change of variable as a tree rewrite: a pattern u becomes t, and so do
// its powers, products that lose x once multiplied by u, the variable itself
// when u is a power or a root of a linear expression in it, and the
// arguments of arcsine and arccosine.
#include <cstring>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Simplify.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/Degree.h"

namespace {

// A difference of this many nodes or more is compared with zero unsimplified, so an even integrand
// may then be reported as not even.
constexpr int kEvenOddSimplifyGuard = 50;

bool sl_is_power(const alg_expr_node* n) { return n && n->tag == TAG_POWER && n->count == 2; }

bool sl_is_substitution_symbol(const alg_expr_node* n) {
    return n->tag == TAG_SYMBOL && std::strncmp(alg_symbol_name(n), "_INTEGR", 7) == 0;
}

// The numerator of an integer or rational exponent is even.
bool sl_even_numerator(const alg_expr_node* e) {
    // Digits are base 256, least significant first.
    if (e->tag == TAG_INTEGER) return (alg_integer_of(e)->digit[0] & 1) == 0;
    if (e->tag == TAG_RATIONAL) return (alg_integer_of(e->first)->digit[0] & 1) == 0;
    // Any other exponent, a symbol for instance, counts as not even and so does not hold back the
    // rewrite of the base below.
    return false;
}

// u is ln(|v|) or log(|v|) and p the same function of v.
bool sl_log_abs_match(const alg_expr_node* u, const alg_expr_node* p) {
    // ln(v) is real only for v > 0, where |v| = v; with complex results allowed the two differ for
    // negative v.
    if (get_complex_result_ok()) return false;
    if ((u->tag != TAG_LN && u->tag != TAG_LOG) || u->count != 1 || p->tag != u->tag || p->count != 1) return false;
    const alg_expr_node* a = u->first;
    return a->tag == TAG_ABS && a->count == 1 && alg_compare(a->first, p->first) == 0;
}

} // namespace

// Finds q with p = u^q for powers of one base: 2^(3·x) against 2^x gives 3. The quotient may be
// symbolic but not a fraction, and a base holding x is accepted only if it is a sine or cosine.
// The caller owns q.
alg_expr_node* ex_smart_power_discovery(const alg_expr_node* u, const alg_expr_node* p, const alg_expr_node* x) {
    if (!sl_is_power(u) || !sl_is_power(p) || alg_compare(u->first, p->first) != 0) return nullptr;
    const alg_expr_node* b = u->first;
    if (b->tag != TAG_SIN && b->tag != TAG_COS && int_has_x(b, x)) return nullptr;
    alg_expr_node* q = int_div(alg_copy(alg_operand(p, 2)), alg_copy(alg_operand(u, 2)));
    if (int_has_x(q, x) || q->tag == TAG_RATIONAL) {
        alg_delete(q);
        return nullptr;
    }
    return q;
}

// Returns 0 for an even f and 1 for everything else, not just odd ones: x^2 gives 0, while x^3 and
// x + 1 both give 1.
int alg_check_EVENorODD_for_integrate(const alg_expr_node* f, const alg_expr_node* x) {
    alg_expr_node* g = alg_copy(f);
    alg_expr_node* minusX = int_times(alg_minus_one(), alg_copy(x));
    alg_simple_subst_and_eval(&g, x, minusX);
    alg_delete(minusX);
    alg_expr_node* d = int_minus(alg_copy(f), g);
    if (alg_nodecount(d) < kEvenOddSimplifyGuard) d = alg_simplify(d);
    const int odd = !int_is_zero(d);
    alg_delete(d);
    return odd;
}

// Rewrites *tree in place, trying the whole node before its operands, so the largest match wins
// and a replaced node is not entered again. A result of 1 says only that something changed; x may
// still occur elsewhere in the tree. u and t are borrowed and copied at each use.
int alg_semiliteral_substitution_core(const alg_expr_node* x, const alg_expr_node* u, const alg_expr_node* t,
                                      alg_expr_node** tree, int evenOdd) {
    alg_expr_node* p = *tree;
    if (!p) return 0;
    CASBreakCheck0();
    if (alg_compare(p, u) == 0 || sl_log_abs_match(u, p)) {
        alg_delete(p);
        *tree = alg_copy(t);
        return 1;
    }
    if (sl_is_power(u) && sl_is_power(p)) {
        if (alg_expr_node* q = ex_smart_power_discovery(u, p, x)) {
            alg_delete(p);
            *tree = int_pow(alg_copy(t), q);
            return 1;
        }
        // Bases holding x come here, and only whole quotients from 0 up are taken: with u = x^2,
        // x^6 becomes t^3, but x^3 would need t^(3/2), which loses the sign of x.
        if (alg_compare(u->first, p->first) == 0) {
            alg_expr_node* q = int_div(alg_copy(alg_operand(p, 2)), alg_copy(alg_operand(u, 2)));
            if (q->tag == TAG_INTEGER && alg_numeric_sign(q) >= 0) {
                alg_delete(p);
                *tree = int_pow(alg_copy(t), q);
                return 1;
            }
            const bool negative = alg_is_negative_real(q);
            alg_delete(q);
            if (negative && get_complex_result_ok()) return 0;
        }
    }
    // Without this stop a 0 would pass the product test, as u·0 is a number, and be reported as a
    // change.
    if (alg_is_number(p)) return 0;
    // Product test: u·p a number, another leaf, or smaller and free of x
    // once u becomes t.
    alg_expr_node* P = int_times(alg_copy(u), alg_copy(p));
    if (alg_is_number(P) || (alg_is_leaf(P) && alg_compare(P, u) != 0)) {
        alg_delete(p);
        *tree = int_div(P, alg_copy(t));
        return 1;
    }
    if (alg_nodecount(P) < alg_nodecount(p)) {
        alg_expr_node* s = alg_copy(P);
        // Both conditions matter: u must really occur in the product, and replacing it must remove
        // x completely, or the trial copy is dropped.
        if (alg_simple_subst_and_eval(&s, u, t) && !int_has_x(s, x)) {
            alg_delete(P);
            alg_delete(p);
            *tree = int_div(s, alg_copy(t));
            return 1;
        }
        alg_delete(s);
    }
    alg_delete(P);
    if (sl_is_power(u) && p->tag == TAG_SYMBOL && alg_compare(u->first, p) == 0) {
        const alg_expr_node* e = alg_operand(u, 2);
        const bool even = sl_even_numerator(e);
        // t^(1/e) gives back only |x| when the numerator is even: x = -3 with u = x^2 gives t = 9
        // and the root 3. An even integrand (evenOdd 0) does not notice the lost sign; an odd
        // numerator, as in x^3, needs no such condition.
        if (!even || evenOdd == 0 || sl_is_substitution_symbol(p)) {
            alg_delete(p);
            *tree = int_pow(alg_copy(t), int_div(alg_one(), alg_copy(e)));
            return 1;
        }
        return 0;
    }
    // Two different square roots meet here, equal ones having matched above. Going on into the
    // operands would open sqrt(x+1) for u = sqrt(x) and leave sqrt(t^2+1).
    if (sl_is_power(u) && sl_is_power(p) && alg_is_half(alg_operand(u, 2)) && alg_is_half(alg_operand(p, 2))) return 0;
    if (sl_is_power(u) && alg_is_half(alg_operand(u, 2)) && p->tag == TAG_SYMBOL &&
        alg_poly_degree(u->first, p) == 1) {
        alg_expr_node* a = nullptr;
        if (int_linear_slope(u->first, p, &a)) {
            // Solves t = sqrt(a·p + k) for p: sqrt(2·x+3) has a = 2 and k = 3, so x becomes
            // (t^2-3)/2.
            alg_expr_node* k = int_minus(alg_copy(u->first), int_times(alg_copy(a), alg_copy(p)));
            alg_expr_node* t2 = int_pow(alg_copy(t), alg_two());
            if (!alg_is_numeric_zero(k)) t2 = int_minus(t2, k);
            else alg_delete(k);
            alg_delete(p);
            *tree = int_div(t2, a);
            return 1;
        }
    }
    // The whole argument has to match: for arcsin(2·x) the product 2·x becomes sin(t), while a
    // lone x stays.
    if ((u->tag == TAG_ARCSIN || u->tag == TAG_ARCCOS) && u->count == 1 && alg_compare(u->first, p) == 0) {
        alg_delete(p);
        *tree = int_fn(u->tag == TAG_ARCSIN ? TAG_SIN : TAG_COS, alg_copy(t));
        return 1;
    }
    if (alg_is_leaf(p) || p->count == 0) return 0;
    int changed = 0;
    alg_expr_node** slot = &p->first;
    alg_link_node* cell = p->rest;
    for (;;) {
        // The recursion gets the address of the pointer that holds the operand, so a replacement
        // is linked in directly. Joining the results with |= keeps the call from being skipped
        // once one operand has changed.
        changed |= alg_semiliteral_substitution_core(x, u, t, slot, evenOdd);
        if (!cell) break;
        slot = &cell->operand;
        cell = cell->next;
    }
    // This node is kept but its operands are new, so the mark it carried no longer applies; each
    // ancestor clears its own as the 1 passes upward.
    if (changed) p->flags &= static_cast<uint8_t>(~ALG_FINAL);
    return changed;
}
