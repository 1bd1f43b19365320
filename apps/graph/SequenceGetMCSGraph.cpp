#include "apps/graph/SequenceGetMCSGraph.h"

#include <cstdint>
#include <cstring>

#include "apps/graph/SequenceRecords.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"

int SequenceListByte(int k) {
    unsigned char element[4] = {};
    int type = 0;
    if (k < 0 || ClibGetListData("system", "Sequence", 4, static_cast<uint32_t>(k), &type, element) != 0)
        return 0;
    return static_cast<signed char>(element[0]);
}

int SequenceGetMCSGraph(int n, char** text, int* selected, int kind) {
    if (text)
        *text = nullptr;
    if (selected)
        *selected = 0;
    unsigned char name[3];
    if (!SequenceFormulaName(n, kind, name))
        return 0;
    unsigned char type = 0;
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable("system", name, &type, &entry, &data, &size) != 0 || !data)
        return 0;
    // Callers read the text up to its end: one without an end is refused
    // rather than read past the record.
    if (!std::memchr(data, 0, size))
        return 0;
    if (text)
        *text = reinterpret_cast<char*>(data);
    if (selected) {
        // The formula's own byte of the sequence's element.
        unsigned char element[4] = {};
        int type = 0;
        if (ClibGetListData("system", "Sequence", 4, static_cast<uint32_t>(n), &type, element) == 0)
            *selected = static_cast<signed char>(element[SequenceSelectionByte(kind)]);
    }
    return 1;
}
