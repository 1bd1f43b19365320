#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "core/storage/ClibList.h"
#include "kernel/regression/LineRegressions.h"
#include "kernel/regression/SineRegression.h"
#include "kernel/support/StatTestFixture.h"
#include "numbers/Cal.h"
#include "support/KernelFixture.h"
#include "system/SetupFlags.h"

using namespace testsuite;

namespace {

// Reference values: regression_reference.py (mpmath, the least-squares
// optimum). The zero finder settles the frequency to its last place, so
// the fitted values are compared to 1E-11 of their size.
class SineRegression : public StatTest {
protected:
    void SetUp() override {
        StatTest::SetUp();
        savedUnit = GetGSETUP_FLAG(2);
        SetGSETUP_FLAG(2, 1);
    }
    void TearDown() override {
        SetGSETUP_FLAG(2, savedUnit);
        StatTest::TearDown();
    }
    static ::testing::AssertionResult close(const obcd& v, double reference, double scale) {
        const double got = std::stod(T(v));
        if (std::fabs(got - reference) <= 1e-11 * scale) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << T(v) << " is not " << reference;
    }
    int savedUnit = 1;
};
KERNEL_TEST_MODES(SineRegression);

const std::vector<std::string> kSineExactX = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
// 2·sin(0.5·x + 0.25) + 1 at x = 1..12, to 15 digits.
const std::vector<std::string> kSineExactY = {"2.36327752004667",   "2.89796923871117",   "2.96797189374787",
                                          "2.55614639377584",   "1.76332198410466",   "0.783609730939783",
                                          "-0.143122637484688", "-0.789978716457167", "-0.998585577950756",
                                          "-0.717868986853184", "-0.0165581549985167", "0.933641566904886"};
// Scattered points at unequal spacing, and their least-squares fit.
const std::vector<std::string> kSineX = {"0.5", "1.1", "2", "2.9", "4.2", "5", "6.1", "7", "8.3", "9", "10.4", "11"};
const std::vector<std::string> kSineY = {"3.1", "4.6", "5.2", "4.1", "2.2", "1.1",
                                          "0.4", "1.6", "3.9", "5.1", "4.4", "2.5"};
const double kSineFit[4] = {2.34306661162134, 0.864895317936249, -0.212802694703295, 2.69789366002841};

TEST_P(SineRegression, RecoversTheModel) {
    // Equally spaced x (cosines by rotation) and scattered x (each cosine
    // computed), with and without noise.
    const struct {
        const std::vector<std::string>&x, &y;
        double fit[4];
    } cases[] = {
        {kSineExactX, kSineExactY, {2, 0.5, 0.25, 1}},
        {kSineX, kSineY, {kSineFit[0], kSineFit[1], kSineFit[2], kSineFit[3]}},
    };
    for (const auto& c : cases) {
        makeList("x", c.x);
        makeList("y", c.y);
        const auto xBefore = listOf("x"), yBefore = listOf("y");
        obcd rec[REG_FIELDS];
        for (auto& v : rec) v = untouched();
        ASSERT_EQ(Cal_Sin_Reg(&kX, &kY, rec), 0) << c.x[1];
        for (int k = 0; k < 4; ++k) EXPECT_TRUE(close(rec[k], c.fit[k], std::fabs(c.fit[0]))) << c.x[1] << " " << k;
        for (int k = REG_E; k < REG_FIELDS; ++k) EXPECT_TRUE(isUntouched(rec[k])) << "value " << k << " kept";
        EXPECT_EQ(listOf("x"), xBefore);
        EXPECT_EQ(listOf("y"), yBefore);
        EXPECT_TRUE(leftTemporaries().empty());
    }
}

// Guards every shown digit of the fit: the frequency used to settle to
// 5E-7 of its size, which left 7 to 9 right digits of a, b, c and d.
// References: iterative_fit_reference.py (the optimum by the zero of the
// slope and by Gauss-Newton, at 60 digits).
TEST_P(SineRegression, EveryDigitOfTheOptimum) {
    const struct {
        int offset;
        std::vector<std::string> y, fit;
    } cases[] = {
        {0,
         {"4.55441295442369", "4.86404758086767", "5.03982516068990", "4.88194898845734", "4.60882144465863",
          "3.93638954165345", "3.35612393362561", "2.48178880368270", "1.75525421876467", "0.861677124366569",
          "0.214426327171843", "-0.339853245749721", "-0.905652570655323", "-0.922143185094280", "-1.02557838982342",
          "-0.620363967160460", "-0.138715018461523", "0.471074350649293", "1.35761372459752", "2.07041913227748"},
         {"2.999533311787291", "0.3990135608099664", "1.009449722278682", "2.008302202958711"}},
        {100,
         {"1.55413199358587", "0.714094105338837", "0.0634354087403659", "-0.533270404543992", "-0.823440897971611",
          "-1.08980159877641", "-0.872510382743220", "-0.619924068635071", "0.0220524870944794", "0.631984096861765",
          "1.50613259239092", "2.37264244353287", "3.01635863128471", "3.90390151510359", "4.32860341754863",
          "4.84492242000066", "5.01198958278047", "4.90601329980004", "4.73135351467068", "4.12018212851723"},
         {"3.004916328212886", "0.4007239707494734", "0.9223432947285104", "2.002004729983063"}},
        {1000,
         {"-0.675325958543215", "-0.251641239050735", "0.436642951480407", "1.14981121698341", "2.03842105026799",
          "2.72793275779684", "3.60373639983837", "4.16618420203394", "4.74523646825410", "4.92435912866431",
          "5.03336934639770", "4.86000754102602", "4.27011338529831", "3.82639206691596", "2.92586691013264",
          "2.22621677024991", "1.38128347814026", "0.546099256005604", "-0.0181785854013949", "-0.649031136100026"},
         {"2.983171171317446", "0.4020890599414446", "-1.103960846532529", "2.022058589374217"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> xs;
        for (int i = 0; i < 20; ++i) {
            char text[32];
            std::snprintf(text, sizeof text, "%.15g", c.offset + 0.7 * i);
            xs.push_back(text);
        }
        makeList("x", xs);
        makeList("y", c.y);
        obcd rec[REG_FIELDS];
        ASSERT_EQ(Cal_Sin_Reg(&kX, &kY, rec), 0) << c.offset;
        // The phase at 0 of data near x = 1000 is the phase at their centre
        // less the frequency times 1007: the frequency's last unit moves it
        // by 4E-13, and the slope's sums settle the frequency to a few units
        // (it comes out 0.402089059941429 or ...446 as their last digits
        // fall). There the ten digits shown are guarded, not an eleventh.
        for (int k = 0; k < 4; ++k) {
            const int digits = c.offset == 1000 && k == 2 ? 10 : 11;
            EXPECT_TRUE(agreesTo(rec[k], c.fit[k], digits)) << c.offset << " " << k;
        }
    }
    makeList("x", kSineX);
    makeList("y", kSineY);
    obcd rec[REG_FIELDS];
    ASSERT_EQ(Cal_Sin_Reg(&kX, &kY, rec), 0);
    const char* fit[4] = {"2.343066611621335", "0.8648953179362492", "-0.2128026947032949", "2.697893660028408"};
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(agreesTo(rec[k], fit[k], 11)) << k;
}

TEST_P(SineRegression, OrderOfPointsAndAngleUnit) {
    makeList("x", kSineX);
    makeList("y", kSineY);
    obcd sorted[REG_FIELDS];
    ASSERT_EQ(Cal_Sin_Reg(&kX, &kY, sorted), 0);
    // The same points shuffled.
    const int order[] = {7, 2, 11, 0, 5, 9, 1, 10, 4, 6, 3, 8};
    std::vector<std::string> sx, sy;
    for (int i : order) {
        sx.push_back(kSineX[i]);
        sy.push_back(kSineY[i]);
    }
    makeList("x", sx);
    makeList("y", sy);
    const auto xBefore = listOf("x"), yBefore = listOf("y");
    obcd shuffled[REG_FIELDS];
    ASSERT_EQ(Cal_Sin_Reg(&kX, &kY, shuffled), 0);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(T(shuffled[k]), T(sorted[k])) << k;
    EXPECT_EQ(listOf("x"), xBefore) << "the caller's lists stay as they were";
    EXPECT_EQ(listOf("y"), yBefore);

    // Degrees and grads: b and c converted, a and d as in radians.
    const struct {
        int unit;
        double factor;
    } units[] = {{0, 180 / M_PI}, {2, 200 / M_PI}};
    for (const auto& u : units) {
        SetGSETUP_FLAG(2, u.unit);
        obcd rec[REG_FIELDS];
        ASSERT_EQ(Cal_Sin_Reg(&kX, &kY, rec), 0);
        EXPECT_EQ(T(rec[REG_A]), T(sorted[REG_A]));
        EXPECT_EQ(T(rec[REG_D]), T(sorted[REG_D]));
        for (int k : {REG_B, REG_C})
            EXPECT_NEAR(std::stod(T(rec[k])), std::stod(T(sorted[k])) * u.factor, 1e-9 * u.factor) << u.unit;
    }
}

TEST_P(SineRegression, ConstantDataAndLeftWalk) {
    // y constant never crosses its mean: the frequency is π/R and the fit
    // is flat, a = c = 0, d = y.
    makeList("x", {"1", "2", "4", "5", "9"});
    makeList("y", {"3", "3", "3", "3", "3"});
    obcd rec[REG_FIELDS];
    ASSERT_EQ(Cal_Sin_Reg(&kX, &kY, rec), 0);
    EXPECT_TRUE(sameValues(&rec[REG_B], {"3.92699081698725E-1"}));
    EXPECT_TRUE(sameValues(&rec[REG_D], {"3"}));
    // The binary mode leaves rounding noise in p and q, whose angle c is
    // then arbitrary.
    EXPECT_NEAR(std::stod(T(rec[REG_A])), 0, decimalMode() ? 0 : 1e-11);
    if (decimalMode()) { EXPECT_EQ(T(rec[REG_C]), "0"); }
    // y = x² has its best frequency below the walk's step: the walk left
    // from π/R ends below the step and the fit is made at π/(4R).
    makeList("x", {"0", "1", "2", "3", "4", "5", "6", "7"});
    makeList("y", {"0", "1", "4", "9", "16", "25", "36", "49"});
    ASSERT_EQ(Cal_Sin_Reg(&kX, &kY, rec), 0);
    EXPECT_TRUE(sameValues(&rec[REG_B], {"1.12199737628207E-1"}));
}

TEST_P(SineRegression, Refusals) {
    const struct {
        std::vector<std::string> x, y;
        uint16_t error;
    } cases[] = {
        {{"1", "2", "3"}, {"1", "2", "1"}, 53},                    // three points
        {{"1", "1", "2", "3"}, {"1", "2", "1", "2"}, 53},          // three distinct x
        {{"1", "2", "3", "4", "5"}, {"1", "2", "1", "2"}, 9},      // lengths differ
        {{"1", "2", "c:3,1", "4", "5"}, {"1", "2", "1", "2", "1"}, 16},
        {{"1", "2", "3", "4", "5"}, {"1", "s:a", "1", "2", "1"}, 8},
        {{"1", "2", "undef", "4", "5"}, {"1", "2", "1", "2", "1"}, 53},
    };
    for (const auto& c : cases) {
        makeList("x", c.x);
        makeList("y", c.y);
        obcd rec[REG_FIELDS];
        for (auto& v : rec) v = untouched();
        EXPECT_EQ(Cal_Sin_Reg(&kX, &kY, rec), c.error) << c.x[2] << " " << c.y[1];
        for (const obcd& v : rec) EXPECT_TRUE(isUntouched(v)) << "the record is written only by a fit";
        EXPECT_TRUE(leftTemporaries().empty());
    }
    const CalListRef missing{"main", "none"};
    obcd rec[REG_FIELDS];
    EXPECT_EQ(Cal_Sin_Reg(&missing, &kY, rec), 65);
}

TEST_P(SineRegression, BreakAnywhereLeavesNothing) {
    makeList("x", kSineX);
    makeList("y", kSineY);
    obcd rec[REG_FIELDS];
    breakOnCall(0);
    ASSERT_EQ(Cal_Sin_Reg(&kX, &kY, rec), 0);
    const int calls = breakCalls();
    for (int k : {1, 2, 13, calls / 3, calls / 2, calls - 1, calls}) {
        for (auto& v : rec) v = untouched();
        breakOnCall(k);
        EXPECT_EQ(Cal_Sin_Reg(&kX, &kY, rec), 1) << k;
        EXPECT_TRUE(isUntouched(rec[REG_A])) << k;
        EXPECT_TRUE(leftTemporaries().empty()) << k;
    }
}

TEST(SineZeroFinder, SettlesOrGivesUp) {
    int evaluations = 0;
    // √2 as the zero of b² - 2 on [1, 2], to the last place.
    SinSlope square = [&](const obcd& b, obcd* g) {
        ++evaluations;
        obcd v = b;
        Cal_mul_OBC(&v, const_cast<obcd*>(&b));
        obcd two = X("2");
        Cal_sub_OBC(&v, &two);
        *g = v;
        return uint16_t{0};
    };
    obcd a = X("1"), b = X("2"), c{}, d = X("0.1"), fa = X("-1"), fb = X("2");
    ASSERT_EQ(Cal_Sin_blend(square, &a, &b, &c, &d, &fa, &fb), 0);
    EXPECT_NEAR(std::stod(T(b)), std::sqrt(2.0), 2e-14);
    EXPECT_LT(evaluations, 20);

    // A sign change at 1E-99 with a tiny step: bisection would need some
    // 300 halvings to settle there; the search gives up after its passes.
    evaluations = 0;
    SinSlope step = [&](const obcd& at, obcd* g) {
        ++evaluations;
        obcd edge = X("1E-99");
        *g = X((Cal_relat(const_cast<obcd*>(&at), &edge) & RLT) ? "-1" : "1");
        return uint16_t{0};
    };
    a = X("-1"), b = X("1"), d = X("1E-90"), fa = X("-1"), fb = X("1");
    EXPECT_EQ(Cal_Sin_blend(step, &a, &b, &c, &d, &fa, &fb), 27);
    EXPECT_EQ(evaluations, kSinBlendPasses);

    // An error of the slope ends the search with it.
    SinSlope failing = [](const obcd&, obcd*) { return uint16_t{1}; };
    a = X("1"), b = X("2"), d = X("0.1"), fa = X("-1"), fb = X("2");
    EXPECT_EQ(Cal_Sin_blend(failing, &a, &b, &c, &d, &fa, &fb), 1);
}

} // namespace
