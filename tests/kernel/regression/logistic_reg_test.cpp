/*
 * Runs the logistic fit c / (1 + a·e^(-b·x)) on short lists and compares the record it fills with
 * known values. Each test stores its points with makeList, calls Cal_Logistic_Reg on kX and kY,
 * and reads a, b and c from the first three slots. Besides the values, the tests check the error
 * codes, that the caller's lists stay as they were, and that no temporaries remain after a fit, a
 * refusal or a break. The last test calls the two stages itself: Cal_LINLOGFT fills a record with
 * start values, and Cal_LOGDNEWT refines that record in place.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kernel/regression/LineRegressions.h"
#include "kernel/regression/LogisticReg.h"
#include "kernel/support/StatTestFixture.h"
#include "numbers/Cal.h"
#include "support/KernelFixture.h"

using namespace testsuite;

namespace {

// Reference values: regression_reference.py (mpmath, the least-squares
// optimum by Newton's method at 40 digits).
class LogisticRegression : public StatTest {};
KERNEL_TEST_MODES(LogisticRegression);

// Scattered points that no logistic curve meets exactly, so a fit to them has to balance residuals
// and not just recover a model.
const std::vector<std::string> kLogisticX = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
const std::vector<std::string> kLogisticY = {"0.5", "0.9", "2.1", "3.3", "5.4", "7.1", "8.4", "9.3", "9.6", "9.9"};
// a, b, c of the least-squares fit.
const double kLogisticFit[3] = {19.4888347340343, 0.771018227171952, 10.0547168869735};

// 12 / (1 + 5·e^(-0.7·x)) at x = 0..10, to 15 digits.
const std::vector<std::string> kExactX = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
// At x = 0 the exponential is 1, so the first value is 12 / (1 + 5) = 2; the values then climb
// towards c = 12.
const std::vector<std::string> kExactY = {"2",
                                          "3.44537845822638",
                                          "5.37397294154871",
                                          "7.4428660424071",
                                          "9.20209893683735",
                                          "10.4258352737093",
                                          "11.1630203536885",
                                          "11.5692433419328",
                                          "11.7821559647795",
                                          "11.8908241143798",
                                          "11.9455354084607"};

TEST_P(LogisticRegression, RecoversTheModel) {
    const struct {
        const std::vector<std::string>&x, &y;
        // In the order a, b, c, which is also the order of the record's first three slots.
        double fit[3];
    } cases[] = {
        {kExactX, kExactY, {5, 0.7, 12}},
        {kLogisticX, kLogisticY, {kLogisticFit[0], kLogisticFit[1], kLogisticFit[2]}},
    };
    for (const auto& c : cases) {
        makeList("x", c.x);
        makeList("y", c.y);
        const auto xBefore = listOf("x"), yBefore = listOf("y");
        obcd rec[REG_FIELDS];
        // The marker tells a slot the fit wrote from one it left alone. REG_D must come back as 0,
        // while REG_R and REG_R2 must still hold the marker.
        for (auto& v : rec) v = untouched();
        // The second y names the case in a failure message, as it differs between the two:
        // 3.44537845822638 and 0.9.
        ASSERT_EQ(Cal_Logistic_Reg(&kX, &kY, rec), 0) << c.y[1];
        for (int k = 0; k < 3; ++k) EXPECT_TRUE(near(rec[k], c.fit[k])) << c.y[1] << " " << k;
        EXPECT_EQ(T(rec[REG_D]), "0");
        EXPECT_TRUE(isUntouched(rec[REG_R]) && isUntouched(rec[REG_R2]));
        EXPECT_EQ(listOf("x"), xBefore);
        EXPECT_EQ(listOf("y"), yBefore);
        EXPECT_TRUE(leftTemporaries().empty());
    }
}

// Guards every shown digit of the fit, also where a is about 1E31 and
// follows b's digits 70-fold. References: iterative_fit_reference.py (the
// optimum by Newton's method and by Gauss-Newton, at 60 digits).
TEST_P(LogisticRegression, EveryDigitOfTheOptimum) {
    // Both cases have the same y, and only x moves by the offset. Since e^(-b·x) =
    // e^(100·b)·e^(-b·(x + 100)), b and c stay and a grows by e^(100·b): 4.935·e^69.697 is about
    // 9.166E30. A relative error in b reaches a multiplied by 100·b, about 70.
    const struct {
        int offset;
        std::vector<std::string> y, fit;
    } cases[] = {
        {0,
         {"2.03", "3.43537845822638", "5.41397294154871", "7.43286604240710", "9.25209893683735", "10.3358352737093",
          "11.1830203536885", "11.5092433419328", "11.8321559647795", "11.8608241143798"},
         {"4.934974350683570", "0.6969673392669385", "11.98940772794661"}},
        {100,
         {"2.03", "3.43537845822638", "5.41397294154871", "7.43286604240710", "9.25209893683735", "10.3358352737093",
          "11.1830203536885", "11.5092433419328", "11.8321559647795", "11.8608241143798"},
         {"9.166253225500121E30", "0.6969673392669385", "11.98940772794661"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> xs;
        for (int i = 0; i < 10; ++i) xs.push_back(std::to_string(c.offset + i));
        makeList("x", xs);
        makeList("y", c.y);
        obcd rec[REG_FIELDS];
        ASSERT_EQ(Cal_Logistic_Reg(&kX, &kY, rec), 0) << c.offset;
        for (int k = 0; k < 3; ++k) EXPECT_TRUE(agreesTo(rec[k], c.fit[k], 11)) << c.offset << " " << k;
    }
    makeList("x", kLogisticX);
    makeList("y", kLogisticY);
    obcd rec[REG_FIELDS];
    ASSERT_EQ(Cal_Logistic_Reg(&kX, &kY, rec), 0);
    const char* fit[3] = {"19.48883473403426", "0.7710182271719517", "10.05471688697350"};
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(agreesTo(rec[k], fit[k], 11)) << k;
}

// The fit may not depend on the order of the points, but the check for enough distinct x does see
// that order.
TEST_P(LogisticRegression, OrderOfPoints) {
    makeList("x", kLogisticX);
    makeList("y", kLogisticY);
    obcd sorted[REG_FIELDS];
    ASSERT_EQ(Cal_Logistic_Reg(&kX, &kY, sorted), 0);
    // A permutation of 0 to 9. One index picks both x and y, so the pairs stay together.
    const int order[] = {6, 2, 9, 0, 4, 8, 1, 5, 3, 7};
    std::vector<std::string> sx, sy;
    for (int i : order) {
        sx.push_back(kLogisticX[i]);
        sy.push_back(kLogisticY[i]);
    }
    makeList("x", sx);
    makeList("y", sy);
    const auto xBefore = listOf("x");
    obcd shuffled[REG_FIELDS];
    ASSERT_EQ(Cal_Logistic_Reg(&kX, &kY, shuffled), 0);
    // Compares text, not closeness: even the last digit must not depend on the order of the
    // points.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(T(shuffled[k]), T(sorted[k])) << k;
    EXPECT_EQ(listOf("x"), xBefore);

    // Runs of equal x count in the order given: 1, 1, 2, 2 has two and is
    // refused before any fit; 1, 2, 1, 2 has four and goes on to the fit
    // (whose system, on two distinct x, is singular).
    makeList("y", {"1", "2", "1.5", "2.5"});
    for (const auto& x : {std::vector<std::string>{"1", "1", "2", "2"}, std::vector<std::string>{"1", "2", "1", "2"}}) {
        makeList("x", x);
        // With 0 no break is raised and the calls are only counted, so breakCalls() below tells
        // how far the fit got.
        breakOnCall(0);
        obcd rec[REG_FIELDS];
        // Both lists end in error 53, so the code alone cannot show which check refused them. The
        // count can: 3 for the early refusal, more than 10 once the fit has begun.
        EXPECT_EQ(Cal_Logistic_Reg(&kX, &kY, rec), 53);
        if (x[1] == "1")
            EXPECT_EQ(breakCalls(), 3);
        else
            EXPECT_GT(breakCalls(), 10);
    }
}

TEST_P(LogisticRegression, Refusals) {
    // In the falling case, c = 10 and y = 15 at x = 0 would need 10 / (1 + a) = 15, so a = -1/3,
    // which is refused with 53.
    const struct {
        std::vector<std::string> x, y;
        uint16_t error;
    } cases[] = {
        {{"1", "2"}, {"1", "2"}, 53},                          // two points
        {{"5", "5", "5"}, {"1", "2", "3"}, 53},                // one x
        {{"1", "2", "3", "4"}, {"1", "2", "3"}, 9},            // lengths differ
        {{"1", "2", "c:3,1", "4"}, {"1", "2", "3", "4"}, 16},
        {{"1", "2", "3", "4"}, {"1", "s:b", "3", "4"}, 8},
        // Falling towards 10 from above: the fit has a < 0.
        {{"0", "1", "2", "3", "4", "5"}, {"15", "12.5", "11.1", "10.5", "10.2", "10.1"}, 53},
    };
    for (const auto& c : cases) {
        makeList("x", c.x);
        makeList("y", c.y);
        obcd rec[REG_FIELDS];
        EXPECT_EQ(Cal_Logistic_Reg(&kX, &kY, rec), c.error) << c.x[0] << " " << c.y[0];
        // A refusal has to clean up just as a finished fit does.
        EXPECT_TRUE(leftTemporaries().empty());
    }
    // No list of this name is made in the test, so the call must report 65.
    const CalListRef missing{"main", "none"};
    obcd rec[REG_FIELDS];
    EXPECT_EQ(Cal_Logistic_Reg(&kX, &missing, rec), 65);
}

TEST_P(LogisticRegression, BreakAnywhereLeavesNothing) {
    makeList("x", kLogisticX);
    makeList("y", kLogisticY);
    obcd rec[REG_FIELDS];
    breakOnCall(0);
    ASSERT_EQ(Cal_Logistic_Reg(&kX, &kY, rec), 0);
    // Taken before the loop, because the interrupted fits below are counted too.
    const int calls = breakCalls();
    // Reaches from the first call to the very last one, where the fit is all but done and must
    // still return 1. A value above calls would never fire.
    for (int k : {1, 5, 12, calls / 3, calls / 2, calls - 1, calls}) {
        breakOnCall(k);
        EXPECT_EQ(Cal_Logistic_Reg(&kX, &kY, rec), 1) << k;
        EXPECT_TRUE(leftTemporaries().empty()) << k;
    }
}

TEST_P(LogisticRegression, Stages) {
    makeList("x", kExactX);
    makeList("y", kExactY);
    obcd start[REG_FIELDS];
    ASSERT_EQ(Cal_LINLOGFT(&kX, &kY, start), 0);
    // The integrated form gives start values near the model.
    EXPECT_NEAR(std::stod(T(start[REG_A])), 5, 0.5);
    // Each tolerance is a tenth of the model's value, here 0.07 for 0.7: a start value only has to
    // be near enough for the iteration to take over.
    EXPECT_NEAR(std::stod(T(start[REG_B])), 0.7, 0.07);
    EXPECT_NEAR(std::stod(T(start[REG_C])), 12, 1.2);
    EXPECT_EQ(T(start[REG_D]), "0");
    EXPECT_TRUE(leftTemporaries().empty());

    // When no try can lower S (here S is claimed to be 0 already), the
    // iteration's estimate stands: not the last, worse trial.
    obcd rec[REG_FIELDS];
    // Works on a copy, since Cal_LOGDNEWT overwrites its record and the start values are needed
    // again below.
    for (int k = 0; k < REG_FIELDS; ++k) rec[k] = start[k];
    // REG_E hands over the S that a trial has to beat. A sum of squares cannot fall below 0, so no
    // trial is accepted, yet the call still returns 0.
    rec[REG_E] = X("0");
    ASSERT_EQ(Cal_LOGDNEWT(&kX, &kY, rec), 0);
    for (int k : {REG_A, REG_B, REG_C}) EXPECT_EQ(T(rec[k]), T(start[k])) << k;
    EXPECT_TRUE(leftTemporaries().empty());

    // Restores the true S along with the start values, so this time trials can succeed and the
    // iteration reaches the model.
    for (int k = 0; k < REG_FIELDS; ++k) rec[k] = start[k];
    ASSERT_EQ(Cal_LOGDNEWT(&kX, &kY, rec), 0);
    EXPECT_TRUE(near(rec[REG_A], 5));
    EXPECT_TRUE(near(rec[REG_B], 0.7));
    EXPECT_TRUE(near(rec[REG_C], 12));
}

} // namespace
