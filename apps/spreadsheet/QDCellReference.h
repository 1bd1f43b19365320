// One cell of the 999 x 64 grid, or a whole row or column, as formulas and
// the grid name it. A part's sign is only the absolute ("$") mark: every
// comparison and position uses magnitudes. A 0 part means no particular row
// or column (a header); both 0 is the corner and also the reference that a
// deletion invalidated.
#pragma once

#include "core/QDString.h"

class QDReadFile;
class QDWriteFile;
class QDCellRange;

namespace sheetgrid {
constexpr int kRows = 999;
constexpr int kCols = 64;
inline int Magnitude(int v) { return v < 0 ? -v : v; }
// A part moved out of the grid: 0 or less becomes 1, past the end the end.
inline short Clamp(int v, int end) { return static_cast<short>(v <= 0 ? 1 : (v > end ? end : v)); }
} // namespace sheetgrid

// Text form of column numbers and references.
// Letters of col (1 "A", 26 "Z", 27 "AA", 64 "BL") without a terminator;
// answers the position after the last letter.
char* ColToAlphaDigit(int col, char* out);
// The same, terminated.
char* int_to_alpha(int col, char* out);
// "A".."Z" and "a".."z" give 1..26, anything else -1.
int ColumnDigit(char c);
// "0".."9" give 0..9, anything else -1.
int RowDigit(char c);
// Reads an absolute mark ("$" or the two-byte marker ED EB) at p: *sign is
// -1 after one and 1 otherwise; answers the position after the mark.
char* ParseAbsChar(char* p, int* sign);

// While a picture-plot window is open, references name its sheet's columns
// x, y and t, and row 999 reads as the number of data rows it uses. The
// application owning that window installs the source (there is no
// picture-plot window yet). Without an answer from it, the picture plot's
// variable "@PPMODE" of "@APLWORK" tells that it runs (row limit 50); else
// the ordinary letters are used. The source answers the row limit, or -1
// when no such window is open.
using PicturePlotRowLimitSource = int (*)();
void SetPicturePlotRowLimitSource(PicturePlotRowLimitSource source);
// The running picture plot's row limit, or -1 when there is none.
int PicturePlotRowLimit();

class QDCellReference {
public:
    QDCellReference() = default;
    QDCellReference(int r, int c) : row(static_cast<short>(r)), col(static_cast<short>(c)) {}

    // Magnitudes, with 0 read as 1.
    int AbsRow() const { return row == 0 ? 1 : (row < 0 ? -row : row); }
    int AbsCol() const { return col == 0 ? 1 : (col < 0 ? -col : col); }
    // Set a magnitude, keeping the part's absolute mark.
    void AbsRow(int r);
    void AbsCol(int c);

    bool InHeader() const { return row == 0 || col == 0; }
    bool AllHeader() const { return row == 0 && col == 0; }
    // Marks dropped, 0 read as 1.
    QDCellReference Abs() const { return QDCellReference(AbsRow(), AbsCol()); }

    void ClipRowToGrid();
    void ClipColToGrid();
    void ClipToGrid() { ClipRowToGrid(); ClipColToGrid(); }
    // A negative part becomes 0; parts past the grid its last row or column.
    void Clip();

    operator QDString() const;

    bool operator==(const QDCellReference& other) const;
    bool operator!=(const QDCellReference& other) const { return !(*this == other); }
    bool operator<=(const QDCellReference& other) const;
    bool operator>=(const QDCellReference& other) const;
    // Column first, then row.
    bool operator<(const QDCellReference& other) const;
    bool operator>(const QDCellReference& other) const;
    // Before the range in either direction / beyond it.
    bool operator<(const QDCellRange& range) const;
    bool operator>(const QDCellRange& range) const;

    // Adds d and clamps each part into the grid.
    QDCellReference& operator+=(const QDCellReference& d);
    QDCellReference Difference(const QDCellReference& d) const;
    // Moves the relative parts only; one that leaves the grid becomes 0.
    void Shift(const QDCellReference& d);
    // Moves every part, clamped to the grid, keeping the absolute marks.
    void Move(const QDCellReference& d);
    // Moves by d in reading order: rows run on into the next column and
    // columns into the next row; what cannot be placed sticks at (999, 64).
    void Wrap(const QDCellReference& d);
    // Becomes (0, 0) when the cell lies inside range.
    bool Invalidate(const QDCellRange& range);

    void Write(QDWriteFile& file) const;
    void Read(QDReadFile& file);

    short row = 0;
    short col = 0;
};
