// Main memory with statistics lists for the statistics benchmarks: lists of
// reals with many significant digits and both signs, and the measurement
// of one run on 9,999 elements against ten on 999 (per-element cost and
// their ratio as counters; seconds per million elements, which Google
// Benchmark prints with an "s": read them as microseconds per element).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>

#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "kernel/common/KernelState.h"
#include "numbers/CalArith.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/Primitives.h"

namespace benchstat {

inline unsigned short noBreak() { return 0; }
inline void noBusy() {}

// Reals with many significant digits and both signs into list name of
// "system".
inline void fillList(const char* name, uint32_t count, std::mt19937& random) {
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

inline const char kList1[3] = {'\xE4', '\x5D', 0};
inline const char kList2[3] = {'\xE4', '\x5E', 0};

// runOnce(count) answers the seconds of one run over fresh lists of count.
template <class RunOnce> void measure(benchmark::State& state, RunOnce runOnce) {
    double large = 0, small = 0;
    int runs = 0;
    for (auto _ : state) {
        const double seconds = runOnce(9999u);
        state.SetIterationTime(seconds);
        large += seconds;
        // Ten runs of 999 weigh about as much as one of 9,999.
        for (int i = 0; i < 10; ++i)
            small += runOnce(999u);
        ++runs;
    }
    state.counters["us_per_element"] = large / runs / 9999 * 1e6;
    state.counters["us_per_element_999"] = small / (10.0 * runs) / 999 * 1e6;
    state.counters["ratio_9999_to_999"] = (large / 9999) / (small / 10.0 / 999);
}

} // namespace benchstat
