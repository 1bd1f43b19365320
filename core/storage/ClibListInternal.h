// The element table shared by lists and matrices: a 4-byte head, one 32-bit
// descriptor per element (kind bits in the top byte, the data offset in the
// low 24 bits) and the elements' data. Every count, descriptor and offset
// read from a variable is checked against the variable before it is used.
#pragma once

#include <cstdint>
#include <cstring>

#include "core/storage/MCSInternal.h"

namespace clib {

constexpr int kErrNoRoomCreate = 80;
constexpr int kErrNoRoomGrow = 81;
constexpr int kErrElementType = 96;
constexpr int kErrElementSize = 97;
constexpr int kErrNotListMatrix = 98;
constexpr int kErrRange = 99;
constexpr int kErrElementShorter = 25;
constexpr uint32_t kMaxListCount = 9999;
constexpr uint32_t kOffsetMask = 0x00FFFFFF;

// A list or matrix found by folder and name, its element table checked.
struct Table {
    mcs::Var var;
    uint32_t count = 0;     // elements (rows x columns for a matrix)
    uint32_t rows = 0;      // list: the count
    uint32_t columns = 1;
    uint32_t dataStart = 0; // 4 + 4 x count
    uint32_t size() const { return var.entry->size; }
    unsigned char* base() const { return var.data; }
    uint32_t descriptor(uint32_t k) const {
        uint32_t d;
        std::memcpy(&d, var.data + 4 + 4 * k, 4);
        return d;
    }
    void setDescriptor(uint32_t k, uint32_t d) { std::memcpy(var.data + 4 + 4 * k, &d, 4); }
    uint32_t offset(uint32_t k) const { return descriptor(k) & kOffsetMask; }
    uint32_t dataLength() const { return size() - dataStart; }
};

// Checks the head of a variable already found (t.var set): 0, 98 or 255.
inline int checkTable(bool matrix, Table& t) {
    if (t.var.entry->type != (matrix ? MCS_TYPE_MATRIX : MCS_TYPE_LIST))
        return kErrNotListMatrix;
    if (t.var.entry->size < 4)
        return mcs::kErrInconsistent;
    uint16_t w0, w1;
    std::memcpy(&w0, t.var.data, 2);
    std::memcpy(&w1, t.var.data + 2, 2);
    t.rows = w0;
    t.columns = matrix ? w1 : 1;
    t.count = t.rows * t.columns;
    const uint64_t start = 4 + 4ull * t.count;
    if (start > t.var.entry->size)
        return mcs::kErrInconsistent;
    t.dataStart = static_cast<uint32_t>(start);
    return 0;
}

// Finds the variable and checks its head: 0, a search error, 98, or 255 when
// the head does not fit the variable.
inline int openTable(const void* folder, const void* name, bool matrix, Table& t) {
    if (int e = mcs::findVar(folder, name, t.var))
        return e;
    return checkTable(matrix, t);
}

// Offset and size of element k, checked: 0, 99 for k out of range, 255.
inline int elementAt(const Table& t, uint32_t k, uint32_t& offset, uint32_t& size) {
    if (k >= t.count)
        return kErrRange;
    offset = t.offset(k);
    const uint32_t end = k + 1 < t.count ? t.offset(k + 1) : t.dataLength();
    if (end < offset || end > t.dataLength())
        return mcs::kErrInconsistent;
    size = end - offset;
    return 0;
}

inline uint32_t kindBits(int type) {
    switch (type) {
    case MCS_TYPE_REAL: return 0x01;
    case MCS_TYPE_COMPLEX: return 0x02;
    case MCS_TYPE_STRING: return 0x04;
    case MCS_TYPE_EXPRESSION: return 0x08;
    case MCS_TYPE_TREE: return 0x10;
    default: return 0;
    }
}

inline bool allowed(int type, bool matrix) { return kindBits(type) != 0 && !(matrix && type == MCS_TYPE_STRING); }

// Resizes element k to newSize and gives it the kind of type (the checks on
// size and type done by the caller).
int resizeElement(const void* folder, const void* name, bool matrix, uint32_t k, uint32_t newSize, int type);

} // namespace clib
