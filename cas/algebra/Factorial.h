// The factorial n! (tag 33), nCr (tag 104) and nPr (tag 105). Factorials are
// exact up to 298! (the largest that fits 254 base-256 digits), decimals
// from 299! to 449! when the calculation may be approximate, and stay
// symbolic beyond.
#pragma once

struct alg_expr_node;

// Handlers of tags 33, 104, 105 (node consumed).
alg_expr_node* alg_factorial_main(alg_expr_node* n);
alg_expr_node* alg_nCr_main(alg_expr_node* n);
alg_expr_node* alg_nPr_main(alg_expr_node* n);
