// Sparse polynomials in up to eight variables with machine-word integer
// coefficients, for the lifting steps of factorisation, where expression
// trees are far too slow. Exponents are packed one byte per variable into
// a word, variable 0 in the top byte, so that the order of the words is the
// lexicographic order of the terms. Every operation works either exactly
// (modulus 0: a coefficient reaching 2^62 throws sparse_poly::Overflow) or
// modulo m < 2^62 with coefficients in the symmetric range.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace sparse_poly {

constexpr int kMaxVars = 8;
constexpr int kMaxDegree = 255;
constexpr int64_t kLimit = int64_t{1} << 62;

struct Overflow {};

using Key = uint64_t;
// Nonzero coefficients by exponent word, highest first.
using Poly = std::map<Key, int64_t, std::greater<Key>>;

inline int exponent(Key k, int var) { return static_cast<int>((k >> (8 * (kMaxVars - 1 - var))) & 0xff); }
inline Key with_exponent(Key k, int var, int e) {
    const int shift = 8 * (kMaxVars - 1 - var);
    return (k & ~(Key{0xff} << shift)) | (static_cast<Key>(e) << shift);
}
inline Key monomial(int var, int e) { return with_exponent(0, var, e); }

// v reduced: modulo m into the symmetric range, or checked when m is 0.
int64_t reduce(__int128 v, int64_t m);
int64_t mul(int64_t a, int64_t b, int64_t m);

Poly constant(int64_t c);
bool is_zero(const Poly& a);
int degree(const Poly& a, int var);
// Highest degree over the variables from `from` on.
int max_degree(const Poly& a, int from);
Poly reduced(const Poly& a, int64_t m);
Poly add(const Poly& a, const Poly& b, int64_t m);
Poly sub(const Poly& a, const Poly& b, int64_t m);
Poly mul(const Poly& a, const Poly& b, int64_t m);
Poly scale(const Poly& a, int64_t c, int64_t m);
// a with var set to v, exactly (Overflow past the machine words).
Poly alg_mvh_substitute(const Poly& a, int var, int64_t v);
// a with var set to v, reduced modulo m (0: exactly).
Poly alg_mvh_substitute_mod(const Poly& a, int var, int64_t v, int64_t m);
// The coefficient of (var - v)^k in a, a polynomial free of var.
Poly alg_mvf_taylorcoeff(const Poly& a, int var, int64_t v, int k, int64_t m);
// (var - v)^k expanded.
Poly shifted_power(int var, int64_t v, int k, int64_t m);
// The coefficient of var^e, free of var.
Poly coefficient(const Poly& a, int var, int e);
// a with its leading coefficient in var replaced by lc (free of var).
Poly alg_replace_leading_coefficient(const Poly& a, int var, const Poly& lc);

} // namespace sparse_poly
