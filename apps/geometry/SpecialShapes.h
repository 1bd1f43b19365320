// Ready-made figures placed into a dragged rectangle: quadrilaterals and
// triangles drawn in a 10 x 10 box and mapped onto the rectangle, with the
// congruences and angles that keep them of their kind when a vertex is
// dragged, and regular n-gons about the rectangle's centre. A generator
// owns nothing it makes: the drawing does. Neither undo nor solving is its
// business; the caller does both around CreateShape.
#pragma once

#include <vector>

#include "apps/graphics/SRegion.h"
#include "apps/graphics/Transform.h"

class GeometryDocument;
class gpoint;
class gsegment;

class SpecialShape {
public:
    virtual ~SpecialShape() = default;
    virtual void CreateShape(GeometryDocument* doc, s_region& region) = 0;
    // A figure that keeps its proportions goes into the square centred in
    // the rectangle.
    virtual bool Isotropic() { return false; }
    // The map from the box (0, 0)-(10, 10) onto the rectangle.
    transform GetTransform(s_region& region);
};

class PolygonGenerator : public SpecialShape {
public:
    explicit PolygonGenerator(int n);
    void CreateShape(GeometryDocument* doc, s_region& region) override;
    // The count vertices in box coordinates.
    virtual void GetPoints(s_point* out) = 0;

    int count;
    // Side i joins vertex i and i + 1; the last one closes the figure.
    std::vector<gsegment*> segments;
    std::vector<gpoint*> points;

protected:
    // What the figure adds once its vertices and sides are filed.
    virtual void AddConstraints(GeometryDocument&) {}
    void Congruent(GeometryDocument& doc, int a, int b);
    // An angle between two sides, held without being shown.
    void Angle(GeometryDocument& doc, int from, int to, const SCReal& value);
    // Puts vertices 1 and 3 on the corners that vertices 0 and 2 define.
    void SquareCorners();
};

class KiteGenerator : public PolygonGenerator {
public:
    KiteGenerator() : PolygonGenerator(4) {}
    void GetPoints(s_point* out) override;

protected:
    void AddConstraints(GeometryDocument& doc) override;
};

class RhombusGenerator : public PolygonGenerator {
public:
    RhombusGenerator() : PolygonGenerator(4) {}
    void GetPoints(s_point* out) override;

protected:
    void AddConstraints(GeometryDocument& doc) override;
};

class TrapeziumGenerator : public PolygonGenerator {
public:
    TrapeziumGenerator() : PolygonGenerator(4) {}
    void GetPoints(s_point* out) override;

protected:
    void AddConstraints(GeometryDocument& doc) override;
};

class ParallellogramGenerator : public PolygonGenerator {
public:
    ParallellogramGenerator() : PolygonGenerator(4) {}
    void GetPoints(s_point* out) override;

protected:
    void AddConstraints(GeometryDocument& doc) override;
};

class RectangleGenerator : public PolygonGenerator {
public:
    RectangleGenerator() : PolygonGenerator(4) {}
    void GetPoints(s_point* out) override;

protected:
    void AddConstraints(GeometryDocument& doc) override;
};

class SquareGenerator : public PolygonGenerator {
public:
    SquareGenerator() : PolygonGenerator(4) {}
    bool Isotropic() override { return true; }
    void GetPoints(s_point* out) override;

protected:
    void AddConstraints(GeometryDocument& doc) override;
};

class IsoscelesGenerator : public PolygonGenerator {
public:
    IsoscelesGenerator() : PolygonGenerator(3) {}
    void GetPoints(s_point* out) override;

protected:
    void AddConstraints(GeometryDocument& doc) override;
};

class ScaleneTriangleGenerator : public PolygonGenerator {
public:
    ScaleneTriangleGenerator() : PolygonGenerator(3) {}
    void GetPoints(s_point* out) override;
};

class EquilateralGenerator : public PolygonGenerator {
public:
    EquilateralGenerator() : PolygonGenerator(3) {}
    bool Isotropic() override { return true; }
    void GetPoints(s_point* out) override;

protected:
    void AddConstraints(GeometryDocument& doc) override;
};

class RegularNGonGenerator : public SpecialShape {
public:
    static constexpr int kMaxSides = 20;
    // More sides than 20 give 20; the window makes no generator for fewer
    // than 3, and this one then makes nothing.
    explicit RegularNGonGenerator(int sides) : count(sides > kMaxSides ? kMaxSides : sides) {}
    void CreateShape(GeometryDocument* doc, s_region& region) override;

    int count;
};
