// Small helpers the geometry window's sources share: one block of drawing
// on the screen, and the slider that can drive a measurement.
#pragma once

#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThing.h"

namespace geometry_window {

// The block of drawing on the screen for a thing; nothing without one.
class ScreenDrawing {
public:
    explicit ScreenDrawing(KitThing* thing) : screen(KitThing::Screen()) {
        if (screen) screen->BeginDraw(thing);
    }
    ~ScreenDrawing() {
        if (screen) screen->EndDraw();
    }
    ScreenDrawing(const ScreenDrawing&) = delete;
    ScreenDrawing& operator=(const ScreenDrawing&) = delete;

private:
    KitScreen* screen;
};

// The kind of slider that can drive a measurement shown as display type t:
// 2 an angle, 3 a supplementary angle, 4 a length, 5 a radius, 0 none.
inline int SliderKindOf(unsigned short t) {
    switch (t) {
    case 2057: return 2;
    case 2077: return 3;
    case 2070: return 4;
    case 2074: return 5;
    default: return 0;
    }
}

} // namespace geometry_window
