/*
 * Places a line from one or two constraint edges and writes the result to the output object with
 * set_line. In most steps prepare_construction looks up the object at the far end of each edge and
 * saves a sign, side, branch or orientation read from the present drawing. do_construction then
 * recomputes the line from the current geometry and those saved choices, so preparation has to run
 * first. construct_l_dir saves nothing, as its direction edge and its output's present position
 * are enough.
 */
#include "apps/geometry-engine/ConstructLine.h"

#include "apps/geometry-engine/BasicGeomobj.h"
#include "apps/geometry-engine/CircleConstructions.h"
#include "apps/geometry-engine/Edge.h"
#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry-engine/PointLineSolvers.h"
#include "apps/graphics/PlaneReals.h"

namespace {

// The casts here and in LOut are unchecked: LE may be given only handles filled from an edge, and
// LOut only an output handle.
edge* LE(const SCGObject& h) { return static_cast<edge*>(as_gobject(h)); }
gobject* LG(const SCGObject& h) { return as_gobject(h); }
gbasic_geomobj* LOut(const SCGObject& h) { return static_cast<gbasic_geomobj*>(as_gobject(h)); }
// A null handle counts as undefined, so an edge without a second end makes inputs_exist false.
bool LDefined(const SCGObject& h) { return LG(h) && LG(h)->defined(); }

// The foot of the origin on a line: the point it turns about.
s_point LSeedPoint(const gobject* o) {
    s_line l = o->as_line();
    // The foot formula holds only for a unit normal. For 3x + 4y - 10 = 0 the normalised line is
    // (0.6, 0.8, -2) and the foot is (1.2, 1.6).
    l.normalise();
    return s_point(-(l.a * l.c), -(l.b * l.c));
}

// The reverse-orientation bit, seen from the output's end of the edge.
int LOrientation(edge* angle, gobject* out) {
    int o = 0;
    if (auto* a = dynamic_cast<gangle*>(angle)) o = (a->flags & gangle::kReverse) ? 1 : 0;
    // The same angle has the opposite sense when seen from the first end, so the bit flips there.
    // An edge that is not a gangle starts from 0.
    if (angle->first == out) o = 1 - o;
    return o;
}

SCReal LTheta(edge* angle, int orientation) {
    SCReal t = angle->value();
    if (auto* a = dynamic_cast<gangle*>(angle))
        if (a->flags & gangle::kAddPi) t = t + SCReal(real_Pi);
    return orientation ? -t : t;
}

} // namespace

// At a distance.
construct_l_d::construct_l_d(gbasic_geomobj* out, edge* e) : m_edge(e), m_output(out) {}

void construct_l_d::prepare_construction() {
    m_other = LE(m_edge)->other_vertex(LG(m_output));
    if (LG(m_other)) LG(m_other)->prepare_contents(LE(m_edge));
    // The sign is taken once here, and each later do_construction passes it back to
    // c_distance_value, so a changed distance does not change the side.
    m_sign = c_distance_sign(LE(m_edge));
}

bool construct_l_d::inputs_exist() { return LDefined(m_other) && LDefined(m_edge); }
void construct_l_d::make_outputs_non_existant() { LG(m_output)->set_placed(false); }

void construct_l_d::do_construction() {
    gobject* o = LG(m_other);
    const SCReal r = c_distance_value(LE(m_edge), m_sign);
    if (o && circle_like(o)) {
        // The distance alone leaves the direction free, so the output's present line is passed in
        // to supply it.
        LOut(m_output)->set_line(line_dp(o->as_point(), r, LOut(m_output)->as_line()));
    } else if (o && line_like(o)) {
        const s_line l = o->as_line();
        // With a unit normal, lowering c by r moves the line by r along that normal: (1, 0, -2)
        // with r = 3 becomes (1, 0, -5), that is x = 2 moves to x = 5.
        LOut(m_output)->set_line(s_line(l.a, l.b, l.c - r));
    } else {
        make_outputs_non_existant();
    }
}

// A parallel.
construct_l_parallel_d::construct_l_parallel_d(gbasic_geomobj* out, edge* e) : m_edge(e), m_output(out) {}

void construct_l_parallel_d::prepare_construction() {
    m_other = LE(m_edge)->other_vertex(LG(m_output));
    gobject* o = LG(m_other);
    // Without another end there is nothing to compare with, so m_side and m_orientation keep the
    // values they had.
    if (!o) return;
    o->prepare_contents(LE(m_edge));
    const s_line l = o->as_line();
    // The side is that of the output's foot point relative to the other line's normal; a point
    // exactly on the line counts as -1.
    m_side = signed_distance(LSeedPoint(LG(m_output)), l) > SCReal() ? 1 : -1;
    const s_line mine = LG(m_output)->as_line();
    // The dot product of the two normals tells whether they point the same way; zero counts as
    // opposed.
    m_orientation = mine.a * l.a + mine.b * l.b > SCReal() ? 1 : 0;
}

bool construct_l_parallel_d::inputs_exist() { return LDefined(m_other) && LDefined(m_edge); }
void construct_l_parallel_d::make_outputs_non_existant() { LG(m_output)->set_placed(false); }

void construct_l_parallel_d::do_construction() {
    gobject* o = LG(m_other);
    if (!o) return;
    s_line l = o->as_line();
    // For the line (0, 1, 0) and a value of 4, side 1 gives y = 4 and side -1 gives y = -4.
    l.c = l.c - LE(m_edge)->value() * plane::Int(m_side);
    // Negation keeps the same points but turns the normal round. It must follow the shift, because
    // m_side refers to the other line's own normal; negating first would put the result on the
    // wrong side.
    if (m_orientation == 0) l = -l;
    LOut(m_output)->set_line(l);
}

// A common tangent.
construct_l_d_d::construct_l_d_d(gbasic_geomobj* out, edge* e1, edge* e2) : m_e1(e1), m_e2(e2), m_output(out) {}

void construct_l_d_d::prepare_construction() {
    m_o1 = LE(m_e1)->other_vertex(LG(m_output));
    m_o2 = LE(m_e2)->other_vertex(LG(m_output));
    if (LG(m_o1)) LG(m_o1)->prepare_contents(LE(m_e1));
    if (LG(m_o2)) LG(m_o2)->prepare_contents(LE(m_e2));
    // Reset first, because preparation can run more than once and an earlier branch must not
    // linger when an end is missing.
    m_branch = 1;
    if (LG(m_o1) && LG(m_o2)) {
        const s_line m =
            line_tp_tp(LG(m_o1)->as_point(), LG(m_o2)->as_point(), s_line(SCReal(real_one), SCReal(), SCReal()));
        const s_line l = LG(m_output)->as_line();
        // The branch is -1 when the output's normal opposes that of the line through the two
        // centres, and 1 otherwise, including when they are perpendicular.
        m_branch = m.a * l.a + m.b * l.b < SCReal() ? -1 : 1;
    }
    m_s1 = c_distance_sign(LE(m_e1));
    m_s2 = c_distance_sign(LE(m_e2));
}

// Shared by is_constructible and do_construction, so the test and the placement use the same
// computation. It changes no member; a nonzero status means the returned line must not be used.
s_line construct_l_d_d::find_line(int& status) {
    gobject* o1 = LG(m_o1);
    gobject* o2 = LG(m_o2);
    if (!o1 || !o2 || !circle_like(o1) || !circle_like(o2)) {
        status = 1;
        return LG(m_output)->as_line();
    }
    const SCReal r1 = c_distance_value(LE(m_e1), m_s1);
    const SCReal r2 = c_distance_value(LE(m_e2), m_s2);
    return line_dp_dp(o1->as_point(), r1, o2->as_point(), r2, m_branch, status, LG(m_output)->as_line());
}

bool construct_l_d_d::inputs_exist() { return LDefined(m_o1) && LDefined(m_o2) && LDefined(m_e1) && LDefined(m_e2); }
void construct_l_d_d::make_outputs_non_existant() { LG(m_output)->set_placed(false); }

// Solves for the tangent and discards it, keeping only the status. The far objects must already be
// set by prepare_construction, or the answer is false.
bool construct_l_d_d::is_constructible() {
    int status = 0;
    find_line(status);
    return status == 0;
}

void construct_l_d_d::do_construction() {
    int status = 0;
    const s_line l = find_line(status);
    // Checked before set_line so that a fallback line is not stored as a result.
    if (status != 0) {
        make_outputs_non_existant();
        return;
    }
    LOut(m_output)->set_line(l);
}

// At an angle.
construct_l_a::construct_l_a(gbasic_geomobj* out, edge* angle) : m_angle(angle), m_output(out) {}

void construct_l_a::prepare_construction() {
    m_other = LE(m_angle)->other_vertex(LG(m_output));
    if (LG(m_other)) LG(m_other)->prepare_contents(LE(m_angle));
    m_orientation = LOrientation(LE(m_angle), LG(m_output));
}

bool construct_l_a::inputs_exist() { return LDefined(m_other) && LDefined(m_angle); }
void construct_l_a::make_outputs_non_existant() { LG(m_output)->set_placed(false); }

void construct_l_a::do_construction() {
    gobject* o = LG(m_other);
    gobject* out = LG(m_output);
    // The output must itself be a line, since its present position supplies the pivot.
    if (!o || !line_like(o) || !line_like(out)) {
        make_outputs_non_existant();
        return;
    }
    const SCReal theta = LTheta(LE(m_angle), m_orientation);
    const SCReal pi(real_Pi);
    const s_line l1 = o->as_line();
    s_point p;
    // At an angle of 0, pi or -pi the result is parallel to the other line, so a crossing cannot
    // serve as pivot and the foot of the origin on the output is used.
    if (istiny(theta) || istiny(theta - pi) || istiny(theta + pi)) {
        p = LSeedPoint(out);
    } else {
        int status = 0;
        // The pivot is read from the output's line before set_line replaces it, so each replay
        // turns from the latest position.
        p = point_tl_tl(l1, out->as_line(), status, s_point());
    }
    LOut(m_output)->set_line(line_al_tp(l1, -theta, p));
}

// At an angle and a distance.
construct_l_a_d::construct_l_a_d(gbasic_geomobj* out, edge* angle, edge* e)
    : m_angle(angle), m_edge(e), m_output(out) {}

void construct_l_a_d::prepare_construction() {
    m_o1 = LE(m_angle)->other_vertex(LG(m_output));
    m_o2 = LE(m_edge)->other_vertex(LG(m_output));
    if (LG(m_o1)) LG(m_o1)->prepare_contents(LE(m_angle));
    if (LG(m_o2)) LG(m_o2)->prepare_contents(LE(m_edge));
    m_sign = c_distance_sign(LE(m_edge));
    m_orientation = LOrientation(LE(m_angle), LG(m_output));
}

bool construct_l_a_d::inputs_exist() {
    return LDefined(m_o1) && LDefined(m_o2) && LDefined(m_angle) && LDefined(m_edge);
}
void construct_l_a_d::make_outputs_non_existant() { LG(m_output)->set_placed(false); }

void construct_l_a_d::do_construction() {
    gobject* o1 = LG(m_o1);
    gobject* o2 = LG(m_o2);
    // The two roles are not interchangeable: the angle edge must lead to a line, which gives the
    // direction, and the distance edge to a circle or point, which gives the position.
    if (!o1 || !o2 || !line_like(o1) || !circle_like(o2)) {
        make_outputs_non_existant();
        return;
    }
    const SCReal r = c_distance_value(LE(m_edge), m_sign);
    const SCReal theta = LTheta(LE(m_angle), m_orientation);
    LOut(m_output)->set_line(line_al_dp(o1->as_line(), -theta, o2->as_point(), r));
}

// Along a direction.
construct_l_dir::construct_l_dir(gbasic_geomobj* out, edge* direction) : m_direction(direction), m_output(out) {}

bool construct_l_dir::inputs_exist() { return LDefined(m_direction); }
void construct_l_dir::make_outputs_non_existant() { LG(m_output)->set_placed(false); }

void construct_l_dir::do_construction() {
    gobject* out = LG(m_output);
    if (!line_like(out)) {
        make_outputs_non_existant();
        return;
    }
    // A distance of zero makes the line pass through the seed point. With y = 2 present and
    // direction (1, 1), the seed (0, 2) gives y = x + 2, whose own seed for the next replay is
    // (-1, 1).
    LOut(m_output)->set_line(line_direction_dp(LE(m_direction)->as_vector(), LSeedPoint(out), SCReal()));
}

construct_l_dir_d::construct_l_dir_d(gbasic_geomobj* out, edge* direction, edge* e)
    : m_direction(direction), m_edge(e), m_output(out) {}

void construct_l_dir_d::prepare_construction() {
    m_other = LE(m_edge)->other_vertex(LG(m_output));
    if (LG(m_other)) LG(m_other)->prepare_contents(LE(m_edge));
    m_sign = c_distance_sign(LE(m_edge));
}

bool construct_l_dir_d::inputs_exist() { return LDefined(m_other) && LDefined(m_edge) && LDefined(m_direction); }
void construct_l_dir_d::make_outputs_non_existant() { LG(m_output)->set_placed(false); }

void construct_l_dir_d::do_construction() {
    gobject* o = LG(m_other);
    // The direction is already fixed, so the distance has to be measured from a centre; a line at
    // the other end is refused.
    if (!o || !circle_like(o)) {
        make_outputs_non_existant();
        return;
    }
    const SCReal r = c_distance_value(LE(m_edge), m_sign);
    LOut(m_output)->set_line(line_direction_dp(LE(m_direction)->as_vector(), o->as_point(), r));
}
