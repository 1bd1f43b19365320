// A drawing with a function graph, a parametric curve, a measurement and
// an expression over it, stored as a main-memory variable and opened with
// File > Open in the geometry window: the curves are on the screen and the
// labels show their values.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "apps/geometry-engine/GeometryTestSupport.h"
#include "apps/geometry-objects/GExpression.h"
#include "apps/geometry-objects/GFunction.h"
#include "apps/geometry-objects/GMeasurement.h"
#include "apps/geometry-objects/GParametricCurve.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryFileHooks.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/geometry/GeometryStaticGlobals.h"
#include "apps/geometry/LineGeometrySelection.h"
#include "apps/graphics/GeomWindow.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/system/SystemTestSupport.h"
#include "cas/support/NumericFixture.h"
#include "core/storage/MCSFolders.h"
#include "system/GeometrySetupFlags.h"
#include "system/SetupFlags.h"
#include "toolkit/widgets/QDMainFrame.h"

using namespace geomtest;
using planetest::P;

namespace {

// Fixture that gives the test its own main-memory folders and puts the geometry set-up flags back
// afterwards, so that flags changed while windows open and close do not reach the next test.
class OpenedLabels : public castest::NumericTest {
protected:
    void SetUp() override {
        castest::NumericTest::SetUp();
        // The copy must be taken before a window exists, because TearDown writes these bytes back
        // as the state to return to.
        std::memcpy(saved, GetGSETUP_FLAG_BUFFER(), sizeof saved);
        unsigned char folder = 0;
        BMCSCreateFolder("system", &folder);
        BMCSCreateFolder("main", &folder);
    }
    void TearDown() override {
        std::memcpy(GetGSETUP_FLAG_BUFFER(), saved, sizeof saved);
        ResetGeometryStaticGlobals();
        castest::NumericTest::TearDown();
    }
    unsigned char saved[GSETUP_FLAG_COPY_SIZE];
    // As a member, the toolkit is built before SetUp runs and outlives TearDown, so the windows of
    // the test body always have it.
    systest::Toolkit kit;
};

std::string Shown(gannotation* a) { return a->DisplayString().Text(); }

} // namespace

TEST_F(OpenedLabels, GraphsMeasurementsAndExpressionsShowInAnOpenedDrawing) {
    {
        // The maker window lives only in this block. Its objects are gone before the open, and
        // what is checked later can come only from the stored bytes.
        GeometryModuleWindow maker(KitRect(0, 30, 319, 400), nullptr, nullptr, false);
        GeometryDocument* d = maker.Document();
        gpoint* a = d->CreatePoint(P("0", "0"), true);
        gpoint* b = d->CreatePoint(P("3", "4"), true);
        gsegment* s = d->CreateSegment(a, b);
        auto* selection = new SegmentGeometrySelection(s);
        selection->SetDisplayType(kSelectLength);
        auto* length = new gmeasurement(selection, P("-4", "3"), gmeasurement::kNoAttachment);
        length->SetCaption(QDString("Length: "));
        // This name is what the expression below refers to as @3.
        length->name(QDString("3"));
        d->engine.add(length);
        auto* twice = new gexpression(P("-4", "-3"));
        twice->SetCaption(QDString("EXPR="));
        twice->name(QDString("4"));
        d->engine.add(twice);
        QDString error;
        // The engine is passed in with the text, and the measurement is already in it. The segment
        // from (0, 0) to (3, 4) is 5 long, so the expression gives 5 * 2 = 10.
        ASSERT_EQ(twice->SetExpressionString(&d->engine, QDString("@3*2"), error), -1);
        d->engine.add(new gfunction(QDString("x^2/4-2")));
        // The interval is one full turn, which closes the circle of radius 1 about (5, 0).
        d->engine.add(new gparametric_curve(QDString("cos(t)+5"), QDString("sin(t)"),
                                            SWInterval(R("0"), R("6.28318530718"))));
        d->engine.resolve_constraints();
        const Bytes record = Record([&](QDWriteFile& f) { maker.Save(f); });
        std::vector<unsigned char> data(record.begin(), record.end());
        // Pads the record with zeros to a multiple of four bytes: 13 bytes become (13 + 3) & ~3 =
        // 16, while 16 stay 16.
        data.resize((data.size() + 3) & ~size_t{3}, 0);
        ASSERT_EQ(systest::MainMemory::create("main", "DRAW", data, GeometryModuleWindow::kFileType), 0);
    }

    auto* frame = new QDMainFrame(KitRect(0, 0, 319, 527), 0);
    auto* w = new GeometryModuleWindow(QDMainFrame::FullAppRectangle(), frame, nullptr, false);
    frame->SetTopWindow(w, true);
    frame->SetBaseWindow(w);
    kit.pm->Add(frame, 0);
    GeometryFileHooks& hooks = geometryFileHooks();
    const GeometryFileHooks kept = hooks;
    // Answers for the file chooser with the variable stored above, so the open runs without a
    // user.
    hooks.ChooseVariable = [](QDString* name, QDString* folder, int, unsigned, const char*) -> unsigned short {
        *name = QDString("DRAW");
        *folder = QDString("main");
        return 1002;
    };
    w->OnOpen();
    // The hooks are shared, so they go back before the first assertion that could leave the test
    // early.
    hooks = kept;

    gmeasurement* length = nullptr;
    gexpression* twice = nullptr;
    ggraph* parabola = nullptr;
    ggraph* circle = nullptr;
    // The open made new objects, so they are found by type. The drawing holds one of each of these
    // kinds; with two, the later would win.
    for (gobject* o : w->Document()->engine.object_list.live()) {
        if (o->type() == gtype::kMeasurement) length = static_cast<gmeasurement*>(o);
        if (o->type() == gtype::kExpression) twice = static_cast<gexpression*>(o);
        if (o->type() == gtype::kFunction) parabola = static_cast<ggraph*>(o);
        if (o->type() == gtype::kParametric) circle = static_cast<ggraph*>(o);
    }
    ASSERT_TRUE(length && twice && parabola && circle);

    // Paints the whole screen 0xFFFF, so that any other value after Draw counts as ink.
    std::fill(kit.screen->Pixels(), kit.screen->Pixels() + 320 * 528, 0xFFFF);
    w->View()->Draw();
    EXPECT_EQ(Shown(length), "Length: 5.00");
    EXPECT_EQ(Shown(twice), "EXPR=10.00");
    // The curves are drawn where they pass: (2, -1) on the parabola and
    // (6, 0) on the circle about (5, 0).
    SCWorldWindow* world = w->View()->worldWindow;
    ASSERT_NE(world, nullptr);
    // Counts the inked pixels in the 3 by 3 square around a world point, 0 to 9, which forgives a
    // rounding error of one pixel. The index is not range-checked: the point must lie at least one
    // pixel inside the screen.
    const auto inkAround = [&](const char* x, const char* y) {
        const QDPoint p = world->WorldToScreen(P(x, y));
        int n = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) n += kit.screen->Pixels()[(p.y + dy) * 320 + p.x + dx] != 0xFFFF;
        return n;
    };
    // At x = 2 the parabola gives 4 / 4 - 2 = -1; at t = 0 the circle is at (1 + 5, 0).
    EXPECT_GT(inkAround("2", "-1"), 0);
    EXPECT_GT(inkAround("6", "0"), 0);
    // A blank spot shows that the counts above are not just a filled screen. The segment passes
    // near it, at (2, 2.67), so a much coarser view scale could bring ink into the square.
    EXPECT_EQ(inkAround("2", "3"), 0);

    // The frame is taken out of the toolkit before it is deleted, so that no pointer to it stays
    // behind there.
    kit.pm->Remove(frame, 0);
    delete frame;
}
