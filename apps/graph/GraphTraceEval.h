// What trace, selection and the derivatives share about an item: its
// element count, how an element is named to the evaluator, and the point
// of the item at one value.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

class GraphFunction;
class GraphDraw;

namespace graphtrace {

// The elements an item offers: its list length for a list, 2 for a shaded
// region, else 1.
int ElementCount(const GraphFunction* f);
// The list index the evaluator takes for an element (0 for a single graph).
int ListIndex(const GraphFunction* f, int element);
// y at x (x at y for an x=f(y) item): 0 or the evaluation error.
int ValueAt(GraphFunction* f, obcd& out, const obcd& in, int element, int exact);
// x, y and r at t or theta.
int PointAt(GraphFunction* f, obcd& x, obcd& y, obcd& r, const obcd& t, int element, int exact);
// The item of the engine, or null for an index outside the list.
GraphFunction* Item(const GraphDraw& g, int index);
// The coordinates beside the traced point, as its item allows: none for an
// item that refuses them, the window's picture for a y=f(x) item that asks
// for it (when pictures are allowed), else the values.
void ShowTraceOverlay(GraphDraw& g, bool pictureAllowed);

} // namespace graphtrace
