// The shaping of results for output, as far as it is built.
#pragma once

#include <cstdint>

struct alg_expr_node;

// The output normal form of a result (t consumed). For now the result as it
// stands.
alg_expr_node* alg_clean_for_output(alg_expr_node* t, int simplify);
// Clears the one-shot polar-form request (polar output is not built yet)
// and returns the tree.
alg_expr_node* alg_convert_r_theta_format(alg_expr_node* t);
// Removes the inert wrappers (tag 89) around nodes of `tag` throughout the
// tree in the slot; non-zero when anything was removed.
int alg_remove_inert_on_func(alg_expr_node** slot, uint8_t tag);
