// Screen geometry in 16-bit pixel coordinates: points, line segments with
// clipping, rectangles and index intervals. Arithmetic saturates at the
// 16-bit limits instead of wrapping, except where a comment says otherwise.
// The point and the compact rectangle have the toolkit's KitPoint and KitRect
// layout and convert to and from them.
#pragma once

#include "toolkit/kit/KitRect.h"

// Clamps to the signed 16-bit range.
short QDSaturate16(int value);

struct QDPoint {
    short x = 0;
    short y = 0;

    QDPoint() = default;
    QDPoint(short px, short py) : x(px), y(py) {}
    QDPoint(KitPoint p) : x(p.x), y(p.y) {}
    operator KitPoint() const { return KitPoint(x, y); }

    void Offset(int dx, int dy);
    void Offset(QDPoint d) { Offset(d.x, d.y); }
    void SetX(int v) { x = QDSaturate16(v); }
    void SetY(int v) { y = QDSaturate16(v); }
    void SetInts(int px, int py) { SetX(px), SetY(py); }

    QDPoint operator+(QDPoint o) const;
    QDPoint operator-(QDPoint o) const;
    // Not saturated: -32768 stays -32768.
    QDPoint operator-() const;
    bool operator==(const QDPoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const QDPoint& o) const { return !(*this == o); }
};

// Edges inclusive. Constructors normalise so that left <= right and
// top <= bottom.
struct QDCompactRect {
    short left = 0;
    short top = 0;
    short right = 0;
    short bottom = 0;

    QDCompactRect() = default;
    QDCompactRect(KitRect r) : left(r.left), top(r.top), right(r.right), bottom(r.bottom) {}
    QDCompactRect(QDPoint a, QDPoint b) { Initialize(a.x, a.y, b.x, b.y); }
    QDCompactRect(short l, short t, short r, short b) { Initialize(l, t, r, b); }
    operator KitRect() const { return KitRect(left, top, right, bottom); }

    void Initialize(short l, short t, short r, short b);
    // Normalised and saturated.
    void SetInts(int l, int t, int r, int b);
    // One edge, saturated, not normalised.
    void SetLeft(int v) { left = QDSaturate16(v); }
    void SetTop(int v) { top = QDSaturate16(v); }
    void SetRight(int v) { right = QDSaturate16(v); }
    void SetBottom(int v) { bottom = QDSaturate16(v); }

    // Grow by n on every side. Only the upper limit is kept: an edge moved
    // below -32768 wraps.
    void Expand(short n);
    // Add n to one edge, stopping at 32767 (no lower limit).
    void MoveLeftEdge(short n);
    void MoveRightEdge(short n);
    void MoveTop(short n);
    void MoveBottom(short n);

    bool IsInside(QDPoint p) const { return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom; }
    // Grows to contain the other rectangle.
    void Union(const QDCompactRect& other);

    bool operator==(const QDCompactRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const QDCompactRect& o) const { return !(*this == o); }
};

// The rectangle object of layout and drawing. Its first two virtual
// operations (move by a point, the baseline query) are overridden by the
// rectangles with a baseline and the compound rectangles of math layout.
class QDRect : public QDCompactRect {
public:
    using QDCompactRect::QDCompactRect;
    QDRect() = default;
    QDRect(const QDCompactRect& r) : QDCompactRect(r) {}
    virtual ~QDRect() = default;
    QDRect(const QDRect&) = default;
    QDRect& operator=(const QDRect&) = default;

    virtual void Translate(QDPoint offset);
    // Distance of the text baseline above the bottom edge; none here.
    virtual int Baseline() const { return 0; }
};

// Moves r by the offset, each edge saturated.
void QDRectTranslate(QDRect* r, const QDPoint& offset);

class QDLine {
public:
    QDPoint start;
    QDPoint end;

    QDLine() : start(0, 0), end(1, 0) {}
    QDLine(QDPoint s, QDPoint e) : start(s), end(e) {}

    short Left() const { return start.x < end.x ? start.x : end.x; }
    short Right() const { return start.x > end.x ? start.x : end.x; }
    short Top() const { return start.y < end.y ? start.y : end.y; }
    short Bottom() const { return start.y > end.y ? start.y : end.y; }

    // Outcode bits of a point: 8 left of, 4 right of, 2 below, 1 above the
    // rectangle.
    static int setoutcode(int x, int y, const QDRect& r);
    // The part of the line inside r; visible is 1 when there is one. A
    // rejected line comes back with whatever end points were moved so far.
    QDLine Clip(const QDRect& r, int& visible) const;
};

// Halfway point, each coordinate rounded toward zero.
QDPoint MidPoint(QDPoint a, QDPoint b);

struct SCInterval {
    short start = 0;
    short end = 0;
};

SCInterval Union(const SCInterval& a, const SCInterval& b);
// An empty intersection becomes the one-point interval at its start.
SCInterval Intersection(const SCInterval& a, const SCInterval& b);
