// The line of TangentLine and NormalLine drawn as a graph item over the
// function, at a point the CAS works out or a trace finds
// (apps/graph/TangentPoint.h).
#pragma once

#include <string>

#include "apps/graph/TangentPoint.h"
#include "numbers/obcd.h"

class GraphWindow;

// Draws the line of function item n's point over the window by set-up flag
// 26 (its equation shows at once with 1, not at all otherwise). 0, 18 or
// the drawing's error.
int DrawTangentLine(GraphWindow* window, unsigned kind, const std::string& first, const std::string& second,
                    const obcd& value, unsigned short colour, bool tangent);

// TangentLine and NormalLine by the trace: a Tangent (or Normal) trace is
// started on item itemIndex (function n) at value, its exact slopes give
// the line, drawn by set-up flag 26; with 2 the trace waits on the point
// for the EXE that shows the equation. 0, 18 (point not finite) or the
// drawing's error.
int TraceTangentLine(GraphWindow* window, int n, int itemIndex, obcd& value, unsigned short colour, int tangent);
