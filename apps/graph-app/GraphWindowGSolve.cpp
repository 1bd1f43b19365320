// The graph window's side of G-Solve: once the graph is chosen the command
// shows its first solution in its own mode (the integrals picked by tracing
// in the trace mode); every key of that mode goes to the engine, and the
// end of the mode keeps a finished bounded integral on screen once.
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/GraphWindowCommandCodes.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "toolkit/kit/KitMessage.h"

void GraphWindow::GSolveStart() {
    GraphDraw& g = *drawEngine;
    const int code = g.coordRecord ? g.coordRecord->command : 0;
    if (code == 3024) {
        InverseChosen();
        return;
    }
    // Other choosers end with their choice.
    if (!graph_window_codes::IsGraphSolve(static_cast<unsigned>(code)) && code != 3065 && code != 3217) {
        CloseEvent(0, true, false, false);
        return;
    }
    penMode = code == 3069 || code == 3074 ? TraceMode : GSolveMode;
    if (g.GraphSolve(0) != 0) {
        CloseEvent(0, g.clearResultsOnClose != 0, false, false);
        g.clearResultsOnClose = 1;
    }
}

bool GraphWindow::SolveShownToKeep() const {
    const _COORD_* rec = drawEngine ? drawEngine->coordRecord : nullptr;
    if (penMode != GSolveMode || !rec)
        return false;
    // The integrals between roots or intersections wait for their bounds.
    const int code = rec->command;
    return !(code >= 3213 && code <= 3218);
}

void GraphWindow::GSolveKey(const KitMessage& m) {
    GraphDraw& g = *drawEngine;
    if (g.GraphSolve(m) == 2) {
        CloseEvent(0, g.clearResultsOnClose != 0, false, false);
        g.clearResultsOnClose = 1;
    }
}

void GraphWindow::InverseChosen() {
    GraphDraw& g = *drawEngine;
    if (!g.coordRecord)
        return;
    // The choice leaves its own marks in the record's step fields.
    g.coordRecord->stepFlag = 0;
    g.coordRecord->position = 0;
    g.InverseDraw();
    // With set-up flag 26 = 2 the equation waits for EXE.
    if (!(g.coordRecord && g.coordRecord->stepFlag))
        CloseEvent(0, true, false, false);
}
