// The line, the quartic and the logarithmic regression over lists of 9,999
// points (the list limit), ten lists a run, about 100,000 points, each
// timed per point (the items processed). Counters: us_per_point and
// within_goal, whether it stays at most 10 µs per point for the line and
// 30 µs for the quartic and the logarithmic model.
// The sinusoidal and logistic fits over 1,000 scattered points, timed per
// fit: seconds and within_goal, whether each fit stays within 1 s.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "benchmarks/support/BenchCalculator.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "kernel/common/KernelState.h"
#include "kernel/regression/LineRegressions.h"
#include "kernel/regression/LogisticReg.h"
#include "kernel/regression/PolynomialRegression.h"
#include "kernel/regression/SineRegression.h"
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

// y = a + b·ln x: a logarithm to 45 places per point.
void BM_LogarithmicRegression(benchmark::State& state) {
    runFit(state, 30, [](const CalListRef* x, const CalListRef* y, const CalListRef* f, obcd* record) {
        return Cal_Log_Reg(x, y, f, 0, record);
    });
}

void BM_QuarticRegression(benchmark::State& state) {
    runFit(state, 30, [](const CalListRef* x, const CalListRef* y, const CalListRef* f, obcd* record) {
        return Cal_Reg_Poly(x, y, f, 0, 4, record);
    });
}

constexpr uint32_t kCurvePoints = 1000;

obcd fromDouble(double v) {
    // Nine significant digits are plenty for data with scatter.
    obcd x{}, scale{};
    Cal_longto_OBC(static_cast<int32_t>(v * 1e6 + (v < 0 ? -0.5 : 0.5)), &x);
    Cal_longto_OBC(1000000, &scale);
    Cal_div_OBC(&x, &scale);
    return x;
}

// x at unequal spacing over 0..100 (so every cosine of the sine fit is
// computed), y from the model with a small scatter.
template <typename Model>
void makeCurve(int variant, Model model) {
    char folder[9] = "main", xn[9] = "x", yn[9] = "y";
    if (ClibCreateList(folder, xn, 12, kCurvePoints, MCS_TYPE_REAL) ||
        ClibCreateList(folder, yn, 12, kCurvePoints, MCS_TYPE_REAL))
        std::abort();
    uint32_t seed = 777u + static_cast<uint32_t>(variant);
    for (uint32_t i = 0; i < kCurvePoints; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double noise = static_cast<double>((seed >> 8) % 1000) / 1000.0 - 0.5;
        const double xv = 0.1 * i + 0.03 * noise;
        const obcd x = fromDouble(xv), y = fromDouble(model(xv) + 0.05 * noise);
        ClibSetListData("main", "x", 12, i, MCS_TYPE_REAL, &x);
        ClibSetListData("main", "y", 12, i, MCS_TYPE_REAL, &y);
    }
}

template <typename Model, typename Fit>
void runCurveFit(benchmark::State& state, Model model, Fit fit) {
    BenchCalculator calculator;
    const KernelState saved = kernelState();
    kernelState().breakCheck = &noBreak;
    const CalListRef x{"main", "x"}, y{"main", "y"};
    using Clock = std::chrono::steady_clock;
    double slowest = 0;
    int variant = 0;
    for (auto _ : state) {
        state.PauseTiming();
        makeCurve(variant++, model);
        state.ResumeTiming();
        obcd record[REG_FIELDS];
        const auto start = Clock::now();
        if (fit(&x, &y, record)) state.SkipWithError("the fit failed");
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (seconds > slowest) slowest = seconds;
    }
    kernelState() = saved;
    state.counters["seconds"] = slowest;
    state.counters["within_goal"] = slowest <= 1.0 ? 1 : 0;
}

void BM_SineRegression(benchmark::State& state) {
    runCurveFit(
        state, [](double x) { return 3 * std::sin(0.4 * x + 1) + 2; },
        [](const CalListRef* x, const CalListRef* y, obcd* record) { return Cal_Sin_Reg(x, y, record); });
}

void BM_LogisticRegression(benchmark::State& state) {
    runCurveFit(
        state, [](double x) { return 8 / (1 + 30 * std::exp(-0.1 * x)); },
        [](const CalListRef* x, const CalListRef* y, obcd* record) { return Cal_Logistic_Reg(x, y, record); });
}

} // namespace

BENCHMARK(BM_SineRegression)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogisticRegression)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineRegression)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuarticRegression)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogarithmicRegression)->Iterations(1)->Unit(benchmark::kMillisecond);
