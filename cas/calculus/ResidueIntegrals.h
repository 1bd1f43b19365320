// Integrals over the whole line (or, for an even integrand, over a half
// line from 0) that have no elementary antiderivative but a closed form:
// rational functions times cos(b·x) and sin(b·x), by the residues of their
// exponential form in the half plane where e^(i·b·z) decays (a pole on the
// line itself counted from above, as the path passes it, which the sum of
// the terms does not feel when the integrand is finite there: sin(x)/x,
// (1 - cos(x))/x²), and polynomials times e^(-a·x² + b·x), also times
// cos(k·x) and sin(k·x), by the moments of the Gaussian. The numeric
// fallback gave these only as decimals.
#pragma once

struct alg_expr_node;

// The value of the definite integral node (borrowed) for such an integrand
// (real, with the bounds -inf and inf either way round, or 0 and ±inf for
// an even one); null for any other integral or where a step cannot be done
// exactly.
alg_expr_node* alg_residue_line_integral(const alg_expr_node* node);

// The integral over 0..inf (either way round) of a sum of ln(x)^k·R(x),
// R rational in x with numbers for coefficients, falling like x^-2 and
// finite on [0, inf), by the residues of R(z)·log(z)^(k+1) about the cut
// along the half line; null for any other integral or where a pole is not
// found exactly.
alg_expr_node* alg_residue_log_integral(const alg_expr_node* node);
