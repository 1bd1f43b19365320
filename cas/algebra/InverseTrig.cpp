/*
 * Evaluates arcsin, arccos and arctan nodes. The apply functions first settle matrices and the
 * general unary cases, then decimals, infinities and compositions such as arcsin(sin z), then pull
 * out a factor i or a minus, and consult the exact values last. The alg_correction functions fold
 * a real angle back to the principal branch; for arcsin and arccos they also report whether the
 * folding reversed the angle, which the composition helpers need for the sign of the imaginary
 * part. A node that no rule answers comes back unevaluated with its numeric flag recomputed.
 * Helpers that return null leave the node untouched, so the next rule can try it.
 */
#include "cas/algebra/InverseTrig.h"

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/ElementWise.h"
#include "cas/algebra/ExpandLite.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/FunctionRules.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/PeriodicParameters.h"
#include "cas/algebra/SignTests.h"
#include "cas/algebra/Simplify.h"
#include "cas/algebra/SymbolicComplex.h"
#include "cas/algebra/Trigonometry.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ApproxType.h"
#include "cas/linalg/ListOps.h"

namespace {

// An arctan node of this size or more is not retried with a simplified argument, which bounds the
// cost.
constexpr int kSimplifyRetryNodes = 100;

alg_expr_node* it_unchanged(alg_expr_node* n) { return alg_compute_numeric_flag(n); }
alg_expr_node* it_non_real(alg_expr_node* n) { return alg_make_error_expression(it_unchanged(n), 17); }

// (p/q)*pi as an unevaluated two-factor product; 0 alone.
alg_expr_node* it_pi_multiple(int p, int q) {
    // The product is not evaluated, so p = 0 would otherwise leave a literal 0*pi in the tree.
    if (p == 0) return alg_zero();
    alg_expr_node* c = alg_rational_from_shorts(static_cast<int16_t>(p), static_cast<int16_t>(q));
    return alg_compute_numeric_flag(alg_create_binary(TAG_TIMES, c, alg_pi()));
}

bool it_is_half_pi(const alg_expr_node* r) { return alg_compare_with(r, alg_half_pi()) == 0; }
bool it_is_minus_half_pi(const alg_expr_node* r) { return alg_compare_with(r, alg_negated(alg_half_pi())) == 0; }
bool it_is_pi(const alg_expr_node* r) { return alg_compare_with(r, alg_pi()) == 0; }
// An undecided sign fails both this test and it_negative, so the failure of one does not prove the
// other.
bool it_positive(const alg_expr_node* x) { return alg_expression_compare_to_zero(x) == 1; }
bool it_negative(const alg_expr_node* x) { return alg_expression_compare_to_zero(x) == 2; }

// r + i*b (both consumed).
alg_expr_node* it_complex_sum(alg_expr_node* r, alg_expr_node* b) {
    return alg_expression_plus_expression(r, alg_expression_times_expression(alg_i(), b));
}

// y' = |x| reduced by whole periods; null when the floor cannot be taken.
alg_expr_node* it_reduce(const alg_expr_node* x, alg_expr_node* period, bool* negative) {
    *negative = it_negative(x);
    // Reduces |x| and reports the sign apart, so that callers can use the odd or even symmetry of
    // their function. The period is consumed on both paths, x on neither. For x = -7/3*pi and
    // period 2*pi, y is 7/3*pi, one period comes off, and pi/3 is returned with negative set.
    alg_expr_node* y = *negative ? alg_negated(alg_copy(x)) : alg_copy(x);
    alg_expr_node* k = alg_whole_periods(alg_copy(y), alg_copy(period));
    if (!k) {
        alg_delete(y);
        alg_delete(period);
        return nullptr;
    }
    return alg_expression_minus_expression(y, alg_expression_times_expression(k, period));
}

// The exact arcsine of a standard argument, or null.
alg_expr_node* it_exact_arcsine(const alg_expr_node* x) {
    // The table holds no negative arguments, so callers strip a minus first.
    if (alg_is_numeric_zero(x)) return alg_zero();
    // The integer tag keeps a decimal one from being answered with an exact pi/2.
    if (alg_is_numeric_one(x) && x->tag == TAG_INTEGER) return it_pi_multiple(1, 2);
    if (alg_is_half(x)) return it_pi_multiple(1, 6);
    // The comparison is by structure, so the form is built with the evaluating builders to get the
    // shape an evaluated argument has.
    alg_expr_node* form = alg_expression_to_power(alg_two(), alg_minus_half());
    const bool quarter = alg_are_same(x, form);
    alg_delete(form);
    if (quarter) return it_pi_multiple(1, 4);
    form = alg_expression_times_expression(alg_half(), alg_root_of(3));
    const bool third = alg_are_same(x, form);
    alg_delete(form);
    if (third) return it_pi_multiple(1, 3);
    return nullptr;
}

// The angle v + shift*pi (rational multiples of pi) reduced into (-pi, pi]
// and made positive.
alg_expr_node* it_shifted_angle(alg_expr_node* v, int shiftNum, int shiftDen) {
    // Turns an arcsine into an arccosine. For arccos(1/2), pi/6 - pi/2 = -pi/3 becomes pi/3; for
    // arccos(-1/2), -pi/6 + 3/2*pi = 4/3*pi is reduced to -2/3*pi and becomes 2/3*pi.
    alg_expr_node* r = alg_expression_plus_expression(v, it_pi_multiple(shiftNum, shiftDen));
    alg_factor_angle(&r);
    // Dropping the minus is allowed because cosine is even: both angles have the same cosine.
    if (r->tag == TAG_TIMES && r->count == 2 && alg_numeric_is_minus(r->first)) {
        r->first = alg_numeric_neg(r->first);
        alg_compute_numeric_flag(r);
    }
    return r;
}

// Matches the reciprocal of a function, stored as its power -1; a null arg accepts any argument.
bool it_is_inverse_of(const alg_expr_node* f, uint8_t tag, const alg_expr_node* arg) {
    return f->tag == TAG_POWER && f->count == 2 && alg_is_numeric_minus_one(f->rest->operand) &&
           f->first->tag == tag && f->first->count == 1 && (!arg || alg_are_same(f->first->first, arg));
}

bool it_is_fn(const alg_expr_node* f, uint8_t tag, const alg_expr_node* arg) {
    return f->tag == tag && f->count == 1 && (!arg || alg_are_same(f->first, arg));
}

alg_expr_node* it_fn(uint8_t tag, const alg_expr_node* x) { return alg_apply_unary_tag(tag, alg_copy(x)); }
alg_expr_node* it_inverse(uint8_t tag, const alg_expr_node* x) {
    return alg_expression_to_power(it_fn(tag, x), alg_minus_one());
}

// The common start of arcsin and arccos: 1 when the node was answered.
int it_arc_prologue(alg_expr_node** slot) {
    // The answer or a replaced node is written through slot, so callers must read their node again
    // afterwards.
    alg_expr_node* n = *slot;
    if (n->first->tag == TAG_MATRIX) {
        *slot = alg_unary_apply_to_mat2(n);
        return 1;
    }
    if (basic_unary_simplify_neq(slot)) return 1;
    n = *slot;
    // The remaining checks serve real results only; with complex results allowed, an argument
    // beyond 1 has a value.
    if (get_complex_result_ok()) return 0;
    // No real angle has a sine or cosine of modulus above 1. An undecided comparison passes on.
    if (alg_expression_unsigned_compare_to_one(n->first) == 1) {
        *slot = it_non_real(n);
        return 1;
    }
    if (alg_type_is_present(n->first, TAG_CONSTN)) {
        switch (alg_arc_constn_check_and_subst(slot)) {
        case 0: *slot = it_non_real(*slot); return 1;
        case 1: return 1;
        default: break;
        }
    }
    return 0;
}

// arcsin(sin z) on the principal branch.
alg_expr_node* it_arcsin_of_sin(alg_expr_node* n, const alg_expr_node* z) {
    alg_expr_node *a, *b;
    if (!alg_approximable_parts(z, &a, &b)) return nullptr;
    alg_expr_node* result;
    // A purely imaginary z already lies on the principal branch and needs no folding.
    if (alg_is_numeric_zero(a)) {
        alg_delete(a);
        alg_delete(b);
        result = alg_copy(z);
    } else {
        int flag = 0;
        alg_expr_node* r = alg_correction_arcsin(a, &flag);
        if (alg_is_numeric_zero(b)) {
            alg_delete(b);
            result = r;
        } else {
            const bool halfPi = it_is_half_pi(r);
            const bool minusHalfPi = it_is_minus_half_pi(r);
            // Where the folding mirrored the angle the value is pi - z, so the imaginary part
            // changes sign too: z = 3/4*pi + 2i gives pi/4 - 2i. On the edges pi/2 and -pi/2 the
            // flag is not used; there the sign of b alone picks the side that belongs to the
            // branch, so pi/2 + 2i gives pi/2 - 2i.
            if ((!halfPi && !minusHalfPi && flag) || (halfPi && it_positive(b)) || (minusHalfPi && it_negative(b)))
                b = alg_negated(b);
            result = it_complex_sum(r, b);
        }
    }
    // z points into n, so n is freed only after the last use of z.
    alg_delete(n);
    return result;
}

alg_expr_node* it_arccos_of_cos(alg_expr_node* n, const alg_expr_node* z) {
    alg_expr_node *a, *b;
    if (!alg_approximable_parts(z, &a, &b)) return nullptr;
    alg_expr_node* result;
    if (alg_is_numeric_zero(a)) {
        alg_delete(a);
        // Cosine is even, so ib and -ib have the same cosine and the answer is i*|b|.
        if (it_negative(b)) b = alg_negated(b);
        result = alg_expression_times_expression(alg_i(), b);
    } else {
        int flag = 0;
        alg_expr_node* r = alg_correction_arccos(a, &flag);
        if (alg_is_numeric_zero(b)) {
            alg_delete(b);
            result = r;
        } else {
            const bool zero = alg_is_numeric_zero(r);
            const bool pi = it_is_pi(r);
            // A mirrored angle means the value is -z plus whole periods, so b turns with it: z =
            // -pi/3 + 2i gives pi/3 - 2i. At the edges 0 and pi the sign of b decides, not the
            // flag.
            if ((!zero && !pi && flag) || (zero && it_negative(b)) || (pi && it_positive(b))) b = alg_negated(b);
            result = it_complex_sum(r, b);
        }
    }
    alg_delete(n);
    return result;
}

// The infinity of the argument of arcsin (sign -1) or arccos (sign 1).
alg_expr_node* it_arc_of_infinity(alg_expr_node* n, int sign) {
    // Callers have checked that the infinity has exactly one operand, its direction.
    const alg_expr_node* d = n->first->first;
    if (d->tag == TAG_COMPLEX && d->count == 2) {
        if (alg_is_numeric_zero(d->rest->operand)) return alg_make_error_expression(it_unchanged(n), 251);
        // Only the side of the real axis matters: for direction 1+2i the signum is 1, so arcsin
        // gives i*infinity and arccos i*(-infinity).
        alg_expr_node* s = alg_apply_unary_tag(TAG_SIGNUM, alg_copy(d->rest->operand));
        alg_delete(n);
        alg_expr_node* inf = sign < 0 ? alg_infinity() : alg_minus_infinity();
        return alg_expression_times_expression(alg_expression_times_expression(alg_i(), s), inf);
    }
    alg_expr_node* inf = alg_extract_first(n);
    // For a real direction the infinity itself is reused with its sign: arcsin(infinity) is
    // -i*infinity and arccos(infinity) is i*infinity.
    alg_expr_node* factor = sign < 0 ? alg_minus_i() : alg_i();
    return alg_expression_times_expression(factor, inf);
}

// cosh(y) with a real y free of symbols: the value of arcsin (pi/2 -
// i*re y) or arccos (i*re y); null otherwise.
alg_expr_node* it_arc_of_cosh(alg_expr_node* n, bool arcsin) {
    const alg_expr_node* x = n->first;
    if (alg_type_is_present2(n, TAG_SYMBOL, TAG_STRING)) return nullptr;
    // alg_im returns an unevaluated im node when it cannot decide; that is not a numeric zero, so
    // such an argument is refused here.
    alg_expr_node* im = alg_im(alg_copy(x->first));
    const bool real = alg_is_numeric_zero(im);
    alg_delete(im);
    if (!real) return nullptr;
    alg_expr_node* iy = alg_expression_times_expression(alg_i(), alg_re(alg_copy(x->first)));
    alg_delete(n);
    // cosh(y) = cos(i*y), so arccos gives i*y and arcsin its complement to pi/2.
    return arcsin ? alg_expression_minus_expression(alg_half_pi(), iy) : iy;
}

// The principal value of arctan(tan z) from a = re z, b = im z.
alg_expr_node* it_arctan_of_parts(alg_expr_node* a, alg_expr_node* b) {
    // The period of tan is pi and the folding only shifts, so the imaginary part keeps its sign,
    // unlike in arcsin and arccos.
    if (alg_is_numeric_zero(a)) {
        alg_delete(a);
        return alg_expression_times_expression(alg_i(), b);
    }
    alg_expr_node* r = alg_correction_arctan(a);
    if (alg_is_numeric_zero(b)) {
        alg_delete(b);
        return r;
    }
    // On the edge the real part takes the sign of b: a = pi/2 with b = -1 gives -pi/2 - i.
    if ((it_is_half_pi(r) && it_negative(b)) || (it_is_minus_half_pi(r) && it_positive(b))) r = alg_negated(r);
    return it_complex_sum(r, b);
}

// Infinite arguments of arctan; null for the others.
alg_expr_node* it_arctan_of_infinity(alg_expr_node* n) {
    const alg_expr_node* x = n->first;
    // Without a direction, pi/2 and -pi/2 are equally possible, hence an error.
    if (alg_is_null_infinity(x)) return alg_make_error_expression(it_unchanged(n), 251);
    // An infinity times symbol-free factors with a complex number among them: the product of the
    // other factors gives the direction, and its sign gives pi/2 or -pi/2. It works on a copy, so
    // n stays whole until the answer is built.
    if (x->tag == TAG_TIMES && x->count >= 2 && x->first->tag == TAG_INFINITY && alg_type_is_present(x, TAG_COMPLEX) &&
        !alg_type_is_present(x, TAG_SYMBOL)) {
        alg_expr_node* rest = alg_copy(x);
        alg_expr_node* inf = alg_list_pop(rest);
        // The infinity's own direction counts: -inf/(1/2 + 3^(1/2)/2*i)
        // heads to a negative real part.
        if (inf->count == 1 && !alg_is_numeric_zero(inf->first)) alg_append(rest, alg_copy(inf->first));
        alg_delete(inf);
        // Removing the infinity can leave a product of a single factor, which is unwrapped before
        // evaluation.
        rest = alg_evaluate_node(rest->count == 1 ? alg_extract_first(rest) : rest);
        alg_expr_node* part = alg_rpart(alg_copy(rest));
        // The real part decides the sign; a direction on the imaginary axis has none, so its
        // imaginary part is taken.
        if (alg_is_numeric_zero(part)) {
            alg_delete(part);
            part = alg_ipart(alg_copy(rest));
        }
        alg_delete(rest);
        alg_delete(n);
        return alg_expression_times_expression(
            alg_expression_times_expression(alg_half(), alg_apply_unary_tag(TAG_SIGNUM, part)), alg_pi());
    }
    // infinity*signum(u) with u real: arctan tends to pi/2 times the sign
    // (0 when u is 0, as arctan(0*x) is).
    if (x->tag == TAG_TIMES && x->count == 2 && (alg_is_infinity(x->first) || alg_is_minus_infinity(x->first)) &&
        x->rest->operand->tag == TAG_SIGNUM && x->rest->operand->count == 1) {
        const alg_expr_node* u = x->rest->operand->first;
        // The rule needs a real u. That holds when complex results are off, when variables count
        // as real, or when u is an absolute value.
        const bool real = !get_complex_result_ok() || alg_get_variablereal() || u->tag == TAG_ABS;
        if (real && !alg_is_explicitly_complex(u)) {
            // The sign of the infinity goes into the factor: -infinity*signum(x) gives
            // -1/2*signum(x)*pi.
            alg_expr_node* half = alg_is_infinity(x->first) ? alg_half() : alg_negated(alg_half());
            alg_expr_node* s = alg_copy(x->rest->operand);
            alg_delete(n);
            return alg_expression_times_expression(alg_expression_times_expression(half, s), alg_pi());
        }
    }
    if (x->tag == TAG_INFINITY && x->count == 1 && x->first->tag == TAG_COMPLEX && x->first->count == 2) {
        const alg_expr_node* d = x->first;
        // The same choice as for the product: direction 2-3i is judged by 2, direction -3i by -3,
        // giving pi/2 and -pi/2.
        const alg_expr_node* pick = alg_is_numeric_zero(d->first) ? d->rest->operand : d->first;
        alg_expr_node* s = alg_apply_unary_tag(TAG_SIGNUM, alg_copy(pick));
        alg_delete(n);
        return alg_expression_times_expression(alg_expression_times_expression(alg_half(), s), alg_pi());
    }
    return nullptr;
}

bool it_is_exact_rational(const alg_expr_node* x) { return x && (x->tag == TAG_INTEGER || x->tag == TAG_RATIONAL); }

// d*r^(1/2) or r^(1/2) with exact rationals d and r.
bool it_is_rational_root_term(const alg_expr_node* t) {
    // Matches a square root of an exact rational, such as 3^(1/2).
    auto isRoot = [](const alg_expr_node* p) {
        return p->tag == TAG_POWER && p->count == 2 && it_is_exact_rational(p->first) && alg_is_half(p->rest->operand);
    };
    if (isRoot(t)) return true;
    return t->tag == TAG_TIMES && t->count == 2 && it_is_exact_rational(t->first) && isRoot(t->rest->operand);
}

} // namespace

// Brings x into -pi/2..pi/2 with the same sine. The flag is 1 when the angle was mirrored as pi -
// y, and 0 when it was only shifted. If the periods cannot be counted, x comes back unchanged with
// flag 0.
alg_expr_node* alg_correction_arcsin(alg_expr_node* x, int* flag_ref) {
    *flag_ref = 0;
    bool negative = false;
    alg_expr_node* y = it_reduce(x, alg_two_pi(), &negative);
    if (!y) return x;
    alg_expr_node* r;
    // Anything but a clear "greater" takes the branch. With x = 5/6*pi the second case gives pi/6
    // and flag 1; with x = 5/3*pi the last one gives -pi/3 and flag 0.
    if (alg_compare_with(y, alg_half_pi()) != 1) {
        r = y;
    } else if (alg_compare_with(y, it_pi_multiple(3, 2)) != 1) {
        r = alg_expression_minus_expression(alg_pi(), y);
        *flag_ref = 1;
    } else {
        r = alg_expression_minus_expression(y, alg_two_pi());
    }
    alg_delete(x);
    // Sine is odd, so the sign removed by it_reduce goes back on the result.
    return negative ? alg_negated(r) : r;
}

// Brings x into 0..pi with the same cosine. Cosine is even, so a negative x changes only the flag,
// never the angle: 4/3*pi gives 2/3*pi with flag 1, and -4/3*pi gives 2/3*pi with flag 0, being a
// plain shift by 2*pi.
alg_expr_node* alg_correction_arccos(alg_expr_node* x, int* flag_ref) {
    *flag_ref = 0;
    bool negative = false;
    alg_expr_node* y = it_reduce(x, alg_two_pi(), &negative);
    if (!y) return x;
    alg_delete(x);
    if (alg_compare_with(y, alg_pi()) == 1) {
        *flag_ref = negative ? 0 : 1;
        return alg_expression_minus_expression(alg_two_pi(), y);
    }
    *flag_ref = negative ? 1 : 0;
    return y;
}

alg_expr_node* alg_correction_arctan(alg_expr_node* x) {
    bool negative = false;
    alg_expr_node* y = it_reduce(x, alg_pi(), &negative);
    if (!y) return x;
    alg_delete(x);
    // After the reduction y is below pi, so one more period is enough: 3/4*pi becomes -pi/4, while
    // pi/2 itself stays.
    if (alg_compare_with(y, alg_half_pi()) == 1) y = alg_expression_minus_expression(y, alg_pi());
    return negative ? alg_negated(y) : y;
}

// Rewrites a product of exactly two factors as one function, for example sin(x)*cos(x)^(-1) as
// tan(x). p is consumed when the flag comes back 1; otherwise p itself is returned. The tests read
// the factors in a fixed order, so sin comes before cos or tan in the patterns.
alg_expr_node* alg_trig_product_sim_check(alg_expr_node* p, int* flag_ref) {
    *flag_ref = 0;
    if (!p || p->tag != TAG_TIMES || p->count != 2) return p;
    const alg_expr_node* f = p->first;
    const alg_expr_node* g = p->rest->operand;
    alg_expr_node* r = nullptr;
    if (it_is_inverse_of(f, TAG_SIN, nullptr) && it_is_fn(g, TAG_COS, f->first->first)) {
        r = it_inverse(TAG_TAN, g->first);
    } else if (it_is_inverse_of(f, TAG_SINH, nullptr) && it_is_fn(g, TAG_COSH, f->first->first)) {
        r = it_inverse(TAG_TANH, g->first);
    } else if (f->tag == TAG_POWER && f->count == 2 && !alg_is_numeric_minus_one(f->rest->operand)) {
        // For a power other than a reciprocal a common denominator is tried on a copy, and kept
        // only if it is free of symbols and differs from p; otherwise p would be reported as
        // changed for nothing.
        alg_expr_node* c = alg_comden_recursive(alg_copy(p));
        if (!alg_type_is_present(c, TAG_SYMBOL) && !alg_are_same(c, p)) r = c;
        else alg_delete(c);
    } else if (it_is_fn(f, TAG_SIN, nullptr)) {
        if (it_is_inverse_of(g, TAG_COS, f->first)) r = it_fn(TAG_TAN, f->first);
        else if (it_is_inverse_of(g, TAG_TAN, f->first)) r = it_fn(TAG_COS, f->first);
    } else if (it_is_fn(f, TAG_SINH, nullptr)) {
        if (it_is_inverse_of(g, TAG_COSH, f->first)) r = it_fn(TAG_TANH, f->first);
        else if (it_is_inverse_of(g, TAG_TANH, f->first)) r = it_fn(TAG_COSH, f->first);
    } else if (it_is_fn(f, TAG_COS, nullptr) && it_is_fn(g, TAG_TAN, f->first)) {
        r = it_fn(TAG_SIN, f->first);
    } else if (it_is_fn(f, TAG_COSH, nullptr) && it_is_fn(g, TAG_TANH, f->first)) {
        r = it_fn(TAG_SINH, f->first);
    }
    if (!r) return p;
    // f and g point into p, so it is freed only after the new function has copied its argument.
    alg_delete(p);
    *flag_ref = 1;
    return r;
}

// Replaces the node and returns 1 only on a match; on 0 the slot is unchanged. A negative argument
// finds no match, since the table holds none.
int alg_arcsin_exact_value(alg_expr_node** slot) {
    alg_expr_node* v = it_exact_arcsine((*slot)->first);
    if (!v) return 0;
    alg_delete(*slot);
    *slot = v;
    return 1;
}

// Multiplies c into a + d*r^(1/2) so that the arctan table can recognise it: 1/2*(4 - 2*3^(1/2))
// becomes 2 - 3^(1/2), the entry for pi/12. Other shapes are returned untouched.
alg_expr_node* alg_trig_simplify_hack(alg_expr_node* x) {
    if (!x || x->tag != TAG_TIMES || x->count != 2 || !it_is_exact_rational(x->first)) return x;
    const alg_expr_node* s = x->rest->operand;
    if (s->tag != TAG_PLUS || s->count != 2 || !it_is_exact_rational(s->first) || !it_is_rational_root_term(s->rest->operand))
        return x;
    alg_expr_node *c, *sum;
    alg_split_first_second(x, &c, &sum);
    alg_expr_node *a, *t;
    alg_split_first_second(sum, &a, &t);
    // c*a before c*t: the second product takes c.
    alg_expr_node* ca = alg_expression_times_expression(alg_copy(c), a);
    return alg_expression_plus_expression(ca, alg_expression_times_expression(c, t));
}

// Tries the table, then the reciprocal for arguments above 1, then simplifies the argument and
// starts again. The loop ends when simplifying no longer changes the argument, or sooner if the
// node is too large or has no decimal value.
alg_expr_node* alg_arctan_exact_value(alg_expr_node* n) {
    for (;;) {
        alg_expr_node* v = alg_trig_simplify_hack(alg_copy(n->first));
        alg_expr_node* exact = nullptr;
        // Frees the form after comparing, so the candidates can be built inside the chain, and
        // only as far as it runs.
        auto is = [&](alg_expr_node* form) {
            const bool same = alg_are_same(v, form);
            alg_delete(form);
            return same;
        };
        auto surd = alg_surd;
        // The forms below are numbers: an argument with a name in it is
        // none of them, and building them costs more than the rest.
        if (alg_type_is_present2(v, TAG_SYMBOL, TAG_STRING)) exact = nullptr;
        else if (alg_is_numeric_zero(v)) exact = alg_zero();
        else if (alg_is_infinity(v)) exact = it_pi_multiple(1, 2);
        else if (alg_is_minus_infinity(v)) exact = it_pi_multiple(-1, 2);
        else if (alg_is_numeric_one(v) && v->tag == TAG_INTEGER) exact = it_pi_multiple(1, 4);
        else if (is(alg_root_of(3))) exact = it_pi_multiple(1, 3);
        else if (is(surd(2, -1, 3))) exact = it_pi_multiple(1, 12);
        else if (is(surd(2, 1, 3))) exact = it_pi_multiple(5, 12);
        else if (is(surd(-1, 1, 2))) exact = it_pi_multiple(1, 8);
        else if (is(surd(1, 1, 2))) exact = it_pi_multiple(3, 8);
        else if (is(alg_expression_to_power(alg_root_of(3), alg_minus_one())) ||
                 is(alg_expression_divided_by_expression(alg_root_of(3), alg_three())))
            exact = it_pi_multiple(1, 6);
        if (exact) {
            alg_delete(v);
            alg_delete(n);
            return exact;
        }
        alg_expr_node* approx = alg_approximate(v);
        // An argument with no real decimal value cannot be compared with 1; it gets neither the
        // reciprocal nor the retry.
        const bool decimal = approx->tag == TAG_REAL;
        const bool above = decimal && real_is_greater(alg_real_of(approx), real_one);
        alg_delete(approx);
        if (above) {
            // arctan(x) = pi/2 - arctan(1/x) for positive x: arctan(5) becomes pi/2 - arctan(1/5).
            // The new argument lies below 1, so the step cannot repeat itself.
            alg_expr_node* inv = alg_expression_to_power(alg_extract_first(n), alg_minus_one());
            return alg_expression_minus_expression(alg_half_pi(), alg_apply_unary_tag(TAG_ARCTAN, inv));
        }
        if (!decimal || alg_nodecount(n) >= kSimplifyRetryNodes ||
            alg_type_is_present3(n->first, TAG_SIN, TAG_COS, TAG_TAN) || alg_get_skip_simp())
            return it_unchanged(n);
        alg_expr_node* s = alg_simplify(alg_copy(n->first));
        // Another round would meet the same argument, so the node is marked final and returned.
        if (alg_are_same(s, n->first)) {
            alg_delete(s);
            n->flags |= ALG_FINAL;
            return it_unchanged(n);
        }
        alg_delete(n->first);
        n->first = s;
    }
}

alg_expr_node* alg_apply_arcsin(alg_expr_node* n) {
    if (!n || n->count != 1) return n;
    // n may have been replaced, so its argument is read only after this call.
    if (it_arc_prologue(&n)) return n;
    alg_expr_node* x = n->first;
    if (x->tag == TAG_REAL) {
        // Beyond 1 the value is complex and needs the complex routine; real_arcsin gets only
        // decimals from -1 to 1.
        if (real_is_greater(real_fabs(alg_real_of(x)), real_one)) return alg_remove_scomplex(alg_scomplex_arcsin(n));
        return alg_function_of_decimal(n, real_arcsin);
    }
    if (alg_is_decimal_complex(x)) return alg_remove_scomplex(alg_scomplex_arcsin(n));
    if (x->tag == TAG_INFINITY && x->count == 1) return it_arc_of_infinity(n, -1);
    if (x->tag == TAG_SIN && x->count == 1)
        if (alg_expr_node* r = it_arcsin_of_sin(n, x->first)) return r;
    if (x->tag == TAG_COSH && x->count == 1)
        if (alg_expr_node* r = it_arc_of_cosh(n, true)) return r;
    // The product was rewritten, so the node is evaluated afresh with its new argument.
    if (alg_apply_product_check(n)) return alg_evaluate_node(n);
    // arcsin(i*u) = i*arcsinh(u); remove_i has already taken the i out of the argument.
    if (remove_i(&n->first)) return alg_expression_times_expression(alg_i(), alg_retag_and_evaluate(n, TAG_ARCSINH));
    // Arcsine is odd, so the minus moves outside. This has to precede the exact values, which
    // match no negative argument.
    if (alg_pull_out_minus(&n)) return n;
    alg_arcsin_exact_value(&n);
    return it_unchanged(n);
}

alg_expr_node* alg_apply_arccos(alg_expr_node* n) {
    if (!n || n->count != 1) return n;
    if (it_arc_prologue(&n)) return n;
    alg_expr_node* x = n->first;
    if (x->tag == TAG_REAL) {
        if (real_is_greater(real_fabs(alg_real_of(x)), real_one)) return alg_remove_scomplex(alg_scomplex_arccos(n));
        return alg_function_of_decimal(n, real_arccos);
    }
    if (alg_is_decimal_complex(x)) return alg_remove_scomplex(alg_scomplex_arccos(n));
    if (x->tag == TAG_INFINITY && x->count == 1) return it_arc_of_infinity(n, 1);
    if (x->tag == TAG_COS && x->count == 1)
        if (alg_expr_node* r = it_arccos_of_cos(n, x->first)) return r;
    if (x->tag == TAG_COSH && x->count == 1)
        if (alg_expr_node* r = it_arc_of_cosh(n, false)) return r;
    if (alg_apply_product_check(n)) return alg_evaluate_node(n);
    // arccos(i*u) = pi/2 - i*arcsinh(u), from the arcsine rule and the complement to pi/2.
    if (remove_i(&n->first)) {
        alg_expr_node* h = alg_retag_and_evaluate(n, TAG_ARCSINH);
        return alg_expression_minus_expression(alg_half_pi(), alg_expression_times_expression(alg_i(), h));
    }
    // Arccosine is not odd, so a minus cannot simply move outside. It is looked for on a copy, and
    // n keeps its argument if there is none.
    alg_expr_node* c = alg_collect_minuses(alg_copy(n->first));
    if (c->tag == TAG_TIMES && c->count == 2 && alg_is_numeric_minus_one(c->first)) {
        alg_expr_node* rest = c->rest->operand;
        // Unhooks the argument so that deleting c does not take it along; it then belongs to n.
        c->rest->operand = nullptr;
        alg_delete(c);
        alg_delete(n->first);
        n->first = rest;
        if (alg_expr_node* v = it_exact_arcsine(rest)) {
            alg_delete(n);
            // rest is positive here in the exact case, so the minus goes onto the arcsine: for
            // arccos(-1), -pi/2 + 3/2*pi gives pi.
            return it_shifted_angle(alg_negated(v), 3, 2);
        }
        alg_expr_node* inner = alg_evaluate_node(alg_compute_numeric_flag(n));
        // Without an exact value, arccos(-u) = pi - arccos(u), and the inner node is evaluated
        // again with its new argument.
        return alg_expression_minus_expression(alg_pi(), inner);
    }
    alg_delete(c);
    if (alg_expr_node* v = it_exact_arcsine(n->first)) {
        alg_delete(n);
        // For arccos(0) this is 0 - pi/2, made positive to pi/2.
        return it_shifted_angle(v, -1, 2);
    }
    return it_unchanged(n);
}

alg_expr_node* alg_apply_arctan(alg_expr_node* n) {
    if (!n || n->count != 1) return n;
    if (n->first->tag == TAG_MATRIX) return alg_unary_apply_to_mat2(n);
    if (basic_unary_simplify_neq(&n)) return n;
    n->first = alg_expand_recursive_lite(n->first, 1);
    // Runs again only when the product check has rewritten the argument, so that a product turned
    // into a tangent, an infinity or a decimal meets the tests above.
    for (;;) {
        if (alg_expr_node* r = it_arctan_of_infinity(n)) return r;
        alg_expr_node* x = n->first;
        if (x->tag == TAG_REAL) return alg_function_of_decimal(n, real_arctan);
        if (alg_is_decimal_complex(x)) return alg_remove_scomplex(alg_scomplex_arctan(n));
        const alg_expr_node* z = nullptr;
        bool reciprocal = false;
        if (it_is_inverse_of(x, TAG_TAN, nullptr)) {
            z = x->first->first;
            reciprocal = true;
        } else if (x->tag == TAG_TAN && x->count == 1) {
            z = x->first;
        }
        alg_expr_node *a, *b;
        if (z && alg_approximable_parts(z, &a, &b)) {
            if (reciprocal) {
                // 1/tan(z) = tan(pi/2 - z), so the real part becomes its complement and the
                // imaginary part changes sign.
                a = alg_expression_minus_expression(alg_half_pi(), a);
                b = alg_negated(b);
            }
            // a and b are separate nodes, so n can go before they are folded; z is not used after
            // this.
            alg_delete(n);
            return it_arctan_of_parts(a, b);
        }
        if (!alg_apply_product_check(n)) break;
    }
    // arctan(i*u) = i*arctanh(u), with the i already taken out of the argument.
    if (remove_i(&n->first)) return alg_expression_times_expression(alg_i(), alg_retag_and_evaluate(n, TAG_ARCTANH));
    if (alg_type_is_present(n->first, TAG_CONSTN)) return it_unchanged(n);
    // Arctangent is odd. With the minus gone, the table and the reciprocal step can work with
    // positive arguments.
    if (alg_pull_out_minus(&n)) return n;
    return alg_arctan_exact_value(n);
}
