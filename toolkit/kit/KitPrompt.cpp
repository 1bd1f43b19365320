#include "toolkit/kit/KitPrompt.h"

#include "toolkit/kit/KitScreen.h"

namespace {
const char* const lsTEST = "A";
}

KitPrompt::KitPrompt(const KitRect& rect, const char* s, unsigned short idValue, unsigned short styleValue,
                     KitColor* color, KitColor* selColor, int shadow, unsigned short shadowCol,
                     SHADOW_TYPE shadowType)
    : KitThing(rect, idValue, styleValue), KitTextThing(s, styleValue & StyleCopyText, 6) {
    type = TypePrompt;
    Finish(color, selColor, shadow, shadowCol, shadowType);
}

KitPrompt::KitPrompt(short x, short y, short width, const char* s, unsigned short idValue, unsigned short styleValue,
                     KitFont* f, KitColor* color, KitColor* selColor, int shadow, unsigned short shadowCol,
                     SHADOW_TYPE shadowType)
    : KitThing(idValue, styleValue), KitTextThing(s, styleValue & StyleCopyText, 6) {
    type = TypePrompt;
    if (f) font = f;
    const short h = TextHeight(lsTEST, font);
    fullRect = KitRect(x, y, (short)(x + width), (short)(y + h - 1));
    GrowForShadowAndBorder(shadow);
    Finish(color, selColor, shadow, shadowCol, shadowType);
}

KitPrompt::KitPrompt(short x, short y, const char* s, unsigned short idValue, unsigned short styleValue, KitFont* f,
                     KitColor* color, KitColor* selColor, int shadow, unsigned short shadowCol,
                     SHADOW_TYPE shadowType)
    : KitThing(idValue, styleValue), KitTextThing(s, styleValue & StyleCopyText, 0) {
    type = TypePrompt;
    font = f ? f : GetDefaultFont(6);
    fullRect = KitRect(x, y, 0, 0);
    if (text) {
        fullRect.right = (short)(x + TextWidth(text, font) + 2);
        fullRect.bottom = (short)(y + TextHeight(text, font) - 1);
    }
    GrowForShadowAndBorder(shadow);
    Finish(color, selColor, shadow, shadowCol, shadowType);
}

void KitPrompt::GrowForShadowAndBorder(int shadow) {
    if (shadow) fullRect.bottom = (short)(fullRect.bottom + 2);
    switch (style & 0x1F) {
    case BorderThin: fullRect.bottom = (short)(fullRect.bottom + 2); break;
    case BorderRaised:
    case BorderRecessed: fullRect.bottom = (short)(fullRect.bottom + 4); break;
    case BorderThick: fullRect.bottom = (short)(fullRect.bottom + 10); break;
    default: break;
    }
    clientRect = clipRect = fullRect;
}

void KitPrompt::Finish(KitColor* color, KitColor* selColor, int shadow, unsigned short shadowCol,
                       SHADOW_TYPE shadowType) {
    InitClient();
    if (style & StyleFocusable) {
        AddStatus(StatusWindow);
        signalMask = 0x0002;
    } else {
        RemoveStatus(StatusSelectable | StatusAcceptsFocus);
    }
    shadowMode = shadow;
    shadowColor = shadowCol;
    shadowKind = shadowType;
    colors[2] = color ? color->foreground : 0x5ACB;
    colors[0] = color ? color->background : 0xFFFF;
    colors[3] = selColor ? selColor->foreground : 0xFFFF;
    colors[1] = selColor ? selColor->background : 0x45BC;
}

void KitPrompt::DataSet(const char* s) {
    KitTextThing::DataSet(s);
    if (IsVisible() && Screen()) Screen()->Invalidate(clientRect);
}

void KitPrompt::SetFont(KitFont* f) {
    font = f;
    if (IsVisible() && Screen()) Screen()->Invalidate(fullRect);
}

unsigned short KitPrompt::Message(const KitMessage& m) {
    if (m.type != MsgGainFocus && m.type != MsgLoseFocus) return KitThing::Message(m);
    KitThing::Message(m);
    if (!(style & StyleTransparent) && Screen()) {
        Screen()->Invalidate(clipRect);
        Draw();
    }
    return 0;
}

void KitPrompt::Draw() {
    KitScreen* scr = Screen();
    if (!parent || !scr) return;
    const bool current = (status & StatusCurrent) != 0;
    const unsigned short* palette = (style & StyleTransparent) ? parent->colors : colors;
    const unsigned short background = current ? palette[2] : palette[0];
    scr->BeginDraw(this);
    if (!((style & StyleTransparent) && (style & 0x1F) == BorderNone)) StandardBorder(background);
    KitColor ink(current ? colors[3] : colors[2], background, 0);
    if (text) {
        const KitRect keep = clipRect;
        clipRect &= clientRect;
        const int l = clientRect.left, t = clientRect.top, r = clientRect.right;
        const int h = clientRect.Height(), w = clientRect.Width();
        const int th = scr->TextHeight(text, font), tw = scr->TextWidth(text, font, -1);
        const int hh = shadowMode == 0 ? h : (shadowKind == ShadowDown ? h - 2 : h - 1);
        const int y = t + KitFloorHalf(hh - th);
        int x;
        if (style & StyleLeftAligned) x = l + 1;
        else if (style & StyleRightAligned) x = r - tw - 1;
        else x = l + KitFloorHalf(w - tw);
        DrawText(KitPoint((short)x, (short)y), text, ink, font, -1);
        clipRect = keep;
    }
    if (first) DrawChildren();
    scr->EndDraw();
}
