// A selected circle or arc: radius, circumference, area (an arc's arc
// length and sector area), equation and name. A typed radius,
// circumference or area fixes the radius; an arc's measures are not
// locked.
#pragma once

#include "apps/geometry-objects/GeometrySelection.h"

class CircleGeometrySelection : public RemembersDisplayType<SingleEntityGeometrySelection, kSelectRadius> {
public:
    using RemembersDisplayType::RemembersDisplayType;

    int type() override { return 4; }
    QDDropDownButton* GetSelectorButton() override;
    QDString AsString(uint16_t display_type) override;
    QDString Title(uint16_t display_type) override;
    SCReal AsScalar(uint16_t display_type) override;
    bool IsScalar() override;
    // The equation with raised squares.
    void AsMathInput(CLinearMathObject& result) override;
    edge* CorrespondingConstraint(QDString* text) override;
    bool OnLockConstraint(constraint_engine* engine, QDString* text) override;
    void OnUnlockConstraint(constraint_engine* engine) override;
    bool IsLocked(constraint_engine* engine) override;

    // The radius that gives the typed value of the current display type;
    // false unless the value is a number above 0.
    bool GetRadius(QDString* text, SCReal& radius);

    using GeometrySelection::AsScalar;

private:
    bool IsArc();
    // A typed equation of a circle gives the fixed centre and radius.
    bool LockEquation(constraint_engine* engine, QDString* text);
    // 1 for a circle, the share of a whole turn for an arc.
    SCReal ArcFactor();
    bool IsMeasure(uint16_t display_type) const {
        return display_type == kSelectArea || display_type == kSelectCircumference || display_type == kSelectRadius;
    }
};
