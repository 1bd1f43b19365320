// A point bound to a curve by its parameter, and the animation of such a
// point: its current parameter t, the parameter it had when made, the
// animated range and the step of one frame.
#pragma once

#include "apps/geometry-engine/Edge.h"

class gon_curve : public edge {
public:
    static constexpr int kProject = 72;

    gon_curve() = default;
    gon_curve(gobject* point, gobject* curve, int mode = kProject) : edge(point, curve), projection_mode(mode) {}

    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    geometry_type type() const override { return gtype::kOnCurve; }
    graph_element_type ce_type() const override { return cetype::kOnCurve; }
    bool exists() const override;
    edge* copy_edge(gobject* point, gobject* curve) override { return new gon_curve(point, curve, projection_mode); }

    int projection_mode = kProject;
};

class ganimation : public gon_curve {
public:
    ganimation() = default;
    // t is replaced by the parameter of the point's projection on the curve.
    ganimation(gobject* point, gobject* curve, SCReal t, SCReal start, SCReal end);

    // The common record, both ends, then initial t, start, end and step;
    // the mode is not stored. Reading sets t to the initial t.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    geometry_type type() const override { return gtype::kAnimation; }
    graph_element_type ce_type() const override { return cetype::kAnimation; }
    // Never copied with a selection.
    gobject* copy_to_list(gob_list*) override { return nullptr; }
    // Between other objects, from the same parameter and bounds.
    edge* copy_edge(gobject* point, gobject* curve) override;

    bool is_source(const gobject* o) const { return o == second; }
    bool is_sink(const gobject* o) const { return o == first; }
    // The bounds as text; for a polar graph in the measurement angle unit.
    virtual QDString t0_display();
    virtual QDString t1_display();
    // From the animation editor: both texts evaluated (a polar graph's in
    // the measurement angle unit). False, nothing changed, unless both give
    // finite numbers; bounds of 1000000 or more in size are ignored (true).
    virtual bool set_bounds(QDString& s0, QDString& s1);

    void set_t_from_point_position();
    // t := start·(1 − r) + end·r.
    void set_t_relative(SCReal r);
    // 0 when the range is tiny.
    SCReal t_relative(SCReal x) const;
    SCReal t_relative() const { return t_relative(t); }
    SCReal initial_t_relative() const { return t_relative(initial_t); }
    // Gives the point back its ordinary incidence with the curve before the
    // animation goes.
    void replace_needed_incidences(constraint_engine* engine);

    SCReal t;
    SCReal initial_t;
    SCReal t0;
    SCReal t1;
    SCReal step;
};
