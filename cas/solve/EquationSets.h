// The compression steps of the connectives: pairs of items in the working
// lists replaced by one simpler equivalent where the inclusion checks can
// decide how two relations on the same left-hand side relate (absorption,
// complements, intervals). Lists are updated in place.
#pragma once

struct alg_expr_node;

// The list without duplicates (new list; the old one is freed).
alg_expr_node* alg_dup_remove_list(alg_expr_node* list);
// 1 when two items of the list are complementary (a and not a, x = 1 and
// x != 1).
int alg_opposite_check(const alg_expr_node* list);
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
// One-variable ranges: ands and ors of relations that share a left side.
const alg_expr_node* alg_eqn_var(const alg_expr_node* x);
const alg_expr_node* alg_get_first_eqn_var(const alg_expr_node* x);
int alg_check_all_eqn_with_var(const alg_expr_node* x, const alg_expr_node* v);
int alg_is_one_var_range(const alg_expr_node* x);
