/*
 * Covers the normal probability plot: Cal_Npplot sorts the data into one list and writes the
 * matching normal quantiles to another. The quantiles come in two steps, which are also tested
 * alone: Npplot_Y1 turns a rank i of n into the position (2i - 1) / (2n), and Npplot_Y2 turns a
 * position into its quantile. Accuracy is judged against exactQuantile, with 5E-8 as the limit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kernel/regression/NormalScores.h"
#include "kernel/support/StatTestFixture.h"
#include "support/KernelFixture.h"

using namespace testsuite;

namespace {

class NormalPlot : public StatTest {};
KERNEL_TEST_MODES(NormalPlot);

// The exact quantile: Newton's method on the normal distribution function
// in long double, an independent route to the same number.
double exactQuantile(double p) {
    // From 0 the steps close in from one side without overshooting, since the distribution
    // function is convex below 0 and concave above. p must lie strictly between 0 and 1.
    long double z = 0;
    for (int k = 0; k < 60; ++k) {
        // erfc keeps its digits in the lower tail, where 1 + erf would cancel.
        const long double cdf = 0.5L * std::erfc(-z / std::sqrt(2.0L));
        const long double pdf = std::exp(-z * z / 2) / std::sqrt(2 * 3.141592653589793238462643383279L);
        z -= (cdf - p) / pdf;
    }
    return static_cast<double>(z);
}

TEST_P(NormalPlot, SortedDataAndQuantiles) {
    makeList("x", {"5", "-1", "3"});
    const CalListRef sorted{"main", "s"}, quantiles{"main", "q"};
    // Three points have the positions 1/6, 1/2 and 5/6, hence two quantiles of opposite sign
    // around 0.
    ASSERT_EQ(Cal_Npplot(&kX, &sorted, &quantiles), 0);
    EXPECT_EQ(listOf("s"), (std::vector<std::string>{"-1", "3", "5"}));
    EXPECT_EQ(listOf("x"), (std::vector<std::string>{"5", "-1", "3"})) << "the data stay as they were";
    const std::vector<std::string> q = listOf("q");
    ASSERT_EQ(q.size(), 3u);
    EXPECT_NEAR(std::stod(q[0]), -0.967421566101701, 5e-8);
    EXPECT_EQ(q[1], "0");
    EXPECT_NEAR(std::stod(q[2]), 0.967421566101701, 5e-8);

    // A single point sits at 1/2, so its quantile is 0; the longer lists of the first call are
    // replaced.
    makeList("x", {"7"});
    ASSERT_EQ(Cal_Npplot(&kX, &sorted, &quantiles), 0);
    EXPECT_EQ(listOf("q"), (std::vector<std::string>{"0"}));

    const CalListRef missing{"main", "none"};
    EXPECT_EQ(Cal_Npplot(&missing, &sorted, &quantiles), 65);
    makeList("x", {"1", "c:1,1"});
    EXPECT_EQ(Cal_Npplot(&kX, &sorted, &quantiles), 16);
    makeList("x", {"1", "s:a"});
    EXPECT_EQ(Cal_Npplot(&kX, &sorted, &quantiles), 8);
}

TEST_P(NormalPlot, QuantileLimits) {
    // At 0 and 1, where the quantile is infinite, the result is ∓1E99 without an error. Outside
    // that range the error is both returned and stored in z.
    const struct {
        const char *p, *z;
        uint16_t error;
    } cases[] = {{"1", "1E99", 0}, {"0", "-1E99", 0}, {"-0.1", "err53", 53}, {"1.5", "err53", 53}, {"0.5", "0", 0}};
    for (const auto& c : cases) {
        const obcd p = X(c.p);
        obcd z{};
        EXPECT_EQ(Npplot_Y2(&p, &z), c.error) << c.p;
        EXPECT_EQ(T(z), c.z) << c.p;
    }
    const obcd p = X("0.975");
    obcd z{};
    ASSERT_EQ(Npplot_Y2(&p, &z), 0);
    EXPECT_NEAR(std::stod(T(z)), 1.95996398454005, 5e-8);
}

TEST_P(NormalPlot, EveryPositionOfTheLongestList) {
    // The positions of 9999 points reach further out than those of any
    // shorter list: all lie within 5E-8 of the exact quantile, as do the
    // outermost positions of a few shorter lists.
    const int n = 9999;
    double worst = 0;
    for (int i = 1; i <= n; ++i) {
        obcd p{}, z{};
        ASSERT_EQ(Npplot_Y1(n, i, &p), 0);
        ASSERT_EQ(Npplot_Y2(&p, &z), 0);
        // For i = 1 this is 1/19998, about 5E-5, the outermost position tested.
        const double exact = exactQuantile((2.0 * i - 1) / (2.0 * n));
        worst = std::max(worst, std::fabs(std::stod(T(z)) - exact));
    }
    EXPECT_LT(worst, 5e-8);
    for (int m : {2, 7, 100}) {
        obcd p{}, z{};
        ASSERT_EQ(Npplot_Y1(m, 1, &p), 0);
        ASSERT_EQ(Npplot_Y2(&p, &z), 0);
        EXPECT_NEAR(std::stod(T(z)), exactQuantile(1.0 / (2 * m)), 5e-8) << m;
    }
}

} // namespace
