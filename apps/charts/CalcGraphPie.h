// The pie chart: column 0 of a series as slices of the unit disc, one per
// row, each as large as the row's share of the sum of absolute values,
// clockwise from 12 o'clock. The series keeps the cumulative fractions of a
// turn; dragging the outer end of a slice's clockwise edge sets the row's
// value so that the slice ends there.
#pragma once

#include <vector>

#include "apps/charts/CalcGraph.h"
#include "apps/charts/StackedCalcGraphData.h"

class PieCalcGraphData : public StackedCalcGraphData {
public:
    explicit PieCalcGraphData(const PCalcGraphData& source);

    // The fraction of a turn at which slice row ends.
    SCReal Element(int row, int col) override;
    // The row's share in percent.
    SCReal ElementForDisplay(int row, int col) override;
    // value: the slice's new end fraction; the row's value changes so that
    // its share of the new total is that slice.
    void SetElement(int row, int col, SCReal value) override;
    // Not while the slice is the whole disc.
    bool CanSetElement(int row, int col) override;
    void OnChangedElement() override { ComputeStoredData(); }
    int Type() override { return TypePie; }
    // "value  share%".
    QDString ValueString(int row, int col) override;
    void ComputeStoredData() override;

    // The value the angle of (x, y) stands for.
    SCReal Value(const SCReal& x, const SCReal& y);
    // The fraction of a turn of the point (x, y), clockwise from 12 o'clock.
    static SCReal Fraction(const SCReal& x, const SCReal& y);
    SCReal Previous(int row);

    std::vector<SCReal> cumulative;
    SCReal total;
};

class PieCalcGraph : public CalcGraph {
public:
    PieCalcGraph(const PCalcGraphData& data, gob_list* curves);

    Graph* clone() override;
    void AutoDomainRange(SWInterval& domain, SWInterval& range) override;
    // The plain widening, without the room for value labels.
    void AdjustAutoDomain(SWInterval& domain) override { AdjustAutoRange(domain); }
    void DrawGraphNoAdornments(SCWorldWindow& w) override;
    using CalcGraph::DrawGraphNoAdornments;
    void AnnotateXTick(SCWorldWindow& w, SCReal x, SCReal y) override { Graph::AnnotateXTick(w, x, y); }
    void AnnotateYTick(SCWorldWindow& w, SCReal x, SCReal y) override { Graph::AnnotateYTick(w, x, y); }
    QDString DragStatusString(SCReal x, SCReal y, SCReal pixel) override;
    bool GetRegressionData(PCalcGraphData&) override { return false; }
    void ResetDataShiftSettings() override;
    bool IntersectsRegion(const s_region& region, int row, int col) override;
    void HighlightSelection(SCWorldWindow* w, bool on, GeometrySelection* sel) override;
    using CalcGraph::HighlightSelection;
    bool SelectedEntitiesBoundingBox(s_region& region) override;
    void MoveSelection(SCReal dx, SCReal dy, SCReal pixel) override;
    using CalcGraph::MoveSelection;
    bool AcceptsPaste() override { return false; }
    int DefaultDragDirections() override { return 3; }
    s_point GetPoint(int row, int col) override;
    int Type() override { return TypePie; }
    void UnshiftDomainRange(SCReal&, SCReal&, SCReal&, SCReal&) override {}
    void ShiftDomainRange(SCReal&, SCReal&, SCReal&, SCReal&) override {}

    // The slice of a row from its cumulative fractions.
    void DrawSegment(SCWorldWindow& w, int row, int colourSeries);
    // The sector from startAngle to endAngle, degrees counter-clockwise
    // from the positive x axis.
    void DrawSegment(SCWorldWindow& w, int segment, int startAngle, int endAngle, int colourSeries);
    // A fraction's whole degrees clockwise from 12 o'clock as the drawing's
    // counter-clockwise degrees.
    static int ConvertAngle(int degrees);
    bool IsTrivialDataPoint(int row);
    int CountNonTrivialDataPoints();
    bool SegmentContainsPoint(const s_point& p, int row);
    // The row's value for a slice ending at fraction angle; failed is set
    // when the slice would fill the disc.
    SCReal ValueFromAngle(const SCReal& current, SCReal angle, int row, int col, int& failed);
    // The roundest value within half a pixel of the angle of (x, y).
    SCReal ValueFromPosition(const SCReal& x, const SCReal& y, int row, int col, const SCReal& pixel, int& failed);
    // The share value would have of the new total.
    SCReal NewProportionValue(const SCReal& value, int row, int col);

    PieCalcGraphData* Pie() const;
};
