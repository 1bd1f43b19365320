#include "cas/linalg/ModularDeterminant.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/linalg/ModularRowUpdate.h"

namespace {

__extension__ typedef unsigned __int128 Wide128;

// Reduction modulo one prime p < 2^31 by a precomputed reciprocal, for
// values below 2^63 (a product of two residues plus a residue): the quotient
// estimate is at most one short, so one subtraction finishes it.
struct PrimeField {
    uint64_t p;
    uint64_t reciprocal;  // floor(2^64 / p)

    explicit PrimeField(uint32_t prime) : p(prime), reciprocal(UINT64_MAX / prime) {}

    uint64_t reduce(uint64_t x) const {
        const uint64_t q = static_cast<uint64_t>((static_cast<Wide128>(x) * reciprocal) >> 64);
        uint64_t r = x - q * p;
        if (r >= p) r -= p;
        return r;
    }
    uint64_t mul(uint64_t a, uint64_t b) const { return reduce(a * b); }
    // floor(w 2^32 / p) for w < p: the estimate from the reciprocal is at
    // most one short.
    uint32_t shoup(uint32_t w) const {
        const uint64_t x = static_cast<uint64_t>(w) << 32;
        uint64_t q = static_cast<uint64_t>((static_cast<Wide128>(x) * reciprocal) >> 64);
        if (x - q * p >= p) ++q;
        return static_cast<uint32_t>(q);
    }
    // A wide integer's residue, its limbs taken from the top.
    uint64_t residue(const WideInteger& x) const {
        uint64_t r = 0;
        for (size_t i = x.limbs.size(); i-- > 0;) r = (((r << 32) | x.limbs[i]) % p);
        return x.negative && r ? p - r : r;
    }
};

uint32_t mod_power(uint64_t a, uint64_t e, uint64_t m) {
    uint64_t r = 1;
    a %= m;
    for (; e; e >>= 1) {
        if (e & 1) r = r * a % m;
        a = a * a % m;
    }
    return static_cast<uint32_t>(r);
}

// Miller-Rabin with the bases 2, 7 and 61, which decide every number below
// 4759123141.
bool word_is_prime(uint32_t n) {
    if (n < 2) return false;
    for (uint32_t q : {2u, 3u, 5u, 7u, 11u, 13u, 17u, 19u, 23u, 29u, 31u, 37u, 41u, 43u, 47u, 53u, 59u, 61u}) {
        if (n % q == 0) return n == q;
    }
    uint32_t d = n - 1;
    int s = 0;
    while (!(d & 1)) {
        d >>= 1;
        ++s;
    }
    for (uint32_t a : {2u, 7u, 61u}) {
        uint64_t x = mod_power(a, d, n);
        if (x == 1 || x == n - 1) continue;
        bool composite = true;
        for (int i = 1; i < s && composite; ++i) {
            x = x * x % n;
            if (x == n - 1) composite = false;
        }
        if (composite) return false;
    }
    return true;
}

} // namespace

const std::vector<uint32_t>& word_primes_for_bits(double bits) {
    static std::vector<uint32_t> primes;
    static double have = 0;
    uint32_t c = primes.empty() ? 0x7FFFFFFFu : primes.back() - 2;
    for (; have <= bits; c -= 2) {
        if (!word_is_prime(c)) continue;
        primes.push_back(c);
        have += std::log2(static_cast<double>(c));
    }
    return primes;
}

namespace {

// How many of the primes from the top pass 2^bits together.
size_t primes_needed(const std::vector<uint32_t>& primes, double bits) {
    double have = 0;
    size_t k = 0;
    while (have <= bits) have += std::log2(static_cast<double>(primes[k++]));
    return k;
}

// The inverse of a modulo p (0 < a < p) by the extended Euclidean algorithm.
uint32_t word_inverse(uint32_t a, uint32_t p) {
    int64_t t = 0, newT = 1;
    uint32_t r = p, newR = a;  // word divisions: far quicker than 64-bit ones
    while (newR) {
        const uint32_t q = r / newR;
        t -= static_cast<int64_t>(q) * newT;
        std::swap(t, newT);
        r -= q * newR;
        std::swap(r, newR);
    }
    return static_cast<uint32_t>(t < 0 ? t + p : t);
}

// log2 of an upper bound of |x|, from its two top limbs; -1 for zero.
double wide_log2_above(const WideInteger& x) {
    const size_t k = x.limbs.size();
    if (k == 0) return -1;
    uint64_t top = x.limbs[k - 1];
    int below = 32 * static_cast<int>(k - 1);
    if (k >= 2) {
        top = (top << 32) | x.limbs[k - 2];
        below -= 32;
    }
    // The limbs below the top two add less than one to it.
    return std::log2(static_cast<double>(top) + 1.0) + below;
}

// Rows of the elimination are padded to a multiple of this many entries, so
// that the inner loop runs whole vectors from a block-aligned column.
constexpr int kRowBlock = 8;

int padded_width(int n) { return (n + kRowBlock - 1) / kRowBlock * kRowBlock; }

// The determinant modulo one prime: elimination with any non-zero pivot,
// row r at a[r * stride] (stride from padded_width, the padding zero). The
// row update is the whole cost; it starts at the block of the pivot's
// column (the entries left of the pivot are never read again, and column i
// becomes zero).
uint32_t determinant_mod(std::vector<uint32_t>& a, int n, const PrimeField& f) {
    const int stride = padded_width(n);
    const uint32_t p = static_cast<uint32_t>(f.p);
    const ModRowUpdate update = mod_row_update();
    std::vector<uint32_t*> rows(static_cast<size_t>(n));
    std::vector<uint32_t> factors(static_cast<size_t>(n)), shoups(static_cast<size_t>(n));
    uint64_t det = 1;
    bool negate = false;
    const auto at = [&a, stride](int r, int c) -> uint32_t& { return a[static_cast<size_t>(r) * stride + c]; };
    for (int i = 0; i < n; ++i) {
        int d = i;
        while (d < n && at(d, i) == 0) ++d;
        if (d == n) return 0;
        if (d != i) {
            for (int l = i; l < n; ++l) std::swap(at(i, l), at(d, l));
            negate = !negate;
        }
        det = f.mul(det, at(i, i));
        const uint32_t inverse = word_inverse(at(i, i), p);
        const uint32_t inverseShoup = f.shoup(inverse);
        int count = 0;
        for (int k = i + 1; k < n; ++k) {
            const uint32_t b = at(k, i);
            if (b == 0) continue;
            // b times the inverse modulo p by Shoup's product, as the rows.
            const uint32_t q = static_cast<uint32_t>((static_cast<uint64_t>(inverseShoup) * b) >> 32);
            uint32_t r = inverse * b - q * p;
            r = std::min(r, r - p);
            const uint32_t w = p - r;  // minus the factor, not zero
            rows[static_cast<size_t>(count)] = &at(k, 0);
            factors[static_cast<size_t>(count)] = w;
            shoups[static_cast<size_t>(count++)] = f.shoup(w);
        }
        if (count)
            update(ModRowStep{&at(i, 0), i / kRowBlock * kRowBlock, stride, p, rows.data(), factors.data(),
                              shoups.data(), count});
    }
    return negate && det ? p - static_cast<uint32_t>(det) : static_cast<uint32_t>(det);
}

// x mod p for a magnitude x.
uint64_t limbs_mod(const std::vector<uint32_t>& x, uint64_t p) {
    uint64_t r = 0;
    for (size_t i = x.size(); i-- > 0;) r = ((r << 32) | x[i]) % p;
    return r;
}

// x := x * m + a.
void limbs_mul_add(std::vector<uint32_t>& x, uint64_t m, uint64_t a) {
    uint64_t carry = a;
    for (uint32_t& limb : x) {
        const uint64_t t = static_cast<uint64_t>(limb) * m + carry;
        limb = static_cast<uint32_t>(t);
        carry = t >> 32;
    }
    while (carry) {
        x.push_back(static_cast<uint32_t>(carry));
        carry >>= 32;
    }
}

// x := x + y * m.
void limbs_add_scaled(std::vector<uint32_t>& x, const std::vector<uint32_t>& y, uint64_t m) {
    if (x.size() < y.size()) x.resize(y.size(), 0);
    uint64_t carry = 0;
    size_t i = 0;
    for (; i < y.size(); ++i) {
        const Wide128 t = static_cast<Wide128>(y[i]) * m + x[i] + carry;
        x[i] = static_cast<uint32_t>(t);
        carry = static_cast<uint64_t>(t >> 32);
    }
    for (; carry; ++i) {
        if (i == x.size()) x.push_back(0);
        const uint64_t t = static_cast<uint64_t>(x[i]) + carry;
        x[i] = static_cast<uint32_t>(t);
        carry = t >> 32;
    }
}

void limbs_trim(std::vector<uint32_t>& x) {
    while (!x.empty() && x.back() == 0) x.pop_back();
}

// -1, 0 or 1 as a < b, a = b, a > b (trimmed magnitudes).
int limbs_compare(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

// a := b - a, for a <= b.
void limbs_subtract_from(std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    a.resize(b.size(), 0);
    int64_t borrow = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const int64_t t = static_cast<int64_t>(b[i]) - a[i] - borrow;
        borrow = t < 0;
        a[i] = static_cast<uint32_t>(t + (borrow << 32));
    }
    limbs_trim(a);
}

}  // namespace

void wide_mul_add(WideInteger& x, uint32_t m, uint32_t a) {
    limbs_mul_add(x.limbs, m, a);
    limbs_trim(x.limbs);
}

void wide_shift_decimal(WideInteger& x, int k) {
    for (; k >= 9; k -= 9) limbs_mul_add(x.limbs, 1000000000u, 0);
    uint32_t rest = 1;
    for (; k > 0; --k) rest *= 10;
    if (rest > 1) limbs_mul_add(x.limbs, rest, 0);
    limbs_trim(x.limbs);
}

std::string wide_decimal_digits(const WideInteger& x) {
    std::vector<uint32_t> q = x.limbs;
    std::vector<uint32_t> groups;  // base 10^9, least significant first
    while (!q.empty()) {
        uint64_t r = 0;
        for (size_t i = q.size(); i-- > 0;) {
            const uint64_t cur = (r << 32) | q[i];
            q[i] = static_cast<uint32_t>(cur / 1000000000u);
            r = cur % 1000000000u;
        }
        groups.push_back(static_cast<uint32_t>(r));
        limbs_trim(q);
    }
    if (groups.empty()) return "0";
    std::string text = std::to_string(groups.back());
    for (size_t i = groups.size() - 1; i-- > 0;) {
        const std::string g = std::to_string(groups[i]);
        text.append(9 - g.size(), '0');
        text += g;
    }
    return text;
}

WideInteger wide_from_integer(const ip_integer* x) {
    WideInteger w;
    w.limbs.assign((x->length + 3) / 4, 0);
    for (int i = 0; i < x->length; ++i)
        w.limbs[static_cast<size_t>(i / 4)] |= static_cast<uint32_t>(x->digit[i]) << (8 * (i % 4));
    limbs_trim(w.limbs);
    w.negative = ip_is_negative(x) && !w.limbs.empty();
    return w;
}

ip_integer* wide_to_integer(const WideInteger& w) {
    std::vector<uint8_t> bytes;
    for (uint32_t limb : w.limbs)
        for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<uint8_t>(limb >> (8 * k)));
    while (!bytes.empty() && bytes.back() == 0) bytes.pop_back();
    if (bytes.empty()) bytes.push_back(0);
    if (bytes.size() > IP_MAX_DIGITS) return nullptr;
    ip_integer* x = ip_new(static_cast<int>(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i) x->digit[i] = bytes[i];
    if (w.negative && !ip_is_zero(x)) x->flags |= IP_SIGN;
    return x;
}

double wide_hadamard_bits(const std::vector<WideInteger>& entries, int n) {
    double bits = 0;
    for (int i = 0; i < n; ++i) {
        double top = -1;
        std::vector<double> logs(static_cast<size_t>(n));
        for (int j = 0; j < n; ++j) {
            logs[static_cast<size_t>(j)] = wide_log2_above(entries[static_cast<size_t>(i) * n + j]);
            top = std::max(top, logs[static_cast<size_t>(j)]);
        }
        if (top < 0) return -1;
        double sum = 0;
        for (double l : logs)
            if (l >= 0) sum += std::exp2(2 * (l - top));
        // The row's length, a little above for the rounding of doubles.
        bits += top + 0.5 * std::log2(sum) + 1e-6;
    }
    return bits;
}

namespace {

__extension__ typedef __int128 Signed128;

uint64_t word_magnitude(int64_t v) { return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v); }

void word_to_wide(int64_t value, WideInteger* det) {
    det->limbs.clear();
    det->negative = value < 0;
    const uint64_t magnitude = word_magnitude(value);
    if (magnitude) det->limbs.push_back(static_cast<uint32_t>(magnitude));
    if (magnitude >> 32) det->limbs.push_back(static_cast<uint32_t>(magnitude >> 32));
}

// Below 2^62 in magnitude: one fraction-free (Bareiss) elimination on
// machine words gives the determinant without residues. Every value it
// keeps is a minor of the matrix (rows swapped), so within the Hadamard
// bound, and a product of two fits 128 bits; each division is exact.
void small_determinant(std::vector<int64_t> a, int n, WideInteger* det) {
    const size_t order = static_cast<size_t>(n);
    bool negate = false;
    int64_t previous = 1;
    for (size_t k = 0; k + 1 < order; ++k) {
        if (a[k * order + k] == 0) {
            size_t r = k + 1;
            while (r < order && a[r * order + k] == 0) ++r;
            if (r == order) return;  // a zero column: the determinant is 0
            std::swap_ranges(a.begin() + static_cast<std::ptrdiff_t>(k * order),
                             a.begin() + static_cast<std::ptrdiff_t>((k + 1) * order),
                             a.begin() + static_cast<std::ptrdiff_t>(r * order));
            negate = !negate;
        }
        const int64_t pivot = a[k * order + k];
        for (size_t i = k + 1; i < order; ++i) {
            for (size_t j = k + 1; j < order; ++j) {
                const Signed128 cross = static_cast<Signed128>(a[i * order + j]) * pivot -
                                        static_cast<Signed128>(a[i * order + k]) * a[k * order + j];
                a[i * order + j] = static_cast<int64_t>(cross / previous);
            }
        }
        previous = pivot;
    }
    const int64_t value = a[order * order - 1];
    word_to_wide(negate ? -value : value, det);
}

// The determinant from its residues modulo the primes from the top, as
// many as pass 2^bits; fill(field, work, stride) writes the entries'
// residues row by row, row r at work[r * stride].
template <typename Fill>
void modular_determinant(int n, double bits, const Fill& fill, WideInteger* det) {
    // The residues fix the value in (-M/2, M/2]: M passes twice the bound.
    const std::vector<uint32_t>& primes = word_primes_for_bits(bits);
    const size_t count = primes_needed(primes, bits);
    const size_t order = static_cast<size_t>(n);
    const size_t stride = static_cast<size_t>(padded_width(n));
    std::vector<uint32_t> value;            // in [0, M)
    std::vector<uint32_t> modulus = {1};    // M, the product of the primes so far
    std::vector<uint32_t> work(order * stride, 0);
    for (size_t k = 0; k < count; ++k) {
        const uint32_t prime = primes[k];
        CASBreakCheck0();
        const PrimeField f(prime);
        fill(f, work.data(), stride);
        const uint64_t r = determinant_mod(work, n, f);
        // Garner's step: value + t M meets r modulo this prime.
        const uint64_t have = limbs_mod(value, prime);
        const uint64_t t = f.mul((r + prime - have) % prime,
                                 word_inverse(static_cast<uint32_t>(limbs_mod(modulus, prime)), prime));
        limbs_add_scaled(value, modulus, t);
        limbs_mul_add(modulus, prime, 0);
        limbs_trim(value);
    }
    std::vector<uint32_t> twice = value;
    limbs_mul_add(twice, 2, 0);
    limbs_trim(twice);
    det->negative = false;
    if (limbs_compare(twice, modulus) > 0) {
        limbs_subtract_from(value, modulus);
        det->negative = true;
    }
    det->limbs = std::move(value);
}

// Bits of the Hadamard bound of a word matrix, as wide_hadamard_bits.
double word_hadamard_bits(const std::vector<int64_t>& entries, int n) {
    double bits = 0;
    for (int i = 0; i < n; ++i) {
        double sum = 0;
        for (int j = 0; j < n; ++j) {
            const double v = static_cast<double>(entries[static_cast<size_t>(i) * n + j]);
            sum += v * v;
        }
        if (sum == 0) return -1;
        // Each square and sum is within n 2^-53 of its value: a little above.
        bits += 0.5 * std::log2(sum) + 1e-6;
    }
    return bits;
}

}  // namespace

bool word_determinant(const std::vector<int64_t>& entries, int n, int maxBits, WideInteger* det) {
    det->limbs.clear();
    det->negative = false;
    const double bound = word_hadamard_bits(entries, n);
    if (bound < 0) return true;  // a zero row
    if (bound > maxBits) return false;
    if (bound <= 62 && n >= 1) {
        small_determinant(entries, n, det);
        return true;
    }
    // Entries below 2^30 (the common case), so below every prime, are their
    // own residues or the prime less their magnitude: no division, and the
    // same magnitudes serve every prime.
    const size_t order = static_cast<size_t>(n);
    std::vector<uint32_t> magnitudes(entries.size());
    std::vector<uint32_t> negative(entries.size());
    bool small = true;
    for (size_t e = 0; e < entries.size(); ++e) {
        const uint64_t m = word_magnitude(entries[e]);
        small = small && m < (uint64_t{1} << 30);
        magnitudes[e] = static_cast<uint32_t>(m);
        negative[e] = entries[e] < 0 ? ~0u : 0u;
    }
    modular_determinant(n, bound + 2, [&](const PrimeField& f, uint32_t* work, size_t stride) {
        const uint32_t p = static_cast<uint32_t>(f.p);
        for (size_t r = 0; r < order; ++r) {
            uint32_t* row = work + r * stride;
            for (size_t c = 0; c < order; ++c) {
                const size_t e = r * order + c;
                if (small) {
                    const uint32_t m = magnitudes[e];
                    row[c] = ((p - m) & negative[e]) | (m & ~negative[e]);
                } else {
                    const uint64_t magnitude = word_magnitude(entries[e]);
                    const uint64_t v = magnitude < f.p ? magnitude : magnitude % f.p;
                    row[c] = static_cast<uint32_t>(entries[e] < 0 && v ? f.p - v : v);
                }
            }
        }
    }, det);
    return true;
}

bool wide_determinant(const std::vector<WideInteger>& entries, int n, int maxBits, WideInteger* det) {
    // Entries of one signed word take the word way.
    std::vector<int64_t> words(entries.size());
    bool oneWord = true;
    for (size_t e = 0; e < entries.size() && oneWord; ++e) {
        const std::vector<uint32_t>& limbs = entries[e].limbs;
        oneWord = limbs.size() <= 1 || (limbs.size() == 2 && limbs[1] < 0x80000000u);
        if (!oneWord) continue;
        const uint64_t magnitude = limbs.empty() ? 0 : limbs.size() == 1 ? limbs[0] : (uint64_t{limbs[1]} << 32) | limbs[0];
        words[e] = entries[e].negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    }
    if (oneWord) return word_determinant(words, n, maxBits, det);
    det->limbs.clear();
    det->negative = false;
    const double bound = wide_hadamard_bits(entries, n);
    if (bound < 0) return true;  // a zero row
    if (bound > maxBits) return false;
    const size_t order = static_cast<size_t>(n);
    modular_determinant(n, bound + 2, [&entries, order](const PrimeField& f, uint32_t* work, size_t stride) {
        for (size_t r = 0; r < order; ++r)
            for (size_t c = 0; c < order; ++c) work[r * stride + c] = static_cast<uint32_t>(f.residue(entries[r * order + c]));
    }, det);
    return true;
}
