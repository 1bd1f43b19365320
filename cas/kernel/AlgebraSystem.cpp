/*
 * Puts the algebra system's shared state in g_cas, and the modes kept behind setter functions,
 * into a known starting condition, and releases it again at the end. The initialisers are layered:
 * the assistant variant runs the general reset and then overrides part of it, while the evaluation
 * modes have a separate reset that the general one does not call. The break and stack checks
 * report trouble through do_error, not through their return values.
 */
#include "cas/kernel/AlgebraSystem.h"

#include "cas/commands/ResultPrinter.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NsolveResult.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/TreeQueries.h"
#include "runtime/HandOver.h"
#include "system/SetupFlags.h"
#include "system/StackCheck.h"

namespace {
CasSystemState& sys_st() { return g_cas.system; }
} // namespace

// Fields of CasSystemState are reset one by one, so a new field needs its own line here.
// numericCheckOff is not among them; init_eval_mode_flags sets it.
void init_algebra_system() {
    CasSystemState& s = sys_st();
    s.warningNumber = 0;
    set_lite_parse_flag(0);
    set_lite_deparse_flag(0);
    s.in_factor_main = 0;
    alg_set_sort_numbers(0);
    init_const_number();
    set_not_eval_piecewise(0);
    // This and the next setting are read from setup flags, so a repeated init picks up their
    // current values.
    alg_set_output_sort_variable(GetGSETUP_FLAG(32));
    alg_set_variablereal(GetGSETUP_FLAG(37));
    s.try_gcd = 1;
    s.graph_function_changed = 0;
    s.integrated_heaviside = 0;
    s.diffAbs = 0;
    g_cas.variables.firstDefineFunc = -1;
    set_geometry_graphing(0);
    clear_integrate_power();
    clear_inside_ln();
    clear_inside_solve();
    clear_inside_solve_fminfmax();
    clear_inside_list_func();
    clear_inside_evalat();
    s.calcAbs = 0;
    s.absExpanding = 0;
    s.diffAtZero = 0;
    s.composite = 0;
    s.simplifyTrigReevaluate = 0;
    s.skipSimp = 0;
    s.complexRThetaMode = 0;
    s.gcd_from_nonlinear = 0;
    s.solve_denominator = 0;
    s.dsolve_factor = 0;
    s.dsolveChangeSetup = 0;
    s.pfex = 0;
    s.power_transform_flag = 0;
    s.factorialShiftHold = 0;
    s.integral_interval_without_variable = 0;
    // Assigning a fresh value resets the whole solver state at once, including members added
    // later.
    g_cas.solve = CasSolveState{};
    nsolve_result() = 0;
}

void init_const_number() {
    set_nconst_number(1);
    set_const_number(1);
    set_const_expandN(0);
}

void init_eval_mode_flags() {
    set_to_frac_flag(0);
    set_output_as_is_flag(0);
    alg_clear_graph_calc_ok();
    unset_numeric_poly_check();
}

void init_eval_modes() {
    init_eval_mode_flags();
    init_variable_protection();
}

// The general reset must come first, because it clears both lite flags that are set here.
void init_assistant_system() {
    init_algebra_system();
    set_lite_parse_flag(1);
    set_lite_deparse_flag(1);
    alg_set_evaluate_mode(1);
}

void cleanup_algebra_system() {
    do_free_all();
    alg_reset_callbacks();
    set_auto_insert_ans(1);
}

// Unlike the plain cleanup, this also clears CAS_Prog.
void cleanup_algebra_system2() {
    cleanup_algebra_system();
    g_cas.variables.CAS_Prog = 0;
}

// Consumes the tree: the text is written first, then the tree is deleted and the caller's pointer
// nulled.
char* alg_ex_to_korax_string(alg_expr_node** tree, char* text, int mode) {
    char* end = alg_ex_as_string_after_eval(tree, text, mode);
    alg_delete(*tree);
    *tree = nullptr;
    return end;
}

// The stored flag is inverted and only bit 0 counts: numericCheckOff 1 gives 0, and 0 gives 1.
int Is_numeric_poly_check() { return (sys_st().numericCheckOff & 1) ? 0 : 1; }
void set_numeric_poly_check() { sys_st().numericCheckOff = 0; }
void unset_numeric_poly_check() { sys_st().numericCheckOff = 1; }
void unset_numeric_calc_check() { sys_st().numericCheckOff = 1; }
void set_numeric_calc_check() {}

// A nonzero BreakCheck result is itself the error number raised.
void CASBreakCheck0() {
    if (const int code = BreakCheck()) do_error(code);
    alg_check_stack();
}

int CASBreakCheck() {
    CASBreakCheck0();
    return 0;
}

int CASBreakCheck2() {
    CASBreakCheck0();
    return 0;
}

void alg_stack_error() { do_error(7); }
