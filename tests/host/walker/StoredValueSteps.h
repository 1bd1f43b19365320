// What the pass with the user's variables holding values does beyond a
// tap on each entry, so that the numbers a window works out from its
// function show at all: a setting that brings them on screen, and the
// point an entry waits for before it draws.
#pragma once

#include <string>
#include <vector>

#include "host/walker/WindowsToWalk.h"

namespace application_walker_test {

// Steps taken once in the first window before the window's way, where the
// window's own data does not take them already: Graph & Table's format
// with Derivative/Slope ticked, so that the table shows its derivative
// column and the trace its dy/dx (the trace window's data ticks it itself;
// a second tap would untick it).
struct StoredValueSetting {
    const char* icon;
    std::vector<WayStep> steps;
};

inline const std::vector<StoredValueSetting>& StoredValueSettings() {
    static const std::vector<StoredValueSetting> all = {
        {"GRAPHT", {ByMenu("\xEE\xA0 > Graph Format"), ByControl(1073), ByControl(1023)}},
    };
    return all;
}

inline const std::vector<WayStep>* StoredValueSettingOf(const std::string& icon) {
    for (const StoredValueSetting& s : StoredValueSettings())
        if (icon == s.icon) return &s.steps;
    return nullptr;
}

// Entries that only start a trace for the user to choose a point, and draw
// and write their result once he has: the pass moves the cursor off x = 0
// (where the fixture's x^2, its slope and its tangent's intercept are all
// 0) and presses Return, and the screen with the result is compared too,
// in every window that offers the entry.
struct PointChosen {
    const char* icon;
    const char* entry;
    const char* keys;  // as typeText takes them (\t is the right arrow, \r Return)
};

const PointChosen kPointsChosen[] = {
    {"GRAPHT", "Analysis > Sketch > Tangent", "\t\t\t\r"},
    {"GRAPHT", "Analysis > Sketch > Normal", "\t\t\t\r"},
};

inline const PointChosen* PointChosenOf(const std::string& icon, const std::string& entry) {
    for (const PointChosen& p : kPointsChosen)
        if (icon == p.icon && entry == p.entry) return &p;
    return nullptr;
}

}  // namespace application_walker_test
