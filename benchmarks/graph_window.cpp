// The graph window's ReDraw against the engine's plain draw in the same
// run: y1 = sin(x), y2 = x^2/4-3 and y3 = 1/x stored and checked as the
// editor stores them, drawn once, then ReDraw (clear, axes, every item into
// the layers and the composition onto the frame buffer) timed against
// GraphDrawMain of the same items into the layers. Counters: both times,
// their ratio, and within_goal (the ratio at most 1.5).
#include <benchmark/benchmark.h>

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

constexpr double kGoal = 1.5;

// A toolkit over a 320 by 528 frame buffer, made once.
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

// A checked y= function, as the editor stores it.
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

void BM_GraphWindowReDraw(benchmark::State& state) {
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
    InitialViewWin();
    SetGSETUP_FLAG(GSETUP_LEADING_CURSOR, 0);
    storeFunction("y1", "sin(x)");
    storeFunction("y2", "x^2/4-3");
    storeFunction("y3", "1/x");

    auto* window = new GraphWindow(KitRect(0, 28, 319, 467), nullptr, false);
    KitThing::Presentation()->Add(window, 0);
    KitThing::MessageQueue()->Flush();
    auto send = [window](unsigned short code) {
        KitMessage m(CommandMessageType(code), window, nullptr, code);
        const unsigned short answer = window->Message(m);
        KitThing::MessageQueue()->Flush();
        return answer;
    };
    if (send(3097) != 0 || window->drawEngine->count != 3) {
        state.SkipWithError("the three functions did not draw");
        KitThing::Presentation()->Destroy(window);
        return;
    }
    GraphDraw& g = *window->drawEngine;

    using Clock = std::chrono::steady_clock;
    double redraw = 0, engine = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        benchmark::DoNotOptimize(send(3014));
        const auto b = Clock::now();
        benchmark::DoNotOptimize(g.GraphDrawMain());
        const auto c = Clock::now();
        redraw += std::chrono::duration<double, std::milli>(b - a).count();
        engine += std::chrono::duration<double, std::milli>(c - b).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["redraw_ms"] = redraw / n;
    state.counters["engine_ms"] = engine / n;
    state.counters["ratio"] = engine > 0 ? redraw / engine : 0;
    state.counters["goal"] = kGoal;
    state.counters["within_goal"] = engine > 0 && redraw / engine <= kGoal ? 1 : 0;
    KitThing::Presentation()->Destroy(window);
}

BENCHMARK(BM_GraphWindowReDraw)->Unit(benchmark::kMillisecond);

} // namespace
