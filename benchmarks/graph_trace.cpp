// Tracing stays interactive: y1 = sin(x) stored and checked as the editor
// stores it, drawn once, Trace started at the middle column and the right
// key (609) sent 160 times through the graph window, the later steps
// running past the edge and scrolling the view. Timed against the engine's
// plain draw of the same curve in the same run. Counters: the draw, the
// sum of the steps and the slowest step (ms), the steps that scrolled and
// the mean of a scrolling and of a plain step (ms), the ratios sum/draw
// (goal at most 8) and slowest/draw (goal at most 1/3), and within_goal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "apps/graph-app/GraphFunctionChanged.h"
#include "apps/graph-app/GraphFunctionRecords.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/ViewWindowFlags.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/ViewWindow.h"
#include "apps/launcher/RegistryGroups.h"
#include "benchmarks/support/BenchCalculator.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "numbers/obcd.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/L16Screen.h"

namespace {

constexpr double kSumGoal = 8.0;
constexpr double kStepGoal = 1.0 / 3.0;
constexpr int kSteps = 160;

void startToolkit() {
    static const bool started = [] {
        KitSetVirtualSize(320, 528);
        KitRect r(0, 0, 319, 527);
        auto* screen = new L16Screen(r);
        KitThing::SetScreenPtr(screen);
        KitThing::SetMessageQueuePtr(new KitMessageQueue);
        auto* pm = new KitPresentationManager(r);
        KitThing::SetPresentationManagerPtr(pm);
        screen->GenerateViewportList(pm);
        return true;
    }();
    (void)started;
}

const unsigned char* U(const char* s) { return reinterpret_cast<const unsigned char*>(s); }

void storeFunction(const char* name, const char* text) {
    _GRAPHTYPE flags;
    flags.type = 3123;
    flags.lineType = 0;
    flags.checked = 1;
    flags.color = 0x633F;
    unsigned char bytes[8];
    std::memcpy(bytes, &flags, 8);
    int position = 0;
    InterMediate_ConvertMacro2("system", name, text, InterMediate_GraphArg(name), bytes, &position);
}

void BM_GraphTrace(benchmark::State& state) {
    BenchCalculator calculator;
    startToolkit();
    for (const char* word : {"Sheet", "Sheet3D", "Graph2D", "ViewWindow", "Graph3D", "Sequence", "f1-f100"})
        Regist_GraphInitTokubetuCode(U("system"), U(word));
    const obcd zero{};
    for (int i = 0; i < 11; ++i) CreateSystemReal(ViewWindowRealName(i), &zero);
    CreateSystemReal(ViewWindowAngleUnitName(), &zero);
    SetXLog(0);
    SetYLog(0);
    SetUndefined(0);
    SetGSETUP_FLAG(GSETUP_LEADING_CURSOR, 0);
    SetGSETUP_FLAG(GSETUP_COORDINATES, 1);
    storeFunction("y1", "sin(x)");

    auto* window = new GraphWindow(KitRect(0, 28, 319, 467), nullptr, false);
    KitThing::Presentation()->Add(window, 0);
    KitThing::MessageQueue()->Flush();
    auto send = [window](const KitMessage& m) {
        const unsigned short answer = window->Message(m);
        KitThing::MessageQueue()->Flush();
        return answer;
    };
    auto command = [&](unsigned short code) { return send(KitMessage(CommandMessageType(code), window, nullptr, code)); };
    GraphDraw& g = *window->drawEngine;

    using Clock = std::chrono::steady_clock;
    double draw = 0, steps = 0, slowest = 0, scrolls = 0, scrollMs = 0;
    bool failed = false;
    for (auto _ : state) {
        InitialViewWin();
        if (command(3097) != 0 || g.count != 1) {
            failed = true;
            break;
        }
        const auto a = Clock::now();
        benchmark::DoNotOptimize(g.GraphDrawMain());
        draw += std::chrono::duration<double, std::milli>(Clock::now() - a).count();
        if (command(3008) != 0 || !g.coordRecord) {
            failed = true;
            break;
        }
        for (int i = 0; i < kSteps; ++i) {
            const obcd before = g.viewWindow.xmin;
            const auto b = Clock::now();
            benchmark::DoNotOptimize(send(KitMessage(31, window, nullptr, 609)));
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - b).count();
            if (std::memcmp(&before, &g.viewWindow.xmin, sizeof before) != 0) {
                ++scrolls;
                scrollMs += ms;
            }
            steps += ms;
            slowest = std::max(slowest, ms);
        }
        command(3187);
    }
    KitThing::Presentation()->Destroy(window);
    if (failed) {
        state.SkipWithError("sin(x) did not draw or trace");
        return;
    }
    const double n = static_cast<double>(state.iterations());
    const double drawMs = draw / n, stepsMs = steps / n;
    state.counters["draw_ms"] = drawMs;
    state.counters["steps_ms"] = stepsMs;
    state.counters["slowest_step_ms"] = slowest;
    state.counters["scroll_steps"] = scrolls / n;
    state.counters["scroll_step_ms"] = scrolls > 0 ? scrollMs / scrolls : 0;
    state.counters["plain_step_ms"] = (steps - scrollMs) / (n * kSteps - scrolls);
    state.counters["sum_ratio"] = drawMs > 0 ? stepsMs / drawMs : 0;
    state.counters["step_ratio"] = drawMs > 0 ? slowest / drawMs : 0;
    state.counters["within_goal"] =
        drawMs > 0 && stepsMs / drawMs <= kSumGoal && slowest / drawMs <= kStepGoal ? 1 : 0;
}

BENCHMARK(BM_GraphTrace)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
