// Edges that carry a number or a vector: a distance between two objects
// and the fixed difference of two points.
#pragma once

#include "apps/geometry-engine/Edge.h"

class gdistance : public edge {
public:
    gdistance() = default;
    gdistance(gobject* a, gobject* b, SCReal d);

    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    geometry_type type() const override { return gtype::kDistance; }
    graph_element_type ce_type() const override { return cetype::kDistance; }
    bool exists() const override;
    SCReal value() const override { return distance; }
    void set_scalar(SCReal d) override;

    // The distance between the ends as they lie now: two points, a point
    // and a line (unsigned), two lines (their seed points); else 0.
    SCReal measured_distance() const;
    // Not for a tiny length, nor for the auxiliary edges of congruence
    // marks.
    bool should_use_for_scaling_drawing() const;

    SCReal distance;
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
    SCReal value() const override { return radius; }
    SCReal as_scalar() const override { return radius; }
    void set_scalar(SCReal r) override { radius = r; }

    SCReal radius;
};

// An angle between two lines, measured from the first, in radians, with
// the bits that pick one of the four angles of two crossing lines: add π,
// and reverse the orientation.
class gangle : public edge {
public:
    enum : unsigned char { kAddPi = 1, kReverse = 2 };

    gangle() = default;
    gangle(gobject* from, gobject* to, SCReal a, unsigned char f = 0) : edge(from, to), angle(a), flags(f) {}

    // The edge record, the angle, then both bits in one byte.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    geometry_type type() const override { return gtype::kAngle; }
    graph_element_type ce_type() const override { return cetype::kAngle; }
    SCReal value() const override { return angle; }
    void set_scalar(SCReal a) override {
        angle = a;
        set_defined(true);
    }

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
    s_vector as_vector() const override { return direction; }

    s_vector direction;
};
