// One selected point: its coordinates (or name) in the measurement box, and
// a typed position that moves the point and fixes it there.
#pragma once

#include "apps/geometry-objects/GeometrySelection.h"

class PointGeometrySelection : public SingleEntityGeometrySelection {
public:
    using SingleEntityGeometrySelection::SingleEntityGeometrySelection;

    static constexpr uint16_t kStartDisplayType = kSelectCoordinates;
    // The display type the last point selection showed.
    static inline uint16_t m_last_display_type = kStartDisplayType;

    int type() override { return 7; }
    void OnChangedDisplayType() override { m_last_display_type = m_display_type; }
    uint16_t LastDisplayType() override { return m_last_display_type; }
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
