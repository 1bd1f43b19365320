#include "cas/calculus/ReverseProductRules.h"

#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/Simplify.h"
#include "cas/calculus/AntiderivativeCheck.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// Quotients larger than this are not simplified in the hope of a constant.
constexpr int kRpSimplifyGuard = 299;
// Numerators with more terms than this are not searched term by term.
constexpr int kRpMostTerms = 8;

bool rp_is_error(const alg_expr_node* e) { return !e || e->tag == TAG_ERROR || alg_type_is_present(e, TAG_ERROR); }

// The factors of f (borrowed) holding x as a list, the product of the
// others in *constant (null when there are none).
alg_expr_node* rp_factors_with_x(const alg_expr_node* f, const alg_expr_node* x, alg_expr_node** constant) {
    alg_expr_node* with = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* without = alg_create_tagged(TAG_TIMES, 0);
    for (int i = 1; i <= f->count; ++i) {
        const alg_expr_node* op = alg_operand(f, i);
        alg_append(int_has_x(op, x) ? with : without, alg_copy(op));
    }
    if (without->count == 0) {
        alg_delete(without);
        *constant = nullptr;
    } else {
        *constant = alg_evaluate(reduce_sum_product_list(without));
    }
    return with;
}

// The product of the members of a list but the one at skip (borrowed).
alg_expr_node* rp_product_but(const alg_expr_node* list, int skip) {
    alg_expr_node* p = alg_one();
    for (int i = 1; i <= list->count; ++i)
        if (i != skip) p = int_times(p, alg_copy(alg_operand(list, i)));
    return p;
}

alg_expr_node* rp_times_constant(alg_expr_node* F, const alg_expr_node* constant) {
    return constant ? int_times(alg_copy(constant), F) : F;
}

// c = rest/u' (rest consumed) when it is free of x, else null.
alg_expr_node* rp_constant_quotient(alg_expr_node* rest, const alg_expr_node* u, const alg_expr_node* x) {
    alg_expr_node* du = alg_derivative(alg_copy(u), x);
    if (!du || alg_is_numeric_zero(du) || alg_type_is_present(du, TAG_DIFF) || rp_is_error(du)) {
        alg_delete(du);
        alg_delete(rest);
        return nullptr;
    }
    alg_expr_node* c = int_div(rest, du);
    // The derivative and the cofactor are seldom written alike (tan(x)
    // against sin(x) and cos(x)): only the simplifier sees the constant.
    if (c && int_has_x(c, x) && alg_nodecount(c) <= kRpSimplifyGuard) c = alg_simplify(c);
    if (rp_is_error(c) || int_has_x(c, x)) {
        alg_delete(c);
        return nullptr;
    }
    return c;
}

} // namespace

alg_expr_node* alg_integrate_chain_over_factors(const alg_expr_node* f, const alg_expr_node* x) {
    if (f->tag != TAG_TIMES) return nullptr;
    alg_expr_node* constant = nullptr;
    alg_expr_node* factors = rp_factors_with_x(f, x, &constant);
    ScopedRestore release([&] {
        alg_delete(factors);
        alg_delete(constant);
    });
    // Two factors are the derivative pattern's and the structural rules'.
    if (factors->count < 3) return nullptr;
    for (int i = 1; i <= factors->count; ++i) {
        const alg_expr_node* P = alg_operand(factors, i);
        const bool power = P->tag == TAG_POWER && P->count == 2 && !int_has_x(alg_operand(P, 2), x);
        const alg_expr_node* u = power ? P->first : P;
        if (alg_compare(u, x) == 0) continue;
        alg_expr_node* c = rp_constant_quotient(rp_product_but(factors, i), u, x);
        if (!c) continue;
        alg_expr_node* p1 = power ? int_plus(alg_copy(alg_operand(P, 2)), alg_one()) : alg_two();
        alg_expr_node* F = nullptr;
        if (alg_is_numeric_zero(p1)) {
            alg_delete(p1);
            F = int_times(c, int_ln_abs(alg_copy(u)));
        } else {
            F = int_times(c, int_div(int_pow(alg_copy(u), alg_copy(p1)), p1));
        }
        F = rp_times_constant(F, constant);
        if (!rp_is_error(F) && alg_antiderivative_fits(F, f, x)) return F;
        alg_delete(F);
    }
    return nullptr;
}

alg_expr_node* alg_integrate_exponential_companion(const alg_expr_node* f, const alg_expr_node* x) {
    if (f->tag != TAG_TIMES) return nullptr;
    alg_expr_node* constant = nullptr;
    alg_expr_node* factors = rp_factors_with_x(f, x, &constant);
    alg_expr_node* k = nullptr;
    alg_expr_node* num = nullptr;
    alg_expr_node* den = nullptr;
    ScopedRestore release([&] {
        alg_delete(factors);
        alg_delete(constant);
        alg_delete(k);
        alg_delete(num);
        alg_delete(den);
    });
    // E = B^(a*x+b), the one factor that is such a power; E' = a*ln(B)*E.
    int at = 0;
    for (int i = 1; i <= factors->count; ++i) {
        const alg_expr_node* P = alg_operand(factors, i);
        if (P->tag != TAG_POWER || P->count != 2 || int_has_x(P->first, x)) continue;
        alg_expr_node* slope = nullptr;
        if (at || !int_linear_slope(alg_operand(P, 2), x, &slope)) return nullptr;
        at = i;
        k = int_times(slope, int_fn(TAG_LN, alg_copy(P->first)));
    }
    if (!at || factors->count < 2 || rp_is_error(k) || alg_is_numeric_zero(k)) return nullptr;
    const alg_expr_node* E = alg_operand(factors, at);
    alg_comden_num_den(rp_product_but(factors, at), &num, &den);
    num = alg_expand(num);
    if (rp_is_error(num) || rp_is_error(den)) return nullptr;
    const int terms = num->tag == TAG_PLUS ? num->count : 1;
    if (terms > kRpMostTerms) return nullptr;
    // E*g has the derivative E*(g' + k*g): a term of h's numerator over k
    // times its denominator is the guess for g.
    for (int i = 1; i <= terms; ++i) {
        const alg_expr_node* t = num->tag == TAG_PLUS ? alg_operand(num, i) : num;
        alg_expr_node* g = int_div(alg_copy(t), int_times(alg_copy(k), alg_copy(den)));
        alg_expr_node* F = rp_times_constant(int_times(alg_copy(E), g), constant);
        if (!rp_is_error(F) && alg_antiderivative_confirmed(F, f, x)) return F;
        alg_delete(F);
    }
    return nullptr;
}
