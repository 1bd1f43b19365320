/*
 * Evaluates the cells of the active sheet and turns their formulas into CAS trees with values in
 * place of references. EvaluateCell first prepares the cells a formula depends on, then
 * EvaluateCellFormula settles the state and stores the value. ReplaceReferences substitutes on a
 * copy of the formula, while the export functions build lists and matrices from stored values. All
 * of it reads the one sheet given to SetActiveSheet, which must be set first. States 0 and 2 wait
 * for evaluation, 3 is in progress, 1 and 4 are settled, 5 is circular and 6 an invalid reference.
 */
#include "apps/spreadsheet/SheetEvaluation.h"

#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SheetEvaluationStatus.h"
#include "apps/spreadsheet/SheetErrors.h"
#include "apps/spreadsheet/SheetFunctions.h"
#include "apps/spreadsheet/SheetReferenceNodes.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "core/QDString.h"

namespace {

constexpr int kEvalInvalidReference = 33;
constexpr int kEvalCircular = 75;
constexpr int kEvalMissingValue = 251;
constexpr int kEvalArgumentType = 43;

QDSpreadSheetDocument* activeSheet = nullptr;
long evaluationCount = 0;

// The data cell of the active sheet at an absolute position, or null.
SheetDataCell* DataCellAt(int row, int col) {
    if (!activeSheet) return nullptr;
    SheetCell* c = activeSheet->GetAtCell(row, col);
    return c && c->IsDataCell() ? static_cast<SheetDataCell*>(c) : nullptr;
}

// The range made absolute and cut to the active sheet's used extent.
QDCellRange ClippedRange(const QDCellRange& range) {
    QDCellRange r(range);
    activeSheet->Clip(r);
    return r;
}

bool IsStringValue(const alg_expr_node* v) { return v && v->tag == TAG_STRING; }

// Usable for export: present, no string and no error; for a matrix also
// no list and no matrix.
bool Usable(const alg_expr_node* v, bool forMatrix) {
    if (!v || v->tag == TAG_STRING || v->tag == TAG_ERROR) return false;
    return !forMatrix || (v->tag != TAG_LIST && v->tag != TAG_MATRIX);
}

alg_expr_node* IntegerList(std::initializer_list<int> values) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    alg_appender add(list);
    for (int v : values) add.add(alg_from_long(v));
    return list;
}

// ---- Depth-first evaluation without deep recursion -------------------------
//
// A formula's referenced cells are evaluated before it. Done by plain
// recursion, a chain of thousands of cells (each naming the one before)
// would go as deep as the chain on the calculator thread's stack. So the
// outermost evaluation first walks the cells that still need evaluating
// with a stack of its own and evaluates them from the far end of the chain
// back: each then finds what it names already evaluated, and the recursion
// stays one cell deep. Cycles are left to the recursion, which marks them,
// unless one is too long for it; then the cell that closes it is marked
// circular here, as the recursion would have marked it.

constexpr size_t kLongestRecursiveCycle = 256;
// True while the outermost evaluation runs its walk; nested EvaluateCell calls then evaluate
// directly instead of starting a walk of their own.
bool preparing = false;

bool NeedsWork(const SheetDataCell* cell) {
    const int s = cell->GetState();
    return (s == 0 || s == 2) && cell->Formula() && (cell->Formula()->flags & kSheetHasReference);
}

// The cells a formula's status walk would evaluate that are still to be
// evaluated and themselves name cells.
void CollectPending(const alg_expr_node* t, std::vector<SheetDataCell*>& out) {
    if (!t) return;
    switch (sheet_tag_from_symbol(t)) {
    case 1: {
        QDCellReference ref;
        if (expression_to_reference(t, &ref)) return;
        const QDCellReference a = ref.Abs();
        if (SheetDataCell* c = DataCellAt(a.row, a.col); c && NeedsWork(c)) out.push_back(c);
        return;
    }
    case 2: {
        QDCellRange range;
        if (expression_to_range(t, &range)) return;
        const QDCellRange r = ClippedRange(range);
        for (int col = r.AbsCol0(); col <= r.AbsCol1(); ++col)
            for (int row = r.AbsRow0(); row <= r.AbsRow1(); ++row)
                if (SheetDataCell* c = DataCellAt(row, col); c && NeedsWork(c)) out.push_back(c);
        return;
    }
    default:
        break;
    }
    if (alg_is_leaf(t)) return;
    const int fn = sheet_tag_from_user_function(t);
    // Functions 3 to 5 are the ones evaluate_sheet_expression hands to its row, column and count
    // functions; cells named inside them are not collected.
    if (fn >= 3 && fn <= 5) return;
    // The dim of a plain reference or range is answered from its shape alone, so the cells' values
    // are not needed.
    if (t->tag == TAG_DIM && t->first && sheet_tag_from_symbol(t->first)) return;
    CollectPending(t->first, out);
    for (const alg_link_node* c = t->rest; c; c = c->next) CollectPending(c->operand, out);
}

// With A1 naming A2, A2 naming A3 and A3 naming only a number cell, the stack grows to A1, A2, A3.
// A3 has nothing pending and is evaluated first, then A2, then A1.
void EvaluateFromTheFarEnd(SheetDataCell* root) {
    struct Frame {
        SheetDataCell* cell;
        std::vector<SheetDataCell*> pending;
        size_t next = 0;
    };
    // Position on the walk's stack + 1 while a cell is on it; 0 once done.
    std::unordered_map<SheetDataCell*, size_t> onStack;
    std::vector<Frame> stack;
    auto push = [&](SheetDataCell* c) {
        stack.push_back(Frame{c, {}, 0});
        CollectPending(c->Formula(), stack.back().pending);
        onStack[c] = stack.size();
    };
    push(root);
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next < top.pending.size()) {
            // The index moves on before push, which may reallocate the stack and leave top
            // dangling; top must not be used after it.
            SheetDataCell* c = top.pending[top.next++];
            const auto it = onStack.find(c);
            if (it == onStack.end()) {
                if (NeedsWork(c)) push(c);
            } else if (it->second && stack.size() - it->second > kLongestRecursiveCycle) {
                // With the cell at position 1 and 258 frames on the stack, the distance 257
                // exceeds 256 and the cell is marked. At 257 frames the cycle is still left to the
                // recursion.
                SetCircularReference(c);
            }
            continue;
        }
        SheetDataCell* done = top.cell;
        stack.pop_back();
        onStack[done] = 0;
        // A cell marked circular during the walk, or already evaluated through another cell's
        // recursion, is left as it is.
        if (done->GetState() == 0 || done->GetState() == 2) EvaluateCellFormula(done);
    }
}

// ---- Export ------------------------------------------------------------------

// What a reference stands for when it has no usable value: its string, or
// null.
alg_expr_node* StringStandIn(const QDCellReference& ref) {
    // GetReferenceExpression answers a 0 node rather than null for an empty cell, so the tag can
    // be read without a test.
    alg_expr_node* t = GetReferenceExpression(ref);
    if (t->tag == TAG_STRING) return t;
    alg_delete(t);
    return nullptr;
}

// An entry kept as typed with the error that refused it shows "#REF", as its
// store made it; evaluated it would be just another error ("#ERR"). It is
// stored again the same way, which also gives it its value.
bool KeepsTypedEntry(SheetDataCell* cell) {
    if (!cell->GetEncodedString()) return false;
    alg_expr_node* kept = cell->CopyExpression();
    // Only an error with a nonzero code counts. A plain string entry answers false and gets its
    // value in the ordinary way.
    const int code = kept && kept->tag == TAG_ERROR && kept->count ? alg_error_code_of(kept->first) : 0;
    extern_delete(kept, std::free);
    if (!code) return false;
    alg_expr_node* typed = cell->CopyFormula();
    const QDString text(typed && typed->tag == TAG_STRING && alg_string_of(typed) ? alg_string_of(typed) : "");
    extern_delete(typed, std::free);
    cell->EncodedStringSet(text.Text(), static_cast<short>(code));
    cell->SetState(4);
    return true;
}

} // namespace

QDSpreadSheetDocument* GetActiveSheet() { return activeSheet; }

// Answers the previous sheet so that a caller can put it back after working on another.
QDSpreadSheetDocument* SetActiveSheet(QDSpreadSheetDocument* sheet) {
    QDSpreadSheetDocument* previous = activeSheet;
    activeSheet = sheet;
    return previous;
}

SheetCell* GetActiveSheetCell(QDCellReference& ref) {
    // The caller's own reference is made absolute, even when no sheet is active.
    ref = ref.Abs();
    return activeSheet ? activeSheet->GetCell(ref) : nullptr;
}

const alg_expr_node* SheetValue(QDCellReference ref) {
    SheetCell* c = GetActiveSheetCell(ref);
    return c && c->IsDataCell() ? static_cast<SheetDataCell*>(c)->Value() : nullptr;
}

alg_expr_node* GetReferenceExpression(QDCellReference ref) {
    SheetCell* c = GetActiveSheetCell(ref);
    if (!c || !c->IsDataCell()) return alg_from_long(0);
    const auto* cell = static_cast<SheetDataCell*>(c);
    // The stored value comes first, then the shown text as a string, then 0. An empty cell
    // therefore counts as 0 in a formula: A1+2 with A1 empty becomes 0+2.
    if (const alg_expr_node* v = cell->Value()) return alg_copy(v);
    const char* shown = cell->Display();
    if (shown && *shown) return exCreateString(shown);
    return alg_from_long(0);
}

void SetCircularReference(SheetDataCell* cell) {
    if (!cell || cell->GetState() == 5) return;
    cell->ValueSet(extern_error(kEvalCircular));
    cell->SetState(5);
}

void SetInvalidReference(SheetDataCell* cell) {
    if (!cell || cell->GetState() == 6) return;
    cell->ValueSet(extern_error(kEvalInvalidReference));
    cell->SetState(6);
}

int EvaluateCell(SheetCell* c) {
    if (!c) return 1;
    if (!c->IsDataCell()) return c->GetState();
    auto* cell = static_cast<SheetDataCell*>(c);
    switch (cell->GetState()) {
    case 0:
    case 2:
        if (!preparing && NeedsWork(cell)) {
            preparing = true;
            try {
                EvaluateFromTheFarEnd(cell);
            } catch (...) {
                // Without this reset, later evaluations would skip the walk and recurse as deep as
                // their chains go.
                preparing = false;
                throw;
            }
            preparing = false;
        } else {
            EvaluateCellFormula(cell);
        }
        break;
    case 3:
        // State 3 here means the cell was reached again while its own formula is being evaluated,
        // so it depends on itself.
        SetCircularReference(cell);
        break;
    default:
        break;
    }
    return cell->GetState();
}

int EvaluateReference(QDCellReference ref) {
    if (!activeSheet) return 1;
    return EvaluateCell(GetActiveSheetCell(ref));
}

int EvaluateCellFormula(SheetDataCell* cell) {
    const int s = cell->GetState();
    const alg_expr_node* formula = cell->Formula();
    if (!formula) {
        // Without a formula the stored value stands and only the state moves on, from 0 to 1 or
        // from 2 to 4.
        if (s == 0) cell->SetState(1);
        else if (s == 2) cell->SetState(4);
        return cell->GetState();
    }
    alg_expr_node* tree = nullptr;
    if (!(formula->flags & kSheetHasReference)) {
        if (s == 0) {
            cell->SetState(1);
            return 1;
        }
        if (s != 2) return s;
        if (KeepsTypedEntry(cell)) return cell->GetState();
        tree = cell->CopyExpression();
    } else {
        // Set before the walk, so that a path leading back to this cell meets state 3 in
        // EvaluateCell and is marked circular. The earlier state stays in s for the tests below.
        cell->SetState(3);
        const int status = ComputeExpressionStatus(formula);
        if (status == 6) {
            SetInvalidReference(cell);
            return 6;
        }
        if (status == 5) {
            SetCircularReference(cell);
            return 5;
        }
        // A cell that was in state 0 is computed only when the walk answers 4; otherwise it takes
        // the walk's status and keeps its stored value. A cell in state 2 is computed in either
        // case.
        if (s != 2 && status != 4) {
            cell->SetState(status);
            return status;
        }
        set_lite_parse_flag(0);
        tree = ReplaceReferences(formula);
    }
    // Cells settled by their state alone or kept as typed have returned by now and are not
    // counted.
    ++evaluationCount;
    cell->ValueSet(tree);
    // A break stops nothing here: the cell stays to be evaluated, and the
    // walk that meets it stops.
    cell->SetState(cell->HasBreak() ? 2 : 4);
    return cell->GetState();
}

alg_expr_node* ReplaceReferences(const alg_expr_node* tree) {
    if (!tree) return nullptr;
    // The cell's formula must keep its references for the next evaluation, so the substitution
    // works on a copy.
    return extern_apply(extern_copy(tree, std::malloc), sheet_replace_references);
}

alg_expr_node* sheet_replace_references(alg_expr_node* tree) {
    return evaluate_sheet_expression(sheet_check_invalid_references(tree));
}

alg_expr_node* evaluate_sheet_reference(alg_expr_node* node) {
    QDCellReference ref;
    if (const int e = expression_to_reference(node, &ref)) return alg_delete_and_error(node, e);
    alg_delete(node);
    alg_expr_node* value = GetReferenceExpression(ref);
    return alg_get_angle_mode() == 1 ? value : preprocess_degree(value);
}

alg_expr_node* evaluate_sheet_range(alg_expr_node* node) {
    QDCellRange range;
    if (const int e = expression_to_range(node, &range)) return alg_delete_and_error(node, e);
    alg_delete(node);
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    if (activeSheet) {
        alg_appender add(list);
        // Cutting to the used extent keeps a very large range from visiting the empty cells beyond
        // it.
        const QDCellRange r = ClippedRange(range);
        for (int col = r.AbsCol0(); col <= r.AbsCol1(); ++col)
            for (int row = r.AbsRow0(); row <= r.AbsRow1(); ++row) {
                const SheetDataCell* c = DataCellAt(row, col);
                const alg_expr_node* v = c ? c->Value() : nullptr;
                // Empty cells and strings leave no gap: A1:A3 holding 4, a text and 6 gives {4,
                // 6}. Error values are copied along.
                if (v && !IsStringValue(v)) add.add(alg_copy(v));
            }
    }
    // A range without a single number or other usable value stands for {0}, so the formula does
    // not get an empty list.
    if (list->count == 0) alg_append(list, alg_from_long(0));
    return list;
}

alg_expr_node* evaluate_sheet_dim(alg_expr_node* node) {
    if (node->count != 1) return alg_delete_and_error(node, kEvalArgumentType);
    const alg_expr_node* arg = node->first;
    QDCellRange range;
    switch (sheet_tag_from_symbol(arg)) {
    case 1:
        alg_delete(node);
        return IntegerList({1, 1});
    case 2:
        // The argument lies inside node, so the range is read before node is deleted. A1:B3 gives
        // rows, then columns: {3, 2}.
        if (expression_to_range(arg, &range)) return alg_delete_and_error(node, kEvalInvalidReference);
        alg_delete(node);
        return IntegerList({range.Abs().Height(), range.Abs().Width()});
    default:
        break;
    }
    const int fn = sheet_tag_from_user_function(arg);
    if (fn >= 3 && fn <= 6) {
        alg_delete(node);
        return alg_from_long(1);
    }
    // The CAS applies dim to what the operand stands for.
    node->first = evaluate_sheet_expression(node->first);
    return node;
}

alg_expr_node* evaluate_sheet_expression(alg_expr_node* tree) {
    if (!tree) return tree;
    switch (sheet_tag_from_symbol(tree)) {
    case 1: return evaluate_sheet_reference(tree);
    case 2: return evaluate_sheet_range(tree);
    default: break;
    }
    switch (sheet_tag_from_user_function(tree)) {
    case 3: return evaluate_sheet_row(tree);
    case 4: return evaluate_sheet_col(tree);
    case 5: return evaluate_sheet_count(tree);
    default: break;
    }
    if (tree->tag == TAG_DIM) return evaluate_sheet_dim(tree);
    if (alg_is_leaf(tree)) return tree;
    // The recursion goes as deep as the formula is nested, so the stack is checked at each level
    // that has operands.
    alg_check_stack();
    // Each link is written back because a replaced node is deleted and a new one returned in its
    // place.
    tree->first = evaluate_sheet_expression(tree->first);
    for (alg_link_node* c = tree->rest; c; c = c->next) c->operand = evaluate_sheet_expression(c->operand);
    return tree;
}

alg_expr_node* evaluate_cell_to_list(const QDCellReference& ref, int* status) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    if (!activeSheet || ref.InHeader()) return list;
    const alg_expr_node* v = SheetValue(ref);
    if (Usable(v, false)) {
        alg_append(list, alg_copy(v));
    } else if (alg_expr_node* s = StringStandIn(ref)) {
        // The string node is already the caller's own and goes in without a copy, unlike v, which
        // still belongs to the cell.
        alg_append(list, s);
    } else {
        alg_append(list, alg_create_error_node(kEvalMissingValue));
        *status = 0;
    }
    return list;
}

alg_expr_node* create_empty_matrix_expression() {
    alg_expr_node* row = alg_create_tagged(TAG_LIST, 0);
    alg_append(row, alg_from_long(0));
    alg_expr_node* m = alg_create_tagged(TAG_MATRIX, 0);
    alg_append(m, row);
    return m;
}

alg_expr_node* evaluate_cell_to_mat(const QDCellReference& ref, int* status) {
    if (!activeSheet || ref.InHeader()) return create_empty_matrix_expression();
    const alg_expr_node* v = SheetValue(ref);
    alg_expr_node* row = alg_create_tagged(TAG_LIST, 0);
    // Strings, lists and matrices are not accepted as matrix elements; such a cell leaves an error
    // node and status 0.
    if (Usable(v, true)) {
        alg_append(row, alg_copy(v));
    } else {
        alg_append(row, alg_create_error_node(kEvalMissingValue));
        *status = 0;
    }
    alg_expr_node* m = alg_create_tagged(TAG_MATRIX, 0);
    alg_append(m, row);
    return m;
}

alg_expr_node* evaluate_export_range_to_list(const QDCellRange& range, int* status) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    if (!activeSheet) return list;
    // The range is not clipped here, so each position gets an element: A1:A3 holding 4, nothing
    // and 6 gives three elements, the middle one an error node, and status 1.
    const QDCellRange r = range.Abs();
    alg_appender add(list);
    bool anyValue = false;
    for (int col = r.AbsCol0(); col <= r.AbsCol1(); ++col)
        for (int row = r.AbsRow0(); row <= r.AbsRow1(); ++row) {
            const QDCellReference ref(row, col);
            const alg_expr_node* v = SheetValue(ref);
            if (Usable(v, false)) {
                add.add(alg_copy(v));
                anyValue = true;
            } else if (alg_expr_node* s = StringStandIn(ref)) {
                add.add(s);
                anyValue = true;
            } else {
                add.add(alg_create_error_node(kEvalMissingValue));
                *status = 1;
            }
        }
    // Status 0 replaces the 1 when no cell gave anything. When no cell was missing, the caller's
    // status stays untouched.
    if (!anyValue) *status = 0;
    if (list->count == 0) alg_append(list, alg_from_long(0));
    return list;
}

alg_expr_node* evaluate_export_range_to_mat(const QDCellRange& range, int* status) {
    if (!activeSheet) return create_empty_matrix_expression();
    const QDCellRange r = range.Abs();
    alg_expr_node* m = alg_create_tagged(TAG_MATRIX, 0);
    if (r.AbsRow1() < r.AbsRow0()) {
        *status = 0;
        return m;
    }
    alg_appender rows(m);
    bool anyValue = false, anyString = false;
    // Rows are the outer loop, unlike in the lists, because the matrix is built as a list of rows.
    for (int row = r.AbsRow0(); row <= r.AbsRow1(); ++row) {
        alg_expr_node* line = alg_create_tagged(TAG_LIST, 0);
        alg_appender add(line);
        for (int col = r.AbsCol0(); col <= r.AbsCol1(); ++col) {
            const QDCellReference ref(row, col);
            const alg_expr_node* v = SheetValue(ref);
            if (Usable(v, true)) {
                add.add(alg_copy(v));
                anyValue = true;
                continue;
            }
            // A string too leaves an error node in its place, so that the rows all keep the same
            // width.
            add.add(alg_create_error_node(kEvalMissingValue));
            if (alg_expr_node* s = StringStandIn(ref)) {
                alg_delete(s);
                anyString = true;
                *status = 4;
            } else {
                *status = 1;
            }
        }
        rows.add(line);
    }
    // An empty cell after a string has set the status back to 1, so 4 is set again here. It also
    // wins over 0 when the range holds strings but no usable value.
    if (anyString) *status = 4;
    else if (!anyValue) *status = 0;
    return m;
}

alg_expr_node* sheet_expression_export_wrapper(alg_expr_node* tree, int* args) {
    // The first argument is the form wanted: 2 an expression, 1 a matrix, otherwise a list. The
    // second is the status, written only when something did not go, so the caller must give it a
    // starting value. The expression form hands tree on to the substitution, which is why only the
    // other forms delete it here.
    if (args[0] == 2) {
        alg_expr_node* t = sheet_replace_references(tree);
        if (t && t->tag == TAG_ERROR) args[1] = 0;
        return t;
    }
    QDCellReference ref;
    QDCellRange range;
    alg_expr_node* out = nullptr;
    if (expression_to_reference(tree, &ref) == 0)
        out = args[0] == 1 ? evaluate_cell_to_mat(ref, &args[1]) : evaluate_cell_to_list(ref, &args[1]);
    else if (expression_to_range(tree, &range) == 0)
        out = args[0] == 1 ? evaluate_export_range_to_mat(range, &args[1])
                           : evaluate_export_range_to_list(range, &args[1]);
    else
        out = args[0] == 1 ? create_empty_matrix_expression() : alg_create_tagged(TAG_LIST, 0);
    alg_delete(tree);
    return out;
}

alg_expr_node* expression_range_to_expression(const alg_expr_node* tree, int* args) {
    if (!tree) return nullptr;
    // The copy leaves the caller's tree intact; args passes through the CAS call as an untyped
    // pointer and is cast back in the lambda.
    return extern_apply_with_arg(extern_copy(tree, std::malloc), args, [](alg_expr_node* t, void* a) {
        return sheet_expression_export_wrapper(t, static_cast<int*>(a));
    });
}

long SheetEvaluationCount() { return evaluationCount; }
