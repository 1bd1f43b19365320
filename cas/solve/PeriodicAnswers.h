// Answer lists of the solver before they are returned: duplicates removed,
// relations turned to read x = v, x < v, ..., and the constn parameters of
// periodic families renumbered from 1, two families half a period apart
// merged into one.
#pragma once

struct alg_expr_node;

// Consumes list; a non-list comes back unchanged. Sets the skip-simplify
// flag; the solver clears it when its answer is complete.
alg_expr_node* alg_remove_doubles(alg_expr_node* list);
// Consumes and returns the list; merge 1 asks for the half-period merge.
alg_expr_node* alg_reset_constn(alg_expr_node* list, int merge);
// Folds the new answer *s into the answers *R gathered so far when one
// family holds the other: a more general s takes the place of the entry it
// covers, an s that is a special case of an entry is released. 1 when s
// was placed or released, 0 when it must be added as usual.
int alg_remove_with_constn(alg_expr_node** R, alg_expr_node** s);
// 1 when old equals *fresh with the parameter p replaced by a, or else by b
// (*fresh itself then carries the second substitution); *fresh is released
// on success. Without b only the first comparison is made and *fresh is
// released either way. An and-node *fresh with b given is never equal.
// a and b are consumed.
int alg_subs_and_comp(const alg_expr_node* old, alg_expr_node** fresh, const alg_expr_node* p, alg_expr_node* a,
                      alg_expr_node* b);
