/*
 * Checks the magnitude and the angle of complex numbers held as a pair of decimals, along with the
 * arc tangent of two operands. A result replaces the real part or the first operand, and the
 * complex functions set the imaginary part to 0. Special and axis cases come before angles that
 * need an arc tangent. The last test covers the twelve-byte copy.
 */
#include <gtest/gtest.h>

#include "numbers/CalArg.h"
#include "kernel/common/Cpy.h"
#include "numbers/CalAtan2.h"
#include "numbers/CalComplexAbs.h"
#include "support/BcdText.h"

using namespace bcdtest;

TEST(ComplexAbs, ScaledAndSpecialParts) {
    // Squaring 1E999 would need exponent 1998, far past the limit of 999, and the square of 1E-999
    // would vanish. The correct magnitudes in these rows therefore need parts that are scaled
    // before they are squared.
    const struct { const char* re; const char* im; const char* abs; uint16_t rc; } cases[] = {
        {"3", "4", "5", 0},
        {"-3", "0", "3", 0},
        {"0", "-7", "7", 0},
        {"1E999", "1E999", "1.4142135623731E999", 0},
        {"1E-999", "1E-999", "1.4142135623731E-999", 0},
        {"+inf", "1", "+inf", 0},
        {"2", "undef", "undef", 0},
        {"err17", "1", "err17", 17},
        {"1", "err16", "err16", 16},
    };
    for (const auto& c : cases) {
        cbcd z{X(c.re), X(c.im)};
        EXPECT_EQ(Cal_abs_CMP(&z), c.rc) << c.re << " " << c.im;
        EXPECT_EQ(T(z.re), c.abs) << c.re << " " << c.im;
        // The imaginary part is 0 even where the result is undef or an error.
        EXPECT_EQ(T(z.im), "0");
    }
}

TEST(ComplexAngle, QuadrantsWithoutArcTangent) {
    // The order is x, then y, the reverse of the C library's atan2. On an axis the angle is fixed:
    // a half turn for -1 and 0, or a quarter turn with the sign of y when x is 0. Neither the
    // origin nor a pair of infinities has an angle.
    const struct { const char* x; const char* y; int unit; const char* angle; } cases[] = {
        {"-1", "0", 0, "1.8E2"},
        {"5", "0", 0, "0"},
        {"0", "-5", 0, "-9E1"},
        {"0", "2", 2, "1E2"},
        {"0", "1", 1, "1.5707963267949"},
        {"0", "0", 1, "undef"},
        {"+inf", "+inf", 0, "undef"},
        {"-inf", "0", 0, "1.8E2"},
        {"true", "1", 0, "undef"},
    };
    for (const auto& c : cases) {
        obcd x = X(c.x), y = X(c.y);
        EXPECT_EQ(Cal_atan2_OBC(&x, &y, c.unit), 0);
        EXPECT_EQ(T(x), c.angle) << c.x << " " << c.y;
        EXPECT_EQ(T(y), T(X(c.y))); // the second operand is left as it was
    }
    obcd x = X("1"), y = X("err8");
    EXPECT_EQ(Cal_atan2_OBC(&x, &y, 0), 8);
    EXPECT_EQ(T(x), "err8");

    cbcd z{X("0"), X("-3")};
    EXPECT_EQ(Cal_arg_CMP(&z, 0), 0);
    EXPECT_EQ(T(z.re), "-9E1");
    EXPECT_EQ(T(z.im), "0");
}

// Angles off the axes go through the arc tangent of y / x; left of the
// ordinate the half turn of the unit is added with the sign of y.
TEST(ComplexAngle, GeneralAngles) {
    // For -2 and 1 in grads, the quotient -0.5 has the arc tangent -29.5167235300867, and adding
    // 200 gives 170.483276469913. For -3 and -4 in degrees, 53.130102354156 less 180 gives
    // -126.869897645844.
    const struct { const char* x; const char* y; int unit; const char* angle; } cases[] = {
        {"1", "1", 0, "4.5E1"},
        {"-1", "-1", 0, "-1.35E2"},
        {"-1", "1", 0, "1.35E2"},
        {"1", "-1", 0, "-4.5E1"},
        {"3", "4", 0, "5.3130102354156E1"},
        {"-3", "-4", 0, "-1.26869897645844E2"},
        {"-2", "1", 2, "1.70483276469913E2"},
        {"-2", "1", 9, "1.70483276469913E2"},
        {"1", "1", 1, "7.85398163397448E-1"},
        {"-3", "-4", 1, "-2.21429743558819"},
        {"+inf", "5", 0, "0"},
        {"-inf", "-5", 0, "-1.8E2"},
        {"5", "-inf", 0, "-9E1"},
    };
    for (const auto& c : cases) {
        obcd x = X(c.x), y = X(c.y);
        EXPECT_EQ(Cal_atan2_OBC(&x, &y, c.unit), 0);
        EXPECT_EQ(T(x), c.angle) << c.x << " " << c.y << " unit " << c.unit;
        EXPECT_EQ(T(y), T(X(c.y)));
    }
    // One value as both operands: the angle of (v, v).
    obcd v = X("-2");
    // Both pointers name one value, so the sign of y must be known before the result overwrites
    // it: the quotient 1 gives 45 degrees, and the negative y takes off 180.
    EXPECT_EQ(Cal_atan2_OBC(&v, &v, 0), 0);
    EXPECT_EQ(T(v), "-1.35E2");

    cbcd z{X("-3"), X("4")};
    EXPECT_EQ(Cal_arg_CMP(&z, 2), 0);
    EXPECT_EQ(T(z.re), "1.40966552939827E2");
    EXPECT_EQ(T(z.im), "0");
}

TEST(KernelCopy, TwelveBytes) {
    obcd src = X("-1.5E-3"), dst = X("7");
    // The fifteen digits end in byte 7, so byte 9 is no part of the value; the byte comparison
    // shows that it is copied all the same.
    src.b[9] = 0x42;
    cpy(&src, &dst);
    EXPECT_EQ(hex(dst), hex(src));
    // Copying a value onto itself must leave it unchanged.
    cpy(&dst, &dst);
    EXPECT_EQ(hex(dst), hex(src));
}
