#include "apps/graph/GraphAuxiliaryLine.h"

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphTraceEval.h"
#include "apps/graph/GraphWindowState.h"
#include "toolkit/kit/KitScreen.h"

namespace auxiliary_line {

constexpr unsigned char kOverlayType = 12;
constexpr int kSequenceWindowKind = 3000;

KitRect Rect(short x, short y, short width, short height) {
    return KitRect(x, y, static_cast<short>(x + width), static_cast<short>(y + height));
}

// A dot every third pixel along the line, drawn inside the line's own
// rectangle only. A trace step redraws small parts of the graph window
// several times: only the dots inside the part being drawn are visited.
void DrawDots(KitThing& line, bool horizontal) {
    const KitRect r = line.fullRect;
    if (r.left == 0 && r.top == 0)
        return;
    KitScreen* screen = KitThing::Screen();
    if (!screen)
        return;
    KitRect area = line.clipRect;
    area &= line.clientRect;
    if (line.parent)
        area &= line.parent->clipRect;
    if (area.IsEmpty())
        return;
    const int start = horizontal ? r.left : r.top, end = horizontal ? r.right : r.bottom;
    const int low = horizontal ? area.left : area.top, high = horizontal ? area.right : area.bottom;
    int first = low > start ? low - start : 0;
    first = (first + 2) / 3 * 3;
    const int last = (high < end ? high + 1 : end) - start;
    if (first >= last)
        return;
    screen->BeginDraw(&line);
    screen->Invalidate(area);
    const KitRect kept = line.clipRect;
    line.clipRect = area;
    const KitColor ink(0x0000, 0xFFFF, 0);
    for (int i = first; i < last; i += 3) {
        const auto at = static_cast<short>(start + i);
        if (horizontal)
            screen->Line(&line, at, r.top, at, r.bottom, ink, 1, 0);
        else
            screen->Line(&line, r.left, at, r.right, at, ink, 1, 0);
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

long Area(const KitRect& r) { return static_cast<long>(r.right - r.left + 1) * (r.bottom - r.top + 1); }

} // namespace auxiliary_line
using namespace auxiliary_line;

GraphAuxiliaryLine::GraphAuxiliaryLine(short x, short y, short width, short height, bool h)
    : KitThing(Rect(x, y, width, height), 0, BorderNone), horizontal(h) {
    type = kOverlayType;
    status = static_cast<unsigned short>((status | StatusInFront) & ~StatusAcceptsFocus);
}

void GraphAuxiliaryLine::Draw() { DrawDots(*this, horizontal); }

void GraphAuxiliaryLine::Resize(KitRect r) {
    fullRect = r;
    clientRect = r;
    if (parent)
        ClipToParent(parent);
    else
        clipRect = r;
}

GraphAuxiliaryLineH::GraphAuxiliaryLineH(short x, short y, short width, short height)
    : GraphAuxiliaryLine(x, y, width, height, true) {}

GraphAuxiliaryLineV::GraphAuxiliaryLineV(short x, short y, short width, short height)
    : GraphAuxiliaryLine(x, y, width, height, false) {}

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
        // The old place shows the graph again, the new one the dots: at
        // once when the two lie close (a step moves the vertical line by
        // two columns), else each alone.
        if (old.left == 0 && old.top == 0) {
            RedrawScreenArea(placed);
            return;
        }
        KitRect both = old;
        both |= placed;
        if (Area(both) <= 2 * (Area(old) + Area(placed))) {
            RedrawScreenArea(both);
        } else {
            RedrawScreenArea(old);
            RedrawScreenArea(placed);
        }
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
