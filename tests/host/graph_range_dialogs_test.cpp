// The table range and View Window dialogs of Graph&Table end to end: the
// whole program offscreen, y1 = x^2 typed at the desktop's keyboard, the
// "<>" and View Window buttons tapped on the toolbars of the graph editor,
// the number table, the summary table and the graph window, values typed
// into the dialog and OK tapped; the table is built again over the new
// range, and the dialogs' labels are on the LCD (3D Graph's form too). The
// graph editor's type drop-down picked with the pen.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "GraphRangeDialogsSupport.h"
#include "MessageBoxProbe.h"
#include "apps/graph-app/GraphEditorWindow.h"
#include "apps/graph-app/GraphNoteBook.h"
#include "apps/graph-app/LineControl.h"
#include "apps/table/TableWindow.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"

namespace graph_range_dialogs_test {

using hosttest::WaitWithEvents;
using namespace rangedialogs;

using GraphRangeDialogs = ToolbarProgram;

// What the number table shows: its x and y columns.
struct TableColumns {
    bool found = false;
    std::vector<std::string> x, y;
};

TableColumns ReadNumberTable() {
    TableColumns v;
    Parked([&] {
        TableWindow* table = nullptr;
        Walk(KitThing::Presentation()->first, [&](KitThing* t) {
            auto* w = dynamic_cast<TableWindow*>(t);
            return (table = w && w->Kind() == TableWindow::KindNumber ? w : nullptr) != nullptr;
        });
        if (!table || !table->IsVisible() || !table->HasMatrix()) return;
        v.found = true;
        for (int r = 1; KitPrompt* p = table->CellPrompt(0, r); ++r) v.x.push_back(p->GetText() ? p->GetText() : "");
        for (int r = 1; KitPrompt* p = table->CellPrompt(1, r); ++r) v.y.push_back(p->GetText() ? p->GetText() : "");
    });
    return v;
}

double SystemReal(const char* name) {
    obcd v{};
    Parked([&] { ReadSystemRealData(name, &v); });
    return ToDouble(v);
}

// The editor's "<>" sets the range the table button then shows; the
// table's own "<>" shows that range and builds the table again after OK.
TEST_F(GraphRangeDialogs, TableRangeButtonSetsTheRangeTheTableShows) {
    ASSERT_NO_FATAL_FAILURE(StartWithXSquared());
    ASSERT_NO_FATAL_FAILURE(TapTool(3005));
    DialogView d = WaitForDialog(DialogKind::TableRange);
    EXPECT_EQ(d.labels, (std::vector<std::string>{"Start", "End", "Step"}));
    EXPECT_EQ(d.focusedField, 0);
    ASSERT_NO_FATAL_FAILURE(Enter("1"));
    ASSERT_NO_FATAL_FAILURE(Enter("3"));
    ASSERT_NO_FATAL_FAILURE(Enter("1"));
    ASSERT_NO_FATAL_FAILURE(TapDialog(1002));
    ASSERT_NO_FATAL_FAILURE(WaitForNoDialog());
    EXPECT_EQ(SystemReal("\xE4\x2C"), 1);
    EXPECT_EQ(SystemReal("\xE4\x2D"), 3);
    EXPECT_EQ(SystemReal("\xE4\x2E"), 1);

    ASSERT_NO_FATAL_FAILURE(TapTool(3102));
    TableColumns t;
    ASSERT_TRUE(WaitWithEvents([&] {
        t = ReadNumberTable();
        return IsInKitIdleFunction() == 1 && t.found;
    }));
    EXPECT_EQ(t.x, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(t.y, (std::vector<std::string>{"1", "4", "9"}));

    ASSERT_NO_FATAL_FAILURE(TapTool(3005));
    d = WaitForDialog(DialogKind::TableRange);
    EXPECT_EQ(d.fields, (std::vector<std::string>{"1", "3", "1"}));
    ASSERT_NO_FATAL_FAILURE(Enter("0"));
    ASSERT_NO_FATAL_FAILURE(Enter("2"));
    ASSERT_NO_FATAL_FAILURE(Enter("0.5"));
    ASSERT_NO_FATAL_FAILURE(TapDialog(1002));
    ASSERT_NO_FATAL_FAILURE(WaitForNoDialog());
    ASSERT_TRUE(WaitWithEvents([&] {
        t = ReadNumberTable();
        return IsInKitIdleFunction() == 1 && t.found && t.x.size() == 5;
    })) << t.x.size();
    EXPECT_EQ(t.x, (std::vector<std::string>{"0", "0.5", "1", "1.5", "2"}));
    EXPECT_EQ(t.y, (std::vector<std::string>{"0", "0.25", "1", "2.25", "4"}));
}

// A step of 0 is refused in the range dialog: the error box, the dialog
// still up with what was typed, the range and the table as they were;
// the step mended there builds the table.
TEST_F(GraphRangeDialogs, AZeroStepIsRefusedAndNothingIsLost) {
    ASSERT_NO_FATAL_FAILURE(StartWithXSquared());
    ASSERT_NO_FATAL_FAILURE(TapTool(3005));
    WaitForDialog(DialogKind::TableRange);
    ASSERT_NO_FATAL_FAILURE(Enter("1"));
    ASSERT_NO_FATAL_FAILURE(Enter("3"));
    ASSERT_NO_FATAL_FAILURE(Enter("1"));
    ASSERT_NO_FATAL_FAILURE(TapDialog(1002));
    ASSERT_NO_FATAL_FAILURE(WaitForNoDialog());
    ASSERT_NO_FATAL_FAILURE(TapTool(3102));
    TableColumns t;
    ASSERT_TRUE(WaitWithEvents([&] {
        t = ReadNumberTable();
        return IsInKitIdleFunction() == 1 && t.found;
    }));
    const std::vector<std::string> xs{"1", "2", "3"}, ys{"1", "4", "9"};
    ASSERT_EQ(t.x, xs);

    for (int round = 0; round < 2; ++round) {
        const char* when = round ? "the second time" : "the first time";
        ASSERT_NO_FATAL_FAILURE(TapTool(3005));
        WaitForDialog(DialogKind::TableRange);
        ASSERT_NO_FATAL_FAILURE(Enter("-2"));
        ASSERT_NO_FATAL_FAILURE(Enter("2"));
        ASSERT_NO_FATAL_FAILURE(Enter("0"));
        ASSERT_NO_FATAL_FAILURE(TapDialog(1002));
        messageboxprobe::Box box;
        ASSERT_TRUE(WaitWithEvents([&] {
            box = messageboxprobe::Read();
            return IsInKitIdleFunction() == 1 && box.open;
        })) << when << ": no error box";
        EXPECT_EQ(box.text, "Invalid Table Input Value") << when;
        ASSERT_NO_FATAL_FAILURE(Exe());
        ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && !messageboxprobe::Read().open; }));
        // The dialog is still up with the values typed; nothing was stored.
        DialogView d = WaitForDialog(DialogKind::TableRange);
        EXPECT_EQ(d.fields, (std::vector<std::string>{"-2", "2", "0"})) << when;
        EXPECT_EQ(SystemReal("\xE4\x2C"), 1) << when;
        EXPECT_EQ(SystemReal("\xE4\x2E"), 1) << when;
        t = ReadNumberTable();
        EXPECT_EQ(t.x, xs) << when;
        EXPECT_EQ(t.y, ys) << when;
        if (round == 0) {
            ASSERT_NO_FATAL_FAILURE(TapDialog(1003));
            ASSERT_NO_FATAL_FAILURE(WaitForNoDialog());
        }
    }
    // A step of 2 is taken and the table built over the new range.
    ASSERT_NO_FATAL_FAILURE(TapDialog(1003));
    ASSERT_NO_FATAL_FAILURE(WaitForNoDialog());
    ASSERT_NO_FATAL_FAILURE(TapTool(3005));
    WaitForDialog(DialogKind::TableRange);
    ASSERT_NO_FATAL_FAILURE(Enter("-2"));
    ASSERT_NO_FATAL_FAILURE(Enter("2"));
    ASSERT_NO_FATAL_FAILURE(Enter("2"));
    ASSERT_NO_FATAL_FAILURE(TapDialog(1002));
    ASSERT_NO_FATAL_FAILURE(WaitForNoDialog());
    ASSERT_TRUE(WaitWithEvents([&] {
        t = ReadNumberTable();
        return IsInKitIdleFunction() == 1 && t.found && t.x.size() == 3 && t.x[0] == "-2";
    })) << t.x.size();
    EXPECT_EQ(t.x, (std::vector<std::string>{"-2", "0", "2"}));
    EXPECT_EQ(t.y, (std::vector<std::string>{"4", "0", "4"}));
}

// The View Window button of each window of Graph&Table, and the set-up
// menu's View Window, open the dialog with its rows labelled and its menus
// titled, on the LCD; the "<>" button of each opens the table range.
TEST_F(GraphRangeDialogs, ViewWindowAndRangeOpenFromEveryWindow) {
    ASSERT_NO_FATAL_FAILURE(StartWithXSquared());
    // Each window, opened by the tool before it, by its View Window button
    // and by the set-up menu.
    const struct {
        unsigned short open;
        int type;
        const char* window;
    } windows[] = {{0, 208, "graph editor"}, {3102, 205, "number table"}, {208, 208, "graph editor again"},
                   {3103, 218, "summary table"}, {3097, 204, "graph window"}};
    for (const auto& w : windows) {
        if (w.open) { ASSERT_NO_FATAL_FAILURE(TapTool(w.open)); }
        ASSERT_NO_FATAL_FAILURE(WaitForActive(w.type)) << w.window;
        ASSERT_NO_FATAL_FAILURE(TapTool(1905));
        ASSERT_NO_FATAL_FAILURE(CheckViewWindowAndCancel(w.window));
        ASSERT_NO_FATAL_FAILURE(SetupViewWindow());
        ASSERT_NO_FATAL_FAILURE(CheckViewWindowAndCancel(w.window));
        ASSERT_NO_FATAL_FAILURE(TapTool(3005));
        EXPECT_EQ(WaitForDialog(DialogKind::TableRange).labels, (std::vector<std::string>{"Start", "End", "Step"}))
            << w.window;
        ASSERT_NO_FATAL_FAILURE(TapDialog(1003));
        ASSERT_NO_FATAL_FAILURE(WaitForNoDialog());
    }
}

// The label of the graph editor's line i ("" while there is none).
std::string LineLabel(int i) {
    std::string label;
    Parked([&] {
        auto* editor = FindThing<GraphEditorWindow>();
        GraphNoteBook* book = editor ? editor->Notebook() : nullptr;
        if (book && book->LineCount() > i) label = book->Line(i)->Label();
    });
    return label;
}

// The editor's type drop-down: a pick on its palette makes the empty lines
// of that type; the stored y1 keeps its own.
TEST_F(GraphRangeDialogs, TypeDropDownPickChangesTheEmptyLines) {
    ASSERT_NO_FATAL_FAILURE(StartWithXSquared());
    const struct {
        int index;
        int flag;
        const char* label;
    } picks[] = {{6, 2, "r2:"}, {3, 1, "xt2:"}, {0, 0, "y2:"}};
    for (const auto& p : picks) {
        ASSERT_NO_FATAL_FAILURE(PickFromDropDown(3123, p.index));
        int flag = -1;
        std::string label;
        EXPECT_TRUE(WaitWithEvents([&] {
            Parked([&] { flag = GetGSETUP_FLAG(GSETUP_GRAPH_TYPE); });
            label = LineLabel(1);
            return IsInKitIdleFunction() == 1 && flag == p.flag && label == p.label;
        })) << p.index << ": flag " << flag << ", line 2 " << label;
        EXPECT_EQ(LineLabel(0), "y1=");
    }
}

// 3D Graph's View Window button opens the dialog's 3D form, its fourteen
// rows labelled.
TEST_F(GraphRangeDialogs, ThreeDViewWindowIsLabelled) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("TDPLOT", 6, [&](KitPoint p) { tap(p); }));
    ASSERT_NO_FATAL_FAILURE(WaitForActive(209));
    ASSERT_NO_FATAL_FAILURE(TapTool(3004));
    ASSERT_NO_FATAL_FAILURE(CheckViewWindowAndCancel(
        "3D editor",
        {"xmin", "max", "grid", "ymin", "max", "grid", "zmin", "max", "angle \xED\x6E", "angle \xED\x7B", "smin",
         "max", "tmin", "max"},
        {"Memory"}));
}

} // namespace graph_range_dialogs_test
