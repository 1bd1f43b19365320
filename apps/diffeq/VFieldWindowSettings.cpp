/*
 * Carries the window settings from the graph and its current list into a separate copy and back.
 * CopyToGraph brings values into range and calls Reset only for a changed step count, direction or
 * variable. The limits of the independent variable go last, after the list has its new variables.
 */
#include "apps/diffeq/VFieldWindowSettings.h"

#include <utility>

#include "apps/diffeq/VFieldGraph.h"

void VFieldWindowSettings::CopyFromGraph(VFieldGraph& graph) {
    VGraphList* list = graph.CurrentList();
    kind = graph.GetType();
    xAxis = list ? list->GetXAxis() : 1;
    yAxis = list ? list->GetYAxis(true) : 2;
    independent = list ? list->GetIndep() : 1;
    SWInterval x = graph.domain;
    SWInterval y = graph.range;
    // Rounds local copies, so the graph's own ranges keep their full precision.
    x.RoundDigits(7);
    y.RoundDigits(7);
    xMin = x.lo;
    xMax = x.hi;
    yMin = y.lo;
    yMax = y.hi;
    if (list) {
        t0 = list->t0;
        // When the independent variable lies on an axis, its limits are those of that axis in the
        // window; otherwise the list's own limits apply.
        if (independent == xAxis) {
            tMin = graph.domain.lo.Value();
            tMax = graph.domain.hi.Value();
        } else if (independent == yAxis) {
            tMin = graph.range.lo.Value();
            tMax = graph.range.hi.Value();
        } else {
            tMin = list->tMin;
            tMax = list->tMax;
        }
    }
    arrowStyle = graph.arrowStyle;
    unitVectors = graph.unitVectors;
    fieldOn = graph.fieldOn;
    steps = graph.xSteps;
    direction = graph.solutionDirection;
}

void VFieldWindowSettings::CopyToGraph(VFieldGraph& graph) {
    // Reversed limits are exchanged: 5 and -5 become -5 and 5.
    if (xMin > xMax) std::swap(xMin, xMax);
    graph.domain.Set(xMin, xMax);
    graph.AutoGridIntervals();
    if (yMin > yMax) std::swap(yMin, yMax);
    graph.range = SWInterval(yMin, yMax);
    graph.AutoGridIntervals();
    graph.arrowStyle = static_cast<uint8_t>(arrowStyle >= 0 && arrowStyle < 5 ? arrowStyle : 0);
    graph.unitVectors = static_cast<uint8_t>(unitVectors >= 0 && unitVectors < 2 ? unitVectors : 0);
    graph.fieldOn = static_cast<uint8_t>(fieldOn & 0xFF);
    // One number serves both directions, yet each is compared separately because they may differ
    // in the graph. A value out of range changes neither.
    if (steps >= 1 && steps <= VFieldGraph::kMaxSteps) {
        if (steps != graph.xSteps) {
            graph.xSteps = steps;
            graph.Reset(true);
        }
        if (steps != graph.ySteps) {
            graph.ySteps = steps;
            graph.Reset(true);
        }
    }
    if (direction != graph.solutionDirection) {
        graph.solutionDirection = direction;
        graph.Reset(true);
    }
    VGraphList* list = graph.CurrentList();
    if (!list) return;
    if (independent != list->GetIndep()) {
        list->SetIndep(independent);
        graph.Reset(true);
    }
    if (xAxis != list->GetXAxis()) {
        list->SetXAxis(xAxis);
        // The index is read back from the list, so SetXAxis must run first.
        graph.conditions.SetXAxisIndex(list->GetXAxisIndex());
        graph.Reset(true);
    }
    if (yAxis != list->GetYAxis(false)) {
        list->SetYAxis(yAxis);
        graph.conditions.SetYAxisIndex(list->GetYAxisIndex());
        graph.Reset(true);
    }
    if (UseTMinMax()) {
        graph.SyncConditions();
        // The cached conditions are dropped only when SetTMinMax returns true.
        if (list->SetTMinMax(t0, tMin, tMax)) {
            graph.conditions.EmptyCache();
            graph.SetDirty();
        }
    }
}
