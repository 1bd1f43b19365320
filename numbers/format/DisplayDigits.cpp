// The digit record, the mantissa and exponent texts, the texts of values
// that are no finite numbers, and the few value steps the formats share.
#include <cstring>

#include "numbers/Primitives.h"
#include "numbers/QDStringFunctions.h"
#include "numbers/format/DisplayInternal.h"

namespace dispfmt {

// The exponent word carries both sign and exponent: 0x1000 is a positive value of exponent 0,
// 0x6000 the negative one. With leading digit 1 and no further digits that is exactly 1 or -1.
bool isUnit(const obcd& x, bool negative) {
    if (x.b[0] != 0x01 || obcd_expword(&x) != (negative ? 0x6000 : 0x1000))
        return false;
    for (int i = 1; i < 8; ++i)
        if (x.b[i])
            return false;
    return true;
}

bool belowHundredth(const obcd& x) {
    if (!isFinite(x))
        return false;
    DisplayDigits d;
    QD_analyze_OBC(&x, &d);
    // 0.01 itself has exponent -2 and does not count, 0.00999 has -3 and does. Zero needs its own
    // test because its record reports exponent 0.
    return isZero(x) || d.exponent < -2;
}

obcd absOf(const obcd& x) {
    obcd a = x;
    // The sign is an offset of EXPW_NEG inside the exponent word, so clearing it is a subtraction
    // and must happen only for a negative value.
    if (((x.b[0] >> 4) == 0 || (x.b[0] >> 4) == 4) && isNegative(x))
        obcd_setexpword(&a, static_cast<uint16_t>(obcd_expword(&x) - EXPW_NEG));
    return a;
}

bool roundDigits(obcd* x, int k) {
    if (!isFinite(*x) || k < 1 || k > 15)
        return false;
    if (isZero(*x))
        return true;
    obcd2 w;
    obcd y;
    ext(x, &w);
    cintx(&w, k);
    digint(&w);
    rtn(&w, &y);
    // The result is tested before *x is written, so a failed rounding leaves the caller's value as
    // it was.
    if (!isFinite(y))
        return false;
    *x = y;
    return true;
}

obcd intPart(const obcd& x) {
    if (isZero(x))
        return x;
    obcd a = x;
    obcd2 w;
    ext(&a, &w);
    fix(&w);
    rtn(&w, &a);
    return a;
}

obcd fracPart(const obcd& x) {
    if (isZero(x))
        return x;
    obcd a = x;
    obcd2 w;
    ext(&a, &w);
    frac(&w);
    rtn(&w, &a);
    return a;
}

// The terminator needs a byte too: 24 bytes of text fit a size of 25, 25 do not. With a null text
// or no room at all nothing is written. A result of 0 still copies the text, so a caller can
// report failure and deliver a text together.
int emit(char* text, int size, const std::string& s, int result) {
    if (!text || size <= 0)
        return 0;
    if (static_cast<int>(s.size()) >= size) {
        text[0] = 0;
        return 0;
    }
    std::memcpy(text, s.c_str(), s.size() + 1);
    return result;
}

std::string markText(const obcd& x, bool plus) {
    switch (x.b[0] >> 4) {
    case 0x9:
        return "TRUE";
    case 0x8:
        return "Undefined";
    case 0xA:
        return "FALSE";
    case 0xF:
        return obcd_expword(&x) == 31 ? "" : "Error";
    default:
        break;
    }
    std::string s = obcd_expword(&x) >= 0x5001 ? "-" : (plus ? "+" : "");
    return s + kInfinity;
}

// Lays out count digits around d.point. Digits 1 2 5 with point 1 and count 4 give "12.50" in mode
// 2 and "12.5" in mode 1; with point -3, count 3 gives "0.00125".
std::string makedat(const DisplayDigits& d, int count, int mode, bool plus) {
    if (count < 0)
        count = 0;
    if (count > 15)
        count = 15;
    std::string s;
    if (d.digits[0] == 0) {
        if (plus)
            s += '+';
        s += '0';
        // In mode 0 a zero is padded like any other mantissa: count 3 gives "0.00", count 1 a bare
        // "0".
        if ((mode & 2) || (mode == 0 && count != 1)) {
            s += '.';
            s.append(static_cast<size_t>(count > 1 ? count - 1 : 0), '0');
        }
        return s;
    }
    if (d.negative)
        s += '-';
    else if (plus)
        s += '+';
    auto digit = [&](int i) { return static_cast<char>('0' + d.digits[i]); };
    int n = count;
    const int p = d.point;
    // A count of 0 writes no digit here, which leaves just the zeros: point -3 gives "0.00".
    if (p < 0) {
        if (mode & 1)
            while (n > 1 && d.digits[n - 1] == 0)
                --n;
        s += "0.";
        s.append(static_cast<size_t>(-p - 1), '0');
        for (int i = 0; i < n; ++i)
            s += digit(i);
        return s;
    }
    // Stripping stops at the units digit, so the zeros of 100 survive.
    if (mode & 1)
        while (n > p + 1 && d.digits[n - 1] == 0)
            --n;
    if (n <= p + 1) {
        for (int i = 0; i <= p; ++i)
            s += i < n ? digit(i) : '0';
        if (mode & 2)
            s += '.';
        return s;
    }
    for (int i = 0; i < n; ++i) {
        s += digit(i);
        if (i == p)
            s += '.';
    }
    return s;
}

std::string makexp(int exponent) {
    std::string s = kExpMark;
    s += exponent >= 0 ? PLUS_STRING : MINUS_STRING;
    char digits[16];
    QD_IntToString(exponent >= 0 ? exponent : -exponent, digits);
    return s + digits;
}

int charCount(const std::string& s) { return QD_StringLen(s.c_str()); }

std::string firstChars(const std::string& s, int n) {
    size_t i = 0;
    for (int k = 0; k < n && i < s.size(); ++k) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // A lead byte at the very end of the text counts as one byte, which keeps i from passing
        // the end.
        i += (c >= 0x80 && c <= 0xFE && i + 1 < s.size()) ? 2 : 1;
    }
    return s.substr(0, i);
}

std::string fitWidth(const std::string& s, int w) {
    if (charCount(s) <= w)
        return s;
    // The mark takes one character itself, so the result has w characters: "12345" at width 4
    // becomes "123" and the mark.
    return firstChars(s, w - 1) + kContinuation;
}

} // namespace dispfmt

using namespace dispfmt;

int QD_analyze_OBC(const obcd* x, DisplayDigits* d) {
    if (!isFinite(*x))
        return 1;
    // The point is the caller's layout choice and survives the reset; every other field is
    // cleared. A zero therefore leaves exponent 0 and fifteen zero digits.
    const int16_t point = d->point;
    *d = DisplayDigits();
    d->point = point;
    const uint16_t w = obcd_expword(x);
    if (w == 0)
        return 0;
    const int b = ((w >> 8) & 0xF) * 100 + ((w >> 4) & 0xF) * 10 + (w & 0xF);
    const int top = w >> 12;
    // The low three nibbles are decimal digits, and a top nibble of 0 or 5 marks a negative
    // exponent stored plus 1000: 0x1002 gives 2, 0x0997 gives 997 - 1000 = -3, and 0x6002 is a
    // negative value of exponent 2.
    d->exponent = static_cast<int16_t>((top == 0 || top == 5) ? b - 1000 : b);
    d->negative = w > 0x4FFF ? 1 : 0;
    d->digits[0] = x->b[0] & 0xF;
    for (int i = 1; i < 8; ++i) {
        d->digits[2 * i - 1] = x->b[i] >> 4;
        d->digits[2 * i] = x->b[i] & 0xF;
    }
    return 0;
}

int QD_mark_OBC(const obcd* x, char* text, int16_t plus, int size) { return emit(text, size, markText(*x, plus == 1)); }

int QD_makedat_OBC(const DisplayDigits* d, int count, int mode, char* text, int16_t plus, int size) {
    return emit(text, size, makedat(*d, count, mode, plus == 1));
}

int QD_makexp_OBC(const short* exponent, char* text, int size) { return emit(text, size, makexp(*exponent)); }
