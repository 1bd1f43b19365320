/*
 * Settles operands an algebraic rule cannot compute with before the rule starts. The checks
 * receive the address of the node, and small helpers write a replacement through it and answer 1,
 * so a caller must not go on using a pointer to the old node. Several wider checks run a core
 * check first and then decide about relations, which are refused, split into sides or left to the
 * rule. The order of the tests matters, because it settles which answer is given when an operand
 * meets more than one of them.
 */
#include "cas/algebra/ArgumentChecks.h"

#include "cas/algebra/ElementWise.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// Looks at the direct operands only; a string deeper in the tree is not found here.
bool chk_has_string_operand(const alg_expr_node* p) {
    if (alg_is_leaf(p)) return false;
    return alg_any_operand(p, [](const alg_expr_node* op) { return op && op->tag == TAG_STRING; });
}

bool chk_has_operand_tag(const alg_expr_node* p, uint8_t tag) { return !alg_is_leaf(p) && alg_member_has_type(p, tag); }

// Logical operators and truth values belong to the connectives, never to
// arithmetic; a piecewise definition may hold them as its conditions.
bool chk_has_logic(const alg_expr_node* p) {
    return alg_has_logic_or_truth(p) && !alg_type_is_present(p, TAG_PIECEWISE);
}

// The constant 1 lets a check replace the node and report it in a single return statement.
int chk_replace(alg_expr_node** p, alg_expr_node* with) {
    *p = with;
    return 1;
}

int chk_error(alg_expr_node** p, int code) { return chk_replace(p, alg_make_error_expression(*p, code)); }
int chk_refuse(alg_expr_node** p, int code) { return chk_replace(p, alg_delete_and_error(*p, code)); }

// No Solution and Identity are answers of relations, not operands.
void chk_filter_solution_codes(alg_expr_node** p) {
    if (*p && (*p)->tag == TAG_ERROR && alg_is_eqn_solution_type(*p)) {
        alg_delete(*p);
        *p = alg_create_error_node(43);
    }
}

alg_expr_node* chk_argument(alg_expr_node* p) { return p && p->count >= 1 ? p->first : nullptr; }

// The argument replaces the node: its shell is freed.
int chk_take_argument(alg_expr_node** p) {
    // The operand is detached first, since alg_delete would otherwise release it together with the
    // node.
    alg_expr_node* a = (*p)->first;
    (*p)->first = nullptr;
    alg_delete(*p);
    return chk_replace(p, a);
}

// The common part of the unary checks once the string and logic refusals
// are done: errors, lists and matrices.
int chk_unary_containers(alg_expr_node** p) {
    // The operand is not tested for null: the callers have already answered 0 for a node without
    // one.
    alg_expr_node* a = chk_argument(*p);
    if (a->tag == TAG_ERROR) return chk_take_argument(p);
    if (a->tag == TAG_LIST) return chk_replace(p, alg_unary_apply_to_list(*p));
    if (a->tag == TAG_MATRIX) return chk_replace(p, alg_unary_apply_to_mat(*p));
    return 0;
}

// Takes over just the ALG_NUMERIC bit of the operand and keeps the node's other flags. The answer
// is 0, so this can close a check that replaced nothing.
int chk_take_numeric_flag(alg_expr_node** p) {
    alg_expr_node* a = chk_argument(*p);
    (*p)->flags = static_cast<uint8_t>(((*p)->flags & ~ALG_NUMERIC) | (a->flags & ALG_NUMERIC));
    return 0;
}

} // namespace

int alg_has_true_or_false(const alg_expr_node* t) {
    if (!t) return 0;
    if (t->tag == TAG_TRUE || t->tag == TAG_FALSE) return 1;
    // Stands before the leaf test, so an error node counts even when it has no operands.
    if (t->tag == TAG_ERROR && (alg_contains_error_number(t, 296) || alg_contains_error_number(t, 297))) return 1;
    if (alg_is_leaf(t)) return 0;
    return alg_any_operand(t, [](const alg_expr_node* op) { return alg_has_true_or_false(op) != 0; }) ? 1 : 0;
}

int alg_member_has_inequality(const alg_expr_node* x) {
    if (!x || alg_is_leaf(x)) return 0;
    int tag = 0;
    // The callback answers true once a tag is stored, which keeps a later inequality from
    // overwriting the first.
    alg_any_operand(x, [&tag](const alg_expr_node* op) {
        if (op && tag_is_inequality(op->tag)) tag = op->tag;
        return tag != 0;
    });
    return tag;
}

int core_general_simplify(alg_expr_node** p) {
    if (!*p) return 0;
    // Both refusals come before error propagation, so a node with a string and an error among its
    // operands is answered for the string.
    if (chk_has_string_operand(*p)) return chk_error(p, 43);
    if (chk_has_logic(*p)) return chk_error(p, 2);
    return alg_propagate_error_expression(p);
}

int basic_general_simplify(alg_expr_node** p) {
    const int r = core_general_simplify(p);
    // Propagation may have brought up a No Solution or Identity code, which is turned into 43
    // here; a node that was not replaced is not touched.
    if (r) chk_filter_solution_codes(p);
    return r;
}

// Leaves out the string and logic tests of basic_general_simplify, so such operands go on to the
// rule.
int basic_general_simplify2(alg_expr_node** p) {
    const int r = alg_propagate_error_expression(p);
    if (r) chk_filter_solution_codes(p);
    return r;
}

int alg_filter_out_nosolution(alg_expr_node** p) {
    // Judges the node itself, not its operands; an error of another kind stays and gives 0.
    if (!*p || (*p)->tag != TAG_ERROR || !alg_is_eqn_solution_type(*p)) return 0;
    chk_filter_solution_codes(p);
    return 1;
}

int basic_binary_simplify(alg_expr_node** p, int refuseFirstRelation, int refuseSecondRelation) {
    alg_expr_node* n = *p;
    if (!n || alg_is_leaf(n)) return 0;
    if (chk_has_string_operand(n) || chk_has_logic(n)) return chk_error(p, 2);
    if (alg_propagate_error_expression(p)) return 1;
    // Lists are tried before matrices, so a node with one of each goes to the list applier.
    if (chk_has_operand_tag(n, TAG_LIST)) return chk_replace(p, alg_binary_apply_to_list(n, TAG_LIST));
    if (chk_has_operand_tag(n, TAG_MATRIX)) return chk_replace(p, alg_binary_apply_to_mat(n, TAG_MATRIX));
    if ((refuseFirstRelation && alg_is_eqn_type(alg_operand(n, 1))) ||
        (refuseSecondRelation && n->count >= 2 && alg_is_eqn_type(alg_operand(n, 2))))
        return chk_refuse(p, 43);
    return 0;
}

int alg_binary_simplify_no_eqns(alg_expr_node** p) {
    alg_expr_node* n = *p;
    // Tested ahead of the common checks, so a relation beside a list or an error operand is
    // refused with 43 instead of being spread or passed on.
    if (n && n->count >= 1 &&
        (alg_is_general_eqn_type(alg_operand(n, 1)) || (n->count >= 2 && alg_is_general_eqn_type(alg_operand(n, 2)))))
        return chk_refuse(p, 43);
    return basic_binary_simplify(p, 0, 0);
}

int alg_binary_simplify_with_eqns(alg_expr_node** p) {
    alg_expr_node* n = *p;
    // The equation wins over other containers: with an equation and a list as operands, the node
    // is applied over the equation before the list is looked at.
    if (n && n->count == 2 && (n->first->tag == TAG_EQUAL || n->rest->operand->tag == TAG_EQUAL))
        return chk_replace(p, alg_binary_apply_to_list(n, TAG_EQUAL));
    return basic_binary_simplify(p, 0, 0);
}

int core_unary_simplify(alg_expr_node** p) {
    alg_expr_node* a = chk_argument(*p);
    if (!a) return 0;
    // The truth test searches the whole operand. A list holding TRUE is therefore refused as a
    // whole, and an error operand with 296 or 297 becomes 43 here instead of being passed on by
    // the next test.
    if (a->tag == TAG_STRING || alg_has_true_or_false(a)) return chk_error(p, 43);
    if (a->tag == TAG_ERROR) return chk_take_argument(p);
    if (alg_is_logical_operator(a)) return chk_error(p, 43);
    if (chk_unary_containers(p)) return 1;
    return chk_take_numeric_flag(p);
}

int core_unary_simplify_logic(alg_expr_node** p) {
    alg_expr_node* a = chk_argument(*p);
    if (!a) return 0;
    if (a->tag == TAG_STRING) return chk_error(p, 2);
    // NOT is the one connective refused by tag; another connective without a truth value inside
    // goes on to the rule.
    if (alg_has_true_or_false(a) || a->tag == TAG_NOT) return chk_error(p, 43);
    if (chk_unary_containers(p)) return 1;
    return chk_take_numeric_flag(p);
}

int raw_unary_simplify(alg_expr_node** p) {
    if (core_unary_simplify(p)) return 1;
    // A 0 from the core check means the node is still in place, so its operand can be read again.
    alg_expr_node* a = chk_argument(*p);
    if (a && alg_is_general_eqn_type(a)) return chk_refuse(p, 43);
    return 0;
}

int general_unary_simplify(alg_expr_node** p) {
    if (core_unary_simplify(p)) return 1;
    alg_expr_node* a = chk_argument(*p);
    if (a && alg_is_eqn_type(a)) return chk_replace(p, alg_unary_apply_to_list(*p));
    return 0;
}

// Makes no truth or connective test, unlike the checks built on core_unary_simplify, so such an
// operand reaches the rule.
int general_unary_simplify2(alg_expr_node** p) {
    alg_expr_node* a = chk_argument(*p);
    if (!a) return 0;
    if (a->tag == TAG_STRING) return chk_error(p, 2);
    if (chk_unary_containers(p)) return 1;
    if (alg_is_eqn_type(a)) return chk_replace(p, alg_unary_apply_to_list(*p));
    return chk_take_numeric_flag(p);
}

int basic_unary_simplify(alg_expr_node** node_ref) {
    if (core_unary_simplify(node_ref)) return 1;
    alg_expr_node* a = chk_argument(*node_ref);
    if (!a) return 0;
    // Equations leave here, so just the remaining relations can meet the refusal below.
    if (a->tag == TAG_EQUAL) return chk_replace(node_ref, alg_unary_apply_to_list(*node_ref));
    if (alg_is_eqn_type(a)) return chk_refuse(node_ref, 43);
    return 0;
}

int basic_unary_simplify_neq(alg_expr_node** node_ref) {
    if (core_unary_simplify(node_ref)) return 1;
    alg_expr_node* a = chk_argument(*node_ref);
    if (!a) return 0;
    if (a->tag == TAG_EQUAL || a->tag == TAG_NOT_EQUAL)
        return chk_replace(node_ref, alg_unary_apply_to_list(*node_ref));
    if (alg_is_eqn_type(a)) return chk_refuse(node_ref, 43);
    return 0;
}

namespace {
int chk_inverse(alg_expr_node** p, int inverseTag) {
    alg_expr_node* a = chk_argument(*p);
    if (!a || a->tag != inverseTag || a->count < 1) return 0;
    (*p)->first = nullptr;
    // The operand was detached above, so this frees the outer function alone; alg_extract_first
    // then gives x in place of the inverse node.
    alg_delete(*p);
    return chk_replace(p, alg_extract_first(a));
}
} // namespace

int basic_unary_simplify_winv(alg_expr_node** p, int inverseTag) {
    // Cancelling has to come first, and its 1 skips the checks: *p is then x itself, and they
    // would mistake x's own operand for the argument of the function.
    return chk_inverse(p, inverseTag) || basic_unary_simplify(p);
}

int basic_unary_simplify_winv_neq(alg_expr_node** p, int inverseTag) {
    return chk_inverse(p, inverseTag) || basic_unary_simplify_neq(p);
}

int flag_unevaluated_functions(alg_expr_node** p) {
    // Answers 1 although the node stays the same: it is marked ALG_FINAL and the rule returns it
    // as it stands.
    if (!*p || !alg_contains_unevaluated_function(*p)) return 0;
    (*p)->flags |= ALG_FINAL;
    return 1;
}
