// Steps that place an object derived from others: midpoints and the ends
// they mirror, the lengths and lines that congruence marks hand on,
// perpendicular and angle bisectors and mirror images, images under a
// transformation (or preimages), the transformations from what defines
// them and back, and values fixed by a stored definition. Orientation
// signs of lines are fixed when the sequence is built, so a line that is
// recomputed on every replay keeps the direction of its normal.
#pragma once

#include "apps/geometry-engine/Construction.h"

class edge;
class gbasic_geomobj;
class gcentral_transform;
class greflection;
class gtransform;
class gtranslation;

// mode ≠ 0: out = ½(a + b); mode 0: out = 2a − b (a is the midpoint).
class construct_mid_point : public construction {
public:
    construct_mid_point(gobject* a, gobject* b, gobject* out, int mode);
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;

private:
    SCGObject m_a;
    SCGObject m_b;
    SCGObject m_out;
    int m_mode;
};

// Hands the length a–b to the distance d of the other segment and puts the
// mark's working point on c; also done while the sequence is built.
class construct_congruence_endpoint : public construction {
public:
    construct_congruence_endpoint(gobject* a, gobject* b, gobject* c, gobject* d, gobject* mark);
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;
    void prepare_construction() override { perhaps_do_construction(); }

private:
    SCGObject m_a;
    SCGObject m_b;
    SCGObject m_c;
    SCGObject m_d;
    SCGObject m_mark;
};

// The mark's working line: the perpendicular bisector of the far ends.
class construct_congruence_midpoint : public construction {
public:
    construct_congruence_midpoint(gobject* a, gobject* b, gobject* mark);
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;
    void prepare_construction() override { perhaps_do_construction(); }

private:
    SCGObject m_a;
    SCGObject m_b;
    SCGObject m_mark;
};

class construct_perpendicular_bisector : public construction {
public:
    construct_perpendicular_bisector(gobject* a, gobject* b, gobject* out);
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;

private:
    SCGObject m_a;
    SCGObject m_b;
    SCGObject m_out;
};

// out is the mirror image of source (a point or a line) in mirror.
class construct_reflection : public construction {
public:
    construct_reflection(gobject* source, gobject* mirror, gobject* out);
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void prepare_construction() override;
    void do_construction() override;

private:
    SCGObject m_mirror;
    SCGObject m_source;
    SCGObject m_out;
    int m_sign = 1;
};

// The bisector of two lines; −1 reverses a line's normal. Parallel lines
// whose normals (so turned) are opposite have no such bisector.
class construct_angle_bisector_mid_line : public construction {
public:
    construct_angle_bisector_mid_line(gobject* l1, gobject* l2, int s1, int s2, gobject* out);
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;

private:
    SCGObject m_l1;
    SCGObject m_l2;
    SCGObject m_out;
    int m_s1;
    int m_s2;
};

// image = t(source), or t⁻¹(source) with the inverse flag.
class construct_transformation_image : public construction {
public:
    construct_transformation_image(gtransform* t, gobject* source, gobject* image, int inverse);
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void prepare_construction() override;
    void do_construction() override;

private:
    SCGObject m_t;
    SCGObject m_source;
    SCGObject m_image;
    int m_inverse;
    int m_sign = 1;
};

// A rotation or dilatation about a centre point.
class construct_central_transform_p : public construction {
public:
    construct_central_transform_p(gobject* centre, gcentral_transform* t);
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;

private:
    SCGObject m_centre;
    SCGObject m_t;
};

// The centre point of a rotation or dilatation.
class construct_p_central_transform : public construction {
public:
    construct_p_central_transform(gcentral_transform* t, gobject* point);
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;

private:
    SCGObject m_t;
    SCGObject m_point;
};

// The reflection that maps a to b.
class construct_reflection_p_p : public construction {
public:
    construct_reflection_p_p(gobject* a, gobject* b, greflection* r);
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;

private:
    SCGObject m_a;
    SCGObject m_b;
    SCGObject m_r;
};

// The reflection in a line.
class construct_reflection_l : public construction {
public:
    construct_reflection_l(gobject* line, greflection* r);
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;

private:
    SCGObject m_line;
    SCGObject m_r;
};

// The mirror line of a reflection.
class construct_l_reflection : public construction {
public:
    construct_l_reflection(greflection* r, gobject* line);
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void prepare_construction() override;
    void do_construction() override;

private:
    SCGObject m_r;
    SCGObject m_line;
    int m_sign = 1;
};

// The translation by a vector.
class construct_translation_v : public construction {
public:
    construct_translation_v(gobject* v, gtranslation* t);
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;

private:
    SCGObject m_v;
    SCGObject m_t;
};

// The value a definition edge stores; runs whatever else exists, and never
// touches the output's defined and exists flags.
class construct_ob_definition : public construction {
public:
    construct_ob_definition(edge* def, gobject* out);
    void do_construction() override;

private:
    SCGObject m_def;
    SCGObject m_out;
};
