#include "cas/linalg/IntegerFactor.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Nodes.h"
#include "cas/linalg/EllipticFactor.h"
#include "cas/linalg/PrimeSplitting.h"
#include "cas/linalg/QuadraticSieve.h"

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
    // Almost every trial divisor leaves a remainder: find it from the
    // digits in a machine word first, so such a divisor costs no copy and
    // no long division (a 90-digit rest tried up to 65536 took seconds).
    // Four digits at a time while the remainder leaves room for them.
    const uint8_t* d = (*x)->digit;
    uint64_t rem = 0;
    int i = (*x)->length - 1;
    if (p < (uint64_t{1} << 32)) {
        for (; i >= 0 && (i & 3) != 3; --i) rem = ((rem << 8) | d[i]) % p;
        for (; i >= 3; i -= 4) {
            const uint64_t chunk = (uint64_t{d[i]} << 24) | (uint64_t{d[i - 1]} << 16) | (uint64_t{d[i - 2]} << 8) | d[i - 3];
            rem = ((rem << 32) | chunk) % p;
        }
        if (rem) return false;
    } else if (p < (uint64_t{1} << 55)) {
        for (; i >= 0; --i) rem = ((rem << 8) | d[i]) % p;
        if (rem) return false;
    }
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

// A rest whose square would not fit the exact integers cannot be split by
// products modulo itself: only trial division goes on there.
bool factor_can_split(const ip_integer* x) { return 2 * x->length + 1 <= IP_MAX_DIGITS; }

// A prime beyond the word range and its multiplicity.
struct LargePrime {
    ip_integer* prime;
    int count;
};

// The primes of the rest x (free of factors below the trial limit; x
// consumed), each counted `times` times, into found: a probable prime
// stays whole, a perfect power is taken apart as a power, a composite is
// split by the quadratic sieve where its size suits (else by a short rho
// run and elliptic curves), in machine words once a part fits them.
void factor_split_rest(ip_integer* x, int times, std::map<prime_word, int>& found, std::vector<LargePrime>& large) {
    if (prime_fits_word(x)) {
        const prime_word w = prime_to_word(x);
        ip_delete(x);
        std::map<prime_word, int> primes;
        prime_word_split(w, primes);
        for (const auto& [p, k] : primes) found[p] += k * times;
        return;
    }
    if (prime_big_is_probable_prime(x)) {
        large.push_back({x, times});
        return;
    }
    // Factors are at least 2^16: exponents stay below the bits over 16.
    for (int k = 2; k <= x->length / 2; ++k) {
        bool primeExponent = true;
        for (int j = 2; j * j <= k; ++j) primeExponent = primeExponent && k % j;
        if (!primeExponent) continue;
        if (ip_integer* root = prime_big_exact_root(x, k)) {
            ip_delete(x);
            factor_split_rest(root, times * k, found, large);
            return;
        }
    }
    ip_integer* d = qs_fits(x) ? qs_find_divisor(x) : nullptr;
    if (!d) d = ecm_find_divisor(x);
    ip_integer* r = nullptr;
    ip_integer* q = ip_quotient_remainder(x, ip_copy(d), &r);
    ip_delete(r);
    factor_split_rest(d, times, found, large);
    factor_split_rest(q, times, found, large);
}

// The primes beyond the word range, smallest first, each with its count.
void factor_append_large(alg_expr_node* list, std::vector<LargePrime>& large) {
    std::sort(large.begin(), large.end(),
              [](const LargePrime& a, const LargePrime& b) { return ip_compare(a.prime, b.prime) == 2; });
    for (size_t i = 0; i < large.size();) {
        int count = large[i].count;
        size_t j = i + 1;
        for (; j < large.size() && ip_compare(large[j].prime, large[i].prime) == 0; ++j) {
            count += large[j].count;
            ip_delete(large[j].prime);
        }
        factor_append(list, exCreateInteger(large[i].prime), count);
        i = j;
    }
    large.clear();
}

// The primes below the trial limit, made once.
const std::vector<uint32_t>& factor_trial_primes() {
    static const std::vector<uint32_t> primes = [] {
        std::vector<bool> composite(kTrialLimit);
        std::vector<uint32_t> list;
        for (uint32_t p = 2; p < kTrialLimit; ++p) {
            if (composite[p]) continue;
            list.push_back(p);
            for (uint32_t q = p * p; q < kTrialLimit; q += p) composite[q] = true;
        }
        return list;
    }();
    return primes;
}

// A rest in machine words that is prime: decided exactly and at once, so
// that a large prime (or a large prime times small ones) is not first
// tried by every divisor below the trial limit. Only after the primes up
// to 41, which the test assumes gone.
bool factor_rest_is_word_prime(const ip_integer* x) {
    return ip_compare_byte(x, 1) == 1 && prime_fits_word(x) && prime_word_is_prime(prime_to_word(x));
}

// Trial division by the primes below limit (0: complete), polling the
// break key every 256 of them (the short passes run inside number
// arithmetic, often many times over, so a break ends them too). One walk
// serves the very light pass (alg_factor_very_lite: 2 and the primes to
// 251), the light pass and the complete factorisation; each divisor is
// split off as often as it goes (integer_split_factor, the inner loop).
// The complete pass stops at the trial limit too: what is left is tested
// for primality and split by elliptic curves, since trial division up to
// its square root (past 2^31) would take hours. Only a rest too long for
// its products goes on by the odd numbers past the limit. With rest given,
// a short pass hands back the cofactor it could not split (1 when none)
// instead of listing it.
alg_expr_node* factor_trial(ip_integer* x, uint32_t limit, ip_integer** rest = nullptr) {
    ip_abs(x);
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    const bool complete = limit == 0;
    const std::vector<uint32_t>& primes = factor_trial_primes();
    bool rest_prime = false;
    bool tested = false;
    uint64_t p = 2;
    for (size_t index = 0; ip_compare_byte(x, 1) == 1; ++index) {
        if ((index & 255) == 255) CASBreakCheck0();
        if (index < primes.size()) p = primes[index];
        else p += 2;
        if (!complete && p >= limit) break;
        // Once p * p exceeds what is left, the rest is prime.
        if (p < 65536 ? ip_unsigned_compare_long(x, static_cast<uint32_t>(p * p)) == 2 : factor_square_exceeds(x, p)) {
            rest_prime = true;
            break;
        }
        if (complete && p > kTrialLimit && factor_can_split(x)) break;
        if (complete && p > 41 && !tested) {
            tested = true;
            if (factor_rest_is_word_prime(x)) {
                rest_prime = true;
                break;
            }
        }
        int k = 0;
        while (factor_divides(&x, p)) {
            if (complete) CASBreakCheck0();
            ++k;
        }
        if (k) {
            factor_append(list, factor_node_64(p), k);
            // What is left may be prime now.
            if (tested && factor_rest_is_word_prime(x)) {
                rest_prime = true;
                break;
            }
        }
    }
    if (complete && !rest_prime && ip_compare_byte(x, 1) == 1 && factor_can_split(x)) {
        std::map<prime_word, int> found;
        std::vector<LargePrime> large;
        factor_split_rest(x, 1, found, large);
        for (const auto& [prime, k] : found) factor_append(list, exCreateInteger(prime_from_word(prime)), k);
        factor_append_large(list, large);
        return list;
    }
    if (rest && !rest_prime) {
        *rest = x;
        return list;
    }
    // What remains is a prime, or too large to split by trial division.
    if (ip_compare_byte(x, 1) == 1) factor_append(list, exCreateInteger(x), 1);
    else ip_delete(x);
    if (rest) *rest = ip_integer_from_byte(1);
    return list;
}

} // namespace

alg_expr_node* alg_factor_integer_lite(ip_integer* x, ip_integer** rest) { return factor_trial(x, kTrialLimit, rest); }

alg_expr_node* alg_integer_litefactor(ip_integer* x) {
    ip_integer* rest = nullptr;
    alg_expr_node* list = alg_factor_integer_lite(x, &rest);
    if (ip_compare_byte(rest, 1) == 1) factor_append(list, exCreateInteger(rest), 1);
    else ip_delete(rest);
    return list;
}

alg_expr_node* alg_integer_quickfactor(ip_integer* x) { return factor_trial(x, 252); }

alg_expr_node* alg_factor_integer_complete(ip_integer* x) { return factor_trial(x, 0); }
