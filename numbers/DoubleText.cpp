// Conversions between the BCD forms, decimal text and doubles on which the
// double-precision back end is built.
#include "numbers/DoubleBackend.h"

#include "numbers/Ecvt.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace {

// One per thread: the desktop thread formats numbers while a calculation
// runs on the calculator thread, and must not overwrite its operand text.
thread_local char dbtOperandText[32];

// Signed decimal exponent of a finite value's word, its sign removed.
// Stray nibbles above 9 are clamped so the text never outgrows its buffer.
int dbtExponentOf(uint16_t word) {
    if (word >= EXPW_NEG)
        word = static_cast<uint16_t>(word - EXPW_NEG);
    const int value = ((word >> 12) & 0xF) * 1000 + ((word >> 8) & 0xF) * 100 +
                      ((word >> 4) & 0xF) * 10 + (word & 0xF);
    const int exponent = value - 1000;
    return exponent > 9999 ? 9999 : exponent;
}

int dbtNibble(const unsigned char* b, int index) {
    return (index & 1) ? (b[index / 2] & 0xF) : (b[index / 2] >> 4);
}

char* dbtToText(const unsigned char* b, int digits, uint16_t word, char* text) {
    if (word == 0) {
        std::strcpy(text, "0");
        return text;
    }
    char* p = text;
    if (word >= EXPW_NEG)
        *p++ = '-';
    // The kind nibble is not part of the text: only d1 is read from byte 0.
    *p++ = static_cast<char>('0' + dbtNibble(b, 1));
    *p++ = '.';
    for (int k = 2; k <= digits; ++k)
        *p++ = static_cast<char>('0' + dbtNibble(b, k));
    int exponent = dbtExponentOf(word);
    if (exponent != 0) {
        *p++ = 'E';
        if (exponent < 0) {
            *p++ = '-';
            exponent = -exponent;
        }
        char reversed[8];
        int count = 0;
        do {
            reversed[count++] = static_cast<char>('0' + exponent % 10);
            exponent /= 10;
        } while (exponent > 0);
        while (count > 0)
            *p++ = reversed[--count];
    }
    *p = '\0';
    return text;
}

uint16_t dbtBcdWord(int value) {
    return static_cast<uint16_t>((value / 1000 % 10) << 12 | (value / 100 % 10) << 8 |
                                 (value / 10 % 10) << 4 | (value % 10));
}

// Writes the value 0.d1d2... x 10^decpt into a cleared value. Leading zeros
// are skipped, so every all-zero string (qd_ecvt's zero is thirteen of them)
// gives the true zero rather than zero digits under a stray exponent.
void dbtFromDigits(unsigned char* b, int clearBytes, int maxDigits, int wordPos, const char* digits,
                   long long decpt, int neg) {
    std::memset(b, 0, clearBytes);
    while (*digits == '0') {
        ++digits;
        --decpt;
    }
    if (*digits < '1' || *digits > '9')
        return;
    const long long exponent = decpt - 1;
    if (exponent < -999)
        return;
    if (exponent > 999) {
        b[0] = KIND_INF;
        bcd_setword(b + wordPos, neg ? EXPW_INFM : EXPW_INFP);
        return;
    }
    for (int k = 0; k < maxDigits && digits[k] >= '0' && digits[k] <= '9'; ++k) {
        const int nibble = k + 1;
        const auto d = static_cast<unsigned char>(digits[k] - '0');
        b[nibble / 2] |= (nibble & 1) ? d : static_cast<unsigned char>(d << 4);
    }
    uint16_t word = dbtBcdWord(static_cast<int>(exponent + 1000));
    if (neg)
        word = static_cast<uint16_t>(word + EXPW_NEG);
    bcd_setword(b + wordPos, word);
}

// Reading does not follow the process locale: Qt sets it from the
// environment, and a decimal comma would cut every number at its point.
double dbtReadText(const char* text) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtod_l(text, nullptr, cLocale);
}

// An infinity's digits are leftovers of an earlier value: its sign and
// size come from the kind and the exponent word.
bool dbtInfinity(unsigned char kindByte, uint16_t word, double* value) {
    if ((kindByte >> 4) != (KIND_INF >> 4))
        return false;
    *value = word >= EXPW_NEG ? -HUGE_VAL : HUGE_VAL;
    return true;
}

} // namespace

char* Cal_toascii_OBC(const obcd* x, char* text) { return dbtToText(x->b, 15, obcd_expword(x), text); }

char* Cal_toascii_OBC2(const obcd2* w, char* text) { return dbtToText(w->b, 23, obcd2_expword(w), text); }

void Cal_asciito_OBC(char* digits, int decpt, int neg, obcd* x) {
    dbtFromDigits(x->b, 12, 15, CINDIG, digits, decpt, neg);
}

void Cal_asciito_OBC2(char* digits, int decpt, int neg, obcd2* w) {
    dbtFromDigits(w->b, 14, 23, CALDIG, digits, decpt, neg);
}

double NormalOBCDToDouble(const obcd* x) {
    double v;
    if (dbtInfinity(x->b[0], obcd_expword(x), &v))
        return v;
    return dbtReadText(Cal_toascii_OBC(x, dbtOperandText));
}

double NormalOBCD2ToDouble(const obcd2* w) {
    double v;
    if (dbtInfinity(w->b[0], obcd2_expword(w), &v))
        return v;
    return dbtReadText(Cal_toascii_OBC2(w, dbtOperandText));
}

void DoubleToNormalOBCD(obcd* x, double v) {
    if (std::isnan(v)) {
        Cal_setundef_OBC(x);
        return;
    }
    if (std::isinf(v)) {
        v > 0 ? Cal_setinfp_OBC(x) : Cal_setinfm_OBC(x);
        return;
    }
    int decpt = 0;
    int sign = 0;
    char* digits = qd_ecvt(v, 13, &decpt, &sign);
    Cal_asciito_OBC(digits, decpt, sign, x);
}

void DoubleToNormalOBCD2(obcd2* w, double v) { DoubleToOBCD2(w, v); }

void DoubleToOBCD2(obcd2* w, double v) {
    // A result that is not a number (a domain slip past the public layer)
    // becomes undefined instead of digits of nothing.
    if (std::isnan(v)) {
        Cal_setundef_OBC2(w);
        return;
    }
    if (std::isinf(v)) {
        v > 0 ? Cal_setinfp_OBC2(w) : Cal_setinfm_OBC2(w);
        return;
    }
    int decpt = 0;
    int sign = 0;
    char* digits = qd_ecvt(v, 13, &decpt, &sign);
    Cal_asciito_OBC2(digits, decpt, sign, w);
}

int signval(double v) {
    if (v > 0)
        return 1;
    if (v < 0)
        return -1;
    return 0;
}

bool error(double v) { return std::isinf(v); }
