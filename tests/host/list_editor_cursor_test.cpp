// Where the list editor's current cell shows: values typed at the desktop's
// keyboard, the cursor moved with the arrow keys and the grid scrolled with
// its scroll bar, and the one lit cell read off the LCD, in the fixed and
// the resizable window and across a switch between them.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/statistics/ListEditorWindow.h"
#include "apps/statistics/ListEditorWindowMW.h"
#include "host/QuandrelTypedSettings.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitScrollBar.h"

namespace list_editor_cursor_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

struct Cell {
    short column = 0, line = 0;
    bool operator==(const Cell& o) const { return column == o.column && line == o.line; }
};

std::ostream& operator<<(std::ostream& os, const Cell& c) { return os << "list " << c.column << " line " << c.line; }

// The grid as it stands: the position and where each shown data cell is.
struct Grid {
    Cell current;
    std::vector<std::pair<Cell, KitRect>> cells;
    KitRect down;  // the vertical bar's lower arrow
};

Grid ReadGrid() {
    Grid g;
    Parked([&] {
        auto* w = FindThing<ListEditorWindow>();
        if (!w || !w->IsVisible()) return;
        g.current = {w->Column(), w->Line()};
        for (int x = 0; x < w->VisibleColumns(); ++x)
            for (int y = 0; y < w->VisibleLines() && y < ListEditorWindow::kRows; ++y) {
                const KitRect r = w->DataCell(x, y)->fullRect;
                if (r.bottom - r.top >= 10)
                    g.cells.push_back({Cell{static_cast<short>(w->FirstColumn() + x),
                                            static_cast<short>(w->FirstLine() + y)},
                                       r});
            }
        const KitRect bar = w->VerticalBar()->fullRect;
        g.down = KitRect(bar.left, static_cast<short>(bar.bottom - (bar.right - bar.left)), bar.right, bar.bottom);
    });
    return g;
}

// A cell drawn lit: most of its inside in the highlight's colour.
bool Lit(const QImage& lcd, const KitRect& r) {
    int lit = 0, all = 0;
    for (int y = r.top + 5; y <= r.bottom - 4; ++y)
        for (int x = r.left + 4; x <= r.right - 4; ++x, ++all) lit += Rgb16(lcd, x, y) == QDColorTbl_Inversion[5];
    return all > 0 && lit * 2 > all;
}

std::vector<Cell> LitCells(const Grid& g, const QImage& lcd) {
    std::vector<Cell> out;
    for (const auto& [cell, rect] : g.cells)
        if (Lit(lcd, rect)) out.push_back(cell);
    return out;
}

class ListEditorCursor : public host_test::OffscreenProgram, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        host_test::OffscreenProgram::SetUp();
        QuandrelSettingsInt mode("Settings2", "App", "LastActiveWindow", GetParam(), false);
        mode = GetParam();
    }
    // Waits until the LCD shows the current cell lit and no other.
    void ExpectOnlyCurrentLit(const char* after) {
        SCOPED_TRACE(after);
        Grid g;
        std::vector<Cell> lit;
        const bool shown = WaitWithEvents([&] {
            if (!settled()) return false;
            g = ReadGrid();
            lit = LitCells(g, lcd());
            return lit.size() == 1 && lit[0] == g.current;
        });
        EXPECT_TRUE(shown) << lit.size() << " lit cells, the first " << (lit.empty() ? Cell() : lit[0])
                           << "; current " << g.current;
    }
};

TEST_P(ListEditorCursor, TheCurrentCellAloneShowsLit) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("STAT", 3, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && ReadGrid().current.line == 1; }));
    ASSERT_NO_FATAL_FAILURE(ExpectOnlyCurrentLit("opened"));

    for (int key : {Qt::Key_4, Qt::Key_7}) {
        ASSERT_NO_FATAL_FAILURE(type(key, key == Qt::Key_4 ? "4" : "7"));
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    }
    ASSERT_TRUE(WaitWithEvents([] { return settled() && ReadGrid().current == Cell{1, 3}; }));
    ASSERT_NO_FATAL_FAILURE(ExpectOnlyCurrentLit("two values entered"));

    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Right, ""));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && ReadGrid().current.column == 2; }));
    ASSERT_NO_FATAL_FAILURE(ExpectOnlyCurrentLit("the next list"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Left, ""));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Up, ""));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && ReadGrid().current == Cell{1, 2}; }));
    ASSERT_NO_FATAL_FAILURE(ExpectOnlyCurrentLit("back and up"));

    // Down past the last shown line: the grid scrolls, the cell reused for
    // the old line is no longer lit.
    const short shown = static_cast<short>(ReadGrid().cells.size() / 3);
    for (int i = 0; i < shown + 2; ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Down, ""));
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && ReadGrid().current.line == shown + 4; }));
    ASSERT_NO_FATAL_FAILURE(ExpectOnlyCurrentLit("scrolled by the keys"));

    // The scroll bar moves the view, not the position: the lit cell follows
    // its line up the screen.
    const Grid before = ReadGrid();
    ASSERT_NO_FATAL_FAILURE(tap(Centre(before.down)));
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && ReadGrid().cells.front().first.line > before.cells.front().first.line; }));
    ASSERT_NO_FATAL_FAILURE(ExpectOnlyCurrentLit("scrolled by the bar"));

    ASSERT_NO_FATAL_FAILURE(switchModeByContextMenu(GetParam() == 0 ? "ctxResizableMode" : "ctxFixedMode",
                                                    GetParam() == 0 ? "Resizable" : "Fixed"));
    ASSERT_NO_FATAL_FAILURE(ExpectOnlyCurrentLit("the other window"));
}

INSTANTIATE_TEST_SUITE_P(Windows, ListEditorCursor, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 0 ? "Fixed" : "Resizable"; });

}  // namespace list_editor_cursor_test
