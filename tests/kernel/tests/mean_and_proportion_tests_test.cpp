/*
 * Checks Z and t tests for one and two means, Z tests for proportions and the t test of a
 * regression slope. For the mean tests a first argument of 0 takes typed statistics and 1 takes
 * lists; the list form first reduces the data to mean, deviation and count and then continues as
 * the typed form does. Alternative 0 is two-sided, 1 gives the lower tail and -1 the upper tail.
 * Many cases reuse one record, so earlier inputs stay in force until they are replaced.
 */
#include <gtest/gtest.h>

#include "kernel/tests/HypothesisTests.h"
#include "support/KernelFixture.h"
#include "kernel/support/StatTestFixture.h"

using namespace testsuite;

namespace {

// Reference values: reference_values.py (mpmath, 50 digits).
class ZTTests : public StatTest {};
KERNEL_TEST_MODES(ZTTests);

// Sets the inputs of both forms and marks the outputs; freqFlag stays 0, so the frequency list is
// named but not used unless a test turns it on.
CalZTest1sRec oneSampleZ(int alternative, const char* mu0, const char* sigma, const char* mean, const char* n) {
    CalZTest1sRec r{};
    r.alternative = alternative;
    r.mu0 = X(mu0);
    r.sigma = X(sigma);
    r.mean = X(mean);
    r.n = X(n);
    r.list = kX;
    r.freq = kF;
    r.z = r.p = r.meanOut = r.sx = r.nOut = untouched();
    return r;
}

TEST_P(ZTTests, OneSampleZByAlternative) {
    // z = 2; any code but 0 and 1 is the upper tail.
    const struct {
        int alternative;
        double p;
    } cases[] = {{1, 0.977249868051821}, {0, 0.0455002638963584}, {-1, 0.0227501319481792}, {5, 0.0227501319481792}};
    for (const auto& c : cases) {
        // z = (6 - 5)/(2/√16) = 2, the same for every alternative, so the cases differ in the tail
        // alone.
        CalZTest1sRec r = oneSampleZ(c.alternative, "5", "2", "6", "16");
        ASSERT_EQ(Cal_ZTest_1s(0, &r), 0) << c.alternative;
        EXPECT_TRUE(sameValue(r.z, "2"));
        EXPECT_TRUE(near(r.p, c.p)) << c.alternative;
        EXPECT_TRUE(sameValue(r.meanOut, "6"));
        EXPECT_TRUE(isUntouched(r.sx) && isUntouched(r.nOut)) << "statistics form writes no list outputs";
    }
}

TEST_P(ZTTests, OneSampleTwoTailedKeepsTinyValues) {
    // The doubled upper tail keeps p down to the 1E-99 floor, where the
    // two-sample form, 1 minus a central probability, gives 0.
    CalZTest1sRec r = oneSampleZ(0, "0", "1", "10", "1");
    ASSERT_EQ(Cal_ZTest_1s(0, &r), 0);
    EXPECT_TRUE(near(r.p, 1.52397060483211e-23));

    r = oneSampleZ(0, "0", "1", "30", "1");
    ASSERT_EQ(Cal_ZTest_1s(0, &r), 0);
    EXPECT_EQ(T(r.p), "0") << "below 1E-99";

    CalZTest2sRec t{};
    t.alternative = 0;
    t.sigma1 = t.sigma2 = X("1");
    t.mean1 = X("10");
    t.mean2 = X("0");
    // Two observations each with sigma 1 give a variance of 1/2 + 1/2 = 1, so z is 10 as in the
    // one-sample case and the two p values can be compared.
    t.n1 = t.n2 = X("2");
    ASSERT_EQ(Cal_ZTest_2s(0, &t), 0);
    EXPECT_TRUE(sameValue(t.z, "1E1"));
    EXPECT_EQ(T(t.p), "0");
}

TEST_P(ZTTests, OneSampleZFromAList) {
    makeList("x", {"1", "2", "3", "4", "5"});
    CalZTest1sRec r = oneSampleZ(0, "2", "1", "0", "0");
    // The mean is 3, so z = (3 - 2)·√5 = 2.236, and sx = √(10/4) = 1.5811 is reported but not used
    // for z.
    ASSERT_EQ(Cal_ZTest_1s(1, &r), 0);
    EXPECT_TRUE(near(r.z, 2.23606797749979));
    EXPECT_TRUE(near(r.p, 0.0253473186774683));
    EXPECT_TRUE(sameValue(r.meanOut, "3"));
    EXPECT_TRUE(near(r.sx, 1.58113883008419));
    // The list form also writes the count into the input field n, which went in as 0.
    EXPECT_EQ(T(r.n), "5");
    EXPECT_EQ(T(r.nOut), "5");

    // Frequencies (2, 0, 1, 1, 1) count the values 1, 1, 3, 4, 5.
    makeList("f", {"2", "0", "1", "1", "1"});
    r = oneSampleZ(0, "2", "1", "0", "0");
    r.freqFlag = 1;
    // The weighted mean is (2·1 + 3 + 4 + 5)/5 = 2.8. The count is the sum of the frequencies,
    // which here equals the length of the list.
    ASSERT_EQ(Cal_ZTest_1s(1, &r), 0);
    EXPECT_TRUE(sameValue(r.meanOut, "2.8"));
    EXPECT_EQ(T(r.nOut), "5");

    // A single value: the Z test goes on with sx an error value.
    makeList("x", {"7"});
    r = oneSampleZ(-1, "5", "2", "0", "0");
    // z needs just the mean 7 and the given sigma: (7 - 5)/2 = 1.
    ASSERT_EQ(Cal_ZTest_1s(1, &r), 0);
    EXPECT_EQ(T(r.sx), "err53");
    EXPECT_TRUE(sameValue(r.z, "1"));
}

TEST_P(ZTTests, ListAndFrequencyFailures) {
    const struct {
        std::vector<std::string> x, f;
        uint16_t error;
    } cases[] = {
        {{"1", "2"}, {"0", "0"}, 9},       // every frequency 0
        {{"1", "2"}, {"1", "-1"}, 53},     // frequencies that sum to 0
        {{"1", "2"}, {"2", "-1"}, 16},     // a negative frequency
        {{"1", "2"}, {"1.5", "1"}, 16},    // observations are counted whole
        {{"1", "2"}, {"1"}, 9},            // lengths differ
        {{"1", "c:1,2"}, {"1", "1"}, 16},  // a complex value
        {{"1", "s:ab"}, {"1", "1"}, 8},    // a string
    };
    // Frequencies that are all 0 and frequencies that cancel out both sum to 0 but have different
    // codes, 9 and 53, so the first is recognized before the sum matters.
    for (const auto& c : cases) {
        makeList("x", c.x);
        makeList("f", c.f);
        CalZTest1sRec r = oneSampleZ(0, "0", "1", "0", "0");
        r.freqFlag = 1;
        EXPECT_EQ(Cal_ZTest_1s(1, &r), c.error) << c.x[1] << " / " << c.f[0];
        EXPECT_TRUE(isUntouched(r.z));
    }
    CalZTest1sRec r = oneSampleZ(0, "0", "1", "0", "0");
    const CalListRef missing{"main", "none"};
    r.list = missing;
    // A list that does not exist gives 4, while one that exists without elements gives 9 below.
    EXPECT_EQ(Cal_ZTest_1s(1, &r), 4);
    char folder[] = "main", name[] = "x";
    ASSERT_EQ(ClibCreateList(folder, name, 12, 0, MCS_TYPE_REAL), 0);
    r.list = kX;
    EXPECT_EQ(Cal_ZTest_1s(1, &r), 9) << "an empty list";
}

TEST_P(ZTTests, ArgumentChecks) {
    const struct {
        const char *sigma, *mean, *n;
        uint16_t error;
    } cases[] = {
        {"0", "1", "4", 53}, {"-1", "1", "4", 53}, {"err17", "1", "4", 17}, {"undef", "1", "4", 53},
        {"1", "undef", "4", 8}, {"1", "err15", "4", 15}, {"1", "1", "2.5", 53}, {"1", "1", "0", 53},
    };
    // An error value passed as an argument comes back as its own code, 17 or 15. An undefined
    // sigma counts as out of range with 53, but an undefined mean gives 8.
    for (const auto& c : cases) {
        CalZTest1sRec r = oneSampleZ(0, "0", c.sigma, c.mean, c.n);
        EXPECT_EQ(Cal_ZTest_1s(0, &r), c.error) << c.sigma << " " << c.mean << " " << c.n;
    }
}

TEST_P(ZTTests, TwoSampleZ) {
    CalZTest2sRec r{};
    r.sigma1 = X("2");
    r.sigma2 = X("3");
    r.mean1 = X("10");
    r.mean2 = X("8");
    r.n1 = X("10");
    r.n2 = X("12");
    r.alternative = 0;
    // The standard error is √(4/10 + 9/12) = 1.07238, so z = 2/1.07238 = 1.865.
    ASSERT_EQ(Cal_ZTest_2s(0, &r), 0);
    EXPECT_TRUE(near(r.z, 1.86500961648063));
    EXPECT_TRUE(near(r.p, 0.0621800562848156));
    r.alternative = 1;
    ASSERT_EQ(Cal_ZTest_2s(0, &r), 0);
    // The lower tail is 1 less half the two-sided p: 1 - 0.06218/2 = 0.96891.
    EXPECT_TRUE(near(r.p, 0.968909971857592));

    // From lists: the same means; σ given.
    makeList("x", {"9", "11"});
    makeList("y", {"7", "8", "9"});
    r.list1 = kX;
    r.list2 = kY;
    // Both the sigmas and alternative 1 carry over from the typed case; sx2 = 1 is reported beside
    // the sigma of 3 that is used.
    ASSERT_EQ(Cal_ZTest_2s(1, &r), 0);
    EXPECT_TRUE(sameValue(r.mean1Out, "1E1"));
    EXPECT_TRUE(sameValue(r.mean2Out, "8"));
    EXPECT_TRUE(sameValue(r.sx2, "1"));
    EXPECT_EQ(T(r.n1Out), "2");
    EXPECT_EQ(T(r.n2Out), "3");

    r.sigma2 = X("0");
    EXPECT_EQ(Cal_ZTest_2s(0, &r), 53);
}

TEST_P(ZTTests, Proportions) {
    CalZTest1pRec one{};
    one.p0 = X("0.5");
    one.x = X("60");
    one.n = X("100");
    // Under p0 the standard error is √(0.5·0.5/100) = 0.05, so z = (0.6 - 0.5)/0.05 = 2.
    ASSERT_EQ(Cal_ZTest_1p(0, &one), 0);
    EXPECT_TRUE(sameValue(one.z, "2"));
    EXPECT_TRUE(sameValue(one.phat, "6E-1"));
    EXPECT_TRUE(near(one.p, 0.0455002638963584));

    const struct {
        const char *p0, *x, *n;
        uint16_t error;
    } refused[] = {
        {"0.5", "2.5", "10", 53}, {"0", "1", "10", 53}, {"1", "1", "10", 53}, {"0.5", "11", "10", 53},
        {"0.5", "-1", "10", 53},  {"0.5", "1", "0", 53}, {"undef", "1", "10", 8},
    };
    // A p0 of 0 or 1 would make the standard error 0, so both ends of the range are refused. The
    // upper limit for x is n itself, as 11 of 10 shows.
    for (const auto& c : refused) {
        CalZTest1pRec r{};
        r.p0 = X(c.p0);
        r.x = X(c.x);
        r.n = X(c.n);
        EXPECT_EQ(Cal_ZTest_1p(0, &r), c.error) << c.p0 << " " << c.x << " " << c.n;
    }

    CalZTest2pRec two{};
    two.alternative = -1;
    two.x1 = X("30");
    two.n1 = X("50");
    two.x2 = X("20");
    two.n2 = X("50");
    // The pooled share is 50/100 = 0.5 and the standard error √(0.25·(1/50 + 1/50)) = 0.1, so z =
    // 0.2/0.1 = 2.
    ASSERT_EQ(Cal_ZTest_2p(0, &two), 0);
    EXPECT_TRUE(sameValue(two.z, "2"));
    EXPECT_TRUE(sameValue(two.phat, "5E-1"));
    EXPECT_TRUE(sameValue(two.phat1, "6E-1"));
    EXPECT_TRUE(sameValue(two.phat2, "4E-1"));
    EXPECT_TRUE(near(two.p, 0.0227501319481792));

    // No successes at all: the proportions are written, then z is 0/0;
    // the later p stays as it was.
    two.x1 = two.x2 = X("0");
    // The marker has to be set again because the successful call above filled p.
    two.p = untouched();
    EXPECT_EQ(Cal_ZTest_2p(0, &two), 53);
    EXPECT_EQ(T(two.phat1), "0");
    EXPECT_EQ(T(two.z), "err53");
    EXPECT_TRUE(isUntouched(two.p));
}

TEST_P(ZTTests, OneSampleT) {
    CalTTest1sRec r{};
    r.alternative = 0;
    r.mu0 = X("5");
    r.mean = X("6");
    r.sx = X("2");
    r.n = X("16");
    // t is 2, as in the Z case with the same numbers, but 15 degrees of freedom have heavier
    // tails: p is 0.0639 instead of 0.0455.
    ASSERT_EQ(Cal_tTest_1s(0, &r), 0);
    EXPECT_TRUE(sameValue(r.t, "2"));
    EXPECT_TRUE(near(r.p, 0.0639450072847202));
    r.alternative = 1;
    ASSERT_EQ(Cal_tTest_1s(0, &r), 0);
    EXPECT_TRUE(near(r.p, 0.96802749635764));

    r.sx = X("0");
    EXPECT_EQ(Cal_tTest_1s(0, &r), 53);
    r.sx = X("2");
    // One observation leaves no degrees of freedom.
    r.n = X("1");
    EXPECT_EQ(Cal_tTest_1s(0, &r), 53);

    // A single value: sx is error 53, which the t test returns.
    makeList("x", {"7"});
    r.list = kX;
    EXPECT_EQ(Cal_tTest_1s(1, &r), 53);
    makeList("x", {"4", "6", "8"});
    // The record still says n = 1, which the typed form refused; the list's count of 3 replaces
    // it.
    ASSERT_EQ(Cal_tTest_1s(1, &r), 0);
    EXPECT_TRUE(sameValue(r.meanOut, "6"));
    EXPECT_TRUE(sameValue(r.sxOut, "2"));
    EXPECT_EQ(T(r.nOut), "3");
}

TEST_P(ZTTests, TwoSampleT) {
    CalTTest2sRec r{};
    r.alternative = 0;
    r.mean1 = X("10");
    r.sx1 = X("2");
    r.n1 = X("10");
    r.mean2 = X("8");
    r.sx2 = X("3");
    r.n2 = X("12");
    r.pooled = 1;
    // The pooled variance 6.75 gives a standard error of √(6.75·(1/10 + 1/12)) = 1.1124 and t =
    // 2/1.1124 = 1.798.
    ASSERT_EQ(Cal_tTest_2s(0, &r), 0);
    EXPECT_TRUE(near(r.t, 1.79786629990198));
    EXPECT_TRUE(sameValue(r.df, "2E1"));
    EXPECT_TRUE(near(r.sp, 2.59807621135332));
    EXPECT_TRUE(near(r.p, 0.0873128276293988));

    r.pooled = 0;
    // Without pooling the standard error is that of the two-sample Z test above, so t equals its
    // z; p differs because it comes from 19.19 degrees of freedom.
    ASSERT_EQ(Cal_tTest_2s(0, &r), 0);
    EXPECT_TRUE(near(r.t, 1.86500961648063));
    EXPECT_TRUE(near(r.df, 19.1905459875412));
    EXPECT_EQ(T(r.sp), "0");
    EXPECT_TRUE(near(r.p, 0.0775464386820587));

    // Welch's df: 2(n - 1) for equal samples, n1 - 1 when the second has no
    // spread.
    const struct {
        const char *sx1, *sx2, *n1, *n2, *df;
    } dfs[] = {{"2", "2", "8", "8", "1.4E1"}, {"2", "0", "8", "5", "7"}};
    // For the equal samples both variance terms are 4/8 = 0.5, so df = 1²/(0.25/7 + 0.25/7) = 14.
    for (const auto& c : dfs) {
        r.sx1 = X(c.sx1);
        r.sx2 = X(c.sx2);
        r.n1 = X(c.n1);
        r.n2 = X(c.n2);
        ASSERT_EQ(Cal_tTest_2s(0, &r), 0) << c.df;
        EXPECT_TRUE(sameValue(r.df, c.df));
    }
    // sx2 is still 0 from the last case of the loop, so this leaves both samples without spread.
    r.sx1 = X("0");
    EXPECT_EQ(Cal_tTest_2s(0, &r), 53) << "both deviations 0";
    r.sx1 = X("1");
    r.n1 = X("1");
    EXPECT_EQ(Cal_tTest_2s(0, &r), 53);
}

TEST_P(ZTTests, RegressionSlope) {
    makeList("x", {"1", "2", "3", "4", "5"});
    makeList("y", {"2", "4", "5", "4", "5"});
    CalTTestLinRec r{};
    r.alternative = 0;
    r.xlist = kX;
    r.ylist = kY;
    r.freq = kF;
    // Sxx = 10, Sxy = 6 and Syy = 6 give b = 0.6 and a = 4 - 0.6·3 = 2.2. The residual sum 6 - 3.6
    // = 2.4 over 3 degrees of freedom gives s = 0.8944, and t = 0.6/(s/√10) = 2.1213.
    ASSERT_EQ(Cal_tTest_lin(1, &r), 0);
    EXPECT_TRUE(near(r.a, 2.2));
    EXPECT_TRUE(near(r.b, 0.6));
    EXPECT_TRUE(near(r.s, 0.894427190999916));
    EXPECT_TRUE(near(r.r, 0.774596669241483));
    EXPECT_TRUE(near(r.r2, 0.6));
    EXPECT_TRUE(near(r.t, 2.12132034355964));
    EXPECT_TRUE(near(r.se, 0.282842712474619));
    EXPECT_TRUE(sameValue(r.df, "3"));
    EXPECT_TRUE(near(r.p, 0.124027062657555));

    // A perfect fit: t is shown as an infinity with the sign of r, p comes
    // from the capped t.
    makeList("y", {"9", "7", "5", "3", "1"});
    // The points lie on y = 11 - 2x, so s is 0 and t would divide by 0.
    ASSERT_EQ(Cal_tTest_lin(1, &r), 0);
    EXPECT_TRUE(sameValue(r.b, "-2"));
    EXPECT_TRUE(sameValue(r.s, "0"));
    if (decimalMode()) {
        EXPECT_EQ(T(r.r2), "1");
        EXPECT_EQ(T(r.t), "-inf");
    } else {
        // Binary rounding may leave r² a hair from 1: t then stays capped.
        EXPECT_TRUE(near(r.r2, 1.0));
        EXPECT_TRUE(T(r.t) == "-inf" || T(r.t) == "-9.99999999999999E299") << T(r.t);
    }
    EXPECT_EQ(T(r.p), "0");

    makeList("x", {"1", "2"});
    makeList("y", {"1", "3"});
    // Two points always lie on a line and leave 2 - 2 = 0 degrees of freedom.
    EXPECT_EQ(Cal_tTest_lin(1, &r), 53) << "two points";
    makeList("y", {"1", "3", "4"});
    makeList("x", {"1", "2", "3", "4"});
    EXPECT_EQ(Cal_tTest_lin(1, &r), 9);
}

TEST_P(ZTTests, BreakStopsTheListStatistics) {
    makeList("x", {"1", "2", "3"});
    CalZTest1sRec r = oneSampleZ(0, "0", "1", "0", "0");
    // The break arrives while the list is being reduced to its statistics, so the call returns 1
    // before z is written.
    breakOnCall(2);
    EXPECT_EQ(Cal_ZTest_1s(1, &r), 1);
    EXPECT_TRUE(isUntouched(r.z));
}

} // namespace
