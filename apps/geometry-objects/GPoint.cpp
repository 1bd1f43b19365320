/*
 * Matches points, circles and lines to the construction that can place them, and gives points and
 * lines their editing, hit tests and drawing. Both match_construction methods filter the figure's
 * edges, branch on load() and then on the kinds of the leading edges, and hand the candidate to
 * Answer, which keeps or discards it. A figure that fits no case answers false with out null. The
 * other methods read the current value through as_point or as_line, and find relations between
 * figures by walking their edges. Drawing borrows the window's shared line width and leaves it at
 * 1.
 */
#include "apps/geometry-objects/GPoint.h"

#include "apps/geometry-engine/CircleConstructions.h"
#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/ConstructLine.h"
#include "apps/geometry-engine/Edge.h"
#include "apps/geometry-objects/ConicSteps.h"
#include "apps/geometry-objects/ConicTangentLines.h"
#include "apps/geometry-objects/CurveEdges.h"
#include "apps/geometry-objects/CurvePointConstructions.h"
#include "apps/geometry-objects/GTie.h"
#include "apps/geometry-objects/GTieMatch.h"
#include "apps/geometry-objects/GTransform.h"
#include "apps/geometry-objects/NGonConstructions.h"
#include "apps/geometry-objects/PointConstructions.h"
#include "apps/graphics/PlaneDistances.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/graphics/SRegion.h"
#include "apps/graphics/SWLine.h"
#include "mathedit/windows/SCWindow.h"
#include "numbers/format/RealConstants.h"
#include "system/Messages.h"

namespace {

// The un-eliminated edges that still take freedom away.
std::vector<edge*> LoadingEdges(gobject* o) {
    // The list order of the edges is kept, since the matchers below tell edges apart by position.
    std::vector<edge*> out;
    for (edge* e : o->adjacent_edges_now())
        if (!e->eliminated() && e->dof() > 0) out.push_back(e);
    return out;
}

// The candidate is already built at this point, so a mere query (create false) also constructs one
// and deletes it here. The answer is true both times, but out receives the object only with
// create.
bool Answer(construction*& out, bool create, construction* made) {
    if (create) out = made;
    else delete made;
    return true;
}

} // namespace

namespace {

// Any kind of edge between the two counts, an eliminated one included.
bool Adjacent(gobject* a, gobject* b) {
    for (edge* e : a->adjacent_edges_now())
        if (e->other_vertex(a) == b) return true;
    return false;
}

// Yields -1 past the end, so the matchers can test the kind of a second or third edge without
// checking the size first.
int Ce(const std::vector<edge*>& edges, size_t i) { return i < edges.size() ? edges[i]->ce_type() : -1; }

// An incidence and an on-curve edge can go together unless the line is the
// curve's directrix.
bool LineOnCurveUsable(gobject* o, edge* incidence, edge* oncurve) {
    if (incidence->type() != gtype::kIncidence) return false;
    gobject* line = incidence->other_vertex(o);
    gobject* curve = oncurve->other_vertex(o);
    // The constraint is asked for only when both figures are present. The same null tests let
    // MatchLineAndCurve read the curve's type without a check of its own.
    return line && curve && !line->has_constraint_with(curve, gtype::kParabolaDirectrix);
}

construction* MatchLineAndCurve(gbasic_geomobj* o, edge* incidence, edge* oncurve) {
    if (!LineOnCurveUsable(o, incidence, oncurve)) return nullptr;
    // Graphs and conics take different constructions. Any other curve type gives null, and
    // gcirc::match_construction then answers false.
    switch (oncurve->other_vertex(o)->type()) {
    case gtype::kFunction:
    case gtype::kPointPlot:
    case gtype::kPolar:
    case gtype::kParametric:
        return new construct_p_on_line_on_function(o, incidence, oncurve);
    case gtype::kEllipse:
    case gtype::kEllipse3Points:
    case gtype::kCentralConic:
        return new construct_p_on_line_on_conic(o, incidence, oncurve);
    default:
        return nullptr;
    }
}

} // namespace

// load() picks the case and the leading edges pick the construction. Pairs are recognised in one
// order only: a distance followed by an on-curve edge matches, the reverse does not. made stays
// null for a combination that is not listed, and out is set only by Answer at the end.
bool gcirc::match_construction(construction*& out, bool create) {
    out = nullptr;
    const bool held = locked() || temporarily_fixed();
    const std::vector<edge*> edges = LoadingEdges(this);
    construction* made = nullptr;
    const int c0 = Ce(edges, 0), c1 = Ce(edges, 1);
    const bool alone = edges.size() == 1;
    switch (load()) {
    // With nothing loading it the figure stays put, whether or not it is held.
    case 0:
        made = new null_construction(this);
        break;
    case 1:
        // The load alone is not taken as proof of an edge, so the list is checked before edges[0]
        // is used.
        if (edges.empty()) break;
        // Distance and on-curve edges are accepted only with a figure at the other end, while a
        // radius needs none. An animation requires this object to be the edge's first end and a
        // true point, not a circle.
        if (c0 == cetype::kEllipseAxisPoint) made = new construct_c_ellipse_special_point(this, edges[0], false);
        else if (c0 == cetype::kDistance && edges[0]->other_vertex(this)) made = new construct_c_d(this, edges[0]);
        else if (c0 == cetype::kRadius) made = new construct_c_radius(this, edges[0]);
        else if (c0 == cetype::kOnCurve && edges[0]->other_vertex(this)) made = new construct_p_on_curve(this, edges[0]);
        else if (c0 == cetype::kAnimation && edges[0]->first == this && type() == gtype::kPoint)
            made = new construct_p_animation(this, edges[0]);
        break;
    case 2:
        // At this load a hold settles the matter by itself, so it is tested before any edge is
        // looked at.
        if (held) {
            made = new null_construction(this);
            break;
        }
        if (edges.empty()) break;
        // alone means that a single edge accounts for the whole case. With a second loading edge
        // the test fails and the later branches get their turn.
        if (c0 == cetype::kConcentric && alone && edges[0]->other_vertex(this)) {
            made = new construct_c_concentric(this, edges[0]);
        } else if (c0 == cetype::kEllipseCenter && alone) {
            made = new construct_c_ellipse_special_point(this, edges[0], true);
        } else if (c0 == cetype::kEllipseAxisPoint && c1 == cetype::kDistance) {
            made = new construct_c_ellipse_special_point(this, edges[0], false);
        } else if (c0 == cetype::kDistance && edges.size() >= 2 && edges[0]->other_vertex(this)) {
            edge* e1 = edges[0];
            edge* e2 = edges[1];
            // The first edge is a distance with a partner, and the second one decides.
            // MatchLineAndCurve may return null, which leaves the figure unmatched.
            if (c1 == cetype::kOnCurve) {
                made = MatchLineAndCurve(this, e1, e2);
            } else if (c1 == cetype::kRadius) {
                made = new construct_c_d_radius(this, e1, e2);
            } else if (c1 == cetype::kDistance && e2->other_vertex(this)) {
                gobject* a = e1->other_vertex(this);
                gobject* b = e2->other_vertex(this);
                // Unless a congruence mark is involved, two partners tied to each other as
                // concentric are refused, whichever of them the constraint is found from.
                bool usable;
                // A mark whose working point depends on the edge that uses
                // it (four end points) cannot serve a point tied to it as
                // well; a mark on a shared end point always stands there.
                if (a->type() == gtype::kCongruence4 || b->type() == gtype::kCongruence4)
                    usable = !Adjacent(a, b);
                else if (a->ce_type() == cetype::kCongruence || b->ce_type() == cetype::kCongruence)
                    usable = true;
                else
                    usable = !a->has_constraint_with(b, gtype::kConcentric) && !b->has_constraint_with(a, gtype::kConcentric);
                if (usable) {
                    // Any further edge left (an opposite intersection) decides the side.
                    edge* third = nullptr;
                    // This walks the full edge list, not the filtered one, so an edge that takes
                    // no freedom (dof 0) can be found as well. If several are left, the last one
                    // wins.
                    for (edge* e : adjacent_edges_now())
                        if (!e->eliminated() && e != e1 && e != e2) third = e;
                    // With a fixed radius two distances determine the centre. A free radius is a
                    // third unknown, so that case goes to a construction of its own.
                    if (radius_fixed()) made = new construct_c_d_d(this, e1, e2, third);
                    else made = new construct_c_d_d_free_radius(this, e1, e2, third);
                }
            }
        } else if (alone && (c0 == cetype::kDependency || c0 == cetype::kImage ||
                             c0 == cetype::kTransformDefinition || c0 == cetype::kDefinition)) {
            made = match_tie_or_image(this, edges[0]);
        } else if (c0 == cetype::kVectorDifference && alone && edges[0]->other_vertex(this)) {
            made = new construct_p_vector_difference(this, edges[0]);
        } else if (c0 == cetype::kOnCurve && c1 == cetype::kAnimation && type() == gtype::kPoint) {
            // The animation edge is the one handed over, although the on-curve edge comes first in
            // the list.
            made = new construct_p_animation(this, edges[1]);
        } else if (c0 == cetype::kNGonCenter && alone) {
            made = new null_construction(this);
        } else if (c0 == cetype::kNGonPoint && alone) {
            made = new construct_c_ngon_special_point(this, edges[0], false);
        } else if (c0 == cetype::kConicFocus) {
            // Unlike its neighbours, the focus case accepts further loading edges and does not
            // look at them.
            made = new construct_c_conic_focus(this, edges[0]);
        }
        break;
    case 3:
        // Three conditions determine centre and radius together, so only a free circle qualifies.
        // A held one, or one of fixed radius, answers false.
        if (held || radius_fixed() || edges.size() < 1) break;
        if (c0 == cetype::kConcentric && edges.size() >= 2) {
            // For a common centre with a distance, the distance must refer to another figure than
            // the one that gives the centre.
            gobject* centre = edges[0]->other_vertex(this);
            if (c1 == cetype::kDistance && edges[1]->other_vertex(this) && edges[1]->other_vertex(this) != centre)
                made = new construct_c_concentric_d(this, edges[0], edges[1]);
            else if (c1 == cetype::kRadius)
                made = new construct_c_concentric_radius(this, edges[0], edges[1]);
        } else if (c0 == cetype::kDistance && edges.size() >= 3 && c1 == cetype::kDistance &&
                   (Ce(edges, 2) == cetype::kDistance || Ce(edges, 2) == cetype::kRadius)) {
            // Three distances, or two distances and a radius; the radius is accepted only in third
            // place.
            made = new construct_c_d_d_d(this, edges[0], edges[1], edges[2]);
        } else if (c0 == cetype::kDefinition && alone) {
            made = match_tie_or_image(this, edges[0]);
        }
        break;
    default:
        break;
    }
    if (!made) return false;
    return Answer(out, create, made);
}

// previous_value starts out equal to value. The hold makes a point of load 2 match
// null_construction, so it stays where it was put.
gpoint::gpoint(s_point p) {
    value.set_point(p);
    previous_value = value;
    set_temporarily_fixed(true);
}

// Maps the position and builds a fresh point from it, leaving this one unchanged. As it goes
// through the constructor, the result is temporarily fixed as well.
gobject* gpoint::create_transformed_object(gtransform* t) {
    if (!t) return nullptr;
    return new gpoint(t->xform * as_point());
}

// Points use the engine's point call, lines its general object call. Without an engine nothing
// happens.
void gpoint::add_transformed_object(constraint_engine* e, gtransform* t, gpoint* p, unsigned short s1,
                                    unsigned short s2, unsigned short s3) {
    if (e) e->create_or_get_transformed_point(t, this, p, s1, s2, s3);
}

// Only edges are consulted, not coordinates: a point that merely happens to lie on the line
// answers false.
bool gpoint::on_line(gline* l) {
    for (edge* e : adjacent_edges_now())
        if ((e->type() == gtype::kIncidence || e->type() == gtype::kOnCurve) && e->other_vertex(this) == l)
            return true;
    return false;
}

// The base class stores the position; the flag is what this version adds, so a caller that must
// not count as the user has to use the base version.
void gpoint::set_point(s_point p) {
    gbasic_geomobj::set_point(p);
    SetChangedByUser(true);
}

// Goes through set_point, so a move is marked as the user's change too.
void gpoint::move(s_point offset) {
    const s_point p = as_point();
    set_point(s_point(p.x + offset.x, p.y + offset.y));
}

edge* gpoint::get_animation() {
    for (edge* e : adjacent_edges_now())
        if (e->type() == gtype::kAnimation) return e;
    return nullptr;
}

namespace {

// Arcs are left out because shares_line tests them by another route.
bool LineLike(geometry_type t) {
    return t == gtype::kLine || t == gtype::kSegment || t == gtype::kRay || t == gtype::kVector;
}

// Looks at the second end alone, which is where incidence edges hold the figure; the point is at
// the first.
bool IncidentWith(gobject* p, gobject* figure) {
    for (edge* e : p->adjacent_edges_now())
        if (e->type() == gtype::kIncidence && e->second == figure) return true;
    return false;
}

} // namespace

// Goes through p's edges in list order. An incidence edge whose figure also carries q ends the
// search with that figure, while a midpoint tie replaces the pair by the midpoint's ends and
// starts over. For M, the midpoint of A and B on line l, a search for M and A that meets the tie
// first goes on with A and B, and returns l on reaching A's incidence with it.
gobject* gpoint::shares_line(gpoint* q) {
    gpoint* p = this;
    // A midpoint stands for its two ends: the walk starts again from them.
    // Midpoints of midpoints are followed a bounded number of times, so a
    // damaged drawing whose ties go round in a circle ends too.
    for (int restarts = 0; p && q && restarts < 64; ++restarts) {
        gpoint* nextP = nullptr;
        gpoint* nextQ = nullptr;
        for (edge* e : p->adjacent_edges_now()) {
            if (e->type() == gtype::kIncidence) {
                gobject* o = e->second;
                if (!o) continue;
                if (LineLike(o->type()) && IncidentWith(q, o)) return o;
                // An arc is asked whether it requires q on it, instead of being looked up among
                // q's edges.
                if (o->type() == gtype::kArc && o->requires_incidence_with(q)) return o;
            } else if (e->type() == gtype::kDependency) {
                gobject* m = e->other_vertex(p);
                if (!m || m->type() != gtype::kMidpoint) continue;
                auto* mid = static_cast<gmidpoint*>(m);
                if (mid->result() != p && mid->result() != q) return nullptr;
                // A defining object that is not a point becomes null in the cast and ends the
                // walk: a null nextP returns below, a null nextQ stops the loop.
                nextP = dynamic_cast<gpoint*>(mid->object1());
                nextQ = dynamic_cast<gpoint*>(mid->object2());
                break;
            }
        }
        if (!nextP) return nullptr;
        p = nextP;
        q = nextQ;
    }
    return nullptr;
}

// A real distance is never negative, so -1 cannot be mistaken for one.
SCReal gpoint::distance_to_point(s_point p) {
    if (!exists() || !visible()) return plane::Int(-1);
    return distance(p, as_point());
}

s_region gpoint::bounding_box() const { return s_region(as_point(), as_point()); }

// The box has no extent. It is reported for a hidden point too, and the flag is ignored.
bool gpoint::has_bounding_box(s_region& box, bool) {
    box = bounding_box();
    return true;
}

gobject* gpoint::copy_to_list(gob_list* target) {
    // Tested before clone() runs, so a repeated call returns the earlier copy and allocates
    // nothing.
    if (index_pointer) return index_pointer;
    return file_copy(target, clone());
}

// Unlike a new point, a new line is not put on temporary hold here.
gline::gline(s_line l) {
    value.set_line(l);
    previous_value = value;
}

// Same scheme as gcirc::match_construction, but a line has only two degrees of freedom, so a load
// above 2 answers false.
bool gline::match_construction(construction*& out, bool create) {
    out = nullptr;
    const bool held = locked() || temporarily_fixed();
    const std::vector<edge*> edges = LoadingEdges(this);
    const int c0 = Ce(edges, 0), c1 = Ce(edges, 1);
    construction* made = nullptr;
    switch (load()) {
    case 0:
        made = new null_construction(this);
        break;
    case 1:
        if (edges.empty()) break;
        // A direction is tried before the partner test because it needs no other vertex. The break
        // on the next line then leaves made set.
        if (c0 == cetype::kDirection) made = new construct_l_dir(this, edges[0]);
        if (!edges[0]->other_vertex(this)) break;
        if (c0 == cetype::kDistance) made = new construct_l_d(this, edges[0]);
        else if (c0 == cetype::kAngle) made = new construct_l_a(this, edges[0]);
        else if (c0 == cetype::kParabolaDirectrix) made = new construct_l_parabola_directrix(this, edges[0]);
        else if (c0 == cetype::kEllipseTangency) made = new construct_l_tangent_to_conic(this, edges[0]);
        break;
    case 2:
        if (held) {
            made = new null_construction(this);
            break;
        }
        if (edges.empty()) break;
        if (c0 == cetype::kDistance && edges[0]->other_vertex(this)) {
            // One edge that takes both freedoms is complete by itself, so it is tested before a
            // second edge is asked for.
            if (edges[0]->dof() == 2) {
                made = new construct_l_parallel_d(this, edges[0]);
            } else if (edges.size() >= 2) {
                // The second edge picks the construction. Those for an angle or a direction take
                // that edge first, so the pair is passed in swapped order. The tangent case needs
                // the first edge to be a true incidence, not just any distance-type edge.
                if (c1 == cetype::kDistance && edges[1]->other_vertex(this))
                    made = new construct_l_d_d(this, edges[0], edges[1]);
                else if (c1 == cetype::kAngle && edges[1]->other_vertex(this))
                    made = new construct_l_a_d(this, edges[1], edges[0]);
                else if (c1 == cetype::kDirection)
                    made = new construct_l_dir_d(this, edges[1], edges[0]);
                else if (c1 == cetype::kEllipseTangency && edges[0]->type() == gtype::kIncidence)
                    made = new construct_l_tp_tangent_to_conic(this, edges[0], edges[1]);
            }
        } else if (edges.size() == 1 && (c0 == cetype::kDependency || c0 == cetype::kImage ||
                                          c0 == cetype::kTransformDefinition || c0 == cetype::kDefinition)) {
            made = match_tie_or_image(this, edges[0]);
        }
        break;
    default:
        break;
    }
    if (!made) return false;
    return Answer(out, create, made);
}

gobject* gline::create_transformed_object(gtransform* t) {
    if (!t) return nullptr;
    return new gline(t->xform * as_line());
}

// Perpendicular to the normal (a, b): the line y = 3, held as (0, 1, -3), gives (1, 0).
s_vector gline::as_vector() const { return s_vector(value.b, -value.a); }

void gline::add_transformed_object(constraint_engine* e, gtransform* t, gpoint* p, unsigned short s1,
                                   unsigned short s2, unsigned short s3) {
    if (e) e->create_or_get_transformed_object(t, this, p, s1, s2, s3);
}

// Takes each point incident with this line and asks whether it has an incidence edge to the other
// one. No intersection is computed, so lines that cross where the drawing has no point give null.
// The first match wins.
gpoint* gline::shares_point(gline* other) {
    for (edge* e : adjacent_edges_now()) {
        if (e->type() != gtype::kIncidence || !e->first || e->first->type() != gtype::kPoint) continue;
        if (IncidentWith(e->first, other)) return static_cast<gpoint*>(e->first);
    }
    return nullptr;
}

SCReal gline::distance_to_point(s_point p) {
    if (!exists() || !visible()) return plane::Int(-1);
    return distance(p, as_line());
}

// Marks are only set here: an unselected line returns without clearing those of its points.
void gline::set_implied_selections() {
    if (!selected()) return;
    for (edge* e : adjacent_edges_now())
        if (e->type() == gtype::kIncidence && e->first) e->first->set_selected_in_consequence(true);
}

gobject* gline::copy_to_list(gob_list* target) {
    if (index_pointer) return index_pointer;
    return file_copy(target, clone());
}

// Once (a, b) has length one, the foot is -c times the normal. The line (0, 2, -6), which is y =
// 3, normalises to (0, 1, -3) and gives (0, 3). The work is done on a copy, so the stored value
// keeps its scale.
s_point gline::seed_point() const {
    s_line l = as_line();
    l.normalise();
    return s_point(-(l.a * l.c), -(l.b * l.c));
}

// ---- display

namespace {

// Lets the region tests refuse an infinite or undefined value before it is compared.
bool Numeric(const SCReal& r) { return r.IsFinite(); }

bool Shown(const gobject* o) { return o->exists() && o->visible(); }

// The visible piece of a line, or false when it misses the region.
bool VisiblePart(const gline* l, const s_region& world, s_point& c1, s_point& c2) {
    const s_line v = l->as_line();
    return world.Clip(v.a, v.b, v.c, c1, c2, true);
}

// b counts twice, so the result lies two thirds of the way from a to b: 0 and 9 give 6. Swapping
// the arguments gives the other third point, 3.
s_point Third(const s_point& a, const s_point& b) {
    const SCReal three = plane::Int(3);
    return s_point((a.x + b.x + b.x) / three, (a.y + b.y + b.y) / three);
}

} // namespace

int StraightPenWidth(const gobject* o) {
    // Thickness 0 counts as 1, so a selected figure of thickness 0 is drawn 3 wide.
    const int t = o->thickness() == 0 ? 1 : o->thickness();
    return t + (o->selected() ? 2 : 0);
}

int gpoint::dot_radius() const {
    const int t = thickness();
    // Thicknesses 0 and 1 both give 2; thickness 3 gives 4, or 5 when selected.
    return (t == 0 ? 2 : t + 1) + (selected() ? 1 : 0);
}

void gpoint::draw(SCWorldWindow* pw) {
    if (!pw) return;
    SCWorldWindow& w = *pw;
    if (!Shown(this)) return;
    const s_point p = as_point();
    w.DrawDot(p, dot_radius(), line_color);
    // The name is written with width 1, whatever an earlier figure left in the window.
    if (w.window) w.window->lineWidth = 1;
    if (name_shown()) w.AnnotateByQuadrant(p, get_name(), 1, chara_color);
}

bool gpoint::intersects_region(const s_region& r) {
    if (!Shown(this)) return false;
    const s_point p = as_point();
    if (!Numeric(p.x) || !Numeric(p.y)) return false;
    return r.contains(p);
}

void gpoint::highlight(SCWorldWindow* pw, bool on) {
    if (!pw) return;
    SCWorldWindow& w = *pw;
    // A point outside the visible world gets no handle.
    if (w.world.IsInside(as_point())) w.DragHandle(as_point(), on, 3);
}

QDString gpoint::StringInfo() { return QDString(GetLang(1186)) + QDString(" ") + get_name(); }

QDString gpoint::SnapToString() { return QDString(GetLang(1195)) + get_name(); }

void gline::draw(SCWorldWindow* pw) {
    if (!pw) return;
    SCWorldWindow& w = *pw;
    if (!Shown(this)) return;
    s_point c1, c2;
    // The clip decides whether anything is drawn and supplies the ends for placing the name. The
    // stroke itself is drawn from the coefficients.
    if (!VisiblePart(this, w.world, c1, c2)) return;
    const s_line v = as_line();
    if (w.window) w.window->lineWidth = static_cast<unsigned char>(StraightPenWidth(this));
    w.DrawClippedLine2(v.a, v.b, v.c, line_color);
    // The width belongs to the window, so later drawing that sets none of its own would inherit
    // this one.
    if (w.window) w.window->lineWidth = 1;
    if (!name_shown()) return;
    const s_point t1 = Third(c1, c2), t2 = Third(c2, c1);
    // The third points average to the middle of the visible part: 6 and 3 give 4.5 for ends at 0
    // and 9.
    const s_point middle((t1.x + t2.x) / plane::Int(2), (t1.y + t2.y) / plane::Int(2));
    // Run and rise of equal sign mean that the line climbs to the right, and the name goes
    // north-west of it. Falling, horizontal and vertical lines, where the product is not positive,
    // take north-east.
    const bool rising = (t2.x - t1.x) * (t2.y - t1.y) > SCReal();
    w.Annotate(middle, get_name(), rising ? NorthWest : NorthEast, 2, chara_color, 0, false);
}

bool gline::intersects_region(const s_region& r) {
    if (!Shown(this)) return false;
    const s_line v = as_line();
    if (!Numeric(v.a) || !Numeric(v.b) || !Numeric(v.c)) return false;
    return r.intersects(v);
}

void gline::highlight(SCWorldWindow* pw, bool on) {
    if (!pw) return;
    SCWorldWindow& w = *pw;
    s_point c1, c2;
    if (!VisiblePart(this, w.world, c1, c2)) return;
    // Both handles lie within the visible part, so their places change with the view.
    w.DragHandle(Third(c1, c2), on, 3);
    w.DragHandle(Third(c2, c1), on, 3);
}

QDString gline::StringInfo() { return QDString(GetLang(698)); }

QDString gline::SnapToString() { return QDString(GetLang(1237)); }
