// The picture plot's x-y graph window: its menus and toolbar by mode, the
// drop-downs that follow the commands, the commands that need the sheet,
// the view-window dialog and the y-range conversion between the two graph
// heights, and the status bar's slider field.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PicturePlotFixture.h"
#include "apps/charts/CGRegressionFunction.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/pictureplot/PPCalcGraph.h"
#include "apps/pictureplot/PPViewWindowDialog.h"
#include "apps/pictureplot/PicturePlotGeomWindow.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/pictureplot/PicturePlotStatusBar.h"
#include "apps/shared/dialogs/QDValidateString.h"
#include "apps/graph-app/ColorSettings.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "system/GeometrySetupFlags.h"
#include "toolkit/kit/KitRadioButton.h"
#include "numbers/CalArith.h"
#include "numbers/CalRounding.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDRolloverButton.h"
#include "toolkit/widgets/QDTabbedWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using namespace pptest;


class PicturePlotGraphCommands : public PicturePlotWindow {
protected:
    PicturePlotGraphModuleWindow* Graph() { return window->graphWindow; }
    void Send(unsigned short type) {
        KitMessage m(type, Graph(), nullptr, 0);
        kit->queue->Push(&m);
        SetKitIdleHandler(RunStep);
        kit->queue->Flush();
        SetKitIdleHandler(kittest::failOnIdle);
    }
    KitMenuButton* MenuItem(unsigned short id) {
        return Graph()->menuBar ? KitMenuEntryOf(Graph()->menuBar->Find(id, 1)) : nullptr;
    }
    // The toolbar's buttons left to right over both panes: a drop-down by
    // its first item's id, a button by its id.
    std::vector<unsigned short> Toolbar() {
        std::vector<unsigned short> ids;
        auto* toolbar = dynamic_cast<QDTabbedWindow*>(Graph()->uiWindow);
        if (!toolbar) return ids;
        for (QDTabbedPanel* pane : {toolbar->firstPane, toolbar->secondPane}) {
            std::vector<KitThing*> buttons;
            for (KitThing* t = pane ? pane->first : nullptr; t; t = t->next) buttons.push_back(t);
            std::sort(buttons.begin(), buttons.end(),
                      [](KitThing* a, KitThing* b) { return a->fullRect.left < b->fullRect.left; });
            for (KitThing* t : buttons) {
                if (auto* d = dynamic_cast<QDDropDownButton*>(t)) ids.push_back(d->items ? d->items[0].id : 0);
                else ids.push_back(t->id);
            }
        }
        return ids;
    }
    PPViewWindowDialog* ViewDialog() {
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (auto* d = dynamic_cast<PPViewWindowDialog*>(t)) return d;
        return nullptr;
    }
    // Types the four bounds into the open view-window dialog and presses
    // the button.
    void AnswerView(std::vector<const char*> bounds, unsigned short button) {
        Steps().push_back([this, bounds, button] {
            PPViewWindowDialog* d = ViewDialog();
            ASSERT_NE(d, nullptr);
            for (size_t i = 0; i < bounds.size() && i < 4; ++i)
                if (bounds[i] && d->fields[i]) d->fields[i]->DataSet(bounds[i]);
            KitMessage press(SignalType(button), d, nullptr, button);
            kit->queue->Push(&press);
        });
    }
    // Rows 1..n of x and y, then the sheet tells its windows.
    void Points(const std::vector<std::pair<const char*, const char*>>& rows) {
        int r = 1;
        for (const auto& [x, y] : rows) {
            Put(r, 1, x);
            Put(r, 2, y);
            ++r;
        }
        window->Grid()->EvaluateSheet();
        window->Document()->OnChangedData(window);
        kit->queue->Flush();
    }
    std::vector<CGRegressionFunction*> Curves() {
        std::vector<CGRegressionFunction*> out;
        for (gobject* o : Graph()->objects.live())
            if (auto* c = dynamic_cast<CGRegressionFunction*>(o)) out.push_back(c);
        return out;
    }
    std::string World(int i) {
        const s_region& v = Graph()->geomWindow->worldWindow->world;
        const SCReal& r = i == 0 ? v.xmin : i == 1 ? v.xmax : i == 2 ? v.ymin : v.ymax;
        return r.AsString().Text();
    }
};

TEST_F(PicturePlotGraphCommands, EditingToolbarAndMenus) {
    Start();
    ASSERT_NE(Graph(), nullptr);
    EXPECT_EQ(Toolbar(), (std::vector<unsigned short>{3009, 2655, 2656, 3015, 2281, 3019, 3014, 3016, 3017}));
    ASSERT_NE(Graph()->menuBar, nullptr);
    std::vector<std::string> bar;
    for (KitThing* t = Graph()->menuBar->first; t; t = t->next)
        if (KitMenuButton* b = KitMenuEntryOf(t); b && b->GetText() && *b->GetText()) bar.push_back(b->GetText());
    for (const char* menu : {"File", "Edit", "View", "Graph"})
        EXPECT_NE(std::find(bar.begin(), bar.end(), menu), bar.end()) << menu;
    ASSERT_NE(MenuItem(2302), nullptr);
    EXPECT_TRUE(MenuItem(2302)->IsChecked()) << "DispStat follows showStats";
}

// Which menu items each mode of the application leaves enabled.
TEST_F(PicturePlotGraphCommands, MenuItemsFollowTheMode) {
    Start();
    PicturePlotGraphModuleWindow* g = Graph();
    ASSERT_NE(g, nullptr);
    struct Case {
        int mode, lockedTool, movie;
        std::vector<unsigned short> on, off;
    };
    const Case cases[] = {
        {0, 0, 0, {1039, 3060, 1027, 2281, 3018}, {3003, 3004, 3008}},
        {0, 0, 1, {3003, 3004, 3008}, {}},
        {0, 1, 0, {3000, 2653, 2306}, {3060, 3061, 3062, 3063, 1027, 1028, 1029}},
        {1, 0, 1, {}, {1039, 3002, 3009, 2281, 3018}},
        {2, 0, 0, {3002, 3846, 2653, 3009, 3014}, {1039, 3015, 2281, 1027}},
        {3, 0, 1, {3002, 3010, 3012}, {3003, 3008, 3019, 2302}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " locked " + std::to_string(c.lockedTool));
        window->mode = c.mode;
        window->isMovie = c.movie;
        g->lockedTool = c.lockedTool;
        g->DispEnableMenu();
        for (unsigned short id : c.on) {
            ASSERT_NE(MenuItem(id), nullptr) << id;
            EXPECT_TRUE(MenuItem(id)->IsEnabled()) << id;
        }
        for (unsigned short id : c.off) EXPECT_FALSE(MenuItem(id)->IsEnabled()) << id;
    }
    window->mode = 0;
}

// A command chosen from the menu shows its item in the drop-down that
// holds it: the view tools stay pressed, a regression does not.
TEST_F(PicturePlotGraphCommands, DropDownsFollowTheCommands) {
    Start();
    PicturePlotGraphModuleWindow* g = Graph();
    // The sheet has the keys at start: the graph is chosen first, so that
    // its status line is the frame's.
    frame->ShowWindow(g, true);
    kit->queue->Flush();
    ASSERT_TRUE(g && g->viewButton && g->regressionButton);
    Send(SignalType(3011));
    EXPECT_EQ(g->viewButton->ButtonId(), 3011);
    EXPECT_TRUE(g->viewButton->iconButton->IsRolloverLocked());
    // Too few points: the regression is refused, its item shown all the same.
    Send(SignalType(2303));
    EXPECT_EQ(g->regressionButton->ButtonId(), 2303);
    EXPECT_FALSE(g->regressionButton->iconButton->IsRolloverLocked());
    EXPECT_EQ(Errors(), std::vector<std::string>{"ERROR!/Insufficient Data"});

    // G-Solve without a graph function says so in the status line.
    Send(SignalType(3060));
    ASSERT_NE(g->statusBar, nullptr);
    EXPECT_STREQ(g->statusBar->GetPrompt(1)->GetText(), "Need series selected");

    g->SetLockedButton(1);
    EXPECT_TRUE(g->plotButton->IsLocked());
    EXPECT_FALSE(g->viewButton->iconButton->IsRolloverLocked());
    EXPECT_EQ(g->lockedTool, 1);
    // While the fade slider is shown the buttons stay as they are.
    KitThing slider(KitRect(0, 0, 1, 1), 0, 0);
    g->fadeSlider = &slider;
    g->SetLockedButton(0);
    EXPECT_TRUE(g->plotButton->IsLocked());
    g->fadeSlider = nullptr;
    g->SetLockedButton(0);
    EXPECT_FALSE(g->plotButton->IsLocked());
}

// The sheet button brings the sheet beside the graph and gives it the keys.
TEST_F(PicturePlotGraphCommands, SheetButtonShowsTheSheet) {
    Start();
    if (frame->ActiveWindow() != Graph()) frame->SwapActiveWindows();
    ASSERT_EQ(frame->ActiveWindow(), Graph());
    Send(SignalType(2656));
    EXPECT_EQ(frame->ActiveWindow(), window);
    EXPECT_TRUE(window->IsVisible());
    EXPECT_TRUE(Graph()->IsVisible());
}

// A graph window without its sheet refuses the sheet's commands.
TEST_F(PicturePlotGraphCommands, CommandsThatNeedTheSheet) {
    Start();
    auto* alone = new PicturePlotGraphModuleWindow(frame->fullRect, frame, nullptr, nullptr, true);
    PQDModuleWindow hold(alone);
    for (unsigned short id : {3000, 3001, 1905, 3016, 3018}) {
        SCOPED_TRACE(id);
        Errors().clear();
        KitMessage m(SignalType(id), alone, nullptr, 0);
        alone->Message(m);
        EXPECT_EQ(Errors(),
                  std::vector<std::string>{"ERROR!/The operation cannot be performed because there is no sheet."});
    }
    // The arrows never pass on: they answer whether trace mode is on.
    for (unsigned short key : {606, 607, 608, 609, 13}) {
        KitMessage m(31, alone, nullptr, key);
        alone->traceOn = 1;
        EXPECT_EQ(alone->Message(m), 1) << key;
    }
}

// The view-window dialog refuses a first range under 1E-4 wide and a
// minimum not below its maximum, and keeps the view; accepted bounds
// become the view.
TEST_F(PicturePlotGraphCommands, ViewWindowDialog) {
    Start();
    PicturePlotGraphModuleWindow* g = Graph();
    ASSERT_NE(g, nullptr);
    const std::string before = World(0);
    AnswerView({"0", "0.00005", "-1", "1"}, 1002);
    AnswerView({"0", "1", "3", "3"}, 1002);
    AnswerView({}, 1003);
    Send(SignalType(1905));
    EXPECT_EQ(Errors(), (std::vector<std::string>{"ERROR!/View Window value is out of range.",
                                                  "ERROR!/Maximum value needs to be larger than minimum."}));
    EXPECT_EQ(World(0), before) << "cancelled after refused entries";

    Errors().clear();
    AnswerView({"-2", "6", "-1", "3"}, 1002);
    Send(SignalType(1905));
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(World(0), "-2");
    EXPECT_EQ(World(1), "6");
    EXPECT_EQ(std::string(SCReal(g->viewWindow.xmax).AsString().Text()), "6");
}

// Linear Reg from the menu fits the plotted points; asking again while that
// curve is not selected adds nothing. A curve whose points are gone says
// "Insufficient Data".
TEST_F(PicturePlotGraphCommands, LinearRegressionOverThePoints) {
    Start();
    ASSERT_NO_FATAL_FAILURE(UntickDispStat());
    PicturePlotGraphModuleWindow* g = Graph();
    ASSERT_NE(g, nullptr);
    Points({{"1", "3"}, {"2", "5"}, {"3", "7"}});
    Send(SignalType(2281));
    EXPECT_TRUE(Errors().empty());
    ASSERT_EQ(Curves().size(), 1u);
    EXPECT_TRUE(Curves()[0]->visible());
    EXPECT_EQ(std::string(Curves()[0]->AsString().Text()), "2\xEE\x92x+1");
    EXPECT_EQ(Curves()[0]->line_color, 0x633F);
    EXPECT_TRUE(g->GetCalcGraph()->HasRegression(1));
    EXPECT_FALSE(g->GetCalcGraph()->HasRegression(2));
    EXPECT_EQ(g->regressionButton->ButtonId(), 2281);
    Send(SignalType(2281));
    EXPECT_EQ(Curves().size(), 1u);
    EXPECT_FALSE(Exists("system", "SprdXLST"));

    // The points move: the curve follows them.
    Put(3, 2, "9");
    window->Grid()->EvaluateSheet();
    window->Document()->OnChangedData(window);
    kit->queue->Flush();
    EXPECT_NE(std::string(Curves()[0]->AsString().Text()), "2\xEE\x92x+1");
    // Too few points left: the warning has its text.
    for (int row : {2, 3}) window->Document()->SetCell(QDCellReference(row, 2), nullptr);
    window->Grid()->EvaluateSheet();
    window->Document()->OnChangedData(window);
    kit->queue->Flush();
    EXPECT_FALSE(Curves()[0]->exists());
    EXPECT_EQ(std::string(g->ComputationWarning().Text()), "Insufficient Data");
    EXPECT_TRUE(g->warningShown);
}

// Style on a selected point: full white is kept just off white and every
// point takes the colour.
TEST_F(PicturePlotGraphCommands, StyleColoursThePointsOffWhite) {
    Start();
    PicturePlotGraphModuleWindow* g = Graph();
    ASSERT_NE(g, nullptr);
    Points({{"1", "3"}, {"2", "5"}});
    PPCalcGraph* graph = g->GetCalcGraph();
    graph->SetCurrentSelection(new CalcGraphSelection(graph->data, 0, 1, 1));
    g->UpdateStatusFromSelection(true);
    ASSERT_TRUE(g->bTupCheck());
    Steps().push_back([this] {
        QDColorSetting* c = nullptr;
        for (KitThing* t = kit->pm->first; t && !c; t = t->next) c = dynamic_cast<QDColorSetting*>(t);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Entry(8)->Style(), 0) << "no Auto";
        c->Entry(7)->SetSelected(1);  // White
        KitMessage ok(SignalType(1002, 8), c, nullptr, 1002);
        kit->queue->Push(&ok);
    });
    Send(SignalType(2653));
    EXPECT_TRUE(Steps().empty());
    EXPECT_EQ(window->plotColour, 0xFFFE);
    EXPECT_EQ(graph->GetCachedColor(1, 1), 0xFFFE);
}

// Toggle Axes cycles the five styles; only the styles 0, 3 and 4 set the
// display bit of labelled axes, and the geometry's own flag comes back.
TEST_F(PicturePlotGraphCommands, ToggleAxesCyclesTheStyles) {
    Start();
    PicturePlotGraphModuleWindow* g = Graph();
    ASSERT_NE(g, nullptr);
    PPCalcGraph* graph = g->GetCalcGraph();
    SetGeometrySETUP_FLAG(5, 1);
    struct Case {
        int from, to;
        bool before, after;
    };
    for (const Case& c : {Case{4, 0, true, false}, Case{0, 1, false, false}, Case{1, 2, true, true},
                          Case{2, 3, false, true}, Case{3, 4, false, true}}) {
        SCOPED_TRACE(c.from);
        g->geomWindow->graphStyle = c.from;
        graph->SetFlag(0x0004, c.before);
        Send(SignalType(3014));
        EXPECT_EQ(g->geomWindow->graphStyle, c.to);
        EXPECT_EQ(window->graphStyle, c.to);
        EXPECT_EQ(graph->Flag(0x0004), c.after);
        EXPECT_EQ(GetGeometrySETUP_FLAG(5), 1);
    }
}

// Converting a y range between the full-height (424 rows) and the
// half-height (208 rows) graph keeps its centre and its step.
TEST_F(PicturePlotGraphCommands, YRangeBetweenTheGraphHeights) {
    struct Case {
        const char *ymin, *ymax, *ydot;
        int toHalf, recompute;
        const char *lo, *hi;
    };
    const Case cases[] = {
        {"-212", "212", "0", 1, 1, "-104", "104"},
        {"-104", "104", "0", 0, 1, "-212", "212"},
        {"-212", "212", "5", 1, 0, "-520", "520"},
        {"0", "8", "0", 0, 1, "-4.153846154", "12.15384615"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ymin) + ".." + c.ymax);
        _ViewWindow v{};
        v.ymin = SCReal(QDString(c.ymin)).Value();
        v.ymax = SCReal(QDString(c.ymax)).Value();
        v.ydot = SCReal(QDString(c.ydot)).Value();
        YViewWindowWiden2(v, 0, c.toHalf, c.recompute);
        EXPECT_EQ(std::string(SCReal(v.ymin).AsString().Text()), c.lo);
        EXPECT_EQ(std::string(SCReal(v.ymax).AsString().Text()), c.hi);
    }
    // Narrowing clamps what lies beyond 1E997 to the largest bounds kept.
    _ViewWindow huge{};
    huge.ymin = SCReal(QDString("-1")).Value();
    huge.ymax = SCReal(QDString("1")).Value();
    huge.ydot = SCReal(QDString("1")).Value();
    Cal_shift_OBC(&huge.ydot, 996);
    YViewWindowWiden2(huge, 0, 1, 0);
    obcd limit = SCReal(QDString("9.99999999999992")).Value();
    Cal_shift_OBC(&limit, 996);
    EXPECT_EQ(SCReal(huge.ymax), SCReal(limit));
    EXPECT_EQ(SCReal(huge.ymin), -SCReal(limit));
    EXPECT_EQ(PPFullHeightRows(), 424);
    EXPECT_EQ(PPHalfHeightRows(), 208);
    KitSetVirtualSize(321, 529);
    EXPECT_EQ(PPHalfHeightRows(), 209);
    KitSetVirtualSize(320, 528);
}

// The view-window check: scales, the parameter step, bounds the wrong way
// round and a range too fine for its size; a good view gets its dots and a
// parameter step pointing towards tmax.
TEST_F(PicturePlotGraphCommands, ViewWindowCheck) {
    Start();
    PicturePlotGraphModuleWindow* g = Graph();
    ASSERT_NE(g, nullptr);
    struct Case {
        const char *xmin, *xmax, *xscale, *ymin, *ymax, *tstep;
        int error;
    };
    const Case cases[] = {
        {"-7.7", "7.7", "-1", "-3.8", "3.8", "1", 83}, {"-7.7", "7.7", "1", "-3.8", "3.8", "0", 48},
        {"2", "2", "1", "-3.8", "3.8", "1", 81},       {"-7.7", "7.7", "1", "3.8", "-3.8", "1", 81},
        {"99999999999999", "100000000000000", "1", "-3.8", "3.8", "1", 28},
        {"-7.7", "7.7", "1", "-3.8", "3.8", "-0.05", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xmin) + " " + c.tstep);
        _ViewWindow v{};
        v.xmin = SCReal(QDString(c.xmin)).Value();
        v.xmax = SCReal(QDString(c.xmax)).Value();
        v.xscale = SCReal(QDString(c.xscale)).Value();
        v.ymin = SCReal(QDString(c.ymin)).Value();
        v.ymax = SCReal(QDString(c.ymax)).Value();
        v.yscale = SCReal(QDString("1")).Value();
        v.tmin = SCReal(QDString("0")).Value();
        v.tmax = SCReal(QDString("6")).Value();
        v.tstep = SCReal(QDString(c.tstep)).Value();
        EXPECT_EQ(g->GetVWin(v, 0), c.error);
        if (c.error) continue;
        EXPECT_EQ(std::string(SCReal(v.xdot).AsString().Text()), "0.05");
        EXPECT_EQ(std::string(SCReal(v.tstep).AsString().Text()), "0.05");
    }
}

// Showing the slider field twice leaves one message field and one slider
// field; tapping the slider field without a slider only empties it.
TEST_F(PicturePlotGraphCommands, StatusBarSliderField) {
    Start();
    auto* bar = dynamic_cast<PicturePlotStatusBar*>(Graph()->statusBar);
    ASSERT_NE(bar, nullptr);
    bar->SliderStatusBar(1, QDString("a=1"));
    bar->SliderStatusBar(1, QDString("a=2"));
    std::vector<std::pair<unsigned short, int>> fields;
    for (KitThing* t = bar->first; t; t = t->next)
        if (t->type == KitPrompt::TypePrompt) fields.emplace_back(t->id, t->fullRect.right - t->fullRect.left + 1);
    EXPECT_EQ(fields, (std::vector<std::pair<unsigned short, int>>{{1, 202}, {6, 60}}));
    EXPECT_STREQ(bar->GetPrompt(1)->GetText(), "a=2");
    EXPECT_STREQ(bar->GetPrompt(6)->GetText(), PicturePlotStatusBar::kSliderText);
    KitMessage tap(PicturePlotStatusBar::kSliderSignal, bar, nullptr, 0);
    bar->Message(tap);
    const char* emptied = bar->GetPrompt(6)->GetText();
    EXPECT_TRUE(!emptied || !*emptied);
    bar->SliderStatusBar(0, QDString());
    EXPECT_NE(bar->GetPrompt(1), nullptr);
}

} // namespace
