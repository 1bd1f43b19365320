/*
 * Gives a kernel call a scratch variable and removes it again. Each creating method first settles
 * on a name through pickFreeName and sets created only once the storage call has succeeded; Delete
 * acts on that flag alone, so a variable found under the base name stays untouched.
 */
#include "kernel/common/KernelTemporary.h"

#include <cstring>

#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"
#include "kernel/common/KernelErrors.h"

namespace {

bool exists(const char* folder, const char* name) {
    return BMCSSearchVariable(folder, name, nullptr, nullptr, nullptr, nullptr) == 0;
}

} // namespace

KernelTemporary::KernelTemporary(const char* baseName, const char* folderName) {
    // At most 8 characters are copied into zeroed arrays of 9, so the last byte stays a
    // terminator.
    std::strncpy(folder, folderName, 8);
    std::strncpy(base, baseName, 8);
}

KernelTemporary::~KernelTemporary() { Delete(); }

bool KernelTemporary::pickFreeName() {
    if (created) return true; // recreating our own variable replaces only it
    std::memcpy(name, base, sizeof name);
    if (!exists(folder, name)) return true;
    // With "sta_cllt" taken, the trials run from "sta_cll0" to "sta_cllz", 36 names in all. An
    // empty base gets a one-character name, since index 0 is used instead of a length minus 1 that
    // would wrap.
    const size_t last = std::strlen(base) == 0 ? 0 : std::strlen(base) - 1;
    for (const char* c = "0123456789abcdefghijklmnopqrstuvwxyz"; *c; ++c) {
        name[last] = *c;
        if (!exists(folder, name)) return true;
    }
    return false;
}

uint16_t KernelTemporary::CreateList(uint32_t elementSize, uint32_t count, int type) {
    if (!pickFreeName()) return KERR_MEMORY;
    // The call gets copies of the names, so nothing it does to them can change the name that
    // Delete uses later.
    char f[9], n[9];
    std::memcpy(f, folder, sizeof f);
    std::memcpy(n, name, sizeof n);
    if (ClibCreateList(f, n, elementSize, count, type)) return KERR_MEMORY;
    created = true;
    return 0;
}

uint16_t KernelTemporary::CreateMatrix(uint32_t elementSize, uint32_t rows, uint32_t columns, int type) {
    if (!pickFreeName()) return KERR_MEMORY;
    char f[9], n[9];
    std::memcpy(f, folder, sizeof f);
    std::memcpy(n, name, sizeof n);
    if (ClibCreateMatrix(f, n, elementSize, rows, columns, type)) return KERR_MEMORY;
    created = true;
    return 0;
}

uint16_t KernelTemporary::CopyOf(const CalListRef& source) {
    if (!pickFreeName()) return KERR_MEMORY;
    // The source names are cut to 8 characters and terminated in the same way as the temporary's
    // own.
    char sf[9] = {}, sn[9] = {};
    std::strncpy(sf, source.folder, 8);
    std::strncpy(sn, source.name, 8);
    if (BMCSCopyVariable(sf, sn, folder, name)) {
        // A failed copy may have left a partial destination behind.
        if (!created && exists(folder, name)) BMCSDeleteVariable(folder, name);
        created = false;
        return KERR_MEMORY;
    }
    created = true;
    return 0;
}

void KernelTemporary::Delete() {
    if (!created) return;
    BMCSDeleteVariable(folder, name);
    created = false;
}
