#include "apps/geometry/GeometrySelectionKinds.h"

#include "apps/geometry/CircleGeometrySelection.h"
#include "apps/geometry/EllipseGeometrySelection.h"
#include "apps/geometry/LineGeometrySelection.h"
#include "apps/geometry/PointGeometrySelection.h"
#include "apps/geometry/PolygonGeometrySelection.h"

GeometrySelection* MakeGeometrySelection(int kind) {
    switch (kind) {
    case 1:
        return new SegmentGeometrySelection;
    case 2:
        return new VectorGeometrySelection;
    case 3:
        return new LineGeometrySelection;
    case 4:
        return new CircleGeometrySelection;
    case 5:
        return new EllipseGeometrySelection;
    case 6:
        return new PolygonGeometrySelection;
    case 7:
        return new PointGeometrySelection;
    default:
        return nullptr;
    }
}
