// The conic of a drawing: one s_ellipse value of any kind (ellipse,
// hyperbola, parabola, line pair), placed by the constraint edges attached
// to it, by a transformation whose image it is, or by a dependency. Its
// measures, record, undo, images, copies and value exchange are here; its
// drawing, handles, pick test, box and animation range in GConicDraw.cpp.
#pragma once

#include "apps/geometry-engine/GobList.h"
#include "apps/geometry-objects/GCurve.h"
#include "apps/graphics/SEllipse.h"

class gline;
class gon_curve;

class gellipse : public gcurve, public closed_figure {
public:
    // Where the name of an ellipse goes: midway along the longer semi-axis,
    // or at the centre.
    enum ELLIPSE_LABEL { kLabelAxis = 0, kLabelCentre = 1 };

    // The unit circle.
    gellipse() = default;
    explicit gellipse(const s_ellipse& v) : conic(v) { set_placed(true); }

    // The common record, the three points (six reals), then the kind; under
    // an object version below 3 there is no kind and the conic is an ellipse.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    geometry_type type() const override { return gtype::kEllipse; }
    graph_element_type ce_type() const override { return cetype::kConic; }
    int ellipse_get_m_type() override { return conic.type; }
    // By load and the kinds of the edges left (centre, axis points, foci,
    // directrix, a point on it, an image).
    bool match_construction(construction*& out, bool create) override;
    s_point evaluate(SCReal t) override;
    s_point project_point_on_curve(s_point p, SCReal& t) override;
    s_point project_point_on_curve(s_point p) override;
    // Through the projection of p, normal to the conic there.
    s_line tangent(s_point p, SCReal t) override;
    // In place; the conic stops existing when its kind changes.
    void apply_transform(const transform& t) override;
    void save_state_for_undo() override;
    // Exchanges value, display block and name with the saved ones.
    void undo() override;
    void add_transformed_object(constraint_engine* e, gtransform* t, gpoint* p, unsigned short s1, unsigned short s2,
                                unsigned short s3) override;
    void update_transformed_object(gobject* image, const transform& t, int inverse, int sign) override;
    gobject* create_transformed_object(gtransform* t) override;
    gobject* copy_to_list(gob_list* target) override;
    s_point as_point() const override { return conic.p0; }
    // "Ellipse" and "Snap to Ellipse" for every kind, without the name.
    QDString StringInfo() override;
    QDString SnapToString() override;
    // Conics, three-point ellipses and circles; a central conic only while
    // copy_data can take its value. Never into a locked conic.
    bool accepts_data(gobject* other) override;
    void copy_data(gobject* other) override;
    bool same_data(gobject* other) override;
    QDLinkableObject* get_linkable_object() override { return this; }
    gobject* clone() override;

    // Drawing (GConicDraw.cpp).
    bool has_bounding_box(s_region& r, bool) override;
    void draw(SCWorldWindow* w) override;
    void draw_with_label(SCWorldWindow* w, int label, unsigned short colour);
    void draw_shaded(SCWorldWindow* w) override;
    // Whether the conic crosses the region; never for one that does not
    // exist or has no numeric value (hidden ones are the caller's).
    bool intersects_region(const s_region& r) override;
    bool intersects_region(const s_region& r, const QDRect&) override { return intersects_region(r); }
    void highlight(SCWorldWindow* w, bool on) override;
    // The range of the curve parameter over which a point p on the conic
    // can be animated inside the region; other kinds leave t0 and t1.
    void get_parameter_limits(s_region region, s_point p, SCReal& t0, SCReal& t1);

    // T(1, 0) and T(0, 1) of the placement transform T.
    void get_ellipse_axis_points(s_point& q1, s_point& q2) const;
    // The major and the minor semi-axis.
    void get_ellipse_axis_lengths(SCReal& major, SCReal& minor) const;
    SCReal area() override;
    // 2 pi sqrt((major² + minor²) / 2), the usual approximation.
    SCReal perimeter() override;
    // Whether v may replace the value: ellipse and hyperbola for each other,
    // parabola for parabola.
    bool compatible_type(const s_ellipse& v) const;
    void move(s_point p);
    // An on-curve point is of no use to the construction when it is also a
    // focus of this conic.
    bool oncurve_eliminable(edge* e);

    // Keeps the old value; marks it placed and existing.
    void set_conic(const s_ellipse& v);
    conic_type kind() const { return conic.type; }

    s_ellipse conic;
    s_ellipse old_conic;
    // The value before the last construction (the steps keep branches).
    s_ellipse previous;

    // The placement transform of the value, kept while the value stays.
    const transform& placement() const;

protected:
    // True when the conic exists, is shown and has a numeric value.
    bool drawable() const;
    // The pen width of the conic (thickness, 1 for 0, two more selected).
    int pen_width() const;

private:
    mutable s_ellipse m_placed_value;
    mutable transform m_placement;
    mutable bool m_placement_known = false;
};

// The pieces of a hyperbola quarter or parabola half that drawing and
// animation use, in the standard coordinates of the piece's map m: false
// when the piece cannot reach the region.
bool HyperbolaLimits(const s_region& region, const transform& m, SCReal& s0, SCReal& s1);
bool ParabolaLimits(const s_region& region, const transform& m, SCReal& s0, SCReal& s1);

// One drawn piece of a parabola half: chords of equal parameter steps.
struct ParabolaPiece {
    SCReal s0;
    SCReal s1;
    int chords;
};
// The pieces of a half over [s0, s1]: near the vertex first (4 chords, 8
// with a pen wider than 3) when the range starts below 1 and ends above 5.
int ParabolaPieces(SCReal s0, SCReal s1, int pen, ParabolaPiece* out);
// The pixel offsets of the thickness copies of a pen width, in order.
int ThicknessOffsets(int pen, int* out);
