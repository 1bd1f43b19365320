// Complex numbers as evaluated nodes: the handler of tag 6, and the natural
// logarithm and exponential of number nodes.
#pragma once

struct alg_expr_node;

// Handler of tag 6: a zero imaginary part leaves the real part.
alg_expr_node* alg_evaluate_complex(alg_expr_node* n);
// ln of a number node; complex for negative and complex arguments; an error
// node on failure. x consumed.
alg_expr_node* alg_numeric_ln(alg_expr_node* x);
// e^z of a real or complex number node; an error node on overflow.
alg_expr_node* alg_complex_exp(alg_expr_node* z);
