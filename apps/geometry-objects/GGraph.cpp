// Graph objects: their curves, undo, copies, drawing, cache, highlight and
// picks.
#include "apps/geometry-objects/GGraph.h"

#include <utility>

#include "apps/geometry-engine/Construction.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/graphics/Graph.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/graphics/SWInterval.h"
#include "mathedit/windows/SCWindow.h"

namespace {

// Thickness 0 is drawn as 1, so a selected object of thickness 0 gets pen 3.
int GraphPen(const gobject* o) { return (o->thickness() == 0 ? 1 : o->thickness()) + (o->selected() ? 2 : 0); }

bool SameReal(const SCReal& a, const SCReal& b) { return !(a < b) && !(b < a); }

// Handles at five parameters over [a, b]; whether any was placed.
bool HighlightInterval(Graph* g, SCWorldWindow* w, const SWInterval& d, bool on) {
    const SCReal step = (d.hi - d.lo) * plane::Real(plane::kQuarter);
    // An empty or unbounded interval gives no usable step; the false answer lets highlight try
    // another interval.
    if (istiny(step) || !step.IsFinite()) return false;
    bool placed = false;
    // Both ends are included: over [0, 8] the handles stand at 0, 2, 4, 6 and 8.
    for (int k = 0; k <= 4; ++k) {
        const SCReal t = d.lo + step * plane::Int(k);
        const s_point p(g->X(t), g->Y(t));
        if (!p.x.IsFinite() || !p.y.IsFinite()) continue;
        w->DragHandle(p, on, 3);
        placed = true;
    }
    return placed;
}

// A point of the curve differs from p by less than this in both
// coordinates: it is p.
bool SamePoint(const s_point& a, const s_point& p) {
    const SCReal tolerance = plane::Real(plane::kTiny);
    return fabs(a.x - p.x) < tolerance && fabs(a.y - p.y) < tolerance;
}

} // namespace

ggraph::~ggraph() {
    // Both pointers may name the same graph, which must be deleted only once.
    if (m_old_graph != m_graph) delete m_old_graph;
    delete m_graph;
    cache.Clear();
}

void ggraph::set_graph(Graph* g) {
    // After a save both pointers name curve A. Installing B keeps A for undo; installing C then
    // deletes B and still keeps A. The graph passed in must not be the current one, since that may
    // be deleted here.
    if (m_graph != m_old_graph) delete m_graph;
    m_graph = g;
    reset_cache();
}

void ggraph::set_old_value() {
    // There is one level of undo: an earlier saved curve is dropped unless it is still the current
    // one.
    if (m_old_graph != m_graph) delete m_old_graph;
    m_old_graph = m_graph;
}

void ggraph::save_state_for_undo() {
    set_old_value();
    set_old_ui_properties();
}

void ggraph::undo() {
    // The curves are exchanged, not discarded, so a second undo brings the newer one back.
    std::swap(m_old_graph, m_graph);
    swap_old_and_new_ui_properties();
    SetChangedByUser(true);
    reset_cache();
}

gobject* ggraph::copy_to_list(gob_list* target) {
    if (index_pointer) return index_pointer;
    ggraph* copy = new_empty();
    // new_empty keeps the derived kind. A kind that installs a curve in its constructor, as polar
    // does, has it deleted here in favour of the clone.
    copy->set_graph(m_graph ? m_graph->clone() : nullptr);
    copy->copy_flags_and_colours(this);
    if (target) target->add(copy);
    keep_copy(target, copy);
    return copy;
}

bool ggraph::match_construction(construction*& out, bool create) {
    out = nullptr;
    if (load() != 0) return false;
    // Without create a match is still reported, with out left null.
    if (create) out = new null_construction(this);
    return true;
}

bool ggraph::has_bounding_box(s_region& r, bool) {
    if (type() == gtype::kFunction || !m_graph) return false;
    bool found = false;
    m_graph->BoundingBoxIgnoringAsymptotes(r, found);
    return found;
}

s_point ggraph::evaluate(SCReal t) {
    if (!m_graph) return s_point();
    return s_point(m_graph->X(t), m_graph->Y(t));
}

s_point ggraph::project_point_on_curve(s_point p) {
    SCReal t;
    return project_point_on_curve(p, t);
}

s_point ggraph::project_point_on_curve(s_point p, SCReal& t) {
    if (!m_graph) return p;
    if (t.IsFinite() && SamePoint(evaluate(t), p)) return p;
    if (m_graph->XLinear()) {
        m_graph->tracePoint = p;
        m_graph->AdjustTracePoint();
        t = m_graph->traceParameter;
        return m_graph->tracePoint;
    }
    // The graph's own search assumes one minimum over the whole interval,
    // which a closed curve does not have: samples of the interval first,
    // then halving steps about the best.
    const SWInterval d = m_graph->ParameterDomain();
    SCReal step = (d.hi - d.lo) / plane::Int(200);
    SCReal best = t;
    SCReal bestDistance;
    bool found = false;
    auto consider = [&](SCReal u) {
        const s_point q = evaluate(u);
        // Parameters where the curve has no real point are passed over; found also tells when
        // bestDistance first holds a value.
        if (!q.IsReal()) return;
        const SCReal dd = (q - p) * (q - p);
        if (!found || dd < bestDistance) {
            best = u;
            bestDistance = dd;
            found = true;
        }
    };
    for (int i = 0; i <= 200; ++i) consider(d.lo + step * plane::Int(i));
    // Thirty halvings shrink the sampling step about 10^9 times. With an interval of length 200
    // the step goes from 1 to roughly 10^-9.
    for (int k = 0; k < 30 && found; ++k) {
        step = step * plane::Real(plane::kHalf);
        // consider may change best, so the centre is fixed first to keep the two probes
        // symmetrical.
        const SCReal centre = best;
        consider(centre - step);
        consider(centre + step);
    }
    // No real sample was met: p goes back as given and t is left alone.
    if (!found) return p;
    t = best;
    m_graph->tracePoint = evaluate(t);
    m_graph->SetTraceParameter(t);
    return m_graph->tracePoint;
}

s_line ggraph::tangent(s_point p, SCReal t) {
    if (!m_graph) return s_line();
    // Only the parameter is wanted from the projection. t is a local copy, so the caller's value
    // does not change.
    project_point_on_curve(p, t);
    SCReal a, b, c;
    m_graph->GetTangent(t, a, b, c);
    const SCReal length = sqrt(a * a + b * b);
    // A normal of nearly zero length is left unscaled to avoid the division. Otherwise all three
    // coefficients are scaled, which keeps the line: 3, 4, 10 becomes 0.6, 0.8, 2.
    if (!(length < plane::Real(plane::kTiny))) {
        a = a / length;
        b = b / length;
        c = c / length;
    }
    return s_line(a, b, c);
}

s_point ggraph::maximum(s_point, SCReal& t) {
    if (!m_graph) return s_point();
    // The first argument selects the kind of extremum: 1 here, -1 in minimum.
    m_graph->GetMin(1, t);
    return evaluate(t);
}

s_point ggraph::minimum(s_point, SCReal& t) {
    if (!m_graph) return s_point();
    m_graph->GetMin(-1, t);
    return evaluate(t);
}

s_point ggraph::x_intercept(s_point, SCReal& t) {
    if (!m_graph) return s_point();
    m_graph->GetRoot(t);
    return evaluate(t);
}

void ggraph::reset_cache() {
    ++cache_resets;
    cache_marked = true;
    cache.Reset();
}

void ggraph::draw_cache(SCWorldWindow* w, int pen, unsigned short colour) {
    if (!w || !w->window) return;
    w->window->lineWidth = static_cast<unsigned char>(pen);
    cache.Draw(w, colour);
    w->window->lineWidth = 1;
}

bool ggraph::cache_draw_ok(SCWorldWindow* w) {
    // The comparison must precede the recording below, or the view would always match itself.
    const bool ok = !cache_marked && !cache_suspended && SameReal(w->xPixelsPerUnit, last_x_scale) &&
                    SameReal(w->yPixelsPerUnit, last_y_scale) && SameReal(w->origin.x, last_origin.x) &&
                    SameReal(w->origin.y, last_origin.y);
    last_x_scale = w->xPixelsPerUnit;
    last_y_scale = w->yPixelsPerUnit;
    last_origin = w->origin;
    return ok;
}

void ggraph::draw(SCWorldWindow* w) {
    Graph* g = graph();
    if (!w || !w->window || !g || !exists() || !visible()) return;
    const int pen = GraphPen(this);
    if (cache_draw_ok(w)) {
        draw_cache(w, pen, line_color);
        return;
    }
    cache.Reset();
    g->domain = SWInterval(w->world.xmin, w->world.xmax);
    g->AutoGridIntervals();
    g->range = SWInterval(w->world.ymin, w->world.ymax);
    g->AutoGridIntervals();
    w->window->lineWidth = static_cast<unsigned char>(pen);
    g->DrawGraphNoAdornments(*w, &cache, line_color);
    w->window->lineWidth = 1;
    cache.Trim();
    // Cleared only once the cache is filled, so that the next draw in an unchanged view can replay
    // it.
    cache_marked = false;
}

void ggraph::highlight(SCWorldWindow* w, bool on) {
    Graph* g = graph();
    if (!w || !g) return;
    if (cache_draw_ok(w)) {
        cache.Highlight(w, on);
        return;
    }
    const SWInterval d = g->ParameterDomain();
    if (HighlightInterval(g, w, d, on)) return;
    // Reached when the full interval has no usable step or none of its five points is finite.
    HighlightInterval(g, w, g->ValidDomainSubset((d.hi - d.lo) * plane::Real(plane::kHundredth)), on);
}

bool ggraph::intersects_region(const s_region& r) {
    Graph* g = graph();
    if (!g) return false;
    // The graph gets a local copy, so the caller's region cannot be altered.
    s_region copy = r;
    return g->IntersectsInterval(copy);
}

bool ggraph::intersects_region(const s_region& r, const QDRect& pixels) {
    // This answers from the segments of the last drawing; an empty rectangle falls back to the
    // graph itself.
    if (pixels.right - pixels.left > 0) return cache.IntersectsInterval(pixels);
    return intersects_region(r);
}
