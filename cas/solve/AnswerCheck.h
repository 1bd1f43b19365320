// Answer checking: every answer x = v (or x <= v, x >= v) of a solution list
// is put back into the equation E (E = 0 wanted) and kept when the residual
// vanishes or cannot be decided, dropped when it is a non-zero number, an
// error, or (in real mode) when v is not real.
#pragma once

struct alg_expr_node;

// E, S and C consumed, x borrowed; strict 0 keeps every answer apart from
// complex values in real mode. A non-list S gives {E = 0} (a break inside S
// comes back as it is).
alg_expr_node* alg_check_answers(alg_expr_node* E, const alg_expr_node* x, alg_expr_node* S, alg_expr_node* C,
                                 int strict);
// The product of the denominators of the terms of an expanded copy of e
// (borrowed); 1 for a non-sum.
alg_expr_node* alg_find_expression_denominator(const alg_expr_node* e);
