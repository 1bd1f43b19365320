/*
 * Pins x to the power y and the y-th root of x on the 23-digit working form. The operation
 * overwrites its first operand with the result. Unrounded results may end just below an exact
 * value, as 3 ^ 2 does, so separate checks round them to 15 digits.
 */
#include <gtest/gtest.h>

#include "BcdOps.h"

using namespace bcdops;

namespace {

// Hands back the exponent as it stands after the call, if the caller asks for it.
std::string power(void (*op)(obcd2*, obcd2*), const char* x, const char* y, std::string* yAfter = nullptr) {
    obcd2 a = W(x);
    obcd2 b = W(y);
    op(&a, &b);
    if (yAfter)
        *yAfter = T(b);
    return T(a);
}

struct PowerCase {
    const char* x;
    const char* y;
    const char* result;
};

} // namespace

TEST(Power, WorkingFormDigits) {
    const std::vector<PowerCase> cases = {
        {"2", "10", "1.0239999999999999999999E3"},
        {"2", "0.5", "1.4142135623730950488014"},
        {"3", "2", "8.9999999999999999999963"},
        {"-2", "3", "-8"},
        {"-2", "2", "4"},
        {"-1", "3", "-1"},
        {"1", "12345", "1"},
        {"10", "-3", "1E-3"},
        {"10", "1000", "+inf"},
        {"10", "-1000", "0"},
        {"-10", "1001", "-inf"},
        {"-2", "1E30", "+inf"},
        {"-2", "123456789012345678901234", "+inf"},
        {"-2", "0.5", "undef"},
        {"-2", "2.5", "undef"},
        {"-2", "-3", "-1.25E-1"},
    };
    for (const PowerCase& c : cases)
        EXPECT_EQ(power(_pow, c.x, c.y), c.result) << c.x << " ^ " << c.y;
}

TEST(Power, ExactPowersAfterRounding) {
    obcd2 a = W("2");
    obcd2 b = W("10");
    _pow(&a, &b);
    EXPECT_EQ(rounded(a), "1.024E3");
    a = W("3");
    b = W("2");
    _pow(&a, &b);
    EXPECT_EQ(rounded(a), "9");
}

// The exponent is negative and odd, so a sign changed on the way would show.
TEST(Power, LeavesTheExponentAlone) {
    std::string y;
    EXPECT_EQ(power(_pow, "-2", "-3", &y), "-1.25E-1");
    EXPECT_EQ(y, "-3");
}

// The root is x to the power 1 / y, so degree 0.5 squares 2 to 4, and degree 0 is undefined.
TEST(Root, WorkingFormDigits) {
    const std::vector<PowerCase> cases = {
        {"8", "3", "2"},        {"-8", "3", "-2"},      {"2", "0.5", "4"},
        {"-8", "0.5", "undef"}, {"-8", "3.5", "undef"}, {"5", "0", "undef"},
    };
    for (const PowerCase& c : cases)
        EXPECT_EQ(power(_powrt, c.x, c.y), c.result) << c.x << " root " << c.y;
    obcd2 a = W("-16");
    obcd2 b = W("4");
    _powrt(&a, &b);
    EXPECT_EQ(T(a), "1.9999999999999999999995");
    EXPECT_EQ(rounded(a), "2");
}
