/*
 * Builds, reads and edits lists and matrices, each stored as one variable of main memory, through
 * one set of helpers: a list is treated as a table of one column, a matrix cell as element row x
 * columns + column. The public calls check their arguments and pass an element number on; the
 * helpers find the variable, check its table and work through pointers into it. Block operations
 * insert or delete bytes inside the variable, so it is looked up again after them, before
 * descriptors are written. Offsets must rise in element order, so a size change has to shift the
 * descriptors behind it.
 */
#include "core/storage/ClibList.h"

#include "core/storage/ClibInternal.h"
#include "core/storage/ClibListInternal.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSVariables.h"

using namespace clib;

// The kind sits in the top byte so that a 24-bit offset can be OR-ed in: a Real at offset 12
// becomes 0x0100000C. An unsupported type gives 0, which is why the callers here test allowed()
// first.
uint32_t SetListMatDataType(int type) { return kindBits(type) << 24; }

// The offset bits are shifted out, so a whole descriptor can be passed. Just one kind bit may be
// set: a mix such as 0x05 gives 0.
int ConvertListMatType2Norm(uint32_t descriptor) {
    switch (descriptor >> 24) {
    case 0x01: return MCS_TYPE_REAL;
    case 0x02: return MCS_TYPE_COMPLEX;
    case 0x04: return MCS_TYPE_STRING;
    case 0x08: return MCS_TYPE_EXPRESSION;
    case 0x10: return MCS_TYPE_TREE;
    default: return 0;
    }
}

namespace clib {

// Bytes are added or cut at the element's end, so its leading bytes and its own offset stay as
// they were. A locked or in-use variable is refused even if the size would not change.
int resizeElement(const void* folder, const void* name, bool matrix, uint32_t k, uint32_t newSize, int type) {
    Table t;
    if (int e = openTable(folder, name, matrix, t))
        return e;
    if (t.var.entry->attr & MCS_ATTR_LOCKED)
        return mcs::kErrLocked;
    if (mcs::inUseOrUsed(t.var.entry->attr))
        return mcs::kErrInUse;
    uint32_t offset, oldSize;
    if (int e = elementAt(t, k, offset, oldSize))
        return e;
    if (newSize > oldSize) {
        const uint32_t d = newSize - oldSize;
        if (mcs::freeBytes() < d)
            return kErrNoRoomGrow;
        if (int e = BMCSInsertArea(folder, name, t.dataStart + offset + oldSize, d, 0))
            return e;
    } else if (newSize < oldSize) {
        if (int e = BMCSDeleteData(folder, name, t.dataStart + offset + newSize, oldSize - newSize))
            return e;
    }
    // The pointers in t date from before the block operation, so the table is opened again before
    // its descriptors are written.
    if (int e = openTable(folder, name, matrix, t))
        return e;
    // Written for an equal size too, because the element may change its type.
    t.setDescriptor(k, SetListMatDataType(type) | offset);
    // Later elements move only when the size changed: rewriting an element
    // in place must not walk the whole table (a list filled element by
    // element would cost the square of its length).
    const uint32_t delta = newSize - oldSize; // wraps for a shrink
    // With 12-byte elements, growing element 1 to 24 bytes gives delta 12, and element 2 moves
    // from offset 24 to 36. Shrinking it back adds 2^32 - 12, which takes the offset to 24 again
    // and leaves the kind bits alone.
    if (delta != 0)
        for (uint32_t i = k + 1; i < t.count; ++i)
            t.setDescriptor(i, t.descriptor(i) + delta);
    return 0;
}

} // namespace clib

namespace {

// Creates a zeroed list or matrix with count elements of elementSize bytes.
int createTable(void* folder, void* name, uint32_t elementSize, uint32_t rows, uint32_t columns, int type,
                bool matrix) {
    // Comes first, so that the room check and the creation both use the folder resolved for
    // writing.
    if (int e = ClibSetFolderNameWrite(folder, name))
        return e;
    // Count and total are 64-bit because 65535 x 65535 elements would overflow 32 bits once
    // multiplied by their size. Three elements of 12 bytes need (12 + 4) x 3 + 4 = 52 bytes.
    const uint64_t count = static_cast<uint64_t>(rows) * columns;
    const uint64_t total = (static_cast<uint64_t>(elementSize) + 4) * count + 4;
    uint64_t room = mcs::freeBytes();
    // A variable already stored under this name counts as room, entry included, so a table can be
    // created over an old one when memory is nearly full.
    mcs::Var old;
    if (mcs::findVar(folder, name, old) == 0)
        room += MCS_ENTRY_SIZE + old.entry->size;
    if (room < total + MCS_ENTRY_SIZE)
        return kErrNoRoomCreate;
    if (int e = BMCSCreateVariable(folder, name, matrix ? MCS_TYPE_MATRIX : MCS_TYPE_LIST,
                                   static_cast<uint32_t>(total), nullptr))
        return e;
    Table t;
    if (int e = mcs::findVar(folder, name, t.var))
        return e;
    // A list stores 0 as its second head word; checkTable ignores that word and takes one column.
    const auto w0 = static_cast<uint16_t>(rows), w1 = static_cast<uint16_t>(matrix ? columns : 0);
    std::memcpy(t.var.data, &w0, 2);
    std::memcpy(t.var.data + 2, &w1, 2);
    // Elements of 12 bytes get offsets 0, 12, 24 and so on. No size is stored: it follows from the
    // next offset or, for the last element, from the variable's end.
    for (uint32_t k = 0; k < count; ++k)
        t.setDescriptor(k, SetListMatDataType(type) | (k * elementSize));
    return 0;
}

// Outputs are cleared before the search, so a failure leaves zero and null. The size and data
// given are those of the whole variable, head and descriptors included.
int tableInfo(const void* folder, const void* name, bool matrix, uint32_t* size, unsigned char** data,
              MCSDirEntry** entry, Table& t) {
    if (size) *size = 0;
    if (data) *data = nullptr;
    if (entry) *entry = nullptr;
    if (int e = openTable(folder, name, matrix, t))
        return e;
    if (size) *size = t.size();
    if (data) *data = t.base();
    if (entry) *entry = t.var.entry;
    return 0;
}

// Element k of an opened table into the outputs.
int elementOf(const Table& t, uint32_t k, uint32_t* size, unsigned char** data, int* type) {
    uint32_t offset, length;
    if (int e = elementAt(t, k, offset, length))
        return e;
    if (size) *size = length;
    if (data) *data = t.base() + t.dataStart + offset;
    if (type) *type = ConvertListMatType2Norm(t.descriptor(k));
    return 0;
}

// The data pointer leads into the variable itself and lasts only until main memory changes. An
// element number out of range, such as the UINT32_MAX from cell(), ends in kErrRange.
int elementInfo(const void* folder, const void* name, bool matrix, uint32_t k, uint32_t* size,
                unsigned char** data, int* type) {
    if (size) *size = 0;
    if (data) *data = nullptr;
    if (type) *type = 0;
    Table t;
    if (int e = openTable(folder, name, matrix, t))
        return e;
    return elementOf(t, k, size, data, type);
}

// Element k of a table whose variable was found already.
int elementInfoIn(MCSDirEntry* entry, unsigned char* base, bool matrix, uint32_t row, uint32_t column,
                  uint32_t* size, unsigned char** data, int* type) {
    if (size) *size = 0;
    if (data) *data = nullptr;
    if (type) *type = 0;
    if (!entry || !base)
        return mcs::kErrInconsistent;
    Table t;
    t.var.entry = entry;
    t.var.data = base;
    if (int e = checkTable(matrix, t))
        return e;
    if (row >= t.rows || column >= t.columns)
        return kErrRange;
    // Cannot overflow: row and column are below 16-bit limits checked just above. A list passes
    // column 0 and has one column, so k is its index.
    const uint32_t k = row * t.columns + column;
    return elementOf(t, k, size, data, type);
}

int getElement(const void* folder, const void* name, bool matrix, uint32_t k, uint32_t length, int* type,
               void* destination) {
    uint32_t size;
    unsigned char* data;
    if (int e = elementInfo(folder, name, matrix, k, &size, &data, type))
        return e;
    // An element longer than asked for is accepted and its first length bytes are copied; a
    // shorter one leaves the destination untouched, though type is already set.
    if (size < length)
        return kErrElementShorter;
    std::memcpy(destination, data, length);
    return 0;
}

// Replaces both value and type: the element is first resized to exactly length bytes, then filled.
// Errors are reported in a fixed order: search, lock, range, size, type, and last those of the
// resize.
int setElement(const void* folder, const void* name, bool matrix, uint32_t k, uint32_t length, int type,
               const void* data) {
    Table t;
    if (int e = openTable(folder, name, matrix, t))
        return e;
    if (t.var.entry->attr & MCS_ATTR_LOCKED)
        return mcs::kErrLocked;
    uint32_t offset, size;
    if (int e = elementAt(t, k, offset, size))
        return e;
    if (length == 0 || length % 4)
        return kErrElementSize;
    if (!allowed(type, matrix))
        return kErrElementType;
    if (int e = resizeElement(folder, name, matrix, k, length, type))
        return e;
    // The resize may have shifted the element's bytes, so its address is taken only now. The
    // source is read after the resize too and must still be valid then.
    unsigned char* target;
    if (int e = elementInfo(folder, name, matrix, k, nullptr, &target, nullptr))
        return e;
    mcs::setRedrawAll(true);
    std::memmove(target, data, length);
    return 0;
}

int resizeChecked(const void* folder, const void* name, bool matrix, uint32_t k, uint32_t newSize, int type) {
    Table t;
    // The search error is held back so that a bad size is reported before a missing variable,
    // while an element out of range is reported before both.
    const int found = openTable(folder, name, matrix, t);
    if (found == 0) {
        uint32_t offset, size;
        if (int e = elementAt(t, k, offset, size))
            return e;
    }
    if (newSize == 0 || newSize % 4)
        return kErrElementSize;
    if (found)
        return found;
    if (!allowed(type, matrix))
        return kErrElementType;
    return resizeElement(folder, name, matrix, k, newSize, type);
}

// Inserts `columns` elements of elementSize bytes before element `first`
// (or at the end); the new descriptors are written, later ones shifted. A
// failure of the second block operation takes the first one back.
int insertElements(const void* folder, const void* name, bool matrix, uint32_t first, uint32_t columns,
                   uint32_t elementSize, int type) {
    Table t;
    if (int e = openTable(folder, name, matrix, t))
        return e;
    // Start of the new data relative to dataStart: the end of the data when appending, otherwise
    // the offset of the element now at first.
    uint32_t base = t.dataLength();
    if (first < t.count) {
        uint32_t size;
        if (int e = elementAt(t, first, base, size))
            return e;
    }
    const uint32_t descBytes = 4 * columns;
    const uint32_t dataBytes = elementSize * columns;
    // Descriptors go in first, which pushes the data area back by descBytes. Inserting one 12-byte
    // element at index 1 of a list of two puts 4 bytes at position 8, then 12 bytes at 12 + 4 + 12
    // = 28.
    if (int e = BMCSInsertArea(folder, name, 4 + 4 * first, descBytes, 0))
        return e;
    if (int e = BMCSInsertArea(folder, name, t.dataStart + descBytes + base, dataBytes, 0)) {
        BMCSDeleteData(folder, name, 4 + 4 * first, descBytes);
        return e;
    }
    // Only t.var is refreshed. The count and rows in t stay the old ones, and the code below
    // builds the new totals from them.
    if (mcs::findVar(folder, name, t.var))
        return mcs::kErrInconsistent;
    for (uint32_t k = 0; k < columns; ++k)
        t.setDescriptor(first + k, SetListMatDataType(type) | (base + k * elementSize));
    const uint32_t total = t.count + columns;
    // The old descriptors already stand columns places further on, but still hold their old
    // offsets; each gets the inserted length added.
    for (uint32_t k = first + columns; k < total; ++k)
        t.setDescriptor(k, t.descriptor(k) + dataBytes);
    const auto w0 = static_cast<uint16_t>(t.rows + (matrix ? 1 : columns));
    std::memcpy(t.var.data, &w0, 2);
    return 0;
}

// Removes `columns` elements from `first` on: their data, then their
// descriptors.
int removeElements(const void* folder, const void* name, bool matrix, uint32_t first, uint32_t columns) {
    Table t;
    if (int e = openTable(folder, name, matrix, t))
        return e;
    uint32_t start, size, lastStart, lastSize;
    if (int e = elementAt(t, first, start, size))
        return e;
    // The first and last element bound the removed range, so a whole matrix row goes in one block
    // deletion.
    if (int e = elementAt(t, first + columns - 1, lastStart, lastSize))
        return e;
    if (lastStart + lastSize < start)
        return mcs::kErrInconsistent;
    const uint32_t length = lastStart + lastSize - start;
    // Data goes before descriptors because it lies behind them: the descriptor positions stay
    // valid. Removing element 1 of three 12-byte elements deletes 12 bytes at 16 + 12 = 28, then 4
    // bytes at 8.
    if (length)
        if (int e = BMCSDeleteData(folder, name, t.dataStart + start, length))
            return e;
    if (int e = BMCSDeleteData(folder, name, 4 + 4 * first, 4 * columns))
        return e;
    if (mcs::findVar(folder, name, t.var))
        return mcs::kErrInconsistent;
    const uint32_t total = t.count - columns;
    // What was element first + columns is now element first. In the example above its offset falls
    // from 24 to 12.
    for (uint32_t k = first; k < total; ++k)
        t.setDescriptor(k, t.descriptor(k) - length);
    const auto w0 = static_cast<uint16_t>(t.rows - (matrix ? 1 : columns));
    std::memcpy(t.var.data, &w0, 2);
    return 0;
}

int tableState(const void* folder, const void* name, bool matrix, unsigned char* state) {
    if (state) *state = 0;
    Table t;
    if (int e = openTable(folder, name, matrix, t))
        return e;
    uint32_t all = 0;
    // Offsets are OR-ed along but stay in the low 24 bits, so the top byte is exact: a list of
    // Reals and Strings gives 0x05, an empty list 0.
    for (uint32_t k = 0; k < t.count; ++k)
        all |= t.descriptor(k);
    if (state) *state = static_cast<unsigned char>(all >> 24);
    return 0;
}

} // namespace

int ClibCreateList(void* folder, void* name, uint32_t elementSize, uint32_t count, int type) {
    if (elementSize == 0 || elementSize % 4)
        return kErrElementSize;
    // A count of 0 is allowed and gives a variable holding just the 4-byte head.
    if (count > kMaxListCount)
        return kErrRange;
    if (!allowed(type, false))
        return kErrElementType;
    return createTable(folder, name, elementSize, count, 1, type, false);
}

int ClibGetListInfo(const void* folder, const void* name, uint32_t* size, unsigned char** data,
                    MCSDirEntry** entry, uint32_t* count) {
    if (count) *count = 0;
    Table t;
    if (int e = tableInfo(folder, name, false, size, data, entry, t))
        return e;
    if (count) *count = t.count;
    return 0;
}

int ClibGetListElementInfo(const void* folder, const void* name, uint32_t index, uint32_t* size,
                           unsigned char** data, int* type) {
    return elementInfo(folder, name, false, index, size, data, type);
}

int ClibGetListElementInfoIn(MCSDirEntry* entry, unsigned char* base, uint32_t index, uint32_t* size,
                             unsigned char** data, int* type) {
    return elementInfoIn(entry, base, false, index, 0, size, data, type);
}

int ClibGetListData(const void* folder, const void* name, uint32_t length, uint32_t index, int* type,
                    void* destination) {
    return getElement(folder, name, false, index, length, type, destination);
}

int ClibSetListData(const void* folder, const void* name, uint32_t length, uint32_t index, int type,
                    const void* data) {
    return setElement(folder, name, false, index, length, type, data);
}

int ClibReSizeListElement(const void* folder, const void* name, uint32_t newSize, uint32_t index, int type) {
    return resizeChecked(folder, name, false, index, newSize, type);
}

int ClibInsListData(const void* folder, const void* name, uint32_t elementSize, uint32_t index, int type) {
    if (elementSize == 0 || elementSize % 4)
        return kErrElementSize;
    if (!allowed(type, false))
        return kErrElementType;
    Table t;
    if (int e = openTable(folder, name, false, t))
        return e;
    if (t.count >= kMaxListCount)
        return kErrRange;
    if (mcs::freeBytes() < static_cast<uint64_t>(elementSize) + 4)
        return kErrNoRoomGrow;
    // An index equal to the count appends.
    if (index > t.count)
        return kErrRange;
    return insertElements(folder, name, false, index, 1, elementSize, type);
}

int ClibDelListData(const void* folder, const void* name, uint32_t index) {
    Table t;
    if (int e = openTable(folder, name, false, t))
        return e;
    // The last remaining element may go, leaving an empty list; ClibDelMatRow, in contrast, keeps
    // at least one row.
    if (t.count == 0 || index >= t.count)
        return kErrRange;
    return removeElements(folder, name, false, index, 1);
}

int ClibChkListState(const void* folder, const void* name, unsigned char* state) {
    return tableState(folder, name, false, state);
}

int ClibCreateMatrix(void* folder, void* name, uint32_t elementSize, uint32_t rows, uint32_t columns, int type) {
    if (elementSize == 0 || elementSize % 4)
        return kErrElementSize;
    // Both dimensions are stored as 16-bit words in the head, hence the upper limit.
    if (rows == 0 || columns == 0 || rows > 0xFFFF || columns > 0xFFFF)
        return kErrRange;
    if (!allowed(type, true))
        return kErrElementType;
    return createTable(folder, name, elementSize, rows, columns, type, true);
}

int ClibGetMatInfo(const void* folder, const void* name, uint32_t* size, unsigned char** data, MCSDirEntry** entry,
                   uint32_t* rows, uint32_t* columns) {
    if (rows) *rows = 0;
    if (columns) *columns = 0;
    Table t;
    if (int e = tableInfo(folder, name, true, size, data, entry, t))
        return e;
    if (rows) *rows = t.rows;
    if (columns) *columns = t.columns;
    return 0;
}

namespace {
// Element number of (row, column), or the count when either is out of range.
uint32_t cell(const void* folder, const void* name, uint32_t row, uint32_t column) {
    Table t;
    // UINT32_MAX is never below a table's count, so the call that receives it fails with
    // kErrRange. If the table cannot be opened, that call opens it again and reports the real
    // error. With 3 columns, (2, 1) is element 7.
    if (openTable(folder, name, true, t) || row >= t.rows || column >= t.columns)
        return UINT32_MAX;
    return row * t.columns + column;
}
} // namespace

int ClibGetMatElementInfo(const void* folder, const void* name, uint32_t row, uint32_t column, uint32_t* size,
                          unsigned char** data, int* type) {
    return elementInfo(folder, name, true, cell(folder, name, row, column), size, data, type);
}

int ClibGetMatElementInfoIn(MCSDirEntry* entry, unsigned char* base, uint32_t row, uint32_t column,
                            uint32_t* size, unsigned char** data, int* type) {
    return elementInfoIn(entry, base, true, row, column, size, data, type);
}

int ClibGetMatData(const void* folder, const void* name, uint32_t length, uint32_t row, uint32_t column, int* type,
                   void* destination) {
    return getElement(folder, name, true, cell(folder, name, row, column), length, type, destination);
}

int ClibSetMatData(const void* folder, const void* name, uint32_t length, uint32_t row, uint32_t column, int type,
                   const void* data) {
    return setElement(folder, name, true, cell(folder, name, row, column), length, type, data);
}

int ClibReSizeMatElement(const void* folder, const void* name, uint32_t newSize, uint32_t row, uint32_t column,
                         int type) {
    return resizeChecked(folder, name, true, cell(folder, name, row, column), newSize, type);
}

int ClibInsMatRow(const void* folder, const void* name, uint32_t elementSize, uint32_t row, int type) {
    if (elementSize == 0 || elementSize % 4)
        return kErrElementSize;
    if (!allowed(type, true))
        return kErrElementType;
    Table t;
    if (int e = openTable(folder, name, true, t))
        return e;
    // Each column needs a descriptor and its data: a row of three 12-byte elements takes 3 x 16 =
    // 48 bytes.
    if (mcs::freeBytes() < static_cast<uint64_t>(t.columns) * (4 + elementSize))
        return kErrNoRoomGrow;
    // A row equal to the row count appends. At 0xFFFF rows one more would wrap the 16-bit count to
    // 0.
    if (row > t.rows || t.rows >= 0xFFFF)
        return kErrRange;
    return insertElements(folder, name, true, row * t.columns, t.columns, elementSize, type);
}

int ClibDelMatRow(const void* folder, const void* name, uint32_t row) {
    Table t;
    if (int e = openTable(folder, name, true, t))
        return e;
    if (t.rows <= 1 || row >= t.rows)
        return kErrRange;
    return removeElements(folder, name, true, row * t.columns, t.columns);
}

int ClibChkMatState(const void* folder, const void* name, unsigned char* state) {
    return tableState(folder, name, true, state);
}
