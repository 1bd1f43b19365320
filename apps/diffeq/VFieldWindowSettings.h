// A snapshot of every view-window and display setting of a
// differential-equation graph: filled from a graph, edited (by the
// view-window dialog) and given back. It holds no pointer to the graph.
#pragma once

#include <cstdint>

#include "core/SCReal.h"

class VFieldGraph;

class VFieldWindowSettings {
public:
    VFieldWindowSettings() = default;
    explicit VFieldWindowSettings(VFieldGraph& graph) { CopyFromGraph(graph); }

    void CopyFromGraph(VFieldGraph& graph);
    // Gives everything but the kind back, each change resetting the graph.
    void CopyToGraph(VFieldGraph& graph);

    // The independent variable in the slope field, else the horizontal axis.
    int GetXAxis() const { return kind == 1 ? independent : xAxis; }
    int GetYAxis() const { return yAxis; }
    // The independent variable on neither axis; never in the slope field.
    bool UseTMinMax() const { return kind != 1 && independent != GetXAxis() && independent != yAxis; }

    int32_t xAxis = 1;
    int32_t yAxis = 2;
    int32_t kind = 1;
    SCReal xMin;
    SCReal xMax;
    SCReal yMin;
    SCReal yMax;
    obcd t0{};
    obcd tMin{};
    obcd tMax{};
    int32_t arrowStyle = 1;
    int32_t unitVectors = 0;
    int32_t fieldOn = 1;
    int32_t steps = 12;
    int32_t direction = 0;
    int32_t independent = 1;
};
