// The list of a measurement over the drawing's animation: one run from the
// start sampled at every step, a length as one column named by its title,
// a point's position as columns "x" and "y", and the animated point back
// at its start afterwards.
#include <gtest/gtest.h>

#include "SelectionTestSupport.h"

#include <memory>
#include <string>

#include "apps/geometry-objects/Animation.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/geometry/GeometryObjectSelector.h"
#include "apps/graphics/DataSets.h"
#include "system/Messages.h"
#include "toolkit/kit/KitTestSupport.h"
#include "tests/toolkit/widgets/FrameTestSupport.h"
#include "apps/geometry/GeomTableDocument.h"
#include "toolkit/widgets/QDMainFrame.h"

using namespace geomtest;

namespace {

class MeasurementList : public seltest::Drawing {
protected:
    void SetUp() override {
        seltest::Drawing::SetUp();
        Qd_SetLangNo(1);
        window = std::make_unique<GeometryModuleWindow>(KitRect(0, 30, 319, 400), nullptr, nullptr, false);
        d = window->Document();
        // Q runs along AB from (1,0) to (4,0); O stays at the origin.
        o = Add(Pt("0", "0"));
        gpoint* a = Add(Pt("1", "0"));
        gpoint* b = Add(Pt("4", "0"));
        gobject* path = Add(new gsegment(a, b));
        q = Add(Pt("1", "0"));
        edge* run = d->CreateAnimation(q, path);
        d->engine.add_no_display(run);
        d->anim.add(run);
        d->engine.resolve_constraints();
    }
    void TearDown() override {
        window.reset();
        kit.Drain();
        CalcBusyDispOFF();
        seltest::Drawing::TearDown();
    }
    template <typename T>
    T* Add(T* o) {
        d->engine.add(o);
        return o;
    }
    PGeometrySelection Selected(gobject* only) {
        only->set_selected(true);
        GeometryObjectSelector selector(&d->engine.display_list, GeometryObjectSelector::kEverything);
        return PGeometrySelection(selector.get_current_selection());
    }
    static std::string Values(SimpleDataSet& set) {
        std::string out;
        for (int i = 0; i < set.Count(); ++i) out += std::string(i ? " " : "") + set(i).AsRoundedString(4).Text();
        return out;
    }

    kittest::Toolkit kit;
    std::unique_ptr<GeometryModuleWindow> window;
    GeometryDocument* d = nullptr;
    gpoint* o = nullptr;
    gpoint* q = nullptr;
};

} // namespace

TEST_F(MeasurementList, ALengthIsSampledAtEveryStepOfOneRun) {
    PGeometrySelection length = Selected(Add(new gsegment(o, q)));
    ASSERT_TRUE(length);
    length->SetDisplayType(kSelectLength);
    ASSERT_TRUE(length->IsScalar());
    d->anim.set_steps(4);
    d->anim.style = ANIMATE_REPEAT;  // a list is always one run
    SimpleDataSet set;
    set.values.Resize(d->anim.get_steps() + 1);
    window->GetScalarDataSet(&d->anim, length.Get(), set);
    EXPECT_EQ(Values(set), "1 2 3 4");
    EXPECT_EQ(std::string(set.name.Text()), "Length");
    EXPECT_TRUE(Near(q->as_point().x, "1")) << "the point is back at its start";
}

TEST_F(MeasurementList, APointGivesColumnsXAndY) {
    PGeometrySelection point = Selected(q);
    ASSERT_TRUE(point);
    ASSERT_TRUE(point->IsVector());
    d->anim.set_steps(3);
    SimpleDataSet xs, ys;
    xs.values.Resize(4);
    ys.values.Resize(4);
    window->GetVectorDataSet(&d->anim, point.Get(), xs, ys);
    EXPECT_EQ(Values(xs), "1 2.5 4");
    EXPECT_EQ(Values(ys), "0 0 0");
    EXPECT_EQ(std::string(xs.name.Text()) + std::string(ys.name.Text()), "xy");
    EXPECT_TRUE(Near(q->as_point().x, "1"));
}

// ---- in the frame: the table window opened beside the drawing, then filled

namespace {

struct ListFrame : frametest::FrameKit {
    ListFrame() {
        geometry = new GeometryModuleWindow(QDMainFrame::FullAppRectangle(), frame, nullptr, false);
        frame->AccompanyWindow(base, geometry, 0);
        GeometryDocument* d = geometry->Document();
        gpoint* a = Pt("1", "0");
        gpoint* b = Pt("4", "0");
        auto* path = new gsegment(a, b);
        q = Pt("1", "0");
        for (gobject* o : {static_cast<gobject*>(a), static_cast<gobject*>(b), static_cast<gobject*>(path),
                           static_cast<gobject*>(q)})
            d->engine.add(o);
        edge* run = d->CreateAnimation(q, path);
        d->engine.add_no_display(run);
        d->anim.add(run);
        d->anim.set_steps(3);
        d->engine.resolve_constraints();
    }
    GeomTableDocument* Table() const {
        QDModuleWindow* other = frame->OtherWindow(geometry);
        return other && other->type == 219 ? dynamic_cast<GeomTableDocument*>(other->GetDocument()) : nullptr;
    }
    GeometryModuleWindow* geometry = nullptr;
    gpoint* q = nullptr;
};

std::string Titles(const GeomTableList& list) {
    std::string s;
    for (int i = 0; i < list.Count(); ++i)
        s += (s.empty() ? "" : " ") + std::string(list.At(i)->data->name.Text()) + ":" +
             std::to_string(list.At(i)->data->Count());
    return s;
}

} // namespace

TEST(MeasurementListWindow, TheFirstListOpensTheTableAndLaterOnesAddToIt) {
    ListFrame kit;
    kit.geometry->DoList();
    EXPECT_EQ(kit.Table(), nullptr) << "nothing selected: no list";
    // Picked as a tap picks it: the document's current selection follows.
    kit.q->set_selected(true);
    kit.geometry->Document()->FindCurrentSelection();
    kit.geometry->DoList();
    GeomTableDocument* table = kit.Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Titles(table->tables), "x:3 y:3");
    kit.geometry->DoList();
    EXPECT_EQ(kit.Table(), table) << "the open table takes the next list";
    EXPECT_EQ(Titles(table->tables), "x:3 y:3 x:3 y:3");
}
