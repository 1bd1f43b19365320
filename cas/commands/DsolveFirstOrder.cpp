/*
 * Solves a first-order equation given as an expression E in y' that stands for E = 0, by trying a
 * row of closed-form methods until one succeeds. A method reads E as a·y' + b and works on f =
 * b/a, so the equation it solves is y' + f = 0. Several methods only change variables and pass the
 * new equation to the separation or homogeneous solver, then put the old variables back. E is
 * owned by the solver called: on success it is freed and the answer returned with *solved = 1, on
 * failure E itself comes back with *solved = 0. Answers contain const(c), and the counter is not
 * advanced here.
 */
#include "cas/commands/DsolveFirstOrder.h"

#include <initializer_list>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/TrigCollect.h"
#include "cas/algebra/TrigExpand.h"
#include "cas/commands/DerivativeMarks.h"
#include "cas/commands/DsolveCommon.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/FactorDriver.h"
#include "cas/solve/FactorLite.h"

namespace {

// E read as a·y' + b: f = b/a (new) when E is linear in y' and neither part
// holds y'; *single when E is a·y' alone (the equation y' = 0).
bool fo_probe(const alg_expr_node* E, const alg_expr_node* y, alg_expr_node** f, bool* single) {
    alg_expr_node *a = nullptr, *b = nullptr;
    *f = nullptr;
    // The caller owns *f after a true result, also when *single is set, so it must free f even in
    // the y' = 0 case. After a false result *f stays null.
    if (!alg_dsolve_linear(E, y, 1, &a, &b, single)) return false;
    alg_expr_node* yp = alg_sdif(y);
    // A coefficient that still holds y' means E is not really linear in it, and a zero a would
    // make b/a a division by zero. Both are turned down before the quotient is built.
    const bool marker = ds_has(a, yp) || ds_has(b, yp) || alg_is_numeric_zero(a);
    alg_delete(yp);
    if (marker) {
        alg_delete(a);
        alg_delete(b);
        return false;
    }
    *f = ds_div(b, a);
    return true;
}

// Two forms of the y' = 0 answer: the expression y − const(c), read as equal to zero, and the list
// holding y = const(c). The separation solver uses the first, which lets fo_back substitute into
// it like into any other implicit answer.
alg_expr_node* fo_y_minus_c(const alg_expr_node* y) { return ds_sub(alg_copy(y), alg_const1()); }
alg_expr_node* fo_list_y_is_c(const alg_expr_node* y) { return ds_list1(ds_eq(alg_copy(y), alg_const1())); }

// E is freed here, so the answer must be complete and must not borrow nodes from E when this is
// called.
alg_expr_node* fo_solved(alg_expr_node* E, alg_expr_node* answer, int* solved) {
    alg_delete(E);
    *solved = 1;
    return answer;
}

// Hands E back untouched so that the caller can offer the same tree to the next method.
alg_expr_node* fo_failed(alg_expr_node* E, int* solved) {
    *solved = 0;
    return E;
}

// Zero by value: the exact test comes first, then a simplified copy is approximated. This catches
// forms such as √2·√2 − 2 should they arrive unevaluated. An expression that keeps free symbols
// after approximation counts as not zero. e is borrowed.
bool fo_is_zero_value(const alg_expr_node* e) {
    if (alg_is_numeric_zero(e)) return true;
    alg_expr_node* v = alg_approximate(alg_simplify_d(alg_copy(e)));
    const bool zero = alg_is_numeric_zero(v) != 0;
    alg_delete(v);
    return zero;
}

// Class of a power base for the separation test: 4 the constant e, 1 in y
// only, 2 in x only, 3 in both, 0 in neither.
int fo_base_class(const alg_expr_node* b, const alg_expr_node* x, const alg_expr_node* y) {
    // The numbers matter to fo_power_part, which tests them for being odd: 1 and 3 hold y, 2 and 4
    // do not. A symbol other than x and y is a parameter and gets 0.
    if (b->tag == TAG_E) return 4;
    if (b->tag == TAG_SYMBOL) return alg_are_same(b, y) ? 1 : alg_are_same(b, x) ? 2 : 0;
    const bool hy = ds_has(b, y), hx = ds_has(b, x);
    return hy && hx ? 3 : hy ? 1 : hx ? 2 : 0;
}

// Separation of a power: 1 y-part, 2 x-part, 0 fails.
int fo_power_part(const alg_expr_node* p, const alg_expr_node* x, const alg_expr_node* y) {
    // Traced cases: y^2 has class 1 and gives 1; e^y goes from 4 to 5 and gives 1; e^x stays 4 and
    // gives 2; 2^y goes from 0 to 1 and gives 1; x^y and (x+y)^2 give 0. A power free of both
    // variables, such as a^2, counts as x-part.
    int cls = fo_base_class(p->first, x, y);
    const alg_expr_node* ex = p->rest->operand;
    if (ds_has(ex, y)) {
        if (cls == 0 || cls == 1) cls = 1;
        else if (cls == 4) cls = 5;
        else return 0;
    }
    // With x in the exponent, an odd class means y is in the base or the exponent too, so e^(x+y)
    // fails here. It has to be split into e^x·e^y beforehand.
    if (ds_has(ex, x)) return cls % 2 == 1 ? 0 : 2;
    if (cls == 1 || cls == 5) return 1;
    if (cls == 3) return 0;
    return 2;
}

// Replaces u (a helper variable) by back in the answer, or fails cleanly.
alg_expr_node* fo_back(alg_expr_node* answer, const alg_expr_node* u, const alg_expr_node* back) {
    return ds_subst(answer, u, back);
}

// Separation in x and u of the expression u' + rest (rest consumed).
alg_expr_node* fo_separate_in(alg_expr_node* rest, const alg_expr_node* x, const alg_expr_node* u, int* solved) {
    // Returns null when the separation fails, since the equation built here is of no use to the
    // caller; E of the calling solver is not involved. rest is consumed either way.
    alg_expr_node* eq = ds_add(alg_sdif(u), rest);
    alg_expr_node* r = alg_hensuubunnri_1ord(eq, x, u, solved);
    if (!*solved) {
        alg_delete(r);
        return nullptr;
    }
    return r;
}

} // namespace

// Splits f into a y-part and an x-part so that y' + f = 0 becomes P dy = Q dx, with P = 1/(y-part)
// and Q = −(x-part). For f = −x·y the factors give P = 1/y and Q = x. f is consumed whatever the
// result, and P and Q stay null when 0 is returned.
int alg_hensuubunnri(alg_expr_node* f, alg_expr_node** P, alg_expr_node** Q, const alg_expr_node* x,
                     const alg_expr_node* y) {
    *P = *Q = nullptr;
    auto yPart = [&]() {
        *P = ds_div(alg_one(), alg_copy(f));
        *Q = alg_minus_one();
    };
    auto xPart = [&]() {
        *P = alg_one();
        *Q = ds_mul(alg_minus_one(), alg_copy(f));
    };
    int ok = 1;
    if (f->tag == TAG_SYMBOL) {
        if (alg_are_same(f, y)) yPart();
        else xPart();
    } else if (f->tag == TAG_TIMES) {
        alg_expr_node* p = alg_one();
        // The minus sign from moving f to the other side is put into q at the start, so constant
        // factors and x-factors are simply multiplied on.
        alg_expr_node* q = alg_minus_one();
        for (int i = 1; i <= f->count && ok; ++i) {
            const alg_expr_node* factor = alg_operand(f, i);
            if (ds_has(factor, y)) {
                if (ds_has(factor, x)) {
                    if (factor->tag == TAG_POWER && factor->count == 2 && fo_power_part(factor, x, y) == 1) {
                        p = ds_div(p, alg_copy(factor));
                        continue;
                    }
                    ok = 0;
                } else {
                    p = ds_div(p, alg_copy(factor));
                }
            } else {
                q = ds_mul(q, alg_copy(factor));
            }
        }
        if (ok) {
            *P = p;
            *Q = q;
        } else {
            alg_delete(p);
            alg_delete(q);
        }
    } else if (f->tag == TAG_POWER) {
        if (f->count != 2) ok = 0;
        else {
            const int part = fo_power_part(f, x, y);
            if (part == 1) yPart();
            else if (part == 2) xPart();
            else ok = 0;
        }
    } else {
        // Sums and function calls are not taken apart: one that holds both variables fails. x·y +
        // x therefore separates only if it arrives factored as x·(y + 1).
        const bool hy = ds_has(f, y), hx = ds_has(f, x);
        if (hy && hx) ok = 0;
        else if (hy) yPart();
        else xPart();
    }
    alg_delete(f);
    return ok;
}

// Separation of variables. The answer is the expression ∫P dy − (const(c) + ∫Q dx), read as equal
// to zero; for y' = x·y this is ln(y) − const(c) − x²/2, up to how the logarithm is written. An
// integral that cannot be done stays in the answer, so callers that do not want one must look for
// it.
alg_expr_node* alg_hensuubunnri_1ord(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved) {
    *solved = 0;
    alg_expr_node* f = nullptr;
    bool single = false;
    if (!fo_probe(E, y, &f, &single)) return fo_failed(E, solved);
    if (single) {
        alg_delete(f);
        return fo_solved(E, fo_y_minus_c(y), solved);
    }
    // Sums inside trigonometric functions and exponents mix x and y in one factor, which the
    // separation test refuses, so they are expanded into products first.
    f = alg_expand_power_exp_plus(trig_expand(f));
    // Exponentials stand in as plain variables so that the light factoring
    // can take them apart.
    {
        alg_expr_node* T1 = ds_temp(f, x, y);
        alg_expr_node* ex = ds_exp(alg_copy(x));
        f = ds_subst_plain(f, ex, T1);
        // T1 is among the names to avoid, which keeps the two helpers distinct; otherwise e^x and
        // e^y could not be told apart when they are put back.
        alg_expr_node* T2 = ds_temp(f, x, T1);
        alg_expr_node* ey = ds_exp(alg_copy(y));
        f = ds_subst_plain(f, ey, T2);
        f = alg_factor_lite(alg_evaluate_node(f));
        f = ds_subst(f, T1, ex);
        f = ds_subst(f, T2, ey);
        // Putting e^x and e^y back evaluates the tree, which can bring a sum into one exponent
        // again, so exponentials are split once more before the test.
        f = alg_expand_power_exp_plus(f);
        alg_del_tentative_var(T1);
        alg_del_tentative_var(T2);
        alg_delete(ex);
        alg_delete(ey);
    }
    alg_expr_node *P = nullptr, *Q = nullptr;
    if (ds_is_error(f) || !alg_hensuubunnri(f, &P, &Q, x, y)) return fo_failed(E, solved);
    alg_expr_node* answer = ds_sub(alg_integrate(P, y), ds_add(alg_const1(), alg_integrate(Q, x)));
    return fo_solved(E, answer, solved);
}

namespace {

// A second opinion on a Bernoulli answer that holds an integral or a
// trigonometric function: the homogeneous solver may give a closed form.
alg_expr_node* alg_check_after_ber(alg_expr_node* answer, const alg_expr_node* E, const alg_expr_node* x,
                                   const alg_expr_node* y) {
    // The Bernoulli answer stands unless the homogeneous solver succeeds on a copy of E. That
    // solver drops results with an unevaluated integral, so a replacement does not bring one in.
    if (!alg_type_is_present(answer, TAG_INTEGRAL) && !alg_type_is_present3(answer, TAG_SIN, TAG_COS, TAG_TAN))
        return answer;
    int other = 0;
    alg_expr_node* h = alg_douji_1ord(alg_copy(E), x, y, &other);
    if (!other) {
        alg_delete(h);
        return answer;
    }
    alg_delete(answer);
    return h;
}

} // namespace

// Handles y' + P·y = N·y^n, including the linear equation as n = 0. With v = y^(1−n) the equation
// is linear in v, and v = m·((1−n)·∫N/m dx + const(c)) where m = e^((n−1)·∫P dx). For y' + y − y²
// = 0: P = 1, n = 2, N = 1, m = e^x, the particular part is 1, and the answer is 1/y − (1 +
// const(c)·e^x).
alg_expr_node* alg_bernouille(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved) {
    *solved = 0;
    alg_expr_node* f = nullptr;
    bool single = false;
    if (!fo_probe(E, y, &f, &single)) return fo_failed(E, solved);
    if (single) {
        alg_delete(f);
        return fo_solved(E, fo_list_y_is_c(y), solved);
    }
    alg_expr_node* p = alg_simplify_d(f);
    // The entries read below are pairs of an exponent of y and its coefficient. Two are required,
    // one with exponent 1; a missing free term is supplied as a zero entry, so y' + P·y = 0 still
    // passes with n = 0 and N = 0.
    alg_expr_node* list = alg_make_dsolve_list(p, y, 0);
    alg_delete(p);
    bool ok = ds_is_list(list) && list->count == 2;
    const alg_expr_node *p1 = nullptr, *p2 = nullptr;
    if (ok) {
        p1 = list->first;
        p2 = list->rest->operand;
        // The coefficients may hold x but not y, and the exponents must be free of x, because n is
        // treated as a constant in the integrals.
        ok = ds_is_list(p1) && p1->count == 2 && ds_is_list(p2) && p2->count == 2 &&
             (alg_is_numeric_one(p1->first) || alg_is_numeric_one(p2->first)) && !ds_has(p1->rest->operand, y) &&
             !ds_has(p2->rest->operand, y) && !ds_has(p1->first, x) && !ds_has(p2->first, x);
    }
    if (!ok) {
        alg_delete(list);
        return fo_failed(E, solved);
    }
    const alg_expr_node* linear = alg_is_numeric_one(p1->first) ? p1 : p2;
    const alg_expr_node* other = linear == p1 ? p2 : p1;
    alg_expr_node* P = alg_copy(linear->rest->operand);
    alg_expr_node* n = alg_copy(other->first);
    // The second term changes sign as it moves to the right-hand side. The copies are taken before
    // the list is freed, since p1, p2, linear and other point into it.
    alg_expr_node* N = alg_comden(ds_mul(alg_minus_one(), alg_copy(other->rest->operand)));
    alg_delete(list);
    // y' + P·y = N·y^n.
    alg_expr_node* m = ds_exp(ds_mul(ds_sub(alg_copy(n), alg_one()), alg_integrate(P, x)));
    alg_expr_node* J = alg_integrate(ds_div(N, alg_copy(m)), x);
    alg_expr_node* oneMinusN = ds_sub(alg_one(), n);
    alg_expr_node* lhs = ds_pow(alg_copy(y), alg_copy(oneMinusN));
    alg_expr_node* particular = ds_mul(ds_mul(oneMinusN, alg_copy(m)), J);
    alg_expr_node* answer = ds_sub(lhs, ds_add(particular, ds_mul(alg_const1(), m)));
    // The check runs while E is still alive, as arguments are evaluated before fo_solved frees it.
    return fo_solved(E, alg_check_after_ber(answer, E, x, y), solved);
}

// Tries two changes of variable on y' + f = 0. With y = x·u, y' = u + x·u' gives u' + (g + u)/x =
// 0, where g is f in the new variable. For y' = (x + y)/x, g = −(1 + u), so u' = 1/x and the
// answer is y/x − const(c) − ln(x), up to the form of the logarithm.
alg_expr_node* alg_douji_1ord(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved) {
    *solved = 0;
    alg_expr_node* f = nullptr;
    bool single = false;
    if (!fo_probe(E, y, &f, &single)) return fo_failed(E, solved);
    if (single) {
        alg_delete(f);
        return fo_solved(E, fo_y_minus_c(y), solved);
    }
    alg_expr_node* u = ds_temp(E, x, y);
    alg_expr_node* answer = nullptr;
    {
        // y = x·u.
        alg_expr_node* xu = ds_mul(alg_copy(x), alg_copy(u));
        alg_expr_node* g = alg_factor_lite(alg_expand2(ds_subst(alg_copy(f), y, xu)));
        alg_delete(xu);
        if (!ds_has(g, y) && !ds_is_error(g)) {
            int s = 0;
            alg_expr_node* r = fo_separate_in(ds_div(ds_add(g, alg_copy(u)), alg_copy(x)), x, u, &s);
            // An answer with an open integral is dropped, which lets the second substitution and
            // then the later solvers try for a closed form.
            if (r && alg_type_is_present(r, TAG_INTEGRAL)) {
                alg_delete(r);
                r = nullptr;
            }
            if (r) {
                alg_expr_node* back = ds_div(alg_copy(y), alg_copy(x));
                answer = fo_back(r, u, back);
                alg_delete(back);
            }
        } else {
            alg_delete(g);
        }
    }
    if (!answer) {
        // y = u − x.
        alg_expr_node* ux = ds_sub(alg_copy(u), alg_copy(x));
        alg_expr_node* g = alg_factor_lite(ds_subst(alg_copy(f), y, ux));
        alg_delete(ux);
        // Here u = x + y, so y' = u' − 1 and the equation becomes u' + g − 1 = 0. It separates
        // when f depends on x and y through their sum.
        if (!ds_has(g, y) && !ds_is_error(g)) {
            int s = 0;
            alg_expr_node* r = fo_separate_in(ds_sub(g, alg_one()), x, u, &s);
            if (r && alg_type_is_present(r, TAG_INTEGRAL)) {
                alg_delete(r);
                r = nullptr;
            }
            if (r) {
                alg_expr_node* back = ds_add(alg_copy(y), alg_copy(x));
                answer = fo_back(r, u, back);
                alg_delete(back);
            }
        } else {
            alg_delete(g);
        }
    }
    alg_delete(f);
    alg_del_tentative_var(u);
    if (!answer) return fo_failed(E, solved);
    return fo_solved(E, answer, solved);
}

namespace {

// L = p·x + q·y + r with p, q, r free of x and y.
bool alg_check_sim(const alg_expr_node* L, alg_expr_node** p, alg_expr_node** q, alg_expr_node** r,
                   const alg_expr_node* x, const alg_expr_node* y) {
    *p = *q = *r = nullptr;
    alg_expr_node *a = nullptr, *b = nullptr;
    // Linearity is tested in x first and then in y on what is left. The coefficient of x can still
    // hold y, as in x·y + 1, so the three parts are checked for both variables afterwards. The
    // outputs stay null on failure.
    if (!alg_dsolve_linear(L, x, 0, &a, &b, nullptr)) return false;
    alg_expr_node *c = nullptr, *d = nullptr;
    if (!alg_dsolve_linear(b, y, 0, &c, &d, nullptr)) {
        alg_delete(a);
        alg_delete(b);
        return false;
    }
    alg_delete(b);
    for (alg_expr_node* t : {a, c, d})
        if (ds_has(t, x) || ds_has(t, y)) {
            alg_delete(a);
            alg_delete(c);
            alg_delete(d);
            return false;
        }
    *p = a;
    *q = c;
    *r = d;
    return true;
}

} // namespace

// Handles f = (p1·x + q1·y + r1)/(p2·x + q2·y + r2). If the two lines cross, the origin is moved
// to the crossing point and the homogeneous solver takes over; if they are parallel, u = p2·x +
// q2·y makes the equation separable.
alg_expr_node* alg_simul_douji_1ord(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved) {
    *solved = 0;
    alg_expr_node* f = nullptr;
    bool single = false;
    if (!fo_probe(E, y, &f, &single)) return fo_failed(E, solved);
    if (single) {
        alg_delete(f);
        return fo_solved(E, fo_list_y_is_c(y), solved);
    }
    alg_expr_node *N = nullptr, *D = nullptr;
    alg_comden_num_den(f, &N, &D);
    alg_expr_node *p1 = nullptr, *q1 = nullptr, *r1 = nullptr, *p2 = nullptr, *q2 = nullptr, *r2 = nullptr;
    const bool ok =
        !alg_is_numeric_one(D) && alg_check_sim(N, &p1, &q1, &r1, x, y) && alg_check_sim(D, &p2, &q2, &r2, x, y);
    if (!ok) {
        for (alg_expr_node* t : {N, D, p1, q1, r1, p2, q2, r2}) alg_delete(t);
        return fo_failed(E, solved);
    }
    alg_expr_node* det = ds_sub(ds_mul(alg_copy(p1), alg_copy(q2)), ds_mul(alg_copy(p2), alg_copy(q1)));
    alg_expr_node* answer = nullptr;
    // The determinant is tested by value: one that only simplifies to zero
    // must take the parallel case, not divide by zero.
    if (!fo_is_zero_value(det)) {
        // Cramer's rule for the point where both lines are zero. For (x + y − 3)/(x − y + 1) the
        // determinant is −2, x0 = 1 and y0 = 2, and both lines do vanish there.
        alg_expr_node* x0 = ds_div(ds_mul(alg_minus_one(), ds_sub(ds_mul(alg_copy(r1), alg_copy(q2)),
                                                                   ds_mul(alg_copy(r2), alg_copy(q1)))),
                                   alg_copy(det));
        alg_expr_node* y0 = ds_div(ds_mul(alg_minus_one(), ds_sub(ds_mul(alg_copy(r2), alg_copy(p1)),
                                                                   ds_mul(alg_copy(r1), alg_copy(p2)))),
                                   alg_copy(det));
        alg_expr_node* xs = ds_add(alg_copy(x), alg_copy(x0));
        alg_expr_node* ys = ds_add(alg_copy(y), alg_copy(y0));
        // The constants r1 and r2 cancel under this shift. x is replaced without evaluation and
        // the tree is evaluated once with the replacement of y.
        alg_expr_node* Ns = ds_subst(ds_subst_plain(alg_copy(N), x, xs), y, ys);
        alg_expr_node* Ds = ds_subst(ds_subst_plain(alg_copy(D), x, xs), y, ys);
        int s = 0;
        alg_expr_node* r = alg_douji_1ord(ds_add(ds_div(Ns, Ds), alg_sdif(y)), x, y, &s);
        if (s) {
            // The answer is in shifted coordinates, so x − x0 and y − y0 go back in; this is the
            // inverse of the shift above.
            alg_expr_node* xb = ds_sub(alg_copy(x), alg_copy(x0));
            alg_expr_node* yb = ds_sub(alg_copy(y), alg_copy(y0));
            r = ds_subst_plain(r, x, xb);
            r = ds_subst(r, y, yb);
            alg_delete(xb);
            alg_delete(yb);
            answer = r;
        } else {
            alg_delete(r);
        }
        for (alg_expr_node* t : {x0, y0, xs, ys}) alg_delete(t);
    } else if (!fo_is_zero_value(p2)) {
        alg_expr_node* u = ds_temp(E, x, y);
        alg_expr_node* num = ds_add(ds_mul(ds_div(alg_copy(p1), alg_copy(p2)), alg_copy(u)), alg_copy(r1));
        alg_expr_node* den = ds_add(alg_copy(u), alg_copy(r2));
        alg_expr_node* rest =
            ds_mul(alg_minus_one(), ds_sub(alg_copy(p2), ds_mul(alg_copy(q2), ds_div(num, den))));
        int s = 0;
        alg_expr_node* r = fo_separate_in(rest, x, u, &s);
        if (r) {
            alg_expr_node* back = ds_add(ds_mul(alg_copy(p2), alg_copy(x)), ds_mul(alg_copy(q2), alg_copy(y)));
            answer = fo_back(r, u, back);
            alg_delete(back);
        }
        alg_del_tentative_var(u);
    }
    for (alg_expr_node* t : {N, D, p1, q1, r1, p2, q2, r2, det}) alg_delete(t);
    if (!answer) return fo_failed(E, solved);
    return fo_solved(E, answer, solved);
}

// Covers f that separates in u = x·y, or failing that in u = y − x. Unlike the homogeneous solver,
// it accepts answers that keep an unevaluated integral.
alg_expr_node* alg_douji_1ord_xy(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved) {
    *solved = 0;
    alg_expr_node* f = nullptr;
    bool single = false;
    if (!fo_probe(E, y, &f, &single)) return fo_failed(E, solved);
    if (single) {
        alg_delete(f);
        return fo_solved(E, fo_y_minus_c(y), solved);
    }
    alg_expr_node* u = ds_temp(E, x, y);
    alg_expr_node* answer = nullptr;
    {
        alg_expr_node* ux = ds_div(alg_copy(u), alg_copy(x));
        alg_expr_node* g = alg_factor_lite(alg_expand2(ds_subst(alg_copy(f), y, ux)));
        alg_delete(ux);
        if (!ds_has(g, y) && !ds_is_error(g)) {
            // (u' − u/x)/x + g, separated after multiplying through by x.
            alg_expr_node* rest = ds_sub(ds_mul(g, alg_copy(x)), ds_div(alg_copy(u), alg_copy(x)));
            int s = 0;
            alg_expr_node* r = fo_separate_in(rest, x, u, &s);
            if (r) {
                alg_expr_node* back = ds_mul(alg_copy(y), alg_copy(x));
                answer = fo_back(r, u, back);
                alg_delete(back);
            }
        } else {
            alg_delete(g);
        }
    }
    if (!answer) {
        alg_expr_node* ux = ds_add(alg_copy(u), alg_copy(x));
        alg_expr_node* g = alg_factor_lite(ds_subst(alg_copy(f), y, ux));
        alg_delete(ux);
        // y = u + x gives y' = u' + 1, so the equation to separate is u' + g + 1 = 0.
        if (!ds_has(g, y) && !ds_is_error(g)) {
            int s = 0;
            alg_expr_node* r = fo_separate_in(ds_add(g, alg_one()), x, u, &s);
            if (r) {
                alg_expr_node* back = ds_sub(alg_copy(y), alg_copy(x));
                answer = fo_back(r, u, back);
                alg_delete(back);
            }
        } else {
            alg_delete(g);
        }
    }
    alg_delete(f);
    alg_del_tentative_var(u);
    if (!answer) return fo_failed(E, solved);
    return fo_solved(E, answer, solved);
}

// Handles y' = −k·L^n with L linear in x and y, n a number and k constant, through u = L. For y' =
// (x + 2y)²: k = −1, the derivatives of L are 1 and 2, and the equation becomes u' − 2u² − 1 = 0.
alg_expr_node* alg_douji_1ord_x_plus_y(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y,
                                       int* solved) {
    *solved = 0;
    alg_expr_node* f = nullptr;
    bool single = false;
    if (!fo_probe(E, y, &f, &single)) return fo_failed(E, solved);
    if (single) {
        alg_delete(f);
        return fo_solved(E, fo_y_minus_c(y), solved);
    }
    // f = k·g with k free of y.
    alg_expr_node* k = alg_one();
    alg_expr_node* g = nullptr;
    if (f->tag == TAG_TIMES) {
        alg_expr_node* rest = alg_one();
        for (int i = 1; i <= f->count; ++i) {
            const alg_expr_node* t = alg_operand(f, i);
            if (ds_has(t, y)) rest = ds_mul(rest, alg_copy(t));
            else k = ds_mul(k, alg_copy(t));
        }
        g = rest;
    } else {
        g = alg_copy(f);
    }
    alg_delete(f);
    if (g->tag == TAG_PLUS) {
        // The isolating solve may have expanded the power.
        alg_expr_node* factored = alg_factor(alg_copy(g));
        // -(x+2y)^2 factors as a constant times the power: the constant
        // joins k.
        if (factored && factored->tag == TAG_TIMES) {
            alg_expr_node* power = nullptr;
            alg_expr_node* constant = alg_one();
            bool ok = true;
            for (int i = 1; i <= factored->count && ok; ++i) {
                const alg_expr_node* t = alg_operand(factored, i);
                // One power is accepted and constants are gathered; a second power or another
                // factor with x or y ends the attempt, and then g stays the unfactored sum.
                if (!ds_has(t, y) && !ds_has(t, x)) constant = ds_mul(constant, alg_copy(t));
                else if (!power && t->tag == TAG_POWER) power = alg_copy(t);
                else ok = false;
            }
            if (ok && power) {
                alg_delete(factored);
                factored = power;
                k = ds_mul(k, constant);
            } else {
                alg_delete(power);
                alg_delete(constant);
            }
        }
        if (factored && factored->tag == TAG_POWER) {
            alg_delete(g);
            g = factored;
        } else {
            alg_delete(factored);
        }
    }
    alg_expr_node* answer = nullptr;
    if (g->tag == TAG_POWER && g->count == 2 && alg_is_number(g->rest->operand) && !ds_has(k, x)) {
        const alg_expr_node* L = g->first;
        alg_expr_node* Lx = alg_derivative_d(alg_copy(L), x);
        alg_expr_node* Ly = alg_derivative_d(alg_copy(L), y);
        // Partial derivatives free of x and y show that L is linear in both. L points into g, so g
        // may be freed only after L has been put back for u.
        if (!ds_has(Lx, x) && !ds_has(Lx, y) && !ds_has(Ly, x) && !ds_has(Ly, y)) {
            alg_expr_node* u = ds_temp(E, x, y);
            alg_expr_node* rest = ds_sub(ds_mul(ds_mul(alg_copy(Ly), alg_copy(k)),
                                                ds_pow(alg_copy(u), alg_copy(g->rest->operand))),
                                         alg_copy(Lx));
            int s = 0;
            alg_expr_node* r = fo_separate_in(rest, x, u, &s);
            if (r) answer = fo_back(r, u, L);
            alg_del_tentative_var(u);
        }
        alg_delete(Lx);
        alg_delete(Ly);
    }
    alg_delete(k);
    alg_delete(g);
    if (!answer) return fo_failed(E, solved);
    return fo_solved(E, answer, solved);
}

// Reads the equation as M dx + N dy = 0 with f = M/N, and looks for an integrating factor in x
// alone or y alone. With M = −y and N = x, D = −2 and D/N = −2/x give mu = x^(−2), and the answer
// is y/x − const(c). y' = 0 is left unsolved here, as the separation solver at the head of the
// chain takes it.
alg_expr_node* alg_kanzen(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved) {
    *solved = 0;
    alg_expr_node* f = nullptr;
    bool single = false;
    if (!fo_probe(E, y, &f, &single) || single) {
        alg_delete(f);
        return fo_failed(E, solved);
    }
    alg_expr_node *M = nullptr, *N = nullptr;
    alg_comden_num_den(alg_simplify_d(f), &M, &N);
    alg_expr_node* D = alg_simplify_d(ds_sub(alg_derivative_d(alg_copy(M), y), alg_derivative_d(alg_copy(N), x)));
    alg_expr_node* mu = nullptr;
    // D is the difference of the partial derivatives M_y − N_x. Zero means the equation is exact
    // already; otherwise D/N free of y gives mu = e^(∫D/N dx), and D/M free of x gives mu =
    // e^(−∫D/M dy).
    if (fo_is_zero_value(D)) {
        mu = alg_one();
    } else {
        alg_expr_node* g = alg_simplify_d(ds_div(alg_copy(D), alg_copy(N)));
        if (!ds_has(g, y)) {
            mu = ds_exp(alg_integrate(g, x));
        } else {
            alg_delete(g);
            alg_expr_node* h = alg_simplify_d(ds_div(alg_copy(D), alg_copy(M)));
            if (!ds_has(h, x)) mu = ds_exp(ds_mul(alg_minus_one(), alg_integrate(alg_expand2(h), y)));
            else alg_delete(h);
        }
    }
    alg_delete(D);
    if (!mu) {
        alg_delete(M);
        alg_delete(N);
        return fo_failed(E, solved);
    }
    M = ds_mul(M, alg_copy(mu));
    N = ds_mul(N, mu);
    alg_expr_node* F = alg_integrate(M, x);
    // F already accounts for M, so G adds what is missing from N, the part that depends on y alone
    // once the equation is exact.
    alg_expr_node* G = alg_integrate(ds_sub(N, alg_derivative_d(alg_copy(F), y)), y);
    return fo_solved(E, ds_sub(ds_add(F, G), alg_const1()), solved);
}

namespace {

// T rewritten in v: its terms with y taken as multiples of G.
alg_expr_node* alg_henkan_subs(alg_expr_node* T, const alg_expr_node* y, const alg_expr_node* G,
                               const alg_expr_node* v) {
    alg_expr_node* withY = alg_zero();
    alg_expr_node* without = alg_zero();
    if (T->tag == TAG_PLUS) {
        for (int i = 1; i <= T->count; ++i) {
            const alg_expr_node* t = alg_operand(T, i);
            if (ds_has(t, y)) withY = ds_add(withY, alg_copy(t));
            else without = ds_add(without, alg_copy(t));
        }
    } else if (ds_has(T, y)) {
        withY = ds_add(withY, alg_copy(T));
    } else {
        without = ds_add(without, alg_copy(T));
    }
    alg_delete(T);
    // If the y-terms are together a(x)·G, the quotient leaves a(x)·v. If they are not, y remains
    // in the result, and the caller finds it there and gives up.
    return ds_add(ds_mul(ds_div(withY, alg_copy(G)), alg_copy(v)), without);
}

} // namespace

// Changes the dependent variable to v = G(y), where G is the integral of the y-part of the
// denominator of f. For y' = (x + y²)/(2y), G = y²/2 and the new equation is v' − v − x/2 = 0,
// which is linear. It then runs the solver chain on v; this method is not in that chain, so it
// does not call itself again.
alg_expr_node* alg_henkan_1_ord(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved) {
    *solved = 0;
    alg_expr_node* f = nullptr;
    bool single = false;
    if (!fo_probe(E, y, &f, &single)) return fo_failed(E, solved);
    if (single) {
        alg_delete(f);
        return fo_solved(E, fo_list_y_is_c(y), solved);
    }
    if (alg_type_is_present2(f, TAG_TAN, TAG_TANH)) f = trig_convert_tan(f);
    alg_expr_node *Nm = nullptr, *Dn = nullptr;
    alg_comden_num_den(f, &Nm, &Dn);
    alg_expr_node *P = nullptr, *Q = nullptr;
    if (alg_is_numeric_one(Dn) || !alg_hensuubunnri(Dn, &P, &Q, x, y)) {
        // The separation consumes Dn, but it is skipped when Dn is 1, so Dn has to be freed here
        // in that case alone.
        if (alg_is_numeric_one(Dn)) alg_delete(Dn);
        alg_delete(Nm);
        return fo_failed(E, solved);
    }
    // Q carries a minus sign, so Nm/Q is already the right-hand side of v' = T.
    alg_expr_node* T = ds_div(Nm, Q);
    alg_expr_node* G = alg_integrate(ds_div(alg_one(), P), y);
    alg_expr_node* answer = nullptr;
    if (!alg_type_is_present(G, TAG_INTEGRAL) && !ds_is_error(G)) {
        alg_expr_node* v = ds_temp(E, x, y);
        T = alg_henkan_subs(T, y, G, v);
        T = ds_subst(T, G, v);
        if (!ds_has(T, y)) {
            int s = 0;
            alg_expr_node* r = alg_1ord_diffeq(ds_sub(alg_sdif(v), T), x, v, &s);
            // T was consumed when the equation for v was built; clearing it keeps the alg_delete
            // below from freeing it twice.
            T = nullptr;
            if (s) answer = ds_subst(r, v, G);
            else alg_delete(r);
        }
        alg_delete(T);
        alg_del_tentative_var(v);
    } else {
        alg_delete(T);
    }
    alg_delete(G);
    if (!answer) return fo_failed(E, solved);
    return fo_solved(E, answer, solved);
}

// Accepts equations that are exact as they stand and tries no integrating factor. It takes E to be
// y' + q with coefficient 1: for 2y' + x, y' is left after the subtraction and the method
// declines. The answer is an equation with const(c) on the right, not an expression.
alg_expr_node* alg_exact_1_ord(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved) {
    *solved = 0;
    // The difference takes its operands (the sum rules may free y' as they
    // cancel it): y' is looked for in it through a copy of its own.
    alg_expr_node* yp = alg_sdif(y);
    alg_expr_node* q = alg_simplify_d(ds_sub(alg_copy(E), alg_copy(yp)));
    const bool derivativeLeft = ds_has(q, yp);
    alg_delete(yp);
    if (derivativeLeft) {
        alg_delete(q);
        return fo_failed(E, solved);
    }
    alg_expr_node *M = nullptr, *N = nullptr;
    alg_comden_num_den(q, &M, &N);
    alg_expr_node* D = alg_simplify_d(ds_sub(alg_derivative_d(alg_copy(M), y), alg_derivative_d(alg_copy(N), x)));
    const bool exact = alg_is_numeric_zero(D) != 0;
    alg_delete(D);
    if (!exact) {
        alg_delete(M);
        alg_delete(N);
        return fo_failed(E, solved);
    }
    alg_expr_node* F = alg_integrate(M, x);
    alg_expr_node* G = alg_integrate(ds_sub(N, alg_derivative_d(alg_copy(F), y)), y);
    return fo_solved(E, ds_eq(ds_add(G, F), alg_const1()), solved);
}

alg_expr_node* alg_1ord_diffeq(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved) {
    using Solver = alg_expr_node* (*)(alg_expr_node*, const alg_expr_node*, const alg_expr_node*, int*);
    // The order sets which form of answer is returned, as the first success ends the search.
    // Separation comes first and also takes y' = 0, and the integrating-factor method comes last.
    static const Solver chain[] = {alg_hensuubunnri_1ord, alg_bernouille,       alg_douji_1ord,
                                   alg_simul_douji_1ord,  alg_douji_1ord_xy,   alg_douji_1ord_x_plus_y,
                                   alg_kanzen};
    *solved = 0;
    for (Solver s : chain) {
        // E is either the answer or, after a failure, the same equation for the next solver, so a
        // solver in this table must give E back when it fails. If none succeeds, the caller
        // receives the equation with *solved = 0.
        E = s(E, x, y, solved);
        if (*solved) return alg_check_y_ln(E, y);
    }
    return E;
}
