#include "apps/spreadsheet/SpreadSheetTextEchoMode.h"

#include <cstring>

#include "apps/spreadsheet/QDSpreadSheetEdit.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "toolkit/kit/KitScreen.h"

namespace {
constexpr unsigned short kEchoMsgKey = 31;
}

SpreadSheetTextEchoMode::SpreadSheetTextEchoMode(SpreadSheetWindow* grid, SheetEditOwner* owner, bool clear)
    : SpreadSheetSelectMode(grid), owner(owner), clearFirst(clear) {
    QDSpreadString* text = owner->GetEdit();
    if (text) text->UpdateUndoState();
    if (text && !clear) text->DeleteMarkedText();
    if (text) savedText = QDString(text->GetText() ? text->GetText() : "");
    UpdateText();
    if (!text || clear || savedText.Text()[0] == '=') return;
    // An edit handed over from the entry line: a picked reference always
    // lands in a formula.
    savedText = QDString("=") + savedText;
    leftText = QDString("=") + leftText;
    ++cursorOffset;
    InsertText("", false);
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
    UpdateText();
}

void SpreadSheetTextEchoMode::PasteText(const char* t) {
    QDSpreadString* text = owner->GetEdit();
    if (!text) return;
    if (clearFirst) {
        clearFirst = false;
        text->DataSet("");
    }
    UpdateText();
    InsertText(t, true);
    // The cursor follows the pasted text, so the next key goes after it.
    text->cursorIndex = static_cast<short>(cursorOffset);
}

void SpreadSheetTextEchoMode::RestoreText() {
    if (QDSpreadString* text = owner->GetEdit()) text->DataSet(savedText.Text());
    UpdateText();
}

void SpreadSheetTextEchoMode::UpdateText() {
    QDSpreadString* text = owner->GetEdit();
    const QDString whole(text && text->GetText() ? text->GetText() : "");
    cursorOffset = text ? text->cursorIndex : 0;
    if (cursorOffset < 0 || cursorOffset > whole.ByteLength()) cursorOffset = whole.ByteLength();
    leftText = whole.LeftUsingByteOffset(cursorOffset);
    rightText = whole.MidUsingByteOffset(cursorOffset);
    cursorOffset = leftText.ByteLength();
}

void SpreadSheetTextEchoMode::InsertText(const char* t, bool keep) {
    QDSpreadString* text = owner->GetEdit();
    if (!text) return;
    QDString full(leftText);
    full += rightText;
    const int s = leftText.IsEmpty() && QDSpreadString::InsertFormulaChar(full) ? 1 : 0;
    QDString inserted(t ? t : "");
    if (s == 0 && full.IsEmpty()) QDSpreadString::InsertFormulaChar(inserted);
    text->DataSet(full.Text());
    text->InsertTextAt(inserted, static_cast<short>(cursorOffset + s), false);
    if (keep) {
        leftText += inserted;
        if (s == 1) QDSpreadString::InsertFormulaChar(leftText);
        cursorOffset += inserted.ByteLength();
    }
    text->Redraw();
}

void SpreadSheetTextEchoMode::UpdateEqualsSymbol() {
    QDSpreadString* text = owner->GetEdit();
    const char* now = text && text->GetText() ? text->GetText() : "";
    if (now[0] != leftText.Text()[0]) UpdateText();
}

void SpreadSheetTextEchoMode::Clear() {
    leftText.Init("");
    rightText.Init("");
    cursorOffset = 0;
    InsertText("", false);
}

// A press picks a reference: the second range starts under the pen and its
// text stands at the entry line's cursor while the pen moves.
void SpreadSheetTextEchoMode::OnLButtonDownEvent(SCEvent& e) {
    ScreenPoint(e);
    if (clearFirst) {
        // A pick starts the entry afresh, as a typed key would.
        clearFirst = false;
        if (QDSpreadString* text = owner->GetEdit()) text->DataSet("");
        UpdateText();
    }
    UpdateEqualsSymbol();
    grid->Start2ndSelection(lastPoint);
    active = true;
    OnMouseMoveEvent(e);
}

void SpreadSheetTextEchoMode::OnMouseMoveEvent(SCEvent& e) {
    ScreenPoint(e);
    if (!active) return;
    grid->Extend2ndSelection(lastPoint);
    const QDString picked = static_cast<QDString>(grid->Get2ndSelection());
    InsertText(picked.Text(), false);
}

void SpreadSheetTextEchoMode::OnTimer() {
    if (!active) return;
    // The grid scrolled under the held pen: the range picked grows with it.
    grid->Extend2ndSelection(lastPoint);
    const QDString picked = static_cast<QDString>(grid->Get2ndSelection());
    InsertText(picked.Text(), false);
}

void SpreadSheetTextEchoMode::OnLButtonUpEvent(SCEvent& e) {
    ScreenPoint(e);
    if (!active) return;
    grid->End2ndSelection(lastPoint);
    active = false;
}
