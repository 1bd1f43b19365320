/*
 * Hands out primes by index from a table that is sieved on the first lookup with a valid index and
 * only read after that.
 */
#include "cas/linalg/SmallPrimes.h"

#include <array>
#include <cstddef>

namespace {

// Sieved once on first use; the table is constant afterwards.
const std::array<int16_t, ALG_SHORT_PRIME_COUNT>& short_prime_table() {
    static const std::array<int16_t, ALG_SHORT_PRIME_COUNT> table = [] {
        constexpr int kLimit = 32768;
        std::array<bool, kLimit> composite{};
        std::array<int16_t, ALG_SHORT_PRIME_COUNT> t{};
        int n = 0;
        for (int i = 2; i < kLimit && n < ALG_SHORT_PRIME_COUNT; ++i) {
            if (composite[static_cast<size_t>(i)]) continue;
            t[static_cast<size_t>(n++)] = static_cast<int16_t>(i);
            // Smaller multiples were already struck by smaller primes. The square stays within
            // int: the largest prime reached, 32749, gives 1072497001.
            for (int j = i * i; j < kLimit; j += i) composite[static_cast<size_t>(j)] = true;
        }
        return t;
    }();
    return table;
}

} // namespace

int16_t alg_short_prime(int i) {
    if (i < 0 || i >= ALG_SHORT_PRIME_COUNT) return 0;
    return short_prime_table()[static_cast<size_t>(i)];
}
