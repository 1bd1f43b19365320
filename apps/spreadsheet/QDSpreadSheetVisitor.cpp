#include "apps/spreadsheet/QDSpreadSheetVisitor.h"

#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SheetEvaluation.h"
#include "apps/spreadsheet/SheetEvaluationStatus.h"
#include "runtime/HandOver.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

// The room a walk keeps free after each cell.
constexpr unsigned kVisitMemory = 56320;

SheetDataCell* DataCell(PSheetCell& handle) { return handle.AsDataCell(); }

} // namespace

bool QDSpreadSheetVisitor::CellBreakCheck(PSheetCell& cell, bool withCell) {
    SheetDataCell* data = withCell ? DataCell(cell) : nullptr;
    if ((breakCheck && BreakCheck()) || (data && data->HasBreakExpression())) {
        if (withCell) {
            if (SheetCell* c = cell.Get()) c->SetState(2);
            document->markAllDirty = true;
        }
        QDWindow::MemoryCheck(kVisitMemory, false, false);
        stop = 1;
        return true;
    }
    if (!QDWindow::MemoryCheck(kVisitMemory, true, false)) {
        stop = 1;
        return true;
    }
    return false;
}

void QDSpreadSheetDataVisitor::ApplyToRange(QDCellRange range) {
    QDSpreadSheetDocument* d = document;
    const QDCellRange given = range;
    const bool separate = range.separateCount == 2;
    range.Normalize();
    if (clip) {
        d->Clip(range);
        // The cut may not move the second of two separate markings.
        if (separate && given.separateKind == 1) range.AbsRow1(given.AbsRow1());
        if (separate && given.separateKind == 2) range.AbsCol1(given.AbsCol1());
    }
    const int r0 = range.AbsRow0(), r1 = range.AbsRow1();
    const int c0 = range.AbsCol0(), c1 = range.AbsCol1();
    // No progress bar is shown yet: the walks stay quick enough.
    progress = 0;
    stop = 0;
    for (int col = c0; col <= c1 && !stop; ++col) {
        if (separate && given.separateKind == 2 && col != c0 && col != c1) continue;
        QDSpreadCellArray* column = d->GetColumn(col - 1);
        if (!column) {
            if (!(create && writeBack)) continue;
            column = new QDSpreadCellArray();
            d->SetColumn(col - 1, column);
        }
        for (int row = r0; row <= r1 && !stop; ++row) {
            if (separate && given.separateKind == 1 && row != r0 && row != r1) continue;
            currentRow = static_cast<short>(row);
            currentCol = static_cast<short>(col);
            PSheetCell handle(column->GetAtCell(row - 1));
            if (!handle && create) {
                SheetDataCell* made = d->CloneDefaultDataCell(QDCellReference(row, col));
                // A new cell takes its colours from its row's format first.
                const SheetCell* from = d->rowHeader.GetAtCell(row);
                if (!from) from = d->columnHeader.GetAtCell(col);
                if (!from) from = d->defaultCell.Get();
                if (from) {
                    made->SetAreaColor(from->GetAreaColor());
                    made->SetCharColor(from->GetCharColor());
                }
                handle = made;
            }
            if (!handle) continue;
            ApplyToCell(handle);
            if (writeBack) d->SetAtCell(row, col, handle.Get());
            CellBreakCheck(handle, true);
        }
    }
    d->UpdateDimFromHeaders();
}

void QDSheetResetStatusVisitor::ApplyToCell(PSheetCell& cell) {
    SheetCell* c = cell.Get();
    const int s = c->GetState();
    c->SetState(s == 5 || s == 6 || s == 2 ? 2 : 0);
}

void QDSheetSetDirtyStatusVisitor::ApplyToCell(PSheetCell& cell) { cell.Get()->SetState(2); }

void QDSheetComputeStatusVisitor::ApplyToCell(PSheetCell& cell) {
    status = AndStatus(status, EvaluateCell(cell.Get()));
    if (status == 5 || status == 6) stop = 1;
}

void QDSheetEvaluateVisitor::ApplyToCell(PSheetCell& cell) { EvaluateCell(cell.Get()); }

void QDSheetAdjustRefVisitor::ApplyToCell(PSheetCell& cell) { cell.AdjustReferences(adjustment); }
