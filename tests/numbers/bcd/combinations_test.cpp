/*
 * Checks the permutation and combination primitives on the 23-digit working form, which leave
 * their result in the first operand. Most results are compared after rounding to 15 digits; the
 * last case looks at the unrounded digits.
 */
#include <gtest/gtest.h>

#include "BcdOps.h"

using namespace bcdops;

namespace {

struct CountCase {
    const char* n;
    const char* r;
    const char* result; // after rounding to 15 digits
};

// The status is dropped, so an overflow is seen only as the text of the infinity. The optional
// copy keeps all 23 digits as the primitive left them.
std::string count(int (*op)(obcd2*, obcd2*), const CountCase& c, obcd2* before = nullptr) {
    obcd2 n = W(c.n);
    obcd2 r = W(c.r);
    op(&n, &r);
    if (before)
        *before = n;
    return rounded(n);
}

} // namespace

TEST(Permutations, StatedCounts) {
    // The exact 9999999999 P 2 is 99999999970000000002, whose final 2 is lost in the rounding; 450
    // P 450 is about 1.7E1000, past the largest exponent, 999.
    const CountCase cases[] = {
        {"5", "2", "2E1"},
        {"10", "3", "7.2E2"},
        {"10", "10", "3.6288E6"},
        {"69", "69", "1.71122452428141E98"},
        {"9999999999", "2", "9.999999997E19"},
        {"7", "1", "7"},
        {"1", "1", "1"},
        {"450", "450", "+inf"},
    };
    for (const CountCase& c : cases)
        EXPECT_EQ(count(_npr, c), c.result) << c.n << " P " << c.r;
}

TEST(Permutations, SecondOperandEndsAsTheLastFactor) {
    obcd2 n = W("5");
    obcd2 r = W("2");
    EXPECT_EQ(_npr(&n, &r), 0);
    EXPECT_EQ(T(n), "2E1");
    // 5 P 2 is 5 * 4, so a caller that still needs the original 2 must keep its own copy.
    EXPECT_EQ(T(r), "4");
}

TEST(Permutations, OverflowStopsWithInfinity) {
    obcd2 n = W("1000");
    obcd2 r = W("1000");
    EXPECT_NE(_npr(&n, &r), 0);
    EXPECT_EQ(T(n), "+inf");
}

TEST(Combinations, StatedCounts) {
    const CountCase cases[] = {
        {"5", "2", "1E1"},
        {"10", "3", "1.2E2"},
        {"10", "7", "1.2E2"},
        {"20", "10", "1.84756E5"},
        {"49", "6", "1.3983816E7"},
        {"100", "50", "1.00891344545564E29"},
        {"30", "15", "1.5511752E8"},
        {"9", "1", "9"},
        {"9", "8", "9"},
    };
    for (const CountCase& c : cases)
        EXPECT_EQ(count(_ncr, c), c.result) << c.n << " C " << c.r;
}

TEST(Combinations, TruncationOfEachStepShowsBeforeRounding) {
    obcd2 raw;
    count(_ncr, {"30", "15", ""}, &raw);
    // The exact count is 155117520; the run of nines carries up to it when rounded to 15 digits.
    EXPECT_EQ(T(raw), "1.5511751999999999999995E8");
}
