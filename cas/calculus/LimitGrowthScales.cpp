#include "cas/calculus/LimitGrowthScales.h"

#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/RewriteWalk.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/calculus/LimitMain.h"
#include "cas/calculus/Series.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "numbers/Primitives.h"

struct LimitScaleMemo {
    static constexpr size_t kMaxEntries = 256;
    struct Entry {
        alg_expr_node* e;
        alg_expr_node* x;
        std::array<uint8_t, 6> state;
        alg_expr_node* value; // null: no limit
        unsigned stops;
    };
    std::vector<Entry> entries;

    // Failed dispatches: f, x, a and d with the state, depth and pass.
    static constexpr size_t kMaxFailures = 128;
    struct Failure {
        alg_expr_node* f;
        alg_expr_node* x;
        alg_expr_node* a;
        alg_expr_node* d;
        std::array<int, 12> state;
        int nodes;
        unsigned stops;
    };
    std::vector<Failure> failures;

    ~LimitScaleMemo() {
        for (Entry& entry : entries) {
            alg_delete(entry.e);
            alg_delete(entry.x);
            alg_delete(entry.value);
        }
        for (Failure& failure : failures) {
            alg_delete(failure.f);
            alg_delete(failure.x);
            alg_delete(failure.a);
            alg_delete(failure.d);
        }
    }
};

namespace {

// The method calls the whole limit driver for the slower parts, which may
// come back here; two levels are enough for the towers met in practice and
// keep the time bounded.
constexpr int kMaxLevel = 2;
// At most this many different exponentials are compared.
constexpr size_t kMaxExponentials = 6;

bool gs_has(const alg_expr_node* e, const alg_expr_node* x) { return alg_contains_var(e, x); }

// The full limit of e (consumed) at +infinity, with every fallback; null
// when it is not found or is no value (an oscillation, an error).
alg_expr_node* gs_limit_uncached(alg_expr_node* e, const alg_expr_node* x) {
    alg_expr_node* node = alg_create_tagged(TAG_LIM, 0);
    alg_append(node, e);
    alg_append(node, alg_copy(x));
    alg_append(node, alg_infinity());
    alg_expr_node* r = alg_limit_main2(node);
    if (!r || alg_type_is_present(r, TAG_LIM) || alg_is_failure_marker(r) || alg_type_is_present(r, TAG_ERROR) ||
        alg_has_cos_or_sin_infinity(r) || alg_contains_var(r, x) || alg_limit_has_null_infinity(r) ||
        (alg_limit_has_infinity(r) && !alg_is_infinity(r) && !alg_is_minus_infinity(r)) ||
        (!get_complex_result_ok() && alg_type_is_present(r, TAG_COMPLEX))) {
        alg_delete(r);
        return nullptr;
    }
    return r;
}

// What a limit taken through the driver depends on besides e and x.
std::array<uint8_t, 6> gs_state() {
    const CasCalculusState& c = g_cas.calculus;
    return {c.limit_internal, c.limit_log_form, c.limit_sum_depth, c.limit_scale_level, c.limit_lhospital_sides,
            static_cast<uint8_t>(get_complex_result_ok() ? 1 : 0)};
}

// gs_limit_uncached through the memo of the outermost scope: the same
// expression in the same state has the same limit, and the depth stops it
// counted are counted again (callers read them to tell a failure for the
// depth).
alg_expr_node* gs_limit(alg_expr_node* e, const alg_expr_node* x) {
    LimitScaleMemo* memo = g_cas.calculus.limit_scale_memo;
    if (!memo) return gs_limit_uncached(e, x);
    const std::array<uint8_t, 6> state = gs_state();
    for (const LimitScaleMemo::Entry& entry : memo->entries)
        if (entry.state == state && alg_compare(entry.x, x) == 0 && alg_compare(entry.e, e) == 0) {
            alg_delete(e);
            g_cas.calculus.limit_depth_stops += entry.stops;
            return entry.value ? alg_copy(entry.value) : nullptr;
        }
    alg_expr_node* key = memo->entries.size() < LimitScaleMemo::kMaxEntries ? alg_copy(e) : nullptr;
    const unsigned stops = g_cas.calculus.limit_depth_stops;
    alg_expr_node* value = gs_limit_uncached(e, x);
    if (key) memo->entries.push_back({key, alg_copy(x), state, value ? alg_copy(value) : nullptr,
                                      g_cas.calculus.limit_depth_stops - stops});
    return value;
}

// The sign of a limit value (borrowed): -1, 0, 1, or 2 when not known.
int gs_value_sign(const alg_expr_node* v) {
    if (alg_is_infinity(v)) return 1;
    if (alg_is_minus_infinity(v)) return -1;
    if (alg_type_is_present(v, TAG_INFINITY)) return 2;
    alg_expr_node* a = alg_approximate(alg_copy(v));
    int s = 2;
    if (a && (a->tag == TAG_INTEGER || a->tag == TAG_RATIONAL || a->tag == TAG_REAL)) s = alg_numeric_sign(a);
    alg_delete(a);
    return s;
}

bool gs_leading_term(const alg_expr_node* F, const alg_expr_node* w, alg_expr_node** k, alg_expr_node** c,
                     bool atInfinity);
int gs_sign_by_scales(const alg_expr_node* e, const alg_expr_node* x);

int gs_eventual_sign(const alg_expr_node* e, const alg_expr_node* x);
alg_expr_node* gs_power_log(const alg_expr_node* p, const alg_expr_node* x);

// ln(q) for q (borrowed) a power b^k, or a product of such powers and
// positive numbers, whose exponents hold x and whose bases stay positive:
// the sum of the k*ln(b). Null for any other q.
alg_expr_node* gs_log_of_powers(const alg_expr_node* q, const alg_expr_node* x) {
    const int n = q->tag == TAG_TIMES ? q->count : 1;
    alg_expr_node* h = alg_zero();
    bool exponential = false;
    for (int i = 1; i <= n; ++i) {
        const alg_expr_node* f = q->tag == TAG_TIMES ? alg_operand(q, i) : q;
        alg_expr_node* g = nullptr;
        if (!gs_has(f, x)) {
            if (gs_value_sign(f) == 1) g = alg_evaluate(alg_create_unary(TAG_LN, alg_copy(f)));
        } else if (f->tag == TAG_POWER && f->count == 2 && gs_has(alg_operand(f, 2), x) &&
                   !alg_type_is_present(alg_operand(f, 2), TAG_COMPLEX) &&
                   (f->first->tag == TAG_E || gs_eventual_sign(f->first, x) == 1)) {
            g = gs_power_log(f, x);
            exponential = true;
        }
        if (!g) {
            alg_delete(h);
            return nullptr;
        }
        h = alg_expression_plus_expression(h, g);
    }
    if (!exponential) {
        alg_delete(h);
        return nullptr;
    }
    return alg_evaluate(h);
}

// The sign of u + v (borrowed) for large x where v = -u*q with q a
// positive product of powers as above: u*(1 - q) has the sign of u times
// that of -ln(q). (ln(x)^x - ln(x+1)^x is such a difference: its exponents
// grow alike, and the sign of the logarithm's difference decides, which the
// rates tell one scale up.) 2 when it cannot be told.
int gs_sign_of_power_difference(const alg_expr_node* e, const alg_expr_node* x) {
    if (e->tag != TAG_PLUS || e->count != 2) return 2;
    const alg_expr_node* u = e->first;
    const alg_expr_node* v = alg_operand(e, 2);
    alg_expr_node* q = alg_evaluate(alg_expression_divided_by_expression(
        alg_expression_times_expression(alg_minus_one(), alg_copy(v)), alg_copy(u)));
    alg_expr_node* h = gs_log_of_powers(q, x);
    alg_delete(q);
    if (!h) return 2;
    const int sh = gs_has(h, x) ? gs_sign_by_scales(h, x) : gs_value_sign(h);
    alg_delete(h);
    if (sh != 1 && sh != -1) return 2;
    const int su = gs_eventual_sign(u, x);
    if (su != 1 && su != -1) return 2;
    return -su * sh;
}

// The sign that e (borrowed) keeps for all large x: from its form where
// that tells (positive powers, products of parts of known signs,
// differences of powers), else from its limit where that is not 0, else
// from its leading terms. 2 when it cannot be told.
int gs_eventual_sign(const alg_expr_node* e, const alg_expr_node* x) {
    if (!gs_has(e, x)) return gs_value_sign(e);
    // The form first: each limit of the whole that fails costs the driver
    // every one of its fallbacks.
    if (e->tag == TAG_TIMES) {
        int sign = 1;
        for (int i = 1; i <= e->count && sign != 2; ++i) {
            const int s = gs_eventual_sign(alg_operand(e, i), x);
            sign = s == 1 || s == -1 ? sign * s : 2;
        }
        if (sign != 2) return sign;
    }
    if (e->tag == TAG_POWER && e->count == 2) {
        const alg_expr_node* k = alg_operand(e, 2);
        if (e->first->tag == TAG_E && !alg_type_is_present(k, TAG_COMPLEX)) return 1;
        if (alg_are_same(e->first, x)) return 1;
        // b^k = e^(k*ln(b)) for b > 0 and k real.
        if (!alg_type_is_present(k, TAG_COMPLEX) && (gs_has(k, x) || k->tag == TAG_INTEGER || k->tag == TAG_RATIONAL) &&
            gs_eventual_sign(e->first, x) == 1)
            return 1;
    }
    {
        const int s = gs_sign_of_power_difference(e, x);
        if (s == 1 || s == -1) return s;
    }
    if (alg_expr_node* l = gs_limit(alg_copy(e), x)) {
        const int s = gs_value_sign(l);
        alg_delete(l);
        if (s == 1 || s == -1) return s;
    }
    // The leading coefficient of the series at infinity, where it is a
    // number: e^(1/x) - 1 - 1/x ~ 1/(2x^2).
    alg_expr_node* k = nullptr;
    alg_expr_node* c = nullptr;
    int sign = 2;
    if (gs_leading_term(e, x, &k, &c, true) && !alg_contains_var(c, x)) sign = gs_value_sign(c);
    alg_delete(k);
    alg_delete(c);
    if (sign != 1 && sign != -1) sign = gs_sign_by_scales(e, x);
    return sign == 1 || sign == -1 ? sign : 2;
}

// The logarithm of a power whose exponent holds x (borrowed), or null.
alg_expr_node* gs_power_log(const alg_expr_node* p, const alg_expr_node* x) {
    if (p->tag != TAG_POWER || p->count != 2 || !gs_has(alg_operand(p, 2), x)) return nullptr;
    const alg_expr_node* k = alg_operand(p, 2);
    if (p->first->tag == TAG_E) return alg_copy(k);
    // (x^m)^k = e^(k*m*ln(x)) for x > 0 and m real, which the evaluator
    // does not take ln(x^m) to: (x^(3/x))^(x*ln(x)) is x^(3*ln(x)).
    const alg_expr_node* b = p->first;
    if (b->tag == TAG_POWER && b->count == 2 && alg_are_same(b->first, x) &&
        !alg_type_is_present(alg_operand(b, 2), TAG_COMPLEX))
        return alg_expression_times_expression(
            alg_copy(k), alg_expression_times_expression(alg_copy(alg_operand(b, 2)),
                                                         alg_evaluate(alg_create_unary(TAG_LN, alg_copy(x)))));
    return alg_expression_times_expression(alg_copy(k), alg_evaluate(alg_create_unary(TAG_LN, alg_copy(p->first))));
}

struct Exponential {
    alg_expr_node* g = nullptr;     // the exponent of e
    alg_expr_node* limit = nullptr; // its limit
    alg_expr_node* rate = nullptr;  // the limit of g/g0 (a rational number)
};

struct Scale {
    const alg_expr_node* x;
    std::vector<Exponential> exps;
    alg_expr_node* g0 = nullptr; // the logarithm of the fastest exponential
    alg_expr_node* w = nullptr;  // the variable standing for e^-g0
    bool failed = false;

    ~Scale() {
        for (auto& e : exps) {
            alg_delete(e.g);
            alg_delete(e.limit);
            alg_delete(e.rate);
        }
        alg_delete(g0);
    }

    Exponential* find(const alg_expr_node* g) {
        for (auto& e : exps)
            if (alg_compare(e.g, g) == 0) return &e;
        return nullptr;
    }
};

// Collects the exponentials of e (borrowed); false where e holds a part the
// method does not know (a trigonometric function, a factorial, abs...) or
// a power whose base is not known to be positive.
bool gs_collect(const alg_expr_node* e, Scale& s) {
    const alg_expr_node* x = s.x;
    if (!gs_has(e, x) || alg_are_same(e, x)) return true;
    switch (e->tag) {
    case TAG_PLUS:
    case TAG_TIMES:
    case TAG_LN:
        for (int i = 1; i <= e->count; ++i)
            if (!gs_collect(alg_operand(e, i), s)) return false;
        return true;
    case TAG_POWER: {
        if (e->count != 2 || !gs_collect(e->first, s) || !gs_collect(alg_operand(e, 2), s)) return false;
        if (!gs_has(alg_operand(e, 2), x)) return true;
        if (e->first->tag != TAG_E) {
            // b^k = e^(k*ln(b)) holds for b > 0 only.
            const int sign = gs_eventual_sign(e->first, x);
            if (sign != 1) return false;
        }
        alg_expr_node* g = gs_power_log(e, x);
        if (s.find(g)) {
            alg_delete(g);
            return true;
        }
        if (s.exps.size() >= kMaxExponentials) {
            alg_delete(g);
            return false;
        }
        Exponential entry;
        entry.g = g;
        s.exps.push_back(entry);
        return true;
    }
    default:
        return false;
    }
}

bool gs_is_rational(const alg_expr_node* v) { return v->tag == TAG_INTEGER || v->tag == TAG_RATIONAL; }

// Picks g0: an exponent tending to +infinity (or minus one tending to
// -infinity) against which every other exponent has a finite rate. False
// when there is none or a rate cannot be found exactly.
bool gs_choose_scale(Scale& s) {
    for (auto& e : s.exps) {
        e.limit = gs_limit(alg_copy(e.g), s.x);
        if (!e.limit) return false;
    }
    for (size_t c = 0; c < s.exps.size(); ++c) {
        const int sign = gs_value_sign(s.exps[c].limit);
        if (!alg_limit_is_infinity(s.exps[c].limit) || (sign != 1 && sign != -1)) continue;
        alg_expr_node* g0 = alg_expression_times_expression(alg_from_long(sign), alg_copy(s.exps[c].g));
        bool faster = false; // another exponent grows faster than this one
        bool ok = true;
        for (auto& e : s.exps) {
            alg_delete(e.rate);
            e.rate = nullptr;
            if (!alg_limit_is_infinity(e.limit)) {
                e.rate = alg_zero();
                continue;
            }
            alg_expr_node* r = gs_limit(alg_expression_divided_by_expression(alg_copy(e.g), alg_copy(g0)), s.x);
            if (r && alg_limit_is_infinity(r)) {
                alg_delete(r);
                faster = true;
                break;
            }
            if (!r || !gs_is_rational(r)) {
                alg_delete(r);
                ok = false;
                break;
            }
            e.rate = r;
        }
        if (faster) {
            alg_delete(g0);
            continue;
        }
        if (!ok) {
            alg_delete(g0);
            return false;
        }
        // The slowest of the fastest rate becomes the unit, so that the
        // powers of w are whole where they can be (e^(2x) beside e^x).
        alg_expr_node* u = nullptr;
        for (auto& e : s.exps) {
            if (alg_is_numeric_zero(e.rate)) continue;
            alg_expr_node* m = alg_expression_times_expression(alg_from_long(alg_numeric_sign(e.rate)), alg_copy(e.rate));
            if (!u || alg_numeric_compare(m, u) == 2) std::swap(u, m);
            alg_delete(m);
        }
        // Rates that are not whole multiples of it (e^(3x/2) beside e^(2x))
        // share a smaller unit, a few times smaller, where there is one: the
        // series in w take whole powers far more often than fractional ones.
        for (int32_t split = 1; split <= 12; ++split) {
            bool whole = true;
            for (const auto& e : s.exps) {
                alg_expr_node* r = alg_expression_divided_by_expression(
                    alg_expression_times_expression(alg_copy(e.rate), alg_from_long(split)), alg_copy(u));
                whole = r->tag == TAG_INTEGER;
                alg_delete(r);
                if (!whole) break;
            }
            if (whole) {
                if (split > 1) u = alg_expression_divided_by_expression(u, alg_from_long(split));
                break;
            }
        }
        for (auto& e : s.exps) e.rate = alg_expression_divided_by_expression(e.rate, alg_copy(u));
        s.g0 = alg_expression_times_expression(g0, u);
        return true;
    }
    return false;
}

// The leading term c*w^k of the series of F (borrowed) in w about 0 from
// above; false when the series is not found.
bool gs_leading_term(const alg_expr_node* F, const alg_expr_node* w, alg_expr_node** k, alg_expr_node** c,
                     bool atInfinity) {
    // Terms that cancel leave nothing below the first orders: a few higher
    // ones are tried.
    for (int n : {1, 4, 8}) {
        alg_expr_node* series =
            alg_series_make(alg_minus_infinity(), alg_copy(w), atInfinity ? alg_infinity() : alg_zero(),
                            alg_create_tagged(TAG_LIST, 0), alg_copy(F), atInfinity ? nullptr : alg_one());
        int flag = 0;
        series = alg_series_extend(series, n, &flag);
        if (alg_series_failed(series) || series->tag != TAG_TAYLOR) {
            alg_delete(series);
            return false;
        }
        const alg_expr_node* list = alg_operand(series, 4);
        const long reached = alg_series_order(series);
        const alg_expr_node* low = list->count > 0 ? alg_operand(list, list->count) : nullptr;
        // Only terms below the reached order are known: a higher one may
        // still change (e^(x^2) - 1 - x^2 shows x^2 at order 1).
        bool known = low && gs_is_rational(low->first) && reached != LONG_MIN;
        if (known && reached != LONG_MAX) {
            if (reached > 30000 || reached < -30000) {
                alg_delete(series);
                return false;
            }
            alg_expr_node* bound = alg_from_long(static_cast<int32_t>(reached));
            known = alg_numeric_compare(low->first, bound) == 2;
            alg_delete(bound);
        }
        if (!known) {
            alg_delete(series);
            continue;
        }
        const alg_expr_node* e = low->first;
        const alg_expr_node* coefficient = alg_operand(low, 2);
        const bool ok = gs_is_rational(e) && !alg_contains_var(coefficient, w) &&
                        !alg_type_is_present(coefficient, TAG_ERROR) && !alg_is_numeric_zero(coefficient) &&
                        (get_complex_result_ok() || !alg_is_explicitly_complex(coefficient));
        if (ok) {
            *k = alg_copy(e);
            *c = alg_copy(coefficient);
        }
        alg_delete(series);
        return ok;
    }
    return false;
}

// e (borrowed) with the exponentials of the fastest rate written through w
// and the logarithms of parts that hold w split at their leading power;
// s.failed is set where that cannot be done.
alg_expr_node* gs_rewrite(const alg_expr_node* e, Scale& s) {
    const alg_expr_node* x = s.x;
    if (s.failed || !gs_has(e, x) || alg_are_same(e, x)) return alg_copy(e);
    if (alg_expr_node* g = gs_power_log(e, x)) {
        const Exponential* entry = s.find(g);
        alg_expr_node* G = gs_rewrite(g, s);
        alg_delete(g);
        if (!entry || !entry->rate) {
            s.failed = true;
            return G;
        }
        if (alg_is_numeric_zero(entry->rate)) return alg_expression_to_power(alg_e(), G);
        // e^g = e^(g - L*g0) * w^-L.
        alg_expr_node* rest = alg_expression_minus_expression(
            G, alg_expression_times_expression(alg_copy(entry->rate), alg_copy(s.g0)));
        return alg_expression_times_expression(
            alg_expression_to_power(alg_e(), rest),
            alg_expression_to_power(alg_copy(s.w), alg_expression_times_expression(alg_minus_one(),
                                                                                     alg_copy(entry->rate))));
    }
    if (e->tag == TAG_LN && e->count == 1) {
        alg_expr_node* H = gs_rewrite(e->first, s);
        if (s.failed || !alg_contains_var(H, s.w)) return alg_evaluate(alg_create_unary(TAG_LN, H));
        // ln(H) = ln(c) + k*ln(w) + ln(H/(c*w^k)) with ln(w) = -g0, where
        // H ~ c*w^k and c > 0 for large x.
        alg_expr_node* k = nullptr;
        alg_expr_node* c = nullptr;
        if (!gs_leading_term(H, s.w, &k, &c, false) || gs_eventual_sign(c, x) != 1) {
            alg_delete(k);
            alg_delete(c);
            s.failed = true;
            return H;
        }
        // A sum is divided term by term, so that the unit stays a sum
        // tending to 1: the quotient as a whole may come back as a product
        // whose logarithm the evaluator splits into logarithms of a pole and
        // of a power of w (ln(1 + w^-2) + ln(w^2) for 1 + w^2), which no
        // series in w takes.
        alg_expr_node* unit = nullptr;
        if (H->tag == TAG_PLUS) {
            unit = alg_create_tagged(TAG_PLUS, 0);
            for (int i = 1; i <= H->count; ++i)
                alg_append(unit, alg_evaluate(alg_expression_divided_by_expression(
                                     alg_copy(alg_operand(H, i)),
                                     alg_expression_times_expression(
                                         alg_copy(c), alg_expression_to_power(alg_copy(s.w), alg_copy(k))))));
            alg_delete(H);
            unit = alg_evaluate(unit);
        } else {
            unit = alg_expression_divided_by_expression(
                H, alg_expression_times_expression(alg_copy(c), alg_expression_to_power(alg_copy(s.w), alg_copy(k))));
        }
        // A unit free of w is H's leading term over itself: 1, however the
        // quotient of its coefficients came back (1/c - q/c for c = 1 - q).
        if (!alg_contains_var(unit, s.w)) {
            alg_delete(unit);
            unit = alg_one();
        }
        alg_expr_node* lead = alg_expression_minus_expression(alg_evaluate(alg_create_unary(TAG_LN, c)),
                                                              alg_expression_times_expression(k, alg_copy(s.g0)));
        return alg_expression_plus_expression(lead, alg_evaluate(alg_create_unary(TAG_LN, unit)));
    }
    alg_expr_node* r = alg_copy(e);
    for (int i = 1; i <= r->count; ++i) {
        alg_expr_node** slot = rw_slot(r, i);
        alg_expr_node* n = gs_rewrite(*slot, s);
        alg_delete(*slot);
        *slot = n;
    }
    r->flags = static_cast<uint8_t>(r->flags & ~ALG_FINAL);
    return alg_evaluate(r);
}

// 1 when a logarithm of a part with x occurs in e.
bool gs_has_log_of(const alg_expr_node* e, const alg_expr_node* x) {
    if (!e || alg_is_leaf(e) || !gs_has(e, x)) return false;
    if (e->tag == TAG_LN) return true;
    for (int i = 1; i <= e->count; ++i)
        if (gs_has_log_of(alg_operand(e, i), x)) return true;
    return false;
}

// 1 when g (borrowed) is x^p*r with p > 0 and r tending to a positive
// number or to +infinity, so that ln(x)/g -> 0 as ln(x)/x^p does: the
// whole quotient's limit, which the rules find slowly, is not needed then.
bool gs_outgrows_log(const alg_expr_node* g, const alg_expr_node* x) {
    const int n = g->tag == TAG_TIMES ? g->count : 1;
    bool power = false;
    alg_expr_node* rest = alg_one();
    for (int i = 1; i <= n; ++i) {
        const alg_expr_node* f = g->tag == TAG_TIMES ? alg_operand(g, i) : g;
        const bool xPower = alg_are_same(f, x) ||
                            (f->tag == TAG_POWER && f->count == 2 && alg_are_same(f->first, x) &&
                             gs_is_rational(alg_operand(f, 2)) && alg_numeric_sign(alg_operand(f, 2)) == 1);
        if (xPower && !power) {
            power = true;
            continue;
        }
        rest = alg_expression_times_expression(rest, alg_copy(f));
    }
    if (!power) {
        alg_delete(rest);
        return false;
    }
    if (!gs_has(rest, x)) {
        const bool positive = gs_value_sign(rest) == 1;
        alg_delete(rest);
        return positive;
    }
    alg_expr_node* l = gs_limit(rest, x);
    const bool grows = l && (alg_is_infinity(l) || (!alg_limit_has_infinity(l) && gs_value_sign(l) == 1));
    alg_delete(l);
    return grows;
}

// The leading term c*w^k of f (borrowed) in the scale of its fastest
// exponential: the sign of k in *ks and c; false when it is not found.
// Without such an exponential x = e^t moves every part one scale up (ln(x)
// becomes t), where the exponentials decide; each move takes one logarithm
// off, so a few suffice.
bool gs_leading(const alg_expr_node* f, const alg_expr_node* x, int level, int moves, int* ks, alg_expr_node** c) {
    Scale s;
    s.x = x;
    if (!gs_collect(f, s)) return false;
    if (s.exps.empty() || !gs_choose_scale(s)) {
        if (!gs_has_log_of(f, x) || moves >= 3) return false;
        for (auto& e : s.exps)
            if (!e.limit || alg_limit_is_infinity(e.limit)) return false;
        alg_expr_node* up = alg_copy(f);
        alg_expr_node* ex = alg_expression_to_power(alg_e(), alg_copy(x));
        alg_simple_subst_and_eval(&up, x, ex);
        alg_delete(ex);
        const bool found = gs_leading(up, x, level, moves + 1, ks, c);
        alg_delete(up);
        return found;
    }
    // The slower parts must include x itself: ln(x)/g0 -> 0.
    if (!gs_outgrows_log(s.g0, x)) {
        alg_expr_node* r = gs_limit(
            alg_expression_divided_by_expression(alg_evaluate(alg_create_unary(TAG_LN, alg_copy(x))), alg_copy(s.g0)),
            x);
        const bool slower = r && alg_is_numeric_zero(r);
        alg_delete(r);
        if (!slower) return false;
    }
    char name[9];
    std::snprintf(name, sizeof name, "_wscale%d", level % 10);
    s.w = exCreateSymbol(name);
    alg_protect(s.w);
    alg_expr_node* w = s.w;
    ScopedRestore release([w] {
        alg_unprotect(w);
        alg_delete(w);
    });
    alg_expr_node* F = gs_rewrite(f, s);
    alg_expr_node* k = nullptr;
    const bool found = !s.failed && gs_leading_term(F, w, &k, c, false);
    alg_delete(F);
    if (found) *ks = alg_numeric_sign(k);
    alg_delete(k);
    return found;
}

// 1 when f (borrowed) is a power whose base and exponent both hold x,
// other than a power of e.
bool gs_is_tower(const alg_expr_node* f, const alg_expr_node* x) {
    return f->tag == TAG_POWER && f->count == 2 && f->first->tag != TAG_E && gs_has(f->first, x) &&
           gs_has(alg_operand(f, 2), x);
}

bool gs_has_tower(const alg_expr_node* e, const alg_expr_node* x) {
    if (alg_is_leaf(e) || !gs_has(e, x)) return false;
    if (gs_is_tower(e, x)) return true;
    for (int i = 1; i <= e->count; ++i)
        if (gs_has_tower(alg_operand(e, i), x)) return true;
    return false;
}

// b1^k1*b2^k2 (borrowed) as one power of k1 and a rest where k2 = r*k1 + d
// for a rational r and a d free of x: (b1*b2^r)^k1 * b2^d, for bases that
// stay positive. Null where the exponents are not so related.
alg_expr_node* gs_merge_two_towers(const alg_expr_node* p1, const alg_expr_node* p2, const alg_expr_node* x) {
    const alg_expr_node* k1 = alg_operand(p1, 2);
    const alg_expr_node* k2 = alg_operand(p2, 2);
    alg_expr_node* r = alg_evaluate(alg_expression_divided_by_expression(alg_copy(k2), alg_copy(k1)));
    // The power of the smaller exponent goes inside, so that the base
    // takes a whole power: (x^2+1)^x/x^(2x) is ((x^2+1)/x^2)^x, not
    // ((x^2+1)^(-1/2)*x)^(-2x).
    if (r->tag == TAG_RATIONAL) {
        alg_expr_node* inverse = alg_evaluate(alg_expression_divided_by_expression(alg_one(), alg_copy(r)));
        const bool whole = inverse->tag == TAG_INTEGER;
        alg_delete(inverse);
        if (whole) {
            alg_delete(r);
            return gs_merge_two_towers(p2, p1, x);
        }
    }
    alg_expr_node* d = nullptr;
    if (!gs_is_rational(r)) {
        alg_delete(r);
        r = nullptr;
        // r = 1 or -1 with a constant left over: x^(x+3)/(x+3)^x.
        for (int32_t sign : {-1, 1}) {
            alg_expr_node* left = alg_evaluate(alg_expression_minus_expression(
                alg_copy(k2), alg_expression_times_expression(alg_from_long(sign), alg_copy(k1))));
            if (!gs_has(left, x) && gs_is_rational(left)) {
                r = alg_from_long(sign);
                d = left;
                break;
            }
            alg_delete(left);
        }
        if (!r) return nullptr;
    }
    if (alg_is_numeric_zero(r) || gs_eventual_sign(p1->first, x) != 1 || gs_eventual_sign(p2->first, x) != 1) {
        alg_delete(r);
        alg_delete(d);
        return nullptr;
    }
    alg_expr_node* base = alg_expression_times_expression(alg_copy(p1->first),
                                                          alg_expression_to_power(alg_copy(p2->first), r));
    alg_expr_node* merged = alg_create_binary_nonnumber(TAG_POWER, base, alg_copy(k1));
    if (d) merged = alg_create_binary_nonnumber(TAG_TIMES, merged, alg_create_binary_nonnumber(TAG_POWER, alg_copy(p2->first), d));
    return merged;
}

// e (borrowed) with the towers of each product that grow at one rate
// merged into one power, products over sums that hold towers distributed
// first; *changed tells whether anything merged. The rates cannot tell
// such towers apart: x^(x+3)/(x+3)^x is (x/(x+3))^(x+3)*(x+3)^3, in
// the slower scale of its quotient, ((x^2+2x)^x - ln(x)^x)/x^(2x) a sum of
// such quotients.
alg_expr_node* gs_merge_towers(const alg_expr_node* e, const alg_expr_node* x, bool* changed) {
    if (alg_is_leaf(e) || !gs_has(e, x)) return alg_copy(e);
    if (e->tag == TAG_PLUS) {
        alg_expr_node* r = alg_create_tagged(TAG_PLUS, 0);
        for (int i = 1; i <= e->count; ++i) alg_append(r, gs_merge_towers(alg_operand(e, i), x, changed));
        return r;
    }
    if (e->tag != TAG_TIMES) {
        // Inside other functions too: ln(1 - x^x/(x+1/2)^x).
        alg_expr_node* r = alg_copy(e);
        bool merged = false;
        for (int i = 1; i <= r->count; ++i) {
            alg_expr_node** slot = rw_slot(r, i);
            alg_expr_node* n = gs_merge_towers(*slot, x, &merged);
            alg_delete(*slot);
            *slot = n;
        }
        if (merged) {
            *changed = true;
            r->flags = static_cast<uint8_t>(r->flags & ~ALG_FINAL);
        }
        return r;
    }
    // Towers outside a sum of towers go into each of its terms.
    int sum = 0;
    int towers = 0;
    for (int i = 1; i <= e->count; ++i) {
        const alg_expr_node* f = alg_operand(e, i);
        if (gs_is_tower(f, x)) ++towers;
        if (!sum && f->tag == TAG_PLUS && gs_has_tower(f, x)) sum = i;
    }
    if (sum && towers) {
        alg_expr_node* rest = alg_one();
        for (int i = 1; i <= e->count; ++i)
            if (i != sum) rest = alg_create_binary_nonnumber(TAG_TIMES, rest, alg_copy(alg_operand(e, i)));
        const alg_expr_node* s = alg_operand(e, sum);
        alg_expr_node* r = alg_create_tagged(TAG_PLUS, 0);
        for (int i = 1; i <= s->count; ++i) {
            alg_expr_node* term = alg_evaluate(alg_create_binary_nonnumber(TAG_TIMES, alg_copy(alg_operand(s, i)), alg_copy(rest)));
            bool merged = false;
            alg_expr_node* t = gs_merge_towers(term, x, &merged);
            alg_delete(term);
            alg_append(r, t);
            if (merged) *changed = true;
        }
        alg_delete(rest);
        return r;
    }
    if (towers < 2) return alg_copy(e);
    std::vector<alg_expr_node*> factors;
    for (int i = 1; i <= e->count; ++i) factors.push_back(alg_copy(alg_operand(e, i)));
    for (size_t i = 0; i < factors.size(); ++i) {
        for (size_t j = i + 1; j < factors.size() && factors[i] && gs_is_tower(factors[i], x); ++j) {
            if (!factors[j] || !gs_is_tower(factors[j], x)) continue;
            if (alg_expr_node* m = gs_merge_two_towers(factors[i], factors[j], x)) {
                alg_delete(factors[i]);
                alg_delete(factors[j]);
                factors[j] = nullptr;
                factors[i] = nullptr;
                factors.push_back(m);
                *changed = true;
                break;
            }
        }
    }
    alg_expr_node* r = alg_create_tagged(TAG_TIMES, 0);
    for (alg_expr_node* f : factors)
        if (f) alg_append(r, f);
    return r;
}

alg_expr_node* gs_limit_by_scales(const alg_expr_node* f, const alg_expr_node* x, int level) {
    // Towers of one rate merged first: their quotient grows slower than
    // either, which the rates alone do not see.
    {
        bool changed = false;
        alg_expr_node* merged = gs_merge_towers(f, x, &changed);
        if (changed) {
            merged = alg_evaluate(merged);
            if (alg_compare(merged, f) != 0) {
                if (alg_expr_node* l = gs_limit(merged, x)) return l;
            } else {
                alg_delete(merged);
            }
        } else {
            alg_delete(merged);
        }
    }
    // A power b^k is e^g with g = k*ln(b) (b > 0 checked by the collection):
    // its limit is e to the limit of g.
    if (alg_expr_node* g = gs_power_log(f, x)) {
        Scale s;
        s.x = x;
        if (!gs_collect(f, s)) {
            alg_delete(g);
            return nullptr;
        }
        alg_expr_node* l = gs_limit(g, x);
        if (!l) return nullptr;
        if (alg_is_infinity(l)) {
            alg_delete(l);
            return alg_infinity();
        }
        if (alg_is_minus_infinity(l)) {
            alg_delete(l);
            return alg_zero();
        }
        return alg_expression_to_power(alg_e(), l);
    }
    int ks = 0;
    alg_expr_node* c = nullptr;
    if (!gs_leading(f, x, level, 0, &ks, &c)) return nullptr;
    // The coefficient grows or decays slower than any power of w: w^k
    // decides unless k is 0.
    if (ks > 0) {
        alg_delete(c);
        return alg_zero();
    }
    if (ks == 0) {
        // Where the coefficient's limit is not found, it may hold towers of
        // one rate again, the quotient of those the rate took out.
        bool changed = false;
        alg_expr_node* merged = gs_merge_towers(c, x, &changed);
        alg_expr_node* l = gs_limit(c, x);
        if (!l && changed) {
            merged = alg_evaluate(merged);
            l = gs_limit(merged, x);
        } else {
            alg_delete(merged);
        }
        return l;
    }
    const int sign = gs_eventual_sign(c, x);
    alg_delete(c);
    if (sign == 1) return alg_infinity();
    if (sign == -1) return alg_minus_infinity();
    return nullptr;
}

// The sign of e (borrowed) for large x from its leading term in its own
// scale (1 - e^(-e^(-x)) ~ e^(-x)): one level beyond the limits, since it
// is asked only where a limit is 0. 2 when not found.
int gs_sign_by_scales(const alg_expr_node* e, const alg_expr_node* x) {
    const int level = g_cas.calculus.limit_scale_level;
    if (level > kMaxLevel) return 2;
    g_cas.calculus.limit_scale_level = static_cast<uint8_t>(level + 1);
    ScopedRestore restore([level] { g_cas.calculus.limit_scale_level = static_cast<uint8_t>(level); });
    int ks = 0;
    alg_expr_node* c = nullptr;
    if (!gs_leading(e, x, level, 0, &ks, &c)) return 2;
    const int sign = gs_eventual_sign(c, x);
    alg_delete(c);
    return sign;
}

} // namespace

alg_expr_node* alg_limit_by_growth_scales(const alg_expr_node* f, const alg_expr_node* x) {
    const int level = g_cas.calculus.limit_scale_level;
    if (level >= kMaxLevel) return nullptr;
    g_cas.calculus.limit_scale_level = static_cast<uint8_t>(level + 1);
    ScopedRestore restore([level] { g_cas.calculus.limit_scale_level = static_cast<uint8_t>(level); });
    return gs_limit_by_scales(f, x, level);
}

namespace {

// Dispatches of fewer nodes are not kept: they fail quickly, and most
// calls are of such parts.
constexpr int kFailureMinNodes = 24;
// Nor larger ones than the rules take (sums stop at 300).
constexpr int kFailureMaxNodes = 300;

// What a dispatch depends on besides its arguments, its depth and pass: the
// driver's state and the modes the rules set on the way.
std::array<int, 12> lf_state(int depth, int pass) {
    const CasCalculusState& c = g_cas.calculus;
    return {c.limit_internal,
            c.limit_log_form,
            c.limit_sum_depth,
            c.limit_scale_level,
            c.limit_lhospital_sides,
            get_complex_result_ok() ? 1 : 0,
            get_decimal_calc_ok(),
            alg_get_obcd_mode(),
            get_not_eval_piecewise(),
            g_cas.system.integrated_heaviside,
            depth,
            pass};
}

} // namespace

bool alg_limit_failure_memo_on(const alg_expr_node* f) {
    return g_cas.calculus.limit_scale_memo && alg_nodecount(f) >= kFailureMinNodes &&
           alg_nodecount(f) <= kFailureMaxNodes;
}

int alg_limit_failure_known(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* a,
                            const alg_expr_node* d, int depth, int pass) {
    LimitScaleMemo* memo = g_cas.calculus.limit_scale_memo;
    if (!memo || memo->failures.empty()) return 0;
    const int nodes = alg_nodecount(f);
    const std::array<int, 12> state = lf_state(depth, pass);
    for (const LimitScaleMemo::Failure& failure : memo->failures)
        if (failure.nodes == nodes && failure.state == state && alg_compare(failure.f, f) == 0 &&
            alg_compare(failure.x, x) == 0 && alg_compare(failure.a, a) == 0 && alg_compare(failure.d, d) == 0) {
            g_cas.calculus.limit_depth_stops += failure.stops;
            return 1;
        }
    return 0;
}

void alg_limit_note_failure(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* a,
                            const alg_expr_node* d, int depth, int pass, unsigned stops) {
    LimitScaleMemo* memo = g_cas.calculus.limit_scale_memo;
    if (!memo || memo->failures.size() >= LimitScaleMemo::kMaxFailures) return;
    memo->failures.push_back({alg_copy(f), alg_copy(x), alg_copy(a), alg_copy(d), lf_state(depth, pass),
                              alg_nodecount(f), stops});
}

LimitScaleMemoScope::LimitScaleMemoScope() : owner_(!g_cas.calculus.limit_scale_memo) {
    if (owner_) g_cas.calculus.limit_scale_memo = new LimitScaleMemo;
}

LimitScaleMemoScope::~LimitScaleMemoScope() {
    if (!owner_) return;
    delete g_cas.calculus.limit_scale_memo;
    g_cas.calculus.limit_scale_memo = nullptr;
}
