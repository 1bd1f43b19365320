/*
 * Exercises the median-median line, which splits the points by x into three groups, takes one
 * summary point from each and draws the line from those three. Cal_Med_Med gets the x, y and
 * frequency lists and a flag that says whether the frequencies count, and fills a record with the
 * slope, the intercept and the summary points. The tests read the grouping off the three median x,
 * so a change in how ties or weights are divided shows there first.
 */
#include <gtest/gtest.h>

#include "kernel/regression/MedMedFit.h"
#include "kernel/support/StatTestFixture.h"
#include "support/KernelFixture.h"

using namespace testsuite;

namespace {

class MedianMedian : public StatTest {
public:
    // Joins the slots from MED_X1 to the end of the record, which hold x1 y1 x2 y2 x3 y3 in that
    // order.
    static std::string summary(const obcd* r) {
        std::string s;
        for (int k = MED_X1; k < MED_FIELDS; ++k) s += (k > MED_X1 ? " " : "") + T(r[k]);
        return s;
    }
    // The median x of the three groups.
    static std::string medians(const obcd* r) { return T(r[MED_X1]) + " " + T(r[MED_X2]) + " " + T(r[MED_X3]); }
};
KERNEL_TEST_MODES(MedianMedian);

TEST_P(MedianMedian, GroupsOfDistinctAndEqualX) {
    // The groups show in the median x of each: y = x throughout.
    const struct {
        // A block of equal x is never split. In 1 2 3 3 5 6 7 8 9 the 3s join group 1, giving {1,
        // 2, 3, 3}, {5, 6}, {7, 8, 9} and medians 2.5, 5.5, 8. Without the 9 they join the middle:
        // {1, 2}, {3, 3, 5}, {6, 7, 8}.
        std::vector<std::string> x;
        const char* medians; // x1 x2 x3
    } cases[] = {
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "2 5 8"},
        {{"1", "2", "3", "4", "5", "6", "7"}, "1.5 4 6.5"},        // 2, 3, 2
        {{"1", "2", "3", "4", "5", "6", "7", "8"}, "2 4.5 7"},     // 3, 2, 3
        {{"1", "2", "2", "2", "3", "4", "5", "6", "7"}, "2 3.5 6"}, // the block of 2s joins group 1
        {{"1", "2", "3", "3", "5", "6", "7", "8", "9"}, "2.5 5.5 8"}, // a draw, n mod 3 = 0: outer group
        {{"1", "2", "3", "3", "5", "6", "7", "8"}, "1.5 3 7"},        // a draw, n mod 3 = 2: middle group
    };
    for (const auto& c : cases) {
        makeList("x", c.x);
        // With y = x the summary points lie on one line, so the slope is 1 however the groups
        // fall.
        makeList("y", c.x);
        obcd r[MED_FIELDS];
        ASSERT_EQ(Cal_Med_Med(&kX, &kY, &kF, 0, r), 0) << c.medians;
        const std::string s = summary(r);
        EXPECT_EQ(medians(r), c.medians) << s;
        EXPECT_TRUE(sameValue(r[MED_A], "1")) << s;
        EXPECT_EQ(listOf("x"), c.x) << "the caller's list is not changed";
    }
    EXPECT_TRUE(leftTemporaries().empty());
}

TEST_P(MedianMedian, SlopeAndIntercept) {
    makeList("x", {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    // The medians of x and y are taken separately: group 1 has y = 2, 4, 3 with median 3, although
    // the point at x = 2 has y = 4.
    makeList("y", {"2", "4", "3", "5", "9", "6", "8", "9", "11"});
    obcd r[MED_FIELDS];
    ASSERT_EQ(Cal_Med_Med(&kX, &kY, &kF, 0, r), 0);
    // Summary points (2, 3), (5, 6), (8, 9): a = 1, b = ((3-2) + (6-5) + (9-8))/3 = 1.
    EXPECT_EQ(summary(r), "2 3 5 6 8 9");
    // The outer summary points alone set the slope: (9 - 3) / (8 - 2) = 1.
    EXPECT_TRUE(sameValue(r[MED_A], "1"));
    EXPECT_TRUE(sameValue(r[MED_B], "1"));
    // Unsorted input gives the same line.
    makeList("x", {"9", "1", "5", "2", "8", "3", "7", "4", "6"});
    makeList("y", {"11", "2", "9", "4", "9", "3", "8", "5", "6"});
    ASSERT_EQ(Cal_Med_Med(&kX, &kY, &kF, 0, r), 0);
    EXPECT_EQ(summary(r), "2 3 5 6 8 9");
}

TEST_P(MedianMedian, Frequencies) {
    makeList("x", {"1", "2", "3", "4"});
    makeList("y", {"1", "2", "3", "4"});
    const struct {
        // For 0.5, 1.5, 1, 1 the weight is 4 and a third is 1.33, so group 1 takes x = 1 and 2.
        // Its median is 2, which holds 1.5 of the group's weight of 2.
        std::vector<std::string> f;
        const char* medians;
    } cases[] = {
        {{"2", "1", "1", "2"}, "1 2.5 4"},   // six observations: {1}, {2, 3}, {4}
        {{"1", "1", "0", "1"}, "1 2 4"},     // the zero drops out
        {{"0.5", "1.5", "1", "1"}, "2 3 4"}, // thirds of the weight: groups of 2, 1, 1
    };
    for (const auto& c : cases) {
        makeList("f", c.f);
        obcd r[MED_FIELDS];
        ASSERT_EQ(Cal_Med_Med(&kX, &kY, &kF, 1, r), 0) << c.f[0];
        EXPECT_EQ(medians(r), c.medians) << c.f[0];
    }
}

TEST_P(MedianMedian, Refusals) {
    const struct {
        std::vector<std::string> x, f;
        uint16_t error;
    } cases[] = {
        {{"2", "2", "2", "2"}, {}, 53},           // all x equal
        {{"1", "2"}, {}, 53},                     // fewer than 3 points
        {{"1", "2", "3"}, {"0", "0", "5"}, 53},   // one weighted point
        {{"1", "2", "3"}, {"0", "0", "0"}, 9},
        {{"1", "2", "3"}, {"1", "-1", "1"}, 16},
        {{"1", "2", "3"}, {"1", "undef", "1"}, 53},
        {{"1", "s:a", "3"}, {}, 8},
    };
    for (const auto& c : cases) {
        makeList("x", c.x);
        // A constant y of matching length leaves only x or f as the cause of an error.
        makeList("y", std::vector<std::string>(c.x.size(), "1"));
        if (!c.f.empty()) makeList("f", c.f);
        obcd r[MED_FIELDS];
        // The flag is 0 for a case without frequencies, so the f list left by an earlier case
        // plays no part.
        EXPECT_EQ(Cal_Med_Med(&kX, &kY, &kF, c.f.empty() ? 0 : 1, r), c.error) << c.x[1] << " " << c.x.size();
    }
}

} // namespace
