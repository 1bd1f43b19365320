// A block marked with the pen up or to the left is the same block as one
// marked down and to the right: the whole program offscreen, numbers typed
// into the sheet, the block marked from each of its corners, then each chart
// kind from the toolbar's chart button (its picture must be the one of the
// block marked from A1) and rows inserted and deleted from the Edit menu.
#include <gtest/gtest.h>

#include <QImage>
#include <QMouseEvent>
#include <iterator>
#include <string>

#include "GraphRangeDialogsSupport.h"
#include "OffscreenProgram.h"
#include "SheetProbe.h"
#include "WidgetProbe.h"
#include "apps/charts/CalcGraph.h"
#include "apps/charts/CalcGraphData.h"
#include "apps/charts/CalcGraphModuleWindow.h"
#include "apps/charts/SpreadsheetGraphDescription.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDDropDownButton.h"

namespace spreadsheet_marking_direction_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;
using sheetprobe::CellRect;
using sheetprobe::Cursor;
using sheetprobe::Sheet;

// The chart kinds in the order of the toolbar's palette, by their codes.
constexpr int kPaletteKinds[] = {1, 2, 3, 5, 7, 8, 6, 9, 10, 11, 4, 14, 13};

class SpreadsheetMarkingDirection : public host_test::OffscreenProgram {
protected:
    void Open() {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(OpenFromLauncher("SHEET", 4, [&](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && Cursor().row == 1; }));
    }
    static std::string Status() {
        std::string s;
        Parked([&] {
            SpreadSheetModuleWindow* w = Sheet();
            auto* field = w && w->statusBar ? dynamic_cast<KitTextThing*>(w->statusBar->Find(1, 1)) : nullptr;
            if (field && field->GetText()) s = field->GetText();
        });
        return s;
    }
    // Typed on the grid and entered with EXE, which moves the cursor down.
    void Enter(const std::string& text) {
        const QDCellReference at = Cursor();
        for (char ch : text) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_0 + (ch - '0'), std::string(1, ch).c_str()));
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && Cursor() == QDCellReference(at.row + 1, at.col); }))
            << text;
    }
    void GoTo(const QDCellReference& cell) {
        for (int i = 0; i < 12 && !(Cursor() == cell); ++i) {
            const QDCellReference at = Cursor();
            if (at.row > cell.row) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Up, ""));
            else if (at.row < cell.row) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Down, ""));
            else if (at.col > cell.col) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Left, ""));
            else ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Right, ""));
            ASSERT_TRUE(WaitWithEvents([&] { return settled() && !(Cursor() == at); }));
        }
        ASSERT_EQ(Cursor(), cell);
    }
    // The pen pressed on one cell, moved to the other and lifted there.
    void Drag(QDCellReference from, QDCellReference to) {
        const KitPoint a = Centre(CellRect(from)), b = Centre(CellRect(to));
        ASSERT_NO_FATAL_FAILURE(waitForShownScreen());
        ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return settled(); }));
        QMouseEvent press(QEvent::MouseButtonPress, scenePoint(a), scenePoint(a), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        QMouseEvent move(QEvent::MouseMove, scenePoint(b), scenePoint(b), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(window, &move);
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        QMouseEvent release(QEvent::MouseButtonRelease, scenePoint(b), scenePoint(b), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(window, &release);
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    }
    // Taps the chart button's arrow, then the palette's cell index.
    void PickChart(int index) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && rangedialogs::DropDownCentre(5, false, 0, &p); }))
            << "no chart button on the toolbar";
        ASSERT_NO_FATAL_FAILURE(tap(p));
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && rangedialogs::DropDownCentre(5, true, index, &p); }))
            << "the chart palette did not open";
        ASSERT_NO_FATAL_FAILURE(tap(p));
    }
    // Presses the chart button's face, which makes its shown kind again.
    void PressChartButton() {
        KitRect face;
        ASSERT_TRUE(WaitWithEvents([&] {
            Parked([&] {
                face = KitRect();
                Walk(rangedialogs::ActiveToolbar() ? rangedialogs::ActiveToolbar()->first : nullptr, [&](KitThing* t) {
                    auto* b = dynamic_cast<QDDropDownButton*>(t);
                    if (!b || !b->IsVisible() || b->GetIndex(5) < 0) return false;
                    face = b->fullRect;
                    face.right = static_cast<short>(face.right - QDDropDownButton::ArrowWidth);
                    return true;
                });
            });
            return settled() && face.right > face.left;
        })) << "no chart button on the toolbar";
        ASSERT_NO_FATAL_FAILURE(tap(Centre(face)));
    }
    // The chart the window beside the sheet shows; null without one.
    static const void* ShownChart() {
        const void* d = nullptr;
        Parked([&] {
            auto* w = FindThing<CalcGraphModuleWindow>();
            if (w && w->IsVisible()) d = w->description.Get();
        });
        return d;
    }
    // What the LCD shows of the chart window once it shows a new chart
    // (another than before) of the kind over 3 series; null when none came.
    QImage NewChart(const void* before, int kind) {
        KitRect area;
        const bool shown = WaitWithEvents([&] {
            bool ready = false;
            Parked([&] {
                auto* w = FindThing<CalcGraphModuleWindow>();
                SpreadsheetGraphDescription* d = w ? w->description.Get() : nullptr;
                CalcGraph* chart = w ? w->Chart() : nullptr;
                ready = w && w->IsVisible() && d && d != before && d->graphType == kind && chart && chart->data &&
                        chart->data->UnderlyingData() && chart->data->UnderlyingData()->NCols() == 3;
                if (ready) area = w->fullRect;
            });
            return ready && settled();
        });
        if (!shown) return QImage();
        return lcd().copy(area.left, area.top, area.right - area.left, area.bottom - area.top);
    }
    // A tap on the sheet (which takes the input back from a chart), then
    // the block marked from one corner to the other: the status line names
    // it from its top-left corner.
    void Mark(QDCellReference from, QDCellReference to, const char* named) {
        ASSERT_NO_FATAL_FAILURE(tap(Centre(CellRect(QDCellReference(6, 3)))));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && Cursor() == QDCellReference(6, 3); }));
        ASSERT_NO_FATAL_FAILURE(Drag(from, to));
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && Status() == named; })) << Status();
    }
    // Taps the visible menu title or item showing text.
    void Pick(const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && rangedialogs::MenuCentre(text, &p); })) << text;
        const int before = frames();
        ASSERT_NO_FATAL_FAILURE(tap(p));
        WaitWithEvents([&] { return frames() > before && settled(); }, 3000);
    }
    bool CellShows(const QDCellReference& cell, const char* text) {
        return WaitWithEvents([&] {
            return settled() && LcdShowsText(lcd(), CellRect(cell), text, KitTextThing::GetDefaultFont(27));
        });
    }
    bool CellEmpty(const QDCellReference& cell) {
        return WaitWithEvents([&] {
            KitRect inside = CellRect(cell);
            inside -= 3;
            return settled() && DarkPixels(lcd(), inside) == 0;
        });
    }
};

// A block of 3 columns by 4 rows, marked from each corner: every chart
// kind draws the same picture from it, whether picked from the palette or
// made again with the button's face.
TEST_F(SpreadsheetMarkingDirection, EveryChartKindOfABlockMarkedFromAnyCorner) {
    ASSERT_NO_FATAL_FAILURE(Open());
    const char* values[3][4] = {{"1", "2", "3", "4"}, {"5", "3", "8", "2"}, {"9", "7", "4", "6"}};
    for (int c = 0; c < 3; ++c) {
        ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, static_cast<short>(c + 1))));
        for (const char* v : values[c]) ASSERT_NO_FATAL_FAILURE(Enter(v));
    }
    const QDCellReference a1(1, 1), c4(4, 3), a4(4, 1), c1(1, 3);
    const struct {
        QDCellReference from, to;
    } backward[] = {{c4, a1}, {a4, c1}, {c1, a4}};

    for (size_t i = 0; i < std::size(kPaletteKinds); ++i) {
        const int kind = kPaletteKinds[i];
        SCOPED_TRACE("chart kind " + std::to_string(kind));
        ASSERT_NO_FATAL_FAILURE(Mark(a1, c4, "A1:C4"));
        const void* before = ShownChart();
        ASSERT_NO_FATAL_FAILURE(PickChart(static_cast<int>(i)));
        const QImage forward = NewChart(before, kind);
        ASSERT_FALSE(forward.isNull()) << "no chart of A1:C4 marked from A1";
        for (const auto& d : backward) {
            SCOPED_TRACE(std::string("marked from ") + static_cast<QDString>(d.from).Text());
            ASSERT_NO_FATAL_FAILURE(Mark(d.from, d.to, "A1:C4"));
            before = ShownChart();
            ASSERT_NO_FATAL_FAILURE(PressChartButton());
            const QImage again = NewChart(before, kind);
            ASSERT_FALSE(again.isNull()) << "no chart";
            EXPECT_TRUE(again == forward) << "the chart differs from that of the block marked from A1";
        }
    }
}

// Rows A2:A4 marked downwards or upwards: Delete Rows takes those three
// rows, Insert Rows puts three empty ones there.
TEST_F(SpreadsheetMarkingDirection, RowsInsertedAndDeletedOverABlockMarkedEitherWay) {
    const struct {
        const char* command;
        bool upwards;
        const char* a2;  // what A2 shows afterwards, nullptr for nothing
        const char* a5;
    } cases[] = {
        {"Delete", false, "5", nullptr},
        {"Delete", true, "5", nullptr},
        {"Insert", false, nullptr, "2"},
        {"Insert", true, nullptr, "2"},
    };
    ASSERT_NO_FATAL_FAILURE(Open());
    for (const char* v : {"1", "2", "3", "4", "5"}) ASSERT_NO_FATAL_FAILURE(Enter(v));
    const QDCellReference a2(2, 1), a4(4, 1), a5(5, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + (c.upwards ? " over A4 to A2" : " over A2 to A4"));
        if (c.upwards) ASSERT_NO_FATAL_FAILURE(Mark(a4, a2, "A2:A4"));
        else ASSERT_NO_FATAL_FAILURE(Mark(a2, a4, "A2:A4"));
        ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
        ASSERT_NO_FATAL_FAILURE(Pick(c.command));
        ASSERT_NO_FATAL_FAILURE(Pick("Rows"));
        EXPECT_TRUE(CellShows(QDCellReference(1, 1), "1"));
        if (c.a2) EXPECT_TRUE(CellShows(a2, c.a2)) << "A2";
        else EXPECT_TRUE(CellEmpty(a2)) << "A2";
        if (c.a5) EXPECT_TRUE(CellShows(a5, c.a5)) << "A5";
        else EXPECT_TRUE(CellEmpty(a5)) << "A5";
        // Back to 1 to 5 down column A for the next case.
        ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
        ASSERT_NO_FATAL_FAILURE(Pick("Undo/Redo"));
        ASSERT_TRUE(CellShows(QDCellReference(3, 1), "3")) << "undone";
    }
}

} // namespace spreadsheet_marking_direction_test
