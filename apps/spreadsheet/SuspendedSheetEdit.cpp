/*
 * Holds one interrupted entry-line edit between a focus loss and its return. Suspend copies text,
 * cursor and cell before it resets the grid's mode; Resume does nothing unless on is set and
 * clears it first, so a kept edit is given back once.
 */
#include "apps/spreadsheet/SuspendedSheetEdit.h"

#include "apps/spreadsheet/QDSpreadSheetEdit.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"

void SuspendedSheetEdit::Suspend(QDSpreadSheetEdit* entryLine, SpreadSheetWindow* grid) {
    if (on) return;
    // Without an entry line or grid the edit is kept as empty text and cell (1, 1).
    text = entryLine ? entryLine->DataGet() : QDString("");
    cursor = entryLine && entryLine->text ? entryLine->text->cursorIndex : 0;
    cell = grid ? grid->GetCursor() : QDCellReference(1, 1);
    on = true;
    if (grid) grid->SetDefaultMode();
}

bool SuspendedSheetEdit::Resume(KitThing* window, QDSpreadSheetEdit* entryLine, SpreadSheetWindow* grid) {
    if (!on) return false;
    on = false;
    if (grid) {
        grid->SetWaitForDropMode();
        grid->ToggleSelection(false);
        grid->SetCellCursor(cell, true);
    }
    if (entryLine && entryLine->text) {
        // The entry line takes the focus (which opens the edit state again)
        // with the text as it was left.
        window->MoveFocusTree(entryLine->text);
        entryLine->DataSet(text.Text());
        // The index counts within the restored text, so DataSet must come first.
        entryLine->SetCursorPosByIndex(cursor);
        entryLine->Redraw();
    }
    text = QDString("");
    return true;
}
