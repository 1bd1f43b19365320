/*
 * Turns the selected label of a drawing into text for display and puts typed text back into it.
 * The text and lock methods fetch Object(0) anew on each call and cast it, so an object that is
 * gone or of another kind gives empty text, a refusal or the base class's behaviour. AsString goes
 * by the display type it is handed, while OnLockConstraint goes by the stored m_display_type.
 * Locking a label's own text is a plain write to the label, with no solving of constraints started
 * here.
 */
#include "apps/geometry/AnnotationGeometrySelections.h"

#include "apps/geometry-objects/GAnnotation2D.h"
#include "apps/geometry-objects/GExpression.h"
#include "apps/geometry-objects/GMeasurement.h"
#include "apps/geometry/GeometrySelectorButtons.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/StringMathObject.h"
#include "system/Messages.h"
#include "toolkit/widgets/KitMessageWindow.h"

// ---- measurements and text labels ------------------------------------------

QDDropDownButton* MeasurementGeometrySelection::GetSelectorButton() {
    return MakeSelectorButton(selector_items::kMeasurement);
}

QDString MeasurementGeometrySelection::AsString(uint16_t display_type) {
    gobject* o = Object(0);
    if (auto* m = dynamic_cast<gmeasurement*>(o)) {
        if (display_type == kSelectName) return m->Caption();
        // Every item but the name joins caption and value with nothing between them: caption "AB="
        // and value "5" give "AB=5".
        QDString text = m->Caption();
        text += m->GetValueAsString();
        return text;
    }
    // The cast alone would also accept classes derived from gannotation; the type test keeps this
    // branch to plain annotations.
    if (auto* label = dynamic_cast<gannotation*>(o); label && o->type() == gtype::kAnnotation) return label->Caption();
    return QDString();
}

bool MeasurementGeometrySelection::OnLockConstraint(constraint_engine* engine, QDString* text) {
    auto* label = dynamic_cast<gannotation*>(Object(0));
    if (m_display_type != kSelectName || !label) return GeometrySelection::OnLockConstraint(engine, text);
    // A null text clears the caption, just as an empty one does.
    label->SetCaption(text ? *text : QDString());
    return true;
}

// ---- expression labels -----------------------------------------------------

QDDropDownButton* ExpressionGeometrySelection::GetSelectorButton() {
    return MakeSelectorButton(selector_items::kExpression);
}

QDString ExpressionGeometrySelection::AsString(uint16_t display_type) {
    auto* e = dynamic_cast<gexpression*>(Object(0));
    if (!e) return QDString();
    if (display_type == kSelectExpression) return e->GetExpressionString();
    QDString text = e->Caption();
    if (display_type != kSelectName) text += e->GetValueAsString();
    return text;
}

bool ExpressionGeometrySelection::OnLockConstraint(constraint_engine* engine, QDString* text) {
    auto* e = dynamic_cast<gexpression*>(Object(0));
    if (!e) return GeometrySelection::OnLockConstraint(engine, text);
    if (m_display_type == kSelectName) {
        e->SetCaption(text ? *text : QDString());
        return true;
    }
    if (m_display_type != kSelectExpression) return GeometrySelection::OnLockConstraint(engine, text);
    QDString error;
    // A negative result means the expression was accepted. Zero or above is a refusal: the box
    // shows the error and false goes back to the caller.
    if (e->SetExpressionString(engine, text ? *text : QDString(), error) < 0) return true;
    KitMessageWindow box(GetLang(340), nullptr, error.Text(), 34, 0, nullptr, 0, MessageWindowPlain);
    box.Execute();
    return false;
}

// ---- math labels -----------------------------------------------------------

QDDropDownButton* Annotation2DGeometrySelection::GetSelectorButton() {
    return MakeSelectorButton(selector_items::kAnnotation2D);
}

QDString Annotation2DGeometrySelection::AsString(uint16_t) {
    auto* a = dynamic_cast<gannotation2D*>(Object(0));
    return a ? a->AsString() : QDString();
}

void Annotation2DGeometrySelection::AsMathInput(CLinearMathObject& result) {
    auto* a = dynamic_cast<gannotation2D*>(Object(0));
    if (a) result = a->AsMathInput();
    else GeometrySelection::AsMathInput(result);
}

bool Annotation2DGeometrySelection::OnLockConstraint(constraint_engine*, QDString* text) {
    auto* a = dynamic_cast<gannotation2D*>(Object(0));
    // The assignment is intended: m_locked is set and the same value is returned.
    if (!a) return m_locked = false;
    a->Set(CLinearMathObject(new StringMathObject(text ? *text : QDString())));
    return m_locked = true;
}
