#include "apps/graph/GraphAuxiliaryLine.h"

#include "apps/graph-app/GraphBitmapWindow.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphTraceEval.h"
#include "toolkit/kit/KitScreen.h"

namespace auxiliary_line {

constexpr unsigned char kOverlayType = 12;
constexpr int kSequenceWindowKind = 3000;

KitRect Rect(short x, short y, short width, short height) {
    return KitRect(x, y, static_cast<short>(x + width), static_cast<short>(y + height));
}

// A dot every third pixel along the line, drawn inside the line's own
// rectangle only.
void DrawDots(KitThing& line, bool horizontal) {
    const KitRect r = line.fullRect;
    if (r.left == 0 && r.top == 0)
        return;
    KitScreen* screen = KitThing::Screen();
    if (!screen)
        return;
    screen->BeginDraw(&line);
    const KitRect kept = line.clipRect;
    line.clipRect &= line.clientRect;
    const KitColor ink(0x0000, 0xFFFF, 0);
    if (horizontal) {
        for (int i = 0; i < r.right - r.left; i += 3) {
            const auto x = static_cast<short>(r.left + i);
            screen->Line(&line, x, r.top, x, r.bottom, ink, 1, 0);
        }
    } else {
        for (int i = 0; i < r.bottom - r.top; i += 3) {
            const auto y = static_cast<short>(r.top + i);
            screen->Line(&line, r.left, y, r.right, y, ink, 1, 0);
        }
    }
    line.clipRect = kept;
    screen->EndDraw();
}

// The end of a guide line on an axis: the plot edge when the axis lies
// beyond it; an axis that has no place (x = 0 or y = 0 on a linear scale
// that cannot show it) gives no line, one missing on a logarithmic scale
// is taken at the low edge.
bool AxisEnd(unsigned side, int& at, unsigned beyondLow, unsigned beyondHigh, unsigned undefined, bool logScale,
             int low, int high, int undefinedAt) {
    if (side & beyondHigh)
        at = high;
    else if (side & beyondLow)
        at = low;
    else if (side & undefined) {
        if (!logScale)
            return false;
        at = undefinedAt;
    }
    return true;
}

// The point's end: the plot edge when the point lies beyond it; an
// undefined point gives no line.
bool PointEnd(unsigned side, int& at, unsigned beyondLow, unsigned beyondHigh, unsigned undefined, int low, int high) {
    if (side & undefined)
        return false;
    if (side & beyondHigh)
        at = high;
    else if (side & beyondLow)
        at = low;
    return true;
}

} // namespace auxiliary_line
using namespace auxiliary_line;

GraphAuxiliaryLineH::GraphAuxiliaryLineH(short x, short y, short width, short height)
    : KitThing(Rect(x, y, width, height), 0, BorderNone) {
    type = kOverlayType;
    status = static_cast<unsigned short>((status | StatusInFront) & ~StatusAcceptsFocus);
}

void GraphAuxiliaryLineH::Draw() { DrawDots(*this, true); }

GraphAuxiliaryLineV::GraphAuxiliaryLineV(short x, short y, short width, short height)
    : KitThing(Rect(x, y, width, height), 0, BorderNone) {
    type = kOverlayType;
    status = static_cast<unsigned short>((status | StatusInFront) & ~StatusAcceptsFocus);
}

void GraphAuxiliaryLineV::Draw() { DrawDots(*this, false); }

bool GraphDraw::GetCursorPositionH(int* x1, int* y1, int* x2, int* y2) {
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (!coordRecord || !bitmap)
        return false;
    const _COORD_& rec = *coordRecord;
    int row = 0;
    if (Yotoi(row, rec.y) != 0)
        return false;
    int axis = 0, column = 0;
    if (!AxisEnd(Xotoi2(axis, graphbcd::Num(0)), axis, kSideLeft, kSideRight, kSideXNotANumber,
                 (style & kStyleXLog) != 0, clientLeft, clientRight, clientLeft) ||
        !PointEnd(Xotoi2(column, rec.x), column, kSideLeft, kSideRight, kSideXNotANumber, clientLeft, clientRight))
        return false;
    const int left = bitmap->fullRect.left;
    *x1 = left + (axis < column ? axis : column);
    *x2 = left + (axis < column ? column : axis);
    *y1 = *y2 = ScreenRowOf(row);
    return true;
}

bool GraphDraw::GetCursorPositionV(int* x1, int* y1, int* x2, int* y2) {
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (!coordRecord || !bitmap)
        return false;
    const _COORD_& rec = *coordRecord;
    int column = 0;
    if (Xotoi2(column, rec.x) != 0)
        return false;
    int axis = 0, row = 0;
    if (!AxisEnd(Yotoi(axis, graphbcd::Num(0)), axis, kSideAbove, kSideBelow, kSideYNotANumber,
                 (style & kStyleYLog) != 0, clientTop, clientBottom, clientBottom) ||
        !PointEnd(Yotoi(row, rec.y), row, kSideAbove, kSideBelow, kSideYNotANumber, clientTop, clientBottom))
        return false;
    *x1 = *x2 = bitmap->fullRect.left + column;
    *y1 = ScreenRowOf(axis < row ? axis : row);
    *y2 = ScreenRowOf(axis < row ? row : axis);
    return true;
}

int GraphDraw::ScreenRowOf(int row) {
    GraphBitmapWindow* bitmap = BitmapWindow();
    const int top = bitmap ? bitmap->OriginRow() : 0;
    return top + row + (owner && !owner->fullHeight ? BandOffset() : 0);
}

void GraphDraw::GraphDispAuxiliaryLine() {
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (!(style & kStyleAxes) || !owner || !bitmap || owner->windowKind == kSequenceWindowKind)
        return;
    auto place = [&](KitThing*& slot, bool horizontal, int x1, int y1, int x2, int y2) {
        if (!slot) {
            slot = horizontal ? static_cast<KitThing*>(new GraphAuxiliaryLineH(0, 0, 0, 0))
                              : static_cast<KitThing*>(new GraphAuxiliaryLineV(0, 0, 0, 0));
            bitmap->Add(slot, 1);
            // The cursor stays in front of the lines.
            if (KitThing* cursor = owner->traceCursor) {
                bitmap->Remove(cursor, 0);
                bitmap->Add(cursor, 0);
            }
        }
        const KitRect old = slot->fullRect;
        const KitRect placed(static_cast<short>(x1), static_cast<short>(y1), static_cast<short>(x2),
                             static_cast<short>(y2));
        if (old == placed)
            return;
        slot->Resize(placed);
        // A scrolling step composes the whole plot area once at its end.
        if (traceScrolling)
            return;
        // The old place shows the graph again, the new one the dots.
        if (!(old.left == 0 && old.top == 0))
            RedrawScreenArea(old);
        RedrawScreenArea(placed);
    };
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (GetCursorPositionH(&x1, &y1, &x2, &y2))
        place(auxiliaryLineH, true, x1, y1, x2, y2);
    else
        GraphPopAuxiliaryLine();
    if (GetCursorPositionV(&x1, &y1, &x2, &y2))
        place(auxiliaryLineV, false, x1, y1, x2, y2);
    else
        GraphPopAuxiliaryLine();
}

void GraphDraw::GraphPopAuxiliaryLine() {
    DestroyOverlay(auxiliaryLineH);
    DestroyOverlay(auxiliaryLineV);
}

void GraphDraw::DestroyOverlay(KitThing*& slot) {
    // Without its bitmap window the overlay went with it.
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (slot && bitmap)
        bitmap->Destroy(slot);
    slot = nullptr;
}

void GraphDraw::ShowAuxiliaryLines() {
    if (!coordRecord)
        return;
    GraphFunction* f = graphtrace::Item(*this, coordRecord->item);
    if (f && (f->kindFlags & GK_NO_AUX_LINES))
        GraphPopAuxiliaryLine();
    else
        GraphDispAuxiliaryLine();
}
