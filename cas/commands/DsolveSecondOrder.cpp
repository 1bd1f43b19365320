/*
 * Solves second-order equations E = 0 by several methods: Euler equations, constant coefficients,
 * reduction to first order through y' = p, removal of the y' term, and exact equations. The linear
 * methods first split E into coefficients with alg_dsolve_linear, one derivative at a time from
 * the highest down, and then build the answer from roots or integrals. The reductions hand their
 * simpler equation to the first-order chain or to the other solvers here. Each solver consumes E
 * and returns an answer with *solved set, or an equivalent of the given equation with *solved
 * cleared, so that another method can follow.
 */
#include "cas/commands/DsolveSecondOrder.h"

#include <cmath>
#include <initializer_list>

#include "cas/algebra/Builders.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/Expansion.h"
#include "cas/commands/DerivativeMarks.h"
#include "cas/commands/DsolveCommon.h"
#include "cas/commands/DsolveFirstOrder.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/Solve.h"
#include "numbers/DoubleBackend.h"

namespace {

// Common exit of a refusal: ownership of the equation goes back to the caller, who can pass it to
// the next method.
alg_expr_node* so_failed(alg_expr_node* E, int* solved) {
    *solved = 0;
    return E;
}

// Free of x and y: both partial derivatives are the number 0.
bool alg_check_coef_euler(const alg_expr_node* c, const alg_expr_node* x, const alg_expr_node* y) {
    // A coefficient whose derivative does not simplify to the number 0 is refused, even if it is
    // constant in truth.
    alg_expr_node* dx = alg_derivative_d(alg_copy(c), x);
    alg_expr_node* dy = alg_derivative_d(alg_copy(c), y);
    const bool ok = alg_is_numeric_zero(dx) && alg_is_numeric_zero(dy);
    alg_delete(dx);
    alg_delete(dy);
    return ok;
}

void so_free(std::initializer_list<alg_expr_node*> ts) {
    for (alg_expr_node* t : ts) alg_delete(t);
}

// The roots of a polynomial in x: the list of solutions x = r.
alg_expr_node* so_roots(alg_expr_node* poly, const alg_expr_node* x) { return alg_solve(poly, x); }

// The index counts from 1 and the result is borrowed from the list, so roots must outlive it.
const alg_expr_node* so_root(const alg_expr_node* roots, int i) { return alg_operand(roots, i)->rest->operand; }

// The solver may answer with something other than explicit roots. An empty list, an entry that is
// no equation for x, or a root that still holds x cannot serve as an exponent.
bool so_roots_usable(const alg_expr_node* roots, const alg_expr_node* x) {
    if (!ds_is_list(roots) || roots->count == 0) return false;
    for (int i = 1; i <= roots->count; ++i) {
        const alg_expr_node* r = alg_operand(roots, i);
        if (!ds_is_eq(r) || !alg_are_same(r->first, x) || ds_has(r->rest->operand, x)) return false;
    }
    return true;
}

// |im(e)| below the tolerance of approximate numbers.
bool so_tiny_imaginary(const alg_expr_node* e) {
    // An approximate root such as 2 + 1E−9·i thus counts as real. A symbolic imaginary part is
    // neither a real number nor zero and counts as not tiny.
    alg_expr_node* im = alg_im(alg_copy(e));
    bool tiny = false;
    if (im->tag == TAG_REAL) {
        const obcd o = alg_real_of(im);
        tiny = std::fabs(NormalOBCDToDouble(&o)) < 1e-6;
    } else if (alg_is_numeric_zero(im)) {
        tiny = true;
    }
    alg_delete(im);
    return tiny;
}

// The first abs node of e, depth first.
const alg_expr_node* so_find_abs(const alg_expr_node* e) {
    if (!e || e->tag <= TAG_STRING) return nullptr;
    if (e->tag == TAG_ABS && e->count == 1) return e;
    for (int i = 1; i <= e->count; ++i)
        if (const alg_expr_node* a = so_find_abs(alg_operand(e, i))) return a;
    return nullptr;
}

// The particular solution of the Euler equation by variation of parameters.
alg_expr_node* alg_nondouji_2ord(const alg_expr_node* G, const alg_expr_node* r1, const alg_expr_node* r2,
                                 const alg_expr_node* x) {
    // G is the term free of y on the left side, already multiplied by x². The result is the
    // negative of the particular solution, which is why alg_euler subtracts it. For y'' − 2y/x² −
    // 4x = 0, G is −4x³ and the roots are 2 and −1; the two terms below are x³/3 and −4x³/3, their
    // sum is −x³, and the answer receives +x³.
    auto xp = [&](alg_expr_node* e) { return ds_pow(alg_copy(x), e); };
    if (r2) {
        // The Wronskian of x^r1 and x^r2 is (r2 − r1)·x^(r1 + r2 − 1). The factor r1 − r2 here
        // absorbs the minus sign of moving G to the right side. The roots must differ, or this
        // would divide by zero.
        alg_expr_node* a = ds_div(alg_copy(G), ds_mul(ds_mul(ds_pow(alg_copy(x), alg_two()),
                                                             xp(ds_sub(ds_add(alg_copy(r1), alg_copy(r2)), alg_one()))),
                                                      ds_sub(alg_copy(r1), alg_copy(r2))));
        alg_expr_node* i1 = alg_integrate(ds_mul(ds_mul(alg_minus_one(), alg_copy(a)), xp(alg_copy(r1))), x);
        alg_expr_node* i2 = alg_integrate(ds_mul(a, xp(alg_copy(r2))), x);
        alg_expr_node* t1 = ds_mul(xp(alg_copy(r2)), i1);
        alg_expr_node* t2 = ds_mul(xp(alg_copy(r1)), i2);
        return alg_dsolve_expand_particular(alg_simplify_trig_d(ds_add(t1, t2)));
    }
    // For a double root the second solution is x^r1·ln(x) and the Wronskian is x^(2·r1 − 1). The
    // result has the same reversed sign as above.
    alg_expr_node* q = ds_div(ds_mul(xp(alg_copy(r1)), alg_copy(G)),
                              ds_mul(ds_pow(alg_copy(x), alg_two()),
                                     xp(ds_sub(ds_mul(alg_two(), alg_copy(r1)), alg_one()))));
    alg_expr_node* i1 = alg_integrate(ds_mul(ds_mul(alg_minus_one(), ds_ln(alg_copy(x))), alg_copy(q)), x);
    alg_expr_node* i2 = alg_integrate(q, x);
    alg_expr_node* t1 = ds_mul(xp(alg_copy(r1)), i1);
    alg_expr_node* t2 = ds_mul(ds_mul(xp(alg_copy(r1)), ds_ln(alg_copy(x))), i2);
    return alg_simplify_trig_d(ds_add(t1, t2));
}

// Every abs(w) in e (consumed) replaced by w, re-evaluated.
alg_expr_node* so_strip_abs(alg_expr_node* e) {
    // Each round removes one distinct absolute value wherever it occurs, so nested or different
    // ones take several rounds. The bound of 16 guarantees an end should evaluation bring an
    // absolute value back.
    for (int round = 0; round < 16 && alg_type_is_present(e, TAG_ABS); ++round) {
        const alg_expr_node* a = so_find_abs(e);
        if (!a) break;
        // Both copies are needed because a points into e, which the substitution consumes.
        alg_expr_node* old = alg_copy(a);
        alg_expr_node* inner = alg_copy(a->first);
        e = ds_subst(e, old, inner);
        alg_delete(old);
        alg_delete(inner);
    }
    return e;
}

} // namespace

int alg_search_i(const alg_expr_node* e) {
    if (!e) return 0;
    // Tested before the leaf check, so a complex number is found wherever its tag lies. The search
    // stops at the first hit.
    if (e->tag == TAG_COMPLEX) return 1;
    if (e->tag <= TAG_STRING) return 0;
    for (int i = 1; i <= e->count; ++i)
        if (alg_search_i(alg_operand(e, i))) return 1;
    return 0;
}

// Reads two roots as alpha ± i·beta. On 1 the caller owns both trees; on 0 both pointers are null
// and the roots are to be used as real ones. Callers handle a single root beforehand.
int alg_com_result(const alg_expr_node* roots, alg_expr_node** alpha, alg_expr_node** beta) {
    *alpha = *beta = nullptr;
    if (!ds_is_list(roots) || roots->count < 2) return 0;
    const alg_expr_node* r1 = so_root(roots, 1);
    const alg_expr_node* r2 = so_root(roots, 2);
    // Half the sum must be real: 1 + 2i and 1 − 2i give alpha = 1.
    alg_expr_node* a = alg_expand(ds_div(ds_add(alg_copy(r1), alg_copy(r2)), alg_two()));
    if (alg_search_i(a)) {
        if (!so_tiny_imaginary(a)) {
            alg_delete(a);
            return 0;
        }
        a = alg_re(a);
    }
    // Half the difference divided by i is real only for a conjugate pair. The roots 1 and 3 give
    // 1/i = −i, so they are reported as not complex, while 1 ± 2i gives 2 or −2 depending on their
    // order.
    alg_expr_node* b = alg_expand(ds_div(ds_div(ds_sub(alg_copy(r2), alg_copy(r1)), alg_two()), alg_i()));
    if (alg_search_i(b)) {
        if (!so_tiny_imaginary(b)) {
            so_free({a, b});
            return 0;
        }
        b = alg_re(b);
    }
    // The sign of beta depends on the order of the roots, and turning it positive only changes the
    // sign of the free constant of the sine.
    if (alg_is_negative_real(b)) b = ds_mul(alg_minus_one(), b);
    *alpha = a;
    *beta = b;
    return 1;
}

// Returns 1 with the coefficients of A2·x²·y'' + A1·x·y' + A0·y + G, which the caller then owns; G
// stays null when there is no such term. A return of 0 has two meanings: with *solved set, *E has
// been replaced by its solution, and with *solved cleared, *E is untouched. For order 3 the terms
// follow x³·y''' with coefficient 1.
int alg_check_euler(alg_expr_node** E, const alg_expr_node* x, const alg_expr_node* y, int* solved,
                    alg_expr_node** A2, alg_expr_node** A1, alg_expr_node** A0, alg_expr_node** G, int order) {
    *solved = 0;
    *A2 = *A1 = *A0 = *G = nullptr;
    alg_expr_node *a = nullptr, *b = nullptr;
    bool single = false;
    alg_expr_node* rest = nullptr;
    if (order == 3) {
        // Multiplying by x³ turns the coefficients of an Euler equation into constants times
        // powers of x, which the divisions below reduce to plain constants.
        alg_expr_node* scaled = ds_mul(alg_copy(*E), ds_pow(alg_copy(x), alg_three()));
        const bool lin = alg_dsolve_linear(scaled, y, 3, &a, &b, &single);
        alg_delete(scaled);
        if (!lin) return 0;
        // Nothing but the third derivative is left, so y''' = 0 and y is a quadratic with three
        // constants.
        if (single) {
            so_free({a, b});
            alg_delete(*E);
            *E = ds_sub(alg_copy(y), ds_add(ds_add(ds_mul(alg_const1(), ds_pow(alg_copy(x), alg_two())),
                                                   ds_mul(alg_const2(), alg_copy(x))),
                                            alg_const3()));
            *solved = 1;
            return 0;
        }
        alg_expr_node* A3 = ds_div(a, ds_pow(alg_copy(x), alg_three()));
        if (!alg_check_coef_euler(A3, x, y)) {
            so_free({A3, b});
            return 0;
        }
        // Dividing by A3 makes the leading coefficient 1, so the caller receives only the lower
        // ones.
        rest = ds_div(b, A3);
    } else {
        rest = ds_mul(alg_copy(*E), ds_pow(alg_copy(x), alg_two()));
    }
    const bool lin2 = alg_dsolve_linear(rest, y, 2, &a, &b, &single);
    alg_delete(rest);
    if (!lin2) return 0;
    // In an Euler equation the coefficient of y'' is a constant times x², that of y' a constant
    // times x. What stays after the division must be free of x and y, otherwise the method does
    // not apply.
    alg_expr_node* a2 = ds_div(a, ds_pow(alg_copy(x), alg_two()));
    if (!alg_check_coef_euler(a2, x, y)) {
        so_free({a2, b});
        return 0;
    }
    if (single) {
        alg_delete(b);
        // For order 3 a lone y'' term still belongs to a full Euler equation, so zeros are filled
        // in for the lower terms. For order 2 it means y'' = 0, solved at once as a straight line.
        if (order == 3) {
            *A2 = a2;
            *A1 = alg_zero();
            *A0 = alg_zero();
            return 1;
        }
        alg_delete(a2);
        alg_delete(*E);
        *E = ds_sub(alg_copy(y), ds_add(ds_mul(alg_const1(), alg_copy(x)), alg_const2()));
        *solved = 1;
        return 0;
    }
    rest = b;
    const bool lin1 = alg_dsolve_linear(rest, y, 1, &a, &b, &single);
    alg_delete(rest);
    if (!lin1) {
        alg_delete(a2);
        return 0;
    }
    alg_expr_node* a1 = ds_div(a, alg_copy(x));
    if (!alg_check_coef_euler(a1, x, y)) {
        so_free({a2, a1, b});
        return 0;
    }
    if (single) {
        alg_delete(b);
        *A2 = a2;
        *A1 = a1;
        *A0 = alg_zero();
        return 1;
    }
    rest = b;
    const bool lin0 = alg_dsolve_linear(rest, y, 0, &a, &b, &single);
    alg_delete(rest);
    if (!lin0) {
        so_free({a2, a1});
        return 0;
    }
    // The last remainder must be free of y, since a y left here would make the equation nonlinear.
    if (!alg_check_coef_euler(a, x, y) || (!single && ds_has(b, y))) {
        so_free({a2, a1, a, b});
        return 0;
    }
    *A2 = a2;
    *A1 = a1;
    *A0 = a;
    if (!single && !alg_is_numeric_zero(b)) *G = b;
    else alg_delete(b);
    return 1;
}

alg_expr_node* alg_euler(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved) {
    alg_expr_node *A2 = nullptr, *A1 = nullptr, *A0 = nullptr, *G = nullptr;
    // E is returned in either case, because *solved already tells a finished y'' = 0 from a
    // refusal.
    if (!alg_check_euler(&E, x, y, solved, &A2, &A1, &A0, &G, 2)) return E;
    // A2 is copied for the first quotient and consumed by the second, so these two statements
    // cannot change places.
    alg_expr_node* b = ds_div(A1, alg_copy(A2));
    alg_expr_node* d = ds_div(A0, A2);
    // Putting y = x^r into the equation gives r² + (b − 1)·r + d = 0, with x serving as the
    // unknown r. For x²·y'' − 2x·y' + 2y = 0 that is r² − 3r + 2, with roots 1 and 2, hence y =
    // const1·x + const2·x² up to the order of the roots.
    alg_expr_node* poly =
        ds_add(ds_add(ds_pow(alg_copy(x), alg_two()), ds_mul(ds_sub(b, alg_one()), alg_copy(x))), d);
    alg_expr_node* roots = so_roots(poly, x);
    if (!so_roots_usable(roots, x)) {
        so_free({roots, G});
        return so_failed(E, solved);
    }
    auto xp = [&](const alg_expr_node* r) { return ds_pow(alg_copy(x), alg_copy(r)); };
    alg_expr_node *Y1 = nullptr, *Y2 = nullptr, *Yp = nullptr;
    alg_expr_node *alpha = nullptr, *beta = nullptr;
    if (roots->count == 1) {
        const alg_expr_node* r = so_root(roots, 1);
        Y1 = xp(r);
        // A double root gives only one power of x, and the factor ln(x) supplies the second
        // independent solution.
        Y2 = ds_mul(xp(r), ds_ln(alg_copy(x)));
        if (G) Yp = alg_nondouji_2ord(G, r, nullptr, x);
    } else if (alg_com_result(roots, &alpha, &beta)) {
        // x^(alpha ± i·beta) is written in real form as x^alpha times the cosine and sine of
        // beta·ln(x).
        alg_expr_node* lnx = ds_ln(alg_copy(x));
        Y1 = ds_mul(xp(alpha), alg_evaluate_node(alg_create_unary(TAG_COS, ds_mul(alg_copy(beta), alg_copy(lnx)))));
        Y2 = ds_mul(xp(alpha), alg_evaluate_node(alg_create_unary(TAG_SIN, ds_mul(alg_copy(beta), alg_copy(lnx)))));
        if (G) {
            // The particular solution is still computed with the complex exponents, so one formula
            // serves real and conjugate roots alike.
            alg_expr_node* ib = ds_mul(alg_i(), alg_copy(beta));
            alg_expr_node* p = ds_add(alg_copy(alpha), alg_copy(ib));
            alg_expr_node* m = ds_sub(alg_copy(alpha), ib);
            Yp = alg_nondouji_2ord(G, p, m, x);
            so_free({p, m});
        }
        so_free({lnx, alpha, beta});
    } else {
        Y1 = xp(so_root(roots, 1));
        Y2 = xp(so_root(roots, 2));
        if (G) Yp = alg_nondouji_2ord(G, so_root(roots, 1), so_root(roots, 2), x);
    }
    // The roots are freed only here, since so_root lends pointers into them to the branches above.
    alg_delete(roots);
    alg_delete(G);
    alg_expr_node* rhs = ds_add(ds_mul(alg_const2(), Y2), ds_mul(alg_const1(), Y1));
    if (Yp) rhs = ds_sub(rhs, Yp);
    alg_delete(E);
    *solved = 1;
    return ds_list1(ds_eq(alg_copy(y), rhs));
}

namespace {

// y'' + P·y' + Q·y = R read from E (R handed back in *E): flag 1; 2 when E
// was y'' = 0 and is now solved; 0 when E is not of that form. constant:
// P and Q must be free of x (and of y, which the characteristic equation
// cannot hold).
int alg_change_ord(alg_expr_node** E, alg_expr_node** P, alg_expr_node** Q, const alg_expr_node* x,
                   const alg_expr_node* y, bool constant) {
    *P = *Q = nullptr;
    alg_expr_node *a = nullptr, *b = nullptr;
    bool single = false;
    if (!alg_dsolve_linear(*E, y, 2, &a, &b, &single)) return 0;
    // A lone y'' is finished here only in the constant case; with variable coefficients it is
    // reported as not of the form.
    if (single) {
        so_free({a, b});
        if (!constant) return 0;
        alg_delete(*E);
        *E = ds_sub(alg_copy(y), ds_add(ds_mul(alg_const1(), alg_copy(x)), alg_const2()));
        return 2;
    }
    // Dividing by the coefficient of y'' leaves P·y' + Q·y − R, which the next two splits take
    // apart.
    alg_expr_node* s = ds_div(b, a);
    alg_expr_node *p = nullptr, *rest = nullptr;
    const bool lin1 = alg_dsolve_linear(s, y, 1, &p, &rest, &single);
    alg_delete(s);
    if (!lin1) return 0;
    alg_expr_node* yp = alg_sdif(y);
    // A y' left in the coefficient or in the remainder means the equation is not linear in y'.
    const bool bad = ds_has(p, yp) || ds_has(rest, yp) || (constant && (ds_has(p, x) || ds_has(p, y)));
    alg_delete(yp);
    if (bad) {
        so_free({p, rest});
        return 0;
    }
    alg_expr_node *q = nullptr, *k = nullptr;
    if (single) {
        alg_delete(rest);
        q = alg_zero();
        k = alg_zero();
    } else {
        bool s0 = false;
        const bool lin0 = alg_dsolve_linear(rest, y, 0, &q, &k, &s0);
        alg_delete(rest);
        if (!lin0 || (constant && (ds_has(q, x) || ds_has(q, y))) || ds_has(k, y)) {
            so_free({p, q, k});
            return 0;
        }
        // The remainder stands on the left side, so its sign is turned to give R on the right.
        k = ds_mul(alg_minus_one(), k);
    }
    *P = p;
    *Q = q;
    // *E is replaced only now that every test has passed; on 0 the caller still has the tree it
    // handed in.
    alg_delete(*E);
    *E = k;
    return 1;
}

// As alg_change_ord, with coefficients that may depend on x.
int alg_change_ord2(alg_expr_node** E, alg_expr_node** P, alg_expr_node** Q, const alg_expr_node* x,
                    const alg_expr_node* y) {
    return alg_change_ord(E, P, Q, x, y, false);
}

} // namespace

alg_expr_node* alg_douji_2ord(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved) {
    *solved = 0;
    // On success alg_change_ord puts R in the place of E, so a copy is kept to hand back if a
    // later step fails.
    alg_expr_node* given = alg_copy(E);
    alg_expr_node *P = nullptr, *Q = nullptr;
    const int flag = alg_change_ord(&E, &P, &Q, x, y, true);
    if (flag == 0) {
        alg_delete(E);
        return so_failed(given, solved);
    }
    if (flag == 2) {
        alg_delete(given);
        *solved = 1;
        return E;
    }
    alg_expr_node* R = E;
    // y = e^(r·x) leads to r² + P·r + Q = 0, with x again as the unknown. For y'' − 3y' + 2y the
    // roots are 1 and 2, giving e^x and e^(2x).
    alg_expr_node* poly = ds_add(ds_add(ds_pow(alg_copy(x), alg_two()), ds_mul(P, alg_copy(x))), Q);
    alg_expr_node* roots = so_roots(poly, x);
    if (!so_roots_usable(roots, x)) {
        so_free({roots, R});
        return so_failed(given, solved);
    }
    auto ex = [&](alg_expr_node* r) { return ds_exp(ds_mul(r, alg_copy(x))); };
    alg_expr_node *Y1 = nullptr, *Y2 = nullptr;
    alg_expr_node *alpha = nullptr, *beta = nullptr;
    if (roots->count == 1) {
        Y1 = ex(alg_copy(so_root(roots, 1)));
        // The extra factor x makes the second solution of a double root independent of the first.
        Y2 = ds_mul(ex(alg_copy(so_root(roots, 1))), alg_copy(x));
    } else if (alg_com_result(roots, &alpha, &beta)) {
        // beta is consumed here and alpha by the last use below, so unlike in alg_euler neither is
        // freed afterwards.
        alg_expr_node* bx = ds_mul(beta, alg_copy(x));
        Y1 = ds_mul(ex(alg_copy(alpha)), alg_evaluate_node(alg_create_unary(TAG_COS, alg_copy(bx))));
        Y2 = ds_mul(ex(alpha), alg_evaluate_node(alg_create_unary(TAG_SIN, bx)));
    } else {
        Y1 = ex(alg_copy(so_root(roots, 1)));
        Y2 = ex(alg_copy(so_root(roots, 2)));
    }
    alg_delete(roots);
    // Wronskian Y1·Y2' − Y2·Y1'; for e^x and e^(2x) it is e^(3x).
    alg_expr_node* W = alg_simplify_trig_d(ds_sub(ds_mul(alg_copy(Y1), alg_derivative_d(alg_copy(Y2), x)),
                                                  ds_mul(alg_copy(Y2), alg_derivative_d(alg_copy(Y1), x))));
    // A zero Wronskian means dependent solutions, and the next step divides by it.
    if (alg_is_numeric_zero(W)) {
        so_free({W, R, Y1, Y2});
        return so_failed(given, solved);
    }
    alg_expr_node* v = alg_simplify_trig_d(ds_div(R, W));
    alg_expr_node* Yp = nullptr;
    if (alg_is_numeric_zero(v)) {
        Yp = alg_zero();
        alg_delete(v);
    } else {
        // Variation of parameters: Yp = −Y1·∫Y2·v + Y2·∫Y1·v with v = R/W. For y'' − 3y' + 2y = 2,
        // v is 2·e^(−3x), the two terms are 2 and −1, and Yp = 1. Here the sign is the true one,
        // so Yp is added below.
        alg_expr_node* i1 = alg_integrate(ds_mul(ds_mul(alg_minus_one(), alg_copy(Y2)), alg_copy(v)), x);
        alg_expr_node* i2 = alg_integrate(ds_mul(alg_copy(Y1), v), x);
        alg_expr_node* t1 = ds_mul(alg_copy(Y1), i1);
        alg_expr_node* t2 = ds_mul(alg_copy(Y2), i2);
        Yp = alg_simplify_trig_d(ds_add(t1, t2));
    }
    alg_expr_node* H = ds_add(ds_mul(alg_const2(), Y2), ds_mul(alg_const1(), Y1));
    alg_delete(given);
    *solved = 1;
    return ds_list1(ds_eq(alg_copy(y), ds_add(Yp, H)));
}

alg_expr_node* alg_non_linear_y(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved) {
    *solved = 0;
    const bool hasX = ds_has(E, x);
    alg_expr_node* p = ds_temp(E, x, y);
    alg_expr_node* ypp = alg_ddif(y);
    alg_expr_node* yp = alg_sdif(y);
    alg_expr_node* pp = alg_sdif(p);
    alg_expr_node* e = alg_copy(E);
    alg_expr_node* first = nullptr;
    int s = 0;
    if (hasX) {
        // With x present, y' = p turns y'' into p', a first-order equation in x and p. That works
        // only if y itself is gone; otherwise first stays null and the method is refused.
        e = ds_subst(ds_subst(e, ypp, pp), yp, p);
        if (!ds_has(e, y)) first = alg_1ord_diffeq(e, x, p, &s);
        else alg_delete(e);
    } else {
        // Without x, p is taken as a function of y and the chain rule gives y'' = p·dp/dy. The
        // equation is then solved with y as the independent variable.
        alg_expr_node* ppp = ds_mul(alg_copy(pp), alg_copy(p));
        e = ds_subst(ds_subst(e, ypp, ppp), yp, p);
        alg_delete(ppp);
        first = alg_1ord_diffeq(e, y, p, &s);
    }
    alg_expr_node* answer = nullptr;
    if (first && s && !ds_is_error(first)) {
        // In the answer p becomes y' again, and solving for y' gives one first-order equation per
        // branch. y'' = 2x, for example, gives y' = x² + const1 and then y = x³/3 + const1·x +
        // const2.
        alg_expr_node* back = ds_subst_plain(first, p, yp);
        first = nullptr;
        alg_expr_node* slopes = nullptr;
        if (ds_is_list(back)) {
            slopes = ds_list();
            while (back->count > 0) {
                alg_expr_node* r = alg_dsolve_solve_real(ds_to_expr(alg_list_pop(back)), yp);
                if (ds_is_list(r)) {
                    while (r->count > 0) alg_append(slopes, alg_list_pop(r));
                }
                alg_delete(r);
            }
            alg_delete(back);
        } else {
            slopes = alg_dsolve_solve_real(ds_to_expr(back), yp);
        }
        if (ds_is_list(slopes) && slopes->count > 0) {
            answer = ds_list();
            bool all = true;
            while (slopes->count > 0 && all) {
                alg_expr_node* g = alg_list_pop(slopes);
                // The first solve has already used the constant of the current counter. The
                // counter is raised for the second so that its constant gets another name, and
                // lowered again before the next branch or the return.
                set_const_number(get_const_number() + 1);
                int t = 0;
                alg_expr_node* r = alg_1ord_diffeq(ds_to_expr(g), x, y, &t);
                set_const_number(get_const_number() - 1);
                // One unsolved branch discards the whole answer, as a partial list would silently
                // drop solutions. The returned tree is appended even then, so that deleting the
                // list frees it.
                all = t != 0 && !ds_is_error(r);
                alg_append(answer, r);
            }
            if (!all) {
                alg_delete(answer);
                answer = nullptr;
            }
        }
        alg_delete(slopes);
    }
    alg_delete(first);
    so_free({ypp, yp, pp});
    // p is released last, after the trees built from it are gone.
    alg_del_tentative_var(p);
    if (!answer) return so_failed(E, solved);
    alg_delete(E);
    *solved = 1;
    return answer;
}

alg_expr_node* alg_hyoujyun_2ord(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved) {
    *solved = 0;
    alg_expr_node* work = alg_copy(E);
    alg_expr_node *P = nullptr, *Q = nullptr;
    // The split works on a copy, so E can go back unchanged from every later exit.
    if (alg_change_ord2(&work, &P, &Q, x, y) != 1) {
        alg_delete(work);
        return so_failed(E, solved);
    }
    alg_expr_node* R = work;
    // The substitution y = u·m with m = e^(−∫P/2) removes the first derivative. For P = 2/x, m is
    // 1/x and y'' + 2y'/x + y = R becomes u'' + u = R·x.
    alg_expr_node* s = alg_integrate(ds_div(alg_copy(P), alg_two()), x);
    // An integral left unevaluated gives no usable m, so the method stops here.
    if (alg_type_is_present(s, TAG_INTEGRAL) || ds_is_error(s)) {
        so_free({s, P, Q, R});
        return so_failed(E, solved);
    }
    // ln|x| from real mode: e^(−s) only has to have the logarithmic
    // derivative −P/2, so the absolute values may go.
    s = so_strip_abs(s);
    alg_expr_node* m = ds_exp(ds_mul(alg_minus_one(), s));
    alg_expr_node* m1 = alg_derivative_d(alg_copy(m), x);
    alg_expr_node* m2 = alg_derivative_d(alg_copy(m1), x);
    alg_expr_node* u = ds_temp(E, x, y);
    alg_expr_node* up = alg_sdif(u);
    alg_expr_node* upp = alg_ddif(u);
    // y = u·m.
    alg_expr_node* Y = ds_mul(alg_copy(u), alg_copy(m));
    // y' and y'' are written out by the product rule with u, u' and u'' as markers, so the new
    // equation has the same shape the solvers expect of y.
    alg_expr_node* Y1 = ds_add(ds_mul(alg_copy(up), alg_copy(m)), ds_mul(alg_copy(u), alg_copy(m1)));
    alg_expr_node* Y2 = ds_add(ds_add(ds_mul(alg_copy(upp), alg_copy(m)), ds_mul(ds_mul(alg_two(), alg_copy(up)), m1)),
                               ds_mul(alg_copy(u), m2));
    alg_expr_node* eq = ds_sub(ds_add(ds_add(Y2, ds_mul(P, Y1)), ds_mul(Q, Y)), R);
    // Dividing by m brings the coefficient of u'' to 1 and lets the u' terms cancel.
    eq = alg_expand(alg_simplify_trig_d(ds_div(eq, alg_copy(m))));
    int s2 = 0;
    // Each solver gives the equation back when it fails, so r can be passed from one to the next.
    alg_expr_node* r = alg_euler(eq, x, u, &s2);
    if (!s2) r = alg_douji_2ord(r, x, u, &s2);
    if (!s2) r = alg_non_linear_y(r, x, u, &s2);
    alg_expr_node* answer = nullptr;
    if (s2) {
        r = alg_check_y_ln(r, u);
        const alg_expr_node* only = ds_is_list(r) && r->count == 1 ? r->first : r;
        // A single explicit u = F is multiplied out to y = F·m. In any other answer, such as a
        // list of several or an implicit relation, u is replaced by y/m.
        if (ds_is_eq(only) && alg_are_same(only->first, u)) {
            answer = ds_list1(ds_eq(alg_copy(y), ds_mul(alg_copy(only->rest->operand), alg_copy(m))));
            alg_delete(r);
        } else {
            alg_expr_node* back = ds_div(alg_copy(y), alg_copy(m));
            answer = ds_subst(r, u, back);
            alg_delete(back);
        }
        answer = alg_check_y_ln(answer, y);
    } else {
        alg_delete(r);
    }
    so_free({m, up, upp});
    // The temporary variable may go only after its last use in the answer has been replaced.
    alg_del_tentative_var(u);
    if (!answer) return so_failed(E, solved);
    alg_delete(E);
    *solved = 1;
    return answer;
}

alg_expr_node* alg_exact_2ord(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved) {
    *solved = 0;
    alg_expr_node* work = alg_copy(E);
    alg_expr_node *P = nullptr, *Q = nullptr;
    if (alg_change_ord2(&work, &P, &Q, x, y) != 1) {
        alg_delete(work);
        return so_failed(E, solved);
    }
    alg_expr_node* R = work;
    // Exact when Q = P': then (y' + P·y)' = R.
    alg_expr_node* gap = alg_expand(alg_simplify_trig_d(ds_sub(alg_derivative_d(alg_copy(P), x), alg_copy(Q))));
    // alg_change_ord2 lets coefficients that contain y pass, so all three parts are tested here.
    // With P = x and Q = 1 the gap is 0, because y'' + x·y' + y is the derivative of y' + x·y.
    const bool exact = !ds_has(P, y) && !ds_has(Q, y) && !ds_has(R, y) && !ds_is_error(gap) &&
                       alg_is_number(gap) && alg_is_numeric_zero(gap);
    alg_delete(gap);
    alg_delete(Q);
    if (!exact) {
        so_free({P, R});
        return so_failed(E, solved);
    }
    alg_expr_node* I = alg_integrate(R, x);
    // The integral becomes part of the first-order equation, so an unevaluated one ends the
    // method.
    if (alg_type_is_present(I, TAG_INTEGRAL) || ds_is_error(I)) {
        so_free({P, I});
        return so_failed(E, solved);
    }
    // y' + P·y = ∫R + C, C the second constant (the first-order solver
    // names its own with the first).
    alg_expr_node* first = ds_sub(ds_add(alg_sdif(y), ds_mul(P, alg_copy(y))), ds_add(I, alg_const2()));
    int s1 = 0;
    alg_expr_node* r = alg_1ord_diffeq(first, x, y, &s1);
    if (!s1) {
        alg_delete(r);
        return so_failed(E, solved);
    }
    // The linear first-order solver may answer a·y + b = 0: y = -b/a.
    auto explicitly = [&](const alg_expr_node* found) -> alg_expr_node* {
        // Null means that the answer stays as it is, here because it is already explicit in y.
        if (ds_is_eq(found) && alg_are_same(found->first, y)) return nullptr;
        alg_expr_node* e = ds_is_eq(found) ? ds_sub(alg_copy(found->first), alg_copy(found->rest->operand))
                                           : alg_copy(found);
        alg_expr_node *a = nullptr, *b = nullptr;
        bool single = false;
        const bool linear = alg_dsolve_linear(e, y, 0, &a, &b, &single);
        alg_delete(e);
        // Only a truly linear form is divided out: a and b must be free of y and a must not be 0.
        if (linear && !ds_has(a, y) && !ds_has(b, y) && !alg_is_numeric_zero(a))
            return ds_eq(alg_copy(y), ds_div(ds_mul(alg_minus_one(), b), a));
        so_free({a, b});
        return nullptr;
    };
    if (ds_is_list(r)) {
        for (int i = 1; i <= r->count; ++i) {
            if (alg_expr_node* y_is = explicitly(alg_operand(r, i))) {
                // The old operand is freed by hand before its slot is overwritten; y_is is a
                // separate tree built from copies, so it survives this.
                alg_delete(alg_operand(r, i));
                alg_set_expression_element(r, i - 1, y_is);
            }
        }
    } else if (alg_expr_node* y_is = explicitly(r)) {
        alg_delete(r);
        r = ds_list1(y_is);
    }
    alg_delete(E);
    *solved = 1;
    return r;
}
