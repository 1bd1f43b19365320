// The picture plot's regressions: the points a fit counts, the t-x and t-y
// graphs' leading rows, the least-squares polynomial far from x = 0, the
// statistics lists that never outlive a fit, and a graph function's copy.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "apps/charts/CalcGraphDataViews.h"
#include "apps/geometry-objects/GFunction.h"
#include "apps/pictureplot/PPCGRegressionCalculator.h"
#include "apps/pictureplot/PPCGRegressionFunction.h"
#include "apps/stat-engine/StatRecords.h"
#include "cas/support/StartedCasFixture.h"
#include "core/SystemHooks.h"
#include "core/storage/MCSVariables.h"
#include "runtime/HandOver.h"
#include "system/SetupFlags.h"

namespace {

// x and y columns; "-" leaves a cell empty.
class XYColumns : public SimpleCalcGraphData {
public:
    explicit XYColumns(const std::vector<std::pair<const char*, const char*>>& rows)
        : SimpleCalcGraphData(static_cast<int>(rows.size()), 2) {
        for (size_t i = 0; i < rows.size(); ++i) {
            Set(static_cast<int>(i), 0, rows[i].first);
            Set(static_cast<int>(i), 1, rows[i].second);
        }
    }
    XYColumns(const std::vector<SCReal>& xs, const std::vector<SCReal>& ys)
        : SimpleCalcGraphData(static_cast<int>(xs.size()), 2) {
        for (size_t i = 0; i < xs.size(); ++i) {
            SetElement(static_cast<int>(i), 0, xs[i]);
            SetElement(static_cast<int>(i), 1, ys[i]);
        }
    }
    bool HaveData(int row, int col) override { return Element(row, col).IsFinite(); }

private:
    void Set(int row, int col, const char* text) {
        SetElement(row, col, std::string(text) == "-" ? SCReal(SC_INDETERMINATE) : SCReal(QDString(text)));
    }
};

// The shape a scatter graph hands a fit: x, then the y column.
PCalcGraphData Union(XYColumns* columns) {
    PCalcGraphData xy(columns);
    return PCalcGraphData(new CalcGraphDataUnion(PCalcGraphData(new CalcGraphDataSubinterval(xy, 0, 0)),
                                                 PCalcGraphData(new CalcGraphDataSubinterval(xy, 1, 1))));
}
PCalcGraphData Series(const std::vector<std::pair<const char*, const char*>>& rows) {
    return Union(new XYColumns(rows));
}

double At(const QDExpression& e, const char* x) {
    QDExpression f = e;
    const obcd v = f.EvaluateAtOBCD(QDExpression("x", 0), SCReal(QDString(x)).Value());
    return std::stod(SCReal(v).AsString().Text());
}

// The statistics result a (0), b (1), ... of the last fit.
double Result(int i) {
    obcd v{};
    if (!SystemVars::GetOBCD(static_cast<unsigned short>(0xE486 + i), &v)) return NAN;
    return std::stod(SCReal(v).AsString().Text());
}

SCReal Real(const char* text) { return SCReal(QDString(text)); }

bool Near(const SCReal& a, const SCReal& b, const char* tolerance) {
    const SCReal d = a - b;
    return (d < SCReal() ? -d : d) <= Real(tolerance);
}

bool ListsLeft() {
    for (const char* name : {"SprdXLST", "SprdYLST", "SprdFREQ"})
        if (BMCSSearchVariable("system", name, nullptr, nullptr, nullptr, nullptr) != 48) return true;
    return false;
}

class PicturePlotRegression : public StartedCasTest {};

TEST_F(PicturePlotRegression, LinearFitInBothForms) {
    struct Case {
        int form;
        double a, b;
    };
    for (const Case& c : {Case{1, 1, 2}, Case{0, 2, 1}}) {
        SCOPED_TRACE(c.form);
        SetGSETUP_FLAG(51, c.form);
        PPCGRegressionFunction curve(
            NewPPRegressionCalculator(RegressionLinear, Series({{"1", "3"}, {"2", "5"}, {"3", "7"}})));
        curve.EvaluateFunction(false, 0);
        ASSERT_TRUE(curve.exists() && curve.visible());
        EXPECT_EQ(Result(0), c.a);
        EXPECT_EQ(Result(1), c.b);
        EXPECT_EQ(At(curve.formula, "0"), 1);
        EXPECT_EQ(At(curve.formula, "10"), 21);
        EXPECT_EQ(std::string(curve.AsString().Text()), "2\xEE\x92x+1");
        EXPECT_FALSE(ListsLeft());
    }
    SetGSETUP_FLAG(51, 0);
}

// A break while the statistics lists are filled fails the fit and leaves
// none of them behind.
TEST_F(PicturePlotRegression, BreakLeavesNoLists) {
    const int wasRunning = IsQuandrelRunning();
    SetQuandrelRunning(0);
    SysGlobalSet(kSysBusyPhase, 1);
    PPCGRegressionFunction curve(
        NewPPRegressionCalculator(RegressionLinear, Series({{"1", "3"}, {"2", "5"}, {"3", "7"}})));
    curve.EvaluateFunction(false, 0);
    SysGlobalSet(kSysBusyPhase, 0);
    SysGlobalSet(kSysBreakSeen, 0);
    SetQuandrelRunning(wasRunning);
    EXPECT_FALSE(curve.visible());
    EXPECT_FALSE(ListsLeft());
}

// A point counts with both its values; the exponential kinds leave out y
// below 1E-10 and keep their own rule for x.
TEST_F(PicturePlotRegression, PointsEachModelCounts) {
    PCalcGraphData series = Series({{"1", "2"}, {"-", "4"}, {"3", "0"}, {"4", "8"}, {"5", "16"}});
    struct Case {
        int kind, usable, warning;
    };
    for (const Case& c : {Case{RegressionLinear, 4, 0}, Case{RegressionExponential, 3, 2},
                          Case{RegressionPower, 3, 2}, Case{RegressionMedMed, 4, 0}, Case{RegressionSinusoidal, 4, 0}}) {
        SCOPED_TRACE(c.kind);
        std::unique_ptr<CGRegressionCalculator> calc(NewPPRegressionCalculator(c.kind, series));
        ASSERT_NE(calc, nullptr);
        EXPECT_EQ(calc->NUsableDataPoints(), c.usable);
        EXPECT_EQ(calc->ComputationWarning(), c.warning);
    }
    EXPECT_EQ(NewPPRegressionCalculator(14, series), nullptr);
    std::unique_ptr<CGRegressionCalculator> copy(NewPPRegressionCalculator(RegressionFunction, series));
    EXPECT_EQ(copy->Type(), RegressionFunction);
}

// In the t-x and t-y graphs a blank cell in column 1 ends the data used;
// the x-y graph fails on an x without its y after the first point.
TEST_F(PicturePlotRegression, TimeGraphsFitTheLeadingRows) {
    PCalcGraphData series = Series({{"1", "3"}, {"2", "5"}, {"3", "7"}, {"4", "-"}, {"5", "100"}});
    SetGSETUP_FLAG(51, 1);
    for (int mode : {1, 2}) {
        PPCGRegressionFunction curve(NewPPRegressionCalculator(RegressionLinear, series));
        curve.EvaluateFunction(false, mode);
        ASSERT_TRUE(curve.visible()) << mode;
        EXPECT_EQ(At(curve.formula, "10"), 21);
        EXPECT_EQ(curve.calculator->series.Get(), series.Get()) << "the whole series is kept";
    }
    PPCGRegressionFunction xy(NewPPRegressionCalculator(RegressionLinear, series));
    xy.EvaluateFunction(false, 0);
    EXPECT_TRUE(xy.exists());
    EXPECT_FALSE(xy.visible());
    EXPECT_FALSE(ListsLeft());
    SetGSETUP_FLAG(51, 0);
}

// Degree 5 over x near 100: the least squares keeps its digits where sums
// of x^10 in 15 digits would swallow them (such a fit missed the points by
// about 10 and turned the sign of the x^5 coefficient).
TEST_F(PicturePlotRegression, QuinticFarFromZeroKeepsItsDigits) {
    const char* coefficient[6] = {"2", "-3", "0.5", "0.25", "-0.01", "0.001"};
    std::vector<SCReal> xs, ys;
    for (int x = 100; x <= 107; ++x) {
        SCReal y, p = Real("1");
        for (const char* c : coefficient) {
            y += Real(c) * p;
            p *= Real(std::to_string(x).c_str());
        }
        xs.push_back(Real(std::to_string(x).c_str()));
        ys.push_back(y);
    }
    PPCGPolynomialRegressionCalculator quintic(Union(new XYColumns(xs, ys)), 5);
    SCReal c[6];
    ASSERT_TRUE(quintic.CentredCoefficients(c));
    for (size_t i = 0; i < xs.size(); ++i) {
        SCReal fitted, p = Real("1");
        for (const SCReal& k : c) {
            fitted += k * p;
            p *= xs[i];
        }
        EXPECT_TRUE(Near(fitted, ys[i], "0.0001")) << "through the point at x = " << 100 + i;
    }
    EXPECT_TRUE(Near(c[5], Real("0.001"), "0.0000001"));
    EXPECT_TRUE(Near(c[4], Real("-0.01"), "0.000001"));
    EXPECT_TRUE(Near(c[3], Real("0.25"), "0.001"));
    QDExpression curve, formula;
    ASSERT_TRUE(quintic.RegressionCurve(curve, formula, false));
    EXPECT_NEAR(At(formula, "104"), std::stod(RoundedString(ys[4], 10).Text()), 0.01);
}

// Six points give a curve through them; a single empty x cell fails the
// fit as a whole.
TEST_F(PicturePlotRegression, QuinticNeedsEveryValue) {
    // y = x^5 - x.
    PCalcGraphData six = Series({{"1", "0"}, {"2", "30"}, {"3", "240"}, {"4", "1020"}, {"5", "3120"}, {"6", "7770"}});
    PPCGRegressionFunction curve(NewPPRegressionCalculator(RegressionQuintic, six));
    curve.EvaluateFunction(false, 0);
    ASSERT_TRUE(curve.visible());
    for (const char* x : {"1", "3", "6", "7"}) {
        const double v = std::stod(x);
        EXPECT_NEAR(At(curve.formula, x), std::pow(v, 5) - v, 1e-6) << x;
    }

    PPCGRegressionFunction holed(NewPPRegressionCalculator(
        RegressionQuintic, Series({{"1", "0"}, {"2", "30"}, {"-", "240"}, {"4", "1020"}, {"5", "3120"}, {"6", "7770"},
                                   {"7", "16800"}})));
    holed.EvaluateFunction(false, 0);
    EXPECT_TRUE(holed.exists());
    EXPECT_FALSE(holed.visible());
}

// A graph function's copy takes the function's text and is never fitted.
TEST_F(PicturePlotRegression, GraphFunctionCopyKeepsItsText) {
    gfunction py1(QDString("x^2-2"));
    PCalcGraphData series = Series({{"1", "1"}, {"2", "2"}});
    PPCGRegressionFunction copy(NewPPRegressionCalculator(RegressionFunction, series));
    copy.EvaluateFunction(false, 3, &py1);
    EXPECT_TRUE(copy.visible());
    EXPECT_TRUE(copy.IsFunctionCopy());
    EXPECT_EQ(std::string(copy.gfunction::AsString().Text()), std::string(py1.AsString().Text()));
    // Refreshed from itself, as after a change of the sheet.
    copy.EvaluateFunction(false, 3, &copy);
    EXPECT_TRUE(copy.visible());
    EXPECT_EQ(std::string(copy.gfunction::AsString().Text()), std::string(py1.AsString().Text()));
}

} // namespace
