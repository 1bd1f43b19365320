/*
 * Implements a single cell reference: text conversion, comparison, offsets and streaming. Row and
 * column are signed shorts whose negative values mark absolute parts, and 0 is a header or invalid
 * part. Most operations therefore work on magnitudes and put the mark back through
 * QDCellRange::Marked. While a picture plot is active, text output switches to other column
 * letters and another last row number. The offset functions differ in how they treat marks and the
 * grid's edge, so they are not interchangeable.
 */
#include "apps/spreadsheet/QDCellReference.h"

#include <cstdio>

#include "apps/spreadsheet/QDCellRange.h"
#include "core/storage/ClibVariables.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

namespace {

using sheetgrid::Clamp;
using sheetgrid::Magnitude;
// Null until a source is set; PicturePlotRowLimit then relies on the variable alone.
PicturePlotRowLimitSource picturePlotRowLimit = nullptr;
// The row limit while only the picture plot's variable tells it runs.
constexpr int kPicturePlotVariableRows = 50;



// The picture-plot sheet names its columns by their stored value.
char PicturePlotLetter(int col) {
    switch (col) {
    case 3:
    case -3:
        return 't';
    case 2:
    case -2:
    case 64:
    case -25:
        return 'y';
    default:
        return 'x';
    }
}

} // namespace

// Letters have no zero digit, hence the col - 1: 28 gives 27 / 26 = 1 for A, then 27 % 26 = 1 for
// B, so AB; 26 stays Z. Expects col of at least 1 and returns the end without a terminator.
char* ColToAlphaDigit(int col, char* out) {
    if (col > 26) out = ColToAlphaDigit((col - 1) / 26, out);
    *out++ = static_cast<char>('A' + (col - 1) % 26);
    return out;
}

char* int_to_alpha(int col, char* out) {
    char* end = ColToAlphaDigit(col, out);
    *end = '\0';
    return end;
}

int ColumnDigit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
    if (c >= 'a' && c <= 'z') return c - 'a' + 1;
    return -1;
}

int RowDigit(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

// Sets sign to -1 for a mark, 1 otherwise, and returns the first character after the mark. The
// second byte is looked at only when the first is 0xED, so an empty string is not read past its
// terminator.
char* ParseAbsChar(char* p, int* sign) {
    if (p[0] == '$') {
        *sign = -1;
        return p + 1;
    }
    if (static_cast<unsigned char>(p[0]) == 0xED && static_cast<unsigned char>(p[1]) == 0xEB) {
        *sign = -1;
        return p + 2;
    }
    *sign = 1;
    return p;
}

void SetPicturePlotRowLimitSource(PicturePlotRowLimitSource source) { picturePlotRowLimit = source; }

// A negative answer means no picture plot, while 0 is a valid limit.
int PicturePlotRowLimit() {
    const int limit = picturePlotRowLimit ? picturePlotRowLimit() : -1;
    if (limit >= 0) return limit;
    // A running picture plot keeps this variable while its window exists.
    char folder[] = "@APLWORK";
    char name[] = "@PPMODE";
    int32_t mode = 0;
    // Only the call's result matters; the value read into mode is not used.
    return ClibReadValINT(folder, name, &mode) == 0 ? kPicturePlotVariableRows : -1;
}

void QDCellReference::AbsRow(int r) { row = QDCellRange::Marked(row, r); }
void QDCellReference::AbsCol(int c) { col = QDCellRange::Marked(col, c); }

void QDCellReference::ClipRowToGrid() { row = Clamp(row, sheetgrid::kRows); }
void QDCellReference::ClipColToGrid() { col = Clamp(col, sheetgrid::kCols); }

// Allows 0, unlike a clamp to real cells, and turns absolute parts into 0 because they are
// negative.
void QDCellReference::Clip() {
    if (row < 0) row = 0;
    if (row > sheetgrid::kRows) row = sheetgrid::kRows;
    if (col < 0) col = 0;
    if (col > sheetgrid::kCols) col = sheetgrid::kCols;
}

QDCellReference::operator QDString() const {
    const int rowLimit = PicturePlotRowLimit();
    const bool picturePlot = rowLimit >= 0;
    char text[24];
    char* p = text;
    if (col == 0) {
        *p++ = '?';
    } else {
        if (col < 0) *p++ = '$';
        if (picturePlot)
            *p++ = PicturePlotLetter(col);
        else
            p = ColToAlphaDigit(Magnitude(col), p);
    }
    if (row == 0) {
        *p++ = '?';
    } else {
        if (row < 0) *p++ = '$';
        const int r = Magnitude(row);
        // In a picture plot the grid's last row stands for the end of the data and prints as the
        // limit.
        p += std::snprintf(p, text + sizeof text - p, "%d", picturePlot && r == sheetgrid::kRows ? rowLimit : r);
    }
    *p = '\0';
    return QDString(text);
}

bool QDCellReference::operator==(const QDCellReference& o) const {
    return Magnitude(row) == Magnitude(o.row) && Magnitude(col) == Magnitude(o.col);
}

// Tests both parts at once, so it is not the counterpart of <, which orders by column and then
// row. Row 5, column 1 is < row 1, column 2, but not <= it.
bool QDCellReference::operator<=(const QDCellReference& o) const {
    return Magnitude(row) <= Magnitude(o.row) && Magnitude(col) <= Magnitude(o.col);
}

bool QDCellReference::operator>=(const QDCellReference& o) const {
    return Magnitude(row) >= Magnitude(o.row) && Magnitude(col) >= Magnitude(o.col);
}

bool QDCellReference::operator<(const QDCellReference& o) const {
    if (Magnitude(col) != Magnitude(o.col)) return Magnitude(col) < Magnitude(o.col);
    return Magnitude(row) < Magnitude(o.row);
}

bool QDCellReference::operator>(const QDCellReference& o) const {
    if (Magnitude(col) != Magnitude(o.col)) return Magnitude(col) > Magnitude(o.col);
    return Magnitude(row) > Magnitude(o.row);
}

// True when the cell is left of or above the range. A cell left of it and below it satisfies both
// < and >.
bool QDCellReference::operator<(const QDCellRange& r) const {
    return Magnitude(col) < Magnitude(r.col0) || Magnitude(row) < Magnitude(r.row0);
}

bool QDCellReference::operator>(const QDCellRange& r) const {
    return Magnitude(col) > Magnitude(r.col1) || Magnitude(row) > Magnitude(r.row1);
}

QDCellReference& QDCellReference::operator+=(const QDCellReference& d) {
    row = Clamp(row + d.row, sheetgrid::kRows);
    col = Clamp(col + d.col, sheetgrid::kCols);
    return *this;
}

// Gives a plain signed offset, which is not clamped and may be negative.
QDCellReference QDCellReference::Difference(const QDCellReference& d) const {
    return QDCellReference(row - d.row, col - d.col);
}

// Absolute and header parts stay put. Row 3 with an offset of -5 gives -2, outside the grid, and
// becomes 0.
void QDCellReference::Shift(const QDCellReference& d) {
    if (row > 0) {
        const int r = row + d.row;
        row = static_cast<short>(r >= 1 && r <= sheetgrid::kRows ? r : 0);
    }
    if (col > 0) {
        const int c = col + d.col;
        col = static_cast<short>(c >= 1 && c <= sheetgrid::kCols ? c : 0);
    }
}

void QDCellReference::Move(const QDCellReference& d) {
    // A header part (0) names no particular row or column: only an offset
    // moves it into the grid.
    if (row != 0 || d.row != 0) row = QDCellRange::Marked(row, Clamp(Magnitude(row) + d.row, sheetgrid::kRows));
    if (col != 0 || d.col != 0) col = QDCellRange::Marked(col, Clamp(Magnitude(col) + d.col, sheetgrid::kCols));
}

// Carries overflow instead of cutting it: rows past the end continue in the next column, columns
// past the end in the next row. What does not fit ends at the last cell. Marks are lost, as the
// result is built from magnitudes.
void QDCellReference::Wrap(const QDCellReference& d) {
    int r = Magnitude(row) + d.row;
    int c = Magnitude(col) + d.col;
    while (r >= 1000 && c < sheetgrid::kCols) {
        r -= sheetgrid::kRows;
        c += 1;
    }
    while (c > sheetgrid::kCols) {
        if (r >= sheetgrid::kRows) {
            r = sheetgrid::kRows;
            c = sheetgrid::kCols;
            break;
        }
        r += 1;
        c -= sheetgrid::kCols;
    }
    if (r >= 1000) {
        r = sheetgrid::kRows;
        c = sheetgrid::kCols;
    }
    row = static_cast<short>(r);
    col = static_cast<short>(c);
}

// Expects the range's corners ordered by magnitude; a cell outside keeps its value and marks.
bool QDCellReference::Invalidate(const QDCellRange& range) {
    const int r = Magnitude(row), c = Magnitude(col);
    if (r < Magnitude(range.row0) || r > Magnitude(range.row1) || c < Magnitude(range.col0) ||
        c > Magnitude(range.col1))
        return false;
    row = col = 0;
    return true;
}

void QDCellReference::Write(QDWriteFile& file) const {
    if (file.ErrorFlag()) return;
    // The sign survives the unsigned word: -3 is written as 65533 and Read's cast to short
    // restores it.
    file.WriteWord(static_cast<unsigned short>(row));
    file.WriteWord(static_cast<unsigned short>(col));
}

void QDCellReference::Read(QDReadFile& file) {
    if (file.ErrorFlag()) return;
    const short r = static_cast<short>(file.ReadWord());
    const short c = static_cast<short>(file.ReadWord());
    // Both words are read before either is stored, so a failed read leaves the reference
    // unchanged.
    if (file.ErrorFlag()) return;
    row = r;
    col = c;
}
