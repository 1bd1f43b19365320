// Fills this application's entries of the lower layers' hooks when the
// program loads.
#include "apps/graph-app/GraphWindowQueries.h"
#include "core/SystemHooks.h"

namespace {

[[maybe_unused]] const bool graphAppHooksInstalled = [] {
    SystemHooks& h = systemHooks();
    h.GraphWindowOpenerCode = &GraphWindowOpenerCode;
    return true;
}();

} // namespace
