// Turning the error nodes of a result into the values they stand for.
#pragma once

struct alg_expr_node;

// Codes 251, 18, 106, 291, 296, 297 become Undefined, No Solution, done,
// Identity, TRUE and FALSE; 15 becomes tag 84. The first fatal code met is
// written to *code (0 when none). t consumed; returns the result.
alg_expr_node* alg_force_errors2(alg_expr_node* t, int* code);
