// Builders and tests that every integration strategy uses.
#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/Degree.h"

// Thin wrappers build evaluated nodes from their operands, and the tests beside them ask whether
// and how x occurs in an expression. Questions about linear or polynomial form go through a
// coefficient list of {exponent, coefficient} pairs, from which copies are handed out before the
// list is freed. Splitting a sum or product by x can leave a node with one operand or none, which
// the reducer can turn back into a plain expression.
alg_expr_node* int_plus(alg_expr_node* a, alg_expr_node* b) { return alg_expression_plus_expression(a, b); }
alg_expr_node* int_minus(alg_expr_node* a, alg_expr_node* b) { return alg_expression_minus_expression(a, b); }
alg_expr_node* int_times(alg_expr_node* a, alg_expr_node* b) { return alg_expression_times_expression(a, b); }
alg_expr_node* int_div(alg_expr_node* a, alg_expr_node* b) { return alg_expression_divided_by_expression(a, b); }
alg_expr_node* int_pow(alg_expr_node* a, alg_expr_node* b) { return alg_expression_to_power(a, b); }
alg_expr_node* int_fn(int tag, alg_expr_node* a) {
    return alg_evaluate(alg_create_unary(static_cast<uint8_t>(tag), a));
}

// The value passes through int16_t, so only -32768 to 32767 arrive unchanged.
alg_expr_node* int_number(int v) { return alg_from_short(static_cast<int16_t>(v)); }

// The derivative of ln|u| is u'/u on both sides of zero, so the abs keeps a real logarithm where u
// is negative.
alg_expr_node* int_ln_abs(alg_expr_node* u) {
    if (!get_complex_result_ok()) u = int_fn(TAG_ABS, u);
    return int_fn(TAG_LN, u);
}

int int_has_x(const alg_expr_node* e, const alg_expr_node* x) { return e && alg_is_present(x, e); }

// Tests for the integer tag first, so a zero held in another kind of number node does not count.
int int_is_zero(const alg_expr_node* e) { return e && e->tag == TAG_INTEGER && alg_is_numeric_zero(e); }

const alg_expr_node* int_pair_exponent(const alg_expr_node* pair) { return pair->first; }
const alg_expr_node* int_pair_coefficient(const alg_expr_node* pair) { return alg_operand(pair, 2); }

// The list is expected with the highest exponent first: 3x + 5 gives {1, 3}, {0, 5} and the slope
// 3. On failure *slope stays null; on success the caller owns the copy.
int int_linear_slope(const alg_expr_node* u, const alg_expr_node* x, alg_expr_node** slope) {
    *slope = nullptr;
    if (alg_poly_degree(u, x) != 1) return 0;
    alg_expr_node* list = alg_coefficient_list(alg_copy(u), x);
    int ok = list && list->tag == TAG_LIST && (list->count == 1 || list->count == 2) && !int_has_x(list, x);
    if (ok) {
        const alg_expr_node* p1 = list->first;
        ok = p1->tag == TAG_LIST && p1->count == 2 && alg_is_numeric_one(int_pair_exponent(p1));
        if (ok && list->count == 2) {
            const alg_expr_node* p2 = alg_operand(list, 2);
            ok = p2->tag == TAG_LIST && p2->count == 2 && alg_is_numeric_zero(int_pair_exponent(p2));
        }
        if (ok) *slope = alg_copy(int_pair_coefficient(p1));
    }
    alg_delete(list);
    return ok;
}

alg_expr_node* int_list_coefficient(const alg_expr_node* list, int k) {
    for (int i = 1; i <= list->count; ++i) {
        const alg_expr_node* pair = alg_operand(list, i);
        if (pair->tag == TAG_LIST && pair->count == 2 && alg_sameas_byte(int_pair_exponent(pair), k))
            return alg_copy(int_pair_coefficient(pair));
    }
    return alg_zero();
}

// Operands are moved, not copied, and keep their order: 3·x·sin(x) returns a product holding 3 and
// leaves x·sin(x) at *node. Neither result is reduced, so either may have no operand.
alg_expr_node* extract_constant_terms(alg_expr_node** node, const alg_expr_node* x) {
    alg_expr_node* n = *node;
    alg_expr_node* without = alg_create_tagged(n->tag, 0);
    alg_expr_node* with = alg_create_tagged(n->tag, 0);
    while (n->count > 0) {
        alg_expr_node* op = alg_list_pop(n);
        alg_append(int_has_x(op, x) ? with : without, op);
    }
    alg_delete(n);
    *node = with;
    return without;
}

alg_expr_node* reduce_sum_product_list(alg_expr_node* node) {
    if (!node || (node->tag != TAG_PLUS && node->tag != TAG_TIMES)) return node;
    if (node->count == 0) {
        const bool sum = node->tag == TAG_PLUS;
        alg_delete(node);
        return sum ? alg_zero() : alg_one();
    }
    if (node->count == 1) {
        // Popping detaches the operand first, so deleting the emptied shell does not free it.
        alg_expr_node* only = alg_list_pop(node);
        alg_delete(node);
        return only;
    }
    return node;
}

namespace {

// Whether e is built of sums, products and powers with constant exponents
// alone; sets *root when such a power of an expression in x has a
// fractional exponent, *pole when it has a negative integer one.
bool int_is_algebraic(const alg_expr_node* e, const alg_expr_node* x, bool* root, bool* pole) {
    // A part free of x passes whatever it holds and sets no flag, so √2 is not counted as a root.
    if (!e || alg_is_leaf(e) || !int_has_x(e, x)) return true;
    if (e->tag == TAG_POWER && e->count == 2) {
        const alg_expr_node* n = alg_operand(e, 2);
        if (int_has_x(n, x)) return false;
        // A negative fraction counts as a root only: x^(-1/2) sets *root and leaves *pole alone.
        if (n->tag == TAG_RATIONAL) *root = true;
        else if (n->tag == TAG_INTEGER && alg_numeric_sign(n) < 0) *pole = true;
        return int_is_algebraic(e->first, x, root, pole);
    }
    if (e->tag != TAG_PLUS && e->tag != TAG_TIMES) return false;
    for (int i = 1; i <= e->count; ++i)
        if (!int_is_algebraic(alg_operand(e, i), x, root, pole)) return false;
    return true;
}

} // namespace

// The flags may be set before a later operand fails the test, so they count only together with a
// true result. 1/√x has a root but no pole and gives 0.
int int_root_with_poles(const alg_expr_node* e, const alg_expr_node* x) {
    bool root = false, pole = false;
    return int_is_algebraic(e, x, &root, &pole) && root && pole;
}
