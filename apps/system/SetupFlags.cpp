// Until the set-up records are read from main memory, flags 0-51 live in
// the global copy alone and flags 52-54 in a four-byte record kept here.
#include "apps/system/SetupFlags.h"

namespace {

constexpr int kCopySize = 52;

struct SetupFlagState {
    unsigned char copy[kCopySize] = {};
    // Bytes 0, 2 and 3 hold flags 52, 53 and 54.
    unsigned char colorRecord[4] = {2, 0, 0, 0};
};

SetupFlagState& setupState() {
    static SetupFlagState state;
    return state;
}

unsigned char* flagByte(int n) {
    static const int colorPosition[3] = {0, 2, 3};
    if (n < 0 || n >= GSETUP_FLAG_COUNT)
        return nullptr;
    if (n < kCopySize)
        return &setupState().copy[n];
    return &setupState().colorRecord[colorPosition[n - kCopySize]];
}

} // namespace

int GetGSETUP_FLAG(int n) {
    const unsigned char* b = flagByte(n);
    return b ? *b : 0;
}

int SetGSETUP_FLAG(int n, int value) {
    unsigned char* b = flagByte(n);
    if (!b)
        return 0;
    const auto v = static_cast<unsigned char>(value);
    const int same = *b == v ? 1 : 0;
    *b = v;
    return same;
}

int GetGSETUP_FLAG_SIZE() { return kCopySize; }

unsigned char* GetGSETUP_FLAG_BUFFER() { return setupState().copy; }
