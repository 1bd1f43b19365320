// The draw list loaded from main memory and drawn afresh: every checked
// function of the current sheet as an item of the kind its graph type
// names, the statistics graphs of a draw command, the points of the table
// window and the terms of the selected sequences.
#include <cstdint>

#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/graph/GraphSystemNames.h"
#include "apps/graph/GraphWindowState.h"
#include "apps/graph/SequenceGetMCSGraph.h"
#include "apps/graph/StatGraphData.h"
#include "apps/graph/StatGraphHiddenLists.h"
#include "apps/graph/ViewWindow.h"
#include "core/storage/ClibList.h"
#include "numbers/obcd.h"
#include "runtime/ErrWin.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

constexpr int kFunctionsPerSheet = 20;
constexpr int kGraphTypeParametric = 3124;
constexpr int kGraphTypeShade = 3199;
constexpr unsigned char kTableModuleType = 205;
constexpr int kErrorNoneChecked = 49;
constexpr int kErrorNoStatGraphs = 50;
constexpr int kErrorNoSequences = 52;
constexpr int kErrorDomain = 16;
constexpr unsigned short kStatDrawWithFunctions = 3093;
constexpr int kStatDescriptions = 10;
// Rows of the first box plot and between two box plots.
constexpr int kFirstBoxRow = 14;
constexpr int kBoxRowStep = 15;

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
    return (a == GraphWindowState::kModuleType && b == kTableModuleType) ||
           (a == kTableModuleType && b == GraphWindowState::kModuleType);
}

bool systemMatrixExists(const char* name) {
    uint32_t rows = 0, columns = 0;
    return ClibGetMatInfo(graphnames::kSystemFolder, name, nullptr, nullptr, nullptr, &rows, &columns) == 0;
}

} // namespace

// The end of every loader: found points go, the list is drawn afresh and
// the drawn window becomes the one zoom returns to.
static int redrawLoaded(GraphDraw& g) {
    g.ClearIntersectionData();
    const int result = g.GraphCls(1, 1, nullptr);
    SetOrigVWin(g.viewWindow, 0);
    return result;
}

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

int GraphDraw::StatDraw(const KitMessage& m) {
    DeleteAllGraph();
    StatGraphData** set = static_cast<StatGraphData**>(m.pointer);
    bool noLabels = false;
    for (int i = 0; set && i < kStatDescriptions; ++i) {
        StatGraphData* d = set[i];
        if (!d) continue;
        if (!d->on) {
            delete d;
            continue;
        }
        // Graphs with bars, boxes or classes have no use for the O, x and
        // y labels.
        if (d->graphType >= 3 && d->graphType <= 8) noLabels = true;
        const uint16_t colour = d->colour;
        AddGraph(new GraphFunction(d, 0, i == 0, colour));
    }
    delete[] set;
    labelsAllowed = noLabels ? 0 : 1;

    int row = kFirstBoxRow;
    for (int i = 0; i < count; ++i) {
        if (items[i] && (items[i]->dataKind == 5 || items[i]->dataKind == 6)) {
            items[i]->columnsPerTerm = row;
            row += kBoxRowStep;
        }
    }

    const bool withFunctions = m.data == kStatDrawWithFunctions;
    if (withFunctions) AddAllMCSGraphs();
    if (count == 0) {
        DeleteGraphHideSystemVar();
        ErrWin(withFunctions ? kErrorNoneChecked : kErrorNoStatGraphs, 0);
        return 1;
    }
    ClearIntersectionData();
    const int result = GraphCls(1, 1, nullptr);
    if (result) DeleteGraphHideSystemVar();
    SetOrigVWin(viewWindow, 0);
    return result;
}

int GraphDraw::TablePlot(int tableFlag, bool wide) {
    DeleteAllGraph();
    if (!systemMatrixExists(graphnames::kTableMatrix)) {
        ErrWin(kErrorDomain, 0);
        return 1;
    }
    // The table's graph type: y=f(x), parametric, polar or x=f(y).
    static const unsigned kKinds[4] = {0x400908, 0x400C09, 0x400C0A, 0x400A08};
    const int type = GetGSETUP_FLAG(GSETUP_GRAPH_TYPE);
    if (type < 0 || type > 3) return 1;
    const int code = 3123 + type;
    const unsigned kind = kKinds[type];
    const int sheet = Sheet();
    for (int line = 1; line <= kFunctionsPerSheet; ++line) {
        const int n = line + kFunctionsPerSheet * sheet;
        const unsigned char* first = nullptr;
        const unsigned char* second = nullptr;
        _GRAPHTYPE flags;
        if (!GetMCSGraph(n, &first, &second, &flags) || flags.type != code || !flags.checked || !first) continue;
        const char* text = reinterpret_cast<const char*>(first);
        if (code == kGraphTypeParametric) {
            if (!second) continue;
            AddGraph(new GraphFunction(tableFlag, kind, text, reinterpret_cast<const char*>(second), n,
                                       flags.lineType, flags.color, wide));
        } else {
            AddGraph(new GraphFunction(tableFlag, kind, text, n, flags.lineType, flags.color, wide));
        }
    }
    if (count == 0) {
        ErrWin(kErrorNoneChecked, 0);
        return 1;
    }
    return redrawLoaded(*this);
}

int GraphDraw::RecursionPlot(int columnsPerTerm, int sum, int join, int web) {
    DeleteAllGraph();
    if (!web && !systemMatrixExists(graphnames::kSequenceMatrix)) {
        ErrWin(kErrorDomain, 0);
        return 1;
    }
    const int kind = CurrentSequenceKind();
    static const uint16_t kColours[3] = {0x633F, 0xF986, 0x0660};
    for (int n = 1; n <= 3; ++n) {
        char* text = nullptr;
        int selected = 0;
        if (!SequenceGetMCSGraph(n, &text, &selected, kind) || !selected) continue;
        AddGraph(new GraphFunction(text, n, kind, sum, columnsPerTerm, join, web, 5, kColours[n - 1]));
    }
    if (web && count > 0) {
        // The web's staircase runs between the recursions and y = x.
        AddGraph(new GraphFunction(0x4000108, "x", 0, 6, 0x0000));
    }
    if (count == 0) {
        ErrWin(kErrorNoSequences, 0);
        return 1;
    }
    return redrawLoaded(*this);
}
