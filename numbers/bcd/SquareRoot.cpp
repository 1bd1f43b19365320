// Square root of the default back end by the subtraction method, digit by
// digit.
//
// The radicand accumulator a and the root accumulator b only ever take exact
// integer steps (a subtraction only when a >= b, additions and marker moves
// that stay below 10^24, and a left shift of a that drops the carry nibble),
// so the loop runs on their binary values and gives the digits that the BCD
// accumulators would; the root digits are collected in BCD as they fall.
#include "numbers/bcd/BcdAccumulator.h"
#include "numbers/bcd/DefaultBackend.h"

using namespace bcd;

namespace {
constexpr Acc kRootTenTo23 = ACC_POW10.p[23];
} // namespace

int _root(obcd2* w) {
    if (jzero(w))
        return 1;
    int e = wordExponent(obcd2_expword(w)); // a negative radicand never arrives; its sign is ignored
    const Acc m = newdiv23(w);
    const Acc m2 = addzan1(m, m);
    Acc a5 = addzan1(addzan1(m2, m2), m); // 5m, its tens digit in the carry nibble
    if (e & 1)
        --e; // extract sqrt(10m)
    else
        a5 = rshift(a5, 1); // extract sqrt(m); the last digit of 5m is lost
    Acc a = accToBinary(a5);

    // b holds the root digits found so far, then the marker 5 one nibble
    // below the digit being counted (nibble pos + 1). Subtracting b and
    // counting the digit up subtracts the successive odd multiples that make
    // up a square. The marker walks down and is dropped past d23, so the
    // last digit is counted against b without it.
    Acc b = 5 * accPow10(ACC_LAST - 2);
    Acc root = 0;
    for (int pos = 1;; ++pos) {
        const Acc unit = accPow10(ACC_LAST - pos);
        unsigned digit = 0;
        while (a >= b) {
            a -= b;
            b += unit;
            ++digit;
        }
        if (digit <= 9) {
            root |= digitAt(pos, digit);
        } else { // a decimal carry, as the BCD addition would make (no 23-digit radicand gets here)
            root = addzan1(root, digitAt(pos, digit % 10));
            root = addzan1(root, digitAt(pos - 1, digit / 10));
        }
        if (pos == ACC_LAST)
            break;
        while (a >= kRootTenTo23)
            a -= kRootTenTo23;
        a *= 10;
        b -= 5 * accPow10(ACC_LAST - pos - 1);
        if (pos + 2 <= ACC_LAST)
            b += 5 * accPow10(ACC_LAST - pos - 2);
    }
    return seikika(w, root, e / 2, false);
}
