/*
 * Checks the packed-decimal accumulator primitives against slow references that work one nibble at
 * a time, then against fixed values for shifts, load and store, and exponent words. Nibble 0 is
 * the most significant and nibble 23 the least, so carries and borrows travel towards nibble 0.
 * The random operands come from a fixed seed, so a failing index can be reproduced.
 */
#include <gtest/gtest.h>

#include "BcdOps.h"
#include "numbers/bcd/BcdAccumulator.h"

using namespace bcd;

namespace {

// Reference: nibble by nibble, nibble 23 first.
Acc referenceAdd(Acc a, Acc b, unsigned* carry) {
    Acc r = 0;
    unsigned c = 0;
    for (int k = ACC_LAST; k >= 0; --k) {
        // The sum is at most 9 + 9 + 1 = 19, so one carry is enough: 7 + 5 + 1 = 13 stores 3 and
        // carries 1.
        unsigned d = nibbleOf(a, k) + nibbleOf(b, k) + c;
        c = d >= 10;
        r |= digitAt(k, d % 10);
    }
    *carry = c;
    return r;
}

Acc referenceSub(Acc a, Acc b, unsigned* borrow) {
    Acc r = 0;
    unsigned c = 0;
    for (int k = ACC_LAST; k >= 0; --k) {
        // The casts keep the difference signed, or the test for below zero could not hold; 3 - 7 -
        // 1 = -5 stores 5 and borrows 1.
        int d = static_cast<int>(nibbleOf(a, k)) - static_cast<int>(nibbleOf(b, k)) - static_cast<int>(c);
        c = d < 0;
        r |= digitAt(k, static_cast<unsigned>(d < 0 ? d + 10 : d));
    }
    *borrow = c;
    return r;
}

Acc randomAcc(bcdops::DigitStream& s) {
    Acc a = 0;
    // Runs of nines and zeros make long carry and borrow chains likely.
    const unsigned style = s.next(4);
    for (int k = 0; k <= ACC_LAST; ++k) {
        const unsigned d = style == 0 ? 9 : style == 1 ? (s.next(3) ? 9 : s.next(10)) : style == 2 ? (s.next(3) ? 0 : s.next(10)) : s.next(10);
        a |= digitAt(k, d);
    }
    return a;
}

} // namespace

TEST(Accumulator, BcdAddAndSubtractMatchDigitByDigit) {
    bcdops::DigitStream s{99};
    for (int i = 0; i < 5000; ++i) {
        const Acc a = randomAcc(s);
        const Acc b = randomAcc(s);
        // No carry can be 9, so an addition that leaves c1 unwritten fails the comparison.
        unsigned c1 = 9, c2 = 9;
        ASSERT_TRUE(addzan1(a, b, &c1) == referenceAdd(a, b, &c2)) << i;
        ASSERT_EQ(c1, c2) << i;
        ASSERT_TRUE(subzan3(a, b, &c1) == referenceSub(a, b, &c2)) << i;
        ASSERT_EQ(c1, c2) << i;
    }
    unsigned carry = 0;
    const Acc nines = ACC_MASK & detail::repeatNibble(9, 24, 0);
    EXPECT_TRUE(addzan1(nines, digitAt(ACC_LAST, 1), &carry) == 0);
    EXPECT_EQ(carry, 1u);
    EXPECT_TRUE(subzan3(0, digitAt(ACC_LAST, 1), &carry) == nines);
    EXPECT_EQ(carry, 1u);
}

TEST(Accumulator, ShiftsLoseDigitsAndClearAt24) {
    // The 5 drops off the low end on a right shift, the 3 off the high end on a left shift.
    const Acc a = digitAt(0, 3) | digitAt(1, 4) | digitAt(23, 5);
    EXPECT_TRUE(rshift(a, 1) == (digitAt(1, 3) | digitAt(2, 4)));
    EXPECT_TRUE(lshift(a, 1) == (digitAt(0, 4) | digitAt(22, 5)));
    EXPECT_TRUE(rshift(a, 23) == digitAt(23, 3));
    EXPECT_TRUE(lshift(a, 23) == digitAt(0, 5));
    EXPECT_TRUE(rshift(a, 24) == 0);
    EXPECT_TRUE(lshift(a, 30) == 0);
}

TEST(Accumulator, LoadsAndStoresTheWorkingFormNibbleOrder) {
    obcd2 w = bcdops::W("1.2345678901234567890123");
    const Acc a = newdiv23(&w);
    // Nibble 0 stays free for a carry, and d1 to d23 fill nibbles 1 to 23.
    EXPECT_EQ(nibbleOf(a, 0), 0u);
    EXPECT_EQ(nibbleOf(a, 1), 1u);
    EXPECT_EQ(nibbleOf(a, 23), 3u);
    obcd2 v{};
    accstore(&v, a);
    EXPECT_EQ(bcdtest::hex(v.b, 12), bcdtest::hex(w.b, 12));
}

TEST(Accumulator, ExponentWords) {
    EXPECT_EQ(wordExponent(0x1000), 0);
    // The coded exponent is offset by 1000 and a negative sign adds 0x5000, so 0x6999 is a
    // negative value's 1999, or 999.
    EXPECT_EQ(wordExponent(0x6999), 999);
    EXPECT_EQ(wordExponent(0x0001), -999);
    EXPECT_EQ(exponentWord(-999, true), 0x5001);
    EXPECT_EQ(exponentWord(42, false), 0x1042);
    EXPECT_EQ(htod(99999), 0x99999u);
    EXPECT_EQ(dtoh(0x99999), 99999u);
}
