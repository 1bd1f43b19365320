// Sorting with the orders, the factor comparison used when like factors
// merge, one-level flattening of sums and products, and the expansion of
// powers of sums inside a sum.
#include <cstring>
#include <vector>

#include "cas/algebra/PowerRules.h"
#include "cas/algebra/ProductRules.h"
#include "cas/algebra/SumRules.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/ExpandLite.h"
#include "cas/algebra/SignTests.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"

namespace {

bool srt_is_number(const alg_expr_node* n) {
    return n && (n->tag == TAG_INTEGER || n->tag == TAG_REAL || n->tag == TAG_RATIONAL || n->tag == TAG_COMPLEX);
}

bool srt_is_power(const alg_expr_node* n) { return n && n->tag == TAG_POWER && n->count == 2; }
const alg_expr_node* srt_base(const alg_expr_node* n) { return srt_is_power(n) ? n->first : n; }
const alg_expr_node* srt_exponent(const alg_expr_node* n) { return srt_is_power(n) ? n->rest->operand : nullptr; }

// A rational exponent whose denominator is even.
bool srt_even_denominator(const alg_expr_node* e) {
    if (!e || e->tag != TAG_RATIONAL || e->count != 2) return false;
    const alg_expr_node* d = e->rest->operand;
    return d->tag == TAG_INTEGER && (alg_integer_of(d)->digit[0] & 1) == 0;
}

// Inserts `cell` into the chain headed by `head` by the insertion rule.
alg_link_node* srt_insert(alg_link_node* cell, alg_link_node* head, int dir, alg_compare_fn cmp) {
    if (!head || cmp(cell->operand, head->operand) != dir) {
        cell->next = head;
        return cell;
    }
    alg_link_node* at = head;
    while (at->next && cmp(cell->operand, at->next->operand) == dir) at = at->next;
    cell->next = at->next;
    at->next = cell;
    return head;
}

// Chains up to this length are sorted by insertion alone; merged chains are
// split down to four cells.
constexpr int kInsertionLength = 12;

bool srt_exact_number(const alg_expr_node* n) { return n->tag == TAG_INTEGER || n->tag == TAG_RATIONAL; }

// A factor of a polynomial term: a symbol, or a symbol to an integer power
// above 1.
bool srt_symbol_power(const alg_expr_node* f) {
    if (!f) return false;
    if (f->tag == TAG_SYMBOL) return true;
    if (f->tag != TAG_POWER || f->count != 2 || f->first->tag != TAG_SYMBOL) return false;
    const alg_expr_node* k = f->rest->operand;
    return k->tag == TAG_INTEGER && alg_numeric_sign(k) > 0 && alg_numeric_unsigned_gt_one(k);
}

// A term of a polynomial with exact coefficients: one factor, a product of
// factors, or an integer or fraction times factors.
bool srt_polynomial_term(const alg_expr_node* t) {
    if (t->tag != TAG_TIMES) return srt_symbol_power(t);
    if (t->count < 2 || !t->first) return false;
    if (!srt_exact_number(t->first) && !srt_symbol_power(t->first)) return false;
    for (const alg_link_node* c = t->rest; c; c = c->next)
        if (!srt_symbol_power(c->operand)) return false;
    return true;
}

bool srt_has_coefficient(const alg_expr_node* t) { return t->tag == TAG_TIMES && srt_exact_number(t->first); }

// Walks the factors of a term after its coefficient.
struct SrtFactors {
    const alg_expr_node* head;
    const alg_link_node* next;
    explicit SrtFactors(const alg_expr_node* t) {
        if (t->tag != TAG_TIMES) {
            head = t;
            next = nullptr;
        } else if (srt_has_coefficient(t)) {
            head = t->rest->operand;
            next = t->rest->next;
        } else {
            head = t->first;
            next = t->rest;
        }
    }
    const alg_expr_node* take() {
        const alg_expr_node* f = head;
        head = next ? next->operand : nullptr;
        next = next ? next->next : nullptr;
        return f;
    }
};

// Two factors: by symbol, then by power (a bare symbol first).
int srt_compare_factors(const alg_expr_node* a, const alg_expr_node* b) {
    const alg_expr_node* sa = a->tag == TAG_POWER ? a->first : a;
    const alg_expr_node* sb = b->tag == TAG_POWER ? b->first : b;
    // The same name answers at once (the order compares names only).
    if (std::strcmp(alg_symbol_name(sa), alg_symbol_name(sb)) != 0)
        if (const int c = alg_compare(sa, sb)) return c;
    if (a->tag != TAG_POWER || b->tag != TAG_POWER) return a->tag == b->tag ? 0 : (a->tag == TAG_POWER ? 1 : -1);
    switch (alg_numeric_compare(a->rest->operand, b->rest->operand)) {
    case 1: return 1;
    case 2: return -1;
    default: return 0;
    }
}

// The factor lists of two terms in turn, the longer list greater.
int srt_compare_factor_lists(const alg_expr_node* a, const alg_expr_node* b) {
    SrtFactors x(a), y(b);
    while (x.head && y.head)
        if (const int c = srt_compare_factors(x.take(), y.take())) return c;
    if (x.head) return 1;
    if (y.head) return -1;
    return 0;
}

// The algebraic order on the operands srt_may_merge admits, without the
// factor lists it builds for every pair: numbers first (by the number-sort
// mode), then the terms by their factor lists and, where the mode sorts
// numbers, by their coefficients (a lone factor counting as 1 against a
// coefficient; a product without one ties with every term of its factors).
int srt_compare_monomials(const alg_expr_node* a, const alg_expr_node* b) {
    const bool an = srt_exact_number(a);
    const bool bn = srt_exact_number(b);
    if (an && bn) return alg_compare_numbers_for_sort(a, b);
    if (an) return -1;
    if (bn) return 1;
    if (const int c = srt_compare_factor_lists(a, b)) return c;
    if (!alg_get_sort_numbers()) return 0;
    const bool ca = srt_has_coefficient(a);
    const bool cb = srt_has_coefficient(b);
    if (ca && cb) return alg_reverse_compare_numbers(a->first, b->first);
    if (ca == cb || (ca ? b : a)->tag == TAG_TIMES) return 0;
    alg_expr_node* one = alg_one();
    const int r = ca ? alg_reverse_compare_numbers(a->first, one) : -alg_reverse_compare_numbers(b->first, one);
    alg_delete(one);
    return r;
}

// Whether merging may sort the chain: the algebraic order ranks exact
// numbers and the terms of a polynomial with exact coefficients by their
// factor lists and coefficients, an order in which any sorting gives the
// order the insertion gives, but for one case srt_ties_chain finds after
// sorting. Other operands (fractional or negative powers, decimal numbers,
// functions) can meet comparisons that no such key explains.
bool srt_may_merge(const alg_link_node* chain, alg_compare_fn cmp) {
    if (cmp != alg_compare_algebraic) return false;
    for (const alg_link_node* c = chain; c; c = c->next) {
        const alg_expr_node* t = c->operand;
        if (!t || (!srt_exact_number(t) && !srt_polynomial_term(t))) return false;
    }
    return true;
}

// A product without a coefficient ties with every term of the same factors,
// while two of those with different coefficients do not tie: where both
// meet, the order is not one that merging reproduces.
bool srt_ties_chain(const alg_link_node* sorted) {
    if (!alg_get_sort_numbers()) return false;
    while (sorted) {
        const alg_link_node* end = sorted->next;
        int plain = 0, coefficients = 0;
        const auto count = [&](const alg_expr_node* t) {
            if (srt_has_coefficient(t)) ++coefficients;
            else if (t->tag == TAG_TIMES) ++plain;
        };
        if (!srt_exact_number(sorted->operand)) {
            count(sorted->operand);
            while (end && !srt_exact_number(end->operand) &&
                   srt_compare_factor_lists(sorted->operand, end->operand) == 0) {
                count(end->operand);
                end = end->next;
            }
        }
        if (plain && coefficients > 1) return true;
        sorted = end;
    }
    return false;
}

// Sorts the first `count` cells of the chain as inserting them one by one
// in their order would: a cell goes before the first one it does not
// follow (cmp(cell, other) != dir), so that among equal operands the later
// one comes first. The insertion walks the sorted part from its head, a
// cost quadratic in the length: long chains (the terms of a large
// expansion) are sorted in halves and merged, which gives the same order,
// each merge step comparing a later operand with an earlier one as the
// insertion does, where the order is total on the operands.
alg_link_node* srt_merge_sort(alg_link_node* chain, int count, int dir, alg_compare_fn cmp, bool merge) {
    if (!merge || count <= 4) {
        alg_link_node* sorted = nullptr;
        for (int i = 0; i < count; ++i) {
            alg_link_node* cell = chain;
            chain = chain->next;
            cell->next = nullptr;
            sorted = srt_insert(cell, sorted, dir, cmp);
        }
        return sorted;
    }
    const int half = count / 2;
    alg_link_node* second = chain;
    for (int i = 1; i < half; ++i) second = second->next;
    alg_link_node* rest = second->next;
    second->next = nullptr;
    alg_link_node* earlier = srt_merge_sort(chain, half, dir, cmp, true);
    alg_link_node* later = srt_merge_sort(rest, count - half, dir, cmp, true);
    alg_link_node head{};
    alg_link_node* tail = &head;
    while (earlier && later) {
        if (cmp(later->operand, earlier->operand) == dir) {
            tail->next = earlier;
            earlier = earlier->next;
        } else {
            tail->next = later;
            later = later->next;
        }
        tail = tail->next;
    }
    tail->next = earlier ? earlier : later;
    return head.next;
}

// Splices the operands of `op` (a node of the same tag) in place of the
// cell's operand; returns the last cell of the splice.
alg_link_node* srt_splice_into_cell(alg_link_node* cell, alg_expr_node* op) {
    alg_link_node* after = cell->next;
    cell->operand = op->first;
    alg_link_node* last = cell;
    if (op->rest) {
        cell->next = op->rest;
        last = alg_last_node(op->rest);
    }
    last->next = after;
    do_free(op);
    return last;
}

// Flattens one level; for products also turns negative-looking sums around.
// Returns the number of sign changes made.
int srt_flatten(alg_expr_node* n, bool negateSums) {
    int signs = 0;
    const uint8_t tag = n->tag;
    auto turnSum = [&](alg_expr_node* op, bool always) -> alg_expr_node* {
        if (!negateSums || op->tag != TAG_PLUS || !alg_expression_is_minus(op)) return op;
        if (!always && (op->flags & ALG_KEEP_FORM)) return op;
        ++signs;
        return alg_distribute(alg_minus_one(), op);
    };
    // The chain first.
    alg_link_node* prev = nullptr;
    for (alg_link_node* cell = n->rest; cell;) {
        alg_expr_node* op = cell->operand;
        if (op && op->tag == tag) {
            if (op->count == 0) {
                alg_link_node* next = cell->next;
                alg_delete(op);
                if (prev) prev->next = next;
                else n->rest = next;
                do_free(cell);
                cell = next;
                continue;
            }
            alg_link_node* last = srt_splice_into_cell(cell, op);
            prev = last;
            cell = last->next;
            continue;
        }
        if (op) cell->operand = turnSum(op, false);
        prev = cell;
        cell = cell->next;
    }
    // Operand 1 last.
    alg_expr_node* first = n->first;
    if (first && first->tag == tag) {
        if (first->count == 0) {
            alg_delete(first);
            if (n->rest) {
                alg_link_node* cell = n->rest;
                n->first = cell->operand;
                n->rest = cell->next;
                do_free(cell);
            } else {
                n->first = nullptr;
            }
        } else {
            alg_link_node* inner = first->rest;
            n->first = first->first;
            if (inner) {
                alg_last_node(inner)->next = n->rest;
                n->rest = inner;
            }
            do_free(first);
        }
    } else if (first) {
        n->first = turnSum(first, true);
    }
    if (n->first) alg_compute_length(n);
    else n->count = 0;
    return signs;
}

} // namespace

alg_expr_node* alg_sort_shell(alg_expr_node* n, int dir, alg_compare_fn cmp) {
    if (!n || n->tag <= TAG_STRING || n->count < 2) return n;
    // Two operands: one comparison, the second put first where it does not
    // follow.
    if (n->rest && !n->rest->next) {
        if (cmp(n->rest->operand, n->first) != dir) {
            alg_expr_node* second = n->rest->operand;
            n->rest->operand = n->first;
            n->first = second;
        }
        return n;
    }
    // A chain the insertion sorts alone is sorted in place: the operands go
    // in order in an array, each compared as srt_insert compares its cell
    // (the same comparisons in the same order), and back into the cells they
    // came from, without a head cell of their own.
    {
        alg_expr_node* ops[kInsertionLength];
        int length = 1;
        for (const alg_link_node* c = n->rest; c && length <= kInsertionLength; c = c->next) ++length;
        if (length <= kInsertionLength) {
            int sorted = 0;
            auto place = [&](alg_expr_node* e) {
                int at = 0;
                if (sorted > 0 && cmp(e, ops[0]) == dir) {
                    while (at + 1 < sorted && cmp(e, ops[at + 1]) == dir) ++at;
                    ++at;
                }
                for (int k = sorted; k > at; --k) ops[k] = ops[k - 1];
                ops[at] = e;
                ++sorted;
            };
            place(n->first);
            for (const alg_link_node* c = n->rest; c; c = c->next) place(c->operand);
            n->first = ops[0];
            int k = 1;
            for (alg_link_node* c = n->rest; c; c = c->next) c->operand = ops[k++];
            return n;
        }
    }
    // Operand 1 moves into a cell of its own so that the whole list sorts as
    // one chain; the head cell's operand then becomes operand 1 again.
    alg_link_node* chain = alg_new_link(n->first, n->rest);
    int count = 0;
    for (const alg_link_node* c = chain; c; c = c->next) ++count;
    // Chains that may merge are compared by the order's short form; where
    // that order proves not to be one, the insertion sorts them after all.
    alg_link_node* sorted;
    if (count > kInsertionLength && srt_may_merge(chain, cmp)) {
        std::vector<alg_link_node*> order;
        for (alg_link_node* c = chain; c; c = c->next) order.push_back(c);
        sorted = srt_merge_sort(chain, count, dir, srt_compare_monomials, true);
        if (srt_ties_chain(sorted)) {
            for (size_t i = 0; i + 1 < order.size(); ++i) order[i]->next = order[i + 1];
            order.back()->next = nullptr;
            sorted = srt_merge_sort(order.front(), count, dir, cmp, false);
        }
    } else {
        sorted = srt_merge_sort(chain, count, dir, cmp, false);
    }
    n->first = sorted->operand;
    n->rest = sorted->next;
    do_free(sorted);
    return n;
}

alg_link_node* alg_merging_shell(alg_link_node* cell, alg_link_node* chain, int dir, alg_compare_fn cmp) {
    if (!cell) return chain;
    cell->next = nullptr;
    return srt_insert(cell, chain, dir, cmp);
}

alg_expr_node* alg_unlink_first(const alg_expr_node* n) {
    alg_expr_node* m = alg_create_tagged(n->tag, 0);
    if (n->count >= 2) {
        m->first = n->rest->operand;
        m->rest = n->rest->next;
        m->count = static_cast<uint16_t>(n->count - 1);
    }
    alg_compute_numeric_flag(m);
    return m;
}

int alg_compare_factor_bases(const alg_expr_node* a, const alg_expr_node* b) {
    alg_expr_node* tempA = nullptr;
    alg_expr_node* tempB = nullptr;
    auto strip = [](const alg_expr_node* x, alg_expr_node** temp) -> const alg_expr_node* {
        if (!x || x->tag != TAG_TIMES || x->count < 2 || !srt_is_number(x->first)) return x;
        if (x->count == 2) return x->rest->operand;
        *temp = alg_unlink_first(x);
        return *temp;
    };
    const alg_expr_node* va = strip(a, &tempA);
    const alg_expr_node* vb = strip(b, &tempB);
    const int r = alg_compare(va, vb);
    if (tempA) do_free(tempA);
    if (tempB) do_free(tempB);
    return r;
}

int alg_obviously_opposite(const alg_expr_node* a, const alg_expr_node* b) {
    auto negOf = [](const alg_expr_node* p, const alg_expr_node* q) {
        return p && q && p->tag == TAG_TIMES && p->count == 2 && alg_is_numeric_minus_one(p->first) &&
               alg_are_same(p->rest->operand, q);
    };
    return (negOf(a, b) || negOf(b, a)) ? 1 : 0;
}

namespace {
bool srt_nonnegative_number(const alg_expr_node* x) {
    return x && (x->tag == TAG_INTEGER || x->tag == TAG_REAL || x->tag == TAG_RATIONAL) && alg_numeric_sign(x) >= 0;
}

bool srt_same_or_opposite(const alg_expr_node* ea, const alg_expr_node* eb) {
    if (alg_are_same(ea, eb) || alg_obviously_opposite(ea, eb)) return true;
    if (!(ea->tag == TAG_INTEGER || ea->tag == TAG_RATIONAL) || !(eb->tag == TAG_INTEGER || eb->tag == TAG_RATIONAL))
        return false;
    alg_expr_node* sum = alg_numeric_add(alg_copy(ea), alg_copy(eb));
    const bool zero = alg_is_numeric_zero(sum);
    alg_delete(sum);
    return zero;
}
} // namespace

int alg_compare_factors(alg_expr_node* a, alg_expr_node* b) {
    alg_check_stack();
    if (a == b) return 0;
    if (!a) return -1;
    if (!b) return 1;
    const bool ap = srt_is_power(a);
    const bool bp = srt_is_power(b);
    if (ap || bp) {
        auto rationalSecond = [](const alg_expr_node* x) {
            return x->count == 2 && x->rest->operand && x->rest->operand->tag == TAG_RATIONAL;
        };
        if (srt_is_number(a) && rationalSecond(b)) return -1;
        if (srt_is_number(b) && rationalSecond(a)) return 1;
        // The sign stays a coefficient beside a power of -1: merged, -(-1)^x
        // would become (-1)^(x+1) and no longer cancel against (-1)^x.
        auto powerOfMinusOne = [](const alg_expr_node* x) {
            return srt_is_power(x) && alg_is_numeric_minus_one(x->first);
        };
        if (alg_is_numeric_minus_one(a) && powerOfMinusOne(b)) return -1;
        if (alg_is_numeric_minus_one(b) && powerOfMinusOne(a)) return 1;
        const alg_expr_node* ba = srt_base(a);
        const alg_expr_node* bb = srt_base(b);
        const alg_expr_node* ea = srt_exponent(a);
        const alg_expr_node* eb = srt_exponent(b);
        const bool numericExponents = (!ea || srt_is_number(ea)) && (!eb || srt_is_number(eb));
        const int c = numericExponents ? alg_compare_factor_bases(ba, bb) : alg_compare(ba, bb);
        if (!get_complex_result_ok()) {
            if (c == 0 && ea && eb && alg_are_same(ea, eb)) return 0;
            if (alg_expression_is_minus(ba) && srt_even_denominator(ea)) return -1;
            if (alg_expression_is_minus(bb) && srt_even_denominator(eb)) return 1;
        }
        if (c != 0 && ap && bp && ea && eb && srt_same_or_opposite(ea, eb) &&
            (srt_nonnegative_number(ba) || srt_nonnegative_number(bb)))
            return 0;  // 2^x*3^x merge into 6^x
        if (!ea || !eb || c != 0) return c;
        if (!alg_are_same(ea, eb) && !alg_obviously_opposite(ea, eb)) {
            const bool pa = srt_is_power(ba);
            const bool pb = srt_is_power(bb);
            if (pa || pb) {
                if (const int whole = alg_compare(a, b)) return whole;
                (pa ? a : b)->tag = TAG_INERT_POWER;
                return 0;
            }
        }
        return 0;
    }
    if (a->tag == TAG_TIMES || b->tag == TAG_TIMES) return alg_compare(a, b);
    return alg_compare_algebraic(a, b);
}

alg_expr_node* alg_flatten_top(alg_expr_node* n) {
    if (!n || n->tag <= TAG_STRING || n->tag == TAG_POWER || n->count == 0) return n;
    srt_flatten(n, false);
    return n;
}

alg_expr_node* alg_flatten_for_PLUS(alg_expr_node* s) {
    if (!s || s->tag != TAG_PLUS || s->count == 0) return s;
    srt_flatten(s, false);
    return s;
}

alg_expr_node* alg_flatten_for_TIMES(alg_expr_node* p) {
    if (!p || p->tag != TAG_TIMES || p->count == 0) return p;
    const int signs = srt_flatten(p, true);
    if (signs & 1) alg_prepend(p, alg_minus_one());
    return p;
}

int alg_plus_expand_power_check(const alg_expr_node* p) {
    if (!srt_is_power(p)) return 0;
    const alg_expr_node* e = p->rest->operand;
    if (e->tag != TAG_INTEGER || alg_numeric_sign(e) < 0) return 0;
    int limit;
    switch (p->first->count) {
    case 2: limit = 15; break;
    case 3: limit = 5; break;
    case 4:
    case 5: limit = 3; break;
    default: return 0;
    }
    return alg_compare_to_byte(e, limit) < 0 ? 1 : 0;
}

namespace {
int srt_is_expandable_power(const alg_expr_node* n) { return alg_plus_expand_power_check(n); }
} // namespace

int alg_power_type_is_present(const alg_expr_node* e) { return alg_test_map(e, srt_is_expandable_power); }

alg_expr_node* alg_is_need_expand(alg_expr_node* e) {
    if (!e) return e;
    alg_check_stack();
    if (e->tag == TAG_LIST) {
        alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
        std::vector<alg_expr_node*> elements;
        for (int i = 1; i <= e->count; ++i) elements.push_back(alg_operand(e, i));
        alg_free_node_shell(e);
        for (alg_expr_node* x : elements) alg_append(out, alg_is_need_expand(x));
        alg_compute_numeric_flag(out);
        return out;
    }
    if (e->tag == TAG_EQUAL && e->count == 2) {
        alg_expr_node *left, *right;
        alg_split_first_second(e, &left, &right);
        return alg_create_binary(TAG_EQUAL, alg_is_need_expand(left), alg_is_need_expand(right));
    }
    if (e->tag != TAG_PLUS) return e;
    alg_expr_node** slot = &e->first;
    alg_link_node* cell = e->rest;
    for (;;) {
        alg_expr_node* term = *slot;
        if (term && (term->tag == TAG_TIMES || term->tag == TAG_POWER) && alg_type_is_present(term, TAG_PLUS))
            *slot = alg_power_type_is_present(term) ? alg_expand(term) : alg_expand_recursive_lite(term, 0);
        if (!cell) break;
        slot = &cell->operand;
        cell = cell->next;
    }
    return alg_plus_top(e);
}
