// Brackets the drawing on a thing with the screen's BeginDraw and EndDraw
// while it lives; nothing happens without a thing or a screen.
#pragma once

#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThing.h"

class GraphScreenDrawing {
public:
    explicit GraphScreenDrawing(KitThing* thing) : screen_(thing ? KitThing::Screen() : nullptr) {
        if (screen_)
            screen_->BeginDraw(thing);
    }
    ~GraphScreenDrawing() {
        if (screen_)
            screen_->EndDraw();
    }
    GraphScreenDrawing(const GraphScreenDrawing&) = delete;
    GraphScreenDrawing& operator=(const GraphScreenDrawing&) = delete;
    // The screen drawn on, null when there is none.
    KitScreen* Screen() const { return screen_; }

private:
    KitScreen* screen_;
};
