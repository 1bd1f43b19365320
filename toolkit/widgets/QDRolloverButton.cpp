/*
 * Turns pen messages into a pressed look and a signal to the parent. Message, SetLocked and
 * SetSelected change the look through SetPressed, which repaints on a change, while the lock flag
 * decides what the button falls back to when the pen leaves or lifts. The icon and arrow buttons
 * replace only Draw, handing their own faces and offsets to DrawPart.
 */
#include "toolkit/widgets/QDRolloverButton.h"

#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitControlArt.h"

void QDDrawTinted(KitThing* thing, int x, int y, const KitBitmap* bitmap, unsigned short colour) {
    KitScreen* scr = KitThing::Screen();
    if (!scr || !bitmap) return;
    KitBitmap tinted = *bitmap;
    tinted.colorWord = colour;
    scr->Bitmap(thing, KitPoint((short)x, (short)y), &tinted, 0, 0);
}

QDRolloverButton::QDRolloverButton(KitRect& rect, KitBitmap* b, unsigned short idValue)
    : KitBitmapButton(rect, b, idValue, 0x4001, TypeRolloverButton, 0) {
    RemoveStatus(StatusAcceptsFocus | StatusSelectable);
}

void QDRolloverButton::SetPressed(bool on) {
    // Pointer moves ask for the pressed look again and again; leaving here spares a repaint for
    // each.
    if (((style & StylePressed) != 0) == on) return;
    if (on) style |= StylePressed;
    else style &= (unsigned short)~StylePressed;
    if (Screen()) Screen()->Invalidate(clipRect);
    if (IsVisible()) Draw();
}

void QDRolloverButton::SetLocked(int lock) {
    if (lock) rolloverFlags |= RolloverLocked;
    else rolloverFlags &= (unsigned char)~RolloverLocked;
    SetPressed(lock != 0);
}

void QDRolloverButton::SetSelected(int selected) { SetPressed(IsRolloverLocked() || selected); }

unsigned short QDRolloverButton::Message(const KitMessage& m) {
    // A hidden part takes no pen, but must still take its show message.
    if (!IsVisible() && m.type != MsgShow) return 0;
    switch (m.type) {
    case MsgPointerMove:
    case MsgPointerDown:
    case MsgPointerEnter: SetPressed(true); return 0;
    case MsgPointerUp:
        // The look is settled before the signal goes out, so a handler finds the button in its
        // final state. A locked button stays pressed.
        SetPressed(IsRolloverLocked());
        SignalIfAllowed(8);
        return 0;
    case MsgPointerExit: SetPressed(IsRolloverLocked()); return 0;
    default: return KitButton::Message(m);
    }
}

void QDRolloverButton::Draw() {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible()) return;
    scr->BeginDraw(this);
    // The clip area is narrowed in steps below and must be put back before leaving.
    const KitRect keep = clipRect;
    clipRect &= clientRect;
    const bool pressed = IsPressed();
    scr->Rectangle(this, clientRect, KitColor(0x0000, pressed ? 0x0000 : 0xFFFF, KitColor::Fill), 1, 0, 0);
    KitRect inner = clipRect;
    inner -= 1;
    clipRect = inner;
    const bool separator = (rolloverFlags & RolloverSeparator) != 0;
    if (bitmap) {
        // The separator's column does not count for centring: width 24 with a separator and a
        // bitmap 15 wide give an offset of (23 - 15) / 2 = 4.
        const int roomX = clientRect.Width() - (separator ? 1 : 0), roomY = clientRect.Height();
        // One row less while the bitmap is drawn, then given back for the lines.
        clipRect.bottom = (short)(clipRect.bottom - 1);
        scr->Bitmap(this,
                    KitPoint((short)(clientRect.left + (roomX - bitmap->width) / 2),
                             (short)(clientRect.top + (roomY - bitmap->height) / 2)),
                    bitmap, 0, 0);
        clipRect.bottom = (short)(clipRect.bottom + 1);
    }
    const KitColor black(0x0000, 0x0000, 0);
    if (separator) scr->Line(this, (short)(fullRect.right - 1), (short)(fullRect.top + 2), (short)(fullRect.right - 1),
                             fullRect.bottom, black, 1, 0);
    scr->Line(this, fullRect.left, (short)(fullRect.bottom - 1), fullRect.right, (short)(fullRect.bottom - 1), black, 1,
              0);
    clipRect = keep;
    // The corner pixel is set only if the button shares its left edge with its parent and
    // grandparent. It comes after the clip area is restored, as it lies on the bottom row of
    // fullRect.
    if (parent && parent->parent && fullRect.left == parent->fullRect.left &&
        fullRect.left == parent->parent->fullRect.left)
        scr->PutPixel(this, fullRect.left, fullRect.bottom, pressed ? 0x0000 : colors[0], 0);
    scr->EndDraw();
}

void QDRolloverButton::DrawPart(const KitBitmap& face, const KitBitmap& faceSelect, short shadowDy, short mainDy) {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible()) return;
    scr->BeginDraw(this);
    const KitRect keep = clipRect;
    clipRect &= clientRect;
    const bool pressed = IsPressed();
    scr->Bitmap(this, KitPoint(clientRect.left, clientRect.top), pressed ? &faceSelect : &face, 0, 0);
    if (bitmap) {
        const int x = clientRect.left + (clientRect.Width() - bitmap->width) / 2;
        const int y = clientRect.top + (clientRect.Height() - bitmap->height) / 2;
        if (pressed) {
            QDDrawTinted(this, x, y, bitmap, 0x0000);
        } else {
            // The shadow goes first so that the icon covers it. Offsets 1 and -1 put the shadow
            // one row below the centre and the icon one above; a pressed icon sits at the centre.
            QDDrawTinted(this, x, y + shadowDy, bitmap, 0xE71C);
            QDDrawTinted(this, x, y + mainDy, bitmap, 0x5ACB);
        }
    }
    clipRect = keep;
    scr->EndDraw();
}

void QDRolloverIconButton::Draw() { DrawPart(gbRolloverButton, gbRolloverButton_select, 1, -1); }

void QDRolloverArrowButton::Draw() { DrawPart(gbRolloverArrowButton, gbRolloverArrowButton_select, 2, 0); }
