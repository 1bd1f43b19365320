// EXE and typed values during a trace: the point kept as a found point,
// the table window beside the graph given the point as a new row, the lower
// bound of an integral fixed, and a typed value outside the view refused.
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "GraphWindowFixture.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphEngineState.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/ViewWindow.h"
#include "apps/shared/dialogs/InputDialog.h"
#include "apps/shared/dialogs/LineEdit.h"
#include "apps/table/TableWindow.h"
#include "runtime/ErrWin.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using namespace graphwindowfixture;

class TraceExeTest : public GraphWindowFixture {
protected:
    void DrawAndTrace() {
        ASSERT_EQ(Command(3097), 0);
        ASSERT_EQ(Command(3008), 0);
        ASSERT_EQ(graph->penMode, GraphWindow::TraceMode) << (Shown().empty() ? "" : Shown()[0]);
        ASSERT_NE(engine->coordRecord, nullptr);
    }
    _COORD_& Rec() { return *engine->coordRecord; }
    static std::string ErrorText(int code) { return GetLang(GetLanNoFromErrorNo(code)); }
};

TEST_F(TraceExeTest, ExeKeepsThePointOnTheAreaOnly) {
    ASSERT_EQ(Store("y1", "x^2", 3123, 1), 0);
    DrawAndTrace();
    engine->intersectionCount = 0;
    for (int i = 0; i < 10; ++i)
        Key(609);
    Key(13);
    ASSERT_EQ(engine->intersectionCount, 1);
    EXPECT_TRUE(graphbcd::Equal(engine->intersectionData[0].x, Rec().x));
    EXPECT_TRUE(graphbcd::Equal(engine->intersectionData[0].y, Rec().y));
    EXPECT_EQ(engine->intersectionData[0].mark, 1);
    EXPECT_EQ(bitmap->foundPointsPresent, 1);
    EXPECT_EQ(graph->penMode, GraphWindow::TraceMode) << "the trace goes on";

    // Far enough right, x^2 leaves the top of the area: nothing is kept.
    while (Rec().position == 0)
        Key(609);
    Key(13);
    EXPECT_EQ(engine->intersectionCount, 1);

    // An item that keeps no found points.
    while (Rec().position != 0)
        Key(608);
    engine->items[Rec().item]->kindFlags |= GK_NO_FOUND_POINTS;
    Key(13);
    EXPECT_EQ(engine->intersectionCount, 1);
    engine->items[Rec().item]->kindFlags &= ~GK_NO_FOUND_POINTS;
    EXPECT_TRUE(Shown().empty());
}

TEST_F(TraceExeTest, AFullListRefusesTheNextPointAndTheTraceGoesOn) {
    ASSERT_EQ(Store("y1", "sin(x)", 3123, 1), 0);
    DrawAndTrace();
    engine->intersectionCount = kGraphIntersectionsMax;
    Key(13);
    EXPECT_EQ(engine->intersectionCount, kGraphIntersectionsMax);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], ErrorText(149));
    EXPECT_EQ(graph->penMode, GraphWindow::TraceMode);
    engine->intersectionCount = 0;
}

TEST_F(TraceExeTest, AParametricTraceKeepsThePointOfItsLastStep) {
    ASSERT_EQ(Store("xt1", "t", 3124, 1), 0);
    ASSERT_EQ(Store("yt1", "t/2", 3124, 1), 0);
    DrawAndTrace();
    engine->intersectionCount = 0;
    for (int i = 0; i < 3; ++i)
        Key(609);
    Key(13);
    ASSERT_EQ(engine->intersectionCount, 1);
    EXPECT_TRUE(graphbcd::Equal(engine->intersectionData[0].x, Rec().x));
    EXPECT_NEAR(ToDouble(engine->intersectionData[0].y), ToDouble(Rec().t) / 2, 1e-12);
}

TEST_F(TraceExeTest, TheTableBesideTheGraphGetsThePointAsARow) {
    for (unsigned short code : {0xE42C, 0xE42D, 0xE42E, 0xE42F}) {
        const unsigned char name[3] = {static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code), 0};
        Regist_GraphInitCode(code, name);
    }
    ASSERT_EQ(Store("y1", "x^2", 3123, 1), 0);
    // Without a table EXE sends nothing and the trace stays.
    DrawAndTrace();
    Key(609);
    Key(13);
    EXPECT_EQ(graph->penMode, GraphWindow::TraceMode);
    Key(27);

    // The table, then the graph drawn above it.
    ReplaceModuleWindow(3198, nullptr, 1, false);
    Deliver();
    ReplaceModuleWindow(3097, nullptr, 1, true);
    Deliver();
    TableWindow* table = nullptr;
    for (QDModuleWindow* w : {frame->TopWindow(), frame->BottomWindow()}) {
        if (auto* t = dynamic_cast<TableWindow*>(w))
            table = t;
        if (auto* g = dynamic_cast<GraphWindow*>(w)) {
            graph = g;
            engine = g->drawEngine;
            bitmap = g->bitmapWindow;
        }
    }
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(frame->OtherWindow(graph), table);
    DrawAndTrace();
    for (int i = 0; i < 4; ++i)
        Key(609);
    const obcd x = Rec().x;
    Key(13);
    EXPECT_TRUE(graphbcd::Equal(engine->traceValue, x));
    int rows = 0, columns = 0;
    ASSERT_EQ(table->GetMatSize(rows, columns), 0);
    ASSERT_EQ(rows, 1);
    obcd cell{}, value{};
    table->GetMatBCD(1, 1, cell);
    table->GetMatBCD(1, 2, value);
    EXPECT_TRUE(graphbcd::Equal(cell, x));
    EXPECT_NEAR(ToDouble(value), ToDouble(x) * ToDouble(x), 1e-9);
    Key(608);
    Key(13);
    ASSERT_EQ(table->GetMatSize(rows, columns), 0);
    EXPECT_EQ(rows, 2) << "every EXE adds a row";
}

TEST_F(TraceExeTest, ExeFixesTheLowerBoundOnlyWhereTheGraphIsDefined) {
    ASSERT_EQ(Store("y1", "1/x", 3123, 1), 0);
    DrawAndTrace();
    Rec().command = 3070;
    int guard = 0;
    while (!graphbcd::IsZero(Rec().x) && guard++ < 200)
        Key(ToDouble(Rec().x) < 0 ? 609 : 608);
    ASSERT_TRUE(graphbcd::IsZero(Rec().x));
    Key(13);
    EXPECT_EQ(Rec().command, 3070) << "undefined: nothing fixed";
    Key(609);
    const obcd x = Rec().x;
    const int column = Rec().column;
    Key(13);
    EXPECT_EQ(Rec().command, 3071);
    EXPECT_TRUE(graphbcd::Equal(Rec().deriv2, x));
    EXPECT_EQ(Rec().column2, column);
    EXPECT_TRUE(graphbcd::Equal(engine->lowerBoundLine, x));
    auto* prompt = dynamic_cast<OBCDPrompt*>(graph->topRightPrompt);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->DataGet15(), GetLang(748));
}

// The typed values each kind of trace asks for, and the range they must
// lie in: outside it Domain shows and the dialog opens again on the typed
// text, without a first key.
TEST_F(TraceExeTest, ATypedValueOutsideTheViewIsRefusedAndAskedAgain) {
    struct Case {
        const char* name;
        const char* first;
        const char* second;
        unsigned short type;
        const char* outside;
        const char* inside;
    };
    const Case cases[] = {
        {"y1", "x/2", nullptr, 3123, "100", "3"},
        {"xt1", "t", "t/2", 3124, "-1", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Store(c.name, c.first, c.type, 1), 0);
        if (c.second) {
            ASSERT_EQ(Store("yt1", c.second, c.type, 1), 0);
        }
        DrawAndTrace();
        Shown().clear();
        std::vector<std::string> opened;
        static std::function<void()> step;
        step = [&] {
            InputDialog* d = nullptr;
            for (KitThing* t = kit->pm->first; t && !d; t = t->next)
                d = dynamic_cast<InputDialog*>(t);
            ASSERT_NE(d, nullptr);
            opened.push_back(d->Field(0)->GetText());
            d->Field(0)->DataSet(opened.size() == 1 ? c.outside : c.inside);
            KitMessage ok(SignalType(1002), d, nullptr, 1002);
            kit->queue->Push(&ok);
        };
        SetKitIdleHandler([] { step(); });
        Key('5');
        SetKitIdleHandler(nullptr);
        ASSERT_EQ(opened.size(), 2u);
        EXPECT_EQ(opened[0], "5") << "the key starts the first input";
        EXPECT_EQ(opened[1], c.outside) << "again on the typed text";
        ASSERT_EQ(Shown().size(), 1u);
        EXPECT_EQ(Shown()[0], ErrorText(16));
        const obcd& moved = c.second ? Rec().t : Rec().x;
        EXPECT_EQ(ToDouble(moved), std::atof(c.inside));
        EXPECT_EQ(graph->penMode, GraphWindow::TraceMode);
        Key(27);
        // Unticked, the graph is not drawn for the next case.
        ASSERT_EQ(Store(c.name, c.first, c.type, 0), 0);
        if (c.second) {
            ASSERT_EQ(Store("yt1", c.second, c.type, 0), 0);
        }
    }
}

// Beside the interactive derivative application a typed x is handed to
// it, and its trace module keeps the point where it is when the x is not in
// its table.
TEST_F(TraceExeTest, ATypedXBesideTheDerivativeApplicationMayKeepThePoint) {
    for (unsigned short code : {0xE42C, 0xE42D, 0xE42E, 0xE42F}) {
        const unsigned char name[3] = {static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code), 0};
        Regist_GraphInitCode(code, name);
    }
    ASSERT_EQ(Store("y1", "x^2", 3123, 1), 0);
    // The graph below, a table above it.
    ReplaceModuleWindow(3097, nullptr, 1, false);
    Deliver();
    ReplaceModuleWindow(3198, nullptr, 1, true);
    Deliver();
    QDModuleWindow* top = frame->TopWindow();
    ASSERT_NE(top, nullptr);
    for (QDModuleWindow* w : {frame->TopWindow(), frame->BottomWindow()})
        if (auto* g = dynamic_cast<GraphWindow*>(w)) {
            graph = g;
            engine = g->drawEngine;
            bitmap = g->bitmapWindow;
        }
    ASSERT_NE(top, graph);
    // The window above stands in for the derivative application's trace
    // module.
    const unsigned char keptType = top->type;
    top->type = 196;
    static int answer = 0;
    static double asked = 0;
    gGraphEngine.getMovePos = [](QDModuleWindow*, short*, obcd* x) {
        asked = ToDouble(*x);
        return answer;
    };
    for (const int a : {-2, 0}) {
        SCOPED_TRACE(a);
        answer = a;
        asked = 0;
        DrawAndTrace();
        const double before = ToDouble(Rec().x);
        Key(13);
        ASSERT_EQ(engine->intersectionCount, 1);
        bitmap->ClearLayer(GraphLayerMark);
        TypeValue("3");
        EXPECT_EQ(asked, 3);
        EXPECT_EQ(ToDouble(engine->typedX), 3);
        EXPECT_EQ(ToDouble(Rec().x), a == 0 ? 3 : before);
        EXPECT_EQ(LayerInk(GraphLayerMark) > 0, a == 0) << "the stored points shown again when the point moves";
        Key(27);
    }
    gGraphEngine.getMovePos = nullptr;
    top->type = keptType;
}

// "Link" from the summary table: the table's cursor x moves the point,
// an x beyond the plot area parks it at the edge, and the table's end
// word ends the trace.
// The value input may have covered the stored points: once a typed x is
// taken they are shown again.
TEST_F(TraceExeTest, ATypedXShowsTheStoredPointsAgain) {
    ASSERT_EQ(Store("y1", "x^2", 3123, 1), 0);
    DrawAndTrace();
    Key(609);
    Key(13);
    ASSERT_EQ(engine->intersectionCount, 1);
    ASSERT_GT(LayerInk(GraphLayerMark), 0);
    bitmap->ClearLayer(GraphLayerMark);
    TypeValue("1");
    EXPECT_EQ(ToDouble(Rec().x), 1);
    EXPECT_GT(LayerInk(GraphLayerMark), 0);
}

TEST_F(TraceExeTest, TheSummaryTableDrivesALinkedTrace) {
    for (unsigned short code : {0xE42C, 0xE42D, 0xE42E, 0xE42F}) {
        const unsigned char name[3] = {static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code), 0};
        Regist_GraphInitCode(code, name);
    }
    ASSERT_EQ(Store("y1", "x^2", 3123, 1), 0);
    ReplaceModuleWindow(3198, nullptr, 1, false);
    Deliver();
    ReplaceModuleWindow(3097, nullptr, 1, true);
    Deliver();
    TableWindow* table = nullptr;
    for (QDModuleWindow* w : {frame->TopWindow(), frame->BottomWindow()}) {
        if (auto* t = dynamic_cast<TableWindow*>(w))
            table = t;
        if (auto* g = dynamic_cast<GraphWindow*>(w)) {
            graph = g;
            engine = g->drawEngine;
            bitmap = g->bitmapWindow;
        }
    }
    ASSERT_NE(table, nullptr);
    // The table beside stands in for the summary table.
    const unsigned char keptType = table->type;
    table->type = 218;
    ASSERT_EQ(Command(3097), 0);
    ASSERT_EQ(Command(3011), 0);
    ASSERT_EQ(graph->penMode, GraphWindow::TraceMode);
    auto link = [&](const char* x, int32_t word) {
        table->summaryValue = graphbcd::Text(x);
        KitMessage m(50056, graph, table, 3120);
        std::memset(&m.raw, 0, sizeof m.raw);
        std::memcpy(&m.raw, &word, sizeof word);
        graph->Message(m);
        Deliver();
    };
    link("1.5", 0);
    ASSERT_NE(engine->coordRecord, nullptr);
    EXPECT_DOUBLE_EQ(ToDouble(Rec().x), 1.5);
    EXPECT_DOUBLE_EQ(ToDouble(Rec().y), 2.25);
    EXPECT_EQ(Rec().position, 0);
    EXPECT_EQ(Field(0), "xc=1.5");
    link("100", 0);
    EXPECT_EQ(Rec().column, engine->clientRight) << "parked at the right edge";
    link("-100", 0);
    EXPECT_EQ(Rec().column, engine->clientLeft) << "parked at the left edge";
    link("0", 1);
    EXPECT_NE(graph->penMode, GraphWindow::TraceMode) << "the table ended the link";
    EXPECT_TRUE(Shown().empty()) << Shown()[0];
    table->type = keptType;
}

} // namespace
