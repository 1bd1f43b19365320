/*
 * Raises integer, fraction, BCD and complex numbers to numeric powers and keeps the result exact
 * where it can. alg_numeric_power is the entrance: it merges errors, passes symbolic operands to
 * alg_expression_to_power and picks a routine by the tags of exponent and base. The routines also
 * call one another and the entrance again, for instance for the square roots inside a complex
 * root. Node arguments that are not const are used up, so a routine with a fallback to reals keeps
 * its operands until the exact attempt has succeeded. In graph mode several routines skip that
 * attempt.
 */
#include <initializer_list>

#include "cas/algebra/PowerRules.h"
#include "cas/algebra/ProductRules.h"
#include "cas/algebra/SumRules.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/ComplexFunctions.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/linalg/IntegerFactor.h"
#include "cas/linalg/ListOps.h"

namespace {

bool pow_is_error(const alg_expr_node* n) { return n && n->tag == TAG_ERROR; }

// Both operands go into one list, whose error codes are then collected into the fresh error node.
// Uses up a and b, so a caller returns the result at once.
alg_expr_node* pow_merge_errors(alg_expr_node* a, alg_expr_node* b) {
    alg_expr_node* empty = alg_create_tagged(TAG_ERROR, 0);
    empty->flags = ALG_FINAL;
    return alg_accumulate_error_nodes(alg_create_binary(TAG_LIST, a, b), empty);
}

// Marked final and numeric from the start, as the value needs no further evaluation.
alg_expr_node* pow_real_leaf(const obcd& x) {
    alg_expr_node* n = alg_create_tagged(TAG_REAL, 0);
    n->flags = ALG_FINAL | ALG_NUMERIC;
    alg_set_real(n, x);
    return n;
}

// The BCD value of an integer or rational node; false on failure.
bool pow_value_of(const alg_expr_node* n, obcd* out) {
    // Works on a copy, so n stays with the caller. A conversion that overflows or meets a zero
    // denominator gives a node of another tag, which the test below turns into false.
    alg_expr_node* r = alg_numeric_to_real(alg_copy(n));
    const bool ok = r && r->tag == TAG_REAL;
    if (ok) *out = alg_real_of(r);
    alg_delete(r);
    return ok;
}

// A fraction keeps its numerator node in first and its denominator node in rest->operand. Both
// functions return borrowed pointers that die with the node: copy the integer before deleting the
// fraction or handing it on.
const ip_integer* pow_num(const alg_expr_node* r) { return alg_integer_of(r->first); }
const ip_integer* pow_den(const alg_expr_node* r) { return alg_integer_of(r->rest->operand); }

// The lowest byte decides the parity. The sign plays no part, so -3 counts as odd.
bool pow_is_odd(const ip_integer* x) { return x->digit[0] & 1; }

// Tags up to TAG_STRING are left unmarked, and null passes through.
alg_expr_node* pow_flag_numeric(alg_expr_node* n) {
    if (n && n->tag > TAG_STRING) n->flags |= ALG_NUMERIC;
    return n;
}

// Does not reduce the fraction; q = 1 gives an integer node, because alg_make_rational does so.
alg_expr_node* pow_rational(int p, int q) {
    return alg_make_rational(ip_integer_from_long(p), ip_integer_from_long(q));
}

// Non-negative residue of p modulo m.
int pow_mod(int p, int m) { return ((p % m) + m) % m; }

// a^e for a real node a and a real exponent, with the real exponent's value.
alg_expr_node* pow_reals(alg_expr_node* base, alg_expr_node* exponent) {
    obcd x, y;
    // Both values must be read before the two deletes, which happen on success and on failure
    // alike.
    const bool ok = pow_value_of(base, &x) && pow_value_of(exponent, &y);
    alg_delete(base);
    alg_delete(exponent);
    if (!ok) return alg_create_error_node(15);
    return real_power_real(x, y);
}

} // namespace

// x^e for an integer node and an exponent from 0 to 255, since the exact path casts e to a byte.
// x^0 is 1 for every x, zero included. A power too large for an exact integer comes back as a BCD
// real instead.
alg_expr_node* alg_numeric_integer_power_byte(alg_expr_node* x, int e) {
    if (e == 1) return x;
    if (e == 0) {
        alg_delete(x);
        return alg_one();
    }
    if (!alg_get_graph_calc_ok()) {
        // The power is taken of a copy, because x is still needed for the BCD value if the exact
        // result fails.
        ip_integer* p = ip_integer_power_byte(ip_copy(alg_integer_of(x)), static_cast<uint8_t>(e));
        if (!ip_status(p)) {
            alg_delete(x);
            return exCreateInteger(p);
        }
        ip_delete(p);
    }
    obcd v;
    const bool ok = pow_value_of(x, &v);
    alg_delete(x);
    if (!ok) return alg_create_error_node(15);
    const obcd r = real_power_byte(v, e);
    // The real power can overflow as well; then its error code is returned in place of a leaf with
    // an unusable value.
    const int err = check_real_overflow_error(r);
    if (err) return alg_create_error_node(err);
    return pow_real_leaf(r);
}

// Computes x^|e| and inverts at the end when e is negative: 2^(-3) takes 8 and returns 1/8. For
// 0^(-3) the inversion meets 1/0 and gives the infinity of alg_make_rational.
alg_expr_node* alg_numeric_integer_power_integer(alg_expr_node* x, alg_expr_node* e) {
    const bool negative = ip_is_negative(alg_integer_of(e));
    if (alg_get_graph_calc_ok()) return pow_reals(x, e);
    alg_expr_node* result;
    // |e| is built on a copy, as e itself goes to pow_reals with its sign when the exact power
    // fails.
    ip_integer* k = ip_abs(ip_copy(alg_integer_of(e)));
    // One digit is one byte, so exponents up to 255 take the shorter routine, which has its own
    // fallback to reals.
    if (k->length == 1) {
        const int byte = k->digit[0];
        ip_delete(k);
        alg_delete(e);
        result = alg_numeric_integer_power_byte(x, byte);
    } else {
        ip_integer* p = ip_power(ip_copy(alg_integer_of(x)), k);
        if (ip_status(p)) {
            // Too large for an exact power: the signed power of the BCD values.
            ip_delete(p);
            return pow_reals(x, e);
        }
        alg_delete(x);
        alg_delete(e);
        result = exCreateInteger(p);
    }
    return negative ? alg_numeric_invert(result) : result;
}

// Raises numerator and denominator separately. (2/3)^(-2) gives n = 4 and d = 9, and the negative
// exponent swaps them to 9/4. If the fraction was in lowest terms, so is its power, and no gcd
// step is needed.
alg_expr_node* alg_numeric_rational_power_integer(alg_expr_node* x, alg_expr_node* e) {
    const bool negative = ip_is_negative(alg_integer_of(e));
    if (!alg_get_graph_calc_ok()) {
        ip_integer* n = ip_power(ip_copy(pow_num(x)), ip_abs(ip_copy(alg_integer_of(e))));
        ip_integer* d = ip_power(ip_copy(pow_den(x)), ip_abs(ip_copy(alg_integer_of(e))));
        // Both parts must be exact. If just one of them overflowed, both are dropped and the power
        // is computed from the BCD values.
        if (!ip_status(n) && !ip_status(d)) {
            alg_delete(x);
            alg_delete(e);
            return negative ? alg_make_rational(d, n) : alg_make_rational(n, d);
        }
        ip_delete(n);
        ip_delete(d);
    }
    // The real power of the fraction (or its reciprocal) and the real |e|.
    obcd v, k;
    const bool ok = pow_value_of(x, &v) && pow_value_of(e, &k);
    alg_delete(x);
    alg_delete(e);
    if (!ok) return alg_create_error_node(15);
    if (negative) {
        int err = 0;
        v = real_inverse(v, &err);
        if (err) return alg_create_error_node(15);
        k = real_neg(k);
    }
    return real_power_real(v, k);
}

// Power of a real or complex x by repeated squaring, from the highest bit of |e| down. For e = 5,
// binary 101, r starts as x, the middle bit squares it to x^2, and the last bit squares to x^4 and
// multiplies by x. A negative exponent is settled by one inversion after the loop.
alg_expr_node* alg_numeric_expression_power_integer(alg_expr_node* x, alg_expr_node* e) {
    const ip_integer* ev = alg_integer_of(e);
    const bool negative = ip_is_negative(ev);
    // Must come before the search for the top bit, since zero has no bit set.
    if (ip_is_zero(ev)) {
        alg_delete(x);
        alg_delete(e);
        return alg_one();
    }
    // Starts at the highest bit of the highest byte and walks down to the leading 1. For e = 5 it
    // starts at 7 and stops at 2.
    int top = 8 * ev->length - 1;
    while (top > 0 && !ip_get_bit(ev, top)) --top;
    if (x->tag == TAG_REAL) {
        obcd v;
        // Reals first try the guarded power, which gets the exponent bit by bit and the sign
        // apart. If it returns false, x and e are still whole and the general loop below takes
        // over.
        if (real_power_guarded(alg_real_of(x), top, [ev](int b) { return ip_get_bit(ev, b) != 0; }, negative, &v)) {
            alg_delete(x);
            alg_delete(e);
            return pow_real_leaf(v);
        }
    }
    // r starts as x itself, which accounts for the leading bit; hence the loop begins at top - 1.
    // An error stops it early.
    alg_expr_node* r = alg_copy(x);
    for (int b = top - 1; b >= 0 && !pow_is_error(r); --b) {
        r = alg_numeric_multiply(r, alg_copy(r));
        if (ip_get_bit(ev, b)) r = alg_numeric_multiply(r, alg_copy(x));
    }
    if (negative) r = alg_numeric_invert(r);
    if (negative && pow_is_error(r)) {
        // Once more with the negative exponent as a real.
        alg_delete(r);
        // e is used up here, so ev must not be read after this line. x is still owned and goes to
        // one of the two returns.
        alg_expr_node* re = alg_numeric_to_real(e);
        if (x->tag == TAG_COMPLEX) return alg_complex_exp(alg_numeric_multiply(re, alg_complex_ln(x)));
        return alg_numeric_real_power_real(x, re);
    }
    alg_delete(x);
    alg_delete(e);
    return r;
}

// The root P^(±r/q) of one factor, with the fraction r/q reduced first. For P = 2, r = 4 and q = 6
// the gcd is 2, so the base becomes 2^2 = 4 and the exponent 1/3. The base takes the whole
// numerator, so the exponent that remains is 1 or -1 over q/g. Uses up P.
alg_expr_node* alg_numeric_super_helper(ip_integer* P, int r, int q, int negative) {
    const int g = BYTE_gcd(static_cast<uint8_t>(q), static_cast<uint8_t>(r));
    alg_expr_node* base = exCreateInteger(ip_integer_power_byte(P, static_cast<uint8_t>(r / g)));
    alg_expr_node* exponent = pow_rational(negative ? -1 : 1, q / g);
    return pow_flag_numeric(alg_make_power(base, exponent));
}

// (-1)^(p/q) as cos(pi p/q) + i sin(pi p/q). Denominators 2, 3, 4, 6 and 12 have closed forms with
// square roots; others stay a power. The switches list only residues coprime to q, so e must be in
// lowest terms. e is only read and stays with the caller.
alg_expr_node* rational_power_of_minus_one(const alg_expr_node* e) {
    const int p = ip_integer_to_short(pow_num(e));
    const int q = ip_integer_to_short(pow_den(e));
    auto sqrtOf = [](int v) { return pow_flag_numeric(alg_make_power(alg_num(v), alg_half())); };
    auto plus = alg_expression_plus_expression;
    auto times = alg_expression_times_expression;
    auto neg = alg_numeric_neg;
    switch (q) {
    case 2:
        // The power repeats when p grows by 2q, so p is reduced modulo 2q, here 4. p = 5 gives 1
        // and so i; p = -1 gives 3 and so -i.
        return pow_mod(p, 4) == 1 ? alg_i() : alg_minus_i();
    case 3: {
        // The height i 3^(1/2)/2 of the angle of 60 degrees. It is a lambda because each use needs
        // a tree of its own.
        auto t = [&] { return times(alg_numeric_multiply(alg_i(), alg_half()), sqrtOf(3)); };
        switch (pow_mod(p, 6)) {
        case 1: return plus(alg_half(), t());
        case 2: return plus(alg_minus_half(), t());
        case 4: return plus(alg_minus_half(), neg(t()));
        // Residue 5, the angle of 300 degrees: 1/2 - i 3^(1/2)/2.
        default: return plus(alg_half(), neg(t()));
        }
    }
    case 4: {
        // The cosine and the sine of 45 degrees are the same 2^(1/2)/2, so one term serves both
        // parts and only the signs change by quadrant.
        auto c = [&] { return times(alg_half(), sqrtOf(2)); };
        auto ic = [&] { return times(alg_i(), c()); };
        switch (pow_mod(p, 8)) {
        case 1: return plus(c(), ic());
        case 3: return plus(neg(c()), ic());
        case 5: return neg(plus(c(), ic()));
        default: return plus(c(), neg(ic()));
        }
    }
    case 6: {
        auto c = [&] { return times(alg_half(), sqrtOf(3)); };
        auto h = [&] { return alg_numeric_multiply(alg_i(), alg_half()); };
        switch (pow_mod(p, 12)) {
        case 1: return plus(c(), h());
        case 5: return plus(neg(c()), h());
        case 7: return neg(plus(c(), h()));
        default: return plus(c(), neg(h()));
        }
    }
    case 12: {
        auto quarter = [] { return pow_rational(1, 4); };
        // a is the sine of 15 degrees, about 0.259, and b its cosine, about 0.966. The cases swap
        // them and set signs: p = 5 is 75 degrees, where a is the real part and b the imaginary
        // one.
        auto a = [&] { return times(quarter(), plus(sqrtOf(6), neg(sqrtOf(2)))); };
        auto b = [&] { return times(quarter(), plus(sqrtOf(6), sqrtOf(2))); };
        auto i = [&](alg_expr_node* x) { return times(alg_i(), x); };
        switch (pow_mod(p, 24)) {
        case 1: return plus(b(), i(a()));
        case 5: return plus(a(), i(b()));
        case 7: return plus(neg(a()), i(b()));
        case 11: return plus(neg(b()), i(a()));
        case 13: return neg(plus(b(), i(a())));
        case 17: return neg(plus(a(), i(b())));
        case 19: return plus(a(), neg(i(b())));
        default: return plus(b(), neg(i(a())));
        }
    }
    default:
        // Takes out whole powers of -1 to leave an exponent below 1. For 7/5, m is 1 and the rest
        // 2/5, so the result is the negative of (-1)^(2/5). A negative p does not enter this
        // branch.
        if (p > q) {
            const int m = p / q;
            alg_expr_node* power = pow_flag_numeric(alg_make_power(alg_minus_one(), pow_rational(p % q, q)));
            return m % 2 ? neg(power) : power;
        }
        return pow_flag_numeric(alg_make_power(alg_minus_one(), pow_rational(p, q)));
    }
}

// Splits |x| into factors with exponents k and takes the power of each. The whole part of k p/q
// goes into outer, the remainder stays a root in inner. For 72^(1/2), 2^3 gives 2 and 2^(1/2), 3^2
// gives 3 and no root, so the result is 6 * 2^(1/2).
alg_expr_node* alg_numeric_integer_power_rational(alg_expr_node* x, alg_expr_node* e) {
    const ip_integer* xv = alg_integer_of(x);
    // 1 and 0 are settled before the factoring: 1 to any power is 1, and 0 gives infinity for a
    // negative exponent and 0 for a positive one.
    if (ip_compare_byte(xv, 1) == 0) {
        alg_delete(x);
        alg_delete(e);
        return alg_one();
    }
    const bool negExp = ip_is_negative(pow_num(e));
    if (ip_is_zero(xv)) {
        alg_delete(x);
        alg_delete(e);
        return negExp ? alg_null_infinity() : alg_zero();
    }
    if (negExp && ip_compare_byte(pow_den(e), 2) == 0) {
        // x^(p/2) = x^((p-1)/2) x^(1/2): 2^(-1/2) is (1/2) 2^(1/2).
        ip_integer* p1 = ip_half(ip_integer_minus_byte(ip_copy(pow_num(e)), 1));
        alg_delete(e);
        alg_expr_node* whole = alg_numeric_power(alg_copy(x), exCreateInteger(p1));
        alg_expr_node* root = alg_numeric_power(x, alg_half());
        return pow_flag_numeric(alg_expression_times_expression(whole, root));
    }
    const ip_integer* pv = pow_num(e);
    const ip_integer* qv = pow_den(e);
    // The factor loop and BYTE_gcd work with one-byte numerators and denominators; anything longer
    // stays an unevaluated power.
    if (pv->length != 1 || qv->length != 1) return pow_flag_numeric(alg_make_power(x, e));
    // The magnitude of the numerator; its sign lives in negExp and is applied after the loop and
    // in the root helper.
    const int p = pv->digit[0];
    const int q = qv->digit[0];
    const bool negBase = ip_is_negative(xv);
    alg_expr_node* factors = alg_integer_litefactor(ip_abs(ip_copy(xv)));
    alg_expr_node* outer = alg_one();
    alg_expr_node* inner = alg_one();
    while (factors->count > 0) {
        alg_expr_node* pair = alg_list_pop(factors);
        ip_integer* prime = ip_copy(alg_integer_of(pair->first));
        const int k = ip_integer_to_short(alg_integer_of(pair->rest->operand));
        alg_delete(pair);
        // The factor's full exponent is t/q. With k = 5 and p/q = 2/3, t is 10: three whole powers
        // go to outer and 1/3 remains as a root.
        const int t = k * p;
        if (t / q > 0) {
            // t / q may pass 255 (256^(65/2) is 2^260): not a byte.
            alg_expr_node* part =
                alg_numeric_integer_power_integer(exCreateInteger(ip_copy(prime)), alg_from_long(t / q));
            outer = alg_numeric_multiply(outer, part);
        }
        // The first root factor is taken as it is: a product with the 1 it
        // starts from gives it back, at the cost of a full product step.
        if (t % q) {
            // The helper uses up prime; the other branch has to delete it, as no one else owns it
            // then.
            alg_expr_node* root = alg_numeric_super_helper(prime, t % q, q, negExp);
            if (inner->tag == TAG_INTEGER && alg_is_numeric_one(inner)) {
                alg_delete(inner);
                inner = root;
            } else {
                inner = alg_expression_times_expression(inner, root);
            }
        } else {
            ip_delete(prime);
        }
    }
    alg_delete(factors);
    // Only the whole part is inverted, because the roots already got the negative exponent from
    // the helper.
    if (negExp) outer = alg_numeric_invert(outer);
    // Likewise a root of a number with no whole part (5^(1/2)).
    alg_expr_node* result = nullptr;
    if (outer->tag == TAG_INTEGER && alg_is_numeric_one(outer)) {
        alg_delete(outer);
        result = inner;
    } else {
        result = alg_expression_times_expression(outer, inner);
    }
    // The factoring used |x|, so the sign comes back here as a power of -1: (-4)^(1/2) is 2 times
    // i. e is read for this and may be deleted only afterwards.
    if (negBase) result = alg_expression_times_expression(result, rational_power_of_minus_one(e));
    alg_delete(x);
    alg_delete(e);
    return pow_flag_numeric(result);
}

// (n/d)^e as n^e times d^(-e), which leaves no root in the denominator for square roots:
// (2/3)^(1/2) becomes 2^(1/2) * 1/3 * 3^(1/2). x and e are copied for the attempt, so an error
// result can be dropped and the power taken with reals.
alg_expr_node* alg_numeric_rational_power_rational(alg_expr_node* x, alg_expr_node* e) {
    if (!alg_get_graph_calc_ok()) {
        alg_expr_node* n = exCreateIntegerCopy(pow_num(x));
        alg_expr_node* d = exCreateIntegerCopy(pow_den(x));
        alg_expr_node* top = alg_numeric_integer_power_rational(n, alg_copy(e));
        alg_expr_node* bottom = alg_numeric_integer_power_rational(d, alg_numeric_neg(alg_copy(e)));
        alg_expr_node* r = pow_flag_numeric(alg_expression_times_expression(top, bottom));
        if (!pow_is_error(r)) {
            alg_delete(x);
            alg_delete(e);
            return r;
        }
        alg_delete(r);
    }
    return pow_reals(x, e);
}

namespace {
bool pow_is_pi_or_e(const alg_expr_node* n) { return n->tag == TAG_PI || n->tag == TAG_E; }

// Keeps a candidate imaginary part that is a plain (not complex) number.
void pow_keep_candidate(alg_expr_node* y, alg_expr_node** kept, int* count) {
    const bool plain = y && (y->tag == TAG_INTEGER || y->tag == TAG_RATIONAL || y->tag == TAG_REAL);
    if (plain && *count < 4) kept[(*count)++] = y;
    else alg_delete(y);
}
} // namespace

// Treats a + bi in three ways: BCD parts go through exp and ln, an exact zero real part is split
// into size and direction, and an exponent of exactly 1/2 tries the closed square root. What none
// of them solves stays an unevaluated power. a and b are borrowed from x and end with it.
alg_expr_node* alg_numeric_complex_power_rational(alg_expr_node* x, alg_expr_node* e) {
    alg_expr_node* a = x->first;
    alg_expr_node* b = x->rest->operand;
    if (a->tag == TAG_REAL) {
        int changed = 0;
        return alg_numeric_power_exp_ln(x, alg_fuzzify(e, &changed, 0));
    }
    const bool zeroRe = (a->tag == TAG_INTEGER && ip_is_zero(alg_integer_of(a)));
    if (zeroRe) {
        // The direction is worked out for +i; a negative b takes its absolute value here and the
        // conjugate of the direction below. pi and e count as positive.
        const bool bNegative = !pow_is_pi_or_e(b) && alg_numeric_is_minus(b);
        alg_expr_node* bv = alg_copy(b);
        if (bNegative) bv = alg_numeric_neg(bv);
        // (-1)^(p/(2q)): the exponent over 2.
        alg_expr_node* half = alg_numeric_multiply(alg_copy(e), alg_half());
        alg_expr_node* unit = alg_expression_to_power(alg_minus_one(), half);
        // The conjugate: a complex number's is at hand, a real one is itself.
        if (bNegative && unit->tag == TAG_COMPLEX) unit->rest->operand = alg_numeric_neg(unit->rest->operand);
        else if (bNegative && !alg_is_number_tag(unit)) unit = alg_create_unary(TAG_CONJG, unit);
        alg_expr_node* magnitude = alg_expression_to_power(bv, e);
        alg_delete(x);
        // A size of 1 adds nothing, so the direction alone is returned.
        if (alg_is_number_tag(magnitude) && magnitude->tag == TAG_INTEGER && ip_compare_byte(alg_integer_of(magnitude), 1) == 0) {
            alg_delete(magnitude);
            return alg_evaluate(unit);
        }
        return alg_evaluate(alg_expression_times_expression(magnitude, unit));
    }
    const bool isHalf = ip_compare_byte(pow_num(e), 1) == 0 && ip_compare_byte(pow_den(e), 2) == 0;
    if (isHalf) {
        // For a root u + yi, s = (a^2 + b^2)^(1/2) is the modulus, y^2 = (s - a)/2 and u = b/(2y).
        auto sq = [&] { return alg_expression_plus_expression(alg_numeric_multiply(alg_copy(a), alg_copy(a)),
                                                              alg_numeric_multiply(alg_copy(b), alg_copy(b))); };
        alg_expr_node* s = alg_numeric_power(sq(), alg_half());
        alg_expr_node* first = alg_numeric_power(
            alg_numeric_multiply(alg_expression_minus_expression(alg_copy(s), alg_copy(a)), alg_half()), alg_half());
        // Uses up s, so it has to follow the first candidate, which copies it. This one covers the
        // other sign of the modulus.
        alg_expr_node* second = alg_numeric_power(
            alg_numeric_multiply(alg_expression_minus_expression(alg_numeric_neg(s), alg_copy(a)), alg_half()),
            alg_half());
        alg_expr_node* kept[4];
        int count = 0;
        // For 3 + 4i, s is 5: the first candidate is ((5 - 3)/2)^(1/2) = 1, the second is the root
        // of -4 and no plain number, so it is dropped. Only 1 and -1 are kept, and count is 2.
        for (alg_expr_node* y : {first, second}) {
            pow_keep_candidate(alg_numeric_neg(alg_copy(y)), kept, &count);
            pow_keep_candidate(y, kept, &count);
        }
        if (count == 2) {
            const bool bNegative = !pow_is_pi_or_e(b) && alg_numeric_is_minus(b);
            alg_expr_node* pos = alg_numeric_is_minus(kept[0]) ? kept[1] : kept[0];
            alg_expr_node* neg = pos == kept[0] ? kept[1] : kept[0];
            // y takes the sign of b, so that u = b/(2y) is not negative and the principal root
            // results. For 3 + 4i, y = 1 and u = 4/2 = 2, giving 2 + i.
            alg_expr_node* y = bNegative ? neg : pos;
            alg_delete(bNegative ? pos : neg);
            alg_expr_node* xr =
                alg_numeric_multiply(alg_copy(b), alg_numeric_invert(alg_numeric_multiply(alg_two(), alg_copy(y))));
            // The closed form is used only if both parts are numbers; otherwise they are dropped
            // and x and e, still untouched, form a power below.
            if (alg_is_number_tag(xr) && alg_is_number_tag(y)) {
                alg_delete(x);
                alg_delete(e);
                return alg_numeric_add(xr, alg_numeric_multiply(y, alg_i()));
            }
            alg_delete(xr);
            alg_delete(y);
        } else {
            for (int i = 0; i < count; ++i) alg_delete(kept[i]);
        }
    }
    return pow_flag_numeric(alg_make_power(x, e));
}

// z^w as exp(w ln z). Uses up both arguments.
alg_expr_node* alg_numeric_power_exp_ln(alg_expr_node* z, alg_expr_node* w) {
    auto isRealZero = [](const alg_expr_node* n) { return n->tag == TAG_REAL && real_is_zero(alg_real_of(n)); };
    const bool zeroBase = isRealZero(z) || (z->tag == TAG_COMPLEX && isRealZero(z->first) &&
                                            isRealZero(z->rest->operand));
    // Zero has no logarithm, so a zero base leaves this path with the real parts of base and
    // exponent.
    if (zeroBase) {
        auto realPart = [](alg_expr_node* n) {
            if (n->tag != TAG_COMPLEX) return n;
            alg_expr_node* re = n->first;
            // The real part is detached and returned, so just the imaginary part and the bare
            // complex node may be freed.
            alg_delete(n->rest->operand);
            alg_free_node_shell(n);
            return re;
        };
        return alg_expression_to_power(realPart(z), realPart(w));
    }
    alg_expr_node* l = alg_complex_ln(z);
    if (pow_is_error(l)) {
        alg_delete(w);
        return l;
    }
    return alg_complex_exp(alg_numeric_multiply(w, l));
}

// The exponent's tag picks the branch and the base's tag the routine. Errors are merged first, and
// an operand that is no number, such as pi, sends the pair to the symbolic rules. Uses up both
// arguments.
alg_expr_node* alg_numeric_power(alg_expr_node* a, alg_expr_node* b) {
    if (pow_is_error(a) || pow_is_error(b)) return pow_merge_errors(a, b);
    if (!alg_is_number_tag(a) || !alg_is_number_tag(b)) return alg_expression_to_power(a, b);
    switch (b->tag) {
    case TAG_INTEGER:
        if (a->tag == TAG_INTEGER) return alg_numeric_integer_power_integer(a, b);
        if (a->tag == TAG_RATIONAL) return alg_numeric_rational_power_integer(a, b);
        return alg_numeric_expression_power_integer(a, b);
    case TAG_RATIONAL: {
        bool negateResult = false;
        // Without complex results, an odd root of a negative number is real. The root is taken of
        // the absolute value, and the sign returns only for an odd numerator: (-8)^(2/3) is 4. The
        // numerator must be read before b is used up.
        if (!get_complex_result_ok() && a->tag != TAG_COMPLEX && alg_numeric_is_minus(a) &&
            pow_is_odd(pow_den(b))) {
            // Real mode: (-8)^(1/3) is -2.
            a = alg_numeric_neg(a);
            negateResult = pow_is_odd(pow_num(b));
        }
        alg_expr_node* r;
        if (a->tag == TAG_INTEGER) r = alg_numeric_integer_power_rational(a, b);
        else if (a->tag == TAG_REAL) r = alg_numeric_real_power_real(a, alg_numeric_to_real(b));
        else if (a->tag == TAG_RATIONAL) r = alg_numeric_rational_power_rational(a, b);
        else r = alg_numeric_complex_power_rational(a, b);
        return negateResult ? alg_numeric_neg(r) : r;
    }
    case TAG_REAL: {
        int changed = 0;
        // A real exponent makes the whole power approximate, so an exact base is approximated too.
        // The base may turn out complex or an error, hence the two tests that follow.
        if (a->tag != TAG_REAL) a = alg_fuzzify(a, &changed, 0);
        if (pow_is_error(a)) return pow_merge_errors(a, b);
        if (a->tag == TAG_COMPLEX) return alg_numeric_power_exp_ln(a, b);
        return alg_numeric_real_power_real(a, b);
    }
    default: {
        int changed = 0;
        // The exponent is complex. One approximate operand makes the other approximate as well;
        // with both exact, as in 2^(1 + i), the power is left standing.
        if (a->tag == TAG_REAL) {
            b = alg_fuzzify(b, &changed, 0);
        } else {
            if (b->first->tag != TAG_REAL) return alg_make_power(a, b);
            a = alg_fuzzify(a, &changed, 0);
        }
        return alg_numeric_power_exp_ln(a, b);
    }
    }
}

// The n-th roots of 1 as a list that starts with 1 itself. With real_only it holds 1, and also -1
// when n is even. Otherwise the loop adds cos(2 pi k/n) + i sin(2 pi k/n) for k = 1 to n - 1; for
// n = 4 these are i, -1 and -i.
alg_expr_node* complex_roots_of_one(alg_expr_node* n, int real_only) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    alg_append(list, alg_one());
    const ip_integer* nv = alg_integer_of(n);
    if (real_only) {
        if (!pow_is_odd(nv)) alg_append(list, alg_minus_one());
        alg_delete(n);
        return list;
    }
    ip_integer* k = ip_integer_from_byte(1);
    // ip_compare gives 2 when the first number is the smaller, so the loop ends at k = n and the
    // root 1 is not listed twice.
    while (ip_compare(k, nv) == 2) {
        // A fresh tree on each call, one for the cosine and one for the sine. The fraction 2k/n is
        // not reduced by alg_make_rational.
        auto angle = [&] {
            alg_expr_node* frac = alg_make_rational(ip_integer_times_byte(ip_copy(k), 2), ip_copy(nv));
            return alg_expression_times_expression(frac, alg_pi());
        };
        alg_expr_node* c = alg_apply_unary_tag(TAG_COS, angle());
        alg_expr_node* s = alg_apply_unary_tag(TAG_SIN, angle());
        alg_append(list, alg_expression_plus_expression(c, alg_expression_times_expression(alg_i(), s)));
        k = ip_integer_plus_byte(k, 1);
    }
    ip_delete(k);
    alg_delete(n);
    return list;
}
