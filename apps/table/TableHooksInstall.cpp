// Fills the graph's table entries with the table application's automatic
// view window and its answers about the tables shown when the program
// loads.
#include "apps/graph/GraphTableHooks.h"
#include "apps/table/AutoZoom.h"
#include "apps/table/TableGraphQueries.h"

namespace {

[[maybe_unused]] const bool tableHooksInstalled = [] {
    GraphTableHooks& h = graphTableHooks();
    h.AutoZoom = &AutoZoom;
    h.SummaryCursorX = &SummaryTableCursorX;
    h.CheckTableDerivativeDraw = &CheckTableDerivativeDraw;
    return true;
}();

} // namespace
