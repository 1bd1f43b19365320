/*
 * Tests Cal_Reg_Poly, the least-squares polynomial whose coefficients fill the record from the
 * highest power down. Its last arguments are the weight flag, the degree and the record. Much of
 * the weight lies on x far from 0, where the powers of x span many digits and a fit easily loses
 * its small coefficients. Exact data must give back the polynomial itself, while scattered data
 * are held to reference coefficients. Degree 1 is tied to Cal_Line_Reg, and Cal_pow2_OBC, which
 * forms small powers, has a test of its own without lists.
 */
#include <gtest/gtest.h>

#include <cstdio>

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
        // The first row starts at 2·1000² - 3·1000 + 1 = 1997001. The constant 1 is less than a
        // millionth of y, so it survives only if the fit keeps its digits.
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
        // The two texts are joined, so "00" means that r and r² are both 0 at these degrees.
        EXPECT_EQ(T(rec[REG_R]) + T(rec[REG_R2]), "00");
        EXPECT_TRUE(leftTemporaries().empty());
    }
    // The quartic on small x: y = x⁴ + 2.
    makeList("x", {"-2", "-1", "0", "1", "2", "3"});
    // For example (-2)⁴ + 2 = 18 and 3⁴ + 2 = 83. With x on both sides of 0, the three middle
    // coefficients must come out as 0.
    makeList("y", {"18", "3", "2", "3", "18", "83"});
    obcd rec[REG_FIELDS];
    ASSERT_EQ(Cal_Reg_Poly(&kX, &kY, &kF, 0, 4, rec), 0);
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(sameValue(rec[k], k == 0 ? "1" : k == 4 ? "2" : "0")) << k;
}

// x from `first` in steps of `step`.
std::vector<std::string> xsFrom(double first, double step, int count) {
    std::vector<std::string> xs;
    for (int i = 0; i < count; ++i) {
        char text[32];
        // Multiplies rather than adding step again and again, so no rounding error builds up: 100
        // in steps of 0.5 gives 100, 100.5, 101. Fifteen digits hold each x used here in full.
        std::snprintf(text, sizeof text, "%.15g", first + step * i);
        xs.push_back(text);
    }
    return xs;
}

// Guards the digits of fits far from 0, where the normal equations in 15
// digits lose as many digits as the powers of x span (the quartic through
// exact data at x = 1000 came out with a constant of -2.59E9). References:
// exact_fit_reference.py (exact fractions, checked against 100-digit
// Gram-Schmidt on centred x).
TEST_P(PolynomialRegression, EveryDigitFarFromZero) {
    const struct {
        uint16_t degree;
        double first, step;
        std::vector<std::string> y, coefficients;
        // True where y lies on the polynomial, as in 100⁴ - 3·100² + 7 = 99970007, so the
        // coefficients must match as text. In the scattered rows y is moved off it, to 99970010 at
        // the same x, and twelve digits must agree.
        bool exact;
    } cases[] = {
        {4, 100, 1, {"99970007", "104029805", "108212011", "112519061", "116953415", "121517557", "126213995"},
         {"1", "0", "-3", "0", "7"}, true},
        {4, 1000, 1,
         {"999997000007", "1004002998005", "1008021020011", "1012051090061",
          "1016093232215", "1020147470557", "1024213829195"},
         {"1", "0", "-3", "0", "7"}, true},
        {3, 10000, 1,
         {"999999990000", "1000300020000", "1000600110006", "1000900260024",
          "1001200470060", "1001500740120", "1001801070210"},
         {"1", "0", "-1", "0"}, true},
        {2, 1000000, 1,
         {"1999997000001", "2000001000000", "2000005000003", "2000009000010", "2000013000021",
          "2000017000036", "2000021000055"},
         {"2", "-3", "1"}, true},
        {4, 100, 0.5,
         {"99970010", "101984755.3125", "104029809", "106105454.3125", "108212016", "110349768.3125", "112519063",
          "114720164.3125", "116953420", "119219103.3125"},
         {"0.7132867132867133", "117.4040404040404", "-18029.23951048951", "1229985.501554002",
          "-31468858.22027972"},
         false},
        {4, 1000, 0.5,
         {"999997000010", "1001998497505.31", "1004002998009", "1006010504504.31", "1008021020016",
          "1010034547518.31", "1012051090063", "1014070650614.31", "1016093232220", "1018118837853.31"},
         {"0.7132867132867133", "1149.571717171717", "-1728446.254778555", "1155024510.557887",
          "-289439686229.1997"},
         false},
        {3, 10000, 0.5,
         {"1999900000008", "2000200005004", "2000500040010", "2000800105008.5", "2001100200022", "2001400325021",
          "2001700480052", "2002000665072.5", "2002300880122", "2002601125164"},
         {"2.138306138306138", "-4150.769230769231", "41503542.33721834", "-138364638594.0615"}, false},
        {2, 100000, 0.5,
         {"5000299999", "5000349996.625", "5000400003.5", "5000450000.625", "5000500009", "5000549997.625",
          "5000600011.5", "5000650006.625", "5000700021", "5000750016.625"},
         {"0.8484848484848485", "-69696.35", "3485086513.924242"}, false},
        {4, 1000000, 0.5,
         {"9.99999999997300E23", "1.00000199999840E24", "1.00000400000340E24", "1.00000600001040E24",
          "1.00000800002150E24", "1.00001000003360E24", "1.00001200005120E24", "1.00001400006990E24",
          "1.00001600009350E24", "1.00001800011820E24"},
         {"-28671328671.32867", "1.146855865578866E17", "-1.720287876404701E23", "1.146861302965952E29",
          "-2.867160054168300E34"},
         false},
    };
    for (const auto& c : cases) {
        // The number of x follows the number of y: seven in the exact rows, ten in the others.
        makeList("x", xsFrom(c.first, c.step, static_cast<int>(c.y.size())));
        makeList("y", c.y);
        obcd rec[REG_FIELDS];
        ASSERT_EQ(Cal_Reg_Poly(&kX, &kY, &kF, 0, c.degree, rec), 0) << c.degree << " at " << c.first;
        // There is one coefficient more than the degree, so the list's size bounds the slots to
        // read.
        for (size_t k = 0; k < c.coefficients.size(); ++k) {
            if (c.exact)
                EXPECT_EQ(T(rec[k]), c.coefficients[k]) << c.degree << " at " << c.first << ", coefficient " << k;
            else
                EXPECT_TRUE(agreesTo(rec[k], c.coefficients[k], 12))
                    << c.degree << " at " << c.first << ", coefficient " << k;
        }
    }
    // Weights count as repeated points: the exact quartic with weights
    // keeps its coefficients.
    makeList("x", xsFrom(1000, 1, 7));
    // cases[1] is the quartic at x = 1000 to 1006, so its y and coefficients serve again here.
    makeList("y", cases[1].y);
    // The 0 drops x = 1005 and leaves six points for five coefficients. The points lie on the
    // curve, so no choice of weights can move the fit.
    makeList("f", {"2", "0.5", "1", "3", "1", "0", "4"});
    obcd rec[REG_FIELDS];
    ASSERT_EQ(Cal_Reg_Poly(&kX, &kY, &kF, 1, 4, rec), 0);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(T(rec[k]), cases[1].coefficients[k]) << k;
}

TEST_P(PolynomialRegression, LeastSquares) {
    makeList("x", {"1", "2", "3", "4", "5"});
    makeList("y", {"1", "3", "4", "5", "6"});
    const struct {
        uint16_t degree;
        // The points do not lie on these curves: at x = 3 the quadratic gives -1.2857 + 6.1714 -
        // 0.8 = 4.0857 against y = 4.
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
        // Cal_Line_Reg may return more digits than the polynomial fit shows, so each slot is
        // rounded before the texts are compared.
        Cal_round_OBC(&line[k]);
        EXPECT_EQ(T(poly[k]), T(line[k])) << k;
    }
}

TEST_P(PolynomialRegression, Refusals) {
    const struct {
        // An empty f means a fit without weights. Of the weighted cases, 0 0 0 5 leaves one point
        // and gives 53, all zeros give 9, and a negative weight gives 16.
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
        // The last two cases run after an f list with a negative weight was stored; the flag 0
        // keeps it out of them.
        EXPECT_EQ(Cal_Reg_Poly(&kX, &kY, &kF, c.f.empty() ? 0 : 1, c.degree, rec), c.error)
            << c.x[0] << " " << c.x.size() << " degree " << c.degree;
        EXPECT_TRUE(leftTemporaries().empty());
    }
    // These points lie on y = x² and would fit without error, so a return of 1 can only come from
    // the break.
    makeList("x", {"1", "2", "3", "4"});
    makeList("y", {"1", "4", "9", "16"});
    // The fit has to make at least 20 calls for the last of these to fire; a much shorter one
    // would finish and return 0.
    for (int k : {1, 5, 20}) {
        obcd rec[REG_FIELDS];
        breakOnCall(k);
        EXPECT_EQ(Cal_Reg_Poly(&kX, &kY, &kF, 0, 2, rec), 1) << k;
        EXPECT_TRUE(leftTemporaries().empty());
    }
}

TEST(PowerChain, PowersOneToEight) {
    const obcd v = X("1.5");
    // Each entry is 1.5 times the one before. The texts are compared exactly, so no power may
    // carry a rounding error: 1.5⁶ = 11.390625 appears as 1.1390625E1.
    const char* expected[] = {"1.5", "2.25", "3.375", "5.0625", "7.59375", "1.1390625E1", "1.70859375E1",
                              "2.562890625E1"};
    for (int k = 1; k <= 8; ++k) {
        obcd r{};
        EXPECT_EQ(Cal_pow2_OBC(&v, k, &r), 0);
        EXPECT_EQ(T(r), expected[k - 1]) << k;
    }
    obcd r{};
    // The exponents end at 8. For 9 the call returns 53 and r holds the base itself.
    EXPECT_EQ(Cal_pow2_OBC(&v, 9, &r), 53);
    EXPECT_EQ(T(r), "1.5");
}

} // namespace
