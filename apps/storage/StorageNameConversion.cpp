/*
 * Turns a name into one the drive can hold, either by escaping bytes as hexadecimal digits or by
 * handing it to the transliteration. Escaping turns "a*b" into "a2Ab" and a leading blank into
 * "20".
 */
#include "apps/storage/StorageNameConversion.h"

#include <cstdio>
#include <cstring>

#include "core/storage/FlashNameConvert.h"

char* Convert2ByteCode(const char* name, char* out) {
    if (!out)
        return out;
    std::memset(out, 0, kStorageNameBuffer);
    if (!name)
        return out;
    const auto* p = reinterpret_cast<const unsigned char*>(name);
    size_t used = 0;
    // A piece goes in whole or not at all, so a cut never splits a character.
    auto put = [&](const char* piece) {
        // At most 264 bytes are used, so the cleared last byte remains the closing NUL. With 262
        // used, a four-digit piece is refused.
        const size_t n = std::strlen(piece);
        if (used + n > kStorageNameBuffer - 1)
            return false;
        std::memcpy(out + used, piece, n);
        used += n;
        return true;
    };
    for (size_t i = 0; p[i]; ++i) {
        const unsigned char c = p[i];
        char hex[5];
        if (c < 0x20 || c == 0x7F || c >= 0x80) {
            // The closing NUL is never taken as the second byte.
            if (p[i + 1]) {
                std::snprintf(hex, sizeof hex, "%02X%02X", c, p[i + 1]);
                ++i;
            } else {
                std::snprintf(hex, sizeof hex, "%02X", c);
            }
        } else if (std::strchr("\"*/:<>?\\|", c) || (c == ' ' && i == 0)) {
            std::snprintf(hex, sizeof hex, "%02X", c);
        } else {
            hex[0] = static_cast<char>(c);
            hex[1] = 0;
        }
        // Stops at the first piece that does not fit; going on could let a shorter later one in
        // and leave a gap.
        if (!put(hex))
            break;
    }
    return out;
}

char* Convert2Char(char* name, size_t room) { return TransliterateStorageName(name, room); }
