// The substitution search: candidates u collected from the integrand, each
// tried as t = u(x) by rewriting f/u' in t, accepted only when x has gone
// and the integrand has not grown without reason, integrated recursively
// and substituted back.
#include <cstring>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/TrigSimplify.h"
#include "cas/calculus/AntiderivativeCheck.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/calculus/SplitConstant.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/linalg/ListSets.h"
#include "cas/solve/Degree.h"
#include "cas/solve/PolynomialGcd.h"
#include "cas/solve/RemoveInert.h"

namespace {

constexpr int kSearchGuard = 286;
// Searches for one integral command: the tests' integrals need fewer than
// 80; 1/(x^2+x^(1/3)+x^(1/2)) went on through hundreds, factoring large
// polynomials in each, for minutes.
constexpr long kSearchBudget = 120;
constexpr int kSubstitutionComdenGuard = 550;
constexpr int kTrigLiteGuard = 148;

// The name of the substitution variables, followed by one digit.
constexpr const char* kSubstitutionName = "_INTEGR";

alg_expr_node* ss_marker() { return alg_create_tagged(TAG_EMPTY_MARK, 0); }
bool ss_is_marker(const alg_expr_node* n) { return n && n->tag == TAG_EMPTY_MARK && n->count == 0; }

int ss_contains(const alg_expr_node* e, const alg_expr_node* x) { return int_has_x(e, x); }

bool ss_is_power(const alg_expr_node* n) { return n->tag == TAG_POWER && n->count == 2; }

alg_expr_node* ss_symbol(char digit) {
    char name[9];
    std::memcpy(name, kSubstitutionName, 7);
    name[7] = digit;
    name[8] = 0;
    return exCreateSymbol(name);
}

void ss_add(alg_expr_node** list, alg_expr_node* e) { *list = alg_sorted_list_add(*list, e); }

void alg_substvar_list(const alg_expr_node* t, const alg_expr_node* x, alg_expr_node** list) {
    if (!t || alg_is_leaf(t)) return;
    if (ss_is_power(t) && alg_operand(t, 2)->tag == TAG_INTEGER) {
        alg_substvar_list(t->first, x, list);
        return;
    }
    if (t->tag == TAG_PLUS || t->tag == TAG_TIMES) {
        for (int i = 1; i <= t->count; ++i) alg_substvar_list(alg_operand(t, i), x, list);
        return;
    }
    if (!int_has_x(t, x) || !(ss_is_power(t) || (t->tag >= TAG_SIGNUM && t->tag <= TAG_ARCTANH))) return;
    if (t->count == 1) alg_substvar_list(t->first, x, list);
    else if (t->count == 2) alg_substvar_list(alg_operand(t, 2), x, list);
    if (t->tag == TAG_ABS) return;
    ss_add(list, alg_copy(t));
    if ((t->tag == TAG_SIN || t->tag == TAG_COS) && t->count == 1) {
        ss_add(list, int_fn(t->tag == TAG_SIN ? TAG_COS : TAG_SIN, alg_copy(t->first)));
        if (alg_compare(t->first, x) == 0) {
            ss_add(list, alg_create_binary(TAG_POWER, alg_copy(t), alg_three()));
            ss_add(list, int_pow(alg_copy(t), alg_minus_one()));
        }
    }
}

alg_expr_node* alg_add_power_gcd(alg_expr_node* list) {
    if (!get_complex_result_ok() || list->count <= 1) return list;
    alg_expr_node* extra = alg_create_tagged(TAG_LIST, 0);
    for (int i = 1; i <= list->count; ++i) {
        const alg_expr_node* a = alg_operand(list, i);
        if (!ss_is_power(a)) continue;
        for (int j = i + 1; j <= list->count; ++j) {
            const alg_expr_node* b = alg_operand(list, j);
            if (!ss_is_power(b) || alg_compare(a->first, b->first) != 0) continue;
            alg_expr_node* g = alg_remove_inert_no_reeval(
                alg_gcd(alg_create_unary_nonnumber(TAG_INERT, alg_copy(alg_operand(a, 2))),
                        alg_create_unary_nonnumber(TAG_INERT, alg_copy(alg_operand(b, 2)))));
            if ((g->tag == TAG_RATIONAL || g->tag == TAG_INTEGER) && !alg_is_numeric_one(g))
                alg_prepend(extra, int_pow(alg_copy(a->first), g));
            else alg_delete(g);
        }
    }
    alg_expr_node* sorted = alg_create_tagged(TAG_LIST, 0);
    while (list->count > 0) sorted = alg_sorted_list_add(sorted, alg_list_pop(list));
    alg_delete(list);
    // The collected powers lead, in the reverse of their sorted order.
    alg_expr_node* ex = alg_create_tagged(TAG_LIST, 0);
    while (extra->count > 0) ex = alg_sorted_list_add(ex, alg_list_pop(extra));
    alg_delete(extra);
    while (ex->count > 0) alg_prepend(sorted, alg_list_pop(ex));
    alg_delete(ex);
    return sorted;
}

// Whether b is a polynomial in x holding only even powers of x, x^2 among
// them.
bool ss_even_polynomial(const alg_expr_node* b, const alg_expr_node* x) {
    if (alg_degree(b, x) < 2) return false;
    alg_expr_node* list = alg_coefficient_list(alg_copy(b), x);
    bool even = list && list->tag == TAG_LIST && list->count > 0 && !int_has_x(list, x);
    for (int i = 1; even && i <= list->count; ++i) {
        const alg_expr_node* e = int_pair_exponent(alg_operand(list, i));
        even = e->tag == TAG_INTEGER && (alg_integer_of(e)->digit[0] & 1) == 0;
    }
    alg_delete(list);
    return even;
}

// x^2 as the last candidate when a root's radicand is even in x: an odd
// integrand over such roots, x·g(x^2), becomes g(t)/2 with roots of a
// lower degree (x·√(1−x^2)/(2x^2−1) has no other substitution). Offered in
// the wider search, and within a substitution (t = tan(x) makes
// t/((1+t^2)(1+5t^2)^(5/2)) of tan(x)/(1+5tan(x)^2)^(5/2)) when the
// integrand h has poles beside its roots: the pipeline's integration by
// parts, which takes a polynomial times a root, only nests logarithms there.
alg_expr_node* ss_add_square(alg_expr_node* list, const alg_expr_node* h, const alg_expr_node* x) {
    if (!g_cas.calculus.substitution_extended && !(alg_is_substitution_variable(x) && int_root_with_poles(h, x)))
        return list;
    bool even = false;
    for (int i = 1; i <= list->count && !even; ++i) {
        const alg_expr_node* u = alg_operand(list, i);
        even = ss_is_power(u) && alg_operand(u, 2)->tag == TAG_RATIONAL && ss_even_polynomial(u->first, x);
    }
    if (!even) return list;
    alg_expr_node* square = int_pow(alg_copy(x), alg_two());
    if (alg_is_member(square, list)) alg_delete(square);
    else alg_append(list, square);
    return list;
}

// x itself or a positive whole power of it, alone or times nonzero numbers.
bool ss_variable_monomial(const alg_expr_node* e, const alg_expr_node* x) {
    const auto power = [x](const alg_expr_node* f) {
        return alg_compare(f, x) == 0 || (ss_is_power(f) && alg_compare(f->first, x) == 0 &&
                                          alg_operand(f, 2)->tag == TAG_INTEGER && alg_numeric_sign(alg_operand(f, 2)) > 0);
    };
    if (power(e)) return true;
    if (e->tag != TAG_TIMES) return false;
    bool seen = false;
    for (int i = 1; i <= e->count; ++i) {
        const alg_expr_node* f = alg_operand(e, i);
        if (power(f)) seen = true;
        else if (!alg_is_number(f) || alg_is_numeric_zero(f)) return false;
    }
    return seen;
}

// Whether x occurs in e outside the arguments of sines and cosines.
bool ss_x_outside_trig(const alg_expr_node* e, const alg_expr_node* x) {
    if (alg_compare(e, x) == 0) return true;
    if (alg_is_leaf(e) || ((e->tag == TAG_SIN || e->tag == TAG_COS) && e->count == 1)) return false;
    for (int i = 1; i <= e->count; ++i)
        if (ss_x_outside_trig(alg_operand(e, i), x)) return true;
    return false;
}

bool ss_lone_trig(const alg_expr_node* e) { return (e->tag == TAG_SIN || e->tag == TAG_COS) && e->count == 1; }

// A sine or cosine, alone or to a whole power: the candidates whose
// rewrites touch x only inside sines and cosines.
bool ss_trig_candidate(const alg_expr_node* u) {
    return ss_lone_trig(u) || (ss_is_power(u) && ss_lone_trig(u->first) && alg_operand(u, 2)->tag == TAG_INTEGER);
}

// A factor that no rewrite for such a candidate can turn into x or into 0:
// a nonzero number, another symbol, a sine or cosine, or a power of one.
bool ss_plain_trig_factor(const alg_expr_node* e, const alg_expr_node* x) {
    if (ss_is_power(e) && alg_is_number(alg_operand(e, 2))) e = e->first;
    if (alg_is_number(e)) return !alg_is_numeric_zero(e);
    if (e->tag == TAG_SYMBOL) return alg_compare(e, x) != 0;
    return ss_lone_trig(e);
}

// g is a power of x, or a product of one with plain sine/cosine factors:
// the x stays whatever the candidate rewrites, so the candidate must fail.
bool ss_keeps_variable_power(const alg_expr_node* g, const alg_expr_node* x) {
    if (ss_variable_monomial(g, x)) return true;
    if (g->tag != TAG_TIMES) return false;
    bool seen = false;
    for (int i = 1; i <= g->count; ++i) {
        const alg_expr_node* f = alg_operand(g, i);
        if (!seen && ss_variable_monomial(f, x)) seen = true;
        else if (!ss_plain_trig_factor(f, x)) return false;
    }
    return seen;
}

// u·t exchanges inside g for a sine/cosine cube: the complementary function
// through the root of 1 − s^2. Null when the numerator is a power of x over
// a denominator with x only inside sines and cosines: no rewrite in t can
// take that x away, so the candidate is refused before the costly clean-up.
alg_expr_node* ss_cube_case(alg_expr_node* g, const alg_expr_node* u, const alg_expr_node* x) {
    const alg_expr_node* s = u->first;
    const alg_expr_node* v = s->first;
    alg_expr_node* other = int_fn(s->tag == TAG_SIN ? TAG_COS : TAG_SIN, alg_copy(v));
    alg_expr_node* with = int_pow(int_minus(alg_one(), int_pow(alg_copy(s), alg_two())), alg_half());
    alg_simple_subst(&g, other, with);
    alg_delete(other);
    alg_delete(with);
    g = alg_evaluate(g);
    alg_expr_node *N = nullptr, *D = nullptr;
    alg_extract_num_denom(g, &N, &D);
    if (ss_variable_monomial(N, x) && !ss_x_outside_trig(D, x)) {
        alg_delete(N);
        alg_delete(D);
        return nullptr;
    }
    if (alg_nodecount(N) < kTrigLiteGuard) N = alg_simplify_trig_lite(N);
    if (alg_is_positive_real(D)) D = int_pow(alg_simplify_trig_lite(alg_expand(int_pow(D, alg_two()))), alg_half());
    else D = alg_simplify_trig_lite(alg_expand(D));
    return int_div(N, D);
}

alg_expr_node* alg_integrate_substitution_pick(alg_expr_node* f, const alg_expr_node* u, const alg_expr_node* x,
                                               const alg_expr_node* t, alg_expr_node** substitution);

// For t = sin(v) or cos(v): the square of the other function becomes
// 1 − t^2; in the wider search its higher even powers too, powers of 1 − t^2
// (sin(x)^5/f(cos(x)) leaves sin(x)^4 once divided by the derivative).
int ss_other_even_powers(alg_expr_node** g, const alg_expr_node* u, const alg_expr_node* t) {
    alg_expr_node* other = alg_create_unary(u->tag == TAG_SIN ? TAG_COS : TAG_SIN, alg_copy(u->first));
    const int highest = g_cas.calculus.substitution_extended ? 8 : 2;
    int changed = 0;
    for (int n = 2; n <= highest; n += 2) {
        alg_expr_node* p = int_pow(alg_copy(other), int_number(n));
        alg_expr_node* with = int_minus(alg_one(), int_pow(alg_copy(t), alg_two()));
        if (n > 2) with = int_pow(with, int_number(n / 2));
        changed |= alg_simple_subst(g, p, with);
        alg_delete(p);
        alg_delete(with);
    }
    alg_delete(other);
    return changed;
}

// The pick for u = b^(±1/2) of an even two-term polynomial: x^(m/2) first.
alg_expr_node* ss_even_root_first(const alg_expr_node* f, const alg_expr_node* u, const alg_expr_node* x,
                                  const alg_expr_node* t, alg_expr_node** substitution) {
    if (!ss_is_power(u) || !alg_is_minus_half(alg_operand(u, 2)) || u->first->tag != TAG_PLUS || u->first->count != 2)
        return nullptr;
    const int degree = alg_degree(u->first, x);
    if (degree <= 1 || degree % 2) return nullptr;
    alg_expr_node* v = int_pow(alg_copy(x), int_number(degree / 2));
    if (alg_compare(v, x) == 0) {
        alg_delete(v);
        return nullptr;
    }
    alg_expr_node* sub = nullptr;
    alg_expr_node* g = alg_integrate_substitution_pick(alg_copy(f), v, x, t, &sub);
    alg_delete(sub);
    if (ss_is_marker(g)) {
        alg_delete(g);
        alg_delete(v);
        return nullptr;
    }
    *substitution = v;
    return g;
}

alg_expr_node* alg_integrate_substitution_pick(alg_expr_node* f, const alg_expr_node* u, const alg_expr_node* x,
                                               const alg_expr_node* t, alg_expr_node** substitution) {
    *substitution = nullptr;
    if (alg_expr_node* g = ss_even_root_first(f, u, x, t, substitution)) {
        alg_delete(f);
        return g;
    }
    alg_expr_node* d = alg_derivative(alg_copy(u), x);
    if (alg_is_numeric_zero(d) || alg_type_is_present(d, TAG_DIFF) || d->tag == TAG_ERROR) {
        alg_delete(d);
        alg_delete(f);
        return ss_marker();
    }
    const int fSize = alg_nodecount(f);
    alg_expr_node* g = int_div(f, d);
    if (ss_trig_candidate(u) && ss_keeps_variable_power(g, x)) {
        alg_delete(g);
        return ss_marker();
    }
    const int evenOdd = ss_is_power(u) && alg_compare(u->first, x) == 0 ? alg_check_EVENorODD_for_integrate(g, x) : 0;
    uint8_t& trusted = g_cas.calculus.substitution_trusted;
    int changed = 0;
    const bool root = ss_is_power(u) && (alg_is_half(alg_operand(u, 2)) || alg_is_minus_half(alg_operand(u, 2))) &&
                      alg_compare(u->first, x) != 0 && (alg_degree(u->first, x) >= 3 || trusted);
    if (root) {
        alg_expr_node* list = alg_coefficient_list(alg_copy(u->first), x);
        if (list && list->tag == TAG_LIST && list->count == 2 && !int_has_x(list, x) &&
            alg_is_numeric_zero(int_pair_exponent(alg_operand(list, 2)))) {
            const alg_expr_node* m = int_pair_exponent(list->first);
            const alg_expr_node* c = int_pair_coefficient(list->first);
            const alg_expr_node* k = int_pair_coefficient(alg_operand(list, 2));
            alg_expr_node* inner = int_div(int_minus(int_pow(alg_copy(t), int_div(alg_one(), alg_copy(alg_operand(u, 2)))),
                                                     alg_copy(k)),
                                           alg_copy(c));
            alg_expr_node* xs = int_pow(inner, int_div(alg_one(), alg_copy(m)));
            changed = alg_simple_subst(&g, x, xs);
            alg_delete(xs);
            trusted = !alg_type_is_present(g, TAG_ABS);
        } else {
            changed = alg_semiliteral_substitution_core(x, u, t, &g, evenOdd);
        }
        alg_delete(list);
    } else if ((u->tag == TAG_SIN || u->tag == TAG_COS) && u->count == 1) {
        changed = alg_semiliteral_substitution_core(x, u, t, &g, evenOdd);
        changed |= ss_other_even_powers(&g, u, t);
        if (changed) g = alg_evaluate(g);
        changed = 0;
        if (!int_has_x(g, x)) trusted = 1;
    } else if (ss_is_power(u) && (u->first->tag == TAG_SIN || u->first->tag == TAG_COS) &&
               alg_sameas_byte(alg_operand(u, 2), 3)) {
        g = ss_cube_case(g, u, x);
        if (!g) return ss_marker();
        changed = alg_semiliteral_substitution_core(x, u, t, &g, evenOdd);
        if (changed) g = alg_evaluate(g);
        changed = 0;
        if (!int_has_x(g, x)) trusted = 1;
    } else {
        changed = alg_semiliteral_substitution_core(x, u, t, &g, evenOdd);
    }
    if (changed) g = alg_evaluate(g);
    if (u->tag == TAG_TAN && u->count == 1) {
        // cos(v)^n with n even becomes (1 + t^2)^(−n/2).
        alg_expr_node* c = alg_create_unary(TAG_COS, alg_copy(u->first));
        for (int n = -8; n <= 8; n += 2) {
            if (n == 0) continue;
            alg_expr_node* p = int_pow(alg_copy(c), int_number(n));
            alg_expr_node* with = int_pow(int_plus(alg_one(), int_pow(alg_copy(t), alg_two())), int_number(-n / 2));
            if (alg_simple_subst(&g, p, with)) g = alg_evaluate(g);
            alg_delete(p);
            alg_delete(with);
        }
        alg_delete(c);
    }
    if (alg_nodecount(g) < kSubstitutionComdenGuard) g = alg_comden(g);
    // An error in f counts as INT_MAX nodes: the bound is taken wide.
    const bool accept = !int_has_x(g, x) && g->tag != TAG_ERROR &&
                        (trusted || alg_nodecount(g) <= static_cast<long long>(fSize) + 2 ||
                         (ss_is_power(u) && !int_has_x(u->first, x)) ||
                         ((u->tag == TAG_TAN || u->tag == TAG_TANH) && u->count == 1));
    if (!accept) {
        alg_delete(g);
        return ss_marker();
    }
    return g;
}

alg_expr_node* alg_integrate_substitution_scan(alg_expr_node* list, const alg_expr_node* f, const alg_expr_node* x,
                                               const alg_expr_node* t, int start) {
    alg_expr_node* result = nullptr;
    for (int i = start; i <= list->count && !result; ++i) {
        const alg_expr_node* u = alg_operand(list, i);
        const int same = i == start ? alg_compare_algebraic(u, f) : alg_compare(u, f);
        if (same == 0) continue;
        alg_expr_node* sub = nullptr;
        alg_expr_node* g = alg_integrate_substitution_pick(alg_copy(f), u, x, t, &sub);
        if (ss_is_marker(g)) {
            alg_delete(g);
            alg_delete(sub);
            continue;
        }
        result = alg_create_tagged(TAG_LIST, 0);
        alg_append(result, sub ? sub : alg_copy(u));
        alg_append(result, g);
    }
    for (int i = start; i <= list->count && !result; ++i) {
        const alg_expr_node* u = alg_operand(list, i);
        const bool inner = u->count == 1 || (ss_is_power(u) && alg_operand(u, 2)->tag == TAG_RATIONAL &&
                                             int_has_x(u, x) && alg_compare(u->first, x) != 0);
        if (!inner || alg_is_leaf(u->first)) continue;
        alg_expr_node* sub = nullptr;
        alg_expr_node* g = alg_integrate_substitution_pick(alg_copy(f), u->first, x, t, &sub);
        if (ss_is_marker(g)) {
            alg_delete(g);
            alg_delete(sub);
            continue;
        }
        result = alg_create_tagged(TAG_LIST, 0);
        alg_append(result, sub ? sub : alg_copy(u->first));
        alg_append(result, g);
    }
    return result ? result : ss_marker();
}

alg_expr_node* alg_convert_sin_or_cos(alg_expr_node* f, alg_expr_node* list) {
    for (int i = 1; i <= list->count; ++i) {
        const alg_expr_node* s = alg_operand(list, i);
        if ((s->tag != TAG_SIN && s->tag != TAG_COS) || s->count != 1) continue;
        alg_expr_node* c = alg_copy(f);
        alg_expr_node* sq = int_pow(alg_copy(s), alg_two());
        alg_expr_node* with = int_minus(alg_one(), int_pow(int_fn(s->tag == TAG_SIN ? TAG_COS : TAG_SIN, alg_copy(s->first)),
                                                           alg_two()));
        if (alg_simple_subst(&c, sq, with)) c = alg_evaluate(c);
        alg_delete(sq);
        alg_delete(with);
        if (!alg_is_present(s, c)) {
            alg_delete(f);
            alg_delete(list);
            return c;
        }
        alg_delete(c);
    }
    alg_delete(list);
    return nullptr;
}

bool ss_has_sin_and_cos(const alg_expr_node* list) {
    bool s = false, c = false;
    for (int i = 1; i <= list->count; ++i) {
        s |= alg_operand(list, i)->tag == TAG_SIN;
        c |= alg_operand(list, i)->tag == TAG_COS;
    }
    return s && c;
}

// Whether e holds a root (a power whose exponent is not an integer) or an
// absolute value: the rewrites that can silently lose a sign or a branch.
bool ss_has_root_or_abs(const alg_expr_node* e) {
    if (!e || alg_is_leaf(e)) return false;
    if (e->tag == TAG_ABS) return true;
    if (e->tag == TAG_POWER && e->count == 2 && alg_operand(e, 2)->tag != TAG_INTEGER) return true;
    for (int i = 1; i <= e->count; ++i)
        if (ss_has_root_or_abs(alg_operand(e, i))) return true;
    return false;
}

// A substitution whose integrand in t is a polynomial with no x left, from
// an integrand and a u free of roots and absolute values, only renames:
// the rewrites that need the numeric check cannot have taken part.
bool ss_plain_substitution(const alg_expr_node* f, const alg_expr_node* u, const alg_expr_node* g,
                           const alg_expr_node* x, const alg_expr_node* t) {
    return !alg_is_present(x, g) && alg_is_polynomial(g, t) && !ss_has_root_or_abs(u) && !ss_has_root_or_abs(f);
}

} // namespace

alg_expr_node* alg_integrate_try_substitutions(alg_expr_node* f, const alg_expr_node* x, char level,
                                               alg_expr_node** rest) {
    *rest = f;
    if (!f || level > '8' || alg_type_is_present(f, TAG_DIFF) || alg_nodecount(f) >= kSearchGuard) return alg_zero();
    if (++g_cas.calculus.substitutionSearches > kSearchBudget) return alg_zero();
    if (level == '0') g_cas.calculus.substitution_trusted = 0;
    char digit = level;
    alg_expr_node* t = nullptr;
    for (; digit <= '8'; ++digit) {
        t = ss_symbol(digit);
        if (!alg_is_present(t, f)) break;
        alg_delete(t);
        t = nullptr;
    }
    if (!t) return alg_zero();
    if (alg_expr_node* refused = alg_protect(t)) {
        alg_delete(refused);
        alg_delete(t);
        return alg_zero();
    }
    ScopedRestore release([t] {
        alg_unprotect(t);
        alg_delete(t);
    });
    alg_expr_node *C = nullptr, *h = nullptr;
    alg_delete(alg_split_constant_top(alg_copy(f), x, &C, &h, ss_contains));
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    alg_substvar_list(h, x, &list);
    list = ss_add_square(alg_add_power_gcd(list), h, x);
    alg_expr_node* trigList = ss_has_sin_and_cos(list) ? alg_copy(list) : nullptr;
    alg_expr_node* pair = alg_integrate_substitution_scan(list, h, x, t, 1);
    alg_delete(list);
    if (ss_is_marker(pair) && !alg_is_numeric_one(C)) {
        alg_delete(pair);
        alg_delete(C);
        alg_delete(h);
        C = alg_one();
        h = alg_copy(f);
        list = alg_create_tagged(TAG_LIST, 0);
        alg_substvar_list(h, x, &list);
        list = ss_add_square(alg_add_power_gcd(list), h, x);
        pair = alg_integrate_substitution_scan(list, h, x, t, 1);
        alg_delete(list);
    }
    char next = static_cast<char>(digit + 1);
    // The sine/cosine conversion follows only a scan that found nothing at
    // all, not a candidate whose integral failed.
    bool first = true;
    for (;;) {
        if (ss_is_marker(pair)) {
            alg_delete(pair);
            alg_delete(C);
            alg_delete(h);
            if (trigList && first) {
                if (alg_expr_node* c = alg_convert_sin_or_cos(alg_copy(f), trigList)) {
                    alg_delete(f);
                    *rest = c;
                }
            } else {
                alg_delete(trigList);
            }
            return alg_zero();
        }
        first = false;
        alg_expr_node* u = alg_list_pop(pair);
        alg_expr_node* g = alg_list_pop(pair);
        alg_delete(pair);
        alg_expr_node* q1 = nullptr;
        const bool plain = ss_plain_substitution(f, u, g, x, t);
        alg_expr_node* r = alg_integrate_recursive(g, t, next, &q1);
        if (int_is_zero(r) && trigList) {
            alg_delete(r);
            alg_delete(q1);
            // Drop the entries up to u and scan the others.
            int at = 0;
            for (int i = 1; i <= trigList->count; ++i)
                if (alg_compare(alg_operand(trigList, i), u) == 0) at = i;
            alg_delete(u);
            if (at == 0) at = trigList->count;
            for (int i = 0; i < at; ++i) alg_delete(alg_list_pop(trigList));
            if (trigList->count == 0) {
                alg_delete(trigList);
                trigList = nullptr;
                pair = ss_marker();
                continue;
            }
            pair = alg_integrate_substitution_scan(trigList, h, x, t, 1);
            ++next;
            continue;
        }
        if (int_is_zero(r)) {
            alg_delete(r);
            alg_delete(q1);
            alg_delete(u);
            alg_delete(trigList);
            alg_delete(C);
            alg_delete(h);
            return alg_zero();
        }
        alg_delete(trigList);
        if (alg_semiliteral_substitution_core(x, t, u, &r, 0)) r = alg_evaluate(r);
        if (!int_is_zero(q1)) {
            if (alg_semiliteral_substitution_core(x, t, u, &q1, 0)) q1 = alg_evaluate(q1);
            q1 = int_times(int_times(alg_copy(C), q1), alg_derivative(alg_copy(u), x));
        }
        alg_delete(u);
        alg_delete(h);
        alg_expr_node* F = int_times(C, r);
        alg_expr_node* part = int_minus(alg_copy(f), alg_copy(q1));
        const bool fits = (plain && int_is_zero(q1)) || alg_antiderivative_fits(F, part, x);
        alg_delete(part);
        if (!fits) {
            alg_delete(F);
            alg_delete(q1);
            return alg_zero();
        }
        alg_delete(f);
        *rest = q1;
        return F;
    }
}

alg_expr_node* alg_integrate_try_substitutions_extended(alg_expr_node* f, const alg_expr_node* x, char level,
                                                        alg_expr_node** rest) {
    const uint8_t was = g_cas.calculus.substitution_extended;
    g_cas.calculus.substitution_extended = 1;
    ScopedRestore restore([was] { g_cas.calculus.substitution_extended = was; });
    return alg_integrate_try_substitutions(f, x, level, rest);
}

bool alg_is_substitution_variable(const alg_expr_node* x) {
    return x && x->tag == TAG_SYMBOL && std::strncmp(alg_symbol_name(x), kSubstitutionName, 7) == 0;
}
