#include "cas/calculus/NumericIntegration.h"

#include <cstdlib>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/TrigCollect.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/DiscontinuityChecks.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/calculus/LimitMain.h"
#include "cas/calculus/NumericLedger.h"
#include "cas/calculus/SplitConstant.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdTrees.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/FlatBlock.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/NumericKernelHooks.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListEditing.h"
#include "cas/linalg/ListOps.h"
#include "numbers/Cal.h"
#include "numbers/CalIntegerConversions.h"

namespace {

// A bound (a real or an infinity) or the tolerance (a real) as a BCD value.
bool ni_value(const alg_expr_node* t, obcd* out, bool infinityAllowed) {
    alg_expr_node* a = alg_approximate(alg_copy(t));
    bool ok = false;
    if (a->tag == TAG_REAL || a->tag == TAG_INTEGER)
        ok = expression_convert_OBCD(a, out) == 0;
    else if (infinityAllowed &&
             (a->tag == TAG_INFINITY || (a->tag == TAG_TIMES && alg_type_is_present(a, TAG_INFINITY))))
        ok = special_convert_OBCD(a, out) == 1;
    alg_delete(a);
    return ok;
}

bool ni_is_infinity(const alg_expr_node* t, uint16_t cls) {
    obcd v;
    return ni_value(t, &v, true) && Cal_jdata_OBC(&v) == cls;
}

} // namespace

namespace {

// A value of the kernel with a bound on what it may miss and the size of
// what it summed; confirmed when a second integration over other points
// bounds the error as well (see ni_confirm), which lets the value keep
// digits beyond the ten shown.
struct NiValue {
    cbcd value{};
    obcd error{};
    obcd magnitude{};
    bool confirmed = false;
};

obcd ni_number(int n) {
    obcd v;
    Cal_setn_OBC(n, &v);
    return v;
}

// One unit at the decimal place p (10^p).
obcd ni_unit(int p) {
    obcd u = ni_number(1);
    Cal_shift_OBC(&u, static_cast<int16_t>(p));
    return u;
}

obcd ni_abs(obcd v) {
    Cal_abs_OBC(&v);
    return v;
}

obcd ni_modulus(cbcd z) {
    Cal_abs_CMP(&z);
    return z.re;
}

bool ni_less(obcd a, obcd b) { return Cal_relat(&a, &b) == RLT; }

void ni_add(NiValue* sum, NiValue part) {
    Cal_add_CMP(&sum->value, &part.value);
    Cal_add_OBC(&sum->error, &part.error);
    Cal_add_OBC(&sum->magnitude, &part.magnitude);
}

// The kernel on one interval: its answer, the value in *out. A half
// period (or null) takes a range to infinity one half period after
// another.
int ni_kernel(const alg_expr_node* integrand, const alg_expr_node* x, const obcd& lower, const obcd& upper,
              const obcd& tolerance, const obcd* halfPeriod, NiValue* out) {
    FlatBlock flatIntegrand(alg_copy(integrand));
    FlatBlock flatVariable(alg_copy(x));
    return numericKernelHooks().IntegralEstimate(flatIntegrand.p, flatVariable.p, &lower, &upper, &tolerance,
                                                 halfPeriod, 1, get_complex_result_ok() ? 2 : 1, &out->value,
                                                 &out->error, &out->magnitude);
}

// The bases of the powers in x (consumed) multiplied out, inner ones first,
// then x evaluated: √(1 - (1 - x)²) becomes √(2·x - x²), which keeps its
// digits for x near 0.
alg_expr_node* ni_expand_bases(alg_expr_node* x) {
    if (alg_is_leaf(x)) return x;
    alg_map1(&x, ni_expand_bases);
    if (x->tag == TAG_POWER && x->first && !alg_is_leaf(x->first)) x->first = alg_expand(x->first);
    return alg_evaluate(x);
}

// Whether the integrand has no number at the bound (operand k) and the
// bound is not 0 (a failure elsewhere is not the bounds' to mend).
bool ni_no_value_at(const alg_expr_node* node, int k) {
    const alg_expr_node* bound = alg_operand(node, k);
    if (alg_is_numeric_zero(bound)) return false;
    alg_expr_node* v = alg_copy(node->first);
    alg_safe_subst_and_eval(&v, alg_operand(node, 2), bound);
    v = alg_approximate(v);
    const bool number =
        v && (v->tag == TAG_REAL || v->tag == TAG_INTEGER || v->tag == TAG_RATIONAL || v->tag == TAG_COMPLEX);
    alg_delete(v);
    return !number;
}

bool ni_no_value_at_a_bound(const alg_expr_node* node) { return ni_no_value_at(node, 3) || ni_no_value_at(node, 4); }

// g(bound + x) (sign 1) or g(bound - x) (sign -1), simplified, so that
// 1 - (1 - x) is x exactly.
alg_expr_node* ni_shifted(const alg_expr_node* g, const alg_expr_node* x, const alg_expr_node* bound, int sign) {
    alg_expr_node* shifted = alg_copy(g);
    alg_expr_node* with = sign < 0 ? alg_expression_minus_expression(alg_copy(bound), alg_copy(x))
                                   : alg_expression_plus_expression(alg_copy(bound), alg_copy(x));
    alg_simple_subst_and_eval(&shifted, x, with);
    alg_delete(with);
    return shifted;
}

// The kernel on the shifted integrand over 0..length, its bases
// multiplied out where it does not settle: a power of p + x left whole
// (√(1 - (1 - x)²)) still cancels near 0; multiplied out, it does not.
int ni_kernel_from_zero(const alg_expr_node* shifted, const alg_expr_node* x, const obcd& length,
                        const obcd& tolerance, NiValue* out) {
    const obcd zero = ni_number(0);
    int e = ni_kernel(shifted, x, zero, length, tolerance, nullptr, out);
    if (e == 27 || e == 29) {
        alg_expr_node* expanded = ni_expand_bases(alg_copy(shifted));
        *out = NiValue{};
        e = ni_kernel(expanded, x, zero, length, tolerance, nullptr, out);
        alg_delete(expanded);
    }
    return e;
}

// An integrand that is no number at a bound other than 0 (e^x/√(1 - x) at
// 1) can be evaluated only as close to it as the bound's digits resolve.
// From both ends towards the middle m instead, with the ends moved to 0:
// ∫ g(p + x) over 0..m - p and ∫ g(q - x) over 0..q - m, the substituted
// integrands simplified first, so that 1 - (1 - x) is x exactly.
int ni_from_the_ends(const alg_expr_node* node, const obcd& lower, const obcd& upper, const obcd& tolerance,
                     NiValue* out) {
    const alg_expr_node* g = node->first;
    const alg_expr_node* x = alg_operand(node, 2);
    obcd middle = lower, two = ni_number(2);
    Cal_add_OBC(&middle, const_cast<obcd*>(&upper));
    Cal_div_OBC(&middle, &two);
    NiValue sum;
    for (int side = 0; side < 2; ++side) {
        alg_expr_node* shifted = ni_shifted(g, x, alg_operand(node, side ? 4 : 3), side ? -1 : 1);
        obcd length = side ? upper : middle;
        Cal_sub_OBC(&length, const_cast<obcd*>(side ? &middle : &lower));
        NiValue part;
        const int e = ni_kernel_from_zero(shifted, x, length, tolerance, &part);
        alg_delete(shifted);
        if (e) {
            out->value = part.value;
            return e;
        }
        ni_add(&sum, part);
    }
    *out = sum;
    return 0;
}

// A range from a finite bound F where the integrand has no number (other
// than 0) to an infinity: F + t or F - t for x, over t from 0 to infinity,
// so that the kernel meets the bound at 0 exactly (ln|x + 1| from -1 on:
// -1 plus a tiny t keeps no digit of t, and ln(|t|) does). The sign of the
// value follows the bounds' order.
int ni_from_the_finite_end(const alg_expr_node* node, const obcd& lower, const obcd& upper, const obcd& tolerance,
                           NiValue* out) {
    const bool lowerFinite = Cal_jdata_OBC(const_cast<obcd*>(&lower)) == CNUM;
    const obcd& infinite = lowerFinite ? upper : lower;
    const int towards = Cal_jdata_OBC(const_cast<obcd*>(&infinite)) == CINFP ? 1 : -1;
    alg_expr_node* shifted = ni_shifted(node->first, alg_operand(node, 2), alg_operand(node, lowerFinite ? 3 : 4),
                                        towards);
    obcd length;
    Cal_setinfp_OBC(&length);
    NiValue part;
    const int e = ni_kernel_from_zero(shifted, alg_operand(node, 2), length, tolerance, &part);
    alg_delete(shifted);
    if (e) {
        out->value = part.value;
        return e;
    }
    if ((towards > 0) != lowerFinite) {
        Cal_minus_OBC(&part.value.re);
        Cal_minus_OBC(&part.value.im);
    }
    *out = part;
    return 0;
}

// |dω/dx| of the argument u of a sine or cosine: a positive real free of
// x, or null.
alg_expr_node* ni_angular_frequency(const alg_expr_node* u, const alg_expr_node* x) {
    alg_expr_node* d = alg_derivative(alg_copy(u), x);
    if (!d || alg_contains_var(d, x)) {
        alg_delete(d);
        return nullptr;
    }
    alg_expr_node* a = alg_approximate(alg_copy(d));
    const bool real = a && (a->tag == TAG_REAL || a->tag == TAG_INTEGER) && !alg_is_numeric_zero(a);
    alg_delete(a);
    if (!real) {
        alg_delete(d);
        return nullptr;
    }
    return alg_evaluate(alg_create_unary(TAG_ABS, d));
}

// Whether t holds a sine, cosine or tangent of x.
bool ni_holds_wave(const alg_expr_node* t, const alg_expr_node* x) {
    if (!t || alg_is_leaf(t)) return false;
    if ((t->tag == TAG_SIN || t->tag == TAG_COS || t->tag == TAG_TAN) && alg_contains_var(t, x)) return true;
    for (int i = 1; i <= t->count; ++i)
        if (ni_holds_wave(alg_operand(t, i), x)) return true;
    return false;
}

// Whether r (borrowed) tends to 0 at the infinity (1 or -1) as the limit
// engine finds it.
bool ni_vanishes_at(const alg_expr_node* r, const alg_expr_node* x, int infinity) {
    alg_expr_node* lim = alg_create_tagged(TAG_LIM, 0);
    alg_append(lim, alg_copy(r));
    alg_append(lim, alg_copy(x));
    alg_append(lim, infinity > 0 ? alg_infinity() : alg_minus_infinity());
    alg_expr_node* l = alg_limit_main(lim);
    const bool zero = l && alg_is_numeric_zero(l);
    alg_delete(l);
    return zero;
}

// A term r(x)·sin(ω·x + φ) or r(x)·cos(ω·x + φ), with r free of waves:
// 1 and ω in *omega. 0 for a term without a wave; -1 for one whose waves
// enter otherwise (two of them, a power or quotient of one, a tangent),
// whose half periods do not sum to an alternating series. With an
// infinity (1 or -1), -2 for a term whose r does not tend to 0 there: its
// half periods do not shrink, and the extrapolation would give the mean
// of a sum that has no limit (1 for sin(x) from 0 on).
int ni_term_frequency(const alg_expr_node* term, const alg_expr_node* x, alg_expr_node** omega, int infinity) {
    if (!ni_holds_wave(term, x)) return 0;
    const bool product = term->tag == TAG_TIMES;
    const alg_expr_node* wave = nullptr;
    for (int i = 1; i <= (product ? term->count : 1); ++i) {
        const alg_expr_node* f = product ? alg_operand(term, i) : term;
        if (!ni_holds_wave(f, x)) continue;
        if (wave || (f->tag != TAG_SIN && f->tag != TAG_COS) || f->count != 1) return -1;
        wave = f;
    }
    *omega = ni_angular_frequency(wave->first, x);
    if (!*omega) return -1;
    if (infinity) {
        alg_expr_node* r = alg_one();
        for (int i = 1; product && i <= term->count; ++i)
            if (alg_operand(term, i) != wave) r = alg_expression_times_expression(r, alg_copy(alg_operand(term, i)));
        const bool vanishes = ni_vanishes_at(r, x, infinity);
        alg_delete(r);
        if (!vanishes) {
            alg_delete(*omega);
            *omega = nullptr;
            return -2;
        }
    }
    return 1;
}

// The integrand as sums of terms of one angular frequency each (0 for the
// terms without a sine or cosine of x), products and powers of sines and
// cosines turned into sums first: sin(x)·sin(x/3)/x² is cos(2x/3)/(2x²) -
// cos(4x/3)/(2x²). Empty when g does not oscillate, or a term holds its
// waves otherwise (sin(x)/(x + sin(x)) drifts beside its waves, which the
// extrapolation would take for settled).
struct NiGroup {
    alg_expr_node* terms = nullptr;
    alg_expr_node* omega = nullptr;
};

struct NiGroups {
    std::vector<NiGroup> list;
    NiGroups() = default;
    NiGroups(const NiGroups&) = delete;
    NiGroups& operator=(const NiGroups&) = delete;
    ~NiGroups() {
        for (NiGroup& g : list) {
            alg_delete(g.terms);
            alg_delete(g.omega);
        }
    }
    // Adds the term (consumed) to the group of its frequency (consumed).
    void add(alg_expr_node* term, alg_expr_node* omega) {
        for (NiGroup& g : list) {
            if ((!g.omega && !omega) || (g.omega && omega && alg_compare(g.omega, omega) == 0)) {
                alg_delete(omega);
                alg_expr_node* s = alg_create_tagged(TAG_PLUS, 0);
                alg_append(s, g.terms);
                alg_append(s, term);
                g.terms = s;
                return;
            }
        }
        list.push_back(NiGroup{term, omega});
    }
};

// With an infinity (1 or -1), *persistent tells of a wave that does not
// die out there; the groups are then empty.
void ni_frequency_groups(const alg_expr_node* g, const alg_expr_node* x, NiGroups* groups, int infinity,
                         bool* persistent) {
    if (!ni_holds_wave(g, x) || alg_type_is_present(g, TAG_TAN)) return;
    alg_expr_node* sum = alg_expand(trig_combine(alg_copy(g)));
    const bool several = sum && sum->tag == TAG_PLUS;
    for (int i = 1; i <= (several ? sum->count : 1); ++i) {
        const alg_expr_node* term = several ? alg_operand(sum, i) : sum;
        alg_expr_node* w = nullptr;
        const int kind = term ? ni_term_frequency(term, x, &w, infinity) : -1;
        if (kind < 0) {
            if (kind == -2 && persistent) *persistent = true;
            alg_delete(sum);
            for (NiGroup& group : groups->list) {
                alg_delete(group.terms);
                alg_delete(group.omega);
            }
            groups->list.clear();
            return;
        }
        groups->add(alg_copy(term), w);
    }
    alg_delete(sum);
    for (NiGroup& group : groups->list) group.terms = alg_evaluate(group.terms);
}

obcd ni_bcd(const alg_expr_node* t) {
    obcd v = ni_number(0);
    alg_expr_node* a = alg_approximate(alg_copy(t));
    expression_convert_OBCD(a, &v);
    alg_delete(a);
    return v;
}

// π/ω.
obcd ni_half_period(const alg_expr_node* omega) {
    obcd pi, w = ni_bcd(omega);
    Cal_setpi_OBC(&pi);
    Cal_div_OBC(&pi, &w);
    return pi;
}

// What ni_oscillating answers for a wave that does not die out towards
// the infinite bound: the integral has no value the kernel could find.
constexpr int kNiPersistentWave = -2;

// An integrand g that oscillates towards the one infinite bound: half
// period after half period by the kernel. Terms of several frequencies
// each take their own half periods beyond one period of the slowest from
// the finite bound; before it g is integrated whole. -1 when g does not
// oscillate so, kNiPersistentWave when a wave keeps its size there.
int ni_oscillating(const alg_expr_node* node, const obcd& lower, const obcd& upper, const obcd& tolerance,
                   NiValue* out) {
    const alg_expr_node* g = node->first;
    const alg_expr_node* x = alg_operand(node, 2);
    const bool upperInfinite = Cal_jdata_OBC(const_cast<obcd*>(&upper)) != CNUM;
    const obcd& infinite = upperInfinite ? upper : lower;
    const int infinity = Cal_jdata_OBC(const_cast<obcd*>(&infinite)) == CINFP ? 1 : -1;
    NiGroups groups;
    bool persistent = false;
    ni_frequency_groups(g, x, &groups, infinity, &persistent);
    if (persistent) return kNiPersistentWave;
    if (groups.list.empty()) return -1;
    if (groups.list.size() == 1) {
        // One frequency throughout: g as it stands.
        if (!groups.list[0].omega) return -1;
        const obcd step = ni_half_period(groups.list[0].omega);
        return ni_kernel(g, x, lower, upper, tolerance, &step, out);
    }
    // Where the terms take over: one period of the slowest beyond the
    // finite bound, clear of the poles the terms may have there.
    obcd longest = ni_number(0);
    for (const NiGroup& group : groups.list)
        if (group.omega) {
            const obcd step = ni_half_period(group.omega);
            if (ni_less(longest, step)) longest = step;
        }
    // Towards the infinity, whichever bound it is: with +infinity as the
    // lower bound the split lies above the finite one (below it, the terms'
    // pieces ran through their poles at 0 and never settled).
    obcd split = upperInfinite ? lower : upper;
    Cal_add_OBC(&longest, &longest);
    if (infinity > 0)
        Cal_add_OBC(&split, &longest);
    else
        Cal_sub_OBC(&split, &longest);
    NiValue sum;
    int e = upperInfinite ? ni_kernel(g, x, lower, split, tolerance, nullptr, &sum)
                          : ni_kernel(g, x, split, upper, tolerance, nullptr, &sum);
    for (size_t i = 0; !e && i < groups.list.size(); ++i) {
        const NiGroup& group = groups.list[i];
        obcd step{};
        if (group.omega) step = ni_half_period(group.omega);
        const obcd* halfPeriod = group.omega ? &step : nullptr;
        NiValue part;
        e = upperInfinite ? ni_kernel(group.terms, x, split, upper, tolerance, halfPeriod, &part)
                          : ni_kernel(group.terms, x, lower, split, tolerance, halfPeriod, &part);
        if (!e) ni_add(&sum, part);
        else out->value = part.value;
    }
    if (!e) *out = sum;
    return e;
}

// Whether the error leaves the ten digits shown.
bool ni_settled(const NiValue& v) {
    obcd bound = ni_modulus(v.value);
    if (ni_less(bound, v.magnitude)) bound = v.magnitude;
    obcd unit;
    Cal_setn_OBC(5, &unit);
    Cal_shift_OBC(&unit, -12);
    Cal_mul_OBC(&bound, &unit);
    return !ni_less(bound, v.error);
}

// One interval of node (bounds and tolerance as BCD values): 0 with the
// value, or the kernel's error number.
int ni_interval(const alg_expr_node* node, const obcd& lower, const obcd& upper, const obcd& tolerance,
                NiValue* out) {
    const bool finite = Cal_jdata_OBC(const_cast<obcd*>(&lower)) == CNUM &&
                        Cal_jdata_OBC(const_cast<obcd*>(&upper)) == CNUM;
    NiValue waves;
    const int w = finite ? -1 : ni_oscillating(node, lower, upper, tolerance, &waves);
    if (w == 0 && ni_settled(waves)) {
        *out = waves;
        return 0;
    }
    // A break or full memory ends it; any other failure leaves the whole.
    if (w == 1 || w == 4) return w;
    // The whole range would meet the same wave, with no better chance.
    if (w == kNiPersistentWave) return 27;
    int e = ni_kernel(node->first, alg_operand(node, 2), lower, upper, tolerance, nullptr, out);
    if (e == 29) {
        // The pieces ran out before they settled (1/(x^2 + sin(x)^2) to
        // infinity): to a looser tolerance they may, and show fewer digits.
        obcd looser = ni_unit(4);
        Cal_mul_OBC(&looser, const_cast<obcd*>(&tolerance));
        *out = NiValue{};
        e = ni_kernel(node->first, alg_operand(node, 2), lower, upper, looser, nullptr, out);
    }
    if ((e == 27 || e == 29) && finite && ni_no_value_at_a_bound(node)) {
        NiValue again;
        if (ni_from_the_ends(node, lower, upper, tolerance, &again) == 0) {
            e = 0;
            *out = again;
        }
    }
    const bool lowerFinite = Cal_jdata_OBC(const_cast<obcd*>(&lower)) == CNUM;
    const bool upperFinite = Cal_jdata_OBC(const_cast<obcd*>(&upper)) == CNUM;
    if ((e == 27 || e == 29) && lowerFinite != upperFinite && ni_no_value_at(node, lowerFinite ? 3 : 4)) {
        NiValue again;
        if (ni_from_the_finite_end(node, lower, upper, tolerance, &again) == 0) {
            e = 0;
            *out = again;
        }
    }
    // The oscillating way's answer where it has the smaller error.
    if (w == 0 && (e || !ni_less(waves.error, out->error))) {
        *out = waves;
        return 0;
    }
    return e;
}

// x rounded at the decimal place p, half away from zero.
obcd ni_round_at(obcd x, int p) {
    if (Cal_relateq0(&x) == REQ) return x;
    const int digits = Cal_sexpnt_OBC(&x) - p + 1;
    if (digits >= 15) return x;
    if (digits >= 1) {
        Cal_cintx_OBC(&x, digits + 1);
        return x;
    }
    obcd half = ni_unit(p);
    obcd two = ni_number(2);
    Cal_div_OBC(&half, &two);
    if (digits < 0 || ni_less(ni_abs(x), half)) return ni_number(0);
    obcd r = ni_unit(p);
    if (Cal_relat0(&x) == RLT) Cal_minus_OBC(&r);
    return r;
}

bool ni_same(obcd a, obcd b) { return Cal_relateq(&a, &b) == REQ; }

// What the value kept may miss: its error and how far the rounding moved
// it from `unrounded`.
obcd ni_kept_error(const NiValue& v, cbcd unrounded) {
    Cal_sub_CMP(&unrounded, const_cast<cbcd*>(&v.value));
    obcd e = ni_modulus(unrounded);
    Cal_add_OBC(&e, const_cast<obcd*>(&v.error));
    return e;
}

// The coarsest place p, at most `most` digits below the highest of the
// value's range, where the value's lowest and highest possibilities round
// alike (up to the place where both ends round to 0: a range about 0 as
// wide as 7.7E-14 on either side rounds to ±1E-13 one place lower); false
// when there is none.
bool ni_proven_place(const NiValue& v, int most, int* place) {
    obcd top = ni_modulus(v.value);
    Cal_add_OBC(&top, const_cast<obcd*>(&v.error));
    const int highest = Cal_sexpnt_OBC(&top);
    for (int p = highest - most + 1; p <= highest + 2; ++p) {
        bool alike = true;
        for (const obcd* part : {&v.value.re, &v.value.im}) {
            obcd low = *part, high = *part;
            Cal_sub_OBC(&low, const_cast<obcd*>(&v.error));
            Cal_add_OBC(&high, const_cast<obcd*>(&v.error));
            if (!ni_same(ni_round_at(low, p), ni_round_at(high, p))) alike = false;
        }
        if (alike) {
            *place = p;
            return true;
        }
    }
    return false;
}

// Whether each part of the rounded value shows, in its ten digits, what
// every possibility of the value shows: a value proven to 12 digits as
// 0.123456789050 would show 0.1234567891 where the value may be below
// 0.12345678905.
bool ni_shows_proven(const NiValue& v, const cbcd& rounded) {
    const obcd* parts[2][2] = {{&v.value.re, &rounded.re}, {&v.value.im, &rounded.im}};
    for (const auto& [part, r] : parts) {
        obcd x = *r;
        if (Cal_relateq0(&x) == REQ) continue;
        const int tenth = Cal_sexpnt_OBC(&x) - 9;
        obcd low = *part, high = *part;
        Cal_sub_OBC(&low, const_cast<obcd*>(&v.error));
        Cal_add_OBC(&high, const_cast<obcd*>(&v.error));
        const obcd shown = ni_round_at(x, tenth);
        if (!ni_same(ni_round_at(low, tenth), shown) || !ni_same(ni_round_at(high, tenth), shown)) return false;
    }
    return true;
}

// The value rounded to the digits that its error proves, at most the ten
// shown; with a confirmed error whose ten shown digits are proven it keeps
// all 15, so that a sum, product or quotient of such values still has
// digits beyond those shown. A value that rounds to 0 is 0 only when the
// error is below ten digits of what was summed. False when no digit is
// proven.
bool ni_round_proven(NiValue* v) {
    cbcd& z = v->value;
    if (Cal_relateq0(&v->error) == REQ) {
        if (!v->confirmed) {
            Cal_cintx_OBC(&z.re, 11);
            Cal_cintx_OBC(&z.im, 11);
        }
        return true;
    }
    if (v->confirmed && ni_shows_proven(*v, z)) return true;
    int p = 0;
    if (!ni_proven_place(*v, 10, &p)) return false;
    z.re = ni_round_at(z.re, p);
    z.im = ni_round_at(z.im, p);
    if (Cal_relateq0(&z.re) != REQ || Cal_relateq0(&z.im) != REQ) return true;
    obcd cancelled = v->magnitude;
    obcd ten = ni_unit(-10);
    Cal_mul_OBC(&cancelled, &ten);
    return !ni_less(cancelled, v->error);
}

int ni_core_value(const alg_expr_node* node, NiValue* out, bool confirm = true);

// A copy of node with the bound (operand 3 or 4) moved to the point.
alg_expr_node* ni_moved_bound(const alg_expr_node* node, int operand, const obcd& point) {
    alg_expr_node* piece = alg_copy(node);
    int status = 0;
    alg_rset_list(piece, convert_OBCD_to_expression(point, &status), operand - 1);
    return piece;
}

// Whether the error leaves more than ten digits of the value to prove.
bool ni_beyond_ten_digits(const NiValue& v) {
    obcd size = ni_modulus(v.value);
    if (Cal_jdata_OBC(&size) != CNUM || Cal_relateq0(&size) == REQ) return false;
    obcd limit = ni_unit(-11);
    Cal_mul_OBC(&limit, &size);
    return ni_less(v.error, limit);
}

// A second integration of the interval, split at a point that is no simple
// fraction of it (the kernel's own halving never lands there), over other
// points: where the two differ by more than their errors, the kernel's
// bound has missed what the rounding of points far out (|sin(x)| beside
// 3200), a kink or an extrapolation left. The error becomes the larger of
// the two bounds and four times the difference, and the value is
// confirmed. A break ends it; another failure leaves the value as it was.
int ni_confirm(const alg_expr_node* node, const obcd& lower, const obcd& upper, NiValue* out) {
    const bool lowerFinite = Cal_jdata_OBC(const_cast<obcd*>(&lower)) == CNUM;
    const bool upperFinite = Cal_jdata_OBC(const_cast<obcd*>(&upper)) == CNUM;
    obcd fraction;
    Cal_longto_OBC(414213562, &fraction);
    Cal_shift_OBC(&fraction, -9);
    obcd split;
    if (lowerFinite && upperFinite) {
        split = upper;
        Cal_sub_OBC(&split, const_cast<obcd*>(&lower));
        Cal_mul_OBC(&split, &fraction);
        Cal_add_OBC(&split, const_cast<obcd*>(&lower));
    } else if (lowerFinite || upperFinite) {
        // From the finite bound towards the infinite one, by at least 0.41.
        const obcd& finite = lowerFinite ? lower : upper;
        obcd step = ni_abs(finite);
        if (ni_less(step, ni_number(1))) step = ni_number(1);
        Cal_mul_OBC(&step, &fraction);
        if (!lowerFinite) Cal_minus_OBC(&step);
        split = finite;
        Cal_add_OBC(&split, &step);
    } else {
        split = fraction;
    }
    if (Cal_jdata_OBC(&split) != CNUM) return 0;
    NiValue parts[2];
    for (int k = 0; k < 2; ++k) {
        alg_expr_node* piece = ni_moved_bound(node, k ? 3 : 4, split);
        const int e = ni_core_value(piece, &parts[k], false);
        alg_delete(piece);
        if (e == 1) return e;
        if (e) return 0;
    }
    cbcd second = parts[0].value;
    Cal_add_CMP(&second, &parts[1].value);
    obcd bound = parts[0].error;
    Cal_add_OBC(&bound, &parts[1].error);
    cbcd difference = out->value;
    Cal_sub_CMP(&difference, &second);
    obcd d = ni_modulus(difference);
    if (Cal_jdata_OBC(&d) != CNUM || Cal_jdata_OBC(&bound) != CNUM) return 0;
    obcd four = ni_number(4);
    Cal_mul_OBC(&d, &four);
    if (ni_less(out->error, bound)) out->error = bound;
    if (ni_less(out->error, d)) out->error = d;
    out->confirmed = true;
    return 0;
}

// The node's interval: 0 with the value; else the kernel's error number,
// or -1 when the bounds or the tolerance are no numbers. With confirm, a
// value whose error proves more than ten digits is confirmed.
int ni_core_value(const alg_expr_node* node, NiValue* out, bool confirm) {
    obcd lower, upper, tolerance;
    if (node->count != 5 || !ni_value(alg_operand(node, 3), &lower, true) ||
        !ni_value(alg_operand(node, 4), &upper, true) || !ni_value(alg_operand(node, 5), &tolerance, false))
        return -1;
    // A looser tolerance would leave fewer of the ten digits proven than
    // the shown value has: the error is kept to 1E-12 of the value at most.
    obcd finest = ni_unit(-12);
    if (Cal_jdata_OBC(&tolerance) == CNUM && Cal_relat0(&tolerance) == RGT && ni_less(finest, tolerance))
        tolerance = finest;
    const int e = ni_interval(node, lower, upper, tolerance, out);
    if (!e && Cal_jdata_OBC(&out->value.re) == CERR) return Cal_werror_OBC(&out->value.re);
    if (!e && confirm && ni_beyond_ten_digits(*out)) return ni_confirm(node, lower, upper, out);
    return e;
}

// The size of the numbers a bound's 15-digit value is computed from: the
// terms of a sum and the factors of a product at their full sizes, so that
// 3200 - 1018·π, whose terms cancel, is as large as 6398.
obcd ni_bound_size(const alg_expr_node* b) {
    if (b->tag == TAG_PLUS || b->tag == TAG_TIMES) {
        obcd size = ni_number(b->tag == TAG_TIMES ? 1 : 0);
        for (int i = 1; i <= b->count; ++i) {
            obcd part = ni_bound_size(alg_operand(b, i));
            if (b->tag == TAG_TIMES)
                Cal_mul_OBC(&size, &part);
            else
                Cal_add_OBC(&size, &part);
        }
        return size;
    }
    obcd v;
    if (!ni_value(b, &v, false)) return ni_number(0);
    return ni_abs(v);
}

// What the rounding of the finite bounds to 15 digits may change: the
// integrand's size at a bound times half a unit in the last digit of the
// numbers the bound is computed from (the rest of |sin(x)| from 3200 down
// to 3200 - 1018·π = 1.85867864559 keeps 12 digits of its bound). A bound
// given by its digits is exact; where the integrand has no number at a
// bound, its value comes from the shifted integrand and is left as it is.
void ni_add_bound_errors(const alg_expr_node* node, NiValue* v) {
    for (int k = 3; k <= 4; ++k) {
        const alg_expr_node* b = alg_operand(node, k);
        if (b->tag == TAG_REAL || (b->tag == TAG_INTEGER && b->count <= 15)) continue;
        obcd value;
        if (!ni_value(b, &value, false)) continue;
        alg_expr_node* f = alg_copy(node->first);
        alg_safe_subst_and_eval(&f, alg_operand(node, 2), b);
        f = alg_approximate(f);
        obcd at;
        cbcd z{ni_number(0), ni_number(0)};
        bool number = false;
        if (f && (f->tag == TAG_REAL || f->tag == TAG_INTEGER || f->tag == TAG_RATIONAL)) {
            number = expression_convert_OBCD(f, &at) == 0;
            z.re = at;
        } else if (f && f->tag == TAG_COMPLEX && f->count == 2 && expression_convert_OBCD(f->first, &z.re) == 0 &&
                   expression_convert_OBCD(alg_operand(f, 2), &z.im) == 0) {
            number = true;
        }
        alg_delete(f);
        if (!number) continue;
        obcd shift = ni_bound_size(b);
        obcd unit = ni_number(5);
        Cal_shift_OBC(&unit, -15);
        Cal_mul_OBC(&shift, &unit);
        obcd size = ni_modulus(z);
        Cal_mul_OBC(&shift, &size);
        if (Cal_jdata_OBC(&shift) == CNUM) Cal_add_OBC(&v->error, &shift);
    }
}

// The value as a node: a real, or a complex number when its imaginary part
// is not 0 (an infinity or undefined as it comes).
alg_expr_node* ni_expression(const cbcd& value) {
    int status = 0;
    alg_expr_node* re = convert_OBCD_to_expression(value.re, &status);
    obcd im = value.im;
    if (re->tag != TAG_REAL || Cal_relateq0(&im) == REQ) return re;
    alg_delete(re);
    return exCreateRealComplex(value.re, value.im);
}

// What the node becomes for the kernel's answer e: null to go on with the
// value, else the node itself (not computed) or an error node.
alg_expr_node* ni_failure(alg_expr_node* node, int e) {
    switch (e) {
    case 0: return nullptr;
    case -1:
    case 3:
    case 18:
    case 27:
    case 29: return node;
    case 4: do_error(4); return node;
    case 14: return alg_delete_and_error(node, 251);
    default: return alg_delete_and_error(node, e);
    }
}

} // namespace

alg_expr_node* alg_numeric_integrate_core(alg_expr_node* node) {
    NiValue v;
    if (alg_expr_node* failed = ni_failure(node, ni_core_value(node, &v))) return failed;
    ni_add_bound_errors(node, &v);
    const cbcd unrounded = v.value;
    if (!ni_round_proven(&v)) return node;
    alg_numeric_ledger_note(v.value, ni_kept_error(v, unrounded));
    alg_delete(node);
    return ni_expression(v.value);
}

bool alg_numeric_shown_digits(cbcd* value, const obcd& error, const obcd& magnitude) {
    NiValue v{*value, error, magnitude, true};
    if (!ni_round_proven(&v)) return false;
    *value = v.value;
    return true;
}

namespace {

// C times a value, both consumed; C = 1 leaves the value.
alg_expr_node* ni_times(alg_expr_node* c, alg_expr_node* value) {
    if (alg_is_numeric_one(c)) {
        alg_delete(c);
        return value;
    }
    alg_expr_node* product = alg_create_tagged(TAG_TIMES, 0);
    alg_append(product, c);
    alg_append(product, value);
    return alg_evaluate(product);
}

// 1 when the value of h (a copy is consumed) at the bound is exactly 0.
bool ni_zero_at(const alg_expr_node* h, const alg_expr_node* x, const alg_expr_node* bound) {
    alg_expr_node* v = alg_copy(h);
    alg_safe_subst_and_eval(&v, x, bound);
    const bool zero = alg_is_numeric_zero(v);
    alg_delete(v);
    return zero;
}

// The sign of the derivative of u at the bound: 1, -1, or 0 when it is
// not a nonzero real.
int ni_slope_sign(const alg_expr_node* u, const alg_expr_node* x, const alg_expr_node* bound) {
    alg_expr_node* d = alg_derivative(alg_copy(u), x);
    alg_safe_subst_and_eval(&d, x, bound);
    d = alg_approximate(d);
    int sign = 0;
    if (d && (d->tag == TAG_REAL || d->tag == TAG_INTEGER) && !alg_is_numeric_zero(d))
        sign = alg_numeric_sign(d) < 0 ? -1 : 1;
    alg_delete(d);
    return sign;
}

// N / ln(u) or N / log(u) with N free of x, and ln(u) 0 at a bound: the
// integral diverges logarithmically there. Near the bound ln(u) has the
// sign of u' times the side of the interval, which gives the sign of the
// infinity. The signed infinity, or null.
alg_expr_node* ni_log_divergence(const alg_expr_node* g, const alg_expr_node* node) {
    if (!alg_type_is_present2(g, TAG_LN, TAG_LOG)) return nullptr;
    const alg_expr_node* x = alg_operand(node, 2);
    alg_expr_node* num = nullptr;
    alg_expr_node* den = nullptr;
    alg_extract_num_denom(alg_copy(g), &num, &den);
    alg_expr_node* result = nullptr;
    if (!alg_contains_var(num, x)) {
        alg_expr_node* k = nullptr;
        alg_expr_node* h = nullptr;
        alg_delete(alg_split_constant_top(alg_copy(den), x, &k, &h, alg_contains_var));
        if (h && (h->tag == TAG_LN || h->tag == TAG_LOG) && h->count == 1) {
            int sign = 0;
            if (ni_zero_at(h, x, alg_operand(node, 3)))
                sign = ni_slope_sign(h->first, x, alg_operand(node, 3));
            else if (ni_zero_at(h, x, alg_operand(node, 4)))
                sign = -ni_slope_sign(h->first, x, alg_operand(node, 4));
            if (sign) {
                alg_expr_node* quotient = alg_create_tagged(TAG_DIVIDE, 0);
                alg_append(quotient, alg_copy(num));
                alg_append(quotient, alg_copy(k));
                result = ni_times(alg_evaluate(quotient), sign > 0 ? alg_infinity() : alg_minus_infinity());
            }
        }
        alg_delete(k);
        alg_delete(h);
    }
    alg_delete(num);
    alg_delete(den);
    return result;
}

// The integral of g over [p, q] (a copy of node with its operands set).
alg_expr_node* ni_piece(const alg_expr_node* withG, const alg_expr_node* p, const alg_expr_node* q) {
    alg_expr_node* piece = alg_copy(withG);
    alg_rset_list(piece, alg_copy(p), 2);
    alg_rset_list(piece, alg_copy(q), 3);
    return piece;
}

// C (borrowed) times the summed value, rounded to the digits its error
// proves: a number C scales the value and its error before the rounding.
// Null when no digit is proven.
alg_expr_node* ni_result(const alg_expr_node* C, NiValue total) {
    alg_expr_node* c = alg_approximate(alg_copy(C));
    obcd factor;
    const bool number = c && (c->tag == TAG_REAL || c->tag == TAG_INTEGER) && expression_convert_OBCD(c, &factor) == 0;
    alg_delete(c);
    if (number) {
        cbcd scale{factor, ni_number(0)};
        Cal_mul_CMP(&total.value, &scale);
        const obcd size = ni_abs(factor);
        Cal_mul_OBC(&total.error, const_cast<obcd*>(&size));
        Cal_mul_OBC(&total.magnitude, const_cast<obcd*>(&size));
    }
    const cbcd unrounded = total.value;
    if (!ni_round_proven(&total)) return nullptr;
    if (number) alg_numeric_ledger_note(total.value, ni_kept_error(total, unrounded));
    alg_expr_node* value = ni_expression(total.value);
    return number ? value : ni_times(alg_copy(C), value);
}

} // namespace

alg_expr_node* alg_numeric_integrate(alg_expr_node* node) {
    const int savedPiecewise = get_not_eval_piecewise();
    set_not_eval_piecewise(1);
    ScopedRestore restore([savedPiecewise] { set_not_eval_piecewise(savedPiecewise); });
    // The factor free of the variable comes out: C times the integral of g.
    const alg_expr_node* x = alg_operand(node, 2);
    alg_expr_node* C = nullptr;
    alg_expr_node* g = nullptr;
    alg_delete(alg_split_constant_top(alg_copy(node->first), x, &C, &g, alg_contains_var));
    ScopedRestore release([&C, &g] {
        alg_delete(C);
        alg_delete(g);
    });
    // A part that depends on another variable has no numeric value.
    alg_expr_node* probe = alg_copy(g);
    alg_expr_node* zero = alg_zero();
    alg_simple_subst(&probe, x, zero);
    alg_delete(zero);
    const bool otherVariable = alg_type_is_present(probe, TAG_SYMBOL);
    alg_delete(probe);
    if (otherVariable) return node;
    if (alg_expr_node* infinite = ni_log_divergence(g, node)) {
        alg_delete(node);
        alg_expr_node* c = C;
        C = nullptr;
        return ni_times(c, infinite);
    }
    alg_expr_node* withG = alg_copy(node);
    alg_delete(withG->first);
    withG->first = alg_copy(g);
    ScopedRestore releaseWithG([&withG] { alg_delete(withG); });
    // The points where g jumps split the interval; one that cannot be
    // located, a delta inside, or a failed search leaves the integral alone.
    alg_expr_node* points = nullptr;
    {
        alg_expr_node* probeNode = alg_copy(withG);
        if (probeNode->count == 5) alg_delete(alg_list_pop_last(probeNode));
        int unsure = 0;
        points = alg_check_discontinuous_numeric_integrate(probeNode, &unsure);
        alg_delete(probeNode);
        if (unsure || (points && points->tag == TAG_ERROR)) {
            const bool broke = points && alg_contains_error_number(points, 1);
            if (broke) {
                alg_delete(node);
                return points;
            }
            alg_delete(points);
            return node;
        }
    }
    if (points) points = alg_approximate(points);
    // The whole real line in two pieces, split at 1E-5.
    if (!points && ni_is_infinity(alg_operand(node, 3), CINFM) && ni_is_infinity(alg_operand(node, 4), CINFP)) {
        obcd split;
        Cal_setn_OBC(1, &split);
        Cal_shift_OBC(&split, -5);
        int status = 0;
        points = alg_create_unary(TAG_LIST, convert_OBCD_to_expression(split, &status));
    }
    // The points come in increasing order; bounds written downwards take
    // them the other way.
    const bool downwards = alg_expression_compare(alg_operand(node, 3), alg_operand(node, 4)) == 1;
    const int n = points ? points->count : 0;
    ScopedRestore releasePoints([&points] { alg_delete(points); });
    NiValue total;
    bool confirmed = true;
    const alg_expr_node* p = alg_operand(node, 3);
    for (int i = 1; i <= n + 1; ++i) {
        CASBreakCheck0();
        const alg_expr_node* q = i <= n ? alg_operand(points, downwards ? n + 1 - i : i) : alg_operand(node, 4);
        alg_expr_node* piece = ni_piece(withG, p, q);
        NiValue part;
        const int e = ni_core_value(piece, &part);
        if (alg_expr_node* failed = ni_failure(piece, e)) {
            if (failed == piece) {
                alg_delete(piece);
                return node;
            }
            alg_delete(node);
            return failed;
        }
        alg_delete(piece);
        ni_add(&total, part);
        confirmed = confirmed && part.confirmed;
        p = q;
    }
    total.confirmed = confirmed;
    ni_add_bound_errors(withG, &total);
    alg_expr_node* result = ni_result(C, total);
    if (!result) return node;
    alg_delete(node);
    return result;
}
