/*
 * Prepares expressions for a transform and puts its result back in the user's terms. Factors free
 * of the variable are split off a product, equations are reduced to one expression, and the other
 * symbols get their assumptions marked in place. A placeholder symbol is chosen by scanning the
 * expression for names already in use, and a later substitution swaps it for the user's variable
 * and evaluates. Expressions are taken over and handed back, while parameters passed as const stay
 * with the caller.
 */
#include "cas/commands/TransformHelpers.h"

#include <cstring>

#include "cas/algebra/Builders.h"
#include "cas/algebra/EquationToExpression.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "system/SetupFlags.h"

namespace {

// Free of x: no x in it, or the value of a derivative at a numeric point.
bool th_free(const alg_expr_node* f, const alg_expr_node* x) {
    if (!alg_is_present(x, f)) return true;
    // Only the node itself is tested, not its operands: a product holding such a derivative is not
    // free as a whole and has to be split first.
    return f->tag == TAG_DIFF && f->count == 4 && alg_is_numeric_flag(alg_operand(f, 4));
}

// A null a or b excludes nothing. The mark is or-ed in, so assumptions a symbol already has are
// kept.
void th_mark(alg_expr_node* e, const alg_expr_node* a, const alg_expr_node* b, uint8_t mark) {
    if (!e) return;
    if (e->tag == TAG_SYMBOL) {
        if ((!a || !alg_are_same(e, a)) && (!b || !alg_are_same(e, b))) alg_symbol_assumptions(e) |= mark;
        return;
    }
    if (alg_is_leaf(e) || e->tag == TAG_PI || e->tag == TAG_E) return;
    for (int i = 1; i <= e->count; ++i) th_mark(alg_operand(e, i), a, b, mark);
}

bool th_name_occurs(const alg_expr_node* e, const char* name) {
    if (!e) return false;
    if (e->tag == TAG_SYMBOL) return std::strncmp(alg_symbol_name(e), name, ALG_SYMBOL_NAME_SIZE) == 0;
    if (alg_is_leaf(e) || e->tag == TAG_PI || e->tag == TAG_E) return false;
    for (int i = 1; i <= e->count; ++i)
        if (th_name_occurs(alg_operand(e, i), name)) return true;
    return false;
}

} // namespace

alg_expr_node* alg_extract_constants_from_product(alg_expr_node** e, const alg_expr_node* x) {
    alg_expr_node* n = *e;
    if (th_free(n, x)) {
        *e = alg_one();
        return n;
    }
    if (n->tag != TAG_TIMES) return alg_one();
    alg_expr_node* constants = alg_create_tagged(TAG_TIMES, 0);
    alg_expr_node* rest = alg_create_tagged(TAG_TIMES, 0);
    while (n->count > 0) {
        alg_expr_node* f = alg_list_pop(n);
        alg_append(th_free(f, x) ? constants : rest, f);
    }
    alg_delete(n);
    auto settle = [](alg_expr_node* p) -> alg_expr_node* {
        // With 3·a·x the constants are 3 and a, and x stays. The rest can end up empty too: 2
        // times a derivative at a point contains x, yet both factors count as free.
        if (p->count == 0) {
            alg_delete(p);
            return alg_one();
        }
        // A single factor is unwrapped as it is; only a real product is evaluated.
        if (p->count == 1) return alg_extract_first(p);
        return alg_evaluate(p);
    };
    *e = settle(rest);
    return settle(constants);
}

alg_expr_node* alg_extract_power(alg_expr_node* node) {
    // Copied first, because the operand goes with the node.
    alg_expr_node* k = node->count >= 2 ? alg_copy(alg_operand(node, 2)) : alg_one();
    alg_delete(node);
    return k;
}

alg_expr_node* alg_transform_rewrite_expression(alg_expr_node* e) {
    if (!e || e->tag != TAG_EQUAL) return e;
    return alg_equation_to_expression(e);
}

alg_expr_node* alg_transform_set_pos_real(alg_expr_node* e, const alg_expr_node* a, const alg_expr_node* b) {
    const bool positive = GetGSETUP_FLAG(GSETUP_FOURIER) & 0x80;
    th_mark(e, a, b, positive ? ALG_ASSUME_POSITIVE : ALG_ASSUME_REAL);
    return e;
}

alg_expr_node* alg_transform_token_for_w(const char* stem, const alg_expr_node* e, alg_expr_node* variable) {
    if (alg_is_numeric_flag(variable)) return variable;
    alg_delete(variable);
    char name[ALG_SYMBOL_NAME_SIZE + 1] = {};
    // At most size - 1 characters are copied, so the digit still fits and the zeroed last byte
    // ends the string.
    std::strncpy(name, stem, ALG_SYMBOL_NAME_SIZE - 1);
    const size_t at = std::strlen(name);
    // If w0 occurs in e, stem w gives w1. After '9' the characters go on in ASCII order, and '~'
    // ends the search.
    for (char digit = '0';; ++digit) {
        name[at] = digit;
        if (!th_name_occurs(e, name) || digit == '~') break;
    }
    return exCreateSymbol(name);
}

alg_expr_node* alg_transform_substitute(alg_expr_node* e, const alg_expr_node* placeholder,
                                        const alg_expr_node* variable) {
    if (variable->tag != TAG_SYMBOL && alg_type_is_present(e, TAG_DIFF)) {
        alg_delete(e);
        return alg_create_error_node(43);
    }
    // A numeric variable served as its own placeholder, so there is nothing to replace.
    if (alg_are_same(placeholder, variable)) return alg_evaluate(e);
    // Nodes left final (transforms no rule took) keep their flag: they are
    // not tried again.
    alg_simple_subst(&e, placeholder, variable);
    return alg_evaluate(e);
}
