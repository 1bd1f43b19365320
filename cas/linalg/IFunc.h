// iFunc(selector, {arguments}) (tag 235): the internal number functions
// without a command of their own. Selectors: 0 remainder, 1 gcd and 2 lcm
// of 2 to 10 numbers, 3 primality test below 10^10, 4 normal and 5
// binomial random draws, 6 the logarithm of a binomial coefficient, 7 the
// argument evaluated for polar output. List arguments map element by
// element.
#pragma once

struct alg_expr_node;

// The handler; consumes the node.
alg_expr_node* alg_ifunc_main(alg_expr_node* node);
