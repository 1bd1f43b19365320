// Series that own no values: some columns of another series, two series
// side by side, a column of 1, 2, 3 ... or of evenly spaced values, and a
// chosen set of columns. A regression over column c of a chart is the union
// of an x view and the sub-interval (c, c) of the chart's series. Views read
// their sources live and hold them through handles.
#pragma once

#include <vector>

#include "apps/charts/CalcGraphData.h"

// Columns first .. last of the source.
class CalcGraphDataSubinterval : public CalcGraphData {
public:
    CalcGraphDataSubinterval(const PCalcGraphData& source, int first, int last);

    SCReal Element(int row, int col) override;
    SCReal ElementForDisplay(int row, int col) override;
    void SetElement(int row, int col, SCReal value) override;
    QDString RowCaption(int row) override;
    QDString ColCaption(int col) override;
    QDString GraphCaption() override;
    QDString XCaption() override;
    QDString YCaption() override;
    int NRows() override;
    int NCols() override { return last >= first ? last - first + 1 : 0; }
    bool CanSetElement(int row, int col) override;
    bool HaveData(int row, int col) override;
    bool HaveOutsizedData(int row, int col) override;
    PCalcGraphData UnderlyingData() override { return source; }
    int Type() override { return TypeSubinterval; }
    int Shift() override;
    // The source's x shift only when the view starts at its x column.
    int XShift() override;

    PCalcGraphData source;
    int first, last;
};

// The columns of one series followed by those of another; rows and
// captions are the second's (the y column of a regression), the x shift
// the first's.
class CalcGraphDataUnion : public CalcGraphData {
public:
    CalcGraphDataUnion(const PCalcGraphData& firstSource, const PCalcGraphData& secondSource);
    ~CalcGraphDataUnion() override;

    SCReal Element(int row, int col) override;
    SCReal ElementForDisplay(int row, int col) override;
    void SetElement(int row, int col, SCReal value) override;
    QDString RowCaption(int row) override;
    QDString ColCaption(int col) override;
    QDString GraphCaption() override;
    QDString XCaption() override;
    QDString YCaption() override;
    int NRows() override;
    int NCols() override;
    bool CanSetElement(int row, int col) override;
    bool HaveData(int row, int col) override;
    bool HaveOutsizedData(int row, int col) override;
    int Type() override { return TypeUnion; }
    int XShift() override;
    // The source holding view column col, and its column there.
    int SourceDataAndColumn(int col, PCalcGraphData& data);

    PCalcGraphData firstSource, secondSource;
    int split;
};

// One column: 1, 2, 3 ... by row.
class CalcGraphDataIndex : public CalcGraphData {
public:
    explicit CalcGraphDataIndex(int rows = 0) : nRows(rows) {}
    SCReal Element(int row, int col) override;
    int NRows() override { return nRows; }
    int NCols() override { return 1; }

    int nRows;
};

// One column: start, start + step, ...
class CalcGraphDataRange : public CalcGraphData {
public:
    CalcGraphDataRange() = default;
    CalcGraphDataRange(int rows, SCReal start, SCReal step) : nRows(rows), start(start), step(step) {}
    SCReal Element(int row, int col) override;
    int NRows() override { return nRows; }
    int NCols() override { return 1; }

    int nRows = 0;
    SCReal start, step;
};

// Chosen columns of the source, ascending and distinct. The list has room
// for as many columns as the source had when the subset was made.
class CalcGraphDataSubset : public CalcGraphData {
public:
    CalcGraphDataSubset(const PCalcGraphData& source, int first, int last);
    explicit CalcGraphDataSubset(const PCalcGraphData& source);
    CalcGraphDataSubset(const CalcGraphDataSubset& other);

    SCReal Element(int row, int col) override;
    SCReal ElementForDisplay(int row, int col) override;
    void SetElement(int row, int col, SCReal value) override;
    QDString RowCaption(int row) override;
    QDString ColCaption(int col) override;
    QDString GraphCaption() override;
    QDString XCaption() override;
    QDString YCaption() override;
    int NRows() override;
    int NCols() override { return static_cast<int>(columns.size()); }
    bool CanSetElement(int row, int col) override;
    bool HaveData(int row, int col) override;
    bool HaveOutsizedData(int row, int col) override;
    PCalcGraphData UnderlyingData() override { return source; }
    int XShift() override;

    bool ColumnIncluded(int col) const;
    void IncludeColumn(int col);
    void ExcludeColumn(int col);
    // A copy with the column added or removed; this one stays.
    CalcGraphDataSubset* AddColumn(int col) const;
    CalcGraphDataSubset* RemoveColumn(int col) const;

    PCalcGraphData source;
    std::vector<int> columns;
    size_t capacity = 0;

private:
    // The source column of view column col, -1 outside the list.
    int SourceColumn(int col) const;
};
