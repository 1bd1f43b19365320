// Speed of a statistics calculation as the list editor runs it: the
// calculation over main-memory lists and the storing of its results into
// the result variables. One-variable statistics (goal: 50 us per element)
// and the linear regression (goal: 30 us per point) on 9,999-element
// lists, and the same on 999 elements; the ratio counter is the cost per
// element of the 9,999 run over that of the 999 run (goal: at most 1.5).
// The per-element counters are seconds per million elements, which Google
// Benchmark prints with an "s": read them as microseconds per element.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <random>

#include "apps/statistics/StatCalculation.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "kernel/common/KernelState.h"
#include "numbers/CalArith.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/Primitives.h"

namespace {

unsigned short noBreak() { return 0; }
void noBusy() {}

// Reals with many significant digits and both signs into list name of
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
        Cal_longto_OBC(static_cast<int32_t>(random() % 2000000000u) - 1000000000, &x);
        Cal_longto_OBC(1 + static_cast<int32_t>(random() % 99999), &scale);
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
    }
    ~Memory() { BMCSFreeBlock(); }
};

const char kList1[3] = {'\xE4', '\x5D', 0};
const char kList2[3] = {'\xE4', '\x5E', 0};

// Seconds for one calculation and its storing over fresh lists of count.
double runOnce(short type, uint32_t count, std::mt19937& random) {
    fillList(kList1, count, random);
    fillList(kList2, count, random);
    StatCalculation c;
    c.SetFileNameX("system", kList1, false);
    c.SetFileNameY("system", kList2, false);
    c.SetFileNameF(nullptr, nullptr, true, false);
    c.SetCalcType(type, false);
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(c.Calculation(true));
    benchmark::DoNotOptimize(c.SetSystemMeomory());
    c.DelAllOBCDfile();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void run(benchmark::State& state, short type) {
    Memory memory;
    std::mt19937 random(5);
    double large = 0, small = 0;
    int runs = 0;
    for (auto _ : state) {
        const double seconds = runOnce(type, 9999, random);
        state.SetIterationTime(seconds);
        large += seconds;
        // Ten runs of 999 weigh about as much as one of 9,999.
        for (int i = 0; i < 10; ++i)
            small += runOnce(type, 999, random);
        ++runs;
    }
    state.counters["us_per_element"] = large / runs / 9999 * 1e6;
    state.counters["us_per_element_999"] = small / (10.0 * runs) / 999 * 1e6;
    state.counters["ratio_9999_to_999"] = (large / 9999) / (small / 10.0 / 999);
}

void BM_OneVariableStatistics(benchmark::State& state) { run(state, StatCalculation::kOneVariable); }
void BM_LinearRegression(benchmark::State& state) { run(state, StatCalculation::kLinear); }

} // namespace

BENCHMARK(BM_OneVariableStatistics)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LinearRegression)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
