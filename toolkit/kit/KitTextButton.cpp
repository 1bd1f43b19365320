/*
 * Sizes, paints and labels text buttons. Construction takes the text and font from the
 * KitTextThing base, then fixes the full rectangle, either as given or from the text's measure,
 * and derives the client rectangle that the label is placed in. Drawing lays down the gradient or
 * the plain look first and the text on top. The shadow flag and the client rectangle depend on
 * each other, since a shadow takes two columns on the right and three rows at the bottom.
 */
#include "toolkit/kit/KitTextButton.h"

#include <algorithm>

#include "core/SystemHooks.h"
#include "toolkit/kit/KitScreen.h"

namespace {
// A full rectangle 0, 0, 99, 39 gives the client 5, 5, 92, 31; right and bottom lose more because
// the shadow lies there.
void insetClient(KitRect& client, const KitRect& full) {
    client = KitRect((short)(full.left + 5), (short)(full.top + 5), (short)(full.right - 7), (short)(full.bottom - 8));
}

// The gradient's colours w0..w10 by face colour and state.
struct Gradient {
    // Entries 0 to 3 are the nested frames from the outside in, 4 to 6 the top edges laid over
    // frames 1 to 3, and 7 to 10 the four rows at the top of the innermost area.
    unsigned short w[11];
};
constexpr Gradient kBlueNormal{{0x1337, 0x857B, 0xCEFD, 0xEF7E, 0x857B, 0xFFDF, 0xDF3D, 0xEF5D, 0xEF7D, 0xF79E, 0xF7BE}};
constexpr Gradient kBluePressed{{0x1337, 0x5CB5, 0x5DDA, 0x5E5D, 0x84F5, 0xB77F, 0x8EBD, 0x4E7E, 0x56BF, 0x56BF, 0x5EBF}};
constexpr Gradient kRedNormal{{0xB945, 0xDC71, 0xEE79, 0xF75D, 0xDC71, 0xFFDF, 0xEF1C, 0xEF5D, 0xEF7D, 0xF79E, 0xF7BE}};
constexpr Gradient kRedPressed{{0xB945, 0xABF1, 0x6D79, 0x6E3C, 0xABF1, 0xB77F, 0x8E7E, 0x4E7E, 0x56BF, 0x56BF, 0x5EBF}};
constexpr Gradient kGreyNormal{{0x738E, 0xAD75, 0xDEFB, 0xEF7D, 0xAD75, 0xFFDF, 0xEF3D, 0xEF5D, 0xEF7D, 0xF79E, 0xF7BE}};
constexpr Gradient kGreyPressed{{0x738E, 0x5CB5, 0x5DDA, 0x5E5D, 0x84F5, 0xB77F, 0x8EBD, 0x4E7E, 0x56BF, 0x56BF, 0x5EBF}};

// Matches the face exactly: a face other than the two tested gets the grey set, as does the 0xFFFF
// of the fixed-width buttons.
const Gradient& gradientFor(unsigned short face, bool pressed) {
    if (face == 0x633F) return pressed ? kBluePressed : kBlueNormal;
    if (face == 0xF986) return pressed ? kRedPressed : kRedNormal;
    return pressed ? kGreyPressed : kGreyNormal;
}
} // namespace

KitTextButton::KitTextButton(const KitRect& rect, const char* s, unsigned short idValue, unsigned short styleValue,
                             unsigned short face)
    : KitButton(rect, idValue, styleValue), KitTextThing(s, styleValue & StyleCopyText, 3) {
    InitTextButton(face);
    insetClient(clientRect, fullRect);
}

KitTextButton::KitTextButton(short x, short y, short width, const char* s, unsigned short idValue,
                             unsigned short styleValue, unsigned short face)
    : KitButton(idValue, styleValue), KitTextThing(s, styleValue & StyleCopyText, 3) {
    InitTextButton(face);
    SizeFromText(x, y, width);
}

KitTextButton::KitTextButton(short x, short y, const char* s, unsigned short idValue, unsigned short styleValue,
                             unsigned short face)
    : KitButton(idValue, styleValue), KitTextThing(s, styleValue & StyleCopyText, 3) {
    InitTextButton(face);
    // The extra 12 leaves 6 pixels on either side of a centred label: a text 60 wide gives a
    // client 72 wide.
    SizeFromText(x, y, (short)(TextWidth(text, font) + 12));
}

KitTextButton::KitTextButton(KitPoint p, short height, const char* s, unsigned short idValue,
                             unsigned short styleValue, unsigned short face)
    : KitButton(idValue, styleValue), KitTextThing(s, styleValue & StyleCopyText, 3) {
    InitTextButton(face);
    if (text) {
        const int w = std::min(std::max(TextWidth(text, font) + 12, 6), 300);
        // Rectangles include their last row, hence the - 1: height 24 at y = 10 ends at row 33.
        // Heights are held between 16 and 200 rows.
        const int bottom = height < 16 ? p.y + 15 : p.y + std::min<int>(height, 200) - 1;
        fullRect = KitRect(p.x, p.y, (short)(p.x + w + 11), (short)bottom);
    } else {
        fullRect = KitRect(p.x, p.y, (short)(p.x + 3), (short)(p.y + 3));
    }
    clipRect = fullRect;
    clientRect = KitRect(fullRect.left, fullRect.top, (short)(fullRect.right - 2), (short)(fullRect.bottom - 3));
}

void KitTextButton::InitTextButton(unsigned short face) {
    type = TypeTextButton;
    colors[0] = face;
    colors[1] = 0x07FF;
    colors[2] = 0x5ACB;
    colors[3] = 0x0000;
}

// The 11 and 12 added here match insetClient, so that the client comes out exactly w columns by
// the text's height: for x = 0 and w = 72 the full right edge is 83 and the client runs from 5 to
// 76.
void KitTextButton::SizeFromText(short x, short y, short width) {
    if (text) {
        const int w = std::min(std::max<int>(width, 6), 300);
        fullRect = KitRect(x, y, (short)(x + w + 11), (short)(y + TextHeight(text, font) + 12));
    } else {
        fullRect = KitRect(x, y, (short)(x + 3), (short)(y + 3));
    }
    clipRect = fullRect;
    insetClient(clientRect, fullRect);
}

void KitTextButton::DataSet(const char* s) {
    KitTextThing::DataSet(s);
    if (IsVisible() && Screen()) Screen()->Invalidate(clientRect);
}

// Only a change of state moves the client edges, so setting the same state twice does not add up.
void KitTextButton::SetButtonShadow(int on) {
    if (buttonShadow && !on) {
        clientRect.right = (short)(clientRect.right + 2);
        clientRect.bottom = (short)(clientRect.bottom + 3);
    } else if (!buttonShadow && on) {
        clientRect.right = (short)(clientRect.right - 2);
        clientRect.bottom = (short)(clientRect.bottom - 3);
    }
    buttonShadow = on;
}

void KitTextButton::DrawBk(const KitRect& r, int pressed) {
    KitScreen* scr = Screen();
    if (!scr) return;
    const unsigned short face = pressed ? 0x5EDF : 0xFFFF;
    auto line = [&](int x1, int y1, int x2, int y2, unsigned short c) {
        scr->Line(this, (short)x1, (short)y1, (short)x2, (short)y2, KitColor(c, c, 0), 1, 0);
    };
    // Each frame also fills its inside with the face colour, so frames must go from the outside
    // in, and the edge lines after their frame.
    auto frame = [&](const KitRect& q, unsigned short c) {
        scr->Rectangle(this, q, KitColor(c, face, KitColor::Fill), 1, 0, 0);
    };
    const short L = r.left, T = r.top, R = r.right, B = r.bottom;
    scr->Rectangle(this, r, KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 1, 0, 0);
    KitRect q = r;
    if (buttonShadow) {
        const int p = pressed ? 1 : 0;
        line(R - 1, T + 1, R - 1, B - 1 - p, 0xEF5D);
        line(R, T + 2, R, B - 2 - p, 0xF7BE);
        line(L + 1, B - 2, R - 2, B - 2, pressed ? 0xD69A : 0xC618);
        line(L + 2, B - 1, R - 2, B - 1, pressed ? 0xEF5D : 0xD69A);
        line(L + 3, B, R - 2, B, pressed ? 0xF7BE : 0xEF5D);
        q = KitRect(L, T, (short)(R - 2), (short)(B - 3));
    }
    const Gradient& g = gradientFor(colors[0], pressed != 0);
    frame(q, 0xB596);
    q -= 1;
    frame(q, g.w[0]);
    q -= 1;
    frame(q, g.w[1]);
    line(q.left + 1, q.top, q.right - 1, q.top, g.w[4]);
    q -= 1;
    frame(q, g.w[2]);
    line(q.left + 2, q.top, q.right - 2, q.top, g.w[5]);
    q -= 1;
    frame(q, g.w[3]);
    line(q.left + 1, q.top, q.right - 1, q.top, g.w[6]);
    q -= 1;
    for (int i = 0; i < 4; ++i) line(q.left, q.top + i, q.right, q.top + i, g.w[7 + i]);
}

void KitTextButton::Draw() {
    KitScreen* scr = Screen();
    if (!scr) return;
    const bool pressed = IsShownPressed();
    scr->BeginDraw(this);
    // The label moves down one row while pressed; the shift is undone before EndDraw so that the
    // client does not creep with each draw.
    if (pressed) clientRect.Shift(0, 1);
    KitColor ink;
    if (style & StylePlain) {
        KitButton::Draw();
        if (pressed) clientRect.Shift(0, 1);  // KitButton::Draw laid the client out afresh
        if (pressed && type == TypeTextButton) ink = KitColor(colors[0], colors[2], KitColor::Fill);
        else ink = KitColor(colors[2], colors[0], 0);
    } else {
        DrawBk(fullRect, pressed);
        ink = KitColor(pressed ? colors[3] : colors[2], 0, 0);
    }
    // DrawText of KitThing reads this mode, so only the released label gets a shadow copy.
    SetShadow(pressed ? 0 : 1);
    if (!IsEnabled()) ink.foreground = 0x8410;
    if (text) {
        const int tw = scr->TextWidth(text, font, -1), th = scr->TextHeight(text, font);
        const int cl = clientRect.left, ct = clientRect.top, cr = clientRect.right;
        const int cw = clientRect.Width(), ch = clientRect.Height();
        int x;
        // cr is the last column inside, so a right-aligned text 30 wide with cr = 92 starts at 63
        // and ends on 92.
        if (style & StyleLeftText) x = cl + 1;
        else if (style & StyleRightText) x = cr + 1 - tw;
        else x = cl + KitFloorHalf(cw - tw);
        // A text taller than the client starts at the client's top instead of above it.
        const int y = th > ch ? ct : ct + (ch - th) / 2;
        DrawText(KitPoint((short)x, (short)y), text, ink, font, -1);
    }
    if ((style & StylePlain) && first) DrawChildren();
    if (pressed) clientRect.Shift(0, -1);
    scr->EndDraw();
}

// Not one to one: 93 and 95 share 1002, and 94 shares 1003 with the fallback.
unsigned short GetFixedWidthButtonID(unsigned short message) {
    switch (message) {
    case 93: return 1002;
    case 94: return 1003;
    case 95: return 1002;
    case 96: return 1021;
    case 97: return 1022;
    case 98: return 1006;
    case 99: return 1007;
    case 100: return 1023;
    case 101: return 1024;
    case 102: return 1025;
    case 103: return 1005;
    case 104: return 1008;
    default: return 1003;
    }
}

KitFixedWidthButton::KitFixedWidthButton(short x, short y, unsigned short message)
    : KitFixedWidthButton(x, y, message, GetFixedWidthButtonID(message)) {}

KitFixedWidthButton::KitFixedWidthButton(short x, short y, unsigned short message, unsigned short idValue)
    : KitTextButton(x, y, 96, systemHooks().GetLang(message), idValue, 0x8080, 0xFFFF) {}
