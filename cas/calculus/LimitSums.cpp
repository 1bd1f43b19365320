// Limits of sums term by term: finite values add, an infinite or
// oscillating limit absorbs bounded ones (the sign marks record the side
// of zero on which the sum stays), opposite infinities go through the
// product of the first term and the rest over it.
#include "cas/algebra/Builders.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/calculus/LimitRewrites.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/linalg/ListOps.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/FactorLite.h"

namespace {

int ls_is_real_number(const alg_expr_node* e) {
    return e && (e->tag == TAG_INTEGER || e->tag == TAG_RATIONAL || e->tag == TAG_REAL);
}

int ls_kind(const alg_expr_node* l) {
    if (alg_has_cos_or_sin_infinity(l)) return 2;
    if (alg_limit_has_infinity(l)) return 1;
    return 0;
}

int ls_complex_point(const alg_expr_node* a, const alg_expr_node* d) {
    return alg_type_is_present(a, TAG_COMPLEX) || alg_type_is_present(d, TAG_COMPLEX);
}

int ls_is_bounded_function(int tag) {
    return tag == TAG_SIGNUM || tag == TAG_SIN || tag == TAG_COS || tag == TAG_ARCTAN || tag == TAG_TANH;
}

alg_expr_node* ls_with_undefined(alg_expr_node* l) {
    if (alg_has_cos_or_sin_infinity_inden(l)) return alg_make_error_expression(l, 251);
    return l;
}

bool ls_signed_infinity(const alg_expr_node* e) { return alg_is_infinity(e) || alg_is_minus_infinity(e); }

// B absorbed by the dominant limit G; both consumed.
alg_expr_node* ls_absorb(alg_expr_node* g, alg_expr_node* b) {
    bool negativeDivisor = false;
    if (g->tag == TAG_TIMES) {
        int markers = 0;
        for (int i = 1; i <= g->count; ++i)
            if (alg_is_oscillation_marker(alg_operand(g, i))) ++markers;
        if (markers == 1) {
            alg_expr_node* marker = nullptr;
            alg_expr_node* rest = alg_one();
            while (g->count > 0) {
                alg_expr_node* op = alg_list_pop(g);
                if (!marker && alg_is_oscillation_marker(op))
                    marker = op;
                else
                    rest = alg_expression_times_expression(rest, op);
            }
            alg_delete(g);
            g = marker;
            negativeDivisor = alg_limit_sign_of(rest) == -1;
            b = alg_expression_divided_by_expression(b, rest);
        }
    }
    // The side of zero is the same whichever infinity the argument tends to
    // (sin(1/x) from below tends to sin(-inf)).
    if (alg_is_oscillation_marker(g) && ls_signed_infinity(g->first)) {
        const uint8_t mark = alg_sign_mark(g);
        alg_expr_node* minusOne = alg_minus_one();
        alg_expr_node* one = alg_one();
        const bool below = ls_is_real_number(b) && alg_numeric_compare(b, minusOne) == 2;
        const bool above = ls_is_real_number(b) && alg_numeric_compare(b, one) == 1;
        alg_delete(minusOne);
        alg_delete(one);
        if (mark == ALG_SIGN_NEGATIVE) {
            if (!below) alg_set_sign_mark(g, 0);
        } else if (mark == ALG_SIGN_POSITIVE) {
            if (!above) alg_set_sign_mark(g, 0);
        } else if (above) {
            alg_set_sign_mark(g, negativeDivisor ? ALG_SIGN_NEGATIVE : ALG_SIGN_POSITIVE);
        } else if (below) {
            alg_set_sign_mark(g, negativeDivisor ? ALG_SIGN_POSITIVE : ALG_SIGN_NEGATIVE);
        }
    } else if (g->tag == TAG_POWER && alg_is_oscillation_marker(g->first) && ls_signed_infinity(g->first->first)) {
        const alg_expr_node* k = alg_operand(g, 2);
        bool even = false;
        if (k->tag == TAG_INTEGER) even = (alg_integer_of(k)->digit[0] & 1) == 0;
        if (k->tag == TAG_RATIONAL && k->first->tag == TAG_INTEGER) even = (alg_integer_of(k->first)->digit[0] & 1) == 0;
        if (even && alg_is_positive_real_nonzero(b)) alg_set_sign_mark(g->first, ALG_SIGN_POSITIVE);
    }
    alg_delete(b);
    return g;
}

alg_expr_node* ls_sum(alg_expr_node* q, alg_expr_node* r, int fq, int hr) {
    if (fq == 2 && hr == 2) {
        alg_delete(q);
        return alg_make_error_expression(r, 251);
    }
    alg_expr_node* s = alg_expression_plus_expression(q, r);
    return s;
}

// A factor that oscillates without a limit: sin or cos (or a positive
// whole power of one) of an argument that tends to an infinity.
bool ls_is_wave(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* a, const alg_expr_node* d,
                int depth, int pass) {
    if (f->tag == TAG_POWER && f->count == 2 && alg_operand(f, 2)->tag == TAG_INTEGER &&
        alg_numeric_sign(alg_operand(f, 2)) > 0)
        f = f->first;
    if ((f->tag != TAG_SIN && f->tag != TAG_COS) || f->count != 1 || !alg_contains_var(f, x)) return false;
    alg_expr_node* l = alg_limit_of_copy(f->first, x, a, d, depth, pass);
    const bool infinite = !alg_limit_unusable(l) && alg_limit_is_infinity(l);
    alg_delete(l);
    return infinite;
}

// The terms of the sum s (borrowed) grouped by their oscillating factors:
// a sum of products (coefficient)·(factors), unevaluated; null when no two
// terms share their oscillating factors.
alg_expr_node* ls_group_by_waves(const alg_expr_node* s, const alg_expr_node* x, const alg_expr_node* a,
                                 const alg_expr_node* d, int depth, int pass) {
    alg_expr_node* keys = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* coefficients = alg_create_tagged(TAG_LIST, 0);
    bool shared = false;
    for (int i = 1; i <= s->count; ++i) {
        const alg_expr_node* term = alg_operand(s, i);
        alg_expr_node* key = alg_one();
        alg_expr_node* rest = alg_one();
        const int n = term->tag == TAG_TIMES ? term->count : 1;
        for (int j = 1; j <= n; ++j) {
            const alg_expr_node* f = term->tag == TAG_TIMES ? alg_operand(term, j) : term;
            if (ls_is_wave(f, x, a, d, depth, pass))
                key = alg_expression_times_expression(key, alg_copy(f));
            else
                rest = alg_expression_times_expression(rest, alg_copy(f));
        }
        int found = 0;
        for (int k = 1; k <= keys->count && !found; ++k)
            if (alg_compare(alg_operand(keys, k), key) == 0) found = k;
        if (found && !alg_is_numeric_one(key)) {
            alg_expr_node** slot = &coefficients->first;
            alg_link_node* cell = coefficients->rest;
            for (int k = 2; k <= found; ++k) {
                slot = &cell->operand;
                cell = cell->next;
            }
            *slot = alg_expression_plus_expression(*slot, rest);
            alg_delete(key);
            shared = true;
        } else {
            alg_append(keys, key);
            alg_append(coefficients, rest);
        }
    }
    if (!shared) {
        alg_delete(keys);
        alg_delete(coefficients);
        return nullptr;
    }
    alg_expr_node* grouped = alg_create_tagged(TAG_PLUS, 0);
    while (keys->count > 0) {
        alg_expr_node* key = alg_list_pop(keys);
        alg_expr_node* c = alg_list_pop(coefficients);
        if (alg_is_numeric_one(key) || alg_is_numeric_zero(c)) {
            alg_delete(key);
            alg_append(grouped, c);
        } else {
            alg_append(grouped, alg_create_binary_nonnumber(TAG_TIMES, c, key));
        }
    }
    alg_delete(keys);
    alg_delete(coefficients);
    return grouped;
}

// t1 (1 + t2/t1 + ...) for the terms of a sum (borrowed).
alg_expr_node* alg_limit_times_from_plus(const alg_expr_node* terms) {
    const alg_expr_node* t1 = terms->first;
    alg_expr_node* inner = alg_one();
    for (int i = 2; i <= terms->count; ++i)
        inner = alg_expression_plus_expression(
            inner, alg_expression_divided_by_expression(alg_copy(alg_operand(terms, i)), alg_copy(t1)));
    return alg_create_binary_nonnumber(TAG_TIMES, alg_copy(t1), inner);
}

// The limit of one term (borrowed). A grouped term, a product of the
// oscillating factors and their coefficient, goes to the product rule as it
// stands: expanded, it would be the terms it was grouped from.
alg_expr_node* ls_term_limit(const alg_expr_node* term, const alg_expr_node* x, const alg_expr_node* a,
                             const alg_expr_node* d, int depth, int pass, bool grouped) {
    if (grouped && term->tag == TAG_TIMES)
        return alg_limit_TIMES(alg_copy(term), alg_copy(x), alg_copy(a), alg_copy(d), depth, pass);
    alg_expr_node* t = alg_is_frac_and_power_x(alg_copy(term), x);
    if (alg_is_infinity(a)) t = alg_is_frac_and_power_x(alg_factorial_convert_power_hack(t, x), x);
    return alg_limit_dispatch(t, alg_copy(x), alg_copy(a), alg_copy(d), depth, pass);
}

// Where oscillating limits met in a sum: two of them, or one that is not
// bounded beside an infinity, which was taken to win.
struct LsWaves {
    bool two = false;
    bool unbounded = false;
};

// The limit of the terms from index `from` on (terms borrowed), noting in
// *waves where oscillations met.
alg_expr_node* alg_limit_bigplus(const alg_expr_node* terms, int from, const alg_expr_node* x, const alg_expr_node* a,
                                 const alg_expr_node* d, int depth, int pass, bool grouped, LsWaves* waves) {
    CASBreakCheck0();
    if (from > terms->count) return alg_zero();
    alg_expr_node* q = ls_term_limit(alg_operand(terms, from), x, a, d, depth, pass, grouped);
    if (!alg_limit_failed(q)) q = ls_with_undefined(q);
    if (alg_limit_unusable(q) || from == terms->count) return q;
    alg_expr_node* r = alg_limit_bigplus(terms, from + 1, x, a, d, depth, pass, grouped, waves);
    if (!alg_limit_failed(r)) r = ls_with_undefined(r);
    if (alg_limit_unusable(r)) {
        alg_delete(q);
        return r;
    }
    const int fq = ls_kind(q);
    const int hr = ls_kind(r);
    const int lq = has_limited_range(q, x, a, d);
    const int lr = has_limited_range(r, x, a, d);
    if (fq == 2 && hr == 2) waves->two = true;
    if (q->tag == TAG_INFINITY && r->tag == TAG_INFINITY && alg_compare(q, r) == 0) return ls_sum(q, r, fq, hr);
    if (fq != 0 && hr != 2 && lr && !(hr != 0 && lq)) return ls_absorb(q, r);
    if (fq != 2 && hr != 0 && lq && !(fq != 0 && lr)) return ls_absorb(r, q);
    if (fq == 0 || hr == 0 || (lq && lr)) return ls_sum(q, r, fq, hr);
    if (fq == 2 && hr == 1) {
        waves->unbounded = true;
        alg_delete(q);
        return r;
    }
    if (fq == 1 && hr == 2) {
        waves->unbounded = true;
        alg_delete(r);
        return q;
    }
    // Two infinities that do not cancel at once.
    alg_delete(q);
    alg_delete(r);
    alg_expr_node* rest = alg_create_tagged(TAG_PLUS, 0);
    for (int i = from; i <= terms->count; ++i) alg_append(rest, alg_copy(alg_operand(terms, i)));
    alg_expr_node* p = alg_limit_times_from_plus(rest);
    alg_expr_node* e = alg_expression_to_power(alg_e(), alg_evaluate(rest));
    if (e->tag == TAG_TIMES) {
        // The sum is the logarithm of the product's limit; a limit 0 makes
        // it -infinity. Where the product gives nothing, the sum is taken
        // as the first term times the rest over it.
        alg_expr_node* l = alg_limit_dispatch(e, alg_copy(x), alg_copy(a), alg_copy(d), depth + 1, pass);
        alg_expr_node* v = nullptr;
        if (alg_limit_unusable(l)) {
            alg_delete(l);
        } else if (alg_is_infinity(l)) {
            alg_delete(l);
            v = alg_infinity();
        } else if (alg_is_numeric_zero(l)) {
            alg_delete(l);
            v = alg_minus_infinity();
        } else if (alg_is_positive_real_nonzero(l)) {
            v = alg_limit_result_eval(alg_create_unary(TAG_LN, l));
        } else {
            alg_delete(l);
            alg_delete(p);
            return alg_failure_marker();
        }
        if (v && v->tag != TAG_ERROR) {
            alg_delete(p);
            return v;
        }
        alg_delete(v);
    } else {
        alg_delete(e);
    }
    if (p->tag != TAG_TIMES) {
        alg_delete(p);
        return alg_failure_marker();
    }
    return alg_limit_TIMES(p, alg_copy(x), alg_copy(a), alg_copy(d), depth + 1, pass);
}

} // namespace

int alg_has_cos_or_sin_infinity_inden(const alg_expr_node* e) {
    if (!e) return 0;
    if (e->tag == TAG_POWER && e->count == 2) {
        const alg_expr_node* k = alg_operand(e, 2);
        if (alg_is_oscillation_marker(e->first) && ls_is_real_number(k) && alg_numeric_sign(k) < 0) return 1;
        if (k->tag == TAG_INFINITY) return 1;
        return 0;
    }
    if (e->tag == TAG_TIMES)
        for (int i = 1; i <= e->count; ++i)
            if (alg_has_cos_or_sin_infinity_inden(alg_operand(e, i))) return 1;
    return 0;
}

int is_limited_range_function(const alg_expr_node* e, const alg_expr_node* x, const alg_expr_node* a,
                              const alg_expr_node* d) {
    if (!e || e->tag == TAG_ERROR) return 0;
    if (!alg_contains_var(e, x)) return 1;
    if (alg_are_same(e, x)) return 0;
    if (ls_is_bounded_function(e->tag)) return !ls_complex_point(a, d);
    if (e->tag == TAG_POWER && alg_is_numeric_minus_one(e->first)) return 1;
    return 0;
}

int has_limited_range(const alg_expr_node* e, const alg_expr_node* x, const alg_expr_node* a, const alg_expr_node* d) {
    if (!e) return 0;
    if (e->tag == TAG_INFINITY || e->tag == TAG_ERROR) return 0;
    if (alg_is_oscillation_marker(e)) return 1;
    if (e->tag == TAG_PLUS || e->tag == TAG_TIMES) {
        for (int i = 1; i <= e->count; ++i)
            if (!has_limited_range(alg_operand(e, i), x, a, d)) return 0;
        return 1;
    }
    if (e->tag == TAG_POWER && e->count == 2) {
        const alg_expr_node* b = e->first;
        const alg_expr_node* k = alg_operand(e, 2);
        if ((b->tag == TAG_SIN || b->tag == TAG_COS) && ls_is_real_number(k)) return alg_numeric_sign(k) >= 0;
        if (!has_limited_range(b, x, a, d)) return 0;
        if (!alg_contains_var(e, x) && !alg_limit_has_infinity(e)) return 1;
        return ls_is_real_number(k) && alg_numeric_sign(k) >= 0;
    }
    if (alg_limit_has_infinity(e)) return 0;
    if (!alg_contains_var(e, x)) return 1;
    if (alg_are_same(e, x)) return 0;
    if (ls_is_bounded_function(e->tag)) return !ls_complex_point(a, d);
    // |u| is bounded where u is.
    if (e->tag == TAG_ABS && e->count == 1) return has_limited_range(e->first, x, a, d);
    return 0;
}

alg_expr_node* alg_limit_PLUS(alg_expr_node* s, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d, int depth,
                              int pass) {
    alg_expr_node* r;
    if (alg_nodecount(s) >= 300) {
        r = alg_failure_marker();
    } else {
        const uint8_t saved = g_cas.calculus.limit_internal;
        const uint8_t savedSum = g_cas.calculus.limit_sum_depth;
        if (!saved && g_cas.calculus.limit_log_form)
            g_cas.calculus.limit_sum_depth = static_cast<uint8_t>(depth + 7 < 12 ? depth + 7 : 12);
        g_cas.calculus.limit_internal = 1;
        ScopedRestore restore([saved, savedSum] {
            g_cas.calculus.limit_internal = saved;
            g_cas.calculus.limit_sum_depth = savedSum;
        });
        LsWaves waves;
        r = alg_limit_bigplus(s, 1, x, a, d, depth, pass, false, &waves);
        // Oscillations may cancel between terms: sin(x)cos(1/x) - sin(x) is
        // sin(x)(cos(1/x) - 1), which tends to 0. Where terms share their
        // oscillating factors and the sum found no limit, or only
        // Undefined, the terms are grouped by those factors and tried
        // again; a grouping that finds no limit leaves the answer as it
        // was.
        if ((waves.two || alg_limit_unusable(r)) && alg_limit_depth_left(depth + 1)) {
            if (alg_expr_node* g = ls_group_by_waves(s, x, a, d, depth + 1, pass)) {
                LsWaves again;
                alg_expr_node* t = alg_limit_bigplus(g, 1, x, a, d, depth + 1, pass, true, &again);
                alg_delete(g);
                if (!alg_limit_unusable(t) && !alg_type_is_present(t, TAG_ERROR)) {
                    alg_delete(r);
                    r = t;
                } else {
                    alg_delete(t);
                }
            }
        }
        // An infinity beside an oscillation that is not bounded need not
        // win: x - x cos(x) keeps coming back to 0. Where the terms share a
        // factor, their product decides.
        if (waves.unbounded && !alg_limit_unusable(r) && alg_limit_depth_left(depth + 1)) {
            alg_expr_node* g = alg_factor_lite(alg_copy(s));
            if (g->tag == TAG_TIMES) {
                alg_expr_node* t = alg_limit_TIMES(g, alg_copy(x), alg_copy(a), alg_copy(d), depth + 1, pass);
                // Undefined counts; an attempt that gave up does not.
                if (alg_limit_failed(t) || alg_contains_error_number(t, 249) || alg_contains_error_number(t, 16)) {
                    alg_delete(t);
                } else {
                    alg_delete(r);
                    r = t;
                }
            } else {
                alg_delete(g);
            }
        }
        // Two terms c f(A) - c f(B) of one function: by the mean value of f.
        if (alg_limit_unusable(r) && s->count == 2) {
            if (alg_expr_node* t = alg_limit_mean_value(s, x, a, d, depth, pass)) {
                alg_delete(r);
                r = t;
            }
        }
    }
    alg_delete(s);
    alg_delete(x);
    alg_delete(a);
    alg_delete(d);
    return r;
}
