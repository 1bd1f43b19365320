/*
 * Does the number tower's arithmetic on real leaves: sums, products, inverses, signs, comparison,
 * floor and powers. Operations that return a node take over their operand nodes, either deleting
 * them once the values are read out or reusing the first for the result, while the comparison
 * leaves both alone. Arithmetic errors come back as error nodes. Powers of a negative base work on
 * the magnitude first and settle the sign or complex factor afterwards.
 */
#include <initializer_list>

#include "cas/algebra/ComplexFunctions.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"

namespace {

alg_expr_node* rt_leaf(const obcd& x) {
    alg_expr_node* n = alg_create_tagged(TAG_REAL, 0);
    n->flags = ALG_FINAL | ALG_NUMERIC;
    alg_set_real(n, x);
    return n;
}

alg_expr_node* rt_leaf_or_error(const obcd& x, int err) {
    if (err) return alg_create_error_node(err);
    return rt_leaf(x);
}

// The real value of a number node that is an integer, rational or real.
bool rt_value(const alg_expr_node* n, obcd* out) {
    // Converts a copy, so the caller still owns n whatever the outcome.
    alg_expr_node* r = alg_numeric_to_real(alg_copy(n));
    const bool ok = r && r->tag == TAG_REAL;
    if (ok) *out = alg_real_of(r);
    alg_delete(r);
    return ok;
}

// r, or -r when the integer-valued real b is odd.
obcd rt_sign_by_parity(obcd r, obcd b) {
    int err = 0;
    const obcd half = real_mult(b, real_Half, &err);
    // An odd b leaves a half behind: 3 gives 1.5 and negates r, 4 gives 2 and keeps it. The caller
    // must have checked that b is an integer.
    return real_is_integer(half) ? r : real_neg(r);
}

} // namespace

// Takes plain values and gives a complex result for a negative base with a non-integer exponent,
// without consulting the complex result mode as alg_numeric_real_power_real does.
alg_expr_node* real_power_real(obcd a, obcd b) {
    int err = 0;
    if (!real_is_less(a, real_zero)) {
        const obcd r = real_pow(a, b, &err);
        return rt_leaf_or_error(r, err);
    }
    const obcd r = real_pow(real_neg(a), b, &err);
    if (err) return alg_create_error_node(err);
    if (real_is_integer(b)) return rt_leaf(rt_sign_by_parity(r, b));
    // r e^(b ln(-1)), with the complex logarithm of -1.
    alg_expr_node* l = alg_complex_ln(rt_leaf(real_minus_one));
    alg_expr_node* e = alg_complex_exp(alg_numeric_multiply(rt_leaf(b), l));
    return alg_numeric_multiply(rt_leaf(r), e);
}

alg_expr_node* alg_numeric_add_real(alg_expr_node* a, alg_expr_node* b) {
    int err = 0;
    const obcd r = real_add(alg_real_of(a), alg_real_of(b), &err);
    alg_delete(a);
    alg_delete(b);
    alg_expr_node* n = rt_leaf(r);
    // Unlike the product, a failed sum hands its result node on to the error expression.
    return err ? alg_make_error_expression(n, err) : n;
}

alg_expr_node* alg_numeric_multiply_real(alg_expr_node* a, alg_expr_node* b) {
    int err = 0;
    const obcd r = real_mult(alg_real_of(a), alg_real_of(b), &err);
    alg_delete(a);
    alg_delete(b);
    return rt_leaf_or_error(r, err);
}

alg_expr_node* alg_numeric_invert_real(alg_expr_node* a) {
    const obcd x = alg_real_of(a);
    alg_delete(a);
    // Zero is caught before the division, so its inverse is infinity and not an error node.
    if (real_is_zero(x)) return alg_infinity();
    int err = 0;
    const obcd r = real_inverse(x, &err);
    return rt_leaf_or_error(r, err);
}

alg_expr_node* alg_numeric_neg_real(alg_expr_node* a) {
    alg_set_real(a, real_neg(alg_real_of(a)));
    return a;
}

// Turns a into its magnitude in place and reports the sign in *s; zero counts as positive and
// gives 1.
alg_expr_node* alg_numeric_abs_signum_real(alg_expr_node* a, int* s) {
    const obcd x = alg_real_of(a);
    *s = real_is_less(x, real_zero) ? -1 : 1;
    if (*s < 0) alg_set_real(a, real_neg(x));
    return a;
}

// Returns 1 when a is greater, 2 when it is less and 0 when they are equal, so the result can't be
// used as a signed difference.
int alg_numeric_compare_real(const alg_expr_node* a, const alg_expr_node* b) {
    const obcd x = alg_real_of(a), y = alg_real_of(b);
    if (real_is_greater(x, y)) return 1;
    if (real_is_less(x, y)) return 2;
    return 0;
}

alg_expr_node* alg_numeric_floor_real(alg_expr_node* a) {
    alg_set_real(a, real_floor(alg_real_of(a)));
    return a;
}

alg_expr_node* alg_numeric_real_power_real(alg_expr_node* a, alg_expr_node* b) {
    const obcd x = alg_real_of(a);
    obcd y;
    // The base is already a real, but the exponent may be an integer or rational node and is
    // converted first.
    if (!rt_value(b, &y)) {
        alg_delete(a);
        alg_delete(b);
        return alg_create_error_node(15);
    }
    int err = 0;
    if (!real_is_less(x, real_zero)) {
        alg_delete(a);
        alg_delete(b);
        const obcd r = real_pow(x, y, &err);
        return rt_leaf_or_error(r, err);
    }
    const obcd r = real_pow(real_neg(x), y, &err);
    alg_delete(a);
    if (err) {
        alg_delete(b);
        return alg_create_error_node(err);
    }
    if (real_is_integer(y)) {
        alg_delete(b);
        return rt_leaf(rt_sign_by_parity(r, y));
    }
    if (get_complex_result_ok()) {
        alg_delete(b);
        // A square root needs no exponential: (-4)^0.5 is 2 times i, with no rounding from the
        // complex functions.
        if (real_is_equal(y, real_Half)) return alg_numeric_multiply(rt_leaf(r), alg_i());
        // The purely imaginary number pi i, which is ln(-1); r e^(y pi i) is then the principal
        // value.
        alg_expr_node* turn = alg_create_binary(TAG_COMPLEX, alg_real_zero(), rt_leaf(real_Pi));
        turn->flags |= ALG_NUMERIC;
        return alg_numeric_multiply(rt_leaf(r), alg_complex_exp(alg_numeric_multiply(rt_leaf(y), turn)));
    }
    // Pi and e are irrational, so an exponent equal to their approximation must not pass for a
    // nearby fraction and gain a real value. Geometry graphing skips the fraction test altogether.
    bool specialExponent = get_geometry_graphing() != 0;
    for (alg_expr_node* c : {alg_pi(), alg_e()}) {
        int changed = 0;
        alg_expr_node* approx = alg_fuzzify(c, &changed, 0);
        alg_expr_node* yb = rt_leaf(y);
        specialExponent = specialExponent || alg_are_same(approx, yb);
        alg_delete(approx);
        alg_delete(yb);
    }
    alg_delete(b);
    if (!specialExponent) {
        // An exponent whose exact fraction has an odd denominator keeps a real
        // value: (-8)^0.2 is -(8^0.2).
        const bool negExp = real_is_less(y, real_zero);
        // The fraction is taken of the magnitude, since a negative exponent doesn't alter the sign
        // of the result. The lowest digit decides parity: 0.4 is 2/5, so the even numerator keeps
        // r positive, while 0.75 is 3/4 and its even denominator leads to error 17.
        alg_expr_node* f = alg_fraction3(negExp ? real_neg(y) : y);
        if (f->tag == TAG_RATIONAL && (alg_integer_of(f->rest->operand)->digit[0] & 1)) {
            const bool oddNum = alg_integer_of(f->first)->digit[0] & 1;
            alg_delete(f);
            return rt_leaf(oddNum ? real_neg(r) : r);
        }
        alg_delete(f);
    }
    return alg_create_error_node(17);
}
