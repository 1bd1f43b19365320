// The points of one drawn solution curve: horizontal and vertical
// coordinates in two arrays of the same length. The capacity is set once,
// before drawing, and never grows: a point that finds the arrays full is
// dropped, so drawing never reallocates.
#pragma once

#include "apps/graphics/OBCDArray.h"

class BCDPointArray {
public:
    // Sizes both arrays to n points (the stored points that fit are kept).
    void SetCapacity(int n);
    // Shrinks the capacity to the points stored.
    void Shrink();
    void Clear();
    void AddPoint(const obcd& x, const obcd& y);
    // False, and both undefined, when i is not a stored point.
    bool GetAt(int i, obcd& x, obcd& y) const;
    bool GetAt(int i, SCReal& x, SCReal& y) const;
    void Reverse();
    int Count() const { return xs.count < ys.count ? xs.count : ys.count; }
    int Capacity() const { return xs.capacity; }

    OBCDArray xs;
    OBCDArray ys;
};
