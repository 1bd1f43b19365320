// G-Solve on the picture plot's graph: the function drawn on the graph is
// solved for its roots, extrema and y-intercept over the view window
// x in [-7.7, 7.7] (one pixel 0.05); the status line shows "x,y:(...)", the
// arrows step between the points and stop at the last one, and what cannot
// be found says "Not Found".
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PicturePlotFixture.h"
#include "apps/geometry-objects/GFunction.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphCursor.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/pictureplot/PPCalcGraph.h"
#include "apps/pictureplot/PicturePlotGeomWindow.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "support/BcdText.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/widgets/KitStatusBar.h"

namespace {

using namespace pptest;

constexpr int kRoot = 3060, kMax = 3061, kMin = 3062, kIntercept = 3063;

class PicturePlotSolve : public PicturePlotWindow {
protected:
    void SetUp() override {
        PicturePlotWindow::SetUp();
        Start();
        g = window->graphWindow;
        ASSERT_NE(g, nullptr);
        // The sheet has the keys at start: the graph is chosen first.
        frame->ShowWindow(g, true);
        kit->queue->Flush();
        ASSERT_EQ(frame->ActiveWindow(), g);
        g->geomWindow->Zoom(s_region(SCReal(QDString("-7.7")), SCReal(QDString("-5")), SCReal(QDString("7.7")),
                                     SCReal(QDString("5"))));
    }
    // The function is the only graph function on the graph.
    void Draw(const char* text) {
        for (gobject* o : g->objects.live()) g->objects.remove(o);
        g->objects.add(new gfunction(QDString(text)));
    }
    void Command(int kind) {
        Errors().clear();
        g->OnGraphSolveCommand(kind);
    }
    void Key(short key) {
        KitMessage m(31, g, nullptr, static_cast<unsigned short>(key));
        g->OnKey(m);
    }
    std::string Status() {
        KitStatusBar* bar = g->ParentStatusBar();
        KitPrompt* p = bar ? bar->GetPrompt(1) : nullptr;
        return p && p->GetText() ? p->GetText() : "";
    }
    double X() { return graphbcd::IsNumber(g->solvePoint->x) ? std::stod(bcdtest::T(g->solvePoint->x)) : NAN; }
    std::string XText() { return bcdtest::T(g->solvePoint->x); }

    PicturePlotGraphModuleWindow* g = nullptr;
};

TEST_F(PicturePlotSolve, RootsOfXSquaredMinusTwoStepAndStopAtTheLast) {
    Draw("x^2-2");
    Command(kRoot);
    ASSERT_EQ(g->cursorState, 7);
    ASSERT_NE(g->solvePoint, nullptr);
    // Newton's precision, not a short decimal: √2 to 10 digits and more.
    EXPECT_NEAR(X(), -std::sqrt(2.0), 1e-12);
    EXPECT_GT(XText().size(), 8u) << XText();
    EXPECT_EQ(Status().substr(0, 5), "x,y:(") << Status();
    EXPECT_NE(Status().find(",0)"), std::string::npos) << "y is shown as the target: " << Status();
    ASSERT_NE(g->cursor, nullptr);
    EXPECT_EQ(g->solvePoint->position, 0);
    // The cross is centred where the graph view draws the root.
    const QDPoint at = g->geomWindow->worldWindow->WorldToScreen(s_point(SCReal(g->solvePoint->x), SCReal()));
    EXPECT_EQ(g->cursor->fullRect.left + 9, at.x);
    EXPECT_EQ(g->cursor->fullRect.top + 9, at.y);

    Key(609);
    EXPECT_NEAR(X(), std::sqrt(2.0), 1e-12);
    const std::string second = Status();
    EXPECT_NE(second.find("1.414213562"), std::string::npos) << second;

    // Nothing further right: cursor and text stay.
    Key(609);
    EXPECT_EQ(g->cursorState, 7);
    EXPECT_NEAR(X(), std::sqrt(2.0), 1e-12);
    EXPECT_EQ(Status(), second);
    EXPECT_TRUE(Errors().empty());

    Key(608);
    EXPECT_NEAR(X(), -std::sqrt(2.0), 1e-12);
    Key(27);
}

TEST_F(PicturePlotSolve, FirstResultsOfEachKind) {
    struct Case {
        const char* function;
        int kind;
        const char* x;  // exact text of the result, or null for "Not Found"
    } const cases[] = {
        {"x-3", kRoot, "3"},
        {"(x-2)^2", kMin, "2"},
        {"-(x+1.5)^2+4", kMax, "-1.5"},
        {"x^3-3x", kMax, "-1"},
        {"x^3-3x", kMin, "1"},
        {"x+1", kIntercept, "0"},
        {"4", kMax, nullptr},
        {"4", kMin, nullptr},
        {"x^2+1", kRoot, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.function) + " " + std::to_string(c.kind));
        Draw(c.function);
        Command(c.kind);
        if (c.x) {
            EXPECT_TRUE(Errors().empty()) << Errors().front();
            ASSERT_EQ(g->cursorState, 7);
            EXPECT_EQ(XText(), c.x);
            EXPECT_EQ(Status().substr(0, 5), "x,y:(");
        } else {
            ASSERT_EQ(Errors().size(), 1u);
            EXPECT_NE(Errors().front().find("Not Found"), std::string::npos) << Errors().front();
            EXPECT_EQ(g->cursorState, 0);
            EXPECT_EQ(g->cursor, nullptr);
        }
    }
}

TEST_F(PicturePlotSolve, InterceptOutsideTheRangeAndFunctionsWithoutValues) {
    g->geomWindow->Zoom(s_region(SCReal(QDString("1")), SCReal(QDString("-5")), SCReal(QDString("16.4")),
                                 SCReal(QDString("5"))));
    Draw("x+1");
    Command(kIntercept);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors().front().find("Not Found"), std::string::npos);
    EXPECT_EQ(g->cursorState, 0);

    // No value anywhere on the graph: the command ends without a word, and a
    // search over the range finds nothing.
    Draw("ln(x-100)");
    Command(kRoot);
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(g->cursorState, 0);
    ASSERT_NE(g->solvePoint, nullptr);
    obcd target = graphbcd::Num(0), start = g->viewWindow.xmin, result = graphbcd::ErrorValue(3);
    EXPECT_EQ(g->GraphSolveX(609, target, start, result, kRoot), 21);
    obcd startM = g->viewWindow.xmin, resultM = graphbcd::ErrorValue(3);
    EXPECT_EQ(g->GraphSolveM(kMax, 609, startM, resultM), 21);
}

TEST_F(PicturePlotSolve, RootsOnPixelsAreFoundOnceEachWay) {
    // 0 and 1 both lie on grid points of the scan.
    Draw("x^2-x");
    Command(kRoot);
    EXPECT_EQ(XText(), "0");
    Key(609);
    EXPECT_EQ(XText(), "1");
    Key(609);
    EXPECT_EQ(XText(), "1");
    Key(608);
    EXPECT_EQ(XText(), "0");
    Key(608);
    EXPECT_EQ(XText(), "0");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PicturePlotSolve, WithoutAGraphFunctionTheStatusAsksForOne) {
    Command(kRoot);
    EXPECT_EQ(Status(), "Need series selected");
    EXPECT_EQ(g->cursorState, 0);
    // Two functions and none selected: still none to take.
    Draw("x");
    g->objects.add(new gfunction(QDString("x+1")));
    Command(kRoot);
    EXPECT_EQ(Status(), "Need series selected");
}

TEST_F(PicturePlotSolve, WorldToPixel) {
    // x from 0 and y from 0 by 0.1 a pixel, on the full-height graph area
    // (the graph alone in the application area).
    ASSERT_TRUE(frame->HideSecondWindow());
    kit->queue->Flush();
    g->viewWindow.xmin = bcdtest::X("0");
    g->viewWindow.xdot = bcdtest::X("0.1");
    g->viewWindow.xmax = bcdtest::X("30.8");
    g->viewWindow.ymin = bcdtest::X("0");
    g->viewWindow.ydot = bcdtest::X("0.1");
    ASSERT_EQ(g->graphLeft, 2);
    ASSERT_EQ(g->graphBottom, 424);
    struct Case {
        const char* v;
        unsigned flags;
        int pixel;  // -1: not set
    } const xs[] = {{"1.5", 0, 17}, {"0", 0, 2}, {"30.8", 0, 310}, {"31", 0x400, -1},
                    {"-0.1", 0x800, -1}, {"1E+20", 0x400, -1}, {"-1E+20", 0x800, -1}},
            ys[] = {{"2", 0, 404}, {"0", 0, 424}, {"43", 0x100, -1}, {"-0.1", 0x200, -1}, {"-1E+20", 0x200, -1}};
    for (const Case& c : xs) {
        SCOPED_TRACE(std::string("x ") + c.v);
        int px = -1;
        EXPECT_EQ(g->Xotoi(px, bcdtest::X(c.v)), c.flags);
        if (c.pixel >= 0) { EXPECT_EQ(px, c.pixel); }
    }
    for (const Case& c : ys) {
        SCOPED_TRACE(std::string("y ") + c.v);
        int py = -1;
        EXPECT_EQ(g->Yotoi(py, bcdtest::X(c.v)), c.flags);
        if (c.pixel >= 0) { EXPECT_EQ(py, c.pixel); }
    }
    int px = 0, py = 0;
    EXPECT_EQ(g->Xotoi(px, graphbcd::Undefined()), 0x2000u);
    EXPECT_EQ(g->Yotoi(py, graphbcd::Undefined()), 0x1000u);
    EXPECT_EQ(g->TraceHanniSitei(bcdtest::X("30.8")), 0u);
    EXPECT_EQ(g->TraceHanniSitei(bcdtest::X("30.81")), 0x3000u);
    EXPECT_EQ(g->TraceHanniSitei(bcdtest::X("-0.01")), 0x3000u);
}

} // namespace
