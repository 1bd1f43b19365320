// Speed of one probability run: two dice summed over 1000 trials, the
// frequency table and the sample list built and printed as the
// application builds them. The counter is the time per trial (goal: at
// most 100 us); Google Benchmark prints it in seconds per million trials,
// which reads as microseconds per trial.
#include <benchmark/benchmark.h>

#include "apps/statwizard/probability/ProbabilityEngine.h"
#include "cas/kernel/CasHeap.h"
#include "support/BenchCalculator.h"

namespace {

void BM_TwoDiceThousandTrials(benchmark::State& state) {
    BenchCalculator calculator;
    const ProbabilityCounts counts;
    for (auto _ : state) {
        QDString table, sample;
        const int error = ProbabilitySimulate("1000", "6", kProbDiceSum, counts, &table, &sample);
        if (error) state.SkipWithError("the run failed");
        benchmark::DoNotOptimize(table);
        do_free_all();
    }
    state.counters["per_trial"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1000 * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TwoDiceThousandTrials)->Unit(benchmark::kMillisecond);

} // namespace
