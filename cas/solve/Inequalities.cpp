/*
 * Solves an inequality in one variable by moving everything to one side, collecting the points
 * where its sign can change, and reading off the intervals between them. The solver calls itself
 * through its helpers: conditions collected from logarithms and the domains of inner functions are
 * themselves small inequalities, solved first on simpler expressions. Zeros, poles and domain
 * boundaries are gathered as separate lists, merged into one sorted list and charted against the
 * relation; the resulting intervals are then combined with the logarithm condition. Solver-wide
 * settings (complex results, the constn counter, the shared parameter, the active conditions) are
 * changed only around inner solves and put back afterwards. Expression nodes are owned by hand, so
 * each early return has to free what it does not hand back.
 */
#include "cas/solve/Inequalities.h"

#include <vector>
#include <cstdlib>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/Relations.h"
#include "cas/algebra/SignTests.h"
#include "cas/algebra/TrigCollect.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/AnswerCheck.h"
#include "cas/solve/Connectives.h"
#include "cas/solve/FactorLite.h"
#include "cas/solve/Intervals.h"
#include "cas/solve/Solve.h"
#include "cas/solve/SolveFlags.h"
#include "cas/solve/SystemUnknowns.h"
#include "cas/solve/OperandVectors.h"

namespace {

using opvec::Items;

// Null counts as not a list here, whereas iq_has_symbol below needs a node.
bool iq_is_list(const alg_expr_node* e) { return e && e->tag == TAG_LIST; }
bool iq_has_symbol(const alg_expr_node* e) { return e->tag == TAG_SYMBOL || alg_type_is_present(e, TAG_SYMBOL); }

// x = x stands for "no restriction": alg_calc_base_cond yields it when there are no conditions,
// and alg_solve_inequality recognises it by comparing the two sides.
alg_expr_node* iq_identity(const alg_expr_node* x) { return alg_create_binary(TAG_EQUAL, alg_copy(x), alg_copy(x)); }

// The alternatives of a list as one relation: itself for one, else their
// or-node (unevaluated).
alg_expr_node* iq_or_of(alg_expr_node* list) {
    // The list must not be empty, or the result would be an or-node without operands;
    // alg_calc_base_cond turns empty answers away before calling.
    if (list->count == 1) {
        alg_expr_node* only = alg_copy(list->first);
        alg_delete(list);
        return only;
    }
    list->tag = TAG_OR;
    return list;
}

// The answers of e = 0 for x, the constn counter restored afterwards so
// that every inner solve numbers its parameters alike.
alg_expr_node* iq_solve_zeros(alg_expr_node* e, const alg_expr_node* x) {
    const int counter = get_nconst_number();
    alg_expr_node* answers = alg_solve(e, x);
    set_nconst_number(counter);
    return answers;
}

// The sign chart of periodic points spans two periods, so an interval can
// come twice, the second time one period on (2*pi*n < x < 2*pi*n + pi and
// 2*pi*n + 2*pi < x < 2*pi*n + 3*pi): such a repeat is dropped.
// The relation r (consumed) with each bound expanded, n first replaced by
// next when next is given; the relations themselves stay as they are.
alg_expr_node* iq_bounds_expanded(alg_expr_node* r, const alg_expr_node* n, const alg_expr_node* next) {
    // Anything that is not a two-sided relation is a bound, or x itself, and is expanded whole. A
    // relation is only descended into, so a nested one such as (a < x) < b also gets each of its
    // bounds expanded separately.
    if (alg_is_leaf(r) || r->count != 2 || !(tag_is_inequality(r->tag) || r->tag == TAG_EQUAL)) {
        if (next) alg_simple_subst_and_eval(&r, n, next);
        return alg_expand(r);
    }
    r->first = iq_bounds_expanded(r->first, n, next);
    r->rest->operand = iq_bounds_expanded(r->rest->operand, n, next);
    return r;
}

// Compares each interval with those already kept, moved on by one period. With 2*pi*n < x < 2*pi*n
// + pi kept, putting n + 1 for n and expanding gives 2*pi*n + 2*pi < x < 2*pi*n + 3*pi, which
// equals the later interval, so that one goes. Only the first parameter found is shifted, and a
// list without a parameter is returned untouched.
alg_expr_node* iq_drop_next_periods(alg_expr_node* intervals) {
    if (!iq_is_list(intervals) || intervals->count < 2) return intervals;
    alg_expr_node* n = alg_find_system_unknown(intervals);
    if (!n) return intervals;
    alg_expr_node* next = alg_expression_plus_expression(alg_copy(n), alg_one());
    Items kept;
    for (alg_expr_node* r : opvec::take(intervals)) {
        bool repeat = false;
        // The comparison is structural, so both sides must be expanded: 2*pi*(n + 1) would not
        // match 2*pi*n + 2*pi. The work is done on copies, and the kept intervals retain their own
        // form.
        alg_expr_node* plain = iq_bounds_expanded(alg_copy(r), n, nullptr);
        for (alg_expr_node* k : kept) {
            alg_expr_node* shifted = iq_bounds_expanded(alg_copy(k), n, next);
            repeat = repeat || alg_are_same(shifted, plain);
            alg_delete(shifted);
        }
        alg_delete(plain);
        if (repeat) alg_delete(r);
        else kept.push_back(r);
    }
    alg_delete(n);
    alg_delete(next);
    return opvec::make_list(kept);
}

} // namespace

// Solves u against each given bound by calling alg_solve_inequality again, then keeps only the
// parts that can serve as boundary points for x. The same tag is used for both bounds, and a null
// bound is skipped.
void alg_check_domain_for_inequality(const alg_expr_node* u, const alg_expr_node* x, alg_expr_node** pieces,
                                     const alg_expr_node* lower, const alg_expr_node* upper, int tag) {
    for (const alg_expr_node* bound : {lower, upper}) {
        if (!bound) continue;
        // Puts the bound in for x in u; if a symbol is left over, u depends on something besides x
        // and this bound is skipped. For u = x + a and bound 0 the probe is a, so nothing is
        // solved; for u = x^2 - 1 it is -1 and the solve goes ahead.
        alg_expr_node* probe = alg_copy(u);
        alg_simple_subst_and_eval(&probe, x, bound);
        const bool symbolic = iq_has_symbol(probe);
        alg_delete(probe);
        if (symbolic) continue;
        // With complex results on, alg_solve_inequality may hand back a relation holding symbols
        // unsolved, so the mode is switched off for this call and then restored.
        const int saved = get_complex_result_ok();
        set_complex_result_ok(0);
        alg_expr_node* answers =
            alg_solve_inequality(alg_create_binary(static_cast<uint8_t>(tag), alg_copy(u), alg_copy(bound)), x);
        set_complex_result_ok(saved);
        Items relations;
        // An answer that is not a list is a single relation and is treated as a list of one. The
        // operands are borrowed from answers, which therefore has to live until the pieces have
        // been copied.
        for (alg_expr_node* a : iq_is_list(answers) ? opvec::operands(answers) : Items{answers}) {
            if (a->tag == TAG_AND) {
                for (alg_expr_node* part : opvec::operands(a)) relations.push_back(part);
            } else {
                relations.push_back(a);
            }
        }
        for (alg_expr_node* r : relations) {
            if (alg_is_leaf(r) || r->count != 2 || !(tag_is_inequality(r->tag) || r->tag == TAG_EQUAL)) continue;
            // Boundaries that repeat with a periodic parameter are left out of the pieces.
            if (alg_type_is_present(r, TAG_CONSTN)) continue;
            alg_expr_node* piece = alg_copy(r);
            // A relation with x on the right is turned round so that x comes first; if x stands
            // alone on neither side, the piece is dropped.
            if (!alg_are_same(piece->first, x) && alg_are_same(piece->rest->operand, x)) piece = alg_exchange(piece);
            if (alg_are_same(piece->first, x)) alg_append(*pieces, piece);
            else alg_delete(piece);
        }
        alg_delete(answers);
    }
}

// Walks the operands before the node itself, so boundaries of inner functions are appended before
// those of the function around them. For ln(x - 1) the argument is solved as x - 1 > 0, which
// gives a boundary at 1.
void alg_add_domain_for_inequality(const alg_expr_node* e, const alg_expr_node* x, alg_expr_node** pieces) {
    if (!e || alg_is_leaf(e) || e->tag == TAG_PI || e->tag == TAG_E) return;
    for (alg_expr_node* op : opvec::operands(e)) alg_add_domain_for_inequality(op, x, pieces);
    // A subexpression without x has the same value everywhere and adds no boundary point.
    if (!alg_is_present(x, e)) return;
    alg_expr_node* minusOne = alg_minus_one();
    alg_expr_node* one = alg_one();
    alg_expr_node* zero = alg_zero();
    switch (e->tag) {
    case TAG_ARCSIN:
    case TAG_ARCCOS:
    case TAG_ARCTANH:
        // Only the boundary points matter for the sign chart.
        alg_check_domain_for_inequality(e->first, x, pieces, minusOne, one, TAG_GREATER_EQUAL);
        break;
    case TAG_LN:
    case TAG_LOG:
        // A two-operand logarithm keeps its argument in the second place, and the first is skipped
        // here; otherwise the argument is the first operand.
        alg_check_domain_for_inequality(e->tag == TAG_LOG && e->count == 2 ? e->rest->operand : e->first, x, pieces,
                                        zero, nullptr, TAG_GREATER);
        break;
    case TAG_ARCCOSH:
        alg_check_domain_for_inequality(e->first, x, pieces, one, nullptr, TAG_GREATER_EQUAL);
        break;
    case TAG_POWER: {
        const alg_expr_node* p = e->rest->operand;
        const bool rational = p->tag == TAG_RATIONAL;
        bool evenDenominator = false;
        if (rational) {
            alg_expr_node* n = nullptr;
            alg_expr_node* d = nullptr;
            alg_extract_numerator_denominator(alg_copy(p), &n, &d);
            alg_expr_node* two = alg_from_long(2);
            // The denominator is even exactly when half of it is still an integer: 3/4 gives 4/2 =
            // 2, while 2/3 gives 3/2, which stays a fraction.
            alg_expr_node* half = alg_expression_divided_by_expression(alg_copy(d), two);
            evenDenominator = half->tag == TAG_INTEGER;
            alg_delete(half);
            alg_delete(n);
            alg_delete(d);
        }
        // An even root needs a base that is not negative, so the zeros of the base become
        // boundaries. When complex results are allowed, odd denominators are treated the same way.
        if (rational && (evenDenominator || get_complex_result_ok()) && alg_is_present(x, e->first))
            alg_check_domain_for_inequality(e->first, x, pieces, zero, nullptr, TAG_GREATER_EQUAL);
        break;
    }
    default:
        break;
    }
    alg_delete(minusOne);
    alg_delete(one);
    alg_delete(zero);
}

// On success *conditions is replaced by a list of exactly one element, which is what lets the
// caller take the first element without looking further. On failure the list is left as it was and
// still belongs to the caller.
int alg_calc_base_cond(alg_expr_node** conditions, const alg_expr_node* x) {
    if ((*conditions)->count == 0) {
        alg_delete(*conditions);
        *conditions = opvec::make_list({iq_identity(x)});
        return 0;
    }
    Items joined;
    for (alg_expr_node* c : opvec::operands(*conditions)) {
        // A condition on other symbols only, such as a > 0, cannot be solved for x and is carried
        // along unchanged.
        if (!alg_is_present(x, c)) {
            joined.push_back(alg_copy(c));
            continue;
        }
        alg_expr_node* answers = alg_solve_inequality(alg_copy(c), x);
        // A non-list answer means the condition was not solved, and an empty list that it never
        // holds; both give up. The conditions joined so far are owned here and must be freed.
        if (!iq_is_list(answers) || answers->count == 0) {
            alg_delete(answers);
            for (alg_expr_node* j : joined) alg_delete(j);
            return 1;
        }
        joined.push_back(iq_or_of(answers));
    }
    alg_delete(*conditions);
    alg_expr_node* all = alg_create_tagged(TAG_LIST, 0);
    for (alg_expr_node* j : joined) alg_append(all, j);
    // The and-node is only assembled by changing the tag of the list; nothing is evaluated or
    // simplified here.
    if (all->count > 1) all->tag = TAG_AND;
    else {
        alg_expr_node* only = alg_copy(all->first);
        alg_delete(all);
        all = only;
    }
    *conditions = opvec::make_list({all});
    return 0;
}

// Takes ownership of rel: it is either returned, possibly inside an error, or freed on the way to
// a new result. Callers must test for a list, since an unsolved or unorderable relation comes back
// bare.
alg_expr_node* alg_solve_inequality(alg_expr_node* rel, const alg_expr_node* x) {
    if (alg_type_is_present(rel, TAG_INFINITY)) return alg_make_error_expression(rel, 251);
    // Chained relations, with an inequality as one side, are not handled and go back unchanged.
    if (rel->count != 2 || tag_is_inequality(rel->first->tag) || tag_is_inequality(rel->rest->operand->tag)) return rel;
    if (get_complex_result_ok() && !alg_get_variablereal() && iq_has_symbol(rel)) return rel;
    const uint8_t tag = rel->tag;
    alg_expr_node* e = alg_expression_plus_expression(alg_copy(rel->first),
                                                      alg_distribute(alg_minus_one(), alg_copy(rel->rest->operand)));
    alg_expr_node* conditions = alg_create_tagged(TAG_LIST, 0);
    alg_pick_log_base(e, &conditions);
    if (alg_calc_base_cond(&conditions, x)) {
        alg_delete(conditions);
        alg_delete(e);
        return rel;
    }
    alg_expr_node* condition = alg_copy(conditions->first);
    alg_delete(conditions);
    // Both sides are equal, so <= and >= hold wherever the logarithm condition does, while < and >
    // never hold.
    if (alg_is_numeric_zero(e)) {
        alg_delete(e);
        alg_delete(rel);
        if (tag == TAG_LESS_EQUAL || tag == TAG_GREATER_EQUAL) return opvec::make_list({condition});
        alg_delete(condition);
        return alg_create_tagged(TAG_LIST, 0);
    }
    alg_expr_node* symbols = alg_symbol_list(e);
    const int symbolCount = symbols->count;
    alg_delete(symbols);
    if (symbolCount > 1) {
        alg_delete(condition);
        alg_delete(rel);
        // Isolate x when it enters linearly with a coefficient of known
        // sign.
        alg_expr_node* q = alg_zero();
        alg_expr_node* r = alg_zero();
        // Splits the sum into q, the terms holding x, and r, the rest, so that e REL 0 becomes q
        // REL -r.
        for (alg_expr_node* t : e->tag == TAG_PLUS ? opvec::operands(e) : Items{e}) {
            if (alg_is_present(x, t)) q = alg_expression_plus_expression(q, alg_copy(t));
            else r = alg_expression_plus_expression(r, alg_copy(t));
        }
        alg_delete(e);
        uint8_t relTag = tag;
        alg_expr_node* right = alg_expression_times_expression(alg_minus_one(), r);
        if (q->tag == TAG_TIMES) {
            alg_expr_node* c = alg_one();
            for (alg_expr_node* f : opvec::operands(q))
                if (f->flags & ALG_NUMERIC) c = alg_expression_times_expression(c, alg_copy(f));
            if (!alg_is_numeric_one(c)) {
                // A comparison result of 2 means negative, and dividing by a negative number
                // reverses the relation. For -2*x + a > 0, q is -2*x and right is -a; dividing
                // both by -2 gives x < a/2.
                if (alg_expression_compare_to_zero(c) == 2) relTag = static_cast<uint8_t>(alg_flip_inequality_tag(relTag));
                q = alg_expression_divided_by_expression(q, alg_copy(c));
                right = alg_expression_divided_by_expression(right, alg_copy(c));
            }
            alg_delete(c);
        }
        // Factoring first lets x cancel out of a sum: a*x + b*x becomes x*(a + b), so k is a + b.
        alg_expr_node* k = alg_expression_divided_by_expression(alg_factor_lite(alg_copy(q)), alg_copy(x));
        const bool plain = !iq_has_symbol(k) && !alg_type_is_present(k, TAG_STRING);
        const int sign = alg_expression_compare_to_zero(k);
        // x is isolated only when the sign of k is known. Otherwise the relation is returned with
        // all the terms in x still together on the left.
        if (plain || alg_is_positive_real_nonzero(k) || alg_is_negative_real(k)) {
            if (sign == 1 || sign == 2) {
                if (sign == 2) relTag = static_cast<uint8_t>(alg_flip_inequality_tag(relTag));
                alg_delete(q);
                q = alg_copy(x);
                right = alg_expression_divided_by_expression(right, alg_copy(k));
            }
        }
        alg_delete(k);
        return opvec::make_list({alg_create_binary(relTag, q, right)});
    }
    // The denominators as typed: over one denominator a factor they share
    // with the numerator cancels ((x^2 - 4)/(x + 2) becomes x - 2), but the
    // typed expression stays undefined at its zeros (charted for polynomial
    // denominators; the others keep their factors).
    alg_expr_node* typedDenominator = alg_find_expression_denominator(e);
    e = alg_comden_recursive(e);
    // F is the relation the interval chart is tested against, and also the answer if the points
    // cannot be ordered, so it is copied before e is consumed below.
    alg_expr_node* F = alg_create_binary(tag, alg_copy(e), alg_zero());
    alg_expr_node* N = nullptr;
    alg_expr_node* D = nullptr;
    alg_extract_numerator_denominator(alg_comden(trig_convert_tan(e)), &N, &D);
    // Asked once, before the solve for the zeros takes N.
    const bool zeroNumerator = alg_is_numeric_zero(N);
    alg_expr_node *P, *Z, *Q;
    alg_expr_node* domain = alg_create_tagged(TAG_LIST, 0);
    {
        // The inner solves share one periodic parameter: the families of
        // critical points then keep period 2*pi in one parameter, as the
        // sign chart of periodic points needs. On its own the solver merges
        // the families of sin(x) = 0 into one of period pi, whose chart
        // gives wrong intervals or none.
        const int shared = solve_shared_constn();
        // The conditions after "|" apply to the intervals afterwards; the
        // critical points are all the zeros and poles (under conditions the
        // answer check keeps a point sin(x) + cos(x) = 0 does not have).
        const int conditioned = solve_conditions_active();
        ScopedRestore back([shared, conditioned] {
            set_solve_shared_constn(shared);
            set_solve_conditions_active(conditioned);
        });
        set_solve_shared_constn(1);
        set_solve_conditions_active(0);
        alg_add_domain_for_inequality(N, x, &domain);
        // A polynomial numerator is never infinite.
        P = alg_is_polynomial(N, x) ? alg_create_tagged(TAG_LIST, 0)
                                    : iq_solve_zeros(alg_expression_to_power(alg_copy(N), alg_minus_one()), x);
        // A numerator that cancelled to 0 ((2x - 2)/(x - 1) >= 2) has no
        // zeros to chart: the relation holds or fails between the poles.
        if (zeroNumerator) {
            alg_delete(N);
            Z = alg_create_tagged(TAG_LIST, 0);
        } else {
            Z = iq_solve_zeros(N, x);
        }
        N = nullptr;
        Q = iq_solve_zeros(D, x);
        if (alg_is_present(x, typedDenominator) && alg_is_polynomial(typedDenominator, x)) {
            // For (x^2 - 4)/(x + 2) the cancelled denominator has no zero left, so x = -2 enters
            // the chart only through this second solve.
            alg_expr_node* poles = iq_solve_zeros(alg_copy(typedDenominator), x);
            if (poles->tag == TAG_LIST && Q->tag == TAG_LIST)
                while (poles->count) alg_append(Q, alg_list_pop(poles));
            alg_delete(poles);
        }
    }
    alg_delete(typedDenominator);
    if (zeroNumerator) {
        // 0 >= 0 holds and 0 > 0 fails wherever the typed expression is
        // defined: the chart reads a relation of that truth, 1 > 0 or 1 < 0.
        const bool holds = tag == TAG_LESS_EQUAL || tag == TAG_GREATER_EQUAL;
        alg_delete(F);
        F = alg_create_binary(holds ? TAG_GREATER : TAG_LESS, alg_one(), alg_zero());
    }
    bool unusable = P->tag == TAG_ERROR || Z->tag == TAG_ERROR || Q->tag == TAG_ERROR;
    int stop = 0;
    alg_expr_node* points = alg_create_tagged(TAG_LIST, 0);
    if (!unusable) {
        // Copies the records into points and frees their list, so each prepared list is handed
        // over completely.
        auto add = [&](alg_expr_node* records) {
            for (alg_expr_node* r : opvec::operands(records)) alg_append(points, alg_copy(r));
            alg_delete(records);
        };
        add(alg_prepare_solutions_for_ordering(Z, x, &stop));
        int s = 0;
        // Points from P and Q are marked so that, once everything is sorted together, they can
        // still be told apart from the zeros in Z, where the expression has the value 0.
        add(alg_mark_as_denominator(alg_prepare_solutions_for_ordering(P, x, &s)));
        stop |= s;
        add(alg_mark_as_denominator(alg_prepare_solutions_for_ordering(Q, x, &s)));
        stop |= s;
        add(alg_prepare_solutions_for_ordering_for_domain(domain, x, &s));
        stop |= s;
    } else {
        alg_delete(P);
        alg_delete(Z);
        alg_delete(Q);
        alg_delete(domain);
    }
    alg_delete(rel);
    // One failed solve or one list that cannot be ordered is enough to give up, because a missing
    // point would make the sign between its neighbours unreliable.
    if (unusable || stop) {
        alg_delete(points);
        alg_delete(condition);
        return F;
    }
    // Duplicates are normal here: 1/(x + 2) contributes x = -2 once from the split denominator and
    // once from the typed one.
    points = alg_remove_repeated_roots(alg_sort_records(points));
    alg_expr_node* intervals =
        iq_drop_next_periods(alg_change_integer_for_constn(alg_determine_intervals(points, F, x), x));
    alg_delete(F);
    // Must come before the joining below, which takes parts[0] without checking.
    if (intervals->count == 0) {
        alg_delete(condition);
        return intervals;
    }
    // The intervals joined by or, then by and with the logarithm condition.
    opvec::Items parts = opvec::take(intervals);
    alg_expr_node* joined = parts[0];
    for (size_t i = 1; i < parts.size(); ++i) joined = alg_apply_or_nosol(joined, parts[i]);
    // The identity x = x restricts nothing, so it is dropped rather than joined with and.
    const bool trivial = condition->tag == TAG_EQUAL && alg_are_same(condition->first, condition->rest->operand);
    if (trivial) alg_delete(condition);
    else joined = alg_apply_and_nosol(joined, condition);
    if (joined->tag == TAG_OR) return alg_separate_or_to_list(joined);
    // Error 296 is read as "holds everywhere" and must be tested before the general error case
    // below, which would turn it into an empty list, the opposite answer.
    if (joined->tag == TAG_TRUE || alg_contains_error_number(joined, 296)) {
        alg_delete(joined);
        return opvec::make_list({alg_create_binary(TAG_EQUAL, alg_copy(x), alg_copy(x))});
    }
    if (joined->tag == TAG_ERROR || joined->tag == TAG_FALSE) {
        alg_delete(joined);
        return alg_create_tagged(TAG_LIST, 0);
    }
    return alg_separate_or_to_list(joined);
}

// The parameter has to be looked up before value is given to the new relation, which takes it
// over. Without a parameter, value is freed here because the caller has already given it up.
void alg_append_nonnegative_range(alg_expr_node* value, alg_expr_node** conditions) {
    alg_expr_node* n = alg_find_system_unknown(value);
    if (!n) {
        alg_delete(value);
        return;
    }
    alg_expr_node* range = alg_solve_inequality(alg_create_binary(TAG_GREATER_EQUAL, value, alg_zero()), n);
    alg_delete(n);
    // An unsolved or unorderable relation is appended as it stands, so the condition is kept
    // rather than lost.
    if (range->tag != TAG_LIST) {
        alg_append(*conditions, range);
        return;
    }
    while (range->count) alg_append(*conditions, alg_list_pop(range));
    alg_delete(range);
}
