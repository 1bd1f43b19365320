// The engine's members over the trace cursor, the selection marker and the
// blinking marker, which live in slots of the graph window as children of
// its bitmap window.
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphBlink.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphCursor.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphWindowState.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitScreen.h"

namespace trace_cursor {

// The commands whose point is a trace or solve point: the cursor takes the
// trace colour; sketch commands take the sketch colour.
bool TraceColoured(int c) {
    return (c >= 3008 && c <= 3011) || (c >= 3060 && c <= 3086) || c == 3205 || c == 3206 ||
           (c >= 3213 && c <= 3218) || c == 3230 || c == 3231;
}

constexpr unsigned short kTraceColour = 0xF99B;

// The screen rectangle of the 19 by 19 mark centred at graph pixel (c, r).
KitRect MarkRect(const GraphBitmapWindow& bitmap, int c, int r) {
    const int x = bitmap.fullRect.left + c;
    const auto* owner = dynamic_cast<const GraphWindowState*>(bitmap.parent);
    // A half-height window shows a band of the layers.
    const int y = bitmap.OriginRow() + r + (owner && !owner->fullHeight ? GraphDraw::BandOffset() : 0);
    return KitRect(static_cast<short>(x - 9), static_cast<short>(y - 9), static_cast<short>(x + 9),
                   static_cast<short>(y + 9));
}

const KitRect kParked(0, 0, 19, 19);

} // namespace trace_cursor
using namespace trace_cursor;

void GraphDraw::GraphDispCursor(int cursorStyle) {
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (!owner || !bitmap || !coordRecord)
        return;
    if (!owner->traceCursor) {
        const unsigned short colour = TraceColoured(coordRecord->command) ? kTraceColour : GetSketchColor();
        auto* cursor = new GraphCursor(0, 0, cursorStyle, colour);
        owner->traceCursor = cursor;
        bitmap->Add(cursor, 1);
    }
    const KitRect old = owner->traceCursor->fullRect;
    const KitRect placed =
        coordRecord->position == 0 ? MarkRect(*bitmap, coordRecord->column, coordRecord->row) : kParked;
    if (old == placed)
        return;
    owner->traceCursor->Resize(placed);
    // A scrolling step composes the whole plot area once at its end.
    if (traceScrolling)
        return;
    // The old place shows the graph again, the new one the cursor: only
    // that part of the graph is composed again, so a step stays quick.
    const bool oldShown = !(old == kParked), newShown = !(placed == kParked);
    if (oldShown && newShown)
        RedrawScreenArea(KitRect(old) |= placed);
    else if (oldShown)
        RedrawScreenArea(old);
    else if (newShown)
        RedrawScreenArea(placed);
}

void GraphDraw::RedrawScreenArea(const KitRect& r) {
    GraphBitmapWindow* bitmap = BitmapWindow();
    KitScreen* screen = KitThing::Screen();
    if (!bitmap || !screen)
        return;
    const KitRect keptClip = bitmap->clipRect, keptClient = bitmap->clientRect;
    KitRect area = keptClip;
    area &= keptClient;
    area &= r;
    if (area.IsEmpty())
        return;
    // The window draws as if it were only the area: the layers are
    // composed there and only the children over it draw again.
    bitmap->clipRect = area;
    bitmap->clientRect = area;
    // Inside a larger drawing the screen's invalid area may already hold
    // other parts of it (a field set, the cursor's old place), whose
    // children were drawn then: only the children over this area draw
    // again. The outer drawing hands over the whole invalid area at its end.
    const bool nested = screen->drawNesting > 0 && screen->invalidCount > 0;
    const KitRect keptInvalid = screen->invalid;
    const int keptCount = screen->invalidCount;
    if (nested)
        screen->invalidCount = 0;
    screen->Invalidate(area);
    bitmap->Draw();
    if (nested) {
        screen->invalid = keptInvalid;
        screen->invalid |= area;
        screen->invalidCount = keptCount + 1;
    }
    bitmap->clipRect = keptClip;
    bitmap->clientRect = keptClient;
}

void GraphDraw::GraphPopCursor(bool deleteBox) {
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (owner) {
        for (KitThing** slot : {&owner->traceCursor, &owner->selectionMark}) {
            if (!*slot)
                continue;
            if (bitmap)
                bitmap->Destroy(*slot);
            else
                delete *slot;
            *slot = nullptr;
        }
    }
    if (deleteBox)
        DeleteCoordBox();
}

void GraphDraw::GraphDispSellectCursor() {
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (!owner || !bitmap || !coordRecord)
        return;
    if (!owner->selectionMark) {
        auto* mark = new GraphSelectMark();
        owner->selectionMark = mark;
        bitmap->Add(mark, 1);
    }
    const KitRect placed =
        coordRecord->stepFlag == 0 ? MarkRect(*bitmap, coordRecord->column2, coordRecord->row2) : kParked;
    owner->selectionMark->Resize(placed);
}

void GraphDraw::BlinkSellectGraph(int* pairs) {
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (!owner || !bitmap || owner->blinkMarker)
        return;
    // The marker draws the graphs from their points, which a scrolling
    // trace may have left for one strip only.
    RefreshPlotPoints();
    auto* blink = new GraphBlink(0, 0, static_cast<short>(KIT_VIRTUAL_XSIZE - 4),
                                 static_cast<short>(KIT_VIRTUAL_YSIZE - 33), pairs, this);
    owner->blinkMarker = blink;
    bitmap->AddToEnd(blink, 0);
    for (int i = 0; i < 4; ++i)
        bitmap->selectionCopy[i] = pairs[i];
    bitmap->blinkActive = 1;
}

void GraphDraw::PopBlinkMarker() {
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (owner && owner->blinkMarker) {
        if (bitmap)
            bitmap->Destroy(owner->blinkMarker);
        else
            delete owner->blinkMarker;
        owner->blinkMarker = nullptr;
    }
    if (bitmap) {
        bitmap->blinkActive = 0;
        bitmap->ClearLayer(GraphLayerHighlight);
        bitmap->ClearLayer(GraphLayerBlink);
        bitmap->blinkShown = 0;
    }
}
