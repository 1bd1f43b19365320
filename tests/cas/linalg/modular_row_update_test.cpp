#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "cas/linalg/ModularDeterminant.h"
#include "cas/linalg/ModularRowUpdate.h"

namespace {

uint32_t shoupOf(uint32_t w, uint32_t p) { return static_cast<uint32_t>((static_cast<uint64_t>(w) << 32) / p); }

// Every row of one elimination step against (row + w b) mod p worked out in
// 64 bits: the processor's update and the portable one, on the residues
// where the one-short quotient and the wrapped differences show (0, 1,
// p - 1, p - 2, the factors at both ends) and on pseudo-random ones, for
// primes from the top of the range the determinant uses and small ones.
TEST(ModularRowUpdate, EveryEntryIsTheSumModuloThePrime) {
    std::vector<uint32_t> primes = {3, 65521, 2147483629u};
    const std::vector<uint32_t>& top = word_primes_for_bits(200);
    primes.insert(primes.end(), top.begin(), top.end());
    uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed;
    };
    for (uint32_t p : primes) {
        const int width = 40;
        std::vector<uint32_t> pivot(width);
        for (int l = 0; l < width; ++l) {
            const uint32_t edge[4] = {0, 1, p - 1, p - 2};
            pivot[static_cast<size_t>(l)] = l < 8 ? edge[l % 4] % p : next() % p;
        }
        std::vector<uint32_t> factors = {1, p - 1, p > 2 ? p - 2 : 1, p / 2 ? p / 2 : 1};
        for (int k = 0; k < 8; ++k) factors.push_back(1 + next() % (p - 1));
        for (const ModRowUpdate update : {mod_row_update(), &mod_row_update_portable}) {
            for (const int from : {0, 8, 32}) {
                std::vector<std::vector<uint32_t>> rows(factors.size(), std::vector<uint32_t>(width));
                std::vector<uint32_t*> pointers;
                std::vector<uint32_t> shoups;
                for (size_t r = 0; r < rows.size(); ++r) {
                    for (int l = 0; l < width; ++l)
                        rows[r][static_cast<size_t>(l)] = (l + r) % 3 == 0 ? p - 1 : next() % p;
                    pointers.push_back(rows[r].data());
                    shoups.push_back(shoupOf(factors[r], p));
                }
                const std::vector<std::vector<uint32_t>> before = rows;
                update(ModRowStep{pivot.data(), from, width, p, pointers.data(), factors.data(), shoups.data(),
                                  static_cast<int>(rows.size())});
                for (size_t r = 0; r < rows.size(); ++r)
                    for (int l = 0; l < width; ++l) {
                        const uint64_t want =
                            l < from ? before[r][static_cast<size_t>(l)]
                                     : (before[r][static_cast<size_t>(l)] +
                                        static_cast<uint64_t>(factors[r]) * pivot[static_cast<size_t>(l)]) % p;
                        ASSERT_EQ(rows[r][static_cast<size_t>(l)], want)
                            << "p " << p << " factor " << factors[r] << " column " << l << " from " << from;
                    }
            }
        }
    }
}

}  // namespace
