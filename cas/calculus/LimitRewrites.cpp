/*
 * Reshapes expressions before a limit is taken, so that growth rates show in the tree. A quotient
 * is brought over a common denominator, the dominant exponential is sought in each part, the two
 * winners are compared, and both parts are divided through. Separate rewrites replace factorials
 * and (-1)^x, and one shortcut gives the limit of a linear polynomial against a factorial root
 * directly. The rewrites own the expression passed in, while the variable is only borrowed.
 */
#include "cas/calculus/LimitRewrites.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/RewriteWalk.h"
#include "cas/algebra/SignTests.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/linalg/ListOps.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/Degree.h"

namespace {

// Tells whether e is a power with x in its exponent. The base may hold x too, so x^x counts as
// well as 2^x, while x^2 does not.
int rw_is_exponential(const alg_expr_node* e, const alg_expr_node* x) {
    if (!e || e->tag != TAG_POWER || e->count != 2) return 0;
    if (!alg_contains_var(alg_operand(e, 2), x)) return 0;
    // (-1)^g counts only where x is known to exceed 1; nothing here knows it.
    if (alg_is_numeric_minus_one(e->first)) return 0;
    return 1;
}

// num/den (consumed), each expanded first.
alg_expr_node* rw_divide_expanded(alg_expr_node* a, alg_expr_node* v) {
    return alg_expand(alg_expression_divided_by_expression(a, v));
}

// u^u e^(-u) (2 pi u)^(1/2).
alg_expr_node* rw_stirling(alg_expr_node* u) {
    // The first two factors use copies because u itself goes into the last one; building that one
    // earlier would leave the others reading a tree already given away.
    alg_expr_node* a = alg_expression_to_power(alg_copy(u), alg_copy(u));
    alg_expr_node* b = alg_expression_to_power(alg_e(), alg_expression_times_expression(alg_minus_one(), alg_copy(u)));
    alg_expr_node* c = alg_expression_to_power(
        alg_expression_times_expression(alg_expression_times_expression(alg_two(), alg_pi()), u), alg_half());
    return alg_expression_times_expression(alg_expression_times_expression(a, b), c);
}

// A linear polynomial in x.
int rw_is_linear(const alg_expr_node* e, const alg_expr_node* x) {
    if (!alg_contains_var(e, x)) return 0;
    // The coefficient list starts with the highest degree, as a pair of degree and coefficient, so
    // 3x + 2 passes on the 1 of its first pair. A coefficient that still holds x rejects the
    // expression.
    alg_expr_node* l = alg_coefficient_list(alg_copy(e), x);
    const bool ok = l && l->tag == TAG_LIST && l->count >= 1 && !alg_contains_var(l, x) &&
                    alg_is_numeric_one(l->first->first);
    alg_delete(l);
    return ok;
}

// (u!)^(x^-1).
int rw_is_factorial_root(const alg_expr_node* e, const alg_expr_node* x) {
    if (!e || e->tag != TAG_POWER || e->count != 2 || e->first->tag != TAG_FACTORIAL) return 0;
    const alg_expr_node* k = alg_operand(e, 2);
    return k->tag == TAG_POWER && alg_are_same(k->first, x) && alg_is_numeric_minus_one(alg_operand(k, 2));
}

// Coefficient of the highest power of x, as a copy the caller owns: 3 for 3x + 2, and 0 when the
// list is empty or no list comes back.
alg_expr_node* rw_leading(const alg_expr_node* e, const alg_expr_node* x) {
    alg_expr_node* l = alg_coefficient_list(alg_copy(e), x);
    alg_expr_node* c = (l && l->tag == TAG_LIST && l->count > 0) ? alg_copy(alg_operand(l->first, 2)) : alg_zero();
    alg_delete(l);
    return c;
}

} // namespace

// Compares the exponents first and, if they differ by an integer, the bases. A null p loses, a
// null q or one that is no power is dominated. p must be a two-operand power, since its base and
// exponent are read unchecked.
int alg_comp_power(const alg_expr_node* p, const alg_expr_node* q, alg_expr_node** divisor) {
    if (divisor) *divisor = nullptr;
    if (!p) return 0;
    if (!q) return 1;
    const bool qPower = q->tag == TAG_POWER && q->count == 2;
    const alg_expr_node* b1 = p->first;
    const alg_expr_node* g1 = alg_operand(p, 2);
    alg_expr_node* delta = qPower ? alg_expression_minus_expression(alg_copy(g1), alg_copy(alg_operand(q, 2)))
                                  : alg_copy(g1);
    int answer;
    if (delta->tag != TAG_INTEGER) {
        // A non-integer difference decides alone: 2^x against 2^(2x) gives -x, so p loses.
        answer = !(alg_expression_is_minus(delta) && qPower);
    } else {
        alg_expr_node* beta =
            alg_expression_minus_expression(alg_copy(b1), alg_copy(qPower ? q->first : q));
        const bool negative = alg_limit_sign_of(beta) == -1;
        if (!negative || !qPower) {
            // 2^x against 3^x has exponent difference 0 and base difference -1, so the answer is 1
            // with the divisor 3^x, made of q's base and p's exponent. Without a divisor pointer
            // the same pair answers 0, which the search for the largest exponential relies on.
            answer = 1;
        } else if (divisor && beta->tag == TAG_INTEGER) {
            *divisor = alg_expression_to_power(alg_copy(q->first), alg_copy(g1));
            answer = 1;
        } else {
            answer = 0;
        }
        alg_delete(beta);
    }
    alg_delete(delta);
    return answer;
}

// *best must start null or as an owned copy, since it is deleted when a stronger exponential
// replaces it. For a non-leaf the result says only whether *best is set, so it is 1 also when an
// earlier walk filled it.
int alg_is_power_x(const alg_expr_node* e, const alg_expr_node* x, alg_expr_node** best) {
    if (!e || alg_is_leaf(e)) return 0;
    if (rw_is_exponential(e, x)) {
        if (!*best || !alg_comp_power(*best, e, nullptr)) {
            alg_delete(*best);
            *best = alg_copy(e);
        }
        return 1;
    }
    for (int i = 1; i <= e->count; ++i) {
        const alg_expr_node* op = alg_operand(e, i);
        // A power that is no exponential itself, such as (2^x + 1)^3, is compared as a whole too
        // once an exponential was found inside it.
        if (alg_is_power_x(op, x, best) && op->tag == TAG_POWER && !alg_comp_power(*best, op, nullptr)) {
            alg_delete(*best);
            *best = alg_copy(op);
        }
    }
    return *best != nullptr;
}

// Works on a copy and keeps f intact, so each exit before the division can return f itself. The
// size limits bound the cost of the common denominator and the expansions.
alg_expr_node* alg_is_frac_and_power_x(alg_expr_node* f, const alg_expr_node* x) {
    if (!alg_type_is_present(f, TAG_POWER)) return f;
    const int size = alg_nodecount(f);
    if ((f->tag == TAG_PLUS && size > 100) || size > 450) return f;
    alg_expr_node* n = nullptr;
    alg_expr_node* d = nullptr;
    alg_extract_numerator_denominator(alg_comden_recursive(alg_copy(f)), &n, &d);
    if (alg_is_numeric_one(d) || (alg_is_leaf(n) && alg_is_leaf(d))) {
        alg_delete(n);
        alg_delete(d);
        return f;
    }
    alg_expr_node* pn = nullptr;
    alg_expr_node* pd = nullptr;
    alg_is_power_x(n, x, &pn);
    alg_is_power_x(d, x, &pd);
    if (!pn && !pd) {
        alg_delete(n);
        alg_delete(d);
        return f;
    }
    alg_expr_node* divisor = nullptr;
    alg_expr_node* p;
    // At least one of the two is set here and a null one loses, so p is not null afterwards.
    if (alg_comp_power(pn, pd, &divisor)) {
        p = pn;
        alg_delete(pd);
    } else {
        p = pd;
        alg_delete(pn);
        divisor = nullptr;
    }
    if (divisor) {
        // For 2^x/3^x the divisor is 3^x and the numerator a bare power of the same exponent, so
        // only its base is divided, giving (2/3)^x.
        if (n->tag == TAG_POWER && divisor->tag == TAG_POWER && alg_are_same(alg_operand(n, 2), alg_operand(divisor, 2))) {
            alg_expr_node** base = rw_slot(n, 1);
            *base = alg_expression_divided_by_expression(*base, alg_copy(divisor->first));
            n = alg_evaluate(n);
        } else {
            n = rw_divide_expanded(n, alg_copy(divisor));
        }
        d = rw_divide_expanded(d, divisor);
        alg_delete(p);
    } else {
        // pn and pd serve only as flags that both parts held an exponential; the loser is already
        // deleted and must not be read. A base that holds x, as in x^x, is not divided through
        // either.
        if (!pn || !pd || alg_contains_var(p->first, x)) {
            alg_delete(p);
            alg_delete(n);
            alg_delete(d);
            return f;
        }
        n = rw_divide_expanded(n, alg_copy(p));
        d = rw_divide_expanded(d, p);
    }
    alg_delete(f);
    return alg_expression_divided_by_expression(n, d);
}

// A tree that already holds sin, cos or tan is left alone, as the sin node put in below could not
// be told from them. Exponents other than x and -x do not match, so (-1)^(2x) stays.
alg_expr_node* alg_minus_one_power_by_x(alg_expr_node* f, const alg_expr_node* x) {
    if (!alg_type_is_present(f, TAG_POWER) || alg_type_is_present3(f, TAG_SIN, TAG_COS, TAG_TAN)) return f;
    if (f->tag == TAG_POWER && f->count == 2 && alg_is_numeric_minus_one(f->first)) {
        const alg_expr_node* k = alg_operand(f, 2);
        alg_expr_node* minusX = alg_expression_times_expression(alg_minus_one(), alg_copy(x));
        const bool match = alg_are_same(k, x) || alg_are_same(k, minusX);
        alg_delete(minusX);
        if (match) {
            alg_expr_node* g = alg_copy(k);
            alg_delete(f);
            return alg_create_unary(TAG_SIN, g);
        }
        return f;
    }
    if (alg_is_leaf(f)) return f;
    for (int i = 1; i <= f->count; ++i) {
        alg_expr_node** slot = rw_slot(f, i);
        *slot = alg_minus_one_power_by_x(*slot, x);
    }
    return f;
}

// Operands are rewritten before the node, so a factorial inside another is already converted when
// the outer one is. Factorials free of x, such as 5!, stay exact.
alg_expr_node* alg_factorial_convert_power(alg_expr_node* f, const alg_expr_node* x) {
    if (!alg_type_is_present(f, TAG_FACTORIAL) || alg_is_leaf(f)) return f;
    for (int i = 1; i <= f->count; ++i) {
        alg_expr_node** slot = rw_slot(f, i);
        *slot = alg_factorial_convert_power(*slot, x);
    }
    if (f->tag == TAG_FACTORIAL && f->count == 1 && alg_contains_var(f, x)) {
        alg_expr_node* u = alg_list_pop(f);
        alg_delete(f);
        return rw_stirling(u);
    }
    return f;
}

// Converts factorials after bringing the tree to a quotient. A bare factorial over a denominator
// that holds one too is written as (d/n)^(-1), so x!/(x! + 2^x) becomes the reciprocal of x!/x! +
// 2^x/x!.
alg_expr_node* alg_factorial_convert_power_hack(alg_expr_node* f, const alg_expr_node* x) {
    if (!alg_type_is_present(f, TAG_FACTORIAL) || alg_is_leaf(f)) return f;
    alg_expr_node* n = nullptr;
    alg_expr_node* d = nullptr;
    alg_extract_num_denom(f, &n, &d);
    alg_expr_node* r;
    if (alg_type_is_present(n, TAG_FACTORIAL) && alg_type_is_present(d, TAG_FACTORIAL) && n->tag == TAG_FACTORIAL) {
        alg_expr_node* q;
        if (d->tag == TAG_PLUS) {
            q = alg_create_tagged(TAG_PLUS, 0);
            while (d->count > 0)
                alg_append(q, alg_create_binary_nonnumber(
                                  TAG_TIMES, alg_list_pop(d),
                                  alg_create_binary_nonnumber(TAG_POWER, alg_copy(n), alg_minus_one())));
            alg_delete(d);
        } else {
            q = alg_create_binary_nonnumber(TAG_TIMES, d,
                                            alg_create_binary_nonnumber(TAG_POWER, alg_copy(n), alg_minus_one()));
        }
        alg_delete(n);
        r = alg_create_binary_nonnumber(TAG_POWER, q, alg_minus_one());
    } else {
        r = alg_create_binary_nonnumber(TAG_TIMES, n, alg_create_binary_nonnumber(TAG_POWER, d, alg_minus_one()));
    }
    // r is a product or a power here, not a factorial, so converting its operands is enough.
    for (int i = 1; i <= r->count; ++i) {
        alg_expr_node** slot = rw_slot(r, i);
        *slot = alg_factorial_convert_power(*slot, x);
    }
    return alg_evaluate(r);
}

// Rests on Stirling's formula: (u!)^(1/x) grows like x/e when u is x plus a constant. So (2x +
// 1)/(x!)^(1/x) tends to 2e and the inverse quotient to 1/(2e).
alg_expr_node* alg_special_hack_for_exp(alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* point,
                                        const alg_expr_node* c, const alg_expr_node* s) {
    (void)point;
    if (!alg_type_is_present(f, TAG_FACTORIAL)) {
        alg_delete(f);
        return nullptr;
    }
    alg_expr_node* n = nullptr;
    alg_expr_node* d = nullptr;
    alg_extract_num_denom(f, &n, &d);
    const alg_expr_node* poly = nullptr;
    const alg_expr_node* root = nullptr;
    bool inverted = false;
    if (rw_is_linear(n, x) && rw_is_factorial_root(d, x)) {
        poly = n;
        root = d;
    } else if (rw_is_linear(d, x) && rw_is_factorial_root(n, x)) {
        poly = d;
        root = n;
        inverted = true;
    }
    alg_expr_node* result = nullptr;
    if (poly) {
        alg_expr_node* lu = rw_leading(root->first->first, x);
        // u needs the leading coefficient 1: the root of (2x)! would grow like the square
        // (2x/e)^2, not linearly.
        if (alg_is_numeric_one(lu) && rw_is_linear(root->first->first, x)) {
            alg_expr_node* l = alg_expression_times_expression(alg_e(), rw_leading(poly, x));
            if (inverted) l = alg_expression_to_power(l, alg_minus_one());
            result = alg_expression_plus_expression(alg_expression_times_expression(alg_copy(c), l), alg_copy(s));
        }
        alg_delete(lu);
    }
    alg_delete(n);
    alg_delete(d);
    return result;
}
