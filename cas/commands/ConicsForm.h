// conicsForm (tag 168): a second-degree equation in x and y analysed into
// A x² + B xy + C y² + D x + E y + F = 0, classified and written in one of
// the numbered standard forms the conics application works with; the plot
// equations of a form (graph modes, ConicsGraph); and tan rewritten as
// sin/cos (mode -1).
#pragma once

struct alg_expr_node;

// Handler: conicsForm(expression, form, x, y), node consumed. Forms 0-17
// give {A, B, C, D, E, F, form, equation} shown as written; 18 gives the
// plot equations of the automatic form, 19-34 those of a coefficient list.
// Errors: 27 for a form the conic does not offer, 43 for what is no conic
// in x and y, 16 for a form number out of range.
alg_expr_node* alg_conics_main(alg_expr_node* node);

// Builders that keep the written order (results are not evaluated):
// a + b, a zero operand dropped, sums joined (both consumed).
alg_expr_node* alg_conics_plus(alg_expr_node* a, alg_expr_node* b);
// k·t with k over a common denominator: t, -t, n·t, or n·t / d (consumed).
alg_expr_node* alg_conics_times(alg_expr_node* k, alg_expr_node* t);
// (v + Q/(2P))², or v² when that constant is 0 (arguments borrowed).
alg_expr_node* alg_conics_xy_collect(const alg_expr_node* v, const alg_expr_node* p, const alg_expr_node* q);
// The first tan(u) of *ref (depth first) replaced by sin(u)/cos(u): 1, or 0
// when there is none.
int alg_change_tan_to_sin_cos(alg_expr_node** ref);
