#include "toolkit/widgets/KitScrollBar.h"

#include <initializer_list>

#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/KitFieldArt.h"
#include "toolkit/kit/KitSignal.h"

namespace {
const unsigned char kArrowUpBits[8] = {0x00, 0x00, 0x18, 0x3C, 0x7E, 0xFF, 0x00, 0x00};
const unsigned char kArrowDownBits[8] = {0x00, 0x00, 0xFF, 0x7E, 0x3C, 0x18, 0x00, 0x00};
const unsigned char kArrowLeftBits[8] = {0x04, 0x0C, 0x1C, 0x3C, 0x3C, 0x1C, 0x0C, 0x04};
const unsigned char kArrowRightBits[8] = {0x20, 0x30, 0x38, 0x3C, 0x3C, 0x38, 0x30, 0x20};

constexpr unsigned short kArrowStyle = 0x801A;
}

KitBitmap gbArrowUp = KitConstBitmap1(kArrowUpBits, 8, 8, 0x5ACB);
KitBitmap gbArrowDown = KitConstBitmap1(kArrowDownBits, 8, 8, 0x5ACB);
KitBitmap gbArrowLeft = KitConstBitmap1(kArrowLeftBits, 8, 8, 0x5ACB);
KitBitmap gbArrowRight = KitConstBitmap1(kArrowRightBits, 8, 8, 0x5ACB);

// ---- arrows ---------------------------------------------------------------

KitScrollArrowButton::KitScrollArrowButton(KitRect& rect, KitBitmap* b, unsigned short idValue,
                                           unsigned short styleValue, unsigned char typeValue, int invert)
    : KitBitmapButton(rect, b, idValue, styleValue, typeValue, invert) {
    NarrowClient();
}

KitScrollArrowButton::KitScrollArrowButton(short x, short y, KitBitmap* b, unsigned short idValue,
                                           unsigned short styleValue, int invert)
    : KitBitmapButton(x, y, b, idValue, styleValue, invert) {
    NarrowClient();
}

void KitScrollArrowButton::NarrowClient() {
    AddStatus(StatusNonClient);
    RemoveStatus(StatusAcceptsFocus);
    switch (id) {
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

void KitScrollArrowButton::Draw() {
    KitScreen* scr = Screen();
    if (!scr) return;
    if (IsLocked()) style |= StylePressed;
    scr->BeginDraw(this);
    scr->Rectangle(this, fullRect, KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 0, 0, 0);
    const bool pressed = (style & (StylePressed | StyleShownPressed)) != 0;
    scr->Bitmap(this, KitPoint(clientRect.left, clientRect.top), pressed ? &gbScrollBk_select : &gbScrollBk, 0, 0);
    if (bitmap) {
        const KitRect keep = clipRect;
        clipRect &= clientRect;
        KitBitmap white = *bitmap;
        if (white.bitsPerPixel == 1) white.colorWord = 0xFFFF;
        const int x = clientRect.left + KitFloorHalf(clientRect.Width() - bitmap->width);
        const int y = clientRect.top + KitFloorHalf(clientRect.Height() - bitmap->height);
        scr->Bitmap(this, KitPoint((short)x, (short)y), &white, 0, 0);
        clipRect = keep;
    }
    if (first) DrawChildren();
    scr->EndDraw();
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
    type = isVertical ? static_cast<unsigned char>(KitVScroll::TypeVScroll)
                      : static_cast<unsigned char>(KitHScroll::TypeHScroll);
    AddStatus(StatusSizeable | StatusNonClient);
    RemoveStatus(StatusAcceptsFocus);
    MakeArrows(isVertical ? KitRect(0, 0, 25, 24) : KitRect(0, 0, 24, 25),
               isVertical ? KitRect(0, 0, 25, 24) : KitRect(0, 0, 24, 25));
}

KitScrollBar::KitScrollBar(bool isVertical, const KitRect& r, const KitScrollInfo* given, unsigned short idValue)
    : KitThing(r, idValue, BorderNone), vertical(isVertical) {
    type = isVertical ? static_cast<unsigned char>(KitVScroll::TypeVScroll)
                      : static_cast<unsigned char>(KitHScroll::TypeHScroll);
    AddStatus(StatusSizeable);
    RemoveStatus(StatusAcceptsFocus);
    if (given) info = *given;
    const short L = r.left, T = r.top, R = r.right, B = r.bottom;
    if (isVertical)
        MakeArrows(KitRect(L, T, (short)(L + 25), (short)(T + 24)), KitRect(L, (short)(B - 24), (short)(L + 25), B));
    else
        MakeArrows(KitRect(L, T, (short)(L + 24), (short)(T + 25)), KitRect((short)(R - 24), T, R, (short)(T + 25)));
    clientRect = Track();
    SetScrollButtonPos();
}

void KitScrollBar::MakeArrows(const KitRect& a, const KitRect& b) {
    KitRect firstRect = a, secondRect = b;
    firstArrow = new KitScrollArrowButton(firstRect, vertical ? &gbArrowUp : &gbArrowLeft, vertical ? 900 : 902,
                                          kArrowStyle);
    secondArrow = new KitScrollArrowButton(secondRect, vertical ? &gbArrowDown : &gbArrowRight, vertical ? 901 : 903,
                                           kArrowStyle);
    thumb = new KitScrollButton(vertical ? 1 : 0);
    Add(firstArrow, 0);
    Add(secondArrow, 0);
    Add(thumb, 0);
}

KitRect KitScrollBar::Track() const {
    const short end = EndLength();
    KitRect t = fullRect;
    if (vertical) {
        t.top = (short)(t.top + end);
        t.bottom = (short)(t.bottom - end);
    } else {
        t.left = (short)(t.left + end);
        t.right = (short)(t.right - end);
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
    if (!IsWindowBar() && id == 0) return;
    const unsigned short t =
        IsWindowBar() ? (unsigned short)(vertical ? MsgVScroll : MsgHScroll) : SignalType(id);
    KitMessage m(t, parent, this, (unsigned short)previous);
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
    const KitRect strip = vertical ? KitRect((short)(c.right + 1), c.top, (short)(c.right + 25), c.bottom)
                                   : KitRect(c.left, (short)(c.bottom + 1), c.right, (short)(c.bottom + 25));
    Resize(strip);
}

void KitScrollBar::Resize(KitRect r) {
    KitThing::Resize(r);
    clientRect = Track();
    if (secondArrow) {
        const short len = (short)(EndLength() - 1);
        const KitRect end = vertical ? KitRect(r.left, (short)(r.bottom - len), r.right, r.bottom)
                                     : KitRect((short)(r.right - len), r.top, r.right, r.bottom);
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
        if (IsWindowBar()) PlaceInParent();
        else SetScrollButtonPos();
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

// ---- product bars -------------------------------------------------------------

namespace {
void noClickFocus(KitScrollBar* bar) {
    bar->AddStatus(KitThing::StatusNoPenFocus);
    for (KitThing* part : {(KitThing*)bar->firstArrow, (KitThing*)bar->secondArrow, (KitThing*)bar->thumb})
        if (part) part->AddStatus(KitThing::StatusNoPenFocus);
}
}

QDVScroll::QDVScroll() { noClickFocus(this); }
QDVScroll::QDVScroll(const KitRect& r, const KitScrollInfo* given, unsigned short idValue)
    : KitVScroll(r, given, idValue) {
    noClickFocus(this);
}
void QDVScroll::AddNoClickFocus() { noClickFocus(this); }

QDHScroll::QDHScroll() { noClickFocus(this); }
QDHScroll::QDHScroll(const KitRect& r, const KitScrollInfo* given, unsigned short idValue)
    : KitHScroll(r, given, idValue) {
    noClickFocus(this);
}
void QDHScroll::AddNoClickFocus() { noClickFocus(this); }
