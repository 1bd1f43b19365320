// Handlers of the matrix commands that work on rows or reduce a matrix to
// a number: swap, mRow, mRowAdd, rowAdd, ref, rref, rank, det, norm,
// colNorm and rowNorm. Each consumes its command node and returns the
// result or an error node; the arguments are checked in a fixed order so
// that each wrong input gives the same code every time.
#pragma once

struct alg_expr_node;

alg_expr_node* alg_rowswap_main(alg_expr_node* node);
alg_expr_node* alg_mrow_main(alg_expr_node* node);
alg_expr_node* alg_mrowadd_main(alg_expr_node* node);
alg_expr_node* alg_rowadd_main(alg_expr_node* node);
alg_expr_node* alg_ref_main(alg_expr_node* node);
alg_expr_node* alg_rref_main(alg_expr_node* node);
alg_expr_node* alg_rank_main(alg_expr_node* node);
alg_expr_node* alg_det_main(alg_expr_node* node);
alg_expr_node* alg_norm_main(alg_expr_node* node);
alg_expr_node* alg_colnorm_main(alg_expr_node* node);
alg_expr_node* alg_rownorm_main(alg_expr_node* node);
