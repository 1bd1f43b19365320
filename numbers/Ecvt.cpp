/*
 * Turns a double into rounded decimal digits in a buffer that each thread owns. Digits of the
 * integer part come first, then digits of the fraction, until one more than requested is present.
 * That extra digit drives the rounding, and the terminator then takes its place.
 */
#include "numbers/Ecvt.h"

#include <cmath>
#include <cstring>

namespace {
constexpr int kEcvtBufferSize = 80;
thread_local char ecvtBuffer[kEcvtBufferSize];
}

char* qd_ecvt(double value, int digits, int* decpt, int* sign) {
    char* const buf = ecvtBuffer;
    if (digits < 0)
        digits = 0;
    // The cap of 78 leaves room for the rounding digit at index 78, where the terminator ends up.
    if (digits > kEcvtBufferSize - 2)
        digits = kEcvtBufferSize - 2;

    *sign = 0;
    if (std::isnan(value)) {
        *decpt = 0;
        std::strcpy(buf, "nan");
        return buf;
    }
    if (value < 0) {
        *sign = 1;
        value = -value;
    }
    if (std::isinf(value)) {
        *decpt = 0;
        std::strcpy(buf, "inf");
        return buf;
    }

    const int roundAt = digits; // index of the digit that rounds
    double intPart = 0;
    double fraction = std::modf(value, &intPart);
    int exponent = 0;
    int next = 0;
    if (intPart != 0) {
        // Digits of the integer part come out from the right; a double has
        // at most 309 of them, of which only the leading ones are kept.
        char fromRight[320];
        int count = 0;
        do {
            double quotient = 0;
            const double f = std::modf(intPart / 10, &quotient);
            // The 0.03 lifts a remainder that lands just under its tenth, so 0.29999 gives 3 and
            // not 2.
            int digit = static_cast<int>((f + 0.03) * 10);
            if (digit > 9)
                digit = 9;
            fromRight[count++] = static_cast<char>('0' + digit);
            intPart = quotient;
            ++exponent;
        } while (intPart != 0);
        for (int k = count - 1; k >= 0 && next <= roundAt; --k)
            buf[next++] = fromRight[k];
    } else if (fraction > 0) {
        while (fraction * 10 < 1) {
            fraction *= 10;
            --exponent;
        }
    }
    *decpt = exponent;

    while (next <= roundAt) {
        double digit = 0;
        fraction = std::modf(fraction * 10, &digit);
        buf[next++] = static_cast<char>('0' + (digit > 9 ? 9 : static_cast<int>(digit)));
    }

    // Adding 5 pushes a digit of 5 or more past '9', which starts a carry: 9.97 with two digits
    // holds 997, becomes 10, and decpt goes from 1 to 2.
    buf[roundAt] = static_cast<char>(buf[roundAt] + 5);
    for (int i = roundAt; i >= 0 && buf[i] > '9'; --i) {
        if (i == 0) {
            buf[0] = '1';
            ++*decpt;
        } else {
            buf[i] = '0';
            ++buf[i - 1];
        }
    }
    buf[roundAt] = '\0';
    return buf;
}
