// The numeric searches behind G-Solve in the picture plot's graph window:
// the next root, maximum or minimum of the selected graph function from a
// start x in one direction across the view window. The walks and the
// refinements are the graph engine's (GraphSolveSearch, GraphSolveExtremum);
// this window supplies their grid (one pixel of its own view window, a band
// of half a y-pixel) and the function, evaluated on its flat form, which is
// made once per search.
#include <cstdlib>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphSolveExtremum.h"
#include "apps/graph/GraphSolveSearch.h"
#include "apps/graph/GraphTraceEval.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "cas/kernel/EntryLine.h"
#include "runtime/SystemState.h"

using namespace graphbcd;

namespace {

// The selected function's flat form, freed on every way out.
struct Flat {
    unsigned char* code = nullptr;
    Flat() = default;
    Flat(const Flat&) = delete;
    Flat& operator=(const Flat&) = delete;
    ~Flat() { std::free(code); }
    int Make(const GraphFunction* f) {
        int e = 0;
        code = extern_str_to_flat(f && f->text ? f->text : "", std::malloc, &e);
        if (!code && e == 0) e = 2;
        return e;
    }
};

// f - target on the flat form; the point record follows Newton's method
// (x, y and the derivative there).
struct Target {
    GraphFunction* f;
    int element;
    unsigned char* flat;
    obcd target;
    _COORD_* record;

    int Value(const obcd& x, obcd& out) const {
        obcd at = x;
        if (const int e = f->XY(out, at, graphtrace::ListIndex(f, element), flat)) return e;
        if (IsNumber(out) && !IsZero(target)) out = Sub(out, target);
        return 0;
    }

    GraphSolveTarget Callbacks() {
        GraphSolveTarget t;
        t.value = [this](const obcd& x, obcd* v) { return Value(x, *v); };
        t.slope = [this](const obcd& x, obcd* d) {
            _COORD_ scratch{};
            _COORD_& rec = record ? *record : scratch;
            rec.x = x;
            obcd at = x;
            if (const int e = f->XY(rec.y, at, graphtrace::ListIndex(f, element), flat)) return e;
            const int e = f->CalcDerivativeXY(rec, element, flat);
            *d = rec.slope;
            return e;
        };
        return t;
    }
};

} // namespace

namespace ppsolve {

// One pixel of the view window is the grid step; values within half a
// y-pixel of the axis are refined too.
GraphSolveGrid Grid(const _ViewWindow& v) {
    GraphSolveGrid grid;
    grid.lo = v.xmin;
    grid.hi = v.xmax;
    grid.step = v.xdot;
    grid.band = Div(v.ydot, Num(2));
    return grid;
}

} // namespace ppsolve

namespace {

GraphFunction* Selected(PicturePlotGraphModuleWindow& w, int& element) {
    element = 1;
    if (!w.solvePoint) return nullptr;
    const int i = w.solvePoint->firstItem;
    if (i < 0 || i >= w.solveCount || i >= PicturePlotGraphModuleWindow::kSolveListSize) return nullptr;
    element = w.solvePoint->firstElement > 0 ? w.solvePoint->firstElement : 1;
    return w.solveFunctions[i];
}

constexpr int kSolveNone = 21;

} // namespace

int PicturePlotGraphModuleWindow::SoutaiGosa(obcd& a, obcd& b) { return ::SoutaiGosa(a, b) ? 1 : 0; }

int PicturePlotGraphModuleWindow::GraphSolveX(short direction, obcd& target, obcd& start, obcd& result, int) {
    int element = 1;
    GraphFunction* f = Selected(*this, element);
    if (!f) return kSolveNone;
    CalcBusyDispON();
    Flat flat;
    if (const int e = flat.Make(f)) return e;
    Target t{f, element, flat.code, target, solvePoint};
    return ::GraphSolveX(direction, ppsolve::Grid(viewWindow), start, result, t.Callbacks());
}

int PicturePlotGraphModuleWindow::GraphNutonSolve(short direction, obcd& gridPoint, obcd& target, obcd& result, int,
                                                  unsigned char* expression, unsigned char*) {
    int element = 1;
    GraphFunction* f = Selected(*this, element);
    if (!f || !expression) return kSolveNone;
    Target t{f, element, expression, target, solvePoint};
    return ::GraphNutonSolve(direction, ppsolve::Grid(viewWindow), gridPoint, result, t.Callbacks());
}

int PicturePlotGraphModuleWindow::GraphNutonSolveSub(obcd& low, obcd& high, obcd& x, obcd& target, int,
                                                     unsigned char* expression, unsigned char*) {
    int element = 1;
    GraphFunction* f = Selected(*this, element);
    if (!f || !expression) return kSolveNone;
    Target t{f, element, expression, target, solvePoint};
    return ::GraphNutonSolveSub(ppsolve::Grid(viewWindow), low, high, x, t.Callbacks());
}

int PicturePlotGraphModuleWindow::GraphSolve0(obcd& target, obcd& x, int, unsigned char* expression, unsigned char*) {
    int element = 1;
    GraphFunction* f = Selected(*this, element);
    if (!f || !expression) return kSolveNone;
    Target t{f, element, expression, target, solvePoint};
    return ::GraphSolve0(t.Callbacks(), x);
}

int PicturePlotGraphModuleWindow::GraphSolve6_11(obcd& target, obcd& x, obcd& out, int, unsigned char* expression,
                                                 unsigned char*) {
    int element = 1;
    GraphFunction* f = Selected(*this, element);
    if (!f || !expression) return kSolveNone;
    Target t{f, element, expression, target, solvePoint};
    return ::GraphSolve6_11(t.Callbacks(), x, out);
}

int PicturePlotGraphModuleWindow::GraphSolveM(int kind, short direction, obcd& start, obcd& result) {
    int element = 1;
    GraphFunction* f = Selected(*this, element);
    if (!f) return kSolveNone;
    CalcBusyDispON();
    Flat flat;
    if (const int e = flat.Make(f)) return e;
    Target t{f, element, flat.code, Num(0), solvePoint};
    return ::GraphSolveM(kind, direction, ppsolve::Grid(viewWindow), start, result, t.Callbacks());
}
