// A differential-equation graph drawn headless: the CAS started, a drawing
// window of 308 x 184 pixels over the off-screen 16-bit screen, and the
// graph's world window on it (the default view then maps 20 pixels to a
// unit both ways). Pixels are read back from the screen.
#pragma once

#include <memory>

#include "DiffEqTestSupport.h"
#include "apps/diffeq/VFieldGraph.h"
#include "apps/graphics/SCWorldWindow.h"
#include "cas/support/NumericFixture.h"
#include "mathedit/windows/SCWindow.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitTestSupport.h"

namespace diffeqtest {

class GraphTest : public castest::NumericTest {
protected:
    static constexpr uint16_t kPaper = 0xFFFF;

    void SetUp() override {
        castest::NumericTest::SetUp();
        wasRunning = IsQuandrelRunning();
        SetQuandrelRunning(1);
        kit = std::make_unique<kittest::Toolkit>();
        window = new SCWindow(KitRect(0, 0, 308, 184), 0, 0, KitThing::BorderNone);
        kit->pm->Add(window, 0);
        world = std::make_unique<SCWorldWindow>(window, s_region(R("-10"), R("-10"), R("10"), R("10")), 0);
        graph = std::make_unique<VFieldGraph>();
        graph->worldWindow = world.get();
    }
    void TearDown() override {
        graph.reset();
        world.reset();
        kit.reset();
        CalcBusyDispOFF();
        SetQuandrelRunning(wasRunning);
        castest::NumericTest::TearDown();
    }

    void Draw() {
        kit->Begin();
        graph->DrawGraph(*world);
        kit->End();
    }
    void Clear() { std::fill(kit->screen->Pixels(), kit->screen->Pixels() + 320 * 528, kPaper); }
    uint16_t At(int x, int y) { return kit->At(x, y); }
    // Pixels of the colour in the client columns [left, right].
    int Count(uint16_t colour, int left, int right) {
        int n = 0;
        for (int y = window->clientRect.top; y <= window->clientRect.bottom; ++y)
            for (int x = left; x <= right; ++x) n += At(x, y) == colour;
        return n;
    }
    int Count(uint16_t colour) { return Count(colour, window->clientRect.left, window->clientRect.right); }
    // The screen pixel of a world point.
    QDPoint Pixel(const char* x, const char* y) { return world->WorldToScreen(s_point(R(x), R(y))); }
    void SetSlope(const char* text) { graph->SetExpression(0, QDExpression(text, 0)); }

    std::unique_ptr<kittest::Toolkit> kit;
    SCWindow* window = nullptr;
    std::unique_ptr<SCWorldWindow> world;
    std::unique_ptr<VFieldGraph> graph;
    int wasRunning = 0;
};

} // namespace diffeqtest
