// The integer and fractional parts: int (truncation toward zero), intg
// (the greatest integer not above), frac (the part int leaves, with the
// value's sign) and propFrac (a rational written as integer part plus
// proper fraction). All four go element by element through lists and
// matrices and take the real and imaginary parts of a complex value apart.
// Each handler consumes its command node.
#pragma once

struct alg_expr_node;

alg_expr_node* alg_int_main(alg_expr_node* node);
alg_expr_node* alg_intg_main(alg_expr_node* node);
alg_expr_node* alg_frac_main(alg_expr_node* node);
alg_expr_node* alg_propfrac_main(alg_expr_node* node);

// The value rules of one real part (x consumed), through the remainder.
alg_expr_node* alg_int_eval(alg_expr_node* x);
alg_expr_node* alg_intg_eval(alg_expr_node* x);
alg_expr_node* alg_frac_eval(alg_expr_node* x);
// For a value holding the integer parameters that solve introduces: e
// itself when it is integral by its form (integers and such parameters in
// sums, products and positive integer powers), else e with error 18
// attached. e consumed.
alg_expr_node* alg_int_eval_check(alg_expr_node* e);
// The proper-fraction form of one real value (consumed).
alg_expr_node* alg_propfrac(alg_expr_node* x);
