/*
 * Draws one line of a list from the record it is pointed at, and turns a pen lift into a toggled
 * check or a selection, each reported by a signal. The line holds its own check and selection
 * state, while the records are only pointed at and may be null, which leaves the line blank.
 * Selecting one line clears its siblings through their common parent. AddValLines builds a window
 * with a scroll bar and a column of such lines, still without records.
 */
#include "apps/storage/ValLineControl.h"

#include "apps/storage/VariableDispList.h"
#include "system/FolderDispList.h"
#include "toolkit/kit/KitButtonArt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/KitScrollBar.h"

namespace {
constexpr unsigned short kDimText = 0x5ACB;
const char kLockMark[] = "\xEE\x7B";
} // namespace

// The folder supplies only the button text; folderRecord stays null until it is set from outside.
ValLineControl::ValLineControl(const KitRect& rect, _FOLDERDISPLISTSTRUCT* folder, unsigned short lineId,
                               unsigned short lineStyle)
    : KitButton(rect, lineId, lineStyle), KitTextThing(folder ? folder->name : "", 0x2000, 6) {
    Init();
}

// The record is not used: its pointer type alone picks this form.
ValLineControl::ValLineControl(const KitRect& rect, _VALDISPLISTSTRUCT*, unsigned short lineId,
                               unsigned short lineStyle)
    : KitButton(rect, lineId, lineStyle), KitTextThing(" ", 0x2000, 6) {
    variableForm = 1;
    Init();
}

void ValLineControl::Init() {
    type = TypeValLine;
    signalMask = 0x1F04;
    status |= StatusAcceptsFocus;
}

const char* ValLineControl::RecordName() const {
    if (variableForm) return variableRecord ? variableRecord->name : "";
    return folderRecord ? folderRecord->name : "";
}

void ValLineControl::SetSelected(int on, int notify) {
    if (!on) {
        if (!IsSelected()) return;
        selected = 0;
        if (notify == 1) SignalIfAllowed(SignalUnselected);
        return;
    }
    if (IsSelected()) {
        if (notify == 1) SignalIfAllowed(SignalChosenAgain);
        return;
    }
    // Must come before the flag is set: the walk over the siblings also reaches this line, and
    // would clear it again. While its flag is still 0 it returns at once.
    UnselectSiblings();
    selected = 1;
    if (notify == 1) SignalIfAllowed(SignalSelected);
}

void ValLineControl::UnselectSiblings() {
    if (!parent) return;
    // Sent with notify 1 whatever the caller chose, so a line losing the selection reports
    // SignalUnselected even when the new one is selected silently.
    for (KitThing* c = parent->first; c; c = c->next)
        if (c->type == TypeValLine) static_cast<ValLineControl*>(c)->SetSelected(0, 1);
}

void ValLineControl::Draw() {
    KitScreen* scr = Screen();
    if (!scr) return;
    scr->BeginDraw(this);
    scr->Rectangle(this, fullRect, KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 0, 0, 0);
    const char* name = RecordName();
    if (name[0]) {
        const bool shown = IsSelected();
        if (shown) {
            KitRect r = clientRect;
            r.left = (short)(fullRect.left + 1);
            scr->InversionBkQD(this, r);
        }
        KitBitmap* box = checked ? &gbCheckBoxOnBitmap : &gbCheckBoxOffBitmap;
        const short middle = (short)((fullRect.top + fullRect.bottom) / 2);
        scr->Bitmap(this, KitPoint((short)(fullRect.left + 2), (short)(middle - box->height / 2)), box, 0, 0);
        KitColor ink(shown ? 0x0000 : kDimText, 0xFFFF, shown ? 0 : KitColor::Fill);
        KitFont* font = GetFont();
        const short textY = (short)(middle - TextHeight(name, font) / 2);
        const short lockX = (short)(fullRect.left + box->width + 3);
        if (lockMark) DrawText(KitPoint(lockX, textY), kLockMark, ink, font, -1);
        // Placed after the lock's width whether or not the lock is drawn, so the mark keeps its
        // column.
        if (!variableForm && foundMark)
            DrawText(KitPoint((short)(lockX + TextWidth(kLockMark, font)), textY), "!", ink, font, -1);
        DrawText(KitPoint((short)(clientRect.left + box->width + 20), textY), name, ink, font, -1);
        const char* right = nullptr;
        if (variableForm && variableRecord) {
            DrawText(KitPoint((short)(clientRect.left + 162), textY), variableRecord->typeText, ink, font, -1);
            right = variableRecord->sizeText;
        } else if (folderRecord) {
            right = folderRecord->countText;
        }
        // Measured back from the right edge so that the counts and sizes end in one column.
        if (right && right[0])
            DrawText(KitPoint((short)(fullRect.right - TextWidth(right, font)), textY), right, ink, font, -1);
    }
    scr->EndDraw();
}

unsigned short ValLineControl::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgPointerDown:
        // An enabled line holds the pointer until the pen is lifted.
        if (style & StyleEnabled) CapturePointer();
        return 0;
    case MsgPointerMove:
    case MsgPointerExit:
        return 0;
    case MsgPointerUp: {
        // A lift counts only after a press on this enabled line; a pen put down elsewhere and
        // lifted here changes nothing.
        if (!(status & StatusOwnsPointer)) return 0;
        if (fullRect.Contains(m.point)) {
            const KitRect area(fullRect.left, fullRect.top, (short)(fullRect.left + CheckArea), fullRect.bottom);
            if (area.Contains(m.point)) {
                checked = !checked;
                SignalIfAllowed(checked ? SignalChecked : SignalUnchecked);
                if (KitScreen* scr = Screen()) scr->Invalidate(area);
                Draw();
            } else {
                SetSelected(1, 1);
                Draw();
            }
        }
        // Also reached when the pen was lifted outside the line, which gives up the tap without a
        // signal.
        ReleasePointer();
        return 0;
    }
    default:
        return KitButton::Message(m);
    }
}

// The caller's lines array needs room for count pointers.
KitVScroll* AddValLines(KitThing* screen, const KitRect& area, int count, bool variableForm, unsigned short scrollId,
                        ValLineControl** lines) {
    auto* window = new KitWindow(area, 0);
    screen->Add(window, 0);
    KitScrollInfo info{0, 0, 0, 1, (short)count};
    auto* scroll = new KitVScroll(KitRect((short)(area.right - 23), area.top, area.right, area.bottom), &info, scrollId);
    window->Add(scroll, 0);
    for (int k = 0; k < count; ++k) {
        const short y = (short)(area.top + k * 24);
        // With area.top 50, the second line (k = 1) runs from 74 to 97 and the next starts at 98.
        // The right edge stops 2 pixels short of the scroll bar.
        const KitRect r(area.left, y, (short)(area.right - 25), (short)(y + 23));
        const auto id = (unsigned short)(k + 1);
        lines[k] = variableForm ? new ValLineControl(r, static_cast<_VALDISPLISTSTRUCT*>(nullptr), id, 0x8000)
                                : new ValLineControl(r, static_cast<_FOLDERDISPLISTSTRUCT*>(nullptr), id, 0x8000);
        window->AddToEnd(lines[k], 0);
    }
    return scroll;
}
