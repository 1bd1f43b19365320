// Cancelling the common factors of two expressions, as common denominators
// need it. The polynomial gcd is not built yet: what is cancelled here is
// what the two factor lists visibly share, the same base with the smaller
// integer exponent and the gcd of the integer coefficients, so x*y and x*z
// share x, and 6*(x+1)^2 and 4*(x+1) share 2*(x+1).
#pragma once

struct alg_expr_node;

// Divides the common factor out of *a and *b (both replaced) and returns it
// (1 when there is none).
alg_expr_node* alg_remove_and_return_gcd(alg_expr_node** a, alg_expr_node** b);
// The same, the common factor dropped.
void alg_remove_gcd(alg_expr_node** a, alg_expr_node** b);
