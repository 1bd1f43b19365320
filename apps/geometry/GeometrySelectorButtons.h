// The measurement box's selector items of each selection kind: a tool list
// of display types, in the order the button offers them, and the button
// made from one.
#pragma once

#include "toolkit/widgets/QDMultiButtonDescription.h"

class QDDropDownButton;

namespace selector_items {

extern const QDMultiButtonDescription kPoint[], kLine[], kSegment[], kCircle[], kEllipse[], kOpenConic[],
    kPolygon[], kGraph[], kPointPlot[], kMeasurement[], kExpression[], kAnnotation2D[];
extern const QDMultiButtonDescription kPointAndLinear[], kLineAndCircle[], kCircleAndCircle[], kLineAndLine[],
    kSegmentAndSegment[], kSegmentsAtAnEnd[], kPointsByRotation[], kPointsByDilatation[], kPointsByMap[],
    kPoints[], kPointAndCurve[], kLineAndConic[], kClosedFigures[];

} // namespace selector_items

// A new button over the items (the caller owns it), at the standard button
// rectangle; null for no items.
QDDropDownButton* MakeSelectorButton(const QDMultiButtonDescription* items);
