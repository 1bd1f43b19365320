#include "cas/linalg/IntegerFactor.h"

#include <cstdint>
#include <map>

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Nodes.h"

namespace {

constexpr uint32_t kTrialLimit = 65536;

ip_integer* factor_from_64(uint64_t m) {
    int n = 1;
    for (uint64_t t = m >> 8; t; t >>= 8) ++n;
    ip_integer* x = ip_new(n);
    for (int i = 0; i < n; ++i) x->digit[i] = static_cast<uint8_t>(m >> (8 * i));
    return x;
}

alg_expr_node* factor_node_64(uint64_t m) { return exCreateInteger(factor_from_64(m)); }

// x divided by p when it divides exactly; x stays otherwise. The divisor is
// made at its full width: a 32-bit one read as signed became negative.
bool factor_divides(ip_integer** x, uint64_t p) {
    if (p < 256) {
        ip_integer* q = ip_copy(*x);
        uint8_t r;
        q = ip_unsigned_qr_byte(q, static_cast<uint8_t>(p), &r);
        if (r) {
            ip_delete(q);
            return false;
        }
        ip_delete(*x);
        *x = q;
        return true;
    }
    ip_integer* r;
    ip_integer* q = ip_quotient_remainder(ip_copy(*x), factor_from_64(p), &r);
    const bool exact = ip_is_zero(r);
    ip_delete(r);
    if (!exact) {
        ip_delete(q);
        return false;
    }
    ip_delete(*x);
    *x = q;
    return true;
}

bool factor_square_exceeds(const ip_integer* x, uint64_t p) {
    ip_integer* sq = ip_multiply(factor_from_64(p), factor_from_64(p));
    const bool exceeds = ip_unsigned_compare(x, sq) == 2;
    ip_delete(sq);
    return exceeds;
}

void factor_append(alg_expr_node* list, alg_expr_node* prime, int multiplicity) {
    alg_expr_node* pair = alg_create_tagged(TAG_LIST, 0);
    alg_append(pair, prime);
    alg_append(pair, alg_from_long(multiplicity));
    alg_append(list, pair);
}

// Arithmetic modulo a machine-word n, for what is left once it is small
// enough for the primality test below to be exact.
using u128 = unsigned __int128;

u128 factor_addmod(u128 a, u128 b, u128 n) {
    // a, b < n < 2^127: the sum does not wrap.
    const u128 s = a + b;
    return s >= n ? s - n : s;
}

u128 factor_mulmod(u128 a, u128 b, u128 n) {
    if ((n >> 64) == 0) return static_cast<u128>(static_cast<uint64_t>(a)) * static_cast<uint64_t>(b) % n;
    u128 r = 0;
    for (; b; b >>= 1) {
        if (b & 1) r = factor_addmod(r, a, n);
        a = factor_addmod(a, a, n);
    }
    return r;
}

u128 factor_powmod(u128 a, u128 e, u128 n) {
    u128 r = 1 % n;
    for (a %= n; e; e >>= 1) {
        if (e & 1) r = factor_mulmod(r, a, n);
        a = factor_mulmod(a, a, n);
    }
    return r;
}

// Miller-Rabin with the first twelve primes as bases is exact below this
// bound (about 3.3E24).
const u128 kExactPrimalityBound = static_cast<u128>(3317044064679ull) * 1000000000000ull + 887385961981ull;

bool factor_fits_test(const ip_integer* x) {
    if (x->length > 11) return false;
    u128 m = 0;
    for (int i = x->length - 1; i >= 0; --i) m = (m << 8) | x->digit[i];
    return m < kExactPrimalityBound;
}

u128 factor_to_word(const ip_integer* x) {
    u128 m = 0;
    for (int i = x->length - 1; i >= 0; --i) m = (m << 8) | x->digit[i];
    return m;
}

ip_integer* factor_from_word(u128 m) {
    int n = 1;
    for (u128 t = m >> 8; t; t >>= 8) ++n;
    ip_integer* x = ip_new(n);
    for (int i = 0; i < n; ++i) x->digit[i] = static_cast<uint8_t>(m >> (8 * i));
    return x;
}

// n odd, above the bases and below the exact bound.
bool factor_is_prime(u128 n) {
    u128 d = n - 1;
    int s = 0;
    while (!(d & 1)) {
        d >>= 1;
        ++s;
    }
    for (unsigned a : {2u, 3u, 5u, 7u, 11u, 13u, 17u, 19u, 23u, 29u, 31u, 37u}) {
        u128 x = factor_powmod(a, d, n);
        if (x == 1 || x == n - 1) continue;
        bool composite = true;
        for (int i = 1; i < s && composite; ++i) {
            x = factor_mulmod(x, x, n);
            if (x == n - 1) composite = false;
        }
        if (composite) return false;
    }
    return true;
}

u128 factor_gcd(u128 a, u128 b) {
    while (b) {
        const u128 t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// A proper divisor of the odd composite n (Brent's cycle search on
// y -> y^2 + c, c stepped until one splits n); the break key is polled
// with every batch of products.
u128 factor_rho(u128 n) {
    for (u128 c = 1;; ++c) {
        u128 y = 2, x = 2, ys = 2, q = 1, g = 1;
        constexpr uint64_t kBatch = 128;
        for (uint64_t r = 1; g == 1; r <<= 1) {
            x = y;
            for (uint64_t i = 0; i < r; ++i) y = factor_addmod(factor_mulmod(y, y, n), c, n);
            for (uint64_t k = 0; k < r && g == 1; k += kBatch) {
                CASBreakCheck0();
                ys = y;
                for (uint64_t i = 0; i < kBatch && i < r - k; ++i) {
                    y = factor_addmod(factor_mulmod(y, y, n), c, n);
                    q = factor_mulmod(q, x > y ? x - y : y - x, n);
                }
                g = factor_gcd(q, n);
            }
        }
        if (g == n) {
            // The batch overshot: step singly from its start.
            do {
                CASBreakCheck0();
                ys = factor_addmod(factor_mulmod(ys, ys, n), c, n);
                g = factor_gcd(x > ys ? x - ys : ys - x, n);
            } while (g == 1);
        }
        if (g != n) return g;
    }
}

struct WordLess {
    bool operator()(u128 a, u128 b) const { return a < b; }
};

// The primes of n (no factor below the trial limit left) into found.
void factor_split(u128 n, std::map<u128, int, WordLess>& found) {
    if (n == 1) return;
    CASBreakCheck0();
    if (factor_is_prime(n)) {
        ++found[n];
        return;
    }
    const u128 d = factor_rho(n);
    factor_split(d, found);
    factor_split(n / d, found);
}

// Trial division by 2 and the odd numbers below limit (0: complete, polling
// the break key on every divisor): a composite one never divides, since its
// prime factors are gone by then. One walk serves the very light pass
// (alg_factor_very_lite: 2 and the primes to 251), the light pass and the
// complete factorisation; each divisor is split off as often as it goes
// (integer_split_factor, the inner loop). The complete pass finishes a rest below
// about 3.3E24 by an exact primality test and splitting in machine words,
// since trial division up to its square root (past 2^31) would take hours.
alg_expr_node* factor_trial(ip_integer* x, uint32_t limit) {
    ip_abs(x);
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    const bool complete = limit == 0;
    bool rest_prime = false;
    for (uint64_t p = 2; ip_compare_byte(x, 1) == 1; p += p == 2 ? 1 : 2) {
        // The short passes run inside number arithmetic, often many times
        // over: polled there every 256 divisors, so a break ends them too.
        if (complete || (p & 511) == 1) CASBreakCheck0();
        if (!complete && p >= limit) break;
        // Once p * p exceeds what is left, the rest is prime.
        if (p < 65536 ? ip_unsigned_compare_long(x, static_cast<uint32_t>(p * p)) == 2 : factor_square_exceeds(x, p)) {
            rest_prime = true;
            break;
        }
        if (complete && p > kTrialLimit && factor_fits_test(x)) break;
        int k = 0;
        while (factor_divides(&x, p)) {
            if (complete) CASBreakCheck0();
            ++k;
        }
        if (k) factor_append(list, factor_node_64(p), k);
    }
    if (complete && !rest_prime && ip_compare_byte(x, 1) == 1 && factor_fits_test(x)) {
        std::map<u128, int, WordLess> found;
        factor_split(factor_to_word(x), found);
        ip_delete(x);
        for (const auto& [prime, k] : found) factor_append(list, exCreateInteger(factor_from_word(prime)), k);
        return list;
    }
    // What remains is a prime, or too large to split by trial division.
    if (ip_compare_byte(x, 1) == 1) factor_append(list, exCreateInteger(x), 1);
    else ip_delete(x);
    return list;
}

} // namespace

alg_expr_node* alg_integer_litefactor(ip_integer* x) { return factor_trial(x, kTrialLimit); }

alg_expr_node* alg_integer_quickfactor(ip_integer* x) { return factor_trial(x, 252); }

alg_expr_node* alg_factor_integer_complete(ip_integer* x) { return factor_trial(x, 0); }
