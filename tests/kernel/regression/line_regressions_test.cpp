#include <gtest/gtest.h>

#include "kernel/regression/LineRegressions.h"
#include "kernel/regression/ResidualMeanSquare.h"
#include "kernel/support/StatTestFixture.h"
#include "support/KernelFixture.h"
#include "system/SetupFlags.h"

using namespace testsuite;

namespace {

// Reference values: regression_reference.py (mpmath, two-pass, 50 digits).
class LineRegressions : public StatTest {};
KERNEL_TEST_MODES(LineRegressions);

using Fit = uint16_t (*)(const CalListRef*, const CalListRef*, const CalListRef*, uint16_t, obcd*);

TEST_P(LineRegressions, LineWithAndWithoutWeights) {
    makeList("x", {"1", "2", "3", "4", "5"});
    makeList("y", {"2", "4", "5", "4", "5"});
    obcd rec[REG_FIELDS];
    ASSERT_EQ(Cal_Line_Reg(&kX, &kY, &kF, 0, rec), 0);
    EXPECT_TRUE(near(rec[REG_A], 0.6));
    EXPECT_TRUE(near(rec[REG_B], 2.2));
    EXPECT_TRUE(near(rec[REG_R], 0.774596669241483));
    EXPECT_TRUE(near(rec[REG_R2], 0.6));
    EXPECT_EQ(T(rec[REG_C]) + T(rec[REG_D]) + T(rec[REG_E]), "000");

    // Weight 0 drops a point out of the sums.
    makeList("f", {"0", "3", "2", "0", "1"});
    ASSERT_EQ(Cal_Line_Reg(&kX, &kY, &kF, 1, rec), 0);
    EXPECT_TRUE(near(rec[REG_A], 0.365853658536585));
    EXPECT_TRUE(near(rec[REG_B], 3.46341463414634));
    EXPECT_TRUE(near(rec[REG_R], 0.78086880944303));

    // Data far from 0 keep their digits: the sums are about the minima.
    makeList("x", {"1000001", "1000002", "1000003"});
    makeList("y", {"5", "7", "9"});
    ASSERT_EQ(Cal_Line_Reg(&kX, &kY, &kF, 0, rec), 0);
    EXPECT_TRUE(sameValue(rec[REG_A], "2"));
    EXPECT_TRUE(sameValue(rec[REG_B], "-1.999997E6"));

    // Two points lie on their line: r = -1 and r² = 1 exactly.
    makeList("x", {"0.1", "0.7"});
    makeList("y", {"0.3", "-0.9"});
    ASSERT_EQ(Cal_Line_Reg(&kX, &kY, &kF, 0, rec), 0);
    EXPECT_EQ(T(rec[REG_R]), "-1");
    EXPECT_EQ(T(rec[REG_R2]), "1");
}

TEST_P(LineRegressions, LineFailures) {
    obcd rec[REG_FIELDS];
    makeList("x", {"1", "2", "3"});
    makeList("y", {"1", "2", "4"});
    const struct {
        std::vector<std::string> f;
        uint16_t error;
    } cases[] = {{{"0", "0", "0"}, 9}, {{"1", "-1", "s:a"}, 16}, {{"1", "1", "s:a"}, 8}, {{"1", "1"}, 4}};
    for (const auto& c : cases) {
        makeList("f", c.f);
        EXPECT_EQ(Cal_Line_Reg(&kX, &kY, &kF, 1, rec), c.error) << c.f[1];
    }
    // All x equal: undefined slope and intercept, for the caller to judge.
    makeList("x", {"2", "2", "2"});
    ASSERT_EQ(Cal_Line_Reg(&kX, &kY, &kF, 0, rec), 0);
    EXPECT_EQ(T(rec[REG_A]), "undef");
}

TEST_P(LineRegressions, ModelsThroughTheLine) {
    makeList("x", {"1", "2", "3", "4", "5"});
    makeList("y", {"1", "3", "4", "5", "6"});
    const struct {
        Fit fit;
        const char* name;
        double a, b, r;
    } cases[] = {
        {Cal_Log_Reg, "log", 0.913840643677421, 3.01427084513927, 0.99587175742482},
        {Cal_Exp_Reg, "exp", 0.950200216505676, 0.40943445622221, 0.915475381804243},
        {Cal_bExp_Reg, "a·b^x", 0.950200216505676, 1.50596585461492, 0.915475381804243},
        {Cal_Power_Reg, "power", 1.14114122309267, 1.0915861873918, 0.981007469966658},
    };
    for (const auto& c : cases) {
        obcd rec[REG_FIELDS];
        ASSERT_EQ(c.fit(&kX, &kY, &kF, 0, rec), 0) << c.name;
        EXPECT_TRUE(near(rec[REG_A], c.a)) << c.name;
        EXPECT_TRUE(near(rec[REG_B], c.b)) << c.name;
        EXPECT_TRUE(near(rec[REG_R], c.r)) << c.name;
        EXPECT_TRUE(near(rec[REG_R2], c.r * c.r)) << c.name;
        EXPECT_TRUE(leftTemporaries().empty()) << c.name;
    }
}

TEST_P(LineRegressions, ModelRefusals) {
    const struct {
        Fit fit;
        std::vector<std::string> x, y;
        uint16_t error;
    } cases[] = {
        {Cal_Log_Reg, {"1", "0", "3"}, {"1", "2", "3"}, 53},
        {Cal_Exp_Reg, {"1", "2", "3"}, {"1", "-2", "3"}, 53},
        {Cal_bExp_Reg, {"1", "2", "3"}, {"0", "2", "3"}, 53},
        {Cal_Power_Reg, {"1", "2", "-3"}, {"1", "2", "3"}, 53},
        {Cal_Power_Reg, {"1", "2", "3"}, {"1", "2", "0"}, 53},
        {Cal_Log_Reg, {"2"}, {"1"}, 53},                   // a single point
        {Cal_Log_Reg, {"2", "2", "2"}, {"1", "2", "3"}, 53}, // all x equal
        {Cal_Exp_Reg, {"1", "2"}, {"1", "2", "3"}, 9},
        {Cal_Exp_Reg, {"1", "c:2,1"}, {"1", "2"}, 16},
    };
    for (const auto& c : cases) {
        makeList("x", c.x);
        makeList("y", c.y);
        obcd rec[REG_FIELDS];
        EXPECT_EQ(c.fit(&kX, &kY, &kF, 0, rec), c.error) << c.x.size() << " " << c.x[1] << " " << c.y[1];
        EXPECT_TRUE(leftTemporaries().empty());
    }
    makeList("x", {"1", "2", "3"});
    makeList("y", {"1", "2", "3"});
    for (int k : {1, 2, 3}) {
        obcd rec[REG_FIELDS];
        breakOnCall(k);
        EXPECT_EQ(Cal_Power_Reg(&kX, &kY, &kF, 0, rec), 1) << k;
        EXPECT_TRUE(leftTemporaries().empty());
    }
}

TEST_P(LineRegressions, ResidualMeanSquareByModel) {
    makeList("x", {"1", "2", "3", "4", "5"});
    makeList("y", {"1", "3", "4", "5", "6"});
    struct Case {
        uint16_t code;
        std::vector<const char*> coefficients;
        double MSe;
    };
    const Case cases[] = {
        {5, {"0.913840643677421", "3.01427084513927"}, 0.040647917633758},
        {6, {"0.950200216505676", "0.40943445622221"}, 0.107947844267833},
        {7, {"0.950200216505676", "1.50596585461492"}, 0.107947844267833},
        {8, {"1.14114122309267", "1.0915861873918"}, 0.0250855204897744},
        {10, {"4", "0.8", "7"}, 1.87329811090451},
    };
    for (const auto& c : cases) {
        obcd rec[REG_FIELDS] = {};
        for (size_t k = 0; k < c.coefficients.size(); ++k) rec[k] = X(c.coefficients[k]);
        obcd mse{}, r2{};
        ASSERT_EQ(Cal_Reg_MSeR2(c.code, &kX, &kY, &kF, rec, 0, &mse, &r2), 0) << c.code;
        // The coefficients are given to 15 digits: agreement to 9.
        EXPECT_LE(std::fabs(std::stod(T(mse)) - c.MSe), 1e-9 * c.MSe) << c.code << ": " << T(mse);
        EXPECT_EQ(T(r2), "0");
    }
    obcd rec[REG_FIELDS] = {X("-0.25"), X("2.55"), X("-1.2")};
    obcd mse{}, r2{};
    ASSERT_EQ(Cal_Reg_MSeR2(2, &kX, &kY, &kF, rec, 0, &mse, &r2), 0);
    EXPECT_TRUE(near(mse, 0.275));
    EXPECT_TRUE(near(r2, 0.962837837837838));
    ASSERT_EQ(Cal_Reg_MSeR2(0, &kX, &kY, &kF, rec, 0, &mse, &r2), 0);
    EXPECT_EQ(T(mse) + T(r2), "00");
}

TEST_P(LineRegressions, SineMeanSquareInEveryAngleUnit) {
    makeList("x", {"1", "2", "3", "4", "5"});
    makeList("y", {"1", "3", "4", "5", "6"});
    const int saved = GetGSETUP_FLAG(2);
    const struct {
        int unit;
        const char *b, *c;
    } units[] = {{1, "0.5", "0.25"}, {0, "28.6478897565412", "14.3239448782706"}, {2, "31.8309886183791", "15.9154943091895"}};
    for (const auto& u : units) {
        SetGSETUP_FLAG(2, u.unit);
        obcd rec[REG_FIELDS] = {X("2"), X(u.b), X(u.c), X("1")};
        obcd mse{}, r2{};
        ASSERT_EQ(Cal_Reg_MSeR2(9, &kX, &kY, &kF, rec, 0, &mse, &r2), 0);
        EXPECT_LE(std::fabs(std::stod(T(mse)) - 8.95195964801126), 1e-9 * 8.95195964801126) << u.unit << ": " << T(mse);
    }
    SetGSETUP_FLAG(2, saved);
}

TEST_P(LineRegressions, ResidualMeanSquareLimits) {
    obcd rec[REG_FIELDS] = {X("2"), X("1")};
    obcd mse{}, r2{};
    makeList("x", {"1", "2"});
    makeList("y", {"3", "5"});
    ASSERT_EQ(Cal_Reg_MSeR2(1, &kX, &kY, &kF, rec, 0, &mse, &r2), 0);
    EXPECT_EQ(T(mse), "err53") << "two points leave no freedom";

    makeList("x", {"1", "2", "3", "4"});
    makeList("y", {"3", "5", "7", "10"});
    makeList("f", {"1", "0", "2", "1"});
    ASSERT_EQ(Cal_Reg_MSeR2(1, &kX, &kY, &kF, rec, 1, &mse, &r2), 0);
    EXPECT_TRUE(sameValue(mse, "5E-1")) << "residuals 0, 0, 0, 1 of weights 1, 0, 2, 1: 1/(4 - 2)";

    const struct {
        std::vector<std::string> f;
        uint16_t result;
        const char* mse;
    } cases[] = {{{"0", "0", "0", "0"}, 9, "err9"}, {{"1", "-1", "2", "1"}, 0, "err16"}};
    for (const auto& c : cases) {
        makeList("f", c.f);
        EXPECT_EQ(Cal_Reg_MSeR2(1, &kX, &kY, &kF, rec, 1, &mse, &r2), c.result);
        EXPECT_EQ(T(mse), c.mse);
    }
    makeList("x", {"1", "-2", "3", "4"});
    ASSERT_EQ(Cal_Reg_MSeR2(8, &kX, &kY, &kF, rec, 0, &mse, &r2), 0);
    EXPECT_EQ(T(mse) + " " + T(r2), "err53 err53") << "the logarithm of -2";
    makeList("y", {"3", "5", "7", "10", "12"});
    EXPECT_EQ(Cal_Reg_MSeR2(1, &kX, &kY, &kF, rec, 0, &mse, &r2), 4) << "y longer than x";
    EXPECT_EQ(T(r2), "err4");
    makeList("y", {"3", "s:a", "7", "10"});
    EXPECT_EQ(Cal_Reg_MSeR2(1, &kX, &kY, &kF, rec, 0, &mse, &r2), 8);
}

} // namespace
