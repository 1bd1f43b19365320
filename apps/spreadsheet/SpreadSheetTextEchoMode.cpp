#include "apps/spreadsheet/SpreadSheetTextEchoMode.h"

#include "apps/spreadsheet/QDSpreadSheetEdit.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"

namespace {
constexpr unsigned short kEchoMsgKey = 31;
}

SpreadSheetTextEchoMode::SpreadSheetTextEchoMode(SpreadSheetWindow* grid, SpreadSheetModuleWindow* owner, bool clear)
    : SCWMode(grid), owner(owner), clearFirst(clear) {
    if (QDSpreadString* text = owner->GetEdit()) savedText = QDString(text->GetText() ? text->GetText() : "");
}

void SpreadSheetTextEchoMode::InsertKey(unsigned short key) {
    QDSpreadString* text = owner->GetEdit();
    if (!text) return;
    if (clearFirst) {
        // The first key of an edit begun on the grid replaces the cell's text.
        clearFirst = false;
        text->DataSet("");
    }
    KitMessage m(kEchoMsgKey, text, text);
    m.SetKeyMessage(key);
    text->Message(m);
}

void SpreadSheetTextEchoMode::RestoreText() {
    if (QDSpreadString* text = owner->GetEdit()) text->DataSet(savedText.Text());
}
