#include "cas/linalg/QuadraticSieve.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/linalg/HeldInteger.h"
#include "cas/linalg/ModularIntegers.h"
#include "cas/linalg/PrimeSplitting.h"

namespace {

using u32 = uint32_t;
using u64 = uint64_t;
using u128 = unsigned __int128;
using i128 = __int128;

// Below about 20 digits rho and the curves are as quick. The upper end
// keeps the polynomials' values (about M sqrt(k n / 2)) far below 2^127.
constexpr int kMinBits = 68;
constexpr int kMaxBits = 166;

// The size of the factor base and the sieve's half width M by the bits of
// k n, the factor base interpolated between the rows.
struct SieveSize {
    int bits;
    int primes;
    int halfWidth;
};
constexpr SieveSize kSizes[] = {
    {64, 100, 16384}, {96, 180, 32768}, {112, 260, 32768}, {128, 450, 32768},
    {144, 800, 32768}, {160, 1200, 32768}, {176, 1800, 32768},
};
// A partial relation keeps one prime above the factor base below this
// multiple of the largest prime of the base.
constexpr u64 kLargeMultiple = 40;
// Primes below this are not sieved (their many small additions cost more
// than they tell); the threshold is lowered for them instead.
constexpr u32 kSmallestSieved = 30;
// Relations beyond the factor base's size, for enough dependencies.
constexpr int kSurplus = 48;

int qs_bits(const ip_integer* n) {
    int bits = 8 * n->length;
    for (uint8_t top = n->digit[n->length - 1]; !(top & 0x80) && bits > 0; top = static_cast<uint8_t>(top << 1)) --bits;
    return bits;
}

u32 qs_mod_small(const ip_integer* n, u32 p) {
    u64 r = 0;
    for (int i = n->length - 1; i >= 0; --i) r = ((r << 8) | n->digit[i]) % p;
    return static_cast<u32>(r);
}

// n modulo 2^128.
u128 qs_low_word(const ip_integer* n) {
    u128 w = 0;
    for (int i = std::min<int>(n->length, 16) - 1; i >= 0; --i) w = (w << 8) | n->digit[i];
    return w;
}

long double qs_value(const ip_integer* n) {
    long double v = 0;
    for (int i = n->length - 1; i >= 0; --i) v = v * 256 + n->digit[i];
    return v;
}

u64 qs_mulmod(u64 a, u64 b, u64 p) { return a * b % p; }

u64 qs_powmod(u64 b, u64 e, u64 p) {
    u64 r = 1;
    for (b %= p; e; e >>= 1) {
        if (e & 1) r = qs_mulmod(r, b, p);
        b = qs_mulmod(b, b, p);
    }
    return r;
}

// The inverse of a (not divisible by p) modulo p.
u64 qs_invmod(u64 a, u64 p) {
    int64_t t = 0, nt = 1;
    int64_t r = static_cast<int64_t>(p), nr = static_cast<int64_t>(a % p);
    while (nr) {
        const int64_t q = r / nr;
        std::swap(t, nt);
        nt -= q * t;
        std::swap(r, nr);
        nr -= q * r;
    }
    return static_cast<u64>(t < 0 ? t + static_cast<int64_t>(p) : t);
}

// A square root of the residue a modulo the odd prime p (Tonelli and
// Shanks).
u64 qs_sqrtmod(u64 a, u64 p) {
    a %= p;
    if (a == 0) return 0;
    if (p % 4 == 3) return qs_powmod(a, (p + 1) / 4, p);
    u64 q = p - 1;
    int s = 0;
    while (!(q & 1)) {
        q >>= 1;
        ++s;
    }
    u64 z = 2;
    while (qs_powmod(z, (p - 1) / 2, p) != p - 1) ++z;
    u64 c = qs_powmod(z, q, p), r = qs_powmod(a, (q + 1) / 2, p), t = qs_powmod(a, q, p);
    int m = s;
    while (t != 1) {
        int i = 0;
        for (u64 tt = t; tt != 1; tt = qs_mulmod(tt, tt, p)) ++i;
        u64 b = c;
        for (int j = 0; j < m - i - 1; ++j) b = qs_mulmod(b, b, p);
        r = qs_mulmod(r, b, p);
        c = qs_mulmod(b, b, p);
        t = qs_mulmod(t, c, p);
        m = i;
    }
    return r;
}

// The Jacobi symbol (a/m), m odd.
int qs_jacobi(u32 a, u32 m) {
    int j = 1;
    a %= m;
    while (a) {
        while (!(a & 1)) {
            a >>= 1;
            if ((m & 7) == 3 || (m & 7) == 5) j = -j;
        }
        std::swap(a, m);
        if ((a & 3) == 3 && (m & 3) == 3) j = -j;
        a %= m;
    }
    return m == 1 ? j : 0;
}

std::vector<u32> qs_primes_to(u32 limit) {
    std::vector<bool> composite(limit + 1);
    std::vector<u32> primes;
    for (u32 p = 2; p <= limit; ++p) {
        if (composite[p]) continue;
        primes.push_back(p);
        for (u64 q = u64{p} * p; q <= limit; q += p) composite[q] = true;
    }
    return primes;
}

// The multiplier k that makes the most small primes divide values of
// x^2 - k n (Knuth and Schroeppel's measure), odd and square-free, so that
// 2 keeps its part.
u32 qs_multiplier(const ip_integer* n, const std::vector<u32>& primes) {
    static constexpr u32 kCandidates[] = {1,  3,  5,  7,  11, 13, 15, 17, 19, 21, 23, 29, 31, 33, 35, 37,
                                          39, 41, 43, 47, 51, 53, 55, 57, 59, 61, 65, 67, 69, 71, 73};
    u32 best = 1;
    double bestScore = -1e30;
    const u32 n8 = qs_mod_small(n, 8);
    std::vector<int> nSymbol(primes.size());
    for (size_t i = 1; i < primes.size(); ++i) nSymbol[i] = qs_jacobi(qs_mod_small(n, primes[i]), primes[i]);
    for (u32 k : kCandidates) {
        const u32 kn8 = (k * n8) & 7;
        double score = -0.5 * std::log(static_cast<double>(k));
        if (kn8 == 1) score += 2 * std::log(2.0);
        else if (kn8 == 5) score += std::log(2.0);
        else score += 0.5 * std::log(2.0);
        for (size_t i = 1; i < primes.size(); ++i) {
            const u32 p = primes[i];
            const double lp = std::log(static_cast<double>(p));
            if (k % p == 0) score += lp / p;
            else if (qs_jacobi(k % p, p) * nSymbol[i] == 1) score += 2 * lp / (p - 1);
        }
        if (score > bestScore) {
            bestScore = score;
            best = k;
        }
    }
    return best;
}

// A found relation: the product of the u values squared is congruent
// modulo n to the product of the factor base's primes listed (index 0 is
// -1) times large squared.
struct Relation {
    std::vector<u32> factors;
    i128 u[2] = {0, 0};
    int uCount = 0;
    u64 large = 1;
};

// a mod p for a below 2^32 by two products (Lemire's method); the
// constant is made once per prime.
inline u32 qs_fast_mod(u32 a, u64 magic, u32 p) {
    const u64 low = magic * a;
    return static_cast<u32>((static_cast<u128>(low) * p) >> 64);
}

class QuadraticSieve {
public:
    explicit QuadraticSieve(const ip_integer* n) : n_(n) {}

    ip_integer* run() {
        if (!setUp()) return divisor_.release();
        int wanted = static_cast<int>(prime_.size()) + kSurplus;
        for (int round = 0; round < 4; ++round) {
            while (static_cast<int>(relations_.size()) < wanted) {
                if (!nextA()) return nullptr;
                sievePolynomials();
                if (divisor_.get()) return divisor_.release();
            }
            if (ip_integer* d = combine()) return d;
            wanted = static_cast<int>(relations_.size()) + kSurplus;
        }
        return nullptr;
    }

private:
    // The factor base, the multiplier and the sieve's sizes; false when a
    // prime of the base divides n (that prime is then the divisor).
    bool setUp() {
        const int bits = qs_bits(n_);
        const std::vector<u32> small = qs_primes_to(1000);
        k_ = qs_multiplier(n_, small);
        const long double kn = qs_value(n_) * k_;
        const int knBits = bits + static_cast<int>(std::ceil(std::log2(static_cast<double>(k_))));
        int size = kSizes[0].primes;
        halfWidth_ = kSizes[0].halfWidth;
        for (size_t i = 0; i < std::size(kSizes); ++i) {
            if (knBits >= kSizes[i].bits) {
                halfWidth_ = kSizes[i].halfWidth;
                if (i + 1 < std::size(kSizes) && knBits < kSizes[i + 1].bits) {
                    const SieveSize &a = kSizes[i], &b = kSizes[i + 1];
                    size = a.primes + (b.primes - a.primes) * (knBits - a.bits) / (b.bits - a.bits);
                } else {
                    size = kSizes[i].primes;
                }
            }
        }
        // -1 and 2 first; then the odd primes p for which k n is a square
        // modulo p.
        prime_ = {1, 2};
        root_ = {0, 1};
        for (u32 limit = 32 * static_cast<u32>(size);; limit *= 2) {
            const std::vector<u32> primes = qs_primes_to(limit);
            for (size_t i = prime_.size() == 2 ? 1 : 0; i < primes.size(); ++i) {
                const u32 p = primes[i];
                if (p <= prime_.back()) continue;
                const u32 np = qs_mod_small(n_, p);
                if (np == 0) {
                    divisor_.reset(prime_from_word(p));
                    return false;
                }
                const u64 knp = qs_mulmod(k_ % p, np, p);
                if (knp && qs_jacobi(static_cast<u32>(knp), p) != 1) continue;
                prime_.push_back(p);
                root_.push_back(static_cast<u32>(qs_sqrtmod(knp, p)));
                if (static_cast<int>(prime_.size()) >= size) break;
            }
            if (static_cast<int>(prime_.size()) >= size) break;
        }
        const size_t count = prime_.size();
        logp_.resize(count);
        magic_.resize(count);
        for (size_t j = 0; j < count; ++j) {
            logp_[j] = static_cast<uint8_t>(std::lround(std::log2(static_cast<double>(prime_[j]))));
            magic_[j] = UINT64_MAX / prime_[j] + 1;
        }
        firstSieved_ = 2;
        while (firstSieved_ < count && prime_[firstSieved_] < kSmallestSieved) ++firstSieved_;
        largeBound_ = u64{prime_.back()} * kLargeMultiple;
        knLow_ = qs_low_word(n_) * k_;
        // The values reach about M sqrt(k n / 2); a candidate must show all
        // but a large prime's bits and what the unsieved primes give.
        const double logMax = std::log2(static_cast<double>(halfWidth_)) + 0.5 * std::log2(static_cast<double>(kn)) - 0.5;
        const double threshold = logMax - std::log2(static_cast<double>(largeBound_)) - 4.0;
        threshold_ = static_cast<uint8_t>(std::max(1.0, threshold));
        targetA_ = std::sqrt(2 * kn) / halfWidth_;
        ainv_.resize(count);
        root1_.resize(count);
        root2_.resize(count);
        inA_.assign(count, 0);
        sieve_.resize(2 * static_cast<size_t>(halfWidth_) + 8);
        return true;
    }

    // The next A, a product of s primes of the base near the target, not
    // used before; its B terms and the first polynomial's roots.
    bool nextA() {
        const size_t count = prime_.size();
        // Primes of the base from the index where they pass about 400 (or
        // a quarter of the base's largest), so that s of them are near the
        // target.
        size_t lo = firstSieved_ + 2;
        while (lo + 1 < count && prime_[lo] < std::min<u32>(400, prime_.back() / 4)) ++lo;
        const double logTarget = std::log(static_cast<double>(targetA_));
        const double logMid = std::log(static_cast<double>(prime_[(lo + count) / 2]));
        int s = std::max(2, static_cast<int>(std::lround(logTarget / logMid)));
        for (int attempt = 0; attempt < 200; ++attempt) {
            // s - 1 primes from the range, the last chosen to bring the
            // product nearest the target.
            const double logEach = logTarget / s;
            size_t centre = lo;
            while (centre + 1 < count && std::log(static_cast<double>(prime_[centre])) < logEach) ++centre;
            const size_t span = std::max<size_t>(2 * s + 8, std::min(centre - lo + 1, count - centre));
            const size_t to = std::min(count, std::max(centre, lo + span / 2) + span / 2);
            const size_t from = to > lo + span ? to - span : lo;
            if (to - from < static_cast<size_t>(s) + 2) return false;
            std::vector<size_t> chosen;
            double logProduct = 0;
            for (int i = 0; i < s - 1; ++i) {
                size_t j;
                do {
                    j = from + nextRandom() % (to - from);
                } while (std::find(chosen.begin(), chosen.end(), j) != chosen.end());
                chosen.push_back(j);
                logProduct += std::log(static_cast<double>(prime_[j]));
            }
            const double want = std::exp(logTarget - logProduct);
            size_t last = lo;
            double bestGap = 1e300;
            for (size_t j = lo; j < count; ++j) {
                if (std::find(chosen.begin(), chosen.end(), j) != chosen.end()) continue;
                const double gap = std::fabs(std::log(prime_[j] / want));
                if (gap < bestGap) {
                    bestGap = gap;
                    last = j;
                }
            }
            if (std::find(chosen.begin(), chosen.end(), last) != chosen.end()) continue;
            chosen.push_back(last);
            std::sort(chosen.begin(), chosen.end());
            u128 a = 1;
            for (size_t j : chosen) a *= prime_[j];
            if (!usedA_.insert(static_cast<u64>(a) ^ static_cast<u64>(a >> 64)).second) {
                if (attempt > 50 && s > 2 && attempt % 25 == 0) --s;
                continue;
            }
            setA(a, chosen);
            return true;
        }
        return false;
    }

    void setA(u128 a, const std::vector<size_t>& chosen) {
        a_ = a;
        std::fill(inA_.begin(), inA_.end(), 0);
        aIndex_.assign(chosen.begin(), chosen.end());
        for (size_t j : chosen) inA_[j] = 1;
        const int s = static_cast<int>(chosen.size());
        bTerm_.assign(s, 0);
        u128 b = 0;
        for (int l = 0; l < s; ++l) {
            const u32 q = prime_[chosen[l]];
            const u128 rest = a / q;
            u64 gamma = qs_mulmod(root_[chosen[l]], qs_invmod(static_cast<u64>(rest % q), q), q);
            if (gamma > q / 2) gamma = q - gamma;
            bTerm_[l] = rest * gamma;
            b += bTerm_[l];
        }
        b_ = static_cast<i128>(b);
        const size_t count = prime_.size();
        bStep_.assign(static_cast<size_t>(s) * count, 0);
        for (size_t j = firstRooted(); j < count; ++j) {
            if (inA_[j]) continue;
            const u32 p = prime_[j];
            ainv_[j] = static_cast<u32>(qs_invmod(static_cast<u64>(a % p), p));
            for (int l = 0; l < s; ++l)
                bStep_[l * count + j] = static_cast<u32>(qs_mulmod(2 * static_cast<u64>(bTerm_[l] % p), ainv_[j], p));
            const u64 bp = static_cast<u64>(b % p), t = root_[j], m = static_cast<u64>(halfWidth_) % p;
            root1_[j] = static_cast<u32>((qs_mulmod(ainv_[j], (t + p - bp) % p, p) + m) % p);
            root2_[j] = static_cast<u32>((qs_mulmod(ainv_[j], (2 * p - t - bp) % p, p) + m) % p);
        }
        // A^-1 modulo 2^128 for C = (B^2 - k n) / A, which is exact.
        u128 inverse = a;
        for (int i = 0; i < 7; ++i) inverse *= 2 - a * inverse;
        aInverse_ = inverse;
    }

    static size_t firstRooted() { return 2; }

    // All polynomials of the current A, in Gray code order: each differs
    // from the last by one B term's sign, so its roots by one addition.
    void sievePolynomials() {
        const int s = static_cast<int>(bTerm_.size());
        const size_t count = prime_.size();
        const u64 polys = u64{1} << (s - 1);
        for (u64 i = 0; i < polys; ++i) {
            CASBreakCheck0();
            if (i) {
                const int v = __builtin_ctzll(i);
                const bool negative = ((i ^ (i >> 1)) >> v) & 1;
                const u32* step = &bStep_[v * count];
                if (negative) {
                    b_ -= 2 * static_cast<i128>(bTerm_[v]);
                    for (size_t j = firstRooted(); j < count; ++j) {
                        const u32 p = prime_[j];
                        u32 r1 = root1_[j] + step[j], r2 = root2_[j] + step[j];
                        root1_[j] = r1 >= p ? r1 - p : r1;
                        root2_[j] = r2 >= p ? r2 - p : r2;
                    }
                } else {
                    b_ += 2 * static_cast<i128>(bTerm_[v]);
                    for (size_t j = firstRooted(); j < count; ++j) {
                        const u32 p = prime_[j];
                        root1_[j] = root1_[j] >= step[j] ? root1_[j] - step[j] : root1_[j] + p - step[j];
                        root2_[j] = root2_[j] >= step[j] ? root2_[j] - step[j] : root2_[j] + p - step[j];
                    }
                }
            }
            const u128 b = static_cast<u128>(b_);
            c_ = static_cast<i128>((b * b - knLow_) * aInverse_);
            sieveOne();
            if (divisor_.get()) return;
        }
    }

    void sieveOne() {
        const size_t width = 2 * static_cast<size_t>(halfWidth_);
        uint8_t* sieve = sieve_.data();
        std::memset(sieve, 128 - threshold_, width);
        const size_t count = prime_.size();
        for (size_t j = firstSieved_; j < count; ++j) {
            if (inA_[j]) continue;
            const u32 p = prime_[j];
            const uint8_t lp = logp_[j];
            size_t r1 = root1_[j], r2 = root2_[j];
            if (r1 > r2) std::swap(r1, r2);
            const size_t diff = r2 - r1;
            size_t pos = r1;
            if (diff) {
                for (; pos + diff < width; pos += p) {
                    sieve[pos] += lp;
                    sieve[pos + diff] += lp;
                }
                if (pos < width) sieve[pos] += lp;
            } else {
                for (; pos < width; pos += p) sieve[pos] += lp;
            }
        }
        for (size_t w = 0; w < width; w += 8) {
            u64 word;
            std::memcpy(&word, sieve + w, 8);
            word &= 0x8080808080808080ull;
            while (word) {
                const int bit = __builtin_ctzll(word);
                word &= word - 1;
                tryCandidate(static_cast<u32>(w + bit / 8));
            }
        }
    }

    // Trial division of the value at pos by the base: a full relation, a
    // partial one with one large prime, or nothing.
    void tryCandidate(u32 pos) {
        const i128 x = static_cast<i128>(pos) - halfWidth_;
        const u128 a = a_;
        const i128 g = static_cast<i128>(a * static_cast<u128>(x * x) + 2 * static_cast<u128>(b_) * static_cast<u128>(x) +
                                         static_cast<u128>(c_));
        if (g == 0) return;
        Relation r;
        u128 rest = g < 0 ? static_cast<u128>(-g) : static_cast<u128>(g);
        if (g < 0) r.factors.push_back(0);
        const int twos = (static_cast<u64>(rest) ? __builtin_ctzll(static_cast<u64>(rest))
                                                 : 64 + __builtin_ctzll(static_cast<u64>(rest >> 64)));
        rest >>= twos;
        r.factors.insert(r.factors.end(), twos, 1);
        const size_t count = prime_.size();
        for (size_t j = firstRooted(); j < count; ++j) {
            const u32 p = prime_[j];
            if (!inA_[j]) {
                const u32 m = qs_fast_mod(pos, magic_[j], p);
                if (m != root1_[j] && m != root2_[j]) continue;
            }
            if (rest >> 64) {
                while (rest % p == 0) {
                    rest /= p;
                    r.factors.push_back(static_cast<u32>(j));
                }
            } else {
                u64 small = static_cast<u64>(rest);
                while (small % p == 0) {
                    small /= p;
                    r.factors.push_back(static_cast<u32>(j));
                }
                rest = small;
            }
        }
        if (rest >= largeBound_) return;
        for (size_t j : aIndex_) r.factors.push_back(static_cast<u32>(j));
        r.u[0] = static_cast<i128>(a) * x + b_;
        r.uCount = 1;
        if (rest == 1) {
            relations_.push_back(std::move(r));
            return;
        }
        const u64 large = static_cast<u64>(rest);
        auto it = partials_.find(large);
        if (it == partials_.end()) {
            partials_.emplace(large, std::move(r));
            return;
        }
        const Relation& first = it->second;
        if (first.u[0] == r.u[0]) return;
        r.factors.insert(r.factors.end(), first.factors.begin(), first.factors.end());
        r.u[1] = first.u[0];
        r.uCount = 2;
        r.large = large;
        relations_.push_back(std::move(r));
    }

    // The dependencies among the relations' exponent vectors modulo 2
    // (Gaussian elimination with the history of each row), each tried for
    // a divisor.
    ip_integer* combine() {
        const size_t rows = relations_.size(), cols = prime_.size();
        const size_t w = (cols + 63) / 64, h = (rows + 63) / 64;
        std::vector<u64> matrix(rows * w), history(rows * h);
        for (size_t r = 0; r < rows; ++r) {
            for (u32 j : relations_[r].factors) matrix[r * w + j / 64] ^= u64{1} << (j % 64);
            history[r * h + r / 64] |= u64{1} << (r % 64);
        }
        std::vector<char> pivoted(rows);
        for (size_t c = 0; c < cols; ++c) {
            const size_t word = c / 64;
            const u64 bit = u64{1} << (c % 64);
            size_t pivot = rows;
            for (size_t r = 0; r < rows; ++r) {
                if (!pivoted[r] && (matrix[r * w + word] & bit)) {
                    pivot = r;
                    break;
                }
            }
            if (pivot == rows) continue;
            pivoted[pivot] = 1;
            for (size_t r = 0; r < rows; ++r) {
                if (r == pivot || !(matrix[r * w + word] & bit)) continue;
                for (size_t i = word; i < w; ++i) matrix[r * w + i] ^= matrix[pivot * w + i];
                for (size_t i = 0; i < h; ++i) history[r * h + i] ^= history[pivot * h + i];
            }
            if ((c & 63) == 63) CASBreakCheck0();
        }
        for (size_t r = 0; r < rows; ++r) {
            if (pivoted[r]) continue;
            CASBreakCheck0();
            if (ip_integer* d = trySquare(&history[r * h])) return d;
        }
        return nullptr;
    }

    ip_integer* mulmod(ip_integer* a, ip_integer* b) const { return ip_mod_multiply(a, b, ip_copy(n_)); }

    ip_integer* signedValue(i128 v) const {
        ip_integer* x = prime_from_word(v < 0 ? static_cast<u128>(-v) : static_cast<u128>(v));
        if (v < 0) x = ip_neg(x);
        return ip_mod(x, ip_copy(n_));
    }

    // x = product of the u, y = the square root of the product of the
    // right sides, and gcd(x - y, n).
    ip_integer* trySquare(const u64* members) {
        const size_t rows = relations_.size();
        std::vector<u32> exponent(prime_.size());
        HeldInteger x(ip_integer_from_byte(1)), y(ip_integer_from_byte(1));
        for (size_t r = 0; r < rows; ++r) {
            if (!((members[r / 64] >> (r % 64)) & 1)) continue;
            const Relation& rel = relations_[r];
            for (int i = 0; i < rel.uCount; ++i) x.reset(mulmod(x.release(), signedValue(rel.u[i])));
            if (rel.large != 1) y.reset(mulmod(y.release(), prime_from_word(rel.large)));
            for (u32 j : rel.factors) ++exponent[j];
        }
        // Gathered in a word before each product modulo n.
        u64 gathered = 1;
        for (size_t j = 1; j < exponent.size(); ++j) {
            if (exponent[j] & 1) return nullptr;  // not a dependency after all
            for (u32 e = 0; e < exponent[j] / 2; ++e) {
                if (gathered > UINT64_MAX / prime_[j]) {
                    y.reset(mulmod(y.release(), prime_from_word(gathered)));
                    gathered = 1;
                }
                gathered *= prime_[j];
            }
        }
        y.reset(mulmod(y.release(), prime_from_word(gathered)));
        HeldInteger difference(ip_mod(ip_subtract(x.release(), y.release()), ip_copy(n_)));
        if (ip_is_zero(difference.get())) return nullptr;
        HeldInteger d(ip_gcd(difference.release(), ip_copy(n_)));
        if (ip_compare_byte(d.get(), 1) != 1 || ip_compare(d.get(), n_) == 0) return nullptr;
        // A divisor it must be: checked by division all the same.
        ip_integer* rest = nullptr;
        ip_delete(ip_quotient_remainder(ip_copy(n_), d.copy(), &rest));
        const bool exact = ip_is_zero(rest);
        ip_delete(rest);
        return exact ? d.release() : nullptr;
    }

    u64 nextRandom() {
        seed_ = seed_ * 6364136223846793005ull + 1442695040888963407ull;
        return seed_ >> 33;
    }

    const ip_integer* n_;
    HeldInteger divisor_;
    u32 k_ = 1;
    int halfWidth_ = 0;
    std::vector<u32> prime_, root_, ainv_, root1_, root2_, bStep_;
    std::vector<uint8_t> logp_, inA_, sieve_;
    std::vector<u64> magic_;
    size_t firstSieved_ = 2;
    u64 largeBound_ = 0;
    u128 knLow_ = 0;
    uint8_t threshold_ = 0;
    long double targetA_ = 0;
    u128 a_ = 0, aInverse_ = 0;
    i128 b_ = 0, c_ = 0;
    std::vector<u128> bTerm_;
    std::vector<size_t> aIndex_;
    std::unordered_set<u64> usedA_;
    std::vector<Relation> relations_;
    std::unordered_map<u64, Relation> partials_;
    u64 seed_ = 0x9E3779B97F4A7C15ull;
};

} // namespace

bool qs_fits(const ip_integer* n) {
    const int bits = qs_bits(n);
    return bits >= kMinBits && bits <= kMaxBits;
}

ip_integer* qs_find_divisor(const ip_integer* n) {
    if (!qs_fits(n) || !(n->digit[0] & 1)) return nullptr;
    QuadraticSieve sieve(n);
    return sieve.run();
}
