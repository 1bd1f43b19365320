/*
 * Prepares lists for statistics by evaluating their elements into a work list of plain reals.
 * MakeHideListStatCalc inspects the source and decides whether a copy is needed, refused or
 * unnecessary; the helper then reads everything into memory before it touches the work list.
 * Callers must look at copied as well as the return value, because 0 with copied false means the
 * source itself is to be read.
 */
#include "apps/stat-engine/StatHideLists.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/storage/ClibList.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelListReals.h"
#include "kernel/statistics/StatLists.h"
#include "numbers/obcd.h"

namespace {

constexpr unsigned char kComplex = 0x02;
constexpr unsigned char kString = 0x04;
constexpr unsigned char kExpression = 0x08;
constexpr unsigned char kTree = 0x10;
constexpr int kRealType = 1;

// The hidden copy of a list of count elements that needs one: every
// element as a real in the work list.
int MakeHideListStatCalcLine(const StatListName& list, const StatListName& work, bool* copied, uint32_t count,
                             unsigned short (*breakPoll)()) {
    // Every element evaluated first, then the work list written in one go:
    // main memory does not move under the reads, and the cost stays linear.
    std::vector<obcd> values(count);
    for (uint32_t i = 0; i < count; ++i) {
        // Polled at elements 255, 511 and so on, so a list of fewer than 256 elements runs through
        // without a poll.
        if (breakPoll && (i & 0xFF) == 0xFF && breakPoll())
            return 1;
        if (const uint16_t e = KernelListReal(CalListRef{list.folder, list.name}, i, &values[i]))
            return e == KERR_MEMORY ? 4 : 32;
    }
    if (BMCSSearchFolder(work.folder, nullptr, nullptr) != 0 && BMCSCreateFolder(work.folder, nullptr) != 0)
        return 4;
    // Removes a copy left from an earlier run before the new list is created under the same name.
    BMCSDeleteVariable(work.folder, work.name);
    char folder[9], name[9];
    std::memcpy(folder, work.folder, sizeof folder);
    std::memcpy(name, work.name, sizeof name);
    if (ClibCreateList(folder, name, 12, count, kRealType) != 0)
        return 4;
    const CalListRef ref{work.folder, work.name};
    obcd* target = nullptr;
    if (StatListValues(ref, count, &target) != 0 || !target) {
        // The list exists by now but its values were never filled in, so it is deleted rather than
        // left to be read.
        BMCSDeleteVariable(work.folder, work.name);
        return 4;
    }
    std::memcpy(target, values.data(), count * sizeof(obcd));
    *copied = true;
    return 0;
}

} // namespace

// Compares only the first six characters, ignoring case: "@LOCAL2" passes, while "@loc" fails at
// its terminator. folder must not be null.
bool LocalFolderCheck(const char* folder) {
    static const char kLocal[] = "@local";
    for (size_t i = 0; i + 1 < sizeof kLocal; ++i)
        if (!folder[i] || std::tolower(static_cast<unsigned char>(folder[i])) != kLocal[i])
            return false;
    return true;
}

int MakeHideListStatCalc(const StatListName& list, const StatListName& workList, bool* copied,
                         unsigned short (*breakPoll)()) {
    *copied = false;
    unsigned char type = 0;
    if (BMCSSearchVariable(list.folder, list.name, &type, nullptr, nullptr, nullptr) != 0)
        return 65;
    if (type != 10)
        return 43;
    unsigned char state = 0;
    if (ClibChkListState(list.folder, list.name, &state) != 0)
        return 65;
    // Comes before the refusal below, so state 0x02 returns 0 without a copy, while 0x12 gives 32.
    if (!(state & (kExpression | kTree)))
        return 0; // plain reals (or complex values, which the kernel refuses)
    // Only kTree without these three bits goes on to be copied: 0x10 passes, 0x18 is refused.
    if (state & (kString | kExpression | kComplex))
        return 32;
    uint32_t count = 0;
    if (ClibGetListInfo(list.folder, list.name, nullptr, nullptr, nullptr, &count) != 0)
        return 65;
    return MakeHideListStatCalcLine(list, workList, copied, count, breakPoll);
}
