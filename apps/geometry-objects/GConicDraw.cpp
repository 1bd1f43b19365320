// Drawing conics: ellipses as 36 chords, hyperbolas and parabolas as chords
// over the part of each quarter or half that can reach the view, line
// pairs as two clipped lines; fills, drag handles, the pick test, the box
// and the animation range. Everything is worked out in the standard
// coordinates of the value and mapped by its placement transform.
#include <algorithm>
#include <vector>

#include "apps/geometry-objects/GConic.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/graphics/LineMeets.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/QuadraticForm.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/graphics/SRegion.h"
#include "apps/graphics/SWLine.h"
#include "mathedit/windows/SCWindow.h"
#include "numbers/format/RealConstants.h"

namespace {

constexpr int kConicEllipsePoints = 37;
constexpr int kConicArmChords = 16;
// 1/sqrt 2 to 19 digits.
constexpr obcd ConickRootHalf = ScConstant({0x07, 0x07, 0x10, 0x67, 0x81, 0x18, 0x65, 0x47, 0x52, 0x44}, 0x0999);

SCReal ConicTiny() { return plane::Real(plane::kTiny); }
SCReal ConicOne() { return SCReal(real_one); }

bool ConicNumericPoint(const s_point& p) { return p.x.IsFinite() && p.y.IsFinite(); }

void ConicSetPen(SCWorldWindow* w, int width) {
    if (w->window) w->window->lineWidth = static_cast<unsigned char>(width);
}

int ConicPen(SCWorldWindow* w) { return w->window ? w->window->lineWidth : 1; }

// The 37 world points of an ellipse: the unit vector turned by 10 degrees
// at a time (worked out once), mapped by T.
void ConicEllipsePoints(const transform& t, s_point* out) {
    static const std::vector<s_point> unit = [] {
        const transform turn = rotate(SCReal(real_Pi) / plane::Int(18));
        std::vector<s_point> u(kConicEllipsePoints);
        s_vector r(ConicOne(), SCReal());
        for (s_point& p : u) {
            p = r;
            r = turn * r;
        }
        return u;
    }();
    for (int k = 0; k < kConicEllipsePoints; ++k) out[k] = t * unit[static_cast<size_t>(k)];
}

// The region's box seen in the standard coordinates of a piece's map.
s_region ConicStandard(const s_region& region, const transform& m) { return m.inverse() * region; }

// cosh and sinh of the values a hyperbola's quarters start from and step
// by, each pair worked out once.
class ConicHyperbolicCache {
public:
    void of(const SCReal& v, SCReal& c, SCReal& s) {
        for (int i = 0; i < m_count; ++i)
            if (m_arg[i] == v) {
                c = m_cosh[i];
                s = m_sinh[i];
                return;
            }
        c = cosh(v);
        s = sinh(v);
        if (m_count < kSize) {
            m_arg[m_count] = v;
            m_cosh[m_count] = c;
            m_sinh[m_count++] = s;
        }
    }

private:
    static constexpr int kSize = 8;
    SCReal m_arg[kSize];
    SCReal m_cosh[kSize];
    SCReal m_sinh[kSize];
    int m_count = 0;
};

// The chords of one piece of the curve (cosh s, sinh s) or (s, s²) under T,
// its standard coordinates mirrored first as flip_x and flip_y say; each
// chord is clipped to the view.
void ConicDrawChords(SCWorldWindow* w, const transform& t, bool flip_x, bool flip_y, SCReal s0, SCReal s1, int chords,
                     ConicHyperbolicCache* hyperbola, unsigned short colour) {
    if (!(s1 - s0 > ConicTiny()) || chords <= 0) return;
    const SCReal step = (s1 - s0) / plane::Int(chords);
    // Along a hyperbola the next point comes from the addition formulas of
    // cosh and sinh: no hyperbolic function per chord.
    SCReal ch, sh, c, n, s = s0;
    if (hyperbola) {
        hyperbola->of(step, ch, sh);
        hyperbola->of(s0, c, n);
    }
    auto place = [&](const SCReal& x, const SCReal& y) { return t * s_point(flip_x ? -x : x, flip_y ? -y : y); };
    std::vector<s_point> points(static_cast<size_t>(chords + 1));
    points[0] = hyperbola ? place(c, n) : place(s, s * s);
    for (int i = 1; i <= chords; ++i) {
        if (hyperbola) {
            const SCReal c2 = c * ch + n * sh;
            n = n * ch + c * sh;
            c = c2;
            points[static_cast<size_t>(i)] = place(c, n);
        } else {
            s = s + step;
            points[static_cast<size_t>(i)] = place(s, s * s);
        }
    }
    w->DrawClippedPolyline(points.data(), chords + 1, colour);
}

void ConicLabel(SCWorldWindow* w, gobject* o, const s_point& where) {
    ConicSetPen(w, 1);
    if (o->name_shown()) w->Annotate(where, o->get_name(), North, 0, o->chara_color, 0, false);
}

} // namespace

int ThicknessOffsets(int pen, int* out) {
    const int levels = pen >= 6 ? 3 : pen >= 4 ? 2 : pen >= 2 ? 1 : 0;
    int n = 0;
    for (int d = levels; d >= 1; --d) {
        out[n++] = -d;
        out[n++] = d;
    }
    return n;
}

namespace {

// acosh and asinh of the box limits a hyperbola's quarters share: the
// quarters' boxes are one box mirrored, so each value is worked out once.
class ConicInverseCache {
public:
    SCReal acosh_of(const SCReal& x) { return find(x, false); }
    SCReal asinh_of(const SCReal& y) {
        // asinh is odd: the mirrored limit needs no new value.
        if (y < SCReal()) return -find(-y, true);
        return find(y, true);
    }

private:
    SCReal find(const SCReal& v, bool sinh) {
        for (int i = 0; i < m_count; ++i)
            if (m_sinh[i] == sinh && m_arg[i] == v) return m_value[i];
        const SCReal r = sinh ? asinh(v) : acosh(v);
        if (m_count < kSize) {
            m_arg[m_count] = v;
            m_value[m_count] = r;
            m_sinh[m_count++] = sinh;
        }
        return r;
    }
    static constexpr int kSize = 8;
    SCReal m_arg[kSize];
    SCReal m_value[kSize];
    bool m_sinh[kSize] = {};
    int m_count = 0;
};

// The limits of a quarter from the region's box in its standard
// coordinates.
bool ConicHyperbolaBox(const s_region& b, ConicInverseCache& cache, SCReal& s0, SCReal& s1) {
    const SCReal tiny = ConicTiny(), edge = ConicOne() + ConicTiny();
    if (!b.xmin.IsFinite() || !b.xmax.IsFinite() || !b.ymin.IsFinite() || !b.ymax.IsFinite()) return false;
    if (b.xmax < edge) return false;
    s0 = b.xmin < edge ? SCReal() : cache.acosh_of(b.xmin);
    s1 = cache.acosh_of(b.xmax);
    if (b.ymax < tiny) return false;
    const SCReal u0 = b.ymin < tiny ? SCReal() : cache.asinh_of(b.ymin);
    const SCReal u1 = cache.asinh_of(b.ymax);
    if (u0 < s0) s0 = u0;
    if (u1 > s1) s1 = u1;
    return true;
}

// The box mirrored in the x axis (flip_y) and in the y axis (flip_x).
s_region ConicMirrored(const s_region& b, bool flip_x, bool flip_y) {
    return s_region(flip_x ? -b.xmax : b.xmin, flip_y ? -b.ymax : b.ymin, flip_x ? -b.xmin : b.xmax,
                    flip_y ? -b.ymin : b.ymax);
}

} // namespace

bool HyperbolaLimits(const s_region& region, const transform& m, SCReal& s0, SCReal& s1) {
    ConicInverseCache cache;
    return ConicHyperbolaBox(ConicStandard(region, m), cache, s0, s1);
}

bool ParabolaLimits(const s_region& region, const transform& m, SCReal& s0, SCReal& s1) {
    const s_region b = ConicStandard(region, m);
    const SCReal tiny = ConicTiny();
    if (!b.xmin.IsFinite() || !b.xmax.IsFinite() || !b.ymin.IsFinite() || !b.ymax.IsFinite()) return false;
    if (b.xmax < tiny) return false;
    s0 = b.xmin < tiny ? SCReal() : b.xmin;
    s1 = b.xmax;
    if (b.ymax < tiny) return false;
    const SCReal u0 = b.ymin < tiny ? SCReal() : sqrt(b.ymin);
    const SCReal u1 = sqrt(b.ymax);
    if (u0 < s0) s0 = u0;
    if (u1 > s1) s1 = u1;
    return true;
}

int ParabolaPieces(SCReal s0, SCReal s1, int pen, ParabolaPiece* out) {
    int n = 0;
    const SCReal one = ConicOne();
    if (s0 < one && s1 > plane::Int(5)) {
        out[n++] = {s0, one, pen > 3 ? 8 : 4};
        s0 = one;
    }
    out[n++] = {s0, s1, kConicArmChords};
    return n;
}

bool gellipse::drawable() const {
    return exists() && visible() && ConicNumericPoint(conic.p0) && ConicNumericPoint(conic.p1) && ConicNumericPoint(conic.p2);
}

int gellipse::pen_width() const { return (thickness() == 0 ? 1 : thickness()) + (selected() ? 2 : 0); }

void gellipse::draw(SCWorldWindow* w) { draw_with_label(w, kLabelCentre, line_color); }

void gellipse::draw_with_label(SCWorldWindow* w, int label, unsigned short colour) {
    if (!w || !drawable()) return;
    const int pen = pen_width();
    ConicSetPen(w, pen);
    const transform& t = placement();
    switch (conic.type) {
    case CONIC_ELLIPSE: {
        s_point world[kConicEllipsePoints];
        ConicEllipsePoints(t, world);
        bool seen = false;
        for (const s_point& p : world) seen = seen || w->world.IsInside(p);
        const unsigned char overflow = w->overflow;
        w->overflow = 0;
        QDPoint screen[kConicEllipsePoints];
        for (int k = 0; k < kConicEllipsePoints; ++k) screen[k] = w->WorldToScreen(world[k]);
        const bool overflowed = w->overflow != 0;
        w->overflow = static_cast<unsigned char>(overflow | w->overflow);
        if (!seen || overflowed) break;
        ConicSetPen(w, 1);
        for (int k = 1; k < kConicEllipsePoints; ++k) w->DrawClippedLine3(QDLine(screen[k - 1], screen[k]), colour);
        int offsets[6];
        const int n = ThicknessOffsets(pen, offsets);
        for (int i = 0; i < n; ++i)
            for (int k = 1; k < kConicEllipsePoints; ++k) w->Draw_Offset(QDLine(screen[k - 1], screen[k]), colour, offsets[i]);
        if (label == kLabelCentre) {
            ConicLabel(w, this, conic.p0);
        } else if (label == kLabelAxis) {
            s_point q1, q2;
            get_ellipse_axis_points(q1, q2);
            const s_point end = (q2 - conic.p0).length() > (q1 - conic.p0).length() ? q2 : q1;
            ConicLabel(w, this, plane::Real(plane::kHalf) * (conic.p0 + end));
        }
        break;
    }
    case CONIC_HYPERBOLA: {
        // The quarters T, T Rx, T Rx Ry and T Ry: T over the standard
        // curve mirrored as their reflections say, which see the view's box
        // mirrored the same way.
        const s_region box = ConicStandard(w->world, t);
        ConicInverseCache cache;
        ConicHyperbolicCache hyperbolic;
        const struct {
            bool flip_x, flip_y;
        } quarters[] = {{false, false}, {false, true}, {true, true}, {true, false}};
        for (const auto& q : quarters) {
            SCReal s0, s1;
            if (ConicHyperbolaBox(ConicMirrored(box, q.flip_x, q.flip_y), cache, s0, s1))
                ConicDrawChords(w, t, q.flip_x, q.flip_y, s0, s1, kConicArmChords, &hyperbolic, colour);
        }
        ConicLabel(w, this, conic.p0);
        break;
    }
    case CONIC_PARABOLA: {
        for (bool flip : {false, true}) {
            SCReal s0, s1;
            if (!ParabolaLimits(w->world, flip ? t * reflect_in_y_axis() : t, s0, s1)) continue;
            ParabolaPiece pieces[2];
            const int n = ParabolaPieces(s0, s1, ConicPen(w), pieces);
            for (int i = 0; i < n; ++i)
                ConicDrawChords(w, t, flip, false, pieces[i].s0, pieces[i].s1, pieces[i].chords, nullptr, colour);
        }
        ConicLabel(w, this, plane::Real(plane::kHalf) * (conic.p0 + conic.p1));
        break;
    }
    case CONIC_LINE_PAIR:
        for (const s_point& q : {conic.p1, conic.p2}) {
            const s_line l = line_tp_tp(conic.p0, q, s_line());
            w->DrawClippedLine(l.a, l.b, l.c, colour);
        }
        break;
    default:
        break;
    }
    ConicSetPen(w, 1);
}

void gellipse::draw_shaded(SCWorldWindow* w) {
    // Only closed curves fill; a line pair or no conic has no inside. The
    // colour of no fill fills nothing: the points are not worked out.
    if (!w || conic.type != CONIC_ELLIPSE || area_color == SCWorldWindow::NoFill) return;
    if (!ConicNumericPoint(conic.p0) || !ConicNumericPoint(conic.p1) || !ConicNumericPoint(conic.p2)) return;
    s_point world[kConicEllipsePoints];
    ConicEllipsePoints(placement(), world);
    w->DrawPolygon_inner(world, kConicEllipsePoints, area_color, fill_pattern);
}

bool gellipse::intersects_region(const s_region& r) {
    if (!exists() || conic.type == CONIC_INVALID) return false;
    if (!ConicNumericPoint(conic.p0) || !ConicNumericPoint(conic.p1) || !ConicNumericPoint(conic.p2)) return false;
    return r.intersects(conic);
}

void gellipse::highlight(SCWorldWindow* w, bool on) {
    if (!w) return;
    const transform& t = placement();
    const SCReal c(ConickRootHalf), half = plane::Real(plane::kHalf), quarter = plane::Real(plane::kQuarter);
    const SCReal ch = cosh(ConicOne()), sh = sinh(ConicOne()), one = ConicOne();
    s_point pts[4];
    switch (conic.type) {
    case CONIC_ELLIPSE:
        pts[0] = s_point(c, c), pts[1] = s_point(-c, c), pts[2] = s_point(c, -c), pts[3] = s_point(-c, -c);
        break;
    case CONIC_HYPERBOLA:
        pts[0] = s_point(ch, sh), pts[1] = s_point(ch, -sh), pts[2] = s_point(-ch, sh), pts[3] = s_point(-ch, -sh);
        break;
    case CONIC_PARABOLA:
        pts[0] = s_point(half, quarter), pts[1] = s_point(-half, quarter), pts[2] = s_point(one, one);
        pts[3] = s_point(-one, one);
        break;
    case CONIC_LINE_PAIR:
        for (const s_point& q : {conic.p1, conic.p2}) {
            gline l(line_tp_tp(conic.p0, q, s_line()));
            l.highlight(w, on);
        }
        return;
    default:
        for (int i = 0; i < 4; ++i) w->DragHandle(conic.p0, on, 3);
        return;
    }
    for (const s_point& p : pts) w->DragHandle(t * p, on, 3);
}

bool gellipse::has_bounding_box(s_region& r, bool) {
    quadratic_form q;
    conic.get_quadratic_form(q);
    s_vector h1, h2, v1, v2;
    int fail = 0;
    if (q.solve_linear(q.m[0], q.m[1], q.m[2], h1, h2, fail) < 2 || fail) return false;
    fail = 0;
    if (q.solve_linear(q.m[3], q.m[4], q.m[5], v1, v2, fail) < 2 || fail) return false;
    r = s_region(s_point(v1.x, h1.y), s_point(v2.x, h2.y));
    return true;
}

void gellipse::get_parameter_limits(s_region region, s_point p, SCReal& t0, SCReal& t1) {
    const transform& t = placement();
    const SCReal one = ConicOne();
    switch (conic.type) {
    case CONIC_ELLIPSE:
        t0 = SCReal();
        t1 = one;
        break;
    case CONIC_HYPERBOLA: {
        const bool left = (t.inverse() * p).x < SCReal();
        const transform m = left ? t * reflect_in_y_axis() : t;
        SCReal s0, s1, r0, r1;
        const bool upper = HyperbolaLimits(region, m, s0, s1);
        const bool lower = HyperbolaLimits(region, m * reflect_in_x_axis(), r0, r1);
        if (lower) {
            t0 = -r1;
            t1 = -r0;
            if (upper) t1 = s1;
        } else if (upper) {
            t0 = s0;
            t1 = s1;
        } else {
            t0 = -one;
            t1 = one;
        }
        const SCReal three = plane::Int(3);
        t0 = left ? t0 - three : t0 + three;
        t1 = left ? t1 - three : t1 + three;
        break;
    }
    case CONIC_PARABOLA: {
        SCReal s0, s1, r0, r1;
        const bool right = ParabolaLimits(region, t, s0, s1);
        const bool left = ParabolaLimits(region, t * reflect_in_y_axis(), r0, r1);
        if (left) {
            t0 = -r1;
            t1 = -r0;
            if (right) t1 = s1;
        } else if (right) {
            t0 = s0;
            t1 = s1;
        } else {
            t0 = -one;
            t1 = one;
        }
        break;
    }
    default:
        break;
    }
}
