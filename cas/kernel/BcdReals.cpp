/*
 * Provides the CAS's real arithmetic on BCD values passed by value. Most operations run a kernel
 * routine on their own copies and then have the class of the result turned into an error number in
 * *err; those without an err parameter either raise through do_error or leave a bad value in the
 * result. Sums also depend on shared state in g_cas.numeric, which selects unrounded results and
 * collects the largest term lost to cancellation. Integer powers are first tried in a wider
 * working format and fall back to ordinary multiplications when that gives no usable number.
 */
#include "cas/kernel/BcdReals.h"

#include <bit>
#include <cstring>
#include <functional>
#include <vector>

#include "cas/kernel/BcdElementary.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/CasStrings.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "numbers/CalArith.h"
#include "numbers/CalRelations.h"
#include "numbers/CalWorking.h"
#include "numbers/Primitives.h"
#include "numbers/format/DisplayFormat.h"
#include "system/SetupFlags.h"

namespace {

// digits: the mantissa (up to 19 with the guard digits of bytes 8-9);
// word: the exponent word.
constexpr obcd bcdreal_make(const char* digits, uint16_t word) {
    // The top nibble of byte 0 stays 0 and the first digit goes in the low nibble, so "16" fills
    // the bytes 01 60. At most 19 digits fit before the exponent word.
    obcd x{};
    for (int k = 0; digits[k]; ++k) {
        const int nib = k + 1;
        const auto d = static_cast<unsigned char>(digits[k] - '0');
        x.b[nib / 2] = static_cast<unsigned char>(x.b[nib / 2] | ((nib & 1) ? d : d << 4));
    }
    // The exponent word is stored in the machine's own byte order, so that it reads back as one
    // 16-bit value. On a little-endian machine 0x1001 becomes the bytes 01 10.
    const bool little = std::endian::native == std::endian::little;
    x.b[CINDIG] = static_cast<unsigned char>(little ? word & 0xFF : word >> 8);
    x.b[CINDIG + 1] = static_cast<unsigned char>(little ? word >> 8 : word & 0xFF);
    return x;
}

uint16_t bcdreal_class(obcd a) { return Cal_jdata_OBC(&a); }

// The relation code of a and b (REQ, RLT, RGT, or RNONE).
uint16_t bcdreal_relat(obcd a, obcd b) { return Cal_relat(&a, &b); }

// Raises when a BCD result is no finite number: an error value with its
// number (0 would read as success, so it becomes 33), anything else 15.
void bcdreal_raise_if_failed(obcd r) {
    // Unlike check_real_overflow_error, this passes error number 3 on unchanged and gives 15, not
    // 251, for an undefined value.
    const uint16_t c = bcdreal_class(r);
    if (c == CNUM) return;
    if (c == CERR) {
        const uint16_t n = Cal_werror_OBC(&r);
        do_error(n == 0 ? 33 : n);
    }
    do_error(15);
}

obcd bcdreal_result(obcd r, int* err) {
    *err = check_real_overflow_error(r);
    return r;
}

// The operand is a copy, so the caller's value survives. The return value of op is dropped because
// a failure also shows in the class of the result, which is where *err comes from.
template <typename Op>
obcd bcdreal_unary(obcd a, int* err, Op op) {
    op(&a);
    return bcdreal_result(a, err);
}

template <typename Op>
obcd bcdreal_binary(obcd a, obcd b, int* err, Op op) {
    op(&a, &b);
    return bcdreal_result(a, err);
}

// Compares the magnitude, strictly. A value that cannot be ordered against the bound gives false.
bool bcdreal_below(obcd a, const obcd& bound) {
    Cal_abs_OBC(&a);
    return bcdreal_relat(a, bound) == RLT;
}

} // namespace

// real_zero, real_one, real_Pi and real_2pi are the number kernel's own
// (numbers/format/RealConstants.cpp); the same values serve here.
const obcd real_two = bcdreal_make("2", 0x1000);
// The exponent word is read as decimal digits: 1000 plus the exponent, with 5000 more for a
// negative number. Mantissa 1 with 0x1001 is 10, mantissa 1 with 0x6000 is -1, and mantissa 5 with
// 0x0999 is 0.5.
const obcd real_ten = bcdreal_make("1", 0x1001);
const obcd real_minus_one = bcdreal_make("1", 0x6000);
const obcd real_minus_two = bcdreal_make("2", 0x6000);
const obcd real_Half = bcdreal_make("5", 0x0999);
const obcd real_E = bcdreal_make("271828182845904", 0x1000);
// One third and two thirds fill the guard digits as well, 19 digits in all, and are cut off rather
// than rounded.
const obcd real_onethird = bcdreal_make("3333333333333333333", 0x0999);
const obcd real_twothird = bcdreal_make("6666666666666666666", 0x0999);
// The small bounds are 10^-6, 10^-10, 10^-14 and 10^-18, in this order, and the large number is
// 10^10. The names alone do not show the order of size.
const obcd real_smallnumber = bcdreal_make("1", 0x0994);
const obcd real_moresmallnumber = bcdreal_make("1", 0x0990);
const obcd real_farmoresmallnumber = bcdreal_make("1", 0x0986);
const obcd real_verysmallnumber = bcdreal_make("1", 0x0982);
const obcd real_morelargenumber = bcdreal_make("1", 0x1010);

obcd real_0() { return real_zero; }
obcd real_1() { return real_one; }
obcd real_minus_1() { return real_minus_one; }
obcd real_2() { return real_two; }
obcd real_10() { return real_ten; }
obcd real_half() { return real_Half; }
obcd real_pi() { return real_Pi; }
obcd real_e() { return real_E; }
obcd smallnumber() { return real_smallnumber; }
obcd verysmallnumber() { return real_verysmallnumber; }
obcd moresmallnumber() { return real_moresmallnumber; }
obcd farmoresmallnumber() { return real_farmoresmallnumber; }
// The point follows the first mantissa digit: "16" with exponent 1 is 16, and "32768" with
// exponent 4 is 32768.
obcd real_digit() { return bcdreal_make("16", 0x1001); }
obcd real_short_max() { return bcdreal_make("32768", 0x1004); }
obcd coeff_bound_constant() { return bcdreal_make("6430370685", 0x0999); }
obcd real_9E999() { return bcdreal_make("9", 0x1999); }
obcd real_minus_9E999() { return bcdreal_make("9", 0x6999); }

int check_real_overflow_error(obcd a) {
    // Here 0 means a finite number. Error number 3 and the remaining classes, such as infinities,
    // share code 15, while an undefined value has its own code.
    switch (bcdreal_class(a)) {
    case CNUM:
        return 0;
    case CUNDEF:
        return 251;
    case CERR: {
        const uint16_t n = Cal_werror_OBC(&a);
        if (n == 3) return 15;
        // Error number 0 must not read as "no error".
        return n == 0 ? 33 : n;
    }
    default:
        return 15;
    }
}

namespace {

// The full sum, noting the larger term where the rounded sum cancels two
// terms that are not both 0 to exactly 0 (the full one may be 0 as well).
template <typename Rounded, typename Full>
obcd bcdreal_full_sum(obcd a, obcd b, int* err, Rounded rounded, Full full) {
    // Both sums are formed from separate copies: the rounded one only tells whether the terms
    // cancel, the full one is returned. The full routine must leave its second operand alone,
    // since b is read again below.
    obcd r = a, rr = a, bb = b;
    full(&r, &b);
    rounded(&rr, &bb);
    const bool terms = bcdreal_relat(a, real_zero) != REQ || bcdreal_relat(b, real_zero) != REQ;
    // With 1 and -0.99999999999999 the rounded sum is 0, the full sum is 10^-14, and the larger
    // term noted is 1. For 0 + 0 nothing is noted.
    if (bcdreal_class(r) == CNUM && bcdreal_relat(rr, real_zero) == REQ && terms) {
        obcd larger = a, other = b;
        Cal_abs_OBC(&larger);
        Cal_abs_OBC(&other);
        if (bcdreal_relat(larger, other) == RLT) larger = other;
        // The stored term only grows here, so it ends as the largest cancelled one since it was
        // last reset.
        if (bcdreal_below(g_cas.numeric.cancelledTerm, larger)) g_cas.numeric.cancelledTerm = larger;
    }
    return bcdreal_result(r, err);
}

} // namespace

// A sum whose result lies below the 13th digit of its larger term is taken
// as exactly 0 (noise of the last digits), except while the solvers ask for
// the full residual of a value that came out as 0.
obcd real_add(obcd a, obcd b, int* err) {
    if (g_cas.numeric.fullSums) return bcdreal_full_sum(a, b, err, Cal_addrnd_OBC, Cal_add_OBC);
    return bcdreal_binary(a, b, err, Cal_addrnd_OBC);
}
obcd real_sub(obcd a, obcd b, int* err) {
    if (g_cas.numeric.fullSums) return bcdreal_full_sum(a, b, err, Cal_subrnd_OBC, Cal_sub_OBC);
    return bcdreal_binary(a, b, err, Cal_subrnd_OBC);
}
obcd real_mult(obcd a, obcd b, int* err) { return bcdreal_binary(a, b, err, Cal_mul_OBC); }
obcd real_div(obcd a, obcd b, int* err) { return bcdreal_binary(a, b, err, Cal_div_OBC); }
obcd real_inverse(obcd a, int* err) { return bcdreal_unary(a, err, Cal_inverse_OBC); }
obcd real_pow(obcd a, obcd b, int* err) { return bcdreal_binary(a, b, err, Cal_pow_OBC); }
obcd real_ln(obcd a, int* err) { return bcdreal_unary(a, err, casbcd_ln); }
obcd real_log(obcd a, int* err) { return bcdreal_unary(a, err, casbcd_log10); }
obcd real_exp(obcd a, int* err) { return bcdreal_unary(a, err, casbcd_exp); }
obcd real_sqrt(obcd a, int* err) { return bcdreal_unary(a, err, Cal_sqrt_OBC); }
// The trigonometric functions and their inverses fix the unit argument at 1. The lambdas are
// needed because bcdreal_unary calls op with the operand alone.
obcd real_sin(obcd a, int* err) { return bcdreal_unary(a, err, [](obcd* x) { return casbcd_sin(x, 1); }); }
obcd real_cos(obcd a, int* err) { return bcdreal_unary(a, err, [](obcd* x) { return casbcd_cos(x, 1); }); }
obcd real_tan(obcd a, int* err) { return bcdreal_unary(a, err, [](obcd* x) { return casbcd_tan(x, 1); }); }
obcd real_arcsin(obcd a, int* err) { return bcdreal_unary(a, err, [](obcd* x) { return casbcd_asin(x, 1); }); }
obcd real_arccos(obcd a, int* err) { return bcdreal_unary(a, err, [](obcd* x) { return casbcd_acos(x, 1); }); }
obcd real_arctan(obcd a, int* err) { return bcdreal_unary(a, err, [](obcd* x) { return casbcd_atan(x, 1); }); }
obcd real_sinh(obcd a, int* err) { return bcdreal_unary(a, err, casbcd_sinh); }
obcd real_cosh(obcd a, int* err) { return bcdreal_unary(a, err, casbcd_cosh); }
obcd real_tanh(obcd a, int* err) { return bcdreal_unary(a, err, casbcd_tanh); }
obcd real_asinh(obcd a, int* err) { return bcdreal_unary(a, err, casbcd_asinh); }
obcd real_acosh(obcd a, int* err) { return bcdreal_unary(a, err, casbcd_acosh); }
obcd real_atanh(obcd a, int* err) { return bcdreal_unary(a, err, casbcd_atanh); }

obcd real_fabs(obcd a) {
    Cal_abs_OBC(&a);
    bcdreal_raise_if_failed(a);
    return a;
}

obcd real_fp(obcd a) {
    casbcd_frac(&a);
    bcdreal_raise_if_failed(a);
    return a;
}

// The kernel's integer part cuts toward zero, so a negative number with a fraction is first
// lowered by 1: -2.5 becomes -3.5 and then -3. -3 has no fraction and skips that step. A
// non-number raises before its sign is asked for.
obcd real_floor(obcd a) {
    bcdreal_raise_if_failed(a);
    if (real_is_zero(a)) return a;
    if (real_sign(a) < 0 && !real_is_zero(real_fp(a))) {
        obcd one = real_one;
        Cal_subrnd_OBC(&a, &one);
        bcdreal_raise_if_failed(a);
    }
    casbcd_int(&a);
    bcdreal_raise_if_failed(a);
    return a;
}

// Cuts off a fraction, so 2.7 gives 2. A value outside 16 bits raises 15, as does a non-number, so
// callers get no error code to test.
int16_t real_to_int(obcd a) {
    int16_t n = 0;
    if (casbcd_toshort(&a, &n) != 0) do_error(15);
    obcd back;
    casbcd_shortto(n, &back);
    if (bcdreal_class(back) != CNUM) do_error(15);
    return n;
}

void int_to_real(int16_t n, obcd* r) { casbcd_shortto(n, r); }

// The argument goes through real_to_int, so a fraction is dropped and a value too large for 16
// bits raises. 0 and 1 skip the loop and give 1; 5 gives 120.
obcd real_factorial(obcd a) {
    const int n = real_to_int(a);
    obcd r = real_one;
    for (int i = 2; i <= n; ++i) {
        obcd f;
        casbcd_shortto(static_cast<int16_t>(i), &f);
        Cal_mul_OBC(&r, &f);
        const uint16_t c = bcdreal_class(r);
        // An error value numbered 0 is the one non-number that does not raise and stays in r.
        if (c != CNUM && !(c == CERR && Cal_werror_OBC(&r) == 0)) do_error(15);
    }
    return r;
}

// A null pointer reads as empty text. Text that yields no finite number raises instead of
// returning an error value.
obcd real_from_string(const char* text) {
    obcd r;
    // The reader stops at the zero byte and writes nothing back: no copy.
    QD_codech_OBC(text ? text : "", &r);
    bcdreal_raise_if_failed(r);
    return r;
}

char* real_to_string(obcd a, char* out) {
    check_real_error(a);
    // A number's text is short; a small buffer keeps long lists of reals cheap
    // to print.
    std::vector<char> text(REAL_TEXT_SIZE, 0);
    // The 2D display flag overrides the user's number format and asks for 15 digits; only without
    // it do the setup flags count.
    if (get_DisplayFlagFor2D()) {
        QD_15digit_OBC(&a, text.data(), REAL_TEXT_SIZE);
    } else {
        const int digits = GetGSETUP_FLAG(GSETUP_NUMBER_DIGITS);
        switch (GetGSETUP_FLAG(GSETUP_NUMBER_FORMAT)) {
        case 2:
            QD_Sci_OBC(&a, text.data(), digits, REAL_TEXT_SIZE);
            break;
        case 1:
            QD_Fix_OBC(&a, text.data(), digits, REAL_TEXT_SIZE);
            break;
        default:
            // In this format the digits setting is no digit count: 2 selects the argument 3, and
            // other settings select 2.
            QD_Norm_OBC(&a, text.data(), digits == 2 ? 3 : 2, REAL_TEXT_SIZE);
            break;
        }
    }
    return output_strcpy(out, text.data());
}

void check_real_error(obcd a) { bcdreal_raise_if_failed(a); }

void VALID_ZERO_CHECK(obcd) {}

int real_is_zero(obcd a) { return Cal_relat0(&a) == REQ; }
// When two values have no order, the relation is RNONE and these comparisons all answer 0. "Not
// less" therefore does not imply "greater or equal".
int real_is_equal(obcd a, obcd b) { return bcdreal_relat(a, b) == REQ; }
int real_is_greater(obcd a, obcd b) { return bcdreal_relat(a, b) == RGT; }
int real_is_less(obcd a, obcd b) { return bcdreal_relat(a, b) == RLT; }

int real_is_greater_equal(obcd a, obcd b) {
    const uint16_t r = bcdreal_relat(a, b);
    return r == RGT || r == REQ;
}

// A non-number answers 0 here without raising, so this can be asked before a value has been
// checked.
int real_is_integer(obcd a) {
    if (bcdreal_class(a) != CNUM) return 0;
    casbcd_frac(&a);
    return real_is_zero(a);
}

int real_is_one(obcd a) { return real_is_equal(a, real_one); }
int real_is_minus_one(obcd a) { return real_is_equal(a, real_minus_one); }

// Rounding with 12 keeps 11 significant digits, so 0.9999999999996 counts as one and *a is
// replaced by exactly 1. When the answer is 0, *a keeps its digits.
int real_is_approx_one(obcd* a) {
    obcd r = *a;
    casbcd_cintx(&r, 12);
    if (!real_is_one(r)) return 0;
    *a = r;
    return 1;
}

// Neither checks nor raises, so a bad operand shows up only when the result is tested later.
obcd real_neg(obcd a) {
    Cal_minus_OBC(&a);
    return a;
}

int real_sign(obcd a) {
    Cal_sgn_OBC(&a);
    return real_to_int(a);
}

// These four tests use fixed bounds on the magnitude and take no account of the size of other
// terms. Zero passes them all; exactly 10^-6 fails the first.
int is_tiny(obcd a) { return bcdreal_below(a, real_smallnumber); }
int is_more_tiny(obcd a) { return bcdreal_below(a, real_moresmallnumber); }
int is_far_more_tiny(obcd a) { return bcdreal_below(a, real_farmoresmallnumber); }
int is_very_tiny(obcd a) { return bcdreal_below(a, real_verysmallnumber); }

// Builds the power from the highest exponent bit down, where top is that bit's index and r starts
// as the base to account for it. Each lower bit squares r, and a set bit multiplies by the base
// once more. For 13, binary 1101, top is 3 and r goes through a^3, a^6 and a^13. The working
// format is kept until the end, so the steps do not each round to 15 digits. On false *out is
// unchanged.
bool real_power_guarded(obcd a, int top, const std::function<bool(int)>& bit, bool reciprocal, obcd* out) {
    if (bcdreal_class(a) != CNUM) return false;
    obcd2 base, r;
    ext(&a, &base);
    r = base;
    for (int b = top - 1; b >= 0; --b) {
        // The square is taken through a copy, so that r is not both the target and the second
        // operand.
        obcd2 square = r;
        Cal_muls_OBC(&r, &square);
        if (bit(b)) {
            obcd2 factor = base;
            Cal_muls_OBC(&r, &factor);
        }
    }
    // A negative exponent is handled by one division at the end, still in the working format.
    if (reciprocal) {
        obcd2 one;
        Cal_setn_OBC2(1, &one);
        Cal_divs_OBC(&one, &r);
        r = one;
    }
    digint(&r);
    obcd v;
    rtn(&r, &v);
    // A power that left the exponent range (infinite, or zero after an
    // underflow) is for the 15-digit steps to report as they always have.
    if (bcdreal_class(v) != CNUM || real_is_zero(v)) return false;
    *out = v;
    return true;
}

obcd real_power_byte(obcd a, int e) {
    if (e == 0) return real_one;
    // Only bits 0 to 7 are looked at, so e must lie in 0..255; 0 has already returned 1, even for
    // a zero base. For 13 top ends at 3.
    int top = 7;
    while (top > 0 && !(e & (1 << top))) --top;
    obcd r = a;
    // A refused attempt leaves r equal to a, which is the start value the loop below needs. A zero
    // base always takes that path, because the guarded version refuses a zero result.
    if (real_power_guarded(a, top, [e](int b) { return (e & (1 << b)) != 0; }, false, &r)) return r;
    for (int b = top - 1; b >= 0; --b) {
        int err = 0;
        r = real_mult(r, r, &err);
        if (!err && (e & (1 << b))) r = real_mult(r, a, &err);
        if (err) {
            // There is no err parameter, so a failed step replaces the partial product with
            // infinity and stops; the caller finds the failure in the value's class.
            Cal_setinfp_OBC(&r);
            break;
        }
    }
    return r;
}
