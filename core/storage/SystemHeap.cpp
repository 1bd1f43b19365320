#include "core/storage/SystemHeap.h"

#include <cstdio>

#include "core/storage/SystemState.h"
#include "core/PlatformHooks.h"

namespace {
constexpr uint32_t kReportedUse = 7168;
constexpr uint32_t kMinimumHeap = 0x10000;
} // namespace

void AppMemCheckPoint() {}

void AppMemUsed(uint32_t* current, uint32_t* maximum) {
    if (current) *current = kReportedUse;
    if (maximum) *maximum = kReportedUse;
}

int AppMemUsedString(char* buffer, size_t size) {
    const unsigned k = kReportedUse / 1024, tenths = (kReportedUse % 1024) * 10 / 1024;
    const int n = std::snprintf(buffer, size,
                                "Current Memory Allocated: \t~%u bytes\t~%u.%u K\nMax Memory Allocated:\t~%u bytes\t~%u.%u K",
                                kReportedUse, k, tenths, kReportedUse, k, tenths);
    return n < 0 ? 0 : (static_cast<size_t>(n) < size ? n : static_cast<int>(size ? size - 1 : 0));
}

int AppMemUsedMessageBox() {
    char text[128];
    char title[] = "Memory Info";
    AppMemUsedString(text, sizeof text);
    auto box = corePlatformHooks().messageBox;
    return box ? box(text, title, 0) : 0;
}

void AppMemUsedOutputString() {
    char text[128];
    AppMemUsedString(text, sizeof text);
    if (auto output = corePlatformHooks().debugOutput)
        output(text);
}

uint32_t SetHeapSize(uint32_t size) {
    systemServiceState().heapSize = size > kMinimumHeap ? size : kMinimumHeap;
    return systemServiceState().heapSize;
}

uint32_t GetHeapSize() { return systemServiceState().heapSize; }

int SetHeapLimit(int on) {
    SystemServiceState& s = systemServiceState();
    const int previous = s.heapLimit;
    s.heapLimit = on;
    if (on && s.heapSize < kMinimumHeap)
        s.heapSize = kMinimumHeap;
    return previous;
}

int GetHeapLimit() { return systemServiceState().heapLimit; }

int SetDisableHeapLimit(int on) {
    const int previous = systemServiceState().disableHeapLimit;
    systemServiceState().disableHeapLimit = on;
    return previous;
}

int GetDisableHeapLimit() { return systemServiceState().disableHeapLimit; }

uint32_t AvailableHeapSize() {
    const SystemServiceState& s = systemServiceState();
    if (!s.heapLimit)
        return 0xFFFFFFFFu;
    return s.heapSize > kReportedUse ? s.heapSize - kReportedUse : 0;
}

void SetHeapDisplayDirty(int value) { systemServiceState().heapDisplayDirty = value; }
int GetHeapDisplayDirty() { return systemServiceState().heapDisplayDirty; }

int CheckMalloc(uint32_t size) { return size < 0x80000000u ? 1 : 0; }

void GetHeapInfo(uint32_t* info) {
    info[0] = 0x7FFFFFFF;
    info[1] = 0x7FFFFFFF;
    info[2] = 1;
}
