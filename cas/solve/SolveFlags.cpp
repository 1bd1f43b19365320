/*
 * Keeps the solver's flags in the global CAS state, so a value set by one solve is seen by nested
 * ones until it is set back.
 */
#include "cas/solve/SolveFlags.h"

#include "cas/kernel/CasState.h"

namespace {
CasSolveState& st() { return g_cas.solve; }
uint8_t byte(int v) { return static_cast<uint8_t>(v); }
} // namespace

int solve_command_active() { return st().commandActive; }
void set_solve_command_active(int on) { st().commandActive = byte(on != 0); }
int solve_conditions_active() { return st().conditionsActive; }
void set_solve_conditions_active(int on) { st().conditionsActive = byte(on != 0); }
int solve_shared_constn() { return st().sharedConstn; }
// Stored as a number rather than folded to 0 or 1, because 1 and 2 must stay distinct.
void set_solve_shared_constn(int v) { st().sharedConstn = byte(v); }
int solve_cleanup_active() { return st().cleanupActive; }
void set_solve_cleanup_active(int on) { st().cleanupActive = byte(on != 0); }
int ignored_abs() { return st().ignoredAbs; }
void set_ignored_abs(int on) { st().ignoredAbs = byte(on != 0); }
