// A program printing into the output window: the cost per line of 10,000
// Print lines against the cost per line of the first 30 (before the page
// scrolls). The page keeps 30 lines, so the cost per line must not grow
// with the count. Counters: both costs per line, their ratio and
// within_goal (the ratio at most 2).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "apps/launcher/AppStartFunctions.h"
#include "apps/program/ProgTxtWindow.h"
#include "apps/program/ProgramState.h"
#include "apps/program/ProgramVariables.h"
#include "apps/program/SentenceProgram.h"
#include "benchmarks/support/BenchCalculator.h"
#include "benchmarks/support/BenchToolkit.h"
#include "cas/kernel/CasHeap.h"
#include "core/storage/MCSVariables.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/L16Screen.h"
#include "toolkit/kit/ToolkitHostServices.h"

namespace {

constexpr double kGoal = 2.0;

void startProgramApplication() {
    static const bool started = [] {
        KitAppInitialize_PROGRAM(benchkit::StartToolkit());
        KitThing::MessageQueue()->Flush();
        return true;
    }();
    (void)started;
}

unsigned short noBreak() { return 0; }

// Runs a program printing 1 to count; its time in milliseconds.
double printLines(int count) {
    const std::string body = "For 1\xEE\x0Fi To " + std::to_string(count) + "\rPrint i\rNext";
    BMCSDeleteVariable("@APLWORK", "PrgWiWk2");
    ClibProgDataSet("main", "lines", 0, body.c_str(), "", static_cast<int>(body.size()) + 1, 0, nullptr);
    std::vector<unsigned char> result(SENTENCE_RUN_RESULT_SIZE, 0);
    char folder[9] = "main", name[9] = "lines";
    int position = 0, line = 0;
    const auto a = std::chrono::steady_clock::now();
    SentenceProgram(folder, name, result.data(), &position, &line, 0);
    const auto b = std::chrono::steady_clock::now();
    do_free_all();
    return std::chrono::duration<double, std::milli>(b - a).count();
}

void BM_ProgramPrintLines(benchmark::State& state) {
    BenchCalculator calculator;
    startProgramApplication();
    programState().breakCheck = &noBreak;
    double first = 0, many = 0;
    for (auto _ : state) {
        first += printLines(30) / 30;
        many += printLines(10000) / 10000;
    }
    programState().breakCheck = nullptr;
    const double n = static_cast<double>(state.iterations());
    state.counters["first30_ms_per_line"] = first / n;
    state.counters["10000_ms_per_line"] = many / n;
    state.counters["ratio"] = first > 0 ? many / first : 0;
    state.counters["goal"] = kGoal;
    state.counters["within_goal"] = first > 0 && many / first <= kGoal ? 1 : 0;
}

BENCHMARK(BM_ProgramPrintLines)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
