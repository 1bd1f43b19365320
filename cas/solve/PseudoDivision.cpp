/*
 * Divides one polynomial in w by another without dividing coefficients, by cancelling the top term
 * of the remainder again and again. Each round multiplies remainder, quotient and multiplier by
 * the divisor's leading coefficient, so that multiplier*a = quotient*b + rest holds after it. The
 * loop ends once the remainder's degree falls below the divisor's; a failure on the way frees the
 * trees held so far.
 */
#include "cas/solve/PseudoDivision.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Expansion.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"

namespace {

// Past this many steps the division gives up (the degree drops each step).
constexpr int kMaxSteps = 256;

// The degree of e in w and a copy of its leading coefficient: -1 for 0,
// -2 when an exponent is no small non-negative integer.
int pd_leading(const alg_expr_node* e, const alg_expr_node* w, alg_expr_node** lc) {
    *lc = nullptr;
    alg_expr_node* list = alg_coefficient_list(alg_copy(e), w);
    int degree = list->tag == TAG_LIST ? -1 : -2;
    for (int i = 1; list->tag == TAG_LIST && i <= list->count; ++i) {
        const alg_expr_node* k = alg_operand(list, i)->first;
        if (k->tag != TAG_INTEGER || ip_is_negative(alg_integer_of(k)) || alg_integer_of(k)->length > 1) {
            degree = -2;
            break;
        }
        // The first pair is taken as the leading one, so the list must run from the highest
        // exponent down; later pairs are only checked.
        if (i == 1) degree = alg_integer_of(k)->digit[0];
    }
    if (degree >= 0) *lc = alg_copy(list->first->rest->operand);
    alg_delete(list);
    return degree;
}

void pd_fail(alg_expr_node* a, alg_expr_node* b, alg_expr_node* lcB, alg_expr_node* q, alg_expr_node* m) {
    alg_delete(a);
    alg_delete(b);
    alg_delete(lcB);
    alg_delete(q);
    alg_delete(m);
}

} // namespace

bool alg_extended_pseudo_qr(alg_expr_node* a, alg_expr_node* b, const alg_expr_node* w, alg_expr_node** q,
                            alg_expr_node** r, alg_expr_node** m) {
    alg_expr_node* lcB;
    const int degB = pd_leading(b, w, &lcB);
    alg_expr_node* quotient = alg_zero();
    alg_expr_node* multiplier = alg_one();
    if (degB < 1) {
        pd_fail(a, b, lcB, quotient, multiplier);
        return false;
    }
    alg_expr_node* rest = alg_expand(a);
    for (int step = 0;; ++step) {
        CASBreakCheck0();
        alg_expr_node* lcR;
        const int degR = pd_leading(rest, w, &lcR);
        if (degR == -2 || step > kMaxSteps) {
            alg_delete(lcR);
            // alg_expand has consumed a by now, so rest is freed in its place.
            pd_fail(rest, b, lcB, quotient, multiplier);
            return false;
        }
        // A remainder of 0 has degree -1, so an exact division ends here too.
        if (degR < degB) {
            alg_delete(lcR);
            break;
        }
        // For x^2 by 2*x + 1: s = x gives q = x, rest = -x, m = 2; then s = -1 gives q = 2*x - 1,
        // rest = 1, m = 4.
        alg_expr_node* s = alg_expression_times_expression(lcR, alg_expression_to_power(alg_copy(w), alg_from_long(degR - degB)));
        quotient = alg_expand(alg_expression_plus_expression(alg_expression_times_expression(alg_copy(lcB), quotient), alg_copy(s)));
        rest = alg_expand(alg_expression_minus_expression(alg_expression_times_expression(alg_copy(lcB), rest),
                                                          alg_expression_times_expression(s, alg_copy(b))));
        multiplier = alg_expression_times_expression(multiplier, alg_copy(lcB));
    }
    alg_delete(b);
    alg_delete(lcB);
    *q = quotient;
    *r = rest;
    *m = multiplier;
    return true;
}
