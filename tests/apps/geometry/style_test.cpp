// Styles as the popups exchange them: a thickness shown as its line type
// and a chosen type giving the thickness back, and congruence ticks that
// follow the colours of the segments they mark; Edit > Style through its
// popups, changing only what the user sets, and its Undo.
#include <gtest/gtest.h>

#include <functional>

#include "GeometryWindowSupport.h"
#include "apps/geometry-engine/GeometryTestSupport.h"
#include "apps/geometry-objects/GCongruence.h"
#include "apps/graph-app/ColorSettings.h"
#include "apps/graphics/SEllipse.h"
#include "system/Messages.h"
#include "toolkit/kit/KitRadioButton.h"

using namespace geomwin;

namespace {

using Styles = GeometryWindowTest;

} // namespace

// Thickness 1, 3 and 5 show as "Thin" (type 6), "Normal" (0) and "Thick"
// (1); choosing a type gives the thickness back; a mixed selection shows
// the mixed type and keeps each object's thickness.
TEST(StyleCodes, ThicknessLineTypeAndBack) {
    struct Case {
        int thickness, code, type, back;
    };
    for (const Case& c : {Case{1, 18, 6, 1}, Case{3, 2, 0, 3}, Case{5, 3, 1, 5}, Case{2, 3, 1, 5}, Case{4, 3, 1, 5}}) {
        const int code = GeometryModuleWindow::LineStyleCodeOfThickness(c.thickness);
        EXPECT_EQ(code, c.code) << c.thickness;
        const int type = GeometryModuleWindow::LineTypeOfLineStyleCode(code);
        EXPECT_EQ(type, c.type) << c.thickness;
        EXPECT_EQ(GeometryModuleWindow::ThicknessOfLineStyleCode(GeometryModuleWindow::LineStyleCodeOfLineType(type), 9),
                  c.back)
            << c.thickness;
    }
    EXPECT_EQ(GeometryModuleWindow::LineTypeOfLineStyleCode(GeometryModuleWindow::LineStyleCodeOfThickness(0)), 7);
    EXPECT_EQ(GeometryModuleWindow::ThicknessOfLineStyleCode(GeometryModuleWindow::LineStyleCodeOfLineType(7), 4), 4);
}

// Recolouring a marked segment recolours its ticks: the first segment's
// in the mark's line colour, the second's in its area colour.
TEST_F(Styles, CongruenceTicksFollowTheirSegments) {
    gsegment* a = Segment(Point("0", "0"), Point("2", "0"));
    gsegment* b = Segment(Point("0", "1"), Point("2", "1"));
    gcongruence* mark = Doc()->engine.add_congruence(a, b);
    ASSERT_NE(mark, nullptr);
    a->line_color = 3;
    b->line_color = 5;
    EXPECT_EQ(w->SetCongruenceColor(b), 1);
    EXPECT_EQ(mark->area_color, 5);
    Select({a});
    w->SetCongruenceEditColor();
    EXPECT_EQ(mark->line_color, 3);

    mark->line_color = mark->area_color = 9;
    w->GetAllCongruenceColor();
    EXPECT_EQ(mark->line_color, 3);
    EXPECT_EQ(mark->area_color, 5);
}

// ---- Edit > Style through its popups

namespace {

// The running dialog of the kind; a picker opens in front of the style
// popup.
template <class Dialog>
Dialog* Showing() {
    for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
        if (auto* d = dynamic_cast<Dialog*>(t); d && d->executing) return d;
    return nullptr;
}

void Post(KitMessage m) { KitThing::MessageQueue()->Push(&m); }

// A pen release on a row of the style popup, which opens its picker.
std::function<void()> OpenRow(int row) {
    return [row] {
        auto* s = Showing<QDStyleSetting>();
        ASSERT_NE(s, nullptr);
        KitMessage up(MsgPointerUp, s);
        up.point = s->GetBitmapArea(row).Center();
        Post(up);
    };
}

// The picker's entry chosen and OK pressed.
template <class Picker>
std::function<void()> Pick(int entry) {
    return [entry] {
        auto* p = Showing<Picker>();
        ASSERT_NE(p, nullptr);
        p->Entry(entry)->SetSelected(1);
        Post(KitMessage(SignalType(1002), p, nullptr, 1002));
    };
}

constexpr int kBlue = 1, kRed = 2, kGreen = 4, kClear = 9;
constexpr int kThickEntry = 1;

} // namespace

// With nothing selected Style works on every object and leaves nothing
// selected. Two lines of different colours show their colour as mixed;
// choosing only a thickness keeps each line's colour. Undo brings back the
// old thickness with the old (empty) selection.
TEST_F(Styles, AThicknessAloneKeepsEachColourAndUndoTakesItBack) {
    gsegment* a = Segment(Point("0", "0"), Point("2", "0"));
    gsegment* b = Segment(Point("0", "1"), Point("2", "1"));
    a->line_color = 0xF986;
    b->line_color = 0x633F;
    const int thickness = a->thickness();
    ASSERT_NE(thickness, 5);
    WithDialog({[] {
                    auto* s = Showing<QDStyleSetting>();
                    ASSERT_NE(s, nullptr);
                    EXPECT_EQ(s->Working().line.kind, ColorMix);
                    EXPECT_TRUE(s->Greyed(StyleAreaColor)) << "nothing to fill";
                    EXPECT_FALSE(s->Greyed(StyleLine));
                    OpenRow(StyleLine)();
                },
                [] {
                    auto* p = Showing<GraphPlotTypeEx>();
                    ASSERT_NE(p, nullptr);
                    EXPECT_EQ(p->Entry(2)->Style(), 0) << "no broken lines";
                    Pick<GraphPlotTypeEx>(kThickEntry)();
                },
                Press(1002)},
               [&] { Click(GeometryModuleWindow::CmdStyle); });
    EXPECT_EQ(a->thickness(), 5);
    EXPECT_EQ(b->thickness(), 5);
    EXPECT_EQ(a->line_color, 0xF986);
    EXPECT_EQ(b->line_color, 0x633F);
    EXPECT_EQ(w->GetSelectedCount(), 0);

    w->Undo();
    for (gobject* o : Order())
        if (o->type() == gtype::kSegment) { EXPECT_EQ(o->thickness(), thickness); }
    EXPECT_EQ(w->GetSelectedCount(), 0) << "undone to the selection before Style";
}

// A line colour set on a selected segment recolours the ticks that mark
// it; the other segment, its ticks and the selection stay.
TEST_F(Styles, RecolouringASegmentRecoloursItsTicks) {
    gsegment* a = Segment(Point("0", "0"), Point("2", "0"));
    gsegment* b = Segment(Point("0", "1"), Point("2", "1"));
    gcongruence* mark = Doc()->engine.add_congruence(a, b);
    ASSERT_NE(mark, nullptr);
    b->line_color = 0x633F;
    w->GetAllCongruenceColor();
    Select({a});
    WithDialog({OpenRow(StyleLineColor), Pick<QDColorSetting>(kGreen), Press(1002)},
               [&] { Click(GeometryModuleWindow::CmdStyle); });
    EXPECT_EQ(a->line_color, 0x0660);
    EXPECT_EQ(mark->line_color, 0x0660);
    EXPECT_EQ(mark->area_color, 0x633F);
    EXPECT_TRUE(a->selected());
    EXPECT_FALSE(b->selected());

    // Cancelled, nothing changes.
    WithDialog({Press(1003)}, [&] { Click(GeometryModuleWindow::CmdStyle); });
    EXPECT_EQ(a->line_color, 0x0660);
}

// Texts alone get the colour popup of the eight colours, not the style
// popup.
TEST_F(Styles, TextsGetTheColourPopupAlone) {
    auto* one = Doc()->CreateAnnotation(P("0", "0"), QDString("one"));
    auto* two = Doc()->CreateAnnotation(P("0", "2"), QDString("two"));
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    Doc()->engine.resolve_constraints();
    Select({one, two});
    WithDialog({[] {
                    auto* c = Showing<QDColorSetting>();
                    ASSERT_NE(c, nullptr) << "the colour popup";
                    EXPECT_EQ(c->Entry(8)->Style(), 0) << "no Auto";
                    EXPECT_EQ(c->Entry(kClear)->Style(), 0) << "no Clear";
                    Pick<QDColorSetting>(kBlue)();
                }},
               [&] { Click(GeometryModuleWindow::CmdStyle); });
    EXPECT_EQ(one->chara_color, 0x633F);
    EXPECT_EQ(two->chara_color, 0x633F);
}

// A circle takes a fill and "Clear" takes it away again; a hyperbola
// filled with it has no inside and stays unfilled.
TEST_F(Styles, CirclesAreFilledAndHyperbolasStayOpen) {
    const SCReal pick = R("0.2"), tol = R("0.05");
    gobject* circle = Doc()->CreateCircle(P("0", "0"), P("2", "0"), pick, tol);
    gobject* hyperbola = Doc()->CreateCentralConic(P("5", "0"), P("8", "0"), P("7", "1"), CONIC_HYPERBOLA, pick, tol);
    ASSERT_EQ(hyperbola->type(), gtype::kCentralConic);
    Doc()->engine.resolve_constraints();
    ASSERT_EQ(hyperbola->ellipse_get_m_type(), 1);
    Select({circle, hyperbola});
    WithDialog({[] {
                    auto* s = Showing<QDStyleSetting>();
                    ASSERT_NE(s, nullptr);
                    EXPECT_FALSE(s->Greyed(StyleAreaColor));
                    EXPECT_EQ(s->Working().area.kind, ColorClear) << "unfilled";
                    OpenRow(StyleAreaColor)();
                },
                Pick<QDColorSetting>(kGreen), Press(1002)},
               [&] { Click(GeometryModuleWindow::CmdStyle); });
    EXPECT_TRUE(circle->shaded());
    EXPECT_EQ(circle->area_color, 0x0660);
    EXPECT_FALSE(hyperbola->shaded());
    EXPECT_EQ(hyperbola->area_color, 254);

    Select({circle});
    WithDialog({OpenRow(StyleAreaColor), Pick<QDColorSetting>(kClear), Press(1002)},
               [&] { Click(GeometryModuleWindow::CmdStyle); });
    EXPECT_FALSE(circle->shaded());
    EXPECT_EQ(circle->area_color, 254);
}

// Shading a triangle of selected sides makes the drawing's polygon with
// that fill; "Clear" removes the polygon again.
TEST_F(Styles, AShadedPolygonSelectionMakesItsPolygon) {
    gpoint* a = Point("0", "0");
    gpoint* b = Point("4", "0");
    gpoint* c = Point("0", "3");
    gsegment* sides[] = {Segment(a, b), Segment(b, c), Segment(c, a)};
    const auto polygons = [&] {
        int n = 0;
        for (gobject* o : Order()) n += o->type() == gtype::kPolygon;
        return n;
    };
    const auto polygonSelected = [&] {
        Select({sides[0], sides[1], sides[2]});
        ASSERT_NE(w->CurrentSelection(), nullptr);
        ASSERT_EQ(w->CurrentSelection()->type(), 6);
    };
    polygonSelected();
    WithDialog({OpenRow(StyleAreaColor), Pick<QDColorSetting>(kRed), Press(1002)},
               [&] { Click(GeometryModuleWindow::CmdStyle); });
    ASSERT_EQ(polygons(), 1);
    for (gobject* o : Order())
        if (o->type() == gtype::kPolygon) { EXPECT_EQ(o->area_color, 0xF986); }
    for (gsegment* s : sides) EXPECT_EQ(s->area_color, 254) << "the sides are not filled";

    polygonSelected();
    WithDialog({[] {
                    auto* s = Showing<QDStyleSetting>();
                    ASSERT_NE(s, nullptr);
                    EXPECT_EQ(s->Working().area.value, 0xF986) << "the polygon's fill shown";
                    OpenRow(StyleAreaColor)();
                },
                Pick<QDColorSetting>(kClear), Press(1002)},
               [&] { Click(GeometryModuleWindow::CmdStyle); });
    EXPECT_EQ(polygons(), 0);
}

// A point's text colour is the colour of its name: only points whose name
// is shown take it, and with no name shown the row is not offered.
TEST_F(Styles, OnlyShownNamesTakeTheTextColour) {
    gpoint* named = Point("0", "0");
    gpoint* bare = Point("1", "0");
    named->set_name_shown(true);
    bare->set_name_shown(false);
    const unsigned short before = bare->chara_color;
    Select({named, bare});
    WithDialog({OpenRow(StyleCharColor), Pick<QDColorSetting>(kBlue), Press(1002)},
               [&] { Click(GeometryModuleWindow::CmdStyle); });
    EXPECT_EQ(named->chara_color, 0x633F);
    EXPECT_EQ(bare->chara_color, before);

    Select({bare});
    WithDialog({[] {
                    auto* s = Showing<QDStyleSetting>();
                    ASSERT_NE(s, nullptr);
                    EXPECT_TRUE(s->Greyed(StyleCharColor));
                    EXPECT_FALSE(s->Greyed(StyleLineColor));
                },
                Press(1003)},
               [&] { Click(GeometryModuleWindow::CmdStyle); });
}
