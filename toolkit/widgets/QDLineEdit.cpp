/*
 * Puts a copy and a paste button at the right end of the edit field and draws the field around
 * them. The buttons are children of the field, and PositionButtons derives their places and the
 * narrower text area from the outer rectangle. Their clicks come back as messages, which Message
 * turns into the ordinary copy and paste. Draw paints the frame and background and then calls
 * StringDraw under a clip limited to the text area; StringDraw hands a selected text on to
 * DrawMarked.
 */
#include "toolkit/widgets/QDLineEdit.h"

#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitInputCursor.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitFieldArt.h"

namespace {
constexpr unsigned short kButtonStyle = 0x8002;

void prepareButton(KitButton* b) {
    b->type = KitBitmapButton::TypeToolbarButton;
    b->AddStatus(KitThing::StatusNonClient);
    // Without this status a tap on the button does not take the focus from the edit field.
    b->RemoveStatus(KitThing::StatusAcceptsFocus);
}

void drawFace(KitButton* b, KitBitmap* plain, KitBitmap* pressed) {
    KitScreen* scr = KitThing::Screen();
    if (!scr) return;
    scr->BeginDraw(b);
    scr->Bitmap(b, KitPoint(b->clientRect.left, b->clientRect.top), (b->style & KitButton::StylePressed) ? pressed : plain,
                0, 0);
    scr->EndDraw();
}

void editLine(KitScreen* scr, KitThing* t, int x1, int y1, int x2, int y2, unsigned short c) {
    scr->Line(t, (short)x1, (short)y1, (short)x2, (short)y2, KitColor(c, c, 0), 1, 0);
}
}

QDCopyButton::QDCopyButton() : KitButton(KitRect(0, 0, 0, 0), QDLineEdit::IdCopy, kButtonStyle) { prepareButton(this); }

void QDCopyButton::Draw() { drawFace(this, &gbCopyBtn, &gbCopyBtn_select); }

QDPasteButton::QDPasteButton() : KitButton(KitRect(0, 0, 0, 0), QDLineEdit::IdPaste, kButtonStyle) {
    prepareButton(this);
}

void QDPasteButton::Draw() { drawFace(this, &gbPasteBtn, &gbPasteBtn_select); }

// ---- line edit ----------------------------------------------------------------

QDLineEdit::QDLineEdit(const KitRect& rect, const char* s, unsigned short idValue, unsigned short styleValue,
                       short maxLen)
    : QDKitString(rect, s, idValue, styleValue, maxLen) {
    AddButtons();
}

QDLineEdit::QDLineEdit(short x, short y, short width, const char* s, unsigned short idValue,
                       unsigned short styleValue, short maxLen)
    : QDKitString(x, y, width, s, idValue, styleValue, maxLen) {
    AddButtons();
}

QDLineEdit::QDLineEdit(short x, short y, const char* s, unsigned short idValue, unsigned short styleValue,
                       short maxLen)
    : QDKitString(x, y, s, idValue, styleValue, maxLen) {
    AddButtons();
}

// Called from the constructor bodies, when the base class has already set fullRect. The buttons
// start with empty rectangles and get their size from PositionButtons.
void QDLineEdit::AddButtons() {
    copyButton = new QDCopyButton();
    pasteButton = new QDPasteButton();
    Add(copyButton, 0);
    Add(pasteButton, 0);
    PositionButtons();
}

// Measures from the right edge: with right at 200 and top at 10, copy spans x 135 to 167, paste
// 168 to 200, both y 12 to 33, and the text area ends at 133.
void QDLineEdit::PositionButtons() {
    const short L = fullRect.left, T = fullRect.top, R = fullRect.right, B = fullRect.bottom;
    if (copyButton) copyButton->Resize(KitRect((short)(R - 65), (short)(T + 2), (short)(R - 33), (short)(T + 23)));
    if (pasteButton) pasteButton->Resize(KitRect((short)(R - 32), (short)(T + 2), R, (short)(T + 23)));
    for (KitButton* b : {(KitButton*)copyButton, (KitButton*)pasteButton})
        if (b) b->clientRect = b->fullRect;
    clientRect = KitRect((short)(L + 4), (short)(T + 5), (short)(R - 67), (short)(B - 3));
    QDKitString::Resize(fullRect);
}

unsigned short QDLineEdit::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgShow:
        PositionButtons();
        return KitString::Message(m);
    case MsgCopyClicked: Message(KitMessage(MsgCopy, this, this)); return 0;
    // Sent through this class's own Message, so a paste by button reaches QDKitString and gets the
    // same undo record as any other paste.
    case MsgPasteClicked: Message(KitMessage(MsgPaste, this, this)); return 0;
    default: return QDKitString::Message(m);
    }
}

void QDLineEdit::Draw() {
    KitScreen* scr = Screen();
    if (!scr) return;
    const short L = fullRect.left, T = fullRect.top, R = fullRect.right, B = fullRect.bottom;
    scr->BeginDraw(this);
    DrawSunkenField(this, KitRect(L, (short)(T + 1), R, B), (short)(R - 67));
    // The separator runs in the pixel column just left of the button, outside the text area.
    if (copyButton) editLine(scr, this, copyButton->fullRect.left - 1, T + 1, copyButton->fullRect.left - 1, B, 0x8410);
    if (pasteButton)
        editLine(scr, this, pasteButton->fullRect.left - 1, T + 1, pasteButton->fullRect.left - 1, B, 0x8410);
    scr->Rectangle(this, clientRect, KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 1, 0, 0);
    const KitRect keep = clipRect;
    // Narrowed so that long text cannot run into the buttons, and restored before the drawing
    // ends.
    clipRect &= clientRect;
    StringDraw();
    clipRect = keep;
    scr->EndDraw();
}

// While editing, the cursor is hidden before the background is painted and put back after the
// text, if this field still owns it.
void QDLineEdit::StringDraw() {
    KitScreen* scr = Screen();
    if (!parent || !scr) return;
    KitColor colour(colors[2], colors[0], 0);
    const bool editing = (editFlags & EditEditing) != 0;
    if (editing) HideCursor();
    scr->Rectangle(this, fullRect, colour, 0, 0, 0);
    KitString::StandardBorder(colors[0]);
    if (text) {
        if (HasSelection()) {
            DrawMarked();
        } else {
            // The byte count below depends on lastVisible, so it is refreshed first. A first index
            // of 3 and a last of 9 with single-byte characters give 7 bytes.
            lastVisible = GetLastVisibleChar(firstVisible);
            if (lastVisible >= firstVisible) {
                const int keepShadow = shadowMode;
                shadowMode = 0;
                DrawText(KitPoint(clientRect.left, clientRect.top), text + firstVisible, colour, font,
                         (short)(lastVisible + CharSize(lastVisible) - firstVisible));
                shadowMode = keepShadow;
            }
        }
    }
    if (editing && KitInputCursor::GetCursorOwner() == this)
        if (KitTextInputCursor* c = KitTextInputCursor::mpKitTextInputCursor) c->ActivateCursor(cursorPos, 0, -1);
    DrawChildren();
}

// Draws the visible text as three runs, before, inside and after the selection, with the selected
// one in its own colours.
void QDLineEdit::DrawMarked() {
    KitScreen* scr = Screen();
    if (!scr || !text) return;
    scr->Invalidate(clientRect);
    scr->BeginDraw(this);
    const KitRect keep = clipRect;
    clipRect &= clientRect;
    KitColor normal(colors[2], colors[0], 0);
    KitColor selected(colors[3], colors[1], KitColor::Fill);
    scr->Rectangle(this, clientRect, KitColor(colors[0], colors[0], KitColor::Fill), 0, 0, 0);
    lastVisible = GetLastVisibleChar(firstVisible);
    const short end = lastVisible >= firstVisible ? (short)(lastVisible + CharSize(lastVisible)) : firstVisible;
    short x = clientRect.left;
    const int keepShadow = shadowMode;
    shadowMode = 0;
    // Cuts a run to the visible range, draws it and moves x on by its width, so that the next run
    // joins it. With bytes 4 to 12 visible and 2 to 6 selected, the first run is empty, the second
    // covers 4 to 6 and the third 6 to 12.
    auto run = [&](short from, short to, KitColor& c) {
        if (from < firstVisible) from = firstVisible;
        if (to > end) to = end;
        if (from >= to) return;
        DrawText(KitPoint(x, clientRect.top), text + from, c, font, (short)(to - from));
        x = (short)(x + WidthOf(from, to));
    };
    run(firstVisible, markStart, normal);
    run(markStart, markEnd, selected);
    run(markEnd, end, normal);
    shadowMode = keepShadow;
    clipRect = keep;
    scr->EndDraw();
}
