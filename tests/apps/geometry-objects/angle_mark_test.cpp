// Attached angle marks: the arc at the vertex of two lines or segments and
// the label with its size, the four angles the arc can be dragged into,
// the label's place about the vertex, and the links between the halves.
#include <gtest/gtest.h>

#include <string>

#include "CurveTestSupport.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/geometry-objects/GAnnotation2D.h"
#include "apps/geometry-objects/GAttachedAngle.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GSegment.h"
#include "cas/support/NumericFixture.h"
#include "system/GeometrySetupFlags.h"

using namespace geomtest;
using namespace curvetest;
using planetest::P;

namespace {

std::string AText(const QDString& s) { return s.Text() ? s.Text() : ""; }

// Two selected lines or segments (kinds 16 and 17), with a value of their
// own for when no arc can be drawn.
class TwoObjects : public GeometrySelection {
public:
    TwoObjects(gobject* a, gobject* b, int kind) : m_a(a), m_b(b), m_kind(kind) {}
    int type() override { return m_kind; }
    gobject* Object(int n) override { return n == 0 ? as_gobject(m_a) : n == 1 ? as_gobject(m_b) : nullptr; }
    QDString AsString(uint16_t) override { return QDString("own"); }

private:
    PQDLinkableObject m_a;
    PQDLinkableObject m_b;
    int m_kind;
};

class AngleMarks : public castest::NumericTest {
protected:
    void SetUp() override {
        castest::NumericTest::SetUp();
        saved_angle = GetGeometrySETUP_FLAG(2);
        SetGeometrySETUP_FLAG(2, 2); // degrees
    }
    void TearDown() override {
        SetGeometrySETUP_FLAG(2, saved_angle);
        castest::NumericTest::TearDown();
    }
    gpoint* Point(const char* x, const char* y) {
        gpoint* p = Pt(x, y);
        e.add(p);
        return p;
    }
    gsegment* Segment(gpoint* a, gpoint* b) {
        auto* s = new gsegment(a, b);
        e.add(s);
        e.resolve_constraints();
        return s;
    }
    gline* Line(const char* a, const char* b, const char* c) {
        auto* l = new gline();
        l->set_line(s_line(R(a), R(b), R(c)));
        e.add(l);
        return l;
    }
    // The symbol and the label of one selection, linked as the window
    // links them.
    void Pair(gobject* a, gobject* b, int kind) {
        auto* selection = new TwoObjects(a, b, kind);
        symbol = new gmeasurement(selection, P("0", "0"), gmeasurement::kAngleSymbol);
        label = new gmeasurement(selection, P("0", "0"), gmeasurement::kAngleLabel);
        e.add(symbol);
        e.add(label);
        SymbolBehaviour()->label_link = label;
        label->get_attachment_behavior()->symbol_link = symbol;
    }
    gmeasurement::AttachedAngleSymbol* SymbolBehaviour() {
        return static_cast<gmeasurement::AttachedAngleSymbol*>(symbol->get_attachment_behavior());
    }
    gmeasurement::AttachedAngleLabel* LabelBehaviour() {
        return static_cast<gmeasurement::AttachedAngleLabel*>(label->get_attachment_behavior());
    }
    std::string Value() { return AText(label->GetValueAsString()); }
    void Drag(gmeasurement* m, const char* x0, const char* y0, const char* x1, const char* y1) {
        m->apply_movement(nullptr, Movement{P(x0, y0), P(x1, y1), R("0")});
    }

    constraint_engine e;
    gmeasurement* symbol = nullptr;
    gmeasurement* label = nullptr;
    int saved_angle = 0;
};

} // namespace

TEST_F(AngleMarks, TheArcStartsInsideTheAngleAndIsDraggedBetweenTheFour) {
    // Segments from P = (0, 0) to (2, 0) and to (1, √3): 60 degrees, both
    // orders of the members.
    gpoint* p = Point("0", "0");
    gsegment* s1 = Segment(p, Point("2", "0"));
    gsegment* s2 = Segment(p, Point("1", "1.73205080756888"));
    for (bool swapped : {false, true}) {
        Pair(swapped ? s2 : s1, swapped ? s1 : s2, 17);
        EXPECT_EQ(Value(), "60") << swapped;
        EXPECT_EQ(AText(symbol->GetValueAsString()), "60") << swapped;
    }

    // Crossing lines y = x and y = 0 start in quadrant 0; the four angles
    // are 45 or 135 degrees, vertically opposite ones equal.
    Pair(Line("1", "-1", "0"), Line("0", "1", "0"), 16);
    EXPECT_EQ(SymbolBehaviour()->quadrant(), 0);
    struct Case {
        const char* x;
        const char* y;
        const char* value;
    };
    std::string seen[4];
    for (const Case& c : {Case{"3", "1", "45"}, Case{"-3", "-1", "45"}, Case{"1", "3", "135"}, Case{"-1", "-3", "135"}}) {
        Drag(symbol, "0", "0", c.x, c.y);
        EXPECT_EQ(Value(), c.value) << c.x << "," << c.y;
        seen[SymbolBehaviour()->quadrant()] = c.value;
        // The symbol itself never moves.
        EXPECT_EQ(At(symbol->as_point()), "0,0");
    }
    for (const std::string& s : seen) EXPECT_FALSE(s.empty());

    // Undo brings the quadrant back.
    const int before = SymbolBehaviour()->quadrant();
    symbol->set_old_value();
    Drag(symbol, "0", "0", "3", "1");
    symbol->swap_old_and_new_values();
    EXPECT_EQ(SymbolBehaviour()->quadrant(), before);
}

TEST_F(AngleMarks, ParallelLinesGiveNoArcAndNothingToPick) {
    Pair(Line("0", "1", "0"), Line("0", "1", "-2"), 16);
    EXPECT_EQ(Value(), "own");
    Canvas canvas;
    EXPECT_EQ(canvas.InkOf([&](SCWorldWindow* w) {
        symbol->draw(w);
        label->draw(w);
        symbol->highlight(w, true);
        label->highlight(w, true);
    }),
              0);
    const s_region everywhere(P("-10", "-10"), P("10", "10"));
    EXPECT_FALSE(symbol->intersects_region(everywhere));
    EXPECT_FALSE(label->intersects_region(everywhere));
    EXPECT_FALSE(symbol->is_selected_by_box(everywhere, QDRect()));
}

TEST_F(AngleMarks, TheLabelKeepsItsPixelDistanceFromTheVertex) {
    Pair(Line("1", "0", "0"), Line("0", "1", "0"), 16);
    Canvas canvas;
    const SCReal scale = canvas.world->yPixelsPerUnit;
    canvas.InkOf([&](SCWorldWindow* w) { label->draw(w); });
    // A new label sits 40 pixels out on the arc's middle direction.
    EXPECT_TRUE(Near((label->as_point() - s_point()).length() * scale, "40", "1E-9"));
    EXPECT_EQ(AText(label->DisplayString()), "90.00");
    // The text is centred on the label's place.
    EXPECT_TRUE(label->text_box().contains(label->as_point()));

    // Dragged out to 60 pixels on the x axis, it stays there at any zoom.
    const s_point at = label->as_point();
    const SCReal sixty = R("60") / scale;
    Drag(label, AText(at.x.AsString()).c_str(), AText(at.y.AsString()).c_str(), AText(sixty.AsString()).c_str(), "0");
    SCWorldWindow zoomed(canvas.window, s_region(R("-5"), R("-5"), R("5"), R("5")), 1);
    canvas.Pass([&] { label->draw(&zoomed); });
    EXPECT_TRUE(Near(label->as_point().length() * zoomed.yPixelsPerUnit, "60", "1E-6"));
    EXPECT_TRUE(Near(label->as_point().y, "0", "1E-9"));
    EXPECT_TRUE(label->intersects_region(s_region(label->as_point(), label->as_point())));
}

TEST_F(AngleMarks, TheHalvesShareCaptionCopiesAndLinks) {
    Pair(Line("1", "0", "0"), Line("0", "1", "0"), 16);
    symbol->SetCaption(QDString("a="));
    EXPECT_EQ(AText(label->Caption()), "a=");
    EXPECT_EQ(AText(symbol->Caption()), "a=");
    EXPECT_TRUE(symbol->preferred_selection());
    EXPECT_FALSE(symbol->gets_button());
    EXPECT_TRUE(label->gets_button());

    // Both selected: one math label, made from the label.
    Canvas canvas;
    canvas.InkOf([&](SCWorldWindow* w) { label->draw(w); });
    symbol->set_selected(true);
    label->set_selected(true);
    gob_list copies;
    gobject* from_symbol = symbol->copy_to_list(&copies);
    EXPECT_EQ(label->copy_to_list(&copies), nullptr);
    ASSERT_NE(from_symbol, nullptr);
    EXPECT_EQ(AText(static_cast<gannotation2D*>(from_symbol)->AsString()), "a=90.00");

    // A deleted half is no partner; one that is destroyed, by whatever
    // route, takes the other's link with it.
    label->set_deletion_state(gobject::kDeleted);
    EXPECT_EQ(SymbolBehaviour()->label(), nullptr);
    label->set_deletion_state(gobject::kLive);

    auto* selection = new TwoObjects(e.object_list.items()[0], e.object_list.items()[1], 16);
    SCGObject mark(new gmeasurement(selection, P("0", "0"), gmeasurement::kAngleSymbol));
    SCGObject text(new gmeasurement(selection, P("0", "0"), gmeasurement::kAngleLabel));
    auto* m = static_cast<gmeasurement*>(as_gobject(mark));
    auto* t = static_cast<gmeasurement*>(as_gobject(text));
    m->get_attachment_behavior()->label_link = t;
    t->get_attachment_behavior()->symbol_link = m;
    text = SCGObject();
    EXPECT_EQ(m->get_attachment_behavior()->label_link, nullptr);
    EXPECT_EQ(AText(m->Caption()), "");
    SCGObject other(new gmeasurement(selection, P("0", "0"), gmeasurement::kAngleLabel));
    auto* o = static_cast<gmeasurement*>(as_gobject(other));
    o->get_attachment_behavior()->symbol_link = m;
    m->get_attachment_behavior()->label_link = o;
    mark = SCGObject();
    EXPECT_EQ(o->get_attachment_behavior()->symbol_link, nullptr);
}
