// Editing blocks of the running Spreadsheet end to end: the whole program
// offscreen, cells typed at the desktop's keyboard, a block marked with the
// pen, copied and pasted with the desktop's shortcuts, deleted and brought
// back with undo; what the cells show is read off the LCD.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <string>

#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "host/QuandrelView.h"
#include "runtime/HandOver.h"
#include "toolkit/kit/KitTextThing.h"

namespace spreadsheet_editing_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

struct Sheet {
    bool open = false;
    bool editing = false;
    QDCellReference cursor;
    QDCellRange selection;
    bool selectionActive = false;
    KitRect cellRect;
};

Sheet Read(QDCellReference cell = QDCellReference(1, 1)) {
    Sheet s;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return s;
    auto* w = FindThing<SpreadSheetModuleWindow>();
    if (!w || !w->IsVisible() || !w->Grid()) return s;
    s.open = true;
    s.editing = w->Editing();
    s.cursor = w->Grid()->GetCursor();
    s.selection = w->Grid()->selection;
    s.selectionActive = w->Grid()->selectionActive;
    s.cellRect = w->Grid()->OnScreenRectFromCell(cell);
    return s;
}

class SpreadsheetEditing : public host_test::OffscreenProgram {
protected:
    void Open() {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(OpenFromLauncher("SHEET", 4, [&](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && Read().open; }));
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
            return IsInKitIdleFunction() == 1 && !s.editing && s.cursor == QDCellReference(at.row + 1, at.col);
        })) << text;
    }
    // A desktop shortcut with Ctrl held.
    void Ctrl(int key) {
        const int before = frames();
        ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return IsInKitIdleFunction() == 1; }));
        shell.Application()->onKeyDown(key, QuandrelView::kControlModifier, "");
        ASSERT_TRUE(WaitWithEvents([&] { return frames() > before && IsInKitIdleFunction() == 1; }));
    }
    QPointF Scene(KitPoint p) const {
        const double scale = screen->width() / static_cast<double>(KIT_VIRTUAL_XSIZE);
        return screen->mapToScene(QPointF((p.x + 0.5) * scale, (p.y + 0.5) * scale));
    }
    // The pen pressed at one cell's centre, moved and lifted at another's.
    // Where a cell stands on the LCD, read once the calculator is parked
    // (a timer tick may keep it busy for a moment).
    KitPoint CellCentre(QDCellReference cell) {
        Sheet s;
        EXPECT_TRUE(WaitWithEvents([&] {
            s = Read(cell);
            return IsInKitIdleFunction() == 1 && s.open;
        }));
        return s.cellRect.Center();
    }
    void Mark(QDCellReference from, QDCellReference to) {
        const KitPoint a = CellCentre(from), b = CellCentre(to);
        ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return IsInKitIdleFunction() == 1; }));
        QMouseEvent press(QEvent::MouseButtonPress, Scene(a), Scene(a), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1; }));
        QMouseEvent move(QEvent::MouseMove, Scene(b), Scene(b), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &move);
        ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1; }));
        QMouseEvent release(QEvent::MouseButtonRelease, Scene(b), Scene(b), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(window, &release);
        ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1; }));
    }
    // The cell's text comes to stand (or, with shown false, no longer
    // stands) on the LCD inside the cell.
    bool CellShows(const QDCellReference& cell, const char* text, bool shown = true) {
        return WaitWithEvents([&] {
            const Sheet s = Read(cell);
            return IsInKitIdleFunction() == 1 &&
                   LcdShowsText(lcd(), s.cellRect, text, KitTextThing::GetDefaultFont(27)) == shown;
        });
    }
};

TEST_F(SpreadsheetEditing, CopyPasteDeleteAndUndoOfAMarkedBlock) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Enter("3"));
    ASSERT_NO_FATAL_FAILURE(Enter("=a1+1"));
    ASSERT_NO_FATAL_FAILURE(Mark(QDCellReference(1, 1), QDCellReference(2, 1)));
    // The release is handled once the calculator takes it.
    ASSERT_TRUE(WaitWithEvents([] {
        const Sheet s = Read();
        return IsInKitIdleFunction() == 1 && s.selectionActive && s.selection.AbsRow0() == 1 &&
               s.selection.AbsRow1() == 2 && s.selection.AbsCol1() == 1;
    })) << "A1:A2 marked";
    QGuiApplication::clipboard()->clear();
    ASSERT_NO_FATAL_FAILURE(Ctrl('C'));
    // Other programs get the values as tab-separated lines.
    EXPECT_TRUE(WaitWithEvents([] { return QGuiApplication::clipboard()->text() == "3\r\n4"; }))
        << QGuiApplication::clipboard()->text().toStdString();

    ASSERT_NO_FATAL_FAILURE(Mark(QDCellReference(1, 3), QDCellReference(1, 3)));
    ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && Read().cursor == QDCellReference(1, 3); }));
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

} // namespace spreadsheet_editing_test
