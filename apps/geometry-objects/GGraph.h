// Graph objects of a drawing: curves given by a plotted graph (function,
// polar and parametric graphs, point plots). They own the graph and the one
// saved for undo, draw their curve once into a cache of screen segments and
// replay it while the view stays (GGraph.cpp), and answer points, tangents,
// extrema and roots through the graph.
#pragma once

#include "apps/geometry-objects/GCurve.h"
#include "apps/graphics/GraphSegmentCache.h"
#include "apps/graphics/SVector.h"

class Graph;

class ggraph : public gcurve {
public:
    ggraph() = default;
    ~ggraph() override;
    ggraph(const ggraph&) = delete;
    ggraph& operator=(const ggraph&) = delete;

    geometry_type type() const override { return gtype::kGraph; }
    graph_element_type ce_type() const override { return cetype::kGraph; }

    // The plotted curve; null before one is installed.
    Graph* graph() const { return m_graph; }
    Graph* old_graph() const { return m_old_graph; }
    // Installs g (owned): the current curve goes unless undo keeps it.
    void set_graph(Graph* g);
    // The current curve is the one undo comes back to.
    void set_old_value();
    void save_state_for_undo() override;
    // Exchanges the curve and display properties with the saved ones.
    void undo() override;

    // Translates the curve; most kinds cannot.
    virtual void move(s_point) {}
    // A new object of the same kind without a curve.
    virtual ggraph* new_empty() { return new ggraph; }
    // Whether the curve's definition can be graphed.
    virtual bool is_valid() { return true; }

    // One copy per list copy: a clone of the curve, the flags and colours.
    gobject* copy_to_list(gob_list* target) override;
    // Stays as it is.
    bool match_construction(construction*& out, bool create) override;
    // A y = f(x) graph has none; other kinds the box of their points away
    // from asymptotes.
    bool has_bounding_box(s_region& r, bool) override;

    s_point evaluate(SCReal t) override;
    s_point project_point_on_curve(s_point p) override;
    // p itself when the curve passes it at t; otherwise the nearest curve
    // point, with t its parameter.
    s_point project_point_on_curve(s_point p, SCReal& t) override;
    // At the projection of p, with a unit normal.
    s_line tangent(s_point p, SCReal t) override;
    // Extrema and roots searched from t, which they leave at the point.
    s_point maximum(s_point p, SCReal& t);
    s_point minimum(s_point p, SCReal& t);
    s_point x_intercept(s_point p, SCReal& t);

    // Marks the drawn-segment cache to be drawn again.
    virtual void reset_cache();
    void clear_cache() { cache.Clear(); }
    void trim_cache() { cache.Trim(); }
    void draw_cache(SCWorldWindow* w, int pen, unsigned short colour);
    // The cache may be replayed: not reset, not suspended, and the view's
    // scales and origin as at the last draw (which this records).
    bool cache_draw_ok(SCWorldWindow* w);

    // With the object's pen (two more selected) in its line colour: the
    // cache replayed, or the curve walked over the view into the cache.
    void draw(SCWorldWindow* w) override;
    // The cached segments marked; without a usable cache, handles along
    // the parameter interval (or the part of it where the curve exists).
    void highlight(SCWorldWindow* w, bool on) override;
    bool intersects_region(const s_region& r) override;
    // A pixel rectangle wider than 0 is tested against the cache.
    bool intersects_region(const s_region& r, const QDRect& pixels) override;

    int cache_resets = 0;
    GraphSegmentCache cache;
    // Set while a trace records into the plot: the cache is never trusted.
    bool cache_suspended = false;

protected:
    bool cache_marked = true;
    SCReal last_x_scale;
    SCReal last_y_scale;
    s_vector last_origin;

private:
    // May be the same object as m_graph.
    Graph* m_old_graph = nullptr;
    Graph* m_graph = nullptr;
};
