/*
 * Sorts an expression by recursion on its tag: the public function settles numbers and symbols
 * itself and hands other nodes to helpers, which call it back on the operands with decide passed
 * down unchanged. Whatever no rule covers, including null and an unexpected operand count, ends as
 * undecided, so that result promises nothing either way.
 */
#include "cas/algebra/ValueType.h"

#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/SignTests.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"

namespace {

constexpr int kReal = 0;
constexpr int kNotReal = 1;
constexpr int kUndecided = 2;

bool vt_symbol_is_real(const alg_expr_node* s) {
    return !get_complex_result_ok() || (alg_symbol_assumptions(s) & ALG_ASSUME_REAL) || alg_get_variablereal();
}

// The combined type of operands: any non-real one decides, then any
// undecided one.
int vt_operands(const alg_expr_node* e, int decide) {
    // Without this an empty node would pass the loop and count as real.
    if (e->count == 0) return kUndecided;
    int worst = kReal;
    for (int i = 1; i <= e->count; ++i) {
        const int t = alg_expression_type(alg_operand(e, i), decide);
        if (t == kNotReal) return kNotReal;
        // Only remembered, not returned, because a later operand may still be known not real.
        if (t == kUndecided) worst = kUndecided;
    }
    return worst;
}

bool vt_is_integer_valued_decimal(const alg_expr_node* p) {
    // The approximation consumes its argument, so the borrowed exponent is copied first.
    alg_expr_node* v = alg_approximate(alg_copy(p));
    const bool r = v->tag == TAG_INTEGER || (v->tag == TAG_REAL && alg_is_integer_value(v));
    alg_delete(v);
    return r;
}

int vt_power(const alg_expr_node* e, int decide) {
    if (e->count != 2) return kUndecided;
    const alg_expr_node* b = e->first;
    const alg_expr_node* p = e->rest->operand;
    const int tb = alg_expression_type(b, decide);
    const int tp = alg_expression_type(p, decide);
    if (tb == kNotReal || tp == kNotReal) return kNotReal;
    if (tb == kUndecided || tp == kUndecided) return kUndecided;
    if (p->tag == TAG_INTEGER) return kReal;
    if (decide) {
        // An exponent of 2.0 keeps a negative base real, while (-8)^(1/3) is classed as not real.
        // Any comparison result other than 2 falls through to real.
        if (alg_expression_compare_to_zero(b) == 2) return vt_is_integer_valued_decimal(p) ? kReal : kNotReal;
        return kReal;
    }
    if (alg_is_non_complex_number(b) && alg_numeric_sign(b) > 0) return kReal;
    if (alg_is_non_complex_number(b)) {
        // A rational exponent is enough here without decide; a negative base with, say, a symbol
        // as exponent stays undecided.
        if (alg_numeric_sign(b) < 0 && p->tag == TAG_RATIONAL) return kNotReal;
        return kUndecided;
    }
    return kUndecided;
}

// ln, log and the inverse functions of a real operand: real or not by
// where the operand lies.
int vt_restricted(const alg_expr_node* e, int decide) {
    // A real operand is not enough: ln(x) for a real symbol x depends on the sign of x, so nodes
    // without the numeric flag stay undecided.
    if (!alg_is_numeric_flag(e) || e->count != 1) return kUndecided;
    const alg_expr_node* u = e->first;
    const int tu = alg_expression_type(u, decide);
    if (tu != kReal) return tu;
    switch (e->tag) {
    case TAG_LN:
    case TAG_LOG:
        if (decide) return alg_expression_compare_to_zero(u) == 2 ? kNotReal : kReal;
        if (alg_is_numeric_zero(u) || alg_is_positive_real(u)) return kReal;
        return kUndecided;
    case TAG_ARCCOSH:
        if (!decide) return kUndecided;
        return alg_expression_compare_to_one(u) == 2 ? kNotReal : kReal;
    default:  // arcsin, arccos, arctanh
        if (!decide) return kUndecided;
        // The magnitude is compared, so 2 and -2 both give not real.
        return alg_expression_unsigned_compare_to_one(u) == 1 ? kNotReal : kReal;
    }
}

} // namespace

int alg_expression_type(const alg_expr_node* e, int decide) {
    if (!e) return kUndecided;
    switch (e->tag) {
    case TAG_INTEGER:
    case TAG_REAL:
    case TAG_RATIONAL:
    case TAG_PI:
    case TAG_E:
    // Modulus and argument are real for complex operands too, so the operand is not examined.
    case TAG_ABS:
    case TAG_ARG: return kReal;
    case TAG_SYMBOL: return vt_symbol_is_real(e) ? kReal : kUndecided;
    case TAG_COMPLEX:
    case TAG_COMPLEX_POWER:
        if (e->count != 2) return kUndecided;
        // The second operand alone decides: 3+0i is real, 3+2i is not.
        return alg_is_numeric_zero(e->rest->operand) ? kReal : kNotReal;
    case TAG_INFINITY:
        if (e->count != 1 || alg_is_numeric_zero(e->first)) return kUndecided;
        return alg_expression_type(e->first, decide);
    case TAG_POWER: return vt_power(e, decide);
    case TAG_LN:
    case TAG_LOG:
    case TAG_ARCSIN:
    case TAG_ARCCOS:
    case TAG_ARCTANH:
    case TAG_ARCCOSH: return vt_restricted(e, decide);
    case TAG_FACTORIAL:
        if (e->count == 1 && e->first->tag == TAG_SYMBOL) return alg_expression_type(e->first, decide);
        return kUndecided;
    // These give real values for real operands, so the operand types settle them.
    case TAG_TIMES:
    case TAG_PLUS:
    case TAG_SIGNUM:
    case TAG_SIN:
    case TAG_COS:
    case TAG_TAN:
    case TAG_ARCTAN:
    case TAG_SINH:
    case TAG_COSH:
    case TAG_TANH:
    case TAG_ARCSINH: return vt_operands(e, decide);
    default: return kUndecided;
    }
}
