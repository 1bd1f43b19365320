// The coordinates of the current G-Solve point, "(x,y)", shown beside the
// point on the graph: ten columns right of it and half a text height below.
// Parked at (0, 0) (a point off the plot area) it draws nothing. An
// application may show its own picture there instead.
#pragma once

#include <cstdint>

#include "apps/graph/GraphCoord.h"
#include "core/KitBitmap.h"
#include "toolkit/kit/KitThing.h"

class GraphIntersectionVariable : public KitThing {
public:
    explicit GraphIntersectionVariable(const _COORD_& point);
    void Draw() override;

    _COORD_ point{};
    unsigned char hidden = 0;
    // A non-zero low byte shows image; else, from 256 up, the coordinates.
    uint16_t displayMode = 256;
    const KitBitmap* image = nullptr;
};
