// What the kernel's solvers, extremum search and integration use of the
// CAS and of the system: the substitution of a value into a flat
// expression, the CAS's geometry flag and the busy indicator. The table
// points at the real services; tests put a stand-in in its place that
// evaluates a plain function of x.
#pragma once

#include "numbers/obcd.h"

struct SolveServices {
    // The three substitutions of a BCD value for the variable: with the
    // limit fallback (integration, extrema), without it (the solvers), and
    // exact first (telling a true zero from round-off).
    int (*Substitute)(const unsigned char* expression, const unsigned char* variable, cbcd* value);
    int (*SubstituteSolve)(const unsigned char* expression, const unsigned char* variable, cbcd* value);
    int (*SubstituteExact)(const unsigned char* expression, const unsigned char* variable, cbcd* value);
    // While 1, a negative number to a non-integer power is not real.
    int (*GetGeometryGraphing)();
    void (*SetGeometryGraphing)(int on);
    int (*BusyOn)();
};

SolveServices& solveServices();
// The table of the real services.
SolveServices defaultSolveServices();

// Sets set-up flags 2 (angle unit) and 3 (result mode) to a caller's values
// for the length of a computation; the old values come back when it ends,
// whichever way. Nothing is written when the flags already hold them.
class SolveSetupScope {
public:
    SolveSetupScope(int angle, int resultMode);
    ~SolveSetupScope();
    SolveSetupScope(const SolveSetupScope&) = delete;
    SolveSetupScope& operator=(const SolveSetupScope&) = delete;
    int oldAngle() const { return angle_; }

private:
    int angle_;
    int resultMode_;
    bool changed_ = false;
};
