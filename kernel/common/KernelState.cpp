#include "kernel/common/KernelState.h"

#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "system/SetupFlags.h"

KernelState& kernelState() {
    static KernelState state;
    return state;
}

uint16_t KernelBreakCheck() {
    const KernelState& s = kernelState();
    return (s.breakCheck ? s.breakCheck() : BreakCheck()) == 1 ? 1 : 0;
}

void KernelBusyOn() {
    const KernelState& s = kernelState();
    if (s.busyOn)
        s.busyOn();
    else
        CalcBusyDispON();
}

int KernelSetupFlag(int n) {
    const int v = GetGSETUP_FLAG(n);
    return v < 0 ? 0 : v;
}

int KernelListProtected(const char* folder, const char* name) {
    const KernelState& s = kernelState();
    return s.statLockCheck ? s.statLockCheck(folder, name) : 0;
}
