#include "cas/algebra/Factorial.h"

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/commands/AssistEvaluate.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/RuleFlags.h"
#include "numbers/Primitives.h"

namespace {

constexpr int kLargestExact = 298;
constexpr int kFirstBeyondBcd = 450;

alg_expr_node* fac_unchanged(alg_expr_node* n) { return alg_compute_numeric_flag(n); }

alg_expr_node* fac_approximate(alg_expr_node* n) {
    if (!get_decimal_calc_ok()) return fac_unchanged(n);
    // The built-in BCD routines for the approximate factorials; the back
    // end that was selected comes back on every way out.
    const int saved = alg_set_obcd_mode(1);
    ScopedRestore restore([saved] { alg_set_obcd_mode(saved); });
    n->first = alg_numeric_integer_to_real(n->first);
    obcd limit;
    int_to_real(kFirstBeyondBcd, &limit);
    const obcd u = alg_real_of(n->first);
    if (!real_is_less(u, limit)) return fac_unchanged(n);
    const obcd r = real_factorial(u);
    alg_delete(n);
    return exCreateReal(r);
}

alg_expr_node* fac_of(alg_expr_node* x) { return alg_apply_unary_tag(TAG_FACTORIAL, x); }

// nCr(n,2) answers n!/(2(n-2)!), not n(n-1)/2: the quotient is built with
// the product rule's shortening of nearby factorials held off.
struct FactorialShiftHold {
    FactorialShiftHold() { raise_factorial_shift_hold(); }
    ~FactorialShiftHold() { lower_factorial_shift_hold(); }
    FactorialShiftHold(const FactorialShiftHold&) = delete;
    FactorialShiftHold& operator=(const FactorialShiftHold&) = delete;
};

// The three factorials of nCr (withR) or the two of nPr; the first that is
// an error ends the command with it.
alg_expr_node* fac_combinations(alg_expr_node* n, bool withR) {
    if (alg_binary_simplify_no_eqns(&n)) return n;
    n = alg_exact(n);
    alg_expr_node *top, *r;
    alg_split_first_second(n, &top, &r);
    if (alg_get_evaluate_mode() != 0) {
        auto factorial = [](alg_expr_node* x) { return alg_create_unary_nonnumber(TAG_FACTORIAL, x); };
        alg_expr_node* f1 = factorial(alg_create_binary_nonnumber(TAG_MINUS, alg_copy(top), alg_copy(r)));
        alg_expr_node* f2 = factorial(top);
        alg_expr_node* below = withR ? alg_create_binary_nonnumber(TAG_TIMES, factorial(r), f1) : f1;
        if (!withR) alg_delete(r);
        return alg_create_binary_nonnumber(TAG_DIVIDE, f2, assist_evaluate(below));
    }
    alg_expr_node* f1 = fac_of(alg_expression_minus_expression(alg_copy(top), alg_copy(r)));
    if (f1->tag == TAG_ERROR) {
        alg_delete(top);
        alg_delete(r);
        return f1;
    }
    alg_expr_node* f2 = fac_of(top);
    if (f2->tag == TAG_ERROR) {
        alg_delete(f1);
        alg_delete(r);
        return f2;
    }
    if (!withR) {
        alg_delete(r);
        FactorialShiftHold hold;
        return alg_expression_divided_by_expression(f2, f1);
    }
    alg_expr_node* f3 = fac_of(r);
    if (f3->tag == TAG_ERROR) {
        alg_delete(f1);
        alg_delete(f2);
        return f3;
    }
    FactorialShiftHold hold;
    return alg_expression_divided_by_expression(f2, alg_expression_times_expression(f3, f1));
}

} // namespace

alg_expr_node* alg_factorial_main(alg_expr_node* n) {
    if (!n || n->count != 1) return n;
    if (n->first->tag == TAG_MATRIX) return alg_delete_and_error(n, 43);
    if (basic_unary_simplify(&n)) return n;
    alg_expr_node* u = n->first;
    if (u->tag == TAG_REAL) {
        if (!alg_is_integer_value(u)) return fac_unchanged(n);
        alg_make_integer_value(n, 0);
        u = n->first;
    }
    if (u->tag == TAG_INFINITY) {
        if (alg_is_infinity(u)) return alg_extract_first(n);
        return alg_make_error_expression(fac_unchanged(n), 251);
    }
    if (u->tag != TAG_INTEGER) return fac_unchanged(n);
    if (alg_numeric_is_minus(u)) return alg_make_error_expression(fac_unchanged(n), 16);
    if (ip_unsigned_compare_short(alg_integer_of(u), kLargestExact) != 1) {
        ip_integer* f = ip_factorial(ip_copy(alg_integer_of(u)));
        alg_delete(n);
        return exCreateInteger(f);
    }
    return fac_approximate(n);
}

alg_expr_node* alg_nCr_main(alg_expr_node* n) {
    if (!n || n->count != 2) return n;
    return fac_combinations(n, true);
}

alg_expr_node* alg_nPr_main(alg_expr_node* n) {
    if (!n || n->count != 2) return n;
    return fac_combinations(n, false);
}
