/*
 * Checks sine, cosine, tangent and their inverses digit by digit on the 23-digit working form. The
 * forward functions take an angle and a unit code and go through a table runner that compares the
 * full text of the result; the inverse functions take no unit and answer in grads. Many expected
 * values carry the algorithm's own last digits and not the mathematical ones, so a change of
 * method or of step order can fail these tests while still being accurate. Quadrant signs are
 * compared after rounding, where such differences vanish.
 */
#include <gtest/gtest.h>

#include "BcdOps.h"

using namespace bcdops;

namespace {

// These codes are passed straight to the functions as their int argument, so the numbers must
// match what the functions test for.
constexpr int kUnitDeg = 0;
constexpr int kUnitRad = 1;
constexpr int kUnitGra = 2;

struct AngleCase {
    const char* arg;
    int unit;
    const char* result;
};

// Compares the unrounded working form, so a difference of one unit in digit 23 fails the case.
void expectAngles(void (*op)(obcd2*, int), const char* name, const std::vector<AngleCase>& cases) {
    for (const AngleCase& c : cases) {
        obcd2 w = W(c.arg);
        op(&w, c.unit);
        EXPECT_EQ(T(w), c.result) << name << "(" << c.arg << ", unit " << c.unit << ")";
    }
}

} // namespace

TEST(Sine, WorkingFormDigits) {
    expectAngles(_sin, "sin",
                 {
                     {"30", kUnitDeg, "4.9999999999999999999995E-1"},
                     {"-30", kUnitDeg, "-4.9999999999999999999995E-1"},
                     {"45", kUnitDeg, "7.0710678118654752440087E-1"},
                     // sin 1 = 8.41470984807896506652502E-1 (mpmath, 30 digits);
                     // the last two working digits are the rotation's own.
                     {"1", kUnitRad, "8.4147098480789650665254E-1"},
                     {"200", kUnitDeg, "-3.4202014332566873304399E-1"},
                     {"8999999999", kUnitDeg, "-1.7452406437283512819417E-2"},
                 });
}

TEST(Sine, ExactAtQuarterTurns) {
    // Quarter turns must come out exact, without a residue. 3.14159265358979 falls about 3.2E-15
    // short of pi, yet it counts as a half turn and gives 0, as does pi written to 23 digits.
    expectAngles(_sin, "sin",
                 {
                     {"90", kUnitDeg, "1"},
                     {"100", kUnitGra, "1"},
                     {"180", kUnitDeg, "0"},
                     {"270", kUnitDeg, "-1"},
                     {"-90", kUnitDeg, "-1"},
                     {"0", kUnitDeg, "0"},
                     {"3.14159265358979", kUnitRad, "0"},
                     {"3.1415926535897932384626", kUnitRad, "0"},
                     {"1.5707963267949", kUnitRad, "1"},
                 });
}

TEST(Sine, SmallAngleRuleInEveryUnit) {
    // A tiny angle is answered by the angle in radians, converted with a 15-digit factor: 1E-8
    // degrees gives 1.74532925199433E-10, with no digits after the 15th. In radians the operand
    // comes back as it is.
    expectAngles(_sin, "sin",
                 {
                     {"1E-8", kUnitDeg, "1.74532925199433E-10"},
                     {"1E-8", kUnitGra, "1.5707963267949E-10"},
                     {"1E-9", kUnitRad, "1E-9"},
                     {"-1E-8", kUnitDeg, "-1.74532925199433E-10"},
                 });
}

TEST(Sine, RoundsToTheKnownValues) {
    // The working form of this sine is 4.9999999999999999999995E-1; rounding must turn it into a
    // clean 5E-1.
    obcd2 w = W("30");
    _sin(&w, kUnitDeg);
    EXPECT_EQ(rounded(w), "5E-1");
}

TEST(Cosine, ValuesAndSymmetry) {
    // The sign of the angle must not matter, so 60 and -60 share the same digits, which are also
    // those of the sine of 30. 400 grads is a full turn and gives exactly 1.
    expectAngles(_cos, "cos",
                 {
                     {"0", kUnitDeg, "1"},
                     {"90", kUnitDeg, "0"},
                     {"180", kUnitDeg, "-1"},
                     {"60", kUnitDeg, "4.9999999999999999999995E-1"},
                     {"-60", kUnitDeg, "4.9999999999999999999995E-1"},
                     {"400", kUnitGra, "1"},
                     {"1.5707963267949", kUnitRad, "0"},
                     {"1E-20", kUnitDeg, "1"},
                 });
}

TEST(Tangent, ValuesQuadrantsAndPoles) {
    // The poles at 90 and 270 degrees give undef. 45 degrees gives exactly 1, but 135 shows the
    // residue of the working form. Unlike the sine, the tangent of 1E-20 degrees keeps more than
    // 15 digits of the conversion factor.
    expectAngles(_tan, "tan",
                 {
                     {"45", kUnitDeg, "1"},
                     {"-45", kUnitDeg, "-1"},
                     {"135", kUnitDeg, "-9.9999999999999999999991E-1"},
                     {"180", kUnitDeg, "0"},
                     {"90", kUnitDeg, "undef"},
                     {"270", kUnitDeg, "undef"},
                     {"1E-20", kUnitDeg, "1.745329251994329576923E-22"},
                     {"0", kUnitRad, "0"},
                 });
}

TEST(Tangent, UnknownUnitIsRadians) {
    // Two operands are needed because the function overwrites its argument; 7 stands for a code
    // outside 0 to 2.
    obcd2 a = W("1");
    obcd2 b = W("1");
    _tan(&a, 1);
    _tan(&b, 7);
    EXPECT_EQ(T(a), T(b));
}

TEST(ArcTangent, WorkingFormDigitsInGrads) {
    // A quarter turn is 100 grads, so 1 gives 50. For 1E-30 the result is the argument times
    // 200/pi, about 63.66, and at 1E30 it has reached exactly 100.
    expectFunctionCases(_atan, "atan",
                        {
                            {"1", "5E1"},
                            {"0.5", "2.9516723530086654835079E1"},
                            {"2", "7.048327646991334516493E1"},
                            {"0.1", "6.3451034861107139029954"},
                            {"1E-30", "6.3661977236758134307554E-29"},
                            {"1E30", "1E2"},
                            {"-1", "-5E1"},
                            {"0", "0"},
                        });
}

TEST(ArcSine, WorkingFormDigitsInGrads) {
    // The ends of the domain give exactly 100 and -100, while an argument close to the root of one
    // half keeps a last-digit residue next to 50.
    expectFunctionCases(_asin, "asin",
                        {
                            {"0.5", "3.3333333333333333333334E1"},
                            {"1", "1E2"},
                            {"-1", "-1E2"},
                            {"0.70710678118654752440084", "5.0000000000000000000006E1"},
                            {"0", "0"},
                        });
}

TEST(ArcCosine, WorkingFormDigitsInGrads) {
    // The range runs from 0 at 1 to 200 at -1, so a negative argument lands in the second quadrant
    // and not below zero.
    expectFunctionCases(_acos, "acos",
                        {
                            {"0.5", "6.666666666666666666667E1"},
                            {"1", "0"},
                            {"-1", "2E2"},
                            {"0", "1E2"},
                        });
}

TEST(Trigonometry, SignsInEveryQuadrant) {
    // Reduced angles of both signs around each quarter turn; the rounded
    // values are those of the first quadrant with the quadrant's sign.
    const struct {
        // The three functions share one signature, which lets a single table and loop serve them.
        void (*op)(obcd2*, int);
        const char* name;
        const char* arg;
        int unit;
        // Text after rounding to 15 digits. For example 350 grads is 315 degrees, whose sine is
        // minus the root of one half.
        const char* rounded;
    } cases[] = {
        {_sin, "sin", "150", kUnitDeg, "5E-1"},
        {_sin, "sin", "210", kUnitDeg, "-5E-1"},
        {_sin, "sin", "330", kUnitDeg, "-5E-1"},
        {_sin, "sin", "-150", kUnitDeg, "-5E-1"},
        {_sin, "sin", "390", kUnitDeg, "5E-1"},
        {_cos, "cos", "120", kUnitDeg, "-5E-1"},
        {_cos, "cos", "240", kUnitDeg, "-5E-1"},
        {_cos, "cos", "300", kUnitDeg, "5E-1"},
        {_cos, "cos", "-300", kUnitDeg, "5E-1"},
        {_cos, "cos", "420", kUnitDeg, "5E-1"},
        {_tan, "tan", "225", kUnitDeg, "1"},
        {_tan, "tan", "315", kUnitDeg, "-1"},
        {_tan, "tan", "-225", kUnitDeg, "-1"},
        {_tan, "tan", "60", kUnitDeg, "1.73205080756888"},
        {_tan, "tan", "-120", kUnitDeg, "1.73205080756888"},
        {_sin, "sin", "350", kUnitGra, "-7.07106781186548E-1"},
        {_cos, "cos", "250", kUnitGra, "-7.07106781186548E-1"},
        // pi/6 and -2pi/3 to 20 digits: the radian reduction takes off the
        // exact quarter turns, so a 13-digit pi/6 would rightly be 0.5 + 1E-15.
        {_sin, "sin", "0.52359877559829887308", kUnitRad, "5E-1"},
        {_cos, "cos", "-2.0943951023931954923", kUnitRad, "-5E-1"},
    };
    for (const auto& c : cases) {
        obcd2 w = W(c.arg);
        c.op(&w, c.unit);
        EXPECT_EQ(rounded(w), c.rounded) << c.name << "(" << c.arg << ", unit " << c.unit << ")";
    }
}
