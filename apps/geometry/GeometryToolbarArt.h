// The pictures of the geometry window's toolbar: the tools of its four
// mode buttons, the style button, the two looks of the lock toggle and the
// animation's list button.
// One-bit, 24 x 18, drawn in the colour of the button's state.
#pragma once

#include "toolkit/kit/KitScreen.h"

// Selection and view tools.
extern KitBitmap gbGeomSelectDrag, gbGeomSelectMinus, gbGeomZoomBox, gbGeomPan, gbGeomZoomIn, gbGeomZoomOut,
    gbGeomZoomFit;
// Drawing tools.
extern KitBitmap gbGeomPoint, gbGeomSegment, gbGeomInfinite, gbGeomRay, gbGeomVector, gbGeomCircle, gbGeomArc,
    gbGeomEllipse, gbGeomEllipseFoci, gbGeomHyperbola, gbGeomParabola, gbGeomFunction, gbGeomPolygon;
// Constructions.
extern KitBitmap gbGeomPerpBisector, gbGeomPerpendicular, gbGeomMidPoint, gbGeomIntersection, gbGeomAngleBisector,
    gbGeomParallel, gbGeomTangent, gbGeomReflection, gbGeomTranslation, gbGeomRotation, gbGeomDilation,
    gbGeomGeneral;
// Special figures.
extern KitBitmap gbGeomTriangle, gbGeomIsosceles, gbGeomEquilateral, gbGeomTrapezium, gbGeomKite,
    gbGeomParallelogram, gbGeomRectangle, gbGeomRhombus, gbGeomSquare, gbGeomRegularNGon;
extern KitBitmap gbGeomStyle, gbGeomLock, gbGeomUnlock;
// The animation's list button.
extern KitBitmap gbGeomAnimationList;
