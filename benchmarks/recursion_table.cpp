// The recursion table's build. recursion() of a(n+1) = a(n) + n, a(0) = 1,
// over n 0..999 with the sum display and table mode 3 (difference and
// quotient columns) is timed per row against one ExecuteToOBCD of the
// converted formula in the same run, so the ratio is what the engine adds
// per row: its variables in main memory, the sums, the matrix and the
// extra columns. Counters: both times, their ratio and within_goal (the
// ratio at most 1.5).
#include <benchmark/benchmark.h>

#include <chrono>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/graph/SequenceRecords.h"
#include "apps/launcher/RegistryGroupHandlers.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/table/Recursion.h"
#include "apps/table/RecursionConvert.h"
#include "benchmarks/support/BenchCalculator.h"
#include "cas/kernel/Modes.h"
#include "numbers/obcd.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"

namespace {

constexpr double kGoal = 1.5;
constexpr int kRows = 1000;

const unsigned char* U(const char* s) { return reinterpret_cast<const unsigned char*>(s); }

void BM_RecursionTableRow(benchmark::State& state) {
    BenchCalculator calculator;
    Regist_GraphInitTokubetuCode(U("system"), U("Sequence"));
    SequenceEnsureList();
    SheetR(0);
    Table(3);
    const int savedSum = GetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY);
    const int savedType = GetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE);
    SetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY, 1);
    SetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE, 0);
    const QDString formula("a\xEC\xFE+n");
    if (SequenceStoreFormula(1, 3136, formula.Text()) || SequenceSetSelected(1, 3136, 1) ||
        SequenceWriteInitial(1, 1, graphbcd::Num(1))) {
        state.SkipWithError("the formula was not stored");
        return;
    }
    const obcd start = graphbcd::Num(0), end = graphbcd::Num(kRows - 1);
    if (WriteSystemRealData("\xE4\x45", &start))
        CreateSystemReal("\xE4\x45", &start);
    if (WriteSystemRealData("\xE4\x46", &end))
        CreateSystemReal("\xE4\x46", &end);
    const QDString converted = RecursionConvert(formula);
    Recursion engine;
    using Clock = std::chrono::steady_clock;
    double build = 0, bare = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        const int e = engine.recursion();
        const auto b = Clock::now();
        if (e) {
            state.SkipWithError("recursion() failed");
            return;
        }
        // One evaluation per row of the same converted text, the terms as
        // the last build left them.
        alg_set_graph_calc_ok();
        for (int i = 0; i < kRows; ++i) {
            obcd v{};
            benchmark::DoNotOptimize(ExecuteToOBCD(converted.Text(), v, 0));
        }
        alg_clear_graph_calc_ok();
        const auto c = Clock::now();
        build += std::chrono::duration<double, std::milli>(b - a).count();
        bare += std::chrono::duration<double, std::milli>(c - b).count();
    }
    const double n = static_cast<double>(state.iterations()) * kRows;
    state.counters["row_us"] = build * 1000 / n;
    state.counters["evaluation_us"] = bare * 1000 / n;
    state.counters["ratio"] = bare > 0 ? build / bare : 0;
    state.counters["goal"] = kGoal;
    state.counters["within_goal"] = bare > 0 && build / bare <= kGoal ? 1 : 0;
    SetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY, savedSum);
    SetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE, savedType);
}

BENCHMARK(BM_RecursionTableRow)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
