// The toolkit's one event record: a 16-bit type and data word, target and
// source widgets and an 8-byte argument. Copied by value into and out of
// the queue.
#pragma once

#include <cstdint>

#include "toolkit/kit/KitRect.h"

class KitThing;

enum KitMessageType : unsigned short {
    MsgAdd = 1,
    MsgRemove = 2,
    MsgDestroy = 3,
    MsgResize = 4,
    MsgClose = 6,
    MsgHide = 7,
    MsgShow = 8,
    MsgPointerMove = 9,
    MsgPointerDown = 10,
    MsgPointerUp = 11,
    MsgAltPointerDown = 12,
    MsgAltPointerUp = 13,
    MsgRedraw = 14,
    MsgDraw = 15,
    MsgGainFocus = 16,
    MsgLoseFocus = 17,
    MsgPointerEnter = 18,
    MsgPointerExit = 19,
    MsgExit = 20,
    MsgBeginMove = 22,
    MsgParentResized = 23,
    MsgVScroll = 24,
    MsgHScroll = 25,
    MsgTimer = 30,
    MsgKeyDown = 31,
    MsgKeyUp = 32,
    MsgCut = 33,
    MsgCopy = 34,
    MsgPaste = 35,
    MsgDialogResult = 38,
    MsgMoveFocus = 40,
    MsgSettingsKey = 41,
    MsgQuit = 44,
    MsgPowerOff = 45,
    MsgKeyCommand1 = 46,
    MsgKeyCommand2 = 47,
    MsgFocusLeaving = 49,
    MsgFocusArriving = 50,
    MsgSaveInputState = 51,
    MsgStart = 52,
    MsgQueueStopped = 56,
    MsgModalStart = 57,
    MsgRedrawAll = 58,
    MsgDeferred = 60,
    MsgGetClipboardText = 62,
    MsgSidewayError = 66,
    MsgRotate = 67,
    MsgRotate2 = 68,
    MsgModalPrepare = 71,
    MsgAltPointerMove = 75,
};

// The data of the keypad command (MsgKeyCommand1) with which the desktop
// turns on again the keypad that a change of window mode took away: not a
// toggle of the user's, so a dialog that refuses those lets this one pass.
constexpr unsigned short KeypadCommandGivenBack = 1;

struct KitMessage {
    unsigned short type = 0;
    unsigned short data = 0;
    // Stamped by the queue when the record is appended (ascending, wraps);
    // tells messages queued after a point from those queued before it.
    uint32_t serial = 0;
    KitThing* target = nullptr;
    KitThing* source = nullptr;
    KitMessage* next = nullptr;
    union {
        uint64_t raw = 0;
        KitRect rect;
        KitPoint point;
        int32_t number;
        void* pointer;
    };

    KitMessage() {}
    KitMessage(unsigned short t, KitThing* tgt = nullptr, KitThing* src = nullptr, unsigned short d = 0)
        : type(t), data(d), target(tgt), source(src) {}

    void SetKeyMessage(unsigned short key);
    void SetKeyMessage(unsigned short shift, unsigned short key);
};

static_assert(sizeof(KitRect) == 8 && sizeof(KitPoint) == 4);

// Signals are 128 + id x 16 + n. Answers 0 for a type below 128.
int SeparateSignal(short type, unsigned short& id, unsigned short& n);
bool IsExtendedKey(unsigned short key);
