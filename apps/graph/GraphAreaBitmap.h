// The area icon of a root- or intersection-bounded integral: a small
// shaded-region picture beside the value fields that keeps the area over
// the sectors; a tap on it puts "Area=" and the area into the entry line.
// Parked at (0, 0) it draws nothing.
#pragma once

#include "numbers/obcd.h"
#include "toolkit/kit/KitThing.h"

class GraphDraw;

class GraphAreaBitmap : public KitThing {
public:
    GraphAreaBitmap(GraphDraw* engine, const obcd& area, short x, short y);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void DrawBmp();

    GraphDraw* engine = nullptr;
    obcd area{};
};

// The icon's pixel at (column, row) of its 24 by 18 picture: '.' nothing,
// 'w' white, 'k' black, 'g' green.
char GraphAreaBitmapCell(int column, int row);
