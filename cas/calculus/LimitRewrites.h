// Rewrites that bring an expression into forms whose limits the rules can
// find: quotients divided through by their dominant exponential, and at
// +infinity factorials by Stirling's formula and (-1)^x as an oscillation.
#pragma once

struct alg_expr_node;

// f (consumed), or an equal quotient divided through by its dominant
// exponential in x.
alg_expr_node* alg_is_frac_and_power_x(alg_expr_node* f, const alg_expr_node* x);
// 1 when e holds an exponential in x; *best then holds a copy of the
// dominant one (it may hold one already).
int alg_is_power_x(const alg_expr_node* e, const alg_expr_node* x, alg_expr_node** best);
// 1 when p dominates q; divisor (may be null) may receive a divisor.
int alg_comp_power(const alg_expr_node* p, const alg_expr_node* q, alg_expr_node** divisor);
// (-1)^x and (-1)^(-x) in f (consumed) made oscillation markers.
alg_expr_node* alg_minus_one_power_by_x(alg_expr_node* f, const alg_expr_node* x);
alg_expr_node* alg_factorial_convert_power(alg_expr_node* f, const alg_expr_node* x);
alg_expr_node* alg_factorial_convert_power_hack(alg_expr_node* f, const alg_expr_node* x);
// C*L + S for F = linear polynomial / (u!)^(1/x) or its inverse at +infinity
// (F consumed; x, point, C and S borrowed), else null.
alg_expr_node* alg_special_hack_for_exp(alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* point,
                                        const alg_expr_node* c, const alg_expr_node* s);
