/*
 * Two stages prepare a tree for the natural-display input: clean-up passes rewrite differences,
 * powers and signs, then a second walk adds parenthesis nodes by comparing precedences. The passes
 * change the tree in place and may free or replace its root, so a caller must go on with the
 * returned pointer. Parentheses come last because they depend on the tags the clean-up leaves
 * behind.
 */
#include "cas/commands/NaturalInput.h"

#include "cas/algebra/Builders.h"
#include "cas/commands/OutputForm.h"
#include "cas/commands/OutputSort.h"
#include "cas/commands/ResultPrinter.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// Stores the result of f back in the operand's slot, so f may free or replace the node it is
// given.
template <class F>
void ni_each_operand(alg_expr_node* n, F f) {
    if (!n || alg_is_leaf(n)) return;
    n->first = f(n->first);
    for (alg_link_node* c = n->rest; c; c = c->next) c->operand = f(c->operand);
}

alg_expr_node* ni_paren(alg_expr_node* x) { return alg_create_unary(TAG_PARENTHESES, x); }

// The operand in the slot wrapped when parent needs it so.
void ni_wrap_if_needed(const alg_expr_node* parent, alg_expr_node** slot) {
    if (need_to_parenthesize(parent, *slot)) *slot = ni_paren(*slot);
}

// The exponent may be a finished half or a division 1/2 still as written; only integer operands
// count in the latter.
bool ni_is_square_root_exponent(const alg_expr_node* e) {
    if (alg_is_half(e)) return true;
    return e->tag == TAG_DIVIDE && e->count == 2 && e->first->tag == TAG_INTEGER && alg_sameas_byte(e->first, 1) &&
           e->rest->operand->tag == TAG_INTEGER && alg_sameas_byte(e->rest->operand, 2);
}

} // namespace

alg_expr_node* alg_clean_for_natural_input(alg_expr_node* t) {
    return alg_insert_explicit_paren(alg_clean_for_natural_input2(t));
}

alg_expr_node* alg_clean_for_natural_input2(alg_expr_node* t) {
    set_lite_deparse_flag(1);
    t = alg_clean_i_nodes(t);
    t = alg_clean_natural_display_basic(t);
    t = insert_unary_minuses(t);
    // The wrappers are still in place while the passes above run, and nothing flattens sums or
    // products once they are gone.
    return alg_clean_protected_nodes(t);
}

alg_expr_node* alg_clean_natural_display_basic(alg_expr_node* t) {
    if (!t || t->tag < TAG_RATIONAL || alg_is_leaf(t)) return t;
    alg_check_stack();
    ni_each_operand(t, alg_clean_natural_display_basic);
    if (t->tag == TAG_PLUS || t->tag == TAG_TIMES) return alg_flatten_top(t);
    if (t->tag == TAG_MINUS && t->count >= 2) {
        // Each subtrahend is negated whole: a-(b+c)-d becomes a+(-(b+c))+(-d), so flattening
        // cannot merge b+c into the outer sum.
        for (alg_link_node* c = t->rest; c; c = c->next) c->operand = alg_create_unary(TAG_UNARY_MINUS, c->operand);
        t->tag = TAG_PLUS;
        return alg_flatten_top(t);
    }
    if (t->tag == TAG_POWER && t->count == 2) {
        if (t->first->tag == TAG_E && t->rest->operand->tag == TAG_INTEGER && alg_sameas_byte(t->rest->operand, 1))
            return alg_extract_first(t);
        if (ni_is_square_root_exponent(t->rest->operand)) {
            alg_delete(t->rest->operand);
            // The base moves to the new root node, so it is read before the shell is freed.
            alg_expr_node* base = t->first;
            alg_free_node_shell(t);
            return alg_create_unary(TAG_SQRT, base);
        }
    }
    return t;
}

int need_to_parenthesize(const alg_expr_node* parent, const alg_expr_node* child) {
    const int p = alg_ex_precedence(parent);
    const int c = alg_ex_precedence(child);
    // Equal precedence needs parentheses at level 2 only; elsewhere the child must bind more
    // loosely than its parent.
    return c < p || (p == 2 && c <= 2);
}

alg_expr_node* alg_insert_paren_times(alg_expr_node* t) {
    if (!t || t->tag != TAG_TIMES || t->count == 0) return t;
    // A leading minus stays bare, as in -a*b; later factors are always tested.
    if (t->first->tag != TAG_UNARY_MINUS) ni_wrap_if_needed(t, &t->first);
    for (alg_link_node* c = t->rest; c; c = c->next) ni_wrap_if_needed(t, &c->operand);
    return t;
}

alg_expr_node* alg_insert_paren_logical(alg_expr_node* t) {
    // With verify flag 3 the operands stay unwrapped, whatever their precedence.
    if (!t || t->count == 0 || alg_is_verify_flag() == 3) return t;
    ni_wrap_if_needed(t, &t->first);
    for (alg_link_node* c = t->rest; c; c = c->next) ni_wrap_if_needed(t, &c->operand);
    return t;
}

// Each node wraps its operands and never itself, so the root gets no parentheses.
alg_expr_node* alg_insert_explicit_paren(alg_expr_node* t) {
    if (!t || alg_is_leaf(t)) return t;
    alg_check_stack();
    ni_each_operand(t, alg_insert_explicit_paren);
    switch (t->tag) {
    case TAG_TIMES:
        return alg_insert_paren_times(t);
    case TAG_PLUS:
        if (t->first->tag != TAG_UNARY_MINUS) ni_wrap_if_needed(t, &t->first);
        for (alg_link_node* c = t->rest; c; c = c->next) {
            alg_expr_node* term = c->operand;
            // Turns a+(-(b+c)) into a form with explicit parentheses inside the minus. Operands
            // are handled first, so a sum already wrapped by the unary minus case no longer shows
            // a sum tag and gets no second pair.
            if (term->tag == TAG_UNARY_MINUS && term->count == 1 &&
                (term->first->tag == TAG_PLUS || term->first->tag == TAG_MINUS)) {
                term->first = ni_paren(term->first);
            } else if (term->tag != TAG_UNARY_MINUS) {
                ni_wrap_if_needed(t, &c->operand);
            }
        }
        return t;
    case TAG_FACTORIAL:
    case TAG_UNARY_MINUS:
    case TAG_DEGREE_MARK:
    case TAG_RADIAN_MARK:
    case TAG_PERCENT:
        ni_wrap_if_needed(t, &t->first);
        return t;
    case TAG_AND:
    case TAG_OR:
    case TAG_XOR:
    case TAG_WITH:
        return alg_insert_paren_logical(t);
    default:
        return t;
    }
}
