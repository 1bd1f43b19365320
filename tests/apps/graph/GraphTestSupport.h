// Fixtures of the graph engine's tests: a fresh main memory holding the
// stored view window (preset 3045, radians, linear axes), a headless
// toolkit over a frame buffer upright or sideways, and a graph window with
// its engine and layers.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphEngineState.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "core/storage/MCSStore.h"
#include "numbers/format/DisplayFormat.h"
#include "support/BcdText.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitTestSupport.h"

namespace graphtest {

inline obcd BcdOf(const char* text) { return bcdtest::X(text); }

inline std::string TextOf(const obcd& v) { return bcdtest::T(v); }

// Main memory with the view-window reals made and set to the initial
// window; the spare windows forgotten.
struct ViewWindowMemory {
    explicit ViewWindowMemory(int angleUnit = 1) {
        EXPECT_EQ(BMCSInitial(), 0);
        Prepare(angleUnit);
    }
    // Makes the reals and flags in the main memory there is.
    static void Prepare(int angleUnit = 1) {
        SetGSETUP_FLAG(GSETUP_ANGLE, angleUnit);
        const obcd zero = BcdOf("0");
        for (int i = 0; i < 11; ++i)
            CreateSystemReal(ViewWindowRealName(i), &zero);
        const obcd unit = bcdtest::X(std::to_string(angleUnit));
        CreateSystemReal(ViewWindowAngleUnitName(), &unit);
        SetXLog(0);
        SetYLog(0);
        SetUndefined(0);
        InitialViewWin();
        gGraphEngine = GraphEngineState{};
    }
    ~ViewWindowMemory() { BMCSFreeBlock(); }
    ViewWindowMemory(const ViewWindowMemory&) = delete;
    ViewWindowMemory& operator=(const ViewWindowMemory&) = delete;

    static void store(int field, const char* text) {
        const obcd v = BcdOf(text);
        WriteSystemRealData(ViewWindowRealName(field), &v);
    }
    static void store(int field, const obcd& v) { WriteSystemRealData(ViewWindowRealName(field), &v); }
    static obcd stored(int field) {
        obcd v = BcdOf("undef");
        ReadSystemRealData(ViewWindowRealName(field), &v);
        return v;
    }
};

// The toolkit over a 320 by 528 frame buffer, or the sideways 528 by 320.
struct Screen {
    explicit Screen(bool sideways) : kit(sideways ? 528 : 320, sideways ? 320 : 528) {
        if (sideways) {
            KitSetVirtualSize(528, 320);
            QD_SetDisplayOrientation(1, 0);
        }
    }
    ~Screen() {
        KitSetVirtualSize(320, 528);
        QD_SetDisplayOrientation(0, 0);
    }
    kittest::Toolkit kit;
};

// A graph window over the whole screen or the upper half, added to the
// presentation manager.
struct Window {
    Window(Screen& s, bool fullHeight) : screen(s) {
        const short w = static_cast<short>(KIT_VIRTUAL_XSIZE);
        const short h = static_cast<short>(KIT_VIRTUAL_YSIZE);
        const short bottom = fullHeight ? static_cast<short>(h - 60) : static_cast<short>((h - 107) / 2 + 40);
        window = new GraphWindow(KitRect(0, 28, static_cast<short>(w - 1), bottom), nullptr, false);
        s.kit.pm->Add(window, 0);
        // The first show clears the graph, which leaves the engine drawing
        // thick lines; the primitives are checked from the thin default.
        window->drawEngine->thickLines = 0;
    }
    ~Window() { screen.kit.pm->Destroy(window); }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    GraphDraw& engine() { return *window->drawEngine; }
    GraphBitmapWindow& bitmap() { return *window->bitmapWindow; }

    Screen& screen;
    GraphWindow* window = nullptr;
};

} // namespace graphtest
