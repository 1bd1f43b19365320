// The road of one entry line as the Main application takes it: the text run
// as a statement (conversion, parse, evaluation, the result rebuilt as a
// caller-owned tree) and printed back as linear text. Typical lines: integer
// and fraction arithmetic, a power, a symbolic sum and a list; and lines that
// work the canonical rules: many like terms, products of roots, a matrix
// power and a chain of relations.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "benchmarks/support/BenchCalculator.h"
#include "benchmarks/support/BenchEntryLine.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/ExternInterface.h"
#include "core/storage/MCSStore.h"
#include "system/SetupFlags.h"

namespace {

void runLine(benchmark::State& state, const char* text) {
    BenchCalculator calculator;
    for (auto _ : state) benchEvaluateLine(text);
}

void BM_EntryLineSum(benchmark::State& state) { runLine(state, "1+2"); }
void BM_EntryLineFractions(benchmark::State& state) { runLine(state, "1/3+1/6-5/12"); }
void BM_EntryLinePower(benchmark::State& state) { runLine(state, "2^100"); }
void BM_EntryLineSymbolic(benchmark::State& state) { runLine(state, "3x^2+2x+1"); }
void BM_EntryLineList(benchmark::State& state) { runLine(state, "{1,2,3}*2"); }

void BM_EntryLineLikeTerms(benchmark::State& state) {
    runLine(state, "x+2x+3y+4x+5y+6z+7x+8y+9z+10x+11y+12z-x-y-z");
}
void BM_EntryLineRoots(benchmark::State& state) { runLine(state, "2^(1/2)*3^(1/2)*6^(1/2)*x^(1/3)*x^(2/3)/x"); }
void BM_EntryLineMatrixPower(benchmark::State& state) { runLine(state, "[[1,1][1,0]]^30"); }
void BM_EntryLineRelations(benchmark::State& state) { runLine(state, "(x<1)+(y<2)+3"); }

BENCHMARK(BM_EntryLineSum);
BENCHMARK(BM_EntryLineFractions);
BENCHMARK(BM_EntryLinePower);
BENCHMARK(BM_EntryLineSymbolic);
BENCHMARK(BM_EntryLineList);
BENCHMARK(BM_EntryLineLikeTerms);
BENCHMARK(BM_EntryLineRoots);
BENCHMARK(BM_EntryLineMatrixPower);
BENCHMARK(BM_EntryLineRelations);

} // namespace
