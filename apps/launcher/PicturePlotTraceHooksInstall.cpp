// Lends the picture plot the differential-equation graphs' trace cursor:
// the launcher is the one folder that sees both.
#include "apps/diffeq/VFieldGraph.h"
#include "apps/diffeq/VFieldGraphWindow.h"
#include "apps/diffeq/VFieldModes.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/pictureplot/PicturePlotTrace.h"

namespace {

bool PlainNonZero(const SCReal& v) { return v.IsFinite() && !(v == SCReal()); }

GeomWindow* MakeTraceWindow(const KitRect& rect) {
    auto* window = new VFieldGraphWindow(rect, 0);
    window->CursorOff();
    return window;
}

Graph* MakeTraceGraph(GeomWindow* traceWindow, GeomWindow* view) {
    auto* window = dynamic_cast<VFieldGraphWindow*>(traceWindow);
    if (!window || !window->worldWindow || !view || !view->worldWindow) return nullptr;
    auto* graph = new VFieldGraph();
    // The trace graph maps through the view's world window and spans what
    // the view shows, so that the view stays where it is.
    SCWorldWindow& shared = *view->worldWindow;
    graph->worldWindow = &shared;
    graph->domain = shared.world.XInterval();
    graph->AutoGridIntervals();
    graph->range = shared.world.YInterval();
    graph->AutoGridIntervals();
    graph->keyXScale = shared.xPixelsPerUnit;
    graph->keyYScale = shared.yPixelsPerUnit;
    graph->keyOrigin = shared.origin;
    // Held by the trace window, which never deletes its graph.
    window->graph = graph;
    window->SaveWindowOriginal();
    SCWorldWindow& own = *window->worldWindow;
    if (PlainNonZero(graph->keyXScale) && PlainNonZero(graph->keyYScale)) {
        own.xPixelsPerUnit = graph->keyXScale;
        own.yPixelsPerUnit = graph->keyYScale;
        own.origin = graph->keyOrigin;
        own.world = s_region(graph->domain, graph->range);
        own.ResizeWorldRectangleAnisotropic(view->clientRect);
        graph->domain = own.world.XInterval();
        graph->AutoGridIntervals();
        graph->range = own.world.YInterval();
        graph->AutoGridIntervals();
    } else {
        graph->AdjustMapping(own);
    }
    graph->keyXScale = own.xPixelsPerUnit;
    graph->keyYScale = own.yPixelsPerUnit;
    graph->keyOrigin = own.origin;
    return graph;
}

SCWMode* MakeTraceMode(GeomWindow* traceWindow, GeomWindow* view) {
    auto* window = dynamic_cast<VFieldGraphWindow*>(traceWindow);
    if (!window || !view) return nullptr;
    auto* mode = new VFieldTraceMode(view);
    window->SetVFieldMode(mode);
    // Installing it bound it to the trace window; it works on the view.
    mode->SetScreen(view);
    return mode;
}

void TraceCursorOff(GeomWindow* traceWindow) {
    if (auto* window = dynamic_cast<VFieldGraphWindow*>(traceWindow)) window->CursorOff();
}

[[maybe_unused]] const bool picturePlotTraceHooksInstalled = [] {
    PicturePlotTraceHooks& hooks = picturePlotTraceHooks();
    hooks.MakeWindow = &MakeTraceWindow;
    hooks.MakeGraph = &MakeTraceGraph;
    hooks.MakeMode = &MakeTraceMode;
    hooks.CursorOff = &TraceCursorOff;
    return true;
}();

} // namespace
