/*
 * Builds closed forms for recurrences whose coefficients have already been picked out, returning a
 * list of equations, or an empty list when no form holds. The flag s gives the start index, 0 when
 * non-zero and 1 otherwise, and the start values belong to that index. Harder patterns are reduced
 * to easier ones: some first-order forms go through a running sum or a pure power, the
 * second-order product goes through logarithms, and systems and fractional recurrences go through
 * eigenvalues or fixed points. The pattern functions take ownership of the trees passed to them,
 * and the builders consume their operands, so a tree needed twice is copied first.
 */
#include "cas/linalg/RecurrencePatterns.h"

#include <cstring>
#include <initializer_list>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/FactorialQuotients.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/Simplify.h"
#include "cas/algebra/TrigSimplify.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/RecurrencePower.h"
#include "cas/linalg/RecurrenceTrees.h"
#include "cas/solve/Solve.h"
#include "cas/linalg/RecurrenceVariables.h"

using namespace rec;

namespace {

// m: n from index 0, n - 1 from index 1.
alg_expr_node* mOf(int s) { return s ? nSym() : plus(nSym(), num(-1)); }

// Wraps f, which it takes over, as the one-element list {a_n = f}. The other patterns take it
// apart again with rightSideOf when they use a pattern as an intermediate step.
alg_expr_node* closedForm(alg_expr_node* f) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    alg_append(list, alg_create_binary_nonnumber(TAG_EQUAL, exCreateSymbol(n_An), f));
    return list;
}

// The right side of a closed form (consumed), or null for an empty list or
// an error node.
alg_expr_node* rightSideOf(alg_expr_node* result) {
    if (!result || result->tag != TAG_LIST || result->count != 1) return nullptr;
    // The list's first operand is the equation and the link after that equation's own first
    // operand holds f. It has to be copied before the list that owns it is deleted.
    alg_expr_node* f = alg_copy(result->first->rest->operand);
    alg_delete(result);
    return f;
}

// The first operand is tested apart from the others because a node keeps it outside the linked
// list of its remaining operands.
bool holdsSymbol(const alg_expr_node* t, const char* name) {
    if (t->tag == TAG_SYMBOL) return std::strncmp(alg_symbol_name(t), name, ALG_SYMBOL_NAME_SIZE) == 0;
    if (alg_is_leaf(t)) return false;
    if (holdsSymbol(t->first, name)) return true;
    for (const alg_link_node* c = t->rest; c; c = c->next)
        if (holdsSymbol(c->operand, name)) return true;
    return false;
}

// The sum (tag 40) or product (39) of f(j) for j from the start index to
// n - 1, evaluated.
alg_expr_node* overRange(uint8_t tag, alg_expr_node* f, int s) {
    // A name that f does not use becomes the running index and n is replaced by it, so the n left
    // in the upper bound n - 1 stays distinct from the index inside f.
    alg_expr_node* j = nullptr;
    alg_non_use_variable_search2(f, &j);
    j->flags |= ALG_FINAL;
    alg_expr_node* n = nSym();
    alg_safe_subst_and_eval(&f, n, j);
    alg_delete(n);
    alg_expr_node* node = alg_create_tagged(tag, 0);
    for (alg_expr_node* op : {f, j, num(s ? 0 : 1), plus(nSym(), num(-1))}) alg_append(node, op);
    node = alg_evaluate(alg_compute_numeric_flag(node));
    // No free name was left for the running index.
    if (holdsSymbol(node, "0")) do_error(4);
    return node;
}

} // namespace

// Solves a[n+1] = a[n] + g(n) by adding the increments up to n - 1 to the start value. With g = n,
// V = 5 and start index 1, a[3] = 5 + 1 + 2 = 8.
alg_expr_node* alg_rsolve_patt_one(alg_expr_node* g, alg_expr_node* V, int s) {
    return closedForm(plus(V, overRange(TAG_SUM_RANGE, g, s)));
}

// Solves a[n+1] = f(n)·a[n] by multiplying the factors up to n - 1. With f = n, V = 1 and start
// index 1 the product is 1·2·…·(n - 1), which is (n - 1)!.
alg_expr_node* alg_rsolve_patt_two(alg_expr_node* f, alg_expr_node* V, int s) {
    return closedForm(times(V, alg_simplify_factorial(overRange(TAG_PRODUCT_RANGE, f, s))));
}

// Solves a[n+1] = d·a[n] + e. The case d = 1 must be split off before the general formula, which
// divides by 1 - d; there each step just adds e.
alg_expr_node* alg_rsolve_patt_three(alg_expr_node* d, alg_expr_node* e, alg_expr_node* V, int s) {
    if (alg_is_numeric_one(d)) {
        alg_delete(d);
        return closedForm(plus(V, times(e, mOf(s))));
    }
    if (alg_is_numeric_zero(e)) {
        alg_delete(e);
        return closedForm(times(V, power(d, mOf(s))));
    }
    // q is the fixed point of the step, and the distance from it is multiplied by d each time. For
    // d = 2, e = 3, V = 1 and start index 0, q = -3 and a[n] = -3 + 4·2^n, so a[1] = 5 = 2·1 + 3.
    alg_expr_node* q = divided(e, minus(num(1), alg_copy(d)));
    alg_expr_node* q2 = alg_copy(q);
    alg_expr_node* rest = times(minus(V, q), power(d, mOf(s)));
    return closedForm(plus(q2, rest));
}

// Solves a[n+1] = d·a[n] + k·b^n by dividing out d^n, which leaves a plain sum for
// alg_rsolve_patt_one. For d = 2, k = 1, b = 3, V = 1 and start index 0, c[n] comes to (3/2)^n and
// a[n] to 3^n.
alg_expr_node* alg_rsolve_patt_four(alg_expr_node* d, alg_expr_node* k, alg_expr_node* b, alg_expr_node* V,
                                    int s) {
    if (alg_is_numeric_one(d)) {
        alg_delete(d);
        return alg_rsolve_patt_one(times(k, power(b, nSym())), V, s);
    }
    // a[n] = d^n·c[n] with c[n+1] = c[n] + (k/d)·(b/d)^n.
    alg_expr_node* g = times(divided(k, alg_copy(d)), power(divided(b, alg_copy(d)), nSym()));
    // c at the start index is V divided by d to that index: V itself at index 0, V/d at index 1.
    alg_expr_node* start = s ? V : divided(V, alg_copy(d));
    alg_expr_node* A = rightSideOf(alg_rsolve_patt_one(g, start, s));
    if (!A) {
        alg_delete(d);
        return alg_create_tagged(TAG_LIST, 0);
    }
    return closedForm(alg_correct_power_n(times(A, power(d, nSym()))));
}

// Solves a[n+1] = d·a[n] + c·n + e as a particular solution that is linear in n plus a multiple of
// d^m. With d = 1 the denominators 1 - d would vanish, so that case is summed instead.
alg_expr_node* alg_rsolve_patt_five(alg_expr_node* d, alg_expr_node* c, alg_expr_node* e, alg_expr_node* V,
                                    int s) {
    if (alg_is_numeric_one(d)) {
        alg_delete(d);
        return alg_rsolve_patt_one(plus(times(c, nSym()), e), V, s);
    }
    // The particular solution P(n) = c·n/(1 - d) + (e·(1 - d) - c)/(1 - d)^2.
    alg_expr_node* oneMinusD = minus(num(1), alg_copy(d));
    alg_expr_node* linear = divided(times(alg_copy(c), nSym()), alg_copy(oneMinusD));
    alg_expr_node* constant = minus(times(e, alg_copy(oneMinusD)), c);
    constant = divided(constant, power(oneMinusD, num(2)));
    alg_expr_node* P = plus(linear, constant);
    // P at the start index is subtracted from V, so that the homogeneous part carries only the
    // remaining difference. For d = 2, c = 1, e = 0, V = 1 and start index 0, P = -n - 1 and P0 =
    // -1, which gives a[n] = 2·2^n - n - 1 and a[1] = 2.
    alg_expr_node* P0 = alg_copy(P);
    alg_expr_node* n = nSym();
    alg_expr_node* at = num(s ? 0 : 1);
    alg_safe_subst_and_eval(&P0, n, at);
    alg_delete(n);
    alg_delete(at);
    alg_expr_node* H = rightSideOf(alg_rsolve_patt_three(d, num(0), minus(V, P0), s));
    if (!H) {
        alg_delete(P);
        return alg_create_tagged(TAG_LIST, 0);
    }
    return closedForm(alg_correct_power_n(plus(H, P)));
}

// Solves a[n+1] = C·a[n]^k. V is raised to k^m, and the powers of C add up to the geometric sum 1
// + k + … + k^(m-1) = (k^m - 1)/(k - 1), so k must differ from 1. For k = 2, C = 3, V = 2 and
// start index 0, a[2] = 2^4·3^3 = 432, which matches 3·12^2.
alg_expr_node* alg_rsolve_patt_nine(alg_expr_node* k, alg_expr_node* C, alg_expr_node* V, int s) {
    // A zero start value gives the constant 0, without a power of 0 with a symbolic exponent being
    // built.
    if (alg_is_numeric_zero(V)) {
        for (alg_expr_node* x : {k, C, V}) alg_delete(x);
        return closedForm(num(0));
    }
    alg_expr_node* p = power(alg_copy(k), mOf(s));
    alg_expr_node* exponentOfC = divided(minus(alg_copy(p), num(1)), minus(k, num(1)));
    return closedForm(times(power(V, p), power(C, exponentOfC)));
}

namespace {

// A square root kept as written when the power rules leave a power.
alg_expr_node* fixedRoot(alg_expr_node* x) {
    // The root of 4 can come back as the plain number 2, while the root of 5 stays a power and is
    // wrapped. Callers use the result as a base for powers in n.
    alg_expr_node* w = power(x, divided(num(1), num(2)));
    return w && w->tag == TAG_POWER ? alg_create_unary(TAG_HELD, w) : w;
}

// The coefficients of pattern six, copied wherever a formula uses them.
struct Six {
    // The recurrence is a[n+2] + p·a[n+1] + q·a[n] + r = 0, with c and d the values at the start
    // index and the one after. The pointers are borrowed from alg_rsolve_patt_six. The accessors
    // return fresh copies that a builder may consume, and the lambdas in the case functions build
    // a new tree per call for the same reason.
    const alg_expr_node *p, *q, *r, *c, *d;
    alg_expr_node* P() const { return alg_copy(p); }
    alg_expr_node* Q() const { return alg_copy(q); }
    alg_expr_node* R() const { return alg_copy(r); }
    alg_expr_node* C() const { return alg_copy(c); }
    alg_expr_node* D() const { return alg_copy(d); }
};

alg_expr_node* sum3(alg_expr_node* a, alg_expr_node* b, alg_expr_node* c) { return plus(plus(a, b), c); }
alg_expr_node* neg(alg_expr_node* x) { return times(num(-1), x); }
alg_expr_node* toN(alg_expr_node* base) { return power(base, nSym()); }

// The case p = 0, where the characteristic roots are w and -w with w^2 = -q. It has to treat q =
// -1 first, because the general constant solution -r/(q + 1) would divide by zero.
alg_expr_node* caseA(const Six& k, int s) {
    if (alg_is_numeric_minus_one(k.q)) {
        // Roots 1 and -1.
        alg_expr_node* H = divided(minus(times(num(2), minus(k.C(), k.D())), k.R()), num(4));
        if (!s) H = neg(H);
        alg_expr_node* rr = s ? k.R() : times(num(3), k.R());
        alg_expr_node* alternating = alg_create_unary(TAG_HELD, power(num(-1), nSym()));
        alg_expr_node* rest = plus(times(num(2), minus(plus(k.C(), k.D()), times(k.R(), nSym()))), rr);
        return plus(times(H, alternating), divided(rest, num(4)));
    }
    auto w = [&] { return fixedRoot(neg(k.Q())); };
    if (alg_is_numeric_zero(k.r)) {
        if (s) {
            // For q = -4, c = 1 and d = 2, w = 2 and the coefficients are -8 for 2^n and 0 for
            // (-2)^n. Dividing by 2q = -8 leaves a[n] = 2^n.
            alg_expr_node* first = times(minus(times(k.C(), k.Q()), times(k.D(), w())), toN(w()));
            alg_expr_node* second = times(plus(times(k.C(), k.Q()), times(k.D(), w())), toN(neg(w())));
            return alg_comden(divided(plus(first, second), times(num(2), k.Q())));
        }
        alg_expr_node* first = times(plus(times(k.C(), w()), k.D()), toN(w()));
        alg_expr_node* second = times(minus(times(k.C(), w()), k.D()), toN(neg(w())));
        return alg_comden(divided(minus(first, second), times(num(-2), k.Q())));
    }
    auto qPlus1 = [&] { return plus(k.Q(), num(1)); };
    // A and U are the two start values measured from the constant solution and multiplied by q +
    // 1. That spares inner fractions, and the factor is taken out again by the denominator N.
    auto A = [&] { return plus(times(k.C(), qPlus1()), k.R()); };
    auto U = [&] { return plus(times(k.D(), qPlus1()), k.R()); };
    alg_expr_node* N = times(times(num(2), qPlus1()), k.Q());
    alg_expr_node* particular = divided(k.R(), qPlus1());
    alg_expr_node* homogeneous;
    if (s) {
        alg_expr_node* first = times(plus(times(A(), k.Q()), times(U(), w())), toN(neg(w())));
        alg_expr_node* second = times(minus(times(A(), k.Q()), times(U(), w())), toN(w()));
        homogeneous = alg_comden(divided(plus(first, second), N));
    } else {
        alg_expr_node* first = times(minus(U(), times(A(), w())), toN(neg(w())));
        alg_expr_node* second = times(plus(U(), times(A(), w())), toN(w()));
        homogeneous = alg_comden(divided(plus(first, second), neg(N)));
    }
    return minus(homogeneous, particular);
}

// The case q = p^2/4, with the double root -p/2. The value q never appears in the formulas because
// p alone determines it.
alg_expr_node* caseB(const Six& k, int s) {
    auto pPlus2 = [&] { return plus(k.P(), num(2)); };
    if (alg_is_numeric_zero(pPlus2())) {
        // Double root 1.
        alg_expr_node* quadratic = divided(times(neg(k.R()), power(nSym(), num(2))), num(2));
        if (s) {
            alg_expr_node* slope = plus(minus(k.D(), k.C()), divided(k.R(), num(2)));
            return sum3(quadratic, times(slope, nSym()), k.C());
        }
        alg_expr_node* slope = plus(minus(k.D(), k.C()), divided(times(num(3), k.R()), num(2)));
        alg_expr_node* constant = minus(minus(times(num(2), k.C()), k.D()), k.R());
        return sum3(quadratic, times(slope, nSym()), constant);
    }
    auto lambda = [&] { return divided(k.P(), num(-2)); };
    if (alg_is_numeric_zero(k.r)) {
        if (s) {
            // A double root gives a linear factor times a power. For p = -4, c = 1 and d = 4 the
            // numerator is -4 - 4n, and over p this becomes (1 + n)·2^n.
            alg_expr_node* slope = plus(times(k.C(), k.P()), times(num(2), k.D()));
            alg_expr_node* lin = minus(times(k.C(), k.P()), times(slope, nSym()));
            return alg_comden(divided(times(lin, toN(lambda())), k.P()));
        }
        alg_expr_node* lin = minus(times(plus(times(num(2), times(k.C(), k.P())), times(num(4), k.D())), nSym()),
                                   times(num(4), plus(times(k.P(), k.C()), k.D())));
        return alg_comden(divided(times(lin, toN(lambda())), power(k.P(), num(2))));
    }
    auto L = [&] {
        alg_expr_node* l = lambda();
        alg_expr_node* half = divided(num(1), num(2));
        // When p itself contains a root, lambda can be a power with exponent 1/2. It is then held,
        // as in fixedRoot, before it is raised to n.
        const bool root = l->tag == TAG_POWER && alg_are_same(l->rest->operand, half);
        alg_delete(half);
        return toN(root ? alg_create_unary(TAG_HELD, l) : l);
    };
    auto W = [&] {
        alg_expr_node* inner = sum3(times(k.C(), power(k.P(), num(2))), times(times(num(2), plus(k.C(), k.D())), k.P()),
                                    times(num(4), plus(k.D(), k.R())));
        return times(inner, pPlus2());
    };
    // K is the constant solution -r/(1 + p + q). With q = p^2/4 the denominator equals (p +
    // 2)^2/4, which gives this form.
    alg_expr_node* K = divided(times(num(-4), k.R()), power(pPlus2(), num(2)));
    alg_expr_node* homogeneous;
    if (s) {
        alg_expr_node* poly = sum3(times(neg(W()), nSym()), times(k.C(), power(k.P(), num(3))),
                                   plus(times(times(num(4), k.C()), power(k.P(), num(2))),
                                        times(times(num(4), plus(k.C(), k.R())), k.P())));
        homogeneous = alg_comden(divided(times(poly, L()), times(k.P(), power(pPlus2(), num(2)))));
    } else {
        alg_expr_node* inner = plus(sum3(times(k.C(), power(k.P(), num(3))),
                                         times(plus(times(num(4), k.C()), k.D()), power(k.P(), num(2))),
                                         times(times(num(4), sum3(k.C(), k.D(), k.R())), k.P())),
                                    times(num(4), plus(k.D(), k.R())));
        alg_expr_node* poly = minus(times(times(num(2), W()), nSym()), times(num(4), inner));
        homogeneous = alg_comden(
            divided(times(poly, L()), times(power(k.P(), num(2)), power(pPlus2(), num(2)))));
    }
    return plus(homogeneous, K);
}

// The case p + q = -1, where one root is 1 and the other is mu = -(p + 1) = q. The divisor p + 2
// could vanish only for p = -2, q = 1, a double root that alg_rsolve_patt_six sends to caseB
// beforehand.
alg_expr_node* caseC(const Six& k, int s) {
    auto mu = [&] { return neg(plus(k.P(), num(1))); };
    auto pPlus1 = [&] { return plus(k.P(), num(1)); };
    auto pPlus2 = [&] { return plus(k.P(), num(2)); };
    if (alg_is_numeric_zero(k.r)) {
        if (s) {
            // For p = -3, c = 1 and d = 3, mu = 2 and the numerator is 1 - 2·2^n. Over p + 2 = -1
            // this is 2·2^n - 1, which gives 1 and 3 at indexes 0 and 1.
            alg_expr_node* top = plus(plus(times(pPlus1(), k.C()), k.D()), times(minus(k.C(), k.D()), toN(mu())));
            return alg_comden(divided(top, pPlus2()));
        }
        alg_expr_node* top = minus(times(plus(times(pPlus1(), k.C()), k.D()), pPlus1()),
                                   times(minus(k.C(), k.D()), toN(mu())));
        return alg_comden(divided(top, times(pPlus2(), pPlus1())));
    }
    // Since 1 is a root, no constant can absorb r, and the solution gets the term -r·n/(p + 2).
    // Here it stands over the common denominator (p + 2)^2, hence the extra factor p + 2 beside
    // r·n.
    alg_expr_node* G = minus(times(minus(k.C(), k.D()), pPlus2()), k.R());
    alg_expr_node* top;
    if (s) {
        top = sum3(times(G, toN(mu())), neg(times(times(pPlus2(), k.R()), nSym())),
                   plus(sum3(times(k.C(), power(k.P(), num(2))), times(plus(times(num(3), k.C()), k.D()), k.P()),
                             times(num(2), plus(k.C(), k.D()))),
                        k.R()));
    } else {
        alg_expr_node* muPower = power(mu(), plus(nSym(), num(-1)));
        top = sum3(times(G, muPower), neg(times(times(pPlus2(), k.R()), nSym())),
                   plus(sum3(times(k.C(), power(k.P(), num(2))),
                             times(sum3(times(num(3), k.C()), k.D(), k.R()), k.P()), times(num(2), plus(k.C(), k.D()))),
                        times(num(3), k.R())));
    }
    return alg_comden(divided(top, power(pPlus2(), num(2))));
}

// The remaining case of two distinct roots -(p + w)/2 and -(p - w)/2, where w^2 = delta. The two
// terms of the numerator differ only in the sign of w. The earlier case tests keep both delta and,
// for the part with r, p + q + 1 away from zero.
alg_expr_node* caseD(const Six& k, int s) {
    auto delta = [&] { return minus(power(k.P(), num(2)), times(num(4), k.Q())); };
    auto w = [&] { return fixedRoot(delta()); };
    auto l1 = [&] { return toN(divided(plus(k.P(), w()), num(-2))); };
    auto l2 = [&] { return toN(divided(minus(k.P(), w()), num(-2))); };
    if (alg_is_numeric_zero(k.r)) {
        if (s) {
            // B is c·delta and X carries the root. For p = q = -1, c = 0 and d = 1, delta = 5, B =
            // 0 and X = 2w, so the result is (l2 - l1)/w with w the root of 5: the Fibonacci
            // numbers.
            auto B = [&] { return minus(times(k.C(), power(k.P(), num(2))), times(times(num(4), k.C()), k.Q())); };
            auto X = [&] { return times(plus(times(k.C(), k.P()), times(num(2), k.D())), w()); };
            alg_expr_node* top = plus(times(minus(B(), X()), l1()), times(plus(B(), X()), l2()));
            return alg_comden(divided(top, times(num(2), delta())));
        }
        auto A = [&] {
            return minus(plus(times(times(times(num(4), k.C()), k.Q()), k.P()), times(times(num(4), k.D()), k.Q())),
                         plus(times(k.C(), power(k.P(), num(3))), times(k.D(), power(k.P(), num(2)))));
        };
        auto X = [&] {
            return times(minus(plus(times(k.C(), power(k.P(), num(2))), times(k.D(), k.P())),
                               times(times(num(2), k.C()), k.Q())),
                         w());
        };
        alg_expr_node* top = plus(times(plus(A(), X()), l1()), times(minus(A(), X()), l2()));
        return alg_comden(divided(top, times(times(num(2), k.Q()), delta())));
    }
    auto sigma = [&] { return sum3(k.P(), k.Q(), num(1)); };
    auto qPlus1 = [&] { return plus(k.Q(), num(1)); };
    // The part without w, the factor of w and the denominator. The start index changes only how
    // these three are built; the assembly below is shared, and the constant solution -r/(p + q +
    // 1) is added at the end.
    alg_expr_node *Y, *M, *Z;
    if (s) {
        Y = times(delta(), plus(times(k.C(), sigma()), k.R()));
        M = sum3(times(k.C(), power(k.P(), num(2))),
                 times(sum3(times(k.C(), qPlus1()), times(num(2), k.D()), k.R()), k.P()),
                 times(num(2), plus(times(k.D(), qPlus1()), k.R())));
        Z = times(times(num(2), sigma()), delta());
    } else {
        alg_expr_node* linear = times(sum3(times(k.C(), qPlus1()), k.D(), k.R()), k.P());
        Y = times(delta(), plus(sum3(times(k.C(), power(k.P(), num(2))), linear, k.R()), times(k.D(), qPlus1())));
        M = plus(sum3(times(k.C(), power(k.P(), num(3))),
                      times(sum3(times(k.C(), qPlus1()), k.D(), k.R()), power(k.P(), num(2))),
                      times(sum3(times(k.D(), qPlus1()), times(times(num(-2), k.C()), k.Q()), k.R()), k.P())),
                 times(times(num(-2), plus(times(k.C(), qPlus1()), k.R())), k.Q()));
        Z = times(times(times(num(-2), k.Q()), sigma()), delta());
    }
    alg_expr_node* Mw = times(M, w());
    alg_expr_node* Mw2 = alg_copy(Mw);
    alg_expr_node* Y2 = alg_copy(Y);
    alg_expr_node* top = plus(times(minus(Y, Mw), l1()), times(plus(Y2, Mw2), l2()));
    return minus(alg_comden(divided(top, Z)), divided(k.R(), sigma()));
}

} // namespace

// Solves the second-order recurrence by picking the case function that fits its characteristic
// roots. The case functions only copy from k, so the arguments can be released once f is built.
alg_expr_node* alg_rsolve_patt_six(alg_expr_node* p, alg_expr_node* q, alg_expr_node* r, alg_expr_node* c,
                                   alg_expr_node* d, int s) {
    const Six k{p, q, r, c, d};
    alg_expr_node* I = alg_simplify_trig(alg_simplify_lite(minus(divided(power(k.P(), num(2)), num(4)), k.Q())));
    alg_expr_node* J = alg_simplify_trig(alg_simplify_lite(plus(k.P(), k.Q())));
    alg_expr_node* f;
    // The order matters: caseC and caseD divide by terms that are non-zero only because the tests
    // before them failed.
    if (alg_is_numeric_zero(p))
        f = caseA(k, s);
    else if (alg_is_numeric_zero(I))
        f = caseB(k, s);
    else if (alg_is_numeric_minus_one(J))
        f = caseC(k, s);
    else
        f = caseD(k, s);
    release({I, J, p, q, r, c, d});
    return closedForm(f);
}

// Solves a[n+2] = C·a[n+1]^u·a[n]^v by taking logarithms, which turns it into the linear
// recurrence of alg_rsolve_patt_six, and raising e to the result. With u = v = 1, C = 1 and values
// 1 and 2 at indexes 0 and 1, the exponents of 2 are the Fibonacci numbers.
alg_expr_node* alg_rsolve_patt_ten(alg_expr_node* u, alg_expr_node* v, alg_expr_node* C, alg_expr_node* c,
                                   alg_expr_node* d, int s) {
    // Zero start values are handled apart because their logarithm does not exist. With start index
    // 0, c = 0 and d = 5, no constant form fits and the list is empty; with d left as the free
    // symbol the answer is 0.
    const bool cZero = alg_is_numeric_zero(c), dZero = alg_is_numeric_zero(d);
    if (cZero || dZero) {
        // a[n] = 0 only when the other value is 0 or left free.
        const char* freeName = cZero ? (s ? n_A1 : n_A2) : (s ? n_A0 : n_A1);
        const alg_expr_node* other = cZero ? d : c;
        alg_expr_node* freeSymbol = exCreateSymbol(freeName);
        const bool zero = (cZero && dZero) || alg_are_same(other, freeSymbol);
        release({freeSymbol, u, v, C, c, d});
        return zero ? closedForm(num(0)) : alg_create_tagged(TAG_LIST, 0);
    }
    // b[n] = ln a[n]: b[n+2] - u·b[n+1] - v·b[n] - ln C = 0.
    const int complexBefore = get_complex_result_ok();
    // A negative start value or C has a complex logarithm, so complex results are allowed while
    // the recurrence is solved. The mode is switched back right after, before the null test can
    // leave the function, and only if it was off on entry.
    if (!complexBefore) set_complex_result_ok(1);
    // The negated logarithm is the r of pattern six, just as -u and -v are its p and q.
    alg_expr_node* lnC = neg(alg_apply_unary_tag(TAG_LN, C));
    alg_expr_node* lnc = alg_apply_unary_tag(TAG_LN, c);
    alg_expr_node* lnd = alg_apply_unary_tag(TAG_LN, d);
    alg_expr_node* B = rightSideOf(alg_rsolve_patt_six(neg(u), neg(v), lnC, lnc, lnd, s));
    if (!complexBefore) set_complex_result_ok(0);
    if (!B) return alg_create_tagged(TAG_LIST, 0);
    return closedForm(power(alg_e(), alg_expand(B)));
}

namespace {

// The list for a system, holding the equation for a_n and then the one for b_n. Both trees are
// taken over.
alg_expr_node* pairForm(alg_expr_node* A, alg_expr_node* B) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    alg_append(list, alg_create_binary_nonnumber(TAG_EQUAL, exCreateSymbol(n_An), A));
    alg_append(list, alg_create_binary_nonnumber(TAG_EQUAL, exCreateSymbol(n_Bn), B));
    return list;
}

alg_expr_node* simplified(alg_expr_node* x) { return alg_simplify_trig(alg_simplify_lite(x)); }

// A value that is 0 or the free symbol of its start index.
bool zeroOrFree(const alg_expr_node* v, const char* freeName) {
    if (alg_is_numeric_zero(v)) return true;
    alg_expr_node* f = exCreateSymbol(freeName);
    const bool same = alg_are_same(v, f);
    alg_delete(f);
    return same;
}

// The quotient with its numerator expanded.
alg_expr_node* expandedNumerator(alg_expr_node* x) {
    alg_expr_node *num = nullptr, *den = nullptr;
    alg_extract_numerator_denominator(x, &num, &den);
    return divided(alg_expand(num), den);
}

// The coefficients and values of pattern seven, copied where used.
struct Seven {
    // The system is a[n+1] = a·a[n] + b·b[n], b[n+1] = g·a[n] + d·b[n], with v1 and v2 the start
    // values. The pointers are borrowed. eightForm reuses the struct for its four coefficients
    // with v1 and v2 null, so V1() and V2() must not be called on that path.
    const alg_expr_node *a, *b, *g, *d, *v1, *v2;
    alg_expr_node* Al() const { return alg_copy(a); }
    alg_expr_node* Be() const { return alg_copy(b); }
    alg_expr_node* Ga() const { return alg_copy(g); }
    alg_expr_node* De() const { return alg_copy(d); }
    alg_expr_node* V1() const { return alg_copy(v1); }
    alg_expr_node* V2() const { return alg_copy(v2); }
};

// {A, B} of pattern seven, or null for no closed form.
bool sevenForms(const Seven& k, int s, alg_expr_node** A, alg_expr_node** B) {
    // E is the negated determinant of the coefficient matrix. When it is zero, one step maps any
    // start pair onto a multiple of (alpha, gamma).
    alg_expr_node* E = simplified(minus(times(k.Be(), k.Ga()), times(k.Al(), k.De())));
    const bool singular = alg_is_numeric_zero(E);
    alg_delete(E);
    if (singular) {
        const bool v1Free = rec::holds(k.v1, rec::kAny), v2Free = rec::holds(k.v2, rec::kAny);
        if (!v1Free && !v2Free) {
            // A pure power holds from the start index on only if the start pair already lies in
            // that direction, so gamma·V1 must equal alpha·V2 when both values are given.
            // Otherwise there is no form.
            alg_expr_node* check = simplified(minus(times(k.Ga(), k.V1()), times(k.Al(), k.V2())));
            const bool off = !alg_is_numeric_zero(check);
            alg_delete(check);
            if (off) return false;
        }
        // The non-zero eigenvalue alpha + delta, written without delta by way of delta =
        // beta·gamma/alpha. For alpha = 1, beta = gamma = 2, delta = 4 it is 5, and V1 = 1 gives a
        // = 5^n and b = 2·5^n from index 0.
        auto F = [&] {
            return power(divided(plus(power(k.Al(), num(2)), times(k.Be(), k.Ga())), k.Al()), mOf(s));
        };
        // A start value left free is replaced by the one that the direction demands. V1 is kept
        // when V2 is free; otherwise V2 is kept and V1 is derived from it.
        if (v2Free) {
            *A = times(k.V1(), F());
            *B = times(divided(times(k.Ga(), k.V1()), k.Al()), F());
        } else {
            *B = times(k.V2(), F());
            *A = times(divided(times(k.Al(), k.V2()), k.Ga()), F());
        }
        return true;
    }
    // D2 is the discriminant of the characteristic polynomial. Zero means a repeated eigenvalue,
    // for which the formulas further down would divide by w = 0.
    alg_expr_node* D2 = simplified(plus(power(minus(k.Al(), k.De()), num(2)), times(times(num(4), k.Be()), k.Ga())));
    if (alg_is_numeric_zero(D2)) {
        alg_delete(D2);
        alg_expr_node* T = simplified(plus(k.Al(), k.De()));
        alg_expr_node* G = simplified(minus(times(k.Al(), k.De()), times(k.Be(), k.Ga())));
        bool ok = true;
        if (alg_is_numeric_zero(G) && !alg_is_numeric_zero(T)) {
            alg_expr_node* c1 = simplified(minus(plus(times(k.Al(), k.V1()), times(k.Be(), k.V2())),
                                                 times(alg_copy(T), k.V1())));
            alg_expr_node* c2 = simplified(minus(plus(times(k.Ga(), k.V1()), times(k.De(), k.V2())),
                                                 times(alg_copy(T), k.V2())));
            ok = alg_is_numeric_zero(c1) && alg_is_numeric_zero(c2);
            rec::release({c1, c2});
            if (ok) {
                *A = rightSideOf(alg_rsolve_patt_three(alg_copy(T), num(0), k.V1(), s));
                *B = rightSideOf(alg_rsolve_patt_three(alg_copy(T), num(0), k.V2(), s));
            }
        } else if (alg_is_numeric_zero(G)) {
            ok = zeroOrFree(k.v1, s ? n_A0 : n_A1) && zeroOrFree(k.v2, s ? n_B0 : n_B1);
            if (ok) {
                *A = num(0);
                *B = num(0);
            }
        } else {
            // Both sequences satisfy x[n+2] - T·x[n+1] + G·x[n] = 0, with T the trace and G the
            // determinant, so pattern six solves them separately. It needs their second values,
            // which come from one step of the system. For coefficients 3, 1, -1, 1 and start pair
            // (1, 0), T = G = 4, the second values are 3 and -1, and a[n] = (1 + n/2)·2^n from
            // index 0.
            alg_expr_node* second1 = plus(times(k.Al(), k.V1()), times(k.Be(), k.V2()));
            alg_expr_node* second2 = plus(times(k.Ga(), k.V1()), times(k.De(), k.V2()));
            *A = rightSideOf(alg_rsolve_patt_six(neg(alg_copy(T)), alg_copy(G), num(0), k.V1(), second1, s));
            *B = rightSideOf(alg_rsolve_patt_six(neg(alg_copy(T)), alg_copy(G), num(0), k.V2(), second2, s));
        }
        rec::release({T, G});
        if (ok && (!*A || !*B)) {
            rec::release({*A, *B});
            ok = false;
        }
        return ok;
    }
    // In a symmetric system with equal diagonal, the sum a + b grows by alpha + beta and the
    // difference a - b by alpha - beta, so no root is needed. For alpha = 2, beta = 1 and start
    // pair (1, 0), one step gives (3 + 1)/2 = 2 and (3 - 1)/2 = 1.
    if (alg_are_same(k.a, k.d) && alg_are_same(k.b, k.g)) {
        alg_delete(D2);
        auto up = [&] { return power(plus(k.Al(), k.Be()), mOf(s)); };
        auto down = [&] { return power(minus(k.Al(), k.Be()), mOf(s)); };
        *A = divided(plus(times(plus(k.V1(), k.V2()), up()), times(minus(k.V1(), k.V2()), down())), num(2));
        *B = divided(minus(times(plus(k.V1(), k.V2()), up()), times(minus(k.V1(), k.V2()), down())), num(2));
        return true;
    }
    auto w = [&] { return fixedRoot(alg_copy(D2)); };
    auto rho1 = [&] { return divided(minus(minus(k.De(), k.Al()), w()), num(2)); };
    auto rho2 = [&] { return divided(plus(minus(k.De(), k.Al()), w()), num(2)); };
    // a + eps·b is multiplied by alpha + rho at each step, which decouples the system. P and Q are
    // the start values of the two combinations, and a and b follow from them because eps2 - eps1 =
    // w/gamma. Gamma must be non-zero here. For coefficients 1, 2, 3, 2, w = 5, rho is -2 or 3,
    // and the eigenvalues are -1 and 4.
    auto eps1 = [&] { return divided(rho1(), k.Ga()); };
    auto eps2 = [&] { return divided(rho2(), k.Ga()); };
    auto l1 = [&] { return power(plus(k.Al(), rho1()), mOf(s)); };
    auto l2 = [&] { return power(plus(k.Al(), rho2()), mOf(s)); };
    auto P = [&] { return plus(k.V1(), times(eps1(), k.V2())); };
    auto Q = [&] { return plus(k.V1(), times(eps2(), k.V2())); };
    alg_expr_node* first = times(times(eps2(), P()), l1());
    alg_expr_node* a = divided(times(minus(first, times(times(eps1(), Q()), l2())), k.Ga()), w());
    alg_expr_node* b = divided(times(minus(times(Q(), l2()), times(P(), l1())), k.Ga()), w());
    // The lambda w reads D2 through a reference, so D2 may be deleted only after the last formula
    // that uses w has been built.
    alg_delete(D2);
    *A = expandedNumerator(a);
    *B = expandedNumerator(b);
    return true;
}

// f(n + 1) for an expression in n.
alg_expr_node* nextTerm(const alg_expr_node* f) {
    // The replacement goes through an unused placeholder, first n to placeholder and then
    // placeholder to n + 1, so the n inside n + 1 is never itself a target. The argument is left
    // unchanged, since the work is done on a copy.
    alg_expr_node* x = alg_copy(f);
    alg_expr_node* n = nSym();
    alg_expr_node* placeholder = nullptr;
    alg_non_use_variable_search2(x, &placeholder);
    alg_safe_subst_and_eval(&x, n, placeholder);
    alg_expr_node* up = plus(nSym(), num(1));
    alg_safe_subst_and_eval(&x, placeholder, up);
    rec::release({n, placeholder, up});
    return x;
}

} // namespace

// Solves the homogeneous two-sequence system. k only borrows the arguments, so they are released
// after sevenForms has finished copying from them.
alg_expr_node* alg_rsolve_patt_seven(alg_expr_node* alpha, alg_expr_node* beta, alg_expr_node* gamma,
                                     alg_expr_node* delta, alg_expr_node* V1, alg_expr_node* V2, int s) {
    const Seven k{alpha, beta, gamma, delta, V1, V2};
    alg_expr_node *A = nullptr, *B = nullptr;
    const bool found = sevenForms(k, s, &A, &B);
    rec::release({alpha, beta, gamma, delta, V1, V2});
    return found ? pairForm(A, B) : alg_create_tagged(TAG_LIST, 0);
}

// Solves the system with constants e and f added to its two equations. Where the system has a
// unique fixed point, shifting by it removes the constants; otherwise the system is reduced to a
// single second-order recurrence for a.
alg_expr_node* alg_rsolve_patt_seven_d(alg_expr_node* alpha, alg_expr_node* beta, alg_expr_node* gamma,
                                       alg_expr_node* delta, alg_expr_node* e, alg_expr_node* f, alg_expr_node* V1,
                                       alg_expr_node* V2, int s) {
    const Seven k{alpha, beta, gamma, delta, V1, V2};
    alg_expr_node* det =
        simplified(minus(times(minus(k.Al(), num(1)), minus(k.De(), num(1))), times(k.Be(), k.Ga())));
    alg_expr_node *A = nullptr, *B = nullptr;
    if (alg_is_numeric_zero(det)) {
        // 1 is an eigenvalue: b eliminated, a of second order.
        alg_expr_node* t = divided(times(k.Be(), k.Ga()), minus(k.Al(), num(1)));
        alg_expr_node* P = neg(sum3(k.Al(), num(1), alg_copy(t)));
        alg_expr_node* Q = plus(k.Al(), alg_copy(t));
        // This last use consumes t, so it has to follow the copies taken for P and Q.
        alg_expr_node* R = minus(times(t, alg_copy(e)), times(k.Be(), alg_copy(f)));
        alg_expr_node* second = sum3(times(k.Al(), k.V1()), times(k.Be(), k.V2()), alg_copy(e));
        A = rightSideOf(alg_rsolve_patt_six(P, Q, R, k.V1(), second, s));
        if (A) {
            A = alg_expand(A);
            alg_expr_node* next = nextTerm(A);
            // The first equation solved for b: b[n] = (a[n+1] - alpha·a[n] - e)/beta.
            B = alg_expand(divided(minus(minus(next, times(k.Al(), alg_copy(A))), alg_copy(e)), k.Be()));
        }
    } else {
        // Shifted by the fixed point (x, y) of the system.
        alg_expr_node* x = divided(minus(times(k.Be(), alg_copy(f)), times(minus(k.De(), num(1)), alg_copy(e))),
                                   alg_copy(det));
        alg_expr_node* y = divided(minus(times(k.Ga(), alg_copy(e)), times(minus(k.Al(), num(1)), alg_copy(f))),
                                   alg_copy(det));
        alg_expr_node* w1 = minus(k.V1(), alg_copy(x));
        alg_expr_node* w2 = minus(k.V2(), alg_copy(y));
        // The distances from the fixed point follow the homogeneous system. moved borrows w1 and
        // w2, so these are released only after sevenForms has returned.
        const Seven moved{alpha, beta, gamma, delta, w1, w2};
        if (sevenForms(moved, s, &A, &B)) {
            A = alg_expand(plus(A, x));
            B = alg_expand(plus(B, y));
            // The sums above have consumed x and y, so the pointers are cleared to keep the
            // release below from deleting them a second time.
            x = y = nullptr;
        }
        rec::release({x, y, w1, w2});
    }
    rec::release({det, alpha, beta, gamma, delta, e, f, V1, V2});
    if (!A || !B) {
        rec::release({A, B});
        return alg_create_tagged(TAG_LIST, 0);
    }
    return pairForm(A, B);
}

namespace {

// The closed form of a fractional linear recurrence, or null for an empty
// result (error set to an error node of the solver when there is one).
alg_expr_node* eightForm(const Seven& k, const alg_expr_node* V, int s, alg_expr_node** error) {
    // k.a alpha, k.b beta, k.g gamma, k.d delta.
    alg_expr_node* first = simplified(plus(times(k.Ga(), alg_copy(V)), k.De()));
    const bool stuck = alg_is_numeric_zero(first);
    alg_delete(first);
    if (stuck) return nullptr;
    // Without gamma the denominator is the constant delta, and the recurrence is linear.
    if (alg_is_numeric_zero(k.g))
        return rightSideOf(alg_rsolve_patt_three(divided(k.Al(), k.De()), divided(k.Be(), k.De()), alg_copy(V), s));
    alg_expr_node* form = nullptr;
    if (alg_is_numeric_zero(k.b)) {
        // With beta = 0, zero maps to itself, so the sequence stays 0. This must be settled before
        // 1/V is formed.
        if (alg_is_numeric_zero(V)) return alg_copy(V);
        // 1/a[n] follows a[n+1] = (delta/alpha)·a[n] + gamma/alpha.
        alg_expr_node* inverse = rightSideOf(
            alg_rsolve_patt_three(divided(k.De(), k.Al()), divided(k.Ga(), k.Al()), divided(num(1), alg_copy(V)), s));
        if (!inverse) return nullptr;
        form = divided(num(1), inverse);
    } else {
        // With a zero determinant, numerator and denominator are proportional and each step yields
        // alpha/gamma. One formula covers the start index too only if V already has that value.
        alg_expr_node* D = simplified(minus(times(k.Al(), k.De()), times(k.Be(), k.Ga())));
        const bool constant = alg_is_numeric_zero(D);
        alg_delete(D);
        if (constant) {
            alg_expr_node* value = divided(k.Al(), k.Ga());
            const bool same = alg_are_same(value, V);
            alg_delete(value);
            return same ? alg_copy(V) : nullptr;
        }
        // Fixed points: gamma·x^2 + (delta - alpha)·x - beta = 0.
        alg_expr_node* x = nullptr;
        alg_non_use_variable_search2(V, &x);
        alg_expr_node* quadratic = minus(plus(times(k.Ga(), power(alg_copy(x), num(2))),
                                              times(minus(k.De(), k.Al()), alg_copy(x))),
                                         k.Be());
        alg_expr_node* roots = alg_solve(quadratic, x);
        alg_delete(x);
        if (roots && roots->tag == TAG_ERROR) {
            *error = roots;
            return nullptr;
        }
        const int count = roots && roots->tag == TAG_LIST ? roots->count : 0;
        auto root = [&](int i) { return alg_copy(alg_operand(roots, i)->rest->operand); };
        bool ok = count == 1 || count == 2;
        // Operands are counted from 1. Each solution must be an equation whose right side can be
        // read as a root; anything else ends the search without a form.
        for (int i = 1; ok && i <= count; ++i) ok = alg_operand(roots, i)->tag == TAG_EQUAL;
        if (!ok) {
            alg_delete(roots);
            return nullptr;
        }
        if (count == 1) {
            alg_expr_node* e = root(1);
            // A start value on the fixed point stays there, and the formula below would divide by
            // V - e = 0.
            if (alg_are_same(V, e)) {
                rec::release({e, roots});
                return alg_copy(V);
            }
            // With a double fixed point e, 1/(a[n] - e) grows by the constant gamma/(gamma·e +
            // delta). For a[n+1] = -1/(a[n] + 2) and V = 0, e = -1 and the growth is 1, so a[n] =
            // -1 + 1/(1 + n) from index 0 and a[1] = -1/2.
            alg_expr_node* inner = plus(divided(num(1), minus(alg_copy(V), alg_copy(e))),
                                        times(divided(k.Ga(), plus(times(k.Ga(), alg_copy(e)), k.De())), mOf(s)));
            form = plus(e, divided(num(1), alg_comden(inner)));
        } else {
            alg_expr_node* f = root(1);
            alg_expr_node* e = root(2);
            if (alg_are_same(V, f) || alg_are_same(V, e)) {
                rec::release({e, f, roots});
                return alg_copy(V);
            }
            // With two fixed points, (a - f)/(a - e) is multiplied by t's base at each step, and
            // solving for a gives the quotient below. For a[n+1] = 2/(a[n] + 1), V = 0, f = 1 and
            // e = -2, P and the base are both -1/2; after one step Pt = 1/4 and a = (3/2)/(3/4) =
            // 2.
            alg_expr_node* P = divided(minus(alg_copy(V), alg_copy(f)), minus(alg_copy(V), alg_copy(e)));
            alg_expr_node* t = power(divided(plus(times(k.Ga(), alg_copy(e)), k.De()),
                                             plus(times(k.Ga(), alg_copy(f)), k.De())),
                                     mOf(s));
            alg_expr_node* Pt = times(P, t);
            alg_expr_node* top = minus(f, times(e, alg_copy(Pt)));
            form = alg_comden(divided(top, minus(num(1), Pt)));
        }
        alg_delete(roots);
    }
    // The rewriting is repeated while it reports a change, with at most four rounds so that the
    // loop ends in any case.
    for (int pass = 0; pass < 4 && alg_correct_power_frac(&form); ++pass) {
    }
    return form;
}

} // namespace

// Solves the fractional linear recurrence through eightForm. An error node from the solver takes
// precedence over the empty list, so a failed solve can be told apart from a recurrence without a
// form.
alg_expr_node* alg_rsolve_patt_eight(alg_expr_node* alpha, alg_expr_node* beta, alg_expr_node* gamma,
                                     alg_expr_node* delta, alg_expr_node* V, int s) {
    const Seven k{alpha, beta, gamma, delta, nullptr, nullptr};
    alg_expr_node* error = nullptr;
    alg_expr_node* form = eightForm(k, V, s, &error);
    rec::release({alpha, beta, gamma, delta, V});
    if (error) return error;
    return form ? closedForm(form) : alg_create_tagged(TAG_LIST, 0);
}
