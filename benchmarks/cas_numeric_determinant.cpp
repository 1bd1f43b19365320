// Determinants of matrices of numbers, n = 3 to 8: decimal entries in the
// decimal mode and integer entries in the exact mode, as the Main
// application runs the line. Each line is timed at its quickest run
// (best_ms) together with the same matrix entered alone, and ratio_to_entry
// is the determinant's time over the entry's: what the determinant costs
// beyond reading and printing its matrix.
//
// Orders 10, 20 and 40 of each kind (one-decimal entries and 15-digit
// entries in the decimal mode, one-digit integers in the exact mode) run in
// one benchmark per kind: ms_N is the quickest line of order N, growth_a_b
// the exponent k of the time's growth n^k from order a to order b, and
// double_ms_40 the reference measured in the same run, Gaussian elimination
// with partial pivoting in doubles on the same 40 x 40 entries
// (ratio_to_double_40 the line's time over it). Goal: the decimal 40 x 40
// well under 50 ms (within_goal).
//
// A 40 x 40 matrix of two-decimal entries in the decimal mode, typed into
// the line (typed_ms) and stored first and named (stored_ms: the recall
// keeps its decimals), beside the same double-precision reference. Goal:
// both under 1 ms (within_goal). In the exact mode the same matrix is
// stored (exact_store_ok 1 when the store is not refused).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "benchmarks/support/BenchCalculator.h"
#include "benchmarks/support/BenchEntryLine.h"
#include "system/SetupFlags.h"

namespace {

double quickest(const std::string& line, double best, bool* refused) {
    const auto t0 = std::chrono::steady_clock::now();
    *refused = !benchEvaluateLine(line.c_str()) || *refused;
    return std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
}

void runDeterminant(benchmark::State& state, const char* matrix, bool decimal) {
    BenchCalculator calculator;
    SetGSETUP_FLAG(GSETUP_DECIMAL, decimal ? 1 : 0);
    const std::string entry = matrix;
    const std::string det = "det(" + entry + ")";
    double bestDet = 1e300, bestEntry = 1e300;
    bool refused = false;
    for (auto _ : state) {
        bestDet = quickest(det, bestDet, &refused);
        bestEntry = quickest(entry, bestEntry, &refused);
    }
    if (refused) {
        state.SkipWithError("the line was refused");
        return;
    }
    state.counters["best_ms"] = bestDet;
    state.counters["ratio_to_entry"] = bestDet / bestEntry;
}

const char* const kDecimal3 =
    "[[4.9,9.2,6.9][8.9,2.9,1.7][5.8,4.3,8.8]]";
const char* const kInteger3 =
    "[[8,6,3][-5,-2,-5][7,3,-9]]";
const char* const kDecimal4 =
    "[[2.2,1.4,1.4,8.9][7.6,7.9,8.2,6.1][1.2,8.3,5.6,5.6][9.6,6.8,7.9,4.5]]";
const char* const kInteger4 =
    "[[-9,-1,-4,1][8,9,9,-6][-3,9,-1,0][-6,-7,6,6]]";
const char* const kDecimal5 =
    "[[2.5,2.6,3.0,5.6,7.1][1.9,1.6,6.8,5.8,4.0][5.0,2.1,9.0,4.6,5.9][5.2,1.5,6.5,3.6,7.7]"
    "[9.6,9.1,9.4,7.3,5.6]]";
const char* const kInteger5 =
    "[[-1,7,0,8,1][-9,4,9,1,-9][3,9,-5,-8,1][5,2,2,-1,6][-9,9,-8,-9,2]]";
const char* const kDecimal6 =
    "[[5.7,5.9,6.2,6.2,6.5,5.4][7.1,1.9,3.4,9.3,5.3,6.2][7.1,2.9,6.5,4.7,3.1,6.3]"
    "[8.4,4.1,1.8,4.5,3.4,6.1][6.9,3.6,5.8,5.7,6.6,5.6][7.0,7.2,4.0,8.9,9.6,9.3]]";
const char* const kInteger6 =
    "[[-8,5,7,0,8,1][-2,-7,9,0,-6,-2][-8,-8,7,-3,4,9][-8,-9,6,-6,-4,7][0,-2,-9,7,8,4][-8,-6,1,-5,-1,8]]";
const char* const kDecimal7 =
    "[[8.0,6.3,4.1,9.1,3.3,5.2,1.7][7.0,5.3,5.9,9.8,7.0,8.5,1.0][3.0,2.0,2.7,1.1,9.8,8.5,3.5]"
    "[2.5,7.6,5.5,5.3,6.6,2.2,9.0][7.1,3.0,6.7,9.6,1.9,7.0,6.7][6.6,7.7,1.3,4.8,5.9,2.6,4.6]"
    "[3.0,6.5,9.4,2.7,2.8,7.1,6.9]]";
const char* const kInteger7 =
    "[[8,-6,9,-9,6,-5,-2][3,-8,7,-7,9,-6,3][-4,-9,1,-6,-9,-6,6][0,9,0,-7,-8,9,7][7,-2,-6,8,-6,8,-8]"
    "[8,1,9,-4,-7,-2,-4][-2,5,3,-1,2,3,2]]";
const char* const kDecimal8 =
    "[[9.6,2.6,9.3,7.2,7.9,9.7,3.6,3.2][2.7,8.8,8.9,3.2,5.3,3.9,9.5,4.8][5.6,5.3,5.0,5.7,7.3,3.9,6.3,6.7]"
    "[3.6,8.9,4.7,9.0,8.1,7.0,8.3,4.1][4.4,4.3,5.2,3.9,1.4,3.0,6.2,7.1][2.1,2.4,5.0,6.7,6.0,1.5,6.6,7.7]"
    "[2.3,8.6,3.8,6.1,5.1,7.1,8.8,5.1][9.5,6.7,5.4,2.5,9.8,2.7,9.5,1.4]]";
const char* const kInteger8 =
    "[[9,-4,-5,-4,2,5,-6,-6][8,-5,1,4,8,0,-4,5][6,0,-4,-7,-6,-4,8,8][9,3,2,-6,-1,-1,3,-8]"
    "[-5,-8,6,7,-1,-2,7,2][1,3,5,8,-7,2,6,-6][-5,-1,9,-6,-6,9,-6,-4][-3,9,4,3,-5,9,-5,3]]";

void BM_DecimalDeterminant3(benchmark::State& state) { runDeterminant(state, kDecimal3, true); }
void BM_DecimalDeterminant4(benchmark::State& state) { runDeterminant(state, kDecimal4, true); }
void BM_DecimalDeterminant5(benchmark::State& state) { runDeterminant(state, kDecimal5, true); }
void BM_DecimalDeterminant6(benchmark::State& state) { runDeterminant(state, kDecimal6, true); }
void BM_DecimalDeterminant7(benchmark::State& state) { runDeterminant(state, kDecimal7, true); }
void BM_DecimalDeterminant8(benchmark::State& state) { runDeterminant(state, kDecimal8, true); }
void BM_IntegerDeterminant3(benchmark::State& state) { runDeterminant(state, kInteger3, false); }
void BM_IntegerDeterminant4(benchmark::State& state) { runDeterminant(state, kInteger4, false); }
void BM_IntegerDeterminant5(benchmark::State& state) { runDeterminant(state, kInteger5, false); }
void BM_IntegerDeterminant6(benchmark::State& state) { runDeterminant(state, kInteger6, false); }
void BM_IntegerDeterminant7(benchmark::State& state) { runDeterminant(state, kInteger7, false); }
void BM_IntegerDeterminant8(benchmark::State& state) { runDeterminant(state, kInteger8, false); }

enum class Kind { OneDecimal, TwoDecimal, FullDigits, Integer };

// A square matrix of the kind with entries from a fixed sequence, as entry
// text and as doubles.
struct LargeMatrix {
    std::string text;
    std::vector<double> values;
};

LargeMatrix largeMatrix(int n, Kind kind) {
    uint32_t seed = 2024u + static_cast<uint32_t>(n);
    const auto next = [&seed](uint32_t range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % range;
    };
    LargeMatrix m;
    m.text = "[";
    for (int i = 0; i < n; ++i) {
        m.text += "[";
        for (int j = 0; j < n; ++j) {
            char entry[32];
            if (kind == Kind::OneDecimal) {
                const unsigned tenths = 10 + next(90);
                std::snprintf(entry, sizeof entry, "%u.%u", tenths / 10, tenths % 10);
            } else if (kind == Kind::TwoDecimal) {
                const unsigned hundredths = 100 + next(900);
                std::snprintf(entry, sizeof entry, "%u.%02u", hundredths / 100, hundredths % 100);
            } else if (kind == Kind::FullDigits) {
                // 15 digits, the first not zero, and a sign.
                const uint64_t high = next(1u << 24), low = next(1u << 24);
                const uint64_t digits = 100000000000000ull + ((high << 24) | low) % 900000000000000ull;
                std::snprintf(entry, sizeof entry, "%s%u.%014llu", next(2) ? "-" : "",
                              static_cast<unsigned>(digits / 100000000000000ull),
                              static_cast<unsigned long long>(digits % 100000000000000ull));
            } else {
                std::snprintf(entry, sizeof entry, "%d", static_cast<int>(next(19)) - 9);
            }
            if (j) m.text += ",";
            m.text += entry;
            m.values.push_back(std::strtod(entry, nullptr));
        }
        m.text += "]";
    }
    m.text += "]";
    return m;
}

double doubleDeterminant(std::vector<double> a, int n) {
    double det = 1;
    for (int i = 0; i < n; ++i) {
        int p = i;
        for (int k = i + 1; k < n; ++k)
            if (std::fabs(a[k * n + i]) > std::fabs(a[p * n + i])) p = k;
        if (a[p * n + i] == 0) return 0;
        if (p != i) {
            for (int l = 0; l < n; ++l) std::swap(a[i * n + l], a[p * n + l]);
            det = -det;
        }
        det *= a[i * n + i];
        for (int k = i + 1; k < n; ++k) {
            const double f = a[k * n + i] / a[i * n + i];
            for (int l = i + 1; l < n; ++l) a[k * n + l] -= f * a[i * n + l];
        }
    }
    return det;
}

void runLargeDeterminants(benchmark::State& state, Kind kind) {
    BenchCalculator calculator;
    SetGSETUP_FLAG(GSETUP_DECIMAL, kind == Kind::Integer ? 0 : 1);
    const int orders[3] = {10, 20, 40};
    std::vector<LargeMatrix> matrices;
    std::vector<std::string> lines;
    for (int n : orders) {
        matrices.push_back(largeMatrix(n, kind));
        lines.push_back("det(" + matrices.back().text + ")");
    }
    double best[3] = {1e300, 1e300, 1e300};
    double bestDouble = 1e300;
    bool refused = false;
    volatile double sink = 0;
    for (auto _ : state) {
        for (int k = 0; k < 3; ++k) best[k] = quickest(lines[k], best[k], &refused);
        // The reference is far quicker than a clock tick matters: 100 runs.
        const auto t0 = std::chrono::steady_clock::now();
        for (int r = 0; r < 100; ++r) sink = sink + doubleDeterminant(matrices[2].values, 40);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        bestDouble = std::min(bestDouble, ms / 100);
    }
    if (refused) {
        state.SkipWithError("the line was refused");
        return;
    }
    state.counters["ms_10"] = best[0];
    state.counters["ms_20"] = best[1];
    state.counters["ms_40"] = best[2];
    state.counters["growth_10_20"] = std::log2(best[1] / best[0]);
    state.counters["growth_20_40"] = std::log2(best[2] / best[1]);
    state.counters["double_ms_40"] = bestDouble;
    state.counters["ratio_to_double_40"] = best[2] / bestDouble;
    if (kind == Kind::OneDecimal) state.counters["within_goal"] = best[2] < 50 ? 1 : 0;
}

double referenceMs(const LargeMatrix& m, int n, double best) {
    volatile double sink = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (int r = 0; r < 100; ++r) sink = sink + doubleDeterminant(m.values, n);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    return std::min(best, ms / 100);
}

void BM_TwoDecimalDeterminant40(benchmark::State& state) {
    BenchCalculator calculator;
    const LargeMatrix m = largeMatrix(40, Kind::TwoDecimal);
    const std::string typed = "det(" + m.text + ")";
    const std::string store = "m40:=" + m.text;
    double bestTyped = 1e300, bestStored = 1e300, bestDouble = 1e300;
    bool refused = false;
    SetGSETUP_FLAG(GSETUP_DECIMAL, 0);
    const bool exactStored = benchEvaluateLine(store.c_str());
    SetGSETUP_FLAG(GSETUP_DECIMAL, 1);
    refused = !benchEvaluateLine(store.c_str());
    for (auto _ : state) {
        bestTyped = quickest(typed, bestTyped, &refused);
        bestStored = quickest("det(m40)", bestStored, &refused);
        bestDouble = referenceMs(m, 40, bestDouble);
    }
    if (refused) {
        state.SkipWithError("the line was refused");
        return;
    }
    state.counters["typed_ms"] = bestTyped;
    state.counters["stored_ms"] = bestStored;
    state.counters["double_ms"] = bestDouble;
    state.counters["typed_ratio_to_double"] = bestTyped / bestDouble;
    state.counters["stored_ratio_to_double"] = bestStored / bestDouble;
    state.counters["exact_store_ok"] = exactStored ? 1 : 0;
    state.counters["within_goal"] = bestTyped < 1 && bestStored < 1 ? 1 : 0;
}

void BM_DecimalDeterminantLarge(benchmark::State& state) { runLargeDeterminants(state, Kind::OneDecimal); }
void BM_FullDigitDeterminantLarge(benchmark::State& state) { runLargeDeterminants(state, Kind::FullDigits); }
void BM_IntegerDeterminantLarge(benchmark::State& state) { runLargeDeterminants(state, Kind::Integer); }

BENCHMARK(BM_DecimalDeterminant3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecimalDeterminant4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecimalDeterminant5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecimalDeterminant6)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecimalDeterminant7)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecimalDeterminant8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IntegerDeterminant3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IntegerDeterminant4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IntegerDeterminant5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IntegerDeterminant6)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IntegerDeterminant7)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IntegerDeterminant8)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_DecimalDeterminantLarge)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TwoDecimalDeterminant40)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FullDigitDeterminantLarge)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_IntegerDeterminantLarge)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
