/*
 * Runs the add, subtract, multiply, divide, round and pack primitives on the 23-digit working form
 * obcd2 and pins their results down to the last truncated digit. W builds operands from text, the
 * primitive overwrites its first operand, and T or a hex dump reads it back. Fixed cases go
 * through runBinCases, which also compares the returned status: 0 for an ordinary number, 1 when
 * the result is zero, infinite or undefined. The random cases rebuild the operands after the call
 * and test the digits against exact big-integer products.
 */
#include <gtest/gtest.h>

#include "BcdOps.h"
#include "numbers/Primitives.h"
#include "numbers/bcd/BcdAccumulator.h"

using namespace bcdops;

namespace {

// One row of a table: op is called on a and b, and both the text of its result and its status must
// match. The name serves only the failure message, where "+r" and "-r" mark the rounded variants.
struct BinCase {
    int (*op)(obcd2*, obcd2*);
    const char* name;
    const char* a;
    const char* b;
    const char* result;
    int status;
};

void runBinCases(const std::vector<BinCase>& cases) {
    for (const BinCase& c : cases) {
        // Starts at a value no row expects, so a status that was not stored fails the comparison.
        int status = -1;
        EXPECT_EQ(call2(c.op, c.a, c.b, &status), c.result) << c.a << " " << c.name << " " << c.b;
        EXPECT_EQ(status, c.status) << c.a << " " << c.name << " " << c.b;
    }
}

} // namespace

// The dump shows the layout: a zero nibble, 23 digits, then the sign and exponent word with its
// low byte first. Here 9359 is the word 0x5993, a negative number with exponent 993 - 1000 = -7.
TEST(Pack, ExtClearsGuardDigitsAndMovesTheWord) {
    obcd x = X("-1.23456789012345E-7");
    obcd2 w;
    // The filler makes a byte that _ext fails to write show up in the dump below.
    std::memset(w.b, 0xEE, sizeof w.b);
    _ext(&x, &w);
    EXPECT_EQ(bcdtest::hex(w.b, 14), "0123456789012345000000009359");
    EXPECT_EQ(T(w), "-1.23456789012345E-7");
}

// The packed form keeps 15 digits, so 23 nines become 15 nines; a rounding step would have carried
// to 1E6. Callers that want rounding run _digint first. The final bytes 0510 are the word 0x1005,
// exponent 5.
TEST(Pack, RtnDropsGuardDigitsWithoutRounding) {
    obcd2 w = W("9.9999999999999999999999E5");
    obcd x;
    std::memset(x.b, 0xEE, sizeof x.b);
    _rtn(&w, &x);
    EXPECT_EQ(T(x), "9.99999999999999E5");
    EXPECT_EQ(bcdtest::hex(x), "099999999999999900000510");
}

// The smaller operand is shifted right to the larger exponent and digits past d23 are lost before
// the addition. Beside 1, 1E-22 lands exactly on d23 while 1E-23 disappears. For the same reason 1
// minus 23 nines gives 1E-22 and not 1E-23: the shift by one place leaves only 22 nines.
TEST(AddSub, AlignmentTruncationAndCarry) {
    runBinCases({
        {_addcal, "+", "1", "1E-22", "1.0000000000000000000001", 0},
        {_addcal, "+", "1", "1E-23", "1", 0},
        {_addcal, "+", "1", "9.9999E-22", "1.0000000000000000000009", 0},
        {_addcal, "+", "1E22", "1", "1.0000000000000000000001E22", 0},
        {_addcal, "+", "1E23", "1", "1E23", 0},
        {_addcal, "+", "1E-22", "1", "1.0000000000000000000001", 0},
        {_subcal, "-", "1", "9.9999999999999999999999E-1", "1E-22", 0},
        {_addcal, "+", "5", "5", "1E1", 0},
        {_addcal, "+", "9.9999999999999999999999", "9.9999999999999999999999", "1.9999999999999999999999E1", 0},
        {_addcal, "+", "-3", "5", "2", 0},
        {_addcal, "+", "3", "-5", "-2", 0},
        {_addcal, "+", "-3", "-5", "-8", 0},
        {_subcal, "-", "-3", "5", "-8", 0},
        {_subcal, "-", "3", "-5", "8", 0},
        {_subcal, "-", "1.5", "1.25", "2.5E-1", 0},
        {_subcal, "-", "1E5", "1.2E4", "8.8E4", 0},
    });
}

// A zero operand gives back the other one, with its sign flipped when it is subtracted from zero.
// Full cancellation reports status 1, as does a sum of two zeros.
TEST(AddSub, ZeroOperandsAndCancellation) {
    runBinCases({
        {_addcal, "+", "0", "5", "5", 0},
        {_addcal, "+", "0", "-5", "-5", 0},
        {_subcal, "-", "0", "5", "-5", 0},
        {_addcal, "+", "5", "0", "5", 0},
        {_addcal, "+", "0", "0", "0", 1},
        {_subcal, "-", "0", "0", "0", 1},
        {_addcal, "+", "1", "-1", "0", 1},
        {_subcal, "-", "1.2345", "1.2345", "0", 1},
    });
    // Comparing all fourteen bytes proves that digits, sign and exponent are cleared, which the
    // printed text alone would not pin down.
    obcd2 w1 = W("1");
    obcd2 w2 = W("-1");
    EXPECT_EQ(_addcal(&w1, &w2), 1);
    EXPECT_EQ(bcdtest::hex(w1.b, 14), std::string(28, '0')); // canonical zero
}

// The range is judged after normalising. 9E999 + 9E999 is 1.8E1000 and overflows, while 1.2E-998 -
// 1.1E-998 moves down one place to 1E-999 and just fits; the same difference one exponent lower
// becomes zero.
TEST(AddSub, ExponentRange) {
    runBinCases({
        {_addcal, "+", "9E999", "9E999", "+inf", 1},
        {_addcal, "+", "-9E999", "-9E999", "-inf", 1},
        {_subcal, "-", "1.2E-999", "1.1E-999", "0", 1},
        {_subcal, "-", "1.2E-998", "1.1E-998", "1E-999", 0},
        {_addcal, "+", "5E999", "4E999", "9E999", 0},
    });
    // Infinity is stored as kind byte 0x40, and its sign survives only in the word: 0x1000 for
    // plus, 0x6000 for minus.
    obcd2 w1 = W("9E999");
    obcd2 w2 = W("9E999");
    _addcal(&w1, &w2);
    EXPECT_EQ(w1.b[0], 0x40);
    EXPECT_EQ(obcd2_expword(&w1), 0x1000);
    w1 = W("-9E999");
    w2 = W("-9E999");
    _addcal(&w1, &w2);
    EXPECT_EQ(w1.b[0], 0x40);
    EXPECT_EQ(obcd2_expword(&w1), 0x6000);
}

// Subtraction flips the sign of its second operand in place and leaves it so. A caller that needs
// w2 again after _subcal has to allow for this.
TEST(AddSub, SubcalLeavesTheSecondOperandNegated) {
    obcd2 w1 = W("7");
    obcd2 w2 = W("2");
    _subcal(&w1, &w2);
    EXPECT_EQ(T(w1), "5");
    EXPECT_EQ(T(w2), "-2");
    w2 = W("0");
    _subcal(&w1, &w2);
    EXPECT_EQ(obcd2_expword(&w2), 0); // zero is never negated
    w1 = W("1");
    w2 = W("3");
    _addcal(&w1, &w2);
    EXPECT_EQ(T(w2), "3"); // addition leaves it alone
}

// The rounded variants return zero when the difference starts 13 or more places below the larger
// operand. 1 - 0.999999999999 is 1E-12 and stays; one more nine gives 1E-13 and vanishes. The
// limit is relative: for -1E7 + 9.999999999999E6 the difference 1E-6 is also 13 places down.
// Without cancellation the guard digits are kept, as 1 + 1E-20 shows.
TEST(AddSub, RoundedVariantsCancelBelowThirteenDigits) {
    runBinCases({
        {_subcalrnd, "-r", "1", "9.9999999999999E-1", "0", 1},
        {_subcalrnd, "-r", "1", "9.999999999999E-1", "0", 1},
        {_subcalrnd, "-r", "1", "9.99999999999E-1", "1E-12", 0},
        {_subcal, "-", "1", "9.999999999999E-1", "1E-13", 0},
        {_subcal, "-", "1", "9.99999999999E-1", "1E-12", 0},
        {_subcalrnd, "-r", "1", "9.99999999999999E-1", "0", 1},
        {_addcalrnd, "+r", "1", "-9.999999999999E-1", "0", 1},
        {_addcalrnd, "+r", "-1E7", "9.999999999999E6", "0", 1},
        {_subcalrnd, "-r", "3", "2", "1", 0},
        {_subcalrnd, "-r", "1E5", "1.2E4", "8.8E4", 0},
        {_addcalrnd, "+r", "1", "1E-20", "1.00000000000000000001", 0},
    });
}

TEST(AddSub, RoundedVariantsThroughDispatchInDoubleMode) {
    // The rounded operations always use the default back end.
    const int saved = alg_set_obcd_mode(0);
    // Plain subtraction would leave 1E-13 here, so status 1 and a zero result show that the
    // cancelling rule was applied although mode 0 is selected.
    obcd2 w1 = W("1");
    obcd2 w2 = W("9.999999999999E-1");
    EXPECT_EQ(subcalrnd(&w1, &w2), 1);
    EXPECT_EQ(T(w1), "0");
    EXPECT_EQ(alg_get_obcd_mode(), 0);
    // Puts back the mode found on entry, so that later tests in the same process do not run in
    // mode 0.
    alg_set_obcd_mode(saved);
}

// Exponents add, and a product of mantissas of ten or more raises the sum by one before the range
// is judged. So 3E500 * 4E499 overflows to 1.2E1000, while 3E-500 * 4E-500 is lifted from 12E-1000
// to 1.2E-999 and survives; 3E-500 squared is 9E-1000 and becomes zero.
TEST(Multiply, SignsExponentsAndRange) {
    runBinCases({
        {_mulcal, "*", "2", "3", "6", 0},
        {_mulcal, "*", "-2", "3", "-6", 0},
        {_mulcal, "*", "-2", "-3", "6", 0},
        {_mulcal, "*", "5", "2", "1E1", 0},
        {_mulcal, "*", "1.5E-3", "-4E2", "-6E-1", 0},
        {_mulcal, "*", "0", "5", "0", 1},
        {_mulcal, "*", "5", "0", "0", 1},
        {_mulcal, "*", "3E500", "3E499", "9E999", 0},
        {_mulcal, "*", "3E500", "4E499", "+inf", 1},
        {_mulcal, "*", "-3E500", "4E499", "-inf", 1},
        {_mulcal, "*", "3E500", "4E500", "+inf", 1},
        {_mulcal, "*", "3E-500", "4E-500", "1.2E-999", 0},
        {_mulcal, "*", "3E-500", "3E-500", "0", 1},
        {_mulcal, "*", "-3E-500", "3E-501", "0", 1},
        {_mulcal, "*", "3", "3.3333333333333333333333E-1", "9.9999999999999999999999E-1", 0},
        {_mulcal, "*", "9.9999999999999999999999", "9.9999999999999999999999", "9.9999999999999999999998E1", 0},
        {_mulcal, "*", "1.0000000000000000000001", "1.0000000000000000000001", "1.0000000000000000000002", 0},
    });
}

TEST(Multiply, IsTheExactProductTruncatedTo23Digits) {
    DigitStream s{12345};
    for (int i = 0; i < 300; ++i) {
        // Mixes short operands, whose trailing digits are zero, with full 23-digit ones.
        const std::string a = s.mantissa(i % 3 == 0 ? 15 : 23);
        const std::string b = s.mantissa(i % 5 == 0 ? 8 : 23);
        obcd2 w1 = W(a);
        obcd2 w2 = W(b);
        ASSERT_EQ(_mulcal(&w1, &w2), 0);
        // _mulcal has overwritten w1, so both factors are built again from their text.
        const Big exact = bigMul(digitsOf(W(a)), digitsOf(W(b))); // 45 or 46 digits
        // Two 23-digit integers multiply to 46 digits when the product of the mantissas reaches
        // ten, which is the case where the exponent becomes 1.
        const int exp = static_cast<int>(exact.size()) - 45;       // 0 or 1
        const Big got = digitsOf(w1);
        ASSERT_EQ(Big(exact.begin(), exact.begin() + 23), got) << a << " * " << b;
        // T prints no E for exponent 0, so the presence of an E stands for exponent 1 here.
        ASSERT_EQ(T(w1).find('E') == std::string::npos ? 0 : 1, exp) << a << " * " << b;
    }
}

// A value read from a damaged file may hold nibbles above 9: the product
// is some value, never a read outside the digit tables.
TEST(Multiply, DamagedDigitsStayInsideTheTables) {
    // Each byte in turn gets the nibbles 15 and 15, including bytes 12 and 13, which hold the
    // exponent word. No result is compared: a stray read would show only as a crash or a sanitizer
    // report.
    for (int byte = 0; byte < 16; ++byte) {
        obcd2 w1 = W("9.9999999999999999999999");
        obcd2 w2 = W("9.9999999999999999999999");
        w2.b[byte] |= 0xFF;
        _mulcal(&w1, &w2);
    }
}

// Quotients are cut, not rounded: 2 / 3 ends in 6. A zero divisor gives undef even for 0 / 0. At
// the lower end 2E-999 / 2 still fits as 1E-999, but 1E-999 / 2 would be 5E-1000 and becomes zero.
TEST(Divide, TruncatedQuotients) {
    runBinCases({
        {_divcal, "/", "1", "3", "3.3333333333333333333333E-1", 0},
        {_divcal, "/", "2", "3", "6.6666666666666666666666E-1", 0},
        {_divcal, "/", "1", "7", "1.4285714285714285714285E-1", 0},
        {_divcal, "/", "1", "8", "1.25E-1", 0},
        {_divcal, "/", "6", "3", "2", 0},
        {_divcal, "/", "-6", "3", "-2", 0},
        {_divcal, "/", "6", "-3", "-2", 0},
        {_divcal, "/", "-6", "-3", "2", 0},
        {_divcal, "/", "1.5E10", "-5E-3", "-3E12", 0},
        {_divcal, "/", "9.9999999999999999999999", "1.0000000000000000000001", "9.9999999999999999999989", 0},
        {_divcal, "/", "0", "3", "0", 1},
        {_divcal, "/", "1", "0", "undef", 1},
        {_divcal, "/", "0", "0", "undef", 1},
        {_divcal, "/", "1E999", "1E-1", "+inf", 1},
        {_divcal, "/", "-1E999", "1E-1", "-inf", 1},
        {_divcal, "/", "1E-999", "2", "0", 1},
        {_divcal, "/", "2E-999", "2", "1E-999", 0},
        {_divcal, "/", "1E999", "1", "1E999", 0},
    });
}

// 1.25E3 begins with byte 01, and undef replaces it with 80, so the first digit goes with it. The
// digits 25 and the word 0x1003 stay behind; they do not make the value a number.
TEST(Divide, ByZeroChangesOnlyTheKindByte) {
    obcd2 w1 = W("1.25E3");
    obcd2 w2 = W("0");
    EXPECT_EQ(_divcal(&w1, &w2), 1);
    EXPECT_EQ(bcdtest::hex(w1.b, 14), "8025000000000000000000000310");
}

TEST(Divide, IsTheExactQuotientTruncatedTo23Digits) {
    DigitStream s{777};
    for (int i = 0; i < 300; ++i) {
        const std::string a = s.mantissa(i % 4 == 0 ? 6 : 23);
        const std::string b = s.mantissa(i % 3 == 0 ? 15 : 23);
        obcd2 w1 = W(a);
        obcd2 w2 = W(b);
        ASSERT_EQ(_divcal(&w1, &w2), 0);
        // q = floor(A * 10^k / B) with k giving 23 digits: q*B <= A*10^k < (q+1)*B.
        const Big A = digitsOf(W(a));
        const Big B = digitsOf(W(b));
        // A and B are both 23-digit integers. For 6 / 3 the quotient is at least one, and 22 extra
        // places give 2 followed by 22 zeros. For 1 / 3 it is below one and needs 23 places to
        // fill all digits.
        const int k = bigCmp(A, B) >= 0 ? 22 : 23;
        const Big q = digitsOf(w1);
        const Big scaled = bigShift(A, k);
        // The two bounds together admit exactly one q, and they need only multiplication and
        // comparison, no big-number division.
        ASSERT_LE(bigCmp(bigMul(q, B), scaled), 0) << a << " / " << b;
        ASSERT_GT(bigCmp(bigMul(bigAddOne(q), B), scaled), 0) << a << " / " << b;
    }
}

// The public operations pass 15-digit values (guard digits zero), which
// take shorter paths than the 23-digit loops: products, quotients and the
// rounding of such values must still be the exact result truncated to 23
// digits, and that rounded at the 16th.
TEST(Multiply, FifteenDigitOperandsGiveTheTruncatedExactProduct) {
    DigitStream s{4242};
    for (int i = 0; i < 600; ++i) {
        // Every seventh first factor, and every fifth second one, has a random length from 1 to 15
        // digits, so products with long runs of zeros occur too.
        const std::string a = s.mantissa(i % 7 == 0 ? 1 + static_cast<int>(s.next(15)) : 15);
        const std::string b = s.mantissa(i % 5 == 0 ? 1 + static_cast<int>(s.next(15)) : 15);
        obcd2 w1 = W(a);
        obcd2 w2 = W(b);
        ASSERT_EQ(_mulcal(&w1, &w2), 0);
        const Big exact = bigMul(digitsOf(W(a)), digitsOf(W(b)));
        Big head(exact.begin(), exact.begin() + 23);
        ASSERT_EQ(head, digitsOf(w1)) << a << " * " << b;
        ASSERT_EQ(T(w1).find('E') == std::string::npos ? 45 : 46, static_cast<int>(exact.size())) << a << " * " << b;
        // Rounded: d16 of five or more adds a unit to d15.
        Big r(head.begin(), head.begin() + 15);
        // Indexes start at zero, so head[15] is d16. The digits behind it need no look: they
        // cannot change a half-up decision.
        if (head[15] >= 5)
            r = bigAddOne(r);
        // _digint works in place, so it gets a copy.
        obcd2 rw = w1;
        _digint(&rw);
        Big got = digitsOf(rw);
        // Fifteen nines plus one give a 1 and fifteen zeros, which is 16 digits. Dropping the last
        // zero loses nothing, and the result is then padded with zero guard digits to match the 23
        // from digitsOf.
        const bool carried = r.size() > 15;
        Big want = carried ? Big(r.begin(), r.begin() + 15) : r;
        want.resize(23, 0);
        ASSERT_EQ(want, got) << a << " * " << b << " rounded";
    }
}

TEST(Divide, FifteenDigitOperandsGiveTheTruncatedExactQuotient) {
    DigitStream s{9191};
    // Fixed pairs for the edges: divisions that come out even at different lengths, equal
    // mantissas, and quotients next to a power of ten.
    std::vector<std::pair<std::string, std::string>> pairs = {
        {"1", "3.3554432"},       // 1/2^25: 18 digits, ends in the guard word
        {"1", "1.6777216"},       // 1/2^24: 17 digits
        {"1", "1.048576"},        // 1/2^20: 14 digits
        {"9.99999999999999", "9.99999999999999"},
        {"1", "9.99999999999999"},
        {"9.99999999999999", "1"},
        {"1.00000000000001", "9.99999999999999"},
    };
    for (int i = 0; i < 600; ++i)
        pairs.emplace_back(s.mantissa(i % 6 == 0 ? 1 + static_cast<int>(s.next(15)) : 15), s.mantissa(15));
    for (const auto& [a, b] : pairs) {
        obcd2 w1 = W(a);
        obcd2 w2 = W(b);
        ASSERT_EQ(_divcal(&w1, &w2), 0);
        const Big A = digitsOf(W(a));
        const Big B = digitsOf(W(b));
        // Equal operands belong to the first case: k is 22 and q is 1 followed by 22 zeros.
        const int k = bigCmp(A, B) >= 0 ? 22 : 23;
        const Big q = digitsOf(w1);
        const Big scaled = bigShift(A, k);
        ASSERT_LE(bigCmp(bigMul(q, B), scaled), 0) << a << " / " << b;
        ASSERT_GT(bigCmp(bigMul(bigAddOne(q), B), scaled), 0) << a << " / " << b;
    }
}

// Only d16 decides, and the sign plays no part: ...345 followed by 49999999 stays, followed by
// 50000000 it becomes ...346. A carry through fifteen nines raises the exponent, so at E999 it
// ends in infinity. Zero and undef pass through unchanged.
TEST(Digint, RoundsHalfAwayFromZeroAt15Digits) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"3.3333333333333333333333E-1", "3.33333333333333E-1"},
        {"6.6666666666666666666666E-1", "6.66666666666667E-1"},
        {"1.2345678901234549999999", "1.23456789012345"},
        {"1.2345678901234550000000", "1.23456789012346"},
        {"-1.2345678901234550000000", "-1.23456789012346"},
        {"9.9999999999999950000000E5", "1E6"},
        {"9.9999999999999949999999E5", "9.99999999999999E5"},
        {"9.9999999999999950000000E999", "+inf"},
        {"-9.9999999999999950000000E999", "-inf"},
        {"0", "0"},
        {"undef", "undef"},
    };
    for (const auto& c : cases) {
        obcd2 w = W(c.in);
        _digint(&w);
        EXPECT_EQ(T(w), c.out) << c.in;
        if (w.b[0] == 0) {
            EXPECT_EQ(bcdtest::hex(w.b + CDIGIT, 4), "00000000") << c.in;
        }
    }
}

// seikika takes digits, exponent and sign, and stores a normalised number. Position 0 is the carry
// place above d1, so a digit there raises the exponent by one.
TEST(Normalise, CarryLeadingZerosAndRange) {
    using namespace bcd;
    obcd2 w{};
    EXPECT_EQ(seikika(&w, digitAt(0, 1) | digitAt(23, 7), 0, false), 0); // 10.0...7 -> 1E1, d23 dropped
    EXPECT_EQ(T(w), "1E1");
    // The first nonzero digit is at position 3, two places after d1, so the exponent drops from 5
    // to 3.
    EXPECT_EQ(seikika(&w, digitAt(3, 4), 5, true), 0);
    EXPECT_EQ(T(w), "-4E3");
    // Both shifts can leave the range: the carry turns 999 into 1000, and one leading zero turns
    // -999 into -1000.
    EXPECT_EQ(seikika(&w, digitAt(0, 1), 999, false), 1);
    EXPECT_EQ(T(w), "+inf");
    EXPECT_EQ(seikika(&w, digitAt(2, 1), -999, false), 1);
    EXPECT_EQ(T(w), "0");
    // With no digits at all, the exponent and the minus sign are discarded as well.
    EXPECT_EQ(seikika(&w, 0, 5, true), 1);
    EXPECT_EQ(bcdtest::hex(w.b, 14), std::string(28, '0'));
    // Starts from nonzero digits so that jzero has something to clear.
    w = W("-1.5");
    obcd2_setexpword(&w, 0x5000); // the word of "minus zero" counts as zero
    EXPECT_EQ(jzero(&w), 1);
    EXPECT_EQ(bcdtest::hex(w.b, 14), std::string(28, '0'));
}
