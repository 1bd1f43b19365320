// A point bound to a curve by its parameter, and the animation of such a
// point: its current parameter t, the parameter it had when made, the
// animated range and the step of one frame.
#pragma once

#include "apps/geometry-engine/Edge.h"

class gon_curve : public edge {
public:
    static constexpr int kProject = 72;

    gon_curve() = default;
    gon_curve(gobject* point, gobject* curve) : edge(point, curve) {}

    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    geometry_type type() const override { return gtype::kOnCurve; }
    graph_element_type ce_type() const override { return cetype::kOnCurve; }
    bool exists() const override;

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
