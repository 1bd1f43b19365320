// Selected graphs: the formula shown with "y=" or "r=", a typed formula
// replacing the curve's, a parametric curve's pair, the typed-formula
// cleaning, the display type function and polar graphs share, and the
// graph dialog that is not there yet.
#include <gtest/gtest.h>

#include "SelectionTestSupport.h"

#include <string>
#include <vector>

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/GeometryTestSupport.h"
#include "apps/geometry-objects/GFunction.h"
#include "apps/geometry-objects/GParametricCurve.h"
#include "apps/geometry/GeometryObjectSelector.h"
#include "apps/geometry/GeometryStaticGlobals.h"
#include "apps/geometry/GraphGeometrySelections.h"
#include "cas/kernel/QDExpression.h"
#include "cas/support/NumericFixture.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/LinearMathObject.h"

using namespace geomtest;

namespace {

std::string GraphText(const QDString& s) { return s.Text() ? s.Text() : ""; }

class GraphSelection : public seltest::Drawing {};

} // namespace

TEST_F(GraphSelection, CleaningATypedFormula) {
    struct Case {
        const char *typed, *clean;
    };
    for (const Case& c : {Case{"y=x^2", "x^2"}, Case{" y = x+1", " x+1"}, Case{"r=2sin(\xED\x6E)", "2sin(\xED\x6E)"},
                          Case{"x=y", "x=y"}, Case{"x^2", "x^2"}})
        EXPECT_EQ(GraphText(FunctionGeometrySelection::CleanString(QDString(c.typed))), c.clean) << c.typed;
    EXPECT_FALSE(FunctionGeometrySelection::IsAcceptableFunction(QDExpression("x+\xEE\x01", 0)));
    EXPECT_TRUE(FunctionGeometrySelection::IsAcceptableFunction(QDExpression("x^2", 0)));
}

TEST_F(GraphSelection, FunctionFormulaShownAndReplaced) {
    auto* f = new gfunction(QDString("x^2"));
    e.add(f);
    FunctionGeometrySelection s(f);
    EXPECT_EQ(GraphText(s.AsString(kSelectEquation)), "y=x^2");
    QDString typed("y=2x+1");
    s.SetDisplayType(kSelectEquation);
    ASSERT_TRUE(s.OnLockConstraint(&e, &typed));
    EXPECT_EQ(GraphText(s.AsString(kSelectEquation)), "y=2" "\xEE\x92" "x+1");
    CLinearMathObject math;
    s.AsMathInput(math);
    ASSERT_TRUE(math.IsValidObject());
    EXPECT_EQ(GraphText(math->ConvertToText()), GraphText(s.AsString(0)));
    // No dialog yet: the dialog item is not handled, and says nothing.
    s.SetDisplayType(kSelectDialog);
    QDString message("left over");
    EXPECT_FALSE(s.OwnDisplay(nullptr, message));
    EXPECT_EQ(GraphText(message), "");

    auto* polar = new gpolar_function(QDString("2"), SWInterval(R("0"), R("6.28318530717958")));
    e.add(polar);
    PolarFunctionGeometrySelection r(polar);
    EXPECT_EQ(GraphText(r.AsString(kSelectEquation)), "r=2");
    EXPECT_EQ(r.LastDisplayType(), kSelectDialog) << "shared with function graphs";
}

TEST_F(GraphSelection, ParametricCurveTakesATypedPair) {
    auto* c = new gparametric_curve(QDString("cos(t)"), QDString("sin(t)"), SWInterval(R("0"), R("1")));
    e.add(c);
    ParametricCurveGeometrySelection s(c);
    EXPECT_EQ(GraphText(s.AsString(kSelectEquation)), "[cos(t),sin(t)]");
    QDString typed("[t,t^2]");
    ASSERT_TRUE(s.OnLockConstraint(&e, &typed));
    EXPECT_EQ(GraphText(s.AsString(kSelectEquation)), "[t,t^2]");
    CLinearMathObject math;
    s.AsMathInput(math);
    ASSERT_TRUE(math.IsValidObject());
    EXPECT_EQ(GraphText(math->ConvertToText()), "[[t],[t^2]]");

    c->set_selected(true);
    GeometryObjectSelector selector(&e.display_list, GeometryObjectSelector::kEverything);
    PGeometrySelection made(selector.get_current_selection());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->type(), 10);
}
