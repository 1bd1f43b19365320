/*
 * Changes the format of cells and columns, and reads or sets colours for the style dialog. The
 * visitors compare a cell's present value through the shared pointer and call OwnContents only
 * when it differs; where the shown text or the data depends on the format, the data cell is
 * updated afterwards. The width operations drive the visitor column by column and end with
 * ApplyFinish. The two colour functions of the document walk a range directly, without a visitor.
 */
#include "apps/spreadsheet/QDSheetFormatVisitors.h"

#include <algorithm>

#include "apps/graph-app/ColorSettings.h"
#include "apps/spreadsheet/PSheetCell.h"
#include "apps/spreadsheet/QDSheetTraverseVisitor.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"

namespace {

constexpr int kNarrowestFittedColumn = 20;

} // namespace

void QDSheetBoldVisitor::FormatCell(PSheetCell& cell) {
    if (cell->IsBold() != (bold != 0)) cell.OwnContents()->SetBold(bold != 0);
}

QDSheetColorVisitor::QDSheetColorVisitor(QDSpreadSheetDocument* doc, const StyleSetting& setting, unsigned char which)
    : QDSpreadSheetFormatVisitor(doc),
      charColor((which & 1) ? setting.character.value : SheetCell::kBlack),
      areaColor((which & 2) ? setting.area.value : SheetCell::kWhite),
      which(which) {
    breakCheck = 1;
}

void QDSheetColorVisitor::FormatCell(PSheetCell& cell) {
    // Each colour has its own test, so with which = 3 a cell that differs only in area colour has
    // just that one set.
    if ((which & 1) && cell->GetCharColor() != charColor) cell.OwnContents()->SetCharColor(charColor);
    if ((which & 2) && cell->GetAreaColor() != areaColor) cell.OwnContents()->SetAreaColor(areaColor);
}

void QDSheetJustifyVisitor::FormatCell(PSheetCell& cell) {
    if (cell->GetJustify() != justify) cell.OwnContents()->SetJustify(static_cast<short>(justify));
}

void QDSheetNumberFormatVisitor::FormatCell(PSheetCell& cell) {
    if (cell->GetDisplayNumber() == displayNumber && cell->GetDisplayType() == displayType) return;
    SheetCell* c = cell.OwnContents();
    c->SetDisplayNumber(displayNumber);
    c->SetDisplayType(displayType);
    // Asked for after OwnContents, so the display is renewed in the cell's own copy and not in one
    // still shared. A cell without a value has nothing to renew.
    if (SheetDataCell* data = cell.AsDataCell(); data && data->HasValue()) data->UpdateValueDisplay();
}

void QDSheetDecimalVisitor::FormatCell(PSheetCell& cell) {
    // Returning early here also spares the data update, which is needed only when the mode really
    // changes.
    if (cell->GetDecimalMode() == (decimal != 0)) return;
    cell.OwnContents()->SetDecimalMode(decimal != 0);
    if (SheetDataCell* data = cell.AsDataCell()) data->UpdateDecimalMode();
}

void QDSheetEvalModeVisitor::FormatCell(PSheetCell& cell) {
    if (cell->GetEvalMode() == (evalMode != 0)) return;
    cell.OwnContents()->SetEvalMode(evalMode != 0);
    if (SheetDataCell* data = cell.AsDataCell()) data->UpdateEvalMode();
}

void QDSheetSetWidthVisitor::FormatCell(PSheetCell& cell) {
    // Compared with the capped width: a request above kMaxWidth counts as equal for a column
    // already at the maximum, which then stays shared.
    if (width != 0 && cell->GetWidth() != std::min(width, static_cast<int>(SheetCell::kMaxWidth)))
        cell.OwnContents()->SetWidth(static_cast<short>(width));
}

void QDSheetSetWidthVisitor::SetWidth(const QDCellRange& range, int w) {
    // Set before any column is formatted, because FormatCell takes the width from this member.
    width = w;
    if (w != 0) {
        QDCellRange r(range);
        r.Normalize();
        for (int col = r.AbsCol0(); col <= r.AbsCol1(); ++col) {
            FormatColumnHeader(col, true);
            CopyFormattingToIntersectingRow(col);
        }
    }
    ApplyFinish();
}

void QDSheetSetWidthVisitor::SetOptimumWidth(QDCellRange range) {
    document->Clip(range);
    for (int col = range.AbsCol0(); col <= range.AbsCol1(); ++col) {
        int w = 0;
        for (int row = range.AbsRow0(); row <= range.AbsRow1(); ++row) {
            const SheetCell* c = document->GetAtCell(row, col);
            // Takes the largest need in the column. Needs of 12 and 15 give 15, which is raised to
            // 20 below; needs of 34 and 51 give 51.
            if (CellHasContent(c)) w = std::max(w, static_cast<const SheetDataCell*>(c)->GetOptimumWidth());
        }
        // Still 0 when no cell had content or needed room; the column is then passed over and
        // keeps its width.
        if (w == 0) continue;
        width = std::max(w, kNarrowestFittedColumn);
        FormatColumnHeader(col, true);
    }
    ApplyFinish();
}

// ---- colours of the style dialog ------------------------------------------

namespace {

// A position's colours: the cell's, else its row's, its column's or the
// sheet's default format.
const SheetCell* ColorSource(const QDSpreadSheetDocument* d, int row, int col) {
    // The row's format wins over the column's where both exist. The answer is null if there is no
    // default cell either.
    if (const SheetCell* c = d->GetAtCell(row, col)) return c;
    if (const SheetCell* c = d->rowHeader.GetAtCell(row)) return c;
    if (const SheetCell* c = d->columnHeader.GetAtCell(col)) return c;
    return d->defaultCell.Get();
}

constexpr int kMixedItem = 3;

} // namespace

// Compares every position with the first one that has a format. Character and area colours are
// judged apart: black, black and red characters on one common area colour give the mixed item for
// characters and item 0 for the area. The walk ends early once both are mixed, since nothing
// further could change the result.
void QDSpreadSheetDocument::SetPreSettingDialog(StyleSetting& setting, QDCellRange range) {
    range.Normalize();
    if (range.AbsCol1() < range.AbsCol0()) {
        setting.Set(StyleCharColor, 0, 0);
        return;
    }
    bool first = true, charMixed = false, areaMixed = false;
    unsigned short charColor = 0, areaColor = SheetCell::kWhite;
    for (int col = range.AbsCol0(); col <= range.AbsCol1() && !(charMixed && areaMixed); ++col) {
        for (int row = range.AbsRow0(); row <= range.AbsRow1() && !(charMixed && areaMixed); ++row) {
            const SheetCell* c = ColorSource(this, row, col);
            if (!c) continue;
            if (first) {
                charColor = c->GetCharColor();
                areaColor = c->GetAreaColor();
                first = false;
                continue;
            }
            charMixed = charMixed || c->GetCharColor() != charColor;
            areaMixed = areaMixed || c->GetAreaColor() != areaColor;
        }
    }
    // A mixed item still carries the first cell's colour.
    setting.Set(StyleCharColor, charMixed ? kMixedItem : 0, charColor);
    setting.Set(StyleAreaColor, areaMixed ? kMixedItem : 0, areaColor);
}

// Puts a cell of its own at every position, even an empty one: a range of 10 rows and 3 columns
// ends up with 30 cells.
void QDSpreadSheetDocument::SetCellColor(StyleSetting& setting, QDCellRange range, unsigned char which) {
    range.Normalize();
    for (int col = range.AbsCol0(); col <= range.AbsCol1(); ++col) {
        for (int row = range.AbsRow0(); row <= range.AbsRow1(); ++row) {
            SheetCell* c = nullptr;
            if (const SheetCell* old = GetAtCell(row, col)) {
                // Coloured as a clone, so whoever shares the old cell keeps the old colours.
                c = old->Clone();
            } else {
                auto* made = new SheetDataCell;
                // The new cell starts with the format that applied at this position, so only the
                // chosen colours change.
                if (const SheetCell* format = SafeGetCell(row, col)) static_cast<SheetCell&>(*made) = *format;
                c = made;
            }
            if (which & 1) c->SetCharColor(setting.character.value);
            if (which & 2) c->SetAreaColor(setting.area.value);
            SetAtCell(row, col, c);
        }
    }
}
