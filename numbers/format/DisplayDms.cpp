// Degrees, minutes and seconds.
#include "numbers/CalArith.h"
#include "numbers/CalRelations.h"
#include "numbers/format/DisplayInternal.h"

namespace {

// Holds for n from 0 to 99. The tens digit is set as the leading digit, exponent word 0x1001 makes
// it count tens, and the units go into the next nibble: 60 becomes digits 6 and 0 with exponent 1.
obcd dmsInteger(int n) {
    obcd v;
    Cal_setn_OBC(0, &v);
    if (n >= 10) {
        Cal_setn_OBC(n / 10, &v);
        obcd_setexpword(&v, 0x1001);
        v.b[1] = static_cast<unsigned char>((n % 10) << 4);
    } else {
        Cal_setn_OBC(n, &v);
    }
    return v;
}

obcd dmsFiveThousandths() {
    obcd v;
    Cal_setn_OBC(5, &v);
    // Exponent word 0x0997 stands for exponent -3, so the 5 becomes 0.005.
    obcd_setexpword(&v, 0x0997);
    return v;
}

// |x| < 1e7 for a finite x.
bool dmsInRange(const obcd& x) {
    DisplayDigits d;
    return !QD_analyze_OBC(&x, &d) && (dispfmt::isZero(x) || d.exponent <= 6);
}

bool dmsAtLeast(const obcd& x, int n) {
    obcd a = x;
    obcd b = dmsInteger(n);
    return Cal_relat(&a, &b) != RLT;
}

std::string dmsDigits(const obcd& x, int count) {
    DisplayDigits d;
    QD_analyze_OBC(&x, &d);
    // The exponent is known only after the analysis, which leaves the point alone. Setting the
    // point to it gives plain notation.
    d.point = d.exponent;
    return dispfmt::makedat(d, count, 1, false);
}

// Two integer digits and decimals - 2 decimals, cut, trailing zeros dropped.
std::string dmsSeconds(const obcd& s, int digits) {
    DisplayDigits d;
    QD_analyze_OBC(&s, &d);
    auto digitAt = [&](int power) {
        // Index of the digit that stands for 10^power; positions outside the record read as 0. For
        // 7.255 the tens are index -1, hence 0, and the units index 0, so the text starts "07" and
        // four digits give "07.25".
        const int i = d.exponent - power;
        return (dispfmt::isZero(s) || i < 0 || i >= 15) ? 0 : d.digits[i];
    };
    std::string t;
    t += static_cast<char>('0' + digitAt(1));
    t += static_cast<char>('0' + digitAt(0));
    if (digits > 2) {
        t += '.';
        for (int k = 1; k <= digits - 2; ++k)
            t += static_cast<char>('0' + digitAt(-k));
        // The point is always present here and ends the loop, so "30.00" becomes "30" and not "3".
        while (t.back() == '0')
            t.pop_back();
        if (t.back() == '.')
            t.pop_back();
    }
    return t;
}

} // namespace

// The sign stays with the degrees; minutes and seconds come from |x|. When 0 is returned, the
// outputs may already be partly written.
int Cal_dms_Main(const obcd* x, obcd* degrees, obcd* minutes, obcd* seconds) {
    using namespace dispfmt;
    if (!isFinite(*x))
        return 0;
    obcd sixty = dmsInteger(60);
    obcd one = dmsInteger(1);
    *degrees = intPart(*x);
    obcd m = fracPart(absOf(*x));
    if (Cal_mul_OBC(&m, &sixty))
        return 0;
    *minutes = intPart(m);
    obcd s = fracPart(m);
    obcd half = dmsFiveThousandths();
    // dmsSeconds cuts at two decimals or fewer; adding half of the second decimal first turns the
    // two-decimal cut into a rounding.
    if (Cal_mul_OBC(&s, &sixty) || Cal_add_OBC(&s, &half))
        return 0;
    // The added half can reach 60, which carries upward. For 1.9999999 the minutes are 59 and the
    // seconds 59.99964 + 0.005 = 60.00464, which ends as 2 degrees, 0 minutes and 0.00464 seconds.
    if (dmsAtLeast(s, 60)) {
        if (Cal_add_OBC(minutes, &one) || Cal_sub_OBC(&s, &sixty))
            return 0;
        if (dmsAtLeast(*minutes, 60)) {
            if (Cal_sub_OBC(minutes, &sixty))
                return 0;
            // The carry moves away from zero. The sign is read from x because the degrees of a
            // value such as -0.99999999 are 0.
            if ((isNegative(*x) ? Cal_sub_OBC(degrees, &one) : Cal_add_OBC(degrees, &one)))
                return 0;
        }
    }
    *seconds = s;
    // The range is tested again since a carry can lift the degrees to 1e7.
    return isFinite(*degrees) && isFinite(*minutes) && isFinite(*seconds) && dmsInRange(*degrees) ? 1 : 0;
}

namespace dispfmt {

bool dmsText(const obcd& x, bool plus, std::string* out) {
    if (!dmsInRange(x))
        return false;
    obcd deg, min, sec;
    if (!Cal_dms_Main(&x, &deg, &min, &sec))
        return false;
    DisplayDigits dd;
    QD_analyze_OBC(&deg, &dd);
    const int degreeDigits = isZero(deg) ? 1 : dd.exponent + 1;
    const std::string degText = dmsDigits(deg, 7);
    std::string minText = dmsDigits(min, 2);
    if (minText.size() < 2)
        minText = "0" + minText;
    // Long degrees leave less room: seven digits show whole seconds, six show one decimal, fewer
    // show up to two.
    const std::string secText = dmsSeconds(sec, degreeDigits >= 7 ? 2 : (degreeDigits == 6 ? 3 : 4));
    std::string s;
    // Degrees of 0 have lost the sign of x, so -0.5 gets it back here. When everything shown is
    // zero, as for -0.000001, no sign is written.
    if (isNegative(x) && degText == "0" && !(minText == "00" && secText == "00"))
        s = MINUS_STRING;
    else if (plus && !isNegative(x) && !isZero(x))
        s = PLUS_STRING;
    *out = s + degText + kDegree + minText + "'" + secText + kSecond;
    return true;
}

} // namespace dispfmt

int QD_dms_Main(const obcd* x, char* text, int16_t plus, int size) {
    std::string s;
    if (!dispfmt::dmsText(*x, plus == 1, &s))
        return dispfmt::emit(text, size, std::string(), 0);
    return dispfmt::emit(text, size, s);
}

int QD_dms_OBC(const obcd* x, char* text, int size) { return QD_dms_Main(x, text, 0, size); }

int QD_dms0_CBC(const cbcd* z, char* text, int size) {
    using namespace dispfmt;
    // A special value in either part replaces the whole text, the real part being looked at first.
    if (z->re.b[0] >= 0x80)
        return emit(text, size, markText(z->re, false));
    if (z->im.b[0] >= 0x80)
        return emit(text, size, markText(z->im, false));
    std::string re, im;
    // The imaginary part is laid out without its sign, which then serves as the joining character.
    if (!dmsText(z->re, false, &re) || !dmsText(absOf(z->im), false, &im))
        return emit(text, size, std::string(), 0);
    return emit(text, size, re + (isNegative(z->im) ? MINUS_STRING : PLUS_STRING) + im + kUnit);
}

int QD_dms_CBC(const cbcd* z, char* text, int size) { return QD_dms0_CBC(z, text, size); }
