#include "cas/linalg/EllipticFactor.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <vector>

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/linalg/HeldInteger.h"
#include "cas/linalg/ModularIntegers.h"

namespace {

using u64 = uint64_t;
using u128 = unsigned __int128;

// 128 bytes: the longest number that can be split at all.
constexpr int kMaxWords = 16;

// Arithmetic modulo an odd n below R/4 (R = 2^(64 K)) on values kept times
// R. The quarter leaves room for a sum of two residues and for the lazy
// product below, so neither needs a carry word.
template <int K>
class WordMontgomery {
public:
    using V = std::array<u64, K>;

    explicit WordMontgomery(const V& n) : n_(n) {
        u64 inverse = n[0]; // right in the lowest three bits for any odd n
        for (int i = 0; i < 5; ++i) inverse *= 2 - n[0] * inverse;
        negInverse_ = 0 - inverse;
        // R and R^2 modulo n by doubling 1: no division needed.
        V r{};
        r[0] = 1;
        for (int i = 0; i < 64 * K; ++i) r = add(r, r);
        one_ = r;
        for (int i = 0; i < 64 * K; ++i) r = add(r, r);
        square_ = r;
    }
    const V& one() const { return one_; }
    const V& square() const { return square_; }
    // A small value (below 2^32, so below n) in Montgomery form.
    V in(u64 small) const {
        V a{};
        a[0] = small;
        return mul(a, square_);
    }
    [[gnu::always_inline]] V add(const V& a, const V& b) const {
        V r;
        u64 carry = 0;
        for (int i = 0; i < K; ++i) {
            const u128 s = static_cast<u128>(a[i]) + b[i] + carry;
            r[i] = static_cast<u64>(s);
            carry = static_cast<u64>(s >> 64);
        }
        return reduceOnce(r);
    }
    [[gnu::always_inline]] V sub(const V& a, const V& b) const {
        V r;
        u64 borrow = 0;
        for (int i = 0; i < K; ++i) {
            const u128 d = static_cast<u128>(a[i]) - b[i] - borrow;
            r[i] = static_cast<u64>(d);
            borrow = static_cast<u64>(d >> 64) & 1;
        }
        if (borrow) {
            u64 carry = 0;
            for (int i = 0; i < K; ++i) {
                const u128 s = static_cast<u128>(r[i]) + n_[i] + carry;
                r[i] = static_cast<u64>(s);
                carry = static_cast<u64>(s >> 64);
            }
        }
        return r;
    }
    // a * b / R mod n, word by word (coarsely integrated operand scanning).
    [[gnu::always_inline]] V mul(const V& a, const V& b) const {
        u64 t[K + 2] = {};
        for (int i = 0; i < K; ++i) {
            u64 c = 0;
            for (int j = 0; j < K; ++j) {
                const u128 s = static_cast<u128>(a[j]) * b[i] + t[j] + c;
                t[j] = static_cast<u64>(s);
                c = static_cast<u64>(s >> 64);
            }
            u128 s = static_cast<u128>(t[K]) + c;
            t[K] = static_cast<u64>(s);
            t[K + 1] = static_cast<u64>(s >> 64);
            const u64 m = t[0] * negInverse_;
            s = static_cast<u128>(m) * n_[0] + t[0];
            c = static_cast<u64>(s >> 64);
            for (int j = 1; j < K; ++j) {
                s = static_cast<u128>(m) * n_[j] + t[j] + c;
                t[j - 1] = static_cast<u64>(s);
                c = static_cast<u64>(s >> 64);
            }
            s = static_cast<u128>(t[K]) + c;
            t[K - 1] = static_cast<u64>(s);
            t[K] = t[K + 1] + static_cast<u64>(s >> 64);
        }
        V r;
        for (int j = 0; j < K; ++j) r[j] = t[j];
        return reduceOnce(r);
    }

private:
    // r below 2n to r mod n.
    [[gnu::always_inline]] V reduceOnce(V r) const {
        int i = K - 1;
        while (i > 0 && r[i] == n_[i]) --i;
        if (r[i] < n_[i]) return r;
        u64 borrow = 0;
        for (int j = 0; j < K; ++j) {
            const u128 d = static_cast<u128>(r[j]) - n_[j] - borrow;
            r[j] = static_cast<u64>(d);
            borrow = static_cast<u64>(d >> 64) & 1;
        }
        return r;
    }

    V n_;
    u64 negInverse_;
    V one_, square_;
};

template <int K>
std::array<u64, K> words_of(const ip_integer* x) {
    std::array<u64, K> w{};
    for (int i = 0; i < x->length; ++i) w[i / 8] |= static_cast<u64>(x->digit[i]) << (8 * (i % 8));
    return w;
}

template <int K>
ip_integer* integer_of(const std::array<u64, K>& w) {
    int n = 8 * K;
    auto byte = [&](int i) { return static_cast<uint8_t>(w[i / 8] >> (8 * (i % 8))); };
    while (n > 1 && byte(n - 1) == 0) --n;
    ip_integer* x = ip_new(n);
    for (int i = 0; i < n; ++i) x->digit[i] = byte(i);
    return x;
}

// gcd(v, n) when it is a proper divisor (new), else null; sets whole when
// it is n itself.
template <int K>
ip_integer* proper_gcd(const std::array<u64, K>& v, const ip_integer* n, bool* whole = nullptr) {
    HeldInteger g(ip_gcd(integer_of<K>(v), ip_copy(n)));
    if (whole) *whole = ip_compare(g.get(), n) == 0;
    if (ip_compare_byte(g.get(), 1) == 0 || ip_compare(g.get(), n) == 0) return nullptr;
    return g.release();
}

// Brent's cycle search with gcds in batches, for a limited number of steps:
// a factor below about 10^9 comes out of it sooner than out of a curve.
template <int K>
ip_integer* rho_divisor(const WordMontgomery<K>& m, const ip_integer* n, u64 steps) {
    using V = typename WordMontgomery<K>::V;
    constexpr u64 kBatch = 128;
    u64 spent = 0;
    for (u64 c = 1; spent < steps; ++c) {
        const V cm = m.in(c);
        auto f = [&](const V& v) { return m.add(m.mul(v, v), cm); };
        auto distance = [&](const V& a, const V& b) { return m.sub(a, b); };
        V y = m.in(2), x = y, ys = y, q = m.one();
        bool whole = false;
        ip_integer* g = nullptr;
        for (u64 r = 1; !g && !whole && spent < steps; r <<= 1) {
            x = y;
            for (u64 i = 0; i < r; ++i) y = f(y);
            spent += r;
            for (u64 k = 0; k < r && !g && !whole; k += kBatch) {
                CASBreakCheck0();
                ys = y;
                for (u64 i = 0, e = std::min(kBatch, r - k); i < e; ++i) {
                    y = f(y);
                    q = m.mul(q, distance(x, y));
                }
                spent += std::min(kBatch, r - k);
                g = proper_gcd<K>(q, n, &whole);
            }
        }
        if (whole) {
            // The batch went past the factor: step singly from its start.
            for (u64 i = 0; i < kBatch && !g; ++i) {
                ys = f(ys);
                bool again = false;
                g = proper_gcd<K>(distance(x, ys), n, &again);
                if (again) break;
            }
        }
        if (g) return g;
    }
    return nullptr;
}

// Sieve of the odd numbers: entry i tells whether 2i + 1 is prime. Polls
// the break key: the largest (10^8) takes most of a second.
std::vector<bool> odd_primes_to(u64 limit) {
    std::vector<bool> prime(limit / 2 + 1, true);
    prime[0] = false;
    for (u64 p = 3; p * p <= limit; p += 2) {
        if (!prime[p / 2]) continue;
        CASBreakCheck0();
        for (u64 q = p * p; q <= limit; q += 2 * p) prime[q / 2] = false;
    }
    return prime;
}

// One curve stage: bound B1 for the first, 100 B1 for the continuation, and
// how many curves run at it before the bounds grow (about what a factor of
// 15, 20, 25, 30 and more digits needs).
struct CurveStage {
    u64 b1;
    int curves;
};
constexpr CurveStage kStages[] = {{2000, 25}, {11000, 90}, {50000, 300}, {250000, 700}, {1000000, INT_MAX}};
constexpr u64 kGiant = 2310; // 2 * 3 * 5 * 7 * 11: the baby steps are the residues prime to it

// The outcome of a step that may meet a factor of n on the way: a proper
// divisor ends the search; a value that vanishes modulo all of n only
// ends the curve.
struct Found {
    ip_integer* divisor = nullptr;
    bool dead = false;
};

// The inverses of values (Montgomery form, into out) by one inversion and
// three products each. A value without inverse shares a factor with n.
template <int K>
Found invert_all(const WordMontgomery<K>& m, const ip_integer* n, const std::vector<std::array<u64, K>>& values,
                 std::vector<std::array<u64, K>>& out) {
    using V = std::array<u64, K>;
    Found found;
    if (values.empty()) return found;
    std::vector<V> prefix(values.size());
    prefix[0] = values[0];
    for (size_t i = 1; i < values.size(); ++i) prefix[i] = m.mul(prefix[i - 1], values[i]);
    // The inverse of a R is 1 / (a R) in plain numbers: times R^3 in
    // Montgomery products it becomes R / a.
    HeldInteger inverse(ip_mod_invert(integer_of<K>(prefix.back()), ip_copy(n)));
    if (ip_is_zero(inverse.get())) {
        for (const V& v : values)
            if ((found.divisor = proper_gcd<K>(v, n))) return found;
        found.divisor = proper_gcd<K>(prefix.back(), n);
        found.dead = !found.divisor;
        return found;
    }
    V inv = m.mul(m.mul(words_of<K>(inverse.get()), m.square()), m.square());
    out.resize(values.size());
    for (size_t i = values.size() - 1; i > 0; --i) {
        out[i] = m.mul(inv, prefix[i - 1]);
        inv = m.mul(inv, values[i]);
    }
    out[0] = inv;
    return found;
}

template <int K>
class Curve {
public:
    using V = typename WordMontgomery<K>::V;
    struct Point {
        V x, z;
    };

    // Suyama's curve for sigma: u = sigma^2 - 5, v = 4 sigma, start
    // (u^3 : v^3), (A + 2) / 4 = (v - u)^3 (3u + v) / (16 u^3 v). The start
    // and the constant are made affine by one inversion, which saves a
    // product in each doubling and each sum with the start.
    Curve(const WordMontgomery<K>& m, const ip_integer* n, u64 sigma) : m_(m) {
        const V s = m.in(sigma);
        const V u = m.sub(m.mul(s, s), m.in(5));
        const V v = m.mul(m.in(4), s);
        const V u3 = m.mul(m.mul(u, u), u);
        const V vu = m.sub(v, u);
        const V z0 = m.mul(m.mul(v, v), v);
        const V num = m.mul(m.mul(m.mul(vu, vu), vu), m.add(m.add(m.add(u, u), u), v));
        const V den = m.mul(m.mul(m.in(16), u3), v);
        std::vector<V> inverse;
        found_ = invert_all<K>(m, n, {m.mul(z0, den)}, inverse);
        if (found_.divisor || found_.dead) return;
        startX_ = m.mul(m.mul(u3, den), inverse[0]);
        a24_ = m.mul(m.mul(num, z0), inverse[0]);
    }
    // A factor met in making the curve, or a curve that is of no use.
    const Found& found() const { return found_; }

    Point twice(const Point& p) const {
        const V a = m_.add(p.x, p.z), b = m_.sub(p.x, p.z);
        const V s = m_.mul(a, a), d = m_.mul(b, b);
        const V t = m_.sub(s, d);
        return {m_.mul(s, d), m_.mul(t, m_.add(d, m_.mul(a24_, t)))};
    }
    // p + q from p, q and p - q.
    Point sum(const Point& p, const Point& q, const Point& diff) const {
        const V u = m_.mul(m_.sub(p.x, p.z), m_.add(q.x, q.z));
        const V w = m_.mul(m_.add(p.x, p.z), m_.sub(q.x, q.z));
        const V s = m_.add(u, w), d = m_.sub(u, w);
        return {m_.mul(diff.z, m_.mul(s, s)), m_.mul(diff.x, m_.mul(d, d))};
    }
    // The same when p - q is the start, whose z is 1.
    Point sumStart(const Point& p, const Point& q) const {
        const V u = m_.mul(m_.sub(p.x, p.z), m_.add(q.x, q.z));
        const V w = m_.mul(m_.add(p.x, p.z), m_.sub(q.x, q.z));
        const V s = m_.add(u, w), d = m_.sub(u, w);
        return {m_.mul(s, s), m_.mul(startX_, m_.mul(d, d))};
    }
    // The start times the multiplier (words, lowest first; at least 2) by
    // Montgomery's ladder: the two points differ by the start throughout.
    Point startTimes(const std::vector<u64>& multiplier) const {
        const Point p{startX_, m_.one()};
        int top = 64 * static_cast<int>(multiplier.size()) - 1;
        while (!((multiplier[top / 64] >> (top % 64)) & 1)) --top;
        Point r0 = p, r1 = twice(p);
        for (int i = top - 1; i >= 0; --i) {
            if ((i & 4095) == 0) CASBreakCheck0();
            if ((multiplier[i / 64] >> (i % 64)) & 1) {
                r0 = sumStart(r1, r0);
                r1 = twice(r1);
            } else {
                r1 = sumStart(r1, r0);
                r0 = twice(r0);
            }
        }
        return r0;
    }
    // k p (k >= 1) by the same ladder.
    Point times(u64 k, const Point& p) const {
        if (k == 1) return p;
        Point r0 = p, r1 = twice(p);
        for (int i = 62 - __builtin_clzll(k); i >= 0; --i) {
            if ((k >> i) & 1) {
                r0 = sum(r1, r0, p);
                r1 = twice(r1);
            } else {
                r1 = sum(r1, r0, p);
                r0 = twice(r0);
            }
        }
        return r0;
    }

private:
    const WordMontgomery<K>& m_;
    Found found_;
    V startX_{}, a24_{};
};

// What every curve of one stage shares: the product of the prime powers up
// to b1 (words, lowest first) for the first stage, and for each giant step
// m D of the continuation the baby steps j with m D + j or m D - j a prime
// in (b1, b2].
struct StagePlan {
    std::vector<u64> multiplier;
    u64 firstGiant = 0;
    std::vector<std::vector<uint16_t>> pairs;
};

std::vector<u64> baby_steps() {
    std::vector<u64> babies;
    for (u64 j = 1; j < kGiant / 2; j += 2)
        if (j % 3 && j % 5 && j % 7 && j % 11) babies.push_back(j);
    return babies;
}

StagePlan stage_plan(u64 b1, u64 b2, const std::vector<bool>& primes) {
    StagePlan plan;
    plan.multiplier.push_back(1);
    auto times = [&](u64 f) {
        u64 carry = 0;
        for (u64& w : plan.multiplier) {
            const u128 t = static_cast<u128>(w) * f + carry;
            w = static_cast<u64>(t);
            carry = static_cast<u64>(t >> 64);
        }
        if (carry) plan.multiplier.push_back(carry);
    };
    // Prime powers gathered in a word first: a third of the long products.
    u64 gathered = 1;
    int since = 0;
    for (u64 p = 2; p <= b1; p = p == 2 ? 3 : p + 2) {
        if (p > 2 && !primes[p / 2]) continue;
        u64 power = p;
        while (power <= b1 / p) power *= p;
        if (gathered > UINT64_MAX / power) {
            times(gathered);
            gathered = 1;
        }
        gathered *= power;
        if (++since == 256) {
            since = 0;
            CASBreakCheck0();
        }
    }
    times(gathered);
    const std::vector<u64> babies = baby_steps();
    auto isPrime = [&](u64 l) { return l > b1 && l <= b2 && primes[l / 2]; };
    plan.firstGiant = std::max<u64>(1, b1 / kGiant);
    for (u64 mult = plan.firstGiant; mult * kGiant <= b2 + kGiant / 2; ++mult) {
        std::vector<uint16_t> row;
        for (size_t b = 0; b < babies.size(); ++b)
            if (isPrime(mult * kGiant + babies[b]) || isPrime(mult * kGiant - babies[b])) row.push_back(static_cast<uint16_t>(b));
        plan.pairs.push_back(std::move(row));
        if ((mult & 255) == 0) CASBreakCheck0();
    }
    return plan;
}

// The continuation: a product over the primes l in (b1, b2] of what
// vanishes modulo p when l q is the neutral point modulo p. l = m D +- j,
// with the giant steps m D q walked by sums and the baby steps j q made
// once; both made affine by one inversion, so that each l costs a product.
template <int K>
Found curve_second_stage(const WordMontgomery<K>& m, const ip_integer* n, const Curve<K>& curve,
                         const typename Curve<K>::Point& q, const StagePlan& plan) {
    using V = typename WordMontgomery<K>::V;
    using Point = typename Curve<K>::Point;
    std::vector<V> xs, zs;
    const Point q2 = curve.twice(q);
    Point before = q, at = curve.sum(q2, q, q);
    xs.push_back(q.x);
    zs.push_back(q.z);
    for (u64 j = 3; j < kGiant / 2; j += 2) {
        if (j % 3 && j % 5 && j % 7 && j % 11) {
            xs.push_back(at.x);
            zs.push_back(at.z);
        }
        const Point next = curve.sum(at, q2, before);
        before = at;
        at = next;
    }
    const size_t babyCount = xs.size();
    const Point step = curve.times(kGiant, q);
    Point r = curve.times(plan.firstGiant * kGiant, q), following = curve.times((plan.firstGiant + 1) * kGiant, q);
    for (size_t g = 0; g < plan.pairs.size(); ++g) {
        xs.push_back(r.x);
        zs.push_back(r.z);
        const Point next = curve.sum(following, step, r);
        r = following;
        following = next;
        if ((g & 255) == 255) CASBreakCheck0();
    }
    std::vector<V> inverses;
    Found found = invert_all<K>(m, n, zs, inverses);
    if (found.divisor || found.dead) return found;
    for (size_t i = 0; i < xs.size(); ++i) xs[i] = m.mul(xs[i], inverses[i]);
    V product = m.one();
    for (size_t g = 0; g < plan.pairs.size(); ++g) {
        const V& giant = xs[babyCount + g];
        for (uint16_t b : plan.pairs[g]) product = m.mul(product, m.sub(giant, xs[b]));
        if ((g & 63) == 63) CASBreakCheck0();
    }
    bool whole = false;
    found.divisor = proper_gcd<K>(product, n, &whole);
    found.dead = whole;
    return found;
}

template <int K>
ip_integer* ecm_run(const ip_integer* n) {
    const WordMontgomery<K> m(words_of<K>(n));
    if (ip_integer* d = rho_divisor<K>(m, n, u64{1} << 14)) return d;
    u64 sigma = 6;
    for (const CurveStage& stage : kStages) {
        const u64 b1 = stage.b1, b2 = 100 * stage.b1;
        StagePlan plan;
        {
            const std::vector<bool> primes = odd_primes_to(b2 + kGiant);
            plan = stage_plan(b1, b2, primes);
        }
        for (int c = 0; c < stage.curves; ++c, ++sigma) {
            CASBreakCheck0();
            const Curve<K> curve(m, n, sigma);
            if (curve.found().divisor) return curve.found().divisor;
            if (curve.found().dead) continue;
            const typename Curve<K>::Point q = curve.startTimes(plan.multiplier);
            bool whole = false;
            if (ip_integer* d = proper_gcd<K>(q.z, n, &whole)) return d;
            // Every factor at once: another curve will part them.
            if (whole) continue;
            const Found found = curve_second_stage<K>(m, n, curve, q, plan);
            if (found.divisor) return found.divisor;
        }
    }
    return nullptr; // not reached: the last stage runs until a curve splits n
}

template <int K>
ip_integer* ecm_dispatch(const ip_integer* n, int words) {
    if constexpr (K < kMaxWords) {
        if (words > K) return ecm_dispatch<K + 1>(n, words);
    }
    return ecm_run<K>(n);
}

} // namespace

ip_integer* ecm_find_divisor(const ip_integer* n) {
    int bits = 8 * n->length;
    for (uint8_t top = n->digit[n->length - 1]; !(top & 0x80) && bits > 0; top = static_cast<uint8_t>(top << 1)) --bits;
    // Two spare bits keep every sum and product below R (see WordMontgomery).
    return ecm_dispatch<1>(n, (bits + 2 + 63) / 64);
}
