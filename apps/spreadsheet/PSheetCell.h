// A counted handle on a cell. The sheet, its clipboard copies and undo
// records share cells through these handles until one side writes: the
// share count lives in the cell's own attribute word (7 bits), and a
// holder that changes a cell first makes it private with OwnContents.
#pragma once

#include "apps/spreadsheet/SheetCell.h"

class QDCellAdjustment;
class SheetDataCell;

class PSheetCell {
public:
    PSheetCell() = default;
    explicit PSheetCell(SheetCell* c) { SetObject(c); }
    PSheetCell(const PSheetCell& other) { SetObject(other.cell); }
    PSheetCell& operator=(const PSheetCell& other);
    PSheetCell(PSheetCell&& other) noexcept : cell(other.cell) { other.cell = nullptr; }
    PSheetCell& operator=(PSheetCell&& other) noexcept;
    ~PSheetCell() { DestroyObject(); }

    // Holds c (null empties the handle) and counts it. A cell that already
    // has the most holders its count can tell is copied instead, so the
    // count never runs into the bits above it.
    void SetObject(SheetCell* c);
    // As SetObject after releasing the old cell; the same cell is kept.
    PSheetCell& operator=(SheetCell* c);
    // Lets go: a shared cell is uncounted, an unshared one deleted.
    void DestroyObject();
    // The handle's cell made private before a write (a shared cell is
    // replaced by a clone of its own); null for an empty handle.
    SheetCell* OwnContents();
    // A cell for a new holder: this one while no handle holds it yet (its
    // count becomes 1), else a clone with count 1.
    SheetCell* Copy();
    // The cell when it is a data cell, else null.
    SheetDataCell* AsDataCell() const;

    // Moves the references of the formula for an insertion or deletion; a
    // cell that changes is made private first. Answers whether it changed.
    bool AdjustReferences(QDCellAdjustment& adj);

    SheetCell* Get() const { return cell; }
    SheetCell* operator->() const { return cell; }
    explicit operator bool() const { return cell != nullptr; }

    SheetCell* cell = nullptr;

private:
    static void AddShare(SheetCell* c);
};
