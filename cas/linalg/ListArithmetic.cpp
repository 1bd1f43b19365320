/*
 * Reduces, accumulates, differences and scales lists, generates sequences, and evaluates
 * polynomials given by their coefficients. The handlers check their arguments, build a result from
 * copies, and free the command or the list taken from it; a failure frees the partial result and
 * returns an error node. Vectors of items point into the argument tree, so that tree must outlive
 * the loops over them. The evaluate mode decides how most results are built: as raw operator nodes
 * evaluated at the end in mode 1, otherwise mostly by simplifying arithmetic along the way.
 */
#include "cas/linalg/ListArithmetic.h"

#include <optional>
#include <utility>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/SignTests.h"
#include "cas/commands/AssistEvaluate.h"
#include "cas/commands/RemovedTypes.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "cas/linalg/ListCommands.h"
#include "cas/linalg/CommandErrors.h"
#include "cas/linalg/MatrixArguments.h"
#include "cas/solve/FactorLite.h"

using namespace alg_err;

namespace {

using Items = std::vector<alg_expr_node*>;

// Callers branch on this: when true they build plain operator nodes and leave the work to
// assist_evaluate, when false they may simplify as they go.
bool la_assistant() { return alg_get_evaluate_mode() == 1; }

alg_expr_node* la_evaluate(alg_expr_node* t) { return la_assistant() ? assist_evaluate(t) : alg_evaluate(t); }

alg_expr_node* la_paren(alg_expr_node* x) { return alg_create_unary_nonnumber(TAG_PARENTHESES, x); }

// A non-empty, well-nested list whose first element is neither a relation
// nor a list.
bool la_is_data_list(const alg_expr_node* x) {
    return x->tag == TAG_LIST && x->count > 0 && !alg_mlv_syntax(x) && !alg_is_relation_or_list(x->first);
}

// A frequency that is known negative or holds a complex number.
bool la_bad_frequency(const alg_expr_node* f) {
    return alg_is_negative_real(f) || alg_type_is_present2(f, TAG_COMPLEX, TAG_IMAGINARY) || f->tag == TAG_COMPLEX ||
           f->tag == TAG_IMAGINARY;
}

// sum and prod share everything but the operation.
struct Fold {
    uint8_t tag;                               // TAG_PLUS or TAG_TIMES
    alg_expr_node* (*unit)();                  // 0 or 1
    // Called only by the fold with frequencies outside evaluate mode 1. In that mode the fold
    // builds the product or power node itself.
    alg_expr_node* (*term)(alg_expr_node*, alg_expr_node*);  // x*f or x^f
};

// A sum or product built term by term: a term joins an open chain of the
// operation as one more operand, else the chain so far and the term become
// a new binary node. The chain's last cell is remembered, so a list of a
// thousand terms folds in a thousand steps.
class LaChain {
public:
    // The builder does not free its chain, so a caller that gives up must delete what Take
    // returns.
    explicit LaChain(uint8_t tag) : tag(tag) {}
    void Add(alg_expr_node* x) {
        if (!acc) {
            // The first term becomes the chain as it is. For a, b, c the chain is a, then a+b as a
            // new node, then c joins that node as a third operand. In evaluate mode 1 it nests
            // instead, as (a+b)+c.
            acc = x;
        } else if (!la_assistant() && acc->tag == tag && !alg_is_final(acc)) {
            // The appender remembers the end of one particular node, so it is rebuilt when the
            // chain has become a different node.
            if (appendingTo != acc) {
                appender.emplace(acc);
                appendingTo = acc;
            }
            appender->add(x);
        } else {
            acc = alg_create_binary(tag, acc, x);
        }
    }
    // The chain, given up by this builder.
    alg_expr_node* Take() {
        // The appender is dropped before the chain is given away, because the new owner may
        // rewrite or free the node it refers to. With no term added the result is null, which
        // la_fold_freq relies on.
        appender.reset();
        appendingTo = nullptr;
        return std::exchange(acc, nullptr);
    }

private:
    uint8_t tag;
    alg_expr_node* acc = nullptr;
    alg_expr_node* appendingTo = nullptr;
    std::optional<alg_appender> appender;
};

alg_expr_node* la_fold_one(alg_expr_node* node, const Fold& op) {
    // These pointers lead into the node's own list, so the node is deleted only after the last
    // element has been copied. The caller has made sure that the list is not empty.
    const Items items = alg_list_items(node->first);
    LaChain acc(op.tag);
    for (const alg_expr_node* x : items) {
        if (alg_is_relation_or_list(x)) {
            alg_delete(acc.Take());
            return alg_delete_and_error(node, kWrongType);
        }
        alg_expr_node* t = alg_copy(x);
        // The parentheses keep an element such as a+b together as one operand of the raw chain.
        acc.Add(la_assistant() ? la_paren(t) : t);
    }
    alg_delete(node);
    return la_evaluate(acc.Take());
}

// Weights each element by its frequency before folding: {3,5} with {2,1} sums to 3*2 + 5*1 = 11
// and multiplies to 3^2 * 5^1 = 45.
alg_expr_node* la_fold_freq(alg_expr_node* node, const Fold& op) {
    const alg_expr_node* data = node->first;
    const alg_expr_node* freq = alg_operand(node, 2);
    if (!la_is_data_list(freq)) return alg_delete_and_error(node, kWrongType);
    if (data->count != freq->count) return alg_delete_and_error(node, kDimension);
    const Items xs = alg_list_items(data);
    const Items fs = alg_list_items(freq);
    LaChain chain(op.tag);
    for (size_t i = 0; i < xs.size(); ++i) {
        int code = 0;
        // The first pair is left out because la_is_data_list has already checked the first element
        // of both lists. A wrong type is reported ahead of a bad frequency in the same pair.
        if (i > 0 && (alg_is_relation_or_list(xs[i]) || alg_is_relation_or_list(fs[i]))) code = kWrongType;
        else if (la_bad_frequency(fs[i])) code = kDomain;
        if (code) {
            alg_delete(chain.Take());
            return alg_delete_and_error(node, code);
        }
        // A zero frequency drops its element altogether, so that no infinity*0 or 0^0 is formed.
        if (alg_is_numeric_zero(fs[i])) continue;
        alg_expr_node* t;
        if (la_assistant()) t = la_paren(alg_create_binary(op.tag == TAG_PLUS ? TAG_TIMES : TAG_POWER, alg_copy(xs[i]), alg_copy(fs[i])));
        else t = op.term(alg_copy(xs[i]), alg_copy(fs[i]));
        chain.Add(t);
    }
    alg_delete(node);
    alg_expr_node* acc = chain.Take();
    // If the frequencies were all zero there is no chain, and the answer is undefined rather than
    // 0 or 1.
    if (!acc) return alg_create_tagged(TAG_UNDEFINED, 0);
    return la_evaluate(acc);
}

alg_expr_node* la_fold_main(alg_expr_node* node, const Fold& op) {
    if (node->count < 1 || node->count > 2) return alg_make_error_expression(node, kArgumentCount);
    if (!la_is_data_list(node->first)) return alg_delete_and_error(node, kWrongType);
    return node->count == 1 ? la_fold_one(node, op) : la_fold_freq(node, op);
}

alg_expr_node* la_power(alg_expr_node* x, alg_expr_node* f) { return alg_make_power(x, f); }

// The approximation of x (consumed) as a real's sign: 1, 0 or -1; 2 when it
// has none.
int la_real_sign(alg_expr_node* x) {
    alg_expr_node* v = alg_approximate(x);
    int s = 2;
    if (v->tag == TAG_REAL || v->tag == TAG_INTEGER || v->tag == TAG_RATIONAL) s = alg_numeric_sign(v);
    alg_delete(v);
    return s;
}

// Whether the approximation of x (consumed) is a real above limit.
bool la_exceeds(alg_expr_node* x, long limit) {
    // A value without a real approximation also answers false, so a caller cannot take false as
    // proof that the value is within the limit.
    alg_expr_node* v = alg_approximate(x);
    alg_expr_node* l = alg_approximate(alg_from_long(static_cast<int32_t>(limit)));
    const bool over = (v->tag == TAG_REAL || v->tag == TAG_INTEGER || v->tag == TAG_RATIONAL) &&
                      alg_numeric_compare(v, l) == 1;
    alg_delete(v);
    alg_delete(l);
    return over;
}

// The values of seq, appended while more() says so; error node 4 past the
// limit of a list.
struct SeqRun {
    // The expression and the variable are borrowed from the command node, which must therefore
    // live until the run is over. The output list belongs to the run and must be declared before
    // the appender that is initialised from it.
    const alg_expr_node* expr;
    const alg_expr_node* var;
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    alg_appender add{out};
    long count = 0;

    bool push(const alg_expr_node* value) {
        // The count goes up before the test, so a refused value leaves it one past the limit while
        // the list stays as it was.
        if (++count > ALG_SEQ_LIMIT) return false;
        // Each value is put into a fresh copy, which keeps the expression reusable. The value
        // itself is only borrowed: the loops free it or step it onward afterwards.
        alg_expr_node* e = alg_copy(expr);
        if (la_assistant()) alg_simple_subst(&e, var, value);
        else e = apply_safe_subst(e, var, value);
        add.add(e);
        return true;
    }
};

// The common end of a sequence. The node is freed only here because the run still points into it
// until now. An empty list becomes a domain error, so the loops may simply produce nothing when
// the start lies beyond the end.
alg_expr_node* la_seq_finish(alg_expr_node* node, SeqRun& run, alg_expr_node* cur, bool overflow) {
    alg_delete(cur);
    alg_delete(node);
    if (overflow) return alg_delete_and_error(run.out, kMemory);
    if (run.out->count == 0) return alg_delete_and_error(run.out, kDomain);
    return run.out;
}

// Compares the size without the sign, so -32767 to 32767 pass. Differences and steps of such
// numbers fit easily in a long.
bool la_is_short_integer(const alg_expr_node* x) {
    return x->tag == TAG_INTEGER && ip_unsigned_compare_short(alg_integer_of(x), 32767) != 1;
}

} // namespace

// Keeps one running sum and stores a copy of it after each element: {1,2,3} gives 1, 3, 6. In
// evaluate mode 1 the prefixes stay raw sums until the finished list is evaluated. An empty list
// is returned as it is.
alg_expr_node* alg_cuml_main(alg_expr_node* node) {
    if (node->count != 1) return alg_make_error_expression(node, kArgumentCount);
    alg_expr_node* list = alg_extract_first(node);
    if (list->tag != TAG_LIST || alg_mlv_syntax(list)) return alg_delete_and_error(list, kWrongType);
    if (list->count == 0) return list;
    const Items items = alg_list_items(list);
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    alg_appender add(out);
    alg_expr_node* r = nullptr;
    for (const alg_expr_node* x : items) {
        if (alg_is_relation_or_list(x)) {
            alg_delete(r);
            alg_delete(out);
            return alg_delete_and_error(list, kWrongType);
        }
        // The normal mode keeps the running sum simplified: the same values
        // as summing every prefix anew, in one pass.
        if (!r) r = la_assistant() ? alg_copy(x) : alg_evaluate(alg_copy(x));
        else if (la_assistant()) r = alg_create_binary(TAG_PLUS, r, alg_copy(x));
        else r = alg_expression_plus_expression(r, alg_copy(x));
        add.add(alg_copy(r));
    }
    alg_delete(r);
    alg_delete(list);
    return la_assistant() ? assist_evaluate(out) : out;
}

alg_expr_node* alg_summ_main(alg_expr_node* node) {
    return la_fold_main(node, Fold{TAG_PLUS, alg_zero, alg_expression_times_expression});
}

alg_expr_node* alg_prodm_main(alg_expr_node* node) { return la_fold_main(node, Fold{TAG_TIMES, alg_one, la_power}); }

// Subtracts each element from its successor, so {1,4,9} gives {3,5}. An empty list is a type
// error, while a single element is a dimension error because it has no neighbour.
alg_expr_node* alg_dlist_main(alg_expr_node* node) {
    if (node->count != 1) return alg_make_error_expression(node, kArgumentCount);
    alg_expr_node* list = alg_extract_first(node);
    if (list->tag != TAG_LIST || list->count == 0 || alg_mlv_syntax(list))
        return alg_delete_and_error(list, kWrongType);
    if (list->count < 2) return alg_delete_and_error(list, kDimension);
    const Items items = alg_list_items(list);
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    alg_appender add(out);
    // The loop starts at 0 only so that the first element gets its type check too; it has no
    // predecessor to subtract.
    for (size_t i = 0; i < items.size(); ++i) {
        if (alg_is_relation_or_list(items[i])) {
            alg_delete(out);
            return alg_delete_and_error(list, kWrongType);
        }
        if (i == 0) continue;
        alg_expr_node* a = alg_copy(items[i]);
        alg_expr_node* b = alg_copy(items[i - 1]);
        add.add(la_assistant() ? alg_create_binary(TAG_MINUS, a, b) : alg_expression_minus_expression(a, b));
    }
    alg_delete(list);
    return la_assistant() ? assist_evaluate(out) : out;
}

alg_expr_node* alg_percent_main(alg_expr_node* node) {
    if (node->count != 1) return alg_make_error_expression(node, kArgumentCount);
    if (mat_arg_complex_refused(node)) return alg_make_error_expression(node, kNonReal);
    alg_expr_node* list = alg_extract_first(node);
    if (!la_is_data_list(list)) return alg_delete_and_error(list, kWrongType);
    const Items items = alg_list_items(list);
    for (const alg_expr_node* x : items) {
        if (alg_is_relation_or_list(x)) return alg_delete_and_error(list, kWrongType);
        // The approximation serves only as a test for a real of at least 0 or plus infinity. The
        // division further down uses the elements as they were given.
        alg_expr_node* v = alg_approximate(alg_copy(x));
        const bool ok = (v->tag == TAG_REAL && alg_numeric_sign(v) >= 0) ||
                        (alg_is_infinity(v) && !alg_is_minus_infinity(v));
        alg_delete(v);
        if (!ok) return alg_delete_and_error(list, kDomain);
    }
    LaChain sum(TAG_PLUS);
    for (const alg_expr_node* x : items) sum.Add(alg_copy(x));
    alg_expr_node* s = la_evaluate(sum.Take());
    // With no negative elements let through, a zero sum means there is nothing to share out, and
    // dividing by it is avoided.
    if (alg_is_numeric_zero(s)) {
        alg_delete(s);
        alg_delete(list);
        return alg_create_tagged(TAG_UNDEFINED, 0);
    }
    if (alg_is_infinity(s) || alg_is_minus_infinity(s) || alg_is_null_infinity(s)) {
        // A signed infinity as the sum is a domain error, whereas a null infinity fills a list of
        // the same length with copies of itself.
        if (!alg_is_null_infinity(s)) {
            alg_delete(s);
            return alg_delete_and_error(list, kDomain);
        }
        alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
        alg_appender add(out);
        for (size_t i = 0; i < items.size(); ++i) add.add(alg_copy(s));
        alg_delete(s);
        alg_delete(list);
        return out;
    }
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    alg_appender add(out);
    // Divides by the sum first and multiplies the whole list by 100 last: {1,1,2} has the sum 4
    // and becomes {1/4,1/4,1/2}, then {25,25,50}.
    for (const alg_expr_node* x : items) {
        if (la_assistant())
            add.add(alg_create_binary(TAG_DIVIDE, alg_copy(x), alg_copy(s)));
        else
            add.add(alg_expression_divided_by_expression(alg_copy(x), alg_copy(s)));
    }
    alg_delete(s);
    alg_delete(list);
    if (la_assistant()) return assist_evaluate(alg_create_binary(TAG_TIMES, out, alg_num(100)));
    return alg_expression_times_expression(out, alg_num(100));
}

// Chooses one of three ways to step: machine integers for short integer bounds and step, exact
// arithmetic for a step with a real sign, and a quotient test for one without. The ways share
// SeqRun for the values and la_seq_finish for the result.
alg_expr_node* alg_seq2_main(alg_expr_node* node) {
    if (node->count < 4 || node->count > 5) return alg_make_error_expression(node, kArgumentCount);
    const Items ops = alg_list_items(node);
    if (ops[1]->tag != TAG_SYMBOL) return alg_delete_and_error(node, kWrongType);
    alg_expr_node* step = nullptr;
    if (node->count == 5) {
        if (mat_arg_is_container(ops[4])) return alg_delete_and_error(node, kWrongType);
        // Step and bounds are made exact so that repeated addition gathers no rounding error: from
        // 0 to 1 by 1/10 the last value meets the end exactly and 11 values result.
        step = alg_exact(alg_copy(ops[4]));
        // A zero step would keep the loops in place and is also a divisor below.
        if (alg_is_numeric_zero(step)) {
            alg_delete(step);
            return alg_delete_and_error(node, kDomain);
        }
    } else {
        step = alg_one();
    }
    if (alg_is_relation_or_list(ops[0]) || mat_arg_is_container(ops[2]) || mat_arg_is_container(ops[3])) {
        alg_delete(step);
        return alg_delete_and_error(node, kWrongType);
    }
    alg_expr_node* start = alg_exact(alg_copy(ops[2]));
    alg_expr_node* end = alg_exact(alg_copy(ops[3]));
    SeqRun run{ops[0], ops[1]};
    // This frees start but knows nothing of cur. Once cur has taken the node over, start is null,
    // and cur must be put back into start before failing.
    auto fail = [&](int code) {
        alg_delete(start);
        alg_delete(end);
        alg_delete(step);
        alg_delete(run.out);
        return alg_delete_and_error(node, code);
    };
    const int stepSign = la_real_sign(alg_copy(step));
    alg_expr_node* cur = start;
    start = nullptr;
    bool overflow = false;
    if (la_is_short_integer(cur) && la_is_short_integer(end) && la_is_short_integer(step)) {
        const long a = ip_integer_to_long(alg_integer_of(cur));
        const long b = ip_integer_to_long(alg_integer_of(end));
        const long h = ip_integer_to_long(alg_integer_of(step));
        // Integer division truncates, so this catches only part of the wrong directions. From 1 to
        // 0 by 2 gives -1/2, which is 0 and passes; the loop then makes no value and la_seq_finish
        // reports the same domain error.
        if ((b - a) / h < 0) {
            start = cur;
            return fail(kDomain);
        }
        // The piecewise setting is changed for this loop only, so the loop must be left by break,
        // not return, for the saved value to be restored.
        const int savedPiecewise = get_not_eval_piecewise();
        set_not_eval_piecewise(0);
        for (long v = a; h > 0 ? v <= b : v >= b; v += h) {
            alg_expr_node* value = alg_from_long(static_cast<int32_t>(v));
            const bool pushed = run.push(value);
            alg_delete(value);
            if (!pushed) {
                overflow = true;
                break;
            }
        }
        set_not_eval_piecewise(savedPiecewise);
    } else if (stepSign != 2) {
        alg_expr_node* d = alg_approximate(alg_expression_minus_expression(alg_copy(end), alg_copy(cur)));
        const bool real = d->tag == TAG_REAL || d->tag == TAG_INTEGER || d->tag == TAG_RATIONAL;
        const int dSign = real ? alg_numeric_sign(d) : 0;
        alg_delete(d);
        // The distance must be real and point the same way as the step. A distance of zero is
        // allowed and gives the single value start.
        if (!real || (dSign != 0 && dSign != stepSign)) {
            start = cur;
            return fail(kDomain);
        }
        // The count is known beforehand: refuse a list no node can hold
        // before computing any value.
        overflow = la_exceeds(alg_expression_divided_by_expression(
                                  alg_expression_minus_expression(alg_copy(end), alg_copy(cur)), alg_copy(step)),
                              ALG_SEQ_LIMIT - 1);
        while (!overflow) {
            // The gap is turned by the sign of the step, so that zero or positive means cur is
            // still within the end in either direction. A comparison with another outcome stops
            // the loop.
            alg_expr_node* gap = stepSign > 0 ? alg_expression_minus_expression(alg_copy(end), alg_copy(cur))
                                              : alg_expression_minus_expression(alg_copy(cur), alg_copy(end));
            const int c = alg_expression_compare_to_zero(gap);
            alg_delete(gap);
            if (c != 0 && c != 1) break;
            if (!run.push(cur)) overflow = true;
            cur = alg_expression_plus_expression(cur, alg_copy(step));
        }
    } else {
        alg_expr_node* h = alg_approximate(alg_copy(step));
        const bool plusInf = alg_is_infinity(h) && !alg_is_minus_infinity(h) && !alg_is_null_infinity(h);
        const bool minusInf = alg_is_minus_infinity(h);
        const bool infinite = plusInf || minusInf || alg_is_null_infinity(h) || h->tag == TAG_ERROR;
        alg_delete(h);
        if (infinite) {
            alg_expr_node* d = alg_approximate(alg_expression_minus_expression(alg_copy(end), alg_copy(cur)));
            const bool real = d->tag == TAG_REAL || d->tag == TAG_INTEGER || d->tag == TAG_RATIONAL;
            const int dSign = real ? alg_numeric_sign(d) : 0;
            alg_delete(d);
            if (!real) {
                start = cur;
                return fail(kDomain);
            }
            // An infinite step leaves room for the start value alone, and only if the end does not
            // lie the other way. From 1 to 5 by plus infinity gives one value, taken at 1.
            // Otherwise the list stays empty and ends as a domain error.
            if ((plusInf && dSign >= 0) || (minusInf && dSign <= 0)) run.push(cur);
        } else {
            for (;;) {
                // Start, end and step may have no sign of their own while the remaining number of
                // steps does. From a to 3a by a the quotients are 2, 1, 0 and then -1, which
                // yields a, 2a and 3a.
                alg_expr_node* t = alg_approximate(alg_factor_lite(alg_expression_divided_by_expression(
                    alg_expression_minus_expression(alg_copy(end), alg_copy(cur)), alg_copy(step))));
                const bool number = t->tag == TAG_REAL || t->tag == TAG_INTEGER || t->tag == TAG_RATIONAL;
                const int sign = number ? alg_numeric_sign(t) : 0;
                alg_delete(t);
                // A quotient that is no number is an error only before the first value. Later it
                // just ends the list with what has been collected.
                if (!number) {
                    if (run.count == 0) {
                        start = cur;
                        return fail(kDomain);
                    }
                    break;
                }
                if (sign < 0) break;
                if (!run.push(cur)) {
                    overflow = true;
                    break;
                }
                cur = alg_expression_plus_expression(cur, alg_copy(step));
            }
        }
    }
    alg_delete(end);
    alg_delete(step);
    return la_seq_finish(node, run, cur, overflow);
}

// The coefficients run from the highest power to the constant. Without a second argument the
// default variable takes the place of x, so the result is the polynomial itself.
alg_expr_node* alg_polyeval_main(alg_expr_node* node) {
    if (node->count < 1 || node->count > 2) return alg_make_error_expression(node, kArgumentCount);
    const alg_expr_node* coefficients = node->first;
    alg_expr_node* x = nullptr;
    if (node->count == 2) {
        const alg_expr_node* arg = alg_operand(node, 2);
        bool refused = false;
        if (arg->tag == TAG_LIST) {
            refused = arg->count == 0;
            for (const alg_expr_node* e : alg_list_items(arg)) refused = refused || alg_is_removed_type1(e);
        } else {
            refused = alg_is_removed_type1(arg);
        }
        if (refused) return alg_delete_and_error(node, kWrongType);
    }
    if (coefficients->tag != TAG_LIST || coefficients->count == 0 || alg_mlv_syntax(coefficients))
        return alg_delete_and_error(node, kWrongType);
    const Items cs = alg_list_items(coefficients);
    for (const alg_expr_node* c : cs)
        if (alg_is_relation_or_list(c)) return alg_delete_and_error(node, kWrongType);
    x = node->count == 2 ? alg_copy(alg_operand(node, 2)) : alg_default_var();
    alg_expr_node* r;
    if (cs.size() == 1) {
        // A constant polynomial does not involve x in its arithmetic, so the result is spread over
        // a list argument by hand: {5} at {1,2} gives {5,5}.
        if (x->tag == TAG_LIST) {
            r = alg_create_tagged(TAG_LIST, 0);
            alg_appender add(r);
            for (int i = 0; i < x->count; ++i) add.add(alg_copy(cs[0]));
        } else {
            r = alg_copy(cs[0]);
        }
        alg_delete(x);
        alg_delete(node);
        return r;
    }
    const size_t n = cs.size();
    // Starts from the constant and adds rising powers, with i as the exponent and n-1-i as the
    // index of its coefficient: {2,3,4} at 5 goes 4, then 4 + 3*5 = 19, then 19 + 2*25 = 69.
    r = alg_copy(cs[n - 1]);
    for (size_t i = 1; i < n; ++i) {
        alg_expr_node* term = alg_expression_times_expression(
            alg_copy(cs[n - 1 - i]), alg_expression_to_power(alg_copy(x), alg_from_long(static_cast<int32_t>(i))));
        r = alg_expression_plus_expression(r, term);
    }
    alg_delete(x);
    alg_delete(node);
    return r;
}
