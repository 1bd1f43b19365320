/*
 * Builds a row of left arrow, slider and right arrow, and turns arrow clicks and arrow keys into
 * steps of the slider's knob. Message picks the step method: the integer one, or the obcd one when
 * the obcd constructor has set obcdMode. Both hold the new value within the range and report it
 * through Notify, which sends the slider a message at once. The knob keeps the current value, so
 * the bar has no copy of its own.
 */
#include "toolkit/widgets/QDSliderScroll.h"

#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitFieldArt.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "numbers/format/ObcdOperators.h"
#include "toolkit/widgets/SliderNumbers.h"

namespace {
namespace sn = slidernum;

constexpr unsigned short kBarKeyUp = 606, kBarKeyDown = 607, kBarKeyLeft = 608, kBarKeyRight = 609;
constexpr unsigned short kBarArrowStyle = 0x8000;
constexpr unsigned char kBarArrowType = 12;

struct RowGeometry {
    KitRect left, slider, right;
};

// Edges are inclusive, so neighbours differ by one. A client area from 0 to 199 with top 0, margin
// 2 and arrows of 24 by 28 gives the left arrow columns 2 to 25, the slider 26 to 173 and the
// right arrow 174 to 197, all on rows 2 to 29.
RowGeometry rowGeometry(const KitRect& c, short margin, short arrowWidth, short arrowHeight) {
    RowGeometry g;
    const short top = (short)(c.top + margin), bottom = (short)(c.top + margin + arrowHeight - 1);
    g.left = KitRect((short)(c.left + margin), top, (short)(c.left + margin + arrowWidth - 1), bottom);
    g.slider = KitRect((short)(g.left.right + 1), top, (short)(c.right - margin - arrowWidth), bottom);
    g.right = KitRect((short)(c.right - margin - arrowWidth + 1), top, (short)(c.right - margin), bottom);
    return g;
}

// Relies on the four key codes being consecutive, 606 to 609.
bool isBarArrowKey(unsigned short k) { return k >= kBarKeyUp && k <= kBarKeyRight; }
}

// ---- slider -----------------------------------------------------------------

QDSlider::QDSlider(const KitRect& rect, short min, short max, unsigned short idValue, unsigned short styleValue,
                   short scaleValue, bool ramp)
    : KitSlider(rect, min, max, idValue, styleValue, scaleValue), KitTextThing(1, 0), rampBackground(ramp) {}

QDSlider::QDSlider(const KitRect& rect, obcd min, obcd max, unsigned short idValue, unsigned short styleValue,
                   obcd step, bool ramp)
    : KitSlider(rect, min, max, idValue, styleValue, step), KitTextThing(1, 0), rampBackground(ramp) {}

void QDSlider::Draw() {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible()) return;
    scr->BeginDraw(this);
    DrawBk(fullRect);
    if (knob) knob->Draw();
    scr->EndDraw();
}

void QDSlider::DrawBk(const KitRect& r) {
    KitScreen* scr = Screen();
    if (!scr) return;
    // The order decides: the toolbar id wins over the ramp, and the ramp over the track bitmap.
    if (id == IdToolbarSlider) {
        scr->Bitmap(this, KitPoint(r.left, r.top), &gbToolbarSliderBk, 0, 0);
    } else if (rampBackground) {
        const int w = r.Width();
        for (int i = 0; i < w; ++i) {
            // A 6-bit grey level that rises from left to right; red and blue have 5 bits and take
            // half of it. For width 128, column 64 gives f = 31 and the colour 0x7BEF. As i stays
            // below w, f ends at 62, just short of white.
            const int f = 63 * i / w;
            const unsigned short grey = (unsigned short)(((f / 2) << 11) | (f << 5) | (f / 2));
            const short x = (short)(r.left + i);
            scr->Line(this, x, r.top, x, r.bottom, KitColor(grey, grey, 0), 1, 0);
        }
    } else if (!trackBitmap) {
        scr->Rectangle(this, r, KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 0, 0, 0);
    } else {
        scr->Bitmap(this, KitPoint(r.left, r.top), &gbSliderKnobBk, 0, 0);
    }
}

// ---- arrows -----------------------------------------------------------------

QDSliderArrowButton::QDSliderArrowButton(KitRect& rect, KitBitmap* b, unsigned short idValue,
                                         unsigned short styleValue, unsigned char typeValue, int flag)
    : KitBitmapButton(rect, b, idValue, styleValue, typeValue, flag) {}

void QDSliderArrowButton::Draw() {
    KitScreen* scr = Screen();
    if (!scr) return;
    const bool pressed = (style & (StylePressed | StyleShownPressed)) != 0;
    if (IsLocked()) style |= StylePressed;
    scr->BeginDraw(this);
    DrawRaisedFace(this, fullRect, pressed);
    if (bitmap) {
        const KitRect keep = clipRect;
        clipRect &= clientRect;
        // The arrow pictures are shared records, so the colour is set on a copy. Only one-bit
        // pictures are recoloured.
        KitBitmap tinted = *bitmap;
        if (tinted.bitsPerPixel == 1) tinted.colorWord = pressed ? 0x0000 : 0x5ACB;
        const int x = clientRect.left + (clientRect.Width() - bitmap->width) / 2;
        const int y = clientRect.top + (clientRect.Height() - bitmap->height) / 2;
        scr->Bitmap(this, KitPoint((short)x, (short)y), &tinted, 0, 0);
        clipRect = keep;
    }
    if (first) DrawChildren();
    scr->EndDraw();
}

// ---- bar --------------------------------------------------------------------

QDSliderScroll::QDSliderScroll(KitRect rect, short min, short max, unsigned short idValue, unsigned short styleValue,
                               short scaleValue, bool ramp)
    : QDSliderScroll(rect, min, max, 2, 24, 28, idValue, styleValue, scaleValue, ramp) {}

QDSliderScroll::QDSliderScroll(KitRect rect, short min, short max, short margin, short arrowWidth, short arrowHeight,
                               unsigned short idValue, unsigned short styleValue, short scaleValue, bool ramp)
    : KitThing(rect, 0, 0x0001) {
    const RowGeometry g = rowGeometry(clientRect, margin, arrowWidth, arrowHeight);
    Build(new QDSlider(g.slider, min, max, idValue, styleValue, scaleValue, ramp), g.left, g.right, IdLeftArrow,
          IdRightArrow);
}

QDSliderScroll::QDSliderScroll(KitRect rect, obcd min, obcd max, short margin, short arrowWidth, short arrowHeight,
                               unsigned short idValue, unsigned short styleValue, obcd step, bool ramp)
    : KitThing(rect, 0, 0x0001), sliderId(idValue), obcdMode(1) {
    const RowGeometry g = rowGeometry(clientRect, margin, arrowWidth, arrowHeight);
    // The arrow ids carry the slider's id above their low byte: idValue 3 gives 770 for the left
    // arrow and 769 for the right. The result is cut to 16 bits, so only the low eight bits of
    // idValue tell bars apart.
    Build(new QDSlider(g.slider, min, max, idValue, styleValue, step, ramp), g.left, g.right,
          (unsigned short)(idValue * 256 + 2), (unsigned short)(idValue * 256 + 1));
}

// Shared by the constructors, which differ in the slider and the arrow ids they pass. The
// rectangles come by value because the arrow's constructor takes a reference it could change,
// which the const geometry cannot supply.
void QDSliderScroll::Build(QDSlider* made, KitRect left, KitRect right, unsigned short leftId,
                           unsigned short rightId) {
    slider = made;
    leftArrow = new QDSliderArrowButton(left, &gbArrowLeft, leftId, kBarArrowStyle, kBarArrowType, 1);
    rightArrow = new QDSliderArrowButton(right, &gbArrowRight, rightId, kBarArrowStyle, kBarArrowType, 1);
    Add(leftArrow, 0);
    Add(slider, 0);
    Add(rightArrow, 0);
}

// The data word tells the source: the bar's id for an integer step, a key code or the slider's
// notifyTag for an obcd step.
void QDSliderScroll::Notify(unsigned short data, int value) {
    KitMessage m(MsgSliderSet, slider, this, data);
    m.number = value;
    slider->Message(m);
}

// Steps stop at the ends of the range: a step never reports or shows a
// value outside it.
void QDSliderScroll::SetCurrentValue(int up) {
    KitSlideButton* knob = slider->knob;
    // The range may be given in reverse, so the clamp below needs its ends in order.
    const short low = slider->minValue < slider->maxValue ? slider->minValue : slider->maxValue;
    const short high = slider->minValue < slider->maxValue ? slider->maxValue : slider->minValue;
    int c = knob->current;
    if (up) {
        if (c < slider->maxValue) c += slider->scale;
    } else if (slider->minValue < c) {
        c -= slider->scale;
    }
    // A step may overshoot: range 0 to 10, scale 3 and current 9 give 12, which is cut to 10.
    if (c < low) c = low;
    if (c > high) c = high;
    // Sent before the knob changes: while the slider handles the message, knob->current is still
    // the old value and the new one is in the number.
    Notify(id, c);
    knob->current = (short)c;
    knob->RecalcCurrentPos(1);
}

void QDSliderScroll::SetCurrentValue(short v, int redraw) { slider->knob->SetCurrentValue(v, redraw); }

void QDSliderScroll::SetCurrentValue_Obcd(obcd v, int redraw) { slider->knob->SetCurrentValue_Obcd(v, redraw); }

// Only the left and right codes step; with other codes the value stays as it is, but the slider is
// still notified. With range 0 to 1, step 0.3 and current 0.9, a step right gives 1.2, cut to 1.
void QDSliderScroll::SetCurrentValue_Obcd(short code, int deferred) {
    KitSlideButton* knob = slider->knob;
    obcd v = knob->currentObcd;
    if (code == kBarKeyLeft) {
        if (sn::Greater(v, knob->minObcd)) v = v - knob->stepObcd;
        if (sn::Less(v, knob->minObcd)) v = knob->minObcd;
        if (sn::Greater(v, knob->maxObcd)) v = knob->maxObcd;
    } else if (code == kBarKeyRight) {
        if (sn::Less(v, knob->maxObcd)) v = v + knob->stepObcd;
        if (sn::Greater(v, knob->maxObcd)) v = knob->maxObcd;
        if (sn::Less(v, knob->minObcd)) v = knob->minObcd;
    }
    const bool key = isBarArrowKey((unsigned short)code);
    const unsigned short data = key ? (unsigned short)code : slider->notifyTag;
    if (deferred) {
        // A deferred step leaves currentObcd and the knob's position alone: the new value waits in
        // pendingObcd, and the number 1 marks a step by key code.
        knob->pendingObcd = v;
        Notify(data, key ? 1 : 0);
        return;
    }
    // Here the value and the position are set before the message, the reverse of the integer step.
    knob->currentObcd = v;
    knob->RecalcCurrentPos_Obcd(1);
    Notify(data, 0);
}

unsigned short QDSliderScroll::Message(const KitMessage& m) {
    unsigned short t = m.type;
    // In obcd mode only the low byte has to match a click type; other types keep all their bits.
    if (obcdMode && ((t & 0xFF) == MsgLeftClicked || (t & 0xFF) == MsgRightClicked)) t = (unsigned short)(t & 0xFF);
    if (t == MsgKeyDown && isBarArrowKey(m.data)) {
        // In a variable slider window the parent takes the arrow keys, and the bar does not step
        // itself.
        if (parent && parent->type == TypeVariableSliderWindow) return parent->Message(m);
        // The cast to short picks the stepping overload, not the one that takes an obcd value.
        // Keys step deferred, clicks at once.
        if (obcdMode) SetCurrentValue_Obcd((short)m.data, 1);
        else SetCurrentValue(m.data == kBarKeyDown || m.data == kBarKeyRight ? 1 : 0);
        return 0;
    }
    if (t == MsgRightClicked) {
        if (obcdMode) SetCurrentValue_Obcd((short)kBarKeyRight, 0);
        else SetCurrentValue(1);
        return 0;
    }
    if (t == MsgLeftClicked) {
        if (obcdMode) SetCurrentValue_Obcd((short)kBarKeyLeft, 0);
        else SetCurrentValue(0);
        return 0;
    }
    return KitThing::Message(m);
}

void QDSliderScroll::Draw() {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible()) return;
    scr->BeginDraw(this);
    // The background covers the whole bar, so the children have to be drawn after it.
    DrawBk(fullRect);
    DrawChildren();
    scr->EndDraw();
}

void QDSliderScroll::DrawBk(const KitRect& r) {
    if (Screen()) Screen()->Rectangle(this, r, KitColor(0x8410, 0xFFDF, KitColor::Fill), 1, 0, 0);
}
