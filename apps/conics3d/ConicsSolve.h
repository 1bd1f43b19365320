// The conics G-Solve: intercepts, y for a given x and x for a given y by
// the CAS solve of the selected conic's standard form, and the features of
// ConicFeatures; shown through the draw engine's point record like every
// G-Solve (the coordinate box as "xc=", "yc=" or "e=", "r=", "L=", the
// label of lines in the entry line, the pointer), stepped through with the
// cursor keys and stored as found points by EXE.
#pragma once

#include <string>

class GraphDraw;
struct KitMessage;

// What the engine's point record does not hold: how many results there
// are to step through (0 for a number or lines), which one is shown, and
// the label of line results.
struct ConicSolveState {
    int count = 0;
    int index = 0;
    std::string label;
    // The shown result drew lines (asymptotes and their box, a directrix,
    // an axis) into the graph: they stay there until the graph is drawn
    // again, whatever ends the solve.
    bool linesDrawn = false;
};

// The state of the engine's running conic solve (one per engine).
ConicSolveState& ConicSolveStateOf(GraphDraw& engine);

// A new command (mode non-zero, key null) or a key of the running solve
// (mode 0): 0 shown or nothing to do, 1 the conic did not analyse (shown),
// 2 the solve ends.
int ConicsSolve(GraphDraw& engine, int mode, const KitMessage* key, unsigned short colour);

// The shown result computed and shown again, as after a cursor key, for a
// graph drawn anew (its lines and pointer went with the old drawing):
// 0 shown, 2 the solve ends.
int ConicsSolveAgain(GraphDraw& engine, unsigned short colour);

// The CAS text of the intercept and x-/y-Cal solves for a standard form.
std::string ConicSolveText(int mode, const std::string& form, const std::string& value);
