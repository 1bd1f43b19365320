// Names inside the statistics records: 8 bytes, zero-padded, with no
// terminator when all 8 are used; in memory up to 8 bytes and a terminator.
#pragma once

#include <cstring>

namespace statrec {

inline constexpr char kSystem[] = "system";

// At most 8 bytes of from, terminated (to holds 9 bytes).
inline void CopyName(char* to, const void* from) {
    std::memcpy(to, from, 8);
    to[8] = 0;
}

// At most 8 bytes of a terminated name, terminated.
inline void CopyText(char* to, const char* from) {
    const size_t n = from ? strnlen(from, 8) : 0;
    std::memcpy(to, from, n);
    to[n] = 0;
}

// The 8 bytes of a stored name.
inline void PutName(unsigned char* to, const char* from) {
    std::memset(to, 0, 8);
    const size_t n = from ? std::strlen(from) : 0;
    std::memcpy(to, from, n > 8 ? 8 : n);
}

// The two-byte name of list n (1 to 6) of "system".
inline void SystemListName(int n, char* out) {
    out[0] = static_cast<char>(0xE4);
    out[1] = static_cast<char>(0x5C + n);
    out[2] = 0;
}

inline bool IsSystemList(const char* name) {
    const auto* n = reinterpret_cast<const unsigned char*>(name);
    return n[0] == 0xE4 && n[1] >= 0x5D && n[1] <= 0x62 && n[2] == 0;
}

} // namespace statrec
