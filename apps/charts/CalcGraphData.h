// The data a chart draws: a table of reals with a fixed number of rows (the
// points, categories, bars or slices) and columns (the series), plus
// captions. Series are shared by charts, selections and regressions through
// the counted handle PCalcGraphData and die with their last handle.
//
// The base answers for a plain table: every element holds data, nothing is
// scaled, nothing can be set. Sheet series scale their values by powers of
// ten for drawing (the shift operations) and mark holes (HaveData false);
// every sum, extreme and drawing skips holes.
#pragma once

#include "core/QDString.h"
#include "core/SCReal.h"

class CLinearMathObject;
class CalcGraphData;
class SpreadsheetGraphLocation;

// A counted reference to a series. Copying counts up; the last release
// deletes the series.
class PCalcGraphData {
public:
    PCalcGraphData() = default;
    PCalcGraphData(CalcGraphData* data);  // NOLINT: a new series is wrapped where it is made
    PCalcGraphData(const PCalcGraphData& other);
    PCalcGraphData& operator=(const PCalcGraphData& other);
    ~PCalcGraphData();
    // Releases the reference (the series goes with its last one).
    void DeleteData();

    CalcGraphData* Get() const { return data; }
    CalcGraphData* operator->() const { return data; }
    CalcGraphData& operator*() const { return *data; }
    explicit operator bool() const { return data != nullptr; }

private:
    CalcGraphData* data = nullptr;
};

class CalcGraphData {
public:
    // Type() codes.
    enum : int {
        TypePlain = 0,
        TypeStacked = 1,
        TypeStacked100 = 2,
        TypeStackedColumn = 3,
        TypeStacked100Column = 4,
        TypePie = 5,
        TypeUnion = 6,
        TypeSubinterval = 7,
        TypeBoxWhisker = 8,
        TypeHistogram = 9,
    };

    CalcGraphData() = default;
    CalcGraphData(const CalcGraphData&) = delete;
    CalcGraphData& operator=(const CalcGraphData&) = delete;
    virtual ~CalcGraphData() = default;

    virtual SCReal Element(int row, int col) = 0;
    // The value as texts show it: unscaled.
    virtual SCReal ElementForDisplay(int row, int col);
    virtual void SetElement(int row, int col, SCReal value);
    virtual QDString RowCaption(int row);
    virtual QDString ColCaption(int col);
    virtual QDString GraphCaption();
    virtual QDString XCaption();
    virtual QDString YCaption();
    virtual int NRows() = 0;
    virtual int NRowsInCol(int col);
    virtual int NCols() = 0;
    virtual bool CanSetElement(int row, int col);
    virtual bool HaveData(int row, int col);
    virtual bool HaveOutsizedData(int row, int col);
    // The source data changed: derived kinds recompute what they store.
    virtual void OnChangedElement();
    // The series the values come from in the end, and the one a view
    // stands on.
    virtual PCalcGraphData BasicData();
    virtual PCalcGraphData UnderlyingData();
    virtual int Type();
    // Both include 0: a column of negative values has ColumnMax 0.
    virtual SCReal ColumnMax(int col);
    virtual SCReal ColumnMin(int col);
    virtual void GetSpreadsheetLocation(SpreadsheetGraphLocation& location);
    virtual QDString ValueString(int row, int col);
    // Refreshes a sheet series before a chart is built on it; nonzero when
    // its scaling changed.
    virtual int PrepareData();
    // The power-of-ten scaling of drawn values: Shift() is the exponent,
    // ShiftData/UnshiftData move a value into and out of the scaled range.
    virtual int Shift();
    virtual void ShiftData(SCReal& value);
    virtual void UnshiftData(SCReal& value);
    virtual void UnshiftData(int row, int col, SCReal& value);
    virtual int XShift();
    virtual void ShiftXData(SCReal& value);
    virtual void UnshiftXData(SCReal& value);
    // Column 0 holds x values with an exponent of their own.
    virtual void FirstColumnSeparate(bool separate);
    // Every row has an exponent of its own.
    virtual void SetIndependentRows(bool independent);
    virtual void ResetIndependentRows();
    // Rows of (column 0, column 1) as a matrix of value texts.
    virtual void AsMathInput(CLinearMathObject& result, int col);
    // A separate marking on the sheet: the number of marked lines and
    // their kind (1 rows, 2 columns).
    virtual int SeparateCount();
    virtual int SeparateKind();
    // The colour cache of the prescaled sheet series.
    virtual void InitPrescaledColorData(int type);
    virtual void CreatePrescaledUnMatchData(int type);
    virtual void RestorePrescaledUnMatchData(bool swap);
    virtual void ReleasePrescaledUnMatchData();

    // The extremes of columns col .. NCols() - 1, for axis ranges; Min
    // leaves out the middle series of a marking across the series.
    SCReal Max(int col);
    SCReal Min(int col, short seriesInRows);
    // The rows of col that hold data, leaving out the lines between two
    // separately marked lines.
    int CountUsableDataPoints(int col, short seriesInRows);
    bool IsUsable(int row, int col) { return HaveData(row, col); }
    // 2 when some value is too large to draw, else 0.
    int ComputationWarning();
    QDString PointDescription(int row, int col);
    QDString ScatterPointDescription(int row, int col);
    QDString ValueCaption() { return QDString(":"); }
    // A new series showing every column but col.
    CalcGraphData* RemoveColumn(int col);

private:
    friend class PCalcGraphData;
    short referenceCount = 0;
};

// The text of a value in every caption and matrix cell of the charts:
// rounded to n significant digits, in the Norm 1 form; empty for anything
// but a finite number.
QDString RoundedString(SCReal value, int n);

// A real from an integer.
SCReal ChartReal(int n);

// A series with a table of its own, row after row.
class SimpleCalcGraphData : public CalcGraphData {
public:
    SimpleCalcGraphData(int rows, int cols);
    ~SimpleCalcGraphData() override;

    SCReal Element(int row, int col) override;
    void SetElement(int row, int col, SCReal value) override;
    int NRows() override { return nRows; }
    int NCols() override { return nCols; }
    bool CanSetElement(int, int) override { return true; }
    // Column 0 all 1, element (row, col) else (col + 1) * (row + 1).
    void SetSampleData();

private:
    int nRows, nCols;
    SCReal* values;
};
