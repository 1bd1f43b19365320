// A toolkit over a 320 by 528 frame buffer, made once for the benchmark
// program: screen, message queue and presentation, as the window sees them.
#pragma once

#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/L16Screen.h"

namespace benchkit {

inline KitPresentationManager* StartToolkit() {
    static KitPresentationManager* const pm = [] {
        KitSetVirtualSize(320, 528);
        KitRect r(0, 0, 319, 527);
        auto* screen = new L16Screen(r);
        KitThing::SetScreenPtr(screen);
        KitThing::SetMessageQueuePtr(new KitMessageQueue);
        auto* p = new KitPresentationManager(r);
        KitThing::SetPresentationManagerPtr(p);
        screen->GenerateViewportList(p);
        return p;
    }();
    return pm;
}

} // namespace benchkit
