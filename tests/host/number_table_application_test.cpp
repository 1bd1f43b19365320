// Graph&Table's number table end to end: the whole program offscreen, y1 =
// x^2 typed at the desktop's keyboard, the table range set, the editor's
// table button opening the table, whose cells, brackets and highlight are
// read back from the calculator and its LCD.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <string>
#include <vector>

#include "GraphTableHostSupport.h"
#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "apps/graph-app/GraphEditorWindow.h"
#include "apps/graph-app/GraphNoteBook.h"
#include "apps/graph-app/LineControl.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/launcher/QDNamedBitmapButton.h"
#include "apps/table/TableScrollWindow.h"
#include "apps/table/TableWindow.h"
#include "host/QuandrelShell.h"
#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace number_table_application_test {

using hosttest::WaitWithEvents;

using graphtablehost::Find;
using graphtablehost::Line1;
using graphtablehost::Walk;

// What the calculator shows of the table, read while it is parked.
struct TableView {
    bool found = false;
    std::vector<std::string> x, y;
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
