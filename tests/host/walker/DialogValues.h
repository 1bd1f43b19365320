// What the walk types into a dialog before it confirms it with OK, where
// the dialog's defaults are no answer a user would give (an empty text).
#pragma once

#include <string>

namespace application_walker_test {

struct DialogValues {
    const char* icon;   // "" any application
    const char* entry;  // the entry's whole name
    const char* keys;   // typed at the desktop's keyboard; \r is Return, \n the Down arrow, \t the Right
    // The dialog keeps what OK took: opened again, it shows what was typed.
    bool kept = false;
};

const DialogValues kDialogValues[] = {
    {"", "Analysis > Sketch > Text", "A"},
    // The point's x, then its y.
    {"TDPLOT", "Analysis > z-Cal", "1\r2"},
    // The name of the memory saved into.
    {"GRAPHT", "File > Save Graph Memory", "gm1"},
    // The vector's x, then (a cell down) its y: an empty vector is a cancel.
    {"GEOMETRY", "Draw > Construct > Translation", "1\n2"},
    // The matrix's first cell, a cell down and one right (\t is the Right
    // arrow): a dilation by 2. Left empty, the dialog reads the identity.
    {"GEOMETRY", "Draw > Construct > General Transform", "2\n\t2"},
    // A factor other than the default, kept for the next zooms.
    {"", "Zoom > Factor", "3", true},
};

inline const DialogValues* DialogValuesRow(const std::string& icon, const std::string& entry) {
    for (const DialogValues& v : kDialogValues)
        if ((!*v.icon || icon == v.icon) && entry == v.entry) return &v;
    return nullptr;
}

inline const char* DialogValuesOf(const std::string& icon, const std::string& entry) {
    const DialogValues* v = DialogValuesRow(icon, entry);
    return v ? v->keys : "";
}

}  // namespace application_walker_test
