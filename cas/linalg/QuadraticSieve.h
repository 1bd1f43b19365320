// The self-initialising quadratic sieve for composites of about 25 to 50
// digits with no small factor, where it is far quicker than elliptic
// curves: its cost depends only on the size of n, not on that of the
// factors. Values of polynomials (a x + b)^2 - k n are sieved by a factor
// base of small primes; products of them that are squares modulo n give
// x^2 = y^2 (mod n) and so, by a gcd, a divisor. The polynomials' values fit
// 128-bit words over the whole range; only the final square roots modulo n
// use the exact integers of the CAS.
#pragma once

struct ip_integer;

// Whether n (positive) is of a size the sieve takes.
bool qs_fits(const ip_integer* n);
// A proper divisor (new) of n (borrowed): odd, composite, not a perfect
// power, and qs_fits(n). Null when the sieve could not part n (the caller
// goes on by other means). Polls the break key between polynomials.
ip_integer* qs_find_divisor(const ip_integer* n);
