// Box placement for two-dimensional math layout: a list of boxes moved into
// place stacked, side by side or on a common baseline, and a compound box
// that moves a whole placed list as one. Boxes are moved in place; the
// arrays never own them.
#pragma once

#include "toolkit/kit/QDGeometry.h"
#include "core/streams/QDArray.h"

// Vertical stacking uses 0-2; rows use every value.
enum AlignmentStyle : int {
    AlignLeft = 0,     // left edges; in a row: top edges
    AlignRight = 1,    // right edges; in a row: as AlignLeft
    AlignCentre = 2,   // centred on the widest (tallest)
    AlignTopOnly = 3,  // top edges, the tallest not measured
    AlignBottom = 4,   // in a row: bottom edges
};

// A box with its baseline, counted up from the bottom edge (its descent).
class QDRectWithBaseline : public QDRect {
public:
    QDRectWithBaseline() = default;
    // Takes the edges as they are, without normalising (layout boxes with a
    // raised bottom may be inverted).
    QDRectWithBaseline(const QDCompactRect& box, int baseline);
    int Baseline() const override { return m_baseline; }

    short m_baseline = 0;
};

class RectArray : public QDArray {
public:
    void Add(QDRect* box) { QDArray::Add(box); }
    QDRect* At(int i) const { return static_cast<QDRect*>(GetAt(i)); }

    // Index of the widest (tallest ...) box, the first on ties, and its
    // value; an empty array answers -1 with a value of 0.
    int WidestMember(int& width) const;
    int TallestMember(int& height) const;
    // Largest height less descent: the baseline furthest below a top.
    int FurthestBaseline(int& value) const;
    int HighestBaseline(int& value) const;
    int TotalWidth() const;
    int TotalHeight() const;
    QDRect VerticalBoundingBox(const QDPoint& origin) const;
    QDRect HorizontalBoundingBox(const QDPoint& origin) const;

    QDRect AlignVertical(const QDPoint& origin, AlignmentStyle style, bool stack);
    QDRect AlignHorizontal(const QDPoint& origin, AlignmentStyle style, bool advance);
    // Left to right with every baseline on one line; the result carries
    // the largest descent.
    QDRectWithBaseline AlignHorizontalBaseline(const QDPoint& origin);
};

// The union of a placed list, moving its members along when moved.
class CompoundRectangle : public QDRect {
public:
    explicit CompoundRectangle(RectArray* array);
    void Translate(QDPoint offset) override;

    RectArray* members;
};

// A compound box that sits on a baseline of its own: a laid-out block (a
// fraction-like stack, a row of parts) aligned with other boxes.
class BaselinedCompound : public CompoundRectangle {
public:
    BaselinedCompound(RectArray* array, int baseline) : CompoundRectangle(array), m_baseline(baseline) {}
    int Baseline() const override { return m_baseline; }

    int m_baseline;
};
