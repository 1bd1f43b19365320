// Fills this application's entries of the lower layers' hooks when the
// program loads.
#include "apps/graph-app/GraphWindowQueries.h"
#include "apps/graph-app/ProgramDrawCommands.h"
#include "apps/graph-app/ProgramTangentLine.h"
#include "apps/graph/GraphFunction.h"
#include "cas/commands/EquationCommands.h"
#include "core/SystemHooks.h"

namespace {

[[maybe_unused]] const bool graphAppHooksInstalled = [] {
    SystemHooks& h = systemHooks();
    h.GraphWindowOpenerCode = &GraphWindowOpenerCode;
    // plotTest and pxlTest read the open graph window.
    alg_set_graph_point_tests(&PlotTest_, &PixelTest_);
    // TangentLine and NormalLine trace the point as the Sketch menu does.
    programDrawHooks().tangentLine = &TraceTangentLine;
    return true;
}();

} // namespace
