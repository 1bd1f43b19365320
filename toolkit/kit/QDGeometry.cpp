#include "toolkit/kit/QDGeometry.h"

#include <cstdint>

short QDSaturate16(int value) {
    if (value > 32767)
        return 32767;
    if (value < -32768)
        return -32768;
    return static_cast<short>(value);
}

namespace {
// Stops at the upper limit only; below -32768 the value wraps.
short capAbove(int value) { return static_cast<short>(value > 32767 ? 32767 : value); }
} // namespace

void QDPoint::Offset(int dx, int dy) {
    x = QDSaturate16(x + dx);
    y = QDSaturate16(y + dy);
}

QDPoint QDPoint::operator+(QDPoint o) const { return QDPoint(QDSaturate16(x + o.x), QDSaturate16(y + o.y)); }

QDPoint QDPoint::operator-(QDPoint o) const { return QDPoint(QDSaturate16(x - o.x), QDSaturate16(y - o.y)); }

QDPoint QDPoint::operator-() const { return QDPoint(static_cast<short>(-x), static_cast<short>(-y)); }

void QDCompactRect::Initialize(short l, short t, short r, short b) {
    left = l < r ? l : r;
    right = l < r ? r : l;
    top = t < b ? t : b;
    bottom = t < b ? b : t;
}

void QDCompactRect::SetInts(int l, int t, int r, int b) {
    Initialize(QDSaturate16(l), QDSaturate16(t), QDSaturate16(r), QDSaturate16(b));
}

void QDCompactRect::Expand(short n) {
    left = capAbove(left - n);
    top = capAbove(top - n);
    right = capAbove(right + n);
    bottom = capAbove(bottom + n);
}

void QDCompactRect::MoveLeftEdge(short n) { left = capAbove(left + n); }
void QDCompactRect::MoveRightEdge(short n) { right = capAbove(right + n); }
void QDCompactRect::MoveTop(short n) { top = capAbove(top + n); }
void QDCompactRect::MoveBottom(short n) { bottom = capAbove(bottom + n); }

void QDCompactRect::Union(const QDCompactRect& o) {
    if (o.left < left)
        left = o.left;
    if (o.top < top)
        top = o.top;
    if (o.right > right)
        right = o.right;
    if (o.bottom > bottom)
        bottom = o.bottom;
}

void QDRect::Translate(QDPoint offset) { QDRectTranslate(this, offset); }

void QDRectTranslate(QDRect* r, const QDPoint& offset) {
    r->left = QDSaturate16(r->left + offset.x);
    r->top = QDSaturate16(r->top + offset.y);
    r->right = QDSaturate16(r->right + offset.x);
    r->bottom = QDSaturate16(r->bottom + offset.y);
}

int QDLine::setoutcode(int x, int y, const QDRect& r) {
    int code = 0;
    if (x < r.left)
        code |= 8;
    if (x > r.right)
        code |= 4;
    if (y > r.bottom)
        code |= 2;
    if (y < r.top)
        code |= 1;
    return code;
}

namespace {
short saturate64(int64_t v) { return QDSaturate16(v > 32767 ? 32767 : v < -32768 ? -32768 : static_cast<int>(v)); }

// Moves p along the line towards `other` until its coordinate on the
// clipped axis equals e. Products of two 16-bit spans need more than 32
// bits; an inverted rectangle can put e outside the segment.
void moveToEdge(QDPoint& p, const QDPoint& other, int e, bool vertical) {
    if (vertical) {
        if (other.x != p.x)
            p.y = saturate64(p.y + int64_t(other.y - p.y) * (e - p.x) / (other.x - p.x));
        p.x = static_cast<short>(e);
    } else {
        if (other.y != p.y)
            p.x = saturate64(p.x + int64_t(other.x - p.x) * (e - p.y) / (other.y - p.y));
        p.y = static_cast<short>(e);
    }
}
} // namespace

// Cohen-Sutherland with a fixed edge order: left, right, bottom, top.
QDLine QDLine::Clip(const QDRect& r, int& visible) const {
    static const int bits[4] = {8, 4, 2, 1};
    QDLine line(start, end);
    int c0 = setoutcode(line.start.x, line.start.y, r);
    int c1 = setoutcode(line.end.x, line.end.y, r);
    for (int pass = 0; pass <= 4; ++pass) {
        if (c0 & c1) {
            visible = 0;
            return line;
        }
        if (c0 == 0 && c1 == 0) {
            visible = 1;
            return line;
        }
        if (pass == 4)
            break;
        const int bit = bits[pass];
        const int edge = pass == 0 ? r.left : pass == 1 ? r.right : pass == 2 ? r.bottom : r.top;
        const bool vertical = pass < 2;
        if (c0 & bit) {
            moveToEdge(line.start, line.end, edge, vertical);
            c0 = setoutcode(line.start.x, line.start.y, r);
        } else if (c1 & bit) {
            moveToEdge(line.end, line.start, edge, vertical);
            c1 = setoutcode(line.end.x, line.end.y, r);
        }
    }
    visible = 0;
    return line;
}

QDPoint MidPoint(QDPoint a, QDPoint b) {
    return QDPoint(static_cast<short>((a.x + b.x) / 2), static_cast<short>((a.y + b.y) / 2));
}

SCInterval Union(const SCInterval& a, const SCInterval& b) {
    SCInterval u;
    u.start = a.start < b.start ? a.start : b.start;
    u.end = a.end > b.end ? a.end : b.end;
    return u;
}

SCInterval Intersection(const SCInterval& a, const SCInterval& b) {
    SCInterval i;
    i.start = a.start > b.start ? a.start : b.start;
    i.end = a.end < b.end ? a.end : b.end;
    if (i.end < i.start)
        i.end = i.start;
    return i;
}
