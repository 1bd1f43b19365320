// The grid's mode while a cell is typed into from the grid: the grid keeps
// the focus and hands every typed key to the entry line of the spreadsheet
// window, so the text grows there; ESC gives back the text the entry line
// had when the edit began.
#pragma once

#include "core/QDString.h"
#include "mathedit/windows/SCWMode.h"

class SpreadSheetModuleWindow;
class SpreadSheetWindow;

class SpreadSheetTextEchoMode : public SCWMode {
public:
    // clear: the typing replaces the entry line's text (a fresh edit).
    SpreadSheetTextEchoMode(SpreadSheetWindow* grid, SpreadSheetModuleWindow* owner, bool clear);
    SpreadSheetTextEchoMode(const SpreadSheetTextEchoMode&) = default;

    int Id() override { return 6; }
    SCWMode* Clone() override { return new SpreadSheetTextEchoMode(*this); }

    // The key typed into the entry line at its cursor.
    void InsertKey(unsigned short key);
    void RestoreText();

private:
    SpreadSheetModuleWindow* owner;
    QDString savedText;
    bool clearFirst;
};
