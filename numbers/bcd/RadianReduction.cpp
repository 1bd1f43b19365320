// A quarter turn in radians is irrational, so the reduction by a 15-digit
// pi/2 loses one digit of the reduced angle for every power of ten of the
// argument (sin(10^8) keeps seven). Here the multiple of pi/2 is formed in
// fixed-point decimal digits, exact to far below the last digit kept.
#include "numbers/bcd/RadianReduction.h"

#include <array>
#include <cstdint>

#include "numbers/bcd/BcdAccumulator.h"

namespace bcd {

namespace {

constexpr int kFrac = 72; // decimals kept
constexpr int kLen = 90;  // up to 18 integer digits

// Digits of a fixed-point value, least significant first: the value is the
// sum of d[i] * 10^(i - kFrac).
using Digits = std::array<uint8_t, kLen>;

// pi/2 with kFrac decimals.
constexpr char kHalfPi[] = "1"
                           "570796326794896619231321691639751442098584699687552910487472296153908203";
static_assert(sizeof kHalfPi - 1 == kFrac + 1);

// The mantissa d1..d23 of m at decimal exponent e; false when a digit falls
// outside the fixed-point range.
bool placeMantissa(Acc m, int e, Digits* out) {
    out->fill(0);
    for (int k = 1; k <= ACC_LAST; ++k) {
        const unsigned d = nibbleOf(m, k);
        if (d == 0)
            continue;
        const int at = e - (k - 1) + kFrac;
        if (at < 0 || at >= kLen)
            return false;
        (*out)[at] = static_cast<uint8_t>(d);
    }
    return true;
}

// Index of the highest non-zero digit, -1 for zero.
int topDigit(const Digits& d) {
    for (int i = kLen - 1; i >= 0; --i)
        if (d[i] != 0)
            return i;
    return -1;
}

// Compares two digit strings as numbers: 1, 0 or -1.
int compareDigits(const Digits& a, const Digits& b) {
    for (int i = kLen - 1; i >= 0; --i)
        if (a[i] != b[i])
            return a[i] > b[i] ? 1 : -1;
    return 0;
}

// a - b for a >= b.
Digits subtractDigits(const Digits& a, const Digits& b) {
    Digits r{};
    int borrow = 0;
    for (int i = 0; i < kLen; ++i) {
        int v = a[i] - b[i] - borrow;
        borrow = v < 0;
        r[i] = static_cast<uint8_t>(v + (borrow ? 10 : 0));
    }
    return r;
}

// n * pi/2 for an integer n given by its digits (least significant first);
// false when the product overflows the fixed-point range.
bool timesHalfPi(const uint8_t* n, int count, Digits* out) {
    std::array<uint32_t, kLen + 24> sum{};
    for (int j = 0; j <= kFrac; ++j) {
        const uint32_t p = static_cast<uint32_t>(kHalfPi[kFrac - j] - '0');
        for (int i = 0; i < count; ++i)
            sum[i + j] += p * n[i];
    }
    uint32_t carry = 0;
    for (size_t i = 0; i < sum.size(); ++i) {
        const uint32_t v = sum[i] + carry;
        carry = v / 10;
        const uint32_t digit = v % 10;
        if (i < kLen)
            (*out)[i] = static_cast<uint8_t>(digit);
        else if (digit != 0)
            return false;
    }
    return carry == 0;
}

} // namespace

bool reduceByQuarterTurns(obcd2* a, const obcd2* n) {
    const uint16_t aword = obcd2_expword(a);
    const uint16_t nword = obcd2_expword(n);
    Digits av;
    if (!placeMantissa(newdiv23(a), wordExponent(aword), &av))
        return false;
    // The integer n, least significant digit first.
    uint8_t nd[24] = {};
    const int ne = wordExponent(nword);
    if (ne < 0 || ne > 17)
        return false;
    const Acc nm = newdiv23(n);
    for (int k = 1; k <= ne + 1; ++k)
        nd[ne + 1 - k] = static_cast<uint8_t>(nibbleOf(nm, k));
    Digits q{};
    if (!timesHalfPi(nd, ne + 1, &q))
        return false;
    const int larger = compareDigits(av, q) >= 0 ? topDigit(av) : topDigit(q);
    const bool negative = compareDigits(av, q) < 0;
    const Digits r = negative ? subtractDigits(q, av) : subtractDigits(av, q);
    const int top = topDigit(r);
    if (top < 0 || top < larger - 12) {
        newjzero1(a);
        return true;
    }
    Acc m = 0;
    for (int k = 1; k <= ACC_LAST && top - (k - 1) >= 0; ++k)
        m |= digitAt(k, r[top - (k - 1)]);
    seikika(a, m, top - kFrac, negative);
    return true;
}

} // namespace bcd
