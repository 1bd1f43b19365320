#include "cas/algebra/FunctionRules.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/InverseTrig.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/linalg/ApproxType.h"

alg_expr_node* alg_function_of_decimal(alg_expr_node* n, alg_bcd_function f) {
    int err = 0;
    const obcd v = f(alg_real_of(n->first), &err);
    alg_delete(n);
    if (err) return alg_create_error_node(err);
    return exCreateReal(v);
}

alg_expr_node* alg_retag_and_evaluate(alg_expr_node* n, uint8_t tag) {
    n->tag = tag;
    n->flags = static_cast<uint8_t>(n->flags & ~ALG_FINAL);
    return alg_evaluate_node(alg_compute_numeric_flag(n));
}

alg_expr_node* alg_reevaluate_with(alg_expr_node* n, alg_expr_node* x) {
    alg_delete(n->first);
    n->first = x;
    n->flags = static_cast<uint8_t>(n->flags & ~ALG_FINAL);
    return alg_evaluate_node(alg_compute_numeric_flag(n));
}

alg_expr_node* alg_negated(alg_expr_node* x) { return alg_distribute(alg_minus_one(), x); }

int alg_is_decimal_complex(const alg_expr_node* x) {
    if (!x) return 0;
    if (x->tag == TAG_COMPLEX_POWER) return 1;
    return x->tag == TAG_COMPLEX && x->count == 2 && x->first->tag == TAG_REAL;
}

alg_expr_node* alg_expand_unless_symbolic(alg_expr_node* x, int symbolic) {
    return symbolic ? x : alg_complex_expand(x);
}

alg_expr_node* alg_sqrt_one_plus_square(alg_expr_node* x, int s) {
    alg_expr_node* sq = alg_expression_to_power(x, alg_two());
    if (s < 0) sq = alg_negated(sq);
    return alg_expression_to_power(alg_expression_plus_expression(alg_one(), sq), alg_half());
}

alg_expr_node* alg_expanded_quotient(alg_expr_node* num, alg_expr_node* den, int symbolic) {
    if (symbolic) return alg_expression_divided_by_expression(num, den);
    return alg_complex_expand(
        alg_expression_divided_by_expression(alg_complex_expand(num), alg_complex_expand(den)));
}

int alg_compare_with(const alg_expr_node* x, alg_expr_node* b) {
    const int c = alg_expression_compare(x, b);
    alg_delete(b);
    return c;
}

bool alg_approximable_parts(const alg_expr_node* z, alg_expr_node** re, alg_expr_node** im) {
    if (!alg_is_approx_type(z) && !alg_is_complex2(z)) return false;
    *re = alg_re(alg_copy(z));
    *im = alg_im(alg_copy(z));
    return true;
}

bool alg_apply_product_check(alg_expr_node* n) {
    if (n->first->tag != TAG_TIMES) return false;
    int rewrote = 0;
    alg_expr_node* r = alg_trig_product_sim_check(alg_copy(n->first), &rewrote);
    if (!rewrote) {
        alg_delete(r);
        return false;
    }
    alg_delete(n->first);
    n->first = r;
    n->flags = static_cast<uint8_t>(n->flags & ~ALG_FINAL);
    alg_compute_numeric_flag(n);
    return true;
}

alg_expr_node* alg_root_of(int r) { return alg_make_power(alg_from_short(static_cast<int16_t>(r)), alg_half()); }

alg_expr_node* alg_surd(int k, int s, int r) {
    alg_expr_node* root = alg_root_of(r);
    if (s != 1) root = alg_expression_times_expression(alg_from_short(static_cast<int16_t>(s)), root);
    return alg_expression_plus_expression(alg_from_short(static_cast<int16_t>(k)), root);
}

alg_expr_node* alg_whole_periods(alg_expr_node* y, alg_expr_node* period) {
    if (!alg_is_approx_type(y) || !alg_is_approx_type(period)) {
        alg_delete(y);
        alg_delete(period);
        return nullptr;
    }
    alg_expr_node* k = alg_numeric_floor_approximate(alg_expression_divided_by_expression(y, period));
    if (!k || k->tag == TAG_ERROR) {
        alg_delete(k);
        return nullptr;
    }
    return alg_exact(k);
}
