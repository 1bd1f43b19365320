// Complex values whose parts are expressions (symbolic-complex pairs, tag
// 118) and the function values of complex arguments computed on them. Only
// the argument of a pair is built so far; every other rule here gives its
// node back unchanged, so the function rules keep f(z) for a complex z with
// a decimal real part until the pair arithmetic exists.
#pragma once

struct alg_expr_node;

// The argument of the complex value a + b*i in radians (a, b consumed):
// arctan(b/a) for a > 0, pi*signum(b) - arctan(b/-a) for a < 0,
// (pi/2)*signum(b) for a = 0; a real value's (pi/2)*(1 - signum(a));
// Undefined (251) for 0 and for an unsigned infinity.
alg_expr_node* alg_build_scomplex_arg(alg_expr_node* a, alg_expr_node* b);
// arg(z) of a node whose operand is a complex number or a pair.
alg_expr_node* alg_scomplex_arg(alg_expr_node* p);

// f(z) of a node whose operand is a complex number or a pair: for now the
// node itself.
alg_expr_node* alg_scomplex_sin(alg_expr_node* p);
alg_expr_node* alg_scomplex_cos(alg_expr_node* p);
alg_expr_node* alg_scomplex_tan(alg_expr_node* p);
alg_expr_node* alg_scomplex_sinh(alg_expr_node* p);
alg_expr_node* alg_scomplex_cosh(alg_expr_node* p);
alg_expr_node* alg_scomplex_tanh(alg_expr_node* p);
alg_expr_node* alg_scomplex_ln(alg_expr_node* p);
alg_expr_node* alg_scomplex_log(alg_expr_node* p);
alg_expr_node* alg_scomplex_arcsin(alg_expr_node* p);
alg_expr_node* alg_scomplex_arccos(alg_expr_node* p);
alg_expr_node* alg_scomplex_arctan(alg_expr_node* p);
alg_expr_node* alg_scomplex_arcsinh(alg_expr_node* p);
alg_expr_node* alg_scomplex_arccosh(alg_expr_node* p);
alg_expr_node* alg_scomplex_arctanh(alg_expr_node* p);
// Pairs turned back into ordinary sums re + i*im and evaluated; there are
// none yet, so e comes back as it is.
alg_expr_node* alg_remove_scomplex(alg_expr_node* e);
