/*
 * Keeps soft keys and their window out of the focus, lays keys out edge on edge and paints white
 * behind them before they draw themselves. The shift keyboard adds latches, and a change made
 * through its methods redraws the window so that keys read the new state.
 */
#include "mathedit/keyboard/QDKeyboard.h"

#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "toolkit/kit/KitScreen.h"

namespace {

constexpr unsigned short kEmptyKey = 0x4000;

void keepOffFocus(KitThing* t) {
    t->RemoveStatus(KitThing::StatusAcceptsFocus);
    t->AddStatus(KitThing::StatusInFront);
}

} // namespace

QDKeyboard::QDKeyboard(const KitRect& rect, unsigned short styleBits) : KitWindow(rect, styleBits) {
    colors[0] = 0xFFFF;
    keepOffFocus(this);
}

// The status bits are set before the base call, because that call may already draw the key.
void QDKeyboard::Add(KitThing* thing, int draw) {
    if (!thing)
        return;
    keepOffFocus(thing);
    KitWindow::Add(thing, draw);
}

void QDKeyboard::AddToEnd(KitThing* thing, int draw) {
    if (!thing)
        return;
    keepOffFocus(thing);
    KitThing::AddToEnd(thing, draw);
}

void QDKeyboard::Redraw() {
    if (KitScreen* screen = Screen())
        screen->Invalidate(fullRect);
    Draw();
}

void QDKeyboard::Draw() {
    KitScreen* screen = Screen();
    if ((style & kEmptyKey) || !screen)
        return;
    screen->BeginDraw(this);
    DrawFrame(1);
    // The white backgrounds must come before DrawChildren, or they would cover the keys.
    for (KitThing* c = first; c; c = c->next)
        if (!(c->style & kEmptyKey))
            screen->Rectangle(this, c->fullRect, KitColor(0xFFFF, 0xFFFF, 0), 0, 0, 0);
    DrawChildren();
    if (vScroll && hScroll)
        FillScrollCorner();
    screen->EndDraw();
}

void QDKeyboard::ClearChildMargins(short m) {
    KitScreen* screen = Screen();
    if (!screen || m <= 0)
        return;
    for (KitThing* c = first; c; c = c->next) {
        if (c->style & kEmptyKey)
            continue;
        KitRect r = c->fullRect;
        r += m;
        screen->Rectangle(this, r, KitColor(0xFFFF, 0xFFFF, 0), m, 0, 0);
    }
}

// Moves by right minus left, so 10..30 becomes 30..50 and the two keys share the line at 30.
void QDKeyboard::NextPositionRight() { nextPosition.Shift(static_cast<short>(nextPosition.right - nextPosition.left), 0); }

void QDKeyboard::NextPositionUnder() { nextPosition.Shift(0, static_cast<short>(nextPosition.bottom - nextPosition.top)); }

void QDKeyboard::SetToNextPosition(KitThing* t) {
    if (!t)
        return;
    KitRect r = t->fullRect;
    r.MoveTo(nextPosition.left, nextPosition.top);
    t->Resize(r);
    // Takes over this key's size too, so the next step moves by its width or height.
    nextPosition = t->fullRect;
}

ShiftKeyboard::ShiftKeyboard(const KitRect& rect) : QDKeyboard(rect, 0x21) {}

// Only the value 1 makes a keyboard follow the shared latch; otherwise the answer is 0.
int ShiftKeyboard::GetLine() const { return lineEnabled == 1 ? QDKeyboardInstance::m_lineMode : 0; }

// Flips the latch for all keyboards but redraws only this one.
void ShiftKeyboard::ToggleLine() {
    QDKeyboardInstance::m_lineMode = QDKeyboardInstance::m_lineMode ? 0 : 1;
    Redraw();
}

void ShiftKeyboard::ReleaseShift() {
    if (!shift)
        return;
    shift = 0;
    Redraw();
}

unsigned short ShiftKeyboard::Message(const KitMessage& m) {
    // Caps lock and Line survive hiding. The field is cleared directly because ReleaseShift would
    // also redraw.
    if (m.type == MsgHide)
        shift = 0; // the keyboard was taken off the screen
    return KitWindow::Message(m);
}
