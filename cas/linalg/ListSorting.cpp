#include "cas/linalg/ListSorting.h"

#include <algorithm>
#include <vector>

#include "cas/algebra/ExpressionCompare.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/linalg/ListOps.h"
#include "numbers/Primitives.h"

namespace {

class BcdModeScope {
public:
    BcdModeScope() : saved_(alg_set_obcd_mode(1)) {}
    ~BcdModeScope() { alg_set_obcd_mode(saved_); }
    BcdModeScope(const BcdModeScope&) = delete;
    BcdModeScope& operator=(const BcdModeScope&) = delete;

private:
    int saved_;
};

using Items = std::vector<alg_expr_node*>;

Items sort_take(alg_expr_node* list) {
    Items items;
    while (list->count > 0) items.push_back(alg_list_pop(list));
    return items;
}

void sort_give(alg_expr_node* list, const Items& items) {
    alg_appender add(list);
    for (alg_expr_node* x : items) add.add(x);
}

bool sort_is_number(const alg_expr_node* t) {
    return t->tag == TAG_INTEGER || t->tag == TAG_REAL || t->tag == TAG_RATIONAL;
}

// The extended order on table values: y below x.
bool sort_below(const alg_expr_node* y, const alg_expr_node* x) {
    if (sort_is_number(x) && sort_is_number(y)) return alg_numeric_compare(x, y) == 1;
    if (!alg_is_real_infinity(x) && alg_is_minus_infinity(y)) return true;
    return alg_is_infinity(x) && !alg_is_infinity(y);
}

enum class Phase { Front, Middle };

// Whether the candidate at c moves in front of the element at d. Views
// list and table together so that both move alike.
struct SortLists {
    std::vector<Items*> lists;  // lists[0] is the table
    void move(size_t from, size_t to) const {
        for (Items* l : lists) {
            alg_expr_node* x = (*l)[from];
            l->erase(l->begin() + static_cast<long>(from));
            l->insert(l->begin() + static_cast<long>(to), x);
        }
    }
};

// The front phase brings the first element below the head to the head
// until none is left; the middle phase then brings, for each position, the
// first later element below it there. A move only passes elements greater
// than the moved one, so equal keys keep their order. Positions before the
// one just filled keep the same elements after them, so the middle phase
// goes on from there instead of starting over.
template <class Moves>
void sort_run(const SortLists& s, size_t n, Moves moves, bool pollBreak) {
    for (;;) {
        if (pollBreak) CASBreakCheck0();
        size_t found = 0;
        for (size_t c = 1; c < n && !found; ++c)
            if (moves(Phase::Front, 0, c)) found = c;
        if (!found) break;
        s.move(found, 0);
    }
    for (size_t d = 1; d + 1 < n;) {
        if (pollBreak) CASBreakCheck0();
        size_t found = 0;
        for (size_t c = d + 1; c < n && !found; ++c)
            if (moves(Phase::Middle, d, c)) found = c;
        if (found) s.move(found, d);
        else ++d;
    }
}

// Lists of plain numbers (the common data of the statistics) sort by their
// exact values in n log n steps; the result is the one the general passes
// give, as both are stable and agree on the order of numbers.
bool sort_numbers_only(const Items& items) {
    for (const alg_expr_node* x : items)
        if (!sort_is_number(x)) return false;
    return true;
}

void sort_numbers(Items& items, bool descending) {
    const int before = descending ? 1 : 2;
    std::stable_sort(items.begin(), items.end(), [before](const alg_expr_node* a, const alg_expr_node* b) {
        return alg_numeric_compare(a, b) == before;
    });
}

alg_expr_node* sort_exact_top(alg_expr_node* list, alg_expr_node* table, bool descending) {
    const size_t n = list->count;
    Items items = sort_take(list);
    Items values = sort_take(table);
    alg_delete(table);
    if (sort_numbers_only(items)) {
        CASBreakCheck0();
        for (alg_expr_node* v : values) alg_delete(v);
        sort_numbers(items, descending);
        sort_give(list, items);
        return list;
    }
    SortLists s{{&values, &items}};
    const int greater = descending ? 2 : 1;
    auto moves = [&](Phase phase, size_t d, size_t c) {
        const alg_expr_node* cur = phase == Phase::Front ? items[d] : values[d];
        const alg_expr_node* cand = phase == Phase::Front ? items[c] : values[c];
        const int order = alg_expression_compare(cur, cand);
        if (order == greater) return true;
        if (order == 3 && sort_is_number(values[d]) && sort_is_number(values[c]) &&
            alg_numeric_compare(values[d], values[c]) == greater)
            return true;
        return descending ? sort_below(values[d], values[c]) : sort_below(values[c], values[d]);
    };
    sort_run(s, n, moves, true);
    for (alg_expr_node* v : values) alg_delete(v);
    sort_give(list, items);
    return list;
}

} // namespace

alg_expr_node* sort_app_table(alg_expr_node* list) {
    BcdModeScope scope;
    alg_expr_node* table = alg_create_tagged(TAG_LIST, 0);
    alg_appender add(table);
    Items elements;
    if (list->count > 0) elements.push_back(list->first);
    for (const alg_link_node* cell = list->count >= 2 ? list->rest : nullptr; cell; cell = cell->next)
        elements.push_back(cell->operand);
    for (const alg_expr_node* x : elements) {
        alg_expr_node* v = alg_approximate(alg_copy(x));
        if (v->tag == TAG_REAL || alg_is_real_infinity(v)) {
            add.add(v);
            continue;
        }
        const bool undefined =
            alg_is_null_infinity(v) || v->tag == TAG_UNDEFINED || v->tag == TAG_ERROR;
        alg_delete(v);
        alg_delete(table);
        alg_delete(list);
        return undefined ? alg_create_tagged(TAG_UNDEFINED, 0) : alg_create_error_node(16);
    }
    return table;
}

void alg_median_sort(alg_expr_node** keys, alg_expr_node** companion) {
    alg_expr_node* table = sort_app_table(*keys);
    if (table->tag != TAG_LIST) {
        *keys = table;
        return;
    }
    const size_t n = table->count;
    Items values = sort_take(table);
    Items items = sort_take(*keys);
    Items partners = sort_take(*companion);
    SortLists s{{&values, &items, &partners}};
    sort_run(s, n, [&](Phase, size_t d, size_t c) { return sort_below(values[c], values[d]); }, false);
    sort_give(*keys, items);
    sort_give(*companion, partners);
    sort_give(table, values);
    alg_delete(table);
}

alg_expr_node* alg_sorta_top(alg_expr_node* list, alg_expr_node* table) { return sort_exact_top(list, table, false); }

alg_expr_node* alg_sortd_top(alg_expr_node* list, alg_expr_node* table) { return sort_exact_top(list, table, true); }
