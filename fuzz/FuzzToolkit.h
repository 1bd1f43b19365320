// A headless toolkit for the fuzz targets that need widgets: a 320 x 528
// 16-bit screen, the message queue and the presentation manager, made once
// per process. A modal loop would wait for input that never comes, so the
// toolkit's idle handler aborts.
#pragma once

#include <cstdlib>

#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/L16Screen.h"
#include "toolkit/kit/ToolkitHostServices.h"

namespace fuzz {

inline void startToolkit() {
    static const bool started = [] {
        SetKitIdleHandler([] { std::abort(); });
        QD_SetDisplayOrientation(0, 0);
        KitSetVirtualSize(320, 528);
        KitRect r(0, 0, 319, 527);
        auto* screen = new L16Screen(r);
        KitThing::SetScreenPtr(screen);
        KitThing::SetMessageQueuePtr(new KitMessageQueue);
        auto* pm = new KitPresentationManager(r);
        KitThing::SetPresentationManagerPtr(pm);
        screen->GenerateViewportList(pm);
        return true;
    }();
    (void)started;
}

} // namespace fuzz
