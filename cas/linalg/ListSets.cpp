/*
 * Lists serve here as sets, either ascending or in order of arrival. Sorted insertion asks
 * set_place where the new member belongs relative to each old one, with an order of its own for
 * equations that share a left side. Membership, intersection and curtailing rely on alg_compare
 * and stop at the first greater member, so their sets must ascend by it. The unsorted functions
 * compare against the members one by one until a match or the end.
 */
#include "cas/linalg/ListSets.h"

#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"

namespace {

// The answer is about the new element: Before means it belongs in front of the member it was
// compared with.
enum class Place { Before, After, Duplicate };

// The relation must have a second operand, since its cell is read unchecked.
const alg_expr_node* set_right_side(const alg_expr_node* relation) { return relation->rest->operand; }

// Where x goes relative to the member e.
Place set_place(const alg_expr_node* e, const alg_expr_node* x) {
    // Equations with the same left side are ordered by their right sides, those without a complex
    // part first. Against the member x = 2, a new x = 1 makes the comparison 1 and goes before it.
    if (e->tag == TAG_EQUAL && x->tag == TAG_EQUAL && alg_are_same(e->first, x->first)) {
        const alg_expr_node* er = set_right_side(e);
        const alg_expr_node* xr = set_right_side(x);
        const bool eComplex = alg_type_is_present(er, TAG_COMPLEX);
        const bool xComplex = alg_type_is_present(xr, TAG_COMPLEX);
        if (!eComplex && xComplex) return Place::After;
        if (eComplex && !xComplex) return Place::Before;
        const int order = alg_compare_algebraic(er, xr);
        if (order == 1) return Place::Before;
        // Any result other than 1 or 0 counts as after.
        if (order != 0) return Place::After;
        // Right sides that compare as 0 but differ in structure fall through to the general order
        // below.
        if (alg_are_same(er, xr)) return Place::Duplicate;
    }
    const int order = alg_compare(e, x);
    if (order > 0) return Place::Before;
    return order == 0 ? Place::Duplicate : Place::After;
}

// An equation does not go in front of the non-strict inequality of the
// same two sides, nor beside a structurally equal member anywhere.
bool set_may_place(const alg_expr_node* set, const alg_expr_node* x, const alg_expr_node* member) {
    // The whole set is searched, as an equal member may sit further on than the place found.
    if (alg_is_member(x, set)) return false;
    if (x->tag == TAG_EQUAL && (member->tag == TAG_LESS_EQUAL || member->tag == TAG_GREATER_EQUAL) &&
        alg_compare(x->first, member->first) == 0 && alg_compare(set_right_side(x), set_right_side(member)) == 0)
        return false;
    return true;
}

// The membership scan: the set ascends, so a greater member ends it.
bool set_scan(const alg_expr_node* set, const alg_expr_node* x) {
    if (set->count == 0) return false;
    alg_expr_node* op = nullptr;
    const alg_link_node* cell = alg_list_first(set, &op);
    for (;;) {
        // The operand is tested before the null cell is looked at, so the last member is not
        // missed.
        const int order = alg_compare(op, x);
        if (order == 0) return true;
        if (order > 0 || !cell) return false;
        cell = alg_list_next(cell, &op);
    }
}

} // namespace

alg_expr_node* alg_sorted_list_add(alg_expr_node* set, alg_expr_node* x) {
    if (!set || !x) return set;
    if (set->count == 0) return alg_append(set, x);
    // Operand 1 has no cell, so it is compared apart from the loop and an insertion before it is a
    // prepend.
    switch (set_place(set->first, x)) {
    case Place::Duplicate:
        alg_delete(x);
        return set;
    case Place::Before:
        if (set_may_place(set, x, set->first)) return alg_prepend(set, x);
        alg_delete(x);
        return set;
    case Place::After:
        break;
    }
    // The cell before the current one, null while operand 2 is compared; the insertion then makes
    // x the new operand 2. Adding 5 to {1, 4, 6} passes 1 and 4, stops at 6 and links 5 after the
    // cell of 4.
    alg_link_node* previous = nullptr;
    for (alg_link_node* cell = set->rest; cell; previous = cell, cell = cell->next) {
        const Place place = set_place(cell->operand, x);
        if (place == Place::After) continue;
        if (place == Place::Before && set_may_place(set, x, cell->operand)) alg_list_insert_after(set, previous, x);
        else alg_delete(x);
        return set;
    }
    // Each member answered After, so x belongs at the end.
    return alg_append(set, x);
}

int alg_sorted_list_contains(const alg_expr_node* set, const alg_expr_node* x) { return set_scan(set, x) ? 1 : 0; }

alg_expr_node* alg_sorted_list_common_element(const alg_expr_node* a, const alg_expr_node* b) {
    if (a->count == 0 || b->count == 0) return nullptr;
    alg_expr_node* op = nullptr;
    const alg_link_node* cell = alg_list_first(a, &op);
    for (;;) {
        // The caller gets a copy of its own, and both sets stay untouched. Only b has to ascend;
        // the order of a decides which common member is found first.
        if (set_scan(b, op)) return alg_copy(op);
        if (!cell) return nullptr;
        cell = alg_list_next(cell, &op);
    }
}

alg_expr_node* alg_sorted_list_intersection(alg_expr_node* a, alg_expr_node* b) {
    if (a->count == 0) {
        alg_delete(b);
        return a;
    }
    if (b->count == 0) {
        alg_delete(a);
        return b;
    }
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* op = nullptr;
    const alg_link_node* cell = alg_list_first(a, &op);
    for (;;) {
        // Matches are appended in the order of a, so the result ascends when a does.
        if (set_scan(b, op)) alg_append(out, alg_copy(op));
        if (!cell) break;
        cell = alg_list_next(cell, &op);
    }
    alg_delete(a);
    alg_delete(b);
    return out;
}

alg_expr_node* alg_curtail_sorted_list(alg_expr_node* set, alg_expr_node* bound) {
    if (set->count == 0) {
        alg_delete(bound);
        return set;
    }
    // The first member is the smallest, so if it exceeds the bound nothing remains.
    if (alg_compare(set->first, bound) > 0) {
        alg_delete(set);
        alg_delete(bound);
        return alg_create_tagged(TAG_LIST, 0);
    }
    // The number of members ahead of the current cell. With {1, 3, 5, 8} and the bound 5 it has
    // reached 3 when 8 is met, and that becomes the new count; a member equal to the bound stays.
    int kept = 1;
    alg_link_node* previous = nullptr;
    for (alg_link_node* cell = set->rest; cell; previous = cell, cell = cell->next, ++kept) {
        if (alg_compare(cell->operand, bound) <= 0) continue;
        // The tail is freed from this cell on, so the link leading to it must be cleared and the
        // count lowered to match.
        alg_delete_rest(cell);
        if (previous) previous->next = nullptr;
        else set->rest = nullptr;
        set->count = static_cast<uint16_t>(kept);
        break;
    }
    alg_delete(bound);
    return set;
}

alg_expr_node* alg_unsorted_list_add(alg_expr_node* set, alg_expr_node* x) {
    if (set->count > 0) {
        alg_expr_node* op = nullptr;
        const alg_link_node* cell = alg_list_first(set, &op);
        for (;;) {
            // Equality is a comparison of 0, and the member already present is the one kept.
            if (alg_compare(op, x) == 0) {
                alg_delete(x);
                return set;
            }
            if (!cell) break;
            cell = alg_list_next(cell, &op);
        }
    }
    return alg_append(set, x);
}

alg_expr_node* alg_unsorted_list_union(alg_expr_node* a, alg_expr_node* b) {
    if (!b) return a;
    if (!a) return b;
    // b is returned as it stands, without a search for repeats inside it.
    if (a->count == 0) {
        alg_delete(a);
        return b;
    }
    while (b->count > 0) a = alg_unsorted_list_add(a, alg_list_pop(b));
    // Its operands have all been popped and handed on, so only the empty node is left to free.
    // Popping from the front keeps their order: {3, 1} with {1, 2} gives {3, 1, 2}.
    alg_delete(b);
    return a;
}
