// The basic table: one leaf, power, or function of a linear argument
// integrated in closed form without a search.
#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/SignTests.h"
#include "cas/algebra/Simplify.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/DeltaIntegrate.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/Degree.h"

namespace {

// The failure answer of this table: term goes back to the caller whole as the remainder and the
// integrated part is zero. Success is the mirror image: term is deleted, *rest is set to zero and
// the antiderivative returned. A caller of the public functions here therefore gives term up in
// both cases and must look at *rest to learn which one it got.
alg_expr_node* tbl_fail(alg_expr_node* term, alg_expr_node** rest) {
    *rest = term;
    return alg_zero();
}

// Guards the entries with abs and signum, whose antiderivatives hold for a real argument only:
// either complex results are off or the variable is declared real.
bool tbl_real_assumed() { return !get_complex_result_ok() || alg_get_variablereal(); }

// u*F(u) - G(u) style results: u·f(u) plus sign·(1 ± u^2)^(1/2).
alg_expr_node* tbl_u_times_plus_root(alg_expr_node* fu, const alg_expr_node* u, int rootSign, int sqSign) {
    alg_expr_node* sq = int_plus(alg_one(), int_times(int_number(sqSign), int_pow(alg_copy(u), alg_two())));
    alg_expr_node* root = int_pow(sq, alg_half());
    return int_plus(int_times(alg_copy(u), fu), int_times(int_number(rootSign), root));
}

// The table proper for a one-operand function of the linear argument u.
alg_expr_node* tbl_by_tag(alg_expr_node* term, const alg_expr_node* u) {
    switch (term->tag) {
    case TAG_SIGNUM:
        if (!tbl_real_assumed()) return nullptr;
        return int_fn(TAG_ABS, alg_copy(u));
    case TAG_ABS:
        if (!tbl_real_assumed()) return nullptr;
        return int_times(int_times(alg_half(), alg_copy(u)), int_fn(TAG_ABS, alg_copy(u)));
    case TAG_LN:
        return int_times(alg_copy(u), int_minus(int_fn(TAG_LN, alg_copy(u)), alg_one()));
    case TAG_LOG:
        // The derivative of log(u) is log(e)/u, so subtracting log(e) inside the product leaves
        // log(u) after differentiation, with no need to know the base here.
        return int_times(alg_copy(u), int_minus(int_fn(TAG_LOG, alg_copy(u)), int_fn(TAG_LOG, alg_e())));
    case TAG_SIN:
        return int_times(alg_minus_one(), int_fn(TAG_COS, alg_copy(u)));
    case TAG_COS:
        return int_fn(TAG_SIN, alg_copy(u));
    case TAG_TAN:
        return int_times(alg_minus_one(), int_ln_abs(int_fn(TAG_COS, alg_copy(u))));
    case TAG_ARCSIN:
        return tbl_u_times_plus_root(int_fn(TAG_ARCSIN, alg_copy(u)), u, 1, -1);
    case TAG_ARCCOS:
        return tbl_u_times_plus_root(int_fn(TAG_ARCCOS, alg_copy(u)), u, -1, -1);
    case TAG_ARCTAN:
        return int_minus(int_times(alg_copy(u), int_fn(TAG_ARCTAN, alg_copy(u))),
                         int_times(alg_half(), int_ln_abs(int_plus(alg_one(), int_pow(alg_copy(u), alg_two())))));
    case TAG_SINH:
        return int_fn(TAG_COSH, alg_copy(u));
    case TAG_COSH:
        return int_fn(TAG_SINH, alg_copy(u));
    case TAG_TANH:
        return int_ln_abs(int_fn(TAG_COSH, alg_copy(u)));
    case TAG_ARCSINH:
        return tbl_u_times_plus_root(int_fn(TAG_ARCSINH, alg_copy(u)), u, -1, 1);
    case TAG_ARCCOSH: {
        // The two roots stay apart because their product is not (u² - 1)^(1/2) everywhere: at u =
        // -2 the principal roots multiply to -3^(1/2), while the single root is +3^(1/2).
        alg_expr_node* roots = int_times(int_pow(int_minus(alg_copy(u), alg_one()), alg_half()),
                                         int_pow(int_plus(alg_copy(u), alg_one()), alg_half()));
        return int_minus(int_times(alg_copy(u), int_fn(TAG_ARCCOSH, alg_copy(u))), roots);
    }
    case TAG_ARCTANH:
        return int_plus(int_times(alg_copy(u), int_fn(TAG_ARCTANH, alg_copy(u))),
                        int_times(alg_half(), int_ln_abs(int_minus(alg_one(), int_pow(alg_copy(u), alg_two())))));
    default:
        // arg, exp, heaviside and the rest have no entry.
        return nullptr;
    }
}

// ((A x + B)/(C x + E))^(1/2) for N = A x + B, D = C x + E; null when N or D
// is not of degree 1.
alg_expr_node* tbl_root_of_linear_quotient(const alg_expr_node* power, const alg_expr_node* n, const alg_expr_node* d,
                                           const alg_expr_node* x) {
    // A constant denominator has degree 0, so the root of a plain linear term ends here with null
    // and is left to the caller.
    if (alg_poly_degree(n, x) != 1 || alg_poly_degree(d, x) != 1) return nullptr;
    alg_expr_node *A = nullptr, *C = nullptr;
    if (!int_linear_slope(n, x, &A)) return nullptr;
    if (!int_linear_slope(d, x, &C)) {
        alg_delete(A);
        return nullptr;
    }
    // B and E are what remains of N and D once the slope term is taken off.
    alg_expr_node* B = int_minus(alg_copy(n), int_times(alg_copy(A), alg_copy(x)));
    alg_expr_node* E = int_minus(alg_copy(d), int_times(alg_copy(C), alg_copy(x)));
    alg_expr_node* u = alg_copy(n);
    alg_expr_node* v = alg_copy(d);
    alg_expr_node* AC = int_times(alg_copy(A), alg_copy(C));
    alg_expr_node *W = nullptr, *F = nullptr;
    // A·E − B·C and A·E + B·C recur in both branches.
    alg_expr_node* AE = int_times(alg_copy(A), alg_copy(E));
    alg_expr_node* BC = int_times(alg_copy(B), alg_copy(C));
    // The sign of A·C picks the shape of F: a negative product gives an arcsine or arctangent,
    // anything else a logarithm. W takes the root of -A·C or A·C accordingly.
    if (alg_expression_is_minus(AC)) {
        alg_expr_node* mAC = int_times(alg_minus_one(), alg_copy(AC));
        W = int_times(int_pow(int_times(alg_copy(u), alg_copy(v)), alg_half()), int_pow(alg_copy(mAC), alg_half()));
        alg_expr_node* w0 = int_times(
            int_minus(int_minus(int_times(int_times(alg_minus_two(), alg_copy(AC)), alg_copy(x)), alg_copy(AE)),
                      alg_copy(BC)),
            int_pow(alg_copy(mAC), alg_half()));
        alg_expr_node* uv = alg_expand(int_times(alg_copy(u), alg_copy(v)));
        alg_expr_node* half = int_div(int_times(alg_copy(w0), alg_half()), int_times(alg_copy(mAC), int_pow(uv, alg_half())));
        // arcsin(w0) equals arctan(w0/(1 - w0²)^(1/2)), so the arcsine may stand in only if that
        // quotient and half simplify to the same thing. For ((1 - x)/(1 + x))^(1/2), w0 is 2x and
        // half is x/(1 - x²)^(1/2); they differ, so F is the arctangent of half.
        alg_expr_node* test = int_minus(
            int_div(alg_copy(w0), int_pow(int_minus(alg_one(), int_pow(alg_copy(w0), alg_two())), alg_half())),
            alg_copy(half));
        test = alg_simplify(test);
        if (int_is_zero(test)) {
            F = int_fn(TAG_ARCSIN, w0);
            alg_delete(half);
        } else {
            F = int_fn(TAG_ARCTAN, half);
            alg_delete(w0);
        }
        alg_delete(test);
        alg_delete(mAC);
    } else {
        W = int_times(int_pow(int_times(alg_copy(u), alg_copy(v)), alg_half()), int_pow(alg_copy(AC), alg_half()));
        alg_expr_node* in = int_div(
            int_plus(int_plus(int_plus(int_times(int_times(alg_two(), alg_copy(AC)), alg_copy(x)), alg_copy(AE)),
                              alg_copy(BC)),
                     int_times(alg_two(), alg_copy(W))),
            alg_two());
        F = int_fn(TAG_LN, int_div(in, int_pow(alg_copy(AC), alg_half())));
    }
    // −(1/2)·b^(1/2)·v·((A·E − B·C)·F − 2·W)/(C·W)
    alg_expr_node* inner = int_minus(int_times(int_minus(AE, BC), F), int_times(alg_two(), alg_copy(W)));
    // power·v/(u·v)^(1/2) is 1 where v is positive and -1 where it is negative, for real values
    // with u/v positive. Keeping it unreduced gives the result the right sign on both sides of the
    // pole: ((x + 1)/x)^(1/2)·x/(x·(x + 1))^(1/2) is -1 for x < -1.
    alg_expr_node* r = int_times(int_times(alg_rational_from_shorts(-1, 2), alg_copy(power)), v);
    r = int_div(int_times(r, inner), int_times(C, W));
    alg_delete(A);
    alg_delete(B);
    alg_delete(E);
    alg_delete(u);
    alg_delete(AC);
    return alg_simplify(r);
}

} // namespace

// Expects the power -2 of sin(u) or cos(u), which alg_integrate_basic_POWER has checked; only the
// degree of u is tested here. cos(3x)^(-2) becomes tan(3x)/3, and sin(3x)^(-2) becomes
// -tan(3x)^(-1)/3.
alg_expr_node* alg_integrate_basic_tan_hunt(alg_expr_node* power, const alg_expr_node* x, alg_expr_node** rest) {
    const alg_expr_node* b = power->first;
    const alg_expr_node* u = b->first;
    if (alg_poly_degree(u, x) != 1) return tbl_fail(power, rest);
    alg_expr_node* c = alg_derivative(alg_copy(u), x);
    alg_expr_node* r = b->tag == TAG_COS ? int_fn(TAG_TAN, alg_copy(u))
                                         : int_times(alg_minus_one(), int_pow(int_fn(TAG_TAN, alg_copy(u)), alg_minus_one()));
    // Only the exact integer 1 skips the division; a one of another number type still goes through
    // it.
    if (alg_is_numeric_one(c) && c->tag == TAG_INTEGER) alg_delete(c);
    else r = int_div(r, c);
    // b and u point into power, so it can go only after the result has been built.
    alg_delete(power);
    *rest = alg_zero();
    return r;
}

// Tries the special shapes in turn, consuming power on the first match. Until then *rest holds
// power, so a plain return of zero means nothing was integrated.
alg_expr_node* alg_integrate_basic_POWER(alg_expr_node* power, const alg_expr_node* x, alg_expr_node** rest) {
    *rest = power;
    const alg_expr_node* b = power->first;
    const alg_expr_node* e = alg_operand(power, 2);
    if ((b->tag == TAG_SIN || b->tag == TAG_COS) && b->count == 1 && e->tag == TAG_INTEGER && alg_isminus_byte(e, 2) &&
        int_has_x(power, x))
        return alg_integrate_basic_tan_hunt(power, x, rest);
    // Handles (a + t)^(-1/2) with a numeric and t an exponential in x. With s = (a + t)^(1/2) and
    // t' = k·t the integral turns into that of 2/(k·(s² - a)), an artanh for positive a and an
    // arctangent for negative a.
    if (int_has_x(b, x) && alg_is_minus_half(e) && alg_type_is_present(b, TAG_E)) {
        alg_expr_node* s = alg_expand(alg_copy(b));
        alg_expr_node* r = nullptr;
        if (s->tag == TAG_PLUS && s->count == 2) {
            const alg_expr_node* a = s->first;
            const alg_expr_node* t = alg_operand(s, 2);
            // t'/t is a number just when t is a constant times an exponential with linear
            // exponent, so this quotient both tests the shape and supplies k.
            alg_expr_node* k = int_div(alg_derivative(alg_copy(t), x), alg_copy(t));
            if (alg_is_numeric_flag(k) && alg_is_numeric_flag(a)) {
                const int sign = alg_expression_compare_to_zero(a);
                alg_expr_node* root = int_pow(alg_copy(b), alg_half());
                if (sign == 1) {
                    alg_expr_node* sq = int_pow(alg_copy(a), alg_half());
                    alg_expr_node* f = int_fn(TAG_ARCTANH, int_div(root, alg_copy(sq)));
                    r = int_times(int_div(alg_minus_two(), int_times(alg_copy(k), sq)), f);
                } else if (sign == 2) {
                    // For (e^(2x) - 4)^(-1/2), a is -4 and k is 2, so sq is 2 and the result is
                    // (1/2)·arctan((e^(2x) - 4)^(1/2)/2).
                    alg_expr_node* sq = int_pow(int_times(alg_minus_one(), alg_copy(a)), alg_half());
                    alg_expr_node* f = int_fn(TAG_ARCTAN, int_div(root, alg_copy(sq)));
                    r = int_times(int_div(alg_two(), int_times(alg_copy(k), sq)), f);
                } else {
                    alg_delete(root);
                }
            }
            alg_delete(k);
        }
        alg_delete(s);
        if (r) {
            alg_delete(power);
            *rest = alg_zero();
            return r;
        }
        // A base with e that does not fit stops here, with power still in *rest; the rewritings
        // below are not tried on it.
        return alg_zero();
    }
    // The rewritings below work on a copy; the original stays the remainder.
    alg_expr_node* w = alg_copy(power);
    // b^(-1/2) becomes (b^(-1))^(1/2), so one half-power path serves both: (x/(x + 1))^(-1/2) is
    // handled as the root of (x + 1)/x.
    if (int_has_x(b, x) && alg_is_minus_half(e)) {
        alg_expr_node* base = alg_extract_first(w);
        w = alg_create_binary(TAG_POWER, int_pow(base, alg_minus_one()), alg_half());
    }
    if (int_has_x(w->first, x) && alg_is_half(alg_operand(w, 2))) {
        alg_expr_node *N = nullptr, *D = nullptr;
        alg_comden_num_den(alg_copy(w->first), &N, &D);
        alg_expr_node* r = tbl_root_of_linear_quotient(w, N, D, x);
        // The root of tan(x)² + 1 integrates to arsinh(tan(x)). The comparison is with the tangent
        // of x itself, so tan(2x)² + 1 is not matched.
        if (!r && alg_is_numeric_one(D)) {
            alg_expr_node* tan2 = int_plus(int_pow(int_fn(TAG_TAN, alg_copy(x)), alg_two()), alg_one());
            if (alg_compare(N, tan2) == 0) r = int_fn(TAG_ARCSINH, int_fn(TAG_TAN, alg_copy(x)));
            alg_delete(tan2);
        }
        alg_delete(N);
        alg_delete(D);
        if (r) {
            alg_delete(w);
            alg_delete(power);
            *rest = alg_zero();
            return r;
        }
    }
    alg_delete(w);
    alg_expr_node* slope = nullptr;
    // The slope test stands last so that slope is filled only once the rest has matched. 1/|2x -
    // 4| gives ln(|2x - 4|)·sign(2x - 4)/2.
    if (tbl_real_assumed() && alg_is_numeric_minus_one(e) && e->tag == TAG_INTEGER && b->tag == TAG_ABS &&
        int_linear_slope(b->first, x, &slope)) {
        alg_expr_node* u = b->first;
        alg_expr_node* r = int_div(int_times(int_fn(TAG_LN, int_fn(TAG_ABS, alg_copy(u))), int_fn(TAG_SIGNUM, alg_copy(u))),
                                   slope);
        alg_delete(power);
        *rest = alg_zero();
        return r;
    }
    // A constant base with linear exponent: 2^(3x + 1) gives 2^(3x + 1)/(3·ln(2)).
    if (!int_has_x(b, x) && int_linear_slope(e, x, &slope)) {
        alg_expr_node* r = int_div(alg_copy(power), int_times(slope, int_fn(TAG_LN, alg_copy(b))));
        alg_delete(power);
        *rest = alg_zero();
        return r;
    }
    return alg_zero();
}

// Sends term to the rule for its kind: leaf, power, delta, or function of one operand. For the
// last, the table answers in terms of the argument and the slope is divided out here, so sin(3x +
// 2) gives -cos(3x + 2)/3.
alg_expr_node* alg_integrate_basic_table(alg_expr_node* term, const alg_expr_node* x, alg_expr_node** rest) {
    *rest = term;
    if (!term) return alg_zero();
    if (term->tag >= TAG_INTEGER && term->tag <= TAG_STRING) {
        // x itself gives x²/2; every other leaf counts as constant and is multiplied by x. Both
        // arms build term into the result, so it is not deleted.
        alg_expr_node* r = alg_compare(term, x) == 0 ? int_div(int_pow(term, alg_two()), alg_two())
                                                     : int_times(term, alg_copy(x));
        *rest = alg_zero();
        return r;
    }
    if (term->tag == TAG_POWER && term->count == 2) return alg_integrate_basic_POWER(term, x, rest);
    if (term->tag == TAG_DELTA) {
        // A delta that its own rule cannot integrate stays as remainder.
        int status = 0;
        // The rule gets a copy because term must survive as the remainder if status stays 0.
        alg_expr_node* r = alg_delta_integrate(alg_copy(term), x, &status);
        if (!status) {
            alg_delete(r);
            return tbl_fail(term, rest);
        }
        alg_delete(term);
        *rest = alg_zero();
        return r;
    }
    if (term->count != 1) return alg_zero();
    // |sin| and |cos| must be caught before the slope test, which their inner function would fail.
    // Where that function f keeps its sign, |f| is f times a constant sign, so its antiderivative
    // times sign(f) serves: |cos(2x)| gives sin(2x)/2·sign(cos(2x)).
    if (term->tag == TAG_ABS && g_cas.system.integral_interval_without_variable && !get_complex_result_ok() &&
        (term->first->tag == TAG_SIN || term->first->tag == TAG_COS)) {
        alg_expr_node* q = nullptr;
        alg_expr_node* r = alg_integrate_recursive(alg_copy(term->first), x, '0', &q);
        // Only a complete inner integral can be used; with a remainder left, both parts are
        // dropped and term goes on unchanged.
        if (int_is_zero(q)) {
            alg_delete(q);
            alg_expr_node* u = alg_copy(term->first);
            alg_delete(term);
            *rest = alg_zero();
            return int_times(r, int_fn(TAG_SIGNUM, u));
        }
        alg_delete(q);
        alg_delete(r);
    }
    alg_expr_node* slope = nullptr;
    if (!int_linear_slope(term->first, x, &slope)) return tbl_fail(term, rest);
    alg_expr_node* r = tbl_by_tag(term, term->first);
    if (!r) {
        // The slope was already allocated when the table turned out to have no entry, so it is
        // freed before term is handed back.
        alg_delete(slope);
        return tbl_fail(term, rest);
    }
    alg_delete(term);
    *rest = alg_zero();
    if (slope->tag == TAG_INTEGER && alg_is_numeric_one(slope)) {
        alg_delete(slope);
        return r;
    }
    return int_div(r, slope);
}
