// Handlers of the vector commands unitV, crossP, dotP and angle. Vectors are
// one-row or one-column matrices; results that are vectors keep the shape
// of the input. Each handler consumes its command node.
#pragma once

struct alg_expr_node;

alg_expr_node* alg_unitv_main(alg_expr_node* node);
alg_expr_node* alg_crossp_main(alg_expr_node* node);
alg_expr_node* alg_dotp_main(alg_expr_node* node);
alg_expr_node* alg_angle_main(alg_expr_node* node);

// u and v are matrices (borrowed) of vector shape. The cross product, or
// error node 9 when the shapes or lengths do not fit.
alg_expr_node* alg_crossp(const alg_expr_node* u, const alg_expr_node* v);
// The sum of u(i) times the conjugate of v(i), or error node 9.
alg_expr_node* alg_dotp(const alg_expr_node* u, const alg_expr_node* v);
