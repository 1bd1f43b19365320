#include "cas/calculus/ResidueIntegrals.h"

#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/Simplify.h"
#include "cas/algebra/TrigConversions.h"
#include "cas/calculus/CoefficientListTests.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/GaussianIntegral.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/calculus/LimitMain.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/OwnedNode.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/Degree.h"
#include "cas/solve/Solve.h"

namespace {

// Denominators of higher degree, longer sums and higher Gaussian moments
// are left to the numeric value. A product of six sines has 64 terms: left
// to it, it also waited for the whole symbolic search first.
constexpr int kMaxDegree = 12;
constexpr int kMaxTerms = 64;
constexpr int kMaxMoment = 24;

alg_expr_node* ri_plus(alg_expr_node* a, alg_expr_node* b) { return alg_expression_plus_expression(a, b); }
alg_expr_node* ri_times(alg_expr_node* a, alg_expr_node* b) { return alg_expression_times_expression(a, b); }
alg_expr_node* ri_div(alg_expr_node* a, alg_expr_node* b) { return alg_expression_divided_by_expression(a, b); }
alg_expr_node* ri_pow(alg_expr_node* a, alg_expr_node* b) { return alg_expression_to_power(a, b); }
alg_expr_node* ri_factorial(int m) { return alg_evaluate(alg_create_unary(TAG_FACTORIAL, alg_from_long(m))); }

// The approximation of e (borrowed) as its real and imaginary parts; false
// when it is not a number.
bool ri_parts(const alg_expr_node* e, OwnedNode* re, OwnedNode* im) {
    OwnedNode v(alg_approximate(alg_copy(e)));
    if (!v || !alg_is_number_tag(v.get())) return false;
    if (v->tag == TAG_COMPLEX) {
        re->reset(alg_copy(v->first));
        im->reset(alg_copy(alg_operand(v.get(), 2)));
    } else {
        re->reset(v.release());
        im->reset(alg_zero());
    }
    return true;
}

// |v| below 1E-10 for the number v (borrowed).
bool ri_tiny(const alg_expr_node* v) {
    OwnedNode tolerance(ri_pow(alg_ten(), alg_from_long(-10)));
    return alg_numeric_unsigned_compare(v, tolerance.get()) == 2;
}

// The sign of the imaginary part of the number e: 1, -1, or 0 when it is
// (nearly) real; 2 when e is not a number.
int ri_side(const alg_expr_node* e) {
    OwnedNode re, im;
    if (!ri_parts(e, &re, &im)) return 2;
    if (ri_tiny(im.get())) return 0;
    return alg_numeric_sign(im.get());
}

// The sign of the real number e (approximated); 2 when it is not one.
int ri_sign(const alg_expr_node* e) {
    OwnedNode re, im;
    if (!ri_parts(e, &re, &im) || !ri_tiny(im.get())) return 2;
    return ri_tiny(re.get()) ? 0 : alg_numeric_sign(re.get());
}

// The coefficients of p (borrowed) in x from degree 0 up, or false when p
// is not a polynomial in x with coefficients free of x.
bool ri_coefficients(const alg_expr_node* p, const alg_expr_node* x, OwnedNodes* c) {
    OwnedNode list(alg_coefficient_list(alg_copy(p), x));
    if (!list || list->tag != TAG_LIST || !alg_cl_is_valid_polynomial(list.get(), x)) return false;
    for (int i = 1; i <= list->count; ++i) {
        const alg_expr_node* pair = alg_operand(list.get(), i);
        const alg_expr_node* k = pair->first;
        if (k->tag != TAG_INTEGER || alg_numeric_sign(k) < 0 || alg_integer_of(k)->length > 1) return false;
        const size_t degree = static_cast<size_t>(alg_number(k));
        if (degree > static_cast<size_t>(kMaxDegree) * 2 + 2) return false;
        if (c->size() <= degree) c->resize(degree + 1);
        c->set(degree, alg_copy(alg_operand(pair, 2)));
    }
    for (size_t i = 0; i < c->size(); ++i)
        if (!c->get(i)) c->set(i, alg_zero());
    return true;
}

// A term of the exponential form: coefficient·e^(a2·x² + a1·x).
struct RiTerm {
    OwnedNode coefficient; // rational in x
    OwnedNode a2, a1;
};

// t (borrowed) split as a term; false when it has another form.
bool ri_split(const alg_expr_node* t, const alg_expr_node* x, RiTerm* term) {
    OwnedNode coefficient(alg_one());
    OwnedNode exponent(alg_zero());
    const int n = t->tag == TAG_TIMES ? t->count : 1;
    for (int i = 1; i <= n; ++i) {
        const alg_expr_node* f = t->tag == TAG_TIMES ? alg_operand(t, i) : t;
        if (f->tag == TAG_POWER && f->count == 2 && f->first->tag == TAG_E && alg_is_present(x, alg_operand(f, 2)))
            exponent.reset(ri_plus(exponent.release(), alg_copy(alg_operand(f, 2))));
        else
            coefficient.reset(ri_times(coefficient.release(), alg_copy(f)));
    }
    if (!alg_is_rational_function(coefficient.get(), x) || alg_type_is_present3(coefficient.get(), TAG_E, TAG_SIN, TAG_COS))
        return false;
    OwnedNodes a;
    if (!ri_coefficients(exponent.get(), x, &a) || a.size() > 3) return false;
    a.resize(3);
    for (size_t i = 0; i < 3; ++i)
        if (!a.get(i)) a.set(i, alg_zero());
    if (!alg_is_numeric_zero(a.get(0)))
        coefficient.reset(ri_times(coefficient.release(), ri_pow(alg_e(), a.release(0))));
    term->coefficient = std::move(coefficient);
    term->a1.reset(a.release(1));
    term->a2.reset(a.release(2));
    return true;
}

// The integral over the line of c·x^k·e^(-a·x² + b·x), Re(a) > 0: the moments
// of the Gaussian, sqrt(pi/a)·e^(b²/4a)·Σ C(k,j)·mu^(k-j)·(j-1)!!·(1/2a)^(j/2)
// over even j, mu = b/2a.
alg_expr_node* ri_gaussian_moment(const alg_expr_node* c, int k, const alg_expr_node* a, const alg_expr_node* b) {
    alg_expr_node* mu = ri_div(alg_copy(b), ri_times(alg_two(), alg_copy(a)));
    alg_expr_node* variance = ri_div(alg_one(), ri_times(alg_two(), alg_copy(a)));
    alg_expr_node* sum = alg_zero();
    for (int j = 0; j <= k; j += 2) {
        alg_expr_node* binomial = alg_evaluate(alg_create_binary(TAG_NCR, alg_from_long(k), alg_from_long(j)));
        // (j-1)!! = j!/(2^(j/2) (j/2)!)
        alg_expr_node* doubleFactorial =
            ri_div(ri_factorial(j), ri_times(ri_pow(alg_two(), alg_from_long(j / 2)), ri_factorial(j / 2)));
        // mu^0 is 1 also where mu is 0.
        alg_expr_node* shift = k == j ? alg_one() : ri_pow(alg_copy(mu), alg_from_long(k - j));
        alg_expr_node* t = ri_times(binomial, ri_times(doubleFactorial, shift));
        sum = ri_plus(sum, ri_times(t, ri_pow(alg_copy(variance), alg_from_long(j / 2))));
    }
    alg_delete(mu);
    alg_delete(variance);
    alg_expr_node* scale = ri_times(ri_pow(ri_div(alg_pi(), alg_copy(a)), alg_half()),
                                    ri_pow(alg_e(), ri_div(ri_pow(alg_copy(b), alg_two()), ri_times(alg_num(4), alg_copy(a)))));
    return ri_times(alg_copy(c), ri_times(scale, sum));
}

// A frequency b and the rational coefficient R of e^(i·b·x) in the
// integrand.
struct RiWave {
    OwnedNode b;
    OwnedNode r;
};

// A root of the denominator with its multiplicity.
struct RiPole {
    OwnedNode p;
    int order = 1;
};

// The roots of q (borrowed, degree d in x) with their multiplicities, which
// add up to d; false when they cannot all be found exactly.
bool ri_poles(const alg_expr_node* q, const alg_expr_node* x, int d, std::vector<RiPole>* poles) {
    OwnedNode solutions(alg_solve(alg_create_binary_nonnumber(TAG_EQUAL, alg_copy(q), alg_zero()), x));
    if (!solutions || solutions->tag != TAG_LIST || solutions->count == 0) return false;
    int total = 0;
    for (int i = 1; i <= solutions->count; ++i) {
        const alg_expr_node* eq = alg_operand(solutions.get(), i);
        if (eq->tag != TAG_EQUAL || eq->count != 2 || alg_compare(eq->first, x) != 0) return false;
        const alg_expr_node* p = alg_operand(eq, 2);
        // Exact roots only: decimals would stand in an exact answer.
        if (alg_is_present(x, p) || alg_type_is_present2(p, TAG_SYMBOL, TAG_REAL) || ri_side(p) == 2) return false;
        // The order: the first derivative of q that does not vanish there.
        RiPole pole;
        // Expanded, so that the differences of poles collect: -(√3·i + 1)/2
        // less √3·i/2 - 1/2 stayed a sum that the split into real and
        // imaginary parts took for real.
        pole.p.reset(alg_expand(alg_copy(p)));
        OwnedNode derivative(alg_copy(q));
        for (;;) {
            derivative.reset(alg_derivative(derivative.release(), x));
            alg_expr_node* at = alg_copy(derivative.get());
            alg_simple_subst_and_eval(&at, x, p);
            OwnedNode value(at);
            OwnedNode re, im;
            if (!ri_parts(value.get(), &re, &im)) return false;
            if (!ri_tiny(re.get()) || !ri_tiny(im.get())) break;
            if (++pole.order > d) return false;
        }
        total += pole.order;
        poles->push_back(std::move(pole));
    }
    return total == d;
}

// The rational r (borrowed) as n/q, q's leading coefficient and its roots.
enum class RiRational { Zero, Found, Unknown };

// Unknown where q's degree is above kMaxDegree or less than minGap above
// n's, or q's roots are not all found exactly.
RiRational ri_rational_poles(const alg_expr_node* r, const alg_expr_node* x, int minGap, OwnedNode* n, OwnedNode* lc,
                             std::vector<RiPole>* poles) {
    alg_expr_node* numerator = nullptr;
    alg_expr_node* denominator = nullptr;
    alg_extract_numerator_denominator(alg_comden(alg_copy(r)), &numerator, &denominator);
    n->reset(numerator);
    OwnedNode q(denominator);
    if (alg_is_numeric_zero(n->get())) return RiRational::Zero;
    const int dn = alg_is_present(x, n->get()) ? alg_degree_max(n->get(), x) : 0;
    const int dq = alg_is_present(x, q.get()) ? alg_degree_max(q.get(), x) : 0;
    if (dq > kMaxDegree || dn < 0 || dq - dn < minGap) return RiRational::Unknown;
    OwnedNodes c;
    if (!ri_coefficients(q.get(), x, &c) || static_cast<int>(c.size()) != dq + 1) return RiRational::Unknown;
    if (!ri_poles(q.get(), x, dq, poles)) return RiRational::Unknown;
    lc->reset(c.release(static_cast<size_t>(dq)));
    return RiRational::Found;
}

// The residue at poles[i] of top (consumed) over q = lc times the powers
// (x - p)^order of the poles: the (order - 1)th derivative of top over the
// rest of q, at the pole, over (order - 1)!. expandComplex writes the value
// at the pole as re + i·im before the division.
alg_expr_node* ri_residue(alg_expr_node* top, const alg_expr_node* lc, const std::vector<RiPole>& poles, size_t i,
                          const alg_expr_node* x, bool expandComplex) {
    alg_expr_node* rest = alg_copy(lc);
    for (size_t j = 0; j < poles.size(); ++j) {
        if (j == i) continue;
        rest = ri_times(rest, ri_pow(alg_expression_minus_expression(alg_copy(x), alg_copy(poles[j].p.get())),
                                     alg_from_long(poles[j].order)));
    }
    alg_expr_node* g = ri_div(top, rest);
    for (int k = 1; k < poles[i].order; ++k) g = alg_derivative(g, x);
    alg_simple_subst_and_eval(&g, x, poles[i].p.get());
    if (expandComplex) g = ex_cleaner_complex_expand(g);
    return ri_div(g, ri_factorial(poles[i].order - 1));
}

// 2·pi·i times the residues of n(z)·e^(i·b·z)/q(z) at the poles inside the
// half plane where the exponential decays (above the line for b >= 0, the
// poles on the line and below for b < 0, taken the other way round); lc is
// q's leading coefficient. The real poles are added to *onTheLine.
alg_expr_node* ri_wave_residues(const alg_expr_node* n, const alg_expr_node* lc, const std::vector<RiPole>& poles,
                                const alg_expr_node* b, int bSign, const alg_expr_node* x, OwnedNodes* onTheLine) {
    alg_expr_node* sum = alg_zero();
    OwnedNode wave(ri_pow(alg_e(), ri_times(ri_times(alg_i(), alg_copy(b)), alg_copy(x))));
    for (size_t i = 0; i < poles.size(); ++i) {
        CASBreakCheck0();
        const int side = ri_side(poles[i].p.get());
        if (side == 0) onTheLine->push(alg_copy(poles[i].p.get()));
        if (bSign >= 0 ? side != 1 : side == 1) continue;
        sum = ri_plus(sum, ri_residue(ri_times(alg_copy(n), alg_copy(wave.get())), lc, poles, i, x, false));
    }
    alg_expr_node* r = ri_times(ri_times(ri_times(alg_two(), alg_pi()), alg_i()), sum);
    return bSign >= 0 ? r : ri_times(alg_minus_one(), r);
}

// The integral over the line of r (borrowed)·e^(i·b·x); null when r does
// not decay fast enough or its poles are not found.
alg_expr_node* ri_wave_integral(const alg_expr_node* r, const alg_expr_node* b, const alg_expr_node* x,
                                OwnedNodes* onTheLine) {
    const int bSign = ri_sign(b);
    if (bSign == 2) return nullptr;
    OwnedNode n, lc;
    std::vector<RiPole> poles;
    // e^(i·b·x) needs r to vanish at infinity, 1 alone needs 1/x².
    switch (ri_rational_poles(r, x, bSign == 0 ? 2 : 1, &n, &lc, &poles)) {
    case RiRational::Zero:
        return alg_zero();
    case RiRational::Unknown:
        return nullptr;
    case RiRational::Found:
        break;
    }
    return ri_wave_residues(n.get(), lc.get(), poles, b, bSign, x, onTheLine);
}

// Whether f (borrowed) is finite at each point of the list, where a
// denominator vanishes on the line: otherwise the integral diverges there.
bool ri_finite_at(const alg_expr_node* f, const alg_expr_node* x, const OwnedNodes& points) {
    for (size_t i = 0; i < points.size(); ++i) {
        alg_expr_node* node = alg_create_tagged(TAG_LIM, 0);
        alg_append(node, alg_copy(f));
        alg_append(node, alg_copy(x));
        const alg_expr_node* p = points.get(i);
        if (alg_type_is_present(p, TAG_COMPLEX)) {
            alg_delete(node);
            return false;
        }
        alg_append(node, alg_copy(p));
        OwnedNode l(alg_limit_main(node));
        if (!l || l->tag == TAG_LIM || alg_limit_unusable(l.get()) || alg_limit_has_infinity(l.get()) ||
            alg_is_present(x, l.get()))
            return false;
    }
    return true;
}

// Whether f (borrowed) is even in x.
bool ri_even(const alg_expr_node* f, const alg_expr_node* x) {
    alg_expr_node* g = alg_copy(f);
    OwnedNode minusX(ri_times(alg_minus_one(), alg_copy(x)));
    alg_simple_subst_and_eval(&g, x, minusX.get());
    OwnedNode d(alg_expand(alg_expression_minus_expression(g, alg_copy(f))));
    return alg_is_numeric_zero(d.get());
}

// The integral of f (borrowed) over the whole line, complex arithmetic on.
alg_expr_node* ri_line_integral(const alg_expr_node* f, const alg_expr_node* x) {
    OwnedNode expanded(alg_expand(alg_trig_to_exp(alg_copy(f))));
    const alg_expr_node* s = expanded.get();
    const int n = s->tag == TAG_PLUS ? s->count : 1;
    if (n > kMaxTerms) return nullptr;
    std::vector<RiWave> waves;
    OwnedNode gaussian(alg_zero());
    for (int i = 1; i <= n; ++i) {
        CASBreakCheck0();
        RiTerm term;
        if (!ri_split(s->tag == TAG_PLUS ? alg_operand(s, i) : s, x, &term)) return nullptr;
        if (!alg_is_numeric_zero(term.a2.get())) {
            // A Gaussian: a polynomial coefficient, a2 a negative number.
            OwnedNodes c;
            if (ri_sign(term.a2.get()) != -1 || !ri_coefficients(term.coefficient.get(), x, &c) ||
                static_cast<int>(c.size()) > kMaxMoment + 1)
                return nullptr;
            OwnedNode a(ri_times(alg_minus_one(), term.a2.release()));
            for (size_t k = 0; k < c.size(); ++k)
                if (!alg_is_numeric_zero(c.get(k)))
                    gaussian.reset(ri_plus(gaussian.release(),
                                           ri_gaussian_moment(c.get(k), static_cast<int>(k), a.get(), term.a1.get())));
            continue;
        }
        // e^(a1·x) must be a wave: a1 = i·b with b real.
        OwnedNode b(alg_evaluate(ri_times(ri_times(alg_minus_one(), alg_i()), term.a1.release())));
        if (ri_sign(b.get()) == 2 || alg_type_is_present(b.get(), TAG_COMPLEX)) return nullptr;
        bool merged = false;
        for (RiWave& w : waves)
            if (alg_compare(w.b.get(), b.get()) == 0) {
                w.r.reset(ri_plus(w.r.release(), term.coefficient.release()));
                merged = true;
                break;
            }
        if (!merged) waves.push_back({std::move(b), std::move(term.coefficient)});
    }
    // Without a wave or a Gaussian the rational integrand is the
    // integrator's own.
    if (waves.size() == 1 && alg_is_numeric_zero(waves[0].b.get()) && alg_is_numeric_zero(gaussian.get()))
        return nullptr;
    OwnedNode total(gaussian.release());
    OwnedNodes onTheLine;
    for (RiWave& w : waves) {
        alg_expr_node* v = ri_wave_integral(w.r.get(), w.b.get(), x, &onTheLine);
        if (!v) return nullptr;
        total.reset(ri_plus(total.release(), v));
    }
    if (!ri_finite_at(f, x, onTheLine)) return nullptr;
    return total.release();
}

// Powers of ln(x) above this are left to the numeric value.
constexpr int kMaxResidueLogPower = 4;

// A term ln(x)^k·R(x) of the integrand on a half line, R rational.
struct RiLogTerm {
    int k = 0;
    OwnedNode r;
};

// The power k of ln(x) in the factor f (borrowed): 1 for ln(x), k for
// ln(x)^k, 0 for any other factor.
int ri_log_power(const alg_expr_node* f, const alg_expr_node* x) {
    if (f->tag == TAG_LN && f->count == 1 && alg_are_same(f->first, x)) return 1;
    if (f->tag != TAG_POWER || f->count != 2 || f->first->tag != TAG_LN || f->first->count != 1 ||
        !alg_are_same(f->first->first, x))
        return 0;
    const alg_expr_node* k = alg_operand(f, 2);
    if (k->tag != TAG_INTEGER || alg_numeric_sign(k) <= 0 || alg_integer_of(k)->length > 1) return 0;
    const long n = alg_number(k);
    return n <= kMaxResidueLogPower ? static_cast<int>(n) : -1;
}

// The expanded integrand (borrowed) as terms ln(x)^k·R(x), those of one k
// gathered; false where a term has another form.
bool ri_log_terms(const alg_expr_node* s, const alg_expr_node* x, std::vector<RiLogTerm>* terms) {
    const int n = s->tag == TAG_PLUS ? s->count : 1;
    if (n > kMaxTerms) return false;
    for (int i = 1; i <= n; ++i) {
        const alg_expr_node* t = s->tag == TAG_PLUS ? alg_operand(s, i) : s;
        const int m = t->tag == TAG_TIMES ? t->count : 1;
        int k = 0;
        OwnedNode r(alg_one());
        for (int j = 1; j <= m; ++j) {
            const alg_expr_node* f = t->tag == TAG_TIMES ? alg_operand(t, j) : t;
            const int p = ri_log_power(f, x);
            if (p < 0 || (p > 0 && k > 0)) return false;
            if (p > 0) k = p;
            else r.reset(ri_times(r.release(), alg_copy(f)));
        }
        if (!alg_is_rational_function(r.get(), x) || alg_type_is_present3(r.get(), TAG_LN, TAG_E, TAG_LOG)) return false;
        bool merged = false;
        for (RiLogTerm& term : *terms)
            if (term.k == k) {
                term.r.reset(ri_plus(term.r.release(), r.release()));
                merged = true;
                break;
            }
        if (!merged) terms->push_back({k, std::move(r)});
    }
    return true;
}

// The integral over 0..inf of ln(x)^k·r(x) (r borrowed, rational), by the
// keyhole about the positive half line: with log(z) of argument in
// [0, 2·pi), the residues S_m of r(z)·log(z)^m give
// sum over j <= k of C(k+1, j)·(2·pi·i)^(k-j)·L_j = -S_(k+1) for the
// integrals L_j of ln(x)^j·r(x). Null where r does not fall like x^-2, has
// a pole on [0, inf) or poles that are not found exactly.
alg_expr_node* ri_log_moment(const alg_expr_node* r, int k, const alg_expr_node* x) {
    OwnedNode n, lc;
    std::vector<RiPole> poles;
    switch (ri_rational_poles(r, x, 2, &n, &lc, &poles)) {
    case RiRational::Zero:
        return alg_zero();
    case RiRational::Unknown:
        return nullptr;
    case RiRational::Found:
        break;
    }
    for (const RiPole& pole : poles) {
        const int side = ri_side(pole.p.get());
        if (side == 2 || (side == 0 && ri_sign(pole.p.get()) >= 0)) return nullptr;
    }
    OwnedNode twoPiI(ri_times(ri_times(alg_two(), alg_pi()), alg_i()));
    OwnedNodes moments;
    for (int j = 0; j <= k; ++j) {
        // S_(j+1): log(z) is ln(z) above the line and on the negative half
        // line, ln(z) + 2·pi·i below it.
        alg_expr_node* sum = alg_zero();
        for (size_t i = 0; i < poles.size(); ++i) {
            CASBreakCheck0();
            // ln(z) - ln(p) + log(p), log(p) = ln|p| + i·arg(p): the
            // logarithm of a root of unity stays unevaluated, its argument
            // is found.
            const alg_expr_node* p = poles[i].p.get();
            alg_expr_node* arg = alg_evaluate(alg_create_unary(TAG_ARG, alg_copy(p)));
            if (ri_side(p) < 0) arg = ri_plus(arg, ri_times(alg_two(), alg_pi()));
            alg_expr_node* at = ri_plus(alg_evaluate(alg_create_unary(TAG_LN, alg_evaluate(alg_create_unary(TAG_ABS, alg_copy(p))))),
                                        ri_times(alg_i(), arg));
            alg_expr_node* log = ri_plus(alg_expression_minus_expression(alg_create_unary(TAG_LN, alg_copy(x)),
                                                                         alg_evaluate(alg_create_unary(TAG_LN, alg_copy(p)))),
                                         at);
            // As re + i·im: quotients of complex sums (the other poles'
            // differences) would hide the imaginary parts that cancel.
            sum = ri_plus(sum, ri_residue(ri_times(alg_copy(n.get()), ri_pow(log, alg_from_long(j + 1))), lc.get(), poles, i,
                                          x, true));
        }
        alg_expr_node* rhs = ri_times(alg_minus_one(), sum);
        for (int l = 0; l < j; ++l) {
            alg_expr_node* binomial = alg_evaluate(alg_create_binary(TAG_NCR, alg_from_long(j + 1), alg_from_long(l)));
            rhs = alg_expression_minus_expression(
                rhs, ri_times(ri_times(binomial, ri_pow(alg_copy(twoPiI.get()), alg_from_long(j - l))),
                              alg_copy(moments.get(static_cast<size_t>(l)))));
        }
        alg_expr_node* moment = alg_expand(ri_div(rhs, alg_from_long(j + 1)));
        if (!moment || alg_type_is_present(moment, TAG_ERROR)) {
            alg_delete(moment);
            return nullptr;
        }
        moments.push(moment);
    }
    return alg_copy(moments.get(static_cast<size_t>(k)));
}

// Whether f (borrowed) holds no symbol but x.
bool ri_only_numbers(const alg_expr_node* f, const alg_expr_node* x) {
    OwnedNode one(alg_one());
    alg_expr_node* p = alg_copy(f);
    alg_simple_subst(&p, x, one.get());
    OwnedNode probe(p);
    return !alg_type_is_present(probe.get(), TAG_SYMBOL);
}

// scale (consumed) times the real part of the integral total (consumed) of
// a real integrand, simplified where that stays real; null where total is
// an error or its imaginary part does not vanish.
alg_expr_node* ri_real_value(alg_expr_node* total, alg_expr_node* scale) {
    OwnedNode factor(scale);
    if (alg_type_is_present(total, TAG_ERROR)) {
        alg_delete(total);
        return nullptr;
    }
    alg_expr_node* re = nullptr;
    alg_expr_node* im = nullptr;
    alg_meek_re_im(alg_expand(total), &re, &im);
    OwnedNode real(alg_expand(re)), imaginary(im);
    OwnedNode imRe, imIm;
    if (!ri_parts(imaginary.get(), &imRe, &imIm) || !ri_tiny(imRe.get()) || !ri_tiny(imIm.get())) return nullptr;
    if (alg_type_is_present2(real.get(), TAG_COMPLEX, TAG_ERROR)) return nullptr;
    OwnedNode value(alg_evaluate(ri_times(factor.release(), real.release())));
    // The simplified form where it stays real (it may gather sines and
    // cosines back into complex exponentials).
    alg_expr_node* simple = alg_simplify(alg_copy(value.get()));
    if (alg_type_is_present2(simple, TAG_COMPLEX, TAG_ERROR)) {
        alg_delete(simple);
        return value.release();
    }
    return simple;
}

} // namespace

alg_expr_node* alg_residue_line_integral(const alg_expr_node* node) {
    if (!node || node->tag != TAG_INTEGRAL || node->count != 4) return nullptr;
    const alg_expr_node* x = alg_operand(node, 2);
    const int lines = alg_half_lines_between(alg_operand(node, 3), alg_operand(node, 4));
    const alg_expr_node* f = node->first;
    if (!lines || x->tag != TAG_SYMBOL || alg_type_is_present(f, TAG_COMPLEX)) return nullptr;
    if (!alg_type_is_present3(f, TAG_SIN, TAG_COS, TAG_E)) return nullptr;
    // Only x and numbers: a parameter's sign would decide the half plane.
    if (!ri_only_numbers(f, x)) return nullptr;
    if ((lines == 1 || lines == -1) && !ri_even(f, x)) return nullptr;
    const int complexOk = get_complex_result_ok();
    set_complex_result_ok(1);
    ScopedRestore restore([complexOk] { set_complex_result_ok(complexOk); });
    OwnedNode total(ri_line_integral(f, x));
    if (!total) return nullptr;
    return ri_real_value(total.release(), ri_div(alg_from_long(lines), alg_two()));
}

alg_expr_node* alg_residue_log_integral(const alg_expr_node* node) {
    if (!node || node->tag != TAG_INTEGRAL || node->count != 4) return nullptr;
    const alg_expr_node* x = alg_operand(node, 2);
    const alg_expr_node* lo = alg_operand(node, 3);
    const alg_expr_node* hi = alg_operand(node, 4);
    int sign = 0;
    if (alg_is_numeric_zero(lo) && alg_is_infinity(hi)) sign = 1;
    if (alg_is_infinity(lo) && alg_is_numeric_zero(hi)) sign = -1;
    const alg_expr_node* f = node->first;
    if (!sign || x->tag != TAG_SYMBOL || !alg_type_is_present(f, TAG_LN) || alg_type_is_present(f, TAG_COMPLEX))
        return nullptr;
    // Only x and numbers: the poles must be placed against the half line.
    if (!ri_only_numbers(f, x)) return nullptr;
    OwnedNode expanded(alg_expand(alg_copy(f)));
    std::vector<RiLogTerm> terms;
    if (!expanded || !ri_log_terms(expanded.get(), x, &terms)) return nullptr;
    bool logs = false;
    for (const RiLogTerm& term : terms) logs = logs || term.k > 0;
    if (!logs) return nullptr;
    const int complexOk = get_complex_result_ok();
    set_complex_result_ok(1);
    ScopedRestore restore([complexOk] { set_complex_result_ok(complexOk); });
    OwnedNode total(alg_zero());
    for (const RiLogTerm& term : terms) {
        alg_expr_node* v = ri_log_moment(term.r.get(), term.k, x);
        if (!v) return nullptr;
        total.reset(ri_plus(total.release(), v));
    }
    return ri_real_value(total.release(), alg_from_long(sign));
}
