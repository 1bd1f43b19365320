#include "apps/spreadsheet/EllipsisPrompt.h"

#include <cstring>

#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"

namespace {

constexpr char kEllipsis[] = "\xEE\x8F";

// Left and top of a prompt's text: aligned by the style, but never at or
// left of the client's left edge, and 1 pixel in when it is too wide.
KitPoint PlaceText(KitPrompt* p, KitScreen* scr) {
    const KitRect& c = p->clientRect;
    const int tw = scr->TextWidth(p->text, p->font, -1), th = scr->TextHeight(p->text, p->font);
    int x;
    if (p->style & KitPrompt::StyleLeftAligned)
        x = c.left + 1;
    else if (p->style & KitPrompt::StyleRightAligned)
        x = c.right - tw - 1;
    else
        x = c.left + (c.Width() - tw) / 2;
    if (tw > c.Width() || x <= c.left) x = c.left + 1;
    return KitPoint(static_cast<short>(x), static_cast<short>(c.top + (c.Height() - th) / 2));
}

} // namespace

void EllipsisPrompt::DrawTextEllipsis(KitThing* thing, KitPoint at, char* text, KitColor colour, KitFont* font) {
    KitScreen* scr = KitThing::Screen();
    if (!thing || !text || !*text || !scr) return;
    const int right = thing->clientRect.right;
    const int e = scr->TextWidth(kEllipsis, font, 2);
    int x = at.x;
    int m = right - x + 1 - e;
    for (char* p = text; *p;) {
        const short len = KitTextThing::IsMBCSChar(p) && p[1] ? 2 : 1;
        const int w = scr->TextWidth(p, font, len);
        if (w <= m) {
            thing->DrawText(KitPoint(static_cast<short>(x), at.y), p, colour, font, len);
            x += w;
            m -= w;
        } else if (scr->TextWidth(p, font, -1) <= m + e) {
            thing->DrawText(KitPoint(static_cast<short>(x), at.y), p, colour, font, -1);
            return;
        } else if (m >= 0) {
            thing->DrawText(KitPoint(static_cast<short>(right + 1 - e), at.y), kEllipsis, colour, font, 2);
            return;
        } else {
            // Not even the ellipsis fits: the screen's clipping cuts the text.
            thing->DrawText(KitPoint(static_cast<short>(x), at.y), p, colour, font, len);
            x += w;
            m -= w;
        }
        p += len;
    }
}

void EllipsisPrompt::Draw() {
    KitScreen* scr = Screen();
    if (!parent || !scr) return;
    const bool current = (status & StatusCurrent) != 0;
    const unsigned short* palette = (style & StyleTransparent) ? parent->colors : colors;
    const unsigned short background = current ? palette[2] : palette[0];
    scr->BeginDraw(this);
    if (!((style & StyleTransparent) && (style & 0x1F) == BorderNone)) StandardBorder(background);
    if (text) {
        const KitRect keep = clipRect;
        clipRect &= clientRect;
        shadowMode = 0;
        const KitColor ink(current ? colors[3] : colors[2], background, KitColor::Fill);
        DrawTextEllipsis(this, PlaceText(this, scr), text, ink, font);
        clipRect = keep;
    }
    if (first) DrawChildren();
    scr->EndDraw();
}

void EllipsisStatusBarPrompt::Draw() {
    KitScreen* scr = Screen();
    if (!parent || !scr) return;
    scr->BeginDraw(this);
    scr->StatusbarPatternBkQD(this, fullRect);
    if (text) {
        const KitRect keep = clipRect;
        clipRect &= clientRect;
        const bool current = (status & StatusCurrent) != 0;
        const KitColor ink(current ? colors[3] : colors[2], 0xFFFF, 0);
        DrawTextEllipsis(this, PlaceText(this, scr), text, ink, font);
        clipRect = keep;
    }
    if (first) DrawChildren();
    scr->EndDraw();
}

KitPrompt* EllipsisKitStatusBar::AddTextField(short width, unsigned short fieldId, const char* fieldText) {
    return AddField(new EllipsisStatusBarPrompt(NextFieldRect(width), fieldText, fieldId, FieldStyle, nullptr,
                                                nullptr, 1, 0xE71C, ShadowDown));
}
