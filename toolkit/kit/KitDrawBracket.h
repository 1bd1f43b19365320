// One screen drawing around a change, opened on a thing and closed at the
// end of the scope (or at End()), so that everything drawn inside reaches
// the display at once. With `draw` false (a thing not placed in a window
// yet) nothing is opened.
#pragma once

#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThing.h"

class KitDrawBracket {
public:
    explicit KitDrawBracket(KitThing* t, bool draw = true) : screen(draw ? KitThing::Screen() : nullptr) {
        if (screen) screen->BeginDraw(t);
    }
    ~KitDrawBracket() { End(); }
    void End() {
        if (screen) screen->EndDraw();
        screen = nullptr;
    }
    KitDrawBracket(const KitDrawBracket&) = delete;
    KitDrawBracket& operator=(const KitDrawBracket&) = delete;

private:
    KitScreen* screen;
};
