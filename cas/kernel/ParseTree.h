// The node constructors that the grammar's reductions call. They fix the
// shape in which a parsed expression enters the evaluator: sums and products
// flattened, subtraction and negation folded into them with a factor -1,
// rational constants formed at once, relation chains checked, names turned
// into constants, symbols or stored values, and bound variables protected.
// Every constructor consumes its node arguments. Bad input becomes an error
// node in the tree; main-memory failures raise their error.
#pragma once

#include <cstdint>

struct alg_expr_node;

constexpr int CAS_NAME_MAX = 8;  // variable, element and folder names

alg_expr_node* alg_concat_tagged(alg_expr_node* a, alg_expr_node* b, uint8_t tag);
alg_expr_node* alg_create_unary_minus(alg_expr_node* x);
alg_expr_node* alg_create_minus(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_create_divide(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_create_power(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_create_unary_plusminus(alg_expr_node* x);
alg_expr_node* alg_create_plusminus(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_create_equality(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_create_inequality(alg_expr_node* a, alg_expr_node* b, uint8_t tag);
alg_expr_node* alg_create_evalat(alg_expr_node* expression, alg_expr_node* condition);
alg_expr_node* alg_create_sdiff(alg_expr_node* x);
alg_expr_node* alg_create_ddiff(alg_expr_node* x);
alg_expr_node* alg_create_tdiff(alg_expr_node* x);
alg_expr_node* alg_userfunction_from_diffexp(alg_expr_node* derivative, alg_expr_node* args);

// Names. A name is a zero-ended byte string; a code is two bytes, the first
// one high.
alg_expr_node* alg_ex_from_name(const char* name);
alg_expr_node* alg_ex_from_internal(unsigned code);
alg_expr_node* alg_ex_from_name_with_folder(const char* folder, const char* name);
// folder may be null.
alg_expr_node* alg_ex_from_indirect_string(const char* folder, const char* name);
alg_expr_node* alg_element_from_name(const char* name, alg_expr_node* args);
alg_expr_node* alg_element_from_name_with_folder(const char* folder, const char* name, alg_expr_node* args);
// args may be null (no arguments).
alg_expr_node* alg_function_from_name_with_folder(const char* folder, const char* name, alg_expr_node* args);
alg_expr_node* alg_string_from_name(const char* text);

// Containers.
alg_expr_node* alg_list_from_args(alg_expr_node* args);
alg_expr_node* alg_mat_from_args(alg_expr_node* args);
alg_expr_node* alg_append_default_var(alg_expr_node* node);
int alg_is_extended_container(const alg_expr_node* node);
int is_dependent_var(const alg_expr_node* node);

// Bound variables. variable is consumed; in lite parsing the node comes
// back unchanged.
alg_expr_node* alg_protect_wrapper(alg_expr_node* node, alg_expr_node* variable);
// A new tree: the symbol of "symbol = value", a list of such symbols for a
// list of conditions, else an empty list.
alg_expr_node* alg_condition_vars(const alg_expr_node* condition);
alg_expr_node* alg_make_inert_number(alg_expr_node* node);
void alg_diff_integrate(alg_expr_node** ref);
alg_expr_node* alg_check_dsolve_initial_list(alg_expr_node* node);
void alg_check_invlaplace_laplace(alg_expr_node* node, const alg_expr_node* variable);
alg_expr_node* alg_invlaplace_laplace(alg_expr_node* node, const alg_expr_node* variable);
void alg_check_invforier_fourier(alg_expr_node* node, const alg_expr_node* variable, const alg_expr_node* variable2,
                                 const alg_expr_node* setting);
alg_expr_node* alg_invforier_fourier(alg_expr_node* node, const alg_expr_node* variable,
                                     const alg_expr_node* variable2, const alg_expr_node* setting);
