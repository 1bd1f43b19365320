/*
 * Runs a find in steps: Ask builds a visitor from the dialog's answers, Again moves that visitor's
 * start to the cursor, and Next asks it for a cell. The visitor carries range and options between
 * the calls, so Again and Next need an earlier Ask that was confirmed; without one they answer
 * false and (0, 0).
 */
#include "apps/spreadsheet/SheetFind.h"

#include "apps/spreadsheet/QDSheetTraverseVisitor.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDialogs.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "system/Messages.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

constexpr int kMsgErrorTitle = 340, kMsgSearchNotFound = 1606;

void StartAtCursor(QDSheetFindCellVisitor& visitor, SpreadSheetWindow* grid) {
    const QDCellReference at = grid->GetCursor();
    visitor.currentRow = at.row;
    visitor.currentCol = at.col;
}

} // namespace

SheetFind::SheetFind() = default;
SheetFind::~SheetFind() = default;

bool SheetFind::Ask(QDSpreadSheetDocument* d, SpreadSheetWindow* grid) {
    if (!d || !grid) return false;
    QDCellRange range = grid->GetSelection();
    if (range.First() == range.Second()) range.FullRange();
    d->TrimRange(range);
    // The dialog works on copies, so a cancel leaves the last text, options and visitor in place
    // for Again.
    QDString asked = text;
    bool caseToo = matchCase, entire = matchEntireCell, columns = byColumns, values = inValues;
    if (!FindCellDialog(range, asked, caseToo, entire, columns, values)) return false;
    text = asked;
    matchCase = caseToo;
    matchEntireCell = entire;
    byColumns = columns;
    inValues = values;
    visitor = std::make_unique<QDSheetFindCellVisitor>(d, range);
    visitor->matchCase = matchCase;
    visitor->entireCell = matchEntireCell;
    visitor->byColumns = byColumns;
    visitor->lookInValues = inValues;
    // A new search may match the cursor's own cell; Again sets 1 to go on behind it.
    visitor->startAfterCurrent = 0;
    StartAtCursor(*visitor, grid);
    return true;
}

bool SheetFind::Again(SpreadSheetWindow* grid) {
    if (!visitor || !grid) return false;
    visitor->startAfterCurrent = 1;
    StartAtCursor(*visitor, grid);
    return true;
}

QDCellReference SheetFind::Next(QDSpreadSheetDocument* d) {
    if (!visitor) return QDCellReference(0, 0);
    // Set on every call, so the search reads the sheet passed now rather than the one given to
    // Ask.
    visitor->document = d;
    QDString sought = text;
    return visitor->FindCell(sought);
}

void ShowSearchNotFound() { ErrorWindow(GetLangText(kMsgErrorTitle), GetLangText(kMsgSearchNotFound), true); }
