/*
 * Evaluates gamma nodes by sorting the argument into infinities, exact rationals, integers and,
 * when decimals are allowed, other numeric values. alg_apply_gamma is the dispatcher; the
 * reflection paths call it again with 1 - x, which lies on the positive side, so the recursion
 * ends. Where no rule finishes, the result keeps a gamma node in place of a value. The pieces
 * consume their argument, so each copies whatever it still needs before handing it on.
 */
#include "cas/calculus/Gamma.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/SignTests.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// Beyond 2r - 1 = 533 the double factorial of a half-integer no longer fits
// an exact integer.
constexpr int kHalfIntegerLimit = 533;

// Entry 0 is the constant term of the series; entry i, for 1 to 6, is divided by x + i.
const char* const kLanczos[] = {"1.00000000019001",   "76.1800917294714",  "-86.5053203294167",
                                "24.0140982408309",   "-1.23173957245015", "0.00120865097386617",
                                "-0.000005395239384953"};
constexpr const char* kRootTwoPi = "2.506628274631";

alg_expr_node* gm_real(const char* text) { return exCreateReal(real_from_string(text)); }

// An unevaluated gamma never carries the numeric flag: it is not a number
// the approximation could finish.
alg_expr_node* gm_unevaluated(alg_expr_node* node) {
    if (node && node->tag == TAG_GAMMA) node->flags = static_cast<uint8_t>(node->flags & ~ALG_NUMERIC);
    return node;
}

alg_expr_node* gm_node(alg_expr_node* x) { return gm_unevaluated(alg_create_unary(TAG_GAMMA, x)); }

alg_expr_node* gm_plus(alg_expr_node* a, alg_expr_node* b) { return alg_expression_plus_expression(a, b); }
alg_expr_node* gm_times(alg_expr_node* a, alg_expr_node* b) { return alg_expression_times_expression(a, b); }
alg_expr_node* gm_div(alg_expr_node* a, alg_expr_node* b) { return alg_expression_divided_by_expression(a, b); }

} // namespace

// Multiplies up in steps of 2 from 1 or 2, chosen by the parity of n, until k reaches n: 7 gives
// 1·3·5·7 = 105. n must be an integer node, since its lowest digit is read for the parity. A
// comparison result of 2 means less than.
alg_expr_node* alg_gamma_double_factorial(alg_expr_node* n) {
    const int s = alg_numeric_sign(n);
    if (s == 0 || alg_is_numeric_minus_one(n)) {
        alg_delete(n);
        return alg_one();
    }
    if (s < 0) {
        alg_delete(n);
        return nullptr;
    }
    const bool odd = alg_integer_of(n)->digit[0] & 1;
    alg_expr_node* k = odd ? alg_one() : alg_two();
    alg_expr_node* r = alg_copy(k);
    while (alg_numeric_compare(k, n) == 2) {
        CASBreakCheck0();
        k = alg_numeric_add(k, alg_two());
        r = alg_numeric_multiply(r, alg_copy(k));
    }
    alg_delete(k);
    alg_delete(n);
    return r;
}

// Splits x into m + 1/2 and sets r = |m|. For m > 0 the value is (2r - 1)!!/2^r·pi^(1/2),
// otherwise (-2)^r/(2r - 1)!!·pi^(1/2). So 7/2 has m = 3 and gives 15/8·pi^(1/2), and -3/2 has m =
// -2 and gives 4/3·pi^(1/2).
alg_expr_node* alg_apply_gamma_over_2(alg_expr_node* x) {
    alg_expr_node* m = alg_numeric_add(x, alg_minus_half());
    int sign = 0;
    alg_expr_node* r = alg_numeric_abs_signum(alg_copy(m), &sign);
    alg_expr_node* twoRMinus1 = alg_numeric_add(alg_numeric_multiply(alg_two(), alg_copy(r)), alg_minus_one());
    alg_expr_node* limit = alg_from_short(kHalfIntegerLimit);
    // True from 2r - 1 = 533 itself onwards; the gamma is then returned unevaluated, with its
    // argument rebuilt from m because x is already consumed.
    const bool tooBig = alg_numeric_compare(twoRMinus1, limit) != 2;
    alg_delete(limit);
    if (tooBig) {
        alg_delete(twoRMinus1);
        alg_delete(r);
        return gm_node(alg_numeric_add(m, alg_half()));
    }
    alg_expr_node* d = alg_gamma_double_factorial(twoRMinus1);
    alg_expr_node* twoR = alg_expression_to_power(alg_two(), alg_copy(r));
    alg_expr_node* root = alg_expression_to_power(alg_pi(), alg_half());
    alg_expr_node* value;
    if (alg_numeric_sign(m) > 0) {
        value = gm_times(gm_div(d, twoR), root);
    } else {
        // m = 0 comes here as well: r = 0 and (-1)!! = 1 leave just pi^(1/2), the value at 1/2.
        alg_expr_node* sgn = alg_expression_to_power(alg_minus_one(), alg_copy(r));
        value = gm_times(gm_div(gm_times(twoR, sgn), d), root);
    }
    alg_delete(r);
    alg_delete(m);
    return value;
}

// Takes fractions between 0 and 1 and also every negative rational that is no half-integer. Below
// 1/2 it reflects: gamma(x) = pi/(sin(pi·x)·gamma(1 - x)); from 1/2 up the gamma node stays as the
// basic form.
alg_expr_node* alg_apply_gamma_rational_lt_one(alg_expr_node* x) {
    alg_expr_node* half = alg_half();
    const bool belowHalf = alg_numeric_compare(x, half) == 2;
    alg_delete(half);
    if (!belowHalf) return gm_node(x);
    alg_expr_node* s = alg_apply_unary_tag(TAG_SIN, gm_times(alg_pi(), alg_copy(x)));
    // Without a closed form for the sine, reflection would only trade one unevaluated function for
    // two, so gamma(x) is kept.
    if (s->tag == TAG_SIN || s->tag == TAG_ERROR) {
        alg_delete(s);
        return gm_node(x);
    }
    alg_expr_node* p = gm_div(alg_pi(), s);
    alg_expr_node* y = alg_numeric_add(alg_one(), alg_numeric_neg(x));
    alg_expr_node* half2 = alg_half();
    // A negative x makes y greater than 1, which can still be reduced: -1/3 goes on to gamma(4/3).
    // For x between 0 and 1/2, y is already in its basic range.
    const bool recurse = alg_numeric_compare(y, half2) == 2 || alg_numeric_unsigned_gt_one(y);
    alg_delete(half2);
    if (recurse) return gm_div(p, alg_apply_gamma(alg_create_unary(TAG_GAMMA, y)));
    // gamma(1/3) is kept as 2·pi/3^(1/2) over gamma(2/3).
    alg_expr_node* inverse = alg_create_binary_nonnumber(TAG_POWER, gm_node(y), alg_minus_one());
    return alg_create_binary_nonnumber(TAG_TIMES, inverse, p);
}

// Applies gamma(x) = (x - 1)·gamma(x - 1) down to the fractional part f. For 7/3 the factors are
// 4/3 and 1/3, giving 4/9·gamma(1/3).
alg_expr_node* alg_apply_gamma_rational_gt_one(alg_expr_node* x) {
    alg_expr_node* f = alg_numeric_add(alg_copy(x), alg_numeric_neg(alg_numeric_floor(alg_copy(x))));
    alg_expr_node* k = alg_numeric_add(alg_copy(x), alg_minus_one());
    alg_expr_node* q = alg_one();
    // k falls in exact steps of 1, so it meets f exactly; f is the last factor taken.
    while (alg_numeric_compare(k, f) != 2) {
        CASBreakCheck0();
        q = alg_numeric_multiply(q, alg_copy(k));
        if (q->tag == TAG_ERROR || (q->tag == TAG_INTEGER && ip_status(alg_integer_of(q)))) {
            // The exact product outgrew the big integers.
            alg_delete(q);
            alg_delete(k);
            alg_delete(f);
            return gm_node(x);
        }
        k = alg_numeric_add(k, alg_minus_one());
    }
    alg_delete(k);
    alg_delete(x);
    return gm_times(q, alg_apply_gamma_rational_lt_one(f));
}

alg_expr_node* alg_apply_gamma_rational(alg_expr_node* node) {
    alg_expr_node* x = alg_extract_first(node);
    // Half-integers of either sign are taken out first, as they have a closed form. The size test
    // after this ignores the sign, so a separate sign test sends negative rationals to the
    // reflection.
    const bool overTwo = ip_compare_byte(alg_integer_of(alg_operand(x, 2)), 2) == 0;
    if (overTwo) return alg_apply_gamma_over_2(x);
    if (alg_numeric_unsigned_gt_one(x) && alg_numeric_sign(x) > 0) return alg_apply_gamma_rational_gt_one(x);
    return alg_apply_gamma_rational_lt_one(x);
}

// Uses (x - 1)!, so 5 gives 4! = 24. Zero and the negative integers are poles and give error 251.
alg_expr_node* alg_gamma_apply_integer(alg_expr_node* node) {
    alg_expr_node* x = node->first;
    if (alg_numeric_sign(x) <= 0) return alg_make_error_expression(node, 251);
    alg_expr_node* m = alg_numeric_add(alg_extract_first(node), alg_minus_one());
    alg_expr_node* f = alg_apply_unary_tag(TAG_FACTORIAL, m);
    // The factorial was left unevaluated, so x - 1 is turned back into gamma(x).
    if (f->tag == TAG_FACTORIAL) {
        alg_expr_node* arg = alg_extract_first(f);
        return gm_node(alg_expression_plus_expression(arg, alg_one()));
    }
    return f;
}

// With t = x + 11/2 and the series s, computes e^(ln(2.5066...·s/x) - (t - (x + 1/2)·ln(t))).
// Combining everything in the exponent avoids forming the large power t^(x + 1/2) by itself.
alg_expr_node* alg_gamma_apply_positive_numeric(alg_expr_node* node) {
    const alg_expr_node* x = node->first;
    alg_expr_node* t = gm_plus(alg_copy(x), alg_rational_from_shorts(11, 2));
    alg_expr_node* a = alg_expression_minus_expression(
        alg_copy(t), gm_times(gm_plus(alg_copy(x), alg_half()), alg_apply_unary_tag(TAG_LN, alg_copy(t))));
    alg_delete(t);
    alg_expr_node* s = gm_real(kLanczos[0]);
    for (int i = 1; i <= 6; ++i) s = gm_plus(s, gm_div(gm_real(kLanczos[i]), gm_plus(alg_copy(x), alg_num(i))));
    alg_expr_node* inner = gm_div(gm_times(gm_real(kRootTwoPi), s), alg_copy(x));
    alg_expr_node* value = alg_expression_to_power(
        alg_e(), alg_expression_minus_expression(alg_apply_unary_tag(TAG_LN, inner), a));
    // An error or a power of e that did not become a number means no value was reached; node is
    // still intact and is returned.
    if (value->tag == TAG_ERROR || alg_type_is_present(value, TAG_ERROR) ||
        (value->tag == TAG_POWER && value->first->tag == TAG_E)) {
        alg_delete(value);
        return gm_unevaluated(node);
    }
    alg_delete(node);
    return value;
}

// The same reflection in decimals. At -0.5 the sine is -1 and gamma(1.5) is about 0.8862, giving
// about -3.545.
alg_expr_node* alg_gamma_apply_negative_numeric(alg_expr_node* node) {
    alg_expr_node* x = alg_extract_first(node);
    alg_expr_node* s = alg_apply_unary_tag(TAG_SIN, gm_times(alg_pi(), alg_copy(x)));
    alg_expr_node* g = alg_apply_gamma(alg_create_unary(TAG_GAMMA, alg_expression_minus_expression(alg_one(), x)));
    return gm_div(alg_pi(), gm_times(s, g));
}

alg_expr_node* alg_gamma_apply_infinity(alg_expr_node* node) {
    if (node->first->tag == TAG_INFINITY && alg_is_infinity(node->first)) {
        alg_delete(node);
        return alg_infinity();
    }
    return alg_make_error_expression(node, 251);
}

alg_expr_node* alg_apply_gamma(alg_expr_node* node) {
    if (!node || node->count != 1) return node;
    node->first = alg_compute_numeric_flag(node->first);
    // A decimal is made exact before the dispatch, so that one equal to an integer can take the
    // factorial path.
    if (node->first->tag == TAG_REAL) node->first = alg_exact(node->first);
    alg_expr_node* x = node->first;
    alg_expr_node* r = nullptr;
    if (x->tag == TAG_INFINITY) {
        r = alg_gamma_apply_infinity(node);
    } else if (x->tag == TAG_RATIONAL && !get_decimal_calc_ok()) {
        // Exact rationals come here only while decimals are off; otherwise they fall through to
        // the numeric branch. Integers use the factorial in both modes.
        r = alg_apply_gamma_rational(node);
    } else if (x->tag == TAG_INTEGER) {
        r = alg_gamma_apply_integer(node);
    } else if (get_decimal_calc_ok() && alg_is_numeric_flag(x)) {
        // The argument may be complex, so the sign of its real part chooses between the series and
        // the reflection; an undecided sign leaves the node as it is.
        alg_expr_node* re = alg_re(alg_copy(x));
        const int c = alg_expression_compare_to_zero(re);
        alg_delete(re);
        if (c == 0 || c == 1) {
            node->first = alg_approximate(node->first);
            r = alg_gamma_apply_positive_numeric(node);
        } else if (c == 2) {
            node->first = alg_approximate(node->first);
            r = alg_gamma_apply_negative_numeric(node);
        } else {
            r = node;
        }
    } else {
        r = node;
    }
    return gm_unevaluated(r);
}
