// The degree and radian marks written after a value, and the
// degree-minute-second commands dms and toDMS. Every handler takes its
// node (operands evaluated) and returns the result.
#pragma once

struct alg_expr_node;

// x° (tag 184): the value of x degrees in the current angle unit.
alg_expr_node* alg_deg_main(alg_expr_node* node);
// x with the radian mark (185): the value of x radians in the angle unit.
alg_expr_node* alg_rad_main(alg_expr_node* node);
// The converting forms of the two marks (186, 187): the value in radians.
alg_expr_node* alg_deg2_main(alg_expr_node* node);
alg_expr_node* alg_rad2_main(alg_expr_node* node);
// dms(d [, m [, s]]) (189): the decimal angle d + m/60 + s/60², also on
// lists of matching lengths (9 otherwise); matrices are error 43.
alg_expr_node* alg_dms_main(alg_expr_node* node);
// toDMS(v) (190): the unevaluated dms(d, m, s) of v (real and imaginary
// parts apart); a symbolic v gives dms(v, 0, 0).
alg_expr_node* alg_dmsi_main(alg_expr_node* node);
// The dms node of a real value v (consumed).
alg_expr_node* alg_dmsi(alg_expr_node* v);
