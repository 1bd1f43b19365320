// Speed of preparing statistical graphs as StatDraw does: a scatter plot of
// two lists and a histogram of one, from the "STATSYS" settings to the
// descriptions, their hidden lists and the automatic view window. Goal: 20
// us per element on 9,999-element lists; the ratio counter is the cost per
// element of the 9,999 run over that of the 999 run (goal: at most 1.5).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <random>

#include "apps/graph-app/StatGraphPreparation.h"
#include "apps/stat-engine/StatRecords.h"
#include "benchmarks/support/BenchStatLists.h"
#include "system/SetupFlags.h"

namespace {

using benchstat::kList1;
using benchstat::kList2;

// StatGraph1 alone, of type, over list1 and list2, the window automatic.
void settings(int type) {
    StatMCSSystemData::ReMakeMCS(10);
    SetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO, 0);
    StatMCSSystemData e;
    e.ReadMCS(1);
    e.draw = 1;
    e.type = static_cast<short>(type);
    std::strcpy(e.xName, kList1);
    std::strcpy(e.yName, kList2);
    e.fName[0] = 0;
    e.SaveMCS(1);
}

void run(benchmark::State& state, int type) {
    benchstat::Memory memory;
    settings(type);
    // The interval dialog answers OK with the automatic start and step.
    statPreparationHooks().runInterval = [](bool) -> unsigned short { return 1002; };
    std::mt19937 random(7);
    benchstat::measure(state, [&](uint32_t count) {
        benchstat::fillList(kList1, count, random);
        benchstat::fillList(kList2, count, random);
        StatGraphData** set = nullptr;
        int error = 0;
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(MakeDrawStatGraphData(&set, true, &error, false));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        DeleteDrawStatGraphData(&set);
        return seconds;
    });
    statPreparationHooks() = StatPreparationHooks{};
}

void BM_ScatterPlot(benchmark::State& state) { run(state, 1); }
void BM_Histogram(benchmark::State& state) { run(state, 4); }

} // namespace

BENCHMARK(BM_ScatterPlot)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Histogram)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
