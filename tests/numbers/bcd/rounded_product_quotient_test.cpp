// The public product and quotient of two ordinary numbers take a one-step
// path in the default back end (the quotient stops at the digit the
// rounding reads). These tests guard against that path leaving other bytes
// than the general way: unpacking, the 23-digit primitive, rounding to 15
// digits and packing.
#include <gtest/gtest.h>

#include "BcdOps.h"
#include "numbers/CalArith.h"
#include "numbers/Primitives.h"
#include "numbers/bcd/FifteenDigitArithmetic.h"

using namespace bcdops;

namespace {

using Op = uint16_t (*)(obcd*, obcd*);
using Primitive = int (*)(obcd2*, obcd2*);

obcd generalRoundedWay(Primitive prim, const obcd& a, const obcd& b) {
    obcd x = a, y = b, r;
    obcd2 w1, w2;
    _ext(&x, &w1);
    _ext(&y, &w2);
    prim(&w1, &w2);
    _digint(&w1);
    _rtn(&w1, &r);
    return r;
}

// Runs the public operation and returns its result after checking it
// against the general way, byte for byte.
std::string publicResult(Op op, Primitive prim, const obcd& a, const obcd& b) {
    obcd x = a, y = b;
    EXPECT_EQ(op(&x, &y), 0);
    const obcd want = generalRoundedWay(prim, a, b);
    EXPECT_EQ(bcdtest::hex(x), bcdtest::hex(want)) << T(a) << ", " << T(b);
    return T(x);
}

struct Case {
    const char* a;
    const char* b;
    const char* result;
};

struct OneStep {
    Op op;
    Primitive prim;
    bool (*oneStep)(obcd*, const obcd*);
};

const OneStep kMul{Cal_mul_OBC, _mulcal, bcd::mulRounded15};
const OneStep kDiv{Cal_div_OBC, _divcal, bcd::divRounded15};

void expectCases(const OneStep& s, const std::vector<Case>& cases) {
    alg_set_obcd_mode(1);
    for (const Case& c : cases)
        EXPECT_EQ(publicResult(s.op, s.prim, X(c.a), X(c.b)), c.result) << c.a << ", " << c.b;
}

} // namespace

TEST(RoundedQuotient, RoundingExactQuotientsCarriesAndRange) {
    expectCases(kDiv, {
                          // Exact quotients, short and of 16 digits or more.
                          {"1", "2", "5E-1"},
                          {"6", "3", "2"},
                          {"1", "1.6777216", "5.96046447753906E-1"},
                          {"9.99999999999999", "9.99999999999999", "1"},
                          {"-7.5", "2.5", "-3"},
                          // d16 decides: exactly 5, just below, just above.
                          {"3.00000000000001", "2", "1.50000000000001"},
                          {"3.00000000000001", "-2.00000000000001", "-1.5"},
                          {"2", "3", "6.66666666666667E-1"},
                          {"1", "3", "3.33333333333333E-1"},
                          // The dividend's mantissa below the divisor's.
                          {"1.00000000000001", "9.99999999999999", "1.00000000000001E-1"},
                          // Just below a power of ten (two 15-digit
                          // mantissas never give a quotient that rounds up
                          // to one).
                          {"2", "2.00000000000001", "9.99999999999995E-1"},
                          {"-9.99999999999999E5", "1.00000000000001E-3", "-9.99999999999989E8"},
                          // Tiny and huge exponents, inside and beyond.
                          {"1E999", "1", "1E999"},
                          {"5E-999", "5", "1E-999"},
                          {"1E-999", "10", "0"},
                          {"1E999", "1E-1", "+inf"},
                          {"-1E999", "1E-1", "-inf"},
                          {"2E999", "2.00000000000001E-1", "9.99999999999995E999"},
                          {"9.99999999999999E998", "9.99999999999999E-1", "1E999"},
                          // The dividend's mantissa below the divisor's takes
                          // one from the exponent: into range, out of it, and
                          // both signs at its ends.
                          {"1E-998", "2", "5E-999"},
                          {"1E999", "2", "5E998"},
                          {"-1E-998", "4", "-2.5E-999"},
                          {"1E-1", "-2E999", "0"},
                          {"-5E-999", "-5", "1E-999"},
                          {"-9E999", "-3", "3E999"},
                      });
}

// Quotients whose d16 is decided by a remainder one below, at or one above
// half the divisor, and quotients of nines: where a rounding that reads the
// remainder, or a conversion of the digits, would go one unit wrong.
TEST(RoundedQuotient, RemaindersNearHalfAndQuotientsOfNines) {
    expectCases(kDiv, {
                          // 2 x remainder = divisor - 1 and + 1.
                          {"8.81323797359392", "5.55508171707551", "1.58651815084975"},
                          {"7.36602465731666", "7.12057149079479", "1.03447099250941"},
                          // Exactly half.
                          {"7.78343563331274", "2.15431855013888", "3.61294555664063"},
                          {"7.89125304181494", "6.56012836274176", "1.20291137695313"},
                          // Largest mantissas, nines in every digit.
                          {"9.99999999999999", "9.99999999999998", "1"},
                          {"9.99999999999998", "9.99999999999999", "9.99999999999999E-1"},
                          {"9.99999999999999", "1.00000000000001", "9.99999999999989"},
                          {"1", "1.00000000000001", "9.9999999999999E-1"},
                          {"1", "9.99999999999999", "1E-1"},
                          {"-1E5", "-9.99999999999999E-3", "1E7"},
                      });
}

TEST(RoundedProduct, RoundingCarriesAndRange) {
    expectCases(kMul, {
                          {"1.5", "4", "6"},
                          {"3.33333333333333", "3", "9.99999999999999"},
                          {"9.99999999999999", "1.00000000000001", "1.00000000000001E1"},
                          {"-1.23456789012345", "1.5", "-1.85185183518518"},
                          // The largest mantissas, and d16 exactly 5 or just
                          // below it without a carry.
                          {"9.99999999999999", "9.99999999999999", "9.99999999999998E1"},
                          {"1.00000000000001", "9.99999999999999", "1.00000000000001E1"},
                          {"1.5", "1.00000000000001", "1.50000000000002"},
                          {"1.49999999999999", "1.00000000000001", "1.5"},
                          {"3.16227766016837", "3.16227766016838", "9.99999999999997"},
                          // d16 exactly 5 after the carry, and a rounding
                          // that carries out of d1.
                          {"3.00000000000001", "5", "1.50000000000001E1"},
                          {"1.00000000000001", "9.9999999999999", "1E1"},
                          {"1.00000000000001E500", "-9.9999999999999E498", "-1E999"},
                          // The exponent range, before and after the carry.
                          {"3E500", "3E499", "9E999"},
                          {"3E500", "4E499", "+inf"},
                          {"3E-500", "4E-500", "1.2E-999"},
                          {"3E-500", "3E-500", "0"},
                          {"1E-500", "1E-500", "0"},
                      });
}

// Operands the one-step path leaves to the general way (it must not touch
// them): zero, a leading zero digit, a digit above 9, a word not in coded
// form.
TEST(RoundedProductQuotient, UnusualOperandsAreLeftToTheGeneralWay) {
    const obcd two = X("2");
    obcd leadingZero = X("5");
    leadingZero.b[0] = 0x00;
    leadingZero.b[1] = 0x50;
    obcd damagedDigit = X("1.5");
    damagedDigit.b[1] = 0xA0;
    obcd uncodedWord = X("1.5");
    obcd_setexpword(&uncodedWord, 0x10A0);
    // The first and the last digit and the word's last digit: the edges of
    // the checks that test all digits at once.
    obcd damagedFirst = X("1.5");
    damagedFirst.b[0] = 0x0B;
    obcd damagedLast = X("1.5");
    damagedLast.b[7] = 0x0F;
    obcd uncodedLast = X("1.5");
    obcd_setexpword(&uncodedLast, 0x100F);
    for (const OneStep* s : {&kMul, &kDiv})
        for (const obcd& odd :
             {X("0"), leadingZero, damagedDigit, uncodedWord, damagedFirst, damagedLast, uncodedLast}) {
            for (const bool first : {true, false}) {
                obcd a = first ? odd : two;
                const obcd before = a;
                obcd b = first ? two : odd;
                EXPECT_FALSE(s->oneStep(&a, &b)) << T(odd);
                EXPECT_EQ(bcdtest::hex(a), bcdtest::hex(before)) << T(odd);
            }
        }
    obcd a = X("1.5"), b = two;
    EXPECT_TRUE(bcd::divRounded15(&a, &b));
    EXPECT_EQ(T(a), "7.5E-1");
}

// Operands of 1 to 15 digits (short ones give exact results) at exponents
// over the whole range, both signs.
TEST(RoundedProductQuotient, SameBytesAsTheGeneralWayOverManyOperands) {
    alg_set_obcd_mode(1);
    DigitStream s{0x5eed};
    const auto operand = [&s] {
        std::string text = s.next(2) ? "-" : "";
        text += s.mantissa(1 + static_cast<int>(s.next(15)));
        const int e = s.next(4) == 0 ? static_cast<int>(s.next(1999)) - 999 : static_cast<int>(s.next(41)) - 20;
        return X(text + "E" + std::to_string(e));
    };
    int oneStep = 0;
    for (int i = 0; i < 40000; ++i) {
        const obcd a = operand(), b = operand();
        for (const OneStep* op : {&kMul, &kDiv}) {
            obcd x = a, y = b;
            ASSERT_EQ(op->op(&x, &y), 0);
            ASSERT_EQ(bcdtest::hex(x), bcdtest::hex(generalRoundedWay(op->prim, a, b))) << T(a) << ", " << T(b);
            obcd z = a;
            oneStep += op->oneStep(&z, &b);
        }
    }
    // Nearly all of them went the short way.
    EXPECT_GT(oneStep, 70000);
}
