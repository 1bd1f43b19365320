// List elements of every kind read into list cells.
#include <cstdint>
#include <cstring>
#include <vector>

#include "apps/stat-engine/ListData.h"
#include "apps/stat-engine/StatRecords.h"
#include "cas/kernel/FlatTree.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"

// GetListLine gives -1 for a missing list or a variable of another type, so the one comparison
// with row covers those as well as a row past the end.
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
        // Reaching size means no terminator was found; an element of size 0 ends here too.
        if (n == size) return false;
        cell->ResetListData(data, false);
        return true;
    }
    case MCS_TYPE_TREE:
        // alg_get_size_flat gets only the pointer, so two bytes must be present before the call.
        // The tree may be shorter than its element, since SetListData pads it to a multiple of 4.
        if (size < 2 || alg_get_size_flat(data) > size) return false;
        cell->ResetListData(data, true);
        return true;
    default:
        return false;
    }
}

bool DispListData::GetListData(int column, int row, ListData* cell) {
    char folder[9] = {};
    char name[9] = {};
    return GetListName(column, folder, name) && GetListData(folder, name, row, cell);
}

// The cell is turned into bytes before the list is touched, so a cell of unknown kind or an
// expression without data leaves the list as it was.
bool DispListData::SetListData(const char* folder, const char* name, int row, const ListData* cell) {
    if (row < 1 || GetListLine(folder, name) < 0) return false;
    int type = 0;
    std::vector<unsigned char> bytes;
    switch (cell->Kind()) {
    case ListData::KindReal:
        type = MCS_TYPE_REAL;
        bytes.assign(cell->RealValue()->b, cell->RealValue()->b + sizeof(obcd));
        break;
    case ListData::KindComplex: {
        type = MCS_TYPE_COMPLEX;
        const auto* z = reinterpret_cast<const unsigned char*>(cell->ComplexValue());
        bytes.assign(z, z + sizeof(cbcd));
        break;
    }
    case ListData::KindText: {
        type = MCS_TYPE_STRING;
        const char* text = reinterpret_cast<const char*>(cell->Data());
        const size_t n = text ? std::strlen(text) : 0;
        // Text of 3 bytes fills 4 with its terminator, text of 4 takes 8, and null or empty text
        // becomes four zero bytes.
        bytes.assign((n + 1 + 3) / 4 * 4, 0);
        if (n) std::memcpy(bytes.data(), text, n);
        break;
    }
    case ListData::KindExpression: {
        if (!cell->Data()) return false;
        type = MCS_TYPE_TREE;
        const size_t n = alg_get_size_flat(cell->Data());
        // Rounded up without room for a terminator: 10 bytes become 12, and 12 stay 12.
        bytes.assign((n + 3) / 4 * 4, 0);
        std::memcpy(bytes.data(), cell->Data(), n);
        break;
    }
    default:
        return false;
    }
    // A shorter list grows with undefined reals up to the row.
    if (GetListLine(folder, name) < row) {
        // With 2 elements and row 5, SetListDataOBCD adds rows 3 to 5 as undefined; row 5 is then
        // replaced below.
        obcd undefined;
        Cal_setundef_OBC(&undefined);
        if (!SetListDataOBCD(folder, name, row, &undefined)) return false;
    }
    const auto index = static_cast<uint32_t>(row - 1);
    const auto size = static_cast<uint32_t>(bytes.size());
    // The element may still have another type and size, such as the 12-byte undefined real just
    // added, so it is resized before the bytes go in; if that fails they are not written.
    return ClibReSizeListElement(folder, name, size, index, type) == 0 &&
           ClibSetListData(folder, name, size, index, type, bytes.data()) == 0;
}

bool DispListData::SetListData(int column, int row, const ListData* cell) {
    char folder[9] = {};
    char name[9] = {};
    return GetListName(column, folder, name) && SetListData(folder, name, row, cell);
}
