// The histogram: the values of column 0 of a series sorted into bins of
// equal width (chosen from the data or entered), one bar per bin that holds
// values. The series presents the counts as one column whose rows are the
// non-empty bins in ascending order.
#pragma once

#include <memory>

#include "apps/charts/CalcGraphBoxWhisker.h"
#include "apps/charts/CalcGraphColumn.h"
#include "apps/charts/HistogramData.h"

class HistogramCalcGraphData : public DerivedCalcGraphData {
public:
    explicit HistogramCalcGraphData(const PCalcGraphData& source);

    // The count of the row's bin.
    SCReal Element(int row, int col) override;
    SCReal ElementForDisplay(int row, int col) override { return Element(row, col); }
    QDString ValueString(int row, int col) override { return RoundedString(Element(row, col), 4); }
    // The bin's edges, "lo..hi".
    QDString RowCaption(int row) override;
    QDString ColCaption(int col) override { return source->ColCaption(col); }
    int NRows() override;
    int NCols() override { return 1; }
    bool HaveData(int, int) override { return true; }
    void OnChangedElement() override { ComputeStoredData(); }
    int Type() override { return TypeHistogram; }
    // Lower edge, upper edge and count of every bin.
    void AsMathInput(CLinearMathObject& result, int col) override;
    int SeparateCount() override { return source->SeparateCount(); }
    int SeparateKind() override { return source->SeparateKind(); }

    void ComputeStoredData();
    void ComputeBinSizes();
    // A round width from the data's extent; 1 for an extent of 0.
    SCReal AutoBinWidth(const SCReal& lo, const SCReal& hi);
    bool HaveRemainder(const SCReal& w);
    // Manual bins; a start above the data's maximum becomes the maximum.
    void SetBinParameters(const SCReal& start, const SCReal& width);
    bool ComputeMinMax(SCReal& min, SCReal& max);
    int FindBin(const SCReal& x);
    int InstantiatedBinIndex(int row);
    int InstantiatedBinValue(int row);
    bool GetInstantiatedBin(int row, int& bin, int& count);
    void BinLimits(int bin, SCReal& lo, SCReal& hi);
    // The colour of the row's bin, 0 without one.
    unsigned short BinColor(int row);

    bool autoBin = true;
    SCReal start, width;
    int nBins = 0;
    std::unique_ptr<HistogramData> bins;
};

class HistogramCalcGraph : public ColumnCalcGraph {
public:
    HistogramCalcGraph(const PCalcGraphData& data, gob_list* curves);

    Graph* clone() override;
    bool IsColumn() override { return false; }
    int Type() override { return TypeHistogram; }
    bool AutoBinSizes() override;
    void GetBinParameters(SCReal& start, SCReal& width) override;
    void SetBinParameters(const SCReal& start, const SCReal& width) override;
    void CalculateWidth() override;
    s_region GetBox(int row, int col) override;
    s_point GetPoint(int row, int col) override;
    void AutoDomainRange(SWInterval& domain, SWInterval& range) override;
    void AnnotateXTick(SCWorldWindow& w, SCReal x, SCReal y) override;
    void AnnotateYTick(SCWorldWindow& w, SCReal x, SCReal y) override;
    void OnDataChanged(bool recompute) override;
    bool GetRegressionData(PCalcGraphData& out) override;

    bool ComputeMinMax(SCReal& min, SCReal& max);
    HistogramCalcGraphData* Histogram() const;
};
