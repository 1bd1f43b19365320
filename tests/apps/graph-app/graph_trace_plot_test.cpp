// Trace of a table plot point by point, driven by the arrow keys or by the
// table's cursor beside the graph, and the web of a sequence drawn segment
// by segment with EXE.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "GraphWindowFixture.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphFunction.h"
#include "apps/table/TableWindow.h"
#include "system/SystemReals.h"

namespace {

using namespace graphwindowfixture;

class PlotTraceTest : public GraphWindowFixture {
protected:
    void SetUp() override {
        GraphWindowFixture::SetUp();
        for (unsigned short code : {0xE42C, 0xE42D, 0xE42E, 0xE42F}) {
            const unsigned char name[3] = {static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code), 0};
            Regist_GraphInitCode(code, name);
        }
        // A number table over a range, with no derivative columns.
        for (int flag : {GSETUP_DERIVATIVE, GSETUP_TABLE_VARIABLE, GSETUP_CELL_WIDTH, GSETUP_GRAPH_TYPE}) {
            saved.push_back({flag, GetGSETUP_FLAG(flag)});
            SetGSETUP_FLAG(flag, 0);
        }
    }
    void TearDown() override {
        for (auto [flag, value] : saved)
            SetGSETUP_FLAG(flag, value);
        GraphWindowFixture::TearDown();
    }
    _COORD_& Rec() { return *engine->coordRecord; }

    // y1 = x/4 (and y2 = x/2 when asked) over 1..5 in the number table,
    // built as its button builds it, and its points plotted in the graph
    // window above by the table's plot button (joined or not).
    void BuildTable(unsigned short plot = 3109, bool second = false) {
        ASSERT_EQ(Store("y1", "x/4", 3123, 1), 0);
        if (second) {
            ASSERT_EQ(Store("y2", "x/2", 3123, 1), 0);
        }
        const char* names[3] = {"\xE4\x2C", "\xE4\x2D", "\xE4\x2E"};
        const char* values[3] = {"1", "5", "1"};
        for (int i = 0; i < 3; ++i) {
            obcd v = graphbcd::Text(values[i]);
            ASSERT_EQ(WriteSystemRealData(names[i], &v), 0);
        }
        ReplaceModuleWindow(3198, nullptr, 1, false);
        Deliver();
        FindWindows();
        ASSERT_NE(table, nullptr);
        TableCommand(3102);
        int rows = 0, columns = 0;
        ASSERT_EQ(table->GetMatSize(rows, columns), 0);
        ASSERT_EQ(rows, 5);
        // The table's plot button: the graph window above the table,
        // drawing the table's points.
        TableCommand(plot);
        ASSERT_NE(graph, nullptr);
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(graph->lastCommand, plot) << (Shown().empty() ? "" : Shown()[0]);
    }
    void FindWindows() {
        table = nullptr;
        graph = nullptr;
        engine = nullptr;
        bitmap = nullptr;
        for (QDModuleWindow* w : {frame->TopWindow(), frame->BottomWindow()}) {
            if (auto* t = dynamic_cast<TableWindow*>(w))
                table = t;
            if (auto* g = dynamic_cast<GraphWindow*>(w)) {
                graph = g;
                engine = g->drawEngine;
                bitmap = g->bitmapWindow;
            }
        }
    }
    void TableCommand(unsigned short id) {
        KitMessage m(SignalType(id), table, nullptr, id);
        table->Message(m);
        Deliver();
        FindWindows();
    }
    void TableKey(unsigned short key) {
        KitMessage m(31, table, nullptr, key);
        table->Message(m);
        Deliver();
    }

    TableWindow* table = nullptr;
    std::vector<std::pair<int, int>> saved;
};

TEST_F(PlotTraceTest, TheArrowsWalkThePointsOfATablePlot) {
    ASSERT_NO_FATAL_FAILURE(BuildTable());
    ASSERT_EQ(Command(3008), 0);
    ASSERT_EQ(graph->penMode, GraphWindow::TraceMode) << (Shown().empty() ? "" : Shown()[0]);
    ASSERT_NE(engine->coordRecord, nullptr);
    ASSERT_TRUE(engine->items[Rec().item]->kindFlags & GK_DATA);
    EXPECT_EQ(Rec().element, 1);
    EXPECT_DOUBLE_EQ(ToDouble(Rec().x), 1);
    EXPECT_DOUBLE_EQ(ToDouble(Rec().y), 0.25);
    EXPECT_EQ(Rec().position, 0);

    Key(608);
    EXPECT_EQ(Rec().element, 1) << "left on the first point stays";
    Key(609);
    EXPECT_EQ(Rec().element, 2);
    EXPECT_DOUBLE_EQ(ToDouble(Rec().x), 2);
    EXPECT_DOUBLE_EQ(ToDouble(FieldValue(1)), 0.5);
    int column = 0;
    engine->Xotoi(column, graphbcd::Num(2));
    EXPECT_EQ(Rec().column, column);
    // The point's coordinates show beside it and follow it.
    ASSERT_NE(engine->intersectionOverlay, nullptr);
    EXPECT_EQ(engine->intersectionOverlay->fullRect.left, bitmap->fullRect.left + column + 10);
    for (int i = 0; i < 6; ++i)
        Key(609);
    EXPECT_EQ(Rec().element, 5) << "right on the last point stays";
    EXPECT_DOUBLE_EQ(ToDouble(Rec().x), 5);

    // A table plot keeps no found points; without them EXE keeps one.
    engine->intersectionCount = 0;
    Key(13);
    EXPECT_EQ(engine->intersectionCount, 0);
    engine->items[Rec().item]->kindFlags &= ~GK_NO_FOUND_POINTS;
    Key(13);
    ASSERT_EQ(engine->intersectionCount, 1);
    EXPECT_DOUBLE_EQ(ToDouble(engine->intersectionData[0].y), 1.25);
    EXPECT_TRUE(Shown().empty());
    Key(27);
    EXPECT_EQ(engine->intersectionOverlay, nullptr);
}

TEST_F(PlotTraceTest, ThePlotButtonsDrawTheTablesPointsJoinedOrNotAndClsRedrawsThem) {
    // Whether ink lies at graph point (x, y), give or take a pixel.
    auto inkAt = [this](double x, double y) {
        int c = 0, r = 0;
        engine->Xotoi(c, graphbcd::Text(std::to_string(x).c_str()));
        engine->Yotoi(r, graphbcd::Text(std::to_string(y).c_str()));
        const int band = graph->fullHeight ? 0 : GraphWindow::BitmapRowOffset();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (bitmap->LayerPixel(GraphLayerGraph, c + dx, r + dy + band) != 0xFFFF)
                    return true;
        return false;
    };
    struct Case {
        unsigned short plot;
        int derivative;
    };
    for (const Case k : {Case{3109, 0}, Case{3110, 0}, Case{3109, 1}, Case{3110, 1}}) {
        SCOPED_TRACE(testing::Message() << k.plot << " derivative " << k.derivative);
        SetGSETUP_FLAG(GSETUP_DERIVATIVE, k.derivative);
        ASSERT_NO_FATAL_FAILURE(BuildTable(k.plot, true));
        ASSERT_EQ(engine->count, 2);
        int rows = 0, columns = 0;
        ASSERT_EQ(table->GetMatSize(rows, columns), 0);
        EXPECT_EQ(columns, k.derivative ? 5 : 3);
        // The second function's values come from its own column, whether
        // or not derivative columns stand between.
        EXPECT_TRUE(inkAt(2, 1));
        EXPECT_TRUE(inkAt(4, 2));
        EXPECT_TRUE(inkAt(2, 0.5));
        // Joined, the segment's middle is drawn too.
        EXPECT_EQ(inkAt(3.5, 1.75), k.plot == 3109);
        // Cls draws the plot again.
        bitmap->ClearLayer(GraphLayerGraph);
        ASSERT_EQ(Command(3013), 0);
        EXPECT_EQ(graph->lastCommand, k.plot);
        EXPECT_TRUE(inkAt(2, 1));
        EXPECT_TRUE(Shown().empty()) << Shown()[0];
    }
    // Without a table there is nothing to plot: the window says so and
    // shows nothing.
    ASSERT_EQ(BMCSDeleteVariable("system", "\xE4\x2F"), 0);
    EXPECT_EQ(Command(3109), 1);
    EXPECT_EQ(graph->lastCommand, 0);
    EXPECT_EQ(engine->count, 0);
    EXPECT_FALSE(Shown().empty());
}

TEST_F(PlotTraceTest, TheTablesCursorDrivesALinkedTraceUntilItLetsGo) {
    ASSERT_NO_FATAL_FAILURE(BuildTable());
    // The plot took the focus: the table has it again for its link.
    kit->pm->MoveFocusTree(table);
    Deliver();
    TableCommand(3009);
    ASSERT_NE(graph, nullptr);
    ASSERT_EQ(graph->penMode, GraphWindow::TraceMode) << (Shown().empty() ? "" : Shown()[0]);
    ASSERT_NE(engine->coordRecord, nullptr);
    EXPECT_EQ(Rec().command, 3009);
    // Onto y1's column, then down the rows: the point follows the row.
    TableKey(609);
    for (int row = 2; row <= 4; ++row) {
        TableKey(607);
        ASSERT_NE(engine->coordRecord, nullptr);
        EXPECT_EQ(Rec().element, table->CursorRow());
        EXPECT_DOUBLE_EQ(ToDouble(Rec().x), table->CursorRow());
    }
    EXPECT_EQ(Rec().element, 4);
    // Esc in the table ends the linked trace.
    TableKey(27);
    EXPECT_EQ(engine->coordRecord, nullptr);
    EXPECT_NE(graph->penMode, GraphWindow::TraceMode);
}

// A value typed into the table's x column while its plot is traced draws
// the plot again and the trace goes on at that row, on its new point.
TEST_F(PlotTraceTest, ATypedValueRedrawsThePlotAndTheTraceGoesOn) {
    ASSERT_NO_FATAL_FAILURE(BuildTable());
    kit->pm->MoveFocusTree(table);
    Deliver();
    TableCommand(3009);
    ASSERT_NE(engine->coordRecord, nullptr);
    TableKey(609);
    TableKey(607);
    TableKey(607);
    ASSERT_EQ(Rec().element, 3);
    // Back to the x column of row 3, where a digit opens the value input.
    TableKey(608);
    ASSERT_EQ(table->CursorColumn(), 0);
    TypeValue("2.5", [this](unsigned short key) { TableKey(key); });
    Deliver();
    ASSERT_NE(engine->coordRecord, nullptr);
    EXPECT_EQ(graph->penMode, GraphWindow::TraceMode);
    EXPECT_EQ(Rec().command, 3009);
    EXPECT_EQ(Rec().element, 3);
    EXPECT_DOUBLE_EQ(ToDouble(Rec().x), 2.5);
    EXPECT_DOUBLE_EQ(ToDouble(Rec().y), 0.625);
    EXPECT_TRUE(Shown().empty()) << Shown()[0];
}

// Points kept by EXE in the graph beside the table are handed to it as new
// rows and stay with those rows: a row inserted above moves them, deleting
// a row deletes its point (its mark goes from the graph).
TEST_F(PlotTraceTest, FoundPointsStayWithTheirTableRows) {
    ASSERT_NO_FATAL_FAILURE(BuildTable());
    // The graph of the functions beside the table (its draw command),
    // traced.
    ASSERT_EQ(frame->OtherWindow(graph), table);
    ASSERT_EQ(Command(3097), 0);
    ASSERT_EQ(engine->count, 1);
    ASSERT_FALSE(engine->items[0]->kindFlags & GK_DATA);
    ASSERT_EQ(Command(3008), 0);
    std::vector<double> kept;
    for (int point = 0; point < 2; ++point) {
        for (int i = 0; i < 20; ++i)
            Key(609);
        kept.push_back(ToDouble(Rec().x));
        Key(13);
    }
    int rows = 0, columns = 0;
    ASSERT_EQ(table->GetMatSize(rows, columns), 0);
    ASSERT_EQ(rows, 7);
    ASSERT_EQ(engine->intersectionCount, 2);
    auto rowsOfPoints = [&] {
        std::vector<int> r;
        for (int i = 0; i < engine->intersectionCount; ++i)
            r.push_back(engine->intersectionData[i].tableRow);
        return r;
    };
    auto x = [&](int row) {
        obcd v{};
        table->GetMatBCD(row, 1, v);
        return ToDouble(v);
    };
    EXPECT_EQ(rowsOfPoints(), (std::vector<int>{6, 7}));
    EXPECT_DOUBLE_EQ(x(6), kept[0]);
    // The mark of a point: ink of the mark layer about it.
    auto marked = [&](double at) {
        int c = 0, r = 0;
        if (engine->Xotoi(c, graphbcd::Text(std::to_string(at).c_str())) |
            engine->Yotoi(r, graphbcd::Text(std::to_string(at / 4).c_str())))
            return false;
        const int band = graph->fullHeight ? 0 : GraphWindow::BitmapRowOffset();
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (bitmap->LayerPixel(GraphLayerMark, c + dx, r + dy + band) != 0xFFFF)
                    return true;
        return false;
    };
    ASSERT_TRUE(marked(kept[0]));
    ASSERT_TRUE(marked(kept[1]));

    // Insert at row 2: both points move down. (The table's cursor went to
    // each new row.)
    ASSERT_EQ(table->CursorRow(), 7);
    while (table->CursorRow() > 2)
        TableKey(606);
    TableCommand(3117);
    EXPECT_EQ(rowsOfPoints(), (std::vector<int>{7, 8}));
    // Delete row 3 (no point): they move up again.
    TableKey(607);
    TableCommand(3118);
    EXPECT_EQ(rowsOfPoints(), (std::vector<int>{6, 7}));
    // Delete the first point's row: its point and mark go.
    while (table->CursorRow() < 6)
        TableKey(607);
    TableCommand(3118);
    ASSERT_EQ(engine->intersectionCount, 1);
    EXPECT_EQ(rowsOfPoints(), (std::vector<int>{6}));
    EXPECT_DOUBLE_EQ(ToDouble(engine->intersectionData[0].x), kept[1]);
    EXPECT_DOUBLE_EQ(x(6), kept[1]);
    EXPECT_FALSE(marked(kept[0]));
    EXPECT_TRUE(marked(kept[1]));
    // And the last.
    TableCommand(3118);
    EXPECT_EQ(engine->intersectionCount, 0);
    EXPECT_FALSE(marked(kept[1]));
    EXPECT_TRUE(Shown().empty()) << Shown()[0];
}

TEST_F(PlotTraceTest, AWebGoesToTheCurveThenToTheDiagonal) {
    int status = 0;
    const QDString code = ConvertToInterMediate(QDString("x/2+1"), &status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(Store("y1", "x", 3123, 1), 0);
    ASSERT_EQ(Command(3097), 0);
    engine->AddGraph(new GraphFunction(code.Text(), 1, 3136, 0, 1, 0, 1, 5, 0x633F));
    const int web = engine->count - 1;
    ASSERT_TRUE(engine->items[web]->kindFlags & GK_WEB);
    graph->penMode = GraphWindow::TraceMode;
    // No initial value stored: the web starts at x = 0 on the x axis.
    ASSERT_EQ(engine->Trace(3008, web, true, true), 0) << (Shown().empty() ? "" : Shown()[0]);
    EXPECT_DOUBLE_EQ(ToDouble(Rec().x), 0);
    EXPECT_DOUBLE_EQ(ToDouble(Rec().y), 0);

    struct Step {
        unsigned short key;
        double x, y;
    };
    // Up to the curve, across to y = x, up again; an arrow starts over with
    // a segment to the curve.
    const Step steps[] = {{13, 0, 1}, {13, 1, 1}, {13, 1, 1.5}, {13, 1.5, 1.5}, {609, 1.5, 1.5}, {13, 1.5, 1.75}};
    for (const Step& s : steps) {
        const int c0 = Rec().column, r0 = Rec().row;
        Key(s.key);
        SCOPED_TRACE(s.key);
        EXPECT_DOUBLE_EQ(ToDouble(Rec().x), s.x);
        EXPECT_DOUBLE_EQ(ToDouble(Rec().y), s.y);
        if (s.key != 13)
            continue;
        // The segment's middle is in the graph image.
        const int band = graph->fullHeight ? 0 : GraphWindow::BitmapRowOffset();
        EXPECT_EQ(bitmap->LayerPixel(GraphLayerGraph, (c0 + Rec().column) / 2, (r0 + Rec().row) / 2 + band), 0xF99B);
    }
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Label(0), "xc=");
}

} // namespace
