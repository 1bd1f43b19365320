// Answer checking: every answer x = v (or x <= v, x >= v) of a solution list
// is put back into the equation E (E = 0 wanted) and kept when the residual
// vanishes or cannot be decided, dropped when it is a non-zero number, an
// error, a vanishing denominator, or (in real mode) when v is not real. An
// undefined residual is settled by the limit at v, one with a constn
// parameter by trying parameter values (a family that holds only on a
// half-line of the parameter comes back as "n >= b and x = v"). The survivors then meet the side
// conditions gathered while solving, or, without conditions, inequalities
// among them absorb the answers they join with.
#pragma once

struct alg_expr_node;

// E, S and C consumed (C may be null or an empty list), x borrowed; strict 0
// keeps every answer apart from complex values in real mode. A non-list S
// gives {E = 0} (a break inside S comes back as it is); a fatal error met on
// the way comes back as that error.
alg_expr_node* alg_check_answers(alg_expr_node* E, const alg_expr_node* x, alg_expr_node* S, alg_expr_node* C,
                                 int strict);
// The product of the denominators of the terms of an expanded copy of e
// (borrowed); 1 for a non-sum.
alg_expr_node* alg_find_expression_denominator(const alg_expr_node* e);
// Decides a residual *e that holds a constn parameter by trying the
// parameter values 0..100 and -1..-100: 0 when it vanishes at every value
// the conditions cond (the conditions at the answer, or null) admit, 1 when
// a value gives a non-zero number or an error, unchanged otherwise. Mode 0
// also settles values that still hold a second parameter.
void substitute_constn(alg_expr_node** e, const alg_expr_node* cond, int mode);
