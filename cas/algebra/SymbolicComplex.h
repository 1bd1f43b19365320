// Complex values whose parts are expressions: the symbolic-complex pair
// (tag 118: real part, imaginary part, each real-valued, at least one not a
// number) and the arithmetic and function values computed on it. Complex
// expansion rewrites a tree bottom-up through these rules, so that
// sin(a + b*i) comes out as sin(a)*cosh(b) + i*cos(a)*sinh(b); at the end
// alg_remove_scomplex turns the pairs back into sums re + i*im.
//
// Each rule takes a node whose operand is a complex number (tag 6) or a
// pair, consumes it and returns the result as a pair (or a number, or a
// real value when the imaginary part is 0). A node whose operand is neither
// is evaluated the ordinary way, except where a line below says otherwise.
#pragma once

struct alg_expr_node;

// re alone when im is numerically 0; a number node when both parts are
// numbers (a decimal part makes the other decimal); else a pair. Consumed.
alg_expr_node* alg_build_scomplex(alg_expr_node* re, alg_expr_node* im);
// Pairs at the top and inside containers become unevaluated sums re + i*b
// (i*b alone when re is 0); a pair of two infinities becomes the infinity
// in the direction of their directions, or the unsigned one.
alg_expr_node* alg_remove_scomplex_raw(alg_expr_node* e);
// The same, evaluated.
alg_expr_node* alg_remove_scomplex(alg_expr_node* e);
// An infinity whose direction is c + d*i becomes the pair (inf*c, inf*d).
alg_expr_node* alg_scomplex_infinity(alg_expr_node* inf);
// e^z; for a pair (e^a cos b, e^a sin b).
alg_expr_node* alg_build_scomplex_exp(alg_expr_node* z);

// Products (tag 12; the inert product 91 is retagged first), sums and
// powers with pair operands. An infinite factor is multiplied in last.
alg_expr_node* alg_scomplex_times(alg_expr_node* p);
alg_expr_node* alg_scomplex_inert_times(alg_expr_node* p);
alg_expr_node* alg_scomplex_plus(alg_expr_node* p);
// Square roots by the half-angle formula, integer powers below 10 by
// repeated products (negative ones over the squared modulus), any other
// power as e^(e*ln b). A negative real base also goes the complex way.
alg_expr_node* alg_scomplex_power(alg_expr_node* p);

alg_expr_node* alg_scomplex_abs(alg_expr_node* p);
// The argument of the complex value a + b*i in radians (a, b consumed):
// arctan(b/a) for a > 0, pi*signum(b) - arctan(b/-a) for a < 0,
// (pi/2)*signum(b) for a = 0; a real value's (pi/2)*(1 - signum(a));
// Undefined (251) for 0 and for an unsigned infinity.
alg_expr_node* alg_build_scomplex_arg(alg_expr_node* a, alg_expr_node* b);
// arg(z); a real z by alg_real_value_arg; z = 0 is Undefined (251).
alg_expr_node* alg_scomplex_arg(alg_expr_node* p);
alg_expr_node* alg_scomplex_signum(alg_expr_node* p);

alg_expr_node* alg_scomplex_sin(alg_expr_node* p);
alg_expr_node* alg_scomplex_cos(alg_expr_node* p);
alg_expr_node* alg_scomplex_tan(alg_expr_node* p);
alg_expr_node* alg_scomplex_sinh(alg_expr_node* p);
alg_expr_node* alg_scomplex_cosh(alg_expr_node* p);
alg_expr_node* alg_scomplex_tanh(alg_expr_node* p);
// ln of a pair, of a negative real (ln(-z), pi), or of a product led by a
// negative factor; log is ln/ln(10) where the operand is not real positive.
alg_expr_node* alg_scomplex_ln(alg_expr_node* p);
alg_expr_node* alg_scomplex_log(alg_expr_node* p);
// The inverse functions also take real operands outside their real domain
// (arcsin(2) is the pair (pi/2, -ln(sqrt(3) + 2))).
alg_expr_node* alg_scomplex_arcsin(alg_expr_node* p);
alg_expr_node* alg_scomplex_arccos(alg_expr_node* p);
alg_expr_node* alg_scomplex_arctan(alg_expr_node* p);
alg_expr_node* alg_scomplex_arcsinh(alg_expr_node* p);
alg_expr_node* alg_scomplex_arccosh(alg_expr_node* p);
alg_expr_node* alg_scomplex_arctanh(alg_expr_node* p);
// conjg(z) as the pair (re z, -im z).
alg_expr_node* alg_scomplex_conjg(alg_expr_node* p);
// sqrt(2 (r + x))/2 (plus nonzero) or sqrt(2 (r - x))/2: the halves of the
// square-root formula. Consumed.
alg_expr_node* spower_sqrt_2_r_x_util(alg_expr_node* r, alg_expr_node* x, int plus);
