// The solve command (tag 66): argument forms, the exact solve through the
// solving core, the numeric solve from a start value, the numeric
// completion of what the exact solver leaves, and the final answer list or
// error (18 "No Solution", 27 "Can't Solve!", 43, 2, 9, 16).
#pragma once

struct alg_expr_node;

// Handler of the solve node; consumes it.
alg_expr_node* alg_solve_pre_main(alg_expr_node* node);
// The driver; consumes the node. A non-zero *flag on entry asks for the
// numeric completion; on return *flag is 1 when a part stayed unsolved.
alg_expr_node* alg_solve_main(alg_expr_node* node, int* flag);
// Exact solve of expr = 0 (consumed) with numeric completion, for the
// nonlinear system solvers: *status 4 for an infinity, 6 when a numeric
// completion fails.
alg_expr_node* alg_solve_exact_or_numeric_poly(alg_expr_node* expr, const alg_expr_node* x, int sharedConstn,
                                               int* status);
