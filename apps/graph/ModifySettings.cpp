/*
 * Reads and writes the modify mode's reals and variable names. Reading and writing a real both
 * take the record name from ModifyRealName, so a place means the same record either way. Names
 * travel in a 12-byte list element of which 8 bytes are used.
 */
#include "apps/graph/ModifySettings.h"

#include <cstring>

#include "apps/graph/GraphBcd.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitTextThing.h"

namespace {

constexpr int kElementBytes = 12;
constexpr int kNameBytes = 8;

} // namespace

const char* ModifyRealName(int i) {
    static const char kNames[kModifyRealCount][3] = {"\xE4\x26", "\xE4\x27", "\xE4\x28",
                                                     "\xE4\x29", "\xE4\x2A", "\xE4\x2B"};
    return kNames[i >= 0 && i < kModifyRealCount ? i : 0];
}

void ReadModifyReals(obcd (&values)[kModifyRealCount]) {
    for (int i = 0; i < kModifyRealCount; ++i) {
        obcd v = graphbcd::Num(0);
        // A record that can be read but holds no number becomes 0 as well.
        if (ReadSystemRealData(ModifyRealName(i), &v) != 0 || !graphbcd::IsNumber(v))
            v = graphbcd::Num(0);
        values[i] = v;
    }
}

int WriteModifyReal(int i, const obcd& value) { return WriteSystemRealData(ModifyRealName(i), &value); }

std::string ReadModifyName(int element) {
    unsigned char bytes[kElementBytes + 1] = {};
    int type = 0;
    if (ClibGetListData("system", "Modify", kElementBytes, static_cast<uint32_t>(element), &type, bytes) != 0 ||
        type != MCS_TYPE_STRING)
        return std::string();
    int n = 0;
    while (n < kNameBytes && bytes[n]) {
        const int size = KitTextThing::IsMBCSChar(bytes[n]) ? 2 : 1;
        // After seven single bytes a two-byte character would need byte 9, so it is dropped whole;
        // a lead byte followed by zero also ends the name.
        if (n + size > kNameBytes || (size == 2 && !bytes[n + 1]))
            break;
        n += size;
    }
    return std::string(reinterpret_cast<const char*>(bytes), static_cast<size_t>(n));
}

int WriteModifyName(int element, const char* name) {
    unsigned char bytes[kElementBytes] = {};
    // strncpy adds no zero after 8 bytes; the element's last four bytes stay zero and end the
    // name.
    std::strncpy(reinterpret_cast<char*>(bytes), name ? name : "", kNameBytes);
    return ClibSetListData("system", "Modify", kElementBytes, static_cast<uint32_t>(element), MCS_TYPE_STRING, bytes);
}
