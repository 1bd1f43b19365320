// Substitution of one subtree by another: plain, polynomial, and the safe
// form that respects bound variables, conditions and piecewise branches.
// What is replaced carries the substituted flag, so that re-evaluation
// re-runs only the nodes above it.
#include "cas/algebra/Builders.h"
#include "cas/commands/Judge.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// The tags for pi and e are tested besides alg_is_leaf, so both walks below stop at them. The
// walks compare a node with old before asking this, so an atom can itself be replaced.
bool subst_is_atom(const alg_expr_node* n) { return alg_is_leaf(n) || n->tag == TAG_PI || n->tag == TAG_E; }

// Each replaced place gets its own copy, and the caller keeps with. The old subtree is freed
// before the copy is made, so with must not point into it. Only the root of the copy is flagged.
void subst_put(alg_expr_node** slot, const alg_expr_node* with) {
    alg_delete(*slot);
    alg_expr_node* copy = alg_copy(with);
    if (copy) copy->flags |= ALG_SUBSTITUTED;
    *slot = copy;
}

// Applies fn to the slot of operand 1 and of every further operand.
template <class Fn>
int subst_each_operand(alg_expr_node* n, Fn&& fn) {
    int changed = fn(&n->first);
    // The call stands on the right of |=, which does not short-circuit, so operands after a hit
    // are still visited.
    for (alg_link_node* c = n->rest; c; c = c->next) changed |= fn(&c->operand);
    return changed;
}

// Operands count from 1, and the address of the pointer is returned so that the caller can swap
// the subtree. For i = 3 the loop steps once, from the cell of operand 2 to that of operand 3.
alg_expr_node** subst_operand_slot(alg_expr_node* n, int i) {
    if (i > n->count) return nullptr;
    if (i == 1) return &n->first;
    alg_link_node* c = n->rest;
    for (int k = 2; k < i && c; ++k) c = c->next;
    return c ? &c->operand : nullptr;
}

// A match is replaced and not entered again, so x to x + 1 ends after one round although the new
// subtree holds x.
int subst_simple(alg_expr_node** slot, const alg_expr_node* old, const alg_expr_node* with, bool polyOnly) {
    alg_expr_node* t = *slot;
    if (!t) return 0;
    if (alg_are_same(t, old)) {
        subst_put(slot, with);
        return 1;
    }
    if (subst_is_atom(t)) return 0;
    switch (t->tag) {
    // These nodes are kept as they stand inside; they change only when the whole node equals old,
    // which was tested above.
    case TAG_INERT:
    case TAG_DERIV1_MARK:
    case TAG_DERIV2_MARK:
    case TAG_DERIV3_MARK:
        return 0;
    default:
        break;
    }
    alg_check_stack();
    if (polyOnly) {
        // Only the base of a power is followed: x^x with x to 2 becomes 2^x in this mode.
        if (t->tag == TAG_POWER) return subst_simple(&t->first, old, with, true);
        if (t->tag != TAG_PLUS && t->tag != TAG_TIMES) return 0;
    }
    return subst_each_operand(t, [&](alg_expr_node** s) { return subst_simple(s, old, with, polyOnly); });
}

bool subst_is_inequality(const alg_expr_node* n) {
    // Relies on the inequality tags lying in one unbroken range from TAG_LESS to
    // TAG_GREATER_EQUAL.
    return n && n->tag >= TAG_LESS && n->tag <= TAG_GREATER_EQUAL;
}

// with(tree, old = new): the tree keeps its bound variable, and the value
// is attached as a condition instead.
void subst_wrap_with(alg_expr_node** slot, const alg_expr_node* old, const alg_expr_node* with) {
    // The new node owns its operands, so old and with are copied, while the tree in the slot moves
    // under the WITH node uncopied.
    alg_expr_node* eq = alg_create_binary(TAG_EQUAL, alg_copy(old), alg_copy(with));
    eq->flags = static_cast<uint8_t>(eq->flags & ~ALG_NUMERIC);
    *slot = alg_create_binary(TAG_WITH, *slot, eq);
    alg_compute_numeric_flag(*slot);
}

bool subst_occurs(const alg_expr_node* sub, const alg_expr_node* in) { return alg_is_present(sub, in); }

// The branches of a piecewise node that the substituted condition rules
// out become 1.
void subst_piecewise_branches(alg_expr_node* t, const alg_expr_node* old, const alg_expr_node* with, int mode) {
    // The condition is tried out on a copy; the one in t is substituted later by the operand walk
    // of alg_safe_subst. For a condition x > 0 and x to 0 the verdict is false, so a branch 1/x
    // has become 1 before that walk could put 0 into it. A verdict that is neither a truth value
    // nor an error leaves both branches.
    alg_expr_node* condition = alg_copy(t->first);
    if (alg_safe_subst(&condition, old, with, mode)) condition = alg_reevaluate(condition);
    alg_expr_node* verdict = alg_judge_main(alg_create_unary(TAG_JUDGE, condition));
    bool dropTrue = false;   // operand 2, the branch of a true condition
    bool dropFalse = false;  // operand 3
    if (verdict->tag == TAG_TRUE) {
        dropFalse = true;
    } else if (verdict->tag == TAG_FALSE) {
        dropTrue = true;
    } else if (verdict->tag == TAG_ERROR) {
        // Codes 291 and 296 count like TRUE, 18 and 297 like FALSE. Code 251 leaves both branches
        // standing, and an error with none of these five turns both into 1.
        if (alg_contains_error_number(verdict, 291) || alg_contains_error_number(verdict, 296)) {
            dropFalse = true;
        } else if (alg_contains_error_number(verdict, 18) || alg_contains_error_number(verdict, 297)) {
            dropTrue = true;
        } else if (!alg_contains_error_number(verdict, 251)) {
            dropTrue = dropFalse = true;
        }
    }
    alg_delete(verdict);
    auto toOne = [t](int i) {
        if (alg_expr_node** s = subst_operand_slot(t, i)) {
            alg_delete(*s);
            *s = alg_one();
        }
    };
    if (dropTrue) toOne(2);
    if (dropFalse) toOne(3);
}

} // namespace

int alg_simple_subst(alg_expr_node** slot, const alg_expr_node* old, const alg_expr_node* with) {
    return subst_simple(slot, old, with, false);
}

int alg_poly_simple_subst(alg_expr_node** slot, const alg_expr_node* old, const alg_expr_node* with) {
    return subst_simple(slot, old, with, true);
}

int alg_simple_subst_and_eval(alg_expr_node** e_ref, const alg_expr_node* old, const alg_expr_node* with) {
    const int changed = alg_simple_subst(e_ref, old, with);
    // A tree without a match is handed back as it was, with no evaluation at all.
    if (changed) *e_ref = alg_reevaluate(*e_ref);
    return changed;
}

int alg_safe_subst_and_eval(alg_expr_node** slot, const alg_expr_node* old, const alg_expr_node* with) {
    const int changed = alg_safe_subst(slot, old, with, 0);
    if (changed) *slot = alg_reevaluate(*slot);
    return changed;
}

int alg_poly_simple_subst_eval(alg_expr_node** slot, const alg_expr_node* old, const alg_expr_node* with) {
    const int changed = alg_poly_simple_subst(slot, old, with);
    if (changed) *slot = alg_reevaluate(*slot);
    return changed;
}

// A result of 0 does not promise an untouched slot: the tree may have been wrapped in a WITH node
// or replaced by undefined, neither of which asks the caller for re-evaluation. Callers must
// therefore read the slot again after the call.
int alg_safe_subst(alg_expr_node** slot, const alg_expr_node* old, const alg_expr_node* with, int mode) {
    alg_expr_node* t = *slot;
    if (!t) return 0;
    if (alg_are_same(t, old)) {
        subst_put(slot, with);
        return 1;
    }
    if (subst_is_atom(t) || t->tag == TAG_INERT) return 0;
    alg_check_stack();
    int changed = 0;
    // In mode 1 a product may contain old without being equal to it: a*b*c with a*b to 5 is
    // divided by a*b and multiplied by 5. Each factor of old has to occur somewhere in t first.
    if (mode == 1 && t->tag == TAG_TIMES && old->tag == TAG_TIMES) {
        bool all = true;
        for (int i = 1; i <= old->count && all; ++i) all = subst_occurs(alg_operand(old, i), t);
        if (all) {
            *slot = alg_expression_times_expression(alg_expression_divided_by_expression(t, alg_copy(old)),
                                                    alg_copy(with));
            // The division took over the old node, so t must be read again from the slot before
            // the walk goes on into the new product.
            t = *slot;
            if (!t || subst_is_atom(t) || t->tag == TAG_INERT) return 1;
            changed = 1;
        }
    }
    if (mode == 1 && t->tag == TAG_POWER && old->tag == TAG_POWER && t->count == 2 && old->count == 2 &&
        alg_are_same(t->first, old->first)) {
        // Catches the reciprocal of old: with x^2 to 5, the power x^-2 becomes 5^-1. The exponent
        // of old is negated and compared with that of t.
        alg_expr_node* negated = alg_expression_times_expression(alg_minus_one(), alg_copy(old->rest->operand));
        const bool inverse = alg_are_same(t->rest->operand, negated);
        alg_delete(negated);
        if (inverse) {
            alg_delete(t);
            alg_expr_node* r = alg_create_binary(TAG_POWER, alg_copy(with), alg_minus_one());
            r->flags |= ALG_SUBSTITUTED;
            *slot = r;
            return 1;
        }
    }
    switch (t->tag) {
    case TAG_INTEGRAL:
    case TAG_LIM:
    case TAG_TAYLOR:
    case TAG_PRODUCT_RANGE:
    case TAG_SUM_RANGE: {
        // Operand 2 is the bound variable. Replacing it, or bringing it in from outside as y to x
        // would in an integral over x, would change the meaning, so the node is not entered. Mode
        // 1 attaches the value as a condition if old is a symbol.
        const alg_expr_node* bound = alg_operand(t, 2);
        if (bound && (subst_occurs(old, bound) || subst_occurs(with, bound))) {
            if (mode == 1 && old->tag == TAG_SYMBOL) subst_wrap_with(slot, old, with);
            return 0;
        }
        break;
    }
    case TAG_DIFF: {
        const alg_expr_node* var = alg_operand(t, 2);
        if (!var || (!subst_occurs(old, var) && !subst_occurs(with, var))) break;
        // The point is recorded in the node instead of replacing the variable: operands f, x with
        // x to 3 become f, x, 1, 3. The order 1 is filled in only when absent, which keeps the
        // value in fourth place.
        if (mode == 1 && t->count < 4 && alg_are_same(var, old)) {
            if (t->count == 2) alg_append(t, alg_one());
            alg_append(t, alg_copy(with));
            if (alg_is_final(t)) return 0;
            t->flags |= ALG_SUBSTITUTED;
            return 1;
        }
        return 0;
    }
    case TAG_WITH: {
        alg_expr_node* condition = alg_operand(t, 2);
        const alg_expr_node* left = condition && condition->count ? condition->first : nullptr;
        if (left && alg_are_same(left, old)) {
            // An equation for old already fixes its value inside this node, so the outer value
            // does not reach it.
            if (!subst_is_inequality(condition)) return 0;
            alg_expr_node* c = alg_copy(condition);
            if (alg_safe_subst(&c, old, with, 0)) c = alg_reevaluate(c);
            c = alg_evaluate(c);
            const bool impossible =
                c && c->tag == TAG_ERROR && (alg_contains_error_number(c, 18) || alg_contains_error_number(c, 297));
            alg_delete(c);
            // An inequality that the new value contradicts makes the whole expression undefined.
            // Otherwise the condition is dropped and the substitution goes on in the expression it
            // guarded.
            if (impossible) {
                alg_delete(t);
                *slot = alg_create_tagged(TAG_UNDEFINED, 0);
                return 0;
            }
            *slot = alg_extract_first(t);
            return alg_safe_subst(slot, old, with, mode);
        }
        if (left && (subst_occurs(old, left) || subst_occurs(with, left))) {
            if (mode == 1 && old->tag == TAG_SYMBOL) subst_wrap_with(slot, old, with);
            return 0;
        }
        break;
    }
    case TAG_PROTECT:
    case TAG_UNPROTECT:
        // Mode 0 is passed on whatever the caller asked for, so no product rewriting and no WITH
        // wrapping happens below these nodes.
        return alg_safe_subst(&t->first, old, with, 0);
    case TAG_PIECEWISE:
        // While verifying, the condition is not judged here and both branches are kept; the flag
        // set instead concerns the later evaluation.
        if (alg_is_verify_flag()) {
            set_not_eval_piecewise(1);
        } else if (t->count >= 3) {
            subst_piecewise_branches(t, old, with, mode);
        }
        break;
    case TAG_USERFUNC:
        // Only operand 2 is entered; operand 1 stays as it is.
        if (alg_expr_node** args = subst_operand_slot(t, 2)) return alg_safe_subst(args, old, with, mode);
        return 0;
    default:
        break;
    }
    changed |= subst_each_operand(t, [&](alg_expr_node** s) { return alg_safe_subst(s, old, with, mode); });
    return changed;
}

alg_expr_node* apply_safe_subst(alg_expr_node* e, const alg_expr_node* old, const alg_expr_node* with) {
    if (alg_safe_subst(&e, old, with, 0)) e = alg_reevaluate(e);
    return e;
}

// Differs from apply_safe_subst in using mode 1. Both take over e, and the caller must go on with
// the returned tree.
alg_expr_node* apply_safe_evalat(alg_expr_node* e, const alg_expr_node* old, const alg_expr_node* with) {
    if (alg_safe_subst(&e, old, with, 1)) e = alg_reevaluate(e);
    return e;
}
