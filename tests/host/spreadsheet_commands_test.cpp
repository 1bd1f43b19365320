// Commands of the running Spreadsheet end to end: the whole program
// offscreen, cells typed at the desktop's keyboard, the menus, dialogs and
// toolbar used with the pen, and what the sheet, its dialogs and the window
// beside it show read off the LCD.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/charts/CalcGraphGeomWindow.h"
#include "apps/charts/CalcGraphModuleWindow.h"
#include "apps/geometry/GeometryViewWindowDialog.h"
#include "apps/shared/dialogs/QDAutoFitDialog.h"
#include "apps/shared/dialogs/QDMCSVarEdit.h"
#include "apps/shared/dialogs/QDPositioningWindow.h"
#include "apps/storage/FlashFileDialog.h"
#include "apps/storage/QDFileList.h"
#include "apps/storage/StorageManager.h"
#include "apps/spreadsheet/QDAlphaToolbar.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SheetDialogs.h"
#include "apps/spreadsheet/SheetInputFields.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "apps/statwizard/SWDispStatWindow.h"
#include "apps/system/setup/SETupBFMain.h"
#include "core/storage/FileValidater.h"
#include "core/streams/QDMCSFiles.h"
#include "core/streams/QDMEMFileHeader.h"
#include "host/QuandrelTypedSettings.h"
#include "mathedit/keyboard/QDKeyGrid.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitList.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDKitString.h"
#include "toolkit/widgets/QDButtonGrid.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDRolloverButton.h"
#include "toolkit/widgets/QDWindow.h"

namespace spreadsheet_commands_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

class SpreadsheetCommands : public host_test::OffscreenProgram {
protected:
    void Open() {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(OpenFromLauncher("SHEET", 4, [&](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Cursor().row == 1; }));
    }
    static SpreadSheetModuleWindow* Sheet() {
        auto* w = FindThing<SpreadSheetModuleWindow>();
        return w && w->IsVisible() && w->Grid() ? w : nullptr;
    }
    static QDCellReference Cursor() {
        QDCellReference c;
        Parked([&] {
            if (SpreadSheetModuleWindow* w = Sheet()) c = w->Grid()->GetCursor();
        });
        return c;
    }
    static KitRect CellRect(QDCellReference cell) {
        KitRect r;
        Parked([&] {
            if (SpreadSheetModuleWindow* w = Sheet()) r = w->Grid()->OnScreenRectFromCell(cell);
        });
        return r;
    }
    // Runs read on the calculator's widgets while it is parked; the
    // rectangle it answers (empty when it found nothing).
    static KitRect Where(const std::function<KitRect()>& read) {
        KitRect r;
        Parked([&] { r = read(); });
        return r;
    }
    static bool Found(const KitRect& r) { return r.right > r.left && r.bottom > r.top; }
    // Waits until read finds its widget while the calculator is idle.
    static KitRect WaitFor(const std::function<KitRect()>& read) {
        KitRect r;
        WaitWithEvents([&] {
            r = Where(read);
            return host_test::OffscreenProgram::settled() && Found(r);
        });
        return r;
    }
    // Typed on the grid and entered with EXE, which moves the cursor down.
    void Enter(const std::string& text) {
        const QDCellReference at = Cursor();
        for (char ch : text) {
            const int key = ch >= 'a' && ch <= 'z' ? Qt::Key_A + (ch - 'a')
                            : ch >= '0' && ch <= '9' ? Qt::Key_0 + (ch - '0')
                            : ch == '=' ? Qt::Key_Equal
                            : ch == '(' ? Qt::Key_ParenLeft
                            : ch == ')' ? Qt::Key_ParenRight
                                        : Qt::Key_Plus;
            ASSERT_NO_FATAL_FAILURE(type(key, std::string(1, ch).c_str()));
        }
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && Cursor() == QDCellReference(at.row + 1, at.col);
        })) << text;
    }
    // Moves the cursor with the arrow keys.
    void GoTo(const QDCellReference& cell) {
        for (int i = 0; i < 12 && !(Cursor() == cell); ++i) {
            const QDCellReference at = Cursor();
            if (at.row > cell.row) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Up, ""));
            else if (at.row < cell.row) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Down, ""));
            else if (at.col > cell.col) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Left, ""));
            else ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Right, ""));
            ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && !(Cursor() == at); }));
        }
        ASSERT_EQ(Cursor(), cell);
    }
    // The pen pressed at a, moved and lifted at b.
    void Stroke(KitPoint a, KitPoint b) {
        ASSERT_NO_FATAL_FAILURE(waitForShownScreen());
        ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return host_test::OffscreenProgram::settled(); }));
        QMouseEvent press(QEvent::MouseButtonPress, scenePoint(a), scenePoint(a), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
        QMouseEvent move(QEvent::MouseMove, scenePoint(b), scenePoint(b), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(window, &move);
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
        QMouseEvent release(QEvent::MouseButtonRelease, scenePoint(b), scenePoint(b), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(window, &release);
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
    }
    void Mark(QDCellReference from, QDCellReference to) {
        ASSERT_NO_FATAL_FAILURE(Stroke(Centre(CellRect(from)), Centre(CellRect(to))));
        ASSERT_TRUE(WaitWithEvents([&] {
            bool marked = false;
            Parked([&] {
                SpreadSheetModuleWindow* w = Sheet();
                marked = w && w->Grid()->selectionActive && w->Grid()->selection.AbsRow1() == to.row &&
                         w->Grid()->selection.AbsCol1() == to.col;
            });
            return host_test::OffscreenProgram::settled() && marked;
        }));
    }
    // Taps the visible menu title or item showing text.
    void Pick(const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && VisibleCentre(
                                                     [&](KitThing* t) {
                                                         auto* item = dynamic_cast<KitMenuButton*>(t);
                                                         return item && item->GetText() &&
                                                                std::string(item->GetText()) == text;
                                                     },
                                                     &p);
        })) << text;
        const int before = frames();
        ASSERT_NO_FATAL_FAILURE(tap(p));
        WaitWithEvents([&] { return frames() > before && host_test::OffscreenProgram::settled(); }, 3000);
    }
    // Taps the visible widget of the id (a dialog's OK is 1002).
    void TapId(unsigned short id) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(id, &p); })) << id;
        ASSERT_NO_FATAL_FAILURE(tap(p));
    }
    bool CellShows(const QDCellReference& cell, const char* text, bool shown = true) {
        return WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() &&
                   LcdShowsText(lcd(), CellRect(cell), text, KitTextThing::GetDefaultFont(27)) == shown;
        });
    }
    // The set-up menu, the first of the menu bar, where it stands.
    static KitRect SetUpMenu() {
        KitRect r;
        Walk(KitThing::Presentation()->first, [&](KitThing* t) {
            auto* bar = t->type == KitMenuBar::TypeBar && t->IsVisible() ? static_cast<KitMenuBar*>(t) : nullptr;
            if (KitMenuButton* first = bar ? bar->FirstEntry() : nullptr) r = first->fullRect;
            return bar != nullptr;
        });
        return r;
    }
    // The chart window beside the sheet, where it stands (empty without).
    static KitRect ChartArea() {
        auto* w = FindThing<CalcGraphModuleWindow>();
        return w && w->IsVisible() ? w->fullRect : KitRect();
    }
    // A column chart of A1:A4 from the Graph menu.
    void MakeChart() {
        for (const char* v : {"1", "2", "3", "4"}) ASSERT_NO_FATAL_FAILURE(Enter(v));
        ASSERT_NO_FATAL_FAILURE(Mark(QDCellReference(1, 1), QDCellReference(4, 1)));
        ASSERT_NO_FATAL_FAILURE(Pick("Graph"));
        ASSERT_NO_FATAL_FAILURE(Pick("Column"));
        ASSERT_NO_FATAL_FAILURE(Pick("Clustered"));
        ASSERT_TRUE(Found(WaitFor(ChartArea))) << "the chart beside the sheet";
    }
};

// Sort of A1:B4: the key column list names the block's columns, Descending
// can be chosen, and the rows are sorted on column A with B going along.
TEST_F(SpreadsheetCommands, SortByAKeyColumnDescending) {
    ASSERT_NO_FATAL_FAILURE(Open());
    for (const char* v : {"3", "1", "4", "2"}) ASSERT_NO_FATAL_FAILURE(Enter(v));
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 2)));
    for (const char* v : {"30", "10", "40", "20"}) ASSERT_NO_FATAL_FAILURE(Enter(v));
    ASSERT_NO_FATAL_FAILURE(Mark(QDCellReference(1, 1), QDCellReference(4, 2)));
    ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
    ASSERT_NO_FATAL_FAILURE(Pick("Sort/Search"));
    ASSERT_NO_FATAL_FAILURE(Pick("Sort"));

    const KitRect list = WaitFor([] {
        auto* d = FindThing<SheetSortColDialog>();
        return d && d->keyColumn->IsVisible() ? d->keyColumn->fullRect : KitRect();
    });
    ASSERT_TRUE(Found(list)) << "the sort dialog";
    KitFont* font = KitTextThing::GetDefaultFont(3);
    EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), list, "Col A", font); }))
        << "the key column list shows its first entry";

    const KitRect descending = WaitFor([] {
        auto* d = FindThing<SheetSortColDialog>();
        return d ? d->descendingButton->fullRect : KitRect();
    });
    ASSERT_NO_FATAL_FAILURE(tap(Centre(descending)));
    EXPECT_TRUE(WaitWithEvents([] {
        bool chosen = false;
        Parked([&] {
            auto* d = FindThing<SheetSortColDialog>();
            chosen = d && d->descendingButton->IsSelected() && !d->ascendingButton->IsSelected();
        });
        return host_test::OffscreenProgram::settled() && chosen;
    })) << "a tap chooses Descending";
    ASSERT_NO_FATAL_FAILURE(TapId(1002));

    const char* a[] = {"4", "3", "2", "1"};
    const char* b[] = {"40", "30", "20", "10"};
    for (int r = 0; r < 4; ++r) {
        EXPECT_TRUE(CellShows(QDCellReference(r + 1, 1), a[r])) << "A" << r + 1;
        EXPECT_TRUE(CellShows(QDCellReference(r + 1, 2), b[r])) << "B" << r + 1;
    }
}

// The key column is chosen in the open list, by a tap on its entry (a slow
// one, and a quick one whose release comes with its press, as a fast click
// from the desktop does) or by Down and Return: the list closes on Col B
// and the rows are ordered by the B values, A going along.
TEST_F(SpreadsheetCommands, SortByTheSecondKeyColumnChosenInItsList) {
    ASSERT_NO_FATAL_FAILURE(Open());
    for (const char* v : {"1", "2", "3", "4"}) ASSERT_NO_FATAL_FAILURE(Enter(v));
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 2)));
    for (const char* v : {"30", "10", "40", "20"}) ASSERT_NO_FATAL_FAILURE(Enter(v));
    ASSERT_NO_FATAL_FAILURE(Mark(QDCellReference(1, 1), QDCellReference(4, 2)));
    KitFont* font = KitTextThing::GetDefaultFont(3);
    auto keyList = [] {
        auto* d = FindThing<SheetSortColDialog>();
        return d && d->keyColumn->IsVisible() ? d->keyColumn->fullRect : KitRect();
    };
    auto isOpen = [] {
        bool open = false;
        Parked([&] {
            auto* d = FindThing<SheetSortColDialog>();
            open = d && d->keyColumn->isOpen;
        });
        return open;
    };
    // The entry showing text in the open list.
    auto entry = [](const char* text) {
        return Where([&] {
            auto* d = FindThing<SheetSortColDialog>();
            KitRect r;
            for (KitThing* t = d && d->keyColumn->isOpen ? d->keyColumn->first : nullptr; t; t = t->next) {
                auto* item = dynamic_cast<KitComboBoxItemPrompt*>(t);
                if (item && item->IsVisible() && item->GetText() && std::string(item->GetText()) == text)
                    r = t->fullRect;
            }
            return r;
        });
    };
    enum class By { SlowTap, Keys, QuickTap };
    const struct {
        By by;
        const char* a[4];
        const char* b[4];
    } ways[] = {{By::SlowTap, {"2", "4", "1", "3"}, {"10", "20", "30", "40"}},
                // Each sort starts from the one before's order; Down and
                // Return sort downwards, so that the quick tap's upward
                // sort by Col B changes the rows again.
                {By::Keys, {"3", "1", "4", "2"}, {"40", "30", "20", "10"}},
                {By::QuickTap, {"2", "4", "1", "3"}, {"10", "20", "30", "40"}}};
    for (const auto& way : ways) {
        const bool byKeys = way.by == By::Keys;
        SCOPED_TRACE(byKeys ? "Down and Return" : way.by == By::SlowTap ? "a slow tap" : "a quick tap");
        ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
        ASSERT_NO_FATAL_FAILURE(Pick("Sort/Search"));
        ASSERT_NO_FATAL_FAILURE(Pick("Sort"));
        const KitRect list = WaitFor(keyList);
        ASSERT_TRUE(Found(list)) << "the sort dialog";
        ASSERT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), list, "Col A", font); }));
        if (byKeys) {
            // This sort goes down.
            const KitRect descending = WaitFor([] {
                auto* d = FindThing<SheetSortColDialog>();
                return d ? d->descendingButton->fullRect : KitRect();
            });
            ASSERT_NO_FATAL_FAILURE(tap(Centre(descending)));
        }
        const KitRect button = Where([] {
            auto* d = FindThing<SheetSortColDialog>();
            return d && d->keyColumn->openButton ? d->keyColumn->openButton->fullRect : KitRect();
        });
        ASSERT_NO_FATAL_FAILURE(tap(Centre(button)));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && isOpen(); }));
        const KitRect colB = entry("Col B");
        ASSERT_TRUE(Found(colB));
        EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), colB, "Col B", font); }));
        if (byKeys) {
            // Down moves to Col B in the open list; Return takes it and
            // closes the list, a second Return confirms the dialog with it.
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Down, ""));
            ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
            EXPECT_TRUE(isOpen()) << "Down closed the list";
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
            ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && !isOpen(); }));
            EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), WaitFor(keyList), "Col B", font); }));
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        } else {
            if (way.by == By::QuickTap) {
                ASSERT_NO_FATAL_FAILURE(quickTap(Centre(colB)));
            } else {
                // The release once the entry is pressed.
                ASSERT_NO_FATAL_FAILURE(slowTap(Centre(colB), [] {
                    bool pressed = false;
                    Parked([&] {
                        auto* d = FindThing<SheetSortColDialog>();
                        pressed = d && d->keyColumn->pressedItemId != 0;
                    });
                    return pressed;
                }));
            }
            EXPECT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && !isOpen(); }))
                << "the list closes on the choice";
            EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), WaitFor(keyList), "Col B", font); }))
                << "the closed list shows the chosen column";
            ASSERT_NO_FATAL_FAILURE(TapId(1002));
        }
        for (int r = 0; r < 4; ++r) {
            EXPECT_TRUE(CellShows(QDCellReference(r + 1, 1), way.a[r])) << "A" << r + 1;
            EXPECT_TRUE(CellShows(QDCellReference(r + 1, 2), way.b[r])) << "B" << r + 1;
        }
    }
}

// Guards against a found cell shown without its box: Search over a marked
// block, and Goto Cell from one, moved the cursor but left the block's
// frame on the LCD and drew no box on the cell, which the next arrow key
// then drew in pieces. The block's frame goes and the box stands on the
// cell.
TEST_F(SpreadsheetCommands, SearchAndGotoCellFromAMarkedBlockBoxTheCell) {
    ASSERT_NO_FATAL_FAILURE(Open());
    for (const char* v : {"1", "2", "3", "4"}) ASSERT_NO_FATAL_FAILURE(Enter(v));
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 2)));
    for (const char* v : {"5", "6", "7", "8"}) ASSERT_NO_FATAL_FAILURE(Enter(v));
    // Whether the cell's top edge is drawn dark on the LCD along most of
    // its width: the cursor box's, or the marked block's over its top row.
    auto boxed = [&](QDCellReference cell) { return widgetprobe::LcdCellTopEdgeDark(lcd(), CellRect(cell)); };
    const QDCellReference a3(3, 1), b1(1, 2);
    const struct {
        const char* submenu;
        const char* item;
        KitRect (*field)();
        const char* typed;
    } ways[] = {
        {"Sort/Search", "Search",
         [] {
             auto* d = FindThing<SheetFindCellDialog>();
             return d && d->textField->IsVisible() ? d->textField->fullRect : KitRect();
         },
         "3"},
        {"Select", "Goto Cell",
         [] {
             auto* d = FindThing<SheetGotoCellDialog>();
             return d && d->cellField->IsVisible() ? d->cellField->fullRect : KitRect();
         },
         "a3"},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.item);
        ASSERT_NO_FATAL_FAILURE(Mark(QDCellReference(1, 1), QDCellReference(4, 2)));
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && boxed(b1); })) << "the block's frame over B1";
        ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
        ASSERT_NO_FATAL_FAILURE(Pick(way.submenu));
        ASSERT_NO_FATAL_FAILURE(Pick(way.item));
        const KitRect field = WaitFor(way.field);
        ASSERT_TRUE(Found(field)) << "the dialog";
        ASSERT_NO_FATAL_FAILURE(tap(Centre(field)));
        // What the box held goes first.
        for (int i = 0; i < 8; ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Backspace, "\b"));
        for (const char* c = way.typed; *c; ++c)
            ASSERT_NO_FATAL_FAILURE(type(*c == 'a' ? Qt::Key_A : Qt::Key_0 + (*c - '0'), std::string(1, *c).c_str()));
        ASSERT_NO_FATAL_FAILURE(TapId(1002));
        EXPECT_TRUE(WaitWithEvents([&] { return settled() && Cursor() == a3 && boxed(a3) && !boxed(b1); }))
            << "cursor at row " << Cursor().row << ", column " << Cursor().col << (boxed(a3) ? "" : "; A3 unboxed")
            << (boxed(b1) ? "; the block's frame still over B1" : "");
    }
}

// A value of the statistics results beside the sheet: the text of the
// line named name, where it stands and its font; empty without one.
struct ResultValue {
    std::string text;
    KitRect rect;
    KitFont* font = nullptr;
};
ResultValue ShownResult(const char* name) {
    ResultValue v;
    Parked([&] {
        auto* w = FindThing<SWDispStatWindow>();
        KitThing* list = w && w->IsVisible() ? w->ResultList() : nullptr;
        KitThing* label = nullptr;
        for (KitThing* t = list ? list->first : nullptr; t && !label; t = t->next) {
            auto* s = dynamic_cast<QDKitString*>(t);
            if (s && s->GetText() && std::string(s->GetText()) == name) label = t;
        }
        // The value is the last text on the label's line.
        for (KitThing* t = label ? list->first : nullptr; t; t = t->next) {
            auto* s = dynamic_cast<QDKitString*>(t);
            const std::string text = s && s->GetText() ? s->GetText() : "";
            if (!s || t->fullRect.top != label->fullRect.top || t->fullRect.left <= label->fullRect.right ||
                text.find_first_not_of(' ') == std::string::npos || text == "=")
                continue;
            v.text = text;
            v.rect = t->fullRect;
            v.font = s->GetFont();
        }
    });
    return v;
}

// A linear regression of a scatter chart with DispStat shows its results
// (y = a·x + b of column B over column A); back at the sheet with Link
// ticked they follow each edited cell of the chart's data, without an
// error, and agree with the sheet's own regression of the same cells,
// whose link follows the next edit as well.
TEST_F(SpreadsheetCommands, AChartsLinkedRegressionFollowsEditedCells) {
    ASSERT_NO_FATAL_FAILURE(Open());
    for (const char* v : {"1", "2", "3", "4"}) ASSERT_NO_FATAL_FAILURE(Enter(v));
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 2)));
    for (const char* v : {"40", "10", "30", "20"}) ASSERT_NO_FATAL_FAILURE(Enter(v));
    ASSERT_NO_FATAL_FAILURE(Mark(QDCellReference(1, 1), QDCellReference(4, 2)));
    ASSERT_NO_FATAL_FAILURE(Pick("Graph"));
    ASSERT_NO_FATAL_FAILURE(Pick("Scatter"));
    ASSERT_TRUE(Found(WaitFor(ChartArea))) << "the chart beside the sheet";
    ASSERT_NO_FATAL_FAILURE(Pick("Calc"));
    ASSERT_NO_FATAL_FAILURE(Pick("DispStat"));
    ASSERT_NO_FATAL_FAILURE(Pick("Calc"));
    ASSERT_NO_FATAL_FAILURE(Pick("Regression"));
    ASSERT_NO_FATAL_FAILURE(Pick("Linear Reg"));

    // The results as the LCD shows them, once a shows want.
    auto shows = [&](const char* name, const std::string& want) {
        ResultValue v;
        const bool read = WaitWithEvents([&] {
            v = ShownResult(name);
            return host_test::OffscreenProgram::settled() && v.text == want;
        });
        return read && LcdShowsText(lcd(), v.rect, want.c_str(), v.font);
    };
    auto linked = [] {
        bool on = false;
        Parked([&] {
            auto* w = FindThing<SWDispStatWindow>();
            on = w && w->IsVisible() && w->LinkBox() && w->LinkBox()->IsSelected();
        });
        return on;
    };
    EXPECT_TRUE(shows("a", "-4"));
    EXPECT_TRUE(shows("b", "35"));
    EXPECT_TRUE(shows("r", "-0.4"));
    ASSERT_TRUE(linked());

    // Back to the sheet by the results' toolbar button.
    const KitRect results = Where([] {
        auto* w = FindThing<SWDispStatWindow>();
        return w && w->IsVisible() ? w->fullRect : KitRect();
    });
    ASSERT_TRUE(Found(results));
    ASSERT_NO_FATAL_FAILURE(tap(KitPoint(Centre(results).x, static_cast<short>(results.top + 20))));
    ASSERT_NO_FATAL_FAILURE(TapId(SWDispStatWindow::kSheetButtonId));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Sheet(); }));

    // B1 = 10, then B4 = 60: the fit of 10, 10, 30, 20 and of 10, 10, 30, 60.
    const struct {
        int row;
        const char* value;
        const char* a;
        const char* b;
    } edits[] = {{1, "10", "5", "5"}, {4, "60", "17", "-15"}};
    for (const auto& e : edits) {
        SCOPED_TRACE(std::string("B") + std::to_string(e.row) + " = " + e.value);
        ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(e.row, 2)));
        ASSERT_NO_FATAL_FAILURE(Enter(e.value)) << "no error stops the entry";
        EXPECT_TRUE(shows("a", e.a));
        EXPECT_TRUE(shows("b", e.b));
        EXPECT_TRUE(linked()) << "the results still follow the sheet";
    }
    const std::string r = ShownResult("r").text;
    EXPECT_EQ(r.substr(0, 6), "0.9288");

    // The sheet's own regression of A1:B4 gives the same numbers.
    ASSERT_NO_FATAL_FAILURE(Mark(QDCellReference(1, 1), QDCellReference(4, 2)));
    ASSERT_NO_FATAL_FAILURE(Pick("Calc"));
    ASSERT_NO_FATAL_FAILURE(Pick("Regression"));
    ASSERT_NO_FATAL_FAILURE(Pick("Linear Reg"));
    EXPECT_TRUE(shows("a", "17"));
    EXPECT_TRUE(shows("b", "-15"));
    EXPECT_TRUE(shows("r", r));
    // Its link follows the next edit too, the arrow keys still moving the
    // cursor after each refresh.
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(2, 2)));
    ASSERT_NO_FATAL_FAILURE(Enter("30"));
    EXPECT_TRUE(shows("a", "15"));
    EXPECT_TRUE(shows("b", "-5"));
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 1)));
}

// The labelled rows of the dialog in front: each label and the box beside
// it, as the dialog's layout placed them.
struct DialogRow {
    std::string label;
    KitRect labelRect, box;
    KitFont* font = nullptr;
};
std::vector<DialogRow> DialogRows() {
    std::vector<DialogRow> rows;
    Parked([&] {
        QDAutoFitDialog* d = nullptr;
        Walk(KitThing::Presentation()->first, [&](KitThing* t) {
            d = t->IsVisible() ? dynamic_cast<QDAutoFitDialog*>(t) : nullptr;
            return d != nullptr;
        });
        if (!d || !d->window) return;
        std::vector<KitThing*> labels, boxes;
        for (KitThing* t = d->window->first; t; t = t->next) {
            if (dynamic_cast<KitString*>(t) || t->type == KitList::TypeComboBox) boxes.push_back(t);
            else if (auto* p = dynamic_cast<KitPrompt*>(t); p && p->GetText()) labels.push_back(t);
        }
        // A label and its box share the row's top line.
        for (KitThing* b : boxes)
            for (KitThing* l : labels)
                if (l->fullRect.top == b->fullRect.top)
                    rows.push_back({static_cast<KitPrompt*>(l)->GetText(), l->fullRect,
                                    QDPositioningWindow::GetDialogItemRect(b), static_cast<KitPrompt*>(l)->GetFont()});
    });
    return rows;
}

// The boxes of the sheet's Search, Sort, Fill Range, Fill Sequence, Column
// Width, Options and Export dialogs and of the chart's View Window end in
// one line, boxes of one width starting in one line too, each beside its
// label, which the LCD shows whole.
TEST_F(SpreadsheetCommands, DialogBoxesStandInLine) {
    ASSERT_NO_FATAL_FAILURE(Open());
    auto check = [&](const char* dialog, size_t rows) {
        SCOPED_TRACE(dialog);
        std::vector<DialogRow> shown;
        ASSERT_TRUE(WaitWithEvents([&] {
            shown = DialogRows();
            return host_test::OffscreenProgram::settled() && shown.size() == rows;
        })) << shown.size() << " labelled rows";
        const QImage screen = lcd();
        for (const DialogRow& r : shown) {
            EXPECT_EQ(r.box.right, shown[0].box.right) << r.label;
            for (const DialogRow& other : shown) {
                if (other.box.Width() == r.box.Width()) {
                    EXPECT_EQ(r.box.left, other.box.left) << r.label << ", " << other.label;
                }
            }
            EXPECT_LT(r.labelRect.right, r.box.left) << r.label << " under its box";
            EXPECT_TRUE(LcdShowsText(screen, r.labelRect, r.label.c_str(), r.font)) << r.label;
        }
        ASSERT_NO_FATAL_FAILURE(TapId(1003));
    };
    ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
    ASSERT_NO_FATAL_FAILURE(Pick("Sort/Search"));
    ASSERT_NO_FATAL_FAILURE(Pick("Search"));
    ASSERT_NO_FATAL_FAILURE(check("Search", 4));
    ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
    ASSERT_NO_FATAL_FAILURE(Pick("Sort/Search"));
    ASSERT_NO_FATAL_FAILURE(Pick("Sort"));
    ASSERT_NO_FATAL_FAILURE(check("Sort", 2));
    // The dialogs whose boxes followed their labels' widths: the Formula
    // box stood 12 pixels right of the Range box, Export's three apart.
    const struct {
        std::vector<const char*> path;
        size_t rows;
    } kMore[] = {
        {{"Edit", "Fill", "Fill Range"}, 2},
        {{"Edit", "Fill", "Fill Sequence"}, 6},
        {{"Edit", "Format", "Column Width"}, 2},
        {{"Edit", "Format", "Options"}, 2},
        {{"File", "Export"}, 3},
    };
    for (const auto& d : kMore) {
        for (const char* entry : d.path) ASSERT_NO_FATAL_FAILURE(Pick(entry));
        ASSERT_NO_FATAL_FAILURE(check(d.path.back(), d.rows));
    }

    ASSERT_NO_FATAL_FAILURE(MakeChart());
    // The chart's set-up menu, the first of the bar, and its View Window.
    const KitRect menu = WaitFor(SetUpMenu);
    ASSERT_NO_FATAL_FAILURE(tap(Centre(menu)));
    ASSERT_NO_FATAL_FAILURE(TapId(1905));
    ASSERT_NO_FATAL_FAILURE(check("chart View Window", 4));
}

// A drop-down list of a sheet dialog as it shows: where it and the window
// holding it stand, whether it is open and carries a bar.
struct DialogList {
    KitRect full, holder, dialog, arrow;
    bool open = false, bar = false;
    size_t entries = 0;
};
std::vector<DialogList> DialogLists() {
    std::vector<DialogList> lists;
    Parked([&] {
        QDAutoFitDialog* d = nullptr;
        Walk(KitThing::Presentation()->first, [&](KitThing* t) {
            d = t->IsVisible() ? dynamic_cast<QDAutoFitDialog*>(t) : nullptr;
            return d != nullptr;
        });
        for (KitThing* t = d && d->window ? d->window->first : nullptr; t; t = t->next) {
            auto* combo = t->type == KitList::TypeComboBox ? dynamic_cast<KitComboBox*>(t) : nullptr;
            if (!combo || !combo->IsVisible()) continue;
            DialogList l;
            l.full = combo->fullRect;
            l.holder = d->window->clientRect;
            l.dialog = d->clientRect;
            l.arrow = combo->openButton->fullRect;
            l.open = combo->isOpen != 0;
            l.bar = combo->vScroll && combo->vScroll->IsVisible();
            for (KitThing* e = combo->first; e; e = e->next)
                if (dynamic_cast<KitComboBoxItemPrompt*>(e)) ++l.entries;
            lists.push_back(l);
        }
    });
    return lists;
}

// Every drop-down list of the sheet's Search, Sort, Options and Export
// dialogs, opened by its arrow, lies whole inside its dialog: its bottom
// frame drawn on the LCD and, holding a few entries, no bar (Export's Type
// list ran past the dialog's bottom edge, lost its frame there and took a
// bar for the pixels cut off), in the fixed and the resizable window (the
// sheet does not turn sideways).
class SpreadsheetDialogLists : public SpreadsheetCommands, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        SpreadsheetCommands::SetUp();
        QuandrelSettingsInt mode("Settings2", "App", "LastActiveWindow", GetParam(), false);
        mode = GetParam();
    }
};

TEST_P(SpreadsheetDialogLists, OpenListsStayInsideTheirDialogs) {
    ASSERT_NO_FATAL_FAILURE(Open());
    const struct {
        std::vector<const char*> path;
        size_t lists;
    } kDialogs[] = {
        {{"Edit", "Sort/Search", "Search"}, 2},
        {{"Edit", "Sort/Search", "Sort"}, 1},
        {{"Edit", "Format", "Options"}, 2},
        {{"File", "Export"}, 1},
    };
    for (const auto& d : kDialogs) {
        SCOPED_TRACE(d.path.back());
        for (const char* entry : d.path) ASSERT_NO_FATAL_FAILURE(Pick(entry));
        std::vector<DialogList> lists;
        ASSERT_TRUE(WaitWithEvents([&] {
            lists = DialogLists();
            return host_test::OffscreenProgram::settled() && lists.size() == d.lists;
        })) << lists.size() << " lists";
        // An open list comes to the front of its dialog's children: the
        // lists are known by their arrows.
        std::vector<KitRect> arrows;
        for (const DialogList& l : lists) arrows.push_back(l.arrow);
        auto listAt = [](const KitRect& arrow) {
            for (const DialogList& l : DialogLists())
                if (l.arrow == arrow) return l;
            return DialogList();
        };
        for (size_t n = 0; n < arrows.size(); ++n) {
            SCOPED_TRACE("list " + std::to_string(n + 1));
            ASSERT_NO_FATAL_FAILURE(tap(Centre(arrows[n])));
            DialogList l;
            ASSERT_TRUE(WaitWithEvents([&] {
                l = listAt(arrows[n]);
                return host_test::OffscreenProgram::settled() && l.open;
            })) << "the list does not open";
            EXPECT_TRUE(l.holder.Contains(l.full)) << "the list ends at " << l.full.bottom << ", its window at "
                                                   << l.holder.bottom;
            EXPECT_TRUE(l.dialog.Contains(l.full)) << "the list ends at " << l.full.bottom << ", its dialog at "
                                                   << l.dialog.bottom;
            if (l.entries <= 4) {
                EXPECT_FALSE(l.bar) << l.entries << " entries";
            }
            // The bottom frame: a line not white along the list's last
            // pixel row.
            const QImage screen = lcd();
            int framed = 0;
            for (int x = l.full.left + 4; x <= l.full.right - 4; ++x)
                framed += Rgb16(screen, x, l.full.bottom) != 0xFFFF;
            EXPECT_GT(framed, (l.full.Width() - 8) * 9 / 10) << "no frame along the list's bottom";
            // The arrow again closes the list.
            ASSERT_NO_FATAL_FAILURE(tap(Centre(arrows[n])));
            ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && !listAt(arrows[n]).open; }))
                << "the list stays open";
        }
        ASSERT_NO_FATAL_FAILURE(TapId(1003));
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, SpreadsheetDialogLists, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 0 ? "Fixed" : "Resizable"; });

// The sheet in the window mode of the test's parameter: fixed or
// resizable (the sheet does not turn sideways).
class SpreadsheetInWindowMode : public SpreadsheetCommands, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        SpreadsheetCommands::SetUp();
        QuandrelSettingsInt mode("Settings2", "App", "LastActiveWindow", GetParam(), false);
        mode = GetParam();
    }
};

// The front sheet dialog and the field holding its caret, as they show.
struct DialogField {
    bool dialog = false;
    std::string text;
    KitRect box;
    KitFont* font = nullptr;
};
DialogField FrontDialogField() {
    DialogField f;
    Parked([&] {
        Walk(KitThing::Presentation()->first, [&](KitThing* t) {
            f.dialog = t->IsVisible() && dynamic_cast<QDAutoFitDialog*>(t);
            return f.dialog;
        });
        auto* field = dynamic_cast<KitString*>(KitThing::Presentation()->inputThing);
        if (f.dialog && field) {
            f.text = field->GetText() ? field->GetText() : "";
            f.box = field->fullRect;
            f.font = field->GetFont();
        }
    });
    return f;
}

// Esc in a sheet dialog's field first gives the field back the text it had
// when it took the caret; the next Esc cancels the dialog as its Cancel
// button does, and nothing it was given is applied (each Esc gave the text
// back again and the dialog stayed open), in the fixed and the resizable
// window.
class SpreadsheetDialogEscape : public SpreadsheetInWindowMode {};

TEST_P(SpreadsheetDialogEscape, SecondEscCancelsTheDialog) {
    ASSERT_NO_FATAL_FAILURE(Open());
    for (const char* v : {"3", "1", "4", "2"}) ASSERT_NO_FATAL_FAILURE(Enter(v));
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 1)));
    const short width = CellRect(QDCellReference(1, 1)).Width();
    const std::vector<const char*> kDialogs[] = {
        {"Edit", "Fill", "Fill Range"},    {"Edit", "Fill", "Fill Sequence"}, {"Edit", "Format", "Column Width"},
        {"Edit", "Sort/Search", "Sort"},   {"Edit", "Sort/Search", "Search"}, {"File", "Export"},
        {"Edit", "Select", "Select Range"}, {"Edit", "Select", "Goto Cell"},
    };
    for (const auto& path : kDialogs) {
        SCOPED_TRACE(path.back());
        for (const char* entry : path) ASSERT_NO_FATAL_FAILURE(Pick(entry));
        DialogField shown;
        ASSERT_TRUE(WaitWithEvents([&] {
            shown = FrontDialogField();
            return host_test::OffscreenProgram::settled() && shown.dialog && Found(shown.box);
        })) << "no field holds the caret";
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_9, "9"));
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_9, "9"));
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && FrontDialogField().text != shown.text;
        })) << "the keys did not reach the field";
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Escape, "\x1b"));
        DialogField back;
        ASSERT_TRUE(WaitWithEvents([&] {
            back = FrontDialogField();
            return host_test::OffscreenProgram::settled() && back.dialog && back.text == shown.text;
        })) << "the first Esc: the field shows \"" << back.text << "\", open " << back.dialog;
        // Given back selected whole, as the field shows it when it takes the caret.
        if (!shown.text.empty()) {
            EXPECT_TRUE(LcdShowsText(lcd(), back.box, shown.text.c_str(), back.font, true))
                << shown.text;
        }
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Escape, "\x1b"));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && !FrontDialogField().dialog; }))
            << "the second Esc left the dialog open";
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Sheet(); }));
    }
    // Nothing half-applied: the cells, their order and the column width.
    const char* kShown[] = {"3", "1", "4", "2"};
    for (short row = 1; row <= 4; ++row) EXPECT_TRUE(CellShows(QDCellReference(row, 1), kShown[row - 1])) << row;
    EXPECT_TRUE(CellShows(QDCellReference(5, 1), "9", false));
    EXPECT_EQ(CellRect(QDCellReference(1, 1)).Width(), width);
}

INSTANTIATE_TEST_SUITE_P(Windows, SpreadsheetDialogEscape, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 0 ? "Fixed" : "Resizable"; });

// The chart's drop-down tool buttons as they show: the icon parts of the
// view tools and of the chart kinds, the axes button (never pressed) and the
// open palette's cell of an item.
struct ChartTools {
    KitRect view, kind, kindArrow, axes, cell;
    unsigned short kindShown = 0;
};
ChartTools ReadChartTools(unsigned short item) {
    ChartTools t;
    Parked([&] {
        auto* w = FindThing<CalcGraphModuleWindow>();
        if (!w || !w->IsVisible() || !w->viewButton || !w->chartKindButton || !w->styleButton) return;
        t.view = w->viewButton->iconButton->fullRect;
        t.kind = w->chartKindButton->iconButton->fullRect;
        t.kindArrow = w->chartKindButton->arrowButton->fullRect;
        t.axes = w->styleButton->fullRect;
        t.kindShown = w->chartKindButton->ButtonId();
        if (QDButtonGrid* grid = w->chartKindButton->grid)
            grid->GetButtonRect(static_cast<short>(w->chartKindButton->GetIndex(static_cast<short>(item))), t.cell);
    });
    return t;
}

// A tool button drawn pressed: its background, away from its icon, differs
// from the axes button's beside it (which never shows pressed).
std::string Background(const QImage& lcd, const KitRect& r) {
    std::string s;
    for (const KitPoint p : {KitPoint(static_cast<short>(r.left + 4), static_cast<short>(r.top + 4)),
                             KitPoint(static_cast<short>(r.right - 4), static_cast<short>(r.bottom - 4))})
        s += std::to_string(Rgb16(lcd, p.x, p.y)) + " ";
    return s;
}
bool ShowsPressed(const QImage& lcd, const KitRect& button, const KitRect& axes) {
    return Background(lcd, button) != Background(lcd, axes);
}

// A chart kind chosen from the chart's toolbar is done at once: its button
// shows the kind but is not left pressed (it stayed pressed, and the view
// button showed the running Select tool released), in the fixed and the
// resizable window.
class SpreadsheetChartTools : public SpreadsheetInWindowMode {};

TEST_P(SpreadsheetChartTools, ChartKindButtonIsNotLeftPressed) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(MakeChart());
    const unsigned short kLine = 2257;
    ChartTools tools;
    ASSERT_TRUE(WaitWithEvents([&] {
        tools = ReadChartTools(0);
        return host_test::OffscreenProgram::settled() && Found(tools.kind);
    }));
    EXPECT_TRUE(ShowsPressed(lcd(), tools.view, tools.axes)) << "Select runs: " << Background(lcd(), tools.view);
    EXPECT_FALSE(ShowsPressed(lcd(), tools.kind, tools.axes)) << Background(lcd(), tools.kind);
    ASSERT_NO_FATAL_FAILURE(tap(Centre(tools.kindArrow)));
    ChartTools open;
    ASSERT_TRUE(WaitWithEvents([&] {
        open = ReadChartTools(kLine);
        return host_test::OffscreenProgram::settled() && Found(open.cell);
    })) << "the palette of the kinds";
    ASSERT_NO_FATAL_FAILURE(tap(Centre(open.cell)));
    ASSERT_TRUE(WaitWithEvents([&] {
        const ChartTools now = ReadChartTools(kLine);
        return host_test::OffscreenProgram::settled() && !Found(now.cell) && now.kindShown == kLine;
    })) << "the line chart not chosen";
    EXPECT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && !ShowsPressed(lcd(), tools.kind, tools.axes);
    })) << "the kind button is left pressed: " << Background(lcd(), tools.kind);
    EXPECT_TRUE(ShowsPressed(lcd(), tools.view, tools.axes)) << "Select still runs: " << Background(lcd(), tools.view);
}

INSTANTIATE_TEST_SUITE_P(Windows, SpreadsheetChartTools, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 0 ? "Fixed" : "Resizable"; });

// A new angle unit chosen in the basic format dialog (the set-up menu, the
// first of the menu bar) is taken up by the cells at once.
TEST_F(SpreadsheetCommands, AnAngleUnitChangeRecalculatesTheCells) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Enter("=sin(90)"));
    ASSERT_TRUE(CellShows(QDCellReference(1, 1), "0.89", true)) << "sin of 90 radians";

    const KitRect menu = WaitFor(SetUpMenu);
    ASSERT_NO_FATAL_FAILURE(tap(Centre(menu)));
    ASSERT_NO_FATAL_FAILURE(TapId(1911));
    const KitRect angle = WaitFor([] {
        auto* d = FindThing<SETupBFMain>();
        return d && d->AngleBox()->IsVisible() ? d->AngleBox()->fullRect : KitRect();
    });
    ASSERT_TRUE(Found(angle)) << "the basic format dialog";
    // The arrow at the right end opens the list.
    ASSERT_NO_FATAL_FAILURE(tap(KitPoint(static_cast<short>(angle.right - 13), static_cast<short>(angle.top + 12))));
    const KitRect degree = WaitFor([] {
        KitRect r;
        auto* d = FindThing<SETupBFMain>();
        if (!d || !d->AngleBox()->isOpen) return r;
        Walk(d->AngleBox()->first, [&](KitThing* t) {
            auto* p = dynamic_cast<KitComboBoxItemPrompt*>(t);
            if (p && p->IsVisible() && p->GetText() && std::string(p->GetText()) == "Degree") r = p->fullRect;
            return Found(r);
        });
        return r;
    });
    ASSERT_NO_FATAL_FAILURE(slowTap(Centre(degree), [] {
        return Found(Where([] {
            auto* d = FindThing<SETupBFMain>();
            return d && d->AngleBox()->pressedItemId ? d->AngleBox()->fullRect : KitRect();
        }));
    }));
    const KitRect set = WaitFor([] {
        auto* d = FindThing<SETupBFMain>();
        if (!d || d->AngleBox()->isOpen || d->AngleBox()->GetSelectedIndex() != 1) return KitRect();
        return d->SetButton() ? d->SetButton()->fullRect : KitRect();
    });
    ASSERT_NO_FATAL_FAILURE(tap(Centre(set)));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && GetGSETUP_FLAG(2) == 0; })) << "degrees";

    EXPECT_TRUE(CellShows(QDCellReference(1, 1), "1")) << "sin of 90 degrees";
    EXPECT_TRUE(CellShows(QDCellReference(1, 1), "0.89", false));
}

// File > New and Clear All start a new sheet: the chart of the old one
// beside it goes, and its undo step with it.
struct NewSheet {
    const char* menu;
    const char* item;
};

void PrintTo(const NewSheet& c, std::ostream* os) { *os << c.menu << " > " << c.item; }

class SpreadsheetNewSheet : public SpreadsheetCommands, public ::testing::WithParamInterface<NewSheet> {};

TEST_P(SpreadsheetNewSheet, ClosesTheChartOfTheOldSheet) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(MakeChart());
    // Back to the sheet, whose menus the bar then shows.
    ASSERT_NO_FATAL_FAILURE(tap(Centre(CellRect(QDCellReference(2, 2)))));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Cursor() == QDCellReference(2, 2); }));
    ASSERT_NO_FATAL_FAILURE(Pick(GetParam().menu));
    ASSERT_NO_FATAL_FAILURE(Pick(GetParam().item));
    // "Are you sure?"
    ASSERT_TRUE(Found(WaitFor([] {
        auto* box = FindThing<KitMessageWindow>();
        return box && box->IsVisible() ? box->fullRect : KitRect();
    })));
    ASSERT_NO_FATAL_FAILURE(TapId(1002));
    ASSERT_TRUE(CellShows(QDCellReference(4, 1), "4", false)) << "the sheet emptied";
    // The chart goes in the same command that empties the sheet: once the
    // calculator has settled it must be gone.
    ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    bool gone = false;
    Parked([&] { gone = !Found(ChartArea()) && Sheet(); });
    EXPECT_TRUE(gone) << "the chart window is still open";
    bool undo = true;
    Parked([&] { undo = QDWindow::GetMainFrame() && QDWindow::GetMainFrame()->UndoThing(); });
    EXPECT_FALSE(undo) << "an undo step of the old sheet is left";
}

INSTANTIATE_TEST_SUITE_P(NewAndClearAll, SpreadsheetNewSheet,
                         ::testing::Values(NewSheet{"File", "New"}, NewSheet{"Edit", "Clear All"}),
                         [](const ::testing::TestParamInfo<NewSheet>& info) {
                             return std::string(info.param.menu);
                         });

// While a sheet dialog is open the toolbar shows the letter keys (drawn, not
// the tools under them), and a tap on one types into the dialog's field.
TEST_F(SpreadsheetCommands, SheetDialogsShowTheLetterKeys) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
    ASSERT_NO_FATAL_FAILURE(Pick("Fill"));
    ASSERT_NO_FATAL_FAILURE(Pick("Fill Range"));
    KitRect key;
    KitFont* font = nullptr;
    std::string seen;
    ASSERT_TRUE(WaitWithEvents([&] {
        Parked([&] {
            key = KitRect();
            SpreadSheetModuleWindow* w = Sheet();
            QDAlphaToolbar* tb = w ? w->Toolbar() : nullptr;
            seen = std::string(w ? "sheet " : "") + (FindThing<SheetDialog>() ? "dialog " : "") +
                   (tb ? "toolbar " : "") + (tb && tb->AlphaShown() ? "alpha " : "") +
                   (tb && tb->AlphaShown() && tb->alphaPane->IsVisible() ? "visible" : "");
            QDAlphaToolbar* t = w ? w->Toolbar() : nullptr;
            if (!FindThing<SheetFillRangeDialog>() || !t || !t->AlphaShown() || !t->alphaPane->IsVisible()) return;
            QDKeyGrid* grid = t->alphaPane->letterGrid;
            key = grid->GetKeyRect(KitPoint(1, 0));
            font = grid->contents[QDKeyGrid::ContentsNormal]->GetFont(0);
        });
        return host_test::OffscreenProgram::settled() && Found(key);
    })) << "the letter pane under the dialog: " << seen;
    EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), key, "A", font); })) << "the key A drawn";

    std::string before;
    Parked([&] {
        if (KitString* f = dynamic_cast<KitString*>(KitThing::Presentation()->inputThing)) before = f->GetText() ? f->GetText() : "";
    });
    ASSERT_NO_FATAL_FAILURE(tap(Centre(key)));
    std::string typed;
    EXPECT_TRUE(WaitWithEvents([&] {
        Parked([&] {
            if (KitString* f = dynamic_cast<KitString*>(KitThing::Presentation()->inputThing)) typed = f->GetText() ? f->GetText() : "";
        });
        return host_test::OffscreenProgram::settled() && typed.size() == before.size() + 1 && typed.find('A') != std::string::npos;
    })) << "typed \"" << typed << "\" after \"" << before << "\"";
}

// The import dialog shows its "Variable" label, and the browse button whole
// beside the narrowed field, inside the dialog.
TEST_F(SpreadsheetCommands, TheImportDialogShowsItsLabelAndBrowseButton) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Pick("File"));
    ASSERT_NO_FATAL_FAILURE(Pick("Import"));
    KitRect dialog, field, browse, label, cell;
    KitFont* font = nullptr;
    ASSERT_TRUE(WaitWithEvents([&] {
        Parked([&] {
            auto* d = FindThing<SheetImportDialog>();
            dialog = field = browse = label = KitRect();
            if (!d || !d->IsVisible()) return;
            dialog = d->fullRect;
            field = d->variableField->fullRect;
            cell = d->cellField->fullRect;
            Walk(d->first, [&](KitThing* t) {
                auto* p = dynamic_cast<KitPrompt*>(t);
                if (t->id == SheetImportDialog::kBrowse) browse = t->fullRect;
                if (p && p->GetText() && std::string(p->GetText()) == "Variable") {
                    label = p->fullRect;
                    font = p->font;
                }
                return false;
            });
        });
        return host_test::OffscreenProgram::settled() && Found(dialog) && Found(browse);
    })) << "the import dialog";
    EXPECT_TRUE(WaitWithEvents([&] { return Found(label) && LcdShowsText(lcd(), label, "Variable", font); }))
        << "the label is drawn";
    EXPECT_TRUE(field.left > label.right || field.top > label.bottom) << "the field covers its label";
    EXPECT_GE(browse.right - browse.left, 25) << "the browse button";
    EXPECT_TRUE(browse.left >= dialog.left && browse.right <= dialog.right && browse.top >= dialog.top &&
                browse.bottom <= dialog.bottom)
        << "the browse button sticks out of the dialog";
    EXPECT_TRUE(browse.left > field.right || browse.top > field.bottom) << "the browse button covers the field";
    EXPECT_GT(DarkPixels(lcd(), browse), 20) << "the browse button's picture";
    // The variable box and the cell box below it start in one column (the
    // cell box stood left of it, after its shorter label).
    EXPECT_EQ(cell.left, field.left) << "the cell box starts at " << cell.left << ", the variable box at " << field.left;
}

// Opened, the sheet names its cursor cell in the status bar, and the square
// where the scroll bars meet has the grid's background colour.
TEST_F(SpreadsheetCommands, OpenedTheSheetShowsItsStatusAndScrollCorner) {
    ASSERT_NO_FATAL_FAILURE(Open());
    KitRect status, corner;
    KitFont* font = nullptr;
    unsigned short background = 0;
    std::string text;
    ASSERT_TRUE(WaitWithEvents([&] {
        Parked([&] {
            SpreadSheetModuleWindow* w = Sheet();
            auto* f = w && w->statusBar ? dynamic_cast<KitPrompt*>(w->statusBar->Find(1, 1)) : nullptr;
            if (!f || !w->Grid()->vScrollBar) return;
            status = f->fullRect;
            font = f->font;
            text = f->GetText() ? f->GetText() : "";
            const KitRect& g = w->Grid()->fullRect;
            corner = KitRect(static_cast<short>(g.right - 20), static_cast<short>(g.bottom - 20),
                             static_cast<short>(g.right - 4), static_cast<short>(g.bottom - 4));
            background = w->Grid()->GetColor(0);
        });
        return host_test::OffscreenProgram::settled() && Found(status) && Found(corner);
    })) << "the status bar and the scroll bars";
    EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), status, "A1", font); })) << "status \"" << text << "\"";
    const QImage shown = lcd();
    int other = 0;
    for (int y = corner.top; y <= corner.bottom; ++y)
        for (int x = corner.left; x <= corner.right; ++x) other += Rgb16(shown, x, y) != background;
    EXPECT_EQ(other, 0) << "pixels of the corner not in the background colour " << background;
}

// The view window dialog of a chart brings up the keypad, for which the
// frame puts the chart where the sheet stands; Cancel gives the space back.
// The chart then shows again as it was, not the keypad under its axes.
TEST_F(SpreadsheetCommands, ACancelledChartViewWindowLeavesTheChartAsItWas) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(MakeChart());
    auto picture = [] {
        return Where([] {
            auto* w = FindThing<CalcGraphModuleWindow>();
            return w && w->IsVisible() && w->geomWindow ? w->geomWindow->clientRect : KitRect();
        });
    };
    const KitRect area = WaitFor(picture);
    ASSERT_TRUE(Found(area));
    // An idle program hands over no further frame: the chart is waited for
    // on the screen itself.
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && DarkPixels(lcd(), area) > 50; }))
        << "the chart's axes and bars";
    const QImage before = lcd();

    // The set-up menu, the first of the bar.
    const KitRect menu = WaitFor(SetUpMenu);
    ASSERT_NO_FATAL_FAILURE(tap(Centre(menu)));
    ASSERT_NO_FATAL_FAILURE(TapId(1905));
    ASSERT_TRUE(Found(WaitFor([] {
        auto* d = FindThing<GeometryViewWindowDialog>();
        return d && d->IsVisible() && Found(ChartArea()) && ChartArea().top < d->fullRect.bottom
                   ? d->fullRect
                   : KitRect();
    }))) << "the view window dialog, the chart moved up beside it";
    ASSERT_NO_FATAL_FAILURE(TapId(1003));
    ASSERT_TRUE(WaitWithEvents([&] {
        bool back = false;
        Parked([&] { back = !FindThing<GeometryViewWindowDialog>() && Sheet(); });
        return host_test::OffscreenProgram::settled() && back;
    })) << "the dialog closed, the sheet back";
    ASSERT_EQ(Where(picture), area) << "the chart back in its place";
    int differ = 0;
    WaitWithEvents(
        [&] {
            const QImage now = lcd();
            differ = 0;
            for (int y = area.top; y <= area.bottom; ++y)
                for (int x = area.left; x <= area.right; ++x) differ += now.pixel(x, y) != before.pixel(x, y);
            return differ == 0;
        },
        5000);
    EXPECT_EQ(differ, 0) << "pixels of the chart not as before the dialog";
}

// A CSV file opened over a sheet with a chart: the chart of the old cells
// goes, the file's values show, and Undo brings the old cells back.
TEST_F(SpreadsheetCommands, OpenCSVClosesTheChartAndUndoBringsTheOldCellsBack) {
    const QString drive = QDir::homePath() + "/QuandrelHome/Flash_Folder";
    ASSERT_TRUE(QDir().mkpath(drive));
    {
        QFile f(drive + "/data.csv");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write("7\n8\n"), 4);
    }
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(MakeChart());
    // Back to the sheet, whose menus the bar then shows.
    ASSERT_NO_FATAL_FAILURE(tap(Centre(CellRect(QDCellReference(2, 2)))));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Cursor() == QDCellReference(2, 2); }));
    ASSERT_NO_FATAL_FAILURE(Pick("File"));
    ASSERT_NO_FATAL_FAILURE(Pick("CSV"));
    ASSERT_NO_FATAL_FAILURE(Pick("Open CSV"));
    const KitRect line = WaitFor([] {
        auto* d = FindThing<FlashFileDialog>();
        QDLineItem* l = d && d->IsVisible() && d->tree ? d->tree->FindString("data.csv", false, false) : nullptr;
        return l && l->IsVisible() ? l->fullRect : KitRect();
    });
    ASSERT_TRUE(Found(line)) << "the file in the open dialog";
    ASSERT_NO_FATAL_FAILURE(tap(Centre(line)));
    ASSERT_NO_FATAL_FAILURE(TapId(StorageManager::IdOpen));

    ASSERT_TRUE(CellShows(QDCellReference(1, 1), "7")) << "the file's first value";
    EXPECT_TRUE(CellShows(QDCellReference(2, 1), "8"));
    EXPECT_TRUE(CellShows(QDCellReference(4, 1), "4", false)) << "the old cells gone";
    // The reset runs before the cells are read in: by now the chart is gone.
    EXPECT_TRUE(WaitWithEvents(
        [] {
            bool gone = false;
            Parked([&] { gone = !Found(ChartArea()) && Sheet(); });
            return host_test::OffscreenProgram::settled() && gone;
        },
        5000))
        << "the chart of the old cells is still open";

    ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
    ASSERT_NO_FATAL_FAILURE(Pick("Undo/Redo"));
    const char* old[] = {"1", "2", "3", "4"};
    for (int r = 0; r < 4; ++r) EXPECT_TRUE(CellShows(QDCellReference(r + 1, 1), old[r])) << "A" << r + 1;
}

// The sheet's Open and Save dialogs list the stored sheets of main memory
// and not the other records kept under the same data type: a probability
// history there would not open ("Invalid Data Type"), and a save over it
// would replace it.
TEST_F(SpreadsheetCommands, TheFileDialogsListOnlyStoredSheets) {
    ASSERT_NO_FATAL_FAILURE(Open());
    // A stored sheet and a probability history, as their applications
    // head them.
    ASSERT_TRUE(Parked([] {
        const struct {
            const char* name;
            const char* application;
            const char* kind;
        } records[] = {{"sheet1", "Spreadsheet", "Sheet"}, {"dice", "Probability", "Prob"}};
        for (const auto& r : records) {
            QDWriteMCSFile file(r.name, "main", SpreadSheetModuleWindow::kStoredSheetType);
            for (int pass = 0; pass < 2; ++pass) {
                QDMEMFileHeader(r.application, r.kind, 1, 0).Write(file);
                file.WriteByte(3);
                file.WriteByte(0);
                if (pass == 0) file.Realize();
            }
        }
    }));
    for (const char* command : {"Open", "Save"}) {
        SCOPED_TRACE(command);
        ASSERT_NO_FATAL_FAILURE(Pick("File"));
        ASSERT_NO_FATAL_FAILURE(Pick(command));
        KitRect sheet;
        KitFont* font = nullptr;
        bool dice = true;
        ASSERT_TRUE(WaitWithEvents([&] {
            Parked([&] {
                auto* d = FindThing<StorageManager>();
                QDLineItem* l = d && d->IsVisible() && d->tree ? d->tree->FindString("sheet1", true, false) : nullptr;
                sheet = l && l->IsVisible() ? l->fullRect : KitRect();
                font = l ? l->GetFont() : nullptr;
                dice = d && d->tree && d->tree->FindString("dice", true, false);
            });
            return host_test::OffscreenProgram::settled() && Found(sheet);
        })) << "the stored sheet listed";
        EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), sheet, "sheet1", font); }));
        EXPECT_FALSE(dice) << "the probability history listed";
        if (std::string(command) == "Save") {
            // The history's name typed: the save is refused, nothing lost.
            const KitRect field = Where([] {
                auto* d = FindThing<StorageManager>();
                return d && d->nameLine && d->nameLine->IsVisible() ? d->nameLine->fullRect : KitRect();
            });
            ASSERT_TRUE(Found(field));
            ASSERT_NO_FATAL_FAILURE(tap(Centre(field)));
            const struct {
                int key;
                const char* text;
            } letters[] = {{Qt::Key_D, "d"}, {Qt::Key_I, "i"}, {Qt::Key_C, "c"}, {Qt::Key_E, "e"}};
            for (const auto& l : letters) ASSERT_NO_FATAL_FAILURE(type(l.key, l.text));
            ASSERT_NO_FATAL_FAILURE(TapId(StorageManager::IdSave));
            // The message box's text that says why.
            KitFont* boxFont = nullptr;
            const KitRect reason = WaitFor([&] {
                KitRect r;
                Walk(KitThing::Presentation()->first, [&](KitThing* t) {
                    auto* text = dynamic_cast<KitTextThing*>(t);
                    if (!t->IsVisible() || !text || !text->GetText() ||
                        std::string(text->GetText()).find("different data type") == std::string::npos)
                        return false;
                    r = t->fullRect;
                    boxFont = text->GetFont();
                    return true;
                });
                return r;
            });
            ASSERT_TRUE(Found(reason)) << "no message that the name is another kind's";
            EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), reason, "name already exists", boxFont); }));
            ASSERT_NO_FATAL_FAILURE(TapId(1002));
            // In each language the whole message stands inside its box on
            // the LCD, line by line as the box shows it.
            int language = 0;
            Parked([&] { language = Qd_GetLangNo(); });
            for (int n = 0; n <= 4; ++n) {
                SCOPED_TRACE("language " + std::to_string(n));
                ASSERT_TRUE(Parked([&] { Qd_SetLangNo(n); }));
                ASSERT_NO_FATAL_FAILURE(TapId(StorageManager::IdSave));
                KitRect box;
                std::vector<std::string> lines;
                KitFont* font = nullptr;
                std::string whole;
                ASSERT_TRUE(WaitWithEvents([&] {
                    Parked([&] {
                        auto* w = FindThing<KitMessageWindow>();
                        box = w && w->IsVisible() ? w->fullRect : KitRect();
                        lines.clear();
                        whole = GetLangText(1501);
                        if (!Found(box)) return;
                        if (KitTextBox* t = w->text2Box) {
                            font = t->font;
                            for (short i = 0; i < t->lineCount; ++i) {
                                short length = 0;
                                const char* start = t->GetLineStart(i, &length);
                                if (start) lines.emplace_back(start, static_cast<size_t>(length));
                            }
                        } else {
                            font = w->font;
                            lines.push_back(w->GetText() ? w->GetText() : "");
                        }
                    });
                    return host_test::OffscreenProgram::settled() && Found(box);
                })) << "no box for the name of another kind";
                std::string joined;
                for (const std::string& l : lines) joined += l;
                std::string compact = whole;
                std::erase(compact, ' ');
                std::erase(joined, ' ');
                EXPECT_EQ(joined, compact) << "the box holds another text";
                for (std::string line : lines) {
                    while (!line.empty() && line.back() == ' ') line.pop_back();
                    EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), box, line.c_str(), font); }))
                        << "not whole inside the box: \"" << line << "\"";
                }
                ASSERT_NO_FATAL_FAILURE(TapId(1002));
            }
            ASSERT_TRUE(Parked([&] { Qd_SetLangNo(language); }));
            bool kept = false;
            Parked([&] { kept = FileValidater::CheckMemType("main", "dice", "Probability", "Prob"); });
            EXPECT_TRUE(kept) << "the history is still there";
        }
        ASSERT_NO_FATAL_FAILURE(TapId(StorageManager::IdCancel));
        ASSERT_TRUE(WaitWithEvents([] {
            bool open = true;
            Parked([&] { open = FindThing<StorageManager>() != nullptr; });
            return host_test::OffscreenProgram::settled() && !open;
        }));
    }
}

// The sheet as it opens, and after New with the cursor on A1 already (the
// cursor does not move): the commands find the cursor's cell marked, and
// Fill Range offers that one cell (a range of one cell reads as the cell),
// not the whole sheet with a column of its own ("??:BL999").
TEST_F(SpreadsheetCommands, FillRangeOffersTheCursorsCell) {
    const auto offersA1 = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
        ASSERT_NO_FATAL_FAILURE(Pick("Fill"));
        ASSERT_NO_FATAL_FAILURE(Pick("Fill Range"));
        KitRect field;
        KitFont* font = nullptr;
        std::string text;
        ASSERT_TRUE(WaitWithEvents([&] {
            Parked([&] {
                auto* d = FindThing<SheetFillRangeDialog>();
                if (!d || !d->IsVisible() || !d->rangeField->IsVisible()) return;
                field = d->rangeField->fullRect;
                font = d->rangeField->GetFont();
                text = d->rangeField->GetText() ? d->rangeField->GetText() : "";
            });
            return host_test::OffscreenProgram::settled() && Found(field);
        })) << "the fill range dialog";
        EXPECT_EQ(text, "A1");
        EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), field, "A1", font); }))
            << "the range field shows \"" << text << "\"";
        ASSERT_NO_FATAL_FAILURE(TapId(1003));
    };
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(offersA1("as the sheet opens"));

    ASSERT_NO_FATAL_FAILURE(Enter("5"));
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 1)));
    ASSERT_NO_FATAL_FAILURE(Pick("File"));
    ASSERT_NO_FATAL_FAILURE(Pick("New"));
    // "Are you sure?"
    ASSERT_TRUE(Found(WaitFor([] {
        auto* box = FindThing<KitMessageWindow>();
        return box && box->IsVisible() ? box->fullRect : KitRect();
    })));
    ASSERT_NO_FATAL_FAILURE(TapId(1002));
    ASSERT_TRUE(CellShows(QDCellReference(1, 1), "5", false)) << "the sheet emptied";
    ASSERT_EQ(Cursor(), QDCellReference(1, 1));
    ASSERT_NO_FATAL_FAILURE(offersA1("after New"));
}

// Guards the cell check of a German user: Go to Cell with B1000 typed, past
// the grid's last row, shows the table's "Cell out of range" on the LCD (it
// was an English copy in the code under every language).
TEST_F(SpreadsheetCommands, GotoCellPastTheGridSaysSoInGerman) {
    {
        QuandrelSettingsInt stored("Settings2", "App", "Language", 1, false);
        stored = 0;
    }
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Pick(GermanMessageData[41]));
    ASSERT_NO_FATAL_FAILURE(Pick(GermanMessageData[1493]));
    ASSERT_NO_FATAL_FAILURE(Pick(GermanMessageData[1420]));
    ASSERT_TRUE(Found(WaitFor([] {
        auto* d = FindThing<SheetGotoCellDialog>();
        return d && d->IsVisible() && d->cellField->IsVisible() ? d->cellField->fullRect : KitRect();
    }))) << "the Go to Cell dialog";
    for (int i = 0; i < 8; ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Backspace, "\b"));
    for (const char* ch : {"b", "1", "0", "0", "0"})
        ASSERT_NO_FATAL_FAILURE(type(ch[0] == 'b' ? Qt::Key_B : Qt::Key_0 + (ch[0] - '0'), ch));
    ASSERT_TRUE(WaitWithEvents([] {
        std::string text;
        Parked([&] {
            auto* d = FindThing<SheetGotoCellDialog>();
            if (d && d->cellField->GetText()) text = d->cellField->GetText();
        });
        return host_test::OffscreenProgram::settled() && text == "b1000";
    })) << "B1000 typed into the field";
    ASSERT_NO_FATAL_FAILURE(TapId(1002));

    const std::string german = GermanMessageData[1422] ? GermanMessageData[1422] : "#missing";
    std::string shown;
    KitRect rect;
    KitFont* font = nullptr;
    const bool drawn = WaitWithEvents([&] {
        Parked([&] {
            auto* box = FindThing<KitMessageWindow>();
            if (!box || !box->IsVisible() || !box->text2Box || !box->text2Box->GetText()) return;
            shown = box->text2Box->GetText();
            rect = box->text2Box->fullRect;
            font = box->text2Box->font;
        });
        return host_test::OffscreenProgram::settled() && font && shown == german &&
               LcdShowsText(lcd(), rect, german.c_str(), font);
    });
    EXPECT_TRUE(drawn) << "the box shows \"" << shown << "\"";
    EXPECT_NE(german, EnglishMessageData[1422]);
}

} // namespace spreadsheet_commands_test
