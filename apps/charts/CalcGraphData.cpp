/*
 * Counts references to chart series, gives the base answers of a plain unscaled table, and builds
 * extremes, point counts and texts from them. The shared services reach values through the virtual
 * Element, HaveData, NRows and NCols, so a derived series changes their results by overriding
 * those. Texts take the path Element, UnshiftData, RoundedString, while the extremes stay in the
 * scaled range that is drawn. The count lives in the series itself, so a handle can be made from a
 * bare pointer at any time, and a new series belongs to the first handle that wraps it.
 */
#include "apps/charts/CalcGraphData.h"

#include "apps/charts/CalcGraphDataViews.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MatrixMathObject.h"
#include "mathedit/StringMathObject.h"
#include "numbers/format/LocalOBCDEmulation.h"
#include "numbers/format/ObcdOperators.h"

// ---- the handle ----------------------------------------------------------------------

PCalcGraphData::PCalcGraphData(CalcGraphData* d) : data(d) {
    if (data) ++data->referenceCount;
}

PCalcGraphData::PCalcGraphData(const PCalcGraphData& other) : data(other.data) {
    if (data) ++data->referenceCount;
}

PCalcGraphData& PCalcGraphData::operator=(const PCalcGraphData& other) {
    if (other.data == data) return *this;
    if (other.data) ++other.data->referenceCount;
    DeleteData();
    data = other.data;
    return *this;
}

PCalcGraphData::~PCalcGraphData() { DeleteData(); }

// The handle is emptied before the series is deleted, so it never points at a series under
// destruction. A count of 2 drops to 1; a count of 1 means this was the last handle, and the
// series goes.
void PCalcGraphData::DeleteData() {
    CalcGraphData* d = data;
    data = nullptr;
    if (!d) return;
    if (d->referenceCount < 2) delete d;
    else --d->referenceCount;
}

// ---- texts ------------------------------------------------------------------------------

QDString RoundedString(SCReal value, int n) {
    if (!value.IsFinite()) return QDString("");
    obcd rounded;
    {
        // The inner block ends the emulation object's life before the text is made, so only the
        // rounding runs under it.
        LocalOBCDEmulation emulation;
        rounded = round_fp(value.Value(), n);
    }
    return QDString(rounded, 0);
}

SCReal ChartReal(int n) { return SCReal(cast_to_OBCD(n)); }

// ---- the base's answers ----------------------------------------------------------------

SCReal CalcGraphData::ElementForDisplay(int row, int col) {
    SCReal v = Element(row, col);
    UnshiftData(row, col, v);
    return v;
}

void CalcGraphData::SetElement(int, int, SCReal) {}
QDString CalcGraphData::RowCaption(int) { return QDString(""); }
QDString CalcGraphData::ColCaption(int) { return QDString(""); }
QDString CalcGraphData::GraphCaption() { return QDString(""); }
QDString CalcGraphData::XCaption() { return QDString(""); }
QDString CalcGraphData::YCaption() { return QDString(""); }
int CalcGraphData::NRowsInCol(int) { return NRows(); }
bool CalcGraphData::CanSetElement(int, int) { return false; }
bool CalcGraphData::HaveData(int, int) { return true; }
bool CalcGraphData::HaveOutsizedData(int, int) { return false; }
void CalcGraphData::OnChangedElement() {}
// Call this only on a series some handle already holds: from a count of 0 the returned handle
// would be the sole owner, and dropping it would delete the series.
PCalcGraphData CalcGraphData::BasicData() { return PCalcGraphData(this); }
PCalcGraphData CalcGraphData::UnderlyingData() { return BasicData(); }
int CalcGraphData::Type() { return TypePlain; }

// Holes are skipped and best starts at 0, so values -5 and -2 give 0, as does a column without
// data.
SCReal CalcGraphData::ColumnMax(int col) {
    SCReal best;
    for (int row = 0, n = NRows(); row < n; ++row)
        if (HaveData(row, col))
            if (const SCReal v = Element(row, col); v > best) best = v;
    return best;
}

SCReal CalcGraphData::ColumnMin(int col) {
    SCReal best;
    for (int row = 0, n = NRows(); row < n; ++row)
        if (HaveData(row, col))
            if (const SCReal v = Element(row, col); v < best) best = v;
    return best;
}

void CalcGraphData::GetSpreadsheetLocation(SpreadsheetGraphLocation&) {}

// Unscales before rounding, because four digits are meant for the value as the sheet has it:
// 3.14159 becomes 3.142.
QDString CalcGraphData::ValueString(int row, int col) {
    SCReal v = Element(row, col);
    UnshiftData(row, col, v);
    return RoundedString(v, 4);
}

int CalcGraphData::PrepareData() { return 0; }
int CalcGraphData::Shift() { return 0; }
void CalcGraphData::ShiftData(SCReal&) {}
void CalcGraphData::UnshiftData(SCReal&) {}
// Texts unscale through this form, which doesn't call the one-argument form; a series that scales
// its values has to override both.
void CalcGraphData::UnshiftData(int, int, SCReal&) {}
int CalcGraphData::XShift() { return 0; }
void CalcGraphData::ShiftXData(SCReal&) {}
void CalcGraphData::UnshiftXData(SCReal&) {}
void CalcGraphData::FirstColumnSeparate(bool) {}
void CalcGraphData::SetIndependentRows(bool) {}
void CalcGraphData::ResetIndependentRows() { SetIndependentRows(false); }

// The column argument is ignored: columns 0 and 1 are always read. A hole becomes an empty text,
// so the matrix keeps its full rows by 2 shape.
void CalcGraphData::AsMathInput(CLinearMathObject& result, int) {
    const int rows = NRows();
    auto* cells = new SMathInputArray(static_cast<short>(rows), 2);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 2; ++c) {
            const QDString text = HaveData(r, c) ? RoundedString(ElementForDisplay(r, c), 4) : QDString("");
            cells->SetElement(static_cast<short>(r), static_cast<short>(c),
                              CLinearMathObject(new StringMathObject(text)));
        }
    result = CLinearMathObject(new MatrixMathObject(CLinearMathObject(cells)));
}

int CalcGraphData::SeparateCount() { return 0; }
int CalcGraphData::SeparateKind() { return 0; }
void CalcGraphData::InitPrescaledColorData(int) {}
void CalcGraphData::CreatePrescaledUnMatchData(int) {}
void CalcGraphData::RestorePrescaledUnMatchData(bool) {}
void CalcGraphData::ReleasePrescaledUnMatchData() {}

// ---- shared services -------------------------------------------------------------------

SCReal CalcGraphData::Max(int col) {
    SCReal best = HaveData(0, col) ? Element(0, col) : SCReal();
    for (int c = col, n = NCols(); c < n; ++c)
        if (const SCReal m = ColumnMax(c); m > best) best = m;
    return best;
}

SCReal CalcGraphData::Min(int col, short seriesInRows) {
    SCReal best = HaveData(0, col) ? Element(0, col) : SCReal();
    const int n = NCols();
    // Between two separately marked lines across the series lie series that
    // are not part of the chart.
    const bool across = SeparateCount() > 1 && SeparateKind() == (seriesInRows ? 1 : 2);
    for (int c = col; c < n; ++c) {
        // With col 1 and four columns, columns 1 and 3 are read and column 2 is left out.
        if (across && c != col && c != n - 1) continue;
        if (const SCReal m = ColumnMin(c); m < best) best = m;
    }
    return best;
}

int CalcGraphData::CountUsableDataPoints(int col, short seriesInRows) {
    const int n = NRows(), count = SeparateCount(), kind = SeparateKind();
    // The kind tested is the opposite of the one in Min: here the marked lines run across the
    // points, not the series. Of five rows only 0 and 4 are then looked at, so the count is at
    // most 2.
    const bool ends = seriesInRows ? kind == 2 && count >= 2 : kind == 1 && count > 1;
    int usable = 0;
    for (int r = 0; r < n; ++r) {
        if (ends && r != 0 && r != n - 1) continue;
        if (HaveData(r, col)) ++usable;
    }
    return usable;
}

int CalcGraphData::ComputationWarning() {
    for (int r = 0, rows = NRows(), cols = NCols(); r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (HaveOutsizedData(r, c)) return 2;
    return 0;
}

QDString CalcGraphData::PointDescription(int row, int col) {
    QDString text = ColCaption(col);
    text += " ";
    text += RowCaption(row);
    text += " ";
    text += ValueCaption();
    text += ValueString(row, col);
    return text;
}

// Reads x from column 0 and y from col, giving for captions A and 3 a text of the form "A 3
// :(x,y)".
QDString CalcGraphData::ScatterPointDescription(int row, int col) {
    QDString text = ColCaption(col);
    text += " ";
    text += RowCaption(row);
    text += " ";
    text += ValueCaption();
    text += "(";
    text += ValueString(row, 0);
    text += ",";
    text += ValueString(row, col);
    text += ")";
    return text;
}

// The interval bounds are inclusive: removing column 2 of four joins 0 to 1 with 3 to 3. An end
// column needs just one interval. The result comes back uncounted, so the caller has to wrap it in
// a handle.
CalcGraphData* CalcGraphData::RemoveColumn(int col) {
    const int m = NCols();
    PCalcGraphData self(this);
    CalcGraphData* result;
    if (col == 0) result = new CalcGraphDataSubinterval(self, 1, m - 1);
    else if (col == m - 1) result = new CalcGraphDataSubinterval(self, 0, m - 2);
    else
        result = new CalcGraphDataUnion(PCalcGraphData(new CalcGraphDataSubinterval(self, 0, col - 1)),
                                        PCalcGraphData(new CalcGraphDataSubinterval(self, col + 1, m - 1)));
    return result;
}

// ---- a table of its own ----------------------------------------------------------------

SimpleCalcGraphData::SimpleCalcGraphData(int rows, int cols)
    : nRows(rows > 0 ? rows : 0), nCols(cols > 0 ? cols : 0), values(new SCReal[static_cast<size_t>(nRows) * nCols]) {}

// The base class forbids copying, so the array has a single owner.
SimpleCalcGraphData::~SimpleCalcGraphData() { delete[] values; }

// Cells lie row after row: with three columns, (2, 1) is at 2 * 3 + 1 = 7. An index outside the
// table reads as a default value, and SetElement ignores such a write.
SCReal SimpleCalcGraphData::Element(int row, int col) {
    if (row < 0 || row >= nRows || col < 0 || col >= nCols) return SCReal();
    return values[row * nCols + col];
}

void SimpleCalcGraphData::SetElement(int row, int col, SCReal value) {
    if (row < 0 || row >= nRows || col < 0 || col >= nCols) return;
    values[row * nCols + col] = value;
}

// Two rows of three columns become 1, 2, 3 and 1, 4, 6.
void SimpleCalcGraphData::SetSampleData() {
    for (int r = 0; r < nRows; ++r)
        for (int c = 0; c < nCols; ++c) values[r * nCols + c] = c == 0 ? ChartReal(1) : ChartReal((c + 1) * (r + 1));
}
