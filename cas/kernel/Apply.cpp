// The apply command (tag 179): the marked parts of an expression are
// evaluated, innermost first; everything else is left as it stands.
#include "cas/algebra/SignTests.h"
#include "cas/commands/AssistEvaluate.h"
#include "cas/commands/OutputForm.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"

namespace {

// State shared through g_cas: alg_apply_main clears it, apply_evaluate_in_apply may set it, and
// the final alg_clean_for_output reads it.
uint8_t& apl_natural_output() { return g_cas.system.applyNaturalOutput; }

// LU and QR are only valid at the root of an apply operand.
void apl_check_lu_qr(const alg_expr_node* op) {
    // The root is exempt only from the test for its own kind, so an LU root that holds a QR still
    // raises error 2.
    if (op->tag != TAG_LU && alg_type_is_present(op, TAG_LU)) do_error(2);
    if (op->tag != TAG_QR && alg_type_is_present(op, TAG_QR)) do_error(2);
}

// Sets decimal_calc_ok for the operand; true when an approximation was asked
// for.
bool apl_choose_decimal(const alg_expr_node* op) {
    bool approxAsked = false;
    int decimal = 0;
    // The order of these tests is the precedence: a conversion to a fraction keeps decimals off
    // even in calculation mode 1, and an approx inside is reported only when neither that mode nor
    // an eigenvalue operator has already turned decimals on.
    if (op->tag == TAG_TOFRAC) {
        decimal = 0;
    } else if (alg_get_calc_mode() == 1 || alg_type_is_present2(op, TAG_EIGVL, TAG_EIGVC)) {
        decimal = 1;
    } else if (alg_type_is_present(op, TAG_APPROX)) {
        decimal = 1;
        approxAsked = true;
    }
    // Comes last so that it overrides the choice above: LU and QR run without decimals in either
    // calculation mode.
    if (op->tag == TAG_LU || op->tag == TAG_QR) decimal = 0;
    set_decimal_calc_ok(decimal);
    return approxAsked;
}

// The range test rests on the numeric order of the tags, with lists let through by name. Refusing
// inert nodes is what lets the search loop in apply_system come to an end.
bool apl_is_enterable(const alg_expr_node* n) {
    if (alg_is_leaf(n)) return false;
    if (n->tag <= TAG_INFINITY && n->tag != TAG_LIST) return false;
    return n->tag != TAG_USERFUNC && n->tag != TAG_INERT;
}

// Every apply node in the slot's tree becomes its first operand.
void apl_strip_inner(alg_expr_node** slot) {
    for (;;) {
        alg_expr_node* t = *slot;
        if (!t) return;
        if (t->tag == TAG_APPLY) {
            // The operand comes back as a copy, so the old node can be deleted whole. The loop
            // then looks at the copy again, which unwraps directly nested apply nodes without
            // recursion.
            alg_expr_node* inner = apply_remove_inner_apply(t);
            alg_delete(t);
            *slot = inner;
            continue;
        }
        if (alg_is_leaf(t)) return;
        alg_check_stack();
        apl_strip_inner(&t->first);
        for (alg_link_node* c = t->rest; c; c = c->next) apl_strip_inner(&c->operand);
        return;
    }
}

// Wraps every subtree equal to q in an inert form, so that the search for
// the next apply node moves past it.
void apl_wrap_equal(alg_expr_node** slot, const alg_expr_node* q) {
    alg_expr_node* t = *slot;
    if (!t) return;
    // Compared before descending, so a match is wrapped whole and its inside is not visited.
    // Existing inert nodes are not entered either, which keeps their contents from being wrapped
    // again.
    if (alg_are_same(t, q)) {
        alg_expr_node* inert = alg_create_unary(TAG_INERT, t);
        alg_compute_numeric_flag(inert);
        *slot = inert;
        return;
    }
    if (alg_is_leaf(t) || t->tag == TAG_INERT) return;
    alg_check_stack();
    apl_wrap_equal(&t->first, q);
    for (alg_link_node* c = t->rest; c; c = c->next) apl_wrap_equal(&c->operand, q);
}

// Rests on the numeric order of the tags: a new tag placed between TAG_EQUAL and TAG_WITH would
// count as a relation here.
bool apl_is_relation(const alg_expr_node* n) {
    if (!n) return false;
    if (n->tag == TAG_NOT_EQUAL) return true;
    return n->tag >= TAG_EQUAL && n->tag <= TAG_WITH && n->tag != TAG_NOT;
}

// The relations among one sum's terms go into explicit parentheses.
void apl_parenthesize_terms(alg_expr_node* sum) {
    if (!sum || sum->tag != TAG_PLUS || sum->count == 0) return;
    auto wrap = [](alg_expr_node** s) {
        if (apl_is_relation(*s)) *s = alg_create_unary(TAG_PARENTHESES, *s);
    };
    wrap(&sum->first);
    for (alg_link_node* c = sum->rest; c; c = c->next) wrap(&c->operand);
}

void apl_parenthesize_all(alg_expr_node* t) {
    if (!t || alg_is_leaf(t)) return;
    alg_check_stack();
    apl_parenthesize_terms(t);
    for (int i = 1; i <= t->count; ++i) apl_parenthesize_all(alg_operand(t, i));
}

// Brings a node into the form the output steps expect: a square root becomes a power of one half,
// and a - b becomes a + (-b). The node passed in may be replaced, so callers must store the
// result.
alg_expr_node* apl_shape_node(alg_expr_node* node) {
    if (!node) return node;
    if (node->tag == TAG_RATIONAL && node->count == 2 && alg_expression_compare_to_zero(node->rest->operand) == 2) {
        node->tag = TAG_DIVIDE;
    } else if (node->tag == TAG_SQRT && node->count >= 1) {
        node = alg_make_power(alg_extract_first(node), alg_half());
    } else if (node->tag == TAG_MINUS && node->count == 2) {
        alg_expr_node *a, *b;
        alg_split_first_second(node, &a, &b);
        node = alg_create_binary(TAG_PLUS, a, alg_create_unary(TAG_UNARY_MINUS, b));
    }
    return node;
}

} // namespace

// Evaluates the operand of one apply and uses it up. The settings are chosen first, then the
// operand is made exact and evaluated, and the result is converted, checked and cleaned for
// output.
alg_expr_node* apply_evaluate_in_apply(alg_expr_node* operand) {
    if (!operand) return operand;
    const bool assistant = alg_get_evaluate_mode() == 1;
    apl_check_lu_qr(operand);
    // Outside assistant mode a collect at the root changes to its second form and leaves the
    // output switch alone; other operands turn the switch on.
    if (!assistant) {
        if (operand->tag == TAG_COLLECT) operand->tag = TAG_COLLECT2;
        else apl_natural_output() = 1;
    }
    const bool exactMode = alg_get_calc_mode() == 0;
    // Must run before alg_exact_by_mode, which reads the decimal switch set here to decide whether
    // decimals become fractions.
    const bool approxAsked = apl_choose_decimal(operand);
    operand = alg_exact_by_mode(operand);
    if (alg_get_angle_mode() != 1) operand = preprocess_degree(operand);
    alg_expr_node* result;
    if (assistant) {
        if (alg_type_is_present(operand, TAG_DIFF) && alg_type_is_present(operand, TAG_INTEGRAL)) {
            // A null answer means that there is no rewriting and the operand stays; otherwise the
            // old operand is still ours to delete.
            if (alg_expr_node* rewritten = assistant_diff_integrate(operand)) {
                alg_delete(operand);
                operand = rewritten;
            }
        }
        result = assist_evaluate(operand);
    } else {
        if (alg_check_piecewise(operand)) set_not_eval_piecewise(1);
        result = alg_evaluate(operand);
    }
    if (get_complex_r_theta_mode()) result = alg_convert_r_theta_format(result);
    // An approx inside the operand turns decimals on for the evaluation but does not have the
    // whole result approximated here, unlike calculation mode 1 or an eigenvalue operator.
    if (!approxAsked && get_decimal_calc_ok()) result = alg_approximate_after_eval(result);
    if (!get_complex_result_ok() && alg_is_explicitly_complex(result)) result = alg_make_error_expression(result, 17);
    // The counterpart of preprocess_degree above; both must test the same angle mode.
    if (alg_get_angle_mode() != 1) result = postprocess_degree(result);
    if (exactMode && get_decimal_calc_ok()) alg_set_calc_mode(0);
    if (alg_mlv_syntax2(result) || (assistant && alg_mlv_syntax_extended(result))) do_error(43);
    return alg_clean_for_output(result, apl_natural_output());
}

alg_expr_node* alg_apply_main(alg_expr_node* node) {
    // Cleared for each apply, since apply_evaluate_in_apply sets the switch but does not clear it.
    apl_natural_output() = 0;
    if (!node || node->count != 1) do_error(45);
    alg_expr_node* operand = alg_extract_first(node);
    // The move command has its own handler.
    if (operand && operand->tag == TAG_MOVE) return alg_evaluate_node(operand);
    return apply_evaluate_in_apply(operand);
}

alg_expr_node* apply_evaluate_node(alg_expr_node* node) {
    if (!node) return node;
    switch (node->tag) {
    case TAG_PROTECT: return alg_protect_main(node);
    case TAG_UNPROTECT: return alg_unprotect_main(node);
    case TAG_APPLY: return alg_apply_main(node);
    default: return node;
    }
}

alg_expr_node* apply_evaluate(alg_expr_node* tree) {
    if (!tree || alg_is_leaf(tree)) return tree;
    alg_check_stack();
    // Protect acts before its operands are visited, so that its names are already protected when
    // apply nodes below it are evaluated. What it returns may be null or a leaf, hence the second
    // test.
    if (tree->tag == TAG_PROTECT) {
        tree = alg_protect_main(tree);
        if (!tree || alg_is_leaf(tree)) return tree;
    }
    // Operands come before the node itself, and each slot is stored again because evaluation may
    // replace its tree.
    tree->first = apply_evaluate(tree->first);
    for (alg_link_node* c = tree->rest; c; c = c->next) c->operand = apply_evaluate(c->operand);
    return apply_evaluate_node(tree);
}

alg_expr_node* apply_find_term(alg_expr_node* tree) {
    if (!tree) return nullptr;
    if (tree->tag == TAG_APPLY) return tree;
    if (!apl_is_enterable(tree)) return nullptr;
    alg_check_stack();
    for (int i = 1; i <= tree->count; ++i)
        if (alg_expr_node* found = apply_find_term(alg_operand(tree, i))) return found;
    return nullptr;
}

alg_expr_node* apply_remove_inner_apply(alg_expr_node* node) {
    if (!node || node->count == 0) do_error(45);
    return alg_copy(node->first);
}

// Returns 1 when something was replaced. The new copy is not searched, so a replacement that
// contains old does not go on for ever; old and with stay the caller's.
int alg_strong_subst(alg_expr_node** slot, const alg_expr_node* old, const alg_expr_node* with) {
    alg_expr_node* t = *slot;
    if (!t) return 0;
    if (alg_are_same(t, old)) {
        alg_delete(t);
        *slot = alg_copy(with);
        return 1;
    }
    if (alg_is_leaf(t) || t->tag == TAG_INERT) return 0;
    alg_check_stack();
    int changed = alg_strong_subst(&t->first, old, with);
    for (alg_link_node* c = t->rest; c; c = c->next) changed |= alg_strong_subst(&c->operand, old, with);
    return changed;
}

alg_expr_node* apply_system(alg_expr_node* tree, int* relation) {
    if (relation) *relation = 0;
    if (!tree) return tree;
    if (alg_type_is_present(tree, TAG_ANS)) {
        alg_expr_node* answer = alg_ans_top();
        // An error as the last answer becomes the whole result instead of being put into the
        // expression.
        if (answer && answer->tag == TAG_ERROR) {
            alg_delete(tree);
            return answer;
        }
        alg_expr_node* ansNode = alg_create_tagged(TAG_ANS, 0);
        alg_strong_subst(&tree, ansNode, answer);
        alg_delete(ansNode);
        alg_delete(answer);
    }
    // The outermost apply takes in those below it: apply(1 + apply(x)) becomes apply(1 + x). It is
    // then wrapped together with its equals, and as the search does not enter inert nodes, each
    // round leaves fewer to find.
    while (alg_expr_node* q = apply_find_term(tree)) {
        apl_strip_inner(&q->first);
        for (alg_link_node* c = q->rest; c; c = c->next) apl_strip_inner(&c->operand);
        alg_expr_node* pattern = alg_copy(q);
        apl_wrap_equal(&tree, pattern);
        alg_delete(pattern);
    }
    // The wrapping served only the search and must be gone before evaluation; the call is repeated
    // until it reports nothing more to remove.
    while (alg_remove_inert_on_func(&tree, TAG_APPLY)) {
    }
    if (tree && tree->tag >= TAG_RATIONAL) {
        if (tree->tag == TAG_PROTECT) tree = alg_protect_main(tree);
        if (tree && !alg_is_leaf(tree)) {
            tree->first = apply_evaluate(tree->first);
            for (alg_link_node* c = tree->rest; c; c = c->next) c->operand = apply_evaluate(c->operand);
        }
        tree = apply_evaluate_node(tree);
    }
    if (tree && tree->tag >= TAG_RATIONAL) {
        if (!alg_is_leaf(tree)) {
            tree->first = apply_postprocess_check(tree->first);
            for (alg_link_node* c = tree->rest; c; c = c->next) c->operand = apply_postprocess_check(c->operand);
        }
        tree = apply_postprocess_check_node(tree);
    }
    if (relation) *relation = (alg_is_eqn_type(tree) || alg_is_logical_operator(tree)) ? 1 : 0;
    return tree;
}

alg_expr_node* apply_postprocess_check(alg_expr_node* tree) {
    if (!tree) return tree;
    if (!alg_is_leaf(tree)) {
        alg_check_stack();
        tree->first = apply_postprocess_check(tree->first);
        for (alg_link_node* c = tree->rest; c; c = c->next) c->operand = apply_postprocess_check(c->operand);
    }
    // The shape comes first because parentheses are added to sums only: (a = b) - c must become (a
    // = b) + (-c) before its relation is seen as a term.
    tree = apl_shape_node(tree);
    apl_parenthesize_terms(tree);
    return tree;
}

alg_expr_node* apply_postprocess_check_node(alg_expr_node* node) {
    return apply_postprocess_check_plus_node(apl_shape_node(node));
}

alg_expr_node* apply_postprocess_check_plus_node(alg_expr_node* node) {
    apl_parenthesize_all(node);
    return node;
}
