/*
 * Steps toolbar buttons through the entries of a list. Each change of entry goes through
 * QDShowEntry, and SetIndex stores the new index only when that succeeds, so a refused index
 * leaves the button as it was. Pointer messages and SendSignal drive the steps, with the entry
 * changed before the base class sends the signal.
 */
#include "toolkit/widgets/QDMultiButton.h"

#include "toolkit/kit/KitScreen.h"

namespace {

int nextIndex(const QDMultiButtonDescription* items, int i) {
    // Wraps at the end: with three entries 0, 1, 2 lead to 1, 2, 0. An empty list gives 0.
    const int n = QDMultiButtonCount(items);
    return n == 0 ? 0 : (i + 1 >= n ? 0 : i + 1);
}
}

bool QDShowEntry(KitBitmapButton* button, const QDMultiButtonDescription* items, int i) {
    if (!QDMultiButtonValid(items, i)) return false;
    button->SetBitmap(items[i].bitmap);
    button->id = items[i].id;
    if (button->IsVisible()) {
        if (KitThing::Screen()) KitThing::Screen()->Invalidate(button->clientRect);
        button->Draw();
    }
    return true;
}

// ---- multi-state -----------------------------------------------------------------------

QDMultiButton::QDMultiButton(KitRect& rect, const QDMultiButtonDescription* list, unsigned short styleValue,
                             bool second)
    : KitBitmapButton(rect, QDMultiButtonFirstBitmap(list), QDMultiButtonFirstId(list), styleValue, TypeBitmapButton, 0), items(list),
      cycleOnSignal(second ? 0 : 1), pressShowsSecond(second ? 1 : 0) {
    SetIndex(0);
}

void QDMultiButton::SetIndex(int i) {
    if (QDShowEntry(this, items, i)) currentIndex = i;
}

void QDMultiButton::IncrementBitmaps() { SetIndex(nextIndex(items, currentIndex)); }

int QDMultiButton::GetIndex(short itemId) { return QDMultiButtonIndexOf(items, (unsigned short)itemId); }

void QDMultiButton::ButtonId(unsigned short itemId) {
    const int i = QDMultiButtonIndexOf(items, itemId);
    if (i >= 0) SetIndex(i);
}

void QDMultiButton::SetDescription(const QDMultiButtonDescription* list) {
    // The id counts as a shown entry only if the old index was valid. It is saved before SetIndex
    // overwrites it.
    const bool had = QDMultiButtonValid(items, currentIndex);
    const unsigned short shown = id;
    items = list;
    const int i = had ? QDMultiButtonIndexOf(items, shown) : -1;
    // Reset first, because SetIndex changes nothing when the new list is empty. Example: id 7 was
    // at index 2 and is at index 1 in the new list, so the button ends at 1.
    currentIndex = 0;
    SetIndex(i < 0 ? 0 : i);
}

void QDMultiButton::SendSignal(unsigned char n) {
    // The constructor sets either this flag or pressShowsSecond, so a button of the press kind
    // signals without stepping.
    if (cycleOnSignal) IncrementBitmaps();
    KitBitmapButton::SendSignal(n);
}

unsigned short QDMultiButton::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgPointerDown:
        // A one-entry list has no second look to show.
        if (pressShowsSecond) SetIndex(fullRect.Contains(m.point) && QDMultiButtonValid(items, 1) ? 1 : 0);
        break;
    case MsgPointerUp:
    case MsgPointerExit:
        // Back to entry 0 before the base class sees the message, so the id is already that of
        // entry 0.
        if (pressShowsSecond) SetIndex(0);
        if (QDMultiButtonValid(items, currentIndex)) SetAnalyticsMessage(items[currentIndex].label);
        break;
    default: break;
    }
    return KitBitmapButton::Message(m);
}

// ---- toggle ------------------------------------------------------------------------------

QDToggleButton::QDToggleButton(KitRect& rect, const QDMultiButtonDescription* list, unsigned short styleValue,
                               bool on)
    : KitBitmapButton(rect, QDMultiButtonFirstBitmap(list), QDMultiButtonFirstId(list), styleValue, TypeToolbarButton, 0), items(list),
      staysOn(on ? 1 : 0) {
    SetIndex(0);
}

void QDToggleButton::SetIndex(int i) {
    if (QDShowEntry(this, items, i)) currentIndex = i;
}

void QDToggleButton::IncrementBitmaps() { SetIndex(nextIndex(items, currentIndex)); }

void QDToggleButton::SetSelected(bool on) {
    // The lock is set even when the list lacks the entry; the picture then stays unchanged.
    KitBitmapButton::SetLocked(on ? 1 : 0);
    SetIndex(on ? 1 : 0);
}

void QDToggleButton::SendSignal(unsigned char n) {
    IncrementBitmaps();
    KitBitmapButton::SendSignal(n);
}

unsigned short QDToggleButton::Message(const KitMessage& m) {
    if (m.type != MsgPointerUp) return KitBitmapButton::Message(m);
    KitScreen* scr = Screen();
    if (scr) scr->BeginDraw(this);
    // The lock flips before the signal because it decides the signal number below. A plain
    // two-entry toggle that is off becomes locked, moves to entry 1 and signals 9; the next press
    // unlocks it, returns to entry 0 and signals 10.
    KitBitmapButton::SetLocked(staysOn ? 1 : (IsLocked() ? 0 : 1));
    KitBitmapButton::Message(m);
    // Set again after the base handler has run, so the button is drawn pressed before its signal
    // goes out.
    style |= StylePressed;
    if (IsVisible()) DrawNow();
    SendSignal(IsLocked() ? 9 : 10);
    if (scr) scr->EndDraw();
    return 0;
}
