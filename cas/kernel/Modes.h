// The CAS's view of the calculator set-up (angle unit, exact or decimal
// calculation, complex results, assistant mode) and the process-wide switches
// that callers set around a calculation; plus the conversion of trees between
// degrees or grads and radians around an evaluation.
#pragma once

struct alg_expr_node;

// Set-up flags 2 to 5.
int alg_get_angle_mode();
int alg_set_angle_mode(int v);
int alg_get_result_mode();
int alg_set_result_mode(int v);
int alg_get_calc_mode();
int alg_set_calc_mode(int v);
// Flag 5, read as 0 while evaluate-mode switching is off.
int alg_get_evaluate_mode();
int alg_set_evaluate_mode(int v);
int alg_is_algebra_mode_MCS();
void alg_set_assistant_calc_ok();
void alg_clear_assistant_calc_ok();

// Switches.
int alg_set_variablereal(int v);
int alg_get_variablereal();
void set_complex_result_ok(int v);
int get_complex_result_ok();
void set_auto_insert_ans(int v);
int get_auto_insert_ans();
void alg_set_graph_calc_ok();
void alg_clear_graph_calc_ok();
int alg_get_graph_calc_ok();
void set_not_eval_piecewise(int v);
int get_not_eval_piecewise();
void set_force_to_decimal(int v);
int get_force_to_decimal();
void set_decimal_calc_ok(int v);
int get_decimal_calc_ok();
void set_rsolve_system_ok(int v);
int get_rsolve_system_ok();
void set_to_frac_flag(int v);
int get_to_frac_flag();
void set_output_as_is_flag(int v);
int get_output_as_is_flag();
void set_DisplayFlagFor2D(int v);
int get_DisplayFlagFor2D();
int* set_lite_deparse_flag(int v);
int get_lite_deparse_flag();
void set_lite_parse_flag(int v);
int get_lite_parse_flag();
void alg_set_verify_flag(int v);
int alg_is_verify_flag();
void set_integrate_power();
void clear_integrate_power();
int is_integrate_power();
void set_geometry_graphing(int v);
int get_geometry_graphing();

// Financial warning: a pending flag, an availability flag and a message.
void alg_set_fincalc_warning(const char* text);
void alg_clear_fincalc_warning(int available);
int alg_is_fincalc_warning(char* out);
int alg_is_fincalc_warning_available();

// Angle conversion of trees (trees consumed, results returned).
int alg_update_system_angles_from_mode();
alg_expr_node* alg_rad_to_deg(alg_expr_node* e);
alg_expr_node* alg_deg_to_rad(alg_expr_node* e);
alg_expr_node* preprocess_degree(alg_expr_node* t);
alg_expr_node* postprocess_degree(alg_expr_node* t);
int alg_times_contains_arc(const alg_expr_node* n);
