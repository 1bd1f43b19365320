/*
 * Answers whether a list can be read as plain numbers, how long it is and where its values lie.
 * Each lookup clears its result before it asks the storage and turns a failure there into an error
 * number. The last three functions use bytes 8 and 9 of a value as room for a 16-bit count.
 */
#include "kernel/statistics/StatLists.h"

#include <cstring>

#include "core/storage/ClibList.h"
#include "kernel/common/KernelErrors.h"

uint16_t StatListState(const CalListRef& list, unsigned char* state) {
    *state = 0;
    const int e = ClibChkListState(list.folder, list.name, state);
    if (e == 48 || e == 64) return KERR_UNDEFINED_VAR;
    return e ? KERR_MEMORY : 0;
}

uint16_t StatStateError(unsigned char state) {
    if (state & 0x02) return KERR_DOMAIN;
    if (state == 0 || (state & (0x04 | 0x08 | 0x10))) return KERR_ARGUMENT;
    return 0;
}

uint16_t StatCheckList(const CalListRef& list) {
    unsigned char state = 0;
    if (uint16_t e = StatListState(list, &state)) return e;
    return StatStateError(state);
}

uint16_t StatListCount(const CalListRef& list, uint32_t* count) {
    *count = 0;
    return ClibGetListInfo(list.folder, list.name, nullptr, nullptr, nullptr, count) ? KERR_MEMORY : 0;
}

uint16_t StatCountError(uint32_t count) { return count < 1 || count > kStatMaxCount ? KERR_DIMENSION : 0; }

uint16_t StatListValues(const CalListRef& list, uint32_t count, obcd** values) {
    *values = nullptr;
    uint32_t size = 0, n = 0, first = 0;
    unsigned char* data = nullptr;
    unsigned char* element = nullptr;
    if (ClibGetListInfo(list.folder, list.name, &size, &data, nullptr, &n)) return KERR_MEMORY;
    if (count > n || ClibGetListElementInfo(list.folder, list.name, 0, &first, &element, nullptr))
        return KERR_MEMORY;
    // Elements of 12 bytes must follow a 4-byte head and 4 bytes per element, with nothing behind
    // the last. For n = 3 the values start at byte 16 and the list is 52 bytes long; the 64-bit
    // arithmetic keeps a large n from wrapping.
    if (first != 12 || element != data + 4 + 4 * static_cast<uint64_t>(n) ||
        size != 4 + 16 * static_cast<uint64_t>(n))
        return KERR_MEMORY;
    *values = reinterpret_cast<obcd*>(element);
    return 0;
}

void StatSetCount(obcd* x, uint16_t count) { std::memcpy(x->b + 8, &count, 2); }

uint16_t StatGetCount(const obcd* x) {
    uint16_t count;
    std::memcpy(&count, x->b + 8, 2);
    return count;
}

obcd StatPlain(const obcd* x) {
    obcd c = *x;
    c.b[8] = c.b[9] = 0;
    return c;
}
