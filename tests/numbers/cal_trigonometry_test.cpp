/*
 * Checks the direct and inverse trigonometric functions and the angle conversions in three units:
 * 0 for degrees, 1 for radians, 2 for grads. The functions work in place and return an error
 * number or 0, so one driver compares text and code for each row. The early tests cover what is
 * settled before any calculation, namely errors, other kinds, bounds and unknown units; later ones
 * cover exact and ordinary values. The last test repeats a selection in number mode 0, a setting
 * kept outside the operands, so it is saved and put back.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "numbers/Cal.h"
#include "numbers/Primitives.h"
#include "support/BcdText.h"

namespace cal_trigonometry_test {

using namespace bcdtest;

using Angular = uint16_t (*)(obcd*, int);

struct Case {
    const char* x;
    int unit;
    const char* want;
    uint16_t rc;
};

void check(const char* name, Angular fn, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        obcd x = X(c.x);
        const uint16_t rc = fn(&x, c.unit);
        EXPECT_EQ(T(x), c.want) << name << "(" << c.x << ", " << c.unit << ")";
        EXPECT_EQ(rc, c.rc) << name << "(" << c.x << ", " << c.unit << ")";
    }
}

struct Named {
    const char* name;
    Angular fn;
};

// The order matters: the bounds test takes the first three entries as the direct functions.
const Named kAll[] = {
    {"sin", Cal_sin_OBC},       {"cos", Cal_cos_OBC},       {"tan", Cal_tan_OBC},
    {"asin", Cal_asin_OBC},     {"acos", Cal_acos_OBC},     {"atan", Cal_atan_OBC},
    {"degcnv", Cal_degcnv_OBC}, {"radcnv", Cal_radcnv_OBC}, {"gracnv", Cal_gracnv_OBC},
};

TEST(CalTrigFrame, ErrorsAndOtherKinds) {
    for (const Named& f : kAll) {
        // Unit 7 is unknown, yet an error or a logical or undefined operand must be settled before
        // the unit is examined, so the outcome is the same for all four units.
        for (int unit : {0, 1, 2, 7}) {
            obcd e = X("err300");
            // A stray byte among the digits shows that the operand is left alone as a whole. The
            // number 300 needs more than one byte, so a return value cut to eight bits would show
            // as 44.
            e.b[2] = 0x33;
            const obcd e0 = e;
            EXPECT_EQ(f.fn(&e, unit), 300) << f.name;
            EXPECT_EQ(hex(e), hex(e0)) << f.name;
            for (const char* other : {"true", "false", "undef"}) {
                obcd x = X(other);
                EXPECT_EQ(f.fn(&x, unit), 0) << f.name << " " << other;
                EXPECT_EQ(T(x), "undef") << f.name << " " << other;
            }
        }
    }
}

// The argument must stay below 9E9 degrees, 157079632.679489 radians or
// 1E10 grads; infinities are range errors too, whatever the unit.
TEST(CalTrigDirect, BoundsUnitsAndInfinities) {
    for (const Named& f : {kAll[0], kAll[1], kAll[2]}) {
        // Infinity is refused before the unit is looked at, hence err16 with unit 3, whereas 1
        // with unit 3 is undef. Unit 65536 would pass for 0, degrees, if it were cut to sixteen
        // bits, so the whole int has to be compared.
        check(f.name, f.fn,
              {{"9E9", 0, "err16", 16}, {"-9E9", 0, "err16", 16}, {"1.57079632679489E8", 1, "err16", 16},
               {"-1.57079632679489E8", 1, "err16", 16}, {"1E10", 2, "err16", 16}, {"1E300", 1, "err16", 16},
               {"+inf", 1, "err16", 16}, {"-inf", 0, "err16", 16}, {"+inf", 3, "err16", 16},
               {"1", 3, "undef", 0}, {"1", -1, "undef", 0}, {"0", 65536, "undef", 0}});
        // The largest fifteen-digit values below each bound must be accepted. Just the code and
        // the kind are checked, so want stays empty and is not read.
        for (const Case& inside : {Case{"8.99999999999999E9", 0, "", 0}, Case{"1.57079632679488E8", 1, "", 0},
                                   Case{"9.99999999999999E9", 2, "", 0}}) {
            obcd x = X(inside.x);
            EXPECT_EQ(f.fn(&x, inside.unit), 0) << f.name << " " << inside.x;
            EXPECT_EQ(obcd_kind(&x), 0u) << f.name << " " << inside.x;
        }
    }
}

// Multiples of the quarter turn are exact in every unit.
TEST(CalTrigDirect, QuarterTurnsAreExact) {
    // Both the fifteen-digit and the fourteen-digit form of pi must give exactly 0, although
    // neither is a true multiple of the quarter turn.
    check("sin", Cal_sin_OBC,
          {{"90", 0, "1", 0}, {"100", 2, "1", 0}, {"1.5707963267949", 1, "1", 0}, {"180", 0, "0", 0},
           {"200", 2, "0", 0}, {"3.14159265358979", 1, "0", 0}, {"3.1415926535898", 1, "0", 0},
           {"270", 0, "-1", 0}, {"-90", 0, "-1", 0}, {"360", 0, "0", 0}, {"0", 1, "0", 0}});
    check("cos", Cal_cos_OBC,
          {{"0", 0, "1", 0}, {"0", 1, "1", 0}, {"90", 0, "0", 0}, {"1.5707963267949", 1, "0", 0},
           {"180", 0, "-1", 0}, {"400", 2, "1", 0}, {"300", 2, "0", 0}, {"-180", 0, "-1", 0}});
    // At 90 and 270 degrees the tangent has no value: the result is undef with code 0, not an
    // error.
    check("tan", Cal_tan_OBC,
          {{"0", 0, "0", 0}, {"180", 0, "0", 0}, {"45", 0, "1", 0}, {"-45", 0, "-1", 0}, {"50", 2, "1", 0},
           {"135", 0, "-1", 0}, {"90", 0, "undef", 0}, {"270", 0, "undef", 0}, {"100", 2, "undef", 0},
           {"1.5707963267949", 1, "undef", 0}});
}

TEST(CalTrigDirect, FiniteValues) {
    // Large arguments are reduced without losing digits: 8999999999 is one degree short of
    // 25000000 full turns, so its sine is that of -1 degree, -1.74524064372835E-2. At 1E-8 the
    // sine equals the angle in radians, which is 1E-8 times pi/180 for degrees and pi/200 for
    // grads.
    check("sin", Cal_sin_OBC,
          {{"30", 0, "5E-1", 0}, {"-30", 0, "-5E-1", 0}, {"45", 0, "7.07106781186548E-1", 0},
           {"50", 2, "7.07106781186548E-1", 0}, {"1", 1, "8.41470984807897E-1", 0},
           {"200", 0, "-3.42020143325669E-1", 0}, {"8999999999", 0, "-1.74524064372835E-2", 0},
           {"1E-8", 0, "1.74532925199433E-10", 0}, {"1E-8", 2, "1.5707963267949E-10", 0}});
    check("cos", Cal_cos_OBC, {{"60", 0, "5E-1", 0}, {"-60", 0, "5E-1", 0}, {"1E-20", 0, "1", 0}});
    check("tan", Cal_tan_OBC, {{"1E-20", 0, "1.74532925199433E-22", 0}, {"30", 0, "5.77350269189626E-1", 0}});
}

TEST(CalTrigInverse, DomainAndUnits) {
    // Unlike the direct functions, the inverse ones take an unknown unit as grads: 1 with unit 7
    // gives 1E2. The domain ends exactly at 1, so 1.0000000000001 is already err17, as are the
    // infinities.
    check("asin", Cal_asin_OBC,
          {{"1", 0, "9E1", 0}, {"-1", 0, "-9E1", 0}, {"1", 1, "1.5707963267949", 0}, {"1", 2, "1E2", 0},
           {"1", 7, "1E2", 0}, {"0.5", 0, "3E1", 0}, {"0.5", 2, "3.33333333333333E1", 0},
           {"0.5", 1, "5.23598775598299E-1", 0}, {"0", 0, "0", 0},
           {"1.0000000000001", 0, "err17", 17}, {"-2", 1, "err17", 17}, {"+inf", 0, "err17", 17},
           {"-inf", 2, "err17", 17}});
    check("acos", Cal_acos_OBC,
          {{"0.5", 0, "6E1", 0}, {"1", 0, "0", 0}, {"-1", 0, "1.8E2", 0}, {"0", 2, "1E2", 0},
           {"-1", 1, "3.14159265358979", 0}, {"1.0000000000001", 1, "err17", 17},
           {"+inf", 1, "err17", 17}});
    // An infinite argument gives the quarter turn of the unit with the argument's sign. A finite
    // 1E30 rounds to the same 90 degrees.
    check("atan", Cal_atan_OBC,
          {{"+inf", 2, "1E2", 0}, {"+inf", 9, "1E2", 0}, {"-inf", 1, "-1.5707963267949", 0},
           {"+inf", 0, "9E1", 0}, {"-inf", 0, "-9E1", 0}, {"1", 0, "4.5E1", 0}, {"-1", 0, "-4.5E1", 0},
           {"1", 2, "5E1", 0}, {"1", 1, "7.85398163397448E-1", 0}, {"0.5", 2, "2.95167235300867E1", 0},
           {"1E30", 0, "9E1", 0}, {"0", 1, "0", 0}});
    // The stored quarter turn, digit for digit.
    obcd q = X("-inf");
    Cal_atan_OBC(&q, 1);
    // The digits 1.5707963267949 are followed by zero bytes, and the word 0x6000 stands for a
    // negative number with exponent 0.
    EXPECT_EQ(hex(q), "015707963267949000000060");
}

TEST(CalAngleConversion, FactorsAndSpecials) {
    // The function fixes the source unit and the argument names the target, so 90 degrees with
    // unit 2 gives 100 grads. Infinities keep their sign under a known unit.
    check("degcnv", Cal_degcnv_OBC,
          {{"180", 1, "3.14159265358979", 0}, {"90", 2, "1E2", 0}, {"45", 0, "4.5E1", 0},
           {"30", 3, "undef", 0}, {"+inf", 1, "+inf", 0}, {"-inf", 2, "-inf", 0}, {"0", 1, "0", 0}});
    check("radcnv", Cal_radcnv_OBC,
          {{"+inf", 0, "+inf", 0}, {"3.14159265358979", 0, "1.8E2", 0}, {"1", 2, "6.36619772367581E1", 0},
           {"1", 1, "1", 0}, {"1", -1, "undef", 0}});
    check("gracnv", Cal_gracnv_OBC,
          {{"100", 0, "9E1", 0}, {"100", 1, "1.5707963267949", 0}, {"200", 1, "3.14159265358979", 0},
           {"-inf", 2, "-inf", 0}, {"50", 2, "5E1", 0}});
}

// |x / want - 1| below 1E-9, computed in the default back end.
bool near(const obcd& x, const char* want) {
    // Testing the kind first makes undef or an error fail at once, and leaves no return between
    // the change of mode and its restoration.
    if (obcd_kind(&x) != 0)
        return false;
    // The check is computed in mode 1 because mode 0 would otherwise judge its own results with
    // its own shorter arithmetic. The call returns the mode it replaces, which is put back below.
    const int saved = alg_set_obcd_mode(1);
    obcd d = x, w = X(want);
    // Dividing makes the tolerance relative: 0.499999999999 against 0.5 gives 0.999999999998,
    // which is 2E-12 away from 1 and passes. The expected value must not be zero, since then there
    // is no quotient.
    Cal_div_OBC(&d, &w);
    obcd one = X("1"), tolerance = X("1E-9");
    Cal_sub_OBC(&d, &one);
    Cal_abs_OBC(&d);
    const bool ok = Cal_relat(&d, &tolerance) == RLT;
    alg_set_obcd_mode(saved);
    return ok;
}

// The double-precision mode shares the tables and the bounds; its values
// carry fewer digits.
TEST(CalTrigDoubleMode, TablesBoundsAndValues) {
    const int saved = alg_set_obcd_mode(0);
    check("sin", Cal_sin_OBC,
          {{"9E9", 0, "err16", 16}, {"+inf", 1, "err16", 16}, {"1", 3, "undef", 0}, {"1E10", 2, "err16", 16}});
    check("asin", Cal_asin_OBC, {{"1.0000000000001", 0, "err17", 17}, {"-inf", 0, "err17", 17}});
    check("atan", Cal_atan_OBC, {{"-inf", 1, "-1.5707963267949", 0}, {"+inf", 2, "1E2", 0}});
    check("degcnv", Cal_degcnv_OBC, {{"1", 3, "undef", 0}, {"+inf", 1, "+inf", 0}});
    // Row i belongs to function i of the next array, so both arrays must be changed together.
    const Case values[] = {{"30", 0, "0.5", 0}, {"60", 0, "0.5", 0}, {"1", 0, "90", 0},
                           {"1", 2, "50", 0},   {"180", 1, "3.14159265358979", 0}};
    const Angular fns[] = {Cal_sin_OBC, Cal_cos_OBC, Cal_asin_OBC, Cal_atan_OBC, Cal_degcnv_OBC};
    for (int i = 0; i < 5; ++i) {
        obcd x = X(values[i].x);
        EXPECT_EQ(fns[i](&x, values[i].unit), 0) << i;
        EXPECT_TRUE(near(x, values[i].want)) << i << ": " << T(x);
    }
    // The EXPECT macros do not leave the function on failure, so the mode is restored even when a
    // value is off.
    alg_set_obcd_mode(saved);
}

} // namespace cal_trigonometry_test
