/*
 * Keeps three integer flags as four-byte elements of one system list. A failed read answers 0; a
 * failed write makes the list and then writes again.
 */
#include "apps/graph/ViewWindowFlags.h"

#include <cstdint>
#include <cstring>

#include "core/storage/ClibList.h"

namespace {

constexpr uint32_t kElementSize = 4;
constexpr uint32_t kElementCount = 3;
constexpr int kTextElement = 5;

int readFlag(uint32_t index) {
    unsigned char element[kElementSize] = {};
    int type = 0;
    if (ClibGetListData("system", "ViewWindow", kElementSize, index, &type, element) != 0)
        return 0;
    // The element holds the raw bytes of a 32-bit integer, so reading and writing must copy the
    // same four bytes.
    int32_t value = 0;
    std::memcpy(&value, element, sizeof value);
    return value;
}

void writeFlag(uint32_t index, int flag) {
    unsigned char element[kElementSize] = {};
    const int32_t value = flag;
    std::memcpy(element, &value, sizeof value);
    if (ClibSetListData("system", "ViewWindow", kElementSize, index, kTextElement, element) == 0)
        return;
    // No list yet (a fresh memory): make it with every flag clear.
    char folder[9] = "system";
    char name[9] = "ViewWind"; // names are kept to 8 bytes
    if (ClibCreateList(folder, name, kElementSize, kElementCount, kTextElement) != 0)
        return;
    const unsigned char zero[kElementSize] = {};
    // Every element of the new list is set to zero before the wanted flag is written, so the other
    // two read as clear.
    for (uint32_t i = 0; i < kElementCount; ++i)
        ClibSetListData("system", "ViewWindow", kElementSize, i, kTextElement, zero);
    ClibSetListData("system", "ViewWindow", kElementSize, index, kTextElement, element);
}

} // namespace

int IsUndefined() { return readFlag(0); }
int IsXLog() { return readFlag(1); }
int IsYLog() { return readFlag(2); }
void SetUndefined(int flag) { writeFlag(0, flag); }
void SetXLog(int flag) { writeFlag(1, flag); }
void SetYLog(int flag) { writeFlag(2, flag); }
