/*
 * Draws and operates the two kinds of status bar field. Both Draw methods paint the pattern, let
 * placeText find the text position and hand it to drawFieldText, taking text colours from the
 * parent, so a field without a parent draws nothing. The pressable kind keeps its pressed state in
 * a style bit that pointer messages change through SetSelected, which repaints when the bit
 * changes.
 */
#include "toolkit/widgets/KitStatusBarFields.h"

#include "toolkit/kit/KitScreen.h"

namespace {
// Rounds towards minus infinity where plain division rounds towards zero: -3 gives -2, not -1.
// This matters when the text is taller than the client area.
int floorHalf(int v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }

struct FieldText {
    int x, y, width;
};

// Where a field's text goes: vertically centred in the client area and
// placed by the alignment bits, margin pixels in from the side.
FieldText placeText(KitPrompt* field, int margin) {
    // The screen and the text are used unchecked, so callers test both first. Left alignment wins
    // if both alignment bits are set.
    KitScreen* scr = KitThing::Screen();
    const KitRect& c = field->clientRect;
    const int tw = scr->TextWidth(field->text, field->font, -1), th = scr->TextHeight(field->text, field->font);
    int x;
    if (field->style & KitPrompt::StyleLeftAligned) x = c.left + margin;
    else if (field->style & KitPrompt::StyleRightAligned) x = c.right - tw - margin;
    else x = c.left + (c.Width() - tw) / 2;
    return {x, c.top + floorHalf(c.Height() - th), tw};
}

void drawFieldText(KitPrompt* field, const FieldText& t, unsigned short colour, unsigned short background = 0xFFFF) {
    const KitRect keep = field->clipRect;
    // Text is clipped to the client area for this one call; the saved clip rectangle has to be put
    // back because later drawing relies on it.
    field->clipRect &= field->clientRect;
    KitColor ink(colour, background, 0);
    field->DrawText(KitPoint((short)t.x, (short)t.y), field->text, ink, field->font, -1);
    field->clipRect = keep;
}
}

KitStatusBarPrompt::KitStatusBarPrompt(const KitRect& rect, const char* text, unsigned short fieldId,
                                       unsigned short fieldStyle)
    : KitPrompt(rect, text, fieldId, fieldStyle) {
    clientRect.Shift(0, 2);
}

void KitStatusBarPrompt::Draw() {
    KitScreen* scr = Screen();
    if (!parent || !scr) return;
    scr->BeginDraw(this);
    scr->StatusbarPatternBkQD(this, fullRect);
    if (text) drawFieldText(this, placeText(this, 1), parent->colors[2]);
    if (first) DrawChildren();
    scr->EndDraw();
}

void KitStatusBarPrompt::DrawLit() {
    KitScreen* scr = Screen();
    if (!parent || !scr) return;
    scr->BeginDraw(this);
    scr->InversionBkQD(this, fullRect);
    if (text && *text) drawFieldText(this, placeText(this, 1), 0xFFFF, 0);
    if (first) DrawChildren();
    scr->EndDraw();
}

KitPromptButton::KitPromptButton(const KitRect& rect, const char* text, unsigned short fieldId,
                                 unsigned short fieldStyle)
    : KitPrompt(rect, text, fieldId, fieldStyle) {
    AddStatus(StatusSelectable);
    // Bit 8 of the mask enables signal 8, which Message tests before sending.
    signalMask = 0x0100;
    clientRect.top = (short)(clientRect.top + 2);
    clientRect.bottom = (short)(clientRect.bottom - 2);
}

void KitPromptButton::SetSelected(int on) {
    const bool was = IsPressed();
    if (on) style |= StylePressed;
    else style &= (unsigned short)~StylePressed;
    // Pointer moves call this repeatedly, so an unchanged state returns before any repaint.
    if (was == IsPressed()) return;
    if (Screen()) Screen()->Invalidate(clipRect);
    if (IsVisible()) Draw();
}

KitRect KitPromptButton::HotRect() {
    KitRect hot = clientRect;
    KitScreen* scr = Screen();
    const int tw = scr && text ? scr->TextWidth(text, font, -1) : 0;
    // With a client area from 0 to 99 and left-aligned text 40 pixels wide, the hot part runs from
    // 0 to 49.
    if (style & StyleLeftAligned) hot.right = (short)(hot.left + tw + 9);
    else if (style & StyleRightAligned) hot.left = (short)(hot.right - tw - 8);
    else hot.left = (short)(hot.left + (hot.Width() - (tw + 7)) / 2);
    return hot;
}

unsigned short KitPromptButton::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgPointerDown:
        if (text && HotRect().Contains(m.point)) {
            SetSelected(1);
            CapturePointer();
        }
        return 0;
    case MsgPointerMove:
        // Once captured, the whole field counts as inside, not just the hot part that the first
        // press had to hit.
        if (status & StatusOwnsPointer) SetSelected(fullRect.Contains(m.point) ? 1 : 0);
        return 0;
    case MsgPointerUp:
        if (status & StatusOwnsPointer) ReleasePointer();
        if (!IsPressed()) return 0;
        // The pressed state is tested before this clears it, and the field is redrawn as released
        // before the parent hears the signal.
        SetSelected(0);
        if (id && (signalMask & 0x0100) && parent && parent->IsVisible()) SendSignal(8);
        return 0;
    case MsgPointerExit: SetSelected(0); return 0;
    case MsgPointerEnter: return 0;
    default: return KitPrompt::Message(m);
    }
}

void KitPromptButton::Draw() {
    KitScreen* scr = Screen();
    if (!parent || !scr) return;
    scr->BeginDraw(this);
    if (!((style & StyleTransparent) && (style & 0x1F) == BorderNone)) StandardBorder(parent->colors[0]);
    scr->StatusbarPatternBkQD(this, fullRect);
    if (text) {
        const FieldText t = placeText(this, 5);
        const bool pressed = IsPressed();
        if (pressed) {
            // The margin of 5 given to placeText leaves room for this bar: text at 5 and 40 wide
            // is lit from 0 to 48.
            const KitRect lit((short)(t.x - 5), clientRect.top, (short)(t.x + t.width + 3), clientRect.bottom);
            scr->InversionBkQD(this, lit);
        }
        shadowMode = pressed ? 0 : 1;
        drawFieldText(this, t, pressed ? parent->colors[3] : parent->colors[2]);
    }
    if (first) DrawChildren();
    scr->EndDraw();
}
