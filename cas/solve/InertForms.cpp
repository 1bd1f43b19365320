/*
 * Rewrites an expression tree so that the polynomial algorithms meet opaque nodes in place of
 * parts they cannot work on. The entry points at the end share one recursive walk, inert_treat,
 * and differ just in the InertKind passed down it: sums and products are treated operand by
 * operand, powers go to their own rule, reals and complex numbers are wrapped. The walk edits or
 * replaces nodes, so callers must go on with the returned pointer.
 */
#include "cas/solve/InertForms.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/SignTests.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"

namespace {

enum class InertKind { Full, Gcd, Rational, Numbers };

alg_expr_node* inert_wrap(alg_expr_node* x) { return alg_create_unary(TAG_INERT, x); }

alg_expr_node* inert_treat(alg_expr_node* e, InertKind kind);

// Every operand treated in place.
alg_expr_node* inert_operands(alg_expr_node* e, InertKind kind) {
    e->first = inert_treat(e->first, kind);
    for (alg_link_node* c = e->rest; c; c = c->next) c->operand = inert_treat(c->operand, kind);
    return alg_compute_numeric_flag(e);
}

// base^k as a raw power node: evaluating it would undo the wrapping.
alg_expr_node* inert_power(alg_expr_node* base, alg_expr_node* k) { return alg_create_binary(TAG_POWER, base, k); }

// The comparison result 1 means greater, so 32767 itself is still accepted; negative and
// non-integer exponents are refused.
bool inert_small_natural(const alg_expr_node* n) {
    return n->tag == TAG_INTEGER && !ip_is_negative(alg_integer_of(n)) && ip_unsigned_compare_long(alg_integer_of(n), 32767) != 1;
}

// u^(k*w) with an integer first factor k of the exponent.
alg_expr_node* inert_integer_multiple(alg_expr_node* p) {
    // For u^(-3*w) outer is 3, the division leaves w, and the sign moves into it: the result is
    // inert(u^(-w))^3, with a positive outer exponent.
    alg_expr_node* u = p->first;
    alg_expr_node* exponent = p->rest->operand;
    const ip_integer* k = alg_integer_of(exponent->first);
    const bool negative = ip_is_negative(k);
    alg_expr_node* outer = exCreateInteger(ip_abs(ip_copy(k)));
    // The rest of the exponent, signed so that u^(k*w) = (u^rest)^|k|.
    alg_expr_node* rest = alg_expression_divided_by_expression(alg_copy(exponent), exCreateIntegerCopy(k));
    if (negative) rest = alg_expression_times_expression(rest, alg_minus_one());
    alg_expr_node* inner = alg_expression_to_power(alg_copy(u), rest);
    // u, exponent and k all point into p, so it can go only after they have been copied.
    alg_delete(p);
    return inert_power(inert_wrap(inner), outer);
}

alg_expr_node* inert_power_rule(alg_expr_node* p, InertKind kind) {
    alg_expr_node* exponent = p->rest->operand;
    if (inert_small_natural(exponent) || (kind == InertKind::Rational && exponent->tag == TAG_INTEGER)) {
        p->first = inert_treat(p->first, kind);
        return alg_compute_numeric_flag(p);
    }
    if (kind == InertKind::Rational) return inert_wrap(p);
    if (exponent->tag == TAG_TIMES && exponent->count >= 2 && exponent->first->tag == TAG_INTEGER &&
        alg_expression_compare_to_zero(p->first) == 1)
        return inert_integer_multiple(p);
    // With the exponent 7/3 the division gives whole = 2 and r = 1, so u^(7/3) becomes
    // inert(u^(1/3)) * u^2.
    if (kind == InertKind::Full && exponent->tag == TAG_RATIONAL &&
        ip_compare(alg_integer_of(exponent->first), alg_integer_of(exponent->rest->operand)) == 1) {
        ip_integer* num = nullptr;
        ip_integer* den = nullptr;
        alg_numerator_denominator(alg_copy(exponent), &num, &den);
        // p/q = whole + r/q with 0 < r < q, p and q positive.
        ip_integer* r = nullptr;
        alg_expr_node* whole = exCreateInteger(ip_quotient_remainder(num, ip_copy(den), &r));
        alg_expr_node* small = alg_make_rational(r, den);
        alg_expr_node* u = alg_copy(p->first);
        alg_delete(p);
        alg_expr_node* wrapped = inert_wrap(alg_expression_to_power(alg_copy(u), small));
        // The base of the kept power is treated as well, so reals or further powers inside it get
        // their own wrappers.
        alg_expr_node* kept = inert_power(inert_treat(u, kind), whole);
        return alg_create_binary(TAG_TIMES, wrapped, kept);
    }
    return inert_wrap(p);
}

alg_expr_node* inert_treat(alg_expr_node* e, InertKind kind) {
    if (!e) return e;
    alg_check_stack();
    switch (e->tag) {
    case TAG_REAL:
    case TAG_COMPLEX:
    case TAG_INERT:
        return inert_wrap(e);
    case TAG_PLUS:
    case TAG_TIMES:
        return e->count > 0 ? inert_operands(e, kind) : e;
    case TAG_POWER:
        if (e->count != 2) return e;
        // Here the exponent is treated like any other operand: x^2.5 becomes x^inert(2.5), where
        // the power rule would wrap the whole power.
        if (kind == InertKind::Numbers) return inert_operands(e, kind);
        return inert_power_rule(e, kind);
    default:
        return e;
    }
}

} // namespace

alg_expr_node* alg_make_inert(alg_expr_node* expr) { return inert_treat(expr, InertKind::Full); }
alg_expr_node* alg_make_inert_gcd(alg_expr_node* expr) { return inert_treat(expr, InertKind::Gcd); }
alg_expr_node* alg_make_inert_rational(alg_expr_node* expr) { return inert_treat(expr, InertKind::Rational); }
alg_expr_node* alg_make_inert_numbers(alg_expr_node* expr) { return inert_treat(expr, InertKind::Numbers); }
