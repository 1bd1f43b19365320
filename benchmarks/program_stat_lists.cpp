// The list form of a statistics command of the program language over 999
// and 9,999 elements: the t test reads its data and frequency lists from
// main memory, once as plain reals and once as exact fractions that first
// become a work list of reals. The cost should grow linearly with the
// list: the larger run at most 12 times the smaller.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "apps/program/SentenceMain.h"
#include "apps/program/SentenceProgram.h"
#include "apps/program/StatComTests.h"
#include "benchmarks/support/BenchCalculator.h"
#include "cas/kernel/CasHeap.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "system/SetupFlags.h"
#include "system/SetupFlags.h"

namespace {

// Runs one entry line (a store of a generated list).
void RunLine(const std::string& text) {
    std::vector<char> code(INTERMEDIATE_LINE_SIZE, 0);
    int length = 0, position = 0;
    if (InterMediate_ConvertLine(text.c_str(), code.data(), &length, &position) != 0)
        std::abort();
    code.resize(static_cast<size_t>(length) + 1);
    code[static_cast<size_t>(length)] = 0;
    const char* cursor = code.data();
    std::vector<unsigned char> result(SENTENCE_RUN_RESULT_SIZE, 0);
    SentenceMain(&cursor, result.data());
    do_free_all();
}

// A list of n elements in "main" that repeats the elements of pattern.
void MakeList(const char* name, const char* pattern, int n) {
    RunLine(std::string(pattern) + "\xEE\x0F" "pattern"); // the store arrow
    uint32_t count = 0;
    ClibGetListInfo("main", "pattern", nullptr, nullptr, nullptr, &count);
    char folder[9] = "main", list[9] = {};
    std::strncpy(list, name, 8);
    BMCSDeleteVariable(folder, list);
    if (count == 0 || ClibCreateList(folder, list, 12, static_cast<uint32_t>(n), 1) != 0)
        std::abort();
    for (int i = 0; i < n; ++i) {
        uint32_t size = 0;
        unsigned char* data = nullptr;
        int type = 0;
        ClibGetListElementInfo("main", "pattern", static_cast<uint32_t>(i) % count, &size, &data, &type);
        const std::vector<unsigned char> element(data, data + size);
        if (ClibReSizeListElement(folder, list, size, static_cast<uint32_t>(i), type) != 0 ||
            ClibSetListData(folder, list, size, static_cast<uint32_t>(i), type, element.data()) != 0)
            std::abort();
    }
}

void RunTest(benchmark::State& state, const char* pattern, bool decimal, bool frequencies) {
    BenchCalculator calculator;
    // In the decimal mode the pattern's values are stored as reals.
    SetGSETUP_FLAG(GSETUP_DECIMAL, decimal ? 1 : 0);
    const int n = static_cast<int>(state.range(0));
    MakeList("data", pattern, n);
    // A frequency list of ones, so that the larger run stays within the
    // kernel's 9,999 observations. The exact list and its work copy leave
    // no room for one in main memory.
    if (frequencies)
        MakeList("freq", "{1}", n);
    std::string arguments = frequencies ? "\"<\",0,data,freq" : "\"<\",0,data";
    arguments.push_back(0);
    for (auto _ : state) {
        const char* cursor = arguments.data();
        if (const int e = Com_OneSampleTTest(&cursor)) {
            const std::string message = "the test failed with error " + std::to_string(e);
            state.SkipWithError(message.c_str());
            break;
        }
        do_free_all();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// Plain reals, and exact halves stored as expressions.
void BM_ListFormTTestReals(benchmark::State& state) { RunTest(state, "{0.5,1.5,2.25}", true, true); }
void BM_ListFormTTestExactHalves(benchmark::State& state) { RunTest(state, "{1/2,3/2,9/4}", false, false); }

} // namespace
BENCHMARK(BM_ListFormTTestReals)->Arg(999)->Arg(9999)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListFormTTestExactHalves)->Arg(999)->Arg(9999)->Unit(benchmark::kMillisecond);
