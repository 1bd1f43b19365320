/*
 * Builds the polynomial that runs through given data, and the closed form of a polynomial's sum.
 * Both command handlers have alg_seq_get_xyvar check and copy their operands and then call
 * alg_lagrange, which repeats alg_neville_step until one entry is left; sumSeq passes the result
 * on to alg_sum_poly. That function interpolates its own partial sums, by number arithmetic where
 * they are small and exact and by the symbolic scheme otherwise. Errors and Undefined travel as
 * nodes in place of a result, so callers test the tag before going on.
 */
#include "cas/kernel/Interpolation.h"

#include <vector>

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Simplify.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/OwnedNode.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/Degree.h"

namespace {

bool interp_is_data_list(const alg_expr_node* n) { return n && n->tag == TAG_LIST && n->count > 0; }

bool interp_is_error(const alg_expr_node* n) { return n && n->tag == TAG_ERROR; }

// Any operand that is a relation, or the No Solution or Identity outcome.
bool interp_has_relation(const alg_expr_node* node) {
    for (int i = 1; i <= node->count; ++i)
        if (alg_is_general_eqn_type(alg_operand(node, i))) return true;
    return false;
}

// The Neville polynomial of the data in node, or an error / Undefined node.
alg_expr_node* interp_polynomial(const alg_expr_node* node, alg_expr_node** var) {
    alg_expr_node *xs, *ys;
    alg_seq_get_xyvar(node, &xs, &ys, var);
    // A null ys is the sign of failure, and xs then holds the error or Undefined node to return.
    // Otherwise alg_lagrange consumes ys but only reads xs, so xs is deleted here. The symbol in
    // *var is left for the caller to delete.
    if (!ys) return xs;
    alg_expr_node* p = alg_lagrange(xs, ys, *var);
    alg_delete(xs);
    return p;
}

// Exact data small enough that neither Neville's scheme nor the differences
// below come near the integers' limit, so both give the same polynomial.
constexpr int kInterpExactPoints = 32;
constexpr int kInterpExactDigits = 48;

bool interp_small_exact_integer(const alg_expr_node* x) {
    return x && x->tag == TAG_INTEGER && alg_integer_of(x)->length <= kInterpExactDigits;
}

bool interp_small_exact_number(const alg_expr_node* x) {
    if (x && x->tag == TAG_RATIONAL)
        return x->count == 2 && interp_small_exact_integer(x->first) && interp_small_exact_integer(x->rest->operand);
    return interp_small_exact_integer(x);
}

bool interp_is_exact_number(const alg_expr_node* x) { return x && (x->tag == TAG_INTEGER || x->tag == TAG_RATIONAL); }

// The polynomial through (1, ys_1) .. (m, ys_m), expanded in var: the one
// Neville's scheme gives, from the forward differences in number arithmetic
// instead of expansions of symbolic products. Null unless every value is a
// small exact number.
alg_expr_node* interp_polynomial_at_naturals(const alg_expr_node* ys, const alg_expr_node* var) {
    const int m = ys->count;
    if (m < 1 || m > kInterpExactPoints) return nullptr;
    for (int i = 1; i <= m; ++i)
        if (!interp_small_exact_number(alg_operand(ys, i))) return nullptr;
    // The inner loop below runs downwards so that d[i - 1] still holds the previous order when it
    // is subtracted. The values 1, 4, 9 become 1, 3, 5 and then 1, 3, 2.
    std::vector<OwnedNode> d(m);
    for (int i = 0; i < m; ++i) d[i].reset(alg_copy(alg_operand(ys, i + 1)));
    // d[j] becomes the j-th forward difference at 1.
    for (int j = 1; j < m; ++j)
        for (int i = m - 1; i >= j; --i)
            d[i].reset(alg_numeric_add(d[i].release(), alg_numeric_neg(alg_copy(d[i - 1].get()))));
    std::vector<OwnedNode> factorial(m);
    factorial[0].reset(alg_one());
    for (int j = 1; j < m; ++j) factorial[j].reset(alg_numeric_multiply(alg_copy(factorial[j - 1].get()), alg_from_long(j)));
    // p(x) = sum of d[j] / j! (x - 1) .. (x - j), by Horner's rule from the
    // top: c = c (x - (j + 1)) + d[j] / j!, c[i] the coefficient of x^i.
    std::vector<OwnedNode> c(m);
    for (int i = 0; i < m; ++i) c[i].reset(alg_zero());
    // Descending i keeps c[i - 1] at its value from the previous round until it has been used.
    // With the differences 1, 3, 2 the rounds give 1, then x + 1, then x^2, which is 1, 4, 9 at 1,
    // 2, 3.
    for (int j = m - 1; j >= 0; --j) {
        CASBreakCheck0();
        for (int i = m - 1 - j; i >= 0; --i) {
            alg_expr_node* scaled = alg_numeric_multiply(c[i].release(), alg_from_long(-(j + 1)));
            // i reaches 0 once for each j, so d[j] and factorial[j] are released a single time,
            // into the constant term.
            alg_expr_node* lower = i > 0 ? alg_copy(c[i - 1].get())
                                         : alg_numeric_multiply(d[j].release(), alg_numeric_invert(factorial[j].release()));
            c[i].reset(alg_numeric_add(scaled, lower));
        }
    }
    alg_expr_node* sum = alg_create_tagged(TAG_PLUS, 0);
    for (int i = 0; i < m; ++i) {
        // A coefficient that is no exact number abandons the attempt; ys is untouched, so
        // alg_sum_poly can still run alg_lagrange on it.
        if (!interp_is_exact_number(c[i].get())) {
            alg_delete(sum);
            return nullptr;
        }
        if (alg_is_numeric_zero(c[i].get())) continue;
        alg_expr_node* coefficient = c[i].release();
        if (i == 0) alg_append(sum, coefficient);
        else if (i == 1) alg_append(sum, alg_create_binary(TAG_TIMES, coefficient, alg_copy(var)));
        else alg_append(sum, alg_create_binary(TAG_TIMES, coefficient, alg_make_power(alg_copy(var), alg_from_long(i))));
    }
    // Zero coefficients were skipped, so data that is zero throughout ends here and gives the
    // number 0 instead of a sum without terms.
    if (sum->count == 0) {
        alg_delete(sum);
        return alg_zero();
    }
    return alg_evaluate(alg_compute_numeric_flag(sum));
}

} // namespace

alg_expr_node* alg_list_first_n_natural_numbers(int n) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    for (int i = 1; i <= n; ++i) alg_append(list, alg_from_long(i));
    alg_compute_numeric_flag(list);
    return list;
}

void alg_seq_get_xyvar(const alg_expr_node* node, alg_expr_node** xs, alg_expr_node** ys, alg_expr_node** var) {
    *xs = *ys = *var = nullptr;
    const alg_expr_node* xList = nullptr;
    const alg_expr_node* yList = nullptr;
    const alg_expr_node* symbol = nullptr;
    if (node && node->count == 3) {
        xList = node->first;
        yList = alg_operand(node, 2);
        symbol = alg_operand(node, 3);
    } else if (node && node->count == 2) {
        yList = node->first;
        symbol = alg_operand(node, 2);
    }
    // The checks go from shape to lengths to contents, and nothing is copied before the last has
    // passed, so a failure leaves only the node in *xs to release.
    if (!interp_is_data_list(yList) || (node && node->count == 3 && !interp_is_data_list(xList)) || !symbol ||
        symbol->tag != TAG_SYMBOL) {
        *xs = alg_create_error_node(43);
        return;
    }
    if (xList && xList->count != yList->count) {
        *xs = alg_create_error_node(9);
        return;
    }
    if (alg_is_present(symbol, yList) || (xList && alg_is_present(symbol, xList))) {
        *xs = alg_create_error_node(46);
        return;
    }
    if (alg_type_is_present(yList, TAG_INFINITY) || (xList && alg_type_is_present(xList, TAG_INFINITY))) {
        *xs = alg_create_tagged(TAG_UNDEFINED, 0);
        return;
    }
    *xs = xList ? alg_copy(xList) : alg_list_first_n_natural_numbers(yList->count);
    *ys = alg_copy(yList);
    *var = alg_copy(symbol);
}

alg_expr_node* alg_neville_evaluate(alg_expr_node* a, alg_expr_node* b, const alg_expr_node* xi,
                                    const alg_expr_node* xj, const alg_expr_node* x) {
    // At x = xi the second term vanishes and leaves a; at x = xj the first vanishes and leaves b.
    // For the points (1, 1) and (2, 4) the gap is -1, the terms are x - 2 and 4 - 4x, and (2 - 3x)
    // / -1 gives 3x - 2.
    alg_expr_node* gap = alg_expression_minus_expression(alg_copy(xi), alg_copy(xj));
    if (alg_is_numeric_zero(gap)) return alg_delete3_and_error(a, b, gap, 16);
    alg_expr_node* left = alg_expand(
        alg_expression_times_expression(alg_expression_minus_expression(alg_copy(x), alg_copy(xj)), a));
    alg_expr_node* right = alg_expand(
        alg_expression_times_expression(alg_expression_minus_expression(alg_copy(xi), alg_copy(x)), b));
    return alg_expand(alg_expression_divided_by_expression(alg_expression_plus_expression(left, right), gap));
}

alg_expr_node* alg_neville_step(const alg_expr_node* xs, alg_expr_node* ps, const alg_expr_node* var) {
    const int n = xs->count;
    const int k = ps->count;
    alg_expr_node* next = alg_create_tagged(TAG_LIST, 0);
    for (int i = 1; i < k; ++i) {
        // Entry i covers the points i to i + n - k, so joining it with entry i + 1 needs the two
        // outer points. With n = 4 and k = 3, entries 1 and 2 cover points 1 to 2 and 2 to 3, and
        // the pair is xs 1 and 3.
        alg_expr_node* entry = alg_neville_evaluate(alg_copy(alg_operand(ps, i)), alg_copy(alg_operand(ps, i + 1)),
                                                    alg_operand(xs, i), alg_operand(xs, i + n - k + 1), var);
        if (interp_is_error(entry)) {
            alg_delete(next);
            alg_delete(ps);
            return entry;
        }
        alg_append(next, entry);
    }
    alg_delete(ps);
    return next;
}

alg_expr_node* alg_lagrange(const alg_expr_node* xs, alg_expr_node* ps, const alg_expr_node* var) {
    // Each round shortens the list by one, so n values take n - 1 rounds. An error node ends the
    // loop too, because its tag is no list.
    while (ps && ps->tag == TAG_LIST && ps->count > 1) {
        CASBreakCheck0();
        ps = alg_neville_step(xs, ps, var);
    }
    if (!ps || interp_is_error(ps)) return ps;
    return alg_collect(alg_extract_first(ps), var);
}

alg_expr_node* alg_lagrange_main(alg_expr_node* node) {
    if (!node) return node;
    if (interp_has_relation(node)) return alg_make_error_expression(node, 43);
    // A true result means node is returned as it now stands, without interpolation.
    if (basic_general_simplify(&node)) return node;
    alg_expr_node* var = nullptr;
    alg_expr_node* p = interp_polynomial(node, &var);
    alg_delete(node);
    alg_delete(var);
    if (!p || p->tag == TAG_ERROR || p->tag == TAG_UNDEFINED) return p;
    return alg_evaluate(alg_clean_floats(p));
}

alg_expr_node* alg_sumseq_main(alg_expr_node* node) {
    if (!node) return node;
    if (interp_has_relation(node)) return alg_make_error_expression(node, 43);
    if (basic_general_simplify(&node)) return node;
    alg_expr_node* var = nullptr;
    alg_expr_node* p = interp_polynomial(node, &var);
    alg_delete(node);
    if (!p || p->tag == TAG_ERROR || p->tag == TAG_UNDEFINED) {
        alg_delete(var);
        return p;
    }
    // var is both the summation variable and the upper limit, so it has to outlive the test above.
    // The data 1, 2, 3 give p = x, and the sum is x^2 / 2 + x / 2.
    alg_expr_node* s = alg_sum_poly(p, var, var);
    alg_delete(var);
    return alg_evaluate(alg_clean_floats(s));
}

alg_expr_node* alg_sum_poly(alg_expr_node* f, const alg_expr_node* k, const alg_expr_node* n) {
    if (!f || alg_is_real_infinity(f)) return f;
    if (get_decimal_calc_ok()) f = alg_exact(f);
    const int d = alg_degree(f, k);
    alg_expr_node* points = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* sums = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* partial = alg_zero();
    // Summing a polynomial of degree d gives one of degree d + 1, which d + 2 points determine.
    // For f = k these are the partial sums 1, 3, 6 at 1, 2, 3.
    for (int i = 1; i <= d + 2; ++i) {
        CASBreakCheck0();
        alg_expr_node* at = alg_from_long(i);
        alg_expr_node* term = alg_copy(f);
        alg_simple_subst_and_eval(&term, k, at);
        term = alg_evaluate(term);
        partial = alg_expression_plus_expression(partial, term);
        alg_append(points, at);
        alg_append(sums, alg_copy(partial));
    }
    alg_delete(partial);
    alg_delete(f);
    // This call only reads sums, so the list is still whole for alg_lagrange when null comes back.
    if (alg_expr_node* q = interp_polynomial_at_naturals(sums, n)) {
        alg_delete(points);
        alg_delete(sums);
        return alg_collect(q, n);
    }
    alg_expr_node* p = alg_lagrange(points, sums, n);
    alg_delete(points);
    return p;
}
