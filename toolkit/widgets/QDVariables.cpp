/*
 * Clears, renames, copies and writes variables in main memory, and keeps the current folder's name
 * in a variable between SaveContext and RestoreContext. The functions pass on the storage layer's
 * error numbers, 0 for success. Those that replace something delete the old variable before
 * creating the new one, so sources are checked or copied beforehand. Pointers into main memory are
 * used before any call that could move it.
 */
#include "toolkit/widgets/QDVariables.h"

#include <array>
#include <cstring>
#include <vector>

#include "core/SystemHooks.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSPrimitives.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"

namespace {

constexpr int kVarNotFound = 64;
const unsigned char kVarRev3[] = "@REV3";
const unsigned char kVarSaveCtxt[] = "SaveCtxt";

} // namespace

int QDClearFolder(const unsigned char* folder, bool unlock) { return QDClearFolderExcept(folder, nullptr, unlock); }

int QDClearFolderExcept(const unsigned char* folder, const unsigned char* keep, bool unlock) {
    MCSFolderRecord* record = nullptr;
    if (!folder || !folder[0] || BMCSSearchFolder(folder, &record, nullptr) != 0 || !record)
        return kVarNotFound;
    // Names are taken first: each deletion moves the directory.
    std::vector<std::array<unsigned char, 9>> names;
    const auto* dir = reinterpret_cast<const MCSDirEntry*>(QtMCSAddAddress(record->area));
    for (int k = 0; dir && k < record->count; ++k) {
        // Stored names fill up to 8 bytes and may lack a terminator; the ninth, zeroed byte
        // supplies it for the comparison and the calls below.
        std::array<unsigned char, 9> n{};
        std::memcpy(n.data(), dir[k].name, 8);
        if (!keep || std::strcmp(reinterpret_cast<const char*>(n.data()), reinterpret_cast<const char*>(keep)) != 0)
            names.push_back(n);
    }
    int error = 0;
    for (const auto& n : names) {
        if (unlock)
            BMCSVariableLockOff(folder, n.data());
        // A failed deletion does not stop the loop, and later successes do not clear its error.
        if (int e = BMCSDeleteVariable(folder, n.data()))
            error = e;
    }
    return error;
}

int QDSearchVariable(const void* folder, const void* name, unsigned char* type, MCSDirEntry** entry,
                     unsigned char** data, uint32_t* size) {
    return BMCSSearchVariable(folder, name, type, entry, data, size);
}

int QDRenameVariable(const unsigned char* folder, const unsigned char* name, const unsigned char* newName) {
    if (int e = BMCSSearchVariable(folder, name, nullptr, nullptr, nullptr, nullptr))
        return e;
    // The result is ignored because having no variable of the new name is the normal case. The
    // search above has to come first, or a missing source would still cost the caller the
    // destination.
    BMCSDeleteVariable(folder, newName);
    return BMCSRenameVariable(folder, name, newName);
}

int QDCopyVariable(const unsigned char* folder, const unsigned char* name, const unsigned char* toFolder,
                   const unsigned char* toName) {
    if (int e = BMCSSearchVariable(folder, name, nullptr, nullptr, nullptr, nullptr))
        return e;
    BMCSDeleteVariable(toFolder, toName);
    return BMCSCopyVariable(folder, name, toFolder, toName);
}

// Only length bytes of the caller's data are read: the rounding to a
// multiple of 4 is filled with zeros here.
int QDWriteVariable(const unsigned char* folder, const unsigned char* name, unsigned char type, unsigned int length,
                    const unsigned char* data) {
    // Rounds up to a multiple of 4: 5 becomes 8, 8 stays 8 and 0 stays 0.
    const uint32_t size = (length + 3u) & ~3u;
    std::vector<unsigned char> padded(size, 0);
    // The copy is complete before anything is deleted, so data may point into the very variable
    // being replaced. Null data with a length writes zeros.
    if (data && length)
        std::memcpy(padded.data(), data, length);
    unsigned char oldType = 0;
    unsigned char* place = nullptr;
    uint32_t oldSize = 0;
    if (BMCSSearchVariable(folder, name, &oldType, nullptr, &place, &oldSize) == 0) {
        if (oldType == type && oldSize == size && place) {
            std::memcpy(place, padded.data(), size);
            return 0;
        }
        BMCSDeleteVariable(folder, name);
    }
    return BMCSCreateVariable(folder, name, type, size, padded.data());
}

int SaveContext() {
    unsigned char current[8] = {};
    if (int e = BMCSGetCurrentFolder(current, nullptr, nullptr))
        return e;
    // The size is fixed at 8, so a second save replaces the first; there is one slot, not a stack.
    return QDWriteVariable(kVarRev3, kVarSaveCtxt, MCS_TYPE_STRING, 8, current);
}

int RestoreContext() {
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (int e = BMCSSearchVariable(kVarRev3, kVarSaveCtxt, nullptr, nullptr, &data, &size))
        return e;
    unsigned char folder[9] = {};
    // The name is copied out because data points into main memory, and the ninth byte ends a full
    // 8-character name.
    std::memcpy(folder, data, size < 8 ? size : 8);
    if (!folder[0])
        return 0;
    int error = 0;
    // The error returned is that of switching to "main": a vanished folder with a working fallback
    // gives 0. The saved name is deleted in either case.
    if (BMCSSetCurrentFolder(folder, nullptr, nullptr) != 0)
        error = BMCSSetCurrentFolder("main", nullptr, nullptr);
    BMCSDeleteVariable(kVarRev3, kVarSaveCtxt);
    return error;
}

void ClearAns(bool redraw) {
    if (redraw) {
        systemHooks().StoreAnswer("0");
        return;
    }
    // The guard must exist before StoreAnswer runs and lives until the function ends; the redraw
    // path returns earlier so that it never creates one.
    PreserveRedrawFlags keep;
    systemHooks().StoreAnswer("0");
}
