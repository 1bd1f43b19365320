#include "apps/geometry/GraphGeometrySelections.h"

#include "apps/geometry-objects/GPointPlot.h"
#include "apps/geometry/GeometrySelectorButtons.h"
#include "mathedit/CLinearMathObject.h"

QDDropDownButton* PointPlotGeometrySelection::GetSelectorButton() {
    return MakeSelectorButton(selector_items::kPointPlot);
}

QDString PointPlotGeometrySelection::AsString(uint16_t) {
    auto* plot = dynamic_cast<gpointplot*>(Object(0));
    return plot ? plot->AsString() : QDString();
}

void PointPlotGeometrySelection::AsMathInput(CLinearMathObject& result) {
    auto* plot = dynamic_cast<gpointplot*>(Object(0));
    if (plot) result = plot->AsMathInput();
    else GeometrySelection::AsMathInput(result);
}
