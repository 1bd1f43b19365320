// The argument checks the matrix commands share. Each check that can fail
// returns an error code (0 when the argument passes) so that the command
// frees what it holds and answers with that code.
#pragma once

struct alg_expr_node;

// 1 when m is a matrix (tag 129 over rows of tag 129) without a list,
// matrix or string element.
int mat_arg_is_matrix(const alg_expr_node* m);
// 1 when complex results are off and the node is explicitly complex.
int mat_arg_complex_refused(const alg_expr_node* node);
// The matrix an argument stands for, in *m: a matrix as it is, matrix
// arithmetic left unevaluated evaluated. 0, or 43 (no matrix) or 17
// (complex in real mode); *m stays owned by the caller either way.
int mat_arg_matrix_valued(alg_expr_node** m);
// m with polar or other angle notation converted to rectangular form.
alg_expr_node* mat_arg_rectangular(alg_expr_node* m);
// 1 for a relation, a list or a matrix: arguments no size may be.
int mat_arg_is_container(const alg_expr_node* x);
// The 16-bit value of an integer node (error 15 beyond 32767).
int mat_arg_value(const alg_expr_node* x);
// A count as a result: an integer, or a real when decimal says so.
alg_expr_node* mat_arg_count(int n, int decimal);
