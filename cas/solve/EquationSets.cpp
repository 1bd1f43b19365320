/*
 * Simplifies logical combinations of relations and other terms after their operands have been
 * sorted into working lists by kind. A rule of logic joins two items, both leave their lists, and
 * the replacement goes back through a separating function that sorts it again. Functions that set
 * terms against items or relations return after one rewrite, since list positions no longer hold,
 * while those that merge relations among themselves run until nothing more combines. The and and
 * or contexts share one body of dual rules; xor has its own lists and a running count of true
 * operands.
 */
#include "cas/solve/EquationSets.h"

#include <initializer_list>

#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/ConnectiveItems.h"
#include "cas/solve/Connectives.h"
#include "cas/solve/RelationInclusion.h"

namespace {

using connective::is_not;
using connective::is_relation;
using connective::is_term;

bool es_same(const alg_expr_node* a, const alg_expr_node* b) { return alg_check_same_type(a, b) != 0; }

alg_expr_node* es_neg(const alg_expr_node* x) { return alg_and_to_not(alg_copy(x)); }

// The negation of x is the same item as y.
bool es_neg_same(const alg_expr_node* x, const alg_expr_node* y) {
    alg_expr_node* n = es_neg(x);
    const bool same = es_same(n, y);
    alg_delete(n);
    return same;
}

// c is not(x) with x the same as y.
bool es_not_of(const alg_expr_node* c, const alg_expr_node* y) { return is_not(c) && es_same(c->first, y); }

// Any index but 1 reads the second operand, so callers can write 3 - side for the partner of an
// operand.
const alg_expr_node* es_op(const alg_expr_node* t, int i) { return i == 1 ? t->first : alg_operand(t, 2); }

// {a1, a2} the same as {b1, b2} in either order.
bool es_same_pair(const alg_expr_node* a, const alg_expr_node* b) {
    return (es_same(a->first, b->first) && es_same(es_op(a, 2), es_op(b, 2))) ||
           (es_same(a->first, es_op(b, 2)) && es_same(es_op(a, 2), b->first));
}

// {a1, a2} the same as {not b1, not b2} in either order.
bool es_same_negated_pair(const alg_expr_node* a, const alg_expr_node* b) {
    return (es_neg_same(b->first, a->first) && es_neg_same(es_op(b, 2), es_op(a, 2))) ||
           (es_neg_same(b->first, es_op(a, 2)) && es_neg_same(es_op(b, 2), a->first));
}

// The code tells how a and b relate, as the callers here read it: 1 when the conjunction is false,
// 2 when a implies b, 4 when b implies a, 3 when both hold, and 0 when the pair stays as it is. So
// x > 5 against x > 3 is a case of 2. The combined tree passes to the caller if asked for and is
// freed here otherwise.
int es_and_code(const alg_expr_node* a, const alg_expr_node* b, alg_expr_node** combined = nullptr) {
    int code = 0;
    alg_expr_node* c = alg_eqn_and_false_inclution_check(a, b, &code);
    if (combined) *combined = c;
    else alg_delete(c);
    return code;
}
// The same numbers for the disjunction: 1 now means that a or b is true, while 2 and 4 keep their
// direction. Thus x > 3 against x > 5 is a case of 4, with x > 3 as the result.
int es_or_code(const alg_expr_node* a, const alg_expr_node* b, alg_expr_node** combined = nullptr) {
    int code = 0;
    alg_expr_node* c = alg_eqn_or_true_inclution_check(a, b, &code);
    if (combined) *combined = c;
    else alg_delete(c);
    return code;
}

// a and b complementary: not(x) against x, two relations whose conjunction
// is false and disjunction true, or two xor terms that share one operand
// and have complementary others.
bool es_complementary(const alg_expr_node* a, const alg_expr_node* b) {
    if (is_not(a) && alg_compare(a->first, b) == 0) return true;
    if (is_not(b) && alg_compare(b->first, a) == 0) return true;
    if (es_not_of(a, b) || es_not_of(b, a)) return true;
    // Both tests are needed. x < 1 and x > 5 exclude each other but leave a gap, x < 5 and x > 1
    // cover everything but overlap; x < 2 and x >= 2 pass both.
    if (is_relation(a) && is_relation(b)) return es_and_code(a, b) == 1 && es_or_code(a, b) == 1;
    if (is_term(a, TAG_XOR) && is_term(b, TAG_XOR)) {
        // Negating one operand of an xor negates the whole, so a xor b and a xor not b are
        // opposites. The shared operand may sit on either side of each term.
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j)
                if (es_same(es_op(a, i), es_op(b, j)) && es_complementary(es_op(a, 3 - i), es_op(b, 3 - j))) return true;
    }
    return false;
}

alg_expr_node* es_take(alg_expr_node* list, int i) { return connective::take(list, i); }

// The two operands of a connective term (consumed).
void es_split(alg_expr_node* term, alg_expr_node** a, alg_expr_node** b) { alg_split_first_second(term, a, b); }

// Both a relation or range x and the range y concern the same variable.
bool es_ranges_on_one_variable(const alg_expr_node* x, const alg_expr_node* y) {
    if (!alg_is_one_var_range(y)) return false;
    // The variable is taken from the range and the other item is measured against it, so t > 1
    // goes with (t < 0 or t > 5) but not with a range in u.
    const alg_expr_node* v = alg_get_first_eqn_var(y);
    if (is_relation(x)) return alg_check_all_eqn_with_var(x, v) != 0;
    return alg_is_one_var_range(x) && alg_are_same(alg_get_first_eqn_var(x), v);
}

// Merges relations two at a time until no pair combines. It returns 1 only when the whole list is
// decided, and the list then holds just that value: false for and, true for or. With x > 3, x > 5
// and y < 1 in an and, the first two merge into x > 5 and two items remain.
int es_compress_pairs(alg_expr_node** rel, bool conjunction) {
    for (bool restart = true; restart;) {
        restart = false;
        alg_expr_node* r = *rel;
        for (int i = 1; i <= r->count && !restart; ++i)
            for (int j = 1; j <= r->count && !restart; ++j) {
                // The inner loop starts at 1, not i + 1, so each pair is offered in both orders
                // and a rule that is recognised in one order only would still be found.
                if (i == j) continue;
                alg_expr_node* combined = nullptr;
                const int code = conjunction ? es_and_code(alg_operand(r, i), alg_operand(r, j), &combined)
                                             : es_or_code(alg_operand(r, i), alg_operand(r, j), &combined);
                if (code == 1) {
                    alg_delete(r);
                    *rel = alg_create_unary(TAG_LIST, combined);
                    return 1;
                }
                if (code >= 2) {
                    // The later position goes first, since taking an item shifts those behind it:
                    // for i = 1 and j = 3 the order is 3, then 1.
                    alg_delete(es_take(r, i > j ? i : j));
                    alg_delete(es_take(r, i > j ? j : i));
                    alg_append(r, combined);
                    // Each merge leaves the list one item shorter, so the restarts come to an end.
                    restart = true;
                } else {
                    alg_delete(combined);
                }
            }
    }
    return 0;
}

// The four working lists of an and / or evaluation.
struct es_AndOr {
    alg_expr_node** rel;
    alg_expr_node** conn;
    alg_expr_node** xr;
    alg_expr_node** other;
    int context;
    int keep;
    bool conj() const { return context == TAG_AND; }
    // Consumes the item. The lists are passed by address and may be replaced, so list pointers
    // read earlier must not be used after this call.
    void put_back(alg_expr_node* item) const { alg_logical_separate_and_or(item, rel, conn, xr, other, context, keep); }
    // Applies the connective of the context itself, while meet applies the other one. Distribution
    // is then a meet of joins in either context: in an and, (a or b) and c becomes (a and c) or (b
    // and c).
    alg_expr_node* join(alg_expr_node* a, alg_expr_node* b) const {
        return conj() ? alg_apply_and(a, b) : alg_apply_or(a, b);
    }
    alg_expr_node* meet(alg_expr_node* a, alg_expr_node* b) const {
        return conj() ? alg_apply_or(a, b) : alg_apply_and(a, b);
    }
};

// Terms of the other connective against xor terms and other items, and two
// ranges on one variable distributed (the rules of both contexts, dual to
// each other).
int es_terms_against_items(const es_AndOr& L) {
    // In an and these terms are ors, in an or they are ands, and each rule below is read with that
    // swap. Every rewrite is followed by a return because the lists read here may have changed.
    alg_expr_node* C = *L.conn;
    alg_expr_node* X = *L.xr;
    alg_expr_node* O = *L.other;
    // (a or b) and (a xor b) = a xor b; (a and b) or (a xor b) = a or b.
    for (int i = 1; i <= C->count; ++i)
        for (int j = 1; j <= X->count; ++j) {
            if (!is_term(alg_operand(C, i), L.conj() ? TAG_OR : TAG_AND) || !is_term(alg_operand(X, j), TAG_XOR) ||
                !es_same_pair(alg_operand(C, i), alg_operand(X, j)))
                continue;
            alg_expr_node* e = es_take(C, i);
            // In an and the or term adds nothing to the stricter xor, so it alone is dropped. In
            // an or both terms go and their operands become separate members.
            if (L.conj()) {
                alg_delete(e);
                return 1;
            }
            alg_delete(es_take(X, j));
            alg_expr_node *a, *b;
            es_split(e, &a, &b);
            L.put_back(a);
            L.put_back(b);
            return 1;
        }
    // Absorption: a and (a or b) = a; complements: a and (not a or b) = a and b.
    for (int i = 1; i <= C->count; ++i) {
        const alg_expr_node* d = alg_operand(C, i);
        if (d->count != 2) continue;
        // Relations are tried as well as other items, since either kind can repeat or negate an
        // operand of the term.
        for (const alg_expr_node* list : {O, *L.rel}) {
            for (int j = 1; j <= list->count; ++j) {
                const alg_expr_node* c = alg_operand(list, j);
                if (es_same(c, d->first) || es_same(c, es_op(d, 2))) {
                    alg_delete(es_take(C, i));
                    return 1;
                }
                for (int side = 1; side <= 2; ++side) {
                    if (!es_complementary(c, es_op(d, side))) continue;
                    alg_expr_node *a, *b;
                    es_split(es_take(C, i), &a, &b);
                    // The half opposite to c is dropped while c stays in its own list: x < 2 and
                    // (x >= 2 or p) leaves x < 2 and p.
                    alg_delete(side == 1 ? a : b);
                    L.put_back(side == 1 ? b : a);
                    return 1;
                }
            }
        }
    }
    // xor terms against other items: c and (c xor d) = c and not d;
    // c or (c xor d) = c or d.
    for (int i = 1; i <= X->count; ++i) {
        const alg_expr_node* d = alg_operand(X, i);
        if (!is_term(d, TAG_XOR)) continue;
        for (int j = 1; j <= O->count; ++j) {
            const alg_expr_node* c = alg_operand(O, j);
            for (int side = 1; side <= 2; ++side) {
                const alg_expr_node* mine = es_op(d, side);
                alg_expr_node* replacement = nullptr;
                bool dropItem = false;
                if (es_same(mine, c)) {
                    if (L.conj()) {
                        // Where c is true, c xor d2 is not d2; c remains in its list as the other
                        // half of the and.
                        replacement = es_neg(es_op(d, 3 - side));
                    } else {
                        // c or (c xor d2) = c or d2: both operands go back.
                        dropItem = true;
                    }
                } else if (es_not_of(c, mine)) {
                    // Here mine is the opposite of c. An and depends on the term only where c is
                    // true and mine false, which leaves the partner; an or depends on it only
                    // where c is false and mine true, which leaves the partner's negation.
                    replacement = L.conj() ? alg_copy(es_op(d, 3 - side)) : es_neg(es_op(d, 3 - side));
                } else if (es_not_of(mine, c)) {
                    replacement = L.conj() ? alg_copy(es_op(d, 3 - side)) : es_neg(es_op(d, 3 - side));
                } else {
                    continue;
                }
                alg_expr_node* term = es_take(X, i);
                if (dropItem) {
                    // The xor term brings its own c back, so the one in the list goes; otherwise c
                    // would be put back beside its double.
                    alg_delete(es_take(O, j));
                    alg_expr_node *a, *b;
                    es_split(term, &a, &b);
                    L.put_back(a);
                    L.put_back(b);
                } else {
                    alg_delete(term);
                    L.put_back(replacement);
                }
                return 1;
            }
        }
    }
    // Two ranges on one variable: distributed into one.
    const uint8_t counter = L.conj() ? TAG_OR : TAG_AND;
    for (int i = 1; i <= C->count; ++i)
        for (int j = i + 1; j <= C->count; ++j) {
            const alg_expr_node* f = alg_operand(C, i);
            const alg_expr_node* h = alg_operand(C, j);
            if (!is_term(f, counter) || !is_term(h, counter) || !alg_is_one_var_range(f) ||
                !es_ranges_on_one_variable(f, h))
                continue;
            // (x < 1 or x > 5) and (x < 3 or x > 7) gives the parts x < 1, then x > 5 and x < 3,
            // then x < 1 and x > 7, then x > 7. The middle two are false, so the result is x < 1
            // or x > 7. The parts use copies because f and h may yet have to stay.
            alg_expr_node* parts[4] = {L.join(alg_copy(f->first), alg_copy(h->first)),
                                       L.join(alg_copy(es_op(f, 2)), alg_copy(h->first)),
                                       L.join(alg_copy(f->first), alg_copy(es_op(h, 2))),
                                       L.join(alg_copy(es_op(f, 2)), alg_copy(es_op(h, 2)))};
            if (!L.conj()) {
                // Only when the four disjunctions merged (one of them may stay
                // open while the three others are decided).
                int open = 0, decided = 0;
                for (alg_expr_node* p : parts) {
                    if (p->tag == TAG_ERROR) ++decided;
                    else if (p->tag == TAG_OR) ++open;
                }
                // Parts that stay open would turn two ands into a longer and of ors, so they are
                // freed and the search goes on with the originals untouched.
                if (!(open == 0 || (open == 1 && decided == 3))) {
                    for (alg_expr_node* p : parts) alg_delete(p);
                    continue;
                }
            }
            alg_expr_node* all = L.meet(L.meet(L.meet(parts[0], parts[1]), parts[2]), parts[3]);
            // j is greater than i, so taking it first leaves position i valid.
            alg_delete(es_take(C, j));
            alg_delete(es_take(C, i));
            L.put_back(all);
            return 1;
        }
    return 0;
}

// Relations against the terms of the other connective and against xor
// terms: 0 nothing, 1 changed, 2 the relation list holds the decided value.
int es_relations_against_terms(const es_AndOr& L) {
    // Each relation is first measured against both halves of a term through the codes;
    // distribution and the xor rules follow only if no pair is settled that way. After a result of
    // 2 the other lists still hold their old items, so the value must be read from the relation
    // list alone.
    const bool conj = L.conj();
    alg_expr_node* R = *L.rel;
    alg_expr_node* C = *L.conn;
    alg_expr_node* X = *L.xr;
    auto code = [conj](const alg_expr_node* a, const alg_expr_node* b, alg_expr_node** combined = nullptr) {
        return conj ? es_and_code(a, b, combined) : es_or_code(a, b, combined);
    };
    for (int i = 1; i <= R->count; ++i) {
        const alg_expr_node* b = alg_operand(R, i);
        if (!is_relation(b)) continue;
        for (int j = 1; j <= C->count; ++j) {
            const alg_expr_node* d = alg_operand(C, j);
            if (d->count != 2 || !is_relation(d->first) || !is_relation(es_op(d, 2))) continue;
            alg_expr_node *bf = nullptr, *bg = nullptr;
            const int f = code(b, d->first, &bf);
            const int g = code(b, es_op(d, 2), &bg);
            // b clashes with both halves: x > 5 and (x < 1 or x < 3) is false, and in the dual
            // case x < 5 or (x > 1 and x > 3) is true.
            if (f == 1 && g == 1) {
                alg_delete(bg);
                alg_delete(*L.rel);
                *L.rel = alg_create_unary(TAG_LIST, bf);
                return 2;
            }
            // The pair reduces to b combined with the other half.
            if (f == 1 || g == 1) {
                // The result for the surviving half already includes b, so term and relation both
                // leave their lists: x > 5 and (x < 1 or x < 9) becomes x > 5 and x < 9.
                alg_delete(f == 1 ? bf : bg);
                alg_expr_node* kept = f == 1 ? bg : bf;
                alg_delete(es_take(C, j));
                alg_delete(es_take(R, i));
                L.put_back(kept);
                return 1;
            }
            alg_delete(bf);
            alg_delete(bg);
            // The direction that makes the term superfluous depends on the context. x > 5 and (x >
            // 3 or x < 0) is x > 5, as b implies a half; x > 3 or (x > 5 and x < 9) is x > 3, as a
            // half implies b. Code 3, where both directions hold, serves either.
            const int implies = conj ? 2 : 4;
            const int impliedBy = conj ? 4 : 2;
            if (f == implies || f == 3 || g == implies || g == 3) {
                alg_delete(es_take(C, j));
                return 1;
            }
            // The reverse case drops b and needs both halves: in x > 3 and (x > 5 or x = 4) each
            // alternative gives x > 3, whereas one alone would not make b superfluous.
            if (f == impliedBy && g == impliedBy) {
                alg_delete(es_take(R, i));
                return 1;
            }
        }
    }
    // A relation and a range of the other connective on its variable:
    // distributed.
    const uint8_t counter = conj ? TAG_OR : TAG_AND;
    for (int i = 1; i <= R->count; ++i)
        for (int j = 1; j <= C->count; ++j) {
            const alg_expr_node* b = alg_operand(R, i);
            const alg_expr_node* d = alg_operand(C, j);
            if (!is_relation(b) || !is_term(d, counter) || !es_ranges_on_one_variable(b, d)) continue;
            // The relation is joined with each half and the results are combined by the other
            // connective: x < 4 and (x < 1 or x > 3) becomes x < 1 or (x > 3 and x < 4).
            alg_expr_node* s1 = L.join(alg_copy(b), alg_copy(d->first));
            alg_expr_node* s2 = L.join(alg_copy(b), alg_copy(es_op(d, 2)));
            // In an or, only when both merged or one is decided.
            if (!conj && (s1->tag == TAG_OR || s2->tag == TAG_OR) && s1->tag != TAG_ERROR && s2->tag != TAG_ERROR) {
                alg_delete(s1);
                alg_delete(s2);
                continue;
            }
            alg_delete(es_take(C, j));
            alg_delete(es_take(R, i));
            L.put_back(L.meet(s1, s2));
            return 1;
        }
    // Relations against xor terms of two relations.
    for (int i = 1; i <= R->count; ++i)
        for (int j = 1; j <= X->count; ++j) {
            const alg_expr_node* p = alg_operand(R, i);
            const alg_expr_node* d = alg_operand(X, j);
            if (!is_relation(p) || !is_term(d, TAG_XOR) || !is_relation(d->first) || !is_relation(es_op(d, 2))) continue;
            alg_expr_node* replacement = nullptr;
            // Most of the work below hinges on who supplies p: a replacement with its own copy of
            // p removes the original, and this is cleared where p stays in the list.
            bool dropRelation = true;
            bool keepTerm = false;
            if (conj) {
                // Under a true p, code 1 makes an operand of the xor false and code 2 or 3 makes
                // it true, so the branches below read the xor with those values filled in.
                const int b = es_and_code(p, d->first);
                const int e = es_and_code(p, es_op(d, 2));
                auto implies = [](int c) { return c == 2 || c == 3; };
                // Both operands take the same value wherever p holds, and an xor of equal values
                // is false.
                if ((b == 1 && e == 1) || (implies(b) && implies(e))) {
                    alg_delete(*L.rel);
                    *L.rel = alg_create_unary(TAG_LIST, connective::truth(alg_one(), false));
                    return 2;
                }
                if (b == 1) {
                    replacement = alg_apply_and(alg_copy(p), alg_copy(es_op(d, 2)));
                } else if (e == 1) {
                    replacement = alg_apply_and(alg_copy(p), alg_copy(d->first));
                } else if ((b == 3 || b == 4) && (e == 3 || e == 4) && !(b == 3 && e == 3)) {
                    // Both operands imply p, so the xor can hold only where p does: x > 1 and (x >
                    // 3 xor x > 5) is the xor alone.
                    keepTerm = true;
                } else if (implies(e)) {
                    // p makes the second operand true, which turns the xor into the negation of
                    // the first: x > 5 and (x < 7 xor x > 3) becomes x > 5 and x >= 7.
                    dropRelation = false;
                    replacement = es_neg(d->first);
                } else if (implies(b)) {
                    dropRelation = false;
                    replacement = es_neg(es_op(d, 2));
                } else {
                    continue;
                }
            } else {
                // In an or the term matters only where p is false. The opposite of p is then true,
                // so the xor reads as the negation of the remaining operand.
                if (es_complementary(p, d->first)) {
                    replacement = alg_apply_or(alg_copy(p), es_neg(es_op(d, 2)));
                } else if (es_complementary(p, es_op(d, 2))) {
                    replacement = alg_apply_or(alg_copy(p), es_neg(d->first));
                } else {
                    const int h = es_or_code(p, d->first);
                    const int l = es_or_code(p, es_op(d, 2));
                    // An operand that implies p is false wherever p is false, so the xor comes
                    // down to the other one: x > 1 or (x > 4 xor y < 2) becomes x > 1 or y < 2.
                    if (h == 3 || h == 4) replacement = alg_apply_or(alg_copy(p), alg_copy(es_op(d, 2)));
                    else if (l == 3 || l == 4) replacement = alg_apply_or(alg_copy(p), alg_copy(d->first));
                    else continue;
                }
            }
            if (keepTerm) {
                alg_delete(es_take(R, i));
                return 1;
            }
            alg_delete(es_take(X, j));
            if (dropRelation) alg_delete(es_take(R, i));
            L.put_back(replacement);
            return 1;
        }
    return 0;
}

// The five working lists of an xor evaluation.
struct es_Xor {
    alg_expr_node** rel;
    alg_expr_node** range;
    alg_expr_node** ands;
    alg_expr_node** ors;
    alg_expr_node** other;
    // Counts the true operands taken out so far. Each one flips the value of the xor, so what
    // matters is whether the number is odd.
    int* parity;
    void put_back(alg_expr_node* item) const {
        *parity += alg_logical_separate_xor(item, rel, range, ands, ors, other);
    }
};

// The key of an xor item for grouping: the left side of a relation, the
// variable of a range.
const alg_expr_node* es_xor_key(const alg_expr_node* item) {
    // An item that does not begin with a relation gets no key and is grouped with nothing.
    if (is_relation(item)) return item->first;
    return alg_eqn_var(item);
}

} // namespace

// Each popped item is moved to the new list, or deleted when its like is already there. That suits
// and and or, where a repeat adds nothing; in an xor repeats cancel and need the pairwise removal
// below. Null, a non-list or a list of fewer than two items comes back as it is.
alg_expr_node* alg_dup_remove_list(alg_expr_node* list) {
    if (!list || list->tag != TAG_LIST || list->count < 2) return list;
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    while (list->count) {
        alg_expr_node* e = alg_list_pop(list);
        bool seen = false;
        for (int i = 1; i <= out->count && !seen; ++i) {
            const alg_expr_node* k = alg_operand(out, i);
            // (not a) xor (not b) is a xor b.
            seen = es_same(k, e) || (is_term(k, TAG_XOR) && is_term(e, TAG_XOR) && es_same_negated_pair(k, e));
        }
        if (seen) alg_delete(e);
        else alg_append(out, e);
    }
    alg_delete(list);
    return out;
}

// One hit makes an and false or an or true. Each pair is looked at once, since the test for
// opposites treats both sides alike; a null list gives 0.
int alg_opposite_check(const alg_expr_node* list) {
    if (!list) return 0;
    for (int i = 1; i <= list->count; ++i)
        for (int j = i + 1; j <= list->count; ++j)
            if (es_complementary(alg_operand(list, i), alg_operand(list, j))) return 1;
    return 0;
}

// Cancels pairs in an xor and returns 1 when the removed pairs amount to true. From a, not a, b, b
// the first pair counts as true and the second as false, so the list ends empty and the result is
// 1. Two opposite pairs give 0, and of three equal items one stays.
int alg_dup_opp_remove_list(alg_expr_node** list) {
    int pairs = 0;
    for (bool again = true; again && (*list)->count >= 2;) {
        again = false;
        alg_expr_node* L = *list;
        for (int i = 1; i <= L->count && !again; ++i)
            for (int j = i + 1; j <= L->count && !again; ++j) {
                const alg_expr_node* r = alg_operand(L, i);
                const alg_expr_node* c = alg_operand(L, j);
                const bool equal = es_same(r, c);
                if (!equal && !es_neg_same(c, r)) continue;
                // a xor a is false, a xor not a true.
                if (!equal) ++pairs;
                alg_delete(es_take(L, j));
                alg_delete(es_take(L, i));
                again = true;
            }
    }
    return pairs % 2;
}

int alg_compress_eqn_and(alg_expr_node** rel) { return es_compress_pairs(rel, true); }
int alg_compress_eqn_or(alg_expr_node** rel) { return es_compress_pairs(rel, false); }

// The and context, where conn holds or terms. A return of 1 means one rewrite was made, which may
// open the way for another; 0 means no rule fits.
int alg_compress_or_xor_others_and(alg_expr_node** rel, alg_expr_node** conn, alg_expr_node** xr,
                                   alg_expr_node** other) {
    return es_terms_against_items({rel, conn, xr, other, TAG_AND, 0});
}

// The or context with the dual rules; keep is handed on whenever an item goes back into the lists.
int alg_compress_and_xor_others_or(alg_expr_node** rel, alg_expr_node** conn, alg_expr_node** xr,
                                   alg_expr_node** other, int keep) {
    return es_terms_against_items({rel, conn, xr, other, TAG_OR, keep});
}

// Besides 0 and 1 this can return 2, when rel has been replaced by a list with the decided value
// only.
int alg_compress_eqn_or_xor_and(alg_expr_node** rel, alg_expr_node** conn, alg_expr_node** xr, alg_expr_node** other) {
    return es_relations_against_terms({rel, conn, xr, other, TAG_AND, 0});
}

int alg_compress_eqn_and_xor_or(alg_expr_node** rel, alg_expr_node** conn, alg_expr_node** xr, alg_expr_node** other,
                                int keep) {
    return es_relations_against_terms({rel, conn, xr, other, TAG_OR, keep});
}

// Consumes the item in each branch. A true is counted instead of stored, and a false vanishes
// because false xor a is a.
void alg_eqn_separate_xor(alg_expr_node* item, alg_expr_node** rel, alg_expr_node** range, int* count) {
    if (is_relation(item)) {
        *rel = alg_append(*rel, item);
    } else if (connective::is_true(item)) {
        ++*count;
        alg_delete(item);
    } else if (item->tag == TAG_ERROR || item->tag == TAG_FALSE) {
        alg_delete(item);
    } else {
        *range = alg_append(*range, item);
    }
}

// Folds relations and ranges with the same left side into one item per group. A group starts from
// a relation while there are any, then from a range, and draws its partners from both lists; the
// results are sorted back into the two lists at the end.
void alg_compress_eqn_xor(alg_expr_node** rel, alg_expr_node** range, int* parity) {
    alg_expr_node* results = alg_create_tagged(TAG_LIST, 0);
    while ((*rel)->count || (*range)->count) {
        alg_expr_node* start = (*rel)->count ? alg_list_pop(*rel) : alg_list_pop(*range);
        alg_expr_node* acc = start;
        const alg_expr_node* key = es_xor_key(start);
        if (key) {
            // The key points into acc, which every merge consumes and rebuilds, so it has to be
            // copied first.
            alg_expr_node* k = alg_copy(key);
            for (alg_expr_node* list : {*rel, *range})
                for (int i = 1; i <= list->count;) {
                    const alg_expr_node* item = alg_operand(list, i);
                    const alg_expr_node* itemKey = list == *rel ? (is_relation(item) ? item->first : nullptr)
                                                                 : alg_eqn_var(item);
                    if (!itemKey || !alg_are_same(itemKey, k)) {
                        ++i;
                        continue;
                    }
                    // a xor b = (not a and b) or (a and not b).
                    alg_expr_node* b = es_take(list, i);
                    // The copies are made before the next line consumes the originals. With acc as
                    // x < 3 and b as x < 5, left is x >= 3 and x < 5, while right, x < 3 and x >=
                    // 5, is false, so the group becomes left.
                    alg_expr_node* left = alg_apply_and(es_neg(acc), alg_copy(b));
                    alg_expr_node* right = alg_apply_and(acc, alg_and_to_not(b));
                    acc = alg_apply_or(left, right);
                }
            alg_delete(k);
        }
        // Finished groups wait in a list of their own; put straight back, they would be popped
        // again and the outer loop would not end.
        alg_append(results, acc);
    }
    while (results->count) alg_eqn_separate_xor(alg_list_pop(results), rel, range, parity);
    alg_delete(results);
}

int alg_compress_and_or_others_xor(alg_expr_node** rel, alg_expr_node** range, alg_expr_node** ands,
                                   alg_expr_node** ors, alg_expr_node** other, int* parity) {
    const es_Xor L{rel, range, ands, ors, other, parity};
    alg_expr_node* A = *ands;
    alg_expr_node* B = *ors;
    alg_expr_node* O = *other;
    for (int i = 1; i <= A->count; ++i)
        for (int j = 1; j <= B->count; ++j) {
            const alg_expr_node* b = alg_operand(A, i);
            const alg_expr_node* c = alg_operand(B, j);
            if (!is_term(b, TAG_AND) || !is_term(c, TAG_OR)) continue;
            // (a and b) xor (a or b) = a xor b; (a and b) xor (not a or not b) = true.
            const bool same = es_same_pair(b, c);
            if (!same && !es_same_negated_pair(b, c)) continue;
            alg_delete(es_take(B, j));
            alg_expr_node* term = es_take(A, i);
            // The operands return as two separate members of the xor. In the other case the two
            // terms are opposites and together add one true.
            if (same) {
                alg_expr_node *p, *q;
                es_split(term, &p, &q);
                L.put_back(p);
                L.put_back(q);
            } else {
                alg_delete(term);
                ++*parity;
            }
            return 1;
        }
    // A term against another item: the rule's replacement for the two, or
    // null.
    auto againstOthers = [&](alg_expr_node* terms, uint8_t tag, auto rule) {
        for (int i = 1; i <= terms->count; ++i)
            for (int j = 1; j <= O->count; ++j) {
                const alg_expr_node* t = alg_operand(terms, i);
                const alg_expr_node* e = alg_operand(O, j);
                if (!is_term(t, tag)) continue;
                alg_expr_node* result = nullptr;
                // Either operand may be the one that matches, so the rule is tried with both, the
                // partner passed along each time.
                for (int side = 1; side <= 2 && !result; ++side) result = rule(es_op(t, side), es_op(t, 3 - side), e);
                if (!result) continue;
                // The rule answers with a tree made of copies, so item and term can be freed
                // before the result is sorted in.
                alg_delete(es_take(O, j));
                alg_delete(es_take(terms, i));
                L.put_back(result);
                return true;
            }
        return false;
    };
    // (c1 and c2) xor c1 = c1 and not c2; (c1 and c2) xor not c1 = not c1 or c2.
    if (againstOthers(A, TAG_AND, [](const alg_expr_node* mine, const alg_expr_node* theirs,
                                     const alg_expr_node* e) -> alg_expr_node* {
            if (es_same(mine, e)) return alg_apply_and(es_neg(theirs), alg_copy(e));
            if (es_neg_same(mine, e)) return alg_apply_or(alg_copy(theirs), alg_copy(e));
            return nullptr;
        }))
        return 1;
    // (d1 or d2) xor d1 = d2 and not d1; (d1 or d2) xor not d1 = not (d2 and not d1).
    if (againstOthers(B, TAG_OR, [](const alg_expr_node* mine, const alg_expr_node* theirs,
                                    const alg_expr_node* f) -> alg_expr_node* {
            if (es_same(mine, f)) return alg_apply_and(alg_copy(theirs), es_neg(f));
            // f is already the negation of mine, so a copy of it serves as not d1.
            if (es_neg_same(mine, f)) return alg_and_to_not(alg_apply_and(alg_copy(theirs), alg_copy(f)));
            return nullptr;
        }))
        return 1;
    return 0;
}

int alg_compress_eqn_and_or_xor(alg_expr_node** rel, alg_expr_node** range, alg_expr_node** ands,
                                alg_expr_node** ors, alg_expr_node** other, int* parity) {
    const es_Xor L{rel, range, ands, ors, other, parity};
    struct Pairing {
        alg_expr_node** items;
        alg_expr_node** terms;
        uint8_t tag;
    };
    // The four passes share one body and differ in their lists, in the connective of the terms and
    // in the test for equality, as relations are compared by a function of their own.
    for (const Pairing& pairing : {Pairing{rel, ands, TAG_AND}, Pairing{range, ands, TAG_AND},
                                   Pairing{rel, ors, TAG_OR}, Pairing{range, ors, TAG_OR}}) {
        alg_expr_node* I = *pairing.items;
        alg_expr_node* T = *pairing.terms;
        const bool relations = pairing.items == rel;
        auto same = [relations](const alg_expr_node* a, const alg_expr_node* b) {
            return relations ? (alg_are_same_eqn(a, b) != 0) : es_same(a, b);
        };
        for (int i = 1; i <= I->count; ++i)
            for (int j = 1; j <= T->count; ++j) {
                const alg_expr_node* c = alg_operand(I, i);
                const alg_expr_node* d = alg_operand(T, j);
                if (!is_term(d, pairing.tag)) continue;
                const alg_expr_node* d1 = d->first;
                const alg_expr_node* d2 = es_op(d, 2);
                alg_expr_node* result = nullptr;
                // The negation serves both tests for opposites and is freed before the loop goes
                // on or a result is used.
                alg_expr_node* negC = es_neg(c);
                if (pairing.tag == TAG_AND) {
                    // x > 2 xor (x > 2 and y > 1) becomes x > 2 and y <= 1. When c is the opposite
                    // of an operand, as in x <= 2 xor (x > 2 and y > 1), the result is x <= 2 or y
                    // > 1.
                    if (same(c, d1)) result = alg_apply_and(alg_copy(d1), es_neg(d2));
                    else if (same(c, d2)) result = alg_apply_and(es_neg(d1), alg_copy(d2));
                    else if (same(negC, d1)) result = alg_apply_or(alg_copy(c), alg_copy(d2));
                    else if (same(negC, d2)) result = alg_apply_or(alg_copy(c), alg_copy(d1));
                } else {
                    // x > 2 xor (x > 2 or y > 1) holds only where x > 2 fails and y > 1 holds.
                    // With x <= 2 as c it fails only where x <= 2 and y > 1, hence x > 2 or y <=
                    // 1.
                    if (same(c, d1)) result = alg_apply_and(es_neg(d1), alg_copy(d2));
                    else if (same(c, d2)) result = alg_apply_and(alg_copy(d1), es_neg(d2));
                    else if (same(negC, d1)) result = alg_apply_or(alg_copy(d1), es_neg(d2));
                    else if (same(negC, d2)) result = alg_apply_or(es_neg(d1), alg_copy(d2));
                }
                alg_delete(negC);
                if (!result) continue;
                alg_delete(es_take(T, j));
                alg_delete(es_take(I, i));
                L.put_back(result);
                return 1;
            }
    }
    return 0;
}

// Follows first operands down to the leftmost relation and lends out its left side, which lives
// only as long as the tree. Other relations are not looked at, so s < 1 or t > 2 gives s.
const alg_expr_node* alg_eqn_var(const alg_expr_node* x) {
    while (x && (x->tag == TAG_AND || x->tag == TAG_OR) && x->count == 2) x = x->first;
    return is_relation(x) ? x->first : nullptr;
}

// Stricter than alg_eqn_var: the tree must be an and or an or, and its leftmost relation needs a
// symbol on the left and none on the right. Nothing beyond that relation is checked, and the
// pointer returned still belongs to the tree.
const alg_expr_node* alg_get_first_eqn_var(const alg_expr_node* x) {
    if (!x || (x->tag != TAG_AND && x->tag != TAG_OR)) return nullptr;
    while ((x->tag == TAG_AND || x->tag == TAG_OR) && x->count == 2) x = x->first;
    if (!is_relation(x) || alg_type_is_present2(x, TAG_CONST, TAG_CONSTN)) return nullptr;
    const alg_expr_node* lhs = x->first;
    if (alg_type_is_present(es_op(x, 2), TAG_SYMBOL) || !(lhs->tag == TAG_SYMBOL || alg_type_is_present(lhs, TAG_SYMBOL)))
        return nullptr;
    // Each term of a sum must contain a symbol, so s + t < 3 is accepted while s + 1 < 3, with a
    // constant left of the sign, is not.
    if (lhs->tag == TAG_PLUS)
        for (int i = 1; i <= lhs->count; ++i) {
            const alg_expr_node* t = alg_operand(lhs, i);
            if (t->tag != TAG_SYMBOL && !alg_type_is_present(t, TAG_SYMBOL)) return nullptr;
        }
    return lhs;
}

// Every relation in the tree must have v itself on the left and no symbol on the right, so v < 1
// or v > 5 passes while v < u fails. A part that is no relation gives 0, as does a null argument.
int alg_check_all_eqn_with_var(const alg_expr_node* x, const alg_expr_node* v) {
    if (!x || !v) return 0;
    if ((x->tag == TAG_AND || x->tag == TAG_OR) && x->count == 2)
        return alg_check_all_eqn_with_var(x->first, v) && alg_check_all_eqn_with_var(es_op(x, 2), v);
    if (!is_relation(x)) return 0;
    const alg_expr_node* rhs = es_op(x, 2);
    return alg_are_same(x->first, v) && !alg_type_is_present(rhs, TAG_SYMBOL) &&
           !alg_type_is_present2(rhs, TAG_CONST, TAG_CONSTN);
}

// The first call proposes a variable from the leftmost relation and the second confirms it
// throughout the tree: s > 1 and s < 5 passes, s > 1 and t < 5 does not. A bare relation is no
// range.
int alg_is_one_var_range(const alg_expr_node* x) {
    const alg_expr_node* v = alg_get_first_eqn_var(x);
    return v && alg_check_all_eqn_with_var(x, v);
}
