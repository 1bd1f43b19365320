// The box-whisker chart: one horizontal box plot per column of a series,
// the values along x, column c in the band from y = c to c + 1. The series
// shows each column's five-number summary (rows 0-4) and its outliers
// (rows 5 on) as values of its own.
#pragma once

#include <vector>

#include "apps/charts/BoxWhiskerData.h"
#include "apps/charts/CalcGraph.h"

// A series computed from another: the source's scaling, no values to set.
class DerivedCalcGraphData : public CalcGraphData {
public:
    explicit DerivedCalcGraphData(const PCalcGraphData& s) : source(s) {}

    PCalcGraphData BasicData() override { return source; }
    PCalcGraphData UnderlyingData() override { return source; }
    int Shift() override { return 0; }
    void ShiftData(SCReal& v) override { source->ShiftData(v); }
    void UnshiftData(SCReal& v) override { source->UnshiftData(v); }
    void UnshiftData(int row, int col, SCReal& v) override { source->UnshiftData(row, col, v); }
    void UnshiftXData(SCReal& v) override { source->UnshiftXData(v); }

    PCalcGraphData source;
};

class BoxWhiskerCalcGraphData : public DerivedCalcGraphData {
public:
    explicit BoxWhiskerCalcGraphData(const PCalcGraphData& source);

    // 0 the lower whisker end (the minimum without outliers shown), 1 Q1,
    // 2 the median, 3 Q3, 4 the upper whisker end (the maximum), 5 on the
    // outliers.
    SCReal Element(int row, int col) override;
    QDString RowCaption(int row) override;
    QDString ColCaption(int col) override { return source->ColCaption(col); }
    int NRows() override { return 5; }
    int NRowsInCol(int col) override;
    int NCols() override { return source->NCols(); }
    bool HaveData(int row, int col) override;
    void OnChangedElement() override { ComputeStoredData(); }
    int Type() override { return TypeBoxWhisker; }
    // The column's true extremes.
    SCReal ColumnMax(int col) override;
    SCReal ColumnMin(int col) override;
    // Five rows of the quoted caption beside the value.
    void AsMathInput(CLinearMathObject& result, int col) override;
    int SeparateCount() override { return source->SeparateCount(); }
    int SeparateKind() override { return source->SeparateKind(); }

    void ComputeStoredData();
    SCReal Outlier(int k, int col);
    bool IsExtremeOutlier(int k, int col);
    const BoxWhiskerData* Box(int col) const;

    bool showOutliers = true;
    std::vector<BoxWhiskerData> boxes;
};

class BoxWhiskerCalcGraph : public CalcGraph {
public:
    BoxWhiskerCalcGraph(const PCalcGraphData& data, gob_list* curves);

    Graph* clone() override;
    void AutoDomainRange(SWInterval& domain, SWInterval& range) override;
    void AdjustAutoDomain(SWInterval& domain) override { AdjustAutoRange(domain); }
    void DrawGraphNoAdornments(SCWorldWindow& w) override;
    using CalcGraph::DrawGraphNoAdornments;
    void AnnotateXTick(SCWorldWindow& w, SCReal x, SCReal y) override;
    void AnnotateYTick(SCWorldWindow&, SCReal, SCReal) override {}
    void MoveSelection(SCReal, SCReal, SCReal) override {}
    using CalcGraph::MoveSelection;
    void UnshiftDomainRange(SCReal&, SCReal&, SCReal&, SCReal&) override {}
    void ShiftDomainRange(SCReal&, SCReal&, SCReal&, SCReal&) override {}
    bool GetRegressionData(PCalcGraphData&) override { return false; }
    void ResetDataShiftSettings() override;
    bool IntersectsRegion(const s_region& region, int row, int col) override;
    void HighlightSelection(SCWorldWindow* w, bool on, GeometrySelection* sel) override;
    using CalcGraph::HighlightSelection;
    bool SelectedEntitiesBoundingBox(s_region& region) override;
    int DefaultDragDirections() override { return 0; }
    s_point GetPoint(int row, int col) override;
    bool ShowOutliers() override;
    void SetShowOutliers(bool on) override;
    bool AcceptsPaste() override { return false; }
    int Type() override { return TypeBoxWhisker; }

    void ComputeMinMax(SCReal& min, SCReal& max);
    s_region GetBox(int col);
    // The glyph and outliers of one column; colourSeries when the marking
    // is split.
    void DrawDataSet(SCWorldWindow& w, int series, int colourSeries);
    void DrawBoxWhisker(SCWorldWindow& w, int series, const SCReal& low, const SCReal& high, unsigned short colour);
    void DrawOutliers(SCWorldWindow& w, int series, const SCReal& low, const SCReal& high);

    BoxWhiskerCalcGraphData* Boxes() const;

private:
    // Separate lines that are columns of the series: only the first and
    // last column are data, the last drawn in band 1.
    bool ColumnsSplit();
};
