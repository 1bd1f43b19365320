/*
 * Decides whether a condition is true, false or undecidable and answers with a TAG_TRUE or
 * TAG_FALSE node, or error 251 when neither can be shown. Both handlers run alg_judge, which first
 * walks the condition tree and compares its sides as real numbers. Only the command handler goes
 * on to solve a still undecided relation for its symbols and read a verdict from the answers.
 * Between the helpers a verdict travels as 1, 0 or -1, so -1 must be tested before the value is
 * used as a boolean. The handlers consume their node, while alg_find_symbol leaves its tree alone
 * and returns a copy.
 */
#include "cas/commands/Judge.h"

#include "cas/algebra/Builders.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/solve/SystemUnknowns.h"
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
    // *owned is already cleared here, so callers can release it on every path, including the early
    // returns that hand back the side itself.
    if (!side) return nullptr;
    if (side->tag == TAG_INTEGER || side->tag == TAG_REAL || side->tag == TAG_RATIONAL) return side;
    if (!alg_is_numeric_flag(side) && side->tag != TAG_PI && side->tag != TAG_E) return nullptr;
    *owned = alg_approximate(alg_copy(side));
    const alg_expr_node* v = *owned;
    // An approximation that is no real number gives null, yet stays in *owned for the caller to
    // free.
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
        // The first match wins: an error holding both 296 and 297 counts as true here, whereas
        // judge_answer tests its false numbers first.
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
            // The result is read as 0 equal, 1 greater, 2 less and 3 not comparable. For 2 < 3 it
            // is 2, so TAG_LESS gives 1 and TAG_GREATER_EQUAL, which asks for anything but 2,
            // gives 0.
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
        // a and b may point to these nodes, so they are freed only after the comparison.
        alg_delete(ownA);
        alg_delete(ownB);
        // Identical sides decide the relation whatever they hold.
        if (r == kJudgeUndecided && alg_are_same(c->first, c->rest->operand))
            r = c->tag == TAG_EQUAL || c->tag == TAG_LESS_EQUAL || c->tag == TAG_GREATER_EQUAL;
        return r;
    }
    case TAG_NOT: {
        const int r = c->count ? judge_truth(c->first) : kJudgeUndecided;
        // Undecided is passed on as it is, because !(-1) would turn it into false.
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
            // One undecided operand leaves the whole connective undecided, even where a false
            // operand of an AND or a true one of an OR has already been met.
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
            // Thus 5 is true and 0 is false, while a bare symbol has no value and remains
            // undecided.
            if (cmp != 3) r = cmp != 0;
        }
        alg_delete(own);
        return r;
    }
    }
}

// The range test relies on the tags from TAG_EQUAL to TAG_GREATER_EQUAL holding nothing but
// relations; a tag of another kind placed between them would be accepted too.
bool judge_is_relation(const alg_expr_node* c) {
    return c && c->count == 2 &&
           ((c->tag >= TAG_EQUAL && c->tag <= TAG_GREATER_EQUAL) || c->tag == TAG_NOT_EQUAL);
}

// One solve's answer: 1 true for every value, 0 never true, else undecided.
int judge_answer(const alg_expr_node* a) {
    if (!a) return kJudgeUndecided;
    if (a->tag == TAG_IDENTITY || a->tag == TAG_TRUE) return 1;
    if (a->tag == TAG_FALSE || a->tag == TAG_NO_SOLUTION) return 0;
    if (a->tag == TAG_ERROR) {
        // Error 1 goes to do_error before any other number is looked at, so it is not read as a
        // verdict.
        if (alg_contains_error_number(a, 1)) do_error(1);
        if (alg_contains_error_number(a, 18) || alg_contains_error_number(a, 297)) return 0;
        if (alg_contains_error_number(a, 82) || alg_contains_error_number(a, 296) || alg_contains_error_number(a, 291))
            return 1;
        return kJudgeUndecided;
    }
    if (a->tag != TAG_LIST) return kJudgeUndecided;
    if (a->count == 0) return 0;
    // Several solutions, or a single one such as x = 2, show neither that the relation holds for
    // all values nor that it never holds.
    if (a->count > 1) return kJudgeUndecided;
    // x = x holds for every x, x ≠ x for none.
    const alg_expr_node* only = a->first;
    if (only->count == 2 && alg_are_same(only->first, only->rest->operand)) {
        if (only->tag == TAG_EQUAL) return 1;
        if (only->tag == TAG_NOT_EQUAL) return 0;
    }
    return kJudgeUndecided;
}

// A relation in variables: solved for each of its symbols in turn; true
// when every solve holds it for all values, false when one finds none.
int judge_by_solving(const alg_expr_node* q) {
    static int depth = 0;
    // The counter is shared by all calls: if evaluating the solve below leads back here, the inner
    // call returns undecided instead of starting another round of solving.
    if (depth > 0 || !judge_is_relation(q)) return kJudgeUndecided;
    ++depth;
    // Lowers the counter on every way out; left raised, it would make each later call undecided.
    ScopedRestore leave([] { --depth; });
    alg_expr_node* difference =
        alg_expression_minus_expression(alg_copy(q->first), alg_copy(q->rest->operand));
    alg_expr_node* symbols = alg_symbol_list(difference);
    alg_delete(difference);
    // Where the difference of the sides leaves no symbol, x is supplied so that the solve still
    // has a variable.
    if (!symbols || symbols->tag != TAG_LIST || symbols->count == 0) {
        alg_delete(symbols);
        symbols = alg_create_tagged(TAG_LIST, 0);
        alg_append(symbols, exCreateSymbol("x"));
    }
    int outcome = 1;
    // Operands are numbered from 1. The first outcome other than 1 ends the loop and becomes the
    // result, so an undecided answer for one symbol means the remaining ones are not tried.
    for (int i = 1; i <= symbols->count && outcome == 1; ++i) {
        alg_expr_node* answer = alg_evaluate(alg_create_binary(TAG_SOLVE, alg_copy(q), alg_copy(alg_operand(symbols, i))));
        outcome = judge_answer(answer);
        alg_delete(answer);
    }
    alg_delete(symbols);
    return outcome;
}

alg_expr_node* alg_judge(alg_expr_node* node, bool solving) {
    if (!node) return node;
    const alg_expr_node* condition = node->count ? node->first : nullptr;
    if (condition && (condition->tag == TAG_LIST || condition->tag == TAG_MATRIX || condition->tag == TAG_STRING))
        return alg_make_error_expression(node, 43);
    // An error that judge_truth can read as true or false continues to the verdict; any other is
    // returned in place of the node.
    if (condition && condition->tag == TAG_ERROR && judge_truth(condition) == kJudgeUndecided)
        return alg_extract_first(node);
    int truth = judge_truth(condition);
    // Solving is the last resort, taken only for a condition with a symbol and without TAG_CONST
    // or TAG_CONSTN nodes.
    if (solving && truth == kJudgeUndecided && alg_type_is_present(condition, TAG_SYMBOL) &&
        !alg_type_is_present2(condition, TAG_CONST, TAG_CONSTN))
        truth = judge_by_solving(condition);
    // condition points into node, so node is deleted only once the verdict is known.
    alg_delete(node);
    if (truth == kJudgeUndecided) return alg_create_error_node(251);
    return alg_create_tagged(truth ? TAG_TRUE : TAG_FALSE, 0);
}

} // namespace

// Does not solve: x < 3 with a free x ends in error 251.
alg_expr_node* alg_judge_main(alg_expr_node* node) { return alg_judge(node, false); }

alg_expr_node* alg_judge_command(alg_expr_node* node) { return alg_judge(node, true); }

// Searches depth first from left to right and returns a copy of the first symbol met, which the
// caller must free, or null if there is none. In a + b it finds a; anything beneath a TAG_INERT
// node is skipped.
alg_expr_node* alg_find_symbol(const alg_expr_node* tree) {
    if (!tree || tree->tag == TAG_INERT) return nullptr;
    if (tree->tag == TAG_SYMBOL) return alg_copy(tree);
    if (alg_is_leaf(tree)) return nullptr;
    for (int i = 1; i <= tree->count; ++i)
        if (alg_expr_node* s = alg_find_symbol(alg_operand(tree, i))) return s;
    return nullptr;
}
