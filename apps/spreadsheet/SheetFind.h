// The find of a sheet window (the spreadsheet's, the picture plot's): the
// last search's text and options and the search itself, kept between
// searches so that Search Again goes on after the cursor.
#pragma once

#include <memory>

#include "apps/spreadsheet/QDCellReference.h"
#include "core/QDString.h"

class QDSheetFindCellVisitor;
class QDSpreadSheetDocument;
class SpreadSheetWindow;

struct SheetFind {
    SheetFind();
    ~SheetFind();

    // The find dialog over the grid's selection (a single cell meaning the
    // whole sheet) trimmed to the cells in use, with the last text and
    // options; on OK a new search from the cursor. False on cancel.
    bool Ask(QDSpreadSheetDocument* d, SpreadSheetWindow* grid);
    // The last search goes on after the cursor; false without one.
    bool Again(SpreadSheetWindow* grid);
    // The next cell found in d; row or column 0 or below when none is.
    QDCellReference Next(QDSpreadSheetDocument* d);

    std::unique_ptr<QDSheetFindCellVisitor> visitor;
    QDString text;
    bool matchCase = false, matchEntireCell = false, byColumns = true, inValues = true;
};

// "ERROR!" / "Search String not found in range."
void ShowSearchNotFound();
