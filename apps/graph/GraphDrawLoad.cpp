// The draw list loaded from the stored graph functions: every checked
// function of the current sheet becomes an item of the kind its graph type
// names, and the list is then drawn afresh.
#include <cstdint>

#include "apps/graph-app/GraphFunctionRecords.h"
#include "apps/graph-app/GraphSheetFlags.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/ViewWindow.h"
#include "numbers/obcd.h"
#include "runtime/ErrWin.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

constexpr int kFunctionsPerSheet = 20;
constexpr int kGraphTypeParametric = 3124;
constexpr int kGraphTypeShade = 3199;
constexpr unsigned char kTableModuleType = 205;
constexpr int kErrorNoneChecked = 49;

const char kEmptyText[] = "";

// Whether the frame shows the graph beside the table, whose found points
// stay with it.
bool graphBesideTable() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame) return false;
    QDModuleWindow* top = frame->TopWindow();
    QDModuleWindow* bottom = frame->BottomWindow();
    if (!top || !bottom) return false;
    const unsigned char a = top->ModuleType(), b = bottom->ModuleType();
    return (a == GraphWindow::kModuleType && b == kTableModuleType) ||
           (a == kTableModuleType && b == GraphWindow::kModuleType);
}

} // namespace

void GraphDraw::AddAllMCSGraphs() {
    const int sheet = Sheet();
    for (int line = 1; line <= kFunctionsPerSheet; ++line) {
        const int n = line + kFunctionsPerSheet * sheet;
        const unsigned char* first = nullptr;
        const unsigned char* second = nullptr;
        _GRAPHTYPE flags;
        if (!GetMCSGraph(n, &first, &second, &flags) || !flags.checked) continue;
        const unsigned kind = ConvertGraphType(flags.type);
        // A graph-type code without an item of its own stays out of the list.
        if (!kind) continue;
        const char* text = first ? reinterpret_cast<const char*>(first) : kEmptyText;
        GraphFunction* item = nullptr;
        if (flags.type == kGraphTypeShade) {
            // A stored shade has no bounds of its own: it covers the whole x axis.
            obcd lower{}, upper{};
            Cal_setinfm_OBC(&lower);
            Cal_setinfp_OBC(&upper);
            item = new GraphFunction(kind | GK_OWNS_TEXT, text, flags.lineType, lower,
                                     upper, flags.color, true);
        } else if (flags.type == kGraphTypeParametric) {
            const char* yText = second ? reinterpret_cast<const char*>(second) : kEmptyText;
            item = new GraphFunction(kind | GK_OWNS_TEXT, text, yText, n, flags.lineType,
                                     flags.color);
        } else {
            // The record's text lives in main memory, which drawing may
            // move: the item keeps a copy.
            item = new GraphFunction(kind | GK_OWNS_TEXT, text, n, flags.lineType,
                                     flags.color);
        }
        AddGraph(item);
    }
}

int GraphDraw::MCSGraphDraw() {
    DeleteAllGraph();
    AddAllMCSGraphs();
    if (count == 0) {
        ErrWin(kErrorNoneChecked, 0);
        return 1;
    }
    if (!graphBesideTable()) ClearIntersectionData();
    const int result = GraphCls(1, 1, nullptr);
    SetOrigVWin(viewWindow, 0);
    return result;
}
