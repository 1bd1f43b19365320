// Selected labels of a drawing: a measurement or text label (its caption,
// and a measurement's value), an expression label (its caption, value and
// editable expression) and a math label (its math text).
#pragma once

#include "apps/geometry-objects/GeometrySelection.h"

class MeasurementGeometrySelection : public RemembersDisplayType<SingleEntityGeometrySelection, kSelectName> {
public:
    using RemembersDisplayType::RemembersDisplayType;

    int type() override { return 22; }
    QDDropDownButton* GetSelectorButton() override;
    QDString AsString(uint16_t display_type) override;
    // The name item sets the caption.
    bool OnLockConstraint(constraint_engine* engine, QDString* text) override;
};

class ExpressionGeometrySelection : public RemembersDisplayType<SingleEntityGeometrySelection, kSelectExpression> {
public:
    using RemembersDisplayType::RemembersDisplayType;

    int type() override { return 23; }
    QDDropDownButton* GetSelectorButton() override;
    QDString AsString(uint16_t display_type) override;
    // A typed expression the label refuses shows its error and changes
    // nothing.
    bool OnLockConstraint(constraint_engine* engine, QDString* text) override;
    bool ReportsRefusedLock() override { return m_display_type == kSelectExpression; }
};

class Annotation2DGeometrySelection : public RemembersDisplayType<SingleEntityGeometrySelection, kSelectAnnotation> {
public:
    using RemembersDisplayType::RemembersDisplayType;

    int type() override { return 24; }
    QDDropDownButton* GetSelectorButton() override;
    QDString AsString(uint16_t display_type) override;
    void AsMathInput(CLinearMathObject& result) override;
    // The typed text becomes the label's math text.
    bool OnLockConstraint(constraint_engine* engine, QDString* text) override;
};
