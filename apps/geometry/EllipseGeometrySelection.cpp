/*
 * Shows a selected conic as perimeter, area, equation or name, and lets a typed equation replace
 * its shape. The typed text is made into a temporary object whose conic is copied into the
 * selected one, provided the two kinds are compatible. The engine then solves, and a result other
 * than 0 brings the old conic back unlocked. The lock state of the equation is kept in the object,
 * and IsLocked reads it from there.
 */
#include "apps/geometry/EllipseGeometrySelection.h"

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-objects/GConic.h"
#include "apps/geometry-objects/GeomFactory.h"
#include "system/Messages.h"
#include "apps/geometry/GeometrySelectorButtons.h"

namespace {

bool IsConicMeasure(uint16_t display_type) {
    return display_type == kSelectArea || display_type == kSelectCircumference;
}

} // namespace

SCReal EllipseGeometrySelection::AsScalar(uint16_t display_type) {
    auto* e = dynamic_cast<gellipse*>(Object(0));
    // Unlike the equation and name, a measure needs the object to exist; otherwise the default
    // SCReal is returned.
    if (!e || !e->exists()) return SCReal();
    if (display_type == kSelectCircumference) return e->perimeter();
    if (display_type == kSelectArea) return e->area();
    return SCReal();
}

QDString EllipseGeometrySelection::AsString(uint16_t display_type) {
    auto* e = dynamic_cast<gellipse*>(Object(0));
    if (!e) return QDString();
    if (IsConicMeasure(display_type)) return AsScalar(display_type).AsRoundedString(7);
    if (display_type == kSelectName) return e->get_name();
    return e->conic.equation_as_string();
}

QDString EllipseGeometrySelection::Title(uint16_t display_type) {
    if (display_type == kSelectCircumference) return QDString(GetLang(1372));
    if (display_type == kSelectArea) return QDString(GetLang(1373));
    return QDString();
}

bool EllipseGeometrySelection::IsScalar() { return IsConicMeasure(m_display_type); }

bool EllipseGeometrySelection::OnLockConstraint(constraint_engine* engine, QDString* text) {
    auto* e = dynamic_cast<gellipse*>(Object(0));
    if (m_display_type == kSelectName) {
        if (!e) return m_locked = false;
        e->name(text ? *text : QDString());
        // Giving a name also makes it visible in the drawing.
        e->set_ui(gobject::kNameShown, true);
        return m_locked = true;
    }
    if (m_display_type != kSelectEquation) return GeometrySelection::OnLockConstraint(engine, text);
    GeomFactory factory(text ? text->Text() : "", false, true);
    gobject* made = factory.CreateObject();
    // Takes hold of the temporary object before the checks, so every return below leaves it to
    // this holder.
    SCGObject discarded(made);
    auto* conic = dynamic_cast<gellipse*>(made);
    // Only a conic of a kind the object can take changes it; anything else
    // (no conic at all included) leaves the drawing as it was and is
    // refused rather than reported as done.
    if (!e || !engine || !conic || !e->compatible_type(conic->conic)) return false;
    // Copied before the overwrite, as the rollback below has no other source for the old shape.
    const s_ellipse before = e->conic;
    e->conic = conic->conic;
    e->SetChangedByUser(true);
    e->set_locked(true);
    // The conic was replaced directly, so the engine must be marked dirty before it solves, and
    // again after the old shape is put back.
    engine->set_dirty();
    if (engine->resolve_constraints() == 0) return true;
    e->conic = before;
    e->set_locked(false);
    engine->set_dirty();
    return false;
}

void EllipseGeometrySelection::OnUnlockConstraint(constraint_engine* engine) {
    if (m_display_type == kSelectEquation) {
        // Only the flag is cleared; the conic keeps the shape it has.
        if (gobject* o = Object(0)) o->set_locked(false);
        return;
    }
    GeometrySelection::OnUnlockConstraint(engine);
}

bool EllipseGeometrySelection::IsLocked(constraint_engine* engine) {
    gobject* o = Object(0);
    // A name is no constraint, so it is never shown as locked.
    if (m_display_type == kSelectName) return m_locked = false;
    if (m_display_type == kSelectEquation) return m_locked = o && o->locked();
    return GeometrySelection::IsLocked(engine);
}

QDDropDownButton* EllipseGeometrySelection::GetSelectorButton() {
    auto* e = dynamic_cast<gellipse*>(Object(0));
    if (!e) return nullptr;
    // Goes by the conic's present type and not the object's class, so the button can change when a
    // typed equation changes the shape. Other types, such as degenerate ones, get no button, and
    // callers must expect null.
    switch (e->conic.type) {
    case CONIC_ELLIPSE:
        return MakeSelectorButton(selector_items::kEllipse);
    case CONIC_HYPERBOLA:
    case CONIC_PARABOLA:
        return MakeSelectorButton(selector_items::kOpenConic);
    default:
        return nullptr;
    }
}
