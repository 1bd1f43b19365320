#include "cas/solve/EquationSets.h"

#include <initializer_list>

#include "cas/kernel/Compare.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/Connectives.h"
#include "cas/solve/RelationInclusion.h"

namespace {

bool es_is_relation(const alg_expr_node* e) {
    return e && e->count == 2 && ((e->tag >= TAG_EQUAL && e->tag <= TAG_GREATER_EQUAL) || e->tag == TAG_NOT_EQUAL);
}

bool es_is_term(const alg_expr_node* e, uint8_t tag) { return e && e->tag == tag && e->count == 2; }

// a and b complementary: not(x) against x, or two relations whose
// conjunction is false and disjunction true.
bool es_complementary(const alg_expr_node* a, const alg_expr_node* b) {
    if (a->tag == TAG_NOT && a->count == 1 && alg_check_same_type(a->first, b)) return true;
    if (b->tag == TAG_NOT && b->count == 1 && alg_check_same_type(b->first, a)) return true;
    if (es_is_relation(a) && es_is_relation(b)) {
        int andCode = 0, orCode = 0;
        alg_delete(alg_eqn_and_false_inclution_check(a, b, &andCode));
        if (andCode != 1) return false;
        alg_delete(alg_eqn_or_true_inclution_check(a, b, &orCode));
        return orCode == 1;
    }
    return false;
}

// Removes operand i (1-based) of list and returns it.
alg_expr_node* es_take(alg_expr_node* list, int i) {
    alg_expr_node* rest = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* taken = nullptr;
    int k = 0;
    while (list->count) {
        alg_expr_node* e = alg_list_pop(list);
        if (++k == i)
            taken = e;
        else
            alg_append(rest, e);
    }
    while (rest->count) alg_append(list, alg_list_pop(rest));
    alg_delete(rest);
    return taken;
}

int es_compress_pairs(alg_expr_node** rel, bool conjunction) {
    for (bool restart = true; restart;) {
        restart = false;
        alg_expr_node* r = *rel;
        for (int i = 1; i <= r->count && !restart; ++i)
            for (int j = 1; j <= r->count && !restart; ++j) {
                if (i == j) continue;
                int code = 0;
                alg_expr_node* combined =
                    conjunction ? alg_eqn_and_false_inclution_check(alg_operand(r, i), alg_operand(r, j), &code)
                                : alg_eqn_or_true_inclution_check(alg_operand(r, i), alg_operand(r, j), &code);
                if (code == 1) {
                    alg_delete(r);
                    *rel = alg_create_unary(TAG_LIST, combined);
                    return 1;
                }
                if (code >= 2) {
                    alg_delete(es_take(r, i > j ? i : j));
                    alg_delete(es_take(r, i > j ? j : i));
                    alg_append(r, combined);
                    restart = true;
                } else {
                    alg_delete(combined);
                }
            }
    }
    return 0;
}

void es_put_back(alg_expr_node* item, alg_expr_node** rel, alg_expr_node** conn, alg_expr_node** xr,
              alg_expr_node** other, int context, int keep) {
    alg_logical_separate_and_or(item, rel, conn, xr, other, context, keep);
}

// Items of other absorb the terms of the counter-connective that hold them
// (a and (a or b) = a); not(x) against a term holding x drops x from it.
int es_absorb_terms(alg_expr_node** rel, alg_expr_node** conn, alg_expr_node** xr, alg_expr_node** other, int context,
                 int keep) {
    alg_expr_node* C = *conn;
    for (int i = 1; i <= C->count; ++i) {
        const alg_expr_node* d = alg_operand(C, i);
        if (d->count != 2) continue;
        for (const alg_expr_node* list : {*other, *rel}) {
            for (int j = 1; j <= list->count; ++j) {
                const alg_expr_node* c = alg_operand(list, j);
                if (alg_check_same_type(c, d->first) || alg_check_same_type(c, alg_operand(d, 2))) {
                    alg_delete(es_take(C, i));
                    return 1;
                }
                for (int side = 1; side <= 2; ++side) {
                    const alg_expr_node* ds = alg_operand(d, side);
                    if (es_complementary(c, ds)) {
                        alg_expr_node* term = es_take(C, i);
                        alg_expr_node *a, *b;
                        alg_split_first_second(term, &a, &b);
                        alg_delete(side == 1 ? a : b);
                        es_put_back(side == 1 ? b : a, rel, conn, xr, other, context, keep);
                        return 1;
                    }
                }
            }
        }
    }
    return 0;
}

// Relations against the terms of the counter-connective.
int es_relations_against_terms(alg_expr_node** rel, alg_expr_node** conn, alg_expr_node** xr, alg_expr_node** other,
                            bool conjunction, int keep) {
    const int context = conjunction ? TAG_AND : TAG_OR;
    alg_expr_node* R = *rel;
    alg_expr_node* C = *conn;
    for (int i = 1; i <= R->count; ++i) {
        const alg_expr_node* b = alg_operand(R, i);
        if (!es_is_relation(b)) continue;
        for (int j = 1; j <= C->count; ++j) {
            const alg_expr_node* d = alg_operand(C, j);
            if (d->count != 2 || !es_is_relation(d->first) || !es_is_relation(alg_operand(d, 2))) continue;
            int f = 0, g = 0;
            alg_expr_node* bf = conjunction ? alg_eqn_and_false_inclution_check(b, d->first, &f)
                                            : alg_eqn_or_true_inclution_check(b, d->first, &f);
            alg_expr_node* bg = conjunction ? alg_eqn_and_false_inclution_check(b, alg_operand(d, 2), &g)
                                            : alg_eqn_or_true_inclution_check(b, alg_operand(d, 2), &g);
            if (f == 1 && g == 1) {
                alg_delete(bg);
                alg_delete(*rel);
                *rel = alg_create_unary(TAG_LIST, bf);
                return 2;
            }
            // The pair reduces to b combined with the other half.
            if (f == 1 || g == 1) {
                alg_delete(f == 1 ? bf : bg);
                alg_expr_node* kept = f == 1 ? bg : bf;
                alg_delete(es_take(C, j));
                alg_delete(es_take(R, i));
                es_put_back(kept, rel, conn, xr, other, context, keep);
                return 1;
            }
            alg_delete(bf);
            alg_delete(bg);
            const int implies = conjunction ? 2 : 4;
            const int impliedBy = conjunction ? 4 : 2;
            if (f == implies || f == 3 || g == implies || g == 3) {
                alg_delete(es_take(C, j));
                return 1;
            }
            if (f == impliedBy && g == impliedBy) {
                alg_delete(es_take(R, i));
                return 1;
            }
        }
    }
    return 0;
}

} // namespace

alg_expr_node* alg_dup_remove_list(alg_expr_node* list) {
    if (!list || list->tag != TAG_LIST || list->count < 2) return list;
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    while (list->count) {
        alg_expr_node* e = alg_list_pop(list);
        bool seen = false;
        for (int i = 1; i <= out->count && !seen; ++i) seen = alg_check_same_type(alg_operand(out, i), e);
        if (seen)
            alg_delete(e);
        else
            alg_append(out, e);
    }
    alg_delete(list);
    return out;
}

int alg_opposite_check(const alg_expr_node* list) {
    if (!list) return 0;
    for (int i = 1; i <= list->count; ++i)
        for (int j = i + 1; j <= list->count; ++j)
            if (es_complementary(alg_operand(list, i), alg_operand(list, j))) return 1;
    return 0;
}

int alg_compress_eqn_and(alg_expr_node** rel) { return es_compress_pairs(rel, true); }
int alg_compress_eqn_or(alg_expr_node** rel) { return es_compress_pairs(rel, false); }

int alg_compress_or_xor_others_and(alg_expr_node** rel, alg_expr_node** conn, alg_expr_node** xr,
                                   alg_expr_node** other) {
    return es_absorb_terms(rel, conn, xr, other, TAG_AND, 0);
}

int alg_compress_and_xor_others_or(alg_expr_node** rel, alg_expr_node** conn, alg_expr_node** xr,
                                   alg_expr_node** other, int keep) {
    return es_absorb_terms(rel, conn, xr, other, TAG_OR, keep);
}

int alg_compress_eqn_or_xor_and(alg_expr_node** rel, alg_expr_node** conn, alg_expr_node** xr, alg_expr_node** other) {
    return es_relations_against_terms(rel, conn, xr, other, true, 0);
}

int alg_compress_eqn_and_xor_or(alg_expr_node** rel, alg_expr_node** conn, alg_expr_node** xr, alg_expr_node** other,
                                int keep) {
    return es_relations_against_terms(rel, conn, xr, other, false, keep);
}

const alg_expr_node* alg_eqn_var(const alg_expr_node* x) {
    while (x && (x->tag == TAG_AND || x->tag == TAG_OR) && x->count == 2) x = x->first;
    return es_is_relation(x) ? x->first : nullptr;
}

const alg_expr_node* alg_get_first_eqn_var(const alg_expr_node* x) {
    if (!x || (x->tag != TAG_AND && x->tag != TAG_OR)) return nullptr;
    return alg_eqn_var(x);
}

int alg_check_all_eqn_with_var(const alg_expr_node* x, const alg_expr_node* v) {
    if (!x || !v) return 0;
    if ((x->tag == TAG_AND || x->tag == TAG_OR) && x->count == 2)
        return alg_check_all_eqn_with_var(x->first, v) && alg_check_all_eqn_with_var(alg_operand(x, 2), v);
    if (!es_is_relation(x)) return 0;
    return alg_are_same(x->first, v) && !alg_type_is_present(alg_operand(x, 2), TAG_SYMBOL);
}

int alg_is_one_var_range(const alg_expr_node* x) {
    const alg_expr_node* v = alg_get_first_eqn_var(x);
    return v && alg_check_all_eqn_with_var(x, v);
}
