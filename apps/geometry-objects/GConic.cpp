/*
 * Stores a conic as three points and a type, and gives it file access, undo, transformation,
 * copying and measuring. For the constraint engine, match_construction compares the conic's live
 * edges with the patterns it knows and builds the step that determines the conic from them.
 * Points, tangents and projections are computed from the conic value on demand, while axis points,
 * and through them axis lengths, area and perimeter, go through a cached transform. Several
 * methods write the conic field directly; set_conic is the one that also keeps the former value
 * and marks the object placed.
 */
#include "apps/geometry-objects/GConic.h"

#include <utility>
#include <vector>

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/Edge.h"
#include "apps/geometry-engine/StructuralEdges.h"
#include "apps/geometry-objects/ConicSteps.h"
#include "apps/geometry-objects/GCircle.h"
#include "apps/geometry-objects/GTieMatch.h"
#include "apps/geometry-objects/GTransform.h"
#include "apps/graphics/PlaneReals.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "numbers/format/RealConstants.h"
#include "system/Messages.h"

namespace {

// A point that is null is no focus. The answer comes from the constraints of the point, not from
// its position.
bool IsFocusOf(gobject* point, gobject* conic) { return point && point->has_constraint_with(conic, gtype::kConicFocus); }

} // namespace

void gellipse::Write(QDWriteFile& file) {
    gobject::Write(file);
    for (const s_point* p : {&conic.p0, &conic.p1, &conic.p2}) {
        p->x.Write(file);
        p->y.Write(file);
    }
    file.WriteInt(conic.type);
}

void gellipse::Read(QDReadFile& file) {
    gobject::Read(file);
    s_point p[3];
    for (s_point& q : p) {
        q.x.Read(file);
        q.y.Read(file);
    }
    int kind = CONIC_ELLIPSE;
    // Records before object version 3 end after the three points, so their conic is taken to be an
    // ellipse.
    if (file.GetObjectVersion() >= 3) kind = file.ReadInt();
    // The range test needs CONIC_ELLIPSE to be the lowest and CONIC_INVALID the highest type. A
    // bad number puts the stream in error and becomes CONIC_INVALID, so the cast below gets a
    // value of the enumeration.
    if (kind < CONIC_ELLIPSE || kind > CONIC_INVALID) {
        file.SetErrorFlag(QDFile::ErrDataError);
        kind = CONIC_INVALID;
    }
    conic = s_ellipse(p[0], p[1], p[2], static_cast<conic_type>(kind));
    previous = conic;
}

void gellipse::save_state_for_undo() {
    old_conic = conic;
    set_old_ui_properties();
}

// The values are swapped, not copied back, so a second call restores what the first one undid.
void gellipse::undo() {
    std::swap(conic, old_conic);
    swap_old_and_new_ui_properties();
    SetChangedByUser(true);
}

void gellipse::set_conic(const s_ellipse& v) {
    previous = conic;
    conic = v;
    SetChangedByUser(true);
    set_placed(true);
}

// Matches by the order of the edges as well as their types, so each pattern relies on the order in
// which adjacent_edges_now lists them. The loads fit 1 for an axis point, a point on the curve or
// a directrix, and 2 for a centre or a focus: a point on the curve with two foci makes 1 + 2 + 2 =
// 5.
bool gellipse::match_construction(construction*& out, bool create) {
    out = nullptr;
    const bool fixed = locked() || temporarily_fixed();
    std::vector<edge*> edges;
    // Eliminated edges and those that take away no freedom are left out, so edges[0] is the first
    // one that counts.
    for (edge* e : adjacent_edges_now())
        if (!e->eliminated() && e->dof() > 0) edges.push_back(e);
    // Answers -1 past the end of the list, which lets the patterns below ask for an edge that may
    // not be there.
    auto ce = [&](size_t i) { return i < edges.size() ? edges[i]->ce_type() : -1; };
    const conic_type kind = conic.type;
    construction* made = nullptr;
    switch (load()) {
    case 0:
        made = new null_construction(this);
        break;
    case 1:
        if (fixed) break;
        if (ce(0) == cetype::kEllipseAxisPoint) made = new construct_ellipse_ax(this, edges[0]);
        else if (ce(0) == cetype::kOnCurve) made = new construct_central_conic_oncurve(this, edges[0], kind);
        else if (ce(0) == cetype::kParabolaDirectrix) made = new construct_parabola_directrix(this, edges[0]);
        break;
    case 2:
        // A conic that is locked or temporarily fixed keeps its value, so the step is an empty
        // one. With a load of 1, 3, 4 or 5 such a conic gets no step at all.
        if (fixed) {
            made = new null_construction(this);
            break;
        }
        if (ce(0) == cetype::kEllipseCenter) made = new construct_ellipse_c(this, edges[0]);
        else if (ce(0) == cetype::kEllipseAxisPoint && ce(1) == cetype::kEllipseAxisPoint)
            made = new construct_ellipse_ax_ax(this, edges[0], edges[1]);
        else if (ce(0) == cetype::kConicFocus) made = new construct_central_conic_focus(this, edges[0], kind);
        else if (edges.size() == 1 && (ce(0) == cetype::kImage || ce(0) == cetype::kDependency))
            made = match_tie_or_image(this, edges[0]);
        break;
    case 3:
        // The size test comes first because the patterns index edges[1]. A point on the curve is
        // refused when it is also a focus of this conic, the same rule that oncurve_eliminable
        // applies.
        if (fixed || edges.size() < 2) break;
        if (ce(0) == cetype::kEllipseCenter && ce(1) == cetype::kEllipseAxisPoint)
            made = new construct_ellipse_c_ax(this, edges[0], edges[1]);
        else if (ce(0) == cetype::kOnCurve && ce(1) == cetype::kConicFocus && kind != CONIC_PARABOLA &&
                 !IsFocusOf(edges[0]->other_vertex(this), this))
            made = new construct_central_conic_oncurve_focus(this, edges[0], edges[1], kind);
        else if (ce(0) == cetype::kConicFocus && ce(1) == cetype::kParabolaDirectrix)
            made = new construct_parabola_focus_directrix(this, edges[0], edges[1]);
        break;
    case 4:
        if (fixed || edges.size() < 2) break;
        // Three edges can match just a centre with two axis points, and two edges just a pair of
        // foci.
        if (edges.size() >= 3) {
            if (ce(0) == cetype::kEllipseCenter && ce(1) == cetype::kEllipseAxisPoint &&
                ce(2) == cetype::kEllipseAxisPoint)
                made = new construct_ellipse_c_ax_ax(this, edges[0], edges[2], edges[1]);
        } else if (ce(0) == cetype::kConicFocus && ce(1) == cetype::kConicFocus) {
            made = new construct_central_conic_focus_focus(this, edges[0], edges[1], kind);
        }
        break;
    case 5:
        if (fixed || edges.size() < 3) break;
        if (ce(0) == cetype::kOnCurve && ce(1) == cetype::kConicFocus && ce(2) == cetype::kConicFocus &&
            !IsFocusOf(edges[0]->other_vertex(this), this))
            made = new construct_central_conic_oncurve_focus_focus(this, edges[0], edges[1], edges[2], kind);
        break;
    default:
        break;
    }
    // Without create the step served merely to show that a match exists, and it is deleted while
    // out stays null.
    if (!made) return false;
    if (create) out = made;
    else delete made;
    return true;
}

s_point gellipse::evaluate(SCReal t) {
    int fail = 0;
    return conic.evaluate(t, fail);
}

// The parameter is taken from the projected point q, not from p, which need not lie on the curve.
s_point gellipse::project_point_on_curve(s_point p, SCReal& t) {
    const s_point q = conic.project_point_on_curve(p);
    t = conic.get_parameter(q);
    return q;
}

s_point gellipse::project_point_on_curve(s_point p) { return conic.project_point_on_curve(p); }

// The normal is half the gradient of the conic's equation at the projected point. For x² + y² = 25
// at (3, 4) it is (3, 4), normalised to (0.6, 0.8), and the line becomes 0.6x + 0.8y - 5 = 0. The
// second argument is not used.
s_line gellipse::tangent(s_point p, SCReal) {
    SCReal a, b, h, g, f, c;
    conic.get_coefficients(a, b, h, g, f, c);
    const s_point q = project_point_on_curve(p);
    s_vector n(a * q.x + h * q.y + g, h * q.x + b * q.y + f);
    n.normalise();
    return s_line(n.x, n.y, -(n * q));
}

// A transform that turns one type of conic into another, such as an ellipse into a hyperbola,
// makes the object cease to exist, as does an invalid result. Nothing here brings it back.
void gellipse::apply_transform(const transform& t) {
    const conic_type before = conic.type;
    previous = conic;
    conic.apply_transform(t);
    SetChangedByUser(true);
    if (conic.type == CONIC_INVALID || conic.type != before) set_exists(false);
}

void gellipse::add_transformed_object(constraint_engine* e, gtransform* t, gpoint*, unsigned short s1,
                                      unsigned short s2, unsigned short s3) {
    if (!e || !t) return;
    auto* image = new gellipse(t->xform * conic);
    image->copy_properties(this);
    image->set_style(s1, s2, s3);
    e->add(image);
    e->add_transformation_image(t, this, image);
}

// Writes the target's conic directly, so its previous value and placed flag stay as they were. An
// image that is not a gellipse is ignored.
void gellipse::update_transformed_object(gobject* image, const transform& t, int inverse, int) {
    auto* target = dynamic_cast<gellipse*>(image);
    if (!target) return;
    s_ellipse v = conic;
    v.apply_transform(inverse ? t.inverse() : t);
    target->conic = v;
    target->SetChangedByUser(true);
}

// The new conic is put into no engine and no list; that is left to the caller.
gobject* gellipse::create_transformed_object(gtransform* t) {
    if (!t) return nullptr;
    return new gellipse(t->xform * conic);
}

gobject* gellipse::clone() { return new gellipse(conic); }

gobject* gellipse::copy_to_list(gob_list* target) {
    if (index_pointer) return index_pointer;
    return file_copy(target, clone());
}

QDString gellipse::StringInfo() { return QDString(GetLang(1167)); }

QDString gellipse::SnapToString() { return QDString(GetLang(1241)); }

namespace {

// The conic value another object offers: circles as conics, conics and
// three-point ellipses as they are.
bool OfferedConic(gobject* other, s_ellipse& v) {
    if (!other) return false;
    switch (other->type()) {
    case gtype::kBasicCircle:
    case gtype::kCircle:
        v = other->as_circle().as_ellipse();
        return true;
    case gtype::kEllipse:
    case gtype::kEllipse3Points:
    case gtype::kCentralConic:
        if (auto* k = dynamic_cast<gellipse*>(other)) {
            v = k->conic;
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace

bool gellipse::accepts_data(gobject* other) {
    // A locked conic keeps its value whatever is pasted, dropped or linked.
    if (locked()) return false;
    s_ellipse v;
    return OfferedConic(other, v);
}

// The lock is not tested here but in accepts_data, which callers have to ask first. If the other
// object offers no conic, the present value stays.
void gellipse::copy_data(gobject* other) {
    s_ellipse v;
    if (!OfferedConic(other, v)) return;
    conic = v;
}

// Values within the tolerance count as equal, so small rounding differences do not make two conics
// differ.
bool gellipse::same_data(gobject* other) {
    s_ellipse v;
    if (!OfferedConic(other, v)) return false;
    return v.is_close_to(conic, plane::Real(plane::kThousandth));
}

// The cache is checked by comparing the value it was made from with the present one, so code that
// writes conic directly need not invalidate it. The reference returned is to the cache itself, and
// its contents change when a later call recomputes it.
const transform& gellipse::placement() const {
    // Redrawing a drawing meets the same values again and again.
    if (!m_placement_known || !(m_placed_value == conic)) {
        m_placement = conic.get_transform();
        m_placed_value = conic;
        m_placement_known = true;
    }
    return m_placement;
}

// These are the images of (1, 0) and (0, 1) under the placement. If it scales by 3 and 2 about the
// origin, they are (3, 0) and (0, 2).
void gellipse::get_ellipse_axis_points(s_point& q1, s_point& q2) const {
    const transform& m = placement();
    q1 = m * s_point(SCReal(real_one), SCReal());
    q2 = m * s_point(SCReal(), SCReal(real_one));
}

// These are half axes, measured from p0, and they are sorted because either axis point may be the
// farther one.
void gellipse::get_ellipse_axis_lengths(SCReal& major, SCReal& minor) const {
    s_point q1, q2;
    get_ellipse_axis_points(q1, q2);
    const SCReal a = (q1 - conic.p0).length(), b = (q2 - conic.p0).length();
    major = a < b ? b : a;
    minor = a < b ? a : b;
}

SCReal gellipse::area() {
    SCReal major, minor;
    get_ellipse_axis_lengths(major, minor);
    return SCReal(real_Pi) * major * minor;
}

// Uses the root mean square of the half axes, which is exact for a circle and an approximation
// otherwise. Half axes of 3 and 2 give about 16.02, where the true length is about 15.87.
SCReal gellipse::perimeter() {
    SCReal major, minor;
    get_ellipse_axis_lengths(major, minor);
    return SCReal(real_2pi) * sqrt((major * major + minor * minor) / plane::Int(2));
}

// Ellipse and hyperbola may replace each other, while a parabola accepts nothing but a parabola.
// An invalid conic is compatible with nothing, not even another invalid one.
bool gellipse::compatible_type(const s_ellipse& v) const {
    switch (conic.type) {
    case CONIC_ELLIPSE:
    case CONIC_HYPERBOLA: return v.type == CONIC_ELLIPSE || v.type == CONIC_HYPERBOLA;
    case CONIC_PARABOLA: return v.type == CONIC_PARABOLA;
    default: return false;
    }
}

// Shifts by the difference, so p0 lands on p: from p0 = (1, 1) to p = (4, 3) the conic moves by
// (3, 2).
void gellipse::move(s_point p) { conic.move(p - conic.p0); }

// A point that is also a focus of this conic must keep its on-curve edge. A null edge counts as
// eliminable.
bool gellipse::oncurve_eliminable(edge* e) { return !(e && IsFocusOf(e->other_vertex(this), this)); }
