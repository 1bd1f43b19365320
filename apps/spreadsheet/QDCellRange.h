// A rectangle of the grid given by two corner references, with the grid
// view's separate-marking words carried along. A first corner column of 0
// means whole rows, a first row of 0 whole columns.
#pragma once

#include "apps/spreadsheet/QDCellReference.h"

class QDCellRange {
public:
    QDCellRange() = default;
    // Each pair is ordered by magnitude (values keep their signs); a first
    // column or row of 0 stretches the range over all columns or rows.
    QDCellRange(int r0, int c0, int r1, int c1);
    QDCellRange(const QDCellReference& a, const QDCellReference& b, int count, int kind);
    QDCellRange(const QDCellRange& other) { *this = other; }
    // Copies the corners and the selection words, not the flag.
    QDCellRange& operator=(const QDCellRange& other);
    // Equal magnitudes of all corners.
    bool operator==(const QDCellRange& other) const;
    bool operator!=(const QDCellRange& other) const { return !(*this == other); }

    QDCellReference First() const { return QDCellReference(row0, col0); }
    QDCellReference Second() const { return QDCellReference(row1, col1); }
    void SetFirst(const QDCellReference& r) { row0 = r.row; col0 = r.col; }
    void SetSecond(const QDCellReference& r) { row1 = r.row; col1 = r.col; }

    // Stores the corners as given.
    void Set(int r0, int c0, int r1, int c1);
    // The whole sheet.
    void FullRange();
    void InitCellReference() { FullRange(); }
    // Ordered by signed value and clamped into the grid (header corners
    // become the full rows or columns).
    void Normalize();
    void RelativeNormalize();
    void RelativeNormalizeNoHeaderExpand();

    operator QDString() const;

    bool IsFullRowSelection() const;
    bool IsFullColSelection() const;
    void MakeFullRowSelection();
    void MakeFullColSelection();
    void Union(const QDCellReference& r);

    int AbsRow0() const { return row0 == 0 ? 1 : Magnitude(row0); }
    int AbsCol0() const { return col0 == 0 ? 1 : Magnitude(col0); }
    int AbsRow1() const { return Magnitude(row1); }
    int AbsCol1() const { return Magnitude(col1); }
    void AbsRow0(int v) { row0 = Marked(row0, v); }
    void AbsCol0(int v) { col0 = Marked(col0, v); }
    void AbsRow1(int v) { row1 = Marked(row1, v); }
    void AbsCol1(int v) { col1 = Marked(col1, v); }
    int Width() const { return AbsCol1() - AbsCol0() + 1; }
    int Height() const { return AbsRow1() - AbsRow0() + 1; }

    QDCellRange Abs() const;
    void Shift(const QDCellReference& d);
    void Move(const QDCellReference& d);
    bool Contains(const QDCellReference& r) const;
    // Corners inside r become (0, 0); true only when both did.
    bool Invalidate(const QDCellRange& r);

    void Write(QDWriteFile& file) const;
    void Read(QDReadFile& file);

    static int Magnitude(int v) { return v < 0 ? -v : v; }
    // v's magnitude with the mark of old.
    static short Marked(int old, int v) { return static_cast<short>(old < 0 ? -Magnitude(v) : Magnitude(v)); }

    short row0 = 0;
    short col0 = 0;
    short row1 = 0;
    short col1 = 0;
    int separateCount = 0;
    int separateKind = 0;
    unsigned char separateFlag = 0;

private:
    void OrderByMagnitude();
    void ExpandHeaders();
};
