/*
 * Evaluates and, or, xor and not on expression trees, consuming the operands and returning a
 * simplified tree, a truth value or an error. alg_apply_logical dispatches on the node; operands
 * are first judged or put in standard form, so decided ones settle the result early. Undecided
 * operands are sorted into working lists by kind (relations, terms of the opposite connective,
 * xors, the rest), which compression steps shrink until a pass changes nothing. The lists are then
 * folded back into nested binary nodes. Xor uses five lists and a parity that counts the negations
 * pulled out of its items, which must be put back before grouping. The order matters: separate,
 * remove repeats or cancel pairs, compress, group.
 */
#include "cas/solve/Connectives.h"

#include <initializer_list>

#include "cas/algebra/Builders.h"
#include "cas/algebra/ElementWise.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/Relations.h"
#include "cas/commands/Judge.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/ConnectiveItems.h"
#include "cas/solve/EquationSets.h"
#include "cas/solve/RelationInclusion.h"

namespace {

// Caps the compression loops of both lc_combine and alg_apply_xor. Running out is not an error:
// the lists are grouped as they stand, so the answer is merely less reduced.
constexpr int lc_kPassBudget = 50;

using connective::is_false;
using connective::is_real_error;
using connective::is_true;
bool lc_is_relation(const alg_expr_node* e) { return connective::is_relation(e); }
bool lc_is_inequality(const alg_expr_node* e) { return connective::is_inequality(e); }
// A chain such as 1 < x < 5 is an inequality with another inequality as one operand; the inner one
// may sit on either side, so both are tested.
bool lc_is_chained(const alg_expr_node* e) {
    return lc_is_inequality(e) && (lc_is_inequality(e->first) || lc_is_inequality(alg_operand(e, 2)));
}

alg_expr_node* lc_truth(alg_expr_node* on, bool value) { return connective::truth(on, value); }

alg_expr_node* lc_empty_list() { return alg_create_tagged(TAG_LIST, 0); }

alg_expr_node* lc_binary(uint8_t tag, alg_expr_node* a, alg_expr_node* b) {
    return alg_create_binary_nonnumber(tag, a, b);
}

bool lc_has_symbol(const alg_expr_node* e) { return alg_type_is_present(e, TAG_SYMBOL) != 0; }

// Halves of a chained inequality, each in standard form.
void lc_chain_halves(alg_expr_node* chain, alg_expr_node** first, alg_expr_node** second) {
    // The shared middle is copied before the inner half is standardized, because that consumes the
    // inner half and may move its terms. For (1 < x) <= 5 the middle is x: the first half keeps
    // the inner tag, giving 1 < x, and the second takes the outer tag, giving x <= 5.
    alg_expr_node *l, *r;
    const uint8_t tag = chain->tag;
    alg_split_first_second(chain, &l, &r);
    if (lc_is_inequality(l)) {
        alg_expr_node* middle = alg_copy(alg_operand(l, 2));
        *first = alg_eqn_standardize(l);
        *second = alg_eqn_standardize(lc_binary(tag, middle, r));
    } else {
        alg_expr_node* middle = alg_copy(r->first);
        *second = alg_eqn_standardize(r);
        *first = alg_eqn_standardize(lc_binary(tag, l, middle));
    }
}

// The judged form of an operand, as the connectives take it.
alg_expr_node* alg_judge_result_check(alg_expr_node* x) {
    // Trees with these constants in them skip both the judging and the rewriting below.
    if (alg_type_is_present2(x, TAG_CONST, TAG_CONSTN)) return x;
    if (is_real_error(x) || is_true(x) || is_false(x)) return x;
    // Judging consumes its argument, so a copy is judged and x survives for the undecided case.
    alg_expr_node* judged = alg_judge_main(alg_create_unary(TAG_JUDGE, alg_copy(x)));
    if (is_true(judged) || is_false(judged)) {
        alg_delete(x);
        return lc_truth(judged, is_true(judged));
    }
    alg_delete(judged);
    // Chains must be split before the standardizing map runs. The map also rewrites the inner half
    // of a chain, so 1 < x < 5 could turn into (x > 1) < 5, whose shared middle would then read as
    // 1 instead of x.
    x = alg_break_unioned_inequalities(x);
    if (x->tag >= TAG_RATIONAL) x = alg_eqn_standardize_map(x);
    return x;
}

void lc_separate_into(alg_expr_node* item, alg_expr_node** rel, alg_expr_node** conn, alg_expr_node** xr,
                   alg_expr_node** other, int context, int keep);

// Moves the items over in order and frees the emptied source list, so the caller must not use it
// again.
void alg_copy_elements_a_to_b(alg_expr_node* from, alg_expr_node** to) {
    while (from->count) *to = alg_append(*to, alg_list_pop(from));
    alg_delete(from);
}

// Folds one list, which it consumes, into a left-nested tree: [p, q, r] becomes ((p tag q) tag r).
// Null means that nothing was left once the neutral items were dropped.
alg_expr_node* alg_tagged_group_one(alg_expr_node* list, int tag, bool* absorbed) {
    alg_expr_node* acc = nullptr;
    // The pairwise comparison below is quadratic and runs only for lists that hold a not-equal
    // somewhere.
    const bool ne = alg_type_is_present(list, TAG_NOT_EQUAL) != 0;
    alg_expr_node* kept = lc_empty_list();
    while (list->count) {
        alg_expr_node* item = alg_list_pop(list);
        // False decides an and, true decides an or. The deciding item itself is the result, and
        // absorbed tells the caller to drop its other lists too.
        if ((tag == TAG_AND && is_false(item)) || (tag == TAG_OR && is_true(item))) {
            alg_delete(list);
            alg_delete(kept);
            *absorbed = true;
            return item;
        }
        // Neutral items disappear. True is not neutral for xor, where it negates the rest, so
        // there it is kept as an item.
        if ((tag == TAG_AND && is_true(item)) || ((tag == TAG_OR || tag == TAG_XOR) && is_false(item))) {
            alg_delete(item);
            continue;
        }
        bool duplicate = false;
        if (ne)
            for (int i = 1; i <= kept->count && !duplicate; ++i) duplicate = alg_check_same_type(alg_operand(kept, i), item);
        if (duplicate)
            alg_delete(item);
        else
            alg_append(kept, item);
    }
    alg_delete(list);
    while (kept->count) {
        alg_expr_node* item = alg_list_pop(kept);
        acc = acc ? lc_binary(static_cast<uint8_t>(tag), acc, item) : item;
    }
    alg_delete(kept);
    return acc;
}

alg_expr_node* lc_flip_negation(alg_expr_node* y) {
    // not of a relation in standard form.
    alg_expr_node* n = alg_and_to_not(y);
    return alg_eqn_standardize(n);
}

// Sorts one item into the four lists of an and or an or, named by context. Nested terms of the
// same connective are flattened, so p and (q and r) yields three items, while terms of the
// opposite connective stay whole in conn. A nonzero keep leaves plain inequalities in the form
// they came in.
void lc_separate_into(alg_expr_node* item, alg_expr_node** rel, alg_expr_node** conn, alg_expr_node** xr,
                   alg_expr_node** other, int context, int keep) {
    const uint8_t counter = context == TAG_AND ? TAG_OR : TAG_AND;
    if (item->tag == TAG_EQUAL && item->count == 2) {
        *rel = alg_append(*rel, alg_eqn_standardize(item));
    } else if (item->tag == TAG_NOT_EQUAL && item->count == 2) {
        *rel = alg_append(*rel, item);
    } else if (lc_is_chained(item)) {
        // A chain means "both halves hold". Under and the halves are therefore separate relations;
        // under or they must stay together as one and-term, or the disjunction would accept a
        // value that meets just one half.
        alg_expr_node *a, *b;
        lc_chain_halves(item, &a, &b);
        if (context == TAG_AND) {
            *rel = alg_append_inequality(*rel, a);
            *rel = alg_append_inequality(*rel, b);
        } else {
            *conn = alg_append(*conn, lc_binary(TAG_AND, a, b));
        }
    } else if (lc_is_inequality(item)) {
        *rel = alg_append_inequality(*rel, keep ? item : alg_eqn_standardize(item));
    } else if (item->tag == context && item->count == 2) {
        alg_expr_node *a, *b;
        alg_split_first_second(item, &a, &b);
        // Each nested term is gathered in fresh lists that are appended afterwards, so its items
        // stay together behind those already collected.
        alg_expr_node *r = lc_empty_list(), *c = lc_empty_list(), *x = lc_empty_list(), *o = lc_empty_list();
        lc_separate_into(a, &r, &c, &x, &o, context, keep);
        lc_separate_into(b, &r, &c, &x, &o, context, keep);
        alg_copy_elements_a_to_b(r, rel);
        alg_copy_elements_a_to_b(c, conn);
        alg_copy_elements_a_to_b(x, xr);
        alg_copy_elements_a_to_b(o, other);
    } else if (item->tag == counter && item->count == 2) {
        *conn = alg_append(*conn, item);
    } else if (item->tag == TAG_XOR && item->count == 2) {
        *xr = alg_append(*xr, item);
    } else if (item->tag == TAG_NOT && item->count == 1) {
        // Negations are pushed inwards until they meet a relation, which takes the opposite tag,
        // or something that cannot absorb them, which stays wrapped in not.
        alg_expr_node* y = alg_extract_first(item);
        if (lc_is_relation(y)) {
            alg_expr_node* n = lc_flip_negation(y);
            if (lc_is_inequality(n))
                *rel = alg_append_inequality(*rel, n);
            else
                *rel = alg_append(*rel, n);
        } else if (y->tag == TAG_NOT && y->count == 1) {
            lc_separate_into(alg_extract_first(y), rel, conn, xr, other, context, keep);
        } else if ((y->tag == TAG_AND || y->tag == TAG_OR || y->tag == TAG_XOR) && y->count == 2) {
            // De Morgan may turn the term into one of the current connective, so it is separated
            // again. Under and, not(p or q) becomes (not p) and (not q) and ends as two items in
            // other.
            lc_separate_into(alg_and_to_not(y), rel, conn, xr, other, context, keep);
        } else {
            *other = alg_append(*other, alg_create_unary_nonnumber(TAG_NOT, y));
        }
    } else {
        *other = alg_append(*other, item);
    }
}

// The real error among two judged operands (the first one's first), the
// other one freed; null when there is none.
alg_expr_node* lc_real_error(alg_expr_node* A, alg_expr_node* B) {
    if (is_real_error(A)) {
        alg_delete(B);
        return A;
    }
    if (is_real_error(B)) {
        alg_delete(A);
        return B;
    }
    return nullptr;
}

// One operand is not(y) with y the other.
bool lc_negation_pair(const alg_expr_node* A, const alg_expr_node* B) {
    return (A->tag == TAG_NOT && A->count == 1 && alg_check_same_type(A->first, B)) ||
           (B->tag == TAG_NOT && B->count == 1 && alg_check_same_type(B->first, A));
}

// The conjunction or disjunction of two prepared operands.
// Both operands (consumed) separated into the connective's four working
// lists, each without repeats.
void alg_logical_asm_and_or(alg_expr_node* A, alg_expr_node* B, int tag, int keep, alg_expr_node** rel,
                            alg_expr_node** conn, alg_expr_node** xr, alg_expr_node** other) {
    *rel = lc_empty_list();
    *conn = lc_empty_list();
    *xr = lc_empty_list();
    *other = lc_empty_list();
    // A goes in before B, so the operands' order carries over into the lists.
    lc_separate_into(A, rel, conn, xr, other, tag, keep);
    lc_separate_into(B, rel, conn, xr, other, tag, keep);
    *rel = alg_dup_remove_list(*rel);
    *conn = alg_dup_remove_list(*conn);
    *xr = alg_dup_remove_list(*xr);
    *other = alg_dup_remove_list(*other);
}

// Works for both connectives, with conj choosing the dual case at each step. Operands that are
// decided, neutral, equal or opposed are settled at once; the rest goes through the lists and the
// compression loop. Both operands are consumed on each path.
alg_expr_node* lc_combine(alg_expr_node* A, alg_expr_node* B, uint8_t tag, int keep) {
    const bool conj = tag == TAG_AND;
    // Errors are tested before truth values, so an error operand wins even over a false in an and.
    if (alg_expr_node* e = lc_real_error(A, B)) return e;
    // The deciding operand fixes the value: false and B is false, true or B is true. The node of A
    // is reused to carry it.
    if (conj ? (is_false(A) || is_false(B)) : (is_true(A) || is_true(B))) {
        alg_delete(B);
        return lc_truth(A, !conj);
    }
    if (conj ? is_true(A) : is_false(A)) {
        alg_delete(A);
        return B;
    }
    if (conj ? is_true(B) : is_false(B)) {
        alg_delete(B);
        return A;
    }
    if (alg_check_same_type(A, B)) {
        alg_delete(B);
        return A;
    }
    // y or not y is true. The matching contradiction under and has no shortcut here and is left to
    // the opposite check in the loop.
    if (!conj && lc_negation_pair(A, B)) {
        alg_delete(B);
        return lc_truth(A, true);
    }
    alg_expr_node *rel, *conn, *xr, *other;
    alg_logical_asm_and_or(A, B, tag, keep, &rel, &conn, &xr, &other);
    for (int pass = 0; pass < lc_kPassBudget; ++pass) {
        CASBreakCheck0();
        // Two opposed items in one list decide the connective: p and not p makes an and false, p
        // or not p makes an or true. Relations are not tested here, as the step on rel deals with
        // them.
        if (alg_opposite_check(conn) || alg_opposite_check(xr) || alg_opposite_check(other)) {
            alg_delete(conn);
            alg_delete(xr);
            alg_delete(other);
            return lc_truth(rel, !conj);
        }
        // A nonzero return means the relations alone settled the result, which is then the first
        // element of rel; the other lists no longer matter.
        if (conj ? alg_compress_eqn_and(&rel) : alg_compress_eqn_or(&rel)) {
            alg_delete(conn);
            alg_delete(xr);
            alg_delete(other);
            return alg_extract_first(rel);
        }
        bool changed = conj ? alg_compress_or_xor_others_and(&rel, &conn, &xr, &other)
                            : alg_compress_and_xor_others_or(&rel, &conn, &xr, &other, keep);
        // Compression can leave two equal items behind, so repeats are removed before the next
        // step compares items again.
        if (changed) {
            rel = alg_dup_remove_list(rel);
            conn = alg_dup_remove_list(conn);
            xr = alg_dup_remove_list(xr);
            other = alg_dup_remove_list(other);
        }
        // This step has three outcomes: 2 leaves the final answer as the first element of rel, 1
        // means the lists changed and another pass may find more, and otherwise nothing happened.
        const int r = conj ? alg_compress_eqn_or_xor_and(&rel, &conn, &xr, &other)
                           : alg_compress_eqn_and_xor_or(&rel, &conn, &xr, &other, keep);
        if (r == 2) {
            alg_delete(conn);
            alg_delete(xr);
            alg_delete(other);
            return alg_extract_first(rel);
        }
        if (r == 1) {
            changed = true;
            rel = alg_dup_remove_list(rel);
            conn = alg_dup_remove_list(conn);
            xr = alg_dup_remove_list(xr);
            other = alg_dup_remove_list(other);
        }
        if (!changed) break;
    }
    return alg_tagged_group(rel, conn, xr, other, tag);
}

} // namespace

alg_expr_node* alg_append_inequality(alg_expr_node* list, alg_expr_node* item) {
    // Tries to keep inequalities next to each other in the list, so an append is enough when the
    // last item already is one.
    if (list->count == 0 || lc_is_inequality(alg_last(list))) return alg_append(list, item);
    if (list->first->tag == TAG_EQUAL || list->first->tag == TAG_NOT_EQUAL) return alg_prepend(list, item);
    // The tail is lifted off down to the last inequality, and the new item goes right behind that
    // one: adding z < 3 to [y < 2, x = 1] gives [y < 2, z < 3, x = 1]. If the list holds no
    // inequality, everything is lifted and the item lands in second place.
    alg_expr_node* taken = lc_empty_list();
    while (list->count) {
        alg_expr_node* last = alg_list_pop_last(list);
        const bool inequality = lc_is_inequality(last);
        alg_prepend(taken, last);
        if (inequality) break;
    }
    if (taken->count) alg_append(list, alg_list_pop(taken));
    alg_append(list, item);
    while (taken->count) alg_append(list, alg_list_pop(taken));
    alg_delete(taken);
    return list;
}

// Brings a relation to the form "terms with unknowns, relation, constant" by subtracting the right
// side from the left. For 2x + 3 < x + 5 the difference is x - 2, the constant part moves over,
// and x < 2 results. Other expressions, and relations met inside an evalat, come back unchanged.
alg_expr_node* alg_eqn_standardize(alg_expr_node* rel) {
    if (!lc_is_relation(rel) || is_inside_evalat()) return rel;
    const uint8_t tag0 = rel->tag;
    alg_expr_node *l, *r;
    alg_split_first_second(rel, &l, &r);
    alg_expr_node* d = alg_expression_minus_expression(l, r);
    alg_expr_node *left, *right;
    if (d->tag == TAG_PLUS) {
        // What counts as constant depends on the difference: with symbols present it is a term
        // free of symbols, otherwise a term free of TAG_CONSTN.
        const bool S = lc_has_symbol(d);
        auto constant = [S](const alg_expr_node* t) {
            return S ? !lc_has_symbol(t) : !alg_type_is_present(t, TAG_CONSTN);
        };
        // rest collects the negated sum of the constant terms. Adding it to d cancels them on the
        // left, and the same value becomes the right side.
        alg_expr_node* rest =
            constant(d->first) ? alg_distribute(alg_minus_one(), alg_copy(d->first)) : alg_zero();
        for (int i = 2; i <= d->count; ++i)
            if (constant(alg_operand(d, i)))
                rest = alg_expression_minus_expression(rest, alg_copy(alg_operand(d, i)));
        left = alg_expression_plus_expression(d, alg_copy(rest));
        right = rest;
    } else if (lc_has_symbol(d) || alg_type_is_present2(d, TAG_CONST, TAG_CONSTN)) {
        left = d;
        right = alg_zero();
    } else {
        // A difference without unknowns goes to the right: 5 < 3 has the difference 2 and becomes
        // 0 < -2, which is just as false.
        left = alg_zero();
        right = alg_distribute(alg_minus_one(), d);
    }
    uint8_t tag = tag0;
    // The sign is read from the first factor of the leading term, and only when that term is a
    // product.
    const alg_expr_node* t = left->tag == TAG_PLUS && left->count ? left->first : left;
    if (t->tag == TAG_TIMES && t->count >= 1) {
        const alg_expr_node* c = t->first;
        alg_expr_node* zero = alg_zero();
        const bool negative = !alg_is_positive_real(c) && (alg_is_negative_real(c) || alg_expression_compare(c, zero) == 2);
        alg_delete(zero);
        // Multiplying both sides by -1 reverses an inequality, so the tag must change with them:
        // -2x < 6 becomes 2x > -6. The coefficient is not divided out.
        if (negative) {
            left = alg_distribute(alg_minus_one(), left);
            right = alg_distribute(alg_minus_one(), right);
            tag = static_cast<uint8_t>(alg_flip_inequality_tag(tag));
        }
    }
    return lc_binary(tag, left, right);
}

// Works bottom-up and edits the links in place. A chained relation is not standardized as a whole,
// but its inner half has been by then, so chains should be split beforehand, as
// alg_judge_result_check does.
alg_expr_node* alg_eqn_standardize_map(alg_expr_node* x) {
    if (!x || x->tag < TAG_RATIONAL || alg_is_leaf(x)) return x;
    x->first = alg_eqn_standardize_map(x->first);
    for (alg_link_node* c = x->rest; c; c = c->next) c->operand = alg_eqn_standardize_map(c->operand);
    return lc_is_relation(x) && !lc_is_chained(x) ? alg_eqn_standardize(x) : x;
}

// Rewrites a chain as an and of two plain inequalities, with the middle copied since both halves
// need it: 1 < x < 5 becomes (1 < x) and (x < 5). Unlike lc_chain_halves it leaves the halves
// unstandardized.
alg_expr_node* alg_break_unioned_inequalities(alg_expr_node* x) {
    if (!x || x->tag < TAG_RATIONAL || alg_is_leaf(x)) return x;
    x->first = alg_break_unioned_inequalities(x->first);
    for (alg_link_node* c = x->rest; c; c = c->next) c->operand = alg_break_unioned_inequalities(c->operand);
    if (!lc_is_chained(x)) return x;
    alg_expr_node *l, *r;
    const uint8_t tag = x->tag;
    alg_split_first_second(x, &l, &r);
    if (lc_is_inequality(l)) {
        alg_expr_node* second = lc_binary(tag, alg_copy(alg_operand(l, 2)), r);
        return lc_binary(TAG_AND, l, second);
    }
    alg_expr_node* first = lc_binary(tag, l, alg_copy(r->first));
    return lc_binary(TAG_AND, first, r);
}

// Negates x, which it consumes, by pushing the negation as far in as the node allows. Relations
// just change their tag in place; whatever has no rule, or an unexpected operand count, is wrapped
// in not.
alg_expr_node* alg_and_to_not(alg_expr_node* x) {
    if (!x) return x;
    switch (x->tag) {
    case TAG_EQUAL: x->tag = TAG_NOT_EQUAL; return x;
    case TAG_NOT_EQUAL: x->tag = TAG_EQUAL; return x;
    case TAG_LESS: x->tag = TAG_GREATER_EQUAL; return x;
    case TAG_GREATER: x->tag = TAG_LESS_EQUAL; return x;
    case TAG_LESS_EQUAL: x->tag = TAG_GREATER; return x;
    case TAG_GREATER_EQUAL: x->tag = TAG_LESS; return x;
    case TAG_AND:
    case TAG_OR: {
        if (x->count != 2) break;
        const uint8_t other = x->tag == TAG_AND ? TAG_OR : TAG_AND;
        alg_expr_node *a, *b;
        alg_split_first_second(x, &a, &b);
        return lc_binary(other, alg_and_to_not(a), alg_and_to_not(b));
    }
    case TAG_NOT:
        if (x->count == 1) return alg_extract_first(x);
        break;
    case TAG_XOR: {
        if (x->count != 2) break;
        alg_expr_node *a, *b;
        alg_split_first_second(x, &a, &b);
        // Negating one side negates the whole xor; negating both would cancel out. A side that
        // already carries a not is preferred because the two negations vanish: not(p xor not q)
        // becomes p xor q.
        if (a->tag == TAG_NOT || b->tag != TAG_NOT) return lc_binary(TAG_XOR, alg_and_to_not(a), b);
        return lc_binary(TAG_XOR, a, alg_and_to_not(b));
    }
    case TAG_TRUE: return lc_truth(x, false);
    case TAG_FALSE: return lc_truth(x, true);
    case TAG_ERROR: {
        // Truth values held as error nodes swap, 296 for 297 and back. Undefined is wrapped in
        // not, and other errors pass through untouched so that they still reach the caller.
        const int c = connective::error_code(x);
        if (c == 296 || c == 297) return lc_truth(x, c == 297);
        if (c == 251) return alg_create_unary_nonnumber(TAG_NOT, x);
        return x;
    }
    default: break;
    }
    return alg_create_unary_nonnumber(TAG_NOT, x);
}

alg_expr_node* alg_apply_not_first(alg_expr_node* x) {
    // A double negation is removed without judging the operand; otherwise it is judged first, so
    // that a decidable one ends as a plain truth value.
    if (x->tag == TAG_NOT && x->count == 1) return alg_extract_first(x);
    return alg_and_to_not(alg_judge_result_check(x));
}

alg_expr_node* alg_apply_and(alg_expr_node* a, alg_expr_node* b) {
    return lc_combine(alg_judge_result_check(a), alg_judge_result_check(b), TAG_AND, 0);
}

alg_expr_node* alg_apply_or(alg_expr_node* a, alg_expr_node* b) {
    return lc_combine(alg_judge_result_check(a), alg_judge_result_check(b), TAG_OR, 0);
}

// The nosol variants prepare their operands with alg_nosol_check instead of judging them.
alg_expr_node* alg_apply_and_nosol(alg_expr_node* a, alg_expr_node* b) {
    return lc_combine(alg_nosol_check(a), alg_nosol_check(b), TAG_AND, 0);
}

alg_expr_node* alg_apply_or_nosol(alg_expr_node* a, alg_expr_node* b) {
    // The final 1 is keep: inequalities enter the lists without being standardized, and the
    // compression steps for or receive the same flag.
    return lc_combine(alg_nosol_check(a), alg_nosol_check(b), TAG_OR, 1);
}

// Not with two operands is the negation of their conjunction.
alg_expr_node* alg_apply_not(alg_expr_node* a, alg_expr_node* b) { return alg_and_to_not(alg_apply_and(a, b)); }

alg_expr_node* alg_apply_xor(alg_expr_node* a, alg_expr_node* b) {
    alg_expr_node* A = alg_judge_result_check(a);
    alg_expr_node* B = alg_judge_result_check(b);
    if (alg_expr_node* e = lc_real_error(A, B)) return e;
    // True xor B is not B, while a false operand, handled below, drops out and leaves the other
    // one unchanged.
    if (is_true(A)) {
        alg_delete(A);
        return alg_and_to_not(B);
    }
    if (is_true(B)) {
        alg_delete(B);
        return alg_and_to_not(A);
    }
    if (is_false(A)) {
        alg_delete(A);
        return B;
    }
    if (is_false(B)) {
        alg_delete(B);
        return A;
    }
    if (alg_check_same_type(A, B)) {
        alg_delete(B);
        return lc_truth(A, false);
    }
    if (lc_negation_pair(A, B)) {
        alg_delete(B);
        return lc_truth(A, true);
    }
    // From here on the value is the xor of the items in the five lists, negated when parity is
    // odd. A step that strips or creates a negation must account for it in parity.
    int parity = 0;
    alg_expr_node* lists = alg_logical_asm_xor(A, B, &parity);
    // Anything but a list of five is an error from the separation and is passed on as the result.
    if (lists->tag != TAG_LIST || lists->count != 5) return lists;
    alg_expr_node* rel = alg_list_pop(lists);
    alg_expr_node* range = alg_list_pop(lists);
    alg_expr_node* ands = alg_list_pop(lists);
    alg_expr_node* ors = alg_list_pop(lists);
    alg_expr_node* other = alg_list_pop(lists);
    alg_delete(lists);
    auto removePairs = [&] {
        // An equal pair cancels to false and disappears, while y xor not y is true and leaves a
        // negation behind, hence the addition to parity. Relations and ranges are left to
        // alg_compress_eqn_xor.
        parity += alg_dup_opp_remove_list(&ands) + alg_dup_opp_remove_list(&ors) + alg_dup_opp_remove_list(&other);
    };
    for (int budget = lc_kPassBudget;;) {
        CASBreakCheck0();
        alg_compress_eqn_xor(&rel, &range, &parity);
        bool changed = false;
        if (alg_compress_and_or_others_xor(&rel, &range, &ands, &ors, &other, &parity)) {
            changed = true;
            removePairs();
        }
        if (alg_compress_eqn_and_or_xor(&rel, &range, &ands, &ors, &other, &parity)) {
            changed = true;
            removePairs();
        }
        parity %= 2;
        if (changed) {
            alg_compress_eqn_xor(&rel, &range, &parity);
            parity %= 2;
            // A change may open further merges, so the loop restarts while budget remains; once it
            // is spent, control falls through to finish with the lists as they are.
            if (--budget > 0) continue;
        } else {
            --budget;
        }
        // With no items left, parity alone is the value: odd means true. The empty other list is
        // reused as the node that carries it.
        if (!rel->count && !range->count && !ands->count && !ors->count && !other->count) {
            for (alg_expr_node* l : {rel, range, ands, ors}) alg_delete(l);
            return lc_truth(other, parity != 0);
        }
        if (parity == 0) return alg_tagged_group2(rel, range, ands, ors, other);
        // An odd number of negations is owed: one item takes it.
        alg_expr_node* e = alg_reverse_xor(&rel, &range, &ands, &ors, &other);
        // Null means the negation was stored directly in one of the lists, so nothing is owed any
        // more.
        if (!e) return alg_tagged_group2(rel, range, ands, ors, other);
        // The negated item may now be of another kind or hold negations of its own. It is sorted
        // in again, its count becomes the new parity, and the loop goes round once more.
        parity = alg_logical_separate_xor(e, &rel, &range, &ands, &ors, &other) % 2;
        if (budget <= 0) {
            alg_expr_node* r = alg_tagged_group2(rel, range, ands, ors, other);
            // Out of budget with a negation still owed, it is written as a not around the whole
            // result instead of being lost.
            return parity ? alg_create_unary_nonnumber(TAG_NOT, r) : r;
        }
    }
}

// Sorts an xor operand into the five lists and returns how many negations were taken off it, of
// which the callers use the parity. For (not y) xor true, y goes to other and both parts count 1;
// the sum 2 is even, so the value is y.
int alg_logical_separate_xor(alg_expr_node* item, alg_expr_node** rel, alg_expr_node** range, alg_expr_node** ands,
                             alg_expr_node** ors, alg_expr_node** other) {
    if (item->tag == TAG_EQUAL || item->tag == TAG_NOT_EQUAL) {
        // An equation node with another operand count falls through to other at the end.
        if (item->count == 2) {
            *rel = alg_append(*rel, alg_eqn_standardize(item));
            return 0;
        }
    } else if (lc_is_chained(item)) {
        alg_expr_node *first, *second;
        lc_chain_halves(item, &first, &second);
        *range = alg_append_inequality(*range, lc_binary(TAG_AND, first, second));
        return 0;
    } else if (lc_is_inequality(item)) {
        *rel = alg_append_inequality(*rel, alg_eqn_standardize(item));
        return 0;
    } else if ((item->tag == TAG_AND || item->tag == TAG_OR) && item->count == 2) {
        // The range test comes before the tag, so an and or an or that qualifies as a range in one
        // variable joins the chains there.
        alg_expr_node** to = alg_is_one_var_range(item) ? range : item->tag == TAG_AND ? ands : ors;
        *to = alg_append(*to, item);
        return 0;
    } else if (item->tag == TAG_NOT && item->count == 1) {
        return alg_logical_separate_xor(alg_extract_first(item), rel, range, ands, ors, other) + 1;
    } else if (item->tag == TAG_XOR && item->count == 2) {
        alg_expr_node *y, *z;
        alg_split_first_second(item, &y, &z);
        // Counted in a statement of its own so that the items of y are stored before those of z;
        // within a single sum the order of the two calls would be unspecified.
        const int n = alg_logical_separate_xor(y, rel, range, ands, ors, other);
        return n + alg_logical_separate_xor(z, rel, range, ands, ors, other);
    } else if (is_true(item)) {
        alg_delete(item);
        return 1;
    } else if (is_false(item)) {
        alg_delete(item);
        return 0;
    }
    *other = alg_append(*other, item);
    return 0;
}

alg_expr_node* alg_logical_asm_xor(alg_expr_node* a, alg_expr_node* b, int* parity) {
    if (!a || !b) {
        alg_delete(a);
        alg_delete(b);
        // Returned instead of the five lists; alg_apply_xor recognises it by its shape.
        return alg_make_error_expression(alg_one(), 251);
    }
    alg_expr_node *rel = lc_empty_list(), *range = lc_empty_list(), *ands = lc_empty_list(), *ors = lc_empty_list(),
                  *other = lc_empty_list();
    *parity += alg_logical_separate_xor(a, &rel, &range, &ands, &ors, &other);
    *parity += alg_logical_separate_xor(b, &rel, &range, &ands, &ors, &other);
    *parity += alg_dup_opp_remove_list(&ands) + alg_dup_opp_remove_list(&ors) + alg_dup_opp_remove_list(&other);
    *parity %= 2;
    // alg_apply_xor pops the lists in exactly this order, so the two must be changed together.
    alg_expr_node* lists = lc_empty_list();
    for (alg_expr_node* l : {rel, range, ands, ors, other}) alg_append(lists, l);
    return lists;
}

// Picks one item to absorb the owed negation. Null means it was put back in place; a returned
// expression has left the lists and must be separated again by the caller. Terms that already
// contain a not come first, since the negation removes it, then relations, which just change their
// tag.
alg_expr_node* alg_reverse_xor(alg_expr_node** rel, alg_expr_node** range, alg_expr_node** ands,
                               alg_expr_node** ors, alg_expr_node** other) {
    // A term with a negated operand takes the negation by de Morgan:
    // not(not y and s) = y or not s.
    for (alg_expr_node* terms : {*ands, *ors}) {
        const bool conj = terms == *ands;
        for (int i = 1; i <= terms->count; ++i) {
            const alg_expr_node* t = alg_operand(terms, i);
            if (t->count != 2) continue;
            const bool firstNot = t->first->tag == TAG_NOT && t->first->count == 1;
            const bool secondNot = alg_operand(t, 2)->tag == TAG_NOT && alg_operand(t, 2)->count == 1;
            if (!firstNot && !secondNot) continue;
            alg_expr_node* taken = connective::take(terms, i);
            alg_expr_node *p, *q;
            alg_split_first_second(taken, &p, &q);
            if (firstNot) {
                p = alg_extract_first(p);
                q = alg_and_to_not(q);
            } else {
                p = alg_and_to_not(p);
                q = alg_extract_first(q);
            }
            // The term is rebuilt through the full connective, so it may come back simplified or
            // as another kind of item, which is why it is returned and not stored.
            return conj ? alg_apply_or(p, q) : alg_apply_and(p, q);
        }
    }
    if ((*rel)->count) {
        *rel = alg_append(*rel, alg_and_to_not(alg_list_pop(*rel)));
        return nullptr;
    }
    // A negated range changes its connective: not(x > 1 and x < 5) is x <= 1 or x >= 5, so it has
    // to be sorted again.
    if ((*range)->count) return alg_and_to_not(alg_list_pop(*range));
    if ((*other)->count) {
        *other = alg_append(*other, alg_and_to_not(alg_list_pop(*other)));
        return nullptr;
    }
    if ((*ands)->count) return alg_and_to_not(alg_list_pop(*ands));
    if ((*ors)->count) return alg_and_to_not(alg_list_pop(*ors));
    *other = alg_append(*other, lc_truth(alg_one(), true));
    // With five empty lists there is nothing to negate, and the owed negation is stored as a plain
    // true.
    return nullptr;
}

alg_expr_node* alg_tagged_group2(alg_expr_node* rel, alg_expr_node* range, alg_expr_node* ands, alg_expr_node* ors,
                                 alg_expr_node* other) {
    alg_expr_node* acc = nullptr;
    for (alg_expr_node* list : {rel, range, ands, ors, other}) {
        // Required by the call but not read: no single item decides an xor, so
        // alg_tagged_group_one does not set it for this tag.
        bool absorbed = false;
        alg_expr_node* g = alg_tagged_group_one(list, TAG_XOR, &absorbed);
        if (g) acc = acc ? lc_binary(TAG_XOR, acc, g) : g;
    }
    return acc ? acc : alg_make_error_expression(alg_one(), 251);
}

void alg_logical_separate_and_or(alg_expr_node* item, alg_expr_node** rel, alg_expr_node** conn,
                                 alg_expr_node** xr, alg_expr_node** other, int context, int keep) {
    lc_separate_into(item, rel, conn, xr, other, context, keep);
}

alg_expr_node* alg_tagged_group(alg_expr_node* rel, alg_expr_node* conn, alg_expr_node* xr, alg_expr_node* other,
                                int tag) {
    alg_expr_node* lists[4] = {rel, conn, xr, other};
    alg_expr_node* acc = nullptr;
    for (int i = 0; i < 4; ++i) {
        bool absorbed = false;
        alg_expr_node* g = alg_tagged_group_one(lists[i], tag, &absorbed);
        // The list was consumed by the call above; clearing the entry leaves no stale pointer in
        // the array.
        lists[i] = nullptr;
        // A deciding item overrides what has been gathered so far and the lists not yet reached,
        // so both are freed and the item is the whole result.
        if (absorbed) {
            alg_delete(acc);
            for (int j = i + 1; j < 4; ++j) alg_delete(lists[j]);
            return g;
        }
        if (g) acc = acc ? lc_binary(static_cast<uint8_t>(tag), acc, g) : g;
    }
    return acc ? acc : alg_make_error_expression(alg_one(), 251);
}

alg_expr_node* alg_apply_logical(alg_expr_node* node) {
    if (!node) return node;
    // Strings and matrices have no truth value, so one found at any depth makes the whole node an
    // error.
    if (alg_type_is_present2(node, TAG_STRING, TAG_MATRIX)) return alg_make_error_expression(node, 43);
    if (node->tag == TAG_NOT && node->count == 1) {
        if (node->first->tag == TAG_LIST) return alg_unary_apply_to_list(node);
        return alg_apply_not_first(alg_extract_first(node));
    }
    if (node->count != 2) return node;
    // Lists are handled before the node is split, because the element-wise application needs the
    // connective node intact. One list operand is enough to trigger it.
    if (node->first->tag == TAG_LIST || alg_operand(node, 2)->tag == TAG_LIST)
        return alg_binary_apply_to_list(node, TAG_LIST);
    const uint8_t tag = node->tag;
    alg_expr_node *a, *b;
    alg_split_first_second(node, &a, &b);
    switch (tag) {
    case TAG_AND: return alg_apply_and(a, b);
    case TAG_OR: return alg_apply_or(a, b);
    case TAG_XOR: return alg_apply_xor(a, b);
    case TAG_NOT: return alg_apply_not(a, b);
    default: alg_delete(b); return a;
    }
}
