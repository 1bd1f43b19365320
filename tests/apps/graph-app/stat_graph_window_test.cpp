// The statistics graph window and the statistics editor in a running
// statistics application: drawing the StatGraphs, keeping a handed-over
// set, the window-mode button, the calculation and settings commands, and
// the drawing routines of other applications.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "GraphAppFixture.h"
#include "apps/graph-app/GraphNoteBook.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graph-app/StatEditorWindow.h"
#include "apps/graph-app/StatGraphDraw.h"
#include "apps/graph-app/StatGraphPreparation.h"
#include "apps/graph-app/StatGraphWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/StatGraphData.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/statistics/StatListFixture.h"
#include "system/Messages.h"
#include "toolkit/kit/KitEditTestSupport.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDMultiButton.h"
#include "toolkit/widgets/QDResizableLineEdit.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using statlisttest::ListName;
using statlisttest::Shown;
using statlisttest::ToDoubles;

// The test hooks store the number they were called with here, so a test can read which calculation
// ran. Zero means no hook was called, which is why SetUp clears both before each test.
int gCalculationType = 0;
int gResultsShown = 0;

// Runs a whole statistics application in memory: a toolkit, the main frame and two short lists.
// Tests send commands to real windows and then read the draw engine, the settings and the shown
// messages.
class StatWindows : public statlisttest::StatListTest {
protected:
    void SetUp() override {
        StatListTest::SetUp();
        Qd_SetLangNo(1);
        for (const char* word : {"Sheet", "Graph2D", "ViewWindow", "f1-f100"})
            Regist_GraphInitTokubetuCode(graphtest::U("system"), graphtest::U(word));
        for (unsigned short code : {0xE41A, 0xE41B, 0xE41C, 0xE41D, 0xE41E, 0xE41F, 0xE420, 0xE4D0, 0xE421, 0xE422,
                                    0xE423, 0xE424, 0xE425, 0xE4DB}) {
            // Splits the code into its two bytes and ends them with a zero, so 0xE41A becomes the
            // string E4 1A 00, registered under the code itself.
            const unsigned char name[3] = {static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code), 0};
            Regist_GraphInitCode(code, name);
        }
        gCalculationType = 0;
        gResultsShown = 0;
        // The statistics dialogs answer as each test says (Cancel unless).
        statGraphWindowHooks() = StatGraphWindowHooks{};
        // The order matters: the application start needs the toolkit's pm, and Deliver handles
        // what the start has queued before the main frame is asked for. If the frame is missing,
        // the ASSERT ends SetUp and googletest skips the test body, but TearDown still runs.
        kit = std::make_unique<kittest::Toolkit>();
        KitAppInitialize_STAT(kit->pm);
        Deliver();
        frame = QDWindow::GetMainFrame();
        ASSERT_NE(frame, nullptr);
        // Three pairs, the second list holding the squares of the first. The redraw test counts on
        // this length when it expects listCount 3.
        MakeList(ListName(1), {"1", "2", "3"});
        MakeList(ListName(2), {"1", "4", "9"});
    }
    void TearDown() override {
        // The toolkit goes while the hooks and the base fixture's storage are still in place. The
        // preparation hooks are put back here and not in SetUp, so a test that sets one relies on
        // this line to keep it from the next test.
        kit.reset();
        statGraphWindowHooks() = StatGraphWindowHooks{};
        statPreparationHooks() = StatPreparationHooks{};
        StatListTest::TearDown();
    }
    void Deliver() { kit->queue->Flush(); }
    // Returns null when the module window that came up is of another type, so callers assert the
    // result before use. The queue is flushed first, so the caller gets a window whose opening
    // messages have been handled.
    StatGraphWindow* Open() {
        auto* w = dynamic_cast<StatGraphWindow*>(ReplaceModuleWindow(3002, nullptr, 1, false));
        Deliver();
        return w;
    }
    // Hands the message straight to the window instead of queueing it, because the tests need the
    // window's own answer. What the window posts meanwhile is delivered before the return, so the
    // graph can be checked at once. The optional pointer carries a StatGraph set.
    unsigned short Command(KitThing* w, unsigned short code, void* pointer = nullptr) {
        KitMessage m(SignalType(code), w, nullptr, code);
        m.pointer = pointer;
        const unsigned short answer = w->Message(m);
        Deliver();
        return answer;
    }
    // Gives -1 when there is no graph at that index, so a drawing that failed shows up as a wrong
    // kind and not as a read past the end of the items.
    static int Kind(const GraphWindow* w, int i = 0) {
        return w->drawEngine->count > i ? w->drawEngine->items[i]->dataKind : -1;
    }
    // Builds a set as the window expects it: ten allocated entries, of which entry 1 is switched
    // on as a histogram. Each start gets a bar of height 2, so x and y stay equally long; with
    // half a class width of 0.5, the starts 0, 1, 2 make adjoining bars. The test hands the set
    // over with command 3209 and does not delete it.
    static StatGraphData** HistogramSet(std::vector<const char*> starts) {
        auto** set = new StatGraphData*[10];
        for (int i = 0; i < 10; ++i) set[i] = new StatGraphData;
        set[1]->on = 1;
        set[1]->graphType = 4;
        set[1]->mark = 1;
        set[1]->halfClassWidth = graphbcd::Text("0.5");
        for (const char* s : starts) {
            set[1]->x.push_back(graphbcd::Text(s));
            set[1]->y.push_back(graphbcd::Num(2));
        }
        return set;
    }

    kitedit::CursorReset cursorReset;
    std::unique_ptr<kittest::Toolkit> kit;
    QDMainFrame* frame = nullptr;
};

TEST_F(StatWindows, TheStatisticsFrameOpensTheWindowWithItsButtonsAndMenus) {
    // The flag and the selected function are set before the window opens, because the checks below
    // read the button index and the menu tick as they stand after opening.
    SetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO, 1);
    ASSERT_TRUE(StatMCSSystemDataFlags::GraphFuncSelected(true));
    StatGraphWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowKind, 3002);
    EXPECT_EQ(w->RestingMode(), 0);
    ASSERT_NE(w->windowModeButton, nullptr);
    EXPECT_EQ(w->windowModeButton->currentIndex, 1) << "the view window from the menu";
    ASSERT_NE(w->panButton, nullptr);
    ASSERT_NE(w->uiWindow, nullptr);
    for (unsigned short id : {212, 3204, 3092, 1905, 3008, 3094, 203})
        EXPECT_NE(w->uiWindow->Find(id, 1), nullptr) << id;
    ASSERT_NE(w->menuBar, nullptr);
    KitMenuButton* calc = w->menuBar->FindButton(GetLangText(116));
    ASSERT_NE(calc, nullptr);
    EXPECT_NE(calc->FindButton(GetLangText(569)), nullptr);
    KitMenuButton* zoom = w->menuBar->FindButton(GetLangText(682));
    ASSERT_NE(zoom, nullptr);
    ASSERT_NE(zoom->FindButton(GetLangText(114)), nullptr);
    EXPECT_FALSE(zoom->FindButton(GetLangText(114))->IsEnabled()) << "no automatic zoom of statistics graphs";
    KitMenuButton* icon = w->menuBar->FindButton("\xEE\x83");
    ASSERT_NE(icon, nullptr);
    KitMenuButton* function = icon->FindButton(GetLangText(270));
    ASSERT_NE(function, nullptr);
    EXPECT_TRUE(function->IsChecked());
    // The selection changes behind the window's back here, so UpdateMenu has to run before the
    // tick can be expected to follow.
    ASSERT_TRUE(StatMCSSystemDataFlags::GraphFuncSelected(false));
    w->UpdateMenu();
    EXPECT_FALSE(function->IsChecked());
    // Checking the item selects the graph function.
    w->Message(KitMessage(SignalType(1401, 9), w, nullptr, 0));
    // The selection was switched off a few lines up, so finding it on again shows that the message
    // did it and not just the menu tick.
    EXPECT_TRUE(StatMCSSystemDataFlags::IsSelectedGraphFunc());
}

TEST_F(StatWindows, RedrawDrawsTheStatGraphsOfTheSettingsInTheirWindow) {
    StatGraphWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Command(w, 3092), 0);
    // One graph is drawn from the settings the fixture left, and its three points are the three
    // pairs of the lists made in SetUp.
    ASSERT_EQ(w->drawEngine->count, 1);
    EXPECT_EQ(Kind(w), 1) << "StatGraph1, a scatter plot";
    EXPECT_EQ(w->drawEngine->items[0]->listCount, 3);
    EXPECT_EQ(w->lastCommand, 3092);
    EXPECT_TRUE(Shown().empty());
    // Cls draws again from the settings, now a broken line.
    Graph(1, 2);
    EXPECT_EQ(Command(w, 3013), 0);
    // The connecting bit of the style word tells a broken line from a scatter plot; the next
    // redraw test of the setup dialog relies on the same bit.
    EXPECT_NE(w->drawEngine->items[0]->styleWord & GT_CONNECT, 0u);
    // A box plot of list1 beside it.
    Graph(2, 5, 1);
    EXPECT_EQ(Command(w, 3092), 0);
    ASSERT_EQ(w->drawEngine->count, 2);
    EXPECT_EQ(Kind(w, 1), 5);
    // The second graph is set anew and keeps its place at index 1; its kind follows the type, 5
    // before and 6 now.
    Graph(2, 6, 1);
    EXPECT_EQ(Command(w, 3092), 0);
    EXPECT_EQ(Kind(w, 1), 6);
    // Both graphs have to be off for the empty case. With the second still on, switching off the
    // first would leave something to draw.
    Off(2);
    // Nothing switched on: the graph is cleared and the answer is 1.
    Off(1);
    EXPECT_EQ(Command(w, 3092), 1);
    EXPECT_EQ(w->drawEngine->count, 0);
    EXPECT_EQ(w->lastCommand, 0);
    // Exactly one message in the whole test: a size of 1 also proves that none of the successful
    // redraws above put one up.
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], "No Stat Graphs Selected");
}

TEST_F(StatWindows, AHandedOverSetIsRedrawnEvenAfterTheSettingsChange) {
    StatGraphWindow* w = Open();
    ASSERT_NE(w, nullptr);
    // The window keeps this set, which RetainedData then returns, and draws it in place of the
    // settings.
    EXPECT_EQ(Command(w, 3209, HistogramSet({"0", "1", "2"})), 0);
    ASSERT_NE(w->RetainedData(), nullptr);
    EXPECT_EQ(Kind(w), 4);
    // The settings now say scatter; the kept set still draws the bars.
    Graph(1, 1);
    // Kind 4 tells the two sources apart: the settings would give a scatter plot, kind 1, while
    // the kept set gives a histogram.
    EXPECT_EQ(Command(w, 3092), 0);
    ASSERT_EQ(w->drawEngine->count, 1);
    EXPECT_EQ(Kind(w), 4);
    EXPECT_EQ(ToDoubles(w->RetainedData()[1]->x), (std::vector<double>{0, 1, 2})) << "the kept set is not used up";
    // A draw command with its own set lets the kept one go.
    StatGraphData** set = nullptr;
    // The preparation allocates the set and command 3091 passes it to the window, so the test
    // frees nothing. Afterwards the plain redraw falls back on the settings and draws kind 1.
    ASSERT_TRUE(MakeDrawStatGraphData(&set, true, nullptr, false));
    EXPECT_EQ(Command(w, 3091, set), 0);
    EXPECT_EQ(w->RetainedData(), nullptr);
    EXPECT_EQ(Command(w, 3092), 0);
    EXPECT_EQ(Kind(w), 1);
}

TEST_F(StatWindows, TheWindowModeCommandsSetFlag24AndRedraw) {
    // Starting from 1 makes the first command's change to 0 visible; the second command then has
    // to bring back both the flag and the button index.
    SetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO, 1);
    StatGraphWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Command(w, 3095), 0);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO), 0);
    EXPECT_EQ(w->windowModeButton->currentIndex, 0);
    EXPECT_EQ(Kind(w), 1) << "drawn again";
    EXPECT_EQ(Command(w, 3096), 0);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO), 1);
    EXPECT_EQ(w->windowModeButton->currentIndex, 1);
}

TEST_F(StatWindows, StatSetupRedrawsOnlyWhenItsDialogEndsWithOk) {
    StatGraphWindow* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(Command(w, 3092), 0);
    // Changes the setting without drawing. The graph on screen is still the scatter plot, so its
    // connecting bit shows later whether a redraw took place.
    Graph(1, 2);
    EXPECT_EQ(Command(w, 3094), 0);
    EXPECT_EQ(w->drawEngine->items[0]->styleWord & GT_CONNECT, 0u) << "cancelled: nothing drawn again";
    // 1002 is the answer for OK. Until this hook is set the dialog answers as cancelled, and the
    // same command leaves the old graph alone.
    statGraphWindowHooks().runGraphSettings = []() -> unsigned short { return 1002; };
    EXPECT_EQ(Command(w, 3094), 0);
    ASSERT_EQ(w->drawEngine->count, 1);
    EXPECT_NE(w->drawEngine->items[0]->styleWord & GT_CONNECT, 0u);
}

TEST_F(StatWindows, ClearingTheTablesEmptiesTheGraphAndTheEntryLine) {
    StatGraphWindow* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(Command(w, 3092), 0);
    ASSERT_NE(w->entryLine, nullptr);
    w->entryLine->DataSet("1+2");
    // Here 3841 is the message itself and 1914 the number it carries. Command would wrap its code
    // in SignalType, so the message is built and delivered by hand.
    w->Message(KitMessage(3841, w, nullptr, 1914));
    Deliver();
    EXPECT_EQ(w->drawEngine->count, 0);
    EXPECT_EQ(w->lastCommand, 0);
    EXPECT_EQ(w->EntryText().Text(), std::string());
}

TEST_F(StatWindows, DispStatNeedsResultsAndCalculationsDrawAfterTheirDialog) {
    // Both hooks replace a dialog and note the number they receive. The calculation hook answers
    // 1002, as if the user had pressed OK, so the window goes on to draw.
    statGraphWindowHooks().showResults = [](int calcType) { gResultsShown = calcType; };
    statGraphWindowHooks().runCalculation = [](int type) -> unsigned short {
        gCalculationType = type;
        return 1002;
    };
    StatGraphWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Command(w, 1300), 0);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], GetLangText(367)) << "Invalid Variable Reference";
    EXPECT_EQ(gResultsShown, 0);
    // With a calculation type set there are results to show, and the hook receives that same type,
    // 2. Before this line the command showed an error and left gResultsShown at 0.
    ASSERT_TRUE(StatCalcData::SetCalcType(2, 0));
    EXPECT_EQ(Command(w, 1300), 0);
    EXPECT_EQ(gResultsShown, 2);

    // The form of the linear regression matters for command 1311: form 0 asks for calculation 3,
    // form 1 for calculation 14.
    struct Case {
        unsigned short command;
        int linRegForm;
        int type;
    };
    for (const Case c : {Case{1301, 0, 13}, Case{1310, 0, 4}, Case{1311, 0, 3}, Case{1311, 1, 14}, Case{1313, 0, 1}}) {
        SetGSETUP_FLAG(GSETUP_LINREG_FORM, c.linRegForm);
        // Without this, the graph of the previous round would still be there and Kind would pass
        // even if the command drew nothing.
        w->drawEngine->DeleteAllGraph();
        EXPECT_EQ(Command(w, c.command), 0);
        EXPECT_EQ(gCalculationType, c.type) << c.command;
        EXPECT_EQ(Kind(w), 1) << "drawn after the dialog";
    }
    SetGSETUP_FLAG(GSETUP_LINREG_FORM, 0);
}

TEST_F(StatWindows, DrawStatAnswersByWhatItCouldDraw) {
    EXPECT_EQ(DrawStat(), 0);
    // The test never calls Open: DrawStat has brought up the window itself, and it is fetched from
    // the frame as the module of type 204.
    auto* w = dynamic_cast<StatGraphWindow*>(frame->GetModuleOfType(204));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Kind(w), 1);
    Off(1);
    EXPECT_EQ(DrawStat(), 50) << "the preparation's error";
    Graph(1, 4);
    // Graph 1 is now a histogram, type 4, and 1003 cancels its interval question. Nothing is left
    // to draw, yet no error arose, which gives 134 and not the 50 of the case before.
    statPreparationHooks().runInterval = [](bool) -> unsigned short { return 1003; };
    EXPECT_EQ(DrawStat(), 134) << "nothing to draw and no error";
    // DrawStat reports through its answer alone. The window's redraw command, by contrast, shows a
    // message when no graph is switched on.
    EXPECT_TRUE(Shown().empty());
}

TEST_F(StatWindows, AHistogramFromListsLeavesStatGraph1AsItWas) {
    MakeList("HX", {"0", "1", "2"});
    MakeList("HF", {"3", "5", "1"});
    Graph(1, 2, 3, 4, 5);
    // The snapshot is taken after StatGraph1 has been set to something other than a histogram, so
    // a call that borrowed its settings and failed to restore them would change these bytes.
    const auto before = StatSysBytes();
    EXPECT_EQ(GraphHistogramFromList("HX", "HF"), 0);
    Deliver();
    EXPECT_EQ(StatSysBytes(), before);
    auto* w = dynamic_cast<StatGraphWindow*>(frame->GetModuleOfType(204));
    ASSERT_NE(w, nullptr);
    // The bars live in the kept set. Their x values come from the first list and their heights
    // from the second, so the value 1 has the frequency 5.
    ASSERT_NE(w->RetainedData(), nullptr);
    const StatGraphData& bars = *w->RetainedData()[1];
    EXPECT_EQ(bars.graphType, 4);
    EXPECT_EQ(ToDoubles(bars.x), (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(ToDoubles(bars.y), (std::vector<double>{3, 5, 1}));
    EXPECT_EQ(Kind(w), 4);
}

TEST(StatGraphSets, CopiesAreDeepAndEmptyTextsStayEmpty) {
    auto** from = new StatGraphData*[10];
    // Entry 3 is left null on purpose, to test a gap in the source set.
    for (int i = 0; i < 10; ++i) from[i] = i == 3 ? nullptr : new StatGraphData;
    from[1]->name = "StatGraph1";
    from[1]->formula = "2x+1";
    from[1]->x = {graphbcd::Num(4)};
    StatGraphData** copy = nullptr;
    // A null target has to be accepted without a crash; the call after it does the real copy.
    CopyStatData(from, nullptr);
    CopyStatData(from, &copy);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy[1]->name, "StatGraph1");
    EXPECT_EQ(copy[1]->formula, "2x+1");
    EXPECT_EQ(copy[1]->x.size(), 1u);
    EXPECT_TRUE(copy[2]->name.empty());
    EXPECT_TRUE(copy[2]->formula.empty());
    ASSERT_NE(copy[3], nullptr) << "a missing entry becomes a default one";
    // Changing the source after the copy shows that the copy holds its own text.
    from[1]->name = "changed";
    EXPECT_EQ(copy[1]->name, "StatGraph1");
    DeleteDrawStatGraphData(&from);
    DeleteDrawStatGraphData(&copy);

    struct Case {
        const char* text;
        bool null;
    };
    // Null and the empty string both give null, so the caller may get no buffer even for valid
    // text. Otherwise the result has the same bytes in new memory, freed with delete[]; deleting
    // null does nothing.
    for (const Case c : {Case{nullptr, true}, Case{"", true}, Case{"\xE4\x5D", false}}) {
        char* dup = QD_StringDup(c.text);
        EXPECT_EQ(dup == nullptr, c.null);
        if (dup) {
            EXPECT_STREQ(dup, c.text);
            EXPECT_NE(dup, c.text);
        }
        delete[] dup;
    }
}

TEST_F(StatWindows, TheStatisticsEditorDrawsTheStatGraphsOrElseTheFunctions) {
    auto* editor = dynamic_cast<StatEditorWindow*>(ReplaceModuleWindow(3204, nullptr, 1, false));
    Deliver();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->menuBar, nullptr);
    for (int menu : {719, 41, 53}) EXPECT_NE(editor->menuBar->FindButton(GetLangText(menu)), nullptr) << menu;
    ASSERT_NE(editor->uiWindow, nullptr);
    EXPECT_NE(editor->uiWindow->Find(3091, 1), nullptr);
    EXPECT_NE(editor->uiWindow->Find(212, 1), nullptr);

    EXPECT_EQ(Command(editor, 3091), 0);
    auto* stat = dynamic_cast<StatGraphWindow*>(frame->GetModuleOfType(204));
    ASSERT_NE(stat, nullptr);
    EXPECT_EQ(Kind(stat), 1);
    EXPECT_TRUE(Shown().empty());
    // Nothing to draw: the plain graph window opens instead, quietly.
    Off(1);
    // The editor is opened anew, since drawing from the first one brought up the graph window. The
    // old pointer is not used again.
    auto* again = dynamic_cast<StatEditorWindow*>(ReplaceModuleWindow(3204, nullptr, 1, false));
    Deliver();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Command(again, 3091), 0);
    auto* plain = dynamic_cast<GraphWindow*>(frame->GetModuleOfType(204));
    ASSERT_NE(plain, nullptr);
    // A cast to GraphWindow would succeed for the statistics window too, because that class
    // derives from it. The window kind decides: 204 is the plain window, 3002 the statistics one.
    EXPECT_EQ(plain->windowKind, 204);
}

} // namespace
