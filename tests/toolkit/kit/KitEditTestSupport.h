// Helpers for the tests of the editing widgets: keys, taps and blink ticks
// delivered the way the main loop delivers them, pixel counts, and a guard
// that leaves no shared text cursor behind for the next test.
#pragma once

#include "KitTestSupport.h"
#include "toolkit/kit/KitInputCursor.h"

namespace kitedit {

using kittest::Pen;
using kittest::Toolkit;

struct CursorReset {
    ~CursorReset() { KitTextInputCursor::DeleteInstance(); }
};

inline KitTextInputCursor* Cursor() { return KitTextInputCursor::mpKitTextInputCursor; }

// A key as the host sends it: the code in data, shift in the low half.
inline void Key(Toolkit& kit, unsigned short code, unsigned short shift = 0) {
    KitMessage m(MsgKeyDown);
    m.SetKeyMessage(shift, code);
    kit.pm->DispatchMessage(kit.pm, &m);
    kit.queue->Flush();
}

inline void Type(Toolkit& kit, const char* s) {
    for (; *s; ++s) Key(kit, (unsigned char)*s);
}

inline void PenAt(Toolkit& kit, unsigned short type, short x, short y) {
    KitMessage m = Pen(type, x, y);
    kit.pm->DispatchMessage(kit.pm, &m);
    kit.queue->Flush();
}

inline void Tap(Toolkit& kit, short x, short y) {
    PenAt(kit, MsgPointerDown, x, y);
    PenAt(kit, MsgPointerUp, x, y);
}

// Ticks of the 55 ms timer, each followed by the messages it queued.
inline void Ticks(Toolkit& kit, int n) {
    for (int i = 0; i < n; ++i) {
        kit.queue->TimerTick();
        kit.queue->Flush();
    }
}

inline int CountColour(Toolkit& kit, const KitRect& r, uint16_t colour) {
    int n = 0;
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x) n += kit.At(x, y) == colour;
    return n;
}

}  // namespace kitedit
