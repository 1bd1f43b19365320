// Fills this application's entries of the lower layers' hooks when the
// program loads.
#include "apps/shared/CleanupMathString.h"
#include "core/SystemHooks.h"

namespace {

[[maybe_unused]] const bool mainHooksInstalled = [] {
    SystemHooks& h = systemHooks();
    h.CleanupMathString = &CleanupMathString;
    return true;
}();

} // namespace
