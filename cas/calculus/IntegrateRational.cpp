// The rational part of a rational integrand: absolute values moved out of
// the denominator, partial fractions, polynomial parts term by term, and
// Hermite's reduction of every N/B^k with k > 1 to rational terms plus an
// integral over B alone, which the logarithmic part takes.
#include <cstdint>
#include <utility>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/SumRules.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/kernel/BaseConvert.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/PartialFractions.h"
#include "cas/solve/PolynomialGcd.h"
#include "cas/solve/PseudoDivision.h"

namespace {

constexpr int kSizeGuard = 299;

// 1/|u| as |u|/u^2, factor by factor of the denominator.
alg_expr_node* rat_abs_out_of_denominator(alg_expr_node* f) {
    alg_expr_node *N = nullptr, *D = nullptr;
    alg_extract_numerator_denominator(f, &N, &D);
    if (!alg_type_is_present(D, TAG_ABS)) return int_div(N, D);
    if (D->tag == TAG_ABS && D->count == 1) {
        alg_expr_node* u = alg_copy(D->first);
        return int_div(int_times(N, D), int_pow(u, alg_two()));
    }
    if (D->tag == TAG_TIMES) {
        alg_expr_node* den = alg_one();
        while (D->count > 0) {
            alg_expr_node* op = alg_list_pop(D);
            if (op->tag == TAG_ABS && op->count == 1) {
                den = int_times(den, int_pow(alg_copy(op->first), alg_two()));
                N = int_times(N, op);
            } else {
                den = int_times(den, op);
            }
        }
        alg_delete(D);
        return int_div(N, den);
    }
    return int_div(N, D);
}

// Distinct rational roots: N/D with small whole or fractional coefficients,
// deg N < deg D <= kSplitMaxDegree and D having deg D distinct rational
// roots a = p/q. The partial fractions and the logarithmic part give
// sum N(a)/D'(a)*ln|q*x - p| for it, with q*x - p primitive and q > 0, after
// factoring D and each of its linear factors once more; the residues are the
// same numbers without the factoring.
constexpr int kSplitMaxDegree = 4;
constexpr int64_t kSplitMaxCoefficient = 10000;

using rat_wide = __int128;

rat_wide rat_gcd(rat_wide a, rat_wide b) {
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    while (b != 0) {
        const rat_wide t = a % b;
        a = b;
        b = t;
    }
    return a;
}

bool rat_small_integer(const alg_expr_node* n, int64_t* v) {
    if (n->tag != TAG_INTEGER || !ip_integer_to_i64(alg_integer_of(n), v)) return false;
    return *v <= kSplitMaxCoefficient && *v >= -kSplitMaxCoefficient;
}

// The coefficients of the polynomial p in x (constant first), brought to
// whole numbers by their common denominator *scale; false for anything but
// a polynomial in x alone with small whole or fractional coefficients.
bool rat_whole_coefficients(const alg_expr_node* p, const alg_expr_node* x, std::vector<int64_t>* c, int64_t* scale) {
    int64_t a = 0, b = 1;
    if (p->tag == TAG_RATIONAL && p->count == 2 ? rat_small_integer(p->first, &a) && rat_small_integer(p->rest->operand, &b)
                                                : rat_small_integer(p, &a)) {
        c->assign(1, a);
        *scale = b;
        return a != 0 && b > 0;
    }
    if (!alg_is_polynomial(p, x)) return false;
    alg_expr_node* list = alg_coefficient_list(alg_copy(p), x);
    bool ok = list && list->tag == TAG_LIST && list->count > 0;
    std::vector<int64_t> num, den, power;
    for (int i = 1; ok && i <= list->count; ++i) {
        const alg_expr_node* pair = alg_operand(list, i);
        int64_t k = 0, a = 0, b = 1;
        ok = pair->tag == TAG_LIST && pair->count == 2 && rat_small_integer(int_pair_exponent(pair), &k) && k >= 0 &&
             k <= kSplitMaxDegree;
        if (!ok) break;
        const alg_expr_node* v = int_pair_coefficient(pair);
        if (v->tag == TAG_RATIONAL && v->count == 2) ok = rat_small_integer(v->first, &a) && rat_small_integer(v->rest->operand, &b) && b > 0;
        else ok = rat_small_integer(v, &a);
        ok = ok && a != 0;
        power.push_back(k);
        num.push_back(a);
        den.push_back(b);
    }
    alg_delete(list);
    if (!ok) return false;
    rat_wide l = 1;
    for (int64_t b : den) l = l / rat_gcd(l, b) * b;
    if (l > kSplitMaxCoefficient) return false;
    c->assign(static_cast<size_t>(power.front()) + 1, 0);
    for (size_t i = 0; i < power.size(); ++i) {
        if ((*c)[static_cast<size_t>(power[i])] != 0) return false;
        const rat_wide w = num[i] * (l / den[i]);
        if (w > kSplitMaxCoefficient || w < -kSplitMaxCoefficient) return false;
        (*c)[static_cast<size_t>(power[i])] = static_cast<int64_t>(w);
    }
    *scale = static_cast<int64_t>(l);
    return true;
}

// q^n * c(p/q) for whole coefficients c of degree n.
rat_wide rat_scaled_value(const std::vector<int64_t>& c, int64_t p, int64_t q, int n) {
    rat_wide sum = 0;
    for (int k = 0; k < static_cast<int>(c.size()); ++k) {
        rat_wide t = c[static_cast<size_t>(k)];
        for (int i = 0; i < k; ++i) t *= p;
        for (int i = k; i < n; ++i) t *= q;
        sum += t;
    }
    return sum;
}

alg_expr_node* rat_number(int64_t v) { return exCreateInteger(ip_integer_from_i64(v)); }

// The antiderivative for such an N/D (borrowed), null when f is not one.
alg_expr_node* rat_distinct_rational_roots(const alg_expr_node* f, const alg_expr_node* x) {
    // Past the size guard the general path takes no partial fractions.
    if (alg_get_evaluate_mode() == 1 || alg_nodecount(f) > kSizeGuard || alg_type_is_present2(f, TAG_ABS, TAG_REAL))
        return nullptr;
    // A polynomial denominator comes from a negative whole power, alone or
    // in a product.
    auto under = [](const alg_expr_node* t) {
        return t->tag == TAG_POWER && t->count == 2 && t->rest->operand->tag == TAG_INTEGER &&
               alg_numeric_is_minus(t->rest->operand);
    };
    if (!under(f) && !(f->tag == TAG_TIMES && alg_any_operand(f, under))) return nullptr;
    alg_expr_node *N = nullptr, *D = nullptr;
    alg_extract_numerator_denominator(alg_copy(f), &N, &D);
    std::vector<int64_t> n, d;
    int64_t sN = 1, sD = 1;
    const bool polynomials = rat_whole_coefficients(D, x, &d, &sD) && d.size() > 2 && rat_whole_coefficients(N, x, &n, &sN);
    alg_delete(N);
    alg_delete(D);
    const int degree = static_cast<int>(d.size()) - 1;
    if (!polynomials || degree < 2 || static_cast<int>(n.size()) - 1 >= degree) return nullptr;
    // Candidates p/q: q divides the leading coefficient, p the lowest one
    // that is not 0 (0 itself a root when the constant term is 0).
    int low = 0;
    while (d[static_cast<size_t>(low)] == 0) ++low;
    if (low > 1) return nullptr;
    std::vector<std::pair<int64_t, int64_t>> roots;
    if (low == 1) roots.emplace_back(0, 1);
    const int64_t lead = d.back() < 0 ? -d.back() : d.back();
    const int64_t tail = d[static_cast<size_t>(low)] < 0 ? -d[static_cast<size_t>(low)] : d[static_cast<size_t>(low)];
    for (int64_t q = 1; q <= lead && static_cast<int>(roots.size()) < degree; ++q) {
        if (lead % q != 0) continue;
        for (int64_t a = 1; a <= tail && static_cast<int>(roots.size()) < degree; ++a) {
            if (tail % a != 0 || rat_gcd(a, q) != 1) continue;
            for (int64_t p : {a, -a})
                if (rat_scaled_value(d, p, q, degree) == 0) roots.emplace_back(p, q);
        }
    }
    if (static_cast<int>(roots.size()) != degree) return nullptr;
    // D' as whole coefficients.
    std::vector<int64_t> dd;
    for (int k = 1; k <= degree; ++k) dd.push_back(k * d[static_cast<size_t>(k)]);
    const int m = static_cast<int>(n.size()) - 1;
    alg_expr_node* R = alg_zero();
    for (const auto& [p, q] : roots) {
        // N(a)/D'(a) = q^(n-1-m)*[q^m N(a)]/[q^(n-1) D'(a)], times sD/sN.
        rat_wide top = rat_scaled_value(n, p, q, m) * sD;
        for (int i = m; i < degree - 1; ++i) top *= q;
        rat_wide bottom = rat_scaled_value(dd, p, q, degree - 1) * sN;
        const rat_wide g = rat_gcd(top, bottom);
        if (top == 0 || bottom == 0) {
            alg_delete(R);
            return nullptr;
        }
        top /= g;
        bottom /= g;
        if (bottom < 0) {
            top = -top;
            bottom = -bottom;
        }
        if (top > INT64_MAX || top < -INT64_MAX || bottom > INT64_MAX) {
            alg_delete(R);
            return nullptr;
        }
        // In lowest terms with a positive denominator: the number the
        // quotient evaluates to.
        alg_expr_node* c = alg_make_rational(ip_integer_from_i64(static_cast<int64_t>(top)),
                                             ip_integer_from_i64(static_cast<int64_t>(bottom)));
        alg_expr_node* L = int_plus(int_times(rat_number(q), alg_copy(x)), rat_number(-p));
        R = int_plus(R, int_times(c, int_ln_abs(L)));
    }
    return R;
}

alg_expr_node* alg_integrate_rat_part(alg_expr_node* f, const alg_expr_node* x, alg_expr_node** rest) {
    if (!f) {
        *rest = alg_zero();
        return alg_zero();
    }
    if (!alg_is_rational_function(f, x)) {
        *rest = f;
        return alg_zero();
    }
    alg_expr_node *N = nullptr, *D = nullptr;
    alg_extract_numerator_denominator(f, &N, &D);
    if (!int_has_x(D, x)) return alg_integrate_rat_poly_over(N, D, rest, x);
    alg_expr_node* K = alg_one();
    if (D->tag == TAG_TIMES) {
        alg_expr_node* withX = alg_create_tagged(TAG_TIMES, 0);
        alg_expr_node* k = alg_create_tagged(TAG_TIMES, 0);
        while (D->count > 0) {
            alg_expr_node* op = alg_list_pop(D);
            alg_append(int_has_x(op, x) ? withX : k, op);
        }
        alg_delete(D);
        D = reduce_sum_product_list(withX);
        alg_delete(K);
        K = alg_evaluate(reduce_sum_product_list(k));
    }
    if (!(D->tag == TAG_POWER && D->count == 2 && alg_operand(D, 2)->tag == TAG_INTEGER &&
          alg_numeric_sign(alg_operand(D, 2)) > 0)) {
        *rest = int_div(N, int_times(K, D));
        return alg_zero();
    }
    alg_expr_node* B = alg_copy(D->first);
    int k = alg_integer_value(alg_operand(D, 2));
    alg_delete(D);
    alg_expr_node* S = alg_zero();
    alg_expr_node *s = nullptr, *t = nullptr, *mu = nullptr;
    alg_expr_node* g = alg_pseudo_egcd(alg_copy(B), alg_derivative(alg_copy(B), x), x, &s, &t, &mu);
    g = int_times(g, mu);
    while (k != 1) {
        --k;
        K = int_times(int_times(int_number(k), alg_copy(g)), K);
        alg_expr_node* Nt = int_times(alg_copy(N), alg_copy(t));
        S = int_plus(S, int_div(int_times(alg_minus_one(), alg_copy(Nt)),
                                int_times(alg_copy(K), int_pow(alg_copy(B), int_number(k)))));
        N = alg_expand(int_plus(int_times(int_times(int_number(k), alg_copy(s)), N), alg_derivative(Nt, x)));
        if (alg_is_numeric_zero(N)) {
            alg_delete(N);
            alg_delete(B);
            alg_delete(K);
            alg_delete(s);
            alg_delete(t);
            alg_delete(g);
            *rest = alg_zero();
            return alg_evaluate(S);
        }
    }
    alg_delete(s);
    alg_delete(t);
    alg_delete(g);
    alg_expr_node *Q = nullptr, *r = nullptr, *c = nullptr;
    if (!alg_extended_pseudo_qr(alg_copy(N), alg_copy(B), x, &Q, &r, &c)) {
        *rest = int_div(N, int_times(K, B));
        return S;
    }
    alg_delete(N);
    c = int_times(c, K);
    alg_expr_node* p = nullptr;
    alg_expr_node* P = alg_integrate_rat_poly(int_div(Q, alg_copy(c)), x, &p);
    S = int_plus(P, S);
    *rest = int_div(int_plus(r, p), int_times(B, c));
    return alg_evaluate(S);
}

alg_expr_node* alg_integrate_rat_rat(alg_expr_node* f, const alg_expr_node* x, alg_expr_node** rest) {
    if (!int_has_x(f, x)) {
        *rest = alg_zero();
        return int_times(f, alg_copy(x));
    }
    // Partial fractions only for what is one: other integrands pass term by
    // term to the reduction, which hands them back.
    if (alg_is_rational_function(f, x)) {
        int& pfex = g_cas.system.pfex;
        pfex = 2;
        ScopedRestore off([] { g_cas.system.pfex = 0; });
        if (alg_type_is_present(f, TAG_COMPLEX)) f = alg_pfe(f, x);
        if (alg_nodecount(f) <= kSizeGuard && !alg_type_is_present2(f, TAG_ARCTANH, TAG_ABS)) f = alg_pfe(f, x);
    }
    if (alg_type_is_present(f, TAG_REAL)) f = alg_evaluate(f);
    if (f->tag != TAG_PLUS) return alg_integrate_rat_part(f, x, rest);
    alg_expr_node* results = alg_create_tagged(TAG_PLUS, 0);
    alg_expr_node* rests = alg_create_tagged(TAG_PLUS, 0);
    while (f->count > 0) {
        alg_expr_node* q = nullptr;
        alg_prepend(results, alg_integrate_rat_part(alg_list_pop(f), x, &q));
        alg_prepend(rests, q);
    }
    alg_delete(f);
    *rest = alg_plus_top(rests);
    return alg_plus_top(results);
}

} // namespace

alg_expr_node* alg_integrate_rat_poly(alg_expr_node* n, const alg_expr_node* x, alg_expr_node** rest) {
    alg_expr_node* restList = nullptr;
    alg_expr_node* P = alg_integrate_quasipoly_try1(alg_expand(alg_copy(n)), x, &restList);
    if (restList && restList->count > 0) {
        alg_delete(restList);
        alg_delete(P);
        *rest = n;
        return alg_zero();
    }
    alg_delete(restList);
    alg_delete(n);
    *rest = alg_zero();
    return P;
}

alg_expr_node* alg_integrate_rat_poly_over(alg_expr_node* n, alg_expr_node* d, alg_expr_node** rest,
                                           const alg_expr_node* x) {
    alg_expr_node* r = nullptr;
    alg_expr_node* P = alg_integrate_rat_poly(n, x, &r);
    *rest = int_div(r, alg_copy(d));
    return int_div(P, d);
}

alg_expr_node* alg_integrate_rational_function(alg_expr_node* f, const alg_expr_node* x, alg_expr_node** rest) {
    *rest = alg_zero();
    if (!f) return nullptr;
    if (!int_has_x(f, x)) return int_times(f, alg_copy(x));
    if (alg_expr_node* R = rat_distinct_rational_roots(f, x)) {
        alg_delete(f);
        return R;
    }
    // What nothing here integrates goes on as it came, not rewritten (1/|u|
    // as |u|/u^2 would hide it from the table).
    alg_expr_node* original = alg_copy(f);
    if (alg_nodecount(f) <= kSizeGuard && !alg_type_is_present2(f, TAG_ARCTAN, TAG_ABS)) f = alg_comden_recursive(f);
    if (alg_type_is_present(f, TAG_ABS)) f = rat_abs_out_of_denominator(f);
    alg_expr_node* L = nullptr;
    alg_expr_node* R = alg_integrate_rat_rat(f, x, &L);
    if (alg_is_rational_function(L, x)) {
        alg_expr_node* q = nullptr;
        R = int_plus(R, alg_integrate_rat_log(L, x, &q));
        L = q;
    }
    if (int_is_zero(R) && !int_is_zero(L)) {
        alg_delete(L);
        *rest = original;
        return R;
    }
    alg_delete(original);
    *rest = L;
    return R;
}
