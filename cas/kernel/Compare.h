// The orders of CAS trees: the total structural order with the symbol-name
// order beneath it, the algebraic order by which sums and products are kept
// sorted, and the output order (with degree weights) by which the printer
// arranges terms and factors. Comparisons answer -1 (first before second),
// 0 (same place) or 1. Also the insertion sort used with these orders, the
// one-level flattening of sums and products, the factor comparison used when
// like factors merge, and the expansion of powers of sums inside a sum.
#pragma once

#include <cstdint>

struct alg_expr_node;
struct alg_link_node;
struct ip_integer;

using alg_compare_fn = int (*)(const alg_expr_node*, const alg_expr_node*);

// Number-sort mode: 0 numbers tie, 1 by signed value, 2 by magnitude, 3 the
// coefficient-list order. Returns the previous mode.
int alg_set_sort_numbers(int mode);
int alg_get_sort_numbers();
// The printer's output-sort switch (negates alg_compare_algebraic2).
int alg_set_output_sort_variable(int on);
int alg_get_output_sort_variable();

// Structural order.
int sycmp(const char* a, const char* b);
int check_alphabetic(const char* a, const char* b, int i);
int symbol_is_ZX_elite(const char* name);
int ZX_sycmp(const char* a, const char* b);
int alg_compare(const alg_expr_node* a, const alg_expr_node* b);
int alg_compare_rest(const alg_link_node* ca, const alg_link_node* cb);
int alg_are_same(const alg_expr_node* a, const alg_expr_node* b);
int alg_compare_tag(uint8_t t1, uint8_t t2);
int alg_tag_weight(uint8_t t);
int ex_ip_compare(const ip_integer* a, const ip_integer* b);

// Algebraic order.
int alg_reverse_compare_numbers(const alg_expr_node* a, const alg_expr_node* b);
int alg_compare_numbers_for_sort(const alg_expr_node* a, const alg_expr_node* b);
int alg_compare_algebraic(const alg_expr_node* a, const alg_expr_node* b);
int alg_compare_rest_algebraic(const alg_link_node* ca, const alg_link_node* cb, int which);

// Output order.
int alg_compare_algebraic2_node(const alg_expr_node* a, const alg_expr_node* b);
int alg_compare_algebraic2(const alg_expr_node* a, const alg_expr_node* b);
// Degree weight of a term: a new number tree, or null for "none".
alg_expr_node* alg_calc_weight(const alg_expr_node* t);
// 1, 0, -1 by total weight of two factor lists (3 when not comparable).
int alg_times_weight(const alg_expr_node* list_a, const alg_expr_node* list_b);
int alg_times_times_compare(const alg_expr_node* a, const alg_expr_node* b);
// While one lives, the product comparison works out the weight of each of
// sum's terms, and its factor order where weights tie, once per state of
// the orders instead of at every comparison: a sort compares each term many
// times and changes no term. The terms must outlive it unchanged.
class OrdProductMemo {
public:
    struct Impl;
    explicit OrdProductMemo(const alg_expr_node* sum);
    ~OrdProductMemo();
    OrdProductMemo(const OrdProductMemo&) = delete;
    OrdProductMemo& operator=(const OrdProductMemo&) = delete;

private:
    Impl* impl_;
    Impl* previous_;
};
// While it lives, the output order takes every tree it compares to hold no
// complex number, imaginary unit or user function: the caller has found none
// in the tree it sorts, so no part of it holds one. The order's own
// evaluations (of numbers, differences and signs) step out of it.
class OrdRareAbsentScope {
public:
    explicit OrdRareAbsentScope(bool absent);
    ~OrdRareAbsentScope();
    OrdRareAbsentScope(const OrdRareAbsentScope&) = delete;
    OrdRareAbsentScope& operator=(const OrdRareAbsentScope&) = delete;

private:
    uint8_t previous_;
};
// New list (tag 7) of copies of the factors of p, greatest first.
alg_expr_node* alg_times_sort(const alg_expr_node* p);

// Sorting: n's operands re-linked in place (dir 1 ascending); returns n.
alg_expr_node* alg_sort_shell(alg_expr_node* n, int dir, alg_compare_fn cmp);
// Inserts cell into the sorted chain; returns the chain's new head.
alg_link_node* alg_merging_shell(alg_link_node* cell, alg_link_node* chain, int dir, alg_compare_fn cmp);

// Factors.
int alg_compare_factor_bases(const alg_expr_node* a, const alg_expr_node* b);
// 0 when the two can merge. May retag a power factor 92 (inert power); the
// caller turns it back into 14 after merging.
int alg_compare_factors(alg_expr_node* a, alg_expr_node* b);
int alg_obviously_opposite(const alg_expr_node* a, const alg_expr_node* b);

// New node of n's tag over n's operands 2..count. It shares those operands
// and their link cells with n, so only the node itself is released (do_free).
alg_expr_node* alg_unlink_first(const alg_expr_node* n);

// One-level flattening, in place; the operand count is recomputed.
alg_expr_node* alg_flatten_top(alg_expr_node* n);
alg_expr_node* alg_flatten_for_PLUS(alg_expr_node* s);
alg_expr_node* alg_flatten_for_TIMES(alg_expr_node* p);

// Expansion of powers and products of sums inside a sum (e consumed).
alg_expr_node* alg_is_need_expand(alg_expr_node* e);
int alg_power_type_is_present(const alg_expr_node* e);
int alg_plus_expand_power_check(const alg_expr_node* p);
