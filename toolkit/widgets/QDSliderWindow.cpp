/*
 * Lays out a value text, a slider bar and an OK button from left to right and keeps the text in
 * step with the slider's value. A value set by the owner goes through SetCurrentValue, which
 * clamps it to the slider's range, hands it to the bar and rewrites the text. A change that
 * arrives as message 69 or 36 rewrites the text only and then goes on to KitThing::Message. The
 * text and the button draw themselves between BeginDraw and EndDraw, and each BeginDraw must be
 * matched before its method returns.
 */
#include "toolkit/widgets/QDSliderWindow.h"

#include <cstdio>

#include "core/SystemHooks.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitFieldArt.h"
#include "toolkit/widgets/QDSliderScroll.h"
#include "toolkit/widgets/QDTabbedWindow.h"

namespace {
constexpr unsigned short kPromptStyle = 0x2021;
constexpr unsigned short kBarStyle = 0x0101;

}

// ---- prompt -----------------------------------------------------------------

QDSliderPrompt::QDSliderPrompt(const KitRect& rect, const char* s, unsigned short idValue, unsigned short styleValue)
    : KitPrompt(rect, s, idValue, styleValue, nullptr, nullptr, 1, 0xE71C, ShadowDown) {}

void QDSliderPrompt::DrawBk(const KitRect& r) { DrawSunkenField(this, r, (short)(r.right - 1)); }

void QDSliderPrompt::Draw() {
    KitScreen* scr = Screen();
    if (!parent || !scr) return;
    scr->BeginDraw(this);
    DrawBk(fullRect);
    if (text) {
        // The clip is narrowed to the client area for the text alone, so a long value cannot paint
        // over the field's frame. It is a member, so it must be put back afterwards.
        const KitRect keep = clipRect;
        clipRect &= clientRect;
        const int tw = scr->TextWidth(text, font, -1), th = scr->TextHeight(text, font);
        // Centres by halving the spare height: a client height of 27 and a text height of 15 start
        // the text 6 below the top.
        const int y = clientRect.top + (clientRect.Height() - th) / 2;
        int x;
        if (style & StyleLeftAligned) x = clientRect.left + 1;
        else if (style & StyleRightAligned) x = clientRect.right - 1 - tw;
        else x = clientRect.left + (clientRect.Width() - tw) / 2;
        KitColor ink(0x0000, 0xFFFF, 0);
        scr->DrawText(this, KitPoint((short)x, (short)y), text, ink, font, -1);
        clipRect = keep;
    }
    scr->EndDraw();
}

// ---- OK button ----------------------------------------------------------------

QDOkButton::QDOkButton(KitRect& rect, unsigned short idValue, unsigned short styleValue)
    : KitButton(rect, idValue, styleValue), KitTextThing(1, 0) {
    colors[2] = 0x5ACB;
    colors[3] = 0x0000;
}

void QDOkButton::DrawBk(const KitRect& r, int pressed) { DrawRaisedFace(this, r, pressed); }

void QDOkButton::Draw() {
    KitScreen* scr = Screen();
    if (!scr) return;
    const bool pressed = IsShownPressed();
    scr->BeginDraw(this);
    DrawBk(fullRect, pressed);
    const char* label = systemHooks().GetLang(93);
    if (label) {
        KitFont* measure = GetDefaultFont(3);
        const int tw = scr->TextWidth(label, measure, -1), th = scr->TextHeight(label, measure);
        const int x = clientRect.left + (clientRect.Width() - tw) / 2;
        const int y = clientRect.top + (clientRect.Height() - th) / 2;
        KitColor ink(pressed ? colors[3] : colors[2], 0xFFFF, 0);
        // The shadow is switched for this one label, off while pressed and on otherwise, and then
        // restored because shadowMode is a member.
        const int keepShadow = shadowMode;
        shadowMode = pressed ? 0 : 1;
        DrawText(KitPoint((short)x, (short)y), label, ink, font ? font : measure, -1);
        shadowMode = keepShadow;
    }
    scr->EndDraw();
}

// ---- window -----------------------------------------------------------------

QDSliderWindow::QDSliderWindow(short x, short y, unsigned short idValue, short value, short min, short max,
                               short scaleValue)
    : KitThing(KitRect(x, y, (short)(x + KIT_VIRTUAL_XSIZE - 25), (short)(y + 35)), 0, 0x0001) {
    // The parts leave a margin of 2 on both sides: the text starts at l + 2, the bar ends at r -
    // 52, and the button runs from 3 to 50 past that, so it ends at r - 2.
    const short l = clientRect.left, t = clientRect.top, r = clientRect.right;
    valuePrompt = new QDSliderPrompt(KitRect((short)(l + 2), (short)(t + 4), (short)(l + 49), (short)(t + 31)), "0 %",
                                     idValue, kPromptStyle);
    scrollBar = new QDSliderScroll(
        KitRect((short)(valuePrompt->fullRect.right + 3), (short)(t + 2), (short)(r - 52), (short)(t + 33)), min, max,
        idValue, kBarStyle, scaleValue, true);
    // A named rectangle is needed here because QDOkButton takes a non-const reference, which
    // cannot bind to a temporary.
    KitRect ok((short)(scrollBar->fullRect.right + 3), (short)(t + 2), (short)(scrollBar->fullRect.right + 50),
               (short)(t + 33));
    okButton = new QDOkButton(ok, IdOk, KitButton::StyleEnabled);
    Add(valuePrompt, 0);
    Add(scrollBar, 0);
    Add(okButton, 0);
    // Comes last because it uses both the bar's slider and the prompt. It replaces the initial "0
    // %" and clamps a starting value outside the range.
    SetCurrentValue(value, 0);
}

// The value is cut to a short, so the longest text, "-32768 %", takes 9 bytes with its terminator
// and fits the buffer.
void QDSliderWindow::ShowValue(int v) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d %%", (int)(short)v);
    valuePrompt->DataSet(buffer);
}

// The knob and the text never show a value outside the range.
void QDSliderWindow::SetCurrentValue(short v, int redraw) {
    const QDSlider* s = scrollBar->slider;
    // The limits may be given in either order: a minimum of 100 and a maximum of 0 give low 0 and
    // high 100, and a value of 120 becomes 100.
    const short low = s->minValue < s->maxValue ? s->minValue : s->maxValue;
    const short high = s->minValue < s->maxValue ? s->maxValue : s->minValue;
    if (v < low) v = low;
    if (v > high) v = high;
    KitScreen* scr = Screen();
    if (scr) scr->BeginDraw(this);
    scrollBar->SetCurrentValue(v, redraw);
    ShowValue(v);
    valuePrompt->Draw();
    if (scr) scr->EndDraw();
}

// The value is shown as given, without the clamping that SetCurrentValue does.
void QDSliderWindow::UpdateSliderValue(int v) {
    ShowValue(v);
    valuePrompt->Draw();
}

unsigned short QDSliderWindow::Message(const KitMessage& m) {
    if (m.type == 69 || m.type == 36) {
        ShowValue(m.number);
        if (Screen()) Screen()->Invalidate(valuePrompt->fullRect);
        valuePrompt->Draw();
    }
    return KitThing::Message(m);
}

void QDSliderWindow::Draw() {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible()) return;
    scr->BeginDraw(this);
    DrawBk(fullRect);
    DrawChildren();
    scr->EndDraw();
}

void QDSliderWindow::DrawBk(const KitRect& r) { DrawToolbarBand(this, r); }
