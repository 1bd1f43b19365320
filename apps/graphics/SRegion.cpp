/*
 * Builds rectangles, grows them into bounding boxes and tests what meets them. The tests for
 * segments, circles and lines try cheap rejections or corner checks first and turn to edge
 * crossings or distances when those leave the question open. They rely on xmin <= xmax and ymin <=
 * ymax, which the two-corner constructor establishes and the other two leave to the caller.
 */
#include "apps/graphics/SRegion.h"

#include "apps/graphics/PlaneDistances.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SWLine.h"
#include "apps/graphics/SegmentCrossing.h"

s_region::s_region(const s_point& p, const s_point& q) : valid(1) {
    if (p.x <= q.x) {
        xmin = p.x;
        xmax = q.x;
    } else {
        xmin = q.x;
        xmax = p.x;
    }
    if (p.y >= q.y) {
        ymax = p.y;
        ymin = q.y;
    } else {
        ymax = q.y;
        ymin = p.y;
    }
}

s_region::s_region(const SWInterval& xr, const SWInterval& yr)
    : xmin(xr.lo), xmax(xr.hi), ymax(yr.hi), ymin(yr.lo), valid(1) {}

s_region::s_region(const SCReal& x0, const SCReal& y0, const SCReal& x1, const SCReal& y1)
    : xmin(x0), xmax(x1), ymax(y1), ymin(y0), valid(1) {}

void s_region::Round() {
    xmin.Round();
    xmax.Round();
    ymax.Round();
    ymin.Round();
}

void s_region::MakeNonZero() {
    const SCReal step(plane::kTenth);
    // The low edge stays and the high one moves: x from 3 to 3 becomes 3 to 3.1.
    if (fabs(xmax - xmin) < plane::kTiny) xmax = xmin + step;
    if (fabs(ymax - ymin) < plane::kTiny) ymax = ymin + step;
}

void s_region::MakePickBox(s_point p, const SCReal& h) {
    *this = s_region(s_point(p.x - h, p.y - h), s_point(p.x + h, p.y + h));
}

void s_region::augment(const s_point& p) {
    // The first point replaces the default fields and makes a region of zero size; otherwise those
    // defaults would count as part of the box.
    if (!valid) {
        xmin = xmax = p.x;
        ymax = ymin = p.y;
        valid = 1;
        return;
    }
    if (p.x < xmin) xmin = p.x;
    if (p.x > xmax) xmax = p.x;
    if (p.y > ymax) ymax = p.y;
    if (p.y < ymin) ymin = p.y;
}

void s_region::augment(const s_region& other) {
    if (!other.valid) return;
    if (!valid) {
        *this = other;
        return;
    }
    if (other.xmin < xmin) xmin = other.xmin;
    if (other.xmax > xmax) xmax = other.xmax;
    if (other.ymax > ymax) ymax = other.ymax;
    if (other.ymin < ymin) ymin = other.ymin;
}

bool s_region::contains(const s_point& p) const {
    return xmin <= p.x && p.x <= xmax && ymin <= p.y && p.y <= ymax;
}

bool s_region::intersects(const s_point& p, const s_point& q) const {
    if (p.x < xmin && q.x < xmin) return false;
    if (p.x > xmax && q.x > xmax) return false;
    if (p.y < ymin && q.y < ymin) return false;
    if (p.y > ymax && q.y > ymax) return false;
    if (contains(p) || contains(q)) return true;
    // Both ends are outside but not beyond the same side, so the segment may cross the region or
    // slip past a corner; the edges decide.
    const s_point tl(xmin, ymax), tr(xmax, ymax), br(xmax, ymin), bl(xmin, ymin);
    return line_intersects_line(p, q, tl, tr) != 0 || line_intersects_line(p, q, tr, br) != 0 ||
           line_intersects_line(p, q, br, bl) != 0 || line_intersects_line(p, q, bl, tl) != 0;
}

bool s_region::intersects(const s_circle& c) const {
    // Clear of the circle's box: no distances needed.
    if (!(c.r < SCReal()) && (xmax < c.cx - c.r || c.cx + c.r < xmin || ymax < c.cy - c.r || c.cy + c.r < ymin))
        return false;
    const s_point m(c.cx, c.cy);
    const s_point tl(xmin, ymax), tr(xmax, ymax), br(xmax, ymin), bl(xmin, ymin);
    const SCReal corners[4] = {distance(m, tl), distance(m, tr), distance(m, br), distance(m, bl)};
    bool anyInside = false, anyOutside = false;
    for (const SCReal& d : corners) {
        if (d < c.r) anyInside = true;
        if (d >= c.r) anyOutside = true;
    }
    // With the centre in the region, a corner outside the disc forces a crossing on the way to it.
    // With a corner inside the disc, another one outside does the same. If all corners are inside,
    // the whole rectangle is too, and the circle line misses it.
    if (contains(m) || anyInside) return anyOutside;
    // Here the centre is outside the region and no corner is inside the disc, so the circle can
    // reach in just through an edge. For x 0 to 4, y 0 to 2, centre (2, 3) and radius 1.5, the top
    // edge is at distance 1, a hit.
    const SCReal edges[4] = {distance(m, tl, tr), distance(m, tr, br), distance(m, br, bl), distance(m, bl, tl)};
    SCReal largest = corners[0], smallest = edges[0];
    for (int i = 1; i < 4; ++i) {
        if (corners[i] > largest) largest = corners[i];
        if (edges[i] < smallest) smallest = edges[i];
    }
    return largest >= c.r && smallest <= c.r;
}

bool s_region::intersects(const s_line& l) const {
    const s_point corners[4] = {s_point(xmin, ymax), s_point(xmax, ymin), s_point(xmax, ymax), s_point(xmin, ymin)};
    const SCReal tiny(plane::kTiny);
    auto sign = [&](const s_point& p) {
        // The sign tells the side of the line. The tolerance applies to this raw value, so it is a
        // distance only when (a, b) has length 1.
        const SCReal v = p.x * l.a + p.y * l.b + l.c;
        if (v > tiny) return 1;
        if (v < -tiny) return -1;
        return 0;
    };
    const int first = sign(corners[0]);
    if (first == 0) return true;
    for (int i = 1; i < 4; ++i)
        if (sign(corners[i]) != first) return true;
    return false;
}

bool s_region::intersects(const s_region& o) const {
    const SCReal tiny(plane::kTiny);
    if (xmin > o.xmax + tiny) return false;
    if (xmax < o.xmin - tiny) return false;
    if (ymax < o.ymin - tiny) return false;
    if (ymin > o.ymax + tiny) return false;
    return true;
}

bool s_region::Clip(const SCReal& a, const SCReal& b, const SCReal& c, s_point& p1, s_point& p2,
                    bool clipEnds) const {
    SCReal x1, y1, x2, y2;
    // Dividing by the larger coefficient copes with vertical and horizontal lines: x - 2 = 0 takes
    // the first branch and gives x = 2 at both ends.
    if (fabs(a) > fabs(b)) {
        y1 = ymax;
        y2 = ymin;
        x1 = -(b * y1 + c) / a;
        x2 = -(b * y2 + c) / a;
    } else {
        x1 = xmin;
        x2 = xmax;
        y1 = -(a * x1 + c) / b;
        y2 = -(a * x2 + c) / b;
    }
    SWLine s(x1, y1, x2, y2);
    int visible = 0;
    // Clipping runs even without clipEnds, because it also tells whether the line is visible. For
    // y = x over x 0 to 4, y 0 to 2, the ends are (0, 0) and (4, 4); clipEnds shortens the second
    // to (2, 2).
    const SWLine clipped = s.Clip(*this, visible);
    if (clipEnds) s = clipped;
    if (!visible) return false;
    p1 = s.start;
    p2 = s.end;
    return true;
}
