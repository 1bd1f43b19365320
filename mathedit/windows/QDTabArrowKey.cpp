/*
 * Turns pointer messages into a held state and a stream of click signals, repeated by a message
 * queue timer. Pressing or sliding on sets heldDown and starts the timer; release or exit clears
 * it and stops the timer. Latching shares the pressed look but sends nothing.
 */
#include "mathedit/windows/QDTabArrowKey.h"

#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"

QDTabArrowKey::QDTabArrowKey(const KitRect& rect, KitBitmap* picture, unsigned short widgetId)
    : QDKey(rect, "", widgetId, 0xA000) {
    SetBitmap(picture);
    buttonShadow = 0;
    keyFlags |= 0x0008;
    // The click goes to the entry line that owns the key, not to the focus.
    sendToFocus = 0;
    RemoveStatus(StatusAcceptsFocus);
    AddStatus(StatusNoPenFocus | StatusNonClient);
}

// The timer names this key as its target, so it must not outlive it.
QDTabArrowKey::~QDTabArrowKey() { StopRepeat(); }

void QDTabArrowKey::StartRepeat(int firstDelay) {
    if (KitMessageQueue* queue = MessageQueue())
        queue->SetTimer(this, RepeatTimer, firstDelay, RepeatPeriod);
}

void QDTabArrowKey::StopRepeat() {
    if (KitMessageQueue* queue = MessageQueue())
        queue->KillTimer(this, RepeatTimer);
}

// Inverts only on a real change, so equal calls in a row do not flip the picture back. A call made
// while the pen holds the key is dropped, not remembered.
void QDTabArrowKey::LatchDown(bool down) {
    if (down == (latched != 0) || heldDown)
        return;
    latched = down ? 1 : 0;
    InvertKey(latched);
}

unsigned short QDTabArrowKey::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgHide:
        StopRepeat();
        return QDKey::Message(m);
    case MsgPointerMove:
        // Sliding onto the key holds it without a click of its own.
        if (!heldDown) {
            heldDown = 1;
            ShowKeyDown();
            StartRepeat(SlideDelay);
        }
        return 0;
    case MsgPointerDown:
    case MsgAltPointerDown:
        heldDown = 1;
        ShowKeyDown();
        if (MaySignal())
            SendSignal(8);
        StartRepeat(FirstDelay);
        return 0;
    case MsgPointerUp:
    case MsgAltPointerUp:
    case MsgPointerExit:
        heldDown = 0;
        ShowKeyUp();
        StopRepeat();
        return 0;
    case MsgTimer:
        // A tick that arrives after the release finds heldDown clear and sends no click.
        if (heldDown && MaySignal())
            SendSignal(8);
        return 0;
    default:
        return QDKey::Message(m);
    }
}
