// Editing blocks of the running Spreadsheet end to end: the whole program
// offscreen, cells typed at the desktop's keyboard, a block marked with the
// pen, copied and pasted with the desktop's shortcuts, deleted and brought
// back with undo; what the cells show is read off the LCD.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <string>
#include <vector>

#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/spreadsheet/QDAlphaToolbar.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/QDSpreadSheetEdit.h"
#include "apps/spreadsheet/SpreadSheetEditModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetEditWindow.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelView.h"
#include "mathedit/keyboard/QDKeyGrid.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitRadioButton.h"
#include "runtime/HandOver.h"
#include "toolkit/kit/KitTextThing.h"

namespace spreadsheet_editing_test {

using hosttest::WaitWithEvents;
using hosttest::WaitWithoutEvents;
using namespace widgetprobe;

struct Sheet {
    bool open = false;
    bool editing = false;
    QDCellReference cursor;
    QDCellRange selection;
    bool selectionActive = false;
    KitRect cellRect;
};

// False when the calculator could not be parked (busy with a timer tick,
// say): nothing was read.
bool ReadOnce(QDCellReference cell, Sheet& s) {
    s = Sheet();
    CalculatorParkScope park;
    if (!park.Parked()) return false;
    if (!KitThing::Presentation()) return true;
    auto* w = FindThing<SpreadSheetModuleWindow>();
    if (!w || !w->IsVisible() || !w->Grid()) return true;
    s.open = true;
    s.editing = w->Editing();
    s.cursor = w->Grid()->GetCursor();
    s.selection = w->Grid()->selection;
    s.selectionActive = w->Grid()->selectionActive;
    s.cellRect = w->Grid()->OnScreenRectFromCell(cell);
    return true;
}

// What the calculator shows, read once it could be parked.
Sheet Read(QDCellReference cell = QDCellReference(1, 1)) {
    Sheet s;
    WaitWithEvents([&] { return ReadOnce(cell, s); });
    return s;
}

class SpreadsheetEditing : public host_test::OffscreenProgram {
protected:
    void Open() {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(OpenFromLauncher("SHEET", 4, [&](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().open; }));
    }
    // Typed on the grid and entered with EXE, which moves the cursor down.
    void Enter(const std::string& text) {
        const QDCellReference at = Read().cursor;
        for (char ch : text) {
            const int key = ch >= 'a' && ch <= 'z' ? Qt::Key_A + (ch - 'a')
                            : ch >= '0' && ch <= '9' ? Qt::Key_0 + (ch - '0')
                            : ch == '=' ? Qt::Key_Equal
                                        : Qt::Key_Plus;
            ASSERT_NO_FATAL_FAILURE(type(key, std::string(1, ch).c_str()));
        }
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        ASSERT_TRUE(WaitWithEvents([&] {
            const Sheet s = Read();
            return host_test::OffscreenProgram::settled() && !s.editing && s.cursor == QDCellReference(at.row + 1, at.col);
        })) << text;
    }
    // Keys typed on the desktop's keyboard, each waited for.
    void TypeText(const std::string& text) {
        for (char ch : text) {
            const int key = ch >= 'a' && ch <= 'z' ? Qt::Key_A + (ch - 'a') : ch;
            ASSERT_NO_FATAL_FAILURE(type(key, std::string(1, ch).c_str()));
        }
    }
    // A desktop shortcut with Ctrl held.
    void Ctrl(int key) {
        const int before = frames();
        ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return host_test::OffscreenProgram::settled(); }));
        shell.Application()->onKeyDown(key, QuandrelView::kControlModifier, "");
        ASSERT_TRUE(WaitWithEvents([&] { return frames() > before && host_test::OffscreenProgram::settled(); }));
    }
    // The pen pressed at one cell's centre, moved and lifted at another's.
    // Where a cell stands on the LCD, read once the calculator is parked
    // (a timer tick may keep it busy for a moment).
    KitPoint CellCentre(QDCellReference cell) {
        Sheet s;
        EXPECT_TRUE(WaitWithEvents([&] {
            s = Read(cell);
            return host_test::OffscreenProgram::settled() && s.open;
        }));
        return s.cellRect.Center();
    }
    void Mark(QDCellReference from, QDCellReference to) {
        const KitPoint a = CellCentre(from), b = CellCentre(to);
        ASSERT_NO_FATAL_FAILURE(waitForShownScreen());
        ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return host_test::OffscreenProgram::settled(); }));
        QMouseEvent press(QEvent::MouseButtonPress, scenePoint(a), scenePoint(a), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
        QMouseEvent move(QEvent::MouseMove, scenePoint(b), scenePoint(b), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &move);
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
        QMouseEvent release(QEvent::MouseButtonRelease, scenePoint(b), scenePoint(b), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(window, &release);
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
    }
    // The cell's text comes to stand (or, with shown false, no longer
    // stands) on the LCD inside the cell.
    bool CellShows(const QDCellReference& cell, const char* text, bool shown = true) {
        return WaitWithEvents([&] {
            const Sheet s = Read(cell);
            return host_test::OffscreenProgram::settled() &&
                   LcdShowsText(lcd(), s.cellRect, text, KitTextThing::GetDefaultFont(27)) == shown;
        });
    }
};

// The cursor box is drawn on the LCD where the cursor is: after EXE, and
// after each arrow key, the box stands on the new cell and is gone from
// the old one.
TEST_F(SpreadsheetEditing, TheCursorBoxFollowsTheKeys) {
    ASSERT_NO_FATAL_FAILURE(Open());
    // Whether the cell's outline is drawn dark on the LCD: one of the
    // cell's top rows dark along most of its width.
    auto boxed = [&](QDCellReference cell) { return widgetprobe::LcdCellTopEdgeDark(lcd(), Read(cell).cellRect); };
    auto boxOn = [&](QDCellReference on, QDCellReference off) {
        return WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && Read().cursor == on && boxed(on) && !boxed(off);
        });
    };
    ASSERT_TRUE(boxOn(QDCellReference(1, 1), QDCellReference(2, 1))) << "the box on A1 at the start";
    ASSERT_NO_FATAL_FAILURE(Enter("5"));
    EXPECT_TRUE(boxOn(QDCellReference(2, 1), QDCellReference(1, 1))) << "EXE moved it to A2";
    struct Step {
        int key;
        QDCellReference to, from;
    };
    const Step steps[] = {{Qt::Key_Down, {3, 1}, {2, 1}},
                          {Qt::Key_Right, {3, 2}, {3, 1}},
                          {Qt::Key_Up, {2, 2}, {3, 2}},
                          {Qt::Key_Left, {2, 1}, {2, 2}}};
    for (const Step& step : steps) {
        ASSERT_NO_FATAL_FAILURE(type(step.key, ""));
        EXPECT_TRUE(boxOn(step.to, step.from)) << "key " << step.key;
    }
}

TEST_F(SpreadsheetEditing, CopyPasteDeleteAndUndoOfAMarkedBlock) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Enter("3"));
    ASSERT_NO_FATAL_FAILURE(Enter("=a1+1"));
    ASSERT_NO_FATAL_FAILURE(Mark(QDCellReference(1, 1), QDCellReference(2, 1)));
    // The release is handled once the calculator takes it.
    ASSERT_TRUE(WaitWithEvents([] {
        const Sheet s = Read();
        return host_test::OffscreenProgram::settled() && s.selectionActive && s.selection.AbsRow0() == 1 &&
               s.selection.AbsRow1() == 2 && s.selection.AbsCol1() == 1;
    })) << "A1:A2 marked";
    QGuiApplication::clipboard()->clear();
    ASSERT_NO_FATAL_FAILURE(Ctrl('C'));
    // Other programs get the values as tab-separated lines.
    EXPECT_TRUE(WaitWithEvents([] { return QGuiApplication::clipboard()->text() == "3\r\n4"; }))
        << QGuiApplication::clipboard()->text().toStdString();

    ASSERT_NO_FATAL_FAILURE(Mark(QDCellReference(1, 3), QDCellReference(1, 3)));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().cursor == QDCellReference(1, 3); }));
    ASSERT_NO_FATAL_FAILURE(Ctrl('V'));
    EXPECT_TRUE(CellShows(QDCellReference(1, 3), "3"));
    EXPECT_TRUE(CellShows(QDCellReference(2, 3), "4"));

    // The pasted block is marked: Delete clears it, Undo brings it back.
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Delete, ""));
    EXPECT_TRUE(CellShows(QDCellReference(1, 3), "3", false));
    EXPECT_TRUE(CellShows(QDCellReference(2, 3), "4", false));
    ASSERT_NO_FATAL_FAILURE(Ctrl('Z'));
    EXPECT_TRUE(CellShows(QDCellReference(1, 3), "3"));
    EXPECT_TRUE(CellShows(QDCellReference(2, 3), "4"));
    EXPECT_TRUE(CellShows(QDCellReference(1, 1), "3")) << "the source stays";
}

// What the letter pane and the cell viewer show, read on the calculator.
struct Panes {
    bool editing = false;
    bool letters = false;
    KitRect entry;
    std::string entryText;
    // The letter keys: the first page's text, its font and the rectangle
    // of each key.
    std::string page;
    KitFont* keyFont = nullptr;
    std::vector<KitRect> keys;
    // The viewer.
    bool viewer = false;
    KitRect valueLabel;
    std::string valueLabelText;
    KitRect valuePart, formulaPart;
};

// What the sheet window shows, from the calculator while it is parked.
void ReadPanesOnce(Panes& p) {
    auto* w = FindThing<SpreadSheetModuleWindow>();
    if (!w || !w->IsVisible()) return;
    p.editing = w->Editing();
    if (QDSpreadSheetEdit* e = w->EntryLine(); e && e->text) {
        p.entry = e->text->fullRect;
        p.entryText = e->DataGet().Text();
    }
    if (QDAlphaToolbar* t = w->Toolbar(); t && t->AlphaShown() && t->alphaPane->IsVisible()) {
        QDKeyGrid* grid = t->alphaPane->letterGrid;
        p.letters = true;
        p.page = std::string(QDAlphaToolbarPane::kLetters).substr(0, grid->columns);
        p.keyFont = grid->contents[QDKeyGrid::ContentsNormal]->GetFont(0);
        for (int i = 0; i < grid->columns; ++i) p.keys.push_back(grid->GetKeyRect(KitPoint(static_cast<short>(i), 0)));
    }
    auto* v = dynamic_cast<SpreadSheetEditModuleWindow*>(w->CellViewer());
    if (v && v->IsVisible() && v->Content() && v->Content()->valueBox) {
        SpreadSheetEditWindow* c = v->Content();
        p.viewer = true;
        p.valueLabel = c->valueBox->fullRect;
        p.valueLabelText = c->valueBox->GetText();
        p.valuePart = c->valueWindow->fullRect;
        p.formulaPart = c->formulaWindow->fullRect;
    }
}

// Read once the calculator could be parked.
Panes ReadPanes() {
    Panes p;
    WaitWithEvents([&] {
        p = Panes();
        return Parked([&] { ReadPanesOnce(p); });
    });
    return p;
}

// In the fixed and the resizable window mode (the sheet does not run on
// the sideways display); the resizable window is made wider, so the letter
// pane holds more letters a page.
class SpreadsheetEditingModes : public SpreadsheetEditing, public ::testing::WithParamInterface<int> {
protected:
    void OpenInMode() {
        {
            QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
            stored = GetParam();
        }
        ASSERT_NO_FATAL_FAILURE(Open());
        if (GetParam() == 1) {
            window->resize(window->width() + 120, window->height() + 60);
            ASSERT_TRUE(WaitWithEvents([] { return KIT_VIRTUAL_XSIZE > 320 && host_test::OffscreenProgram::settled(); }));
        }
    }
    bool Shows(const KitRect& r, const std::string& text, KitFont* font) {
        return LcdShowsText(lcd(), r, text.c_str(), font);
    }
};

// Typing into a cell brings the letter pane onto the toolbar with as many
// letters as the screen's width holds; its keys type; ESC takes it away.
TEST_P(SpreadsheetEditingModes, TheLetterPaneShowsWhileACellIsTyped) {
    ASSERT_NO_FATAL_FAILURE(OpenInMode());
    ASSERT_NO_FATAL_FAILURE(TypeText("k"));
    Panes p;
    ASSERT_TRUE(WaitWithEvents([&] {
        p = ReadPanes();
        return host_test::OffscreenProgram::settled() && p.letters && Shows(p.keys.back(), p.page.substr(p.page.size() - 1), p.keyFont);
    })) << "letters on the toolbar";
    const int width = KIT_VIRTUAL_XSIZE;
    EXPECT_EQ(static_cast<int>(p.page.size()), width / 29 - 4);
    EXPECT_TRUE(Shows(p.keys[1], "A", p.keyFont));
    tap(Centre(p.keys[1]));
    ASSERT_TRUE(WaitWithEvents([&] {
        p = ReadPanes();
        return host_test::OffscreenProgram::settled() && p.entryText == "kA" &&
               Shows(p.entry, "kA", KitTextThing::GetDefaultFont(27));
    })) << p.entryText;
    const Panes letters = p;
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Escape, ""));
    ASSERT_TRUE(WaitWithEvents([&] {
        p = ReadPanes();
        return host_test::OffscreenProgram::settled() && !p.letters && !p.editing;
    }));
    EXPECT_FALSE(Shows(letters.keys[1], "A", letters.keyFont)) << "the tools are back";
}

// A cell tapped after "mean(" in the entry line goes into it as a
// reference; the cell viewer, opened by its toolbar button, shows the
// cursor cell and follows it.
TEST_P(SpreadsheetEditingModes, PickedReferencesAndTheCellViewer) {
    ASSERT_NO_FATAL_FAILURE(OpenInMode());
    ASSERT_NO_FATAL_FAILURE(Enter("3"));
    ASSERT_NO_FATAL_FAILURE(Enter("=a1+1"));
    Panes p;
    ASSERT_TRUE(WaitWithEvents([&] {
        p = ReadPanes();
        return host_test::OffscreenProgram::settled() && p.entry.right > p.entry.left;
    }));
    tap(Centre(p.entry));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ReadPanes().editing; }));
    ASSERT_NO_FATAL_FAILURE(TypeText("mean("));
    tap(CellCentre(QDCellReference(2, 1)));
    ASSERT_TRUE(WaitWithEvents([&] {
        p = ReadPanes();
        return host_test::OffscreenProgram::settled() && p.entryText == "=mean(A2" &&
               Shows(p.entry, "=mean(A2", KitTextThing::GetDefaultFont(27));
    })) << p.entryText;
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Escape, ""));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && !ReadPanes().editing; }));

    // The cursor stands on A3; up to A2, then the viewer.
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Up, ""));
    KitPoint button;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(2630, &button); }));
    tap(button);
    KitFont* bold = KitTextThing::GetBoldFont();
    ASSERT_TRUE(WaitWithEvents([&] {
        p = ReadPanes();
        return host_test::OffscreenProgram::settled() && p.viewer && p.valueLabelText == "A2 Value:" &&
               Shows(p.valueLabel, "A2 Value:", bold);
    })) << p.valueLabelText;
    EXPECT_GT(DarkPixels(lcd(), p.valuePart), 0) << "the value";
    EXPECT_GT(DarkPixels(lcd(), p.formulaPart), 0) << "the formula";
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Up, ""));
    ASSERT_TRUE(WaitWithEvents([&] {
        p = ReadPanes();
        return host_test::OffscreenProgram::settled() && p.valueLabelText == "A1 Value:" && Shows(p.valueLabel, "A1 Value:", bold);
    })) << p.valueLabelText;
}

INSTANTIATE_TEST_SUITE_P(FixedAndResizable, SpreadsheetEditingModes, ::testing::Values(0, 1));

} // namespace spreadsheet_editing_test
