/*
 * Sets back, in one call, the display kind that the geometry selection classes listed here
 * remember between uses. Each reset is a static call, so no selection object has to exist and none
 * is touched. The function keeps no data of its own; it only goes from class to class.
 */
#include "apps/geometry/GeometryStaticGlobals.h"

#include "apps/geometry/AnnotationGeometrySelections.h"
#include "apps/geometry/CircleGeometrySelection.h"
#include "apps/geometry/EllipseGeometrySelection.h"
#include "apps/geometry/GraphGeometrySelections.h"
#include "apps/geometry/LineGeometrySelection.h"
#include "apps/geometry/PairGeometrySelections.h"
#include "apps/geometry/PointGeometrySelection.h"
#include "apps/geometry/PolygonGeometrySelection.h"

// The list is kept by hand. A new selection class with a remembered display kind of its own needs
// a line here, or its last kind is carried over past the reset.
void ResetGeometryStaticGlobals() {
    LineGeometrySelection::ResetLastDisplayType();
    SegmentGeometrySelection::ResetLastDisplayType();
    VectorGeometrySelection::ResetLastDisplayType();
    PointGeometrySelection::ResetLastDisplayType();
    CircleGeometrySelection::ResetLastDisplayType();
    EllipseGeometrySelection::ResetLastDisplayType();
    PolygonGeometrySelection::ResetLastDisplayType();
    PointPlotGeometrySelection::ResetLastDisplayType();
    FunctionGeometrySelection::ResetLastDisplayType();
    ParametricCurveGeometrySelection::ResetLastDisplayType();
    MeasurementGeometrySelection::ResetLastDisplayType();
    ExpressionGeometrySelection::ResetLastDisplayType();
    Annotation2DGeometrySelection::ResetLastDisplayType();
    PointAndLinearGeometrySelection::ResetLastDisplayType();
    LineAndCircleGeometrySelection::ResetLastDisplayType();
    CircleAndCircleGeometrySelection::ResetLastDisplayType();
    LineAndLineGeometrySelection::ResetLastDisplayType();
    SegmentAndSegmentGeometrySelection::ResetLastDisplayType();
    PointAndPointGeometrySelection::ResetLastDisplayType();
    PointAndCurveGeometrySelection::ResetLastDisplayType();
    LineAndConicGeometrySelection::ResetLastDisplayType();
    MultiPolygonGeometrySelection::ResetLastDisplayType();
}
