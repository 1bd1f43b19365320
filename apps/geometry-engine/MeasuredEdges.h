// Edges that carry a number or a vector: a distance between two objects
// and the fixed difference of two points.
#pragma once

#include "apps/geometry-engine/Edge.h"
#include "apps/graphics/SRegion.h"

class gdistance : public edge {
public:
    gdistance() = default;
    gdistance(gobject* a, gobject* b, SCReal d);

    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    geometry_type type() const override { return gtype::kDistance; }
    graph_element_type ce_type() const override { return cetype::kDistance; }
    bool exists() const override;
    bool is_scalar() override { return true; }
    SCReal value() const override { return distance; }
    void set_scalar(SCReal d) override;
    bool has_two_points() override { return true; }
    edge* copy_edge(gobject* a, gobject* b) override { return new gdistance(a, b, distance); }
    // An empty region: nothing sets it.
    const s_region& bounding_box() const { return box; }

    // The distance between the ends as they lie now: two points, a point
    // and a line (unsigned), two lines (their seed points); else 0.
    SCReal measured_distance() const;
    // Not for a tiny length, nor for the auxiliary edges of congruence
    // marks.
    bool should_use_for_scaling_drawing() const;

    SCReal distance;
    s_region box;
};

// The second point is the first plus a fixed vector.
class gvector_difference : public edge {
public:
    gvector_difference() = default;
    gvector_difference(gobject* a, gobject* b, s_vector d);

    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    geometry_type type() const override { return gtype::kVectorDifference; }
    graph_element_type ce_type() const override { return cetype::kVectorDifference; }
    s_vector as_vector() const override { return difference; }
    void set_vector(s_vector d) { difference = d; }
    edge* copy_edge(gobject* a, gobject* b) override { return new gvector_difference(a, b, difference); }

    s_vector difference;
};

// The fixed radius of a circle (one end).
class gradius : public edge {
public:
    gradius() = default;
    gradius(gobject* circle, SCReal r) : edge(circle, nullptr), radius(r) {}

    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    geometry_type type() const override { return gtype::kRadius; }
    graph_element_type ce_type() const override { return cetype::kRadius; }
    bool exists() const override { return first && first->exists(); }
    bool is_scalar() override { return true; }
    SCReal value() const override { return radius; }
    SCReal as_scalar() const override { return radius; }
    // The placed bit stays as it is.
    void set_scalar(SCReal r) override { radius = r; }

    SCReal radius;
};

// An angle between two lines, rays or segments, measured from the first, in
// radians, with the bits that pick one of the four angles of two crossing
// lines: inside (the constructions add π) and side (they reverse the
// orientation).
class gangle : public edge {
public:
    enum : unsigned char { kInside = 1, kSide = 2, kAddPi = kInside, kReverse = kSide };

    gangle() = default;
    // The bits come from the lines as they lie now.
    gangle(gobject* from, gobject* to, SCReal a);
    // The bits as given.
    gangle(gobject* from, gobject* to, SCReal a, unsigned char f) : edge(from, to), angle(a), flags(f) {}

    // The edge record, the angle, then both bits in one byte.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    geometry_type type() const override { return gtype::kAngle; }
    graph_element_type ce_type() const override { return cetype::kAngle; }
    bool exists() const override { return first && second && first->exists() && second->exists(); }
    bool is_scalar() override { return true; }
    SCReal value() const override { return angle; }
    void set_scalar(SCReal a) override {
        angle = a;
        set_defined(true);
    }
    // The copy works its bits out afresh from the copied lines.
    edge* copy_edge(gobject* a, gobject* b) override { return new gangle(a, b, angle); }

    bool inside() const { return (flags & kInside) != 0; }
    bool side() const { return (flags & kSide) != 0; }
    // Both bits from the ends as they lie now; obtuse when the angle lies
    // in [π/2, π] and both ends are segments.
    void set_flags();
    // Which of the four angles of l1 and l2 the edge means, from the
    // midpoint of their seed points (the foot of the origin on a line, the
    // middle of a segment).
    static void compute_flags(gobject* l1, gobject* l2, int& inside, int& side, int obtuse);

    SCReal angle;
    unsigned char flags = 0;
};

// A fixed direction of a line (one end).
class gdirection : public edge {
public:
    gdirection() = default;
    gdirection(gobject* line, s_vector d) : edge(line, nullptr), direction(d) {}

    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    geometry_type type() const override { return gtype::kDirection; }
    graph_element_type ce_type() const override { return cetype::kDirection; }
    bool exists() const override { return first && first->exists(); }
    bool is_scalar() override { return true; }
    s_vector as_vector() const override { return direction; }
    void set_vector(s_vector d) { direction = d; }
    edge* copy_edge(gobject* a, gobject*) override { return new gdirection(a, direction); }

    s_vector direction;
};

// A point of a line-like figure: the foot of the origin on a line, the
// middle of a segment, vector or ray.
s_point line_seed_point(const gobject* o);
