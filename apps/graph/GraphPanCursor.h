// The hand shown under the pen while the user drags the graph: a 26 by 26
// widget, a child of the graph bitmap window. Pointer moves that land on it
// go on to the bitmap window, so a drag that starts over the hand keeps
// panning.
#pragma once

#include "toolkit/kit/KitThing.h"

class GraphPanCursor : public KitThing {
public:
    GraphPanCursor(short x, short y);
    unsigned short Message(const KitMessage& m) override;
    void Draw() override;

    int width = 26;
    int height = 26;
};
