// The trace cursor: a 19 by 19 cross at the current point of a trace or a
// G-Solve result, a child of the graph bitmap window. A blinking cursor
// (style 0) alternates between its full and its hollow centre on timer
// 2500; any other style stays still. Parked at (0, 0) it draws nothing.
#pragma once

#include "toolkit/kit/KitThing.h"

class GraphCursor : public KitThing {
public:
    static constexpr unsigned short kTimerId = 2500;
    static constexpr int kTicks = 9;

    GraphCursor(short x, short y, int style, unsigned short colour);
    ~GraphCursor() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    // Draws the full or the hollow pattern at the rectangle's corner.
    void DrawCursor(bool full);
    // One blink step on demand.
    void DrawXOR();
    bool Parked() const { return fullRect.left == 0 && fullRect.top == 0; }

    int cursorStyle = 0;
    unsigned short phase = 1;
    unsigned short colour = 0;
    unsigned char visible = 1;
};

// The pixel of the cursor pattern at (column, row) of its 19 by 19 square:
// '#' the colour, 'o' white, '.' nothing.
char GraphCursorCell(bool full, int column, int row);

// The selection marker: a small fixed mark (5 by 5 with a hole) at the first
// graph point chosen for a two-graph command, centred in its 19 by 19
// rectangle; parked at (0, 0) it draws nothing.
class GraphSelectMark : public KitThing {
public:
    GraphSelectMark();
    void Draw() override;
};
