/*
 * Brings delta nodes into a normal form and expands a function times a delta. alg_apply_delta
 * checks the order, settles numeric arguments and moves a numeric factor or leading coefficient
 * out of the argument through dd_scale. alg_delta_simplify_delta_product turns f times delta(q,
 * n), with q linear in x, into a sum of deltas weighted by derivatives of f at the root of q. The
 * remaining functions split products and move the order between a delta node and its caller.
 * Throughout, a missing second operand means order 0, and delta nodes returned from here have
 * their numeric flag cleared.
 */
#include "cas/calculus/DiracDelta.h"

#include <vector>

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/ElementWise.h"
#include "cas/algebra/SignTests.h"
#include "cas/algebra/UninertifyFixed.h"
#include "cas/calculus/CoefficientListTests.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/RemoveInert.h"

namespace {

// Stops at the second distinct symbol, as the caller only asks whether there is exactly one. The
// pointers collected are borrowed from e.
void dd_collect_symbols(const alg_expr_node* e, std::vector<const alg_expr_node*>& found) {
    if (!e || found.size() > 1) return;
    if (e->tag == TAG_SYMBOL) {
        for (const alg_expr_node* s : found)
            if (alg_are_same(s, e)) return;
        found.push_back(e);
        return;
    }
    if (alg_is_leaf(e) || e->tag == TAG_PI || e->tag == TAG_E) return;
    for (int i = 1; i <= e->count; ++i) dd_collect_symbols(alg_operand(e, i), found);
}

// A factor that counts as a number: flagged numeric, a function of a numeric
// argument, or a user function called on a numeric first argument.
bool dd_is_numeric_factor(const alg_expr_node* f) {
    if (alg_is_numeric_flag(f)) return true;
    if (f->tag >= TAG_SIGNUM && f->tag != TAG_USERFUNC && f->count == 1) return alg_is_numeric_flag(f->first);
    if (f->tag == TAG_USERFUNC && f->count >= 2) {
        // Operand 2 of a user function call holds its arguments, and only the first of them
        // decides.
        const alg_expr_node* args = alg_operand(f, 2);
        return args->count > 0 && args->first && alg_is_numeric_flag(args->first);
    }
    return false;
}

// A coefficient list holds pairs with the coefficient as second operand; the code here takes the
// leading pair first and the constant term, if there is one, second.
alg_expr_node* dd_pair_coefficient(const alg_expr_node* pair) { return alg_operand(pair, 2); }

alg_expr_node* dd_times(alg_expr_node* a, alg_expr_node* b) { return alg_expression_times_expression(a, b); }

// A delta node never carries the numeric flag.
alg_expr_node* dd_clear_numeric(alg_expr_node* n) {
    // With the flag set, dd_is_numeric_factor would count the delta as a number and move it out
    // with the constants.
    if (n && n->tag == TAG_DELTA) n->flags = static_cast<uint8_t>(n->flags & ~ALG_NUMERIC);
    return n;
}

// Consumes n in both cases. A zero order is dropped, so delta(u, 0) and delta(u) have a single
// form.
alg_expr_node* dd_node(alg_expr_node* u, alg_expr_node* n) {
    alg_expr_node* d = alg_create_unary(TAG_DELTA, u);
    if (n && !alg_is_numeric_zero(n)) alg_append(d, n);
    else alg_delete(n);
    return dd_clear_numeric(d);
}

// sign(a)^n / |a|^(n+1) (a and n borrowed).
alg_expr_node* dd_scale(const alg_expr_node* a, const alg_expr_node* n) {
    // For a = -2 and n = 1 this is -1 / 2^2 = -1/4, so delta(-2x, 1) = -1/4 delta(x, 1).
    alg_expr_node* abs = alg_apply_unary_tag(TAG_ABS, alg_copy(a));
    alg_expr_node* r = alg_expression_divided_by_expression(
        alg_one(), alg_expression_to_power(abs, alg_expression_plus_expression(alg_copy(n), alg_one())));
    // For order 0 the sign power is 1, so only 1/|a| remains.
    if (alg_is_numeric_zero(n)) return r;
    alg_expr_node* s = alg_apply_unary_tag(TAG_SIGNUM, alg_copy(a));
    return dd_times(alg_expression_to_power(s, alg_copy(n)), r);
}

bool dd_holds_complex(const alg_expr_node* e) { return e->tag == TAG_COMPLEX || alg_type_is_present(e, TAG_COMPLEX); }

bool dd_unusable_value(const alg_expr_node* v) {
    return !v || v->tag == TAG_ERROR || alg_type_is_present(v, TAG_ERROR) || alg_type_is_present(v, TAG_INFINITY) ||
           alg_type_is_present(v, TAG_UNDEFINED) || v->tag == TAG_UNDEFINED || v->tag == TAG_INFINITY;
}

} // namespace

// The result points into e and lives only as long as e does; no symbol and several symbols both
// give null.
const alg_expr_node* alg_delta_single_symbol(const alg_expr_node* e) {
    std::vector<const alg_expr_node*> found;
    dd_collect_symbols(e, found);
    return found.size() == 1 ? found[0] : nullptr;
}

// Returns the numeric part and leaves the rest in *e, so that their product is still the old
// expression: 3 x sin(2) returns 3 sin(2) and leaves x. If either part is empty, it becomes one.
alg_expr_node* alg_times_extract_numerics(alg_expr_node** e) {
    alg_expr_node* x = *e;
    if (x->tag != TAG_TIMES) {
        if (dd_is_numeric_factor(x)) {
            *e = alg_one();
            return x;
        }
        return alg_one();
    }
    alg_expr_node* numerics = alg_create_tagged(TAG_TIMES, 0);
    alg_expr_node* rest = alg_create_tagged(TAG_TIMES, 0);
    // Each factor changes owner when it is popped, so only the empty product node is left to
    // delete.
    while (x->count > 0) {
        alg_expr_node* f = alg_list_pop(x);
        alg_append(dd_is_numeric_factor(f) ? numerics : rest, f);
    }
    alg_delete(x);
    *e = alg_evaluate(reduce_sum_product_list(rest));
    return alg_evaluate(reduce_sum_product_list(numerics));
}

int alg_delta_raised_to_a_power_is_present(const alg_expr_node* e) {
    if (!e || alg_is_leaf(e) || e->tag == TAG_PI || e->tag == TAG_E) return 0;
    // Only a delta in the base counts here; the loop below still finds such a power nested deeper,
    // in an exponent for example.
    if (e->tag == TAG_POWER && alg_type_is_present(e->first, TAG_DELTA)) return 1;
    for (int i = 1; i <= e->count; ++i)
        if (alg_delta_raised_to_a_power_is_present(alg_operand(e, i))) return 1;
    return 0;
}

// x^2 delta(x - 1) returns x^2 and leaves delta(x - 1) in *e. An expression that is no product
// stays whole in *e and the result is one, whether or not it holds a delta.
alg_expr_node* alg_delta_extract_f_times_delta_function(alg_expr_node** e) {
    alg_expr_node* x = *e;
    if (x->tag != TAG_TIMES) return alg_one();
    alg_expr_node* f = alg_create_tagged(TAG_TIMES, 0);
    alg_expr_node* p = alg_create_tagged(TAG_TIMES, 0);
    while (x->count > 0) {
        alg_expr_node* op = alg_list_pop(x);
        const bool deltaPart = op->tag == TAG_DELTA || alg_delta_raised_to_a_power_is_present(op);
        alg_append(deltaPart ? p : f, op);
    }
    alg_delete(x);
    *e = reduce_sum_product_list(p);
    // Several delta factors remain a product, which callers can tell from a single delta by its
    // tag.
    if ((*e)->tag == TAG_TIMES) *e = alg_evaluate(*e);
    return alg_evaluate(reduce_sum_product_list(f));
}

// Takes the order off: delta(u, 2) returns 2, now owned by the caller, and leaves delta(u).
// alg_delta_create_derivative puts an order back.
alg_expr_node* alg_delta_extract_delta_from_diff(alg_expr_node** d) {
    alg_expr_node* n = *d;
    if (n->count < 2) return alg_zero();
    alg_expr_node* order = alg_list_pop_last(n);
    dd_clear_numeric(n);
    return order;
}

alg_expr_node* alg_delta_create_derivative(alg_expr_node* u, alg_expr_node* n) {
    // Order 0 returns u unchanged, even when it is a bare argument and not a delta node.
    if (alg_is_numeric_zero(n)) {
        alg_delete(n);
        return u;
    }
    // For a delta node the given order replaces the old one and is not added to it: delta(u, 1)
    // with n = 2 becomes delta(u, 2). Any other u is taken as the argument of a new delta.
    if (u->tag == TAG_DELTA) {
        while (u->count > 1) alg_delete(alg_list_pop_last(u));
        alg_append(u, n);
        return dd_clear_numeric(u);
    }
    return dd_node(u, n);
}

// Answers 1 when each delta found in e has an argument linear in x: delta(2x + 1) passes,
// delta(x^2 - 1) does not. An expression without a delta passes too.
int alg_delta_is_expanded(const alg_expr_node* e, const alg_expr_node* x) {
    if (!e || alg_is_leaf(e) || e->tag == TAG_PI || e->tag == TAG_E) return 1;
    if (e->tag == TAG_DELTA) {
        alg_expr_node* list = alg_coefficient_list(alg_copy(e->first), x);
        const int ok = alg_cl_is_valid_polynomial(list, x) && alg_cl_is_linear(list);
        alg_delete(list);
        return ok;
    }
    for (int i = 1; i <= e->count; ++i)
        if (!alg_delta_is_expanded(alg_operand(e, i), x)) return 0;
    return 1;
}

alg_expr_node* alg_apply_delta(alg_expr_node* node) {
    if (!node || node->count < 1) return node;
    node->first = alg_compute_numeric_flag(node->first);
    if (basic_general_simplify(&node)) return node;
    for (int i = 1; i <= node->count; ++i)
        if (alg_operand(node, i)->tag == TAG_LIST) return alg_distribute_lists(node, TAG_LIST);
    // Removing the inert marks can change the argument, so its numeric flag is computed again
    // before the tests below rely on it.
    node->first = alg_compute_numeric_flag(alg_uninertify_FIXED_noeval(alg_remove_inert_no_reeval(node->first)));
    if (node->count > 2) return dd_clear_numeric(node);
    alg_expr_node* order = nullptr;
    if (node->count == 2) {
        alg_make_integer_value(node, 1);
        // The order is a separate evaluated copy that must be freed or consumed on each path from
        // here on.
        order = alg_evaluate(alg_copy(alg_operand(node, 2)));
        const bool symbolic = alg_type_is_present(order, TAG_SYMBOL) || order->tag == TAG_SYMBOL;
        // An integer order must not be negative. A symbolic one passes unless the comparison with
        // zero answers 2, one of the two answers taken as nonzero further down.
        const bool ok = (order->tag == TAG_INTEGER && alg_numeric_sign(order) >= 0) ||
                        (symbolic && alg_expression_compare_to_zero(order) != 2);
        if (!ok) {
            alg_delete(order);
            return alg_make_error_expression(dd_clear_numeric(node), 43);
        }
        // A written order of 0 is removed from the node, while the local order keeps its zero for
        // the scaling below.
        if (alg_is_numeric_zero(order)) {
            alg_delete(alg_list_pop_last(node));
        }
    } else {
        order = alg_zero();
    }
    alg_expr_node* u = node->first;
    if (alg_is_numeric_flag(u)) {
        if (!get_complex_result_ok() && dd_holds_complex(node)) {
            alg_delete(order);
            return alg_make_error_expression(dd_clear_numeric(node), 251);
        }
        // A delta vanishes away from zero, so delta(3) gives 0, while delta(0) and arguments whose
        // comparison gives another answer stay delta nodes.
        const int c = alg_expression_compare_to_zero(u);
        alg_delete(order);
        if (c == 1 || c == 2) {
            alg_delete(node);
            return alg_zero();
        }
        return dd_clear_numeric(node);
    }
    if (u->tag == TAG_TIMES) {
        // The extraction takes its operand apart, so it works on a copy and the node can be
        // returned whole when there is no numeric factor.
        alg_expr_node* v = alg_copy(u);
        alg_expr_node* c = alg_times_extract_numerics(&v);
        if (alg_is_numeric_one(c)) {
            alg_delete(c);
            alg_delete(v);
            alg_delete(order);
            return dd_clear_numeric(node);
        }
        // u lives in this node and must not be read after this; c, v and order are separate. With
        // c = -2 and order 1, delta(-2 x y, 1) becomes -1/4 delta(x y, 1).
        alg_delete(node);
        alg_expr_node* scale = dd_scale(c, order);
        alg_delete(c);
        return dd_times(scale, dd_node(v, order));
    }
    // With a single symbol in the argument, the coefficients of a linear form hold no other
    // symbol, so the scale is a constant.
    const alg_expr_node* x = alg_delta_single_symbol(u);
    if (x) {
        alg_expr_node* list = alg_coefficient_list(alg_copy(u), x);
        if (alg_cl_is_valid_polynomial(list, x) && alg_cl_is_linear(list)) {
            const alg_expr_node* a = dd_pair_coefficient(list->first);
            // A leading coefficient of 1 is already the normal form, so nothing is rebuilt.
            if (alg_is_numeric_one(a)) {
                alg_delete(list);
                alg_delete(order);
                return dd_clear_numeric(node);
            }
            // For delta(2x - 6), a = 2 turns the argument into x - 3 and the scale is 1/2. Without
            // a constant term the argument is x alone.
            alg_expr_node* arg = alg_copy(x);
            if (list->count == 2)
                arg = alg_expression_plus_expression(
                    arg, alg_expression_divided_by_expression(alg_copy(dd_pair_coefficient(alg_operand(list, 2))),
                                                              alg_copy(a)));
            // The scale must be computed before the list is freed, since a points into it; x
            // points into node and has been copied already.
            alg_expr_node* scale = dd_scale(a, order);
            alg_delete(list);
            alg_delete(node);
            return dd_times(scale, dd_node(arg, order));
        }
        alg_delete(list);
    }
    alg_delete(order);
    return dd_clear_numeric(node);
}

// For x^2 delta(x - 1, 1) the root is 1 and the terms are f(1) delta(x - 1, 1) and -f'(1) delta(x
// - 1), so the result is delta(x - 1, 1) - 2 delta(x - 1).
alg_expr_node* alg_delta_simplify_delta_product(const alg_expr_node* e, const alg_expr_node* x) {
    alg_expr_node* p = alg_copy(e);
    alg_expr_node* f = alg_delta_extract_f_times_delta_function(&p);
    // Frees p and f and answers a fresh copy of the borrowed e. Other expressions built so far
    // must be freed before it is called.
    auto unchanged = [&]() {
        alg_delete(p);
        alg_delete(f);
        return alg_copy(e);
    };
    // Nothing is gained without a cofactor, and a power or product of deltas does not fit the
    // expansion.
    if (alg_is_numeric_one(f) || p->tag != TAG_DELTA) return unchanged();
    const alg_expr_node* orderNode = p->count >= 2 ? alg_operand(p, 2) : nullptr;
    // The order sets the number of terms, so it has to be an explicit integer.
    if (orderNode && orderNode->tag != TAG_INTEGER) return unchanged();
    const alg_expr_node* q = p->first;
    if (!alg_is_polynomial(q, x)) return unchanged();
    alg_expr_node* list = alg_coefficient_list(alg_copy(q), x);
    if (!alg_cl_is_valid_polynomial(list, x) || !alg_cl_is_linear(list)) {
        alg_delete(list);
        return unchanged();
    }
    const int n = orderNode ? alg_number(orderNode) : 0;
    alg_expr_node* a = alg_copy(dd_pair_coefficient(list->first));
    alg_expr_node* b = list->count == 2 ? alg_copy(dd_pair_coefficient(alg_operand(list, 2))) : alg_zero();
    alg_delete(list);
    // The root of q, -b/a: q = 2x - 6 has a = 2 and b = -6, so x0 = 3 and the argument q/a is x -
    // 3.
    alg_expr_node* x0 = alg_expression_divided_by_expression(alg_expression_times_expression(alg_minus_one(), b),
                                                             alg_copy(a));
    alg_expr_node* qa = alg_expression_divided_by_expression(alg_copy(q), alg_copy(a));
    // a^n·|a|: the scale of the delta's argument.
    alg_expr_node* below = dd_times(alg_expression_to_power(alg_copy(a), alg_from_short(static_cast<int16_t>(n))),
                                    alg_apply_unary_tag(TAG_ABS, alg_copy(a)));
    alg_expr_node* sum = alg_zero();
    alg_expr_node* derivative = alg_copy(f);
    bool failed = false;
    for (int d = 0; d <= n && !failed; ++d) {
        CASBreakCheck0();
        // derivative holds the d-th derivative of f: the first pass uses f itself and each later
        // pass differentiates once more.
        if (d > 0) derivative = alg_derivative(derivative, x);
        // The substitution overwrites its operand, while the next pass needs the derivative still
        // in x.
        alg_expr_node* value = alg_copy(derivative);
        alg_safe_subst_and_eval(&value, x, x0);
        // If f or a derivative has no finite value at the root, as 1/x with delta(x), the whole
        // expansion is given up, not just this term.
        if (dd_unusable_value(value)) {
            alg_delete(value);
            failed = true;
            break;
        }
        // n!/(d!(n-d)!) (-1)^d D_d delta(q/a, n-d) / (a^n |a|)
        alg_expr_node* binom = alg_evaluate(alg_create_binary(TAG_NCR, alg_from_short(static_cast<int16_t>(n)), alg_from_short(static_cast<int16_t>(d))));
        alg_expr_node* term = dd_times(binom, value);
        if (d & 1) term = dd_times(alg_minus_one(), term);
        // In the last pass n - d is 0, and dd_node then builds a plain delta without an order.
        term = dd_times(term, dd_node(alg_copy(qa), alg_from_short(static_cast<int16_t>(n - d))));
        term = alg_expression_divided_by_expression(term, alg_copy(below));
        sum = alg_expression_plus_expression(sum, term);
    }
    alg_delete(derivative);
    alg_delete(below);
    alg_delete(qa);
    alg_delete(x0);
    alg_delete(a);
    // The terms added so far do not equal e on their own, so the partial sum is dropped.
    if (failed) {
        alg_delete(sum);
        return unchanged();
    }
    alg_delete(p);
    alg_delete(f);
    return sum;
}
