/*
 * Rewrites powers that contain roots or complex numbers: nested roots become sums of simple roots,
 * and root sums or complex numbers in a denominator are cleared. Three tree walks do this, each
 * treating the operands before the node and returning a node unchanged where its rule does not
 * fit. Denesting first clears rational coefficients, then tries an exact square-root rule and a
 * numeric guess for odd roots, and finally evaluates the marked result. Rationalizing rests on a
 * helper that returns the reciprocal of a sum, or the integer 0 when it finds none.
 */
#include "cas/algebra/Denesting.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/DenestingSums.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/RewriteWalk.h"
#include "cas/algebra/SignTests.h"
#include "cas/algebra/TrigConversions.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/OwnedNode.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/IntegerFactor.h"

#include <utility>

namespace {

alg_expr_node* times(alg_expr_node* a, alg_expr_node* b) { return alg_expression_times_expression(a, b); }
alg_expr_node* plus(alg_expr_node* a, alg_expr_node* b) { return alg_expression_plus_expression(a, b); }
alg_expr_node* minus(alg_expr_node* a, alg_expr_node* b) { return alg_expression_minus_expression(a, b); }
alg_expr_node* power(alg_expr_node* a, alg_expr_node* b) { return alg_expression_to_power(a, b); }
// Copies its operand, so the caller keeps a; the helpers above hand their operands on.
alg_expr_node* square(const alg_expr_node* a) { return power(alg_copy(a), alg_two()); }
alg_expr_node* cp(const alg_expr_node* a) { return alg_copy(a); }

bool is_rational(const alg_expr_node* x) { return rw_is(x, TAG_RATIONAL); }
bool product_led_by_rational(const alg_expr_node* x) { return rw_is(x, TAG_TIMES) && is_rational(x->first); }

bool is_integer_node(const alg_expr_node* x) { return rw_is(x, TAG_INTEGER); }

bool half_power(const alg_expr_node* x) { return rw_is(x, TAG_POWER) && alg_is_half(rw_second(x)); }

// A square-root term: sqrt, or a product whose second factor is one; its
// coefficient must be real (else *bad is set).
bool sqrt_term(const alg_expr_node* x, bool* bad) {
    // Only the second factor of a product is examined, so 3*2^(1/2) is recognised with 3 as its
    // coefficient. *bad is set but never cleared, which lets one flag collect the outcome of
    // several calls.
    if (half_power(x)) return true;
    if (rw_is(x, TAG_TIMES) && x->count >= 2 && half_power(rw_second(x))) {
        if (!alg_is_non_complex_number(x->first)) *bad = true;
        return true;
    }
    return false;
}

bool cube_power(const alg_expr_node* x) {
    return rw_is(x, TAG_POWER) && is_rational(rw_second(x)) && alg_is_onethird(rw_second(x));
}

bool cube_term(const alg_expr_node* x, bool* bad) {
    if (cube_power(x)) return true;
    if (rw_is(x, TAG_TIMES) && x->count >= 2 && cube_power(rw_second(x))) {
        if (!alg_is_non_complex_number(x->first)) *bad = true;
        return true;
    }
    return false;
}

bool holds_symbolic(const alg_expr_node* x) {
    return alg_type_is_present3(x, TAG_SYMBOL, TAG_STRING, TAG_PI) || alg_type_is_present(x, TAG_E);
}

// The real n-th root of r (negative radicands give -(-r)^(1/n)), approximated.
alg_expr_node* real_root(alg_expr_node* r, int n) {
    // For -27 and n = 3 the root of 27 is taken and negated, giving -3. A value that is complex or
    // no number is returned as it is, and rounded_square later turns it down.
    alg_expr_node* v = alg_approximate(r);
    if (!alg_is_number(v) || rw_is(v, TAG_COMPLEX)) return v;
    const bool negative = alg_numeric_sign(v) < 0;
    if (negative) v = alg_numeric_neg(v);
    alg_expr_node* root = alg_approximate(power(v, alg_rational_from_integers(alg_one(), alg_num(n))));
    return negative ? alg_approximate(alg_numeric_neg(root)) : root;
}

// ((p ± q)/2)^2 + 1/10, truncated to an integer; null when not real.
alg_expr_node* rounded_square(const alg_expr_node* p, const alg_expr_node* q, bool add) {
    // Adding 1/10 before the truncation absorbs rounding: 1.99999 would otherwise become 1 and not
    // 2. With p = 2.41421 and q = -0.41421, the half sum squares to 1 and the half difference to
    // 2. The integer is only a guess, which the caller has to verify.
    alg_expr_node* half = times(alg_half(), add ? plus(cp(p), cp(q)) : minus(cp(p), cp(q)));
    alg_expr_node* v = alg_approximate(plus(square(half), alg_rational_from_integers(alg_one(), alg_ten())));
    alg_delete(half);
    if (!alg_is_number(v) || rw_is(v, TAG_COMPLEX)) {
        alg_delete(v);
        return nullptr;
    }
    return alg_exact(alg_numeric_floor(v));
}

} // namespace

// With s = (a^2 - t^2)^(1/2), the square root of a + t is ((a+s)/2)^(1/2) + ((a-s)/2)^(1/2). For 3
// + 2*2^(1/2), t^2 is 8 and s is 1, which gives 2^(1/2) + 1.
alg_expr_node* alg_simplify_denesting1(alg_expr_node* p) {
    for (;;) {
        if (!rw_is(p, TAG_POWER) || !is_rational(rw_second(p))) return p;
        const alg_expr_node* exponent = rw_second(p);
        // The rule takes one square root out of the exponent, so the denominator must be even.
        if (rw_small_integer(rw_second(exponent)) % 2 != 0) return p;
        alg_expr_node* base = p->first;
        if (!rw_is(base, TAG_PLUS) || base->count != 2) return p;
        const alg_expr_node* a = base->first;
        const alg_expr_node* t = rw_second(base);
        if (is_integer_node(a) && rw_is(t, TAG_TIMES) && !rw_is(t->first, TAG_COMPLEX)) {
            alg_expr_node* t2 = square(t);
            if (!is_integer_node(t2)) {
                alg_delete(t2);
                return p;
            }
            alg_expr_node* d = minus(square(a), t2);
            alg_expr_node* s = is_integer_node(d) ? alg_numeric_power(d, alg_half()) : d;
            // s is an integer only when a^2 - t^2 is a perfect square; otherwise the new roots
            // would be nested again and p is kept.
            if (!is_integer_node(s)) {
                alg_delete(s);
                return p;
            }
            const int signT = rw_approximate_sign(t);
            const int signB = rw_approximate_sign(base);
            alg_expr_node* u = power(alg_rational_from_integers(plus(cp(a), cp(s)), alg_two()), alg_half());
            alg_expr_node* v = power(alg_rational_from_integers(minus(cp(a), cp(s)), alg_two()), alg_half());
            alg_delete(s);
            // The signs must make 2uv equal t. For a positive base a negative t makes v negative.
            // For a negative base both roots are imaginary and their product is already negative,
            // so it is a positive t that needs the flip: -3 + 2*2^(1/2) gives i*2^(1/2) - i.
            if (signB == -1) {
                if (signT == 1) u = times(alg_minus_one(), u);
            } else if (signT == -1) {
                v = times(alg_minus_one(), v);
            }
            alg_expr_node* sum = alg_create_binary(TAG_PLUS, u, v);
            alg_mark_reevaluate(sum);
            // One square root has been taken, so the exponent doubles: 1/2 becomes 1 and 1/4
            // becomes 1/2.
            alg_expr_node* e = times(alg_two(), cp(exponent));
            alg_delete(p);
            p = alg_make_power(sum, e);
            alg_mark_reevaluate(p);
            // Another round may succeed: (17 + 12*2^(1/2))^(1/4) becomes (3 + 2*2^(1/2))^(1/2) and
            // then 2^(1/2) + 1.
            continue;
        }
        // a + sqrt(m): denested as sqrt(4a + 4 sqrt(m)) / 2.
        if (is_integer_node(a) && half_power(t) && is_integer_node(t->first) && alg_is_half(exponent)) {
            // A bare root is no product, so the branch above passes it by; the factor 4 makes it
            // one. For 2 + 3^(1/2) the scaled base is 8 + 4*3^(1/2) with s = 4, and the result is
            // (6^(1/2) + 2^(1/2))/2.
            alg_expr_node* scaled = power(plus(times(alg_num(4), cp(a)), times(alg_num(4), cp(t))), alg_half());
            alg_expr_node* r = alg_simplify_denesting1(scaled);
            // An exponent of 1 shows that the recursive call removed the root. Otherwise the
            // scaled form is dropped and p stays.
            if (rw_is(r, TAG_POWER) && alg_is_numeric_one(rw_second(r))) {
                alg_delete(p);
                alg_expr_node* q = alg_create_binary(TAG_TIMES, alg_half(), r);
                alg_mark_reevaluate(q);
                return q;
            }
            alg_delete(r);
        }
        return p;
    }
}

// Looks for square roots sx and sy whose sum, raised to the odd power n, gives the base. For (7 +
// 5*2^(1/2))^(1/3) the real roots of a + t and a - t are 2.41421 and -0.41421, which lead to x =
// 1, y = 2 and the result 1 + 2^(1/2).
alg_expr_node* alg_simplify_denesting2(alg_expr_node* p) {
    if (!rw_is(p, TAG_POWER) || !is_rational(rw_second(p))) return p;
    alg_expr_node* base = p->first;
    if (!rw_is(base, TAG_PLUS) || base->count != 2) return p;
    const alg_expr_node* a = base->first;
    const alg_expr_node* t = rw_second(base);
    if (rw_is(a, TAG_COMPLEX) || (rw_is(a, TAG_TIMES) && rw_is(a->first, TAG_COMPLEX))) return p;
    if (!rw_is(t, TAG_TIMES) || rw_is(t->first, TAG_COMPLEX)) return p;
    {
        alg_expr_node* a2 = square(a);
        alg_expr_node* t2 = square(t);
        const bool integers = is_integer_node(a2) && is_integer_node(t2);
        alg_delete(a2);
        alg_delete(t2);
        if (!integers) return p;
    }
    const alg_expr_node* exponent = rw_second(p);
    int m = rw_small_integer(rw_second(exponent));
    if (m <= 0) return p;
    int twos = 1;
    // The power of two is split off the denominator and stays in the outer exponent: 1/6 gives n =
    // 3 and twos = 2. With n = 1 only square roots are left, which this method does not treat.
    while (m % 2 == 0) {
        m /= 2;
        twos *= 2;
    }
    const int n = m;
    if (n == 1) return p;
    // The numeric roots are real roots: complex results are off for them.
    const int complexMode = get_complex_result_ok();
    set_complex_result_ok(0);
    ScopedRestore restore([complexMode] { set_complex_result_ok(complexMode); });
    alg_expr_node* A = real_root(cp(base), n);
    alg_expr_node* B = real_root(minus(cp(a), cp(t)), n);
    alg_expr_node* x = rounded_square(A, B, true);
    alg_expr_node* y = x ? rounded_square(A, B, false) : nullptr;
    alg_delete(A);
    alg_delete(B);
    if (!x || !y) {
        alg_delete(x);
        alg_delete(y);
        return p;
    }
    alg_expr_node* sx = power(x, alg_half());
    alg_expr_node* sy = power(y, alg_half());
    // The squares have lost the signs. For odd n the terms of (sx + sy)^n that make up a all have
    // the sign of sx, and those that make up t the sign of sy, so the signs can be read from a and
    // t.
    if (rw_approximate_sign(a) < 0) sx = times(alg_minus_one(), sx);
    if (rw_approximate_sign(t) < 0) sy = times(alg_minus_one(), sy);
    // x and y come from rounded decimals, so only the exact expansion shows that the guess is
    // right.
    alg_expr_node* check = alg_expand(power(plus(cp(sx), cp(sy)), alg_num(n)));
    const bool same = alg_are_same(check, base);
    alg_delete(check);
    if (!same) {
        alg_delete(sx);
        alg_delete(sy);
        return p;
    }
    const bool positive = rw_approximate_sign(base) > 0;
    alg_expr_node* s = alg_create_binary(TAG_PLUS, sx, sy);
    alg_mark_reevaluate(s);
    // For a negative base the sum is made positive, and the sign is carried by the separate factor
    // (-1)^(1/n), raised to the same outer exponent.
    if (!positive) s = times(alg_minus_one(), s);
    // The n-th root is done, so an exponent 5/6 with n = 3 leaves 5/2.
    alg_expr_node* outer = alg_rational_from_integers(cp(exponent->first), alg_num(twos));
    alg_expr_node* r = alg_make_power(s, cp(outer));
    alg_mark_reevaluate(r);
    if (!positive) {
        alg_expr_node* unit = alg_evaluate(
            alg_make_power(alg_make_power(alg_minus_one(), alg_rational_from_integers(alg_one(), alg_num(n))), cp(outer)));
        r = times(r, unit);
    }
    alg_delete(outer);
    alg_delete(p);
    return r;
}

alg_expr_node* alg_simplify_denesting(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    rw_each_operand(x, alg_simplify_denesting);
    if (!rw_is(x, TAG_POWER) || !is_rational(rw_second(x)) || !rw_is(x->first, TAG_PLUS)) return x;
    const alg_expr_node* exponent = rw_second(x);
    if (rw_small_integer(rw_second(exponent)) <= 0) return x;
    // Square roots of longer sums, or of sums of two roots, where the rules
    // below find nothing.
    if (alg_is_half(exponent)) {
        // The pair step consumes x, but the fallback needs the original base, so a copy is kept.
        OwnedNode kept(alg_copy(x));
        alg_expr_node* r = alg_simplify_denesting_pair(x);
        if (!alg_has_nested_root(r)) return r;
        if (alg_expr_node* d = alg_denest_sum_root(kept->first)) {
            alg_delete(r);
            return d;
        }
        return r;
    }
    return alg_simplify_denesting_pair(x);
}

// Expects a sum under a rational exponent with a positive denominator, as alg_simplify_denesting
// has checked. The base is written as N over a perfect n-th power, so that the root rules meet
// integer coefficients. For the square root of 3/4 + 2^(1/2)/2, N is 3 + 2*2^(1/2) and O is 2,
// which gives (2^(1/2) + 1)/2.
alg_expr_node* alg_simplify_denesting_pair(alg_expr_node* x) {
    alg_expr_node* base = x->first;
    const alg_expr_node* exponent = rw_second(x);
    const int n = rw_small_integer(rw_second(exponent));
    alg_expr_node* N = nullptr;
    alg_expr_node* O = alg_one();
    const alg_expr_node* second = rw_second(base);
    if (is_rational(base->first) || product_led_by_rational(base->first) || product_led_by_rational(second)) {
        alg_expr_node* c = alg_comden_recursive(cp(base));
        if (!rw_is(c, TAG_TIMES) || c->count != 2) {
            alg_delete(c);
            alg_delete(O);
            return x;
        }
        alg_expr_node* D = power(cp(c->first), alg_minus_one());
        N = cp(rw_second(c));
        alg_delete(c);
        // The leading factor must be the reciprocal of an integer; for any other coefficient x is
        // returned untouched.
        if (!is_integer_node(D)) {
            alg_delete(D);
            alg_delete(N);
            alg_delete(O);
            return x;
        }
        // The sign moves to N, so that a positive number is factored.
        if (alg_numeric_is_minus(D)) {
            D = alg_numeric_neg(D);
            N = times(alg_minus_one(), N);
        }
        // D times the added prime powers is a perfect n-th power whose root
        // is O.
        alg_expr_node* factors = alg_integer_litefactor(ip_copy(alg_integer_of(D)));
        alg_delete(D);
        for (int i = 1; i <= factors->count; ++i) {
            const alg_expr_node* pair = alg_operand(factors, i);
            const alg_expr_node* prime = pair->first;
            const int e = rw_small_integer(rw_second(pair));
            int extracted = 1;
            // For n = 2, a prime with exponent 3 lacks one more factor, so N gains p and O gains
            // p^2. An exponent of 1 puts p into both, and an exponent of 2 only adds p to O.
            if (e > n) {
                const int q = e % n;
                extracted = (e - q) / n;
                if (q) {
                    N = times(N, power(cp(prime), alg_num(n - q)));
                    ++extracted;
                }
            } else if (e < n) {
                N = times(N, power(cp(prime), alg_num(n - e)));
            }
            O = times(O, power(cp(prime), alg_num(extracted)));
        }
        alg_delete(factors);
        N = alg_expand(N);
    } else {
        N = cp(base);
    }
    // Only the n-th root is taken here; the numerator of the exponent is applied after the
    // denesting.
    alg_expr_node* y = alg_make_power(N, alg_rational_from_integers(alg_one(), alg_num(n)));
    y = alg_simplify_denesting2(alg_simplify_denesting1(y));
    alg_expr_node* r = alg_create_binary(TAG_TIMES, y, alg_make_power(O, alg_minus_one()));
    alg_mark_reevaluate(r->rest->operand);
    alg_mark_reevaluate(r);
    if (!alg_is_numeric_one(exponent->first)) {
        r = alg_make_power(r, cp(exponent->first));
        alg_mark_reevaluate(r);
    }
    alg_delete(x);
    return alg_reevaluate(r);
}

// Returns 1/s as M/P, where each step keeps M*s = P. The integer 0 signals failure, which is
// unambiguous because no reciprocal is 0. s is freed on leaving, so pointers to its terms hold
// until then.
alg_expr_node* alg_simplify_rationalize1(alg_expr_node* s) {
    ScopedRestore release([s] { alg_delete(s); });
    if (!rw_is(s, TAG_PLUS)) return alg_zero();
    bool bad = false;
    alg_expr_node* M = nullptr;
    alg_expr_node* P = nullptr;
    auto fail = [&]() {
        alg_delete(M);
        alg_delete(P);
        return alg_zero();
    };
    // a + b: multiplied by a - b when either is a square root.
    auto twoTermStep = [&](const alg_expr_node* sum, alg_expr_node** m, alg_expr_node** p) {
        const alg_expr_node* a = sum->first;
        const alg_expr_node* b = rw_second(sum);
        // Both terms are looked at: either can make the sum bad.
        const bool rootA = sqrt_term(a, &bad);
        const bool rootB = sqrt_term(b, &bad);
        const bool roots = rootA || rootB;
        if (!roots) return false;
        *m = minus(cp(a), cp(b));
        *p = minus(square(a), square(b));
        return true;
    };
    // For 1 + 2^(1/2) the step gives M = 1 - 2^(1/2) and P = -1. Without a square root, M = 1 and
    // P = s leave the sum to the cube-root step below.
    if (s->count == 2) {
        if (!twoTermStep(s, &M, &P)) {
            M = alg_one();
            P = cp(s);
        }
    } else if (s->count == 3) {
        const alg_expr_node* t[3] = {s->first, alg_operand(s, 2), alg_operand(s, 3)};
        // Each term has its bit, 4 for the first, 2 for the second and 1 for the third, so 5 means
        // that the first and the third are square roots.
        const int mask = (sqrt_term(t[0], &bad) ? 4 : 0) | (sqrt_term(t[1], &bad) ? 2 : 0) | (sqrt_term(t[2], &bad) ? 1 : 0);
        const alg_expr_node *s1 = t[0], *s2 = t[1], *s3 = t[2];
        auto fourth = [](const alg_expr_node* v) { return power(alg_copy(v), alg_num(4)); };
        auto pTwoRoots = [&]() {
            alg_expr_node* cross = plus(plus(times(square(s1), square(s2)), times(square(s2), square(s3))),
                                        times(square(s3), square(s1)));
            return minus(plus(plus(fourth(s1), fourth(s2)), fourth(s3)), times(alg_two(), cross));
        };
        switch (mask) {
        case 1: case 2: case 4:
            // The reordering brings the single root to s3, so that squaring it in P removes it.
            if (mask == 2) std::swap(s2, s3);
            if (mask == 4) { const alg_expr_node* f = s1; s1 = s2; s2 = s3; s3 = f; }
            M = minus(plus(cp(s1), cp(s2)), cp(s3));
            P = minus(power(plus(cp(s1), cp(s2)), alg_two()), square(s3));
            break;
        case 3: case 5: case 6:
            // Here the term without a root is brought to s1. M multiplies s by the sums with
            // changed signs, which leaves only even powers in P: 1 + 2^(1/2) + 3^(1/2) gives 14 -
            // 22 = -8.
            if (mask == 5) std::swap(s1, s2);
            if (mask == 6) { const alg_expr_node* f = s3; s3 = s2; s2 = s1; s1 = f; }
            M = times(plus(minus(cp(s1), cp(s2)), cp(s3)),
                      minus(minus(plus(square(s1), square(s3)), square(s2)), times(alg_two(), times(cp(s1), cp(s3)))));
            P = pTwoRoots();
            break;
        case 7:
            // With three roots the same P results and no reordering is needed: the roots of 2, 3
            // and 5 give 38 - 62 = -24.
            M = times(minus(minus(cp(s1), cp(s2)), cp(s3)),
                      plus(minus(minus(square(s1), square(s2)), square(s3)), times(alg_two(), times(cp(s2), cp(s3)))));
            P = pTwoRoots();
            break;
        default:
            return fail();
        }
        P = alg_expand(P);
        if (rw_is(P, TAG_PLUS) && P->count >= 3) return fail();
        alg_expr_node *m2 = nullptr, *p2 = nullptr;
        // A square root may be left in a two-term P. Its conjugate multiplies M as well, which
        // keeps M*s = P.
        if (rw_is(P, TAG_PLUS) && twoTermStep(P, &m2, &p2)) {
            M = times(M, m2);
            alg_delete(P);
            P = p2;
        }
    } else {
        return fail();
    }
    if (bad) return fail();
    P = alg_expand(P);
    if (rw_is(P, TAG_PLUS) && P->count >= 3) return fail();
    if (rw_is(P, TAG_PLUS)) {
        const alg_expr_node* A = P->first;
        const alg_expr_node* B = rw_second(P);
        const bool cubeA = cube_term(A, &bad);
        const bool cubeB = cube_term(B, &bad);
        const bool cubes = cubeA || cubeB;
        if (bad) return fail();
        if (cubes) {
            // Uses (A + B)(A^2 - AB + B^2) = A^3 + B^3. For 1 + 2^(1/3) the denominator becomes 3.
            M = times(M, minus(plus(square(A), square(B)), times(cp(A), cp(B))));
            alg_expr_node* cubed = plus(times(square(A), cp(A)), times(square(B), cp(B)));
            alg_delete(P);
            P = alg_expand(cubed);
        }
    }
    // Only a single term is accepted as a denominator; a sum that is left means the root was not
    // cleared.
    if (rw_is(P, TAG_PLUS)) return fail();
    return alg_expression_divided_by_expression(alg_expand(M), alg_expand(P));
}

alg_expr_node* alg_simplify_rationalize(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    rw_each_operand(x, alg_simplify_rationalize);
    if (!rw_is(x, TAG_POWER) || alg_expression_compare_to_zero(rw_second(x)) != 2 || holds_symbolic(x)) return x;
    alg_expr_node* base = x->first;
    const alg_expr_node* E = rw_second(x);
    auto failed = [](const alg_expr_node* r) { return is_integer_node(r) && alg_is_numeric_zero(r); };
    if (rw_is(base, TAG_PLUS)) {
        alg_expr_node* r = alg_simplify_rationalize1(cp(base));
        if (failed(r)) {
            alg_delete(r);
            return x;
        }
        // r is already the reciprocal of the base, so the exponent changes sign: base^-2 becomes
        // r^2.
        alg_expr_node* result = power(r, times(alg_minus_one(), cp(E)));
        alg_delete(x);
        return result;
    }
    if (rw_is(base, TAG_TIMES)) {
        alg_expr_node* rebuilt = nullptr;
        for (int i = 1; i <= base->count; ++i) {
            const alg_expr_node* f = alg_operand(base, i);
            alg_expr_node* next = nullptr;
            if (rw_is(f, TAG_PLUS)) {
                alg_expr_node* r = alg_simplify_rationalize1(cp(f));
                if (!failed(r)) {
                    // The value of the base must stay the same, and dividing by r = 1/f multiplies
                    // by f. The outer exponent E is applied once, after the loop.
                    rebuilt = rebuilt ? alg_expression_divided_by_expression(rebuilt, r) : power(r, alg_minus_one());
                    continue;
                }
                alg_delete(r);
            } else if (rw_is(f, TAG_POWER) && rw_is(f->first, TAG_PLUS) &&
                       alg_expression_compare_to_zero(rw_second(f)) == 1) {
                alg_expr_node* r = alg_simplify_rationalize1(cp(f->first));
                if (!failed(r)) {
                    // For a factor (sum)^p the reciprocal r enters as r^(-p), which again equals
                    // the factor.
                    next = power(r, times(alg_minus_one(), cp(rw_second(f))));
                    rebuilt = rebuilt ? times(rebuilt, next) : next;
                    continue;
                }
                alg_delete(r);
            }
            next = cp(f);
            rebuilt = rebuilt ? times(rebuilt, next) : next;
        }
        // base and E point into x, so x is freed only after the result is built.
        alg_expr_node* result = power(rebuilt, cp(E));
        alg_delete(x);
        return result;
    }
    return x;
}

alg_expr_node* alg_simplify_realize(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    rw_each_operand(x, alg_simplify_realize);
    if (!rw_is(x, TAG_POWER) || alg_expression_compare_to_zero(rw_second(x)) != 2) return x;
    if (alg_type_is_present2(x, TAG_SYMBOL, TAG_STRING)) return x;
    // A base with a zero imaginary part needs no conjugate and is left as it is.
    alg_expr_node* im = alg_im(cp(x->first));
    if (alg_is_numeric_zero(im)) {
        alg_delete(im);
        return x;
    }
    alg_expr_node* re = alg_re(cp(x->first));
    alg_expr_node* e = times(alg_minus_one(), cp(rw_second(x)));
    // Multiplies above and below by the conjugate: 1/(3 + 4i) becomes (3 - 4i)/25. e is the
    // exponent with its sign changed; it is copied here because the line for the denominator uses
    // it up.
    alg_expr_node* top = power(minus(cp(re), times(alg_i(), cp(im))), cp(e));
    alg_expr_node* bottom = power(plus(square(re), square(im)), e);
    alg_delete(re);
    alg_delete(im);
    alg_delete(x);
    return alg_expression_divided_by_expression(top, bottom);
}
