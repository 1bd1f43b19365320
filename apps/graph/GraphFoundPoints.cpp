// The engine's list of found points: the points that G-Solve, trace and
// the other applications confirmed, with their marks and the display
// switches and images their applications chose.
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphItemCommands.h"
#include "apps/graph/GraphWindowState.h"
#include "runtime/ErrWin.h"

namespace {

constexpr int kListFull = 149;
constexpr int kSequenceWindow = 3000;

// Results of the conics application that are no points.
bool IsConicsValue(int code) {
    return code == 3078 || code == 3079 || code == 3080 || code == 3082 || code == 3083 || code == 3084;
}

} // namespace

int GraphDraw::PushIntersectionData(const _COORD_& point) {
    if (IsConicsValue(point.command) || point.position != 0)
        return -1;
    if (owner && owner->windowKind == kSequenceWindow)
        return 0;
    if (intersectionCount >= kGraphIntersectionsMax) {
        ErrWin(kListFull, 0);
        return -1;
    }
    GraphFoundPoint& entry = intersectionData[intersectionCount];
    entry = GraphFoundPoint{};
    entry.point = point;
    entry.x = point.x;
    entry.y = point.y;
    entry.mark =
        GraphFoundPointMark(items, count, point.command, point.firstItem, point.secondItem, point.item, 0);
    ++intersectionCount;
    if (GraphBitmapWindow* bitmap = BitmapWindow())
        bitmap->foundPointsPresent = 1;
    return 0;
}

int GraphDraw::DeleteIntersectionItem(int index) {
    if (intersectionCount <= 0)
        return 0;
    if (index < 0 || index >= intersectionCount)
        return intersectionCount;
    // Each entry moves whole: its switches and image belong to its point.
    for (int i = index; i < intersectionCount - 1; ++i)
        intersectionData[i] = intersectionData[i + 1];
    intersectionData[intersectionCount - 1] = GraphFoundPoint{};
    intersectionData[intersectionCount - 1].mark = 0;
    return --intersectionCount;
}
