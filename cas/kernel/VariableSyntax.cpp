// The syntax checks applied to stored values and user-function bodies.
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/FunctionCalls.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"

namespace {

bool vsyn_is_container(const alg_expr_node* n) { return n && (n->tag == TAG_LIST || n->tag == TAG_MATRIX); }

// Some element of a matrix (the operands of its rows) passes the test.
template <class Pred>
bool vsyn_matrix_element(const alg_expr_node* m, Pred&& pred) {
    return alg_any_operand(m, [&pred](const alg_expr_node* row) {
        if (!row) return false;
        // An operand that is not a row matrix is tested as an element itself.
        if (row->tag != TAG_MATRIX) return static_cast<bool>(pred(row));
        return alg_any_operand(row, [&pred](const alg_expr_node* x) { return static_cast<bool>(pred(x)); });
    });
}

template <class Pred>
bool vsyn_list_element(const alg_expr_node* l, Pred&& pred) {
    return alg_any_operand(l, pred);
}

bool vsyn_extended(const alg_expr_node* n) {
    if (!n || alg_is_leaf(n)) return false;
    alg_check_stack();
    // The search goes to any depth, so {1,[[2]]} passes, while lists nested only in lists do not.
    if (n->tag == TAG_MATRIX && alg_type_is_present(n, TAG_LIST)) return true;
    if (n->tag == TAG_LIST && alg_type_is_present(n, TAG_MATRIX)) return true;
    return alg_any_operand(n, [](const alg_expr_node* op) { return vsyn_extended(op); });
}

} // namespace

alg_expr_node* alg_reset_all_evalated(alg_expr_node* tree) {
    if (!tree) return tree;
    // The flag is cleared in place on the whole tree, leaves included.
    tree->flags = static_cast<uint8_t>(tree->flags & ~ALG_FINAL);
    if (tree->tag <= TAG_STRING) return tree;
    alg_check_stack();
    for (int i = 1; i <= tree->count; ++i) alg_reset_all_evalated(alg_operand(tree, i));
    // Computed after the operands have been reset, so it is renewed from the bottom up.
    return alg_compute_numeric_flag(tree);
}

alg_expr_node* alg_check_syntax(alg_expr_node* tree) {
    if (!tree || alg_is_leaf(tree) || tree->tag == TAG_ERROR) return tree;
    alg_check_stack();
    // Operands are checked first, so each parent is rebuilt from operands that are already
    // checked.
    tree->first = alg_check_syntax(tree->first);
    for (alg_link_node* c = tree->rest; c; c = c->next) c->operand = alg_check_syntax(c->operand);
    if (tree->tag != TAG_RATIONAL && tree->tag != TAG_PI && tree->tag != TAG_E && tree->tag != TAG_INFINITY)
        tree = alg_function_from_tag_and_args_with_default(tree->tag, tree, 0);
    // Lifts an operand's error into this node, and through the recursion up to the root.
    alg_propagate_error_expression(&tree);
    return tree;
}

// Works from the bottom up and evaluates only nodes with the four tags below: in a-b/c the
// quotient comes first, then the difference. Other nodes keep their form. The result may be a
// different node, so callers must store the returned pointer.
alg_expr_node* remove_unary_minuses_minus_divide(alg_expr_node* tree) {
    if (!tree || alg_is_leaf(tree)) return tree;
    alg_check_stack();
    tree->first = remove_unary_minuses_minus_divide(tree->first);
    for (alg_link_node* c = tree->rest; c; c = c->next) c->operand = remove_unary_minuses_minus_divide(c->operand);
    switch (tree->tag) {
    case TAG_UNARY_MINUS:
    case TAG_MINUS:
    case TAG_DIVIDE:
    case TAG_SQRT:
        return alg_evaluate_node(tree);
    default:
        return tree;
    }
}

int alg_last_syntax(const alg_expr_node* node) { return vsyn_is_container(node) ? 1 : 0; }

// The test depends on the container: a matrix is reported for a list or matrix among its elements,
// a list only for a string. {1,"a"} gives 1 and {1,{2}} gives 0.
int alg_mlv_syntax(const alg_expr_node* node) {
    if (!node) return 0;
    if (node->tag == TAG_MATRIX) return vsyn_matrix_element(node, vsyn_is_container) ? 1 : 0;
    if (node->tag == TAG_LIST)
        return vsyn_list_element(node, [](const alg_expr_node* e) { return e && e->tag == TAG_STRING; }) ? 1 : 0;
    return 0;
}

// Judges matrices alone; any list gives 0.
int alg_mlv_syntax2(const alg_expr_node* node) {
    if (!node || node->tag != TAG_MATRIX) return 0;
    return vsyn_matrix_element(node, vsyn_is_container) ? 1 : 0;
}

// Unlike alg_mlv_syntax, a list is reported for nested containers and not for strings: {1,{2}}
// gives 1 and {1,"a"} gives 0.
int alg_mlv_syntax3(const alg_expr_node* node) {
    if (!node) return 0;
    if (node->tag == TAG_MATRIX) return vsyn_matrix_element(node, vsyn_is_container) ? 1 : 0;
    if (node->tag == TAG_LIST) return vsyn_list_element(node, vsyn_is_container) ? 1 : 0;
    return 0;
}

int alg_mlv_syntax_extended(const alg_expr_node* node) { return vsyn_extended(node) ? 1 : 0; }
