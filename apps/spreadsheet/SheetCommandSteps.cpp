/*
 * Runs the sheet's dialog commands and takes the entry line's text into a cell. Where setUndo is
 * called here, it comes after the dialog or the parse has succeeded and before the document
 * changes, so a cancel or a refused text leaves no needless undo step. After a successful change
 * of contents the sheet is evaluated before the change is announced, so that whoever is told finds
 * computed values. The entry line's messages are turned into calls on the owner, which opens,
 * accepts or closes the edit.
 */
#include "apps/spreadsheet/SheetCommandSteps.h"

#include "apps/graph-app/ColorSettings.h"
#include "apps/spreadsheet/MCSImportExport.h"
#include "apps/spreadsheet/QDAlphaToolbar.h"
#include "apps/spreadsheet/QDSheetFormatVisitors.h"
#include "apps/spreadsheet/QDSheetSortColVisitor.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDialogs.h"
#include "apps/spreadsheet/QDSpreadSheetEdit.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SheetDrawingPair.h"
#include "apps/spreadsheet/SheetEditOwner.h"
#include "apps/spreadsheet/SheetErrors.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"

namespace {

constexpr unsigned short kFocusLeaving = 49, kEditOpened = 2801, kEditClosed = 2802;

} // namespace

void ShowAlphaPane(QDAlphaToolbar* toolbar) {
    if (!toolbar || toolbar->AlphaShown()) return;
    toolbar->ActivateAlpha();
    // The pane is switched even while the toolbar is hidden; just the drawing is skipped then.
    if (!toolbar->IsVisible()) return;
    SheetDrawingPair pair(toolbar);
    if (KitScreen* s = KitThing::Screen()) s->Invalidate(toolbar->fullRect);
    toolbar->Draw();
}

bool ImportVariableIntoSheet(QDSpreadSheetDocument* d, SpreadSheetWindow* grid, const SheetUndoStep& setUndo,
                             QDCellReference& cell, QDCellRange& area) {
    if (!d || !grid) return false;
    cell = grid->GetSelection().First();
    cell.ClipToGrid();
    QDString path;
    // The order matters: a cancelled dialog ends the test before setUndo runs, so no step is
    // recorded for it.
    if (!ImportDialog(cell, path) || !setUndo()) return false;
    CalcBusyDispON();
    MCSImport import(path, cell.row, cell.col, d);
    if (const int code = import.ImportFromMCS()) {
        SSErrWin(code);
        return false;
    }
    grid->EvaluateSheet();
    d->SendChangedData();
    // Tested after the evaluation and the announcement, because an import that leaves no area may
    // still have written cells that other formulas depend on.
    if (import.firstCell.InHeader()) return false;
    area = QDCellRange();
    area.SetFirst(import.firstCell);
    area.SetSecond(import.lastCell);
    return true;
}

void SortSheetRange(QDSpreadSheetDocument* d, SpreadSheetWindow* grid, bool ascending, QDCellRange& range,
                    int column) {
    QDSheetSortColVisitor sorter(d, range, ascending, column);
    sorter.SortRange();
    grid->EvaluateSheet();
    grid->Redraw(false);
    d->SendChangedData();
}

void StyleSheetRange(KitThing* window, QDSpreadSheetDocument* d, SpreadSheetWindow* grid, const QDCellRange& range,
                     const SheetUndoStep& setUndo) {
    StyleSetting setting;
    d->SetPreSettingDialog(setting, range);
    // Zero is a cancel; another answer is handed on to say which part of the setting applies.
    const int which = StyleSettingDialog(setting);
    if (!which) {
        grid->Redraw(false);
        return;
    }
    {
        // The braces end the pair's life before the change is announced below.
        SheetDrawingPair pair(window);
        // The grid gets the first say. When it takes the setting itself, neither setUndo nor
        // SetCellColor runs; otherwise the range is coloured once the step back exists.
        if (!grid->SetColorAttribute(setting, static_cast<unsigned char>(which)) && setUndo()) {
            d->SetCellColor(setting, range, static_cast<unsigned char>(which));
            grid->Redraw(false);
        }
    }
    d->SendChangedData();
}

bool FillSequenceAtCursor(QDSpreadSheetDocument* d, SpreadSheetWindow* grid, const SheetUndoStep& setUndo,
                          QDCellReference& start) {
    // The cursor is the dialog's starting proposal; start is overwritten even when the user
    // cancels.
    start = grid->GetCursor();
    QDExpression list;
    if (!SequenceDialog(start, list)) {
        grid->Redraw(false);
        return false;
    }
    if (!setUndo()) return false;
    d->Sequence(start, list);
    grid->EvaluateSheet();
    return true;
}

bool SheetEntryLineMessage(SheetEditOwner& owner, QDSpreadSheetEdit* entryLine, SpreadSheetWindow* grid,
                           const KitMessage& m, unsigned short& answer) {
    answer = 0;
    switch (m.type) {
    case kEditOpened: owner.ActivateEdit(); return true;
    case kEditClosed: {
        KitPresentationManager* pm = KitThing::Presentation();
        // The edit stays open when the grid holds the input or is in text echo mode, since typing
        // then goes on in the grid.
        if (!(pm && pm->inputThing == grid) && owner.Editing() && !(grid && grid->InTextEchoMode()))
            owner.DeactivateEdit();
        return true;
    }
    case kFocusLeaving:
        // The toolkit asks the focus owner, which passes the question up:
        // the target is the entry line's field, the pointer the thing that
        // takes the focus.
        if (!owner.Editing() || !entryLine || !grid || m.target != entryLine->text || m.pointer != grid) return false;
        // A cell tapped after "mean(" or into a formula goes into the text
        // as a reference: the grid carries the edit on.
        if (entryLine->ShouldInsertCellText()) grid->ContinueEditInTextEcho();
        else answer = owner.AcceptEdit(false) ? 0 : 1;
        return true;
    // False leaves the message to the window's own handling, with answer at 0.
    default: return false;
    }
}

int StoreEntryInCell(QDModuleWindow* window, QDSpreadSheetDocument* d, SpreadSheetWindow* grid,
                     QDSpreadSheetEdit* entryLine, const QDCellReference& at, SheetDataCell* old, const QDString& text,
                     const SheetUndoStep& setUndo) {
    // The parse works on a separate copy, so a refused text cannot touch the stored cell. The copy
    // belongs to this function until SetCell, hence the delete on both early returns.
    SheetDataCell* cell = old ? static_cast<SheetDataCell*>(old->Clone()) : d->CloneDefaultDataCell(at);
    int position = 0;
    if (cell->SetFromEdit(text.Text(), &position, true, false) != 0) {
        delete cell;
        // A smaller position leaves the cursor where it is. For a formula the position already
        // counts the equals sign: a fault at offset 3 behind it arrives as 4.
        if (position >= 2) entryLine->SetCursorPosByIndex(position);
        entryLine->Redraw();
        return -1;
    }
    // Without room for the step back the entry is not taken.
    if (!setUndo()) {
        delete cell;
        return 0;
    }
    d->SetCell(at, cell);
    grid->EvaluateSheet();
    d->OnChangedData(window);
    return 1;
}
