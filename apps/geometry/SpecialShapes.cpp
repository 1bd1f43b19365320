/*
 * Builds ready-made figures in a drawing from a dragged rectangle. For polygons, CreateShape takes
 * box corners from the subclass, maps them through GetTransform, makes points and then sides, and
 * finally calls AddConstraints, which addresses the sides by index. Regular n-gons go another way:
 * a hidden centre and circle, a gngon object, and vertices found by repeated turning.
 */
#include "apps/geometry/SpecialShapes.h"

#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry-engine/StructuralEdges.h"
#include "apps/geometry-objects/GCircle.h"
#include "apps/geometry-objects/GNGon.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/graphics/PlaneReals.h"
#include "numbers/format/RealConstants.h"

namespace {

using plane::Int;

s_point Box(int x, int y) { return s_point(Int(x), Int(y)); }

} // namespace

transform SpecialShape::GetTransform(s_region& region) {
    s_point p1(region.xmin, region.ymin);
    s_point p2(region.xmax, region.ymax);
    // The longer direction loses half the surplus at each end. A rectangle from (0, 0) to (20, 10)
    // has d = 5, so x runs from 5 to 15 and both sides are 10.
    if (Isotropic()) {
        const SCReal dx = p2.x - p1.x, dy = p2.y - p1.y;
        const SCReal half = plane::Real(plane::kHalf);
        if (dx < dy) {
            const SCReal d = (dy - dx) * half;
            p1.y += d;
            p2.y -= d;
        } else {
            const SCReal d = (dx - dy) * half;
            p1.x += d;
            p2.x -= d;
        }
    }
    int fail = 0;
    // A rectangle without width or height gives the identity.
    return affine(Box(0, 0), Box(10, 10), p1, p2, fail);
}

// ---- polygons ------------------------------------------------------------------------

PolygonGenerator::PolygonGenerator(int n)
    : count(n), segments(static_cast<size_t>(n > 0 ? n : 0)), points(static_cast<size_t>(n > 0 ? n : 0)) {}

void PolygonGenerator::CreateShape(GeometryDocument* doc, s_region& region) {
    if (!doc || count < 3) return;
    std::vector<s_point> box(static_cast<size_t>(count));
    GetPoints(box.data());
    const transform t = GetTransform(region);
    const SCReal width = region.xmax - region.xmin;
    // Both limits scale with the rectangle: at a width of 8 the tolerance is 0.08, and a shown
    // grid is used only if its spacing is below 2.
    const SCReal tolerance = width * plane::Real(plane::kHundredth);
    // On a grid fine enough for the figure the vertices go to grid points.
    const bool clean = doc->grid_shown && doc->grid_spacing < width / Int(4);
    // All vertices are made before any side, because the last side returns to vertex 0: with 4
    // vertices, side 3 ends at (3 + 1) % 4 = 0.
    for (int i = 0; i < count; ++i) {
        s_point p = t * box[static_cast<size_t>(i)];
        if (clean) p = doc->CleanPoint(p, tolerance);
        points[static_cast<size_t>(i)] = doc->CreatePoint(p, true);
    }
    for (int i = 0; i < count; ++i) {
        gsegment* side = doc->CreateSegment(points[static_cast<size_t>(i)], points[static_cast<size_t>((i + 1) % count)]);
        segments[static_cast<size_t>(i)] = side;
        doc->engine.add(side);
    }
    // This has to come last, since the overrides use the filled segments and points arrays.
    AddConstraints(*doc);
}

// Both arguments are side indices and must lie below count; no range check is made.
void PolygonGenerator::Congruent(GeometryDocument& doc, int a, int b) {
    doc.engine.add_congruence(segments[static_cast<size_t>(a)], segments[static_cast<size_t>(b)]);
}

void PolygonGenerator::Angle(GeometryDocument& doc, int from, int to, const SCReal& value) {
    doc.engine.add_no_display(new gangle(segments[static_cast<size_t>(from)], segments[static_cast<size_t>(to)], value));
}

// Moving vertices to grid points one by one can spoil the right angles, so two corners are
// recomputed. With vertex 0 at (0, 0) and vertex 2 at (10, 10), vertex 1 goes to (0, 10) and
// vertex 3 to (10, 0). Four vertices are required.
void PolygonGenerator::SquareCorners() {
    const s_point p0 = points[0]->as_point(), p2 = points[2]->as_point();
    points[1]->set_point(s_point(p0.x, p2.y));
    points[3]->set_point(s_point(p2.x, p0.y));
}

void KiteGenerator::GetPoints(s_point* out) {
    out[0] = Box(5, 10);
    out[1] = Box(10, 7);
    out[2] = Box(5, 0);
    out[3] = Box(0, 7);
}

// Sides 0 and 3 meet at the top vertex, sides 1 and 2 at the bottom one. In the box their lengths
// are sqrt(34) and sqrt(74), so both pairs start out equal.
void KiteGenerator::AddConstraints(GeometryDocument& doc) {
    Congruent(doc, 0, 3);
    Congruent(doc, 1, 2);
}

// The midpoints of the box edges give equal sides in any rectangle: 20 by 10 gives four sides of
// sqrt(100 + 25).
void RhombusGenerator::GetPoints(s_point* out) {
    out[0] = Box(0, 5);
    out[1] = Box(5, 10);
    out[2] = Box(10, 5);
    out[3] = Box(5, 0);
}

// Three links chain all four sides; that side 3 equals side 0 follows from them.
void RhombusGenerator::AddConstraints(GeometryDocument& doc) {
    Congruent(doc, 0, 1);
    Congruent(doc, 1, 2);
    Congruent(doc, 2, 3);
}

void TrapeziumGenerator::GetPoints(s_point* out) {
    out[0] = Box(0, 0);
    out[1] = Box(2, 10);
    out[2] = Box(7, 10);
    out[3] = Box(10, 0);
}

// Side 1 is the top and side 3 the bottom; the angle of 0 keeps them parallel and leaves the
// slanted sides free.
void TrapeziumGenerator::AddConstraints(GeometryDocument& doc) { Angle(doc, 1, 3, Int(0)); }

void ParallellogramGenerator::GetPoints(s_point* out) {
    out[0] = Box(0, 0);
    out[1] = Box(2, 10);
    out[2] = Box(10, 10);
    out[3] = Box(8, 0);
}

void ParallellogramGenerator::AddConstraints(GeometryDocument& doc) {
    Congruent(doc, 0, 2);
    Congruent(doc, 1, 3);
}

void RectangleGenerator::GetPoints(s_point* out) {
    out[0] = Box(0, 0);
    out[1] = Box(0, 10);
    out[2] = Box(10, 10);
    out[3] = Box(10, 0);
}

// Equal opposite sides alone would allow a slanted parallelogram; the right angle between sides 0
// and 3, at vertex 0, rules that out.
void RectangleGenerator::AddConstraints(GeometryDocument& doc) {
    SquareCorners();
    Congruent(doc, 0, 2);
    Congruent(doc, 1, 3);
    Angle(doc, 0, 3, SCReal(piby2));
}

void SquareGenerator::GetPoints(s_point* out) {
    out[0] = Box(0, 0);
    out[1] = Box(0, 10);
    out[2] = Box(10, 10);
    out[3] = Box(10, 0);
}

// Equal sides alone would allow a rhombus, so one right angle, at vertex 1, is added.
void SquareGenerator::AddConstraints(GeometryDocument& doc) {
    SquareCorners();
    Congruent(doc, 0, 1);
    Congruent(doc, 1, 2);
    Congruent(doc, 2, 3);
    Angle(doc, 0, 1, SCReal(piby2));
}

void IsoscelesGenerator::GetPoints(s_point* out) {
    out[0] = Box(0, 0);
    out[1] = Box(5, 10);
    out[2] = Box(10, 0);
}

// The apex lies midway over the base, so sides 0 and 1 are already equal in any rectangle before
// grid points come in.
void IsoscelesGenerator::AddConstraints(GeometryDocument& doc) { Congruent(doc, 0, 1); }

// There is no AddConstraints override: the empty base version leaves all three vertices free.
void ScaleneTriangleGenerator::GetPoints(s_point* out) {
    out[0] = Box(0, 0);
    out[1] = Box(7, 10);
    out[2] = Box(10, 0);
}

void EquilateralGenerator::GetPoints(s_point* out) {
    out[0] = Box(0, 0);
    // The height of a side of 10, to six digits.
    static constexpr obcd kHeight = ScConstant({0x08, 0x66, 0x02, 0x50}, 0x1000);
    // Half the base is 5 and the squared height 75, so a slanted side is sqrt(25 + 75) = 10, like
    // the base. Only a mapping with equal scales keeps this, hence the isotropic placing.
    out[1] = s_point(Int(5), SCReal(kHeight));
    out[2] = Box(10, 0);
}

void EquilateralGenerator::AddConstraints(GeometryDocument& doc) {
    Congruent(doc, 0, 1);
    Congruent(doc, 1, 2);
}

// ---- regular n-gons ------------------------------------------------------------------

void RegularNGonGenerator::CreateShape(GeometryDocument* doc, s_region& region) {
    const int n = count;
    if (!doc || n < 3) return;
    constraint_engine& e = doc->engine;
    // Only the centre and the first vertex are mapped: the others turn about
    // the mapped centre, so the polygon is regular whatever the rectangle.
    const transform t = GetTransform(region);
    // The centre is the middle of the box and the first vertex lies 4 units from it, so the figure
    // stays inside the rectangle's edges.
    const s_point c = t * Box(5, 5);
    auto* centre = new gpoint(c);
    centre->set_visible(false);
    e.add(centre);
    gpoint* first = doc->CreatePoint(t * Box(5, 9), true);
    auto* circle = new gcircle(centre, first);
    circle->set_visible(false);
    e.add(circle);
    auto* ngon = new gngon(centre, first, n);
    e.add(ngon);
    e.add_no_display(new gngon_point(first, ngon, 0));
    e.add_no_display(new gngon_center(centre, ngon));
    // One step is a full turn divided by n, 60 degrees for a hexagon. Each vertex is turned from
    // the one before it, about the same centre.
    const transform turn = rotate(-(SCReal(real_2pi) / Int(n)), c);
    gpoint* previous = first;
    for (int i = 1; i < n; ++i) {
        gpoint* vertex = doc->CreatePoint(turn * previous->as_point(), true);
        e.add(new gsegment(previous, vertex));
        // The index tells the gngon which corner this is; the first vertex took 0 above, so the
        // loop starts at 1.
        e.add_no_display(new gngon_point(vertex, ngon, i));
        previous = vertex;
    }
    // The loop makes n - 1 sides, 4 for a pentagon; this one closes the outline.
    e.add(doc->CreateSegment(previous, first));
}
