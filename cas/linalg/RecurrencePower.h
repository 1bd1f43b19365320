// Rewritings of powers around the recurrence solver: the canonical rules
// combine powers in ways that hide the shapes the solver looks for
// ((2·a[n])^e) and leave closed forms with powers such as 2^(n+1).
#pragma once

struct alg_expr_node;

// The first power (R itself, else its first operand, else a further one)
// whose base holds one of a[n], a[n+1] times a positive factor q other than
// 1 becomes the unevaluated product x^e·q^e. R consumed; the result.
alg_expr_node* alg_separate_combined_power(alg_expr_node* R);
// T expanded, every power b^(n+k) split into b^k·b^n. T consumed.
alg_expr_node* alg_correct_power_n(alg_expr_node* T);
// A product: its constant parts and other factors, times its power parts.
alg_expr_node* alg_correct_power_n_times(alg_expr_node* product);
// A power b^e with e - n free of n: b^(e-n) and b^n; else the power and 1.
void alg_correct_power_n_power(alg_expr_node* power, alg_expr_node** constant, alg_expr_node** powerPart);
// A·P with P = b^e merged into a power of A whose exponent differs from e
// by a known sign (or not at all). Both consumed.
alg_expr_node* alg_times_by_power(alg_expr_node* A, alg_expr_node* P);
// Clears the first denominator v of a power (u/v)^e with e holding n from
// the quotient *X by multiplying both its parts by v^e: 1 when one was
// cleared, else 0. *X is rebuilt as a quotient either way.
int alg_correct_power_frac(alg_expr_node** X);
