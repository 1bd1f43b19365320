#include "cas/linalg/PrimeSplitting.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/linalg/EllipticFactor.h"
#include "cas/linalg/HeldInteger.h"
#include "cas/linalg/QuadraticSieve.h"

const prime_word kPrimeExactBound =
    static_cast<prime_word>(3317044064679ull) * 1000000000000ull + 887385961981ull;

namespace {

using u128 = prime_word;
using u64 = uint64_t;

constexpr unsigned kBases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41};

// hi:lo = a * b.
void pw_mul_wide(u128 a, u128 b, u128* hi, u128* lo) {
    const u128 a0 = static_cast<u64>(a), a1 = a >> 64, b0 = static_cast<u64>(b), b1 = b >> 64;
    const u128 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const u128 mid = (p00 >> 64) + static_cast<u64>(p01) + static_cast<u64>(p10);
    *lo = static_cast<u64>(p00) | (mid << 64);
    *hi = p11 + (p01 >> 64) + (p10 >> 64) + (mid >> 64);
}

// a * b mod n by doubling, for the one constant Montgomery form needs.
u128 pw_slow_mulmod(u128 a, u128 b, u128 n) {
    u128 r = 0;
    for (a %= n; b; b >>= 1) {
        if (b & 1) r = r + a >= n ? r + a - n : r + a;
        a = a + a >= n ? a + a - n : a + a;
    }
    return r;
}

int pw_ctz(u128 v) {
    const u64 low = static_cast<u64>(v);
    return low ? __builtin_ctzll(low) : 64 + __builtin_ctzll(static_cast<u64>(v >> 64));
}

u128 pw_gcd(u128 a, u128 b) {
    if (!a) return b;
    if (!b) return a;
    const int shift = pw_ctz(a | b);
    a >>= pw_ctz(a);
    while (b) {
        b >>= pw_ctz(b);
        if (a > b) std::swap(a, b);
        b -= a;
    }
    return a << shift;
}

// Arithmetic modulo an odd n below 2^127 on values kept times 2^128: a
// product costs four word products and no division.
class PwMontgomery {
public:
    explicit PwMontgomery(u128 n) : n_(n) {
        u128 inverse = n; // right in the lowest three bits for any odd n
        for (int i = 0; i < 6; ++i) inverse *= 2 - n * inverse;
        negInverse_ = 0 - inverse;
        one_ = (0 - n) % n;
        square_ = pw_slow_mulmod(one_, one_, n);
    }
    u128 n() const { return n_; }
    u128 one() const { return one_; }
    u128 minusOne() const { return n_ - one_; }
    // (hi:lo) / 2^128 mod n, for hi below n.
    u128 reduce(u128 hi, u128 lo) const {
        u128 mh, ml;
        pw_mul_wide(lo * negInverse_, n_, &mh, &ml);
        const u128 u = hi + mh + (lo != 0);
        return u >= n_ ? u - n_ : u;
    }
    u128 mul(u128 a, u128 b) const {
        u128 hi, lo;
        pw_mul_wide(a, b, &hi, &lo);
        return reduce(hi, lo);
    }
    u128 in(u128 a) const { return mul(a % n_, square_); }
    u128 add(u128 a, u128 b) const { return a + b >= n_ ? a + b - n_ : a + b; }
    u128 sub(u128 a, u128 b) const { return a >= b ? a - b : a + (n_ - b); }
    u128 half(u128 a) const { return (a & 1) ? (a >> 1) + (n_ >> 1) + 1 : a >> 1; }
    u128 pow(u128 a, u128 e) const {
        u128 r = one_;
        for (; e; e >>= 1) {
            if (e & 1) r = mul(r, a);
            a = mul(a, a);
        }
        return r;
    }

private:
    u128 n_, negInverse_, one_, square_;
};

bool pw_strong_probable_prime(const PwMontgomery& m, u128 d, int s, unsigned base) {
    u128 x = m.pow(m.in(base), d);
    if (x == m.one() || x == m.minusOne()) return true;
    for (int i = 1; i < s; ++i) {
        x = m.mul(x, x);
        if (x == m.minusOne()) return true;
        if (x == m.one()) return false;
    }
    return false;
}

bool pw_is_square(u128 n) {
    u128 r = static_cast<u128>(std::sqrt(static_cast<long double>(n)));
    while (r * r > n) --r;
    while ((r + 1) * (r + 1) <= n) ++r;
    return r * r == n;
}

// The Jacobi symbol (a/n), n odd.
int pw_jacobi(u128 a, u128 n) {
    int j = 1;
    a %= n;
    while (a) {
        const int t = pw_ctz(a);
        a >>= t;
        const unsigned r8 = static_cast<unsigned>(n & 7);
        if ((t & 1) && (r8 == 3 || r8 == 5)) j = -j;
        if ((a & 3) == 3 && (n & 3) == 3) j = -j;
        std::swap(a, n);
        a %= n;
    }
    return n == 1 ? j : 0;
}

u128 pw_signed(const PwMontgomery& m, long v) {
    const u128 a = static_cast<u128>(std::labs(v)) % m.n();
    return m.in(v < 0 && a ? m.n() - a : a);
}

// The strong Lucas test with Selfridge's parameters (P = 1, Q = (1 - D)/4,
// D the first of 5, -7, 9, -11, ... with (D/n) = -1).
bool pw_strong_lucas(u128 n) {
    if (pw_is_square(n)) return false;
    long D = 5;
    for (;;) {
        const u128 a = static_cast<u128>(std::labs(D));
        const int j = pw_jacobi(D < 0 ? n - a % n : a, n);
        if (j == -1) break;
        if (j == 0 && a % n) return false;
        D = D > 0 ? -(D + 2) : -D + 2;
    }
    const long Q = (1 - D) / 4;
    if (pw_gcd(static_cast<u128>(std::labs(Q)), n) != 1) return false;
    const PwMontgomery m(n);
    const u128 dm = pw_signed(m, D), qm = pw_signed(m, Q);
    u128 d = n + 1;
    int s = 0;
    while (!(d & 1)) {
        d >>= 1;
        ++s;
    }
    int top = 127;
    while (!((d >> top) & 1)) --top;
    // U, V and Q^k for k = 1, then the bits of d from the top: k doubles,
    // and a set bit adds one.
    u128 U = m.one(), V = m.one(), qk = qm;
    for (int i = top - 1; i >= 0; --i) {
        U = m.mul(U, V);
        V = m.sub(m.mul(V, V), m.add(qk, qk));
        qk = m.mul(qk, qk);
        if ((d >> i) & 1) {
            const u128 u = m.half(m.add(U, V));
            V = m.half(m.add(m.mul(dm, U), V));
            U = u;
            qk = m.mul(qk, qm);
        }
    }
    if (U == 0 || V == 0) return true;
    for (int r = 1; r < s; ++r) {
        V = m.sub(m.mul(V, V), m.add(qk, qk));
        qk = m.mul(qk, qk);
        if (V == 0) return true;
    }
    return false;
}

// r^k <= n, without overflow.
bool pw_power_at_most(u128 r, int k, u128 n) {
    u128 v = 1;
    for (int i = 0; i < k; ++i) {
        if (r && v > n / r) return false;
        v *= r;
    }
    return v <= n;
}

// The k-th root of n when n is a perfect k-th power, else 0.
u128 pw_exact_root(u128 n, int k) {
    u128 r = static_cast<u128>(std::pow(static_cast<long double>(n), 1.0L / k));
    while (r && !pw_power_at_most(r, k, n)) --r;
    while (pw_power_at_most(r + 1, k, n)) ++r;
    u128 v = 1;
    for (int i = 0; i < k; ++i) v *= r;
    return v == n ? r : 0;
}

ip_integer* pb_mulmod(const ip_integer* a, const ip_integer* b, const ip_integer* n) {
    ip_integer* r = nullptr;
    ip_delete(ip_quotient_remainder(ip_multiply(ip_copy(a), ip_copy(b)), ip_copy(n), &r));
    return r;
}

ip_integer* pb_powmod(const ip_integer* a, const ip_integer* e, const ip_integer* n) {
    HeldInteger r(ip_integer_from_byte(1)), x(ip_copy(a));
    for (int i = 8 * e->length - 1; i >= 0; --i) {
        r.reset(pb_mulmod(r.get(), r.get(), n));
        if (ip_get_bit(e, i)) r.reset(pb_mulmod(r.get(), x.get(), n));
    }
    return r.release();
}

bool pb_same(const ip_integer* a, const ip_integer* b) { return ip_compare(a, b) == 0; }

} // namespace

bool prime_word_is_prime(u128 n) {
    const PwMontgomery m(n);
    u128 d = n - 1;
    int s = 0;
    while (!(d & 1)) {
        d >>= 1;
        ++s;
    }
    for (unsigned a : kBases)
        if (!pw_strong_probable_prime(m, d, s, a)) return false;
    return n < kPrimeExactBound || pw_strong_lucas(n);
}

u128 prime_word_rho(u128 n, u64 steps) {
    const PwMontgomery m(n);
    constexpr u64 kBatch = 128;
    u64 spent = 0;
    for (u128 c = 1; spent < steps; ++c) {
        // Values stay in Montgomery form: y -> y^2/2^128 + c is as good a
        // pseudo-random map, and the factor 2^128 does not change a gcd.
        auto f = [&](u128 v) { return m.add(m.mul(v, v), c); };
        u128 y = 2, x = 2, ys = 2, q = m.one(), g = 1;
        for (u64 r = 1; g == 1 && spent < steps; r <<= 1) {
            x = y;
            for (u64 i = 0; i < r; ++i) {
                if (!(i & 0xFFFF)) CASBreakCheck0();
                y = f(y);
            }
            spent += r;
            for (u64 k = 0; k < r && g == 1; k += kBatch) {
                CASBreakCheck0();
                ys = y;
                for (u64 i = 0, e = std::min(kBatch, r - k); i < e; ++i) {
                    y = f(y);
                    q = m.mul(q, x > y ? x - y : y - x);
                }
                spent += std::min(kBatch, r - k);
                g = pw_gcd(q, n);
            }
        }
        if (g == n) {
            // The batch went past the factor: step singly from its start.
            do {
                CASBreakCheck0();
                ys = f(ys);
                g = pw_gcd(x > ys ? x - ys : ys - x, n);
            } while (g == 1);
        }
        if (g != 1 && g != n) return g;
    }
    return 0;
}

void prime_word_split(u128 n, std::map<u128, int>& found) {
    if (n == 1) return;
    CASBreakCheck0();
    if (prime_word_is_prime(n)) {
        ++found[n];
        return;
    }
    // Rho needs about the square root of a prime's size in steps whatever
    // its multiplicity: a power of a large prime is taken apart as a power.
    // Its factors are above 41, so exponents stay below 24.
    for (int k : {2, 3, 5, 7, 11, 13, 17, 19, 23}) {
        if (const u128 r = pw_exact_root(n, k)) {
            std::map<u128, int> root;
            prime_word_split(r, root);
            for (const auto& [p, c] : root) found[p] += c * k;
            return;
        }
    }
    // Rho finds a factor below about 10^9 in its steps; a larger one is
    // left to the elliptic curves, whose cost grows far more slowly. From
    // about 20 digits the quadratic sieve, whose cost depends only on the
    // size of n, takes over after a shorter rho run (factors to about 10^7).
    HeldInteger big(prime_from_word(n));
    const bool sieve = qs_fits(big.get());
    u128 d = prime_word_rho(n, u64{1} << (sieve ? 14 : 17));
    if (!d) {
        HeldInteger divisor(sieve ? qs_find_divisor(big.get()) : nullptr);
        if (!divisor.get()) divisor.reset(ecm_find_divisor(big.get()));
        d = prime_to_word(divisor.get());
    }
    prime_word_split(d, found);
    prime_word_split(n / d, found);
}

bool prime_big_is_probable_prime(const ip_integer* n) {
    HeldInteger minusOne(ip_integer_minus_byte(ip_copy(n), 1)), d(minusOne.copy());
    int s = 0;
    while (!(d.get()->digit[0] & 1)) {
        d.reset(ip_half(d.release()));
        ++s;
    }
    for (unsigned a : kBases) {
        CASBreakCheck0();
        HeldInteger base(ip_integer_from_byte(static_cast<uint8_t>(a)));
        HeldInteger x(pb_powmod(base.get(), d.get(), n));
        if (ip_compare_byte(x.get(), 1) == 0 || pb_same(x.get(), minusOne.get())) continue;
        bool witness = true;
        for (int i = 1; i < s && witness; ++i) {
            x.reset(pb_mulmod(x.get(), x.get(), n));
            if (pb_same(x.get(), minusOne.get())) witness = false;
            else if (ip_compare_byte(x.get(), 1) == 0) break;
        }
        if (witness) return false;
    }
    return true;
}

ip_integer* prime_big_exact_root(const ip_integer* n, int k) {
    // Newton's step from above, x -> ((k - 1) x + n / x^(k-1)) / k, falls
    // to the integer root and stops there.
    const int bits = 8 * n->length;
    HeldInteger x(ip_integer_from_byte(1));
    for (int i = 0; i < bits / k + 1; ++i) x.reset(ip_double(x.release()));
    for (;;) {
        CASBreakCheck0();
        ip_integer* r = nullptr;
        HeldInteger power(ip_power(x.copy(), ip_integer_from_byte(static_cast<uint8_t>(k - 1))));
        HeldInteger quotient(ip_quotient_remainder(ip_copy(n), power.copy(), &r));
        ip_delete(r);
        uint8_t rest = 0;
        HeldInteger y(ip_unsigned_qr_byte(ip_add(ip_integer_times_byte(x.copy(), static_cast<uint8_t>(k - 1)), quotient.release()),
                                       static_cast<uint8_t>(k), &rest));
        if (ip_compare(y.get(), x.get()) != 2) break;
        x.reset(y.release());
    }
    HeldInteger power(ip_power(x.copy(), ip_integer_from_byte(static_cast<uint8_t>(k))));
    return pb_same(power.get(), n) ? x.release() : nullptr;
}

bool prime_fits_word(const ip_integer* x) { return x->length < 16 || (x->length == 16 && x->digit[15] < 0x80); }

u128 prime_to_word(const ip_integer* x) {
    u128 m = 0;
    for (int i = x->length - 1; i >= 0; --i) m = (m << 8) | x->digit[i];
    return m;
}

ip_integer* prime_from_word(u128 m) {
    int n = 1;
    for (u128 t = m >> 8; t; t >>= 8) ++n;
    ip_integer* x = ip_new(n);
    for (int i = 0; i < n; ++i) x->digit[i] = static_cast<uint8_t>(m >> (8 * i));
    return x;
}
