// Complex numbers as a+bi and in polar form.
#include "numbers/CalArg.h"
#include "numbers/CalComplexAbs.h"
#include "numbers/format/DisplayInternal.h"

namespace {

enum class PartForm { Norm, Fix, Sci, Digit15, Width };

// The real-number format used for each part.
struct PartFormat {
    // The entry points fill this by position, as form, p, w, code. The last three are all int, so
    // reordering them would still compile and mix up digits, width and format code.
    PartForm form;
    int p;          // Norm variant, decimals or digits
    int w = 0;      // width of the width-limited form
    int code = 0;   // its format code

    // With plus set, the formatter is asked for an explicit plus sign, which is needed when the
    // part follows another one. The digit record d and the flag ok are dropped; only the text is
    // used.
    std::string text(const obcd& x, bool plus) const {
        DisplayDigits d;
        bool ok = true;
        switch (form) {
        case PartForm::Norm:
            return dispfmt::normText(x, p, &d, plus);
        case PartForm::Fix:
            return dispfmt::fixText(x, p, &d, plus);
        case PartForm::Sci:
            return dispfmt::sciText(x, p, &d, plus);
        case PartForm::Digit15:
            return dispfmt::digit15Text(x, &d, plus);
        case PartForm::Width:
            return dispfmt::widthText(x, w, code, p, plus, &ok);
        }
        return std::string();
    }
    // Forms that write a coefficient of 1 or -1 as a sign alone.
    bool signForUnit() const { return form != PartForm::Fix && form != PartForm::Sci; }
    bool isWidth() const { return form == PartForm::Width; }
    // Narrower than signForUnit: the 15-digit form and width codes 0 and 1 write an angle of 1 out
    // in digits.
    bool polarSignForUnit() const { return form == PartForm::Norm || (form == PartForm::Width && code >= 2); }
    // In the width form each part was laid out against w on its own, so the joined text can be
    // longer and goes through fitWidth as a whole. Other forms pass unchanged.
    std::string fit(const std::string& s) const { return isWidth() ? dispfmt::fitWidth(s, w) : s; }
};

// A part that is undefined, true, false or an error is shown alone.
bool complexSpecialPart(const cbcd& z, const PartFormat& f, std::string* out) {
    // An ordinary number has 0 in the high nibble of b[0], so 0x80 and above marks a special
    // value. The real part is tested first and wins when both are special; *out is written only
    // when the result is true.
    if (z.re.b[0] >= 0x80) {
        *out = f.text(z.re, false);
        return true;
    }
    if (z.im.b[0] >= 0x80) {
        *out = f.text(z.im, false);
        return true;
    }
    return false;
}

// Special parts are dealt with first, so the zero and unit tests below see ordinary numbers only.
// A zero part is left out: 2+0i shows as 2 and 0+5i as 5i. In the Norm form 3-1i becomes 3-i,
// while Fix with two decimals keeps the coefficient, 3.00-1.00i.
std::string rectangularText(const cbcd& z, const PartFormat& f) {
    using namespace dispfmt;
    std::string s;
    if (complexSpecialPart(z, f, &s))
        return s;
    if (isZero(z.im))
        return f.text(z.re, false);
    // The flag of isUnit selects the sign: false matches 1, true matches -1.
    const bool unitPlus = f.signForUnit() && isUnit(z.im, false);
    const bool unitMinus = f.signForUnit() && isUnit(z.im, true);
    if (isZero(z.re)) {
        if (unitPlus)
            s = kUnit;
        else if (unitMinus)
            s = std::string("-") + kUnit;
        else
            s = f.text(z.im, false) + kUnit;
        return f.fit(s);
    }
    s = f.text(z.re, false);
    if (unitPlus)
        s += PLUS_STRING;
    else if (unitMinus)
        s += MINUS_STRING;
    else
        s += f.text(z.im, true);
    return f.fit(s + kUnit);
}

// Builds modulus, polar mark, angle and unit mark, stopping early when the angle adds nothing or
// cannot be shown.
std::string polarText(const cbcd& z, const PartFormat& f, int unit) {
    using namespace dispfmt;
    std::string s;
    if (complexSpecialPart(z, f, &s))
        return s;
    // Both Cal calls overwrite their operand and leave the result in re, so the modulus and the
    // angle each start from a fresh copy of z.
    cbcd m = z;
    Cal_abs_CMP(&m);
    s = f.text(m.re, false);
    // A zero modulus has no direction and a non-finite one is shown alone, so the angle is not
    // computed for either.
    if (isZero(m.re) || !isFinite(m.re))
        return s;
    cbcd a = z;
    Cal_arg_CMP(&a, unit);
    const obcd& theta = a.re;
    if (isZero(theta))
        return s;
    // A non-finite angle replaces the whole text, including the modulus already in s.
    if (!isFinite(theta))
        return f.text(theta, false);
    s += kPolarMark;
    if (f.polarSignForUnit() && isUnit(theta, false))
        s += PLUS_STRING;
    else if (f.polarSignForUnit() && isUnit(theta, true))
        s += MINUS_STRING;
    else
        s += f.text(theta, false);
    return f.fit(s + kUnit);
}

int complexEmit(char* text, int size, const std::string& s) { return dispfmt::emit(text, size, s); }

} // namespace

// The forms with and without 0 in their names give the same text here, one forwarding to the
// other.
int QD_Norm0_CMP(const cbcd* z, char* text, int variant, int size) {
    return complexEmit(text, size, rectangularText(*z, {PartForm::Norm, variant}));
}
int QD_Norm_CMP(const cbcd* z, char* text, int variant, int size) { return QD_Norm0_CMP(z, text, variant, size); }

int QD_Fix0_CMP(const cbcd* z, char* text, int n, int size) {
    return complexEmit(text, size, rectangularText(*z, {PartForm::Fix, n}));
}
int QD_Fix_CMP(const cbcd* z, char* text, int n, int size) { return QD_Fix0_CMP(z, text, n, size); }

int QD_Sci0_CMP(const cbcd* z, char* text, int n, int size) {
    return complexEmit(text, size, rectangularText(*z, {PartForm::Sci, n}));
}
int QD_Sci_CMP(const cbcd* z, char* text, int n, int size) { return QD_Sci0_CMP(z, text, n, size); }

int QD_15digit0_CMP(const cbcd* z, char* text, int size) {
    // The 0 only fills p, which the 15-digit form does not read.
    return complexEmit(text, size, rectangularText(*z, {PartForm::Digit15, 0}));
}
int QD_15digit_CMP(const cbcd* z, char* text, int size) { return QD_15digit0_CMP(z, text, size); }

int QD_digit0_CMP(const cbcd* z, char* text, int w, int format, int n, int size) {
    // A format code outside 0..3 emits an empty string before z is read.
    if (format < 0 || format > 3)
        return dispfmt::emit(text, size, std::string(), 0);
    // The digit count n goes into p ahead of the width, unlike the parameter order. A width below
    // 1 is raised to 1: w = 0, format = 2, n = 4 gives p = 4, w = 1, code = 2.
    return complexEmit(text, size, rectangularText(*z, {PartForm::Width, n, w < 1 ? 1 : w, format}));
}
int QD_digit_CMP(const cbcd* z, char* text, int w, int format, int fixSciDigits, int size) {
    return QD_digit0_CMP(z, text, w, format, fixSciDigits, size);
}

// In the polar forms unit reaches only the angle calculation; the modulus does not depend on it.
int QD_Norm0_ARG(const cbcd* z, char* text, int variant, int unit, int size) {
    return complexEmit(text, size, polarText(*z, {PartForm::Norm, variant}, unit));
}
int QD_Norm_ARG(const cbcd* z, char* text, int variant, int unit, int size) {
    return QD_Norm0_ARG(z, text, variant, unit, size);
}

int QD_Fix0_ARG(const cbcd* z, char* text, int n, int unit, int size) {
    return complexEmit(text, size, polarText(*z, {PartForm::Fix, n}, unit));
}
int QD_Fix_ARG(const cbcd* z, char* text, int n, int unit, int size) { return QD_Fix0_ARG(z, text, n, unit, size); }

int QD_Sci0_ARG(const cbcd* z, char* text, int n, int unit, int size) {
    return complexEmit(text, size, polarText(*z, {PartForm::Sci, n}, unit));
}
int QD_Sci_ARG(const cbcd* z, char* text, int n, int unit, int size) { return QD_Sci0_ARG(z, text, n, unit, size); }

int QD_digit0_ARG(const cbcd* z, char* text, int w, int format, int n, int unit, int size) {
    if (format < 0 || format > 3)
        return dispfmt::emit(text, size, std::string(), 0);
    // Codes 2 and 3 shorten an angle of 1 or -1 to its sign before the unit mark, while 0 and 1
    // write the digit.
    return complexEmit(text, size, polarText(*z, {PartForm::Width, n, w < 1 ? 1 : w, format}, unit));
}
int QD_digit_ARG(const cbcd* z, char* text, int w, int format, int n, int unit, int size) {
    return QD_digit0_ARG(z, text, w, format, n, unit, size);
}
