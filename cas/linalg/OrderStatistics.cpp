/*
 * Computes medians, quartiles and percentiles of a list, with or without a second list of
 * frequencies. The command entry points check their arguments, sort the data and then pick one
 * element or blend two neighbours. Without frequencies the position is an index into the sorted
 * list; with them, the pairs are sorted together, zero frequencies are dropped, and a running
 * total of the frequencies finds the position. The quartile rule depends on a setup flag and on
 * whether the frequencies are all integers. Each entry point consumes its node and returns a new
 * result or an error node.
 */
#include "cas/linalg/OrderStatistics.h"

#include <cstdint>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/SignTests.h"
#include "cas/commands/AssistEvaluate.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "cas/linalg/CommandErrors.h"
#include "cas/linalg/ListCommands.h"
#include "cas/linalg/ListOps.h"
#include "cas/linalg/ListSorting.h"
#include "cas/linalg/MatrixArguments.h"
#include "numbers/CalArith.h"
#include "system/SetupFlags.h"

using namespace alg_err;

namespace {

using Items = std::vector<alg_expr_node*>;

enum class Stat { Median, Q1, Q3 };

// When the flag is set, a quartile that falls between two elements is taken as one of them instead
// of their mean.
bool os_on_data() { return GetGSETUP_FLAG(GSETUP_Q1Q3_ON_DATA) != 0; }

// Refusing an empty list here is what lets the later code read a first element, and lets
// os_one_list compute n / 2 - 1 without wrapping below zero.
bool os_is_list(const alg_expr_node* x) { return x->tag == TAG_LIST && x->count > 0 && !alg_mlv_syntax(x); }

bool os_any_relation_or_list(const alg_expr_node* list) {
    for (const alg_expr_node* x : alg_list_items(list))
        if (alg_is_relation_or_list(x)) return true;
    return false;
}

alg_expr_node* os_real_power_of_ten(int exponent) {
    obcd x;
    Cal_setn_OBC(1, &x);
    Cal_shift_OBC(&x, static_cast<int16_t>(exponent));
    return exCreateReal(x);
}

// A list of the exact forms of the elements; list consumed.
alg_expr_node* os_exact_list(alg_expr_node* list) {
    // Exact forms let the later tests recognise an integer frequency by its tag, even when it was
    // entered as a decimal.
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    alg_appender add(out);
    for (const alg_expr_node* x : alg_list_items(list)) add.add(alg_exact(alg_copy(x)));
    alg_delete(list);
    return out;
}

// The sorted data of a one-list form, or the sort's Undefined or error
// node. list consumed.
alg_expr_node* os_sorted(alg_expr_node* list) {
    alg_expr_node* table = sort_app_table(list);
    if (table->tag != TAG_LIST) return table;
    return alg_sorta_top(list, table);
}

bool os_is_no_value(const alg_expr_node* x) {
    return x->tag == TAG_UNDEFINED || x->tag == TAG_ERROR || alg_is_null_infinity(x);
}

alg_expr_node* os_sum(const Items& fs) {
    alg_expr_node* s = alg_zero();
    for (const alg_expr_node* f : fs) s = alg_expression_plus_expression(s, alg_copy(f));
    return s;
}

// The one-list forms on sorted data x0 .. x(n-1).
alg_expr_node* os_one_list(const Items& x, Stat stat) {
    const size_t n = x.size();
    if (stat == Stat::Median) {
        // Example: five elements give x[2], four give the mean of x[1] and x[2].
        if (n % 2) return alg_copy(x[(n - 1) / 2]);
        return alg_mean_of_two(x[n / 2 - 1], x[n / 2]);
    }
    if (n == 1) return alg_copy(x[0]);
    // Quartiles are medians of the lower and upper halves, the middle element left out when n is
    // odd. Each half has n / 2 elements; if that is odd (n % 4 is 2 or 3) its median is a single
    // element. For n = 7, quarter is 1 and Q1 is x[1]; for n = 8 it is 2 and Q1 is the mean of
    // x[1] and x[2]. A single element has returned above, so where quarter - 1 is used n is at
    // least 4 and the index does not wrap.
    const size_t quarter = n / 4;
    const bool exact = n % 4 == 2 || n % 4 == 3;
    if (stat == Stat::Q1) {
        if (exact) return alg_copy(x[quarter]);
        if (!os_on_data()) return alg_mean_of_two(x[quarter - 1], x[quarter]);
        // The on-data choice is the first element whose cumulative share reaches a quarter: x[1]
        // for n = 5 (2/5) and also x[1] for n = 8 (2/8).
        return alg_copy(x[n % 2 ? quarter : quarter - 1]);
    }
    // The upper half starts at (n + 1) / 2, which skips the middle of an odd count. For n = 7, c
    // is 4 + 1 = 5 and Q3 is x[5]; for n = 8, c is 4 + 2 = 6 and Q3 is the mean of x[5] and x[6],
    // or x[5] on data.
    const size_t c = (n + 1) / 2 + quarter;
    if (exact) return alg_copy(x[c]);
    if (!os_on_data()) return alg_mean_of_two(x[c - 1], x[c]);
    return alg_copy(x[c - 1]);
}

// 0, 1 or -1 for the sign of a (consumed) against 0; 2 undecided.
int os_sign(alg_expr_node* a) {
    const int c = alg_expression_compare_to_zero(a);
    alg_delete(a);
    return c == 0 ? 0 : c == 1 ? 1 : c == 2 ? -1 : 2;
}

// The weighted median of sorted data with exact frequencies, and the
// 1-based position where the cumulative frequency reaches half the total.
alg_expr_node* alg_median_2(const Items& x, const Items& f, size_t* pos) {
    // The loop starts at 1 because os_frequency_form has already tested f[0] before a median is
    // asked for.
    for (size_t i = 1; i < f.size(); ++i) {
        int allInteger = 1;
        if (alg_expression_is_freq_outside_domain(f[i], &allInteger)) return alg_create_error_node(kDomain);
    }
    alg_expr_node* h = alg_expression_divided_by_expression(os_sum(f), alg_two());
    if (alg_is_infinity(h) || alg_is_minus_infinity(h) || alg_is_null_infinity(h) || alg_is_numeric_zero(h)) {
        alg_delete(h);
        return alg_create_tagged(TAG_UNDEFINED, 0);
    }
    // r is half the total less the frequencies passed so far: positive means half is not reached,
    // negative that it lies inside the current element, zero that it falls on the boundary to the
    // next one. Frequencies 1, 2, 1 give h = 2 and r = 1, then -1, so the median is x[1] and *pos
    // is 2. Frequencies 1, 1, 2 give r = 1, then 0, so it is the mean of x[1] and x[2].
    alg_expr_node* r = alg_expression_minus_expression(h, alg_copy(f[0]));
    const int first = os_sign(alg_copy(r));
    if (first == 1) {
        for (size_t i = 1; i < x.size(); ++i) {
            r = alg_expression_minus_expression(r, alg_copy(f[i]));
            const int s = os_sign(alg_copy(r));
            // A boundary after the last element has no neighbour to average with, so the element
            // itself is taken.
            if (s == -1 || (s == 0 && i + 1 >= x.size())) {
                alg_delete(r);
                *pos = i + 1;
                return alg_copy(x[i]);
            }
            if (s == 0) {
                alg_delete(r);
                *pos = i + 1;
                return alg_mean_of_two(x[i], x[i + 1]);
            }
        }
        // Reached when no remainder was found to be zero or negative, as with signs that stay
        // undecided; the last element is the result.
        alg_delete(r);
        *pos = x.size();
        return alg_copy(x.back());
    }
    alg_delete(r);
    *pos = 1;
    // Half the total ends exactly at the first element, as with frequencies 2, 1, 1. A negative or
    // undecided first remainder gives x[0] alone.
    if (first == 0 && x.size() > 1) return alg_mean_of_two(x[0], x[1]);
    return alg_copy(x[0]);
}

// Copies the first n items; n must not exceed their number, which holds for a position set by
// alg_median_2.
alg_expr_node* os_list_of(const Items& items, size_t n) {
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    alg_appender add(out);
    for (size_t i = 0; i < n; ++i) add.add(alg_copy(items[i]));
    return out;
}

alg_expr_node* os_median_freq(const Items& x, const Items& f) {
    size_t pos = 0;
    return alg_median_2(x, f, &pos);
}

// Q1 by the median of the lower half (integer frequencies).
alg_expr_node* os_q1_halves(const Items& x, const Items& f) {
    // The median is computed for its position, and its value is dropped unless it is an error or
    // has no value. The pairs up to that position are then cut back to half the total. With data
    // 10, 20, 30 and frequencies 2, 3, 2, pos is 2 and h is 3; the pairs 2, 3 hold 5, so the last
    // gives up 2 and becomes 1. The median of 10, 20 with frequencies 2, 1 is 10.
    size_t pos = 0;
    alg_expr_node* m = alg_median_2(x, f, &pos);
    if (os_is_no_value(m)) return m;
    alg_delete(m);
    alg_expr_node* total = os_sum(f);
    // A total of 1 would leave a lower half of floor(1/2) = 0, so the median of the whole data
    // stands in as Q1.
    if (alg_is_numeric_one(total)) {
        alg_delete(total);
        return os_median_freq(x, f);
    }
    // Half the total, rounded down.
    alg_expr_node* h = alg_numeric_floor(alg_expression_divided_by_expression(total, alg_two()));
    alg_expr_node* lowX = os_list_of(x, pos);
    alg_expr_node* lowF = os_list_of(f, pos);
    // The last pair taken gives up what the first pos pairs hold beyond h.
    alg_expr_node* excess = alg_expression_minus_expression(os_sum(alg_list_items(lowF)), h);
    alg_expr_node* last = alg_list_pop_last(lowF);
    alg_append(lowF, alg_expression_minus_expression(last, excess));
    // The cut can bring the last frequency to zero: 1, 1, 1 has h = 1 and leaves 1, 0. That pair
    // must go before the median is taken, or it could be averaged in as a neighbour.
    alg_delete_freq_zero(&lowX, &lowF);
    alg_expr_node* out = lowX->count == 0 ? alg_create_error_node(kUndefined)
                                          : os_median_freq(alg_list_items(lowX), alg_list_items(lowF));
    alg_delete(lowX);
    alg_delete(lowF);
    return out;
}

// Q3 by counting positions in the upper half (integer frequencies below
// 32768 in total; Overflow beyond).
alg_expr_node* os_q3_halves(const Items& x, const Items& f) {
    // c[i] is the number of values up to and including element i, as if each were written out as
    // often as its frequency says.
    std::vector<long> c;
    long l = 0;
    for (const alg_expr_node* fi : f) {
        if (fi->tag != TAG_INTEGER || ip_unsigned_compare_short(alg_integer_of(fi), 32767) == 1)
            return alg_create_error_node(kOverflow);
        l += ip_integer_to_long(alg_integer_of(fi));
        if (l > 32767) return alg_create_error_node(kOverflow);
        c.push_back(l);
    }
    // m values lie before the middle of the upper half, or up to the first of its two middle
    // values when the half has even size. For a total of 7, m = 4 + 1 = 5 and the half is odd, so
    // the sixth value is Q3. For 8, m = 4 + 2 = 6, and Q3 is the mean of the sixth and seventh
    // values.
    const long m = (l + 1) / 2 + l / 4;
    const bool odd = (l / 2) % 2 == 1;
    for (size_t i = 0; i < x.size(); ++i) {
        if (odd ? c[i] > m : c[i] >= m) {
            // Position m is the last one this element fills, so the next position belongs to its
            // neighbour. When c[i] is beyond m, both middle positions fall in the same element and
            // no mean is needed.
            if (!odd && c[i] == m) return i + 1 < x.size() ? alg_mean_of_two(x[i], x[i + 1]) : alg_copy(x[i]);
            return alg_copy(x[i]);
        }
    }
    return alg_create_tagged(TAG_UNDEFINED, 0);
}

// Q1 and Q3 by relative frequencies: the on-data rule, or frequencies that
// are not all integers.
alg_expr_node* os_quartile_relative(const Items& x, const Items& f, Stat stat) {
    alg_expr_node* s = os_sum(f);
    // The sum divides each frequency below, so zero or a sum without a value is refused first.
    if (os_is_no_value(s) || alg_is_numeric_zero(s)) {
        alg_delete(s);
        return alg_create_error_node(kDomain);
    }
    alg_expr_node* t = alg_rational_from_shorts(stat == Stat::Q1 ? 1 : 3, 4);
    alg_expr_node* p = alg_zero();
    alg_expr_node* out = nullptr;
    for (size_t i = 0; i < x.size() && !out; ++i) {
        // p is the cumulative share of the total. Frequencies 1/2, 1/2, 1 sum to 2, and the first
        // share is exactly 1/4: Q1 is then the mean of the first two elements, or the first one on
        // data. Exact frequencies are what make such a tie detectable.
        p = alg_expression_plus_expression(p, alg_expression_divided_by_expression(alg_copy(f[i]), alg_copy(s)));
        const int order = alg_expression_compare(p, t);
        if (order == 1) out = alg_copy(x[i]);
        else if (order == 0) {
            if (os_on_data() || i + 1 >= x.size()) out = alg_copy(x[i]);
            else out = alg_mean_of_two(x[i], x[i + 1]);
        }
    }
    alg_delete(p);
    alg_delete(t);
    alg_delete(s);
    // No share was found to reach the target, for instance because the comparisons stayed
    // undecided.
    return out ? out : alg_create_tagged(TAG_UNDEFINED, 0);
}

// Q1 of a single data element with its frequency.
alg_expr_node* os_q1_single(const alg_expr_node* x, const alg_expr_node* f) {
    alg_expr_node* e = alg_exact(alg_copy(f));
    int allInteger = 1;
    const bool outside = alg_expression_is_freq_outside_domain(e, &allInteger);
    // The domain test lets zero through, so a zero frequency is told apart here. It yields
    // Undefined if the element has a value or is itself undefined, and a domain error if it is
    // symbolic.
    const bool zero = e->tag == TAG_INTEGER && alg_is_numeric_zero(e);
    alg_delete(e);
    if (outside) return alg_create_error_node(kDomain);
    if (!zero) return alg_copy(x);
    alg_expr_node* v = alg_approximate(alg_copy(x));
    const bool valued = v->tag == TAG_REAL || alg_is_infinity(v) || alg_is_minus_infinity(v) ||
                        alg_is_null_infinity(v) || v->tag == TAG_UNDEFINED || v->tag == TAG_ERROR;
    alg_delete(v);
    return valued ? alg_create_tagged(TAG_UNDEFINED, 0) : alg_create_error_node(kDomain);
}

alg_expr_node* os_frequency_form(alg_expr_node* node, Stat stat) {
    alg_expr_node* data = alg_copy(node->first);
    alg_expr_node* freq = alg_copy(alg_operand(node, 2));
    alg_delete(node);
    // Captures the two lists by reference, so it frees whichever lists the sorting and filtering
    // have left in data and freq. Its argument is evaluated before the call, so a result may still
    // be built from elements of those lists.
    auto done = [&](alg_expr_node* result) {
        alg_delete(data);
        alg_delete(freq);
        return result;
    };
    if (stat == Stat::Q1 && data->count == 1) return done(os_q1_single(data->first, freq->first));
    int allInteger = 1;
    if (stat == Stat::Q3) {
        // Q3 tests its frequencies before sorting, so a bad one is reported ahead of a failed
        // sort; the median and Q1 test theirs after sorting and dropping zeros.
        freq = os_exact_list(freq);
        for (const alg_expr_node* f : alg_list_items(freq))
            if (alg_expression_is_freq_outside_domain(f, &allInteger)) return done(alg_create_error_node(kDomain));
    }
    alg_median_sort(&data, &freq);
    if (os_is_no_value(data)) return done(alg_copy(data));
    if (stat != Stat::Q3) freq = os_exact_list(freq);
    alg_delete_freq_zero(&data, &freq);
    if (data->count == 0)
        return done(stat == Stat::Median ? alg_create_tagged(TAG_UNDEFINED, 0) : alg_create_error_node(kUndefined));
    // These vectors borrow the nodes of data and freq, so they are taken after the last step that
    // replaces the lists.
    const Items x = alg_list_items(data);
    const Items f = alg_list_items(freq);
    if (stat != Stat::Q3) {
        // The median tests just the first frequency here, as alg_median_2 tests the rest. Q1 goes
        // through the whole list, because allInteger has to be settled before the quartile rule is
        // chosen.
        const size_t tested = stat == Stat::Q1 ? f.size() : 1;
        for (size_t i = 0; i < tested; ++i)
            if (alg_expression_is_freq_outside_domain(f[i], &allInteger)) return done(alg_create_error_node(kDomain));
    }
    if (stat == Stat::Median) return done(os_median_freq(x, f));
    if (os_on_data() || !allInteger) return done(os_quartile_relative(x, f, stat));
    return done(stat == Stat::Q1 ? os_q1_halves(x, f) : os_q3_halves(x, f));
}

alg_expr_node* os_main(alg_expr_node* node, Stat stat) {
    if (mat_arg_complex_refused(node)) return alg_make_error_expression(node, kNonReal);
    if (node->count == 1) {
        // The list is taken out of the node and is owned from here on, so the error paths of this
        // branch free the list.
        alg_expr_node* list = alg_extract_first(node);
        if (!os_is_list(list) || os_any_relation_or_list(list)) return alg_delete_and_error(list, kWrongType);
        alg_expr_node* sorted = os_sorted(list);
        if (sorted->tag != TAG_LIST) return sorted;
        alg_expr_node* out = os_one_list(alg_list_items(sorted), stat);
        alg_delete(sorted);
        return out;
    }
    if (node->count != 2) return alg_make_error_expression(node, kArgumentCount);
    const alg_expr_node* data = node->first;
    const alg_expr_node* freq = alg_operand(node, 2);
    // The order of these tests decides which error is reported when several apply: operand type,
    // then unequal lengths, then relations or lists among the elements. Equal lengths are needed
    // later, where both lists are indexed together.
    if (!os_is_list(data) || !os_is_list(freq)) return alg_delete_and_error(node, kWrongType);
    if (data->count != freq->count) return alg_delete_and_error(node, kDimension);
    if (os_any_relation_or_list(data) || os_any_relation_or_list(freq)) return alg_delete_and_error(node, kWrongType);
    return os_frequency_form(node, stat);
}

// x(i) (100 - r)/100 + x(i + 1) r/100.
alg_expr_node* os_between(const alg_expr_node* a, const alg_expr_node* b, long r) {
    alg_expr_node* out = alg_expression_times_expression(
        alg_copy(a), alg_rational_from_shorts(static_cast<int16_t>(100 - r), 100));
    // b is null just for the last element, and the callers reach that with r = 0, where the factor
    // of a is 100/100. Example: 10 and 20 with r = 25 give 7.5 + 5 = 12.5.
    if (r == 0 || !b) return out;
    return alg_expression_plus_expression(
        out, alg_expression_times_expression(alg_copy(b), alg_rational_from_shorts(static_cast<int16_t>(r), 100)));
}

// The percentage of percentile: 0 and its value, or the error code.
int os_percentage(const alg_expr_node* p, long* value) {
    alg_expr_node* e = alg_exact(alg_copy(p));
    const bool integer = e->tag == TAG_INTEGER;
    // The size is checked before the conversion to long, and *value is written only if it passes.
    // The range test further down relies on that, looking at *value after small has been found
    // true.
    const bool small = integer && ip_unsigned_compare_short(alg_integer_of(e), 32767) != 1;
    if (small) *value = ip_integer_to_long(alg_integer_of(e));
    alg_delete(e);
    if (!integer) return kWrongType;
    if (!small || *value < 0 || *value > 100) return kDomain;
    return 0;
}

alg_expr_node* os_percentile_one(alg_expr_node* node) {
    long p = 0;
    const alg_expr_node* list = node->first;
    if (!os_is_list(list)) return alg_delete_and_error(node, kWrongType);
    if (const int code = os_percentage(alg_operand(node, 2), &p)) return alg_delete_and_error(node, code);
    if (os_any_relation_or_list(list)) return alg_delete_and_error(node, kWrongType);
    // Sorting consumes its list, and this one still belongs to node, so a copy is sorted.
    alg_expr_node* sorted = os_sorted(alg_copy(list));
    alg_delete(node);
    if (sorted->tag != TAG_LIST) return sorted;
    const Items x = alg_list_items(sorted);
    // The position is p percent of the way from the first to the last index, split into whole part
    // and hundredths. For five elements and p = 30, b = 120, so q = 1 and r = 20: the result is
    // 0.8 x[1] + 0.2 x[2]. With p = 100, q is the last index and r is 0.
    const long b = static_cast<long>(x.size() - 1) * p;
    const size_t q = static_cast<size_t>(b / 100);
    const long r = b % 100;
    alg_expr_node* out = os_between(x[q], q + 1 < x.size() ? x[q + 1] : nullptr, r);
    alg_delete(sorted);
    return out;
}

alg_expr_node* os_percentile_freq(alg_expr_node* node) {
    long p = 0;
    // ops borrows the operands of node, so node has to live until the data and frequencies have
    // been copied.
    const Items ops = alg_list_items(node);
    alg_expr_node* pe = alg_exact(alg_copy(ops[2]));
    const bool integer = pe->tag == TAG_INTEGER;
    alg_delete(pe);
    if (!integer) return alg_delete_and_error(node, kWrongType);
    if (!os_is_list(ops[0]) || !os_is_list(ops[1])) return alg_delete_and_error(node, kWrongType);
    if (ops[0]->count != ops[1]->count) return alg_delete_and_error(node, kDimension);
    if (const int code = os_percentage(ops[2], &p)) return alg_delete_and_error(node, code);
    if (os_any_relation_or_list(ops[0]) || os_any_relation_or_list(ops[1])) return alg_delete_and_error(node, kWrongType);
    alg_expr_node* freq = os_exact_list(alg_copy(ops[1]));
    long total = 0;
    for (const alg_expr_node* f : alg_list_items(freq)) {
        int code = 0;
        if (f->tag != TAG_INTEGER || alg_numeric_sign(f) < 0) code = kDomain;
        else if (ip_unsigned_compare_short(alg_integer_of(f), 32767) == 1 ||
                 (total += ip_integer_to_long(alg_integer_of(f))) > 32767)
            code = kOverflow;
        if (code) {
            alg_delete(freq);
            return alg_delete_and_error(node, code);
        }
    }
    // Beyond this point at least one frequency is positive, so the list is not empty after zeros
    // are dropped.
    if (total == 0) {
        alg_delete(freq);
        alg_delete(node);
        return alg_create_tagged(TAG_UNDEFINED, 0);
    }
    alg_expr_node* data = alg_copy(ops[0]);
    alg_delete(node);
    alg_median_sort(&data, &freq);
    if (os_is_no_value(data)) {
        alg_delete(freq);
        return data;
    }
    alg_delete_freq_zero(&data, &freq);
    const Items x = alg_list_items(data);
    const Items f = alg_list_items(freq);
    alg_expr_node* out = nullptr;
    if (x.size() == 1) {
        out = alg_copy(x[0]);
    } else {
        // This is the position of os_percentile_one on the data written out by frequency. With
        // data 10, 20, frequencies 2, 2 and p = 50, big is 150, so l = 1 and r = 50: the position
        // is halfway from the second value, 10, to the third, 20, and the result is 15.
        const long big = p * (total - 1);
        const long l = big / 100;
        const long r = big % 100;
        long c = 0;
        for (size_t i = 0; i < x.size() && !out; ++i) {
            c += ip_integer_to_long(alg_integer_of(f[i]));
            if (c <= l) continue;
            const alg_expr_node* next = i + 1 < x.size() ? x[i + 1] : nullptr;
            // If l + 1 is still below c, the following value is the same element and blending
            // would change nothing. Otherwise the position is the last one of this element, and r
            // hundredths are taken from the next.
            if (l + 1 < c || (i >= 1 && r == 0)) out = alg_copy(x[i]);
            else out = os_between(x[i], next, r);
        }
        if (!out) out = alg_copy(x.back());
    }
    alg_delete(data);
    alg_delete(freq);
    return out;
}

} // namespace

int alg_expression_is_freq_outside_domain(const alg_expr_node* f, int* allInteger) {
    // The flag is cleared here but not set, so a caller starts it at 1 and can pass it through a
    // whole list.
    if (f->tag != TAG_INTEGER) *allInteger = 0;
    // Zero is accepted before the range test, which it would fail: other frequencies must lie
    // strictly between 10^-10 and 10^10. One without a real value, such as a symbol, counts as
    // outside.
    if (alg_is_numeric_zero(f)) return 0;
    alg_expr_node* v = alg_approximate(alg_copy(f));
    bool inside = false;
    if (v->tag == TAG_REAL) {
        alg_expr_node* lo = os_real_power_of_ten(-10);
        alg_expr_node* hi = os_real_power_of_ten(10);
        inside = alg_numeric_compare(v, lo) == 1 && alg_numeric_compare(v, hi) == 2;
        alg_delete(lo);
        alg_delete(hi);
    }
    alg_delete(v);
    return inside ? 0 : 1;
}

alg_expr_node* alg_mean_of_two(const alg_expr_node* a, const alg_expr_node* b) {
    // In this mode the sum is evaluated but the division by two is left standing as a node, so 3
    // and 4 give 7 over 2 as an open quotient.
    if (alg_get_evaluate_mode() == 1)
        return alg_create_binary(TAG_DIVIDE, assist_evaluate(alg_create_binary(TAG_PLUS, alg_copy(a), alg_copy(b))),
                                 alg_two());
    return alg_expression_divided_by_expression(alg_expression_plus_expression(alg_copy(a), alg_copy(b)), alg_two());
}

void alg_delete_freq_zero(alg_expr_node** data, alg_expr_node** frequencies) {
    alg_expr_node* x = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* f = alg_create_tagged(TAG_LIST, 0);
    alg_appender addX(x), addF(f);
    // Pairs are matched by index, so both lists must have the same length. The vectors borrow from
    // the old lists, which are therefore freed after the kept pairs have been copied.
    const Items xs = alg_list_items(*data);
    const Items fs = alg_list_items(*frequencies);
    for (size_t i = 0; i < xs.size(); ++i) {
        if (alg_is_numeric_zero(fs[i])) continue;
        addX.add(alg_copy(xs[i]));
        addF.add(alg_copy(fs[i]));
    }
    alg_delete(*data);
    alg_delete(*frequencies);
    *data = x;
    *frequencies = f;
}

alg_expr_node* alg_median_main(alg_expr_node* node) { return os_main(node, Stat::Median); }
alg_expr_node* alg_q1_main(alg_expr_node* node) { return os_main(node, Stat::Q1); }
alg_expr_node* alg_q3_main(alg_expr_node* node) { return os_main(node, Stat::Q3); }

alg_expr_node* alg_percentile_main(alg_expr_node* node) {
    if (mat_arg_complex_refused(node)) return alg_make_error_expression(node, kNonReal);
    // Two operands are a list and a percentage; three have the frequencies in between.
    if (node->count == 2) return os_percentile_one(node);
    if (node->count == 3) return os_percentile_freq(node);
    return alg_make_error_expression(node, kArgumentCount);
}
