// Definite integrals that only the numeric fallback settles, typed on the
// entry line as the Main application runs it: e^(-x^2) over the whole real
// line (two pieces split near 0) and sin(x)/x from 0 to 10, after the
// symbolic strategies have given up on both. Goal: under 100 ms per
// integral in the release build.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "benchmarks/support/BenchCalculator.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/ExternInterface.h"

namespace {

void runLine(benchmark::State& state, const char* text) {
    BenchCalculator calculator;
    for (auto _ : state) {
        do_free_all();
        alg_expr_node* tree = nullptr;
        int position = 0;
        const int code = extern_parseEx(text, &tree, std::malloc, EXTERN_PARSE_STATEMENT, &position, 1);
        if (code) state.SkipWithError("the integral was refused");
        extern_delete(tree, std::free);
    }
}

void BM_DefiniteGaussianWholeLine(benchmark::State& state) {
    runLine(state, "\xEE\x53(\xEE\x02^(-x^2),x,-\xEE\x05,\xEE\x05)");
}
void BM_DefiniteSincToTen(benchmark::State& state) { runLine(state, "\xEE\x53(sin(x)/x,x,0,10)"); }

BENCHMARK(BM_DefiniteGaussianWholeLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefiniteSincToTen)->Unit(benchmark::kMillisecond);

} // namespace
