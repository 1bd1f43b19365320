// The operations that write contents into a range: clearing, filling from
// one cell (references moved as if the cell were copied to each position)
// and filling a column with the elements of a list.
#pragma once

#include <vector>

#include "apps/spreadsheet/PSheetCell.h"
#include "apps/spreadsheet/QDSpreadSheetVisitor.h"

struct alg_expr_node;
class QDExpression;

// Empties the cells with content; cells keep their format.
class QDSheetClearVisitor : public QDSpreadSheetDataVisitor {
public:
    explicit QDSheetClearVisitor(QDSpreadSheetDocument* doc) : QDSpreadSheetDataVisitor(doc) { create = 0; }
    void ApplyToCell(PSheetCell& cell) override;
    unsigned char cleared = 0;
};

class QDSheetFillVisitor : public QDSpreadSheetDataVisitor {
public:
    // Each position p gets the template with its relative references moved
    // by (p - origin) + offset. With clone the template replaces the cell
    // (format too); otherwise the cell takes the template's contents and
    // keeps its colours.
    QDSheetFillVisitor(QDSpreadSheetDocument* doc, const QDCellReference& origin, const QDCellReference& offset,
                       SheetDataCell* templateCell, bool clone);
    void ApplyToCell(PSheetCell& cell) override;
    QDCellReference origin;
    QDCellReference offset;
    PSheetCell templateCell;
    unsigned char clone;
};

// The elements of a list down one column from start.
class QDSheetSequenceVisitor : public QDSpreadSheetDataVisitor {
public:
    QDSheetSequenceVisitor(QDSpreadSheetDocument* doc, const QDCellReference& start, const QDExpression& elements);
    ~QDSheetSequenceVisitor() override;
    // start's column from start down, one row per element, cut to the grid.
    QDCellRange GetRange() const;
    void ApplyToCell(PSheetCell& cell) override;
    QDCellReference start;
    unsigned short elementCount = 0;
    int nextIndex = 0;
    // Still set after the walk when the grid ended before the list did.
    unsigned char elementsLeftOver = 1;

private:
    alg_expr_node* list = nullptr;  // a private copy (malloc)
    std::vector<const alg_expr_node*> elements;
};
