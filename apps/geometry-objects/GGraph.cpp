// The drawing, cache, highlight and picks of graph objects.
#include "apps/geometry-objects/GPointPlot.h"

#include "apps/graphics/Graph.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/graphics/SWInterval.h"
#include "mathedit/windows/SCWindow.h"

namespace {

int GraphPen(const gobject* o) { return (o->thickness() == 0 ? 1 : o->thickness()) + (o->selected() ? 2 : 0); }

bool SameReal(const SCReal& a, const SCReal& b) { return !(a < b) && !(b < a); }

// Handles at five parameters over [a, b]; whether any was placed.
bool HighlightInterval(Graph* g, SCWorldWindow* w, const SWInterval& d, bool on) {
    const SCReal step = (d.hi - d.lo) * plane::Real(plane::kQuarter);
    if (istiny(step) || !step.IsFinite()) return false;
    bool placed = false;
    for (int k = 0; k <= 4; ++k) {
        const SCReal t = d.lo + step * plane::Int(k);
        const s_point p(g->X(t), g->Y(t));
        if (!p.x.IsFinite() || !p.y.IsFinite()) continue;
        w->DragHandle(p, on, 3);
        placed = true;
    }
    return placed;
}

} // namespace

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
    HighlightInterval(g, w, g->ValidDomainSubset((d.hi - d.lo) * plane::Real(plane::kHundredth)), on);
}

bool ggraph::intersects_region(const s_region& r) {
    Graph* g = graph();
    if (!g) return false;
    s_region copy = r;
    return g->IntersectsInterval(copy);
}

bool ggraph::intersects_region(const s_region& r, const QDRect& pixels) {
    if (pixels.right - pixels.left > 0) return cache.IntersectsInterval(pixels);
    return intersects_region(r);
}
