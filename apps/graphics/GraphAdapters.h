// Functions of the parameter of a curve, so that the numeric toolkit
// (searches, limits, derivatives, root and minimum finders) can work on it:
// X(t), Y(t), and the distance of the curve point from a target. The curve
// is not owned.
#pragma once

#include "apps/graphics/Graph.h"
#include "apps/graphics/SCFunction.h"
#include "apps/graphics/SVector.h"

class SCGraphX : public SCFunction {
public:
    explicit SCGraphX(Graph* g) : graph(g) {}
    using SCFunction::operator();
    SCReal operator()(SCReal t) override { return graph->X(t); }
    SCFunction* clone() override { return new SCGraphX(graph); }
    Graph* graph;
};

class SCGraphY : public SCFunction {
public:
    explicit SCGraphY(Graph* g) : graph(g) {}
    using SCFunction::operator();
    SCReal operator()(SCReal t) override { return graph->Y(t); }
    SCFunction* clone() override { return new SCGraphY(graph); }
    Graph* graph;
};

class SCGraphDist : public SCFunction {
public:
    SCGraphDist(Graph* g, const s_point& p) : graph(g), target(p) {}
    using SCFunction::operator();
    SCReal operator()(SCReal t) override;
    SCFunction* clone() override { return new SCGraphDist(graph, target); }
    Graph* graph;
    s_point target;
};
