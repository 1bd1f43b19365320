// Speed of the list statistics on lists of the largest size (9,999 reals):
// the sort with one companion list, and the one-variable record with the
// quartiles and the median. Ten lists a run; the counters give the time per
// element (goals: 30 us for the sort, 3 us for the statistics). The
// counter is seconds per million elements, which Google Benchmark prints
// with an "s": read it as microseconds per element.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>

#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "kernel/common/KernelState.h"
#include "kernel/statistics/OneVariable.h"
#include "kernel/statistics/Quartiles.h"
#include "kernel/statistics/SortLists.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalArith.h"
#include "numbers/Primitives.h"

namespace {

constexpr uint32_t kCount = 9999;
constexpr int kLists = 10;

unsigned short noBreak() { return 0; }
void noBusy() {}

// Reals with 15 significant digits and both signs.
void fillList(const char* name, std::mt19937& random) {
    char folder[9] = "main", n[9] = {};
    std::strncpy(n, name, 8);
    ClibCreateList(folder, n, 12, kCount, 1);
    uint32_t size = 0;
    unsigned char* data = nullptr;
    ClibGetListElementInfo("main", name, 0, &size, &data, nullptr);
    auto* values = reinterpret_cast<obcd*>(data);
    for (uint32_t k = 0; k < kCount; ++k) {
        obcd x, scale;
        Cal_longto_OBC(static_cast<int32_t>(random() % 2000000000u) - 1000000000, &x);
        Cal_longto_OBC(1 + static_cast<int32_t>(random() % 99999), &scale);
        Cal_div_OBC(&x, &scale);
        values[k] = x;
    }
}

struct Lists {
    Lists() {
        BMCSInitial();
        alg_set_obcd_mode(1);
        kernelState().breakCheck = &noBreak;
        kernelState().busyOn = &noBusy;
    }
    ~Lists() { BMCSFreeBlock(); }
};

void BM_SortWithCompanion(benchmark::State& state) {
    Lists lists;
    std::mt19937 random(7);
    const CalListRef key{"main", "key"};
    const CalListRef companion[] = {{"main", "other"}};
    for (auto _ : state) {
        for (int l = 0; l < kLists; ++l) {
            state.PauseTiming();
            fillList("key", random);
            fillList("other", random);
            state.ResumeTiming();
            benchmark::DoNotOptimize(Cal_Sort_A(1, &key, companion));
        }
    }
    state.counters["us_per_element"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kLists * kCount / 1e6,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_OneVariableAndQuartiles(benchmark::State& state) {
    Lists lists;
    std::mt19937 random(11);
    const CalListRef x{"main", "x"};
    obcd record[VAR_FIELDS], q1, med, q3;
    for (auto _ : state) {
        for (int l = 0; l < kLists; ++l) {
            state.PauseTiming();
            fillList("x", random);
            state.ResumeTiming();
            benchmark::DoNotOptimize(Cal_VarF1(&x, record));
            benchmark::DoNotOptimize(Cal_Q1F1(&x, &q1));
            benchmark::DoNotOptimize(Cal_MedF1(&x, &med));
            benchmark::DoNotOptimize(Cal_Q3F1(&x, &q3));
        }
    }
    state.counters["us_per_element"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kLists * kCount / 1e6,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_SortWithCompanion)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OneVariableAndQuartiles)->Unit(benchmark::kMillisecond)->Iterations(1);
