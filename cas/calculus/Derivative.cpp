#include "cas/calculus/Derivative.h"

#ifdef QD_CHECK_DIFF_SHORTCUTS
#include <cstdio>
#include <cstdlib>
#include <cstring>
#endif

#include "cas/algebra/Builders.h"
#include "cas/algebra/OperandChains.h"
#include "cas/algebra/PowerRules.h"
#include "cas/algebra/ProductRules.h"
#include "cas/algebra/SignTests.h"
#include "cas/algebra/SumRules.h"
#include "cas/calculus/DerivativeNode.h"
#include "cas/calculus/DerivativeRules.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// g_cas.calculus.derivative_logic_free is set while alg_nth_derivative
// differentiates a tree of exact numbers, symbols, sums, products, powers and
// the elementary functions with no evaluation hook: every tree the rules make
// from it is free of logical operators and truth values too, so the short
// cuts below need not walk each factor to ask.
bool logic_free() { return g_cas.calculus.derivative_logic_free != 0; }

// Whether t is made of the nodes named above only.
bool d_is_tame(const alg_expr_node* t) {
    switch (t->tag) {
    case TAG_INTEGER:
        return !ip_status(alg_integer_of(t));
    case TAG_SYMBOL:
    case TAG_PI:
    case TAG_E:
        return true;
    case TAG_RATIONAL:
    case TAG_PLUS:
    case TAG_TIMES:
    case TAG_POWER:
        break;
    case TAG_LN:
    case TAG_SIN:
    case TAG_COS:
    case TAG_TAN:
    case TAG_ARCSIN:
    case TAG_ARCCOS:
    case TAG_ARCTAN:
    case TAG_SINH:
    case TAG_COSH:
    case TAG_TANH:
    case TAG_ARCSINH:
    case TAG_ARCCOSH:
    case TAG_ARCTANH:
        if (t->count != 1) return false;
        break;
    default:
        return false;
    }
    if (t->count == 0 || !d_is_tame(t->first)) return false;
    for (const alg_link_node* c = t->rest; c; c = c->next)
        if (!d_is_tame(c->operand)) return false;
    return true;
}

using DerivativeFn = alg_expr_node* (*)(alg_expr_node*, const alg_expr_node*);

bool d_is_exact_zero(const alg_expr_node* t) { return t->tag == TAG_INTEGER && alg_is_numeric_zero(t); }

bool d_is_exact_one(const alg_expr_node* t) { return t->tag == TAG_INTEGER && alg_is_numeric_one(t); }

#ifdef QD_CHECK_DIFF_SHORTCUTS
// A build with this defined works each short cut below out the long way
// too and stops where the trees differ in any tag, flag or value.
bool d_identical(const alg_expr_node* a, const alg_expr_node* b) {
    if (!a || !b) return a == b;
    if (a->tag != b->tag || a->flags != b->flags || a->count != b->count) return false;
    if (alg_is_leaf(a)) return alg_are_same(a, b);
    if (!d_identical(a->first, b->first)) return false;
    const alg_link_node* c = a->rest;
    const alg_link_node* d = b->rest;
    for (; c && d; c = c->next, d = d->next)
        if (!d_identical(c->operand, d->operand)) return false;
    return !c && !d;
}

alg_expr_node* d_checked(alg_expr_node* quick, alg_expr_node* full, const char* rule) {
    if (!d_identical(quick, full)) {
        std::fprintf(stderr, "derivative short cut %s differs from the product rules\n", rule);
        std::abort();
    }
    alg_delete(full);
    return quick;
}
#endif

// Whether the product rules hand f * 1 back as f itself: f is a factor
// they neither split, distribute, approximate nor refuse (no number,
// product, sum, container, relation, error or logic), so the fold drops the
// 1 and the chain of one factor is returned as it came.
bool d_kept_beside_one(const alg_expr_node* f) {
    const bool kind =
        f->tag == TAG_SYMBOL || f->tag == TAG_POWER || (f->tag >= TAG_SIGNUM && f->tag <= TAG_ARCTANH && f->count > 0);
    return kind && (logic_free() || !alg_has_logic_or_truth(f));
}

// Whether a factor of the kind above stays apart from an integer beside it
// and as it is: no numeric value, and no power of a number (2*2^x merges)
// or of an inert power (which the product rules make an ordinary one).
bool d_apart_from_integer(const alg_expr_node* f) {
    if (f->flags & ALG_NUMERIC) return false;
    if (f->tag == TAG_POWER && (f->count != 2 || alg_is_number_tag(f->first) || f->first->tag == TAG_INERT_POWER))
        return false;
    return d_kept_beside_one(f);
}

// Whether the product rules hand c*g times 1 back as it is: they spread the
// product out, fold c with the 1 into a fresh integer (flags final and
// numeric), keep g, a factor of the kind above without numeric value that
// no number merges with, and rebuild the node with its flags from nothing.
// So a c*g whose flags are those already is what they give.
bool d_scaled_beside_one(const alg_expr_node* m) {
    if (m->tag != TAG_TIMES || m->count != 2 || m->flags != 0) return false;
    const alg_expr_node* c = m->first;
    const alg_expr_node* g = m->rest->operand;
    if (c->tag != TAG_INTEGER || c->flags != (ALG_FINAL | ALG_NUMERIC) || alg_is_numeric_zero(c) ||
        alg_is_numeric_one(c) || ip_status(alg_integer_of(c)) || alg_integer_of(c)->length > 100)
        return false;
    return d_apart_from_integer(g);
}

// Whether an integer stands before factors apart from it as it is: the
// product rules drop a 1 and make a product with 0 the 0.
bool d_coefficient(const alg_expr_node* c) {
    return c->tag == TAG_INTEGER && !ip_status(alg_integer_of(c)) && !alg_is_numeric_zero(c) &&
           !alg_is_numeric_one(c);
}

// Whether the product rules may merge two neighbours of the sort, factors
// apart from integers: they do only where alg_compare_factors finds them
// equal, which for such factors (no power of a number among them) needs
// bases it compares as equal, or two equal factors that are no powers. The
// integer coefficient, first, never merges with them.
bool d_may_merge(const alg_expr_node* a, const alg_expr_node* b) {
    const bool ap = a->tag == TAG_POWER;
    const bool bp = b->tag == TAG_POWER;
    if (!ap && !bp) return alg_compare_algebraic(a, b) == 0;
    const alg_expr_node* ba = ap ? a->first : a;
    const alg_expr_node* bb = bp ? b->first : b;
    const bool numericExponents =
        (!ap || alg_is_number_tag(a->rest->operand)) && (!bp || alg_is_number_tag(b->rest->operand));
    return (numericExponents ? alg_compare_factor_bases(ba, bb) : alg_compare(ba, bb)) == 0;
}

// The product t of factors apart from integers and at most one integer
// coefficient, each product among its operands taken apart one level, as
// the product rules leave it when no two factors merge: they flatten it,
// find nothing to check, fold or rewrite, sort it (the number first) and
// rebuild t's chain, its flags kept but the numeric one. No factor is a
// power of a power, whose comparison may mark one inert. Null, with t
// untouched, for any other product.
constexpr int kPlainFactors = 8;

alg_expr_node* d_sorted_product(alg_expr_node* t) {
    alg_expr_node* factors[kPlainFactors];
    alg_expr_node* shells[kPlainFactors];
    int n = 0;
    int nested = 0;
    alg_expr_node* coefficient = nullptr;
    auto take = [&](alg_expr_node* f) {
        if (f->tag == TAG_INTEGER) {
            if (coefficient || !d_coefficient(f)) return false;
            coefficient = f;
            return true;
        }
        if (n == kPlainFactors || !d_apart_from_integer(f)) return false;
        if (f->tag == TAG_POWER && f->first->tag == TAG_POWER) return false;
        factors[n++] = f;
        return true;
    };
    auto takeOperands = [&](alg_expr_node* m) {
        if (!take(m->first)) return false;
        for (alg_link_node* c = m->rest; c; c = c->next)
            if (!take(c->operand)) return false;
        return true;
    };
    auto takeFactor = [&](alg_expr_node* f) {
        if (f->tag != TAG_TIMES) return take(f);
        if (f->count < 2 || nested == kPlainFactors) return false;
        shells[nested++] = f;
        return takeOperands(f);
    };
    if (t->tag != TAG_TIMES || t->count < 2 || !takeFactor(t->first)) return nullptr;
    for (alg_link_node* c = t->rest; c; c = c->next)
        if (!takeFactor(c->operand)) return nullptr;
    if (n == 0) return nullptr;
    {
        // The product rules' sort of a short chain, step for step: each
        // factor in turn goes before the first one it is not greater than.
        // The coefficient stays first, before every factor.
        ExSortNumbersScope numbersOrdered(2);
        alg_expr_node* sorted[kPlainFactors];
        for (int i = 0; i < n; ++i) {
            int at = 0;
            while (at < i && alg_compare_algebraic(factors[i], sorted[at]) == 1) ++at;
            for (int k = i; k > at; --k) sorted[k] = sorted[k - 1];
            sorted[at] = factors[i];
        }
        for (int i = 0; i < n; ++i) factors[i] = sorted[i];
    }
    for (int i = 1; i < n; ++i)
        if (d_may_merge(factors[i - 1], factors[i])) return nullptr;
    // The links of t and of the products taken apart are as many as the
    // new chain needs (one less than its operands): they carry it, and
    // only the emptied product nodes are freed.
    alg_link_node* links[2 * kPlainFactors];
    int used = 0;
    auto harvest = [&](alg_link_node* c) {
        for (; c; c = c->next) links[used++] = c;
    };
    harvest(t->rest);
    for (int i = 0; i < nested; ++i) {
        harvest(shells[i]->rest);
        do_free(shells[i]);
    }
    alg_expr_node* const* op = factors;
    if (coefficient) {
        t->first = coefficient;
    } else {
        t->first = factors[0];
        ++op;
    }
    alg_link_node** tail = &t->rest;
    for (int i = 0; i < used; ++i) {
        links[i]->operand = op[i];
        *tail = links[i];
        tail = &links[i]->next;
    }
    *tail = nullptr;
    alg_compute_length(t);
    return alg_compute_numeric_flag(t);
}

// Top(t), built directly by Quick(t) where the node is plainly simplified
// already (Quick gives null, leaving t as it was, where it is not).
template <alg_expr_node* (*Quick)(alg_expr_node*), alg_expr_node* (*Top)(alg_expr_node*)>
alg_expr_node* d_quick_top(alg_expr_node* t, [[maybe_unused]] const char* rule) {
#ifdef QD_CHECK_DIFF_SHORTCUTS
    alg_expr_node* copy = alg_copy(t);
    if (alg_expr_node* quick = Quick(t)) return d_checked(quick, Top(copy), rule);
    alg_delete(copy);
    return Top(t);
#else
    if (alg_expr_node* quick = Quick(t)) return quick;
    return Top(t);
#endif
}

// alg_times_top(t) where the product is plainly simplified already.
alg_expr_node* d_product_top(alg_expr_node* t) {
    return d_quick_top<d_sorted_product, alg_times_top>(t, "sorted product");
}

// a * b, both consumed, with b a chain factor of a rule. The exact 1
// beside a factor the product rules keep as it is leaves that factor alone
// (the commonest chain factor, the derivative of x itself). An integer n
// other than 0 and 1 beside a factor apart from it: the product rules sort
// the integer first and keep both factors as they are, in the product node
// made afresh with its numeric flag.
alg_expr_node* d_times_chain(alg_expr_node* a, alg_expr_node* b) {
    if (d_is_exact_one(b) && (d_kept_beside_one(a) || d_scaled_beside_one(a))) {
#ifdef QD_CHECK_DIFF_SHORTCUTS
        alg_expr_node* full = alg_expression_times_expression(alg_copy(a), alg_copy(b));
        alg_delete(b);
        return d_checked(a, full, "f*1");
#else
        alg_delete(b);
        return a;
#endif
    }
    if (b->tag == TAG_INTEGER && !ip_status(alg_integer_of(b)) && !alg_is_numeric_zero(b) && !alg_is_numeric_one(b) &&
        d_apart_from_integer(a)) {
#ifdef QD_CHECK_DIFF_SHORTCUTS
        alg_expr_node* full = alg_expression_times_expression(alg_copy(a), alg_copy(b));
        return d_checked(alg_compute_numeric_flag(alg_create_binary_nonnumber(TAG_TIMES, b, a)), full, "f*n");
#else
        return alg_compute_numeric_flag(alg_create_binary_nonnumber(TAG_TIMES, b, a));
#endif
    }
    if (alg_is_number_tag(a) && alg_is_number_tag(b)) return alg_expression_times_expression(a, b);
    return d_product_top(alg_create_binary_nonnumber(TAG_TIMES, a, b));
}

// Whether the sum rules hand 0 + t back as t itself: they send t through
// the argument checks, which find no string or error among its operands,
// no logical operator (none is anywhere while the tree is logic-free) and no
// container, string or empty list in its place.
bool d_kept_beside_zero(const alg_expr_node* t) {
    if (!logic_free()) return false;
    const uint8_t tag = t->tag;
    if (tag == TAG_MATRIX || tag == TAG_STRING || tag == TAG_LIST || tag == TAG_ERROR) return false;
    if (alg_is_leaf(t)) return true;
    return !alg_any_operand(t, [](const alg_expr_node* op) {
        return op && (op->tag == TAG_STRING || op->tag == TAG_ERROR);
    });
}

// Whether the sum rules keep t as a term as it is: no number, infinity,
// error, sum or container, and (logic-free) no logical operator.
bool d_plain_term(const alg_expr_node* t) {
    const uint8_t tag = t->tag;
    return logic_free() && (tag == TAG_SYMBOL || tag == TAG_POWER || tag == TAG_TIMES ||
                            (tag >= TAG_SIGNUM && tag <= TAG_ARCTANH && t->count > 0));
}

// The sum s of two plain terms that are not alike, as the sum rules leave
// it: they find nothing to check or fold, sort the two and add no like
// terms, the node's flags kept but the numeric one. Null, s untouched,
// for any other sum.
alg_expr_node* d_sorted_sum(alg_expr_node* s) {
    if (s->tag != TAG_PLUS || s->count != 2 || !d_plain_term(s->first) || !d_plain_term(s->rest->operand))
        return nullptr;
    {
        ExSortNumbersScope numbersTie(0);
        if (alg_compare_algebraic(s->first, s->rest->operand) == 0) return nullptr;
    }
    {
        ExSortNumbersScope numbersOrdered(2);
        alg_sort_shell(s, 1, alg_compare_algebraic);
    }
    return alg_compute_numeric_flag(s);
}

// alg_plus_top(s) where the sum is plainly simplified already.
alg_expr_node* d_sum_top(alg_expr_node* s) {
    return d_quick_top<d_sorted_sum, alg_plus_top>(s, "sorted sum");
}

// a + b, both consumed, one of them perhaps the integer 0 of a vanishing
// term.
alg_expr_node* d_plus_term(alg_expr_node* a, alg_expr_node* b) {
    alg_expr_node* kept = d_is_exact_zero(a) ? b : (d_is_exact_zero(b) ? a : nullptr);
    if (!kept && d_plain_term(a) && d_plain_term(b)) return d_sum_top(alg_create_binary_nonnumber(TAG_PLUS, a, b));
    if (!kept || !d_kept_beside_zero(kept)) return alg_expression_plus_expression(a, b);
    alg_expr_node* zero = kept == a ? b : a;
#ifdef QD_CHECK_DIFF_SHORTCUTS
    alg_expr_node* full = alg_expression_plus_expression(alg_copy(a), alg_copy(b));
    alg_delete(zero);
    return d_checked(kept, full, "0+t");
#else
    alg_delete(zero);
    return kept;
#endif
}

// u^e simplified. For a symbol to an integer power the power rules find
// nothing to check or rewrite: x^0 is 1, x^1 is x, and any other x^k is the
// power node made afresh with its numeric flag.
alg_expr_node* d_lowered_power(alg_expr_node* p) {
    if (p->first->tag != TAG_SYMBOL || p->rest->operand->tag != TAG_INTEGER) return alg_power_top(p);
#ifdef QD_CHECK_DIFF_SHORTCUTS
    alg_expr_node* full = alg_power_top(alg_copy(p));
#endif
    alg_expr_node* r;
    if (alg_is_numeric_zero(p->rest->operand)) {
        alg_delete(p);
        r = alg_one();
    } else if (alg_is_numeric_one(p->rest->operand)) {
        alg_delete(p->rest->operand);
        p->rest->operand = nullptr;
        r = alg_extract_first(p);
    } else {
        alg_expr_node* b = p->first;
        alg_expr_node* e = p->rest->operand;
        alg_free_node_shell(p);
        r = alg_compute_numeric_flag(alg_make_power(b, e));
    }
#ifdef QD_CHECK_DIFF_SHORTCUTS
    return d_checked(r, full, "x^k");
#else
    return r;
#endif
}

// Whether the product rules make a product that holds an exact 0 the exact
// 0: beside it only integers and factors they neither refuse, spread over a
// list, approximate, flatten nor turn into an error (no decimal, infinity,
// container, relation, product, factorial or logic anywhere it counts),
// with at most one sum (two sums of numbers may first be multiplied out as
// a conjugate pair). The numbers fold to the integer 0 and the product is it.
bool d_zero_term_vanishes(const alg_expr_node* term) {
    int sums = 0;
    for (int i = 1; i <= term->count; ++i) {
        const alg_expr_node* f = alg_operand(term, i);
        const uint8_t tag = f->tag;
        if (tag == TAG_PLUS) {
            if (++sums > 1) return false;
            continue;
        }
        const bool plain = tag == TAG_INTEGER || tag == TAG_SYMBOL || tag == TAG_PI || tag == TAG_E ||
                           tag == TAG_POWER || (tag >= TAG_SIGNUM && tag <= TAG_ARCTANH && f->count > 0);
        if (!plain) return false;
    }
    return !alg_has_logic_or_truth(term) && !alg_type_is_present(term, TAG_INFINITY);
}

alg_expr_node* d_constant(alg_expr_node* e) {
    alg_delete(e);
    return alg_zero();
}

alg_expr_node* d_undefined(alg_expr_node* e) {
    alg_delete(e);
    return alg_create_tagged(TAG_UNDEFINED, 0);
}

// Each operand replaced by its derivative.
void d_each_operand(alg_expr_node* n, const alg_expr_node* x, DerivativeFn d) {
    if (n->count == 0) return;
    n->first = d(n->first, x);
    for (alg_link_node* c = n->rest; c; c = c->next) c->operand = d(c->operand, x);
}

// m * n of two integers, both consumed, as the number tower makes it: a
// product with 1 is the other integer where that has the flags of the
// integer the tower makes, final and numeric.
alg_expr_node* d_integer_times_integer(alg_expr_node* a, alg_expr_node* b) {
    if (d_is_exact_one(b) && a->flags == (ALG_FINAL | ALG_NUMERIC) && !ip_status(alg_integer_of(a))) {
        alg_delete(b);
        return a;
    }
    return alg_expression_times_expression(a, b);
}

// The product rule: the product once per factor, that factor
// differentiated; vanishing terms are dropped at once.
alg_expr_node* d_product_rule(alg_expr_node* p, const alg_expr_node* x, DerivativeFn d) {
    alg_expr_node* sum = alg_create_tagged(TAG_PLUS, 0);
    const int factors = p->count;
    for (int i = 1; i <= factors; ++i) {
        // The last term takes the product itself, which no later term needs.
        alg_expr_node* term = i == factors ? p : alg_copy(p);
        alg_link_node* cell = nullptr;
        alg_expr_node** slot = &term->first;
        for (int k = 2; k <= i; ++k) {
            cell = cell ? cell->next : term->rest;
            slot = &cell->operand;
        }
        *slot = d(*slot, x);
        // A factor free of x: its term vanishes without the product rules.
        if (d_is_exact_zero(*slot) && d_zero_term_vanishes(term)) {
#ifdef QD_CHECK_DIFF_SHORTCUTS
            alg_expr_node* full = alg_times_top(term);
            if (!d_is_exact_zero(full)) {
                std::fprintf(stderr, "derivative short cut 0*f differs from the product rules\n");
                std::abort();
            }
            alg_delete(full);
#else
            alg_delete(term);
#endif
            continue;
        }
        if (term->count == 2 && term->first->tag == TAG_INTEGER && term->rest->operand->tag == TAG_INTEGER) {
            // c*x less x: two integers, which the number tower multiplies
            // as the product rules would.
            alg_expr_node* a = term->first;
            alg_expr_node* b = term->rest->operand;
            term->first = nullptr;
            term->rest->operand = nullptr;
            alg_delete(term);
#ifdef QD_CHECK_DIFF_SHORTCUTS
            alg_expr_node* full = alg_times_top(alg_create_binary_nonnumber(TAG_TIMES, alg_copy(a), alg_copy(b)));
            term = d_checked(d_integer_times_integer(a, b), full, "m*n");
#else
            term = d_integer_times_integer(a, b);
#endif
        } else {
            term = d_product_top(term);
        }
        if (d_is_exact_zero(term)) alg_delete(term);
        else alg_prepend(sum, term);
    }
    if (factors == 0) alg_delete(p);
    if (sum->count == 2) return d_sum_top(sum);
    return alg_safe_plus_top(sum);
}

// ln(b) simplified; ln(e) is the integer 1 the logarithm rules make.
alg_expr_node* d_ln_of_base(const alg_expr_node* b) {
    if (b->tag != TAG_E) return alg_apply_unary_tag(TAG_LN, alg_copy(b));
#ifdef QD_CHECK_DIFF_SHORTCUTS
    return d_checked(alg_one(), alg_apply_unary_tag(TAG_LN, alg_copy(b)), "ln(e)");
#else
    return alg_one();
#endif
}

// d of t, which stays as it is. alg_derivative answers a symbol or an
// integer by comparing it with x alone, so that needs no copy to consume.
alg_expr_node* d_of_kept(const alg_expr_node* t, const alg_expr_node* x, DerivativeFn d) {
    if (d == alg_derivative && (t->tag == TAG_SYMBOL || t->tag == TAG_INTEGER)) {
#ifdef QD_CHECK_DIFF_SHORTCUTS
        return d_checked(alg_are_same(t, x) ? alg_one() : alg_zero(), d(alg_copy(t), x), "d(leaf)");
#else
        return alg_are_same(t, x) ? alg_one() : alg_zero();
#endif
    }
    return d(alg_copy(t), x);
}

// Whether alg_derivative answers t with the exact 0 by its kind alone: an
// integer other than x.
bool d_fixed_integer(const alg_expr_node* t, const alg_expr_node* x) {
    return t->tag == TAG_INTEGER && !alg_are_same(t, x);
}

// The value k of an integer exponent of one digit byte, its sign flag only,
// for which the number tower makes k + (-1) a fresh integer of one digit
// byte (k not 0, 1 or -255); 0 for any other exponent.
int d_byte_exponent(const alg_expr_node* n) {
    if (n->tag != TAG_INTEGER || alg_eval_hooks_set()) return 0;
    const ip_integer* i = alg_integer_of(n);
    if (i->length != 1) return 0;
    const int m = i->digit[0];
    if (i->flags == 0 && m >= 2) return m;
    if (i->flags == IP_SIGN && m >= 1 && m <= 254) return -m;
    return 0;
}

#ifdef QD_CHECK_DIFF_SHORTCUTS
// The integer n-1 above against the sum the number tower makes, digit bytes
// and all.
void d_check_exponent(const alg_expr_node* quick, const alg_expr_node* n) {
    alg_expr_node* full = alg_expression_plus_expression(alg_copy(n), alg_minus_one());
    const ip_integer* a = alg_integer_of(quick);
    const ip_integer* b = full->tag == TAG_INTEGER ? alg_integer_of(full) : nullptr;
    if (!d_identical(quick, full) || !b || a->flags != b->flags || a->length != b->length ||
        std::memcmp(a->digit, b->digit, a->length) != 0) {
        std::fprintf(stderr, "derivative short cut n-1 differs from the number tower\n");
        std::abort();
    }
    alg_delete(full);
}
#endif

// The power rule for u^v: u^v v' ln(u) + v u^(v-1) u'.
alg_expr_node* d_power_rule(alg_expr_node* p, const alg_expr_node* x, DerivativeFn d) {
    alg_expr_node* du = d_of_kept(p->first, x, d);
    // An integer or a symbol as the exponent: v' is 1 for x itself, else 0,
    // and then the first term vanishes (null below) without being made.
    const alg_expr_node* e = p->rest->operand;
    alg_expr_node* dv = nullptr;
    if (d != alg_derivative || (e->tag != TAG_SYMBOL && e->tag != TAG_INTEGER)) {
        dv = d_of_kept(e, x, d);
    } else if (alg_are_same(e, x)) {
#ifdef QD_CHECK_DIFF_SHORTCUTS
        dv = d_checked(alg_one(), d(alg_copy(e), x), "d(leaf)");
#else
        dv = alg_one();
#endif
    } else {
#ifdef QD_CHECK_DIFF_SHORTCUTS
        alg_expr_node* full = d(alg_copy(e), x);
        if (!d_is_exact_zero(full)) {
            std::fprintf(stderr, "derivative short cut d(v)=0 differs from the rules\n");
            std::abort();
        }
        alg_delete(full);
#endif
    }
    // With a constant base the power itself is needed no more below.
    const bool constantBase = d_is_exact_zero(du);
    alg_expr_node* first = dv;
    if (dv && !d_is_exact_zero(dv)) {
        alg_expr_node* ln = d_ln_of_base(p->first);
        first = d_times_chain(d_times_chain(constantBase ? p : alg_copy(p), dv), ln);
        if (constantBase) p = nullptr;
    }
    if (constantBase) {
        alg_delete(du);
        alg_delete(p);
        return first ? first : alg_zero();
    }
    alg_expr_node* v = p->rest->operand;
    alg_expr_node* lowered;
    if (const int k = d_byte_exponent(v)) {
        // The exponent itself becomes the factor v; u^(v-1) gets the integer
        // k-1, and x^1 is x at once.
        if (k == 2 && p->first->tag == TAG_SYMBOL) {
#ifdef QD_CHECK_DIFF_SHORTCUTS
            alg_expr_node* full = d_lowered_power(
                alg_make_power(alg_copy(p->first), alg_expression_plus_expression(alg_copy(v), alg_minus_one())));
#endif
            p->rest->operand = nullptr;
            lowered = alg_extract_first(p);
#ifdef QD_CHECK_DIFF_SHORTCUTS
            lowered = d_checked(lowered, full, "x^(2-1)");
#endif
        } else {
            p->rest->operand = alg_from_short(static_cast<int16_t>(k - 1));
#ifdef QD_CHECK_DIFF_SHORTCUTS
            d_check_exponent(p->rest->operand, v);
#endif
            lowered = d_lowered_power(p);
        }
    } else {
        v = alg_copy(v);
        p->rest->operand = alg_expression_plus_expression(p->rest->operand, alg_minus_one());
        lowered = d_lowered_power(p);
    }
    alg_expr_node* second = d_times_chain(d_times_chain(lowered, du), v);
    if (!first) {
        // 0 + second as d_plus_term gives it.
        if (!d_kept_beside_zero(second)) return alg_expression_plus_expression(alg_zero(), second);
#ifdef QD_CHECK_DIFF_SHORTCUTS
        return d_checked(second, alg_expression_plus_expression(alg_zero(), alg_copy(second)), "0+t");
#else
        return second;
#endif
    }
    return d_plus_term(first, second);
}

// -sin(u) for cos(u). As in d_times_chain, the product rules keep -1 and
// a sine apart from it as they are, -1 first, in a node made afresh.
alg_expr_node* d_cos(alg_expr_node* f) {
    f->tag = TAG_SIN;
    const bool apart = d_apart_from_integer(f);
    f->tag = TAG_COS;
    if (!apart) return alg_d_cos(f);
#ifdef QD_CHECK_DIFF_SHORTCUTS
    alg_expr_node* full = alg_d_cos(alg_copy(f));
#endif
    f->tag = TAG_SIN;
    alg_expr_node* r = alg_compute_numeric_flag(alg_create_binary_nonnumber(TAG_TIMES, alg_minus_one(), f));
#ifdef QD_CHECK_DIFF_SHORTCUTS
    return d_checked(r, full, "-sin");
#else
    return r;
#endif
}

// A sum that holds a symbol looks negative as its last term does: the
// root-and-number sign test and the approximation of alg_expression_is_minus
// both need a sum of numbers.
bool d_sum_with_symbol_looks_minus(const alg_expr_node* u) {
    const bool minus = alg_expression_is_minus(alg_last(u));
#ifdef QD_CHECK_DIFF_SHORTCUTS
    if (minus != (alg_expression_is_minus(u) != 0)) {
        std::fprintf(stderr, "derivative short cut sign of a sum differs from its sign test\n");
        std::abort();
    }
#endif
    return minus;
}

// 1/u for ln(u). Of a sum that holds a symbol and is not negative-looking
// the power rules find nothing to check, rewrite or take out (while
// the tree is logic-free): u^-1 is the power node made afresh with its numeric
// flag.
alg_expr_node* d_ln(alg_expr_node* f) {
    const alg_expr_node* u = f->first;
    if (!logic_free() || f->count != 1 || u->tag != TAG_PLUS || !alg_type_is_present(u, TAG_SYMBOL) ||
        d_sum_with_symbol_looks_minus(u))
        return alg_d_ln(f);
#ifdef QD_CHECK_DIFF_SHORTCUTS
    alg_expr_node* full = alg_d_ln(alg_copy(f));
    return d_checked(alg_compute_numeric_flag(alg_make_power(alg_extract_first(f), alg_minus_one())), full, "1/u");
#else
    return alg_compute_numeric_flag(alg_make_power(alg_extract_first(f), alg_minus_one()));
#endif
}

} // namespace

alg_expr_node* alg_derivative(alg_expr_node* e, const alg_expr_node* x) {
    alg_check_stack();
    if (alg_are_same(e, x)) {
        alg_delete(e);
        return alg_one();
    }
    if (alg_is_eqn_type(e)) {
        d_each_operand(e, x, alg_derivative);
        return e;
    }
    switch (e->tag) {
    case TAG_SYMBOL:
        return d_constant(e);  // x itself was caught above
    case TAG_LIST:
    case TAG_PLUS:
        return alg_derivative_plus(e, x);
    case TAG_INFINITY:
        return alg_is_null_infinity(e) ? d_undefined(e) : d_constant(e);
    case TAG_UNDEFINED:
        return d_undefined(e);
    case TAG_TIMES:
        return alg_derivative_times(e, x);
    case TAG_POWER:
        return alg_derivative_power(e, x);
    case TAG_ERROR:
        return e;
    case TAG_USERFUNC:
        return alg_derivative_userfunc_function(e, x);
    case TAG_INTEGER:
    case TAG_REAL:
    case TAG_STRING:
    case TAG_RATIONAL:
    case TAG_COMPLEX:
    case TAG_PI:
    case TAG_E:
        return d_constant(e);
    default:
        return e->count > 0 ? alg_derivative_unary_function(e, x) : d_constant(e);
    }
}

alg_expr_node* alg_repeated_derivative(alg_expr_node* e, const alg_expr_node* x, int n) {
    const bool outer = logic_free();
    ScopedRestore keep([outer] { g_cas.calculus.derivative_logic_free = outer; });
    if (!outer) g_cas.calculus.derivative_logic_free = x->tag == TAG_SYMBOL && !alg_eval_hooks_set() && d_is_tame(e);
    for (int i = 0; i < n; ++i) e = alg_derivative(e, x);
    return e;
}

alg_expr_node* alg_derivativeABS(alg_expr_node* e, const alg_expr_node* x) {
    set_calc_abs(1);
    alg_expr_node* r = alg_derivative(e, x);
    set_calc_abs(0);
    return r;
}

alg_expr_node* alg_derivative_plus(alg_expr_node* sum, const alg_expr_node* x) {
    if (sum->tag == TAG_PLUS && sum->count == 2) {
        // One term an integer: its derivative is the 0 that the step below
        // drops beside a term it keeps as it is.
        alg_expr_node** a = &sum->first;
        alg_expr_node** b = &sum->rest->operand;
        const bool fixedA = d_fixed_integer(*a, x);
        if (fixedA != d_fixed_integer(*b, x)) {
            alg_expr_node** term = fixedA ? b : a;
            alg_expr_node** fixed = fixedA ? a : b;
            *term = alg_derivative(*term, x);
            if (d_kept_beside_zero(*term)) {
                alg_expr_node* kept = *term;
                alg_delete(*fixed);
                alg_free_node_shell(sum);
#ifdef QD_CHECK_DIFF_SHORTCUTS
                alg_expr_node* full = fixedA ? alg_expression_plus_expression(alg_zero(), alg_copy(kept))
                                             : alg_expression_plus_expression(alg_copy(kept), alg_zero());
                return d_checked(kept, full, "t+c");
#else
                return kept;
#endif
            }
            *fixed = d_constant(*fixed);
            return d_sum_top(sum);
        }
    }
    d_each_operand(sum, x, alg_derivative);
    if (sum->tag == TAG_PLUS && sum->count == 2) {
        // The sum rules' own first step for two terms, one of them 0.
        alg_expr_node* a = sum->first;
        alg_expr_node* b = sum->rest->operand;
        const bool zeroA = d_is_exact_zero(a);
        if ((zeroA || d_is_exact_zero(b)) && d_kept_beside_zero(zeroA ? b : a)) {
            alg_free_node_shell(sum);
            return d_plus_term(a, b);
        }
    }
    return d_sum_top(sum);
}

alg_expr_node* alg_derivative_times(alg_expr_node* product, const alg_expr_node* x) {
    return d_product_rule(product, x, alg_derivative);
}

alg_expr_node* alg_derivative_power(alg_expr_node* power, const alg_expr_node* x) {
    return d_power_rule(power, x, alg_derivative);
}

alg_expr_node* alg_derivative_unary_function(alg_expr_node* f, const alg_expr_node* x) {
    // ln|w| and ln(w) have the same derivative wherever either is defined.
    if (f->tag == TAG_LN && f->first && f->first->tag == TAG_ABS && f->first->count >= 1) {
        alg_expr_node* abs = f->first;
        f->first = alg_extract_first(abs);
    }
    if (f->tag == TAG_INTEGRAL) return alg_d_integrate(f, x);
    alg_expr_node* du = alg_derivative(alg_copy(f->first), x);
    alg_expr_node* outer = alg_derivative_wrt_first(f, x);
    if (outer->tag == TAG_DIFF) {
        alg_delete(du);
        return outer;
    }
    return d_times_chain(outer, du);
}

alg_expr_node* alg_derivative_wrt_first(alg_expr_node* f, const alg_expr_node* x) {
    switch (f->tag) {
    case TAG_SIN: return alg_d_sin(f);
    case TAG_COS: return d_cos(f);
    case TAG_TAN: return alg_d_tan(f);
    case TAG_LN: return d_ln(f);
    case TAG_LOG: return alg_d_log(f);
    case TAG_ABS:
        if (alg_abs_has_derivative()) return alg_d_abs(f);
        break;
    case TAG_ARCSIN: return alg_d_arcsin(f);
    case TAG_ARCCOS: return alg_d_arccos(f);
    case TAG_ARCTAN: return alg_d_arctan(f);
    case TAG_SINH: return alg_d_sh(f);
    case TAG_COSH: return alg_d_ch(f);
    case TAG_TANH: return alg_d_th(f);
    case TAG_ARCSINH: return alg_d_arcsh(f);
    case TAG_ARCCOSH: return alg_d_arcch(f);
    case TAG_ARCTANH: return alg_d_arcth(f);
    case TAG_HEAVISIDE: return alg_d_heaviside(f);
    case TAG_DELTA: return alg_d_delta(f);
    case TAG_DIFF: return alg_d_d(f, x);
    case TAG_WITH: return alg_d_evalat(f, x);
    default: break;
    }
    if (alg_is_present(x, f)) return alg_unevaluated_derivative(f, x);
    return d_constant(f);
}

alg_expr_node* alg_derivative_userfunc_function(alg_expr_node* call, const alg_expr_node* x) {
    alg_expr_node* args = call->count >= 2 ? call->rest->operand : nullptr;
    if (args && args->count == 1 && args->first->tag == TAG_USERFUNC) {
        // f(g(...)): f' at g(...) times the derivative of g(...).
        alg_expr_node* kept = alg_copy(call);
        alg_expr_node* inner = args->first;
        alg_expr_node* h = alg_derivative(alg_copy(inner), x);
        args->first = alg_copy(x);
        if (alg_are_same(call, kept)) {
            // Differentiating by the inner call itself: f(x) would be f(g).
            alg_delete(kept);
            alg_delete(h);
            alg_delete(inner);
            return alg_make_error_expression(call, 4);
        }
        alg_delete(kept);
        alg_expr_node* d = alg_create_binary_nonnumber(TAG_DIFF, call, alg_copy(x));
        alg_append(d, alg_one());
        alg_append(d, inner);
        return alg_expression_times_expression(alg_apply_derivative(d), h);
    }
    if (alg_is_present(x, call)) return alg_unevaluated_derivative(call, x);
    return d_constant(call);
}

alg_expr_node* alg_polynomial_derivative(alg_expr_node* e, const alg_expr_node* x) {
    if (!e) return alg_zero();
    if (alg_are_same(e, x)) {
        alg_delete(e);
        return alg_one();
    }
    switch (e->tag) {
    case TAG_LIST:
    case TAG_PLUS:
        return alg_polynomial_derivative_plus(e, x);
    case TAG_INFINITY:
        return alg_is_null_infinity(e) ? d_undefined(e) : d_constant(e);
    case TAG_UNDEFINED:
        return d_undefined(e);
    case TAG_TIMES:
        return alg_polynomial_derivative_times(e, x);
    case TAG_POWER:
        return alg_polynomial_derivative_power(e, x);
    default:
        return d_constant(e);
    }
}

alg_expr_node* alg_polynomial_derivative_plus(alg_expr_node* sum, const alg_expr_node* x) {
    d_each_operand(sum, x, alg_polynomial_derivative);
    return alg_evaluate(alg_plus_top(sum));
}

alg_expr_node* alg_polynomial_derivative_times(alg_expr_node* product, const alg_expr_node* x) {
    return alg_evaluate(d_product_rule(product, x, alg_polynomial_derivative));
}

alg_expr_node* alg_polynomial_derivative_power(alg_expr_node* power, const alg_expr_node* x) {
    return alg_evaluate(d_power_rule(power, x, alg_polynomial_derivative));
}

alg_expr_node* alg_nth_polynomial_derivative(alg_expr_node* e, const alg_expr_node* x, int n) {
    for (int i = 0; i < n; ++i) e = alg_polynomial_derivative(e, x);
    return e;
}
