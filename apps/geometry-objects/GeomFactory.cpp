/*
 * Makes figures of a drawing from an expression: alg2geom sorts the tree into a record, and the
 * record's kind picks the builder. CreateObject without an engine returns one loose object; the
 * overload with an engine adds what it builds, and also handles polygons and data plots. The
 * builders take numbers from the record's slots or copy its trees. The record holds those trees
 * until the destructor, so the building has to happen while the factory lives.
 */
#include "apps/geometry-objects/GeomFactory.h"

#include <cstdlib>

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-objects/GCircle.h"
#include "apps/geometry-objects/GConic.h"
#include "apps/geometry-objects/GFunction.h"
#include "apps/geometry-objects/GParametricCurve.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GPointPlot.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCircle.h"
#include "apps/graphics/SEllipse.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/QDExpression.h"
#include "numbers/format/RealConstants.h"

namespace {

SCReal Slot(const Alg2GeomRecord& r, int i) { return SCReal(Alg2GeomSlot(r, i)); }

// A coordinate of a polygon vertex or plotted point; 0 when it is out of
// range.
SCReal Coordinate(const Alg2GeomRecord& point, int i) {
    const SCReal v = Slot(point, i);
    // CreateObject has already tested polygon vertices with CanCreatePolygon, but data plot points
    // arrive untested. A bad coordinate therefore puts its point at 0 on that axis instead of
    // dropping it, and the plot keeps its n points.
    return v.IsAcceptableNumber() ? v : SCReal();
}

} // namespace

GeomFactory::GeomFactory(alg_expr_node* tree, bool functionsOnly, bool asEquation)
    : m_record(alg2geom(tree, functionsOnly, asEquation)) {}

GeomFactory::GeomFactory(const char* text, bool functionsOnly, bool asEquation) {
    int code = 0;
    int position = 0;
    alg_expr_node* tree = ExpressionFromString(text ? text : "", &code, &position);
    // On an error the parser may still hand back a tree; it is freed here because alg2geom, which
    // would consume it, is not reached. m_record then keeps its default state.
    if (code != 0) {
        if (tree) extern_delete(tree, std::free);
        return;
    }
    m_record = alg2geom(tree, functionsOnly, asEquation);
}

GeomFactory::~GeomFactory() { Alg2GeomRelease(m_record); }

gobject* GeomFactory::CreateObject() {
    switch (m_record.kind) {
    case a2g::kLine:
        return CreateLine();
    case a2g::kConic:
        return CreateEllipse();
    case a2g::kFunction:
        return CreateFunction();
    case a2g::kPolar:
        return CreatePolarFunction();
    case a2g::kCurve:
        return CreateCurve();
    case a2g::kPoint:
        return CreatePoint();
    default:
        return nullptr;
    }
}

bool GeomFactory::CreateObject(constraint_engine* engine) {
    if (!engine) return false;
    // Data plots and polygons are taken before the plain CreateObject, whose switch gives null for
    // both.
    if (m_record.kind == a2g::kDataPlot) {
        CreateDataPlot(engine);
        return true;
    }
    if (m_record.kind == a2g::kPolygon) {
        if (!CanCreatePolygon()) return false;
        CreatePolygon(engine);
        return true;
    }
    gobject* o = CreateObject();
    if (!o) return false;
    engine->add(o);
    return true;
}

gobject* GeomFactory::CreateLine() {
    const SCReal a = Slot(m_record, 0), b = Slot(m_record, 1), c = Slot(m_record, 2);
    if (!a.IsAcceptableNumber() || !b.IsAcceptableNumber() || !c.IsAcceptableNumber()) return nullptr;
    s_line l(a, b, c);
    l.normalise();
    return new gline(l);
}

gobject* GeomFactory::CreateEllipse() {
    SCReal k[6];
    for (int i = 0; i < 6; ++i) {
        k[i] = Slot(m_record, i);
        if (!k[i].IsAcceptableNumber()) return nullptr;
    }
    const SCReal &A = k[0], &B = k[1], &C = k[2];
    SCReal D = k[3], E = k[4], F = k[5];
    // The record stands for A·x² + B·y² + C·xy + D·x + E·y + F = 0. With D = 3, E = 4, F = 10 and
    // no square terms, n2 is 25 and scale 1/5, giving the line (0.6, 0.8, 2) with a normal of
    // length 1.
    if (istiny(A) && istiny(B) && istiny(C)) {
        // Linear after all. A normal too short to scale is no line at all.
        const SCReal n2 = D * D + E * E;
        if (istiny(n2)) return nullptr;
        const SCReal scale = plane::Int(1) / sqrt(n2);
        return new gline(s_line(D * scale, E * scale, F * scale));
    }
    if (istiny(C) && istiny(A - B)) {
        // A and B can differ by a tiny amount while only B passes the first test, so A is checked
        // again before the divisions.
        if (istiny(A)) return nullptr;
        D = D / A;
        E = E / A;
        F = F / A;
        const SCReal half = plane::Real(plane::kHalf);
        const SCReal cx = -D * half, cy = -E * half;
        // Completing the square: x² + y² - 2x - 4y - 4 = 0 gives the centre (1, 2) and rho = 1 + 4
        // + 4 = 9, so the radius is 3. A rho that is tiny or negative, such as -1 for x² + y² + 1
        // = 0, means no circle and must not reach sqrt.
        const SCReal rho = cx * cx + cy * cy - F;
        if (!(plane::Real(plane::kTiny) < rho)) return nullptr;
        return new gbasic_circle(s_circle(cx, cy, sqrt(rho)));
    }
    const SCReal half = plane::Real(plane::kHalf);
    const s_ellipse conic(A, B, C * half, D * half, E * half, F);
    if (conic.type == CONIC_INVALID) return nullptr;
    return new gellipse(conic);
}

namespace {

// The graph when it is valid, else null (the graph dropped).
gobject* ValidGraph(ggraph* graph) {
    if (graph->is_valid()) return graph;
    SCGObject drop(graph);
    return nullptr;
}

} // namespace

// The graphs take copies of the record's trees.
gobject* GeomFactory::CreateFunction() {
    // The builders can be called directly, and what tree 0 means depends on the kind, so each
    // graph builder checks the kind itself.
    if (m_record.kind != a2g::kFunction) return nullptr;
    return ValidGraph(new gfunction(Alg2GeomTree(m_record, 0)));
}

// r = f(θ) over one turn.
gobject* GeomFactory::CreatePolarFunction() {
    if (m_record.kind != a2g::kPolar) return nullptr;
    return ValidGraph(
        new gpolar_function(Alg2GeomTree(m_record, 0), SWInterval(SCReal(), SCReal(real_Pi) * plane::Int(2))));
}

// The parametric curve (x(t), y(t)) for t from 0 to 1.
gobject* GeomFactory::CreateCurve() {
    if (m_record.kind != a2g::kCurve) return nullptr;
    return ValidGraph(new gparametric_curve(Alg2GeomTree(m_record, 0), Alg2GeomTree(m_record, 1),
                                            SWInterval(SCReal(), SCReal(real_one))));
}

gobject* GeomFactory::CreatePoint() {
    const SCReal x = Slot(m_record, 0), y = Slot(m_record, 1);
    if (!x.IsAcceptableNumber() || !y.IsAcceptableNumber()) return nullptr;
    auto* p = new gpoint(s_point(x, y));
    p->set_thickness(2);
    return p;
}

// All vertices are tested before CreatePolygon adds the first one, so a bad vertex cannot leave
// half a polygon in the engine.
bool GeomFactory::CanCreatePolygon() {
    const int n = get_polygon_size(&m_record);
    for (int i = 0; i < n; ++i) {
        const Alg2GeomRecord p = get_polygon_point(&m_record, i);
        if (p.kind != a2g::kPoint || !Slot(p, 0).IsAcceptableNumber() || !Slot(p, 1).IsAcceptableNumber())
            return false;
    }
    return true;
}

void GeomFactory::CreatePolygon(constraint_engine* engine) {
    const int n = get_polygon_size(&m_record);
    gpoint* first = nullptr;
    gpoint* previous = nullptr;
    for (int i = 0; i < n; ++i) {
        const Alg2GeomRecord v = get_polygon_point(&m_record, i);
        auto* p = new gpoint(s_point(Coordinate(v, 0), Coordinate(v, 1)));
        engine->add(p);
        // Both end points are in the engine before the segment that joins them.
        if (previous) engine->add(new gsegment(previous, p));
        else first = p;
        previous = p;
    }
    // Closes the outline: three vertices give the segments 0-1, 1-2 and here 2-0. A single vertex
    // is both first and previous and gets no segment.
    if (first && previous && first != previous) engine->add(new gsegment(previous, first));
}

void GeomFactory::CreateDataPlot(constraint_engine* engine) {
    const int n = get_dataplot_size(&m_record);
    auto* plot = new gpointplot(n);
    engine->add(plot);
    for (int i = 0; i < n; ++i) {
        const Alg2GeomRecord p = get_dataplot_point(&m_record, i);
        plot->add_point(Coordinate(p, 0), Coordinate(p, 1));
    }
}
