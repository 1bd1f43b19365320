// The selection of a curve drawn over a chart (a regression or a pasted
// function), the kind the chart's curve picking gives.
#pragma once

#include "apps/geometry-objects/GeometrySelection.h"
#include "core/QDClipboard.h"

class ChartCurveSelection : public SingleEntityGeometrySelection {
public:
    static constexpr int kKind = 8;

    explicit ChartCurveSelection(gobject* curve) : SingleEntityGeometrySelection(curve) {}
    int type() override { return kKind; }
    // "y=" and the curve's formula in the user's units, the text a copy
    // carries and a paste turns back into a curve; empty without a curve.
    QDString AsString(uint16_t displayType) override;
};

// A copy of one chart selection on the clipboard: the point's (x, y) rows
// or the curve, as math input and its text.
class SingleGeometrySelectionClipboard : public QDClipboard {
public:
    // Takes the selection.
    explicit SingleGeometrySelectionClipboard(GeometrySelection* s) : selection(s) {}

    bool FormatIsAvailable(int format) override {
        return format == FormatMathInput || format == FormatText || QDClipboard::FormatIsAvailable(format);
    }
    void AsMathInput(CLinearMathObject& math) override {
        if (selection) selection->AsMathInput(math);
    }

    PGeometrySelection selection;
};
