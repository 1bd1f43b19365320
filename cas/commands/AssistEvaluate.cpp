/*
 * Evaluates a tree in small visible steps: operands first, then one rule for the node's tag, with
 * sums and products kept largely as written. assist_evaluate walks the operands and
 * assist_evaluate_node picks the handler; tags without a rule of their own go to the ordinary
 * evaluator. The sum, product, power and function handlers spread over lists and relations,
 * re-entering the evaluation for the elements, while matrices mainly have their shapes checked.
 * Trees are taken by ownership, and the result may be a different node. The evaluate mode and the
 * lite deparse flag are shared state that some handlers change.
 */
#include "cas/commands/AssistEvaluate.h"

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/ElementWise.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/Relations.h"
#include "cas/algebra/Simplify.h"
#include "cas/commands/AssistRelations.h"
#include "cas/commands/EquationCommands.h"
#include "cas/commands/OutputSort.h"
#include "cas/commands/SelectionCommands.h"
#include "cas/commands/WithOperator.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/MatrixShape.h"
#include "cas/kernel/BigInt.h"

namespace {

bool ae_is_relation(const alg_expr_node* n) { return n && alg_is_eqn_type(n); }
bool ae_is_inequality(const alg_expr_node* n) { return n && tag_is_inequality(n->tag); }
// Relations count as containers because a function of one argument is applied to both sides, just
// as it is applied to each list element.
bool ae_is_container(const alg_expr_node* n) { return n && (n->tag == TAG_LIST || ae_is_relation(n)); }

alg_expr_node* ae_sorted(alg_expr_node* t) { return alg_sort_for_assistant_output(t); }

// The ae_ordinary evaluation, marked as an ae_ordinary result for the printer.
alg_expr_node* ae_ordinary(alg_expr_node* t) {
    set_lite_deparse_flag(0);
    return ae_sorted(alg_evaluate(t));
}

// Unlike ae_ordinary this takes the operands as already evaluated and runs only the rule of the
// node itself.
alg_expr_node* ae_ordinary_handler(alg_expr_node* t) {
    set_lite_deparse_flag(0);
    return ae_sorted(alg_evaluate_node(t));
}

bool ae_contains_matrix(const alg_expr_node* t) { return alg_type_is_present(t, TAG_MATRIX) != 0; }

// Searches the whole tree and not just the direct operands, so a relation nested inside a product
// is found too.
bool ae_contains_relation(const alg_expr_node* t) {
    if (!t) return false;
    if (ae_is_relation(t)) return true;
    if (alg_is_leaf(t)) return false;
    for (int i = 1; i <= t->count; ++i)
        if (ae_contains_relation(alg_operand(t, i))) return true;
    return false;
}

// The size is dropped, but the shape rules still run: asking this of a sum of matrices with
// different sizes raises an error instead of returning false.
bool ae_is_matrix_valued(const alg_expr_node* t) {
    int r = 0, c = 0;
    return assistant_is_mat(t, &r, &c) != 0;
}

// The last step for a node that stays as written: the substituted mark is dropped and the numeric
// flag worked out again, since the operands may have changed.
alg_expr_node* ae_keep(alg_expr_node* x) {
    x->flags = static_cast<uint8_t>(x->flags & ~ALG_SUBSTITUTED);
    return alg_compute_numeric_flag(x);
}

// The numeric flag is simply copied from the first operand; the other flags, ALG_SUBSTITUTED
// included, are left alone.
alg_expr_node* ae_keep_unary(alg_expr_node* x) {
    if (x->count >= 1 && x->first)
        x->flags = static_cast<uint8_t>((x->flags & ~ALG_NUMERIC) | (x->first->flags & ALG_NUMERIC));
    return x;
}

// One of the relation members of a sum or product decides the rule.
int ae_member_kind(const alg_expr_node* x) {
    // The weakest relation wins: ≠ outranks an inequality, which outranks an equation, because the
    // combination cannot claim more than its weakest member. (a = b) + (c < d) is therefore
    // handled as an inequality. 0 means that no direct operand is a relation.
    bool nequal = false, inequality = false, equation = false;
    for (int i = 1; i <= x->count; ++i) {
        const alg_expr_node* o = alg_operand(x, i);
        if (o->tag == TAG_NOT_EQUAL) nequal = true;
        else if (ae_is_inequality(o)) inequality = true;
        else if (o->tag == TAG_EQUAL) equation = true;
    }
    return nequal ? 3 : inequality ? 2 : equation ? 1 : 0;
}

// The operands of tags evaluated ordinarily under the assistant mode.
bool ae_operands_ordinary(int tag) {
    switch (tag) {
    case TAG_NUMERATOR:
    case TAG_DENOMINATOR:
    case 53:
    case 54:
    case TAG_APPROX:
    case TAG_COLLECT:
    case TAG_COLLECT2:
    case TAG_GCD:
    case TAG_COMBINE:
    case TAG_FACTOR:
    case TAG_SIMPLIFY:
    case 80:
    case TAG_LCM:
        return true;
    default:
        return false;
    }
}

alg_expr_node* assist_simplify(alg_expr_node* x) {
    // Mode 0 has to hold for the argument and for alg_simplify_main alike. The old mode is put
    // back on both exits; otherwise an exception would leave all later evaluation in mode 0.
    const int mode = alg_get_evaluate_mode();
    alg_set_evaluate_mode(0);
    alg_expr_node* r = nullptr;
    try {
        if (x->count >= 1) x->first = alg_evaluate(x->first);
        r = alg_simplify_main(x);
    } catch (...) {
        alg_set_evaluate_mode(mode);
        throw;
    }
    set_lite_deparse_flag(0);
    alg_set_evaluate_mode(mode);
    return ae_sorted(r);
}

// tCollect, tExpand, expToTrig and trigToExp: an argument the ae_ordinary
// evaluator refuses refuses the whole node.
alg_expr_node* assist_trig_command(alg_expr_node* x) {
    if (x->count >= 1) {
        // The probe works on a copy, because on success the node is evaluated from its untouched
        // argument.
        alg_expr_node* probe = alg_evaluate(alg_copy(x->first));
        if (probe && probe->tag == TAG_ERROR) {
            alg_delete(x);
            return probe;
        }
        alg_delete(probe);
    }
    return ae_ordinary_handler(x);
}

alg_expr_node* assist_abs(alg_expr_node* x) {
    if (basic_unary_simplify(&x)) return x;
    // With a symbol or a string anywhere inside, the absolute value stays as written; only an
    // argument without them is computed.
    if (alg_type_is_present2(x, TAG_SYMBOL, TAG_STRING)) return ae_keep_unary(x);
    return alg_evaluate(x);
}

alg_expr_node* assist_percent(alg_expr_node* x) {
    if (x->count == 1 && ae_is_container(x->first)) return assistant_unary_distribute(x);
    if (basic_general_simplify(&x)) return x;
    return ae_keep_unary(x);
}

alg_expr_node* assist_reciprocal(alg_expr_node* x) {
    if (core_unary_simplify(&x)) return x;
    return ae_keep(x);
}

alg_expr_node* assist_substitution(alg_expr_node* x) {
    if (core_general_simplify(&x)) return x;
    if (x->count < 2) return x;
    // The first operand leaves the node and the second moves up into its place, so that x then
    // holds nothing but the remaining operands and count drops by one.
    alg_expr_node* e = x->first;
    alg_link_node* cell = x->rest;
    x->first = cell->operand;
    x->rest = cell->next;
    // The emptied cell is cut off from the chain before it is deleted. Otherwise alg_delete_rest
    // would also free the operands that x now owns.
    cell->next = nullptr;
    cell->operand = nullptr;
    alg_delete_rest(cell);
    x->count = static_cast<uint16_t>(x->count - 1);
    return alg_substitute_top(e, x);
}

alg_expr_node* assist_piecewise(alg_expr_node* x) {
    if (x->count >= 1 && !alg_get_graph_calc_ok()) {
        const int mode = alg_get_evaluate_mode();
        alg_set_evaluate_mode(0);
        x->first = alg_evaluate(x->first);
        alg_set_evaluate_mode(mode);
    }
    return alg_piecewise_main(x);
}

alg_expr_node* assist_insert(alg_expr_node* x) {
    // Only the second operand gets the ordinary evaluation; the others stay as assist_evaluate
    // left them.
    if (x->count >= 2) x->rest->operand = alg_evaluate(x->rest->operand);
    return alg_insert_main(x);
}

alg_expr_node* assist_approx(alg_expr_node* x) {
    set_lite_deparse_flag(1);
    return ae_sorted(alg_approximate(alg_evaluate(x)));
}

} // namespace

alg_expr_node* evaluate_sub_parameter(alg_expr_node* x) {
    // The first operand keeps its assistant form, while the parameters after it are evaluated
    // ordinarily.
    if (!x || alg_is_leaf(x)) return x;
    for (alg_link_node* c = x->rest; c; c = c->next) c->operand = alg_evaluate(c->operand);
    return x;
}

alg_expr_node* assist_evaluate(alg_expr_node* t) {
    CASBreakCheck0();
    if (!t) return t;
    // A final node comes back before its operands are touched; this is how the dms nodes built by
    // alg_dmsi keep their form.
    if (alg_is_final(t)) {
        t->flags = static_cast<uint8_t>(t->flags & ~ALG_SUBSTITUTED);
        return t;
    }
    if (t->tag <= TAG_STRING) return assist_evaluate_node(t);
    // This must happen before the operand walk, while the expression and its condition are still
    // unevaluated. It can return a different node, so the tests below look at t again.
    if (t->tag == TAG_WITH) t = alg_evalat_before_evaluate(t);
    if (!t || alg_is_leaf(t) || t->tag == TAG_ERROR) return assist_evaluate_node(t);
    if (ae_operands_ordinary(t->tag)) {
        alg_map1(&t, alg_evaluate);
    } else if (t->tag == TAG_SOLVE) {
        // The marker covers just the evaluation of the operands and is cleared on both exits, so
        // that an exception cannot leave it set for later evaluations.
        set_inside_solve();
        try {
            alg_map1(&t, alg_evaluate);
        } catch (...) {
            clear_inside_solve();
            throw;
        }
        clear_inside_solve();
    } else {
        alg_map1(&t, assist_evaluate);
    }
    return assist_evaluate_node(t);
}

alg_expr_node* assist_evaluate_node(alg_expr_node* t) {
    if (!t || t->tag <= TAG_STRING) return t;
    t->flags = static_cast<uint8_t>(t->flags & ~ALG_SUBSTITUTED);
    if (alg_is_final(t) || t->tag == TAG_ERROR) return t;
    const int tag = t->tag;
    // Relies on the numeric order of the tags: whatever lies between TAG_LN and TAG_FACTORIAL is
    // treated as a function, so a tag added in that range lands here as well.
    if (tag >= TAG_LN && tag <= TAG_FACTORIAL) return assistant_transcendental(t);
    switch (tag) {
    case TAG_RATIONAL:
    case TAG_COMPLEX:
        t->flags |= ALG_NUMERIC;
        return t;
    case TAG_LIST:
        t->flags = static_cast<uint8_t>(t->flags & ~(ALG_SUBSTITUTED | ALG_NUMERIC));
        return t;
    case TAG_TIMES: return assistant_times_top(t);
    case TAG_PLUS: return assistant_plus_top(t);
    case TAG_POWER: return assistant_power_top(t, 0);
    case TAG_MINUS:
        if (t->count == 2) {
            // a - b becomes a + (-b) in the same node: 5 - 3 turns into the sum 5 + (-3). The tag
            // has to change before assistant_plus_top is called, because that function returns
            // anything but a sum untouched.
            t->rest->operand = assistant_unary_minus_top(alg_create_unary(TAG_UNARY_MINUS, t->rest->operand));
            t->tag = TAG_PLUS;
        }
        return assistant_plus_top(t);
    case TAG_UNARY_MINUS: return assistant_unary_minus_top(t);
    case TAG_DIVIDE: return assistant_divide_top(t);
    case 123: return assist_reciprocal(t);
    case TAG_ABS: return assist_abs(t);
    case TAG_EXP:
        if (t->count != 1) return ae_ordinary(t);
        // Writing exp(x) as e^x, and sqrt(x) below as x^(1/2), lets one set of power rules deal
        // with lists, relations and matrices.
        return assistant_power_top(alg_create_binary(TAG_POWER, alg_e(), alg_extract_first(t)), 0);
    case TAG_SQRT:
        if (t->count != 1) return ae_ordinary(t);
        return assistant_power_top(alg_create_binary(TAG_POWER, alg_extract_first(t), alg_half()), 0);
    case TAG_AND:
    case TAG_OR:
    case TAG_NOT:
    case TAG_XOR:
        t->flags = static_cast<uint8_t>(t->flags & ~(ALG_SUBSTITUTED | ALG_NUMERIC));
        return assistant_logical_operator(t);
    case TAG_PERCENT: return assist_percent(t);
    case TAG_MATRIX: return alg_initial_mat(t);
    case TAG_ANS:
    case 46:
    case 47:
    case 48:
    case TAG_EQUAL:
    case TAG_LESS:
    case TAG_GREATER:
    case TAG_LESS_EQUAL:
    case TAG_GREATER_EQUAL:
    case TAG_NOT_EQUAL:
    case TAG_WITH:
    case TAG_INERT:
    case TAG_HELD:
    case TAG_FIXED_PRODUCT:
    case TAG_INVERT:
    case TAG_PROTECT:
    case TAG_UNPROTECT:
        return alg_evaluate_node(t);
    case 49: return alg_abs_expand_main(t);
    case 50: return alg_and_connect_main(t);
    case 52: return alg_replace_main(t);
    case 55: return assist_substitution(t);
    case TAG_APPROX: return assist_approx(t);
    case TAG_EXPAND: return assistant_expand_main(t);
    case TAG_TCOLLECT:
    case TAG_TEXPAND:
    case TAG_EXP_TO_TRIG:
    case TAG_TRIG_TO_EXP:
        return assist_trig_command(t);
    case 51:
    case TAG_TRN:
    case 133:
    case TAG_LIST_TO_MAT:
    case TAG_DIAG:
        return ae_ordinary_handler(t);
    case TAG_SIMPLIFY: return assist_simplify(t);
    case TAG_FILL:
    case TAG_MAT_TO_LIST:
    case 143:
    case 144:
    case 145:
    case TAG_SUBMAT:
    case 164:
        return alg_evaluate_node(evaluate_sub_parameter(t));
    case TAG_PIECEWISE: return assist_piecewise(t);
    case TAG_INSERT: return assist_insert(t);
    case TAG_USERFUNC: return t;
    default: return ae_ordinary(t);
    }
}

// ---- distribution ----------------------------------------------------------

alg_expr_node* assistant_unary_distribute(alg_expr_node* x) {
    // The tag is read first because x does not survive alg_extract_first. The container keeps its
    // own tag: sin({a, b}) becomes {sin(a), sin(b)}, and ln(a = b) becomes ln(a) = ln(b). An empty
    // container is error 43.
    const uint8_t tag = x->tag;
    alg_expr_node* c = alg_extract_first(x);
    if (c->count == 0) {
        alg_delete(c);
        do_error(43);
    }
    // slot points first at the leading operand and then into each chain cell, so the elements are
    // replaced in place.
    alg_expr_node** slot = &c->first;
    alg_link_node* cell = c->rest;
    for (;;) {
        *slot = assist_evaluate(alg_create_unary(tag, *slot));
        if (!cell) break;
        slot = &cell->operand;
        cell = cell->next;
    }
    return ae_keep(c);
}

namespace {

// Element i of a and b taken ae_pairwise into T(a_i, b_i), kept in a.
alg_expr_node* ae_pairwise(uint8_t tag, alg_expr_node* a, alg_expr_node* b) {
    // Different lengths are error 9 and two empty containers error 43. Both trees are freed before
    // do_error, which must not return here, as the code below would use them.
    if (a->count != b->count) {
        alg_delete(a);
        alg_delete(b);
        do_error(9);
    }
    if (a->count == 0) {
        alg_delete(a);
        alg_delete(b);
        do_error(43);
    }
    for (int i = 1; i <= a->count; ++i) {
        alg_expr_node* ai = alg_expression_element(a, i - 1);
        alg_expr_node* bi = alg_expression_element(b, i - 1);
        // bi is about to belong to the new node, so b gives it up; at the end only b's shell is
        // left to free.
        alg_set_expression_element(b, i - 1, nullptr);
        alg_set_expression_element(a, i - 1, assist_evaluate(alg_create_binary(tag, ai, bi)));
    }
    alg_free_node_shell(b);
    return ae_keep(a);
}

// Every element c of the container becomes T(c, other) or T(other, c).
alg_expr_node* ae_with_each(uint8_t tag, alg_expr_node* container, const alg_expr_node* other, bool containerFirst) {
    if (container->count == 0) {
        alg_delete(container);
        do_error(43);
    }
    for (int i = 0; i < container->count; ++i) {
        alg_expr_node* c = alg_expression_element(container, i);
        // Every element gets its own copy, and other stays with the caller. The order flag matters
        // where T(c, o) and T(o, c) differ, as between {2, 3}^x and x^{2, 3}.
        alg_expr_node* o = alg_copy(other);
        alg_set_expression_element(container, i,
                                   assist_evaluate(containerFirst ? alg_create_binary(tag, c, o) : alg_create_binary(tag, o, c)));
    }
    return ae_keep(container);
}

} // namespace

alg_expr_node* assistant_binary_apply_to_list(alg_expr_node* x, int container) {
    // container is a tag, either TAG_LIST or that of a relation, whose two sides then act as its
    // elements. {1, 2} + {10, 20} is paired into {1 + 10, 2 + 20}, while {1, 2} + x gives {1 + x,
    // 2 + x}. If neither operand has that tag, the node is rebuilt as it was.
    if (x->count != 2) return x;
    const uint8_t tag = x->tag;
    alg_expr_node *a, *b;
    alg_split_first_second(x, &a, &b);
    const bool ka = a->tag == container, kb = b->tag == container;
    if (ka && kb) return ae_pairwise(tag, a, b);
    if (ka) {
        alg_expr_node* r = ae_with_each(tag, a, b, true);
        alg_delete(b);
        return r;
    }
    if (kb) {
        alg_expr_node* r = ae_with_each(tag, b, a, false);
        alg_delete(a);
        return r;
    }
    return alg_create_binary(tag, a, b);
}

alg_expr_node* assistant_recursive_distribute_lists(alg_expr_node* x, int container) {
    if (x->count == 1 && x->first->tag == container) return assistant_unary_distribute(x);
    if (x->count == 2) return assistant_binary_apply_to_list(x, container);
    const uint8_t tag = x->tag;
    // With three or more operands the lists are folded into acc and the others gathered in rest.
    // For 2*{a, b}*x*{c, d}, acc becomes {a*c, b*d} and rest becomes 2*x.
    alg_expr_node* acc = nullptr;
    alg_expr_node* rest = alg_create_tagged(tag, 0);
    // Operands taken out in order: lists combined ae_pairwise, the others kept.
    const int n = x->count;
    for (int i = 0; i < n; ++i) {
        alg_expr_node* o = alg_expression_element(x, i);
        alg_set_expression_element(x, i, nullptr);
        if (o->tag == container) {
            acc = acc ? ae_pairwise(tag, acc, o) : o;
        } else {
            rest = alg_append(rest, o);
        }
    }
    alg_free_node_shell(x);
    if (!acc) {
        rest->tag = tag;
        return ae_keep(rest);
    }
    if (rest->count == 0) {
        alg_delete(rest);
        return acc;
    }
    // The plain operands are evaluated together once and then copied to each element, where they
    // stand on the left whatever their place in the original node.
    alg_expr_node* other = assist_evaluate(rest);
    alg_expr_node* r = ae_with_each(tag, acc, other, false);
    alg_delete(other);
    return r;
}

int assistant_simplify_times_type(alg_expr_node** p) {
    // A result of 1 means that *p is finished and the caller has to return it; 0 means that the
    // caller still has to look for relations.
    alg_expr_node* x = *p;
    if (x->count == 1) {
        *p = alg_extract_first(x);
        return 1;
    }
    // An empty product is 1; with any other tag, such as an empty sum, the result is 0.
    if (x->count == 0) {
        const bool product = x->tag == TAG_TIMES;
        alg_delete(x);
        *p = product ? alg_one() : alg_zero();
        return 1;
    }
    *p = x = alg_flatten_top(x);
    if (core_general_simplify(p)) return 1;
    x = *p;
    // Lists are spread before matrices and relations are looked at, so each element meets those
    // checks on its own when it is evaluated again.
    if (alg_member_has_type(x, TAG_LIST)) {
        *p = assistant_recursive_distribute_lists(x, TAG_LIST);
        return 1;
    }
    if (ae_contains_matrix(x)) {
        if (ae_contains_relation(x)) {
            *p = alg_make_error_expression(x, 43);
            return 1;
        }
        int r = 0, c = 0;
        // Called for its errors alone: sizes that do not fit stop the evaluation here, while r and
        // c are thrown away. The matrices themselves stay uncombined.
        assistant_is_mat(x, &r, &c);
        *p = ae_keep(x);
        return 1;
    }
    return 0;
}

// ---- sums, products, powers ------------------------------------------------

alg_expr_node* assistant_plus_top(alg_expr_node* x) {
    if (!x || x->tag != TAG_PLUS) return x;
    const uint8_t tag = x->tag;
    if (assistant_simplify_times_type(&x)) return x;
    (void)tag;
    // By now no direct operand is a list and no matrix is inside, so only relations can still need
    // a rule.
    switch (ae_member_kind(x)) {
    case 3: return assistant_nequal_distribute(x);
    case 2: return assistant_inequality_distribute(x);
    case 1: return assistant_equal_distribute(x);
    default: return ae_keep(x);
    }
}

alg_expr_node* assistant_times_top(alg_expr_node* x) {
    if (!x || x->tag != TAG_TIMES) return x;
    if (x->count == 0) {
        alg_delete(x);
        return alg_one();
    }
    if (assistant_simplify_times_type(&x)) return x;
    switch (ae_member_kind(x)) {
    case 3: return assistant_nequal_times(x);
    case 2: return assistant_inequality_times(x);
    case 1: return assistant_equal_distribute(x);
    default: break;
    }
    // An integer times the inverse of an integer becomes a quotient: 6*4^-1 goes to
    // create_divide(6, 4). Only this two-factor shape is taken, so 2*3 stays as written.
    if (x->count == 2 && x->first->tag == TAG_INTEGER) {
        const alg_expr_node* p = x->rest->operand;
        if (p->tag == TAG_POWER && p->count == 2 && p->first->tag == TAG_INTEGER && alg_is_numeric_minus_one(p->rest->operand)) {
            alg_expr_node *n, *power;
            alg_split_first_second(x, &n, &power);
            alg_expr_node *m, *minusOne;
            alg_split_first_second(power, &m, &minusOne);
            alg_delete(minusOne);
            alg_expr_node* q = create_divide(n, m);
            q->flags |= ALG_NUMERIC;
            return q;
        }
    }
    return ae_keep(x);
}

// reduceOne lets x^1 collapse to x. The expansion code asks for it, while plain evaluation passes
// 0 and keeps the exponent 1 visible.
alg_expr_node* assistant_power_top(alg_expr_node* x, int reduceOne) {
    if (!x || x->tag != TAG_POWER || x->count != 2) return x;
    if (core_general_simplify(&x)) return x;
    // The simplifier works through the pointer and can leave another node in x, so the shape is
    // tested again before base and exponent are read.
    if (x->tag != TAG_POWER || x->count != 2) return x;
    alg_expr_node* base = x->first;
    alg_expr_node* expo = x->rest->operand;
    if (base->tag == TAG_LIST || expo->tag == TAG_LIST) {
        // A list combined with a matrix-valued operand is refused; with anything else the power is
        // taken element by element.
        const alg_expr_node* other = base->tag == TAG_LIST ? expo : base;
        if (ae_is_matrix_valued(other)) {
            alg_delete(x);
            do_error(43);
        }
        return assistant_binary_apply_to_list(x, TAG_LIST);
    }
    if (ae_contains_matrix(x)) {
        const bool mb = ae_is_matrix_valued(base), me = ae_is_matrix_valued(expo);
        // A matrix cannot be raised to a matrix, and a relation cannot be combined with one. What
        // remains has its shape checked, which requires a matrix base to be square, and is kept as
        // a power.
        if ((mb && me) || alg_is_general_eqn_type(base) || alg_is_general_eqn_type(expo)) {
            alg_delete(x);
            do_error(43);
        }
        if (ae_contains_relation(x)) return alg_make_error_expression(x, 43);
        int r = 0, c = 0;
        assistant_is_mat(x, &r, &c);
        return ae_keep(x);
    }
    // An inequality or ≠ is refused as an exponent but has its own rule as a base. An equation in
    // the exponent is spread over its sides, so 2^(x = y) becomes 2^x = 2^y.
    if (expo->tag == TAG_NOT_EQUAL || ae_is_inequality(expo)) return alg_make_error_expression(x, 43);
    if (base->tag == TAG_NOT_EQUAL) return assistant_non_equal_to_expression(x, 1);
    if (ae_is_inequality(base)) return assistant_non_equal_to_expression(x, 0);
    if (base->tag == TAG_EQUAL) return assistant_equal_to_expression(x);
    if (expo->tag == TAG_EQUAL) return assistant_binary_apply_to_list(x, TAG_EQUAL);
    if (reduceOne && alg_is_numeric_one(expo) && expo->tag == TAG_INTEGER) {
        alg_expr_node *b, *e;
        alg_split_first_second(x, &b, &e);
        alg_delete(e);
        return b;
    }
    return ae_keep(x);
}

alg_expr_node* assistant_divide_top(alg_expr_node* x) {
    if (!x || x->tag != TAG_DIVIDE || x->count != 2) return x;
    // The divisor is inverted on a copy, which leaves x intact for graphing, where the quotient is
    // kept unless the inverse is an error. Otherwise a/b turns into a*b^-1, so 6/4 reaches
    // assistant_times_top as 6*4^-1 and is made a quotient there.
    alg_expr_node* inverse = assistant_power_top(alg_create_binary(TAG_POWER, alg_copy(x->rest->operand), alg_minus_one()), 0);
    if (alg_get_graph_calc_ok() && inverse->tag != TAG_ERROR) {
        alg_delete(inverse);
        return ae_keep(x);
    }
    alg_delete(x->rest->operand);
    x->rest->operand = inverse;
    x->tag = TAG_TIMES;
    return assistant_times_top(x);
}

alg_expr_node* assistant_unary_minus_top(alg_expr_node* x) {
    if (!x || x->tag != TAG_UNARY_MINUS || x->count != 1) return x;
    alg_expr_node* a = x->first;
    if (a->tag == TAG_INTEGER) {
        // A zero keeps its minus sign as written; any other integer is folded, so the negation of
        // 5 is the single integer -5.
        if (ip_is_zero(alg_integer_of(a))) return ae_keep_unary(x);
        return alg_numeric_neg(alg_extract_first(x));
    }
    if (a->tag == TAG_MATRIX) return x;
    if (a->tag == TAG_RATIONAL && a->count == 2 && a->first->tag == TAG_INTEGER) {
        alg_expr_node* q = alg_extract_first(x);
        // Only the numerator is negated, in place: -(2/3) becomes (-2)/3 and the denominator keeps
        // its sign.
        ip_neg(alg_integer_of(q->first));
        q->flags |= ALG_NUMERIC;
        return q;
    }
    if (ae_is_relation(a)) {
        // Negating both sides reverses an inequality, so the tag is flipped before the minus is
        // spread: -(a < b) becomes -a > -b. Equations and ≠ need no flip.
        if (ae_is_inequality(a)) a->tag = static_cast<uint8_t>(alg_flip_inequality_tag(a->tag));
        return assistant_unary_distribute(x);
    }
    if (a->tag == TAG_LIST) return assistant_unary_distribute(x);
    if (core_unary_simplify(&x)) return x;
    return ae_keep_unary(x);
}

// ---- functions and connectives ---------------------------------------------

alg_expr_node* assistant_transcendental(alg_expr_node* x) {
    if (ae_contains_matrix(x)) {
        if (ae_contains_relation(x)) return alg_make_error_expression(x, 43);
        if (x->tag == TAG_FACTORIAL) {
            alg_delete(x);
            do_error(43);
        }
        int r = 0, c = 0;
        // A function of a matrix is kept unevaluated, but its argument must be square; otherwise
        // the error is 9. The factorial takes no matrix at all.
        if (x->count >= 1 && assistant_is_mat(x->first, &r, &c) && r != c) {
            alg_delete(x);
            do_error(9);
        }
        return ae_keep(x);
    }
    if (x->count >= 1) {
        const alg_expr_node* a = x->first;
        // A function need not preserve order, so an inequality cannot simply be carried over to
        // both sides and is refused.
        if (ae_is_inequality(a)) return alg_make_error_expression(x, 43);
        // These functions can give equal values for different arguments, as sin(0) and sin(π) are
        // both 0, so a ≠ b does not imply f(a) ≠ f(b). For others, such as ln, the ≠ is spread
        // over the two sides further down.
        if (a->tag == TAG_NOT_EQUAL &&
            (x->tag == TAG_SIN || x->tag == TAG_COS || x->tag == TAG_TAN || x->tag == TAG_COSH || x->tag == TAG_FACTORIAL))
            return alg_make_error_expression(x, 43);
    }
    if (x->count == 1) {
        if (ae_is_container(x->first)) return assistant_unary_distribute(x);
        if (basic_general_simplify(&x)) return x;
        return ae_keep_unary(x);
    }
    if (x->count != 2) return ae_keep(x);
    // log with a base: log(b, a).
    alg_expr_node* b = x->first;
    alg_expr_node* a = x->rest->operand;
    if (ae_is_inequality(a)) return alg_make_error_expression(x, 43);
    const bool nb = b->tag == TAG_NOT_EQUAL, na = a->tag == TAG_NOT_EQUAL;
    if (nb && na) return alg_make_error_expression(x, 43);
    // Base 10 here and base e below are turned into the one-argument functions and start again
    // from the top, so that their argument passes the one-argument checks.
    if (b->tag == TAG_INTEGER && alg_sameas_byte(b, 10)) {
        alg_expr_node *base, *arg;
        alg_split_first_second(x, &base, &arg);
        alg_delete(base);
        return assistant_transcendental(alg_create_unary(TAG_LOG, arg));
    }
    if (b->tag == TAG_E) {
        alg_expr_node *base, *arg;
        alg_split_first_second(x, &base, &arg);
        alg_delete(base);
        return assistant_transcendental(alg_create_unary(TAG_LN, arg));
    }
    if (!nb && !na) {
        if (b->tag == TAG_EQUAL || a->tag == TAG_EQUAL) return assistant_binary_apply_to_list(x, TAG_EQUAL);
        if (alg_test_map(x, alg_is_logical_operator) || alg_is_logical_operator(x->first) || alg_is_logical_operator(a))
            return alg_make_error_expression(x, 2);
        if (b->tag == TAG_ERROR || a->tag == TAG_ERROR) {
            alg_propagate_error_expression(&x);
            return x;
        }
        if (b->tag == TAG_LIST || a->tag == TAG_LIST) return assistant_binary_apply_to_list(x, TAG_LIST);
        return ae_keep(x);
    }
    // Exactly one of the two is a ≠ here. An equation on the other side is weakened to ≠ so that
    // both have the same container tag and are paired side by side: log(b ≠ c, a = d) becomes
    // log(b, a) ≠ log(c, d).
    if (b->tag == TAG_EQUAL) b->tag = TAG_NOT_EQUAL;
    if (a->tag == TAG_EQUAL) a->tag = TAG_NOT_EQUAL;
    return assistant_binary_apply_to_list(x, TAG_NOT_EQUAL);
}

alg_expr_node* assistant_logical_operator(alg_expr_node* x) {
    if (alg_type_is_present2(x, TAG_STRING, TAG_MATRIX)) {
        alg_delete(x);
        do_error(43);
    }
    // A negation goes straight to the list elements. The other connectives can have several
    // operands, so their lists are paired with each other first. Without a list the node stays as
    // written.
    if (x->tag == TAG_NOT && x->count == 1 && x->first->tag == TAG_LIST) return assistant_unary_distribute(x);
    if (x->tag != TAG_NOT && alg_member_has_type(x, TAG_LIST)) return assistant_recursive_distribute_lists(x, TAG_LIST);
    return x;
}

// ---- expansion ---------------------------------------------------------------

namespace {

// base^exponent through the power rules (x^1 is x).
alg_expr_node* assistant_expression_to_power(alg_expr_node* base, alg_expr_node* exponent) {
    return assistant_power_top(alg_create_binary(TAG_POWER, base, exponent), 1);
}

alg_expr_node* assistant_expand_POWER_binomial(alg_expr_node* a, alg_expr_node* b, int n) {
    // a^n + C(n,n-1) a^(n-1) b + ... + b^n, term by term as written.
    alg_expr_node* sum = alg_create_tagged(TAG_PLUS, 0);
    alg_appender add(sum);
    long long c = 1;  // C(n, i) for i = n down to 0, computed as we go
    // For n = 3 the coefficient runs 1, 3, 3, 1: after each term it becomes c*i/(n - i + 1), that
    // is 1*3/1 = 3, 3*2/2 = 3 and 3*1/3 = 1. Multiplying before dividing keeps each step exact.
    for (int i = n; i >= 0; --i) {
        alg_expr_node* term = alg_create_tagged(TAG_TIMES, 0);
        alg_appender f(term);
        // A coefficient of 1 and powers with exponent 0 are left out, so the outer terms are plain
        // a^n and b^n. As n is at least 2 here, every term still has a factor.
        if (c != 1) f.add(alg_num(static_cast<int>(c)));
        if (i > 0) f.add(assistant_expression_to_power(alg_copy(a), alg_num(i)));
        if (n - i > 0) f.add(assistant_expression_to_power(alg_copy(b), alg_num(n - i)));
        add.add(assistant_times_top(term));
        c = c * i / (n - i + 1);
    }
    alg_delete(a);
    alg_delete(b);
    return assistant_plus_top(sum);
}

bool ae_small_binomial(int n) {
    // Coefficients up to C(n, n/2) must fit the machine integers used above.
    return n <= 60;
}

} // namespace

alg_expr_node* assistant_distribute(alg_expr_node* a, alg_expr_node* b) {
    // The first factor is split before the second: (a + b)*(c + d) gives a*(c + d) and b*(c + d),
    // and the recursion then reaches a*c, a*d, b*c and b*d. Both trees are consumed, so the other
    // factor is copied for each term and its original freed after the loop.
    if (a->tag == TAG_PLUS) {
        for (int i = 0; i < a->count; ++i)
            alg_set_expression_element(a, i, assistant_distribute(alg_expression_element(a, i), alg_copy(b)));
        alg_delete(b);
        return assistant_plus_top(a);
    }
    if (b->tag == TAG_PLUS) {
        for (int i = 0; i < b->count; ++i)
            alg_set_expression_element(b, i, assistant_distribute(alg_copy(a), alg_expression_element(b, i)));
        alg_delete(a);
        return assistant_plus_top(b);
    }
    return assistant_times_top(alg_create_binary(TAG_TIMES, a, b));
}

namespace {

// A sum of three or more terms to the power n >= 2: multiplied out one
// copy at a time.
alg_expr_node* assistant_expand_POWER_PLUS(alg_expr_node* b, int n) {
    alg_expr_node* acc = alg_copy(b);
    // acc starts as b itself, so n - 1 rounds are enough. With three terms and n = 2 this forms
    // nine products. Two-term sums come here too when n is above 60.
    for (int i = 1; i < n; ++i) acc = assistant_distribute(acc, alg_copy(b));
    alg_delete(b);
    return acc;
}

} // namespace

alg_expr_node* assistant_expand(alg_expr_node* x) {
    CASBreakCheck0();
    if (!x || x->tag <= TAG_STRING || alg_is_leaf(x)) return x;
    if (x->tag == TAG_XOR) x = alg_subst_xor_by_others(x);
    // Operands are expanded first, so the cases below multiply sums that are already flat.
    alg_map1(&x, assistant_expand);
    if (x->tag == TAG_ERROR) return x;
    switch (x->tag) {
    case TAG_TIMES: {
        if (x->count == 1) return alg_extract_first(x);
        // Multiplies from left to right. Each factor is detached from x before it moves into acc,
        // which leaves only the shell to free.
        alg_expr_node* acc = alg_expression_element(x, 0);
        alg_set_expression_element(x, 0, nullptr);
        for (int i = 1; i < x->count; ++i) {
            alg_expr_node* f = alg_expression_element(x, i);
            alg_set_expression_element(x, i, nullptr);
            acc = assistant_distribute(acc, f);
        }
        alg_free_node_shell(x);
        return acc;
    }
    case TAG_PLUS: return assistant_plus_top(x);
    case TAG_POWER: {
        if (x->count != 2 || x->rest->operand->tag != TAG_INTEGER) return x;
        const alg_expr_node* e = x->rest->operand;
        // A negative exponent leaves the power as written. At the upper end an exponent of 255 is
        // still accepted.
        if (ip_is_negative(alg_integer_of(e))) return x;
        if (alg_compare_to_byte(e, 255) > 0 && !alg_sameas_byte(e, 255)) return x;
        const int n = alg_integer_value(e);
        alg_expr_node* base = x->first;
        if (base->tag == TAG_PLUS) {
            // The powers 0 and 1 are settled before the helpers are reached, because both of them
            // expect n to be at least 2.
            if (n == 0) {
                alg_delete(x);
                return alg_one();
            }
            alg_expr_node *b, *ex;
            alg_split_first_second(x, &b, &ex);
            alg_delete(ex);
            if (n == 1) return b;
            if (b->count == 2 && ae_small_binomial(n)) {
                alg_expr_node *p, *q;
                alg_split_first_second(b, &p, &q);
                return assistant_expand_POWER_binomial(p, q, n);
            }
            return assistant_expand_POWER_PLUS(b, n);
        }
        if (base->tag == TAG_TIMES) {
            alg_expr_node *b, *ex;
            alg_split_first_second(x, &b, &ex);
            // (a*b)^n becomes a^n*b^n. Every factor needs its own copy of the exponent, and the
            // original is deleted afterwards.
            for (int i = 0; i < b->count; ++i)
                alg_set_expression_element(b, i,
                                           assistant_expression_to_power(alg_expression_element(b, i), alg_copy(ex)));
            alg_delete(ex);
            return assistant_times_top(b);
        }
        return x;
    }
    case TAG_UNARY_MINUS:
        if (x->count == 1 && x->first->tag == TAG_PLUS) {
            alg_expr_node* s = alg_extract_first(x);
            // The minus moves onto every term, so -(a + b) becomes -a + -b and each term follows
            // the sign rules by itself.
            for (int i = 0; i < s->count; ++i)
                alg_set_expression_element(
                    s, i, assistant_unary_minus_top(alg_create_unary(TAG_UNARY_MINUS, alg_expression_element(s, i))));
            return assistant_plus_top(s);
        }
        return x;
    default: return x;
    }
}

alg_expr_node* assistant_expand_main(alg_expr_node* x) {
    if (!x || x->tag != TAG_EXPAND) return x;
    // Graphing, or an expand with more than one operand, is left to the ordinary evaluator.
    if (alg_get_graph_calc_ok() || x->count >= 2) return ae_ordinary(x);
    if (x->count == 1 && ae_is_container(x->first)) return assistant_unary_distribute(x);
    if (basic_general_simplify2(&x)) return x;
    // An expression that has a matrix value without being a matrix node is evaluated first. Its
    // result can be of a different kind, so the container and argument checks are repeated on it.
    if (x->count == 1 && x->first->tag != TAG_MATRIX && ae_is_matrix_valued(x->first)) {
        x->first = alg_evaluate(x->first);
        if (ae_is_container(x->first)) return assistant_unary_distribute(x);
        if (basic_general_simplify2(&x)) return x;
    }
    return assistant_expand(alg_extract_first(x));
}

// 1 means that *p is finished. 0 leaves the node to the caller; with a single argument its numeric
// flag is then up to date.
int assistant_unary_simplify3(alg_expr_node** p) {
    if (basic_general_simplify(p)) return 1;
    alg_expr_node* x = *p;
    if (x->count != 1) return 0;
    if (ae_is_container(x->first)) {
        *p = assistant_unary_distribute(x);
        return 1;
    }
    if (x->first->tag == TAG_MATRIX) {
        *p = alg_unary_apply_to_mat(x);
        return 1;
    }
    ae_keep_unary(x);
    return 0;
}

// ---- diff of an integral -----------------------------------------------------

namespace {

bool ae_is_diff_of_integral(const alg_expr_node* t) {
    // Matches diff(∫(f, x), x), also with the order 1 written out. The integral must have just two
    // operands, so one with limits does not match, and both variables must be the same.
    if (t->tag != TAG_DIFF) return false;
    if (t->count != 2 && !(t->count == 3 && alg_is_numeric_one(alg_operand(t, 3)) && alg_operand(t, 3)->tag == TAG_INTEGER))
        return false;
    const alg_expr_node* in = t->first;
    return in->tag == TAG_INTEGRAL && in->count == 2 && alg_are_same(alg_operand(in, 2), alg_operand(t, 2));
}

bool ae_replace_first_diff_integral(alg_expr_node** slot) {
    alg_expr_node* t = *slot;
    if (!t || alg_is_leaf(t)) return false;
    // The node is tested before its operands and the search ends at the first match, so one call
    // removes one pair: diff(∫(f, x), x) becomes f. f lies inside t and is therefore copied before
    // t is deleted.
    if (ae_is_diff_of_integral(t)) {
        alg_expr_node* f = alg_copy(t->first->first);
        alg_delete(t);
        *slot = f;
        return true;
    }
    if (ae_replace_first_diff_integral(&t->first)) return true;
    for (alg_link_node* c = t->rest; c; c = c->next)
        if (ae_replace_first_diff_integral(&c->operand)) return true;
    return false;
}

} // namespace

alg_expr_node* assistant_diff_integrate(const alg_expr_node* t) {
    if (!t) return nullptr;
    // The search changes a copy, so t stays as it was; null tells the caller that there was
    // nothing to replace.
    alg_expr_node* copy = alg_copy(t);
    if (ae_replace_first_diff_integral(&copy)) return copy;
    alg_delete(copy);
    return nullptr;
}

// ---- matrix shapes -------------------------------------------------------------

namespace {

// Zero rows stand for a scalar. Such a shape also counts as square, since 0 == 0, so square() says
// something only after matrix() has been tested.
struct ae_MatShape {
    int rows = 0;
    int cols = 0;
    bool matrix() const { return rows > 0; }
    bool square() const { return rows == cols; }
};

ae_MatShape ae_assist_shape(const alg_expr_node* t);

// A product or quotient of matrix-valued and scalar factors: the sizes
// chain, a divisor must be square.
ae_MatShape ae_assist_chain(const alg_expr_node* t) {
    // acc stays scalar until the first matrix factor, and scalar factors are skipped. A 2x3 factor
    // followed by a 3x4 one gives 2x4, while 2x3 followed by 2x3 is error 9.
    ae_MatShape acc;
    for (int i = 1; i <= t->count; ++i) {
        const ae_MatShape s = ae_assist_shape(alg_operand(t, i));
        if (!s.matrix()) continue;
        if (t->tag == TAG_DIVIDE && i > 1 && !s.square()) do_error(9);
        if (acc.matrix() && acc.cols != s.rows) do_error(9);
        acc = acc.matrix() ? ae_MatShape{acc.rows, s.cols} : s;
    }
    return acc;
}

ae_MatShape ae_assist_shape(const alg_expr_node* t) {
    if (!t) return {};
    switch (t->tag) {
    case TAG_MATRIX:
        // A matrix is a node whose operands are rows with the same tag, so count gives the rows
        // and the first row's count the columns. An empty matrix or row is error 43.
        if (t->count == 0 || !t->first || t->first->tag != TAG_MATRIX || t->first->count == 0) do_error(43);
        return {t->count, t->first->count};
    case TAG_PLUS:
    case TAG_MINUS: {
        const ae_MatShape first = ae_assist_shape(t->first);
        for (int i = 2; i <= t->count; ++i) {
            const ae_MatShape s = ae_assist_shape(alg_operand(t, i));
            // All terms must be of one kind: a scalar added to a matrix is error 43, and matrices
            // of different sizes are error 9.
            if (s.matrix() != first.matrix()) do_error(43);
            if (s.rows != first.rows || s.cols != first.cols) do_error(9);
        }
        return first;
    }
    case TAG_TIMES:
    case TAG_DIVIDE:
        return ae_assist_chain(t);
    case TAG_POWER: {
        const ae_MatShape base = ae_assist_shape(t->first);
        if (!base.matrix()) return {};
        // A matrix power has the size of its base, which only works out for a square one.
        if (!base.square()) do_error(9);
        if (t->count >= 2 && ae_assist_shape(t->rest->operand).matrix()) do_error(43);
        return base;
    }
    case TAG_UNARY_MINUS:
        return ae_assist_shape(t->first);
    case TAG_FACTORIAL:
        if (ae_assist_shape(t->first).matrix()) do_error(43);
        return {};
    default:
        // Functions in this tag range pass on the shape of their argument, which must be square if
        // it is a matrix.
        if (t->tag >= TAG_LN && t->tag <= TAG_ARCTANH && t->count >= 1) {
            const ae_MatShape s = ae_assist_shape(t->first);
            if (s.matrix() && !s.square()) do_error(9);
            return s;
        }
        return {};
    }
}

} // namespace

int assistant_is_mat(const alg_expr_node* t, int* rows, int* cols) {
    // An error raised by the shape rules leaves *rows and *cols unwritten. For a scalar both are
    // set to 0.
    const ae_MatShape s = ae_assist_shape(t);
    *rows = s.rows;
    *cols = s.cols;
    return s.matrix() ? 1 : 0;
}
