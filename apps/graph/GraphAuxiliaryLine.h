// The dotted guide lines from the axes to a traced or solved point: a
// horizontal one from the y axis and a vertical one from the x axis, each a
// small overlay over the graph bitmap window. Parked at (0, 0) it draws
// nothing.
#pragma once

#include "toolkit/kit/KitThing.h"

class GraphAuxiliaryLine : public KitThing {
public:
    void Draw() override;
    // Moves the line without invalidating the screen: the engine draws the
    // old and the new place itself, so a trace step's drawing stays small.
    void Resize(KitRect r) override;

protected:
    GraphAuxiliaryLine(short x, short y, short width, short height, bool horizontal);

private:
    bool horizontal;
};

class GraphAuxiliaryLineH : public GraphAuxiliaryLine {
public:
    GraphAuxiliaryLineH(short x, short y, short width, short height);
};

class GraphAuxiliaryLineV : public GraphAuxiliaryLine {
public:
    GraphAuxiliaryLineV(short x, short y, short width, short height);
};
