// Speed of preparing statistical graphs as StatDraw does: a scatter plot of
// two lists and a histogram of one, from the "STATSYS" settings to the
// descriptions, their hidden lists and the automatic view window. Goal: 20
// us per element on 9,999-element lists; the ratio counter is the cost per
// element of the 9,999 run over that of the 999 run (goal: at most 1.5).
// The per-element counters are seconds per million elements, which Google
// Benchmark prints with an "s": read them as microseconds per element.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <random>

#include "apps/statistics/StatGraphPreparation.h"
#include "apps/statistics/StatRecords.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "kernel/common/KernelState.h"
#include "numbers/CalArith.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/Primitives.h"
#include "system/SetupFlags.h"

namespace {

unsigned short noBreak() { return 0; }
void noBusy() {}

// Reals from -1000 to 1000 with several decimals into list name of
// "system".
void fillList(const char* name, uint32_t count, std::mt19937& random) {
    char folder[9] = "system", n[9] = {};
    std::strncpy(n, name, 8);
    ClibCreateList(folder, n, 12, count, 1);
    uint32_t size = 0;
    unsigned char* data = nullptr;
    ClibGetListElementInfo("system", name, 0, &size, &data, nullptr);
    auto* values = reinterpret_cast<obcd*>(data);
    for (uint32_t k = 0; k < count; ++k) {
        obcd x, scale;
        Cal_longto_OBC(static_cast<int32_t>(random() % 2000001u) - 1000000, &x);
        Cal_longto_OBC(1000, &scale);
        Cal_div_OBC(&x, &scale);
        values[k] = x;
    }
}

struct Memory {
    Memory() {
        BMCSInitial();
        alg_set_obcd_mode(1);
        kernelState().breakCheck = &noBreak;
        kernelState().busyOn = &noBusy;
        StatMCSSystemData::ReMakeMCS(10);
        SetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO, 0);
    }
    ~Memory() { BMCSFreeBlock(); }
};

const char kList1[3] = {'\xE4', '\x5D', 0};
const char kList2[3] = {'\xE4', '\x5E', 0};

// StatGraph1 alone, of type, over list1 and list2.
void settings(int type) {
    StatMCSSystemData e;
    e.ReadMCS(1);
    e.draw = 1;
    e.type = static_cast<short>(type);
    std::strcpy(e.xName, kList1);
    std::strcpy(e.yName, kList2);
    e.fName[0] = 0;
    e.SaveMCS(1);
}

// Seconds for one preparation over fresh lists of count.
double runOnce(uint32_t count, std::mt19937& random) {
    fillList(kList1, count, random);
    fillList(kList2, count, random);
    StatGraphData** set = nullptr;
    int error = 0;
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(MakeDrawStatGraphData(&set, true, &error, false));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    DeleteDrawStatGraphData(&set);
    return seconds;
}

void run(benchmark::State& state, int type) {
    Memory memory;
    settings(type);
    std::mt19937 random(7);
    double large = 0, small = 0;
    int runs = 0;
    for (auto _ : state) {
        const double seconds = runOnce(9999, random);
        state.SetIterationTime(seconds);
        large += seconds;
        // Ten runs of 999 weigh about as much as one of 9,999.
        for (int i = 0; i < 10; ++i)
            small += runOnce(999, random);
        ++runs;
    }
    state.counters["us_per_element"] = large / runs / 9999 * 1e6;
    state.counters["us_per_element_999"] = small / (10.0 * runs) / 999 * 1e6;
    state.counters["ratio_9999_to_999"] = (large / 9999) / (small / 10.0 / 999);
}

void BM_ScatterPlot(benchmark::State& state) { run(state, 1); }
void BM_Histogram(benchmark::State& state) { run(state, 4); }

} // namespace

BENCHMARK(BM_ScatterPlot)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Histogram)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
