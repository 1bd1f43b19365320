// Fresh constant trees (0, 1, -1, 1/2, i, pi, e, the infinities) and the
// predicates that ask what kind of number or node a tree is. Constructors
// return new trees; predicates answer 1 or 0 and leave their argument alone.
#pragma once

#include <cstdint>

struct alg_expr_node;
struct alg_link_node;

alg_expr_node* alg_zero();
alg_expr_node* alg_one();
alg_expr_node* alg_minus_one();
alg_expr_node* alg_two();
alg_expr_node* alg_three();
alg_expr_node* alg_num(int v);
alg_expr_node* alg_five();
alg_expr_node* alg_minus_two();
alg_expr_node* alg_ten();
alg_expr_node* alg_180();
alg_expr_node* alg_real_zero();
alg_expr_node* alg_smallnumber();
alg_expr_node* alg_rational_from_shorts(int16_t n, int16_t d);
alg_expr_node* alg_half();
alg_expr_node* alg_minus_half();
alg_expr_node* alg_i();
alg_expr_node* alg_minus_i();
alg_expr_node* alg_pi();
alg_expr_node* alg_e();
alg_expr_node* alg_half_pi();
alg_expr_node* alg_two_pi();
alg_expr_node* alg_pi_i();
alg_expr_node* alg_null_infinity();
alg_expr_node* alg_infinity();
alg_expr_node* alg_minus_infinity();

// Values.
int alg_is_numeric_zero(const alg_expr_node* n);
int alg_is_numeric_one(const alg_expr_node* n);
int alg_is_numeric_minus_one(const alg_expr_node* n);
int alg_is_real_one(const alg_expr_node* n);
int alg_is_real_zero(const alg_expr_node* n);
int alg_is_real_approx_one(const alg_expr_node* n);
int alg_sameas_byte(const alg_expr_node* n, int v);
int alg_isminus_byte(const alg_expr_node* n, int v);
int alg_is_half(const alg_expr_node* n);
int alg_is_minus_half(const alg_expr_node* n);
int alg_is_onethird(const alg_expr_node* n);
int alg_is_minus_onethird(const alg_expr_node* n);
int alg_is_twothird(const alg_expr_node* n);
int alg_is_minus_twothird(const alg_expr_node* n);
int alg_is_imaginary(const alg_expr_node* n);
int alg_is_i(const alg_expr_node* n);
int alg_is_null_infinity(const alg_expr_node* n);
int alg_is_infinity(const alg_expr_node* n);
int alg_is_minus_infinity(const alg_expr_node* n);
int alg_is_real_infinity(const alg_expr_node* n);
int alg_is_integer_value(const alg_expr_node* n);
int alg_compare_to_byte(const alg_expr_node* n, int v);

// Kinds.
int alg_is_number(const alg_expr_node* n);
int alg_is_non_complex_number(const alg_expr_node* n);
int alg_is_non_complex_number2(const alg_expr_node* n);
int alg_is_exact_real_number(const alg_expr_node* n);
int alg_is_exact_number_or_constant(const alg_expr_node* n);
int tag_is_inequality(int t);
int alg_is_eqn_type(const alg_expr_node* n);
int alg_is_eqn_solution_type(const alg_expr_node* n);
int alg_is_general_eqn_type(const alg_expr_node* n);
int alg_is_logical_operator(const alg_expr_node* n);
int alg_is_logical_operator2(const alg_expr_node* n);
int alg_is_container(const alg_expr_node* n);

// Trees.
int alg_is_exact_number_or_constant_type(const alg_expr_node* e);
int alg_is_unevaluated_function(const alg_expr_node* n);
int alg_contains_unevaluated_function(const alg_expr_node* n);
int alg_any_unevaluated_functions(const alg_expr_node* n);
int alg_contains_undef(const alg_expr_node* e);
int alg_llist_contains_infinity(const alg_link_node* cell);
alg_expr_node* alg_make_integer_values(alg_expr_node* e);
int alg_make_integer_value(alg_expr_node* list, int i);

// Tests as the current mode sees the value (argument not consumed).
int alg_is_zero_in_this_mode(const alg_expr_node* e);
int alg_is_numeric_one_in_this_mode(const alg_expr_node* e);
int alg_is_minus_one_in_this_mode(const alg_expr_node* e);
// When v occurs in e: 1 exactly when solving e for v gives an error node or
// a node without operands. Otherwise as alg_is_numeric_one_in_this_mode.
int alg_is_one_in_this_mode(const alg_expr_node* e, const alg_expr_node* v);
