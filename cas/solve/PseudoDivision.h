// Division of polynomials in one variable whose coefficients are
// expressions, as collect by an expression needs it. The leading
// coefficient of the divisor may not divide, so the dividend is first
// multiplied by a power of it: m*a = q*b + r.
#pragma once

struct alg_expr_node;

// a and b consumed, w borrowed. True with q, r and m (new trees) when both
// are polynomials in w with non-negative integer exponents and b holds w;
// false otherwise (nothing handed out).
bool alg_extended_pseudo_qr(alg_expr_node* a, alg_expr_node* b, const alg_expr_node* w, alg_expr_node** q,
                            alg_expr_node** r, alg_expr_node** m);
