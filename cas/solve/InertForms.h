// Inert wrappers (tag 89, one operand) hide a subexpression from the
// polynomial algorithms: reals, complex numbers and powers with exponents
// that are no polynomial ones become opaque kernels, and are put back and
// re-evaluated at the end (cas/solve/RemoveInert). Every function that
// wraps unwraps before it returns, so wrappers never reach the user.
// All consume their argument.
#pragma once

struct alg_expr_node;

// Sums and products operand by operand; a power with an integer exponent
// 0..32767 keeps its form around a treated base; u^(k*w) with u > 0 and an
// integer k becomes inert(u^w)^k; a rational exponent p/q > 1 is split into
// inert(u^(r/q)) times u^((p-r)/q); other powers, reals, complex numbers and
// inert nodes are wrapped.
alg_expr_node* alg_make_inert(alg_expr_node* expr);
// The same, a rational exponent wrapped whole (the gcd and lcm commands).
alg_expr_node* alg_make_inert_gcd(alg_expr_node* expr);
// Powers with any integer exponent keep their form; other powers, reals,
// complex numbers and inert nodes are wrapped.
alg_expr_node* alg_make_inert_rational(alg_expr_node* expr);
// Only reals, complex numbers and inert nodes are wrapped.
alg_expr_node* alg_make_inert_numbers(alg_expr_node* expr);
