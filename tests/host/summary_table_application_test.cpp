// Graph&Table's summary table end to end: the whole program offscreen, y1 =
// x^2 typed at the desktop's keyboard, the editor's summary button opening
// the table of variation, whose points, signs and arrows are read back from
// the calculator and their colours from its LCD; then, with the view window
// undefined, drawing the graph derives the window from the function.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <string>
#include <vector>

#include "GraphRangeDialogsSupport.h"
#include "GraphTableHostSupport.h"
#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "apps/graph-app/GraphEditorWindow.h"
#include "apps/graph-app/GraphNoteBook.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/LineControl.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/launcher/QDNamedBitmapButton.h"
#include "apps/table/SummaryTableWindow.h"
#include "apps/table/TableScrollWindow.h"
#include "host/QuandrelShell.h"
#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitSignal.h"

namespace summary_table_application_test {

using hosttest::WaitWithEvents;

using graphtablehost::Find;
using graphtablehost::Line1;
using graphtablehost::Walk;

// What the calculator shows of the summary, read while it is parked: the
// texts of each view column, top to bottom, and the cells' rectangles.
struct SummaryView {
    bool found = false;
    std::vector<std::vector<std::string>> texts;
    std::vector<std::vector<KitRect>> cells;
};

SummaryView ReadSummary() {
    SummaryView v;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return v;
    SummaryTableWindow* table = nullptr;
    Walk(KitThing::Presentation()->first,
         [&](KitThing* t) { return (table = dynamic_cast<SummaryTableWindow*>(t)); });
    if (!table || !table->IsVisible() || !table->HasSummary()) return v;
    v.found = true;
    for (int c = 0; table->SummaryCell(c, 1); ++c) {
        v.texts.emplace_back();
        v.cells.emplace_back();
        for (int r = 1; KitPrompt* p = table->SummaryCell(c, r); ++r) {
            v.texts.back().push_back(p->GetText() ? p->GetText() : "");
            v.cells.back().push_back(p->fullRect);
        }
    }
    return v;
}

unsigned short Rgb16(const QImage& lcd, int x, int y) {
    const QColor c = QColor::fromRgb(lcd.pixel(x, y));
    return static_cast<unsigned short>((c.red() >> 3) << 11 | (c.green() >> 2) << 5 | c.blue() >> 3);
}

// Whether any pixel of the rectangle shows the colour.
bool Shows(const QImage& lcd, const KitRect& r, unsigned short colour) {
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x)
            if (x >= 0 && y >= 0 && x < lcd.width() && y < lcd.height() && Rgb16(lcd, x, y) == colour) return true;
    return false;
}

using SummaryTableApplication = graphtablehost::GraphTableProgram;

TEST_F(SummaryTableApplication, SummaryButtonShowsTheTableOfVariation) {
    ASSERT_NO_FATAL_FAILURE(StartWithXSquared());
    {
        // The view window -10..10, defined.
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        const obcd xmin = graphbcd::Text("-10"), xmax = graphbcd::Text("10");
        const obcd xdot = graphbcd::Div(graphbcd::Num(20), graphbcd::Num(308));
        ASSERT_EQ(WriteSystemRealData(ViewWindowRealName(0), &xmin), 0);
        ASSERT_EQ(WriteSystemRealData(ViewWindowRealName(1), &xmax), 0);
        ASSERT_EQ(WriteSystemRealData(ViewWindowRealName(3), &xdot), 0);
        SetUndefined(0);
        SetGSETUP_FLAG(GSETUP_SUMMARY_DERIVATIVE, 0); // no f'' row
    }

    // The summary button sits past the toolbar's visible end on the upright
    // screen: its command is posted as the button posts it.
    {
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        GraphEditorWindow* editor = nullptr;
        Walk(KitThing::Presentation()->first,
             [&](KitThing* t) { return (editor = dynamic_cast<GraphEditorWindow*>(t)); });
        ASSERT_NE(editor, nullptr);
        KitMessage press(SignalType(3103), editor, nullptr, 3103);
        KitThing::MessageQueue()->Push(&press);
    }
    SummaryView v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = ReadSummary();
        return host_test::OffscreenProgram::settled() && v.found && v.texts.size() == 4;
    }));
    EXPECT_EQ(v.texts[0], (std::vector<std::string>{"x", "f\xED\xE1(x)", "f(x)"}));
    EXPECT_EQ(v.texts[1][0], "-10");
    EXPECT_EQ(v.texts[2], (std::vector<std::string>{"", "-", "\xEE\x6B"}));
    EXPECT_EQ(v.texts[3], (std::vector<std::string>{"0", "0", "0"}));
    ASSERT_TRUE(WaitWithEvents([&] {
        const QImage shown = lcd();
        return Shows(shown, v.cells[2][1], SummaryTableWindow::kBlue) &&
               Shows(shown, v.cells[2][2], SummaryTableWindow::kBlue);
    })) << "the falling interval is not blue on the LCD";

    // Scrolled on the calculator's side so that the last point shows.
    {
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        SummaryTableWindow* table = nullptr;
        Walk(KitThing::Presentation()->first,
             [&](KitThing* t) { return (table = dynamic_cast<SummaryTableWindow*>(t)); });
        ASSERT_NE(table, nullptr);
        table->firstColumn = 3;
        table->CreateTable();
        table->DispTable();
    }
    ASSERT_TRUE(WaitWithEvents([&] {
        v = ReadSummary();
        return host_test::OffscreenProgram::settled() && v.found && v.texts.back()[0] == "10";
    }));
    const std::vector<std::string> rising = {"", "+", "\xEE\x6A"};
    int risingColumn = -1;
    for (int c = 1; c < static_cast<int>(v.texts.size()); ++c)
        if (v.texts[c] == rising) risingColumn = c;
    ASSERT_GE(risingColumn, 1);
    ASSERT_TRUE(WaitWithEvents([&] {
        const QImage shown = lcd();
        return Shows(shown, v.cells[risingColumn][1], SummaryTableWindow::kRed) &&
               Shows(shown, v.cells[risingColumn][2], SummaryTableWindow::kRed);
    })) << "the rising interval is not red on the LCD";

    // The view window undefined: drawing the graph derives it from y1.
    {
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        SetUndefined(1);
        SummaryTableWindow* table = nullptr;
        Walk(KitThing::Presentation()->first,
             [&](KitThing* t) { return (table = dynamic_cast<SummaryTableWindow*>(t)); });
        ASSERT_NE(table, nullptr);
        KitMessage draw(SignalType(3097), table, nullptr, 3097);
        KitThing::MessageQueue()->Push(&draw);
    }
    ASSERT_TRUE(WaitWithEvents([] {
        if (IsInKitIdleFunction() != 1) return false;
        CalculatorParkScope park;
        return park.Parked() && IsUndefined() == 0;
    }));
    const auto park = hosttest::ParkWhenIdle();
    ASSERT_TRUE(park);
    const char* expected[] = {"-7.7", "7.7", nullptr, nullptr, "-7.41125", "66.70125"};
    for (int field : {0, 1, 4, 5}) {
        obcd v{};
        ASSERT_EQ(ReadSystemRealData(ViewWindowRealName(field), &v), 0);
        EXPECT_TRUE(graphbcd::Equal(v, graphbcd::Text(expected[field]))) << field;
    }
}

} // namespace summary_table_application_test

namespace summary_table_application_test {

// The table's Link menu starts the graph window's table-driven trace: the
// graph opens beside the table, its point sits at the table cursor's x and
// follows the cursor when it moves, and the table's escape ends the link.
TEST_F(SummaryTableApplication, LinkMenuTracesTheGraphAtTheTableCursor) {
    ASSERT_NO_FATAL_FAILURE(StartWithXSquared());
    {
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        SetUndefined(0);
        SetGSETUP_FLAG(GSETUP_SUMMARY_DERIVATIVE, 0);
        GraphEditorWindow* editor = nullptr;
        Walk(KitThing::Presentation()->first,
             [&](KitThing* t) { return (editor = dynamic_cast<GraphEditorWindow*>(t)); });
        ASSERT_NE(editor, nullptr);
        KitMessage press(SignalType(3103), editor, nullptr, 3103);
        KitThing::MessageQueue()->Push(&press);
    }
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadSummary().found; }));

    // What the linked trace shows: the point's command, x and y, and the
    // x under the table's cursor.
    struct Link {
        bool tracing = false;
        int command = 0;
        obcd x{}, y{}, tableX{};
    };
    auto read = [](bool* ok) {
        Link l;
        CalculatorParkScope park;
        *ok = park.Parked() && KitThing::Presentation();
        if (!*ok) return l;
        SummaryTableWindow* table = nullptr;
        GraphWindow* graph = nullptr;
        Walk(KitThing::Presentation()->first, [&](KitThing* t) {
            if (auto* s = dynamic_cast<SummaryTableWindow*>(t)) table = s;
            if (auto* g = dynamic_cast<GraphWindow*>(t)) graph = g;
            return table && graph;
        });
        if (!table || !graph || !graph->drawEngine) return l;
        l.tracing = graph->penMode == GraphWindow::TraceMode;
        if (const auto* rec = graph->drawEngine->coordRecord) {
            l.command = rec->command;
            l.x = rec->x;
            l.y = rec->y;
        }
        table->GetTableData(1, table->CursorColumn() + 1, l.tableX);
        return l;
    };
    auto post = [](unsigned short type, unsigned short data) {
        CalculatorParkScope park;
        SummaryTableWindow* table = nullptr;
        Walk(KitThing::Presentation()->first,
             [&](KitThing* t) { return (table = dynamic_cast<SummaryTableWindow*>(t)); });
        if (!table) return false;
        KitMessage m(type, table, nullptr, data);
        KitThing::MessageQueue()->Push(&m);
        return true;
    };

    // The cursor off the variable column, on the first point's x.
    ASSERT_TRUE(post(31, 609));
    ASSERT_TRUE(post(SignalType(3011), 3011));
    Link l;
    bool ok = false;
    ASSERT_TRUE(WaitWithEvents([&] {
        if (IsInKitIdleFunction() != 1) return false;
        l = read(&ok);
        return ok && l.tracing && l.command == 3011;
    })) << "the Link menu did not start the graph's trace";
    EXPECT_TRUE(graphbcd::Equal(l.x, l.tableX));
    EXPECT_TRUE(graphbcd::Equal(l.y, graphbcd::Mul(l.tableX, l.tableX)));

    // Right along the table: the point follows.
    const obcd before = l.tableX;
    ASSERT_TRUE(post(31, 609));
    ASSERT_TRUE(WaitWithEvents([&] {
        if (IsInKitIdleFunction() != 1) return false;
        l = read(&ok);
        return ok && !graphbcd::Equal(l.tableX, before) && graphbcd::Equal(l.x, l.tableX);
    })) << "the point did not follow the table's cursor";
    EXPECT_TRUE(graphbcd::Equal(l.y, graphbcd::Mul(l.tableX, l.tableX)));

    // Escape in the table ends the link.
    ASSERT_TRUE(post(31, 27));
    ASSERT_TRUE(WaitWithEvents([&] {
        if (IsInKitIdleFunction() != 1) return false;
        l = read(&ok);
        return ok && !l.tracing;
    })) << "the table's escape did not end the trace";
}

} // namespace summary_table_application_test

namespace summary_table_sheets_test {

using hosttest::WaitWithEvents;
using namespace rangedialogs;

using SummaryTableSheets = ToolbarProgram;

// The centre of sheet tab index of the graph editor (call while parked).
bool TabCentre(int index, KitPoint* centre) {
    auto* editor = FindThing<GraphEditorWindow>();
    GraphNoteBook* book = editor ? editor->Notebook() : nullptr;
    if (!book || book->tabWidth <= 0 || index < book->firstVisibleTab) return false;
    const short left = static_cast<short>(book->fullRect.left + (index - book->firstVisibleTab) * book->tabWidth);
    *centre = KitPoint{static_cast<short>(left + book->tabWidth / 2),
                       static_cast<short>(book->fullRect.top + book->tabHeight / 2)};
    return true;
}

// The summary's formula line, once it shows a table.
std::string FormulaLine() {
    std::string text;
    Parked([&] {
        auto* table = FindThing<SummaryTableWindow>();
        if (!table || !table->IsVisible() || !table->HasSummary() || !table->ScrollArea()) return;
        KitPrompt* line = table->ScrollArea()->Formula(0);
        text = line && line->GetText() ? line->GetText() : "";
    });
    return text;
}

// On the second sheet the function is y21, as the editor and the number
// table name it.
TEST_F(SummaryTableSheets, NamesTheFunctionOfAnotherSheetAsTheEditorDoes) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("GRAPHT", 5, [&](KitPoint p) { tap(p); }));
    ASSERT_NO_FATAL_FAILURE(WaitForActive(208));
    KitPoint tab;
    ASSERT_TRUE(WaitWithEvents([&] {
        bool found = false;
        Parked([&] { found = TabCentre(1, &tab); });
        return IsInKitIdleFunction() == 1 && found;
    }));
    ASSERT_NO_FATAL_FAILURE(TapAndSettle(tab));
    ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && Sheet() == 1; }));
    for (const auto& [key, text] : {std::pair{Qt::Key_X, "x"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"}})
        ASSERT_NO_FATAL_FAILURE(Key(key, text));
    ASSERT_NO_FATAL_FAILURE(Exe());
    ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && GetChecked(GRAPH_TYPE_Y, 21); }));
    ASSERT_NO_FATAL_FAILURE(TapTool(3103));
    std::string line;
    ASSERT_TRUE(WaitWithEvents([&] {
        line = FormulaLine();
        return IsInKitIdleFunction() == 1 && !line.empty();
    }));
    EXPECT_EQ(line, "y21=x^2");
}

} // namespace summary_table_sheets_test
