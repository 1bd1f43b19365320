/*
 * Reads one selected point as text, vector or column matrix, and turns a typed position into a
 * locked one. Each method takes the point from Object(0) and copes with null. Locking moves the
 * point, sets its lock and has the engine solve; if that fails, the old position returns. m_locked
 * holds the last outcome, and IsLocked recomputes it from the point itself.
 */
#include "apps/geometry/PointGeometrySelection.h"

#include <string>

#include "apps/geometry-engine/BasicGeomobj.h"
#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-objects/GeometrySelectionText.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MatrixMathObject.h"
#include "mathedit/StringMathObject.h"
#include "apps/geometry/GeometrySelectorButtons.h"

QDString PointGeometrySelection::AsString(uint16_t display_type) {
    gobject* p = Object(0);
    if (!p) return QDString();
    if (display_type == kSelectName) return p->get_name();
    const s_point at = p->as_point();
    const std::string text =
        std::string("[") + at.x.AsRoundedString(6).Text() + "," + at.y.AsRoundedString(6).Text() + "]";
    return QDString(text.c_str());
}

s_vector PointGeometrySelection::AsVector(uint16_t) {
    gobject* p = Object(0);
    if (!p) return s_vector();
    const s_point at = p->as_point();
    return s_vector(at.x, at.y);
}

void PointGeometrySelection::AsMathInput(CLinearMathObject& result) {
    const s_vector at = AsVector(m_display_type);
    auto* cells = new SMathInputArray(2, 1);
    cells->SetElement(0, 0, CLinearMathObject(new StringMathObject(at.x.AsRoundedString(6))));
    cells->SetElement(1, 0, CLinearMathObject(new StringMathObject(at.y.AsRoundedString(6))));
    result = CLinearMathObject(new MatrixMathObject(CLinearMathObject(cells)));
}

bool PointGeometrySelection::OnLockConstraint(constraint_engine* engine, QDString* text) {
    // The cast gives access to value and previous_value, which the undo handling further down
    // needs; an object of another kind is refused.
    auto* p = dynamic_cast<gbasic_geomobj*>(Object(0));
    if (!p) {
        m_locked = false;
        return false;
    }
    // Naming needs no engine, so a null one is accepted here, and a null text gives an empty name.
    if (m_display_type == kSelectName) {
        // Renamed only: whether the name shows is left as it was.
        p->name(text ? *text : QDString());
        m_locked = true;
        return true;
    }
    // A point that is already locked keeps its position: the text is not parsed, and the call
    // still reports success.
    if (p->locked()) {
        m_locked = true;
        return true;
    }
    s_vector v;
    // Both conditions are tested before anything changes, so text that is no point leaves the
    // drawing untouched.
    if (!engine || !StringAsPoint(text, v)) {
        m_locked = false;
        return false;
    }
    const s_point before = p->as_point();
    p->set_point(s_point(v.x, v.y));
    p->set_locked(true);
    p->set_temporarily_fixed(false);
    engine->set_dirty();
    if (engine->resolve_constraints() == 0) {
        // The constructions go on from the new value; the value saved for
        // undo stays the one before the lock, so that Undo takes it back.
        p->previous_value = p->value;
        m_locked = true;
        return true;
    }
    // The drawing cannot hold the point there: back where it was, free.
    p->set_point(before);
    // Points locked on entry have returned above, so false is the state this one came in with.
    p->set_locked(false);
    engine->set_dirty();
    m_locked = false;
    return false;
}

void PointGeometrySelection::OnUnlockConstraint(constraint_engine*) {
    if (m_display_type == kSelectName) return;
    if (gobject* p = Object(0)) p->set_locked(false);
    m_locked = false;
}

bool PointGeometrySelection::IsLocked(constraint_engine*) {
    gobject* p = Object(0);
    // While the name is shown the answer is false, even if the position is locked.
    m_locked = m_display_type != kSelectName && p && p->locked();
    return m_locked;
}

QDDropDownButton* PointGeometrySelection::GetSelectorButton() { return MakeSelectorButton(selector_items::kPoint); }
