// Fills the statistics application's entries of the lower layers' hooks
// when the program loads.
#include "apps/graph-app/StatGraphWindow.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/statistics/CalcResultDisp.h"
#include "apps/statistics/SetStatGraphs.h"
#include "apps/statistics/StatLockCheck.h"
#include "kernel/common/KernelState.h"

namespace {

[[maybe_unused]] const bool statisticsHooksInstalled = [] {
    kernelState().statLockCheck = &StatLockCheck;
    statGraphWindowHooks().runGraphSettings = &RunSetStatGraphs;
    statCalculationHooks().forgetResults = &CalcResultDisp::ForgetResults;
    return true;
}();

} // namespace
