/*
 * Draws sketch figures into the full-height graph layer and shows their equations in the window's
 * entry line. The line, vertical, horizontal and circle functions convert world values to pixels,
 * give up before drawing if that fails, draw inside a FullBounds scope and then read the sketch
 * mode. Mode 1 shows the equation at once through a Disp function; mode 2 leaves the values in the
 * engine's point record through StepDisplay. The FullBounds scope has to close before the equation
 * shows, because its end restores the window's bounds and repaints the bitmap.
 */
#include "apps/graph-app/SketchFigures.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/QDExpression.h"
#include "core/QDString.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/format/DisplayFormat.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/QDResizableLineEdit.h"

using namespace graphbcd;

namespace {

// Answer for a figure that cannot be placed. CommadDistance, which has no strict parameter, gives
// it on every such failure.
constexpr int kOffPlot = 16;

GraphDraw* EngineOf(GraphWindow* w) { return w ? w->drawEngine : nullptr; }

// A value as the number fields print it.
std::string Digits(const obcd& v) {
    char text[64] = {};
    obcd copy = v;
    QD_15digit_OBC(&copy, text, sizeof text);
    return text;
}

std::string Linear(const QDExpression& e) { return e.AsString().Text(); }

void Show(GraphWindow* w, const std::string& text) {
    if (!w || !w->entryLine)
        return;
    w->entryLine->DataSet(text.c_str());
    if (KitScreen* screen = KitThing::Screen())
        screen->Invalidate(w->entryLine->fullRect);
    w->entryLine->Draw();
}

// Rows of a window that shows only the band of the full-height layer.
int RowShift(GraphWindow* w) { return w && !w->fullHeight ? GraphDraw::BandOffset() : 0; }

// The graph layer's pixel, also put on the screen (targets as the engine's
// drawing targets).
void Pixel(GraphDraw& g, int x, int y, unsigned short colour, int target) {
    // plotTarget belongs to the engine and outlives this call, so it is put back; later drawing
    // would otherwise go to the wrong target.
    const int kept = g.plotTarget;
    g.plotTarget = target;
    g.Plot(x, y, colour);
    g.plotTarget = kept;
}

// A line of one pixel into the graph layer.
void ThinLine(GraphDraw& g, int x1, int y1, int x2, int y2, unsigned short colour) {
    // Bresenham's line with dy kept negative, so that one error term serves every slope. From
    // (0,0) to (3,1) err starts at 3 - 1 = 2 and the pixels are (0,0), (1,0), (2,1) and (3,1).
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    // The end point normally stops the walk; the guard bounds it at 100000 pixels for ends that
    // lie very far apart.
    for (int guard = 0; guard < 100000; ++guard) {
        Pixel(g, x1, y1, colour, 0);
        if (x1 == x2 && y1 == y2)
            break;
        // Both tests need the error from before this step, so it is taken once: the x step changes
        // err before the y test runs.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

// Drawing happens on the full-height layer; the window's own bounds come
// back afterwards.
struct FullBounds {
    explicit FullBounds(GraphDraw& e) : g(e) { g.InitClient(1); }
    ~FullBounds() {
        // The bounds go back even when there is no bitmap window or no screen; only the repaint
        // depends on those two.
        g.InitClient(0);
        if (GraphBitmapWindow* b = g.BitmapWindow())
            if (KitThing::Screen()) {
                KitThing::Screen()->Invalidate(b->fullRect);
                b->Draw();
            }
    }
    GraphDraw& g;
};

// Set-up flag 26 at 2: the figure's name shows, its values wait in a new
// point record for EXE.
void StepDisplay(GraphWindow* w, int message, int penMode, const obcd* values, int n) {
    GraphDraw* g = EngineOf(w);
    if (!g)
        return;
    w->AddPrompt_Shiki(GetLangText(message), 0);
    // The engine holds one record at a time. The old one is freed first (deleting a null pointer
    // does nothing), and fields the new figure does not use keep their initial state instead of
    // values from the figure before.
    delete g->coordRecord;
    g->coordRecord = new _COORD_{};
    // x and y of the first point, then the second point's x and y (a line)
    // or the radius (a circle).
    _COORD_& rec = *g->coordRecord;
    obcd* fields[4] = {&rec.x, &rec.y, penMode == kSketchCircleStep ? &rec.r : &rec.deriv2, &rec.deriv3};
    for (int i = 0; i < n && i < 4; ++i)
        *fields[i] = values[i];
    // The values are world values (pen input keeps pixels).
    g->coordRecord->position = 1;
    w->penMode = penMode;
}

bool InsidePlot(GraphDraw& g, int px, int py) {
    // All four edges count as inside.
    return px >= g.clientLeft && px <= g.clientRight && py >= g.clientTop && py <= g.clientBottom;
}

} // namespace

void DispCircle(obcd& x, obcd& y, obcd& r, GraphWindow* window) {
    // Break checking is switched off for the evaluation, and the state found on entry, not simply
    // "on", is put back afterwards.
    const unsigned char kept = BreakCheckDisableSetAndState(1);
    // Centre (1, 2) and radius 3 give the text (x-1)^2+(y-2)^2=3^2, which the evaluation then
    // works on.
    const std::string text = "(x-" + Digits(x) + ")^2+(y-" + Digits(y) + ")^2=" + Digits(r) + "^2";
    QDExpression e(text.c_str(), 0);
    extern_protect_variable_xy();
    e.Evaluate();
    extern_unprotect_variable_xy();
    BreakCheckDisableSetAndState(kept);
    Show(window, Linear(e));
}

void DispLine(obcd& x1, obcd& y1, obcd& x2, obcd& y2, GraphWindow* window) {
    // Equal x values have no slope. Leaving here keeps the division below from meeting a zero
    // divisor.
    if (Equal(x1, x2)) {
        Show(window, "x=" + Linear(QDExpression(x1)));
        return;
    }
    const unsigned char kept = BreakCheckDisableSetAndState(1);
    // The slope is worked out in decimal arithmetic before any expression is built: (1, 2) and (3,
    // 8) give (8 - 2) / (3 - 1) = 3.
    const obcd m = Div(Sub(y2, y1), Sub(x2, x1));
    const QDExpression mx = QDExpression(m).ApplyBinary(12, QDExpression("x", 0));
    const QDExpression mx1 = QDExpression(m).ApplyBinary(12, QDExpression(x1));
    const QDExpression c = QDExpression(y1).ApplyBinary(121, mx1);
    QDExpression e = mx.ApplyBinary(13, c);
    extern_protect_variable_xy();
    e.Evaluate();
    extern_unprotect_variable_xy();
    BreakCheckDisableSetAndState(kept);
    Show(window, "y=" + Linear(e));
}

void DispDistance(obcd& x1, obcd& y1, obcd& x2, obcd& y2, GraphWindow* window) {
    const unsigned char kept = BreakCheckDisableSetAndState(1);
    const QDExpression two("2", 1);
    const QDExpression dy = QDExpression(y2).ApplyBinary(121, QDExpression(y1)).ApplyBinary(14, two);
    const QDExpression dx = QDExpression(x2).ApplyBinary(121, QDExpression(x1)).ApplyBinary(14, two);
    // The expression holds numbers only, so it needs no protection of x and y around Evaluate,
    // unlike the circle and the line.
    QDExpression e = dy.ApplyBinary(13, dx).ApplyUnary(173);
    e.Evaluate();
    BreakCheckDisableSetAndState(kept);
    Show(window, "D=" + Linear(e));
}

void DispVertical(obcd& x, GraphWindow* window) { Show(window, "x=" + Linear(QDExpression(x))); }

void DispHorizontal(obcd& y, GraphWindow* window) { Show(window, "y=" + Linear(QDExpression(y))); }

int CommadPlot(int px, int py, GraphWindow* window, unsigned short colour, int strict, int erase) {
    GraphDraw* g = EngineOf(window);
    // The test has to come before FullBounds, while the client edges still describe the window
    // itself and py is still a window row.
    if (!g || !InsidePlot(*g, px, py))
        return strict ? kOffPlot : 0;
    const int row = py + RowShift(window);
    const unsigned short c = erase ? 0xFFFF : colour;
    FullBounds full(*g);
    // The mark is 3 by 3 pixels and goes to targets 0 to 6 in turn. At py 0 the row above is left
    // out, which leaves 3 by 2.
    for (int target = 0; target <= 6; ++target)
        for (int dy = py == 0 ? 0 : -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                Pixel(*g, px + dx, row + dy, c, target);
    return 0;
}

int CommadPlot(obcd& x, obcd& y, GraphWindow* window, unsigned short colour, int strict, int erase) {
    GraphDraw* g = EngineOf(window);
    int px = 0, py = 0;
    // A value that cannot be converted counts as off the plot. One that converts still has to pass
    // the area test of the pixel version.
    if (!g || g->Xotoi(px, x) != 0 || g->Yotoi(py, y) != 0)
        return strict ? kOffPlot : 0;
    return CommadPlot(px, py, window, colour, strict, erase);
}

int CommadPlot1Px(int px, int py, GraphWindow* window, unsigned short colour, int strict, int erase) {
    GraphDraw* g = EngineOf(window);
    // The pixel is plotted at px + 1, so px may run from clientLeft - 1 to clientRight - 1, which
    // keeps the plotted column between clientLeft and clientRight.
    if (!g || px < g->clientLeft - 1 || px >= g->clientRight || py < g->clientTop || py > g->clientBottom)
        return strict ? kOffPlot : 0;
    // The - 1 cancels the + 1 of the plot below, so in a band window the pixel lands in row py +
    // BandOffset().
    if (window && !window->fullHeight)
        py += GraphDraw::BandOffset() - 1;
    // The bounds are switched by hand here, without the repaint of the whole bitmap that
    // FullBounds does at its end.
    g->InitClient(1);
    const unsigned short c = erase ? 0xFFFF : colour;
    for (int target = 0; target <= 6; ++target)
        Pixel(*g, px + 1, py + 1, c, target);
    g->InitClient(0);
    return 0;
}

int CommadVertical(obcd& x, GraphWindow* window, unsigned short colour, int strict) {
    GraphDraw* g = EngineOf(window);
    int px = 0;
    if (!g || g->Xotoi(px, x) != 0)
        return strict ? kOffPlot : 0;
    {
        FullBounds full(*g);
        // clientTop and clientBottom are read after the switch of bounds, so the line spans the
        // full-height layer and not just the visible band.
        for (int dx = -1; dx <= 1; ++dx)
            ThinLine(*g, px + dx, g->clientTop, px + dx, g->clientBottom, colour);
    }
    const int mode = GetGSETUP_FLAG(GSETUP_SKETCH_MODE);
    if (mode == 1)
        DispVertical(x, window);
    else if (mode == 2)
        StepDisplay(window, 703, kSketchVerticalStep, &x, 1);
    return 0;
}

int CommadHorizontal(obcd& y, GraphWindow* window, unsigned short colour, int strict) {
    GraphDraw* g = EngineOf(window);
    int py = 0;
    if (!g || g->Yotoi(py, y) != 0)
        return strict ? kOffPlot : 0;
    py += RowShift(window);
    {
        FullBounds full(*g);
        for (int dy = -1; dy <= 1; ++dy)
            ThinLine(*g, g->clientLeft, py + dy, g->clientRight, py + dy, colour);
    }
    const int mode = GetGSETUP_FLAG(GSETUP_SKETCH_MODE);
    if (mode == 1) {
        DispHorizontal(y, window);
    } else if (mode == 2) {
        // The leading 0 takes the record's x field, so that y lands in rec.y, the second slot
        // StepDisplay fills.
        const obcd values[2] = {Num(0), y};
        StepDisplay(window, 695, kSketchHorizontalStep, values, 2);
    }
    return 0;
}

int CommadLine(obcd& x1, obcd& y1, obcd& x2, obcd& y2, GraphWindow* window, unsigned short colour, int strict,
               bool noShiftX, bool noShiftY) {
    GraphDraw* g = EngineOf(window);
    int px1 = 0, py1 = 0, px2 = 0, py2 = 0;
    if (!g || g->Xotoi(px1, x1) != 0 || g->Yotoi(py1, y1) != 0 || g->Xotoi(px2, x2) != 0 || g->Yotoi(py2, y2) != 0)
        return strict ? kOffPlot : 0;
    py1 += RowShift(window);
    py2 += RowShift(window);
    {
        FullBounds full(*g);
        // Thickness comes from shifted copies of the line: nine normally, three with one of the
        // two flags set, a single one with both.
        for (int dy = noShiftY ? 0 : -1; dy <= (noShiftY ? 0 : 1); ++dy)
            for (int dx = noShiftX ? 0 : -1; dx <= (noShiftX ? 0 : 1); ++dx)
                ThinLine(*g, px1 + dx, py1 + dy, px2 + dx, py2 + dy, colour);
    }
    const int mode = GetGSETUP_FLAG(GSETUP_SKETCH_MODE);
    if (mode == 1) {
        DispLine(x1, y1, x2, y2, window);
    } else if (mode == 2) {
        const obcd values[4] = {x1, y1, x2, y2};
        StepDisplay(window, 698, kSketchLineStep, values, 4);
    }
    return 0;
}

int CommadDistance(obcd& x1, obcd& y1, obcd& x2, obcd& y2, GraphWindow* window) {
    GraphDraw* g = EngineOf(window);
    int px1 = 0, py1 = 0, px2 = 0, py2 = 0;
    if (!g || g->Xotoi(px1, x1) != 0 || g->Yotoi(py1, y1) != 0 || g->Xotoi(px2, x2) != 0 || g->Yotoi(py2, y2) != 0)
        return kOffPlot;
    py1 += RowShift(window);
    py2 += RowShift(window);
    {
        FullBounds full(*g);
        // A cross of two 7-pixel strokes at each point.
        for (int k = 0; k < 2; ++k) {
            const int cx = k ? px2 : px1, cy = k ? py2 : py1;
            ThinLine(*g, cx - 3, cy - 3, cx + 3, cy + 3, 0x0000);
            ThinLine(*g, cx - 3, cy + 3, cx + 3, cy - 3, 0x0000);
        }
    }
    // The distance shows whatever the sketch mode is; this figure has no waiting step.
    DispDistance(x1, y1, x2, y2, window);
    return 0;
}

int CommadCircle(obcd& x, obcd& y, obcd& r, GraphWindow* window, unsigned short colour, int strict) {
    GraphDraw* g = EngineOf(window);
    int px = 0, py = 0;
    if (!g || g->Xotoi(px, x) != 0 || g->Yotoi(py, y) != 0 || !IsPositive(r))
        return strict ? kOffPlot : 0;
    if (window && !window->fullHeight)
        py += GraphDraw::BandOffset() - 1;
    // The radius is converted for each axis on its own, so unequal scales give an ellipse in
    // pixels: r 2 with xdot 0.1 and ydot 0.05 becomes rx 20 and ry 40.
    obcd qx = Div(r, g->viewWindow.xdot), qy = Div(r, g->viewWindow.ydot);
    int32_t rx = 0, ry = 0;
    // The limit also bounds the walk below: at 100000 it takes 8 * 100000 + 8 = 800008 steps a
    // ring, which fits an int.
    if (Cal_tolong_OBC(&qx, &rx) != 0 || Cal_tolong_OBC(&qy, &ry) != 0 || rx > 100000 || ry > 100000)
        return strict ? kOffPlot : 0;
    {
        FullBounds full(*g);
        // The outline, three pixels wide, walked by angle in steps small
        // enough to leave no gap.
        const int steps = 8 * (rx > ry ? rx : ry) + 8;
        for (int w = -1; w <= 1; ++w)
            for (int i = 0; i < steps; ++i) {
                const double a = 6.283185307179586 * i / steps;
                const int cx = px + static_cast<int>(std::lround((rx + w) * std::cos(a)));
                const int cy = py + static_cast<int>(std::lround((ry + w) * std::sin(a)));
                Pixel(*g, cx, cy, colour, 0);
            }
    }
    const int mode = GetGSETUP_FLAG(GSETUP_SKETCH_MODE);
    if (mode == 1) {
        DispCircle(x, y, r, window);
    } else if (mode == 2) {
        const obcd values[3] = {x, y, r};
        StepDisplay(window, 704, kSketchCircleStep, values, 3);
    }
    return 0;
}
