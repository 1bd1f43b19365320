/*
 * Stores answers in a ring of list slots and finds them again by slot number or as the latest one.
 * A write creates the list if needed, reads the counter, fills that slot, tags it with the kind
 * flags and then advances the counter. The readers share ansSlot, which derives the latest slot
 * from that same counter.
 */
#include "core/storage/ClibAnswers.h"

#include <cstring>

#include "core/storage/ClibList.h"
#include "core/storage/ClibListInternal.h"

using namespace clib;

namespace {

constexpr char kAnsFolder[] = "@APLWORK";
constexpr char kAnsName[] = "Answer";
constexpr uint32_t kRingSize = 100;

// The counter from element 0: 0, 98, 99 or 25.
int readCounter(uint32_t& counter, uint32_t& count) {
    Table t;
    if (int e = openTable(kAnsFolder, kAnsName, false, t))
        return e;
    count = t.count;
    if (t.count == 0)
        return kErrRange;
    uint32_t offset, size;
    if (int e = elementAt(t, 0, offset, size))
        return e;
    if (size < 4)
        return kErrElementShorter;
    std::memcpy(&counter, t.base() + t.dataStart + offset, 4);
    return 0;
}

// The slot that index names: the one written last for index 0.
uint32_t ansSlot(uint32_t index) {
    if (index != 0)
        return index;
    uint32_t counter = 0, count = 0;
    // A failed read has no slot to name; UINT32_MAX lies far outside the ring.
    if (readCounter(counter, count))
        return UINT32_MAX;
    return counter - 1;
}

} // namespace

int ClibWriteAns(const void* data, uint32_t length, unsigned char kindFlags) {
    char folder[9] = "@APLWORK", name[9] = "Answer";
    mcs::Var v;
    if (mcs::findVar(kAnsFolder, kAnsName, v) == mcs::kErrNoVariable) {
        if (int e = ClibCreateList(folder, name, 4, 1, MCS_TYPE_EXPRESSION))
            return e;
        const uint32_t first = 1;
        if (int e = ClibSetListData(folder, name, 4, 0, MCS_TYPE_EXPRESSION, &first))
            return e;
    }
    uint32_t counter = 0, count = 0;
    if (int e = readCounter(counter, count))
        return e;
    // Writing slot 99 leaves 100 in the counter, and the wrap to 1 waits for the next write, so
    // counter - 1 still names slot 99 in between.
    if (counter >= kRingSize || counter == 0)
        counter = 1;
    // A new list has count 1 and counter 1, so an element is added; once all 100 exist, slots are
    // reused.
    if (counter >= count)
        if (int e = ClibInsListData(folder, name, length, count, MCS_TYPE_EXPRESSION))
            return e;
    if (int e = ClibSetListData(folder, name, length, counter, MCS_TYPE_EXPRESSION, data))
        return e;
    Table t;
    if (int e = openTable(folder, name, false, t))
        return e;
    // The flags are OR-ed into bits 24 to 31: 0x02 adds 0x02000000.
    t.setDescriptor(counter, t.descriptor(counter) | (static_cast<uint32_t>(kindFlags) << 24));
    // The counter moves last, so a write that failed earlier leaves it on the same slot.
    const uint32_t next = counter + 1;
    return ClibSetListData(folder, name, 4, 0, MCS_TYPE_EXPRESSION, &next);
}

uint32_t ClibGetAnsSize(uint32_t index, int* type) {
    if (type) *type = 0;
    uint32_t size = 0;
    if (ClibGetListElementInfo(kAnsFolder, kAnsName, ansSlot(index), &size, nullptr, type))
        return 0;
    return size;
}

int ClibReadAns(uint32_t index, uint32_t length, void* destination, int* type) {
    Table t;
    // Opening the list first returns its own error, which ansSlot would hide behind UINT32_MAX.
    if (int e = openTable(kAnsFolder, kAnsName, false, t))
        return e;
    return ClibGetListData(kAnsFolder, kAnsName, length, ansSlot(index), type, destination);
}
