// The evaluator of the assistant mode: the expression is kept as the user
// wrote it (1+2 stays 1+2, 4/6 stays 4/6, variables keep their names) and
// only what carries an operation through structure is done: through both
// sides of a relation (with the sign rules of AssistRelations.h), through the
// elements of lists, with the shapes of matrices checked. Commands still do
// their work with the ordinary evaluator.
#pragma once

struct alg_expr_node;

// t consumed; the result (or an error node) returned.
alg_expr_node* assist_evaluate(alg_expr_node* t);
// The rule of t's tag; its operands are already evaluated. t consumed.
alg_expr_node* assist_evaluate_node(alg_expr_node* t);

// The rules by tag (node consumed, result returned).
alg_expr_node* assistant_plus_top(alg_expr_node* x);
// One factor stands alone, none gives 1; nested products are flattened; an
// integer times the -1st power of an integer becomes the unreduced fraction
// n/m; relations and lists among the factors are carried through.
alg_expr_node* assistant_times_top(alg_expr_node* x);
// reduceOne set: x^1 becomes x.
alg_expr_node* assistant_power_top(alg_expr_node* x, int reduceOne);
alg_expr_node* assistant_divide_top(alg_expr_node* x);
alg_expr_node* assistant_unary_minus_top(alg_expr_node* x);
alg_expr_node* assistant_transcendental(alg_expr_node* x);
alg_expr_node* assistant_logical_operator(alg_expr_node* x);
alg_expr_node* assistant_expand_main(alg_expr_node* x);

// The single operand of x is a list or relation: each element c becomes
// assist_evaluate(x's tag around c); the container is returned. An empty
// container is a fatal error 43.
alg_expr_node* assistant_unary_distribute(alg_expr_node* x);
// x's two operands; those of tag container are taken element-wise (unequal
// lengths a fatal error 9, empty ones a fatal 43).
alg_expr_node* assistant_binary_apply_to_list(alg_expr_node* x, int container);
// A sum or product with list operands, element-wise.
alg_expr_node* assistant_recursive_distribute_lists(alg_expr_node* x, int container);
// The checks a sum or product starts with; 1 when *x is the final result.
int assistant_simplify_times_type(alg_expr_node** x);
// The preparation of one-operand commands; 1 when *x is the result.
int assistant_unary_simplify3(alg_expr_node** x);
// Every operand but the first evaluated ordinarily, in order.
alg_expr_node* evaluate_sub_parameter(alg_expr_node* x);

// Expansion without collecting: products distributed, small integer powers
// of sums multiplied out. x consumed.
alg_expr_node* assistant_expand(alg_expr_node* x);
alg_expr_node* assistant_distribute(alg_expr_node* a, alg_expr_node* b);

// A copy of t with the first diff(integral(f, x), x) met depth first
// replaced by f; null when there is none. t borrowed.
alg_expr_node* assistant_diff_integrate(const alg_expr_node* t);
// 1 with the row and column counts when t is matrix-valued: a matrix, or
// matrix arithmetic the assistant mode left unevaluated; else 0 with both
// counts 0. t borrowed. Malformed matrix arithmetic raises error 43 (a
// matrix beside a scalar, a matrix exponent, a factorial of a matrix) or 9
// (sizes that do not fit).
int assistant_is_mat(const alg_expr_node* t, int* rows, int* cols);
