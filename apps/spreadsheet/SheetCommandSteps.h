// Steps of the sheet commands that the spreadsheet's window and the picture
// plot's sheet run alike; each window keeps what differs (which cells a
// command may touch, where the cursor goes after it). setUndo makes the
// window's step back and answers whether it could; nothing changes
// without one.
#pragma once

#include <functional>

#include "apps/spreadsheet/QDCellRange.h"
#include "apps/spreadsheet/QDCellReference.h"

class KitThing;
class QDModuleWindow;
class QDString;
class SheetDataCell;
class QDSpreadSheetEdit;
class SheetEditOwner;
struct KitMessage;
class QDAlphaToolbar;
class QDSpreadSheetDocument;
class SpreadSheetWindow;

using SheetUndoStep = std::function<bool()>;

// The toolbar's alphabetic pane shown for an edit (drawn when visible).
void ShowAlphaPane(QDAlphaToolbar* toolbar);

// The import dialog from the top-left cell of the grid's selection (kept
// inside the grid); on OK the variable is imported there. An error is
// shown. True when cells were written, with the area in area and the
// start cell in cell; an import stopped at the sheet's edge leaves no area
// (false, the cells written stay).
bool ImportVariableIntoSheet(QDSpreadSheetDocument* d, SpreadSheetWindow* grid, const SheetUndoStep& setUndo,
                             QDCellReference& cell, QDCellRange& area);

// The range sorted by the column (the step back taken by the caller), the
// sheet evaluated, the grid redrawn and the change announced.
void SortSheetRange(QDSpreadSheetDocument* d, SpreadSheetWindow* grid, bool ascending, QDCellRange& range,
                    int column);

// The style dialog over the range; on OK the grid applies the setting, or
// else the sheet colours the range; the change is announced. Cancel
// redraws the grid.
void StyleSheetRange(KitThing* window, QDSpreadSheetDocument* d, SpreadSheetWindow* grid, const QDCellRange& range,
                     const SheetUndoStep& setUndo);

// The sequence dialog at the grid cursor; on OK the sequence filled from
// its start cell (in start) and the sheet evaluated: true. Cancel redraws
// the grid.
bool FillSequenceAtCursor(QDSpreadSheetDocument* d, SpreadSheetWindow* grid, const SheetUndoStep& setUndo,
                          QDCellReference& start);

// The entry line's part of a sheet window's messages: an edit opened
// (2801) or closed (2802), and the focus leaving the entry line for the
// grid (49): the entry is taken first, and refused text keeps the focus
// (answer 1), unless the tapped cell goes into the text as a reference.
// True when the message was the entry line's, with the answer.
bool SheetEntryLineMessage(SheetEditOwner& owner, QDSpreadSheetEdit* entryLine, SpreadSheetWindow* grid,
                           const KitMessage& m, unsigned short& answer);

// The entry line's text into the cell at (a copy of old, or of the sheet's
// default cell there): -1 when the cell refuses it (the entry line's
// cursor put on the fault, the cell unchanged); 1 when stored with the
// step back setUndo makes (the sheet evaluated and told that window
// changed it); 0 without a step back (nothing stored).
int StoreEntryInCell(QDModuleWindow* window, QDSpreadSheetDocument* d, SpreadSheetWindow* grid,
                     QDSpreadSheetEdit* entryLine, const QDCellReference& at, SheetDataCell* old, const QDString& text,
                     const SheetUndoStep& setUndo);
