// One screen drawing around a change, opened on a thing and closed at the
// end of the scope, so that everything drawn inside reaches the display
// at once.
#pragma once

#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThing.h"

class KitDrawBracket {
public:
    explicit KitDrawBracket(KitThing* thing) : screen(KitThing::Screen()) {
        if (screen)
            screen->BeginDraw(thing);
    }
    ~KitDrawBracket() {
        if (screen)
            screen->EndDraw();
    }
    KitDrawBracket(const KitDrawBracket&) = delete;
    KitDrawBracket& operator=(const KitDrawBracket&) = delete;

private:
    KitScreen* screen;
};
