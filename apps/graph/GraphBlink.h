// The blinking marker of graph selection: the offered graph (or the two
// graphs of a two-graph command) is drawn from its cached plot points into
// the highlight layer, and every 9 ticks of timer 2501 the blink layer
// alternately shows that highlight and nothing. It draws nothing itself.
#pragma once

#include <cstdint>

#include "apps/graph/GraphPoints.h"
#include "toolkit/kit/KitThing.h"

class GraphDraw;

class GraphBlink : public KitThing {
public:
    static constexpr unsigned short kTimerId = 2501;
    static constexpr int kTicks = 9;

    // pairs: item index and element of the first graph, then of the
    // second; an element of 0 leaves the pair out.
    GraphBlink(short left, short top, short right, short bottom, const int* pairs, GraphDraw* engine);
    ~GraphBlink() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override {}
    // One graph of the item from its cached points into the highlight
    // layer; false when the item has none.
    bool DrawLine(int index, int element, unsigned short colour);
    // One blink step.
    void ChangeBmp();

    unsigned short phase = 1;
    GraphDraw* engine = nullptr;
    unsigned short blinkColour = 0;
    GRAPHPOINT_INFO points{};
};

// The colour a graph of this colour blinks in: its complement, but yellow
// for black and blue, which would blink too dark.
unsigned short GraphBlinkColour(unsigned short colour);
// The colour of element n (from 1) of a list-valued graph whose own colour
// is base: the five-colour cycle started at base.
unsigned short GraphListElementColour(unsigned short base, int n);
