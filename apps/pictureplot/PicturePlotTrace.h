// Trace mode of the picture plot's graph views (the x-y graph and the t-x /
// t-y graph): a cross-hair over the view whose place the status bar reads
// as coordinates. The cursor, the graph it traces and the window that keeps
// them are the differential-equation graphs' trace machinery: a trace
// window kept off the screen, an empty trace graph that the view shows in
// place of its calculated graph (sharing the view's world window), and a
// trace mode that runs on the view itself. While trace mode is on the view
// holds still (traceLock); leaving gives the view its graph back.
#pragma once

#include "mathedit/windows/SCWMode.h"
#include "toolkit/kit/KitRect.h"

class GeomWindow;
class Graph;
class PicturePlotGeomWindow;

// The differential-equation graphs sit beside the picture plot, so the
// launcher, which sees both, fills this table when the program loads
// (apps/launcher/PicturePlotTraceHooksInstall.cpp). While it is empty the
// trace command leaves the graph as it is and the status bar says
// "Unavailable".
struct PicturePlotTraceHooks {
    // A trace window over the rectangle, not on the screen, its cursor
    // hidden; null when none can be made.
    GeomWindow* (*MakeWindow)(const KitRect& rect) = nullptr;
    // A new, empty trace graph held by the trace window and sharing the
    // view's world window; the trace window keeps the view as its starting
    // view, and the graph's scales and x and y intervals are brought into
    // line with it, so that the view does not move. Null when none can be
    // made. The caller shows it in the view and deletes it.
    Graph* (*MakeGraph)(GeomWindow* traceWindow, GeomWindow* view) = nullptr;
    // The trace mode over the view, made the trace window's mode too (it
    // keeps working on the view).
    SCWMode* (*MakeMode)(GeomWindow* traceWindow, GeomWindow* view) = nullptr;
    // Takes the cursor off the screen before the view is drawn again.
    void (*CursorOff)(GeomWindow* traceWindow) = nullptr;
};
PicturePlotTraceHooks& picturePlotTraceHooks();

// The trace state of one graph window, in its own fields.
struct PicturePlotTraceFields {
    int& traceOn;
    PSCMode& traceMode;
    GeomWindow*& traceWindow;
    Graph*& traceSavedGraph;
};

// Turns trace mode on over the view: the trace window over the rectangle,
// the view's graph set aside for the trace graph, the trace mode made,
// traceOn and the view's traceLock set, all inside one drawing bracket.
// False, with nothing changed, when the machinery is missing or fails.
bool EnterPicturePlotTrace(PicturePlotGeomWindow* view, const KitRect& over, PicturePlotTraceFields trace);
// Turns it off: the cursor taken away, the view's own graph given back and
// (unless redraw is false) drawn, the trace window and graph freed,
// traceOn and traceLock cleared. Nothing when trace mode is off.
void LeavePicturePlotTrace(PicturePlotGeomWindow* view, PicturePlotTraceFields trace, bool redraw);
// Before the view is drawn again: the cursor off the screen, so that what
// it covered is not put back over the new picture.
void PicturePlotTraceCursorOff(const PicturePlotTraceFields& trace);
// An arrow key (606 to 609) for the trace cursor: the trace mode becomes
// the view's mode and moves the cursor; the view itself never moves.
void PicturePlotTraceKey(PicturePlotGeomWindow* view, const PicturePlotTraceFields& trace, short key);
// The message the status bar shows when the trace command finds no trace
// cursor: "Unavailable".
constexpr int kPicturePlotTraceUnavailable = 2774;
