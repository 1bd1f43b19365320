// The binomial probabilities of the entry line: binomialPDf(999, 0.3), the
// list of all 1,000 values, beside binomialPDf(500, 999, 0.3), the one value
// in the middle. Each value of the list is its own density, so the list
// costs about 1,000 times the single value. The printed forms add the text
// of every number (the printer's share, the same per number for any list).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "benchmarks/support/BenchCalculator.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/ExternInterface.h"

namespace {

void runLine(benchmark::State& state, const char* text, bool print) {
    BenchCalculator calculator;
    for (auto _ : state) {
        do_free_all();
        alg_expr_node* tree = nullptr;
        int position = 0;
        const int code = extern_parseEx(text, &tree, std::malloc, EXTERN_PARSE_STATEMENT, &position, 1);
        if (print && !code) {
            int printed = 0;
            char* result = extern_as_string(tree, std::malloc, 0, &printed);
            benchmark::DoNotOptimize(result);
            std::free(result);
        }
        benchmark::DoNotOptimize(tree);
        extern_delete(tree, std::free);
    }
}

void BM_BinomialTable999(benchmark::State& state) { runLine(state, "binomialPDf(999,0.3)", false); }
void BM_BinomialOneValue(benchmark::State& state) { runLine(state, "binomialPDf(500,999,0.3)", false); }
void BM_BinomialTable999Printed(benchmark::State& state) { runLine(state, "binomialPDf(999,0.3)", true); }
void BM_BinomialOneValuePrinted(benchmark::State& state) { runLine(state, "binomialPDf(500,999,0.3)", true); }

BENCHMARK(BM_BinomialTable999)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BinomialOneValue)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BinomialTable999Printed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BinomialOneValuePrinted)->Unit(benchmark::kMicrosecond);

} // namespace
