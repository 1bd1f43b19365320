/*
 * Turns a group name into its mask bit by a linear search of a fixed table, comparing without
 * regard to case.
 */
#include "apps/launcher/LinkChangRegCode.h"

#include <cctype>

namespace {

struct Group {
    const char* name;
    unsigned bit;
};

// The names as the transfer protocol spells them ("Clipboad" included).
constexpr Group kGroups[] = {
    {"Setup", 0x1},           {"Graph Sheet 2D", 0x2},  {"Graph Sheet 3D", 0x4}, {"Graph Summary", 0x8},
    {"View Window", 0x10},    {"View Window 3D", 0x20}, {"Factor", 0x40},        {"Table", 0x80},
    {"Conics Eq", 0x100},     {"Sequence", 0x200},      {"Diff Eq Graph", 0x400}, {"Stat List", 0x800},
    {"Stat Result", 0x1000},  {"Numeric Solve", 0x2000}, {"Ans Memory", 0x4000}, {"Random Value", 0x8000},
    {"Main History", 0x10000}, {"Geometry", 0x20000},   {"Spreadsheet", 0x40000}, {"Finance", 0x80000},
    {"Verify", 0x100000},     {"Clipboad", 0x200000},
};

bool sameIgnoringCase(const char* a, const char* b) {
    // The casts matter because tolower is undefined for negative char values.
    for (; *a && *b; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
    // The loop ends when either name runs out, so they match only if both did: "Table" against
    // "Tables" compares the zero with 's' and fails.
    return *a == *b;
}

} // namespace

unsigned LinkChangRegCode(const char* name) {
    if (!name) return 0;
    for (const Group& g : kGroups)
        if (sameIgnoringCase(name, g.name)) return g.bit;
    return 0;
}
