// The shaping of results for output, as far as it is built.
#pragma once

#include <cstdint>

struct alg_expr_node;

// The output normal form of a result (t consumed). For now only its last
// step: the inert wrappers go.
alg_expr_node* alg_clean_for_output(alg_expr_node* t, int simplify);
// Throughout the tree, the wrappers that kept parts unevaluated or
// unchanged (89, 90, 116, 117, 119) are replaced by what they hold, and a
// fixed product (91) becomes a product. Tree consumed.
alg_expr_node* alg_clean_inert_nodes(alg_expr_node* t);
// Clears the one-shot polar-form request (polar output is not built yet)
// and returns the tree.
alg_expr_node* alg_convert_r_theta_format(alg_expr_node* t);
// Removes the inert wrappers (tag 89) around nodes of `tag` throughout the
// tree in the slot; non-zero when anything was removed.
int alg_remove_inert_on_func(alg_expr_node** slot, uint8_t tag);
