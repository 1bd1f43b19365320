#include "toolkit/kit/KitRadioButton.h"

#include <algorithm>

#include "toolkit/kit/KitButtonArt.h"
#include "toolkit/kit/KitScreen.h"

namespace {
constexpr short kPictureSize = 24;
}

KitChoiceButton::KitChoiceButton(const KitRect& rect, const char* s, unsigned short idValue,
                                 unsigned short styleValue, KitFont* f, int shadow, Kind kind)
    : KitButton(rect, idValue, styleValue), KitTextThing(s, styleValue & StyleCopyText, kind.role),
      shadowFlag(shadow) {
    type = kind.type;
    signalMask = kind.mask;
    if (f) font = f;
}

KitChoiceButton::KitChoiceButton(const char* s, unsigned short idValue, unsigned short styleValue, KitFont* f,
                                 int shadow, Kind kind)
    : KitButton(idValue, styleValue), KitTextThing(s, styleValue & StyleCopyText, kind.role), shadowFlag(shadow) {
    type = kind.type;
    signalMask = kind.mask;
    if (f) font = f;
}

void KitChoiceButton::ChangeState(bool on, unsigned char signalOn, unsigned char signalOff) {
    if (on == ((style & StylePressed) != 0)) return;
    if (on) style |= StylePressed;
    else style &= (unsigned short)~StylePressed;
    if (!IsVisible()) return;
    DrawNow();
    SignalIfAllowed(on ? signalOn : signalOff);
}

unsigned short KitChoiceButton::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgPointerMove:
    case MsgPointerExit: return 0;
    case MsgPointerDown:
        if (IsEnabled()) CapturePointer();
        return 0;
    case MsgPointerUp:
        if (status & StatusOwnsPointer) {
            if (fullRect.Contains(m.point)) Toggle();
            ReleasePointer();
        }
        return 0;
    case MsgKeyDown:
        if (m.data != 13) return KitThing::Message(m);
        if (!IsEnabled()) return KitThing::Message(m);
        Toggle();
        return 0;
    case MsgKeyUp:
        if (m.data != 13) return KitThing::Message(m);
        return 0;
    default: return KitButton::Message(m);
    }
}

void KitChoiceButton::Draw() {
    KitScreen* scr = Screen();
    if (!scr) return;
    KitColor ink(colors[2], colors[0], 0);
    shadowMode = 0;
    const bool enabled = IsEnabled();
    if (enabled) shadowMode = shadowFlag ? 1 : 0;
    else ink.foreground = 0xE71C;
    const KitBitmap* picture = Picture((style & StylePressed) != 0, enabled);
    scr->BeginDraw(this);
    const int cy = (fullRect.top + fullRect.bottom) / 2;
    scr->Bitmap(this, KitPoint(fullRect.left, (short)(cy - picture->height / 2)), picture, 0, 0);
    if (text) {
        const int th = scr->TextHeight(text, font);
        DrawText(KitPoint((short)(fullRect.left + picture->width + 2), (short)(cy - th / 2)), text, ink, font, -1);
    }
    scr->EndDraw();
}

KitRadioButton::KitRadioButton(const KitRect& rect, const char* s, unsigned short idValue, unsigned short styleValue,
                               KitFont* f, int shadow)
    : KitChoiceButton(rect, s, idValue, styleValue, f, shadow, {4, TypeRadioButton, 0x0800}) {}

KitRadioButton::KitRadioButton(short x, short y, const char* s, unsigned short idValue, unsigned short styleValue,
                               KitFont* f, int shadow)
    : KitChoiceButton(s, idValue, styleValue, f, shadow, {4, TypeRadioButton, 0x0800}) {
    const short h = (short)(std::max(TextHeight("A", font), kPictureSize) + 4);
    const short right = text ? (short)(x + TextWidth(text, font) + kPictureSize + 4) : (short)(x + kPictureSize);
    fullRect = clientRect = clipRect = KitRect(x, y, right, (short)(y + h));
}

void KitRadioButton::SetSelected(int on) {
    if (on && !(style & StylePressed) && parent)
        for (KitThing* c = parent->first; c; c = c->next)
            if (c != this && c->type == TypeRadioButton) static_cast<KitRadioButton*>(c)->SetSelected(0);
    ChangeState(on != 0, 11, 12);
}

void KitRadioButton::UnselectSiblings() {
    if (!parent) {
        SetSelected(0);
        return;
    }
    for (KitThing* c = parent->first; c; c = c->next)
        if (c->type == TypeRadioButton) static_cast<KitRadioButton*>(c)->SetSelected(0);
}

void KitRadioButton::Toggle() {
    if (!(style & StylePressed)) SetSelected(1);
}

const KitBitmap* KitRadioButton::Picture(bool on, bool enabled) {
    if (enabled) return on ? &gbRadioButtonOnBitmap : &gbRadioButtonOffBitmap;
    return on ? &gbRadioButtonOnDisBitmap : &gbRadioButtonOffDisBitmap;
}

KitCheckBox::KitCheckBox(const KitRect& rect, const char* s, unsigned short idValue, unsigned short styleValue,
                         KitFont* f, int shadow)
    : KitChoiceButton(rect, s, idValue, styleValue, f, shadow, {5, TypeCheckBox, 0x0600}) {}

KitCheckBox::KitCheckBox(short x, short y, const char* s, unsigned short idValue, unsigned short styleValue,
                         KitFont* f, int shadow)
    : KitChoiceButton(s, idValue, styleValue, f, shadow, {5, TypeCheckBox, 0x0600}) {
    // The size follows whether a text was given at all.
    if (s) fullRect = KitRect(x, y, (short)(x + TextWidth(text, font) + kPictureSize + 4),
                              (short)(y + kPictureSize + 4));
    else fullRect = KitRect(x, y, (short)(x + 3), (short)(y + 3));
    clientRect = clipRect = fullRect;
}

void KitCheckBox::SetSelected(int on) { ChangeState(on != 0, 9, 10); }

void KitCheckBox::Toggle() { SetSelected((style & StylePressed) ? 0 : 1); }

const KitBitmap* KitCheckBox::Picture(bool on, bool enabled) {
    if (enabled) return on ? &gbCheckBoxOnBitmap : &gbCheckBoxOffBitmap;
    return on ? &gbCheckBoxOnDisBitmap : &gbCheckBoxOffDisBitmap;
}
