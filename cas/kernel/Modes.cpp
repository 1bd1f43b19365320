/*
 * Keeps the calculation switches in the one modes record inside the global g_cas, so a value set
 * by one caller stays in force for later ones until it is set again. The angle, result and
 * calculation modes are not held there but pass straight through to the GSETUP flags. The two
 * sources meet in evaluate mode, where a switch in the record decides whether the assistant flag
 * can be reached.
 */
#include "cas/kernel/Modes.h"

#include <cstring>

#include "cas/kernel/CasState.h"
#include "system/SetupFlags.h"

namespace {
CasModeState& mode_st() { return g_cas.modes; }
} // namespace

// Opens the gate tested by alg_get_evaluate_mode and alg_set_evaluate_mode; the assistant set-up
// flag itself keeps its value.
void alg_set_assistant_calc_ok() { mode_st().evaluate_mode = 1; }
void alg_clear_assistant_calc_ok() { mode_st().evaluate_mode = 0; }

int alg_set_variablereal(int v) {
    mode_st().variable_is_real = v;
    return 1;
}
int alg_get_variablereal() { return mode_st().variable_is_real; }
void set_complex_result_ok(int v) { mode_st().complexResultOk = v; }
int get_complex_result_ok() { return mode_st().complexResultOk; }
void set_auto_insert_ans(int v) { mode_st().autoInsertAns = v; }
int get_auto_insert_ans() { return mode_st().autoInsertAns; }

// Also resets not_eval_piecewise, so a caller that wants both must call set_not_eval_piecewise
// afterwards. Clearing the graph switch does not bring the earlier piecewise value back.
void alg_set_graph_calc_ok() {
    mode_st().graph_calc_ok = 1;
    mode_st().not_eval_piecewise = 0;
}
void alg_clear_graph_calc_ok() { mode_st().graph_calc_ok = 0; }
int alg_get_graph_calc_ok() { return mode_st().graph_calc_ok; }

void set_not_eval_piecewise(int v) { mode_st().not_eval_piecewise = v; }
int get_not_eval_piecewise() { return mode_st().not_eval_piecewise; }
void set_force_to_decimal(int v) { mode_st().forceToDecimal = v; }
int get_force_to_decimal() { return mode_st().forceToDecimal; }
void set_decimal_calc_ok(int v) { mode_st().decimalCalcOk = v; }
int get_decimal_calc_ok() { return mode_st().decimalCalcOk; }
void set_rsolve_system_ok(int v) { mode_st().rsolveSystemOk = v; }
int get_rsolve_system_ok() { return mode_st().rsolveSystemOk; }
void set_to_frac_flag(int v) { mode_st().toFracFlag = v; }
int get_to_frac_flag() { return mode_st().toFracFlag; }
void set_output_as_is_flag(int v) { mode_st().outputAsIsFlag = v; }
int get_output_as_is_flag() { return mode_st().outputAsIsFlag; }
void set_DisplayFlagFor2D(int v) { mode_st().displayFlagFor2D = v; }
int get_DisplayFlagFor2D() { return mode_st().displayFlagFor2D; }
// Returns the address of the live switch: a later write through the pointer changes what
// get_lite_deparse_flag reports.
int* set_lite_deparse_flag(int v) {
    mode_st().liteDeparse = v;
    return &mode_st().liteDeparse;
}
int get_lite_deparse_flag() { return mode_st().liteDeparse; }
void set_lite_parse_flag(int v) { mode_st().liteParse = v; }
int get_lite_parse_flag() { return mode_st().liteParse; }
void alg_set_verify_flag(int v) { mode_st().verify_flag = v; }
int alg_is_verify_flag() { return mode_st().verify_flag; }
void set_integrate_power() { mode_st().integratePower = 1; }
void clear_integrate_power() { mode_st().integratePower = 0; }
int is_integrate_power() { return mode_st().integratePower; }
void set_geometry_graphing(int v) { mode_st().geometry_graphing = v; }
int get_geometry_graphing() { return mode_st().geometry_graphing; }

// A null text still raises the warning, with an empty message.
void alg_set_fincalc_warning(const char* text) {
    CasModeState& m = mode_st();
    m.fincalcWarning = 1;
    // Bounded: a longer text is cut rather than written past the buffer.
    std::memset(m.fincalcMessage, 0, sizeof m.fincalcMessage);
    // strncpy adds no terminator when the text fills its limit, so the last byte is left out of
    // the copy and stays zero from the memset.
    if (text) std::strncpy(m.fincalcMessage, text, sizeof m.fincalcMessage - 1);
}

void alg_clear_fincalc_warning(int available) {
    CasModeState& m = mode_st();
    m.fincalcAvailable = available;
    m.fincalcWarning = 0;
    // Zeroing the first byte is enough for the message to read as an empty string.
    m.fincalcMessage[0] = 0;
}

// The message is copied whether or not a warning is pending, so the return value, not the text,
// tells if there is one. Pass null to ask for the flag alone.
int alg_is_fincalc_warning(char* out) {
    if (out) std::strcpy(out, mode_st().fincalcMessage);
    return mode_st().fincalcWarning;
}

int alg_is_fincalc_warning_available() { return mode_st().fincalcAvailable; }

int alg_get_angle_mode() { return GetGSETUP_FLAG(GSETUP_ANGLE); }
int alg_set_angle_mode(int v) { return SetGSETUP_FLAG(GSETUP_ANGLE, v); }
int alg_get_result_mode() { return GetGSETUP_FLAG(GSETUP_COMPLEX); }
int alg_set_result_mode(int v) { return SetGSETUP_FLAG(GSETUP_COMPLEX, v); }
int alg_get_calc_mode() { return GetGSETUP_FLAG(GSETUP_DECIMAL); }
int alg_set_calc_mode(int v) { return SetGSETUP_FLAG(GSETUP_DECIMAL, v); }

int alg_get_evaluate_mode() { return mode_st().evaluate_mode ? GetGSETUP_FLAG(GSETUP_ASSISTANT) : 0; }

int alg_set_evaluate_mode(int v) {
    // With the gate closed the request is dropped, yet 1 is returned and the set-up flag stays
    // unchanged.
    if (!mode_st().evaluate_mode) return 1;
    return SetGSETUP_FLAG(GSETUP_ASSISTANT, v);
}

// Reads the flag past the gate: with the flag at 1 and the gate closed, alg_get_evaluate_mode
// gives 0 but this still answers false.
int alg_is_algebra_mode_MCS() { return GetGSETUP_FLAG(GSETUP_ASSISTANT) == 0; }
