// Selected ellipses and polygons: their measures and texts, the typed
// equation of a conic (refused, the drawing unchanged, unless it is a conic
// the object can take), polygon vertices as a matrix, and the selector's
// polygons made from selected sides or kept with them.
#include <gtest/gtest.h>

#include "SelectionTestSupport.h"

#include <string>
#include <vector>

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/GeometryTestSupport.h"
#include "apps/geometry-objects/GConic.h"
#include "apps/geometry-objects/GPointPlot.h"
#include "apps/geometry-objects/GPolygon.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry/EllipseGeometrySelection.h"
#include "apps/geometry/GeometryObjectSelector.h"
#include "apps/geometry/GeometryStaticGlobals.h"
#include "apps/geometry/PolygonGeometrySelection.h"
#include "cas/support/NumericFixture.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/LinearMathObject.h"

using namespace geomtest;

namespace {

// Builds conics and polygons straight in the drawing's engine `e` and hands back the raw pointer,
// so that a test can wrap the object in a selection, change it and then read the object itself
// again.
class ShapeSelection : public seltest::Drawing {
protected:
    // The conic a x² + b y² + f = 0.
    gellipse* Conic(const char* a, const char* b, const char* f) {
        // The first two coefficients belong to x² and y² and the last is the constant; the three
        // zeros leave out the other terms. Conic("1", "4", "-4") is x² + 4y² = 4, or x²/4 + y² =
        // 1.
        auto* o = new gellipse(s_ellipse(R(a), R(b), R("0"), R("0"), R("0"), R(f)));
        e.add(o);
        return o;
    }
    gpolygon* Polygon(std::vector<gpoint*> corners) {
        auto* p = new gpolygon;
        // The order of the corners is the order of the outline: the same points in another order
        // can make a polygon that crosses itself.
        for (gpoint* v : corners) p->vertices.add(v);
        e.add(p);
        return p;
    }
};

} // namespace

TEST_F(ShapeSelection, EllipseMeasuresAndTexts) {
    gellipse* ellipse = Conic("1", "4", "-4"); // semi-axes 2 and 1
    ellipse->name(QDString("c"));
    EllipseGeometrySelection s(ellipse);
    // The area is pi · 2 · 1. The circumference below is 2 pi · sqrt((2² + 1²) / 2) = 9.934588,
    // the root-mean-square approximation; the exact perimeter is about 9.688.
    EXPECT_STREQ(s.AsString(kSelectArea).Text(), "6.283185");
    EXPECT_STREQ(s.AsString(kSelectCircumference).Text(), "9.934588");
    EXPECT_STREQ(s.AsString(kSelectName).Text(), "c");
    EXPECT_STREQ(s.AsString(kSelectEquation).Text(), ellipse->conic.equation_as_string().Text());
    EXPECT_STREQ(s.Title(kSelectCircumference).Text(), "Circum.");
    EXPECT_STREQ(s.Title(kSelectEquation).Text(), "");
    s.SetDisplayType(kSelectArea);
    EXPECT_TRUE(s.IsScalar());
    EXPECT_FALSE(s.IsLocked(&e)) << "area is never locked";
    // A new selection of the same ellipse starts with the type set through `s`, so the last type
    // outlives the selection object. The reset of the static globals brings back the equation,
    // which keeps one test's choice out of the next.
    EXPECT_EQ(EllipseGeometrySelection(ellipse).LastDisplayType(), kSelectArea);
    ResetGeometryStaticGlobals();
    EXPECT_EQ(EllipseGeometrySelection(ellipse).LastDisplayType(), kSelectEquation);
}

TEST_F(ShapeSelection, TypedConicEquations) {
    gellipse* ellipse = Conic("1", "4", "-4");
    ASSERT_EQ(e.resolve_constraints(), 0);
    EllipseGeometrySelection s(ellipse);
    s.SetDisplayType(kSelectEquation);
    // A copy, not a reference: a refused equation is compared with the conic as it was, even if
    // the object were altered.
    const s_ellipse before = ellipse->conic;
    // Mended: an equation that is no conic, or one of another kind, changes
    // nothing and is refused (it was reported as done).
    for (const char* text : {"y=2x+1", "x^2+y^2=4", "y=x^2", "2+", ""}) {
        // The refused texts are a line, a circle, a parabola, an unfinished sum and an empty text.
        QDString typed(text);
        EXPECT_FALSE(s.OnLockConstraint(&e, &typed)) << text;
        EXPECT_TRUE(ellipse->conic == before) << text;
        EXPECT_FALSE(s.IsLocked(&e)) << text;
    }
    // x²/9 + y² = 1 has semi-axes 3 and 1, hence the area of 3 pi.
    QDString wider("x^2+9y^2=9");
    ASSERT_TRUE(s.OnLockConstraint(&e, &wider));
    EXPECT_STREQ(s.AsString(kSelectArea).Text(), "9.424778") << "3 pi";
    EXPECT_TRUE(s.IsLocked(&e));
    s.OnUnlockConstraint(&e);
    EXPECT_FALSE(s.IsLocked(&e));
    QDString hyperbola("x^2-y^2=1");
    EXPECT_TRUE(s.OnLockConstraint(&e, &hyperbola)) << "an ellipse may become a hyperbola";
    EXPECT_EQ(ellipse->conic.type, CONIC_HYPERBOLA);

    // With the name as display type the same call renames the ellipse and shows its name, but
    // constrains nothing, so no lock is reported.
    s.SetDisplayType(kSelectName);
    QDString name("k");
    EXPECT_TRUE(s.OnLockConstraint(&e, &name));
    EXPECT_STREQ(ellipse->get_name().Text(), "k");
    EXPECT_TRUE(ellipse->name_shown());
    EXPECT_FALSE(s.IsLocked(&e));
}

TEST_F(ShapeSelection, PolygonMeasuresAndVertices) {
    gpoint* a = Point("0", "0");
    gpoint* b = Point("4", "0");
    gpoint* c = Point("0", "3");
    PolygonGeometrySelection s(Polygon({a, b, c}), true);
    // A right triangle with legs 4 and 3 and hypotenuse 5: area 4 · 3 / 2, perimeter 4 + 3 + 5.
    EXPECT_STREQ(s.AsString(kSelectArea).Text(), "6");
    EXPECT_STREQ(s.AsString(kSelectCircumference).Text(), "12");
    EXPECT_STREQ(s.AsString(kSelectName).Text(), "");
    EXPECT_STREQ(s.Title(kSelectCircumference).Text(), "Perimeter");
    CLinearMathObject math;
    s.AsMathInput(math);
    ASSERT_TRUE(math.IsValidObject());
    // One column per vertex: the first row holds the x values, the second the y values.
    EXPECT_STREQ(math->ConvertToText().Text(), "[[0,4,0],[0,0,3]]");

    gpoint* d = Point("4", "3");
    // The sides a-d and b-c cross at (2, 1.5). The area text then carries "**" in front; the
    // number is taken from AsScalar, so this checks the mark and the rounding, not the value.
    PolygonGeometrySelection bow(Polygon({a, d, b, c}), true);
    EXPECT_STREQ(bow.AsString(kSelectArea).Text(), ("**" + std::string(bow.AsScalar(kSelectArea).AsRoundedString(7).Text())).c_str());

    // A vertex going takes the polygon along; asking leaves its mark alone.
    EXPECT_FALSE(s.MemberIsMarkedForDeletion());
    c->set_marked_for_deletion(true);
    EXPECT_TRUE(s.MemberIsMarkedForDeletion());
    EXPECT_FALSE(s.Object(0)->marked_for_deletion());
}

TEST_F(ShapeSelection, SelectorPolygons) {
    gpoint* a = Point("0", "0");
    gpoint* b = Point("4", "0");
    gpoint* c = Point("0", "3");
    std::vector<gobject*> sides;
    // Each side ends where the next begins and the last returns to `a`; the selector needs that
    // closed ring to see a triangle.
    for (auto [p, q] : std::vector<std::pair<gpoint*, gpoint*>>{{a, b}, {b, c}, {c, a}}) {
        sides.push_back(new gsegment(p, q));
        e.add(sides.back());
    }
    for (gobject* o : sides) o->set_selected(true);
    GeometryObjectSelector selector(&e.display_list, GeometryObjectSelector::kEverything);
    PGeometrySelection chain(selector.get_current_selection());
    ASSERT_TRUE(chain);
    ASSERT_EQ(chain->type(), 6) << "three sides closing into a triangle";
    // The cast relies on the type 6 asserted just before.
    auto* made = static_cast<PolygonGeometrySelection*>(chain.Get());
    EXPECT_FALSE(made->m_explicit);
    EXPECT_STREQ(made->AsString(kSelectArea).Text(), "6");
    EXPECT_EQ(made->IsExplicit(&e), nullptr);

    gpolygon* drawn = Polygon({a, b, c});
    drawn->set_ui(gobject::kSelected, true);
    // The answer follows the drawing at the time of the call: the same selection gave null before
    // this polygon with its corners was added.
    EXPECT_EQ(made->IsExplicit(&e), drawn);
    PGeometrySelection kept(selector.get_current_selection());
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->type(), 6);
    // With the sides and the polygon both selected, the selection holds the drawn polygon itself
    // instead of one made from the sides.
    EXPECT_TRUE(static_cast<PolygonGeometrySelection*>(kept.Get())->m_explicit);
    EXPECT_EQ(kept->Object(0), drawn);

    e.display_list.select_all(false);
    // The polygon's mark is cleared by the flag that set it, leaving the ellipse alone selected
    // for the next query.
    drawn->set_ui(gobject::kSelected, false);
    gellipse* ellipse = Conic("1", "4", "-4");
    ellipse->set_selected(true);
    PGeometrySelection one(selector.get_current_selection());
    ASSERT_TRUE(one);
    EXPECT_EQ(one->type(), 5);
}

TEST_F(ShapeSelection, PointPlotAsItsRows) {
    auto* plot = new gpointplot(2);
    e.add(plot);
    plot->add_point(R("1"), R("-0.5"));
    plot->add_point(R("2"), R("3"));
    plot->set_selected(true);
    GeometryObjectSelector selector(&e.display_list, GeometryObjectSelector::kEverything);
    PGeometrySelection made(selector.get_current_selection());
    ASSERT_TRUE(made);
    ASSERT_EQ(made->type(), 12);
    // Here each row is one point, whereas a polygon's matrix has a column for each vertex.
    EXPECT_STREQ(made->AsString(kSelectEquation).Text(), "[[1,-0.5],[2,3]]");
    CLinearMathObject math;
    made->AsMathInput(math);
    ASSERT_TRUE(math.IsValidObject());
    EXPECT_STREQ(math->ConvertToText().Text(), "[[1,-0.5],[2,3]]");
}
