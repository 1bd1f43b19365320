/*
 * Finds closed forms for sums of f over n from q to infinity. ss_match splits a term into
 * numerator and denominator, names a known series and hands back its constant factor, and
 * ss_closed_form supplies the value from that series' own first index. ss_single reconciles that
 * index with q by adding or subtracting a finite head, and may try divergence or one index shift
 * for an unrecognised term. alg_find_special_sum_function runs this on the whole expression or
 * term by term, returning what it could not sum. Expression nodes are owned by hand, so every exit
 * frees what it has not passed on.
 */
#include "cas/calculus/KnownSeries.h"

#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/calculus/GeometricSums.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/calculus/SplitConstant.h"
#include "cas/calculus/SumCommand.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/Degree.h"

namespace {

// Exclusive limit on the exponents ss_even_exponent accepts. The largest even one is 254, which
// bounds the recurrence in alg_calc_bernoulli_number when ss_closed_form calls it.
constexpr int kSsMaxParameter = 256;

// The closed form, its first index and constant factor of one match.
struct SsMatch {
    // A positive value picks a case in ss_closed_form. 0 ends the search, while -1 marks a term
    // without a form for which ss_single may still test divergence and shift the index.
    int form = 0;  // 0: none
    int m = 0;     // even exponent of the zeta forms
    int first = 1; // index from which the closed form sums
    // Set when the series in the table has the opposite sign of the term; ss_single then
    // multiplies the closed form by -1.
    bool negate = false;
};

alg_expr_node* ss_pow(alg_expr_node* a, alg_expr_node* b) { return alg_expression_to_power(a, b); }
alg_expr_node* ss_times(alg_expr_node* a, alg_expr_node* b) { return alg_expression_times_expression(a, b); }
alg_expr_node* ss_div(alg_expr_node* a, alg_expr_node* b) { return alg_expression_divided_by_expression(a, b); }

alg_expr_node* ss_factorial(int m) { return alg_evaluate(alg_create_unary(TAG_FACTORIAL, alg_from_long(m))); }

// The closed form of the sum from the first index to +infinity.
alg_expr_node* ss_closed_form(const SsMatch& s) {
    const int m = s.m;
    switch (s.form) {
    case 1: // (2 pi)^m / (2 m!) |B_m|
        // The sum of 1/n^m from 1. For m = 2, |B_2| = 1/6 and (2·pi)^2/4·1/6 = pi^2/6.
        return ss_times(
            ss_div(ss_pow(ss_times(alg_two(), alg_pi()), alg_from_long(m)), ss_times(alg_two(), ss_factorial(m))),
            alg_calc_bernoulli_number(m));
    case 2:
    case 12: {
        // The sum of 1/(2n-1)^m from 1: m = 2 gives 3·pi^2/4·1/6 = pi^2/8. Form 12 is 1/(2n+1)^m
        // from 1, the same series without its leading 1, hence pi^2/8 - 1.
        alg_expr_node* v =
            ss_times(ss_div(ss_times(alg_expression_minus_expression(ss_pow(alg_two(), alg_from_long(m)), alg_one()),
                                     ss_pow(alg_pi(), alg_from_long(m))),
                            ss_times(alg_two(), ss_factorial(m))),
                     alg_calc_bernoulli_number(m));
        return s.form == 12 ? alg_expression_minus_expression(v, alg_one()) : v;
    }
    case 3:
        // The sum of (-1)^(n-1)/n^m from 1. For m = 2 the factor 2^(m-1) - 1 is 1, and pi^2/2·1/6
        // = pi^2/12.
        return ss_times(
            ss_div(ss_times(alg_expression_minus_expression(ss_pow(alg_two(), alg_from_long(m - 1)), alg_one()),
                            ss_pow(alg_pi(), alg_from_long(m))),
                   ss_factorial(m)),
            alg_calc_bernoulli_number(m));
    case 4: return alg_e();
    case 5: return ss_pow(alg_e(), alg_minus_one());
    // Forms 6, 7 and 8 are the sums from 0 of (-1)^n over n+1, 2n+1 and 3n+1.
    case 6: return alg_evaluate(alg_create_unary(TAG_LN, alg_two()));
    case 7: return ss_div(alg_pi(), alg_from_long(4));
    case 8:
        return ss_div(alg_expression_plus_expression(ss_div(alg_pi(), ss_pow(alg_from_long(3), alg_half())),
                                                     alg_evaluate(alg_create_unary(TAG_LN, alg_two()))),
                      alg_from_long(3));
    case 9:
        // The sum of (-1)^(n-1)/(n·(n+1)) from 1, that is 1/2 - 1/6 + 1/12 - ..., about 0.386.
        return alg_expression_minus_expression(ss_times(alg_two(), alg_evaluate(alg_create_unary(TAG_LN, alg_two()))),
                                               alg_one());
    // Forms 10 and 11 are the sums from 0 of n^3/n! and (n+1)^3/n!.
    case 10: return ss_times(alg_from_long(5), alg_e());
    case 11: return ss_times(alg_from_long(15), alg_e());
    case 13:
    case 14: return alg_one(); // e^z, cos(z), ln(1+z)... are in the constant factor
    default: return nullptr;
    }
}

// Equality by expanding the difference to zero, so 2·(n+1) - 1 matches 2·n + 1, which a comparison
// of the trees as written could miss.
bool ss_is(const alg_expr_node* e, const alg_expr_node* pattern) {
    alg_expr_node* d = alg_expand(alg_expression_minus_expression(alg_copy(e), alg_copy(pattern)));
    const bool same = alg_is_numeric_zero(d);
    alg_delete(d);
    return same;
}

bool ss_is_factorial_of(const alg_expr_node* e, const alg_expr_node* n) {
    return e && e->tag == TAG_FACTORIAL && e->count == 1 && alg_are_same(e->first, n);
}

// An even integer exponent below 256 of a power node.
bool ss_even_exponent(const alg_expr_node* p, int* m) {
    if (!p || p->tag != TAG_POWER || p->count != 2) return false;
    const alg_expr_node* k = alg_operand(p, 2);
    if (k->tag != TAG_INTEGER || alg_numeric_sign(k) <= 0) return false;
    alg_expr_node* cap = alg_from_long(kSsMaxParameter);
    // The comparison returns 2 for less, 0 for equal and 1 for greater. It comes before
    // alg_integer_value so that a huge exponent is rejected instead of being squeezed into an int.
    const bool small = alg_extended_numeric_compare(k, cap) == 2;
    alg_delete(cap);
    if (!small) return false;
    const int v = alg_integer_value(k);
    // The zeta forms rest on Bernoulli numbers of even index; an odd exponent such as in 1/n^3 has
    // no closed form of this kind.
    if (v % 2) return false;
    *m = v;
    return true;
}

// Accepts any exponent of -1 that contains n; the caller has to check which one it is, as ss_match
// does before it chooses form 3.
bool ss_is_alternating_sign(const alg_expr_node* e, const alg_expr_node* n) {
    return e && e->tag == TAG_POWER && e->count == 2 && alg_is_numeric_minus_one(e->first) &&
           alg_contains_var(alg_operand(e, 2), n);
}

alg_expr_node* ss_linear(const alg_expr_node* n, int a, int b) {
    return alg_expression_plus_expression(ss_times(alg_from_long(a), alg_copy(n)), alg_from_long(b));
}

// The integer e - n*a for an exponent e, or false when that is not an
// integer constant.
bool ss_offset(const alg_expr_node* e, const alg_expr_node* n, int a, int* offset) {
    // With a = 2 the exponent 2n+1 gives offset 1, while n leaves -n behind and fails. *offset is
    // written on success alone.
    alg_expr_node* d = alg_expand(
        alg_expression_minus_expression(alg_copy(e), ss_times(alg_from_long(a), alg_copy(n))));
    const bool ok = d->tag == TAG_INTEGER && alg_integer_of(d)->length <= 1;
    if (ok) *offset = alg_integer_value(d);
    alg_delete(d);
    return ok;
}

// The power series of cos, sin, cosh, sinh (z^(2n+j)/(2n+k)!, with or
// without (-1)^n, from 0) and of the logarithm (z^(n+j)/n, from 1) in the
// term N/D. True with the whole value in *c and the first index in *first.
bool ss_power_series(const alg_expr_node* N, const alg_expr_node* D, const alg_expr_node* n, alg_expr_node** c,
                     int* first) {
    // alternating records a factor (-1)^(n+t), and flip an odd t whose extra -1 goes into C. z and
    // ze are borrowed from N, so N must stay alive until this function returns.
    bool alternating = false;
    bool flip = false;
    const alg_expr_node* z = nullptr;
    const alg_expr_node* ze = nullptr;
    alg_expr_node* C = alg_one();
    auto fail = [&C] {
        alg_delete(C);
        return false;
    };
    const int count = N->tag == TAG_TIMES ? N->count : 1;
    for (int i = 1; i <= count; ++i) {
        const alg_expr_node* f = N->tag == TAG_TIMES ? alg_operand(N, i) : N;
        if (!alg_contains_var(f, n)) {
            C = ss_times(C, alg_copy(f));
            continue;
        }
        // Besides factors free of n, powers with a fixed base are allowed; a factor such as n or
        // n^2 means that this is none of the series here.
        if (f->tag != TAG_POWER || f->count != 2 || alg_contains_var(f->first, n)) return fail();
        int t = 0;
        // The first power of -1 is taken as the sign and the next fixed base as z; a third
        // n-dependent factor fails. (-1)^(n+1)·x^n gives t = 1, so C turns to -1 and z is x.
        if (alg_is_numeric_minus_one(f->first) && !alternating && ss_offset(alg_operand(f, 2), n, 1, &t)) {
            alternating = true;
            flip = t % 2 != 0;
        } else if (!z) {
            z = f->first;
            ze = alg_operand(f, 2);
        } else {
            return fail();
        }
    }
    if (flip) C = ss_times(alg_minus_one(), C);
    const int s = alternating ? -1 : 1;
    int k = 0;
    int j = 0;
    // k tells the even series from the odd ones: (2n)! leads to cos or cosh, (2n+1)! to sin or
    // sinh, the circular functions when the sign alternates.
    if (D->tag == TAG_FACTORIAL && D->count == 1 && ss_offset(D->first, n, 2, &k) && (k == 0 || k == 1)) {
        if (z && !ss_offset(ze, n, 2, &j)) return fail();
        const uint8_t tag = s < 0 ? (k ? TAG_SIN : TAG_COS) : (k ? TAG_SINH : TAG_COSH);
        // Without a power the argument is 1: (-1)^n/(2n)! sums to cos(1).
        alg_expr_node* zz = z ? alg_copy(z) : alg_one();
        // The series needs z^(2n+k) but the term has z^(2n+j), so z^(j-k) goes in front.
        // (-1)^n·x^(2n+3)/(2n+1)! has j = 3 and k = 1 and sums to x^2·sin(x).
        alg_expr_node* F = alg_apply_unary_tag(tag, alg_copy(zz));
        *c = ss_times(C, ss_times(ss_pow(zz, alg_from_long(j - k)), F));
        *first = 0;
        return true;
    }
    // The term is s^n·z^(n+j)/n and sums to -z^j·ln(1 - s·z); (1/2)^n/n gives -ln(1/2) = ln 2. A
    // bare (-1)^n/n has no z, fails here and is picked up by form 6 in ss_match.
    if (z && alg_are_same(D, n) && ss_offset(ze, n, 1, &j)) {
        // -ln(1 - s*z), where the series converges: |z| < 1, or z = 1 when
        // alternating; a symbolic z is taken formally.
        alg_expr_node* sz = ss_times(alg_from_long(s), alg_copy(z));
        // Convergence is judged on an approximation, which lets an argument written with roots or
        // constants be compared with 1 while the exact sz stays for the logarithm.
        alg_expr_node* v = alg_approximate(alg_copy(sz));
        if (v->tag == TAG_REAL || v->tag == TAG_INTEGER || v->tag == TAG_RATIONAL) {
            alg_expr_node* magnitude = alg_evaluate(alg_create_unary(TAG_ABS, alg_copy(v)));
            alg_expr_node* one = alg_one();
            const bool inside = alg_extended_numeric_compare(magnitude, one) == 2;
            const bool edge = alg_is_numeric_minus_one(sz);
            alg_delete(one);
            alg_delete(magnitude);
            if (!inside && !edge) {
                alg_delete(v);
                alg_delete(sz);
                return fail();
            }
        } else if (!alg_type_is_present(z, TAG_SYMBOL)) {
            // A value that is neither one of the numeric types nor symbolic cannot be measured
            // against 1, so no closed form is claimed.
            alg_delete(v);
            alg_delete(sz);
            return fail();
        }
        alg_delete(v);
        alg_expr_node* log = alg_apply_unary_tag(TAG_LN, alg_expression_minus_expression(alg_one(), sz));
        *c = ss_times(alg_minus_one(), ss_times(C, ss_times(ss_pow(alg_copy(z), alg_from_long(j)), log)));
        *first = 1;
        return true;
    }
    return fail();
}

// N/(n^2 + c) from 1, N free of n and c a positive rational:
// N*(pi*a*cosh(pi*a)/sinh(pi*a) - 1)/(2*c) with a = c^(1/2); null otherwise.
alg_expr_node* ss_square_plus_constant(const alg_expr_node* N, const alg_expr_node* D, const alg_expr_node* n) {
    // Subtracting n^2 leaves a constant only if n^2 has coefficient 1 and no linear term follows.
    // For 1/n^2 the rest is 0, which is rejected, so that term goes on to the zeta forms.
    alg_expr_node* c = alg_expand(alg_expression_minus_expression(alg_copy(D), ss_pow(alg_copy(n), alg_two())));
    if ((c->tag != TAG_INTEGER && c->tag != TAG_RATIONAL) || alg_numeric_sign(c) <= 0) {
        alg_delete(c);
        return nullptr;
    }
    alg_expr_node* pa = ss_times(alg_pi(), ss_pow(alg_copy(c), alg_half()));
    alg_expr_node* coth = ss_div(alg_apply_unary_tag(TAG_COSH, alg_copy(pa)), alg_apply_unary_tag(TAG_SINH, alg_copy(pa)));
    // For 1/(n^2 + 1), c = 1 and pa = pi, and the result is (pi·coth(pi) - 1)/2, about 1.077.
    alg_expr_node* inner = alg_expression_minus_expression(ss_times(pa, coth), alg_one());
    return ss_times(alg_copy(N), ss_div(inner, ss_times(alg_two(), c)));
}

// The single-term match: *c receives the constant factor.
SsMatch ss_match(const alg_expr_node* f, const alg_expr_node* n, alg_expr_node** c) {
    SsMatch s;
    alg_expr_node* N = nullptr;
    alg_expr_node* D = nullptr;
    // Bringing the term to one exact fraction first lets the tests below look at a single
    // numerator and denominator.
    alg_extract_numerator_denominator(alg_comden(alg_exact(alg_copy(f))), &N, &D);
    if (!N || !D) {
        alg_delete(N);
        alg_delete(D);
        return s;
    }
    // On success the whole value is already in *c and form 14 contributes the factor 1. On failure
    // neither *c nor s.first has been touched, so the tests below start clean.
    if (alg_contains_var(N, n) && ss_power_series(N, D, n, c, &s.first)) {
        s.form = 14;
        alg_delete(N);
        alg_delete(D);
        return s;
    }
    if (alg_contains_var(N, n)) {
        // Dividing by (-1)^n shows whether the numerator is a constant times the alternating sign:
        // 3·(-1)^n leaves k = 3.
        alg_expr_node* sign = ss_pow(alg_minus_one(), alg_copy(n));
        alg_expr_node* k = alg_expand(ss_div(alg_copy(N), sign));
        if (!alg_contains_var(k, n)) {
            int m = 0;
            // Removing the 1 exposes the linear denominators: n+1 leaves n itself, and for 2n+1 or
            // 3n+1 the rest divided by n is the integer 2 or 3. Other ratios get no form here.
            alg_expr_node* d1 = alg_expand(alg_expression_minus_expression(alg_copy(D), alg_one()));
            if (ss_is_factorial_of(D, n)) {
                s.form = 5;
                s.first = 0;
            } else if (alg_are_same(D, n)) {
                s.form = 6; // (-1)^n/n from 1 is -ln 2
                s.first = 1;
                s.negate = true;
            } else if (ss_is(d1, n)) {
                s.form = 6;
                s.first = 0;
            } else if (D->tag == TAG_PLUS && alg_contains_var(d1, n)) {
                alg_expr_node* ratio = alg_expand(ss_div(alg_copy(d1), alg_copy(n)));
                if (ratio->tag == TAG_INTEGER && alg_integer_value(ratio) == 2) {
                    s.form = 7;
                    s.first = 0;
                } else if (ratio->tag == TAG_INTEGER && alg_integer_value(ratio) == 3) {
                    s.form = 8;
                    s.first = 0;
                }
                alg_delete(ratio);
            }
            if (!s.form && D->tag == TAG_POWER && alg_are_same(D->first, n) && ss_even_exponent(D, &m)) {
                s.form = 3; // (-1)^n/n^m = -(-1)^(n-1)/n^m
                s.m = m;
                s.first = 1;
                s.negate = true;
            }
            if (!s.form) {
                // Compared through ss_is, so n·(n+1) and n^2 + n are both recognised.
                alg_expr_node* nn1 = ss_times(alg_copy(n), alg_expression_plus_expression(alg_copy(n), alg_one()));
                if (ss_is(D, nn1)) {
                    s.form = 9;
                    s.first = 1;
                    s.negate = true;
                }
                alg_delete(nn1);
            }
            alg_delete(d1);
            if (s.form) {
                *c = k;
                // Ownership of k has moved to *c; clearing it keeps the common cleanup from
                // freeing the factor that is returned.
                k = nullptr;
            }
        } else if (ss_is_factorial_of(D, n)) {
            // c z^n/n! from 0 is c e^z for any z free of n.
            alg_expr_node* z = nullptr;
            alg_expr_node* cz = nullptr;
            int degree = 0;
            // The numerator must be cz·z^n with no power of n beside it, hence degree 0. 3·2^n/n!
            // gives cz = 3 and z = 2 and sums to 3·e^2.
            if (alg_geometric_term(N, n, &cz, &degree, &z) && degree == 0) {
                s.form = 13;
                s.first = 0;
                *c = ss_times(cz, ss_pow(alg_e(), z));
            } else if (cz) {
                alg_delete(cz);
                alg_delete(z);
            }
            for (int shift = 0; shift <= 1 && !s.form; ++shift) {
                // Tests the numerator against n^3 and then (n+1)^3: 2·(n+1)^3/n! leaves kk = 2 at
                // shift 1 and sums to 30·e.
                alg_expr_node* cube =
                    ss_pow(alg_expression_plus_expression(alg_copy(n), alg_from_long(shift)), alg_from_long(3));
                alg_expr_node* kk = alg_expand(ss_div(alg_copy(N), cube));
                if (!alg_contains_var(kk, n)) {
                    s.form = shift ? 11 : 10;
                    s.first = 0;
                    *c = kk;
                } else {
                    alg_delete(kk);
                }
            }
        }
        // A numerator containing n that fits no series leaves with form 0, so ss_single neither
        // tests it for divergence nor shifts it.
        alg_delete(k);
        alg_delete(N);
        alg_delete(D);
        return s;
    }
    // From here on the numerator is free of n, which this rule relies on when it copies N as a
    // factor.
    if (alg_expr_node* v = ss_square_plus_constant(N, D, n)) {
        s.form = 14;
        s.first = 1;
        *c = v;
        alg_delete(N);
        alg_delete(D);
        return s;
    }
    alg_expr_node* K = nullptr;
    alg_expr_node* rest = nullptr;
    // Separates the denominator into K, free of n, and the rest. 5/(3·n^2) has K = 3 and n^2 left
    // over, so the constant factor is 5/3. If nothing is left over, the term does not depend on n
    // and has no form.
    alg_delete(alg_split_constant_top(alg_copy(D), n, &K, &rest, alg_contains_var));
    alg_delete(D);
    if (!rest) {
        alg_delete(K);
        alg_delete(N);
        return s;
    }
    int m = 0;
    if (rest->tag == TAG_POWER && ss_even_exponent(rest, &m)) {
        const alg_expr_node* base = rest->first;
        // The odd-number series is known by its base: 2n-1 starts at 1 for n = 1, while 2n+1
        // starts at 3 and needs form 12. A base of another shape leaves the form at 0, which
        // becomes -1 below.
        alg_expr_node* b1 = ss_linear(n, 2, -1);
        alg_expr_node* b2 = ss_linear(n, 2, 1);
        if (alg_are_same(base, n))
            s.form = 1;
        else if (ss_is(base, b1))
            s.form = 2;
        else if (ss_is(base, b2))
            s.form = 12;
        alg_delete(b1);
        alg_delete(b2);
        s.m = m;
        s.first = 1;
    } else if (rest->tag == TAG_TIMES && rest->count == 2 && ss_is_alternating_sign(rest->first, n) &&
               alg_operand(rest, 2)->tag == TAG_POWER && alg_are_same(alg_operand(rest, 2)->first, n) &&
               ss_even_exponent(alg_operand(rest, 2), &m)) {
        // (-1)^(1-n) n^m in the denominator: the sign of the term is
        // (-1)^(n-1).
        alg_expr_node* e =
            alg_expand(alg_expression_plus_expression(alg_copy(alg_operand(rest->first, 2)), alg_copy(n)));
        // e is the exponent plus n, so exponents 1-n and -1-n give 1 and -1; both have the parity
        // of n-1, as form 3 requires.
        if (alg_is_numeric_one(e) || alg_is_numeric_minus_one(e)) {
            s.form = 3;
            s.m = m;
            s.first = 1;
        }
        alg_delete(e);
    } else if (ss_is_factorial_of(rest, n)) {
        s.form = 4;
        s.first = 0;
    }
    if (s.form) {
        *c = ss_div(N, K);
        alg_delete(rest);
        return s;
    }
    s.form = -1; // the caller tests divergence and the shift
    *c = ss_div(N, K);
    alg_delete(rest);
    return s;
}

// True is given for a numerator free of n over a linear expression or a power of one below 1, such
// as 1/(2n+3) or 1/n^(1/2). False means that divergence was not recognised, not that the sum
// converges.
bool ss_diverges(const alg_expr_node* f, const alg_expr_node* n) {
    alg_expr_node* N = nullptr;
    alg_expr_node* D = nullptr;
    alg_extract_numerator_denominator(alg_comden(alg_exact(alg_copy(f))), &N, &D);
    bool diverges = false;
    if (N && !alg_contains_var(N, n) && D) {
        alg_expr_node* K = nullptr;
        alg_expr_node* rest = nullptr;
        alg_delete(alg_split_constant_top(alg_copy(D), n, &K, &rest, alg_contains_var));
        if (rest) {
            const alg_expr_node* base = rest;
            // Stays true when the denominator is no power, since a plain linear one already
            // behaves like the harmonic series. With a power the exponent decides: 1/2 passes and
            // 3/2 does not.
            bool exponentBelowOne = true;
            if (rest->tag == TAG_POWER) {
                base = rest->first;
                alg_expr_node* k = alg_approximate(alg_copy(alg_operand(rest, 2)));
                alg_expr_node* one = alg_one();
                exponentBelowOne =
                    (k->tag == TAG_REAL || k->tag == TAG_INTEGER) && alg_extended_numeric_compare(k, one) == 2;
                alg_delete(one);
                alg_delete(k);
            }
            // Both degree measures must be 1 and no power may sit inside the base, which keeps the
            // comparison with the harmonic series to truly linear bases.
            diverges =
                exponentBelowOne && alg_contains_var(base, n) && alg_poly_degree(base, n) == 1 &&
                alg_degree(base, n) == 1 && !alg_type_is_present(base, TAG_POWER) &&
                (rest->tag == TAG_POWER || rest->tag == TAG_PLUS || alg_are_same(rest, n) || rest->tag == TAG_TIMES);
        }
        alg_delete(K);
        alg_delete(rest);
    }
    alg_delete(N);
    alg_delete(D);
    return diverges;
}

// f, n and q are borrowed and the result belongs to the caller; null means no closed form. depth
// is 0 on the outer call and limits the index shift to one recursion.
alg_expr_node* ss_single(const alg_expr_node* f, const alg_expr_node* n, const alg_expr_node* q, int depth) {
    alg_expr_node* c = nullptr;
    const SsMatch s = ss_match(f, n, &c);
    if (s.form <= 0) {
        alg_delete(c);
        alg_expr_node* one = alg_one();
        const int cq = alg_extended_numeric_compare(q, one);
        alg_delete(one);
        // The divergence and shift attempts need form -1 and a start of at least 1 (0 is equal, 1
        // is greater).
        if (s.form < 0 && depth == 0 && (cq == 0 || cq == 1)) {
            if (ss_diverges(f, n)) {
                alg_expr_node* N = nullptr;
                alg_expr_node* D = nullptr;
                alg_extract_numerator_denominator(alg_comden(alg_exact(alg_copy(f))), &N, &D);
                alg_expr_node* K = nullptr;
                alg_expr_node* rest = nullptr;
                alg_delete(alg_split_constant_top(D, n, &K, &rest, alg_contains_var));
                alg_delete(rest);
                // The constant factor is kept in front of infinity because it carries the sign:
                // -2/n gives -2 times infinity.
                return ss_times(ss_div(N, K), alg_infinity());
            }
            // Putting n+q for n makes the sum start at 0, where a known form may show up: 1/(n-2)!
            // from 2 becomes 1/n! from 0, which is e.
            alg_expr_node* to = alg_expression_plus_expression(alg_copy(n), alg_copy(q));
            alg_expr_node* g = alg_evaluate(apply_safe_subst(alg_copy(f), n, to));
            alg_delete(to);
            alg_expr_node* zero = alg_zero();
            alg_expr_node* r = ss_single(g, n, zero, depth + 1);
            alg_delete(zero);
            alg_delete(g);
            return r;
        }
        return nullptr;
    }
    alg_expr_node* F = ss_closed_form(s);
    if (s.negate) F = ss_times(alg_minus_one(), F);
    alg_expr_node* value = ss_times(c, F);
    alg_expr_node* first = alg_from_long(s.first);
    const int cmp = alg_extended_numeric_compare(q, first);
    if (cmp == 0) {
        alg_delete(first);
        return value;
    }
    // The shifted 1/(2n-3)^2 from 2 is an example: it becomes 1/(2n+1)^2 from 0, form 12 starts at
    // 1, and the head term 1 is added to pi^2/8 - 1.
    if (cmp == 2 && q->tag == TAG_INTEGER) {
        // From below the first index: the terms before it are added, when
        // they have values (1/n^2 from 0 has none).
        unsigned status = 0;
        alg_expr_node* head = alg_try_definite_sum(alg_copy(f), alg_copy(n), alg_copy(q),
                                                   alg_expression_minus_expression(first, alg_one()), &status);
        if (status || alg_sum_is_failure(head) || alg_limit_has_infinity(head)) {
            alg_delete(head);
            alg_delete(value);
            return nullptr;
        }
        return alg_expression_plus_expression(value, head);
    }
    // The head has to be a finite run of whole steps, so a start that cannot be ordered against
    // the first index, or is no integer, gives up.
    if (cmp != 1 || q->tag != TAG_INTEGER) {
        alg_delete(first);
        alg_delete(value);
        return nullptr;
    }
    unsigned status = 0;
    // Sums the terms from the first index to q-1, which the closed form counts too many. 1/n^2
    // from 3 is pi^2/6 minus 1 + 1/4, that is pi^2/6 - 5/4. This call takes first, so the failure
    // branch does not free it.
    alg_expr_node* head = alg_try_definite_sum(alg_copy(f), alg_copy(n), first,
                                               alg_expression_minus_expression(alg_copy(q), alg_one()), &status);
    if (status) {
        alg_delete(head);
        alg_delete(value);
        return nullptr;
    }
    return alg_expression_minus_expression(value, head);
}

} // namespace

alg_expr_node* alg_calc_bernoulli_number(int m) {
    // Any index below 2 answers 1/2; ss_closed_form asks for even indices from 2 up.
    if (m < 2) return alg_half();
    std::vector<alg_expr_node*> B;
    B.push_back(alg_one());
    B.push_back(ss_div(alg_minus_one(), alg_two()));
    // Each number follows from all earlier ones: B_i = -1/(i+1) times the sum of C(i+1, j)·B_j for
    // j < i. For i = 2 that is -1/3·(1 - 3/2) = 1/6. The signed values must stay in the table,
    // since the recurrence needs them.
    for (int i = 2; i <= m; ++i) {
        CASBreakCheck0();
        alg_expr_node* s = alg_zero();
        for (int j = 0; j < i; ++j) {
            alg_expr_node* c = alg_evaluate(alg_create_binary(TAG_NCR, alg_from_long(i + 1), alg_from_long(j)));
            s = alg_expression_plus_expression(s, ss_times(c, alg_copy(B[j])));
        }
        B.push_back(ss_times(ss_div(alg_minus_one(), alg_from_long(i + 1)), s));
    }
    // The sign is dropped only for the answer, B_4 = -1/30 giving 1/30, because the closed forms
    // are written with |B_m|.
    alg_expr_node* r = alg_evaluate(alg_create_unary(TAG_ABS, alg_copy(B[m])));
    for (alg_expr_node* b : B) alg_delete(b);
    return r;
}

// f, n and q are borrowed. *code is 1 exactly when a value is returned; *left then holds the sum
// of the unmatched terms, owned by the caller, or null if none remain.
alg_expr_node* alg_find_special_sum_function(const alg_expr_node* f, const alg_expr_node* n, const alg_expr_node* q,
                                             unsigned* code, alg_expr_node** left, int termwise) {
    *code = 0;
    *left = nullptr;
    if (!termwise || f->tag != TAG_PLUS) {
        alg_expr_node* r = ss_single(f, n, q, 0);
        // An error may sit deep inside the value, so the whole tree is searched and the match is
        // given up instead of passing it on.
        if (r && (r->tag == TAG_ERROR || alg_type_is_present(r, TAG_ERROR))) {
            alg_delete(r);
            return nullptr;
        }
        if (r) *code = 1;
        return r;
    }
    alg_expr_node* value = alg_zero();
    alg_expr_node* rest = alg_zero();
    bool matched = false;
    for (int i = 1; i <= f->count; ++i) {
        CASBreakCheck0();
        const alg_expr_node* t = alg_operand(f, i);
        // Terms are matched independently: in 1/n^2 + g(n) from 1 with g unknown, pi^2/6 goes into
        // value and g(n) into rest.
        alg_expr_node* r = ss_single(t, n, q, 0);
        if (r && r->tag != TAG_ERROR) {
            value = alg_expression_plus_expression(value, r);
            matched = true;
        } else {
            alg_delete(r);
            rest = alg_expression_plus_expression(rest, alg_copy(t));
        }
    }
    // A zero total is treated like no match, so the caller gets null, with *code 0 and nothing in
    // *left.
    if (!matched || value->tag == TAG_ERROR || alg_is_numeric_zero(value)) {
        alg_delete(value);
        alg_delete(rest);
        return nullptr;
    }
    *code = 1;
    if (alg_is_numeric_zero(rest))
        alg_delete(rest);
    else
        *left = rest;
    return value;
}
