#include "apps/geometry/GeometryStaticGlobals.h"

#include "apps/geometry/CircleGeometrySelection.h"
#include "apps/geometry/LineGeometrySelection.h"
#include "apps/geometry/PointGeometrySelection.h"

void ResetGeometryStaticGlobals() {
    LineGeometrySelection::ResetLastDisplayType();
    SegmentGeometrySelection::ResetLastDisplayType();
    VectorGeometrySelection::ResetLastDisplayType();
    PointGeometrySelection::ResetLastDisplayType();
    CircleGeometrySelection::ResetLastDisplayType();
}
