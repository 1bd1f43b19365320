#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "GraphLoadFixture.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/graph/StatGraphData.h"
#include "core/storage/MCSVariables.h"
#include "numbers/CalTrigonometry.h"
#include "numbers/obcd.h"
#include "toolkit/kit/KitMessage.h"

namespace {

using bcdtest::X;

using graphtest::gShown;

class DrawLoad : public graphtest::GraphLoadTest {};

TEST_F(DrawLoad, CheckedFunctionsOfTheSheetAreLoadedAndDrawn) {
    Store("y", 1, 3123, "sin(x)", true, 0xF986);
    Store("y", 2, 3123, "1/x", true, 0x633F);
    Store("y", 3, 3123, "x^2", false, 0x0660);
    // Another sheet's function stays out.
    Store("y", 21, 3123, "x", true, 0xF99B);
    // Storing shows the stored function's sheet.
    ASSERT_EQ(Sheet(0), 0);
    GraphDraw& e = engine();
    ASSERT_EQ(e.MCSGraphDraw(), 0);
    EXPECT_TRUE(gShown.empty());
    ASSERT_EQ(e.count, 2);
    EXPECT_EQ(e.items[0]->itemNumber, 1);
    EXPECT_EQ(e.items[1]->itemNumber, 2);

    // sin(x) within a row of its value in every column; 1/x, drawn after
    // it, covers it where they cross.
    int lit = 0, red = 0, columns = 0;
    for (int column = e.clientLeft; column <= e.clientRight; ++column) {
        obcd y;
        e.Xitoo(y, column);
        ASSERT_EQ(Cal_sin_OBC(&y, 1), 0);
        int row = 0;
        if (e.Yotoi(row, y) != 0) continue;
        ++columns;
        bool near = false, isRed = false;
        for (int d = -1; d <= 1; ++d) {
            near |= Pixel(column, row + d) != 0xFFFF;
            isRed |= Pixel(column, row + d) == 0xF986;
        }
        EXPECT_TRUE(near) << column;
        lit += near;
        red += isRed;
    }
    EXPECT_GT(columns, 100);
    EXPECT_EQ(lit, columns);
    EXPECT_GT(red, columns - 20);

    // 1/x: no column near x = 0 holds both branches.
    int zero = 0, origin = 0;
    e.Xotoi(zero, X("0"));
    e.Yotoi(origin, X("0"));
    EXPECT_GT(Count(0x633F), 50);
    for (int column = zero - 2; column <= zero + 2; ++column) {
        int upper = 0, lower = 0;
        for (int row = e.clientTop; row < origin - 1; ++row) upper += Pixel(column, row) == 0x633F;
        for (int row = origin + 2; row <= e.clientBottom; ++row) lower += Pixel(column, row) == 0x633F;
        EXPECT_FALSE(upper > 0 && lower > 0) << column;
    }
    // Unchecked and other sheets' functions are not drawn.
    EXPECT_EQ(Count(0x0660), 0);
    EXPECT_EQ(Count(0xF99B), 0);

    // The drawn window becomes the one zoom returns to.
    EXPECT_EQ(gbbOrig, 1);
    EXPECT_EQ(gbbPre, 0);

    // The other sheet loads its own, numbered past the first sheet's twenty.
    ASSERT_EQ(Sheet(1), 0);
    ASSERT_EQ(e.MCSGraphDraw(), 0);
    ASSERT_EQ(e.count, 1);
    EXPECT_EQ(e.items[0]->itemNumber, 21);
    EXPECT_GT(Count(0xF99B), 50);
    EXPECT_EQ(Count(0xF986), 0) << "the graph is cleared first";
}

TEST_F(DrawLoad, NoCheckedFunctionIsAnError) {
    Store("y", 1, 3123, "x", false, 0x633F);
    GraphDraw& e = engine();
    e.AddGraph(new GraphFunction(0x108, Code("x").c_str(), 1, 0, 0x0000));
    EXPECT_EQ(e.MCSGraphDraw(), 1);
    EXPECT_EQ(e.count, 0) << "the old list is gone";
    ASSERT_EQ(gShown.size(), 1u);
    EXPECT_EQ(gShown[0], "No Item(s) Checked");
    // A checked function of another sheet does not count.
    Store("y", 41, 3123, "x", true, 0x633F);
    ASSERT_EQ(Sheet(0), 0);
    EXPECT_EQ(e.MCSGraphDraw(), 1);
    EXPECT_EQ(gShown.size(), 2u);
}

TEST_F(DrawLoad, EachGraphTypeBecomesItsKindOfItem) {
    Store("\xED\xB9", 1, 3199, "{x,x^2}", true, 0x633F);
    Store("xt", 2, 3124, "cos(t)", true, 0xF986);
    Store("yt", 2, 3124, "sin(t)", true, 0xF986);
    Store("x", 3, 3126, "y", true, 0x0660);
    Store("y", 4, 3127, "x", true, 0x0000);
    GraphDraw& e = engine();
    e.AddAllMCSGraphs();
    ASSERT_EQ(e.count, 4);
    const GraphFunction& shade = *e.items[0];
    EXPECT_EQ(shade.kindFlags & 0xFFFF, 0xA008u);
    EXPECT_EQ(shade.styleWord & 0xFFFF, 0x0105u);
    EXPECT_EQ(shade.altShadeStyle, 1);
    obcd lower = shade.bound1, upper = shade.bound2;
    EXPECT_EQ(Cal_jdata_OBC(&lower), CINFM);
    EXPECT_EQ(Cal_jdata_OBC(&upper), CINFP);
    EXPECT_EQ(e.items[1]->kindFlags & 0xFFFF, 0x0409u);
    ASSERT_NE(e.items[1]->text2, nullptr);
    EXPECT_EQ(std::string(e.items[1]->text2), Code("sin(t)"));
    EXPECT_EQ(e.items[2]->kindFlags & 0xFFFF, 0x0208u);
    EXPECT_EQ(e.items[3]->kindFlags & 0xFFFF, 0x0198u);
    EXPECT_EQ(e.items[3]->itemNumber, 4);

    // The shade over the whole axis draws from edge to edge.
    for (int n = 2; n <= 4; ++n) DeleteMCSGraph(n);
    ASSERT_EQ(e.MCSGraphDraw(), 0);
    ASSERT_EQ(e.count, 1);
    EXPECT_TRUE(window->bitmap().shadeShown);
}

// Statistics graphs: descriptions handed over in a draw command.

StatGraphData* statGraph(int type, bool on, uint16_t colour) {
    auto* d = new StatGraphData;
    d->graphType = type;
    d->on = on ? 1 : 0;
    d->colour = colour;
    d->mark = 1;
    d->boxMin = X("-4");
    d->boxQ1 = X("-2");
    d->boxMed = X("0");
    d->boxQ3 = X("2");
    d->boxMax = X("4");
    d->x = {X("1"), X("2")};
    d->y = {X("3"), X("4")};
    return d;
}

KitMessage statCommand(unsigned short code, std::vector<StatGraphData*> graphs) {
    auto** set = new StatGraphData*[10]();
    for (size_t i = 0; i < graphs.size() && i < 10; ++i) set[i] = graphs[i];
    KitMessage m;
    m.data = code;
    m.pointer = set;
    return m;
}

TEST_F(DrawLoad, StatisticsGraphsThatAreOnAreDrawnWithBoxPlotsStackedInListOrder) {
    GraphDraw& e = engine();
    const KitMessage m = statCommand(3091, {statGraph(5, true, 0xF986), statGraph(1, true, 0x0660),
                                            statGraph(6, true, 0xF986), statGraph(5, false, 0x633F),
                                            statGraph(5, true, 0xF986)});
    ASSERT_EQ(e.StatDraw(m), 0);
    ASSERT_EQ(e.count, 4) << "the description that is off is dropped";
    EXPECT_EQ(e.items[0]->columnsPerTerm, 14);
    EXPECT_EQ(e.items[1]->columnsPerTerm, 0) << "a scatter plot takes no box row";
    EXPECT_EQ(e.items[2]->columnsPerTerm, 29);
    EXPECT_EQ(e.items[3]->columnsPerTerm, 44);
    EXPECT_EQ(e.items[0]->firstGraph, 1);
    EXPECT_EQ(e.items[1]->firstGraph, 0);
    EXPECT_EQ(e.labelsAllowed, 0) << "box plots draw no O, x and y labels";
    EXPECT_TRUE(gShown.empty());
    // Each box's median line is drawn on its own row.
    int median = 0;
    e.Xotoi(median, X("0"));
    const int shift = (((KIT_VIRTUAL_YSIZE - 128) | 1) - ((((KIT_VIRTUAL_YSIZE - 107) / 2) - 25) | 1)) / 2;
    for (int row : {14, 29, 44}) EXPECT_EQ(Pixel(median, row + shift - 2), 0x0000) << row;
    // The scatter plot's points are recorded.
    EXPECT_EQ(e.items[1]->points.count, 2u);

    // Plots without bars or boxes keep the labels.
    ASSERT_EQ(e.StatDraw(statCommand(3091, {statGraph(1, true, 0x0660), statGraph(2, true, 0x0660)})), 0);
    EXPECT_EQ(e.count, 2);
    EXPECT_EQ(e.labelsAllowed, 1);
}

TEST_F(DrawLoad, StatisticsPlotsDrawBarsLinesAndMarks) {
    GraphDraw& e = engine();
    StatGraphData* bars = statGraph(4, true, 0x0660);
    bars->x = {X("1"), X("2")};
    bars->y = {X("3"), X("1")};
    bars->halfClassWidth = X("0.5");
    StatGraphData* broken = statGraph(8, true, 0xF986);
    broken->x = {X("-4"), X("-3")};
    broken->y = {X("-1"), X("-2")};
    broken->halfClassWidth = X("0.5");
    StatGraphData* scatter = statGraph(1, true, 0x633F);
    // The last point lies far beyond the area a mark may start in.
    scatter->x = {X("-2"), X("-1"), X("500")};
    scatter->y = {X("2"), X("2"), X("2")};
    ASSERT_EQ(e.StatDraw(statCommand(3091, {bars, broken, scatter})), 0);
    ASSERT_EQ(e.count, 3);
    auto column = [&](const char* x) {
        int c = 0;
        e.Xotoi(c, X(x));
        return c;
    };
    auto row = [&](const char* y) {
        int r = 0;
        e.Yotoi(r, X(y));
        return r;
    };
    // Bars from x to x + 2h, from their height down to the axis, with no
    // points recorded.
    EXPECT_EQ(Pixel(column("1.5"), row("2")), 0x0660);
    EXPECT_EQ(Pixel(column("2.5"), row("0.5")), 0x0660);
    EXPECT_EQ(Pixel(column("2.5"), row("2")), 0xFFFF);
    EXPECT_EQ(e.items[0]->points.count, 0u);
    // The broken line joins its points moved right by h.
    ASSERT_EQ(e.items[1]->points.count, 2u);
    EXPECT_EQ(e.items[1]->points.first[0].x, column("-3.5"));
    EXPECT_EQ(Pixel(column("-3"), row("-1.5")), 0xF986);
    // One record per point that can be drawn.
    EXPECT_EQ(e.items[2]->points.count, 2u);
    EXPECT_EQ(e.labelsAllowed, 0);
}

TEST_F(DrawLoad, NoStatisticsGraphOnIsAnErrorAndTheHiddenListsGo) {
    GraphDraw& e = engine();
    char folder[9] = "system";
    char hidden[9] = "\xE4\x64";
    ASSERT_EQ(ClibCreateList(folder, hidden, 12, 2, MCS_TYPE_REAL), 0);
    EXPECT_EQ(e.StatDraw(statCommand(3091, {statGraph(5, false, 0), nullptr, statGraph(1, false, 0)})), 1);
    EXPECT_EQ(e.count, 0);
    ASSERT_EQ(gShown.size(), 1u);
    EXPECT_EQ(gShown[0], "No Stat Graphs Selected");
    unsigned char type = 0;
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    EXPECT_NE(BMCSSearchVariable("system", hidden, &type, &entry, &data, &size), 0);

    // With the checked functions asked for, an empty list means none of
    // those either.
    EXPECT_EQ(e.StatDraw(statCommand(3093, {})), 1);
    ASSERT_EQ(gShown.size(), 2u);
    EXPECT_EQ(gShown[1], "No Item(s) Checked");
    Store("y", 1, 3123, "x", true, 0x633F);
    ASSERT_EQ(e.StatDraw(statCommand(3093, {statGraph(1, true, 0x0660)})), 0);
    ASSERT_EQ(e.count, 2);
    EXPECT_EQ(e.items[1]->itemNumber, 1);
    EXPECT_GT(Count(0x633F), 50);
}

// Table plots: the table matrix holds x in column 0 and one column per
// plotted function in list order.

TEST_F(DrawLoad, TablePlotsPlotTheirOwnColumnOfTheTable) {
    GraphDraw& e = engine();
    SetGSETUP_FLAG(GSETUP_GRAPH_TYPE, 0);
    Store("y", 1, 3123, "x^2", true, 0xF986);
    Store("y", 2, 3123, "10x", false, 0x0660);
    Store("x", 3, 3126, "y", true, 0x0000);
    Store("y", 4, 3123, "-x", true, 0x0660);
    EXPECT_EQ(e.TablePlot(0, false), 1) << "no table yet";
    ASSERT_EQ(gShown.size(), 1u);
    EXPECT_EQ(gShown[0], "Domain");

    MakeMatrix("\xE4\x2F", {{"1", "1", "-1"}, {"2", "4", "-2"}});
    ASSERT_EQ(e.TablePlot(0, false), 0);
    ASSERT_EQ(e.count, 2) << "the checked functions of the table's type";
    EXPECT_EQ(e.items[0]->itemNumber, 1);
    EXPECT_EQ(e.items[1]->itemNumber, 4);
    EXPECT_EQ(e.items[1]->kindFlags & 0xFFFFFF, 0x400908u | GK_DATA);
    EXPECT_EQ(e.items[1]->dataKind, 21);
    EXPECT_EQ(e.items[1]->listCount, 2);
    int column = 0, row = 0;
    e.Xotoi(column, X("2"));
    e.Yotoi(row, X("-2"));
    ASSERT_EQ(e.items[1]->points.count, 2u);
    EXPECT_EQ(e.items[1]->points.first[1].x, column);
    EXPECT_EQ(e.items[1]->points.first[1].y, row);
    EXPECT_EQ(Pixel(column, row), 0x0660);

    // With its curves: the first item's curve is drawn too.
    ASSERT_EQ(e.TablePlot(1, false), 0);
    EXPECT_EQ(e.items[0]->dataKind, 20);
    EXPECT_GT(e.items[0]->points.count, 50u);

    // x=f(y) tables take the x=f(y) functions; a type outside the four
    // kinds answers 1 without a message.
    SetGSETUP_FLAG(GSETUP_GRAPH_TYPE, 3);
    ASSERT_EQ(e.TablePlot(0, false), 0);
    ASSERT_EQ(e.count, 1);
    EXPECT_EQ(e.items[0]->itemNumber, 3);
    SetGSETUP_FLAG(GSETUP_GRAPH_TYPE, 2);
    EXPECT_EQ(e.TablePlot(0, false), 1);
    EXPECT_EQ(gShown.back(), "No Item(s) Checked");
    const size_t shown = gShown.size();
    SetGSETUP_FLAG(GSETUP_GRAPH_TYPE, 7);
    EXPECT_EQ(e.TablePlot(0, false), 1);
    EXPECT_EQ(gShown.size(), shown);
    SetGSETUP_FLAG(GSETUP_GRAPH_TYPE, 0);
}

// Sequence plots: the recursion table holds n in column 0 and the terms of
// the selected sequences in list order.

class SequenceLoad : public DrawLoad {
protected:
    void SetUp() override {
        DrawLoad::SetUp();
        SetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE, 0);
        char folder[9] = "system";
        char list[9] = "Sequence";
        ASSERT_EQ(ClibCreateList(folder, list, 12, 5, MCS_TYPE_REAL), 0);
    }
    // Sequence n of the recursive sheet: a(n+1) = half of its own term.
    static void Sequence(int n, bool selected) {
        char folder[9] = "system";
        char list[9] = "Sequence";
        obcd flag{};
        flag.b[1] = selected ? 1 : 0; // the first-order formula's byte
        ASSERT_EQ(ClibSetListData(folder, list, 12, static_cast<uint32_t>(n), MCS_TYPE_REAL, &flag), 0);
        std::string text = Code("x/2");
        text.replace(text.find('x'), 1, std::string(1, static_cast<char>('a' + n - 1)) + "\xEC\xFE");
        const char name[3] = {'\xE4', static_cast<char>(0x37 + 5 * (n - 1)), 0};
        // Records take whole words.
        text.resize((text.size() + 4) / 4 * 4, '\0');
        ASSERT_EQ(BMCSCreateVariable("system", name, MCS_TYPE_STRING, static_cast<uint32_t>(text.size()), text.data()),
                  0);
    }
};

TEST_F(SequenceLoad, TermsOfTheSelectedSequencesArePlottedFromTheirColumns) {
    GraphDraw& e = engine();
    Sequence(1, true);
    Sequence(2, false);
    Sequence(3, true);
    EXPECT_EQ(e.RecursionPlot(1, 0, 0, 0), 1) << "no recursion table yet";
    ASSERT_EQ(gShown.size(), 1u);
    EXPECT_EQ(gShown[0], "Domain");

    MakeMatrix("\xE4\x47", {{"1", "5", "-1"}, {"2", "3", "-2"}, {"3", "1", "-3"}});
    ASSERT_EQ(e.RecursionPlot(1, 0, 1, 0), 0);
    ASSERT_EQ(e.count, 2);
    EXPECT_EQ(e.items[0]->colour, 0x633F);
    EXPECT_EQ(e.items[1]->colour, 0x0660) << "c keeps its colour";
    EXPECT_EQ(e.items[1]->dataKind, 22);
    EXPECT_EQ(e.items[1]->listCount, 3);
    ASSERT_EQ(e.items[1]->points.count, 3u);
    int column = 0, row = 0;
    e.Xotoi(column, X("3"));
    e.Yotoi(row, X("-3"));
    EXPECT_EQ(e.items[1]->points.first[2].x, column);
    EXPECT_EQ(e.items[1]->points.first[2].y, row);
    // Joined points: the line between the first two points of a is drawn.
    int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    e.Xotoi(c1, X("1"));
    e.Yotoi(r1, X("5"));
    e.Xotoi(c2, X("2"));
    e.Yotoi(r2, X("3"));
    EXPECT_EQ(Pixel((c1 + c2) / 2, (r1 + r2) / 2), 0x633F);

    Sequence(1, false);
    Sequence(3, false);
    EXPECT_EQ(e.RecursionPlot(1, 0, 0, 0), 1);
    EXPECT_EQ(gShown.back(), "No Sequences Selected");
    EXPECT_EQ(e.RecursionPlot(1, 0, 0, 1), 1);
    EXPECT_EQ(gShown.back(), "No Sequences Selected");
}

TEST_F(SequenceLoad, AWebPlotDrawsTheRecursionsAndTheLineYEqualsX) {
    GraphDraw& e = engine();
    Sequence(1, true);
    Sequence(2, true);
    // No recursion table is needed for a web plot.
    ASSERT_EQ(e.RecursionPlot(1, 0, 0, 1), 0);
    ASSERT_EQ(e.count, 3);
    EXPECT_EQ(e.items[0]->kindFlags & 0xFFFFF, 0x80108u);
    const GraphFunction& line = *e.items[2];
    EXPECT_EQ(line.kindFlags & 0xFFFFFFF, 0x4000108u);
    EXPECT_EQ(line.itemNumber, 0);
    EXPECT_EQ(line.lineStyle, 6);
    EXPECT_EQ(line.colour, 0x0000);
    EXPECT_TRUE(gShown.empty());
    // y = x in black, y = x/2 in the sequences' colours (b drawn over a).
    int column = 0, row = 0, half = 0;
    e.Xotoi(column, X("4"));
    e.Yotoi(row, X("4"));
    e.Yotoi(half, X("2"));
    EXPECT_EQ(Pixel(column, row), 0x0000);
    EXPECT_EQ(Pixel(column, half), 0xF986);
}

} // namespace
