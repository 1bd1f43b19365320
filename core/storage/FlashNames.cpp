/*
 * Splits flash paths and tests names without keeping any state. Both validity checks step over the
 * byte after a lead byte, so a second byte that looks like a backslash or a dot does not refuse
 * the name. Wildcard matching is left to a platform hook.
 */
#include "core/storage/FlashNames.h"

#include <cstring>

#include "core/PlatformHooks.h"

namespace {

bool flashLeadByte(unsigned char c) { return c >= 0x7F; }

} // namespace

const char* FlashFindFilename(const char* path) {
    if (!path)
        return nullptr;
    const char* at = std::strstr(path, ".ZET\\");
    // In "AB.ZET\x" the match starts at the dot, and four further is the backslash, not the file
    // name.
    return at ? at + 4 : nullptr;
}

const char* FlashFindFilenameEx(const char* path, bool whole) { return whole ? path : FlashFindFilename(path); }

bool IsValidFlashName(const char* name) {
    if (!name)
        return false;
    const size_t length = std::strlen(name);
    for (size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (flashLeadByte(c)) {
            if (i + 1 < length)
                ++i;
            continue;
        }
        if (c == '*' || c == '?' || c == '\\')
            return false;
        // The dot must be fourth from the end: "AB.TXT" passes (2 + 4 = 6), "AB.C" does not.
        if (c == '.' && i + 4 != length)
            return false;
    }
    return true;
}

bool IsValidFlashPath(const char* text) {
    if (!text)
        return false;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        if (flashLeadByte(*p)) {
            if (p[1])
                ++p;
            continue;
        }
        if (*p == '*' || *p == '.' || *p == '?' || *p == '\\')
            return false;
    }
    return true;
}

bool IsFlashPathMatch(const char* pattern, const char* name) {
    auto match = corePlatformHooks().pathMatch;
    // Without a hook nothing matches. The hook takes the name first, then the pattern.
    return match && match(name, pattern) != 0;
}

bool FlashNameFits(const char* name) {
    if (!name || !*name)
        return false;
    return std::strlen(name) <= static_cast<size_t>(FLASH_NAME_MAX);
}
