// The width-limited form: a number fitted into a given count of characters.
#include "numbers/format/DisplayInternal.h"
#include "numbers/format/FormatHooks.h"

namespace {

bool widthIsDigit(char c) { return c >= '0' && c <= '9'; }

bool widthHasDigit(const std::string& s) {
    for (char c : s)
        if (widthIsDigit(c))
            return true;
    return false;
}

// Splits a text at its exponent mark: the mantissa, and the mark with
// everything after it (empty when there is none).
void widthSplit(const std::string& s, std::string* mantissa, std::string* exponent) {
    const size_t at = s.find(dispfmt::kExpMark);
    *mantissa = at == std::string::npos ? s : s.substr(0, at);
    *exponent = at == std::string::npos ? std::string() : s.substr(at);
}

// Trailing zeros after the point go, then a point left at the end.
std::string widthStripZeros(std::string m) {
    if (m.find('.') == std::string::npos)
        return m;
    while (!m.empty() && m.back() == '0')
        m.pop_back();
    if (!m.empty() && m.back() == '.')
        m.pop_back();
    return m;
}

// The significant digits of a mantissa text, the leading zeros dropped.
std::string widthDigits(const std::string& m) {
    std::string digits;
    for (char c : m)
        if (widthIsDigit(c) && !(digits.empty() && c == '0'))
            digits += c;
    return digits;
}

// Rounding argument for the width: one more than the digits that fit.
int widthRoundArgument(bool integer, bool negative, int e, int x, int w) {
    if (integer) {
        if (negative) {
            if (x == 0 && e >= w - 1)
                return w <= 4 ? 2 : w - 4;
            if (x != 0 && w == 4)
                return 2;
            if (x != 0 && w == 9)
                return 7 - x;
            return w - x >= 2 ? w - x : 2;
        }
        if (x == 0)
            return e >= w ? (w <= 4 ? 2 : w - 4) : w + 1;
        if (w == 4)
            return 2;
        return w - x >= 2 ? w - x : 2;
    }
    if (x == 0 && e < 0)
        x = -e;
    if (negative)
        return x == 0 ? w - 1 : (w - 2 > x ? w - 1 - x : 2);
    return x == 0 ? w : (w - 1 > x ? w - x : 2);
}

// The value that a Fix text shows, read back through the intermediate code.
obcd widthShownByFix(const obcd& t, int n) {
    DisplayDigits d;
    std::string fixed = dispfmt::fixText(t, n, &d, false);
    char code[64];
    int length = 0;
    int position = 0;
    obcd v = t;
    if (numberFormatHooks().ConvertLine(fixed.data(), code, &length, &position, sizeof code) == 0)
        QD_codech_OBC(code, &v);
    return v;
}

} // namespace

namespace dispfmt {

std::string widthText(const obcd& x, int w, int format, int n, bool plus, bool* ok) {
    *ok = format >= 0 && format <= 3;
    if (!*ok)
        return std::string();
    if (w < 1)
        w = 1;

    // Probe: the Norm text of |x| gives the exponent and the exponent's width.
    DisplayDigits probe;
    const std::string probeText = normText(absOf(x), format == 2 ? 2 : 1, &probe, false);
    const int e = probe.exponent;
    const size_t mark = probeText.find(kExpMark);
    const int x0 = mark == std::string::npos ? 0 : static_cast<int>(probeText.size() - mark - 2);

    const bool finite = isFinite(x);
    const bool integer = finite && isZero(fracPart(x));
    obcd t = x;
    roundDigits(&t, widthRoundArgument(integer, finite && isNegative(x), e, x0, w));

    DisplayDigits d;
    std::string s;
    if (format >= 2) {
        s = belowHundredth(t) ? normText(t, 2, &d, plus) : normText(t, format == 2 ? 2 : 1, &d, plus);
    } else if (format == 1) {
        s = sciText(t, n, &d, plus);
    } else {
        const obcd v = isFinite(t) ? widthShownByFix(t, n) : t;
        s = belowHundredth(v) ? normText(v, 2, &d, plus) : fixText(v, n, &d, plus);
    }
    if (!isFinite(t))
        return fitWidth(s, w);

    std::string mantissa, exponent;
    widthSplit(s, &mantissa, &exponent);
    if (charCount(s) <= w) {
        s = widthStripZeros(mantissa) + exponent;
    } else {
        const bool sign = !mantissa.empty() && (mantissa[0] == '-' || mantissa[0] == '+');
        const std::string signText = sign ? mantissa.substr(0, 1) : std::string();
        // The shown value's own exponent, so that rewritten texts keep their value.
        const int es = d.exponent;
        if (exponent.empty()) {
            const std::string digits = widthDigits(mantissa);
            const bool small = es <= -3 && d.point < 0;
            const bool large = d.point > 0 && es >= (sign ? w - 1 : w);
            if ((small || large) && !digits.empty()) {
                mantissa = signText + digits.substr(0, 1);
                if (digits.size() > 1)
                    mantissa += "." + digits.substr(1);
                exponent = makexp(es);
            }
        }
        if (mantissa.empty() && !exponent.empty())
            return "0";
        if (exponent.empty() && ((!sign && es == w - 1) || (sign && es == w - 2))) {
            s = firstChars(mantissa, w);
            if (!s.empty() && s.back() == '.')
                s.pop_back();
        } else {
            const int room = exponent.empty() ? w : w - charCount(exponent);
            std::string m = room > 0 ? firstChars(mantissa, room) : std::string();
            m = widthStripZeros(m);
            if (!m.empty() && m.back() == '.')
                m.pop_back();
            // An exponent without a mantissa digit would show another
            // value: then the text is cut like any other that does not fit.
            if (widthHasDigit(m))
                s = m + exponent;
        }
    }
    if (s == "-0")
        s = "0";
    return fitWidth(s, w);
}

} // namespace dispfmt

int QD_digit_Main(const obcd* x, char* text, int w, int format, int n, int16_t plus, int size) {
    bool ok = false;
    const std::string s = dispfmt::widthText(*x, w, format, n, plus == 1, &ok);
    return dispfmt::emit(text, size, s, ok ? 1 : 0);
}

int QD_digit_OBC(const obcd* x, char* text, int w, int format, int fixSciDigits, int size) {
    return QD_digit_Main(x, text, w, format, fixSciDigits, 0, size);
}

int QD_digit_signed_OBC(const obcd* x, char* text, int w, int format, int fixSciDigits, int size) {
    if (!dispfmt::isFinite(*x) || dispfmt::isZero(*x) || !dispfmt::isNegative(*x))
        return QD_digit_OBC(x, text, w, format, fixSciDigits, size);
    bool ok = false;
    std::string s = dispfmt::widthText(dispfmt::absOf(*x), w, format, fixSciDigits, false, &ok);
    // A magnitude that rounds away shows no sign before its 0.
    if (ok && !s.empty() && s != "0")
        s = "-" + s;
    return dispfmt::emit(text, size, s, ok ? 1 : 0);
}
