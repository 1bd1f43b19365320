// The graph window's menus and toolbar: items enabled only where their
// command can work on what is drawn, and the fourteen toolbar buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DialogRunSupport.h"
#include "GraphAppFixture.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/GraphWindowMenu.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/launcher/AppStartFunctions.h"
#include "system/Messages.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDTabbedWindow.h"

namespace {

// Each test runs against a graph application started fresh in SetUp. A test changes what is drawn
// or an axis flag, calls UpdateMenu, and reads the result back through Enabled, which looks items
// up by message number rather than by position.
class GraphWindowMenuTest : public graphtest::GraphAppTest {
protected:
    void SetUp() override {
        GraphAppTest::SetUp();
        // The language is chosen before the application builds its menus, because Enabled finds
        // buttons by their text and the title test compares English words.
        Qd_SetLangNo(1);
        kit = std::make_unique<kittest::Toolkit>();
        dialogrun::ResetGraphSystemReals();
        KitAppInitialize_GRAPHT(kit->pm);
        kit->queue->Flush();
        // There is no early exit, so if several main frames were in the list the last one would be
        // used.
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (auto* f = dynamic_cast<QDMainFrame*>(t))
                frame = f;
        ASSERT_NE(frame, nullptr);
        graph = dynamic_cast<GraphWindow*>(frame->BottomWindow());
        ASSERT_NE(graph, nullptr);
        // The menu bar may already exist at this point; it is built here only when it does not.
        if (!graph->menuBar)
            graph->ConstructMenu();
        ASSERT_NE(graph->menuBar, nullptr);
    }
    void TearDown() override {
        // The toolkit goes before the base fixture is torn down, the reverse of SetUp. frame and
        // graph are plain pointers that this class never deletes.
        kit.reset();
        GraphAppTest::TearDown();
    }
    void Add(unsigned kind) {
        graph->drawEngine->AddGraph(new GraphFunction(kind | GK_OWNS_TEXT, "x", 1, 0, 0x633F));
    }
    // Enabled state of the item with message text inside the menu titled
    // menu (nested titles searched through).
    int Enabled(int menu, int text) {
        // A menu or item that cannot be found gives -1, so a renamed or missing entry fails checks
        // for 0 as well as checks for 1.
        KitMenuButton* m = graph->menuBar->FindButton(GetLangText(menu));
        if (!m)
            return -1;
        KitMenuButton* item = m->FindButton(GetLangText(text));
        return item ? (item->IsEnabled() ? 1 : 0) : -1;
    }
    std::unique_ptr<kittest::Toolkit> kit;
    QDMainFrame* frame = nullptr;
    GraphWindow* graph = nullptr;
};

constexpr int kZoom = 682, kAnalysis = 759;

TEST_F(GraphWindowMenuTest, MenuBarShowsItsMenusInOrder) {
    std::vector<std::string> titles;
    for (KitThing* t = graph->menuBar->first; t; t = t->next)
        if (auto* b = dynamic_cast<KitMenuButton*>(t))
            if (b->GetText())
                titles.push_back(b->GetText());
    // The frame's own menus stand around the window's.
    const auto edit = std::find(titles.begin(), titles.end(), "Edit");
    // This guards the edit + 4 below. With seven titles and Edit at index 2, 6 <= 7 passes;
    // without Edit, find returns the end and 7 + 4 = 11 stops the test.
    ASSERT_LE(edit - titles.begin() + 4, static_cast<long>(titles.size()));
    EXPECT_EQ(std::vector<std::string>(edit, edit + 4),
              (std::vector<std::string>{"Edit", "Zoom", "Analysis", "\xEE\x83"}));
}

TEST_F(GraphWindowMenuTest, NothingDrawnGreysTheGraphCommands) {
    graph->drawEngine->DeleteAllGraph();
    graph->UpdateMenu();
    EXPECT_EQ(Enabled(kZoom, 114), 0);  // Auto
    EXPECT_EQ(Enabled(kZoom, 681), 1);  // Square
    EXPECT_EQ(Enabled(kAnalysis, 674), 0);
    for (int text : {697, 702, 699, 711, 708, 710, 1320, 1318, 714, 707, 713, 712, 696, 667, 2574, 2575})
        EXPECT_EQ(Enabled(kAnalysis, text), 0) << text;
    EXPECT_EQ(Enabled(kAnalysis, 751), 0);
}

TEST_F(GraphWindowMenuTest, IntersectionNeedsTwoGraphsOfX) {
    Add(GK_X);
    graph->UpdateMenu();
    EXPECT_EQ(Enabled(kAnalysis, 711), 1);
    EXPECT_EQ(Enabled(kAnalysis, 707), 0);
    EXPECT_EQ(Enabled(kAnalysis, 2575), 0);
    EXPECT_EQ(Enabled(kAnalysis, 751), 1);
    // The second graph is the only change, so 707 and 2575 going from 0 to 1 depends on the count
    // alone.
    Add(GK_X);
    graph->UpdateMenu();
    EXPECT_EQ(Enabled(kAnalysis, 707), 1);
    EXPECT_EQ(Enabled(kAnalysis, 2575), 1);
}

TEST_F(GraphWindowMenuTest, LogAxisRules) {
    Add(GK_X);
    SetXLog(1);
    graph->UpdateMenu();
    for (int text : {681, 680, 677, 499, 686, 687, 688, 689, 690, 691})
        EXPECT_EQ(Enabled(kZoom, text), 0) << text;
    for (int text : {698, 704, 667, 2574, 2575})
        EXPECT_EQ(Enabled(kAnalysis, text), 0) << text;
    EXPECT_EQ(Enabled(kAnalysis, 2751), 1);  // the Integral submenu stays
    EXPECT_EQ(Enabled(kAnalysis, 711), 1);
    // 681 was disabled with only x logarithmic and comes back once y matches, so the rule is about
    // differing axes, not about logarithmic ones.
    SetYLog(1);
    graph->UpdateMenu();
    EXPECT_EQ(Enabled(kZoom, 681), 1);  // both axes logarithmic
    SetXLog(0);
    SetYLog(0);
    graph->UpdateMenu();
    EXPECT_EQ(Enabled(kZoom, 499), 1);
}

TEST_F(GraphWindowMenuTest, TablePlotAndUndefinedWindow) {
    // GK_DATA makes the difference here: a plain GK_X graph has 711 and 751 enabled, as the
    // intersection test shows.
    Add(GK_X | GK_DATA);
    graph->UpdateMenu();
    EXPECT_EQ(Enabled(kZoom, 114), 1);
    EXPECT_EQ(Enabled(kAnalysis, 674), 1);
    EXPECT_EQ(Enabled(kAnalysis, 702), 1);
    EXPECT_EQ(Enabled(kAnalysis, 699), 1);
    for (int text : {711, 708, 710, 707, 713, 712, 696, 697, 751})
        EXPECT_EQ(Enabled(kAnalysis, text), 0) << text;

    // The graph stays in place, so 674 dropping from 1 to 0 comes from this flag. 751 was already
    // 0 before it.
    SetUndefined(1);
    graph->UpdateMenu();
    EXPECT_EQ(Enabled(kAnalysis, 674), 0);  // Trace
    EXPECT_EQ(Enabled(kAnalysis, 701), 0);  // Sketch
    EXPECT_EQ(Enabled(kAnalysis, 706), 0);  // G-Solve
    EXPECT_EQ(Enabled(kAnalysis, 751), 0);
}

TEST_F(GraphWindowMenuTest, ToolbarHasFourteenButtons) {
    std::vector<unsigned short> ids;
    // A std::function is used because the lambda calls itself by name. A null parent simply adds
    // nothing.
    std::function<void(KitThing*)> walk = [&](KitThing* parent) {
        for (KitThing* t = parent ? parent->first : nullptr; t; t = t->next) {
            // Bitmap buttons with ids below 208, the smallest expected id, are left out of the
            // comparison.
            if (dynamic_cast<KitBitmapButton*>(t) && t->id >= 208)
                ids.push_back(t->id);
            walk(t);
        }
    };
    // A toolbar too narrow for them all shows them on two tabbed panes.
    if (auto* tabbed = dynamic_cast<QDTabbedWindow*>(graph->uiWindow)) {
        walk(tabbed->firstPane);
        walk(tabbed->secondPane);
    } else {
        walk(graph->uiWindow);
    }
    // Sorting makes the check independent of layout order, yet duplicates remain, so a button
    // found twice would still fail.
    std::sort(ids.begin(), ids.end());
    const std::vector<unsigned short> expected = {208,  1905, 3005, 3008, 3035, 3037, 3038,
                                                  3039, 3060, 3061, 3062, 3102, 3103, 3226};
    EXPECT_EQ(ids, expected);
}

} // namespace
