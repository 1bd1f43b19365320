/*
 * The commands check their arguments, copy what they need into new trees, free the command node
 * and compute with builders that consume their operands. The vectors of items taken from a list
 * only borrow its operands, so the list must outlive their use. In assistant mode mean and
 * variance return a quotient node instead of dividing, and standard deviation is the square root
 * of the variance's answer. Maximum and minimum share one routine and differ in the pair function
 * passed to it. Mode merges equal values, sorts by frequency and takes the top group.
 */
#include "cas/linalg/Statistics.h"

#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/commands/AssistEvaluate.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "cas/linalg/CommandErrors.h"
#include "cas/linalg/ListCommands.h"
#include "cas/linalg/ListSorting.h"
#include "cas/linalg/MatrixArguments.h"
#include "cas/linalg/NumericOrder.h"

using namespace alg_err;

namespace {

using Items = std::vector<alg_expr_node*>;

bool st_assistant() { return alg_get_evaluate_mode() == 1; }

// Callers may read the first operand or divide by the count after this test, since an empty list
// fails it.
bool st_is_list(const alg_expr_node* x) { return x->tag == TAG_LIST && x->count > 0 && !alg_mlv_syntax(x); }

bool st_bad_frequency(const alg_expr_node* f) {
    return alg_is_negative_real(f) || f->tag == TAG_COMPLEX || f->tag == TAG_IMAGINARY ||
           alg_type_is_present2(f, TAG_COMPLEX, TAG_IMAGINARY);
}

// The sum of copies of the items, as one unevaluated sum node.
alg_expr_node* st_sum_node(const Items& xs) {
    if (xs.size() == 1) return alg_copy(xs[0]);
    alg_expr_node* s = alg_create_tagged(TAG_PLUS, 0);
    alg_appender add(s);
    for (const alg_expr_node* x : xs) add.add(alg_copy(x));
    return s;
}

alg_expr_node* st_count(size_t n) { return alg_from_long(static_cast<int32_t>(n)); }

// The exact sum of plain numbers, added one by one; null when an item is
// something else.
alg_expr_node* st_number_sum(const Items& xs) {
    // All items are looked at before adding starts, so null leaves nothing to free and the caller
    // can go on with the general sum.
    for (const alg_expr_node* x : xs)
        if (x->tag != TAG_INTEGER && x->tag != TAG_RATIONAL && x->tag != TAG_REAL) return nullptr;
    alg_expr_node* s = alg_zero();
    for (const alg_expr_node* x : xs) s = alg_numeric_add(s, alg_copy(x));
    return s;
}

alg_expr_node* st_mean_one(alg_expr_node* list) {
    const Items xs = alg_list_items(list);
    for (const alg_expr_node* x : xs)
        if (alg_is_relation_or_list(x)) return alg_delete_and_error(list, kWrongType);
    // Plain numbers are added directly, without a sum node for the evaluator. Assistant mode
    // passes this by because its answer remains a quotient.
    if (!st_assistant()) {
        if (alg_expr_node* s = st_number_sum(xs)) {
            alg_delete(list);
            return alg_expression_divided_by_expression(s, st_count(xs.size()));
        }
    }
    alg_expr_node* s = st_sum_node(xs);
    alg_expr_node* n = st_count(xs.size());
    alg_delete(list);
    if (st_assistant()) return alg_create_binary(TAG_DIVIDE, assist_evaluate(s), n);
    return alg_expression_divided_by_expression(alg_evaluate(s), n);
}

// Divides the sum of value times frequency by the sum of the frequencies: {1, 2, 4} with {2, 0, 1}
// gives (2 + 4) / 3 = 2.
alg_expr_node* st_mean_freq(alg_expr_node* node) {
    const alg_expr_node* data = node->first;
    const alg_expr_node* freq = alg_operand(node, 2);
    if (!st_is_list(data) || !st_is_list(freq)) return alg_delete_and_error(node, kWrongType);
    if (data->count != freq->count) return alg_delete_and_error(node, kDimension);
    const Items xs = alg_list_items(data);
    const Items fs = alg_list_items(freq);
    // The first pair is checked for type ahead of the loop, so its type error comes before any
    // domain error; for later pairs the frequency's domain is tested first.
    if (alg_is_relation_or_list(xs[0]) || alg_is_relation_or_list(fs[0])) return alg_delete_and_error(node, kWrongType);
    Items terms;
    for (size_t i = 0; i < xs.size(); ++i) {
        if (st_bad_frequency(fs[i])) return alg_delete_and_error(node, kDomain);
        if (alg_is_relation_or_list(xs[i]) || alg_is_relation_or_list(fs[i])) return alg_delete_and_error(node, kWrongType);
    }
    alg_expr_node* num = alg_create_tagged(TAG_PLUS, 0);
    alg_appender add(num);
    int termCount = 0;
    for (size_t i = 0; i < xs.size(); ++i) {
        // An element with frequency 0 adds no term, so an infinite value there does not spoil the
        // sum.
        if (alg_is_numeric_zero(fs[i])) continue;
        alg_expr_node* t = alg_create_binary(TAG_TIMES, alg_copy(xs[i]), alg_copy(fs[i]));
        add.add(st_assistant() ? t : alg_evaluate(t));
        ++termCount;
    }
    if (termCount == 0) add.add(alg_zero());
    alg_expr_node* den = st_sum_node(fs);
    alg_delete(node);
    if (st_assistant()) return alg_create_binary(TAG_DIVIDE, assist_evaluate(num), assist_evaluate(den));
    return alg_expression_divided_by_expression(alg_evaluate(num), alg_evaluate(den));
}

// Two values count as one mode value when their difference is exactly 0
// or they are the same tree.
bool st_same_value(const alg_expr_node* a, const alg_expr_node* b) {
    if (alg_are_same(a, b)) return true;
    alg_expr_node* d = alg_expression_minus_expression(alg_copy(a), alg_copy(b));
    const bool zero = alg_is_numeric_zero(d);
    alg_delete(d);
    return zero;
}

// max and min of two operands of any kind, element by element for lists.
using PairFn = alg_expr_node* (*)(alg_expr_node*, alg_expr_node*);

// pick consumes its two operands, which is why the calls pass copies. One list is reduced to a
// single value, two lists are taken pair by pair, and a list with a value uses the value for each
// element: the maximum of {1, 5} and 3 is {3, 5}.
alg_expr_node* st_extreme(alg_expr_node* node, PairFn pick) {
    if (mat_arg_complex_refused(node)) return alg_make_error_expression(node, kNonReal);
    if (node->count == 1) {
        alg_expr_node* a = alg_extract_first(node);
        if (a->tag == TAG_MATRIX) return alg_delete_and_error(a, kWrongType);
        if (a->tag != TAG_LIST) return alg_is_general_eqn_type(a) ? alg_delete_and_error(a, kWrongType) : a;
        if (!st_is_list(a) || alg_is_relation_or_list(a->first)) return alg_delete_and_error(a, kWrongType);
        const Items xs = alg_list_items(a);
        for (const alg_expr_node* x : xs)
            if (alg_is_relation_or_list(x)) return alg_delete_and_error(a, kWrongType);
        alg_expr_node* r = alg_copy(xs[0]);
        for (size_t i = 1; i < xs.size(); ++i) r = pick(r, alg_copy(xs[i]));
        alg_delete(a);
        return r;
    }
    if (node->count != 2) return alg_make_error_expression(node, kArgumentCount);
    const alg_expr_node* a = node->first;
    const alg_expr_node* b = alg_operand(node, 2);
    if (a->tag == TAG_MATRIX || b->tag == TAG_MATRIX) return alg_delete_and_error(node, kWrongType);
    alg_expr_node* out = nullptr;
    if (a->tag == TAG_LIST && b->tag == TAG_LIST) {
        if (!st_is_list(a) || !st_is_list(b)) return alg_delete_and_error(node, kWrongType);
        if (a->count != b->count) return alg_delete_and_error(node, kDimension);
        const Items as = alg_list_items(a);
        const Items bs = alg_list_items(b);
        for (size_t i = 0; i < as.size(); ++i)
            if (alg_is_relation_or_list(as[i]) || alg_is_relation_or_list(bs[i])) return alg_delete_and_error(node, kWrongType);
        out = alg_create_tagged(TAG_LIST, 0);
        alg_appender add(out);
        for (size_t i = 0; i < as.size(); ++i) add.add(pick(alg_copy(as[i]), alg_copy(bs[i])));
    } else if (a->tag == TAG_LIST || b->tag == TAG_LIST) {
        // Remembers which side the list was on, so that pick gets its operands in the order of the
        // command.
        const bool listFirst = a->tag == TAG_LIST;
        const alg_expr_node* list = listFirst ? a : b;
        const alg_expr_node* value = listFirst ? b : a;
        if (alg_mlv_syntax(list) || alg_is_relation_or_list(value)) return alg_delete_and_error(node, kWrongType);
        const Items xs = alg_list_items(list);
        for (const alg_expr_node* x : xs)
            if (alg_is_relation_or_list(x)) return alg_delete_and_error(node, kWrongType);
        out = alg_create_tagged(TAG_LIST, 0);
        alg_appender add(out);
        for (const alg_expr_node* x : xs)
            add.add(listFirst ? pick(alg_copy(x), alg_copy(value)) : pick(alg_copy(value), alg_copy(x)));
    } else {
        if (alg_is_general_eqn_type(a) || alg_is_general_eqn_type(b)) return alg_delete_and_error(node, kWrongType);
        out = pick(alg_copy(a), alg_copy(b));
    }
    alg_delete(node);
    return out;
}

} // namespace

alg_expr_node* alg_mean_main(alg_expr_node* node) {
    if (node->count == 1) {
        alg_expr_node* list = alg_extract_first(node);
        if (!st_is_list(list)) return alg_delete_and_error(list, kWrongType);
        return st_mean_one(list);
    }
    if (node->count == 2) return st_mean_freq(node);
    return alg_make_error_expression(node, kArgumentCount);
}

// {2, 5, 2, 7} merges to the values 2, 5, 7 with counts 2, 1, 1; sorting by count puts 2 last, and
// the answer is 2. With {1, 1, 2, 2} both counts are 2 and the answer is a list of both values.
alg_expr_node* alg_mode_main(alg_expr_node* node) {
    if (mat_arg_complex_refused(node)) return alg_make_error_expression(node, kNonReal);
    if (node->count != 1 && node->count != 2) return alg_make_error_expression(node, kArgumentCount);
    const alg_expr_node* data = node->first;
    if (!st_is_list(data)) return alg_delete_and_error(node, kWrongType);
    const Items xs = alg_list_items(data);
    for (const alg_expr_node* x : xs)
        if (alg_is_relation_or_list(x)) return alg_delete_and_error(node, kWrongType);
    Items values, counts;
    if (node->count == 2) {
        const alg_expr_node* freq = alg_operand(node, 2);
        if (!st_is_list(freq)) return alg_delete_and_error(node, kWrongType);
        if (freq->count != data->count) return alg_delete_and_error(node, kDimension);
        // Frequencies are all checked before the next loop copies them, so these returns leave no
        // copies behind.
        for (const alg_expr_node* f : alg_list_items(freq)) {
            if (alg_is_relation_or_list(f)) return alg_delete_and_error(node, kWrongType);
            if (f->tag == TAG_INFINITY || f->tag == TAG_ERROR || alg_is_negative_real(f))
                return alg_delete_and_error(node, kDomain);
        }
        for (const alg_expr_node* f : alg_list_items(freq)) counts.push_back(alg_copy(f));
    } else {
        for (size_t i = 0; i < xs.size(); ++i) counts.push_back(alg_one());
    }
    for (const alg_expr_node* x : xs) values.push_back(alg_copy(x));
    alg_delete(node);
    // Later copies of a value join the first one's frequency
    // (alg_expression_mode_2).
    for (size_t i = 0; i < values.size(); ++i) {
        // j moves on only when nothing is removed, because erase brings the next item to position
        // j.
        for (size_t j = i + 1; j < values.size();) {
            if (!st_same_value(values[i], values[j])) {
                ++j;
                continue;
            }
            // The sum consumes counts[j], so only the value is deleted before both entries are
            // erased.
            counts[i] = alg_expression_plus_expression(counts[i], counts[j]);
            alg_delete(values[j]);
            values.erase(values.begin() + static_cast<long>(j));
            counts.erase(counts.begin() + static_cast<long>(j));
        }
    }
    alg_expr_node* keys = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* data2 = alg_create_tagged(TAG_LIST, 0);
    {
        // The lists take over the nodes from the vectors, which must not free them. The block ends
        // the appenders before the sort receives the lists by address.
        alg_appender addK(keys), addD(data2);
        for (size_t i = 0; i < values.size(); ++i) {
            addK.add(counts[i]);
            addD.add(values[i]);
        }
    }
    // Sorts by count, smallest first, and moves the values along. If keys is no longer a list
    // afterwards, it is returned as the answer.
    alg_median_sort(&keys, &data2);
    if (keys->tag != TAG_LIST) {
        alg_delete(data2);
        return keys;
    }
    // The values of the highest frequency (alg_expression_mode_take2).
    const Items ks = alg_list_items(keys);
    const Items ds = alg_list_items(data2);
    alg_expr_node* out = nullptr;
    // The last count is the highest. If it is 0, no value occurs and the answer is the undefined
    // node.
    if (!alg_is_numeric_zero(ks.back())) {
        size_t first = ks.size() - 1;
        while (first > 0 && st_same_value(ks[first - 1], ks.back())) --first;
        if (first == ks.size() - 1) {
            out = alg_copy(ds.back());
        } else {
            out = alg_create_tagged(TAG_LIST, 0);
            alg_appender add(out);
            for (size_t i = first; i < ds.size(); ++i) add.add(alg_copy(ds[i]));
        }
    }
    alg_delete(keys);
    alg_delete(data2);
    return out ? out : alg_create_tagged(TAG_UNDEFINED, 0);
}

alg_expr_node* alg_variance_main(alg_expr_node* node) {
    if (node->count != 1 && node->count != 2) return alg_make_error_expression(node, kArgumentCount);
    bool population = false;
    if (node->count == 2) {
        // Made exact first, so that 1. selects the population divisor like 1; any other integer
        // selects n - 1.
        alg_expr_node* s = alg_exact(alg_copy(alg_operand(node, 2)));
        const bool integer = s->tag == TAG_INTEGER;
        population = integer && alg_is_numeric_one(s);
        alg_delete(s);
        if (!integer) return alg_delete_and_error(node, kWrongType);
    }
    const alg_expr_node* list = node->first;
    if (!st_is_list(list)) return alg_delete_and_error(node, kWrongType);
    // Two elements keep the sample divisor n - 1 at 1 or more.
    if (list->count < 2) return alg_delete_and_error(node, kDimension);
    const Items xs = alg_list_items(list);
    for (const alg_expr_node* x : xs)
        if (alg_is_relation_or_list(x)) return alg_delete_and_error(node, kWrongType);
    const size_t n = xs.size();
    // {1, 2, 3, 4} has mean 5/2 and squared differences adding up to 5, which gives 5/3 for a
    // sample and 5/4 for a population.
    alg_expr_node* d = st_count(population ? n : n - 1);
    if (st_assistant()) {
        // The mean stays an unevaluated quotient and is copied into each squared difference, so
        // assist_evaluate receives the full formula.
        alg_expr_node* mu = alg_create_binary(TAG_DIVIDE, st_sum_node(xs), st_count(n));
        alg_expr_node* q = alg_create_tagged(TAG_PLUS, 0);
        alg_appender add(q);
        for (const alg_expr_node* x : xs)
            add.add(alg_create_binary(TAG_POWER, alg_create_unary_nonnumber(TAG_PARENTHESES,
                                                                           alg_create_binary(TAG_MINUS, alg_copy(x), alg_copy(mu))),
                                      alg_two()));
        alg_delete(mu);
        alg_delete(node);
        return alg_create_binary(TAG_DIVIDE, assist_evaluate(q), d);
    }
    alg_expr_node* mu = alg_expression_divided_by_expression(alg_evaluate(st_sum_node(xs)), st_count(n));
    alg_expr_node* q = alg_zero();
    for (const alg_expr_node* x : xs)
        q = alg_expression_plus_expression(
            q, alg_expression_to_power(alg_expression_minus_expression(alg_copy(x), alg_copy(mu)), alg_two()));
    alg_delete(mu);
    alg_delete(node);
    // Expansion multiplies out symbolic squares: {a, b} gives a^2/2 - a*b + b^2/2.
    return alg_expand(alg_expression_divided_by_expression(q, d));
}

// Argument checks are left to the variance, and its error is passed on before a root is taken; {1,
// 2, 3, 4} gives the root of 5/3.
alg_expr_node* alg_stddev_main(alg_expr_node* node) {
    alg_expr_node* v = alg_variance_main(node);
    if (v->tag == TAG_ERROR) return v;
    return alg_expression_to_power(v, alg_half());
}

alg_expr_node* alg_max_main(alg_expr_node* node) { return st_extreme(node, alg_max_two); }

alg_expr_node* alg_min_main(alg_expr_node* node) { return st_extreme(node, alg_min_two); }
