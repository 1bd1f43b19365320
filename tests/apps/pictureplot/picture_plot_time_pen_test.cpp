// The pen in the t-x and t-y views: picking names the point in t and the
// drawn column, a dragged point writes only that column's cell of the
// sheet (never t) and the sheet's undo takes it back; without the keys the
// view only takes drops; curves are pasted, copied, deleted and undone,
// and Style colours the points.
#include <gtest/gtest.h>

#include <string>

#include "PicturePlotFixture.h"
#include "apps/charts/CalcGraph.h"
#include "apps/graph-app/ColorSettings.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/pictureplot/PPCalcGraph.h"
#include "apps/pictureplot/PicturePlotGeomWindow.h"
#include "apps/pictureplot/PicturePlotGraphModes.h"
#include "apps/pictureplot/PicturePlotTXTYWindow.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "core/QDClipboard.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using namespace pptest;

SCReal TimeNum(const char* text) { return SCReal(QDString(text)); }

class PicturePlotTimePen : public PicturePlotWindow {
protected:
    // Ten rows: x = 10 r, y = -r, t = r - 1; then the view of the kind
    // (3017 t-x, 3016 t-y) in front, at 20 pixels per unit both ways.
    void Open(unsigned short command) {
        Start();
        for (int r = 1; r <= 10; ++r) {
            Put(r, 1, std::to_string(10 * r).c_str());
            Put(r, 2, std::to_string(-r).c_str());
        }
        window->Grid()->EvaluateSheet();
        Post(SignalType(command), window);
        ASSERT_NE(View(), nullptr);
        frame->ShowWindow(View(), true);
        kit->queue->Flush();
        ASSERT_EQ(frame->ActiveWindow(), View());
        ASSERT_NO_FATAL_FAILURE(ShowAround(-3));
    }
    // t from 0, the data column centred on v, at 20 pixels per unit.
    void ShowAround(double v) {
        const KitRect& c = Area()->clientRect;
        const double half = (c.bottom - c.top) / 40.0;
        const std::string x1 = std::to_string((c.right - c.left) / 20.0);
        const std::string y0 = std::to_string(v - half), y1 = std::to_string(v + half);
        ASSERT_TRUE(Area()->ZoomAndTest(s_region(TimeNum("0"), TimeNum(y0.c_str()), TimeNum(x1.c_str()),
                                                  TimeNum(y1.c_str()))));
    }
    PicturePlotTXTYWindow* View() { return window->txtyWindow; }
    PicturePlotGeomWindow* Area() { return View()->geomWindow; }
    void Post(unsigned short type, KitThing* to, unsigned short data = 0) {
        KitMessage m(type, to, to, data);
        kit->queue->Push(&m);
        kit->queue->Flush();
    }
    void Command(unsigned short id) { Post(SignalType(id), View()); }
    KitPoint At(const char* t, const char* v) {
        const QDPoint s = Area()->worldWindow->WorldToScreen(s_point(TimeNum(t), TimeNum(v)));
        return KitPoint(s.x, s.y);
    }
    std::string Status() {
        KitPrompt* field = View()->statusBar ? View()->statusBar->GetPrompt(1) : nullptr;
        return field ? field->GetText() : "";
    }
    std::string Point(int index) {
        PPCalcGraph* g = View()->GetCalcGraph();
        const s_point p = g->GetPoint(index, g->FirstSeries());
        return std::string(p.x.AsString().Text()) + "," + p.y.AsString().Text();
    }
    template <class Mode>
    bool ModeIs() {
        return dynamic_cast<Mode*>(Area()->mode.Get()) != nullptr;
    }
};

struct TimeDrag {
    unsigned short command;  // 3016 t-y, 3017 t-x
    const char* caption;
    const char* t;
    const char* from;
    const char* to;
    int column;
    const char* written;
    const char* other;
};

class PicturePlotTimeDrag : public PicturePlotTimePen, public ::testing::WithParamInterface<TimeDrag> {};

// Picking names the pen's place in t and the drawn column; a drag, also a
// slanted one, writes the cleanest value within a pixel (20 pixels per
// unit: 0.2372 gives 0.25) into that column of the sheet, leaves t and the
// other column, and the sheet's undo takes it back.
TEST_P(PicturePlotTimeDrag, DraggedPointWritesItsColumnOnly) {
    const TimeDrag& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open(c.command));
    EXPECT_TRUE(ModeIs<PicturePlotTXTYSelectMode>()) << "the view in front selects";
    ASSERT_NO_FATAL_FAILURE(ShowAround(std::stod(c.from)));
    const int row = std::stoi(c.t) + 1;
    Tap(At(c.t, c.from));
    ASSERT_NE(View()->selection.Get(), nullptr) << "the point picked";
    Pen(MsgPointerDown, At("7", c.from));
    EXPECT_EQ(Status().rfind(c.caption, 0), 0u) << Status();
    Pen(MsgPointerUp, At("7", c.from));
    Tap(At(c.t, c.from));

    const std::string slanted = std::to_string(std::stod(c.t) + 0.6);
    Drag(At(c.t, c.from), At(slanted.c_str(), c.to));
    EXPECT_EQ(Shown(row, c.column), c.written);
    EXPECT_EQ(Shown(row, 3), c.t) << "t never moves";
    EXPECT_EQ(Shown(row, 3 - c.column), c.other);
    EXPECT_EQ(Point(row - 1), std::string(c.t) + "," + c.written) << "the view follows";
    EXPECT_TRUE(ModeIs<PicturePlotTXTYSelectMode>()) << "select mode after the drag";

    ASSERT_NE(frame->UndoThing(), nullptr);
    frame->UndoThing()->Undo();
    kit->queue->Flush();
    EXPECT_EQ(Shown(row, c.column), c.from);
    EXPECT_EQ(Point(row - 1), std::string(c.t) + "," + c.from);
}

INSTANTIATE_TEST_SUITE_P(Views, PicturePlotTimeDrag,
                         ::testing::Values(TimeDrag{3016, "t,y:(", "2", "-3", "-2.7628", 2, "-2.75", "30"},
                                           TimeDrag{3017, "t,x:(", "4", "50", "49.2372", 1, "49.25", "-5"}));

// The view tools and regressions end in the select mode (the view
// drop-down back on "SelectDrag"); Zoom Box and Pan keep their own modes.
// Zoom In and Out halve and double the view within its limits, and a
// resize brings back the fitted view.
TEST_F(PicturePlotTimePen, CommandsEndInSelectMode) {
    ASSERT_NO_FATAL_FAILURE(Open(3017));
    ASSERT_NO_FATAL_FAILURE(UntickDispStat());
    const auto width = [this] {
        const s_region& v = Area()->worldWindow->world;
        return std::stod((v.xmax - v.xmin).AsString().Text());
    };
    View()->fitPending = true;
    View()->FullRedraw();
    const double fitted = width();
    for (unsigned short command : {3010, 3012, 3011, 3013, 3010, 2134, 3011, 3009}) {
        Command(command);
        const bool tool = command == 3010 || command == 3011;
        EXPECT_EQ(ModeIs<PicturePlotTXTYSelectMode>(), !tool) << command;
        if (!tool) {
            EXPECT_EQ(View()->viewButton->ButtonId(), 3009) << command;
        }
    }
    Command(3012);
    EXPECT_NEAR(width(), fitted / 2, fitted * 1e-9);
    View()->Resize(View()->fullRect);
    EXPECT_NEAR(width(), fitted, fitted * 1e-9) << "the fitted view, not the zoom";
    Command(3010);
    Post(36632, View());
    EXPECT_TRUE(ModeIs<PicturePlotTXTYSelectMode>()) << "after a regression";
}

// Without the keys the view waits for drops: a tap picks nothing, a
// function dragged in from another window becomes a curve; with the keys
// back it selects again.
TEST_F(PicturePlotTimePen, WithoutFocusOnlyDropsAreTaken) {
    ASSERT_NO_FATAL_FAILURE(Open(3016));
    Post(17, View());
    ASSERT_TRUE(ModeIs<PicturePlotTXTYWaitForDropMode>());
    Tap(At("2", "-3"));
    EXPECT_EQ(View()->selection.Get(), nullptr);

    struct Source : KitThing {
        Source() : KitThing(KitRect(0, 0, 1, 1), 0, KitThing::BorderNone) {}
        unsigned short Message(const KitMessage& m) override {
            if (m.type == 3854 && m.pointer)
                static_cast<QDDragAndDropObject*>(m.pointer)->Replace(new QDTextClipboard("=2*x"));
            return 0;
        }
    } source;
    kit->pm->SetDragObject(&source);
    EXPECT_TRUE(View()->HaveDrop());
    // The pen comes up over the view without having gone down in it.
    Pen(MsgPointerUp, At("5", "0"));
    kit->pm->SetDragObject(nullptr);
    EXPECT_EQ(View()->objects.count_live(), 1);
    EXPECT_FALSE(View()->HaveDrop()) << "nothing dragged";

    Post(16, View());
    EXPECT_TRUE(ModeIs<PicturePlotTXTYSelectMode>());
    // Nothing is dragged out of this view.
    Pen(MsgPointerDown, At("2", "-3"));
    EXPECT_FALSE(kit->pm->IsDragObject(View()));
    Pen(MsgPointerUp, At("2", "-3"));
}

// Paste adds a curve ("=x^2" as x^2), a picked curve is copied, deleted
// and cut; each step is undone, and undoing again redoes.
TEST_F(PicturePlotTimePen, CurvesArePastedCopiedDeletedAndUndone) {
    ASSERT_NO_FATAL_FAILURE(Open(3016));
    ASSERT_NO_FATAL_FAILURE(UntickDispStat());
    frame->SetClipboard(new QDTextClipboard("=x^2"));
    Command(1028);
    ASSERT_EQ(View()->objects.count_live(), 1);
    frame->UndoThing()->Undo();
    EXPECT_EQ(View()->objects.count_live(), 0) << "paste undone";
    frame->UndoThing()->Undo();
    EXPECT_EQ(View()->objects.count_live(), 1) << "and redone";
    frame->SetClipboard(new QDTextClipboard("hello"));
    Command(1028);
    EXPECT_EQ(View()->objects.count_live(), 1) << "no function, no curve";

    // The curve picked by the pen, away from the points.
    Tap(At("1", "1"));
    ASSERT_NE(View()->selection.Get(), nullptr);
    EXPECT_EQ(Status().rfind("y=", 0), 0u) << Status();
    EXPECT_EQ(Status().find('x'), std::string::npos) << "a curve is written in t: " << Status();
    QDClipboard* before = frame->GetClipboard();
    Command(1027);
    ASSERT_NE(frame->GetClipboard(), before) << "the curve copied";
    EXPECT_EQ(View()->objects.count_live(), 1) << "copying keeps it";
    Command(1029);
    EXPECT_EQ(View()->objects.count_live(), 0);
    frame->UndoThing()->Undo();
    EXPECT_EQ(View()->objects.count_live(), 1) << "delete undone";

    // Cut: copied, then deleted.
    Tap(At("1", "1"));
    ASSERT_NE(View()->selection.Get(), nullptr);
    before = frame->GetClipboard();
    Command(1026);
    EXPECT_EQ(View()->objects.count_live(), 0);
    EXPECT_NE(frame->GetClipboard(), before) << "cut copies first";

    // A regression is undone the same way.
    Post(36632, View());
    EXPECT_EQ(View()->objects.count_live(), 1);
    frame->UndoThing()->Undo();
    EXPECT_EQ(View()->objects.count_live(), 0);
}

// Style with a point picked: every point takes the colour chosen, and the
// sheet's plot colour with it.
TEST_F(PicturePlotTimePen, StyleColoursThePoints) {
    ASSERT_NO_FATAL_FAILURE(Open(3017));
    Command(2653);
    EXPECT_EQ(Status(), "Need series selected") << "nothing picked";
    PPCalcGraph* g = View()->GetCalcGraph();
    g->SetCurrentSelection(new CalcGraphSelection(g->data, 3, g->FirstSeries(), 1));
    View()->UpdateStatusFromSelection(true);
    ASSERT_TRUE(View()->bTupCheck()) << Status();
    const unsigned short before = window->plotColour;
    AnswerColour(2);
    SetKitIdleHandler(RunStep);
    Command(2653);
    SetKitIdleHandler(kittest::failOnIdle);
    EXPECT_TRUE(Steps().empty());
    const unsigned short chosen = window->plotColour;
    EXPECT_NE(chosen, before);
    EXPECT_EQ(g->GetCachedColor(7, g->FirstSeries()), chosen);
    EXPECT_EQ(g->GetCachedColor(0, g->FirstSeries()), chosen);
}

} // namespace
