/*
 * Steps a value between two limits from a pair of arrow buttons. Message turns an arrow's click
 * into 9 for back or 8 for forward, and UpdateCurrent applies the step, refreshes the arrows and
 * signals the change. SetSpinButton sets the value from a page number instead and sends no signal.
 */
#include "toolkit/widgets/QDTabSpinButton.h"

#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/widgets/KitArrowSpinButton.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/widgets/KitSpinArt.h"

QDTabSpinButton::QDTabSpinButton(const KitRect& rect, KitTextThing* s, int lo, int hi, short st,
                                 unsigned short idValue, unsigned short styleValue)
    : KitSpinBase(rect, s, lo, hi, st, idValue, styleValue) {
    productParse = true;
    AddSpinButtons();
}

void QDTabSpinButton::AddSpinButtons() {
    BeginArrows();
    const KitRect f = fullRect;
    const bool vertical = IsVertical();
    // Orientation changes the arrows' bitmaps, ids and style, but not their placing.
    const unsigned short arrowStyle = (unsigned short)(ArrowStyle() | (vertical ? StyleVertical : 0));
    // Side by side in both orientations.
    const short mid = (short)(f.left + f.Width() / 2);
    KitRect back(f.left, f.top, mid, f.bottom), forward(mid, f.top, f.right, f.bottom);
    backArrow = new KitArrowSpinButton(back, vertical ? &gbArrowUp : &gbArrowLeft, vertical ? IdUp : IdLeft,
                                       arrowStyle, 12, 1, 0);
    forwardArrow = new KitArrowSpinButton(forward, vertical ? &gbArrowDown : &gbArrowRight,
                                          vertical ? IdDown : IdRight, arrowStyle, 12, 1, 0);
    Add(backArrow, 0);
    Add(forwardArrow, 0);
    // Bits 8 and 9 match the two signals that UpdateCurrent sends.
    signalMask = 0x0300;
    UpdateLooks();
}

void QDTabSpinButton::UpdateLooks() {
    if (!backArrow || !forwardArrow) return;
    if (current == maximum) {
        backArrow->atLimit = 0;
        forwardArrow->atLimit = 1;
    } else {
        backArrow->atLimit = current == minimum;
        forwardArrow->atLimit = 0;
    }
}

void QDTabSpinButton::UpdateCurrent(unsigned short signal) {
    const short before = current;
    // A step that would overshoot stops at the limit.
    if (signal == 9) {
        // With a step of 5, a value of 3 and a minimum of 0 this gives 0, not -2. The sum is done
        // in int, so it cannot wrap before the comparison.
        if (current > minimum) current = (short)(current - step < minimum ? minimum : current - step);
    } else if (current < maximum) {
        current = (short)(current + step > maximum ? maximum : current + step);
    }
    // At a limit nothing has changed, so further clicks send no signal.
    if (current == before) return;
    UpdateLooks();
    SignalIfAllowed(signal == 9 ? 9 : 8);
}

void QDTabSpinButton::SetSpinButton(unsigned char page) {
    const short before = current;
    // In the horizontal rotation pages 0-2 give group 0, 3-5 group 1 and 6 up group 2; otherwise
    // 0-5 give group 0 and 6 up group 1.
    if (IsHorizontalDispRotation()) current = page <= 2 ? 0 : (page <= 5 ? 1 : 2);
    else current = page > 5 ? 1 : 0;
    if (current != before) UpdateLooks();
}

unsigned short QDTabSpinButton::Message(const KitMessage& m) {
    unsigned short n;
    if (m.type == MsgUpClicked || m.type == MsgLeftClicked) n = 9;
    else if (m.type == MsgDownClicked || m.type == MsgRightClicked) n = 8;
    else return KitThing::Message(m);
    // The slave is stepped on each click, even when this button's own value is already at its
    // limit.
    if (slave) UpdateSlave(n);
    UpdateCurrent(n);
    return 0;
}
