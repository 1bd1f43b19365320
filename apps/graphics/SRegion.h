// An axis-parallel rectangle of the world plane, fields in the order of a
// screen rectangle with y growing upwards. The default value is the empty
// region from which bounding boxes grow by augment; only augment reads
// valid, the tests ignore it. A plain value without a stored form.
#pragma once

#include "apps/graphics/SCircle.h"
#include "apps/graphics/SLine.h"
#include "apps/graphics/SVector.h"
#include "apps/graphics/SWInterval.h"

class s_ellipse;

struct s_segment {
    s_point start;
    s_point end;
};

class s_region {
public:
    s_region() = default;
    // The rectangle spanned by two corners, sorted.
    s_region(const s_point& p, const s_point& q);
    // Not sorted.
    s_region(const SWInterval& xr, const SWInterval& yr);
    s_region(const SCReal& xmin, const SCReal& ymin, const SCReal& xmax, const SCReal& ymax);

    SWInterval XInterval() const { return SWInterval(xmin, xmax); }
    SWInterval YInterval() const { return SWInterval(ymin, ymax); }
    void Round();
    // Gives a side narrower than 1e-10 the width 0.1, so that the region
    // can be mapped onto a screen.
    void MakeNonZero();
    void MakePickBox(s_point p, const SCReal& h);
    void augment(const s_point& p);
    void augment(const s_region& other);

    // Edges included, exact.
    bool contains(const s_point& p) const;
    bool IsInside(s_point p) const { return contains(p); }
    // The segment p-q meets the region.
    bool intersects(const s_point& p, const s_point& q) const;
    bool intersects(const s_segment& s) const { return intersects(s.start, s.end); }
    // The circle line, not the disc, meets the region.
    bool intersects(const s_circle& c) const;
    bool intersects(const s_line& l) const;
    // Overlap or touch within 1e-10.
    bool intersects(const s_region& other) const;
    // The curve of the conic passes through the region (for the drawing
    // and picking of conics; see ConicMeasures).
    bool intersects(const s_ellipse& e) const;
    // Some corners lie on the focus side of the parabola and some not.
    bool intersects_parabola(const s_ellipse& e) const;

    // The ends of the line a·x + b·y + c = 0 across the region: on the
    // region's boundary lines, or with clipEnds the visible piece. False,
    // and p1, p2 unchanged, when the line misses the region.
    bool Clip(const SCReal& a, const SCReal& b, const SCReal& c, s_point& p1, s_point& p2, bool clipEnds) const;

    SCReal xmin;
    SCReal xmax;
    SCReal ymax;
    SCReal ymin;
    int32_t valid = 0;
};
