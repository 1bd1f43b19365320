// The grid's mode while a cell is typed into from the grid: the grid keeps
// the focus and hands every typed key to the entry line of the spreadsheet
// window, so the text grows there; ESC gives back the text the entry line
// had when the edit began. The pen picks cell references into the text at
// its cursor: a press starts a second, outlined range on the grid, and the
// reference (or range) under the pen is shown in the entry line until the
// pen is lifted.
#pragma once

#include "apps/spreadsheet/SpreadSheetModes.h"
#include "core/QDString.h"

class SheetEditOwner;

class SpreadSheetTextEchoMode : public SpreadSheetSelectMode {
public:
    // clear: the typing replaces the entry line's text (a fresh edit).
    SpreadSheetTextEchoMode(SpreadSheetWindow* grid, SheetEditOwner* owner, bool clear);
    SpreadSheetTextEchoMode(const SpreadSheetTextEchoMode&) = default;

    int Id() override { return 6; }
    SCWMode* Clone() override { return new SpreadSheetTextEchoMode(*this); }
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    void OnTimer() override;

    // The key typed into the entry line at its cursor.
    void InsertKey(unsigned short key);
    void RestoreText();
    // The entry line's text split at its cursor.
    void UpdateText();
    // t shown at the cursor; kept (the cursor after it) or, without keep,
    // replaced by the next insertion.
    void InsertText(const char* t, bool keep);
    // A whole text typed at once (a command name from a menu): it begins a
    // fresh edit as a typed key does, and an empty line takes "=" before a
    // text ending in "(".
    void PasteText(const char* t);
    void UpdateEqualsSymbol();
    void Clear();

private:
    SheetEditOwner* owner;
    QDString savedText;
    bool clearFirst;
    int cursorOffset = 0;
    QDString leftText;
    QDString rightText;
};
