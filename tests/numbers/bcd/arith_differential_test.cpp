// The public sum, difference, product and quotient against the general way
// (unpacking, the 23-digit primitive, rounding to 15 digits and packing),
// byte for byte, over operand pairs chosen to reach the corners where a
// shortcut goes wrong: carries through every digit, cancellation down to
// the last digit, exponents next to the ends of the range, results just
// beyond them, zeros and both signs.
#include <gtest/gtest.h>

#include <string>

#include "BcdOps.h"
#include "numbers/CalArith.h"
#include "numbers/Primitives.h"
#include "numbers/bcd/BcdAccumulator.h"
#include "numbers/bcd/FifteenDigitArithmetic.h"

using namespace bcdops;

namespace {

using Op = uint16_t (*)(obcd*, obcd*);
using Primitive = int (*)(obcd2*, obcd2*);

obcd generalWay(Primitive prim, const obcd& a, const obcd& b) {
    obcd x = a, y = b, r;
    obcd2 w1, w2;
    _ext(&x, &w1);
    _ext(&y, &w2);
    prim(&w1, &w2);
    _digint(&w1);
    _rtn(&w1, &r);
    return r;
}

// Operands: a digit pattern (random, runs of nines, a one and zeros, nines
// broken by one digit), 1 to 15 digits, an exponent anywhere, near either
// end, or near the other operand's.
struct Operands {
    DigitStream s;

    std::string digits() {
        const int n = 1 + static_cast<int>(s.next(15));
        std::string d;
        switch (s.next(4)) {
        case 0:
            d = std::string(static_cast<size_t>(n), '9');
            break;
        case 1:
            d = "1" + std::string(static_cast<size_t>(n - 1), '0');
            break;
        case 2:
            d = std::string(static_cast<size_t>(n), '9');
            d[s.next(static_cast<unsigned>(n))] = static_cast<char>('0' + s.next(10));
            break;
        default:
            for (int i = 0; i < n; ++i)
                d += static_cast<char>('0' + s.next(10));
        }
        if (d[0] == '0')
            d[0] = '1';
        return d.substr(0, 1) + "." + d.substr(1);
    }

    int exponent() {
        switch (s.next(4)) {
        case 0:
            return 999 - static_cast<int>(s.next(20));
        case 1:
            return -999 + static_cast<int>(s.next(20));
        case 2:
            return static_cast<int>(s.next(1999)) - 999;
        default:
            return static_cast<int>(s.next(41)) - 20;
        }
    }

    static obcd make(bool negative, const std::string& mantissa, int e) {
        return X((negative ? "-" : "") + mantissa + "E" + std::to_string(e));
    }

    // A pair; the second operand is now and then zero, the first one again
    // (either sign) or the first one with its last digit changed.
    void pair(obcd* a, obcd* b) {
        const bool negative = s.next(2) != 0;
        const std::string m = digits();
        const int e = exponent();
        *a = make(negative, m, e);
        switch (s.next(8)) {
        case 0:
            *b = X("0");
            break;
        case 1:
            *b = make(s.next(2) != 0, m, e);
            break;
        case 2: {
            std::string other = m.size() > 2 ? m : "1.0";
            other.back() = static_cast<char>('0' + (other.back() - '0' + 1 + s.next(9)) % 10);
            *b = make(s.next(2) != 0, other, e);
            break;
        }
        default: {
            const int near = e + static_cast<int>(s.next(51)) - 25;
            const int f = s.next(3) == 0 ? exponent() : near < -999 ? -999 : near > 999 ? 999 : near;
            *b = make(s.next(2) != 0, digits(), f);
        }
        }
        if (s.next(2) != 0)
            std::swap(*a, *b);
    }
};

// The quotient as it was first written, kept as the reference: restoring
// division on the binary values of the mantissas (which is also what a
// damaged value's nibbles above 9 are taken at).
int referenceDivcal(obcd2* w1, obcd2* w2) {
    using namespace bcd;
    if (jzero(w2)) {
        undef(w1);
        return 1;
    }
    if (jzero(w1))
        return 1;
    const uint16_t word1 = obcd2_expword(w1);
    const uint16_t word2 = obcd2_expword(w2);
    const bool negative = wordNegative(word1) != wordNegative(word2);
    Acc rem = newdiv23(w1);
    const Acc divisor = newdiv23(w2);
    int e = wordExponent(word1) - wordExponent(word2);
    if (rem < divisor) {
        --e;
        rem = lshift(rem, 1);
    }
    if (e < -999) {
        newjzero1(w1);
        return 1;
    }
    if (e > 999) {
        negative ? mmugendai(w1) : pmugendai(w1);
        return 1;
    }
    Acc tab[10];
    tab[0] = 0;
    tab[1] = accToBinary(divisor);
    for (int k = 2; k < 10; ++k)
        tab[k] = tab[k - 1] + tab[1];
    rem = accToBinary(rem);
    Acc quotient = 0;
    for (int pos = 1; pos <= ACC_LAST; ++pos) {
        unsigned q = 0;
        while (q < 9 && rem >= tab[q + 1])
            ++q;
        rem -= tab[q];
        quotient |= digitAt(pos, q);
        if (rem == 0)
            break;
        rem *= 10;
    }
    return seikika(w1, quotient, e, negative);
}

void expectSameAsGeneralWay(Op op, Primitive prim, const char* name, unsigned long long seed) {
    alg_set_obcd_mode(1);
    Operands ops{{seed}};
    for (int i = 0; i < 60000; ++i) {
        obcd a, b;
        ops.pair(&a, &b);
        if (prim == referenceDivcal && obcd_expword(&b) == 0)
            continue; // settled before any primitive
        obcd x = a, y = b;
        ASSERT_EQ(op(&x, &y), 0) << name << " " << T(a) << ", " << T(b);
        ASSERT_EQ(bcdtest::hex(x), bcdtest::hex(generalWay(prim, a, b))) << name << " " << T(a) << ", " << T(b);
        ASSERT_EQ(bcdtest::hex(y), bcdtest::hex(b)) << name << " changed its second operand";
    }
}

} // namespace

TEST(ArithDifferential, SumAndDifferenceGiveTheGeneralWaysBytes) {
    expectSameAsGeneralWay(Cal_add_OBC, _addcal, "add", 0xadd5eed);
    expectSameAsGeneralWay(Cal_sub_OBC, _subcal, "sub", 0x5ab5eed);
}

TEST(ArithDifferential, ProductGivesTheGeneralWaysBytes) {
    expectSameAsGeneralWay(Cal_mul_OBC, _mulcal, "mul", 0x3a175eed);
}

TEST(ArithDifferential, QuotientGivesTheReferenceBytes) {
    expectSameAsGeneralWay(Cal_div_OBC, referenceDivcal, "div", 0xd1f5eed);
}

// The working form's quotient on 23-digit mantissas, on values whose
// remainder runs out early, and on damaged values, against the reference.
TEST(ArithDifferential, WorkingQuotientGivesTheReferenceDigits) {
    DigitStream s{0x23d1f};
    const auto operand = [&s] {
        std::string text = s.next(2) ? "-" : "";
        const unsigned kind = s.next(4);
        text += kind == 0 ? s.mantissa(1 + static_cast<int>(s.next(6))) : kind == 1 ? "9.9999999999999999999999" : s.mantissa();
        return W(text + "E" + std::to_string(static_cast<int>(s.next(61)) - 30));
    };
    for (int i = 0; i < 20000; ++i) {
        obcd2 a = operand(), b = operand();
        if (i % 8 == 0) {
            // Nibbles above 9, as a damaged file gives them.
            obcd2& damaged = i % 16 == 0 ? a : b;
            damaged.b[1 + s.next(11)] |= 0xF0;
            damaged.b[s.next(12)] |= static_cast<unsigned char>(0x0A + s.next(6));
        }
        obcd2 x = a, y = b, rx = a, ry = b;
        const int status = _divcal(&x, &y);
        ASSERT_EQ(status, referenceDivcal(&rx, &ry)) << T(a) << " / " << T(b);
        ASSERT_EQ(bcdtest::hex(x.b, sizeof x.b), bcdtest::hex(rx.b, sizeof rx.b)) << T(a) << " / " << T(b);
    }
}

// Hand-picked corners, with the results a reader can check.
TEST(ArithDifferential, SumAndDifferenceCorners) {
    alg_set_obcd_mode(1);
    struct Case {
        Op op;
        const char* a;
        const char* b;
        const char* result;
    };
    const Case cases[] = {
        // A carry through every digit, and one out of d1 in the rounding.
        {Cal_add_OBC, "9.99999999999999", "1E-14", "1E1"},
        {Cal_add_OBC, "9.99999999999999", "5E-15", "1E1"},
        {Cal_add_OBC, "9.99999999999999", "4.9E-15", "9.99999999999999"},
        // Cancellation to the last digit, and to nothing.
        {Cal_sub_OBC, "1.00000000000001", "1", "1E-14"},
        {Cal_sub_OBC, "1", "9.99999999999999E-1", "1E-15"},
        {Cal_add_OBC, "-1.23456789012345", "1.23456789012345", "0"},
        {Cal_sub_OBC, "-2.5", "-2.5", "0"},
        // The smaller operand shifted beyond the digits: the larger stays.
        {Cal_add_OBC, "1", "1E-30", "1"},
        {Cal_sub_OBC, "1", "1E-30", "1"},
        {Cal_sub_OBC, "1", "5E-16", "1"},
        {Cal_sub_OBC, "1", "5E-17", "1"},
        // d16 decides after the shift.
        {Cal_add_OBC, "1", "5E-15", "1.00000000000001"},
        {Cal_add_OBC, "-1", "-4.9E-15", "-1"},
        // The ends of the exponent range.
        {Cal_add_OBC, "9.99999999999999E999", "1E985", "+inf"},
        {Cal_sub_OBC, "-9.99999999999999E999", "1E985", "-inf"},
        {Cal_add_OBC, "9.99999999999999E999", "4E984", "9.99999999999999E999"},
        {Cal_sub_OBC, "1.00000000000001E-999", "1E-999", "0"},
        {Cal_sub_OBC, "1.1E-999", "1E-999", "0"},
        {Cal_add_OBC, "1E-999", "1E-999", "2E-999"},
        // Zero on either side, signs.
        {Cal_add_OBC, "0", "-3", "-3"},
        {Cal_sub_OBC, "0", "-3", "3"},
        {Cal_sub_OBC, "3", "0", "3"},
        {Cal_sub_OBC, "-3", "4", "-7"},
    };
    for (const Case& c : cases) {
        obcd a = X(c.a), b = X(c.b);
        EXPECT_EQ(c.op(&a, &b), 0) << c.a << ", " << c.b;
        EXPECT_EQ(T(a), c.result) << (c.op == Cal_add_OBC ? "add " : "sub ") << c.a << ", " << c.b;
    }
}

// Where the one-step sum and difference could part from the general way:
// each case gives the general way's bytes, the result a reader can check,
// and says whether the one-step way settles it itself (so that the cases
// meant for it do reach it).
TEST(ArithDifferential, SumAndDifferenceShortWayCornersGiveTheGeneralWaysBytes) {
    alg_set_obcd_mode(1);
    struct Case {
        bool subtract;
        const char* a;
        const char* b;
        const char* result;
        bool oneStep;
    };
    const Case cases[] = {
        // Carries through all nines, into the carry nibble, and with the
        // rounding out of d1.
        {false, "9.99999999999999", "1E-14", "1E1", true},
        {false, "9.99999999999999", "9.99999999999999", "2E1", true},
        {false, "5.55555555555555", "4.44444444444445", "1E1", true},
        {false, "9.99999999999999E5", "5E-10", "1E6", false},
        {false, "9.99999999999999", "4.9E-15", "9.99999999999999", true},
        // Rounding at exactly half and just below, without and after a
        // carry, and away from zero.
        {false, "1", "5E-15", "1.00000000000001", true},
        {false, "1", "4.99999999999999E-15", "1", true},
        {false, "5", "5.00000000000005", "1.00000000000001E1", true},
        {false, "5", "5.00000000000004", "1E1", true},
        {true, "-5", "5.00000000000005", "-1.00000000000001E1", true},
        // Differences that lose d1: the rounding digit is d17 of the
        // difference, from the smaller one's complement, and d18 is not read.
        {true, "1", "9.99999999999995E-2", "9.00000000000001E-1", true},
        {true, "1", "9.99999999999996E-2", "9E-1", true},
        {true, "1", "9.99999999999995E-3", "9.9E-1", true},
        {true, "1", "5E-15", "9.99999999999995E-1", true},
        // The smaller one shifted past the mantissa: 16 to 22 places reach
        // only the digits below d15, 23 and more nothing; its digits from
        // d24 on are dropped before the difference borrows (2 - 5.00000000000001E-15
        // rounds at a d16 of 5).
        {true, "1", "5E-16", "1", false},
        {true, "2", "5E-16", "2", true},
        {true, "2", "4.99999999999999E-16", "2", true},
        {true, "2", "5.00000000000001E-15", "2", true},
        {true, "2", "5.00000000000001E-14", "1.99999999999995", true},
        {true, "2", "1E-22", "2", true},
        {true, "2", "1E-23", "2", true},
        {false, "2", "9.99999999999999E-23", "2", true},
        {true, "1.5", "1E-24", "1.5", true},
        {true, "1.5", "1E-31", "1.5", true},
        {true, "1.5", "1E-32", "1.5", true},
        {true, "2", "1.00000000000009E-9", "1.999999999", true},
        {false, "1E999", "1E-999", "1E999", true},
        {true, "-1E-999", "-9.99999999999999E999", "9.99999999999999E999", true},
        // Cancellation: to the last digits, to a single digit at d16 (left
        // to the general way), to nothing, and the sign of what is left.
        {true, "1.00000000000001", "1", "1E-14", true},
        {true, "1.00000000000001", "9.99999999999999E-1", "1.1E-14", true},
        {true, "1", "9.99999999999999E-1", "1E-15", false},
        {true, "1.00000000000001E-5", "1.00000000000002E-5", "-1E-19", true},
        {false, "2.5", "-2.6", "-1E-1", true},
        {false, "-2.6", "2.5", "-1E-1", true},
        {true, "3", "5", "-2", true},
        {true, "-3", "-5", "2", true},
        {true, "1.23456789012345", "1.23456789012345", "0", false},
        {false, "-2.5", "2.5", "0", false},
        {true, "-2.5E-7", "-2.5E-7", "0", false},
        // The exponent word's decimal steps: up over a nine, down over a
        // zero, and fourteen places down.
        {false, "9.5", "5E-1", "1E1", true},
        {false, "9.5E9", "5E8", "1E10", true},
        {false, "5E-1", "5E-1", "1", true},
        {true, "1", "5E-1", "5E-1", true},
        {true, "1.00000000001E10", "1E10", "1E-1", true},
        {true, "1.23456789012346E100", "1.23456789012345E100", "1E86", true},
        // The ends of the exponent range.
        {false, "4.99999999999999E999", "5E999", "9.99999999999999E999", true},
        {false, "5E999", "5E999", "+inf", false},
        {true, "-5E999", "5E999", "-inf", false},
        {true, "9.99999999999999E999", "1E985", "9.99999999999998E999", true},
        {false, "1E-999", "1E-999", "2E-999", true},
        {true, "1E-998", "9E-999", "1E-999", true},
        {true, "1.5E-999", "1E-999", "0", false},
        {true, "1E-998", "9.5E-999", "0", false},
    };
    for (const Case& c : cases) {
        const obcd a = X(c.a), b = X(c.b);
        obcd x = a, y = b;
        EXPECT_EQ((c.subtract ? Cal_sub_OBC : Cal_add_OBC)(&x, &y), 0);
        const char* name = c.subtract ? "sub " : "add ";
        EXPECT_EQ(bcdtest::hex(x), bcdtest::hex(generalWay(c.subtract ? _subcal : _addcal, a, b)))
            << name << c.a << ", " << c.b;
        EXPECT_EQ(T(x), c.result) << name << c.a << ", " << c.b;
        obcd z = a;
        EXPECT_EQ(bcd::addRounded15(&z, &b, c.subtract), c.oneStep) << name << c.a << ", " << c.b;
    }
}

// Values the short way does not take (a leading zero digit, a digit above
// 9, an exponent word not in coded form) still give the general way's bytes.
TEST(ArithDifferential, UnusualOperandsGiveTheGeneralWaysBytes) {
    alg_set_obcd_mode(1);
    obcd leadingZero = X("5");
    leadingZero.b[0] = 0x00;
    leadingZero.b[1] = 0x50;
    obcd damagedDigit = X("1.5");
    damagedDigit.b[1] = 0xA0;
    obcd uncodedWord = X("1.5");
    obcd_setexpword(&uncodedWord, 0x10A0);
    const struct {
        Op op;
        Primitive prim;
    } ops[] = {{Cal_add_OBC, _addcal}, {Cal_sub_OBC, _subcal}};
    for (const auto& o : ops)
        for (const obcd& odd : {leadingZero, damagedDigit, uncodedWord})
            for (const bool first : {true, false}) {
                const obcd a = first ? odd : X("2"), b = first ? X("2") : odd;
                obcd x = a, y = b;
                EXPECT_EQ(o.op(&x, &y), 0);
                EXPECT_EQ(bcdtest::hex(x), bcdtest::hex(generalWay(o.prim, a, b))) << T(odd);
            }
}
