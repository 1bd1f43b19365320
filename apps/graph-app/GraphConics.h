// Conic sections drawn on the graph window: the CAS classifies the
// equation and rewrites it as one or two explicit functions or one
// parametric pair, which become ordinary graph items marked as conics.
#pragma once

#include "core/QDString.h"

class GraphDraw;

// Whether text is one equation and nothing else (one "=" outside brackets
// and strings, brackets balanced, no second statement or list).
bool IsSingleEquation(const char* text);
// Appends the items of the conic: 0 when added (or when its type draws
// nothing), 1 after an error was shown, 4 (shown) when the draw list
// could not take every item; nothing stays appended after a failure. The
// CAS calculation mode is the caller's again afterwards.
int AddConicsGraph(const QDString& text, GraphDraw* draw);
