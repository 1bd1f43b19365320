// Factoring of large integers on the entry line against its goal in a
// release build: a 30-digit product of two 15-digit primes under 2 s. Trial
// division alone ran until Break on it (and on any number above about
// 3.3E24 with no small factor); the primality test and Pollard's rho
// method split it in about 0.6 s. The prime 2^89 - 1 and the prime
// 10^25 + 13 are only proved prime, which takes a few milliseconds.
#include <benchmark/benchmark.h>

#include "benchmarks/support/BenchEntryLine.h"

namespace {

// 987654321098771 * 876543210987659.
void BM_FactorSemiprime30Digits(benchmark::State& state) {
    benchRunTimedLine(state, "factor(865721689961753138517001067089)", 2000);
}
void BM_FactorMersennePrime89(benchmark::State& state) { benchRunTimedLine(state, "factor(2^89-1)", 0); }
void BM_FactorPrime10To25Plus13(benchmark::State& state) { benchRunTimedLine(state, "factor(10^25+13)", 0); }

BENCHMARK(BM_FactorSemiprime30Digits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactorMersennePrime89)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactorPrime10To25Plus13)->Unit(benchmark::kMillisecond);

} // namespace
