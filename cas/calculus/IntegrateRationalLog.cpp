// The logarithmic part of a rational integral: fractions over square-free
// denominators become logarithms and inverse tangents; linear, quadratic
// and biquadratic denominators by closed formulas, others through the roots
// of a resultant.
#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/SignTests.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/calculus/LimitEngine.h"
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
#include "cas/solve/Degree.h"
#include "cas/solve/FactorLite.h"
#include "cas/solve/Resultants.h"

namespace {

// The auxiliary symbol of the resultant.
constexpr const char* kAuxName = "_INTEGR";

// Gives the fraction up: n/den becomes the rest and the integrated part is 0. Both arguments are
// consumed, so callers return at once without freeing them.
alg_expr_node* rl_hand_back(alg_expr_node* n, alg_expr_node* den, alg_expr_node** rest) {
    *rest = int_div(n, den);
    return alg_zero();
}


alg_expr_node* rl_sqrt(alg_expr_node* a) { return int_pow(a, alg_half()); }

// Integrates N/(q·Qd) completely, for Qd = A·x^2 + B·x + C, q free of x and N at most linear. N is
// consumed; q and Qd stay with the caller. (2x+3)/(x^2+1) gives ln|x^2+1| and a second pass with
// numerator 6 and q = 2, which adds 3·arctan(x).
alg_expr_node* alg_integrate_rat_logterm_quadratic(alg_expr_node* N, const alg_expr_node* q, const alg_expr_node* Qd,
                                                   const alg_expr_node* x) {
    alg_expr_node* ql = alg_coefficient_list(alg_copy(Qd), x);
    alg_expr_node* A = int_list_coefficient(ql, 2);
    alg_expr_node* B = int_list_coefficient(ql, 1);
    alg_expr_node* C = int_list_coefficient(ql, 0);
    alg_delete(ql);
    alg_expr_node* r = nullptr;
    if (alg_poly_degree(N, x) > 0) {
        alg_expr_node* nl = alg_coefficient_list(alg_copy(N), x);
        // The list runs from the highest exponent down, so the first pair holds the coefficient of
        // x. A numerator such as 2x has one pair and leaves V at 0.
        alg_expr_node* U = alg_copy(int_pair_coefficient(nl->first));
        alg_expr_node* V = nl->count >= 2 ? alg_copy(int_pair_coefficient(alg_operand(nl, 2))) : alg_zero();
        alg_delete(nl);
        alg_expr_node* twoA = int_times(alg_two(), alg_copy(A));
        // U·ln|Qd|/(2A·q) differentiates to U·(2A·x + B)/(2A·q·Qd), which matches the x term of N
        // and leaves a constant over 2A·q·Qd.
        r = int_div(int_times(alg_copy(U), int_ln_abs(alg_copy(Qd))), int_times(alg_copy(twoA), alg_copy(q)));
        // That constant is E = 2A·V − U·B. It is free of x, so the recursive call enters the
        // constant branch and goes no deeper.
        alg_expr_node* E = alg_expand(int_minus(int_times(alg_copy(twoA), V), int_times(U, alg_copy(B))));
        if (!alg_is_numeric_zero(E)) {
            // twoA moves into q2 here, while the other branch frees it. The call borrows q2, which
            // is freed afterwards.
            alg_expr_node* q2 = int_times(twoA, alg_copy(q));
            r = int_plus(r, alg_integrate_rat_logterm_quadratic(E, q2, Qd, x));
            alg_delete(q2);
        } else {
            alg_delete(E);
            alg_delete(twoA);
        }
        alg_delete(N);
    } else {
        // delta = 4AC − B^2 is the negated discriminant: positive without real roots, negative for
        // two real roots, 0 for a double root.
        alg_expr_node* delta = alg_expand(int_minus(int_times(int_times(int_number(4), alg_copy(A)), alg_copy(C)),
                                                    int_pow(alg_copy(B), alg_two())));
        if (alg_is_numeric_zero(delta)) {
            alg_delete(delta);
            // With a double root Qd is A·(x + B/(2A))^2, whose reciprocal integrates to −1/(A·(x +
            // B/(2A))). For x^2+2x+1 this is −1/(x+1).
            alg_expr_node* shift = int_plus(alg_copy(x), int_div(alg_copy(B), int_times(alg_two(), alg_copy(A))));
            r = int_div(int_times(alg_minus_one(), N), int_times(int_times(alg_copy(q), alg_copy(A)), shift));
        } else {
            delta = alg_comden(delta);
            bool mark = false;
            // In real mode a delta known to be negative would give an imaginary square root. It is
            // negated and arctanh replaces arctan, with mark recording the minus sign this brings.
            // A delta of undecided sign keeps the arctan form.
            if (!get_complex_result_ok() && alg_expression_compare_to_zero(delta) == 2) {
                delta = int_times(alg_minus_one(), delta);
                mark = true;
            }
            // S = 1/sqrt(delta) serves twice, inside Z = (2A·x + B)·S and as an outer factor of
            // the result 2N·arctan(Z)·S/q. For 1/(x^2−1) in real mode delta goes from −4 to 4, S
            // is 1/2, Z is x and the result is −arctanh(x).
            alg_expr_node* S = int_pow(delta, alg_minus_half());
            alg_expr_node* Z = int_times(int_plus(int_times(int_times(alg_two(), alg_copy(A)), alg_copy(x)), alg_copy(B)),
                                         alg_copy(S));
            alg_expr_node* part = nullptr;
            // In complex mode a negative delta stays as it is and shows up as an imaginary leading
            // factor of Z; arctan(i·y) = i·arctanh(y) removes it. With S = −i/2 and Z = −i·x, k is
            // −1, part is −i·arctanh(x), and multiplying by 2·S gives −arctanh(x), the same as in
            // real mode.
            if (Z->tag == TAG_TIMES && Z->first->tag == TAG_COMPLEX && alg_is_numeric_zero(Z->first->first)) {
                // i·k·w: ±i·arctanh(|k|·w).
                alg_expr_node* k = alg_copy(alg_operand(Z->first, 2));
                alg_expr_node* w = alg_copy(Z);
                // Popping the first operand drops the factor i·k, whose k was copied above. The
                // operands left over are evaluated again to form w.
                alg_delete(alg_list_pop(w));
                w = alg_evaluate(reduce_sum_product_list(w));
                const int sign = alg_numeric_sign(k);
                // arctanh is odd, so the sign of k can move out into the unit and leave |k| in the
                // argument.
                alg_expr_node* ak = sign < 0 ? int_times(alg_minus_one(), k) : k;
                alg_expr_node* unit = sign < 0 ? alg_minus_i() : alg_i();
                part = int_times(unit, int_fn(TAG_ARCTANH, int_times(ak, w)));
                alg_delete(Z);
            } else {
                Z = alg_comden(Z);
                part = mark ? int_times(alg_minus_one(), int_fn(TAG_ARCTANH, Z)) : int_fn(TAG_ARCTAN, Z);
            }
            r = int_div(int_times(int_times(int_times(alg_two(), N), part), S), alg_copy(q));
        }
    }
    alg_delete(A);
    alg_delete(B);
    alg_delete(C);
    return r;
}

// c·x^n over a·x^4 + b·x^2 + c0 with d = b^2 − 4·a·c0 ≠ 0.
alg_expr_node* alg_integrate_biquadratic_term(alg_expr_node* pair, const alg_expr_node* x, const alg_expr_node* a,
                                              const alg_expr_node* b, const alg_expr_node* D, const alg_expr_node* d) {
    // The formulas cover exponents 0 to 3, which suffices for a numerator of lower degree than the
    // quartic. The exponent has to be read before the pair is freed below.
    const int n = alg_sameas_byte(int_pair_exponent(pair), 3)   ? 3
                  : alg_sameas_byte(int_pair_exponent(pair), 2) ? 2
                  : alg_sameas_byte(int_pair_exponent(pair), 1) ? 1
                  : alg_is_numeric_zero(int_pair_exponent(pair)) ? 0
                                                                 : -1;
    alg_expr_node* c = alg_copy(int_pair_coefficient(pair));
    alg_delete(pair);
    if (n < 0) {
        alg_delete(c);
        return alg_zero();
    }
    // Substituting w = x^2 turns ∫x/D dx into half of ∫1/(a·w^2 + b·w + c0) dw, so odd exponents
    // need a single square root. For x/(x^4+1), d is −4, p is 1/2 and the result is arctan(x^2)/2.
    if (n == 3 || n == 1) {
        alg_expr_node* dd = alg_copy(d);
        int fn = TAG_ARCTAN;
        int sign = 1;
        // d = b^2 − 4·a·c0 has the opposite sign of the delta in the quadratic formula, so here a
        // negative value selects arctan. Complex mode takes arctan for either sign; in real mode
        // an undecided sign falls to arctanh.
        if (get_complex_result_ok() || alg_expression_compare_to_zero(dd) == 2) {
            dd = int_times(alg_minus_one(), dd);
        } else {
            fn = TAG_ARCTANH;
            sign = -1;
        }
        alg_expr_node* p = int_pow(dd, alg_minus_half());
        alg_expr_node* arg = int_times(int_plus(alg_copy(b), int_times(int_times(alg_two(), alg_copy(a)),
                                                                       int_pow(alg_copy(x), alg_two()))),
                                       alg_copy(p));
        alg_expr_node* F = int_times(int_number(sign), int_fn(fn, arg));
        if (n == 1) return int_times(int_times(c, p), F);
        // Since x^3 = D'/(4a) − b·x/(2a), the logarithm of D covers the first part and the n = 1
        // integral p·F the second: (ln|D|/2 − b·p·F)/(2a).
        alg_expr_node* second = int_times(int_times(alg_copy(b), p), F);
        alg_expr_node* inner = int_minus(int_times(alg_half(), int_ln_abs(alg_copy(D))), second);
        return int_times(int_div(c, int_times(alg_two(), alg_copy(a))), inner);
    }
    // n = 0 and n = 2 go through complex square roots.
    const int complexOk = get_complex_result_ok();
    // D splits into a·(x^2 + (b−P)/(2a))·(x^2 + (b+P)/(2a)), and the square roots of d, b−P and
    // b+P may be non-real although the integral is real. The guard puts the former mode back on
    // leaving the function, after the final expansion has run.
    set_complex_result_ok(1);
    ScopedRestore restore([complexOk] { set_complex_result_ok(complexOk); });
    alg_expr_node* P = rl_sqrt(alg_copy(d));
    alg_expr_node* Q = rl_sqrt(int_times(alg_two(), alg_copy(a)));
    alg_expr_node* r = nullptr;
    if (n == 2) {
        alg_expr_node* rr = rl_sqrt(int_minus(alg_copy(b), alg_copy(P)));
        alg_expr_node* ss = rl_sqrt(int_plus(alg_copy(b), alg_copy(P)));
        alg_expr_node* a1 = int_fn(TAG_ARCTAN, int_div(int_times(alg_copy(Q), alg_copy(x)), alg_copy(ss)));
        alg_expr_node* t1 = int_times(ss, a1);
        alg_expr_node* a2 = int_fn(TAG_ARCTAN, int_div(int_times(alg_copy(Q), alg_copy(x)), alg_copy(rr)));
        alg_expr_node* t2 = int_times(rr, a2);
        // For x^2/(x^4+5x^2+4), P is 3, Q and rr are sqrt(2) and ss is 2·sqrt(2), which gives
        // (2·arctan(x/2) − arctan(x))/3. P is a divisor, hence the condition d ≠ 0.
        r = int_div(int_times(c, int_minus(t1, t2)), int_times(Q, P));
    } else {
        // Unlike the branch above, rr and ss hold the reciprocals of the square roots, so they
        // multiply inside the arctan as well as outside. The difference is also taken the other
        // way round: 1/(x^4+5x^2+4) gives (arctan(x) − arctan(x/2)/2)/3.
        alg_expr_node* rr = int_pow(int_minus(alg_copy(b), alg_copy(P)), alg_minus_half());
        alg_expr_node* ss = int_pow(int_plus(alg_copy(b), alg_copy(P)), alg_minus_half());
        alg_expr_node* a1 = int_fn(TAG_ARCTAN, int_times(int_times(alg_copy(Q), alg_copy(x)), alg_copy(rr)));
        alg_expr_node* t1 = int_times(rr, a1);
        alg_expr_node* a2 = int_fn(TAG_ARCTAN, int_times(int_times(alg_copy(Q), alg_copy(x)), alg_copy(ss)));
        alg_expr_node* t2 = int_times(ss, a2);
        r = int_div(int_times(int_times(c, Q), int_minus(t1, t2)), P);
    }
    // A caller in real mode should not see the complex roots, so they are expanded while complex
    // arithmetic is still on and imaginary parts can cancel.
    if (!complexOk) r = alg_complex_expand(r);
    return r;
}

// c·x^n over a·(x^2 − e)^2: partial fractions of x^n/(x^2 − e)^2 done by
// hand, n = 0..3.
alg_expr_node* alg_integrate_biquadratic_square(alg_expr_node* pair, const alg_expr_node* e, const alg_expr_node* x) {
    // The factor a is not applied here; rl_biquadratic divides the finished sum by it. The pair is
    // consumed, while e and x are borrowed.
    alg_expr_node* c = alg_copy(int_pair_coefficient(pair));
    const alg_expr_node* n = int_pair_exponent(pair);
    const int k = alg_sameas_byte(n, 3) ? 3 : alg_sameas_byte(n, 2) ? 2 : alg_sameas_byte(n, 1) ? 1
                  : alg_is_numeric_zero(n) ? 0 : -1;
    alg_delete(pair);
    if (k < 0) {
        alg_delete(c);
        return alg_zero();
    }
    alg_expr_node* u = int_minus(int_pow(alg_copy(x), alg_two()), alg_copy(e));
    alg_expr_node* r = nullptr;
    if (k == 1) {
        // ∫x/u^2 = −1/(2u)
        r = int_div(alg_rational_from_shorts(-1, 2), u);
    } else if (k == 3) {
        // x^3/u^2 = x/u + e·x/u^2
        alg_expr_node* l = int_times(alg_half(), int_ln_abs(alg_copy(u)));
        // The logarithm differentiates to x/u and −e/(2u) to e·x/u^2, the two parts above. u was
        // copied for the logarithm and moves into the quotient here.
        r = int_minus(l, int_div(int_times(alg_half(), alg_copy(e)), u));
    } else {
        // ∫1/u^2 = −x/(2e·u) − (1/(2e))·∫1/u, ∫x^2/u^2 = −x/(2u) + (1/2)∫1/u
        alg_expr_node* lq = nullptr;
        // 1/u has a quadratic denominator, so this call ends in the quadratic formula, which
        // leaves a rest of 0; lq can therefore be dropped.
        alg_expr_node* lr = alg_integrate_rat_log(int_div(alg_one(), alg_copy(u)), x, &lq);
        alg_delete(lq);
        // The k = 0 formula divides by e, which is not 0: d = 0 together with b = 0 would make the
        // constant term vanish too, and rl_biquadratic refuses such a one-term denominator.
        if (k == 0)
            r = int_minus(int_div(int_times(alg_minus_one(), alg_copy(x)), int_times(int_times(alg_two(), alg_copy(e)), u)),
                          int_div(lr, int_times(alg_two(), alg_copy(e))));
        else
            r = int_plus(int_div(int_times(alg_minus_one(), alg_copy(x)), int_times(alg_two(), u)),
                         int_times(alg_half(), lr));
    }
    return int_times(c, r);
}

// Integrates N/(q·D1) for D1 = a·x^4 + b·x^2 + c0. Null means that D1 has another shape, and the
// caller then hands the fraction back. q and D1 stay with the caller.
alg_expr_node* rl_biquadratic(alg_expr_node* N, const alg_expr_node* q, const alg_expr_node* D1,
                              const alg_expr_node* x) {
    alg_expr_node* list = alg_coefficient_list(alg_copy(D1), x);
    // Two or three terms with exponents among 4, 2 and 0 qualify; x^4+3x+1 fails on its exponent
    // 1. The loop stops at the first exponent that does not fit.
    bool ok = list && list->tag == TAG_LIST && list->count >= 2 && list->count <= 3;
    for (int i = 1; ok && i <= list->count; ++i) {
        const alg_expr_node* e = int_pair_exponent(alg_operand(list, i));
        ok = alg_sameas_byte(e, 4) || alg_sameas_byte(e, 2) || alg_is_numeric_zero(e);
    }
    ok = ok && alg_sameas_byte(int_pair_exponent(list->first), 4);
    if (!ok) {
        alg_delete(list);
        return nullptr;
    }
    alg_expr_node* a = int_list_coefficient(list, 4);
    alg_expr_node* b = int_list_coefficient(list, 2);
    alg_expr_node* c0 = int_list_coefficient(list, 0);
    alg_delete(list);
    // c0 moves into d and so is not freed at the end. d = 0 means that D1 is a times a square:
    // x^4+2x^2+1 has d = 4 − 4 = 0 and e = −1, hence D1 = (x^2+1)^2.
    alg_expr_node* d = alg_comden(int_minus(int_pow(alg_copy(b), alg_two()),
                                            int_times(int_times(int_number(4), alg_copy(a)), c0)));
    // The integral is linear in N, so the numerator is taken apart into coefficient and exponent
    // pairs. Both helpers consume the pair they get, and the loops leave nl empty.
    alg_expr_node* nl = alg_coefficient_list(N, x);
    alg_expr_node* sum = alg_zero();
    if (alg_is_numeric_zero(d)) {
        alg_expr_node* e = int_div(int_times(alg_minus_one(), alg_copy(b)), int_times(alg_two(), alg_copy(a)));
        while (nl->count > 0) sum = int_plus(sum, alg_integrate_biquadratic_square(alg_list_pop(nl), e, x));
        alg_delete(e);
        // The helper for squares leaves a out, so it is divided out here. The formulas of the
        // other branch contain a already, and that sum is divided by q alone.
        sum = int_div(sum, int_times(alg_copy(q), alg_copy(a)));
    } else {
        while (nl->count > 0) sum = int_plus(sum, alg_integrate_biquadratic_term(alg_list_pop(nl), x, a, b, D1, d));
        sum = int_div(sum, alg_copy(q));
    }
    alg_delete(nl);
    alg_delete(a);
    alg_delete(b);
    alg_delete(d);
    return sum;
}

} // namespace

// Solves a two-term polynomial by moving the second term across: a·t + b gives −b/a, and a·t^2 + b
// gives both square roots of −b/a. For t^2−9, q is 9 and the list is −3, 3. A p free of t gives an
// empty list, any other number of terms the failure marker.
alg_expr_node* alg_quick_quadratic_root(const alg_expr_node* p, const alg_expr_node* t) {
    if (alg_poly_degree(p, t) <= 0) return alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* list = alg_coefficient_list(alg_copy(p), t);
    if (!list || list->tag != TAG_LIST || list->count != 2) {
        alg_delete(list);
        return alg_failure_marker();
    }
    const int degree = alg_poly_degree(p, t);
    alg_expr_node* q = int_div(int_times(alg_minus_one(), alg_copy(int_pair_coefficient(alg_operand(list, 2)))),
                               alg_copy(int_pair_coefficient(list->first)));
    alg_delete(list);
    alg_expr_node* roots = alg_create_tagged(TAG_LIST, 0);
    if (degree == 1) return alg_append(roots, q);
    alg_expr_node* s = rl_sqrt(q);
    alg_append(roots, int_times(alg_minus_one(), alg_copy(s)));
    return alg_append(roots, s);
}

alg_expr_node* alg_quickroots_of_factor(const alg_expr_node* f, const alg_expr_node* t) {
    // Leaves cover constants and the bare symbol t. The root 0 of a factor t is thus not listed,
    // and the resultant method would skip it anyway.
    if (!f || alg_is_leaf(f)) return alg_failure_marker();
    while (f->tag == TAG_POWER && f->count == 2) f = f->first;
    // The loop above has stripped powers, so a repeated factor gives its roots once. A factor of
    // degree 3 or more yields an empty list, not a failure.
    const int degree = alg_poly_degree(f, t);
    if (degree == 1 || degree == 2) return alg_quick_quadratic_root(f, t);
    return alg_create_tagged(TAG_LIST, 0);
}

// Collects the roots that come from linear and two-term quadratic factors of R: (t−1)^2·(t^2−2)
// gives 1, −sqrt(2), sqrt(2). Other factors are passed over, so the list may be incomplete. R is
// borrowed.
alg_expr_node* alg_integrate_quickroots(const alg_expr_node* R, const alg_expr_node* t) {
    alg_expr_node* f = alg_factor_lite(alg_copy(R));
    // An R that is no product passes its result through unchanged, failure marker included, so the
    // caller has to test for the marker.
    if (f->tag != TAG_TIMES) {
        alg_expr_node* roots = alg_quickroots_of_factor(f, t);
        alg_delete(f);
        return roots;
    }
    alg_expr_node* roots = alg_quickroots_of_factor(f->first, t);
    // In a product one failed factor must not spoil the others, so the marker gives way to an
    // empty list that later roots can be appended to.
    if (alg_is_failure_marker(roots)) {
        alg_delete(roots);
        roots = alg_create_tagged(TAG_LIST, 0);
    }
    for (int i = 2; i <= f->count; ++i) {
        alg_expr_node* more = alg_quickroots_of_factor(alg_operand(f, i), t);
        if (!alg_is_failure_marker(more))
            for (int k = 0; k < 2 && more->count > 0; ++k) alg_append(roots, alg_list_pop(more));
        alg_delete(more);
    }
    alg_delete(f);
    return roots;
}

namespace {

// The roots of the resultant of N − t·D1' and D1 in x, as a list of at
// least two roots without error nodes; null otherwise. The auxiliary
// symbol t is protected meanwhile so that no stored value enters, and it
// never survives in a root.
alg_expr_node* alg_integrate_resultant_roots(const alg_expr_node* N, const alg_expr_node* D1, const alg_expr_node* x) {
    alg_expr_node* t = exCreateSymbol(kAuxName);
    // A node returned by alg_protect means refusal. The symbol is then not protected by this call,
    // so the method leaves before the guard that unprotects it is set up.
    if (alg_expr_node* refused = alg_protect(t)) {
        alg_delete(refused);
        alg_delete(t);
        return nullptr;
    }
    alg_expr_node* roots = nullptr;
    {
        // The inner block ends before t is deleted, so the guard still has a live node to
        // unprotect.
        ScopedRestore release([t] { alg_unprotect(t); });
        // A value c for which N − c·D1' and D1 share a root is a residue of N/D1, that is, the
        // coefficient of a logarithm. Eliminating x leaves a polynomial in t that has these values
        // as roots.
        alg_expr_node* p = int_minus(alg_copy(N), int_times(alg_copy(t), alg_derivative(alg_copy(D1), x)));
        alg_expr_node* R = alg_resultant(p, alg_copy(D1), x);
        if (R && R->tag != TAG_ERROR && !alg_type_is_present(R, TAG_ERROR)) roots = alg_integrate_quickroots(R, t);
        alg_delete(R);
        if (roots && (alg_is_failure_marker(roots) || roots->count < 2 || alg_type_is_present(roots, TAG_ERROR) ||
                      alg_is_present(t, roots))) {
            alg_delete(roots);
            roots = nullptr;
        }
    }
    alg_delete(t);
    return roots;
}

// The resultant method for a denominator of degree 3 or at least 5. The
// logarithm taken for a root must change the numerator (a root 0 does not),
// so that the recursion always makes progress; failing that, the fraction
// is handed back.
alg_expr_node* rl_resultant_method(alg_expr_node* N, alg_expr_node* q, alg_expr_node* D1, const alg_expr_node* x,
                                   alg_expr_node** rest) {
    // N, q and D1 belong to this method from here on: they end up freed, in the rest, or inside
    // the fraction passed to the recursive call.
    alg_expr_node* roots = alg_integrate_resultant_roots(N, D1, x);
    if (!roots) return rl_hand_back(N, int_times(q, D1), rest);
    alg_expr_node* dD1 = alg_derivative(alg_copy(D1), x);
    alg_expr_node* chosen = nullptr;
    alg_expr_node* N2 = nullptr;
    for (int i = 1; i <= roots->count && !chosen; ++i) {
        const alg_expr_node* c = alg_operand(roots, i);
        if (alg_is_numeric_zero(c)) continue;
        // c·ln|D1| differentiates to c·D1'/D1, so N − c·D1' is the numerator still to be
        // integrated. With N = x^2+1, D1 = x^3−x and c = 1 it is 2 − 2x^2.
        alg_expr_node* n2 = alg_expand(int_minus(alg_copy(N), int_times(alg_copy(c), alg_copy(dD1))));
        if (alg_compare(n2, N) == 0) {
            alg_delete(n2);
            continue;
        }
        chosen = alg_copy(c);
        N2 = n2;
    }
    alg_delete(roots);
    alg_delete(dD1);
    if (!chosen) return rl_hand_back(N, int_times(q, D1), rest);
    alg_delete(N);
    alg_expr_node* r = int_div(int_times(chosen, int_ln_abs(alg_copy(D1))), alg_copy(q));
    if (alg_is_numeric_zero(N2)) {
        alg_delete(N2);
        alg_delete(q);
        alg_delete(D1);
        *rest = alg_zero();
        return r;
    }
    alg_expr_node* q2 = nullptr;
    // At a root c the new numerator shares a factor with D1, so the common denominator form can
    // have a lower degree: (2−2x^2)/(x^3−x) becomes −2/x, and the total is ln|x^3−x| − 2·ln|x|. q
    // stays in this fraction because r was divided by it separately.
    r = int_plus(r, alg_integrate_rat_logterm(alg_comden(int_div(N2, int_times(q, D1))), x, &q2));
    *rest = q2;
    return r;
}

} // namespace

// Integrates a single fraction: f equals the derivative of the result plus the rest. f is
// consumed, and what no formula covers goes into the rest.
alg_expr_node* alg_integrate_rat_logterm(alg_expr_node* f, const alg_expr_node* x, alg_expr_node** rest) {
    if (!alg_is_rational_function(f, x) || alg_type_is_present(f, TAG_INFINITY)) {
        *rest = f;
        return alg_zero();
    }
    alg_expr_node *N = nullptr, *D = nullptr;
    alg_extract_numerator_denominator(f, &N, &D);
    if (!int_has_x(D, x)) return alg_integrate_rat_poly_over(N, D, rest, x);
    alg_expr_node* D1 = nullptr;
    alg_expr_node* q = nullptr;
    // Splits D into the first factor with x, D1, and the product q of the others: 3·(x^2+1) gives
    // q = 3. The formulas treat q as a constant, so they expect a denominator with a single factor
    // in x.
    if (D->tag == TAG_TIMES) {
        alg_expr_node* others = alg_create_tagged(TAG_TIMES, 0);
        while (D->count > 0) {
            alg_expr_node* op = alg_list_pop(D);
            if (!D1 && int_has_x(op, x)) D1 = op;
            else alg_append(others, op);
        }
        alg_delete(D);
        q = alg_evaluate(reduce_sum_product_list(others));
    } else {
        D1 = D;
        q = alg_one();
    }
    // A power of a factor is outside the square-free case these formulas cover, so the fraction is
    // put together again and handed back.
    if (D1->tag == TAG_POWER) return rl_hand_back(N, int_times(q, D1), rest);
    const int degree = alg_poly_degree(D1, x);
    alg_expr_node* r = nullptr;
    if (degree == 1) {
        // In a proper fraction N is constant here: 3/(2·(5x+1)) has A = 5 and q = 2 and gives
        // 3/10·ln|5x+1|.
        alg_expr_node* A = alg_leading_coefficient(D1, x);
        r = int_times(alg_comden(int_div(N, int_times(alg_copy(q), A))), int_ln_abs(alg_copy(D1)));
    } else if (degree == 2) {
        r = alg_integrate_rat_logterm_quadratic(N, q, D1, x);
    } else if (degree == 4) {
        // A copy goes in because N itself is needed for the rest when the answer is null.
        r = rl_biquadratic(alg_copy(N), q, D1, x);
        if (!r) return rl_hand_back(N, int_times(q, D1), rest);
        alg_delete(N);
    } else {
        // With a constant numerator over these degrees the resultant is not attempted. Otherwise
        // rl_resultant_method takes over N, q and D1 and sets the rest itself, so both returns
        // bypass the cleanup below.
        if (alg_poly_degree(N, x) <= 0) return rl_hand_back(N, int_times(q, D1), rest);
        return rl_resultant_method(N, q, D1, x, rest);
    }
    alg_delete(q);
    alg_delete(D1);
    *rest = alg_zero();
    return r;
}

// Integrates a sum term by term and adds up the rests, so a term that resists does not hold back
// the others. f is consumed.
alg_expr_node* alg_integrate_rat_log(alg_expr_node* f, const alg_expr_node* x, alg_expr_node** rest) {
    if (!int_has_x(f, x)) {
        *rest = alg_zero();
        return int_times(f, alg_copy(x));
    }
    if (f->tag != TAG_PLUS) return alg_integrate_rat_logterm(f, x, rest);
    alg_expr_node* results = alg_zero();
    alg_expr_node* rests = nullptr;
    while (f->count > 0) {
        alg_expr_node* q = nullptr;
        results = int_plus(results, alg_integrate_rat_logterm(alg_list_pop(f), x, &q));
        // The first rest starts the sum even when it is 0; later zero rests are freed instead of
        // added.
        if (!rests) rests = q;
        else if (int_is_zero(q)) alg_delete(q);
        else rests = int_plus(rests, q);
    }
    alg_delete(f);
    *rest = rests ? rests : alg_zero();
    return results;
}
