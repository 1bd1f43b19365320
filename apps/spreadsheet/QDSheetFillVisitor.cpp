/*
 * Writes contents into ranges of the sheet. Each document operation normalises or computes its
 * range, builds a visitor and lets ApplyToRange call ApplyToCell for the positions, then sends the
 * changed data. Filling copies one template and moves its relative references by the distance from
 * the range's first cell plus a fixed offset; a sequence instead takes the next list element at
 * each call, so its result depends on the order of the walk. Written cells are obtained through
 * OwnContents or are fresh clones, which leaves shared originals as they were.
 */
#include "apps/spreadsheet/QDSheetFillVisitor.h"

#include <algorithm>
#include <cstdlib>

#include "apps/spreadsheet/QDCellAdjustment.h"
#include "apps/spreadsheet/QDSheetTraverseVisitor.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/QDSpreadSheetSelection.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SheetErrors.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/QDExpression.h"
#include "core/QDString.h"
#include "runtime/SystemState.h"

namespace {

// Relative references moved by d, wherever they point.
void ShiftBy(SheetDataCell* cell, const QDCellReference& d) {
    // A move by nothing leaves the references alone, so no adjustment is built.
    if (d.row == 0 && d.col == 0) return;
    QDCellAdjustment adj(QDCellRange(1, 1, sheetgrid::kRows, sheetgrid::kCols), d);
    cell->Shift(adj);
}

} // namespace

void QDSheetClearVisitor::ApplyToCell(PSheetCell& cell) {
    // Tested before OwnContents, so a cell without content is not given contents of its own for
    // nothing. The cast below relies on content being found in data cells only.
    if (!CellHasContent(cell.Get())) return;
    auto* data = static_cast<SheetDataCell*>(cell.OwnContents());
    data->SetData(static_cast<const alg_expr_node*>(nullptr));
    data->SetState(SheetCell::StateChanged);
    cleared = 1;
}

QDSheetFillVisitor::QDSheetFillVisitor(QDSpreadSheetDocument* doc, const QDCellReference& origin,
                                       const QDCellReference& offset, SheetDataCell* templateCell, bool clone)
    : QDSpreadSheetDataVisitor(doc), origin(origin), offset(offset), templateCell(templateCell), clone(clone) {
    clip = 0;
    breakCheck = 1;
}

void QDSheetFillVisitor::ApplyToCell(PSheetCell& cell) {
    const SheetDataCell* from = templateCell.AsDataCell();
    if (!from) return;
    // With origin (3, 2) and offset (10, 0), the cell at (5, 2) gets 5 - 3 + 10 = 12 rows and 0
    // columns, so a relative A1 in the template becomes A13 there.
    const QDCellReference shift(currentRow - origin.AbsRow() + offset.row, currentCol - origin.AbsCol() + offset.col);
    SheetDataCell* to = nullptr;
    if (clone) {
        to = static_cast<SheetDataCell*>(from->Clone());
        cell = to;
    } else {
        SheetCell* own = cell.OwnContents();
        if (!own->IsDataCell()) return;
        to = static_cast<SheetDataCell*>(own);
        // CopyData brings the template's colours along, so the cell's own are kept here and set
        // again after it.
        const unsigned short area = to->GetAreaColor(), character = to->GetCharColor();
        to->CopyData(from);
        to->SetAreaColor(area);
        to->SetCharColor(character);
    }
    to->SetState(SheetCell::StateChanged);
    // Shifts the new copy and never the template, so the moves do not add up from one position to
    // the next.
    ShiftBy(to, shift);
}

QDSheetSequenceVisitor::QDSheetSequenceVisitor(QDSpreadSheetDocument* doc, const QDCellReference& start,
                                               const QDExpression& given)
    : QDSpreadSheetDataVisitor(doc), start(start) {
    clip = 0;
    breakCheck = 1;
    const alg_expr_node* tree = given.GetInternalExpression();
    // Anything but a list leaves the count at 0, and Sequence then skips the walk.
    if (tree && tree->tag == TAG_LIST) {
        list = extern_copy(tree, std::malloc);
        if (list) {
            alg_any_operand(list, [&](const alg_expr_node* e) {
                // These pointers lead into the private copy, which therefore has to live until the
                // visitor is destroyed.
                elements.push_back(e);
                return false;
            });
        }
    }
    elementCount = static_cast<unsigned short>(elements.size());
}

QDSheetSequenceVisitor::~QDSheetSequenceVisitor() { extern_delete(list, std::free); }

QDCellRange QDSheetSequenceVisitor::GetRange() const {
    const int row = start.AbsRow(), col = start.AbsCol();
    // Five elements from row 998 would end at row 1002; the cut to 999 leaves two cells. Only two
    // elements are then placed, and elementsLeftOver stays set.
    const int last = std::min(row + std::max(0, elementCount - 1), sheetgrid::kRows);
    QDCellRange r;
    r.Set(row, col, last, col);
    return r;
}

void QDSheetSequenceVisitor::ApplyToCell(PSheetCell& cell) {
    if (nextIndex >= elementCount) {
        elementsLeftOver = 0;
        stop = 1;
        return;
    }
    SheetCell* own = cell.OwnContents();
    if (own->IsDataCell()) {
        auto* data = static_cast<SheetDataCell*>(own);
        data->SetEvalMode(true);
        data->SetData(elements[static_cast<size_t>(nextIndex)]);
    }
    // The list is placed when its last element is: a list that ends on the
    // grid's last row leaves nothing over.
    if (++nextIndex >= elementCount) elementsLeftOver = 0;
}

// ---- the document's operations -----------------------------------------------

void QDSpreadSheetDocument::Fill(QDCellReference offset, const QDCellRange& range, SheetDataCell* templateCell,
                                 bool clone) {
    CalcBusyDispON();
    QDCellRange r(range);
    r.Normalize();
    // The origin is the first cell of the normalised range, so that cell is shifted by exactly
    // offset.
    QDSheetFillVisitor visitor(this, r.First(), offset, templateCell, clone);
    visitor.ApplyToRange(r);
    SendChangedData();
}

// Parses the entry once into a temporary cell and fills from that; an entry that does not parse
// answers false with the range untouched. The offset is 0, so a relative A1 entered over B1:B3
// gives A1, A2 and A3, and without clone the cells keep their colours.
bool QDSpreadSheetDocument::Fill(const QDCellRange& range, const QDString& entry) {
    PSheetCell cell(new SheetDataCell);
    auto* data = static_cast<SheetDataCell*>(cell.Get());
    data->SetEvalMode(true);
    if (data->SetFromEdit(entry.Text(), nullptr, false, false) != 0) return false;
    Fill(QDCellReference(0, 0), range, data, false);
    return true;
}

void QDSpreadSheetDocument::PasteFill(const QDSpreadSheetSelection* source, QDCellRange& target) {
    if (!source) return;
    QDCellRange from(source->range);
    from.Normalize();
    target.Normalize();
    // The distance from the copied place to the target. Fill adds each position's distance from
    // the target's start, so in total a cell moves by its distance from the source: from C3 to E7
    // that is 4 rows and 2 columns.
    const QDCellReference offset(target.AbsRow0() - from.AbsRow0(), target.AbsCol0() - from.AbsCol0());
    const QDSpreadSheetDocument* copied = source->Document();
    SheetDataCell* first = copied ? copied->GetDataCell(1, 1) : nullptr;
    PSheetCell made;
    if (first) {
        made = first->Clone();
    } else {
        auto* empty = new SheetDataCell;
        // Assigning through the base class copies only the SheetCell part, the format, and leaves
        // the new cell without data.
        if (copied && copied->defaultCell) static_cast<SheetCell&>(*empty) = *copied->defaultCell.Get();
        made = empty;
        if (copied) copied->AttributeHeaderCopy(empty, from.AbsRow0(), from.AbsCol0());
    }
    made->SetState(SheetCell::StateChanged);
    Fill(offset, target, made.AsDataCell(), true);
}

void QDSpreadSheetDocument::Sequence(QDCellReference start, const QDExpression& elements) {
    CalcBusyDispON();
    QDSheetSequenceVisitor visitor(this, start, elements);
    if (visitor.elementCount > 0) visitor.ApplyToRange(visitor.GetRange());
    else visitor.elementsLeftOver = 0;
    if (visitor.elementsLeftOver) warning = kMsgDataOutsideRange;
    SendChangedData();
}
