// Walks over the cells that exist in a range in search order, stopping at
// the cell a subclass accepts: the trimming of whole rows and columns to
// what they hold, the search of the Find dialog, and the base of the sort.
#pragma once

#include "apps/spreadsheet/QDSpreadSheetVisitor.h"
#include "core/QDString.h"

// A data cell holding a non-empty text or a formula.
bool CellHasContent(const SheetCell* c);

// Finds the cells with content (non-empty text or a formula) of a range and
// the smallest block around them.
class QDSheetTrimRangeVisitor : public QDSpreadSheetDataVisitor {
public:
    QDSheetTrimRangeVisitor(QDSpreadSheetDocument* doc, const QDCellRange& range);
    void ApplyToCell(PSheetCell& cell) override;
    // Walks the range cut to the used extent; answers true when it holds
    // nothing.
    bool Walk();
    unsigned char wholeRowsOrColumns = 0;
    unsigned char found = 0;
    QDCellRange given;
    QDCellRange cut;
    QDCellRange result;
};

class QDSheetCompactRangeVisitor : public QDSheetTrimRangeVisitor {
public:
    QDSheetCompactRangeVisitor(QDSpreadSheetDocument* doc, const QDCellRange& range)
        : QDSheetTrimRangeVisitor(doc, range) {
        wholeRowsOrColumns = 0;
    }
};

class QDSheetTraverseVisitor : public QDSpreadSheetDataVisitor {
public:
    QDSheetTraverseVisitor(QDSpreadSheetDocument* doc, const QDCellRange& range)
        : QDSpreadSheetDataVisitor(doc), range(range) {
        create = 0;
    }
    // The existing cells of the range (trimmed first) in search order until
    // ApplyToCell sets found: the current position is then that cell, else
    // (-1, -1).
    void Traverse();
    QDCellRange range;
    unsigned char startAfterCurrent = 0;
    unsigned char byColumns = 0;
    unsigned char found = 0;
    int progressPosition = 0;
    int progressTotal = 0;

protected:
    // Stored back after ApplyToCell when write-back is on.
    virtual bool VisitCell(int row, int col);
};

class QDSheetFindCellVisitor : public QDSheetTraverseVisitor {
public:
    QDSheetFindCellVisitor(QDSpreadSheetDocument* doc, const QDCellRange& range) : QDSheetTraverseVisitor(doc, range) {
        progress = 1;
        byColumns = 1;
    }
    // The cell found after (or from) the current position, or (-1, -1).
    QDCellReference FindCell(QDString& text);
    void ApplyToCell(PSheetCell& cell) override;
    bool CompareString(PSheetCell& cell, const QDString& text) const;
    QDString text;
    unsigned char matchCase = 0;
    unsigned char entireCell = 0;
    unsigned char lookInValues = 1;
};
