// The remainder of numbers: a - m*floor(a/m), non-negative for a positive m.
#pragma once

struct alg_expr_node;

// Integers, rationals and reals; both consumed. Other operands give the
// unevaluated difference's pieces back as a - m*floor(a/m) is not defined:
// a is returned and m released.
alg_expr_node* alg_numeric_mod(alg_expr_node* a, alg_expr_node* m);
