// Complex numbers as evaluated nodes (the handler of tag 6), and the
// numeric logarithms and exponential of decimal and complex numbers.
#pragma once

struct alg_expr_node;

// Handler of tag 6: a zero imaginary part leaves the real part.
alg_expr_node* alg_evaluate_complex(alg_expr_node* n);

// ln and log of a decimal or complex number node (consumed), as the
// function rules want them: the decimal equal to e gives exactly 1 (log: its
// 1/ln 10), zero is Undefined (251), a negative decimal is complex in
// complex mode and Non-Real (17, attached) in real mode. Other nodes come
// back unchanged.
alg_expr_node* alg_numeric_ln(alg_expr_node* x);
alg_expr_node* alg_numeric_log(alg_expr_node* x);
// The principal values (ln|z|, arg z) and (log|z|, arg z / ln 10) of a
// number node z in any result mode (a negative real counts as the complex
// number (z, 0)); the number tower computes non-real powers through it.
alg_expr_node* alg_complex_ln(alg_expr_node* z);
alg_expr_node* alg_complex_log(alg_expr_node* z);
// e^z of a real or complex number node; an error node on overflow.
alg_expr_node* alg_complex_exp(alg_expr_node* z);
