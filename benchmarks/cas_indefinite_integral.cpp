// Indefinite integrals on the entry line as the Main application runs it.
// The antiderivative of sin(x) is one table look-up; the trigonometric
// clean-up after integrating must not cost more than that when the result
// holds nothing to combine. Goal: ∫(sin(x),x) at most 0.03 ms in the
// release build (counter within_goal). The others keep the clean-up's work
// in view: a product of a power and a sine, and a square whose antiderivative
// the clean-up rewrites.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "benchmarks/support/BenchCalculator.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/ExternInterface.h"

namespace {

double evaluateLine(const char* text, bool* failed) {
    const auto t0 = std::chrono::steady_clock::now();
    do_free_all();
    alg_expr_node* tree = nullptr;
    int position = 0;
    const int code = extern_parseEx(text, &tree, std::malloc, EXTERN_PARSE_STATEMENT, &position, 1);
    int printed = 0;
    char* result = code ? nullptr : extern_as_string(tree, std::malloc, 0, &printed);
    std::free(result);
    extern_delete(tree, std::free);
    *failed = code != 0;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Each line is taken at its quickest run, so that a moment the machine
// spends elsewhere is not counted.
void runLine(benchmark::State& state, const char* text, double goalMs) {
    BenchCalculator calculator;
    double best = 1e300;
    for (auto _ : state) {
        bool failed = false;
        best = std::min(best, evaluateLine(text, &failed));
        if (failed) {
            state.SkipWithError("the line was refused");
            return;
        }
    }
    state.counters["best_ms"] = best;
    if (goalMs > 0) state.counters["within_goal"] = best <= goalMs ? 1 : 0;
}

void BM_IntegralOfSine(benchmark::State& state) { runLine(state, "\xEE\x53(sin(x),x)", 0.03); }
void BM_IntegralOfCosine(benchmark::State& state) { runLine(state, "\xEE\x53(cos(x),x)", 0); }
void BM_IntegralOfXTimesSine(benchmark::State& state) { runLine(state, "\xEE\x53(x*sin(x),x)", 0); }
void BM_IntegralOfCosineSquared(benchmark::State& state) { runLine(state, "\xEE\x53(cos(x)^2,x)", 0); }

BENCHMARK(BM_IntegralOfSine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IntegralOfCosine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IntegralOfXTimesSine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IntegralOfCosineSquared)->Unit(benchmark::kMicrosecond);

} // namespace
