/*
 * Computes the sheet functions while the CAS evaluates a formula, and holds tree passes for
 * checking references and folding numbers. The hook evaluates a call's argument list and then
 * picks the function by its tag. Each of these functions consumes the call and returns either its
 * value or an error node, so the caller must go on with the returned pointer. The two tree passes
 * work from the operands upward and store each returned operand back into its parent.
 */
#include "apps/spreadsheet/SheetFunctions.h"

#include <cstdlib>

#include "apps/spreadsheet/SheetFormulaParse.h"
#include "apps/spreadsheet/SheetReferenceNodes.h"
#include "cas/algebra/ComplexFunctions.h"
#include "cas/algebra/ProductRules.h"
#include "cas/algebra/SumRules.h"
#include "cas/commands/EquationCommands.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/ExternGuard.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"

namespace {

constexpr int kFnDomain = 16;
constexpr int kFnInvalidReference = 33;
constexpr int kFnArgumentType = 43;
constexpr int kFnArgumentCount = 45;

// The sheet tags of the calls that stand for one number whatever their
// arguments hold.
bool IsCellValuedCall(const alg_expr_node* t) {
    // Tags 3 to 6 are row, col, count and cellIf, the same numbers the hook switches on.
    const int tag = sheet_tag_from_user_function(t);
    return tag >= 3 && tag <= 6;
}

// The argument list of a sheet function call, or null when the call is
// malformed (which the caller answers with error 16).
const alg_expr_node* CallArguments(const alg_expr_node* call) {
    // Operands count from 1, and the argument list is the second. The pointer returned still
    // belongs to call, so it must not be used once call is deleted.
    if (!call || call->tag != TAG_USERFUNC || call->count < 2) return nullptr;
    const alg_expr_node* args = alg_operand(call, 2);
    return args && args->tag == TAG_LIST ? args : nullptr;
}

// The result is an argument, so it is fully computed before call is deleted; callers can therefore
// build it from values read out of the call.
alg_expr_node* Replace(alg_expr_node* call, alg_expr_node* result) {
    alg_delete(call);
    return result;
}

// Extended numbers: what the numeric rules of sums and products fold.
bool IsAccumulable(const alg_expr_node* t) {
    // An error is on the list too, so an error operand goes through combine like a number.
    switch (t->tag) {
    case TAG_INTEGER: case TAG_REAL: case TAG_RATIONAL: case TAG_COMPLEX: case TAG_INFINITY: case TAG_ERROR:
        return true;
    default:
        return false;
    }
}

} // namespace

// Code 0 answers true whatever the first test says, so a caller has to test for "no error"
// separately.
bool IsCriticalError(int code) { return !SheetErrorIsDisplayResult(code) || code == 0; }

alg_expr_node* sheet_check_invalid_references(alg_expr_node* tree) {
    if (!tree) return tree;
    if (sheet_tag_from_symbol(tree)) {
        // A nonzero answer of is_valid_reference means a bad token, despite its name. References
        // are handled before the leaf test, which would hand a leaf back unchecked.
        if (is_valid_reference(tree)) return alg_delete_and_error(tree, kFnInvalidReference);
        return tree;
    }
    if (alg_is_leaf(tree)) return tree;
    alg_check_stack();
    tree->first = sheet_check_invalid_references(tree->first);
    for (alg_link_node* c = tree->rest; c; c = c->next) c->operand = sheet_check_invalid_references(c->operand);
    // Runs after all operands were checked, so errors just put in below are seen. It takes the
    // address of tree because the node itself may be replaced.
    alg_propagate_error_expression(&tree);
    return tree;
}

alg_expr_node* evaluate_sheet_cell_arg(alg_expr_node* call, bool row) {
    const alg_expr_node* args = CallArguments(call);
    if (!args) return alg_delete_and_error(call, kFnDomain);
    QDCellReference ref;
    // The count is tested first, so args->first is looked at only when there is exactly one
    // argument. A range has tag 2 and is refused here as well.
    if (args->count != 1 || sheet_tag_from_symbol(args->first) != 1)
        return alg_delete_and_error(call, kFnArgumentType);
    if (const int e = expression_to_reference(args->first, &ref)) return alg_delete_and_error(call, e);
    // The absolute marks are dropped: row($B$3) is 3 and col($B$3) is 2.
    return Replace(call, alg_from_long(row ? ref.AbsRow() : ref.AbsCol()));
}

alg_expr_node* evaluate_sheet_row(alg_expr_node* call) { return evaluate_sheet_cell_arg(call, true); }
alg_expr_node* evaluate_sheet_col(alg_expr_node* call) { return evaluate_sheet_cell_arg(call, false); }

alg_expr_node* evaluate_sheet_count(alg_expr_node* call) {
    const alg_expr_node* args = CallArguments(call);
    if (!args) return alg_delete_and_error(call, kFnDomain);
    if (args->count != 1) return alg_delete_and_error(call, kFnArgumentType);
    const alg_expr_node* arg = args->first;
    switch (sheet_tag_from_symbol(arg)) {
    case 2: {
        QDCellRange range;
        if (expression_to_range(arg, &range)) return alg_delete_and_error(call, kFnInvalidReference);
        // Made positive and ordered first, so count(A1:B3) and count(B3:A1) both give 3 * 2 = 6.
        const QDCellRange a = range.Abs();
        return Replace(call, alg_from_long(a.Height() * a.Width()));
    }
    // A single cell is not counted as 1: a valid reference gives error 16, a bad one 33.
    case 1:
        return alg_delete_and_error(call, is_valid_reference(arg) ? kFnInvalidReference : kFnDomain);
    default:
        // A sheet function call still standing as the argument counts as one value.
        if (IsCellValuedCall(arg)) return Replace(call, alg_from_long(1));
        return alg_delete_and_error(call, kFnDomain);
    }
}

alg_expr_node* evaluate_sheet_cellif(alg_expr_node* call) {
    const alg_expr_node* args = CallArguments(call);
    if (!args) return alg_delete_and_error(call, kFnDomain);
    if (args->count < 3 || args->count > 4) return alg_delete_and_error(call, kFnArgumentCount);
    // From here on list carries the operands and call is not used again.
    alg_expr_node* list = sheet_pop_user_function_args(call);
    // The same operands under the piecewise tag: the CAS's rule decides.
    list->tag = TAG_PIECEWISE;
    list->flags = 0;
    return alg_piecewise_main(list);
}

alg_expr_node* spreadsheet_cas_evaluate_hook(alg_expr_node* node) {
    const int tag = sheet_tag_from_user_function(node);
    // Decided before anything is changed, so a node answered with null is still whole for the CAS
    // to evaluate.
    if (tag < 3 || tag > 6) return nullptr;
    // The first link after node->first is the second operand, the argument list. The functions do
    // not evaluate their arguments themselves, so it has to happen before the switch.
    node->rest->operand = alg_evaluate(node->rest->operand);
    switch (tag) {
    case 3: return evaluate_sheet_row(node);
    case 4: return evaluate_sheet_col(node);
    case 5: return evaluate_sheet_count(node);
    default: return evaluate_sheet_cellif(node);
    }
}

alg_expr_node* extern_expression_one_arg(const char* text, alg_expr_node* (*fn)(const char*)) {
    alg_expr_node* out = nullptr;
    const int code = extern_guarded([&] {
        alg_expr_node* t = fn(text);
        // The copy is made inside the guard while t still exists, and with malloc, so that it
        // outlives the calculation. out is handed on only when the code is 0.
        out = extern_copy(t, std::malloc);
        alg_delete(t);
    });
    return code ? extern_error(code) : out;
}

// Splits the operands into one running number and the rest. 2*x*3 becomes 6*x and x+2+3 becomes
// x+5, while 2+3 leaves only the 5, returned without its sum node.
alg_expr_node* ex_accumulate_numbers_for_ouput(alg_expr_node* node,
                                               alg_expr_node* (*combine)(alg_expr_node*, alg_expr_node*)) {
    alg_expr_node* number = nullptr;
    alg_expr_node* rebuilt = alg_create_tagged(node->tag, 0);
    rebuilt->flags = node->flags;
    alg_appender others(rebuilt);
    for (int i = 1; i <= node->count; ++i) {
        alg_expr_node* op = alg_operand(node, i);
        // combine takes over both numbers, and its result replaces the running one.
        if (IsAccumulable(op)) number = number ? combine(number, op) : op;
        else others.add(op);
    }
    // The operands moved to the new node or into the number.
    alg_free_node_shell(node);
    const bool product = rebuilt->tag == TAG_TIMES;
    if (number) {
        const bool neutral = product ? alg_is_numeric_one(number) : alg_is_numeric_zero(number);
        // A factor 1 or a summand 0 is dropped only if other operands remain; 1*1 must still give
        // 1 and not an empty product. Otherwise the number goes to the front of a product and to
        // the end of a sum.
        if (neutral && rebuilt->count > 0) alg_delete(number);
        else if (product) alg_prepend(rebuilt, number);
        else others.add(number);
    }
    if (rebuilt->count == 1) {
        alg_expr_node* only = rebuilt->first;
        // The operand is detached first, so the node being freed no longer refers to what is
        // returned.
        rebuilt->first = nullptr;
        rebuilt->count = 0;
        alg_free_node_shell(rebuilt);
        return only;
    }
    return rebuilt;
}

alg_expr_node* alg_accumulate_numbers_for_ouput(alg_expr_node* tree) {
    if (!tree) return tree;
    // Rationals and complex numbers are normalised as a whole, so their parts are not visited one
    // by one.
    if (tree->tag == TAG_RATIONAL) return alg_simplify_rational(tree);
    if (tree->tag == TAG_COMPLEX) return alg_evaluate_complex(tree);
    if (alg_is_leaf(tree) || tree->tag == TAG_ERROR) return tree;
    alg_check_stack();
    // Operands come before their parent, so a sum that shrinks to a number can still be folded
    // above it: (1+2)*x becomes 3*x.
    tree->first = alg_accumulate_numbers_for_ouput(tree->first);
    for (alg_link_node* c = tree->rest; c; c = c->next) c->operand = alg_accumulate_numbers_for_ouput(c->operand);
    if (tree->tag == TAG_TIMES) return ex_accumulate_numbers_for_ouput(tree, alg_extended_numeric_multiply);
    if (tree->tag == TAG_PLUS) return ex_accumulate_numbers_for_ouput(tree, alg_extended_numeric_add);
    return tree;
}
