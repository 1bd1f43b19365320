// The series rules, one per operator of the source expression: each takes
// the series node (consumed), the requested order and the sum-seen byte,
// expands the operands as series of their own and combines their
// coefficient lists, and returns the node or the failure marker.
#pragma once

struct alg_expr_node;

alg_expr_node* alg_series_extend_PLUS(alg_expr_node* s, int n, int* flag);
alg_expr_node* alg_series_extend_TIMES(alg_expr_node* s, int n, int* flag);
alg_expr_node* alg_series_extend_longtimes(alg_expr_node* s, alg_expr_node* factors, int n, int* flag);
alg_expr_node* alg_series_extend_TIMES2(alg_expr_node* f, alg_expr_node* s, int n, int* flag);
alg_expr_node* alg_series_extend_POWER(alg_expr_node* s, int n, int* flag);
alg_expr_node* alg_series_extend_EXP(alg_expr_node* s, int n, int* flag);
alg_expr_node* alg_series_extend_HARDPOWER(alg_expr_node* s, int n, int* flag);
alg_expr_node* alg_series_extend_LN(alg_expr_node* s, int n, int* flag);
alg_expr_node* alg_series_extend_LOG(alg_expr_node* s, int n, int* flag);
alg_expr_node* alg_series_extend_SIN(alg_expr_node* s, int n, int* flag);
alg_expr_node* alg_series_extend_COS(alg_expr_node* s, int n, int* flag);
alg_expr_node* alg_series_extend_TAN(alg_expr_node* s, int n, int* flag);
alg_expr_node* alg_series_extend_SH(alg_expr_node* s, int n, int* flag);
alg_expr_node* alg_series_extend_CH(alg_expr_node* s, int n, int* flag);
alg_expr_node* alg_series_extend_TH(alg_expr_node* s, int n, int* flag);
alg_expr_node* alg_series_extend_ARCSIN(alg_expr_node* s, int n, int* flag);
alg_expr_node* alg_series_extend_ARCCOS(alg_expr_node* s, int n, int* flag);
alg_expr_node* alg_series_extend_ARCTAN(alg_expr_node* s, int n, int* flag);
alg_expr_node* alg_series_extend_ARCSH(alg_expr_node* s, int n, int* flag);
alg_expr_node* alg_series_extend_ARCCH(alg_expr_node* s, int n, int* flag);
alg_expr_node* alg_series_extend_ARCTH(alg_expr_node* s, int n, int* flag);
alg_expr_node* alg_series_extend_default(alg_expr_node* s, int n, int* flag);

// Coefficient-list helpers of the rules (lists of {exponent, coefficient}).
// Subtracts v (borrowed) from every exponent, in place.
alg_expr_node* ex_bump_coefficient_list(alg_expr_node* list, const alg_expr_node* v);
// A with every pair of B added in (both consumed).
alg_expr_node* ex_cl_plus_cl(alg_expr_node* a, alg_expr_node* b);
// 1 when some pair has exponent 0 or 1.
int coefficient_has_zero_point(const alg_expr_node* list);
// Coefficient rewrites after the exponential forms of the trigonometric
// functions (pair or list or series node, consumed and returned).
alg_expr_node* alg_normalize_trig_coef(alg_expr_node* pair);
alg_expr_node* alg_normalize_arctrig_coef(alg_expr_node* pair);
alg_expr_node* alg_normalize_trig_coefs(alg_expr_node* list);
alg_expr_node* alg_normalize_arctrig_coefs(alg_expr_node* list);
alg_expr_node* alg_normalize_trig_series(alg_expr_node* series);
alg_expr_node* alg_normalize_arctrig_series(alg_expr_node* series);
alg_expr_node* ex_coefficient_needs_garlic(alg_expr_node* c);
