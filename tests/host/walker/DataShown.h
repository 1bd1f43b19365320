// What the user's data holds in the window in front, as the walk reads it
// around an entry: the drawing's figures, the rows of a table, a column of
// the sheet. The label oracle holds a Clear All, a Delete or a Sort to it,
// and a cancelled dialog must leave it as it was.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "apps/geometry/GeometryDocument.h"
#include "apps/graph-app/GraphEditorWindow.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/spreadsheet/QDCellRange.h"
#include "apps/spreadsheet/QDSimpleString.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "apps/table/TableWindow.h"
#include "core/QDString.h"
#include "host/WidgetProbe.h"
#include "host/walker/ListPlace.h"
#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"

namespace datashown {

struct Table {
    bool found = false;
    int firstRow = 0;                // the matrix row of the first row shown (1-based)
    int cursorRow = 0;               // the matrix row under the cursor
    std::vector<std::string> rows;   // the variable's column, as the rows shown read it
};

struct SheetColumn {
    bool found = false;
    int column = 0;                  // 1-based
    std::vector<std::string> cells;  // the column's cells over the selection's rows (or the first 20), top down
    int filled = 0;                  // the cells of the sheet's top left corner that show something
    int top = 0, bottom = 0;         // the rows of the block selected; equal for a single cell
    std::vector<std::string> whole;  // the column's first 40 cells
};

struct Data {
    int figures = -1;  // the geometry drawing's figures; -1 when none is in front
    bool listFound = false;
    std::vector<std::string> list;  // the list editor's column under the cursor, as shown
    int listLine = 0;               // the cursor's line in it, whose cell may show its edit
    Table table;
    SheetColumn sheet;
    const void* editor = nullptr;  // the math editor that holds the keys
    std::string editorText;        // its text
    std::vector<std::string> lines;  // the graph editor's lines shown, focused or not
};

inline QDModuleWindow* Active() {
    auto* frame = widgetprobe::FindThing<QDMainFrame>();
    return frame ? frame->ActiveWindow() : nullptr;
}

inline int Figures() {
    auto* w = dynamic_cast<GeometryModuleWindow*>(Active());
    return w && w->Document() ? w->Document()->engine.count() : -1;
}

inline Table ReadTable() {
    Table t;
    auto* w = dynamic_cast<TableWindow*>(Active());
    if (!w || !w->HasMatrix()) return t;
    t.found = true;
    t.firstRow = w->firstRow;
    t.cursorRow = w->CursorRow();
    for (int r = 1; r <= w->visibleRows; ++r) {
        KitPrompt* cell = w->CellPrompt(0, r);
        if (!cell || !cell->IsVisible() || !cell->GetText() || !*cell->GetText()) break;
        t.rows.push_back(cell->GetText());
    }
    return t;
}

// The sheet shown: the selection's first column over its rows; a single
// cell selected stands for the whole sheet, whose first column is read.
inline SheetColumn ReadSheet() {
    SheetColumn s;
    SpreadSheetWindow* grid = nullptr;
    if (KitThing::Presentation())
        widgetprobe::Walk(KitThing::Presentation()->first, [&](KitThing* t) {
            if (auto* g = dynamic_cast<SpreadSheetWindow*>(t); g && g->IsVisible()) grid = g;
            return grid != nullptr;
        });
    QDSpreadSheetDocument* d = grid ? grid->Document() : nullptr;
    if (!d) return s;
    const QDCellRange& sel = grid->GetSelection();
    const bool one = sel.First() == sel.Second();
    const int top = one ? 1 : sel.AbsRow0(), bottom = one ? 20 : std::min(sel.AbsRow1(), sel.AbsRow0() + 40);
    s.found = true;
    s.column = one ? 1 : sel.AbsCol0();
    for (int row = top; row <= bottom; ++row) {
        QDSimpleString text;
        if (SheetDataCell* cell = d->SafeGetDataCell(row, s.column)) cell->GetDisplayString(text);
        s.cells.push_back(text.Text());
    }
    s.top = sel.AbsRow0();
    s.bottom = one ? s.top : sel.AbsRow1();
    for (int row = 1; row <= 40; ++row) {
        QDSimpleString text;
        if (SheetDataCell* cell = d->SafeGetDataCell(row, s.column)) cell->GetDisplayString(text);
        s.whole.push_back(text.Text());
    }
    for (int row = 1; row <= 40; ++row)
        for (int column = 1; column <= 8; ++column)
            if (SheetDataCell* cell = d->SafeGetDataCell(row, column)) {
                QDSimpleString text;
                cell->GetDisplayString(text);
                s.filled += *text.Text() != 0;
            }
    return s;
}

// The texts of the lines the graph editor in front shows: a Clear All
// empties them all, not only the one that holds the keys.
inline std::vector<std::string> EditorLines() {
    std::vector<std::string> texts;
    auto* w = dynamic_cast<GraphEditorWindow*>(Active());
    if (!w || !w->IsVisible()) return texts;
    widgetprobe::Walk(w->first, [&](KitThing* t) {
        if (auto* math = dynamic_cast<MathWindowQD*>(t); math && math->IsVisible())
            texts.push_back(math->GetRawText(false).Text());
        return false;
    });
    return texts;
}

// Call while parked.
inline Data Read() {
    Data d;
    d.figures = Figures();
    d.listFound = listplace::ShownColumn(&d.list);
    if (d.listFound) d.listLine = listplace::Read().line;
    d.table = ReadTable();
    d.sheet = ReadSheet();
    d.lines = EditorLines();
    KitPresentationManager* pm = KitThing::Presentation();
    if (auto* math = pm ? dynamic_cast<MathWindowQD*>(pm->inputThing) : nullptr; math && math->IsVisible()) {
        d.editor = math;
        d.editorText = math->GetRawText_Nonselect().Text();
    }
    return d;
}

inline std::string Joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts) out += (out.empty() ? "" : ", ") + (t.empty() ? std::string("(empty)") : t);
    return out;
}

// The cell under the cursor may show the edit the walk's digit left (the
// entry's Esc ends it) before or after: the other cells are compared.
inline bool ListChanged(const Data& before, const Data& after) {
    const size_t n = std::max(before.list.size(), after.list.size());
    for (size_t i = 0; i < n; ++i) {
        const int line = static_cast<int>(i) + 1;
        if (line == before.listLine || line == after.listLine) continue;
        if (i >= before.list.size() || i >= after.list.size() || before.list[i] != after.list[i]) return true;
    }
    return false;
}

// What a cancelled dialog changed of the data; "" when nothing. The
// editor's text is left out where the entry's job ends the edit of a line
// (its linear form shown in 2D again).
inline std::string Changed(const Data& before, const Data& after, bool editorToo = true) {
    if (before.figures >= 0 && after.figures >= 0 && before.figures != after.figures)
        return "the drawing held " + std::to_string(before.figures) + " figures and holds " +
               std::to_string(after.figures);
    if (before.listFound && after.listFound && ListChanged(before, after))
        return "the list read " + Joined(before.list) + " and reads " + Joined(after.list);
    if (before.table.found && after.table.found && before.table.firstRow == after.table.firstRow &&
        before.table.rows != after.table.rows)
        return "the table's rows read " + Joined(before.table.rows) + " and read " + Joined(after.table.rows);
    if (before.sheet.found && after.sheet.found && before.sheet.column == after.sheet.column &&
        before.sheet.cells.size() == after.sheet.cells.size() && before.sheet.cells != after.sheet.cells)
        return "the sheet's column read " + Joined(before.sheet.cells) + " and reads " + Joined(after.sheet.cells);
    // The same editor in front: another one (a new strip's) is no change.
    if (editorToo && before.editor && before.editor == after.editor && before.editorText != after.editorText)
        return "the editor read \"" + before.editorText + "\" and reads \"" + after.editorText + "\"";
    return "";
}

// The table's rows after the row under the cursor was deleted: the rows
// above stay, those below move up one; "" when they do.
inline std::string RowDeleted(const Table& before, const Table& after) {
    if (!before.found || !after.found || before.rows.size() < 2) return "";
    const int gone = before.cursorRow;
    std::string wrong;
    for (size_t j = 0; j < after.rows.size(); ++j) {
        const int row = after.firstRow + static_cast<int>(j);  // matrix row after the delete
        const int from = row < gone ? row : row + 1;              // its row before
        const int i = from - before.firstRow;
        if (i < 0 || i >= static_cast<int>(before.rows.size())) continue;
        if (after.rows[j] != before.rows[static_cast<size_t>(i)]) wrong = "x";
    }
    if (wrong.empty()) return "";
    return "the table's rows read " + Joined(after.rows) + " after row " + std::to_string(gone) + " of " +
           Joined(before.rows) + " was deleted";
}

// The sheet's column after the rows of the block selected were deleted:
// the rows above stay, those below move up; "" when they do.
inline std::string SheetRowsDeleted(const SheetColumn& before, const SheetColumn& after) {
    if (!before.found || !after.found || before.top < 1 || before.bottom < before.top ||
        before.whole.size() != after.whole.size())
        return "";
    std::vector<std::string> want = before.whole;
    want.erase(want.begin() + (before.top - 1), want.begin() + std::min<int>(before.bottom, static_cast<int>(want.size())));
    want.resize(before.whole.size());
    // The last rows come from below the 40 read.
    const size_t compared = want.size() - static_cast<size_t>(before.bottom - before.top + 1);
    for (size_t i = 0; i < compared; ++i)
        if (want[i] != after.whole[i])
            return "the sheet's column reads " + Joined(std::vector<std::string>(after.whole.begin(), after.whole.begin() + 10)) +
                   " after rows " + std::to_string(before.top) + " to " + std::to_string(before.bottom) + " of " +
                   Joined(std::vector<std::string>(before.whole.begin(), before.whole.begin() + 10)) + " were deleted";
    return "";
}

}  // namespace datashown
