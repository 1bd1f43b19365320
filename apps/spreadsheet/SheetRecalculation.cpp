// Recalculation of a whole sheet in one pass.
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/QDSpreadSheetVisitor.h"
#include "apps/spreadsheet/SheetEvaluation.h"
#include "apps/spreadsheet/SheetEvaluationStatus.h"
#include "core/storage/ClibFolders.h"

void QDSpreadSheetDocument::Evaluate() {
    // A walk that a break interrupted leaves states half reset: the next
    // pass then starts with every cell to be evaluated.
    if (markAllDirty) {
        QDSheetSetDirtyStatusVisitor dirty(this);
        dirty.VisitSheet();
    } else {
        ResetSheetStatus(this);
    }
    markAllDirty = false;
    {
        ActiveSheetScope scope(this);
        QDSheetEvaluateVisitor visitor(this);
        visitor.breakCheck = 1;
        visitor.progress = 1;
        visitor.VisitSheet();
    }
    needsEvaluation = false;
    ClibReDrawCheck(228);
}

void QDSpreadSheetDocument::ReEvaluate() {
    QDSheetSetDirtyStatusVisitor dirty(this);
    dirty.VisitSheet();
    SendChangedData();
}
