// ∫ g(x)/sqrt(R) for a radicand R of degree 1 or 2 (the type): the
// integrand written as N·R^(−1/2) + F, the polynomial part of N in closed
// form, partial fractions over linear denominators, and a logarithm factor
// integrated by parts. What fits no form is handed back.
#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/SignTests.h"
#include "cas/algebra/Simplify.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/Degree.h"
#include "cas/algebra/SumRules.h"
#include "cas/kernel/NumberTower.h"
#include "cas/solve/PartialFractions.h"

namespace {

// Acts only on trees with floating-point numbers, where rounding can leave a tiny residue that the
// later tests for zero would take for a real coefficient.
alg_expr_node* sr_clean(alg_expr_node* e) {
    if (!alg_type_is_present(e, TAG_REAL)) return e;
    int changed = 0;
    return alg_clear_fuzzy_zeros(e, &changed);
}


alg_expr_node* sr_root(const alg_expr_node* R) { return alg_create_binary(TAG_POWER, alg_copy(R), alg_half()); }
alg_expr_node* sr_root_inv(const alg_expr_node* R) { return int_pow(alg_copy(R), alg_minus_half()); }

int sr_is_root_inv(const alg_expr_node* p, const alg_expr_node* R) {
    return p && p->tag == TAG_POWER && p->count == 2 && alg_is_minus_half(alg_operand(p, 2)) &&
           alg_compare(p->first, R) == 0;
}

// R^(n/2) with n odd as the pair R^(−1/2)·R^((n+1)/2), unevaluated.
alg_expr_node* alg_square_root_split_power(alg_expr_node* p, const alg_expr_node* R) {
    // R^(3/2) becomes R^(-1/2)·R^2 and R^(-1/2) becomes R^(-1/2)·1. The pair is built without
    // evaluation, since merging it would undo the split. Other bases and exponents come back
    // unchanged.
    if (!p || p->tag != TAG_POWER || p->count != 2 || alg_compare(p->first, R) != 0) return p;
    const alg_expr_node* e = alg_operand(p, 2);
    if (e->tag != TAG_RATIONAL || !alg_sameas_byte(alg_operand(e, 2), 2)) return p;
    alg_expr_node* up = int_pow(alg_copy(R), int_plus(alg_copy(e), alg_half()));
    alg_delete(p);
    return alg_create_binary_nonnumber(TAG_TIMES, sr_root_inv(R), up);
}

// q = N·R^(−1/2) + F.
void alg_square_root_normalize(alg_expr_node* q, const alg_expr_node* x, const alg_expr_node* R, alg_expr_node** N,
                               alg_expr_node** F) {
    if (!q || alg_is_leaf(q) || q->count == 0 || alg_compare(q, x) == 0) {
        *N = alg_zero();
        *F = q;
        return;
    }
    // Sums are split term by term and the parts added up, so one pass separates, say, x·R^(-1/2) +
    // x^2 into N = x and F = x^2.
    if (q->tag == TAG_PLUS) {
        alg_expr_node* ns = alg_zero();
        alg_expr_node* fs = alg_zero();
        while (q->count > 0) {
            alg_expr_node *n = nullptr, *f = nullptr;
            alg_square_root_normalize(alg_list_pop(q), x, R, &n, &f);
            ns = int_plus(ns, n);
            fs = int_plus(fs, f);
        }
        alg_delete(q);
        *N = ns;
        *F = fs;
        return;
    }
    // Anything but a sum, product or power goes to F whole, even when the root occurs inside it,
    // as in sin(R^(1/2)).
    if (q->tag != TAG_TIMES && q->tag != TAG_POWER) {
        *N = alg_zero();
        *F = q;
        return;
    }
    alg_expr_node* p = nullptr;
    if (q->tag == TAG_TIMES) {
        p = alg_create_tagged(TAG_TIMES, 0);
        while (q->count > 0) {
            // Each factor may turn into a pair, which is why the product is flattened before the
            // root is looked for. x·R^(3/2) ends as the factors x, R^(-1/2) and R^2.
            alg_expr_node* f = alg_square_root_split_power(alg_list_pop(q), R);
            if (alg_is_numeric_one(f)) alg_delete(f);
            else alg_append(p, f);
        }
        alg_delete(q);
        p = alg_flatten_top(p);
        // The short way needs the root to be the first factor; in any other place it is found by
        // the coefficient list below.
        if (p->count > 0 && sr_is_root_inv(p->first, R)) {
            alg_delete(alg_list_pop(p));
            *N = alg_evaluate(reduce_sum_product_list(p));
            *F = alg_zero();
            return;
        }
    } else {
        p = alg_square_root_split_power(q, R);
    }
    alg_expr_node* w = sr_root_inv(R);
    // Reads p as a polynomial in w = R^(-1/2) and uses the first pair: exponent 0 means no root,
    // so the coefficient goes to F, and any other exponent sends it to N.
    alg_expr_node* list = alg_coefflist_noexpand(p, w);
    alg_delete(w);
    if (!list || list->tag != TAG_LIST || list->count == 0) {
        alg_delete(list);
        *N = alg_zero();
        *F = alg_zero();
        return;
    }
    alg_expr_node* c = alg_evaluate(alg_copy(int_pair_coefficient(list->first)));
    const bool zero = alg_is_numeric_zero(int_pair_exponent(list->first));
    alg_delete(list);
    *N = zero ? alg_zero() : c;
    *F = zero ? c : alg_zero();
}

// Tests the written form, without expanding. Symbols other than x count as constants, so a·x^2 and
// sin(a) pass, while x^(-1), x^(1/2), 2^x and sin(x) do not.
int ex_part_is_polynomial(const alg_expr_node* t, const alg_expr_node* x) {
    if (alg_is_leaf(t)) return 1;
    if (t->tag == TAG_POWER && t->count == 2) {
        const alg_expr_node* e = alg_operand(t, 2);
        if (int_has_x(t->first, x))
            return e->tag == TAG_INTEGER && alg_numeric_sign(e) >= 0 && ex_part_is_polynomial(t->first, x);
        return !int_has_x(e, x);
    }
    if (t->tag == TAG_PLUS || t->tag == TAG_TIMES) {
        for (int i = 1; i <= t->count; ++i)
            if (!ex_part_is_polynomial(alg_operand(t, i), x)) return 0;
        return 1;
    }
    return !int_has_x(t, x);
}

// The polynomial terms of t into *poly, the rest returned.
alg_expr_node* ex_split_polynomial_part(alg_expr_node* t, const alg_expr_node* x, alg_expr_node** poly) {
    // A single term goes to one side whole. For the sum x^2 + 1/x, *poly gets x^2 and 1/x is
    // returned; an empty side is the number 0, never null.
    if (t->tag != TAG_PLUS) {
        if (ex_part_is_polynomial(t, x)) {
            *poly = t;
            return alg_zero();
        }
        *poly = alg_zero();
        return t;
    }
    alg_expr_node* p = alg_zero();
    alg_expr_node* r = alg_zero();
    while (t->count > 0) {
        alg_expr_node* op = alg_list_pop(t);
        if (ex_part_is_polynomial(op, x)) p = int_plus(p, op);
        else r = int_plus(r, op);
    }
    alg_delete(t);
    *poly = p;
    return r;
}

// Expands twice with complex results allowed, and drops rounding residue. The caller's mode comes
// back when the function returns.
alg_expr_node* sr_expand_complex(alg_expr_node* e) {
    const int ok = get_complex_result_ok();
    set_complex_result_ok(1);
    ScopedRestore restore([ok] { set_complex_result_ok(ok); });
    e = alg_expand(alg_expand(e));
    if (alg_type_is_present(e, TAG_REAL)) {
        int changed = 0;
        e = alg_clear_fuzzy_zeros(e, &changed);
    }
    return e;
}

// With S = sqrt(a·x + b), S times the derivative of x^n·S is (n+1/2)·a·x^n plus a term of degree
// n-1. So T cancels the leading term c·x^n, and the rest, one degree lower at least, is integrated
// by recursion. For x/sqrt(x+1), T is (2/3)·x·S, the rest is -2/3, and the last step adds
// -(4/3)·S.
alg_expr_node* alg_linear_root_polynomial_part(alg_expr_node* P, const alg_expr_node* x, const alg_expr_node* S,
                                               const alg_expr_node* a) {
    if (alg_is_numeric_zero(P)) {
        alg_delete(P);
        return alg_zero();
    }
    alg_expr_node* list = alg_coefficient_list(alg_copy(P), x);
    // The first pair of the list is taken as the leading term; the loss of degree at each step
    // depends on that order.
    alg_expr_node* n = alg_copy(int_pair_exponent(list->first));
    alg_expr_node* c = alg_copy(int_pair_coefficient(list->first));
    alg_delete(list);
    const bool constant = alg_poly_degree(P, x) <= 0;
    alg_expr_node* top = int_times(int_times(c, int_pow(alg_copy(x), alg_copy(n))), alg_copy(S));
    alg_expr_node* T = int_div(top, int_times(int_plus(n, alg_half()), alg_copy(a)));
    // For a constant P, T is already the whole integral. Returning here ends the recursion without
    // trusting a computed rest to come out as exactly 0.
    if (constant) {
        alg_delete(P);
        return T;
    }
    alg_expr_node* rest = sr_expand_complex(int_minus(P, int_times(alg_copy(S), alg_derivative(alg_copy(T), x))));
    return int_plus(T, alg_linear_root_polynomial_part(rest, x, S, a));
}

// A number times even powers (a constant coefficient of the radicand,
// which is not 0 where it matters): its sign for every real value of the
// symbols in real mode, which -a^2 and b^2 have though the sign queries,
// allowing the value 0, leave them open; 0 when it varies or is unknown.
int sr_real_sign(const alg_expr_node* c) {
    if (alg_is_negative_real(c)) return -1;
    // Beyond known negatives, only products are examined. A plain positive number or a lone a^2
    // gives 0, so 0 must not be read as "not positive"; the callers test for < 0 or check
    // positivity separately.
    if (get_complex_result_ok() || c->tag != TAG_TIMES || alg_type_is_present(c, TAG_COMPLEX)) return 0;
    int sign = 1;
    for (int i = 1; i <= c->count; ++i) {
        const alg_expr_node* f = alg_operand(c, i);
        if (f->tag == TAG_INTEGER || f->tag == TAG_RATIONAL || f->tag == TAG_REAL) {
            if (alg_numeric_sign(f) < 0) sign = -sign;
            continue;
        }
        // The parity of the exponent is read from the low bit of digit[0]. One factor that is
        // neither a number nor an even power leaves the sign open, so a·b^2 gives 0 and -2·b^2
        // gives -1.
        const bool evenPower = f->tag == TAG_POWER && f->count == 2 && alg_operand(f, 2)->tag == TAG_INTEGER &&
                               (alg_integer_of(alg_operand(f, 2))->digit[0] & 1) == 0;
        if (!evenPower) return 0;
    }
    return sign;
}

// -b*d and the like: a coefficient written with a minus sign whose sign is
// still open.
bool sr_negated_unknown(const alg_expr_node* c) {
    // Applies in real mode only, and only when neither sign can be settled. An explicit negative
    // number among the factors then marks the coefficient.
    if (get_complex_result_ok() || c->tag != TAG_TIMES || sr_real_sign(c) != 0 || alg_is_positive_real(c)) return false;
    for (int i = 1; i <= c->count; ++i) {
        const alg_expr_node* f = alg_operand(c, i);
        if ((f->tag == TAG_INTEGER || f->tag == TAG_RATIONAL) && alg_numeric_sign(f) < 0) return true;
    }
    return false;
}

// piecewise(A < 0, negative, otherwise); all consumed but A.
alg_expr_node* sr_by_sign(const alg_expr_node* A, alg_expr_node* negative, alg_expr_node* otherwise) {
    alg_expr_node* p = alg_create_tagged(TAG_PIECEWISE, 0);
    alg_append(p, alg_create_binary_nonnumber(TAG_LESS, alg_copy(A), alg_zero()));
    alg_append(p, negative);
    alg_append(p, otherwise);
    return alg_evaluate(p);
}

// k times the arcsine form of the integral of 1/sqrt(R) for a leading
// coefficient A < 0 (list the coefficient list of R); null where it does
// not apply.
alg_expr_node* sr_arcsine_form(const alg_expr_node* k, const alg_expr_node* list, const alg_expr_node* A,
                               const alg_expr_node* x) {
    alg_expr_node* r = nullptr;
    alg_expr_node* mA = int_times(alg_minus_one(), alg_copy(A));
    const bool real = !get_complex_result_ok();
    // R = A·x^2 + C gives k·arcsin(sqrt(-A)·x/sqrt(C))/sqrt(-A). For R = 4 - x^2 and k = 1 that is
    // arcsin(x/2).
    if (list->count == 2 && alg_is_numeric_zero(int_pair_exponent(alg_operand(list, 2)))) {
        alg_expr_node* C = alg_copy(int_pair_coefficient(alg_operand(list, 2)));
        if (real || !alg_is_negative_real(C) || (C->tag == TAG_POWER && alg_sameas_byte(alg_operand(C, 2), 2))) {
            alg_expr_node* arg = int_times(int_times(int_pow(alg_copy(mA), alg_half()), alg_copy(x)),
                                           int_pow(C, alg_minus_half()));
            r = int_div(int_times(alg_copy(k), int_fn(TAG_ARCSIN, arg)), int_pow(alg_copy(mA), alg_half()));
        } else {
            alg_delete(C);
        }
    } else if (list->count == 2 && alg_sameas_byte(int_pair_exponent(alg_operand(list, 2)), 1)) {
        alg_expr_node* B = alg_copy(int_pair_coefficient(alg_operand(list, 2)));
        if (real || !alg_is_negative_real(B)) {
            alg_expr_node* arg = int_minus(int_div(int_times(int_times(alg_minus_two(), alg_copy(A)), alg_copy(x)),
                                                   alg_copy(B)),
                                           alg_one());
            r = int_div(int_times(int_times(alg_copy(k), int_fn(TAG_ARCSIN, arg)), int_fn(TAG_SIGNUM, alg_copy(B))),
                        int_pow(alg_copy(mA), alg_half()));
        }
        alg_delete(B);
    } else if (list->count == 3 && real) {
        alg_expr_node* B = int_list_coefficient(list, 1);
        alg_expr_node* C = int_list_coefficient(list, 0);
        alg_expr_node* e = int_div(int_times(alg_minus_two(), alg_copy(A)), alg_copy(B));
        alg_expr_node* den = int_pow(int_minus(alg_one(), int_div(int_times(C, int_pow(alg_copy(e), alg_two())),
                                                                  alg_copy(A))),
                                     alg_half());
        alg_expr_node* arg = int_div(int_times(alg_minus_one(), int_minus(int_times(e, alg_copy(x)), alg_one())), den);
        r = int_div(int_times(int_times(int_times(alg_minus_one(), alg_copy(k)), int_fn(TAG_SIGNUM, B)),
                              int_fn(TAG_ARCSIN, arg)),
                    int_pow(alg_copy(mA), alg_half()));
    }
    alg_delete(mA);
    return r;
}

// Consumes P and returns its integral over S = sqrt(R), or null when the degree cannot be brought
// down. Null passes up through every level of the recursion, each freeing its own T.
alg_expr_node* alg_quadratic_root_polynomial_part(alg_expr_node* P, const alg_expr_node* x, const alg_expr_node* S,
                                                  const alg_expr_node* A, const alg_expr_node* R) {
    if (alg_is_numeric_zero(P)) {
        alg_delete(P);
        return alg_zero();
    }
    const int m = alg_poly_degree(P, x);
    if (m >= 1) {
        alg_expr_node* list = alg_coefficient_list(alg_copy(P), x);
        alg_expr_node* n = alg_copy(int_pair_exponent(list->first));
        alg_expr_node* c = alg_copy(int_pair_coefficient(list->first));
        alg_delete(list);
        // S times the derivative of x^(n-1)·S has the leading term n·A·x^n, so dividing by A·n
        // makes T cancel the top term of P. For P = x and R = x^2 + 1, T is S and nothing remains.
        alg_expr_node* top = int_times(int_times(c, int_pow(alg_copy(x), int_minus(alg_copy(n), alg_one()))), alg_copy(S));
        alg_expr_node* T = int_div(top, int_times(alg_copy(A), n));
        alg_expr_node* rest = sr_clean(alg_expand(alg_expand(int_minus(P, int_times(alg_copy(S), alg_derivative(alg_copy(T), x))))));
        // Expansion alone may not show that the leading terms cancel, so simplification gets one
        // more try before the step is given up.
        if (alg_poly_degree(rest, x) >= m) rest = alg_simplify(rest);
        if (alg_poly_degree(rest, x) >= m) {
            // No progress: the rest would recurse without end.
            alg_delete(rest);
            alg_delete(T);
            return nullptr;
        }
        alg_expr_node* more = alg_quadratic_root_polynomial_part(rest, x, S, A, R);
        if (!more) {
            alg_delete(T);
            return nullptr;
        }
        return int_plus(T, more);
    }
    alg_expr_node* k = P;
    alg_expr_node* list = alg_coefficient_list(alg_copy(R), x);
    alg_expr_node* r = nullptr;
    const bool negative = sr_real_sign(A) < 0;
    if (negative || sr_negated_unknown(A)) r = sr_arcsine_form(k, list, A, x);
    alg_delete(list);
    // The logarithm k·ln|R' + 2·sqrt(A)·S|/sqrt(A) is built when there is no arcsine form or the
    // sign of A is open. For R = x^2 + 1 and k = 1 it is ln|2·x + 2·sqrt(x^2+1)|. With A known
    // negative and an arcsine found, r is already the answer.
    if (!r || !negative) {
        alg_expr_node* in = int_plus(alg_derivative(alg_copy(R), x),
                                     int_times(int_times(alg_two(), int_pow(alg_copy(A), alg_half())), alg_copy(S)));
        alg_expr_node* l = int_div(int_times(alg_copy(k), int_ln_abs(in)), int_pow(alg_copy(A), alg_half()));
        // With the sign of A open in real mode each form is real for one
        // sign only: the answer says which is which.
        r = r ? sr_by_sign(A, r, l) : l;
    }
    alg_delete(k);
    return r;
}

// Integral of k/sqrt(R) for k free of x; consumes k and borrows the list. The linear case is
// 2·k·sqrt(R)/a, so 3/sqrt(2·x+1) gives 3·sqrt(2·x+1).
alg_expr_node* alg_integrate_constant_and_root(alg_expr_node* k, const alg_expr_node* list, const alg_expr_node* R,
                                               const alg_expr_node* x, int d) {
    if (d == 1) {
        alg_expr_node* a = alg_copy(int_pair_coefficient(list->first));
        return int_div(int_times(int_times(alg_two(), k), int_pow(alg_copy(R), alg_half())), a);
    }
    alg_expr_node* A = int_list_coefficient(list, 2);
    // Here R is A·x^2 alone. Keeping x over sqrt(A·x^2), rather than cancelling it, preserves the
    // sign for negative x.
    if (list->count == 1) {
        alg_expr_node* r = int_div(int_times(int_times(k, alg_copy(x)), int_ln_abs(alg_copy(x))),
                                   int_pow(int_times(A, int_pow(alg_copy(x), alg_two())), alg_half()));
        return r;
    }
    alg_expr_node* B = int_list_coefficient(list, 1);
    alg_expr_node* C = int_list_coefficient(list, 0);
    // Completes the square with q = sqrt(|A|). For a negative A, R = D - E^2: 3 + 2·x - x^2 has q
    // = 1, E = x - 1 and D = 4, giving arcsin((x-1)/2). Otherwise R = E^2 + D and the answer is a
    // logarithm.
    const bool negative = has_negative_real_part(A) || sr_real_sign(A) < 0;
    if (negative) A = int_times(alg_minus_one(), A);
    alg_expr_node* q = int_pow(A, alg_half());
    alg_expr_node* halfB = int_div(B, alg_two());
    alg_expr_node* r = nullptr;
    if (negative) {
        alg_expr_node* E = int_minus(int_times(alg_copy(q), alg_copy(x)), int_div(alg_copy(halfB), alg_copy(q)));
        // This consumes halfB, so E above has to be built first, from a copy.
        alg_expr_node* D = sr_clean(alg_comden(int_plus(C, int_div(int_pow(halfB, alg_two()), int_pow(alg_copy(q), alg_two())))));
        // D = 0 means R = -E^2, where the arcsine would divide by zero. E·(-E^2)^(-1/2) is
        // constant on either side of the zero of E, which leaves a plain logarithm of E to
        // integrate.
        if (alg_is_numeric_zero(D)) {
            alg_delete(D);
            alg_expr_node* ln = int_ln_abs(int_times(int_times(alg_two(), alg_copy(q)), alg_copy(E)));
            alg_expr_node* m = int_pow(int_times(alg_minus_one(), int_pow(alg_copy(E), alg_two())), alg_minus_half());
            r = int_div(int_times(int_times(int_times(k, E), ln), m), q);
        } else {
            alg_expr_node* as = int_fn(TAG_ARCSIN, alg_expand(int_div(E, int_pow(D, alg_half()))));
            r = int_div(int_times(k, as), q);
        }
    } else {
        // For x^2 + 2·x + 5, E is x + 1 and D is 4, and the result is ln|x + 1 + sqrt(R)|. D
        // serves only to detect the perfect square, where E/sqrt(E^2) carries the sign of E.
        alg_expr_node* E = int_plus(int_times(alg_copy(q), alg_copy(x)), int_div(alg_copy(halfB), alg_copy(q)));
        alg_expr_node* D = sr_clean(alg_comden(int_minus(C, int_div(int_pow(halfB, alg_two()), int_pow(alg_copy(q), alg_two())))));
        if (alg_is_numeric_zero(D)) {
            alg_delete(D);
            alg_expr_node* ln = int_ln_abs(alg_copy(E));
            alg_expr_node* m = int_pow(int_pow(alg_copy(E), alg_two()), alg_minus_half());
            r = int_div(int_times(int_times(int_times(k, E), ln), m), q);
        } else {
            alg_delete(D);
            alg_expr_node* ln = int_ln_abs(int_plus(E, int_pow(alg_copy(R), alg_half())));
            r = int_div(int_times(k, ln), q);
        }
    }
    return r;
}

} // namespace

// Consumes P. A constant P over a linear radicand, or over a quadratic one whose leading sign is
// known, has a direct formula; the others are reduced degree by degree. An open leading sign takes
// the second way because that one can answer with a case distinction.
alg_expr_node* alg_integrate_polynomial_and_root(alg_expr_node* P, const alg_expr_node* R, const alg_expr_node* x,
                                                 int d) {
    if (alg_is_numeric_zero(P)) {
        alg_delete(P);
        return alg_zero();
    }
    alg_expr_node* list = alg_coefficient_list(alg_copy(R), x);
    // L is borrowed from the list, so the list must live until both branches are done with it.
    const alg_expr_node* L = int_pair_coefficient(list->first);
    alg_expr_node* r = nullptr;
    if (!int_has_x(P, x) && (d == 1 || alg_is_positive_real(L) || has_negative_real_part(L))) {
        r = alg_integrate_constant_and_root(P, list, R, x, d);
    } else {
        alg_expr_node* S = sr_root(R);
        alg_expr_node* lead = alg_copy(L);
        if (d == 1) {
            r = alg_linear_root_polynomial_part(P, x, S, lead);
        } else {
            // The reduction consumes P even when it fails, so a copy is kept for writing the
            // integral unevaluated.
            alg_expr_node* keep = alg_copy(P);
            r = alg_quadratic_root_polynomial_part(P, x, S, lead, R);
            if (!r) {
                // Rounding kept the degree: the integral stays, final.
                r = alg_create_binary_nonnumber(TAG_INTEGRAL, int_times(keep, int_pow(alg_copy(R), alg_minus_half())),
                                                alg_copy(x));
                r->flags |= ALG_FINAL;
            } else {
                alg_delete(keep);
            }
        }
        alg_delete(lead);
        alg_delete(S);
    }
    alg_delete(list);
    return r;
}

namespace {

// ln(u)·r with r·R^(−1/2) integrable: W·ln(u) − ∫W·(ln u)'.
alg_expr_node* try_korax_log_request(const alg_expr_node* T, const alg_expr_node* x, const alg_expr_node* R,
                                     alg_expr_node** G) {
    // Borrows T. On null nothing has been written to *G, so the caller can still hand T back as it
    // was.
    if (!T || (T->tag != TAG_LN && T->tag != TAG_LOG && T->tag != TAG_TIMES) || T->count == 0) return nullptr;
    const alg_expr_node* L = nullptr;
    alg_expr_node* r = nullptr;
    if (T->tag == TAG_TIMES) {
        alg_expr_node* others = alg_create_tagged(TAG_TIMES, 0);
        for (int i = 1; i <= T->count; ++i) {
            const alg_expr_node* op = alg_operand(T, i);
            if ((op->tag == TAG_LN || op->tag == TAG_LOG) && op->count == 1 && int_has_x(op, x)) {
                // A second logarithm in x would leave a cofactor that is not rational, so the
                // attempt ends here.
                if (L) {
                    alg_delete(others);
                    return nullptr;
                }
                L = op;
            } else {
                alg_append(others, alg_copy(op));
            }
        }
        r = alg_evaluate(reduce_sum_product_list(others));
    } else {
        L = T;
        r = alg_one();
    }
    // Both the argument of the logarithm and the cofactor have to be rational in x; the derivative
    // of the logarithm is then rational too, and the second integral is free of logarithms unless
    // W brings one in.
    if (!L || !alg_is_rational_function(L->first, x) || !alg_is_rational_function(r, x)) {
        alg_delete(r);
        return nullptr;
    }
    alg_expr_node* q = nullptr;
    // W is the integral of the cofactor over the root. If nothing was integrated, integration by
    // parts has nothing to start from.
    alg_expr_node* W = alg_integrate_nonrecursive(int_times(r, sr_root_inv(R)), x, &q);
    if (int_is_zero(W)) {
        alg_delete(W);
        alg_delete(q);
        return nullptr;
    }
    alg_expr_node* Lc = alg_copy(L);
    *G = int_times(alg_copy(Lc), q);
    alg_expr_node* q2 = nullptr;
    alg_expr_node* I = alg_integrate_nonrecursive(int_times(alg_copy(W), alg_derivative(alg_copy(Lc), x)), x, &q2);
    *G = int_minus(*G, q2);
    return int_minus(int_times(W, Lc), I);
}

// Declared ahead because the pole-power rule below asks this function for its starting integral.
// That request has a linear denominator, so it does not lead back into the rule.
alg_expr_node* alg_integrate_one_root_term(alg_expr_node* T, const alg_expr_node* x, const alg_expr_node* R, int d,
                                           alg_expr_node** G);

// De = c·L^n with c free of x, L linear in x and n ≥ 2: 1, with c, L and n.
bool sr_linear_power(const alg_expr_node* De, const alg_expr_node* x, alg_expr_node** c, alg_expr_node** L, int* n) {
    // For 3·(x-1)^2 this yields c = 3, L = x - 1 and n = 2. The outputs are written only on
    // success, so the caller has nothing to free after false. The upper bound 32 limits how many
    // recurrence steps, and how large an answer, can follow.
    alg_expr_node* p = alg_copy(De);
    alg_expr_node* k = p->tag == TAG_TIMES ? reduce_sum_product_list(extract_constant_terms(&p, x)) : alg_one();
    p = reduce_sum_product_list(p);
    const alg_expr_node* e = p->tag == TAG_POWER && p->count == 2 ? alg_operand(p, 2) : nullptr;
    if (!e || e->tag != TAG_INTEGER || alg_numeric_sign(e) <= 0 || alg_integer_of(e)->length != 1 ||
        alg_integer_of(e)->digit[0] < 2 || alg_integer_of(e)->digit[0] > 32 || alg_poly_degree(p->first, x) != 1 ||
        !alg_is_polynomial(p->first, x)) {
        alg_delete(p);
        alg_delete(k);
        return false;
    }
    *n = alg_integer_of(e)->digit[0];
    *L = alg_copy(p->first);
    *c = k;
    alg_delete(p);
    return true;
}

// ∫ Nu/(De·√R) for De = c·(x − p)^n, n ≥ 2, R quadratic: with u = x − p and
// R = A·u² + B·u + C, d(√R/u^(k−1))/du gives
//   I_k = (−√R/u^(k−1) + (2−k)·A·I_(k−2) + (3/2−k)·B·I_(k−1)) / ((k−1)·C),
// or, where p is a root of R (C = 0),
//   I_k = (√R/u^k + (k−1)·A·I_(k−1)) / ((1/2−k)·B),
// down to I_1, which the linear case gives. Being algebraic in √R the
// answer holds on both sides of the pole. Null where it does not apply.
alg_expr_node* sr_root_over_pole_power(const alg_expr_node* Nu, const alg_expr_node* De, const alg_expr_node* x,
                                       const alg_expr_node* R) {
    alg_expr_node *c = nullptr, *L = nullptr;
    int n = 0;
    if (!sr_linear_power(De, x, &c, &L, &n)) return nullptr;
    alg_expr_node* ll = alg_coefficient_list(alg_copy(L), x);
    alg_expr_node* D1 = int_list_coefficient(ll, 1);
    alg_expr_node* D0 = int_list_coefficient(ll, 0);
    alg_delete(ll);
    alg_delete(L);
    // L is D1·x + D0, so the pole is p = -D0/D1. D0 is consumed here, while D1 is kept for the
    // scale factor at the end.
    alg_expr_node* p = int_div(int_times(alg_minus_one(), D0), alg_copy(D1));
    alg_expr_node* u = int_minus(alg_copy(x), alg_copy(p));
    alg_expr_node* rl = alg_coefficient_list(alg_copy(R), x);
    alg_expr_node* A = int_list_coefficient(rl, 2);
    alg_delete(rl);
    // C and B are R and its derivative at the pole, the coefficients of R in powers of u = x - p.
    // For R = x^2 + 1 and p = 1, C = 2, B = 2 and A = 1, and indeed u^2 + 2·u + 2 is R. Both are
    // cleaned, since C = 0 chooses the recurrence.
    alg_expr_node* C = alg_copy(R);
    alg_simple_subst(&C, x, p);
    C = sr_clean(alg_comden(alg_expand(alg_evaluate(C))));
    alg_expr_node* B = alg_derivative(alg_copy(R), x);
    alg_simple_subst(&B, x, p);
    B = sr_clean(alg_comden(alg_expand(alg_evaluate(B))));
    alg_delete(p);
    const bool rootPole = alg_is_numeric_zero(C);
    alg_expr_node* S = sr_root(R);
    alg_expr_node* prev = nullptr; // I_(k−2)
    alg_expr_node* cur = nullptr;  // I_(k−1)
    // With B and C both 0 the pole is a double root of R, and either recurrence would divide by
    // zero.
    bool ok = !(rootPole && alg_is_numeric_zero(B));
    if (ok && !rootPole) {
        alg_expr_node* g = nullptr;
        // I_1 comes from the linear case. It must be complete: any leftover would be lost in the
        // recurrence, so it rules the method out.
        cur = alg_integrate_one_root_term(int_pow(alg_copy(u), alg_minus_one()), x, R, 2, &g);
        ok = int_is_zero(g) && !int_is_zero(cur);
        alg_delete(g);
    }
    // At a root of R the recurrence starts at k = 1, where its term with the previous integral has
    // the factor k - 1 = 0. Otherwise I_1 is known and k starts at 2.
    for (int k = rootPole ? 1 : 2; ok && k <= n; ++k) {
        alg_expr_node* next = nullptr;
        if (rootPole) {
            alg_expr_node* top = int_div(alg_copy(S), int_pow(alg_copy(u), int_number(k)));
            if (cur) top = int_plus(top, int_times(int_times(int_number(k - 1), alg_copy(A)), alg_copy(cur)));
            next = int_div(top, int_times(int_minus(alg_half(), int_number(k)), alg_copy(B)));
        } else {
            alg_expr_node* top = int_times(alg_minus_one(), int_div(alg_copy(S), int_pow(alg_copy(u), int_number(k - 1))));
            // prev is null at k = 2, where its factor 2 - k is 0 anyway. With A = 1 and B = C = 2
            // as above, that step gives I_2 = (-S/u - I_1)/2.
            if (prev) top = int_plus(top, int_times(int_times(int_number(2 - k), alg_copy(A)), alg_copy(prev)));
            top = int_plus(top, int_times(int_times(int_minus(int_div(int_number(3), alg_two()), int_number(k)), alg_copy(B)),
                                          alg_copy(cur)));
            next = int_div(top, int_times(int_number(k - 1), alg_copy(C)));
        }
        alg_delete(prev);
        // Shifts the window of two integrals. The step used copies of cur, so cur itself can
        // become prev.
        prev = cur;
        cur = next;
        ok = cur->tag != TAG_ERROR;
    }
    alg_delete(prev);
    alg_delete(S);
    alg_delete(A);
    alg_delete(B);
    alg_delete(C);
    alg_delete(u);
    alg_expr_node* r = nullptr;
    if (ok && cur) {
        // De is c·(D1·u)^n, while the recurrence worked with u^n, so D1^n is divided out: for (2·x
        // - 2)^2 the factor is 1/4. c, D1 and cur are consumed here, which is why only the other
        // branch frees them.
        r = int_times(int_div(alg_copy(Nu), int_times(c, int_pow(D1, int_number(n)))), cur);
    } else {
        alg_delete(cur);
        alg_delete(c);
        alg_delete(D1);
    }
    return r;
}

// Integrates T/sqrt(R) for one term of the partial fractions and consumes T. Outside the logarithm
// case the outcome is all or nothing: a full integral with *G = 0, or 0 with T handed back in *G.
alg_expr_node* alg_integrate_one_root_term(alg_expr_node* T, const alg_expr_node* x, const alg_expr_node* R, int d,
                                           alg_expr_node** G) {
    *G = alg_zero();
    if (alg_is_numeric_zero(T) || !alg_is_rational_function(T, x)) {
        alg_expr_node* g = nullptr;
        alg_expr_node* k = try_korax_log_request(T, x, R, &g);
        if (k) {
            alg_delete(T);
            alg_delete(*G);
            *G = g;
            return k;
        }
        alg_delete(*G);
        *G = T;
        return alg_zero();
    }
    // T is a power of R itself, so the root joins it as one power: T = R^(-1) means R^(-3/2). The
    // power rule gets that through p and puts the integral in its place when it succeeds.
    if (T->tag == TAG_POWER && T->count == 2 && alg_compare(T->first, R) == 0) {
        alg_expr_node* p = int_pow(alg_copy(R), int_minus(alg_copy(alg_operand(T, 2)), alg_half()));
        if (p->tag == TAG_POWER && alg_integrate_power_hack(&p, x)) {
            alg_delete(T);
            return p;
        }
        alg_delete(p);
    }
    alg_expr_node *Nu = nullptr, *De = nullptr;
    alg_extract_numerator_denominator(alg_copy(T), &Nu, &De);
    const int m = alg_poly_degree(De, x);
    alg_expr_node* r = nullptr;
    if (m >= 2 && d == 2 && !int_has_x(Nu, x)) r = sr_root_over_pole_power(Nu, De, x, R);
    // The formulas from here on treat Nu as a constant and the denominator as D1·x + D0.
    if (m == 1) {
        alg_expr_node* dl = alg_coefficient_list(alg_copy(De), x);
        alg_expr_node* D1 = int_list_coefficient(dl, 1);
        alg_expr_node* D0 = int_list_coefficient(dl, 0);
        alg_delete(dl);
        alg_expr_node* rl = alg_coefficient_list(alg_copy(R), x);
        alg_expr_node* S = sr_root(R);
        if (d == 1) {
            alg_expr_node* a = int_list_coefficient(rl, 1);
            alg_expr_node* b = int_list_coefficient(rl, 0);
            // With R = a·x + b and w = sqrt(R), the integral becomes that of 2·Nu/(D1·w^2 + D),
            // where D = D0·a - D1·b. For 1/((x+1)·sqrt(x)), D is 1 and the answer
            // 2·arctan(sqrt(x)).
            alg_expr_node* D = sr_clean(alg_expand(int_minus(int_times(alg_copy(D0), alg_copy(a)),
                                                             int_times(alg_copy(D1), b))));
            // D = 0 means that the denominator is a multiple of R, so the integrand is a multiple
            // of R^(-3/2). 1/((x+1)·sqrt(x+1)) gives -2/sqrt(x+1).
            if (alg_is_numeric_zero(D)) {
                alg_delete(D);
                r = int_div(int_times(int_times(alg_minus_two(), alg_copy(Nu)), sr_root_inv(R)), alg_copy(D1));
            } else {
                int c = 0;
                // A negative D turns the arctangent into a hyperbolic one, with a minus sign at
                // the end. In real mode it is written as a logarithm, which stays real for |w| > 1
                // as well: 1/((x-1)·sqrt(x)) gives -ln|(1+sqrt(x))/(sqrt(x)-1)|.
                if (sr_real_sign(D) < 0) {
                    D = int_times(alg_minus_one(), D);
                    c = get_complex_result_ok() ? 1 : 2;
                }
                alg_expr_node* w = int_times(int_times(int_pow(alg_copy(D1), alg_half()), alg_copy(S)),
                                             int_pow(alg_copy(D), alg_minus_half()));
                alg_expr_node* F1 = nullptr;
                if (c == 0) F1 = int_fn(TAG_ARCTAN, w);
                else if (c == 1) F1 = int_fn(TAG_ARCTANH, w);
                else
                    F1 = int_times(alg_half(), int_ln_abs(int_div(int_plus(alg_one(), alg_copy(w)),
                                                                  int_minus(alg_copy(w), alg_one()))));
                // The arctangent forms consume w, whereas the logarithm form takes copies, so just
                // that one has w left to free.
                if (c == 2) alg_delete(w);
                r = int_div(int_times(int_times(int_times(alg_two(), alg_copy(Nu)), F1), int_pow(D, alg_minus_half())),
                            int_pow(alg_copy(D1), alg_half()));
                if (c) r = int_times(alg_minus_one(), r);
            }
            alg_delete(a);
        } else {
            alg_expr_node* A = int_list_coefficient(rl, 2);
            alg_expr_node* B = int_list_coefficient(rl, 1);
            alg_expr_node* C = int_list_coefficient(rl, 0);
            alg_expr_node* delta = sr_clean(alg_expand(int_minus(int_pow(alg_copy(B), alg_two()),
                                                                 int_times(int_times(int_number(4), alg_copy(A)), alg_copy(C)))));
            // A zero discriminant makes R the square of sA·x + s, so the root is an absolute value
            // and the integrand is rational on each side of its zero.
            if (alg_is_numeric_zero(delta)) {
                alg_expr_node* sA = int_pow(alg_copy(A), alg_half());
                alg_expr_node* s = int_div(alg_copy(B), int_times(alg_two(), alg_copy(sA)));
                alg_expr_node* h = alg_expand(int_minus(int_times(alg_copy(D0), alg_copy(sA)), int_times(alg_copy(D1), alg_copy(s))));
                // h = 0 means that the linear denominator vanishes at the same point as R; the
                // integrand is then an inverse square up to sign, and its integral is -Nu/(D1·S).
                if (alg_is_numeric_zero(h)) {
                    alg_delete(h);
                    r = int_div(int_times(alg_minus_one(), alg_copy(Nu)), int_times(alg_copy(D1), alg_copy(S)));
                    alg_delete(s);
                } else {
                    // Partial fractions with h as the common denominator. For R = x^2 and the
                    // denominator x + 1, h is 1 and the result (ln|x| - ln|x+1|)·x/sqrt(x^2). The
                    // last factor restores the sign of the root.
                    alg_expr_node* E2 = int_plus(int_times(alg_copy(sA), alg_copy(x)), s);
                    alg_expr_node* lns = int_minus(int_ln_abs(alg_copy(E2)),
                                                   int_ln_abs(int_plus(alg_copy(D0), int_times(alg_copy(D1), alg_copy(x)))));
                    alg_expr_node* left = int_times(int_times(alg_copy(Nu), lns), alg_copy(E2));
                    r = int_div(int_times(left, int_pow(int_pow(E2, alg_two()), alg_minus_half())), h);
                }
                alg_delete(sA);
            } else {
                // K is D1^2 times the value of R at the pole -D0/D1. Its sign chooses between
                // logarithm and arctangent, and 0 means that the pole is a root of R, where the
                // answer is algebraic.
                alg_expr_node* K = sr_clean(alg_comden(int_plus(
                    int_minus(int_times(alg_copy(C), int_pow(alg_copy(D1), alg_two())),
                              int_times(int_times(alg_copy(B), alg_copy(D0)), alg_copy(D1))),
                    int_times(alg_copy(A), int_pow(alg_copy(D0), alg_two())))));
                if (alg_is_numeric_zero(K)) {
                    alg_delete(K);
                    alg_expr_node* t1 = alg_comden(int_minus(int_times(alg_copy(D1), alg_copy(B)),
                                                             int_times(int_times(alg_two(), alg_copy(D0)), alg_copy(A))));
                    if (alg_is_numeric_zero(t1)) {
                        r = int_div(alg_copy(Nu), int_times(alg_copy(D1), alg_copy(S)));
                    } else {
                        alg_expr_node* M = alg_comden(int_minus(int_times(alg_copy(A), int_pow(alg_copy(D0), alg_two())),
                                                                int_times(alg_copy(C), int_pow(alg_copy(D1), alg_two()))));
                        // With K = 0 as well, this is the case R = x·(A·x + B) with a denominator
                        // that is a multiple of x. 1/(x·sqrt(x^2+x)) gives -2·(1+x)/sqrt(x^2+x).
                        if (alg_is_numeric_zero(M)) {
                            alg_delete(M);
                            alg_expr_node* f = int_div(int_times(alg_minus_two(), int_plus(alg_copy(B), int_times(alg_copy(A), alg_copy(x)))),
                                                       alg_copy(B));
                            r = int_times(int_div(int_times(alg_copy(Nu), f), alg_copy(D1)), sr_root_inv(R));
                        } else {
                            // For 1/((x+1)·sqrt(x^2-1)), A = D0 = D1 = 1 and C = -1, so M is 2,
                            // top is x - 1 and the result (x-1)/sqrt(x^2-1).
                            alg_expr_node* top = int_plus(int_times(int_times(alg_copy(A), alg_copy(D0)), alg_copy(x)),
                                                          int_times(alg_copy(C), alg_copy(D1)));
                            r = int_div(int_times(int_times(alg_two(), alg_copy(Nu)), top), int_times(M, alg_copy(S)));
                        }
                    }
                    alg_delete(t1);
                } else {
                    bool arctangent = false;
                    // Exactly -1 takes the arctangent in either mode; other negative values do so
                    // in real mode only, as the logarithm form would need the root of a negative
                    // number.
                    if ((alg_is_negative_real(K) && alg_is_numeric_minus_one(K)) ||
                        (!get_complex_result_ok() && sr_real_sign(K) < 0)) {
                        K = int_times(alg_minus_one(), K);
                        arctangent = true;
                    }
                    alg_expr_node* E = int_plus(
                        int_minus(int_times(int_times(alg_two(), alg_copy(D1)), alg_copy(C)), int_times(alg_copy(D0), alg_copy(B))),
                        int_minus(int_times(int_times(alg_copy(D1), alg_copy(B)), alg_copy(x)),
                                  int_times(int_times(int_times(alg_two(), alg_copy(D0)), alg_copy(A)), alg_copy(x))));
                    alg_expr_node* P = int_pow(K, alg_minus_half());
                    if (arctangent) {
                        // For 1/(x·sqrt(x^2-1)), K is -1 and E is -2, so the arctangent is that of
                        // -1/sqrt(x^2-1). The D1 added to it in the next step is free of x and
                        // shifts the answer by a constant only.
                        alg_expr_node* at = int_fn(TAG_ARCTAN, int_div(int_times(E, alg_copy(P)), int_times(alg_two(), alg_copy(S))));
                        r = int_times(int_times(alg_copy(Nu), int_plus(alg_copy(D1), at)), P);
                    } else {
                        // For 1/(x·sqrt(x^2+1)), K is 1 and E is 2, which gives ln|x| - ln|2 +
                        // 2·sqrt(x^2+1)|.
                        alg_expr_node* l1 = int_ln_abs(int_plus(alg_copy(D0), int_times(alg_copy(D1), alg_copy(x))));
                        alg_expr_node* l2 = int_ln_abs(int_plus(int_times(E, alg_copy(P)), int_times(alg_two(), alg_copy(S))));
                        r = int_times(int_times(alg_copy(Nu), int_minus(l1, l2)), P);
                    }
                }
            }
            alg_delete(delta);
            alg_delete(A);
            alg_delete(B);
            alg_delete(C);
        }
        alg_delete(S);
        alg_delete(rl);
        alg_delete(D1);
        alg_delete(D0);
    }
    alg_delete(Nu);
    alg_delete(De);
    // No formula matched, for instance with an irreducible quadratic denominator. T is still
    // intact, because the work above used copies, and goes back to the caller.
    if (!r) {
        alg_delete(*G);
        *G = T;
        return alg_zero();
    }
    alg_delete(T);
    return r;
}

} // namespace

// Consumes q. *F receives the part without the root, and the returned tree integrates the part
// over sqrt(R) as far as possible. Terms that resisted are collected in *G without their root
// factor, which the caller in alg_integrate4 multiplies back in.
alg_expr_node* alg_integrate_with_one_root(alg_expr_node* q, const alg_expr_node* R, const alg_expr_node* x,
                                           alg_expr_node** F, alg_expr_node** G) {
    const int d = alg_poly_degree(R, x);
    alg_expr_node* N = nullptr;
    alg_square_root_normalize(alg_expand(q), x, R, &N, F);
    *G = alg_zero();
    // Shortcut for N = 1/(a multiple of R), an integrand k·R^(-3/2) in all: the integral is
    // 2·k·R'/((4·A·C - B^2)·sqrt(R)). For R = x^2 + 1 and k = 1 that is 4·x/(4·sqrt(R)) =
    // x/sqrt(R).
    if (N->tag == TAG_POWER && N->count == 2 && alg_is_numeric_minus_one(alg_operand(N, 2)) &&
        alg_poly_degree(N->first, x) == 2 && d == 2) {
        alg_expr_node* k = alg_comden(int_times(alg_copy(N), alg_copy(R)));
        // N·R free of x proves that the two quadratics are proportional, and k is their ratio.
        // Otherwise N is still whole and goes on to the general way.
        if (!int_has_x(k, x)) {
            alg_expr_node* rl = alg_coefficient_list(alg_copy(R), x);
            alg_expr_node* A = int_list_coefficient(rl, 2);
            alg_expr_node* B = int_list_coefficient(rl, 1);
            alg_expr_node* C = int_list_coefficient(rl, 0);
            alg_delete(rl);
            alg_expr_node* D = int_minus(int_times(int_times(int_number(4), A), C), int_pow(B, alg_two()));
            alg_delete(N);
            return int_div(int_times(int_times(int_times(k, alg_two()), alg_derivative(alg_copy(R), x)), sr_root_inv(R)), D);
        }
        alg_delete(k);
    }
    if (alg_type_is_present(N, TAG_COMPLEX)) {
        alg_expr_node *num = nullptr, *den = nullptr;
        alg_extract_numerator_denominator(N, &num, &den);
        N = int_div(alg_expand(num), alg_expand(den));
    }
    // Partial fractions turn N into a polynomial plus terms over powers of simpler denominators,
    // the shapes that the two integrators below can take.
    N = alg_pfe(N, x);
    if (alg_type_is_present(N, TAG_REAL)) N = alg_evaluate(N);
    alg_expr_node* P = nullptr;
    alg_expr_node* T = ex_split_polynomial_part(N, x, &P);
    alg_expr_node* r = alg_integrate_polynomial_and_root(P, R, x, d);
    if (T->tag == TAG_PLUS) {
        alg_expr_node* sum = alg_zero();
        while (T->count > 0) {
            alg_expr_node* g = nullptr;
            // Every term is integrated separately, so one that fails lands in *G without spoiling
            // the others. The finished parts are put over a common denominator only after the
            // loop.
            sum = int_plus(sum, alg_integrate_one_root_term(alg_list_pop(T), x, R, d, &g));
            *G = int_plus(*G, g);
        }
        alg_delete(T);
        r = int_plus(r, alg_comden(sum));
    } else {
        // A single term takes the same way without the loop. When N was all polynomial, T is 0
        // here and adds 0 to both results.
        alg_expr_node* g = nullptr;
        r = int_plus(r, alg_integrate_one_root_term(T, x, R, d, &g));
        *G = int_plus(*G, g);
    }
    return r;
}
