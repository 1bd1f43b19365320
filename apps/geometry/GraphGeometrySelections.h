// Selected graphs of a drawing. A point plot shows and copies its points as
// a matrix of rows (x, y).
#pragma once

#include "apps/geometry-objects/GeometrySelection.h"

class PointPlotGeometrySelection : public RemembersDisplayType<SingleEntityGeometrySelection, kSelectEquation> {
public:
    using RemembersDisplayType::RemembersDisplayType;

    int type() override { return 12; }
    QDDropDownButton* GetSelectorButton() override;
    QDString AsString(uint16_t display_type) override;
    void AsMathInput(CLinearMathObject& result) override;
};
