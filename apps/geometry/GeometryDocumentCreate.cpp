// The document's creating operations beyond the point, segment and circle
// tools: vectors, rays, lines, arcs, ellipses, conics, ties, tangents,
// reflections, labels, expressions and figures from text.
#include "apps/geometry/GeometryDocument.h"

#include "apps/geometry-engine/Edge.h"
#include "apps/geometry-objects/CurveEdges.h"
#include "apps/geometry-objects/GAnnotation2D.h"
#include "apps/geometry-objects/GArc.h"
#include "apps/geometry-objects/GCentralConic.h"
#include "apps/geometry-objects/GCircle.h"
#include "apps/geometry-objects/GEllipse3Points.h"
#include "apps/geometry-objects/GExpression.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry-objects/GTie.h"
#include "apps/geometry-objects/GTransform.h"
#include "apps/geometry-objects/GeomFactory.h"
#include "apps/graphics/LineMeets.h"
#include "mathedit/StringMathObject.h"
#include "system/Messages.h"

#include <vector>

namespace {

// Text id for GetLangText; the one text it gives serves an expression both as caption and as kind
// title.
constexpr int kExpressionCaption = 2193;

} // namespace

// ---- single objects -------------------------------------------------------------------

gvector* GeometryDocument::CreateVector(gpoint* a, gpoint* b) {
    // The overloads that take ready points or lines mostly just build the object. They save no
    // undo state and do not file it, so the caller must add it to the engine and solve. The
    // exceptions are CreateReflection, CreateCircleTangent and the two-argument
    // CreateCurveTangent, which file what they make.
    auto* v = new gvector(a, b);
    SetDefaultColor(v);
    v->set_name_shown(true);
    return v;
}

gsemi_infinite_line* GeometryDocument::CreateRay(gpoint* a, gpoint* b) {
    auto* r = new gsemi_infinite_line(a, b);
    SetDefaultColor(r);
    r->set_name_shown(true);
    return r;
}

gline* GeometryDocument::CreateLine(const s_line& l) {
    auto* line = new gline(l);
    SetDefaultColor(line);
    return line;
}

// The third point is the centre: the overload for pen positions passes start, end and centre in
// that order, with 0 for i and j.
garc* GeometryDocument::CreateArc(gpoint* a, gpoint* b, gpoint* c, int i, int j) {
    auto* arc = new garc(a, b, c, i, j);
    SetDefaultColor(arc);
    return arc;
}

gellipse3points* GeometryDocument::CreateEllipse(gpoint* a, gpoint* b, gpoint* c) {
    auto* e = new gellipse3points(a, b, c);
    SetDefaultColor(e);
    return e;
}

gcentral_conic* GeometryDocument::CreateCentralConic(gpoint* a, gpoint* b, gpoint* c, conic_type kind) {
    return new gcentral_conic(a, b, c, kind);
}

gcentral_conic* GeometryDocument::CreateParabola(gline* line, gpoint* point) {
    return new gcentral_conic(line, point);
}

gmidpoint* GeometryDocument::CreateMidpoint(gpoint* a, gpoint* b, gpoint* m) { return new gmidpoint(a, b, m); }

gperpendicular_bisector* GeometryDocument::CreatePerpendicularBisector(gpoint* a, gpoint* b) {
    return new gperpendicular_bisector(a, b, nullptr);
}

gangle_bisector* GeometryDocument::CreateAngleBisector(gobject* l1, gobject* l2, int n) {
    return new gangle_bisector(l1, l2, n);
}

gcurve_tangent* GeometryDocument::CreateCurveTangent(gobject* curve, gpoint* point, gobject* line) {
    return new gcurve_tangent(curve, point, line);
}

edge* GeometryDocument::CreateIncidence(gobject* point, gobject* object) { return new gincidence(point, object); }

edge* GeometryDocument::CreateTangency(gobject* a, gobject* b) { return new gtangency(a, b); }

edge* GeometryDocument::CreateOnCurve(gobject* point, gobject* curve) { return new gon_curve(point, curve); }

// Returns a map that is already filed, so the caller must not add it again; without a line there
// is no map and the result is null.
greflection* GeometryDocument::CreateReflection(gobject* line) {
    if (!line) return nullptr;
    auto* r = new greflection(line->as_line());
    engine.add(r);
    // The map was built from the line's equation as it stands now. This edge ties it to the line
    // object itself, and it must come after the map is filed.
    engine.add_no_display(new gtransform_definition(r, line));
    return r;
}

// ---- from pen positions ---------------------------------------------------------------

gobject* GeometryDocument::CreateVector(const s_point& p1, const s_point& p2, const SCReal& pick,
                                        const SCReal& tolerance) {
    // The ends of a vector go without names: the vector carries the name.
    gpoint *a, *b;
    // When the two pens do not yield two points to build on, whatever was left in a is the result
    // and no vector is made. The ray and line versions follow the same rule.
    if (!PointsOfTwoPens(p1, p2, pick, tolerance, false, a, b)) return a;
    gvector* v = CreateVector(a, b);
    // The name is drawn only once both ends exist, so a refused vector uses up no name.
    v->name(name_source->NewName(GeometryNameGenerator::kVectorName));
    return FileAndSolve(v);
}

gobject* GeometryDocument::CreateRay(const s_point& p1, const s_point& p2, const SCReal& pick,
                                     const SCReal& tolerance) {
    gpoint *a, *b;
    if (!PointsOfTwoPens(p1, p2, pick, tolerance, true, a, b)) return a;
    return FileAndSolve(CreateRay(a, b));
}

gobject* GeometryDocument::CreateLine(const s_point& p1, const s_point& p2, const SCReal& pick,
                                      const SCReal& tolerance) {
    gpoint *a, *b;
    if (!PointsOfTwoPens(p1, p2, pick, tolerance, true, a, b)) return a;
    // Unlike a vector or ray, a gline is built from an equation and does not know its points. The
    // two incidences below are what ties it to them, and they are added after the line because
    // they refer to it.
    gline* line = CreateLine(line_tp_tp(a->as_point(), b->as_point(), s_line()));
    engine.add(line);
    engine.add(CreateIncidence(a, line));
    engine.add(CreateIncidence(b, line));
    engine.resolve_constraints();
    return line;
}

// Builds an arc from the centre, start and end positions, in that order. The points are made or
// snapped first, then forced apart, then the arc is solved, with a second attempt if the first
// fails. A duplicate or unsolvable arc gives null.
gobject* GeometryDocument::CreateArc(const s_point& p1, const s_point& p2, const s_point& p3, const SCReal& pick,
                                     const SCReal& tolerance) {
    SaveStateForUndo();
    // The points this call makes, which a refused or failed arc takes away
    // again: the drawing is then as it was before.
    std::vector<gpoint*> made;
    // Only points that were really created are recorded; an existing point that was snapped to
    // must survive the cleanup.
    auto get = [&](const s_point& p) {
        bool created = false;
        gpoint* point = CreateOrGetPoint(p, pick, tolerance, created, true);
        if (created) made.push_back(point);
        return point;
    };
    // Never snaps, so the result is a new point even when another one lies within the pick
    // distance.
    auto fresh = [&](const s_point& p) {
        gpoint* point = CreatePoint(CleanPoint(p, tolerance), true);
        made.push_back(point);
        return point;
    };
    // Removes the newest points first. Any arc using them must be gone by then.
    auto removeMade = [&] {
        for (auto it = made.rbegin(); it != made.rend(); ++it) engine.totally_delete_object_only(*it);
        made.clear();
    };
    gpoint* centre = get(p1);
    gpoint* start = get(p2);
    gpoint* end = get(p3);
    // Positions closer than the pick distance can snap to one point, but the arc needs three
    // different ones. If p2 snaps to the centre, the start becomes a new point at the cleaned p2.
    // The start is settled first because the end is compared with it.
    if (start == centre) start = fresh(p2);
    if (end == centre || end == start) end = fresh(p3);

    garc* arc = CreateArc(start, end, centre, 0, 0);
    // Tested before the arc is filed, as it would otherwise be compared with itself. For the same
    // reason a plain delete is enough here, while a filed arc has to be taken out through the
    // engine.
    if (engine.object_list.has_duplicate(arc)) {
        delete arc;
        removeMade();
        return nullptr;
    }
    engine.add(arc);
    // Zero from resolve_constraints means the drawing could satisfy everything; any other value is
    // treated as failure.
    if (engine.resolve_constraints() == 0) return arc;

    // The end point may be what the drawing cannot hold (it was snapped to
    // a figure): one more try with a free end point at the cleaned position.
    engine.totally_delete_object_only(arc);
    // The end point is removed only if this call made it, in which case it is the last one
    // recorded. A point that was already in the drawing stays, and the retry simply does not use
    // it.
    if (!made.empty() && made.back() == end) {
        engine.totally_delete_object_only(end);
        made.pop_back();
    }
    gpoint* freeEnd = fresh(p3);
    garc* retry = CreateArc(start, freeEnd, centre, 0, 0);
    engine.add(retry);
    if (engine.resolve_constraints() == 0) return retry;
    engine.totally_delete_object_only(retry);
    removeMade();
    // Solves once more without the arc and its points, so that the remaining drawing settles
    // again.
    engine.resolve_constraints();
    return nullptr;
}

gobject* GeometryDocument::CreateEllipse(const s_point& p1, const s_point& p2, const s_point& p3, const SCReal& pick,
                                         const SCReal& tolerance) {
    SaveStateForUndo();
    bool created = false;
    gpoint* centre = CreateOrGetPoint(p1, pick, tolerance, created, true);
    gpoint* axis = CreateOrGetPoint(p2, pick, tolerance, created, true);
    // The third position never snaps: it is always a point of its own.
    gpoint* third = CreatePoint(CleanPoint(p3, tolerance), true);
    // The second position snapped to the first, so there is no axis to build on. The single point
    // is returned instead of an ellipse, and callers must not assume the result's type.
    if (centre == axis) {
        engine.resolve_constraints();
        return centre;
    }
    gellipse3points* ellipse = CreateEllipse(centre, axis, third);
    engine.add(ellipse);
    engine.resolve_constraints();
    return ellipse;
}

gobject* GeometryDocument::CreateCentralConic(const s_point& p1, const s_point& p2, const s_point& p3,
                                              conic_type kind, const SCReal& pick, const SCReal& tolerance) {
    SaveStateForUndo();
    bool created = false;
    gpoint* a = CreateOrGetPoint(p1, pick, tolerance, created, true);
    gpoint* b = CreateOrGetPoint(p2, pick, tolerance, created, true);
    gpoint* c = CreateOrGetPoint(p3, pick, tolerance, created, true);
    // The first two points must differ, otherwise the point itself is the result. This is checked
    // before the third point is compared with them.
    if (a == b) {
        engine.resolve_constraints();
        return a;
    }
    // A third position that snapped to one of the others gets a point of its own, so the conic
    // always has three distinct points.
    if (c == a || c == b) c = CreatePoint(CleanPoint(p3, tolerance), true);
    gcentral_conic* conic = CreateCentralConic(a, b, c, kind);
    engine.add(conic);
    engine.resolve_constraints();
    return conic;
}

gobject* GeometryDocument::CreateParabola(const s_point& p1, const s_point& p2, const s_point& p3, const SCReal& pick,
                                          const SCReal& tolerance) {
    SaveStateForUndo();
    gobject* made = CreateLine(p1, p2, pick, tolerance);
    // CreateLine can hand back a point or null instead of a line. The type test protects the cast
    // below, and leaving here means no focus is created for a missing directrix.
    if (!made || made->ce_type() != cetype::kLine) return made;
    bool created = false;
    gpoint* focus = CreateOrGetPoint(p3, pick, tolerance, created, true);
    gcentral_conic* parabola = CreateParabola(static_cast<gline*>(made), focus);
    engine.add(parabola);
    engine.resolve_constraints();
    return parabola;
}

// Makes the tangent at a point of the circle: the point is tied to the circle, a line
// perpendicular to the radius is set as a first position, and two constraints then keep it in
// place.
gobject* GeometryDocument::CreateCircleTangent(gobject* circle, gpoint* point) {
    if (!circle || !point) return nullptr;
    edge* on = CreateIncidence(point, circle);
    // The engine takes over the edge only if it is new; an edge that repeats a known constraint
    // stays ours and is deleted.
    if (engine.HaveConstraint(on)) delete on;
    else engine.add_no_display(on);
    const s_circle round = circle->as_circle();
    s_vector v = point->as_point() - s_point(round.cx, round.cy);
    const SCReal length = v.length();
    // Dividing by the length makes the radius direction a unit normal; the test avoids dividing by
    // zero when the point sits on the centre.
    if (length > SCReal(real_zero)) v = s_vector(v.x / length, v.y / length);
    const s_point p = point->as_point();
    // The line's coefficients are the unit normal and the constant that makes it pass through p.
    // With centre (0, 0) and p = (3, 4), v is (0.6, 0.8) and the constant is -(1.8 + 3.2) = -5,
    // giving 0.6x + 0.8y - 5 = 0.
    gline* tangent = CreateLine(s_line(v.x, v.y, -(v.x * p.x + v.y * p.y)));
    engine.add(tangent);
    engine.add_no_display(CreateIncidence(point, tangent));
    engine.add_no_display(CreateTangency(tangent, circle));
    engine.resolve_constraints();
    return tangent;
}

gobject* GeometryDocument::CreateCircleTangent(gobject* circle, const s_point& position) {
    SaveStateForUndo();
    return CreateCircleTangent(circle, CreatePoint(position, true));
}

gobject* GeometryDocument::CreateCurveTangent(gobject* curve, const s_point& position, const SCReal& tolerance) {
    SaveStateForUndo();
    gpoint* point = CreatePoint(CleanPoint(position, tolerance), true);
    // The point must be bound to the curve before the overload below solves for the tangent there.
    engine.add_no_display(CreateOnCurve(point, curve));
    return CreateCurveTangent(curve, point);
}

gobject* GeometryDocument::CreateCurveTangent(gobject* curve, gpoint* point) {
    // The line starts with a default equation; the tangent edge relates it to the curve and point,
    // and solving gives it its position. It is filed before the edge that refers to it.
    gline* line = CreateLine(s_line());
    engine.add(line);
    engine.add_no_display(CreateCurveTangent(curve, point, line));
    engine.resolve_constraints();
    return line;
}

// ---- labels and expressions ----------------------------------------------------------

gobject* GeometryDocument::CreateAnnotation(const s_point& position, const QDString& text) {
    SaveStateForUndo();
    return CreateAnnotation2D(position, CLinearMathObject(new StringMathObject(text)));
}

gobject* GeometryDocument::CreateAnnotation2D(const s_point& position, const CLinearMathObject& math) {
    SaveStateForUndo();
    // The label keeps its own copy: the caller's object may change later.
    CLinearMathObject own = math;
    own.OwnContents();
    auto* label = new gannotation2D(position, own);
    engine.add(label);
    return label;
}

gobject* GeometryDocument::CreateExpression(const s_point& position) {
    SaveStateForUndo();
    auto* expression = new gexpression(position);
    // Expressions draw from the same name sequence as measurements, so the two kinds do not
    // collide.
    expression->name(name_source->NewName(GeometryNameGenerator::kMeasurementName));
    const QDString caption(GetLangText(kExpressionCaption));
    expression->SetCaption(caption);
    expression->set_kind_title(caption);
    int format = 0, digits = 0;
    GetNumberFormat(format, digits);
    expression->set_display_format(format, digits);
    engine.add(expression);
    return expression;
}

// Returns false when the text describes no figure, which Paste uses to fall back to a label. No
// undo state is saved here, so the caller does that first. A null text pointer is replaced by an
// empty string before it reaches the factory.
bool GeometryDocument::CreateObject(const QDString& text) {
    GeomFactory factory(text.Text() ? text.Text() : "", false, false);
    return factory.CreateObject(&engine);
}
