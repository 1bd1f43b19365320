// Solution curves, initial conditions and function graph objects of the
// differential-equation graph.
#include "apps/diffeq/RKGrapher.h"
#include "apps/diffeq/VFieldGraph.h"

#include "apps/geometry-engine/GeometryTypes.h"
#include "apps/geometry-objects/GPointPlot.h"
#include "apps/graphics/CASExpressionFunction.h"
#include "apps/graphics/GraphKinds.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "mathedit/windows/SCWindow.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitScreen.h"

namespace {

constexpr unsigned char kMarkerRop = 0;

// Marks a coordinate that has not been given yet, so that it is not mistaken for a zero.
obcd Undefined() { return SCReal(SC_INDETERMINATE).Value(); }

bool IsPlainNumber(const SCReal& v) { return v.IsFinite(); }

// The flag byte of a defining function: set when it cannot be graphed.
bool Clear(SCFunction* f) {
    // The cast of a null pointer gives null, so a missing function answers false. A function of
    // another class has no such flag and passes.
    auto* cas = dynamic_cast<CASExpressionFunction*>(f);
    return cas ? !cas->invalid : f != nullptr;
}

// Polar and parametric curves need a finite parameter interval at both ends to be accepted.
bool Bounded(Graph* g) {
    const SWInterval d = g->ParameterDomain();
    return d.lo.IsFinite() && d.hi.IsFinite();
}

// A missing function, or one without an expression source, gives an empty text and therefore
// counts as empty in IsEmptyGraph.
QDString TextOf(SCFunction* f) {
    auto* cas = dynamic_cast<CASExpressionFunction*>(f);
    return cas ? cas->source.AsString() : QDString();
}

} // namespace

bool IsFieldGraphObject(const gobject* o) {
    if (!o) return false;
    const geometry_type t = o->type();
    return t == gtype::kFunction || t == gtype::kPolar || t == gtype::kParametric;
}

// The type chooses the curve class to expect and the cast confirms it, so an object whose curve
// does not match its type is rejected. Simple functions are not asked for a bounded domain.
bool IsGFunctionValid(ggraph* g) {
    if (!IsFieldGraphObject(g) || !g->graph()) return false;
    Graph* curve = g->graph();
    switch (g->type()) {
    case gtype::kParametric: {
        auto* p = dynamic_cast<ParametricGraph*>(curve);
        return p && Bounded(p) && Clear(p->xFunction) && Clear(p->yFunction);
    }
    case gtype::kPolar: {
        auto* p = dynamic_cast<PolarGraph*>(curve);
        return p && Bounded(p) && Clear(p->rFunction);
    }
    default: {
        auto* s = dynamic_cast<SimpleGraph*>(curve);
        return s && Clear(s->f);
    }
    }
}

// This is not the opposite of IsGFunctionValid: a parametric object with only one text filled in
// is not empty, yet may not be drawable. Objects of other kinds count as empty too, so a caller
// that means to replace one must check the kind first.
bool IsEmptyGraph(gobject* object) {
    if (!object) return true;
    auto* g = dynamic_cast<ggraph*>(object);
    if (!g || !IsFieldGraphObject(g)) return true;
    Graph* curve = g->graph();
    switch (g->type()) {
    case gtype::kParametric: {
        auto* p = dynamic_cast<ParametricGraph*>(curve);
        return !p || (TextOf(p->xFunction).IsEmpty() && TextOf(p->yFunction).IsEmpty());
    }
    case gtype::kPolar: {
        auto* p = dynamic_cast<PolarGraph*>(curve);
        return !p || TextOf(p->rFunction).IsEmpty();
    }
    default: {
        auto* s = dynamic_cast<SimpleGraph*>(curve);
        return !s || TextOf(s->f).IsEmpty();
    }
    }
}

// Sets up the solver for the current kind and lets it fill points. False means there was nothing
// to solve; a solver error still returns true and is left in errorNumber.
bool VFieldGraph::CreateFlowLine(SCWorldWindow& w, const OBCDArray& start, BCDPointArray& points) {
    RKGrapher solver;
    if (!current) return false;
    QDString tl;
    QDString xl;
    QDString yl;
    current->GetInDependLabel(tl);
    current->GetXLabel(xl);
    current->GetYLabel(yl);
    QDExpression T;
    QDExpression X;
    QDExpression Y;
    T.SetSymbol(tl.Text());
    X.SetSymbol(xl.Text());
    Y.SetSymbol(yl.Text());

    // The padding and the t0 written below go into this copy, so the condition's own start values
    // stay as entered.
    OBCDArray copy(start);
    const int n = current->SelectedCount();
    if (n == 0) return false;
    // Slot 0 belongs to the independent variable and the dependent values follow, so n equations
    // need n + 1 slots. With n = 2 and one stored value, slots 1 and 2 are added as zero.
    if (copy.count <= n) {
        const int old = copy.count;
        copy.Resize(n + 1);
        for (int i = old; i <= n; ++i) copy.SetAt(i, real_zero);
    }
    bool usable = false;
    switch (GetType()) {
    // The slope field hands over x and y only: x takes the independent variable's slot 0, where
    // the other kinds put T.
    case 1:
        if (QDFuzzyExpression* e = current->GetSelectedExpression(0)) {
            solver.equations.SetExpression(0, *e);
            solver.variables.SetExpression(0, X);
            solver.variables.SetExpression(1, Y);
            usable = true;
        }
        break;
    case 2: {
        QDFuzzyExpression* f = current->GetSelectedExpression(0);
        QDFuzzyExpression* g = current->GetSelectedExpression(1);
        if (f && g) {
            solver.equations.SetExpression(0, *f);
            solver.equations.SetExpression(1, *g);
            solver.variables.SetExpression(0, T);
            solver.variables.SetExpression(1, X);
            solver.variables.SetExpression(2, Y);
            usable = true;
        }
        break;
    }
    default:
        solver.variables.SetExpression(0, T);
        // Equation k goes with variable k + 1, because slot 0 is taken by T. Only selected
        // equations are counted, so k is a position among those, not a line number.
        for (int k = 0; k < n; ++k) {
            QDString label;
            current->GetDependLabel(k, label);
            QDExpression symbol;
            symbol.SetSymbol(label.Text());
            solver.equations.SetExpression(k, *current->GetSelectedExpression(k));
            solver.variables.SetExpression(k + 1, symbol);
        }
        usable = true;
        break;
    }
    solver.tPosition = 0;
    solver.hPosition = current->GetXAxisIndex();
    solver.vPosition = current->GetYAxisIndex();
    solver.domain = domain;
    solver.range = range;
    if (!usable) return false;

    const int indep = current->GetIndep();
    // With the independent variable on an axis, the curve runs between the window's edges and
    // starts at the condition's own value.
    if (indep == current->GetXAxis()) {
        solver.tStart = domain.lo.Value();
        solver.tEnd = domain.hi.Value();
    } else if (indep == current->GetYAxis(true)) {
        solver.tStart = range.lo.Value();
        solver.tEnd = range.hi.Value();
    } else {
        solver.tStart = current->tMin;
        solver.tEnd = current->tMax;
        // With no axis showing the independent variable, the plotted point says nothing about it,
        // so the start comes from the list's t0.
        copy.SetAt(0, current->t0);
    }
    solver.direction = static_cast<uint32_t>(solutionDirection);
    if (const int e = solver.DrawFlowLine(w, copy, points)) errorNumber = e;
    return true;
}

// Switched-off conditions are skipped before the line width is touched; past that point the width
// is put back to 1 at the end, so later drawing is not thickened.
void VFieldGraph::DrawFlowLine(SCWorldWindow& w, ICList& list, int i) {
    IC* c = list.ICAt(i);
    if (!c || !c->IsDrawable()) return;
    if (w.window) w.window->lineWidth = c->lineStyle == 1 ? 1 : 2;
    // Only a curve whose cache was emptied is integrated again.
    if (c->cache.Capacity() == 0) {
        CalcBusyDispON();
        if (c->cache.Count() > 0) c->cache.Clear();
        CreateFlowLine(w, c->values, c->cache);
        // The box describes the stored points, so it has to be renewed whenever they are.
        c->UpdateBoundingBox();
    } else if (w.window && c->cache.Count() > 1) {
        // A kept curve is drawn again from its stored points.
        for (int k = 1; k < c->cache.Count(); ++k) {
            SCReal x1, y1, x2, y2;
            c->cache.GetAt(k - 1, x1, y1);
            c->cache.GetAt(k, x2, y2);
            SWLine segment(x1, y1, x2, y2);
            int visible = 0;
            // Clipping happens in world coordinates, so parts far outside the window are cut off
            // before they are turned into pixels.
            SWLine clipped = segment.Clip(w.world, visible);
            if (visible) w.DrawLineOnScreen(clipped);
        }
    }
    if (w.window) w.window->lineWidth = 1;
}

void VFieldGraph::DrawFlowLines(SCWorldWindow& w, ICList& list) {
    CalcBusyDispON();
    for (int i = 0; i < list.GetSize(); ++i) DrawFlowLine(w, list, i);
}

// Draws nothing for a point outside the visible world. Both early returns come before BeginDraw,
// so each BeginDraw has its EndDraw.
void VFieldGraph::DrawDot(SCWorldWindow& w, const s_point& p, int r, bool filled) {
    if (!w.world.IsInside(p) || !w.window) return;
    KitScreen* screen = KitThing::Screen();
    if (!screen) return;
    screen->BeginDraw(w.window);
    const QDPoint q = w.WorldToScreen(p);
    screen->Invalidate(KitRect(static_cast<short>(q.x - r), static_cast<short>(q.y - r),
                               static_cast<short>(q.x + r), static_cast<short>(q.y + r)));
    if (r >= 1) {
        // A filled dot uses its radius as line thickness, a ring uses 2; a radius below 1 becomes
        // a single pixel.
        KitColor colour(kMarkerColour, kMarkerColour, filled ? KitColor::Fill : 0);
        screen->Circle(w.window, q.x, q.y, static_cast<short>(r), colour, static_cast<short>(filled ? r : 2),
                       kMarkerRop);
    } else {
        screen->PutPixel(w.window, q.x, q.y, 0, kMarkerRop);
    }
    screen->EndDraw();
}

void VFieldGraph::DrawFlowPoints(SCWorldWindow& w) {
    // Passes the current kind to the conditions before they are read; the other methods here that
    // look up conditions start the same way.
    SyncConditions();
    for (int i = 0; i < conditions.GetSize(); ++i) {
        IC* c = conditions.ICAt(i);
        if (!c || !c->IsDrawable() || c->GetSelected() == 0) continue;
        SCReal x;
        SCReal y;
        c->GetPoint(x, y);
        // The picked condition is shown as a larger open ring, so it stands out from the filled
        // dots of the others.
        if (c->GetSelected() == IC::PickedPoint)
            DrawDot(w, s_point(x, y), 6, false);
        else
            DrawDot(w, s_point(x, y), 4, true);
    }
}

bool VFieldGraph::HasFlowLines() {
    SyncConditions();
    for (int i = 0; i < conditions.GetSize(); ++i)
        if (IC* c = conditions.ICAt(i); c && c->IsDrawable()) return true;
    // A selected equation is enough for a true answer, even when there is no condition yet.
    return current && current->SelectedCount() > 0;
}

void VFieldGraph::AddFlow(const SCReal& x, const SCReal& y, bool draw) {
    SyncConditions();
    // The indices must be current before SetAt, because they decide which values of the condition
    // x and y stand for.
    DeriveICIndices();
    const int i = conditions.GetSize();
    // The size is one slot for the independent variable and one for each equation, so 3 for a
    // phase plane.
    conditions.SetAt(i, x.Value(), y.Value(), real_zero, (current ? current->GetSize() : 0) + 1);
    IC* c = conditions.ICAt(i);
    c->state = IC::On;
    // The t limits follow the axis that shows the independent variable: the window's y range if it
    // is the vertical one, otherwise the x domain.
    const bool onVertical = current && current->GetYAxis(true) == current->GetIndep();
    const SWInterval& t = onVertical ? range : domain;
    c->SetTMinMax(t.lo.Value(), t.hi.Value());
    if (draw && worldWindow) {
        if (KitScreen* screen = KitThing::Screen(); screen && worldWindow->window)
            screen->Invalidate(worldWindow->window->fullRect);
        DrawFlowLine(*worldWindow, conditions, i);
    }
}

void VFieldGraph::AddFlow(IC* condition, bool draw) {
    if (!condition) return;
    SyncConditions();
    const int i = conditions.GetSize();
    // Calls the base array's SetAt, which puts this very object into the list instead of building
    // one from coordinates. Its state and limits are not set here, so the caller prepares them.
    conditions.QDObArray::SetAt(i, condition);
    if (draw && worldWindow) DrawFlowLine(*worldWindow, conditions, i);
}

void VFieldGraph::RemoveFlowLine(int i) {
    SyncConditions();
    if (conditions.RemoveAt(i)) SetDataChanged();
}

void VFieldGraph::ClearFlowLines() {
    SyncConditions();
    conditions.Clear(0);
}

bool VFieldGraph::DeleteSelected() { return conditions.DeleteSelected(); }

IC* VFieldGraph::ICGetAt(int i) {
    SyncConditions();
    return conditions.ICAt(i);
}

// Answers the condition's state, or -1 with v untouched when there is no such condition.
int VFieldGraph::GetICAt(int i, int k, obcd& v) {
    IC* c = ICGetAt(i);
    if (!c) return -1;
    v = c->GetAt(k);
    return c->GetSelected();
}

// An index equal to the count appends a condition, so the table's first empty row can be typed
// into. The answer is the condition's state after a change and -1 for a missing or unchanged one.
int VFieldGraph::SetICAt(int i, int k, const obcd& v) {
    SyncConditions();
    int answer = -1;
    if (i == conditions.GetSize()) {
        // The new condition starts undefined in all coordinates, so those not yet typed do not
        // pass for zeros.
        conditions.SetAt(i, Undefined(), Undefined(), Undefined(), (current ? current->GetSize() : 0) + 1);
        answer = 1;
    }
    IC* c = conditions.ICAt(i);
    if (!c) return -1;
    // A condition that is switched off is written again even if the value is equal.
    if (!(SCReal(c->GetAt(k)) == SCReal(v)) || !c->IsDrawable()) {
        c->Clear();
        c->SetAt(k, v);
        SetDataChanged();
        return c->GetSelected();
    }
    return answer;
}

int VFieldGraph::GetICPoint(int i, SCReal& x, SCReal& y) {
    SyncConditions();
    DeriveICIndices();
    SyncConditions();
    IC* c = conditions.ICAt(i);
    if (!c) return -1;
    // The coordinates are filled in before the state is examined, so x and y are set even when the
    // answer is 0 for a switched-off condition.
    c->GetPoint(x, y);
    const int s = c->GetSelected();
    if (s == -1) return -1;
    return c->IsDrawable() ? s : 0;
}

// With three conditions, indices 0 to 2 edit, 3 appends and answers 1, and 4 is refused with -1.
// Setting a drawn condition to the point it already has also answers -1 and keeps its curve.
int VFieldGraph::SetICPoint(int i, const SCReal& x, const SCReal& y) {
    SyncConditions();
    DeriveICIndices();
    if (IC* c = conditions.ICAt(i)) {
        SCReal cx;
        SCReal cy;
        c->GetPoint(cx, cy);
        if (cx == x && cy == y && c->IsDrawable()) return -1;
        c->Clear();
        c->SetPoint(x, y);
        SetDataChanged();
        return c->GetSelected();
    }
    if (i != conditions.GetSize()) return -1;
    SetDataChanged();
    // Only the two plotted coordinates are known here; the third value is passed as undefined.
    conditions.SetAt(i, x.Value(), y.Value(), Undefined(), (current ? current->GetSize() : 0) + 1);
    return 1;
}

void VFieldGraph::SelectICPoint(int i, bool on) {
    SyncConditions();
    IC* c = conditions.ICAt(i);
    // Compares with being drawn, not with the exact state, so switching on a condition that is
    // already drawn does not undo its being picked.
    if (!c || c->IsDrawable() == on) return;
    c->state = on ? IC::On : IC::Off;
    SetDataChanged();
}

int VFieldGraph::GetLineStyle(int i) {
    IC* c = ICGetAt(i);
    // A missing condition reports 1, the style that DrawFlowLine draws one pixel wide.
    return c ? c->lineStyle : 1;
}

void VFieldGraph::ChangeLineStyle(int i, int style) {
    IC* c = ICGetAt(i);
    if (!c || c->lineStyle == style) return;
    c->lineStyle = static_cast<uint8_t>(style);
    // The width does not affect the computed points, so a redraw from the stored curve is enough.
    SetDirty();
}

int VFieldGraph::FlowLineCount() {
    SyncConditions();
    return conditions.GetSize();
}

int VFieldGraph::FlowLinePointCount(int i) {
    IC* c = ICGetAt(i);
    return c ? c->cache.Count() : 0;
}

// Leaves p unchanged when the condition or the point does not exist.
bool VFieldGraph::GetFlowPoint(s_point& p, int i, int k) {
    IC* c = ICGetAt(i);
    if (!c) return false;
    SCReal x;
    SCReal y;
    if (!c->cache.GetAt(k, x, y)) return false;
    p = s_point(x, y);
    return true;
}

// Here i is input as well as output: with onlyThis it names the one curve to search. On success p
// is the curve point in world coordinates, also when distances are measured in pixels; on failure
// i and k become -1 and p is kept.
bool VFieldGraph::ClosestFlowPoint(s_point& p, int& i, int& k, bool onlyThis, bool inPixels) {
    SyncConditions();
    if (!worldWindow) return false;
    s_point target = inPixels ? worldWindow->ScreenToWorld(p) : p;
    if (inPixels) {
        const QDPoint q = worldWindow->WorldToScreen(p);
        target = s_point(plane::Int(q.x), plane::Int(q.y));
    }
    // Both bounds are fixed before the loop, because i is overwritten inside it at each better
    // match.
    const int first = onlyThis ? i : 0;
    const int last = onlyThis ? i : conditions.GetSize() - 1;
    bool found = false;
    SCReal best;
    for (int c = first; c <= last; ++c) {
        IC* ic = conditions.ICAt(c);
        if (!ic || !ic->IsDrawable() || ic->cache.Count() <= 1) continue;
        for (int n = 1; n < ic->cache.Count(); ++n) {
            SCReal x;
            SCReal y;
            ic->cache.GetAt(n, x, y);
            // Points without a finite position have no usable distance and are passed over.
            if (!IsPlainNumber(x) || !IsPlainNumber(y)) continue;
            s_point candidate(x, y);
            if (inPixels) {
                // Pixel distances follow what the user sees. At 10 pixels per x unit and 100 per y
                // unit, a gap of 0.5 in x is 5 pixels and one of 0.1 in y is 10, so the first is
                // nearer on screen though farther in world units.
                const QDPoint q = worldWindow->WorldToScreen(candidate);
                candidate = s_point(plane::Int(q.x), plane::Int(q.y));
            }
            const SCReal dx = candidate.x - target.x;
            const SCReal dy = candidate.y - target.y;
            const SCReal d = sqrt(dx * dx + dy * dy);
            // The strict comparison keeps the earlier point when two are equally near.
            if (!found || d < best) {
                found = true;
                best = d;
                p = s_point(x, y);
                k = n;
                i = c;
            }
        }
    }
    if (!found) {
        i = -1;
        k = -1;
    }
    return found;
}

// Stops at the first drawn curve that meets the region, so the lowest index wins where curves
// overlap.
int VFieldGraph::IntersectsFlowLine(const s_region& region, SCReal& x, SCReal& y) {
    SyncConditions();
    for (int i = 0; i < conditions.GetSize(); ++i)
        if (IC* c = conditions.ICAt(i); c && c->IsDrawable() && c->IntersectsCurve(region, x, y)) return i;
    return -1;
}

int VFieldGraph::SelectFlowPoint(const s_region& region) {
    SyncConditions();
    int picked = -1;
    for (int i = 0; i < conditions.GetSize(); ++i) {
        IC* c = conditions.ICAt(i);
        SCReal x;
        SCReal y;
        // The loop does not stop at a match: Select runs on each drawn condition, and the highest
        // matching index is returned.
        if (c && c->IsDrawable() && c->Select(region, x, y, true)) picked = i;
    }
    return picked;
}

void VFieldGraph::UnSelectAllFlowLines() {
    // Only states 2 and 3 go back to plain On; switched-off conditions stay off.
    for (int i = 0; i < conditions.GetSize(); ++i)
        if (IC* c = conditions.ICAt(i); c && (c->GetSelected() == 2 || c->GetSelected() == 3)) c->state = IC::On;
}

// Fills an empty function object if it finds one, otherwise appends. It searches backwards from
// the tenth object or the end, whichever comes first: in a list of point, empty function, full
// function it passes the last and replaces the middle one. Returns false for an object that cannot
// be drawn.
bool VFieldGraph::AddGGraphObject(ggraph* g) {
    if (!g || !IsGFunctionValid(g)) return false;
    const int n = objects.size() < 10 ? objects.size() : 10;
    bool stored = false;
    for (int i = n - 1; i >= 0; --i) {
        gobject* o = objects.at(i);
        // Another kind ends the search; the object is then added at the end
        // below rather than dropped.
        if (!IsFieldGraphObject(o)) break;
        if (IsEmptyGraph(o)) {
            g->set_ui(gobject::kVisible, true);
            objects.replace(o, g);
            stored = true;
            break;
        }
    }
    if (!stored) objects.add(g);
    SetDirty();
    return true;
}

// The index counts all objects in the list, so a position held by another kind answers null rather
// than the next function.
ggraph* VFieldGraph::GetGGraphObject(int i) const {
    if (i < 0 || i >= objects.size()) return nullptr;
    gobject* o = objects.at(i);
    return IsFieldGraphObject(o) ? static_cast<ggraph*>(o) : nullptr;
}

bool VFieldGraph::HasGraphs() const {
    for (gobject* o : objects.items())
        if (IsFieldGraphObject(o) && IsGFunctionValid(static_cast<ggraph*>(o))) return true;
    return false;
}

// Measures in world units from the given point to its projection on each visible curve. On success
// p and i are replaced; otherwise i is -1 and p stays. k is 0 in either case.
bool VFieldGraph::ClosestGraphPoint(s_point& p, int& i, int& k) {
    // Kept apart because p is overwritten during the search, while later curves must still be
    // measured from the original point.
    const s_point given = p;
    bool found = false;
    SCReal best;
    i = -1;
    k = 0;
    for (int n = 0; n < objects.size(); ++n) {
        gobject* o = objects.at(n);
        if (!IsFieldGraphObject(o) || !o->visible()) continue;
        SCReal t;
        const s_point c = static_cast<ggraph*>(o)->project_point_on_curve(given, t);
        const SCReal dx = c.x - given.x;
        const SCReal dy = c.y - given.y;
        const SCReal d = sqrt(dx * dx + dy * dy);
        // Without this test an undefined distance from the first curve would be taken as the best
        // so far.
        if (!d.IsFinite()) continue;
        if (!found || d < best) {
            found = true;
            best = d;
            p = c;
            i = n;
        }
    }
    return found;
}
