// G-Solve in the picture plot's graph window: Root, Max, Min and
// y-Intercept of the graph function on the graph. A command takes the
// function, finds its first point of the wanted kind from xmin, puts the
// cursor there and shows "x,y:(...)" in the status line; the left and right
// arrows step to the neighbouring points of that kind, and a search that
// finds nothing more leaves cursor and text where they are.
#include <cstring>

#include "apps/geometry-objects/GFunction.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphCursor.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphSolveExtremum.h"
#include "apps/graph/GraphTraceEval.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/pictureplot/PPCalcGraph.h"
#include "apps/pictureplot/PicturePlotGeomWindow.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "cas/kernel/EntryLine.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "numbers/CalArith.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalRounding.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/kit/KitSignal.h"

using namespace graphbcd;

namespace {

// The four kinds of search, which are also the command ids; the chosen one is kept in the record's
// `command` for the arrow keys.
constexpr int kRoot = 3060;
constexpr int kMax = 3061;
constexpr int kMin = 3062;
constexpr int kIntercept = 3063;
// The search result for "no such point". A first search reports it as an error, while an arrow
// step accepts it quietly.
constexpr int kNotFound = 21;
constexpr short kLeft = 608, kRight = 609, kUp = 606, kDown = 607, kHome = 602;
constexpr short kExe = 13, kEscape = 27;
// A y= function that is not a statistics plot can be solved.
constexpr unsigned kEligible = GK_X;
constexpr unsigned kExcluded = GK_DATA;
constexpr unsigned short kCursorColour = 63899;
constexpr unsigned short kSolveColour = 0xBDE0;
// When this setup flag is 1, a root also gets its derivative.
constexpr int kDerivativeFlag = 22;
constexpr int kSelectionFunction = 8;
constexpr int kSolveNeedSeries = 1494;

// Accepts null, so callers can test list entries directly.
bool Eligible(const GraphFunction* f) { return f && (f->kindFlags & kEligible) && !(f->kindFlags & kExcluded); }

// y at x of a function, on a flat form made for the one call.
int ValueAt(GraphFunction* f, int element, const obcd& x, obcd& y) {
    // Mind the order: x comes before y here, but the called function takes the output y first. A
    // nonzero result is an error code, and then y must not be used.
    return graphtrace::ValueAt(f, y, x, element, 0);
}

// Computes base + n * step from the base each time instead of adding step again and again, so
// rounding errors do not pile up across the graph. With base -6.3, step 0.1 and n = 63 the result
// is 0.
obcd RoundedSum(const obcd& base, const obcd& step, int n) {
    obcd t = Round(Mul(Num(n), step));
    obcd x = Round(Add(base, t));
    GraphDraw::Hosei0(x, step);
    return x;
}

} // namespace

// ---- world to pixel ----------------------------------------------------------------------

unsigned PicturePlotGraphModuleWindow::Xotoi(int& px, const obcd& x) {
    // Turns x into a pixel column. With xmin = -6.3 and xdot = 0.1, x = 0 lies 63 columns right of
    // graphLeft. The result is 0 on the graph, 0x400 beyond the right edge, 0x800 beyond the left
    // and 0x2000 for a value that is no number.
    obcd i = Round(Div(Sub(x, viewWindow.xmin), viewWindow.xdot));
    if (!IsNumber(i)) return 0x2000;
    Cal_cint_OBC(&i);
    int32_t n = 0;
    // A distance too large for an integer still has a side, which its sign tells. px keeps the
    // caller's value on this path.
    if (Cal_tolong_OBC(&i, &n) != 0) return IsNegative(i) ? 0x800 : 0x400;
    px = graphLeft + n;
    if (px > graphRight) return 0x400;
    if (n < 0) return 0x800;
    return 0;
}

// Rows count upwards from graphBottom: with ymin = -3.1 and ydot = 0.1, y = 0 lies 31 rows above
// it. The flags 0x100 (above), 0x200 (below) and 0x1000 (no number) share no bits with those of
// Xotoi, so the two results can be joined with OR.
unsigned PicturePlotGraphModuleWindow::Yotoi(int& py, const obcd& y) {
    obcd j = Round(Div(Sub(y, viewWindow.ymin), viewWindow.ydot));
    if (!IsNumber(j)) return 0x1000;
    Cal_cint_OBC(&j);
    int32_t n = 0;
    if (Cal_tolong_OBC(&j, &n) != 0) return IsNegative(j) ? 0x200 : 0x100;
    py = graphBottom - n;
    if (py < graphTop) return 0x100;
    if (n < 0) return 0x200;
    return 0;
}

// Tests x against the view window itself, not by pixel. Both edges count as inside, so x = xmin
// gives 0.
unsigned PicturePlotGraphModuleWindow::TraceHanniSitei(const obcd& x) {
    return Less(x, viewWindow.xmin) || Less(viewWindow.xmax, x) ? 0x3000 : 0;
}

// ---- the cursor --------------------------------------------------------------------------

void PicturePlotGraphModuleWindow::DestroyCursor() {
    if (!cursor) return;
    KitScreen* s = Screen();
    if (s) s->BeginDraw(this);
    GraphCursor* c = cursor;
    // The member is cleared before anything is redrawn, so the Draw below cannot meet a cursor
    // that is already gone. The cursor also leaves its parent before it is deleted.
    cursor = nullptr;
    if (c->parent) c->parent->Remove(c, 0);
    delete c;
    if (s) {
        s->Invalidate(fullRect);
        if (parent) Draw();
        s->EndDraw();
    }
}

int PicturePlotGraphModuleWindow::CloseEvent(int, bool, bool) {
    // State 38 survives the closing; any other state returns to 0. The cursor goes in both cases,
    // while solvePoint stays for its owner to replace.
    if (cursorState != 38) cursorState = 0;
    DestroyCursor();
    return 0;
}

// Replaces any cursor already shown and needs a solve point to place the new one.
void PicturePlotGraphModuleWindow::GraphDispCursor(int style) {
    DestroyCursor();
    if (!geomWindow || !solvePoint) return;
    auto* c = new GraphCursor(0, 0, style, kCursorColour);
    constexpr short w = 19, h = 19;
    // This rectangle stays in use when the point is off the graph: a nonzero position leaves the
    // cursor in the top left corner.
    KitRect r(0, 0, w, h);
    if (solvePoint->position == 0) {
        // The point where the graph view draws it; the view's own mapping
        // keeps the cross on the curve whatever the window's layout.
        short x0 = fullRect.left, y0 = fullRect.top;
        int px = solvePoint->column, py = solvePoint->row;
        if (geomWindow->worldWindow) {
            const QDPoint at =
                geomWindow->worldWindow->WorldToScreen(s_point(SCReal(solvePoint->x), SCReal(solvePoint->y)));
            x0 = y0 = 0;
            // The view's mapping already gives window coordinates, so the offsets become 0. The 1
            // taken from y here cancels the 1 added below: at.y = 50 gives rows 41..59, centred on
            // 50.
            px = at.x;
            py = at.y - 1;
        }
        r = KitRect(static_cast<short>(x0 + px - w / 2), static_cast<short>(y0 + py - h / 2 + 1),
                    static_cast<short>(x0 + px + w / 2), static_cast<short>(y0 + py + h / 2 + 1));
    }
    // The graph view becomes the cursor's parent, and `cursor` is a second pointer to it that
    // DestroyCursor uses to take it out and delete it.
    geomWindow->Add(c, 0);
    cursor = c;
    c->Resize(r);
    if (parent) c->Draw();
}

KitStatusBar* PicturePlotGraphModuleWindow::ParentStatusBar() const {
    // The bar beside this window in the parent comes first; this window's own bar is the fallback
    // and may be null.
    if (parent)
        if (KitThing* t = parent->FindThingOfType(KitStatusBar::TypeStatusBar)) return static_cast<KitStatusBar*>(t);
    return statusBar;
}

// ---- the solve list ----------------------------------------------------------------------

void PicturePlotGraphModuleWindow::FreeSolveFunctions() {
    // The functions go before solveCode, the buffer they were built on. The count returns to 0, so
    // the list can be filled again at once.
    for (GraphFunction*& f : solveFunctions) {
        delete f;
        f = nullptr;
    }
    solveCount = 0;
    delete[] solveCode;
    solveCode = nullptr;
}

void PicturePlotGraphModuleWindow::OnGraphSolveCommand(int kind) {
    // The command's signal (136 + 16 id) stands for its id.
    if (kind >= SignalType(kRoot)) kind = (kind - 136) / 16;
    // The searches read xmin, xmax and the pixel steps from viewWindow, so it is brought up to
    // date first.
    SetViewWindow();
    PPCalcGraph* g = GetCalcGraph();
    gobject* function = nullptr;
    if (g) {
        // A selected function wins; if none is selected, a graph that stands alone is taken
        // without asking.
        GeometrySelection* chosen = g->CurrentSelection();
        if (chosen && chosen->type() == kSelectionFunction) function = chosen->Object(0);
        if (!function && g->HasOnlyOneGraph()) function = g->GetOnlyOneGraph();
    }
    // The cast gives null both for no function at all and for an object of another type, so one
    // test covers the two.
    auto* text = dynamic_cast<gfunction*>(function);
    if (!text) {
        if (KitStatusBar* bar = ParentStatusBar()) bar->SetTextField(1, GetLangText(kSolveNeedSeries));
    } else {
        // The list is rebuilt for each command. An empty formula or one that cannot be converted
        // leaves it empty; GraphSolve then returns 1 and the solve is closed below.
        FreeSolveFunctions();
        const QDString formula = text->AsString();
        if (formula.Text() && *formula.Text()) {
            solveCode = new unsigned char[kSolveCodeSize]();
            int length = 0, position = 0;
            if (InterMediate_ConvertLine(formula.Text(), reinterpret_cast<char*>(solveCode), &length, &position,
                                         kSolveCodeSize) == 0)
                solveFunctions[solveCount++] =
                    new GraphFunction(GK_X, reinterpret_cast<const char*>(solveCode), 4, 0, kSolveColour);
        }
        InitClientSetting(fullHeight);
        // CloseEvent resets cursorState, so state 6, choosing a function, must be set after it.
        CloseEvent(0, false, false);
        cursorState = 6;
        delete solvePoint;
        solvePoint = nullptr;
        // A nonzero kind starts the choice of function. 1 means none is usable, 2 that an error
        // was shown, 5 that the choice is settled and the search can run with kind 0; 0 would
        // leave state 6 waiting for a key.
        const int r = GraphSolve(kind);
        if (r == 1 || r == 2) {
            CloseEvent(0, false, false);
        } else if (r == 5) {
            cursorState = 7;
            if (GraphSolve(0) == 2) CloseEvent(0, false, false);
        }
    }
    // Done on the paths that only show a message too, so that the next keys go to the graph view.
    if (KitPresentationManager* pm = Presentation())
        if (geomWindow) pm->MoveFocusTree(geomWindow);
}

void PicturePlotGraphModuleWindow::OnKey(const KitMessage& m) {
    // State 7 has a result on show and keys step through points; state 6 lets keys choose the
    // function. In other states the key is ignored and nothing is redrawn.
    if (cursorState == 7) {
        InitClientSetting(fullHeight);
        if (GraphSolve(m) == 2) CloseEvent(0, false, false);
    } else if (cursorState == 6) {
        const int r = ShikiSellect(m);
        if (r == 5) {
            cursorState = 7;
            if (GraphSolve(0) == 2) CloseEvent(0, false, false);
        } else if (r == 2) {
            CloseEvent(0, false, false);
        }
    } else {
        return;
    }
    if (KitScreen* s = Screen()) {
        s->Invalidate(fullRect);
        if (parent) Draw();
    }
}

// ---- choosing the function ---------------------------------------------------------------

int PicturePlotGraphModuleWindow::ChangeShikiSub(short key) {
    // Moves to the previous entry for the up key and to the next for any other key, going round at
    // the ends. With three functions, up from 0 gives 2 and returns -1; down from 2 gives 0 and
    // returns 1. It does not test whether the entry can be solved, so callers skip unsuitable
    // ones.
    if (!solvePoint || solveCount <= 0) return 0;
    int i = solvePoint->item;
    int wrapped = 0;
    if (key == kUp) {
        if (--i < 0) {
            i = solveCount - 1;
            wrapped = -1;
        }
    } else if (++i >= solveCount) {
        i = 0;
        wrapped = 1;
    }
    solvePoint->item = i;
    solvePoint->element = 1;
    return wrapped;
}

int PicturePlotGraphModuleWindow::GetStartPoint(int& px, int& py, int& flags, int index, int branch) {
    // Walks the pixel columns from the left to the first one where the curve is on the graph.
    // Returns 0 for a usable start, 1 if there is none and -1 after an error has been shown. The x
    // and y tried are left in solvePoint.
    if (graphLeft > graphRight || !solvePoint || index < 0 || index >= solveCount) return 1;
    GraphFunction* f = solveFunctions[index];
    bool anyNumber = false;
    for (px = graphLeft; px <= graphRight; ++px) {
        const obcd x = RoundedSum(viewWindow.xmin, viewWindow.xdot, px - graphLeft);
        solvePoint->x = x;
        if (const int e = ValueAt(f, branch, x, solvePoint->y)) {
            ErrWin(e, 0);
            return -1;
        }
        int row = py;
        flags = static_cast<int>(Yotoi(row, solvePoint->y));
        py = row;
        if (flags == 0) return 0;
        // A curve that has values but stays above or below the graph is still usable: 0 is
        // returned, with flags telling how its last column missed.
        if (IsNumber(solvePoint->y)) anyNumber = true;
    }
    return anyNumber ? 0 : 1;
}

int PicturePlotGraphModuleWindow::ShikiSellect() {
    if (!solvePoint) return 1;
    _COORD_& rec = *solvePoint;
    int first = -1;
    for (int i = 0; i < solveCount; ++i)
        if (Eligible(solveFunctions[i])) {
            first = i;
            break;
        }
    // No function of the list can be solved.
    if (first < 0) return 1;
    rec.item = first;
    rec.element = 1;
    int px = 0, py = 0, flags = 0;
    // Looks for the first function with a start point. The inner loop ends because `first` itself
    // is eligible, and coming back to it means that none has one.
    for (;;) {
        const int r = GetStartPoint(px, py, flags, rec.item, rec.element);
        if (r == -1) return 2;
        if (r == 0) break;
        do ChangeShikiSub(kDown);
        while (!Eligible(solveFunctions[rec.item]));
        if (rec.item == first) return 1;
    }
    rec.column = px;
    rec.row = py;
    rec.position = flags;
    // The probing below overwrites x and y in the record, so the values found are kept aside.
    const obcd x = rec.x, y = rec.y;
    rec.firstItem = rec.item;
    rec.firstElement = rec.element;
    for (;;) {
        do ChangeShikiSub(kDown);
        while (!Eligible(solveFunctions[rec.item]));
        // Back at the start without meeting a second candidate: there is nothing to choose, so 5
        // lets the search begin at once.
        if (rec.item == rec.firstItem) return 5;
        int qx = 0, qy = 0, qflags = 0;
        const int r = GetStartPoint(qx, qy, qflags, rec.item, rec.element);
        if (r == -1) return 2;
        if (r == 0) {
            // A second candidate exists, so the record goes back to the first one and 0 waits for
            // the user's keys.
            rec.item = rec.firstItem;
            rec.element = rec.firstElement;
            rec.x = x;
            rec.y = y;
            return 0;
        }
    }
}

int PicturePlotGraphModuleWindow::ShikiSellect(const KitMessage& m) {
    // Only messages of type 31 carry a key in `data`. A result of 0 means the choice goes on.
    if (!solvePoint || m.type != 31) return 0;
    _COORD_& rec = *solvePoint;
    const short key = static_cast<short>(m.data);
    switch (key) {
    case kExe:
        // GraphSolve reads firstItem and firstElement, so this is what makes the choice count.
        rec.firstItem = rec.item;
        rec.firstElement = rec.element;
        return 5;
    case kEscape: return 2;
    case kHome: {
        int px = rec.column, py = rec.row;
        rec.position = static_cast<int>(Xotoi(px, rec.x) | Yotoi(py, rec.y));
        rec.column = px;
        rec.row = py;
        GraphDispCursor(1);
        return 0;
    }
    case kUp:
    case kDown: {
        // Remembers where the round began. The loop stops there if no other function is eligible
        // with a start point; an evaluation error ends the choice with 2.
        const int start = rec.item;
        for (;;) {
            ChangeShikiSub(key);
            if (!Eligible(solveFunctions[rec.item])) {
                if (rec.item == start) return 0;
                continue;
            }
            int px = 0, py = 0, flags = 0;
            const int r = GetStartPoint(px, py, flags, rec.item, rec.element);
            if (r == -1) return 2;
            if (r == 0) {
                rec.column = px;
                rec.row = py;
                rec.position = flags;
                return 0;
            }
            if (rec.item == start) return 0;
        }
    }
    default: return 0;
    }
}

// ---- searching and showing ---------------------------------------------------------------

namespace {

// drawCursor is false when the caller has already placed the cursor, which avoids building it a
// second time.
void ShowResult(PicturePlotGraphModuleWindow& w, _COORD_& rec, bool drawCursor) {
    WriteCoordinateReals(&rec.x, &rec.y, nullptr, nullptr, nullptr);
    if (drawCursor) w.GraphDispCursor(0);
    QDString text;
    text.Format("x,y:(%f,%f)", rec.x, rec.y);
    if (KitStatusBar* bar = w.ParentStatusBar()) bar->SetTextField(1, text.Text());
}

void Place(PicturePlotGraphModuleWindow& w, _COORD_& rec) {
    // The old column and row are passed in because the mapping may leave them unwritten. Position
    // 0 means on the graph, the value GraphDispCursor tests; a point to the right and above gives
    // 0x400 | 0x100 = 0x500.
    int px = rec.column, py = rec.row;
    rec.position = static_cast<int>(w.Xotoi(px, rec.x) | w.Yotoi(py, rec.y));
    rec.column = px;
    rec.row = py;
}

} // namespace

int PicturePlotGraphModuleWindow::GraphSolve(int kind) {
    // A nonzero kind throws away the old record and only settles the function. The search itself
    // is a second call with 0, which takes the kind from `command`.
    if (kind != 0) {
        delete solvePoint;
        solvePoint = new _COORD_();
        solvePoint->command = kind;
        return ShikiSellect();
    }
    if (!solvePoint) return 2;
    _COORD_& rec = *solvePoint;
    const int item = rec.firstItem;
    GraphFunction* f = item >= 0 && item < solveCount ? solveFunctions[item] : nullptr;
    if (!f) return 2;
    const int element = rec.firstElement > 0 ? rec.firstElement : 1;
    rec.itemFlags = f->kindFlags;
    rec.displayType = static_cast<uint16_t>((f->styleWord >> 8) & 0xFF);
    rec.derivative = 0;
    // A root is where the function meets this value, and the search runs to the right from xmin.
    obcd target = Num(0);
    obcd start = viewWindow.xmin;
    obcd result = ErrorValue(3);
    const int kind0 = rec.command;
    auto fail = [](int e) {
        ErrWin(e, 0);
        return 2;
    };
    switch (kind0) {
    case kRoot: {
        if (GetGSETUP_FLAG(kDerivativeFlag) == 1) rec.derivative = 1;
        if (const int e = GraphSolveX(kRight, target, start, result, kRoot)) return fail(e);
        rec.x = result;
        // y is set to the target itself, not evaluated at the root, so the line shows 0 and no
        // rounding remainder.
        rec.y = target;
        break;
    }
    case kMax:
    case kMin: {
        if (const int e = GraphSolveM(kind0, kRight, start, result)) return fail(e);
        rec.x = result;
        // The extremum search yields only x; y comes from evaluating the function there.
        if (const int e = ValueAt(f, element, rec.x, rec.y)) return fail(e);
        rec.slope = Num(0);
        break;
    }
    case kIntercept: {
        rec.x = Num(0);
        result = start = rec.x;
        // The intercept needs x = 0 inside the view: with xmin = 1 and xmax = 5 it is reported as
        // not found, as is a y that is no number.
        if (TraceHanniSitei(rec.x)) return fail(kNotFound);
        if (const int e = ValueAt(f, element, rec.x, rec.y)) return fail(e);
        if (!IsNumber(rec.y)) return fail(kNotFound);
        break;
    }
    default: return 2;
    }
    // Must come before ShowResult, whose cursor depends on the position set here.
    Place(*this, rec);
    ShowResult(*this, rec, true);
    // These three fields carry target, result and start to the next key press, where the other
    // GraphSolve reads them back. The error paths above return before this, so a failed search
    // stores nothing.
    rec.slope = target;
    rec.deriv2 = result;
    rec.deriv3 = start;
    return 0;
}

int PicturePlotGraphModuleWindow::GraphSolve(const KitMessage& m) {
    if (!solvePoint) return 2;
    _COORD_& rec = *solvePoint;
    obcd target = rec.slope;
    obcd result = rec.deriv2;
    obcd start = rec.deriv3;
    const int item = rec.firstItem;
    GraphFunction* f = item >= 0 && item < solveCount ? solveFunctions[item] : nullptr;
    if (!f) return 2;
    const int element = rec.firstElement > 0 ? rec.firstElement : 1;
    // Any message that is not a key counts as key 0, which just writes the text again.
    const short key = m.type == 31 ? static_cast<short>(m.data) : 0;
    auto fail = [](int e) {
        ErrWin(e, 0);
        return 2;
    };
    // The arrows search from the saved state for maxima, minima and roots. For the y-intercept
    // neither branch applies, and the same point is shown again.
    if (key == kLeft || key == kRight) {
        const int kind = rec.command;
        if (kind == kMax || kind == kMin) {
            const int e = GraphSolveM(kind, key, start, result);
            // Finding no further point is no failure: `result` came in holding the last point, and
            // the step carries on with it. Other codes show an error and end the solve with 2.
            if (e != 0 && e != kNotFound) return fail(e);
            rec.x = result;
            if (const int e2 = ValueAt(f, element, rec.x, rec.y)) return fail(e2);
            Place(*this, rec);
            rec.slope = Num(0);
        } else if (kind == kRoot) {
            const int e = GraphSolveX(key, target, start, result, kRoot);
            if (e != 0 && e != kNotFound) return fail(e);
            rec.x = result;
            rec.y = target;
            Place(*this, rec);
            if (GetGSETUP_FLAG(kDerivativeFlag) == 1)
                if (const int e2 = f->CalcDerivative(rec, element, 0)) return fail(e2);
        }
        WriteCoordinateReals(&rec.x, &rec.y, nullptr, nullptr, nullptr);
        GraphDispCursor(0);
    } else if (key == kHome) {
        // Works out the pixel again from the stored x and y, which brings the cursor back to the
        // point after the view has changed.
        Place(*this, rec);
        GraphDispCursor(0);
    }
    ShowResult(*this, rec, false);
    // Written last because `slope` may have been used for a real slope in the branches above,
    // while the next key press expects the search target there.
    rec.slope = target;
    rec.deriv2 = result;
    rec.deriv3 = start;
    return 0;
}
