// The window around a grid that edits its cells through an entry line (the
// spreadsheet's window, the picture plot's sheet): what the grid asks of it
// while a cell is typed into from the grid.
#pragma once

class QDSpreadString;

class SheetEditOwner {
public:
    virtual ~SheetEditOwner() = default;
    // The entry line's text field.
    virtual QDSpreadString* GetEdit() const = 0;
    // A tapped cell goes into the text as a reference.
    virtual bool ShouldInsertCellText() const = 0;
    virtual bool Editing() const = 0;
    virtual void ActivateEdit() = 0;
    // Stores the entry in the cursor cell; false (the edit stays open) when
    // it is refused.
    virtual bool AcceptEdit(bool moveFocus) = 0;
    virtual void DeactivateEdit() = 0;
    virtual void UpdateCellInfo(bool force) = 0;
};
