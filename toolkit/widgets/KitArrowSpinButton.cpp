/*
 * Paints a button in layers: outline, face, arrow with its shadow, the bottom edge once more, then
 * the child widgets. Draw settles the look from atLimit and the style bits, then leaves the face
 * to DrawBk or to a ready bitmap. The constructors just store atLimit, which is read at drawing
 * time, so a later change shows with the next Draw.
 */
#include "toolkit/widgets/KitArrowSpinButton.h"

#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitSpinArt.h"

KitArrowSpinButton::KitArrowSpinButton(KitRect& rect, KitBitmap* b, unsigned short idValue, unsigned short styleValue,
                                       unsigned char typeValue, int flag, int limit)
    : KitBitmapButton(rect, b, idValue, styleValue, typeValue, flag), atLimit(limit) {}

KitArrowSpinButton::KitArrowSpinButton(short x, short y, KitBitmap* b, unsigned short idValue,
                                       unsigned short styleValue, int flag, int limit)
    : KitBitmapButton(x, y, b, idValue, styleValue, flag), atLimit(limit) {}

void KitArrowSpinButton::DrawBk(const KitRect& r, bool pressed) {
    KitScreen* scr = Screen();
    if (pressed) {
        scr->InversionBkQD(this, r);
        return;
    }
    scr->Rectangle(this, r, KitColor(0x8410, 0xFFFF, KitColor::Fill), 1, 0, 0);
    const auto line = [&](int x1, int y1, int x2, int y2, unsigned short c) {
        scr->Line(this, (short)x1, (short)y1, (short)x2, (short)y2, KitColor(c, c, 0), 1, 0);
    };
    // Edges inside the outline, lighter bands towards the white middle.
    line(r.left + 1, r.bottom - 1, r.right - 1, r.bottom - 1, 0xCE59);
    line(r.right - 1, r.top + 1, r.right - 1, r.bottom - 1, 0xD69A);
    // This line and the next stop one pixel short, so the far corners keep the colours of the
    // right and bottom edges.
    line(r.left + 1, r.top + 1, r.right - 2, r.top + 1, 0xE73C);
    line(r.left + 1, r.top + 1, r.left + 1, r.bottom - 2, 0xDEDB);
    const unsigned short bands[4] = {0xEF7D, 0xF7BE, 0xF79E, 0xFFDF};
    for (int i = 0; i < 4; ++i) {
        const int y = r.bottom - 2 - i;
        // Bands stay in the lower half, so a low button gets fewer than four. With top 0 and
        // bottom 9, rows 7 and 6 are drawn and row 5 ends the loop.
        if (y <= r.top + 1 + (r.Height() - 1) / 2) break;
        line(r.left + 2, y, r.right - 2, y, bands[i]);
    }
}

void KitArrowSpinButton::Draw() {
    KitScreen* scr = Screen();
    if (!scr) return;
    scr->BeginDraw(this);
    if (IsLocked()) style |= StylePressed;
    clientRect = fullRect;
    scr->Rectangle(this, fullRect, KitColor(0x8410, 0x8410, 0), 1, 0, 0);
    // The limit wins over both pressed bits, even the one a lock has just set: a locked button at
    // its limit still gets the raised face.
    const bool pressed = !atLimit && (style & (StylePressed | StyleShownPressed));
    if (style & 0x1000) {
        DrawBk(clientRect, pressed);
    } else {
        KitRect inner = clientRect;
        inner -= 1;
        scr->Bitmap(this, KitPoint(inner.left, inner.top), pressed ? &gbSpinBk_select : &gbSpinBk, 0, 0);
    }
    const KitRect keep = clipRect;
    clipRect &= clientRect;
    if (bitmap) {
        const int x = clientRect.left + (clientRect.Width() - bitmap->width) / 2;
        const int y = clientRect.top + (clientRect.Height() - bitmap->height) / 2;
        // Colours go into a local copy, so the bitmap the button points to keeps its own
        // colorWord.
        KitBitmap tinted = *bitmap;
        const auto put = [&](int py, unsigned short colour) {
            tinted.colorWord = colour;
            scr->Bitmap(this, KitPoint((short)x, (short)py), &tinted, 0, 0);
        };
        // The shadow goes first, two pixels lower, so that the arrow covers it where they overlap.
        if (!pressed && !atLimit) put(y + 2, 0xE71C);
        put(y, atLimit ? 0xE71C : (pressed ? 0x0000 : 0x5ACB));
    }
    scr->Line(this, fullRect.left, fullRect.bottom, fullRect.right, fullRect.bottom, KitColor(0x8410, 0x8410, 0), 1,
              0);
    clipRect = keep;
    if (first) DrawChildren();
    scr->EndDraw();
}
