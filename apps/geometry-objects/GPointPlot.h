// The point plot: a set of (x, y) points over a data-point graph, which
// records the trace of an animated point.
#pragma once

#include "apps/geometry-objects/GGraph.h"
#include "apps/graphics/OBCDArray.h"
#include "core/QDString.h"
#include "mathedit/CLinearMathObject.h"

class DataPlot;

class gpointplot : public ggraph {
public:
    gpointplot() : gpointplot(0) {}
    // Empty, with room for n points.
    explicit gpointplot(int n);

    // The common record, the x values, then the y values.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    geometry_type type() const override { return gtype::kPointPlot; }
    ggraph* new_empty() override { return new gpointplot; }

    // A full plot drops the point. The next draw walks the points again.
    void add_point(SCReal x, SCReal y);
    // A plot of fewer than n points becomes an empty one with room for n;
    // a fuller one stays as it is.
    void resize(int n);
    // No points; the room stays.
    void clear();
    int point_count() const;
    s_point point_at(int i) const;
    // The values behind the points (the plot's own arrays).
    OBCDArray& xs();
    OBCDArray& ys();
    // The points as a matrix of rows (x, y), 4 significant digits, as many
    // rows as the shorter of the two lists.
    CLinearMathObject AsMathInput();
    QDString AsString();

private:
    DataPlot* plot() const;
};
