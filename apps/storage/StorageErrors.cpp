/*
 * Maps drive error codes to message numbers and classifies file names by their last four
 * characters, keeping no state.
 */
#include "apps/storage/StorageErrors.h"

#include <cctype>

int ErrorConv(int code, int noRoomIsStorage) {
    switch (code) {
    case 0: return 0;
    case -48: return 146;
    case -14: return 47;
    case -13: return 24;
    case -12: return 114;
    case -4: return noRoomIsStorage ? 143 : 4;
    case -3: return 38;
    case -1: return 21;
    default: return 32;
    }
}

int CheckIsAddinData(const unsigned short* name16) {
    if (!name16)
        return 0;
    int n = 0;
    while (name16[n])
        ++n;
    // For "a.lng" n is 5 and the dot sits at index 1; the length test keeps the index from going
    // negative.
    if (n < 4 || name16[n - 4] != '.')
        return 0;
    // Units from 0x80 up become -1, which matches no letter and keeps tolower within its valid
    // range.
    auto lower = [](unsigned short c) { return c < 0x80 ? std::tolower(c) : -1; };
    const unsigned short* ext = name16 + n - 3;
    const bool addin = lower(ext[0]) == 'q' && ext[1] == '2' && lower(ext[2]) == 'e';
    const bool language = lower(ext[0]) == 'l' && lower(ext[1]) == 'n' && lower(ext[2]) == 'g';
    return addin || language ? 1 : 0;
}
