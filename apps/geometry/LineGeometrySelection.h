// A selected line or ray, and a selected segment (a line between two end
// points): slope, direction, equation, name and, for a segment, length;
// typed slopes, directions and lengths are held as constraints.
#pragma once

#include "apps/geometry-objects/GeometrySelection.h"

class LineGeometrySelection : public RemembersDisplayType<SingleEntityGeometrySelection, kSelectEquation> {
public:
    using RemembersDisplayType::RemembersDisplayType;

    int type() override { return 3; }
    QDString AsString(uint16_t display_type) override;
    QDString Title(uint16_t display_type) override;
    SCReal AsScalar(uint16_t display_type) override;
    bool IsScalar() override;
    edge* CorrespondingConstraint(QDString* text) override;
    bool OnLockConstraint(constraint_engine* engine, QDString* text) override;
    void OnUnlockConstraint(constraint_engine* engine) override;
    bool IsLocked(constraint_engine* engine) override;

    using GeometrySelection::AsScalar;

protected:
    // The unit direction of the line value, (b, -a) normalised.
    s_vector Direction();
    // The infinity sign (with "-" when pointing down) or the rounded slope.
    QDString SlopeText();
};

class SegmentGeometrySelection : public RemembersDisplayType<LineGeometrySelection, kSelectLength> {
public:
    using RemembersDisplayType::RemembersDisplayType;

    int type() override { return 1; }
    QDString AsString(uint16_t display_type) override;
    SCReal AsScalar(uint16_t display_type) override;
    bool IsScalar() override;
    edge* CorrespondingConstraint(QDString* text) override;

    using GeometrySelection::AsScalar;
};
