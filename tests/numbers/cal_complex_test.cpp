#include <gtest/gtest.h>

#include "numbers/Cal.h"
#include "numbers/Primitives.h"
#include "support/BcdText.h"

namespace cal_complex_test {

using namespace bcdtest;

using Binary = uint16_t (*)(cbcd*, cbcd*);

cbcd Z(const char* re, const char* im) { return cbcd{X(re), X(im)}; }

struct BinCase {
    const char* a;
    const char* b;
    const char* c;
    const char* d;
    const char* re;
    const char* im;
    uint16_t rc;
};

void checkBinary(const char* name, Binary fn, std::initializer_list<BinCase> cases) {
    for (const BinCase& k : cases) {
        cbcd z1 = Z(k.a, k.b), z2 = Z(k.c, k.d);
        const cbcd z20 = z2;
        const uint16_t rc = fn(&z1, &z2);
        const std::string where = std::string(name) + " (" + k.a + ", " + k.b + ") (" + k.c + ", " + k.d + ")";
        EXPECT_EQ(T(z1.re), k.re) << where;
        EXPECT_EQ(T(z1.im), k.im) << where;
        EXPECT_EQ(rc, k.rc) << where;
        EXPECT_EQ(hex(&z2, sizeof z2), hex(&z20, sizeof z20)) << where << " changed its second operand";
    }
}

TEST(CalComplex, AddAndSubtract) {
    checkBinary("add", Cal_add_CMP,
                {{"1", "2", "3", "4", "4", "6", 0},
                 {"+inf", "1", "-inf", "1", "undef", "2", 0},
                 // An error in the real part returns at once; one in the
                 // imaginary part is copied into the real part.
                 {"err3", "1", "1", "1", "err3", "1", 3},
                 {"1", "err5", "1", "1", "err5", "err5", 5},
                 {"1", "1", "2", "err6", "err6", "err6", 6}});
    checkBinary("sub", Cal_sub_CMP,
                {{"1", "2", "3", "4", "-2", "-2", 0}, {"1", "2", "1", "2", "0", "0", 0},
                 {"1", "2", "err7", "0", "err7", "2", 7}});
}

TEST(CalComplex, Multiply) {
    checkBinary("mul", Cal_mul_CMP,
                {{"1", "2", "3", "4", "-5", "1E1", 0},
                 {"3", "0", "2", "0", "6", "0", 0},
                 {"3", "0", "+inf", "0", "+inf", "0", 0},
                 {"0", "1", "0", "1", "-1", "0", 0},
                 {"1", "1", "undef", "0", "undef", "undef", 0},
                 {"2", "1", "+inf", "0", "+inf", "+inf", 0},
                 // The products are formed on the working form and rounded
                 // once: no digit is lost in between.
                 {"1.00000000000001", "1", "1.00000000000001", "-1", "2.00000000000002", "0", 0},
                 // Errors: the real part receives it, the imaginary part
                 // the partial product B*C.
                 {"1", "2", "3", "err17", "err17", "6", 17},
                 {"err4", "2", "3", "1", "err4", "6", 4}});
    // The real case leaves the imaginary part as the zero it was.
    cbcd z = Z("3", "0"), w = Z("2", "0");
    Cal_mul_CMP(&z, &w);
    EXPECT_EQ(hex(z.im), "000000000000000000000000");
    // The same value as both operands.
    z = Z("1", "2");
    EXPECT_EQ(Cal_mul_CMP(&z, &z), 0);
    EXPECT_EQ(T(z.re), "-3");
    EXPECT_EQ(T(z.im), "4");
}

TEST(CalComplex, DivideCases) {
    checkBinary("div", Cal_div_CMP,
                {// b = d = 0, then d = 0, then c = 0
                 {"6", "0", "3", "0", "2", "0", 0},
                 {"4", "2", "2", "0", "2", "1", 0},
                 {"1", "1", "0", "2", "5E-1", "-5E-1", 0},
                 {"1", "1", "0", "0", "undef", "undef", 0},
                 {"5", "0", "0", "0", "undef", "0", 0},
                 // general case
                 {"1", "2", "3", "4", "4.4E-1", "8E-2", 0},
                 {"1E-999", "2E-999", "3E-999", "4E-999", "4.4E-1", "8E-2", 0},
                 {"1E999", "1E999", "1E999", "1E999", "1", "0", 0},
                 // a c alone would pass the top of the range
                 {"3E999", "-4E999", "3E998", "4E998", "-2.8", "-9.6", 0},
                 {"1E-999", "1E-999", "1E999", "1E999", "0", "0", 0},
                 // infinite parts in the general case
                 {"+inf", "1", "1", "1", "err8", "0", 8},
                 {"1", "1", "1", "-inf", "err8", "0", 8},
                 // other kinds
                 {"undef", "1", "1", "1", "undef", "0", 0},
                 {"1", "1", "true", "0", "undef", "0", 0},
                 // errors of either operand
                 {"err5", "1", "1", "1", "err5", "1", 5},
                 {"1", "err6", "1", "1", "err6", "err6", 6},
                 {"1", "1", "2", "err7", "err7", "1", 7}});
    cbcd z = Z("3", "4");
    EXPECT_EQ(Cal_div_CMP(&z, &z), 0);
    EXPECT_EQ(T(z.re), "1");
    EXPECT_EQ(T(z.im), "0");
}

// Quotients whose parts pass the exponent range come out infinite.
TEST(CalComplex, DivideBeyondTheRange) {
    cbcd z = Z("1E999", "0"), w = Z("1E-999", "1E-999");
    EXPECT_EQ(Cal_div_CMP(&z, &w), 0);
    EXPECT_EQ(T(z.re), "+inf");
    EXPECT_EQ(T(z.im), "-inf");
}

struct SqrtCase {
    const char* a;
    const char* b;
    int f;
    const char* re;
    const char* im;
    uint16_t rc;
};

TEST(CalComplex, SquareRoot) {
    const SqrtCase cases[] = {
        {"-4", "0", 2, "0", "2", 0},
        {"-4", "0", 1, "err17", "0", 17},
        {"3", "4", 1, "err17", "4", 17},
        {"4", "0", 1, "2", "0", 0},
        {"0", "2", 2, "1", "1", 0},
        {"0", "-2", 2, "1", "-1", 0},
        {"3", "4", 2, "2", "1", 0},
        {"3", "-4", 2, "2", "-1", 0},
        {"-3", "-4", 2, "1", "-2", 0},
        {"-3", "4", 2, "1", "2", 0},
        {"4", "0", 2, "2", "0", 0},
        {"0", "0", 2, "0", "0", 0},
        {"+inf", "0", 2, "+inf", "0", 0},
        {"-inf", "0", 2, "0", "+inf", 0},
        {"undef", "0", 2, "undef", "0", 0},
        {"1", "undef", 2, "undef", "0", 0},
        {"+inf", "1", 2, "err8", "0", 8},
        {"1", "-inf", 2, "err8", "0", 8},
        {"err9", "1", 2, "err9", "1", 9},
        {"1", "err8", 2, "err8", "err8", 8},
        // An error in the imaginary part is not lost when a real root is
        // asked for.
        {"4", "err8", 1, "err8", "err8", 8},
        // At the bottom of the range |b| / 2 would underflow.
        {"0", "1E-999", 2, "2.23606797749979E-500", "2.23606797749979E-500", 0},
        // b vanishes when scaled with a: it is taken unscaled.
        {"-1E998", "1E-5", 2, "5E-505", "1E499", 0},
        {"1E998", "-1E-5", 2, "1E499", "-5E-505", 0},
    };
    for (const SqrtCase& c : cases) {
        cbcd z = Z(c.a, c.b);
        const uint16_t rc = Cal_sqrt_CMP(&z, c.f);
        const std::string where = std::string("sqrt(") + c.a + ", " + c.b + ", " + std::to_string(c.f) + ")";
        EXPECT_EQ(T(z.re), c.re) << where;
        EXPECT_EQ(T(z.im), c.im) << where;
        EXPECT_EQ(rc, c.rc) << where;
    }
}

// Parts near the top of the range are scaled first; |z| itself may pass the
// top and is then formed from the scaled parts.
TEST(CalComplex, SquareRootNearTheEndsOfTheRange) {
    const struct {
        const char* a;
        const char* b;
        const char* re;
        const char* im;
    } cases[] = {
        {"1E999", "1E999", "3.47434422760116E499", "1.43912049942507E499"},
        {"9E999", "9E999", "1.04230326828035E500", "4.31736149827522E499"},
    };
    for (const auto& c : cases) {
        cbcd z = Z(c.a, c.b);
        EXPECT_EQ(Cal_sqrt_CMP(&z, 2), 0) << c.a;
        EXPECT_EQ(T(z.re), c.re) << c.a;
        EXPECT_EQ(T(z.im), c.im) << c.a;
    }
}

TEST(CalComplex, TypeOfAValue) {
    cbcd z = Z("5", "0");
    EXPECT_EQ(Cal_dtype(&z), CREAL);
    z = Z("5", "1E-999");
    EXPECT_EQ(Cal_dtype(&z), CCOMP);
    z = Z("5", "err3");
    EXPECT_EQ(Cal_dtype(&z), 240);
    z = Z("err3", "0");
    EXPECT_EQ(Cal_dtype(&z), 240);
}

} // namespace cal_complex_test
