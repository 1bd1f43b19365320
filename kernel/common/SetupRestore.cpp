/*
 * Sets the angle unit and result mode for a stretch of code and puts the old ones back. The scope
 * object reads both flags before it writes either, and its writes go through the kernel's hook
 * when one is set.
 */
#include "kernel/common/SetupRestore.h"

#include "core/SystemHooks.h"
#include "kernel/common/KernelState.h"
#include "system/SetupFlags.h"

namespace {

void writeFlag(int n, int value) {
    const KernelState& s = kernelState();
    if (s.writeSetupFlag)
        s.writeSetupFlag(n, value);
    else
        SetGSETUP_FLAG(n, value);
}

} // namespace

void SetSETUP0(int angle, int resultMode) {
    writeFlag(GSETUP_ANGLE, angle);
    writeFlag(GSETUP_COMPLEX, resultMode);
}

SetupFlagScope::SetupFlagScope(int angle, int resultMode)
    : savedAngle(KernelSetupFlag(GSETUP_ANGLE)), savedResultMode(KernelSetupFlag(GSETUP_COMPLEX)) {
    if (angle != savedAngle) {
        writeFlag(GSETUP_ANGLE, angle);
        changed = true;
    }
    if (resultMode != savedResultMode) {
        writeFlag(GSETUP_COMPLEX, resultMode);
        changed = true;
    }
}

SetupFlagScope::~SetupFlagScope() {
    // Both flags are written back even if only one differed, so a change that the enclosed code
    // made to the other is undone as well.
    if (changed) SetSETUP0(savedAngle, savedResultMode);
}
