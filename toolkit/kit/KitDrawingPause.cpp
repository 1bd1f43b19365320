/*
 * Ends drawing brackets until drawNesting is zero and counts them; the destructor begins as many
 * again, or none when there was no screen.
 */
#include "toolkit/kit/KitDrawingPause.h"

#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThing.h"

KitDrawingPause::KitDrawingPause() : screen(KitThing::Screen()) {
    if (!screen) return;
    while (screen->drawNesting > 0) {
        screen->EndDraw();
        ++closed;
    }
}

KitDrawingPause::~KitDrawingPause() {
    for (int i = 0; i < closed; ++i) screen->BeginDraw(KitThing::Presentation());
}
