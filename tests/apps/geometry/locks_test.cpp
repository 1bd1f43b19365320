// Locking the selection's measurement through the window: names, emptied
// math labels, locks the drawing cannot hold, the measurement kind chosen
// twice, the measurement buttons of the expression mode, and the module
// factory that stored drawings are read with.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GeometryWindowSupport.h"
#include "apps/geometry-objects/GCircle.h"
#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/geometry/GeometryModuleFactory.h"
#include "apps/geometry/QDHotLinkGeometryClient.h"
#include "apps/main/LinkableMathWindow.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/StringMathObject.h"
#include "tests/core/streams/MemoryFileSystem.h"

using namespace geomwin;

namespace {

using Locks = GeometryWindowTest;

int Live(GeometryDocument* d, int type) {
    int n = 0;
    for (gobject* o : d->engine.display_list.live())
        if (o->type() == type) ++n;
    return n;
}

} // namespace

TEST_F(Locks, WithoutASelectionTheBoxIsOnlyRefreshed) {
    Point("1", "1");
    w->measurementBox->DataSet("5");
    w->DoLock(QDString("5"), true);
    EXPECT_EQ(Box(), "");
    EXPECT_EQ(XY(Doc()->engine.display_list.live()[0]), "1,1");
}

// A name typed for a selected point names it, and the animation editor is
// told to show the new name.
TEST_F(Locks, ANameTypedForAPointNamesItAndRefreshesTheEditor) {
    gpoint* p = Point("1", "2");
    Select({p});
    ASSERT_NE(w->CurrentSelection(), nullptr);
    ASSERT_EQ(w->CurrentSelection()->type(), 7);
    w->CurrentSelection()->SetDisplayType(kSelectName);
    Doc()->anim.changed = false;
    w->DoLock(QDString("Q"), true);
    EXPECT_EQ(std::string(p->get_name().Text()), "Q");
    EXPECT_TRUE(Doc()->anim.changed);
    EXPECT_EQ(Box(), "Q");
}

// Blanks only in a selected math label's text delete the label; other text
// replaces its text.
TEST_F(Locks, AMathLabelEmptiedOfTextGoesAway) {
    CLinearMathObject math(new StringMathObject("ab"));
    gobject* label = Doc()->CreateAnnotation2D(P("1", "1"), math);
    ASSERT_NE(label, nullptr);
    const int type = label->type();
    Select({label});
    ASSERT_NE(w->CurrentSelection(), nullptr);
    ASSERT_EQ(w->CurrentSelection()->type(), 24);
    w->CurrentSelection()->SetDisplayType(kSelectAnnotation);
    w->DoLock(QDString("cd"), true);
    EXPECT_EQ(Live(Doc(), type), 1);
    Select({label});
    w->CurrentSelection()->SetDisplayType(kSelectAnnotation);
    w->DoLock(QDString("   "), true);
    EXPECT_EQ(Live(Doc(), type), 0);
    EXPECT_EQ(w->CurrentSelection(), nullptr);
}

// A lock the selection takes but after which a figure no longer exists is
// taken back whole: the drawing and the box show the old value.
namespace {

class VanishingLock : public GeometrySelection {
public:
    VanishingLock(gpoint* end, gobject* figure) : end(end), figure(figure) {}
    bool OnLockConstraint(constraint_engine*, QDString*) override {
        end->set_point(P("9", "9"));
        figure->set_exists(false);
        return true;
    }
    QDString AsString(uint16_t) override { return QDString(XY(end).c_str()); }
    gpoint* end;
    gobject* figure;
};

} // namespace

TEST_F(Locks, ALockThatMakesAFigureVanishIsTakenBack) {
    gpoint* a = Point("0", "0");
    gpoint* b = Point("3", "4");
    gsegment* s = Segment(a, b);
    Select({s});
    Doc()->current_selection = PGeometrySelection(new VanishingLock(b, s));
    w->DoLock(QDString("1"), true);
    EXPECT_EQ(XY(b), "3,4");
    EXPECT_TRUE(s->exists());
    EXPECT_EQ(Doc()->NonexistentObjectCount(), 0);
}

// A value the selection refuses changes nothing.
TEST_F(CasWindow, ARefusedLockLeavesTheDrawing) {
    auto* c = new gbasic_circle(s_circle(R("0"), R("0"), R("2")));
    Doc()->engine.add(c);
    Doc()->engine.resolve_constraints();
    Select({c});
    w->CurrentSelection()->SetDisplayType(kSelectRadius);
    w->DoLock(QDString("-1"), true);
    EXPECT_EQ(S(c->radius()), "2");
    EXPECT_EQ(Box(), "2");
    w->DoLock(QDString("3"), true);
    EXPECT_EQ(S(c->radius()), "3");
    EXPECT_EQ(Box(), "3");
}

// Choosing the kind the selection already shows puts that measurement into
// the drawing; another kind only switches what the box shows.
TEST_F(Locks, ChoosingTheShownKindAgainMakesAMeasurement) {
    gsegment* s = Segment(Point("0", "0"), Point("3", "4"));
    Select({s});
    w->CurrentSelection()->SetDisplayType(kSelectName);
    w->OnMeasurementSelectionChanged(kSelectLength);
    EXPECT_EQ(Box(), "5");
    EXPECT_EQ(Live(Doc(), gtype::kMeasurement), 0);
    w->OnMeasurementSelectionChanged(kSelectLength);
    ASSERT_EQ(Live(Doc(), gtype::kMeasurement), 1);
    // The new label is what is selected now.
    EXPECT_EQ(Box(), "Length: ");
}

TEST_F(Locks, WithoutASelectionTheDisplayTypeIsZero) {
    EXPECT_EQ(w->GetGeoDisplayType(true), 0);
    gsegment* s = Segment(Point("0", "0"), Point("3", "4"));
    Select({s});
    w->CurrentSelection()->SetDisplayType(kSelectLength);
    EXPECT_EQ(w->GetGeoDisplayType(true), kSelectLength);
    EXPECT_EQ(w->GetGeoDisplayType(false), kSelectLength);
}

// In the expression mode a vector's measurement gets a pair of keys, "X"
// left of "Y", the pair ending one pixel left of the label's top left
// corner; a key types its token into the box. Panning places them anew.
TEST_F(Locks, AVectorMeasurementGetsAnXAndAYButtonThatFollowThePan) {
    const SCReal pick = R("0.1"), tol = R("0.01");
    gobject* v = Doc()->CreateVector(P("0", "0"), P("3", "4"), pick, tol);
    ASSERT_NE(v, nullptr);
    Select({v});
    w->CurrentSelection()->SetDisplayType(kSelectEquation);
    gmeasurement* m = Doc()->CreateMeasurement(P("1", "1"), gmeasurement::kNoAttachment, kSelectEquation,
                                               QDString("V: "), true);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(w->CreateExpression());
    Settle();
    ASSERT_TRUE(w->EditingExpression());
    // The label's pair, then the expression's own key.
    ASSERT_EQ(w->measurementButtons.size(), 3u);
    auto* y = dynamic_cast<GeometryModuleWindow::GMTextKey*>(w->measurementButtons[0]);
    auto* x = dynamic_cast<GeometryModuleWindow::GMTextKey*>(w->measurementButtons[1]);
    ASSERT_TRUE(x && y);
    const std::string name = m->get_name().Text();
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(std::string(x->GetCaption()), name + "X");
    EXPECT_EQ(std::string(y->GetCaption()), name + "Y");
    EXPECT_EQ(std::string(x->GetAlpha()), "@" + name + "X");
    EXPECT_EQ(x->fullRect.right, y->fullRect.left - 1);
    EXPECT_EQ(x->parent, View());

    View()->graph->AdjustMapping(*World());
    s_region box;
    ASSERT_TRUE(m->has_bounding_box(box, false));
    const QDPoint corner = World()->WorldToScreen(s_point(box.xmin, box.ymax));
    EXPECT_EQ(y->fullRect.right, corner.x - 1);
    EXPECT_EQ(y->fullRect.top, corner.y);

    // The key's text goes into the measurement box.
    w->measurementBox->DataSet("");
    x->SendSignal(8);
    Settle();
    EXPECT_EQ(Box(), "@" + name + "X");

    // A zoom: once the view has drawn, the keys stand at the label's new
    // place.
    const QDRect before = w->measurementButtons[0]->fullRect;
    Click(GeometryModuleWindow::CmdZoomIn);
    ASSERT_EQ(w->measurementButtons.size(), 3u);
    View()->graph->AdjustMapping(*World());
    ASSERT_TRUE(m->has_bounding_box(box, false));
    const QDPoint moved = World()->WorldToScreen(s_point(box.xmin, box.ymax));
    ASSERT_NE(moved.x, corner.x);
    EXPECT_EQ(w->measurementButtons[0]->fullRect.right, moved.x - 1);
    EXPECT_EQ(w->measurementButtons[0]->fullRect.top, moved.y);
    EXPECT_NE(w->measurementButtons[0]->fullRect.left, before.left);

    // Another kind ends the expression mode and its keys.
    Select({v});
    w->UpdateMeasureButton(kSelectLength);
    w->CheckEditExpressionMode();
    EXPECT_TRUE(w->measurementButtons.empty());
    EXPECT_EQ(w->measurementBox->expression_mode, 0);
}

TEST(GeometryModuleFactory, MakesTheDrawingAndTheHotLinkEnds) {
    GeometryModuleFactory f;
    EXPECT_EQ(f.Type(), 1);
    using Made = std::unique_ptr<QDSequenceableObject>;
    Made document(f.CreateObjectOfType(206)), geometry(f.CreateObjectOfType(503)), math(f.CreateObjectOfType(504)),
        text(f.CreateObjectOfType(506));
    EXPECT_NE(dynamic_cast<GeometryDocument*>(document.get()), nullptr);
    EXPECT_NE(dynamic_cast<QDHotLinkGeometryClient*>(geometry.get()), nullptr);
    EXPECT_NE(dynamic_cast<QDHotLinkMathClient*>(math.get()), nullptr);
    auto* linked = dynamic_cast<LinkableMathString*>(text.get());
    ASSERT_NE(linked, nullptr);
    EXPECT_TRUE(linked->GetString().IsEmpty());
    for (int code : {0, 205, 207, 502, 505, 507, 508})
        EXPECT_EQ(std::unique_ptr<QDSequenceableObject>(f.CreateObjectOfType(code)), nullptr) << code;
}

// A stored drawing that holds the geometry end of a hot link reads back
// whole through the window's factories.
TEST_F(Locks, AStoredDrawingWithAHotLinkReadsBack) {
    auto here = std::make_unique<GeometryDocument>();
    gpoint* p = here->CreatePoint(P("1", "1"), true);
    here->AddHotLink(new QDHotLinkGeometryClient(here.get(), p));
    const Bytes stored = streamtest::WriteTwoPass([&](QDWriteFile& f) { f.WriteObject(here.get()); });
    ASSERT_FALSE(stored.empty());

    streamtest::Reader r(stored);
    w->RegisterFactories(r.file);
    std::unique_ptr<QDSequenceableObject> read(r.file.ReadObject());
    EXPECT_EQ(r.file.GetErrorCode(), 0);
    auto* drawing = dynamic_cast<GeometryDocument*>(read.get());
    ASSERT_NE(drawing, nullptr);
    ASSERT_EQ(drawing->HotLinks().GetSize(), 1);
    auto* client = dynamic_cast<QDHotLinkGeometryClient*>(static_cast<QDSequenceableObject*>(drawing->HotLinks()[0]));
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->Document(), drawing);
    ASSERT_NE(client->Object(), nullptr);
    EXPECT_EQ(XY(client->Object()), "1,1");
    EXPECT_EQ(drawing->engine.count(), 1);
}

// The geometry number format reaches the selected measurements (every one
// with all, or when nothing is selected) and the ones made later.
TEST_F(Locks, TheNumberFormatReachesTheSelectedMeasurements) {
    gsegment* s = Segment(Point("0", "0"), Point("3", "4"));
    Select({s});
    gmeasurement* first = Doc()->CreateMeasurement(P("1", "1"), gmeasurement::kNoAttachment, kSelectLength,
                                                   QDString("L: "), true);
    gmeasurement* second = Doc()->CreateMeasurement(P("1", "2"), gmeasurement::kNoAttachment, kSelectLength,
                                                    QDString("L: "), true);
    ASSERT_TRUE(first && second);
    SetGeometrySETUP_FLAG(0, 6);  // Fix 3
    auto format = [](gmeasurement* m) {
        int kind = 0, digits = 0;
        m->get_display_format(kind, digits, false);
        return std::to_string(kind) + "/" + std::to_string(digits);
    };
    const std::string before = format(second);
    Select({first});
    w->SetNumberFormat(false);
    EXPECT_EQ(format(first), "1/3");
    EXPECT_EQ(format(second), before);
    EXPECT_EQ(Doc()->measurement_format[0], 1);
    EXPECT_EQ(Doc()->measurement_format[1], 3);
    SetGeometrySETUP_FLAG(0, 14);  // Sci 1
    w->SetNumberFormat(true);
    EXPECT_EQ(format(first), "2/1");
    EXPECT_EQ(format(second), "2/1");
}
