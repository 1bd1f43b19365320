// The random draws beside rand: randList (a list of rand's draws), the
// normal and binomial draws that iFunc reaches, and the 15-bit generator of
// unique identifiers. Uniform numbers come from the numeric kernel's
// generator, whose seeds live in main memory, so a sequence goes on from
// one calculation to the next.
#pragma once

#include <cstdint>

struct alg_expr_node;

// randList(n) or randList(n, a, b); consumes the node.
alg_expr_node* alg_randlist_main(alg_expr_node* node);
// randNorm(sigma, mu[, n]) and randBin(trials, p[, n]) on an argument list
// (consumed): one value, or a list of n (at most 999) values.
alg_expr_node* alg_rand_norm_main(alg_expr_node* args);
alg_expr_node* alg_rand_bin_main(alg_expr_node* args);
// The next value (0 to 32767) of the identifier generator, whose state
// starts at 4660 and moves by alg_rand_step.
int16_t alg_rand();
// Puts the identifier generator's state back (4660 at start).
void alg_rand_seed(uint16_t state);
// One step of that generator: state * 15987 AND 0x7FFF.
int16_t alg_rand_step(uint16_t state);
