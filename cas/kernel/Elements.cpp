// Elements of lists, matrices and chains of logical operators (tag 166).
#include <vector>

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"

namespace {

// Nesting beyond this depth raises error 4 in elem_find_leaf.
constexpr int kElementMaxDepth = 32766;

// An operator node without operands is not a chain, so the search below would count it as a leaf.
bool elem_is_chain(const alg_expr_node* n) {
    return n && (n->tag == TAG_AND || n->tag == TAG_OR || n->tag == TAG_XOR) && n->count > 0;
}

bool elem_is_container(const alg_expr_node* n) { return n && (n->tag == TAG_LIST || n->tag == TAG_MATRIX); }

// A real index with an integer value becomes that integer.
alg_expr_node* elem_integer_index(alg_expr_node* x) {
    if (!x || x->tag != TAG_REAL) return x;
    const obcd v = alg_real_of(x);
    if (!real_is_integer(v)) return x;
    // 2.0 becomes the integer 2 and the old node is freed, so the caller must store the returned
    // pointer. A real such as 2.5 stays and is refused later as a non-integer index.
    ip_integer* bi = ip_integer_from_real(v);
    alg_delete(x);
    return exCreateInteger(bi);
}

// The value of an integer index that fits an int, else 0 (out of range).
long elem_index_value(const alg_expr_node* x) {
    const ip_integer* bi = alg_integer_of(x);
    // A long integer is not converted but replaced by -1 or 0x7FFFFFFF according to its sign. The
    // first fails the check against 1, the second the check against the element count.
    if (bi->length > 3) return ip_is_negative(bi) ? -1 : 0x7FFFFFFF;
    return ip_integer_to_long(bi);
}

// Leaves of a chain from the left; depth counts nested chain nodes.
const alg_expr_node* elem_find_leaf(const alg_expr_node* t, int* n, int depth) {
    if (depth > kElementMaxDepth) do_error(4);
    // The counter is shared by the whole recursion. For a and (b or c) with n = 3, a leaves 2, b
    // leaves 1 and c reaches 0 and is returned.
    if (!elem_is_chain(t)) return --*n == 0 ? t : nullptr;
    alg_check_stack();
    for (int i = 1; i <= t->count; ++i)
        if (const alg_expr_node* found = elem_find_leaf(alg_operand(t, i), n, depth + 1)) return found;
    return nullptr;
}

// Returns the address of the operand's slot, counted from 1, so that a caller can replace or empty
// it. Operand 2 is the first cell of rest.
alg_expr_node** elem_slot(alg_expr_node* n, int i) {
    if (i < 1 || i > n->count) return nullptr;
    if (i == 1) return &n->first;
    alg_link_node* c = n->rest;
    for (int k = 2; k < i; ++k) c = c->next;
    return &c->operand;
}

alg_expr_node* elem_error(alg_expr_node* node, int code) { return alg_make_error_expression(node, code); }

} // namespace

alg_expr_node* alg_search_logical_element(const alg_expr_node* tree, int n) {
    // The countdown returns a leaf only on reaching exactly 0, which a start below 1 never does.
    if (n < 1) return nullptr;
    const alg_expr_node* leaf = elem_find_leaf(tree, &n, 0);
    return leaf ? alg_copy(leaf) : nullptr;
}

// Each path entry is an operand position counted from 1, starting at the root: {2, 1} gives the
// first operand of the second operand. Depth 0 copies the whole tree, and a step that does not
// exist gives null.
alg_expr_node* alg_make_expression_from_list_bit(const alg_expr_node* tree, const int* path, int depth) {
    const alg_expr_node* at = tree;
    for (int k = 0; k < depth && at; ++k) {
        if (alg_is_leaf(at) || path[k] < 1 || path[k] > at->count) return nullptr;
        at = alg_operand(at, path[k]);
    }
    return at ? alg_copy(at) : nullptr;
}

// The operands are the base, one or two indices and, when there are four, a value to store. The
// node is consumed: the result is a copied element, the changed base, an error built from the
// node, or the node itself while an index is not yet an integer.
alg_expr_node* alg_element_main(alg_expr_node* node, int /*flag*/) {
    if (!node || node->count < 2 || node->count > 4) return node ? elem_error(node, 45) : node;
    for (int i = 2; i <= node->count; ++i) {
        alg_expr_node** s = elem_slot(node, i);
        *s = elem_integer_index(*s);
    }
    // The base: a symbol is released (its call protected it) and recalled.
    alg_expr_node** baseSlot = &node->first;
    // Stays true when the base was written out instead of named. Storing into such a base is
    // refused.
    bool literal = true;
    if ((*baseSlot)->tag == TAG_SYMBOL) {
        literal = false;
        alg_unprotect(*baseSlot);
        alg_recall_variable(baseSlot);
        if (*baseSlot && (*baseSlot)->tag == TAG_SYMBOL) (*baseSlot)->flags |= ALG_FINAL;
    }
    alg_expr_node* base = *baseSlot;
    if (base && base->tag == TAG_ERROR) return elem_error(node, 43);
    const bool chain = elem_is_chain(base);
    if (!base || (!elem_is_container(base) && !chain)) return elem_error(node, 43);
    const int indices = node->count == 2 ? 1 : 2;
    const bool storing = node->count == 4;
    if (storing && literal) return elem_error(node, 43);
    const alg_expr_node* i1 = alg_operand(node, 2);
    const alg_expr_node* i2 = indices == 2 ? alg_operand(node, 3) : nullptr;
    if (indices == 1) {
        if (base->tag == TAG_MATRIX) return elem_error(node, 45);
        if (elem_is_container(i1)) return elem_error(node, 43);
        // Inside a list function a non-integer index leaves the node untouched; elsewhere it is
        // error 16.
        if (i1->tag != TAG_INTEGER) return is_inside_list_func() ? node : elem_error(node, 16);
        const long k = elem_index_value(i1);
        if (chain) {
            alg_expr_node* leaf = k >= 1 ? alg_search_logical_element(base, static_cast<int>(k)) : nullptr;
            if (!leaf) return elem_error(node, 16);
            alg_delete(node);
            return leaf;
        }
        if (k < 1 || k > base->count) return elem_error(node, 16);
        // The element belongs to the base inside node, so it must be copied before node is
        // deleted.
        alg_expr_node* element = alg_copy(alg_operand(base, static_cast<int>(k)));
        alg_delete(node);
        return element;
    }
    // Two indices on a list or chain are the wrong number, 45, as is one index on a matrix.
    if (base->tag != TAG_MATRIX) return elem_error(node, base->tag == TAG_LIST || chain ? 45 : 43);
    if (elem_is_container(i1) || elem_is_container(i2)) return elem_error(node, 43);
    if (i1->tag != TAG_INTEGER || i2->tag != TAG_INTEGER) return is_inside_list_func() ? node : elem_error(node, 16);
    const long row = elem_index_value(i1);
    const long column = elem_index_value(i2);
    const alg_expr_node* firstRow = base->count ? base->first : nullptr;
    // A matrix is a node of row nodes. The column limit comes from the first row, and the chosen
    // row is checked again for its own length.
    const long columns = firstRow && firstRow->tag == TAG_MATRIX ? firstRow->count : 0;
    if (row < 1 || column < 1 || row > base->count || column > columns) return elem_error(node, 16);
    alg_expr_node* rowNode = alg_operand(base, static_cast<int>(row));
    if (!rowNode || rowNode->tag != TAG_MATRIX || column > rowNode->count) return elem_error(node, 16);
    alg_expr_node** cell = elem_slot(rowNode, static_cast<int>(column));
    if (storing) {
        // The value is moved, not copied. Emptying its slot and the base slot keeps
        // alg_delete(node) from freeing what the result still uses.
        alg_expr_node** valueSlot = elem_slot(node, 4);
        alg_delete(*cell);
        *cell = *valueSlot;
        *valueSlot = nullptr;
        // The row comes first, so that the base is recomputed over a row that is already up to
        // date.
        alg_compute_numeric_flag(rowNode);
        alg_compute_numeric_flag(base);
        *baseSlot = nullptr;
        alg_delete(node);
        return base;
    }
    alg_expr_node* element = alg_copy(*cell);
    alg_delete(node);
    return element;
}
