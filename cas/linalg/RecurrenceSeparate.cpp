/*
 * Decides which recurrence pattern a right side fits by sorting the operands of its top node into
 * coefficients. The basic test is the same throughout: divide a term by a[n], a[n+1], b[n] or n
 * and see whether the symbol is still there; if not, the term was linear in it and the quotient is
 * its coefficient. The sum and product classifiers do not check the top node, so the caller must
 * pick the one that suits it. Operand walks carry a flag that turns the remaining steps into
 * no-ops once a term does not fit, and the partial coefficients are then freed. Outputs are new
 * trees, so the input can be deleted whatever the result.
 */
#include "cas/linalg/RecurrenceSeparate.h"

#include <initializer_list>

#include "cas/algebra/Builders.h"
#include "cas/algebra/SignTests.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/linalg/RecurrenceTrees.h"
#include "cas/linalg/RecurrenceVariables.h"

using namespace rec;
#include "cas/solve/FactorDriver.h"

namespace {

bool holdsAn(const alg_expr_node* t) { return holds(t, kAn); }
bool holdsN(const alg_expr_node* t) { return holds(t, kN); }

alg_expr_node* an() { return exCreateSymbol(n_An); }
alg_expr_node* zero() { return alg_from_short(0); }
alg_expr_node* one() { return alg_from_short(1); }

// t/x, canonical; t borrowed.
alg_expr_node* over(const alg_expr_node* t, alg_expr_node* x) {
    // x is used up, which lets callers pass a freshly made symbol.
    return alg_expression_divided_by_expression(alg_copy(t), x);
}

// t must not be null here. The two accessors below read the operands unchecked, so they are for
// nodes that passed this test.
bool isPower(const alg_expr_node* t) { return t->tag == TAG_POWER && t->count == 2; }
const alg_expr_node* baseOf(const alg_expr_node* t) { return t->first; }
const alg_expr_node* exponentOf(const alg_expr_node* t) { return t->rest->operand; }

// b^e with b free of n and e - n free of n: its constant part b^(e-n) and
// power part b^n.
bool powerOfN(const alg_expr_node* t, alg_expr_node** constant, alg_expr_node** power) {
    // A base holding n is refused because b^(e-n) would then not be constant. 2^(n+3) leaves 3 and
    // gives 8 and 2^n; 3^(2·n) leaves n and is refused.
    if (!isPower(t) || holdsN(baseOf(t)) || !holdsN(exponentOf(t))) return false;
    alg_expr_node* rest = alg_expression_minus_expression(alg_copy(exponentOf(t)), nSym());
    if (!rest || holdsN(rest)) {
        alg_delete(rest);
        return false;
    }
    *constant = alg_expression_to_power(alg_copy(baseOf(t)), rest);
    *power = alg_expression_to_power(alg_copy(baseOf(t)), nSym());
    return true;
}

// Records power in *W, which must match one recorded before.
bool record(alg_expr_node* power, alg_expr_node** W) {
    // power belongs to this function from here on: it is stored when first seen and deleted
    // otherwise, also on a mismatch. The caller must not touch it again.
    if (!*W) {
        *W = power;
        return true;
    }
    const bool same = alg_are_same(*W, power);
    alg_delete(power);
    return same;
}

// The terms of a sum holding a[n] added up (A) and the others (B).
void splitByAn(const alg_expr_node* sum, alg_expr_node** A, alg_expr_node** B) {
    *A = zero();
    *B = zero();
    eachOperand(sum, [&](const alg_expr_node* t) {
        if (holdsAn(t))
            *A = plus(*A, alg_copy(t));
        else
            *B = plus(*B, alg_copy(t));
    });
}

} // namespace

// For 3·a[n] + 2 the split gives 3·a[n] and 2, hence alpha 3 and beta 2. F should hold a[n]: a
// lone symbol is taken to be a[n] without a check. Coefficients holding n are not refused here, so
// a caller that needs constants has to rule n out before.
int alg_recur_separate_first_order(alg_expr_node* F, alg_expr_node** alpha, alg_expr_node** beta) {
    alg_expr_node *a = nullptr, *b = nullptr;
    if (F->tag == TAG_PLUS) {
        alg_expr_node *A, *B;
        splitByAn(F, &A, &B);
        a = over(A, an());
        alg_delete(A);
        alg_expr_node* factored = alg_factor(alg_copy(a));
        if (factored) {
            alg_delete(a);
            a = factored;
        }
        b = B;
    } else if (F->tag == TAG_TIMES) {
        a = over(F, an());
        b = zero();
    } else if (F->tag == TAG_SYMBOL) {
        a = one();
        b = zero();
    }
    alg_delete(F);
    // a is null when F is neither a sum, a product nor a symbol. If a[n] survives the division, as
    // in a[n]^2 + 1, F is not linear.
    if (!a || holdsAn(a)) {
        release({a, b});
        return 0;
    }
    *alpha = a;
    *beta = b;
    return 1;
}

// For 3·2^(n+1) the factor 3 and the constant part 2 make the coefficient 6, and 2^n is the power.
// *sum must already be a valid tree, such as 0, because it is used up and replaced by the new sum.
int alg_recur_exist_power_in_times(const alg_expr_node* t, alg_expr_node** sum, alg_expr_node** power) {
    if (t->tag != TAG_TIMES) return 0;
    alg_expr_node* coefficient = one();
    alg_expr_node* part = nullptr;
    bool ok = true, any = false;
    eachOperand(t, [&](const alg_expr_node* f) {
        if (!ok) return;
        if (!isPower(f)) {
            coefficient = times(coefficient, alg_copy(f));
            return;
        }
        alg_expr_node *c, *p;
        // A single power that does not split spoils the whole term, even one without n. Powers of
        // n that do split must all share the same b^n.
        if (!powerOfN(f, &c, &p)) {
            ok = false;
            return;
        }
        any = true;
        coefficient = times(coefficient, c);
        if (!part) {
            part = p;
        } else {
            ok = alg_are_same(part, p);
            alg_delete(p);
        }
    });
    // The order of the tests matters: part is null when no power was found, and the comparison
    // with *power is reached only after that case is ruled out. Nothing has been written to the
    // outputs yet, so a failure leaves them as they were.
    if (!ok || !any || (*power && !alg_are_same(*power, part))) {
        release({coefficient, part});
        return 0;
    }
    *sum = plus(*sum, coefficient);
    // The first power found passes to the caller; a later equal one is a duplicate and is freed.
    if (!*power)
        *power = part;
    else
        alg_delete(part);
    return 1;
}

int alg_recur_separate_plus(alg_expr_node* R, alg_expr_node** p, alg_expr_node** q, alg_expr_node** r) {
    // A pure multiple of a[n].
    if (R->count > 0 && holdsAn(R->first)) {
        alg_expr_node* c = zero();
        bool all = true;
        // Every term has to hold a[n] for this case, and the coefficient may depend on n: n·a[n] +
        // 2·a[n] gives n + 2 and pattern 2. One term without a[n] drops the partial sum and leaves
        // the work to the general scan below.
        eachOperand(R, [&](const alg_expr_node* t) {
            if (!all) return;
            if (!holdsAn(t)) {
                all = false;
                return;
            }
            c = plus(c, over(t, an()));
        });
        if (all) {
            alg_delete(R);
            // All terms held a[n] but not linearly: a[n] + a[n]^2 gives 1 + a[n], which fits no
            // pattern.
            if (holdsAn(c)) {
                alg_delete(c);
                return 0;
            }
            *p = c;
            return 2;
        }
        alg_delete(c);
    }
    // a[n+1] = D·a[n] + L·n + K + P·W + O.
    alg_expr_node *D = zero(), *L = zero(), *K = zero(), *P = zero(), *W = nullptr, *O = zero();
    bool fits = true;
    // Each term lands in one bucket: D for the factor of a[n], L for that of n, K for constants, P
    // for the factor of the power W, and O for other functions of n. For 2·a[n] + 3·n + 5 this
    // gives D = 2, L = 3, K = 5, which is pattern 5.
    eachOperand(R, [&](const alg_expr_node* t) {
        if (!fits) return;
        if (holdsAn(t)) {
            D = plus(D, over(t, an()));
            if (holdsAn(D) || holdsN(D)) fits = false;
        } else if (holdsN(t)) {
            alg_expr_node *c, *w;
            if (t->tag == TAG_SYMBOL) {
                L = plus(L, one());
            } else if (isPower(t) && powerOfN(t, &c, &w)) {
                P = plus(P, c);
                if (!record(w, &W)) fits = false;
            } else if (t->tag == TAG_TIMES) {
                // Division by n tells 3·n, which leaves 3, from 3·n^2 or 6·2^n, which still hold n
                // afterwards.
                alg_expr_node* byN = over(t, nSym());
                if (!holdsN(byN)) {
                    L = plus(L, byN);
                } else {
                    alg_delete(byN);
                    // A refused term leaves P and W unchanged, so it can go into O as a whole
                    // without being counted twice.
                    if (!alg_recur_exist_power_in_times(t, &P, &W)) O = plus(O, alg_copy(t));
                }
            } else {
                O = plus(O, alg_copy(t));
            }
        } else {
            K = plus(K, alg_copy(t));
        }
    });
    alg_delete(R);
    int pattern = 0;
    // With D equal to 1 the buckets are added up again into a single g(n). Here O may be anything
    // free of a[n], since pattern 1 only needs a sum over g. This test must come first, because
    // a[n] + 5 would otherwise be taken as pattern 3.
    if (fits && alg_is_numeric_one(D)) {
        alg_expr_node* g = plus(plus(K, times(L, nSym())), plus(times(P, W ? W : zero()), O));
        // g now owns these trees, so the pointers are cleared to keep the common release at the
        // end from freeing them a second time.
        K = L = P = W = O = nullptr;
        *p = g;
        pattern = 1;
    } else if (fits && !alg_is_numeric_zero(D) && alg_is_numeric_zero(O)) {
        // Patterns 3 to 5 have no place for other functions of n, so O must be 0. They also
        // exclude each other: a power of n together with a constant or a multiple of n, as in
        // 2·a[n] + 3^n + 1, gets 0.
        const bool noP = alg_is_numeric_zero(P), noL = alg_is_numeric_zero(L);
        if (noP && noL) {
            *p = D;
            *q = K;
            D = K = nullptr;
            pattern = 3;
        } else if (noP) {
            *p = D;
            *q = L;
            *r = K;
            D = L = K = nullptr;
            pattern = 5;
        } else if (alg_is_numeric_zero(K) && noL && W) {
            *p = D;
            *q = P;
            *r = alg_copy(baseOf(W));
            // W is not cleared, because only a copy of its base was handed out; the release below
            // frees it.
            D = P = nullptr;
            pattern = 4;
        }
    }
    release({D, L, K, P, W, O});
    return pattern;
}

int alg_recur_separate_times(alg_expr_node* R, alg_expr_node** p, alg_expr_node** q, alg_expr_node** r,
                             alg_expr_node** s) {
    alg_expr_node* linear = over(R, an());
    // Linear in a[n]: 5·n·a[n] gives 5·n and pattern 2, while 5·a[n] gives pattern 3 with q = 0.
    if (!holdsAn(linear)) {
        const bool withN = holdsN(linear);
        alg_delete(R);
        *p = linear;
        if (withN) return 2;
        *q = zero();
        return 3;
    }
    alg_delete(linear);
    // The patterns left, 9 and 8, take constant coefficients only, so an n anywhere ends the
    // search.
    if (holdsN(R)) {
        alg_delete(R);
        return 0;
    }
    // C·a[n]^k.
    alg_expr_node* C = one();
    alg_expr_node* k = nullptr;
    bool monomial = true, fits = true;
    // For 3·a[n]^2 this finds C = 3 and k = 2. There are two ways to stop: monomial turns false
    // when a factor holds a[n] in another form, which may still be a quotient, while fits turns
    // false when no pattern is possible, as with a[n] in an exponent.
    eachOperand(R, [&](const alg_expr_node* f) {
        if (!monomial || !fits) return;
        if (isPower(f)) {
            if (holdsAn(exponentOf(f))) {
                fits = false;
            } else if (alg_rec_varcheck(baseOf(f), kAn)) {
                if (k) fits = false;
                else k = alg_copy(exponentOf(f));
            } else if (holdsAn(baseOf(f))) {
                monomial = false;
            } else {
                C = times(C, alg_copy(f));
            }
        } else if (holdsAn(f)) {
            monomial = false;
        } else {
            C = times(C, alg_copy(f));
        }
    });
    if (!fits) {
        release({R, C, k});
        return 0;
    }
    if (monomial) {
        alg_delete(R);
        *p = k ? k : one();
        *q = C;
        return 9;
    }
    release({C, k});
    // (alpha·a[n] + beta)/(gamma·a[n] + delta).
    alg_expr_node *alpha = nullptr, *beta = nullptr, *gamma = nullptr, *delta = nullptr, *K = one();
    // One factor may be the numerator and one, with exponent -1, the denominator; a set alpha or
    // gamma marks that place as taken. Factors without a[n] collect in K. For 5·(2·a[n] + 1)/(a[n]
    // + 3) this gives 2, 1, 1, 3 and K = 5.
    eachOperand(R, [&](const alg_expr_node* f) {
        if (!fits) return;
        if (isPower(f) && holdsAn(exponentOf(f))) {
            fits = false;
        } else if (isPower(f) && holdsAn(baseOf(f))) {
            alg_expr_node* minusOne = alg_from_short(-1);
            const bool reciprocal = alg_are_same(exponentOf(f), minusOne);
            alg_delete(minusOne);
            if (!reciprocal || gamma) fits = false;
            else if (!alg_recur_separate_first_order(alg_copy(baseOf(f)), &gamma, &delta)) fits = false;
        } else if (!isPower(f) && holdsAn(f)) {
            if (alpha) fits = false;
            else if (!alg_recur_separate_first_order(alg_copy(f), &alpha, &beta)) fits = false;
        } else {
            K = times(K, alg_copy(f));
        }
    });
    alg_delete(R);
    if (!fits) {
        release({alpha, beta, gamma, delta, K});
        return 0;
    }
    // No numerator factor holds a[n], so the numerator is the constant 1 = 0·a[n] + 1, to be
    // scaled by K. A missing denominator is filled in the same way below.
    if (!alpha) {
        alpha = zero();
        beta = one();
    }
    if (!gamma) {
        gamma = zero();
        delta = one();
    }
    // K belongs to the numerator, so both of its coefficients are scaled. The first product takes
    // a copy because the second uses K up.
    alpha = times(alpha, alg_copy(K));
    beta = times(beta, K);
    // Without a[n] below the line the map is linear after all: 3·(a[n] + 2) arrives here as 3, 6,
    // 0, 1 and leaves as pattern 3 with p = 3 and q = 6.
    if (alg_is_numeric_zero(gamma)) {
        *p = alg_expression_divided_by_expression(alpha, alg_copy(delta));
        *q = alg_expression_divided_by_expression(beta, delta);
        alg_delete(gamma);
        return 3;
    }
    *p = alpha;
    *q = beta;
    *r = gamma;
    *s = delta;
    return 8;
}

// R should hold a[n], as a lone symbol under the exponent -1 is taken to be a[n] without a check.
// For 1/(2·a[n] + 3) the result is p = 2 and q = 3 with pattern 8. Other exponents need a[n]
// itself as the base and give pattern 9 with the factor 1.
int alg_recur_separate_power(alg_expr_node* R, alg_expr_node** p, alg_expr_node** q) {
    if (!isPower(R) || holdsN(R) || holdsAn(exponentOf(R))) {
        alg_delete(R);
        return 0;
    }
    alg_expr_node* minusOne = alg_from_short(-1);
    const bool reciprocal = alg_are_same(exponentOf(R), minusOne);
    alg_delete(minusOne);
    const alg_expr_node* b = baseOf(R);
    int pattern = 0;
    if (reciprocal) {
        alg_expr_node *gamma = nullptr, *rest = nullptr;
        if (b->tag == TAG_SYMBOL) {
            gamma = one();
            rest = zero();
        } else if (b->tag == TAG_TIMES) {
            gamma = over(b, an());
            rest = zero();
        } else if (b->tag == TAG_PLUS) {
            alg_expr_node* A;
            splitByAn(b, &A, &rest);
            alg_expr_node* factored = alg_factor(A);
            gamma = over(factored, an());
            alg_delete(factored);
        }
        // gamma is null when the base is not a symbol, product or sum, and still holds a[n] when
        // the base is not linear in it. Both cases end with pattern 0.
        if (gamma && !holdsAn(gamma)) {
            *p = gamma;
            *q = rest;
            pattern = 8;
        } else {
            release({gamma, rest});
        }
    } else if (alg_rec_varcheck(b, kAn)) {
        *p = alg_copy(exponentOf(R));
        *q = one();
        pattern = 9;
    }
    alg_delete(R);
    return pattern;
}

namespace {

bool holdsAn1(const alg_expr_node* t) { return holds(t, kAn1); }
alg_expr_node* an1() { return exCreateSymbol(n_An1); }
alg_expr_node* negated(alg_expr_node* x) { return times(num(-1), x); }

// a[n+2] = C·a[n+1]^u·a[n]^v from a factorised product: 10, or 0.
int multiplicativeTerms(const alg_expr_node* F, alg_expr_node** u, alg_expr_node** v, alg_expr_node** C) {
    alg_expr_node *U = zero(), *V = zero(), *K = one();
    bool fits = true;
    // Exponents of the same unknown add up, and a bare a[n] or a[n+1] counts as 1: 3·a[n+1]^2·a[n]
    // gives U = 2, V = 1, K = 3. A power must have the unknown itself as its base, so (2·a[n])^3
    // does not fit unless its factor was separated before.
    eachOperand(F, [&](const alg_expr_node* f) {
        if (!fits) return;
        if (isPower(f)) {
            if (holdsAn(exponentOf(f)) || holdsAn1(exponentOf(f))) {
                fits = false;
            } else if (holdsAn(baseOf(f))) {
                if (alg_rec_varcheck(baseOf(f), kAn)) V = plus(V, alg_copy(exponentOf(f)));
                else fits = false;
            } else if (holdsAn1(baseOf(f))) {
                if (alg_rec_varcheck(baseOf(f), kAn1)) U = plus(U, alg_copy(exponentOf(f)));
                else fits = false;
            } else {
                K = times(K, alg_copy(f));
            }
        } else if (alg_rec_varcheck(f, kAn)) {
            V = plus(V, one());
        } else if (alg_rec_varcheck(f, kAn1)) {
            U = plus(U, one());
        } else if (holdsAn(f) || holdsAn1(f)) {
            fits = false;
        } else {
            K = times(K, alg_copy(f));
        }
    });
    if (!fits) {
        release({U, V, K});
        return 0;
    }
    *u = U;
    *v = V;
    *C = K;
    return 10;
}

} // namespace

int alg_recur_separate_term3(alg_expr_node* R, alg_expr_node** p, alg_expr_node** q, alg_expr_node** r) {
    // Both patterns have constant coefficients, so n is refused, and without a[n] the right side
    // does not reach back two steps.
    if (!holdsAn(R) || holdsN(R)) {
        alg_delete(R);
        return 0;
    }
    // a[n+2] + p·a[n+1] + q·a[n] + r = 0.
    bool linear = false;
    alg_expr_node *P = zero(), *Q = zero(), *C = zero();
    if (R->tag == TAG_PLUS) {
        linear = true;
        bool broken = false;
        // The coefficients are gathered with the signs of the right side and negated at the end,
        // since the pattern has everything on the left. For 5·a[n+1] - 6·a[n] + 4 they are 5, -6,
        // 4, handed out as -5, 6, -4.
        eachOperand(R, [&](const alg_expr_node* t) {
            if (!linear || broken) return;
            const bool a = holdsAn(t), a1 = holdsAn1(t);
            // A term with both unknowns rules out the linear pattern only; the whole of R is then
            // still tried as a product.
            if (a && a1) {
                linear = false;
            } else if (a1) {
                P = plus(P, over(t, an1()));
                if (holdsAn1(P)) broken = true;
            } else if (a) {
                Q = plus(Q, over(t, an()));
                if (holdsAn(Q)) linear = false;
            } else {
                C = plus(C, alg_copy(t));
            }
        });
        if (broken) {
            release({R, P, Q, C});
            return 0;
        }
    } else if (R->tag == TAG_TIMES && !holdsAn1(R)) {
        // A product without a[n+1] can still be linear, as 4·a[n], with the coefficient of a[n+1]
        // left at 0.
        alg_expr_node* byAn = over(R, an());
        if (!holdsAn(byAn)) {
            linear = true;
            Q = plus(Q, byAn);
        } else {
            alg_delete(byAn);
        }
    } else if (R->tag == TAG_SYMBOL) {
        linear = true;
        Q = plus(Q, one());
    }
    if (linear) {
        alg_delete(R);
        *p = negated(P);
        *q = negated(Q);
        *r = negated(C);
        return 6;
    }
    release({P, Q, C});
    // a[n+2] = C·a[n+1]^u·a[n]^v.
    alg_expr_node* F = alg_factor(R);
    int pattern = 0;
    if (F && F->tag == TAG_TIMES) {
        pattern = multiplicativeTerms(F, p, q, r);
    } else if (F && isPower(F) && !holdsAn(exponentOf(F)) && !holdsAn1(exponentOf(F)) && !holdsAn1(baseOf(F))) {
        alg_expr_node* B = alg_factor(alg_copy(baseOf(F)));
        if (B && alg_rec_varcheck(B, kAn)) {
            *p = zero();
            *q = alg_copy(exponentOf(F));
            *r = one();
            pattern = 10;
        } else if (B && B->tag == TAG_TIMES) {
            alg_expr_node* K = one();
            bool fits = true, seen = false;
            eachOperand(B, [&](const alg_expr_node* f) {
                if (alg_rec_varcheck(f, kAn)) seen = true;
                else if (holdsAn(f)) fits = false;
                else K = times(K, alg_copy(f));
            });
            // K must be known to be positive so that (K·a[n])^e may be split into K^e·a[n]^e. For
            // (2·a[n])^3 this gives v = 3 and C = 2^3. K goes into the new power, hence the null
            // before the delete.
            if (fits && seen && alg_expression_compare_to_zero(K) == 1) {
                *p = zero();
                *q = alg_copy(exponentOf(F));
                *r = power(K, alg_copy(exponentOf(F)));
                K = nullptr;
                pattern = 10;
            }
            alg_delete(K);
        }
        alg_delete(B);
    }
    alg_delete(F);
    return pattern;
}

// The constant is written for pattern 7 too, as 0, so on any result but 0 the caller owns three
// trees. A right side holding n gets 0.
int alg_recur_separate_system(alg_expr_node* R, alg_expr_node** alpha, alg_expr_node** beta,
                              alg_expr_node** constant) {
    constexpr int kBn = 12;
    auto holdsBn = [](const alg_expr_node* t) { return holds(t, kBn); };
    auto bn = [] { return exCreateSymbol(n_Bn); };
    int pattern = 0;
    if (holdsN(R)) {
        pattern = 0;
    } else if (R->tag == TAG_SYMBOL) {
        if (alg_rec_varcheck(R, kAn)) {
            *alpha = one();
            *beta = zero();
            *constant = zero();
            pattern = 7;
        } else if (alg_rec_varcheck(R, kBn)) {
            *alpha = zero();
            *beta = one();
            *constant = zero();
            pattern = 7;
        }
    } else if (R->tag == TAG_PLUS) {
        alg_expr_node *A = zero(), *B = zero(), *K = zero();
        bool fits = true;
        eachOperand(R, [&](const alg_expr_node* t) {
            if (!fits) return;
            const bool a = holdsAn(t), b = holdsBn(t);
            if (a && b) {
                fits = false;
            } else if (a) {
                alg_expr_node* c = over(t, an());
                // The bad quotient is still added to A, so that the release on failure frees it
                // along with the rest.
                if (holdsAn(c)) fits = false;
                A = plus(A, c);
            } else if (b) {
                alg_expr_node* c = over(t, bn());
                if (holdsBn(c)) fits = false;
                B = plus(B, c);
            } else {
                K = plus(K, alg_copy(t));
            }
        });
        if (fits) {
            // The constant sum decides the number: 2·a[n] + 3·b[n] gives 7, and the same with + 4
            // gives 11.
            pattern = alg_is_numeric_zero(K) ? 7 : 11;
            *alpha = A;
            *beta = B;
            *constant = K;
        } else {
            release({A, B, K});
        }
    } else if (R->tag == TAG_TIMES) {
        alg_expr_node* a = over(R, an());
        // Testing for a[n] alone would not do: a[n]·b[n] divided by a[n] leaves b[n], which is not
        // a constant coefficient. The division by b[n] is tried only after this one fails.
        if (!holds(a, kAny)) {
            *alpha = a;
            *beta = zero();
            *constant = zero();
            pattern = 7;
        } else {
            alg_delete(a);
            alg_expr_node* b = over(R, bn());
            if (!holds(b, kAny)) {
                *alpha = zero();
                *beta = b;
                *constant = zero();
                pattern = 7;
            } else {
                alg_delete(b);
            }
        }
    }
    alg_delete(R);
    return pattern;
}
