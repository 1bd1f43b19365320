// What trace and the later point commands share: the coordinate box by
// display type, derivatives at a point, graph selection, label placement
// of found points, and panning with the pen.
#include <cmath>

#include "GraphWindowFixture.h"
#include "apps/graph/GraphBlink.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphPromptTexts.h"
#include "apps/graph/ViewWindow.h"
#include "system/SystemReals.h"

namespace {

using namespace graphwindowfixture;

class PointToolsTest : public GraphWindowFixture {
protected:
    // Draws the checked functions and gives the engine a fresh record.
    _COORD_& Record(int command) {
        EXPECT_EQ(Command(3097), 0);
        delete engine->coordRecord;
        engine->coordRecord = new _COORD_();
        engine->coordRecord->command = command;
        return *engine->coordRecord;
    }
};

TEST_F(PointToolsTest, TheCoordinateBoxLabelsThePointByItsDisplayType) {
    ASSERT_EQ(Store("y1", "x", 3123, 1), 0);
    _COORD_& rec = Record(3008);
    rec.x = graphbcd::Num(2);
    rec.y = graphbcd::Num(3);
    rec.r = graphbcd::Num(4);
    rec.t = graphbcd::Num(5);
    struct Case {
        uint16_t type;
        int command;
        int derivative;
        uint32_t flags;
        std::string ll, lr, ul, ur;
    };
    const std::string theta = "\xED\x6E";
    const Case cases[] = {
        {1, 3008, 0, 0x100, "xc=", "yc=", "-", "-"},
        {1, 3008, 1, 0x100, "xc=", "yc=", "-", "dy/dx="},
        {1, 3060, 1, 0x100, "xc=", "yc=", "dy/dx=", "-"},
        // A y greater-or-equal inequality under Trace, and under Root.
        {1, 3008, 0, 0x1B8, "xc=", "yc\xEE\x13", "-", "-"},
        {1, 3060, 0, 0x1B8, "xc=", "yc=", "-", "-"},
        {1, 3231, 0, 0x100, "xc=", "yc=", "-", std::string(GetLang(2802))},
        {2, 3008, 1, 0x400, "rc=", theta + "c=", "dr/d" + theta + "=", "dy/dx="},
        {3, 3008, 0, 0x401, "xc=", "yc=", "tc=", "-"},
        {3, 3008, 1, 0x401, "tc=", "dy/dx=", "dx/dt=", "dy/dt="},
        {17, 3008, 0, 0x800, "xc=", "Fc=", "-", "-"},
        {0, 3008, 0, 0x100, "-", "-", "-", "-"},
        {23, 3008, 0, 0x100, "-", "-", "-", "-"},
    };
    for (const Case& c : cases) {
        rec.displayType = c.type;
        rec.command = c.command;
        rec.derivative = c.derivative;
        rec.itemFlags = c.flags;
        engine->SetCoordBox(rec);
        engine->DispCoord4(rec);
        const std::string at = std::to_string(c.type) + "/" + std::to_string(c.command);
        // Each field shows its label followed by the value.
        const std::string* want[4] = {&c.ll, &c.lr, &c.ul, &c.ur};
        for (int i = 0; i < 4; ++i) {
            const std::string shown = Field(i);
            EXPECT_EQ(shown.substr(0, want[i]->size()), *want[i]) << at << " field " << i;
            if (*want[i] == "-") {
                EXPECT_EQ(shown, "-") << at << " field " << i;
            }
        }
    }
    // A box plot's sixth element leaves the field as it was.
    rec.displayType = 18;
    rec.element = 6;
    engine->SetCoordBox(rec);
    engine->DispCoord4(rec);
    EXPECT_EQ(Field(0), "");
    EXPECT_EQ(Field(1), "-");
}

TEST_F(PointToolsTest, DerivativeStepsAndQuotients) {
    struct Step {
        const char* at;
        double h;
    };
    for (const Step& s : {Step{"0", 1e-8}, Step{"250", 1e-6}, Step{"-0.05", 1e-10}}) {
        obcd v = graphbcd::Text(s.at), h;
        SetDelta(v, h);
        EXPECT_DOUBLE_EQ(ToDouble(h), s.h) << s.at;
    }

    ASSERT_EQ(Store("y1", "x^2", 3123, 1), 0);
    ASSERT_EQ(Store("x2", "y^2", 3126, 1), 0);
    _COORD_& rec = Record(3008);
    ASSERT_EQ(engine->count, 2);
    rec.x = graphbcd::Num(3);
    rec.y = graphbcd::Num(9);
    rec.itemFlags = engine->items[0]->kindFlags;
    EXPECT_EQ(engine->items[0]->CalcDerivative(rec, 1, 0), 0);
    EXPECT_NEAR(ToDouble(rec.slope), 6, 1e-6);
    EXPECT_NEAR(ToDouble(rec.reciprocalSlope), 1.0 / 6, 1e-6);
    obcd published;
    ASSERT_EQ(ReadSystemRealData("\xE4\x30", &published), 0);
    EXPECT_TRUE(graphbcd::Equal(published, rec.x)) << "x is left in the system real";

    // x = y^2: the slope is dy/dx = 1 / (2y).
    rec.x = graphbcd::Num(4);
    rec.y = graphbcd::Num(2);
    rec.itemFlags = engine->items[1]->kindFlags;
    EXPECT_EQ(engine->items[1]->CalcDerivative(rec, 1, 0), 0);
    EXPECT_NEAR(ToDouble(rec.slope), 0.25, 1e-6);
    EXPECT_NEAR(ToDouble(rec.reciprocalSlope), 4, 1e-6);
}

TEST_F(PointToolsTest, TheTangentAtACornerCannotBeSolved) {
    ASSERT_EQ(Store("y1", "abs(x)", 3123, 1), 0);
    _COORD_& rec = Record(3022);
    rec.x = graphbcd::Num(0);
    rec.y = graphbcd::Num(0);
    rec.itemFlags = engine->items[0]->kindFlags;
    EXPECT_EQ(engine->items[0]->CalcDerivativeXY(rec, 1, 1), 27);
}

TEST_F(PointToolsTest, AParametricPointHoldingAnErrorKeepsItInTheDerivatives) {
    ASSERT_EQ(Store("xt1", "t", 3124, 1), 0);
    ASSERT_EQ(Store("yt1", "t^2", 3124, 1), 0);
    _COORD_& rec = Record(3008);
    rec.itemFlags = engine->items[0]->kindFlags;
    rec.t = graphbcd::Num(1);
    rec.x = graphbcd::ErrorValue(5);
    rec.y = graphbcd::Num(1);
    EXPECT_EQ(engine->items[0]->CalcDerivativeT(rec, 1, 0), 5);
    for (const obcd* v : {&rec.deriv2, &rec.deriv3}) {
        obcd c = *v;
        EXPECT_EQ(Cal_werror_OBC(&c), 5);
    }
    obcd slope = rec.slope;
    EXPECT_EQ(Cal_werror_OBC(&slope), 3);

    // A good point: dx/dt 1, dy/dt 2t, dy/dx 2t.
    rec.x = graphbcd::Num(1);
    EXPECT_EQ(engine->items[0]->CalcDerivativeT(rec, 1, 0), 0);
    EXPECT_NEAR(ToDouble(rec.deriv2), 1, 1e-6);
    EXPECT_NEAR(ToDouble(rec.deriv3), 2, 1e-6);
    EXPECT_NEAR(ToDouble(rec.slope), 2, 1e-6);
}

TEST_F(PointToolsTest, SelectionChoosesAtOnceWhenThereIsNoChoice) {
    ASSERT_EQ(Store("y1", "x", 3123, 1), 0);
    {
        _COORD_& rec = Record(3060);
        EXPECT_EQ(engine->ShikiSellect(), 5);
        EXPECT_EQ(rec.firstItem, 0);
        EXPECT_EQ(graph->blinkMarker, nullptr);
    }
    ASSERT_EQ(Store("y2", "x+1", 3123, 1), 0);
    {
        // Intersection with exactly two graphs takes both.
        _COORD_& rec = Record(3064);
        EXPECT_EQ(engine->ShikiSellect(), 5);
        EXPECT_EQ(rec.firstItem, 0);
        EXPECT_EQ(rec.secondItem, 1);
    }
    {
        // Root with two: the first blinks and the keys choose.
        _COORD_& rec = Record(3060);
        EXPECT_EQ(engine->ShikiSellect(), 0);
        EXPECT_NE(graph->blinkMarker, nullptr);
        EXPECT_EQ(rec.item, 0);
        EXPECT_EQ(engine->ShikiSellect(KitMessage(31, nullptr, nullptr, 607)), 0);
        EXPECT_EQ(rec.item, 1);
        EXPECT_EQ(engine->ShikiSellect(KitMessage(31, nullptr, nullptr, 13)), 5);
        EXPECT_EQ(rec.firstItem, 1);
        EXPECT_EQ(graph->blinkMarker, nullptr);
    }
}

TEST_F(PointToolsTest, ASolveCommandBlinksTheCandidatesAndTakesExe) {
    ASSERT_EQ(Store("y1", "x", 3123, 1), 0);
    ASSERT_EQ(Store("y2", "x+1", 3123, 1), 0);
    ASSERT_EQ(Command(3097), 0);
    ASSERT_EQ(Command(3060), 0);
    ASSERT_EQ(graph->penMode, GraphWindow::SelectGraph);
    ASSERT_NE(engine->coordRecord, nullptr);
    EXPECT_NE(graph->blinkMarker, nullptr);
    // The highlight holds the offered graph in its blink colour.
    int lit = 0;
    for (int c = engine->clientLeft; c <= engine->clientRight; ++c)
        for (int r = engine->clientTop; r <= engine->clientBottom; ++r)
            lit += bitmap->LayerPixel(GraphLayerHighlight, c, r) == 0xFFE0;
    EXPECT_GT(lit, 50);
    Key(607);
    EXPECT_EQ(engine->coordRecord->item, 1);
    Key(13);
    // The chosen graph's root is searched: y2 = x + 1 crosses at -1.
    EXPECT_EQ(graph->penMode, GraphWindow::GSolveMode);
    EXPECT_EQ(graph->blinkMarker, nullptr);
    ASSERT_NE(engine->coordRecord, nullptr);
    EXPECT_EQ(engine->coordRecord->item, 1);
    EXPECT_DOUBLE_EQ(ToDouble(engine->coordRecord->x), -1);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(PointToolsTest, SteppingVisitsListElementsAndEndsWithoutAnAdmittedItem) {
    ASSERT_EQ(Store("y1", "{1,2,3}x", 3123, 1), 0);
    ASSERT_EQ(Store("xt2", "t", 3124, 1), 0);
    ASSERT_EQ(Store("yt2", "t", 3124, 1), 0);
    _COORD_& rec = Record(3008);
    ASSERT_EQ(engine->count, 2);
    rec.item = 0;
    rec.element = 1;
    std::vector<std::pair<int, int>> seen;
    for (int i = 0; i < 5; ++i) {
        engine->ChangeShiki(607);
        seen.emplace_back(rec.item, rec.element);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 2}, {0, 3}, {1, 1}, {0, 1}, {0, 2}}));

    // Root admits no parametric graph: from one, the walk ends after a round
    // and nothing moves.
    rec.command = 3060;
    // The item is only dressed as parametric for the walk: its own kind goes
    // back before the engine frees it, which frees by kind.
    const auto ownKind = engine->items[0]->kindFlags;
    engine->items[0]->kindFlags = GK_T | GK_PARAMETRIC;
    rec.item = 1;
    rec.element = 1;
    EXPECT_EQ(engine->ChangeShiki(607), 2);
    EXPECT_EQ(rec.item, 1);
    engine->items[0]->kindFlags = ownKind;
}

TEST_F(PointToolsTest, BlinkColours) {
    EXPECT_EQ(GraphBlinkColour(0x0000), 0xFFE0);
    EXPECT_EQ(GraphBlinkColour(0x633F), 0xFFE0);
    EXPECT_EQ(GraphBlinkColour(0x0660), static_cast<unsigned short>(~0x0660));
    // A green list: element 2 takes the next colour of the cycle.
    EXPECT_EQ(GraphListElementColour(0x0660, 1), 0x0660);
    EXPECT_EQ(GraphListElementColour(0x0660, 2), 0xF99B);
}

TEST_F(PointToolsTest, LabelsGoWhereTheyFitAndGuideDotsEveryThirdPixel) {
    ASSERT_EQ(Command(3097 + 0), 1) << "nothing checked: only the axes";
    EXPECT_EQ(SearchMin(nullptr, 0), 0);
    unsigned values[] = {5, 3, 3, 9};
    EXPECT_EQ(SearchMin(values, 4), 1);

    graph->fullHeight = 1;
    auto place = [&](int column, int row, int* dx, int* dy) {
        obcd x, y;
        engine->Xitoo(x, column);
        engine->Yitoo(y, row);
        graph->GetBestPosition(&x, &y, dx, dy, 40, 10, true);
    };
    int dx = 0, dy = 0;
    place(engine->clientRight - 3, engine->clientTop + 60, &dx, &dy);
    EXPECT_EQ(dx, -5 - 40) << "a point at the right edge is labelled on its left";
    place(engine->clientLeft + 200, engine->clientTop + 60, &dx, &dy);
    EXPECT_EQ(dx, 5);
    EXPECT_EQ(dy, -5);
    // A box larger than the area fits nowhere: candidate 0.
    obcd x, y;
    engine->Xitoo(x, 100);
    engine->Yitoo(y, 100);
    graph->GetBestPosition(&x, &y, &dx, &dy, 2000, 2000, true);
    EXPECT_EQ(dx, 5);
    EXPECT_EQ(dy, -1000);

    // A found point: its mark, and the guide dots on multiples of 3.
    engine->Xitoo(engine->intersectionData[0].x, 100);
    engine->Yitoo(engine->intersectionData[0].y, 50);
    engine->intersectionCount = 1;
    graph->DrawIntersection();
    EXPECT_NE(bitmap->LayerPixel(GraphLayerMark, 100, 50), 0xFFFF);
    int origin = 0;
    engine->Yotoi(origin, graphbcd::Num(0));
    int onThree = 0, offThree = 0;
    for (int r = 56; r < origin; ++r) {
        const bool dark = bitmap->LayerPixel(GraphLayerMark, 100, r) == 0x0000;
        (r % 3 == 0 ? onThree : offThree) += dark;
    }
    EXPECT_GT(onThree, 10);
    EXPECT_EQ(offThree, 0);
    engine->intersectionCount = 0;
}

TEST_F(PointToolsTest, APenDragPansByItsPixelsAndATapDoesNot) {
    ASSERT_EQ(Store("y1", "x", 3123, 1), 0);
    ASSERT_EQ(Command(3097), 0);
    ASSERT_EQ(graph->penMode, GraphWindow::PanWait);
    const double xmin = ToDouble(engine->viewWindow.xmin), ymin = ToDouble(engine->viewWindow.ymin);
    const double xdot = ToDouble(engine->viewWindow.xdot), ydot = ToDouble(engine->viewWindow.ydot);
    const int x0 = bitmap->fullRect.left + 150, y0 = bitmap->fullRect.top + 80;

    // A tap: a short way, and also a long way in fewer than five events.
    Pen(10, x0, y0);
    Pen(9, x0 + 5, y0 + 5);
    Pen(11, x0 + 9, y0 + 9);
    EXPECT_EQ(ToDouble(engine->viewWindow.xmin), xmin);
    Pen(10, x0, y0);
    Pen(11, x0 + 40, y0);
    EXPECT_EQ(ToDouble(engine->viewWindow.xmin), xmin);
    EXPECT_EQ(graph->penMode, GraphWindow::PanWait);

    // A drag of 30 right and 12 down moves the view left and up.
    Pen(10, x0, y0);
    for (int i = 1; i <= 6; ++i)
        Pen(9, x0 + 5 * i, y0 + 2 * i);
    Pen(11, x0 + 30, y0 + 12);
    EXPECT_NEAR(ToDouble(engine->viewWindow.xmin), xmin - 30 * xdot, 1e-9);
    EXPECT_NEAR(ToDouble(engine->viewWindow.ymin), ymin + 12 * ydot, 1e-9);
    EXPECT_EQ(graph->penMode, GraphWindow::PanWait);
    EXPECT_TRUE(Shown().empty());

    // Box: the dragged box becomes the view.
    ASSERT_EQ(Command(3035), 0);
    ASSERT_EQ(graph->penMode, GraphWindow::BoxWait);
    const double left = ToDouble(engine->viewWindow.xmin);
    Pen(10, x0, y0);
    EXPECT_EQ(graph->penMode, GraphWindow::BoxDrag);
    Pen(9, x0 + 30, y0 + 20);
    Pen(11, x0 + 60, y0 + 40);
    EXPECT_GT(ToDouble(engine->viewWindow.xmin), left);
    EXPECT_NEAR(ToDouble(engine->viewWindow.xmax) - ToDouble(engine->viewWindow.xmin), 60 * xdot, 3 * xdot);
    EXPECT_EQ(graph->penMode, GraphWindow::PanWait);
}

} // namespace
