// The conics G-Solve: intercepts, y for a given x and x for a given y by
// the CAS solve of the selected conic's standard form, and the features of
// ConicFeatures; shown in the graph window (pointer, the coordinate box or
// "e=", "r=", "L=", the label of lines in the entry line, lines drawn),
// stepped through with the cursor keys and stored as found points by EXE.
#pragma once

#include <cstdint>
#include <string>

#include "numbers/obcd.h"

class GraphDraw;
struct KitMessage;

// The solve record of the running conic solve.
struct ConicSolveState {
    int mode = 0;
    int count = 0;   // 0 a number or lines, else the points to step through
    int index = 0;
    int item = -1;   // the selected conic item
    uint32_t kind = 0;
    obcd x{}, y{};
    int column = 0, row = 0;
    unsigned sides = 0;  // the mapping's side codes, ORed
    std::string label;   // the label of line results
};

// The record of the engine's window (one per window).
ConicSolveState& ConicSolveStateOf(GraphDraw& engine);

// A new command (mode non-zero, key null) or a key of the running solve
// (mode 0): 0 shown or nothing to do, 1 the conic did not analyse (shown),
// 2 the solve ends.
int ConicsSolve(GraphDraw& engine, int mode, const KitMessage* key, unsigned short colour);

// The CAS text of the intercept and x-/y-Cal solves for a standard form.
std::string ConicSolveText(int mode, const std::string& form, const std::string& value);
