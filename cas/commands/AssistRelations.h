// The assistant mode's rules for operations on relations: a sum, product or
// power with an equation, not-equal relation or inequality among its
// operands is carried through to both sides, the way it is done by hand
// ((x=2)+3 gives x+3 = 2+3; a negative factor reverses an inequality). A
// relation that cannot be carried through safely gives an error node: 43
// for combinations that cannot be taken (two not-equal members, undecidable
// signs, relation exponents), 16 for members the ordinary evaluator refuses
// and powers that would not keep the relation. Every node is consumed.
#pragma once

struct alg_expr_node;

// A sum with a not-equal member.
alg_expr_node* assistant_nequal_distribute(alg_expr_node* sum);
// A sum with an inequality member and no not-equal one.
alg_expr_node* assistant_inequality_distribute(alg_expr_node* sum);
// A sum or product with an equation member, no other relation.
alg_expr_node* assistant_equal_distribute(alg_expr_node* node);
// A product with a not-equal member.
alg_expr_node* assistant_nequal_times(alg_expr_node* product);
// A product with an inequality member and no not-equal one.
alg_expr_node* assistant_inequality_times(alg_expr_node* product);
// (a=b)^E.
alg_expr_node* assistant_equal_to_expression(alg_expr_node* power);
// (a REL b)^E with REL not-equal (nequal set) or an inequality.
alg_expr_node* assistant_non_equal_to_expression(alg_expr_node* power, int nequal);
