// Series that stack the values of another: cumulative sums across the
// columns (stacked lines), their share of each row's total in percent
// (100 % stacked lines), and bar segments with positive values stacked up
// and negative values down from zero (stacked columns and bars), also as
// percent of the row's absolute total. Setting an element writes the change
// back to the source so that the stacked value becomes the one asked for.
//
// The stored tables are sized from the source when the series is made and
// recomputed by every SetElement and OnChangedElement; a source whose size
// changes needs a new stacked series.
#pragma once

#include <vector>

#include "apps/charts/CalcGraphData.h"

class StackedCalcGraphData : public CalcGraphData {
public:
    explicit StackedCalcGraphData(const PCalcGraphData& source);

    // The sum of the source's row over columns 0 .. col (holes left out);
    // 0 for a negative column.
    SCReal Element(int row, int col) override;
    // The top of the stack moves to value, the segments below it stay.
    void SetElement(int row, int col, SCReal value) override;
    QDString RowCaption(int row) override { return source->RowCaption(row); }
    QDString ColCaption(int col) override { return source->ColCaption(col); }
    int NRows() override { return source->NRows(); }
    int NCols() override { return source->NCols(); }
    bool CanSetElement(int row, int col) override { return source->CanSetElement(row, col); }
    bool HaveData(int row, int col) override { return source->HaveData(row, col); }
    bool HaveOutsizedData(int row, int col) override { return source->HaveOutsizedData(row, col); }
    PCalcGraphData BasicData() override { return source; }
    PCalcGraphData UnderlyingData() override { return source; }
    int Type() override { return TypeStacked; }
    int Shift() override { return source->Shift(); }
    void ShiftData(SCReal& value) override { source->ShiftData(value); }
    void UnshiftData(SCReal& value) override { source->UnshiftData(value); }
    void UnshiftData(int row, int col, SCReal& value) override { source->UnshiftData(row, col, value); }
    void UnshiftXData(SCReal& value) override { source->UnshiftXData(value); }
    void FirstColumnSeparate(bool separate) override { source->FirstColumnSeparate(separate); }
    void SetIndependentRows(bool independent) override { source->SetIndependentRows(independent); }
    int SeparateCount() override { return source->SeparateCount(); }
    int SeparateKind() override { return source->SeparateKind(); }

    virtual void ComputeStoredData() {}

    PCalcGraphData source;

protected:
    // The source's row summed over columns first .. last where it has data.
    SCReal RowSum(int row, int first, int last);
};

class Stacked100CalcGraphData : public StackedCalcGraphData {
public:
    explicit Stacked100CalcGraphData(const PCalcGraphData& source);

    // 100 * the stacked sum / the row's total; 0 for a row whose total is
    // tiny.
    SCReal Element(int row, int col) override;
    SCReal ElementForDisplay(int row, int col) override { return Element(row, col); }
    // value in percent: the element grows so that its cumulative share of
    // the new total is value; a share of 100 % cannot be reached.
    void SetElement(int row, int col, SCReal value) override;
    // Not in the last column, nor where no later column of the row has data.
    bool CanSetElement(int row, int col) override;
    void OnChangedElement() override { ComputeStoredData(); }
    int Type() override { return TypeStacked100; }
    QDString ValueString(int row, int col) override { return RoundedString(Element(row, col), 4); }
    int Shift() override { return 0; }
    void UnshiftData(SCReal&) override {}
    using StackedCalcGraphData::UnshiftData;
    void ResetIndependentRows() override { SetIndependentRows(true); }
    void ComputeStoredData() override;

    std::vector<SCReal> rowSum;
};

class StackedColumnCalcGraphData : public StackedCalcGraphData {
public:
    explicit StackedColumnCalcGraphData(const PCalcGraphData& source);

    // The end of the element's bar segment.
    SCReal Element(int row, int col) override;
    // The segment's end moves to value, by changing this element alone.
    void SetElement(int row, int col, SCReal value) override;
    void OnChangedElement() override { ComputeStoredData(); }
    int Type() override { return TypeStackedColumn; }
    void ComputeStoredData() override;

    void GetElementBoundaries(int row, int col, SCReal& start, SCReal& end);
    // which 0: the start of the segment, 1: its end.
    SCReal GetStoredData(int row, int col, int which);
    void SetStoredData(int row, int col, int which, SCReal value);
    void ComputeStoredDataRow(int row);

protected:
    // The index of (row, col, which) in bounds, -1 outside the table.
    int BoundIndex(int row, int col, int which) const;

    int rows, cols;
    std::vector<SCReal> bounds;
};

class Stacked100ColumnCalcGraphData : public StackedColumnCalcGraphData {
public:
    explicit Stacked100ColumnCalcGraphData(const PCalcGraphData& source);

    SCReal ElementForDisplay(int row, int col) override { return Element(row, col); }
    // value: the new end of the segment in percent, strictly between -100
    // and 100.
    void SetElement(int row, int col, SCReal value) override;
    // False while the segment already spans the whole row.
    bool CanSetElement(int row, int col) override;
    int Type() override { return TypeStacked100Column; }
    QDString ValueString(int row, int col) override { return RoundedString(Element(row, col), 4); }
    int Shift() override { return 0; }
    void UnshiftData(SCReal&) override {}
    using StackedCalcGraphData::UnshiftData;
    void ResetIndependentRows() override { SetIndependentRows(true); }
    void ComputeStoredData() override;
    // The sum of the absolute values of the row's data.
    SCReal ComputeRowSum(int row);

    std::vector<SCReal> absRowSum;
};
