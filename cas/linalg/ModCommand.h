// mod(a, m) (tag 115): the floored remainder of numbers, with the sign of m;
// the numeric coefficients of a polynomial reduced by a number m; and the
// terms of a that are multiples of a symbolic m removed. Lists element by
// element; complex operands, const values and what the rules do not cover
// stay as the mod node.
#pragma once

struct alg_expr_node;

// The handler; consumes the node.
alg_expr_node* alg_mod_main(alg_expr_node* node);
// The coefficients of a symbolic a (consumed) reduced by the number m
// (consumed).
alg_expr_node* alg_str_num_mod(alg_expr_node* a, alg_expr_node* m);
// a (consumed) without its terms that are multiples of m (consumed).
alg_expr_node* alg_str_str_mod(alg_expr_node* a, alg_expr_node* m);
// 1 when e is a polynomial: numbers, symbols and constants combined by
// sums, products and powers whose exponents hold no symbol (positive
// integers over a symbolic base); with needSymbol, e must hold a symbol.
int alg_str_is_poly(const alg_expr_node* e, int needSymbol);
// 1 when e - m or e + m is the number 0.
int alg_are_plus_minus_same(const alg_expr_node* e, const alg_expr_node* m);
