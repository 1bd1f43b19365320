/*
 * Turns the objects under the pen, or those already selected, into answers the tools can act on,
 * always walking the live objects of one list in order. Picking and snapping test each shown
 * object against a region and filter it by its kind's bit in the shared mask, so the mask must be
 * set before either is asked. Building a selection ignores the mask: it counts the selected
 * objects, then chooses the selection class from that count and the types. Where several objects
 * would fit equally well, list order decides, so reordering the list can change results.
 */
#include "apps/geometry/GeometryObjectSelector.h"

#include <utility>
#include <vector>

#include "apps/geometry-engine/GobList.h"
#include "apps/geometry-objects/GConic.h"
#include "apps/geometry-objects/GMeasurement.h"
#include "apps/geometry-objects/GPolygon.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/geometry/AnnotationGeometrySelections.h"
#include "apps/geometry/CircleGeometrySelection.h"
#include "apps/geometry/EllipseGeometrySelection.h"
#include "apps/geometry/GraphGeometrySelections.h"
#include "apps/geometry/LineGeometrySelection.h"
#include "apps/geometry/PairGeometrySelections.h"
#include "apps/geometry/PointGeometrySelection.h"
#include "apps/geometry/PolygonGeometrySelection.h"
#include "apps/graphics/SRegion.h"

namespace {

// The four straight kinds count as one wherever figures are paired, though picking and snapping
// give segments and vectors mask bits of their own.
bool IsLinear(geometry_type t) {
    return t == gtype::kLine || t == gtype::kSegment || t == gtype::kRay || t == gtype::kVector;
}

bool IsCircleLike(geometry_type t) { return t == gtype::kArc || t == gtype::kBasicCircle || t == gtype::kCircle; }

bool IsCurve(geometry_type t) {
    return t == gtype::kEllipse || t == gtype::kEllipse3Points || t == gtype::kFunction || t == gtype::kPointPlot ||
           t == gtype::kPolar || t == gtype::kParametric || t == gtype::kCentralConic;
}

bool IsGraphOrCentralConic(geometry_type t) {
    // The range test relies on the order of the type codes: a new kind numbered between kFunction
    // and kParametric would be taken as a graph here without further change.
    return (t >= gtype::kFunction && t <= gtype::kParametric) || t == gtype::kCentralConic;
}

// The mask bit that lets a kind be picked; 0 for kinds never picked.
int PickBit(geometry_type t) {
    if (t == gtype::kPoint) return GeometryObjectSelector::kPoints;
    if (t == gtype::kLine || t == gtype::kRay) return GeometryObjectSelector::kLines;
    if (t == gtype::kSegment) return GeometryObjectSelector::kSegments;
    if (IsCircleLike(t)) return GeometryObjectSelector::kCircles;
    if (IsCurve(t)) return GeometryObjectSelector::kCurves;
    if (t == gtype::kVector) return GeometryObjectSelector::kVectors;
    if (t == gtype::kMeasurement || t == gtype::kAnnotation || t == gtype::kMathAnnotation)
        return GeometryObjectSelector::kMeasurements;
    if (t == gtype::kExpression) return GeometryObjectSelector::kExpressions;
    // A polygon matches none of the tests and gets 0, so select_object never picks one; polygons
    // enter a selection only through their selected flag.
    return 0;
}

// The mask bit under which a point snaps to a kind; 0 for kinds it never
// snaps to (points are handled apart, polar and parametric graphs never).
int SnapBit(geometry_type t) {
    if (IsCircleLike(t)) return GeometryObjectSelector::kCircles;
    if (t == gtype::kEllipse || t == gtype::kEllipse3Points || t == gtype::kFunction || t == gtype::kPointPlot ||
        t == gtype::kCentralConic)
        return GeometryObjectSelector::kCurves;
    if (t == gtype::kLine || t == gtype::kRay) return GeometryObjectSelector::kLines;
    if (t == gtype::kSegment) return GeometryObjectSelector::kSegments;
    if (t == gtype::kVector) return GeometryObjectSelector::kVectors;
    return 0;
}

// Whether a figure of kind b can meet the first figure found, of kind a.
bool CanMeet(geometry_type a, geometry_type b) {
    // The answer depends on which figure was found first. A curve met first pairs only with a
    // linear figure: an ellipse followed by a circle gives false, an ellipse followed by a segment
    // gives true.
    if (IsCurve(a)) return IsLinear(b);
    if (IsLinear(a))
        return (b >= gtype::kArc && b <= gtype::kLine) || IsLinear(b) || IsGraphOrCentralConic(b);
    if (IsCircleLike(a)) return IsCircleLike(b) || IsLinear(b);
    return false;
}

bool Shown(gobject* o) { return o->visible(); }

// The selected flag itself: a polygon answers selected() false so that it
// is never taken as chosen on its own elsewhere, but a selection counts it.
bool Selected(gobject* o) { return (o->ui_flags & gobject::kSelected) != 0; }

// The shown selected objects of the list in its order (only measurements
// when asked).
std::vector<gobject*> SelectedObjects(gob_list* list, bool measurementsOnly) {
    std::vector<gobject*> chosen;
    // A null list counts as one with nothing selected, so callers get an empty vector and need no
    // check of their own.
    if (!list) return chosen;
    for (gobject* o : list->live())
        if (Shown(o) && Selected(o) && (!measurementsOnly || o->type() == gtype::kMeasurement)) chosen.push_back(o);
    return chosen;
}

} // namespace

bool GeometryObjectSelector::type_selectable(gobject* object) {
    return object && (mask & PickBit(object->type())) != 0;
}

// Decides whether a later hit replaces the one held so far. A held point is never replaced and a
// point replaces anything else. A segment wins only when its location lies in the region, a
// measurement only when it says it is preferred, and other kinds never displace an earlier hit.
// For a line, then a circle, then a point under the pen, the line is held, the circle refused and
// the point taken.
bool GeometryObjectSelector::prefer_to_select(gobject* candidate, gobject* current, const s_region& region) {
    if (!current) return true;
    if (current->type() == gtype::kPoint) return false;
    const geometry_type t = candidate->type();
    if (t == gtype::kPoint) return true;
    if (t == gtype::kSegment) {
        auto* s = static_cast<gsegment*>(candidate);
        // Both ends are checked before the location is asked for; a segment lacking one can still
        // be picked as the first hit, but never displaces another.
        return s->p1() && s->p2() && region.contains(s->location());
    }
    if (t == gtype::kMeasurement) return static_cast<gmeasurement*>(candidate)->preferred_selection();
    return false;
}

gobject* GeometryObjectSelector::select_object(const s_region& region, const QDRect& rect) {
    gobject* picked = nullptr;
    if (!objects) return nullptr;
    for (gobject* o : objects->live()) {
        // The object must pass every test here before preferences count, so a kind masked out
        // cannot hold the place of one that is allowed.
        if (!Shown(o) || !o->exists() || !o->is_selected_by_box(region, rect) || !type_selectable(o)) continue;
        if (prefer_to_select(o, picked, region)) picked = o;
    }
    return picked;
}

// Answers the full count, while first and second hold at most two of the objects, null where there
// are fewer. Callers must therefore look at the count before using either.
int GeometryObjectSelector::get_selected(gobject*& first, gobject*& second) {
    const std::vector<gobject*> chosen = SelectedObjects(objects, false);
    first = chosen.size() > 0 ? chosen[0] : nullptr;
    second = chosen.size() > 1 ? chosen[1] : nullptr;
    // From the third object on, polygons push their way into the two results so that
    // SelectionOfMany can see them. With segment A, segment B and polygon P, first becomes P,
    // second stays B and the count is 3. A further polygon then goes into second.
    for (size_t i = 2; i < chosen.size(); ++i) {
        if (chosen[i]->type() != gtype::kPolygon) continue;
        if (first->type() == gtype::kPolygon) second = chosen[i];
        else first = chosen[i];
    }
    return static_cast<int>(chosen.size());
}

int GeometryObjectSelector::get_selected_measurements(gobject*& first, gobject*& second) {
    const std::vector<gobject*> chosen = SelectedObjects(objects, true);
    first = chosen.size() > 0 ? chosen[0] : nullptr;
    second = chosen.size() > 1 ? chosen[1] : nullptr;
    return static_cast<int>(chosen.size());
}

// Makes a new selection object on each call and keeps no pointer to it. Null has two meanings:
// measurements are mixed with other objects, or nothing is selected and the drawing has no
// polygons.
GeometrySelection* GeometryObjectSelector::get_current_selection() {
    gobject* m1 = nullptr;
    gobject* m2 = nullptr;
    gobject* first = nullptr;
    gobject* second = nullptr;
    // The first count covers measurements only and the second everything selected, so equal counts
    // mean nothing but measurements is selected. One measurement and one segment give 1 and 2,
    // hence null. Annotations count only in the second.
    const int m = get_selected_measurements(m1, m2);
    const int n = get_selected(first, second);
    if (m >= 1) {
        // Measurements mixed with other objects have no selection.
        if (m != n) return nullptr;
        if (m == 1) return new MeasurementGeometrySelection(m1);
        return new MultipleEntityGeometrySelection(objects);
    }
    // Nothing selected in a drawing with closed figures: their sums.
    if (n == 0)
        return objects && objects->number_of_polygons() >= 1 ? new MultiPolygonGeometrySelection(objects) : nullptr;
    if (n == 1) return SelectionOfOne(first);
    if (n == 2) return SelectionOfTwo(first, second);
    return SelectionOfMany(first, second);
}

GeometrySelection* GeometryObjectSelector::SelectionOfOne(gobject* object) {
    switch (object->type()) {
    case gtype::kArc:
    case gtype::kBasicCircle:
    case gtype::kCircle:
        return new CircleGeometrySelection(object);
    case gtype::kLine:
    case gtype::kRay:
        return new LineGeometrySelection(object);
    case gtype::kPoint:
        return new PointGeometrySelection(object);
    case gtype::kSegment:
        return new SegmentGeometrySelection(object);
    case gtype::kVector:
        return new VectorGeometrySelection(object);
    case gtype::kEllipse:
    case gtype::kEllipse3Points:
    case gtype::kCentralConic:
        return new EllipseGeometrySelection(object);
    case gtype::kPointPlot:
        return new PointPlotGeometrySelection(object);
    case gtype::kExpression:
        return new ExpressionGeometrySelection(object);
    case gtype::kAnnotation:
        return new MeasurementGeometrySelection(object);
    case gtype::kMathAnnotation:
        return new Annotation2DGeometrySelection(object);
    case gtype::kFunction:
        return new FunctionGeometrySelection(object);
    case gtype::kPolar:
        return new PolarFunctionGeometrySelection(object);
    case gtype::kParametric:
        return new ParametricCurveGeometrySelection(object);
    default:
        // Kinds without a class of their own, a lone polygon among them, are handled through the
        // whole list rather than through the single object.
        return new MultipleEntityGeometrySelection(objects);
    }
}

GeometrySelection* GeometryObjectSelector::SelectionOfTwo(gobject* first, gobject* second) {
    // L has the lower type code; on equal codes the one met first.
    gobject* l = first;
    gobject* h = second;
    // Ordering the pair by type code means each combination has to be handled in one order only.
    // Equal codes are not swapped, so two points keep their list order.
    if (h->type() < l->type()) std::swap(l, h);
    const geometry_type lt = l->type(), ht = h->type();
    if (lt == gtype::kArc && (ht == gtype::kArc || ht == gtype::kSegment || ht == gtype::kVector)) {
        // An arc with another arc, a segment or a vector may enclose an area, so this is tried
        // before the plain pairs. When no polygon results, control falls through: an arc and a
        // segment then become a line and circle pair.
        if (gpolygon* made = gpolygon::create_from_selection(objects)) return new PolygonGeometrySelection(made, false);
    }
    const bool highLinear = IsLinear(ht);
    if (IsCircleLike(lt)) {
        // The pair classes expect their arguments by role, not by type code: the linear figure
        // before the circle or conic, the point before the figure, the circle before the conic.
        // That is why h and l change places between branches.
        if (highLinear) return new LineAndCircleGeometrySelection(h, l);
        if (ht == gtype::kPoint) return new PointAndLinearGeometrySelection(h, l);
        if (ht == gtype::kCentralConic) {
            // Only a central conic that is an ellipse pairs with a circle.
            if (static_cast<gellipse*>(h)->conic.type == CONIC_ELLIPSE) return new CircleAndConicGeometrySelection(l, h);
            return new MultipleEntityGeometrySelection(objects);
        }
        if (IsCircleLike(ht)) return new CircleAndCircleGeometrySelection(l, h);
    } else if (lt == gtype::kEllipse || lt == gtype::kEllipse3Points) {
        if (highLinear) return new LineAndConicGeometrySelection(h, l);
        // Arcs are left out here, and the circle branch has no case for an ellipse either, so an
        // arc with an ellipse ends as a multiple selection.
        if (ht == gtype::kBasicCircle || ht == gtype::kCircle) return new CircleAndConicGeometrySelection(h, l);
        if (ht == gtype::kPoint) return new PointAndCurveGeometrySelection(h, l);
    } else if (lt == gtype::kLine) {
        if (highLinear) return new LineAndLineGeometrySelection(l, h, true);
        if (ht == gtype::kPoint) return new PointAndLinearGeometrySelection(h, l);
        if (ht == gtype::kCentralConic) return new LineAndConicGeometrySelection(l, h);
    } else if (lt == gtype::kPoint) {
        if (ht == gtype::kPoint) return new PointAndPointGeometrySelection(l, h);
        if (ht == gtype::kSegment || ht == gtype::kRay || ht == gtype::kVector)
            return new PointAndLinearGeometrySelection(l, h);
        if (IsGraphOrCentralConic(ht)) return new PointAndCurveGeometrySelection(l, h);
    } else if (lt == gtype::kSegment || lt == gtype::kRay || lt == gtype::kVector) {
        if (ht == gtype::kSegment || ht == gtype::kVector) return new SegmentAndSegmentGeometrySelection(l, h, true);
        if (ht == gtype::kRay) return new LineAndLineGeometrySelection(l, h, true);
        if (ht == gtype::kCentralConic) return new LineAndConicGeometrySelection(l, h);
    }
    // Pairs that no branch names end here, so a caller with two selected objects still gets a
    // selection.
    return new MultipleEntityGeometrySelection(objects);
}

GeometrySelection* GeometryObjectSelector::SelectionOfMany(gobject* first, gobject* second) {
    // A polygon of the drawing selected with its parts, or parts that close
    // into one.
    if (first->type() == gtype::kPolygon && second->type() != gtype::kPolygon)
        return new PolygonGeometrySelection(first, true);
    // Reached also when first and second are both polygons, since the test above wants a polygon
    // beside something that is not one. The flag false marks a polygon made just now from the
    // selected parts, true one that was itself selected.
    if (gpolygon* made = gpolygon::create_from_selection(objects)) return new PolygonGeometrySelection(made, false);
    return new MultipleEntityGeometrySelection(objects);
}

// Answers what the pen can snap to: 0 nothing, 1 a point, 3 one figure, 4 two figures that can
// meet. Both results are cleared first, so they are null when nothing is found.
int GeometryObjectSelector::get_snap_objects(const s_region& region, gobject*& first, gobject*& second) {
    first = second = nullptr;
    int count = 0;
    if (!objects) return 0;
    for (gobject* o : objects->live()) {
        const geometry_type t = o->type();
        // Polar and parametric graphs are dropped before the region test, so they are never tested
        // for a hit.
        if (!Shown(o) || t == gtype::kPolar || t == gtype::kParametric || !o->intersects_region(region)) continue;
        if (t == gtype::kPoint) {
            if (!(mask & kPoints)) continue;
            // A point ends the search and discards figures found earlier: a circle followed by a
            // point gives the point alone, with second null and code 1.
            first = o;
            second = nullptr;
            return 1;
        }
        const int bit = SnapBit(t);
        if (bit && (mask & bit)) perhaps_get_linear_snap_object(o, count, first, second, region);
    }
    return count == 2 ? 4 : count == 1 ? 3 : 0;
}

// Fills first and second over repeated calls, with count carrying the state between them. Once
// count is 2 nothing changes any more, so the earliest fitting partner in list order is kept.
void GeometryObjectSelector::perhaps_get_linear_snap_object(gobject* object, int& count, gobject*& first,
                                                            gobject*& second, const s_region& region) {
    if (count == 0) {
        first = object;
        count = 1;
    } else if (count == 1 && (mask & kMeetings)) {
        // A figure that cannot meet the first is passed over without ending the search. With two
        // ellipses and then a line, the second ellipse is skipped and the line becomes the
        // partner.
        if (CanMeet(first->type(), object->type())) {
            second = object;
            count = 2;
        }
    } else if (count == 1 && object->type() == gtype::kSegment) {
        // Without meetings, a segment whose middle is under the pen wins.
        auto* s = static_cast<gsegment*>(object);
        // Only first changes and count stays 1, so a later segment that also qualifies replaces
        // this one.
        if (s->p1() && s->p2() && region.contains(s->location())) first = object;
    }
}
