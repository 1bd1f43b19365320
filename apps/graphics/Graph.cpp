#include "apps/graphics/Graph.h"

#include "apps/graphics/GraphAdapters.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCFunction.h"

Graph::Graph() {
    const SCReal ten(plane::kTen);
    domain = SWInterval(-ten, ten);
    range = SWInterval(-ten, ten);
    walkStep = SCReal(plane::kThousandth);
    displayFlags = axesShown;
    AutoGridIntervals();
}

void Graph::AutoGridIntervals() {
    xTickSpacing = NaturalInterval(domain);
    yTickSpacing = NaturalInterval(range);
    walkStep = SCReal(plane::kTenth) * xTickSpacing;
    if (walkStep < SCReal(plane::kTiny)) walkStep = SCReal(plane::kTenth);
}

SCReal Graph::NaturalInterval(SWInterval I) {
    const SCReal ten(plane::kTen), tenth(plane::kTenth);
    const SCReal w = I.hi - I.lo;
    const SCReal fifth = SCReal(plane::kTwo) * tenth * w;
    // No spacing for an empty or reversed interval: ticks and grid are off.
    if (!fifth.IsFinite() || !(fifth > SCReal())) return SCReal();
    // The decade at or below a fifth of the width: 1 with the exponent of
    // the (positive, normalised) value, exact where a logarithm is not.
    obcd decade{};
    decade.b[0] = 0x01;
    decade.b[CINDIG] = fifth.Value().b[CINDIG];
    decade.b[CINDIG + 1] = fifth.Value().b[CINDIG + 1];
    SCReal s(decade);
    if (!s.IsFinite() || !(s > SCReal())) return SCReal();
    for (int i = 0; i < 2 && s > fifth; ++i) s = s * tenth;
    for (int i = 0; i < 2 && !(s * ten > fifth); ++i) s = s * ten;
    // Plain division: the operator takes a divisor below 1e-10 for zero.
    SCReal m = w;
    m /= s;
    m -= SCReal(plane::kTiny);
    if (m > ten)
        s = SCReal(plane::kFive) * s;
    else if (m > SCReal(plane::kFive))
        s = SCReal(plane::kTwo) * s;
    return s;
}

SWInterval Graph::ValidDomainSubset(SCReal tol) {
    // Where X(t) = t only Y can lack a value; otherwise both can.
    SCGraphY y(this);
    const SWInterval j = y.ValidDomainSubset(ParameterDomain(), tol);
    if (XLinear()) return j;
    SCGraphX x(this);
    return Intersection(x.ValidDomainSubset(ParameterDomain(), tol), j);
}

void Graph::CopyAttributes(Graph* other) {
    domain = other->domain;
    range = other->range;
    walkStep = other->walkStep;
    displayFlags = other->displayFlags;
    xTickSpacing = other->xTickSpacing;
    yTickSpacing = other->yTickSpacing;
    tracePoint = other->tracePoint;
    traceParameter = other->traceParameter;
}

void Graph::SetParameterDomain(SWInterval i) {
    domain = i;
    AutoGridIntervals();
}

SCReal SCGraphDist::operator()(SCReal t) {
    const SCReal dx = graph->X(t) - target.x;
    const SCReal dy = graph->Y(t) - target.y;
    return sqrt(dx * dx + dy * dy);
}
