// Real and imaginary parts of expressions, and the entry points of complex
// expansion that the function rules call. Complex expansion itself is not
// built yet: alg_complex_expand hands its tree back, and the tests of what
// it could expand cheaply answer 0, so the rules keep their nodes there.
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

// Complex expansion of e (consumed); for now e itself.
alg_expr_node* alg_complex_expand(alg_expr_node* e);
// 1 when some node of e is one that complex expansion leaves alone
// (operators evaluation keeps symbolic, factorials, max, min, the integer
// parts, dms, the transforms, heaviside, delta, gamma), or e is null.
int alg_is_non_cexpandable(const alg_expr_node* e);
// Whether e is cheap to complex-expand; 0 while expansion is not built.
int alg_very_simple_to_cexpand(const alg_expr_node* e);
int alg_simple_to_cexpand(const alg_expr_node* e);
