#include "toolkit/widgets/KitSlider.h"

#include <cstdlib>

#include "toolkit/kit/KitScreen.h"
#include "numbers/format/ObcdOperators.h"
#include "toolkit/widgets/SliderNumbers.h"
#include "toolkit/kit/KitSignal.h"

namespace {
namespace sn = slidernum;

constexpr unsigned short kSliderKeyLeft = 608, kSliderKeyRight = 609;

void sliderLine(KitScreen* scr, KitThing* t, int x1, int y1, int x2, int y2, unsigned short c) {
    scr->Line(t, (short)x1, (short)y1, (short)x2, (short)y2, KitColor(c, c, 0), 1, 0);
}

void sliderFrame(KitScreen* scr, KitThing* t, const KitRect& r, unsigned short edge, unsigned short fill) {
    scr->Rectangle(t, r, KitColor(edge, fill, KitColor::Fill), 1, 0, 0);
}

short clampShort(long long v) { return (short)(v < -32768 ? -32768 : (v > 32767 ? 32767 : v)); }

// v kept within the range, whichever way round its ends are.
short inRange(int v, short a, short b) {
    const int low = a < b ? a : b, high = a < b ? b : a;
    return (short)(v < low ? low : (v > high ? high : v));
}

obcd inRange(obcd v, const obcd& a, const obcd& b) {
    const bool rising = !sn::Less(b, a);
    const obcd& low = rising ? a : b;
    const obcd& high = rising ? b : a;
    if (sn::Less(v, low)) return low;
    if (sn::Greater(v, high)) return high;
    return v;
}
}

void DrawRaisedFace(KitThing* thing, const KitRect& r, int pressed) {
    KitScreen* scr = KitThing::Screen();
    if (!scr || r.IsEmpty()) return;
    if (pressed) {
        scr->InversionBkQD(thing, r);
        return;
    }
    sliderFrame(scr, thing, r, 0x8410, 0xFFDF);
    const unsigned short rings[3] = {0xC618, 0xDEDB, 0xEF5D};
    KitRect in = r;
    for (unsigned short c : rings) {
        in -= 1;
        if (in.IsEmpty()) return;
        sliderFrame(scr, thing, in, c, 0xFFDF);
    }
    sliderLine(scr, thing, in.left + 1, in.top, in.right - 1, in.top, 0xFFFF);
    in -= 1;
    if (in.IsEmpty()) return;
    sliderFrame(scr, thing, in, 0xF79E, 0xFFDF);
    sliderLine(scr, thing, in.left, in.top, in.right, in.top, 0xF7BE);
}

// ---- slider -----------------------------------------------------------------

KitSlider::KitSlider(const KitRect& rect, short min, short max, unsigned short idValue, unsigned short styleValue,
                     short scaleValue)
    : KitThing(rect, idValue, styleValue), minValue(min), maxValue(max), scale(scaleValue) {
    InitSlider(styleValue);
    knob->minValue = min;
    knob->maxValue = max;
    knob->scale = scaleValue;
    knob->current = min;
}

KitSlider::KitSlider(const KitRect& rect, obcd min, obcd max, unsigned short idValue, unsigned short styleValue,
                     obcd step)
    : KitThing(rect, idValue, styleValue), minObcd(min), maxObcd(max), stepObcd(step) {
    InitSlider(styleValue);
    knob->minObcd = min;
    knob->maxObcd = max;
    knob->stepObcd = step;
    knob->currentObcd = min;
    knob->obcdMode = 1;
}

void KitSlider::InitSlider(unsigned short styleValue) {
    type = TypeSlider;
    status |= 0x0208;
    signalMask = 0x0200;
    colors[0] = 0xFFFF;
    colors[2] = 0x5ACB;
    InitClient();
    clipRect = fullRect;
    knob = new QDSlideButton(styleValue);
    Add(knob, 0);
}

void KitSlider::RangeChanged() {
    // The value follows the range, so that it never reads outside it.
    if (knob->obcdMode) {
        knob->currentObcd = inRange(knob->currentObcd, knob->minObcd, knob->maxObcd);
        knob->RecalcCurrentPos_Obcd(0);
    } else {
        knob->current = inRange(knob->current, knob->minValue, knob->maxValue);
        knob->RecalcCurrentPos(0);
    }
    if (!IsVisible()) return;
    if (Screen()) Screen()->Invalidate(clientRect);
    Draw();
}

void KitSlider::SetMinValue(short v) {
    minValue = knob->minValue = v;
    RangeChanged();
}

void KitSlider::SetMaxValue(short v) {
    maxValue = knob->maxValue = v;
    RangeChanged();
}

void KitSlider::SetMinValue(obcd v) {
    minObcd = knob->minObcd = v;
    RangeChanged();
}

void KitSlider::SetMaxValue(obcd v) {
    maxObcd = knob->maxObcd = v;
    RangeChanged();
}

void KitSlider::Reset(short min, short max, short value) {
    minValue = knob->minValue = min;
    maxValue = knob->maxValue = max;
    knob->current = value;
    RangeChanged();
}

void KitSlider::Reset(obcd min, obcd max, obcd value) {
    minObcd = knob->minObcd = min;
    maxObcd = knob->maxObcd = max;
    knob->currentObcd = value;
    RangeChanged();
}

void KitSlider::Resize(KitRect r) {
    KitThing::Resize(r);
    if (knob) knob->SetSize();
}

unsigned short KitSlider::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgSliderMoved:
    case MsgSliderSet: {
        if (id && (signalMask & 0x0200) && parent) {
            KitMessage s(SignalType(id, 9), parent, this, id);
            s.number = m.number;
            parent->Message(s);
        }
        KitMessage up = m;
        if (m.data == kSliderKeyLeft || m.data == kSliderKeyRight || m.data == SliderDragEnd) {
            up.data = id;
            notifyTag = id;
        }
        return KitThing::Message(up);
    }
    case MsgPointerDown: {
        if (!knob || knob->fullRect.Contains(m.point)) return KitThing::Message(m);
        KitMessage down(MsgPointerDown, knob, this);
        down.point = KitPoint(knob->fullRect.left, knob->fullRect.top);
        knob->Message(down);
        KitMessage move(MsgPointerMove, knob, this);
        move.point = m.point;
        knob->Message(move);
        return 0;
    }
    default: return KitThing::Message(m);
    }
}

void KitSlider::Draw() {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible()) return;
    scr->BeginDraw(this);
    StandardBorder(colors[0]);
    if (scale != -1) DrawScale();
    if (knob) knob->Draw();
    scr->EndDraw();
}

// Ticks every scale step and a three-line groove, in eighths of a pixel so
// that the ticks spread evenly over seven eighths of the track.
void KitSlider::DrawScale() {
    KitScreen* scr = Screen();
    const KitRect& c = clientRect;
    const int w = c.Width(), h = c.Height();
    const int n = scale == 0 ? 0 : std::abs(maxValue - minValue) / scale + 1;
    const bool ticks = n >= 2;
    const unsigned short tick = colors[2];
    if (IsHorizontal()) {
        const int x0 = c.left + w / 16;
        const int spacing = ticks ? (8 * w - 2 * (w / 2)) / (n - 1) : 0;
        int last = c.right - w / 16;
        if (ticks)
            for (int i = 0; i < n; ++i) {
                const int x = (8 * x0 + i * spacing) / 8;
                sliderLine(scr, this, x, c.bottom - h / 6, x, c.bottom, tick);
                last = x;
            }
        const int y = (c.top + c.bottom - h / 6) / 2 - 1;
        sliderLine(scr, this, x0 - 3, y, last + 3, y, 0x8410);
        sliderLine(scr, this, x0 - 3, y + 1, last + 3, y + 1, 0x8410);
        sliderLine(scr, this, x0 - 3, y + 2, last + 3, y + 2, 0xFFFF);
    } else {
        const int y0 = c.top + h / 16;
        const int spacing = ticks ? (8 * h - 2 * (h / 2)) / (n - 1) : 0;
        int last = c.bottom - h / 16;
        if (ticks)
            for (int i = 0; i < n; ++i) {
                const int y = (8 * y0 + i * spacing) / 8;
                sliderLine(scr, this, c.left, y, c.left + w / 6, y, tick);
                last = y;
            }
        const int x = (c.left + w / 6 + c.right) / 2 - 1;
        sliderLine(scr, this, x, y0 - 3, x, last + 3, 0x8410);
        sliderLine(scr, this, x + 1, y0 - 3, x + 1, last + 3, 0x8410);
        sliderLine(scr, this, x + 2, y0 - 3, x + 2, last + 3, 0xFFFF);
    }
}

// ---- knob -------------------------------------------------------------------

KitSlideButton::KitSlideButton(unsigned short styleValue) : KitThing(0, styleValue) {
    status |= StatusSelectable;
}

KitSlider* KitSlideButton::Slider() const { return static_cast<KitSlider*>(parent); }

bool KitSlideButton::Vertical() const { return parent && !Slider()->IsHorizontal(); }

short KitSlideButton::Length() const { return Vertical() ? 8 : 24; }

int KitSlideButton::Travel() const { return dragHigh - dragLow - (Length() - 1); }

short KitSlideButton::Edge() const { return Vertical() ? fullRect.top : fullRect.left; }

void KitSlideButton::SetDragLimits() {
    if (!parent) return;
    const KitRect& c = parent->clientRect;
    if (!Vertical()) {
        dragLow = c.left;
        dragHigh = c.right;
        return;
    }
    const int h = c.Height();
    dragLow = (short)(c.top + h / 16 - 3);
    dragHigh = (short)(c.bottom - h / 16 + 3);
}

void KitSlideButton::SetSize() {
    if (!parent) return;
    SetDragLimits();
    const KitRect& c = parent->clientRect;
    if (Vertical())
        fullRect = KitRect((short)(c.left + c.Width() / 6 + 3), dragLow, (short)(c.right - 2), (short)(dragLow + 7));
    else
        fullRect = KitRect(dragLow, c.top, (short)(dragLow + 23), c.bottom);
    clientRect = fullRect;
    if (obcdMode) RecalcCurrentPos_Obcd(0);
    else RecalcCurrentPos(0);
    clientRect = fullRect;
    clipRect = fullRect & parent->clipRect;
}

void KitSlideButton::ParentShift(short dx, short dy) {
    KitThing::ParentShift(dx, dy);
    SetSize();
}

void KitSlideButton::Shift(short d, int redraw) {
    if (Vertical()) UpdateVertPos(d, redraw);
    else UpdateHorzPos(d, redraw);
}

void KitSlideButton::UpdateHorzPos(short dx, int redraw) { MoveAlong(dx, false, redraw); }

void KitSlideButton::UpdateVertPos(short dy, int redraw) { MoveAlong(dy, true, redraw); }

// The leading edge stops at dragLow, the trailing edge at dragHigh.
void KitSlideButton::MoveAlong(int d, bool vertical, int redraw) {
    const short lead = vertical ? fullRect.top : fullRect.left, trail = vertical ? fullRect.bottom : fullRect.right;
    if (d < 0 && lead + d < dragLow) d = dragLow - lead;
    if (d > 0 && trail + d > dragHigh) d = dragHigh - trail;
    if (d == 0) return;
    KitRect r = fullRect;
    r.Shift(vertical ? 0 : (short)d, vertical ? (short)d : 0);
    if (!redraw) {
        fullRect = clientRect = r;
        clipRect = parent ? (r & parent->clipRect) : r;
        return;
    }
    Resize(r);
    clientRect = fullRect;
    KitThing* target = parent;
    if (target && (parent->style & KitSlider::StyleRedrawParent) && parent->parent) target = parent->parent;
    if (target && Screen()) {
        Screen()->BeginDraw(target);
        target->Draw();
        Screen()->EndDraw();
    }
}

void KitSlideButton::SetCurrentValue(short v, int redraw) {
    current = inRange(v, minValue, maxValue);
    RecalcCurrentPos(redraw);
}

void KitSlideButton::SetCurrentValue_Obcd(obcd v, int redraw) {
    currentObcd = inRange(v, minObcd, maxObcd);
    RecalcCurrentPos_Obcd(redraw);
}

// The fraction of the range in 256ths; the knob's edge goes to the same
// fraction of the travel, so the range's ends meet the track's ends. A
// value outside the range (a range changed under it) places the knob at
// the nearer end; the products are taken in 64 bits.
void KitSlideButton::RecalcCurrentPos(int redraw) {
    long long f = (long long)(inRange(current, minValue, maxValue) - minValue) * 256;
    if (maxValue != minValue) f /= maxValue - minValue;
    const long long travel = Travel();
    const long long target = dragLow + (travel > 0 ? travel * f / 256 : 0);
    if (target != Edge()) Shift(clampShort(target - Edge()), redraw);
}

void KitSlideButton::RecalcCurrentPos_Obcd(int redraw) {
    obcd f = (inRange(currentObcd, minObcd, maxObcd) - minObcd) * 256;
    const obcd range = maxObcd - minObcd;
    if (!sn::IsZero(range) && sn::IsFinite(range)) f = f / range;
    const int travel = Travel();
    const int target = dragLow + (travel > 0 ? sn::ToInt(travel * f / 256) : 0);
    const int d = target - Edge();
    if (d) Shift(clampShort(d), redraw);
}

short KitSlideButton::ValueAt(short edge) const {
    const int travel = Travel();
    if (travel <= 0) return minValue;
    const long long along = (long long)(edge - dragLow) * (maxValue - minValue) / travel;
    return inRange((int)(minValue + along), minValue, maxValue);
}

obcd KitSlideButton::ObcdValueAt(short edge) const {
    const int travel = Travel();
    if (travel <= 0) return minObcd;
    return minObcd + (maxObcd - minObcd) * (edge - dragLow) / travel;
}

void KitSlideButton::TellSlider(unsigned short typeValue, unsigned short data, int value) {
    if (!parent) return;
    KitMessage m(typeValue, parent, this, data);
    m.number = value;
    parent->Message(m);
}

bool KitSlideButton::FollowPen(KitPoint p) {
    const int d = Vertical() ? p.y - lastPen.y : p.x - lastPen.x;
    if (d == 0) return false;
    Shift(clampShort(d), 1);
    lastPen = p;
    return true;
}

void KitSlideButton::UpdatePosition(KitPoint p) {
    if (!FollowPen(p)) return;
    const short v = ValueAt(Edge());
    if (v == current) return;
    current = v;
    TellSlider(MsgSliderMoved, 0, current);
}

void KitSlideButton::UpdatePosition_Obcd(KitPoint p) {
    if (FollowPen(p)) currentObcd = ObcdValueAt(Edge());
}

// Snaps to whole multiples of one step counted from 0. A scale of 0 counts
// as 1 (every whole value), an empty range or a track without travel gives
// the minimum: no division by zero.
void KitSlideButton::CheckSnap(KitPoint p, int vertical) {
    const short len = Length();
    const int copyEdge = (vertical ? p.y : p.x) - len / 2;
    const int D = maxValue - minValue;
    const int step = scale == 0 ? 1 : scale;
    const int n = std::abs(D) / step;
    const int h = n != 0 ? D / n : D;
    const int travel = Travel();
    long long v = minValue;
    if (h != 0) {
        v = (travel > 0 ? (long long)(copyEdge - dragLow) * D / travel : 0) + std::abs(h) / 2 + minValue;
        v -= v % h;
    }
    const int low = minValue < maxValue ? minValue : maxValue, high = minValue < maxValue ? maxValue : minValue;
    if (v < low) v = low;
    if (v > high) v = high;
    if (v == current) return;
    current = (short)v;
    RecalcCurrentPos(1);
}

void KitSlideButton::CheckSnap_Obcd(KitPoint p, int vertical) {
    const short len = Length();
    const int copyEdge = (vertical ? p.y : p.x) - len / 2;
    const obcd D = maxObcd - minObcd;
    obcd h = D;
    if (sn::Greater(stepObcd, cast_to_OBCD(0))) {
        const obcd n = sn::Trunc(fabs(D) / stepObcd);
        if (sn::Greater(n, cast_to_OBCD(0))) h = D / n;
    }
    const int travel = Travel();
    obcd v = minObcd;
    if (!sn::IsZero(h) && sn::IsFinite(h)) {
        const obcd along = travel > 0 ? D * (copyEdge - dragLow) / travel : cast_to_OBCD(0);
        v = minObcd + along + fabs(h / 2);
        v = h * sn::Trunc(v / h);
    }
    const bool rising = !sn::Less(maxObcd, minObcd);
    const obcd low = rising ? minObcd : maxObcd, high = rising ? maxObcd : minObcd;
    if (sn::Less(v, low)) v = low;
    if (sn::Greater(v, high)) v = high;
    if (v == currentObcd) return;
    currentObcd = v;
    RecalcCurrentPos_Obcd(1);
}

void KitSlideButton::KeyMove(short direction) {
    if (!parent) return;
    const int track = Vertical() ? parent->clientRect.Height() : parent->clientRect.Width();
    Shift(clampShort(direction * (track / 20)), 1);
    const short v = ValueAt(Edge());
    if (v == current) return;
    current = v;
    TellSlider(MsgSliderMoved, 0, current);
}

void KitSlideButton::EndDrag() {
    if (!dragging) return;
    dragging = 0;
    ReleasePointer();
}

unsigned short KitSlideButton::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgShow:
        SetSize();
        EndDrag();
        return KitThing::Message(m);
    case MsgHide:
        EndDrag();
        return KitThing::Message(m);
    case MsgPointerDown:
        if (dragging) return 0;
        CapturePointer();
        SetDragLimits();
        dragging = 1;
        lastPen = m.point;
        return 0;
    case MsgPointerMove: {
        if (!dragging) return 0;
        const int vertical = Vertical() ? 1 : 0;
        if (parent && (parent->style & KitSlider::StyleSnap)) {
            if (obcdMode) CheckSnap_Obcd(m.point, vertical);
            else CheckSnap(m.point, vertical);
        } else if (obcdMode) {
            UpdatePosition_Obcd(m.point);
        } else {
            UpdatePosition(m.point);
        }
        return 0;
    }
    case MsgPointerUp:
        if (!dragging) return 0;
        EndDrag();
        TellSlider(MsgSliderSet, SliderDragEnd, obcdMode ? 0 : current);
        return 0;
    case MsgKeyDown: return parent ? parent->Message(m) : 0;
    default: return KitThing::Message(m);
    }
}

void KitSlideButton::Draw() {
    KitScreen* scr = Screen();
    if (!scr) return;
    scr->BeginDraw(this);
    const KitRect r = fullRect;
    sliderFrame(scr, this, r, 0x8410, 0xC618);
    KitRect in = r;
    in -= 1;
    if (!in.IsEmpty()) {
        sliderLine(scr, this, in.left, in.top, in.right, in.top, 0xFFFF);
        sliderLine(scr, this, in.left, in.top, in.left, in.bottom, 0xFFFF);
        sliderLine(scr, this, in.left, in.bottom, in.right, in.bottom, 0x8410);
        sliderLine(scr, this, in.right, in.top, in.right, in.bottom, 0x8410);
        const KitPoint c = r.Center();
        if (Vertical()) sliderLine(scr, this, in.left + 1, c.y, in.right - 1, c.y, 0xFFFF);
        else sliderLine(scr, this, c.x, in.top + 1, c.x, in.bottom - 1, 0xFFFF);
    }
    scr->EndDraw();
}

void QDSlideButton::Draw() {
    KitScreen* scr = Screen();
    if (!scr) return;
    scr->BeginDraw(this);
    DrawBk(fullRect, 0);
    scr->EndDraw();
}

void QDSlideButton::DrawBk(const KitRect& r, int pressed) { DrawRaisedFace(this, r, pressed); }
