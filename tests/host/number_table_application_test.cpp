// Graph&Table's number table end to end: the whole program offscreen, y1 =
// x^2 typed at the desktop's keyboard, the table range set, the editor's
// table button opening the table, whose cells, brackets and highlight are
// read back from the calculator and its LCD.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cstring>
#include <string>
#include <vector>

#include "GraphTableHostSupport.h"
#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/graph-app/GraphEditorWindow.h"
#include "apps/graph-app/GraphNoteBook.h"
#include "apps/graph-app/LineControl.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/launcher/QDNamedBitmapButton.h"
#include "apps/table/TableScrollWindow.h"
#include "apps/table/TableWindow.h"
#include "host/QuandrelShell.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "host/QuandrelTypedSettings.h"
#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDResizableLineEdit.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/keyboard/QDKeyboardManager.h"
#include "mathedit/keyboard/QDTextKey.h"

namespace number_table_application_test {

using hosttest::WaitWithEvents;

using graphtablehost::Find;
using graphtablehost::Line1;
using graphtablehost::Walk;
using widgetprobe::LcdShowsText;
using widgetprobe::Parked;

// What the calculator shows of the table, read while it is parked.
struct TableView {
    bool found = false;
    std::vector<std::string> x, y;
    // The x cells' places on the LCD and their font.
    std::vector<KitRect> cells;
    KitFont* cellFont = nullptr;
    int highlightRow = 0;
    // Bracket points on the LCD: the left bracket's line and top tick, the
    // right bracket's line.
    KitPoint left, topTick, right;
};

TableView ReadTable() {
    TableView v;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return v;
    TableWindow* table = nullptr;
    Walk(KitThing::Presentation()->first, [&](KitThing* t) { return (table = dynamic_cast<TableWindow*>(t)); });
    if (!table || !table->IsVisible() || !table->HasMatrix()) return v;
    v.found = true;
    for (int r = 1; KitPrompt* p = table->CellPrompt(0, r); ++r) {
        v.x.push_back(p->GetText() ? p->GetText() : "");
        v.cells.push_back(p->fullRect);
        v.cellFont = p->GetFont();
        if (p->status & KitThing::StatusCurrent) v.highlightRow = r;
    }
    for (int r = 1; KitPrompt* p = table->CellPrompt(1, r); ++r) v.y.push_back(p->GetText() ? p->GetText() : "");
    const KitRect& a = table->ScrollArea()->fullRect;
    const int y0 = a.top + 25 + table->rowHeight + 1;
    v.left = KitPoint(static_cast<short>(a.left + 2), static_cast<short>(y0 + 4));
    v.topTick = KitPoint(static_cast<short>(a.left + 5), static_cast<short>(y0));
    const int xr = a.left + 4 + table->columnWidth * 2;
    v.right = KitPoint(static_cast<short>(xr + 4), static_cast<short>(y0 + 4));
    return v;
}

unsigned short Rgb16(const QImage& lcd, KitPoint p) {
    const QColor c = QColor::fromRgb(lcd.pixel(p.x, p.y));
    return static_cast<unsigned short>((c.red() >> 3) << 11 | (c.green() >> 2) << 5 | c.blue() >> 3);
}

using NumberTableApplication = graphtablehost::GraphTableProgram;

TEST_F(NumberTableApplication, TableButtonShowsTheTableOfTypedFunction) {
    ASSERT_NO_FATAL_FAILURE(StartWithXSquared());

    {
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        const char* names[3] = {"\xE4\x2C", "\xE4\x2D", "\xE4\x2E"};
        const char* values[3] = {"0", "1", "0.3"};
        for (int i = 0; i < 3; ++i) {
            obcd v = graphbcd::Text(values[i]);
            if (WriteSystemRealData(names[i], &v) != 0) { ASSERT_EQ(CreateSystemReal(names[i], &v), 0); }
        }
    }

    KitPoint button;
    ASSERT_TRUE(Find(nullptr, 3102, &button));
    tap(button);
    TableView v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = ReadTable();
        return host_test::OffscreenProgram::settled() && v.found && v.x.size() == 4;
    }));
    EXPECT_EQ(v.x, (std::vector<std::string>{"0", "0.3", "0.6", "0.9"}));
    EXPECT_EQ(v.y, (std::vector<std::string>{"0", "0.09", "0.36", "0.81"}));
    EXPECT_EQ(v.highlightRow, 1);
    ASSERT_TRUE(WaitWithEvents([&] {
        const QImage shown = lcd();
        return Rgb16(shown, v.left) == 0x633F && Rgb16(shown, v.topTick) == 0x633F &&
               Rgb16(shown, v.right) == 0x633F;
    })) << "no brackets on the LCD";

    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Down, ""));
    ASSERT_TRUE(WaitWithEvents([&] {
        v = ReadTable();
        return host_test::OffscreenProgram::settled() && v.highlightRow == 2;
    })) << v.highlightRow;
}

} // namespace number_table_application_test

namespace number_table_application_test {

// The table as the frame shows it: whether the table is the window at work
// (its menu on the frame's bar), the bar's button texts with their places,
// and the cursor's row.
struct TableAtWork {
    bool found = false;
    bool active = false;
    bool ownMenu = false;
    std::vector<std::string> menus;
    std::vector<KitRect> menuRects;
    std::vector<KitFont*> menuFonts;
    int row = 0;
    int ticksToTimer = -1;
    KitPoint cell1;
};

TableAtWork ReadAtWork() {
    TableAtWork v;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return v;
    TableWindow* table = nullptr;
    QDMainFrame* frame = nullptr;
    Walk(KitThing::Presentation()->first, [&](KitThing* t) {
        if (!table) table = dynamic_cast<TableWindow*>(t);
        if (!frame) frame = dynamic_cast<QDMainFrame*>(t);
        return table && frame;
    });
    if (!table || !frame || !table->IsVisible() || !table->HasMatrix()) return v;
    v.found = true;
    v.active = frame->ActiveWindow() == table;
    v.ownMenu = table->menuBar && frame->menuBar == table->menuBar;
    if (frame->menuBar)
        for (KitThing* b = frame->menuBar->first; b; b = b->next)
            // The named menus (the close box and the arrow are pictures).
            if (auto* m = dynamic_cast<KitMenuButton*>(b); m && m->GetText() && std::strlen(m->GetText()) > 1 && m->IsVisible()) {
                v.menus.push_back(m->GetText());
                v.menuRects.push_back(m->fullRect);
                v.menuFonts.push_back(m->GetFont());
            }
    v.row = table->CursorRow();
    if (KitPrompt* p = table->CellPrompt(0, 1)) v.cell1 = widgetprobe::Centre(p);
    v.ticksToTimer = KitThing::MessageQueue() ? KitThing::MessageQueue()->TicksToNextTimer() : -1;
    return v;
}

// A number typed on the table's x column opens Enter Value; its OK puts the
// row's x in and leaves the table the window at work: its own menu on the
// frame's bar and on the LCD, the arrow keys moving its cursor, no timer
// left running. In the fixed window the dialog's keypad hides the
// editor's half, which comes back as the dialog closes (it took the frame's
// menu and tool bar while the keys stayed in the table).
class NumberTableValue : public graphtablehost::GraphTableProgram, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        graphtablehost::GraphTableProgram::SetUp();
        QuandrelSettingsInt m("Settings2", "App", "LastActiveWindow", GetParam(), false);
        m = GetParam();
    }
};

TEST_P(NumberTableValue, EnterValuesOkLeavesTheTableAtWork) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(widgetprobe::OpenFromLauncher("GRAPHT", 5, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Line1() == "y1:"; }));
    for (const auto& [key, text] : {std::pair<int, const char*>{Qt::Key_X, "x"}, {Qt::Key_AsciiCircum, "^"},
                                    {Qt::Key_2, "2"}, {Qt::Key_Return, "\r"}})
        ASSERT_NO_FATAL_FAILURE(type(key, text));
    KitPoint button;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Find(nullptr, 3102, &button); }));
    tap(button);
    TableAtWork v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = ReadAtWork();
        return host_test::OffscreenProgram::settled() && v.found && v.active;
    }));
    const std::vector<std::string> tableMenus = v.menus;
    ASSERT_TRUE(v.ownMenu);
    // The first row's x, tapped, then 7 typed: Enter Value opens with it.
    tap(v.cell1);
    ASSERT_TRUE(WaitWithEvents([&] {
        v = ReadAtWork();
        return host_test::OffscreenProgram::settled() && v.row == 1;
    })) << v.row;
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_7, "7"));
    KitPoint ok;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Find(nullptr, 1002, &ok); }))
        << "no Enter Value dialog";
    tap(ok);
    TableView t;
    ASSERT_TRUE(WaitWithEvents([&] {
        t = ReadTable();
        return host_test::OffscreenProgram::settled() && !Find(nullptr, 1002, &ok) && !t.x.empty() && t.x[0] == "7";
    })) << (t.x.empty() ? "" : t.x[0]);
    EXPECT_EQ(t.y[0], "49");

    v = ReadAtWork();
    EXPECT_TRUE(v.active) << "the frame's window at work is not the table";
    EXPECT_TRUE(v.ownMenu) << "the frame's bar holds another window's menu";
    EXPECT_EQ(v.menus, tableMenus);
    for (size_t i = 0; i < v.menus.size(); ++i) {
        EXPECT_TRUE(WaitWithEvents([&] { return widgetprobe::LcdShowsText(lcd(), v.menuRects[i], v.menus[i].c_str(), v.menuFonts[i]); }))
            << v.menus[i] << " is not on the LCD's menu bar";
    }
    EXPECT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadAtWork().ticksToTimer == 0; }, 3000))
        << "a timer runs with no caret shown";
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Down, ""));
    EXPECT_TRUE(WaitWithEvents([&] {
        v = ReadAtWork();
        return host_test::OffscreenProgram::settled() && v.row == 2;
    })) << v.row;
}

// One EXE in Enter Value puts the typed x in, by the desktop's Return and,
// where the keypad stands on the LCD, by the keypad's EXE: the first EXE
// only handed the focus to the dialog, which showed nothing, so the user
// pressed it again.
TEST_P(NumberTableValue, OneExeTakesTheTypedValue) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(widgetprobe::OpenFromLauncher("GRAPHT", 5, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Line1() == "y1:"; }));
    for (const auto& [key, text] : {std::pair<int, const char*>{Qt::Key_X, "x"}, {Qt::Key_AsciiCircum, "^"},
                                    {Qt::Key_2, "2"}, {Qt::Key_Return, "\r"}})
        ASSERT_NO_FATAL_FAILURE(type(key, text));
    KitPoint button;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Find(nullptr, 3102, &button); }));
    tap(button);
    TableAtWork v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = ReadAtWork();
        return host_test::OffscreenProgram::settled() && v.found && v.active;
    }));
    tap(v.cell1);
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ReadAtWork().row == 1; }));
    // The keypad's EXE where the dialog's keypad stands on the LCD.
    const auto keypadExe = [](KitPoint* at) {
        bool found = false;
        Parked([&] {
            QDKeyboardManager* keypad = QDKeyboardInstance::Keypad();
            if (!keypad || !keypad->IsVisible() || !QDKeyboardInstance::IsKeypadOn()) return;
            found = Walk(keypad->first, [&](KitThing* t) {
                if (t->id != 2250 || !t->IsVisible() || !dynamic_cast<QDTextKey*>(t)) return false;
                *at = widgetprobe::Centre(t);
                return true;
            });
        });
        return found;
    };
    const struct {
        const char* digit;
        int key;
        bool keypad;
        const char* x;
        const char* y;
    } ways[] = {{"7", Qt::Key_7, false, "7", "49"}, {"3", Qt::Key_3, true, "3", "9"}};
    int tried = 0;
    for (const auto& w : ways) {
        SCOPED_TRACE(w.keypad ? "the keypad's EXE" : "Return");
        ASSERT_NO_FATAL_FAILURE(type(w.key, w.digit));
        KitPoint ok, exe;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Find(nullptr, 1002, &ok); }))
            << "no Enter Value dialog";
        if (w.keypad) {
            if (!keypadExe(&exe)) {
                // The resizable window's keypad is a window of its own.
                ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Escape, ""));
                ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && !Find(nullptr, 1002, &ok); }));
                continue;
            }
            tap(exe);
        } else {
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        }
        ++tried;
        TableView t;
        EXPECT_TRUE(WaitWithEvents([&] {
            t = ReadTable();
            return host_test::OffscreenProgram::settled() && !Find(nullptr, 1002, &ok) && !t.x.empty() && t.x[0] == w.x;
        })) << "the dialog is " << (Find(nullptr, 1002, &ok) ? "still open" : "closed") << ", x reads "
            << (t.x.empty() ? "" : t.x[0]);
        if (HasFailure()) return;
        EXPECT_EQ(t.y[0], w.y);
        // The cell keeps the table's cursor: its text is drawn selected.
        EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), t.cells[0], w.x, t.cellFont, t.highlightRow == 1); }))
            << w.x << " is not in the first x cell on the LCD (cursor on row " << t.highlightRow << ")";
    }
    EXPECT_GE(tried, 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, NumberTableValue, ::testing::Values(0, 1, 2), [](const auto& i) {
    return std::string(i.param == 0 ? "Fixed" : i.param == 1 ? "Resizable" : "Landscape");
});

} // namespace number_table_application_test

namespace number_table_application_test {

// What the table shows of the cursor's cell: its column's head, the cell,
// the entry line's 15 digits and the formula line.
struct CursorCell {
    bool found = false;
    int columns = 0;
    std::string head, cell, entry, formula;
};

CursorCell ReadCursorCell() {
    CursorCell v;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return v;
    TableWindow* table = nullptr;
    Walk(KitThing::Presentation()->first, [&](KitThing* t) { return (table = dynamic_cast<TableWindow*>(t)); });
    if (!table || !table->IsVisible() || !table->HasMatrix()) return v;
    v.found = true;
    int rows = 0;
    table->GetMatSize(rows, v.columns);
    for (int c = 0; KitPrompt* head = table->HeadPrompt(c); ++c)
        for (int r = 1; KitPrompt* p = table->CellPrompt(c, r); ++r)
            if (p->status & KitThing::StatusCurrent) {
                v.head = head->GetText() ? head->GetText() : "";
                v.cell = p->GetText() ? p->GetText() : "";
            }
    if (QDResizableLineEdit* line = table->EntryLine()) v.entry = line->GetText() ? line->GetText() : "";
    if (KitPrompt* f = table->ScrollArea()->Formula(0)) v.formula = f->GetText() ? f->GetText() : "";
    return v;
}

// r1 = theta^2 in a polar table with the derivatives shown: the cursor
// moved with the arrow keys onto dy/dx at theta = 1 shows its digits in the
// cell and the entry line all right (the function stored and the table set
// up before the application opens), (2 sin 1 + cos 1)/(2 cos 1 - sin 1) =
// 9.29707922738010544 (mpmath); the quotient the column held read
// 9.297080586.
TEST_F(NumberTableApplication, PolarSlopeShowsRightDigits) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    {
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        const char* names[3] = {"\xE4\x2C", "\xE4\x2D", "\xE4\x2E"};
        for (const char* name : names) {
            obcd v = graphbcd::Text("1");
            if (WriteSystemRealData(name, &v) != 0) { ASSERT_EQ(CreateSystemReal(name, &v), 0); }
        }
        _GRAPHTYPE flags{};
        flags.type = 3125;
        flags.checked = 1;
        flags.color = 0x633F;
        unsigned char bytes[8];
        std::memcpy(bytes, &flags, 8);
        int position = 0;
        ASSERT_EQ(InterMediate_ConvertMacro2("system", "r1", "\xED\x6E^2", InterMediate_GraphArg("r1"), bytes, &position), 0);
        SetGSETUP_FLAG(GSETUP_GRAPH_TYPE, 2);
        SetGSETUP_FLAG(GSETUP_DERIVATIVE, 1);
        SetGSETUP_FLAG(GSETUP_ANGLE, 1);
    }
    // The editor opened on the stored function.
    KitPoint icon;
    ASSERT_TRUE(WaitWithEvents([&] { return Find("GRAPHT", 0, &icon); }));
    tap(icon);
    ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && appTableState().OpenedApp == 5 && Line1() == "r1="; }))
        << Line1();
    KitPoint button;
    ASSERT_TRUE(Find(nullptr, 3102, &button));
    tap(button);
    CursorCell v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = ReadCursorCell();
        return host_test::OffscreenProgram::settled() && v.found && v.columns == 4;
    })) << v.columns;
    for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Right, ""));
    ASSERT_TRUE(WaitWithEvents([&] {
        v = ReadCursorCell();
        return host_test::OffscreenProgram::settled() && v.formula == "dy/dx";
    })) << v.formula;
    EXPECT_EQ(v.head, "y1\xED\xE1");
    // The cell holds as many digits as its width gives, rightly rounded.
    EXPECT_EQ(v.cell, "9.2971");
    EXPECT_EQ(v.entry.substr(0, 14), "9.297079227380") << v.entry;
}

} // namespace number_table_application_test
