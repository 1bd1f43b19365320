/*
 * Keeps a rectangle as two corners whose sign marks an absolute part and whose 0 stands for a
 * header. Constructors order the corners by magnitude and stretch header ranges, while Set,
 * SetFirst and Read store values as they come. Shifting, moving, invalidating and streaming split
 * the range into two references, let each do its own part and store them back. Ordering comes
 * before header expansion, since expansion looks only at the first corner.
 */
#include "apps/spreadsheet/QDCellRange.h"

#include <algorithm>
#include <utility>

#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

namespace {

using sheetgrid::Clamp;
using sheetgrid::Magnitude;

} // namespace

QDCellRange::QDCellRange(int r0, int c0, int r1, int c1) {
    Set(r0, c0, r1, c1);
    RelativeNormalize();
}

QDCellRange::QDCellRange(const QDCellReference& a, const QDCellReference& b, int count, int kind)
    : QDCellRange(a.row, a.col, b.row, b.col) {
    separateCount = count;
    separateKind = kind;
}

// The target keeps its own separateFlag; a copy-constructed range starts with 0.
QDCellRange& QDCellRange::operator=(const QDCellRange& o) {
    row0 = o.row0;
    col0 = o.col0;
    row1 = o.row1;
    col1 = o.col1;
    separateCount = o.separateCount;
    separateKind = o.separateKind;
    return *this;
}

bool QDCellRange::operator==(const QDCellRange& o) const { return First() == o.First() && Second() == o.Second(); }

void QDCellRange::Set(int r0, int c0, int r1, int c1) {
    row0 = static_cast<short>(r0);
    col0 = static_cast<short>(c0);
    row1 = static_cast<short>(r1);
    col1 = static_cast<short>(c1);
}

void QDCellRange::FullRange() {
    Set(0, 0, 0, 0);
    separateCount = separateKind = 0;
    separateFlag = 0;
}

// Rows and columns are swapped independently, so any two opposite corners become top left and
// bottom right. The sign travels with its value.
void QDCellRange::OrderByMagnitude() {
    if (Magnitude(row0) > Magnitude(row1)) std::swap(row0, row1);
    if (Magnitude(col0) > Magnitude(col1)) std::swap(col0, col1);
}

// Needs the 0 in the first corner: rows 5 and 0 are ordered to 0 and 5, then become 0 to the last
// row.
void QDCellRange::ExpandHeaders() {
    if (col0 == 0) col1 = sheetgrid::kCols;
    if (row0 == 0) row1 = sheetgrid::kRows;
}

// Works on signed values, so a negative corner is taken as a header: columns -3..5 become all
// columns.
void QDCellRange::Normalize() {
    if (row0 > row1) std::swap(row0, row1);
    if (col0 > col1) std::swap(col0, col1);
    if (col0 <= 0) {
        col0 = 1;
        col1 = sheetgrid::kCols;
    }
    if (row0 <= 0) {
        row0 = 1;
        row1 = sheetgrid::kRows;
    } else {
        row1 = Clamp(row1, sheetgrid::kRows);
    }
    col1 = Clamp(col1, sheetgrid::kCols);
}

void QDCellRange::RelativeNormalize() {
    OrderByMagnitude();
    ExpandHeaders();
}

void QDCellRange::RelativeNormalizeNoHeaderExpand() { OrderByMagnitude(); }

QDCellRange::operator QDString() const {
    // Ordered by magnitude: ordering by signed value would take absolute
    // corners for headers and lose their marks.
    QDCellRange r(*this);
    r.RelativeNormalize();
    QDString text = static_cast<QDString>(r.First());
    // The comparison ignores marks, so corners naming the same cell print once, with the first
    // corner's marks.
    if (r.First() != r.Second()) {
        text += ":";
        text += static_cast<QDString>(r.Second());
    }
    return text;
}

// Accepts both spellings of all columns, a first column of 0 or 1 to the last with or without
// marks.
bool QDCellRange::IsFullRowSelection() const {
    return col0 == 0 || (Magnitude(col0) == 1 && Magnitude(col1) == sheetgrid::kCols);
}

bool QDCellRange::IsFullColSelection() const {
    return row0 == 0 || (Magnitude(row0) == 1 && Magnitude(row1) == sheetgrid::kRows);
}

void QDCellRange::MakeFullRowSelection() {
    col0 = 1;
    col1 = sheetgrid::kCols;
}

void QDCellRange::MakeFullColSelection() {
    row0 = 1;
    row1 = sheetgrid::kRows;
}

// Compares signed values, so it suits unmarked references; a corner still at 0 stays 0 as the low
// end.
void QDCellRange::Union(const QDCellReference& r) {
    row0 = std::min(row0, r.row);
    col0 = std::min(col0, r.col);
    row1 = std::max(row1, r.row);
    col1 = std::max(col1, r.col);
}

// Drops marks and turns each 0 into 1, so a range of all zeros becomes the single cell (1, 1).
QDCellRange QDCellRange::Abs() const {
    QDCellRange r(*this);
    r.Set(AbsRow0(), AbsCol0(), row1 == 0 ? 1 : AbsRow1(), col1 == 0 ? 1 : AbsCol1());
    r.OrderByMagnitude();
    return r;
}

// Changes only relative parts, and a part pushed off the grid becomes 0; Move takes absolute parts
// along and clamps instead.
void QDCellRange::Shift(const QDCellReference& d) {
    OrderByMagnitude();
    QDCellReference a = First(), b = Second();
    a.Shift(d);
    b.Shift(d);
    SetFirst(a);
    SetSecond(b);
}

void QDCellRange::Move(const QDCellReference& d) {
    OrderByMagnitude();
    QDCellReference a = First(), b = Second();
    a.Move(d);
    b.Move(d);
    SetFirst(a);
    SetSecond(b);
}

// A low corner of 0 admits header references as well as real cells.
bool QDCellRange::Contains(const QDCellReference& r) const {
    const int rr = Magnitude(r.row), rc = Magnitude(r.col);
    return rr >= Magnitude(row0) && rr <= Magnitude(row1) && rc >= Magnitude(col0) && rc <= Magnitude(col1);
}

bool QDCellRange::Invalidate(const QDCellRange& r) {
    QDCellReference a = First(), b = Second();
    // Both calls are made before the results are combined; joining them with && directly would
    // skip the second corner when the first lies outside.
    const bool first = a.Invalidate(r);
    const bool second = b.Invalidate(r);
    SetFirst(a);
    SetSecond(b);
    return first && second;
}

void QDCellRange::Write(QDWriteFile& file) const {
    First().Write(file);
    if (!file.ErrorFlag()) Second().Write(file);
}

// Corners are stored as read, without ordering. A corner whose read fails keeps its old value,
// even if the other was replaced.
void QDCellRange::Read(QDReadFile& file) {
    QDCellReference a = First(), b = Second();
    a.Read(file);
    if (!file.ErrorFlag()) b.Read(file);
    SetFirst(a);
    SetSecond(b);
}
