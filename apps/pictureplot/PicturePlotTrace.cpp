/*
 * Runs trace mode by swapping the graph pointer of a view: entering sets the calculated graph
 * aside and shows a trace graph, leaving puts it back and frees the trace objects. Those objects
 * come from a table of function pointers, so this code needs no knowledge of their classes. Both
 * graph windows lend their own fields by reference through TraceFields(), which lets the same
 * functions serve either one. Each OnTrace locks its tool button first and moves the lock back
 * when entering fails.
 */
#include "apps/pictureplot/PicturePlotTrace.h"

#include "apps/graphics/Graph.h"
#include "apps/pictureplot/PicturePlotGeomWindow.h"
#include "apps/pictureplot/PPCalcGraph.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/pictureplot/PicturePlotTXTYWindow.h"
#include "toolkit/kit/KitGlobals.h"
#include "system/Messages.h"
#include "mathedit/windows/SCWindow.h"
#include "toolkit/kit/KitScreen.h"

// A function-local static is built on the first call, so the table can be filled during program
// start whatever the order in which files are initialised.
PicturePlotTraceHooks& picturePlotTraceHooks() {
    static PicturePlotTraceHooks hooks;
    return hooks;
}

bool EnterPicturePlotTrace(PicturePlotGeomWindow* view, const KitRect& over, PicturePlotTraceFields trace) {
    if (trace.traceOn) return true;
    const PicturePlotTraceHooks& hooks = picturePlotTraceHooks();
    // CursorOff is not required here, because PicturePlotTraceCursorOff tests for it before
    // calling. This return comes before BeginDraw, so the drawing bracket is never left open.
    if (!view || !view->worldWindow || !hooks.MakeWindow || !hooks.MakeGraph || !hooks.MakeMode) return false;
    KitScreen* screen = KitThing::Screen();
    if (screen) screen->BeginDraw(view);
    GeomWindow* window = hooks.MakeWindow(over);
    Graph* graph = window ? hooks.MakeGraph(window, view) : nullptr;
    if (graph) {
        // In place of the calculated graph, not through SetGraph: the
        // calculated graph is kept, and what the view shows stays on the
        // screen under the cursor.
        trace.traceSavedGraph = view->graph;
        // The trace graph must be in the view before MakeMode runs, as the mode is made for the
        // view in that state.
        view->graph = graph;
        trace.traceWindow = window;
        trace.traceMode = hooks.MakeMode(window, view);
    }
    const bool entered = graph && trace.traceMode;
    if (entered) {
        trace.traceOn = 1;
        view->traceLock = 1;
    } else {
        // Without a graph the view was never changed and traceSavedGraph was not set here, so
        // restoring it then could give the view a wrong pointer.
        if (graph) view->graph = trace.traceSavedGraph;
        trace.traceSavedGraph = nullptr;
        trace.traceWindow = nullptr;
        delete window;
        delete graph;
    }
    if (screen) screen->EndDraw();
    return entered;
}

void PicturePlotTraceCursorOff(const PicturePlotTraceFields& trace) {
    if (trace.traceWindow && picturePlotTraceHooks().CursorOff) picturePlotTraceHooks().CursorOff(trace.traceWindow);
}

void LeavePicturePlotTrace(PicturePlotGeomWindow* view, PicturePlotTraceFields trace, bool redraw) {
    // Either sign of trace mode is enough to clean up; a second call finds both cleared and does
    // nothing.
    if (!trace.traceOn && !trace.traceWindow) return;
    PicturePlotTraceCursorOff(trace);
    Graph* traceGraph = nullptr;
    if (view) {
        // Whatever graph the view holds now is deleted below, so nothing may replace view->graph
        // while trace mode is on.
        traceGraph = view->graph;
        view->graph = trace.traceSavedGraph;
        view->traceLock = 0;
        // The trace mode leaves the view with its cursor; the window sets
        // the mode that follows.
        if (trace.traceMode && view->mode.Get() == trace.traceMode.Get()) view->mode = nullptr;
        if (trace.traceMode && view->nextMode.Get() == trace.traceMode.Get()) view->nextMode = nullptr;
    }
    trace.traceSavedGraph = nullptr;
    trace.traceOn = 0;
    trace.traceMode = nullptr;
    // The trace window holds the graph without owning it.
    delete trace.traceWindow;
    trace.traceWindow = nullptr;
    delete traceGraph;
    if (view && redraw) view->FullRedraw();
}

void PicturePlotTraceKey(PicturePlotGeomWindow* view, const PicturePlotTraceFields& trace, short key) {
    if (!view || !trace.traceOn || !trace.traceMode) return;
    PSCMode mode = trace.traceMode;
    // Another pointer mode may have taken over the view since tracing began; the key must reach
    // the trace mode, so it is put back first.
    if (view->mode.Get() != mode.Get()) view->SetMode(mode.Get());
    SCEvent e;
    e.type = SCEvent::ExtendedKey;
    e.code = key;
    mode->OnExtendedKeyEvent(e);
}

// ---- the x-y graph window ----------------------------------------------------------------

void PicturePlotGraphModuleWindow::OnTrace() {
    SliderClose(false);
    CloseEvent(0, false, false);
    if (!FadeSliderShown()) ClearSelection();
    SetSelectMode(true);
    SetLockedButton(2);
    if (traceOn) return;
    if (EnterPicturePlotTrace(geomWindow, pictureRect, TraceFields())) return;
    SetLockedButton(0);
    SetStatusbar(GetLangText(kPicturePlotTraceUnavailable));
}

void PicturePlotGraphModuleWindow::LeaveTrace(bool redraw) { LeavePicturePlotTrace(geomWindow, TraceFields(), redraw); }

// ---- the t-x / t-y window ----------------------------------------------------------------

void PicturePlotTXTYWindow::OnTrace() {
    ClearSelection();
    SetSelectMode(true);
    SetLockedButton(2);
    if (traceOn) return;
    // The corners are inclusive, hence the - 1. This window has no picture rectangle to trace
    // over, so the whole virtual screen is used.
    const KitRect screen(0, 0, static_cast<short>(KIT_VIRTUAL_XSIZE - 1), static_cast<short>(KIT_VIRTUAL_YSIZE - 1));
    if (EnterPicturePlotTrace(geomWindow, screen, TraceFields())) return;
    SetLockedButton(0);
    SetStatus(QDString(GetLangText(kPicturePlotTraceUnavailable)));
}

void PicturePlotTXTYWindow::LeaveTrace(bool redraw) { LeavePicturePlotTrace(geomWindow, TraceFields(), redraw); }
