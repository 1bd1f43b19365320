// Helpers shared by the typed access layer.
#pragma once

#include <cstdio>
#include <cstring>

#include "core/storage/MCSInternal.h"

namespace clib {

constexpr int kErrStoredShorter = 25;
constexpr int kErrNotMem = 51;
constexpr int kErrBadVarName = 63;
constexpr int kErrLevel = 68;
constexpr int kErrBadFolderName = 79;
constexpr int kErrLevelFull = 112;
constexpr int kErrNoLocal = 113;
constexpr int kErrArgv = 114;
constexpr int kErrLocalOnly = 115;
constexpr int kErrType = 128;
constexpr int kErrSize = 129;
constexpr int kErrMemHeader = 161;

inline int localLevel() { return mcs::block() ? mcs::block()[MCS_HDR_LOCAL_LEVEL] : 0; }
inline void setLocalLevel(int level) {
    if (mcs::block())
        mcs::block()[MCS_HDR_LOCAL_LEVEL] = static_cast<unsigned char>(level);
}
inline bool localOnly() { return mcs::block() && mcs::block()[MCS_HDR_LOCAL_ONLY]; }

// "@LOCAL" + level into a 9-byte buffer.
// (Written out by hand: it runs for every store of a running program.)
inline void localName(int level, char* out) {
    std::memset(out, 0, 9);
    std::memcpy(out, "@LOCAL", 6);
    char digits[12];
    int n = 0;
    for (unsigned v = level < 0 ? 0u - static_cast<unsigned>(level) : static_cast<unsigned>(level); n == 0 || v;
         v /= 10)
        digits[n++] = static_cast<char>('0' + v % 10);
    if (level < 0) digits[n++] = '-';
    for (int k = 6; k < 8 && n > 0; ++k) out[k] = digits[--n];
}

// Writes an 8-byte name into a 9-byte buffer, terminated.
inline void putName(void* buffer, const unsigned char* name8) {
    auto* out = static_cast<unsigned char*>(buffer);
    std::memcpy(out, name8, 8);
    out[8] = 0;
}

// The stored form of a system variable's name into stored (9 bytes), or
// false when the name is none.
bool systemName(const void* nameBuffer, char* stored);

inline bool exists(const void* folder, const void* name) {
    mcs::Var v;
    return mcs::findVar(folder, name, v) == 0;
}

} // namespace clib
