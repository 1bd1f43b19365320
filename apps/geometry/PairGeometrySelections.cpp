/*
 * Measures a pair of drawing objects, prints the result, and turns a typed value or a relation
 * into a constraint between them. The display type picks the quantity: AsScalar computes it,
 * AsString formats it through Rounded or answers a relation, and CorrespondingConstraint builds a
 * new edge from m_display_type and the typed text. Measuring also leaves flags behind (m_folded,
 * m_both_circles) that later calls read, so the order of measuring and locking matters. Congruence
 * and transformation amounts go without an edge: they are changed in the engine or the
 * transformation and undone when the constraints cannot be resolved.
 */
#include "apps/geometry/PairGeometrySelections.h"

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/Edge.h"
#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry-engine/StructuralEdges.h"
#include "apps/geometry-objects/CurveEdges.h"
#include "apps/geometry-objects/GCongruence.h"
#include "apps/geometry-objects/GConic.h"
#include "apps/geometry-objects/GCurve.h"
#include "apps/geometry-objects/GPointPlot.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry-objects/GTransform.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/geometry-objects/GCircle.h"
#include "apps/graphics/Graph.h"
#include "apps/graphics/GraphAngles.h"
#include "apps/graphics/PlaneDistances.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SEllipse.h"
#include "apps/graphics/Transform.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MatrixMathObject.h"
#include "mathedit/StringMathObject.h"
#include "numbers/format/RealConstants.h"
#include "system/GeometrySetupFlags.h"
#include "system/Messages.h"
#include "apps/geometry/GeometrySelectorButtons.h"

namespace {

SCReal StraightAngle() { return SCReal(real_Pi); }
// Both constants are in radians. Code that holds an angle in the display unit has to pass them
// through RadiansToDisplay before comparing, as the segment pair's AsScalar does.
SCReal HalfPi() { return StraightAngle() * plane::Real(plane::kHalf); }

// "Yes" when |v| < 1e-5, else "No".
QDString Relation(const SCReal& v) {
    // The test is strict and absolute, not relative to the size of the figure: a gap of 0.000009
    // gives string 98, one of 0.00002 gives 99. A plain SCReal() counts as zero and gives 98 too,
    // so a zero that only stands for a missing pair has to be caught before it gets here.
    return QDString(GetLang(fabs(v) < plane::Real(plane::R1_em5) ? 98 : 99));
}

QDString Rounded(const SCReal& v) { return v.AsRoundedString(7); }

// Arcs count as round here, so a point is measured against an arc through as_circle(), just as
// against a full circle.
bool IsRound(geometry_type t) { return t == gtype::kArc || t == gtype::kBasicCircle || t == gtype::kCircle; }

// A typed value in the graph angle unit (or, for line-pair angles, the
// geometry angle unit), accepted as the kinds accept numbers.
bool TypedValue(GeometrySelection& s, QDString* text, SCReal& value, bool lineAngle = false) {
    if (!text) {
        // Without a text the caller only probes whether this kind of constraint can be made. The
        // value is then zero and skips AcceptableNumber, so tests on the number that would refuse
        // zero must first check that a text was given.
        value = SCReal();
        return true;
    }
    // The format decides the unit the text is read in, and the value stays in that unit. Callers
    // that need an angle in radians apply DisplayToRadians afterwards.
    const int format = lineAngle ? GetGeometryAngleFormat() : GetGeometryGraphFormat();
    GeometrySelection::AsScalar(text, value, format);
    return s.AcceptableNumber(value);
}

// This and CircleEquation dereference the object at once, so callers check for null first.
QDString LineEquation(gobject* o) { return o->as_line().equation_as_string(1); }
QDString CircleEquation(gobject* o) { return o->as_circle().equation_as_string(0); }
QDString ConicEquation(gobject* o) {
    auto* c = dynamic_cast<gellipse*>(o);
    // An object that is not a gellipse gives an empty equation instead of a failed access.
    return c ? c->conic.equation_as_string() : QDString();
}

} // namespace

// ---- two objects -----------------------------------------------------------

gobject* TwoEntityGeometrySelection::Object(int n) {
    // The order of the pair carries meaning in the derived classes: a point comes before the line,
    // circle or curve it is paired with, and a line or circle comes before a conic. Swapping the
    // two would send as_point() or as_line() to the wrong object.
    if (n == 0) return as_gobject(m_first);
    if (n == 1) return as_gobject(m_second);
    return nullptr;
}

// One marked member is enough. A missing object counts as unmarked, so an empty pair answers false
// here, while BothExist reports it as absent.
bool TwoEntityGeometrySelection::MemberIsMarkedForDeletion() {
    gobject* a = Object(0);
    gobject* b = Object(1);
    return (a && a->marked_for_deletion()) || (b && b->marked_for_deletion());
}

// An object can be linked and still answer false to exists(), so both conditions are asked. The
// measuring methods call this before as_point(), as_line() or as_circle(), which need a present
// object.
bool TwoEntityGeometrySelection::BothExist() {
    gobject* a = Object(0);
    gobject* b = Object(1);
    return a && b && a->exists() && b->exists();
}

void TwoEntityGeometrySelection::Write(QDWriteFile& file) {
    GeometrySelection::Write(file);
    file.WriteObject(Object(0));
    file.WriteObject(Object(1));
}

void TwoEntityGeometrySelection::Read(QDReadFile& file) {
    // The fields must be taken in the order Write put them: base record, first object, second
    // object. Derived classes read their own flags after this call, so a field added on one side
    // alone would shift all that follows.
    GeometrySelection::Read(file);
    m_first = gobject::read_reference(file);
    m_second = gobject::read_reference(file);
}

void TwoEntityGeometrySelection::AsSimultaneousEquations(const QDString& first, const QDString& second,
                                                         CLinearMathObject& result) {
    // Two rows and one column, with the first equation on top. The last argument of the system
    // names its unknowns, x and y.
    auto* rows = new SMathInputArray(2, 1);
    rows->SetElement(0, 0, CLinearMathObject(new StringMathObject(first)));
    rows->SetElement(1, 0, CLinearMathObject(new StringMathObject(second)));
    result = CLinearMathObject(
        new SimEqMathObject(CLinearMathObject(rows), CLinearMathObject(new StringMathObject("x,y"))));
}

// ---- point and line, segment, ray, circle or arc ---------------------------

SCReal PointAndLinearGeometrySelection::AsScalar(uint16_t) {
    if (!BothExist()) return SCReal();
    gobject* other = Object(1);
    const s_point p = Object(0)->as_point();
    const geometry_type t = other->actual_type();
    SCReal d;
    // A segment or ray is measured as the whole line it lies on. For the point (5, 3) and a
    // segment from (0, 0) to (2, 0) the result is 3, not the distance to the nearer end. A type in
    // neither branch leaves d at zero.
    if (IsRound(t)) d = distance(p, other->as_circle());
    else if (t == gtype::kLine || t == gtype::kSegment || t == gtype::kRay) d = distance(p, other->as_line());
    return fabs(d);
}

QDString PointAndLinearGeometrySelection::AsString(uint16_t display_type) {
    // Incidence is judged by the measured distance alone, so a point that merely happens to lie on
    // the object also answers yes, with or without a constraint.
    if (display_type == kSelectIncidence) return Relation(AsScalar(display_type));
    if (display_type == kSelectLength) return Rounded(AsScalar(display_type));
    return QDString();
}

QDString PointAndLinearGeometrySelection::Title(uint16_t display_type) {
    return display_type == kSelectLength ? QDString(GetLang(1392)) : QDString();
}

edge* PointAndLinearGeometrySelection::CorrespondingConstraint(QDString* text) {
    gobject* p = Object(0);
    gobject* o = Object(1);
    if (!p || !o) return nullptr;
    // Incidence needs no number, so the text is ignored and the edge is made at once. The new edge
    // is handed to the caller.
    if (m_display_type != kSelectLength) return new gincidence(p, o);
    SCReal d;
    // A distance below zero is refused, matching AsScalar, which shows the absolute value. Zero
    // passes, and so does the probe without a text.
    if (!TypedValue(*this, text, d) || d < SCReal()) return nullptr;
    return new gdistance(p, o, d);
}

void PointAndLinearGeometrySelection::OnUnlockConstraint(constraint_engine* engine) {
    auto* p = dynamic_cast<gpoint*>(Object(0));
    gobject* o = Object(1);
    // Nothing is returned to the caller, so a refused unlock shows only in the constraint still
    // being there.
    if (p && o && o->requires_incidence_with(p)) return;
    GeometrySelection::OnUnlockConstraint(engine);
}

edge* PointAndLinearGeometrySelection::CreateAnimation(GeometryDocument* document, const s_region&) {
    auto* p = dynamic_cast<gpoint*>(Object(0));
    gobject* o = Object(1);
    if (!p || !o || !document) return nullptr;
    const geometry_type t = o->type();
    bool path = t == gtype::kBasicCircle || t == gtype::kCircle;
    // A point that the arc or segment itself depends on cannot run along it, since moving it would
    // change the path. Lines and rays never set path, so they get no animation.
    if (t == gtype::kArc || t == gtype::kSegment) path = !o->requires_incidence_with(p);
    if (!path) return nullptr;
    // The pair's old constraint goes first, then the animation takes over the point. The base
    // method is called directly because the test in this class's own override has already been
    // made above for arcs and segments.
    GeometrySelection::OnUnlockConstraint(&document->engine);
    return document->CreateAnimation(p, o);
}

// ---- line and circle -------------------------------------------------------

SCReal LineAndCircleGeometrySelection::AsScalar(uint16_t) {
    if (!BothExist()) return SCReal();
    // The sign is kept, unlike in the point and line kind. A line that cuts the circle reads below
    // zero, and tangency is the place where the value passes through zero.
    return distance(Object(0)->as_line(), Object(1)->as_circle());
}

QDString LineAndCircleGeometrySelection::AsString(uint16_t display_type) {
    // Tested before the relation, because AsScalar returns zero for a missing pair and Relation
    // would report that zero as tangency.
    if (!BothExist()) return QDString();
    if (display_type == kSelectTangent) return Relation(AsScalar(display_type));
    if (display_type == kSelectLength) return Rounded(AsScalar(display_type));
    return QDString();
}

QDString LineAndCircleGeometrySelection::Title(uint16_t display_type) {
    return display_type == kSelectLength ? QDString(GetLang(1368)) : QDString();
}

void LineAndCircleGeometrySelection::AsMathInput(CLinearMathObject& result) {
    gobject* l = Object(0);
    gobject* c = Object(1);
    // On an early return the caller's result stays as it was. A vector is left out, so only a line
    // with an equation of its own enters the system.
    if (!l || !c || l->type() == gtype::kVector) return;
    AsSimultaneousEquations(LineEquation(l), CircleEquation(c), result);
}

void LineAndCircleGeometrySelection::AfterLock(GeometryModuleWindow* window) {
    GeometryDocument* d = window ? window->Document() : nullptr;
    auto* l = dynamic_cast<gline*>(Object(0));
    auto* c = dynamic_cast<gbasic_circle*>(Object(1));
    // Only tangency leads to a point of contact; a length lock sets a gap instead. The
    // have_intersection test below keeps a second lock from adding another point where one already
    // lies on both.
    if (!d || !l || !c || m_display_type != kSelectTangent) return;
    if (!d->engine.object_list.have_intersection(l, c)) window->CreateLineCircleIntersection(l, c, false);
}

void CircleAndCircleGeometrySelection::AfterLock(GeometryModuleWindow* window) {
    GeometryDocument* d = window ? window->Document() : nullptr;
    auto* a = dynamic_cast<gbasic_circle*>(Object(0));
    auto* b = dynamic_cast<gbasic_circle*>(Object(1));
    if (!d || !a || !b) return;
    if (!d->engine.object_list.have_intersection(a, b)) window->CreateCircleCircleIntersection(a, b, false);
}

edge* LineAndCircleGeometrySelection::CorrespondingConstraint(QDString* text) {
    gobject* l = Object(0);
    gobject* c = Object(1);
    if (!l || !c) return nullptr;
    if (m_display_type == kSelectTangent) return new gtangency(l, c);
    if (m_display_type != kSelectLength) return nullptr;
    SCReal d;
    // A negative number is accepted here, since the signed distance shown by AsScalar can itself
    // be negative.
    if (!TypedValue(*this, text, d)) return nullptr;
    return new gdistance(l, c, d);
}

// ---- two circles -----------------------------------------------------------

SCReal CircleAndCircleGeometrySelection::AsScalar(uint16_t) {
    // Cleared before the existence test, so a pair that is gone cannot keep the answer of an
    // earlier measurement.
    m_both_circles = false;
    if (!BothExist()) return SCReal();
    gobject* a = Object(0);
    gobject* b = Object(1);
    auto circle = [](gobject* o) {
        const geometry_type t = o->actual_type();
        return t == gtype::kBasicCircle || t == gtype::kCircle;
    };
    if (circle(a) && circle(b)) {
        m_both_circles = true;
        return distance(a->as_circle(), b->as_circle());
    }
    // The line goes first in both mixed cases, whichever member it is, to match the distance
    // overload that takes a line and a circle.
    if (circle(a)) return distance(b->as_line(), a->as_circle());
    if (circle(b)) return distance(a->as_line(), b->as_circle());
    return distance(a->as_line(), b->as_line());
}

QDString CircleAndCircleGeometrySelection::AsString(uint16_t display_type) {
    // Called for every display type, even where v is not used, because it refreshes
    // m_both_circles. The concentric case below reads that flag and would otherwise work with the
    // state of an earlier measurement.
    const SCReal v = AsScalar(display_type);
    switch (display_type) {
    case kSelectLength:
        return Rounded(v);
    case kSelectTangent:
        // Mended: a pair that is not there is no tangency, though its
        // distance reads 0.
        if (!BothExist()) return QDString(GetLang(99));
        return Relation(v);
    case kSelectConcentric: {
        // The flag is tested first and is true only when both objects exist, which makes the
        // access to their centres valid. Two circles whose centres lie less than 1e-5 apart count
        // as concentric whatever their radii.
        const bool same =
            m_both_circles && fabs(distance(Object(0)->as_point(), Object(1)->as_point())) < plane::Real(plane::R1_em5);
        return QDString(GetLang(same ? 98 : 99));
    }
    default:
        return QDString();
    }
}

QDString CircleAndCircleGeometrySelection::Title(uint16_t display_type) {
    return display_type == kSelectLength ? QDString(GetLang(1392)) : QDString();
}

void CircleAndCircleGeometrySelection::AsMathInput(CLinearMathObject& result) {
    gobject* a = Object(0);
    gobject* b = Object(1);
    if (!a || !b) return;
    AsSimultaneousEquations(CircleEquation(a), CircleEquation(b), result);
}

edge* CircleAndCircleGeometrySelection::CorrespondingConstraint(QDString* text) {
    gobject* a = Object(0);
    gobject* b = Object(1);
    if (!a || !b) return nullptr;
    if (m_display_type == kSelectConcentric) return new gconcentric(a, b);
    if (m_display_type == kSelectTangent) return new gtangency(a, b);
    if (m_display_type != kSelectLength) return nullptr;
    SCReal d;
    // The gap between two circles is typed as zero or more; a negative one gives no edge. The
    // probe passes with zero.
    if (!TypedValue(*this, text, d) || d < SCReal()) return nullptr;
    return new gdistance(a, b, d);
}

void CircleAndCircleGeometrySelection::Write(QDWriteFile& file) {
    TwoEntityGeometrySelection::Write(file);
    file.WriteInt(m_both_circles ? 1 : 0);
}

void CircleAndCircleGeometrySelection::Read(QDReadFile& file) {
    TwoEntityGeometrySelection::Read(file);
    m_both_circles = file.ReadInt() != 0;
}

// ---- two lines -------------------------------------------------------------

SCReal LineAndLineGeometrySelection::LineAngle(uint16_t display_type) {
    // Neither object is checked for null here. AsScalar asks BothExist before it calls this
    // method, and any new caller must do the same.
    gobject* a = Object(0);
    gobject* b = Object(1);
    for (gobject* o : {a, b}) {
        // A segment whose ends coincide has no direction, so no angle can be given. The result is
        // then an error value carried inside the SCReal, not a number.
        auto* s = dynamic_cast<gsegment*>(o);
        if (s && o->type() == gtype::kSegment && s->p1() && s->p2() &&
            istiny(distance(s->p1()->as_point(), s->p2()->as_point()))) {
            obcd error;
            Cal_seterr_OBC(14, &error);
            return SCReal(error);
        }
    }
    SCReal theta = angle(a->as_line(), b->as_line());
    const bool obtuse = a->type() == gtype::kSegment && b->type() == gtype::kSegment && HalfPi() <= theta &&
                        theta <= StraightAngle();
    int inside = 0, side = 0;
    gangle::compute_flags(a, b, inside, side, obtuse ? 1 : 0);
    // The side flag gives the angle its direction, and the two loops bring it into the range from
    // 0 up to but not including a straight angle. For example 50 degrees with side 0 becomes -50
    // and then 130, while exactly 180 becomes 0.
    if (side == 0) theta = -theta;
    while (theta < SCReal()) theta += StraightAngle();
    while (StraightAngle() <= theta) theta -= StraightAngle();
    if (m_acute) {
        // Remembers whether the shown angle is the supplement of the real one, which
        // CorrespondingConstraint needs to turn a typed value back. At 130 degrees the flag is set
        // and 50 is shown; exactly 90 is not folded. Without m_acute the flag is not touched.
        m_folded = HalfPi() < theta;
        if (m_folded) theta = StraightAngle() - theta;
    }
    // Applied after the folding, so the supplement is that of the shown angle: 130 folds to 50 and
    // comes out as 130 again.
    if (display_type == kSelectSuppAngle) theta = StraightAngle() - theta;
    return RadiansToDisplay(theta);
}

SCReal LineAndLineGeometrySelection::AsScalar(uint16_t display_type) {
    if (!BothExist()) return SCReal();
    if (display_type == kSelectAngle || display_type == kSelectSuppAngle) return LineAngle(display_type);
    if (display_type == kSelectLength) return fabs(distance(Object(0)->as_line(), Object(1)->as_line()));
    return SCReal();
}

QDString LineAndLineGeometrySelection::AsString(uint16_t display_type) {
    if (display_type == kSelectAngle || display_type == kSelectSuppAngle || display_type == kSelectLength)
        return Rounded(AsScalar(display_type));
    return QDString();
}

QDString LineAndLineGeometrySelection::Title(uint16_t display_type) {
    if (display_type == kSelectAngle || display_type == kSelectSuppAngle) return QDString(GetLang(230));
    if (display_type == kSelectLength) return QDString(GetLang(1392));
    return QDString();
}

bool LineAndLineGeometrySelection::IsScalar() {
    return m_display_type == kSelectAngle || m_display_type == kSelectSuppAngle || m_display_type == kSelectLength;
}

void LineAndLineGeometrySelection::AsMathInput(CLinearMathObject& result) {
    gobject* a = Object(0);
    gobject* b = Object(1);
    if (!a || !b || a->type() == gtype::kVector || b->type() == gtype::kVector) return;
    AsSimultaneousEquations(LineEquation(a), LineEquation(b), result);
}

edge* LineAndLineGeometrySelection::CorrespondingConstraint(QDString* text) {
    gobject* a = Object(0);
    gobject* b = Object(1);
    if (!a || !b) return nullptr;
    if (m_display_type == kSelectAngle || m_display_type == kSelectSuppAngle) {
        SCReal v;
        if (!TypedValue(*this, text, v, true)) return nullptr;
        // From here on v is in radians. The loops that follow bring it between 0 and a straight
        // angle with both ends allowed: 200 degrees becomes 20, -30 becomes 150, and 180 stays
        // 180.
        v = DisplayToRadians(v);
        while (StraightAngle() < v) v -= StraightAngle();
        while (v < SCReal()) v += StraightAngle();
        // Lines through one point laid onto each other (0 or a straight
        // angle) fold the figure flat: a triangle's vertex lands on its
        // base and what was built on the crossing goes. Lines apart may
        // still be made parallel.
        if (text && (istiny(v) || istiny(StraightAngle() - v))) {
            // The check on text above matters: a probe carries the value 0, and without that check
            // each pair of lines through a common point would look as if its angle could not be
            // locked.
            auto* l1 = dynamic_cast<gline*>(a);
            auto* l2 = dynamic_cast<gline*>(b);
            if (l1 && l2 && l1->shares_point(l2)) return nullptr;
        }
        if (m_display_type == kSelectAngle) {
            // Undoes the folding of the last measurement. If 130 degrees was shown as 50, a typed
            // 50 has to become 130 again before it reaches the edge.
            if (m_folded) v = StraightAngle() - v;
            // Either cast gives null for an object that is not a segment. The condition below
            // therefore asks both types before it touches s1 or s2, and that order must stay.
            auto* s1 = dynamic_cast<gsegment*>(a);
            auto* s2 = dynamic_cast<gsegment*>(b);
            if (a->type() == gtype::kSegment && b->type() == gtype::kSegment && s1->p1() && s1->p2() && s2->p1() &&
                s2->p2()) {
                const s_vector d1 = s1->p2()->as_point() - s1->p1()->as_point();
                const s_vector d2 = s2->p2()->as_point() - s2->p1()->as_point();
                const s_line n1 = a->as_line(), n2 = b->as_line();
                // Each product compares a segment's direction from p1 to p2 with the direction (b,
                // -a) of its line; it is negative when they run opposite ways. With a = 0 and b =
                // 1, a segment from (0, 0) to (2, 0) gives 2 and the reversed one -2. When just
                // one of the two is reversed, the product c1 * c2 is negative and the angle turns
                // into its supplement, 50 into 130.
                const SCReal c1 = d1.x * n1.b - d1.y * n1.a, c2 = d2.x * n2.b - d2.y * n2.a;
                if (c1 * c2 < SCReal()) v = StraightAngle() - v;
            }
        } else if (!m_folded) {
            // For the supplementary display the folding works the other way round. Unfolded, 40
            // degrees is shown as 140, so 140 goes back to 40. Folded, 130 became 50 and is shown
            // as 130, which already is the angle wanted, so nothing is done.
            v = StraightAngle() - v;
        }
        return new gangle(a, b, v);
    }
    if (m_display_type != kSelectLength) return nullptr;
    SCReal d;
    if (!TypedValue(*this, text, d)) return nullptr;
    auto* l1 = dynamic_cast<gline*>(a);
    auto* l2 = dynamic_cast<gline*>(b);
    // Lines through a common point can have no distance between them, so this is refused for the
    // probe as well, unlike the angle above, which is refused only for certain typed values.
    if (l1 && l2 && l1->shares_point(l2)) return nullptr;
    return new gdistance(a, b, d);
}

void LineAndLineGeometrySelection::Write(QDWriteFile& file) {
    TwoEntityGeometrySelection::Write(file);
    file.WriteInt(m_acute ? 1 : 0);
    file.WriteInt(m_folded ? 1 : 0);
}

void LineAndLineGeometrySelection::Read(QDReadFile& file) {
    TwoEntityGeometrySelection::Read(file);
    m_acute = file.ReadInt() != 0;
    // Restoring the folding lets a typed angle be interpreted as it was last shown, without
    // measuring again first.
    m_folded = file.ReadInt() != 0;
}

// ---- two segments ----------------------------------------------------------

SCReal SegmentAndSegmentGeometrySelection::AsScalar(uint16_t display_type) {
    auto* a = dynamic_cast<gsegment*>(Object(0));
    auto* b = dynamic_cast<gsegment*>(Object(1));
    gpoint* s = a && b ? a->shared_point(b) : nullptr;
    const bool angleType = display_type == kSelectAngle || display_type == kSelectSuppAngle;
    // Only an angle at a common end needs the correction below. Other quantities, and segments
    // that do not meet at an end, are measured as lines. A failed cast also leads here, since s is
    // then null.
    if (!s || !angleType) return LineAndLineGeometrySelection::AsScalar(display_type);
    SCReal theta = LineAndLineGeometrySelection::AsScalar(display_type);
    // The base class returns theta in the display unit, so the two bounds are converted to that
    // unit before they are compared with it.
    const SCReal h = RadiansToDisplay(HalfPi()), p = RadiansToDisplay(StraightAngle());
    gpoint* ea = a->p1() == s ? a->p2() : a->p1();
    gpoint* eb = b->p1() == s ? b->p2() : b->p1();
    if (!ea || !eb) return theta;
    const s_vector u = ea->as_point() - s->as_point(), w = eb->as_point() - s->as_point();
    // The vectors run from the common end to the two free ends, so a negative dot product means an
    // angle above 90 degrees. With s at (0, 0) and free ends (2, 0) and (-1, 1) it is -2, and the
    // true angle is 135.
    const bool obtuse = u.x * w.x + u.y * w.y < SCReal();
    if (display_type == kSelectAngle) {
        // The angle between lines may be the supplement of the one between the segments, and the
        // dot product tells which is right: 45 becomes 135 for an obtuse corner. Two segments
        // continuing each other in a straight line come in as 0 and leave as 180. The branch below
        // makes the opposite choice for the supplementary angle.
        if (obtuse ? theta < h : h < theta) theta = p - theta;
    } else if (obtuse ? h <= theta : theta <= h) {
        theta = p - theta;
    }
    return theta;
}

QDString SegmentAndSegmentGeometrySelection::AsString(uint16_t display_type) {
    if (display_type == kSelectCongruence) {
        auto* a = dynamic_cast<gsegment*>(Object(0));
        auto* b = dynamic_cast<gsegment*>(Object(1));
        if (!a || !b || !a->p1() || !a->p2() || !b->p1() || !b->p2()) return Relation(SCReal());
        const SCReal l1 = distance(a->p1()->as_point(), a->p2()->as_point());
        const SCReal l2 = distance(b->p1()->as_point(), b->p2()->as_point());
        // Lengths are compared by their difference, so 3 and 3.000005 count as congruent.
        return Relation(l2 - l1);
    }
    return LineAndLineGeometrySelection::AsString(display_type);
}

bool SegmentAndSegmentGeometrySelection::OnLockConstraint(constraint_engine* engine, QDString* text) {
    if (m_display_type != kSelectCongruence) return GeometrySelection::OnLockConstraint(engine, text);
    auto* a = dynamic_cast<gsegment*>(Object(0));
    auto* b = dynamic_cast<gsegment*>(Object(1));
    if (!engine || !a || !b) return false;
    // Congruence is kept as an object in the engine, not as an edge, so the base class's way of
    // locking does not apply and the text is ignored.
    gobject* mark = engine->add_congruence(a, b);
    if (engine->resolve_constraints() == 0) return true;
    // When the constraints cannot be resolved, the new mark is taken out and the classes are
    // computed again afterwards, so that they no longer count the two segments as equal because of
    // it.
    if (mark) engine->totally_delete_object_only(mark);
    engine->compute_congruence_classes();
    return false;
}

void SegmentAndSegmentGeometrySelection::OnUnlockConstraint(constraint_engine* engine) {
    if (m_display_type != kSelectCongruence) {
        GeometrySelection::OnUnlockConstraint(engine);
        return;
    }
    auto* a = dynamic_cast<gsegment*>(Object(0));
    auto* b = dynamic_cast<gsegment*>(Object(1));
    if (!engine || !a || !b) return;
    // A pair without a mark has nothing to unlock, and the call then does nothing.
    if (gobject* mark = engine->get_congruence(a, b)) engine->delete_object(mark);
}

bool SegmentAndSegmentGeometrySelection::IsLocked(constraint_engine* engine) {
    if (m_display_type != kSelectCongruence) return GeometrySelection::IsLocked(engine);
    auto* a = dynamic_cast<gsegment*>(Object(0));
    auto* b = dynamic_cast<gsegment*>(Object(1));
    // The engine is asked each time and the answer is stored in m_locked as well, so this query
    // also updates the selection's state.
    return m_locked = engine && a && b && engine->get_congruence(a, b) != nullptr;
}

// ---- two points ------------------------------------------------------------

gtransform* PointAndPointGeometrySelection::Transform() {
    gobject* a = Object(0);
    gobject* b = Object(1);
    // The question is asked from the first point to the second, so the order of the pair decides
    // the result. Callers take nullptr to mean that no transformation links the two.
    return a && b ? dynamic_cast<gtransform*>(a->get_transform(b)) : nullptr;
}

SCReal PointAndPointGeometrySelection::AsScalar(uint16_t) {
    if (!BothExist()) return SCReal();
    return distance(Object(0)->as_point(), Object(1)->as_point());
}

QDString PointAndPointGeometrySelection::AsString(uint16_t display_type) {
    if (display_type == kSelectLength) return Rounded(AsScalar(display_type));
    // Only a central transformation carries an amount. Other maps, and pairs without one, leave
    // the text empty.
    auto* t = dynamic_cast<gcentral_transform*>(Transform());
    if (!t) return QDString();
    // A rotation keeps its amount in radians and is converted for display, while a dilatation's
    // amount is a plain factor and is shown as it is.
    if (display_type == kSelectRotation) return Rounded(RadiansToDisplay(t->amount));
    if (display_type == kSelectDilatation) return Rounded(t->amount);
    return QDString();
}

QDString PointAndPointGeometrySelection::Title(uint16_t display_type) {
    return display_type == kSelectLength ? QDString(GetLang(1392)) : QDString();
}

edge* PointAndPointGeometrySelection::CorrespondingConstraint(QDString* text) {
    gobject* a = Object(0);
    gobject* b = Object(1);
    SCReal d;
    if (!a || !b || !TypedValue(*this, text, d)) return nullptr;
    if (m_display_type != kSelectLength) return nullptr;
    // Two points at no distance are one: the second went onto the first,
    // taking what was built on the two with it. Only a distance above 0 is
    // one (the probe without a text asks for the kind alone).
    if (text && !(SCReal() < d)) return nullptr;
    return new gdistance(a, b, d);
}

bool PointAndPointGeometrySelection::OnLockConstraint(constraint_engine* engine, QDString* text) {
    if (m_display_type != kSelectRotation && m_display_type != kSelectDilatation)
        return GeometrySelection::OnLockConstraint(engine, text);
    SCReal v;
    // Here a text is required. The probe is refused, because its zero would be written into the
    // transformation as a real amount.
    if (!text || !TypedValue(*this, text, v)) return false;
    // A scale of 0 puts every image onto the centre: refused, as the
    // dilatation's own dialog refuses it.
    if (m_display_type == kSelectDilatation && istiny(v)) return false;
    if (m_display_type == kSelectRotation) v = DisplayToRadians(v);
    auto* t = dynamic_cast<gcentral_transform*>(Transform());
    if (!engine || !t) return false;
    // Kept for the way back, since the new amount is written into the transformation before it is
    // known whether the drawing can follow.
    const SCReal before = t->amount;
    t->amount = v;
    // The order counts: the transformation is recomputed from the new amount, and the engine is
    // marked dirty before it resolves the constraints. The way back below repeats the same steps.
    t->recompute_transform();
    engine->set_dirty();
    if (engine->resolve_constraints() == 0) return true;
    // Mended: the drawing cannot take the value, so the transformation gets
    // its old one back and the lock is refused (it was reported as done).
    t->amount = before;
    t->recompute_transform();
    engine->set_dirty();
    engine->resolve_constraints();
    return false;
}

// ---- point and curve -------------------------------------------------------

bool PointAndCurveGeometrySelection::HeldOnCurve() {
    gobject* p = Object(0);
    gobject* c = Object(1);
    return p && c && p->has_constraint_with(c, gtype::kOnCurve);
}

QDString PointAndCurveGeometrySelection::AsString(uint16_t display_type) {
    if (display_type != kSelectIncidence) return QDString();
    gobject* p = Object(0);
    gobject* c = Object(1);
    if (!p || !c) return QDString(GetLang(99));
    const s_point at = p->as_point();
    SCReal t;
    // The projection also fills t with the curve parameter, but only the distance to the projected
    // point is used here.
    const SCReal d = distance(at, c->project_point_on_curve(at, t));
    // Mended: held on the curve by the drawing's own edge, not by what the
    // last lock answered.
    return HeldOnCurve() ? QDString(GetLang(98)) : Relation(d);
}

edge* PointAndCurveGeometrySelection::CorrespondingConstraint(QDString*) {
    gobject* p = Object(0);
    gobject* c = Object(1);
    return p && c ? new gon_curve(p, c) : nullptr;
}

void PointAndCurveGeometrySelection::OnUnlockConstraint(constraint_engine* engine) {
    auto* p = dynamic_cast<gpoint*>(Object(0));
    gobject* c = Object(1);
    if (p && c) {
        auto* curve = dynamic_cast<gcurve*>(c);
        // The curve pointer is null for objects that are not a gcurve, so the tangent point is
        // asked only of curves, while the second test applies to every object.
        if ((curve && curve->is_tangent_point(p)) || c->requires_incidence_with(p)) return;
    }
    GeometrySelection::OnUnlockConstraint(engine);
}

edge* PointAndCurveGeometrySelection::CreateAnimation(GeometryDocument* document, const s_region& region) {
    gobject* p = Object(0);
    gobject* c = Object(1);
    if (!p || !c || !document) return nullptr;
    const geometry_type t = c->type();
    // The comparison relies on the order of the type values: whatever lies between kFunction and
    // kParametric is taken for a plotted graph. One that has no graph behind it ends the method
    // before anything is unlocked.
    if (t >= gtype::kFunction && t <= gtype::kParametric) {
        auto* g = dynamic_cast<ggraph*>(c);
        Graph* plotted = g ? g->graph() : nullptr;
        if (!plotted) return nullptr;
        const SWInterval range = plotted->ParameterDomain();
        // This calls the class's own override, so a tangent point or a point the curve needs keeps
        // its constraint even when an animation is made.
        OnUnlockConstraint(&document->engine);
        return new ganimation(p, c, SCReal(), range.lo, range.hi);
    }
    if (t == gtype::kCentralConic) {
        auto* conic = static_cast<gellipse*>(c);
        const s_point at = p->as_point();
        // The limits start as 0 to 1 and are passed on for the conic to set from the region and
        // the point. The projection then gives the parameter where the point stands now, so the
        // motion starts from there.
        SCReal lo, hi(real_one), where;
        conic->get_parameter_limits(region, at, lo, hi);
        conic->project_point_on_curve(at, where);
        OnUnlockConstraint(&document->engine);
        return new ganimation(p, c, where, lo, hi);
    }
    OnUnlockConstraint(&document->engine);
    auto* point = dynamic_cast<gpoint*>(p);
    return point ? document->CreateAnimation(point, c) : nullptr;
}

// ---- line and conic, circle and conic --------------------------------------

QDString LineAndConicGeometrySelection::AsString(uint16_t) {
    auto* c = dynamic_cast<gellipse*>(Object(1));
    // BothExist comes first, so neither object is used unless it is present. The conic itself
    // decides on tangency, and the display type plays no part.
    const bool touching = BothExist() && c && c->conic.is_tangent(Object(0)->as_line());
    return QDString(GetLang(touching ? 98 : 99));
}

void LineAndConicGeometrySelection::AsMathInput(CLinearMathObject& result) {
    gobject* l = Object(0);
    gobject* c = Object(1);
    if (!l || !c || l->type() == gtype::kVector) return;
    AsSimultaneousEquations(LineEquation(l), ConicEquation(c), result);
}

edge* LineAndConicGeometrySelection::CorrespondingConstraint(QDString*) {
    gobject* l = Object(0);
    gobject* c = Object(1);
    if (!l || !c || m_display_type != kSelectTangent) return nullptr;
    // A conic has its own kind of tangency edge, separate from the gtangency used for circles. It
    // takes the line first.
    return new gellipse_tangency(l, c);
}

void CircleAndConicGeometrySelection::AsMathInput(CLinearMathObject& result) {
    gobject* a = Object(0);
    gobject* b = Object(1);
    if (!a || !b) return;
    AsSimultaneousEquations(CircleEquation(a), ConicEquation(b), result);
}

// ---- closed figures of the drawing -----------------------------------------

SCReal MultiPolygonGeometrySelection::AsScalar(uint16_t display_type) {
    // Without a list the total is zero, so the text for area or perimeter shows a rounded zero and
    // not an empty box.
    if (!m_objects) return SCReal();
    if (display_type == kSelectArea) return m_objects->total_polygon_area();
    if (display_type == kSelectCircumference) return m_objects->total_polygon_perimeter();
    return SCReal();
}

QDString MultiPolygonGeometrySelection::AsString(uint16_t display_type) {
    if (display_type == kSelectArea || display_type == kSelectCircumference) return Rounded(AsScalar(display_type));
    return QDString();
}

QDString MultiPolygonGeometrySelection::Title(uint16_t display_type) {
    if (display_type == kSelectArea) return QDString(GetLang(1373));
    if (display_type == kSelectCircumference) return QDString(GetLang(1374));
    return QDString();
}

bool MultiPolygonGeometrySelection::IsScalar() {
    return m_display_type == kSelectArea || m_display_type == kSelectCircumference;
}

// ---- selector buttons ------------------------------------------------------

QDDropDownButton* PointAndLinearGeometrySelection::GetSelectorButton() {
    return MakeSelectorButton(selector_items::kPointAndLinear);
}

QDDropDownButton* LineAndCircleGeometrySelection::GetSelectorButton() {
    return MakeSelectorButton(selector_items::kLineAndCircle);
}

QDDropDownButton* CircleAndCircleGeometrySelection::GetSelectorButton() {
    return MakeSelectorButton(selector_items::kCircleAndCircle);
}

QDDropDownButton* LineAndLineGeometrySelection::GetSelectorButton() {
    return MakeSelectorButton(selector_items::kLineAndLine);
}

QDDropDownButton* SegmentAndSegmentGeometrySelection::GetSelectorButton() {
    auto* a = dynamic_cast<gsegment*>(Object(0));
    auto* b = dynamic_cast<gsegment*>(Object(1));
    // Asking for the button changes the selection: m_acute is cleared here and is later saved by
    // Write with the flag in that state.
    if (a && b && a->shared_point(b)) {
        // At a common end the angle between the segments themselves shows,
        // never folded.
        m_acute = false;
        return MakeSelectorButton(selector_items::kSegmentsAtAnEnd);
    }
    return MakeSelectorButton(selector_items::kSegmentAndSegment);
}

QDDropDownButton* PointAndPointGeometrySelection::GetSelectorButton() {
    gtransform* t = Transform();
    // The plain list is used when no map links the points, and also for a similarity that is
    // neither a rotation nor a dilatation, since it has no single amount to offer. The last return
    // is thus left for maps that are not similarities.
    if (!t || (t->type() != gtype::kRotation && t->type() != gtype::kDilatation && t->is_similarity()))
        return MakeSelectorButton(selector_items::kPoints);
    if (t->type() == gtype::kRotation) return MakeSelectorButton(selector_items::kPointsByRotation);
    if (t->type() == gtype::kDilatation) return MakeSelectorButton(selector_items::kPointsByDilatation);
    return MakeSelectorButton(selector_items::kPointsByMap);
}

QDDropDownButton* PointAndCurveGeometrySelection::GetSelectorButton() {
    return MakeSelectorButton(selector_items::kPointAndCurve);
}

QDDropDownButton* LineAndConicGeometrySelection::GetSelectorButton() {
    return MakeSelectorButton(selector_items::kLineAndConic);
}

QDDropDownButton* MultiPolygonGeometrySelection::GetSelectorButton() {
    return MakeSelectorButton(selector_items::kClosedFigures);
}
