// Dragging a point of the picture plot's graph: 50 points over a frame of
// a 30-frame movie, the pen moved one step at a time through the real
// window's drag mode (the box moved, the status text built), against one
// full redraw of the same graph in the same run. Each move must cost at
// most one full redraw (within_goal says whether it did).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "apps/graphics/SCWorldWindow.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/pictureplot/PPCalcGraph.h"
#include "apps/pictureplot/PicturePlotGeomWindow.h"
#include "apps/pictureplot/PicturePlotGraphModes.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "apps/spreadsheet/QDCellReference.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "benchmarks/support/BenchCalculator.h"
#include "benchmarks/support/BenchToolkit.h"
#include "core/KitBitmap.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

constexpr int kPoints = 50, kFrames = 30, kMoves = 20;
constexpr int kWidth = 310, kHeight = 401;

PicturePlotModuleWindow* Sheet() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    return frame ? dynamic_cast<PicturePlotModuleWindow*>(frame->GetModuleOfType(244)) : nullptr;
}

void Pen(unsigned short type, KitPoint p) {
    KitMessage m(type);
    m.point = p;
    KitThing::MessageQueue()->Push(&m);
    KitThing::MessageQueue()->Flush();
}

void BM_PicturePlotDragMove(benchmark::State& state) {
    BenchCalculator calculator;
    static const bool started = [] {
        KitAppInitialize_PICTPLOT(benchkit::StartToolkit());
        KitThing::MessageQueue()->Flush();
        return true;
    }();
    (void)started;
    PicturePlotModuleWindow* sheet = Sheet();
    PicturePlotGraphModuleWindow* graph = sheet ? sheet->graphWindow : nullptr;
    if (!graph || !graph->geomWindow || !graph->geomWindow->worldWindow) {
        state.SkipWithError("no picture plot graph");
        return;
    }
    // The graph in front, as when its pen is used (the sheet has the keys
    // at start).
    if (QDMainFrame* frame = QDWindow::GetMainFrame(); frame && frame->ActiveWindow() != graph)
        frame->SwapActiveWindows();
    KitThing::MessageQueue()->Flush();
    // 50 points; the movie's frame under them.
    QDSpreadSheetDocument* d = sheet->Document();
    for (int r = 1; r <= kPoints; ++r)
        for (int c = 1; c <= 2; ++c) {
            SheetDataCell* cell = d->CloneDefaultDataCell(QDCellReference(r, c));
            cell->SetFromEdit(std::to_string(c == 1 ? r : (r * 37) % 23).c_str(), nullptr, false, false);
            d->SetCell(QDCellReference(r, c), cell);
        }
    sheet->Grid()->EvaluateSheet();
    d->OnChangedData(sheet);
    KitThing::MessageQueue()->Flush();
    std::vector<uint16_t> pixels(static_cast<size_t>(kWidth) * kHeight);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint16_t>(i * 2654435761u >> 16);
    KitBitmap picture;
    picture.bitsPerPixel = 16;
    picture.width = kWidth;
    picture.height = kHeight;
    picture.flags = KitBitmap::NotOwned;
    picture.data = pixels.data();
    KitBitmap* ownPicture = graph->pictureBitmap;
    graph->pictureBitmap = &picture;
    sheet->isMovie = 1;
    sheet->pictureCount = kFrames;
    graph->geomWindow->ZoomAndTest(s_region(ChartReal(-1), ChartReal(-1), ChartReal(kPoints + 1), ChartReal(24)));
    graph->SetSelectMode(true);

    const QDPoint at = graph->geomWindow->worldWindow->WorldToScreen(s_point(ChartReal(10), ChartReal(2)));
    const KitPoint start(at.x, at.y);
    using Clock = std::chrono::steady_clock;
    double moves = 0, redraws = 0;
    for (auto _ : state) {
        // Picked by a tap, then pressed again: the drag mode has the pen.
        Pen(MsgPointerDown, start);
        Pen(MsgPointerUp, start);
        Pen(MsgPointerDown, start);
        if (!dynamic_cast<PicturePlotGraphDragMode*>(graph->geomWindow->mode.Get())) {
            state.SkipWithError("the press did not start a drag");
            break;
        }
        const auto a = Clock::now();
        for (int i = 1; i <= kMoves; ++i)
            Pen(MsgPointerMove, KitPoint(static_cast<short>(start.x + i), static_cast<short>(start.y - i)));
        const auto b = Clock::now();
        // Back where it began: a tap, no value changes.
        Pen(MsgPointerMove, start);
        Pen(MsgPointerUp, start);
        const auto c = Clock::now();
        graph->FullRedraw();
        const auto e = Clock::now();
        moves += std::chrono::duration<double, std::milli>(b - a).count() / kMoves;
        redraws += std::chrono::duration<double, std::milli>(e - c).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["move_ms"] = moves / n;
    state.counters["redraw_ms"] = redraws / n;
    state.counters["ratio"] = redraws > 0 ? moves / redraws : 0;
    state.counters["goal"] = 1.0;
    state.counters["within_goal"] = redraws > 0 && moves / redraws <= 1.0 ? 1 : 0;
    graph->pictureBitmap = ownPicture;
    sheet->isMovie = 0;
    sheet->pictureCount = 0;
    d->Destroy();
    CalcBusyDispOFF();
}

} // namespace

BENCHMARK(BM_PicturePlotDragMove)->Unit(benchmark::kMillisecond);
