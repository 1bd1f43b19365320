// rangeAppoint(solutions, low, high) (tag 214): the solutions x = value
// whose values lie between the bounds, a periodic family (a constn
// parameter) listed member by member.
#pragma once

struct alg_expr_node;

// Handler of tag 214; node consumed. The list of the solutions kept (an
// empty list when none is), error 45 for a wrong operand count, or the node
// itself for operands it does not read.
alg_expr_node* alg_rangeapp_main(alg_expr_node* node);
