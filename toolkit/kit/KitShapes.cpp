// Polygons, pattern lines, circles, rings, ellipses and arcs of the screen.
#include <cmath>
#include <cstdlib>
#include <unordered_set>
#include <vector>

#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThing.h"

// Turns polygons, patterned lines, circles, ellipses and arcs into horizontal spans and single
// points. The entry points that take a KitThing first clip to the drawing area or to the thing's
// clip rectangle, then repeat the drawing for the viewports of its owner, or once when drawing
// goes to a bitmap. Circles, ellipses and arcs pass through KitClippedPlot, which cuts their
// output to one view. Ellipses and arcs first collect a left and right column per row in
// KitSpanRows; polygons step linked Edge records down the rows instead. Shapes are recomputed for
// every view, so pieces from neighbouring viewports join without a seam.
Edge::Edge(int x0, int row0, int dx, int dy)
    : x(x0), row(row0), sign(dx > 0 ? 1 : -1), error(dx < 0 ? 1 - dy : 0), denominator(dy), remaining(dy) {
    // The edge must run downwards with dy above 0, because dy is the divisor here and the row
    // count later. Stepping adds step, then one more sign when error passes 0. For dx 3, dy 2 that
    // is step 1, increment 1, giving x offsets 0, 2, 3. For dx -3 the error starts at -1 and the
    // offsets are 0, -1, -3. Both directions thus round a crossing up to the next column, so edges
    // shared by two polygons agree.
    const int adx = std::abs(dx);
    if (adx > dy) {
        step = sign * (adx / dy);
        increment = adx % dy;
    } else {
        // A steep edge has no whole step; it moves by sign alone, on the rows where error passes
        // 0.
        step = 0;
        increment = adx;
    }
}

namespace {
// Calls view with the parts of r that show in the owner's viewports. The caller has already
// clipped r, and must be able to draw a partial piece, since view may run several times for one
// shape.
template <typename View>
void shapeWalk(KitScreen* scr, KitThing* thing, const KitRect& r, View view) {
    if (scr->drawingToBitmap) {
        view(r);
        return;
    }
    KitThing* owner = KitScreen::ViewportOwner(thing);
    if (!owner) return;
    for (Viewport* v = owner->viewports; v; v = v->next) {
        // A viewport that holds all of r ends the walk, so r is drawn whole. Otherwise the
        // overlaps are drawn one by one and the walk goes on.
        if (v->rect.Contains(r)) {
            view(r);
            return;
        }
        if (v->rect.Overlap(r)) view(r & v->rect);
    }
}

// View rectangles of ellipses and arcs: no invalid area, no visibility
// test, each viewport of the owner cut by the thing's clip.
template <typename View>
void shapeViews(KitScreen* scr, KitThing* thing, View view) {
    if (scr->drawingToBitmap) {
        view(thing->clipRect);
        return;
    }
    KitThing* owner = KitScreen::ViewportOwner(thing);
    if (!owner) return;
    for (Viewport* v = owner->viewports; v; v = v->next)
        if (v->rect.Overlap(thing->clipRect))
            if (!view(v->rect & thing->clipRect)) return;
}

// Spans the full range of a short, so a KitClippedPlot can serve the unclipped variants with the
// same code.
const KitRect kKitNoClip(-32768, -32768, 32767, 32767);

// Spans and points of a drawing cut to a clip rectangle.
struct KitClippedPlot {
    KitScreen* scr;
    KitRect clip;
    // Both ends are inclusive. The cut is made on ints before the narrowing to short, and a span
    // left with x1 above x2 is dropped. Callers rely on that: they pass il - 1 or ir + 1 as an end
    // without testing whether anything remains.
    void Span(int y, int x1, int x2, unsigned short c, unsigned char rop) const {
        if (y < clip.top || y > clip.bottom) return;
        if (x1 < clip.left) x1 = clip.left;
        if (x2 > clip.right) x2 = clip.right;
        if (x1 <= x2) scr->HorizontalLine((short)x1, (short)x2, (short)y, c, 1, rop, 0);
    }
    void Point(int x, int y, unsigned short c, unsigned char rop) const {
        if (clip.Contains((short)x, (short)y)) scr->PlotPointView((short)x, (short)y, c, rop);
    }
};

// The incremental disk walk: each span of the disk of radius r, relative
// to its centre (row offset, half width), in drawing order; single points
// as half width -1.
template <typename Emit>
void diskRows(int r, Emit emit) {
    emit(0, r);
    short X, E, T;
    // Radii of 2 or less start one column further in. For r 1 this gives X 0, E -1 and T 1, so the
    // loop does not run and the disk is the middle row plus one point above and below.
    if (4 - 2 * r < 0) {
        X = (short)r;
        E = (short)(4 - 2 * r);
        T = (short)(2 * r);
    } else {
        X = (short)(r - 1);
        E = (short)(5 - 6 * r);
        T = (short)(2 * r - 1);
    }
    // Holds just for the small radii, where X starts below r. The top and bottom rows would
    // otherwise be missed, because the loop reaches them by X shrinking away from r.
    if (X < r) {
        emit(r, -1);
        emit(-r, -1);
    }
    short Y = 1, u = 1;
    while (Y < X) {
        emit(Y, X);
        emit(-Y, X);
        // The values before the step are kept because a shrinking X closes row T0 / 2, whose half
        // width is the last column u0 that still reached it.
        const short T0 = T, u0 = u;
        E = (short)(E + 4 * u + 1);
        if (E >= 0) {
            --T;
            E = (short)(E - (2 * T + 1));
            X = (short)(T / 2);
        }
        E = (short)(E + 4 * u + 3);
        Y = (short)(u + 1);
        if (E >= 0) {
            --T;
            E = (short)(E - (2 * T + 1));
            X = (short)(T / 2);
        }
        // T falls by at most 2 per pass, so X falls by at most 1 and no row is skipped. For r 3, T
        // goes from 6 to 5 and X from 3 to 2, so row 3 is emitted with half width 1.
        if (X < T0 / 2) {
            emit(T0 / 2, u0);
            emit(-(T0 / 2), u0);
        }
        ++u;
    }
    // When the two octants meet on the diagonal, the loop condition fails before row X is emitted,
    // so it is added here. If Y has passed X, that row has already been done.
    if (X == Y) {
        emit(X, X);
        emit(-X, X);
    }
}

// The ring of width w about the centre, as (dx, dy) offsets.
template <typename Plot>
void ringPoints(int r, int w, Plot plot) {
    // A width that reaches the centre is cut to r. The centre has to be plotted separately because
    // the axis loop stops at distance 1.
    if (w >= r) {
        plot(0, 0);
        w = r;
    }
    // Points on the two axes have four mirror images rather than eight, so they are plotted apart
    // from the octant loop, which begins at Y 1.
    for (int i = 0; i < w; ++i) {
        plot(0, r - i);
        plot(0, -r + i);
        plot(r - i, 0);
        plot(-r + i, 0);
    }
    short X, E, T;
    if (4 - 2 * r < 0) {
        X = (short)r;
        E = (short)(4 - 2 * r);
        T = (short)(2 * r);
    } else {
        X = (short)(r - 1);
        E = (short)(5 - 6 * r);
        T = (short)(2 * r - 1);
    }
    short Y = 1, u = 1;
    while (Y < X) {
        for (int i = 0; i < w; ++i) {
            // The two tests differ on purpose. On the diagonal X - i equals Y and both groups
            // would name the same four pixels, so just the first one plots them; a pixel plotted
            // twice would spoil a drawing whose rop depends on the old contents.
            if (X - i >= Y) {
                plot(Y, X - i);
                plot(Y, -X + i);
                plot(-Y, -X + i);
                plot(-Y, X - i);
            }
            if (X - i > Y) {
                plot(X - i, Y);
                plot(X - i, -Y);
                plot(-X + i, -Y);
                plot(-X + i, Y);
            }
        }
        E = (short)(E + 4 * u + 1);
        if (E >= 0) {
            --T;
            E = (short)(E - (2 * T + 1));
            X = (short)(T / 2);
        }
        E = (short)(E + 4 * u + 3);
        Y = (short)(u + 1);
        if (E >= 0) {
            --T;
            E = (short)(E - (2 * T + 1));
            X = (short)(T / 2);
        }
        ++u;
    }
    if (X == Y) {
        plot(X, X);
        plot(X, -X);
        plot(-X, -X);
        plot(-X, X);
    }
}

void fillDisk(const KitClippedPlot& out, int cx, int cy, int r, unsigned short c, unsigned char rop) {
    diskRows(r, [&](int dy, int half) {
        if (half < 0) out.Point(cx, cy + dy, c, rop);
        else out.Span(cy + dy, cx - half, cx + half, c, rop);
    });
}

void outlineRing(const KitClippedPlot& out, int cx, int cy, int r, unsigned short c, int w, unsigned char rop) {
    ringPoints(r, w, [&](int dx, int dy) { out.Point(cx + dx, cy + dy, c, rop); });
}

// The disk minus the ring of the same width, as spans.
void fillInterior(const KitClippedPlot& out, int cx, int cy, int r, int w, unsigned short c, unsigned char rop) {
    // Indexed by dy + r, so offsets -r to r map to 0 to 2 * r. A value of -1 marks a row the disk
    // does not touch.
    std::vector<int> half(2 * r + 1, -1);
    diskRows(r, [&](int dy, int h) {
        // diskRows reports a single point as half width -1; here it becomes 0, so it is not taken
        // for an empty row.
        const int v = h < 0 ? 0 : h;
        if (v > half[dy + r]) half[dy + r] = v;
    });
    std::vector<std::vector<int>> ring(2 * r + 1);
    ringPoints(r, w, [&](int dx, int dy) { ring[dy + r].push_back(dx); });
    for (int dy = -r; dy <= r; ++dy) {
        const int h = half[dy + r];
        if (h < 0) continue;
        std::vector<char> taken(2 * h + 1, 0);
        for (int dx : ring[dy + r])
            if (dx >= -h && dx <= h) taken[dx + h] = 1;
        for (int x = -h; x <= h;) {
            if (taken[x + h]) {
                ++x;
                continue;
            }
            int e = x;
            while (e + 1 <= h && !taken[e + 1 + h]) ++e;
            out.Span(cy + dy, cx + x, cx + e, c, rop);
            x = e + 1;
        }
    }
}

// Row spans of the ellipse inscribed in r; mark(row, x1, x2) per step.
template <typename Mark>
void ellipseWalk(const KitRect& r, Mark mark) {
    const long long B = (r.Height() - 1) / 2, A = (r.Width() - 1) / 2;
    const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    // Too thin for the walk: nothing is marked, and a KitSpanRows filled from it stays empty in
    // every row.
    if (B <= 1 || A <= 1) return;
    // f is B*B*X2*X2 + A*A*Y2*Y2 less its value at the start, so above 0 means outside the curve
    // and the other coordinate moves in. The products need 64 bits: A 2000 with Y2 2000 already
    // gives 8,000,000,000.
    long long X2 = 0, Y2 = 2 * B, f = 0;
    for (;;) {
        if (A * A * Y2 < B * B * X2 || Y2 < 0) break;
        // The row offset is rounded up and the column offset down when half pixels become pixels:
        // Y2 5 gives row 3 and X2 5 gives column 2.
        mark(cy - (int)((Y2 + 1) / 2), cy + (int)((Y2 + 1) / 2), cx - (int)(X2 / 2), cx + (int)(X2 / 2));
        f += B * B * (2 * X2 + 1);
        ++X2;
        if (f <= 0) continue;
        f -= A * A * (2 * Y2 - 1);
        --Y2;
    }
    X2 = 2 * A;
    Y2 = 0;
    f = 0;
    for (;;) {
        if (B * B * X2 < A * A * Y2 || X2 < 0) break;
        mark(cy - (int)((Y2 + 1) / 2), cy + (int)((Y2 + 1) / 2), cx - (int)(X2 / 2), cx + (int)(X2 / 2));
        f += A * A * (2 * Y2 + 1);
        ++Y2;
        if (f <= 0) continue;
        f -= B * B * (2 * X2 - 1);
        --X2;
    }
}

struct KitSpanRows {
    int top = 0;
    std::vector<short> pairs;  // left, right per row; empty as (xRes, 0)
    short emptyLeft = 0;
    void Init(int t, int rowCount, short xRes) {
        top = t;
        emptyLeft = xRes;
        pairs.assign(2 * (size_t)(rowCount > 0 ? rowCount : 0), 0);
        for (size_t i = 0; i < pairs.size(); i += 2) pairs[i] = xRes;
    }
    int Rows() const { return (int)pairs.size() / 2; }
    // Rows outside the table are ignored, so callers may pass parts of a shape that lie off it.
    // Ends only move outwards, which makes repeated calls for a row harmless.
    void Widen(int row, int x1, int x2) {
        const int i = row - top;
        if (i < 0 || i >= Rows()) return;
        if (x1 < pairs[2 * i]) pairs[2 * i] = (short)x1;
        if (x2 > pairs[2 * i + 1]) pairs[2 * i + 1] = (short)x2;
    }
    // An untouched row holds left xRes and right 0, hence left above right. Left and Right index
    // without a range check, so Empty must be asked first.
    bool Empty(int row) const {
        const int i = row - top;
        return i < 0 || i >= Rows() || pairs[2 * i] > pairs[2 * i + 1];
    }
    short Left(int row) const { return pairs[2 * (row - top)]; }
    short Right(int row) const { return pairs[2 * (row - top) + 1]; }
};

void fillEllipseSpans(KitSpanRows& rows, const KitRect& r, short xRes) {
    rows.Init(r.top, r.Height(), xRes);
    ellipseWalk(r, [&](int r1, int r2, int x1, int x2) {
        rows.Widen(r1, x1, x2);
        rows.Widen(r2, x1, x2);
    });
}

// Draws the outline with width 1 straight from the walk when no flag is set. Other cases compare
// the row spans of the outer ellipse with those of a second one reduced by width: the border lies
// between them and the background inside the inner one.
void drawEllipse(KitScreen* scr, const KitRect& bounds, KitColor& colour, short width, const KitRect& clip,
                 unsigned char rop) {
    const int a = (bounds.Width() - 1) / 2, b = (bounds.Height() - 1) / 2;
    if (a <= 1 || b <= 1) return;
    const KitClippedPlot out{scr, clip};
    if (colour.flags == 0) {
        if (width == 0) return;
        if (width == 1) {
            ellipseWalk(bounds, [&](int r1, int r2, int x1, int x2) {
                for (int row : {r1, r2}) {
                    if (row < bounds.top || row > bounds.bottom) continue;
                    out.Point(x1, row, colour.foreground, rop);
                    out.Point(x2, row, colour.foreground, rop);
                }
            });
            return;
        }
    }
    KitSpanRows outer, inner;
    fillEllipseSpans(outer, bounds, scr->xRes);
    KitRect in = bounds;
    in -= width;
    fillEllipseSpans(inner, in, scr->xRes);
    const bool fill = (colour.flags & KitColor::Fill) != 0;
    for (int row = bounds.top; row <= bounds.bottom; ++row) {
        if (outer.Empty(row)) continue;
        const int L = outer.Left(row), R = outer.Right(row);
        // The first and last width rows are solid border. With top 0, bottom 20 and width 3 these
        // are rows 0 to 2 and 18 to 20.
        if (row < bounds.top + width || row > bounds.bottom - width) {
            out.Span(row, L, R, colour.foreground, rop);
        } else if (!inner.Empty(row)) {
            const int il = inner.Left(row), ir = inner.Right(row);
            out.Span(row, L, il - 1, colour.foreground, rop);
            out.Span(row, ir + 1, R, colour.foreground, rop);
            if (fill) out.Span(row, il, ir, colour.background, rop);
        } else {
            // The inner ellipse can be too small to have any rows, or miss this one. The border
            // then takes width pixels from each end of the outer span.
            out.Span(row, L, L + width - 1, colour.foreground, rop);
            out.Span(row, R - width + 1, R, colour.foreground, rop);
            if (fill) out.Span(row, L + width, R - width, colour.background, rop);
        }
    }
}

// ---- arcs ----------------------------------------------------------------

double arcAngleOf(int dx, int dy) {
    double a = std::atan2((double)dy, (double)dx) * 180.0 / 3.14159265358979323846;
    if (a < 0) a += 360.0;
    return a;
}

bool arcInSweep(double a, double s, double e) {
    // When s is greater than e the sweep passes through 0: from 350 to 10 it contains 355 and 5
    // but not 180.
    if (s <= e) return a >= s && a <= e;
    return a >= s || a <= e;
}

KitPoint arcEndPoint(int cx, int cy, int r, double angle) {
    const double rad = angle * 0.017453;
    // Adding 0.49 before the truncation rounds positive coordinates to the nearest pixel. With cx
    // 100, r 10 and angle 90 the point is at x 100, y cy + 10.
    return KitPoint((short)(int)(cx + r * std::cos(rad) + 0.49), (short)(int)(cy + r * std::sin(rad) + 0.49));
}

// Offers every point of the circle of radius r (midpoint walk, eight
// symmetric positions) to take(dx, dy).
template <typename Take>
void circleWalk(int r, Take take) {
    int x = 0, y = r, d = 1 - r;
    while (x <= y) {
        const int pts[8][2] = {{x, y}, {y, x}, {y, -x}, {x, -y}, {-x, -y}, {-y, -x}, {-y, x}, {-x, y}};
        for (auto& p : pts) take(p[0], p[1]);
        if (d < 0) d += 2 * x + 3;
        else {
            d += 2 * (x - y) + 5;
            --y;
        }
        ++x;
    }
}

// Widens the rows crossed by the line from the centre (x1, y1) towards
// (x2, y2), up to the given distance from the centre.
void arcLine(KitSpanRows& rows, int x1, int y1, int x2, int y2, int reach) {
    const int cx = x1, cy = y1;
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        // Tested before the pixel is recorded, so a line aimed beyond the circle stops inside it.
        // That lets an inner sector aim at the outer end point yet end at its own radius.
        if ((x1 - cx) * (x1 - cx) + (y1 - cy) * (y1 - cy) > reach * reach) break;
        rows.Widen(y1, x1, x1);
        if (x1 == x2 && y1 == y2) break;
        // Both tests below use the error from before this step, so one step can move diagonally.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

// The sector of radius r between the two angles (at most 180 degrees).
// Its straight edges follow the lines towards the end points at radius
// edgeRadius, so that the sectors of a ring share them pixel for pixel.
void arcSector(KitSpanRows& rows, int cx, int cy, int r, double s, double e, short yRes, int edgeRadius) {
    const KitPoint ps = arcEndPoint(cx, cy, edgeRadius, s), pe = arcEndPoint(cx, cy, edgeRadius, e);
    circleWalk(r, [&](int dx, int dy) {
        const int y = cy + dy;
        // Leaves out rows off the screen before the arctangent is computed for them.
        if (y < 0 || y >= yRes) return;
        if (arcInSweep(arcAngleOf(dx, dy), s, e)) rows.Widen(y, cx + dx, cx + dx);
    });
    arcLine(rows, cx, cy, ps.x, ps.y, r);
    arcLine(rows, cx, cy, pe.x, pe.y, r);
}
}

// ---- polygons ------------------------------------------------------------

void KitScreen::Polygon(KitThing* thing, KitPoint* points, short count, const KitColor& colour, short width) {
    if (!points || count < 1) return;
    // Starts inside out so that the first point sets the limits.
    KitRect bounds(xRes, yRes, 0, 0);
    for (int i = 0; i < count; ++i) {
        if (points[i].x < bounds.left) bounds.left = points[i].x;
        if (points[i].y < bounds.top) bounds.top = points[i].y;
        if (points[i].x > bounds.right) bounds.right = points[i].x;
        if (points[i].y > bounds.bottom) bounds.bottom = points[i].y;
    }
    std::vector<KitPoint> pts(points, points + count);
    // Closes the outline by repeating the first point, unless the caller already did. A single
    // point leaves n at 1 and draws nothing; a filled triangle has n 4, hence the test below.
    if (pts.back() != pts.front()) pts.push_back(pts.front());
    const short n = (short)pts.size();
    if (n < 2) return;
    bool outline = true;
    if (n >= 4 && (colour.flags & KitColor::Fill)) {
        FillPolygon(thing, bounds, pts.data(), n, colour.background);
        // The border is left out only after a fill, when it has no width or would have the same
        // colour.
        if (width == 0 || colour.foreground == colour.background) outline = false;
    }
    if (!outline) return;
    for (int i = 0; i + 1 < n; ++i) Line(thing, pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, colour, width, 0);
}

void KitScreen::FillPolygon(KitThing* thing, KitRect& bounds, KitPoint* points, short count, unsigned short colour) {
    if (!CanDraw(thing)) return;
    KitRect r = bounds;
    if (!ClipToDrawArea(r, thing->clipRect)) return;
    shapeWalk(this, thing, r, [&](const KitRect& piece) { FillPolygonView(piece, points, count, colour); });
}

// Scan line fill by the even-odd rule: edges wait in a table sorted by top row and x, join the
// active list on their row, and are paired left to right. An edge covers its top row but not its
// bottom one, so a vertex joining two edges is not counted twice.
void KitScreen::FillPolygonView(const KitRect& clip, KitPoint* points, short count, unsigned short colour) {
    if (!points || count < 1) return;
    std::vector<Edge> store;
    store.reserve((size_t)count);
    for (int i = 0; i < count; ++i) {
        const KitPoint a = points[i == 0 ? count - 1 : i - 1], b = points[i];
        // Horizontal edges add no crossing and would give Edge a zero height. This also drops the
        // closing pair of a list whose last point repeats the first.
        if (a.y == b.y) continue;
        const KitPoint lo = a.y < b.y ? a : b, hi = a.y < b.y ? b : a;
        store.emplace_back(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    }
    // Linking starts after store is complete, so the pointers into it stay valid for the rest of
    // the fill.
    Edge* table = nullptr;
    for (Edge& e : store) {
        Edge** link = &table;
        while (*link && !((*link)->row > e.row || ((*link)->row == e.row && (*link)->x >= e.x))) link = &(*link)->next;
        e.next = *link;
        *link = &e;
    }
    if (!table) return;
    Edge* active = nullptr;
    for (int y = table->row; table || active; ++y) {
        // Kept across the inner loop rather than reset, because edges with the same top row come
        // out of the table in order of x.
        Edge** from = &active;
        while (table && table->row == y) {
            Edge* e = table;
            table = table->next;
            while (*from && (*from)->x < e->x) from = &(*from)->next;
            e->next = *from;
            *from = e;
            from = &e->next;
        }
        // Rows outside the clip are still walked, because the edges must be stepped through them
        // to have the right x once the clip begins.
        if (y >= clip.top && y <= clip.bottom)
            for (Edge* a = active; a && a->next; a = a->next->next) {
                const int x1 = a->x > clip.left ? a->x : clip.left;
                // The right edge's own column is excluded: edges at 10 and 20 fill 10 to 19, so
                // adjoining polygons do not overlap.
                const int x2 = a->next->x - 1 < clip.right ? a->next->x - 1 : clip.right;
                if (x1 <= x2) HorizontalLine((short)x1, (short)x2, (short)y, colour, 1, 0, 0);
            }
        for (Edge** link = &active; *link;) {
            Edge* e = *link;
            // On removal link stays put, as it already refers to the following edge.
            if (--e->remaining == 0) {
                *link = e->next;
                continue;
            }
            e->x += e->step;
            e->error += e->increment;
            if (e->error > 0) {
                e->x += e->sign;
                e->error -= e->denominator;
            }
            link = &e->next;
        }
        // Edges may cross between two rows, which would pair them wrongly on the next one. Few are
        // out of order at a time, so swapping neighbours settles quickly.
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (Edge** link = &active; *link && (*link)->next; link = &(*link)->next) {
                Edge* a = *link;
                Edge* b = a->next;
                if (a->x > b->x) {
                    a->next = b->next;
                    b->next = a;
                    *link = b;
                    swapped = true;
                }
            }
        }
    }
}

// ---- pattern lines -------------------------------------------------------

void KitScreen::PatternLine(KitThing* thing, short x1, short y1, short x2, short y2, KitColor& colour, short width,
                            unsigned int pattern, unsigned char rop) {
    if (!thing) return;
    KitRect box(x1 < x2 ? x1 : x2, y1 < y2 ? y1 : y2, x1 < x2 ? x2 : x1, y1 < y2 ? y2 : y1);
    if (!ClipToDrawArea(box, thing->clipRect)) return;
    // Every piece runs the line from its true end points and differs just in the clip, so pattern
    // bits and slope stay in step across viewports.
    shapeWalk(this, thing, box, [&](const KitRect& piece) {
        KitRect p = piece;
        PatternLine(x1, y1, x2, y2, p, colour, width, pattern, rop);
    });
}

// Draws from both ends towards the middle, using one pattern bit for the two mirrored pixels. From
// (0, 0) to (5, 2) the pairs are (0, 0) with (5, 2), (1, 0) with (4, 2), and (2, 1) with (3, 1).
void KitScreen::PatternLine(short x1, short y1, short x2, short y2, KitRect& clip, const KitColor& colour,
                            short width, unsigned int pattern, unsigned char rop) {
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const bool xMajor = dx >= dy;
    int px = x1, py = y1, qx = x2, qy = y2;
    // The ends are swapped so that the longer axis rises from p to q, as the loop condition
    // requires.
    if ((xMajor && x2 < x1) || (!xMajor && y2 < y1)) {
        px = x2;
        py = y2;
        qx = x1;
        qy = y1;
    }
    const int h = width / 2;
    const int dMajor = xMajor ? dx : dy, dMinor = xMajor ? dy : dx;
    // References let one loop serve both directions: pMaj and qMaj follow the longer axis and pMin
    // and qMin the shorter.
    int& pMaj = xMajor ? px : py;
    int& qMaj = xMajor ? qx : qy;
    int& pMin = xMajor ? py : px;
    int& qMin = xMajor ? qy : qx;
    const int s = qMin > pMin ? 1 : (qMin < pMin ? -1 : 0);
    int e = dMajor / 2;
    int bit = 31;
    auto run = [&](int x, int y) {
        for (int i = -h; i <= h; ++i) {
            const int rx = xMajor ? x : x + i, ry = xMajor ? y + i : y;
            if (clip.Contains((short)rx, (short)ry)) PlotPointView((short)rx, (short)ry, colour.foreground, rop);
        }
    };
    // Bits are used from 31 down to 0 and then start over. A call consumes a bit even when it is
    // off, so it must be made once per step.
    auto nextBit = [&] {
        const bool on = (pattern >> bit) & 1u;
        bit = bit == 0 ? 31 : bit - 1;
        return on;
    };
    while (pMaj < qMaj) {
        if (e >= dMajor) {
            e -= dMajor;
            pMin += s;
            qMin -= s;
        }
        if (nextBit()) {
            run(px, py);
            run(qx, qy);
        }
        ++pMaj;
        --qMaj;
        e += dMinor;
    }
    // An odd number of pixels leaves one in the middle, drawn once here. A line of zero length
    // also ends up here, with s 0.
    if (pMaj == qMaj) {
        if (e >= dMajor) pMin += s;
        if (nextBit()) run(px, py);
    }
}

void KitScreen::PatternRectangle(KitThing* thing, KitRect r, KitColor& colour, short width, unsigned int pattern) {
    // As each line starts bit 31 at both of its ends, the four corners are either all drawn or all
    // left out.
    PatternLine(thing, r.left, r.top, r.left, r.bottom, colour, width, pattern, 0);
    PatternLine(thing, r.right, r.top, r.right, r.bottom, colour, width, pattern, 0);
    PatternLine(thing, r.left, r.top, r.right, r.top, colour, width, pattern, 0);
    PatternLine(thing, r.left, r.bottom, r.right, r.bottom, colour, width, pattern, 0);
}

// ---- circles -------------------------------------------------------------

void KitScreen::Circle(KitThing* thing, short cx, short cy, short r, KitColor& colour, short width, unsigned char rop) {
    if (r < 1 || !CanDraw(thing)) return;
    const KitRect square((short)(cx - r), (short)(cy - r), (short)(cx + r), (short)(cy + r));
    KitRect c = square;
    if (!ClipToDrawArea(c, thing->clipRect)) return;
    // If clipping took nothing away and one viewport holds the square, the unclipped variants are
    // used. Otherwise each overlapping viewport draws its own part.
    const bool whole = c == square;
    if (drawingToBitmap) {
        if (whole) CircleFast(cx, cy, r, colour, width, rop);
        else Circle(c, cx, cy, r, colour, width, rop);
        return;
    }
    KitThing* owner = ViewportOwner(thing);
    if (!owner) return;
    for (Viewport* v = owner->viewports; v; v = v->next) {
        if (v->rect.Contains(c)) {
            if (whole) CircleFast(cx, cy, r, colour, width, rop);
            else Circle(c, cx, cy, r, colour, width, rop);
            return;
        }
        if (v->rect.Overlap(c)) Circle(c & v->rect, cx, cy, r, colour, width, rop);
    }
}

void KitScreen::Circle(const KitRect& clip, short cx, short cy, short r, KitColor& colour, short width,
                       unsigned char rop) {
    // Refuses radii from 16384 up: the walks keep 2 * r in a short, and 16383 gives 32766, the
    // largest that fits.
    if (r & 0x4000) return;
    if (!(colour.flags & KitColor::Fill)) OutlineCircle(clip, cx, cy, r, colour.foreground, width, rop);
    else if (width == 0) FillCircle(clip, cx, cy, r, colour.background, rop);
    else if (colour.foreground == colour.background) FillCircle(clip, cx, cy, r, colour.foreground, rop);
    else TwoColorFillCircle(clip, cx, cy, r, colour, width, rop);
}

void KitScreen::CircleFast(short cx, short cy, short r, KitColor& colour, short width, unsigned char rop) {
    if (r & 0x4000) return;
    if (!(colour.flags & KitColor::Fill)) OutlineCircleFast(cx, cy, r, colour.foreground, width, rop);
    else if (width == 0) FillCircleFast(cx, cy, r, colour.background, rop);
    else if (colour.foreground == colour.background) FillCircleFast(cx, cy, r, colour.foreground, rop);
    else TwoColorFillCircleFast(cx, cy, r, colour, width, rop);
}

void KitScreen::FillCircle(const KitRect& clip, short cx, short cy, short r, unsigned short colour, unsigned char rop) {
    if (r & 0x4000 || r < 0) return;
    fillDisk(KitClippedPlot{this, clip}, cx, cy, r, colour, rop);
}

void KitScreen::FillCircleFast(short cx, short cy, short r, unsigned short colour, unsigned char rop) {
    if (r & 0x4000 || r < 0) return;
    fillDisk(KitClippedPlot{this, kKitNoClip}, cx, cy, r, colour, rop);
}

void KitScreen::OutlineCircle(const KitRect& clip, short cx, short cy, short r, unsigned short colour, short width,
                              unsigned char rop) {
    if (r & 0x4000 || r < 0) return;
    outlineRing(KitClippedPlot{this, clip}, cx, cy, r, colour, width, rop);
}

void KitScreen::OutlineCircleFast(short cx, short cy, short r, unsigned short colour, short width, unsigned char rop) {
    if (r & 0x4000 || r < 0) return;
    outlineRing(KitClippedPlot{this, kKitNoClip}, cx, cy, r, colour, width, rop);
}

void KitScreen::FillCircleInterior(const KitRect& clip, short cx, short cy, short r, KitColor& colour, short width,
                                   unsigned char rop) {
    if (r & 0x4000 || r < 0) return;
    fillInterior(KitClippedPlot{this, clip}, cx, cy, r, width, colour.background, rop);
}

void KitScreen::FillCircleFastInterior(short cx, short cy, short r, KitColor& colour, short width, unsigned char rop) {
    if (r & 0x4000 || r < 0) return;
    fillInterior(KitClippedPlot{this, kKitNoClip}, cx, cy, r, width, colour.background, rop);
}

void KitScreen::TwoColorFillCircle(const KitRect& clip, short cx, short cy, short r, KitColor& colour, short width,
                                   unsigned char rop) {
    if (r & 0x4000 || r < 0) return;
    // The interior leaves out the ring's pixels, so the two calls touch separate pixels.
    FillCircleInterior(clip, cx, cy, r, colour, width, rop);
    OutlineCircle(clip, cx, cy, r, colour.foreground, width, rop);
}

void KitScreen::TwoColorFillCircleFast(short cx, short cy, short r, KitColor& colour, short width, unsigned char rop) {
    if (r & 0x4000 || r < 0) return;
    // The disk covers the ring's pixels too, so the outline has to come second.
    FillCircleFast(cx, cy, r, colour.background, rop);
    OutlineCircleFast(cx, cy, r, colour.foreground, width, rop);
}

// ---- ellipses ------------------------------------------------------------

void KitScreen::PlotEllipsePoints(KitRect& r) {
    // spanBuffer points into this table, so its left and right pairs, starting at row r.top, hold
    // until the next call on the same thread.
    static thread_local KitSpanRows rows;
    fillEllipseSpans(rows, r, xRes);
    spanBuffer = rows.pairs.data();
}

void KitScreen::Ellipse(KitThing* thing, const KitRect& bounds, KitColor colour, short width, unsigned char rop) {
    if (!thing) return;
    const int W = bounds.Width(), H = bounds.Height();
    const KitPoint c = bounds.Center();
    // Sizes too small for the walk are built from rectangles. With width 1, fewer than 3 pixels
    // give a plain rectangle, and 3 or 4 give one inset by a pixel with a single point on either
    // side. From 5 on the half axis is at least 2, as ellipseWalk needs.
    if (W < width + 2 || H < width + 2) {
        Rectangle(thing, bounds, colour, width, rop, 0);
        return;
    }
    if (W <= width + 3) {
        PutPixel(thing, bounds.left, c.y, colour.foreground, rop);
        PutPixel(thing, bounds.right, c.y, colour.foreground, rop);
        Rectangle(thing, KitRect((short)(bounds.left + 1), bounds.top, (short)(bounds.right - 1), bounds.bottom), colour,
                  width, rop, 0);
        return;
    }
    if (H <= width + 3) {
        PutPixel(thing, c.x, bounds.top, colour.foreground, rop);
        PutPixel(thing, c.x, bounds.bottom, colour.foreground, rop);
        Rectangle(thing, KitRect(bounds.left, (short)(bounds.top + 1), bounds.right, (short)(bounds.bottom - 1)), colour,
                  width, rop, 0);
        return;
    }
    shapeViews(this, thing, [&](const KitRect& view) {
        if (view.Contains(bounds)) {
            EllipseFast(bounds, colour, width, rop);
            // One view holds the whole ellipse, so the remaining viewports are not visited.
            return false;
        }
        EllipseToView(bounds, colour, width, view, rop);
        return true;
    });
}

void KitScreen::EllipseFast(const KitRect& bounds, KitColor& colour, short width, unsigned char rop) {
    drawEllipse(this, bounds, colour, width, kKitNoClip, rop);
}

void KitScreen::EllipseToView(const KitRect& bounds, KitColor& colour, short width, KitRect clip, unsigned char rop) {
    drawEllipse(this, bounds, colour, width, clip, rop);
}

// ---- arcs ----------------------------------------------------------------

void KitScreen::Arc(KitThing* thing, short cx, short cy, short r, float start, float end, KitColor colour, short width,
                    unsigned char rop, short pattern) {
    if (!thing) return;
    // A negative end with a non-negative start is swapped before wrapping. From 90 to -90 becomes
    // -90 to 90, then 270 to 90, which runs through 0.
    if (start >= 0 && end < 0) {
        const float t = start;
        start = end;
        end = t;
    }
    while (start < 0) start += 360;
    while (start >= 360) start -= 360;
    while (end < 0) end += 360;
    while (end >= 360) end -= 360;
    // A border as thick as this would swallow the centre, so the arc shrinks to radius 1 and width
    // 1.
    if (width / 2 >= r) {
        r = 1;
        width = 1;
    }
    shapeViews(this, thing, [&](const KitRect& view) {
        KitRect clip = view;
        ArcToView(cx, cy, r, start, end, colour, width, clip, rop, pattern);
        return true;
    });
}

void KitScreen::ArcToView(short cx, short cy, short r, float start, float end, KitColor colour, short width,
                          KitRect& clip, unsigned char rop, short pattern) {
    KitBitmap* pat = GetPatternBitmap(colour.background, pattern);
    const KitClippedPlot out{this, clip};
    const double s = start, e = end;
    if (width <= 1 && colour.flags == 0) {
        const KitPoint ps = arcEndPoint(cx, cy, r, s), pe = arcEndPoint(cx, cy, r, e);
        // Each circle point once, even where the eight positions meet.
        // A set, not a list: a large radius has ~6r points, and a linear
        // search per point made big arcs take minutes.
        std::unordered_set<long long> seen;
        circleWalk(r, [&](int dx, int dy) {
            const KitPoint p((short)(cx + dx), (short)(cy + dy));
            // The end points are accepted by position as well, since their rounded pixels can have
            // an angle just outside the sweep.
            if (!(arcInSweep(arcAngleOf(dx, dy), s, e) || p == ps || p == pe)) return;
            // The key holds dx in the upper 32 bits and dy in the lower. The cast of dy to
            // unsigned keeps a negative value from disturbing the upper half, so different offsets
            // give different keys.
            if (!seen.insert((static_cast<long long>(dx) << 32) ^ static_cast<unsigned>(dy)).second) return;
            out.Point(p.x, p.y, colour.foreground, rop);
        });
        return;
    }
    double sweep = e - s;
    if (sweep < 0) sweep += 360;
    std::vector<std::pair<double, double>> halves;
    // Split to respect arcSector's limit. From 300 to 200 the sweep is 260, mid is 120, and the
    // halves run 300 to 120 and 120 to 200.
    if (sweep > 180) {
        const double mid = s + 180 >= 360 ? s + 180 - 360 : s + 180;
        halves = {{s, mid}, {mid, e}};
    } else {
        halves = {{s, e}};
    }
    for (auto [hs, he] : halves) {
        KitSpanRows outer, inner;
        // Both tables begin at row 0 and span the screen height, so row numbers are screen rows.
        outer.Init(0, yRes, xRes);
        inner.Init(0, yRes, xRes);
        const int outerR = r > 1 ? r : 1;
        arcSector(outer, cx, cy, outerR, hs, he, yRes, outerR);
        // The inner sector aims its straight edges at the outer radius. With no inner radius left
        // its table stays empty, and the sector is painted solid in the foreground colour.
        if (r - width > 0) arcSector(inner, cx, cy, r - width, hs, he, yRes, outerR);
        for (int row = 0; row < yRes; ++row) {
            if (outer.Empty(row)) continue;
            const int L = outer.Left(row), R = outer.Right(row);
            if (inner.Empty(row)) {
                out.Span(row, L, R, colour.foreground, rop);
                continue;
            }
            const int il = inner.Left(row), ir = inner.Right(row);
            // On the shared straight edges il equals L or ir equals R, so that span is empty and
            // the border follows the curve alone.
            out.Span(row, L, il - 1, colour.foreground, rop);
            out.Span(row, ir + 1, R, colour.foreground, rop);
            if (!(colour.flags & KitColor::Fill)) continue;
            KitRect piece((short)il, (short)row, (short)ir, (short)row);
            // Cut to the view here because the fill calls below bypass KitClippedPlot.
            piece &= clip;
            if (piece.IsEmpty()) continue;
            if (pattern == 0) HorizontalLine(piece.left, piece.right, (short)row, colour.background, 1, rop, 0);
            else BitmapFillCoherent(piece, pat, piece);
        }
    }
}
