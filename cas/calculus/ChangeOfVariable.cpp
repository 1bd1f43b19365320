#include "cas/calculus/ChangeOfVariable.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <numeric>
#include <vector>

#include "cas/algebra/Collect.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/calculus/AntiderivativeCheck.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/Degree.h"

namespace {

// Exponents beyond this are left alone: the rewritten integrand would only
// hold larger powers.
constexpr int kCvLargestExponent = 1000;
// Roots of x of a higher common index are left alone.
constexpr int kCvLargestRootIndex = 12;

bool cv_is_power(const alg_expr_node* e) { return e->tag == TAG_POWER && e->count == 2; }

// The value of a small integer node.
bool cv_small_integer(const alg_expr_node* e, int* out) {
    if (!e || e->tag != TAG_INTEGER || ip_unsigned_compare_short(alg_integer_of(e), kCvLargestExponent) != 2)
        return false;
    *out = ip_integer_to_short(alg_integer_of(e));
    return true;
}

void cv_add_once(alg_expr_node* list, const alg_expr_node* e) {
    for (int i = 1; i <= list->count; ++i)
        if (alg_compare(alg_operand(list, i), e) == 0) return;
    alg_append(list, alg_copy(e));
}

// Every power of e whose base is free of x and whose exponent holds x joins
// the list (their base all the same when sameBase); false when x occurs
// outside such powers.
bool cv_collect_exponentials(const alg_expr_node* e, const alg_expr_node* x, alg_expr_node* powers, bool sameBase) {
    if (!int_has_x(e, x)) return true;
    if (alg_is_leaf(e)) return false;
    if (cv_is_power(e) && !int_has_x(e->first, x)) {
        if (sameBase && powers->count && alg_compare(powers->first->first, e->first) != 0) return false;
        cv_add_once(powers, e);
        return true;
    }
    for (int i = 1; i <= e->count; ++i)
        if (!cv_collect_exponentials(alg_operand(e, i), x, powers, sameBase)) return false;
    return true;
}

// Every power of e whose base is free of x and whose exponent holds x joins
// the list, wherever x occurs besides.
void cv_collect_constant_bases(const alg_expr_node* e, const alg_expr_node* x, alg_expr_node* powers) {
    if (!int_has_x(e, x) || alg_is_leaf(e)) return;
    if (cv_is_power(e) && !int_has_x(e->first, x)) cv_add_once(powers, e);
    for (int i = 1; i <= e->count; ++i) cv_collect_constant_bases(alg_operand(e, i), x, powers);
}

// Every power x^m of e joins the list and its exponent the divisor n;
// false when x occurs other than as the base of a small integer power (a
// bare x makes n one).
bool cv_collect_monomials(const alg_expr_node* e, const alg_expr_node* x, alg_expr_node* powers, int* n) {
    if (!int_has_x(e, x)) return true;
    if (alg_compare(e, x) == 0) {
        *n = 1;
        return true;
    }
    if (alg_is_leaf(e)) return false;
    if (cv_is_power(e) && alg_compare(e->first, x) == 0) {
        int m = 0;
        if (!cv_small_integer(alg_operand(e, 2), &m) || m == 0) return false;
        *n = std::gcd(*n, std::abs(m));
        cv_add_once(powers, e);
        return true;
    }
    for (int i = 1; i <= e->count; ++i)
        if (!cv_collect_monomials(alg_operand(e, i), x, powers, n)) return false;
    return true;
}

// Every power base^(p/q) of e with a fractional exponent joins the list
// and q the common multiple d; false when a denominator is too large or d
// grows past kCvLargestRootIndex.
bool cv_collect_fractional_powers(const alg_expr_node* e, const alg_expr_node* x, const alg_expr_node* base,
                                  alg_expr_node* powers, int* d) {
    if (!int_has_x(e, x) || alg_is_leaf(e)) return true;
    if (cv_is_power(e) && alg_compare(e->first, base) == 0 && alg_operand(e, 2)->tag == TAG_RATIONAL) {
        int q = 0;
        if (!cv_small_integer(alg_operand(alg_operand(e, 2), 2), &q) || q < 2) return false;
        *d = std::lcm(*d, q);
        if (*d > kCvLargestRootIndex) return false;
        cv_add_once(powers, e);
        return true;
    }
    for (int i = 1; i <= e->count; ++i)
        if (!cv_collect_fractional_powers(alg_operand(e, i), x, base, powers, d)) return false;
    return true;
}

// The base (borrowed) of the first power of e with a fractional exponent
// whose base is linear in x and not x itself; null when there is none.
const alg_expr_node* cv_linear_fractional_base(const alg_expr_node* e, const alg_expr_node* x) {
    if (!int_has_x(e, x) || alg_is_leaf(e)) return nullptr;
    if (cv_is_power(e) && alg_operand(e, 2)->tag == TAG_RATIONAL && alg_compare(e->first, x) != 0 &&
        alg_is_polynomial(e->first, x) && alg_poly_degree(e->first, x) == 1)
        return e->first;
    for (int i = 1; i <= e->count; ++i)
        if (const alg_expr_node* b = cv_linear_fractional_base(alg_operand(e, i), x)) return b;
    return nullptr;
}

// Every power P^r of e with r a fraction and P a polynomial in t other
// than t whose terms share the factor t^m, m >= 1, joins olds and
// t^(m*r)*(P/t^m)^r the same place of news; that is P^r itself only where
// t^m has a positive value.
void cv_collect_variable_factors(const alg_expr_node* e, const alg_expr_node* t, alg_expr_node* olds,
                                 alg_expr_node* news) {
    if (!int_has_x(e, t) || alg_is_leaf(e)) return;
    if (cv_is_power(e) && alg_operand(e, 2)->tag == TAG_RATIONAL && e->first->tag == TAG_PLUS &&
        alg_is_polynomial(e->first, t)) {
        alg_expr_node* list = alg_coefficient_list(alg_copy(e->first), t);
        int m = 0;
        if (list && list->tag == TAG_LIST && list->count >= 2 &&
            cv_small_integer(int_pair_exponent(alg_operand(list, list->count)), &m) && m >= 1) {
            alg_expr_node* rest = alg_zero();
            for (int i = 1; i <= list->count; ++i) {
                const alg_expr_node* pair = alg_operand(list, i);
                rest = int_plus(rest, int_times(alg_copy(int_pair_coefficient(pair)),
                                                int_pow(alg_copy(t), int_minus(alg_copy(int_pair_exponent(pair)),
                                                                               int_number(m)))));
            }
            const alg_expr_node* r = alg_operand(e, 2);
            cv_add_once(olds, e);
            if (olds->count > news->count)
                alg_append(news, int_times(int_pow(alg_copy(t), int_times(int_number(m), alg_copy(r))),
                                           int_pow(rest, alg_copy(r))));
            else
                alg_delete(rest);
        }
        alg_delete(list);
        return;
    }
    for (int i = 1; i <= e->count; ++i) cv_collect_variable_factors(alg_operand(e, i), t, olds, news);
}

// Each member of olds (borrowed) in *tree replaced by the same member of
// news (borrowed), the tree then evaluated.
void cv_replace_all(alg_expr_node** tree, const alg_expr_node* olds, const alg_expr_node* news) {
    for (int i = 1; i <= olds->count; ++i) alg_simple_subst(tree, alg_operand(olds, i), alg_operand(news, i));
    *tree = alg_evaluate(*tree);
}

// c and d of an exponent c*x+d (borrowed), c other than 0; false when the
// exponent is not linear in x.
bool cv_linear_exponent(const alg_expr_node* exponent, const alg_expr_node* x, alg_expr_node** c, alg_expr_node** d) {
    *c = alg_evaluate(alg_derivative(alg_copy(exponent), x));
    *d = nullptr;
    if (*c && (*c)->tag != TAG_ERROR && !int_has_x(*c, x) && !alg_is_numeric_zero(*c)) {
        *d = int_minus(alg_copy(exponent), int_times(alg_copy(*c), alg_copy(x)));
        if (*d && (*d)->tag != TAG_ERROR && !int_has_x(*d, x)) return true;
    }
    alg_delete(*c);
    alg_delete(*d);
    *c = *d = nullptr;
    return false;
}

// A step k of which every slope (borrowed) is an integer multiple: one of
// the slopes where there is one, else the greatest common step c/n of
// slopes that are rational multiples of the first, c (e^(3x) beside
// e^(2x) steps by x); null when there is none.
alg_expr_node* cv_common_step(const alg_expr_node* slopes) {
    for (int i = 1; i <= slopes->count; ++i) {
        const alg_expr_node* k = alg_operand(slopes, i);
        bool all = true;
        for (int j = 1; j <= slopes->count && all; ++j) {
            alg_expr_node* q = int_div(alg_copy(alg_operand(slopes, j)), alg_copy(k));
            int m = 0;
            all = cv_small_integer(q, &m);
            alg_delete(q);
        }
        if (all) return alg_copy(k);
    }
    // Each ratio to the first slope as p/q in lowest terms: the step is the
    // first slope times gcd(p)/lcm(q).
    int numerators = 0;
    int denominators = 1;
    for (int j = 1; j <= slopes->count; ++j) {
        alg_expr_node* r = int_div(alg_copy(alg_operand(slopes, j)), alg_copy(slopes->first));
        int p = 0, q = 1;
        const bool whole = cv_small_integer(r, &p);
        const bool fraction = !whole && r && r->tag == TAG_RATIONAL && r->count == 2 &&
                              cv_small_integer(r->first, &p) && cv_small_integer(alg_operand(r, 2), &q);
        alg_delete(r);
        if (!whole && !fraction) return nullptr;
        numerators = std::gcd(numerators, std::abs(p));
        denominators = std::lcm(denominators, q);
        if (denominators > kCvLargestExponent) return nullptr;
    }
    if (numerators == 0) return nullptr;
    return int_times(alg_copy(slopes->first), int_div(int_number(numerators), int_number(denominators)));
}

// The bases of the powers (whole numbers from 2 on) as powers of one whole
// number b: b and each base's exponent; false where they are not.
bool cv_common_integer_base(const alg_expr_node* powers, int* b, std::vector<int>* scales) {
    std::vector<int> bases;
    for (int i = 1; i <= powers->count; ++i) {
        int v = 0;
        if (!cv_small_integer(alg_operand(powers, i)->first, &v) || v < 2) return false;
        bases.push_back(v);
    }
    // The least root of the least base: 2 for 4 and for 8.
    const int least = *std::min_element(bases.begin(), bases.end());
    int root = least;
    for (int r = 2; r * r <= least; ++r) {
        long p = r;
        while (p < least) p *= r;
        if (p == least) {
            root = r;
            break;
        }
    }
    scales->assign(bases.size(), 0);
    for (size_t i = 0; i < bases.size(); ++i) {
        long p = 1;
        int k = 0;
        while (p < bases[i]) {
            p *= root;
            ++k;
        }
        if (p != bases[i]) return false;
        (*scales)[i] = k;
    }
    *b = root;
    return true;
}

} // namespace

alg_expr_node* alg_log_exponents_as_powers(const alg_expr_node* f, const alg_expr_node* x) {
    alg_expr_node* powers = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* with = alg_create_tagged(TAG_LIST, 0);
    ScopedRestore release([&] {
        alg_delete(powers);
        alg_delete(with);
    });
    // x may also occur outside the exponents: only these powers change.
    alg_expr_node* all = alg_create_tagged(TAG_LIST, 0);
    cv_collect_constant_bases(f, x, all);
    alg_expr_node* lnx = alg_create_unary(TAG_LN, alg_copy(x));
    for (int i = 1; i <= all->count; ++i) {
        const alg_expr_node* p = alg_operand(all, i);
        alg_expr_node* k = int_div(alg_copy(alg_operand(p, 2)), alg_copy(lnx));
        if (k && k->tag != TAG_ERROR && !int_has_x(k, x) && p->first->tag != TAG_E) {
            alg_append(powers, alg_copy(p));
            alg_append(with, int_pow(alg_copy(x), int_times(k, int_fn(TAG_LN, alg_copy(p->first)))));
        } else {
            alg_delete(k);
        }
    }
    alg_delete(lnx);
    alg_delete(all);
    if (powers->count == 0) return nullptr;
    alg_expr_node* g = alg_copy(f);
    cv_replace_all(&g, powers, with);
    return g;
}

alg_expr_node* alg_monomial_substitution(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* t,
                                         alg_expr_node** u) {
    *u = nullptr;
    // f dx = (x*f) dx/x, and dx/x = dt/(n*t).
    alg_expr_node* g = int_times(alg_copy(f), alg_copy(x));
    alg_expr_node* powers = alg_create_tagged(TAG_LIST, 0);
    ScopedRestore release([&] { alg_delete(powers); });
    int n = 0;
    if (!g || g->tag == TAG_ERROR || !cv_collect_monomials(g, x, powers, &n) || n < 2) {
        alg_delete(g);
        return nullptr;
    }
    alg_expr_node* with = alg_create_tagged(TAG_LIST, 0);
    for (int i = 1; i <= powers->count; ++i) {
        int m = 0;
        cv_small_integer(alg_operand(alg_operand(powers, i), 2), &m);
        alg_append(with, int_pow(alg_copy(t), int_number(m / n)));
    }
    cv_replace_all(&g, powers, with);
    alg_delete(with);
    g = int_div(g, int_times(int_number(n), alg_copy(t)));
    if (!g || g->tag == TAG_ERROR || int_has_x(g, x)) {
        alg_delete(g);
        return nullptr;
    }
    *u = int_pow(alg_copy(x), int_number(n));
    return g;
}

alg_expr_node* alg_exponential_substitution(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* t,
                                            alg_expr_node** u) {
    *u = nullptr;
    alg_expr_node* powers = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* slopes = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* offsets = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* common = nullptr;
    ScopedRestore release([&] {
        alg_delete(powers);
        alg_delete(slopes);
        alg_delete(offsets);
        alg_delete(common);
    });
    if (!cv_collect_exponentials(f, x, powers, false) || powers->count == 0) return nullptr;
    // Whole-number bases that are powers of one number go over to it: 4^x
    // beside 2^x is 2^(2x).
    std::vector<int> scales(static_cast<size_t>(powers->count), 1);
    const alg_expr_node* base = powers->first->first;
    for (int i = 2; i <= powers->count; ++i) {
        if (alg_compare(alg_operand(powers, i)->first, base) == 0) continue;
        int b = 0;
        if (!cv_common_integer_base(powers, &b, &scales)) return nullptr;
        common = int_number(b);
        base = common;
        break;
    }
    // ln(B) must not be 0 for t to be a change of variable, and a number
    // must be positive for it to be real. A base with symbols is taken as
    // the table takes it in B^(c*x)/(c*ln(B)): every step holds for a
    // complex ln(B) as well, exponents c/k being whole.
    if (base->tag != TAG_E && !alg_is_positive_real_nonzero(base) && !alg_type_is_present(base, TAG_SYMBOL))
        return nullptr;
    if (alg_is_numeric_one(base)) return nullptr;
    for (int i = 1; i <= powers->count; ++i) {
        alg_expr_node *c = nullptr, *d = nullptr;
        if (!cv_linear_exponent(alg_operand(alg_operand(powers, i), 2), x, &c, &d)) return nullptr;
        alg_append(slopes, int_times(c, int_number(scales[static_cast<size_t>(i - 1)])));
        alg_append(offsets, d);
    }
    alg_expr_node* k = cv_common_step(slopes);
    if (!k) return nullptr;
    // B^(c*x+d) = B^d*t^(c/k) (the slope c taken in the common base);
    // dt = k*ln(B)*t dx.
    alg_expr_node* with = alg_create_tagged(TAG_LIST, 0);
    for (int i = 1; i <= powers->count; ++i) {
        alg_append(with, int_times(int_pow(alg_copy(alg_operand(powers, i)->first), alg_copy(alg_operand(offsets, i))),
                                   int_pow(alg_copy(t), int_div(alg_copy(alg_operand(slopes, i)), alg_copy(k)))));
    }
    alg_expr_node* g = alg_copy(f);
    cv_replace_all(&g, powers, with);
    alg_delete(with);
    alg_expr_node* dt = int_times(int_times(alg_copy(k), int_fn(TAG_LN, alg_copy(base))), alg_copy(t));
    g = int_div(g, dt);
    if (!g || g->tag == TAG_ERROR || int_has_x(g, x)) {
        alg_delete(g);
        alg_delete(k);
        return nullptr;
    }
    *u = int_pow(alg_copy(base), int_times(k, alg_copy(x)));
    return g;
}

alg_expr_node* alg_fractional_power_substitution(const alg_expr_node* f, const alg_expr_node* x,
                                                 const alg_expr_node* t, alg_expr_node** u) {
    *u = nullptr;
    alg_expr_node* powers = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node *slope = nullptr, *offset = nullptr;
    ScopedRestore release([&] {
        alg_delete(powers);
        alg_delete(slope);
        alg_delete(offset);
    });
    int d = 1;
    if (!cv_collect_fractional_powers(f, x, x, powers, &d)) return nullptr;
    // Without roots of x, roots of one linear L = a*x + b: L = t^d, x =
    // (t^d - b)/a (the roots of x are the case a = 1, b = 0).
    const alg_expr_node* base = x;
    if (powers->count == 0) {
        base = cv_linear_fractional_base(f, x);
        if (!base || !cv_collect_fractional_powers(f, x, base, powers, &d) || powers->count == 0) return nullptr;
        alg_expr_node* list = alg_coefficient_list(alg_copy(base), x);
        slope = int_list_coefficient(list, 1);
        offset = int_list_coefficient(list, 0);
        alg_delete(list);
        if (!slope || slope->tag == TAG_ERROR || int_has_x(slope, x) || alg_is_numeric_zero(slope) || !offset ||
            offset->tag == TAG_ERROR || int_has_x(offset, x))
            return nullptr;
    }
    // base^(p/q) = t^(p*d/q), a whole power, and x = t^d; dx = d*t^(d-1) dt
    // (over a for a linear base).
    alg_expr_node* with = alg_create_tagged(TAG_LIST, 0);
    for (int i = 1; i <= powers->count; ++i) {
        alg_expr_node* k = int_times(alg_copy(alg_operand(alg_operand(powers, i), 2)), int_number(d));
        alg_append(with, int_pow(alg_copy(t), k));
    }
    alg_expr_node* g = alg_copy(f);
    for (int i = 1; i <= powers->count; ++i) alg_simple_subst(&g, alg_operand(powers, i), alg_operand(with, i));
    alg_delete(with);
    alg_expr_node* xt = int_pow(alg_copy(t), int_number(d));
    if (slope) xt = int_div(int_minus(xt, alg_copy(offset)), alg_copy(slope));
    alg_simple_subst(&g, x, xt);
    alg_delete(xt);
    alg_expr_node* dx = int_times(int_number(d), int_pow(alg_copy(t), int_number(d - 1)));
    if (slope) dx = int_div(dx, alg_copy(slope));
    g = int_times(alg_evaluate(g), dx);
    if (!g || g->tag == TAG_ERROR || int_has_x(g, x)) {
        alg_delete(g);
        return nullptr;
    }
    *u = int_pow(alg_copy(base), int_div(alg_one(), int_number(d)));
    return g;
}

namespace {

bool cv_half_power(const alg_expr_node* e) {
    if (!cv_is_power(e)) return false;
    const alg_expr_node* k = alg_operand(e, 2);
    return k->tag == TAG_RATIONAL && alg_sameas_byte(alg_operand(k, 2), 2);
}

// Every L^(k/2), k odd, with L linear in x joins the list, all of one base;
// false when two bases differ. *nested is set when such a power lies inside
// the radicand of another root.
bool cv_collect_linear_roots(const alg_expr_node* e, const alg_expr_node* x, alg_expr_node* roots, bool inRoot,
                             bool* nested) {
    if (!int_has_x(e, x) || alg_is_leaf(e)) return true;
    if (cv_half_power(e) && alg_poly_degree(e->first, x) == 1 && alg_is_polynomial(e->first, x)) {
        if (roots->count && alg_compare(roots->first->first, e->first) != 0) return false;
        cv_add_once(roots, e);
        if (inRoot) *nested = true;
        return true;
    }
    const bool root = cv_half_power(e);
    for (int i = 1; i <= e->count; ++i)
        if (!cv_collect_linear_roots(alg_operand(e, i), x, roots, inRoot || (root && i == 1), nested)) return false;
    return true;
}

} // namespace

alg_expr_node* alg_linear_root_substitution(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* t,
                                            alg_expr_node** u) {
    *u = nullptr;
    alg_expr_node* roots = alg_create_tagged(TAG_LIST, 0);
    ScopedRestore release([&] { alg_delete(roots); });
    bool nested = false;
    if (!cv_collect_linear_roots(f, x, roots, false, &nested) || !nested) return nullptr;
    const alg_expr_node* L = roots->first->first;
    alg_expr_node* list = alg_coefficient_list(alg_copy(L), x);
    alg_expr_node* d = int_list_coefficient(list, 1);
    alg_expr_node* c = int_list_coefficient(list, 0);
    alg_delete(list);
    // The substitution search takes a radicand of numbers itself (its
    // answers stay as they are); one with symbols it cannot invert.
    if (!alg_type_is_present(c, TAG_SYMBOL) && !alg_type_is_present(d, TAG_SYMBOL)) {
        alg_delete(c);
        alg_delete(d);
        return nullptr;
    }
    // L^(k/2) = t^k, x = (t^2 - c)/d and dx = 2t/d dt.
    alg_expr_node* with = alg_create_tagged(TAG_LIST, 0);
    for (int i = 1; i <= roots->count; ++i)
        alg_append(with, int_pow(alg_copy(t), int_times(alg_copy(alg_operand(alg_operand(roots, i), 2)), alg_two())));
    alg_expr_node* g = alg_copy(f);
    cv_replace_all(&g, roots, with);
    alg_delete(with);
    alg_expr_node* xt = int_div(int_minus(int_pow(alg_copy(t), alg_two()), c), alg_copy(d));
    alg_simple_subst(&g, x, xt);
    alg_delete(xt);
    g = int_div(int_times(int_times(alg_two(), alg_copy(t)), alg_evaluate(g)), d);
    if (!g || g->tag == TAG_ERROR || int_has_x(g, x)) {
        alg_delete(g);
        return nullptr;
    }
    *u = int_pow(alg_copy(L), alg_half());
    return g;
}

namespace {

// The base (borrowed) of the first power of e with a fractional exponent
// whose base is a quotient of two linear polynomials in x, the denominator
// holding x; *num and *den its numerator and denominator (new). Null when
// there is none.
const alg_expr_node* cv_quotient_fractional_base(const alg_expr_node* e, const alg_expr_node* x, alg_expr_node** num,
                                                 alg_expr_node** den) {
    if (!int_has_x(e, x) || alg_is_leaf(e)) return nullptr;
    if (cv_is_power(e) && alg_operand(e, 2)->tag == TAG_RATIONAL && !alg_is_polynomial(e->first, x) &&
        alg_is_rational_function(e->first, x)) {
        alg_expr_node *n = nullptr, *d = nullptr;
        alg_extract_numerator_denominator(alg_comden(alg_copy(e->first)), &n, &d);
        if (n && d && alg_is_polynomial(n, x) && alg_is_polynomial(d, x) && alg_poly_degree(d, x) == 1 &&
            (!int_has_x(n, x) || alg_poly_degree(n, x) == 1)) {
            *num = n;
            *den = d;
            return e->first;
        }
        alg_delete(n);
        alg_delete(d);
    }
    for (int i = 1; i <= e->count; ++i)
        if (const alg_expr_node* b = cv_quotient_fractional_base(alg_operand(e, i), x, num, den)) return b;
    return nullptr;
}

// The coefficients k1 and k0 of the linear p (borrowed) in x.
bool cv_linear_coefficients(const alg_expr_node* p, const alg_expr_node* x, alg_expr_node** k1, alg_expr_node** k0) {
    alg_expr_node* list = alg_coefficient_list(alg_copy(p), x);
    *k1 = int_list_coefficient(list, 1);
    *k0 = int_list_coefficient(list, 0);
    alg_delete(list);
    if (*k1 && *k0 && (*k1)->tag != TAG_ERROR && (*k0)->tag != TAG_ERROR && !int_has_x(*k1, x) && !int_has_x(*k0, x))
        return true;
    alg_delete(*k1);
    alg_delete(*k0);
    return false;
}

} // namespace

alg_expr_node* alg_linear_fraction_root_substitution(const alg_expr_node* f, const alg_expr_node* x,
                                                     const alg_expr_node* t, alg_expr_node** u) {
    *u = nullptr;
    alg_expr_node *num = nullptr, *den = nullptr;
    const alg_expr_node* base = cv_quotient_fractional_base(f, x, &num, &den);
    if (!base) return nullptr;
    alg_expr_node *a = nullptr, *b = nullptr, *c = nullptr, *e = nullptr;
    const bool linear = cv_linear_coefficients(num, x, &a, &b) && cv_linear_coefficients(den, x, &c, &e);
    alg_delete(num);
    alg_delete(den);
    alg_expr_node* powers = alg_create_tagged(TAG_LIST, 0);
    ScopedRestore release([&] {
        alg_delete(powers);
        alg_delete(a);
        alg_delete(b);
        alg_delete(c);
        alg_delete(e);
    });
    if (!linear) return nullptr;
    // (a*x + b)/(c*x + e) is no constant: a*e - b*c is not 0.
    alg_expr_node* det = int_minus(int_times(alg_copy(a), alg_copy(e)), int_times(alg_copy(b), alg_copy(c)));
    const bool constant = !det || det->tag == TAG_ERROR || alg_is_numeric_zero(det);
    alg_delete(det);
    int d = 1;
    if (constant || !cv_collect_fractional_powers(f, x, base, powers, &d) || powers->count == 0) return nullptr;
    // base^(p/q) = t^(p*d/q); t^d = (a*x + b)/(c*x + e) gives x = (b - e*t^d)/(c*t^d - a).
    alg_expr_node* with = alg_create_tagged(TAG_LIST, 0);
    for (int i = 1; i <= powers->count; ++i)
        alg_append(with, int_pow(alg_copy(t), int_times(alg_copy(alg_operand(alg_operand(powers, i), 2)), int_number(d))));
    alg_expr_node* g = alg_copy(f);
    for (int i = 1; i <= powers->count; ++i) alg_simple_subst(&g, alg_operand(powers, i), alg_operand(with, i));
    alg_delete(with);
    alg_expr_node* td = int_pow(alg_copy(t), int_number(d));
    alg_expr_node* xt = int_div(int_minus(alg_copy(b), int_times(alg_copy(e), alg_copy(td))),
                                int_minus(int_times(alg_copy(c), td), alg_copy(a)));
    alg_simple_subst(&g, x, xt);
    alg_expr_node* dx = alg_evaluate(alg_derivative(xt, t));
    g = int_times(alg_evaluate(g), dx);
    if (!g || g->tag == TAG_ERROR || int_has_x(g, x)) {
        alg_delete(g);
        return nullptr;
    }
    *u = int_pow(alg_copy(base), int_div(alg_one(), int_number(d)));
    return g;
}

namespace {

// G (consumed) when it is an answer for f: no integral left, no error, and
// its derivative agrees with f.
alg_expr_node* cv_checked(alg_expr_node* G, const alg_expr_node* f, const alg_expr_node* x) {
    if (G && G->tag != TAG_ERROR && !alg_type_is_present(G, TAG_INTEGRAL) && alg_antiderivative_fits(G, f, x))
        return G;
    alg_delete(G);
    return nullptr;
}

// G (consumed) with u (consumed) put back for t, checked against f.
alg_expr_node* cv_back_in_x(alg_expr_node* G, const alg_expr_node* t, alg_expr_node* u, const alg_expr_node* f,
                            const alg_expr_node* x) {
    if (G) {
        alg_simple_subst(&G, t, u);
        G = alg_evaluate(G);
    }
    alg_delete(u);
    return cv_checked(G, f, x);
}

// The substitution change(f, x, t) made, integrated in t, u put back for t
// and checked against f; null when it does not apply or does not fit.
template <typename Change>
alg_expr_node* cv_through(Change change, const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* t,
                          alg_antiderivative_fn antiderivative) {
    alg_expr_node* u = nullptr;
    alg_expr_node* g = change(f, x, t, &u);
    if (!g) return nullptr;
    alg_expr_node* G = antiderivative(g, t);
    alg_delete(g);
    return cv_back_in_x(G, t, u, f, x);
}

// An antiderivative in t of g (borrowed), t = B^(k*x), that the search
// does not find: a radicand sharing a power of t gives it up, P^r =
// t^(m*r)*(P/t^m)^r, and roots of one linear radicand in t go to a new
// variable (sqrt(e^(3x)+e^(2x)) and (e^x+1)^(1/3)). Where t may be other
// than positive (complex mode) the answer is multiplied by P^r over
// t^(m*r)*(P/t^m)^r, a root of 1 constant between branch cuts. Null when
// neither step gives one.
alg_expr_node* cv_further_in_t(const alg_expr_node* g, const alg_expr_node* t, bool positive,
                               alg_antiderivative_fn antiderivative) {
    alg_expr_node* olds = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* news = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* h = alg_copy(g);
    ScopedRestore release([&] {
        alg_delete(olds);
        alg_delete(news);
        alg_delete(h);
    });
    cv_collect_variable_factors(g, t, olds, news);
    alg_expr_node* G = nullptr;
    if (olds->count) {
        cv_replace_all(&h, olds, news);
        if (!h || h->tag == TAG_ERROR) return nullptr;
        G = antiderivative(h, t);
    }
    if (!G) {
        alg_expr_node* s = alg_tentative_var(h);
        if (!s || s->tag == TAG_ERROR) {
            alg_delete(s);
            return nullptr;
        }
        ScopedRestore unprotect([s] { alg_del_tentative_var(s); });
        G = cv_through(alg_fractional_power_substitution, h, t, s, antiderivative);
    }
    if (!G || positive) return G;
    for (int i = 1; i <= olds->count; ++i)
        G = int_times(G, int_div(alg_copy(alg_operand(olds, i)), alg_copy(alg_operand(news, i))));
    return G;
}

// The change t = B^(k*x): the integrand in t to the search, and where it
// finds nothing, the further steps above.
alg_expr_node* cv_through_exponential(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* t,
                                      alg_antiderivative_fn antiderivative) {
    alg_expr_node* u = nullptr;
    alg_expr_node* g = alg_exponential_substitution(f, x, t, &u);
    if (!g) return nullptr;
    alg_expr_node* G = antiderivative(g, t);
    if (!G) {
        // In real mode B^(k*x) is positive for a positive base.
        const bool positive = !get_complex_result_ok() && cv_is_power(u) &&
                              (u->first->tag == TAG_E || alg_is_positive_real_nonzero(u->first));
        G = cv_further_in_t(g, t, positive, antiderivative);
    }
    alg_delete(g);
    return cv_back_in_x(G, t, u, f, x);
}

} // namespace

alg_expr_node* alg_integrate_by_linear_root(const alg_expr_node* f, const alg_expr_node* x,
                                           alg_antiderivative_fn antiderivative) {
    alg_expr_node* t = alg_tentative_var(f);
    if (!t || t->tag == TAG_ERROR) {
        alg_delete(t);
        return nullptr;
    }
    ScopedRestore release([t] { alg_del_tentative_var(t); });
    return cv_through(alg_linear_root_substitution, f, x, t, antiderivative);
}

alg_expr_node* alg_integrate_by_change_of_variable(const alg_expr_node* f, const alg_expr_node* x,
                                                   alg_antiderivative_fn antiderivative) {
    if (alg_expr_node* h = alg_log_exponents_as_powers(f, x)) {
        alg_expr_node* G = antiderivative(h, x);
        alg_delete(h);
        if ((G = cv_checked(G, f, x))) return G;
    }
    alg_expr_node* t = alg_tentative_var(f);
    if (!t || t->tag == TAG_ERROR) {
        alg_delete(t);
        return nullptr;
    }
    ScopedRestore release([t] { alg_del_tentative_var(t); });
    if (alg_expr_node* G = cv_through(alg_monomial_substitution, f, x, t, antiderivative)) return G;
    if (alg_expr_node* G = cv_through_exponential(f, x, t, antiderivative)) return G;
    return cv_through(alg_fractional_power_substitution, f, x, t, antiderivative);
}

alg_expr_node* alg_integrate_by_linear_fraction_root(const alg_expr_node* f, const alg_expr_node* x,
                                                     alg_antiderivative_fn antiderivative) {
    alg_expr_node* t = alg_tentative_var(f);
    if (!t || t->tag == TAG_ERROR) {
        alg_delete(t);
        return nullptr;
    }
    ScopedRestore release([t] { alg_del_tentative_var(t); });
    if (alg_expr_node* G = cv_through(alg_linear_fraction_root_substitution, f, x, t, antiderivative)) return G;
    // The same root in t = B^(k*x).
    alg_expr_node* u = nullptr;
    alg_expr_node* g = alg_exponential_substitution(f, x, t, &u);
    if (!g) return nullptr;
    alg_expr_node* s = alg_tentative_var(g);
    alg_expr_node* G = nullptr;
    if (s && s->tag != TAG_ERROR) {
        G = cv_through(alg_linear_fraction_root_substitution, g, t, s, antiderivative);
        alg_del_tentative_var(s);
    } else {
        alg_delete(s);
    }
    alg_delete(g);
    return cv_back_in_x(G, t, u, f, x);
}
