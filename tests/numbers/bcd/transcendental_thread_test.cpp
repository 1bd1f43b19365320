/*
 * Runs a chain of transcendental functions for six seeds on one thread, then on four threads
 * together, and requires the same text each time, so state leaking between concurrent calls shows
 * up as a mismatch.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "BcdOps.h"

using namespace bcdops;

namespace {

// A chain through every family of the transcendental routines.
std::string transcendentalChain(int seed) {
    DigitStream s{static_cast<unsigned long long>(seed) + 101};
    obcd2 a = W(s.mantissa());
    // Seeds 0 to 5 take the sine through unit codes 0, 1 and 2, twice each.
    _sin(&a, seed % 3);
    obcd2 b = W(s.mantissa() + "E1");
    _ln(&b);
    obcd2 c = W(s.mantissa());
    obcd2 y = W("2.5");
    _pow(&c, &y);
    _atan(&c);
    obcd2 d = W(s.mantissa() + "E-1");
    _tanh(&d);
    _asinh(&d);
    _expe(&a);
    _addcal(&a, &b);
    _addcal(&a, &c);
    _addcal(&a, &d);
    return T(a);
}

} // namespace

TEST(TranscendentalThreads, ConcurrentCallsGiveTheSameDigits) {
    constexpr int kChains = 6;
    std::string expected[kChains];
    for (int i = 0; i < kChains; ++i)
        expected[i] = transcendentalChain(i);
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 60; ++round) {
                const int i = (round + t) % kChains;
                if (transcendentalChain(i) != expected[i])
                    ++mismatches;
            }
        });
    }
    // Joining first makes the count final and keeps the captured locals alive while threads use
    // them.
    for (std::thread& th : threads)
        th.join();
    EXPECT_EQ(mismatches.load(), 0);
}
