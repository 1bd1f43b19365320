/*
 * Defines the kernel's shared state and its starting values.
 */
#include "cas/kernel/CasState.h"

#include "cas/kernel/CasHeap.h"

void* CAS_HEAP = nullptr;

namespace {
CasGlobals cas_initial_state() {
    // The empty braces zero the plain fields, so only defaults other than 0 are set below.
    CasGlobals g{};
    g.errors.originalFloatMode = 1;
    g.modes.complexResultOk = 1;
    g.modes.autoInsertAns = 1;
    g.query.nonNegativeSuffices = 1;
    g.variables.firstDefineFunc = -1;
    g.system.try_gcd = 1;
    g.system.alg_n_unknown = 1;
    g.system.const_number = 1;
    return g;
}
} // namespace

CasGlobals g_cas = cas_initial_state();
