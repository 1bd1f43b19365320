// The number table's build and scrolling. SetTable of y1 = x^2 and
// y2 = sin(x) with derivative columns over 0..999 step 1 is timed against
// the same 4,000 evaluations (a value and a derivative of each function
// for each x) in a bare loop in the same run, so the ratio is what the
// table adds: range, rounding and the matrix. Counters: both times, their
// ratio and within_goal (the ratio at most 1.3). The second benchmark times
// a down key on the last shown row of that table, which scrolls it and
// fills the cells again (goal: under 2 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/launcher/RegistryGroupHandlers.h"
#include "apps/table/TableEvaluation.h"
#include "apps/table/TableWindow.h"
#include "benchmarks/support/BenchCalculator.h"
#include "benchmarks/support/BenchToolkit.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "numbers/obcd.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/L16Screen.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr double kGoal = 1.3;
constexpr double kKeyGoalMs = 2.0;

const unsigned char* U(const char* s) { return reinterpret_cast<const unsigned char*>(s); }

void storeFunction(const char* name, const char* text) {
    _GRAPHTYPE flags;
    flags.type = 3123;
    flags.checked = 1;
    flags.color = 0x633F;
    unsigned char bytes[8];
    std::memcpy(bytes, &flags, 8);
    int position = 0;
    InterMediate_ConvertMacro2("system", name, text, InterMediate_GraphArg(name), bytes, &position);
}

// The calculator, the two functions, the range and a table window.
struct TableSetup {
    BenchCalculator calculator;
    TableWindow* table = nullptr;
    int savedDerivative = 0;
    TableSetup() {
        benchkit::StartToolkit();
        for (const char* word : {"Sheet", "Sheet3D", "Graph2D", "ViewWindow", "Graph3D", "Sequence", "f1-f100"})
            Regist_GraphInitTokubetuCode(U("system"), U(word));
        savedDerivative = GetGSETUP_FLAG(GSETUP_DERIVATIVE);
        SetGSETUP_FLAG(GSETUP_DERIVATIVE, 1);
        SetGSETUP_FLAG(GSETUP_TABLE_VARIABLE, 0);
        SetGSETUP_FLAG(GSETUP_GRAPH_TYPE, 0);
        storeFunction("y1", "x^2");
        storeFunction("y2", "sin(x)");
        const char* names[3] = {"\xE4\x2C", "\xE4\x2D", "\xE4\x2E"};
        const int values[3] = {0, 999, 1};
        for (int i = 0; i < 3; ++i) {
            const obcd v = graphbcd::Num(values[i]);
            if (WriteSystemRealData(names[i], &v) != 0)
                CreateSystemReal(names[i], &v);
        }
        table = new TableWindow(KitRect(0, 28, 319, 467), nullptr, nullptr, nullptr, TableWindow::KindNumber);
        KitThing::Presentation()->Add(table, 0);
        KitThing::MessageQueue()->Flush();
    }
    ~TableSetup() {
        KitThing::Presentation()->Destroy(table);
        SetGSETUP_FLAG(GSETUP_DERIVATIVE, savedDerivative);
    }
};

void BM_NumberTableBuild(benchmark::State& state) {
    TableSetup setup;
    TableWindow* t = setup.table;
    if (t->SetFunction() != 0 || t->FunctionCount() != 2) {
        state.SkipWithError("the two functions are not ticked");
        return;
    }
    using Clock = std::chrono::steady_clock;
    double build = 0, bare = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        const int e = t->SetTable();
        const auto b = Clock::now();
        if (e) {
            state.SkipWithError("SetTable failed");
            return;
        }
        TableEvaluation first(t->Function(0)), second(t->Function(1));
        obcd out[5];
        for (int i = 0; i < 1000; ++i) {
            const obcd x = graphbcd::Num(i);
            benchmark::DoNotOptimize(first.Row(x, 2, out));
            benchmark::DoNotOptimize(second.Row(x, 2, out));
        }
        const auto c = Clock::now();
        build += std::chrono::duration<double, std::milli>(b - a).count();
        bare += std::chrono::duration<double, std::milli>(c - b).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["build_ms"] = build / n;
    state.counters["bare_ms"] = bare / n;
    state.counters["ratio"] = bare > 0 ? build / bare : 0;
    state.counters["goal"] = kGoal;
    state.counters["within_goal"] = bare > 0 && build / bare <= kGoal ? 1 : 0;
}

void BM_NumberTableScrollKey(benchmark::State& state) {
    TableSetup setup;
    TableWindow* t = setup.table;
    KitMessage build(SignalType(3102), t, nullptr, 3102);
    if (t->Message(build) != 0) {
        state.SkipWithError("the table did not build");
        return;
    }
    KitThing::MessageQueue()->Flush();
    using Clock = std::chrono::steady_clock;
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        t->firstRow = 1;
        t->cursorRow = t->visibleRows;
        state.ResumeTiming();
        const auto a = Clock::now();
        KitMessage down(31, t, nullptr, 607);
        t->Message(down);
        const auto b = Clock::now();
        total += std::chrono::duration<double, std::milli>(b - a).count();
        if (t->firstRow != 2) {
            state.SkipWithError("the key did not scroll");
            return;
        }
    }
    const double ms = total / static_cast<double>(state.iterations());
    state.counters["key_ms"] = ms;
    state.counters["goal_ms"] = kKeyGoalMs;
    state.counters["within_goal"] = ms < kKeyGoalMs ? 1 : 0;
}

BENCHMARK(BM_NumberTableBuild)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NumberTableScrollKey)->Unit(benchmark::kMillisecond);

} // namespace
