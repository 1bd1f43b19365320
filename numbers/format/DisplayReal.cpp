// Norm, Fix, Sci and the 15-digit form of one real, and the set-up's format.
#include "numbers/format/DisplayInternal.h"
#include "numbers/format/FormatHooks.h"

namespace dispfmt {

std::string normText(const obcd& x, int variant, DisplayDigits* d, bool plus) {
    obcd y = x;
    // Rounding to ten digits comes before the exponent is read, because it can change the form:
    // 9999999999.6 becomes 1e10 and needs an exponent.
    roundDigits(&y, 11);
    if (QD_analyze_OBC(&y, d))
        return markText(y, plus);
    const int e = d->exponent;
    const int lower = variant == 2 ? -2 : -9;
    if (e >= lower && e <= 9) {
        d->point = static_cast<int16_t>(e);
        // Below 1 the count shrinks with the exponent so that there are at most 11 decimals: e =
        // -5 gives four zeros and seven digits.
        return makedat(*d, e >= 0 ? 10 : e + 12, 1, plus);
    }
    d->point = 0;
    return makedat(*d, 10, 1, plus) + makexp(e);
}

std::string fixText(const obcd& x, int n, DisplayDigits* d, bool plus) {
    if (n < 0)
        n = 0;
    if (n > 99)
        n = 99;
    if (QD_analyze_OBC(&x, d))
        return markText(x, plus);
    obcd y = x;
    if (!isZero(x)) {
        // roundDigits keeps q - 1 digits, which reach to the nth decimal: 12.345 with n = 2 has
        // exponent 1, so q is 5 and four digits remain, 12.35. Below q = 1 the value is too small
        // to round up into the last place. The cap of 11 holds the result to ten digits.
        const int q = n + d->exponent + 2;
        if (q >= 1)
            roundDigits(&y, q > 10 ? 11 : q);
        // Rounding can raise the exponent, as when 9.996 becomes 10.00 at n = 2, so the record is
        // taken again.
        QD_analyze_OBC(&y, d);
    }
    if (isZero(y)) {
        d->point = 0;
        return makedat(*d, n + 1, 2, plus);
    }
    const int e = d->exponent;
    if (e > 9) {
        d->point = 0;
        return makedat(*d, 10, 1, plus) + makexp(e);
    }
    if (e < -n) {
        // Below the last shown place: zeros, without the sign.
        d->negative = 0;
        // This point writes "0." and n zeros, and the count of 0 adds no digits.
        d->point = static_cast<int16_t>(-n - 1);
        return makedat(*d, 0, 2, plus);
    }
    d->point = static_cast<int16_t>(e);
    // Digits up to the nth decimal, held to ten in all: 123456789.5 with n = 4 would need 13 and
    // shows "123456789.5".
    const int count = n + 1 + e;
    return makedat(*d, count < 10 ? count : 10, 2, plus);
}

std::string sciText(const obcd& x, int n, DisplayDigits* d, bool plus) {
    const int count = n <= 0 ? 10 : (n > 15 ? 15 : n);
    obcd y = x;
    // For 15 digits the argument is 16, which roundDigits refuses, leaving y unchanged; the record
    // holds no more than 15 digits, so there is nothing to round.
    roundDigits(&y, count + 1);
    if (QD_analyze_OBC(&y, d))
        return markText(y, plus);
    d->point = 0;
    // Mode 0 keeps trailing zeros, so 5 at three digits has the mantissa "5.00".
    return makedat(*d, count, 0, plus) + makexp(d->exponent);
}

// Nothing is rounded, as all 15 stored digits can be shown. Values from 0.01 to below 1e10 in
// magnitude, and zero, appear without an exponent.
std::string digit15Text(const obcd& x, DisplayDigits* d, bool plus) {
    if (QD_analyze_OBC(&x, d))
        return markText(x, plus);
    const int e = d->exponent;
    if (e >= -2 && e <= 9) {
        d->point = static_cast<int16_t>(e);
        return makedat(*d, 15, 1, plus);
    }
    d->point = 0;
    return makedat(*d, 15, 1, plus) + makexp(e);
}

} // namespace dispfmt

using namespace dispfmt;

namespace {

// The text functions write through their record pointer unchecked, so a caller that passes null
// gets a local one.
DisplayDigits* displayRecord(DisplayDigits* d, DisplayDigits* local) { return d ? d : local; }

} // namespace

int QD_Norm_Main(const obcd* x, char* text, int variant, DisplayDigits* d, int16_t plus, int size) {
    DisplayDigits local;
    // Only a plus of exactly 1 asks for the sign. A record passed in d is left describing the
    // value as shown.
    return emit(text, size, normText(*x, variant, displayRecord(d, &local), plus == 1));
}

int QD_Norm_OBC(const obcd* x, char* text, int variant, int size) {
    return QD_Norm_Main(x, text, variant, nullptr, 0, size);
}

int QD_Fix_Main(const obcd* x, char* text, int n, DisplayDigits* d, int16_t plus, int size) {
    DisplayDigits local;
    return emit(text, size, fixText(*x, n, displayRecord(d, &local), plus == 1));
}

int QD_Fix_OBC(const obcd* x, char* text, int n, int size) { return QD_Fix_Main(x, text, n, nullptr, 0, size); }

int QD_Sci_Main(const obcd* x, char* text, int n, DisplayDigits* d, int16_t plus, int size) {
    DisplayDigits local;
    return emit(text, size, sciText(*x, n, displayRecord(d, &local), plus == 1));
}

int QD_Sci_OBC(const obcd* x, char* text, int n, int size) { return QD_Sci_Main(x, text, n, nullptr, 0, size); }

int QD_15digit_Main(const obcd* x, char* text, DisplayDigits* d, int16_t plus, int size) {
    DisplayDigits local;
    return emit(text, size, digit15Text(*x, displayRecord(d, &local), plus == 1));
}

int QD_15digit_OBC(const obcd* x, char* text, int size) { return QD_15digit_Main(x, text, nullptr, 0, size); }

int QD_Display_OBC(const obcd* x, char* text, int size) {
    const int format = numberFormatHooks().GetGSETUP_FLAG(kNumberFormatFlag);
    const int digits = numberFormatHooks().GetGSETUP_FLAG(kNumberDigitsFlag);
    if (format == 2)
        return QD_Sci_OBC(x, text, digits, size);
    if (format == 1)
        return QD_Fix_OBC(x, text, digits, size);
    // The stored digit setting and the variant run opposite ways: a setting of 2 selects variant
    // 1, anything else variant 2.
    return QD_Norm_OBC(x, text, digits == 2 ? 1 : 2, size);
}
