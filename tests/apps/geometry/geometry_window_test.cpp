// The geometry window's files: its own record, the last drawing kept in
// "GSave" between starts, and the drawings it opens, over a fresh main
// memory and a headless toolkit.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GeometryDocumentSupport.h"
#include "apps/geometry-objects/GArc.h"
#include "apps/geometry-objects/GEllipse3Points.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry/GeometryFileHooks.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/graphics/GeomWindow.h"
#include "apps/graphics/Graph.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/system/SystemTestSupport.h"
#include "core/storage/MCSFolders.h"
#include "core/streams/QDMCSFiles.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "tests/toolkit/widgets/FrameTestSupport.h"

using namespace geomdoc;

namespace {

// Fixture for windows without a frame. Drawings are written to bytes or to main memory, then read
// back by another window, and the object count tells which drawing a window ended up with.
class GeometryWindow : public FlagsKept {
protected:
    // lastState decides whether the window takes part in keeping the last drawing. With it,
    // OpenLast reads "GSave" and the destructor writes it, so the tests close a window by leaving
    // a scope.
    std::unique_ptr<GeometryModuleWindow> Window(bool lastState = true) {
        return std::make_unique<GeometryModuleWindow>(KitRect(0, 30, 319, 400), nullptr, nullptr, lastState);
    }
    static int Count(GeometryModuleWindow& w) { return w.Document()->engine.count(); }
    // A negative type means that there is no such variable in the folder.
    static bool Stored(const char* name) { return systest::MainMemory::type("system", name) >= 0; }
    // A drawing with n points written as the window writes it.
    Bytes Drawing(int n) {
        // The window is made without last state, so that building the bytes leaves "GSave" as it
        // is. The points all lie at (1,1) and still count separately: Drawing(2) opens as two
        // objects.
        auto w = Window(false);
        for (int i = 0; i < n; ++i) w->Document()->CreatePoint(P("1", "1"), true);
        return Record([&](QDWriteFile& f) { w->Save(f); });
    }
    // Main memory keeps whole words: the record is padded with zeros.
    void Put(const char* folder, const char* name, const Bytes& bytes) {
        std::vector<unsigned char> data(bytes.begin(), bytes.end());
        // Rounds the size up to a multiple of four: 17 bytes become 20, while 16 stay 16.
        data.resize((data.size() + 3) & ~size_t{3}, 0);
        ASSERT_EQ(systest::MainMemory::create(folder, name, data,
                                              GeometryModuleWindow::kFileType),
                  0);
    }

    void SetUp() override {
        FlagsKept::SetUp();
        unsigned char folder = 0;
        // The last drawing is kept in this folder, so it has to exist before a window saves or a
        // test puts a record there.
        BMCSCreateFolder("system", &folder);
    }

    // Declared before the toolkit and so destroyed after it. Windows local to a test body go
    // before both, which means that a destructor writing "GSave" still finds main memory in place.
    systest::MainMemory mcs;
    systest::Toolkit kit;
};

} // namespace

TEST_F(GeometryWindow, SaveWritesTheDocumentWithoutHotLinks) {
    auto w = Window(false);
    const Bytes b = Record([&](QDWriteFile& f) { w->Save(f); });
    // Checked with ASSERT, because the next check takes the first 14 bytes and would run past the
    // end of a shorter record.
    ASSERT_GE(b.size(), 14u);
    // The drawing is the stream's first object; its record follows.
    EXPECT_EQ(Hex(Bytes(b.begin(), b.begin() + 14)), "00000001000000CE000C00000000");
    // Leaving the links out is meant for the saved record only, so the document's own flag has to
    // be on again after Save.
    EXPECT_TRUE(w->Document()->write_hot_links);
}

TEST_F(GeometryWindow, TheLastDrawingIsReadAtTheNextStartOnly) {
    {
        // No save is called here. Closing the window at the end of the scope is what stores the
        // drawing.
        auto w = Window();
        w->Document()->CreatePoint(P("2", "3"), true);
    }
    ASSERT_TRUE(Stored("GSave"));
    {
        auto w = Window();
        // Reading the last drawing also uses it up: "GSave" is gone afterwards and no "GLoad" is
        // left behind. The drawing now lives only in this window.
        w->OpenLast();
        EXPECT_EQ(Count(*w), 1);
        EXPECT_FALSE(Stored("GSave"));
        EXPECT_FALSE(Stored("GLoad"));
        // Tells the destructor that there is nothing left to store. Without this the window would
        // write its point to "GSave" again on closing, and the third window would not start empty.
        w->lastStateSaved = true;  // quit without saving
    }
    auto w = Window();
    w->OpenLast();
    EXPECT_EQ(Count(*w), 0);
}

TEST_F(GeometryWindow, AWindowWithoutLastStateLeavesGSaveAlone) {
    Put("system", "GSave", Drawing(1));
    {
        // Neither OpenLast nor the closing of this window may touch the stored record, even though
        // the window has a point of its own by then.
        auto w = Window(false);
        w->OpenLast();
        EXPECT_EQ(Count(*w), 0);
        w->Document()->CreatePoint(P("0", "0"), true);
    }
    EXPECT_TRUE(Stored("GSave"));
    auto w = Window();
    w->OpenLast();
    EXPECT_EQ(Count(*w), 1);
}

// A last state that does not read whole stays for the next start, and the
// drawing shown stays as it was.
TEST_F(GeometryWindow, AFailedLastStateIsKept) {
    Bytes cut = Drawing(3);
    // Put pads the record with three zero bytes at most, so of the 40 bytes cut off at least 37
    // are still lacking when the window reads it.
    cut.resize(cut.size() - 40);
    Put("system", "GSave", cut);
    auto w = Window();
    w->OpenLast();
    EXPECT_EQ(Count(*w), 0);
    EXPECT_TRUE(Stored("GSave"));
    EXPECT_FALSE(Stored("GLoad"));
}

TEST_F(GeometryWindow, OpenAdoptsOnlyADrawingReadWhole) {
    struct Case {
        const char* what;
        Bytes bytes;
        int count;
    };
    Bytes cut = Drawing(2);
    cut.resize(cut.size() - 30);
    Bytes newer = Drawing(2);
    newer[5] = 13;
    // A stored object of another kind: a bare point record.
    gpoint* stray = new gpoint(P("1", "1"));
    const Bytes point = Record([&](QDWriteFile& f) { f.WriteObject(stray); });
    delete stray;
    const Case cases[] = {
        {"whole", Drawing(2), 2}, {"cut short", cut, 1}, {"newer", newer, 1}, {"not a drawing", point, 1},
    };
    for (const Case& c : cases) {
        auto w = Window(false);
        // The window starts with one point. A whole drawing replaces it and gives 2, not 3, while
        // a refused one leaves the count at 1, so the count alone tells the outcomes apart.
        w->Document()->CreatePoint(P("5", "5"), true);
        streamtest::Reader r(c.bytes);
        gobject_factory::Install(r.file);
        w->Open(r.file);
        EXPECT_EQ(Count(*w), c.count) << c.what;
    }
}

TEST_F(GeometryWindow, OpenBringsBackCurvedFigures) {
    // A circle, an arc, a semicircle, a free conic and a three-point
    // ellipse, saved as the window saves and opened in a fresh window.
    auto w = Window(false);
    GeometryDocument* d = w->Document();
    const SCReal pick = R("0.2"), tol = R("0.05");
    ASSERT_NE(d->CreateCircle(P("0", "0"), P("2", "0"), pick, tol), nullptr);
    gpoint* a = d->CreatePoint(P("5", "0"), true);
    gpoint* b = d->CreatePoint(P("3", "2"), true);
    gpoint* c = d->CreatePoint(P("3", "0"), true);
    // The third point is the centre: (5,0) and (3,2) both lie 2 away from (3,0).
    d->engine.add(new garc(a, b, c));
    gpoint* p = d->CreatePoint(P("-5", "-3"), true);
    gpoint* q = d->CreatePoint(P("-1", "-3"), true);
    gpoint* m = d->CreatePoint(P("-3", "-3"), true);
    // Here the centre (-3,-3) is the midpoint of the two ends, and the extra arguments make the
    // arc the semicircle counted below.
    d->engine.add(new garc(p, q, m, 1, 0));
    // This conic is given by coordinates alone and hangs on no point of the drawing. Although it
    // is a hyperbola, its object type is the ellipse one, so it is counted as kEllipse.
    d->engine.add(new gellipse(s_ellipse(P("0", "4"), P("1", "4"), P("0", "5"), CONIC_HYPERBOLA)));
    gpoint* e1 = d->CreatePoint(P("6", "-4"), true);
    gpoint* e2 = d->CreatePoint(P("8", "-4"), true);
    gpoint* e3 = d->CreatePoint(P("6", "-3"), true);
    d->engine.add(new gellipse3points(e1, e2, e3));
    // Several figures went straight to the engine and not through the document's Create calls, so
    // the constraints are resolved before the drawing is saved.
    d->engine.resolve_constraints();
    const Bytes saved = Record([&](QDWriteFile& f) { w->Save(f); });

    auto opened = Window(false);
    streamtest::Reader r(saved);
    gobject_factory::Install(r.file);
    opened->Open(r.file);
    ASSERT_EQ(Count(*opened), Count(*w));
    int circles = 0, arcs = 0, semicircles = 0, conics = 0, ellipses = 0;
    for (gobject* o : opened->Document()->engine.display_list.live()) {
        circles += o->type() == gtype::kCircle;
        arcs += o->type() == gtype::kArc;
        // A semicircle is an arc with a flag and counts in both sums, which is why two arcs and
        // one semicircle are expected. The type test comes first so that the cast is made on arcs
        // only.
        semicircles += o->type() == gtype::kArc && static_cast<garc*>(o)->semicircle;
        conics += o->type() == gtype::kEllipse;
        ellipses += o->type() == gtype::kEllipse3Points;
    }
    EXPECT_EQ(circles, 1);
    EXPECT_EQ(arcs, 2);
    EXPECT_EQ(semicircles, 1);
    EXPECT_EQ(conics, 1);
    EXPECT_EQ(ellipses, 1);
    // Saving the opened drawing must give the same bytes again. This catches a coordinate or flag
    // lost in reading, which the counts by type would not show.
    EXPECT_EQ(Hex(Record([&](QDWriteFile& f) { opened->Save(f); })), Hex(saved));
}

TEST_F(GeometryWindow, SavePathsUpTo18Characters) {
    struct Case {
        const char* folder;
        const char* name;
        int error;
    };
    // The backslash between folder and name counts too: 10 + 1 + 8 = 19 is refused with error 39,
    // while 8 + 1 + 8 = 17 passes.
    const Case cases[] = {
        {"main", "ABCDEFGH", 0},
        {"main", "A", 0},
        {"ABCDEFGHIJ", "ABCDEFGH", 39},  // 19 characters
        {"ABCDEFGH", "ABCDEFGH", 0},     // 17
    };
    for (const Case& c : cases)
        EXPECT_EQ(GeometryModuleWindow::CheckSavePath(QDString(c.folder), QDString(c.name)), c.error)
            << c.folder << "\\" << c.name;
}

TEST_F(GeometryWindow, TheViewFollowsADrawingTheEngineScales) {
    auto w = Window(false);
    GeometryDocument* d = w->Document();
    GeomWindow* view = w->View();
    // The region is fitted to the view before it is noted, so that a later difference comes from
    // the scaling and not from the fitting.
    view->graph->AdjustMapping(*view->worldWindow);
    const s_region before = view->worldWindow->world;
    gpoint* a = d->CreatePoint(P("1", "2"), true);
    // The first locked length scales the drawing by two about the origin.
    d->engine.perhaps_transform_geometry(R("2"), R("1"));
    EXPECT_EQ(XY(a), "2,4");
    // The world window and the document's stored view both have to follow: each edge is twice what
    // it was, just as the point went from (1,2) to (2,4).
    const s_region after = view->worldWindow->world;
    EXPECT_TRUE(Near(after.xmin, S(before.xmin * R("2")).c_str()));
    EXPECT_TRUE(Near(after.ymax, S(before.ymax * R("2")).c_str()));
    EXPECT_EQ(S(d->view_window.xmin), S(after.xmin));
    EXPECT_EQ(S(d->view_window.ymax), S(after.ymax));

    // A document the window has let go of reports to it no more.
    auto* other = new GeometryDocument;
    // Keeps the first document alive after the window lets it go, because its engine is called
    // once more below.
    PQDDocument held(d);
    w->SetDocument(other);
    view->graph->AdjustMapping(*view->worldWindow);
    const s_region shown = view->worldWindow->world;
    // Scaling the released document by three must not reach the window: the region shown stays,
    // and the new document's view still starts at -5.
    d->engine.perhaps_transform_geometry(R("3"), R("1"));
    view->graph->AdjustMapping(*view->worldWindow);
    EXPECT_EQ(S(view->worldWindow->world.xmin), S(shown.xmin));
    EXPECT_EQ(S(other->view_window.xmin), "-5");
}

TEST_F(GeometryWindow, UndoTakesBackThePenPointAndRedoesIt) {
    auto w = Window(false);
    GeometryDocument* d = w->Document();
    GeomWindow* view = w->View();
    view->graph->AdjustMapping(*view->worldWindow);
    const QDPoint pen = view->worldWindow->WorldToScreen(P("1", "1"));
    // CreatePoint takes the pen relative to the client area, while WorldToScreen gives screen
    // coordinates, so the corner of the client area is subtracted. The mapping was adjusted first,
    // or the pixel could belong to another world point.
    w->CreatePoint(QDPoint(static_cast<short>(pen.x - view->clientRect.left),
                           static_cast<short>(pen.y - view->clientRect.top)));
    ASSERT_EQ(Count(*w), 1);
    w->Undo();
    EXPECT_EQ(Count(*w), 0);
    // A second Undo swaps the state back, so it works as the redo.
    w->Undo();
    EXPECT_EQ(Count(*w), 1);
    // Once the frame lets the item go, the state now is the one kept: Undo
    // changes nothing more.
    w->Release();
    w->Undo();
    EXPECT_EQ(Count(*w), 1);
    EXPECT_EQ(std::string(d->engine.display_list.at(0)->get_name().Text()), "A");
}

namespace {

// The geometry window beside the base window of a running frame.
class GeometryInFrame : public FlagsKept {
protected:
    // Puts the window beside the base window and returns it for the test to use. The tests never
    // delete it themselves.
    GeometryModuleWindow* Accompany() {
        auto* w = new GeometryModuleWindow(QDMainFrame::FullAppRectangle(), kit.frame, nullptr, false);
        kit.frame->AccompanyWindow(kit.base, w, 0);
        return w;
    }
    frametest::FrameKit kit;
};

} // namespace

TEST_F(GeometryInFrame, OpeningTellsTheOtherHalfAndUndoIsOffered) {
    GeometryModuleWindow* w = Accompany();
    // Noted for its address only. Open swaps the document, so after that call the pointer is
    // compared and never followed.
    GeometryDocument* before = w->Document();
    // A drawing of one point, as the window writes it.
    GeometryDocument source;
    source.CreatePoint(P("1", "1"), true);
    const Bytes bytes = Record([&](QDWriteFile& f) {
        f.WriteObject(&source);
    });
    streamtest::Reader r(bytes);
    w->Open(r.file);
    ASSERT_NE(w->Document(), before);
    EXPECT_EQ(w->Document()->engine.count(), 1);
    // The base window hears of it with the document that was shown.
    ASSERT_EQ(kit.base->Count(3914), 1);
    for (const KitMessage& m : kit.base->seen)
        if (m.type == 3914) { EXPECT_EQ(m.pointer, static_cast<void*>(before)); }

    // The pen's figures are offered for Undo in the frame.
    w->PushActivateUndo();
    int delivered = 0;
    // The activation is a queued message, not a direct call. No message loop runs here, so the
    // queue is drained and the message handed to the window by hand, and it must have been posted
    // exactly once.
    for (const KitMessage& m : kit.Drain())
        if (m.type == GeometryModuleWindow::kActivateUndo && m.target == w) {
            w->Message(m);
            ++delivered;
        }
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(kit.frame->UndoThing(), static_cast<QDUndoThing*>(w));
    EXPECT_EQ(kit.frame->UndoWindow(), w);
    kit.frame->SetUndoThing(nullptr);
}

TEST(GeometryOpenWarning, TooLittleFreeMemoryWarnsByHowMuch) {
    // Less free memory than the size gives 2777. Otherwise the remainder decides: 3047 - 1000 =
    // 2047 still warns with 2778, and 3048 - 1000 = 2048 does not. The first case has to be told
    // apart before subtracting, since 100 - 200 would wrap round in unsigned arithmetic.
    const struct {
        uint32_t free;
        int size;
        int warning;
    } cases[] = {
        {100, 200, 2777},   {199, 200, 2777}, {200, 200, 2778}, {2047, 0, 2778},
        {3000, 1000, 2778}, {3047, 1000, 2778}, {3048, 1000, 0}, {2048, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GeometryModuleWindow::OpenMemoryWarning(c.free, c.size), c.warning) << c.free << " " << c.size;
}

TEST_F(GeometryWindow, FileOpenClosesACompanionBesideTheDrawing) {
    unsigned char folder = 0;
    BMCSCreateFolder("main", &folder);
    Put("main", "DRAW", Drawing(2));
    // File Open closes companions through the frame, so this test builds a real one, with the
    // geometry window as both its top and its base window.
    auto* frame = new QDMainFrame(KitRect(0, 0, 319, 527), 0);
    auto* w = new GeometryModuleWindow(QDMainFrame::FullAppRectangle(), frame, nullptr, false);
    frame->SetTopWindow(w, true);
    frame->SetBaseWindow(w);
    kit.pm->Add(frame, 0);
    auto* companion = new frametest::TestWindow(frame, 205);
    companion->SetCompanion(true);
    frame->AccompanyWindow(w, companion, 0);
    ASSERT_EQ(frame->GetModuleOfType(205), companion);

    GeometryFileHooks& hooks = geometryFileHooks();
    // The hooks are global to the program. The copy is put back right after OnOpen, so that later
    // tests do not get the canned answer.
    const GeometryFileHooks kept = hooks;
    // Stands in for the variable chooser: it checks what the window asks for, names the drawing
    // stored above and returns 1002 as the OK button would.
    hooks.ChooseVariable = [](QDString* name, QDString* folder, int action, unsigned type,
                              const char*) -> unsigned short {
        EXPECT_EQ(action, 0);
        EXPECT_EQ(type, GeometryModuleWindow::kFileType);
        *name = QDString("DRAW");
        *folder = QDString("main");
        return 1002;
    };
    w->OnOpen();
    hooks = kept;
    // The companion is looked up by its module type and not through the pointer, which may no
    // longer be valid once it has been closed.
    EXPECT_EQ(frame->GetModuleOfType(205), nullptr);
    EXPECT_EQ(Count(*w), 2);
    // The frame is taken from the manager before it is deleted, so the manager is not left with a
    // pointer to a deleted frame.
    kit.pm->Remove(frame, 0);
    delete frame;
}
