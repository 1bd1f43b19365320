// Congruence marks: two segments declared equal in length, either sharing
// an end point (gcongruence3) or not (gcongruence4). The engine numbers the
// classes of equal segments from the marks.
#pragma once

#include "apps/geometry-engine/BasicGeomobj.h"

class gpoint;
class gsegment;

class gcongruence : public gbasic_geomobj {
public:
    graph_element_type ce_type() const override { return cetype::kCongruence; }
    graph_element_type ce_basic_type() const override { return cetype::kCongruence; }
    bool exists() const override;
    void perhaps_mark_for_deletion() override;
    void on_mark_constraints_for_deletion() override { set_tentative_deletion(true); }
    // A mark with nothing left on it is resolved where it is.
    bool match_construction(construction*& out, bool create) override;

    gsegment* l0() const;
    gsegment* l1() const;
    int congruence_class() const;

protected:
    gcongruence() { area_color = 0; }
    gcongruence(gsegment* a, gsegment* b);
    void write_segments(QDWriteFile& file);
    void read_segments(QDReadFile& file);

    SCGObject m_a;
    SCGObject m_b;
};

class gcongruence4 : public gcongruence {
public:
    gcongruence4() = default;
    gcongruence4(gsegment* a, gsegment* b) : gcongruence(a, b) {}
    // The value record, both segments, then its four auxiliary distances.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    geometry_type type() const override { return gtype::kCongruence4; }

private:
    SCGObject m_dist[4];
};

class gcongruence3 : public gcongruence {
public:
    gcongruence3() = default;
    gcongruence3(gsegment* a, gsegment* b, gpoint* shared);
    // The value record, both segments, the incidence at the shared point,
    // then its two auxiliary distances.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    geometry_type type() const override { return gtype::kCongruence3; }
    gpoint* shared() const { return m_shared; }

private:
    gpoint* m_shared = nullptr;
    SCGObject m_incidence;
    SCGObject m_dist[2];
};
