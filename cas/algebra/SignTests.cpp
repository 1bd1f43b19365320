#include "cas/algebra/SignTests.h"

#include <utility>

#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/Expansion.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ApproxType.h"

namespace {

// An integer or rational whose parts fit in eight bytes: far inside the
// range the decimal approximation holds to its full precision.
bool sg_small_rational(const alg_expr_node* e) {
    if (e->tag == TAG_INTEGER) return alg_integer_of(e)->length <= 8;
    return e->tag == TAG_RATIONAL && alg_integer_of(e->first)->length <= 8 &&
           alg_integer_of(e->rest->operand)->length <= 8;
}

// |e| of a small rational as a double, within a few units of its last bit.
double sg_magnitude(const alg_expr_node* e) {
    auto whole = [](const alg_expr_node* i) {
        const ip_integer* x = alg_integer_of(i);
        double v = 0;
        for (int k = x->length - 1; k >= 0; --k) v = v * 256 + x->digit[k];
        return v;
    };
    if (e->tag == TAG_INTEGER) return whole(e);
    return whole(e->first) / whole(e->rest->operand);
}

// q*n^(1/2) or n^(1/2) with small rationals q and n > 0: q (null for 1) and
// n; false for another shape.
bool sg_rational_root(const alg_expr_node* e, const alg_expr_node** q, const alg_expr_node** n) {
    const alg_expr_node* root = e;
    *q = nullptr;
    if (e->tag == TAG_TIMES && e->count == 2) {
        *q = e->first;
        root = e->rest->operand;
        if (!sg_small_rational(*q)) return false;
    }
    if (root->tag != TAG_POWER || root->count != 2) return false;
    const alg_expr_node* k = root->rest->operand;
    if (k->tag != TAG_RATIONAL || !sg_small_rational(k) || !sg_small_rational(root->first) ||
        alg_numeric_sign(root->first) <= 0 || alg_numeric_sign(k) <= 0)
        return false;
    // The exponent 1/2: numerator 1, denominator 2.
    const ip_integer* kn = alg_integer_of(k->first);
    const ip_integer* kd = alg_integer_of(k->rest->operand);
    if (kn->length != 1 || kn->digit[0] != 1 || kd->length != 1 || kd->digit[0] != 2) return false;
    *n = root->first;
    return true;
}

// The sign of a + q*n^(1/2) for small rationals where its two terms differ
// in size by far more than the errors of the approximation (and of the
// doubles that compare them), so that the approximated sum has this sign;
// 2 where that is not so or the sum has another shape. Such sums are the
// roots of quadratics, whose products ask for the signs of their factors
// over and over.
int sg_separated_root_sum_sign(const alg_expr_node* t) {
    // Output kept as it stands approximates no root, and the sum's sign
    // comes from its terms as they read.
    if (t->count != 2 || get_output_as_is_flag()) return 2;
    const alg_expr_node* a = t->first;
    const alg_expr_node* r = t->rest->operand;
    if (!sg_small_rational(a)) std::swap(a, r);
    if (!sg_small_rational(a)) return 2;
    const alg_expr_node* q = nullptr;
    const alg_expr_node* n = nullptr;
    if (!sg_rational_root(r, &q, &n)) return 2;
    const int sa = alg_numeric_sign(a);
    const int sq = q ? alg_numeric_sign(q) : 1;
    if (sa == 0 || sq == 0 || sa == sq) return sa != 0 ? sa : sq;
    // |a| against |q|*n^(1/2) by their squares, with a margin of 1e-9.
    const double ma = sg_magnitude(a);
    const double mq = q ? sg_magnitude(q) : 1.0;
    const double aa = ma * ma;
    const double bb = mq * mq * sg_magnitude(n);
    constexpr double kMargin = 1.000000001;
    if (aa > bb * kMargin) return sa;
    if (bb > aa * kMargin) return sq;
    return 2;
}

} // namespace

int alg_separated_root_sum_sign(const alg_expr_node* t) {
    return t && t->tag == TAG_PLUS ? sg_separated_root_sum_sign(t) : 2;
}

int alg_expression_is_minus(const alg_expr_node* t) {
    if (!t) return 0;
    switch (t->tag) {
    case TAG_INTEGER:
    case TAG_REAL:
    case TAG_RATIONAL:
        return alg_numeric_sign(t) < 0;
    case TAG_COMPLEX: {
        if (t->count != 2) return 0;
        const int re = alg_numeric_sign(t->first);
        return (re != 0 ? re : alg_numeric_sign(t->rest->operand)) < 0;
    }
    case TAG_UNARY_MINUS:
        return 1;
    case TAG_TIMES:
        if (t->count == 0) return 0;
        if (t->first->tag == TAG_PLUS) return alg_plus_is_actually_minus(t->first);
        return alg_expression_is_minus(t->first);
    case TAG_PLUS: {
        if (t->count == 0) return 0;
        const int sign = sg_separated_root_sum_sign(t);
        if (sign != 2) return sign < 0;
        alg_expr_node* approx = nullptr;
        if (alg_is_approx_type2(t, &approx)) {
            const bool differs = !alg_are_same(approx, t);
            const int r = differs ? alg_expression_is_minus(approx) : 0;
            alg_delete(approx);
            if (differs) return r;
        }
        return alg_expression_is_minus(alg_last(t));
    }
    default:
        return 0;
    }
}

int alg_expression_compare_to_zero(const alg_expr_node* t) {
    if (!t) return 3;
    if (alg_is_positive_real(t)) return 1;
    if (alg_is_negative_real(t)) return 2;
    alg_expr_node* zero = alg_zero();
    const int r = alg_expression_compare(t, zero);
    alg_delete(zero);
    return r;
}

int alg_plus_is_actually_minus(const alg_expr_node* sum) {
    if (!sum || sum->tag != TAG_PLUS || sum->count == 0) return 0;
    for (int i = 1; i <= sum->count; ++i)
        if (!alg_expression_is_minus(alg_operand(sum, i))) return 0;
    return 1;
}

alg_expr_node* alg_collect_minuses(alg_expr_node* x) {
    if (!x || !alg_expression_is_minus(x) || alg_type_is_present(x, TAG_USERFUNC)) return x;
    switch (x->tag) {
    case TAG_INTEGER:
    case TAG_RATIONAL:
    case TAG_TIMES:
        return alg_create_binary(TAG_TIMES, alg_minus_one(), alg_distribute(alg_minus_one(), alg_flatten_top(x)));
    case TAG_PLUS:
        return alg_create_binary(TAG_TIMES, alg_minus_one(), alg_distribute(alg_minus_one(), x));
    default:
        return x;
    }
}

int alg_extract_sign(alg_expr_node** x) {
    if (!*x || (*x)->tag != TAG_PLUS || !alg_expression_is_minus(*x)) return 1;
    *x = alg_distribute(alg_minus_one(), *x);
    return -1;
}
