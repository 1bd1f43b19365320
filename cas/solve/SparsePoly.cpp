/*
 * Does arithmetic on sparse multivariate polynomials held as maps from a packed exponent key to an
 * integer coefficient. Operations that take a modulus m work in symmetric residues, or in exact
 * integers when m is 0. Sums and products are formed in 128 bits and pass through reduce, which
 * throws Overflow when an exact value is too large. Zero coefficients are dropped, so the zero
 * polynomial is the empty map.
 */
#include "cas/solve/SparsePoly.h"

#include <algorithm>
#include <vector>

namespace sparse_poly {

int64_t reduce(__int128 v, int64_t m) {
    if (m == 0) {
        if (v >= kLimit || v <= -kLimit) throw Overflow{};
        return static_cast<int64_t>(v);
    }
    int64_t r = static_cast<int64_t>(v % m);
    // The remainder has the sign of v, so either end may need a shift: with m = 7, 5 becomes -2
    // and -5 becomes 2. With m = 8 both 4 and -4 give 4, so each class has one representative.
    if (r > m / 2) r -= m;
    else if (r < -(m - 1) / 2) r += m;
    return r;
}

int64_t mul(int64_t a, int64_t b, int64_t m) { return reduce(static_cast<__int128>(a) * b, m); }

namespace {

void accumulate(Poly& p, Key k, __int128 v, int64_t m) {
    auto it = p.find(k);
    const __int128 sum = it == p.end() ? v : static_cast<__int128>(it->second) + v;
    const int64_t r = reduce(sum, m);
    // A sum that cancels must erase its entry, since is_zero and degree go by which keys exist.
    if (r == 0) {
        if (it != p.end()) p.erase(it);
    } else if (it != p.end()) {
        it->second = r;
    } else {
        p.emplace(k, r);
    }
}

int64_t power(int64_t v, int e, int64_t m) {
    // An exponent of 0 gives 1 even for v = 0, which substituting 0 relies on.
    int64_t r = reduce(1, m);
    for (int i = 0; i < e; ++i) r = mul(r, v, m);
    return r;
}

// Binomial coefficients C(n, k) modulo m (exact when m is 0), rows built
// as far as asked.
class Binomials {
public:
    explicit Binomials(int64_t m) : m_(m) {}
    int64_t at(int n, int k) {
        while (static_cast<int>(rows_.size()) <= n) {
            const size_t r = rows_.size();
            std::vector<int64_t> row(r + 1, 1);
            for (size_t i = 1; i < r; ++i) row[i] = reduce(static_cast<__int128>(rows_[r - 1][i - 1]) + rows_[r - 1][i], m_);
            rows_.push_back(row);
        }
        return rows_[static_cast<size_t>(n)][static_cast<size_t>(k)];
    }

private:
    int64_t m_;
    std::vector<std::vector<int64_t>> rows_;
};

} // namespace

Poly constant(int64_t c) {
    Poly p;
    if (c) p.emplace(0, c);
    return p;
}

bool is_zero(const Poly& a) { return a.empty(); }

// The zero polynomial also has degree 0; is_zero tells it from a nonzero constant.
int degree(const Poly& a, int var) {
    int d = 0;
    for (const auto& [k, c] : a) d = std::max(d, exponent(k, var));
    return d;
}

int max_degree(const Poly& a, int from) {
    int d = 0;
    for (int v = from; v < kMaxVars; ++v) d = std::max(d, degree(a, v));
    return d;
}

Poly reduced(const Poly& a, int64_t m) {
    Poly out;
    for (const auto& [k, c] : a)
        if (const int64_t r = reduce(c, m)) out.emplace(k, r);
    return out;
}

Poly add(const Poly& a, const Poly& b, int64_t m) {
    Poly out = reduced(a, m);
    for (const auto& [k, c] : b) accumulate(out, k, c, m);
    return out;
}

Poly sub(const Poly& a, const Poly& b, int64_t m) {
    Poly out = reduced(a, m);
    for (const auto& [k, c] : b) accumulate(out, k, -static_cast<__int128>(c), m);
    return out;
}

Poly mul(const Poly& a, const Poly& b, int64_t m) {
    Poly out;
    for (const auto& [ka, ca] : a)
        for (const auto& [kb, cb] : b) {
            // Exponents add bytewise; a byte past the degree limit would
            // carry into the next variable.
            for (int v = 0; v < kMaxVars; ++v)
                if (exponent(ka, v) + exponent(kb, v) > kMaxDegree) throw Overflow{};
            accumulate(out, ka + kb, static_cast<__int128>(ca) * cb, m);
        }
    return out;
}

Poly scale(const Poly& a, int64_t c, int64_t m) {
    Poly out;
    for (const auto& [k, v] : a)
        if (const int64_t r = reduce(static_cast<__int128>(v) * c, m)) out.emplace(k, r);
    return out;
}

Poly alg_mvh_substitute(const Poly& a, int var, int64_t v) { return alg_mvh_substitute_mod(a, var, v, 0); }

Poly alg_mvh_substitute_mod(const Poly& a, int var, int64_t v, int64_t m) { return alg_mvf_taylorcoeff(a, var, v, 0, m); }

// Gives the coefficient of (var - v)^k when a is expanded about v, with the other variables left
// in. A term c var^d contributes C(d, k) v^(d - k) c: y^3 about 2 with k = 1 gives 3 * 4 = 12.
// With k = 0 this is plain substitution.
Poly alg_mvf_taylorcoeff(const Poly& a, int var, int64_t v, int k, int64_t m) {
    Binomials binomial(m);
    Poly out;
    for (const auto& [key, c] : a) {
        const int d = exponent(key, var);
        if (d < k) continue;
        const int64_t factor = mul(binomial.at(d, k), power(v, d - k, m), m);
        accumulate(out, with_exponent(key, var, 0), static_cast<__int128>(factor) * c, m);
    }
    return out;
}

Poly shifted_power(int var, int64_t v, int k, int64_t m) {
    Binomials binomial(m);
    Poly out;
    // (y - v)^k = sum C(k, i) y^i (-v)^(k - i)
    for (int i = 0; i <= k; ++i) {
        // For (y - 2)^2 the coefficients are 4, -4 and 1 at i = 0, 1, 2.
        const int64_t c = mul(binomial.at(k, i), power(-v, k - i, m), m);
        if (c) out.emplace(monomial(var, i), c);
    }
    return out;
}

Poly coefficient(const Poly& a, int var, int e) {
    Poly out;
    for (const auto& [k, c] : a)
        if (exponent(k, var) == e) out.emplace(with_exponent(k, var, 0), c);
    return out;
}

Poly alg_replace_leading_coefficient(const Poly& a, int var, const Poly& lc) {
    const int d = degree(a, var);
    Poly out;
    for (const auto& [k, c] : a)
        if (exponent(k, var) != d) out.emplace(k, c);
    // lc must be free of var: its exponent there is overwritten with d, and emplace keeps only the
    // first of two terms that end up with the same key.
    for (const auto& [k, c] : lc) out.emplace(with_exponent(k, var, d), c);
    return out;
}

} // namespace sparse_poly
