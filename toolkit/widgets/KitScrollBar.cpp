#include "toolkit/widgets/KitScrollBar.h"

#include "host/ToolkitHostServices.h"
#include "toolkit/kit/KitWindow.h"

namespace {
const unsigned char kArrowUpBits[8] = {0x00, 0x00, 0x18, 0x3C, 0x7E, 0xFF, 0x00, 0x00};
const unsigned char kArrowDownBits[8] = {0x00, 0x00, 0xFF, 0x7E, 0x3C, 0x18, 0x00, 0x00};
const unsigned char kArrowLeftBits[8] = {0x04, 0x0C, 0x1C, 0x3C, 0x3C, 0x1C, 0x0C, 0x04};
const unsigned char kArrowRightBits[8] = {0x20, 0x30, 0x38, 0x3C, 0x3C, 0x38, 0x30, 0x20};

constexpr unsigned short kArrowStyle = 0x801A;
constexpr short kEnd = 25;
}

KitBitmap gbArrowUp = KitConstBitmap1(kArrowUpBits, 8, 8, 0x5ACB);
KitBitmap gbArrowDown = KitConstBitmap1(kArrowDownBits, 8, 8, 0x5ACB);
KitBitmap gbArrowLeft = KitConstBitmap1(kArrowLeftBits, 8, 8, 0x5ACB);
KitBitmap gbArrowRight = KitConstBitmap1(kArrowRightBits, 8, 8, 0x5ACB);

// ---- arrows ---------------------------------------------------------------

KitScrollArrowButton::KitScrollArrowButton(KitRect& rect, KitBitmap* b, unsigned short idValue,
                                           unsigned short styleValue)
    : KitBitmapButton(rect, b, idValue, styleValue, TypeBitmapButton, 0) {
    AddStatus(StatusNonClient);
    RemoveStatus(StatusAcceptsFocus);
    switch (idValue) {
    case 900:
        ++clientRect.top;
        --clientRect.right;
        break;
    case 901: --clientRect.right; break;
    case 902:
        ++clientRect.left;
        --clientRect.bottom;
        break;
    case 903: --clientRect.bottom; break;
    default: break;
    }
}

// ---- thumb -------------------------------------------------------------------

KitScrollButton::KitScrollButton(int isVertical) : KitThing(0, 4), vertical(isVertical) {
    RemoveStatus(StatusAcceptsFocus);
    colors[0] = 0xFFFF;
}

void KitScrollButton::TellBar() {
    if (!parent) return;
    KitMessage m(vertical ? MsgVScroll : MsgHScroll, parent, this);
    m.data = (unsigned short)(vertical ? fullRect.Height() : fullRect.Width());
    m.number = vertical ? fullRect.top : fullRect.left;
    parent->Message(m);
}

unsigned short KitScrollButton::Message(const KitMessage& m) {
    const short pos = vertical ? m.point.y : m.point.x;
    switch (m.type) {
    case MsgPointerDown:
        if (IsVisible() && parent && parent->IsVisible()) {
            CapturePointer();
            dragging = 1;
            startRect = fullRect;
            startPos = lastPos = pos;
        }
        return 0;
    case MsgPointerMove:
        if (!dragging || pos == lastPos) return 0;
        lastPos = pos;
        if (MoveDraw(pos) && parent && parent->parent && (parent->parent->status & StatusContinuousScroll)) TellBar();
        return 0;
    case MsgPointerUp:
        if (!dragging) return 0;
        dragging = 0;
        ReleasePointer();
        TellBar();
        return 0;
    default: return KitThing::Message(m);
    }
}

int KitScrollButton::MoveDraw(short pos) {
    if (!parent) return 0;
    const KitRect track = parent->clientRect;
    KitRect r = startRect;
    const short d = (short)(pos - startPos);
    if (vertical) {
        r.Shift(0, d);
        if (r.bottom > track.bottom) r.Shift(0, (short)(track.bottom - r.bottom));
        if (r.top < track.top) r.Shift(0, (short)(track.top - r.top));
    } else {
        r.Shift(d, 0);
        if (r.right > track.right) r.Shift((short)(track.right - r.right), 0);
        if (r.left < track.left) r.Shift((short)(track.left - r.left), 0);
    }
    if (r == fullRect) return 0;
    Resize(r);
    KitScreen* scr = Screen();
    if (!scr) return 1;
    KitRect area = track & parent->clipRect;
    scr->Invalidate(area);
    scr->BeginDraw(parent);
    scr->Rectangle(parent, area, KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 0, 0, 0);
    Draw();
    scr->EndDraw();
    return 1;
}

void KitScrollButton::Draw() {
    KitScreen* scr = Screen();
    if (!scr) return;
    KitRect r = fullRect;
    if (vertical) r.right = (short)(r.left + 24);
    else r.bottom = (short)(r.top + 24);
    r -= 1;
    scr->BeginDraw(this);
    DrawBk(r);
    scr->EndDraw();
}

void KitScrollButton::DrawBk(const KitRect& area) {
    KitScreen* scr = Screen();
    KitRect r = area;
    if (vertical) --r.right;
    else --r.bottom;
    if (r.IsEmpty()) return;
    scr->Rectangle(this, r, KitColor(0xAD55, 0xAD55, KitColor::Fill), 1, 0, 0);
    const short L = r.left, T = r.top, R = r.right, B = r.bottom;
    const KitPoint corners[4] = {{L, T}, {R, T}, {L, B}, {R, B}};
    for (const KitPoint& c : corners) scr->PutPixel(this, c.x, c.y, 0xFFFF, 0);
    const KitPoint next[8] = {{(short)(L + 1), T}, {L, (short)(T + 1)}, {(short)(R - 1), T}, {R, (short)(T + 1)},
                              {(short)(L + 1), B}, {L, (short)(B - 1)}, {(short)(R - 1), B}, {R, (short)(B - 1)}};
    for (const KitPoint& c : next) scr->PutPixel(this, c.x, c.y, 0xD69A, 0);
}

// ---- bars -------------------------------------------------------------------

KitScrollBar::KitScrollBar(bool isVertical) : KitThing(KitRect(0, 0, 0, 0), 0, 0), vertical(isVertical) {
    type = isVertical ? KitVScroll::TypeVScroll : KitHScroll::TypeHScroll;
    AddStatus(StatusSizeable | StatusNonClient);
    RemoveStatus(StatusAcceptsFocus);
    KitRect a = isVertical ? KitRect(0, 0, 25, 24) : KitRect(0, 0, 24, 25);
    KitRect b = a;
    firstArrow = new KitScrollArrowButton(a, isVertical ? &gbArrowUp : &gbArrowLeft, isVertical ? 900 : 902,
                                          kArrowStyle);
    secondArrow = new KitScrollArrowButton(b, isVertical ? &gbArrowDown : &gbArrowRight, isVertical ? 901 : 903,
                                           kArrowStyle);
    thumb = new KitScrollButton(isVertical ? 1 : 0);
    Add(firstArrow, 0);
    Add(secondArrow, 0);
    Add(thumb, 0);
}

KitRect KitScrollBar::Track() const {
    KitRect t = fullRect;
    if (vertical) {
        t.top = (short)(t.top + kEnd);
        t.bottom = (short)(t.bottom - kEnd);
    } else {
        t.left = (short)(t.left + kEnd);
        t.right = (short)(t.right - kEnd);
    }
    return t;
}

void KitScrollBar::CheckScrollLimits() {
    if (info.current < info.minimum) info.current = info.minimum;
    const short last = (short)(info.maximum - info.visible);
    if (info.current > last) info.current = last < info.minimum ? info.minimum : last;
}

void KitScrollBar::Notify(short previous) {
    if (!parent) return;
    KitMessage m(vertical ? MsgVScroll : MsgHScroll, parent, this, (unsigned short)previous);
    m.number = info.current;
    parent->Message(m);
}

void KitScrollBar::UpdateFromLimits() {
    const short previous = info.current;
    CheckScrollLimits();
    if (info.current == previous) return;
    Notify(previous);
    SetScrollButtonPos();
    if (Screen()) Screen()->Invalidate(fullRect);
    Draw();
}

void KitScrollBar::Reset() {
    info = KitScrollInfo{0, 0, 0, 1, 0};
    if (auto* w = dynamic_cast<KitWindow*>(parent)) {
        if (vertical) w->GetVScrollInfo(&info);
        else w->GetHScrollInfo(&info);
    }
    SetScrollButtonPos();
}

void KitScrollBar::Reset(KitScrollInfo* given) {
    if (given) info = *given;
    SetScrollButtonPos();
}

void KitScrollBar::SetScrollButtonPos() {
    const KitRect track = clientRect;
    const int L = vertical ? track.Height() : track.Width();
    const int trackStart = vertical ? track.top : track.left;
    const int range = info.maximum - info.minimum;
    KitRect r = track;
    if (info.visible < range && L > 0) {
        const int proportional = info.maximum == info.minimum ? L : info.visible * L / range;
        const bool roomy = vertical ? L > 49 : L >= 50;
        int T = roomy ? (proportional < 24 ? 24 : proportional) : ((vertical && IsSideway()) ? 10 : 14);
        if (T > L) T = L;
        const int start = trackStart + (info.current - info.minimum) * (L - T) / (range - info.visible);
        int end = start + T - 1;
        if (vertical) {
            if (L >= 3 && T < 3 && end < start + 2) end = start + 2;
            int top = start;
            if (end > track.bottom) {
                top -= end - track.bottom;
                end = track.bottom;
            }
            r = KitRect(track.left, (short)top, track.right, (short)end);
        } else {
            if (end > track.right) end = track.right;
            r = KitRect((short)start, track.top, (short)end, track.bottom);
        }
    }
    if (thumb) thumb->Resize(r);
    if (Screen() && IsVisible()) Screen()->Invalidate(track);
}

void KitScrollBar::PlaceInParent() {
    if (!parent) return;
    if (auto* w = dynamic_cast<KitWindow*>(parent)) {
        if (vertical) w->GetVScrollInfo(&info);
        else w->GetHScrollInfo(&info);
    }
    const KitRect& c = parent->clientRect;
    const KitRect strip = vertical ? KitRect((short)(c.right + 1), c.top, (short)(c.right + kEnd), c.bottom)
                                   : KitRect(c.left, (short)(c.bottom + 1), c.right, (short)(c.bottom + kEnd));
    Resize(strip);
}

void KitScrollBar::Resize(KitRect r) {
    KitThing::Resize(r);
    clientRect = Track();
    if (secondArrow) {
        const KitRect end = vertical ? KitRect(r.left, (short)(r.bottom - 24), r.right, r.bottom)
                                     : KitRect((short)(r.right - 24), r.top, r.right, r.bottom);
        secondArrow->Resize(end);
    }
    UpdateChildClipping();
    SetScrollButtonPos();
}

unsigned short KitScrollBar::Message(const KitMessage& m) {
    const unsigned short upSignal = vertical ? 14536 : 14568, downSignal = vertical ? 14552 : 14584;
    switch (m.type) {
    case MsgShow:
    case MsgParentResized:
        KitThing::Message(m);
        PlaceInParent();
        return 0;
    case MsgPointerDown: {
        if (!thumb) return 0;
        const short previous = info.current;
        const short pos = vertical ? m.point.y : m.point.x;
        if (pos < (vertical ? thumb->fullRect.top : thumb->fullRect.left))
            info.current = (short)(info.current - info.visible);
        else if (pos > (vertical ? thumb->fullRect.bottom : thumb->fullRect.right))
            info.current = (short)(info.current + info.visible);
        CheckScrollLimits();
        Notify(previous);
        SetScrollButtonPos();
        if (Screen()) Screen()->Invalidate(fullRect);
        Draw();
        return 0;
    }
    case MsgPointerUp: return 0;
    case MsgVScroll:
    case MsgHScroll: {
        if (m.source != thumb) return 0;
        const KitRect track = clientRect;
        const int L = vertical ? track.Height() : track.Width();
        const int T = m.data, S = (short)(m.number & 0xFFFF);
        if (L == T) return 0;
        const int range = info.maximum - info.minimum;
        const short fresh = (short)(info.minimum + (S - (vertical ? track.top : track.left)) * (range - info.visible) /
                                                       (L - T));
        if (fresh == info.current) return 0;
        const short previous = info.current;
        info.current = fresh;
        CheckScrollLimits();
        if (info.current != previous) Notify(previous);
        return 0;
    }
    default:
        if (m.type == upSignal || m.type == downSignal) {
            const short previous = info.current;
            info.current = (short)(info.current + (m.type == upSignal ? -info.step : info.step));
            CheckScrollLimits();
            if (info.current != previous) {
                Notify(previous);
                SetScrollButtonPos();
                if (Screen()) Screen()->Invalidate(fullRect);
                Draw();
            }
            return 0;
        }
        return KitThing::Message(m);
    }
}

void KitScrollBar::Draw() {
    KitScreen* scr = Screen();
    if (!IsVisible() || !scr) return;
    scr->BeginDraw(this);
    scr->Rectangle(this, Track(), KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 0, 0, 0);
    DrawChildren();
    scr->EndDraw();
}
