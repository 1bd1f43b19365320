/*
 * Routes the kernel's requests to its surroundings through one shared table of hooks. Each wrapper
 * looks its hook up at the time of the call and falls back to the system or CAS service when it is
 * null, so a hook can be exchanged between calls. The solver substitution also leaves a mark in
 * the shared state that describes its latest value, so a caller must read it before the next one.
 */
#include "kernel/common/KernelState.h"

#include <ctime>

#include "cas/kernel/Modes.h"
#include "cas/kernel/NumericSubstitution.h"
#include "numbers/Cal.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "system/SetupFlags.h"

KernelState& kernelState() {
    // Created on the first call, so other static objects may use it while the program starts.
    static KernelState state;
    return state;
}

uint16_t KernelBreakCheck() {
    const KernelState& s = kernelState();
    // Only an answer of exactly 1 counts as a break; any other value reads as 0.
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
    // A negative answer is read as 0, so callers can compare the flag without an error case.
    const int v = GetGSETUP_FLAG(n);
    return v < 0 ? 0 : v;
}

int KernelListProtected(const char* folder, const char* name) {
    const KernelState& s = kernelState();
    return s.statLockCheck ? s.statLockCheck(folder, name) : 0;
}

int KernelSubstitute(const unsigned char* expression, const unsigned char* variable, cbcd* value) {
    const KernelState& s = kernelState();
    return (s.substitute ? s.substitute : &Cbcd_expression_substitute)(expression, variable, value);
}

namespace {

bool exactlyZero(const cbcd& v) {
    // The numeric class is tested before the comparison with 0, so an infinity or error value does
    // not pass as a zero.
    obcd re = v.re, im = v.im;
    return Cal_jdata_OBC(&re) == CNUM && Cal_jdata_OBC(&im) == CNUM && Cal_relat0(&re) == REQ &&
           Cal_relat0(&im) == REQ;
}

} // namespace

int KernelSubstituteSolve(const unsigned char* expression, const unsigned char* variable, cbcd* value) {
    KernelState& s = kernelState();
    s.residual = 0;
    // The substitution overwrites its argument with the result, so the point is kept for a second
    // evaluation.
    const cbcd at = *value;
    const int st = (s.substituteSolve ? s.substituteSolve : &Cbcd_expression_substituteSolve)(expression, variable, value);
    if (st != 0 || !exactlyZero(*value)) return st;
    // A caller's own substituteSolve is not mixed with the CAS's full sums: without a
    // substituteFull beside it, the 0 stands and residual stays 0.
    auto full = s.substituteFull ? s.substituteFull : s.substituteSolve ? nullptr : &Cbcd_expression_substituteFull;
    if (!full) return st;
    cbcd again = at;
    obcd cancelled{};
    // Only a real number replaces the 0; anything else keeps it.
    if (full(expression, variable, &again, &cancelled) != 0 || Cal_jdata_OBC(&again.re) != CNUM ||
        Cal_jdata_OBC(&again.im) != CNUM || Cal_relat0(&again.im) != REQ)
        return st;
    // 20 units of the last (15th) digit of the cancelled term: 2E(e - 13).
    obcd noise{};
    Cal_setn_OBC(2, &noise);
    // For a cancelled term of size 1 the exponent is 0 and the limit 2E-13, which is 20 times its
    // last digit of 1E-14.
    Cal_shift_OBC(&noise, Cal_sexpnt_OBC(&cancelled) - 13);
    obcd size = again.re;
    Cal_abs_OBC(&size);
    *value = again;
    // A second look that finds no cancelled term gives 1, even for a 0. With one, a residual equal
    // to the limit still counts as blurred.
    s.residual = Cal_relat0(&cancelled) != REQ && Cal_relat(&size, &noise) != RGT ? 2 : 1;
    return st;
}

int KernelSubstituteExact(const unsigned char* expression, const unsigned char* variable, cbcd* value) {
    const KernelState& s = kernelState();
    return (s.substituteExact ? s.substituteExact : &Cbcd_expression_substituteExact)(expression, variable, value);
}

int KernelGetGeometryGraphing() {
    const KernelState& s = kernelState();
    return s.getGeometryGraphing ? s.getGeometryGraphing() : get_geometry_graphing();
}

void KernelSetGeometryGraphing(int on) {
    const KernelState& s = kernelState();
    if (s.setGeometryGraphing)
        s.setGeometryGraphing(on);
    else
        set_geometry_graphing(on);
}

void KernelClock(int* sec, int* min, int* hour, int* mday) {
    const KernelState& s = kernelState();
    if (s.clock) {
        s.clock(sec, min, hour, mday);
        return;
    }
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    // The reentrant form fills the local structure and not a shared static one.
    gmtime_r(&now, &parts);
    *sec = parts.tm_sec;
    *min = parts.tm_min;
    *hour = parts.tm_hour;
    *mday = parts.tm_mday;
}

uint32_t KernelBreakCount() {
    const KernelState& s = kernelState();
    return s.breakCount ? s.breakCount() : GetBreakCheckCountUpNumber();
}
