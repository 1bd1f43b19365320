// Steps that keep a regular n-gon regular: the n-gon (its centre and first
// corner) from two of its corners or from its centre and one corner, and a
// corner from the n-gon.
#pragma once

#include "apps/geometry-engine/Construction.h"

class edge;
class gngon;

class construct_ngon_p_p : public construction {
public:
    construct_ngon_p_p(gngon* ngon, edge* e1, edge* e2);
    void prepare_construction() override;
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;
    void set_output_dof() override;

private:
    SCGObject m_e1;
    SCGObject m_e2;
    SCGObject m_p1;
    SCGObject m_p2;
    SCGObject m_ngon;
    int m_k1 = 0;
    int m_k2 = 0;
    // Fixed by the indices once prepared: tan of the base angle of the
    // triangle centre-P1-P2 and the turn from P2 back to the first corner.
    SCReal m_tan;
    SCReal m_cos;
    SCReal m_sin;
};

class construct_ngon_p : public construction {
public:
    construct_ngon_p(gngon* ngon, edge* e);
    void prepare_construction() override;
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;
    void set_output_dof() override;

private:
    SCGObject m_e;
    SCGObject m_p;
    SCGObject m_ngon;
    int m_k = 0;
    SCReal m_cos;
    SCReal m_sin;
};

// A corner from the n-gon; with the centre flag nothing is written.
class construct_c_ngon_special_point : public construction {
public:
    construct_c_ngon_special_point(gobject* point, edge* e, bool centre);
    void prepare_construction() override;
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;
    void set_output_dof() override;

private:
    bool m_centre;
    SCGObject m_e;
    SCGObject m_ngon;
    SCGObject m_point;
    SCReal m_cos;
    SCReal m_sin;
};
