// A line chart of 999 rows by 4 series drawn into its world window (lines
// only: the chart's part is the walk over its series, their holes and
// colours) against the same four polylines drawn straight into that world
// window, in the same run: the ratio must stay at most 1.5 (within_goal
// says whether it did).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "apps/charts/CalcGraphData.h"
#include "apps/charts/CalcGraphLine.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "benchmarks/support/BenchCalculator.h"
#include "benchmarks/support/BenchToolkit.h"
#include "mathedit/windows/SCWindow.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitScreen.h"

namespace {

constexpr int kRows = 999, kSeries = 4;

void BM_LineChartDraw(benchmark::State& state) {
    BenchCalculator calculator;
    benchkit::StartToolkit();
    auto* window = new SCWindow(KitRect(0, 28, 308, 213), 0, 0, KitThing::BorderNone);
    KitThing::Presentation()->Add(window, 0);
    {
        auto* table = new SimpleCalcGraphData(kRows, kSeries);
        PCalcGraphData data(table);
        // A zigzag per series, apart from the others.
        for (int r = 0; r < kRows; ++r)
            for (int s = 0; s < kSeries; ++s) table->SetElement(r, s, ChartReal(10 * s + (r * (s + 3)) % 17));
        gob_list curves;
        LineCalcGraph chart(data, &curves);
        chart.SetMarkers(false);
        chart.AutoScale();
        SCWorldWindow w(window, s_region(chart.domain, chart.range), 0);
        chart.AdjustMapping(w);
        std::vector<std::vector<s_point>> lines(kSeries);
        for (int s = 0; s < kSeries; ++s)
            for (int r = 0; r < kRows; ++r) lines[s].push_back(s_point(ChartReal(r + 1), data->Element(r, s)));
        KitScreen* screen = KitThing::Screen();

        using Clock = std::chrono::steady_clock;
        double drawing = 0, plain = 0;
        for (auto _ : state) {
            screen->BeginDraw(KitThing::Presentation());
            const auto a = Clock::now();
            chart.DrawGraphNoAdornments(w);
            const auto b = Clock::now();
            for (int s = 0; s < kSeries; ++s) w.DrawClippedPolyline(lines[s].data(), kRows, 0x001F);
            const auto c = Clock::now();
            screen->EndDraw();
            drawing += std::chrono::duration<double, std::milli>(b - a).count();
            plain += std::chrono::duration<double, std::milli>(c - b).count();
        }
        const double n = static_cast<double>(state.iterations());
        state.counters["chart_ms"] = drawing / n;
        state.counters["polylines_ms"] = plain / n;
        state.counters["ratio"] = plain > 0 ? drawing / plain : 0;
        state.counters["goal"] = 1.5;
        state.counters["within_goal"] = plain > 0 && drawing / plain <= 1.5 ? 1 : 0;
    }
    KitThing::Presentation()->Destroy(window);
    CalcBusyDispOFF();
}

} // namespace

BENCHMARK(BM_LineChartDraw)->Unit(benchmark::kMillisecond);
