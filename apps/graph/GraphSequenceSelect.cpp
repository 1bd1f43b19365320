// Which sequence function a sequence item stands for: the k-th selected of
// the three functions of the current sequence sheet.
#include "apps/graph/GraphFunction.h"
#include "apps/graph/SequenceGetMCSGraph.h"
#include "system/SetupFlags.h"

int CurrentSequenceKind() {
    return SequenceListByte(0) != 0 ? 3140 : 3136 + GetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE);
}

int Sequencefindselectnumber(int k) {
    const int kind = CurrentSequenceKind();
    int selected = 0;
    for (int i = 1; i <= 3; ++i) {
        char* text = nullptr;
        int on = 0;
        if (!SequenceGetMCSGraph(i, &text, &on, kind) || !on) continue;
        if (selected == k) return i - 1;
        ++selected;
    }
    return -1;
}
