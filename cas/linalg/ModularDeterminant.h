// Exact determinants of integer matrices on machine words: the determinant
// is taken modulo primes just below 2^31 (Gaussian elimination, one word per
// entry) and put together by the Chinese remainder theorem, with as many
// primes as the Hadamard bound of the matrix asks for. The cost is cubic in
// the order times the number of primes, where the fraction-free elimination
// on number nodes multiplies ever longer integers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ip_integer;

// The primes below 2^31 from the top, enough that their product passes
// 2^bits (found once; the list only grows).
const std::vector<uint32_t>& word_primes_for_bits(double bits);

// A signed integer of any length: its magnitude in 32-bit limbs, least
// significant first, no top zero limbs (zero has none).
struct WideInteger {
    std::vector<uint32_t> limbs;
    bool negative = false;
};

// x := x * m + a.
void wide_mul_add(WideInteger& x, uint32_t m, uint32_t a);
// x times 10^k.
void wide_shift_decimal(WideInteger& x, int k);
// The decimal digits of |x| ("0" for zero).
std::string wide_decimal_digits(const WideInteger& x);
// Conversions from and to the CAS's exact integers (x borrowed); null when
// the value has more digits than an exact integer holds.
WideInteger wide_from_integer(const ip_integer* x);
ip_integer* wide_to_integer(const WideInteger& x);

// Bits of the Hadamard bound of the n x n matrix `entries` (row by row): an
// upper bound of log2 |det|, or a negative value when a row is all zero.
double wide_hadamard_bits(const std::vector<WideInteger>& entries, int n);

// The determinant of the n x n integer matrix `entries` (row by row) into
// *det. False, with nothing done, when the Hadamard bound passes maxBits: the
// caller then takes a way that does not need the whole value at once. Polls
// the break key between primes.
bool wide_determinant(const std::vector<WideInteger>& entries, int n, int maxBits, WideInteger* det);
// The same for entries of one signed word each.
bool word_determinant(const std::vector<int64_t>& entries, int n, int maxBits, WideInteger* det);
