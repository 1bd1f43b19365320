// Fills the Financial application's entries of the lower layers' hooks when
// the program loads.
#include "apps/financial/FinancialEngine.h"
#include "cas/kernel/FinancialHooks.h"
#include "core/SystemHooks.h"
#include "system/FinancialFormat.h"

namespace {

[[maybe_unused]] const bool financialHooksInstalled = [] {
    systemHooks().SetFinSETUP_FLAGDEFAULTS = &SetFinSETUP_FLAGDEFAULTS;
    FinancialHooks& h = financialHooks();
    h.GetFlag = &GetFinSETUP_FLAG;
    h.SetFlag = [](int index, int value) { SetFinSETUP_FLAG(index, value); };
    h.Calculate = &FinancialCalculate;
    return true;
}();

} // namespace
