// G-Solve on a drawn graph: the command starts with the choice of the graph,
// then shows its first solution (a root, an extremum, the y-intercept, an
// intersection, a value for a typed x or y, an inflection point, or the
// bounds of an integral), steps to further solutions on left and right,
// stores the point as a found point on EXE and ends on Esc.
#include <cstdlib>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphSolveCas.h"
#include "apps/graph/GraphSolveExtremum.h"
#include "apps/graph/GraphSolveSearch.h"
#include "apps/graph/GraphTraceEval.h"
#include "apps/graph/GraphWindowState.h"
#include "apps/graph/ViewWindow.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/shared/dialogs/InputDialog.h"
#include "cas/kernel/EntryLine.h"
#include "kernel/solve/SolveNumbers.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDResizableLineEdit.h"

using namespace graphbcd;
using graphtrace::Item;

namespace graph_solve {

// Answers of the GraphSolve functions: kStay keeps the command running for the next key, kEnd
// tells the caller that it is over, after an error as well as after Esc or a finished integral.
constexpr int kStay = 0;
constexpr int kEnd = 2;
// In a step by arrow key this code mostly means that the current solution is the last one that
// way, and the point stays. For a first solution, or a bound of an integral, it is shown as an
// error and ends the command.
constexpr int kNotFound = 21;
constexpr int kDomain = 16;
constexpr int kConicsWindowKind = 3001;
constexpr int kTooManySectors = 147;
constexpr int kSectorLimit = 20;

// This test decides how an item is solved: with GK_X over x, otherwise over t. The grid, the
// evaluator and the record fields that are filled all follow from it.
bool IsFunctionItem(const GraphFunction& f) { return (f.kindFlags & GK_X) != 0; }

// The working codes of the bounded integrals search like Root or
// Intersection.
int SearchCode(int code) {
    // The mapping serves the search alone. For 3217 it gives 3064, so two items are searched for
    // f1 - f2, while rec.command stays 3217 and still tells the key handler that a bound is being
    // chosen.
    switch (code) {
    case 3213:
    case 3214:
    case 3215: return 3060;
    case 3216:
    case 3217:
    case 3218: return 3064;
    default: return code;
    }
}

// Takes a command or an already mapped search code, as 3064 maps to itself.
bool IsIntersection(int code) { return SearchCode(code) == 3064; }
// Needs the unmapped command: after SearchCode an integral can no longer be told from Root or
// Intersection.
bool IsBoundedIntegral(int code) { return code >= 3213 && code <= 3218; }

// Flat forms of the items a search evaluates, freed on every exit.
struct Flats {
    unsigned char* first = nullptr;
    unsigned char* second = nullptr;
    Flats() = default;
    // A copy would free the same two buffers a second time.
    Flats(const Flats&) = delete;
    Flats& operator=(const Flats&) = delete;
    ~Flats() {
        std::free(first);
        std::free(second);
    }
    static int Make(GraphFunction* f, unsigned char*& out) {
        int code = 0;
        // The buffer has to come from malloc because the destructor releases it with free. An item
        // without text is converted as an empty formula.
        out = extern_str_to_flat(f && f->text ? f->text : "", std::malloc, &code);
        // Callers look at the code alone, so a null result without an error becomes error 2.
        // Otherwise the callbacks would go on to evaluate with a null flat form.
        if (!out && code == 0)
            code = 2;
        return code;
    }
};

// The grid every search walks, whatever the window's layout: the stored
// view window cut into (W - 11) even steps.
GraphSolveGrid SearchGrid(const GraphDraw& g, const GraphFunction& f, int code) {
    _ViewWindow stored{};
    LoadVWin(stored);
    GraphSolveGrid grid;
    if (IsFunctionItem(f)) {
        // Clearing the lowest bit makes the number of steps even: a width of 320 gives 309, then
        // 308 steps. A width too small to leave a positive number falls back to 2, which keeps the
        // division below defined.
        const int n = (KIT_VIRTUAL_XSIZE.load() - 11) & ~1;
        grid.lo = stored.xmin;
        grid.hi = stored.xmax;
        grid.step = Div(Sub(stored.xmax, stored.xmin), Num(n > 0 ? n : 2));
        grid.band = Div(g.viewWindow.ydot, Num(2));
    } else {
        grid.lo = stored.tmin;
        grid.hi = stored.tmax;
        grid.step = stored.tstep;
        // The step in t may be negative, but the band is a width, so its sign is dropped.
        obcd half = Div(stored.tstep, Num(2));
        grid.band = IsNegative(half) ? Sub(Num(0), half) : half;
    }
    grid.refuseOriginBeyondEnd = IsIntersection(code);
    return grid;
}

// The target g of a search over the record's items: f, f - the typed value,
// or f1 - f2; its slope from the items' derivatives.
struct Target {
    GraphDraw& g;
    GraphFunction* f1;
    // Null unless the code is an intersection; ValueOf reads the item's flags at once, so the
    // callbacks must test the code before they use it.
    GraphFunction* f2;
    int element1;
    int element2;
    int code;
    obcd typed;
    Flats flats;

    int ValueOf(GraphFunction* f, int element, unsigned char* flat, const obcd& x, obcd& out) {
        // The evaluator works on a copy, so the x held by the search stays as it was.
        obcd at = x;
        if (IsFunctionItem(*f))
            return f->XY(out, at, graphtrace::ListIndex(f, element), flat);
        return f->Theta(out, at, graphtrace::ListIndex(f, element), flat);
    }

    // The callbacks capture this Target by its address and use its flat forms. It must therefore
    // stay in place, with both Flats made, until the search that received them has returned.
    GraphSolveTarget Callbacks() {
        GraphSolveTarget t;
        t.value = [this](const obcd& x, obcd* v) {
            obcd a;
            if (const int e = ValueOf(f1, element1, flats.first, x, a))
                return e;
            // Subtracting the typed value turns f(x) = value into a search for zero: with 3 typed,
            // a point where f is 5 counts as 2 and a solution counts as 0. A result that is not a
            // number is passed on unchanged.
            if (code == 3067) {
                *v = IsNumber(a) ? Sub(a, typed) : a;
            } else if (IsIntersection(code)) {
                // Where either graph has no value the difference is undefined too, so a gap in one
                // graph is not taken for a crossing.
                obcd b;
                if (const int e = ValueOf(f2, element2, flats.second, x, b))
                    return e;
                *v = IsNumber(a) && IsNumber(b) ? Sub(a, b) : Undefined();
            } else {
                *v = a;
            }
            return 0;
        };
        // The typed value of 3067 is a constant and does not change the slope, so that search
        // shares the branch for a single item.
        t.slope = [this](const obcd& x, obcd* d) {
            obcd at = x;
            if (IsIntersection(code))
                return g.CalcDerivativeG(*d, at, flats.first, flats.second);
            // The derivative functions take their point from a record and leave the result in it.
            // A scratch record keeps the displayed one untouched: x and y go in and slope comes
            // out for an item over x, t and r go in and deriv2 comes out for the others.
            _COORD_ scratch{};
            scratch.command = code;
            scratch.itemFlags = f1->kindFlags;
            if (IsFunctionItem(*f1)) {
                scratch.x = x;
                if (const int e = ValueOf(f1, element1, flats.first, x, scratch.y))
                    return e;
                const int e = f1->CalcDerivativeXY(scratch, element1, flats.first);
                *d = scratch.slope;
                return e;
            }
            scratch.t = x;
            if (const int e = ValueOf(f1, element1, flats.first, x, scratch.r))
                return e;
            const int e = f1->CalcDerivative0S(scratch, element1, flats.first);
            *d = scratch.deriv2;
            return e;
        };
        // Left unset for other searches and for items over t, which have the slope callback alone.
        if ((code == GSOLVE_CODE_MAX || code == GSOLVE_CODE_MIN) && IsFunctionItem(*f1))
            t.exactSlope = [this](const obcd& x, obcd* d) { return f1->ExactSlopeXY(x, *d); };
        return t;
    }
};

// x, y (and r, t/theta) of the record at a solution of its first item.
int PlaceAt(GraphDraw& g, _COORD_& rec, GraphFunction& f, const obcd& at) {
    // The record takes the new x or t before the evaluation, so a failing call leaves it changed.
    // The callers end the command in that case and do not show the point.
    if (IsFunctionItem(f)) {
        rec.x = at;
        if (const int e = graphtrace::ValueAt(&f, rec.y, rec.x, rec.element, 0))
            return e;
    } else {
        rec.t = at;
        if (const int e = graphtrace::PointAt(&f, rec.x, rec.y, rec.r, rec.t, rec.element, 0))
            return e;
    }
    (void)g;
    return 0;
}

void Position(GraphDraw& g, _COORD_& rec) {
    int column = rec.column, row = rec.row;
    // The answers of both conversions are combined with OR, so position is non-zero as soon as one
    // of them is.
    rec.position = static_cast<int>(g.Xotoi(column, rec.x) | g.Yotoi(row, rec.y));
    rec.column = column;
    rec.row = row;
}

void ClearMarker(GraphDraw& g) {
    GraphBitmapWindow* bitmap = g.BitmapWindow();
    if (!bitmap)
        return;
    // The layer follows the command of the current record, so a new record must have its command
    // set before this is called. Without a record the first marker layer is cleared.
    const int c = g.coordRecord ? g.coordRecord->command : 0;
    bitmap->ClearLayer(c == 3230 || c == 3231 ? GraphLayerSecondMarker : GraphLayerFirstMarker);
}

void EmptyEntryLine(GraphDraw& g) {
    if (g.owner && g.owner->entryLine)
        g.owner->entryLine->DataSet("");
}

// The value dialog of y-Cal and x-Cal: false when not confirmed or when
// the record went meanwhile. A value outside [lo, hi] shows "Domain" and
// asks again on the typed value.
bool AskValue(GraphDraw& g, const char* prompt, const obcd& lo, const obcd& hi, bool checkRange, obcd& value) {
    value = Num(0);
    short first = 0;
    for (;;) {
        auto* dialog = new InputDialog(GetLang(86), prompt, value, first);
        const unsigned short answer = dialog->ExecuteFlush(true, false);
        delete dialog;
        // The record may be gone once the dialog returns. Callers hold a reference into it, so on
        // false they must leave without using that reference again.
        if (answer != 1002 || !g.coordRecord)
            return false;
        // Both ends belong to the range: with limits -5 and 5, the value 5 is accepted and 5.1
        // brings the dialog back.
        if (!checkRange || (!ksolve::lt(value, lo) && !ksolve::lt(hi, value)))
            return true;
        ErrWin(kDomain, 0);
        first = 0;
    }
}

// Shows the record's point: reals, box, formula, cursor.
void ShowPoint(GraphDraw& g, _COORD_& rec, bool withBox) {
    Position(g, rec);
    WriteCoordinateReals(&rec.x, &rec.y, nullptr, nullptr, nullptr);
    // The box is set when a point is first shown and by ReshowSolve; steps with the arrow keys
    // pass false.
    if (withBox && (g.style & kStyleCoordinates))
        g.SetCoordBox(rec);
    g.DispSolve(rec, nullptr);
    g.GraphDispIntersection();
    g.GraphDispCursor(0);
}

void SolveRedraw(GraphDraw& g) {
    if (!g.owner)
        return;
    if (KitScreen* screen = KitThing::Screen()) {
        screen->Invalidate(g.owner->fullRect);
        g.owner->Draw();
    }
}

} // namespace graph_solve
using namespace graph_solve;

void GraphDraw::DispSolve(_COORD_& rec, const QDString* text) {
    const int code = rec.command;
    if (style & kStyleGraphFunction) {
        if (code == 3064 || (code >= 3216 && code <= 3218)) {
            const int a = rec.firstItem, b = rec.secondItem;
            // Packs two item numbers into one, the larger in the hundreds: items 2 and 5 give 502
            // in whichever order they were picked.
            ShikiDisp(a <= b ? b * 100 + a : a * 100 + b, 0);
        } else {
            ShikiDisp(rec.item, 0);
        }
    }
    if (style & kStyleCoordinates) {
        switch (code) {
        case 3065:
        case 3068:
        case 3069:
        case 3070:
        case 3071:
        case 3073:
        case 3074:
        case 3075:
        case 3076: break;
        case 3079:
        case 3083:
        case 3084:
            // These codes show a text prepared by the caller; with a null text the entry line
            // keeps what it has.
            if (text && owner && owner->entryLine)
                owner->entryLine->DataSet(text->Text());
            break;
        case 3078: DispFirstValue("e=", rec.x); break;
        case 3080: DispFirstValue("r=", rec.x); break;
        case 3082: DispFirstValue("L=", rec.x); break;
        default:
            // The conics window shows the point as plain x and y whatever
            // the kind of the graph.
            if (owner && owner->windowKind == kConicsWindowKind)
                DispCoord(rec.x, rec.y);
            else
                DispCoord4(rec);
            break;
        }
    }
    DispSolveType(code);
}

// Runs in two stages. A non-zero code replaces the record and hands over to the choice of the
// graph; a later call with 0 expects the chosen item in that record and finds its first solution.
int GraphDraw::GraphSolve(int code) {
    if (code != 0) {
        delete coordRecord;
        coordRecord = new _COORD_();
        coordRecord->command = code;
        ClearMarker(*this);
        return ShikiSellect();
    }
    if (!coordRecord)
        return kEnd;
    _COORD_& rec = *coordRecord;
    ClearMarker(*this);
    // Bounds from an earlier integral would otherwise count towards this one, and a
    // firstBoundFixed still set would make the first EXE act as the second.
    integralLower = integralUpper = Num(0);
    sectorStep = 0;
    for (obcd& b : sectorBounds)
        b = Num(0);
    sectorCount = 0;
    firstBoundFixed = 0;
    GraphFunction* f = Item(*this, rec.item);
    if (!f)
        return kEnd;
    rec.itemFlags = f->kindFlags;
    rec.displayType = static_cast<uint16_t>((f->styleWord >> 8) & 0xFF);
    rec.derivative = 0;

    int c = rec.command;
    // The starting codes give way to the working ones that the EXE branch tests: 3213 becomes 3214
    // here and 3215 once the first bound is fixed, and 3216 likewise goes through 3217 to 3218.
    if (c == 3213 || c == 3216)
        rec.command = c = c + 1;
    const int search = SearchCode(c);
    GraphSolveState& st = solveState;
    st.typed = Num(0);
    // An error value in place of a number, since there is no previous solution yet.
    st.last = ErrorValue(3);
    const GraphSolveGrid grid = SearchGrid(*this, *f, search);
    st.origin = grid.lo;
    // For an item over x the origin is already xmin and nothing changes. For the others it is
    // tmin, which is raised to xmin when it lies below.
    if (IsIntersection(search)) {
        _ViewWindow stored{};
        LoadVWin(stored);
        if (Less(st.origin, stored.xmin))
            st.origin = stored.xmin;
    }

    int e = 0;
    switch (search) {
    case 3061:
    case 3062:
    case 3205:
    case 3206: {
        Target t{*this, f, nullptr, rec.element, 0, search, Num(0), {}};
        if ((e = Flats::Make(f, t.flats.first)))
            break;
        // 3061 and 3062 search numerically through the callbacks, while 3205 and 3206 work from
        // the formula text.
        if (search <= 3062) {
            e = GraphSolveM(search, 609, grid, st.origin, st.last, t.Callbacks());
        } else {
            const QDString text = ConvertToAscii(reinterpret_cast<const unsigned char*>(f->text ? f->text : ""));
            e = GraphSolveFM(search, 0, grid, text, st.origin, st.last);
        }
        if (e == 0)
            e = PlaceAt(*this, rec, *f, st.last);
        break;
    }
    case 3063: {
        _ViewWindow stored{};
        LoadVWin(stored);
        rec.x = Num(0);
        // The y axis has to lie in the stored window: with x from 1 to 10 there is no intercept to
        // show. The test below gives the same answer when the item has no number at 0.
        if (ksolve::lt(rec.x, stored.xmin) || ksolve::lt(stored.xmax, rec.x)) {
            e = kNotFound;
            break;
        }
        e = graphtrace::ValueAt(f, rec.y, rec.x, rec.element, 0);
        if (e == 0 && !IsNumber(rec.y))
            e = kNotFound;
        st.last = rec.x;
        break;
    }
    case 3066: {
        obcd v;
        if (IsFunctionItem(*f)) {
            _ViewWindow stored{};
            LoadVWin(stored);
            if (!AskValue(*this, GetLang(157), stored.xmin, stored.xmax, true, v))
                return kEnd;
            rec.x = v;
            e = graphtrace::ValueAt(f, rec.y, rec.x, rec.element, 0);
        } else {
            const char* prompt = GetLang((f->kindFlags & GK_PARAMETRIC) ? 777 : 776);
            if (!AskValue(*this, prompt, viewWindow.tmin, viewWindow.tmax, true, v))
                return kEnd;
            rec.t = v;
            e = graphtrace::PointAt(f, rec.x, rec.y, rec.r, rec.t, rec.element, 0);
        }
        st.last = v;
        break;
    }
    case 3067:
    case 3060:
    case 3064: {
        if (search == 3067) {
            obcd v;
            // The limits are mere fillers here: with checkRange false they are not read, so
            // passing v for all three does no harm.
            if (!AskValue(*this, GetLang(IsFunctionItem(*f) ? 158 : 775), v, v, false, v))
                return kEnd;
            st.typed = v;
        }
        // Bounded integrals of one graph get the derivative too, as their code has been mapped to
        // 3060.
        if (search == 3060 && GetGSETUP_FLAG(GSETUP_DERIVATIVE) == 1)
            rec.derivative = 1;
        GraphFunction* f2 = IsIntersection(search) ? Item(*this, rec.secondItem) : nullptr;
        if (IsIntersection(search) && !f2)
            return kEnd;
        Target t{*this, f, f2, rec.element, rec.secondElement, search, st.typed, {}};
        if ((e = Flats::Make(f, t.flats.first)))
            break;
        if (f2 && (e = Flats::Make(f2, t.flats.second)))
            break;
        // The first solution is searched with 609, the key of a step to the right.
        e = GraphSolveX(609, grid, st.origin, st.last, t.Callbacks());
        if (e != 0)
            break;
        e = PlaceAt(*this, rec, *f, st.last);
        // Shows the value as it was typed, not the evaluation at the solution found, which may
        // differ in its last digits.
        if (e == 0 && search == 3067 && IsFunctionItem(*f))
            rec.y = st.typed;
        if (e == 0 && search == 3067 && !IsFunctionItem(*f))
            WriteCoordinateReals(nullptr, nullptr, nullptr, &st.last, nullptr);
        if (e == 0 && IsBoundedIntegral(c))
            DrawTempVerticalLine(rec.x);
        break;
    }
    case 3069:
    case 3074:
        // These commands leave through TraceY and skip the error handling and display at the end
        // of this function.
        rec.command = c == 3069 ? 3070 : 3075;
        return TraceY(true);
    case 3072: {
        inflectionIndex = -1;
        inflectionCount = 0;
        GraphInflectionState state;
        const QDString text = ConvertToAscii(reinterpret_cast<const unsigned char*>(f->text ? f->text : ""));
        e = GraphSolveInflection(609, st.last, true, grid, text, state);
        // Index and count are kept in members because the arrow keys hand them back to the search
        // to reach the neighbouring point.
        inflectionIndex = state.index;
        inflectionCount = state.count;
        if (e == 0)
            e = PlaceAt(*this, rec, *f, st.last);
        break;
    }
    default: break;
    }
    if (e != 0) {
        ErrWin(e, 0);
        clearResultsOnClose = 1;
        return kEnd;
    }
    if (rec.derivative) {
        // The search state is put back after the derivative call, so the next arrow key goes on
        // from the solution shown, whatever that call does to solveState.
        const GraphSolveState kept = st;
        f->CalcDerivativeXY(rec, rec.element, 0);
        st = kept;
    }
    ShowPoint(*this, rec, true);
    return kStay;
}

GraphSolveKept GraphDraw::KeepSolve() const {
    GraphSolveKept kept;
    if (coordRecord)
        kept.record = *coordRecord;
    kept.state = solveState;
    kept.inflectionCount = inflectionCount;
    kept.inflectionIndex = inflectionIndex;
    return kept;
}

bool GraphDraw::ReshowSolve(const GraphSolveKept& kept) {
    const _COORD_& r = kept.record;
    // Checked before the current record is deleted, so a false answer leaves the running command
    // as it was. Both items are needed for an intersection.
    if (!Item(*this, r.item) || (IsIntersection(SearchCode(r.command)) && !Item(*this, r.secondItem)))
        return false;
    delete coordRecord;
    coordRecord = new _COORD_(r);
    solveState = kept.state;
    inflectionCount = kept.inflectionCount;
    inflectionIndex = kept.inflectionIndex;
    ShowPoint(*this, *coordRecord, true);
    return true;
}

int GraphDraw::GraphSolve(const KitMessage& m) {
    if (!coordRecord)
        return kEnd;
    if (m.type != 31)
        return kStay;
    _COORD_& rec = *coordRecord;
    const short key = static_cast<short>(m.data);
    const int code = rec.command;
    const int search = SearchCode(code);
    GraphFunction* f = Item(*this, rec.item);
    if (!f)
        return kEnd;
    GraphSolveState& st = solveState;
    // Kept for two purposes: to undo a step that goes past the sector limit, and to notice that a
    // search for a bound did not move.
    const obcd keptX = rec.x, keptY = rec.y, keptLast = st.last;

    auto fail = [&](int e) {
        ErrWin(e, 0);
        clearResultsOnClose = 1;
        return kEnd;
    };

    switch (key) {
    case 608:
    case 609: {
        int e = 0;
        const GraphSolveGrid grid = SearchGrid(*this, *f, search);
        switch (search) {
        case 3060:
        case 3064:
        case 3067: {
            GraphFunction* f2 = IsIntersection(search) ? Item(*this, rec.secondItem) : nullptr;
            Target t{*this, f, f2, rec.element, rec.secondElement, search, st.typed, {}};
            if ((e = Flats::Make(f, t.flats.first)) || (f2 && (e = Flats::Make(f2, t.flats.second))))
                return fail(e);
            e = GraphSolveX(key, grid, st.origin, st.last, t.Callbacks());
            // No further solution is not an error here: the point is placed again at st.last,
            // which the search is expected to have left at the old solution.
            if (e == kNotFound) {
                e = 0;
            } else if (e != 0) {
                return fail(e);
            }
            if ((e = PlaceAt(*this, rec, *f, st.last)))
                return fail(e);
            if (search == 3067 && IsFunctionItem(*f))
                rec.y = st.typed;
            if (IsBoundedIntegral(code)) {
                // An integral cannot take the same bound again, so a search that did not move ends
                // the command.
                if (Equal(st.last, keptLast)) {
                    ClearMarker(*this);
                    return fail(kNotFound);
                }
                if (firstBoundFixed) {
                    const bool right = key == 609;
                    // sectorStep counts from the first bound, positive to the right. At 20 another
                    // step right is refused, while a step left is still accepted and gives 19; to
                    // the left the limit is -20. A refused step restores the old point and keeps
                    // the command running.
                    if ((!right && sectorStep < -(kSectorLimit - 1)) || (right && sectorStep >= kSectorLimit)) {
                        sectorCount = kSectorLimit;
                        ErrWin(kTooManySectors, 0);
                        rec.x = keptX;
                        rec.y = keptY;
                        st.last = keptLast;
                        ShowPoint(*this, rec, false);
                        return kStay;
                    }
                    sectorStep += right ? 1 : -1;
                    // Back at the first bound the list starts again with that bound alone.
                    if (Equal(firstBound, rec.x)) {
                        sectorBounds[0] = rec.x;
                        sectorCount = 1;
                    } else {
                        // With firstBound 1 and a count of 1, stepping right to 2 and 3 fills
                        // entries 1 and 2 and raises the count to 3. Stepping back to 2 writes
                        // entry 3 but lowers the count to 2, so the list again ends at bound 2 and
                        // later steps overwrite the rest.
                        if (sectorCount >= 0 && sectorCount < 21)
                            sectorBounds[sectorCount] = rec.x;
                        const bool away = (Less(firstBound, rec.x) && right) || (Less(rec.x, firstBound) && !right);
                        sectorCount += away ? 1 : -1;
                        // The limits keep the first bound in the list and the index within its 21
                        // entries.
                        if (sectorCount < 1)
                            sectorCount = 1;
                        if (sectorCount > 21)
                            sectorCount = 21;
                    }
                }
                DrawTempVerticalLine(rec.x);
            }
            break;
        }
        case 3061:
        case 3062:
        case 3205:
        case 3206: {
            if (search <= 3062) {
                Target t{*this, f, nullptr, rec.element, 0, search, Num(0), {}};
                if ((e = Flats::Make(f, t.flats.first)))
                    return fail(e);
                e = GraphSolveM(search, key, grid, st.origin, st.last, t.Callbacks());
            } else {
                const QDString text = ConvertToAscii(reinterpret_cast<const unsigned char*>(f->text ? f->text : ""));
                e = GraphSolveFM(search, key, grid, text, st.origin, st.last);
            }
            if (e != 0 && e != kNotFound)
                return fail(e);
            if ((e = PlaceAt(*this, rec, *f, st.last)))
                return fail(e);
            break;
        }
        case 3072: {
            GraphInflectionState state{inflectionCount, inflectionIndex};
            const QDString text = ConvertToAscii(reinterpret_cast<const unsigned char*>(f->text ? f->text : ""));
            // The search works on a copy, so when nothing more is found the record keeps its x and
            // st.last is set back to it.
            obcd x = rec.x;
            e = GraphSolveInflection(key, x, false, grid, text, state);
            inflectionIndex = state.index;
            inflectionCount = state.count;
            if (e != 0 && e != kNotFound)
                return fail(e);
            if (e == 0 && (e = PlaceAt(*this, rec, *f, x)))
                return fail(e);
            st.last = rec.x;
            break;
        }
        default: break;
        }
        // The slope belongs to the old point after a step and is computed anew, again with the
        // search state put aside. Unlike for the first solution, an error here ends the command.
        if (search == 3060 && GetGSETUP_FLAG(GSETUP_DERIVATIVE) == 1) {
            const GraphSolveState kept = st;
            const int e2 = f->CalcDerivative(rec, rec.element, 0);
            st = kept;
            if (e2 != 0)
                return fail(e2);
        }
        ShowPoint(*this, rec, false);
        SolveRedraw(*this);
        return kStay;
    }
    case 13: {
        if (code == 3214 || code == 3217 || code == 3215 || code == 3218) {
            // The first EXE fixes one bound and keeps the command running; the second one
            // completes the integral and ends it.
            const bool second = firstBoundFixed != 0;
            if (second) {
                if (owner) {
                    GraphPopCursor(false);
                    PopBlinkMarker();
                }
                DeleteCoordBox();
                ClearMarker(*this);
            }
            const int r = IntegralRootIsct(st.last, IsIntersection(search) ? 2 : 1);
            if (second) {
                // An answer of 5 skips clearing the screen and the close event; the clean-up below
                // runs either way.
                if (r != 5) {
                    ClearScreen();
                    if (owner)
                        owner->CloseEvent(0, true, false, false);
                }
                for (obcd& b : sectorBounds)
                    b = Num(0);
                sectorCount = 0;
                clearResultsOnClose = 0;
                if (owner)
                    owner->DrawIntersection();
                return kEnd;
            }
            firstBoundFixed = 1;
            // The new code must be set before DispSolveType, which is given the code of the second
            // bound.
            rec.command = code == 3214 ? 3215 : code == 3217 ? 3218 : code;
            DispSolveType(rec.command);
            return kStay;
        }
        // The count before the push is the index a new point will get. If it rises from 3 to 4,
        // traceFoundPoint becomes 3; if nothing was added, it becomes -1.
        const int stored = intersectionCount;
        if (!(f->kindFlags & GK_NO_FOUND_POINTS))
            PushIntersectionData(rec);
        if (owner) {
            owner->DrawIntersection();
            // The table beside the graph follows the confirmed point.
            traceFoundPoint = intersectionCount > stored ? stored : -1;
            ExeGtoT(st.last, f->kindFlags);
        }
        SolveRedraw(*this);
        return kStay;
    }
    case 27:
        if (owner)
            owner->cancelled = 1;
        ClearMarker(*this);
        // Esc may come between the two bounds, so the list is emptied here as well as after a
        // finished integral.
        for (obcd& b : sectorBounds)
            b = Num(0);
        sectorCount = 0;
        clearResultsOnClose = 1;
        EmptyEntryLine(*this);
        return kEnd;
    case 602:
        // Shows the point again from the record, without a new search. Its position is worked out
        // afresh first, in case the window's scale has changed.
        Position(*this, rec);
        if (code != 3213 && code != 3216)
            DispSolve(rec, nullptr);
        GraphDispIntersection();
        GraphDispCursor(0);
        return kStay;
    default: return kStay;
    }
}
