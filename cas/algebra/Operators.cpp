/*
 * Rewrites square root, quotient, difference and unary minus into powers, products and sums; a
 * node with the wrong number of operands comes back unchanged. Division first tries a direct
 * decimal quotient, real or complex. Those helpers work on copies and consume the node only when
 * they return a result, so after null the division can still go on with the untouched node as a
 * product.
 */
#include "cas/algebra/Operators.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "numbers/CalComplex.h"
#include "numbers/Primitives.h"

namespace {

// Decimal quotients use the built-in BCD routines; the previous back end
// comes back on every way out.
struct OpBcdModeScope {
    // Read before the constructor body switches the mode, so the destructor can restore it.
    int previous;
    OpBcdModeScope() : previous(alg_get_obcd_mode()) { alg_set_obcd_mode(1); }
    ~OpBcdModeScope() { alg_set_obcd_mode(previous); }
    OpBcdModeScope(const OpBcdModeScope&) = delete;
    OpBcdModeScope& operator=(const OpBcdModeScope&) = delete;
};

alg_expr_node* op_real_node(const obcd& v) {
    alg_expr_node* n = alg_create_tagged(TAG_REAL, 0);
    n->flags = ALG_FINAL | ALG_NUMERIC;
    alg_set_real(n, v);
    return n;
}

alg_expr_node* op_approx_copy(const alg_expr_node* x) {
    alg_expr_node* c = alg_copy(x);
    return c->tag == TAG_REAL ? c : alg_approximate(c);
}

bool op_has_real_parts(const alg_expr_node* z) {
    // The tag and count tests come first because the two parts may be read only in a node known to
    // have two operands.
    return z->tag == TAG_COMPLEX && z->count == 2 && z->first->tag == TAG_REAL && z->rest->operand->tag == TAG_REAL;
}

// The decimal quotient of two operands that approximate to reals; null
// when one of them does not.
alg_expr_node* op_real_quotient(alg_expr_node* node) {
    OpBcdModeScope mode;
    alg_expr_node* a = op_approx_copy(node->first);
    alg_expr_node* b = op_approx_copy(node->rest->operand);
    if (a->tag != TAG_REAL || b->tag != TAG_REAL) {
        alg_delete(a);
        alg_delete(b);
        return nullptr;
    }
    int err = 0;
    // q is held by value, so both copies and the node can be released before the error code is
    // looked at.
    const obcd q = real_div(alg_real_of(a), alg_real_of(b), &err);
    alg_delete(a);
    alg_delete(b);
    alg_delete(node);
    if (err) return alg_create_error_node(err);
    return op_real_node(q);
}

// The complex quotient when both operands are complex numbers and a decimal
// takes part; null when a part does not approximate.
alg_expr_node* op_complex_quotient(alg_expr_node* node) {
    OpBcdModeScope mode;
    alg_expr_node* a = alg_copy(node->first);
    alg_expr_node* b = alg_copy(node->rest->operand);
    if (!op_has_real_parts(a)) a = alg_approximate(a);
    if (!op_has_real_parts(b)) b = alg_approximate(b);
    if (!op_has_real_parts(a) || !op_has_real_parts(b)) {
        alg_delete(a);
        alg_delete(b);
        return nullptr;
    }
    cbcd z1{alg_real_of(a->first), alg_real_of(a->rest->operand)};
    cbcd z2{alg_real_of(b->first), alg_real_of(b->rest->operand)};
    // The quotient replaces z1, and its parts are written back into the two real nodes of a. For
    // example, (1+2i)/(3+4i) leaves 0.44 and 0.08 there.
    const int status = Cal_div_CMP(&z1, &z2);
    alg_delete(b);
    alg_delete(node);
    // On failure a is handed to the error expression, so it is not deleted with b and the node.
    if (status) return alg_make_error_expression(a, status);
    alg_set_real(a->first, z1.re);
    alg_set_real(a->rest->operand, z1.im);
    return alg_evaluate(a);
}

} // namespace

alg_expr_node* alg_apply_sqrt(alg_expr_node* node) {
    if (!node || node->count != 1) return node;
    // The operand is taken out of its node and raised to 1/2.
    return alg_expression_to_power(alg_extract_first(node), alg_half());
}

alg_expr_node* alg_apply_divide(alg_expr_node* node) {
    if (!node || node->count != 2) return node;
    alg_expr_node* a = node->first;
    alg_expr_node* b = node->rest->operand;
    // A matrix divisor is refused before either decimal quotient is tried.
    if (b->tag == TAG_MATRIX) return alg_delete_and_error(node, 9);
    // One decimal is enough to try: 1.5/3 gives 0.5 at once, while x/2.5 yields null because x has
    // no real value, and continues below as x*2.5^(-1). A real operand beside a complex one also
    // takes this branch and never reaches the complex quotient.
    if (a->tag == TAG_REAL || b->tag == TAG_REAL) {
        if (alg_expr_node* q = op_real_quotient(node)) return q;
    } else if (a->tag == TAG_COMPLEX && b->tag == TAG_COMPLEX && alg_type_is_present(node, TAG_REAL)) {
        if (alg_expr_node* q = op_complex_quotient(node)) return q;
    }
    // The node is reused: b is replaced by its power -1 and the tag changes from quotient to
    // product. The numeric flag is recomputed because operand and tag have both changed.
    node->rest->operand = alg_expression_to_power(b, alg_minus_one());
    node->tag = TAG_TIMES;
    alg_compute_numeric_flag(node);
    return alg_evaluate_node(node);
}

alg_expr_node* alg_apply_minus(alg_expr_node* node) {
    if (!node || node->count != 2) return node;
    // a-b becomes a+(-1)*b in the same node, with the factor -1 distributed over b.
    node->rest->operand = alg_distribute(alg_minus_one(), node->rest->operand);
    node->tag = TAG_PLUS;
    alg_compute_numeric_flag(node);
    return alg_evaluate_node(node);
}

alg_expr_node* alg_apply_unary_minus(alg_expr_node* node) {
    if (!node || node->count != 1) return node;
    return alg_distribute(alg_minus_one(), alg_extract_first(node));
}
