#include "cas/calculus/HyperbolicMoments.h"

#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/calculus/GaussianIntegral.h"
#include "cas/calculus/KnownSeries.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/OwnedNode.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/Degree.h"

namespace {

// Moments of higher order are left alone: their numbers grow fast.
constexpr int kMaxMoment = 40;

enum class Kernel { None, Sech2, Sech, Csch, Csch2, Fermi, Bose };

alg_expr_node* hm_times(alg_expr_node* a, alg_expr_node* b) { return alg_expression_times_expression(a, b); }
alg_expr_node* hm_div(alg_expr_node* a, alg_expr_node* b) { return alg_expression_divided_by_expression(a, b); }
alg_expr_node* hm_pow(alg_expr_node* a, int k) { return alg_expression_to_power(a, alg_from_long(k)); }
alg_expr_node* hm_factorial(int m) { return alg_evaluate(alg_create_unary(TAG_FACTORIAL, alg_from_long(m))); }
alg_expr_node* hm_ln2() { return alg_evaluate(alg_create_unary(TAG_LN, alg_two())); }

// zeta(m) for an even m >= 2: (2 pi)^m |B_m| / (2 m!).
alg_expr_node* hm_zeta_even(int m) {
    return hm_times(hm_div(hm_pow(hm_times(alg_two(), alg_pi()), m), hm_times(alg_two(), hm_factorial(m))),
                    alg_calc_bernoulli_number(m));
}

// 1 - 2^(-k), exactly.
alg_expr_node* hm_one_minus_half_power(int k) {
    return alg_expression_minus_expression(alg_one(), hm_pow(alg_two(), -k));
}

// |E_m| for an even m: E_0 = 1, and the sum of C(2n, 2k) E_2k over k <= n is
// 0 for n >= 1.
alg_expr_node* hm_euler_number(int m) {
    OwnedNodes e;
    e.push(alg_one());
    for (int n = 1; 2 * n <= m; ++n) {
        CASBreakCheck0();
        alg_expr_node* s = alg_zero();
        for (int k = 0; k < n; ++k) {
            alg_expr_node* c = alg_evaluate(alg_create_binary(TAG_NCR, alg_from_long(2 * n), alg_from_long(2 * k)));
            s = alg_expression_plus_expression(s, hm_times(c, alg_copy(e.get(static_cast<size_t>(k)))));
        }
        e.push(hm_times(alg_minus_one(), s));
    }
    return alg_evaluate(alg_create_unary(TAG_ABS, e.release(static_cast<size_t>(m / 2))));
}

// The integral of y^m K(y) over [0, inf), where it has a closed form and
// converges; null otherwise.
alg_expr_node* hm_half_line_moment(Kernel k, int m) {
    const bool even = m % 2 == 0;
    switch (k) {
    case Kernel::Sech2: // 4 m! eta(m) / 2^(m+1)
        if (m == 0) return alg_one();
        if (m == 1) return hm_ln2();
        if (!even) return nullptr;
        return hm_times(hm_div(hm_times(alg_num(4), hm_factorial(m)), hm_pow(alg_two(), m + 1)),
                        hm_times(hm_one_minus_half_power(m - 1), hm_zeta_even(m)));
    case Kernel::Sech: // 2 m! beta(m+1) = |E_m| (pi/2)^(m+1)
        if (!even) return nullptr;
        return hm_times(hm_euler_number(m), hm_pow(hm_div(alg_pi(), alg_two()), m + 1));
    case Kernel::Csch: // 2 m! (1 - 2^(-m-1)) zeta(m+1)
        if (even) return nullptr;
        return hm_times(hm_times(alg_two(), hm_factorial(m)),
                        hm_times(hm_one_minus_half_power(m + 1), hm_zeta_even(m + 1)));
    case Kernel::Csch2: // 4 m! zeta(m) / 2^(m+1)
        if (!even) return nullptr;
        return hm_times(hm_div(hm_times(alg_num(4), hm_factorial(m)), hm_pow(alg_two(), m + 1)), hm_zeta_even(m));
    case Kernel::Fermi: // m! eta(m+1)
        if (m == 0) return hm_ln2();
        if (even) return nullptr;
        return hm_times(hm_factorial(m), hm_times(hm_one_minus_half_power(m), hm_zeta_even(m + 1)));
    case Kernel::Bose: // m! zeta(m+1)
        if (even) return nullptr;
        return hm_times(hm_factorial(m), hm_zeta_even(m + 1));
    case Kernel::None: break;
    }
    return nullptr;
}

// The least power of x at 0 for which x^m K(x) is integrable there.
int hm_least_moment(Kernel k) {
    switch (k) {
    case Kernel::Csch:
    case Kernel::Bose: return 1;
    case Kernel::Csch2: return 2;
    default: return 0;
    }
}

// 1 for the even kernels, -1 for the odd one; 0 for those taken on [0, inf)
// only.
int hm_parity(Kernel k) {
    switch (k) {
    case Kernel::Sech2:
    case Kernel::Sech:
    case Kernel::Csch2: return 1;
    case Kernel::Csch: return -1;
    default: return 0;
    }
}

// The kernel, its argument u (borrowed) and the factor c with which the
// factors in ks (borrowed) make c·K(u).
struct HmKernel {
    Kernel kernel = Kernel::None;
    const alg_expr_node* u = nullptr;
    int scaleNumerator = 1;   // K's argument is u times this over
    int scaleDenominator = 1; // this
    int factorDenominator = 1; // c = 1/this
};

bool hm_is_exp(const alg_expr_node* e, const alg_expr_node* x) {
    return e->tag == TAG_POWER && e->count == 2 && e->first->tag == TAG_E && alg_is_present(x, alg_operand(e, 2));
}

// s a sum t + c0 with c0 the number 1 or -1 (sign given) and t returned; null
// otherwise.
const alg_expr_node* hm_plus_unit(const alg_expr_node* s, int* sign) {
    if (s->tag != TAG_PLUS || s->count != 2) return nullptr;
    for (int i = 1; i <= 2; ++i) {
        const alg_expr_node* c = alg_operand(s, i);
        if (alg_is_numeric_one(c) || alg_is_numeric_minus_one(c)) {
            *sign = alg_is_numeric_one(c) ? 1 : -1;
            return alg_operand(s, 3 - i);
        }
    }
    return nullptr;
}

// s = e^u + s·e^(-u): u returned; null otherwise.
const alg_expr_node* hm_exp_pair(const alg_expr_node* s, const alg_expr_node* x, int* sign) {
    if (s->tag != TAG_PLUS || s->count != 2) return nullptr;
    for (int i = 1; i <= 2; ++i) {
        const alg_expr_node* p = alg_operand(s, i);
        const alg_expr_node* q = alg_operand(s, 3 - i);
        if (!hm_is_exp(p, x)) continue;
        int s2 = 1;
        if (q->tag == TAG_TIMES && q->count == 2 && alg_is_numeric_minus_one(q->first)) {
            s2 = -1;
            q = alg_operand(q, 2);
        }
        if (!hm_is_exp(q, x)) continue;
        OwnedNode sum(alg_expression_plus_expression(alg_copy(alg_operand(p, 2)), alg_copy(alg_operand(q, 2))));
        if (!alg_is_numeric_zero(sum.get())) continue;
        // e^u - e^(-u) with u the exponent of the positive term.
        *sign = s2;
        return alg_operand(p, 2);
    }
    return nullptr;
}

HmKernel hm_kernel(const std::vector<const alg_expr_node*>& ks, const alg_expr_node* x) {
    HmKernel r;
    if (ks.size() == 2) {
        // e^u/(e^u + 1)^2 = 1/(4 cosh(u/2)^2).
        for (int i = 0; i < 2; ++i) {
            const alg_expr_node* e = ks[static_cast<size_t>(i)];
            const alg_expr_node* p = ks[static_cast<size_t>(1 - i)];
            if (!hm_is_exp(e, x) || p->tag != TAG_POWER || p->count != 2) continue;
            OwnedNode k(alg_expression_times_expression(alg_minus_one(), alg_copy(alg_operand(p, 2))));
            int sign = 0;
            const alg_expr_node* t = hm_plus_unit(p->first, &sign);
            if (!alg_sameas_byte(k.get(), 2) || sign != 1 || !t || alg_compare(t, e) != 0) continue;
            r = {Kernel::Sech2, alg_operand(e, 2), 1, 2, 4};
            return r;
        }
        return r;
    }
    if (ks.size() != 1) return r;
    const alg_expr_node* f = ks[0];
    if (f->tag != TAG_POWER || f->count != 2) return r;
    OwnedNode minusK(alg_expression_times_expression(alg_minus_one(), alg_copy(alg_operand(f, 2))));
    const int k = alg_sameas_byte(minusK.get(), 1) ? 1 : alg_sameas_byte(minusK.get(), 2) ? 2 : 0;
    if (!k) return r;
    const alg_expr_node* b = f->first;
    if ((b->tag == TAG_COSH || b->tag == TAG_SINH) && b->count == 1) {
        const bool cosh = b->tag == TAG_COSH;
        r = {cosh ? (k == 2 ? Kernel::Sech2 : Kernel::Sech) : (k == 2 ? Kernel::Csch2 : Kernel::Csch), b->first, 1, 1, 1};
        return r;
    }
    int sign = 0;
    if (const alg_expr_node* t = hm_plus_unit(b, &sign)) {
        if (k == 1 && hm_is_exp(t, x)) {
            // 1/(e^u + 1) and 1/(e^u - 1).
            r = {sign > 0 ? Kernel::Fermi : Kernel::Bose, alg_operand(t, 2), 1, 1, 1};
            return r;
        }
        if (k == 1 && t->tag == TAG_COSH && t->count == 1) {
            // 1/(cosh(u) + 1) = 1/(2 cosh(u/2)^2), 1/(cosh(u) - 1) = 1/(2 sinh(u/2)^2).
            r = {sign > 0 ? Kernel::Sech2 : Kernel::Csch2, t->first, 1, 2, 2};
            return r;
        }
        return r;
    }
    if (const alg_expr_node* u = hm_exp_pair(b, x, &sign)) {
        // 1/(e^u + e^(-u))^k = 1/(2^k cosh(u)^k), and the same with sinh.
        const Kernel kernel = sign > 0 ? (k == 2 ? Kernel::Sech2 : Kernel::Sech) : (k == 2 ? Kernel::Csch2 : Kernel::Csch);
        r = {kernel, u, 1, 1, k == 2 ? 4 : 2};
    }
    return r;
}

// Half lines between the bounds: 1 for [0, inf), 3 for (-inf, 0], 2 for
// the whole line; negated when the bounds run the other way; 0 otherwise.
int hm_lines(const alg_expr_node* lo, const alg_expr_node* hi) {
    const int lines = alg_half_lines_between(lo, hi);
    if (lines != 1 && lines != -1) return lines;
    const bool belowZero = alg_is_minus_infinity(lo) || alg_is_minus_infinity(hi);
    return belowZero ? 3 * lines : lines;
}

// The value for an integrand c·x^m·K(a·x) (node borrowed), or null.
alg_expr_node* hm_monomial_integral(const alg_expr_node* node, const alg_expr_node* x, int lines) {
    const alg_expr_node* f = node->first;
    // f = c·x^m·(the kernel's factors).
    OwnedNode c(alg_one());
    int m = 0;
    std::vector<const alg_expr_node*> ks;
    const int n = f->tag == TAG_TIMES ? f->count : 1;
    for (int i = 1; i <= n; ++i) {
        const alg_expr_node* op = f->tag == TAG_TIMES ? alg_operand(f, i) : f;
        if (!alg_is_present(x, op)) {
            c.reset(hm_times(c.release(), alg_copy(op)));
        } else if (alg_compare(op, x) == 0) {
            ++m;
        } else if (op->tag == TAG_POWER && op->count == 2 && alg_compare(op->first, x) == 0 &&
                   alg_operand(op, 2)->tag == TAG_INTEGER && alg_numeric_sign(alg_operand(op, 2)) > 0 &&
                   alg_integer_of(alg_operand(op, 2))->length == 1) {
            m += alg_number(alg_operand(op, 2));
        } else {
            ks.push_back(op);
        }
    }
    const HmKernel k = hm_kernel(ks, x);
    if (k.kernel == Kernel::None || m > kMaxMoment || m < hm_least_moment(k.kernel)) return nullptr;
    // The kernel's argument a·x: a a nonzero real number.
    OwnedNode a(alg_evaluate(hm_div(hm_times(alg_copy(k.u), alg_from_long(k.scaleNumerator)),
                                    hm_times(alg_copy(x), alg_from_long(k.scaleDenominator)))));
    if (alg_is_present(x, a.get()) || alg_type_is_present(a.get(), TAG_SYMBOL)) return nullptr;
    OwnedNode approx(alg_approximate(alg_copy(a.get())));
    if (!alg_is_number_tag(approx.get()) || approx->tag == TAG_COMPLEX || alg_numeric_sign(approx.get()) == 0)
        return nullptr;
    const bool negativeRate = alg_numeric_sign(approx.get()) < 0;
    const int parity = hm_parity(k.kernel);
    // 1/(e^u + 1) and 1/(e^u - 1) decay on one side only.
    if (parity == 0 && (negativeRate || (lines != 1 && lines != -1))) return nullptr;
    if (negativeRate) {
        a.reset(hm_times(alg_minus_one(), a.release()));
        // K(-y) = parity·K(y).
        if (parity < 0) c.reset(hm_times(alg_minus_one(), c.release()));
    }
    // The moment's parity: over (-inf, 0] the integral is that times the
    // one over [0, inf).
    const int sign = (m % 2 == 0 ? 1 : -1) * parity;
    const int span = lines < 0 ? -lines : lines;
    if (span == 2 && sign < 0) return alg_zero();
    OwnedNode h(hm_half_line_moment(k.kernel, m));
    if (!h) return nullptr;
    // y = a·x: the integral over [0, inf) is H/a^(m+1); times the kernel's
    // factor and c; the whole line twice that, (-inf, 0] sign times it.
    const int lineFactor = span == 2 ? 2 : span == 3 ? sign : 1;
    alg_expr_node* v = hm_div(h.release(), hm_times(alg_from_long(k.factorDenominator), hm_pow(a.release(), m + 1)));
    v = hm_times(c.release(), hm_times(alg_from_long(lines < 0 ? -lineFactor : lineFactor), v));
    return alg_evaluate(v);
}

// The terms of f (borrowed) when f is a sum, or a product with polynomial
// factors that are sums ((x² + 1)/cosh(x)², (x + 1)²·e^x/(1 + e^x)²): those
// factors expanded and spread over the rest, each term evaluated; empty
// otherwise.
OwnedNodes hm_terms(const alg_expr_node* f, const alg_expr_node* x) {
    OwnedNodes terms;
    if (f->tag == TAG_PLUS) {
        for (int i = 1; i <= f->count; ++i) terms.push(alg_copy(alg_operand(f, i)));
        return terms;
    }
    if (f->tag != TAG_TIMES) return terms;
    OwnedNode polynomial(alg_one());
    OwnedNode rest(alg_one());
    bool found = false;
    for (int i = 1; i <= f->count; ++i) {
        const alg_expr_node* op = alg_operand(f, i);
        const bool sum = alg_is_present(x, op) && alg_type_is_present(op, TAG_PLUS) && alg_is_polynomial(op, x);
        OwnedNode& into = sum ? polynomial : rest;
        into.reset(hm_times(into.release(), alg_copy(op)));
        found = found || sum;
    }
    // Beyond the highest moment no term has a value: spare the expansion.
    if (!found || alg_recursive_degree(polynomial.get(), x, 1) > kMaxMoment) return terms;
    OwnedNode expanded(alg_expand(polynomial.release()));
    if (expanded->tag != TAG_PLUS || expanded->count > kMaxMoment + 1) return terms;
    for (int i = 1; i <= expanded->count; ++i)
        terms.push(alg_evaluate(hm_times(alg_copy(alg_operand(expanded.get(), i)), alg_copy(rest.get()))));
    return terms;
}

// The first cosh or sinh in e (borrowed) whose argument holds x; null when
// there is none.
const alg_expr_node* hm_first_hyperbolic(const alg_expr_node* e, const alg_expr_node* x) {
    if (alg_is_leaf(e) || !alg_is_present(x, e)) return nullptr;
    if ((e->tag == TAG_COSH || e->tag == TAG_SINH) && e->count == 1) return e;
    if (const alg_expr_node* h = hm_first_hyperbolic(e->first, x)) return h;
    for (const alg_link_node* c = e->rest; c; c = c->next)
        if (const alg_expr_node* h = hm_first_hyperbolic(c->operand, x)) return h;
    return nullptr;
}

// u (borrowed) at x = at, evaluated.
alg_expr_node* hm_at(const alg_expr_node* u, const alg_expr_node* x, alg_expr_node* at) {
    alg_expr_node* v = alg_copy(u);
    alg_simple_subst_and_eval(&v, x, at);
    alg_delete(at);
    return v;
}

// f (borrowed) with x moved by the real number that takes the argument
// a·x + b of its first cosh or sinh to a·x (x^2/cosh(x - 1)^2 becomes
// (x + 1)^2/cosh(x)^2, whose integral over the line is the same); null when
// there is no such shift.
alg_expr_node* hm_shifted(const alg_expr_node* f, const alg_expr_node* x) {
    const alg_expr_node* h = hm_first_hyperbolic(f, x);
    if (!h) return nullptr;
    const alg_expr_node* u = h->first;
    OwnedNode b(hm_at(u, x, alg_zero()));
    OwnedNode a(alg_evaluate(alg_expression_minus_expression(hm_at(u, x, alg_one()), alg_copy(b.get()))));
    if (alg_is_numeric_zero(b.get()) || alg_is_present(x, a.get()) || alg_type_is_present(b.get(), TAG_SYMBOL) ||
        alg_type_is_present(a.get(), TAG_SYMBOL) || alg_is_numeric_zero(a.get()))
        return nullptr;
    OwnedNode line(alg_evaluate(alg_expression_minus_expression(
        alg_copy(u), alg_expression_plus_expression(hm_times(alg_copy(a.get()), alg_copy(x)), alg_copy(b.get())))));
    OwnedNode approx(alg_approximate(alg_copy(b.get())));
    if (!alg_is_numeric_zero(line.get()) || !alg_is_number_tag(approx.get()) || approx->tag == TAG_COMPLEX)
        return nullptr;
    alg_expr_node* moved = alg_evaluate(
        alg_expression_minus_expression(alg_copy(x), hm_div(b.release(), a.release())));
    alg_expr_node* g = alg_copy(f);
    alg_simple_subst_and_eval(&g, x, moved);
    alg_delete(moved);
    return g;
}

// The value for the integrand in node (borrowed): a sum of moments, or one.
alg_expr_node* hm_integral(const alg_expr_node* node, const alg_expr_node* x, int lines) {
    OwnedNodes terms = hm_terms(node->first, x);
    if (terms.size() == 0) return hm_monomial_integral(node, x, lines);
    // A sum of moments: each must have its value.
    OwnedNode one(alg_copy(node));
    OwnedNode sum(alg_zero());
    for (size_t i = 0; i < terms.size(); ++i) {
        alg_delete(one->first);
        one->first = terms.release(i);
        alg_expr_node* v = hm_monomial_integral(one.get(), x, lines);
        if (!v) return nullptr;
        sum.reset(alg_expression_plus_expression(sum.release(), v));
    }
    return alg_evaluate(sum.release());
}

} // namespace

alg_expr_node* alg_hyperbolic_moment_integral(const alg_expr_node* node) {
    if (!node || node->tag != TAG_INTEGRAL || node->count != 4) return nullptr;
    const alg_expr_node* x = alg_operand(node, 2);
    const int lines = hm_lines(alg_operand(node, 3), alg_operand(node, 4));
    if (!lines || x->tag != TAG_SYMBOL) return nullptr;
    const alg_expr_node* f = node->first;
    if (!alg_type_is_present3(f, TAG_COSH, TAG_SINH, TAG_E) || alg_type_is_present(f, TAG_COMPLEX)) return nullptr;
    if (alg_expr_node* v = hm_integral(node, x, lines)) return v;
    // Over the whole line a shift of x changes nothing.
    if (lines != 2 && lines != -2) return nullptr;
    alg_expr_node* g = hm_shifted(f, x);
    if (!g) return nullptr;
    OwnedNode moved(alg_copy(node));
    alg_delete(moved->first);
    moved->first = g;
    return hm_integral(moved.get(), x, lines);
}
