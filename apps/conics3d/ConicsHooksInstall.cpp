// Fills the draw engine's conic entries with the conics application's
// drawing and G-Solve when the program loads.
#include "apps/conics3d/ConicsDraw.h"
#include "apps/conics3d/ConicsSolve.h"
#include "apps/graph/GraphConicsHooks.h"

namespace {

[[maybe_unused]] const bool conicsHooksInstalled = [] {
    graphConicsHooks().ConicsDraw = &ConicsDraw;
    graphConicsHooks().ConicsSolve = &ConicsSolve;
    return true;
}();

} // namespace
