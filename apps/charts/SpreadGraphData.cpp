/*
 * Gives a chart its numbers, captions and colours from the sheet in three layers. The lowest maps
 * a data row and column to a sheet cell and reads or writes that cell. The middle one keeps flat
 * tables of values and colours: PrepareData fills the values from the sheet, while the colours
 * start from defaults at construction. The top one multiplies what the cache holds by a power of
 * ten on reading and divides it out again before writing. Colours that differ from the defaults
 * outlive an object in one list shared by all of them.
 */
#include "apps/charts/SpreadGraphData.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "apps/charts/HistogramData.h"
#include "apps/graph-app/ColorSettings.h"
#include "apps/spreadsheet/QDCellReference.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetCell.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "cas/kernel/QDExpression.h"
#include "core/storage/ClibVariables.h"
#include "numbers/CalArith.h"
#include "numbers/CalRounding.h"
#include "numbers/format/LocalOBCDEmulation.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

constexpr unsigned char kPicturePlotModule = 244;
constexpr int kPicturePlotRows = 51, kPicturePlotCols = 3;
constexpr int kScatter = 4, kPie = 11, kBoxWhisker = 13, kHistogram = 14;
constexpr unsigned short kPalette[5] = {0x633F, 0xF986, 0x0660, 0xF99B, 0x0000};
constexpr unsigned short kPicturePlotColor = 0xF99B;
constexpr unsigned short kFirstColumnColor = 0x633F, kLastSeriesColor = 0xF986;

unsigned short Palette(int n) {
    // The remainder of a negative n is negative in C++, so 5 is added before the second one: n =
    // -1 gives -1 + 5 = 4, the last entry.
    return SpreadGraphData::PicturePlotOpen() ? kPicturePlotColor : kPalette[((n % 5) + 5) % 5];
}
// value * 10^n for a finite value.
void TimesPowerOfTen(SCReal& value, int n) {
    // Values that are not finite pass unchanged, so the cache's mark for a cell without a number
    // survives scaling.
    if (n == 0 || !value.IsFinite()) return;
    LocalOBCDEmulation emulation;
    Cal_shift_OBC(&value.Value(), static_cast<int16_t>(n));
}

} // namespace

// ---- cells of the sheet ---------------------------------------------------------------------

SpreadGraphData::SpreadGraphData(const SpreadsheetGraphLocation& l)
    : selection(l.selection), dataRange(l.dataRange), seriesInRows(l.seriesInRows), captionRow(l.captionRow),
      captionCol(l.captionCol), firstBlock(l.firstBlock), secondBlock(l.secondBlock) {}

bool SpreadGraphData::PicturePlotOpen() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    return frame && frame->CheckForModuleType(kPicturePlotModule);
}

QDSpreadSheetDocument* SpreadGraphData::Document() const { return selection.Document(); }

QDCellReference SpreadGraphData::CellOf(int row, int col) const {
    // Series in rows swap the two directions: row 2, col 1 is then 1 down and 2 across, which from
    // a range starting at row 4, column 3 is the cell at row 5, column 5.
    const int down = seriesInRows ? col : row, across = seriesInRows ? row : col;
    const int r = selection.range.AbsRow0() + down, c = selection.range.AbsCol0() + across;
    return QDCellReference(sheetgrid::Clamp(r, QDSpreadSheetDocument::kMaxRows),
                           sheetgrid::Clamp(c, QDSpreadSheetDocument::kMaxCols));
}

SheetDataCell* SpreadGraphData::GetCell(int row, int col) const {
    QDSpreadSheetDocument* d = Document();
    if (!d) return nullptr;
    const QDCellReference at = CellOf(row, col);
    return d->GetDataCell(at.row, at.col);
}

void SpreadGraphData::SetCell(int row, int col, SheetDataCell* cell) {
    if (QDSpreadSheetDocument* d = Document()) d->SetCell(CellOf(row, col), cell);
}

SCReal SpreadGraphData::Element(int row, int col) {
    const SheetDataCell* cell = GetCell(row, col);
    // A missing cell reads as the default number here, while the cached copy marks it
    // indeterminate.
    return cell ? SCReal(cell->GetRealValue()) : SCReal();
}

SCReal SpreadGraphData::ElementWithErrorCheck(int row, int col, int& err) {
    const SheetDataCell* cell = GetCell(row, col);
    // Only a cell that exists but holds no real number is an error; an empty place is not.
    err = cell && !cell->HasRealValue() ? 1 : 0;
    return Element(row, col);
}

bool SpreadGraphData::HaveData(int row, int col) {
    const SheetDataCell* cell = GetCell(row, col);
    return cell && cell->HasRealValue();
}

bool SpreadGraphData::CanSetElement(int row, int col) {
    const SheetDataCell* cell = GetCell(row, col);
    if (!cell) return false;
    // While a picture plot is open even a formula cell may be overwritten; otherwise a formula
    // keeps its result. An empty place can't be set in either case, as SetElement needs a cell to
    // copy.
    if (PicturePlotOpen()) return true;
    return cell->GetDataType() != SheetDataCell::KindFormula;
}

void SpreadGraphData::SetElement(int row, int col, SCReal value) {
    QDSpreadSheetDocument* d = Document();
    SheetDataCell* cell = GetCell(row, col);
    if (!d || !cell) return;
    // A private copy of the cell takes the number as an entered value.
    auto* written = static_cast<SheetDataCell*>(cell->Clone());
    // Two expressions of the same number, because each is released to the cell: one as its entry,
    // one as its value.
    QDExpression number(value);
    QDExpression shown(value);
    written->SetExpression(number.ReleaseExpression());
    written->ValueSet(shown.ReleaseExpression());
    SetCell(row, col, written);
}

// Never below 0, whatever corners a range was given.
int SpreadGraphData::NRows() { return std::max(seriesInRows ? dataRange.Width() : dataRange.Height(), 0); }
int SpreadGraphData::NCols() { return std::max(seriesInRows ? dataRange.Height() : dataRange.Width(), 0); }

QDString SpreadGraphData::DefaultRowCaption(int row) {
    const int r = std::abs(row);
    char text[16] = {};
    // With series in rows the data rows run along the sheet's columns, so they are named by
    // letters; otherwise a range starting at 3 names row 2 "5".
    if (seriesInRows) int_to_alpha(selection.range.AbsCol0() + r, text);
    else std::snprintf(text, sizeof text, "%d", selection.range.AbsRow0() + r);
    return QDString(text);
}

QDString SpreadGraphData::DefaultColCaption(int col) {
    const int c = std::abs(col);
    char text[16] = {};
    if (seriesInRows) std::snprintf(text, sizeof text, "%d", selection.range.AbsRow0() + c);
    else int_to_alpha(selection.range.AbsCol0() + c, text);
    return QDString(text);
}

QDString SpreadGraphData::RowCaption(int row) {
    // A captionCol of 0 stands for no caption column. A caption cell that is missing or shows no
    // text falls back to the default name.
    if (captionCol != 0)
        if (const SheetDataCell* cell = GetCell(row, captionCol)) {
            QDString text;
            cell->GetStdCellString(text);
            if (!text.IsEmpty()) return text;
        }
    return DefaultRowCaption(row);
}

QDString SpreadGraphData::ColCaption(int col) {
    // As for rows, 0 means that no caption row was given.
    if (captionRow != 0)
        if (const SheetDataCell* cell = GetCell(captionRow, col)) {
            QDString text;
            cell->GetStdCellString(text);
            if (!text.IsEmpty()) return text;
        }
    return DefaultColCaption(col);
}

void SpreadGraphData::GetSpreadsheetLocation(SpreadsheetGraphLocation& l) {
    l.selection = selection;
    l.dataRange = dataRange;
    l.seriesInRows = seriesInRows;
    l.captionRow = captionRow;
    l.captionCol = captionCol;
}

bool SpreadGraphData::GetColorLinkSgd() const {
    const QDSpreadSheetDocument* d = Document();
    return d && d->GetColorLink();
}

// The constructor of the cached copy sets rowsMax and colsMax from these two. The qualified calls
// keep to the size of the range, since the cached NRows and NCols read those very members.
int SpreadGraphData::NRowsMax() { return PicturePlotOpen() ? kPicturePlotRows : SpreadGraphData::NRows(); }
int SpreadGraphData::NColsMax() { return PicturePlotOpen() ? kPicturePlotCols : SpreadGraphData::NCols(); }

// The rule for separated blocks lives in the location, so a temporary one gets the two fields that
// are passed on and is asked. Along does the same.
bool SpreadGraphData::Across() const {
    SpreadsheetGraphLocation l;
    l.dataRange = dataRange;
    l.seriesInRows = seriesInRows;
    return l.Across();
}

bool SpreadGraphData::Along() const {
    SpreadsheetGraphLocation l;
    l.dataRange = dataRange;
    l.seriesInRows = seriesInRows;
    return l.Along();
}

// ---- the cached copy ------------------------------------------------------------------------

CachedSpreadGraphData::CachedSpreadGraphData(const SpreadsheetGraphLocation& l)
    : SpreadGraphData(l), rowsMax(std::max(NRowsMax(), 0)), colsMax(std::max(NColsMax(), 0)),
      values(static_cast<size_t>(rowsMax) * colsMax),
      colors(static_cast<size_t>(rowsMax) * colsMax) {
    // The values come with the first PrepareData.
    const QDSpreadSheetDocument* d = Document();
    // This also sets graphType, which PrepareData and the destructor use later. Without a sheet
    // the type is taken as 5, as in SetGraphColor.
    InitCachedColorData(d ? d->GraphType() : 5);
}

// Leaves the changed colours in the shared list, from where RestoreCachedUnMatchData can put them
// into another object's table.
CachedSpreadGraphData::~CachedSpreadGraphData() { CreateCachedUnMatchData(graphType); }

std::vector<CachedSpreadGraphData::RememberedColor>& CachedSpreadGraphData::RememberedColors() {
    static std::vector<RememberedColor> m_RColor;
    return m_RColor;
}

// The tables keep the size they had at construction. A range that grows later is cut to it, and
// one that shrinks is followed.
int CachedSpreadGraphData::NRows() { return std::min(SpreadGraphData::NRows(), rowsMax); }
int CachedSpreadGraphData::NCols() { return std::min(SpreadGraphData::NCols(), colsMax); }

// Row by row with NCols() as the stride: with 3 columns, row 2, col 1 is 2 * 3 + 1 = 7.
// PrepareData works out the same index by itself, so the two must change together. Outside the
// table the result is -1, which readers and writers check.
int CachedSpreadGraphData::CacheIndex(int row, int col) {
    if (row < 0 || col < 0 || row >= rowsMax || col >= colsMax) return -1;
    return row * NCols() + col;
}

SCReal CachedSpreadGraphData::Element(int row, int col) {
    const int i = CacheIndex(row, col);
    // Outside the table the answer is indeterminate, so HaveData is false there without a check of
    // its own.
    return i < 0 ? SCReal(SC_INDETERMINATE) : values[i];
}

bool CachedSpreadGraphData::HaveData(int row, int col) { return Element(row, col).IsFinite(); }

bool CachedSpreadGraphData::HaveOutsizedData(int row, int col) { return Element(row, col).IsInfinite(); }

void CachedSpreadGraphData::SetCacheElement(int row, int col, SCReal value) {
    if (const int i = CacheIndex(row, col); i >= 0) values[i] = value;
}

// The cache is written first and whether or not the sheet accepts the number: without a cell at
// that place only the cached value changes.
void CachedSpreadGraphData::SetElement(int row, int col, SCReal value) {
    SetCacheElement(row, col, value);
    SpreadGraphData::SetElement(row, col, value);
}

unsigned short CachedSpreadGraphData::ElementColor(int row, int col) {
    const int i = CacheIndex(row, col);
    return i < 0 ? 0 : colors[i];
}

void CachedSpreadGraphData::SetElementColor(int row, int col, unsigned short colour) { SetCacheElementColor(row, col, colour); }

void CachedSpreadGraphData::SetCacheElementColor(int row, int col, unsigned short colour) {
    if (const int i = CacheIndex(row, col); i >= 0) colors[i] = colour;
}

unsigned short CachedSpreadGraphData::GetDefaultColor(int n) { return Palette(n); }

unsigned short CachedSpreadGraphData::CellColor(int row, int col) {
    QDSpreadSheetDocument* d = Document();
    if (!d) return 0;
    const QDCellReference at = CellOf(row, col);
    // A missing cell shows the format of its column, row or the sheet.
    const SheetCell* shown = d->SafeGetCell(at.row, at.col);
    return shown ? shown->GetCharColor() : 0;
}

int CachedSpreadGraphData::PrepareData() {
    // With along only the first and last rows are read, with across only the first and last
    // columns. The entries between keep what they held before.
    const bool along = Along(), across = Across();
    // Linked colours come from the cells' characters and replace the cached ones at each call. A
    // box plot keeps its own, and SetGraphColor accordingly writes none to the cells for it.
    const bool colours = GetColorLinkSgd() && graphType != kBoxWhisker;
    const int rows = NRows(), cols = NCols();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // The lines between two marked blocks are not data.
            if (along && r != 0 && r != rows - 1) continue;
            if (across && c != 0 && c != cols - 1) continue;
            const SheetDataCell* cell = GetCell(r, c);
            const size_t i = static_cast<size_t>(r) * cols + c;
            values[i] = cell && cell->HasRealValue() ? SCReal(cell->GetRealValue()) : SCReal(SC_INDETERMINATE);
            if (colours) colors[i] = CellColor(r, c);
        }
    // 0 tells that no scale changed; the scaled version returns 1 when one did.
    return 0;
}

unsigned short CachedSpreadGraphData::DefaultColor(int row, int col, int type) {
    return DefaultColor(row, col, type, PicturePlotOpen());
}

// plot comes in as a parameter so that loops over the whole table need not look for the picture
// plot at each cell.
unsigned short CachedSpreadGraphData::DefaultColor(int row, int col, int type, bool plot) {
    const auto palette = [plot](int n) { return plot ? kPicturePlotColor : kPalette[((n % 5) + 5) % 5]; };
    const unsigned short first = plot ? kPicturePlotColor : kFirstColumnColor;
    const unsigned short last = plot ? kPicturePlotColor : kLastSeriesColor;
    // In a separated range the closing line gets a fixed colour instead of its place in the
    // palette: the last column when Across holds, or a pie's last row when Along holds.
    if (dataRange.separateCount >= SpreadsheetGraphLocation::kSeparateMax) {
        const int rows = NRows(), cols = NCols();
        if (type == kScatter) {
            // Column 0 of a scatter chart has the first colour and the palette starts again at
            // column 1, hence col - 1 below.
            if (col == 0) return first;
            if (col == cols - 1 && Across()) return first;
            return palette(col - 1);
        }
        // A pie has a colour for each slice: row 6 takes entry 6 % 5 = 1.
        if (type == kPie && col == 0) return row == rows - 1 && Along() ? last : palette(row);
        if (col == cols - 1 && Across()) return last;
        return palette(col);
    }
    if (type == kScatter) return col == 0 ? palette(0) : palette(col - 1);
    // Column 0 changes colour from row to row, while every later column has one colour throughout.
    return col == 0 ? palette(row) : palette(col);
}

// Overwrites all cached colours, so changed ones that are to be kept must be collected with
// CreateCachedUnMatchData first and restored afterwards.
void CachedSpreadGraphData::InitCachedColorData(int type) {
    if (dataRange.separateCount >= SpreadsheetGraphLocation::kSeparateMax) {
        InitCachedSeparateColorData(type);
        return;
    }
    graphType = type;
    // Whether a picture plot is open is asked once for the whole table.
    const bool plot = PicturePlotOpen();
    for (int r = 0, rows = NRows(), cols = NCols(); r < rows; ++r)
        for (int c = 0; c < cols; ++c) SetCacheElementColor(r, c, DefaultColor(r, c, type, plot));
}

void CachedSpreadGraphData::InitCachedSeparateColorData(int type) {
    graphType = type;
    const bool plot = PicturePlotOpen();
    for (int r = 0, rows = NRows(), cols = NCols(); r < rows; ++r)
        for (int c = 0; c < cols; ++c) SetCacheElementColor(r, c, DefaultColor(r, c, type, plot));
}

// Counts against the defaults of the given type, which need not be the type the colours were set
// for.
int CachedSpreadGraphData::SearchCachedUnMatchData(int type) {
    int count = 0;
    const bool plot = PicturePlotOpen();
    for (int r = 0, rows = NRows(), cols = NCols(); r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (ElementColor(r, c) != DefaultColor(r, c, type, plot)) ++count;
    return count;
}

int CachedSpreadGraphData::SearchCachedSeparateUnMatchData(int type) { return SearchCachedUnMatchData(type); }

void CachedSpreadGraphData::CreateCachedUnMatchData(int type) {
    std::vector<RememberedColor>& memory = RememberedColors();
    // The list is shared by all objects and emptied here, so it holds the changes of the one that
    // filled it last.
    memory.clear();
    const bool plot = PicturePlotOpen();
    for (int r = 0, rows = NRows(), cols = NCols(); r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (const unsigned short colour = ElementColor(r, c); colour != DefaultColor(r, c, type, plot))
                memory.push_back(RememberedColor{colour, r, c});
}

void CachedSpreadGraphData::CreateCachedSeparateUnMatchData(int type) { CreateCachedUnMatchData(type); }

void CachedSpreadGraphData::RestoreCachedUnMatchData(bool swap) {
    const int rows = NRows(), cols = NCols();
    for (RememberedColor& entry : RememberedColors()) {
        // Entries of a larger table than this one are left out.
        if (entry.row < 0 || entry.col < 0 || entry.row >= rows || entry.col >= cols) continue;
        const unsigned short there = ElementColor(entry.row, entry.col);
        SetElementColor(entry.row, entry.col, entry.color);
        // With swap the list takes the colour just replaced, so a second call with swap puts the
        // table back as it was before the first.
        if (swap) entry.color = there;
    }
}

void CachedSpreadGraphData::ReleaseCachedUnMatchData() { RememberedColors().clear(); }

void CachedSpreadGraphData::SetPreColorSetting(int row, int col, ColorType& colour) {
    colour.Set(ColorFixed, ElementColor(row, col));
}

void CachedSpreadGraphData::WriteCellColor(int row, int col, unsigned short colour) {
    QDSpreadSheetDocument* d = Document();
    if (!d) return;
    const SheetDataCell* old = GetCell(row, col);
    // A place without a cell gets a copy of the default cell, so that a colour can be stored there
    // as well. An existing cell is copied and replaced, not changed in place.
    SheetDataCell* cell = old ? static_cast<SheetDataCell*>(old->Clone()) : d->CloneDefaultDataCell(CellOf(row, col));
    cell->SetCharColor(colour);
    SetCell(row, col, cell);
}

// How far a colour reaches depends on the chart: one element for scatter and pie, all bins for a
// histogram, and the whole column for other types.
void CachedSpreadGraphData::SetGraphColor(int row, int col, ColorType& colour, HistogramData* bins) {
    auto colourBins = [&] {
        if (!bins) return false;
        // GetDataTable returns null after the last bin in use, which ends the loop.
        for (int i = 0; HistogramBin* b = bins->GetDataTable(i); ++i) b->color = colour.value;
        return true;
    };
    QDSpreadSheetDocument* d = Document();
    const bool link = GetColorLinkSgd();
    const int kind = d ? d->GraphType() : 5;
    // Without an active chart there is no type to go by: the bins are coloured if there are any,
    // otherwise the single element, and no cell is written.
    if (!d || !d->HasActiveGraph()) {
        if (!colourBins()) SetElementColor(row, col, colour.value);
        return;
    }
    if (kind == kScatter || kind == kPie) {
        SetElementColor(row, col, colour.value);
        if (link) WriteCellColor(row, col, colour.value);
        return;
    }
    if (kind == kHistogram) {
        colourBins();
        return;
    }
    const bool along = Along();
    for (int r = 0, rows = NRows(); r < rows; ++r) {
        // The lines between two blocks hold no data, so neither their cached colour nor their
        // cells are touched.
        if (along && r != 0 && r != rows - 1) continue;
        SetElementColor(r, col, colour.value);
        if (link && kind != kBoxWhisker) WriteCellColor(r, col, colour.value);
    }
}

// ---- scaled by powers of ten ---------------------------------------------------------------

PrescaledSpreadGraphData::PrescaledSpreadGraphData(const SpreadsheetGraphLocation& l)
    : CachedSpreadGraphData(l), rowShifts(static_cast<size_t>(std::max(NRows(), 0))) {
    // The cache holds no values before the first PrepareData, which finds
    // the exponents: until then every shift is 0.
}

void PrescaledSpreadGraphData::ShiftData(SCReal& v) {
    // Without a row there is no telling which of the row shifts applies, so with independentRows
    // the value stays as it is. The version with row and col handles that case.
    if (!independentRows) TimesPowerOfTen(v, yShift);
}
void PrescaledSpreadGraphData::UnshiftData(SCReal& v) {
    if (!independentRows) TimesPowerOfTen(v, -yShift);
}
void PrescaledSpreadGraphData::ShiftXData(SCReal& v) { TimesPowerOfTen(v, xShift); }
void PrescaledSpreadGraphData::UnshiftXData(SCReal& v) { TimesPowerOfTen(v, -xShift); }

SCReal PrescaledSpreadGraphData::Element(int row, int col) {
    SCReal v = CachedSpreadGraphData::Element(row, col);
    // Row shifts come before the column rule: with independentRows even column 0 is scaled by its
    // row. Otherwise column 0 has a scale of its own only when firstColumnSeparate is set.
    if (independentRows) {
        if (row >= 0 && static_cast<size_t>(row) < rowShifts.size()) TimesPowerOfTen(v, rowShifts[row]);
    } else if (col == 0 && firstColumnSeparate) {
        ShiftXData(v);
    } else {
        ShiftData(v);
    }
    return v;
}

// Mirrors the choice of shift in Element case by case; a change to one needs the same change in
// the other, or written values are off by a power of ten.
void PrescaledSpreadGraphData::UnshiftData(int row, int col, SCReal& v) {
    if (independentRows) {
        if (row >= 0 && static_cast<size_t>(row) < rowShifts.size()) TimesPowerOfTen(v, -rowShifts[row]);
    } else if (col == 0 && firstColumnSeparate) {
        UnshiftXData(v);
    } else {
        UnshiftData(v);
    }
}

void PrescaledSpreadGraphData::SetElement(int row, int col, SCReal value) {
    // The value arrives in the chart's scale: with a yShift of -6, 2.5 is written to the sheet as
    // 2500000. Only the sheet is written here; the cached table is filled from it by PrepareData.
    UnshiftData(row, col, value);
    SpreadGraphData::SetElement(row, col, value);
}

int PrescaledSpreadGraphData::PrepareData() {
    // The values must be in the cache first, since the exponents are found from them.
    CachedSpreadGraphData::PrepareData();
    return RecomputeExponent() ? 1 : 0;
}

void PrescaledSpreadGraphData::ExponentBounds(int& lo, int& hi, int row0, int row1, int col0, int col1) {
    // Tells the first exponent from the starting 0: for exponents 5 and 7 the bounds must be 5 and
    // 7, not 0 and 7. If nothing counts, both stay 0, which later means no shift.
    bool any = false;
    lo = hi = 0;
    const SCReal zero;
    for (int r = row0; r <= row1; ++r)
        for (int c = col0; c <= col1; ++c) {
            // Read in the cache itself: no copy of a value that has no
            // exponent to give.
            const int i = CacheIndex(r, c);
            if (i < 0) continue;
            // Taken from the table and not through Element, which would apply the present shift;
            // the bounds have to be those of the unscaled values.
            const SCReal& v = values[static_cast<size_t>(i)];
            // Zero has no size to scale by, and a value that is not finite has no usable exponent.
            if (!v.IsFinite() || v == zero) continue;
            obcd digits = v.Value();
            const int e = Cal_sexpnt_OBC(&digits);
            lo = any ? std::min(lo, e) : e;
            hi = any ? std::max(hi, e) : e;
            any = true;
        }
}

// shift is read as well as written: the old one stays while it still fits, so the scale does not
// jump with each small change of the data. The row and column bounds are inclusive, and an empty
// range ends with shift 0.
void PrescaledSpreadGraphData::RecomputeExponent(int row0, int row1, int col0, int col1, int& shift) {
    if (PicturePlotOpen()) {
        // The picture plot can ask for its values as they are.
        char folder[9] = "@APLWORK", name[9] = "@PPMODE";
        // Starts at 1, so scaling stays on when the variable can't be read; only a stored 0 turns
        // it off.
        int32_t mode = 1;
        if (ClibReadValINT(folder, name, &mode) == 0 && mode == 0) {
            shift = 0;
            return;
        }
    }
    int lo = 0, hi = 0;
    ExponentBounds(lo, hi, row0, row1, col0, col1);
    // Exponents from -3 to 3 need no scaling, and an earlier shift is dropped here even if it
    // would still fit.
    if (lo >= -3 && hi <= 3) {
        shift = 0;
        return;
    }
    // The scaled values already lie between 10^-4 and 10^4.
    if (lo + shift > -4 && hi + shift < 4) return;
    // Exponents 4 to 6 give -(10 / 2) = -5, which centres them at -1 to 1. If the top then grows
    // to 8, 8 - 5 = 3 is still below 4 and -5 stays. A span over 7 can't be centred well, so the
    // largest value decides: -2 to 8 gives 2 - 8 = -6, which brings the top to 2.
    shift = hi - lo > 7 ? 2 - hi : -((hi + lo) / 2);
}

bool PrescaledSpreadGraphData::RecomputeExponent() {
    const int oldX = xShift, oldY = yShift;
    const int rows = NRows(), cols = NCols();
    if (firstColumnSeparate) {
        RecomputeExponent(0, rows - 1, 0, 0, xShift);
        // With one column the range 1 to 0 is empty and yShift becomes 0.
        RecomputeExponent(0, rows - 1, 1, cols - 1, yShift);
    } else {
        RecomputeExponent(0, rows - 1, 0, cols - 1, yShift);
        // Column 0 shares yShift in this case, so a shift left from a separate first column must
        // go.
        xShift = 0;
    }
    // Each row finds its exponent over all its columns, column 0 included, as Element applies it
    // to all of them.
    if (independentRows)
        for (int r = 0; r < rows && static_cast<size_t>(r) < rowShifts.size(); ++r)
            RecomputeExponent(r, r, 0, cols - 1, rowShifts[r]);
    return xShift != oldX || yShift != oldY;
}
