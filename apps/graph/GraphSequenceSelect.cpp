// Which sequence function a sequence item stands for: the k-th selected of
// the three functions of the current sequence sheet. The records are read
// here directly (formula record present, selection byte in the list
// "Sequence") so that the graph engine does not depend on the sequence
// application being loaded.
#include "apps/graph/GraphFunction.h"
#include "apps/table/SequenceRecords.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"
#include "system/SetupFlags.h"

namespace {

const char kSequenceList[] = "Sequence";

// Signed first byte of element k (0-based) of the list "Sequence"; 0 when
// it cannot be read.
int sequenceListByte(int k) {
    unsigned char element[16] = {};
    int type = 0;
    if (ClibGetListData("system", kSequenceList, 1, static_cast<uint32_t>(k), &type, element) != 0)
        return 0;
    return static_cast<signed char>(element[0]);
}

// Function n (1-3) of the kind exists and is selected.
bool selectedFunction(int n, int kind) {
    unsigned char name[3];
    if (!SequenceFormulaName(n, kind, name)) return false;
    unsigned char type = 0;
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable("system", name, &type, &entry, &data, &size) != 0) return false;
    return sequenceListByte(n) != 0;
}

} // namespace

int Sequencefindselectnumber(int k) {
    const int kind = sequenceListByte(0) != 0 ? 3140 : 3136 + GetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE);
    int selected = 0;
    for (int i = 1; i <= 3; ++i) {
        if (!selectedFunction(i, kind)) continue;
        if (selected == k) return i - 1;
        ++selected;
    }
    return -1;
}
