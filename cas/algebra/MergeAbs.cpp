/*
 * Gathers absolute values in an expression tree. The power pass turns even powers of an absolute
 * value into one absolute value, and the product pass then cancels abs(u)*signum(u) and joins the
 * remaining absolute factors. Both passes rewrite the operands before the node and build results
 * from copies before deleting the old node.
 */
#include "cas/algebra/MergeAbs.h"

#include "cas/algebra/AbsSignum.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/RewriteWalk.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"

namespace {

bool is_abs(const alg_expr_node* x) { return rw_is(x, TAG_ABS) && x->count == 1; }

// Parity is read from the lowest digit, so negative even exponents count as well: abs(x)^(-2)
// becomes abs(x^(-2)).
bool even_integer(const alg_expr_node* n) {
    return rw_is(n, TAG_INTEGER) && (alg_integer_of(n)->digit[0] & 1) == 0;
}

// Goes through the abs handler, so the result may be simplified and need not be an abs node.
alg_expr_node* abs_of(alg_expr_node* u) { return alg_apply_abs(alg_create_unary(TAG_ABS, u)); }

// abs(u)*signum(u) is u, in real and in complex mode (signum(z) is
// z/abs(z)): the product x (consumed) with one such pair made u; null, x
// untouched, when it holds none.
alg_expr_node* abs_times_signum(alg_expr_node* x) {
    for (int i = 1; i <= x->count; ++i) {
        const alg_expr_node* a = alg_operand(x, i);
        if (!is_abs(a)) continue;
        for (int j = 1; j <= x->count; ++j) {
            const alg_expr_node* s = alg_operand(x, j);
            // The two arguments must compare equal as expressions; abs(x)*signum(y) is left alone.
            if (!rw_is(s, TAG_SIGNUM) || s->count != 1 || alg_compare(s->first, a->first) != 0) continue;
            alg_expr_node* r = alg_copy(a->first);
            for (int k = 1; k <= x->count; ++k)
                if (k != i && k != j) r = alg_expression_times_expression(r, alg_copy(alg_operand(x, k)));
            alg_delete(x);
            return r;
        }
    }
    return nullptr;
}

} // namespace

alg_expr_node* alg_merge_abs_power(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    rw_each_operand(x, alg_merge_abs_power);
    if (!rw_is(x, TAG_POWER) || !is_abs(x->first)) return x;
    const alg_expr_node* n = rw_second(x);
    // Only an exact integer 0 gives 1. A decimal zero fails the integer test below and leaves the
    // power as it is.
    if (alg_is_numeric_zero(n) && rw_is(n, TAG_INTEGER)) {
        alg_delete(x);
        return alg_one();
    }
    // Odd and non-integer exponents stay, as abs(x)^3 is not handled by the even-power rule.
    if (!even_integer(n)) return x;
    alg_expr_node* u = alg_expression_to_power(alg_copy(x->first->first), alg_copy(n));
    alg_delete(x);
    return abs_of(u);
}

alg_expr_node* alg_merge_abs_times(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    rw_each_operand(x, alg_merge_abs_times);
    if (!rw_is(x, TAG_TIMES)) return x;
    // The product left after a cancellation may hold a further pair or other absolute values, so
    // it is run through again: abs(x)*signum(x)*abs(y) becomes x*abs(y).
    if (alg_expr_node* u = abs_times_signum(x)) return alg_merge_abs_times(u);
    // inner collects the arguments of the absolute values and outer the other factors.
    // 2*abs(x)*abs(y)^(-1) gives inner x*y^(-1) and outer 2, hence 2*abs(x*y^(-1)).
    alg_expr_node* inner = nullptr;
    alg_expr_node* outer = nullptr;
    for (int i = 1; i <= x->count; ++i) {
        const alg_expr_node* f = alg_operand(x, i);
        alg_expr_node* part = nullptr;
        if (is_abs(f)) {
            part = alg_copy(f->first);
        } else if (rw_is(f, TAG_POWER) && is_abs(f->first) && alg_is_numeric_minus_one(rw_second(f))) {
            part = alg_expression_to_power(alg_copy(f->first->first), alg_minus_one());
        }
        if (part) inner = inner ? alg_expression_times_expression(inner, part) : part;
        else outer = outer ? alg_expression_times_expression(outer, alg_copy(f)) : alg_copy(f);
    }
    // Without an absolute value the copies in outer are dropped and x itself is returned.
    if (!inner) {
        alg_delete(outer);
        return x;
    }
    alg_delete(x);
    alg_expr_node* a = abs_of(inner);
    return outer ? alg_expression_times_expression(outer, a) : a;
}

// Powers go first so that their results can join the product: abs(x)^2*abs(y) becomes
// abs(x^2)*abs(y), then abs(x^2*y). The product pass alone would leave the square outside.
alg_expr_node* alg_merge_abs(alg_expr_node* x) { return alg_merge_abs_times(alg_merge_abs_power(x)); }
