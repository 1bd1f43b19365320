// A function graph of a drawing (y = f(x), polar or parametric): the point
// of parameter t is the plotted graph's (X(t), Y(t)).
#pragma once

#include "apps/geometry-objects/GPointPlot.h"

class gfunction : public ggraph {
public:
    // Takes the graph; kind is the type code (function, polar, parametric).
    gfunction(Graph* g, geometry_type kind);
    ~gfunction() override;
    gfunction(const gfunction&) = delete;
    gfunction& operator=(const gfunction&) = delete;

    geometry_type type() const override { return m_kind; }
    Graph* graph() override { return m_graph; }
    s_point evaluate(SCReal t) override;
    // For y = f(x) the parameter is x; other kinds search the parameter
    // interval for the nearest point, then refine about it.
    s_point project_point_on_curve(s_point p, SCReal& t) override;
    s_line tangent(s_point p, SCReal t) override;

private:
    Graph* m_graph;
    geometry_type m_kind;
};
