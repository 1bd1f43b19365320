/*
 * Completes a file name in place, in its caller's 256-byte buffer, and reports whether it now ends
 * with the extension.
 */
#include "apps/storage/CheckFileNameIsSetExtention.h"

#include <cctype>
#include <cstring>

bool CheckFileNameIsSetExtention(char* name, const char* extension) {
    if (!name || !extension || std::strlen(extension) != 4)
        return false;
    const size_t length = std::strlen(name);
    // Strictly longer than 4, so a bare ".q2d" counts as a name still lacking its extension and
    // becomes ".q2d.q2d".
    if (length > 4) {
        const char* tail = name + length - 4;
        bool same = tail[0] == extension[0];
        for (int i = 1; i < 4 && same; ++i)
            same = std::tolower(static_cast<unsigned char>(tail[i])) ==
                   std::tolower(static_cast<unsigned char>(extension[i]));
        if (same)
            return true;
    }
    // The name and its terminator stay within 256 bytes.
    if (length + 4 >= 256)
        return false;
    std::memcpy(name + length, extension, 5);
    return true;
}
