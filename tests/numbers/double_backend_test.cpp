// Number mode 0 through the dispatch functions, and the text and double
// conversions it is built on.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

#include "numbers/DoubleBackend.h"
#include "numbers/Primitives.h"
#include "support/BcdText.h"

namespace double_backend_test {

using namespace bcdtest;

// Every test runs in mode 0 and leaves the thread in mode 1.
class DoubleMode : public ::testing::Test {
protected:
    // The call returns the mode it replaces, so this also catches an earlier test that left mode 0
    // behind. A failed assertion here keeps the test body from running.
    void SetUp() override { ASSERT_EQ(alg_set_obcd_mode(0), 1); }
    void TearDown() override { alg_set_obcd_mode(1); }
};

using Binary2 = int (*)(obcd2*, obcd2*);
using Unary2 = void (*)(obcd2*);

struct BinCase {
    const char* a;
    const char* b;
    const char* want;
};

// The int that op returns is dropped; failures show through the text left in the first operand,
// such as undef.
void checkBinary(const char* name, Binary2 op, std::initializer_list<BinCase> cases) {
    for (const BinCase& c : cases) {
        obcd2 a = W(c.a), b = W(c.b);
        op(&a, &b);
        EXPECT_EQ(T(a), c.want) << name << "(" << c.a << ", " << c.b << ")";
    }
}

struct UnCase {
    const char* x;
    const char* want;
};

void checkUnary(const char* name, Unary2 op, std::initializer_list<UnCase> cases) {
    for (const UnCase& c : cases) {
        obcd2 w = W(c.x);
        op(&w);
        EXPECT_EQ(T(w), c.want) << name << "(" << c.x << ")";
    }
}

// An infinity whose digit bytes still hold a positive number: only the
// exponent word tells that it is minus infinity.
obcd2 minusInfWithLeftovers() {
    // The starting number is positive on purpose: code that took the sign from the digits would
    // see 1.5.
    obcd2 w = W("1.5");
    Cal_setinfm_OBC2(&w);
    return w;
}

std::string text(const obcd& x) {
    // The longest text, such as -9.87654321098765E-999, has 22 characters, which fit in 24
    // together with the closing zero. The string is built before the buffer goes out of scope.
    char buf[24];
    return Cal_toascii_OBC(&x, buf);
}

std::string text2(const obcd2& w) {
    // With 23 digits the longest text is 30 characters plus the closing zero.
    char buf[32];
    return Cal_toascii_OBC2(&w, buf);
}

// This text form writes all fifteen digits, trailing zeros included, and leaves out an exponent of
// 0, so 1 reads as 1.00000000000000. Zero is the exception and is a single digit.
TEST(DoubleText, ObcdTextForms) {
    EXPECT_EQ(text(X("12345")), "1.23450000000000E4");
    EXPECT_EQ(text(X("0.001")), "1.00000000000000E-3");
    EXPECT_EQ(text(X("0")), "0");
    EXPECT_EQ(text(X("90")), "9.00000000000000E1");
    EXPECT_EQ(text(X("-0.5")), "-5.00000000000000E-1");
    EXPECT_EQ(text(X("1")), "1.00000000000000");
    EXPECT_EQ(text(X("-9.87654321098765E-999")), "-9.87654321098765E-999");
    EXPECT_EQ(text(X("1E999")), "1.00000000000000E999");
    // The kind nibble does not show: an infinity made from 7 reads as 7.
    obcd x = X("7");
    Cal_setinfp_OBC(&x);
    // Puts the leading digit into the low half of byte 0 whether or not setting the infinity
    // cleared it, so the byte holds both a kind and the digit 7.
    x.b[0] |= 7;
    EXPECT_EQ(text(x), "7.00000000000000");
}

TEST(DoubleText, WorkingFormText) {
    EXPECT_EQ(text2(W("1.2345678901234567890123E-12")), "1.2345678901234567890123E-12");
    EXPECT_EQ(text2(W("-25")), "-2.5000000000000000000000E1");
    EXPECT_EQ(text2(W("0")), "0");
}

TEST(DoubleText, DigitInput) {
    char digits[] = "25";
    obcd x;
    // The filler shows whether all twelve bytes are written, including those past the last digit.
    std::memset(x.b, 0xEE, sizeof x.b);
    // The second argument counts the digits before the decimal point, so the exponent is one less:
    // digits 25 with position 2 are 2.5E1. The third argument sets the minus sign.
    Cal_asciito_OBC(digits, 2, 1, &x);
    EXPECT_EQ(hex(x), "025000000000000000000160"); // -25: digits 2, 5; word 0x6001

    char many[] = "12345678901234567890";
    Cal_asciito_OBC(many, 1, 0, &x);
    EXPECT_EQ(T(x), "1.23456789012345"); // 15 digits kept, nothing spills
    // Byte 8 has room for digits 16 and 17, which the source supplies as 6 and 7, so a zero here
    // shows that they were dropped.
    EXPECT_EQ(x.b[8], 0);

    obcd2 w;
    std::memset(w.b, 0xEE, sizeof w.b);
    // Position -3 puts the first digit at 1E-4, and all twenty digits fit into the 23 of this
    // form.
    Cal_asciito_OBC2(many, -3, 0, &w);
    EXPECT_EQ(T(w), "1.234567890123456789E-4");
    EXPECT_EQ(w.b[14], 0xEE); // bytes 14-15 are not the value's
    EXPECT_EQ(w.b[15], 0xEE);
}

TEST(DoubleText, ZeroDigitsGiveTheTrueZero) {
    // qd_ecvt's zero is thirteen zeros at point position 0; it must not
    // become zero digits under the exponent word 0x0999.
    for (const char* zeros : {"0", "0000000000000", ""}) {
        char digits[16];
        std::strcpy(digits, zeros);
        obcd x = X("5");
        // The sign flag is set, so this also rules out a negative zero.
        Cal_asciito_OBC(digits, 0, 1, &x);
        EXPECT_EQ(hex(x), "000000000000000000000000") << '"' << zeros << '"';
        // Copied again because the function takes a writable buffer and need not leave it as it
        // was.
        std::strcpy(digits, zeros);
        obcd2 w = W("5");
        Cal_asciito_OBC2(digits, 0, 0, &w);
        EXPECT_EQ(hex(w.b, 14), "0000000000000000000000000000") << '"' << zeros << '"';
    }
    char leading[] = "0025";
    obcd x;
    // Position 4 alone would mean exponent 3; the two leading zeros are skipped and take it down
    // to 1, so the value is 25.
    Cal_asciito_OBC(leading, 4, 0, &x);
    EXPECT_EQ(T(x), "2.5E1");
}

TEST(DoubleText, ExponentBeyondTheRange) {
    char digits[] = "5";
    obcd x;
    // Position 1001 means exponent 1000, above the limit of 999, and gives an infinity with the
    // requested sign. Position -999 means exponent -1000 and gives 0, while position 1000 just
    // fits.
    Cal_asciito_OBC(digits, 1001, 1, &x);
    EXPECT_EQ(T(x), "-inf");
    Cal_asciito_OBC(digits, -999, 0, &x);
    EXPECT_EQ(T(x), "0");
    Cal_asciito_OBC(digits, 1000, 0, &x);
    EXPECT_EQ(T(x), "5E999");
}

TEST(DoubleText, DoubleConversions) {
    obcd x;
    DoubleToNormalOBCD(&x, 1.0 / 3);
    EXPECT_EQ(hex(x), "033333333333330000009909"); // 13 digits, word 0x0999
    DoubleToNormalOBCD(&x, -1234.5);
    EXPECT_EQ(T(x), "-1.2345E3");
    DoubleToNormalOBCD(&x, 0.0);
    EXPECT_EQ(hex(x), "000000000000000000000000");

    obcd2 w;
    // Infinity and NaN go through the general conversion; the variants with Normal in their name
    // are called here with finite values.
    DoubleToOBCD2(&w, -HUGE_VAL);
    EXPECT_EQ(T(w), "-inf");
    DoubleToOBCD2(&w, NAN);
    EXPECT_EQ(T(w), "undef");
    DoubleToNormalOBCD2(&w, 2.0 / 3);
    EXPECT_EQ(T(w), "6.666666666667E-1");

    // x still holds the zero written above.
    EXPECT_EQ(NormalOBCDToDouble(&x), 0.0);
    obcd y = X("-2.5E-3");
    EXPECT_EQ(NormalOBCDToDouble(&y), -0.0025);
    // 1E400 is a valid finite decimal, but doubles end near 1.8E308, so it reads as infinite.
    // Later tests use it as a number that mode 0 has to treat like an infinity.
    obcd2 big = W("1E400");
    EXPECT_EQ(NormalOBCD2ToDouble(&big), HUGE_VAL);
    obcd2 minf = minusInfWithLeftovers();
    EXPECT_EQ(NormalOBCD2ToDouble(&minf), -HUGE_VAL);
}

TEST(DoubleText, SignAndInfinityTests) {
    struct Case { double v; int sign; bool infinite; };
    // NaN has sign 0, the same as zero, and is not reported as infinite, so neither function tells
    // it apart from zero.
    for (const Case& c : {Case{HUGE_VAL, 1, true}, Case{-HUGE_VAL, -1, true}, Case{2.5, 1, false},
                          Case{-1e-300, -1, false}, Case{0.0, 0, false}, Case{NAN, 0, false}}) {
        EXPECT_EQ(signval(c.v), c.sign) << c.v;
        EXPECT_EQ(error(c.v), c.infinite) << c.v;
    }
}

TEST_F(DoubleMode, ThirteenDigitResults) {
    // 2 / 3 ends in 7: the thirteenth digit is rounded, whereas the default working arithmetic
    // cuts its digits.
    checkBinary("divcal", divcal, {{"1", "3", "3.333333333333E-1"}, {"2", "3", "6.666666666667E-1"}});
    // The whole working form holds only the 13 digits.
    obcd2 a = W("1"), b = W("3");
    divcal(&a, &b);
    EXPECT_EQ(hex(a.b, 14), "0333333333333300000000009909");
}

TEST_F(DoubleMode, AddAndSubtractAtTheEdgesOfTheRange) {
    // Two operands beyond the range act as infinities, so 1E400 and -2E400 have no sum although
    // the decimals do. 1E308 taken twice is 2E308, past the double limit even though each operand
    // is within it.
    checkBinary("addcal", addcal, {
        {"1.5", "2.25", "3.75"},
        {"1E400", "1", "+inf"},       // beyond the double range reads as infinite
        {"1", "-1E400", "-inf"},
        {"1E400", "2E400", "+inf"},
        {"1E400", "-2E400", "undef"},
        {"1E308", "1E308", "+inf"},   // overflow of the sum
        {"+inf", "-5", "+inf"},
    });
    // Subtraction turns the sign of the second operand: 1 less 1E400 is -inf, and 1E400 less 2E400
    // is the undefined difference of two like infinities.
    checkBinary("subcal", subcal, {
        {"1.5", "2.25", "-7.5E-1"},
        {"1", "1E400", "-inf"},
        {"1", "-1E400", "+inf"},
        {"-1E400", "1", "-inf"},
        {"1E400", "2E400", "undef"},
        {"1E400", "-2E400", "+inf"},
    });
}

TEST_F(DoubleMode, MultiplyAndDivideWithInfinities) {
    checkBinary("mulcal", mulcal, {
        {"1.5", "-4", "-6"},
        {"1E400", "-2", "-inf"},
        {"-1E400", "-1E400", "+inf"},
        {"1E400", "0", "undef"},
    });
    // A zero divisor gives undef, not an infinity, and an infinite divisor turns 5 into 0.
    checkBinary("divcal", divcal, {
        {"1", "0", "undef"},
        {"1E400", "-2", "-inf"},
        {"5", "1E400", "0"},
        {"1E400", "1E400", "undef"},
    });
}

TEST_F(DoubleMode, InfinitySignComesFromTheExponentWord) {
    obcd2 a = minusInfWithLeftovers();
    obcd2 two = W("2");
    // Taken from its digits the operand would be 1.5 and the product 3.
    mulcal(&a, &two);
    EXPECT_EQ(T(a), "-inf");

    obcd2 w = minusInfWithLeftovers();
    EXPECT_EQ(compzs(&w), RLT);
    obcd x;
    // Packing must carry the kind and the exponent word across, because the zero tests and the
    // sign that follow depend on them.
    rtn(&w, &x);
    EXPECT_EQ(compz(&x), RLT);
    EXPECT_EQ(equalz(&x), RNE);
    sgn(&x);
    EXPECT_EQ(T(x), "-1");
}

// The smallest positive double is about 4.9E-324, so zero and sign have to be judged from the
// decimal itself. A divisor of 1E-400 then gives an infinity with the quotient's sign, where a
// true zero would give undef.
TEST_F(DoubleMode, NumbersBelowTheDoubleRangeAreNotZero) {
    // 1E-400 reads as the double 0, but it is neither zero nor positive.
    checkBinary("divcal", divcal, {{"1", "1E-400", "+inf"}, {"-3", "1E-400", "-inf"},
                                   {"2", "-1E-400", "-inf"}, {"0", "1E-400", "0"}});
    obcd tiny = X("-1E-400");
    EXPECT_EQ(compz(&tiny), RLT);
    EXPECT_EQ(equalz(&tiny), RNE);
    obcd zero = X("0");
    EXPECT_EQ(compz(&zero), REQ);
    EXPECT_EQ(equalz(&zero), REQ);
    obcd2 positive = W("3E-500");
    EXPECT_EQ(compzs(&positive), RGT);
}

TEST_F(DoubleMode, Comparisons) {
    struct Case { const char* a; const char* b; uint16_t comp; uint16_t equal; };
    for (const Case& c : {Case{"1", "2", RLT, RNE}, Case{"2", "1", RGT, RNE}, Case{"-1E-5", "0", RLT, RNE},
                          Case{"1.5", "1.5", REQ, REQ}, Case{"1", "1E400", RLT, RNE},
                          Case{"1", "-1E400", RGT, RNE}, Case{"-1E400", "7", RLT, RNE},
                          Case{"1E400", "-2E400", RGT, RNE}}) {
        obcd a = X(c.a), b = X(c.b);
        EXPECT_EQ(comp(&a, &b), c.comp) << c.a << " comp " << c.b;
        // A comparison that finds a relation leaves its operand as it was, which also lets equal
        // use the same a and b below.
        EXPECT_EQ(T(a), T(X(c.a)));
        EXPECT_EQ(equal(&a, &b), c.equal) << c.a << " equal " << c.b;
    }
    // Two numbers beyond the range with one sign cannot be compared.
    obcd a = X("1E400"), b = X("2E400");
    // Both operands read as the same infinity, so neither order nor equality can be told, although
    // the decimals differ.
    EXPECT_EQ(comp(&a, &b), RNONE);
    EXPECT_EQ(T(a), "undef");
    a = X("-1E400");
    b = X("-2E400");
    EXPECT_EQ(equal(&a, &b), RNONE);
    EXPECT_EQ(T(a), "undef");
}

TEST_F(DoubleMode, ClassAndErrorNumber) {
    struct Case { unsigned char kind; uint16_t word; uint16_t cls; uint16_t err; };
    // Byte 0 picks the class, and for the kind 0x40 the word adds the sign: 0x1000 is plus and
    // 0x6000 is minus. The unassigned kind 0x20 is classed as an error with number 0. An error
    // number is plain binary, so 0x1234 comes back as it stands.
    for (const Case& c : {Case{0x05, 0x1000, CNUM, 0}, Case{0x90, 0, CTRUE, 0}, Case{0xA0, 0, CFALSE, 0},
                          Case{0x80, 0, CUNDEF, 0}, Case{0x40, 0x1000, CINFP, 0},
                          Case{0x40, 0x6000, CINFM, 0}, Case{0xF0, 16, CERR, 16},
                          Case{0xF0, 0x1234, CERR, 0x1234}, Case{0x20, 0, CERR, 0}}) {
        obcd x = X("0");
        x.b[0] = c.kind;
        obcd_setexpword(&x, c.word);
        obcd2 w;
        // Unpacking keeps the kind and the word, so both forms must give the same class and error
        // number.
        ext(&x, &w);
        EXPECT_EQ(jnum(&x), c.cls) << std::hex << int(c.kind);
        EXPECT_EQ(jnums(&w), c.cls) << std::hex << int(c.kind);
        // The whole word, not its low byte.
        EXPECT_EQ(jerror(&x), c.err) << std::hex << int(c.kind);
        EXPECT_EQ(jerrors(&w), c.err) << std::hex << int(c.kind);
    }
}

TEST_F(DoubleMode, PackAndUnpackBytes) {
    obcd x = X("-1.23456789012345E-7");
    x.b[8] = 0x77; // not significant, not carried
    obcd2 w;
    std::memset(w.b, 0xEE, sizeof w.b);
    ext(&x, &w);
    // Exponent -7 is stored as 993 and the minus sign adds 5000, giving 0x5993, low byte first.
    // The 77 is replaced by zero, and bytes 14 and 15 are left alone.
    EXPECT_EQ(hex(w.b, 16), "012345678901234500000000"
                            "9359EEEE");
    w.b[9] = 0x99; // digits 18-19 are dropped by packing
    obcd back;
    rtn(&w, &back);
    EXPECT_EQ(hex(back), "012345678901234500009359");
}

TEST_F(DoubleMode, IntegerPartsAndRounding) {
    // Truncation turns -0.5 into 0, where the floor below turns it into -1. An operand beyond the
    // double range has no integer part and gives undef.
    checkUnary("fix", fix, {{"12345.6789", "1.2345E4"}, {"-1.5", "-1"}, {"-0.5", "0"}, {"1E400", "undef"}});
    checkUnary("frac", frac, {{"12345.75", "7.5E-1"}, {"-2.25", "-2.5E-1"}, {"3", "0"}});
    checkUnary("intg", intg, {{"-12345.6789", "-1.2346E4"}, {"-0.5", "-1"}, {"-3", "-3"}, {"1.5", "1"}});
    // Halves go away from zero on both sides.
    checkUnary("cint", cint, {{"0.5", "1"}, {"-0.5", "-1"}, {"2.5", "3"}, {"-2.7", "-3"},
                              {"0.123", "0"}, {"-1E400", "undef"}});
}

TEST_F(DoubleMode, RoundingToDigits) {
    // n - 1 significant digits, as in the default back end.
    struct Case { const char* x; int n; const char* cintx; const char* rndupx; };
    // With n = 1 no digit is kept, so 1.23 rounds to 0, but rounding up has to reach the next
    // power, 1E1. With 5, four digits are kept and 1.2345678 goes to 1.235 both ways. Carries can
    // lengthen a number: -9.99995E5 becomes -1E6.
    for (const Case& c : {Case{"1.2345678901234567890123", 1, "0", "1E1"},
                          Case{"1.2345678901234567890123", 4, "1.23", "1.24"},
                          Case{"1.2345678901234567890123", 5, "1.235", "1.235"},
                          Case{"1.234", 5, "1.234", "1.234"},
                          Case{"98765.4321", 3, "9.9E4", "9.9E4"},
                          Case{"-9.99995E5", 5, "-1E6", "-1E6"},
                          Case{"-1.2341", 4, "-1.23", "-1.24"},
                          Case{"0.0123456", 3, "1.2E-2", "1.3E-2"}}) {
        obcd2 w = W(c.x);
        cintx(&w, c.n);
        EXPECT_EQ(T(w), c.cintx) << "cintx(" << c.x << ", " << c.n << ")";
        // cintx left its rounded value in w, which would hide from rndupx the digits it has to
        // react to.
        w = W(c.x);
        rndupx(&w, c.n);
        EXPECT_EQ(T(w), c.rndupx) << "rndupx(" << c.x << ", " << c.n << ")";
    }
    obcd2 w = W("1E400");
    cintx(&w, 5);
    EXPECT_EQ(T(w), "undef");
}

// A word holds the exponent plus 1000 as decimal digits, with 5000 added for a negative number:
// 0x6003 is exponent 3 with a minus sign. abso takes the 5000 off, inv switches it, and wexpnt
// gives the exponent without regard to the sign. The zero word has no sign to switch, so inv
// leaves it 0, and wexpnt reads it as -1000.
TEST_F(DoubleMode, ExponentWords) {
    struct Case { uint16_t word; uint16_t abso; uint16_t inv; int16_t wexpnt; };
    for (const Case& c : {Case{0x1000, 0x1000, 0x6000, 0}, Case{0x6003, 0x1003, 0x1003, 3},
                          Case{0x0999, 0x0999, 0x5999, -1}, Case{0x5001, 0x0001, 0x0001, -999},
                          Case{0, 0, 0, -1000}, Case{0x1999, 0x1999, 0x6999, 999}}) {
        unsigned char bytes[3] = {0xAB, 0, 0}; // a word at an odd address
        bcd_setword(bytes + 1, c.word);
        abso(bytes + 1);
        EXPECT_EQ(bcd_getword(bytes + 1), c.abso) << std::hex << c.word;
        // Written again because abso changed the word in place.
        bcd_setword(bytes + 1, c.word);
        inv(bytes + 1);
        EXPECT_EQ(bcd_getword(bytes + 1), c.inv) << std::hex << c.word;
        bcd_setword(bytes + 1, c.word);
        EXPECT_EQ(wexpnt(bytes + 1), c.wexpnt) << std::hex << c.word;
    }
    // hexdec stores a number so that its decimal digits read the same in hexadecimal, 1999 as
    // 0x1999, and dechex goes back.
    EXPECT_EQ(hexdec(0), 0x0000);
    EXPECT_EQ(hexdec(1999), 0x1999);
    EXPECT_EQ(hexdec(9999), 0x9999);
    EXPECT_EQ(dechex(0x1999), 1999);
    EXPECT_EQ(dechex(0x0407), 407);
}

TEST_F(DoubleMode, SignTypeAndExponent) {
    struct Case { const char* x; const char* sgn; uint16_t wtype; const char* expnt; };
    // Zero reports exponent -1000, the reading of its zero word, where Cal_expnt_OBC in the
    // default mode gives 0. The infinities have a null entry, which skips the exponent check.
    for (const Case& c : {Case{"0", "0", CREAL, "-1E3"}, Case{"-2.5E-3", "-1", CCOMP, "-3"},
                          Case{"4.5E12", "1", CCOMP, "1.2E1"}, Case{"+inf", "1", CCOMP, nullptr},
                          Case{"-inf", "-1", CCOMP, nullptr}}) {
        obcd x = X(c.x);
        EXPECT_EQ(wtype(&x), c.wtype) << c.x;
        sgn(&x);
        EXPECT_EQ(T(x), c.sgn) << c.x;
        if (c.expnt) {
            // sgn has replaced x by -1, 0 or 1, so the operand is rebuilt.
            x = X(c.x);
            expnt(&x);
            EXPECT_EQ(T(x), c.expnt) << c.x;
        }
    }
    obcd undef = X("undef");
    // undef is not singled out: it gets the same class as a nonzero number.
    EXPECT_EQ(wtype(&undef), CCOMP);
}

TEST_F(DoubleMode, IntegerConversions) {
    obcd x;
    wtoo(-32768, &x);
    // The digits 3, 27, 68 are followed by the word 0x6004, exponent 4 with the minus sign.
    EXPECT_EQ(hex(x), "032768000000000000000460");
    wtoo(0, &x);
    EXPECT_EQ(hex(x), "000000000000000000000000");
    ltoo(INT32_MIN, &x);
    EXPECT_EQ(T(x), "-2.147483648E9");
    ltoo(INT32_MAX, &x);
    EXPECT_EQ(hex(x), "021474836470000000000910");

    struct Case { const char* x; int16_t w; int32_t l; };
    // Halves go upwards, 2.5 to 3 and -2.5 to -2, as if 0.5 were added and the floor taken. Values
    // out of range are pinned to the nearest limit, not refused: 1E6 gives 32767 in 16 bits but
    // fits in 32.
    for (const Case& c : {Case{"123", 123, 123}, Case{"-32768", -32768, -32768}, Case{"2.5", 3, 3},
                          Case{"-2.5", -2, -2}, Case{"1E6", 32767, 1000000},
                          Case{"-1E12", -32768, INT32_MIN}, Case{"1E400", 32767, INT32_MAX}}) {
        obcd v = X(c.x);
        int16_t w = 0;
        int32_t l = 0;
        // The result is delivered twice, as the return value and through the pointer, and the two
        // must agree.
        EXPECT_EQ(otow(&v, &w), c.w) << c.x;
        EXPECT_EQ(w, c.w) << c.x;
        EXPECT_EQ(otol(&v, &l), c.l) << c.x;
        EXPECT_EQ(l, c.l) << c.x;
    }
}

TEST_F(DoubleMode, DecimalShifts) {
    struct Case { const char* x; int16_t n; const char* want; uint16_t rc; };
    // 9E300 shifted by 100 would be 9E400, past the double limit, which is err28 here and not an
    // infinity. 1E400 fails even with a shift of 0, because it already reads as infinite.
    for (const Case& c : {Case{"1.5", 3, "1.5E3", 0}, Case{"-2", -4, "-2E-4", 0}, Case{"0", 50, "0", 0},
                          Case{"9E300", 100, "err28", 28}, Case{"1E400", 0, "err28", 28}}) {
        obcd x = X(c.x);
        EXPECT_EQ(shift(&x, c.n), c.rc) << c.x;
        EXPECT_EQ(T(x), c.want) << c.x;
        obcd2 w = W(c.x);
        EXPECT_EQ(shifts(&w, c.n), c.rc) << c.x;
        EXPECT_EQ(T(w), c.want) << c.x;
    }
    obcd zero = X("0");
    // Moving the exponent of a zero would leave zero digits under a nonzero word, which is not the
    // all-zero form expected here.
    shift(&zero, 7);
    EXPECT_EQ(hex(zero), "000000000000000000000000");
}

TEST_F(DoubleMode, PermutationsAndCombinations) {
    // npr(10, 3) is 10 * 9 * 8 = 720. With 9999999999 the product passes the double limit after
    // some thirty factors, so the answer is +inf, whereas an operand that itself reads as infinite
    // gives undef.
    checkBinary("npr", npr, {{"5", "2", "2E1"}, {"10", "3", "7.2E2"}, {"10", "10", "3.6288E6"},
                             {"9999999999", "9999999999", "+inf"}, {"1E400", "2", "undef"}});
    checkBinary("ncr", ncr, {{"5", "2", "1E1"}, {"49", "6", "1.3983816E7"}, {"20", "10", "1.84756E5"},
                             {"5", "-1E400", "undef"}});
}

TEST_F(DoubleMode, LogarithmsAndExponentials) {
    checkUnary("asmlog", asmlog, {{"1000", "3"}, {"+inf", "+inf"}, {"-inf", "undef"}});
    checkUnary("ln", ln, {{"1", "0"}, {"1E400", "+inf"}});
    // Small arguments keep their digits.
    checkUnary("fln", fln, {{"1E-10", "9.9999999995E-11"}, {"-inf", "undef"}});
    // The argument is the excess over 1, so 9 gives the base-ten logarithm of 10, which is 1.
    // Forming 1 + 1E-10 first would lose many digits of the small part, and the second row would
    // come out wrong.
    checkUnary("flog", flog, {{"9", "1"}, {"1E-10", "4.342944818815E-11"}});
    checkUnary("asmexp", asmexp, {{"3", "1E3"}, {"-2", "1E-2"}, {"-inf", "0"}, {"+inf", "+inf"},
                                  {"400", "+inf"}});
    // This is ten to the power x, less 1: 2 gives 99 and -inf gives -1. For 1E-12 the result is
    // close to 1E-12 times the natural logarithm of 10, digits that a plain subtraction of 1 would
    // lose.
    checkUnary("fexp", fexp, {{"2", "9.9E1"}, {"1E-12", "2.302585092997E-12"}, {"-inf", "-1"}});
    checkUnary("expe", expe, {{"1", "2.718281828459"}, {"-inf", "0"}, {"+inf", "+inf"}});
}

TEST_F(DoubleMode, PowerRules) {
    // The captureless lambda gives asmpow the signature the table driver takes. A finite negative
    // base needs an integer exponent unless that is 0 or infinite: -2 to the 3 is -8, but to 0.5
    // it is err16. With an infinite exponent the size of the base decides: 3 grows and 0.5 shrinks
    // for +inf, and 1 stays 1. The powers of -1 for +inf and of -0.5 for -inf keep changing sign
    // without settling, hence undef.
    checkBinary("asmpow", [](obcd2* a, obcd2* b) { asmpow(a, b); return 0; }, {
        {"0", "0", "undef"},   {"0", "-2", "undef"},  {"-3", "0", "1"},
        {"-2", "0.5", "err16"}, {"-2", "3", "-8"},     {"2", "10", "1.024E3"},
        {"1", "+inf", "1"},    {"3", "+inf", "+inf"}, {"0.5", "+inf", "0"}, {"-1", "+inf", "undef"},
        {"1", "-inf", "1"},    {"3", "-inf", "0"},    {"0.5", "-inf", "+inf"},
        {"-0.5", "-inf", "undef"}, {"-3", "-inf", "0"},
        {"+inf", "2", "+inf"}, {"+inf", "-2", "0"},
        {"-inf", "-2", "0"},   {"-inf", "2.5", "err16"}, // rule 3 comes first
        {"-inf", "3", "-inf"}, {"-inf", "4", "+inf"},
        {"10", "400", "+inf"},
    });
}

TEST_F(DoubleMode, RootsAreRoots) {
    // The second operand is the degree of the root, so 8 with 3 gives 2, and 2 with 0.5 gives 2
    // squared, 4. Degree 0 gives undef. Degree 0.001 asks for 10 to the power 1000, and that
    // overflow is err3 here, not an infinity.
    checkBinary("powrt", [](obcd2* a, obcd2* b) { powrt(a, b); return 0; }, {
        {"8", "3", "2"},        {"-8", "3", "-2"},   {"-16", "4", "2"},   {"2", "0.5", "4"},
        {"-8", "0.5", "undef"}, {"5", "0", "undef"}, {"10", "0.001", "err3"},
    });
}

TEST_F(DoubleMode, Trigonometry) {
    obcd2 w = W("30");
    asmsin(&w, 0); // through pi = 3.1415926535
    EXPECT_EQ(T(w), "4.99999999987E-1");
    struct Case { void (*op)(obcd2*, int); const char* x; int unit; const char* want; };
    // The tangent of 45 degrees falls short of 1 by about 4.5E-11 because of the same shortened
    // pi. 1E400 reads as infinite and so is a range error like -inf.
    for (const Case& c : {Case{asmsin, "0", 1, "0"}, Case{asmcos, "0", 2, "1"}, Case{asmtan, "45", 0, "9.999999999551E-1"},
                          Case{asmsin, "1E400", 1, "err16"}, Case{asmcos, "-inf", 0, "err16"}}) {
        w = W(c.x);
        c.op(&w, c.unit);
        EXPECT_EQ(T(w), c.want) << c.x << " unit " << c.unit;
    }
    // Arc functions answer in grads.
    checkUnary("asmasin", asmasin, {{"1", "1.000000000029E2"}, {"0", "0"}});
    checkUnary("asmacos", asmacos, {{"1", "0"}});
    // Infinite arguments give exactly 100 grads, while 1 goes through the conversion and shows its
    // small excess.
    checkUnary("asmatan", asmatan, {{"+inf", "1E2"}, {"-1E400", "-1E2"}, {"1", "5.000000000143E1"}});
}

TEST_F(DoubleMode, Hyperbolics) {
    checkUnary("asmsinh", asmsinh, {{"0", "0"}, {"-inf", "-inf"}, {"1000", "+inf"}});
    checkUnary("asmcosh", asmcosh, {{"0", "1"}, {"-inf", "+inf"}});
    checkUnary("asmtanh", asmtanh, {{"+inf", "1"}, {"-1E400", "-1"}, {"0", "0"}});
    // The C library's inverses: no overflow of x^2, no digits lost near 0.
    checkUnary("vz_asinh", vz_asinh, {{"1E200", "4.612101657794E2"}, {"-inf", "-inf"}, {"0", "0"}});
    // Below 1 there is no inverse hyperbolic cosine, so 0.5 gives undef, while the end point 1
    // gives 0. The inverse tangent in the next line has infinities at its end points 1 and -1 and
    // undef beyond them.
    checkUnary("vz_acosh", vz_acosh, {{"1", "0"}, {"0.5", "undef"}, {"-inf", "undef"}, {"+inf", "+inf"}});
    checkUnary("vz_atanh", vz_atanh, {{"1", "+inf"}, {"-1", "-inf"}, {"2", "undef"}});
    // For 1E-8 the cubic term is about 1E-24, far below the thirteenth digit, so these four
    // functions give their argument back. Working from differences of exponentials near 1 would
    // lose most of the digits.
    checkUnary("asinht", asinht, {{"1E-8", "1E-8"}, {"-1E-9", "-1E-9"}});
    checkUnary("atanht", atanht, {{"1E-8", "1E-8"}});
    checkUnary("sinht", sinht, {{"1E-8", "1E-8"}});
    checkUnary("tanht", tanht, {{"-1E-8", "-1E-8"}});
}

TEST_F(DoubleMode, NoOpsAndSquareRoot) {
    obcd2 w = W("1.2345678901234567890123");
    const obcd2 before = w;
    digint(&w);
    // digint has no effect in this mode; the comparison takes in the two bytes behind the exponent
    // word.
    EXPECT_EQ(hex(w.b, 16), hex(before.b, 16));
    obcd x = X("1.23456789019991");
    // Rounding to thirteen digits would turn this value into 1.2345678902, so the unchanged text
    // shows that nothing is rounded in mode 0.
    vz_round(&x);
    EXPECT_EQ(T(x), "1.23456789019991");
    // The root of a negative number is undef here, where Cal_sqrts_OBC in the default mode gives
    // err17.
    checkUnary("root", [](obcd2* v) { root(v); }, {{"2", "1.414213562373"}, {"0", "0"}, {"-4", "undef"}});
}

} // namespace double_backend_test
