// Primality tests and the splitting of composites that trial division
// cannot reach: a number left after the small divisors is tested first and
// split only when it is composite, by a short run of Pollard's rho method
// (Brent's cycle search) and then by the quadratic sieve (QuadraticSieve.h)
// or, for numbers outside its range, by elliptic curves (EllipticFactor.h).
// Below 2^127 the arithmetic runs in Montgomery form on machine words.
#pragma once

#include <cstdint>
#include <map>

struct ip_integer;

using prime_word = unsigned __int128;

// Miller-Rabin with the first thirteen primes (2 to 41) as bases decides
// every n below this bound (about 3.3E24) exactly.
extern const prime_word kPrimeExactBound;

// n odd and above 41, below 2^127. Exact below kPrimeExactBound; above it
// n must also pass the strong Lucas test (Baillie-PSW), for which no
// composite is known.
bool prime_word_is_prime(prime_word n);
// A proper divisor of the odd composite n below 2^127 found within about
// `steps` steps, else 0. Polls the break key.
prime_word prime_word_rho(prime_word n, uint64_t steps);
// The primes of n (odd, free of factors up to 41, below 2^127) with their
// multiplicities added to found.
void prime_word_split(prime_word n, std::map<prime_word, int>& found);

// n odd and above 41 (borrowed): 1 when n is a strong probable prime to the
// first thirteen prime bases.
bool prime_big_is_probable_prime(const ip_integer* n);
// The k-th root (new) of n (borrowed, positive) when n is a perfect k-th
// power (2 <= k < 256), else null.
ip_integer* prime_big_exact_root(const ip_integer* n, int k);

// The values the word arithmetic takes (below 2^127), and conversions.
bool prime_fits_word(const ip_integer* x);
prime_word prime_to_word(const ip_integer* x);
ip_integer* prime_from_word(prime_word m);
