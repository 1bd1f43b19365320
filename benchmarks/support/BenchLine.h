// One entry line run as the Main application runs it (a statement, the
// result printed as linear text), once per benchmark iteration on a freshly
// reset heap; a refused line ends the benchmark with an error.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "benchmarks/support/BenchCalculator.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/ExternInterface.h"

inline void benchRunLine(benchmark::State& state, const char* text) {
    BenchCalculator calculator;
    for (auto _ : state) {
        do_free_all();
        alg_expr_node* tree = nullptr;
        int position = 0;
        const int code = extern_parseEx(text, &tree, std::malloc, EXTERN_PARSE_STATEMENT, &position, 1);
        int printed = 0;
        char* result = code ? nullptr : extern_as_string(tree, std::malloc, 0, &printed);
        std::free(result);
        extern_delete(tree, std::free);
        if (code) {
            state.SkipWithError("the line was refused");
            break;
        }
    }
}
