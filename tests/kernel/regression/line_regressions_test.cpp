/*
 * Checks the straight-line fit, the four models that become a line by taking logarithms, and the
 * residual mean square worked out from given coefficients. The tests store number texts as lists
 * with makeList, pass them through the references kX, kY and kF, and read results from a record of
 * REG_FIELDS numbers. The argument after kF in a fit switches the weights in f on or off. Lists
 * stay in place between the calls of one test, so later calls often reuse an earlier x or y.
 * Failures are part of the contract too: the tests pin the exact error numbers.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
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

// The line is y = a·x + b. The means are 3 and 4, Sxx = 10, Sxy = 6 and Syy = 6, so a = 6/10 =
// 0.6, b = 4 - 0.6·3 = 2.2 and r² = 36/60 = 0.6.
TEST_P(LineRegressions, LineWithAndWithoutWeights) {
    makeList("x", {"1", "2", "3", "4", "5"});
    makeList("y", {"2", "4", "5", "4", "5"});
    obcd rec[REG_FIELDS];
    ASSERT_EQ(Cal_Line_Reg(&kX, &kY, &kF, 0, rec), 0);
    EXPECT_TRUE(near(rec[REG_A], 0.6));
    EXPECT_TRUE(near(rec[REG_B], 2.2));
    EXPECT_TRUE(near(rec[REG_R], 0.774596669241483));
    EXPECT_TRUE(near(rec[REG_R2], 0.6));
    // The coefficient fields a line has no use for must be written as 0, because rec starts
    // uninitialised and would otherwise show stale bytes.
    EXPECT_EQ(T(rec[REG_C]) + T(rec[REG_D]) + T(rec[REG_E]), "000");

    // Weight 0 drops a point out of the sums.
    makeList("f", {"0", "3", "2", "0", "1"});
    // The weights add up to 6 and leave the points (2, 4), (3, 5) and (5, 5) counted 3, 2 and 1
    // times. The means are 17/6 and 4.5, Sxx = 55 - 289/6 = 6.8333 and Sxy = 79 - 76.5 = 2.5,
    // which gives a = 0.36585.
    ASSERT_EQ(Cal_Line_Reg(&kX, &kY, &kF, 1, rec), 0);
    EXPECT_TRUE(near(rec[REG_A], 0.365853658536585));
    EXPECT_TRUE(near(rec[REG_B], 3.46341463414634));
    EXPECT_TRUE(near(rec[REG_R], 0.78086880944303));

    // Data far from 0 keep their digits: the sums are about the minima.
    makeList("x", {"1000001", "1000002", "1000003"});
    makeList("y", {"5", "7", "9"});
    ASSERT_EQ(Cal_Line_Reg(&kX, &kY, &kF, 0, rec), 0);
    // The slope is (9 - 5)/2 = 2 and the intercept 5 - 2·1000001 = -1999997, so a small error in
    // the slope would be magnified a million times in b.
    EXPECT_TRUE(sameValue(rec[REG_A], "2"));
    EXPECT_TRUE(sameValue(rec[REG_B], "-1.999997E6"));

    // Two points lie on their line: r = -1 and r² = 1 exactly.
    makeList("x", {"0.1", "0.7"});
    makeList("y", {"0.3", "-0.9"});
    ASSERT_EQ(Cal_Line_Reg(&kX, &kY, &kF, 0, rec), 0);
    // The text is compared here instead of using near(), since a correlation a last digit away
    // from -1 would be wrong for two points.
    EXPECT_EQ(T(rec[REG_R]), "-1");
    EXPECT_EQ(T(rec[REG_R2]), "1");
}

// Pins which error wins. Weights that are all 0 give 9, a negative weight 16, a string 8, and a
// weight list shorter than the data 4. In the second case the negative weight stands before the
// string, and 16 is reported, not 8.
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
    // The call itself succeeds: the return value is 0 and the undefined slope is found only by
    // looking into the record.
    ASSERT_EQ(Cal_Line_Reg(&kX, &kY, &kF, 0, rec), 0);
    EXPECT_EQ(T(rec[REG_A]), "undef");
}

// The models are y = a + b·ln x, y = a·e^(b·x), y = a·b^x and y = a·x^b, with a in REG_A and b in
// REG_B. The two exponential forms describe one curve, so they share a and r, and their b are tied
// by ln 1.50596585 = 0.40943446.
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
        // The fits must clear away what they stored for their own use, on success as well as on
        // the refusals tested further down.
        EXPECT_TRUE(leftTemporaries().empty()) << c.name;
    }
}

// Guards the digits of fits far from 0: the line through data near 1E6,
// and the models whose logarithms of x near 1E6 agree in their first 8
// digits, so that logarithms rounded to 15 digits left 7 digits of a fit.
// References: exact_fit_reference.py (exact fractions, checked against
// 100-digit Gram-Schmidt on centred data).
TEST_P(LineRegressions, EveryDigitFarFromZero) {
    // Decimal results are rounded once; the binary mode's exponential and
    // root keep 12 digits.
    const int digits = decimalMode() ? 12 : 11;
    std::vector<std::string> xs;
    // Gives ten x in steps of one half from the offset: i = 3 with offset 100 is 100 + 1 and ".5",
    // hence 101.5. Building the text from integers keeps the x exact, with no binary fraction
    // involved.
    auto xsFrom = [&xs](int offset) {
        xs.clear();
        for (int i = 0; i < 10; ++i) xs.push_back(std::to_string(offset + i / 2) + (i % 2 ? ".5" : ""));
        return xs;
    };
    makeList("x", xsFrom(1000000));
    makeList("y", {"2333337.33333333", "2333334.5", "2333340.66666667", "2333336.83333333", "2333344",
                   "2333331.16666667", "2333343.33333333", "2333336.5", "2333348.66666667", "2333341.83333333"});
    obcd rec[REG_FIELDS];
    ASSERT_EQ(Cal_Line_Reg(&kX, &kY, &kF, 0, rec), 0);
    EXPECT_TRUE(agreesTo(rec[REG_A], "1.521212121333333", digits));
    EXPECT_TRUE(agreesTo(rec[REG_B], "812123.9392727267", digits));
    EXPECT_TRUE(agreesTo(rec[REG_R], "0.4449955931658799", digits));
    // The y lie close to known curves: 2 + 3·ln x, 5·e^(0.0001·x) and 5·x^1.5, for instance
    // 5·100^1.5 = 5000. The expected a drifts away from 2 or 5 as the offset grows, because a
    // belongs to ln x = 0 or x = 0, far outside the data, and small deviations in y are carried
    // over that distance. The expected values are therefore those of the fit, not of the
    // underlying curve.
    const struct {
        Fit fit;
        int offset;
        std::vector<std::string> y;
        const char *a, *b, *r;
    } cases[] = {
        {Cal_Log_Reg, 100,
         {"15.8155105879643", "15.8304731724974", "15.8453615905238", "15.8601763854455", "15.8749184898528",
          "15.8895883057354", "15.9041869846889", "15.9187147781163", "15.9331727474241", "15.9475611842146"},
         "2.000003853756364", "2.999999166957423", "0.9999999999994560"},
        {Cal_Exp_Reg, 100,
         {"5.05025235049609", "5.05050284922519", "5.05075790605883", "5.05100792476347", "5.05126351223017",
          "5.05150900960099", "5.05176714830871", "5.05201570136595", "5.05227386596462", "5.05252244395420"},
         "5.000041469878661", "0.00009991878785876742", "0.9999953064241349"},
        {Cal_bExp_Reg, 100,
         {"5.05025235049609", "5.05050284922519", "5.05075790605883", "5.05100792476347", "5.05126351223017",
          "5.05150900960099", "5.05176714830871", "5.05201570136595", "5.05227386596462", "5.05252244395420"},
         "5.000041469878661", "1.000099923779907", "0.9999953064241349"},
        {Cal_Power_Reg, 100,
         {"5000.00001500000", "5037.54683097301", "5075.18720896680", "5112.92082108809", "5150.74754431840",
          "5188.66699070187", "5226.67916647585", "5264.78361781229", "5302.98032065140", "5341.26885241935"},
         "5.000001926877456", "1.499999916695790", "0.9999999999999782"},
        {Cal_Log_Reg, 10000,
         {"29.6310211459285", "29.6311711021787", "29.6313211409295", "29.6314710721819", "29.6316211059365",
          "29.6317709321942", "29.6319210009555", "29.6320708722214", "29.6322209259925", "29.6323707822696"},
         "2.000748202670996", "2.999918766802721", "0.9999999947907526"},
        {Cal_Exp_Reg, 10000,
         {"13.5914132197180", "13.5920873705330", "13.5927737882761", "13.5934466472328", "13.5941344930338",
          "13.5947951840211", "13.5954898958099", "13.5961588103658", "13.5968535918333", "13.5975225734879"},
         "5.004063120696385", "0.00009991878785881683", "0.9999953064241518"},
        {Cal_bExp_Reg, 10000,
         {"13.5914132197180", "13.5920873705330", "13.5927737882761", "13.5934466472328", "13.5941344930338",
          "13.5947951840211", "13.5954898958099", "13.5961588103658", "13.5968535918333", "13.5975225734879"},
         "5.004063120696385", "1.000099923779907", "0.9999953064241518"},
        {Cal_Power_Reg, 10000,
         {"5000000.01500000", "5000374.99968709", "5000750.03875269", "5001125.03718532", "5001500.10000500",
          "5001875.07216574", "5002250.17874606", "5002625.19965835", "5003000.32499500", "5003375.36464890"},
         "5.000374115379304", "1.499991876679224", "0.9999999997916389"},
        {Cal_Log_Reg, 1000000,
         {"43.4465317038928", "43.4465331638924", "43.4465347138913", "43.4465361638894", "43.4465377238868",
          "43.4465390838834", "43.4465406938793", "43.4465421138744", "43.4465437238688", "43.4465451438624"},
         "2.112199021232677", "2.991878765284191", "0.9999476542833778"},
        {Cal_Exp_Reg, 1000000,
         {"1.34405897412564E44", "1.34412564110414E44", "1.34419352116287E44", "1.34426006038910E44",
          "1.34432808166892E44", "1.34439341760096E44", "1.34446211786039E44", "1.34452826702363E44",
          "1.34459697417361E44", "1.34466312997226E44"},
         "5.423005744306925", "0.00009991878785805403", "0.9999953064241156"},
        {Cal_bExp_Reg, 1000000,
         {"1.34405897412564E44", "1.34412564110414E44", "1.34419352116287E44", "1.34426006038910E44",
          "1.34432808166892E44", "1.34439341760096E44", "1.34446211786039E44", "1.34452826702363E44",
          "1.34459697417361E44", "1.34466312997226E44"},
         "5.423005744306925", "1.000099923779906", "0.9999953064241156"},
        {Cal_Power_Reg, 1000000,
         {"5000000015.00000", "5000003745.00046", "5000007520.00190", "5000011245.00421", "5000015025.00757",
          "5000018705.01155", "5000022510.01692", "5000026220.02281", "5000030025.03015", "5000033735.03787"},
         "5.056415383313076", "1.499187876859769", "0.9999979150794014"},
    };
    for (const auto& c : cases) {
        makeList("x", xsFrom(c.offset));
        makeList("y", c.y);
        ASSERT_EQ(c.fit(&kX, &kY, &kF, 0, rec), 0) << c.offset;
        // The texts are compared to a number of digits rather than by near(), since the references
        // carry 16 digits and the precision itself is under test.
        EXPECT_TRUE(agreesTo(rec[REG_A], c.a, digits)) << c.offset << " " << c.y[0];
        EXPECT_TRUE(agreesTo(rec[REG_B], c.b, digits)) << c.offset << " " << c.y[0];
        EXPECT_TRUE(agreesTo(rec[REG_R], c.r, digits)) << c.offset << " " << c.y[0];
    }
}

// Guards the model fits in a full memory: they kept two copies of the data
// in main memory, so that 9,999 points, or fewer beside other data, failed
// with error 4. y = x² on x = 1..300 is a power curve whose logarithms lie
// on a line exactly.
TEST_P(LineRegressions, ModelsNeedNoMainMemory) {
    // The x and y lists must exist before memory is filled. With 12 bytes to a number, 300 values
    // take 3,600 bytes, so not even one copy of x would fit in the space left.
    std::vector<std::string> xs, ys;
    for (int i = 1; i <= 300; ++i) {
        xs.push_back(std::to_string(i));
        ys.push_back(std::to_string(i * i));
    }
    makeList("x", xs);
    makeList("y", ys);
    // Lists that leave less than 2,000 bytes free.
    char folder[9] = "main";
    uint32_t count = 9999;
    // Fills with lists as large as will fit: a failed creation halves the count, and k moves on
    // only after a success, so names do not repeat. The loop ends below 2,000 free bytes or when
    // the count drops under 8, which keeps it finite if creation keeps failing.
    for (int k = 0; count >= 8;) {
        unsigned char* top = nullptr;
        if (MCSGetFreeTopAddress(&top) < 2000) break;
        char name[16] = {};
        std::snprintf(name, sizeof name, "fill%d", k);
        if (ClibCreateList(folder, name, 12, count, MCS_TYPE_REAL) == 0)
            ++k;
        else
            count /= 2;
    }
    unsigned char* top = nullptr;
    // Confirms that the filling worked. If the loop had stopped on its count instead, a fit that
    // still copies its data could pass unnoticed.
    ASSERT_LT(MCSGetFreeTopAddress(&top), 2000u);
    obcd rec[REG_FIELDS];
    ASSERT_EQ(Cal_Power_Reg(&kX, &kY, &kF, 0, rec), 0);
    EXPECT_EQ(T(rec[REG_A]) + " " + T(rec[REG_B]) + " " + T(rec[REG_R]), "1 2 1");
    EXPECT_TRUE(leftTemporaries().empty());
}

// Error 53 covers logarithms of 0 or of negative numbers, in x for the logarithmic model, in y for
// the exponential ones and in both for the power model, and also data that determine no line.
// Lists of different length give 9 here, whereas a short weight list gives 4 in the plain line
// fit. A complex element gives 16.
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
    // Interrupts a power fit at three different points. The data are valid, so a return value of 1
    // can come only from the break, and an interrupted fit must clean up like a finished one.
    for (int k : {1, 2, 3}) {
        obcd rec[REG_FIELDS];
        breakOnCall(k);
        EXPECT_EQ(Cal_Power_Reg(&kX, &kY, &kF, 0, rec), 1) << k;
        EXPECT_TRUE(leftTemporaries().empty());
    }
}

// The mean square divides by the number of points less 2 for the five models in the table. The
// logistic model, code 10, is c/(1 + a·e^(-b·x)) and keeps that divisor despite its three
// coefficients: its squared residuals add up to about 5.62, and 5.62/3 = 1.873.
TEST_P(LineRegressions, ResidualMeanSquareByModel) {
    makeList("x", {"1", "2", "3", "4", "5"});
    makeList("y", {"1", "3", "4", "5", "6"});
    struct Case {
        uint16_t code;
        std::vector<const char*> coefficients;
        double MSe;
    };
    // Codes 6, 7 and 8 measure residuals between logarithms of y, codes 5 and 10 in y itself. That
    // is why 6 and 7 agree: ln a + b·x and ln a + x·ln b are the same line. For code 6 at x = 1
    // the residual is 0 - (-0.0511 + 0.4094) = -0.358.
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
        // These models have no r² of this kind, so the result must be an explicit 0.
        EXPECT_EQ(T(r2), "0");
    }
    obcd rec[REG_FIELDS] = {X("-0.25"), X("2.55"), X("-1.2")};
    obcd mse{}, r2{};
    // The quadratic takes its coefficients from the highest power down and divides by 5 - 3. The
    // values 1.1, 2.9, 4.2, 5 and 5.3 leave squares adding up to 0.55, so the mean square is
    // 0.55/2 = 0.275. With a total of 14.8 about the mean of y, r² = 1 - 0.55/14.8 = 0.9628.
    ASSERT_EQ(Cal_Reg_MSeR2(2, &kX, &kY, &kF, rec, 0, &mse, &r2), 0);
    EXPECT_TRUE(near(mse, 0.275));
    EXPECT_TRUE(near(r2, 0.962837837837838));
    // Code 0 succeeds without a model. Both results still hold the quadratic's values, so reading
    // 0 proves that they were overwritten.
    ASSERT_EQ(Cal_Reg_MSeR2(0, &kX, &kY, &kF, rec, 0, &mse, &r2), 0);
    EXPECT_EQ(T(mse) + T(r2), "00");
}

// The curve is 2·sin(b·x + c) + 1, and b and c are given in the angle unit that setup flag 2
// selects. Value 1 is radians, 0 degrees and 2 gradians: 0.5 rad = 0.5·180/π = 28.6479° =
// 0.5·200/π = 31.8310 gradians. One and the same curve must give the same mean square three times.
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
    // The divisor would be 2 - 2 = 0. The call still returns 0 and reports the error as the value
    // of mse.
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
    // Weights that are all 0 fail the call with 9, but a negative weight shows only as err16 in
    // mse while the return value stays 0. A caller that tests just the return value would miss it.
    for (const auto& c : cases) {
        makeList("f", c.f);
        EXPECT_EQ(Cal_Reg_MSeR2(1, &kX, &kY, &kF, rec, 1, &mse, &r2), c.result);
        EXPECT_EQ(T(mse), c.mse);
    }
    makeList("x", {"1", "-2", "3", "4"});
    // The list f still holds a negative weight, but the weights are switched off, so the error is
    // the logarithm's 53 and not 16.
    ASSERT_EQ(Cal_Reg_MSeR2(8, &kX, &kY, &kF, rec, 0, &mse, &r2), 0);
    EXPECT_EQ(T(mse) + " " + T(r2), "err53 err53") << "the logarithm of -2";
    makeList("y", {"3", "5", "7", "10", "12"});
    EXPECT_EQ(Cal_Reg_MSeR2(1, &kX, &kY, &kF, rec, 0, &mse, &r2), 4) << "y longer than x";
    EXPECT_EQ(T(r2), "err4");
    makeList("y", {"3", "s:a", "7", "10"});
    EXPECT_EQ(Cal_Reg_MSeR2(1, &kX, &kY, &kF, rec, 0, &mse, &r2), 8);
}

} // namespace
