// What the graph asks of the tables shown beside it (through
// apps/graph/GraphTableHooks.h, which the table application fills).
#pragma once

class KitThing;
struct obcd;

// The derivative switch of the number table shown (the active window
// first, then the other), else of the summary table shown; false without
// either or without a frame.
bool CheckTableDerivativeDraw();
// When source is the summary table (module type 218): true, with the x of
// its cursor, which drives a linked trace.
bool SummaryTableCursorX(const KitThing* source, obcd& x);
