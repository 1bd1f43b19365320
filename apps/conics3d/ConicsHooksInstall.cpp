// Fills the draw engine's conic entries with the conics application's
// drawing and G-Solve when the program loads.
#include "apps/conics3d/ConicsDraw.h"
#include "apps/graph/GraphConicsHooks.h"

namespace {

[[maybe_unused]] const bool conicsHooksInstalled = [] {
    graphConicsHooks().ConicsDraw = &ConicsDraw;
    return true;
}();

} // namespace
