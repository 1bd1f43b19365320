// An entry-line edit set aside when its sheet window loses the focus (the
// spreadsheet's window, the picture plot's sheet): the text, its cursor
// and the cell, given back when the focus returns.
#pragma once

#include "apps/spreadsheet/QDCellReference.h"
#include "core/QDString.h"

class KitThing;
class QDSpreadSheetEdit;
class SpreadSheetWindow;

struct SuspendedSheetEdit {
    // Keeps the edit (a second loss keeps the first) and clears the grid's
    // modes.
    void Suspend(QDSpreadSheetEdit* entryLine, SpreadSheetWindow* grid);
    // The grid's cursor back on the cell and the entry line, focused by
    // window, with the text and its cursor; false when nothing was kept.
    bool Resume(KitThing* window, QDSpreadSheetEdit* entryLine, SpreadSheetWindow* grid);

    bool on = false;
    QDString text;
    int cursor = 0;
    QDCellReference cell;
};
