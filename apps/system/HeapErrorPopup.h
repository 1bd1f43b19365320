// The memory-error popup of the main frame: "Insufficient memory" with an
// offer to open the variable manager. Its window comes with the System
// application; until then the run is a stand-in that ends at once with a
// chosen button id, and tests put their own run in its place.
#pragma once

#include "toolkit/kit/KitWindow.h"

class HeapErrorPopup : public KitWindow {
public:
    explicit HeapErrorPopup(bool withVariableManager);
    unsigned short ExecuteFlush(bool flush, bool destroyAfter) override;
    void ResetKeyPushedStatus() {}

    bool withVariableManager;
};

using HeapErrorPopupRun = int (*)(HeapErrorPopup* popup);
// Null restores the stand-in (which answers 1002). Answers the previous run.
HeapErrorPopupRun SetHeapErrorPopupRun(HeapErrorPopupRun run);
