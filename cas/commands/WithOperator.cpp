#include "cas/commands/WithOperator.h"

#include <utility>

#include "cas/algebra/Builders.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/SignTests.h"
#include "cas/commands/EquationCommands.h"
#include "cas/commands/RangeAppoint.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ApproxType.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/Connectives.h"
#include "cas/solve/Inequalities.h"
#include "cas/solve/RelationInclusion.h"

namespace {

uint8_t& evalat_substituted() { return g_cas.eval.evalatSubstituted; }

alg_expr_node* wo_second(const alg_expr_node* n) { return n->rest->operand; }

bool wo_is_error(const alg_expr_node* n, int code) {
    return n && n->tag == TAG_ERROR && alg_contains_error_number(n, code);
}

bool wo_is_false(const alg_expr_node* n) { return n->tag == TAG_FALSE || wo_is_error(n, 297) || wo_is_error(n, 18); }
bool wo_is_true(const alg_expr_node* n) { return n->tag == TAG_TRUE || wo_is_error(n, 296); }

bool wo_is_symbol_like(const alg_expr_node* n) {
    return n->tag == TAG_SYMBOL || n->tag == TAG_CONST || n->tag == TAG_CONSTN;
}

// The relation with its sides exchanged.
void wo_swap_sides(alg_expr_node* r) {
    alg_expr_node* left = r->first;
    r->first = r->rest->operand;
    r->rest->operand = left;
    switch (r->tag) {
    case TAG_LESS: r->tag = TAG_GREATER; break;
    case TAG_GREATER: r->tag = TAG_LESS; break;
    case TAG_LESS_EQUAL: r->tag = TAG_GREATER_EQUAL; break;
    case TAG_GREATER_EQUAL: r->tag = TAG_LESS_EQUAL; break;
    default: break;
    }
}

bool wo_is_binary_relation(const alg_expr_node* r) { return alg_is_eqn_type(r) && r->count == 2; }

// A protect node inside e binds symbol: its value is not put in there.
bool alg_find_protection_subst(const alg_expr_node* e, const alg_expr_node* symbol) {
    if (!e || alg_is_leaf(e)) return false;
    if (e->tag == TAG_PROTECT && e->count >= 2) {
        const alg_expr_node* v = wo_second(e);
        if (alg_are_same(v, symbol) || (v->tag == TAG_LIST && alg_is_present(symbol, v))) return true;
    }
    for (int i = 1; i <= e->count; ++i)
        if (alg_find_protection_subst(alg_operand(e, i), symbol)) return true;
    return false;
}

// symbol = value put into the expression of w without evaluation.
void wo_presubstitute(alg_expr_node* w, const alg_expr_node* eq) {
    if (eq->tag != TAG_EQUAL || eq->count != 2 || eq->first->tag != TAG_SYMBOL || !alg_is_unprotected(eq->first))
        return;
    if (alg_find_protection_subst(w->first, eq->first)) return;
    if (alg_simple_subst(&w->first, eq->first, wo_second(eq))) evalat_substituted() = 1;
}

// The substitutions of the pre-evaluation: the condition itself, or the
// equations of a list or an and.
void wo_presubstitute_all(alg_expr_node* w) {
    const alg_expr_node* c = wo_second(w);
    if (c->tag == TAG_EQUAL) {
        wo_presubstitute(w, c);
        return;
    }
    if (c->tag != TAG_LIST && c->tag != TAG_AND) return;
    alg_expr_node* parts = alg_create_tagged(TAG_LIST, 0);
    alg_and_sepatate_into_list(alg_copy(c), &parts);
    for (int i = 1; i <= parts->count; ++i) wo_presubstitute(w, alg_operand(parts, i));
    alg_delete(parts);
}

// An inequality or not-equal on a symbol that e holds, with a bound that
// has a value: the only kind of condition that filters.
bool wo_usable_condition(const alg_expr_node* e, const alg_expr_node* r) {
    if (!wo_is_binary_relation(r) || r->tag == TAG_EQUAL) return false;
    const alg_expr_node* v = r->first;
    const alg_expr_node* bound = wo_second(r);
    if (!wo_is_symbol_like(v) || alg_is_eqn_type(bound)) return false;
    if (!alg_is_approx_type(bound) && !alg_is_real_infinity(bound)) return false;
    if (alg_type_is_present(bound, TAG_COMPLEX)) return false;
    return alg_is_present(v, e) || alg_are_same(v, e);
}

// Elements of a list under r; those the condition rules out go.
alg_expr_node* wo_filter_list(alg_expr_node* list, alg_expr_node* r) {
    alg_expr_node* kept = alg_create_tagged(TAG_LIST, 0);
    while (list->count) {
        alg_expr_node* one = alg_evalat_util2(alg_list_pop(list), alg_copy(r));
        if (wo_is_error(one, 297) || wo_is_error(one, 18))
            alg_delete(one);
        else
            alg_append(kept, one);
    }
    alg_delete(list);
    alg_delete(r);
    if (kept->count == 0) return alg_delete_and_error(kept, 18);
    return kept;
}

// A relation and-joined with r.
alg_expr_node* wo_join_relation(alg_expr_node* e, alg_expr_node* r) {
    alg_expr_node* j = alg_apply_and(alg_copy(e), r);
    if (wo_is_false(j)) {
        alg_delete(j);
        return alg_make_error_expression(e, 18);
    }
    const bool sameLeft = j->tag == TAG_AND && j->count == 2 && j->first->count >= 1 &&
                          wo_second(j)->count >= 1 && alg_are_same(j->first->first, wo_second(j)->first);
    if ((j->tag != TAG_AND && j->tag != TAG_OR) || sameLeft) {
        alg_delete(e);
        return j;
    }
    alg_delete(j);
    return e;
}

// ---- sign decisions and the rewriting passes under a condition -------------

// The symbol side of a relation on a symbol, or null.
const alg_expr_node* wo_relation_symbol(const alg_expr_node* r) {
    if (!wo_is_binary_relation(r)) return nullptr;
    if (r->first->tag == TAG_SYMBOL) return r->first;
    return wo_second(r)->tag == TAG_SYMBOL ? wo_second(r) : nullptr;
}

// 1 when c implies f tag 0 by the solved inequality: one of its pieces
// joined with c is c again.
bool wo_solved_implies(const alg_expr_node* f, const alg_expr_node* c, const alg_expr_node* x, uint8_t tag) {
    alg_expr_node* pieces = alg_solve_inequality(alg_create_binary(tag, alg_copy(f), alg_zero()), x);
    bool holds = false;
    if (pieces && pieces->tag == TAG_LIST) {
        for (int i = 1; i <= pieces->count && !holds; ++i) {
            const alg_expr_node* piece = alg_operand(pieces, i);
            if (!alg_is_eqn_type(piece)) continue;
            alg_expr_node* joined = alg_apply_and(alg_copy(piece), alg_copy(c));
            holds = alg_check_same_type(joined, c) != 0 || alg_are_same_eqn(joined, c) != 0;
            alg_delete(joined);
        }
    }
    alg_delete(pieces);
    return holds;
}

// The relation a is c, as it stands or in c's standard form.
bool alg_check_same_inequality(const alg_expr_node* a, const alg_expr_node* c) {
    alg_expr_node* cc = alg_eqn_standardize(alg_copy(c));
    const bool same = alg_are_same(a, cc) || alg_are_same(a, c);
    alg_delete(cc);
    return same;
}

// 1 when condition c implies f rel 0: the and of the two is TRUE, or c
// itself.
bool alg_posi_nega_check(const alg_expr_node* f, const alg_expr_node* c, uint8_t rel) {
    if (alg_is_explicitly_complex(f)) return false;
    alg_expr_node* test = alg_create_binary(rel, alg_copy(f), alg_zero());
    test = alg_evaluate(test);
    if (wo_is_true(test)) {
        alg_delete(test);
        return true;
    }
    if (wo_is_false(test) || test->tag == TAG_ERROR) {
        alg_delete(test);
        return false;
    }
    alg_expr_node* j = alg_apply_and(test, alg_copy(c));
    bool holds = wo_is_true(j);
    if (!holds && alg_is_eqn_type(j)) holds = alg_check_same_inequality(j, c);
    alg_delete(j);
    // A relation the join leaves apart from c (2x < 0 beside x < 0) is
    // solved for c's variable first.
    const alg_expr_node* x = wo_relation_symbol(c);
    if (!holds && x && tag_is_inequality(c->tag) && alg_is_present(x, f) && tag_is_inequality(rel)) {
        alg_expr_node* standard = alg_eqn_standardize_map(alg_copy(c));
        holds = wo_solved_implies(f, standard, x, rel);
        alg_delete(standard);
    }
    return holds;
}

// The sign of g under c: 1 non-negative, -1 non-positive, 0 undecided.
int wo_sign_under(const alg_expr_node* g, const alg_expr_node* c) {
    if (alg_posi_nega_check(g, c, TAG_GREATER_EQUAL)) return 1;
    if (alg_posi_nega_check(g, c, TAG_LESS_EQUAL)) return -1;
    return 0;
}

alg_expr_node* wo_negate(alg_expr_node* x) { return alg_expression_times_expression(alg_minus_one(), x); }

alg_expr_node* wo_half_turn() {
    switch (alg_get_angle_mode()) {
    case 0: return alg_180();
    case 2: return alg_num(200);
    default: return alg_pi();
    }
}

// abs, signum or arg of g decided under c, or null.
alg_expr_node* wo_decide_term(uint8_t tag, const alg_expr_node* g, const alg_expr_node* c) {
    const int s = wo_sign_under(g, c);
    if (s == 1) {
        if (tag == TAG_ABS) return alg_copy(g);
        return tag == TAG_SIGNUM ? alg_one() : alg_zero();
    }
    if (s == -1) {
        if (tag == TAG_ABS) return wo_negate(alg_copy(g));
        return tag == TAG_SIGNUM ? alg_minus_one() : wo_half_turn();
    }
    if ((tag != TAG_ABS && tag != TAG_SIGNUM) || g->tag != TAG_TIMES) return nullptr;
    // A product: the decided factors come out, the others stay inside.
    alg_expr_node* decided = nullptr;
    alg_expr_node* rest = alg_create_tagged(TAG_TIMES, 0);
    int sign = 1;
    bool any = false;
    for (int i = 1; i <= g->count; ++i) {
        const alg_expr_node* f = alg_operand(g, i);
        const int fs = wo_sign_under(f, c);
        if (fs == 0) {
            rest = alg_append(rest, alg_copy(f));
            continue;
        }
        any = true;
        if (fs == -1) sign = -sign;
        if (tag == TAG_ABS) {
            alg_expr_node* part = fs == 1 ? alg_copy(f) : wo_negate(alg_copy(f));
            decided = decided ? alg_expression_times_expression(decided, part) : part;
        }
    }
    if (!any) {
        alg_delete(rest);
        return nullptr;
    }
    alg_expr_node* inner = rest->count == 0 ? nullptr : rest->count == 1 ? alg_extract_first(rest) : rest;
    if (rest->count == 0) alg_delete(rest);
    if (tag == TAG_ABS) {
        alg_expr_node* r = decided ? decided : alg_one();
        if (inner) r = alg_expression_times_expression(r, alg_create_unary(TAG_INERT, alg_create_unary(TAG_ABS, inner)));
        return r;
    }
    alg_delete(decided);
    alg_expr_node* r = alg_num(sign);
    if (inner) r = alg_expression_times_expression(r, alg_create_unary(TAG_INERT, alg_create_unary(TAG_SIGNUM, inner)));
    return r;
}

bool wo_opaque(uint8_t tag) {
    switch (tag) {
    case TAG_DIFF:
    case TAG_INTEGRAL:
    case TAG_LIM:
    case TAG_TAYLOR:
    case TAG_SUM_RANGE:
    case TAG_PRODUCT_RANGE:
    case TAG_WITH:
    case TAG_INERT:
    case TAG_HELD:
    case TAG_FIXED_PRODUCT:
        return true;
    default:
        return false;
    }
}

// One pass over e: every abs, signum and arg term the condition decides is
// rewritten, innermost first. 1 when something changed.
bool alg_check_and_remove1(alg_expr_node** slot, const alg_expr_node* c) {
    alg_expr_node* t = *slot;
    if (!t || alg_is_leaf(t) || wo_opaque(t->tag)) return false;
    bool changed = alg_check_and_remove1(&t->first, c);
    for (alg_link_node* l = t->rest; l; l = l->next) changed |= alg_check_and_remove1(&l->operand, c);
    if ((t->tag == TAG_ABS || t->tag == TAG_SIGNUM || t->tag == TAG_ARG) && t->count == 1) {
        if (alg_expr_node* r = wo_decide_term(t->tag, t->first, c)) {
            alg_delete(t);
            *slot = r;
            return true;
        }
    }
    return changed;
}

// f is real under c: the condition's own variable and, in real mode or
// with every variable assumed real, the other symbols; functions that keep
// real arguments real; ln and log of arguments c makes non-negative.
bool alg_real_check(const alg_expr_node* f, const alg_expr_node* c) {
    if (!f) return false;
    if (wo_is_symbol_like(f)) {
        if (c->count >= 1 && alg_are_same(f, c->first)) return true;
        return !get_complex_result_ok() || alg_get_variablereal();
    }
    switch (f->tag) {
    case TAG_INTEGER:
    case TAG_REAL:
    case TAG_RATIONAL:
    case TAG_PI:
    case TAG_E:
        return true;
    case TAG_INFINITY:
        return alg_is_real_infinity(f) != 0;
    case TAG_COMPLEX:
    case TAG_IMAGINARY:
        return false;
    default:
        break;
    }
    if (alg_is_leaf(f) || f->count == 0) return false;
    switch (f->tag) {
    case TAG_ABS:
    case TAG_ARG:
        return true;
    case TAG_PLUS:
    case TAG_TIMES:
        for (int i = 1; i <= f->count; ++i)
            if (!alg_real_check(alg_operand(f, i), c)) return false;
        return true;
    case TAG_POWER: {
        if (f->count != 2) return false;
        const alg_expr_node* e = wo_second(f);
        if (alg_posi_nega_check(f->first, c, TAG_GREATER_EQUAL) && alg_real_check(e, c)) return true;
        return e->tag == TAG_INTEGER && alg_real_check(f->first, c);
    }
    case TAG_SIGNUM:
    case TAG_SIN:
    case TAG_COS:
    case TAG_TAN:
    case TAG_ARCTAN:
    case TAG_SINH:
    case TAG_COSH:
    case TAG_TANH:
    case TAG_ARCSINH:
    case TAG_INT:
    case TAG_INTG:
    case TAG_UNARY_MINUS:
    case TAG_INERT:
        return alg_real_check(f->first, c);
    case TAG_LN:
        return alg_posi_nega_check(f->first, c, TAG_GREATER_EQUAL);
    case TAG_LOG:
        for (int i = 1; i <= f->count; ++i)
            if (!alg_posi_nega_check(alg_operand(f, i), c, TAG_GREATER_EQUAL)) return false;
        return true;
    default:
        return false;
    }
}

bool wo_odd_denominator(const alg_expr_node* e) {
    if (e->tag != TAG_RATIONAL || e->count != 2) return false;
    const alg_expr_node* d = wo_second(e);
    return d->tag == TAG_INTEGER && d->count <= 1 && alg_number(d) % 2 != 0;
}

// A part of e that c makes non-real: a complex number, an even root of a
// negative base, the logarithm of a negative number, arcsin, arccos or
// arctanh beyond ±1, arccosh below 1.
bool alg_non_real_check(const alg_expr_node* e, const alg_expr_node* c) {
    if (!e) return false;
    if (e->tag == TAG_COMPLEX || e->tag == TAG_IMAGINARY) return true;
    if (alg_is_leaf(e) || e->count == 0 || e->tag == TAG_CONST || e->tag == TAG_CONSTN || wo_opaque(e->tag)) return false;
    for (int i = 1; i <= e->count; ++i)
        if (alg_non_real_check(alg_operand(e, i), c)) return true;
    auto below = [&](const alg_expr_node* g, int v) {
        alg_expr_node* d = alg_expression_minus_expression(alg_copy(g), alg_num(v));
        const bool r = alg_posi_nega_check(d, c, TAG_LESS);
        alg_delete(d);
        return r;
    };
    auto above = [&](const alg_expr_node* g, int v) {
        alg_expr_node* d = alg_expression_minus_expression(alg_copy(g), alg_num(v));
        const bool r = alg_posi_nega_check(d, c, TAG_GREATER);
        alg_delete(d);
        return r;
    };
    switch (e->tag) {
    case TAG_POWER: {
        if (e->count != 2) return false;
        const alg_expr_node* x = wo_second(e);
        const bool numeric = alg_is_approx_type(x) && x->tag != TAG_INTEGER && !alg_type_is_present(x, TAG_CONSTN);
        return numeric && !wo_odd_denominator(x) && alg_posi_nega_check(e->first, c, TAG_LESS);
    }
    case TAG_SQRT:
        return alg_posi_nega_check(e->first, c, TAG_LESS);
    case TAG_LN:
        return alg_posi_nega_check(e->first, c, TAG_LESS);
    case TAG_LOG:
        for (int i = 1; i <= e->count; ++i)
            if (alg_posi_nega_check(alg_operand(e, i), c, TAG_LESS)) return true;
        return false;
    case TAG_ARCSIN:
    case TAG_ARCCOS:
    case TAG_ARCTANH:
        return above(e->first, 1) || below(e->first, -1);
    case TAG_ARCCOSH:
        return below(e->first, 1);
    default:
        return false;
    }
}

// One rewrite of a term under c, or null when c does not decide it.
using WoRule = alg_expr_node* (*)(const alg_expr_node* t, const alg_expr_node* c);

// Every term a rule rewrites, innermost first; 1 when something changed.
bool wo_rewrite_by(alg_expr_node** slot, const alg_expr_node* c, WoRule rule) {
    alg_expr_node* t = *slot;
    if (!t || alg_is_leaf(t) || wo_opaque(t->tag)) return false;
    bool changed = wo_rewrite_by(&t->first, c, rule);
    for (alg_link_node* l = t->rest; l; l = l->next) changed |= wo_rewrite_by(&l->operand, c, rule);
    if (alg_expr_node* r = rule(t, c)) {
        alg_delete(t);
        *slot = r;
        return true;
    }
    return changed;
}

// re, im and conjg of a real argument.
alg_expr_node* alg_check_and_remove2(const alg_expr_node* t, const alg_expr_node* c) {
    if ((t->tag != TAG_RE && t->tag != TAG_IM && t->tag != TAG_CONJG) || t->count != 1 || !alg_real_check(t->first, c))
        return nullptr;
    return t->tag == TAG_IM ? alg_zero() : alg_copy(t->first);
}

// 0^e: 0 for e > 0, the unsigned infinity for e < 0.
alg_expr_node* alg_check_and_calc_power_0(const alg_expr_node* t, const alg_expr_node* c) {
    if (t->tag != TAG_POWER || t->count != 2 || t->first->tag != TAG_INTEGER || !alg_is_numeric_zero(t->first))
        return nullptr;
    if (alg_posi_nega_check(wo_second(t), c, TAG_GREATER)) return alg_zero();
    if (alg_posi_nega_check(wo_second(t), c, TAG_LESS)) return alg_null_infinity();
    return nullptr;
}

// ln(a^e) = e·ln(a) for a > 0 and e real; log(b, a^e) likewise.
alg_expr_node* alg_check_and_break_log(const alg_expr_node* t, const alg_expr_node* c) {
    const bool ln = t->tag == TAG_LN && t->count == 1;
    const bool log = t->tag == TAG_LOG && t->count == 2;
    if (!ln && !log) return nullptr;
    const alg_expr_node* arg = ln ? t->first : wo_second(t);
    if (arg->tag == TAG_POWER && arg->count == 2) {
        if (!alg_posi_nega_check(arg->first, c, TAG_GREATER) || !alg_real_check(wo_second(arg), c)) return nullptr;
        alg_expr_node* inner = ln ? alg_create_unary(TAG_LN, alg_copy(arg->first))
                                  : alg_create_binary(TAG_LOG, alg_copy(t->first), alg_copy(arg->first));
        return alg_expression_times_expression(alg_copy(wo_second(arg)), inner);
    }
    // In real mode the logarithm of what c makes negative has no value.
    if (!get_complex_result_ok() && alg_posi_nega_check(t->first, c, TAG_LESS))
        return alg_evaluate(alg_create_unary(TAG_LN, alg_minus_one()));
    return nullptr;
}

// ln(a^n) = n·ln(-a) (+ ln(-1) for odd n) for an integer n and a < 0.
alg_expr_node* alg_check_and_break_log2(const alg_expr_node* t, const alg_expr_node* c) {
    const bool ln = t->tag == TAG_LN && t->count == 1;
    const bool log = t->tag == TAG_LOG && t->count == 2;
    if (!ln && !log) return nullptr;
    const alg_expr_node* arg = ln ? t->first : wo_second(t);
    if (arg->tag != TAG_POWER || arg->count != 2) return nullptr;
    const alg_expr_node* a = arg->first;
    const alg_expr_node* n = wo_second(arg);
    if (n->tag != TAG_INTEGER || (alg_is_number(a) && !alg_type_is_present(a, TAG_CONSTN)) ||
        !alg_posi_nega_check(a, c, TAG_LESS))
        return nullptr;
    alg_expr_node* minus = a->tag == TAG_UNARY_MINUS && a->count == 1 ? alg_copy(a->first) : wo_negate(alg_copy(a));
    auto logOf = [&](alg_expr_node* x) {
        return ln ? alg_create_unary(TAG_LN, x) : alg_create_binary(TAG_LOG, alg_copy(t->first), x);
    };
    alg_expr_node* r = alg_expression_times_expression(alg_copy(n), logOf(minus));
    const bool odd = n->count <= 1 ? alg_number(n) % 2 != 0 : false;
    if (odd) r = alg_expression_plus_expression(r, alg_evaluate(logOf(alg_minus_one())));
    return r;
}

// A fractional power of a product or power split over the base's
// numerator n and denominator d, d of decided sign: n^e/d^e, the signs
// moved so that no even root of a negative part appears.
alg_expr_node* alg_check_and_separate_frac_in_power(const alg_expr_node* t, const alg_expr_node* c) {
    if (t->tag != TAG_POWER || t->count != 2) return nullptr;
    const alg_expr_node* e = wo_second(t);
    if (!alg_is_approx_type(e) || e->tag == TAG_INTEGER) return nullptr;
    if (t->first->tag != TAG_TIMES && t->first->tag != TAG_POWER) return nullptr;
    alg_expr_node *n = nullptr, *d = nullptr;
    alg_extract_numerator_denominator(alg_copy(t->first), &n, &d);
    const int ds = alg_is_numeric_one(d) ? 0 : wo_sign_under(d, c);
    if (ds == 0) {
        alg_delete(n);
        alg_delete(d);
        return nullptr;
    }
    if (ds == -1) {
        n = wo_negate(n);
        d = wo_negate(d);
    }
    const bool negative = wo_sign_under(n, c) == -1 && !alg_is_numeric_zero(n);
    auto inert = [](alg_expr_node* b, const alg_expr_node* x) {
        return alg_create_unary(TAG_INERT, alg_create_binary(TAG_POWER, b, alg_copy(x)));
    };
    alg_expr_node* r = nullptr;
    if (!negative || wo_odd_denominator(e)) {
        r = alg_create_binary(TAG_TIMES, inert(n, e), inert(d, alg_evaluate(wo_negate(alg_copy(e)))));
    } else if (!get_complex_result_ok()) {
        alg_delete(n);
        alg_delete(d);
        return alg_create_error_node(17);
    } else {
        alg_expr_node* unit = alg_evaluate(alg_create_binary(TAG_POWER, alg_minus_one(), alg_copy(e)));
        r = alg_create_binary(TAG_TIMES, unit, inert(wo_negate(n), e));
        r = alg_create_binary(TAG_TIMES, r, inert(d, alg_evaluate(wo_negate(alg_copy(e)))));
    }
    return r;
}

// A power whose base c makes negative, in complex mode: (-1)^e·(-a)^e.
alg_expr_node* alg_check_and_break_power(const alg_expr_node* t, const alg_expr_node* c) {
    if (t->tag != TAG_POWER || t->count != 2 || c->count < 1) return nullptr;
    const alg_expr_node* a = t->first;
    const alg_expr_node* e = wo_second(t);
    if (alg_type_is_present(e, TAG_INFINITY) || e->tag == TAG_INTEGER || alg_is_number(a) ||
        !alg_is_present(c->first, a) || !alg_posi_nega_check(a, c, TAG_LESS))
        return nullptr;
    alg_expr_node* unit = alg_evaluate(alg_create_binary(TAG_POWER, alg_minus_one(), alg_copy(e)));
    alg_expr_node* rest = alg_create_unary(TAG_INERT, alg_create_binary(TAG_POWER, wo_negate(alg_copy(a)), alg_copy(e)));
    return alg_create_binary(TAG_TIMES, unit, rest);
}

// The inert wrappers the passes left around undecided parts go.
alg_expr_node* wo_remove_inert(alg_expr_node* t) {
    if (!t || alg_is_leaf(t)) return t;
    t->first = wo_remove_inert(t->first);
    for (alg_link_node* l = t->rest; l; l = l->next) l->operand = wo_remove_inert(l->operand);
    if (t->tag == TAG_INERT && t->count == 1) return alg_extract_first(t);
    return t;
}

// At most 10 passes; a pass that changes nothing ends them.
alg_expr_node* wo_rewrite_under(alg_expr_node* e, const alg_expr_node* c) {
    bool changed = false;
    const bool complex = get_complex_result_ok() != 0;
    for (int pass = 0; pass < 10; ++pass) {
        bool step = alg_check_and_remove1(&e, c);
        if (complex) step |= wo_rewrite_by(&e, c, alg_check_and_remove2);
        step |= wo_rewrite_by(&e, c, alg_check_and_separate_frac_in_power);
        step |= wo_rewrite_by(&e, c, alg_check_and_calc_power_0);
        if (complex) step |= wo_rewrite_by(&e, c, alg_check_and_break_power);
        step |= wo_rewrite_by(&e, c, alg_check_and_break_log);
        step |= wo_rewrite_by(&e, c, alg_check_and_break_log2);
        if (!step) break;
        evalat_substituted() = 1;
        changed = true;
    }
    e = wo_remove_inert(e);
    // The rewritten terms are new nodes: the whole is evaluated again.
    if (changed && alg_get_evaluate_mode() == 0) e = alg_evaluate(e);
    return e;
}

// signum(f) under c: 1 or -1 when c lies inside where f > 0 or f < 0 (the
// inequalities solved in real mode), else null.
alg_expr_node* alg_try_signum(const alg_expr_node* e, const alg_expr_node* c) {
    if (e->tag != TAG_SIGNUM || e->count != 1) return nullptr;
    const alg_expr_node* x = wo_relation_symbol(c);
    if (!x || !tag_is_inequality(c->tag)) return nullptr;
    const int saved = get_complex_result_ok();
    set_complex_result_ok(0);
    int sign = 0;
    {
        ScopedRestore restore([saved] { set_complex_result_ok(saved); });
        alg_expr_node* standard = alg_eqn_standardize_map(alg_copy(c));
        if (wo_solved_implies(e->first, standard, x, TAG_GREATER)) sign = 1;
        else if (wo_solved_implies(e->first, standard, x, TAG_LESS)) sign = -1;
        alg_delete(standard);
    }
    return sign ? alg_num(sign) : nullptr;
}

// int or intg of f under a two-sided range of x: the value at a point
// inside near each end (a strict integer end moved in by 1/10); when both
// agree, that value.
alg_expr_node* alg_try_int_intg(const alg_expr_node* e, const alg_expr_node* c) {
    if ((e->tag != TAG_INT && e->tag != TAG_INTG) || e->count != 1 || c->tag != TAG_AND || c->count != 2) return nullptr;
    const alg_expr_node* x = wo_relation_symbol(c->first);
    const alg_expr_node* x2 = wo_relation_symbol(wo_second(c));
    if (!x || !x2 || !alg_are_same(x, x2)) return nullptr;
    alg_expr_node* values[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        const alg_expr_node* r = alg_operand(c, i + 1);
        if (!tag_is_inequality(r->tag)) break;
        const bool onLeft = alg_are_same(r->first, x);
        const alg_expr_node* side = onLeft ? wo_second(r) : r->first;
        // x > a (a < x) reaches up from a; x < b down from b.
        const bool fromBelow = onLeft ? (r->tag == TAG_GREATER || r->tag == TAG_GREATER_EQUAL)
                                      : (r->tag == TAG_LESS || r->tag == TAG_LESS_EQUAL);
        const bool strict = r->tag == TAG_LESS || r->tag == TAG_GREATER;
        alg_expr_node* point = alg_copy(side);
        if (strict && side->tag == TAG_INTEGER) {
            alg_expr_node* tenth = alg_evaluate(alg_create_binary(TAG_POWER, alg_num(10), alg_minus_one()));
            point = fromBelow ? alg_expression_plus_expression(point, tenth)
                              : alg_expression_minus_expression(point, tenth);
        }
        alg_expr_node* v = alg_copy(e);
        alg_simple_subst_and_eval(&v, x, point);
        alg_delete(point);
        values[i] = v;
    }
    alg_expr_node* r = nullptr;
    if (values[0] && values[1] && alg_is_number(values[0]) && alg_are_same(values[0], values[1]))
        r = alg_copy(values[0]);
    alg_delete(values[0]);
    alg_delete(values[1]);
    return r;
}

// Nodes whose operands bind or hold back a variable: the substitution's
// own rules take them whole.
bool wo_binding(uint8_t tag) {
    switch (tag) {
    case TAG_INTEGRAL:
    case TAG_LIM:
    case TAG_TAYLOR:
    case TAG_PRODUCT_RANGE:
    case TAG_SUM_RANGE:
    case TAG_DIFF:
    case TAG_WITH:
    case TAG_PROTECT:
    case TAG_UNPROTECT:
    case TAG_USERFUNC: return true;
    default: return false;
    }
}

// old = with put into the tree at *slot; 1 when something changed. A
// piecewise node takes the value in its condition and in every branch and
// is then decided as its evaluation decides it (the substitution alone
// would set the branch it rules out to 1 and leave the node undecided).
int wo_subst_deciding(alg_expr_node** slot, const alg_expr_node* old, const alg_expr_node* with) {
    alg_expr_node* t = *slot;
    if (!t || alg_is_leaf(t) || wo_binding(t->tag) || alg_are_same(t, old) || !alg_type_is_present(t, TAG_PIECEWISE))
        return alg_safe_subst(slot, old, with, 1);
    alg_check_stack();
    int changed = 0;
    changed |= wo_subst_deciding(&t->first, old, with);
    for (alg_link_node* cell = t->rest; cell; cell = cell->next) changed |= wo_subst_deciding(&cell->operand, old, with);
    if (!changed) return 0;
    if (t->tag == TAG_PIECEWISE) {
        t->flags = static_cast<uint8_t>(t->flags & ~ALG_FINAL);
        t = alg_piecewise_main(t);
        *slot = t;
    }
    if (t) t->flags |= ALG_SUBSTITUTED;
    return 1;
}

// The sign an inequality gives its symbol side, marked on every occurrence
// of the symbol in e for the evaluation of e: x<v and x<=v with v negative
// (or v zero for <) make x negative, x>v and x>=v with v positive (or v zero
// for >) make it positive.
void alg_set_variable_signum(alg_expr_node* e, const alg_expr_node* r) {
    if (!wo_is_binary_relation(r) || !tag_is_inequality(r->tag)) return;
    const alg_expr_node* x = r->first;
    const alg_expr_node* v = wo_second(r);
    uint8_t tag = r->tag;
    if (x->tag != TAG_SYMBOL) {
        std::swap(x, v);
        switch (tag) {
        case TAG_LESS: tag = TAG_GREATER; break;
        case TAG_GREATER: tag = TAG_LESS; break;
        case TAG_LESS_EQUAL: tag = TAG_GREATER_EQUAL; break;
        case TAG_GREATER_EQUAL: tag = TAG_LESS_EQUAL; break;
        default: break;
        }
    }
    if (x->tag != TAG_SYMBOL || alg_type_is_present(v, TAG_SYMBOL)) return;
    const int s = alg_expression_compare_to_zero(v);  // 0 zero, 1 positive, 2 negative
    if ((tag == TAG_LESS && (s == 2 || s == 0)) || (tag == TAG_LESS_EQUAL && s == 2))
        alg_set_symb_negative(e, x, 1);
    else if ((tag == TAG_GREATER && (s == 1 || s == 0)) || (tag == TAG_GREATER_EQUAL && s == 1))
        alg_set_symb_positive(e, x, 1);
}

// Sign assumptions of the pre-evaluation: a single inequality, or the
// inequalities of a list or an and, each symbol only when one inequality
// alone speaks of it.
void wo_mark_signs(alg_expr_node* w) {
    const alg_expr_node* c = wo_second(w);
    if (tag_is_inequality(c->tag)) {
        alg_set_variable_signum(w->first, c);
        return;
    }
    if (c->tag != TAG_LIST && c->tag != TAG_AND) return;
    alg_expr_node* parts = alg_create_tagged(TAG_LIST, 0);
    alg_and_sepatate_into_list(alg_copy(c), &parts);
    for (int i = 1; i <= parts->count; ++i) {
        const alg_expr_node* r = alg_operand(parts, i);
        if (!wo_is_binary_relation(r) || !tag_is_inequality(r->tag) || r->first->tag != TAG_SYMBOL) continue;
        int on = 0;
        for (int j = 1; j <= parts->count; ++j) {
            const alg_expr_node* q = alg_operand(parts, j);
            if (wo_is_binary_relation(q) && tag_is_inequality(q->tag) && alg_are_same(q->first, r->first)) ++on;
        }
        if (on == 1) alg_set_variable_signum(w->first, r);
    }
    alg_delete(parts);
}

alg_expr_node* wo_apply_one(alg_expr_node* e, alg_expr_node* c) {
    return c->tag == TAG_EQUAL ? alg_evalat_util(e, c) : alg_evalat_util2(e, c);
}

} // namespace

void alg_and_sepatate_into_list(alg_expr_node* cond, alg_expr_node** list) {
    if (!cond) return;
    if (cond->tag == TAG_AND || cond->tag == TAG_LIST) {
        while (cond->count) alg_and_sepatate_into_list(alg_list_pop(cond), list);
        alg_delete(cond);
        return;
    }
    if (wo_is_binary_relation(cond)) {
        auto named = [](const alg_expr_node* n) { return n->tag == TAG_SYMBOL || n->tag == TAG_USERFUNC; };
        if (!named(cond->first) && named(wo_second(cond))) wo_swap_sides(cond);
    }
    alg_append(*list, cond);
}

alg_expr_node* alg_evalat_before_evaluate(alg_expr_node* w) {
    if (!w || w->tag != TAG_WITH || w->count != 2) return w;
    wo_presubstitute_all(w);
    wo_mark_signs(w);
    const alg_expr_node* c = wo_second(w);
    if (c->tag != TAG_AND) return w;
    // An and of equations applies them one after the other.
    alg_expr_node* parts = alg_create_tagged(TAG_LIST, 0);
    alg_and_sepatate_into_list(alg_copy(c), &parts);
    bool equations = parts->count > 0;
    for (int i = 1; i <= parts->count && equations; ++i) equations = alg_operand(parts, i)->tag == TAG_EQUAL;
    if (!equations) {
        alg_delete(parts);
        return w;
    }
    alg_expr_node *e, *old;
    alg_split_first_second(w, &e, &old);
    alg_delete(old);
    while (parts->count) e = alg_create_binary_nonnumber(TAG_WITH, e, alg_list_pop(parts));
    alg_delete(parts);
    return e;
}

alg_expr_node* alg_evalat_main(alg_expr_node* w) {
    if (!w || w->count != 2) return w;
    if (!get_complex_result_ok() && alg_is_explicitly_complex(w)) return alg_make_error_expression(w, 17);
    alg_expr_node* c = wo_second(w);
    if (!alg_is_eqn_type(c) && c->tag != TAG_LIST && !alg_is_logical_operator(c)) {
        if (wo_is_false(c)) return alg_delete_and_error(w, 18);
        if (c->tag == TAG_ERROR && alg_get_graph_calc_ok() && !wo_is_true(c)) {
            alg_expr_node* copy = alg_copy(c);
            alg_delete(w);
            return copy;
        }
        return alg_extract_first(w);
    }
    if (alg_get_graph_calc_ok()) {
        if (c->tag != TAG_EQUAL || alg_type_is_present(w->first, TAG_USERFUNC)) return w;
        alg_expr_node *e, *eq;
        alg_split_first_second(w, &e, &eq);
        if (eq->count != 2 || alg_is_eqn_type(wo_second(eq))) {
            alg_delete(eq);
            return alg_make_error_expression(e, 43);
        }
        e = apply_safe_evalat(e, eq->first, wo_second(eq));
        alg_delete(eq);
        return e;
    }
    // Inside solve, fMin and fMax the command takes its conditions itself.
    if (is_inside_solve_fminfmax() && c->tag != TAG_EQUAL && c->tag != TAG_LIST) return w;
    evalat_substituted() = 0;
    wo_presubstitute_all(w);
    alg_expr_node *e, *cond;
    alg_split_first_second(w, &e, &cond);
    if (cond->tag == TAG_LIST && cond->count == 0) {
        alg_delete(e);
        return alg_delete_and_error(cond, 43);
    }
    alg_expr_node* ranged = alg_rangeapp_with_condition(e, cond);
    if (!ranged) ranged = alg_rangeapp_interval_with_condition(e, cond);
    if (ranged) {
        alg_delete(e);
        alg_delete(cond);
        return ranged;
    }
    alg_expr_node* tried = alg_try_signum(e, cond);
    if (!tried) tried = alg_try_int_intg(e, cond);
    if (tried) {
        alg_delete(e);
        alg_delete(cond);
        return tried;
    }
    if (cond->tag == TAG_LIST || cond->tag == TAG_AND) {
        alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
        alg_and_sepatate_into_list(cond, &list);
        // Conditions that depend on one another reach their effect after as
        // many passes as there are conditions.
        const int n = list->count;
        for (int pass = 0; pass < n && e->tag != TAG_ERROR; ++pass)
            for (int i = 1; i <= n && e->tag != TAG_ERROR; ++i) e = wo_apply_one(e, alg_copy(alg_operand(list, i)));
        alg_delete(list);
    } else {
        e = wo_apply_one(e, cond);
    }
    if (alg_get_evaluate_mode() == 0 && evalat_substituted()) e = alg_reevaluate(e);
    return e;
}

alg_expr_node* alg_evalat_util(alg_expr_node* e, alg_expr_node* eq) {
    if (!eq || eq->tag != TAG_EQUAL || eq->count != 2) {
        alg_delete(e);
        alg_delete(eq);
        return alg_create_error_node(43);
    }
    const alg_expr_node* left = eq->first;
    const alg_expr_node* right = wo_second(eq);
    if (alg_is_number(left) || alg_is_eqn_type(right)) {
        alg_delete(eq);
        return alg_make_error_expression(e, 43);
    }
    if (left->tag == TAG_USERFUNC && alg_type_is_present(left, TAG_REAL)) e = alg_approximate(e);
    if (alg_is_verify_flag() ? alg_safe_subst(&e, left, right, 1) : wo_subst_deciding(&e, left, right)) {
        evalat_substituted() = 1;
        e = alg_reevaluate(e);
    }
    alg_delete(eq);
    if (!is_inside_solve_fminfmax() && e->tag == TAG_WITH && e->count >= 1) e = alg_extract_first(e);
    return e;
}

alg_expr_node* alg_evalat_util2(alg_expr_node* e, alg_expr_node* r) {
    if (is_inside_solve_fminfmax()) {
        if (e->tag == TAG_WITH && e->count == 2 && (alg_are_same(wo_second(e), r) || alg_is_present(wo_second(e), r))) {
            alg_delete(r);
            return e;
        }
        return alg_create_binary_nonnumber(TAG_WITH, e, r);
    }
    if (wo_is_binary_relation(r) && !wo_is_symbol_like(r->first) && wo_is_symbol_like(wo_second(r))) wo_swap_sides(r);
    if (!wo_usable_condition(e, r)) {
        alg_delete(r);
        return e;
    }
    if (e->tag == TAG_AND) {
        const int before = e->count;
        alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
        while (e->count) alg_append(list, alg_list_pop(e));
        alg_delete(e);
        list = wo_filter_list(list, r);
        if (list->tag != TAG_LIST || list->count != before) return alg_delete_and_error(list, 18);
        alg_expr_node* joined = alg_list_pop(list);
        while (list->count) joined = alg_apply_and(joined, alg_list_pop(list));
        alg_delete(list);
        if (wo_is_false(joined)) return alg_delete_and_error(joined, 18);
        return joined;
    }
    if (e->tag == TAG_LIST) return wo_filter_list(e, r);
    if (tag_is_inequality(r->tag) || !get_complex_result_ok()) e = wo_rewrite_under(e, r);
    if (!get_complex_result_ok() && e->tag != TAG_ERROR && alg_non_real_check(e, r)) {
        alg_delete(r);
        return alg_make_error_expression(e, 17);
    }
    if (alg_is_eqn_type(e)) return wo_join_relation(e, r);
    alg_delete(r);
    return e;
}
