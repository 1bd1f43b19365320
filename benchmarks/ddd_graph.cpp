// The 3D graph window's rotation step against a flat drawing of the same
// grid in the same run: z1 = x^2+y^2 stored and selected as the editor
// stores it, drawn once on a 25 x 25 and a 100 x 100 grid, then the right
// key (projection, depth sort and shaded fill of the stored points) timed
// against clearing the picture, projecting the same points, joining each to
// its neighbours with single lines and showing the picture. Counters: both times, their ratio, within_goal (the
// ratio at most 4), and the evaluations per grid point of the drawing
// (calc_per_point, at most 1).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

#include "apps/conics3d/DDDGraphMesh.h"
#include "apps/conics3d/DDDGraphWindow.h"
#include "apps/graph-app/ViewWindowDialog3D.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/launcher/RegistryGroupHandlers.h"
#include "benchmarks/support/BenchCalculator.h"
#include "benchmarks/support/BenchToolkit.h"
#include "cas/kernel/GraphEval.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "numbers/obcd.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/L16Screen.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr double kGoal = 4.0;

const unsigned char* U(const char* s) { return reinterpret_cast<const unsigned char*>(s); }

long calls = 0;
int countedCalc(const unsigned char* flat, const char* n1, const char* n2, obcd* u, obcd* v, int exact) {
    ++calls;
    return graph_calc_3d(flat, n1, n2, u, v, exact);
}

// Every projected point joined to its right and lower neighbours, in the
// same picture, cleared and shown on the screen as the rotation's is.
void FlatDraw(DDDGraphWindow& w) {
    w.ClearScreen();
    DDDProjection proj;
    proj.Init(w.phi, w.theta, w.zoom, w.centreX, w.centreY);
    DDDRaster raster(w.Pixels(), w.PictureWidth(), w.PictureHeight());
    raster.SetClip(w.clipLeft, w.clipTop, w.clipRight, w.clipBottom);
    const int nx = w.xgrid, ny = w.ygrid;
    std::vector<int> sx(w.points.size()), sy(w.points.size());
    for (size_t i = 0; i < w.points.size(); ++i)
        proj.Project(w.points[i].x, w.points[i].y, w.points[i].z, sx[i], sy[i]);
    for (int r = 0; r < nx; ++r)
        for (int c = 0; c < ny; ++c) {
            const int i = r * ny + c;
            if (c + 1 < ny)
                raster.Line(sx[i], sy[i], sx[i + 1], sy[i + 1], 0x633F);
            if (r + 1 < nx)
                raster.Line(sx[i], sy[i], sx[i + ny], sy[i + ny], 0x633F);
        }
    w.bitmapWindow->Draw();
}

void BM_DDDGraphRotationStep(benchmark::State& state) {
    const int grid = static_cast<int>(state.range(0));
    BenchCalculator calculator;
    benchkit::StartToolkit();
    for (const char* word : {"Sheet3D", "Graph3D"})
        Regist_GraphInitTokubetuCode(U("system"), U(word));
    for (unsigned short code : {0xE410, 0xE411, 0xE412, 0xE413, 0xE414, 0xE415, 0xE416, 0xE417, 0xE418, 0xE419,
                                0xE4D7, 0xE4D8, 0xE4D9, 0xE4DA, 0xE4DB}) {
        const unsigned char name[3] = {static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code), 0};
        Regist_GraphInitCode(code, name);
    }
    _ViewWindow3D view{};
    InitialViewWin3D(view);
    view.xgrid = graphbcd::Num(grid);
    view.ygrid = graphbcd::Num(grid);
    StoreVWin3D(view);
    _GRAPHTYPE flags;
    flags.type = 3123;
    flags.checked = 1;
    flags.color = 0x633F;
    unsigned char bytes[8];
    std::memcpy(bytes, &flags, 8);
    int position = 0;
    InterMediate_ConvertMacro2("system", "z1", "x^2+y^2", InterMediate_GraphArg("z1"), bytes, &position);

    auto* window = new DDDGraphWindow(KitRect(0, 28, 319, 467), nullptr);
    KitThing::Presentation()->Add(window, 0);
    KitThing::MessageQueue()->Flush();
    DDDGraphHooks saved = dddGraphHooks();
    dddGraphHooks().calc3d = countedCalc;
    calls = 0;
    KitMessage draw(SignalType(3101), window, nullptr, 3101);
    window->Message(draw);
    KitThing::MessageQueue()->Flush();
    dddGraphHooks() = saved;
    if (window->points.size() != static_cast<size_t>(grid) * grid) {
        state.SkipWithError("z1 did not draw");
        KitThing::Presentation()->Destroy(window);
        return;
    }
    const double perPoint = static_cast<double>(calls) / (grid * grid);

    using Clock = std::chrono::steady_clock;
    double rotate = 0, flat = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        KitMessage right(31, window, nullptr, 609);
        benchmark::DoNotOptimize(window->Message(right));
        const auto b = Clock::now();
        FlatDraw(*window);
        const auto c = Clock::now();
        rotate += std::chrono::duration<double, std::milli>(b - a).count();
        flat += std::chrono::duration<double, std::milli>(c - b).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["rotate_ms"] = rotate / n;
    state.counters["flat_ms"] = flat / n;
    state.counters["ratio"] = flat > 0 ? rotate / flat : 0;
    state.counters["goal"] = kGoal;
    state.counters["within_goal"] = flat > 0 && rotate / flat <= kGoal ? 1 : 0;
    state.counters["calc_per_point"] = perPoint;
    KitThing::Presentation()->Destroy(window);
}

BENCHMARK(BM_DDDGraphRotationStep)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
