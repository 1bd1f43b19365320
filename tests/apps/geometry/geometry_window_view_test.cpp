// The geometry window's view and drawing: zooms, the view-window command,
// the order objects are drawn in, and undo of the window's changes.
#include "GeometryWindowSupport.h"

#include "apps/geometry-objects/GeometryView.h"

using namespace geomwin;

namespace {

using W = GeometryModuleWindow;

// Fixture for the view. It reads the visible region after fitting it to the screen and replaces
// the view-window dialog with a function that answers at once.
class GeometryView_ : public GeometryWindowTest {
protected:
    s_region Region() {
        // The mapping is brought up to date first; the region read without this could be one not
        // yet fitted to the view.
        View()->graph->AdjustMapping(*World());
        return World()->world;
    }
    std::string Range() {
        const s_region r = Region();
        return S(r.xmin) + ".." + S(r.xmax) + " x " + S(r.ymin) + ".." + S(r.ymax);
    }
    // The view-window dialog answers with these values.
    static void Answer(const char* xmin, const char* xmax, const char* yc) {
        answer = {xmin, xmax, yc};
        geometryViewWindowRun() = [](int heading, SCReal& a, SCReal& b, SCReal& c) -> unsigned short {
            EXPECT_EQ(heading, 9);
            // The offered values are noted before the answer overwrites them, because the dialog
            // receives and returns them through the same references.
            shown = {S(a), S(b), S(c)};
            a = R(answer[0].c_str());
            b = R(answer[1].c_str());
            c = R(answer[2].c_str());
            return 1002;
        };
    }
    void SetUp() override {
        GeometryWindowTest::SetUp();
        // The dialog function is global, so the real one is kept here and put back in TearDown.
        dialog = geometryViewWindowRun();
    }
    void TearDown() override {
        geometryViewWindowRun() = dialog;
        GeometryWindowTest::TearDown();
    }
    GeometryViewWindowRun dialog = nullptr;
    static inline std::vector<std::string> answer, shown;
};

} // namespace

TEST_F(GeometryView_, ZoomInHalvesTheViewAndTheDocumentKeepsIt) {
    const s_region before = Region();
    Click(W::CmdZoomIn);
    const s_region after = Region();
    EXPECT_TRUE(Near(after.xmax - after.xmin, S((before.xmax - before.xmin) / R("2")).c_str()));
    // The document stores the view as well, so it must hold the zoomed region and not the one
    // before the command.
    EXPECT_EQ(S(Doc()->view_window.xmin), S(after.xmin));
    EXPECT_EQ(S(Doc()->view_window.ymax), S(after.ymax));
    Click(W::CmdZoomOut);
    const s_region back = Region();
    EXPECT_TRUE(Near(back.xmin, S(before.xmin).c_str()));
    EXPECT_TRUE(Near(back.ymax, S(before.ymax).c_str()));
}

TEST_F(GeometryView_, TheViewWindowKeepsTheShapeOfTheView) {
    const s_region before = Region();
    const SCReal height = before.ymax - before.ymin;
    // Twice the x range about the same centre height: twice the y range.
    Answer("-10", "10", "1");
    Click(W::CmdViewWindow);
    // The third value is the height of the centre, not an edge. The y range is never asked for: it
    // follows from the x range and the shape of the view, so doubling x to 20 units doubles y too.
    const std::vector<std::string> offered{S(before.xmin), S(before.xmax), S((before.ymax + before.ymin) / R("2"))};
    EXPECT_EQ(shown, offered);
    s_region r = Region();
    EXPECT_TRUE(Near(r.xmin, "-10"));
    EXPECT_TRUE(Near(r.xmax, "10"));
    EXPECT_TRUE(Near(r.ymax - r.ymin, S(height * R("2")).c_str()));
    EXPECT_TRUE(Near((r.ymax + r.ymin) / R("2"), "1"));

    // Reversed ends are put in order.
    Answer("10", "2", "0");
    // The answer runs from 10 down to 2, and the view must still have its smaller x on the left.
    Click(W::CmdViewWindow);
    r = Region();
    EXPECT_TRUE(Near(r.xmin, "2"));
    EXPECT_TRUE(Near(r.xmax, "10"));

    // The values shown, confirmed unchanged, change nothing.
    const std::string kept = Range();
    // This dialog returns OK without touching the values. The ranges are compared as exact text,
    // so even a small drift from recomputing the view would show.
    geometryViewWindowRun() = [](int, SCReal&, SCReal&, SCReal&) -> unsigned short { return 1002; };
    Click(W::CmdViewWindow);
    EXPECT_EQ(Range(), kept);
}

TEST_F(GeometryView_, ToTheFrontAndToTheBackKeepTheMutualOrder) {
    gpoint* a = Point("0", "0");
    gpoint* b = Point("1", "0");
    gpoint* c = Point("2", "0");
    gpoint* d = Point("3", "0");
    Select({a, c});
    Click(W::CmdToFront);
    // From a, b, c, d the selected a and c go to the end and b and d close up, giving b, d, a, c.
    // Sending d and a to the back then gives d, a, b, c.
    EXPECT_EQ(Order(), (std::vector<gobject*>{b, d, a, c}));
    Select({d, a});
    Click(W::CmdToBack);
    EXPECT_EQ(Order(), (std::vector<gobject*>{d, a, b, c}));
    // Undo puts the order back as it was before the last change.
    w->Undo();
    // One Undo takes back only the second command. The pointers can still be compared, as the same
    // objects are in the list again.
    EXPECT_EQ(Order(), (std::vector<gobject*>{b, d, a, c}));
}

TEST_F(GeometryView_, AllTextBringsTheShownLabelsToTheFront) {
    gpoint* a = Point("0", "0");
    gpoint* b = Point("1", "0");
    Select({a});
    // The command tells labels from points and shown from hidden: only this label moves to the
    // end, while the hidden expression keeps its place between b and c.
    gobject* shownLabel = Doc()->CreateMeasurement(P("1", "1"), 0, 2063, QDString("Coord: "), true);
    gobject* hidden = Doc()->CreateExpression(P("2", "2"));
    hidden->set_visible(false);
    gpoint* c = Point("2", "0");
    Click(W::CmdAllText);
    EXPECT_EQ(Order(), (std::vector<gobject*>{a, b, hidden, c, shownLabel}));
}

TEST_F(GeometryView_, UndoAndRedoTakeBackTheWindowsChanges) {
    gpoint* a = Point("0", "0");
    gpoint* b = Point("1", "0");
    struct Case {
        const char* what;
        unsigned short command;
        std::function<bool()> changed;
    };
    // The checks capture a and b by reference. When the pointers are fetched again after an undo,
    // the same check looks at the objects now in the drawing.
    const Case cases[] = {
        {"hide", W::CmdHide, [&] { return !a->visible(); }},
        {"hide name", W::CmdHideName, [&] { return !a->name_shown(); }},
        {"thicker", W::CmdThicker, [&] { return a->thickness() != b->thickness(); }},
    };
    for (const Case& c : cases) {
        Select({a});
        Click(c.command);
        EXPECT_TRUE(c.changed()) << c.what;
        // Undo is called three times for each case: it takes the change back, makes it again and
        // takes it back once more. The last one lets the next case start from an unchanged point.
        w->Undo();
        // Undo may put other objects in the list, so both pointers are fetched anew before they
        // are used again.
        a = static_cast<gpoint*>(Doc()->engine.display_list.at(0));
        b = static_cast<gpoint*>(Doc()->engine.display_list.at(1));
        EXPECT_FALSE(c.changed()) << c.what << " undone";
        w->Undo();
        a = static_cast<gpoint*>(Doc()->engine.display_list.at(0));
        b = static_cast<gpoint*>(Doc()->engine.display_list.at(1));
        EXPECT_TRUE(c.changed()) << c.what << " redone";
        w->Undo();
        a = static_cast<gpoint*>(Doc()->engine.display_list.at(0));
        b = static_cast<gpoint*>(Doc()->engine.display_list.at(1));
    }
    // Show All brings back everything hidden, undoably.
    a->set_visible(false);
    Click(W::CmdShowAll);
    EXPECT_TRUE(Doc()->engine.display_list.at(0)->visible());
}

TEST_F(GeometryView_, AScaledDrawingIsUndoneAndRedoneWithItsView) {
    gpoint* a = Point("1", "2");
    const s_region before = Region();
    // The engine is called directly below and not through a window command, so the state that Undo
    // returns to has to be saved here first.
    Doc()->SaveStateForUndo();
    // A lock that scales the whole drawing: the view scales with it.
    Doc()->engine.perhaps_transform_geometry(R("2"), R("1"));
    EXPECT_EQ(XY(a), "2,4");
    EXPECT_TRUE(Near(Region().xmax, S(before.xmax * R("2")).c_str()));
    // Undo has to bring back the region along with the points. If only the drawing went back to
    // (1,2), it would appear at half its size in the doubled view.
    w->Undo();
    EXPECT_EQ(XY(Doc()->engine.display_list.at(0)), "1,2");
    EXPECT_TRUE(Near(Region().xmax, S(before.xmax).c_str()));
    w->Undo();
    EXPECT_EQ(XY(Doc()->engine.display_list.at(0)), "2,4");
    EXPECT_TRUE(Near(Region().xmax, S(before.xmax * R("2")).c_str()));
}
