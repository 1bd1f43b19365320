// The summary table: its matrix of points, signs and arrows, the view window
// derived while the window is undefined, the window's cells, keys and
// commands, and the automatic view window of the graph engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../graph/GraphTestSupport.h"
#include "SummaryCasFake.h"
#include "TableFixture.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/table/AutoZoom.h"
#include "apps/table/SummaryTableWindow.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"

namespace tabletest {
namespace {

using graphtest::BcdOf;
using graphtest::TextOf;

const std::string kDecreasing = "\xEE\x6B", kIncreasing = "\xEE\x6A", kConstant = "\xEE\x65";

class Summary : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        graphtest::ViewWindowMemory::Prepare(1);
        for (int flag : {GSETUP_SUMMARY_TABLE, GSETUP_SUMMARY_LIST_SET, GSETUP_SUMMARY_DERIVATIVE})
            saved.push_back({flag, GetGSETUP_FLAG(flag)});
        SetGSETUP_FLAG(GSETUP_SUMMARY_TABLE, 0);
        SetGSETUP_FLAG(GSETUP_SUMMARY_DERIVATIVE, 0);
        Window("-10", "10");
    }
    void TearDown() override {
        for (auto [flag, value] : saved)
            SetGSETUP_FLAG(flag, value);
        TableTest::TearDown();
    }
    static void Window(const char* xmin, const char* xmax) {
        using M = graphtest::ViewWindowMemory;
        M::store(0, xmin);
        M::store(1, xmax);
        M::store(3, graphbcd::Div(graphbcd::Sub(BcdOf(xmax), BcdOf(xmin)), graphbcd::Num(308)));
        SetUndefined(0);
    }
    // The summary window as the graph editor's summary button opens it
    // (and builds it).
    SummaryTableWindow* OpenSummary() {
        ReplaceModuleWindow(3103, nullptr, 1, false);
        Deliver();
        for (QDModuleWindow* w : {frame->ActiveWindow(), frame->BaseWindow(), frame->TopWindow(), frame->BottomWindow()})
            if (auto* s = dynamic_cast<SummaryTableWindow*>(w))
                return s;
        return nullptr;
    }
    // A window with nothing built, for CalcTable alone.
    SummaryTableWindow* Bare() {
        auto* s = OpenSummary();
        if (s)
            s->ClearTable();
        Shown().clear();
        return s;
    }
    static int Calc(SummaryTableWindow* s, const char* f) {
        s->functionText = QDString(f);
        return s->CalcTable();
    }
    // Text and value of a 1-based row and logical column.
    static std::string Text(SummaryTableWindow* s, int row, int column) {
        return s->GetTableData(row, column, 0).Text();
    }
    static std::string Value(SummaryTableWindow* s, int row, int column) {
        obcd v{};
        s->GetTableData(row, column, v);
        return TextOf(v);
    }
    static void Square(FakeCas& cas) {
        cas.fallBack = true;
        cas.On("simplify(diff(x^2,x,1))", A("2x"))
            .On("simplify(2x|x=-10)", A("-20"))
            .On("simplify(2x|x=0)", A("0"))
            .On("simplify(2x|x=10)", A("20"))
            .On("simplify(x^2|x=-10)", A("100"))
            .On("simplify(x^2|x=0)", A("0"))
            .On("simplify(x^2|x=10)", A("100"));
    }

private:
    std::vector<std::pair<int, int>> saved;
};

TEST_F(Summary, SquareOnTheViewWindow) {
    SummaryTableWindow* s = Bare();
    ASSERT_NE(s, nullptr);
    FakeCas cas;
    Square(cas);
    ASSERT_EQ(Calc(s, "x^2"), 0);
    int rows = 0, columns = 0;
    ASSERT_EQ(s->GetMatSize(rows, columns), 0);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(columns, 6); // titles, three points, two intervals
    const std::vector<std::string> titles = {Text(s, 1, 1), Text(s, 2, 1), Text(s, 3, 1)};
    EXPECT_EQ(titles, (std::vector<std::string>{"x", "f\xED\xE1(x)", "f(x)"}));
    EXPECT_EQ(Value(s, 1, 1), TextOf(graphbcd::ErrorValue(3)));
    // Points at logical columns 1, 3, 5; intervals at 2 and 4.
    EXPECT_EQ(Text(s, 1, 2), "-10");
    EXPECT_EQ(Value(s, 1, 2), TextOf(BcdOf("-10")));
    EXPECT_EQ(Text(s, 1, 4), "0");
    EXPECT_EQ(Text(s, 2, 4), "0"); // f'(0), exact
    EXPECT_EQ(Text(s, 3, 4), "0"); // f(0)
    EXPECT_EQ(Text(s, 3, 6), "100");
    EXPECT_EQ(Value(s, 3, 6), TextOf(BcdOf("100")));
    // The intervals: sampled at their middles.
    EXPECT_EQ(Text(s, 1, 3), "");
    EXPECT_EQ(Value(s, 1, 3), "-5");
    EXPECT_EQ(Text(s, 2, 3), "-");
    EXPECT_EQ(Text(s, 3, 3), kDecreasing);
    EXPECT_EQ(Value(s, 1, 5), "5");
    EXPECT_EQ(Text(s, 2, 5), "+");
    EXPECT_EQ(Text(s, 3, 5), kIncreasing);
    EXPECT_EQ(Value(s, 2, 5), TextOf(graphbcd::ErrorValue(3)));
    // The point values are asked for exactly, with the verification flag.
    EXPECT_TRUE(cas.Asked("simplify(2x|x=0)"));
}

TEST_F(Summary, UndefinedWindowDerivesTheViewWindow) {
    SummaryTableWindow* s = Bare();
    ASSERT_NE(s, nullptr);
    SetUndefined(1);
    FakeCas cas;
    Square(cas);
    ASSERT_EQ(Calc(s, "x^2"), 0);
    int rows = 0, columns = 0;
    s->GetMatSize(rows, columns);
    EXPECT_EQ(columns, 4); // titles, interval, the point 0, interval
    EXPECT_EQ(s->undefinedWindow, 1);
    EXPECT_EQ(Value(s, 1, 2), TextOf(BcdOf("-3.85")));
    EXPECT_EQ(Text(s, 1, 3), "0");
    EXPECT_EQ(Value(s, 1, 4), TextOf(BcdOf("3.85")));
    EXPECT_EQ(Text(s, 3, 2), kDecreasing);
    EXPECT_EQ(Text(s, 3, 4), kIncreasing);
    // The view window: x from the search, y fitted to the samples.
    _ViewWindow w{};
    LoadVWin(w);
    EXPECT_EQ(TextOf(w.xmin), TextOf(BcdOf("-7.7")));
    EXPECT_EQ(TextOf(w.xmax), TextOf(BcdOf("7.7")));
    EXPECT_EQ(TextOf(w.xdot), TextOf(BcdOf("0.05")));
    EXPECT_EQ(TextOf(w.xscale), "1");
    EXPECT_EQ(TextOf(w.ymin), TextOf(BcdOf("-7.41125")));
    EXPECT_EQ(TextOf(w.ymax), TextOf(BcdOf("66.70125")));
    EXPECT_EQ(IsUndefined(), 0);
}

TEST_F(Summary, SignsArrowsAndSecondSamples) {
    SummaryTableWindow* s = Bare();
    ASSERT_NE(s, nullptr);
    {
        // A constant: no sign, the flat arrow, one sample only.
        FakeCas cas;
        cas.fallBack = true;
        cas.On("simplify(diff(3,x,1))", A("0"))
            .On("solve(0,x)", E(18))
            .On("rangeAppoint({-10,10},-10,10)", A("{-10,10}"))
            .On("simplify(0|x=-10)", A("0"))
            .On("simplify(0|x=10)", A("0"))
            .On("simplify(3|x=-10)", A("3"))
            .On("simplify(3|x=10)", A("3"));
        ASSERT_EQ(Calc(s, "3"), 0);
        EXPECT_EQ(Text(s, 2, 3), "");
        EXPECT_EQ(Text(s, 3, 3), kConstant);
        EXPECT_EQ(Value(s, 1, 3), "0");
    }
    {
        // f' zero at the middle but not everywhere: sampled again at the
        // first third. x^3 on -1..1 with its point 0 dropped by the script.
        Window("-3", "3");
        FakeCas cas;
        cas.fallBack = true;
        cas.On("simplify(diff(x^3,x,1))", A("3x^2"))
            .On("solve(3x^2,x)", E(18))
            .On("rangeAppoint({-3,3},-3,3)", A("{-3,3}"))
            .On("simplify(3x^2|x=-3)", A("27"))
            .On("simplify(3x^2|x=3)", A("27"))
            .On("simplify(x^3|x=-3)", A("-27"))
            .On("simplify(x^3|x=3)", A("27"));
        ASSERT_EQ(Calc(s, "x^3"), 0);
        EXPECT_EQ(Value(s, 1, 3), "-1");
        EXPECT_EQ(Text(s, 2, 3), "+");
        EXPECT_EQ(Text(s, 3, 3), kIncreasing);
    }
    {
        // With the f'' row: combined arrows, and f'' zero at the middle
        // resampled at the third.
        SetGSETUP_FLAG(GSETUP_SUMMARY_DERIVATIVE, 1);
        s->flagWord |= 2;
        Window("-2", "2");
        FakeCas cas;
        cas.fallBack = true;
        cas.On("simplify(diff(x^3,x,1))", A("3x^2"))
            .On("simplify(diff(x^3,x,2))", A("6x"))
            .On("solve(3x^2,x)", E(18))
            .On("solve(6x,x)", E(18))
            .On("rangeAppoint({-2,2},-2,2)", A("{-2,2}"))
            .On("simplify(3x^2|x=-2)", A("12"))
            .On("simplify(3x^2|x=2)", A("12"))
            .On("simplify(6x|x=-2)", A("-12"))
            .On("simplify(6x|x=2)", A("12"))
            .On("simplify(x^3|x=-2)", A("-8"))
            .On("simplify(x^3|x=2)", A("8"));
        ASSERT_EQ(Calc(s, "x^3"), 0);
        int rows = 0, columns = 0;
        s->GetMatSize(rows, columns);
        EXPECT_EQ(rows, 4);
        EXPECT_EQ(Text(s, 3, 1), "f\xED\xE2(x)");
        EXPECT_EQ(Value(s, 1, 3), TextOf(graphbcd::Add(BcdOf("-2"), graphbcd::Div(BcdOf("4"), BcdOf("3")))));
        EXPECT_EQ(Text(s, 2, 3), "+");
        EXPECT_EQ(Text(s, 3, 3), "-");
        EXPECT_EQ(Text(s, 4, 3), "\xEE\x94"); // increasing, f'' < 0
        s->flagWord &= ~2;
    }
}

TEST_F(Summary, Failures) {
    SummaryTableWindow* s = Bare();
    ASSERT_NE(s, nullptr);
    {
        // xmax not above xmin.
        Window("3", "3");
        FakeCas cas;
        EXPECT_EQ(Calc(s, "x^2"), 81);
        Window("-10", "10");
    }
    {
        // Found nothing on a defined window: no table, 27 (not a memory
        // error from a matrix of no column).
        FakeCas cas;
        cas.fallBack = true;
        cas.On("simplify(diff(g(x),x,1))", A("h(x)"))
            .On("solve(h(x),x)", E(18))
            .On("solve(denominator(tCollect(g(x))),x)", E(18))
            .RealWhere("g(x)", [](double) { return false; });
        EXPECT_EQ(Calc(s, "g(x)"), 27);
        EXPECT_FALSE(s->HasSummary());
    }
    {
        // A break while a point's value is asked for.
        FakeCas cas;
        Square(cas);
        cas.On("simplify(x^2|x=0)", E(1));
        EXPECT_EQ(Calc(s, "x^2"), 1);
    }
}

TEST_F(Summary, FailedViewWindowStepLeavesTheWindowUndefined) {
    SetUndefined(1);
    _ViewWindow before{};
    LoadVWin(before);
    struct Case {
        const char* what;
        const char* function; // tokenised
        obcd lo;
        int code;
        bool rangeFailed;
    };
    const Case cases[] = {
        {"function that does not read", "x+", BcdOf("-1"), 0, false},
        {"end not a number", "x", graphbcd::ErrorValue(3), 84, true},
        {"end too large", "x", BcdOf("-1E998"), 84, true},
    };
    for (const Case& c : cases) {
        bool rangeFailed = false;
        const int e = AutoViewWindow(QDString(c.function), c.lo, BcdOf("1"), &rangeFailed);
        if (c.code)
            EXPECT_EQ(e, c.code) << c.what;
        else
            EXPECT_NE(e, 0) << c.what;
        EXPECT_EQ(rangeFailed, c.rangeFailed) << c.what;
        EXPECT_EQ(IsUndefined(), 1) << c.what;
        _ViewWindow after{};
        LoadVWin(after);
        EXPECT_EQ(TextOf(after.xmin), TextOf(before.xmin)) << c.what;
        EXPECT_EQ(TextOf(after.ymax), TextOf(before.ymax)) << c.what;
    }
    SetUndefined(0);
}

TEST_F(Summary, WindowShowsTheTableOfTheTickedFunction) {
    StoreY(1, "x^2");
    SummaryTableWindow* s = OpenSummary();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->HasSummary()) << (Shown().empty() ? "" : Shown().back());
    EXPECT_EQ(s->functionText, "x^2");
    // Four view columns on a fixed-size window: titles, -10, the interval,
    // 0.
    auto texts = [&](int c) {
        std::vector<std::string> out;
        for (int r = 1; KitPrompt* p = s->SummaryCell(c, r); ++r)
            out.push_back(p->GetText() ? p->GetText() : "");
        return out;
    };
    EXPECT_EQ(texts(0), (std::vector<std::string>{"x", "f\xED\xE1(x)", "f(x)"}));
    EXPECT_EQ(texts(1), (std::vector<std::string>{"-10", "-20", "100"}));
    EXPECT_EQ(texts(2), (std::vector<std::string>{"", "-", kDecreasing}));
    EXPECT_EQ(texts(3), (std::vector<std::string>{"0", "0", "0"}));
    EXPECT_EQ(s->SummaryCell(4, 1), nullptr);
    // Signs and arrows centred and coloured, values right-justified,
    // titles left-justified.
    EXPECT_EQ(s->SummaryCell(2, 2)->colors[2], SummaryTableWindow::kBlue);
    EXPECT_EQ(s->SummaryCell(2, 3)->colors[2], SummaryTableWindow::kBlue);
    EXPECT_EQ(s->SummaryCell(2, 3)->Style() & 0xE0, 0x80);
    EXPECT_EQ(s->SummaryCell(1, 1)->Style() & 0xE0, 0x20);
    EXPECT_EQ(s->SummaryCell(0, 1)->Style() & 0xE0, 0x40);
    KitPrompt* formula = s->ScrollArea()->Formula(0);
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(std::string(formula->GetText()), "y1=x^2");
    // Moving right past the last view column scrolls; the title column
    // stays, the rising interval is red.
    for (int i = 0; i < 5; ++i)
        Key(s, 609);
    EXPECT_GT(s->firstColumn, 1);
    EXPECT_EQ(texts(0)[0], "x");
    bool red = false;
    for (int c = 1; KitPrompt* p = s->SummaryCell(c, 2); ++c)
        if (p->GetText() && std::string(p->GetText()) == "+")
            red = p->colors[2] == SummaryTableWindow::kRed;
    EXPECT_TRUE(red);
    // The entry line shows the cell's text element under the cursor.
    QDString entry;
    s->EntryLine()->SafeDataGet(entry);
    EXPECT_FALSE(entry.IsEmpty());
}

TEST_F(Summary, WindowErrors) {
    struct Case {
        const char* what;
        short type;
        int error;
    };
    // No ticked function, and a ticked function of another type.
    SummaryTableWindow* s = OpenSummary();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->HasSummary());
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown().back(), TextOfError(49));
    ASSERT_EQ(Store("r1", "2", 3124, 1), 0);
    Shown().clear();
    Command(s, 3103);
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown().back(), TextOfError(117));
    // Link without a table.
    Shown().clear();
    Command(s, 3011);
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown().back(), TextOfError(16));
    // The left key without a function moves up.
    s->cursorRow = 2;
    Key(s, 608);
    EXPECT_EQ(s->cursorRow, 1);
    // y = x with the view window undefined: nothing to derive it from.
    ASSERT_EQ(Store("r1", "2", 3124, 0), 0);
    StoreY(1, "x");
    SetUndefined(1);
    Shown().clear();
    Command(s, 3103);
    EXPECT_FALSE(s->HasSummary());
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown().back(), TextOfError(27));
    SetUndefined(0);
}

TEST_F(Summary, DeleteAndRebuildAfterSettings) {
    StoreY(1, "x^2");
    SummaryTableWindow* s = OpenSummary();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->HasSummary());
    tableDialogHooks().confirmDelete = [] { return static_cast<unsigned short>(1002); };
    Command(s, 3113);
    EXPECT_FALSE(s->HasSummary());
    EXPECT_TRUE(s->functionText.IsEmpty());
    // The rebuild after a settings change needs a function; with one it
    // builds again.
    Command(s, 3114);
    EXPECT_FALSE(s->HasSummary());
    Command(s, 3103);
    ASSERT_TRUE(s->HasSummary());
    Command(s, 3114);
    EXPECT_TRUE(s->HasSummary());
    // A dropped expression becomes the function, shown as "y=".
    EXPECT_EQ(s->DropFunction(QDString("x^3-3x")), 0);
    EXPECT_EQ(std::string(s->ScrollArea()->Formula(0)->GetText()), "y=x^3-3x");
    EXPECT_EQ(s->functionText, "x^3-3x");
}

// An expression dragged from another window and let go over the summary
// table becomes its function, shown as "y=" without a number.
TEST_F(Summary, APenLiftedOverTheTableTakesTheDraggedFunction) {
    StoreY(1, "x^2");
    SummaryTableWindow* s = OpenSummary();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->HasSummary());
    DragOnto(s->ScrollArea()->fullRect.Center(), "x^3-3x");
    EXPECT_EQ(s->functionText, "x^3-3x");
    EXPECT_EQ(std::string(s->ScrollArea()->Formula(0)->GetText()), "y=x^3-3x");
    EXPECT_TRUE(s->HasSummary());
    EXPECT_TRUE(Shown().empty()) << Shown().front();
}

// Link (the icon menu's 3011) opens the graph beside the table and traces
// it; the table's cursor on a point column moves the trace to that point.
TEST_F(Summary, LinkTracesTheGraphAtTheTablesPoints) {
    StoreY(1, "x^2");
    SummaryTableWindow* s = OpenSummary();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->HasSummary());
    if (!s->menuBar)
        s->ConstructMenu();
    ASSERT_NE(s->menuBar, nullptr);
    KitMenuButton* link = s->menuBar->FindButton(GetLangText(760));
    ASSERT_NE(link, nullptr);
    link->SendOwnerMessage();
    Deliver();
    auto* graph = dynamic_cast<GraphWindow*>(frame->OtherWindow(s));
    ASSERT_NE(graph, nullptr);
    GraphDraw& g = *graph->drawEngine;
    ASSERT_NE(g.coordRecord, nullptr) << (Shown().empty() ? "" : Shown().back());
    EXPECT_EQ(graph->penMode, GraphWindow::TraceMode);
    EXPECT_EQ(g.coordRecord->command, 3011);
    // Right along the first row: the points -10 and 0 and the interval
    // between them, whose middle the trace takes.
    const char* xs[] = {"-10", "-5", "0"};
    for (const char* x : xs) {
        Key(s, 609);
        ASSERT_NE(g.coordRecord, nullptr);
        EXPECT_EQ(Digits(g.coordRecord->x), Digits(graphbcd::Text(x)));
    }
    EXPECT_EQ(Digits(g.coordRecord->y), "0");
    // Esc in the table lets the graph go.
    Key(s, 27);
    EXPECT_EQ(g.coordRecord, nullptr);
    EXPECT_TRUE(Shown().empty()) << Shown().front();
}

TEST_F(Summary, GPlotBuildsTheNumberTableAtThePoints) {
    StoreY(1, "x^2");
    SummaryTableWindow* s = OpenSummary();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->HasSummary());
    Command(s, 3110);
    // One row per point: x, then y1.
    uint32_t rows = 0, columns = 0;
    ASSERT_EQ(ClibGetMatInfo("system", "\xE4\x2F", nullptr, nullptr, nullptr, &rows, &columns), 0) << (Shown().empty() ? "" : Shown().back());
    EXPECT_EQ(rows, 3u);
    EXPECT_EQ(columns, 2u);
    const char* expected[3][2] = {{"-10", "100"}, {"0", "0"}, {"10", "100"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) {
            obcd v{};
            EXPECT_EQ(TableWindow::GetTableData(reinterpret_cast<const unsigned char*>("\xE4\x2F"), r + 1, c + 1, v), 0);
            EXPECT_EQ(TextOf(v), TextOf(BcdOf(expected[r][c]))) << r << "," << c;
        }
    // The summary itself stays.
    EXPECT_TRUE(s->HasSummary());
}

TEST_F(Summary, CutDataShortensToTheWidth) {
    const QDString shortText("abc");
    EXPECT_EQ(SummaryTableWindow::CutData(shortText, 200), "abc");
    const QDString longText("123456789012345678901234567890");
    const QDString cut = SummaryTableWindow::CutData(longText, 40);
    const std::string c = cut.Text();
    ASSERT_GE(c.size(), 2u);
    EXPECT_EQ(c.substr(c.size() - 2), "\xEE\x8F");
    EXPECT_LT(c.size(), 30u);
    int width = 0;
    unsigned short digits = 0;
    SummaryTableWindow::FindBestCellWidth(width, digits, 3, 250);
    EXPECT_EQ(width, 80);
    EXPECT_EQ(digits, 9);
    SummaryTableWindow::FindBestCellWidth(width, digits, 5, 250);
    EXPECT_EQ(width, 40);
    EXPECT_EQ(digits, 4);
}

using AutoZoomTest = Summary;

TEST_F(AutoZoomTest, DerivesTheWindowFromTheFirstTickedYFunction) {
    // Nothing ticked: left alone, silently.
    SetUndefined(1);
    EXPECT_EQ(AutoZoom(nullptr, nullptr), 1);
    EXPECT_TRUE(Shown().empty());
    // A ticked function of another type first: silently too.
    ASSERT_EQ(Store("r1", "2", 3124, 1), 0);
    StoreY(2, "x^2");
    EXPECT_EQ(AutoZoom(nullptr, nullptr), 1);
    EXPECT_TRUE(Shown().empty());
    ASSERT_EQ(Store("r1", "2", 3124, 0), 0);
    // y = x^2: 7.7 either side of 0, y fitted to 0..59.29.
    EXPECT_EQ(AutoZoom(nullptr, nullptr), 0);
    _ViewWindow w{};
    LoadVWin(w);
    EXPECT_EQ(TextOf(w.xmin), TextOf(BcdOf("-7.7")));
    EXPECT_EQ(TextOf(w.xmax), TextOf(BcdOf("7.7")));
    EXPECT_EQ(TextOf(w.xdot), TextOf(BcdOf("0.05")));
    EXPECT_EQ(TextOf(w.ymin), TextOf(BcdOf("-7.41125")));
    EXPECT_EQ(TextOf(w.ymax), TextOf(BcdOf("66.70125")));
    EXPECT_EQ(IsUndefined(), 0);
    // y = x: no point to derive a range from, shown as 85.
    StoreY(2, "x");
    SetUndefined(1);
    EXPECT_EQ(AutoZoom(nullptr, nullptr), 1);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown().back(), TextOfError(85));
    SetUndefined(0);
}

TEST_F(AutoZoomTest, DifferentialCalculusWindowsGiveTheText) {
    SetUndefined(1);
    QDModuleWindow window(KitRect(0, 0, 10, 10), nullptr, nullptr, nullptr);
    window.type = 199;
    for (const char* text : {static_cast<const char*>(nullptr), "", "x+*)"})
        EXPECT_EQ(AutoZoom(&window, text), 1);
    EXPECT_TRUE(Shown().empty());
    // The inflection point 0 counts too: -1, 0, 1 and a gap of 1.
    EXPECT_EQ(AutoZoom(&window, "x^3-3x"), 0);
    _ViewWindow w{};
    LoadVWin(w);
    EXPECT_EQ(TextOf(w.xmin), TextOf(BcdOf("-2")));
    EXPECT_EQ(TextOf(w.xmax), TextOf(BcdOf("2")));
}

} // namespace
} // namespace tabletest
