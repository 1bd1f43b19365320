/*
 * Holds a sheet as one cell array per column plus row and column headers, and edits, copies,
 * stores and loads it. Callers number rows and columns from 1, while the arrays start at 0; a null
 * array stands for a column without cells. The range forms of insert and delete adjust formula
 * references first, then call the index forms that move the cells, then send the change message.
 * An edit that loses data only sets warning, which SendChangedData shows afterwards. Charts are
 * reached solely through a table of hooks, each tested before use.
 */
#include "apps/spreadsheet/QDSpreadSheetDocument.h"

#include <algorithm>

#include "apps/spreadsheet/QDCellAdjustment.h"
#include "apps/spreadsheet/SheetChartHooks.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SheetErrors.h"
#include "apps/spreadsheet/SpreadSheetMemoryChecks.h"
#include "core/storage/SystemHeap.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/widgets/QDFrameMessages.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

constexpr unsigned char kDocPlotGraphModule = 243;
constexpr unsigned char kDocPlotSheetModule = 244;
// Stored versions that added parts of the stream.
constexpr int kDocCompressionVersion = 3;
constexpr int kDocDefaultCellVersion = 2;
constexpr int kDocColorLinkVersion = 10;
// Memory that reading one column may take.
constexpr uint32_t kDocColumnMemory = 56320;
constexpr int kDocChartWordsVersion = 11;

// Lets go of a cell no holder keeps; a held one stays with its holders.
void ReleaseLooseCell(SheetCell* c) {
    PSheetCell h;
    h.SetObject(c);
}

} // namespace

// Sizes below 1 are raised to 1, since a sheet has at least one cell position. Each column begins
// with an empty array, not a null one.
QDSpreadSheetDocument::QDSpreadSheetDocument(short r, short c) {
    if (r < 1) r = 1;
    if (c < 1) c = 1;
    defaultCell = new SheetDataCell;
    for (int i = 0; i < c; ++i) {
        columnHeader.SetAtCell(i, new SheetCell(kColumnWidth));
        columnArrays.push_back(new QDSpreadCellArray);
    }
    for (int i = 0; i < r; ++i) rowHeader.SetAtCell(i, new SheetCell(kRowHeight));
    rows = r;
    columns = c;
}

QDSpreadSheetDocument::~QDSpreadSheetDocument() {
    // Lets go of the chart through the release hook before the cells are freed.
    SetActiveGraph(nullptr);
    DeleteColumnArrays();
}

SheetChartHooks& sheetChartHooks() {
    static SheetChartHooks hooks;
    return hooks;
}

int QDSpreadSheetDocument::GraphType() const {
    return activeGraph && sheetChartHooks().graphType ? sheetChartHooks().graphType(activeGraph) : kNoChart;
}

// The new chart is held before the old one is released, and activeGraph changes in between, so the
// release hook never finds the old chart still active. Setting the same chart again changes no
// hold.
void QDSpreadSheetDocument::SetActiveGraph(SpreadsheetGraphDescription* chart) {
    if (chart == activeGraph) return;
    const SheetChartHooks& h = sheetChartHooks();
    if (chart && h.hold) h.hold(chart);
    SpreadsheetGraphDescription* old = activeGraph;
    activeGraph = chart;
    if (old && h.release) h.release(old);
}

// An active chart's own setting wins over the sheet's flag. SetGraphAsRows writes both, so the
// flag still serves once the chart is gone.
bool QDSpreadSheetDocument::GraphAsRows() const {
    const SheetChartHooks& h = sheetChartHooks();
    return activeGraph && h.seriesInRows ? h.seriesInRows(activeGraph) : graphAsRows;
}

void QDSpreadSheetDocument::SetGraphAsRows(bool on) {
    graphAsRows = on;
    if (activeGraph && sheetChartHooks().setSeriesInRows) sheetChartHooks().setSeriesInRows(this, on);
}

void QDSpreadSheetDocument::SetColorLink(bool on) {
    colorLink = on;
    if (activeGraph && sheetChartHooks().setColorLink) sheetChartHooks().setColorLink(this, on);
}

void QDSpreadSheetDocument::DeleteColumnArrays() {
    for (QDSpreadCellArray* a : columnArrays) delete a;
    columnArrays.clear();
}

void QDSpreadSheetDocument::Destroy() {
    SetActiveGraph(nullptr);
    defaultCell = new SheetDataCell;
    DestroyCells();
    // Must follow DestroyCells, which clears modified. The sheet now has 0 rows and columns until
    // it is filled or Validate runs.
    modified = allModified = true;
}

void QDSpreadSheetDocument::DestroyCells() {
    DeleteColumnArrays();
    rows = columns = 0;
    columnHeader.Destroy();
    rowHeader.Destroy();
    modified = false;
}

// Brings a sheet back to at least 1 by 1 after a deletion, copy or load that left an extent at 0.
void QDSpreadSheetDocument::Validate() {
    if (columns <= 0) {
        columns = 1;
        if (!GetColumn(0)) SetColumn(0, new QDSpreadCellArray);
        columnHeader.SetAtCell(0, new SheetCell(kColumnWidth));
    }
    if (rows <= 0) {
        rows = 1;
        rowHeader.SetAtCell(0, new SheetCell(kRowHeight));
    }
}

void QDSpreadSheetDocument::UpdateDimFromHeaders() {
    // Headers are indexed by row or column number, so a size of 6 reaches column 5. The extent
    // only grows here.
    columns = std::max(columns, columnHeader.GetSize() - 1);
    rows = std::max(rows, rowHeader.GetSize() - 1);
}

QDSpreadCellArray* QDSpreadSheetDocument::GetColumn(int i) const {
    return i >= 0 && i < ColumnArrayCount() ? columnArrays[static_cast<size_t>(i)] : nullptr;
}

// Takes ownership of array in every case: an index outside the grid deletes it, and an array
// already in the slot is deleted unless it is the same one.
void QDSpreadSheetDocument::SetColumn(int i, QDSpreadCellArray* array) {
    if (i < 0 || i >= kMaxCols) {
        delete array;
        return;
    }
    // Columns skipped on the way to i get null arrays, which is why users of GetColumn must test
    // for null.
    if (i >= ColumnArrayCount()) columnArrays.resize(static_cast<size_t>(i) + 1, nullptr);
    if (columnArrays[static_cast<size_t>(i)] != array) delete columnArrays[static_cast<size_t>(i)];
    columnArrays[static_cast<size_t>(i)] = array;
    columns = std::max(columns, i);
}

SheetCell* QDSpreadSheetDocument::GetAtCell(int row, int col) const {
    const QDSpreadCellArray* c = GetColumn(col - 1);
    return c && row >= 1 ? c->GetAtCell(row - 1) : nullptr;
}

SheetDataCell* QDSpreadSheetDocument::GetDataCell(int row, int col) const {
    SheetCell* c = GetAtCell(row, col);
    return c && c->IsDataCell() ? static_cast<SheetDataCell*>(c) : nullptr;
}

// The fallback is the one default cell that all missing positions share, so the result is for
// reading; to change a position, store a cell with SetAtCell.
SheetDataCell* QDSpreadSheetDocument::SafeGetDataCell(int row, int col) const {
    if (SheetDataCell* c = GetDataCell(row, col)) return c;
    return defaultCell.AsDataCell();
}

// A missing cell takes its format from the column header, then from the row header, then from the
// default cell.
SheetCell* QDSpreadSheetDocument::SafeGetCell(int row, int col) const {
    if (row < 1 || col < 1) return defaultCell.Get();
    if (SheetCell* c = GetAtCell(row, col)) return c;
    if (SheetCell* c = columnHeader.GetAtCell(col)) return c;
    if (SheetCell* c = rowHeader.GetAtCell(row)) return c;
    return defaultCell.Get();
}

void QDSpreadSheetDocument::SetAtCell(int row, int col, SheetCell* cell) {
    // The cell is taken over even when it is refused, so the caller must not use it afterwards
    // unless it holds it too.
    if (row < 1 || col < 1 || row > kMaxRows || col > kMaxCols) {
        ReleaseLooseCell(cell);
        warning = kMsgDataOutsideRange;
        return;
    }
    modified = allModified = true;
    // Storing a cell enlarges the sheet to include it: a cell at (12, 4) in a 10 by 3 sheet makes
    // it 12 by 4.
    rows = std::max(rows, row);
    columns = std::max(columns, col);
    QDSpreadCellArray* column = GetColumn(col - 1);
    if (!column) {
        column = new QDSpreadCellArray;
        SetColumn(col - 1, column);
    }
    column->SetAtCell(row - 1, cell);
}

void QDSpreadSheetDocument::SetCell(const QDCellReference& ref, SheetDataCell* cell) { SetAtCell(ref.row, ref.col, cell); }

SheetCell* QDSpreadSheetDocument::CloneDefaultCell() const {
    auto* c = new SheetCell;
    // The new cell is a plain SheetCell, so only that part of the default data cell is assigned,
    // without its content.
    if (defaultCell) *c = *defaultCell.Get();
    return c;
}

SheetDataCell* QDSpreadSheetDocument::CloneDefaultDataCell(const QDCellReference& ref) const {
    auto* c = new SheetDataCell;
    // Assigning through the base type brings over the format and leaves the new cell's data empty.
    if (const SheetCell* format = SafeGetCell(ref.row, ref.col)) static_cast<SheetCell&>(*c) = *format;
    return c;
}

void QDSpreadSheetDocument::AttributeHeaderCopy(SheetCell* cell, int row, int col) const {
    if (!cell) return;
    const SheetCell* from = rowHeader.GetAtCell(row);
    // Here the row header's format wins, and the column header is asked only when the row has
    // none.
    if (!from) from = columnHeader.GetAtCell(col);
    if (!from) from = defaultCell.Get();
    cell->AttributeCellCopy(from);
}

QDCellRange QDSpreadSheetDocument::SheetRange() const {
    QDCellRange r;
    r.Set(1, 1, rows, columns);
    return r;
}

// Packs the rows from ref to the end into the high 16 bits and the columns into the low 16. In a
// sheet of 10 rows and 5 columns, ref (3, 2) leaves 8 rows and 4 columns, giving 0x00080004. A ref
// past the end counts as 0.
unsigned QDSpreadSheetDocument::DeltaRemainingSize(const QDCellReference& ref) const {
    const int r = std::max(0, rows - ref.AbsRow() + 1), c = std::max(0, columns - ref.AbsCol() + 1);
    return static_cast<unsigned>(r & 0xFFFF) << 16 | static_cast<unsigned>(c & 0xFFFF);
}

// Only the far corner is cut. A range that starts outside the sheet comes back with its last row
// or column before its first, which callers must test.
void QDSpreadSheetDocument::Clip(QDCellRange& range) const {
    range = range.Abs();
    if (range.row1 > rows) range.row1 = static_cast<short>(rows);
    if (range.col1 > columns) range.col1 = static_cast<short>(columns);
}

// Moves cells and headers only; formulas are not adjusted here, so edits by the user go through
// the range form. A row outside the sheet or a count below 1 does nothing.
void QDSpreadSheetDocument::InsertRows(int row, int n) {
    if (row < 1 || row > rows || n <= 0) return;
    if (rowHeader.GetSize() > row) rowHeader.SafeInsertAt(row, n);
    bool dropped = false;
    for (QDSpreadCellArray* c : columnArrays) {
        // A column whose last stored cell lies above the insertion point has nothing to move.
        if (!c || c->GetSize() < row) continue;
        c->SafeInsertAt(row - 1, n);
        // Cells pushed past the grid's last row are dropped.
        for (int i = kMaxRows; i < c->GetSize(); ++i) dropped = dropped || c->GetAtCell(i);
        c->SafeRemoveAt(kMaxRows, c->GetSize());
    }
    rowHeader.SafeRemoveAt(kMaxRows + 1, rowHeader.GetSize());
    rows = std::min(rows + n, kMaxRows);
    if (dropped) warning = kMsgDataOutsideRange;
}

void QDSpreadSheetDocument::InsertColumns(int col, int n) {
    if (col < 1 || col > columns || n <= 0) return;
    if (columnHeader.GetSize() > col) columnHeader.SafeInsertAt(col, n);
    // The vector can be shorter than columns when the last columns are empty; an insertion past
    // its end then needs no change to it.
    if (col - 1 < ColumnArrayCount())
        columnArrays.insert(columnArrays.begin() + (col - 1), static_cast<size_t>(n), nullptr);
    // Columns pushed past the grid's last column are dropped.
    bool dropped = false;
    // The dropped arrays are searched for cells before they are deleted, so that losing empty
    // columns gives no warning.
    while (ColumnArrayCount() > kMaxCols) {
        QDSpreadCellArray* last = columnArrays.back();
        for (int i = 0; last && i < last->GetSize(); ++i) dropped = dropped || last->GetAtCell(i);
        delete last;
        columnArrays.pop_back();
    }
    columnHeader.SafeRemoveAt(kMaxCols + 1, columnHeader.GetSize());
    columns = std::min(columns + n, kMaxCols);
    if (dropped) warning = kMsgDataOutsideRange;
}

void QDSpreadSheetDocument::DeleteRows(int row, int n) {
    if (row < 1 || row > rows || n <= 0) return;
    // The count is cut to the rows that exist: deleting 5 rows from row 8 of 10 removes 3.
    // Deleting every row leaves one empty row through Validate.
    n = std::min(n, rows - row + 1);
    rowHeader.SafeRemoveAt(row, n);
    for (QDSpreadCellArray* c : columnArrays)
        if (c) c->SafeRemoveAt(row - 1, n);
    rows = std::max(0, rows - n);
    Validate();
}

void QDSpreadSheetDocument::DeleteColumns(int col, int n) {
    if (col < 1 || col > columns || n <= 0) return;
    n = std::min(n, columns - col + 1);
    columnHeader.SafeRemoveAt(col, n);
    // The end is limited to the arrays present, as trailing empty columns may have none. The
    // arrays are deleted first because erase only drops the pointers.
    const int first = col - 1, last = std::min(first + n, ColumnArrayCount());
    for (int i = first; i < last; ++i) delete columnArrays[static_cast<size_t>(i)];
    if (first < last) columnArrays.erase(columnArrays.begin() + first, columnArrays.begin() + last);
    columns = std::max(0, columns - n);
    Validate();
}

void QDSpreadSheetDocument::InsertRows(const QDCellRange& range) {
    QDCellRange r(range);
    r.MakeFullRowSelection();
    int n = r.Height();
    // With room for 2 more rows, a request for 5 shows the message and inserts 2. A full sheet
    // gets the message and stays unchanged.
    if (rows + n > kMaxRows) {
        SSErrWin(kMsgCannotAddRowOrColumn);
        n = kMaxRows - rows;
    }
    if (n <= 0) return;
    // The range is cut to the rows really inserted, so that references shift by the same amount as
    // the cells.
    r.AbsRow1(r.AbsRow0() + n - 1);
    // References are adjusted while the cells are still in their old places; the adjustment is
    // described in terms of the sheet before the move.
    AdjustReferences(r, n, 0);
    InsertRows(r.AbsRow0(), n);
    SendChangedData();
}

void QDSpreadSheetDocument::InsertColumns(const QDCellRange& range) {
    QDCellRange r(range);
    r.MakeFullColSelection();
    int n = r.Width();
    if (columns + n > kMaxCols) {
        SSErrWin(kMsgCannotAddRowOrColumn);
        n = kMaxCols - columns;
    }
    if (n <= 0) return;
    r.AbsCol1(r.AbsCol0() + n - 1);
    AdjustReferences(r, 0, n);
    InsertColumns(r.AbsCol0(), n);
    SendChangedData();
}

void QDSpreadSheetDocument::DeleteRows(const QDCellRange& range) {
    QDCellRange r(range);
    r.MakeFullRowSelection();
    // A negative shift stands for a deletion. As with insertion, this comes before the cells go.
    AdjustReferences(r, -r.Height(), 0);
    DeleteRows(r.AbsRow0(), r.Height());
    SendChangedData();
}

void QDSpreadSheetDocument::DeleteColumns(const QDCellRange& range) {
    QDCellRange r(range);
    r.MakeFullColSelection();
    AdjustReferences(r, 0, -r.Width());
    DeleteColumns(r.AbsCol0(), r.Width());
    SendChangedData();
}

// Visits every stored cell of the sheet and not just the moved ones, since a formula anywhere may
// refer into the changed range.
void QDSpreadSheetDocument::AdjustReferences(const QDCellRange& range, int rowShift, int colShift) {
    QDCellAdjustment adj(range, QDCellReference(rowShift, colShift));
    for (QDSpreadCellArray* c : columnArrays)
        for (int i = 0; c && i < c->GetSize(); ++i) c->Handle(i).AdjustReferences(adj);
}

// Memory is checked before each larger step. A false answer means that the sheet was left alone or
// holds only part of the other, so the result must be tested; copying a sheet onto itself counts
// as done.
bool QDSpreadSheetDocument::Copy(const QDSpreadSheetDocument* other) {
    if (!other || other == this) return true;
    if (!SpreadSheetMemoryCheckAndError()) return false;
    defaultCell = other->defaultCell.Get();
    DestroyCells();
    for (int i = 0; i < other->ColumnArrayCount(); ++i) {
        if (!SpreadSheetMemoryCheckAndError()) return false;
        const QDSpreadCellArray* from = other->GetColumn(i);
        QDSpreadCellArray* to = nullptr;
        if (from) {
            to = new QDSpreadCellArray;
            to->Copy(from);
        }
        columnArrays.push_back(to);
    }
    rows = other->rows;
    columns = other->columns;
    // The copy takes its own hold on the same chart; the chart itself is not duplicated.
    SetActiveGraph(other->activeGraph);
    if (!SpreadSheetMemoryCheckAndError()) return false;
    columnHeader.Copy(&other->columnHeader);
    columnHeader.SetDefaultWidth(other->columnHeader.GetDefaultWidth());
    if (!SpreadSheetMemoryCheckAndError()) return false;
    rowHeader.Copy(&other->rowHeader);
    rowHeader.SetDefaultWidth(other->rowHeader.GetDefaultWidth());
    return true;
}

QDSpreadSheetDocument& QDSpreadSheetDocument::operator=(const QDSpreadSheetDocument& other) {
    Copy(&other);
    return *this;
}

// The block moves to the top left corner: for rows 3 to 5 and columns 2 to 3, source cell (4, 3)
// becomes (2, 2). Only cells are copied, not headers or the default cell, and this sheet's own
// cells are gone even when src is null.
bool QDSpreadSheetDocument::Copy(const QDSpreadSheetDocument* src, const QDCellRange& range) {
    DestroyCells();
    if (!src) return true;
    const QDCellRange r = range.Abs();
    const int row0 = r.AbsRow0(), col0 = r.AbsCol0();
    const int lastRow = std::min(src->rows, r.AbsRow1()), lastCol = std::min(src->columns, r.AbsCol1());
    for (int col = col0; col <= lastCol; ++col) {
        if (!SpreadSheetMemoryCheckAndError()) return false;
        const QDSpreadCellArray* from = src->GetColumn(col - 1);
        // A column without cells in the range gets no array; its place is kept by the null entries
        // added below.
        if (!from || from->GetSize() < row0) continue;
        auto* to = new QDSpreadCellArray;
        const int end = std::min(lastRow, from->GetSize());
        // The source's own cell is passed on, not a clone.
        for (int row = row0; row <= end; ++row) to->SetAtCell(row - row0, from->GetAtCell(row - 1));
        SetColumn(col - col0, to);
    }
    // A range wholly outside the source gives 0 here, and Validate then makes it a single empty
    // cell.
    rows = std::max(0, lastRow - row0 + 1);
    columns = std::max(0, lastCol - col0 + 1);
    // Trailing empty columns need entries too, because WriteRawData lowers columns to the number
    // of arrays and would lose them.
    if (ColumnArrayCount() < columns) columnArrays.resize(static_cast<size_t>(columns), nullptr);
    Validate();
    return true;
}

void QDSpreadSheetDocument::SendChangedData() {
    if (QDMainFrame* frame = QDWindow::GetMainFrame()) {
        if (KitMessageQueue* queue = KitThing::MessageQueue()) {
            KitMessage m(MsgDocumentChanged, frame);
            m.pointer = static_cast<QDDocument*>(this);
            queue->Fold(&m);
        }
    }
    // The warning comes last, after the change has been announced, so an edit that dropped cells
    // is reported once it is complete.
    if (warning) PushWarningMessage(warning);
}

bool QDSpreadSheetDocument::IsModified() {
    if (!modified) return false;
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame) return true;
    const QDModuleWindow* current = frame->ActiveWindow();
    const unsigned char type = current ? current->ModuleType() : 0;
    // In the picture plot modules an edit alone does not count: the sheet is modified only if some
    // cell, outside the last column, has a value.
    if (type == kDocPlotGraphModule || type == kDocPlotSheetModule) {
        modified = false;
        // The picture plot's last column (t) does not count.
        for (int col = 1; col < columns; ++col)
            for (int row = 1; row <= rows; ++row)
                if (const SheetDataCell* c = GetDataCell(row, col); c && c->HasValue()) return true;
        return false;
    }
    // A sheet of one empty cell has nothing worth saving, even after edits.
    if (rows == 1 && columns == 1) {
        const SheetDataCell* only = GetDataCell(1, 1);
        if (!only || only->GetDataType() == SheetDataCell::KindEmpty) return false;
    }
    if (rows == 0 && columns == 0) return false;
    return modified;
}

// The order of the fields is the contract with ReadRawData: extent, series direction, headers,
// color link, two chart words, columns, chart, default cell. A change here needs the same change
// there, tied to a stored version so that older files still load.
void QDSpreadSheetDocument::WriteRawData(QDWriteFile& file) {
    columns = std::min(columns, ColumnArrayCount());
    modified = false;
    const COMPRESSION_Type previous =
        file.WriteAndSetCompressionFlag(SheetPicturePlotOpen() ? COMPRESSION_NONE : COMPRESSION_LZ);
    file.WriteWord(static_cast<unsigned short>(rows));
    file.WriteWord(static_cast<unsigned short>(columns));
    file.WriteByte(graphAsRows ? 1 : 0);
    columnHeader.Write(file);
    rowHeader.Write(file);
    file.WriteByte(colorLink ? 1 : 0);
    // The marking of the active chart's data range, which its own record
    // leaves out.
    const SheetChartHooks& charts = sheetChartHooks();
    // The same answer decides the two words here and the presence byte after the columns, so both
    // always describe the same chart or none.
    const bool chart = activeGraph && charts.write && charts.dataRange;
    const QDCellRange data = chart ? charts.dataRange(activeGraph) : QDCellRange();
    file.WriteWord(static_cast<unsigned short>(chart ? data.separateCount : 0));
    file.WriteWord(static_cast<unsigned short>(chart ? data.separateKind : 0));
    for (int i = 0; i < columns && file.IsNotError(); ++i) {
        QDSpreadCellArray* c = GetColumn(i);
        // A presence byte goes before each column, so an empty one costs a single byte.
        file.WriteByte(c ? 1 : 0);
        if (c) c->Write(file);
    }
    if (file.IsNotError()) {
        file.WriteByte(chart ? 1 : 0);
        if (chart) charts.write(file, activeGraph);
        if (defaultCell) defaultCell->Write(file);
    }
    // The earlier compression setting comes back even after an error, because the file may go on
    // to other objects.
    file.SetCompress(previous);
}

void QDSpreadSheetDocument::Read(QDReadFile& file) {
    // The old content goes before anything is read, so a failed load never leaves old and new
    // cells mixed.
    Destroy();
    needsEvaluation = true;
    QDDocument::Read(file);
    if (file.ErrorFlag()) return;
    const int stored = VersionRead();
    // The sheet's stored version is set on the file while its parts are read, and the previous one
    // is put back at the end.
    const short previousVersion = file.SetObjectVersion(static_cast<short>(stored));
    COMPRESSION_Type previous = COMPRESSION_NONE;
    // Streams before version 3 have no compression flag; reading one there would take a byte of
    // the data that follows.
    if (stored >= kDocCompressionVersion) previous = file.ReadAndSetCompressionFlag();
    ReadRawData(file, stored);
    if (stored >= kDocCompressionVersion) file.SetCompress(previous);
    file.SetObjectVersion(previousVersion);
}

void QDSpreadSheetDocument::ReadRawData(QDReadFile& file, int version) {
    const int storedRows = file.ReadWord();
    const int storedCols = file.ReadWord();
    if (file.ErrorFlag()) return;
    // An extent past the grid comes only from a damaged stream.
    if (storedRows > kMaxRows || storedCols > kMaxCols) {
        file.SetErrorCode(QDFile::ErrDataError);
        return;
    }
    rows = storedRows;
    columns = storedCols;
    graphAsRows = file.ReadByte() != 0;
    columnHeader.Read(file);
    rowHeader.Read(file);
    if (file.ErrorFlag()) return;
    // Fields added later are read only from versions that have them; older sheets get color link
    // off and keep the chart words they had.
    colorLink = version >= kDocColorLinkVersion ? file.ReadByte() != 0 : false;
    if (version >= kDocChartWordsVersion) {
        chartSeparateCount = file.ReadWord();
        chartSeparateKind = file.ReadWord();
    }
    for (int i = 0; i < columns; ++i) {
        // Low memory is turned into a file error, so it ends the load by the same path as a
        // damaged stream.
        if (!CheckMalloc(kDocColumnMemory)) file.SetErrorCode(QDFile::ErrInsufficientMemory);
        if (file.ErrorFlag()) return;
        const signed char present = file.ReadByte();
        if (file.ErrorFlag()) return;
        if (!present) continue;
        auto* c = new QDSpreadCellArray;
        // The array is handed to the sheet before its cells are read, so it is freed with the
        // sheet if the reading fails.
        SetColumn(i, c);
        c->Read(file);
    }
    columns = storedCols;
    Validate();
    // SetColumn and Validate only restore stored data here, so a sheet just loaded does not count
    // as edited.
    modified = false;
    const signed char chart = file.ReadByte();
    if (file.ErrorFlag()) return;
    if (chart) {
        // Without the charts the record cannot be passed over: the reading
        // ends before it, keeping the cells.
        const SheetChartHooks& charts = sheetChartHooks();
        if (!charts.read) return;
        SpreadsheetGraphDescription* read = charts.read(file, chartSeparateCount, chartSeparateKind);
        if (!read || file.ErrorFlag()) {
            if (read && charts.release) charts.release(read);
            return;
        }
        SetActiveGraph(read);
        // SetActiveGraph has taken its own hold, so the one that came from reading is given back
        // and the sheet remains the chart's holder.
        if (charts.release) charts.release(read);
    }
    if (version >= kDocDefaultCellVersion) {
        // Reading a record starts a cell unshared, so it is read into a copy
        // that the handle then holds: read in place, the held cell would lose
        // its holder count and be freed while a shared copy still used it.
        if (SheetCell* d = defaultCell.Get()) {
            SheetCell* fresh = d->Clone();
            fresh->Read(file);
            defaultCell = fresh;
        }
    }
}

QDSequenceableObject* SpreadSheetFactory::CreateObjectOfType(int type) {
    if (type != QDSpreadSheetDocument::kStoredType) return nullptr;
    // One by one is enough, since Read destroys the content and takes the extent from the stream.
    return static_cast<QDDocument*>(new QDSpreadSheetDocument(1, 1));
}

SheetCell* QDSpreadSheetRowIterator::operator[](int i) const {
    // Both i and the iterator's row count from 0 here, as they go straight to the arrays, unlike
    // the document's GetAtCell.
    const QDSpreadCellArray* c = doc ? doc->GetColumn(i) : nullptr;
    return c ? c->GetAtCell(row) : nullptr;
}
