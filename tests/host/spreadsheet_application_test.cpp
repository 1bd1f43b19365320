// The spreadsheet end to end: the whole program offscreen, the Spreadsheet
// opened from the launcher, cells typed at the desktop's keyboard onto the
// grid and entered with EXE, and what the cells show read off the LCD.
#include <gtest/gtest.h>

#include <string>

#include "GraphRangeDialogsSupport.h"
#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/charts/CalcGraphGeomWindow.h"
#include "apps/charts/CalcGraphModuleWindow.h"
#include "apps/geometry/GeometryViewWindowDialog.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/QDSpreadSheetEdit.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "core/storage/MCSVariables.h"
#include "host/QuandrelTypedSettings.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "runtime/CalculatorUtilizer.h"
#include "runtime/HandOver.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/KitButton.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/KitStatusBar.h"

namespace spreadsheet_application_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

// What the test reads of the calculator while it is parked.
struct View {
    bool sheet = false;
    bool editing = false;
    QDCellReference cursor;
    std::string entry;
    std::string status;
    std::string display;  // of the cell asked for
    KitRect cellRect;
    std::string box;  // the text of an open message box
};

// False when the calculator could not be parked (busy with a timer tick,
// say): nothing was read.
bool ReadOnce(QDCellReference cell, View& v) {
    v = View();
    CalculatorParkScope park;
    if (!park.Parked()) return false;
    if (!KitThing::Presentation()) return true;
    auto* w = FindThing<SpreadSheetModuleWindow>();
    if (!w || !w->IsVisible() || !w->Grid()) return true;
    v.sheet = true;
    v.cursor = w->Grid()->GetCursor();
    v.editing = w->Editing();
    v.entry = w->EntryLine()->DataGet().Text();
    if (auto* field = w->statusBar ? dynamic_cast<KitTextThing*>(w->statusBar->Find(1, 1)) : nullptr)
        v.status = field->GetText() ? field->GetText() : "";
    if (SheetCell* c = w->Document()->GetCell(cell); c && c->IsDataCell())
        v.display = static_cast<SheetDataCell*>(c)->Display() ? static_cast<SheetDataCell*>(c)->Display() : "";
    v.cellRect = w->Grid()->OnScreenRectFromCell(cell);
    if (auto* box = FindThing<KitMessageWindow>(); box && box->IsVisible()) v.box = box->text2 ? box->text2 : "?";
    return true;
}

// What the calculator shows, read once it could be parked.
View Read(QDCellReference cell = QDCellReference(1, 1)) {
    View v;
    WaitWithEvents([&] { return ReadOnce(cell, v); });
    return v;
}

class SpreadsheetApplication : public host_test::OffscreenProgram {
protected:
    void Open() {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(OpenFromLauncher("SHEET", 4, [&](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().sheet; }));
    }
    // Opens the palette of the toolbar drop-down that lists item with a tap
    // on its arrow, then taps the palette's cell index.
    void PickFromDropDown(unsigned short item, int index) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && rangedialogs::DropDownCentre(item, false, 0, &p);
        })) << "no drop-down with " << item;
        ASSERT_NO_FATAL_FAILURE(tap(p));
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && rangedialogs::DropDownCentre(item, true, index, &p);
        })) << "the palette of " << item << " did not open";
        ASSERT_NO_FATAL_FAILURE(tap(p));
    }
    // Typed on the grid, entered with EXE; waits until the cursor has moved
    // down from the cell.
    void Enter(const std::string& text) {
        const QDCellReference at = Read().cursor;
        for (char ch : text) {
            const int key = ch >= 'a' && ch <= 'z' ? Qt::Key_A + (ch - 'a')
                            : ch >= '0' && ch <= '9' ? Qt::Key_0 + (ch - '0')
                            : ch == '=' ? Qt::Key_Equal
                            : ch == '+' ? Qt::Key_Plus
                            : ch == ':' ? Qt::Key_Colon
                            : ch == '(' ? Qt::Key_ParenLeft
                            : ch == ')' ? Qt::Key_ParenRight
                                        : Qt::Key_unknown;
            ASSERT_NO_FATAL_FAILURE(type(key, std::string(1, ch).c_str()));
        }
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        ASSERT_TRUE(WaitWithEvents([&] {
            const View v = Read();
            return host_test::OffscreenProgram::settled() && !v.editing && v.cursor == QDCellReference(at.row + 1, at.col);
        })) << text;
    }
    void GoTo(const QDCellReference& cell) {
        for (int i = 0; i < 8 && !(Read().cursor == cell); ++i) {
            const QDCellReference at = Read().cursor;
            if (at.row > cell.row) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Up, ""));
            else if (at.row < cell.row) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Down, ""));
            else if (at.col > cell.col) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Left, ""));
            else ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Right, ""));
            ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && !(Read().cursor == at); }));
        }
        ASSERT_EQ(Read().cursor, cell);
    }
    // The cell's text stands on the LCD inside the cell.
    bool CellShows(const QDCellReference& cell, const char* text) {
        return WaitWithEvents([&] {
            const View v = Read(cell);
            return host_test::OffscreenProgram::settled() &&
                   LcdShowsText(lcd(), v.cellRect, text, KitTextThing::GetDefaultFont(27));
        });
    }
};

TEST_F(SpreadsheetApplication, TypedCellsAreSummedAndFollowTheirSources) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Enter("250"));
    ASSERT_NO_FATAL_FAILURE(Enter("37"));
    ASSERT_NO_FATAL_FAILURE(Enter("=a1+a2"));
    EXPECT_EQ(Read().cursor, QDCellReference(4, 1)) << "EXE moves down";
    EXPECT_TRUE(CellShows(QDCellReference(3, 1), "287"));

    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 1)));
    ASSERT_NO_FATAL_FAILURE(Enter("100"));
    EXPECT_TRUE(CellShows(QDCellReference(3, 1), "137"));
}

// The sheet outlives a trip to the launcher and a restart of the program;
// while it is open it is not also held in main memory under its loading
// name.
TEST_F(SpreadsheetApplication, TheSheetOutlivesTheLauncherAndARestart) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Enter("250"));
    ASSERT_TRUE(CellShows(QDCellReference(1, 1), "250"));

    Bevt_Request_LaunchMenu();
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && !Read().sheet; }));
    ASSERT_TRUE(OpenFromLauncher("SHEET", 4, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().sheet; }));
    EXPECT_TRUE(CellShows(QDCellReference(1, 1), "250"));

    ASSERT_TRUE(shell.ShutDown());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    // The program comes back in the application it was left in.
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().sheet; }));
    EXPECT_TRUE(CellShows(QDCellReference(1, 1), "250"));
    int loading = -1;
    ASSERT_TRUE(WaitWithEvents([&] {
        CalculatorParkScope park;
        if (!park.Parked()) return false;
        loading = BMCSSearchVariable("system", "SSLoad", nullptr, nullptr, nullptr, nullptr);
        return true;
    }));
    EXPECT_NE(loading, 0) << "\"SSLoad\" is left in main memory";
}

TEST_F(SpreadsheetApplication, StatusBarNamesTheCellAndItsValue) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Enter("5"));
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 2)));
    ASSERT_NO_FATAL_FAILURE(Enter("=a1+1"));
    EXPECT_TRUE(CellShows(QDCellReference(1, 2), "6"));
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 2)));
    EXPECT_TRUE(WaitWithEvents([] { return Read().status == "B1 6"; })) << Read().status;
    EXPECT_EQ(Read().entry, "=A1+1");
}

// The sheet opened again, from the launcher and after a restart, names
// the cursor's cell with its value in the status bar, as a move onto the
// cell does (it showed the cell's name alone).
TEST_F(SpreadsheetApplication, TheStatusBarOfAReopenedSheetNamesTheCellsValue) {
    // The status bar's text as the LCD shows it.
    const auto StatusShows = [&](const char* text) {
        KitRect area;
        KitFont* font = nullptr;
        Parked([&] {
            auto* w = FindThing<SpreadSheetModuleWindow>();
            auto* field = w && w->statusBar ? dynamic_cast<KitPrompt*>(w->statusBar->Find(1, 1)) : nullptr;
            if (!field || !w->IsVisible()) return;
            area = field->fullRect;
            font = field->GetFont();
        });
        return font && LcdShowsText(lcd(), area, text, font);
    };
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Enter("250"));
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 1)));
    EXPECT_TRUE(WaitWithEvents([&] { return Read().status == "A1 250" && StatusShows("A1 250"); })) << Read().status;

    Bevt_Request_LaunchMenu();
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && !Read().sheet; }));
    ASSERT_TRUE(OpenFromLauncher("SHEET", 4, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().sheet; }));
    EXPECT_TRUE(WaitWithEvents([&] { return Read().status == "A1 250" && StatusShows("A1 250"); }))
        << "from the launcher: " << Read().status;

    ASSERT_TRUE(shell.ShutDown());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().sheet; }));
    EXPECT_TRUE(WaitWithEvents([&] { return Read().status == "A1 250" && StatusShows("A1 250"); }))
        << "after a restart: " << Read().status;
}

TEST_F(SpreadsheetApplication, CyclesTextsAndRefusedEntries) {
    ASSERT_NO_FATAL_FAILURE(Open());
    // A1 = B1+1 and B1 = A1+1: both "#REF".
    ASSERT_NO_FATAL_FAILURE(Enter("=b1+1"));
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 2)));
    ASSERT_NO_FATAL_FAILURE(Enter("=a1+1"));
    EXPECT_TRUE(CellShows(QDCellReference(1, 1), "#REF"));
    EXPECT_TRUE(CellShows(QDCellReference(1, 2), "#REF"));

    // sum(C1:C3) leaves the text in C2 out.
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 3)));
    ASSERT_NO_FATAL_FAILURE(Enter("4"));
    ASSERT_NO_FATAL_FAILURE(Enter("abc"));
    ASSERT_NO_FATAL_FAILURE(Enter("5"));
    ASSERT_NO_FATAL_FAILURE(Enter("=sum(c1:c3)"));
    EXPECT_TRUE(CellShows(QDCellReference(4, 3), "9"));
}

// A formula that does not parse is refused with its error; the entry line
// keeps it as typed for mending, and the cell stays as it was. ESC then
// gives the cell's own text back.
TEST_F(SpreadsheetApplication, ARefusedFormulaStaysInTheEntryLine) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Enter("7"));
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 1)));
    for (const char* k : {"=", "1", "+"})
        ASSERT_NO_FATAL_FAILURE(type(*k == '=' ? Qt::Key_Equal : *k == '+' ? Qt::Key_Plus : Qt::Key_1, k));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && !Read().box.empty(); }));
    EXPECT_EQ(Read().box, "Invalid Syntax");
    KitPoint ok;
    ASSERT_TRUE(WaitWithEvents([&] {
        return VisibleCentre([](KitThing* t) { return t->id == 1002 && dynamic_cast<KitButton*>(t); }, &ok);
    }));
    tap(ok);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().box.empty(); }));
    View v = Read();
    EXPECT_EQ(v.entry, "=1+");
    EXPECT_TRUE(v.editing);
    EXPECT_EQ(v.cursor, QDCellReference(1, 1));
    EXPECT_EQ(v.display, "");
    EXPECT_TRUE(CellShows(QDCellReference(1, 1), "7"));

    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Escape, "\x1b"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && !Read().editing; }));
    EXPECT_EQ(Read().entry, "7");
}

// Main's module launcher opens the sheet itself beside Main, not a plain
// window: cells typed there add up as in the Spreadsheet.
TEST_F(SpreadsheetApplication, MainsModuleLauncherOpensTheSheet) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("RUNCAS", 1, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && rangedialogs::ActiveType() == 203; }));
    // The launcher lists the Spreadsheet sixth.
    ASSERT_NO_FATAL_FAILURE(PickFromDropDown(228, 5));
    ASSERT_TRUE(WaitWithEvents([] {
        return host_test::OffscreenProgram::settled() && rangedialogs::ActiveType() == 228 && Read().sheet;
    })) << "active window " << rangedialogs::ActiveType();
    ASSERT_NO_FATAL_FAILURE(Enter("250"));
    ASSERT_NO_FATAL_FAILURE(Enter("=a1*2"));
    EXPECT_TRUE(CellShows(QDCellReference(2, 1), "500"));
}

// On the resizable page the sheet opens from the launcher as on the fixed
// one; when the window grows, so does the screen, and the grid and the
// entry line fill the larger sheet window, where typing works.
TEST_F(SpreadsheetApplication, TheGridFillsTheResizableScreen) {
    { QuandrelSettingsInt m("Settings2", "App", "LastActiveWindow", 1, false); m = 1; }
    ASSERT_NO_FATAL_FAILURE(Open());
    window->resize(window->width() + 120, window->height() + 100);
    auto layout = [](KitRect* sheet, KitRect* grid, KitRect* entry) {
        return Parked([&] {
            auto* w = FindThing<SpreadSheetModuleWindow>();
            *sheet = w->fullRect;
            *grid = w->Grid()->fullRect;
            *entry = w->EntryLine()->fullRect;
        });
    };
    KitRect sheet, grid, entry;
    ASSERT_TRUE(WaitWithEvents([&] {
        return KIT_VIRTUAL_XSIZE > 320 && host_test::OffscreenProgram::settled() && layout(&sheet, &grid, &entry) &&
               sheet.right > 330;
    })) << "the sheet keeps its 320-pixel window";
    EXPECT_GE(grid.right, sheet.right - 1);
    EXPECT_GE(entry.right, sheet.right - 1);
    EXPECT_EQ(entry.top, grid.bottom + 1) << "the entry line lies right below the grid";
    ASSERT_NO_FATAL_FAILURE(Enter("250"));
    ASSERT_NO_FATAL_FAILURE(Enter("37"));
    ASSERT_NO_FATAL_FAILURE(Enter("=a1+a2"));
    EXPECT_TRUE(CellShows(QDCellReference(3, 1), "287"));
}

// A chart of clustered columns below the sheet on the resizable page (the
// sheet refuses the landscape one), the keypad shown in its own window, so
// that no keypad comes with a dialog: Q > View Window over part of the
// chart, then Cancel. The chart shows its axes and numbers as before.
TEST_F(SpreadsheetApplication, ACancelledViewWindowLeavesTheChartsAxes) {
    { QuandrelSettingsInt m("Settings2", "App", "LastActiveWindow", 1, false); m = 1; }
    ASSERT_NO_FATAL_FAILURE(Open());
    for (const char* v : {"3", "5", "2", "4"}) ASSERT_NO_FATAL_FAILURE(Enter(v));
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 2)));
    for (const char* v : {"1", "4", "6", "2"}) ASSERT_NO_FATAL_FAILURE(Enter(v));
    // A1:B4 marked with the pen.
    const KitRect a1 = Read(QDCellReference(1, 1)).cellRect, b4 = Read(QDCellReference(4, 2)).cellRect;
    ASSERT_NO_FATAL_FAILURE(drag(Centre(a1), Centre(b4)));
    // A menu entry by the pen: a title on the bar by its text, an item by id.
    const auto pick = [&](const char* title, unsigned short id) {
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() &&
                   VisibleCentre(
                       [&](KitThing* t) {
                           auto* b = dynamic_cast<KitMenuButton*>(t);
                           return b && (title ? b->GetText() && std::string(b->GetText()) == title : b->id == id);
                       },
                       &at);
        })) << "no menu entry " << (title ? title : "") << id;
        ASSERT_NO_FATAL_FAILURE(tap(at));
    };
    ASSERT_NO_FATAL_FAILURE(pick("Graph", 0));
    ASSERT_NO_FATAL_FAILURE(pick("Column", 0));
    ASSERT_NO_FATAL_FAILURE(pick(nullptr, 2260));
    // Where the chart shows its y axis.
    KitRect area;
    int axisX = 0;
    const auto chartShown = [&] {
        bool shown = false;
        Parked([&] {
            auto* w = FindThing<CalcGraphModuleWindow>();
            if (!w || !w->IsVisible() || !w->geomWindow || !w->geomWindow->worldWindow) return;
            area = w->geomWindow->clientRect;
            axisX = w->geomWindow->worldWindow->WorldToScreen(s_point(SCReal(obcd{}), SCReal(obcd{}))).x;
            shown = true;
        });
        return shown;
    };
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && chartShown(); }))
        << "no chart below the sheet";
    // Q > Keyboard: the keypad shows in its own window, and the dialog finds
    // it shown.
    ASSERT_NO_FATAL_FAILURE(pick(nullptr, 1900));
    ASSERT_NO_FATAL_FAILURE(pick(nullptr, 46));
    ASSERT_TRUE(WaitWithEvents([&] {
        bool on = false;
        return host_test::OffscreenProgram::settled() && Parked([&] { on = QDKeyboardInstance::IsKeypadOn(); }) && on &&
               chartShown();
    })) << "the keypad is not shown";
    const auto axisPixels = [&](const QImage& shot) {
        return DarkPixels(shot, KitRect(static_cast<short>(axisX), area.top, static_cast<short>(axisX), area.bottom));
    };
    const auto numberPixels = [&](const QImage& shot) {
        return DarkPixels(shot, KitRect(area.left, area.top, static_cast<short>(axisX - 2), area.bottom));
    };
    const QImage before = lcd();
    ASSERT_GT(axisPixels(before), area.Height() * 3 / 4);
    ASSERT_GT(numberPixels(before), 10);

    const auto dialogOpen = [] {
        bool open = false;
        Parked([&] { open = FindThing<GeometryViewWindowDialog>() != nullptr; });
        return open;
    };
    ASSERT_NO_FATAL_FAILURE(pick(nullptr, 1900));
    ASSERT_NO_FATAL_FAILURE(pick(nullptr, 1905));
    KitPoint cancel;
    ASSERT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && dialogOpen() && CentreOf(1003, &cancel);
    })) << "no View Window dialog";
    ASSERT_NO_FATAL_FAILURE(tap(cancel));
    ASSERT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && !dialogOpen() && chartShown();
    }));
    QImage after;
    EXPECT_TRUE(WaitWithEvents(
        [&] {
            after = lcd();
            return axisPixels(after) > area.Height() * 3 / 4 && numberPixels(after) > 10;
        },
        3000))
        << "the axis shows " << axisPixels(after) << " of " << area.Height() << " pixels, the numbers "
        << numberPixels(after);
    int changed = 0;
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x) changed += after.pixel(x, y) != before.pixel(x, y);
    EXPECT_EQ(changed, 0) << "pixels of the chart that differ from before";
}

} // namespace spreadsheet_application_test
