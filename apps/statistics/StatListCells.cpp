// List elements of every kind read into list cells.
#include <cstdint>

#include "apps/statistics/ListData.h"
#include "apps/statistics/StatRecords.h"
#include "cas/kernel/FlatTree.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"

// Rows count from 1 and stored elements from 0, so row 1 reads element 0. The test for row < 1
// comes first because row - 1 would otherwise wrap to a huge unsigned index. Each type is checked
// against the element's size before the cell takes the data.
bool DispListData::GetListData(const char* folder, const char* name, int row, ListData* cell) {
    uint32_t size = 0;
    unsigned char* data = nullptr;
    int type = 0;
    if (row < 1 || GetListLine(folder, name) < row ||
        ClibGetListElementInfo(folder, name, static_cast<uint32_t>(row - 1), &size, &data, &type) != 0 || !data)
        return false;
    switch (type) {
    case MCS_TYPE_REAL:
        if (size < sizeof(obcd)) return false;
        cell->ResetListData(reinterpret_cast<const obcd*>(data));
        return true;
    case MCS_TYPE_COMPLEX:
        if (size < sizeof(cbcd)) return false;
        cell->ResetListData(reinterpret_cast<const cbcd*>(data));
        return true;
    case MCS_TYPE_STRING: {
        // The stored text need not end inside the element.
        uint32_t n = 0;
        while (n < size && data[n]) ++n;
        // Reaching size means no terminator was found, and such a text is refused.
        if (n == size) return false;
        cell->ResetListData(data, false);
        return true;
    }
    case MCS_TYPE_TREE:
        // A tree that claims to be longer than its element is refused.
        if (size < 2 || alg_get_size_flat(data) > size) return false;
        cell->ResetListData(data, true);
        return true;
    default:
        return false;
    }
}

// Finds the list shown in the column first; a column without one gives false and leaves the cell
// untouched.
bool DispListData::GetListData(int column, int row, ListData* cell) {
    char folder[9] = {};
    char name[9] = {};
    return GetListName(column, folder, name) && GetListData(folder, name, row, cell);
}
