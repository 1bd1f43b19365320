/*
 * Walks folders or files one per call, resuming by name instead of by position. Each handle keeps
 * its own copy of the last name reported and asks the folder or image for the next match after it.
 * The base FindNext only checks that the four outputs are given; the derived ones look up the
 * entry and report it. The folder and image pointers are borrowed and not deleted here.
 */
#include "core/storage/FlashSearch.h"

#include <cstring>

#include "core/storage/FlashEntries.h"
#include "core/storage/FlashFileSystem.h"
#include "core/storage/FlashNames.h"

namespace {

char* flashSearchCopy(const char* text) {
    // A null text is copied as an empty string.
    const size_t n = std::strlen(text ? text : "");
    char* copy = new char[n + 1];
    std::memcpy(copy, text ? text : "", n + 1);
    return copy;
}

} // namespace

FlashSearchHandle::FlashSearchHandle(const char* p) : pattern(flashSearchCopy(p)) {}

FlashSearchHandle::~FlashSearchHandle() {
    delete[] pattern;
    delete[] lastItem;
}

bool FlashSearchHandle::FindNext(unsigned char* name, int* size, int* type, int* attributes) {
    return name && size && type && attributes;
}

void FlashSearchHandle::SetLastItem(const char* name) {
    // Copied before the old item is deleted, so a name that points into the old item is still
    // readable.
    char* copy = name ? flashSearchCopy(name) : nullptr;
    delete[] lastItem;
    lastItem = copy;
}

void FlashSearchHandle::Report(const char* found, unsigned char* name) {
    size_t n = std::strlen(found);
    // The caller's buffer needs 256 bytes: up to 255 of the name and the terminator.
    if (n > static_cast<size_t>(FLASH_NAME_MAX))
        n = FLASH_NAME_MAX;
    std::memcpy(name, found, n);
    name[n] = 0;
    SetLastItem(found);
}

FlashFileSearchHandle::FlashFileSearchHandle(const char* p, FlashFolder* f, const char* fp)
    : FlashSearchHandle(p), folder(f), filePattern(flashSearchCopy(fp)) {}

FlashFileSearchHandle::~FlashFileSearchHandle() { delete[] filePattern; }

bool FlashFileSearchHandle::FindNext(unsigned char* name, int* size, int* type, int* attributes) {
    if (!FlashSearchHandle::FindNext(name, size, type, attributes) || !folder)
        return false;
    FlashFile* file = folder->FindNextFile(lastItem, filePattern);
    // At the end of the list the outputs and the last item stay as they were.
    if (!file)
        return false;
    Report(file->Name(), name);
    *size = static_cast<int>(file->size);
    *type = file->type;
    *attributes = file->attributes;
    return true;
}

FlashFolderSearchHandle::FlashFolderSearchHandle(const char* p, FlashFileSystem* i) : FlashSearchHandle(p), image(i) {}

bool FlashFolderSearchHandle::FindNext(unsigned char* name, int* size, int* type, int* attributes) {
    if (!FlashSearchHandle::FindNext(name, size, type, attributes) || !image)
        return false;
    FlashFolder* folder = image->FindNextFolder(lastItem, pattern);
    if (!folder)
        return false;
    Report(folder->Name(), name);
    *size = 0;
    *type = 5;
    *attributes = 0;
    return true;
}
