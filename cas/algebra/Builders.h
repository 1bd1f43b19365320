// The arithmetic builders through which the rest of the CAS computes on
// trees: each makes the node of one operation and passes it through its rule,
// so whatever is built is already canonical. Beside them the helpers for
// reading and editing operand chains, machine integers of integer nodes, the
// percent operator and the sign helpers of the output form.
#pragma once

struct alg_expr_node;
struct alg_link_node;

// Both operands consumed; the evaluated result belongs to the caller.
alg_expr_node* alg_expression_plus_expression(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_expression_minus_expression(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_expression_times_expression(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_expression_divided_by_expression(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_expression_to_power(alg_expr_node* a, alg_expr_node* b);

// Nodes made without evaluation.
alg_expr_node* create_unary_minus(alg_expr_node* x);
// A rational node for two integers, else a divide node; neither reduced.
alg_expr_node* create_divide(alg_expr_node* a, alg_expr_node* b);
// Accumulates factors: the first call (started 0) sets started and gives x;
// later calls append x to a product acc or make the product acc*x.
alg_expr_node* alg_multiply_or_make(alg_expr_node* acc, alg_expr_node* x, int* started);
// Node of the tag over a and b, flattened one level and sorted by the
// algebraic order.
alg_expr_node* alg_make_sorted_list(alg_expr_node* a, alg_expr_node* b, int tag);

// The percent operator: its operand divided by 100.
alg_expr_node* alg_par_main(alg_expr_node* node);
alg_expr_node* alg_par_top(alg_expr_node* x);

// Operands numbered from 0; the node keeps ownership.
// Operand i, or the node itself when i is past the last operand.
alg_expr_node* alg_expression_element(alg_expr_node* node, int i);
// x in place of operand i (the old one is not released).
void alg_set_expression_element(alg_expr_node* node, int i, alg_expr_node* x);
void alg_remove_first_element(alg_expr_node* node);
// Unlinks a cell of operands 2..n and releases its operand; the next cell.
alg_link_node* alg_remove_element(alg_expr_node* node, alg_link_node* cell);
alg_link_node* alg_previous_link(alg_expr_node* node, alg_link_node* cell);
void alg_delete_expression_not_parts(alg_expr_node* node);

// 16-bit values of integer and real nodes; anything else (or a magnitude
// past 32767) unwinds with error 16, 15 and 4 respectively.
int alg_integer_value(const alg_expr_node* x);
int alg_number(const alg_expr_node* x);
int alg_number2(const alg_expr_node* x);

// Output-form helpers of the printer.
// Splits a product (consumed) into unevaluated numerator and denominator
// products; 1 stands for an empty side.
void alg_expression_numerator_denominator(alg_expr_node* x, alg_expr_node** numerator, alg_expr_node** denominator);
// x without its sign, the sign (1 or -1) in *sign; x consumed.
alg_expr_node* alg_expression_abs_signum(alg_expr_node* x, int* sign);
// Negative parts wrapped in unary minus nodes, throughout; x consumed.
alg_expr_node* insert_unary_minuses(alg_expr_node* x);
// b*i becomes b, an imaginary infinity a real one, a product with a leading
// imaginary factor loses its i; 1 when an i was removed.
int remove_i(alg_expr_node** x);
