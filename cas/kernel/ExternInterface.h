// The external C interface of the CAS: the entry points through which
// application code runs one small CAS operation on caller-owned trees
// (ExternCopy.h). Each guarded entry point sets up a fresh calculation,
// copies its inputs into the CAS heap, works there, copies the result out
// (with malloc unless it takes an allocator) and resets the heap; a code
// raised inside ends the call with its failure value, or goes on to an
// enclosing calculation when one is open. So a guarded entry point must not
// be called while an outer calculation still needs a CAS-heap tree.
#pragma once

#include <cstdint>

#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/ExternImages.h"
#include "numbers/obcd.h"

struct alg_expr_node;

using extern_cas_fn = alg_expr_node* (*)(alg_expr_node*);
using extern_cas_arg_fn = alg_expr_node* (*)(alg_expr_node*, void*);

// Constants, symbols and rebuilt trees (guarded; null on failure).
alg_expr_node* extern_pi();
alg_expr_node* extern_from_int(int32_t n);
alg_expr_node* extern_infinity();
alg_expr_node* extern_minus_infinity();
// Error node 251 ("Undefined").
alg_expr_node* extern_indeterminate();
alg_expr_node* extern_error(int code);
// A symbol of the first 8 characters of name.
alg_expr_node* extern_create_symbol(const char* name);
// From a serialised flat tree with the error nodes resolved; null when that
// finds a fatal code or the data is bad.
alg_expr_node* extern_unserialize(const void* flat);
// The tree as it is; a failure gives the error node of its code.
alg_expr_node* extern_unserialize_all(const void* flat);
// Not guarded, no CAS call: a real leaf (flags final and numeric) from malloc.
alg_expr_node* extern_from_real(const obcd& value);

// Operations on caller-owned trees; the inputs stay the caller's unless
// stated.
alg_expr_node* extern_subst(const alg_expr_node* tree, const alg_expr_node* var, const alg_expr_node* value);
alg_expr_node* extern_subst_and_eval(const alg_expr_node* tree, const alg_expr_node* var,
                                     const alg_expr_node* value);
// Approximated (with degree handling); the result may be an error node.
alg_expr_node* extern_approx(const alg_expr_node* tree);
// Not guarded: every real leaf of the caller's tree rounded in place to
// digits significant digits; returns the tree.
alg_expr_node* ex_round_fp(alg_expr_node* tree, int digits);
// 0 equal, 1 a greater, 2 a less, 3 not comparable; also 3 when the
// comparison raised an error.
int extern_compare(const alg_expr_node* a, const alg_expr_node* b);
// 1 when a node of tag t1, t2 or t3 occurs (zero t3, or zero t2 and t3, are
// left out); 0 otherwise or on an error.
int extern_type_is_present(const alg_expr_node* tree, uint8_t t1, uint8_t t2, uint8_t t3);
// The tree as linear text in memory from alloc (natural: the natural-input
// form). On a failure *out_code gets the code and the text is the code's
// message ("ERROR: " and the message); null for a null tree or when alloc
// fails.
char* extern_as_string(const alg_expr_node* tree, extern_alloc_fn alloc, int natural, int* out_code);

// A node of tag over copies of the operands, run once through its handler.
// Null when an operand is null.
alg_expr_node* extern_apply_unary_tag(uint8_t tag, const alg_expr_node* a);
alg_expr_node* extern_apply_binary_tag(uint8_t tag, const alg_expr_node* a, const alg_expr_node* b);
alg_expr_node* extern_apply_ternary_tag(uint8_t tag, const alg_expr_node* a, const alg_expr_node* b,
                                        const alg_expr_node* c);
alg_expr_node* extern_apply_quaternary_tag(uint8_t tag, const alg_expr_node* a, const alg_expr_node* b,
                                           const alg_expr_node* c, const alg_expr_node* d);

// fn applied to a CAS-heap copy of tree (with degree handling for
// extern_apply only). The caller's tree (from malloc) is consumed on every
// path; a pending break or an error gives extern_error(code).
alg_expr_node* extern_apply(alg_expr_node* tree, extern_cas_fn fn);
alg_expr_node* extern_apply_with_arg(alg_expr_node* tree, void* arg, extern_cas_arg_fn fn);
alg_expr_node* extern_apply_for_output(alg_expr_node* tree, extern_cas_fn fn);
alg_expr_node* extern_apply_no_break(alg_expr_node* tree, extern_cas_fn fn);
alg_expr_node* extern_apply_with_arg_no_break(alg_expr_node* tree, void* arg, extern_cas_arg_fn fn);
alg_expr_node* extern_apply_for_output_no_break(alg_expr_node* tree, extern_cas_fn fn);
// fn applied to each operand of a copy; the caller's tree is kept.
alg_expr_node* extern_map1(const alg_expr_node* tree, extern_cas_fn fn);
// Every rational made a real, then the whole tree approximated; consumes
// the tree.
alg_expr_node* full_approximate(alg_expr_node* tree);
alg_expr_node* extern_swap_symbols(const alg_expr_node* tree, const char* name1, const char* name2, int evaluate);

// Variable protection. 0, 39 for a name over 8 characters (nothing is
// protected then), or the code of a failure.
int extern_protect_variable(const char* name1, const char* name2);
int extern_protect_variable_xy();
int extern_unprotect_variable();
int extern_unprotect_variable_xy();
// CAS heap: appends copies of the protected symbols of tree to list.
alg_expr_node* alg_find_protection_vars(alg_expr_node* list, const alg_expr_node* tree);
// 116(tree, its protected symbols), or the tree itself when it has none.
alg_expr_node* alg_insert_protection(alg_expr_node* tree);

// CAS-heap helpers (no frame of their own).
// Every rational (tag 5) of the tree made a real.
alg_expr_node* force_integer_to_real(alg_expr_node* tree);
alg_expr_node* alg_swap_symbols(alg_expr_node* tree, const char* name1, const char* name2, int evaluate);
alg_expr_node* alg_swap_symbols_in_place(alg_expr_node* tree, const char* name1, const char* name2);
// mantissa * 10^b, or the plain real leaf when the value cannot be split.
alg_expr_node* real_for_E(obcd value);
alg_expr_node* alg_real_for_E(alg_expr_node* leaf);
alg_expr_node* alg_subst_for_E(alg_expr_node* tree);
