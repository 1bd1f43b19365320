// Walkers and deciders over CAS trees: presence tests, maps over operands
// with error propagation, operand surgery, substitution that marks what it
// replaced (so re-evaluation re-runs only what changed), and sign and
// realness tests. Walkers do not enter leaves (tags 1 to 4), nodes without
// operands, or pi and e. "Equal" means alg_are_same.
#pragma once

#include <cstdint>

struct alg_expr_node;
struct alg_link_node;

using alg_map_fn = alg_expr_node* (*)(alg_expr_node*);
using alg_map2_fn = alg_expr_node* (*)(alg_expr_node*, alg_expr_node*);
using alg_pred_fn = int (*)(const alg_expr_node*);

// Presence and membership (arguments not consumed; null gives 0).
int alg_type_is_present(const alg_expr_node* e, uint8_t t);
int alg_type_is_present2(const alg_expr_node* e, uint8_t t1, uint8_t t2);
int alg_type_is_present3(const alg_expr_node* e, uint8_t t1, uint8_t t2, uint8_t t3);
// Every tag the walk meets, gathered in one pass: for a caller that asks
// about several tags of one tree, which would otherwise walk it per question.
// has(t) is alg_type_is_present(e, t) for the tree gathered.
struct alg_tag_set {
    uint64_t words[4] = {};
    void add(uint8_t t) { words[t >> 6] |= uint64_t{1} << (t & 63); }
    bool has(uint8_t t) const { return (words[t >> 6] >> (t & 63)) & 1; }
};
void alg_gather_tags(const alg_expr_node* e, alg_tag_set& into);
int alg_poly_type_is_present(const alg_expr_node* e, uint8_t t);
int alg_type_is_present_special(const alg_expr_node* e);
int alg_is_present(const alg_expr_node* sub, const alg_expr_node* e);
int alg_is_rationaly_present(const alg_expr_node* sub, const alg_expr_node* e);
int alg_is_member(const alg_expr_node* x, const alg_expr_node* n);
int alg_has_member(const alg_expr_node* x, const alg_expr_node* n);
int alg_member_has_type(const alg_expr_node* n, uint8_t t);
int alg_all_members_have_type(const alg_expr_node* n, uint8_t t);
int alg_some_are_present(const alg_expr_node* list, const alg_expr_node* e);
int alg_all_are_present(const alg_expr_node* list, const alg_expr_node* e);
int alg_check_piecewise(const alg_expr_node* e);
// Nodes of e; an error node counts as INT_MAX, and so does any sum past it.
int alg_nodecount(const alg_expr_node* e);
alg_expr_node* alg_poly_symbol_list(const alg_expr_node* e);
int alg_is_expanded_polynomial(const alg_expr_node* e);
// A polynomial in one symbol in the form expansion and evaluation give back
// node for node: a number (integer, or rational of integers), the symbol or
// a whole power (2 and up) of it, a number times one of those, or a sum of
// up to 32 such terms with their degrees rising; no node marked for
// re-evaluation or kept in its form.
bool alg_is_plain_polynomial(const alg_expr_node* e);
int ex_is_expanded_term(const alg_expr_node* t);
int ex_is_expanded_factor(const alg_expr_node* f);
// v: a variable or a list of variables.
int alg_is_rational_function(const alg_expr_node* e, const alg_expr_node* v);

// Maps. alg_map1 replaces operand 1, then each further operand, by
// f(operand); a result holding a fatal error replaces the whole node in the
// slot by a copy of it at once.
void alg_map1(alg_expr_node** slot, alg_map_fn f);
alg_expr_node* alg_map1_non_inert(alg_expr_node* n, alg_map_fn f);
// Each operand becomes f(operand, copy of x); x is freed.
alg_expr_node* alg_map2(alg_expr_node* n, alg_expr_node* x, alg_map2_fn f);
// Each operand becomes f(operand, x); x stays with the caller.
alg_expr_node* alg_map2_nd(alg_expr_node* n, alg_expr_node* x, alg_map2_fn f);
void alg_matrix_map1(alg_expr_node** slot, alg_map_fn f);
int alg_test_map(const alg_expr_node* e, alg_pred_fn p);
int alg_test_map_top(const alg_expr_node* n, alg_pred_fn p);
// In one walk, what alg_test_map(e, alg_is_logical_operator) or a truth value
// anywhere (TRUE, FALSE, or an error node of code 296 or 297) tells.
int alg_has_logic_or_truth(const alg_expr_node* e);
int alg_bool_map_top(const alg_expr_node* n, alg_pred_fn p);

// Operand surgery.
alg_expr_node* alg_extract_first(alg_expr_node* n);
alg_expr_node* alg_remove_first(alg_expr_node* n);
void alg_split_first_second(alg_expr_node* n, alg_expr_node** first_out, alg_expr_node** second_out);
alg_expr_node* alg_list_remove_element(alg_expr_node* list, alg_link_node* cell);

// Substitution: the tree is given by its slot; 1 when anything was replaced.
int alg_simple_subst(alg_expr_node** slot, const alg_expr_node* old, const alg_expr_node* with);
int alg_poly_simple_subst(alg_expr_node** slot, const alg_expr_node* old, const alg_expr_node* with);
int alg_simple_subst_and_eval(alg_expr_node** e_ref, const alg_expr_node* old, const alg_expr_node* with);
int alg_safe_subst_and_eval(alg_expr_node** slot, const alg_expr_node* old, const alg_expr_node* with);
int alg_poly_simple_subst_eval(alg_expr_node** slot, const alg_expr_node* old, const alg_expr_node* with);
// Respects bound variables, conditions and piecewise branches; mode 0 plain,
// 1 for the with-operator.
int alg_safe_subst(alg_expr_node** slot, const alg_expr_node* old, const alg_expr_node* with, int mode);
alg_expr_node* apply_safe_subst(alg_expr_node* e, const alg_expr_node* old, const alg_expr_node* with);
alg_expr_node* apply_safe_evalat(alg_expr_node* e, const alg_expr_node* old, const alg_expr_node* with);

// Sign and realness (arguments not consumed; numeric flags may be
// recomputed on the way).
int alg_is_positive_real(const alg_expr_node* e);
int alg_is_negative_real(const alg_expr_node* e);
int alg_is_positive_real_nonzero(const alg_expr_node* e);
int alg_is_positive_real_heaviside(const alg_expr_node* e);
int has_positive_real_part(const alg_expr_node* e);
int has_negative_real_part(const alg_expr_node* e);
int alg_numeric_under_one(const alg_expr_node* e);
int alg_numeric_over_one(const alg_expr_node* e);
int alg_is_definitely_real(const alg_expr_node* e);
int alg_is_evaluate_null_infinity(const alg_expr_node* e);
int alg_evaluates_complex(const alg_expr_node* n);
int alg_is_explicitly_complex(const alg_expr_node* e);
int alg_is_explicitly_complex_output(const alg_expr_node* e);
// True when the output check above settles e and every subtree of it as not
// complex by structure alone (radians, no function or power that could turn
// complex); false says nothing.
bool alg_output_surely_not_complex(const alg_expr_node* e);
// The part of that structural test that e itself decides, its operands
// aside: false for an error, a complex number, a function that can leave
// the reals or a power that can.
bool alg_node_surely_not_complex(const alg_expr_node* e);
// alg_is_explicitly_complex_output(e) for an e that alg_output_surely_not_complex
// has just left unsettled. *operands_real is set when the answer 0 came from
// every operand of e found not explicitly complex in radians, which then
// answers the same question for each of them while the tree is unchanged.
int alg_is_explicitly_complex_output_unsettled(const alg_expr_node* e, bool* operands_real);

// The constant-expansion setting of the rules.
void set_const_expand();
void set_const_expandN(int v);
int get_const_expand();
