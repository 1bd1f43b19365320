// One selected point: its coordinates (or name) in the measurement box, and
// a typed position that moves the point and fixes it there.
#pragma once

#include "apps/geometry-objects/GeometrySelection.h"

class PointGeometrySelection : public RemembersDisplayType<SingleEntityGeometrySelection, kSelectCoordinates> {
public:
    using RemembersDisplayType::RemembersDisplayType;

    int type() override { return 7; }
    QDDropDownButton* GetSelectorButton() override;
    QDString AsString(uint16_t display_type) override;
    QDString StatusString() override { return AsString(0); }
    s_vector AsVector(uint16_t display_type) override;
    bool IsVector() override { return m_display_type != kSelectName; }
    // A column matrix, x above y.
    void AsMathInput(CLinearMathObject& result) override;
    bool OnLockConstraint(constraint_engine* engine, QDString* text) override;
    void OnUnlockConstraint(constraint_engine* engine) override;
    bool IsLocked(constraint_engine* engine) override;
};
