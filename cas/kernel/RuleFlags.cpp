/*
 * Gives the rule families access to single fields of the shared state g_cas.system, so that one
 * rule can influence another without passing a parameter. A setter overwrites the field and does
 * not hand back the old value; code that changes a mode only for its own work has to read it first
 * and restore it afterwards. No setter checks a range or touches a second field.
 */
#include "cas/kernel/RuleFlags.h"

#include "cas/kernel/CasState.h"

void set_nconst_number(int n) { g_cas.system.alg_n_unknown = n; }
int get_nconst_number() { return g_cas.system.alg_n_unknown; }
void set_const_number(int n) { g_cas.system.const_number = n; }
int get_const_number() { return g_cas.system.const_number; }

void alg_set_in_factor_main(int on) { g_cas.system.in_factor_main = on; }
int alg_is_in_factor_main() { return g_cas.system.in_factor_main; }
void set_dsolve_factor(int on) { g_cas.system.dsolve_factor = on; }
int get_dsolve_factor() { return g_cas.system.dsolve_factor; }
void set_change_setup(int on) { g_cas.system.dsolveChangeSetup = on; }
int get_change_setup() { return g_cas.system.dsolveChangeSetup; }
void set_pfex(int v) { g_cas.system.pfex = v; }
int get_pfex() { return g_cas.system.pfex; }
void clear_composite() { g_cas.system.composite = 0; }
void set_composite(int on) { g_cas.system.composite = on; }
int get_composite() { return g_cas.system.composite; }
void set_simplify_trig_reevaluate(int on) { g_cas.system.simplifyTrigReevaluate = on; }
int get_simplify_trig_reevaluate() { return g_cas.system.simplifyTrigReevaluate; }
void alg_clear_skip_simp() { g_cas.system.skipSimp = 0; }
void alg_set_skip_simp(int on) { g_cas.system.skipSimp = on; }
int alg_get_skip_simp() { return g_cas.system.skipSimp; }
void set_complex_r_theta_mode(int v) { g_cas.system.complexRThetaMode = v; }
int get_complex_r_theta_mode() { return g_cas.system.complexRThetaMode; }

void set_warning_number(int v) { g_cas.system.warningNumber = v; }
int get_warning_number() { return g_cas.system.warningNumber; }
void set_power_transform_flag(int v) { g_cas.system.power_transform_flag = v; }
int get_power_transform_flag() { return g_cas.system.power_transform_flag; }
// Each raise needs its own lower, also when an error unwinds. After two raises and one lower the
// count is 1, so the hold of the outer rule is still in force.
void raise_factorial_shift_hold() { ++g_cas.system.factorialShiftHold; }
void lower_factorial_shift_hold() { --g_cas.system.factorialShiftHold; }
int get_factorial_shift_hold() { return g_cas.system.factorialShiftHold; }

void set_diff_abs(int v) { g_cas.system.diffAbs = v; }
int get_diff_abs() { return g_cas.system.diffAbs; }
void set_calc_abs(int v) { g_cas.system.calcAbs = v; }
int get_calc_abs() { return g_cas.system.calcAbs; }
void set_integrated_heaviside(int v) { g_cas.system.integrated_heaviside = v; }
int get_integrated_heaviside() { return g_cas.system.integrated_heaviside; }
void set_abs_expanding(int v) { g_cas.system.absExpanding = v; }
int get_abs_expanding() { return g_cas.system.absExpanding; }
// The field is one byte wide: comparing with 0 first keeps a value such as 256 from being cut to
// 0, and the getter gives back just 0 or 1.
void set_diff_at_zero(int v) { g_cas.system.diffAtZero = static_cast<uint8_t>(v != 0); }
int get_diff_at_zero() { return g_cas.system.diffAtZero; }
void set_try_gcd(int on) { g_cas.system.try_gcd = on; }
int get_try_gcd() { return g_cas.system.try_gcd; }
void set_solve_denominator(int on) { g_cas.system.solve_denominator = on; }
int get_solve_denominator() { return g_cas.system.solve_denominator; }
