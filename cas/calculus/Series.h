// The series engine: truncated power series of an expression in one
// variable about a point, for the taylor command (tag 37), the limit engine
// and the classification of singular points.
//
// A series node has the tag of taylor and the operands: reached order (the
// first exponent not yet known: -infinity before the first expansion,
// +infinity for an exact series), variable, centre, coefficient list (pairs
// {exponent, coefficient}, highest exponent first; exponents integers or,
// from the power rule, rationals), source expression, and a side sign (1 or
// -1) when the expansion lies on one side of the centre (at an infinite
// point, the side of the reciprocal variable). A failure is the tag-88 leaf
// (alg_failure_marker).
#pragma once

struct alg_expr_node;

// Handler of taylor(expression, variable, order[, point]).
alg_expr_node* alg_series_main(alg_expr_node* node);
// The series as a polynomial (the taylor node consumed), or the taylor node
// given back unchanged.
alg_expr_node* alg_series_top(alg_expr_node* node);
// The expansion by successive derivatives; the result or the node.
alg_expr_node* alg_series_primitive(alg_expr_node* node);

// A new series node (all consumed; side may be null).
alg_expr_node* alg_series_make(alg_expr_node* order, alg_expr_node* var, alg_expr_node* centre, alg_expr_node* list,
                               alg_expr_node* source, alg_expr_node* side);
// The series extended to order n (consumed), or the failure marker. flag:
// the sum-seen byte of the outermost caller.
alg_expr_node* alg_series_extend(alg_expr_node* series, int n, int* flag);
int alg_is_Laurent_polynomial(const alg_expr_node* e, const alg_expr_node* x, const alg_expr_node* a);
// series: a node without its reached order (consumed).
alg_expr_node* alg_serialize_polynomial(alg_expr_node* series, const alg_expr_node* order);
alg_expr_node* alg_series_center(const alg_expr_node* e, const alg_expr_node* x, const alg_expr_node* a);
alg_expr_node* ex_series_ith_coefficient(const alg_expr_node* list, const alg_expr_node* e);
alg_expr_node* alg_series_dot_incomplete(const alg_expr_node* a, const alg_expr_node* b, int n);
alg_expr_node* alg_series_dot_complete(const alg_expr_node* a, const alg_expr_node* b, int n);
alg_expr_node* ex_series_normalize(alg_expr_node* series);
alg_expr_node* alg_trim_taylor_to_order(alg_expr_node* series, int order);
alg_expr_node* alg_trim_cl_to_order(alg_expr_node* list, int order);
int is_heretical_Laurent_series(const alg_expr_node* series);
int alg_non_taylor_check(const alg_expr_node* series);
int alg_find_power_zero(const alg_expr_node* e);

// Operands of a series node (borrowed) and their slots.
alg_expr_node** alg_series_slot(alg_expr_node* series, int i);
// The reached order as a machine value: INT_MIN for -infinity, INT_MAX for
// +infinity.
long alg_series_order(const alg_expr_node* series);
void alg_series_set_order(alg_expr_node* series, long order);
// 1 for the failure marker, null, or a tree holding an error node.
int alg_series_failed(const alg_expr_node* s);
