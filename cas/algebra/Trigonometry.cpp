/*
 * Evaluates nodes for sin, cos and tan, giving back an exact value, a rewritten expression or the
 * function kept on a tidied argument. The three rules share a prologue, then try pi terms in sums,
 * decimals, inverse functions, a factor i and infinity, and take signs out last. A rational
 * multiple of pi is first reduced to a coefficient strictly between -1 and 1; only then are its
 * small numerator and denominator looked up in magnitude tables, with the sign worked out apart.
 * Cosine has no table and reads the sine's a quarter turn on. Helpers that take a slot may replace
 * the node in it, so callers must go on with the slot's content and not an older pointer.
 */
#include "cas/algebra/Trigonometry.h"

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/ElementWise.h"
#include "cas/algebra/FunctionRules.h"
#include "cas/algebra/PeriodicParameters.h"
#include "cas/algebra/SignTests.h"
#include "cas/algebra/SymbolicComplex.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ApproxType.h"
#include "cas/linalg/ListOps.h"

namespace {

// The coefficient of a recognised multiple of pi, or null.
const alg_expr_node* trig_pi_coefficient(const alg_expr_node* a) {
    // The shape is strict: exactly two operands, the number first and pi second. Bare pi has no
    // coefficient node and gives null, so callers test for it separately.
    if (!a || a->tag != TAG_TIMES || a->count != 2 || a->rest->operand->tag != TAG_PI) return nullptr;
    const alg_expr_node* c = a->first;
    return c->tag == TAG_INTEGER || c->tag == TAG_RATIONAL ? c : nullptr;
}

// a/b of a reduced angle: b is 1 for 0 and pi; null for other shapes.
bool trig_angle_fraction(const alg_expr_node* a, int* num, int* den) {
    if (alg_is_numeric_zero(a)) {
        *num = 0;
        *den = 1;
        return true;
    }
    if (a->tag == TAG_PI) {
        *num = 1;
        *den = 1;
        return true;
    }
    // An integer coefficient is refused here; reduction turns those into 0 or pi, which the cases
    // above answer.
    const alg_expr_node* c = trig_pi_coefficient(a);
    if (!c || c->tag != TAG_RATIONAL) return false;
    const ip_integer* n = alg_integer_of(c->first);
    const ip_integer* d = alg_integer_of(c->rest->operand);
    // The digits are read only once the denominator is known to be at most 12. The angle must be
    // reduced already: then the numerator is smaller than the denominator, and one digit holds
    // each of them.
    if (ip_unsigned_compare_byte(d, 12) == 1) {
        *num = 1;
        *den = 0;  // a denominator without a table row
        return true;
    }
    *den = d->digit[0];
    *num = ip_is_negative(n) ? -n->digit[0] : n->digit[0];
    return true;
}

alg_expr_node* trig_sqrt(int k) { return alg_root_of(k); }
alg_expr_node* trig_frac(int n, int d) { return alg_rational_from_shorts(static_cast<int16_t>(n), static_cast<int16_t>(d)); }
alg_expr_node* trig_times(alg_expr_node* a, alg_expr_node* b) { return alg_expression_times_expression(a, b); }
// Stands for k + s*sqrt(r): (5, -1, 5) is 5 - sqrt(5), and (-1, 1, 5) is sqrt(5) - 1.
alg_expr_node* trig_surd(int k, int s, int r) { return alg_surd(k, s, r); }
alg_expr_node* trig_root_of(alg_expr_node* x) { return alg_make_power(x, alg_half()); }

// |sin(a/b pi)| for the table's denominators; null when there is none.
alg_expr_node* trig_sine_magnitude(int a, int b) {
    // Only the magnitude matters here, as the sign is put on by the caller. Where a denominator
    // has two values, numerators a and b - a share one, since sin(pi - t) = sin(t): 1 and 4 fifths
    // take the smaller root, 2 and 3 fifths the larger.
    a = a < 0 ? -a : a;
    switch (b) {
    case 2: return alg_one();
    case 3: return trig_times(trig_frac(1, 2), trig_sqrt(3));
    case 4: return alg_expression_to_power(alg_two(), alg_minus_half());
    case 6: return trig_frac(1, 2);
    case 5:
        return trig_times(trig_times(trig_sqrt(2), trig_root_of(trig_surd(5, (a == 1 || a == 4) ? -1 : 1, 5))),
                          trig_frac(1, 4));
    case 8: return trig_times(trig_root_of(trig_surd(2, (a == 1 || a == 7) ? -1 : 1, 2)), trig_frac(1, 2));
    // For a = 1 this is (sqrt(5) - 1)/4, about 0.309; for a = 3 it is (sqrt(5) + 1)/4, about
    // 0.809.
    case 10: return trig_times(trig_surd((a == 1 || a == 9) ? -1 : 1, 1, 5), trig_frac(1, 4));
    case 12:
        return trig_times(trig_times(trig_sqrt(2), trig_surd((a == 1 || a == 11) ? -1 : 1, 1, 3)), trig_frac(1, 4));
    default: return nullptr;
    }
}


// |tan(a/b pi)| for the table's denominators; null when there is none.
alg_expr_node* trig_tangent_magnitude(int a, int b) {
    // Numerators a and b - a share a magnitude here too, because tan(pi - t) = -tan(t); the caller
    // restores the sign. The fraction must be in lowest terms, as 2/4 would land in the wrong row.
    a = a < 0 ? -a : a;
    switch (b) {
    // The pole at half pi is answered with an infinity value, not with null, so the caller does
    // not take it for a missing row.
    case 2: return alg_null_infinity();
    case 3: return trig_sqrt(3);
    case 4: return alg_one();
    case 6: return alg_expression_to_power(alg_three(), alg_minus_half());
    case 5: return trig_root_of(trig_surd(5, (a == 1 || a == 4) ? -2 : 2, 5));
    case 8: return trig_surd((a == 1 || a == 7) ? -1 : 1, 1, 2);
    case 10:
        return trig_times(trig_times(trig_sqrt(5), trig_root_of(trig_surd(5, (a == 1 || a == 9) ? -2 : 2, 5))),
                          trig_frac(1, 5));
    case 12: return trig_surd(2, (a == 1 || a == 11) ? -1 : 1, 3);
    default: return nullptr;
    }
}

alg_expr_node* trig_signed(alg_expr_node* v, bool negative) { return negative ? alg_negated(v) : v; }

// The first term of the sum in the slot with a pi-term code is removed
// (a sum left with one term becomes that term); its code, or 0.
int alg_extract_pi_term(alg_expr_node** slot) {
    alg_expr_node* s = *slot;
    int changed = 0;
    // The check may reduce the term in place even when its code is 0, so a sum without an
    // extractable term can still come back changed: 7/3 pi becomes 1/3 pi and stays in the sum.
    if (const int code = check_pi_term(&changed, &s->first)) {
        alg_delete(alg_list_pop(s));
        if (s->count == 1) *slot = alg_extract_first(s);
        else alg_compute_numeric_flag(s);
        return code;
    }
    // The first operand lives in the node itself and the others in linked cells, hence the
    // separate step above and this loop.
    for (alg_link_node* cell = s->rest; cell; cell = cell->next) {
        if (const int code = check_pi_term(&changed, &cell->operand)) {
            alg_remove_element(s, cell);
            if (s->count == 1) *slot = alg_extract_first(s);
            else alg_compute_numeric_flag(s);
            return code;
        }
    }
    return 0;
}

bool trig_is_symbolic(const alg_expr_node* x) { return alg_type_is_present(x, TAG_SYMBOL) != 0; }

alg_expr_node* trig_rest_value(alg_expr_node* n, uint8_t tag, bool negate) {
    alg_expr_node* r = alg_retag_and_evaluate(n, tag);
    return negate ? alg_negated(r) : r;
}

// The common start of the three rules: 1 when the node was answered.
int trig_prologue(alg_expr_node** slot, uint8_t inverseTag) {
    alg_expr_node* n = *slot;
    if (n->first->tag == TAG_MATRIX) {
        *slot = alg_unary_apply_to_mat2(n);
        return 1;
    }
    *slot = n = alg_remove_2pi_k(n);
    // This call may also put another node in the slot, so the local n is stale afterwards.
    return basic_unary_simplify_winv(slot, inverseTag);
}

} // namespace

// Reduces a multiple of pi modulo 2 pi, in place, and returns 1 when the angle is 0, pi or a
// rational multiple of it. On 0 the angle is left as it came; a null angle also gives 0.
int alg_factor_angle(alg_expr_node** angle_ref) {
    alg_expr_node* a = *angle_ref;
    if (!a) return 0;
    if (a->tag == TAG_PI || alg_is_numeric_zero(a)) return 1;
    const alg_expr_node* c = trig_pi_coefficient(a);
    if (!c) return 0;
    if (c->tag == TAG_INTEGER) {
        if (ip_status(alg_integer_of(c))) return 0;
        // Parity decides: even multiples of pi become 0 and odd ones pi, negative ones included.
        // It is read before the tree that holds the integer is freed.
        const bool odd = alg_integer_of(c)->digit[0] & 1;
        alg_delete(a);
        *angle_ref = odd ? alg_pi() : alg_zero();
        return 1;
    }
    ip_integer* d = ip_copy(alg_integer_of(c->rest->operand));
    ip_integer* r = nullptr;
    ip_integer* q = ip_quotient_remainder(ip_copy(alg_integer_of(c->first)), ip_copy(d), &r);
    const bool odd = q->digit[0] & 1;
    ip_delete(q);
    // An odd quotient means the remainder is half a turn off, so one denominator is added or taken
    // away. For 7/6 the quotient is 1 and the remainder 1, giving 1 - 6 = -5, so 7/6 pi becomes
    // -5/6 pi; 7/3 has quotient 2 and simply leaves 1/3.
    if (odd) r = ip_is_negative(r) ? ip_add(r, ip_copy(d)) : ip_subtract(r, ip_copy(d));
    alg_delete(a->first);
    a->first = alg_make_rational(r, d);
    alg_compute_numeric_flag(a);
    return 1;
}

// Looks up the sine of an already reduced angle. Either n is freed and a new value returned, or n
// itself comes back untouched because the angle is no multiple of pi or its denominator has no
// table row.
alg_expr_node* alg_sin_n_pi(alg_expr_node* n) {
    const alg_expr_node* arg = n->first;
    const alg_expr_node* c = trig_pi_coefficient(arg);
    int a = 0, b = 0;
    // The value is built before n is freed: a caller tells a value from n
    // by its address, and a node freed first could be handed out again.
    if ((c && c->tag == TAG_INTEGER) || (trig_angle_fraction(arg, &a, &b) && b == 1)) {
        alg_expr_node* zero = alg_zero();
        alg_delete(n);
        return zero;
    }
    if (!c || b == 0) return n;
    alg_expr_node* v = trig_sine_magnitude(a, b);
    if (!v) return n;
    // With the coefficient between -1 and 1, the sine has the sign of the numerator: -5/6 gives
    // magnitude 1/2 and so -1/2.
    alg_expr_node* r = trig_signed(v, a < 0);
    alg_delete(n);
    return r;
}

// Classifies a term by its reduced angle: 1 for 0, 2 for pi, 3 for -pi, 4 for half pi, 5 for minus
// half pi, and 0 for anything else. The sign and function tables of the rules below are indexed by
// these codes. The changed flag is written only when the term has a numeric coefficient of pi.
int check_pi_term(int* changed, alg_expr_node** slot) {
    const alg_expr_node* t = *slot;
    if (t->tag == TAG_PI) return 2;
    if (!trig_pi_coefficient(t)) return 0;
    *changed = alg_factor_angle(slot);
    t = *slot;
    if (t->tag == TAG_PI) return 2;
    if (alg_is_numeric_zero(t)) return 1;
    const alg_expr_node* c = trig_pi_coefficient(t);
    if (!c) return 0;
    if (alg_is_numeric_minus_one(c)) return 3;
    if (alg_is_half(c)) return 4;
    if (alg_is_minus_half(c)) return 5;
    return 0;
}

// Applies f(-x) = -f(x), so it may be used for odd functions only; here sin and tan. On 1 the slot
// holds the negated result and no longer the function node itself.
int alg_pull_out_minus(alg_expr_node** slot) {
    alg_expr_node* n = *slot;
    alg_expr_node* approx = nullptr;
    if (alg_is_approx_type2(n->first, &approx)) {
        const bool negative = alg_expression_is_minus(approx);
        alg_delete(approx);
        if (!negative) return 0;
        n->first = alg_negated(n->first);
    } else {
        // Collecting the minuses consumes the argument, so a copy is kept for the case where the
        // rewrite has to be undone.
        alg_expr_node* original = alg_copy(n->first);
        alg_expr_node* c = alg_collect_minuses(n->first);
        n->first = c;
        if (c->tag != TAG_TIMES || c->count != 2 || !alg_is_numeric_minus_one(c->first)) {
            alg_delete(original);
            return 0;
        }
        alg_expr_node* rest = c->rest->operand;
        // A rest that counts as negative again would flip back for ever:
        // the argument stays as it came.
        alg_expr_node* again = alg_collect_minuses(alg_copy(rest));
        const bool flips = again->tag == TAG_TIMES && again->count == 2 && alg_is_numeric_minus_one(again->first) &&
                           alg_compare(again->rest->operand, original) == 0;
        alg_delete(again);
        if (flips) {
            alg_delete(c);
            n->first = original;
            return 0;
        }
        alg_delete(original);
        // Detaching the rest first keeps it alive when the product around it is freed.
        c->rest->operand = nullptr;
        alg_delete(c);
        n->first = rest;
    }
    // The argument has changed, so the final mark must go before the node is evaluated again.
    n->flags = static_cast<uint8_t>(n->flags & ~ALG_FINAL);
    *slot = alg_negated(alg_evaluate_node(alg_compute_numeric_flag(n)));
    return 1;
}

// Applies f(-x) = f(x), for even functions only; here cos. It works on a copy, so on 0 the
// argument is exactly as before. A rest that still counts as negative is refused, which keeps the
// sign from flipping back and forth.
int alg_absorb_inner_minus(alg_expr_node** slot) {
    alg_expr_node* n = *slot;
    alg_expr_node* c = alg_collect_minuses(alg_copy(n->first));
    if (c->tag == TAG_TIMES && c->count == 2 && alg_is_numeric_minus_one(c->first) &&
        !alg_expression_is_minus(c->rest->operand)) {
        alg_expr_node* rest = c->rest->operand;
        c->rest->operand = nullptr;
        alg_delete(c);
        *slot = alg_reevaluate_with(n, rest);
        return 1;
    }
    alg_delete(c);
    return 0;
}

namespace {

// The pi term of a sum argument taken out: sin and cos go to the function
// (same or other) of the rest, with a sign. Null when the sum has none.
alg_expr_node* trig_shift_by_pi_term(alg_expr_node* n, const uint8_t (&tagOf)[6], const bool (&negOf)[6]) {
    // Runs only in evaluate mode 0; in other modes the sum is left whole.
    if (n->first->tag != TAG_PLUS || alg_get_evaluate_mode() != 0) return nullptr;
    const int code = alg_extract_pi_term(&n->first);
    if (code == 0) return nullptr;
    return trig_rest_value(n, tagOf[code], negOf[code]);
}

// arccos, arcsin or arctan of x inside sin, cos or tan: the algebraic
// value, built from num and den (null for 1).
alg_expr_node* trig_of_inverse(alg_expr_node* n, alg_expr_node* num, alg_expr_node* den, bool symbolic) {
    // The parts must be built from copies, since the inverse function's operand is freed with n
    // here.
    alg_delete(n);
    if (!den) return alg_expand_unless_symbolic(num, symbolic);
    return alg_expanded_quotient(num, den, symbolic);
}

// The steps that come after the special arguments: a factor i, an infinite
// argument. Null when neither applies.
alg_expr_node* trig_imaginary_or_infinite(alg_expr_node* n, uint8_t hyperbolic, bool timesI) {
    // Uses sin(ix) = i sinh(x), cos(ix) = cosh(x) and tan(ix) = i tanh(x); timesI says whether the
    // factor i comes back in front.
    if (remove_i(&n->first)) {
        alg_expr_node* h = alg_retag_and_evaluate(n, hyperbolic);
        return timesI ? alg_expression_times_expression(alg_i(), h) : h;
    }
    if (n->first->tag == TAG_INFINITY) return alg_make_error_expression(alg_compute_numeric_flag(n), 251);
    return nullptr;
}

} // namespace

alg_expr_node* alg_apply_sin(alg_expr_node* n) {
    if (!n || n->count != 1) return n;
    if (trig_prologue(&n, TAG_ARCSIN)) return n;
    // Indexed by pi-term code: sin(x + pi) = -sin(x), sin(x + pi/2) = cos(x) and sin(x - pi/2) =
    // -cos(x). Entry 0 is never read, as code 0 returns earlier.
    static const uint8_t tags[6] = {0, TAG_SIN, TAG_SIN, TAG_SIN, TAG_COS, TAG_COS};
    static const bool negs[6] = {false, false, true, true, false, true};
    if (alg_expr_node* r = trig_shift_by_pi_term(n, tags, negs)) return r;
    alg_expr_node* x = n->first;
    if (x->tag == TAG_REAL) return alg_function_of_decimal(n, real_sin);
    if (alg_is_decimal_complex(x)) return alg_scomplex_sin(n);
    // Noted before the branches below free the tree that x points into.
    const bool symbolic = x->count >= 1 && trig_is_symbolic(x);
    // sin(arccos(x)) = sqrt(1 - x^2), so 3/5 leads to 4/5; the last argument of the root builder
    // is the sign of the square.
    if (x->tag == TAG_ARCCOS && x->count == 1)
        return trig_of_inverse(n, alg_sqrt_one_plus_square(alg_copy(x->first), -1), nullptr, symbolic);
    if (x->tag == TAG_ARCTAN && x->count == 1)
        return trig_of_inverse(n, alg_copy(x->first), alg_sqrt_one_plus_square(alg_copy(x->first), 1), symbolic);
    if (alg_expr_node* r = trig_imaginary_or_infinite(n, TAG_SINH, true)) return r;
    if (alg_factor_angle(&n->first)) {
        // An address other than n means a table value was found and n is already freed. Otherwise
        // n goes on with its reduced angle.
        alg_expr_node* v = alg_sin_n_pi(n);
        if (v != n) return v;
    }
    alg_pull_out_minus(&n);
    return alg_compute_numeric_flag(n);
}

alg_expr_node* alg_apply_cos(alg_expr_node* n) {
    if (!n || n->count != 1) return n;
    if (trig_prologue(&n, TAG_ARCCOS)) return n;
    static const uint8_t tags[6] = {0, TAG_COS, TAG_COS, TAG_COS, TAG_SIN, TAG_SIN};
    static const bool negs[6] = {false, false, true, true, true, false};
    if (alg_expr_node* r = trig_shift_by_pi_term(n, tags, negs)) return r;
    alg_expr_node* x = n->first;
    if (x->tag == TAG_REAL) return alg_function_of_decimal(n, real_cos);
    if (alg_is_decimal_complex(x)) return alg_scomplex_cos(n);
    const bool symbolic = x->count >= 1 && trig_is_symbolic(x);
    if (x->tag == TAG_ARCSIN && x->count == 1)
        return trig_of_inverse(n, alg_sqrt_one_plus_square(alg_copy(x->first), -1), nullptr, symbolic);
    if (x->tag == TAG_ARCTAN && x->count == 1) {
        alg_expr_node* root = alg_expand_unless_symbolic(alg_sqrt_one_plus_square(alg_copy(x->first), 1), symbolic);
        alg_delete(n);
        return alg_expand_unless_symbolic(alg_expression_to_power(root, alg_minus_one()), symbolic);
    }
    if (alg_expr_node* r = trig_imaginary_or_infinite(n, TAG_COSH, false)) return r;
    if (alg_factor_angle(&n->first)) {
        // Uses cos(t) = sin(t + pi/2). The sum can leave the reduced range and is reduced again:
        // 2/3 + 1/2 = 7/6 becomes -5/6, whose sine is -1/2. A copy is shifted because the cosine
        // node is still needed when the table has no row.
        alg_expr_node* shifted = alg_expression_plus_expression(alg_copy(n->first), alg_half_pi());
        alg_factor_angle(&shifted);
        alg_expr_node* v = alg_sin_n_pi(alg_create_unary(TAG_SIN, shifted));
        // A node still tagged as a sine means no exact value; it is dropped and the cosine form
        // kept.
        if (v->tag != TAG_SIN) {
            alg_delete(n);
            return v;
        }
        alg_delete(v);
    }
    alg_absorb_inner_minus(&n);
    return alg_compute_numeric_flag(n);
}

alg_expr_node* alg_apply_tan(alg_expr_node* n) {
    if (!n || n->count != 1) return n;
    if (trig_prologue(&n, TAG_ARCTAN)) return n;
    // Unlike sin and cos, exact angles are tried first here, before sums and decimals.
    if (alg_factor_angle(&n->first)) {
        int a = 0, b = 0;
        if (trig_angle_fraction(n->first, &a, &b)) {
            if (b == 1) {
                alg_delete(n);
                return alg_zero();
            }
            if (alg_expr_node* v = trig_tangent_magnitude(a, b)) {
                alg_delete(n);
                const int magnitude = a < 0 ? -a : a;
                // Beyond a quarter turn the tangent changes sign, and a negative angle changes it
                // once more: 2/3 pi gives -sqrt(3), since 4 > 3, while -2/3 pi is flipped twice
                // and gives sqrt(3).
                return trig_signed(trig_signed(v, 2 * magnitude > b), a < 0);
            }
        }
    }
    if (n->first->tag == TAG_PLUS && alg_get_evaluate_mode() == 0) {
        const int code = alg_extract_pi_term(&n->first);
        // The tangent repeats every pi, so these terms drop out without a sign; a shift by half pi
        // either way gives -1/tan of the rest.
        if (code >= 1 && code <= 3) return alg_retag_and_evaluate(n, TAG_TAN);
        if (code >= 4)
            return alg_negated(alg_expression_to_power(alg_retag_and_evaluate(n, TAG_TAN), alg_minus_one()));
    }
    alg_expr_node* x = n->first;
    if (x->tag == TAG_REAL) {
        int err = 0;
        const obcd v = real_tan(alg_real_of(x), &err);
        alg_delete(n);
        // This code yields the same infinity value as the table's half pi row; other codes become
        // error nodes.
        if (err == 251) return alg_null_infinity();
        if (err) return alg_create_error_node(err);
        return exCreateReal(v);
    }
    if (alg_is_decimal_complex(x)) return alg_scomplex_tan(n);
    const bool symbolic = x->count >= 1 && trig_is_symbolic(x);
    if (x->tag == TAG_ARCSIN && x->count == 1)
        return trig_of_inverse(n, alg_copy(x->first), alg_sqrt_one_plus_square(alg_copy(x->first), -1), symbolic);
    if (x->tag == TAG_ARCCOS && x->count == 1)
        return trig_of_inverse(n, alg_sqrt_one_plus_square(alg_copy(x->first), -1), alg_copy(x->first), symbolic);
    if (alg_expr_node* r = trig_imaginary_or_infinite(n, TAG_TANH, true)) return r;
    alg_pull_out_minus(&n);
    return alg_compute_numeric_flag(n);
}
