/*
 * Marks one or two graphs by blinking them over the graph picture. The constructor replays the
 * cached points through the engine once, with the engine's plot state switched for the time of the
 * drawing, and then starts a timer. Each tick that arrives while the parent is current lets
 * ChangeBmp refill the blink layer and redraw the bitmap window. The destructor stops the timer
 * and empties that layer again, so the marker lasts exactly as long as the object.
 */
#include "apps/graph/GraphBlink.h"

#include <cstring>

#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphLayerPixels.h"
#include "apps/graph/GraphWindowState.h"
#include "runtime/ErrWin.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"

namespace blink_marker {

constexpr unsigned char kBlinkType = 12;
const unsigned short kCycle[5] = {0x0000, 0x633F, 0xF986, 0x0660, 0xF99B};

} // namespace blink_marker
using namespace blink_marker;

unsigned short GraphBlinkColour(unsigned short colour) {
    if (colour == 0x0000 || colour == 0x633F)
        return 0xFFE0;
    // The complement is taken on a promoted int, so the cast cuts it back to 16 bits: 0xF986
    // becomes 0x0679.
    return static_cast<unsigned short>(~colour);
}

unsigned short GraphListElementColour(unsigned short base, int n) {
    int start = 0;
    for (int i = 0; i < 5; ++i)
        if (kCycle[i] == base)
            start = i;
    // A colour outside the cycle starts it at black.
    const int k = n > 0 ? (n - 1) % 5 : 0;
    // Wraps past the end of the cycle: base 0x633F is entry 1, so n = 3 gives entry 3 (0x0660) and
    // n = 5 gives entry 0 (black).
    return kCycle[(start + k) % 5];
}

GraphBlink::GraphBlink(short left, short top, short right, short bottom, const int* pairs, GraphDraw* g)
    : KitThing(KitRect(left, top, right, bottom), 0, BorderNone), engine(g) {
    type = kBlinkType;
    status = static_cast<unsigned short>((status | StatusInFront) & ~StatusAcceptsFocus);
    // Leaves before BeginDraw and SetTimer, so without an engine or pairs nothing is drawn and no
    // tick is asked for.
    if (!engine || !pairs)
        return;
    KitScreen* screen = Screen();
    if (screen)
        screen->BeginDraw(this);
    // The engine is shared with other drawing, so its flags are put back once both pairs are done.
    const uint16_t keptFlags = engine->plotFlags;
    engine->plotFlags = static_cast<uint16_t>(engine->plotFlags | kPlotOffscreenOnly);
    for (int pair = 0; pair < 2; ++pair) {
        const int index = pairs[2 * pair];
        const int element = pairs[2 * pair + 1];
        if (element == 0 || index < 0 || index >= engine->count || !engine->items[index])
            continue;
        GraphFunction* item = engine->items[index];
        points = item->points;
        const int second = pairs[2];
        unsigned short colour = item->colour;
        // With a valid second graph both passes start from that graph's colour; list items then
        // step on from it by their own element.
        if (pairs[3] != 0 && second >= 0 && second < engine->count && engine->items[second])
            colour = engine->items[second]->colour;
        if (item->kindFlags & GK_LIST)
            colour = GraphListElementColour(colour, element);
        blinkColour = GraphBlinkColour(colour);
        DrawLine(index, element, blinkColour);
    }
    engine->plotFlags = keptFlags;
    if (screen)
        screen->EndDraw();
    if (KitMessageQueue* queue = MessageQueue())
        queue->SetTimer(this, kTimerId, kTicks, kTicks);
}

GraphBlink::~GraphBlink() {
    if (KitMessageQueue* queue = MessageQueue())
        queue->KillTimer(this, kTimerId);
    if (GraphBitmapWindow* bitmap = engine ? engine->BitmapWindow() : nullptr) {
        bitmap->ClearLayer(GraphLayerBlink);
        bitmap->blinkShown = 0;
    }
}

unsigned short GraphBlink::Message(const KitMessage& m) {
    if (m.type == 30) {
        // Ticks are swallowed even when the parent is not current; the marker then just holds its
        // present phase.
        if (m.data == kTimerId && parent && (parent->status & StatusCurrent))
            ChangeBmp();
        return 0;
    }
    return KitThing::Message(m);
}

bool GraphBlink::DrawLine(int index, int element, unsigned short colour) {
    GraphFunction* item = engine && index >= 0 && index < engine->count ? engine->items[index] : nullptr;
    if (!item || !item->points.first || item->points.count == 0) {
        ErrWin(32, 0);
        return false;
    }
    const _GRAPHPOINT* p = item->points.first;
    const uint32_t n = item->points.count;
    // The elements of a list follow one another, each ended by a break
    // record of its own.
    uint32_t i = 0;
    // Passes element - 1 break records: element 3 stops just behind the second one, element 1
    // skips nothing. If the records run out first, i equals n and nothing is drawn.
    for (int run = 1; run < element && i < n; ++i)
        if (p[i].x == 0 && p[i].y == 0 && p[i].breakMark == 1 && p[i].outFlags == 0)
            ++run;
    const int keptTarget = engine->plotTarget;
    const int keptPattern = engine->patternCounter;
    engine->plotTarget = 5;
    engine->patternCounter = 0;
    bool havePrevious = false;
    _GRAPHPOINT previous{};
    for (; i < n; ++i) {
        const _GRAPHPOINT& q = p[i];
        // In a list this record ends the wanted element; in other graphs it only lifts the pen,
        // and drawing goes on behind it.
        if (q.x == 0 && q.y == 0 && q.breakMark == 1 && q.outFlags == 0) {
            if (item->kindFlags & GK_LIST)
                break;
            havePrevious = false;
            continue;
        }
        const bool inside = (q.outFlags & 0xFFFF) == 0;
        // A segment needs both ends inside and no break mark on the later one; otherwise an inside
        // point is plotted alone.
        if (havePrevious && !q.breakMark && inside && (previous.outFlags & 0xFFFF) == 0)
            engine->Line(previous.x, previous.y, q.x, q.y, colour, 0);
        else if (inside)
            engine->Plot3(q.x, q.y, colour);
        previous = q;
        havePrevious = true;
    }
    engine->plotTarget = keptTarget;
    engine->patternCounter = keptPattern;
    return true;
}

void GraphBlink::ChangeBmp() {
    GraphBitmapWindow* bitmap = engine ? engine->BitmapWindow() : nullptr;
    if (!bitmap)
        return;
    KitBitmap* blink = bitmap->layers[GraphLayerBlink];
    KitBitmap* highlight = bitmap->layers[GraphLayerHighlight];
    if (!blink || !blink->data)
        return;
    // Two bytes a pixel. The size comes from the blink layer, so the highlight layer must hold at
    // least as much.
    const size_t bytes = static_cast<size_t>(blink->width) * blink->height * 2;
    if (phase && highlight && highlight->data)
        std::memcpy(blink->data, highlight->data, bytes);
    else
        GraphLayerPixelsWhiten(static_cast<unsigned char*>(blink->data), bytes);
    bitmap->blinkShown = 1;
    // phase starts at 1, so the first tick shows the highlight and the second whitens the layer.
    phase ^= 1;
    if (KitScreen* screen = Screen()) {
        screen->Invalidate(bitmap->fullRect);
        screen->BeginDraw(bitmap);
        bitmap->Draw();
        screen->EndDraw();
    }
}
