// Real and imaginary parts of expressions, and complex expansion: the
// bottom-up rewriting of a tree through the symbolic-complex rules.
#pragma once

struct alg_expr_node;

// 1 when t holds a complex number and no symbol, string, const or constn
// parameter: a concrete complex value. Borrowed.
int alg_is_complex2(const alg_expr_node* t);
// 1 when t holds a symbol, a string, a const or a constn parameter.
int alg_has_unknowns(const alg_expr_node* t);

// The parts of an expression in its complex-expanded form (consumed): a
// leaf is real; complex numbers and symbolic-complex pairs give their
// operands; a product holding a complex number is purely imaginary; sums
// go term by term; an infinity by its direction; anything else is real.
// Where a complex number sits deeper than that form allows, the unevaluated
// re or im node comes back.
alg_expr_node* alg_re(alg_expr_node* e);
alg_expr_node* alg_im(alg_expr_node* e);

// The parts taken recursively through products and sums (consumed):
// relations side by side, lists and matrices refused (error node 43),
// symbols real in real mode or under the all-real assumption and otherwise
// kept as re(e) and im(e) nodes.
alg_expr_node* alg_rpart(alg_expr_node* e);
alg_expr_node* alg_ipart(alg_expr_node* e);

// Complex expansion of e (consumed): the operands first, then the node
// through the symbolic-complex rules, so that the result is a complex
// number or pair (real part, imaginary part) wherever the value splits.
// Nodes that the rules do not treat keep their operands free of pairs.
alg_expr_node* alg_complex_expand(alg_expr_node* e);
// One node whose operands are expanded already.
alg_expr_node* alg_complex_expand_node(alg_expr_node* e);
// Every pair at any depth turned back into a sum re + i*im (consumed).
alg_expr_node* alg_remove_scomplex_deep(alg_expr_node* e);
// Complex expansion for the calculus rules: a pair comes back as
// re + i*expand(im), or re alone when that part expands to 0.
alg_expr_node* ex_cleaner_complex_expand(alg_expr_node* e);
// 1 when some node of e is one that complex expansion leaves alone
// (operators evaluation keeps symbolic, factorials, max, min, the integer
// parts, dms, the transforms, heaviside, delta, gamma), or e is null.
int alg_is_non_cexpandable(const alg_expr_node* e);
// Whether e is cheap to complex-expand (e borrowed): trivial are numbers,
// pi, e, infinities, real symbols and sums of them; very simple adds sums
// and products of such, powers of two numbers and values known real;
// simple adds one-operand functions of trivial values (for ln, log and the
// trigonometric and hyperbolic functions: of simple values).
int alg_trivial_to_cexpand(const alg_expr_node* e);
int alg_very_simple_to_cexpand(const alg_expr_node* e);
int alg_simple_to_cexpand_util(const alg_expr_node* e);
int alg_simple_to_cexpand(const alg_expr_node* e);
