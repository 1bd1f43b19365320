/*
 * Walks the second name byte through its eighteen values, deleting one list for each.
 */
#include "apps/graph/StatGraphHiddenLists.h"

#include "core/storage/MCSVariables.h"

void DeleteGraphHideSystemVar() {
    for (int second = 0x64; second <= 0x75; ++second) {
        const char name[3] = {'\xE4', static_cast<char>(second), 0};
        BMCSDeleteVariable("system", name);
    }
}
