/*
 * Evaluates product nodes. alg_product_main screens the node, settles the order of the bounds and
 * hands copies to alg_product, so that the node itself can still be returned unevaluated.
 * alg_product builds Q through alg_indefinite_product_factor, which picks a rule by tag; the rules
 * for products and powers call it again on their parts. A status of 0 marks a value, and error
 * node 1, a break, is handed up to the caller instead of being turned into an unevaluated product.
 */
#include "cas/calculus/ProductCommand.h"

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/ElementWise.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/FactorialQuotients.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/calculus/Gosper.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/calculus/SumCommand.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/FactorCommands.h"
#include "cas/solve/Solve.h"

namespace {

constexpr int kPrByte = 256;
constexpr int kPrDirectFactors = 9;
constexpr int kPrNoClosedForm = 205;

void pr_free4(alg_expr_node* f, alg_expr_node* n, alg_expr_node* a, alg_expr_node* b) {
    alg_delete(f);
    alg_delete(n);
    alg_delete(a);
    alg_delete(b);
}


// Consumes e. A difference that stays symbolic, such as m - 5, gives false, so a true result means
// the distance is known.
bool pr_nonnegative_integer(alg_expr_node* e) {
    const bool ok = e && e->tag == TAG_INTEGER && alg_numeric_sign(e) >= 0;
    alg_delete(e);
    return ok;
}

alg_expr_node* pr_factorial(alg_expr_node* u) { return alg_create_unary(TAG_FACTORIAL, u); }

bool pr_plus_infinity(const alg_expr_node* e) { return alg_limit_is_infinity(e) && alg_limit_sign_of(e) == 1; }

// Q(b)/Q(L) K with common denominators and factorials cancelled; all
// consumed.
alg_expr_node* pr_quotient(alg_expr_node* atB, alg_expr_node* atL, alg_expr_node* K) {
    // With f = n from 3 to m, Q is n! and L is 2, so this forms m!/2!. The common denominator
    // comes first so that the factorials meet in one quotient before they are simplified.
    alg_expr_node* r =
        alg_comden_recursive(alg_expression_times_expression(alg_expression_divided_by_expression(atB, atL), K));
    if (alg_type_is_present(r, TAG_FACTORIAL)) r = alg_simplify_factorial(r);
    return r;
}

// The limit of P (consumed) as n goes to +infinity, through the limit
// command; null when it is not a value (unevaluated, undefined, an
// oscillation, or still holding n).
alg_expr_node* pr_limit_at_infinity(alg_expr_node* P, const alg_expr_node* n) {
    if (alg_sum_is_failure(P)) {
        alg_delete(P);
        return nullptr;
    }
    alg_expr_node* lim = alg_create_tagged(TAG_LIM, 0);
    alg_append(lim, P);
    alg_append(lim, alg_copy(n));
    alg_append(lim, alg_infinity());
    alg_expr_node* r = alg_evaluate(lim);
    if (alg_sum_is_failure(r) || r->tag == TAG_LIM || alg_type_is_present(r, TAG_LIM) || alg_contains_var(r, n) ||
        alg_has_cos_or_sin_infinity(r)) {
        alg_delete(r);
        return nullptr;
    }
    return r;
}

} // namespace

alg_expr_node* alg_try_definite_product(alg_expr_node* f, alg_expr_node* n, alg_expr_node* a, alg_expr_node* b,
                                        unsigned* status) {
    return alg_sum_direct_walk(f, n, a, b, true, status);
}

alg_expr_node* alg_indefinite_product_plus(alg_expr_node* u, const alg_expr_node* n) {
    bool hasTerm = false;
    // Only a bare n among the terms will do: n + 3 passes, 2n + 1 ends in error 205.
    for (int i = 1; i <= u->count && !hasTerm; ++i) hasTerm = alg_are_same(alg_operand(u, i), n);
    if (!hasTerm) {
        alg_delete(u);
        return alg_create_error_node(kPrNoClosedForm);
    }
    alg_expr_node* c = alg_expression_minus_expression(alg_copy(u), alg_copy(n));
    alg_expr_node* r = nullptr;
    if (c->tag == TAG_INTEGER && alg_numeric_sign(c) > 0) {
        // For n + 3 this is (n+3)!/3!, which is 1 at n = 0 and 4 at n = 1, the factor there.
        r = alg_create_binary(TAG_DIVIDE, pr_factorial(alg_copy(u)), pr_factorial(alg_copy(c)));
    } else if (c->tag == TAG_INTEGER || c->tag == TAG_RATIONAL) {
        // The constant c! is left out: it would cancel in Q(b)/Q(L) anyway, and for a negative
        // whole c it has no value. For n - 2 the result is (n-2)!.
        r = pr_factorial(alg_copy(u));
    } else if (c->tag == TAG_SYMBOL) {
        r = alg_create_binary(TAG_DIVIDE, pr_factorial(alg_copy(u)), pr_factorial(alg_copy(c)));
    }
    alg_delete(c);
    alg_delete(u);
    return r ? r : alg_create_error_node(kPrNoClosedForm);
}

alg_expr_node* alg_indefinite_product_power(alg_expr_node* t, const alg_expr_node* n) {
    const alg_expr_node* u = t->first;
    const alg_expr_node* v = alg_operand(t, 2);
    const bool inU = alg_contains_var(u, n), inV = alg_contains_var(v, n);
    // Neither rule below covers n^n: the first needs an exponent free of n, the second a base free
    // of n.
    if (inU && inV) {
        alg_delete(t);
        return alg_create_error_node(kPrNoClosedForm);
    }
    if (inU) {
        // With v free of n, the product of u^v is the product of u, raised to v.
        alg_expr_node* q = alg_indefinite_product_factor(alg_copy(u), n);
        alg_expr_node* r = q->tag == TAG_ERROR ? q : alg_create_binary(TAG_POWER, q, alg_copy(v));
        alg_delete(t);
        return r;
    }
    unsigned status = 0;
    // With u free of n, the factors u^v multiply to u raised to the sum of v, so the work passes
    // to the indefinite sum.
    alg_expr_node* S = alg_indefinite_sum(alg_copy(v), n, &status);
    if (status || !S || S->tag == TAG_ERROR) {
        // Read before S is deleted; a break keeps its number 1, while other failures become 205.
        const bool broke = S && alg_contains_error_number(S, 1);
        alg_delete(S);
        alg_delete(t);
        return alg_create_error_node(broke ? 1 : kPrNoClosedForm);
    }
    // The exponent in factored form: 2^(n(n+1)/2) rather than 2^(n^2/2+n/2).
    alg_expr_node* r = alg_create_binary(TAG_POWER, alg_copy(u), alg_factor_rational(S, 0));
    alg_delete(t);
    return r;
}

alg_expr_node* alg_indefinite_product_times(alg_expr_node* t, const alg_expr_node* n) {
    alg_expr_node* r = alg_create_tagged(TAG_TIMES, 0);
    for (int i = 1; i <= t->count; ++i) {
        alg_expr_node* q = alg_indefinite_product_factor(alg_copy(alg_operand(t, i)), n);
        // q may be 205 or a break and is returned as it is; the factors gathered so far go with r.
        if (q->tag == TAG_ERROR) {
            alg_delete(r);
            alg_delete(t);
            return q;
        }
        alg_append(r, q);
    }
    alg_delete(t);
    return r;
}

alg_expr_node* alg_indefinite_product_factor(alg_expr_node* t, const alg_expr_node* n) {
    CASBreakCheck0();
    if (alg_are_same(t, n)) {
        alg_delete(t);
        return pr_factorial(alg_copy(n));
    }
    // A constant c gives c^n. This has to come before the switch: a sum free of n, such as k + 1,
    // would find no term n in the sum rule and end in error 205.
    if (!alg_contains_var(t, n)) return alg_create_binary(TAG_POWER, t, alg_copy(n));
    switch (t->tag) {
    case TAG_TIMES: return alg_indefinite_product_times(t, n);
    case TAG_PLUS: return alg_indefinite_product_plus(t, n);
    case TAG_POWER: return alg_indefinite_product_power(t, n);
    default: alg_delete(t); return alg_create_error_node(kPrNoClosedForm);
    }
}

alg_expr_node* alg_product(alg_expr_node* f, alg_expr_node* n, alg_expr_node* a, alg_expr_node* b, unsigned* status) {
    *status = 1;
    long ia = 0, ib = 0;
    // Bounds 1 and 10 differ by 9, so ten factors are still multiplied out; 1 to 11 goes on to the
    // closed form, as do bounds that are not small integers.
    if (alg_sum_small_integer(a, kPrByte, &ia) && alg_sum_small_integer(b, kPrByte, &ib) && ib - ia <= kPrDirectFactors)
        return alg_try_definite_product(f, n, a, b, status);
    // Tested before the zeros, so that a range holding both a zero and a singularity of f is not
    // answered with 0. Status stays 1 on this exit: 2 stands for a break, other nonzero results
    // leave the product unevaluated.
    const int singular = alg_has_integer_singularity_between(f, n, a, b);
    if (singular) {
        pr_free4(f, n, a, b);
        return singular == 2 ? alg_create_error_node(1) : alg_failure_marker();
    }
    // A factor that vanishes on the index grid makes the product 0.
    {
        alg_expr_node* S = alg_solve(alg_copy(f), n);
        bool zero = false;
        for (int i = 1; S && S->tag == TAG_LIST && i <= S->count && !zero; ++i) {
            CASBreakCheck0();
            const alg_expr_node* eq = alg_operand(S, i);
            if (eq->tag != TAG_EQUAL || eq->count != 2 || !alg_are_same(eq->first, n)) continue;
            const alg_expr_node* r = alg_operand(eq, 2);
            // The root must lie a whole number of steps from both bounds. For n - 5 from 1 to 20
            // the distances are 4 and 15, so the product is 0; a root 5/2 is 3/2 from the lower
            // bound and is passed over. With a symbolic upper bound the distance is usually no
            // integer, and the closed form is tried instead.
            zero = pr_nonnegative_integer(alg_expression_minus_expression(alg_copy(r), alg_copy(a))) &&
                   pr_nonnegative_integer(alg_expression_minus_expression(alg_copy(b), alg_copy(r)));
        }
        alg_delete(S);
        if (zero) {
            pr_free4(f, n, a, b);
            *status = 0;
            return alg_zero();
        }
    }
    // Factoring first brings f into a shape the rules can take: n^2+3n+2 has no bare term n, but
    // (n+1)(n+2) is handled factor by factor.
    alg_expr_node* Q = alg_indefinite_product_factor(alg_rfactor_rational(alg_copy(f), 1), n);
    if (Q && Q->tag == TAG_ERROR && alg_contains_error_number(Q, 1)) {
        pr_free4(f, n, a, b);
        return Q;
    }
    if (Q && Q->tag != TAG_ERROR && !alg_type_is_present(Q, TAG_ERROR)) {
        alg_expr_node* L = nullptr;
        alg_expr_node* K = nullptr;
        // The answer is Q(b)/Q(a-1), but for a = 0 that would evaluate Q at -1. Q(b)/Q(0) times
        // f(0) is used instead: for n + 2 from 0 to m, Q = (n+2)!/2!, Q(0) = 1 and K = 2, which
        // gives (m+2)!.
        if (alg_is_numeric_zero(a)) {
            L = alg_zero();
            K = alg_sum_term_at(f, n, a);
        } else {
            L = alg_expression_minus_expression(alg_copy(a), alg_one());
            K = alg_one();
        }
        Q = alg_evaluate(Q);
        alg_expr_node* atL = alg_sum_value_at(Q, n, L, 1);
        alg_expr_node* atB = nullptr;
        if (atL && pr_plus_infinity(b)) {
            // Up to +infinity: the product up to n, its factorials cancelled,
            // and then its limit, as the limit command takes it.
            alg_delete(L);
            // For (n-1)(n+1)/n^2 from 2, Q is (n-1)!(n+1)!/(n!)^2 and Q(1) = 2, so the quotient is
            // (n+1)/(2n) and the limit 1/2. Q, atL and K are consumed here even when the limit
            // fails; f, n, a and b are not, and pass to the direct walk.
            alg_expr_node* r = pr_limit_at_infinity(pr_quotient(Q, atL, K), n);
            if (r) {
                pr_free4(f, n, a, b);
                *status = 0;
                return r;
            }
            return alg_try_definite_product(f, n, a, b, status);
        }
        if (atL) atB = alg_sum_value_at(Q, n, b, -1);
        alg_delete(L);
        if (atL && atB && !alg_sum_is_failure(atL) && !alg_sum_is_failure(atB)) {
            alg_expr_node* r = pr_quotient(atB, atL, K);
            alg_delete(Q);
            pr_free4(f, n, a, b);
            *status = 0;
            return r;
        }
        alg_delete(atL);
        alg_delete(atB);
        alg_delete(K);
    }
    // Also reached with an error node in Q, when no rule fitted; f, n, a and b are still owned
    // here, and the direct walk takes them over and sets the status.
    alg_delete(Q);
    return alg_try_definite_product(f, n, a, b, status);
}

alg_expr_node* alg_product_top(alg_expr_node* node) { return alg_product_main(node); }

alg_expr_node* alg_product_main(alg_expr_node* node) {
    if (node->count != 4) return alg_make_error_expression(node, 45);
    if (alg_operand(node, 2)->tag != TAG_SYMBOL) return alg_make_error_expression(node, 43);
    if (basic_general_simplify(&node)) return node;
    const alg_expr_node* f0 = node->first;
    if ((f0->tag >= TAG_EQUAL && f0->tag <= TAG_GREATER_EQUAL) || f0->tag == TAG_NOT_EQUAL)
        return alg_make_error_expression(node, 43);
    // Lists are spread out before matrices are refused.
    if (alg_member_has_type(node, TAG_LIST)) return alg_distribute_lists(node, TAG_LIST);
    if (alg_member_has_type(node, TAG_MATRIX)) return alg_make_error_expression(node, 43);
    if (flag_unevaluated_functions(&node)) return node;
    // Exact copies, so that decimal bounds can be treated as integers; node keeps the bounds as
    // entered in case it is returned unevaluated.
    alg_expr_node* a = alg_exact(alg_copy(alg_operand(node, 3)));
    alg_expr_node* b = alg_exact(alg_copy(alg_operand(node, 4)));
    // Captured by reference, because alg_sum_order_bounds receives the addresses of a and b and
    // may replace them; each return from here on frees the current ones.
    ScopedRestore release([&] {
        alg_delete(a);
        alg_delete(b);
    });
    if (alg_sum_same_infinite_bounds(a, b)) {
        // With both bounds at the same infinity only a constant 0 or 1 has a value, since
        // repeating it changes nothing.
        if (alg_is_numeric_zero(node->first) || alg_is_numeric_one(node->first)) {
            alg_expr_node* r = alg_copy(node->first);
            alg_delete(node);
            return r;
        }
        return node;
    }
    if (alg_sum_bad_limits(a, b)) {
        if (alg_get_graph_calc_ok()) return node;
        return alg_make_error_expression(node, 43);
    }
    // A negative order stands for an empty range, whose product is 1. A positive one asks for the
    // reciprocal of the product over the bounds as they now stand.
    const int order = alg_sum_order_bounds(&a, &b);
    if (order < 0) {
        alg_delete(node);
        return alg_one();
    }
    const bool invert = order > 0;
    unsigned status = 0;
    // alg_product consumes its arguments on every path, hence the copies.
    alg_expr_node* r =
        alg_product(alg_copy(node->first), alg_copy(alg_operand(node, 2)), alg_copy(a), alg_copy(b), &status);
    if (status || alg_sum_is_failure(r)) {
        // An error node leaves the command only for a break or when node holds an element access;
        // otherwise r is dropped and the product stays unevaluated.
        if (r && (alg_contains_error_number(r, 1) || alg_type_is_present(node, TAG_ELEMENT)) && r->tag == TAG_ERROR) {
            alg_delete(node);
            return r;
        }
        alg_delete(r);
        return node;
    }
    alg_delete(node);
    return invert ? alg_expression_to_power(r, alg_minus_one()) : r;
}
