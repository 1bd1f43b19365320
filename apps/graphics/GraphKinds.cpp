/*
 * Gives the kinds of curve their points: from owned function objects, from stored data points by
 * interpolation, or by handing the work to member curves. The base class's walks, searches and
 * drawing call X and Y, and SC_INDETERMINATE from these marks a parameter without a point. The
 * data points replace the base's adaptive walk with loops over their own segments. Functions,
 * member curves and data sets belong to the graph that holds them, so clones are built from clones
 * of these.
 */
#include "apps/graphics/GraphKinds.h"

#include "apps/graphics/GraphAngles.h"
#include "apps/graphics/GraphSegmentCache.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCFunction.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/graphics/SWLine.h"

// ---- y = f(x)

SimpleGraph::SimpleGraph(SCFunction* function) : f(function) {}

// The function must come from new and belong to this graph alone.
SimpleGraph::~SimpleGraph() {
    delete f;
    f = nullptr;
}

SCReal SimpleGraph::Y(SCReal t) { return f ? (*f)(t) : SCReal(SC_INDETERMINATE); }

Graph* SimpleGraph::clone() {
    auto* copy = new SimpleGraph(f ? f->clone() : nullptr);
    // Leaves out gridDrawn, pixelWidth and background, so the copy draws its own adornments afresh
    // and has no background bitmap.
    copy->CopyAttributes(this);
    return copy;
}

// ---- parametric

ParametricGraph::ParametricGraph(SCFunction* xf, SCFunction* yf, SWInterval t)
    : yFunction(yf), xFunction(xf), tDomain(t) {
    // AdjustMapping hands this flag to FitWorldRectangle when the window is fitted.
    SetFlag(equalScales, true);
}

ParametricGraph::ParametricGraph(SCFunction* xf, SCFunction* yf) : ParametricGraph(xf, yf, SWInterval()) {}

ParametricGraph::~ParametricGraph() {
    delete yFunction;
    yFunction = nullptr;
    delete xFunction;
    xFunction = nullptr;
}

SCReal ParametricGraph::X(SCReal t) { return xFunction ? (*xFunction)(t) : SCReal(SC_INDETERMINATE); }

SCReal ParametricGraph::Y(SCReal t) { return yFunction ? (*yFunction)(t) : SCReal(SC_INDETERMINATE); }

Graph* ParametricGraph::clone() {
    return new ParametricGraph(xFunction ? xFunction->clone() : nullptr, yFunction ? yFunction->clone() : nullptr,
                               tDomain);
}

// ---- polar

PolarGraph::PolarGraph(SCFunction* r, SWInterval theta) : rFunction(r), thetaDomain(theta) {
    SetFlag(equalScales, true);
}

// One full turn, held in radians whatever the graph angle unit is.
PolarGraph::PolarGraph(SCFunction* r) : PolarGraph(r, SWInterval(SCReal(), SCReal(real_2pi))) {}

PolarGraph::~PolarGraph() {
    delete rFunction;
    rFunction = nullptr;
}

SCReal PolarGraph::Radius(const SCReal& theta) {
    // Only the function sees the display unit; X and Y pass the same theta to cos and sin in
    // radians. In degrees, theta = pi/2 calls the function with 90.
    return rFunction ? (*rFunction)(GraphRadiansToDisplay(theta)) : SCReal(SC_INDETERMINATE);
}

SCReal PolarGraph::X(SCReal theta) { return Radius(theta) * cos(theta); }

SCReal PolarGraph::Y(SCReal theta) { return Radius(theta) * sin(theta); }

Graph* PolarGraph::clone() { return new PolarGraph(rFunction ? rFunction->clone() : nullptr, thetaDomain); }

// ---- a list of curves

MultipleGraph::MultipleGraph(Graph** graphs, int n) : members(graphs), memberCount(graphs ? n : 0) {}

// Takes both the array, which must come from new[], and the curves in it.
MultipleGraph::~MultipleGraph() {
    for (int i = 0; i < memberCount; ++i) delete members[i];
    delete[] members;
    members = nullptr;
}

int MultipleGraph::GetMin(int sign, SCReal& t) { return Current() ? Current()->GetMin(sign, t) : NotFound; }

int MultipleGraph::GetRoot(SCReal& t) { return Current() ? Current()->GetRoot(t) : NotFound; }

void MultipleGraph::DrawGraphNoAdornments(SCWorldWindow& w) {
    for (int i = 0; i < memberCount; ++i) {
        Graph* g = members[i];
        // Members are drawn over the list's intervals, which overwrite their own; the tick
        // spacings and walk step follow from these.
        g->domain = domain;
        g->AutoGridIntervals();
        g->range = range;
        g->AutoGridIntervals();
        g->DrawGraphNoAdornments(w);
    }
}

void MultipleGraph::DrawTracePoint(SCWorldWindow& w, int mode) {
    Graph* g = Current();
    if (!g || !Flag(traceShown) || !Flag(traceValid)) return;
    const uint16_t bits = traceStyleMask | traceValid | traceShown;
    // The current member takes over the list's trace style and trace flags but keeps its other
    // bits, such as axes and grid.
    g->displayFlags = static_cast<uint16_t>((g->displayFlags & ~bits) | (displayFlags & bits));
    g->DrawTracePoint(w, mode);
}

void MultipleGraph::SetTracePointAndParameter(SCReal t) {
    if (Current()) Current()->SetTracePointAndParameter(t);
}

void MultipleGraph::SetTraceParameter(SCReal t) {
    if (Current()) Current()->SetTraceParameter(t);
}

Graph* MultipleGraph::clone() {
    Graph** copies = memberCount > 0 ? new Graph*[memberCount] : nullptr;
    for (int i = 0; i < memberCount; ++i) copies[i] = members[i]->clone();
    return new MultipleGraph(copies, memberCount);
}

// ---- data points

DataPlot::DataPlot(int room) {
    parameters = new RangeDataSet(SCReal(), SCReal(real_one), 0);
    xs = new SimpleDataSet;
    ys = new SimpleDataSet;
    if (room > 0) {
        xs->values.Resize(room);
        ys->values.Resize(room);
    }
}

DataPlot::~DataPlot() {
    delete parameters;
    parameters = nullptr;
    delete xs;
    xs = nullptr;
    delete ys;
    ys = nullptr;
}

SCReal DataPlot::at(SimpleDataSet* set, const SCReal& t) {
    int i = 0;
    SCReal f;
    // One index and fraction serve both xs and ys, so the two coordinates stay on the same
    // segment.
    if (!parameters->GetBracket(t, i, f)) return SCReal(SC_INDETERMINATE);
    return set->Interpolate(i, f);
}

SCReal DataPlot::X(SCReal t) { return at(xs, t); }

SCReal DataPlot::Y(SCReal t) { return at(ys, t); }

void DataPlot::AddPoint(const SCReal& x, const SCReal& y) {
    // The three counts must grow together: loops bounded by the parameter count index xs and ys
    // directly.
    ++parameters->count;
    xs->values.AddDataPoint(x);
    ys->values.AddDataPoint(y);
}

void DataPlot::clear() {
    parameters->count = 0;
    xs->values.count = 0;
    ys->values.count = 0;
}

// Fills p even when the answer is false, so callers must test the result before using it.
bool DataPlot::point(int i, s_point& p) {
    p = s_point((*xs)(i), (*ys)(i));
    return p.x.IsFinite() && p.y.IsFinite();
}

void DataPlot::DrawGraphNoAdornments(SCWorldWindow& w, GraphSegmentCache* cache, unsigned short colour) {
    const int n = parameters->Count();
    if (n < 2) return;
    s_point a, b;
    bool aNumber = point(0, a);
    for (int i = 1; i < n; ++i) {
        const bool bNumber = point(i, b);
        int visible = 0;
        // A point that is not finite drops both segments touching it: with point 2 of 0 to 4
        // missing, only 0-1 and 3-4 can be drawn. Without a clip, visible stays 0.
        const SWLine clipped = aNumber && bNumber ? SWLine(a, b).Clip(w.world, visible) : SWLine();
        if (visible) {
            w.DrawLine(clipped.start, clipped.end, colour);
            if (cache) (void)cache->Add(w.WorldToScreen(clipped.start), w.WorldToScreen(clipped.end));
        }
        a = b;
        aNumber = bNumber;
    }
}

// Tests the segments themselves, so unlike the base's walk it needs no step size and leaves
// walkStep alone.
bool DataPlot::IntersectsInterval(s_region& region) {
    const int n = parameters->Count();
    if (n < 2) return false;
    s_point a, b;
    bool aNumber = point(0, a);
    for (int i = 1; i < n; ++i) {
        const bool bNumber = point(i, b);
        if (aNumber && bNumber && region.intersects(a, b)) return true;
        a = b;
        aNumber = bNumber;
    }
    return false;
}

// Boxes only the points inside domain × range. With both from -10 to 10, the points (1, 2), (3,
// 20) and (4, 5) give x from 1 to 4 and y from 2 to 5. If none qualifies, region is left as it
// was.
bool DataPlot::HasBoundingBox(s_region& region) {
    const s_region box(domain, range);
    bool found = false;
    s_region r;
    for (int i = 0; i < parameters->Count(); ++i) {
        s_point p;
        if (!point(i, p) || !box.IsInside(p)) continue;
        if (!found)
            r = s_region(p, p);
        else
            r.augment(p);
        found = true;
    }
    if (found) region = r;
    return found;
}

Graph* DataPlot::clone() {
    auto* copy = new DataPlot;
    copy->parameters = static_cast<RangeDataSet*>(parameters->clone());
    copy->xs = static_cast<SimpleDataSet*>(xs->clone());
    copy->ys = static_cast<SimpleDataSet*>(ys->clone());
    return copy;
}
