// Speed of a statistics calculation as the list editor runs it: the
// calculation over main-memory lists and the storing of its results into
// the result variables. One-variable statistics (goal: 50 us per element)
// and the linear regression (goal: 30 us per point) on 9,999-element
// lists, and the same on 999 elements; the ratio counter is the cost per
// element of the 9,999 run over that of the 999 run (goal: at most 1.5).
// The per-element counters are seconds per million elements, which Google
// Benchmark prints with an "s": read them as microseconds per element.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

#include "apps/stat-engine/StatCalculation.h"
#include "benchmarks/support/BenchStatLists.h"

namespace {

using benchstat::kList1;
using benchstat::kList2;

// Seconds for one calculation and its storing over fresh lists of count.
double runOnce(short type, uint32_t count, std::mt19937& random) {
    benchstat::fillList(kList1, count, random);
    benchstat::fillList(kList2, count, random);
    StatCalculation c;
    c.SetFileNameX("system", kList1, false);
    c.SetFileNameY("system", kList2, false);
    c.SetFileNameF(nullptr, nullptr, true, false);
    c.SetCalcType(type, false);
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(c.Calculation(true));
    benchmark::DoNotOptimize(c.SetSystemMeomory());
    c.DelAllOBCDfile();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void run(benchmark::State& state, short type) {
    benchstat::Memory memory;
    std::mt19937 random(5);
    benchstat::measure(state, [&](uint32_t count) { return runOnce(type, count, random); });
}

void BM_OneVariableStatistics(benchmark::State& state) { run(state, StatCalculation::kOneVariable); }
void BM_LinearRegression(benchmark::State& state) { run(state, StatCalculation::kLinear); }

} // namespace

BENCHMARK(BM_OneVariableStatistics)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LinearRegression)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
