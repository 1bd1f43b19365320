// The algebraic order that keeps sums and products sorted, and the output
// order (with degree weights) that the printer and the coefficient lists use.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/SignTests.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BaseConvert.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"

namespace {

CasOrderState& ord_st() { return g_cas.order; }

bool ord_is_number(const alg_expr_node* n) {
    return n && (n->tag == TAG_INTEGER || n->tag == TAG_REAL || n->tag == TAG_RATIONAL || n->tag == TAG_COMPLEX);
}

bool ord_is_real_number(const alg_expr_node* n) {
    return n && (n->tag == TAG_INTEGER || n->tag == TAG_REAL || n->tag == TAG_RATIONAL);
}

bool ord_is_inf_or_error(const alg_expr_node* n) { return n->tag == TAG_INFINITY || n->tag == TAG_ERROR; }

// A product whose first factor is a number (a coefficient).
bool ord_has_coefficient(const alg_expr_node* n) {
    return n && n->tag == TAG_TIMES && n->count > 0 && ord_is_number(n->first);
}

bool ord_has_symbol(const alg_expr_node* n) { return alg_type_is_present(n, TAG_SYMBOL); }
bool ord_is_imaginary(const alg_expr_node* n) { return alg_type_is_present2(n, TAG_COMPLEX, TAG_IMAGINARY); }

// The operands of n from operand `from` (1-based) on, walked in place (the
// comparisons run for every pair a sort meets); a non-product is its own
// only factor when asked from 1.
struct OrdFactors {
    const alg_expr_node* pending = nullptr;
    bool more = false;
    const alg_link_node* next = nullptr;

    OrdFactors(const alg_expr_node* n, int from) {
        if (n->tag != TAG_TIMES) {
            pending = n;
            more = from <= 1;
            return;
        }
        if (from <= 1 && n->count > 0) {
            pending = n->first;
            more = true;
            next = n->rest;
            return;
        }
        // Operand 1 is counted whether it is there or not; the chain holds
        // operands 2 on.
        const alg_link_node* c = n->rest;
        for (int i = 2; c && i < from; ++i) c = c->next;
        if (c) {
            pending = c->operand;
            more = true;
            next = c->next;
        }
    }
    const alg_expr_node* take() {
        const alg_expr_node* r = pending;
        if (next) {
            pending = next->operand;
            next = next->next;
        } else {
            more = false;
        }
        return r;
    }
};

// Pairwise along two factor lists; the longer list is greater.
int ord_compare_lists(OrdFactors x, OrdFactors y, alg_compare_fn cmp) {
    while (x.more && y.more)
        if (const int c = cmp(x.take(), y.take())) return c;
    if (x.more) return 1;
    if (y.more) return -1;
    return 0;
}

// Sets a number-sort mode for a scope and puts the old one back, also when
// an error unwinds through it.
struct OrdSortScope {
    int previous;
    explicit OrdSortScope(int mode) : previous(alg_set_sort_numbers(mode)) {}
    ~OrdSortScope() { alg_set_sort_numbers(previous); }
    OrdSortScope(const OrdSortScope&) = delete;
    OrdSortScope& operator=(const OrdSortScope&) = delete;
};

struct OrdOutputSortScope {
    int previous;
    explicit OrdOutputSortScope(int on) : previous(alg_set_output_sort_variable(on)) {}
    ~OrdOutputSortScope() { alg_set_output_sort_variable(previous); }
    OrdOutputSortScope(const OrdOutputSortScope&) = delete;
    OrdOutputSortScope& operator=(const OrdOutputSortScope&) = delete;
};

struct OrdInsideTimesSortScope {
    uint8_t previous;
    OrdInsideTimesSortScope() : previous(ord_st().insideTimesSort) { ord_st().insideTimesSort = 1; }
    ~OrdInsideTimesSortScope() { ord_st().insideTimesSort = previous; }
    OrdInsideTimesSortScope(const OrdInsideTimesSortScope&) = delete;
    OrdInsideTimesSortScope& operator=(const OrdInsideTimesSortScope&) = delete;
};

// 0 equal, 1 greater, 2 less, 3 not comparable, for two infinities or an
// infinity and a finite number, by the sign of the infinity.
int ord_infinity_code(const alg_expr_node* x, const alg_expr_node* y) {
    const bool xi = x->tag == TAG_INFINITY;
    const bool yi = y->tag == TAG_INFINITY;
    if (xi && yi) {
        if (x->count < 1 || y->count < 1) return 3;
        return alg_numeric_unsigned_compare(x->first, y->first);
    }
    const alg_expr_node* inf = xi ? x : y;
    const int s = inf->count >= 1 ? alg_numeric_sign(inf->first) : 0;
    if (s == 0) return 3;
    const bool infGreater = s > 0;
    return (infGreater == xi) ? 1 : 2;
}

// Numeric order code of two evaluated number trees under the current mode.
int ord_number_code(const alg_expr_node* x, const alg_expr_node* y) {
    const int sort = ord_st().sortNumbers;
    const bool someInfinity = x->tag == TAG_INFINITY || y->tag == TAG_INFINITY;
    if (sort == 2) {
        if (someInfinity) return ord_infinity_code(x, y);
        return alg_numeric_unsigned_compare(x, y);
    }
    if (alg_get_evaluate_mode() == 1 && someInfinity) return ord_infinity_code(x, y);
    return alg_numeric_compare(x, y);
}

// ord_number_code for two integers, read in place: what the copies, the
// signs dropped and the tower's comparison come to for them. An integer
// out of range compares by its status alone, whatever its sign.
int ord_integer_code(const alg_expr_node* x, const alg_expr_node* y) {
    const ip_integer* p = alg_integer_of(x);
    const ip_integer* q = alg_integer_of(y);
    if (ord_st().sortNumbers == 2 && !ip_status(p) && !ip_status(q)) return ip_unsigned_compare(p, q);
    return ip_compare(p, q);
}

// The trees an evaluation inside a comparison makes are no part of the
// sorted tree: what is known of that tree does not hold for them.
struct OrdRareUnknownScope {
    uint8_t previous;
    OrdRareUnknownScope() : previous(ord_st().rareAbsent) { ord_st().rareAbsent = 0; }
    ~OrdRareUnknownScope() { ord_st().rareAbsent = previous; }
    OrdRareUnknownScope(const OrdRareUnknownScope&) = delete;
    OrdRareUnknownScope& operator=(const OrdRareUnknownScope&) = delete;
};

// Sign questions about a compared part, which may approximate copies of it.
int ord_negative_real(const alg_expr_node* e) {
    OrdRareUnknownScope unknown;
    return alg_is_negative_real(e);
}

int ord_compare_to_zero(const alg_expr_node* e) {
    OrdRareUnknownScope unknown;
    return alg_expression_compare_to_zero(e);
}

alg_expr_node* ord_evaluated_copy(const alg_expr_node* n) {
    OrdRareUnknownScope unknown;
    alg_expr_node* c = alg_copy(n);
    if (c && c->tag != TAG_INTEGER && c->tag != TAG_REAL) c = alg_evaluate(c);
    return c;
}

// The representative of a sum under the output order: its greatest term.
const alg_expr_node* ord_greatest_term(const alg_expr_node* s) {
    if (s->tag != TAG_PLUS || s->count == 0) return s;
    const alg_expr_node* best = s->first;
    for (const alg_link_node* c = s->rest; c; c = c->next)
        if (alg_compare_algebraic2_node(c->operand, best) > 0) best = c->operand;
    return best;
}

// True when a - b approximates to a real of the asked sign.
bool ord_difference_has_sign(const alg_expr_node* a, const alg_expr_node* b, int sign) {
    OrdRareUnknownScope unknown;
    alg_expr_node* d = alg_approximate(alg_expression_minus_expression(alg_copy(a), alg_copy(b)));
    const bool r = d && d->tag == TAG_REAL && alg_numeric_sign(d) == sign;
    alg_delete(d);
    return r;
}

int ord_reverse_coefficients(const alg_expr_node* ca, const alg_expr_node* cb) {
    const int r = alg_reverse_compare_numbers(ca, cb);
    return ord_st().sortNumbers == 3 ? -r : r;
}

int ord_coefficient_against_one(const alg_expr_node* coefficient) {
    alg_expr_node* one = alg_one();
    const int r = alg_reverse_compare_numbers(coefficient, one);
    alg_delete(one);
    return r;
}

} // namespace

int alg_reverse_compare_numbers(const alg_expr_node* a, const alg_expr_node* b) {
    alg_check_stack();
    while (a && a->tag == TAG_COMPLEX) {
        if (!b || b->tag != TAG_COMPLEX) return -1;
        a = a->first;
        b = b->first;
    }
    if (b && b->tag == TAG_COMPLEX) return 1;
    if (!a || !b) return a ? 1 : (b ? -1 : 0);
    int code = 0;
    if (a->tag == TAG_INTEGER && b->tag == TAG_INTEGER) {
        // Read in place: a sort compares numbers at every step.
        code = ord_integer_code(a, b);
    } else {
        alg_expr_node* x = ord_evaluated_copy(a);
        alg_expr_node* y = ord_evaluated_copy(b);
        if (x && y && x->tag != TAG_ERROR && y->tag != TAG_ERROR) code = ord_number_code(x, y);
        alg_delete(x);
        alg_delete(y);
    }
    switch (code) {
    case 0: return 0;
    case 2: return 1;
    default: return -1;
    }
}

int alg_compare_numbers_for_sort(const alg_expr_node* a, const alg_expr_node* b) {
    if (ord_st().sortNumbers == 0) return 0;
    return alg_reverse_compare_numbers(a, b);
}

int alg_compare_algebraic(const alg_expr_node* a, const alg_expr_node* b) {
    alg_check_stack();
    if (a == b) return 0;
    if (!a) return -1;
    if (!b) return 1;
    const bool an = ord_is_number(a);
    const bool bn = ord_is_number(b);
    if (an && bn) return alg_compare_numbers_for_sort(a, b);
    if (an) return -1;
    if (bn) return 1;
    if (ord_is_inf_or_error(a)) return -1;
    if (ord_is_inf_or_error(b)) return 1;
    const int sort = ord_st().sortNumbers;
    if (ord_has_coefficient(a)) {
        if (ord_has_coefficient(b)) {
            if (const int c = ord_compare_lists(OrdFactors(a, 2), OrdFactors(b, 2), alg_compare_algebraic)) return c;
            return sort ? alg_reverse_compare_numbers(a->first, b->first) : 0;
        }
        if (const int c = ord_compare_lists(OrdFactors(a, 2), OrdFactors(b, 1), alg_compare_algebraic)) return c;
        if (b->tag != TAG_TIMES && sort) return ord_coefficient_against_one(a->first);
        return 0;
    }
    if (a->tag == TAG_TIMES && a->count > 0 && b->tag != TAG_TIMES) {
        if (const int c = alg_compare_algebraic(a->first, b)) return c;
    }
    if (b->tag == TAG_TIMES && b->count > 0) {
        if (ord_has_coefficient(b)) return -alg_compare_algebraic(b, a);
        if (a->tag == TAG_TIMES) return alg_compare(a, b);
        if (const int c = alg_compare_algebraic(a, b->first)) return c;
    }
    const bool ap = a->tag == TAG_POWER && a->count == 2;
    const bool bp = b->tag == TAG_POWER && b->count == 2;
    if (ap && !bp) {
        if (const int c = alg_compare(a->first, b)) return c;
        const alg_expr_node* e = a->rest->operand;
        return (ord_is_real_number(e) && (alg_numeric_sign(e) < 0 || alg_numeric_under_one(e))) ? -1 : 1;
    }
    if (bp && !ap) {
        if (const int c = alg_compare(a, b->first)) return c;
        const alg_expr_node* e = b->rest->operand;
        return (ord_is_real_number(e) && (alg_numeric_sign(e) < 0 || alg_numeric_under_one(e))) ? 1 : -1;
    }
    if (ap && bp) {
        if (const int c = alg_compare(a->first, b->first)) return c;
        const alg_expr_node* ea = a->rest->operand;
        const alg_expr_node* eb = b->rest->operand;
        if (ord_is_real_number(ea) && ord_is_real_number(eb)) {
            switch (alg_numeric_compare(ea, eb)) {
            case 1: return 1;
            case 2: return -1;
            default: return 0;
            }
        }
        return alg_compare(ea, eb);
    }
    return alg_compare(a, b);
}

int alg_compare_rest_algebraic(const alg_link_node* ca, const alg_link_node* cb, int which) {
    const alg_compare_fn cmp = which ? alg_compare_algebraic2_node : alg_compare_algebraic;
    for (; ca && cb; ca = ca->next, cb = cb->next)
        if (const int c = cmp(ca->operand, cb->operand)) return c;
    if (ca) return 1;
    if (cb) return -1;
    return 0;
}

namespace {
// What the output order asks of one side's whole subtree, found once for a
// side that meets many others (a factor in the factor order): whether it
// holds a symbol, and whether it holds a complex number, the imaginary unit
// or a user function. -1 while not yet asked. The trees do not change while
// a comparison reads them, so an answer stays right for the side.
struct OrdSideFacts {
    int8_t symbol = -1;
    int8_t rare = -1;
};

bool ord_side_symbol(const alg_expr_node* n, OrdSideFacts* f) {
    if (!f) return ord_has_symbol(n);
    if (f->symbol < 0) f->symbol = ord_has_symbol(n) ? 1 : 0;
    return f->symbol != 0;
}

bool ord_side_rare(const alg_expr_node* n, OrdSideFacts* f) {
    if (ord_st().rareAbsent) return false;
    if (!f) return alg_type_is_present3(n, TAG_COMPLEX, TAG_IMAGINARY, TAG_USERFUNC);
    if (f->rare < 0) f->rare = alg_type_is_present3(n, TAG_COMPLEX, TAG_IMAGINARY, TAG_USERFUNC) ? 1 : 0;
    return f->rare != 0;
}

// alg_compare_algebraic2_node with what is known of either side (or null).
int ord_compare2(const alg_expr_node* a, const alg_expr_node* b, OrdSideFacts* fa, OrdSideFacts* fb) {
    for (;;) {
        alg_check_stack();
        if (a == b) return 0;
        if (!a) return -1;
        if (!b) return 1;
        if ((alg_is_verify_flag() == 2 || (a->tag == b->tag && a->count == b->count)) && alg_compare(a, b) == 0)
            return 0;
        const int sort = ord_st().sortNumbers;
        const bool an = ord_is_number(a);
        const bool bn = ord_is_number(b);
        if (an && bn) {
            if (sort == 0) return 0;
            return sort == 3 ? alg_reverse_compare_numbers(b, a) : alg_reverse_compare_numbers(a, b);
        }
        // Complex numbers, the imaginary unit and user functions are rare:
        // one walk of each side finds none of them, where the queries below
        // would walk it once for each.
        bool aRare = false;
        bool bRare = false;
        auto findRare = [&] {
            aRare = ord_side_rare(a, fa);
            bRare = ord_side_rare(b, fb);
        };
        if (ord_st().output_sort_variable) {
            findRare();
            if (an && bRare && ord_is_imaginary(b)) return 1;
            if (aRare && ord_is_imaginary(a) && bn) return -1;
        } else {
            const bool as = ord_side_symbol(a, fa);
            const bool bs = ord_side_symbol(b, fb);
            if (!as && bs) return -1;
            if (as && !bs) return 1;
            if (an) {
                if (bs || a->tag == TAG_COMPLEX) return -1;
                if (sort == 3) {
                    const bool bComplex = alg_type_is_present(b, TAG_COMPLEX);
                    const bool aComplex = alg_type_is_present(a, TAG_COMPLEX);
                    if ((bComplex && !aComplex) ||
                        (ord_compare_to_zero(a) != 2 && ord_compare_to_zero(b) == 2))
                        return 1;
                }
                return -1;
            }
            if (bn) {
                if (as || b->tag == TAG_COMPLEX) return 1;
                if (sort == 3) {
                    const bool bComplex = alg_type_is_present(b, TAG_COMPLEX);
                    const bool aComplex = alg_type_is_present(a, TAG_COMPLEX);
                    if ((aComplex && !bComplex) ||
                        (ord_compare_to_zero(a) == 2 && ord_compare_to_zero(b) != 2))
                        return -1;
                }
                return 1;
            }
            findRare();
            const bool ai = aRare && ord_is_imaginary(a);
            const bool bi = bRare && ord_is_imaginary(b);
            if (ai && !bi) return -1;
            if (bi && !ai) return 1;
            if (a->tag == TAG_PI && b->tag == TAG_CONSTN) return -1;
            if (a->tag == TAG_CONSTN && b->tag == TAG_PI) return 1;
        }
        const bool au = aRare && alg_type_is_present(a, TAG_USERFUNC);
        const bool bu = bRare && alg_type_is_present(b, TAG_USERFUNC);
        if (au && !bu) return 1;
        if (bu && !au) return -1;
        if (a->tag == TAG_INFINITY && b->tag == TAG_INFINITY) return 0;
        if (ord_is_inf_or_error(a)) return -1;
        if (ord_is_inf_or_error(b)) return 1;
        if (a->tag == TAG_UNARY_MINUS && a->count > 0) {
            a = a->first;
            fa = nullptr;
            continue;
        }
        if (b->tag == TAG_UNARY_MINUS && b->count > 0) {
            b = b->first;
            fb = nullptr;
            continue;
        }
        if (sort == 3) {
            if (a->tag == TAG_PLUS || b->tag == TAG_PLUS) {
                if (const int c = alg_compare_algebraic2_node(ord_greatest_term(a), ord_greatest_term(b))) return c;
            }
            if (a->tag == TAG_SYMBOL && ord_difference_has_sign(a, b, 1)) return 1;
            if (b->tag == TAG_SYMBOL && ord_difference_has_sign(a, b, -1)) return -1;
        }
        if (ord_has_coefficient(a)) {
            const bool bothSymbols = ord_side_symbol(a, fa) && ord_side_symbol(b, fb);
            if (ord_has_coefficient(b)) {
                int r = bothSymbols ? alg_times_times_compare(a, b)
                                    : ord_compare_lists(OrdFactors(a, 2), OrdFactors(b, 2), alg_compare_algebraic2_node);
                if (r == 0 && sort) r = ord_reverse_coefficients(a->first, b->first);
                return r;
            }
            if (bothSymbols) {
                const int r = alg_times_times_compare(a, b);
                if (r || sort == 0) return r;
            }
            if (const int c = ord_compare_lists(OrdFactors(a, 2), OrdFactors(b, 1), alg_compare_algebraic2_node))
                return c;
            if (b->tag != TAG_TIMES && sort) {
                const int r = ord_coefficient_against_one(a->first);
                return sort == 3 ? -r : r;
            }
            return 0;
        }
        if (ord_has_coefficient(b)) return -ord_compare2(b, a, fb, fa);
        if (a->tag == TAG_TIMES || b->tag == TAG_TIMES) {
            if (const int c = alg_times_times_compare(a, b)) return c;
        }
        const bool ap = a->tag == TAG_POWER && a->count == 2;
        const bool bp = b->tag == TAG_POWER && b->count == 2;
        const bool insideSort = ord_st().insideTimesSort != 0;
        if (ap && bp) {
            const alg_expr_node* ea = a->rest->operand;
            const alg_expr_node* eb = b->rest->operand;
            if (ord_is_real_number(ea) && ord_is_real_number(eb)) {
                switch (alg_numeric_compare(ea, eb)) {
                case 1: return 1;
                case 2: return -1;
                default: break;
                }
                OrdSortScope scope(3);
                return alg_compare_algebraic2_node(a->first, b->first);
            }
            {
                OrdSortScope scope(3);
                if (const int c = alg_compare_algebraic2_node(ea, eb)) return c;
            }
            a = a->first;
            b = b->first;
            fa = nullptr;
            fb = nullptr;
            continue;
        }
        if (ap) {
            const alg_expr_node* e = a->rest->operand;
            if (ord_is_real_number(e)) {
                if (bn || (alg_numeric_sign(e) >= 0 && (insideSort || !alg_numeric_under_one(e)))) return 1;
                return -1;
            }
            if (bn || insideSort || !ord_negative_real(e)) return 1;
            return -1;
        }
        if (bp) {
            if (an) return -1;
            const alg_expr_node* e = b->rest->operand;
            if (ord_is_real_number(e)) {
                if (alg_numeric_sign(e) < 0 || alg_numeric_under_one(e)) return 1;
            } else if (ord_negative_real(e)) {
                return 1;
            }
            if (insideSort) return alg_type_is_present(b->first, TAG_POWER) ? alg_compare(a, b) : -1;
            return -1;
        }
        const bool as = a->tag == TAG_PLUS;
        const bool bs = b->tag == TAG_PLUS;
        if (bs && !as) {
            if (a->tag == TAG_PARENTHESES) return 1;
            const int c = alg_compare_algebraic2_node(a, b->first);
            return c ? c : -1;
        }
        if (as && !bs) {
            if (b->tag == TAG_PARENTHESES) return -1;
            const int c = alg_compare_algebraic2_node(a->first, b);
            return c ? c : 1;
        }
        if (as && bs) {
            if (const int c = alg_compare_algebraic2_node(a->first, b->first)) return c;
            if (a->count != b->count) return a->count > b->count ? 1 : -1;
            OrdSortScope scope(3);
            if (const int c = alg_compare_rest_algebraic(a->rest, b->rest, 1)) return c;
            return 1;
        }
        return alg_compare(a, b);
    }
}
} // namespace

int alg_compare_algebraic2_node(const alg_expr_node* a, const alg_expr_node* b) {
    // What is found of either side is kept for the rest of this comparison,
    // which may ask it again.
    OrdSideFacts fa;
    OrdSideFacts fb;
    return ord_compare2(a, b, &fa, &fb);
}

OrdRareAbsentScope::OrdRareAbsentScope(bool absent) : previous_(ord_st().rareAbsent) {
    if (absent) ord_st().rareAbsent = 1;
}

OrdRareAbsentScope::~OrdRareAbsentScope() { ord_st().rareAbsent = previous_; }

int alg_compare_algebraic2(const alg_expr_node* a, const alg_expr_node* b) {
    const int r = alg_compare_algebraic2_node(a, b);
    return ord_st().output_sort_variable ? -r : r;
}

alg_expr_node* alg_calc_weight(const alg_expr_node* t) {
    alg_check_stack();
    if (!t) return alg_zero();
    switch (t->tag) {
    case TAG_POWER: {
        if (t->count == 2) {
            const alg_expr_node* base = t->first;
            const alg_expr_node* e = t->rest->operand;
            if (ord_has_symbol(base) && ord_is_real_number(e)) {
                alg_expr_node* w = alg_calc_weight(base);
                return w ? alg_numeric_multiply(w, alg_copy(e)) : nullptr;
            }
            if (ord_has_symbol(e)) return nullptr;
        }
        return ord_has_symbol(t) ? alg_one() : alg_zero();
    }
    case TAG_TIMES: {
        alg_expr_node* total = alg_zero();
        for (int i = 1; i <= t->count; ++i) {
            alg_expr_node* w = alg_calc_weight(alg_operand(t, i));
            if (!w) {
                alg_delete(total);
                return nullptr;
            }
            total = alg_numeric_add(total, w);
        }
        return total;
    }
    case TAG_PLUS: {
        alg_expr_node* best = nullptr;
        for (int i = 1; i <= t->count; ++i) {
            alg_expr_node* w = alg_calc_weight(alg_operand(t, i));
            if (!w) {
                alg_delete(best);
                return nullptr;
            }
            if (!best || alg_numeric_compare(w, best) == 1) {
                alg_delete(best);
                best = w;
            } else {
                alg_delete(w);
            }
        }
        return best ? best : alg_zero();
    }
    case TAG_UNARY_MINUS:
        if (t->count > 0) return alg_calc_weight(t->first);
        return alg_zero();
    default:
        return ord_has_symbol(t) ? alg_one() : alg_zero();
    }
}

namespace {
// Weights stay far inside the words: a larger one goes to the node version.
constexpr int64_t kSmallWeight = int64_t{1} << 40;

bool ord_small(int64_t w) { return w > -kSmallWeight && w < kSmallWeight; }

// alg_calc_weight in machine words: 1 with the weight in *w, 0 for no
// weight (the node version's null), -1 where an exponent is a fraction, a
// decimal or a long integer, or a weight grows large (the node version then
// decides). The same walk and order, so a null comes where the node version
// gives it.
int ord_small_weight(const alg_expr_node* t, int64_t* w) {
    alg_check_stack();
    *w = 0;
    if (!t) return 1;
    switch (t->tag) {
    case TAG_POWER: {
        if (t->count == 2) {
            const alg_expr_node* base = t->first;
            const alg_expr_node* e = t->rest->operand;
            if (ord_has_symbol(base) && ord_is_real_number(e)) {
                if (e->tag != TAG_INTEGER || ip_status(alg_integer_of(e)) || alg_integer_of(e)->length > 3) return -1;
                int64_t b = 0;
                const int r = ord_small_weight(base, &b);
                if (r <= 0) return r;
                *w = b * ip_integer_to_long(alg_integer_of(e));
                return ord_small(*w) ? 1 : -1;
            }
            if (ord_has_symbol(e)) return 0;
        }
        *w = ord_has_symbol(t) ? 1 : 0;
        return 1;
    }
    case TAG_TIMES:
        for (int i = 1; i <= t->count; ++i) {
            int64_t f = 0;
            const int r = ord_small_weight(alg_operand(t, i), &f);
            if (r <= 0) return r;
            *w += f;
            if (!ord_small(*w)) return -1;
        }
        return 1;
    case TAG_PLUS: {
        bool any = false;
        for (int i = 1; i <= t->count; ++i) {
            int64_t f = 0;
            const int r = ord_small_weight(alg_operand(t, i), &f);
            if (r <= 0) return r;
            if (!any || f > *w) *w = f;
            any = true;
        }
        return 1;
    }
    case TAG_UNARY_MINUS:
        return t->count > 0 ? ord_small_weight(t->first, w) : 1;
    default:
        *w = ord_has_symbol(t) ? 1 : 0;
        return 1;
    }
}

// The word part of a list's weight: 1 with the sum of the elements' whole
// weights in *sum, 0 when an element has no weight, -1 where an exponent
// is a fraction, a decimal or long, or the sum grows large (the node
// arithmetic then decides, and may still find no weight).
template <class Items>
int ord_list_word_weight(const Items& items, int64_t* sum) {
    *sum = 0;
    for (const alg_expr_node* item : items) {
        int64_t w = 0;
        const int r = ord_small_weight(item, &w);
        if (r <= 0) return r;
        *sum += w;
        if (!ord_small(*sum)) return -1;
    }
    return 1;
}

// Sum of the weights of a list's elements in the node arithmetic; null
// when one has none.
template <class Items>
alg_expr_node* ord_list_node_weight(const Items& items) {
    alg_expr_node* total = alg_zero();
    for (const alg_expr_node* item : items) {
        alg_expr_node* w = alg_calc_weight(item);
        if (!w) {
            alg_delete(total);
            return nullptr;
        }
        total = alg_numeric_add(total, w);
    }
    return total;
}

// A list's weight: none, a whole number in a word (most products printed:
// every exponent an integer), or a number tree. Two word weights compare
// without a node made for either: the product order asks for them at every
// comparison of two products.
struct OrdWeight {
    enum Kind : uint8_t { None, Word, Node } kind = None;
    int64_t word = 0;
    alg_expr_node* node = nullptr;

    OrdWeight() = default;
    OrdWeight(const OrdWeight&) = delete;
    OrdWeight& operator=(const OrdWeight&) = delete;
    OrdWeight(OrdWeight&& o) noexcept : kind(o.kind), word(o.word), node(o.node) { o.node = nullptr; }
    OrdWeight& operator=(OrdWeight&& o) noexcept {
        if (this != &o) {
            alg_delete(node);
            kind = o.kind;
            word = o.word;
            node = o.node;
            o.node = nullptr;
        }
        return *this;
    }
    ~OrdWeight() { alg_delete(node); }
    // The weight as a number tree, for a comparison with a tree weight.
    alg_expr_node* as_node() const { return exCreateInteger(ip_integer_from_i64(word)); }
};

template <class Items>
OrdWeight ord_list_weight(const Items& items) {
    OrdWeight w;
    int64_t sum = 0;
    const int r = ord_list_word_weight(items, &sum);
    if (r > 0) {
        w.kind = OrdWeight::Word;
        w.word = sum;
    } else if (r < 0) {
        w.node = ord_list_node_weight(items);
        if (w.node) w.kind = OrdWeight::Node;
    }
    return w;
}

// The weight comparison of two factor lists from their weights: 1, -1, 0,
// or 3 when the weights do not compare (0 when one has none).
int ord_weights_compare(const OrdWeight& wa, const OrdWeight& wb) {
    if (wa.kind == OrdWeight::None || wb.kind == OrdWeight::None) return 0;
    if (wa.kind == OrdWeight::Word && wb.kind == OrdWeight::Word)
        return wa.word > wb.word ? 1 : wa.word < wb.word ? -1 : 0;
    alg_expr_node* made = nullptr;
    const alg_expr_node* x = wa.node;
    const alg_expr_node* y = wb.node;
    if (!x) x = made = wa.as_node();
    if (!y) y = made = wb.as_node();
    const int code = alg_numeric_compare(x, y);
    alg_delete(made);
    switch (code) {
    case 1: return 1;
    case 2: return -1;
    case 0: return 0;
    default: return 3;
    }
}

// A weight of none on the left leaves the right one unread.
template <class Items>
int ord_weight_compare(const Items& a, const Items& b) {
    const OrdWeight wa = ord_list_weight(a);
    if (wa.kind == OrdWeight::None) return 0;
    const OrdWeight wb = ord_list_weight(b);
    return ord_weights_compare(wa, wb);
}

std::vector<const alg_expr_node*> ord_list_items(const alg_expr_node* list) {
    std::vector<const alg_expr_node*> items;
    items.reserve(static_cast<size_t>(list->count));
    for (int i = 1; i <= list->count; ++i) items.push_back(alg_operand(list, i));
    return items;
}

// The factor order of a product: a factor moves ahead of the first later
// one that ranks above it, until none does. Pointer elements, so the order
// can be read without copying the factors; each factor's facts go with it,
// as the order meets a factor many times.
template <class T>
void ord_times_order(T* items, OrdSideFacts* facts, size_t n) {
    OrdInsideTimesSortScope scope;
    int passes = 0;
    size_t pos = 0;
    while (pos < n && passes < 19999) {
        bool exchanged = false;
        for (size_t j = pos + 1; j < n; ++j) {
            if (ord_compare2(items[pos], items[j], &facts[pos], &facts[j]) == -1) {
                std::swap(items[pos], items[j]);
                std::swap(facts[pos], facts[j]);
                exchanged = true;
                break;
            }
        }
        ++passes;
        if (!exchanged) ++pos;
    }
}
} // namespace

int alg_times_weight(const alg_expr_node* list_a, const alg_expr_node* list_b) {
    return ord_weight_compare(ord_list_items(list_a), ord_list_items(list_b));
}

namespace {
// A term's factors in the product order, with what is known of each;
// anything but a product stands as itself followed by a factor 1. The
// factors are read in place; a product of up to eight factors (nearly
// every one printed) needs no allocation.
class OrdFactorList {
public:
    OrdFactorList() = default;
    OrdFactorList(const OrdFactorList&) = delete;
    OrdFactorList& operator=(const OrdFactorList&) = delete;

    void fill(const alg_expr_node* t, alg_expr_node*& one) {
        if (t->tag == TAG_TIMES) {
            reserve(static_cast<size_t>(t->count));
            const alg_link_node* cell = t->rest;
            if (t->count > 0) push(t->first);
            for (int i = 2; i <= t->count; ++i, cell = cell->next) push(cell->operand);
            ord_times_order(items_, facts_, size_);
        } else {
            if (!one) one = alg_one();
            push(t);
            push(one);
        }
    }
    size_t size() const { return size_; }
    const alg_expr_node* item(size_t i) const { return items_[i]; }
    OrdSideFacts* facts(size_t i) { return &facts_[i]; }
    const alg_expr_node* const* begin() const { return items_; }
    const alg_expr_node* const* end() const { return items_ + size_; }

private:
    static constexpr size_t kInline = 8;
    void reserve(size_t n) {
        if (n <= kInline) return;
        moreItems_.resize(n);
        moreFacts_.resize(n);
        items_ = moreItems_.data();
        facts_ = moreFacts_.data();
    }
    void push(const alg_expr_node* n) {
        items_[size_] = n;
        facts_[size_] = OrdSideFacts{};
        ++size_;
    }

    const alg_expr_node* inlineItems_[kInline] = {};
    OrdSideFacts inlineFacts_[kInline];
    std::vector<const alg_expr_node*> moreItems_;
    std::vector<OrdSideFacts> moreFacts_;
    const alg_expr_node** items_ = inlineItems_;
    OrdSideFacts* facts_ = inlineFacts_;
    size_t size_ = 0;
};

// A term's weight read off its factors as they stand: the sum of whole
// weights is the same in any order, and a factor without a weight leaves
// the list without one in any order (the node arithmetic finds none where
// the word walk finds none). 1 with the sum in *sum, 0 for no weight, -1
// where the weight is worked out from the factor list in its order (a
// fraction or decimal exponent, or large weights). Anything but a product
// stands with a factor 1, which weighs nothing.
int ord_raw_word_weight(const alg_expr_node* t, int64_t* sum) {
    *sum = 0;
    bool words = true;
    auto add = [&](const alg_expr_node* f) {
        int64_t w = 0;
        const int r = ord_small_weight(f, &w);
        if (r == 0) return false;
        if (r < 0) words = false;
        else if (words && !ord_small(*sum += w)) words = false;
        return true;
    };
    if (t->tag != TAG_TIMES) {
        if (!add(t)) return 0;
    } else if (t->count > 0) {
        if (!add(t->first)) return 0;
        const alg_link_node* cell = t->rest;
        for (int i = 2; i <= t->count; ++i, cell = cell->next)
            if (!add(cell->operand)) return 0;
    }
    return words ? 1 : -1;
}

// A term's weight: from its factors as they stand where that decides,
// else from its factor list (which *list is then filled with).
OrdWeight ord_term_weight(const alg_expr_node* t, OrdFactorList& list, bool& listed, alg_expr_node*& one) {
    OrdWeight w;
    int64_t sum = 0;
    const int r = ord_raw_word_weight(t, &sum);
    if (r > 0) {
        w.kind = OrdWeight::Word;
        w.word = sum;
    } else if (r < 0) {
        list.fill(t, one);
        listed = true;
        w = ord_list_weight(list);
    }
    return w;
}

// A term's weight and, once a comparison needs it, its factor order, under
// one state of the orders.
struct OrdProductEntry {
    int sortNumbers = 0;
    int verify = 0;
    bool listed = false;
    OrdFactorList list;
    OrdWeight weight;
};
} // namespace

struct OrdProductMemo::Impl {
    // The terms, noted before the sort relinks the sum; their entries are
    // made at the first product comparison, as many sums sort without one.
    std::vector<const alg_expr_node*> listed;
    // A deque, so that an entry stays put while another is added.
    std::unordered_map<const alg_expr_node*, std::deque<OrdProductEntry>> terms;
    alg_expr_node* one = nullptr;
};

namespace {
thread_local OrdProductMemo::Impl* ordActiveMemo = nullptr;

// The memo's entry for t under the present state, made on first use; null
// when t is not one of the memo's terms.
OrdProductEntry* ord_memo_entry(const alg_expr_node* t) {
    OrdProductMemo::Impl* memo = ordActiveMemo;
    if (!memo) return nullptr;
    if (!memo->listed.empty()) {
        for (const alg_expr_node* term : memo->listed) memo->terms[term];
        memo->listed.clear();
    }
    const auto found = memo->terms.find(t);
    if (found == memo->terms.end()) return nullptr;
    const int sort = ord_st().sortNumbers;
    const int verify = alg_is_verify_flag();
    for (OrdProductEntry& e : found->second)
        if (e.sortNumbers == sort && e.verify == verify) return &e;
    OrdProductEntry& e = found->second.emplace_back();
    e.sortNumbers = sort;
    e.verify = verify;
    e.weight = ord_term_weight(t, e.list, e.listed, memo->one);
    return &e;
}

// The memo entry's factor list, ordered on first use.
OrdFactorList& ord_entry_list(OrdProductEntry& e, const alg_expr_node* t) {
    if (!e.listed) {
        e.list.fill(t, ordActiveMemo->one);
        e.listed = true;
    }
    return e.list;
}
} // namespace

OrdProductMemo::OrdProductMemo(const alg_expr_node* sum) : impl_(new Impl), previous_(ordActiveMemo) {
    if (sum && sum->count > 0) {
        impl_->listed.reserve(static_cast<size_t>(sum->count));
        impl_->listed.push_back(sum->first);
        const alg_link_node* c = sum->rest;
        for (int i = 2; c && i <= sum->count; ++i, c = c->next) impl_->listed.push_back(c->operand);
    }
    ordActiveMemo = impl_;
}

OrdProductMemo::~OrdProductMemo() {
    ordActiveMemo = previous_;
    // The entries' weights go before the table's one is freed.
    impl_->terms.clear();
    alg_delete(impl_->one);
    delete impl_;
}

int alg_times_times_compare(const alg_expr_node* a, const alg_expr_node* b) {
    OrdOutputSortScope scope(0);
    alg_expr_node* one = nullptr;
    OrdProductEntry* ea = ord_memo_entry(a);
    OrdProductEntry* eb = ord_memo_entry(b);
    OrdFactorList ownA;
    OrdFactorList ownB;
    bool listedA = false;
    bool listedB = false;
    // The weights decide most pairs; the factor orders are worked out only
    // where they tie.
    int r = 0;
    if (ea && eb) {
        r = ord_weights_compare(ea->weight, eb->weight);
    } else {
        // A weight of none on the left leaves the right one unread.
        OrdWeight wa;
        if (!ea) wa = ord_term_weight(a, ownA, listedA, one);
        const OrdWeight& wa_read = ea ? ea->weight : wa;
        OrdWeight wb;
        if (!eb && wa_read.kind != OrdWeight::None) wb = ord_term_weight(b, ownB, listedB, one);
        r = ord_weights_compare(wa_read, eb ? eb->weight : wb);
    }
    if (r == 0) {
        if (!ea && !listedA) ownA.fill(a, one);
        if (!eb && !listedB) ownB.fill(b, one);
        OrdFactorList& la = ea ? ord_entry_list(*ea, a) : ownA;
        OrdFactorList& lb = eb ? ord_entry_list(*eb, b) : ownB;
        // Pop factors from both lists in step.
        const size_t n = std::min(la.size(), lb.size());
        size_t i = 0;
        while (i < n && (r = ord_compare2(la.item(i), lb.item(i), la.facts(i), lb.facts(i))) == 0) ++i;
        if (i == n) r = la.size() == lb.size() ? 0 : la.size() < lb.size() ? 1 : -1;
    }
    alg_delete(one);
    return r;
}

alg_expr_node* alg_times_sort(const alg_expr_node* p) {
    std::vector<alg_expr_node*> items;
    if (p && p->tag == TAG_TIMES) {
        for (int i = 1; i <= p->count; ++i) items.push_back(alg_copy(alg_operand(p, i)));
    } else if (p) {
        items.push_back(alg_copy(p));
    }
    std::vector<OrdSideFacts> facts(items.size());
    ord_times_order(items.data(), facts.data(), items.size());
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    for (alg_expr_node* item : items) alg_append(list, item);
    return list;
}
