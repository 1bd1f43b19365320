#include "toolkit/kit/KitRect.h"

#include "toolkit/kit/ToolkitHostServices.h"

namespace {
short KitRectWrap(int v) { return (short)(uint16_t)(v & 0xFFFF); }
short KitRectHalf(short extent) { return (short)(extent >> 1); }
}

uint32_t KitPoint::Pack() const { return (uint32_t)(uint16_t)x | ((uint32_t)(uint16_t)y << 16); }

KitPoint KitPoint::Unpack(uint32_t v) { return KitPoint((short)(v & 0xFFFF), (short)(v >> 16)); }

uint64_t KitRect::Pack() const {
    return (uint64_t)(uint16_t)left | ((uint64_t)(uint16_t)top << 16) |
           ((uint64_t)(uint16_t)right << 32) | ((uint64_t)(uint16_t)bottom << 48);
}

KitRect KitRect::Unpack(uint64_t v) {
    return KitRect((short)(v & 0xFFFF), (short)((v >> 16) & 0xFFFF), (short)((v >> 32) & 0xFFFF),
                   (short)((v >> 48) & 0xFFFF));
}

bool KitRect::Contains(short x, short y) const {
    return left <= x && x <= right && top <= y && y <= bottom;
}

bool KitRect::Contains(const KitRect& o) const {
    return o.left >= left && o.right <= right && o.top >= top && o.bottom <= bottom;
}

bool KitRect::Overlap(const KitRect& o) const {
    return o.left <= right && o.top <= bottom && o.bottom >= top && o.right >= left;
}

void KitRect::MoveTo(short x, short y) { Shift(KitRectWrap(x - left), KitRectWrap(y - top)); }

void KitRect::Shift(short dx, short dy) {
    left = KitRectWrap(left + dx);
    right = KitRectWrap(right + dx);
    top = KitRectWrap(top + dy);
    bottom = KitRectWrap(bottom + dy);
}

void KitRect::ProtectedShift(int dx, int dy) {
    auto low = [](int v) { return (short)(v < -32768 ? -32768 : KitRectWrap(v)); };
    auto high = [](int v) { return (short)(v > 32767 ? 32767 : KitRectWrap(v)); };
    left = low(left + dx);
    top = low(top + dy);
    right = high(right + dx);
    bottom = high(bottom + dy);
}

KitRect& KitRect::operator&=(const KitRect& o) {
    if (o.left > left) left = o.left;
    if (o.right < right) right = o.right;
    if (o.top > top) top = o.top;
    if (o.bottom < bottom) bottom = o.bottom;
    return *this;
}

KitRect KitRect::operator&(const KitRect& o) const {
    KitRect r = *this;
    r &= o;
    return r;
}

KitRect& KitRect::operator|=(const KitRect& o) {
    if (o.left < left) left = o.left;
    if (o.top < top) top = o.top;
    if (o.right > right) right = o.right;
    if (o.bottom > bottom) bottom = o.bottom;
    return *this;
}

KitRect& KitRect::operator^=(const KitRect& o) {
    const short L = left, T = top, R = right, B = bottom;
    if (R < o.left || L > o.right || T > o.bottom || B < o.top) return *this;
    if (L >= o.left && R <= o.right) {
        if (T < o.top) bottom = KitRectWrap(o.top - 1);
        else if (B > o.bottom) top = KitRectWrap(o.bottom + 1);
        else top = KitRectWrap(B + 1);
        return *this;
    }
    if (T >= o.top && B <= o.bottom) {
        if (L < o.left) right = KitRectWrap(o.left - 1);
        else left = KitRectWrap(o.right + 1);
        return *this;
    }
    const int W = Width(), H = Height();
    const int above = (o.top - T) * W, leftArea = (o.left - L) * H;
    const int rightArea = (R - o.right) * H, below = (B - o.bottom) * W;
    if (L <= o.left && T <= o.top) {
        if (above > leftArea) bottom = KitRectWrap(o.top - 1);
        else right = KitRectWrap(o.left - 1);
    } else if (R >= o.right && T <= o.top) {
        if (above > rightArea) bottom = KitRectWrap(o.top - 1);
        else left = KitRectWrap(o.right + 1);
    } else if (L <= o.left && B >= o.bottom) {
        if (below > leftArea) top = KitRectWrap(o.bottom + 1);
        else right = KitRectWrap(o.left - 1);
    } else {
        if (below > rightArea) top = KitRectWrap(o.bottom + 1);
        else left = KitRectWrap(o.right + 1);
    }
    return *this;
}

KitRect KitRect::operator+(const KitPoint& p) const {
    KitRect r = *this;
    r.Shift(p.x, p.y);
    return r;
}

KitRect KitRect::operator++(int) {
    KitRect old = *this;
    *this += 1;
    return old;
}

KitRect& KitRect::operator+=(int n) {
    left = KitRectWrap(left - n);
    top = KitRectWrap(top - n);
    right = KitRectWrap(right + n);
    bottom = KitRectWrap(bottom + n);
    return *this;
}

KitRect KitRect::operator--(int) {
    KitRect old = *this;
    *this -= 1;
    return old;
}

KitRect& KitRect::operator-=(int n) {
    left = KitRectWrap(left + n);
    top = KitRectWrap(top + n);
    right = KitRectWrap(right - n);
    bottom = KitRectWrap(bottom - n);
    if (right < left) right = left;
    if (bottom < top) bottom = top;
    return *this;
}

bool KitRect::operator==(const KitRect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
}

KitPoint KitRect::Center() const {
    return KitPoint(KitRectWrap(left + KitRectHalf(Width())), KitRectWrap(top + KitRectHalf(Height())));
}

void KitRect::Center(const KitRect& o, int flags) {
    const KitPoint mine = Center(), theirs = o.Center();
    Shift((flags & 1) ? KitRectWrap(theirs.x - mine.x) : 0, (flags & 2) ? KitRectWrap(theirs.y - mine.y) : 0);
}

void KitRect::Center(const KitPoint& p, int flags) {
    const KitPoint mine = Center();
    Shift((flags & 1) ? KitRectWrap(p.x - mine.x) : 0, (flags & 2) ? KitRectWrap(p.y - mine.y) : 0);
}

int KitRect::SetSideway(short l, short t, short r, short b, int up) {
    left = l;
    top = t;
    right = r;
    bottom = b;
    return ShiftSideway(up);
}

int KitRect::SetSideway(KitPoint tl, KitPoint br, int up) { return SetSideway(tl.x, tl.y, br.x, br.y, up); }

int KitRect::ShiftSideway(short dx, short dy, int up) {
    Shift(dx, dy);
    return ShiftSideway(up);
}

// Moves a rectangle laid out for the upright screen onto the sideways one
// and pushes it back onto the screen; 0 tells that pushing was needed.
int KitRect::ShiftSideway(int up) {
    if (!IsSideway()) return 1;
    left = KitRectWrap(left + 104);
    right = KitRectWrap(right + 104);
    if (up) {
        top = KitRectWrap(top - 104);
        bottom = KitRectWrap(bottom - 104);
    }
    int result = 1;
    if (top < 0) {
        bottom = KitRectWrap(bottom - top);
        top = 0;
        result = 0;
    }
    if (left < 0) {
        right = KitRectWrap(right - left);
        left = 0;
        result = 0;
    }
    return result;
}
