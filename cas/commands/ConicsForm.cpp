/*
 * Turns an equation in two variables into a chosen or requested normal form of its conic.
 * alg_conics_main checks the form number, cf_prepare reduces the input to a polynomial, and
 * cf_coefficients reads A to F of A·x² + B·x·y + C·y² + D·x + E·y + F from it. Their doubled
 * matrix is given a fixed sign and classified by cf_classify, and cf_choose_form builds the
 * equation for that class or refuses the request. The result is a list of the six coefficients,
 * the form number and the equation, or a plot request passed to alg_conics_graph. Finished sides
 * carry ALG_KEEP_FORM, which the ordering step reads to leave them alone.
 */
#include "cas/commands/ConicsForm.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/EquationToExpression.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/SignTests.h"
#include "cas/algebra/Simplify.h"
#include "cas/algebra/TrigSimplify.h"
#include "cas/commands/ConicsGraph.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/FactorDriver.h"

namespace {

// Comparison codes of the CAS.
constexpr int kCfEqual = 0;
constexpr int kCfGreater = 1;
constexpr int kCfSmaller = 2;
// Neither equal, greater nor smaller could be established; code that branches on a sign has to
// treat this as a fourth outcome.
constexpr int kCfUndecided = 3;

// Conic classes.
enum CfClass {
    // The result for a sign that cannot be decided. Like the point and imaginary classes it has no
    // case in cf_choose_form, so form 0 answers with the general equation and a specific form
    // other than 1 ends in error 27.
    kCfUndecidable = 0,
    kCfEllipse = 1,
    kCfPointEllipse = 2,
    kCfImaginaryEllipse = 3,
    kCfCircle = 4,
    kCfPointCircle = 5,
    kCfImaginaryCircle = 6,
    kCfParabola = 7,
    kCfHyperbola = 8,
    kCfCrossingLines = 9,
    kCfParallelLines = 10,
    kCfLine = 11,
};

alg_expr_node* cf_eval(alg_expr_node* e) { return alg_evaluate(e); }

// e (borrowed) against 0.
int cf_sign(const alg_expr_node* e) { return alg_expression_compare_to_zero(e); }

// An undecided sign counts as not zero, so a term is dropped only when it is known to vanish.
bool cf_is_zero(const alg_expr_node* e) { return cf_sign(e) == kCfEqual; }

// a = b, decided by their evaluated difference (borrowed).
bool cf_equal(const alg_expr_node* a, const alg_expr_node* b) {
    alg_expr_node* d = alg_expression_minus_expression(alg_copy(a), alg_copy(b));
    const bool same = cf_is_zero(d);
    alg_delete(d);
    return same;
}

// These short builders take over the trees they are given, except cf_sq and cf_c, which copy a
// borrowed one. A coefficient or variable therefore enters a formula through cf_c or cf_sq, and a
// temporary is passed directly on its last use.
alg_expr_node* cf_times(alg_expr_node* a, alg_expr_node* b) { return alg_expression_times_expression(a, b); }
alg_expr_node* cf_plus(alg_expr_node* a, alg_expr_node* b) { return alg_expression_plus_expression(a, b); }
alg_expr_node* cf_minus(alg_expr_node* a, alg_expr_node* b) { return alg_expression_minus_expression(a, b); }
alg_expr_node* cf_div(alg_expr_node* a, alg_expr_node* b) { return alg_expression_divided_by_expression(a, b); }
alg_expr_node* cf_sq(const alg_expr_node* a) { return alg_expression_to_power(alg_copy(a), alg_two()); }
alg_expr_node* cf_c(const alg_expr_node* a) { return alg_copy(a); }
alg_expr_node* cf_neg(alg_expr_node* a) { return cf_times(alg_minus_one(), a); }

// Over a common denominator and evaluated, unless an atom.
alg_expr_node* cf_comden(alg_expr_node* e) {
    if (!e || alg_is_leaf(e)) return e;
    return cf_eval(alg_comden(e));
}

// Uses up e; the caller owns both results and has to free or pass on the denominator even when
// only the numerator matters.
void cf_split(alg_expr_node* e, alg_expr_node** n, alg_expr_node** d) {
    alg_extract_numerator_denominator(e, n, d);
    *n = cf_eval(*n);
    *d = cf_eval(*d);
}

// Flags a compound node and returns it, so it can wrap a return value. A leaf is not flagged,
// which is why alg_conics_order2 still handles equations whose left side is a bare variable.
alg_expr_node* cf_keep(alg_expr_node* e) {
    if (e && !alg_is_leaf(e)) e->flags |= ALG_KEEP_FORM;
    return e;
}

alg_expr_node* cf_equation(alg_expr_node* l, alg_expr_node* r) { return alg_create_binary(TAG_EQUAL, l, r); }

// The sought variable comes first in alg_is_present, the reverse of the order here.
bool cf_holds(const alg_expr_node* e, const alg_expr_node* v) { return alg_is_present(v, e); }

// A term's powers of x and y and its coefficient; false when the term is
// no monomial of x and y.
bool cf_monomial(const alg_expr_node* term, const alg_expr_node* x, const alg_expr_node* y, int* px, int* py,
                 alg_expr_node** coef) {
    *px = *py = 0;
    // c gathers the factors free of x and y while px and py count the powers: 3·x·y² ends with c =
    // 3, px = 1, py = 2. On failure c is freed and the coefficient pointer is not written, so a
    // caller has nothing to release.
    alg_expr_node* c = alg_one();
    const auto factor = [&](const alg_expr_node* f) {
        for (int which = 0; which < 2; ++which) {
            const alg_expr_node* v = which ? y : x;
            int* p = which ? py : px;
            if (alg_are_same(f, v)) {
                *p += 1;
                return true;
            }
            if (f->tag == TAG_POWER && alg_are_same(f->first, v)) {
                const alg_expr_node* k = f->rest->operand;
                // Only a positive integer exponent of a single count is read as an int; x^(-1),
                // x^(1/2) and x^n make the term no monomial.
                if (k->tag != TAG_INTEGER || cf_sign(k) != kCfGreater || k->count > 1) return false;
                *p += alg_integer_value(k);
                return true;
            }
        }
        // The variable sits inside something else here, as in sin(x) or (x + 1)·y, so the term
        // cannot be assigned to one coefficient.
        if (cf_holds(f, x) || cf_holds(f, y)) return false;
        c = cf_times(c, alg_copy(f));
        return true;
    };
    bool ok = true;
    if (term->tag == TAG_TIMES) {
        for (int i = 1; i <= term->count && ok; ++i) ok = factor(alg_operand(term, i));
    } else {
        ok = factor(term);
    }
    if (!ok) {
        alg_delete(c);
        return false;
    }
    *coef = c;
    return true;
}

// Owns its six trees. Code that hands a tree to a consuming builder must first empty or replace
// the slot, or the destructor frees the tree again; passing the struct by reference avoids a
// second owner.
struct CfCoefficients {
    alg_expr_node* k[6] = {};  // A, B, C, D, E, F
    ~CfCoefficients() {
        for (alg_expr_node* e : k) alg_delete(e);
    }
};

// The six coefficients of p (borrowed); 0 or error 43.
int cf_coefficients(const alg_expr_node* p, const alg_expr_node* x, const alg_expr_node* y, CfCoefficients* out) {
    // The zeros overwrite the pointers without freeing them, so out must arrive empty.
    for (alg_expr_node*& e : out->k) e = alg_zero();
    const int n = p->tag == TAG_PLUS ? p->count : 1;
    for (int i = 1; i <= n; ++i) {
        const alg_expr_node* term = p->tag == TAG_PLUS ? alg_operand(p, i) : p;
        int px = 0, py = 0;
        alg_expr_node* c = nullptr;
        if (!cf_monomial(term, x, y, &px, &py, &c)) return 43;
        // The pair of powers picks the slot: x·y has px = 1, py = 1 and goes to slot 1, the
        // coefficient B. A pair such as 2 and 1, from x²·y, matches none and gives error 43.
        // Several terms with the same powers add up in one slot.
        int slot = -1;
        if (px == 2 && py == 0) slot = 0;
        else if (px == 1 && py == 1) slot = 1;
        else if (px == 0 && py == 2) slot = 2;
        else if (px == 1 && py == 0) slot = 3;
        else if (px == 0 && py == 1) slot = 4;
        else if (px == 0 && py == 0) slot = 5;
        if (slot < 0 || alg_type_is_present2(c, TAG_COMPLEX, TAG_IMAGINARY) || alg_type_is_present(c, TAG_INFINITY)) {
            alg_delete(c);
            return 43;
        }
        // The slot lets go of its tree first: a break inside the sum must
        // not leave the destructor a tree the sum has already freed.
        out->k[slot] = cf_plus(std::exchange(out->k[slot], nullptr), c);
    }
    return 0;
}

// The exponent is not read. In the equations ordered here a power of the bare variable is its
// square, while a completed square such as (x + 1)² does not match, because its base is a sum.
bool cf_has_square(const alg_expr_node* t, const alg_expr_node* v) {
    if (!t) return false;
    if (t->tag == TAG_POWER && alg_are_same(t->first, v)) return true;
    if (alg_is_leaf(t)) return false;
    for (int i = 1; i <= t->count; ++i)
        if (cf_has_square(alg_operand(t, i), v)) return true;
    return false;
}

// The terms of sum regrouped by the tests, each group in its order; a
// group test is applied to the terms not taken yet.
template <class... Tests>
alg_expr_node* cf_regroup(const alg_expr_node* sum, Tests... tests) {
    // Operands are numbered from 1, so taken has one entry more than there are terms. The groups
    // run from left to right, and a term goes to the first test it passes: a square test placed
    // before a mere presence test turns 5 + x + x² into x² + x + 5. The result consists of copies,
    // and the caller still owns sum.
    const int n = sum->count;
    std::vector<bool> taken(n + 1, false);
    alg_expr_node* out = alg_create_tagged(TAG_PLUS, 0);
    const auto group = [&](auto test) {
        for (int i = 1; i <= n; ++i)
            if (!taken[i] && test(alg_operand(sum, i))) {
                taken[i] = true;
                alg_append(out, alg_copy(alg_operand(sum, i)));
            }
    };
    (group(tests), ...);
    // The closing group accepts whatever is left, so no term is lost when the tests miss it.
    group([](const alg_expr_node*) { return true; });
    return cf_keep(out);
}

// Borrowed pointers to the variable operands of the command node; they are valid only until that
// node is deleted.
struct CfVars {
    const alg_expr_node* x;
    const alg_expr_node* y;
};

// The general grouping: x², xy, y², x, y, constants.
alg_expr_node* alg_conics_order(alg_expr_node* eq, const CfVars& v) {
    alg_expr_node* left = eq->first;
    // Only a sum set equal to zero is regrouped. Other equations are flagged and keep their order.
    if (eq->tag == TAG_EQUAL && cf_is_zero(eq->rest->operand) && left->tag == TAG_PLUS) {
        const alg_expr_node* x = v.x;
        const alg_expr_node* y = v.y;
        alg_expr_node* ordered = cf_regroup(
            left, [&](const alg_expr_node* t) { return cf_has_square(t, x); },
            [&](const alg_expr_node* t) { return cf_holds(t, x) && cf_holds(t, y); },
            [&](const alg_expr_node* t) { return cf_has_square(t, y); },
            [&](const alg_expr_node* t) { return cf_holds(t, x) && !cf_holds(t, y); },
            [&](const alg_expr_node* t) { return cf_holds(t, y) && !cf_holds(t, x); });
        alg_delete(left);
        eq->first = ordered;
    } else {
        cf_keep(left);
    }
    return cf_keep(eq);
}

// The general form A x² + B·x·y + C y² + D x + E y + F = 0.
alg_expr_node* alg_expand_conics(const CfCoefficients& c, const CfVars& v) {
    const auto term = [](const alg_expr_node* k, alg_expr_node* t) { return cf_eval(cf_times(alg_copy(k), t)); };
    alg_expr_node* sum = alg_create_tagged(TAG_PLUS, 0);
    // Takes over t and leaves out a term that is zero, so x² + 0·y never appears in the sum.
    const auto add = [&](alg_expr_node* t) {
        if (cf_is_zero(t)) alg_delete(t);
        else alg_append(sum, t);
    };
    add(term(c.k[0], cf_sq(v.x)));
    // The mixed term is assembled without evaluation to keep x before y. A coefficient 1 is not
    // written, -1 becomes an outer factor, and any other is put in front, giving 3·x·y.
    if (!cf_is_zero(c.k[1])) {
        alg_expr_node* xy = alg_create_binary_nonnumber(TAG_TIMES, cf_c(v.x), cf_c(v.y));
        if (!alg_is_numeric_one(c.k[1])) {
            if (alg_is_numeric_minus_one(c.k[1])) {
                xy = alg_create_binary_nonnumber(TAG_TIMES, alg_minus_one(), xy);
            } else {
                alg_prepend(xy, alg_copy(c.k[1]));
            }
        }
        alg_append(sum, xy);
    }
    add(term(c.k[2], cf_sq(v.y)));
    add(term(c.k[3], cf_c(v.x)));
    add(term(c.k[4], cf_c(v.y)));
    add(alg_copy(c.k[5]));
    alg_expr_node* left = sum;
    // A sum needs at least two terms: an empty one becomes 0 and a single term stands alone.
    if (sum->count == 0) {
        alg_delete(sum);
        left = alg_zero();
    } else if (sum->count == 1) {
        left = alg_extract_first(sum);
    }
    return alg_conics_order(cf_equation(cf_keep(left), alg_zero()), v);
}

// (AE² + CD² - 4ACF)/(4A²C) (which 1) or /(4AC²) (which 0), expanded.
alg_expr_node* alg_conics_xy_coeff(const CfCoefficients& c, int which) {
    // Completing both squares gives A·(x + D/(2A))² + C·(y + E/(2C))² = S with S = (AE² + CD² -
    // 4ACF)/(4AC). Dividing S by A or by C yields the denominators under the x and y squares. For
    // x² + 4y² - 4 the numerator is 64, so they are 64/16 = 4 and 64/64 = 1, that is x²/4 + y² =
    // 1.
    const alg_expr_node *A = c.k[0], *C = c.k[2], *D = c.k[3], *E = c.k[4], *F = c.k[5];
    alg_expr_node* num = cf_minus(cf_plus(cf_times(cf_c(A), cf_sq(E)), cf_times(cf_c(C), cf_sq(D))),
                                  cf_times(alg_num(4), cf_times(cf_c(A), cf_times(cf_c(C), cf_c(F)))));
    alg_expr_node* den = which ? cf_times(alg_num(4), cf_times(cf_sq(A), cf_c(C)))
                               : cf_times(alg_num(4), cf_times(cf_c(A), cf_sq(C)));
    return alg_expand(cf_div(num, den));
}

// (P² - 4QR)/(4QS) over a common denominator.
alg_expr_node* alg_conics_const_term_para(const alg_expr_node* P, const alg_expr_node* Q, const alg_expr_node* R,
                                          const alg_expr_node* S) {
    // This is the constant left over when the square of a parabola is completed. For x² + 2x - y +
    // 3 = 0, P = 2, Q = 1, R = 3 and S = -1 give (4 - 12)/(-4) = 2, as in y = (x + 1)² + 2.
    return cf_comden(cf_div(cf_minus(cf_sq(P), cf_times(alg_num(4), cf_times(cf_c(Q), cf_c(R)))),
                            cf_times(alg_num(4), cf_times(cf_c(Q), cf_c(S)))));
}

// The line d·v + n of a root n/d (consumed).
alg_expr_node* cf_line(alg_expr_node* root, const alg_expr_node* v) {
    // The line is v + n/d = 0 multiplied by d, which removes the fraction: 3/2 gives 2·v + 3.
    alg_expr_node *n = nullptr, *d = nullptr;
    cf_split(cf_comden(root), &n, &d);
    return cf_eval(cf_plus(cf_times(d, cf_c(v)), n));
}

// A linear sum as (x-coefficient)·x + (y-coefficient)·y + constant.
alg_expr_node* alg_order_check_term(alg_expr_node* e, const CfVars& v) {
    if (!e || e->tag != TAG_PLUS) return e;
    // Terms are sorted into three sums, a term with a variable being divided by it to get its
    // coefficient. This relies on the sum being linear in both variables. Something other than a
    // sum is returned untouched.
    alg_expr_node *kx = alg_zero(), *ky = alg_zero(), *k0 = alg_zero();
    for (int i = 1; i <= e->count; ++i) {
        const alg_expr_node* t = alg_operand(e, i);
        if (cf_holds(t, v.x)) kx = cf_plus(kx, cf_div(alg_copy(t), cf_c(v.x)));
        else if (cf_holds(t, v.y)) ky = cf_plus(ky, cf_div(alg_copy(t), cf_c(v.y)));
        else k0 = cf_plus(k0, alg_copy(t));
    }
    alg_delete(e);
    alg_expr_node* out = alg_create_tagged(TAG_PLUS, 0);
    const auto add = [&](alg_expr_node* t) {
        // A constant part can itself be a sum, such as 1 + √2; its terms are spliced in so that no
        // sum sits inside a sum.
        if (t->tag == TAG_PLUS) {
            for (int i = 1; i <= t->count; ++i) alg_append(out, alg_copy(alg_operand(t, i)));
            alg_delete(t);
        } else {
            alg_append(out, t);
        }
    };
    if (!cf_is_zero(kx)) add(alg_conics_times(kx, cf_c(v.x)));
    else alg_delete(kx);
    if (!cf_is_zero(ky)) add(alg_conics_times(ky, cf_c(v.y)));
    else alg_delete(ky);
    if (!cf_is_zero(k0)) add(k0);
    else alg_delete(k0);
    if (out->count == 0) {
        alg_delete(out);
        return alg_zero();
    }
    if (out->count == 1) return alg_extract_first(out);
    return cf_keep(out);
}

// The factors of the product (or the base of a power) rewritten.
alg_expr_node* cf_order_factors(alg_expr_node* side, const CfVars& v) {
    if (side->tag == TAG_TIMES) {
        // At most the first two factors are rewritten, the places where the two lines of a product
        // stand.
        side->first = alg_order_check_term(side->first, v);
        if (side->rest) side->rest->operand = alg_order_check_term(side->rest->operand, v);
    } else if (side->tag == TAG_POWER) {
        side->first = alg_order_check_term(side->first, v);
    }
    return cf_keep(side);
}

// Two intersecting lines of P u² + B u v + Q v² + G u + H v + K = 0 with
// P ≠ 0; null when they do not split.
alg_expr_node* alg_analyze_2_lines_c(const alg_expr_node* P, const alg_expr_node* B, const alg_expr_node* Q,
                                     const alg_expr_node* G, const alg_expr_node* H, const alg_expr_node* K,
                                     const alg_expr_node* v, const alg_expr_node* u, bool swapped) {
    // The equation is read as a quadratic in u, P·u² + (B·v + G)·u + (Q·v² + H·v + K) = 0, whose
    // discriminant R is a polynomial in v. It splits into two lines when R is the square of a
    // linear expression in v.
    alg_expr_node* bvg = cf_plus(cf_times(cf_c(B), cf_c(v)), cf_c(G));
    alg_expr_node* R = cf_minus(alg_expand(cf_sq(bvg)),
                                alg_expand(cf_times(cf_times(alg_num(4), cf_c(P)),
                                                    cf_plus(cf_plus(cf_times(cf_c(Q), cf_sq(v)), cf_times(cf_c(H), cf_c(v))),
                                                            cf_c(K)))));
    R = alg_expand(R);
    CfCoefficients rc;
    // R as a polynomial in v: reuse the monomial split with v as "x".
    alg_expr_node* none = exCreateSymbol("\x01");
    // The symbol none takes the place of the second variable, so slots 0, 3 and 5 of rc hold the
    // coefficients of v², v and 1. The later pointers r2, r1 and r0 borrow from rc.
    const bool poly = cf_holds(R, v) && cf_coefficients(R, v, none, &rc) == 0;
    alg_delete(none);
    if (!poly || !rc.k[0] || cf_is_zero(rc.k[0])) {
        alg_delete(R);
        alg_delete(bvg);
        return nullptr;
    }
    const alg_expr_node *r2 = rc.k[0], *r1 = rc.k[3], *r0 = rc.k[5];
    alg_expr_node* disc = cf_minus(cf_sq(r1), cf_times(alg_num(4), cf_times(cf_c(r2), cf_c(r0))));
    // R is a real square when its leading coefficient is positive and its own discriminant is
    // zero. For u² - v² = 0, R = 4v² passes with r2 = 4 and r1 = r0 = 0.
    const bool square = cf_sign(r2) == kCfGreater && cf_is_zero(disc);
    alg_delete(disc);
    alg_delete(R);
    if (!square) {
        alg_delete(bvg);
        return nullptr;
    }
    // This is the square root of R written as √r2·(v + r1/(2·r2)), 2v in the example. Then rho1 =
    // v and rho2 = -v, and cf_line makes u + v and u - v of them.
    alg_expr_node* root = cf_times(alg_expression_to_power(cf_c(r2), alg_half()),
                                   cf_plus(cf_c(v), cf_div(cf_c(r1), cf_times(alg_two(), cf_c(r2)))));
    alg_expr_node* rho1 = cf_times(cf_div(alg_expand(cf_plus(cf_c(bvg), cf_c(root))), cf_c(P)), alg_half());
    alg_expr_node* rho2 = cf_times(cf_div(alg_expand(cf_minus(cf_c(bvg), cf_c(root))), cf_c(P)), alg_half());
    alg_delete(root);
    alg_delete(bvg);
    alg_expr_node* f1 = cf_line(rho1, u);
    alg_expr_node* f2 = cf_line(rho2, u);
    // Here u is y and v is x, so a line may come out with a negative x coefficient: x·y - y² = 0
    // yields y - x, which becomes x - y. Negating one factor is allowed because the right side is
    // zero.
    if (swapped) {
        for (alg_expr_node** f : {&f1, &f2}) {
            CfCoefficients fc;
            alg_expr_node* none2 = exCreateSymbol("\x01");
            const bool linear = cf_coefficients(*f, v, none2, &fc) == 0 && cf_is_zero(fc.k[0]);
            alg_delete(none2);
            if (linear && cf_sign(fc.k[3]) == kCfSmaller) *f = cf_neg(*f);
        }
    }
    return cf_equation(cf_eval(cf_times(f1, f2)), alg_zero());
}

// The final term order of each form.
alg_expr_node* alg_conics_order2(alg_expr_node* eq, int form, const CfVars& v) {
    // A flagged left side was put in its order by the function that built it. What remains are
    // equations with a bare variable or a plain sum on the left.
    if (!eq || eq->tag != TAG_EQUAL || (eq->first->flags & ALG_KEEP_FORM)) return eq;
    const auto byPowers = [&](const alg_expr_node* main, const alg_expr_node* other) -> alg_expr_node* {
        alg_expr_node* right = eq->rest->operand;
        // In a form solved for one variable the right side must not contain that variable again.
        if (cf_holds(right, other)) return alg_delete_and_error(eq, 16);
        if (right->tag != TAG_PLUS) return eq;
        alg_expr_node* ordered = cf_regroup(
            right, [&](const alg_expr_node* t) { return cf_has_square(t, main); },
            [&](const alg_expr_node* t) { return cf_holds(t, main); });
        alg_delete(right);
        eq->rest->operand = ordered;
        return cf_keep(eq);
    };
    const auto twoTerms = [&](const alg_expr_node* lead) -> alg_expr_node* {
        alg_expr_node* left = eq->first;
        // no
        if (left->tag != TAG_PLUS || left->count != 2 || !cf_holds(left, v.x) || !cf_holds(left, v.y))
            return alg_delete_and_error(eq, 16);
        // Building the sum may have put the squares in another order, so the term with the leading
        // variable is moved to the front.
        if (!cf_holds(left->first, lead)) {
            alg_expr_node* a = left->first;
            left->first = left->rest->operand;
            left->rest->operand = a;
        }
        cf_keep(left);
        return cf_keep(eq);
    };
    switch (form) {
    case 2:
    case 3:
        return byPowers(v.y, v.x);
    case 4:
    case 5:
    case 14:
        return byPowers(v.x, v.y);
    case 7:
    case 9:
    case 11:
        return twoTerms(v.x);
    case 12:
        return twoTerms(v.y);
    case 15:
    case 16:
    case 17:
        return eq;
    default:
        return alg_conics_order(eq, v);
    }
}

// The classification of the doubled matrix [[a,h,g],[h,b,f],[g,f,c]].
int cf_classify(const alg_expr_node* a, const alg_expr_node* h, const alg_expr_node* b, const alg_expr_node* g,
                const alg_expr_node* f, const alg_expr_node* c) {
    // With a = 2A, h = B and b = 2C, this is B² - 4AC: positive for the hyperbolic classes,
    // negative for the elliptic ones and zero for parabolas, parallel lines and a single line.
    alg_expr_node* delta = alg_expand(cf_minus(cf_sq(h), cf_times(cf_c(a), cf_c(b))));
    const int ds = cf_sign(delta);
    alg_delete(delta);
    if (ds == kCfUndecided) return kCfUndecidable;
    // The determinant of the matrix; zero means the conic degenerates into lines or a point.
    alg_expr_node* det = alg_expand(cf_minus(
        cf_plus(cf_times(cf_c(g), cf_minus(cf_times(cf_c(h), cf_c(f)), cf_times(cf_c(b), cf_c(g)))),
                cf_times(cf_c(f), cf_minus(cf_times(cf_c(g), cf_c(h)), cf_times(cf_c(a), cf_c(f))))),
        cf_times(cf_c(c), cf_minus(cf_sq(h), cf_times(cf_c(a), cf_c(b))))));
    const int Ds = cf_sign(det);
    if (Ds == kCfUndecided) {
        alg_delete(det);
        return kCfUndecidable;
    }
    // A circle has no mixed term and equal square coefficients. They are compared by their
    // difference, so two spellings of the same number still match.
    const bool round = cf_is_zero(h) && cf_equal(a, b);
    int result = kCfUndecidable;
    if (ds == kCfGreater) {
        result = Ds == kCfEqual ? kCfCrossingLines : kCfHyperbola;
    } else if (ds == kCfSmaller) {
        if (Ds == kCfEqual) {
            result = round ? kCfPointCircle : kCfPointEllipse;
        } else {
            // The sign of a·det tells a real curve from an empty one. For x² + y² - 1 the entries
            // are a = b = 2 and c = -2, so det = -8 and the product is -16: a real circle. With +
            // 1 instead, det = 8 and the product is 16: an imaginary one.
            alg_expr_node* s = cf_times(cf_c(cf_is_zero(a) ? b : a), cf_c(det));
            const int ss = cf_sign(s);
            alg_delete(s);
            if (ss == kCfGreater) result = round ? kCfImaginaryCircle : kCfImaginaryEllipse;
            else if (ss == kCfSmaller) result = round ? kCfCircle : kCfEllipse;
        }
    } else {
        // Without second-degree terms only a line is left, and this has to be tested before the
        // determinant, which is zero for a line as well.
        if (cf_is_zero(a) && cf_is_zero(h) && cf_is_zero(b)) result = kCfLine;
        else result = Ds == kCfEqual ? kCfParallelLines : kCfParabola;
    }
    alg_delete(det);
    return result;
}

// Has three states: an equation with its form number, an empty outcome for no form, and a refusal
// with code 27. alg_conics_main answers an empty outcome with the general equation when the form
// was left open, while a refusal becomes error 27.
struct CfOutcome {
    alg_expr_node* equation = nullptr;  // null: no form
    int form = 0;
    int error = 0;  // 27 when refused
};

CfOutcome cf_refused() { return {nullptr, 0, 27}; }
CfOutcome cf_form(alg_expr_node* eq, int form) { return {eq, form, 0}; }

// Parallel (or coincident) lines.
CfOutcome cf_parallel_lines(CfCoefficients& c, int d, const CfVars& v) {
    const alg_expr_node *A = c.k[0], *B = c.k[1], *C = c.k[2], *D = c.k[3], *E = c.k[4], *F = c.k[5];
    if (d != 0 && d != 16 && d != 17) return {};
    if (cf_is_zero(A) && cf_is_zero(C)) return {};
    // The quadratic is solved for x when x² occurs, otherwise for y.
    const bool inX = !cf_is_zero(A);
    alg_expr_node* R;
    if (inX) {
        R = cf_minus(alg_expand(cf_sq(cf_plus(cf_times(cf_c(B), cf_c(v.y)), cf_c(D)))),
                     alg_expand(cf_times(cf_times(alg_num(4), cf_c(A)),
                                         cf_plus(cf_plus(cf_times(cf_c(C), cf_sq(v.y)), cf_times(cf_c(E), cf_c(v.y))),
                                                 cf_c(F)))));
    } else {
        // With no x² term, lines parallel to the x-axis leave no place for x, so B and D must both
        // vanish.
        if (!cf_is_zero(B) || !cf_is_zero(D)) return {};
        R = cf_minus(cf_sq(E), cf_times(alg_num(4), cf_times(cf_c(C), cf_c(F))));
    }
    R = alg_expand(R);
    const int rs = cf_sign(R);
    // For parallel lines the discriminant is a constant. If y remains in it, or it is negative or
    // undecided, there is no pair of real lines to write.
    if (cf_holds(R, v.y) || rs == kCfSmaller || rs == kCfUndecided) {
        alg_delete(R);
        return {};
    }
    const bool coincident = rs == kCfEqual;
    // Form 17 stands for two distinct lines and 16 for one double line, so a request for the wrong
    // one of them is refused.
    if (coincident && d == 17) {
        alg_delete(R);
        return cf_refused();
    }
    if (!coincident && d == 16) {
        alg_delete(R);
        return cf_refused();
    }
    alg_expr_node* s = coincident ? alg_zero() : alg_expression_to_power(alg_copy(R), alg_half());
    alg_delete(R);
    const alg_expr_node* lead = inX ? A : C;
    const alg_expr_node* var = inX ? v.x : v.y;
    alg_expr_node* base = inX ? cf_plus(cf_times(cf_c(B), cf_c(v.y)), cf_c(D)) : cf_c(E);
    // For x² + 2xy + y² - 1, R = 4 and s = 2, so the two values are y + 1 and y - 1 and the lines
    // x + y + 1 and x + y - 1. The first value copies base and s because the second uses them up.
    alg_expr_node* r1 = cf_div(alg_expand(cf_plus(cf_c(base), cf_c(s))), cf_times(alg_two(), cf_c(lead)));
    alg_expr_node* r2 = cf_div(alg_expand(cf_minus(base, s)), cf_times(alg_two(), cf_c(lead)));
    alg_expr_node* l1 = cf_line(r1, var);
    alg_expr_node* l2 = cf_line(r2, var);
    alg_expr_node* left;
    // Equal lines are written as one squared factor rather than as a product.
    if (alg_are_same(l1, l2)) {
        alg_delete(l1);
        left = alg_create_binary_nonnumber(TAG_POWER, l2, alg_two());
    } else {
        left = alg_create_binary_nonnumber(TAG_TIMES, l1, l2);
    }
    left = cf_order_factors(left, v);
    return cf_form(cf_equation(left, alg_zero()), coincident ? 16 : 17);
}

// Intersecting lines; the coefficients may change to those of the product.
CfOutcome cf_crossing_lines(CfCoefficients& c, int d, const CfVars& v) {
    if (d != 0 && d != 17) return {};
    // These names are references to the slots of c, so an assignment through them changes the
    // coefficients the caller later puts into the result list.
    alg_expr_node *&A = c.k[0], *&B = c.k[1], *&C = c.k[2], *&D = c.k[3], *&E = c.k[4], *&F = c.k[5];
    alg_expr_node* eq = nullptr;
    if (!cf_is_zero(A)) {
        eq = alg_analyze_2_lines_c(A, B, C, D, E, F, v.y, v.x, false);
    } else if (!cf_is_zero(C)) {
        eq = alg_analyze_2_lines_c(C, B, A, E, D, F, v.x, v.y, true);
    } else {
        if (cf_is_zero(B)) return {};
        alg_expr_node* left = nullptr;
        // Frees the old coefficient before storing the new one, so quotients that need the old
        // value have to be computed before the first call.
        const auto set = [](alg_expr_node*& slot, alg_expr_node* value) {
            alg_delete(slot);
            slot = value;
        };
        // With only x·y among the second-degree terms, the lines are x + F/D and y + F/E, each
        // multiplied by its denominator. For x·y + 2x + 3y + 6 these are x + 3 and y + 2, and the
        // coefficients are recomputed from the factors. F takes over n1 and n2, so it is set last.
        if (!cf_is_zero(D) && !cf_is_zero(E)) {
            alg_expr_node *n1, *d1, *n2, *d2;
            cf_split(cf_comden(cf_div(cf_c(F), cf_c(D))), &n1, &d1);
            cf_split(cf_comden(cf_div(cf_c(F), cf_c(E))), &n2, &d2);
            left = alg_create_binary_nonnumber(
                TAG_TIMES, cf_eval(cf_plus(cf_times(cf_c(d1), cf_c(v.x)), cf_c(n1))),
                cf_eval(cf_plus(cf_times(cf_c(d2), cf_c(v.y)), cf_c(n2))));
            set(B, cf_times(cf_c(d1), cf_c(d2)));
            set(D, cf_times(cf_c(d1), cf_c(n2)));
            set(E, cf_times(cf_c(n1), cf_c(d2)));
            set(F, cf_times(n1, n2));
            alg_delete(d1);
            alg_delete(d2);
        } else if (!cf_is_zero(D)) {
            // Without a y term the factor x comes out, which requires F = 0: 2·x·y + 3x has D/B =
            // 3/2 and gives x·(2y + 3).
            if (!cf_is_zero(F)) return {};
            alg_expr_node *n, *dd;
            cf_split(cf_comden(cf_div(cf_c(D), cf_c(B))), &n, &dd);
            left = alg_create_binary_nonnumber(TAG_TIMES, cf_c(v.x),
                                               cf_eval(cf_plus(cf_times(cf_c(dd), cf_c(v.y)), cf_c(n))));
            set(B, dd);
            set(D, n);
        } else if (!cf_is_zero(E)) {
            if (!cf_is_zero(F)) return {};
            alg_expr_node *n, *dd;
            cf_split(cf_comden(cf_div(cf_c(E), cf_c(B))), &n, &dd);
            left = alg_create_binary_nonnumber(TAG_TIMES, cf_eval(cf_plus(cf_times(cf_c(dd), cf_c(v.x)), cf_c(n))),
                                               cf_c(v.y));
            set(B, dd);
            set(E, n);
        } else {
            if (!cf_is_zero(F)) return {};
            left = alg_create_binary_nonnumber(TAG_TIMES, cf_c(v.x), cf_c(v.y));
            set(B, alg_one());
        }
        eq = cf_equation(left, alg_zero());
    }
    if (!eq) return {};
    alg_expr_node* left = eq->first;
    // A leading integer factor does not affect an equation with zero on the right. It is replaced
    // by 1 and evaluation removes it: 2·(x + y)·(x - y) = 0 becomes (x + y)·(x - y) = 0. Since
    // evaluation may return another kind of node, the tag is tested again below.
    if (left->tag == TAG_TIMES && left->first->tag == TAG_INTEGER) {
        alg_delete(left->first);
        left->first = alg_one();
        eq = cf_eval(eq);
    }
    if (eq->tag == TAG_EQUAL) eq->first = cf_order_factors(eq->first, v);
    return cf_form(eq, 17);
}

// d is the requested form, or 0 to let the class decide. A number belonging to another class gives
// an empty outcome; within the class, a form that the mixed term rules in or out gives a refusal.
CfOutcome cf_choose_form(CfCoefficients& c, int cls, int d, const CfVars& v) {
    alg_expr_node *&A = c.k[0], *&B = c.k[1], *&C = c.k[2], *&D = c.k[3], *&E = c.k[4], *&F = c.k[5];
    const bool bZero = cf_is_zero(B);
    switch (cls) {
    case kCfEllipse: {
        if (d != 0 && d != 9 && d != 10) return {};
        if (!bZero) return d == 9 ? cf_refused() : cf_form(alg_expand_conics(c, v), 10);
        if (d == 10) return cf_refused();
        alg_expr_node* a2 = alg_conics_xy_coeff(c, 1);
        alg_expr_node* b2 = alg_conics_xy_coeff(c, 0);
        // Both values become divisors in the next step, so a zero ends the attempt here.
        if (cf_is_zero(a2) || cf_is_zero(b2)) {
            alg_delete(a2);
            alg_delete(b2);
            return {};
        }
        alg_expr_node* left = alg_create_binary(TAG_PLUS, alg_conics_times(cf_div(alg_one(), a2), alg_conics_xy_collect(v.x, A, D)),
                                                alg_conics_times(cf_div(alg_one(), b2), alg_conics_xy_collect(v.y, C, E)));
        return cf_form(cf_equation(left, alg_one()), 9);
    }
    case kCfCircle: {
        if ((d != 0 && d != 7 && d != 8) || !bZero) return {};
        // The two coefficients are equal in value but may be written differently. The one with
        // fewer nodes, or with the lower tag on a tie, is copied over the other so that both
        // squares show the same number.
        if (!alg_are_same(A, C)) {
            const int na = alg_nodecount(A), nc = alg_nodecount(C);
            const bool takeC = nc < na || (nc == na && C->tag < A->tag);
            alg_expr_node*& from = takeC ? C : A;
            alg_expr_node*& to = takeC ? A : C;
            alg_delete(to);
            to = alg_copy(from);
        }
        if (d == 8) return cf_form(alg_expand_conics(c, v), 8);
        alg_expr_node* left = alg_create_binary(TAG_PLUS, alg_conics_xy_collect(v.x, A, D), alg_conics_xy_collect(v.y, C, E));
        // The squared radius: x² + y² - 2x - 3 has A = 1, D = -2, F = -3, giving (4 + 12)/4 = 4
        // and the equation (x - 1)² + y² = 4.
        alg_expr_node* right = cf_comden(cf_div(cf_minus(cf_plus(cf_sq(D), cf_sq(E)), cf_times(alg_num(4), cf_times(cf_c(A), cf_c(F)))),
                                                cf_times(alg_num(4), cf_sq(A))));
        return cf_form(cf_equation(left, right), 7);
    }
    case kCfParabola: {
        if (d != 0 && (d < 2 || d > 6)) return {};
        if (!bZero) return d == 0 || d == 6 ? cf_form(alg_expand_conics(c, v), 6) : cf_refused();
        if (d == 6) return cf_refused();
        const bool aZero = cf_is_zero(A), cZero = cf_is_zero(C);
        // With A = B = 0 the determinant is -2C·D², which is non-zero for a parabola, so dividing
        // by D is possible. In the other branch -2A·E² ensures the same for E.
        if (aZero && !cZero && d != 4 && d != 5) {
            if (d == 3) {
                alg_expr_node* right = alg_conics_plus(
                    alg_conics_plus(alg_conics_times(cf_neg(cf_div(cf_c(C), cf_c(D))), cf_sq(v.y)),
                                    alg_conics_times(cf_neg(cf_div(cf_c(E), cf_c(D))), cf_c(v.y))),
                    cf_comden(cf_neg(cf_div(cf_c(F), cf_c(D)))));
                return cf_form(cf_equation(cf_c(v.x), right), 3);
            }
            // Form 2 shows the vertex and form 3 the expanded powers: y² - x + 2y + 5 = 0 becomes
            // x = (y + 1)² + 4 or x = y² + 2y + 5.
            alg_expr_node* right = alg_conics_plus(alg_conics_times(cf_neg(cf_div(cf_c(C), cf_c(D))), alg_conics_xy_collect(v.y, C, E)),
                                                   alg_conics_const_term_para(E, C, F, D));
            return cf_form(cf_equation(cf_c(v.x), right), 2);
        }
        if (!aZero && cZero && d != 2 && d != 3) {
            if (d == 5) {
                alg_expr_node* right = alg_conics_plus(
                    alg_conics_plus(alg_conics_times(cf_neg(cf_div(cf_c(A), cf_c(E))), cf_sq(v.x)),
                                    cf_eval(cf_times(cf_neg(cf_div(cf_c(D), cf_c(E))), cf_c(v.x)))),
                    cf_eval(cf_neg(cf_div(cf_c(F), cf_c(E)))));
                return cf_form(cf_equation(cf_c(v.y), right), 5);
            }
            alg_expr_node* right = alg_conics_plus(alg_conics_times(cf_neg(cf_div(cf_c(A), cf_c(E))), alg_conics_xy_collect(v.x, A, D)),
                                                   alg_conics_const_term_para(D, A, F, E));
            return cf_form(cf_equation(cf_c(v.y), right), 4);
        }
        // Reached when a form for the other axis was requested. As d is not 0 then, the caller
        // reports error 27.
        return {};
    }
    case kCfHyperbola: {
        if (d != 0 && (d < 11 || d > 13)) return {};
        if (!bZero) return d == 11 || d == 12 ? cf_refused() : cf_form(alg_expand_conics(c, v), 13);
        if (d == 13) return cf_refused();
        alg_expr_node* a2 = alg_conics_xy_coeff(c, 1);
        alg_expr_node* b2 = alg_conics_xy_coeff(c, 0);
        const int as = cf_sign(a2), bs = cf_sign(b2);
        CfOutcome out;
        // The signs show which square is positive. For x² - 4y² - 4 the values are 4 and -1,
        // giving x²/4 - y² = 1, form 11; the opposite signs put y first, form 12. The negative
        // value is negated because the minus is already written between the terms.
        if (as == kCfGreater && bs == kCfSmaller) {
            if (d == 12) {
                out = cf_refused();
            } else {
                alg_expr_node* left = alg_create_binary_nonnumber(
                    TAG_MINUS, alg_conics_times(cf_div(alg_one(), cf_c(a2)), alg_conics_xy_collect(v.x, A, D)),
                    alg_conics_times(cf_div(alg_one(), cf_neg(cf_c(b2))), alg_conics_xy_collect(v.y, C, E)));
                out = cf_form(cf_equation(cf_keep(left), alg_one()), 11);
            }
        } else if (as == kCfSmaller && bs == kCfGreater) {
            if (d == 11) {
                out = cf_refused();
            } else {
                alg_expr_node* left = alg_create_binary_nonnumber(
                    TAG_MINUS, alg_conics_times(cf_div(alg_one(), cf_c(b2)), alg_conics_xy_collect(v.y, C, E)),
                    alg_conics_times(cf_div(alg_one(), cf_neg(cf_c(a2))), alg_conics_xy_collect(v.x, A, D)));
                out = cf_form(cf_equation(cf_keep(left), alg_one()), 12);
            }
        }
        alg_delete(a2);
        alg_delete(b2);
        return out;
    }
    case kCfCrossingLines:
        return cf_crossing_lines(c, d, v);
    case kCfParallelLines:
        return cf_parallel_lines(c, d, v);
    case kCfLine: {
        if (d != 0 && d != 14 && d != 15) return {};
        if (!cf_is_zero(E)) {
            if (d == 15) return cf_refused();
            alg_expr_node* right = alg_conics_plus(alg_conics_times(cf_neg(cf_div(cf_c(D), cf_c(E))), cf_c(v.x)),
                                                   cf_eval(cf_neg(cf_div(cf_c(F), cf_c(E)))));
            return cf_form(cf_equation(cf_c(v.y), right), 14);
        }
        if (d == 14) return cf_refused();
        // Without second-degree terms and without y, D cannot be zero, since cf_prepare refuses
        // input that contains neither variable.
        return cf_form(cf_equation(cf_c(v.x), cf_eval(cf_neg(cf_div(cf_c(F), cf_c(D))))), 15);
    }
    default:
        return {};
    }
}

// Whether e is a polynomial over numbers: real numbers, symbols, their
// powers to small positive integers, and sums and products of these.
bool cf_is_number_polynomial(const alg_expr_node* e) {
    if (!e) return false;
    if (e->tag == TAG_INTEGER || e->tag == TAG_RATIONAL || e->tag == TAG_REAL || e->tag == TAG_SYMBOL) return true;
    // Only a power of a symbol qualifies. Nodes such as a quotient or a function make the answer
    // false, which merely leaves the input to the full simplification.
    if (e->tag == TAG_POWER) {
        const alg_expr_node* k = e->count == 2 ? e->rest->operand : nullptr;
        return e->first->tag == TAG_SYMBOL && k && k->tag == TAG_INTEGER && k->count <= 1 && cf_sign(k) == kCfGreater;
    }
    if (e->tag != TAG_PLUS && e->tag != TAG_TIMES) return false;
    for (int i = 1; i <= e->count; ++i)
        if (!cf_is_number_polynomial(alg_operand(e, i))) return false;
    return true;
}

// Whether e, expanded, is a polynomial over numbers with a term past the
// second degree in x and y, or with another symbol. Such a polynomial keeps
// that term through any simplification, so it is no conic; it is told
// before the simplification, which can take minutes on a polynomial of a
// high degree.
bool cf_past_conic_polynomial(const alg_expr_node* e, const CfVars& v) {
    alg_expr_node* p = alg_expand(alg_copy(e));
    bool past = false;
    if (cf_is_number_polynomial(p)) {
        const int n = p->tag == TAG_PLUS ? p->count : 1;
        for (int i = 1; i <= n && !past; ++i) {
            const alg_expr_node* term = p->tag == TAG_PLUS ? alg_operand(p, i) : p;
            int px = 0, py = 0;
            alg_expr_node* c = nullptr;
            // A term that is no monomial settles nothing and is passed over; cf_coefficients
            // judges it after the simplification.
            if (!cf_monomial(term, v.x, v.y, &px, &py, &c)) continue;
            past = px + py > 2 || alg_type_is_present(c, TAG_SYMBOL);
            alg_delete(c);
        }
    }
    alg_delete(p);
    return past;
}

// The polynomial to analyse (consumed), or an error node.
alg_expr_node* cf_prepare(alg_expr_node* e, const CfVars& v) {
    // The tests run from cheap to costly: the shape of the input, then the degree of the
    // polynomial, then the simplification. Each failing step uses up e and returns an error node,
    // which the caller recognises by its tag.
    if (e->tag == TAG_LIST && e->count == 1) e = alg_extract_first(e);
    if (alg_is_container(e) && !alg_is_eqn_type(e)) return alg_delete_and_error(e, 43);
    if (!alg_is_leaf(e))
        for (int i = 1; i <= e->count; ++i) {
            const alg_expr_node* op = alg_operand(e, i);
            if (op && (op->tag == TAG_LIST || op->tag == TAG_MATRIX)) return alg_delete_and_error(e, 43);
        }
    if (alg_test_map(e, alg_is_eqn_type)) {
        if (e->tag != TAG_EQUAL) return alg_delete_and_error(e, 43);
        e = alg_equation_to_expression(e);
        // Moving both sides into one expression handles the outer equation only, so a relation
        // still found inside is refused.
        if (alg_test_map(e, alg_is_eqn_type)) return alg_delete_and_error(e, 43);
    }
    if (cf_past_conic_polynomial(e, v)) return alg_delete_and_error(e, 43);
    e = alg_expand(alg_simplify_trig(alg_simplify(e)));
    if (!alg_is_leaf(e)) {
        alg_expr_node *n = nullptr, *d = nullptr;
        cf_split(cf_comden(e), &n, &d);
        // The expression stands for an equation with zero on the right, so the denominator can go:
        // x²/4 + y²/9 - 1 leaves 9x² + 4y² - 36.
        alg_delete(d);
        e = n;
    }
    if (!cf_holds(e, v.x) && !cf_holds(e, v.y)) return alg_delete_and_error(e, 43);
    // Once x and y are replaced by 0 in a copy, a symbol still present is a third variable or a
    // parameter, which the numeric classification cannot handle.
    alg_expr_node* probe = alg_copy(e);
    alg_expr_node* zero = alg_zero();
    alg_simple_subst(&probe, v.x, zero);
    alg_simple_subst(&probe, v.y, zero);
    alg_delete(zero);
    const bool others = alg_type_is_present(probe, TAG_SYMBOL);
    alg_delete(probe);
    if (others) return alg_delete_and_error(e, 43);
    // Constant factors go: 2x² + 2y² - 2 is analysed as x² + y² - 1.
    alg_expr_node* f = alg_factor_top(alg_copy(e));
    if (f && f->tag == TAG_TIMES) {
        alg_expr_node* kept = alg_one();
        for (int i = 1; i <= f->count; ++i) {
            const alg_expr_node* op = alg_operand(f, i);
            if (!alg_is_numeric_flag(op) && (cf_holds(op, v.x) || cf_holds(op, v.y))) kept = cf_times(kept, alg_copy(op));
        }
        alg_delete(f);
        alg_delete(e);
        e = alg_expand(kept);
    } else {
        alg_delete(f);
    }
    return e;
}

alg_expr_node* cf_result_list(const CfCoefficients& c, int form, alg_expr_node* equation) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    // Form 0 means that no normal form was found; its list has six zeros, and the equation in the
    // last place is all it tells. Otherwise the coefficients are copied because c still owns them.
    for (int i = 0; i < 6; ++i) alg_append(list, form ? alg_copy(c.k[i]) : alg_zero());
    alg_append(list, alg_num(form));
    alg_append(list, equation);
    return cf_keep(list);
}

// tan(u) → sin(u)/cos(u) until none is left; evaluated when one changed.
alg_expr_node* cf_tan_rewrite(alg_expr_node* e) {
    // One call replaces one tangent, so the loop goes on until a call reports none. tan(tan(x))
    // takes three rounds: the outer one first, then the two copies of the inner one.
    bool changed = false;
    while (alg_change_tan_to_sin_cos(&e)) changed = true;
    return changed ? cf_eval(e) : e;
}

// The form operand as an integer; false when it is none.
bool cf_form_number(alg_expr_node* node, int* n) {
    // The exact value is stored back into node, so alg_conics_graph receives the same operand that
    // was tested here.
    node->rest->operand = alg_exact(node->rest->operand);
    const alg_expr_node* k = node->rest->operand;
    if (k->tag != TAG_INTEGER || k->count > 2) return false;
    *n = alg_integer_value(k);
    return true;
}

} // namespace

// Joins two parts as written, without combining like terms: y² and 2y + 3 give y² + 2y + 3. Zero
// parts vanish, sums are merged into one level, and the terms of a stay in front. Both arguments
// are used up.
alg_expr_node* alg_conics_plus(alg_expr_node* a, alg_expr_node* b) {
    if (alg_is_numeric_zero(a)) {
        alg_delete(a);
        return b;
    }
    if (alg_is_numeric_zero(b)) {
        alg_delete(b);
        return a;
    }
    const bool sa = a->tag == TAG_PLUS, sb = b->tag == TAG_PLUS;
    if (sa && sb) {
        for (int i = 1; i <= b->count; ++i) alg_append(a, alg_copy(alg_operand(b, i)));
        alg_delete(b);
        return cf_keep(a);
    }
    if (sb) {
        alg_prepend(b, a);
        return cf_keep(b);
    }
    if (sa) {
        alg_append(a, b);
        return cf_keep(a);
    }
    return cf_keep(alg_create_binary_nonnumber(TAG_PLUS, a, b));
}

// Multiplies without expanding t. The numerator of k goes in front and the denominator underneath,
// so 1/4 and x² give x²/4 rather than (1/4)·x². Both arguments are used up, including t when the
// factor is zero.
alg_expr_node* alg_conics_times(alg_expr_node* k, alg_expr_node* t) {
    if (!alg_is_leaf(k)) k = cf_comden(k);
    alg_expr_node *n = nullptr, *d = nullptr;
    cf_split(k, &n, &d);
    if (alg_is_numeric_zero(n)) {
        alg_delete(n);
        alg_delete(d);
        alg_delete(t);
        return alg_zero();
    }
    alg_expr_node* product;
    if (alg_is_numeric_one(n)) {
        alg_delete(n);
        product = t;
    } else if (alg_is_numeric_minus_one(n)) {
        alg_delete(n);
        // A minus sign is carried into the terms of a sum instead of being written as a factor
        // before it.
        if (t->tag == TAG_PLUS) {
            alg_expr_node* negated = alg_create_tagged(TAG_PLUS, 0);
            for (int i = 1; i <= t->count; ++i) alg_append(negated, cf_eval(cf_neg(alg_copy(alg_operand(t, i)))));
            alg_delete(t);
            product = cf_keep(negated);
        } else {
            product = alg_create_binary_nonnumber(TAG_TIMES, alg_minus_one(), t);
        }
    } else if (t->tag == TAG_TIMES) {
        alg_prepend(t, n);
        product = t;
    } else if (n->tag == TAG_TIMES) {
        alg_append(n, t);
        product = n;
    } else {
        product = alg_create_binary_nonnumber(TAG_TIMES, n, t);
    }
    if (alg_is_numeric_one(d)) {
        alg_delete(d);
        return product;
    }
    return alg_create_binary_nonnumber(TAG_DIVIDE, product, d);
}

// Gives the square (v + q/(2p))² that belongs to p·v² + q·v, without the factor p, which the
// caller accounts for: p = 1 and q = -2 give (v - 1)². p must not be zero.
alg_expr_node* alg_conics_xy_collect(const alg_expr_node* v, const alg_expr_node* p, const alg_expr_node* q) {
    alg_expr_node* shift = cf_eval(cf_div(cf_c(q), cf_times(alg_two(), cf_c(p))));
    if (cf_is_zero(shift)) {
        alg_delete(shift);
        return alg_create_binary_nonnumber(TAG_POWER, cf_c(v), alg_two());
    }
    return alg_create_binary_nonnumber(TAG_POWER, cf_keep(alg_create_binary_nonnumber(TAG_PLUS, cf_c(v), shift)),
                                       alg_two());
}

// Replaces the first tangent met, a node before its operands, and stops at once with 1. It works
// on the address of the slot because the node itself is exchanged; the argument is used twice,
// hence the copy.
int alg_change_tan_to_sin_cos(alg_expr_node** ref) {
    alg_expr_node* t = *ref;
    if (!t || alg_is_leaf(t)) return 0;
    alg_check_stack();
    if (t->tag == TAG_TAN && t->count == 1) {
        alg_expr_node* u = alg_extract_first(t);
        *ref = alg_create_binary_nonnumber(TAG_DIVIDE, alg_create_unary(TAG_SIN, alg_copy(u)), alg_create_unary(TAG_COS, u));
        return 1;
    }
    if (alg_change_tan_to_sin_cos(&t->first)) return 1;
    for (alg_link_node* c = t->rest; c; c = c->next)
        if (alg_change_tan_to_sin_cos(&c->operand)) return 1;
    return 0;
}

alg_expr_node* alg_conics_main(alg_expr_node* node) {
    if (node->count != 4) return alg_make_error_expression(node, 45);
    int n = 0;
    if (!cf_form_number(node, &n)) return alg_make_error_expression(node, 43);
    if (n < 0) {
        if (n != -1) return alg_make_error_expression(node, 16);
        return cf_tan_rewrite(alg_extract_first(node));
    }
    if (n >= 35) return alg_make_error_expression(node, 16);
    // Form numbers from 19 to 34 already name a plot and skip the analysis. 18 asks for a plot
    // too, but lets the classification below pick the form.
    if (n >= 19) return alg_conics_graph(node);
    const bool graph = n == 18;
    const int d = graph ? 0 : n;
    // This may replace node, so v is taken only afterwards. A true return means that node already
    // holds the answer.
    if (basic_general_simplify(&node)) return cf_keep(node);
    const CfVars v{alg_operand(node, 3), alg_operand(node, 4)};
    alg_expr_node* p = cf_prepare(alg_copy(node->first), v);
    if (p->tag == TAG_ERROR) {
        alg_delete(node);
        return p;
    }
    CfCoefficients c;
    const int code = cf_coefficients(p, v.x, v.y, &c);
    alg_delete(p);
    if (code) return alg_make_error_expression(node, code);
    // Each slot is emptied before its tree is evaluated, so a break during the evaluation cannot
    // make the destructor free it twice.
    for (alg_expr_node*& k : c.k) k = cf_eval(std::exchange(k, nullptr));
    // The doubled equation's matrix, zeros exact and signs normalised.
    alg_expr_node* m[6] = {cf_times(alg_two(), cf_c(c.k[0])), cf_c(c.k[1]), cf_times(alg_two(), cf_c(c.k[2])),
                           cf_c(c.k[3]), cf_c(c.k[4]), cf_times(alg_two(), cf_c(c.k[5]))};
    for (alg_expr_node*& k : m)
        if (cf_is_zero(k)) {
            alg_delete(k);
            k = alg_zero();
        }
    // The first non-zero entry before the constant is made positive by negating the whole
    // equation: -x² - y² + 1 has the entries -2, 0, -2, 0, 0, 2 and becomes 2, 0, 2, 0, 0, -2. An
    // undecided sign also ends the search, with nothing negated.
    for (int i = 0; i < 5; ++i) {
        const int s = cf_sign(m[i]);
        if (s == kCfEqual) continue;
        if (s == kCfSmaller)
            for (alg_expr_node*& k : m) k = cf_neg(k);
        break;
    }
    const int cls = cf_classify(m[0], m[1], m[2], m[3], m[4], m[5]);
    // Undoes the doubling of A, C and F, so the coefficients match the normalised equation. The
    // trees of m move into c here, which is why m is not freed.
    const int halve[6] = {1, 0, 1, 0, 0, 1};
    for (int i = 0; i < 6; ++i) {
        alg_delete(std::exchange(c.k[i], nullptr));
        c.k[i] = halve[i] ? cf_div(m[i], alg_two()) : m[i];
    }
    CfOutcome out;
    if (n == 1) out = cf_form(alg_expand_conics(c, v), 1);
    else out = cf_choose_form(c, cls, d, v);
    if (!out.equation) {
        // Only an open request falls back to the general equation; a plot or a specific form
        // without a result is an error.
        if (!graph && d == 0 && !out.error) {
            alg_expr_node* list = cf_result_list(c, 0, alg_expand_conics(c, v));
            alg_delete(node);
            return list;
        }
        return alg_make_error_expression(node, 27);
    }
    // The equation was needed only to find the form. Adding 17 maps forms 2 to 17 onto the plot
    // numbers 19 to 34, so a circle of form 7 is plotted as 24. The variables are copied before
    // node, which owns them, is deleted.
    if (graph) {
        alg_delete(out.equation);
        alg_expr_node* coefficients = alg_create_tagged(TAG_LIST, 0);
        for (alg_expr_node* k : c.k) alg_append(coefficients, alg_copy(k));
        alg_expr_node* plot = alg_create_tagged(TAG_CONICS_FORM, 0);
        alg_append(plot, coefficients);
        alg_append(plot, alg_num(out.form + 17));
        alg_append(plot, cf_c(v.x));
        alg_append(plot, cf_c(v.y));
        alg_delete(node);
        alg_expr_node* r = alg_conics_graph(plot);
        return r->tag == TAG_ERROR ? r : cf_keep(r);
    }
    alg_expr_node* eq = alg_conics_order2(out.equation, out.form, v);
    if (eq->tag == TAG_ERROR) {
        alg_delete(node);
        return eq;
    }
    if (eq->tag == TAG_EQUAL) cf_keep(eq->first);
    alg_expr_node* list = cf_result_list(c, out.form, eq);
    alg_delete(node);
    return list;
}
