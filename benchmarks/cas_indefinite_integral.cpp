// Indefinite integrals on the entry line as the Main application runs it.
// The antiderivative of sin(x) is one table look-up; the trigonometric
// clean-up after integrating must not cost more than that when the result
// holds nothing to combine. Goal: ∫(sin(x),x) at most 0.03 ms in the
// release build (counter within_goal). The others keep the clean-up's work
// in view: a product of a power and a sine, and a square whose antiderivative
// the clean-up rewrites.
#include <benchmark/benchmark.h>

#include "benchmarks/support/BenchEntryLine.h"

namespace {

void BM_IntegralOfSine(benchmark::State& state) { benchRunTimedLine(state, "\xEE\x53(sin(x),x)", 0.03); }
void BM_IntegralOfCosine(benchmark::State& state) { benchRunTimedLine(state, "\xEE\x53(cos(x),x)", 0); }
void BM_IntegralOfXTimesSine(benchmark::State& state) { benchRunTimedLine(state, "\xEE\x53(x*sin(x),x)", 0); }
void BM_IntegralOfCosineSquared(benchmark::State& state) { benchRunTimedLine(state, "\xEE\x53(cos(x)^2,x)", 0); }

BENCHMARK(BM_IntegralOfSine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IntegralOfCosine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IntegralOfXTimesSine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IntegralOfCosineSquared)->Unit(benchmark::kMicrosecond);

} // namespace
