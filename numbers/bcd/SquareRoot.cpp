// Square root of the default back end by the subtraction method: digit by
// digit, with BCD additions, subtractions and shifts only.
#include "numbers/bcd/BcdAccumulator.h"
#include "numbers/bcd/DefaultBackend.h"

using namespace bcd;

int _root(obcd2* w) {
    if (jzero(w))
        return 1;
    const uint16_t word = obcd2_expword(w);
    int e = wordExponent(word); // a negative radicand never arrives; its sign is ignored
    const Acc m = newdiv23(w);
    const Acc m2 = addzan1(m, m);
    Acc a = addzan1(addzan1(m2, m2), m); // 5m, its tens digit in the carry nibble
    if (e & 1)
        --e; // extract sqrt(10m)
    else
        a = rshift(a, 1); // extract sqrt(m); the last digit of 5m is lost

    // b holds the root digits found so far, then the marker 5 one nibble
    // below the digit being counted. Subtracting b and counting the digit up
    // subtracts the successive odd multiples that make up a square.
    Acc b = digitAt(2, 5);
    for (int pos = 1; pos <= ACC_LAST; ++pos) {
        const Acc unit = digitAt(pos, 1);
        while (a >= b) {
            a = subzan3(a, b);
            // The counted digit goes up by one; only a digit past 9 needs
            // the decimal carry.
            b = nibbleOf(b, pos) != 9 ? b + unit : addzan1(b, unit);
        }
        if (pos == ACC_LAST)
            break;
        a = lshift(a, 1);
        b -= digitAt(pos + 1, 5); // the marker moves down; past d23 it is dropped
        if (pos + 2 <= ACC_LAST)
            b += digitAt(pos + 2, 5);
    }
    return seikika(w, b, e / 2, false);
}
