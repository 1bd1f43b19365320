// The exact method of fMin and fMax: the candidates are the ends of the
// range, the stationary points (zeros of the derivative, members of a
// periodic family listed over a finite range) and the points where the
// expression tends to the sought infinity; the best value wins and every
// point that reaches it is listed.
#pragma once

struct alg_expr_node;

// {MinValue = v, x = p, ...} (or MaxValue), or null when the method cannot
// decide and the numeric search must. Arguments borrowed; start and end
// may be infinities.
alg_expr_node* alg_fmin_fmax_exact(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* start,
                                   const alg_expr_node* end, int isMin);
// The with-operator's conditions on x narrowed into the range: x < c and
// x <= c lower the end to c, x > c and x >= c raise the start (either side,
// and both sides of an and). Others are ignored.
void alg_reset_st_and_end(const alg_expr_node* relation, const alg_expr_node* x, alg_expr_node** start,
                          alg_expr_node** end);
// The integer constants of the families in result (an fMin/fMax list,
// changed in place) renumbered from counter, the counter remembered when
// the command began: their distinct numbers in ascending order, one below
// the counter counting as 256 more, become counter, counter + 1, ...
// (1 following 256). The counter is left past the last one.
void alg_fmin_fmax_renumber(alg_expr_node* result, int counter);
// The symbol MinValue (isMin set) or MaxValue, the name of the extremum in
// the answer.
alg_expr_node* exCreateF(int isMin);
