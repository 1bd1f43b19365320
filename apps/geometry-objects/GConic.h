// Conics of a drawing: a free conic (any kind), the ellipse given by its
// centre and two axis points, and the central conic given by its foci (or
// focus and directrix) and a point. One s_ellipse value each.
#pragma once

#include "apps/geometry-objects/GCurve.h"
#include "apps/graphics/SEllipse.h"

class gellipse : public gcurve {
public:
    gellipse() = default;
    explicit gellipse(const s_ellipse& v) : conic(v), previous(v) { set_placed(true); }

    // The common record, the three points (six reals), then the kind.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    geometry_type type() const override { return gtype::kEllipse; }
    graph_element_type ce_type() const override { return cetype::kConic; }
    // By load and the kinds of the edges left (centre, axis points, foci,
    // directrix, a point on it, an image).
    bool match_construction(construction*& out, bool create) override;
    s_point evaluate(SCReal t) override;
    s_point project_point_on_curve(s_point p, SCReal& t) override;
    s_line tangent(s_point p, SCReal t) override;
    void apply_transform(const transform& t) override;
    // The value goes with the undo copy too.
    void save_state_for_undo() override;
    void undo() override;
    void update_transformed_object(gobject* image, const transform& t, int inverse, int sign) override;
    gobject* create_transformed_object(gtransform* t) override;
    s_point as_point() const override { return conic.p0; }

    // Keeps the old value; marks it placed and existing.
    void set_conic(const s_ellipse& v);
    conic_type kind() const { return conic.type; }

    s_ellipse conic;
    s_ellipse previous;
    s_ellipse undo_conic;
};

// Given by foci, or focus and directrix, and a point. Its defining objects
// and record are still to come: it is not read from records yet.
class gcentral_conic : public gellipse {
public:
    using gellipse::gellipse;
    geometry_type type() const override { return gtype::kCentralConic; }
};
