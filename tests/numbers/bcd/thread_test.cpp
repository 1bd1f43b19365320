/*
 * Computes reference strings for eight seeds on one thread, then repeats the same calculations on
 * four threads at once and counts results that differ, which would reveal scratch values shared
 * between calls.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "BcdOps.h"

using namespace bcdops;

namespace {

// One mixed calculation touching every kind of scratch value the back end
// uses (products, quotients, roots, loop counters, the rounding constants).
std::string mixedCalculation(int seed) {
    DigitStream s{static_cast<unsigned long long>(seed)};
    obcd2 a = W(s.mantissa() + "E3");
    obcd2 b = W(s.mantissa());
    // Keeps b's starting value for the later product, whatever the division leaves in b.
    obcd2 c = b;
    _divcal(&a, &b);
    _root(&a);
    _mulcal(&a, &c);
    _intg(&a);
    _cint(&c);
    obcd2 n = W("40");
    obcd2 r = W("13");
    _ncr(&n, &r);
    _addcal(&a, &n);
    _digint(&a);
    return T(a) + " " + T(c);
}

} // namespace

TEST(Threads, ConcurrentCalculationsDoNotDisturbEachOther) {
    constexpr int kSeeds = 8;
    std::string expected[kSeeds];
    for (int i = 0; i < kSeeds; ++i)
        expected[i] = mixedCalculation(i);
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 150; ++round) {
                // The offset t starts the threads on different seeds, so that unlike calculations
                // overlap.
                const int i = (round + t) % kSeeds;
                if (mixedCalculation(i) != expected[i])
                    ++mismatches;
            }
        });
    }
    for (std::thread& th : threads)
        th.join();
    EXPECT_EQ(mismatches.load(), 0);
}
