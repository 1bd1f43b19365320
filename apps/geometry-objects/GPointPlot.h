// Graph objects, and the point plot: a set of (x, y) points, which records
// the trace of an animated point.
#pragma once

#include "apps/geometry-objects/GCurve.h"
#include "apps/graphics/OBCDArray.h"

class Graph;

class ggraph : public gcurve {
public:
    graph_element_type ce_type() const override { return cetype::kGraph; }
    // The plotted curve, when the object has one.
    virtual Graph* graph() { return nullptr; }
    // Stays as it is.
    bool match_construction(construction*& out, bool create) override;
    // Empties the drawn-segment cache.
    virtual void reset_cache() { ++cache_resets; }
    int cache_resets = 0;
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
    void resize(int n);
    void clear();
    int point_count() const { return xs.count; }
    s_point point_at(int i) const;

    OBCDArray xs;
    OBCDArray ys;
    bool cache_suspended = false;
};
