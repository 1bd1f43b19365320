/*
 * Computes with complex values stored as two-operand nodes (real part, imaginary part), either
 * tidying such a node after evaluation or taking logarithms and exponentials in decimal
 * arithmetic. The numeric logarithms first settle the special decimals and pass complex and
 * negative arguments to the shared principal-value routine. Status codes are collected along a
 * chain of real operations and become an error node at the end.
 */
#include "cas/algebra/ComplexFunctions.h"

#include <initializer_list>

#include "cas/kernel/BcdReals.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"

namespace {

// A pending error code wins over the value, so callers may hand over the result of a failed
// operation together with its code.
alg_expr_node* cplx_real(const obcd& x, int err) {
    if (err) return alg_create_error_node(err);
    alg_expr_node* n = alg_create_tagged(TAG_REAL, 0);
    n->flags = ALG_FINAL | ALG_NUMERIC;
    alg_set_real(n, x);
    return n;
}

bool cplx_is_zero(const alg_expr_node* n) {
    return alg_is_numeric_zero(n) || (n->tag == TAG_REAL && real_is_zero(alg_real_of(n)));
}

// The real value of a number node that is no complex number.
bool cplx_value(alg_expr_node* n, obcd* out) {
    // Consumes n whether or not it succeeds; *out is written only on success.
    alg_expr_node* r = alg_numeric_to_real(n);
    const bool ok = r && r->tag == TAG_REAL;
    if (ok) *out = alg_real_of(r);
    alg_delete(r);
    return ok;
}

// The first non-zero code of a chain of real operations.
int cplx_first(std::initializer_list<int> codes) {
    // The codes are listed in the order of the operations, so the earliest failure is the one
    // reported.
    for (int c : codes)
        if (c) return c;
    return 0;
}

// The angle of the point (x, y), in (-pi, pi].
obcd cplx_angle(const obcd& x, const obcd& y, int* err) {
    // The quotient y/x cannot tell opposite quadrants apart, so a negative x shifts the arctangent
    // by pi. For (-1, -1) the quotient is 1 and pi/4 - pi gives -3pi/4; for (-1, 0) the result is
    // 0 + pi.
    int e1 = 0, e2 = 0, e3 = 0;
    obcd t;
    if (real_is_zero(x)) {
        t = real_mult(real_Pi, real_Half, &e1);
        if (real_is_less(y, real_zero)) t = real_neg(t);
    } else {
        const obcd q = real_div(y, x, &e1);
        t = real_arctan(q, &e2);
        if (real_is_less(x, real_zero))
            t = real_is_less(y, real_zero) ? real_sub(t, real_Pi, &e3) : real_add(t, real_Pi, &e3);
    }
    *err = cplx_first({e1, e2, e3});
    return t;
}

// Takes over both parts. An error in either one discards both and gives code 15, whatever code the
// part carried.
alg_expr_node* cplx_pair(alg_expr_node* re, alg_expr_node* im) {
    if (re->tag == TAG_ERROR || im->tag == TAG_ERROR) {
        alg_delete(re);
        alg_delete(im);
        return alg_create_error_node(15);
    }
    alg_expr_node* z = alg_create_binary(TAG_COMPLEX, re, im);
    z->flags |= ALG_NUMERIC;
    return z;
}

} // namespace

alg_expr_node* alg_evaluate_complex(alg_expr_node* n) {
    if (n->count != 2) return n;
    // This test comes before the decimal conversion below, so (3, 0.) becomes the exact 3 and not
    // a decimal.
    if (alg_is_number_tag(n->rest->operand) && cplx_is_zero(n->rest->operand)) {
        alg_expr_node* re = n->first;
        // The real part is unhooked first, or deleting n would free it too.
        n->first = nullptr;
        alg_delete(n);
        return re;
    }
    // A decimal part makes the other part decimal too.
    const bool reReal = n->first->tag == TAG_REAL;
    const bool imReal = n->rest->operand->tag == TAG_REAL;
    if (reReal != imReal) {
        // The reference names the slot in the tree, so the converted part lands in place: (1/2,
        // 2.) becomes (0.5, 2.).
        alg_expr_node*& exact = reReal ? n->rest->operand : n->first;
        exact = alg_numeric_to_real(exact);
    }
    alg_compute_numeric_flag(n);
    return n;
}

namespace {

// (ln|z|, arg z) of a number node, divided by ln 10 when common is set.
alg_expr_node* cplx_log(alg_expr_node* x, bool common) {
    // ln|z| is taken as ln(a^2 + b^2)/2, which needs no square root: (3, 4) gives ln(25)/2 = 1.609
    // with the angle 0.927. Null and error nodes pass through.
    if (!x || x->tag == TAG_ERROR) return x;
    int err = 0;
    obcd lnTen = real_zero;
    if (common) {
        lnTen = real_ln(real_ten, &err);
        if (err) {
            alg_delete(x);
            return alg_create_error_node(err);
        }
    }
    auto scaled = [&](const obcd& v, int* e) { return common ? real_div(v, lnTen, e) : v; };
    if (x->tag == TAG_COMPLEX) {
        obcd a, b;
        alg_expr_node* re = x->first;
        alg_expr_node* im = x->rest->operand;
        alg_free_node_shell(x);
        const bool ok = cplx_value(re, &a) && cplx_value(im, &b);
        if (!ok) return alg_create_error_node(15);
        int e1 = 0, e2 = 0, e3 = 0, e4 = 0, e5 = 0, e6 = 0, e7 = 0;
        const obcd aa = real_mult(a, a, &e1);
        const obcd bb = real_mult(b, b, &e2);
        const obcd m = real_add(aa, bb, &e3);
        const obcd lm = real_ln(m, &e4);
        const obcd l = scaled(real_mult(lm, real_Half, &e5), &e6);
        if (const int code = cplx_first({e1, e2, e3, e4, e5, e6})) return alg_create_error_node(code);
        const obcd t = cplx_angle(a, b, &err);
        // Scale first: the flag it sets is read by the other argument.
        const obcd angle = scaled(t, &e7);
        return cplx_pair(cplx_real(l, 0), cplx_real(angle, err ? err : e7));
    }
    obcd v;
    if (!cplx_value(x, &v)) return alg_create_error_node(15);
    int e2 = 0, e3 = 0;
    // A negative real has the angle pi: ln of -1 is (0, pi), and log of -100 is (2, pi/ln 10).
    if (real_is_less(v, real_zero)) {
        const obcd l = scaled(real_ln(real_neg(v), &err), &e2);
        const obcd angle = scaled(real_Pi, &e3);
        return cplx_pair(cplx_real(l, err ? err : e2), cplx_real(angle, e3));
    }
    const obcd l = scaled(real_ln(v, &err), &e2);
    return cplx_real(l, err ? err : e2);
}

alg_expr_node* cplx_numeric_log(alg_expr_node* x, bool common) {
    if (!x) return x;
    if (x->tag == TAG_COMPLEX) return cplx_log(x, common);
    if (x->tag != TAG_REAL) return x;
    const obcd v = alg_real_of(x);
    // The decimal for e is rounded, so computing its logarithm could miss 1 in the last digit.
    if (real_is_equal(v, real_E)) {
        alg_delete(x);
        if (!common) return cplx_real(real_one, 0);
        int e1 = 0, e2 = 0;
        const obcd l = real_ln(real_ten, &e1);
        const obcd r = real_inverse(l, &e2);
        return cplx_real(r, e1 ? e1 : e2);
    }
    // Zero has to be caught here, since the sign test below would let it through to the real
    // logarithm.
    if (real_is_zero(v)) return alg_delete_and_error(x, 251);
    if (real_is_less(v, real_zero)) {
        if (!get_complex_result_ok()) return alg_make_error_expression(x, 17);
        // The pair is built without evaluation, because alg_evaluate_complex would drop the zero
        // imaginary part again. cplx_log then finds the angle pi from x < 0 and y = 0.
        alg_expr_node* z = alg_create_binary(TAG_COMPLEX, x, alg_real_zero());
        z->flags |= ALG_NUMERIC;
        return cplx_log(z, common);
    }
    int err = 0;
    const obcd l = common ? real_log(v, &err) : real_ln(v, &err);
    alg_delete(x);
    return cplx_real(l, err);
}

} // namespace

alg_expr_node* alg_numeric_ln(alg_expr_node* x) { return cplx_numeric_log(x, false); }
alg_expr_node* alg_numeric_log(alg_expr_node* x) { return cplx_numeric_log(x, true); }
alg_expr_node* alg_complex_ln(alg_expr_node* z) { return cplx_log(z, false); }
alg_expr_node* alg_complex_log(alg_expr_node* z) { return cplx_log(z, true); }

// Uses e^(a+bi) = e^a cos b + i e^a sin b. For (0, pi) the cosine is -1 and the sine counts as
// zero, so the plain real -1 comes back.
alg_expr_node* alg_complex_exp(alg_expr_node* z) {
    if (!z || z->tag == TAG_ERROR) return z;
    int err = 0;
    if (z->tag == TAG_COMPLEX) {
        obcd a, b;
        alg_expr_node* re = z->first;
        alg_expr_node* im = z->rest->operand;
        alg_free_node_shell(z);
        if (!cplx_value(re, &a) || !cplx_value(im, &b)) return alg_create_error_node(15);
        int e1 = 0, e2 = 0, e3 = 0, e4 = 0, e5 = 0;
        const obcd r = real_exp(a, &e1);
        const obcd cb = real_cos(b, &e2);
        const obcd sb = real_sin(b, &e3);
        // Values of cos and sin below 1E-18 are the zeros of an exact angle.
        const obcd c = is_very_tiny(cb) ? real_zero : real_mult(r, cb, &e4);
        if (is_very_tiny(sb)) {
            if (const int code = cplx_first({e1, e2, e3, e4})) return alg_create_error_node(code);
            return cplx_real(c, 0);
        }
        const obcd s = real_mult(r, sb, &e5);
        if (const int code = cplx_first({e1, e2, e3, e4, e5})) return alg_create_error_node(code);
        // A product that underflows to zero also leaves a real result, not a pair with a zero
        // part.
        if (real_is_zero(s)) return cplx_real(c, 0);
        return cplx_pair(cplx_real(c, 0), cplx_real(s, 0));
    }
    obcd v;
    if (!cplx_value(z, &v)) return alg_create_error_node(15);
    const obcd r = real_exp(v, &err);
    return cplx_real(r, err);
}
