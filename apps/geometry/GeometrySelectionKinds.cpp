/*
 * Turns the kind code of a stored selection into a new object of the matching class, built without
 * arguments and so not yet tied to any drawing object.
 */
#include "apps/geometry/GeometrySelectionKinds.h"

#include "apps/geometry/AnnotationGeometrySelections.h"
#include "apps/geometry/CircleGeometrySelection.h"
#include "apps/geometry/EllipseGeometrySelection.h"
#include "apps/geometry/GraphGeometrySelections.h"
#include "apps/geometry/LineGeometrySelection.h"
#include "apps/geometry/PairGeometrySelections.h"
#include "apps/geometry/PointGeometrySelection.h"
#include "apps/geometry/PolygonGeometrySelection.h"

// Records store these codes, so a number must keep its class: giving 4 to another class would
// bring stored circle selections back as something else. The object comes from new and no pointer
// to it is kept here, so the caller has to take charge of it.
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
    case 8:
        return new FunctionGeometrySelection;
    case 9:
        return new PolarFunctionGeometrySelection;
    case 10:
        return new ParametricCurveGeometrySelection;
    case 12:
        return new PointPlotGeometrySelection;
    case 13:
        return new PointAndLinearGeometrySelection;
    case 14:
        return new LineAndCircleGeometrySelection;
    case 15:
        return new CircleAndCircleGeometrySelection;
    case 16:
        return new LineAndLineGeometrySelection;
    case 17:
        return new SegmentAndSegmentGeometrySelection;
    case 18:
        return new PointAndPointGeometrySelection;
    case 19:
        return new PointAndCurveGeometrySelection;
    case 21:
        return new MultiPolygonGeometrySelection;
    case 22:
        return new MeasurementGeometrySelection;
    case 23:
        return new ExpressionGeometrySelection;
    case 24:
        return new Annotation2DGeometrySelection;
    case 25:
        return new LineAndConicGeometrySelection;
    case 26:
        return new CircleAndConicGeometrySelection;
    // Codes 11 and 20 have no case and end here, as do 0 and anything above 26, so the result
    // needs a null test.
    default:
        return nullptr;
    }
}
