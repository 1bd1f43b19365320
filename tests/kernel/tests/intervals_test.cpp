/*
 * Checks confidence intervals for one and two means and for one and two proportions. For means, a
 * first argument of 0 takes the statistics typed into the record and 1 computes them from lists,
 * after which both forms end in the same interval. The records are often reused within a test, so
 * fields set for one case carry over into the next.
 */
#include <gtest/gtest.h>

#include "kernel/support/StatTestFixture.h"
#include "kernel/tests/IntervalEstimates.h"
#include "support/KernelFixture.h"

using namespace testsuite;

namespace {

// Reference values: reference_values.py (mpmath, 50 digits).
class Intervals : public StatTest {};
KERNEL_TEST_MODES(Intervals);

// Fills the inputs of both forms and marks the outputs, so the same record serves typed statistics
// and lists.
CalZInt1sRec zInterval(const char* C, const char* sigma, const char* mean, const char* n) {
    CalZInt1sRec r{};
    r.C = X(C);
    r.sigma = X(sigma);
    r.mean = X(mean);
    r.n = X(n);
    r.list = kX;
    r.freq = kF;
    r.lower = r.upper = r.sx = r.meanOut = r.nOut = untouched();
    return r;
}

TEST_P(Intervals, OneSampleZ) {
    CalZInt1sRec r = zInterval("0.95", "2", "10", "16");
    // The margin is 1.95996·2/√16 = 0.97998 on either side of 10.
    ASSERT_EQ(Cal_ZInterval_1s(0, &r), 0);
    EXPECT_TRUE(near(r.lower, 9.02001800772997));
    EXPECT_TRUE(near(r.upper, 10.97998199227));
    EXPECT_TRUE(sameValue(r.sx, "-1")) << "statistics form";
    EXPECT_TRUE(isUntouched(r.meanOut) && isUntouched(r.nOut));

    // C = 0: an interval of no width; C = 1 is no confidence level.
    r = zInterval("0", "2", "10", "16");
    ASSERT_EQ(Cal_ZInterval_1s(0, &r), 0);
    EXPECT_TRUE(sameValue(r.lower, "1E1"));
    EXPECT_TRUE(sameValue(r.upper, "1E1"));
    r = zInterval("1", "2", "10", "16");
    EXPECT_EQ(Cal_ZInterval_1s(0, &r), 53);
    EXPECT_TRUE(isUntouched(r.lower));

    // A margin beyond the largest number gives the whole line, not an error.
    r = zInterval("0.95", "1", "0", "1");
    r.sigma = nearTop("9");
    // The margin overflows here while the mean is an ordinary 0, so the ends become infinities and
    // the call still succeeds.
    ASSERT_EQ(Cal_ZInterval_1s(0, &r), 0);
    EXPECT_EQ(T(r.lower), "-inf");
    EXPECT_EQ(T(r.upper), "+inf");

    for (const char* sigma : {"0", "-2"}) {
        r = zInterval("0.95", sigma, "10", "16");
        EXPECT_EQ(Cal_ZInterval_1s(0, &r), 53) << sigma;
    }
    r = zInterval("0.95", "2", "undef", "16");
    EXPECT_EQ(Cal_ZInterval_1s(0, &r), 8);
}

TEST_P(Intervals, OneSampleZFromAList) {
    makeList("x", {"8", "10", "12"});
    // The typed mean and size are 0 and take no part; the list supplies 10 and 3. The margin still
    // uses the given sigma.
    CalZInt1sRec r = zInterval("0.95", "2", "0", "0");
    ASSERT_EQ(Cal_ZInterval_1s(1, &r), 0);
    EXPECT_TRUE(sameValue(r.meanOut, "1E1"));
    EXPECT_TRUE(sameValue(r.sx, "2"));
    EXPECT_EQ(T(r.nOut), "3");
    EXPECT_TRUE(near(r.lower, 10 - 1.95996398454005 * 2 / std::sqrt(3.0)));

    makeList("x", {"5"});
    // One value leaves n - 1 = 0 to divide by, so sx becomes an error value, but the interval
    // rests on sigma and goes on.
    r = zInterval("0.95", "2", "0", "0");
    ASSERT_EQ(Cal_ZInterval_1s(1, &r), 0) << "sx only informs";
    EXPECT_EQ(T(r.sx), "err53");
}

TEST_P(Intervals, OneSampleT) {
    CalTInt1sRec r{};
    r.C = X("0.95");
    r.mean = X("5");
    r.sx = X("2");
    r.n = X("4");
    // With 3 degrees of freedom the critical value is 3.18245, and 3.18245·2/√4 gives the margin.
    ASSERT_EQ(Cal_tInterval_1s(0, &r), 0);
    EXPECT_TRUE(near(r.lower, 1.81755369471629));
    EXPECT_TRUE(near(r.upper, 8.18244630528371));

    r.sx = X("0");
    // A sample deviation of 0 gives an interval of no width, whereas the Z form refuses a sigma of
    // 0.
    ASSERT_EQ(Cal_tInterval_1s(0, &r), 0) << "no spread is accepted";
    EXPECT_TRUE(sameValue(r.lower, "5"));
    EXPECT_TRUE(sameValue(r.upper, "5"));
    r.sx = X("-1");
    EXPECT_EQ(Cal_tInterval_1s(0, &r), 53);
    r.sx = X("2");
    r.n = X("1");
    EXPECT_EQ(Cal_tInterval_1s(0, &r), 53);

    makeList("x", {"3", "5", "7"});
    r.list = kX;
    r.freq = kF;
    // The record still holds n = 1, just refused; the call succeeds because the list's own count
    // of 3 is used.
    ASSERT_EQ(Cal_tInterval_1s(1, &r), 0);
    EXPECT_TRUE(sameValue(r.meanOut, "5"));
    EXPECT_TRUE(sameValue(r.sxOut, "2"));
    EXPECT_EQ(T(r.nOut), "3");
}

TEST_P(Intervals, Proportions) {
    CalZInt1pRec one{};
    one.C = X("0.90");
    one.x = X("40");
    one.n = X("100");
    ASSERT_EQ(Cal_ZInterval_1p(nullptr, &one), 0);
    EXPECT_TRUE(near(one.lower, 0.319418958248053));
    EXPECT_TRUE(near(one.upper, 0.480581041751947));
    EXPECT_TRUE(sameValue(one.phat, "4E-1"));

    one.x = X("0");
    // With no successes the estimated spread p(1 - p) is 0, so both ends fall on 0.
    ASSERT_EQ(Cal_ZInterval_1p(nullptr, &one), 0);
    EXPECT_EQ(T(one.lower), "0");
    EXPECT_EQ(T(one.upper), "0");
    const struct {
        const char *x, *n;
        uint16_t error;
    } refused[] = {{"2.5", "10", 53}, {"11", "10", 53}, {"-1", "10", 53}, {"1", "0", 53}, {"+inf", "10", 8}};
    for (const auto& c : refused) {
        one.x = X(c.x);
        one.n = X(c.n);
        EXPECT_EQ(Cal_ZInterval_1p(nullptr, &one), c.error) << c.x << " of " << c.n;
    }

    CalZInt2pRec two{};
    two.C = X("0.95");
    two.x1 = X("30");
    two.n1 = X("50");
    two.x2 = X("20");
    two.n2 = X("50");
    ASSERT_EQ(Cal_ZInterval_2p(nullptr, &two), 0);
    EXPECT_TRUE(near(two.lower, 0.00796353294578759));
    EXPECT_TRUE(near(two.upper, 0.392036467054212));
    EXPECT_TRUE(sameValue(two.phat1, "6E-1"));
    EXPECT_TRUE(sameValue(two.phat2, "4E-1"));
    // The larger sample goes either side: swapping the samples mirrors
    // the interval.
    std::swap(two.x1, two.x2);
    // After the swap the first sample is 20 of 50; the second becomes 36 of 60, giving a
    // difference of 0.4 - 0.6 = -0.2 with unequal sizes.
    two.n2 = X("60");
    two.x2 = X("36");
    ASSERT_EQ(Cal_ZInterval_2p(nullptr, &two), 0);
    const double se = std::sqrt(0.4 * 0.6 / 50 + 0.6 * 0.4 / 60);
    EXPECT_TRUE(near(two.lower, -0.2 - 1.95996398454005 * se));
    two.x1 = X("51");
    EXPECT_EQ(Cal_ZInterval_2p(nullptr, &two), 53);
}

TEST_P(Intervals, TwoSampleMeans) {
    CalTInt2sRec t{};
    t.C = X("0.95");
    t.mean1 = X("10");
    t.sx1 = X("2");
    t.n1 = X("10");
    t.mean2 = X("8");
    t.sx2 = X("3");
    t.n2 = X("12");
    t.pooled = 1;
    // The pooled variance is (9·4 + 11·9)/20 = 6.75, so sp = 2.598 with 10 + 12 - 2 = 20 degrees
    // of freedom.
    ASSERT_EQ(Cal_tInterval_2s(0, &t), 0);
    EXPECT_TRUE(sameValue(t.df, "2E1"));
    EXPECT_TRUE(near(t.sp, 2.59807621135332));
    EXPECT_TRUE(near(t.lower, -0.320487844262494));
    EXPECT_TRUE(near(t.upper, 4.32048784426249));

    t.pooled = 0;
    // Unpooled, the variance terms are 0.4 and 0.75 and the degrees of freedom 1.15²/(0.4²/9 +
    // 0.75²/11) = 19.19, not a whole number. There is no pooled deviation, so sp is set to 0.
    ASSERT_EQ(Cal_tInterval_2s(0, &t), 0);
    EXPECT_TRUE(near(t.df, 19.1905459875412));
    EXPECT_EQ(T(t.sp), "0");
    EXPECT_TRUE(near(t.lower, -0.243010805160261));
    EXPECT_TRUE(near(t.upper, 4.24301080516026));

    t.sx1 = t.sx2 = X("0");
    EXPECT_EQ(Cal_tInterval_2s(0, &t), 53);

    CalZInt2sRec z{};
    z.C = X("0.95");
    z.sigma1 = X("2");
    z.sigma2 = X("3");
    z.mean1 = X("10");
    z.mean2 = X("8");
    z.n1 = X("10");
    z.n2 = X("12");
    ASSERT_EQ(Cal_ZInterval_2s(0, &z), 0);
    EXPECT_TRUE(near(z.lower, -0.101827215495661));
    EXPECT_TRUE(near(z.upper, 4.10182721549566));
    EXPECT_TRUE(sameValue(z.sx1, "-1"));

    // From lists: means 10 and 8 again.
    makeList("x", {"9", "11"});
    makeList("y", {"7", "8", "9"});
    z.list1 = kX;
    z.list2 = kY;
    // The given sigmas 2 and 3 stay in use although the lists have their own deviations; the new
    // sizes 2 and 3 change the margin.
    ASSERT_EQ(Cal_ZInterval_2s(1, &z), 0);
    EXPECT_TRUE(sameValue(z.sx2, "1"));
    EXPECT_EQ(T(z.n1Out), "2");
    const double se = std::sqrt(4.0 / 2 + 9.0 / 3);
    EXPECT_TRUE(near(z.upper, 2 + 1.95996398454005 * se));

    z.mean1 = nearTop("9");
    z.mean2 = nearTop("-9");
    // An overflow in the centre is an error, unlike the overflowing margin of the one-sample
    // interval.
    EXPECT_EQ(Cal_ZInterval_2s(0, &z), 53) << "the difference of the means passes the largest number";
}

} // namespace
