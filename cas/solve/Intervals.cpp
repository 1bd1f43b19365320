/*
 * Finds where an inequality holds by cutting the number line at its critical points and testing it
 * in between. Solutions x = v become records of the exact value, its real approximation and an
 * optional mark; the approximations serve to sort, compare and sample, while the exact values go
 * into the answers. A relation is read as its left side against zero, so only the sign of that
 * side is evaluated. Records must be sorted, with duplicates merged, before
 * alg_determine_intervals walks over neighbouring pairs. The last functions round, order and join
 * finished answers.
 */
#include "cas/solve/Intervals.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/Relations.h"
#include "cas/calculus/LimitMain.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/Connectives.h"
#include "cas/solve/FloatCleaning.h"
#include "cas/solve/SystemUnknowns.h"
#include "cas/solve/VarList.h"
#include "cas/solve/OperandVectors.h"

namespace {

using opvec::Items;

// Deepest test point: |v|*10^-1 away.
constexpr int kDeltaMaxDepth = 5;

bool iv_is_list(const alg_expr_node* e) { return e && e->tag == TAG_LIST; }

// Uses up e. Callers take a TAG_REAL result to mean a real number and anything else to mean there
// is no usable place on the line.
alg_expr_node* iv_numeric(alg_expr_node* e) {
    e = alg_evaluate(alg_clean_floats_solve(alg_approximate(alg_evaluate(e))));
    // An exact 0 comes back from the cleaning: approximated once more.
    if (e->tag != TAG_REAL && alg_is_numeric_zero(e)) e = alg_approximate(e);
    return e;
}

const alg_expr_node* iv_value(const alg_expr_node* record) { return record->first; }
const alg_expr_node* iv_numeric_value(const alg_expr_node* record) { return record->rest->operand; }
// -1 means no mark, 1 a point that is kept out of the intervals (a zero of a denominator or a
// strict domain bound), 0 an edge that belongs to the domain.
int iv_mark(const alg_expr_node* record) {
    if (record->count < 3) return -1;
    return alg_sameas_byte(record->rest->next->operand, 1) ? 1 : 0;
}
bool iv_has_constn(const alg_expr_node* e) { return e->tag == TAG_CONSTN || alg_type_is_present(e, TAG_CONSTN); }

// The value of e with its constn parameter set to n (a new tree).
alg_expr_node* iv_at_constn(const alg_expr_node* e, int n) {
    alg_expr_node* c = alg_find_system_unknown(e);
    alg_expr_node* v = alg_copy(e);
    // An expression without a parameter comes back as a plain copy.
    if (!c) return v;
    alg_expr_node* k = alg_from_long(n);
    alg_simple_subst_and_eval(&v, c, k);
    alg_delete(k);
    alg_delete(c);
    return v;
}

bool iv_inclusive_tag(int tag) { return tag == TAG_LESS_EQUAL || tag == TAG_GREATER_EQUAL; }

// Bounds: the side without symbols of a simple relation.
const alg_expr_node* iv_numeric_side(const alg_expr_node* r) {
    const alg_expr_node* a = r->first;
    const alg_expr_node* b = r->rest->operand;
    // A side counts as plain when it holds neither a symbol nor a constn parameter. If both sides
    // are plain, or neither is, there is no bound to name and the result is null.
    auto plain = [](const alg_expr_node* e) {
        return !(e->tag == TAG_SYMBOL || alg_type_is_present(e, TAG_SYMBOL) || iv_has_constn(e));
    };
    if (plain(a) && !plain(b)) return a;
    if (plain(b) && !plain(a)) return b;
    return nullptr;
}

// The ends of a range of zeros (x <= 2, -3 <= x <= 2, or an and of two
// such relations, bounds free of symbols) as equations x = end appended
// to ends: the relation can change only there. False for anything else.
bool iv_range_ends(const alg_expr_node* a, const alg_expr_node* x, Items& ends) {
    if (!a || a->count != 2) return false;
    if (a->tag == TAG_AND) {
        // Ends are gathered apart and moved over only when both halves succeed, so a failure
        // leaves the caller's list as it was.
        Items both;
        if (!iv_range_ends(a->first, x, both) || !iv_range_ends(a->rest->operand, x, both)) {
            for (alg_expr_node* e : both) alg_delete(e);
            return false;
        }
        for (alg_expr_node* e : both) ends.push_back(e);
        return true;
    }
    if (!tag_is_inequality(a->tag)) return false;
    const alg_expr_node* l = a->first;
    const alg_expr_node* r = a->rest->operand;
    if (tag_is_inequality(l->tag) && l->count == 2 && alg_are_same(l->rest->operand, x)) {
        // A chain a < x < b reads (a < x) < b.
        Items both;
        if (!iv_range_ends(l, x, both)) return false;
        // The upper half of the chain is built as a relation of its own for the recursive call. -3
        // <= x <= 2 is read as -3 <= x and x <= 2 and gives x = -3 and x = 2. The helper relation
        // can be deleted at once, as the ends are copies.
        alg_expr_node* upper = alg_create_binary(a->tag, alg_copy(x), alg_copy(r));
        const bool ok = iv_range_ends(upper, x, both);
        alg_delete(upper);
        if (!ok) {
            for (alg_expr_node* e : both) alg_delete(e);
            return false;
        }
        for (alg_expr_node* e : both) ends.push_back(e);
        return true;
    }
    const alg_expr_node* end = alg_are_same(l, x) ? r : alg_are_same(r, x) ? l : nullptr;
    // The bound must be the only plain side and numeric, so x < a with a symbol a is refused.
    if (!end || iv_numeric_side(a) != end || !alg_is_numeric_flag(end)) return false;
    ends.push_back(alg_create_binary(TAG_EQUAL, alg_copy(x), alg_copy(end)));
    return true;
}

} // namespace

int alg_solution_orderable(const alg_expr_node* answer, const alg_expr_node* x) {
    if (!answer || answer->tag != TAG_EQUAL || !alg_are_same(answer->first, x)) return 0;
    // The value is approximated first, so the test looks at what is left after numeric evaluation.
    // A constn parameter is not refused here; periodic solutions are dealt with by check_constn.
    alg_expr_node* a = alg_approximate(alg_copy(answer->rest->operand));
    const int ok = a->tag != TAG_ERROR && !alg_type_is_present(a, TAG_ERROR) && a->tag != TAG_SYMBOL &&
                   !alg_type_is_present(a, TAG_SYMBOL) && a->tag != TAG_IMAGINARY && !alg_type_is_present(a, TAG_IMAGINARY);
    alg_delete(a);
    return ok;
}

int check_constn(alg_expr_node** v) {
    if (!iv_has_constn(*v)) return 0;
    // The value at 1 only decides whether the parameter leads to real numbers; what replaces *v is
    // the value at 0. For pi/2 + pi*n that is about 1.5708. On a 0 result *v is unchanged.
    alg_expr_node* one = iv_numeric(iv_at_constn(*v, 1));
    const bool real = one->tag == TAG_REAL;
    alg_delete(one);
    if (!real) return 0;
    alg_expr_node* zero = iv_numeric(iv_at_constn(*v, 0));
    alg_delete(*v);
    *v = zero;
    return 1;
}

alg_expr_node* set_constn1(const alg_expr_node* record) {
    const alg_expr_node* v = iv_value(record);
    if (!iv_has_constn(v)) return nullptr;
    // The companion record lies one step of the parameter further on: pi*n gives the exact value
    // pi*n + pi with the approximation 3.14159. Together with the record at n = 0 this puts two
    // periods on the chart.
    alg_expr_node* w = iv_numeric(iv_at_constn(v, 1));
    if (w->tag != TAG_REAL) {
        alg_delete(w);
        return nullptr;
    }
    alg_expr_node* c = alg_find_system_unknown(v);
    alg_expr_node* next = alg_copy(v);
    alg_expr_node* shifted = alg_expression_plus_expression(alg_copy(c), alg_one());
    alg_simple_subst_and_eval(&next, c, shifted);
    alg_delete(shifted);
    alg_delete(c);
    return alg_create_binary(TAG_LIST, alg_expand(next), w);
}

alg_expr_node* alg_prepare_solutions_for_ordering(alg_expr_node* answers, const alg_expr_node* x, int* stop) {
    *stop = 0;
    Items records;
    Items given = iv_is_list(answers) ? opvec::take(answers) : Items{answers};
    Items items;
    for (alg_expr_node* a : given) {
        // A range of zeros is replaced by equations for its ends, which iv_range_ends has already
        // put into items. Whatever it refuses stays and is judged in the next loop.
        if (alg_solution_orderable(a, x) || !iv_range_ends(a, x, items)) {
            items.push_back(a);
            continue;
        }
        alg_delete(a);
    }
    for (alg_expr_node* a : items) {
        // After a stop the remaining answers are only freed; the records made before it are still
        // returned.
        if (*stop) {
            alg_delete(a);
            continue;
        }
        if (!alg_solution_orderable(a, x)) {
            // Identities such as x = x and solutions with a complex or imaginary right side are
            // dropped quietly. Another two-operand answer that cannot be placed sets *stop,
            // because the chart would lack a critical point.
            if (a->count == 2 && !alg_is_leaf(a) && !alg_are_same(a->first, a->rest->operand) &&
                !alg_type_is_present(a->rest->operand, TAG_COMPLEX) && !alg_type_is_present(a->rest->operand, TAG_IMAGINARY))
                *stop = 1;
            alg_delete(a);
            continue;
        }
        alg_expr_node* w = iv_numeric(alg_copy(a->rest->operand));
        const int periodic = check_constn(&w);
        if (w->tag != TAG_REAL) {
            alg_delete(w);
            alg_delete(a);
            continue;
        }
        alg_expr_node* record = alg_create_binary(TAG_LIST, alg_copy(a->rest->operand), w);
        // The shifted record goes in before its base, so the list leaves here unsorted.
        if (periodic) {
            alg_expr_node* next = set_constn1(record);
            if (next) records.push_back(next);
        }
        records.push_back(record);
        alg_delete(a);
    }
    return opvec::make_list(records);
}

alg_expr_node* alg_prepare_solutions_for_ordering_for_domain(alg_expr_node* relations, const alg_expr_node* x,
                                                             int* stop) {
    Items marks;
    Items equations;
    for (alg_expr_node* r : iv_is_list(relations) ? opvec::take(relations) : Items{relations}) {
        if (alg_is_leaf(r) || r->count != 2) {
            alg_delete(r);
            continue;
        }
        // The bound itself is outside the domain for <, > and !=, and such records get mark 1; the
        // others get 0.
        const int strict = r->tag == TAG_LESS || r->tag == TAG_GREATER || r->tag == TAG_NOT_EQUAL;
        alg_expr_node* eq = alg_create_binary(TAG_EQUAL, alg_copy(r->first), alg_copy(r->rest->operand));
        // alg_solution_orderable wants x on the left, so 3 > x, now 3 = x, is turned round.
        if (!alg_are_same(eq->first, x) && alg_are_same(eq->rest->operand, x)) eq = alg_exchange(eq);
        alg_delete(r);
        equations.push_back(eq);
        marks.push_back(alg_from_long(strict));
    }
    Items records;
    *stop = 0;
    // Equations are prepared one at a time so that each record can be given the mark of its own
    // relation; a periodic one may yield two records, and both get it.
    for (size_t i = 0; i < equations.size(); ++i) {
        int s = 0;
        alg_expr_node* part = alg_prepare_solutions_for_ordering(opvec::make_list({equations[i]}), x, &s);
        if (s) *stop = 1;
        for (alg_expr_node* rec : opvec::take(part)) records.push_back(alg_append(rec, alg_copy(marks[i])));
        alg_delete(marks[i]);
    }
    return opvec::make_list(records);
}

alg_expr_node* alg_mark_as_denominator(alg_expr_node* records) {
    // The mark becomes the third operand of a record that has two. iv_mark looks only at that
    // place, so a record that is already marked keeps its first mark.
    for (alg_expr_node* r : opvec::operands(records)) alg_append(r, alg_one());
    return records;
}

alg_expr_node* alg_mark_as_sqrt(alg_expr_node* records) {
    for (alg_expr_node* r : opvec::operands(records)) alg_append(r, alg_zero());
    return records;
}

int alg_denominator_root(const alg_expr_node* record) { return iv_mark(record) == 1; }
int alg_square_root(const alg_expr_node* record) { return iv_mark(record) == 0; }

// As the callers use it, 0 means equal, 1 greater and 2 less.
int alg_compare_second_elements(const alg_expr_node* a, const alg_expr_node* b) {
    return alg_expression_compare(iv_numeric_value(a), iv_numeric_value(b));
}

alg_expr_node* alg_sort_records(alg_expr_node* records) {
    Items items = opvec::take(records);
    // Testing for 2 gives the strict order the sort requires, and records with equal values keep
    // the order in which they came.
    std::stable_sort(items.begin(), items.end(),
                     [](const alg_expr_node* a, const alg_expr_node* b) { return alg_compare_second_elements(a, b) == 2; });
    return opvec::make_list(items);
}

alg_expr_node* alg_remove_repeated_roots(alg_expr_node* records) {
    Items kept;
    for (alg_expr_node* r : opvec::take(records)) {
        // This points into kept and is used before the next push_back, which could move the
        // elements.
        alg_expr_node** same = nullptr;
        for (alg_expr_node*& k : kept)
            if (alg_compare_second_elements(k, r) == 0) same = &k;
        if (!same) {
            kept.push_back(r);
            continue;
        }
        const int mr = iv_mark(r);
        const int mk = iv_mark(*same);
        // For equal values mark 1 wins, then an unmarked record, then mark 0. Losing a mark 1
        // would let an interval close on an excluded point. The winner takes over the old slot, so
        // the order of the list stays.
        if (mr == 1 || (mr < 0 && mk == 0)) {
            alg_delete(*same);
            *same = r;
        } else {
            alg_delete(r);
        }
    }
    return opvec::make_list(kept);
}

alg_expr_node* alg_set_delta_value(const alg_expr_node* v, int interval_delta_depth, int below) {
    // The step grows by tens until v/step rounds to zero or the depth
    // limit is reached; the test point lies |v|/(step/10) away.
    alg_expr_node* step = alg_from_long(10);
    alg_expr_node* value = alg_approximate(alg_copy(v));
    for (;;) {
        alg_expr_node* q = alg_clean_floats_solve(alg_expression_divided_by_expression(alg_copy(value), alg_copy(step)));
        // Starting deeper ends the growth sooner and so moves the point away from v. For v = 5 and
        // depth 4 the step ends at 100 and the distance is 5/10 = 0.5; for depth 0 it is 0.00005,
        // unless the cleaning rounds the quotient to zero earlier.
        const bool stop = alg_is_numeric_zero(q) || q->tag == TAG_ERROR || interval_delta_depth >= kDeltaMaxDepth;
        alg_delete(q);
        if (stop) break;
        ++interval_delta_depth;
        step = alg_expression_times_expression(step, alg_from_long(10));
    }
    alg_expr_node* delta = alg_approximate(alg_expression_times_expression(
        alg_expression_divided_by_expression(alg_copy(value), alg_expression_divided_by_expression(step, alg_from_long(10))),
        alg_one()));
    // The side is chosen by `below` alone, so the sign of v must not survive in the distance.
    if (alg_is_negative_real(delta)) delta = alg_expression_times_expression(alg_minus_one(), delta);
    // For v = 0 the distance would be 0 as well and the test would fall on the critical point
    // itself; 1 is used, giving -1 or 1.
    if (alg_is_numeric_zero(delta)) {
        alg_delete(delta);
        delta = alg_approximate(alg_one());
    }
    alg_expr_node* point = below ? alg_expression_minus_expression(value, delta) : alg_expression_plus_expression(value, delta);
    return alg_approximate(point);
}

int alg_inequality_holds(const alg_expr_node* relation, const alg_expr_node* x, const alg_expr_node* w) {
    // Returns 1 when the relation holds at w, 0 when it does not, and -1 when the left side is
    // zero there or has no definite sign. The right side is never looked at, so the relation must
    // already be in the form expression against 0.
    alg_expr_node* e = alg_copy(relation->first);
    alg_simple_subst_and_eval(&e, x, w);
    // An explicitly complex value cannot be ordered, so the point counts as not satisfying the
    // relation.
    if (alg_is_explicitly_complex(e)) {
        alg_delete(e);
        return 0;
    }
    e = iv_numeric(e);
    check_constn(&e);
    // When the value carries error 251, the limit for x towards w takes its place.
    if (alg_contains_error_number(e, 251)) {
        alg_delete(e);
        alg_expr_node* lim = alg_create_tagged(TAG_LIM, 0);
        alg_append(lim, alg_copy(relation->first));
        alg_append(lim, alg_copy(x));
        alg_append(lim, alg_copy(w));
        e = iv_numeric(alg_limit_main(lim));
    }
    const int tag = relation->tag;
    const bool below = tag == TAG_LESS || tag == TAG_LESS_EQUAL;
    // This stays the answer for a value that is no number and no infinity, such as one with a
    // symbol left in it.
    int result = 0;
    if (e->tag == TAG_REAL || e->tag == TAG_INTEGER || e->tag == TAG_RATIONAL) {
        // Zero is reported as -1 even for <= and >=; whether it counts is left to the callers,
        // which know if it lies at one point or along an interval.
        if (alg_is_numeric_zero(e)) result = -1;
        else result = (alg_is_negative_real(e) ? below : !below) ? 1 : 0;
    } else if (alg_is_minus_infinity(e)) {
        result = below ? 1 : 0;
    } else if (alg_is_infinity(e)) {
        result = below ? 0 : 1;
    } else if (alg_is_null_infinity(e)) {
        result = -1;
    }
    alg_delete(e);
    return result;
}

alg_expr_node* alg_end_interval(alg_expr_node* v, const alg_expr_node* x, int left, int inclusive) {
    const uint8_t tag = inclusive ? TAG_LESS_EQUAL : TAG_LESS;
    // The left ray is written x < v and the right one v < x, so both use a less-than tag whatever
    // the direction of the original relation.
    return left ? alg_create_binary(tag, alg_copy(x), v) : alg_create_binary(tag, v, alg_copy(x));
}

alg_expr_node* alg_middle_interval(alg_expr_node* a, alg_expr_node* b, const alg_expr_node* x, int inclusive1,
                                   int inclusive2) {
    // The result is the nested chain (a < x) < b, the same form iv_range_ends takes apart.
    alg_expr_node* lower = alg_create_binary(inclusive1 ? TAG_LESS_EQUAL : TAG_LESS, a, alg_copy(x));
    return alg_create_binary(inclusive2 ? TAG_LESS_EQUAL : TAG_LESS, lower, b);
}

int alg_add_end_interval(alg_expr_node** answers, const alg_expr_node* record, const alg_expr_node* relation,
                         const alg_expr_node* x, int left) {
    const int mark = iv_mark(record);
    // With <= or >= the end is closed unless the point is excluded. With < or > it is open, except
    // at a domain edge with mark 0, where the expression need not be zero.
    const bool inclusive = iv_inclusive_tag(relation->tag) ? mark != 1 : mark == 0;
    int holds = -1;
    // The first test that gives a definite sign decides. The later depths lie further from the
    // point, for the case that the value close by is too small to tell from zero.
    for (int depth : {0, 2, 3, 4}) {
        alg_expr_node* w = alg_set_delta_value(iv_numeric_value(record), depth, left);
        holds = alg_inequality_holds(relation, x, w);
        alg_delete(w);
        if (holds != -1) break;
    }
    // Zero at every test point: the expression vanishes on the whole ray
    // (|x - 2| - |x + 3| = 5 for x <= -3), where only <= and >= hold.
    if (holds == -1 && iv_inclusive_tag(relation->tag) && !iv_has_constn(iv_value(record))) holds = 1;
    if (holds != 1) return 0;
    // A periodic point: the chart spans two periods, so its middle
    // intervals already give every interval, and one reaching to infinity
    // would be wrong (cos(x) < 1 gave x < 2*pi*n, which holds x = 0 for
    // n = 1).
    if (iv_has_constn(iv_value(record))) return 1;
    alg_append(*answers, alg_end_interval(alg_copy(iv_value(record)), x, left, inclusive));
    return 1;
}

int alg_add_middle_interval(alg_expr_node** answers, const alg_expr_node* a, const alg_expr_node* b,
                            const alg_expr_node* relation, const alg_expr_node* x) {
    const bool both = iv_inclusive_tag(relation->tag);
    const int ma = iv_mark(a);
    const int mb = iv_mark(b);
    // Each end follows its own mark, and the relation decides only for unmarked points: sqrt(x) <
    // 2 has the edge 0 with mark 0 and the zero 4, which gives 0 <= x < 4.
    const int inclusiveA = ma == 1 ? 0 : ma == 0 ? 1 : both;
    const int inclusiveB = mb == 1 ? 0 : mb == 0 ? 1 : both;
    // One sample is enough for a sign, since the neighbouring records are taken to enclose no
    // further critical point.
    alg_expr_node* mid = alg_approximate(alg_expression_divided_by_expression(
        alg_expression_plus_expression(alg_copy(iv_numeric_value(a)), alg_copy(iv_numeric_value(b))), alg_from_long(2)));
    int holds = mid->tag == TAG_ERROR ? 0 : alg_inequality_holds(relation, x, mid);
    alg_delete(mid);
    if (holds == -1 && both && !iv_has_constn(iv_value(a)) && !iv_has_constn(iv_value(b))) {
        // Zero at the midpoint: where it is zero at a third of the way as
        // well, the expression vanishes between the two points (|x - 2| +
        // |x + 3| = 5 on -3 <= x <= 2), and <= and >= hold there.
        alg_expr_node* third = alg_approximate(alg_expression_divided_by_expression(
            alg_expression_plus_expression(alg_expression_times_expression(alg_from_long(2), alg_copy(iv_numeric_value(a))),
                                           alg_copy(iv_numeric_value(b))),
            alg_from_long(3)));
        // In the example above the midpoint is -0.5 and this point is (2*(-3) + 2)/3, about -1.33.
        // A second zero is asked for because the midpoint alone might hit a single one.
        holds = third->tag == TAG_ERROR ? 0 : alg_inequality_holds(relation, x, third) == -1 ? 1 : 0;
        alg_delete(third);
    }
    if (holds != 1) return 0;
    alg_append(*answers, alg_middle_interval(alg_copy(iv_value(a)), alg_copy(iv_value(b)), x, inclusiveA, inclusiveB));
    return 1;
}

alg_expr_node* alg_determine_intervals(alg_expr_node* records, const alg_expr_node* relation, const alg_expr_node* x) {
    Items items = opvec::take(records);
    alg_expr_node* answers = alg_create_tagged(TAG_LIST, 0);
    if (items.empty()) {
        // No critical point: the relation holds everywhere or nowhere.
        bool everywhere = true;
        // The samples are 0, 10^-6 and 10^-18, and each must give a definite 1; a zero at one of
        // them counts against the relation.
        for (int exponent : {0, -6, -18}) {
            alg_expr_node* w = exponent == 0 ? alg_approximate(alg_zero())
                                             : alg_approximate(alg_expression_to_power(alg_from_long(10), alg_from_long(exponent)));
            if (alg_inequality_holds(relation, x, w) != 1) everywhere = false;
            alg_delete(w);
        }
        // x = x stands for every value of x, while an empty list stands for no solution.
        if (everywhere) alg_append(answers, alg_create_binary(TAG_EQUAL, alg_copy(x), alg_copy(x)));
        return answers;
    }
    size_t periodic = 0;
    for (alg_expr_node* r : items)
        if (iv_has_constn(iv_value(r))) ++periodic;
    // Periodic and fixed points cannot share a chart that covers only two periods, so a mixture
    // gives the relation back unsolved.
    if (periodic != 0 && periodic != items.size()) {
        for (alg_expr_node* r : items) alg_delete(r);
        alg_append(answers, alg_copy(relation));
        return answers;
    }
    const bool inclusive = iv_inclusive_tag(relation->tag);
    // The relation's expression defined at the point, so that it may hold
    // there alone.
    auto definedAt = [&](const alg_expr_node* record) {
        alg_expr_node* e = alg_copy(relation->first);
        // The exact value is put in, not its approximation, so a pole shows up as an error or an
        // infinity and not as a very large number.
        alg_simple_subst_and_eval(&e, x, iv_value(record));
        const bool ok = e->tag != TAG_ERROR && !alg_type_is_present(e, TAG_ERROR) && !alg_is_null_infinity(e) &&
                        !alg_type_is_present(e, TAG_INFINITY);
        alg_delete(e);
        // A point of the domain's edge is no zero of the expression: the
        // relation must hold there (sqrt(x) >= 2 does not at x = 0).
        return ok && (iv_mark(record) < 0 || alg_inequality_holds(relation, x, iv_value(record)) != 0);
    };
    // p is the last point accepted on the way to the right, and beforeHolds tells whether the
    // stretch just left of it was a solution.
    const alg_expr_node* p = items[0];
    int beforeHolds = alg_add_end_interval(&answers, p, relation, x, 1);
    for (size_t i = 1; i < items.size(); ++i) {
        const alg_expr_node* r = items[i];
        // The same point can still occur twice with different marks. An excluded p outlives an
        // unmarked r, while an unmarked r replaces a domain edge, in line with
        // alg_remove_repeated_roots.
        if (alg_compare_second_elements(p, r) == 0 && alg_are_same(iv_value(p), iv_value(r))) {
            if (iv_mark(r) < 0 && iv_mark(p) == 1) continue;
            if (iv_mark(p) == 0 && iv_mark(r) < 0) {
                p = r;
                continue;
            }
        }
        const int midHolds = alg_add_middle_interval(&answers, p, r, relation, x);
        // A point between two stretches that fail can still be a solution by itself: x^2*(x - 5)^2
        // <= 0 fails on both sides of 0 and gives x = 0. Next to a stretch that holds, the
        // interval has already taken care of its end.
        if (!beforeHolds && !midHolds && inclusive && iv_mark(p) != 1 && definedAt(p))
            alg_append(answers, alg_create_binary(TAG_EQUAL, alg_copy(x), alg_copy(iv_value(p))));
        beforeHolds = midHolds;
        p = r;
    }
    const int afterHolds = alg_add_end_interval(&answers, p, relation, x, 0);
    // The last point gets the same test, which adds x = 5 in that example. A periodic one is
    // passed over because the chart carries periodic points in pairs one period apart.
    if (!afterHolds && !beforeHolds && inclusive && iv_mark(p) < 0 && !iv_has_constn(iv_value(p)) && definedAt(p))
        alg_append(answers, alg_create_binary(TAG_EQUAL, alg_copy(x), alg_copy(iv_value(p))));
    for (alg_expr_node* r : items) alg_delete(r);
    return answers;
}

alg_expr_node* alg_change_integer_for_constn(alg_expr_node* answers, const alg_expr_node* p) {
    // Only bounds on a constn parameter are rounded; with another p the answers pass through
    // unchanged.
    if (!p || p->tag != TAG_CONSTN || !iv_is_list(answers)) return answers;
    // The greatest integer not above b, exact.
    auto floorOf = [](alg_expr_node* b) {
        b = alg_exact(b);
        // A value that is no fraction once made exact, such as an integer, needs no rounding.
        if (b->tag != TAG_RATIONAL) return b;
        alg_expr_node* n = nullptr;
        alg_expr_node* d = nullptr;
        alg_extract_numerator_denominator(b, &n, &d);
        ip_integer* r = nullptr;
        ip_integer* q = ip_quotient_remainder(ip_copy(alg_integer_of(n)), ip_copy(alg_integer_of(d)), &r);
        // The quotient is cut towards zero, so a negative remainder asks for one less: -7/2 gives
        // -3 with remainder -1, and the floor is -4. 7/2 gives 3 directly.
        if (ip_is_negative(r) && !ip_is_zero(r)) q = ip_integer_minus_byte(q, 1);
        ip_delete(r);
        alg_delete(n);
        alg_delete(d);
        return exCreateInteger(q);
    };
    std::function<void(alg_expr_node*)> round = [&](alg_expr_node* r) {
        // The leaf test comes first because the operands are read right after it.
        if (alg_is_leaf(r) || r->count != 2 || !(tag_is_inequality(r->tag) || r->tag == TAG_EQUAL)) return;
        // The loop goes over the addresses of the two sides so that a rounded number can be
        // written back in place. A side that is itself an inequality is the inner part of a chain
        // and is handled by recursion.
        for (alg_expr_node** side : {&r->first, &r->rest->operand}) {
            if (tag_is_inequality((*side)->tag)) round(*side);
            else if (!alg_are_same(*side, p) && alg_is_number(*side)) *side = floorOf(*side);
        }
    };
    for (alg_expr_node* r : opvec::operands(answers)) round(r);
    return answers;
}

void alg_pick_log_base(const alg_expr_node* e, alg_expr_node** conditions) {
    if (!e || alg_is_leaf(e) || e->tag == TAG_PI || e->tag == TAG_E) return;
    // Operands are visited first, so inner conditions come before outer ones: ln(ln(x)) appends x
    // > 0 and then ln(x) > 0.
    for (alg_expr_node* op : opvec::operands(e)) alg_pick_log_base(op, conditions);
    if (e->tag == TAG_LN || e->tag == TAG_LOG) {
        // In a log with two operands the condition is put on the second one; otherwise it is on
        // the first.
        const alg_expr_node* arg = e->tag == TAG_LOG && e->count == 2 ? e->rest->operand : e->first;
        alg_append(*conditions, alg_create_binary(TAG_GREATER, alg_copy(arg), alg_zero()));
    }
}

int abs_of_poly(const alg_expr_node* e, const alg_expr_node* x) {
    if (!e || e->tag != TAG_ABS) return 0;
    alg_expr_node* vars = alg_var_list(e->first);
    int ok = 1;
    // An entry of the variable list that contains x without being x, such as sin(x), means the
    // argument is no polynomial in x. Entries free of x do no harm.
    for (alg_expr_node* v : opvec::operands(vars))
        if (!alg_are_same(v, x) && alg_is_present(x, v)) ok = 0;
    alg_delete(vars);
    return ok;
}

alg_expr_node* alg_pick_smaller_number(const alg_expr_node* answer) {
    // The result is a new tree that the caller must delete, or null when the answer offers no
    // number to sort by.
    if (!answer || alg_is_leaf(answer) || answer->count != 2) return nullptr;
    const int tag = answer->tag;
    auto smaller = [](const alg_expr_node* a, const alg_expr_node* b) -> alg_expr_node* {
        // A missing side leaves the choice to the other one, and the result is null only if both
        // are missing.
        if (!a) return b ? alg_copy(b) : nullptr;
        if (!b) return alg_copy(a);
        return alg_copy(alg_expression_compare(a, b) == 1 ? b : a);
    };
    if (tag == TAG_AND) {
        const alg_expr_node* a = answer->first;
        const alg_expr_node* b = answer->rest->operand;
        if (!tag_is_inequality(a->tag) || !tag_is_inequality(b->tag)) return nullptr;
        return smaller(iv_numeric_side(a), iv_numeric_side(b));
    }
    if (tag != TAG_EQUAL && tag != TAG_NOT_EQUAL && !tag_is_inequality(tag)) return nullptr;
    const alg_expr_node* a = answer->first;
    const alg_expr_node* b = answer->rest->operand;
    // In a chain the two bounds are the outer ends, so both 2 < x < 5 and 5 > x > 2 give 2.
    if (tag_is_inequality(a->tag) && a->count == 2) return smaller(a->first, b);
    if (tag_is_inequality(b->tag) && b->count == 2) return smaller(a, b->rest->operand);
    const alg_expr_node* side = iv_numeric_side(answer);
    return side ? alg_copy(side) : nullptr;
}

alg_expr_node* alg_separate_or_to_list(alg_expr_node* orNode) {
    Items flat;
    // Nested ors are opened recursively, so a or (b or c) yields three separate answers in their
    // original order.
    std::function<void(alg_expr_node*)> flatten = [&](alg_expr_node* n) {
        if (n->tag == TAG_OR) {
            for (alg_expr_node* op : opvec::take(n)) flatten(op);
            return;
        }
        flat.push_back(n);
    };
    flatten(orNode);
    Items sorted;
    Items keys;
    Items others;
    for (alg_expr_node* a : flat) {
        // keys and sorted grow in step: each answer is inserted at the index of its key. The
        // search passes over equal keys, so answers with the same bound stay in order of arrival.
        alg_expr_node* key = alg_pick_smaller_number(a);
        if (!key) {
            others.push_back(a);
            continue;
        }
        size_t i = 0;
        while (i < keys.size() && alg_expression_compare(keys[i], key) != 1) ++i;
        keys.insert(keys.begin() + static_cast<long>(i), key);
        sorted.insert(sorted.begin() + static_cast<long>(i), a);
    }
    for (alg_expr_node* k : keys) alg_delete(k);
    auto symbolSide = [](const alg_expr_node* e) { return e->tag == TAG_SYMBOL; };
    if (sorted.size() == 1) {
        // A lone inequality is turned so that the symbol stands first; a chain is left alone.
        alg_expr_node*& r = sorted[0];
        if (tag_is_inequality(r->tag) && r->count == 2 && symbolSide(r->rest->operand) && !tag_is_inequality(r->first->tag))
            r = alg_exchange(r);
    } else if (sorted.size() > 1) {
        // Among several answers the one with the greatest key is turned the other way, so that x >
        // 5 gets its number on the left and the list reads from small to large.
        alg_expr_node*& r = sorted.back();
        if (tag_is_inequality(r->tag) && r->count == 2 && symbolSide(r->first) && !tag_is_inequality(r->rest->operand->tag))
            r = alg_exchange(r);
    }
    // Answers without a key could not be placed by size and follow after the sorted ones.
    sorted.insert(sorted.end(), others.begin(), others.end());
    return opvec::make_list(sorted);
}

alg_expr_node* alg_calculate_or_in_list(alg_expr_node* list) {
    if (!list || list->tag != TAG_LIST) return list;
    Items items = opvec::take(list);
    // With no answer there is nothing to join, so an empty list is returned; a single answer comes
    // back as itself, without an or around it.
    if (items.empty()) return alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* r = items[0];
    // Joined from the left: a, b, c become (a or b) or c, each step using the result of the one
    // before.
    for (size_t i = 1; i < items.size(); ++i) r = alg_apply_or(r, items[i]);
    return r;
}
