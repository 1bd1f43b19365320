// The line and the quartic regression over lists of 9,999 points (the list
// limit), ten lists a run, about 100,000 points, each timed per point (the
// items processed). Counters:
// us_per_point and within_goal, whether it stays at most 10 µs per point
// for the line and 30 µs for the quartic.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "benchmarks/support/BenchCalculator.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "kernel/common/KernelState.h"
#include "kernel/regression/LineRegressions.h"
#include "kernel/regression/PolynomialRegression.h"
#include "numbers/Cal.h"

namespace {

constexpr uint32_t kPoints = 9999;
constexpr int kLists = 10;

// x = 1..n and y on a line with a small scatter, a different slope and
// scatter for each list.
void makeLists(int variant) {
    char folder[9] = "main", xn[9] = "x", yn[9] = "y";
    if (ClibCreateList(folder, xn, 12, kPoints, MCS_TYPE_REAL) || ClibCreateList(folder, yn, 12, kPoints, MCS_TYPE_REAL))
        std::abort();
    uint32_t seed = 12345u + static_cast<uint32_t>(variant);
    for (uint32_t i = 0; i < kPoints; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int32_t xi = static_cast<int32_t>(i) + 1;
        const int32_t noise = static_cast<int32_t>((seed >> 8) % 1000) - 500;
        obcd x{}, y{}, t{};
        Cal_longto_OBC(xi, &x);
        Cal_longto_OBC(xi * (variant + 3) + noise, &y);
        Cal_longto_OBC(1000, &t);
        Cal_div_OBC(&y, &t);
        ClibSetListData("main", "x", 12, i, MCS_TYPE_REAL, &x);
        ClibSetListData("main", "y", 12, i, MCS_TYPE_REAL, &y);
    }
}

unsigned short noBreak() { return 0; }

template <typename Fit>
void runFit(benchmark::State& state, double goalMicroseconds, Fit fit) {
    BenchCalculator calculator;
    const KernelState saved = kernelState();
    kernelState().breakCheck = &noBreak;
    const CalListRef x{"main", "x"}, y{"main", "y"}, f{"main", "f"};
    using Clock = std::chrono::steady_clock;
    double seconds = 0;
    int64_t points = 0;
    for (auto _ : state) {
        for (int list = 0; list < kLists; ++list) {
            state.PauseTiming();
            makeLists(list);
            state.ResumeTiming();
            obcd record[REG_FIELDS];
            const auto start = Clock::now();
            if (fit(&x, &y, &f, record)) state.SkipWithError("the fit failed");
            seconds += std::chrono::duration<double>(Clock::now() - start).count();
            points += kPoints;
        }
    }
    kernelState() = saved;
    state.SetItemsProcessed(points);
    const double perPoint = points ? seconds / static_cast<double>(points) * 1e6 : 0;
    state.counters["us_per_point"] = perPoint;
    state.counters["within_goal"] = perPoint <= goalMicroseconds ? 1 : 0;
}

void BM_LineRegression(benchmark::State& state) {
    runFit(state, 10, [](const CalListRef* x, const CalListRef* y, const CalListRef* f, obcd* record) {
        return Cal_Line_Reg(x, y, f, 0, record);
    });
}

void BM_QuarticRegression(benchmark::State& state) {
    runFit(state, 30, [](const CalListRef* x, const CalListRef* y, const CalListRef* f, obcd* record) {
        return Cal_Reg_Poly(x, y, f, 0, 4, record);
    });
}

} // namespace

BENCHMARK(BM_LineRegression)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuarticRegression)->Iterations(1)->Unit(benchmark::kMillisecond);
