// Equations whose kernels are logarithms or powers of constant bases:
// logarithms of products and integer powers split into sums (collecting in
// real mode the conditions their arguments must meet), exponentiation when
// more than one kernel remains, and powers expanded (sums in exponents to
// products, integer factors to outer powers, bases to prime powers) so
// that fewer kernels are left. The working lists are the solving loop's;
// functions consume their tree argument unless said otherwise.
#pragma once

struct alg_expr_node;

void alg_reduce_logs(alg_expr_node* eq, const alg_expr_node* x, alg_expr_node** solutions, alg_expr_node** pending,
                     alg_expr_node* V, alg_expr_node** conditions);
void alg_reduce_powers(alg_expr_node* eq, const alg_expr_node* x, alg_expr_node** solutions, alg_expr_node** pending,
                       alg_expr_node* V, int budget);
// log(u) as ln(u)/ln(10) where ln and log kernels meet (V borrowed).
alg_expr_node* alg_combine_ln_log(alg_expr_node* eq, const alg_expr_node* V);
// Logarithms of products and integer powers as sums; with collect set,
// the conditions (u >= 0 solved for x) are appended to *conds.
alg_expr_node* alg_log_expand(alg_expr_node* expr, const alg_expr_node* x, alg_expr_node** conds, int collect);
alg_expr_node* alg_log_expand_map(alg_expr_node* expr, const alg_expr_node* x, alg_expr_node** conds, int collect);
alg_expr_node* alg_log_expand_times(alg_expr_node* expr, const alg_expr_node* x, alg_expr_node** conds, int collect);
alg_expr_node* alg_log_expand_power(alg_expr_node* expr, const alg_expr_node* x, alg_expr_node** conds, int collect);
// base^expr - 1 (base 10 when a log stands in expr, else e).
alg_expr_node* alg_power_equation(alg_expr_node* expr);
alg_expr_node* alg_power_expand(alg_expr_node* expr);
alg_expr_node* alg_power_expand_plus(alg_expr_node* p);
alg_expr_node* alg_power_expand_times(alg_expr_node* p);
alg_expr_node* alg_power_expand_integer_base(alg_expr_node* p);
alg_expr_node* alg_power_expand_rational_base(alg_expr_node* p);
