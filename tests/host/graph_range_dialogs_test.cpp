// The table range and View Window dialogs of Graph&Table end to end: the
// whole program offscreen, y1 = x^2 typed at the desktop's keyboard, the
// "<>" and View Window buttons tapped on the toolbars of the graph editor,
// the number table, the summary table and the graph window, values typed
// into the dialog and OK tapped; the table is built again over the new
// range, and the dialogs' labels are on the LCD.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "GraphRangeDialogsSupport.h"
#include "GraphTableHostSupport.h"
#include "apps/table/TableWindow.h"
#include "toolkit/widgets/QDTabbedWindow.h"
#include "system/SystemReals.h"

namespace graph_range_dialogs_test {

using hosttest::WaitWithEvents;
using namespace rangedialogs;

class GraphRangeDialogs : public graphtablehost::GraphTableProgram {
protected:
    void Key(int key, const char* text) { ASSERT_NO_FATAL_FAILURE(type(key, text)); }
    void Exe() { Key(Qt::Key_Return, "\r"); }
    // Types text (digits, "." and "-") into the focused field, then EXE.
    void Enter(const char* text) {
        for (const char* p = text; *p; ++p) {
            const char c[2] = {*p, 0};
            const int key = *p == '.' ? Qt::Key_Period : *p == '-' ? Qt::Key_Minus : Qt::Key_0 + (*p - '0');
            Key(key, c);
        }
        Exe();
    }
    // Taps the tool button id on the active window's toolbar, turning to
    // the toolbar's second pane first when the button lies there.
    void TapTool(unsigned short id) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1; }));
        if (!ToolCentre(id, &p)) {
            KitPoint turn;
            ASSERT_TRUE(ToolCentre(QDTabbedWindow::TabButtonId, &turn)) << "no tool " << id;
            tap(turn);
        }
        ASSERT_TRUE(WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && ToolCentre(id, &p); })) << "no tool " << id;
        tap(p);
    }
    // Taps a button of the dialog shown.
    void TapDialog(unsigned short id) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && DialogButtonCentre(id, &p); }))
            << "no dialog button " << id;
        tap(p);
    }
    // Taps the visible menu title or item showing text.
    void Pick(const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && TextCentre(text, &p); })) << text;
        tap(p);
    }
    // The set-up menu's View Window item.
    void SetupViewWindow() {
        ASSERT_NO_FATAL_FAILURE(Pick("\xEE\xA0"));
        ASSERT_NO_FATAL_FAILURE(Pick("View Window"));
    }
    DialogView WaitForDialog(DialogKind kind) {
        DialogView d;
        EXPECT_TRUE(WaitWithEvents([&] {
            d = ReadDialog();
            return IsInKitIdleFunction() == 1 && d.kind == kind;
        })) << "dialog " << static_cast<int>(kind) << " not shown; shown " << static_cast<int>(d.kind);
        return d;
    }
    void WaitForNoDialog() {
        ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && ReadDialog().kind == DialogKind::None; }));
    }
};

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

// The View Window button of each window of Graph&Table, and the set-up
// menu's View Window, open the dialog with its rows labelled and its menus
// titled, on the LCD; the "<>" button of each opens the table range.
TEST_F(GraphRangeDialogs, ViewWindowAndRangeOpenFromEveryWindow) {
    ASSERT_NO_FATAL_FAILURE(StartWithXSquared());
    const std::vector<std::string> rows = {"xmin", "max", "scale", "dot", "ymin", "max", "scale", "dot",
                                           "t\xED\x6Emin", "max", "step"};
    auto check = [&](const char* where) {
        DialogView d = WaitForDialog(DialogKind::ViewWindow);
        std::vector<std::string> labels;
        for (size_t i = 0; i < d.labels.size(); ++i) labels.push_back(d.labels[i]);
        EXPECT_EQ(labels, rows) << where;
        EXPECT_EQ(d.menus, (std::vector<std::string>{"Memory", "File"})) << where;
        EXPECT_GE(d.labelRects.size(), 5u) << where;
        const QImage shown = lcd();
        for (size_t i = 0; i < d.labelRects.size(); ++i)
            EXPECT_GT(DarkPixels(shown, d.labelRects[i]), 0) << where << ": label " << i << " not on the LCD " << d.labelRects[i].top << " " << d.labelRects[i].bottom << " " << d.labelRects[i].left;
        ASSERT_NO_FATAL_FAILURE(TapDialog(1003));
        ASSERT_NO_FATAL_FAILURE(WaitForNoDialog());
    };
    // Each window, opened by the tool before it, by its View Window button
    // and by the set-up menu.
    const struct {
        unsigned short open;
        int type;
        const char* window;
    } windows[] = {{0, 208, "graph editor"}, {3102, 205, "number table"}, {208, 208, "graph editor again"},
                   {3103, 218, "summary table"}, {3097, 204, "graph window"}};
    for (const auto& w : windows) {
        if (w.open) ASSERT_NO_FATAL_FAILURE(TapTool(w.open));
        ASSERT_TRUE(WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && ActiveType() == w.type; }))
            << w.window << ": " << ActiveType();
        ASSERT_NO_FATAL_FAILURE(TapTool(1905));
        ASSERT_NO_FATAL_FAILURE(check(w.window));
        ASSERT_NO_FATAL_FAILURE(SetupViewWindow());
        ASSERT_NO_FATAL_FAILURE(check(w.window));
        ASSERT_NO_FATAL_FAILURE(TapTool(3005));
        EXPECT_EQ(WaitForDialog(DialogKind::TableRange).labels, (std::vector<std::string>{"Start", "End", "Step"}))
            << w.window;
        ASSERT_NO_FATAL_FAILURE(TapDialog(1003));
        ASSERT_NO_FATAL_FAILURE(WaitForNoDialog());
    }
}

} // namespace graph_range_dialogs_test
