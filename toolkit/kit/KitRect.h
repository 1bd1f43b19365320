// Screen geometry values of the toolkit: points and rectangles of signed
// 16-bit pixel coordinates with inclusive edges. Plain values, copied freely.
#pragma once

#include <cstdint>

struct KitPoint {
    short x = 0;
    short y = 0;

    KitPoint() = default;
    KitPoint(short px, short py) : x(px), y(py) {}

    bool operator==(const KitPoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const KitPoint& o) const { return !(*this == o); }

    // 32-bit packed form: x in the low half.
    uint32_t Pack() const;
    static KitPoint Unpack(uint32_t v);
};

struct KitRect {
    short left = 0;
    short top = 0;
    short right = 0;
    short bottom = 0;

    KitRect() = default;
    KitRect(short l, short t, short r, short b) : left(l), top(t), right(r), bottom(b) {}

    short Width() const { return (short)(right - left + 1); }
    short Height() const { return (short)(bottom - top + 1); }
    bool IsEmpty() const { return right < left || bottom < top; }

    // 64-bit packed form: left, top, right, bottom as little-endian halves.
    uint64_t Pack() const;
    static KitRect Unpack(uint64_t v);

    bool Contains(KitPoint p) const { return Contains(p.x, p.y); }
    bool Contains(short x, short y) const;
    bool Contains(const KitRect& other) const;
    bool Overlap(const KitRect& other) const;

    void MoveTo(short x, short y);
    void Shift(short dx, short dy);
    void ProtectedShift(int dx, int dy);

    KitRect& operator&=(const KitRect& other);
    KitRect operator&(const KitRect& other) const;
    KitRect& operator|=(const KitRect& other);
    KitRect& operator^=(const KitRect& other);
    KitRect operator+(const KitPoint& p) const;
    KitRect operator++(int);
    KitRect& operator+=(int n);
    KitRect operator--(int);
    KitRect& operator-=(int n);
    bool operator==(const KitRect& o) const;
    bool operator!=(const KitRect& o) const { return !(*this == o); }

    KitPoint Center() const;
    void Center(const KitRect& other, int flags);
    void Center(const KitPoint& p, int flags);

    int SetSideway(short l, short t, short r, short b, int up);
    int SetSideway(KitPoint tl, KitPoint br, int up);
    int ShiftSideway(int up);
    int ShiftSideway(short dx, short dy, int up);
};

// Half of v rounded toward minus infinity (centring offsets may be negative).
inline int KitFloorHalf(int v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }
