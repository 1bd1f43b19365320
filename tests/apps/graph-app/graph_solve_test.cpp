// G-Solve on the graph window: the first solution and the steps to further
// ones, the failures that end the mode, found points, the values typed for
// y-Cal, and the integrals with their shading, values and area icon.
#include <cmath>
#include <functional>
#include <vector>

#include "GraphWindowFixture.h"
#include "apps/graph/GraphAreaBitmap.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphIntersectionVariable.h"
#include "apps/graph/ViewWindow.h"
#include "apps/shared/dialogs/InputDialog.h"
#include "apps/shared/dialogs/LineEdit.h"
#include "core/KitBitmap.h"
#include "system/SystemReals.h"
#include "toolkit/widgets/QDResizableLineEdit.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using namespace graphwindowfixture;

class GSolveTest : public GraphWindowFixture {
protected:
    // Draws the stored functions and starts the command on the only graph.
    void Start(unsigned short code, int mode = GraphWindow::GSolveMode) {
        ASSERT_EQ(Command(3097), 0);
        Command(code);
        ASSERT_EQ(graph->penMode, mode) << (Shown().empty() ? "" : Shown()[0]);
        ASSERT_NE(engine->coordRecord, nullptr);
    }
    _COORD_& Rec() { return *engine->coordRecord; }
    double X() { return ToDouble(Rec().x); }
    double Y() { return ToDouble(Rec().y); }
    // Answers the next value dialog with the texts in turn (OK), then
    // cancels.
    void Answer(std::vector<std::string> texts) {
        static std::function<void()> step;
        static std::vector<std::string> queue;
        queue = std::move(texts);
        step = [this] {
            InputDialog* d = nullptr;
            for (KitThing* t = kit->pm->first; t; t = t->next)
                if (auto* dd = dynamic_cast<InputDialog*>(t))
                    d = dd;
            if (!d)
                return;
            unsigned short button = 1003;
            if (!queue.empty()) {
                // "a|b" fills the two fields of a two-value dialog.
                const std::string& answer = queue.front();
                const size_t bar = answer.find('|');
                d->Field(0)->DataSet(answer.substr(0, bar).c_str());
                if (bar != std::string::npos && d->Field(1))
                    d->Field(1)->DataSet(answer.substr(bar + 1).c_str());
                queue.erase(queue.begin());
                button = 1002;
            }
            KitMessage press(SignalType(button), d, nullptr, button);
            kit->queue->Push(&press);
        };
        SetKitIdleHandler([] { step(); });
    }
};

TEST_F(GSolveTest, RootStepsRightAndStaysOnTheLastRoot) {
    View("-5", "5");
    ASSERT_EQ(Store("y1", "x^2-2", 3123, 1), 0);
    Start(3060);
    EXPECT_NEAR(X(), -std::sqrt(2.0), 1e-11);
    EXPECT_EQ(Label(0), "xc=");
    EXPECT_NEAR(ToDouble(FieldValue(0)), -1.41421356237, 1e-11);
    obcd sx;
    ASSERT_EQ(ReadSystemRealData("\xE4\x30", &sx), 0);
    EXPECT_NEAR(ToDouble(sx), -std::sqrt(2.0), 1e-11);
    // The cursor sits on the root's column.
    ASSERT_NE(graph->traceCursor, nullptr);
    EXPECT_EQ(graph->traceCursor->fullRect.left, bitmap->fullRect.left + Rec().column - 9);
    // The guide line from the y axis along the x axis to the root.
    ASSERT_NE(engine->auxiliaryLineH, nullptr);
    EXPECT_EQ(engine->auxiliaryLineH->fullRect.left, bitmap->fullRect.left + Rec().column);

    // The coordinates beside the point: ten columns right of it, half a
    // text height below.
    KitThing* overlay = engine->intersectionOverlay;
    ASSERT_NE(overlay, nullptr);
    const int h = overlay->fullRect.bottom - overlay->fullRect.top;
    EXPECT_EQ(overlay->fullRect.left, bitmap->fullRect.left + Rec().column + 10);
    EXPECT_EQ(overlay->fullRect.top, ScreenRow(Rec().row) + h / 2);

    Key(609);
    EXPECT_NEAR(X(), std::sqrt(2.0), 1e-11);
    EXPECT_EQ(overlay->fullRect.left, bitmap->fullRect.left + Rec().column + 10) << "it follows the point";
    Key(609);
    EXPECT_NEAR(X(), std::sqrt(2.0), 1e-11) << "no further root: the last one stays";
    EXPECT_EQ(graph->penMode, GraphWindow::GSolveMode);
    EXPECT_TRUE(Shown().empty());
    Key(608);
    EXPECT_NEAR(X(), -std::sqrt(2.0), 1e-11);
    Key(27);
    EXPECT_NE(graph->penMode, GraphWindow::GSolveMode);
    EXPECT_EQ(engine->coordRecord, nullptr);
    EXPECT_EQ(engine->intersectionOverlay, nullptr);
    EXPECT_EQ(engine->auxiliaryLineH, nullptr);

    // With the coordinate display off there is no overlay.
    SetGSETUP_FLAG(GSETUP_COORDINATES, 0);
    Command(3060);
    EXPECT_EQ(graph->penMode, GraphWindow::GSolveMode);
    EXPECT_EQ(engine->intersectionOverlay, nullptr);
}

// An item that shows the window's picture beside its points: the picture
// in place of the coordinates, half its (even) height below the point;
// without a picture, nothing.
TEST_F(GSolveTest, APointPictureStandsInForTheCoordinates) {
    View("-5", "5");
    ASSERT_EQ(Store("y1", "x^2-2", 3123, 1), 0);
    std::vector<unsigned short> pixels(8 * 7, 0x1234);
    const KitBitmap picture = KitConstBitmap16(pixels.data(), 8, 7);
    for (const bool withPicture : {true, false}) {
        SCOPED_TRACE(withPicture);
        engine->pointImage = withPicture ? &picture : nullptr;
        engine->pointImageMode = 1;
        ASSERT_EQ(Command(3097), 0);
        engine->items[0]->kindFlags |= GK_IMAGE_OVERLAY;
        Command(3060);
        ASSERT_EQ(graph->penMode, GraphWindow::GSolveMode);
        KitThing* overlay = engine->intersectionOverlay;
        if (!withPicture) {
            EXPECT_EQ(overlay, nullptr);
            Key(27);
            continue;
        }
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->fullRect.left, bitmap->fullRect.left + Rec().column + 10);
        EXPECT_EQ(overlay->fullRect.top, ScreenRow(Rec().row) + 3);
        EXPECT_EQ(overlay->fullRect.right - overlay->fullRect.left, 8);
        kit->screen->Invalidate(graph->fullRect);
        graph->Draw();
        EXPECT_EQ(Lcd(overlay->fullRect.left + 1, overlay->fullRect.top + 1), 0x1234);
        Key(27);
    }
    engine->pointImage = nullptr;
    engine->pointImageMode = 0;
}

TEST_F(GSolveTest, EachCommandFindsItsFirstSolution) {
    struct Case {
        const char* f;
        unsigned short code;
        const char* xmin;
        const char* xmax;
        double x;
        double y;
    } cases[] = {
        {"sin(x)", 3061, "-6.28", "6.28", -3 * M_PI / 2, 1},
        {"x^2-2", 3062, "-5", "5", 0, -2},
        {"sin(x)", 3205, "-6.28", "6.28", -3 * M_PI / 2, 1},
        {"x^2-2", 3206, "-5", "5", 0, -2},
        {"2*x+3", 3063, "-5", "5", 0, 3},
        {"x^3", 3072, "-5", "5", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.f) + " " + std::to_string(c.code));
        View(c.xmin, c.xmax);
        ASSERT_EQ(Store("y1", c.f, 3123, 1), 0);
        Start(c.code);
        EXPECT_NEAR(X(), c.x, 1e-5);
        EXPECT_NEAR(Y(), c.y, 1e-5);
        Key(27);
    }
}

TEST_F(GSolveTest, MaxStepsToTheNextMaximum) {
    View("-6.28", "6.28");
    ASSERT_EQ(Store("y1", "sin(x)", 3123, 1), 0);
    Start(3061);
    EXPECT_NEAR(X(), -4.71239, 1e-5);
    Key(609);
    EXPECT_NEAR(X(), 1.5708, 1e-4);
}

TEST_F(GSolveTest, FailuresShowTheErrorAndEndTheMode) {
    struct Case {
        const char* f;
        unsigned short code;
        const char* xmin;
    } cases[] = {
        {"x^2+1", 3060, "-5"},  // no root
        {"3", 3061, "-5"},      // a constant has no maximum
        {"x^4", 3072, "-5"},    // no inflection
        {"x", 3063, "1"},       // 0 lies outside the window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        View(c.xmin, "5");
        ASSERT_EQ(Store("y1", c.f, 3123, 1), 0);
        Shown().clear();
        ASSERT_EQ(Command(3097), 0);
        Command(c.code);
        EXPECT_NE(graph->penMode, GraphWindow::GSolveMode);
        ASSERT_EQ(Shown().size(), 1u);
        EXPECT_NE(Shown()[0].find("Not Found"), std::string::npos) << Shown()[0];
    }
}

TEST_F(GSolveTest, ExeStoresFoundPointsUpToThirty) {
    View("-5", "5");
    ASSERT_EQ(Store("y1", "x^2-2", 3123, 1), 0);
    Start(3060);
    Key(13);
    ASSERT_EQ(engine->intersectionCount, 1);
    EXPECT_NEAR(ToDouble(engine->intersectionData[0].x), -std::sqrt(2.0), 1e-11);
    EXPECT_EQ(engine->intersectionData[0].point.command, 3060);
    EXPECT_EQ(engine->intersectionData[0].mark, 1);
    EXPECT_EQ(bitmap->foundPointsPresent, 1);
    EXPECT_EQ(graph->penMode, GraphWindow::GSolveMode) << "the mode goes on";
    // The 31st point is refused with its error; the 30 stay.
    engine->intersectionCount = 30;
    Key(13);
    EXPECT_EQ(engine->intersectionCount, 30);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].find("Maximum number of plots"), std::string::npos);
}

// A stored point carries its own coordinate label: the coordinates beside
// the current point hide while it stands there (the two texts would lie a
// few pixels apart) and show again when it moves on; the same after EXE in
// Tangent, whose point is stored too.
TEST_F(GSolveTest, TheCoordinatesBesideAStoredPointShowOnce) {
    View("-5", "5");
    ASSERT_EQ(Store("y1", "x^2-2", 3123, 1), 0);
    for (const unsigned short command : {3060, 3022}) {
        SCOPED_TRACE(command);
        Start(command, command == 3060 ? GraphWindow::GSolveMode : GraphWindow::TraceMode);
        auto* overlay = dynamic_cast<GraphIntersectionVariable*>(engine->intersectionOverlay);
        ASSERT_NE(overlay, nullptr);
        const KitRect beside = overlay->fullRect;
        EXPECT_EQ(overlay->hidden, 0);
        const auto ink = [&] {
            int n = 0;
            for (int y = beside.top; y < beside.bottom; ++y)
                for (int x = beside.left; x < beside.right; ++x)
                    n += Lcd(x, y) == 0x0000;
            return n;
        };
        const int shownBeside = ink();
        EXPECT_GT(shownBeside, 20) << "the coordinates beside the point";
        Key(13);
        ASSERT_EQ(engine->intersectionCount, 1);
        EXPECT_GT(LayerInk(GraphLayerLabel), 20) << "the stored point's label";
        EXPECT_EQ(overlay->hidden, 1);
        kit->screen->Invalidate(graph->fullRect);
        graph->Draw();
        EXPECT_LT(ink(), shownBeside) << "no second text beside the point";
        Key(609);
        EXPECT_EQ(overlay->hidden, 0) << "moved off the stored point";
        Command(3187);
        engine->intersectionCount = 0;
    }
}

TEST_F(GSolveTest, DeletingAFoundPointMovesItsSwitchesAndImageWithIt) {
    _COORD_ p{};
    for (int i = 0; i < 3; ++i) {
        p.x = graphbcd::Num(i);
        ASSERT_EQ(engine->PushIntersectionData(p), 0);
    }
    KitBitmap picture{};
    engine->intersectionData[2].noMark = 1;
    engine->intersectionData[2].hasImage = 1;
    engine->intersectionData[2].image = &picture;
    EXPECT_EQ(engine->DeleteIntersectionItem(0), 2);
    EXPECT_DOUBLE_EQ(ToDouble(engine->intersectionData[1].x), 2);
    EXPECT_EQ(engine->intersectionData[1].noMark, 1);
    EXPECT_EQ(engine->intersectionData[1].image, &picture);
    // The freed slot keeps nothing of the moved point.
    EXPECT_EQ(engine->intersectionData[2].mark, 0);
    EXPECT_EQ(engine->intersectionData[2].image, nullptr);
    EXPECT_EQ(engine->intersectionData[2].noMark, 0);
    // Off the plot area nothing is stored; an empty list deletes nothing.
    p.position = 256;
    EXPECT_EQ(engine->PushIntersectionData(p), -1);
    EXPECT_EQ(engine->DeleteIntersectionItem(5), 2);
}

TEST_F(GSolveTest, YCalTakesTheEdgesAndAsksAgainOutsideThem) {
    View("-5", "5");
    ASSERT_EQ(Store("y1", "x^2", 3123, 1), 0);
    Answer({"-5.0000000001", "-5"});
    Start(3066);
    SetKitIdleHandler(nullptr);
    EXPECT_DOUBLE_EQ(X(), -5);
    EXPECT_DOUBLE_EQ(Y(), 25);
    ASSERT_EQ(Shown().size(), 1u) << "Domain once";
    EXPECT_NE(Shown()[0].find("Domain"), std::string::npos) << Shown()[0];
}

TEST_F(GSolveTest, XCalFindsEachXForTheTypedY) {
    View("-5", "5");
    ASSERT_EQ(Store("y1", "x^2", 3123, 1), 0);
    Answer({"4"});
    Start(3067);
    SetKitIdleHandler(nullptr);
    EXPECT_NEAR(X(), -2, 1e-11);
    EXPECT_DOUBLE_EQ(Y(), 4);
    Key(609);
    EXPECT_NEAR(X(), 2, 1e-11);
}

// y-Cal asks for the curve's own variable (t or theta) and x-Cal on a
// polar graph for r, keeping the theta it finds.
TEST_F(GSolveTest, CalOnPolarAndParametricGraphs) {
    struct Case {
        const char* name;
        const char* f;
        const char* name2;
        const char* f2;
        short type;
        unsigned short code;
        const char* typed;
        double x, y;
        double theta;  // the system theta afterwards, or NAN
    };
    const Case cases[] = {
        {"r1", "2", nullptr, nullptr, 3125, 3066, "0", 2, 0, NAN},
        {"r1", "\xED\x6E", nullptr, nullptr, 3125, 3066, "1", std::cos(1.0), std::sin(1.0), NAN},
        {"xt1", "t", "yt1", "t/2", 3124, 3066, "2", 2, 1, NAN},
        {"r1", "\xED\x6E", nullptr, nullptr, 3125, 3067, "1", std::cos(1.0), std::sin(1.0), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.f) + " " + std::to_string(c.code) + " at " + c.typed);
        View("-5", "5");
        ASSERT_EQ(Store(c.name, c.f, c.type, 1), 0);
        if (c.name2) {
            ASSERT_EQ(Store(c.name2, c.f2, c.type, 1), 0);
        }
        Answer({c.typed});
        Start(c.code);
        SetKitIdleHandler(nullptr);
        EXPECT_NEAR(X(), c.x, 1e-9);
        EXPECT_NEAR(Y(), c.y, 1e-9);
        if (!std::isnan(c.theta)) {
            obcd theta;
            ASSERT_EQ(ReadSystemRealData("\xE4\x34", &theta), 0);
            EXPECT_NEAR(ToDouble(theta), c.theta, 1e-9);
        }
        EXPECT_TRUE(Shown().empty()) << Shown()[0];
        Key(27);
        // Unticked, the graph is not drawn for the next case.
        ASSERT_EQ(Store(c.name, c.f, c.type, 0), 0);
        if (c.name2) {
            ASSERT_EQ(Store(c.name2, c.f2, c.type, 0), 0);
        }
    }
}

// The conics window shows a solution as plain x and y, with no slope.
TEST_F(GSolveTest, TheConicsWindowShowsPlainCoordinates) {
    View("-5", "5");
    ASSERT_EQ(Store("y1", "x^2-2", 3123, 1), 0);
    const int savedDerivative = GetGSETUP_FLAG(GSETUP_DERIVATIVE);
    SetGSETUP_FLAG(GSETUP_DERIVATIVE, 1);
    const int savedKind = graph->windowKind;
    for (const int kind : {204, 3001}) {
        SCOPED_TRACE(kind);
        graph->windowKind = kind;
        Start(3060);
        EXPECT_EQ(Label(0), "xc=");
        EXPECT_EQ(Label(1), "yc=");
        EXPECT_NEAR(ToDouble(FieldValue(0)), -1.41421356237, 1e-11);
        if (kind == 204)
            EXPECT_EQ(Label(2), "dy/dx=");
        else
            EXPECT_NE(Label(2), "dy/dx=");
        Key(27);
    }
    graph->windowKind = savedKind;
    SetGSETUP_FLAG(GSETUP_DERIVATIVE, savedDerivative);
}

TEST_F(GSolveTest, IntegralBetweenTracedBoundsShadesAndShowsItsValue) {
    View("-5", "5", "-5", "5");
    ASSERT_EQ(Store("y1", "x^2-2", 3123, 1), 0);
    Start(3069, GraphWindow::TraceMode);
    EXPECT_EQ(Rec().command, 3070);
    // Both bounds typed at once, the upper one left of the lower: a bound
    // outside the window is refused and the two are asked again.
    Answer({"1|9", "1|-1"});
    Key('1');
    SetKitIdleHandler(nullptr);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].find("Domain"), std::string::npos) << Shown()[0];
    Shown().clear();
    EXPECT_EQ(Label(0), std::string(GetLang(667)) + "=");
    EXPECT_NEAR(ToDouble(FieldValue(0)), -10.0 / 3, 1e-9);
    EXPECT_EQ(Label(2), "Lower=");
    EXPECT_DOUBLE_EQ(ToDouble(FieldValue(2)), -1);
    EXPECT_DOUBLE_EQ(ToDouble(FieldValue(3)), 1);
    // The shading fills between the curve and the axis inside the bounds
    // only, and the shade item is gone again.
    EXPECT_EQ(engine->count, 1);
    const auto* fill = static_cast<unsigned char*>(bitmap->layers[GraphLayerFill]->data);
    auto inkRows = [&](const char* x) {
        int column = 0, n = 0;
        engine->Xotoi(column, graphbcd::Text(x));
        for (int row = 0; row < bitmap->layers[GraphLayerFill]->height; ++row)
            if (GraphDraw::GetPointColor(column, row, fill) != 0xFFFF)
                ++n;
        return n;
    };
    int top = 0, bottom = 0;
    engine->Yotoi(top, graphbcd::Num(0));
    engine->Yotoi(bottom, graphbcd::Text("-1.75"));
    // At 0.5 the curve is at -1.75: the column's shade pattern (every other
    // pixel) runs from the axis down to the curve.
    EXPECT_NEAR(inkRows("0.5"), (bottom - top) / 2, 2);
    EXPECT_EQ(inkRows("-1.5"), 0);
    EXPECT_EQ(inkRows("1.5"), 0);
}

// The lower bound fixed by EXE, the upper one typed: the integral follows
// at once.
TEST_F(GSolveTest, TypedUpperBoundAfterAFixedLowerOne) {
    View("-5", "5", "-5", "5");
    ASSERT_EQ(Store("y1", "x^2-2", 3123, 1), 0);
    Start(3069, GraphWindow::TraceMode);
    const double lower = X();
    Key(13);
    ASSERT_EQ(Rec().command, 3071);
    Answer({"1"});
    Key('1');
    SetKitIdleHandler(nullptr);
    EXPECT_TRUE(Shown().empty()) << Shown()[0];
    EXPECT_NEAR(ToDouble(FieldValue(0)), (1.0 / 3 - 2) - (lower * lower * lower / 3 - 2 * lower), 1e-9);
    EXPECT_DOUBLE_EQ(ToDouble(FieldValue(3)), 1);
}

TEST_F(GSolveTest, VolumeOfRevolutionOfYEqualsX) {
    View("-2", "2", "-2", "2");
    ASSERT_EQ(Store("y1", "x", 3123, 1), 0);
    Start(3074, GraphWindow::TraceMode);
    Answer({"0"});
    Key('0');
    Key(13);
    Answer({"1"});
    Key('1');
    Key(13);
    SetKitIdleHandler(nullptr);
    EXPECT_TRUE(Shown().empty()) << Shown()[0];
    EXPECT_NEAR(ToDouble(FieldValue(0)), M_PI / 3, 1e-9);
}

TEST_F(GSolveTest, RootBoundedIntegralOverThreeSectorsShowsTheAreaIcon) {
    View("-1", "10", "-2", "2");
    ASSERT_EQ(Store("y1", "sin(x)", 3123, 1), 0);
    Start(3213);
    EXPECT_NEAR(X(), 0, 1e-11);
    Key(13);
    EXPECT_EQ(Rec().command, 3215);
    for (int i = 0; i < 3; ++i)
        Key(609);
    EXPECT_NEAR(X(), 3 * M_PI, 1e-9);
    EXPECT_EQ(engine->sectorCount, 4);
    Key(13);
    EXPECT_TRUE(Shown().empty()) << Shown()[0];
    EXPECT_NEAR(ToDouble(FieldValue(0)), 2, 1e-6) << "the signed integral";
    EXPECT_NEAR(ToDouble(FieldValue(1)), 6, 1e-6) << "the area of the three arches";
    auto* icon = dynamic_cast<GraphAreaBitmap*>(engine->areaIcon);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->fullRect.left, 154 + 17);
    EXPECT_NE(graph->penMode, GraphWindow::GSolveMode);
    // A tap on the icon puts the area into the entry line.
    KitMessage tap(10, icon, nullptr, 0);
    icon->Message(tap);
    EXPECT_EQ(std::string(graph->entryLine->GetText()).substr(0, 6), "Area=6");
}

} // namespace
