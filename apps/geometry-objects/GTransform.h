// Transformations as objects of a drawing, each tied to what defines it
// (a centre point, a mirror line, a vector) by a definition edge, and the
// pair of image edges that ties an object and its image to a
// transformation.
#pragma once

#include "apps/geometry-engine/Edge.h"

class gtransform : public vertex {
public:
    gtransform() = default;
    explicit gtransform(const transform& t, int is_similar = 0) : xform(t), similarity(is_similar) {}

    // The common record, the matrix, then its inverse (nine reals each).
    // Reading keeps the matrix and works out the inverse and whether the
    // map is a similarity from it (neither is trusted from the record); a
    // singular matrix puts the stream in error and leaves the identity.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    // Current and saved map (and the kinds' own values) exchanged, with the
    // display properties: a second undo redoes.
    void save_state_for_undo() override;
    void undo() override;
    // Whether images of circles stay circles: always for the kinds with
    // their own values; for a general map, what it was made or read with.
    virtual bool is_similarity() { return similarity != 0; }
    geometry_type type() const override { return gtype::kTransform; }
    void perhaps_mark_for_deletion() override;
    void on_mark_constraints_for_deletion() override { set_marked_for_deletion(true); }
    // By load: 0 stays; 2 from what defines it; a reflection with two
    // point images left (4) is the one that maps the source onto the image.
    bool match_construction(construction*& out, bool create) override;
    // Rebuilds the transform from its parameter; sets placed and exists.
    virtual void recompute_transform() { set_placed(true); }
    // Takes the parameter from the defining object.
    virtual void take_definition(gobject*) {}
    gobject* defining_object();

    transform xform;
    transform old_xform;
    int similarity = 0;
};

class gcentral_transform : public gtransform {
public:
    gcentral_transform() = default;
    gcentral_transform(s_point c, SCReal a) : centre(c), amount(a) {}
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    void take_definition(gobject* o) override;
    void save_state_for_undo() override;
    void undo() override;
    // The centre saved for undo mapped by m (so every step of one drag maps
    // from the same start); angle or factor stay.
    void apply_transform(const transform& m) override;
    bool is_similarity() override { return true; }

    s_point centre;
    s_point old_centre;
    SCReal amount;
    SCReal old_amount;
};

class grotation : public gcentral_transform {
public:
    grotation() = default;
    grotation(s_point c, SCReal angle) : gcentral_transform(c, angle) { grotation::recompute_transform(); }
    geometry_type type() const override { return gtype::kRotation; }
    graph_element_type ce_type() const override { return cetype::kRotation; }
    void recompute_transform() override;
};

class gdilatation : public gcentral_transform {
public:
    gdilatation() = default;
    gdilatation(s_point c, SCReal factor) : gcentral_transform(c, factor) { gdilatation::recompute_transform(); }
    geometry_type type() const override { return gtype::kDilatation; }
    graph_element_type ce_type() const override { return cetype::kDilatation; }
    void recompute_transform() override;
};

class greflection : public gtransform {
public:
    greflection() = default;
    explicit greflection(s_line l) : mirror(l) { greflection::recompute_transform(); }
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    geometry_type type() const override { return gtype::kReflection; }
    void recompute_transform() override;
    void take_definition(gobject* o) override { mirror = o->as_line(); }
    void save_state_for_undo() override;
    void undo() override;
    bool is_similarity() override { return true; }

    s_line mirror;
    s_line old_mirror;
};

class gtranslation : public gtransform {
public:
    gtranslation() = default;
    explicit gtranslation(s_vector v) : vector(v) { gtranslation::recompute_transform(); }
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    geometry_type type() const override { return gtype::kTranslation; }
    s_vector as_vector() const override { return vector; }
    void recompute_transform() override;
    void take_definition(gobject* o) override { vector = o->as_vector(); }
    void save_state_for_undo() override;
    void undo() override;
    bool is_similarity() override { return true; }

    s_vector vector;
    s_vector old_vector;
};

// Ties a transformation (first) to the object that defines it (second).
class gtransform_definition : public edge {
public:
    gtransform_definition() { set_dof(2); }
    gtransform_definition(gtransform* t, gobject* o) : edge(t, o) { set_dof(2); }
    geometry_type type() const override { return gtype::kTransformDefinition; }
    graph_element_type ce_type() const override { return cetype::kTransformDefinition; }
    void on_mark_constraints_for_deletion() override {}
};

// One of a pair: the transformation (first) and the original (flag 1) or
// its image (flag 0), linked to the other edge of the pair. The pair
// removes two degrees of freedom from whichever of the two is placed from
// the other (the source by the inverse map); both go out of the solver
// together.
class gimage : public edge {
public:
    gimage() { set_dof(2); }
    gimage(gtransform* t, gobject* o, int source) : edge(t, o), is_source(source) { set_dof(2); }

    // The edge record, the partner as an object-graph entry, then the flag.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    geometry_type type() const override { return gtype::kImage; }
    graph_element_type ce_type() const override { return cetype::kImage; }
    void mark_tentative_deletions() override;
    void clean_for_deletion() override;
    void on_mark_constraints_for_deletion() override {}
    bool links_within(const gob_list& list) override;

    void set_image(gimage* partner) { m_partner = partner; }
    gimage* partner() const { return m_partner; }
    edge* partner_edge() const override { return m_partner; }

    int is_source = 0;

private:
    gimage* m_partner = nullptr;
};
