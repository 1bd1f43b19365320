#include "apps/geometry-objects/GFunction.h"

#include "apps/graphics/Graph.h"
#include "apps/graphics/PlaneReals.h"

gfunction::gfunction(Graph* g, geometry_type kind) : m_graph(g), m_kind(kind) { set_placed(true); }

gfunction::~gfunction() { delete m_graph; }

s_point gfunction::evaluate(SCReal t) {
    if (!m_graph) return s_point();
    return s_point(m_graph->X(t), m_graph->Y(t));
}

s_point gfunction::project_point_on_curve(s_point p, SCReal& t) {
    if (!m_graph) return p;
    if (m_graph->XLinear()) {
        t = p.x;
        return evaluate(t);
    }
    // Samples of the parameter interval, then halving steps about the best.
    const SWInterval d = m_graph->ParameterDomain();
    SCReal step = (d.hi - d.lo) / plane::Int(200);
    SCReal best = t;
    SCReal bestDistance;
    bool found = false;
    auto consider = [&](SCReal u) {
        const s_point q = evaluate(u);
        if (!q.IsReal()) return;
        const SCReal dd = (q - p) * (q - p);
        if (!found || dd < bestDistance) {
            best = u;
            bestDistance = dd;
            found = true;
        }
    };
    for (int i = 0; i <= 200; ++i) consider(d.lo + step * plane::Int(i));
    for (int k = 0; k < 30 && found; ++k) {
        step = step * plane::Real(plane::kHalf);
        const SCReal centre = best;
        consider(centre - step);
        consider(centre + step);
    }
    if (!found) return p;
    t = best;
    return evaluate(t);
}

s_line gfunction::tangent(s_point, SCReal t) {
    if (!m_graph) return s_line();
    SCReal a, b, c;
    m_graph->GetTangent(t, a, b, c);
    return s_line(a, b, c);
}
