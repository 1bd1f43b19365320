// The picture plot's full redraw: 50 points as markers over a 310 x 401
// picture, with the axes, drawn into the graph's world window, against
// stretching that picture alone to the graph area's size, in the same run:
// the ratio must stay at most 1.5 (within_goal says whether it did).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "apps/charts/CalcGraphData.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/pictureplot/PPCalcGraph.h"
#include "benchmarks/support/BenchCalculator.h"
#include "benchmarks/support/BenchToolkit.h"
#include "core/KitBitmap.h"
#include "mathedit/windows/SCWindow.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitScreen.h"

namespace {

// Draws one scatter graph over its background picture repeatedly and, in the same pass, stretches
// that picture on its own, so both times come from the same conditions. What the two steps need is
// built once before the loop. Each pass reads the clock three times, the redraw's end being the
// stretch's start, and the sums become averages and a ratio afterwards. The graph and its world
// window live in an inner block that closes before the window they draw in is destroyed.
constexpr int kPoints = 50, kWidth = 310, kHeight = 401;

void BM_PicturePlotRedraw(benchmark::State& state) {
    BenchCalculator calculator;
    benchkit::StartToolkit();
    auto* window = new SCWindow(KitRect(4, 70, 315, 494), 0, 0, KitThing::BorderNone);
    KitThing::Presentation()->Add(window, 0);
    {
        std::vector<uint16_t> pixels(static_cast<size_t>(kWidth) * kHeight);
        // Spreads the index over the 16-bit values so that neighbouring pixels differ: i = 1 gives
        // 40503, i = 2 gives 15470.
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint16_t>(i * 2654435761u >> 16);
        KitBitmap picture;
        picture.bitsPerPixel = 16;
        picture.width = kWidth;
        picture.height = kHeight;
        // The vector above owns the pixels; the bitmap borrows them.
        picture.flags = KitBitmap::NotOwned;
        picture.data = pixels.data();
        // The graph area's size, (W - 9) x (H - 127); the stretch gives it
        // new pixels each time.
        KitBitmap stretched;
        stretched.bitsPerPixel = 16;
        stretched.width = 311;
        stretched.height = 401;

        auto* table = new SimpleCalcGraphData(kPoints, 2);
        PCalcGraphData data(table);
        for (int r = 0; r < kPoints; ++r) {
            table->SetElement(r, 0, ChartReal(r));
            // Rows 0, 1, 2, 3 get y = 0, 14, 5, 19; the values stay within 0 to 22.
            table->SetElement(r, 1, ChartReal((r * 37) % 23));
        }
        gob_list objects;
        PPScatterCalcGraph graph(data, &objects);
        graph.SetFlag(Graph::axesShown, true);
        graph.background = &picture;
        // Must come before the world window, which is built from the graph's domain and range.
        graph.AutoScale();
        SCWorldWindow w(window, s_region(graph.domain, graph.range), 0);
        graph.AdjustMapping(w);
        KitScreen* screen = KitThing::Screen();

        using Clock = std::chrono::steady_clock;
        double redraw = 0, stretch = 0;
        for (auto _ : state) {
            // BeginDraw and EndDraw stay outside the clock readings.
            screen->BeginDraw(KitThing::Presentation());
            const auto a = Clock::now();
            graph.SetGridDrawn(false);
            graph.DrawGraph(w);
            const auto b = Clock::now();
            KitBitmapStretch(&picture, &stretched, 0);
            const auto c = Clock::now();
            screen->EndDraw();
            // Frees the pixels the stretch allocated, untimed, so the next pass starts without a
            // buffer.
            delete[] static_cast<unsigned char*>(stretched.data);
            stretched.data = nullptr;
            redraw += std::chrono::duration<double, std::milli>(b - a).count();
            stretch += std::chrono::duration<double, std::milli>(c - b).count();
        }
        const double n = static_cast<double>(state.iterations());
        state.counters["redraw_ms"] = redraw / n;
        state.counters["stretch_ms"] = stretch / n;
        state.counters["ratio"] = stretch > 0 ? redraw / stretch : 0;
        state.counters["goal"] = 1.5;
        state.counters["within_goal"] = stretch > 0 && redraw / stretch <= 1.5 ? 1 : 0;
        // The graph lets go of the local picture before either is destroyed.
        graph.background = nullptr;
    }
    KitThing::Presentation()->Destroy(window);
    CalcBusyDispOFF();
}

} // namespace

BENCHMARK(BM_PicturePlotRedraw)->Unit(benchmark::kMillisecond);
