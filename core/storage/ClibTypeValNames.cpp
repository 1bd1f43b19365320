/*
 * Walks the folder's directory once from the start, copying out the names whose type matches, and
 * stops at the directory's end or when maxCount names are written.
 */
#include "core/storage/ClibTypeValNames.h"

#include <cstring>

#include "core/storage/MCSInternal.h"

int ClibGetTypeValNames(const void* folder, int type, unsigned char* names, int maxCount) {
    unsigned char n8[8];
    mcs::Folder f;
    if (!mcs::name8(folder, n8) || mcs::findFolder(n8, f))
        return 0;
    int n = 0;
    for (uint32_t k = 0; k < f.count && n < maxCount; ++k) {
        if (f.entry(k)->type != type)
            continue;
        std::memcpy(names + 9 * n, f.entry(k)->name, 8);
        names[9 * n + 8] = 0;
        ++n;
    }
    return n;
}
