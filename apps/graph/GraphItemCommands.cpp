/*
 * Decides from kind bits which items a command may use, and whether a found point is marked open
 * or closed. A command number selects an accept and a reject mask; GraphItemOffered adds the
 * auxiliary bit to the reject mask, and CountEffectiveItems applies that test along a list. No
 * state is kept and the items are only read.
 */
#include "apps/graph/GraphItemCommands.h"

#include "apps/graph/GraphFunction.h"

GraphCommandMasks GraphAdmissionMasks(int command) {
    switch (command) {
    case 3007: return {0x100, 0x6880};
    case 3009:
    case 3010: return {0x800, 0};
    case 3011: return {0x100, 0x800};
    case 3022:
    case 3023:
    case 3230:
    case 3231: return {kGraphEveryItem, 0x18000};
    case 3024: return {0x300, 0x2880};
    case 3060:
    case 3061:
    case 3062:
    case 3063:
    case 3064:
    case 3065:
    case 3205:
    case 3206: return {0x100, 0x800};
    case 3066: return {0x500, 0x800};
    case 3067: return {0x500, 0x801};
    case 3069:
    case 3074:
    case 3213:
    case 3214:
    case 3215:
    case 3216:
    case 3217:
    case 3218: return {0x100, 0x22880};
    case 3072: return {0x100, 0x66800};
    default: return {kGraphEveryItem, 0};
    }
}

// Reject wins over accept: under command 3011 a kind of 0x100 passes, but 0x900 fails through its
// 0x800 bit. A kind of 0 is never admitted.
bool GraphItemAdmitted(uint32_t kind, const GraphCommandMasks& m) { return (kind & m.accept) && !(kind & m.reject); }

namespace {

bool strictInequality(GraphFunction* const* items, int count, int k) {
    if (!items || k < 0 || k >= count || !items[k]) return false;
    const uint32_t kind = items[k]->kindFlags;
    return (kind & GK_INEQUALITY) && !(kind & GK_OR_EQUAL);
}

int markOf(GraphFunction* const* items, int count, int k) { return strictInequality(items, count, k) ? 2 : 1; }

} // namespace

bool GraphItemOffered(uint32_t kind, int command) {
    const GraphCommandMasks m = GraphAdmissionMasks(command);
    return GraphItemAdmitted(kind, {m.accept, m.reject | GK_AUXILIARY});
}

int CountEffectiveItems(GraphFunction* const* items, int count, int command) {
    int n = 0;
    // A null list counts as 0, and null entries are skipped.
    for (int k = 0; items && k < count; ++k)
        if (items[k] && GraphItemOffered(items[k]->kindFlags, command)) ++n;
    return n;
}

int GraphFoundPointMark(GraphFunction* const* items, int count, int command, int first, int second, int item,
                        int orEqualAsClosed) {
    switch (command) {
    case 3063:
    case 3066:
    case 3067:
    case 3072:
    case 3077:
    case 3081:
    case 3085:
    // For these commands the first picked item decides, and item is ignored.
    case 3086: return markOf(items, count, first);
    // With orEqualAsClosed set, an or-equal first item closes the point even if the second is
    // strict; otherwise the second alone decides. With it clear, one strict item of the two is
    // enough to open the point.
    case 3064: {
        const uint32_t f = (items && first >= 0 && first < count && items[first]) ? items[first]->kindFlags : 0;
        const bool inequality = (f & GK_INEQUALITY) != 0;
        const bool orEqual = (f & GK_OR_EQUAL) != 0;
        if (orEqualAsClosed && inequality && orEqual) return 1;
        if (!orEqualAsClosed && inequality && !orEqual) return 2;
        return markOf(items, count, second);
    }
    default: return markOf(items, count, item);
    }
}
