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
    return !CheckInvalidName(name, flags);
}
