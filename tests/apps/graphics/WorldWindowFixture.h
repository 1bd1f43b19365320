// A drawing window with the client area (0, 0, 300, 150) over the headless
// frame buffer, and a world window on it; pixels are read back from the
// screen.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PlaneTestSupport.h"
#include "apps/graphics/SCWorldWindow.h"
#include "mathedit/windows/SCWindow.h"
#include "toolkit/kit/KitTestSupport.h"

namespace planetest {

struct WorldWindowFixture {
    static constexpr uint16_t kPaper = 0xFFFF;
    static constexpr uint16_t kInk = 0x001F;

    WorldWindowFixture() {
        window = new SCWindow(KitRect(0, 0, 300, 150), 0, 0, KitThing::BorderNone);
        kit.pm->Add(window, 0);
    }

    // The world [-10, 10]² fitted isotropically: 15 pixels a unit, y [-5, 5].
    std::unique_ptr<SCWorldWindow> Isotropic() {
        return std::make_unique<SCWorldWindow>(window, s_region(R("-10"), R("-10"), R("10"), R("10")), 1);
    }

    // Runs the drawing inside one draw pass over the whole screen.
    template <typename Draw>
    void Pass(Draw draw) {
        kit.Begin();
        draw();
        kit.End();
    }

    uint16_t At(int x, int y) { return kit.At(x, y); }
    bool Lit(int x, int y) { return At(x, y) != kPaper; }
    // Pixels other than paper in the rectangle, edges included.
    int Ink(int left, int top, int right, int bottom) {
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) n += Lit(x, y);
        return n;
    }
    // Ink anywhere on the screen outside the client area.
    int InkOutsideClient() {
        const KitRect& c = window->clientRect;
        return Ink(0, 0, 319, 527) - Ink(c.left, c.top, c.right, c.bottom);
    }
    std::vector<uint16_t> Snapshot() { return std::vector<uint16_t>(kit.screen->Pixels(), kit.screen->Pixels() + 320 * 528); }

    kittest::Toolkit kit;
    SCWindow* window = nullptr;
};

} // namespace planetest
