// Fills the Financial application's entries of the lower layers' hooks when
// the program loads.
#include "apps/financial/FinancialFormat.h"
#include "core/SystemHooks.h"

namespace {

[[maybe_unused]] const bool financialHooksInstalled = [] {
    systemHooks().SetFinSETUP_FLAGDEFAULTS = &SetFinSETUP_FLAGDEFAULTS;
    return true;
}();

} // namespace
