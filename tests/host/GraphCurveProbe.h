// Where the Graph&Table window shows y = sin(x) and the x axis on the LCD,
// read from its engine while the calculator is parked, and the LCD's
// pixels at those places: the curve is on the screen when a pixel of its
// colour lies within a row of each plot column's point.
#pragma once

#include <QImage>

#include <cmath>
#include <cstdio>
#include <vector>

#include "WidgetProbe.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "numbers/obcd.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/ToolkitHostServices.h"

namespace graphcurve {

// For every third plot column the LCD column and row of sin(x), and the
// LCD row of the x axis; drawn once the window shows a drawn graph.
struct GraphView {
    bool drawn = false;
    struct Point {
        int x, y;
    };
    std::vector<Point> sine;
    int axisRow = -1;
    int left = 0, right = 0;
};

inline GraphView ReadGraph() {
    GraphView v;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return v;
    GraphWindow* graph = nullptr;
    widgetprobe::Walk(KitThing::Presentation()->first,
                      [&](KitThing* t) { return (graph = dynamic_cast<GraphWindow*>(t)); });
    if (!graph || graph->lastCommand != 3097 || !graph->IsVisible()) return v;
    GraphDraw* engine = graph->drawEngine;
    GraphBitmapWindow* bitmap = graph->bitmapWindow;
    v.drawn = true;
    v.left = bitmap->clientRect.left;
    v.right = bitmap->clientRect.right;
    const int band = graph->fullHeight ? 0 : GraphDraw::BandOffset();
    auto lcdRow = [&](int row) {
        const int y = bitmap->OriginRow() + row + band;
        return y > bitmap->clientRect.top && y < bitmap->clientRect.bottom ? y : -1;
    };
    for (int c = engine->clientLeft; c <= engine->clientRight; c += 3) {
        obcd x;
        engine->Xitoo(x, c);
        char text[40];
        std::snprintf(text, sizeof text, "%.14g", std::sin(widgetprobe::ToDouble(x)));
        int row = -1;
        if (engine->Yotoi(row, graphbcd::Text(text)) != 0 || lcdRow(row - 1) < 0 || lcdRow(row + 1) < 0) continue;
        v.sine.push_back({bitmap->fullRect.left + c, lcdRow(row)});
    }
    int axis = -1;
    if (engine->Yotoi(axis, graphbcd::Num(0)) == 0) v.axisRow = lcdRow(axis);
    return v;
}

// The plot columns of v at which no pixel of the colour (the first
// graph's blue by default) lies within a row of sin(x).
inline int MissedColumns(const QImage& lcd, const GraphView& v, unsigned short colour = 0x633F) {
    int missed = 0;
    for (const auto& p : v.sine) {
        bool seen = false;
        for (int y = p.y - 1; y <= p.y + 1 && !seen; ++y) seen = widgetprobe::Rgb16(lcd, p.x, y) == colour;
        missed += !seen;
    }
    return missed;
}

// Pixels of the x axis's row that are not white, every seventh column.
inline int AxisInk(const QImage& lcd, const GraphView& v) {
    int ink = 0;
    for (int x = v.left + 1; x < v.right; x += 7) ink += widgetprobe::Rgb16(lcd, x, v.axisRow) != 0xFFFF;
    return ink;
}

} // namespace graphcurve
