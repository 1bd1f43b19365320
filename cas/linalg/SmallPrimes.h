// The table of the small primes (below 2^15) that the modular algorithms
// take their moduli from.
#pragma once

#include <cstdint>

constexpr int ALG_SHORT_PRIME_COUNT = 3512;

// The i-th prime (index 0 gives 2, the last 32749); 0 past the table.
int16_t alg_short_prime(int i);
