// Factorials of a symbol plus a small integer written through the factorial
// of the symbol: (n+2)! as n!·(n+1)·(n+2), (n-1)! as n!/n.
#pragma once

struct alg_expr_node;

// Every (n + c)! with an integer c of magnitude below 16 rewritten,
// throughout. Consumes x.
alg_expr_node* alg_gosper_simplify_factorial(alg_expr_node* x);
// 1 when x holds, at any depth, a power with exponent -1/2 (exact or
// decimal). Borrowed.
int alg_check_power_minus_half(const alg_expr_node* x);
