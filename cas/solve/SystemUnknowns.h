// The system unknowns of solutions: the integer parameters constn(k) (tag
// 98) that periodic and free solution families carry, numbered by the
// counter of the calculation (cas/kernel/RuleFlags: get/set_nconst_number,
// 1 at the start of each top-level calculation); and the symbol lists and
// small predicates the solver shares.
#pragma once

struct alg_expr_node;

// A new constn(k), k the counter; the counter advances when advance is
// nonzero. A counter above 256 wraps by 256 first (constn numbers run
// 1..256); a negative counter stops the calculation with error 16.
alg_expr_node* alg_new_system_unknown(int advance);
// constn(k)*pi, evaluated, with a fresh k.
alg_expr_node* alg_n_pi();
// A copy of the constn node of e whose number comes first in the canonical
// order; null when e holds none (or only inside inert forms). e borrowed.
alg_expr_node* alg_find_system_unknown(const alg_expr_node* e);
// Renames the parameter p inside e (consumed, returned) to the next fresh
// number, moving that one on first when e holds it too; the counter ends
// where it was.
alg_expr_node* alg_shift_system_unknown(alg_expr_node* e, const alg_expr_node* p);
// 1 when *e holds pattern, or a product that is a parameter-free multiple
// of it (2*constn(1)*pi for constn(1)*pi). With a replacement each find
// becomes the replacement times that multiple; a find below the top then
// gives 0.
int alg_find_npi(alg_expr_node** e, const alg_expr_node* pattern, const alg_expr_node* replacement);
// The symbols of e, each once, in canonical order (a new list); the
// recursive form adds them to list (consumed, returned).
alg_expr_node* alg_symbol_list(const alg_expr_node* e);
alg_expr_node* alg_recursive_symbol_list(const alg_expr_node* e, alg_expr_node* list);
// 1 when x is the exact rational 1/3.
int alg_is_third(const alg_expr_node* x);
// 1 when test holds for every operand of list (an empty list too).
int alg_list_members_satisfy(const alg_expr_node* list, int (*test)(const alg_expr_node*));
int alg_list_members_satisfy2(const alg_expr_node* list, const alg_expr_node* extra,
                              int (*test)(const alg_expr_node*, const alg_expr_node*));
// Syntactic tests that e rises (falls) with x.
int alg_is_monotonic(const alg_expr_node* e, const alg_expr_node* x);
int alg_is_monotonic_increasing(const alg_expr_node* e, const alg_expr_node* x);
int alg_is_monotonic_decreasing(const alg_expr_node* e, const alg_expr_node* x);
