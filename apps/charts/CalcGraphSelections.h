// The selection of a curve drawn over a chart (a regression or a pasted
// function), the kind the chart's curve picking gives.
#pragma once

#include "apps/geometry-objects/GeometrySelection.h"

class ChartCurveSelection : public SingleEntityGeometrySelection {
public:
    static constexpr int kKind = 8;

    explicit ChartCurveSelection(gobject* curve) : SingleEntityGeometrySelection(curve) {}
    int type() override { return kKind; }
};
