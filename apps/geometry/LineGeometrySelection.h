// A selected line or ray, a selected segment (a line between two end
// points) and a selected vector (a segment with a direction): slope,
// direction, equation, name, a segment's length and a vector's components;
// typed slopes, directions, lengths and components are held as constraints.
#pragma once

#include "apps/geometry-objects/GeometrySelection.h"

class LineGeometrySelection : public RemembersDisplayType<SingleEntityGeometrySelection, kSelectEquation> {
public:
    using RemembersDisplayType::RemembersDisplayType;

    int type() override { return 3; }
    QDDropDownButton* GetSelectorButton() override;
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
    // A typed equation of a line becomes the line's fixed value.
    bool LockEquation(constraint_engine* engine, QDString* text);
};

class SegmentGeometrySelection : public RemembersDisplayType<LineGeometrySelection, kSelectLength> {
public:
    using RemembersDisplayType::RemembersDisplayType;

    int type() override { return 1; }
    QDDropDownButton* GetSelectorButton() override;
    QDString AsString(uint16_t display_type) override;
    // A line's titles and "Length".
    QDString Title(uint16_t display_type) override;
    SCReal AsScalar(uint16_t display_type) override;
    bool IsScalar() override;
    // Between whole-number points, the line's equation as math ("y=2x-1");
    // otherwise the shown text.
    void AsMathInput(CLinearMathObject& result) override;
    edge* CorrespondingConstraint(QDString* text) override;

    using GeometrySelection::AsScalar;
};

class VectorGeometrySelection : public RemembersDisplayType<SegmentGeometrySelection, kSelectEquation> {
public:
    using RemembersDisplayType::RemembersDisplayType;

    int type() override { return 2; }
    // "(x,y)" for the components; the rest as a segment.
    QDString AsString(uint16_t display_type) override;
    s_vector AsVector(uint16_t display_type) override;
    bool IsVector() override { return m_display_type == kSelectEquation; }
    // A column matrix, x above y.
    void AsMathInput(CLinearMathObject& result) override;
    edge* CorrespondingConstraint(QDString* text) override;
    bool OnLockConstraint(constraint_engine* engine, QDString* text) override;
    void OnUnlockConstraint(constraint_engine* engine) override;
    bool IsLocked(constraint_engine* engine) override;
};
