// Brackets the drawing of the spreadsheet's windows: what is drawn between
// the begin and the end reaches the screen at the end.
#pragma once

#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThing.h"

struct SheetDrawingPair {
    explicit SheetDrawingPair(KitThing* t) {
        if (KitScreen* s = KitThing::Screen()) s->BeginDraw(t);
    }
    ~SheetDrawingPair() {
        if (KitScreen* s = KitThing::Screen()) s->EndDraw();
    }
    SheetDrawingPair(const SheetDrawingPair&) = delete;
    SheetDrawingPair& operator=(const SheetDrawingPair&) = delete;
};
