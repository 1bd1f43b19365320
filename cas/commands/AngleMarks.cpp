/*
 * Converts angles between degrees, radians and grads for marks written after a value, and between
 * decimal angles and degree-minute-second form. The mark handlers share one argument check that
 * either finishes the node or hands over its operand, which is then scaled according to the
 * current angle mode. The dms handler checks up to three operands, fills missing ones with zero
 * and sums them, or works element by element when a list is present. The reverse direction splits
 * a value by repeated integer parts and marks the dms node final. Nodes passed to the handlers are
 * consumed.
 */
#include "cas/commands/AngleMarks.h"

#include <initializer_list>

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/SignTests.h"
#include "cas/commands/AssistEvaluate.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"

namespace {

constexpr int kAmDegrees = 0;
constexpr int kAmRadians = 1;
constexpr int kAmGrads = 2;

// The shared start of the four marks: a matrix is refused, the argument
// checks may finish the node (*done set); otherwise the argument is taken.
alg_expr_node* am_mark_argument(alg_expr_node** node, bool* done) {
    *done = true;
    if ((*node)->count != 1) return *node = alg_make_error_expression(*node, 45);
    if ((*node)->first->tag == TAG_MATRIX) return *node = alg_make_error_expression(*node, 43);
    if (basic_unary_simplify_neq(node)) return *node;
    *done = false;
    // From here the caller owns the operand alone; the mark node is gone, so *node must not be
    // used again.
    return alg_extract_first(*node);
}

// alg_deg_to_rad with the degree factor whatever the angle unit.
alg_expr_node* am_degrees_to_radians(alg_expr_node* x) {
    // In degree and radian mode alg_deg_to_rad already uses π/180, so only grads needs the
    // temporary switch.
    const int mode = alg_get_angle_mode();
    if (mode == kAmDegrees || mode == kAmRadians) return alg_deg_to_rad(x);
    alg_set_angle_mode(kAmDegrees);
    // The guard puts the old mode back on leaving the function, also when the conversion throws.
    ScopedRestore back([mode] { alg_set_angle_mode(mode); });
    return alg_deg_to_rad(x);
}

bool am_is_relation_like(const alg_expr_node* x) { return alg_is_eqn_type(x); }

// d + m/60 + s/60².
alg_expr_node* am_dms_value(alg_expr_node* d, alg_expr_node* m, alg_expr_node* s) {
    // In evaluate mode 1 the sum is built as a tree and goes through assist_evaluate, so it
    // follows the rules of that mode. For dms(30, 15, 36) both branches stand for 30 + 15/60 +
    // 36/3600 = 30.26.
    if (alg_get_evaluate_mode() == 1) {
        alg_expr_node* sum = alg_create_tagged(TAG_PLUS, 0);
        alg_append(sum, d);
        alg_append(sum, alg_create_binary_nonnumber(TAG_DIVIDE, m, alg_num(60)));
        alg_append(sum, alg_create_binary_nonnumber(TAG_DIVIDE, s,
                                                    alg_create_binary_nonnumber(TAG_POWER, alg_num(60), alg_two())));
        return assist_evaluate(sum);
    }
    alg_expr_node* minutes = alg_expression_divided_by_expression(m, alg_num(60));
    alg_expr_node* seconds = alg_expression_divided_by_expression(s, alg_expression_to_power(alg_num(60), alg_two()));
    return alg_expression_plus_expression(d, alg_expression_plus_expression(minutes, seconds));
}

// A plain value is repeated for every position, which lets lists and single values mix; i counts
// from 1.
alg_expr_node* am_element(const alg_expr_node* x, int i) {
    return x->tag == TAG_LIST ? alg_copy(alg_operand(x, i)) : alg_copy(x);
}

// dms over lists: every element triple evaluated as its own dms node.
alg_expr_node* am_dms_lists(alg_expr_node* node, const alg_expr_node* d, const alg_expr_node* m,
                            const alg_expr_node* s) {
    // The first operand that is a list sets the length. dms({1, 2}, 30) runs as dms(1, 30, 0) and
    // dms(2, 30, 0), giving 1.5 and 2.5.
    const alg_expr_node* lead = d->tag == TAG_LIST ? d : m->tag == TAG_LIST ? m : s;
    const int n = lead->count;
    if (n == 0) return alg_make_error_expression(node, 43);
    for (const alg_expr_node* x : {d, m, s})
        if (x->tag == TAG_LIST && x->count != n) return alg_make_error_expression(node, 9);
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    alg_appender add(out);
    for (int i = 1; i <= n; ++i) {
        CASBreakCheck0();
        alg_expr_node* one = alg_create_tagged(TAG_DMS, 0);
        alg_append(one, am_element(d, i));
        alg_append(one, am_element(m, i));
        alg_append(one, am_element(s, i));
        add.add(alg_evaluate(one));
    }
    // d, m and s can point into node, so it is freed only after the last element has been copied.
    alg_delete(node);
    return out;
}

// A logical operator or TRUE/FALSE among the three operands: a syntax
// error. 1 when *node was replaced.
int basic_trinomial_simplify(alg_expr_node** node) {
    alg_expr_node* n = *node;
    // Operands 1 to 3 are read without a look at count, so the node must be known to have three.
    for (int i = 1; i <= 3; ++i) {
        const alg_expr_node* x = alg_operand(n, i);
        if (alg_is_logical_operator(x) || alg_test_map(x, alg_is_logical_operator) || alg_has_true_or_false(x)) {
            *node = alg_make_error_expression(n, 2);
            return 1;
        }
    }
    return 0;
}

// The three-operand checks: logical values a syntax error, relations
// refused, error operands merged. 1 when *node was replaced.
int alg_trinomial_simplify_no_eqns(alg_expr_node** node) {
    // The order decides which error wins: a logical operand gives 2 before a relation gives 43,
    // and both come before an error already held by an operand.
    if (basic_trinomial_simplify(node)) return 1;
    alg_expr_node* n = *node;
    for (int i = 1; i <= 3; ++i) {
        if (am_is_relation_like(alg_operand(n, i))) {
            *node = alg_make_error_expression(n, 43);
            return 1;
        }
    }
    if (alg_propagate_error_expression(node)) return 1;
    return 0;
}

// 1 when x counts as negative: a number below 0.
bool am_is_negative(const alg_expr_node* x) { return alg_expression_compare_to_zero(x) == 2; }

// int(x), or null when it stays unevaluated.
alg_expr_node* am_int(alg_expr_node* x) {
    alg_expr_node* r = alg_apply_unary_tag(TAG_INT, x);
    // An int node coming back means that no integer part was found; the caller then gets null and
    // has nothing to free.
    if (r && r->tag == TAG_INT) {
        alg_delete(r);
        return nullptr;
    }
    return r;
}

alg_expr_node* am_dms_node(alg_expr_node* d, alg_expr_node* m, alg_expr_node* s) {
    alg_expr_node* n = alg_create_tagged(TAG_DMS, 0);
    alg_append(n, d);
    alg_append(n, m);
    alg_append(n, s);
    // Left as written: evaluating it would give back the decimal angle.
    n->flags |= ALG_FINAL;
    return n;
}

// The non-negative difference a - b (0 when rounding makes it negative).
alg_expr_node* am_rest(const alg_expr_node* a, const alg_expr_node* b) {
    // Works on copies, so both arguments stay with the caller.
    alg_expr_node* r = alg_expression_minus_expression(alg_copy(a), alg_copy(b));
    if (am_is_negative(r)) {
        alg_delete(r);
        return alg_zero();
    }
    return r;
}

} // namespace

// In grads two factors are chained, 200/π and then π/180, so 90 becomes 100. The inner call runs
// first, while the mode is still grads, because its factor depends on that mode.
alg_expr_node* alg_deg_main(alg_expr_node* node) {
    bool done = false;
    alg_expr_node* x = am_mark_argument(&node, &done);
    if (done) return x;
    switch (alg_get_angle_mode()) {
    case kAmDegrees:
        return x;
    case kAmGrads:
        return am_degrees_to_radians(alg_rad_to_deg(x));
    default:
        return am_degrees_to_radians(x);
    }
}

// Degrees and grads share one call, since alg_rad_to_deg follows the mode: π becomes 180 or 200.
alg_expr_node* alg_rad_main(alg_expr_node* node) {
    bool done = false;
    alg_expr_node* x = am_mark_argument(&node, &done);
    if (done) return x;
    return alg_get_angle_mode() == kAmRadians ? x : alg_rad_to_deg(x);
}

alg_expr_node* alg_deg2_main(alg_expr_node* node) {
    bool done = false;
    alg_expr_node* x = am_mark_argument(&node, &done);
    if (done) return x;
    return alg_deg_to_rad(x);
}

alg_expr_node* alg_rad2_main(alg_expr_node* node) {
    bool done = false;
    alg_expr_node* x = am_mark_argument(&node, &done);
    return x;
}

alg_expr_node* alg_dms_main(alg_expr_node* node) {
    if (node->count < 1 || node->count > 3) return alg_make_error_expression(node, 45);
    for (int i = 1; i <= node->count; ++i)
        if (alg_operand(node, i)->tag == TAG_MATRIX) return alg_make_error_expression(node, 43);
    // One or two operands with a list skip the scalar simplifiers, so that the list reaches the
    // elementwise path below.
    const bool anyList = alg_member_has_type(node, TAG_LIST);
    if (node->count == 3) {
        if (alg_trinomial_simplify_no_eqns(&node)) return node;
    } else if (node->count == 2) {
        if (!anyList && alg_binary_simplify_no_eqns(&node)) return node;
        if (anyList && (am_is_relation_like(node->first) || am_is_relation_like(node->rest->operand)))
            return alg_make_error_expression(node, 43);
    } else if (!anyList && raw_unary_simplify(&node)) {
        return node;
    }
    if (node->tag != TAG_DMS) return node;
    const alg_expr_node* d = node->first;
    // This zero stands for missing minutes and seconds. It belongs to this function and not to
    // node, so every path out from here deletes it separately.
    alg_expr_node* zero = alg_zero();
    const alg_expr_node* m = node->count >= 2 ? alg_operand(node, 2) : zero;
    const alg_expr_node* s = node->count >= 3 ? alg_operand(node, 3) : zero;
    for (const alg_expr_node* x : {d, m, s}) {
        if (x->tag == TAG_MATRIX || (x->tag == TAG_LIST && alg_mlv_syntax(x))) {
            alg_delete(zero);
            return alg_make_error_expression(node, 43);
        }
    }
    if (d->tag == TAG_LIST || m->tag == TAG_LIST || s->tag == TAG_LIST) {
        alg_expr_node* r = am_dms_lists(node, d, m, s);
        alg_delete(zero);
        return r;
    }
    alg_expr_node* value = am_dms_value(alg_copy(d), alg_copy(m), alg_copy(s));
    alg_delete(zero);
    alg_delete(node);
    return value;
}

alg_expr_node* alg_dmsi(alg_expr_node* v) {
    // The sign is taken off first so that the parts do not get mixed signs: -30.51 is split as
    // 30.51 and multiplied by -1 at the end.
    const bool negative = am_is_negative(v);
    if (negative) v = alg_expression_times_expression(alg_minus_one(), v);
    alg_expr_node* d = am_int(alg_copy(v));
    alg_expr_node* result;
    if (!d) {
        result = am_dms_node(v, alg_zero(), alg_zero());
    } else {
        // For v = 30.51: d = 30, f = 0.51, minutes = 30.6, m = 30, g = 0.6 and s = 36. Only d and
        // m are cut to integers; s keeps any fraction.
        alg_expr_node* f = am_rest(v, d);
        alg_expr_node* minutes = alg_expression_times_expression(alg_num(60), f);
        alg_expr_node* m = am_int(alg_copy(minutes));
        if (!m) m = alg_zero();
        alg_expr_node* g = am_rest(minutes, m);
        alg_expr_node* s = alg_expression_times_expression(alg_num(60), g);
        alg_delete(minutes);
        alg_delete(v);
        result = am_dms_node(d, m, s);
    }
    if (!negative) return result;
    alg_expr_node* product = alg_create_binary_nonnumber(TAG_TIMES, alg_minus_one(), result);
    product->flags |= ALG_FINAL;
    return product;
}

alg_expr_node* alg_dmsi_main(alg_expr_node* node) {
    if (node->count != 1) return alg_make_error_expression(node, 45);
    if (node->first->tag == TAG_MATRIX) return alg_make_error_expression(node, 43);
    if (raw_unary_simplify(&node)) return node;
    alg_expr_node* v = alg_extract_first(node);
    // alg_rpart gets a copy because alg_ipart takes v itself.
    alg_expr_node* a = alg_rpart(alg_copy(v));
    alg_expr_node* b = alg_ipart(v);
    // The imaginary part is tested first, so v = 0 becomes dms(0, 0, 0) and not a product with i.
    if (alg_is_zero_in_this_mode(b)) {
        alg_delete(b);
        return alg_dmsi(a);
    }
    if (alg_is_zero_in_this_mode(a)) {
        alg_delete(a);
        return alg_create_binary_nonnumber(TAG_TIMES, alg_i(), alg_dmsi(b));
    }
    alg_expr_node* sum = alg_create_binary_nonnumber(
        TAG_PLUS, alg_dmsi(a), alg_create_binary_nonnumber(TAG_TIMES, alg_i(), alg_dmsi(b)));
    sum->flags |= ALG_FINAL;
    return sum;
}
