// Lenstra's elliptic curve method for composites whose factors are too
// large for Pollard's rho method: its cost grows with the size of the
// smallest prime factor far more slowly (a 20-digit factor takes some
// hundred curves of milliseconds each, where rho needs about 10^10 steps).
// Montgomery curves in x and z only, Suyama's parametrisation, a prime
// continuation with baby and giant steps; the arithmetic runs in Montgomery
// form on 64-bit words sized to the number.
#pragma once

struct ip_integer;

// A proper divisor (new) of n (borrowed): odd, composite, not a perfect
// power and short enough to split (2 * length + 1 <= IP_MAX_DIGITS); best
// free of small factors, which a short rho run takes first. Runs curve
// after curve with growing bounds until one splits n, polling the break
// key between batches.
ip_integer* ecm_find_divisor(const ip_integer* n);
