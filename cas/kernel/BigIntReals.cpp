/*
 * Converts between big integers and 15-digit decimal reals. Towards a real, the integer is split
 * into base-100 digits that are summed with rising powers of 100; towards an integer, the decimal
 * digits are written out as text and parsed. Conversions to real consume their integers and report
 * failure through err, while the opposite direction raises error 15.
 */
#include <cstring>
#include <string>

#include "cas/kernel/BcdElementary.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/ErrorFrames.h"
#include "numbers/CalArith.h"

namespace {

// The 15 mantissa digits of a finite value as text.
void bireal_digits(const obcd& a, char out[16]) {
    // The digits start at the second nibble, so odd nibbles are the low halves of their bytes.
    for (int k = 0; k < 15; ++k) {
        const int nib = k + 1;
        const unsigned char byte = a.b[nib / 2];
        out[k] = static_cast<char>('0' + ((nib & 1) ? (byte & 0x0F) : (byte >> 4)));
    }
    out[15] = 0;
}

// |r| >= 256^254 (about 4.93118378773666E611): more digits than the 254
// an exact integer holds.
bool bireal_too_large(const obcd& r) {
    const int e = casbcd_sexpnt(&r);
    if (e == 5000 || e > 611) return true;
    if (e < 611) return false;
    char digits[16];
    bireal_digits(r, digits);
    // Both strings have 15 digits, so text order is numeric order; at exponent 611 a mantissa
    // ending in 666 still passes.
    return std::strcmp(digits, "493118378773667") >= 0;
}

} // namespace

obcd ip_integer_to_real(ip_integer* x, int* err) {
    *err = 0;
    // The sign must be read first, since the base-100 conversion drops it and frees x.
    const bool negative = ip_is_negative(x);
    ip_string* s = base_256_to_base_100(x);
    obcd sum = real_zero;
    obcd power = real_one;
    const obcd hundred = [] {
        obcd h;
        casbcd_shortto(100, &h);
        return h;
    }();
    for (int i = 0; i < s->count && !*err; ++i) {
        obcd d;
        casbcd_shortto(ip_string_digits(s)[i], &d);
        const obcd term = real_mult(d, power, err);
        if (*err) break;
        sum = real_add(sum, term, err);
        if (*err) break;
        // The power is not raised after the last digit, where an overflow would fail a sum that is
        // already complete.
        if (i + 1 < s->count) power = real_mult(power, hundred, err);
    }
    ip_delete_string(s);
    if (*err) return sum;
    return negative ? real_neg(sum) : sum;
}

bool ip_real_fits_integer(obcd r) { return !bireal_too_large(real_fabs(r)); }

ip_integer* ip_integer_from_real(obcd r) {
    const bool negative = real_is_less(r, real_zero);
    if (negative) r = real_neg(r);
    // This also guarantees an exponent of at least 0 for the digit loop below.
    if (real_is_less(r, real_one)) return ip_integer_from_byte(0);
    if (bireal_too_large(r)) do_error(15);
    // The integer part is read off the decimal digits: repeated division by
    // 256 in 15-digit arithmetic would lose the low digits of values past
    // 1E15 (1E23 would become 100000000000000159383552).
    const int e = casbcd_sexpnt(&r);
    char mantissa[16];
    bireal_digits(r, mantissa);
    std::string text;
    // Digits after the point are dropped, so -3.7 gives -3; 1E23 takes 15 mantissa digits and 9
    // zeros.
    for (int i = 0; i <= e; ++i) text += i < 15 ? mantissa[i] : '0';
    ip_integer* x = ip_integer_from_cstring(text.c_str());
    if (ip_status(x)) {
        ip_delete(x);
        do_error(15);
    }
    if (negative && !ip_is_zero(x)) x->flags |= IP_SIGN;
    return x;
}

obcd ip_rational_to_real(ip_integer* n, ip_integer* d, int* err) {
    const obcd num = ip_integer_to_real(n, err);
    if (*err) {
        // n is already consumed by its conversion, so only d is left to free.
        ip_delete(d);
        return num;
    }
    const obcd den = ip_integer_to_real(d, err);
    if (*err) {
        // A denominator beyond the reals under a numerator below 10 in size counts as a quotient
        // of zero; otherwise err stays set.
        if (real_is_less(real_fabs(num), real_ten)) {
            *err = 0;
            return real_zero;
        }
        return den;
    }
    return real_div(num, den, err);
}
