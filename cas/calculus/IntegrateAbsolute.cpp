// Integrands with the root of a perfect square or an absolute value, in
// real mode: sqrt(Q^2) is |Q|, and |Q| is signum(Q)·Q, whose sign factor is
// constant on every interval where Q keeps its sign. (a + b·tan(x)) over
// sqrt((b + a·tan(x))^2) becomes a quotient of tangents the pipeline
// integrates, times signum(b + a·tan(x)).
#include "cas/calculus/IntegrateAbsolute.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/FactorDriver.h"

namespace {

// Stands for signum(Q) while the two parts are split apart.
constexpr const char* kSignName = "_ABSSIGN";

// Radicands beyond this size are not factored: the search is a fallback
// and must stay cheap.
constexpr int kFactorGuard = 120;

bool ia_is_half_power(const alg_expr_node* t, const alg_expr_node* x) {
    if (t->tag != TAG_POWER || t->count != 2 || !int_has_x(t->first, x)) return false;
    const alg_expr_node* k = alg_operand(t, 2);
    return k->tag == TAG_RATIONAL && alg_sameas_byte(alg_operand(k, 2), 2);
}

// A factor Q^2 of the product f (borrowed) holding x: Q, or null.
alg_expr_node* ia_squared_factor(const alg_expr_node* f, const alg_expr_node* x) {
    if (f->tag != TAG_POWER || f->count != 2 || !alg_sameas_byte(alg_operand(f, 2), 2) || !int_has_x(f->first, x))
        return nullptr;
    return alg_copy(f->first);
}

// Q when the radicand r (borrowed) is Q^2 times a positive number c; the
// number goes to *c. With `rest` any other factors go to *c as well:
// (x - 1)^2/x is (x - 1)^2 times 1/x.
alg_expr_node* ia_square_root_of(const alg_expr_node* r, alg_expr_node** c, const alg_expr_node* x,
                                 bool rest = false) {
    if (alg_nodecount(r) > kFactorGuard) return nullptr;
    alg_expr_node* f = alg_factor(rest ? alg_comden(alg_copy(r)) : alg_copy(r));
    alg_expr_node* q = nullptr;
    *c = alg_one();
    if (rest && f->tag == TAG_TIMES) {
        alg_expr_node* squares = alg_one();
        for (int i = 1; i <= f->count; ++i) {
            const alg_expr_node* factor = alg_operand(f, i);
            if (alg_expr_node* root = ia_squared_factor(factor, x)) {
                squares = int_times(squares, root);
                q = squares;
            } else {
                *c = int_times(*c, alg_copy(factor));
            }
        }
        if (!q) alg_delete(squares);
    } else {
        const alg_expr_node* square = f;
        if (f->tag == TAG_TIMES && f->count == 2 &&
            (f->first->tag == TAG_INTEGER || f->first->tag == TAG_RATIONAL) && alg_numeric_sign(f->first) > 0) {
            alg_delete(*c);
            *c = alg_copy(f->first);
            square = alg_operand(f, 2);
        }
        q = ia_squared_factor(square, x);
    }
    alg_delete(f);
    if (!q) {
        alg_delete(*c);
        *c = nullptr;
    }
    return q;
}

// t (consumed) with every (c·Q^2)^(k/2) as c^(k/2)·|Q|^k; *changed set
// when one was found. With `rest` c may be any expression.
alg_expr_node* ia_roots_to_abs(alg_expr_node* t, const alg_expr_node* x, bool* changed, bool rest = false) {
    if (!t || alg_is_leaf(t)) return t;
    for (int i = 0; i < t->count; ++i) {
        alg_expr_node* op = alg_expression_element(t, i);
        alg_expr_node* n = ia_roots_to_abs(op, x, changed, rest);
        if (n != op) alg_set_expression_element(t, i, n);
    }
    if (!ia_is_half_power(t, x)) return t;
    alg_expr_node* c = nullptr;
    alg_expr_node* q = ia_square_root_of(t->first, &c, x, rest);
    if (!q) return t;
    alg_expr_node* k = alg_copy(alg_operand(t, 2));
    alg_expr_node* twice = int_times(alg_two(), alg_copy(k));
    alg_delete(t);
    *changed = true;
    return int_times(int_pow(c, k), int_pow(alg_create_unary_nonnumber(TAG_ABS, q), twice));
}

// The argument of the one kind of |Q| in t (borrowed), or null when there
// are none or several.
const alg_expr_node* ia_only_abs(const alg_expr_node* t, const alg_expr_node* found, bool* several) {
    if (!t || alg_is_leaf(t)) return found;
    if (t->tag == TAG_ABS && t->count == 1) {
        if (found && alg_compare(found, t->first) != 0) *several = true;
        if (alg_type_is_present(t->first, TAG_ABS)) *several = true;
        return found ? found : t->first;
    }
    for (int i = 1; i <= t->count; ++i) found = ia_only_abs(alg_operand(t, i), found, several);
    return found;
}

// The antiderivative of g (consumed) or null.
alg_expr_node* ia_integrate(alg_expr_node* g, const alg_expr_node* x) {
    if (int_is_zero(g)) {
        alg_delete(g);
        return alg_zero();
    }
    alg_expr_node* P = alg_integrate_recursive_test1(g, alg_copy(x));
    alg_expr_node* F = alg_list_pop(P);
    alg_expr_node* R = alg_list_pop(P);
    alg_delete(P);
    const bool done = int_is_zero(R) && !alg_type_is_present2(F, TAG_ERROR, TAG_INTEGRAL);
    alg_delete(R);
    if (done) return F;
    alg_delete(F);
    return nullptr;
}

} // namespace

alg_expr_node* alg_roots_of_squares_to_abs(alg_expr_node* integrand, const alg_expr_node* x) {
    if (get_complex_result_ok() || !alg_type_is_present(integrand, TAG_POWER)) return integrand;
    bool changed = false;
    alg_expr_node* g = ia_roots_to_abs(alg_copy(integrand), x, &changed, true);
    if (!changed) {
        alg_delete(g);
        return integrand;
    }
    alg_delete(integrand);
    return alg_evaluate(g);
}

alg_expr_node* alg_integrate_root_of_square(const alg_expr_node* f, const alg_expr_node* x) {
    if (get_complex_result_ok() || !alg_type_is_present2(f, TAG_POWER, TAG_ABS)) return nullptr;
    bool changed = false;
    alg_expr_node* g = ia_roots_to_abs(alg_copy(f), x, &changed);
    g = alg_evaluate(g);
    bool several = false;
    const alg_expr_node* q0 = ia_only_abs(g, nullptr, &several);
    if (!q0 || several || !int_has_x(q0, x)) {
        alg_delete(g);
        return nullptr;
    }
    alg_expr_node* q = alg_copy(q0);
    alg_expr_node* s = exCreateSymbol(kSignName);
    if (alg_expr_node* refused = alg_protect(s)) {
        alg_delete(refused);
        alg_delete(s);
        alg_delete(q);
        alg_delete(g);
        return nullptr;
    }
    ScopedRestore release([s] {
        alg_unprotect(s);
        alg_delete(s);
    });
    // |Q| = s·Q with s = ±1: the even powers of s are 1, the odd ones s.
    alg_expr_node* absQ = alg_create_unary_nonnumber(TAG_ABS, alg_copy(q));
    alg_expr_node* sQ = int_times(alg_copy(s), alg_copy(q));
    alg_simple_subst(&g, absQ, sQ);
    alg_delete(absQ);
    alg_delete(sQ);
    g = alg_expand(alg_evaluate(g));
    alg_expr_node* list = alg_coefficient_list(g, s);
    alg_expr_node* even = alg_zero();
    alg_expr_node* odd = alg_zero();
    bool ok = list && list->tag == TAG_LIST;
    for (int i = 1; ok && i <= list->count; ++i) {
        const alg_expr_node* e = int_pair_exponent(alg_operand(list, i));
        if (e->tag != TAG_INTEGER) {
            ok = false;
            break;
        }
        alg_expr_node* c = alg_copy(int_pair_coefficient(alg_operand(list, i)));
        if (alg_integer_of(e)->digit[0] & 1)
            odd = int_plus(odd, c);
        else
            even = int_plus(even, c);
    }
    alg_delete(list);
    alg_expr_node* result = nullptr;
    if (ok && !alg_is_present(s, even) && !alg_is_present(s, odd)) {
        alg_expr_node* F0 = ia_integrate(even, x);
        even = nullptr;
        if (F0) {
            alg_expr_node* F1 = ia_integrate(odd, x);
            odd = nullptr;
            if (F1) result = int_plus(F0, int_times(int_fn(TAG_SIGNUM, alg_copy(q)), F1));
            else alg_delete(F0);
        }
    }
    alg_delete(even);
    alg_delete(odd);
    alg_delete(q);
    return result;
}
