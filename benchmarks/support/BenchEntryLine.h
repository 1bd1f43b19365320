// One entry line as the Main application runs it: the text taken as a
// statement (parse and evaluation), the result printed back as linear text
// and every tree freed; the CAS heap is emptied first. Needs a
// BenchCalculator alive around it.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "benchmarks/support/BenchCalculator.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/ExternInterface.h"

// False when the line was refused.
inline bool benchEvaluateLine(const char* text) {
    do_free_all();
    alg_expr_node* tree = nullptr;
    int position = 0;
    const int code = extern_parseEx(text, &tree, std::malloc, EXTERN_PARSE_STATEMENT, &position, 1);
    int printed = 0;
    char* result = code ? nullptr : extern_as_string(tree, std::malloc, 0, &printed);
    std::free(result);
    extern_delete(tree, std::free);
    return code == 0;
}

// Runs the line in a calculator of its own and reports its quickest run
// (best_ms: a moment the shared machine spends elsewhere is not counted)
// and, for a goal in milliseconds above zero, whether that run met it
// (within_goal 1 or 0).
inline void benchRunTimedLine(benchmark::State& state, const char* text, double goalMs) {
    BenchCalculator calculator;
    double best = 1e300;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const bool done = benchEvaluateLine(text);
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (!done) {
            state.SkipWithError("the line was refused");
            return;
        }
    }
    state.counters["best_ms"] = best;
    if (goalMs > 0) state.counters["within_goal"] = best <= goalMs ? 1 : 0;
}
