// The window's constructions: bisectors, midpoints, parallels and
// perpendiculars from the selected objects, the meeting points of lines and
// circles, and graph objects from the graph dialog.
#include <memory>

#include "apps/geometry-engine/Edge.h"
#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry-engine/PointLineSolvers.h"
#include "apps/geometry-objects/GCircle.h"
#include "apps/geometry-objects/GGraph.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry-objects/GTie.h"
#include "apps/geometry-objects/GeoGraphDialog.h"
#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/graphics/Graph.h"
#include "apps/graphics/LineMeets.h"
#include "apps/graphics/PlaneDistances.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SWInterval.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/widgets/KitMessageWindow.h"

namespace geometry_constructions {

// Selection kinds the constructions take.
enum : int {
    kSegmentSelection = 1,
    // The pair kinds carry an order that the code below depends on. For 13 the point is Object(0)
    // and the linear object Object(1), and for 14 the line comes before the circle.
    kPointAndLinear = 13,
    kLineAndCircle = 14,
    kCircleAndCircle = 15,
    kLineAndLine = 16,
    kSegmentAndSegment = 17,
    kPointAndPoint = 18,
};

// A null selection gives 0, which matches none of the kinds above, so a caller falls into its
// refusal branch without a null test of its own.
int KindOf(GeometrySelection* s) { return s ? s->type() : 0; }

// The two points a point pair or a segment stands for; false when one is
// missing.
bool TwoPoints(GeometrySelection* s, gpoint*& a, gpoint*& b) {
    // Both outputs are cleared first, so a selection of another kind, or an object that fails its
    // cast, leaves a null behind and the final test answers false. Callers may use a and b only
    // after a true answer.
    a = b = nullptr;
    const int kind = KindOf(s);
    if (kind == kPointAndPoint) {
        a = dynamic_cast<gpoint*>(s->Object(0));
        b = dynamic_cast<gpoint*>(s->Object(1));
    } else if (kind == kSegmentSelection) {
        if (auto* segment = dynamic_cast<gsegment*>(s->Object(0))) {
            a = segment->p1();
            b = segment->p2();
        }
    }
    return a && b;
}

void ErrorBox(int message) {
    KitMessageWindow box(GetLang(340), nullptr, GetLang(message), 34, 0, nullptr, 0, MessageWindowPlain);
    box.Execute();
}

// Accepts null and answers false for it, so CreateLineAtAngle can pass on an object that was not
// found.
bool IsLinear(gobject* o) {
    if (!o) return false;
    const geometry_type t = o->type();
    return t == gtype::kLine || t == gtype::kSegment || t == gtype::kRay || t == gtype::kVector;
}

} // namespace geometry_constructions


// Refuses before it touches the document, so a selection without two points leaves no undo state
// behind. On success the undo state is saved before the engine gets the bisector, and the
// constraints are resolved after it.
bool GeometryModuleWindow::CreatePerpendicularBisector() {
    GeometryDocument* d = Document();
    GeometrySelection* s = CurrentSelection();
    gpoint *a = nullptr, *b = nullptr;
    if (!geometry_constructions::TwoPoints(s, a, b)) {
        SetStatusMessage(1177);
        ReturnToSelection();
        return false;
    }
    auto* bisector = new gperpendicular_bisector(a, b, nullptr);
    d->SaveStateForUndo();
    d->engine.add_no_display(bisector);
    d->engine.resolve_constraints();
    ReturnToSelection();
    return true;
}

// Takes two lines or two segments. Two crossing lines have two bisectors, told apart by the sign 1
// or -1 given to gangle_bisector.
bool GeometryModuleWindow::CreateAngleBisector() {
    GeometryDocument* d = Document();
    GeometrySelection* s = CurrentSelection();
    const int kind = geometry_constructions::KindOf(s);
    if (kind != geometry_constructions::kLineAndLine && kind != geometry_constructions::kSegmentAndSegment) {
        SetStatusMessage(1176);
        ReturnToSelection();
        return false;
    }
    gobject* l1 = s->Object(0);
    gobject* l2 = s->Object(1);
    if (!l1 || !l2) {
        ReturnToSelection();
        return false;
    }
    auto* first = new gangle_bisector(l1, l2, 1);
    // Two segments with a common end make one angle: its bisector alone.
    gangle_bisector* second = nullptr;
    auto* s1 = dynamic_cast<gsegment*>(l1);
    auto* s2 = dynamic_cast<gsegment*>(l2);
    // The second bisector is left out in one case: both objects are segments and they share an
    // end. Segments AB and AC give one bisector, while AB and CD without a common end give two, as
    // two lines do.
    if (kind != geometry_constructions::kSegmentAndSegment || !s1 || !s2 || !s1->shared_point(s2)) second = new gangle_bisector(l1, l2, -1);
    d->SaveStateForUndo();
    d->engine.add_no_display(first);
    if (second) d->engine.add_no_display(second);
    d->engine.resolve_constraints();
    ReturnToSelection();
    return true;
}

// Places a new point halfway between the two and ties it there with a gmidpoint. A selection that
// yields no two points is refused without a status message, unlike in the bisectors.
bool GeometryModuleWindow::CreateMidpoint() {
    GeometryDocument* d = Document();
    GeometrySelection* s = CurrentSelection();
    gpoint *a = nullptr, *b = nullptr;
    if (!geometry_constructions::TwoPoints(s, a, b)) {
        ReturnToSelection();
        return false;
    }
    // Half the sum of the two positions: (0, 0) and (4, 2) give (2, 1). The point thus starts
    // where its tie wants it before the constraints are resolved.
    const s_point at = plane::Real(plane::kHalf) * (a->as_point() + b->as_point());
    d->SaveStateForUndo();
    gpoint* m = d->CreatePoint(at, true);
    d->engine.add_no_display(new gmidpoint(a, b, m));
    d->engine.resolve_constraints();
    ReturnToSelection();
    return true;
}

// Draws a line through the selected point at the given angle to the selected line, segment, ray or
// vector. One method can serve both parallels and perpendiculars, since the angle alone tells them
// apart.
bool GeometryModuleWindow::CreateLineAtAngle(SCReal angle) {
    GeometryDocument* d = Document();
    GeometrySelection* s = CurrentSelection();
    gpoint* point = geometry_constructions::KindOf(s) == geometry_constructions::kPointAndLinear ? dynamic_cast<gpoint*>(s->Object(0)) : nullptr;
    gobject* linear = point ? s->Object(1) : nullptr;
    if (!point || !geometry_constructions::IsLinear(linear)) {
        ReturnToSelection();
        return false;
    }
    // The line is computed in its final position first. The two ties added below, point on line
    // and angle to the linear object, keep it there when the figures it depends on move.
    auto* line = new gline(line_al_tp(linear->as_line(), angle, point->as_point()));
    d->SetDefaultColor(line);
    d->SaveStateForUndo();
    d->engine.add(line);
    d->engine.add_no_display(new gincidence(point, line));
    d->engine.add_no_display(new gangle(linear, line, angle));
    d->engine.resolve_constraints();
    ReturnToSelection();
    return true;
}

// Picks the construction by selection kind and casts both objects before the call, so an object of
// an unexpected class makes nothing and the answer stays false. The window returns to selection in
// every case, also after a refusal.
bool GeometryModuleWindow::CreatePointAtIntersection() {
    GeometrySelection* s = CurrentSelection();
    bool ran = false;
    switch (geometry_constructions::KindOf(s)) {
    case geometry_constructions::kLineAndLine:
    case geometry_constructions::kSegmentAndSegment: {
        auto* l1 = dynamic_cast<gline*>(s->Object(0));
        auto* l2 = dynamic_cast<gline*>(s->Object(1));
        if (l1 && l2) ran = CreateLineLineIntersection(l1, l2);
        break;
    }
    case geometry_constructions::kLineAndCircle: {
        auto* l = dynamic_cast<gline*>(s->Object(0));
        auto* c = dynamic_cast<gbasic_circle*>(s->Object(1));
        if (l && c) ran = CreateLineCircleIntersection(l, c, true);
        break;
    }
    case geometry_constructions::kCircleAndCircle: {
        auto* c1 = dynamic_cast<gbasic_circle*>(s->Object(0));
        auto* c2 = dynamic_cast<gbasic_circle*>(s->Object(1));
        if (c1 && c2) ran = CreateCircleCircleIntersection(c1, c2, true);
        break;
    }
    default:
        break;
    }
    ReturnToSelection();
    return ran;
}

bool GeometryModuleWindow::CreateLineLineIntersection(gline* l1, gline* l2) {
    GeometryDocument* d = Document();
    if (!d || !l1 || !l2) return true;
    // The undo state comes before CreatePoint, because the point and its two incidences are meant
    // to go back as one step.
    d->SaveStateForUndo();
    int status = 0;
    const s_point at = point_tl_tl(l1->as_line(), l2->as_line(), status, s_point());
    gpoint* p = d->CreatePoint(at, true);
    d->engine.add_no_display(new gincidence(p, l1));
    d->engine.add_no_display(new gincidence(p, l2));
    d->engine.resolve_constraints();
    return true;
}

namespace geometry_constructions {

// Both meeting points of two figures tied to each, the second (when asked)
// kept apart from the first.
void MeetingPoints(GeometryDocument* d, gobject* f1, gobject* f2, const s_point& s1, const s_point& s2, bool both) {
    // The caller has already saved the undo state, so nothing here saves one. Each point gets an
    // incidence with both figures, and the constraints are resolved once, after the last tie is
    // in.
    gpoint* p1 = d->CreatePoint(s1, true);
    d->engine.add_no_display(new gincidence(p1, f1));
    d->engine.add_no_display(new gincidence(p1, f2));
    if (both) {
        gpoint* p2 = d->CreatePoint(s2, true);
        d->engine.add_no_display(new gincidence(p2, f1));
        d->engine.add_no_display(new gincidence(p2, f2));
        // Both points carry the same two incidences, so those alone would allow them to settle on
        // the same meeting point. This tie is what tells the pair apart.
        d->engine.add_no_display(new gopposite(p1, p2));
    }
    d->engine.resolve_constraints();
}

} // namespace geometry_constructions


bool GeometryModuleWindow::CreateLineCircleIntersection(gline* l, gbasic_circle* c, bool both) {
    GeometryDocument* d = Document();
    if (!d || !l || !c) return true;
    d->SaveStateForUndo();
    const s_line line = l->as_line();
    const s_circle circle = c->as_circle();
    const s_point centre(circle.cx, circle.cy);
    int status = 0;
    // The arguments -1 and 1 choose between the two meeting points. A status other than 0 sends
    // both positions to the fallback below.
    s_point s1 = point_dp_tl(centre, circle.r, line, -1, status);
    s_point s2 = point_dp_tl(centre, circle.r, line, 1, status);
    if (status != 0) {
        // A line that misses the circle: one unit either side of the foot
        // of the perpendicular from the centre, along the line.
        const s_point foot = projectpointonline(centre, line);
        // The pair (a, b) is normal to the line, so its perpendicular runs along it. The two
        // points start on opposite sides of the foot and are tied to line and circle even though
        // these do not meet yet.
        const s_vector v = (distance(centre, line) * s_vector(line.a, line.b)).perpendicular();
        s1 = foot + v;
        s2 = foot - v;
    }
    geometry_constructions::MeetingPoints(d, l, c, s1, s2, both);
    return true;
}

bool GeometryModuleWindow::CreateCircleCircleIntersection(gbasic_circle* c1, gbasic_circle* c2, bool both) {
    GeometryDocument* d = Document();
    if (!d || !c1 || !c2) return true;
    d->SaveStateForUndo();
    const s_circle a = c1->as_circle(), b = c2->as_circle();
    const s_point ca(a.cx, a.cy), cb(b.cx, b.cy);
    int status = 0;
    s_point s1 = point_dp_dp(ca, a.r, cb, b.r, -1, status, s_point());
    s_point s2 = point_dp_dp(ca, a.r, cb, b.r, 1, status, s_point());
    if (status != 0) {
        // Circles apart: one unit either side of the middle of the centres,
        // across the line of centres.
        const s_point middle = plane::Real(plane::kHalf) * (ca + cb);
        // For centres (0, 0) and (10, 0) the middle is (5, 0), and the two points start at x = 5,
        // one above and one below the line of centres.
        const s_vector v = (cb - ca).perpendicular();
        s1 = middle + v;
        s2 = middle - v;
    }
    geometry_constructions::MeetingPoints(d, c1, c2, s1, s2, both);
    return true;
}

// Null means that the dialog gave no graph. A graph that fails a check is still returned after its
// error box, but it has not entered the engine, so a result other than null does not prove that
// the drawing changed.
ggraph* GeometryModuleWindow::CreateGraph(int kind) {
    ggraph* g = OnGeoGraphDialog(kind, true);
    if (!g) return nullptr;
    // Remembered before the checks, so a refused graph also sets the type.
    lastGraphType = g->type();
    // A ggraph without a graph gets a default interval here, and the next test looks at graph()
    // first, so that interval is not judged.
    const SWInterval range = g->graph() ? g->graph()->ParameterDomain() : SWInterval();
    if (!g->graph() || !range.IsValidPlottingRange()) {
        geometry_constructions::ErrorBox(349);
        return g;
    }
    if (!g->is_valid()) {
        geometry_constructions::ErrorBox(1667);
        return g;
    }
    GeometryDocument* d = Document();
    if (!d) return g;
    d->SaveStateForUndo();
    d->engine.add(g);
    d->OnChangedData(this);
    ActivateUndo();
    FullRedraw();
    return g;
}
