// Selected labels: a measurement's caption and value and the caption a
// typed name sets, an expression's text, value and typed expression, a
// text label's caption, a math label's text, and the selector's choice of
// a selected measurement.
#include <gtest/gtest.h>

#include <string>

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/GeometryTestSupport.h"
#include "apps/geometry-objects/GAnnotation2D.h"
#include "apps/geometry-objects/GExpression.h"
#include "apps/geometry-objects/GMeasurement.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry/AnnotationGeometrySelections.h"
#include "apps/geometry/GeometryObjectSelector.h"
#include "apps/geometry/GeometryStaticGlobals.h"
#include "apps/geometry/LineGeometrySelection.h"
#include "cas/support/NumericFixture.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/StringMathObject.h"
#include "system/GeometrySetupFlags.h"

using namespace geomtest;

namespace {

// Text() can be a null pointer, and a std::string must not be built from null, so a null text is
// compared as the empty string.
std::string Txt(const QDString& s) { return s.Text() ? s.Text() : ""; }

// Each test gets its own engine and saves the four setup flags, because those flags are global and
// would otherwise carry over into the next test.
class LabelSelection : public castest::NumericTest {
protected:
    void SetUp() override {
        castest::NumericTest::SetUp();
        for (int f = 0; f < 4; ++f) saved[f] = GetGeometrySETUP_FLAG(f);
        SetGeometrySETUP_FLAG(1, 1);
    }
    // Undoes SetUp in reverse, the base fixture last. The reset is needed because SetDisplayType
    // leaves a remembered display type behind.
    void TearDown() override {
        for (int f = 0; f < 4; ++f) SetGeometrySETUP_FLAG(f, saved[f]);
        ResetGeometryStaticGlobals();
        castest::NumericTest::TearDown();
    }
    // A measurement "1" of the length 5 of a segment.
    gmeasurement* Length() {
        // The ends lie 3 and 4 apart, so the length is 5. The points enter the engine before the
        // segment that uses them, and the drawing is resolved before anything is measured.
        gpoint* a = Pt("0", "0");
        gpoint* b = Pt("3", "4");
        e.add(a);
        e.add(b);
        auto* s = new gsegment(a, b);
        e.add(s);
        e.resolve_constraints();
        auto* selection = new SegmentGeometrySelection(s);
        selection->SetDisplayType(kSelectLength);
        auto* m = new gmeasurement(selection, planetest::P("1", "1"), gmeasurement::kNoAttachment);
        // The name is what an expression such as "@1*2" refers to, so changing it breaks the
        // expression test.
        m->name(QDString("1"));
        e.add(m);
        return m;
    }
    constraint_engine e;
    int saved[4] = {};
};

} // namespace

TEST_F(LabelSelection, MeasurementCaptionAndValue) {
    gmeasurement* m = Length();
    MeasurementGeometrySelection s(m);
    EXPECT_EQ(Txt(s.AsString(kSelectEquation)), Txt(m->Caption()) + Txt(m->GetValueAsString()));
    // The display type decides what a typed text means: under kSelectName it becomes the caption,
    // not a value. The trailing blank must survive, since the value is appended directly.
    s.SetDisplayType(kSelectName);
    QDString caption("side ");
    EXPECT_TRUE(s.OnLockConstraint(&e, &caption));
    EXPECT_EQ(Txt(s.AsString(kSelectName)), "side ");
    EXPECT_EQ(Txt(s.AsString(kSelectEquation)), "side " + Txt(m->GetValueAsString()));

    // The same selection class also wraps a plain text label, which has no value to append, so its
    // equation text is the caption alone.
    auto* text = new gannotation(planetest::P("2", "2"));
    e.add(text);
    text->SetCaption(QDString("note"));
    MeasurementGeometrySelection label(text);
    EXPECT_EQ(Txt(label.AsString(kSelectEquation)), "note");

    // One selected measurement is its own kind; with another object beside
    // it there is no selection at all.
    m->set_selected(true);
    GeometryObjectSelector selector(&e.display_list, GeometryObjectSelector::kEverything);
    PGeometrySelection one(selector.get_current_selection());
    ASSERT_TRUE(one);
    EXPECT_EQ(one->type(), 22);
    text->set_selected(true);
    PGeometrySelection mixed(selector.get_current_selection());
    EXPECT_FALSE(mixed);
}

TEST_F(LabelSelection, ExpressionTextValueAndTypedExpression) {
    // The measurement is needed only through its name in the engine, hence the unused pointer.
    gmeasurement* m = Length();
    (void)m;
    auto* x = new gexpression(planetest::P("0", "5"));
    e.add(x);
    ExpressionGeometrySelection s(x);
    s.SetDisplayType(kSelectExpression);
    // With the length 5 this stands for 5*2. The expression text must come back as typed, while
    // the equation text joins caption and value.
    QDString typed("@1*2");
    ASSERT_TRUE(s.OnLockConstraint(&e, &typed));
    EXPECT_EQ(Txt(s.AsString(kSelectExpression)), "@1*2");
    EXPECT_EQ(Txt(s.AsString(kSelectEquation)), Txt(x->Caption()) + Txt(x->GetValueAsString()));
    s.SetDisplayType(kSelectName);
    QDString caption("twice=");
    EXPECT_TRUE(s.OnLockConstraint(&e, &caption));
    EXPECT_EQ(Txt(s.AsString(kSelectName)), "twice=");
}

TEST_F(LabelSelection, MathLabelTakesTheTypedText) {
    // The label starts as "1", so reading back "x^2" proves that the lock replaced the text.
    auto* a = new gannotation2D(planetest::P("0", "0"), CLinearMathObject(new StringMathObject("1")));
    e.add(a);
    Annotation2DGeometrySelection s(a);
    QDString typed("x^2");
    EXPECT_TRUE(s.OnLockConstraint(&e, &typed));
    CLinearMathObject math;
    s.AsMathInput(math);
    ASSERT_TRUE(math.IsValidObject());
    EXPECT_EQ(Txt(math->ConvertToText()), "x^2");
    EXPECT_EQ(Txt(s.AsString(kSelectAnnotation)), Txt(a->AsString()));
}
