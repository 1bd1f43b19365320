// The sequence application's graph window: opened by the recursion table's
// drawing commands, it plots the selected sequences, remembers what Cls
// repeats, and its toolbar follows the sequence table.
#include <gtest/gtest.h>

#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graph-app/SequenceGraphWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/table/SequenceEditorWindow.h"
#include "apps/table/SequenceFixture.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/QDDropDownButton.h"

namespace seqtest {
namespace {

class SequenceGraph : public SequenceAppTest {
protected:
    void SetUp() override {
        SequenceAppTest::SetUp();
        Formula(1, 3136, "2*" + Term('a', kN));
        Initial(1, 1, 1);
        Range(0, 3);
        ASSERT_NE(Table(), nullptr);
        ASSERT_EQ(Command(Table(), 3115), 0) << "the recursion table";
    }
    SequenceGraphWindow* Graph() { return dynamic_cast<SequenceGraphWindow*>(frame->GetModuleOfType(204)); }
};

TEST_F(SequenceGraph, TheTablesDrawingCommandsPlotInTheSequenceGraphWindow) {
    struct Case {
        unsigned short command;
        unsigned short repeated;
        int items;
    };
    // Plotted joined (3111) or as points (3112); the web adds y = x.
    for (const Case c : {Case{3111, 3135, 1}, Case{3112, 3183, 1}, Case{3189, 3189, 2}}) {
        SCOPED_TRACE(c.command);
        // The first comes from the table, which the graph window replaces.
        KitThing* from = Graph() ? static_cast<KitThing*>(Graph()) : Table();
        ASSERT_NE(from, nullptr);
        ASSERT_EQ(Command(from, c.command), 0);
        SequenceGraphWindow* g = Graph();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->windowKind, 3000);
        EXPECT_EQ(g->lastCommand, c.repeated);
        ASSERT_EQ(g->drawEngine->count, c.items);
        EXPECT_EQ(g->drawEngine->items[0]->colour, 0x633F);
    }
    // The web is traced at once; Cls after it draws again with ReDraw.
    SequenceGraphWindow* g = Graph();
    EXPECT_EQ(g->penMode, GraphWindow::TraceMode);
    EXPECT_TRUE(Shown().empty());
    // Nothing selected: "No Sequences Selected" and an empty graph.
    ASSERT_EQ(SequenceSetSelected(1, 3136, 0), 0);
    EXPECT_EQ(Command(g, 3112), 1);
    EXPECT_EQ(g->lastCommand, 0);
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown().back(), "No Sequences Selected");
}

TEST_F(SequenceGraph, ItsToolbarAndMenusServeTheSequenceApplication) {
    ASSERT_EQ(Command(Table(), 3111), 0);
    SequenceGraphWindow* g = Graph();
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g->tableButton, nullptr);
    EXPECT_EQ(g->tableButton->currentIndex, 0);
    ::Table(3);
    g->OnGetFocus();
    EXPECT_EQ(g->tableButton->currentIndex, 3);
    ::Table(0);
    ASSERT_NE(g->menuBar, nullptr);
    KitMenuButton* analysis = g->menuBar->FindButton(GetLangText(759));
    ASSERT_NE(analysis, nullptr);
    EXPECT_NE(analysis->FindButton(GetLangText(674)), nullptr) << "Trace";
    EXPECT_EQ(analysis->FindButton(GetLangText(706)), nullptr) << "no G-Solve for sequences";
    EXPECT_NE(g->menuBar->FindButton(GetLangText(682)), nullptr);
    // The editor button opens the sequence editor.
    ASSERT_EQ(Command(g, 210), 0);
    EXPECT_NE(frame->GetModuleOfType(210), nullptr);
}

} // namespace
} // namespace seqtest
