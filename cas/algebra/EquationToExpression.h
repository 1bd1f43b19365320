// Relations as expressions that vanish.
#pragma once

struct alg_expr_node;

// a=b and a<>b become a-b, element by element inside lists and matrices;
// other trees come back unchanged. t consumed.
alg_expr_node* alg_equation_to_expression(alg_expr_node* t);
