/*
 * Keeps the one table of function pointers through which solvers reach the CAS, and swaps two
 * set-up flags for the life of a scope object. The table is handed out by reference, so a replaced
 * entry stays in force for later callers.
 */
#include "kernel/solve/SolveServices.h"

#include "cas/kernel/Modes.h"
#include "cas/kernel/NumericSubstitution.h"
#include "runtime/SystemState.h"
#include "system/SetupFlags.h"

SolveServices defaultSolveServices() {
    return SolveServices{
        &Cbcd_expression_substitute,
        &Cbcd_expression_substituteSolve,
        &Cbcd_expression_substituteExact,
        &get_geometry_graphing,
        &set_geometry_graphing,
        &CalcBusyDispON,
    };
}

SolveServices& solveServices() {
    static SolveServices services = defaultSolveServices();
    return services;
}

SolveSetupScope::SolveSetupScope(int angle, int resultMode)
    : angle_(GetGSETUP_FLAG(GSETUP_ANGLE)), resultMode_(GetGSETUP_FLAG(GSETUP_COMPLEX)) {
    if (angle_ != angle) {
        SetGSETUP_FLAG(GSETUP_ANGLE, angle);
        changed_ = true;
    }
    if (resultMode_ != resultMode) {
        SetGSETUP_FLAG(GSETUP_COMPLEX, resultMode);
        changed_ = true;
    }
}

SolveSetupScope::~SolveSetupScope() {
    // One mark covers both flags, so a change to either writes both back.
    if (!changed_) return;
    SetGSETUP_FLAG(GSETUP_ANGLE, angle_);
    SetGSETUP_FLAG(GSETUP_COMPLEX, resultMode_);
}
