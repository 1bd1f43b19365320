// Sorting the rows of a range by one key column. Rows move whole inside the
// range: every column of it takes the same permutation, and formulas in
// moved rows follow their rows. The sort is all or nothing: a break or a
// memory stop, whether while ordering or while moving, leaves the sheet as
// it was. A progress bar shows in the status bar while it runs.
#pragma once

#include <vector>

#include "apps/spreadsheet/QDSheetTraverseVisitor.h"
#include "numbers/obcd.h"

class QDSheetSortColVisitor : public QDSheetTraverseVisitor {
public:
    // keyColumn 0 sorts by the range's first column.
    QDSheetSortColVisitor(QDSpreadSheetDocument* doc, const QDCellRange& range, bool ascending, int keyColumn);
    void SetAscending(bool ascending) { direction = ascending ? 1 : -1; }
    // A single cell becomes its whole column; whole columns (or rows from
    // the first to the last) are trimmed to what they hold.
    void SetArraySize();
    // Answers whether the sheet was sorted (false: it is unchanged).
    bool SortRange();
    // Rows a and b (1-based within the range) by the key column: -1, 0, 1
    // in the sort direction; an empty key always sorts last.
    int Compare(int a, int b, int key) const;

    int keyColumn = 0;
    int direction = 1;
    std::vector<unsigned short> order;
    std::vector<unsigned short> destination;
    short currentColumn = 0;

private:
    // The key cell of each row, read once before ordering.
    struct Key {
        int kind = 0;
        bool real = false;
        obcd value{};
        QDString shown;
    };
    void ReadKeys();
    // The status bar's progress bar follows the work done (ordering counts
    // 50 a row, moving 1 a cell); it is told only when the percentage grows.
    void AdvanceProgress(int by);
    int shownPercent = 0;
    // Every column of the range takes the permutation; false when stopped.
    bool MoveRows();
    std::vector<Key> keys;
    int firstRow = 1;
};
