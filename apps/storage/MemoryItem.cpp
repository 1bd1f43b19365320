/*
 * Holds a copy of an entry's name and works out its size by kind and, for main-memory groups, by
 * name.
 */
#include "apps/storage/MemoryItem.h"

#include <cstring>
#include <strings.h>

#include "apps/shared/registry/Registry.h"
#include "core/storage/ClibFolders.h"

MemoryItem::~MemoryItem() { delete[] name; }

void MemoryItem::SetItem(const char* itemName) {
    delete[] name;
    name = nullptr;
    if (itemName) {
        name = new char[std::strlen(itemName) + 1];
        std::strcpy(name, itemName);
    }
    // Measures with 0 bytes, so kinds that take their size from the argument need a later ReSize
    // with the real count.
    ReSize(0);
}

void MemoryItem::SetItem(const char* itemName, int itemValue) {
    SetItem(itemName);
    value = itemValue;
}

void MemoryItem::ReSize(unsigned bytes) {
    switch (kind) {
    case KindDocument:
        // Rounds up to whole 512-byte blocks: 513 gives 1024, 512 stays 512 and 0 stays 0.
        size = (bytes + 511) / 512 * 512;
        return;
    case KindStorage:
    case KindLanguage:
        size = bytes;
        return;
    default:
        break;
    }
    const char* n = name ? name : "";
    if (strcasecmp(n, "System") == 0)
        size = bytes;
    else if (strcasecmp(n, "Library") == 0)
        size = ClibGetLibraryFolderSize();
    else if (strcasecmp(n, "User Defined") == 0)
        size = ClibGetUserFolderSize();
    else {
        Registry registry;
        size = registry.GetDataSize(reinterpret_cast<const unsigned char*>(n));
    }
}
