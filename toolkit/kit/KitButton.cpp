/*
 * Turns pen messages into the pressed style bit, a redraw and signal 8 to the parent. Normally pen
 * down presses and captures the pointer, moves drop or restore the press as the pen leaves or
 * re-enters, and pen up signals if the button is still pressed. StyleOnPress moves the signal to
 * pen down, and StyleRepeat adds signals from a timer. The enabled style bit is mirrored in the
 * status bits, so changes to it go through Style, Enable or Disable.
 */
#include "toolkit/kit/KitButton.h"

#include <cstring>

#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"

namespace {
constexpr unsigned short kRepeatTimer = 1;
constexpr unsigned short kButtonStatus = KitThing::StatusSelectable | KitThing::StatusWindow;
}

KitButton::KitButton(const KitRect& rect, unsigned short idValue, unsigned short styleValue)
    : KitThing(rect, idValue, styleValue) {
    InitButton();
}

KitButton::KitButton(unsigned short idValue, unsigned short styleValue) : KitThing(idValue, styleValue) {
    InitButton();
}

void KitButton::InitButton() {
    colors[0] = 0xFFFF;
    colors[2] = 0x5ACB;
    type = TypeButton;
    AddStatus(StatusSizeable | StatusMoveable);
    // Bit 8 alone, so signal 8 is the one that SignalIfAllowed lets through until the mask is
    // changed.
    signalMask = 0x0100;
    if (style & StyleEnabled) AddStatus(kButtonStatus);
    else RemoveStatus(kButtonStatus);
    // Has to come last: kButtonStatus contains StatusWindow, which an enabled button has just been
    // given.
    RemoveStatus(StatusWindow | StatusAcceptsFocus);
}

KitButton::~KitButton() { delete[] analyticsMessage; }

// Replaces the whole style word, so a caller passes the bits it wants to keep. Nothing is redrawn
// here.
void KitButton::Style(unsigned short bits) {
    style = bits;
    if (bits & StyleEnabled) AddStatus(kButtonStatus);
    else RemoveStatus(kButtonStatus);
}

void KitButton::Enable() {
    style |= StyleEnabled;
    AddStatus(kButtonStatus);
    if (IsVisible() && Screen()) Screen()->Invalidate(fullRect);
}

void KitButton::Disable() {
    style &= (unsigned short)~StyleEnabled;
    RemoveStatus(kButtonStatus);
    if (IsVisible() && Screen()) Screen()->Invalidate(fullRect);
}

void KitButton::SetAnalyticsMessage(const char* s) {
    delete[] analyticsMessage;
    // Cleared at once, so that a null text leaves no freed pointer for the destructor to delete
    // again.
    analyticsMessage = nullptr;
    if (!s) return;
    const std::size_t n = std::strlen(s);
    analyticsMessage = new char[n + 1];
    std::memcpy(analyticsMessage, s, n + 1);
}

void KitButton::SignalIfAllowed(unsigned char n) {
    // For n = 8 the mask is tested against 1 << 8 = 0x0100. An id of 0 keeps the button silent.
    if (parent && id && (signalMask & (1u << n)) && parent->IsVisible()) SendSignal(n);
}

void KitButton::DrawNow() {
    if (Screen()) Screen()->Invalidate(clipRect);
    Draw();
}

unsigned short KitButton::Message(const KitMessage& m) {
    KitMessageQueue* q = MessageQueue();
    switch (m.type) {
    case MsgHide:
        if ((style & StyleRepeat) && q) q->KillTimer(this, kRepeatTimer);
        return KitThing::Message(m);
    case MsgPointerMove:
        // Sliding off the button drops the press but not the capture, so sliding back on presses
        // it again.
        if (style & StylePressed) {
            if (fullRect.Contains(m.point)) return 0;
            style &= (unsigned short)~StylePressed;
            DrawNow();
        } else if ((status & StatusOwnsPointer) && fullRect.Contains(m.point)) {
            style |= StylePressed;
            DrawNow();
        }
        return 0;
    case MsgPointerDown:
        // A press on a button that is already down lets it up and sends no signal; pen up then
        // stays silent too, unless a move inside the button has pressed it again.
        if (style & StylePressed) {
            style &= (unsigned short)~StylePressed;
            DrawNow();
            CapturePointer();
            return 0;
        }
        style |= StylePressed;
        DrawNow();
        // Pen up skips its signal under the same style bit, so one click does not signal twice.
        if (style & StyleOnPress) SignalIfAllowed(8);
        else CapturePointer();
        if ((style & StyleRepeat) && q) q->SetTimer(this, kRepeatTimer, 18, 9);
        return 0;
    case MsgPointerUp:
        if (status & StatusOwnsPointer) ReleasePointer();
        if ((style & StyleRepeat) && q) q->KillTimer(this, kRepeatTimer);
        // A pen lifted outside finds the press already dropped and so cancels the click. The
        // released look is drawn before the signal is sent.
        if (style & StylePressed) {
            if (Screen()) Screen()->Invalidate(clipRect);
            style &= (unsigned short)~StylePressed;
            Draw();
            if (!(style & StyleOnPress)) SignalIfAllowed(8);
        }
        return 0;
    case MsgPointerEnter: return 0;
    case MsgPointerExit:
        if (style & StylePressed) {
            style &= (unsigned short)~StylePressed;
            DrawNow();
        }
        if ((style & StyleRepeat) && q) q->KillTimer(this, kRepeatTimer);
        return 0;
    case MsgTimer:
        // With the pen slid off but still captured, the timer keeps running without signalling,
        // and repeating resumes when the pen returns.
        if ((style & StyleRepeat) && (style & StylePressed)) SignalIfAllowed(8);
        return 0;
    default: return KitThing::Message(m);
    }
}

void KitButton::Draw() {
    KitScreen* scr = Screen();
    if ((style & StyleInvisible) || !scr) return;
    scr->BeginDraw(this);
    const short L = fullRect.left, T = fullRect.top, R = fullRect.right, B = fullRect.bottom;
    // Worked out afresh from fullRect on each draw, so the insets below do not add up over
    // repeated draws.
    clientRect = fullRect;
    clientRect -= 1;
    scr->Rectangle(this, fullRect, KitColor(0x8410, colors[0], KitColor::Fill), 0, 0, 0);
    if (style & StylePlain) {
        // Each way out after BeginDraw needs its own EndDraw.
        scr->EndDraw();
        return;
    }
    auto line = [&](int x1, int y1, int x2, int y2, unsigned short c) {
        scr->Line(this, (short)x1, (short)y1, (short)x2, (short)y2, KitColor(c, c, 0), 1, 0);
    };
    const bool pressed = IsShownPressed();
    unsigned short colour;
    if (pressed) {
        line(L + 1, T + 1, R - 1, T + 1, 0x8410);
        line(L + 1, T + 2, L + 1, B - 1, 0x8410);
        colour = 0x8410;
        // Pressed moves the top and left in by one, raised the bottom and right. The client area
        // keeps its size and sits one pixel further right and down while pressed, so centred
        // content moves with the press.
        ++clientRect.top;
        ++clientRect.left;
    } else {
        line(R - 1, T + 1, R - 1, B - 1, 0x8410);
        line(L + 1, B - 1, R - 2, B - 1, 0x8410);
        colour = 0xFFFF;
        --clientRect.right;
        --clientRect.bottom;
    }
    if (style & StyleInnerEdge) {
        line(L + 1, T + 1, L + 1, B, colour);
        line(L + 1, T + 1, R - 1, T + 1, colour);
        ++clientRect.top;
        ++clientRect.left;
    } else {
        line(L, T, L, B, colour);
        line(L, T, R, T, colour);
    }
    // The opposite of the top and left edges: dark here when raised and light when pressed, which
    // makes the button stand out or sink.
    const unsigned short edge = pressed ? 0xFFFF : 0x8410;
    line(L, B, R, B, edge);
    line(R, T, R, B, edge);
    scr->EndDraw();
}
