// The engine's draw list and point pool: appending items, the loop colour,
// the items a command can work on, and the cursor into the pool block that
// the graph bitmap window owns (emptied with the items' headers when a
// drawing pass begins).
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphItemCommands.h"
#include "apps/graph/GraphWindowState.h"

_GRAPHPOINT* GraphDraw::GetGraphAllocBegin() const {
    GraphBitmapWindow* w = BitmapWindow();
    return w ? reinterpret_cast<_GRAPHPOINT*>(w->pointPool) : nullptr;
}

const _GRAPHPOINT* GraphDraw::GetGraphAllocEnd() const {
    _GRAPHPOINT* start = GetGraphAllocBegin();
    return start ? start + GRAPH_POINT_RECORDS : nullptr;
}

void GraphDraw::InitGraphAlloc() {
    pointPool = GetGraphAllocBegin();
    selectRedraw = 0;
    for (int i = 0; i < count; ++i)
        if (items[i]) graphpool::Clear(items[i]->points);
}

_GRAPHPOINT* GraphDraw::GraphAlloc(int n) {
    if (!pointPool) InitGraphAlloc();
    return graphpool::Alloc(pointPool, GetGraphAllocEnd(), n);
}

long GraphDraw::GetGraphFreeSize() {
    const _GRAPHPOINT* end = GetGraphAllocEnd();
    if (!end) return 0;
    return graphpool::FreeSize(pointPool ? pointPool : GetGraphAllocBegin(), end);
}

int GraphDraw::AddGraphPoint(GRAPHPOINT_INFO& header, int x, int y, int outFlags, int lineStyle) {
    if (!pointPool) InitGraphAlloc();
    return graphpool::AddPoint(pointPool, GetGraphAllocEnd(), header, x, y, outFlags, lineStyle);
}

int GraphDraw::SetGraphPoint(GRAPHPOINT_INFO& header, int x, int y, int outFlags, unsigned* index) {
    return graphpool::SetPoint(header, x, y, outFlags, index);
}

int GraphDraw::AddGraphPointTerminate(GRAPHPOINT_INFO& header) {
    if (!pointPool) InitGraphAlloc();
    return graphpool::AddTerminate(pointPool, GetGraphAllocEnd(), header);
}

void GraphDraw::SetLoopColor() { loopColour = NextLoopColour(loopColour); }

int GraphDraw::GetEffectiveExp() {
    return CountEffectiveItems(items, count, coordRecord ? coordRecord->command : 0);
}

int GraphDraw::AddGraph(GraphFunction* item) {
    const int before = count;
    if (!item) return -1;
    if (count >= kGraphItemsMax) {
        // Refused items used to stay with nobody (lost) while the caller
        // went on with the list's last item.
        delete item;
        return -1;
    }
    items[count++] = item;
    if (!tangentMode && owner) owner->UpdateMenu();
    return before;
}
