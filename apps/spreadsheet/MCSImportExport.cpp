#include "apps/spreadsheet/MCSImportExport.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SheetErrors.h"
#include "apps/spreadsheet/SheetEvaluation.h"
#include "apps/spreadsheet/SheetFormulaPrint.h"
#include "apps/spreadsheet/SheetReferenceNodes.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/KernelFlatTrees.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/QDExpression.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/Variables.h"
#include "core/QDBreakCheckDisable.h"
#include "core/storage/MCSStore.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

constexpr int kNothingImported = 1623;
constexpr int kUndefinedCode = 251;
constexpr int kStoppedAtLimit = 2;
constexpr unsigned char kPicturePlotModule = 244;
constexpr unsigned kLargestExport = 30720;

bool PicturePlotActive() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    QDModuleWindow* active = frame ? frame->ActiveWindow() : nullptr;
    return active && active->ModuleType() == kPicturePlotModule;
}

// The formula text of a tree as the cell would be typed.
QDString TreeText(const alg_expr_node* node) {
    alg_expr_node* copy = extern_copy(node, std::malloc);
    QDString text;
    FormulaString(copy, text, false);
    extern_delete(copy, std::free);
    return text;
}

} // namespace

void UnescapeExpression(const alg_expr_node* node, QDString& text) {
    if (!node || node->tag != TAG_STRING || !alg_string_of(node)) return;
    std::string out;
    bool escaped = false;
    for (const char* p = alg_string_of(node); *p; ++p) {
        if (!escaped && *p == '\\') {
            escaped = true;
            continue;
        }
        escaped = false;
        out += *p;
    }
    text += out.c_str();
}

// ---- import -------------------------------------------------------------------

MCSImport::MCSImport(const QDString& t, short row, short column, QDSpreadSheetDocument* doc)
    : text(t), startRow(row), startColumn(column), document(doc) {
    picturePlot = PicturePlotActive();
    const int limit = PicturePlotRowLimit();
    rowLimit = picturePlot && limit > 0 ? limit : QDSpreadSheetDocument::kMaxRows;
    columnLimit = picturePlot ? 2 : QDSpreadSheetDocument::kMaxCols;
}

bool MCSImport::Outside(int row, int column) {
    if (row <= rowLimit && column <= columnLimit) return false;
    document->warning = kMsgDataOutsideRange;
    stopped = true;
    return true;
}

int MCSImport::ImportFromMCS() {
    if (!document) return kNothingImported;
    int code = 0, position = 0;
    alg_expr_node* parsed = ExpressionFromString(text.Text(), &code, &position);
    if (!parsed) return code ? code : kNothingImported;
    if (code) {
        extern_delete(parsed, std::free);
        return code;
    }
    QDExpression value;
    value.SetExpression(parsed);
    value.Evaluate();
    alg_expr_node* result = value.GetInternalExpression();
    if (!result || result->tag == 0) return kNothingImported;
    if (result->tag == TAG_ERROR) return alg_get_first_error(result);
    return Import(result, startRow, startColumn);
}

int MCSImport::Import(alg_expr_node* node, int row, int column) {
    if (!node) return kNothingImported;
    stopped = false;
    switch (node->tag) {
    case TAG_LIST: {
        const int r = ImportList(node, row, column, false);
        if (r == kStoppedAtLimit) return 0;
        if (r) return r;
        break;
    }
    case TAG_UNDEFINED: return kUndefinedCode;
    case TAG_ERROR: return alg_get_first_error(node);
    case TAG_MATRIX:
        if (node->count >= 1) {
            const alg_expr_node* first = alg_operand(node, 1);
            const int width = first ? first->count : 0;
            for (int i = 0; i < node->count; ++i) {
                if (Outside(row + i, column)) return 0;
                const alg_expr_node* line = alg_operand(node, i + 1);
                for (int j = 0; j < width; ++j) {
                    if (Outside(row + i, column + j)) return 0;
                    alg_expr_node* e = line && j < line->count ? alg_operand(line, j + 1) : nullptr;
                    if (e) ImportExpression(e, row + i, column + j);
                }
            }
            break;
        }
        [[fallthrough]];
    default:
        if (picturePlot && Outside(row, column)) return 0;
        ImportExpression(node, row, column);
        break;
    }
    firstCell = QDCellReference(startRow, startColumn);
    lastCell = QDCellReference(maxRow, maxColumn);
    document->SendChangedData();
    return 0;
}

int MCSImport::ImportList(alg_expr_node* node, int row, int column, bool nested) {
    if (!node || node->tag != TAG_LIST || node->count < 1) return 0;
    if (picturePlot && Outside(row, column)) return kStoppedAtLimit;
    int at = row;
    for (int i = 1; i <= node->count; ++i) {
        if (i > 1) {
            const int previous = at;
            if (picturePlot && (column > columnLimit || previous >= rowLimit)) {
                Outside(rowLimit + 1, column);
                return kStoppedAtLimit;
            }
            if (column > columnLimit || previous > rowLimit - 1) {
                // A list in the sheet just ends at its last row.
                document->warning = kMsgDataOutsideRange;
                return 0;
            }
            at = previous + 1;
        }
        alg_expr_node* e = alg_operand(node, i);
        if (!e) continue;
        if (nested && e->tag == TAG_LIST) ImportList(e, at, column, true);
        else ImportExpression(e, at, column);
    }
    return 0;
}

int MCSImport::ImportExpression(alg_expr_node* node, int row, int column) {
    if (row > maxRow) maxRow = static_cast<short>(row);
    if (column > maxColumn) maxColumn = static_cast<short>(column);
    if (!node) return 0;
    if (node->tag == TAG_MATRIX && node->count == 1) {
        const alg_expr_node* line = alg_operand(node, 1);
        if (line && line->count == 1 && alg_operand(line, 1)) node = alg_operand(line, 1);
    }
    if (node->tag == TAG_UNDEFINED) {
        document->PasteCell("", row, column, 1);
    } else if (contains_sheet_function(node)) {
        document->PasteCell(TreeText(node).Text(), row, column, 2);
    } else if (node->tag == TAG_STRING) {
        QDString text;
        UnescapeExpression(node, text);
        document->PasteCell(text.Text(), row, column, 1);
    } else {
        document->PasteCell(TreeText(node).Text(), row, column, 0);
    }
    return 0;
}

// ---- export -------------------------------------------------------------------

MCSExport::MCSExport(const QDCellRange& r, const QDString& n, const QDString& f, int t)
    : name(n), folder(f), range(r), type(t) {}

MCSExport::~MCSExport() {
    if (tree) extern_delete(tree, std::free);
}

void MCSExport::SetSystemListName() {
    static const char* const kLists[] = {"list1", "list2", "list3", "list4", "list5", "list6"};
    for (int i = 0; i < 6; ++i)
        if (std::strcmp(name.Text(), kLists[i]) == 0) {
            const char system[3] = {'\xE4', static_cast<char>(0x5D + i), 0};
            name = QDString(system);
            folder = QDString("system");
            return;
        }
}

bool MCSExport::ExportExpression() {
    int code = 0, position = 0;
    alg_expr_node* symbol = ExpressionFromString(name.Text(), &code, &position);
    if (!symbol) return false;
    bool stored = false;
    if (!code && symbol->tag == TAG_SYMBOL)
        stored = alg_run_guarded([&] {
                     if (store_as_variable_local(tree, symbol, folder.Text()) != 0) do_error(4);
                 }) == 0;
    extern_delete(symbol, std::free);
    return stored;
}

int MCSExport::ExportToMCS() {
    QDBreakCheckDisable noBreak;
    const QDString text(range);
    SheetDataCell cell;
    QDExpression parsed;
    int position = 0, code = 0;
    cell.ParseString(text.Text(), &position, &code, parsed);
    const alg_expr_node* source = parsed.GetInternalExpression();
    if (code || !source || source->tag == TAG_ERROR) return status = Failed;
    int args[2] = {type == TypeMatrix ? 1 : type == TypeExpression ? 2 : 0, status};
    if (tree) extern_delete(tree, std::free);
    tree = expression_range_to_expression(source, args);
    status = args[1];
    if (!tree) return status = Failed;
    const uint16_t size = alg_sizeofW(tree);
    uint32_t free = 0;
    BMCSGetCapacity(nullptr, nullptr, &free);
    if (size >= free) return status = NoMemory;
    if (size == 0 || size > kLargestExport) return status = TooLarge;
    if (status == Failed || status == MatrixOfStrings) return status;
    switch (tree->tag) {
    case 0:
    case TAG_SYMBOL:
    case TAG_ERROR: return status = Failed;
    case TAG_LIST:
    case TAG_MATRIX: {
        // The sheet's matrix holds its rows as lists; stored matrices hold
        // matrix rows.
        if (tree->tag == TAG_MATRIX)
            for (int r = 1; r <= tree->count; ++r)
                if (alg_expr_node* row = alg_operand(tree, r); row && row->tag == TAG_LIST) row->tag = TAG_MATRIX;
        std::vector<unsigned char> flat(size, 0);
        alg_expr_node* t = tree;
        if (alg_run_guarded([&] { alg_serialize(&t, flat.data(), size); }) != 0) return status = Failed;
        int written = 0;
        if (tree->tag == TAG_LIST) {
            SetSystemListName();
            written = FlatTreeToList(folder.Text(), name.Text(), flat.data(), 0);
        } else {
            written = FlatTreeToMat(folder.Text(), name.Text(), flat.data(), 0);
        }
        if (written != 0) status = Failed;
        return status;
    }
    default:
        if (!ExportExpression()) status = Failed;
        return status;
    }
}
