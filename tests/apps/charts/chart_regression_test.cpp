// Regressions over a chart's series: the formula in the user's units and
// the curve in the chart's, the points each model can use and needs, the
// statistics lists that never outlive a fit, and the own polynomial fit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/charts/CGRegressionCalculator.h"
#include "apps/charts/CGRegressionFunction.h"
#include "apps/charts/CalcGraphDataViews.h"
#include "apps/charts/CalcGraphPointerTarget.h"
#include "apps/charts/CalcGraphSelections.h"
#include "apps/charts/SpreadsheetGraphDescription.h"
#include "apps/geometry/GraphGeometrySelections.h"
#include "apps/graphics/Graph.h"
#include "cas/support/StartedCasFixture.h"
#include "core/storage/MCSVariables.h"
#include "system/SetupFlags.h"

namespace chart_regression_test {

// y values stored in chart units, 10^shift times smaller than the user's.
class ScaledColumn : public SimpleCalcGraphData {
public:
    ScaledColumn(const std::vector<const char*>& ys, int shift)
        : SimpleCalcGraphData(static_cast<int>(ys.size()), 1), shift(shift) {
        for (size_t i = 0; i < ys.size(); ++i) {
            SCReal v = std::string(ys[i]) == "-" ? SCReal(SC_INDETERMINATE) : SCReal(QDString(ys[i]));
            ShiftSCRealExponent(v, shift);
            SetElement(static_cast<int>(i), 0, v);
        }
    }
    bool HaveData(int row, int col) override { return Element(row, col).IsFinite(); }
    int Shift() override { return shift; }
    void UnshiftData(int, int, SCReal& v) override { ShiftSCRealExponent(v, -shift); }
    void ShiftData(SCReal& v) override { ShiftSCRealExponent(v, shift); }
    int shift;
};

// The regression shape of a line chart: x = 1, 2, 3 ... and column 0 of
// the y values.
PCalcGraphData Series(const std::vector<const char*>& ys, int shift = 0) {
    PCalcGraphData y(new ScaledColumn(ys, shift));
    return PCalcGraphData(new CalcGraphDataUnion(PCalcGraphData(new CalcGraphDataIndex(static_cast<int>(ys.size()))),
                                                 PCalcGraphData(new CalcGraphDataSubinterval(y, 0, 0))));
}

std::string At(const QDExpression& e, const char* x) {
    QDExpression f = e;
    const obcd v = f.EvaluateAtOBCD(QDExpression("x", 0), SCReal(QDString(x)).Value());
    return RoundedString(SCReal(v), 8).Text();
}

class ChartRegression : public StartedCasTest {};

TEST_F(ChartRegression, LinearFormulasInBothFormsAndTheChartsScale) {
    for (int form : {0, 1}) {
        SCOPED_TRACE(form);
        SetGSETUP_FLAG(51, form);
        CGLinearRegressionCalculator linear(Series({"3", "5", "7", "9"}));
        QDExpression curve, formula;
        ASSERT_TRUE(linear.RegressionCurve(curve, formula, false));
        EXPECT_EQ(At(formula, "0"), "1");
        EXPECT_EQ(At(formula, "10"), "21");
        EXPECT_EQ(BMCSSearchVariable("system", "SprdXLST", nullptr, nullptr, nullptr, nullptr), 48)
            << "the temporary lists are gone";
    }
    SetGSETUP_FLAG(51, 0);
    // A y scale of 10^3: the curve's coefficients are 1000 times the shown
    // ones.
    CGLinearRegressionCalculator scaled(Series({"3", "5", "7", "9"}, 3));
    EXPECT_EQ(scaled.Shift(), 3);
    EXPECT_EQ(scaled.DataIndex(), 0);
    QDExpression curve, formula;
    ASSERT_TRUE(scaled.RegressionCurve(curve, formula, false));
    EXPECT_EQ(At(formula, "10"), "21");
    EXPECT_EQ(At(curve, "10"), "21000");
}

TEST_F(ChartRegression, ModelsCountTheirUsablePoints) {
    PCalcGraphData series = Series({"2", "0", "4", "8"});
    CGExponentialRegressionCalculator exponential(series);
    EXPECT_EQ(exponential.NUsableDataPoints(), 3);
    EXPECT_EQ(exponential.ComputationWarning(), 2) << "y below 1e-10 is left out";
    QDExpression curve, formula;
    EXPECT_TRUE(exponential.RegressionCurve(curve, formula, false));
    CGExponentialRegressionCalculator alone(Series({"0", "-", "5"}));
    EXPECT_EQ(alone.ComputationWarning(), 1);
    // A point with an x but no y after the first one cannot be left out.
    CGLinearRegressionCalculator holed(Series({"2", "4", "-", "8"}));
    EXPECT_TRUE(holed.HasEnoughData());
    EXPECT_FALSE(holed.RegressionCurve(curve, formula, false));
    EXPECT_EQ(BMCSSearchVariable("system", "SprdYLST", nullptr, nullptr, nullptr, nullptr), 48);

    // The smallest number of points each model fits.
    const struct {
        int type, needed;
    } minimum[] = {{RegressionLinear, 2}, {RegressionQuadratic, 3}, {RegressionQuartic, 5}, {RegressionQuintic, 6},
                   {RegressionSinusoidal, 4}, {RegressionLogistic, 3}, {RegressionMedMed, 3}};
    const std::vector<const char*> ys = {"1", "4", "2", "8", "5", "7", "3"};
    for (const auto& m : minimum) {
        SCOPED_TRACE(m.type);
        std::unique_ptr<CGRegressionCalculator> few(NewRegressionCalculator(
            m.type, Series(std::vector<const char*>(ys.begin(), ys.begin() + m.needed - 1))));
        std::unique_ptr<CGRegressionCalculator> enough(
            NewRegressionCalculator(m.type, Series(std::vector<const char*>(ys.begin(), ys.begin() + m.needed))));
        EXPECT_FALSE(few->HasEnoughData());
        EXPECT_TRUE(enough->HasEnoughData());
        EXPECT_EQ(enough->Type(), m.type);
    }
}

TEST_F(ChartRegression, TheOwnPolynomialFitAndItsFailures) {
    // y = x^5 - x on x = 1 .. 6, drawn with a y scale of 10^-2.
    CGPolynomialRegressionCalculator quintic(Series({"0", "30", "240", "1020", "3120", "7770"}, -2), 5);
    QDExpression curve, formula;
    ASSERT_TRUE(quintic.RegressionCurve(curve, formula, false));
    EXPECT_EQ(At(formula, "7"), "16800");
    EXPECT_EQ(At(curve, "7"), "168");

    // All points on one x: singular.
    auto* column = new SimpleCalcGraphData(6, 2);
    for (int r = 0; r < 6; ++r) {
        column->SetElement(r, 0, ChartReal(2));
        column->SetElement(r, 1, ChartReal(r));
    }
    CGPolynomialRegressionCalculator singular(PCalcGraphData(column), 5);
    QDExpression untouched("7", 0);
    EXPECT_FALSE(singular.RegressionCurve(curve, untouched, false));
    // A hole fails the own fit as a whole.
    CGPolynomialRegressionCalculator holed(Series({"1", "2", "-", "4", "5", "6", "7"}), 5);
    SCReal c[6];
    EXPECT_FALSE(holed.RegressionCoefficients(c));
}

// A regression curve follows its data: gone below the model's minimum,
// back when the data return; a failed fit exists without showing. Its text
// rounds to 4 digits while the curve keeps them all.
TEST_F(ChartRegression, CurvesFollowTheirDataAndShowRoundedFormulas) {
    auto* column = new ScaledColumn({"123469.04567", "123481.39134", "123493.73701"}, 0);
    PCalcGraphData y(column);
    PCalcGraphData xy(new CalcGraphDataUnion(PCalcGraphData(new CalcGraphDataIndex(3)),
                                             PCalcGraphData(new CalcGraphDataSubinterval(y, 0, 0))));
    SetGSETUP_FLAG(51, 0);
    CGRegressionFunction curve(new CGLinearRegressionCalculator(xy));
    curve.EvaluateFunction(false);
    EXPECT_TRUE(curve.exists());
    EXPECT_TRUE(curve.visible());
    const std::string text = curve.AsString().Text();
    EXPECT_NE(text.find("12.35"), std::string::npos) << text;
    EXPECT_NE(text.find("123457"), std::string::npos) << text;
    EXPECT_EQ(At(curve.formula, "4"), "123506.08") << "the formula keeps every digit";
    EXPECT_EQ(RoundedString(curve.graph()->Y(ChartReal(4)), 10).Text(), std::string("123506.0827"));
    RegressionDescription d;
    curve.GetDescription(d, false);
    EXPECT_EQ(d.type, 1);
    EXPECT_EQ(d.series, 0);

    for (int r : {1, 2}) column->SetElement(r, 0, SCReal(SC_INDETERMINATE));
    curve.EvaluateFunction(false);
    EXPECT_FALSE(curve.exists());
    EXPECT_FALSE(curve.visible());
    column->SetElement(1, 0, ChartReal(5));
    column->SetElement(2, 0, ChartReal(9));
    curve.EvaluateFunction(false);
    EXPECT_TRUE(curve.visible());

    auto* flat = new SimpleCalcGraphData(6, 2);
    for (int r = 0; r < 6; ++r) {
        flat->SetElement(r, 0, ChartReal(2));
        flat->SetElement(r, 1, ChartReal(r));
    }
    CGRegressionFunction singular(new CGPolynomialRegressionCalculator(PCalcGraphData(flat), 5));
    singular.EvaluateFunction(false);
    EXPECT_TRUE(singular.exists());
    EXPECT_FALSE(singular.visible());
}

// Selected in a drawing, a regression curve shows its rounded fitted
// formula, not the curve it draws; before any fit that formula is empty.
TEST_F(ChartRegression, SelectedCurveShowsItsFittedFormula) {
    SetGSETUP_FLAG(51, 0);
    auto* curve = new CGRegressionFunction(new CGLinearRegressionCalculator(Series({"3.123456", "5.123456", "7.123456"}, 2)));
    PQDLinkableObject holdCurve(curve);
    EXPECT_EQ(std::string(FunctionGeometrySelection(curve).AsString(0).Text()), "y=");
    curve->EvaluateFunction(false);
    const std::string text = FunctionGeometrySelection(curve).AsString(0).Text();
    EXPECT_NE(text.find("1.123"), std::string::npos) << text;
    EXPECT_EQ(text.find("1.123456"), std::string::npos) << text;
    EXPECT_EQ(text, std::string("y=") + curve->AsString().Text());

    auto* plain = new gfunction(QDString("x^2"));
    PQDLinkableObject holdPlain(plain);
    EXPECT_EQ(std::string(FunctionGeometrySelection(plain).AsString(0).Text()), "y=x^2");
}

// A picked chart curve copied to the clipboard carries "y=" and the fitted
// formula in the user's units, not the scaled curve it draws; pasted over
// the same series, that text is drawn where the regression is. A pasted
// function copied again keeps its own text.
TEST_F(ChartRegression, ACopiedCurveCarriesItsFormulaBackToAPaste) {
    SetGSETUP_FLAG(51, 0);
    // The chart's data, and the (x, y) table of its regression.
    PCalcGraphData column(new ScaledColumn({"300", "500", "700"}, 2));
    PCalcGraphData series(new CalcGraphDataUnion(PCalcGraphData(new CalcGraphDataIndex(3)),
                                                 PCalcGraphData(new CalcGraphDataSubinterval(column, 0, 0))));
    auto* curve = new CGRegressionFunction(new CGLinearRegressionCalculator(series));
    PQDLinkableObject holdCurve(curve);
    curve->EvaluateFunction(false);
    ASSERT_TRUE(curve->visible());
    SingleGeometrySelectionClipboard copy(new ChartCurveSelection(curve));
    ASSERT_TRUE(copy.FormatIsAvailable(QDClipboard::FormatText));
    QDString text;
    copy.AsString(text);
    EXPECT_EQ(std::string(text.Text()), std::string("y=") + curve->AsString().Text());
    EXPECT_NE(std::string(curve->AsString().Text()), std::string(curve->gfunction::AsString().Text()))
        << "the drawn curve is scaled";

    const QDString function = PastedFunctionText(&copy);
    ASSERT_FALSE(function.IsEmpty()) << text.Text();
    auto* pasted = new CGScaledFunction(function, column);
    PQDLinkableObject holdPasted(pasted);
    for (const char* x : {"0", "2.5", "7"})
        EXPECT_EQ(RoundedString(pasted->graph()->Y(SCReal(QDString(x))), 8).Text(),
                  std::string(RoundedString(curve->graph()->Y(SCReal(QDString(x))), 8).Text()))
            << x;

    SingleGeometrySelectionClipboard again(new ChartCurveSelection(pasted));
    again.AsString(text);
    EXPECT_EQ(std::string(text.Text()), std::string("y=") + function.Text());
}

// A function pasted over a series with a y scale of 10^3 is drawn 1000
// times higher, in line with the scaled data.
TEST_F(ChartRegression, PastedFunctionsFollowTheSeriesScale) {
    PCalcGraphData scaled(new ScaledColumn({"1", "2"}, 3));
    CGScaledFunction pasted(QDString("2*x"), scaled);
    EXPECT_EQ(RoundedString(pasted.graph()->Y(ChartReal(5)), 10).Text(), std::string("10000"));
    std::unique_ptr<Graph> copy(pasted.graph()->clone());
    EXPECT_EQ(RoundedString(copy->Y(ChartReal(5)), 10).Text(), std::string("10000"));
}

} // namespace chart_regression_test
