#include <gtest/gtest.h>

#include "kernel/regression/LineRegressions.h"
#include "kernel/regression/PolynomialRegression.h"
#include "kernel/support/StatTestFixture.h"
#include "numbers/Cal.h"
#include "support/KernelFixture.h"

using namespace testsuite;

namespace {

// Reference values: regression_reference.py (mpmath, 50 digits).
class PolynomialRegression : public StatTest {};
KERNEL_TEST_MODES(PolynomialRegression);

TEST_P(PolynomialRegression, ExactDataFarFromZero) {
    // y = 2x² - 3x + 1, y = x³ - x and y = x⁴ + 2 at x = 1000..1005.
    const struct {
        uint16_t degree;
        std::vector<std::string> y, coefficients;
    } cases[] = {
        {2, {"1997001", "2001000", "2005003", "2009010", "2013021", "2017036"}, {"2", "-3", "1"}},
        {3,
         {"999999000", "1003002000", "1006011006", "1009026024", "1012047060", "1015074120"},
         {"1", "0", "-1", "0"}},
    };
    makeList("x", {"1000", "1001", "1002", "1003", "1004", "1005"});
    for (const auto& c : cases) {
        makeList("y", c.y);
        obcd rec[REG_FIELDS];
        ASSERT_EQ(Cal_Reg_Poly(&kX, &kY, &kF, 0, c.degree, rec), 0) << c.degree;
        for (size_t k = 0; k < c.coefficients.size(); ++k)
            EXPECT_TRUE(sameValue(rec[k], c.coefficients[k])) << c.degree << " coefficient " << k;
        EXPECT_EQ(T(rec[REG_R]) + T(rec[REG_R2]), "00");
        EXPECT_TRUE(leftTemporaries().empty());
    }
    // The quartic on small x: y = x⁴ + 2.
    makeList("x", {"-2", "-1", "0", "1", "2", "3"});
    makeList("y", {"18", "3", "2", "3", "18", "83"});
    obcd rec[REG_FIELDS];
    ASSERT_EQ(Cal_Reg_Poly(&kX, &kY, &kF, 0, 4, rec), 0);
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(sameValue(rec[k], k == 0 ? "1" : k == 4 ? "2" : "0")) << k;
}

TEST_P(PolynomialRegression, LeastSquares) {
    makeList("x", {"1", "2", "3", "4", "5"});
    makeList("y", {"1", "3", "4", "5", "6"});
    const struct {
        uint16_t degree;
        std::vector<double> coefficients;
    } cases[] = {
        {2, {-0.142857142857143, 2.05714285714286, -0.8}},
        {3, {0.0833333333333333, -0.892857142857143, 4.02380952380952, -2.2}},
    };
    for (const auto& c : cases) {
        obcd rec[REG_FIELDS];
        ASSERT_EQ(Cal_Reg_Poly(&kX, &kY, &kF, 0, c.degree, rec), 0);
        for (size_t k = 0; k < c.coefficients.size(); ++k)
            EXPECT_TRUE(near(rec[k], c.coefficients[k])) << c.degree << " coefficient " << k;
    }
    // Degree 1 is the line fit, rounded, with its r and r².
    obcd line[REG_FIELDS], poly[REG_FIELDS];
    ASSERT_EQ(Cal_Line_Reg(&kX, &kY, &kF, 0, line), 0);
    ASSERT_EQ(Cal_Reg_Poly(&kX, &kY, &kF, 0, 1, poly), 0);
    for (int k = 0; k < REG_FIELDS; ++k) {
        Cal_round_OBC(&line[k]);
        EXPECT_EQ(T(poly[k]), T(line[k])) << k;
    }
}

TEST_P(PolynomialRegression, Refusals) {
    const struct {
        std::vector<std::string> x, y, f;
        uint16_t degree, error;
    } cases[] = {
        {{"1", "2"}, {"1", "2"}, {}, 2, 53},                      // two points for a quadratic
        {{"2", "2", "2", "2"}, {"1", "2", "3", "4"}, {}, 2, 53},  // singular
        {{"1", "2", "3", "4"}, {"1", "2", "3", "4"}, {"0", "0", "0", "5"}, 2, 53},
        {{"1", "2", "3", "4"}, {"1", "2", "3", "4"}, {"0", "0", "0", "0"}, 2, 9},
        {{"1", "2", "3", "4"}, {"1", "2", "3", "4"}, {"1", "-1", "1", "1"}, 3, 16},
        {{"1", "2", "3", "4"}, {"1", "2", "3"}, {}, 2, 9},
        {{"1", "2", "s:a", "4"}, {"1", "2", "3", "4"}, {}, 2, 8},
    };
    for (const auto& c : cases) {
        makeList("x", c.x);
        makeList("y", c.y);
        if (!c.f.empty()) makeList("f", c.f);
        obcd rec[REG_FIELDS];
        EXPECT_EQ(Cal_Reg_Poly(&kX, &kY, &kF, c.f.empty() ? 0 : 1, c.degree, rec), c.error)
            << c.x[0] << " " << c.x.size() << " degree " << c.degree;
        EXPECT_TRUE(leftTemporaries().empty());
    }
    makeList("x", {"1", "2", "3", "4"});
    makeList("y", {"1", "4", "9", "16"});
    for (int k : {1, 5, 20}) {
        obcd rec[REG_FIELDS];
        breakOnCall(k);
        EXPECT_EQ(Cal_Reg_Poly(&kX, &kY, &kF, 0, 2, rec), 1) << k;
        EXPECT_TRUE(leftTemporaries().empty());
    }
}

TEST(PowerChain, PowersOneToEight) {
    const obcd v = X("1.5");
    const char* expected[] = {"1.5", "2.25", "3.375", "5.0625", "7.59375", "1.1390625E1", "1.70859375E1",
                              "2.562890625E1"};
    for (int k = 1; k <= 8; ++k) {
        obcd r{};
        EXPECT_EQ(Cal_pow2_OBC(&v, k, &r), 0);
        EXPECT_EQ(T(r), expected[k - 1]) << k;
    }
    obcd r{};
    EXPECT_EQ(Cal_pow2_OBC(&v, 9, &r), 53);
    EXPECT_EQ(T(r), "1.5");
}

} // namespace
