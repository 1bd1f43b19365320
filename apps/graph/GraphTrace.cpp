// Trace: a point follows one drawn y=f(x), x=f(y), parametric or polar
// item under the arrow keys, jumps between items with up and down, scrolls
// the view at the edges of a y=f(x) trace, and shows its coordinates, its
// formula and the blinking cursor.
#include <algorithm>
#include <cstring>
#include <string>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphEngineState.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphScreenDrawing.h"
#include "apps/graph/GraphTableHooks.h"
#include "apps/graph/GraphTraceEval.h"
#include "apps/graph/GraphWindowState.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/YViewWindowWiden.h"
#include "apps/shared/dialogs/InputDialog.h"
#include "apps/shared/dialogs/LineEdit.h"
#include "numbers/CalIntegerConversions.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitDrawingPause.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDResizableLineEdit.h"

using namespace graphbcd;
using graphtrace::Item;

namespace trace_steps {

constexpr int kAnswerStay = 0;
constexpr int kAnswerEnd = 2;
constexpr int kAnswerKind = 7;

constexpr uint32_t kNoCursorAtStart = 0x10000000;
// The summary table's cursor messages and the trace they drive.
constexpr unsigned short kTableLinkMessage = 50056;
constexpr int kSummaryLinkTrace = 3011;
// The interactive derivative application and its trace module.
constexpr unsigned char kDerivativeModule = 255;
constexpr unsigned char kDerivativeTraceModule = 196;
constexpr unsigned char kGraphModule = 204;
constexpr uint32_t kVerticalLineMode = 0x40000000;

bool BoundStep(int code) { return code == 3070 || code == 3071 || code == 3075 || code == 3076; }

// A web is traced segment by segment whatever its curve's kind.
bool IsYKind(uint32_t f) { return (f & (GK_X | GK_SHADE)) && !(f & (GK_DATA | GK_WEB)); }
bool IsXKind(uint32_t f) { return (f & GK_Y) && !(f & (GK_DATA | GK_WEB)); }
bool IsTKind(uint32_t f) { return (f & GK_T) && !(f & (GK_DATA | GK_WEB)); }

uint16_t DisplayTypeOf(const GraphFunction& f) { return static_cast<uint16_t>((f.styleWord >> 8) & 0xFF); }

} // namespace trace_steps
using namespace trace_steps;

bool IsDrawableKey(short key) {
    switch (key) {
    case 0:
    case 8:
    case 9:
    case 13:
    case 27:
    case 61: return false;
    default: return !(key >= 600 && key <= 616) && !(key >= 650 && key <= 661);
    }
}

namespace trace_steps {
// An error of a trace's start comes up while the start is drawn: its
// window is run with the drawing brackets closed, or it would not reach
// the screen.
void StartErrWin(int error) {
    KitDrawingPause pause;
    ErrWin(error, 0);
}
} // namespace trace_steps

int GraphDraw::ErrWinAC(int error, short key) {
    if (key == 602)
        return 0;
    ErrWin(error, 0);
    return kAnswerEnd;
}

int GraphDraw::TraceHanniSitei(obcd& value) {
    GraphFunction* f = coordRecord ? Item(*this, coordRecord->item) : nullptr;
    if (f && (f->kindFlags & GK_X))
        return Less(value, viewWindow.xmin) || Less(viewWindow.xmax, value) ? 0x3000 : 0;
    return Less(value, viewWindow.ymin) || Less(viewWindow.ymax, value) ? 0x3000 : 0;
}

void GraphDraw::GetTracePointT0(obcd* t, obcd& low, obcd& high) {
    low = viewWindow.tmin;
    high = viewWindow.tmax;
    if (!t)
        return;
    if (IsNegative(viewWindow.tstep)) {
        if (Less(viewWindow.tmin, *t))
            *t = viewWindow.tmin;
        else if (Less(*t, viewWindow.tmax))
            *t = viewWindow.tmax;
    } else {
        if (Less(viewWindow.tmax, *t))
            *t = viewWindow.tmax;
        else if (Less(*t, viewWindow.tmin))
            *t = viewWindow.tmin;
    }
}

int GraphDraw::T0toStep(obcd& t) {
    const obcd q = Round(Div(Round(Sub(t, viewWindow.tmin)), viewWindow.tstep));
    obcd v = Add(q, Text("0.5"));
    // The greatest integer not above v.
    obcd whole = v;
    GetIntegOBCD(&whole, 0);
    if (Less(v, whole))
        whole = Sub(whole, Num(1));
    int32_t n = 0;
    Cal_tolong_OBC(&whole, &n);
    return n;
}

bool GraphDraw::TraceScrollCheck() {
    const int code = coordRecord ? coordRecord->command : 0;
    if (code == 3071 || code == 3076 || code == 3230 || code == 3231)
        return false;
    for (int i = 0; i < count; ++i)
        if (!items[i] || (items[i]->kindFlags & 0x900) != 0x100)
            return false;
    return true;
}

void GraphDraw::DrawTempVerticalLine(int column) {
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (!bitmap)
        return;
    const bool second = coordRecord && (coordRecord->command == 3230 || coordRecord->command == 3231);
    KitBitmap* layer = bitmap->layers[second ? GraphLayerSecondMarker : GraphLayerFirstMarker];
    if (!layer || !layer->data)
        return;
    auto* p = static_cast<unsigned char*>(layer->data);
    for (int y = 0; y < layer->height; ++y)
        for (int x = column - 1; x <= column + 1; ++x) {
            if (x < 0 || x >= layer->width)
                continue;
            unsigned char* q = p + (static_cast<long>(y) * layer->width + x) * 2;
            q[0] = 0x40;
            q[1] = 0xFD;
        }
}

namespace trace_steps {

int Derivative(GraphDraw& g, int flag);

// Tangent and Normal preview their line at the point while it moves.
void TangentPreview(GraphDraw& g) {
    _COORD_& rec = *g.coordRecord;
    const int code = rec.command;
    GraphFunction* f = Item(g, rec.item);
    const bool y = f && (f->kindFlags & GK_X);
    if (!f || (f->kindFlags & GK_SHADE) || !(code == 3022 || code == 3023 || (y && code == 3231)))
        return;
    GraphBitmapWindow* bitmap = g.BitmapWindow();
    const unsigned char breakState = BreakCheckDisableSetAndState(1);
    int e = 0;
    if ((f->kindFlags & GK_T) && !(f->kindFlags & GK_DATA))
        e = graphtrace::PointAt(f, rec.x, rec.y, rec.r, rec.t, rec.element, 1);
    if (e == 0)
        e = Derivative(g, 1);
    if ((e != 0 || g.PreTangentDraw(rec) != 0) && bitmap)
        bitmap->ClearLayer(GraphLayerFirstMarker);
    BreakCheckDisableSetAndState(breakState);
}

// What every start and move ends with: the tangent preview, the formula,
// the guide lines, the coordinates beside the point, then the cursor.
void ShowFormulaAndCursor(GraphDraw& g, bool formula, bool cursor) {
    _COORD_& rec = *g.coordRecord;
    TangentPreview(g);
    if (formula && (g.style & kStyleGraphFunction))
        g.ShikiDisp(rec.item, 0);
    g.ShowAuxiliaryLines();
    graphtrace::ShowTraceOverlay(g, true);
    if (cursor)
        g.GraphDispCursor(0);
}

// The derivative at the record's point with the evaluation flag.
int Derivative(GraphDraw& g, int flag) {
    _COORD_& rec = *g.coordRecord;
    GraphFunction* f = Item(g, rec.item);
    if (!f)
        return 0;
    const uint32_t flags = rec.itemFlags;
    if (flags & 0x8300)
        return f->CalcDerivativeXY(rec, rec.element, flag);
    if (flags & GK_T)
        return (flags & GK_PARAMETRIC) ? f->CalcDerivativeT(rec, rec.element, flag)
                                       : f->CalcDerivative0(rec, rec.element, flag);
    return 0;
}

// The record takes the item's flags and display type.
void TakeItem(_COORD_& rec, const GraphFunction& f) {
    rec.itemFlags = f.kindFlags;
    rec.displayType = DisplayTypeOf(f);
}

void ClearEntryLine(GraphDraw& g) {
    if (g.owner && g.owner->entryLine)
        g.owner->entryLine->DataSet("");
}

// A scroll changes the plot area alone: the window's frame, menus and
// toolbar stay, and the entry line is drawn again only when a scroll
// emptied it.
void RedrawPlotArea(GraphDraw& g, bool entryLineChanged) {
    KitScreen* screen = KitThing::Screen();
    GraphBitmapWindow* bitmap = g.BitmapWindow();
    if (!g.owner || !screen)
        return;
    if (bitmap) {
        screen->Invalidate(bitmap->fullRect);
        bitmap->Draw();
    }
    if (entryLineChanged && g.owner->entryLine) {
        screen->Invalidate(g.owner->entryLine->fullRect);
        g.owner->entryLine->Draw();
    }
}

bool EntryLineEmpty(const GraphDraw& g) {
    const char* text = g.owner && g.owner->entryLine ? g.owner->entryLine->GetText() : nullptr;
    return !text || !*text;
}

// A step that scrolled composes the plot area once, after the point, its
// cursor and the coordinate box have moved, however the step ends.
struct ScrollRedraw {
    GraphDraw& g;
    bool entryLineHadText = false;
    ~ScrollRedraw() {
        if (!g.traceScrolling)
            return;
        g.traceScrolling = 0;
        GraphScreenDrawing drawing(g.owner);
        RedrawPlotArea(g, entryLineHadText);
    }
};

// The coordinate box of a trace's first point, with its derivative when
// asked: 0, else the derivative's error (shown when reportErrors, and the
// trace then ends).
int StartBox(GraphDraw& g, bool derivative, bool reportErrors) {
    _COORD_& rec = *g.coordRecord;
    if (!(g.style & kStyleCoordinates))
        return 0;
    if (derivative)
        if (int e = Derivative(g, 0)) {
            if (!reportErrors)
                return e;
            StartErrWin(e);
            return kAnswerEnd;
        }
    // The derivative trace shows its slope whatever the set-up.
    if (rec.command == 3231) {
        rec.slope = Undefined();
        Derivative(g, 0);
    }
    g.SetCoordBox(rec);
    g.DispCoord4(rec);
    return 0;
}

} // namespace trace_steps
using namespace trace_steps;

int GraphDraw::Trace(int code, int index, bool newRecord, bool reportErrors) {
    if (newRecord || !coordRecord)
        coordRecord = new _COORD_();
    _COORD_& rec = *coordRecord;
    rec.position = -1;
    rec.stepFlag = 0;
    rec.command = code;
    if (index >= 0) {
        rec.item = index;
    } else {
        unsigned accept = 0, reject = 0;
        ShikiSellectType(accept, reject);
        int found = -1;
        for (int i = 0; i < count && found < 0; ++i)
            if (items[i] && (items[i]->kindFlags & accept) && !(items[i]->kindFlags & reject))
                found = i;
        if (found < 0)
            return kAnswerEnd;
        rec.item = found;
    }
    GraphFunction* f = Item(*this, rec.item);
    if (!f)
        return kAnswerEnd;
    rec.element = 1;
    if (GraphBitmapWindow* bitmap = BitmapWindow())
        bitmap->KeyRepeatFast_();
    CalcBusyDispON();
    const uint32_t k = f->kindFlags;
    int answer = 0;
    if (k & GK_DATA)
        answer = TracePlot();
    else if (k & GK_WEB)
        answer = TraceWeb();
    else if (k & (GK_X | GK_SHADE))
        answer = TraceY(reportErrors);
    else if (k & GK_T)
        answer = TraceT0();
    else if (k & GK_Y)
        answer = TraceX();
    if ((style & kStyleGraphFunction) && answer == 0 && coordRecord)
        ShikiDisp(coordRecord->item, 0);
    return answer;
}

bool GraphDraw::ReshowTrace(const _COORD_& kept) {
    GraphFunction* f = Item(*this, kept.item);
    if (!f || !(f->kindFlags & (GK_DATA | GK_WEB | GK_X | GK_SHADE | GK_T | GK_Y)))
        return false;
    delete coordRecord;
    coordRecord = new _COORD_(kept);
    _COORD_& rec = *coordRecord;
    if (f->kindFlags & GK_DATA) {
        // The same point of the plot, placed on the new grid.
        rec.element = std::clamp(rec.element, 1, std::max(f->listCount, 1));
        if (style & kStyleCoordinates)
            SetCoordBox(rec);
        return Trace(KitMessage(31, nullptr, nullptr, 602), false) == 0;
    }
    if (f->kindFlags & GK_WEB) {
        // The new layers lost the web's segments: drawn again from its
        // start, step by step, up to the point it had reached.
        const int steps = gGraphEngine.webSteps;
        if (TraceWeb() != 0)
            return false;
        for (int i = 0; i < steps; ++i) {
            ++gGraphEngine.webSteps;
            if (TraceWebCalc() != 0)
                return false;
        }
        return true;
    }
    TakeItem(rec, *f);
    if (IsYKind(f->kindFlags)) {
        // The keys step from the column's own x.
        const unsigned side = Xotoi(rec.column, rec.x);
        if (side & kSideLeft)
            rec.column = clientLeft;
        else if (side)
            rec.column = clientRight;
        Xitoo(rec.x, rec.column);
    }
    if (style & kStyleCoordinates)
        SetCoordBox(rec);
    // The redisplay key shows the point, its values, formula and cursor.
    return Trace(KitMessage(31, nullptr, nullptr, 602), false) == 0;
}

int GraphDraw::Trace(const KitMessage& m, bool reportErrors) {
    if (!coordRecord)
        return kAnswerEnd;
    CalcBusyDispON();
    GraphFunction* f = Item(*this, coordRecord->item);
    if (!f)
        return kAnswerEnd;
    auto dispatch = [&](uint32_t k) -> int {
        if (k & GK_DATA)
            return TracePlot(m);
        if (k & GK_WEB)
            return TraceWeb(m);
        if (k & (GK_X | GK_SHADE))
            return TraceY(m, reportErrors);
        if (k & GK_T)
            return TraceT0(m);
        if (k & GK_Y)
            return TraceX(m);
        return 0;
    };
    int answer = dispatch(f->kindFlags);
    if (answer != kAnswerKind)
        return answer;
    GraphFunction* next = Item(*this, coordRecord->item);
    if (!next)
        return kAnswerKind;
    const uint32_t k = next->kindFlags;
    if (k & GK_DATA)
        return TracePlot();
    if (k & GK_WEB)
        return TraceWeb();
    if (k & (GK_X | GK_SHADE))
        return TraceY(true);
    if (k & GK_T)
        return TraceT0();
    if (k & GK_Y)
        return TraceX();
    return kAnswerKind;
}

int GraphDraw::TraceY(bool reportErrors) {
    _COORD_& rec = *coordRecord;
    GraphFunction* f = Item(*this, rec.item);
    if (!f)
        return kAnswerEnd;
    const int code = rec.command;
    rec.derivative = code == 3070 || code == 3075 ? 0 : (style & kStyleDerivative) ? 1 : 0;
    TakeItem(rec, *f);
    GraphScreenDrawing drawing(owner);
    if (hasStartPoint) {
        rec.x = startPoint[0];
        rec.y = startPoint[1];
        Xotoi(rec.column, rec.x);
        rec.position = static_cast<int>(Yotoi(rec.row, rec.y));
    } else {
        rec.column = clientLeft + (clientRight - clientLeft) / 2;
        Xitoo(rec.x, rec.column);
        if (int e = graphtrace::ValueAt(f, rec.y, rec.x, rec.element, 0)) {
            if (!reportErrors)
                return e;
            StartErrWin(e);
            return kAnswerEnd;
        }
        rec.position = static_cast<int>(Yotoi(rec.row, rec.y));
        if (int e = StartBox(*this, rec.derivative && (style & kStyleDerivative), reportErrors))
            return e;
    }
    if (code == 3070 || code == 3075)
        if (owner)
            owner->AddPrompt(GetLang(747));
    if (f->kindFlags & kVerticalLineMode)
        DrawTempVerticalLine(rec.column);
    ShowFormulaAndCursor(*this, !(style & 0x10000), !(f->kindFlags & kNoCursorAtStart));
    return 0;
}

int GraphDraw::TraceX() {
    _COORD_& rec = *coordRecord;
    GraphFunction* f = Item(*this, rec.item);
    if (!f)
        return kAnswerEnd;
    rec.derivative = (style & kStyleDerivative) ? 1 : 0;
    TakeItem(rec, *f);
    GraphScreenDrawing drawing(owner);
    rec.row = clientTop + (clientBottom - clientTop) / 2;
    Yitoo(rec.y, rec.row);
    if (int e = graphtrace::ValueAt(f, rec.x, rec.y, rec.element, 0)) {
        StartErrWin(e);
        return kAnswerEnd;
    }
    rec.position = static_cast<int>(Xotoi(rec.column, rec.x));
    if (int e = StartBox(*this, rec.derivative, true))
        return e;
    ShowFormulaAndCursor(*this, true, true);
    return 0;
}

int GraphDraw::TraceT0() {
    _COORD_& rec = *coordRecord;
    GraphFunction* f = Item(*this, rec.item);
    if (!f)
        return kAnswerEnd;
    rec.derivative = (style & kStyleDerivative) ? 1 : 0;
    TakeItem(rec, *f);
    GraphScreenDrawing drawing(owner);
    rec.t = viewWindow.tmin;
    if (int e = graphtrace::PointAt(f, rec.x, rec.y, rec.r, rec.t, rec.element, 0)) {
        StartErrWin(e);
        return kAnswerEnd;
    }
    rec.position = static_cast<int>(Xotoi(rec.column, rec.x) | Yotoi(rec.row, rec.y));
    if (int e = StartBox(*this, rec.derivative, true))
        return e;
    WriteCoordinateReals(&rec.x, &rec.y, (f->kindFlags & GK_PARAMETRIC) ? nullptr : &rec.r,
                         (f->kindFlags & GK_PARAMETRIC) ? nullptr : &rec.t,
                         (f->kindFlags & GK_PARAMETRIC) ? &rec.t : nullptr);
    // A tangent or normal starts only where its point can be had exactly.
    if (rec.command == 3022 || rec.command == 3023)
        if (int e = graphtrace::PointAt(f, rec.x, rec.y, rec.r, rec.t, rec.element, 1)) {
            StartErrWin(e);
            return kAnswerEnd;
        }
    ShowFormulaAndCursor(*this, true, false);
    traceT0Copy = rec;
    GraphDispCursor(0);
    rec.column2 = 0;
    return 0;
}

namespace trace_steps {

// Up and down: the previous or next admitted item or element. Answers -1
// when the point stays on its item (the caller recomputes nothing), 7 when
// the new item is of another kind, else 0 after taking the new item.
int ChangeItem(GraphDraw& g, short key, bool (*sameKind)(uint32_t)) {
    _COORD_& rec = *g.coordRecord;
    const int item = rec.item, element = rec.element;
    g.ChangeShiki(key);
    GraphFunction* f = Item(g, rec.item);
    const bool multi = f && ((f->kindFlags & GK_LIST) || (sameKind == IsYKind && (f->kindFlags & GK_SHADE)));
    if (!f || (rec.item == item && (rec.element == element || !multi)))
        return -1;
    ClearEntryLine(g);
    if (!sameKind(f->kindFlags))
        return kAnswerKind;
    TakeItem(rec, *f);
    if (g.style & kStyleCoordinates)
        g.SetCoordBox(rec);
    return 0;
}

// The end of every y=f(x) move: derivative, coordinate box, formula and
// cursor.
int TraceYTail(GraphDraw& g, short key, bool reportErrors, bool ignoreErrors) {
    _COORD_& rec = *g.coordRecord;
    GraphFunction* f = Item(g, rec.item);
    if ((g.style & kStyleCoordinates) && rec.derivative) {
        if (int e = Derivative(g, 0); e != 0 && !ignoreErrors) {
            if (!reportErrors)
                return e;
            return g.ErrWinAC(e, key);
        }
    }
    if (rec.command == 3231) {
        rec.slope = Undefined();
        Derivative(g, 0);
    }
    GraphScreenDrawing drawing(g.owner);
    if (g.style & kStyleCoordinates)
        g.DispCoord4(rec);
    const bool vertical = f && (f->kindFlags & kVerticalLineMode);
    if (vertical && rec.position != 4096)
        g.DrawTempVerticalLine(rec.column);
    ShowFormulaAndCursor(g, true, !vertical);
    return 0;
}

// A typed value: the value dialog opens with the key as its first input.
// A value outside low..high shows Domain and the dialog opens again on the
// typed text. False when cancelled or when the trace ended meanwhile.
bool AskValue(GraphDraw& g, short key, const char* label, obcd& value, const obcd& low, const obcd& high) {
    const _COORD_* rec = g.coordRecord;
    value = rec->x;
    short first = key;
    std::string typed;
    for (;;) {
        auto* dialog = new InputDialog(GetLang(86), label, value, first);
        if (first == 0 && dialog->Field(0))
            dialog->Field(0)->DataSet(typed.c_str());
        const unsigned short answer = dialog->ExecuteFlush(true, false);
        if (dialog->Field(0) && dialog->Field(0)->GetText())
            typed = dialog->Field(0)->GetText();
        delete dialog;
        if (answer != 1002 || g.coordRecord != rec)
            return false;
        if (IsNumber(value) && !Less(value, low) && !Less(high, value))
            return true;
        ErrWin(16, 0);
        first = 0;
    }
}

// The bounds of an integral typed during its trace: at the lower bound
// (3070, 3075) both, "Lower" and "Upper", at the upper one the upper
// alone. Values outside the stored view window (or, for both, a bound
// where the graph is undefined) show Domain and the dialog opens again
// on them. Then the integral is worked out as at EXE on the upper bound.
int TypedIntegralBounds(GraphDraw& g, short key, GraphFunction* f) {
    const _COORD_* rec = g.coordRecord;
    const bool both = rec->command == 3070 || rec->command == 3075;
    _ViewWindow stored{};
    LoadVWin(stored);
    auto inside = [&](const obcd& v) { return IsNumber(v) && !Less(v, stored.xmin) && !Less(stored.xmax, v); };
    obcd lower = both ? rec->x : rec->deriv2, upper = rec->x;
    obcd yLower{}, yUpper{};
    short first = key;
    for (;;) {
        InputDialog* dialog = nullptr;
        const std::string upperLabel = std::string(GetLang(748)) + (both ? "" : ":");
        if (both)
            dialog = new InputDialog(GetLang(86), GetLang(747), lower, GetLang(748), upper, first == 0, 0, first);
        else
            dialog = new InputDialog(GetLang(86), upperLabel.c_str(), upper, first);
        if (!both && first == 0 && dialog->Field(0)) {
            char shown[64] = {};
            InputDialogValueText(upper, shown, sizeof shown);
            dialog->Field(0)->DataSet(shown);
        }
        const unsigned short answer = dialog->ExecuteFlush(true, false);
        delete dialog;
        if (answer != 1002 || g.coordRecord != rec)
            return kAnswerStay;
        first = 0;
        if (both) {
            int e = graphtrace::ValueAt(f, yLower, lower, rec->element, 1);
            if (e == 0)
                e = graphtrace::ValueAt(f, yUpper, upper, rec->element, 1);
            if (e != 0) {
                ErrWin(e, 0);
                return kAnswerEnd;
            }
            if (inside(lower) && inside(upper) && IsNumber(yLower) && IsNumber(yUpper))
                break;
        } else if (inside(upper)) {
            graphtrace::ValueAt(f, yUpper, upper, rec->element, 0);
            break;
        }
        ErrWin(16, 0);
    }
    _COORD_& r = *g.coordRecord;
    if (both) {
        r.deriv2 = lower;
        r.r = yLower;
        r.t = yUpper;
        r.command = r.command + 1;
    }
    r.x = upper;
    r.y = yUpper;
    return g.TraceIntegralExe();
}

// A typed x beside the interactive derivative application: it takes the
// value, and its trace module may keep the point where it is (true) when
// the x is not one of its table's. Otherwise the frame's graph window shows
// its stored points again, which the value input may have covered.
bool TypedXStays(GraphDraw& g, const obcd& x) {
    QDMainFrame* frame = g.owner ? g.owner->mainFrame : nullptr;
    QDModuleWindow* first = frame ? frame->TopWindow() : nullptr;
    if (!first)
        return false;
    const unsigned char type = first->ModuleType();
    if (type == kDerivativeModule || type == kDerivativeTraceModule) {
        g.typedX = x;
        QDModuleWindow* traceModule = frame->GetModuleOfType(kDerivativeTraceModule);
        short position = 0;
        if (traceModule && gGraphEngine.getMovePos && gGraphEngine.getMovePos(traceModule, &position, &g.typedX) != 0)
            return true;
    }
    if (auto* graph = dynamic_cast<GraphWindowState*>(frame->GetModuleOfType(kGraphModule)))
        graph->DrawIntersection();
    return false;
}

// The summary table beside the graph drives a "Link" trace: its cursor's
// x is the point's. A non-zero word from it ends the link (2); the point
// parks at the edge of the plot area when the x lies beyond it, and the
// derivative's errors are not shown.
int SummaryLinkStep(GraphDraw& g, const KitMessage& m) {
    _COORD_& rec = *g.coordRecord;
    int32_t word = 0;
    std::memcpy(&word, &m.raw, sizeof word);
    if (word != 0)
        return kAnswerEnd;
    obcd cursorX;
    if (!GraphSummaryCursorX(m.source, cursorX))
        return kAnswerStay;
    GraphFunction* f = Item(g, rec.item);
    if (!f)
        return kAnswerEnd;
    rec.x = cursorX;
    const unsigned side = g.Xotoi(rec.column, rec.x);
    if (side & kSideLeft)
        rec.column = g.clientLeft;
    else if (side & kSideRight)
        rec.column = g.clientRight;
    graphtrace::ValueAt(f, rec.y, rec.x, rec.element, 0);
    rec.position = static_cast<int>(side | g.Yotoi(rec.row, rec.y));
    return TraceYTail(g, 602, true, true);
}

// The view window as stored, widened to the whole frame when the graph
// fills it.
_ViewWindow StoredView(const GraphDraw& g) {
    _ViewWindow w{};
    LoadVWin(w);
    if (g.owner && g.owner->fullHeight)
        YViewWindowWiden(w, (g.style & kStyleYLog) ? 1 : 0, 0, 1);
    return w;
}

// While a tangent or normal waits for its second EXE the point stays.
bool SketchStepWaits(const _COORD_& rec, short key) {
    return (rec.command == 3022 || rec.command == 3023) && rec.stepFlag && key >= 606 && key <= 609;
}

// The keys every kind of trace answers alike: up and down change the item
// among those of the same kind, EXE confirms the point, Esc ends. True
// when the step ends with answer; false to go on moving the point (after
// up or down, f is the new item).
bool CommonKey(GraphDraw& g, short key, bool (*sameKind)(uint32_t), bool reportErrors, GraphFunction*& f,
               int& answer) {
    switch (key) {
    case 606:
    case 607: {
        const int c = ChangeItem(g, key, sameKind);
        if (c < 0 || c == kAnswerKind) {
            answer = c < 0 ? kAnswerStay : c;
            return true;
        }
        f = Item(g, g.coordRecord->item);
        return false;
    }
    case 13: answer = g.TraceExe(reportErrors); return true;
    case 27:
        if (GraphBitmapWindow* bitmap = g.BitmapWindow())
            bitmap->ClearLayer(GraphLayerFirstMarker);
        ClearEntryLine(g);
        answer = kAnswerEnd;
        return true;
    default: return false;
    }
}

// The derivative shown after an x=f(y), parametric or polar move: 0, or
// the answer of its error.
int MoveDerivative(GraphDraw& g, short key, bool derivative) {
    if ((g.style & kStyleCoordinates) && derivative)
        if (int e = Derivative(g, 0))
            return g.ErrWinAC(e, key);
    return 0;
}

void ShowBox(GraphDraw& g) {
    if (g.style & kStyleCoordinates)
        g.DispCoord4(*g.coordRecord);
}

} // namespace trace_steps
using namespace trace_steps;

int GraphDraw::TraceY(const KitMessage& m, bool reportErrors) {
    _COORD_& rec = *coordRecord;
    const int code = rec.command;
    const bool pointer = m.type == 11;
    if (m.type == kTableLinkMessage)
        return code == kSummaryLinkTrace ? SummaryLinkStep(*this, m) : 0;
    if (m.type != 31 && !pointer)
        return 0;
    const short key = static_cast<short>(m.data);
    if (SketchStepWaits(rec, key))
        return 0;
    auto fail = [&](int e) -> int {
        if (!reportErrors)
            return e;
        return ErrWinAC(e, key);
    };
    GraphFunction* f = Item(*this, rec.item);
    if (!f)
        return kAnswerEnd;
    ScrollRedraw scrollRedraw{*this};
    if (!pointer) {
        if (int answer = 0; CommonKey(*this, key, IsYKind, reportErrors, f, answer))
            return answer;
        switch (key) {
        case 606:
        case 607:
        case 602: break;
        case 608:
        case 609: break;
        default: {
            if (!IsDrawableKey(key))
                return 0;
            if (BoundStep(code))
                return TypedIntegralBounds(*this, key, f);
            obcd v;
            _ViewWindow stored{};
            LoadVWin(stored);
            typedX = Undefined();
            if (!AskValue(*this, key, GetLang(157), v, stored.xmin, stored.xmax)) {
                if (coordRecord && owner)
                    owner->DrawIntersection();
                return 0;
            }
            if (TypedXStays(*this, v))
                return 0;
            rec.x = v;
            Xotoi(rec.column, rec.x);
            if (int e = graphtrace::ValueAt(f, rec.y, rec.x, rec.element, 0))
                return fail(e);
            rec.position = static_cast<int>(Xotoi(rec.column, rec.x) | Yotoi(rec.row, rec.y));
            return TraceYTail(*this, key, reportErrors, false);
        }
        }
    }
    if (pointer || key == 608 || key == 609) {
        int column = rec.column;
        if (pointer) {
            if (!owner || !owner->traceDragAllowed || !owner->traceDragActive)
                return 0;
            GraphBitmapWindow* bitmap = BitmapWindow();
            const int left = bitmap ? bitmap->fullRect.left : 0;
            int c = m.point.x - left - 4;
            c = c < clientLeft ? clientLeft : c > clientRight ? clientRight : c;
            column = c + owner->traceDragOffset;
            Xitoo(rec.x, column);
            _ViewWindow stored{};
            LoadVWin(stored);
            if (Less(stored.xmax, rec.x) || Less(rec.x, stored.xmin)) {
                rec.x = Less(stored.xmax, rec.x) ? stored.xmax : stored.xmin;
                Xotoi(column, rec.x);
            }
        } else if (IsPositive(tracePitch)) {
            _ViewWindow stored{};
            LoadVWin(stored);
            const obcd moved = key == 609 ? Add(rec.x, tracePitch) : Sub(rec.x, tracePitch);
            const bool within = key == 609 ? !Less(stored.xmax, moved) : !Less(moved, stored.xmin);
            if (within) {
                rec.x = moved;
                Xotoi(column, rec.x);
            }
        } else {
            obcd x0;
            Xitoo(x0, column);
            if (key == 609 && !Less(rec.x, x0))
                column += 2;
            else if (key == 608 && !Less(x0, rec.x))
                column -= 2;
            Xitoo(rec.x, column);
        }
        if (!pointer && (column < clientLeft || column > clientRight)) {
            if (!IsPositive(tracePitch)) {
                column += key == 609 ? -2 : 2;
                Xitoo(rec.x, column);
            }
            if (TraceScrollCheck()) {
                // The plot area is composed once, when the step is done.
                scrollRedraw.entryLineHadText = !EntryLineEmpty(*this);
                traceScrolling = 1;
                const int s = TraceScroll(column, static_cast<unsigned short>(key));
                if (s != 0) {
                    traceScrolling = 0;
                    return s;
                }
                Xitoo(rec.x, column);
            }
        }
        rec.column = column;
        if (code == 3071 || code == 3076) {
            int c = 0;
            if (Xotoi(c, lowerBoundLine) == 0)
                DrawTempVerticalLine(c);
        }
    }
    // Up and down keep x: the point moves to the new item there.
    if (int e = graphtrace::ValueAt(f, rec.y, rec.x, rec.element, 0))
        return fail(e);
    rec.position = static_cast<int>(Yotoi(rec.row, rec.y));
    return TraceYTail(*this, key, reportErrors, false);
}

int GraphDraw::TraceX(const KitMessage& m) {
    _COORD_& rec = *coordRecord;
    if (m.type != 31 && m.type != 11)
        return 0;
    const short key = static_cast<short>(m.data);
    if (SketchStepWaits(rec, key))
        return 0;
    GraphFunction* f = Item(*this, rec.item);
    if (!f)
        return kAnswerEnd;
    if (m.type == 31) {
        if (int answer = 0; CommonKey(*this, key, IsXKind, true, f, answer))
            return answer;
        switch (key) {
        case 606:
        case 607:
        case 602:
        case 608:
        case 609: break;
        default: {
            if (!IsDrawableKey(key))
                return 0;
            obcd v;
            const _ViewWindow stored = StoredView(*this);
            if (!AskValue(*this, key, GetLang(158), v, stored.ymin, stored.ymax))
                return 0;
            rec.y = v;
            Yotoi(rec.row, rec.y);
            break;
        }
        }
    }
    if (key == 608 || key == 609) {
        obcd y0;
        Yitoo(y0, rec.row);
        int row = rec.row;
        if (key == 608 && !Less(rec.y, y0))
            row = row + 2 > clientBottom ? clientBottom : row + 2;
        else if (key == 609 && !Less(y0, rec.y))
            row = row - 2 <= clientTop ? clientTop : row - 2;
        rec.row = row;
        Yitoo(rec.y, rec.row);
    }
    if (int e = graphtrace::ValueAt(f, rec.x, rec.y, rec.element, 0))
        return ErrWinAC(e, key);
    Yotoi(rec.row, rec.y);
    rec.position = static_cast<int>(Xotoi(rec.column, rec.x));
    if (int e = MoveDerivative(*this, key, rec.derivative))
        return e;
    GraphScreenDrawing drawing(owner);
    ShowBox(*this);
    ShowFormulaAndCursor(*this, true, true);
    return 0;
}

int GraphDraw::TraceT0(const KitMessage& m) {
    _COORD_& rec = *coordRecord;
    if (m.type != 31 && m.type != 11)
        return 0;
    const short key = static_cast<short>(m.data);
    if (SketchStepWaits(rec, key))
        return 0;
    GraphFunction* f = Item(*this, rec.item);
    if (!f)
        return kAnswerEnd;
    int n = static_cast<int16_t>(rec.column2);
    const obcd step = viewWindow.tstep;
    // t of step k, with a value tiny against the step taken as 0.
    auto stepValue = [&](int k) {
        obcd t = Round(Add(viewWindow.tmin, Round(Mul(Num(k), step))));
        if (!IsZero(t) && Exponent(t) < Exponent(step) - 8)
            t = Num(0);
        return t;
    };
    if (m.type == 31) {
        if (int answer = 0; CommonKey(*this, key, IsTKind, true, f, answer))
            return answer;
        switch (key) {
        case 606:
        case 607: {
            obcd low, high;
            GetTracePointT0(&rec.t, low, high);
            n = T0toStep(rec.t);
            break;
        }
        case 602:
        case 608:
        case 609: break;
        default: {
            obcd v;
            const bool parametric = (f->kindFlags & GK_PARAMETRIC) != 0;
            if (!IsDrawableKey(key) ||
                !AskValue(*this, key, parametric ? GetLang(777) : "\xED\x6E-value:", v, viewWindow.tmin, viewWindow.tmax))
                return 0;
            rec.t = v;
            n = T0toStep(rec.t);
            break;
        }
        }
    }
    if (key == 608 || key == 609) {
        const obcd tn = stepValue(n);
        const bool down = IsNegative(step);
        if (key == 609) {
            if (down ? !Less(tn, rec.t) : !Less(rec.t, tn))
                ++n;
        } else {
            if (down ? !Less(rec.t, tn) : !Less(tn, rec.t))
                --n;
        }
        rec.t = stepValue(n);
        obcd low, high;
        GetTracePointT0(&rec.t, low, high);
        n = T0toStep(rec.t);
    }
    if (int e = graphtrace::PointAt(f, rec.x, rec.y, rec.r, rec.t, rec.element, 0))
        return ErrWinAC(e, key);
    rec.position = static_cast<int>(Xotoi(rec.column, rec.x) | Yotoi(rec.row, rec.y));
    if (int e = MoveDerivative(*this, key, (style & kStyleDerivative) != 0))
        return e;
    GraphScreenDrawing drawing(owner);
    ShowBox(*this);
    ShowFormulaAndCursor(*this, true, false);
    traceT0Copy = rec;
    GraphDispCursor(0);
    rec.column2 = n;
    return 0;
}

int GraphDraw::TraceScroll(int& column, unsigned short key) {
    obcd x;
    Xitoo(x, column);
    int16_t d = 0;
    if (IsPositive(tracePitch)) {
        x = key == 609 ? Sub(x, tracePitch) : Add(x, tracePitch);
        int next = column;
        Xotoi(next, x);
        d = static_cast<int16_t>(column - next);
        column = next;
    } else if (key == 609) {
        column -= 22;
        d = 24;
    } else {
        column += 22;
        d = -24;
    }
    if (int e = Pan(d, 0, 0)) {
        ErrWin(e, 0);
        return 0;
    }
    // Pan has just read the moved window back into viewWindow, and nothing
    // below stores a window: each form the step needs is fitted from that
    // one read rather than read again.
    const _ViewWindow stored = viewWindow;
    auto fitStored = [this, &stored](int fullScreen) {
        if (int rc = CheckLoadedVWin(stored))
            return rc;
        return FitVWin(stored, viewWindow, fullScreen);
    };
    auto failView = [this, &fitStored](int e) {
        fitStored(0);
        ErrWin(e, 0);
        DeleteAllGraph();
        return 3;
    };
    if (int e = fitStored(1))
        return failView(e);
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (bitmap)
        bitmap->TraceScrollShift(static_cast<short>(key));
    // The strip is drawn into the layers only: the window is composed
    // from them once afterwards.
    const uint16_t strip =
        static_cast<uint16_t>(kPlotStripRedraw | kPlotOffscreenOnly | (key == 609 ? kPlotRightStrip : 0));
    plotFlags = static_cast<uint16_t>(plotFlags | strip);
    thickLines = 0;
    const int axes = DrawAxis();
    thickLines = 1;
    if (axes != 0) {
        plotFlags = static_cast<uint16_t>(plotFlags & ~strip);
        return failView(axes);
    }
    // The window is composed once when the strip is drawn, below.
    inequalityMode = 0;
    GraphDrawMain();
    ClearEntryLine(*this);
    plotFlags = static_cast<uint16_t>(plotFlags & ~strip);
    // The items' points over the whole area are computed again when the
    // trace ends, not at every scroll.
    plotPointsStale = 1;
    const int second = 0;
    if (owner) {
        GraphScreenDrawing drawing(owner);
        const int kept = owner->fullHeight;
        owner->fullHeight = 1;
        owner->DrawIntersection();
        owner->fullHeight = kept;
    }
    fitStored(0);
    if (second != 0) {
        ErrWin(second, 0);
        DeleteAllGraph();
        return 3;
    }
    return 0;
}

void GraphDraw::RefreshPlotPoints() {
    if (!plotPointsStale)
        return;
    // The key that ends the trace (Esc) also asks the desktop for a break
    // for a moment: this pass, which only fills the points that the
    // selection's blink and the searches read, must not stop half way.
    const unsigned char breakState = BreakCheckDisableSetAndState(1);
    silentPass = 1;
    const int e = GraphDrawMain();
    silentPass = 0;
    BreakCheckDisableSetAndState(breakState);
    plotPointsStale = e != 0;
}
