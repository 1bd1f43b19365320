// A selected polygon, of the drawing (explicit) or made by the selector from
// selected sides or points: perimeter and area ("**" first when the outline
// crosses itself), and its vertices as a matrix.
#pragma once

#include "apps/geometry-objects/GeometrySelection.h"

class gpolygon;

class PolygonGeometrySelection : public RemembersDisplayType<SingleEntityGeometrySelection, kSelectArea> {
public:
    PolygonGeometrySelection() = default;
    PolygonGeometrySelection(gobject* polygon, bool is_explicit)
        : RemembersDisplayType(polygon), m_explicit(is_explicit) {}

    int type() override { return 6; }
    QDDropDownButton* GetSelectorButton() override;
    QDString AsString(uint16_t display_type) override;
    QDString Title(uint16_t display_type) override;
    SCReal AsScalar(uint16_t display_type) override;
    bool IsScalar() override;
    // Two rows, x above y, a column per vertex (4 digits).
    void AsMathInput(CLinearMathObject& result) override;
    // Whether the polygon would go with a part marked for deletion; the
    // polygon's own mark stays as it was.
    bool MemberIsMarkedForDeletion() override;
    // The drawing's polygon with the same sides, or null.
    gpolygon* IsExplicit(constraint_engine* engine);

    using GeometrySelection::AsScalar;

    bool m_explicit = false;
};
