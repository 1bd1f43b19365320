// Trace of items that are not curves: a data plot (statistics, table or
// sequence points) is walked point by point, and may be driven by the
// table beside the graph; a sequence's web is drawn segment by segment with
// EXE, from the initial value to the curve, to the line y = x, and so on.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphEngineState.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphScreenDrawing.h"
#include "apps/graph/GraphTraceEval.h"
#include "apps/graph/GraphWindowState.h"
#include "apps/graph/OBCDPrompt.h"
#include "runtime/ErrWin.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDResizableLineEdit.h"
#include "toolkit/kit/KitSignal.h"

using namespace graphbcd;
using graphtrace::Item;

namespace trace_plot {

constexpr int kPlotTraceEnd = 2;
constexpr int kPlotTraceKind = 7;
// The link signal of the table windows: the item, the point and an end word.
constexpr unsigned short kTableLinkType = SignalType(3120, 8);
constexpr uint32_t kStyleWordNoSlope = 0x40000;

uint16_t PlotDisplayType(const GraphFunction& f) { return static_cast<uint16_t>((f.styleWord >> 8) & 0xFF); }

bool IsPlotTangentStep(const _COORD_& rec) { return (rec.command == 3022 || rec.command == 3023) && rec.stepFlag; }

void ClearPlotEntryLine(GraphDraw& g) {
    if (g.owner && g.owner->entryLine)
        g.owner->entryLine->DataSet("");
}

// The record's point of a data plot: its coordinates, and the pixel the
// cursor sits on (a box plot on its own row, a bar in its middle).
void PlacePlotPoint(GraphDraw& g, _COORD_& rec, GraphFunction& f) {
    f.PlotData(rec.element, rec.x, rec.y, rec.item);
    unsigned side = 0;
    if (f.dataKind == 5 || f.dataKind == 6) {
        rec.row = f.columnsPerTerm - 2 + (g.owner && g.owner->fullHeight ? GraphWindowState::BitmapRowOffset() : 0);
        g.Yitoo(rec.y, rec.row);
        side = g.Xotoi(rec.column, rec.x);
    } else if (f.dataKind == 4 || f.dataKind == 8) {
        const obcd middle = Round(Add(rec.x, StatHalfClassWidth(f)));
        side = g.Xotoi(rec.column, middle);
    } else {
        side = g.Xotoi(rec.column, rec.x);
    }
    rec.position = static_cast<int>(side | g.Yotoi(rec.row, rec.y));
    if (f.dataKind == 20 || f.dataKind == 21)
        g.TablePlotData(rec, rec.item, rec.element);
}

int ShowPlotPoint(GraphDraw& g, GraphFunction& f, bool formula) {
    _COORD_& rec = *g.coordRecord;
    PlacePlotPoint(g, rec, f);
    GraphScreenDrawing drawing(g.owner);
    if (g.style & kStyleCoordinates)
        g.DispCoord4(rec);
    if (formula && (g.style & kStyleGraphFunction))
        g.ShikiDisp(rec.item, 0);
    g.ShowAuxiliaryLines();
    graphtrace::ShowTraceOverlay(g, false);
    g.GraphDispCursor(0);
    if (g.owner && drawing.Screen()) {
        drawing.Screen()->Invalidate(g.owner->fullRect);
        g.owner->Draw();
    }
    return 0;
}

// The coordinate box of a web trace: x and y of the record.
void ShowWebBox(GraphDraw& g) {
    _COORD_& rec = *g.coordRecord;
    if (!(g.style & kStyleCoordinates))
        return;
    g.SetCoordBox(rec);
    if (!g.owner)
        return;
    if (auto* p = dynamic_cast<OBCDPrompt*>(g.owner->coordFields[0]))
        p->DataSet("xc=", rec.x, 9);
    if (auto* p = dynamic_cast<OBCDPrompt*>(g.owner->coordFields[1]))
        p->DataSet("yc=", rec.y, 9);
}

} // namespace trace_plot
using namespace trace_plot;

int GraphDraw::TracePlot() {
    _COORD_& rec = *coordRecord;
    GraphFunction* f = Item(*this, rec.item);
    if (!f)
        return kPlotTraceEnd;
    GraphScreenDrawing drawing(owner);
    rec.derivative = (f->styleWord & kStyleWordNoSlope) ? -1 : 0;
    rec.itemFlags = f->kindFlags;
    rec.displayType = PlotDisplayType(*f);
    rec.element = 1;
    PlacePlotPoint(*this, rec, *f);
    if (style & kStyleCoordinates) {
        SetCoordBox(rec);
        DispCoord4(rec);
    }
    if (style & kStyleGraphFunction)
        ShikiDisp(rec.item, 0);
    // The bars and boxes of statistics take the trace colour.
    const bool statistics = f->dataKind == 4 || f->dataKind == 5 || f->dataKind == 6 || f->dataKind == 8;
    const int code = rec.command;
    ShowAuxiliaryLines();
    graphtrace::ShowTraceOverlay(*this, false);
    if (statistics)
        rec.command = 3008;
    GraphDispCursor(0);
    rec.command = code;
    return 0;
}

int GraphDraw::TracePlot(const KitMessage& m) {
    _COORD_& rec = *coordRecord;
    GraphFunction* f = Item(*this, rec.item);
    if (!f)
        return kPlotTraceEnd;
    const int code = rec.command;
    if (m.type == kTableLinkType) {
        if (code != 3009 && code != 3010)
            return 0;
        uint16_t words[3] = {};
        std::memcpy(words, &m.raw, sizeof words);
        if (words[2] != 0)
            return kPlotTraceEnd;
        GraphFunction* linked = Item(*this, words[0]);
        if (!linked || !(linked->kindFlags & GK_DATA) || linked->listCount < 1)
            return 0;
        rec.item = words[0];
        rec.displayType = PlotDisplayType(*linked);
        rec.element = std::clamp<int>(words[1], 1, linked->listCount);
        return ShowPlotPoint(*this, *linked, true);
    }
    if (m.type != 31)
        return 0;
    const short key = static_cast<short>(m.data);
    switch (key) {
    case 13:
        // Tangents at a point come with the sketch lines.
        if (code == 3008) {
            StoreTracePoint(rec);
            if (owner)
                owner->DrawIntersection();
        }
        return 0;
    case 27:
        if (GraphBitmapWindow* bitmap = BitmapWindow())
            bitmap->ClearLayer(GraphLayerFirstMarker);
        ClearPlotEntryLine(*this);
        return kPlotTraceEnd;
    case 602: return ShowPlotPoint(*this, *f, false);
    case 606:
    case 607: {
        if (IsPlotTangentStep(rec))
            return 0;
        const int item = rec.item, point = rec.element;
        ChangeShiki(key);
        GraphFunction* next = Item(*this, rec.item);
        if (!next || (rec.item == item && (rec.element == point || !(next->kindFlags & GK_LIST)))) {
            rec.item = item;
            rec.element = point;
            return 0;
        }
        ClearPlotEntryLine(*this);
        if (!(next->kindFlags & GK_DATA))
            return kPlotTraceKind;
        rec.displayType = PlotDisplayType(*next);
        if (style & kStyleCoordinates)
            SetCoordBox(rec);
        // The point number carries over, within the new plot's points.
        rec.element = std::clamp(point, 1, std::max(next->listCount, 1));
        return ShowPlotPoint(*this, *next, true);
    }
    case 608:
    case 609:
        if (IsPlotTangentStep(rec))
            return 0;
        if (key == 608 && rec.element > 1)
            --rec.element;
        else if (key == 609 && rec.element < f->listCount)
            ++rec.element;
        return ShowPlotPoint(*this, *f, false);
    default: return 0;
    }
}

int GraphDraw::TraceWeb() {
    _COORD_& rec = *coordRecord;
    GraphFunction* f = Item(*this, rec.item);
    if (!f)
        return kPlotTraceEnd;
    rec.derivative = 0;
    rec.itemFlags = f->kindFlags;
    rec.displayType = PlotDisplayType(*f);
    if (style & kStyleGraphFunction)
        ShikiDisp(rec.item, 0);
    // The initial value of the sequence the web belongs to; 0 without one.
    const int type = GetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE);
    unsigned char second = type == 1 || type == 3 ? 0x4A : 0x49;
    const int which = Sequencefindselectnumber(rec.item);
    if (which == 1 || which == 2)
        second = static_cast<unsigned char>(second + 3 * which);
    const char name[3] = {'\xE4', static_cast<char>(second), 0};
    obcd start{};
    rec.x = ReadSystemRealData(name, &start) == 0 && IsNumber(start) ? start : Num(0);
    Xotoi(rec.column, rec.x);
    rec.y = Num(0);
    rec.position = static_cast<int>(Yotoi(rec.row, rec.y));
    GraphScreenDrawing drawing(owner);
    ShowWebBox(*this);
    GraphDispCursor(0);
    gGraphEngine.webSteps = 0;
    return 0;
}

int GraphDraw::TraceWeb(const KitMessage& m) {
    if (m.type != 31)
        return 0;
    _COORD_& rec = *coordRecord;
    GraphFunction* f = Item(*this, rec.item);
    if (!f)
        return kPlotTraceEnd;
    int& steps = gGraphEngine.webSteps;
    switch (static_cast<short>(m.data)) {
    case 13:
        ++steps;
        TraceWebCalc();
        return 0;
    case 27:
        steps = 0;
        ClearPlotEntryLine(*this);
        return kPlotTraceEnd;
    case 602: {
        if (steps % 2 == 1) {
            f->XY(rec.y, rec.x, graphtrace::ListIndex(f, rec.element), 0, rec.item + 1);
            rec.position = static_cast<int>(Yotoi(rec.row, rec.y));
        } else {
            Yotoi(rec.row, rec.y);
            rec.position = static_cast<int>(Xotoi(rec.column, rec.x));
        }
        GraphScreenDrawing drawing(owner);
        GraphDispCursor(0);
        return 0;
    }
    case 606:
    case 607: {
        const short key = static_cast<short>(m.data);
        const int before = rec.item;
        ChangeShiki(key);
        // On to the next web that way; at most one round of the list.
        for (int round = 0; rec.item != before && round < count; ++round) {
            GraphFunction* g = Item(*this, rec.item);
            if (g && (g->kindFlags & GK_WEB))
                break;
            const int at = rec.item;
            ChangeShiki(key);
            if (rec.item == at)
                break;
        }
        GraphFunction* web = Item(*this, rec.item);
        if (rec.item != before && web && (web->kindFlags & GK_WEB)) {
            rec.itemFlags = web->kindFlags;
            rec.displayType = PlotDisplayType(*web);
            TraceWeb();
        } else {
            rec.item = before;
        }
        steps = 0;
        return 0;
    }
    default:
        steps = 0;
        return 0;
    }
}

int GraphDraw::TraceWebCalc() {
    _COORD_& rec = *coordRecord;
    GraphFunction* f = Item(*this, rec.item);
    if (!f)
        return kPlotTraceEnd;
    const int c0 = rec.column;
    int r0 = rec.row;
    if (gGraphEngine.webSteps % 2 == 1) {
        // Up or down to the curve.
        if (int e = f->XY(rec.y, rec.x, graphtrace::ListIndex(f, rec.element), 0, rec.item + 1)) {
            ErrWin(e, 0);
            return kPlotTraceEnd;
        }
        rec.position = static_cast<int>(Yotoi(rec.row, rec.y));
    } else {
        // Across to the line y = x.
        rec.x = rec.y;
        rec.position = static_cast<int>(Xotoi(rec.column, rec.x));
    }
    int r1 = rec.row;
    if (owner && !owner->fullHeight) {
        r0 += GraphWindowState::BitmapRowOffset();
        r1 += GraphWindowState::BitmapRowOffset();
    }
    GraphBitmapWindow* bitmap = BitmapWindow();
    KitScreen* screen = KitThing::Screen();
    if (bitmap && screen && owner && bitmap->layers[GraphLayerGraph]) {
        // The segment goes into the graph itself and stays until it is
        // drawn again.
        screen->BeginDraw(owner, bitmap->layers[GraphLayerGraph]);
        screen->Line(owner, static_cast<short>(c0), static_cast<short>(r0), static_cast<short>(rec.column),
                     static_cast<short>(r1), KitColor(0xF99B, 0xFFFF), 1, 0);
        screen->EndDraw(bitmap->layers[GraphLayerGraph]);
        bitmap->Draw();
    }
    // Not inside the layer's bracket: moving the cursor composes the plot
    // area where it was, and that picture would land in the layer.
    {
        GraphScreenDrawing drawing(owner);
        GraphDispCursor(0);
    }
    ShowWebBox(*this);
    return 0;
}
