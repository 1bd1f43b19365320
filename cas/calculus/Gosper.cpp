/*
 * Finds closed forms of indefinite sums, trying the polynomial and geometric rules first and
 * Gosper's algorithm last. The algorithm turns the ratio of neighbouring terms into polynomials p
 * and q, moves their shifted common factors into P, and solves a linear system for a polynomial f
 * that gives the antidifference. If a summand resists, it is tried over a common denominator, then
 * expanded term by term, then as a telescoping pair. The summing functions consume their summand
 * and report through status: 0 means the returned tree is the sum, otherwise it is an unsummed
 * form of the summand or an error node.
 */
#include "cas/calculus/Gosper.h"

#include <cstdio>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/MergePowers.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/calculus/FactorialShift.h"
#include "cas/calculus/GeometricSums.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Interpolation.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/Degree.h"
#include "cas/solve/ExpressionCoefficientLists.h"
#include "cas/solve/InertForms.h"
#include "cas/solve/LinearSystems.h"
#include "cas/solve/LogExpEquations.h"
#include "cas/solve/PolynomialGcd.h"
#include "cas/solve/RemoveInert.h"
#include "cas/solve/Resultants.h"
#include "cas/solve/Solve.h"
#include "cas/solve/VarList.h"

namespace {

// The shift symbol is __100 and the unknowns are __0 to at most __64, so kGsMaxDegree must stay
// below this number or the two would clash.
constexpr int kGsShiftSymbol = 100;
constexpr int kGsMaxDegree = 64;
// A shift j multiplies j shifted factors into P, so this also limits how far P can grow.
constexpr int kGsMaxShift = 256;

// The symbols protected for one run, unprotected on every way out.
class GsProtected {
public:
    GsProtected() = default;
    ~GsProtected() {
        for (alg_expr_node* s : symbols_) {
            alg_unprotect(s);
            alg_delete(s);
        }
    }
    GsProtected(const GsProtected&) = delete;
    GsProtected& operator=(const GsProtected&) = delete;
    const alg_expr_node* Add(alg_expr_node* s) {
        if (alg_expr_node* refused = alg_protect(s)) alg_delete(refused);
        symbols_.push_back(s);
        return s;
    }

private:
    std::vector<alg_expr_node*> symbols_;
};

// e with n replaced by n + k, expanded. e borrowed.
alg_expr_node* gs_shift(const alg_expr_node* e, const alg_expr_node* n, const alg_expr_node* k) {
    alg_expr_node* to = alg_expression_plus_expression(alg_copy(n), alg_copy(k));
    // The substitution consumes the copy of e but only borrows its replacement, which is freed
    // here. k may be a number or a symbol: n^2 shifted by h gives n^2 + 2*h*n + h^2.
    alg_expr_node* r = apply_safe_subst(alg_copy(e), n, to);
    alg_delete(to);
    return alg_expand(alg_evaluate(r));
}

alg_expr_node* gs_shift_by(const alg_expr_node* e, const alg_expr_node* n, long k) {
    alg_expr_node* kk = alg_from_long(static_cast<int32_t>(k));
    alg_expr_node* r = gs_shift(e, n, kk);
    alg_delete(kk);
    return r;
}

// 1 when the variables of e that contain n are none or n alone.
bool gs_polynomial(const alg_expr_node* e, const alg_expr_node* n) {
    // An entry that holds n without being n itself, such as 2^n, rules the polynomial out before
    // the second test is asked.
    alg_expr_node* vars = alg_var_list_containing(e, n);
    bool ok = true;
    for (int i = 1; vars && vars->tag == TAG_LIST && i <= vars->count; ++i)
        if (!alg_are_same(alg_operand(vars, i), n)) ok = false;
    alg_delete(vars);
    return ok && alg_is_polynomial(e, n);
}

int gs_degree(const alg_expr_node* e, const alg_expr_node* n) {
    // The zero polynomial gets -1 to tell it apart from a nonzero constant, whose degree is 0; the
    // degree bound relies on this when p(n+1) - q cancels.
    if (alg_is_numeric_zero(e)) return -1;
    return alg_degree(e, n);
}

bool gs_is_one(const alg_expr_node* e) { return alg_is_numeric_one(e); }

// Every product and power expanded, bottom-up.
alg_expr_node* alg_recursive_expand(alg_expr_node* e) {
    if (!e || alg_is_leaf(e) || e->tag == TAG_PI || e->tag == TAG_E) return e;
    // Operands come first, so a product or power is expanded over operands that are already
    // expanded.
    alg_map1(&e, alg_recursive_expand);
    if (e->tag == TAG_TIMES || e->tag == TAG_POWER) e = alg_expand(e);
    return e;
}

// The non-negative integer roots in h of the resultant (consumed), in the
// solver's order; or the solver's error node.
alg_expr_node* alg_non_negative_integer_roots(alg_expr_node* res, const alg_expr_node* h, std::vector<long>* roots) {
    // A resultant free of h yields no shifts, which is no error: the list stays as it was and the
    // result is null.
    if (!alg_contains_var(res, h)) {
        alg_delete(res);
        return nullptr;
    }
    alg_expr_node* S = alg_solve(res, h);
    if (S && S->tag == TAG_ERROR) return S;
    for (int i = 1; S && S->tag == TAG_LIST && i <= S->count; ++i) {
        CASBreakCheck0();
        const alg_expr_node* eq = alg_operand(S, i);
        if (eq->tag != TAG_EQUAL || eq->count != 2 || !alg_are_same(eq->first, h)) continue;
        const alg_expr_node* v = alg_operand(eq, 2);
        // Fractional, symbolic and negative solutions are passed over, since only a shift by a
        // whole number of steps lets factors telescope.
        if (v->tag != TAG_INTEGER || alg_numeric_sign(v) < 0) continue;
        alg_expr_node* cap = alg_from_long(kGsMaxShift);
        // A root of 256 or more is dropped, which also keeps the value read below small enough for
        // a long.
        const bool small = alg_extended_numeric_compare(v, cap) == 2;
        alg_delete(cap);
        if (!small) continue;
        const long j = alg_integer_value(v);
        bool seen = false;
        for (long r : *roots) seen = seen || r == j;
        if (!seen) roots->push_back(j);
    }
    alg_delete(S);
    return nullptr;
}

// The degree bound of f: one more than P's degree when p(n+1) = q = 1, else
// P's degree less that of p(n+1) - q, plus one when p(n+1) + q is higher.
int alg_gosper_find_k(const alg_expr_node* P, const alg_expr_node* p1, const alg_expr_node* q, const alg_expr_node* n) {
    // Here the equation is f(n) - f(n-1) = P, and a difference lowers the degree by one, so a P of
    // degree 2 needs an f of degree 3.
    if (gs_is_one(p1) && gs_is_one(q)) return gs_degree(P, n) + 1;
    alg_expr_node* plus = alg_expand(alg_expression_plus_expression(alg_copy(p1), alg_copy(q)));
    alg_expr_node* minus = alg_expand(alg_expression_minus_expression(alg_copy(p1), alg_copy(q)));
    // Take P = n, p(n+1) = n + 1 and q = 1, which come from n*n!: the sum n + 2 and the difference
    // n both have degree 1, so k = 1 - 1 + 0 = 0 and f is a constant.
    const int dm = gs_degree(minus, n), dp = gs_degree(plus, n);
    const int k = gs_degree(P, n) - dm + (dm < dp ? 1 : 0);
    alg_delete(plus);
    alg_delete(minus);
    return k;
}

// f = __0 + __1·n + ... + __k·n^k, its unknowns appended to the list and to
// symbols, and held protected by the guard while the system is solved.
alg_expr_node* alg_poly_undetermined_coeffs(int k, const alg_expr_node* n, alg_expr_node* unknowns,
                                            std::vector<const alg_expr_node*>* symbols, GsProtected& guard) {
    alg_expr_node* f = alg_zero();
    for (int i = 0; i <= k; ++i) {
        CASBreakCheck0();
        // The guard owns u while symbols borrows it and the list gets a copy, so the list may be
        // consumed by the solver without harm to the other two.
        const alg_expr_node* u = guard.Add(alg_system_var(i));
        symbols->push_back(u);
        alg_append(unknowns, alg_copy(u));
        f = alg_expression_plus_expression(
            f, alg_expression_times_expression(alg_copy(u), alg_expression_to_power(alg_copy(n), alg_from_long(i))));
    }
    return f;
}

// The unknowns solved, substituted into f; status 1 when the system has no
// solution.
alg_expr_node* alg_gosper_find_f(const alg_expr_node* P, const alg_expr_node* p, const alg_expr_node* q,
                                 const alg_expr_node* n, int k, unsigned* status, GsProtected& guard) {
    *status = 1;
    alg_expr_node* unknowns = alg_create_tagged(TAG_LIST, 0);
    std::vector<const alg_expr_node*> symbols;
    alg_expr_node* f = alg_poly_undetermined_coeffs(k, n, unknowns, &symbols, guard);
    const bool ones = gs_is_one(p) && gs_is_one(q);
    // P - p*f + q*f(n-1) = 0 for every power of n.
    alg_expr_node* fShift = gs_shift_by(f, n, -1);
    alg_expr_node* E = alg_expand(alg_expression_plus_expression(
        alg_expression_minus_expression(alg_copy(P), alg_expression_times_expression(alg_copy(p), alg_copy(f))),
        alg_expression_times_expression(alg_copy(q), fShift)));
    alg_expr_node* cl = alg_coefficient_list(E, n);
    // One equation per power of n up to the highest present (at least as
    // many as the list has pairs).
    int m = 0;
    // With p(n+1) = q = 1 the constant of f cancels from f(n) - f(n-1), so one unknown is taken
    // off the list. What remains has degree k - 1 at most, which gives the k equations for the
    // powers 0 to k - 1.
    if (ones) {
        alg_delete(alg_list_pop(unknowns));
        m = k - 1;
    } else if (cl && cl->tag == TAG_LIST && cl->count > 0) {
        m = cl->count;
        const alg_expr_node* top = alg_operand(cl->first, 1);
        // The pair count alone would miss powers of a sparse E: with only n^5 and n^0 present the
        // list has 2 pairs, yet the equations must reach power 5.
        if (top->tag == TAG_INTEGER && alg_integer_value(top) > m) m = alg_integer_value(top);
    }
    alg_expr_node* eqs = alg_create_tagged(TAG_LIST, 0);
    for (int i = 0; i <= m; ++i) {
        CASBreakCheck0();
        alg_append(eqs, alg_cl_ex_coefficient(cl, static_cast<int16_t>(i)));
    }
    alg_delete(cl);
    unsigned ls = 0;
    alg_expr_node* solution = alg_solve_linears(eqs, unknowns, &ls);
    // Under this status the list of unknowns is still ours to free; otherwise the solver has taken
    // it.
    if (ls == LINEAR_NOT_LINEAR) alg_delete(unknowns);
    // Any solution of the system gives an antidifference: free unknowns
    // are taken as 0.
    if (ls == LINEAR_FAMILY) ls = LINEAR_UNIQUE;
    if (ls != LINEAR_UNIQUE || !solution || solution->tag != TAG_LIST) {
        alg_delete(solution);
        alg_delete(f);
        return nullptr;
    }
    for (int i = 1; i <= solution->count; ++i) {
        CASBreakCheck0();
        const alg_expr_node* eq = alg_operand(solution, i);
        if (eq->tag != TAG_EQUAL || eq->count != 2) continue;
        // The value is cleared of unknowns before it enters f, or the substitution would bring
        // free unknowns back in.
        alg_expr_node* value = alg_copy(alg_operand(eq, 2));
        // Free unknowns are taken as 0.
        for (const alg_expr_node* u : symbols) {
            alg_expr_node* zero = alg_zero();
            alg_simple_subst(&value, u, zero);
            alg_delete(zero);
        }
        value = alg_evaluate(value);
        alg_simple_subst_and_eval(&f, eq->first, value);
        alg_delete(value);
    }
    alg_delete(solution);
    // This has to follow the solved values: zeroing first would wipe out unknowns that have an
    // answer. It catches those the solution does not name.
    for (const alg_expr_node* u : symbols) {
        alg_expr_node* zero = alg_zero();
        alg_simple_subst_and_eval(&f, u, zero);
        alg_delete(zero);
    }
    f = alg_evaluate(f);
    // With parameters in the summand the solver may answer a family that
    // holds only where the parameters meet a condition (1 - x u = 0 and
    // u = 0 hold at no x, yet they read as one family): f must satisfy the
    // equation itself, or there is no antidifference of this shape.
    alg_expr_node* check = alg_expand(alg_expression_plus_expression(
        alg_expression_minus_expression(alg_copy(P), alg_expression_times_expression(alg_copy(p), alg_copy(f))),
        alg_expression_times_expression(alg_copy(q), gs_shift_by(f, n, -1))));
    // Expanded, a parameter's quotients may stay apart (1 - 1/(t+1) -
    // t/(t+1) for the sum of (n+t)!/n!): over one denominator they cancel.
    if (!alg_is_numeric_zero(check)) check = alg_expand(alg_comden(check));
    const bool holds = alg_is_numeric_zero(check);
    alg_delete(check);
    // The status is still 1 here, so the caller sees this as a summand without an antidifference
    // of this shape.
    if (!holds) {
        alg_delete(f);
        return nullptr;
    }
    *status = 0;
    return f;
}

} // namespace

alg_expr_node* alg_system_var(int i) {
    // Two underscores, the longest int with its sign (11 characters) and the terminator need 14
    // bytes, so 16 are enough.
    char name[16];
    std::snprintf(name, sizeof name, "__%d", i);
    return exCreateSymbol(name);
}

int alg_is_byte_sized_integer(const alg_expr_node* e) {
    if (!e || e->tag != TAG_INTEGER) return 0;
    // Both limits are exclusive, so -255 to 255 pass and 256 does not. A null or a node that is no
    // integer gives 0.
    alg_expr_node* hi = alg_from_long(256);
    alg_expr_node* lo = alg_from_long(-256);
    const int r = alg_extended_numeric_compare(e, hi) == 2 && alg_extended_numeric_compare(e, lo) == 1;
    alg_delete(hi);
    alg_delete(lo);
    return r;
}

alg_expr_node* alg_indefinite_sum(alg_expr_node* a, const alg_expr_node* n, unsigned* status) {
    *status = 0;
    // A summand free of n counts as a polynomial too and ends here, so the later stages see only
    // what really varies with n.
    if (gs_polynomial(a, n)) return alg_sum_poly(a, n, n);
    // This rule only borrows a, so a is freed on success and still whole for Gosper's algorithm
    // otherwise.
    if (alg_expr_node* S = alg_geometric_indefinite_sum(a, n)) {
        alg_delete(a);
        return S;
    }
    return alg_gosper_sum(a, n, status);
}

alg_expr_node* alg_gosper_sum_term(alg_expr_node* a, const alg_expr_node* n, unsigned* status) {
    *status = 1;
    // This test is repeated for callers that hand in single terms of a larger sum, where a
    // polynomial term can stand beside others.
    if (!alg_contains_var(a, n) || gs_polynomial(a, n)) {
        *status = 0;
        return alg_sum_poly(a, n, n);
    }
    // The term ratio a(n)/a(n-1) as a rational function p/q.
    alg_expr_node* previous = gs_shift_by(a, n, -1);
    alg_expr_node* r = alg_exact(alg_expression_divided_by_expression(alg_copy(a), previous));
    if (!alg_is_leaf(r)) {
        r = alg_recursive_expand(r);
        if (r->tag == TAG_TIMES || r->tag == TAG_POWER) r = alg_expand(r);
    }
    // Powers must cancel before the rational test: 2^n / 2^(n-1) has to become 2, or the ratio
    // would not look rational in n.
    r = alg_evaluate(alg_merge_power(alg_power_expand(r)));
    // In the same way n! / (n-1)! has to become n.
    r = alg_gosper_simplify_factorial(r);
    r = alg_remove_inert(alg_comden_recursive(alg_make_inert_rational(r)));
    alg_expr_node* p = nullptr;
    alg_expr_node* q = nullptr;
    alg_extract_numerator_denominator(r, &p, &q);
    p = alg_expand(p);
    q = alg_expand(q);
    // The lambda holds p and q by reference, so it frees whatever they point to at the exit, also
    // after the loop below has replaced them.
    ScopedRestore releasePQ([&] {
        alg_delete(p);
        alg_delete(q);
    });
    // The method needs a ratio that is rational in n. The summand goes back with status 1 so that
    // the caller can try another form of it.
    if (!p || !q || p->tag == TAG_ERROR || q->tag == TAG_ERROR || !gs_polynomial(p, n) || !gs_polynomial(q, n))
        return a;
    // The guard lives to the end of the function, since h and the unknowns of f are borrowed from
    // it.
    GsProtected guard;
    // The shift decomposition (alg_gosper_find_pqr): P collects the common
    // factors of p and the shifted q.
    const alg_expr_node* h = guard.Add(alg_system_var(kGsShiftSymbol));
    alg_expr_node* P = alg_one();
    {
        // The resultant of p(n) and q(n+h) in n vanishes at the h where the two share a factor.
        // For p = n^2 and q = n - 1 that is h = 1.
        alg_expr_node* qh = gs_shift(q, n, h);
        std::vector<long> roots;
        alg_expr_node* failed = alg_non_negative_integer_roots(alg_resultant(alg_copy(p), qh, n), h, &roots);
        if (failed) {
            // An error holding number 1 becomes the result and the summand is freed; any other
            // solver error just leaves the summand unsummed.
            const bool broke = alg_contains_error_number(failed, 1);
            alg_delete(failed);
            alg_delete(P);
            if (broke) {
                alg_delete(a);
                return alg_create_error_node(1);
            }
            return a;
        }
        for (long j : roots) {
            CASBreakCheck0();
            alg_expr_node* g = alg_gcd(alg_copy(p), gs_shift_by(q, n, j));
            // An earlier root may already have removed the common factor, and a gcd free of n has
            // nothing to move into P.
            if (!alg_contains_var(g, n)) {
                alg_delete(g);
                continue;
            }
            p = alg_expand(alg_quotient(p, alg_copy(g)));
            // g divides q(n+j), so q itself loses g shifted back by j. With p = n^2, q = n - 1 and
            // j = 1, g is n, p becomes n and q becomes (n-1)/(n-1) = 1.
            q = alg_expand(alg_quotient(q, gs_shift_by(g, n, -j)));
            // P gains g(n), g(n-1) and so on, j factors in all: g = n with j = 3 gives
            // n(n-1)(n-2). With j = 0 nothing is added, as the common factor simply cancels from
            // the ratio.
            for (long i = 0; i < j; ++i) {
                CASBreakCheck0();
                P = alg_expression_times_expression(P, gs_shift_by(g, n, -i));
            }
            alg_delete(g);
            P = alg_expand(P);
        }
    }
    alg_expr_node* p1 = gs_shift_by(p, n, 1);
    const int k = alg_gosper_find_k(P, p1, q, n);
    // A negative bound means that no polynomial f can fit, so the system is not even set up.
    if (k < 0 || k > kGsMaxDegree) {
        alg_delete(P);
        alg_delete(p1);
        return a;
    }
    unsigned fs = 0;
    alg_expr_node* f = alg_gosper_find_f(P, p1, q, n, k, &fs, guard);
    if (fs || !f) {
        alg_delete(f);
        alg_delete(P);
        alg_delete(p1);
        return a;
    }
    // The antidifference is a(n) f(n) p(n+1) / P(n). For n*n! with f = 1, p(n+1) = n + 1 and P = n
    // this is (n+1)!, and (n+1)! - n! is n*n! again. The tree takes over a, f, p1 and P.
    alg_expr_node* S = alg_expression_divided_by_expression(
        alg_expression_times_expression(alg_expression_times_expression(a, f), p1), P);
    *status = 0;
    return alg_evaluate(S);
}

alg_expr_node* alg_gosper_sum_plus(alg_expr_node* sum, const alg_expr_node* n, unsigned* status) {
    *status = 0;
    alg_expr_node* out = alg_create_tagged(TAG_PLUS, 0);
    for (int i = 1; i <= sum->count; ++i) {
        CASBreakCheck0();
        unsigned s = 0;
        // The terms are summed as copies, so the whole sum can be handed back untouched if one of
        // them fails; a partial result is never returned.
        alg_expr_node* t = alg_gosper_sum_term(alg_copy(alg_operand(sum, i)), n, &s);
        alg_append(out, t);
        if (s) {
            *status = 1;
            break;
        }
    }
    if (*status) {
        alg_delete(out);
        return sum;
    }
    alg_delete(sum);
    return alg_evaluate(out);
}

alg_expr_node* alg_gosper_an_plus_one_minus_an(alg_expr_node* sum, const alg_expr_node* n, unsigned* status) {
    *status = 1;
    // Only a pair can match; anything else, null included, is returned as it came with status 1.
    if (!sum || sum->tag != TAG_PLUS || sum->count != 2) return sum;
    const alg_expr_node* u = sum->first;
    const alg_expr_node* v = alg_operand(sum, 2);
    // The order of the two operands is not fixed, so each of them is tried as the one to be
    // shifted.
    for (int pass = 0; pass < 2; ++pass) {
        const alg_expr_node* x = pass ? v : u;
        const alg_expr_node* y = pass ? u : v;
        alg_expr_node* shifted = gs_shift_by(alg_expression_times_expression(alg_minus_one(), alg_copy(y)), n, 1);
        alg_expr_node* diff = alg_expand(alg_expression_minus_expression(shifted, alg_copy(x)));
        // A match means x = -y(n+1), so the summand is y(n) - y(n+1) and its sum from 1 to n is
        // y(1) - y(n+1), that is y(1) + x. For sqrt(n+1) - sqrt(n), y is -sqrt(n) and the result
        // is sqrt(n+1) - 1.
        const bool match = alg_is_numeric_zero(diff);
        alg_delete(diff);
        if (match) {
            alg_expr_node* one = alg_one();
            alg_expr_node* y1 = apply_safe_subst(alg_copy(y), n, one);
            alg_delete(one);
            alg_expr_node* r = alg_expression_plus_expression(alg_evaluate(y1), alg_copy(x));
            alg_delete(sum);
            *status = 0;
            return r;
        }
    }
    return sum;
}

alg_expr_node* alg_gosper_sum(alg_expr_node* a, const alg_expr_node* n, unsigned* status) {
    // The expanded copy is made first because the common denominator form consumes a. Both are
    // needed: 1/n - 1/(n+1) has no sum term by term, while over one denominator it is 1/(n^2+n),
    // which does.
    alg_expr_node* E = alg_expand(alg_copy(a));
    alg_expr_node* C = alg_comden(a);
    // The comparison has to come before the next line, which consumes C.
    const bool same = alg_are_same(E, C);
    alg_expr_node* r = C->tag == TAG_PLUS ? alg_gosper_sum_plus(C, n, status) : alg_gosper_sum_term(C, n, status);
    if (!*status || (r && r->tag == TAG_ERROR)) {
        alg_delete(E);
        return r;
    }
    alg_delete(r);
    // If both forms agree, another run over E would fail in the same way, so only the telescoping
    // test is left.
    if (same) {
        if (E->tag == TAG_PLUS && E->count == 2) return alg_gosper_an_plus_one_minus_an(E, n, status);
        return E;
    }
    if (E->tag != TAG_PLUS) return alg_gosper_sum_term(E, n, status);
    // With three or more terms the pair test cannot apply, so this attempt is the last and may
    // consume E.
    if (E->count >= 3) return alg_gosper_sum_plus(E, n, status);
    // Two terms are summed from a copy, since E is needed again for the pair test if this fails.
    r = alg_gosper_sum_plus(alg_copy(E), n, status);
    if (!*status) {
        alg_delete(E);
        return r;
    }
    alg_delete(r);
    return alg_gosper_an_plus_one_minus_an(E, n, status);
}
