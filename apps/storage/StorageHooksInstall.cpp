// Fills this application's entries of the lower layers' hooks when the
// program loads.
#include "apps/storage/StorageNameChecks.h"
#include "apps/storage/VariableManager.h"
#include "core/SystemHooks.h"

namespace {

[[maybe_unused]] const bool storageHooksInstalled = [] {
    SystemHooks& h = systemHooks();
    h.IsErrorName = &IsErrorName;
    h.VariableManagerMain = [] { return RunVariableManager(); };
    return true;
}();

} // namespace
