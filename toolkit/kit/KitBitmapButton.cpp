/*
 * Paints picture buttons in layers: a background chosen by type and state, then the icon clipped
 * to the client rectangle, then any children. The lock lives in bitmapFlags and the pressed look
 * in the style word, and the drawing code brings the two together. Pen handling comes from
 * KitButton, except for the system button, which signals on pen down.
 */
#include "toolkit/kit/KitBitmapButton.h"

#include "toolkit/kit/KitButtonArt.h"
#include "toolkit/kit/KitScreen.h"

namespace {
// A one-bit icon takes the colour of the button's state; the shared bitmap
// record is left as it is.
void drawTinted(KitScreen* scr, KitThing* thing, int x, int y, const KitBitmap* icon, unsigned short colour,
                unsigned char rop) {
    KitBitmap tinted = *icon;
    // Pictures of other depths keep their own colours.
    if (tinted.bitsPerPixel == 1) tinted.colorWord = colour;
    scr->Bitmap(thing, KitPoint((short)x, (short)y), &tinted, 0, rop);
}
}

KitBitmapButton::KitBitmapButton(KitRect& rect, KitBitmap* b, unsigned short idValue, unsigned short styleValue,
                                 unsigned char typeValue, int invert)
    : KitButton(rect, idValue, styleValue), bitmap(b), bitmapFlags(invert ? FlagInvert : 0) {
    type = typeValue;
}

KitBitmapButton::KitBitmapButton(KitRect& rect, KitBitmap* b, unsigned short idValue, char* analyticsText,
                                 unsigned short styleValue, unsigned char typeValue, int invert)
    : KitBitmapButton(rect, b, idValue, styleValue, typeValue, invert) {
    SetAnalyticsMessage(analyticsText);
}

KitBitmapButton::KitBitmapButton(short x, short y, KitBitmap* b, unsigned short idValue, unsigned short styleValue,
                                 int invert)
    : KitButton(idValue, styleValue), bitmap(b), bitmapFlags(invert ? FlagInvert : 0) {
    type = TypeBitmapButton;
    const short w = b ? (short)b->width : 0, h = b ? (short)b->height : 0;
    // The base constructor used here gets no rectangle, so all three are set now. A 16 pixel wide
    // bitmap at x 10 gives a right side of 29; a null bitmap counts as 0 by 0.
    fullRect = KitRect(x, y, (short)(x + w + 3), (short)(y + h + 3));
    clientRect = clipRect = fullRect;
}

void KitBitmapButton::SetInvertOnSelection(int on) {
    if (on) bitmapFlags |= FlagInvert;
    else bitmapFlags &= ~FlagInvert;
}

// Goes through Style so that the status bits keep following the enabled bit. What counts is the
// shown state: with StyleShownPressed set, the button looks pressed before and after, and nothing
// is redrawn.
void KitBitmapButton::SetSelected(int on) {
    const bool before = IsShownPressed();
    const bool pressed = on || IsLocked();
    Style(pressed ? (unsigned short)(style | StylePressed) : (unsigned short)(style & ~StylePressed));
    if (before == IsShownPressed()) return;
    if (Screen()) Screen()->Invalidate(clipRect);
    if (IsVisible()) Draw();
}

void KitBitmapButton::SetLocked(int lock) {
    if (lock) bitmapFlags |= FlagLocked;
    else bitmapFlags &= ~FlagLocked;
    // The flag has to change first, because SetSelected reads it: unlocking in the other order
    // would find the button still locked and leave it pressed.
    SetSelected(lock);
}

// The two offsets move toolbar icons only; other icons are drawn once at the centre in their own
// colours.
void KitBitmapButton::DrawIcon(bool pressed, bool greyed, short shadowOffset, short iconOffset) {
    KitScreen* scr = Screen();
    if (!bitmap) return;
    const int x = clientRect.left + KitFloorHalf(clientRect.Width() - bitmap->width);
    const int y = clientRect.top + KitFloorHalf(clientRect.Height() - bitmap->height);
    const bool toolbar = type == TypeToolbarButton;
    // A pressed toolbar button gets rop 1 even without FlagInvert; other types need the flag.
    const unsigned char rop = pressed && ((bitmapFlags & FlagInvert) || toolbar) ? 1 : 0;
    if (!toolbar) {
        scr->Bitmap(this, KitPoint((short)x, (short)y), bitmap, 0, rop);
        return;
    }
    // The light copy goes first so that the icon covers it. With the offsets 1 and -1 that Draw
    // passes, it shows two pixels below the icon; greyed and pressed buttons go without it.
    if (!greyed && !pressed) drawTinted(scr, this, x, y + shadowOffset, bitmap, 0xE71C, rop);
    drawTinted(scr, this, x, y + iconOffset, bitmap, greyed ? 0xE71C : (pressed ? 0x0000 : 0x5ACB), rop);
}

void KitBitmapButton::Draw() {
    KitScreen* scr = Screen();
    if (!scr) return;
    scr->BeginDraw(this);
    // Pen messages handled by KitButton can clear the pressed bit, so a locked button gets it back
    // here, before the state is read.
    if (IsLocked()) style |= StylePressed;
    // KitButton::Draw insets this rectangle again for its edges; the other two backgrounds leave
    // the icon the full area.
    clientRect = fullRect;
    const bool pressed = IsShownPressed();
    if (type == TypeToolbarButton)
        scr->Bitmap(this, KitPoint(fullRect.left, fullRect.top), pressed ? &gbToolbarButton_select : &gbToolbarButton,
                    0, 0);
    else if ((bitmapFlags & FlagInvert) && pressed)
        scr->InversionBkQD(this, fullRect);
    else
        KitButton::Draw();
    const KitRect keep = clipRect;
    // Narrowed only after the background is drawn, since that may have changed clientRect. The old
    // clip must come back, because later redraws invalidate by it.
    clipRect &= clientRect;
    DrawIcon(pressed, !IsEnabled(), 1, -1);
    clipRect = keep;
    if (first) DrawChildren();
    scr->EndDraw();
}

KitSystemButton::KitSystemButton(KitRect& rect, KitBitmap* b, unsigned short idValue)
    : KitBitmapButton(rect, b, idValue, StyleEnabled, TypeBitmapButton, 1) {}

// Pen down sets no pressed bit and captures nothing, so the pen up that follows finds the button
// unpressed in KitButton and sends no second signal.
unsigned short KitSystemButton::Message(const KitMessage& m) {
    if (m.type != MsgPointerDown) return KitButton::Message(m);
    SignalIfAllowed(8);
    return 0;
}

KitDialogCloseButton::KitDialogCloseButton(KitRect& rect, unsigned short idValue, unsigned short styleValue)
    : KitButton(rect, idValue, styleValue) {
    // Shares the type number of bitmap buttons without deriving from them.
    type = KitBitmapButton::TypeBitmapButton;
}

void KitDialogCloseButton::Draw() {
    KitScreen* scr = Screen();
    if (!scr) return;
    scr->BeginDraw(this);
    scr->Bitmap(this, KitPoint(clientRect.left, clientRect.top),
                (style & StylePressed) ? &gbSmallClosePushButtonBitmap : &gbSmallCloseButtonBitmap, 0, 0);
    scr->EndDraw();
}

// Works like the toolbar branch of KitBitmapButton::Draw, but takes its grey look from the greyed
// field instead of the enabled style bit, and uses rop 0 in both states.
void KitToolbarTabButton::Draw() {
    KitScreen* scr = Screen();
    if (!scr) return;
    const bool selected = IsShownPressed();
    scr->BeginDraw(this);
    if (IsLocked()) style |= StylePressed;
    clientRect = fullRect;
    scr->Bitmap(this, KitPoint(fullRect.left, fullRect.top), selected ? &gbToolbarButton_select : &gbToolbarButton, 0,
                0);
    const KitRect keep = clipRect;
    clipRect &= clientRect;
    if (bitmap) {
        const int x = clientRect.left + KitFloorHalf(clientRect.Width() - bitmap->width);
        const int y = clientRect.top + KitFloorHalf(clientRect.Height() - bitmap->height);
        // The icon itself stays centred here, so an offset of 2 keeps the same distance between it
        // and its light copy.
        if (!selected && !greyed) drawTinted(scr, this, x, y + 2, bitmap, 0xE71C, 0);
        drawTinted(scr, this, x, y, bitmap, greyed ? 0xE71C : (selected ? 0x0000 : 0x5ACB), 0);
    }
    clipRect = keep;
    if (first) DrawChildren();
    scr->EndDraw();
}
