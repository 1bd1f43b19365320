// The compression steps of the connectives: pairs of items in the working
// lists replaced by one simpler equivalent where the inclusion checks can
// decide how two relations on the same left-hand side relate (absorption,
// complements, intervals). Lists are updated in place.
#pragma once

struct alg_expr_node;

// The list without duplicates (new list; the old one is freed).
alg_expr_node* alg_dup_remove_list(alg_expr_node* list);
// 1 when two items of the list are complementary (a and not a, x = 1 and
// x != 1, a xor b and a xor not b).
int alg_opposite_check(const alg_expr_node* list);
// Equal pairs (a xor a) and complementary pairs (a xor not a) removed in
// place; the number of complementary pairs, modulo 2.
int alg_dup_opp_remove_list(alg_expr_node** list);
// Relations merged pairwise; 1 when the list became false (and) / true (or).
int alg_compress_eqn_and(alg_expr_node** rel);
int alg_compress_eqn_or(alg_expr_node** rel);
// Relations against terms of the other connective, and absorption of terms
// by other items: 0 nothing, 1 changed, 2 decided (rel holds the value).
int alg_compress_eqn_or_xor_and(alg_expr_node** rel, alg_expr_node** conn, alg_expr_node** xr, alg_expr_node** other);
int alg_compress_eqn_and_xor_or(alg_expr_node** rel, alg_expr_node** conn, alg_expr_node** xr, alg_expr_node** other,
                                int keep);
int alg_compress_or_xor_others_and(alg_expr_node** rel, alg_expr_node** conn, alg_expr_node** xr,
                                   alg_expr_node** other);
int alg_compress_and_xor_others_or(alg_expr_node** rel, alg_expr_node** conn, alg_expr_node** xr,
                                   alg_expr_node** other, int keep);
// The xor steps over the five xor lists (relations, one-variable ranges,
// and-terms, or-terms, others). Relations and ranges on one variable are
// folded into one item; terms are reduced against each other and against
// other items (0 nothing, 1 changed). Negations taken out of the lists are
// counted in *parity.
void alg_compress_eqn_xor(alg_expr_node** rel, alg_expr_node** range, int* parity);
int alg_compress_and_or_others_xor(alg_expr_node** rel, alg_expr_node** range, alg_expr_node** ands,
                                   alg_expr_node** ors, alg_expr_node** other, int* parity);
int alg_compress_eqn_and_or_xor(alg_expr_node** rel, alg_expr_node** range, alg_expr_node** ands,
                                alg_expr_node** ors, alg_expr_node** other, int* parity);
// item to the relations or the ranges; true adds 1 to *count, false and
// other error nodes are dropped.
void alg_eqn_separate_xor(alg_expr_node* item, alg_expr_node** rel, alg_expr_node** range, int* count);
// One-variable ranges: ands and ors of relations that share a left side.
const alg_expr_node* alg_eqn_var(const alg_expr_node* x);
const alg_expr_node* alg_get_first_eqn_var(const alg_expr_node* x);
int alg_check_all_eqn_with_var(const alg_expr_node* x, const alg_expr_node* v);
int alg_is_one_var_range(const alg_expr_node* x);
