// The factors whose zeros are discontinuities of a graph function, and the
// instances of integer constants in an interval.
#pragma once

struct alg_expr_node;

// Each multiplies into *factor the expressions whose zeros are
// discontinuities of t: the cosine of each tangent's argument, the
// conditions of each piecewise branch, the relevant arguments of financial
// nodes. Until those rules are built nothing is multiplied in.
void alg_tan_check(const alg_expr_node* t, alg_expr_node** factor);
void alg_piecewise_check(const alg_expr_node* t, alg_expr_node** factor);
void alg_check_financial_discontinuous(const alg_expr_node* t, alg_expr_node** factor);
// values holding the integer constant constn become the list of its
// instances between low and high, *exact updated alongside; values
// without constn come back unchanged (so do all values until the rule is
// built).
alg_expr_node* alg_discon_conn(alg_expr_node* values, const alg_expr_node* low, const alg_expr_node* high,
                               alg_expr_node** exact, int count);
