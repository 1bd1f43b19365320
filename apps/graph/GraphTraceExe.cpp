// EXE during a trace: the point is kept as a found point, fixes the lower
// bound of an integral, and is handed to the table window beside the graph
// window, which adds it as a row.
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/GraphItemCommands.h"
#include "apps/graph/GraphTraceEval.h"
#include "apps/graph/GraphWindowState.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitSignal.h"

using namespace graphbcd;

namespace {

constexpr int kTableModuleType = 205;
constexpr unsigned short kTableLinkCode = 3186;
constexpr int kSequenceWindowKind = 3000;

bool IsLowerBoundStep(int code) { return code == 3070 || code == 3075; }
bool IsUpperBoundStep(int code) { return code == 3071 || code == 3076; }

// EXE of Tangent and Normal: the line at the point, from its exact slope.
// The point is kept as a found point once the line (and with set-up flag
// 26 = 2 its equation, at the second EXE) is done.
int TangentExe(GraphDraw& g, _COORD_& rec, GraphFunction& f, bool reportErrors) {
    const uint32_t kind = f.kindFlags;
    const bool yOfX = (kind & (GK_X | GK_SHADE)) && !(kind & GK_DATA);
    if ((kind & GK_T) && !(kind & GK_DATA))
        if (int e = graphtrace::PointAt(&f, rec.x, rec.y, rec.r, rec.t, rec.element, 1)) {
            ErrWin(e, 0);
            return 2;
        }
    if (int e = f.CalcDerivative(rec, rec.element, 1)) {
        if (yOfX && !reportErrors)
            return e;
        ErrWin(e, 0);
        return 2;
    }
    int stop = 0;
    if (g.TangentDraw(rec, stop) != 0)
        return 3;
    if (stop || rec.stepFlag)
        return 0;
    g.StoreTracePoint(rec);
    if (g.owner)
        g.owner->DrawIntersection();
    return 0;
}

} // namespace

int GraphDraw::StoreTracePoint(const _COORD_& point) {
    GraphFunction* f = graphtrace::Item(*this, point.item);
    if (!f || (f->kindFlags & GK_NO_FOUND_POINTS))
        return 0;
    // A point off the plot area or where the graph is undefined is not kept.
    if (point.position != 0 || (owner && owner->windowKind == kSequenceWindowKind))
        return 0;
    if (intersectionCount >= kGraphIntersectionsMax) {
        ErrWin(149, 0);
        return 149;
    }
    GraphFoundPoint& kept = intersectionData[intersectionCount];
    kept = GraphFoundPoint{};
    kept.point = point;
    kept.x = point.x;
    kept.y = point.y;
    kept.mark = GraphFoundPointMark(items, count, point.command, -1, -1, point.item, 0);
    ++intersectionCount;
    if (GraphBitmapWindow* bitmap = BitmapWindow())
        bitmap->foundPointsPresent = 1;
    return 0;
}

int GraphDraw::ExeGtoT(obcd& value, unsigned flags) {
    if (!owner || !owner->mainFrame)
        return 0;
    QDModuleWindow* table = owner->mainFrame->OtherWindow(owner);
    if (!table || table->ModuleType() != kTableModuleType)
        return 0;
    KitMessageQueue* queue = KitThing::MessageQueue();
    if (!queue)
        return 0;
    // The table reads the value from the engine when the message arrives.
    traceValue = value;
    KitMessage link(SignalType(kTableLinkCode), table, owner, kTableLinkCode);
    link.number = static_cast<int32_t>(flags);
    queue->Push(&link);
    return 0;
}

int GraphDraw::TraceExe(bool reportErrors) {
    if (!coordRecord)
        return 2;
    _COORD_& rec = *coordRecord;
    GraphFunction* f = graphtrace::Item(*this, rec.item);
    if (!f)
        return 2;
    const uint32_t kind = f->kindFlags;
    const bool yOfX = (kind & (GK_X | GK_SHADE)) && !(kind & GK_DATA);
    const int code = rec.command;
    if (yOfX && IsLowerBoundStep(code)) {
        // The lower bound of an integral: kept, marked by a line, and the
        // prompt asks for the upper one. An undefined point fixes nothing.
        if (!IsNumber(rec.y))
            return 0;
        rec.command = code + 1;
        rec.deriv2 = rec.x;
        rec.column2 = rec.column;
        if (owner)
            owner->AddPrompt(GetLang(748));
        lowerBoundLine = rec.x;
        int column = 0;
        if (Xotoi(column, lowerBoundLine) == 0)
            DrawTempVerticalLine(column);
        return 0;
    }
    // The integral over the two bounds (G-Solve's), and the tangent and
    // normal drawn at the point, belong to the commands that start those
    // traces.
    if (yOfX && IsUpperBoundStep(code))
        return TraceIntegralExe();
    if (code == 3022 || code == 3023)
        return TangentExe(*this, rec, *f, reportErrors);
    const bool parameter = (kind & GK_T) != 0;
    const int stored = intersectionCount;
    if (code == 3008) {
        // A parametric or polar trace keeps the point as its last step left
        // it.
        StoreTracePoint(parameter ? traceT0Copy : rec);
        if (owner)
            owner->DrawIntersection();
    }
    traceFoundPoint = intersectionCount > stored ? stored : -1;
    obcd value = parameter ? rec.t : (kind & GK_Y) && !(kind & GK_X) ? rec.y : rec.x;
    ExeGtoT(value, kind);
    return 0;
}
