#include "apps/spreadsheet/PSheetCell.h"

#include "apps/spreadsheet/SheetDataCell.h"

void PSheetCell::AddShare(SheetCell* c) { c->flags += SheetCell::kShareUnit; }

PSheetCell& PSheetCell::operator=(const PSheetCell& other) {
    if (this != &other) *this = other.cell;
    return *this;
}

PSheetCell& PSheetCell::operator=(PSheetCell&& other) noexcept {
    if (this != &other) {
        DestroyObject();
        cell = other.cell;
        other.cell = nullptr;
    }
    return *this;
}

void PSheetCell::SetObject(SheetCell* c) {
    if (c && c->GetShareCount() >= SheetCell::kMaxShares) c = c->Clone();
    cell = c;
    if (cell) AddShare(cell);
}

PSheetCell& PSheetCell::operator=(SheetCell* c) {
    if (c == cell) return *this;
    DestroyObject();
    SetObject(c);
    return *this;
}

void PSheetCell::DestroyObject() {
    SheetCell* c = cell;
    cell = nullptr;
    if (!c) return;
    if (c->GetShareCount() >= 2)
        c->flags -= SheetCell::kShareUnit;
    else
        delete c;
}

SheetCell* PSheetCell::OwnContents() {
    if (cell && cell->GetShareCount() >= 2) {
        cell->flags -= SheetCell::kShareUnit;
        cell = cell->Clone();
        AddShare(cell);
    }
    return cell;
}

SheetCell* PSheetCell::Copy() {
    if (!cell) return nullptr;
    if (cell->GetShareCount() == 0) {
        AddShare(cell);
        return cell;
    }
    SheetCell* c = cell->Clone();
    AddShare(c);
    return c;
}

SheetDataCell* PSheetCell::AsDataCell() const {
    return cell && cell->IsDataCell() ? static_cast<SheetDataCell*>(cell) : nullptr;
}

bool PSheetCell::AdjustReferences(QDCellAdjustment& adj) {
    SheetDataCell* data = AsDataCell();
    if (!data) return false;
    alg_expr_node* moved = data->AdjustedFormula(adj);
    if (!moved) return false;
    static_cast<SheetDataCell*>(OwnContents())->SetFormula(moved);
    return true;
}
