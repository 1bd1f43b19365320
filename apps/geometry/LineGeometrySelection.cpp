/*
 * Turns a selected line, segment or vector into text, numbers and copied math, and turns typed
 * values back into changes of the drawing. The display type picks the quantity; a class handles
 * those it treats differently and passes the others to its base, from vector to segment to line. A
 * line's direction is worked out from its coefficients, a segment's direction and length from its
 * end points. Measured quantities become constraint edges made by CorrespondingConstraint. A
 * line's equation is instead held by a locked flag on the object, and a name is simply written to
 * it.
 */
#include "apps/geometry/LineGeometrySelection.h"

#include <string>

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry-engine/BasicGeomobj.h"
#include "apps/geometry-objects/GeomFactory.h"
#include "apps/geometry-objects/GeometrySelectionText.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/graphics/GraphAngles.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SLine.h"
#include "apps/shared/TextToMath.h"
#include "cas/kernel/QDExpression.h"
#include "cas/kernel/Modes.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MatrixMathObject.h"
#include "mathedit/StringMathObject.h"
#include "system/GeometrySetupFlags.h"
#include "system/Messages.h"
#include "apps/geometry/GeometrySelectorButtons.h"

namespace {

// The calculator's infinity sign.
constexpr const char* kInfinity = "\xEE\x05";

// The angle of v in [0, 2 pi), in the measurement angle unit.
SCReal DirectionAngle(const s_vector& v) {
    // atan2 gives negative angles below the x axis, which angle_2pi brings into the range before
    // the unit is applied. For (0, -1) it gives -pi/2, which becomes 3 pi/2 and shows as 270 in
    // degrees.
    return RadiansToDisplay(angle_2pi(atan2(v.y, v.x)));
}

} // namespace

// ---- line ------------------------------------------------------------------

s_vector LineGeometrySelection::Direction() {
    gobject* o = Object(0);
    const s_line l = o ? o->as_line() : s_line();
    // The coefficients (a, b) are normal to the line, so the direction is that normal turned by a
    // right angle. For a = -2, b = 1 it is (1, 2) before normalising, a slope of 2. Coefficients
    // of opposite sign give the same slope but the opposite direction.
    s_vector d = -s_vector(l.a, l.b).perpendicular();
    d.normalise();
    return d;
}

QDString LineGeometrySelection::SlopeText() {
    const s_vector d = Direction();
    // Tested before dividing, since a vertical line has an x part near zero. The sign tells which
    // way the line points, and CorrespondingConstraint reads the same two strings back.
    if (istiny(d.x)) return QDString(d.y < SCReal() ? "-\xEE\x05" : kInfinity);
    return (d.y / d.x).AsRoundedString(7);
}

QDString LineGeometrySelection::AsString(uint16_t display_type) {
    gobject* o = Object(0);
    if (!o) return QDString();
    switch (display_type) {
    case kSelectDirection:
        return DirectionAngle(Direction()).AsRoundedString(7);
    case kSelectSlope:
        return SlopeText();
    case kSelectName:
        return o->get_name();
    default:
        return o->as_line().equation_as_string(1);
    }
}

QDString LineGeometrySelection::Title(uint16_t display_type) {
    switch (display_type) {
    case kSelectSlope:
        return QDString(GetLang(1370));
    case kSelectEquation:
        return QDString(GetLang(1371));
    case kSelectDirection:
        return QDString(GetLang(1369));
    default:
        return QDString();
    }
}

QDString SegmentGeometrySelection::Title(uint16_t display_type) {
    return display_type == kSelectLength ? QDString(GetLang(1368)) : LineGeometrySelection::Title(display_type);
}

// Zero is returned for a missing object as well as for a display type that has no number; IsScalar
// tells which types have one.
SCReal LineGeometrySelection::AsScalar(uint16_t display_type) {
    gobject* o = Object(0);
    if (!o || !o->exists()) return SCReal();
    const s_vector d = Direction();
    if (display_type == kSelectSlope) return d.y / d.x;
    if (display_type == kSelectDirection) return DirectionAngle(d);
    return SCReal();
}

bool LineGeometrySelection::IsScalar() {
    return m_display_type == kSelectDirection || m_display_type == kSelectSlope;
}

// Returns a newly made edge, or null for a missing line, unacceptable text or a display type
// without a constraint. Without text the edge is still made, with the direction (1, 0).
edge* LineGeometrySelection::CorrespondingConstraint(QDString* text) {
    gobject* line = Object(0);
    if (!line) return nullptr;
    if (m_display_type == kSelectSlope) {
        s_vector v(plane::Int(1), SCReal());
        // The infinity signs are compared before the text is read as a number, because a vertical
        // direction cannot be written as (1, m). Their sign already gives the orientation, so no
        // turning follows.
        if (text && text->Compare(kInfinity) == 0) return new gdirection(line, s_vector(SCReal(), plane::Int(1)));
        if (text && text->Compare("-\xEE\x05") == 0) return new gdirection(line, s_vector(SCReal(), plane::Int(-1)));
        if (text) {
            SCReal m;
            AsScalar(text, m);
            if (!AcceptableNumber(m)) return nullptr;
            v = s_vector(plane::Int(1), m);
            v.normalise();
            // Keep the line's orientation.
            const s_line l = line->as_line();
            // With ^ as the cross product, this equals the dot product of v and the line's present
            // direction (b, -a). For a = 2, b = -1 the line points along (-1, -2); a typed slope
            // of 1 gives 1 * -1 - 1 * 2 = -3 before normalising, so v is turned to point down as
            // well.
            if ((v ^ s_vector(l.a, l.b)) < SCReal()) v = -v;
        }
        return new gdirection(line, v);
    }
    if (m_display_type == kSelectDirection) {
        SCReal theta;
        if (text) {
            // Directions are typed in the measurement angle unit.
            const int saved = alg_get_angle_mode();
            const int format = GetGeometryAngleFormat();
            // The CAS mode is set just for reading the text, so that an expression typed there is
            // evaluated in the unit used for measuring.
            alg_set_angle_mode(format == 2 ? 2 : format != 0 ? 1 : 0);
            theta = SCReal(*text);
            // Restored before the text can be refused, so no return leaves the CAS in the other
            // mode.
            alg_set_angle_mode(saved);
            if (!theta.IsFinite() || !AcceptableNumber(theta)) return nullptr;
            theta = DisplayToRadians(theta);
        }
        // A typed direction states which way the line points, so it is not turned to match the old
        // orientation. In degrees, 90 becomes pi/2 and gives (0, 1).
        return new gdirection(line, s_vector(cos(theta), sin(theta)));
    }
    return nullptr;
}

bool LineGeometrySelection::OnLockConstraint(constraint_engine* engine, QDString* text) {
    // A name needs no constraint and no engine. Missing text clears the name, and IsLocked answers
    // false for a name even after this returns true.
    if (m_display_type == kSelectName) {
        gobject* o = Object(0);
        if (!o) return m_locked = false;
        o->name(text ? *text : QDString());
        o->set_ui(gobject::kNameShown, true);
        return m_locked = true;
    }
    if (m_display_type == kSelectEquation) return LockEquation(engine, text);
    return GeometrySelection::OnLockConstraint(engine, text);
}

bool LineGeometrySelection::LockEquation(constraint_engine* engine, QDString* text) {
    auto* line = dynamic_cast<gbasic_geomobj*>(Object(0));
    GeomFactory factory(text ? text->Text() : "", false, true);
    gobject* made = factory.CreateObject();
    // Holds the object built from the text until this method returns; just its line value is used.
    SCGObject discarded(made);
    // Not a line: the base finds no constraint for the equation and says so.
    if (!line || !engine || !made || made->type() != gtype::kLine)
        return GeometrySelection::OnLockConstraint(engine, text);
    s_line l = made->as_line();
    // The dot product of the two normals is negative when they point opposite ways. Typed
    // coefficients (-2, 1) against the present (2, -1) give -5, so the new line is negated, which
    // is the same line with the old direction.
    const s_line now = line->as_line();
    // The line keeps its orientation.
    if (l.a * now.a + l.b * now.b < SCReal()) l = -l;
    // Copied before set_line overwrites it, as the way back when the constraints cannot be met.
    const basic_geomobj before = line->value;
    line->set_line(l);
    // Locked before resolving, so that the rest of the drawing has to fit the line. A result of 0
    // from the engine means that it did.
    line->set_locked(true);
    engine->set_dirty();
    if (engine->resolve_constraints() == 0) {
        // The constructions go on from the new value; the value saved for
        // undo stays the one before the lock, so that Undo takes it back.
        line->previous_value = line->value;
        return m_locked = true;
    }
    // The drawing cannot hold the line there: back where it was, free.
    line->value = before;
    line->set_locked(false);
    engine->set_dirty();
    return m_locked = false;
}

void LineGeometrySelection::OnUnlockConstraint(constraint_engine* engine) {
    // An equation is held by the object's flag and has no edge to remove, so the base is not
    // called. The next IsLocked call reads the flag again.
    if (m_display_type == kSelectEquation) {
        if (gobject* o = Object(0)) o->set_locked(false);
        return;
    }
    GeometrySelection::OnUnlockConstraint(engine);
    m_locked = false;
}

// Refreshes m_locked on the way. For an equation the object's own flag decides, not a constraint
// in the engine.
bool LineGeometrySelection::IsLocked(constraint_engine* engine) {
    gobject* o = Object(0);
    if (m_display_type == kSelectName) return m_locked = false;
    if (m_display_type == kSelectEquation) return m_locked = o && o->locked();
    return GeometrySelection::IsLocked(engine);
}

// ---- segment ---------------------------------------------------------------

SCReal SegmentGeometrySelection::AsScalar(uint16_t display_type) {
    auto* s = dynamic_cast<gsegment*>(Object(0));
    if (!s || !s->exists() || !s->p1() || !s->p2()) return SCReal();
    // Taken from the first end to the second, so the direction follows the order of the ends and
    // not the signs of the line's coefficients. From (0, 0) to (-3, -4) the length is 5 and the
    // direction about 233.13 degrees.
    const s_vector along = s->p2()->as_point() - s->p1()->as_point();
    if (display_type == kSelectDirection) {
        s_vector d = along;
        d.normalise();
        return DirectionAngle(d);
    }
    if (display_type == kSelectSlope) return LineGeometrySelection::AsScalar(display_type);
    if (display_type == kSelectLength) return along.length();
    return SCReal();
}

QDString SegmentGeometrySelection::AsString(uint16_t display_type) {
    // These two go through the segment's own AsScalar; the line's text would take the direction
    // from the coefficients.
    if (display_type == kSelectDirection || display_type == kSelectLength)
        return AsScalar(display_type).AsRoundedString(7);
    return LineGeometrySelection::AsString(display_type);
}

bool SegmentGeometrySelection::IsScalar() {
    return m_display_type == kSelectLength || LineGeometrySelection::IsScalar();
}

void SegmentGeometrySelection::AsMathInput(CLinearMathObject& result) {
    auto* s = dynamic_cast<gsegment*>(Object(0));
    // The equation is built from whole numbers alone; for other end points, or missing ones, the
    // base decides what is copied.
    if (!s || !s->p1() || !s->p2() || !s->p1()->as_point().IsIntegerPoint() ||
        !s->p2()->as_point().IsIntegerPoint()) {
        GeometrySelection::AsMathInput(result);
        return;
    }
    const s_point p = s->p1()->as_point();
    const s_point q = s->p2()->as_point();
    const int x1 = floor(p.x).AsInt();
    const int y1 = floor(p.y).AsInt();
    const int x2 = floor(q.x).AsInt();
    const int y2 = floor(q.y).AsInt();
    std::string text;
    // Comes first because the slope below divides by x2 - x1. Ends that coincide also land here
    // and give "x=".
    if (x1 == x2) {
        text = "x=" + std::to_string(x1);
    } else if (y1 == y2) {
        text = "y=" + std::to_string(y1);
    } else {
        // y = x*m + y1 - m*x1 with m kept a fraction; the CAS simplifies it.
        const std::string m = std::to_string(y2 - y1) + "/" + std::to_string(x2 - x1);
        const std::string times = plane::kTimes;
        // For (1, 1) and (3, 5), m is "4/2" and the text stands for x * 4/2 + 1 - 4/2 * 1, which
        // simplifies to 2x - 1.
        text = "y=x" + times + m + "+" + std::to_string(y1) + "-" + m + times + std::to_string(x1);
    }
    const QDString simplified = QDExpression(QDString(text.c_str()), 1).AsString();
    result = QDString_to_LinearMathObject(simplified, false, false, true);
}

edge* SegmentGeometrySelection::CorrespondingConstraint(QDString* text) {
    if (m_display_type != kSelectLength) return LineGeometrySelection::CorrespondingConstraint(text);
    auto* s = dynamic_cast<gsegment*>(Object(0));
    if (!s || !s->p1() || !s->p2()) return nullptr;
    SCReal length;
    if (text) {
        AsScalar(text, length);
        // A segment of no length puts its ends together and takes the
        // figures built on it away: only a length above 0 is a length.
        if (!AcceptableNumber(length) || !(SCReal() < length)) return nullptr;
    }
    // The constraint ties the two end points, not the segment. Without text the length is zero,
    // since the test above applies to typed values only.
    return new gdistance(s->p1(), s->p2(), length);
}

// ---- vector ----------------------------------------------------------------

s_vector VectorGeometrySelection::AsVector(uint16_t) {
    gobject* o = Object(0);
    return o ? o->as_vector() : s_vector();
}

QDString VectorGeometrySelection::AsString(uint16_t display_type) {
    if (display_type != kSelectEquation) return SegmentGeometrySelection::AsString(display_type);
    const s_vector v = AsVector(display_type);
    QDString text("(");
    text += v.x.AsRoundedString(6);
    text += ",";
    text += v.y.AsRoundedString(6);
    text += ")";
    return text;
}

void VectorGeometrySelection::AsMathInput(CLinearMathObject& result) {
    const s_vector v = AsVector(m_display_type);
    auto* cells = new SMathInputArray(2, 1);
    // The cells hold the rounded text that AsString shows, not the full values.
    cells->SetElement(0, 0, CLinearMathObject(new StringMathObject(v.x.AsRoundedString(6))));
    cells->SetElement(1, 0, CLinearMathObject(new StringMathObject(v.y.AsRoundedString(6))));
    result = CLinearMathObject(new MatrixMathObject(CLinearMathObject(cells)));
}

edge* VectorGeometrySelection::CorrespondingConstraint(QDString* text) {
    if (m_display_type != kSelectEquation) return SegmentGeometrySelection::CorrespondingConstraint(text);
    auto* s = dynamic_cast<gsegment*>(Object(0));
    if (!s || !s->p1() || !s->p2()) return nullptr;
    s_vector v;
    // Text that does not read as a pair is refused. Without text the edge is made with a default
    // vector.
    if (text && !StringAsPoint(text, v)) return nullptr;
    return new gvector_difference(s->p1(), s->p2(), v);
}

bool VectorGeometrySelection::OnLockConstraint(constraint_engine* engine, QDString* text) {
    // A name can take the line's path, but there the equation type would lead to LockEquation,
    // while for a vector that type means its components.
    if (m_display_type == kSelectName) return LineGeometrySelection::OnLockConstraint(engine, text);
    // The components too go through the constraint, not the line's value.
    return GeometrySelection::OnLockConstraint(engine, text);
}

void VectorGeometrySelection::OnUnlockConstraint(constraint_engine* engine) {
    // Passes over the line's version, which for the equation type would just clear the object's
    // flag and leave the components' constraint in place.
    GeometrySelection::OnUnlockConstraint(engine);
}

bool VectorGeometrySelection::IsLocked(constraint_engine* engine) {
    if (m_display_type == kSelectName) return m_locked = false;
    // Asks the base directly for the same reason: the line's version would answer the equation
    // type from the object's locked flag.
    return GeometrySelection::IsLocked(engine);
}

QDDropDownButton* LineGeometrySelection::GetSelectorButton() { return MakeSelectorButton(selector_items::kLine); }

// Vectors offer the same items, the equation standing for the components.
QDDropDownButton* SegmentGeometrySelection::GetSelectorButton() { return MakeSelectorButton(selector_items::kSegment); }
