// Graph objects, and the point plot: a set of (x, y) points, which records
// the trace of an animated point.
#pragma once

#include "apps/geometry-objects/GCurve.h"
#include "apps/graphics/GraphSegmentCache.h"
#include "apps/graphics/OBCDArray.h"
#include "apps/graphics/SVector.h"
#include "core/QDString.h"
#include "mathedit/CLinearMathObject.h"

class Graph;

// Graph objects draw their curve once into a cache of screen segments and
// replay it while the view stays (GGraph.cpp).
class ggraph : public gcurve {
public:
    graph_element_type ce_type() const override { return cetype::kGraph; }
    // The plotted curve, when the object has one.
    virtual Graph* graph() { return nullptr; }
    // Stays as it is.
    bool match_construction(construction*& out, bool create) override;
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
};

class gpointplot : public ggraph {
public:
    gpointplot() = default;
    explicit gpointplot(int n) { resize(n); }

    // The common record, the x values, then the y values.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    geometry_type type() const override { return gtype::kPointPlot; }

    // A full plot drops the point.
    void add_point(SCReal x, SCReal y);
    // A plot of fewer than n points becomes an empty one with room for n;
    // a fuller one stays as it is.
    void resize(int n);
    void clear();
    int point_count() const { return xs.count; }
    s_point point_at(int i) const;
    // The points as a matrix of rows (x, y), 4 significant digits, as many
    // rows as the shorter of the two lists.
    CLinearMathObject AsMathInput() const;
    QDString AsString() const;

    OBCDArray xs;
    OBCDArray ys;
};
