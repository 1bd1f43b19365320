/*
 * Runs a table of texts through QD_StringToInt_Error: refused text yields 0 with error 43, while a
 * number beyond the int range is clamped to INT_MAX or INT_MIN with error 0.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/StringToInt.h"

namespace {

TEST(StringToInt, ReadsSignedWholeNumbersAndRefusesTheRest) {
    const struct {
        const char* text;
        int value;
        int error;
    } cases[] = {
        {"13", 13, 0},       {" \t 7", 7, 0},      {"-3", -3, 0},    {"+-+4", -4, 0},   {"--5", 5, 0},
        {"007", 7, 0},       {"1e", 0, 43},        {"12 ", 0, 43},   {"1.5", 0, 43},    {"", 0, 43},
        {"-", 0, 43},        {"x", 0, 43},         {"99999999999999999999", INT_MAX, 0},
        {"-99999999999999999999", INT_MIN, 0},    {"2147483647", INT_MAX, 0},
    };
    for (const auto& c : cases) {
        // Starts at neither 0 nor 43, so a call that leaves error unwritten fails below.
        int error = -1;
        EXPECT_EQ(QD_StringToInt_Error(c.text, &error), c.value) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    int error = -1;
    EXPECT_EQ(QD_StringToInt_Error(nullptr, &error), 0);
    EXPECT_EQ(error, 43);
    EXPECT_EQ(QD_StringToInt_Error("8", nullptr), 8);
}

} // namespace
