// Told every transformation applied to a whole geometry drawing (the
// automatic scaling by the first length, and its undo), so that the window
// can move its view with the drawing.
#pragma once

#include "apps/graphics/Transform.h"

class GeometryTransformHandler {
public:
    virtual void TransformApplied(const transform& t) = 0;
    virtual ~GeometryTransformHandler() = default;
};
