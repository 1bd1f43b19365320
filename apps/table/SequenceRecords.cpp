/*
 * Turns a sequence number and kind into a formula record's name, and uses that name to delete the
 * record and, on request, to zero the initial terms.
 */
#include "apps/table/SequenceRecords.h"

#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "system/SystemReals.h"

bool SequenceFormulaName(int n, int kind, unsigned char* name) {
    if (n < 1 || n > 3)
        return false;
    int second;
    switch (kind) {
    case 3136:
    case 3137:
        // Each sequence is five codes further on, and the two kinds of a pair share one record:
        // sequence 2 with kind 3138 or 3139 gives 0xE4 0x3D.
        second = 0x37 + 5 * (n - 1);
        break;
    case 3138:
    case 3139:
        second = 0x38 + 5 * (n - 1);
        break;
    case 3140:
        second = 0x55 + (n - 1);
        break;
    default:
        return false;
    }
    name[0] = 0xE4;
    name[1] = static_cast<unsigned char>(second);
    name[2] = 0;
    return true;
}

int SequenceDeleteMCSGraph(int n, int kind, int reset) {
    unsigned char name[3];
    if (!SequenceFormulaName(n, kind, name))
        return 0;
    int result = BMCSDeleteVariable("system", name);
    constexpr int kNoVariable = 48;
    // Deleting twice is therefore harmless: the second call also answers 0.
    if (result == kNoVariable)
        result = 0;
    if (reset) {
        obcd zero = {};
        for (int k = 1; k <= 3; ++k) {
            // Three consecutive codes for each sequence: n = 2 writes 0x4C, 0x4D and 0x4E.
            const char term[3] = {static_cast<char>(0xE4), static_cast<char>(0x49 + 3 * (n - 1) + (k - 1)), 0};
            WriteSystemRealData(term, &zero);
        }
    }
    return result;
}
