/*
 * Carries out arithmetic and elementary functions on values re + im·i held as a two-operand pair,
 * either a number node or a TAG_COMPLEX_POWER node with symbolic parts. Results are assembled by
 * alg_build_scomplex, which returns a plain value when the imaginary part is zero, so a computed
 * value has to be tested again before it is split. The rules consume a whole function node and
 * pass operands they have no complex formula for to the ordinary evaluator. Real parts are
 * combined with sc_plus and sc_times, whole pairs with sc_add and sc_mul. Inverse functions are
 * built from the logarithm and the square root, and the logarithm in turn from modulus and angle.
 * alg_remove_scomplex turns a symbolic pair back into a sum.
 */
#include "cas/algebra/SymbolicComplex.h"

#include "cas/algebra/Argument.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/SignTests.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"

namespace {

// Both tags keep the real part first and the imaginary part second, so one split works for either.
bool sc_is_pair(const alg_expr_node* t) {
    return t && (t->tag == TAG_COMPLEX || t->tag == TAG_COMPLEX_POWER) && t->count == 2;
}

// Requires the direction operand to be present, which is what lets sc_direction extract it
// afterwards.
bool sc_is_infinity(const alg_expr_node* t) { return t && t->tag == TAG_INFINITY && t->count == 1; }

alg_expr_node* sc_direction(alg_expr_node* inf) { return alg_extract_first(inf); }

alg_expr_node* sc_fn(uint8_t tag, alg_expr_node* x) { return alg_apply_unary_tag(tag, x); }

alg_expr_node* sc_plus(alg_expr_node* a, alg_expr_node* b) { return alg_expression_plus_expression(a, b); }
alg_expr_node* sc_minus(alg_expr_node* a, alg_expr_node* b) { return alg_expression_minus_expression(a, b); }
alg_expr_node* sc_times(alg_expr_node* a, alg_expr_node* b) { return alg_expression_times_expression(a, b); }
alg_expr_node* sc_neg(alg_expr_node* a) { return sc_times(alg_minus_one(), a); }
alg_expr_node* sc_square(alg_expr_node* a) { return alg_expression_to_power(a, alg_two()); }
alg_expr_node* sc_sqrt(alg_expr_node* a) { return alg_expression_to_power(a, alg_half()); }

// The operand of a one-operand node; the node is freed.
alg_expr_node* sc_operand(alg_expr_node* p) { return alg_extract_first(p); }

// a^2 + b^2 of borrowed parts.
alg_expr_node* sc_norm(const alg_expr_node* a, const alg_expr_node* b) {
    return sc_plus(sc_square(alg_copy(a)), sc_square(alg_copy(b)));
}

// Pair arithmetic through the rules below, so that results stay pairs.
alg_expr_node* sc_add(alg_expr_node* a, alg_expr_node* b) {
    return alg_scomplex_plus(alg_create_binary(TAG_PLUS, a, b));
}
alg_expr_node* sc_mul(alg_expr_node* a, alg_expr_node* b) {
    return alg_scomplex_times(alg_create_binary(TAG_TIMES, a, b));
}
alg_expr_node* sc_ln(alg_expr_node* z) { return alg_scomplex_ln(alg_create_unary(TAG_LN, z)); }
alg_expr_node* sc_root(alg_expr_node* z) {
    return alg_scomplex_power(alg_create_binary(TAG_POWER, z, alg_half()));
}

// Real and imaginary part of a complex number or a pair (consumed); any
// other value is its own real part.
void sc_parts(alg_expr_node* z, alg_expr_node** a, alg_expr_node** b) {
    if (sc_is_pair(z)) {
        alg_split_first_second(z, a, b);
        return;
    }
    *a = z;
    *b = alg_zero();
}

// Also catches a value such as x + i, which contains a complex number without being a pair itself.
bool sc_has_complex(const alg_expr_node* t) {
    return sc_is_pair(t) || alg_type_is_present2(t, TAG_COMPLEX, TAG_COMPLEX_POWER);
}

// f(b i) = i g(b) for an odd f with g its counterpart (arcsin and arcsinh,
// arctan and arctanh): the pair (0, g(b)); z consumed.
alg_expr_node* sc_of_imaginary(alg_expr_node* z, uint8_t counterpart) {
    // The callers have already found the real part to be zero, so it is dropped unread:
    // arcsin(2·i) gives the pair (0, arcsinh(2)).
    alg_expr_node *a, *b;
    alg_split_first_second(z, &a, &b);
    alg_delete(a);
    return alg_build_scomplex(alg_zero(), sc_fn(counterpart, b));
}

// The one-operand node evaluated the ordinary way.
alg_expr_node* sc_ordinary(alg_expr_node* p) { return alg_evaluate_node(p); }

} // namespace

alg_expr_node* alg_build_scomplex(alg_expr_node* re, alg_expr_node* im) {
    // Keeps pairs with a zero imaginary part out of circulation: (x, 0) comes back as x.
    if (alg_is_numeric_zero(im)) {
        alg_delete(im);
        return re;
    }
    // One decimal part makes a numeric partner decimal as well, so (0.5, 1/3) gets two decimals. A
    // symbolic partner is left exact.
    if (re->tag == TAG_REAL && alg_is_numeric_flag(im)) im = alg_approximate(im);
    else if (im->tag == TAG_REAL && alg_is_numeric_flag(re)) re = alg_approximate(re);
    // Two numbers normally share one number node. If a part is complex the value is worked out as
    // a sum instead: the parts 1 and i give 1 + i·i = 0.
    if (alg_is_number(re) && alg_is_number(im)) {
        // A part that is itself complex cannot sit in a number node.
        if (re->tag == TAG_COMPLEX || im->tag == TAG_COMPLEX) return sc_plus(re, sc_times(alg_i(), im));
        alg_expr_node* z = alg_create_binary(TAG_COMPLEX, re, im);
        z->flags = ALG_NUMERIC;
        return alg_evaluate_node(z);
    }
    return alg_compute_numeric_flag(alg_create_binary(TAG_COMPLEX_POWER, re, im));
}

alg_expr_node* alg_remove_scomplex_raw(alg_expr_node* e) {
    if (!e) return e;
    if (alg_is_container(e)) {
        alg_map1(&e, alg_remove_scomplex_raw);
        return e;
    }
    if (e->tag != TAG_COMPLEX_POWER || e->count != 2) return e;
    alg_expr_node *a, *b;
    alg_split_first_second(e, &a, &b);
    // Two infinite parts become one infinity whose direction combines theirs: (infinity,
    // -infinity) points along 1 - i. Extracting the directions frees both infinities, so a and b
    // are gone from here on.
    if (sc_is_infinity(a) && sc_is_infinity(b)) {
        alg_expr_node* c = sc_direction(a);
        alg_expr_node* d = sc_direction(b);
        if (alg_is_non_complex_number(c) && alg_is_non_complex_number(d)) {
            alg_expr_node* dir = alg_create_binary(TAG_COMPLEX, c, d);
            dir->flags = ALG_NUMERIC;
            return alg_evaluate_node(alg_create_unary(TAG_INFINITY, alg_evaluate_node(dir)));
        }
        // Without real numbers for both directions no common one can be formed, and the infinity
        // without direction is returned.
        alg_delete(c);
        alg_delete(d);
        return alg_null_infinity();
    }
    if (alg_is_numeric_zero(b)) {
        alg_delete(b);
        return a;
    }
    alg_expr_node* ib = sc_times(alg_i(), b);
    // A purely imaginary value is returned as i·b alone, without a zero term.
    if (alg_is_numeric_zero(a)) {
        alg_delete(a);
        return ib;
    }
    // The sum is built but not evaluated; only errors in its operands are passed up.
    // alg_remove_scomplex adds the evaluation.
    alg_expr_node* s = alg_create_binary(TAG_PLUS, a, ib);
    alg_propagate_error_expression(&s);
    return s;
}

alg_expr_node* alg_remove_scomplex(alg_expr_node* e) {
    if (!e) return e;
    if (alg_is_container(e)) {
        alg_map1(&e, alg_remove_scomplex);
        return e;
    }
    if (e->tag != TAG_COMPLEX_POWER) return e;
    return alg_evaluate_node(alg_remove_scomplex_raw(e));
}

alg_expr_node* alg_scomplex_infinity(alg_expr_node* inf) {
    // Splits an infinity with a complex direction c + d·i into the pair (infinity·c, infinity·d),
    // so direction 1 + i gives two infinite parts.
    if (!sc_is_infinity(inf) || inf->first->tag != TAG_COMPLEX || inf->first->count != 2) return inf;
    alg_expr_node *c, *d;
    alg_split_first_second(sc_direction(inf), &c, &d);
    alg_expr_node* re;
    // A zero c must not be multiplied by infinity, as that product is undefined. Direction i
    // therefore gives (0, infinity).
    if (alg_is_numeric_zero(c)) {
        alg_delete(c);
        re = alg_zero();
    } else {
        re = sc_times(alg_infinity(), c);
    }
    return alg_build_scomplex(re, sc_times(alg_infinity(), d));
}

alg_expr_node* alg_build_scomplex_exp(alg_expr_node* z) {
    if (!sc_is_pair(z)) return alg_expression_to_power(alg_e(), z);
    alg_expr_node *a, *b;
    alg_split_first_second(z, &a, &b);
    // e^(a + b·i) = e^a cos b + i e^a sin b. The real part works on copies, so that the imaginary
    // part can consume e^a and b.
    alg_expr_node* ea = alg_expression_to_power(alg_e(), a);
    alg_expr_node* re = sc_times(alg_copy(ea), sc_fn(TAG_COS, alg_copy(b)));
    return alg_build_scomplex(re, sc_times(ea, sc_fn(TAG_SIN, b)));
}

alg_expr_node* alg_scomplex_times(alg_expr_node* p) {
    // Flattening can return something other than a product, and that is evaluated the ordinary
    // way.
    p = alg_flatten_for_TIMES(p);
    if (!p || p->tag != TAG_TIMES) return p ? alg_evaluate_node(p) : p;
    bool any = false;
    for (int i = 1; i <= p->count && !any; ++i) any = sc_is_pair(alg_operand(p, i));
    if (!any) return alg_evaluate_node(p);
    // r + im·i is the running product, starting at 1 + 0·i.
    alg_expr_node* r = alg_one();
    alg_expr_node* im = alg_zero();
    alg_expr_node* inf = nullptr;
    while (p->count > 0) {
        alg_expr_node* f = alg_list_pop(p);
        alg_expr_node *a, *b;
        // An infinite factor is held back, because the running imaginary part starts at 0 and
        // would be multiplied by it.
        if (sc_is_infinity(f)) {
            alg_delete(inf);
            inf = f;
            continue;
        }
        sc_parts(f, &a, &b);
        // (R + I i)(a + b i) = (R a - I b) + (R b + I a) i
        alg_expr_node* r2 = sc_minus(sc_times(alg_copy(r), alg_copy(a)), sc_times(alg_copy(im), alg_copy(b)));
        // Consumes the old r and im, so the new real part has to be computed first, from copies.
        // For (1 + 2i)(3 + 4i) the step from r = 1, im = 2 gives 3 - 8 = -5 and 4 + 6 = 10.
        alg_expr_node* i2 = sc_plus(sc_times(r, b), sc_times(im, a));
        r = r2;
        im = i2;
    }
    alg_delete(p);
    alg_expr_node* result = alg_build_scomplex(r, im);
    // The finite product leaves pair form before it meets the infinity, as sc_times is the
    // ordinary product.
    if (inf) result = sc_times(alg_evaluate_node(alg_remove_scomplex_raw(result)), inf);
    return result;
}

alg_expr_node* alg_scomplex_inert_times(alg_expr_node* p) {
    // Only the tag differs from an ordinary product, so the node is retagged in place and
    // evaluated by the same rule.
    p->tag = TAG_TIMES;
    return alg_scomplex_times(p);
}

alg_expr_node* alg_scomplex_plus(alg_expr_node* p) {
    bool any = false;
    for (int i = 1; i <= p->count && !any; ++i) any = sc_is_pair(alg_operand(p, i));
    if (!any) return alg_evaluate_node(p);
    alg_expr_node* re = alg_zero();
    alg_expr_node* im = alg_zero();
    for (int i = 1; i <= p->count; ++i) {
        // Copies are summed while p keeps its operands, and p is deleted as a whole after the
        // loop.
        alg_expr_node* t = alg_copy(alg_operand(p, i));
        if (sc_is_pair(t)) {
            alg_expr_node *a, *b;
            alg_split_first_second(t, &a, &b);
            re = sc_plus(re, a);
            im = sc_plus(im, b);
        } else if (sc_has_complex(t)) {
            // A term with i somewhere inside is split by alg_re and alg_im, the first on a copy
            // because both need the term.
            re = sc_plus(re, alg_re(alg_copy(t)));
            im = sc_plus(im, alg_im(t));
        } else {
            // A term showing no complex number counts as real: (1, 2) + x gives (1 + x, 2).
            re = sc_plus(re, t);
        }
    }
    alg_delete(p);
    return alg_build_scomplex(re, im);
}

namespace {

bool sc_negative_number_base(const alg_expr_node* b) {
    if (b->tag == TAG_INTEGER) return alg_numeric_sign(b) < 0;
    if (b->tag == TAG_RATIONAL) return alg_numeric_sign(b) < 0;
    return false;
}

bool sc_is_small_integer(const alg_expr_node* e, int* value) {
    if (!e || e->tag != TAG_INTEGER) return false;
    const ip_integer* v = alg_integer_of(e);
    // Accepts magnitudes 0 to 9 held in a single digit cell; bit 0 of the flags is the sign. Other
    // exponents go through the logarithm in alg_scomplex_power.
    if (v->length != 1 || v->digit[0] >= 10) return false;
    *value = (v->flags & 1) ? -v->digit[0] : v->digit[0];
    return true;
}

// sqrt(a + c i) = x + y i with r = |a + c i|: x = sqrt(2 (r + a))/2,
// y = sqrt(2 (r - a))/2 signum(c).
alg_expr_node* sc_pair_sqrt(alg_expr_node* z) {
    alg_expr_node *a, *c;
    alg_split_first_second(z, &a, &c);
    // For 3 + 4i, r = 5, x = sqrt(16)/2 = 2 and y = sqrt(4)/2 = 1, giving 2 + i. For 3 - 4i the
    // signum turns y into -1.
    alg_expr_node* r = sc_sqrt(sc_norm(a, c));
    alg_expr_node* x = spower_sqrt_2_r_x_util(alg_copy(r), alg_copy(a), 1);
    alg_expr_node* aside = alg_zero();
    // The root for x may itself come out complex. Its imaginary part is set aside and added to y,
    // so that the real slot of the pair receives only the real part.
    if (x->tag == TAG_COMPLEX && x->count == 2) {
        alg_expr_node *xr, *xi;
        alg_split_first_second(x, &xr, &xi);
        x = xr;
        alg_delete(aside);
        aside = xi;
    }
    alg_expr_node* y = sc_times(spower_sqrt_2_r_x_util(r, a, 0), sc_fn(TAG_SIGNUM, c));
    return alg_build_scomplex(x, sc_plus(y, aside));
}

} // namespace

alg_expr_node* alg_scomplex_power(alg_expr_node* p) {
    if (!p || p->tag != TAG_POWER || p->count != 2) return p;
    alg_expr_node* b = p->first;
    alg_expr_node* e = p->rest->operand;
    if (!sc_is_pair(b) && !sc_is_pair(e)) {
        // Without a pair, only a base found negative needs the complex route. Integers and
        // rationals qualify with any exponent, other negative bases only when the exponent is not
        // an integer literal.
        bool further = sc_negative_number_base(b);
        if (!further && alg_expression_compare_to_zero(b) == 2 && e->tag != TAG_INTEGER) further = true;
        if (!further) return alg_evaluate_node(p);
    }
    alg_split_first_second(p, &b, &e);
    if (alg_is_half(e) && sc_is_pair(b)) {
        alg_delete(e);
        return sc_pair_sqrt(b);
    }
    // The root of a negative real is purely imaginary: sqrt(-4) becomes (0, sqrt(4)) = 2·i.
    if (alg_is_half(e) && alg_expression_compare_to_zero(b) == 2) {
        alg_delete(e);
        return alg_build_scomplex(alg_zero(), sc_sqrt(sc_neg(b)));
    }
    int n = 0;
    if (sc_is_small_integer(e, &n)) {
        alg_delete(e);
        if (n == 0) {
            alg_delete(b);
            return alg_one();
        }
        const int m = n < 0 ? -n : n;
        // Small powers are multiplied out, which avoids the logarithm and keeps results exact: (1
        // + i)^2 gives 2·i. The factors are copies because a negative exponent still needs b.
        alg_expr_node* prod = alg_create_tagged(TAG_TIMES, 0);
        for (int k = 0; k < m; ++k) alg_append(prod, alg_copy(b));
        prod = alg_scomplex_times(prod);
        if (n > 0) {
            alg_delete(b);
            return prod;
        }
        // The exponent n is negative, so mod is already the inverse of |b|^(2m). For (1 + 2i)^-1
        // mod is 1/5 and the result 1/5 - 2/5·i. The norm only borrows the parts of b, so b is
        // deleted after it.
        if (sc_is_pair(b) && sc_is_pair(prod)) {
            // 1/w = conj(w)/|w|^2, with |w|^2 = |b|^(2m).
            alg_expr_node* mod = alg_expression_to_power(sc_norm(b->first, b->rest->operand), alg_from_short(static_cast<int16_t>(n)));
            alg_delete(b);
            alg_expr_node *pr, *pi;
            alg_split_first_second(prod, &pr, &pi);
            alg_expr_node* re = sc_times(pr, alg_copy(mod));
            return alg_build_scomplex(re, sc_neg(sc_times(pi, mod)));
        }
        alg_delete(b);
        // Reached when the product is no pair: (1 + i)^-4 multiplies out to -4 and ends as -1/4.
        return alg_expression_to_power(prod, alg_minus_one());
    }
    // b^e = e^(e ln b)
    return alg_build_scomplex_exp(sc_mul(e, sc_ln(b)));
}

alg_expr_node* alg_scomplex_abs(alg_expr_node* p) {
    if (!sc_is_pair(p->first)) return sc_ordinary(p);
    alg_expr_node *a, *b;
    alg_split_first_second(sc_operand(p), &a, &b);
    // Gives |b| directly instead of the square root of b^2.
    if (alg_is_numeric_zero(a)) {
        alg_delete(a);
        return sc_fn(TAG_ABS, b);
    }
    alg_expr_node* n = sc_plus(sc_square(a), sc_square(b));
    return sc_sqrt(n);
}

alg_expr_node* alg_build_scomplex_arg(alg_expr_node* a, alg_expr_node* b) {
    if (alg_is_null_infinity(a) || alg_is_null_infinity(b)) return alg_delete2_and_error(a, b, 251);
    const bool infA = sc_is_infinity(a);
    const bool infB = sc_is_infinity(b);
    // With both parts infinite only their directions matter: (infinity, infinity) becomes (1, 1)
    // and the angle pi/4.
    if (infA && infB) {
        a = sc_direction(a);
        b = sc_direction(b);
    } else if (infA) {
        // Beside an infinite part the finite one has no influence on the angle, so it is replaced
        // by 0. The branch below does the same for a.
        alg_delete(b);
        b = alg_zero();
    } else if (infB) {
        alg_delete(a);
        a = alg_zero();
    }
    const int cb = alg_expression_compare_to_zero(b);
    // A result of 0 from the comparison means the part is zero, and 2 means it is negative.
    if (cb != 0) {
        const int ca = alg_expression_compare_to_zero(a);
        // On the imaginary axis b/a would divide by zero; the angle is pi/2 with the sign of b.
        if (ca == 0) {
            alg_delete(a);
            return sc_times(alg_half_pi(), sc_fn(TAG_SIGNUM, b));
        }
        // arctan only covers the right half-plane, so a negative real part is mirrored and the
        // angle taken from pi or -pi. For (-1, 1), t = arctan(1) = pi/4 and the result is 3·pi/4.
        if (ca == 2) {
            alg_expr_node* t = sc_fn(TAG_ARCTAN, alg_expression_divided_by_expression(alg_copy(b), sc_neg(a)));
            return sc_minus(sc_times(alg_pi(), sc_fn(TAG_SIGNUM, b)), t);
        }
        return sc_fn(TAG_ARCTAN, alg_expression_divided_by_expression(b, a));
    }
    alg_delete(b);
    // Zero has no angle, hence error 251.
    if (alg_is_numeric_zero(a)) return alg_delete_and_error(a, 251);
    // On the real axis the angle is pi/2·(1 - signum(a)): a = 3 gives 0, and a = -3 gives pi/2·2 =
    // pi.
    alg_expr_node* oneMinus = sc_minus(alg_one(), sc_fn(TAG_SIGNUM, alg_copy(a)));
    if (alg_type_is_present2(oneMinus, TAG_ERROR, TAG_COMPLEX) || oneMinus->tag == TAG_ERROR) {
        alg_delete(oneMinus);
        // The signum gave no usable real value, so the angle is returned as an unevaluated arg
        // node around a.
        return alg_compute_numeric_flag(alg_create_unary(TAG_ARG, a));
    }
    alg_delete(a);
    return sc_times(alg_half_pi(), oneMinus);
}

alg_expr_node* alg_scomplex_arg(alg_expr_node* p) {
    alg_expr_node* z = sc_operand(p);
    if (alg_is_numeric_zero(z)) return alg_delete_and_error(z, 251);
    if (!sc_is_pair(z)) return alg_real_value_arg(z);
    alg_expr_node *a, *b;
    alg_split_first_second(z, &a, &b);
    if (alg_is_numeric_zero(a) && alg_is_numeric_zero(b)) return alg_delete2_and_error(a, b, 251);
    // A numeric real part can be placed left or right of the imaginary axis by
    // alg_build_scomplex_arg. b = 0 has to go there too, since the formula below divides by b.
    if (alg_is_numeric_flag(a) || alg_is_number(a) || alg_is_numeric_zero(b)) return alg_build_scomplex_arg(a, b);
    // For a symbolic real part the angle is signum(b)·pi/2 - arctan(a/b), which does not depend on
    // knowing the sign of a: (x, 1) gives pi/2 - arctan(x).
    alg_expr_node* t = sc_fn(TAG_ARCTAN, alg_expression_divided_by_expression(a, alg_copy(b)));
    return sc_minus(sc_times(sc_fn(TAG_SIGNUM, b), alg_half_pi()), t);
}

alg_expr_node* alg_scomplex_signum(alg_expr_node* p) {
    if (!sc_is_pair(p->first)) return sc_ordinary(p);
    alg_expr_node* z = sc_operand(p);
    // The value divided by its modulus: 3 + 4i has modulus 5 and gives 3/5 + 4/5·i. The modulus is
    // taken of a copy because z is needed again for the product.
    alg_expr_node* modulus = alg_scomplex_abs(alg_create_unary(TAG_ABS, alg_copy(z)));
    alg_expr_node* inv = alg_scomplex_power(alg_create_binary(TAG_POWER, modulus, alg_minus_one()));
    return sc_mul(z, inv);
}

alg_expr_node* alg_scomplex_sin(alg_expr_node* p) {
    if (!sc_is_pair(p->first)) return sc_ordinary(p);
    alg_expr_node *a, *b;
    alg_split_first_second(sc_operand(p), &a, &b);
    // sin(a + b·i) = sin a cosh b + i cos a sinh b. Computed from copies first, since the
    // imaginary part consumes a and b.
    alg_expr_node* re = sc_times(sc_fn(TAG_SIN, alg_copy(a)), sc_fn(TAG_COSH, alg_copy(b)));
    return alg_build_scomplex(re, sc_times(sc_fn(TAG_COS, a), sc_fn(TAG_SINH, b)));
}

alg_expr_node* alg_scomplex_cos(alg_expr_node* p) {
    if (!sc_is_pair(p->first)) return sc_ordinary(p);
    alg_expr_node *a, *b;
    alg_split_first_second(sc_operand(p), &a, &b);
    alg_expr_node* re = sc_times(sc_fn(TAG_COS, alg_copy(a)), sc_fn(TAG_COSH, alg_copy(b)));
    // cos(a + b·i) = cos a cosh b - i sin a sinh b, so unlike the sine the imaginary part is
    // negated.
    return alg_build_scomplex(re, sc_neg(sc_times(sc_fn(TAG_SIN, a), sc_fn(TAG_SINH, b))));
}

alg_expr_node* alg_scomplex_tan(alg_expr_node* p) {
    if (!sc_is_pair(p->first)) return sc_ordinary(p);
    alg_expr_node *a, *b;
    alg_split_first_second(sc_operand(p), &a, &b);
    // tan(b·i) = i tanh b, which avoids the general quotient.
    if (alg_is_numeric_zero(a)) {
        alg_delete(a);
        return alg_build_scomplex(alg_zero(), sc_fn(TAG_TANH, b));
    }
    // Both parts share the factor 1/(cos(a)^2 + sinh(b)^2). The real part is sin a cos a times it,
    // the imaginary part sinh b cosh b times it.
    alg_expr_node* d = alg_expression_to_power(
        sc_plus(sc_square(sc_fn(TAG_COS, alg_copy(a))), sc_square(sc_fn(TAG_SINH, alg_copy(b)))), alg_minus_one());
    // The sine and hyperbolic sine first: cos and cosh take a and b.
    alg_expr_node* sinA = sc_fn(TAG_SIN, alg_copy(a));
    alg_expr_node* re = sc_times(sc_times(sinA, sc_fn(TAG_COS, a)), alg_copy(d));
    alg_expr_node* sinhB = sc_fn(TAG_SINH, alg_copy(b));
    alg_expr_node* im = sc_times(sc_times(sinhB, sc_fn(TAG_COSH, b)), d);
    return alg_build_scomplex(re, im);
}

// sinh z = -i sin(i z), cosh z = cos(i z), tanh z = -i tan(i z).
alg_expr_node* alg_scomplex_sinh(alg_expr_node* p) {
    if (!sc_is_pair(p->first)) return sc_ordinary(p);
    // Multiplying by i may leave a plain real: for sinh(2·i) iz is -2, which alg_scomplex_sin
    // hands to the ordinary evaluator, and the factor -i gives i·sin(2).
    alg_expr_node* iz = sc_mul(alg_i(), sc_operand(p));
    return sc_mul(alg_minus_i(), alg_scomplex_sin(alg_create_unary(TAG_SIN, iz)));
}

alg_expr_node* alg_scomplex_cosh(alg_expr_node* p) {
    if (!sc_is_pair(p->first)) return sc_ordinary(p);
    alg_expr_node* iz = sc_mul(alg_i(), sc_operand(p));
    return alg_scomplex_cos(alg_create_unary(TAG_COS, iz));
}

alg_expr_node* alg_scomplex_tanh(alg_expr_node* p) {
    if (!sc_is_pair(p->first)) return sc_ordinary(p);
    alg_expr_node* iz = sc_mul(alg_i(), sc_operand(p));
    return sc_mul(alg_minus_i(), alg_scomplex_tan(alg_create_unary(TAG_TAN, iz)));
}

namespace {

// (ln |w|, arg w) of a pair w (consumed).
alg_expr_node* sc_ln_of_pair(alg_expr_node* w) {
    // Works on a copy because the angle below consumes w.
    alg_expr_node* modulus = alg_scomplex_abs(alg_create_unary(TAG_ABS, alg_copy(w)));
    alg_expr_node* angle = alg_scomplex_arg(alg_create_unary(TAG_ARG, w));
    return alg_build_scomplex(sc_fn(TAG_LN, modulus), angle);
}

} // namespace

alg_expr_node* alg_scomplex_ln(alg_expr_node* p) {
    alg_expr_node* z = p->first;
    if (sc_is_pair(z)) return sc_ln_of_pair(sc_operand(p));
    // A negative real has angle pi: ln(-3) becomes (ln 3, pi).
    if (alg_expression_compare_to_zero(z) == 2) return alg_build_scomplex(sc_fn(TAG_LN, sc_neg(sc_operand(p))), alg_pi());
    // Handles a product led by a negative factor but of undecided sign, such as -2·x: the real
    // part is ln(z^2)/2 and the imaginary part arg(z). Everything here uses copies, so p is still
    // whole if the attempt is dropped.
    if (z->tag == TAG_TIMES && z->count >= 2 && alg_expression_compare_to_zero(z->first) == 2) {
        alg_expr_node* l = alg_expression_divided_by_expression(
            sc_ordinary(alg_create_unary(TAG_LN, sc_square(alg_copy(z)))), alg_two());
        alg_expr_node* angle = sc_fn(TAG_ARG, alg_copy(z));
        // An arg left unevaluated by the ordinary rule gets a second try with the complex rule.
        if (angle->tag == TAG_ARG) angle = alg_scomplex_arg(angle);
        if (!alg_type_is_present2(angle, TAG_COMPLEX, TAG_ERROR) && angle->tag != TAG_ERROR) {
            alg_delete(p);
            return alg_build_scomplex(l, angle);
        }
        alg_delete(l);
        alg_delete(angle);
    }
    if (!sc_has_complex(z)) return sc_ordinary(p);
    alg_expr_node* v = sc_operand(p);
    // i is buried somewhere in the operand, so the operand is separated into real and imaginary
    // part to form a pair.
    alg_expr_node* re = alg_re(alg_copy(v));
    alg_expr_node* w = alg_build_scomplex(re, alg_im(v));
    // The imaginary part may cancel to zero. p has been taken apart by now, so a new logarithm
    // node is made for the plain value.
    if (!sc_is_pair(w)) return sc_ordinary(alg_create_unary(TAG_LN, w));
    return sc_ln_of_pair(w);
}

alg_expr_node* alg_scomplex_log(alg_expr_node* p) {
    alg_expr_node* z = p->first;
    // Negative reals take the complex route as well: log(-10) becomes 1 + pi/ln(10)·i, from
    // ln(z)/ln(10).
    if (!sc_is_pair(z) && alg_expression_compare_to_zero(z) != 2) return sc_ordinary(p);
    alg_expr_node* l = alg_scomplex_ln(alg_create_unary(TAG_LN, sc_operand(p)));
    return sc_mul(l, alg_expression_to_power(sc_fn(TAG_LN, alg_ten()), alg_minus_one()));
}

alg_expr_node* alg_scomplex_arcsin(alg_expr_node* p) {
    alg_expr_node* z = p->first;
    if (sc_is_pair(z)) {
        if (alg_is_numeric_zero(z->first)) return sc_of_imaginary(sc_operand(p), TAG_ARCSINH);
        // -i ln(i z + sqrt(1 - z^2))
        z = sc_operand(p);
        // w is 1 - z^2. It uses copies because z is consumed in the next step.
        alg_expr_node* w = sc_add(alg_one(), sc_mul(alg_minus_one(), sc_mul(alg_copy(z), alg_copy(z))));
        alg_expr_node* s = sc_add(sc_mul(alg_i(), z), sc_root(w));
        return sc_mul(alg_minus_i(), sc_ln(s));
    }
    // A comparison result of 1 means |z| > 1, where the real arcsine is undefined. Other values
    // that are no pairs stay with the ordinary rule.
    if (alg_expression_unsigned_compare_to_one(z) != 1) return sc_ordinary(p);
    z = sc_operand(p);
    alg_expr_node* s = sc_fn(TAG_SIGNUM, alg_copy(z));
    // For real |z| > 1 the result is s·pi/2 - i·s·ln(sqrt(z^2 - 1) + |z|), with s the sign of z. z
    // = 2 gives pi/2 - i·ln(sqrt(3) + 2).
    alg_expr_node* root = sc_sqrt(sc_minus(sc_square(alg_copy(z)), alg_one()));
    alg_expr_node* im = sc_neg(sc_times(alg_copy(s), sc_fn(TAG_LN, sc_plus(root, sc_fn(TAG_ABS, z)))));
    return alg_build_scomplex(sc_times(s, alg_half_pi()), im);
}

alg_expr_node* alg_scomplex_arccos(alg_expr_node* p) {
    alg_expr_node* z = p->first;
    if (!sc_is_pair(z) && alg_expression_unsigned_compare_to_one(z) != 1) return sc_ordinary(p);
    // arccos z = pi/2 - arcsin z, with the node retagged and reused. The test above matches that
    // of alg_scomplex_arcsin, so the retagged node takes one of its complex branches.
    p->tag = TAG_ARCSIN;
    return sc_add(alg_half_pi(), sc_mul(alg_minus_one(), alg_scomplex_arcsin(p)));
}

alg_expr_node* alg_scomplex_arctan(alg_expr_node* p) {
    if (!sc_is_pair(p->first)) return sc_ordinary(p);
    alg_expr_node* z = sc_operand(p);
    // arctan(b·i) = i arctanh(b), so a purely imaginary operand needs no logarithms.
    if (alg_is_numeric_zero(z->first)) return sc_of_imaginary(z, TAG_ARCTANH);
    // (ln(1 - i z) - ln(1 + i z)) i/2
    alg_expr_node* iz = sc_mul(alg_i(), z);
    alg_expr_node* l1 = sc_ln(sc_add(alg_one(), sc_mul(alg_minus_one(), alg_copy(iz))));
    alg_expr_node* l2 = sc_ln(sc_add(alg_one(), iz));
    alg_expr_node* d = sc_add(l1, sc_mul(alg_minus_one(), l2));
    return sc_mul(d, sc_times(alg_i(), alg_half()));
}

alg_expr_node* alg_scomplex_arcsinh(alg_expr_node* p) {
    if (!sc_is_pair(p->first)) return sc_ordinary(p);
    alg_expr_node* z = sc_operand(p);
    if (alg_is_numeric_zero(z->first)) return sc_of_imaginary(z, TAG_ARCSIN);
    // ln(z + sqrt(1 + z^2))
    alg_expr_node* w = sc_add(alg_one(), sc_mul(alg_copy(z), alg_copy(z)));
    // sc_root and sc_ln accept plain values too, so it does not matter whether 1 + z^2 is still a
    // pair.
    return sc_ln(sc_add(z, sc_root(w)));
}

alg_expr_node* alg_scomplex_arccosh(alg_expr_node* p) {
    alg_expr_node* z = p->first;
    // Below 1, where the comparison gives 2, a real operand has a complex result: for z = 0 the
    // roots are 1 and i, and ln(i) gives pi/2·i.
    if (!sc_is_pair(z) && alg_expression_compare_to_one(z) != 2) return sc_ordinary(p);
    z = sc_operand(p);
    // ln(z + sqrt(z + 1) sqrt(z - 1))
    alg_expr_node* r1 = sc_root(sc_add(alg_copy(z), alg_one()));
    // The two roots must stay separate. For z = -2 their product is i·sqrt(3)·i = -sqrt(3), while
    // sqrt(z^2 - 1) would be +sqrt(3) and lead to a different value.
    alg_expr_node* r2 = sc_root(sc_add(alg_copy(z), alg_minus_one()));
    return sc_ln(sc_add(z, sc_mul(r1, r2)));
}

alg_expr_node* alg_scomplex_arctanh(alg_expr_node* p) {
    alg_expr_node* z = p->first;
    if (!sc_is_pair(z) && alg_expression_unsigned_compare_to_one(z) != 1) return sc_ordinary(p);
    z = sc_operand(p);
    // The pair test must come first, as a plain operand need not have a first part to read.
    if (sc_is_pair(z) && alg_is_numeric_zero(z->first)) return sc_of_imaginary(z, TAG_ARCTAN);
    // (ln(1 + z) - ln(1 - z))/2
    alg_expr_node* l1 = sc_ln(sc_add(alg_one(), alg_copy(z)));
    alg_expr_node* l2 = sc_ln(sc_add(alg_one(), sc_mul(alg_minus_one(), z)));
    // For real z = 2 this is (ln 3 - ln(-1))/2 = ln(3)/2 - pi/2·i.
    return sc_mul(sc_add(l1, sc_mul(alg_minus_one(), l2)), alg_half());
}

alg_expr_node* alg_scomplex_conjg(alg_expr_node* p) {
    alg_expr_node* z = sc_operand(p);
    // No pair test is needed, because the parts are obtained by alg_rpart and alg_ipart. The first
    // works on a copy since both need z: 3 + 4i gives 3 - 4i.
    alg_expr_node* re = alg_rpart(alg_copy(z));
    return alg_build_scomplex(re, sc_neg(alg_ipart(z)));
}

alg_expr_node* spower_sqrt_2_r_x_util(alg_expr_node* r, alg_expr_node* x, int plus) {
    alg_expr_node* s = plus ? sc_plus(r, x) : sc_minus(r, x);
    // Equals sqrt((r + x)/2), or with r - x when plus is 0, written with the 2 multiplied inside
    // the root so that the division takes place outside it.
    return alg_expression_divided_by_expression(sc_sqrt(sc_times(alg_two(), s)), alg_two());
}
