// FFT of 1,024 and of 4,096 real values (a sawtooth of small integers).
// The transform grows as n log n: the larger list may cost at most 6 times
// the smaller (4 times for the elements, 1.2 for the levels); quadratic
// growth would cost 16 times. The fitted complexity is reported as well.
#include <benchmark/benchmark.h>

#include "benchmarks/support/BenchCalculator.h"
#include "cas/commands/Fft.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Nodes.h"

namespace {

constexpr uint8_t kFft = 224;

alg_expr_node* sawtooth(int n) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    alg_appender add(list);
    for (int i = 0; i < n; ++i) add.add(alg_from_short(static_cast<int16_t>(i % 17 - 8)));
    return list;
}

void BM_Fft(benchmark::State& state) {
    BenchCalculator calculator;
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        do_free_all();
        alg_delete(alg_fft_main(alg_create_unary(kFft, sawtooth(n))));
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}

} // namespace

BENCHMARK(BM_Fft)->Arg(1024)->Arg(4096)->Complexity(benchmark::oNLogN)->Unit(benchmark::kMillisecond);
