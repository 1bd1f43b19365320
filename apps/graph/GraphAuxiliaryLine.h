// The dotted guide lines from the axes to a traced or solved point: a
// horizontal one from the y axis and a vertical one from the x axis, each a
// small overlay over the graph bitmap window. Parked at (0, 0) it draws
// nothing.
#pragma once

#include "toolkit/kit/KitThing.h"

class GraphAuxiliaryLineH : public KitThing {
public:
    GraphAuxiliaryLineH(short x, short y, short width, short height);
    void Draw() override;
};

class GraphAuxiliaryLineV : public KitThing {
public:
    GraphAuxiliaryLineV(short x, short y, short width, short height);
    void Draw() override;
};
