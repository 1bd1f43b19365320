// Equations as expressions that vanish.
#pragma once

struct alg_expr_node;

// a=b becomes a-b, also for the equations inside a list; other trees come
// back unchanged. t consumed.
alg_expr_node* alg_equation_to_expression(alg_expr_node* t);
