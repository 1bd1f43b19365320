// The windows an application shows besides the one in front at its start,
// each with the steps a user takes from there to bring it up: the walker
// walks their menus and buttons as it walks the first window's.
#pragma once

#include <Qt>

#include <string>
#include <vector>

namespace application_walker_test {

// One step of the way to a window: a menu path ("Analysis > z-Cal"), a
// toolbar button by its id, keys typed at the desktop's keyboard (\r is
// Return), a key without a text (an arrow) pressed some times, a tap on a
// sheet's cell, a block of cells marked by a drag from corner to corner, or
// a control of the dialog in front (a check box, its Set) tapped by its id.
struct WayStep {
    enum Kind { Menu, Button, Keys, Key, Cell, Cells, Control } kind;
    const char* menu = "";
    unsigned short button = 0;  // a button's id, or how often the key is pressed
    const char* keys = "";
    int key = 0;                // Qt's key code
    int row = 0, column = 0, toRow = 0, toColumn = 0;
};

inline WayStep ByMenu(const char* path) { return {WayStep::Menu, path, 0, "", 0}; }
inline WayStep ByButton(unsigned short id) { return {WayStep::Button, "", id, "", 0}; }
inline WayStep ByKeys(const char* keys) { return {WayStep::Keys, "", 0, keys, 0}; }
inline WayStep ByKey(int key, unsigned short times) { return {WayStep::Key, "", times, "", key}; }
inline WayStep ByControl(unsigned short id) { return {WayStep::Control, "", id, "", 0}; }
inline WayStep TapCell(int row, int column) { return {WayStep::Cell, "", 0, "", 0, row, column}; }
inline WayStep MarkCells(int row, int column, int toRow, int toColumn) {
    return {WayStep::Cells, "", 0, "", 0, row, column, toRow, toColumn};
}

struct WindowToWalk {
    const char* icon;
    const char* name;  // in the walk's test name
    // Done once in the first window before the way is first taken: the
    // data the window needs (the first window's walk goes without it).
    std::vector<WayStep> data;
    std::vector<WayStep> way;
    // A mode of the window rather than a window of its own (a trace, a
    // z-Cal point): an entry ends it, so the way is taken again before
    // each entry.
    bool mode = false;
    // Shown again after a reopen, but empty (a chart without the cells it
    // showed): the whole way is taken again.
    bool emptyAfterReopen = false;
};

inline const std::vector<WindowToWalk>& WindowsToWalk() {
    static const std::vector<WindowToWalk> all = {
        {"GRAPHT", "graph", {}, {ByButton(3097)}},
        {"GRAPHT", "table", {}, {ByButton(3102)}},
        // The cursor moved off x = 0, where x and x^2 read alike. The
        // format's Derivative/Slope ticked first: the slope shows in the
        // readout's upper row.
        {"GRAPHT", "trace", {ByMenu("\xEE\xA0 > Graph Format"), ByControl(1073), ByControl(1023)},
         {ByButton(3097), ByButton(3008), ByKey(Qt::Key_Right, 3)}, true},
        {"CONICS", "graph", {}, {ByButton(3098)}},
        {"TDPLOT", "graph", {ByKeys("x+y\r")}, {ByButton(3101)}},
        {"TDPLOT", "trace", {ByKeys("x+y\r")}, {ByButton(3101), ByButton(3008)}, true},
        {"TDPLOT", "zcal", {ByKeys("x+y\r")}, {ByButton(3101), ByMenu("Analysis > z-Cal"), ByKeys("1\r2\r\r")}, true},
        // The first graph plots list1 against list2: the cursor to the
        // next column's top, its values typed.
        {"STAT", "graph", {ByKey(Qt::Key_Right, 1), ByKey(Qt::Key_Up, 3), ByKeys("2\r4\r9\r")}, {ByButton(2002)}},
        // A scatter of the first column against a second, six points off
        // any curve of a low degree: on one, or with as few points as a
        // curve has terms, the regressions draw the same.
        {"SHEET", "chart", {TapCell(4, 1), ByKeys("4\r5\r6\r"), TapCell(1, 2), ByKeys("2\r4\r9\r7\r12\r10\r")},
         {MarkCells(1, 1, 6, 2), ByMenu("Graph > Scatter")}, false, true},
    };
    return all;
}

// The windows of an application beside its first one, in the table's order.
inline std::vector<const WindowToWalk*> WindowsOf(const std::string& icon) {
    std::vector<const WindowToWalk*> out;
    for (const WindowToWalk& w : WindowsToWalk())
        if (icon == w.icon) out.push_back(&w);
    return out;
}

}  // namespace application_walker_test
