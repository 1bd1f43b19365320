/*
 * Shows a selected circle or arc as measures, equation or name, and turns typed values back into
 * constraints on it. The three measures all rest on the radius: AsScalar computes them from it,
 * and GetRadius inverts the same formulas, with ArcFactor scaling both ways for arcs.
 * OnLockConstraint changes the object, asks the engine to solve, and puts the old values back when
 * the result is not 0. The lock state lives in the object as radius_fixed and locked; m_locked is
 * a copy that IsLocked refreshes.
 */
#include "apps/geometry/CircleGeometrySelection.h"

#include <cstring>

#include "apps/geometry-engine/BasicGeomobj.h"
#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry-objects/GArc.h"
#include "apps/geometry-objects/GeomFactory.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCircle.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/UnaryMathObject.h"
#include "mathedit/VectoredCompoundLinearMathObject.h"
#include "system/Messages.h"
#include "apps/geometry/GeometrySelectorButtons.h"

namespace {

SCReal Pi() { return acos(plane::Int(-1)); }

} // namespace

bool CircleGeometrySelection::IsArc() { return dynamic_cast<garc*>(Object(0)) != nullptr; }

// The arc's angle is in radians, so a half turn gives Pi / (2 * Pi) = 1/2 and a quarter turn gives
// 1/4.
SCReal CircleGeometrySelection::ArcFactor() {
    if (auto* arc = dynamic_cast<garc*>(Object(0))) return arc->angle() / (plane::Int(2) * Pi());
    return plane::Int(1);
}

SCReal CircleGeometrySelection::AsScalar(uint16_t display_type) {
    gobject* o = Object(0);
    // A missing object, or one that does not exist in the current state of the drawing, gives the
    // default SCReal instead of a measure of stale coordinates.
    if (!o || !o->exists()) return SCReal();
    const SCReal r = o->as_circle().r;
    switch (display_type) {
    case kSelectArea:
        // For an arc this is the sector area: radius 2 and a quarter turn give Pi * 4 / 4 = Pi.
        return Pi() * r * r * ArcFactor();
    case kSelectCircumference:
        return plane::Int(2) * Pi() * r * ArcFactor();
    case kSelectRadius:
        return r;
    default:
        return SCReal();
    }
}

QDString CircleGeometrySelection::AsString(uint16_t display_type) {
    gobject* o = Object(0);
    if (!o) return QDString();
    if (IsMeasure(display_type)) return AsScalar(display_type).AsRoundedString(7);
    if (display_type == kSelectName) return o->get_name();
    // Any display type that is neither a measure nor the name falls through to the equation.
    return o->as_circle().equation_as_string(0);
}

QDString CircleGeometrySelection::Title(uint16_t display_type) {
    switch (display_type) {
    case kSelectArea:
        return QDString(GetLang(1373));
    case kSelectCircumference:
        return QDString(GetLang(1372));
    case kSelectRadius:
        return QDString(GetLang(841));
    default:
        return QDString();
    }
}

// Builds the equation piece by piece, with real power objects in place of "^2". For "x^2+y^2=9"
// the pieces are "x", a square, "+y", a square and "=9". Text with another beginning, such as a
// name or a measure, goes to the base class.
void CircleGeometrySelection::AsMathInput(CLinearMathObject& result) {
    const QDString equation = DefaultString();
    const char* text = equation.Text();
    // The equation text starts "x^2+y^2"; the squares are raised here.
    if (!text || std::strncmp(text, "x^2+y^2", 7) != 0) {
        GeometrySelection::AsMathInput(result);
        return;
    }
    auto join = [](const CLinearMathObject& a, LinearMathObject* b) {
        return VectoredCompoundLinearMathObject::ConcatenateUsingCompound(a, CLinearMathObject(b), nullptr);
    };
    auto square = [] { return new PowerMathObject(CLinearMathObject(new StringMathObject("2"))); };
    CLinearMathObject math(new StringMathObject("x"));
    math = join(math, square());
    math = join(math, new StringMathObject("+y"));
    math = join(math, square());
    // Skips the 7 characters matched above. The pointer leads into equation, which must therefore
    // live until this line.
    result = join(math, new StringMathObject(text + 7));
}

bool CircleGeometrySelection::IsScalar() { return IsMeasure(m_display_type); }

bool CircleGeometrySelection::GetRadius(QDString* text, SCReal& radius) {
    SCReal value;
    // Zero and negative values are refused here, which also keeps the square root below to
    // positive input.
    if (!AsScalar(text, value) || !(SCReal() < value)) return false;
    // Inverts AsScalar: for a full circle, a circumference of 6 * Pi or an area of 9 * Pi both
    // give radius 3. Callers check IsMeasure first, since any other display type would be taken as
    // a radius.
    if (m_display_type == kSelectCircumference) radius = value / ArcFactor() / (plane::Int(2) * Pi());
    else if (m_display_type == kSelectArea) radius = sqrt(value / ArcFactor() / Pi());
    else radius = value;
    return true;
}

edge* CircleGeometrySelection::CorrespondingConstraint(QDString* text) {
    gobject* o = Object(0);
    if (!o || !IsMeasure(m_display_type)) return nullptr;
    SCReal r = o->as_circle().r;
    // Without text the constraint takes the current radius; text that gives no positive radius
    // yields no constraint at all.
    if (text && !GetRadius(text, r)) return nullptr;
    return new gradius(o, r);
}

bool CircleGeometrySelection::OnLockConstraint(constraint_engine* engine, QDString* text) {
    auto* c = dynamic_cast<gbasic_geomobj*>(Object(0));
    if (!c) return m_locked = false;
    // An arc's length and sector area depend on its angle as well as its radius, so they are
    // refused before anything is changed.
    if ((m_display_type == kSelectArea || m_display_type == kSelectCircumference) && IsArc()) return m_locked = false;
    if (m_display_type == kSelectEquation) return LockEquation(engine, text);
    if (m_display_type == kSelectName) {
        c->name(text ? *text : QDString());
        return m_locked = true;
    }
    if (!IsMeasure(m_display_type)) return GeometrySelection::OnLockConstraint(engine, text);
    // A radius that is already fixed counts as locked and the text is not read; a new value takes
    // effect only after an unlock.
    if (c->radius_fixed()) return m_locked = true;
    SCReal r;
    if (!engine || !GetRadius(text, r)) return m_locked = false;
    // Must be read before fix_radius, as it is the only record of the radius to go back to.
    const SCReal before = c->radius();
    engine->fix_radius(c, r);
    if (engine->resolve_constraints() == 0) return m_locked = true;
    // The drawing cannot take the radius: the old one back, and free.
    c->set_radius(before);
    c->set_radius_fixed(false);
    engine->set_dirty();
    return m_locked = false;
}

bool CircleGeometrySelection::LockEquation(constraint_engine* engine, QDString* text) {
    auto* c = dynamic_cast<gbasic_geomobj*>(Object(0));
    GeomFactory factory(text ? text->Text() : "", false, true);
    gobject* made = factory.CreateObject();
    // Holds the made object from here on, so the early return below needs no cleanup of its own.
    // Only its centre and radius are copied into the selected circle.
    SCGObject discarded(made);
    // The text must yield exactly a basic circle; a line, a point or unreadable text is refused
    // with the drawing untouched.
    if (!c || !engine || !made || made->type() != gtype::kBasicCircle) return m_locked = false;
    const s_point centre = c->get_center();
    const SCReal radius = c->radius();
    c->set_center(s_point(made->as_circle().cx, made->as_circle().cy));
    c->set_radius(made->radius());
    c->set_locked(true);
    // The centre and radius were set directly on the object, so the engine has to be told before
    // it solves.
    engine->set_dirty();
    if (engine->resolve_constraints() == 0) {
        // The constructions go on from the new value; the value saved for
        // undo stays the one before the lock, so that Undo takes it back.
        c->previous_value = c->value;
        return m_locked = true;
    }
    // The drawing cannot take the circle: the old one back, and free.
    c->set_center(centre);
    c->set_radius(radius);
    c->set_locked(false);
    engine->set_dirty();
    return m_locked = false;
}

void CircleGeometrySelection::OnUnlockConstraint(constraint_engine* engine) {
    gobject* o = Object(0);
    if (IsMeasure(m_display_type)) {
        // A radius, circumference and area share one flag, so unlocking any of them frees all
        // three.
        if (o) o->set_radius_fixed(false);
    } else if (m_display_type == kSelectEquation) {
        if (o) o->set_locked(false);
    } else {
        GeometrySelection::OnUnlockConstraint(engine);
    }
    m_locked = false;
}

bool CircleGeometrySelection::IsLocked(constraint_engine* engine) {
    gobject* o = Object(0);
    if ((m_display_type == kSelectArea || m_display_type == kSelectCircumference) && IsArc()) return m_locked = false;
    if (IsMeasure(m_display_type)) return m_locked = o && o->radius_fixed();
    if (m_display_type == kSelectEquation) return m_locked = o && o->locked();
    // A name is no constraint: it never shows as locked, even right after OnLockConstraint has
    // stored it.
    if (m_display_type == kSelectName) return m_locked = false;
    return GeometrySelection::IsLocked(engine);
}

QDDropDownButton* CircleGeometrySelection::GetSelectorButton() { return MakeSelectorButton(selector_items::kCircle); }
