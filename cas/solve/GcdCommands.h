// The gcd and lcm commands (tags 59 and 167) and the gcd with the special
// values of the number tower that they and the logarithm expansion share.
#pragma once

struct alg_expr_node;

// Unsigned infinity, Undefined or an error give Undefined; an explicitly
// complex operand gives 1; infinities give infinity (both) or 1 (one);
// gcd(0, b) = b. Both consumed.
alg_expr_node* alg_gcd_top(alg_expr_node* a, alg_expr_node* b);
// Handlers; the node, its operands evaluated, is consumed.
alg_expr_node* alg_gcd_main(alg_expr_node* node);
alg_expr_node* alg_lcm_main(alg_expr_node* node);
