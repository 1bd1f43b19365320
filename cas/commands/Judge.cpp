#include "cas/commands/Judge.h"

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"

namespace {

constexpr int kJudgeUndecided = -1;

// A real number node for a side, or null: numbers as they are, numeric
// trees by their approximation. *owned receives what must be freed.
const alg_expr_node* judge_value(const alg_expr_node* side, alg_expr_node** owned) {
    *owned = nullptr;
    if (!side) return nullptr;
    if (side->tag == TAG_INTEGER || side->tag == TAG_REAL || side->tag == TAG_RATIONAL) return side;
    if (!alg_is_numeric_flag(side) && side->tag != TAG_PI && side->tag != TAG_E) return nullptr;
    *owned = alg_approximate(alg_copy(side));
    const alg_expr_node* v = *owned;
    if (v && (v->tag == TAG_INTEGER || v->tag == TAG_REAL || v->tag == TAG_RATIONAL)) return v;
    return nullptr;
}

// 1 true, 0 false, kJudgeUndecided.
int judge_truth(const alg_expr_node* c) {
    if (!c) return kJudgeUndecided;
    alg_check_stack();
    switch (c->tag) {
    case TAG_TRUE: return 1;
    case TAG_FALSE: return 0;
    case TAG_ERROR:
        if (alg_contains_error_number(c, 296) || alg_contains_error_number(c, 291)) return 1;
        if (alg_contains_error_number(c, 297) || alg_contains_error_number(c, 18)) return 0;
        return kJudgeUndecided;
    case TAG_EQUAL:
    case TAG_LESS:
    case TAG_GREATER:
    case TAG_LESS_EQUAL:
    case TAG_GREATER_EQUAL:
    case TAG_NOT_EQUAL: {
        if (c->count != 2) return kJudgeUndecided;
        alg_expr_node *ownA, *ownB;
        const alg_expr_node* a = judge_value(c->first, &ownA);
        const alg_expr_node* b = judge_value(c->rest->operand, &ownB);
        int r = kJudgeUndecided;
        if (a && b) {
            const int cmp = alg_numeric_compare(a, b);
            if (cmp != 3) {
                switch (c->tag) {
                case TAG_EQUAL: r = cmp == 0; break;
                case TAG_NOT_EQUAL: r = cmp != 0; break;
                case TAG_LESS: r = cmp == 2; break;
                case TAG_GREATER: r = cmp == 1; break;
                case TAG_LESS_EQUAL: r = cmp != 1; break;
                default: r = cmp != 2; break;
                }
            }
        }
        alg_delete(ownA);
        alg_delete(ownB);
        // Identical sides decide the relation whatever they hold.
        if (r == kJudgeUndecided && alg_are_same(c->first, c->rest->operand))
            r = c->tag == TAG_EQUAL || c->tag == TAG_LESS_EQUAL || c->tag == TAG_GREATER_EQUAL;
        return r;
    }
    case TAG_NOT: {
        const int r = c->count ? judge_truth(c->first) : kJudgeUndecided;
        return r == kJudgeUndecided ? r : !r;
    }
    case TAG_AND:
    case TAG_OR:
    case TAG_XOR: {
        if (c->count == 0) return kJudgeUndecided;
        int acc = judge_truth(c->first);
        if (acc == kJudgeUndecided) return acc;
        for (const alg_link_node* l = c->rest; l; l = l->next) {
            const int r = judge_truth(l->operand);
            if (r == kJudgeUndecided) return r;
            if (c->tag == TAG_AND) acc = acc && r;
            else if (c->tag == TAG_OR) acc = acc || r;
            else acc = acc != r;
        }
        return acc;
    }
    default: {
        // A value: zero is false, any other real number true.
        alg_expr_node* own;
        const alg_expr_node* v = judge_value(c, &own);
        int r = kJudgeUndecided;
        if (v) {
            alg_expr_node* zero = alg_zero();
            const int cmp = alg_numeric_compare(v, zero);
            alg_delete(zero);
            if (cmp != 3) r = cmp != 0;
        }
        alg_delete(own);
        return r;
    }
    }
}

} // namespace

alg_expr_node* alg_judge_main(alg_expr_node* node) {
    if (!node) return node;
    const alg_expr_node* condition = node->count ? node->first : nullptr;
    if (condition && (condition->tag == TAG_LIST || condition->tag == TAG_MATRIX || condition->tag == TAG_STRING))
        return alg_make_error_expression(node, 43);
    if (condition && condition->tag == TAG_ERROR && judge_truth(condition) == kJudgeUndecided)
        return alg_extract_first(node);
    const int truth = judge_truth(condition);
    alg_delete(node);
    if (truth == kJudgeUndecided) return alg_create_error_node(251);
    return alg_create_tagged(truth ? TAG_TRUE : TAG_FALSE, 0);
}

alg_expr_node* alg_find_symbol(const alg_expr_node* tree) {
    if (!tree || tree->tag == TAG_INERT) return nullptr;
    if (tree->tag == TAG_SYMBOL) return alg_copy(tree);
    if (alg_is_leaf(tree)) return nullptr;
    for (int i = 1; i <= tree->count; ++i)
        if (alg_expr_node* s = alg_find_symbol(alg_operand(tree, i))) return s;
    return nullptr;
}
