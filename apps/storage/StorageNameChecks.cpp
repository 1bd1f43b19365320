/*
 * Tests names byte by byte without changing them. One check looks at the first and last character,
 * another at characters that are not allowed, and the two IsError functions join them with the
 * test for two-byte characters. The senses differ: the Check functions answer true or 1 for an
 * acceptable name, the IsError functions true for a refused one. An empty name passes them all.
 */
#include "apps/storage/StorageNameChecks.h"

#include <cstring>

bool CheckInvalidName(const char* name, unsigned flags) {
    if (!name)
        return false;
    const size_t n = std::strlen(name);
    if (n > 0 && (name[0] == '.' || name[n - 1] == '.'))
        return false;
    if ((flags & 1) && n > 0 && name[0] == ' ')
        return false;
    if ((flags & 2) && n > 0 && name[n - 1] == ' ')
        return false;
    return true;
}

bool IsErrorName(const char* name, unsigned flags) {
    if (!name)
        return true;
    for (const char* p = name; *p; ++p)
        if (static_cast<unsigned char>(*p) >= 0x80)
            return true;
    // A "\" or "/" would put the name into another folder.
    return !CheckInvalidName(name, flags) || !CheckNotAvailableString(name, 0);
}

int CheckNotAvailableString(const char* name, int allowBackslash) {
    if (!name)
        return 1;
    // In the bytes 0x83 0x5C the second one looks like a backslash but belongs to the character,
    // so the pair is stepped over together.
    for (const auto* p = reinterpret_cast<const unsigned char*>(name); *p; ++p) {
        if (*p >= 0x80) {
            // Skip the trail byte, but never the closing NUL.
            if (!p[1])
                break;
            ++p;
            continue;
        }
        if (std::strchr("\"*/:<>?|", *p) || (*p == '\\' && !allowBackslash))
            return 0;
    }
    return 1;
}

int isCheck2ByteCodeInStrings(const char* text) {
    if (!text)
        return 0;
    for (const auto* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        if (*p >= 0x80)
            return 1;
    return 0;
}

bool IsErrorPathName(const char* name, unsigned flags) {
    return !name || isCheck2ByteCodeInStrings(name) || !CheckInvalidName(name, flags) ||
           CheckNotAvailableString(name, 1) == 0;
}
