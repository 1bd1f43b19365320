// Sums on the entry line against their goal in a release build: the sum of
// k^64 2^k from 0 to n under 1 s. Its antidifference is a polynomial of
// degree 64 times 2^n; Gosper's algorithm needed 16 s for degree 30, 114 s
// for degree 40 and ran out of memory at 70, where the triangular system
// for the polynomial now takes about 90 ms.
#include <benchmark/benchmark.h>

#include "benchmarks/support/BenchEntryLine.h"

namespace {

void BM_SumPowerTimesGeometric64(benchmark::State& state) {
    benchRunTimedLine(state, "\xEE\x51(k^64*2^k,k,0,n)", 1000);
}

BENCHMARK(BM_SumPowerTimesGeometric64)->Unit(benchmark::kMillisecond);

} // namespace
