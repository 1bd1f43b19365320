// rand (tag 209): a uniform number in (0, 1) from the kernel's seeded
// generator, or with two integer operands a whole number from a to b.
#pragma once

struct alg_expr_node;

// The handler of tag 209; consumes the node.
alg_expr_node* alg_randomprod_main(alg_expr_node* node);
