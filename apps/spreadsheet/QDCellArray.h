// Arrays of counted cells: a sheet column, and the header arrays of
// format cells for the columns and the rows. An array holds its cells
// through PSheetCell handles, so arrays copied for the clipboard or undo
// share their cells until one side writes.
#pragma once

#include <cstddef>
#include <vector>

#include "apps/spreadsheet/PSheetCell.h"

class QDReadFile;
class QDWriteFile;

class QDCellArray {
public:
    explicit QDCellArray(int growBy = 1) : growBy(growBy) {}
    virtual ~QDCellArray() = default;
    QDCellArray(const QDCellArray&) = delete;
    QDCellArray& operator=(const QDCellArray&) = delete;

    // The entry, or null outside 0..count-1.
    SheetCell* GetAtCell(int i) const;
    // Holds c at i (null empties the entry), growing the array to i + 1
    // entries; the previous entry is released. Nothing for a negative i or
    // the entry itself.
    void SetAtCell(int i, SheetCell* c);
    // Releases entries first..last; the entries stay, empty.
    void Destroy(int first, int last);
    // Releases every entry and empties the array.
    void Destroy() { cells.clear(); }
    // When i < count: n cut to count - i, released and removed.
    void SafeRemoveAt(int i, int n);
    // When i < count: n empty entries inserted at i.
    void SafeInsertAt(int i, int n);
    int GetSize() const { return static_cast<int>(cells.size()); }
    PSheetCell& Handle(int i) { return cells[static_cast<std::size_t>(i)]; }

protected:
    std::vector<PSheetCell> cells;
    int growBy;
};

class QDSpreadSheetArray : public QDCellArray {
public:
    // Arrays read from a stream never hold more than maxEntries entries.
    QDSpreadSheetArray(short defaultWidth, int maxEntries) : defaultWidth(defaultWidth), maxEntries(maxEntries) {}

    // Shares the other array's cells (all, or entries first..last).
    void Copy(const QDSpreadSheetArray* other);
    void Copy(const QDSpreadSheetArray* other, int first, int last);
    void DeleteRow(int i, int n) { SafeRemoveAt(i, n); }
    void InsertRow(int i, int n) { SafeInsertAt(i, n); }

    // Word n, then per entry byte 1 and the cell's record, or byte 0;
    // stops at the first file error.
    virtual void Write(QDWriteFile& file);
    // Refuses, as a file error, a count above the array's limit or beyond
    // the stream's bytes; an entry that fails keeps what was read before it.
    virtual void Read(QDReadFile& file);
    virtual SheetCell* ReadCell(QDReadFile& file);

    short GetDefaultWidth() const { return defaultWidth; }
    void SetDefaultWidth(short w) { defaultWidth = w; }
    int MaxEntries() const { return maxEntries; }

protected:
    short defaultWidth;
    int maxEntries;
};

// One column of the sheet: data cells by row - 1.
class QDSpreadCellArray : public QDSpreadSheetArray {
public:
    static constexpr int kMaxCells = 999;
    QDSpreadCellArray() : QDSpreadSheetArray(0, kMaxCells) {}
    SheetCell* ReadCell(QDReadFile& file) override;
};

// Format cells of the columns (or rows) by their number; entry 0 is the
// label strip.
class QDSpreadSheetHeader : public QDSpreadSheetArray {
public:
    QDSpreadSheetHeader(short defaultWidth, int maxEntries) : QDSpreadSheetArray(defaultWidth, maxEntries) {}

    // The entry's width, or the default width for a missing entry.
    int GetWidth(int i) const;
    // Sets an existing entry's width (capped at 160); a missing one is not
    // made.
    void SetHeaderWidth(int i, int w);
    // Pixel position of index a's left edge relative to index b's.
    int LeftOffset(int a, int b) const;
    // The index whose span holds offset, measured from index start's left
    // edge (a span's right edge belongs to it); never below 0.
    int IndexFromOffset(int offset, int start) const;
};
