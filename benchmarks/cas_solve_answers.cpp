// Solve lines whose answer check has nothing to decide: an equation with no
// real answer at all, cos(x)^40 = 2 (|cos x|^40 <= 1 < 2), whose check once
// factored the degree-40 numerator cos(x)^40 - 2 before looking at the empty
// list of answers (32 ms a line); and, beside it, lines whose answers the
// check does decide, so that a change to the check shows on both. A
// reference implementation takes 0.044 ms for the cos(x)^40 = 2 line; what
// this one spends now is the solver's own work before the check. Real mode.
#include <benchmark/benchmark.h>

#include "benchmarks/support/BenchEntryLine.h"

namespace {

void BM_SolveCosPower40NoAnswer(benchmark::State& state) { benchRunTimedLine(state, "solve(cos(x)^40=2,x)", 0); }
void BM_SolveSinSquaredNoAnswer(benchmark::State& state) { benchRunTimedLine(state, "solve(sin(x)^2=3,x)", 0); }
void BM_SolveCosPower40Half(benchmark::State& state) { benchRunTimedLine(state, "solve(cos(x)^40=1/2,x)", 0); }
void BM_SolveSinSquaredQuarter(benchmark::State& state) { benchRunTimedLine(state, "solve(sin(x)^2=1/4,x)", 0); }

BENCHMARK(BM_SolveCosPower40NoAnswer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveSinSquaredNoAnswer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveCosPower40Half)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveSinSquaredQuarter)->Unit(benchmark::kMillisecond);

} // namespace
