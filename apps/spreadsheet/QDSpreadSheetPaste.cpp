// Putting outside content into cells: a copied block (its formulas moved),
// a math-input array, CAS values (lists down a column, nested lists one
// per row, matrices as blocks) and tab-separated text. Whatever falls
// outside the grid is dropped with "Data outside range".
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "apps/spreadsheet/QDCellAdjustment.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/QDSpreadSheetSelection.h"
#include "apps/spreadsheet/SheetCSVElements.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SheetErrors.h"
#include "apps/spreadsheet/SheetFormulaPrint.h"
#include "apps/spreadsheet/SheetReferenceNodes.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/Nodes.h"
#include "core/QDString.h"
#include "core/SystemHooks.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/MathInputArray.h"
#include "toolkit/kit/KitLineEnds.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

constexpr unsigned char kPastePicturePlotSheet = 244;
constexpr int kPastePicturePlotColumns = 2;
constexpr unsigned kPasteMemory = 56320;

// Collects the non-null operands of n in order. The pointers still belong to the tree, so the tree
// must outlive the vector. A null node or a leaf gives an empty vector, and the callers' loops
// then do nothing.
std::vector<const alg_expr_node*> Operands(const alg_expr_node* n) {
    std::vector<const alg_expr_node*> out;
    if (!n || alg_is_leaf(n)) return out;
    alg_any_operand(n, [&](const alg_expr_node* e) {
        if (e) out.push_back(e);
        // False each time, so the callback never asks to stop early and the later operands are
        // collected too.
        return false;
    });
    return out;
}

bool PicturePlotCurrent() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    const QDModuleWindow* w = frame ? frame->ActiveWindow() : nullptr;
    return w && w->ModuleType() == kPastePicturePlotSheet;
}

// The last row and column a block from (row, col) may reach, by the open
// windows: the grid, or the picture plot's data rows and two columns while
// its sheet is the current window (nothing is cut while it is open
// elsewhere).
void PasteLimits(int& lastRow, int& lastCol) {
    lastRow = sheetgrid::kRows;
    lastCol = sheetgrid::kCols;
    if (!SheetPicturePlotOpen()) return;
    if (!PicturePlotCurrent()) {
        lastRow = lastCol = 0x7FFF;
        return;
    }
    // A limit of zero or less leaves the last row at the grid's own.
    const int limit = PicturePlotRowLimit();
    if (limit > 0) lastRow = limit;
    lastCol = kPastePicturePlotColumns;
}

// height x width cut to the limits from target, with warning 1504.
void CutToLimits(const QDCellReference& target, int& height, int& width, int& warning) {
    // Each direction is cut on its own. With a last column of 2, a width of 3 from column 2 would
    // reach column 4, so it becomes 2 - 2 + 1 = 1. A target already past the limit gives 0 instead
    // of a negative size, and the callers' loops then write nothing. The warning is set on a cut
    // and left alone otherwise.
    int lastRow = 0, lastCol = 0;
    PasteLimits(lastRow, lastCol);
    if (target.AbsRow() + height - 1 > lastRow) {
        height = std::max(0, lastRow - target.AbsRow() + 1);
        warning = kMsgDataOutsideRange;
    }
    if (target.AbsCol() + width - 1 > lastCol) {
        width = std::max(0, lastCol - target.AbsCol() + 1);
        warning = kMsgDataOutsideRange;
    }
}

// A new data cell with the format of (row, col) of doc.
SheetDataCell* NewCellAt(const QDSpreadSheetDocument* doc, int row, int col) {
    auto* c = new SheetDataCell;
    // The assignment goes through the base class, so just the SheetCell part is taken over. The
    // data of the new cell stays as constructed.
    if (const SheetCell* format = doc->SafeGetCell(row, col)) static_cast<SheetCell&>(*c) = *format;
    return c;
}

// The cell at (row, col) for writing: a clone of the stored one, or new.
SheetDataCell* WritableCellAt(const QDSpreadSheetDocument* doc, int row, int col) {
    // Cloned, not changed in place, because a stored cell may be shared with an undo snapshot or a
    // copied block. The caller puts the result back with SetAtCell.
    if (const SheetDataCell* old = doc->GetDataCell(row, col)) return static_cast<SheetDataCell*>(old->Clone());
    return NewCellAt(doc, row, col);
}

} // namespace

// Reads the source sheet from (1, 1) while source->range still names the place the block came
// from, so the selection must have been through OwnContents before it gets here.
void QDSpreadSheetDocument::Paste(const QDSpreadSheetSelection* source, QDCellReference target) {
    const QDSpreadSheetDocument* copied = source ? source->Document() : nullptr;
    if (!copied) return;
    QDCellRange from(source->range);
    from.Normalize();
    int height = from.Height(), width = from.Width();
    // Whole rows pasted into the picture plot are its two columns.
    if (SheetPicturePlotOpen() && from.AbsCol1() == sheetgrid::kCols) width = kPastePicturePlotColumns;
    CutToLimits(target, height, width, warning);
    // Target minus the first copied cell: a block taken from (2, 2) and pasted at (5, 3) moves its
    // references by 3 rows and 1 column.
    const QDCellReference shift(target.AbsRow() - from.AbsRow0(), target.AbsCol() - from.AbsCol0());
    const QDCellRange everywhere(1, 1, sheetgrid::kRows, sheetgrid::kCols);
    // i counts from 1 and j from 0. The copy is therefore read at (i, j + 1), and the target is
    // row + i - 1 and column + j.
    for (int i = 1; i <= height; ++i) {
        for (int j = 0; j < width; ++j) {
            // Checked before each cell. When room runs out the paste ends there, and the cells
            // already set stay.
            if (!QDWindow::MemoryCheck(kPasteMemory, true, false)) return;
            const int row = target.AbsRow() + i - 1, col = target.AbsCol() + j;
            SheetDataCell* cell = nullptr;
            if (const SheetDataCell* copy = copied->GetDataCell(i, j + 1)) {
                cell = static_cast<SheetDataCell*>(copy->Clone());
                cell->SetState(SheetCell::StateChanged);
                QDCellAdjustment moved(everywhere, shift);
                cell->Shift(moved);
            } else {
                // An empty position of the copy empties its target.
                cell = new SheetDataCell;
                // An occupied target takes the format the copy has at this position, an empty one
                // the default cell of the copied sheet. As in NewCellAt, no data comes along.
                const SheetCell* format =
                    GetAtCell(row, col) ? copied->SafeGetCell(i, j + 1) : copied->defaultCell.Get();
                if (format) static_cast<SheetCell&>(*cell) = *format;
                AttributeHeaderCopy(cell, from.AbsRow0() + i - 1, from.AbsCol0() + j);
                cell->SetState(SheetCell::StateChanged);
            }
            SetAtCell(row, col, cell);
        }
    }
    SendChangedData();
}

void QDSpreadSheetDocument::Paste(MathInputArray* array, QDCellReference target) {
    if (!array) return;
    int height = array->Rows(), width = array->Columns();
    CutToLimits(target, height, width, warning);
    for (int i = 0; i < height; ++i) {
        for (int j = 0; j < width; ++j) {
            CLinearMathObject element = array->GetElement(static_cast<short>(i), static_cast<short>(j));
            QDString text;
            // An invalid element leaves the text empty, and PasteCell then empties the target
            // instead of skipping it. String elements miss the cleanup, so their characters arrive
            // as typed.
            if (element.IsValidObject()) {
                text = element->ConvertToText();
                if (!element.IsString()) systemHooks().CleanupMathString(text);
            }
            PasteCell(text.Text(), target.AbsRow() + i, target.AbsCol() + j, 2);
        }
    }
    SendChangedData();
}

// Returns false, with nothing written, for a null or error value. A list runs down the column and
// a list inside it along its row: {1,{2,3}} at (1, 1) puts 1 in (1, 1), 2 in (2, 1) and 3 in (2,
// 2).
bool QDSpreadSheetDocument::Paste(const alg_expr_node* value, QDCellReference target) {
    if (!value || value->tag == TAG_ERROR) return false;
    const int row = target.AbsRow(), col = target.AbsCol();
    if (value->tag == TAG_LIST) {
        int r = row;
        for (const alg_expr_node* e : Operands(value)) {
            if (r > sheetgrid::kRows || col > sheetgrid::kCols) {
                warning = kMsgDataOutsideRange;
                break;
            }
            PasteNestableExpression(e, r, col, true);
            ++r;
        }
    } else if (value->tag == TAG_MATRIX) {
        int i = 0;
        // The operands of a matrix are its rows, and the operands of a row are its elements.
        for (const alg_expr_node* line : Operands(value)) {
            int j = 0;
            for (const alg_expr_node* e : Operands(line)) PasteExpression(e, row + i, col + j++);
            ++i;
        }
    } else {
        PasteExpression(value, row, col);
    }
    SendChangedData();
    return true;
}

void QDSpreadSheetDocument::PasteNestableExpression(const alg_expr_node* node, int row, int col, bool nest) {
    if (!node) return;
    // A one-row matrix is laid along the row by Paste, which takes its matrix branch and so does
    // not come back here. A matrix of several rows falls through to PasteExpression and goes into
    // one cell, so it cannot run over the rows of the list elements after it.
    if (nest && node->tag == TAG_MATRIX && node->count == 1) {
        Paste(node, QDCellReference(row, col));
        return;
    }
    if (nest && node->tag == TAG_LIST) {
        int c = col;
        for (const alg_expr_node* e : Operands(node)) {
            if (row > sheetgrid::kRows || c > sheetgrid::kCols) {
                warning = kMsgDataOutsideRange;
                break;
            }
            PasteNestableExpression(e, row, c++, true);
        }
        return;
    }
    PasteExpression(node, row, col);
}

// The direction comes from down. Without nest an inner list is not spread but goes whole into one
// cell. Unlike Paste, this does not call SendChangedData, so that is left to the caller.
void QDSpreadSheetDocument::PasteList(const alg_expr_node* node, int row, int col, bool down, bool nest) {
    if (!node || node->tag != TAG_LIST) return;
    for (const alg_expr_node* e : Operands(node)) {
        if (row > sheetgrid::kRows || col > sheetgrid::kCols) {
            warning = kMsgDataOutsideRange;
            break;
        }
        PasteNestableExpression(e, row, col, nest);
        if (down) ++row;
        else ++col;
    }
}

void QDSpreadSheetDocument::PasteExpression(const alg_expr_node* node, int row, int col) {
    if (!node) return;
    // A 1 x 1 matrix is replaced by its element: [[7]] is pasted as 7.
    if (node->tag == TAG_MATRIX && node->count == 1) {
        const std::vector<const alg_expr_node*> line = Operands(node->first);
        if (line.size() == 1) node = line[0];
    }
    // An expression with a sheet function is stored as a formula tree; anything else is printed to
    // text and entered through PasteCell.
    if (contains_sheet_function(node)) {
        PasteFormula(node, row, col);
        return;
    }
    // Printed from a private copy, since node belongs to the caller. The copy is made with malloc
    // and must be deleted with free.
    alg_expr_node* copy = extern_copy(node, std::malloc);
    QDString text;
    FormulaString(copy, text, false);
    extern_delete(copy, std::free);
    PasteCell(text.Text(), row, col, 2);
}

void QDSpreadSheetDocument::PasteFormula(const alg_expr_node* node, int row, int col) {
    SheetDataCell* cell = WritableCellAt(this, row, col);
    cell->SetFormula(extern_copy(node, std::malloc));
    SetAtCell(row, col, cell);
}

bool QDSpreadSheetDocument::isQuoted(const char* text) {
    if (!text) return false;
    const size_t n = std::strlen(text);
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    return n >= 2 && text[0] == '"' && text[n - 1] == '"';
}

// Mode 0 turns evaluation on and mode 1 turns it off. Any other value, such as the 2 used for
// arrays and CAS values, keeps what the stored cell or its format had. Quoted text turns
// evaluation off whatever the mode. Null text empties the data.
void QDSpreadSheetDocument::PasteCell(const char* text, int row, int col, int mode) {
    if (row < 1 || col < 1 || row > kMaxRows || col > kMaxCols) {
        warning = kMsgDataOutsideRange;
        return;
    }
    SheetDataCell* cell = WritableCellAt(this, row, col);
    if (isQuoted(text)) {
        QDString inner(text);
        inner.StripChar('"');
        cell->SetEvalMode(false);
        cell->SetData(inner.Text());
    } else {
        if (mode == 0) cell->SetEvalMode(true);
        else if (mode == 1) cell->SetEvalMode(false);
        cell->SetData(text ? text : "");
    }
    SetAtCell(row, col, cell);
}

void QDSpreadSheetDocument::PasteCSV(const QDString& given, QDCellReference target) {
    if (given.IsEmpty()) return;
    QDString text(given);
    // Must come before the loop, which knows just '\r' as the end of a row.
    TranslateCRLF(text);
    if (target.AbsRow() > kMaxRows) return;
    const char* p = text.Text();
    int row = target.AbsRow(), col = target.AbsCol();
    while (*p && row <= kMaxRows) {
        int len = 0;
        // len receives the number of characters used up, and p moves on by it even when no element
        // comes back. The element is an array owned by this loop. With "a\tb\rc" at (2, 3), a goes
        // to (2, 3), b to (2, 4) and c to (3, 3).
        if (char* element = PopCSVElement(p, len)) {
            // Elements past the last column are still read, so that the following rows are found.
            if (col <= kMaxCols) PasteCell(element, row, col, 1);
            delete[] element;
        }
        p += len;
        if (*p == '\t') {
            ++col;
            ++p;
        } else if (*p == '\r') {
            ++row;
            col = target.AbsCol();
            ++p;
        }
    }
    SendChangedData();
}
