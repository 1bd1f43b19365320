/*
 * Decides whether a sort must leave a list alone, testing existence first, then the system folder,
 * then the lock.
 */
#include "apps/statistics/StatLockCheck.h"

#include <cstring>

#include "core/storage/ClibVariables.h"
#include "core/storage/MCSVariables.h"
#include "numbers/QDStringFunctions.h"

namespace {

// The two-byte names of the six lists of "system" that stay sortable.
bool standardList(const char* name) {
    const auto* n = reinterpret_cast<const unsigned char*>(name);
    // The second byte runs from 0x5D to 0x62, which makes six names.
    return n[0] == 0xE4 && n[1] >= 0x5D && n[1] <= 0x62 && n[2] == 0;
}

} // namespace

int StatLockCheck(const char* folder, const char* name) {
    if (!folder || !name) return 0;
    // A nonzero answer means not found.
    if (BMCSSearchVariable(folder, name, nullptr, nullptr, nullptr, nullptr)) return 0;
    if (QD_StringCmpi(folder, "system") == 0) return standardList(name) ? 0 : 1;
    return ClibVariableLockChk(folder, name) == 1 ? 1 : 0;
}
