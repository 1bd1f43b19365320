// A selected ellipse, three-point ellipse or central conic: circumference
// and area (ellipses only), equation and name. A typed equation of a conic
// of a fitting kind becomes the object's fixed value; a typed equation that
// is no such conic changes nothing and is refused.
#pragma once

#include "apps/geometry-objects/GeometrySelection.h"

class EllipseGeometrySelection : public RemembersDisplayType<SingleEntityGeometrySelection, kSelectEquation> {
public:
    using RemembersDisplayType::RemembersDisplayType;

    int type() override { return 5; }
    QDDropDownButton* GetSelectorButton() override;
    QDString AsString(uint16_t display_type) override;
    QDString Title(uint16_t display_type) override;
    SCReal AsScalar(uint16_t display_type) override;
    bool IsScalar() override;
    bool OnLockConstraint(constraint_engine* engine, QDString* text) override;
    void OnUnlockConstraint(constraint_engine* engine) override;
    bool IsLocked(constraint_engine* engine) override;

    using GeometrySelection::AsScalar;
};
