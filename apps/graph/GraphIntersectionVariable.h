// The coordinates of the current G-Solve point, "(x,y)", shown beside the
// point on the graph: ten columns right of it and half a text height below.
// Parked at (0, 0) (a point off the plot area) it draws nothing.
#pragma once

#include "apps/graph/GraphCoord.h"
#include "toolkit/kit/KitThing.h"

class GraphIntersectionVariable : public KitThing {
public:
    explicit GraphIntersectionVariable(const _COORD_& point);
    void Draw() override;

    _COORD_ point{};
    unsigned char hidden = 0;
};
