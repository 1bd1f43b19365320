// Edges that tie figures to the relations built on them: dependencies of
// midpoints, bisectors and curve tangents, stored definitions, the special
// points and lines of conics, tangency to a conic, and the centre and
// corners of regular n-gons.
#pragma once

#include "apps/geometry-engine/BasicGeomobj.h"
#include "apps/geometry-engine/Edge.h"

// The second end (the sink) is built from the first (the source).
class gdependency : public edge {
public:
    gdependency() { set_dof(2); }
    gdependency(gobject* source, gobject* sink) : edge(source, sink) { set_dof(2); }
    geometry_type type() const override { return gtype::kDependency; }
    edge* copy_edge(gobject* a, gobject* b) override { return new gdependency(a, b); }
    graph_element_type ce_type() const override { return cetype::kDependency; }
    bool is_source(const gobject* o) const { return o == first; }
    bool is_sink(const gobject* o) const { return o == second; }
};

// Fixes a whole value of its one end. Its record is the plain edge record:
// read back, it fixes the value its end was stored with.
class gdefinition : public edge {
public:
    gdefinition() { set_dof(2); }
    gdefinition(gobject* o, const basic_geomobj& v) : edge(o, nullptr), definition(v) {
        set_dof(v.kind == gtype::kCircle ? 3 : 2);
    }
    geometry_type type() const override { return gtype::kDefinition; }
    graph_element_type ce_type() const override { return cetype::kDefinition; }
    bool exists() const override { return first && first->exists(); }
    edge* copy_edge(gobject* a, gobject*) override { return new gdefinition(a, definition); }
    void on_restored_from_file() override;
    void set_value(const basic_geomobj& v) { definition = v; }

    basic_geomobj definition;
};

// A line touches a conic.
class gellipse_tangency : public edge {
public:
    gellipse_tangency() = default;
    gellipse_tangency(gobject* line, gobject* conic) : edge(line, conic) {}
    geometry_type type() const override { return gtype::kEllipseTangency; }
    edge* copy_edge(gobject* a, gobject* b) override { return new gellipse_tangency(a, b); }
    graph_element_type ce_type() const override { return cetype::kEllipseTangency; }
};

// A point is the centre of a conic.
class gellipse_center : public edge {
public:
    gellipse_center() { set_dof(2); }
    gellipse_center(gobject* point, gobject* conic) : edge(point, conic) { set_dof(2); }
    geometry_type type() const override { return gtype::kEllipseCenter; }
    edge* copy_edge(gobject* a, gobject* b) override { return new gellipse_center(a, b); }
    graph_element_type ce_type() const override { return cetype::kEllipseCenter; }
    void on_mark_constraints_for_deletion() override {}
};

// A point lies at the end of an axis of a conic.
class gellipse_axis_point : public edge {
public:
    gellipse_axis_point() = default;
    gellipse_axis_point(gobject* point, gobject* conic) : edge(point, conic) {}
    geometry_type type() const override { return gtype::kEllipseAxisPoint; }
    edge* copy_edge(gobject* a, gobject* b) override { return new gellipse_axis_point(a, b); }
    graph_element_type ce_type() const override { return cetype::kEllipseAxisPoint; }
    void on_mark_constraints_for_deletion() override {}
};

// An edge that carries one stored index after the edge record.
class indexed_edge : public edge {
public:
    indexed_edge() = default;
    indexed_edge(gobject* a, gobject* b, int i) : edge(a, b), index(i) {}
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    void on_mark_constraints_for_deletion() override {}

    int index = 0;
};

// A point is focus 0 or 1 of a conic.
class gconic_focus : public indexed_edge {
public:
    gconic_focus() { set_dof(2); }
    gconic_focus(gobject* point, gobject* conic, int focus) : indexed_edge(point, conic, focus) { set_dof(2); }
    geometry_type type() const override { return gtype::kConicFocus; }
    edge* copy_edge(gobject* a, gobject* b) override { return new gconic_focus(a, b, index); }
    graph_element_type ce_type() const override { return cetype::kConicFocus; }
    int focus_index() const { return index; }
};

// A line is the directrix of a parabola.
class gparabola_directrix : public edge {
public:
    gparabola_directrix() = default;
    gparabola_directrix(gobject* line, gobject* conic) : edge(line, conic) {}
    geometry_type type() const override { return gtype::kParabolaDirectrix; }
    edge* copy_edge(gobject* a, gobject* b) override { return new gparabola_directrix(a, b); }
    graph_element_type ce_type() const override { return cetype::kParabolaDirectrix; }
    void on_mark_constraints_for_deletion() override {}
};

// A point is the centre of a regular n-gon.
class gngon_center : public edge {
public:
    gngon_center() { set_dof(2); }
    gngon_center(gobject* point, gobject* ngon) : edge(point, ngon) { set_dof(2); }
    geometry_type type() const override { return gtype::kNGonCenter; }
    edge* copy_edge(gobject* a, gobject* b) override { return new gngon_center(a, b); }
    graph_element_type ce_type() const override { return cetype::kNGonCenter; }
    void on_mark_constraints_for_deletion() override {}
};

// A point is corner k of a regular n-gon (0 the first).
class gngon_point : public indexed_edge {
public:
    gngon_point() { set_dof(2); }
    gngon_point(gobject* point, gobject* ngon, int k) : indexed_edge(point, ngon, k) { set_dof(2); }
    geometry_type type() const override { return gtype::kNGonPoint; }
    edge* copy_edge(gobject* a, gobject* b) override { return new gngon_point(a, b, index); }
    graph_element_type ce_type() const override { return cetype::kNGonPoint; }
    int vertex_index() const { return index; }
};
