// The screen facts that the number formatter declares and its callers ask
// through it; the toolkit holds them.
#include <mutex>

#include "toolkit/kit/ToolkitHostServices.h"
#include "numbers/format/DisplayFormat.h"
#include "toolkit/kit/KitGlobals.h"

void QD_Bdisp_DispSize_DD(int* width, int* height) {
    // The host changes both sides together under the lock.
    std::lock_guard<std::mutex> lock(gKit.virtualSizeMutex);
    if (width)
        *width = KIT_VIRTUAL_XSIZE;
    if (height)
        *height = KIT_VIRTUAL_YSIZE;
}

int cIsSideway() { return IsSideway(); }

bool IsInputMode() { return g_isInput; }

void SetIsInputFlag(bool on) { g_isInput = on; }
