// Light integer factoring: trial division by the primes below a bound; what
// remains (when more than 1) is returned as one factor.
#pragma once

struct alg_expr_node;
struct ip_integer;

// Trial division by the primes below 2^16 only: the {prime, multiplicity}
// list, and in *rest the cofactor left unsplit (1 when x came apart, a
// last prime included). x (non-negative) consumed.
alg_expr_node* alg_factor_integer_lite(ip_integer* x, ip_integer** rest);
// List (tag 7) of {prime, multiplicity} lists of integer nodes, smallest
// prime first; empty for 0 and 1. x (non-negative) consumed.
alg_expr_node* alg_integer_litefactor(ip_integer* x);
// The same by the primes up to 251 only: quick enough for every product of
// roots that the product rule merges.
alg_expr_node* alg_integer_quickfactor(ip_integer* x);
// Complete: a rest in machine words tested for primality first, trial
// division by the primes below 2^16, then what is left tested for
// primality and split by Pollard's rho method, the quadratic sieve and
// elliptic curves; the break key is polled on the way. A rest past 127 bytes, whose products
// no longer fit the exact integers, is tried by trial division only.
alg_expr_node* alg_factor_integer_complete(ip_integer* x);
