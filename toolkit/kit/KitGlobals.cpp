/*
 * Holds the one shared state object and changes its virtual width and height as a pair under a
 * mutex.
 */
#include "toolkit/kit/KitGlobals.h"

KitGlobals gKit;

void KitSetVirtualSize(int width, int height) {
    std::lock_guard<std::mutex> g(gKit.virtualSizeMutex);
    gKit.virtualXSize = width;
    gKit.virtualYSize = height;
}

void KitSwapVirtualSize() {
    std::lock_guard<std::mutex> g(gKit.virtualSizeMutex);
    const int w = gKit.virtualXSize;
    gKit.virtualXSize = gKit.virtualYSize.load();
    gKit.virtualYSize = w;
}
