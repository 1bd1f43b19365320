/*
 * Checks decimal arithmetic, comparisons, math functions, text forms and storage of SCReal, mostly
 * by building operands from text and comparing the result as text again. R makes the operand and S
 * the readable result, while H gives a hex form for cases where the readable text would hide the
 * last digits. Infinities, undef, errN and true go through the same text route, so one table can
 * mix them with ordinary numbers. Each test builds its own values and none depends on another
 * having run.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/SCReal.h"
#include "core/streams/MemoryFileSystem.h"
#include "numbers/CalArith.h"
#include "support/BcdText.h"

using bcdtest::T;
using bcdtest::X;

namespace {

SCReal R(const char* text) { return SCReal(X(text)); }
// The expected strings must match this exact spelling: a quarter comes out as "2.5E-1" and two
// hundred as "2E2".
std::string S(const SCReal& r) { return T(r.Value()); }

// An integer argument selects a special value and is not converted to that number: 4 gives zero, 2
// and 3 the infinities, 5 undef, and the unlisted 9 also ends as undef.
TEST(SCReal, SpecialValueConstructorAndStates) {
    EXPECT_TRUE(SCReal(5).IsIndeterminate());
    EXPECT_EQ(S(SCReal(4)), "0");
    EXPECT_EQ(S(SCReal(2)), "+inf");
    EXPECT_EQ(S(SCReal(3)), "-inf");
    EXPECT_EQ(S(SCReal(9)), "undef");
    EXPECT_EQ(obcd_type(X("-inf")), 3);
    EXPECT_EQ(obcd_type(X("err16")), 5);
    EXPECT_EQ(R("err16").IsError(), 16);
    EXPECT_EQ(R("1").IsError(), 0);
    // A logical value is not a number, but an infinity still counts as one.
    EXPECT_TRUE(R("true").IsNotANumber());
    EXPECT_FALSE(R("-inf").IsNotANumber());
}

// The tolerance lies between 1E-11, which counts as zero, and 1E-10, which does not. It affects
// the zero test and the text, not the sign: -1E-11 is still negative.
TEST(SCReal, TinyValuesCountAsZero) {
    EXPECT_TRUE(istiny(R("1E-11")));
    EXPECT_FALSE(istiny(R("1E-10")));
    EXPECT_FALSE(istiny(R("+inf")));
    EXPECT_STREQ(R("1E-11").AsString().Text(), "0");
    EXPECT_STREQ(R("1E-11").AsDisplayString().Text(), "0");
    EXPECT_TRUE(R("-1E-11").IsNegative());
    EXPECT_TRUE(R("-inf").IsNegative());
    EXPECT_FALSE(R("undef").IsNegative());
    // The limit is exclusive at 1E7, so 9999999 is the largest whole number accepted.
    EXPECT_FALSE(R("1E7").IsAcceptableNumber());
    EXPECT_TRUE(R("9999999").IsAcceptableNumber());
    EXPECT_FALSE(R("+inf").IsAcceptableNumber());
}

struct BinaryCase {
    const char* a;
    const char* b;
    const char* result;
};

// Infinity times a tiny value is undef, just as infinity times zero would be, and this holds in
// either operand order. Undef wins over infinity and finite numbers, and an error operand comes
// through with its own code: 2 * err16 stays err16.
TEST(SCReal, ProductRules) {
    const BinaryCase cases[] = {
        {"+inf", "-2", "-inf"},   {"+inf", "1E-11", "undef"}, {"0.5", "-inf", "-inf"},
        {"-inf", "-inf", "+inf"}, {"-inf", "undef", "undef"}, {"1E-11", "+inf", "undef"},
        {"-3", "+inf", "-inf"},   {"undef", "5", "undef"},    {"2", "err16", "err16"},
        {"2", "3.5", "7"},
    };
    for (const BinaryCase& c : cases) EXPECT_EQ(S(R(c.a) * R(c.b)), c.result) << c.a << " * " << c.b;
}

TEST(SCReal, ReciprocalAndDivisionRules) {
    // The pair table is reused with b left empty, since inverse takes one operand. The sign of a
    // tiny value picks the infinity: -1E-12 gives -inf, while plain 0 gives +inf.
    const BinaryCase inverses[] = {
        {"1E-12", "", "+inf"}, {"-1E-12", "", "-inf"}, {"-inf", "", "0"},
        {"4", "", "2.5E-1"},   {"undef", "", "undef"}, {"0", "", "+inf"},
    };
    for (const BinaryCase& c : inverses) EXPECT_EQ(S(R(c.a).inverse()), c.result) << c.a;
    // Division applies the same tolerance to its divisor: the exact quotient would be 3E12, but
    // 1E-12 counts as zero, so the result is an infinity with the dividend's sign.
    EXPECT_EQ(S(R("3") / R("1E-12")), "+inf");
    EXPECT_EQ(S(R("-3") / R("1E-12")), "-inf");
    EXPECT_EQ(S(R("3") / R("-inf")), "0");
    SCReal plain = R("3");
    plain /= R("0");
    EXPECT_NE(S(plain), "+inf"); // plain BCD division has no tolerance
}

// Opposite infinities have no sum and give undef. Undef on either side outranks an infinity on the
// other.
TEST(SCReal, RoundedAdditionRules) {
    const BinaryCase cases[] = {
        {"1", "2", "3"},          {"1", "+inf", "+inf"},   {"+inf", "-inf", "undef"},
        {"+inf", "undef", "undef"}, {"+inf", "5", "+inf"}, {"undef", "+inf", "undef"},
    };
    for (const BinaryCase& c : cases) EXPECT_EQ(S(add_rnd(R(c.a), R(c.b))), c.result) << c.a << " + " << c.b;
}

TEST(SCReal, SquareRootWithTolerance) {
    // A negative argument this close to zero is taken as rounding noise and gives 0; only a
    // clearly negative one such as -1 is undefined.
    EXPECT_EQ(S(sqrt(R("-1E-16"))), "0");
    EXPECT_EQ(S(sqrt(R("-1"))), "undef");
    EXPECT_EQ(S(sqrt(R("+inf"))), "+inf");
    EXPECT_EQ(S(sqrt(R("6.25"))), "2.5");
    EXPECT_EQ(S(pow(R("undef"), R("2"))), "undef");
    EXPECT_EQ(S(pow(R("3"), R("+inf"))), "3");
}

TEST(SCReal, ComparisonsWithUndefinedAreFalse) {
    const SCReal u(5), one = R("1");
    // Even != is false when one side is undef, so !(a == b) and a != b are not interchangeable for
    // these values.
    EXPECT_FALSE(u != one);
    EXPECT_FALSE(u == one);
    EXPECT_FALSE(u < one);
    EXPECT_FALSE(u >= one);
    EXPECT_TRUE(one != R("2"));
    // Comparisons also work with a raw BCD value on either side.
    EXPECT_TRUE(R("2") > X("1"));
    EXPECT_TRUE(X("1") <= one);
    EXPECT_TRUE(R("-inf") < X("-1E99"));
}

TEST(SCReal, AngleReductionEndsForEveryInput) {
    const SCReal pi(real_Pi), twoPi(real_2pi);
    // A negative angle is brought up by a turn, and 7 comes down by one.
    EXPECT_EQ(S(angle_2pi(-(SCReal(piby2)))), S(twoPi - SCReal(piby2)));
    EXPECT_EQ(S(angle_2pi(R("7"))), S(R("7") - twoPi));
    // This input is about 6E-15 below 2 pi, yet it gives 0 and not itself: a remainder that close
    // to a full turn collapses to the start.
    EXPECT_EQ(S(angle_2pi(R("6.28318530717958"))), "0");
    EXPECT_EQ(S(angle_2pi(R("+inf"))), "undef");
    EXPECT_EQ(S(angle_2pi(R("-inf"))), "undef");
    EXPECT_EQ(S(angle_2pi(R("1E20"))), "undef");
    EXPECT_EQ(S(angle_2pi(R("err16"))), "err16");
    // 1E12 holds about 1.6E11 turns, so taking off one turn at a time would not end in useful
    // time. Only the range from 0 up to, but not including, 2 pi is checked; an undef result would
    // fail too, because its comparisons are false.
    for (const char* big : {"1E12", "-9.99999999999999E14", "401.5", "-12345.678"}) {
        const SCReal r = angle_2pi(R(big));
        EXPECT_TRUE(r >= SCReal() && r < twoPi) << big << " -> " << S(r);
    }
    EXPECT_EQ(S(degrees_to_radians(R("180"))), S(pi));
    EXPECT_EQ(S(radians_to_grad(pi)), "2E2");
}

TEST(SCReal, TextForms) {
    // Neither 0 nor 1, the two values the flag can receive, so the check after the first call
    // shows that it was written.
    int negative = -1;
    EXPECT_STREQ(R("2.5").AsString().Text(), "2.5");
    EXPECT_STREQ(R("+inf").AsString().Text(), "\xEE\x05");
    EXPECT_STREQ(R("-inf").AsString().Text(), "-\xEE\x05");
    EXPECT_STREQ(R("undef").AsString().Text(), "indeterminate");
    // This overload returns the text without its minus sign and reports the sign through the flag,
    // for infinities too. A positive value must clear the flag again.
    EXPECT_STREQ(R("-2.5").AsString(negative).Text(), "2.5");
    EXPECT_EQ(negative, 1);
    EXPECT_STREQ(R("-inf").AsString(negative).Text(), "\xEE\x05");
    EXPECT_STREQ(R("3").AsString(negative).Text(), "3");
    EXPECT_EQ(negative, 0);
}

TEST(SCReal, ControlledLengthTextFitsEightCharacters) {
    // Literals are split before a following digit because a hex escape takes in every hex digit
    // after it: "\xEA" "7" written as one literal would be read as a longer escape.
    const std::string exp = "\xEE\x03";
    const struct {
        const char* value;
        std::string text;
    } cases[] = {
        {"3.14159265358979", "3.141593"},
        {"2.5", "2.5"},
        {"-99.99996", "-100.000"},
        {"12345678.9", "1.235" + exp + "\xEC\xEA" "7"},
        {"1.5E10", "1.5" + exp + "\xEC\xEA" "10"},
        {"-0.001234", "-1.23" + exp + "\xEC\xEB" "3"},
        // No tolerance here: a tiny value is shown, not rounded to 0.
        {"1E-11", "1" + exp + "\xEC\xEB" "11"},
        {"+inf", "\xEE\x05"},
        {"-inf", "-\xEE\x05"},
        {"undef", "indeterminate"},
        {"err16", "indeterminate"},
    };
    // Rounding must fit sign, point and exponent into eight characters: -99.99996 becomes -100.000
    // and keeps its zeros. The word for undef and errors is exempt from the limit.
    for (const auto& c : cases) EXPECT_EQ(std::string(R(c.value).AsControlledLengthString(0).Text()), c.text) << c.value;
    EXPECT_STREQ(R("2.5").AsControlledLengthString(99).Text(), "2.5");
}

struct IntCase {
    const char* value;
    int asInt;
    bool intValid;
    int asShort;
    bool shortValid;
};

// Out-of-range values saturate and clear the flag. The lower int limit is -2147483647, but the
// lower short limit is -32768, and undef goes to the positive limit. Fractions are cut toward
// zero, yet 32767.99999999999 is invalid as a short: the range test sees the value before the cut.
TEST(SCReal, IntegerConversionsTellFailures) {
    const IntCase cases[] = {
        {"1E12", 2147483647, false, 32767, false},
        {"-1E12", -2147483647, false, -32768, false},
        {"undef", 2147483647, false, 32767, false},
        {"-inf", -2147483647, false, -32768, false},
        {"1E6", 1000000, true, 32767, false},
        {"-1E6", -1000000, true, -32768, false},
        {"-1234.9", -1234, true, -1234, true},
        {"32767.99999999999", 32767, true, 32767, false},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.value);
        // Preset to the opposite of the expected answer, so a conversion that never writes the
        // flag fails.
        bool valid = !c.intValid;
        EXPECT_EQ(R(c.value).AsInt(&valid), c.asInt);
        EXPECT_EQ(valid, c.intValid);
        valid = !c.shortValid;
        EXPECT_EQ(R(c.value).AsShort(&valid), c.asShort);
        EXPECT_EQ(valid, c.shortValid);
    }
}

TEST(SCReal, StoredFormIsTheObcdFileForm) {
    using namespace streamtest;
    SCReal minusHalf = R("-0.5");
    SCReal halfPi(piby2);
    const Bytes stored = WriteTwoPass([&](QDWriteFile& f) {
        halfPi.Write(f);
        minusHalf.Write(f);
    });
    // Each value takes twelve bytes with nothing between them, and reading back must follow the
    // order of writing.
    EXPECT_EQ(stored, (Bytes{0x01, 0x57, 0x07, 0x96, 0x32, 0x67, 0x94, 0x89, 0x66, 0x19, 0x10, 0x00,
                             0x05, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x59, 0x99}));
    Reader r(stored);
    SCReal a, b;
    a.Read(r.file);
    b.Read(r.file);
    // Compared as hex because the readable text of pi/2 shows fewer digits than are stored.
    EXPECT_EQ(bcdtest::hex(a.Value()), bcdtest::hex(piby2));
    EXPECT_EQ(S(b), "-5E-1");
}

std::string H(const SCReal& r) { return bcdtest::hex(r.Value()); }

SCReal negated(const obcd& x) {
    SCReal r(x);
    // Changes the sign in place through the reference from Value(), which reaches the copy and
    // leaves the argument untouched.
    Cal_minus_OBC(&r.Value());
    return r;
}

// Arc sine and cosine take arguments within 1e-10 of +-1 as +-1 and give
// the 19-digit pi/2 there; farther out they are undefined.
TEST(SCReal, ArcSineAndCosineBands) {
    const std::string halfPi = bcdtest::hex(piby2);
    EXPECT_EQ(H(asin(R("1.00000000005"))), halfPi);
    EXPECT_EQ(H(asin(R("1"))), halfPi);
    EXPECT_EQ(H(asin(R("0.99999999995"))), halfPi);
    // Exactly 1e-10 away from 1 is already outside the band: below 1 the function is really
    // computed, above 1 the result is undef.
    EXPECT_EQ(S(asin(R("0.9999999999"))), "1.57078218465927");
    EXPECT_EQ(S(asin(R("1.0000000001"))), "undef");
    EXPECT_EQ(S(asin(R("1.0000001"))), "undef");
    EXPECT_EQ(H(asin(R("-1.00000000005"))), H(negated(piby2)));
    EXPECT_EQ(S(asin(R("-1.0000000001"))), "undef");
    EXPECT_EQ(S(asin(R("0.5"))), "5.23598775598299E-1");
    EXPECT_EQ(S(asin(R("+inf"))), "undef");
    EXPECT_EQ(S(asin(R("err5"))), "err5");

    EXPECT_EQ(S(acos(R("1.00000000005"))), "0");
    EXPECT_EQ(H(acos(R("-1.00000000005"))), bcdtest::hex(real_Pi));
    EXPECT_EQ(S(acos(R("-1.0000001"))), "undef");
    EXPECT_EQ(S(acos(R("0"))), "1.5707963267949");
    EXPECT_EQ(S(acos(R("-inf"))), "undef");
    EXPECT_EQ(S(acos(R("undef"))), "undef");
}

TEST(SCReal, TrigonometricFunctionsInRadians) {
    // The true sine here is about 3E-15, which comes out as exactly 0. In the same way the tangent
    // of pi/2 in rounded digits is undef and not a huge number.
    EXPECT_EQ(S(sin(R("3.14159265358979"))), "0");
    EXPECT_EQ(S(cos(R("0"))), "1");
    EXPECT_EQ(S(tan(R("1.5707963267949"))), "undef");
    EXPECT_EQ(S(sin(R("+inf"))), "undef");
    EXPECT_EQ(S(cos(R("-inf"))), "undef");
    EXPECT_EQ(S(tan(R("true"))), "true");
    EXPECT_EQ(S(sin(R("1E300"))), "err16");
    EXPECT_EQ(S(atan(R("1"))), "7.85398163397448E-1");
    EXPECT_EQ(H(atan(R("+inf"))), bcdtest::hex(piby2));
    EXPECT_EQ(H(atan(R("-inf"))), H(negated(piby2)));
    EXPECT_EQ(S(atan(R("undef"))), "undef");
}

TEST(SCReal, ExponentialLogarithmAndHyperbolic) {
    EXPECT_EQ(S(log(R("0"))), "-inf");
    EXPECT_EQ(S(log(R("1E-11"))), "-inf");
    // Within the tolerance the sign does not matter, so even a slightly negative argument gives
    // -inf; -1 is outside it and gives undef.
    EXPECT_EQ(S(log(R("-1E-11"))), "-inf");
    EXPECT_EQ(S(log(R("-1"))), "undef");
    EXPECT_EQ(S(log(R("10"))), "2.30258509299405");
    EXPECT_EQ(S(log(R("+inf"))), "+inf");
    EXPECT_EQ(S(log(R("-inf"))), "undef");
    EXPECT_EQ(S(log(R("err3"))), "err3");
    EXPECT_EQ(S(exp(R("1"))), "2.71828182845905");
    EXPECT_EQ(S(exp(R("+inf"))), "+inf");
    EXPECT_EQ(S(exp(R("-inf"))), "0");
    EXPECT_EQ(S(exp(R("undef"))), "undef");
    EXPECT_EQ(S(sinh(R("-inf"))), "-inf");
    EXPECT_EQ(S(cosh(R("-inf"))), "+inf");
    EXPECT_EQ(S(cosh(R("1"))), "1.54308063481524");
    EXPECT_EQ(S(tanh(R("-inf"))), "-1");
    EXPECT_EQ(S(tanh(R("1"))), "7.61594155955765E-1");
    EXPECT_EQ(S(asinh(R("1"))), "8.81373587019543E-1");
    // Outside its domain acosh reports an error code, unlike asin and acos, which give undef.
    EXPECT_EQ(S(acosh(R("0.5"))), "err17");
    EXPECT_EQ(S(acosh(R("+inf"))), "+inf");
    EXPECT_EQ(S(acosh(R("true"))), "true");
}

TEST(SCReal, FloorCeilingAndDisplayRounding) {
    EXPECT_EQ(S(floor(R("-2.5"))), "-3");
    EXPECT_EQ(S(floor(R("2.5"))), "2");
    EXPECT_EQ(S(ceil(R("2.1"))), "3");
    EXPECT_EQ(S(ceil(R("-2.1"))), "-2");
    EXPECT_EQ(S(floor(R("+inf"))), "+inf");
    EXPECT_EQ(S(ceil(R("undef"))), "undef");

    SCReal r = R("123.456");
    // Keeps five significant digits, not five decimals: 123.456 becomes 123.46.
    r.RoundFP(5);
    EXPECT_EQ(S(r), "1.2346E2");
    SCReal inf = R("-inf");
    inf.RoundFP(3);
    EXPECT_EQ(S(inf), "-inf");

    // The count covers significant digits, but whole digits are never dropped: 1234.5 at three
    // digits loses only its fraction and rounds up to 1235. Leading zeros are not counted, hence
    // 0.0123.
    EXPECT_STREQ(R("1234.5").AsRoundedString(3).Text(), "1235");
    EXPECT_STREQ(R("0.012345").AsRoundedString(3).Text(), "0.0123");
    int negative = 0;
    EXPECT_STREQ(R("-2.55").AsRoundedString(negative, 2).Text(), "2.6");
    EXPECT_EQ(negative, 1);
    EXPECT_STREQ(R("undef").AsRoundedString(negative, 2).Text(), "indeterminate");
    // Undef must reset the flag that the previous call left at 1.
    EXPECT_EQ(negative, 0);
    // The value itself is not changed.
    const SCReal v = R("1.23456");
    v.AsRoundedString(2);
    EXPECT_EQ(S(v), "1.23456");
}

} // namespace
