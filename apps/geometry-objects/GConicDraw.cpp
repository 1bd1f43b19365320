// Drawing conics: ellipses as 36 chords, hyperbolas and parabolas as chords
// over the part of each quarter or half that can reach the view, line
// pairs as two clipped lines; fills, drag handles, the pick test, the box
// and the animation range. Everything is worked out in the standard
// coordinates of the value and mapped by its placement transform.
#include <algorithm>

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

constexpr int ConickEllipsePoints = 37;
constexpr int ConickArmChords = 16;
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
// at a time (no trigonometry per point), mapped by T.
void ConicEllipsePoints(const s_ellipse& v, s_point* out) {
    const transform t = v.get_transform();
    const transform turn = rotate(SCReal(real_Pi) / plane::Int(18));
    s_vector u(ConicOne(), SCReal());
    for (int k = 0; k < ConickEllipsePoints; ++k) {
        out[k] = t * s_point(u);
        u = turn * u;
    }
}

// The region's box seen in the standard coordinates of a piece's map.
s_region ConicStandard(const s_region& region, const transform& m) { return m.inverse() * region; }

// The chords of one piece, each clipped to the view.
void ConicDrawChords(SCWorldWindow* w, const transform& m, SCReal s0, SCReal s1, int chords, bool hyperbola,
                unsigned short colour) {
    if (!(s1 - s0 > ConicTiny()) || chords <= 0) return;
    const SCReal step = (s1 - s0) / plane::Int(chords);
    auto at = [&](const SCReal& s) {
        return m * (hyperbola ? s_point(cosh(s), sinh(s)) : s_point(s, s * s));
    };
    SCReal s = s0;
    s_point from = at(s);
    for (int i = 0; i < chords; ++i) {
        s = s + step;
        const s_point to = at(s);
        w->DrawClippedLine(SWLine(from, to), colour);
        from = to;
    }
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

bool HyperbolaLimits(const s_region& region, const transform& m, SCReal& s0, SCReal& s1) {
    const s_region b = ConicStandard(region, m);
    const SCReal tiny = ConicTiny(), edge = ConicOne() + ConicTiny();
    if (!b.xmin.IsFinite() || !b.xmax.IsFinite() || !b.ymin.IsFinite() || !b.ymax.IsFinite()) return false;
    if (b.xmax < edge) return false;
    s0 = b.xmin < edge ? SCReal() : acosh(b.xmin);
    s1 = acosh(b.xmax);
    if (b.ymax < tiny) return false;
    const SCReal u0 = b.ymin < tiny ? SCReal() : asinh(b.ymin);
    const SCReal u1 = asinh(b.ymax);
    if (u0 < s0) s0 = u0;
    if (u1 > s1) s1 = u1;
    return true;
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
    out[n++] = {s0, s1, ConickArmChords};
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
    const transform t = conic.get_transform();
    switch (conic.type) {
    case CONIC_ELLIPSE: {
        s_point world[ConickEllipsePoints];
        ConicEllipsePoints(conic, world);
        bool seen = false;
        for (const s_point& p : world) seen = seen || w->world.IsInside(p);
        const unsigned char overflow = w->overflow;
        w->overflow = 0;
        QDPoint screen[ConickEllipsePoints];
        for (int k = 0; k < ConickEllipsePoints; ++k) screen[k] = w->WorldToScreen(world[k]);
        const bool overflowed = w->overflow != 0;
        w->overflow = static_cast<unsigned char>(overflow | w->overflow);
        if (!seen || overflowed) break;
        ConicSetPen(w, 1);
        for (int k = 1; k < ConickEllipsePoints; ++k) w->DrawClippedLine3(QDLine(screen[k - 1], screen[k]), colour);
        int offsets[6];
        const int n = ThicknessOffsets(pen, offsets);
        for (int i = 0; i < n; ++i)
            for (int k = 1; k < ConickEllipsePoints; ++k) w->Draw_Offset(QDLine(screen[k - 1], screen[k]), colour, offsets[i]);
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
        const transform rx = reflect_in_x_axis(), ry = reflect_in_y_axis();
        for (const transform& m : {t, t * rx, t * rx * ry, t * ry}) {
            SCReal s0, s1;
            if (HyperbolaLimits(w->world, m, s0, s1)) ConicDrawChords(w, m, s0, s1, ConickArmChords, true, colour);
        }
        ConicLabel(w, this, conic.p0);
        break;
    }
    case CONIC_PARABOLA: {
        for (const transform& m : {t, t * reflect_in_y_axis()}) {
            SCReal s0, s1;
            if (!ParabolaLimits(w->world, m, s0, s1)) continue;
            ParabolaPiece pieces[2];
            const int n = ParabolaPieces(s0, s1, ConicPen(w), pieces);
            for (int i = 0; i < n; ++i) ConicDrawChords(w, m, pieces[i].s0, pieces[i].s1, pieces[i].chords, false, colour);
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
    // Only closed curves fill; a line pair or no conic has no inside.
    if (!w || conic.type != CONIC_ELLIPSE) return;
    if (!ConicNumericPoint(conic.p0) || !ConicNumericPoint(conic.p1) || !ConicNumericPoint(conic.p2)) return;
    s_point world[ConickEllipsePoints];
    ConicEllipsePoints(conic, world);
    w->DrawPolygon_inner(world, ConickEllipsePoints, area_color, fill_pattern);
}

bool gellipse::intersects_region(const s_region& r) {
    if (!exists() || conic.type == CONIC_INVALID) return false;
    if (!ConicNumericPoint(conic.p0) || !ConicNumericPoint(conic.p1) || !ConicNumericPoint(conic.p2)) return false;
    return r.intersects(conic);
}

void gellipse::highlight(SCWorldWindow* w, bool on) {
    if (!w) return;
    const transform t = conic.get_transform();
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
    const transform t = conic.get_transform();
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
