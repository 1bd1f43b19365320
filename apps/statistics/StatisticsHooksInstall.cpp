// Fills the statistics application's entries of the lower layers' hooks
// when the program loads.
#include "apps/statistics/StatLockCheck.h"
#include "kernel/common/KernelState.h"

namespace {

[[maybe_unused]] const bool statisticsHooksInstalled = [] {
    kernelState().statLockCheck = &StatLockCheck;
    return true;
}();

} // namespace
