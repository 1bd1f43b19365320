// The light factorisation that the function rules ask for before they look
// at a sum. Factorisation is not built yet: the expression comes back as it
// is.
#pragma once

struct alg_expr_node;

// x consumed; for now x itself.
alg_expr_node* alg_factor_lite(alg_expr_node* x);
