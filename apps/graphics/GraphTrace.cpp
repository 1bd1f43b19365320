// The trace point of a curve: set, kept on the curve, drawn as a dot or a
// tangent with its label, and moved to a root or an extremum.
#include <initializer_list>

#include "apps/graphics/Graph.h"
#include "apps/graphics/GraphAdapters.h"
#include "apps/graphics/GraphKinds.h"
#include "apps/graphics/NumericDerivatives.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/RootAndMinFinders.h"
#include "apps/graphics/SCWorldWindow.h"

// The point is computed here from t, so point and parameter agree; the other route,
// AdjustTracePoint, starts from a point and looks for its parameter.
void Graph::SetTracePointAndParameter(SCReal t) {
    tracePoint = s_point(X(t), Y(t));
    SetTraceParameter(t);
    SetFlag(traceValid, true);
}

// Moves the trace point to the place on the curve nearest to it by minimising the distance over
// the parameter domain. Point and parameter are overwritten even when the search fails; then only
// traceValid is cleared. Success does not set that flag.
void Graph::AdjustTracePoint() {
    const SWInterval P = ParameterDomain();
    SCGraphDist distance(this, tracePoint);
    // The search must end before tracePoint is assigned, because the old point is its target.
    GoldenSectionMinFinder finder(&distance, SCReal(plane::kFiftieth) * (P.hi - P.lo), P, -1);
    SCReal t, d;
    const int code = finder.FindMin(t, d);
    tracePoint = s_point(X(t), Y(t));
    SetTraceParameter(t);
    if (code != Found) SetFlag(traceValid, false);
}

// The parameter of y = f(x) is x itself, so x is kept and only the height changes: for f = x * x
// the point (2, 5) becomes (2, 4) with parameter 2. Where f has no value at x, the general
// nearest-point search takes over.
void SimpleGraph::AdjustTracePoint() {
    const SCReal x = tracePoint.x;
    const SCReal y = Y(x);
    if (!plane::IsNumber(y)) {
        Graph::AdjustTracePoint();
        return;
    }
    tracePoint = s_point(x, y);
    SetTraceParameter(x);
}

// Lets each member adjust its own copy of the trace point, then prefers the one whose height is
// closest to the old height q. With q = 3 and adjusted heights 5, 2 and 4 the errors are 2, 1 and
// 1, and the second member is current. The members' own trace points stay changed afterwards.
void MultipleGraph::AdjustTracePoint() {
    const SCReal q = tracePoint.y;
    int best = -1;
    SCReal bestError;
    s_point bestPoint;
    SCReal bestParameter;
    for (int i = 0; i < memberCount; ++i) {
        Graph* g = members[i];
        g->tracePoint = tracePoint;
        g->SetFlag(traceValid, true);
        g->AdjustTracePoint();
        const SCReal e = fabs(g->tracePoint.y - q);
        // Ties keep the earlier member.
        if (i > 0 && !(e < bestError)) continue;
        bestError = e;
        if (!Flag(traceValid)) continue;
        best = i;
        bestPoint = g->tracePoint;
        bestParameter = g->traceParameter;
    }
    // Also the way out for an empty list, where there is no member to index.
    if (best < 0) {
        SetFlag(traceValid, false);
        return;
    }
    tracePoint = bestPoint;
    currentMember = best;
    members[best]->SetTraceParameter(bestParameter);
    traceParameter = bestParameter;
}

// In mode, bit 1 asks for the mark and bit 2 for the label, so 3 draws both. A change to these
// tests or to the label arguments must be repeated in TracePointAnnotationRect.
void Graph::DrawTracePoint(SCWorldWindow& w, int mode) {
    if (!Flag(traceShown) || !Flag(traceValid)) return;
    if (!w.world.IsInside(tracePoint)) return;
    switch (TraceStyle()) {
    case 0: DrawTracePointAsPoint(w, mode); break;
    case 1: DrawTracePointAsTangent(w, mode); break;
    default: break;
    }
}

void Graph::DrawTracePointAsPoint(SCWorldWindow& w, int mode) {
    if (mode & 1) w.DrawDot(tracePoint, 2, 0);
    if (mode & 2) w.Annotate(tracePoint, TracePointAnnotation(w), Automatic, 3, 0, 4, true);
}

void Graph::DrawTracePointAsTangent(SCWorldWindow& w, int mode) {
    SCReal a, b, c;
    GetTangent(traceParameter, a, b, c);
    if (mode & 1) {
        w.DrawClippedLine(a, b, c, 0);
        w.DrawDot(tracePoint, 2, 0);
    }
    if (mode & 2) w.Annotate(tracePoint, TraceTangentAnnotation(w, a, b, c), Automatic, 3, 0, 4, true);
}

// The result is the line a*x + b*y + c = 0, with (a, b) a unit normal made by turning the
// direction (dx, dy) a quarter turn. For y = x * x at t = 1, dx = 1 and dy = 2 give about a =
// -0.894, b = 0.447, c = 0.447, which holds at (1, 1).
void Graph::GetTangent(SCReal t, SCReal& a, SCReal& b, SCReal& c) {
    SCGraphX xf(this);
    SCGraphY yf(this);
    SCApproximateDerivative dxf(&xf, 1);
    SCApproximateDerivative dyf(&yf, 1);
    const SCReal dx = dxf(t);
    const SCReal dy = dyf(t);
    const SCReal x = X(t);
    const SCReal y = Y(t);
    const SCReal n = sqrt(dx * dx + dy * dy);
    a = -dy / n;
    b = dx / n;
    c = -(a * x + b * y);
}

QDString Graph::TracePointAnnotation(SCWorldWindow&) {
    QDString text("(");
    text += tracePoint.x.AsRoundedString(4);
    text += ",";
    text += tracePoint.y.AsRoundedString(4);
    text += ")";
    return text;
}

QDString Graph::TraceTangentAnnotation(SCWorldWindow&, SCReal a, SCReal b, SCReal c) {
    const SCReal small(plane::kTenThousandth);
    // Rounding noise is set to zero so that it shows no stray sign. The coefficients are copies,
    // so the line drawn from them is not affected.
    for (SCReal* v : {&a, &b, &c})
        if (fabs(*v) < small) *v = SCReal();
    QDString text(a.Value(), 0);
    text += "x";
    // A negative number brings its own minus sign; only a positive one needs the plus.
    if (b > SCReal()) text += "+";
    text += QDString(b.Value(), 0);
    text += "y";
    if (c > SCReal()) text += "+";
    text += QDString(c.Value(), 0);
    return text;
}

// Repeats the visibility tests, text and placement of DrawTracePoint, so the rectangle fits the
// label drawn there; a default rectangle stands for no label.
QDRect Graph::TracePointAnnotationRect(SCWorldWindow& w) {
    if (!Flag(traceShown) || !Flag(traceValid) || !w.world.IsInside(tracePoint)) return QDRect();
    switch (TraceStyle()) {
    case 0: return w.AnnotationRectangle(tracePoint, TracePointAnnotation(w), Automatic, 3);
    case 1: {
        SCReal a, b, c;
        GetTangent(traceParameter, a, b, c);
        return w.AnnotationRectangle(tracePoint, TraceTangentAnnotation(w, a, b, c), Automatic, 3);
    }
    default: return QDRect();
    }
}

// The interval passed to the finder scales with the domain and is much finer than in
// AdjustTracePoint. The trace point does not move; the caller gets t and the finder's result code.
int Graph::GetMin(int sign, SCReal& t) {
    const SWInterval P = ParameterDomain();
    SCGraphY y(this);
    GoldenSectionMinFinder finder(&y, SCReal(plane::kMillionth) * (P.hi - P.lo), P, sign);
    SCReal value;
    return finder.FindMin(t, value);
}

int Graph::GetRoot(SCReal& t) {
    const SWInterval P = ParameterDomain();
    SCGraphY y(this);
    BisectionRootFinder finder(&y, SCReal(plane::kMillionth) * (P.hi - P.lo), SCReal(plane::kTiny), P);
    return finder.FindRoot(t);
}
