/*
 * Finds limits as x tends to +infinity for quotients of polynomials with rational coefficients,
 * where terms such as e^(-x) may also occur, without expanding large powers in full. The
 * expression is split into numerator and denominator, each is read recursively into a list of its
 * K highest coefficients, and the degrees and leading coefficients of the two lists decide the
 * answer. When the leading coefficients cancel and nothing known is left, the whole reading is
 * repeated with a larger K. Null means the method gives no answer, not that the limit doesn't
 * exist.
 */
#include "cas/calculus/LimitLeadingTerms.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/OwnedNode.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"

namespace {

// Exponents past this are left to the other rules.
constexpr int32_t kMaxExponent = 100000;

// The first coefficients of a polynomial in x, highest degree first:
// c[k] belongs to x^(deg-k). When exact, every coefficient past the list
// is zero; otherwise the ones past it are unknown (cut off). tail marks
// terms dropped for vanishing faster than any power.
struct Lead {
    long deg = 0;
    bool exact = true;
    bool tail = false;
    // When this is set, c may be empty and deg means nothing, so it has to be tested before either
    // is used.
    bool negligible = false; // the whole expression vanishes faster than any power
    std::vector<OwnedNode> c;
};

bool lt_is_number(const alg_expr_node* e) {
    return e && (e->tag == TAG_INTEGER || e->tag == TAG_RATIONAL);
}

// Returns a new node the caller owns. Zero past the end of the list is only true for an exact
// Lead, so callers must keep k inside the known part of a cut one.
alg_expr_node* lt_coefficient(const Lead& a, size_t k) {
    return k < a.c.size() ? alg_copy(a.c[k].get()) : alg_zero();
}

// How many coefficients of a are known, counted from its top degree.
size_t lt_known(const Lead& a, size_t K) { return a.exact ? K : std::min(a.c.size(), K); }

// Takes ownership of v, giving the exact single term v*x^deg.
Lead lt_constant(alg_expr_node* v, long deg) {
    Lead r;
    r.deg = deg;
    r.c.emplace_back(v);
    return r;
}

// Coefficient k of a product needs coefficients 0 to k of both factors, so the result is known
// only as far as the shorter known list.
Lead lt_times(const Lead& a, const Lead& b, size_t K) {
    Lead r;
    r.deg = a.deg + b.deg;
    r.tail = a.tail || b.tail;
    size_t n = std::min(lt_known(a, K), lt_known(b, K));
    if (a.exact && b.exact) n = std::min(n, a.c.size() + b.c.size() - 1);
    // An exact product cut at K is no longer exact: (x+1)^4 has five coefficients, so with K = 4
    // the last is lost and must count as unknown, not zero.
    r.exact = a.exact && b.exact && n == a.c.size() + b.c.size() - 1;
    for (size_t k = 0; k < n; ++k) {
        alg_expr_node* s = alg_zero();
        for (size_t i = 0; i <= k; ++i) {
            // An index past the end can only belong to an exact factor here, so the skipped
            // product is zero.
            if (i >= a.c.size() || k - i >= b.c.size()) continue;
            s = alg_expression_plus_expression(
                s, alg_expression_times_expression(alg_copy(a.c[i].get()), alg_copy(b.c[k - i].get())));
        }
        r.c.emplace_back(s);
    }
    return r;
}

// The lists are aligned by degree before adding: x^3 + (5x+2) has offsets 0 and 2 and gives 1, 0,
// 5, 2. A cut operand limits the result to where its own knowledge ends.
Lead lt_plus(const Lead& a, const Lead& b, size_t K) {
    Lead r;
    r.deg = std::max(a.deg, b.deg);
    r.tail = a.tail || b.tail;
    const size_t offA = static_cast<size_t>(r.deg - a.deg);
    const size_t offB = static_cast<size_t>(r.deg - b.deg);
    size_t n = K;
    if (!a.exact) n = std::min(n, offA + a.c.size());
    if (!b.exact) n = std::min(n, offB + b.c.size());
    const size_t full = std::max(offA + a.c.size(), offB + b.c.size());
    // x^10 + 1 spans 11 places, so with K = 4 it becomes 1, 0, 0, 0 and is marked inexact, because
    // the final 1 was cut off.
    r.exact = a.exact && b.exact && full <= n;
    n = std::min(n, full);
    for (size_t k = 0; k < n; ++k) {
        alg_expr_node* s = k >= offA ? lt_coefficient(a, k - offA) : alg_zero();
        if (k >= offB) s = alg_expression_plus_expression(s, lt_coefficient(b, k - offB));
        r.c.emplace_back(s);
    }
    return r;
}

// Square-and-multiply, cutting to K coefficients at each product, so the cost grows with the bits
// of n rather than with the size of the expanded power.
Lead lt_power(const Lead& a, int32_t n, size_t K) {
    Lead result = lt_constant(alg_one(), 0);
    // Multiplying by one copies a and cuts it to K coefficients.
    Lead base = lt_times(a, lt_constant(alg_one(), 0), K);
    while (n > 0) {
        CASBreakCheck0();
        if (n & 1) result = lt_times(result, base, K);
        n >>= 1;
        if (n) base = lt_times(base, base, K);
    }
    return result;
}

// Drops zero coefficients from the top; false when every known one is zero
// and the value may still be something below them.
bool lt_normalise(Lead& a) {
    // The degree goes down with each dropped zero, so that c[k] still belongs to x^(deg-k).
    while (!a.c.empty() && alg_is_numeric_zero(a.c.front().get())) {
        a.c.erase(a.c.begin());
        --a.deg;
    }
    for (const OwnedNode& k : a.c)
        if (!lt_is_number(k.get())) return false;
    return !a.c.empty();
}

// A positive integer exponent of at most kMaxExponent, else 0.
int32_t lt_small_exponent(const alg_expr_node* k) {
    // The length is tested before the conversion, so that a huge integer is refused without being
    // narrowed to 32 bits.
    if (!k || k->tag != TAG_INTEGER || alg_integer_of(k)->length > 3) return 0;
    const int32_t v = ip_integer_to_long(alg_integer_of(k));
    return v > 0 && v <= kMaxExponent ? v : 0;
}

// Returns nothing for any form it can't read exactly or as a cut list, and one unreadable part
// refuses the whole expression. Negative powers are refused here too, so 1/x is handled only as a
// top-level factor that lt_split has moved to the denominator.
std::optional<Lead> lt_read(const alg_expr_node* e, const alg_expr_node* x, size_t K) {
    CASBreakCheck0();
    if (!alg_is_present(x, e)) {
        // Symbolic parameters and constants such as pi are refused, since later steps need
        // coefficients whose zero test and sign are certain.
        if (!lt_is_number(e)) return std::nullopt;
        return lt_constant(alg_copy(e), 0);
    }
    if (alg_are_same(e, x)) return lt_constant(alg_one(), 1);
    switch (e->tag) {
    case TAG_PLUS: {
        std::optional<Lead> sum;
        bool dropped = false;
        for (int i = 1; i <= e->count; ++i) {
            std::optional<Lead> t = lt_read(alg_operand(e, i), x, K);
            if (!t) return std::nullopt;
            if (t->negligible) {
                dropped = true;
                continue;
            }
            sum = sum ? lt_plus(*sum, *t, K) : std::move(t);
        }
        if (!sum) {
            Lead r;
            r.negligible = true;
            return r;
        }
        sum->tail = sum->tail || dropped;
        return sum;
    }
    case TAG_TIMES: {
        Lead product = lt_constant(alg_one(), 0);
        bool negligible = false;
        for (int i = 1; i <= e->count; ++i) {
            std::optional<Lead> f = lt_read(alg_operand(e, i), x, K);
            // This refusal holds even after a negligible factor: in e^(-x)*e^(2x) the second
            // factor is unreadable, and the product grows.
            if (!f) return std::nullopt;
            if (f->negligible) negligible = true;
            else product = lt_times(product, *f, K);
        }
        product.negligible = negligible;
        return product;
    }
    case TAG_POWER: {
        if (e->count != 2) return std::nullopt;
        const alg_expr_node* base = e->first;
        const alg_expr_node* k = e->rest->operand;
        if (base->tag == TAG_E) {
            // e^u with u a polynomial falling to -infinity.
            std::optional<Lead> u = lt_read(k, x, K);
            // The exponent needs degree at least 1 and a negative leading coefficient: -x^2+3x
            // passes, while 3x does not.
            if (!u || u->negligible || !lt_normalise(*u) || u->deg < 1 || alg_numeric_sign(u->c.front().get()) >= 0)
                return std::nullopt;
            Lead r;
            r.negligible = true;
            return r;
        }
        if (alg_is_present(x, k)) return std::nullopt;
        const int32_t n = lt_small_exponent(k);
        if (!n) return std::nullopt;
        std::optional<Lead> b = lt_read(base, x, K);
        if (!b) return std::nullopt;
        if (b->negligible) return b;
        return lt_power(*b, n, K);
    }
    default: return std::nullopt;
    }
}

// f split into factors with positive exponents and the bases of those with
// negative integer exponents (raised to the opposite exponent).
void lt_split(const alg_expr_node* f, const alg_expr_node* x, alg_expr_node** num, alg_expr_node** den) {
    *num = alg_create_tagged(TAG_TIMES, 0);
    *den = alg_create_tagged(TAG_TIMES, 0);
    // (x+1)^(-2) goes to the denominator as (x+1)^2; everything else, plain numbers included,
    // stays in the numerator.
    auto place = [&](const alg_expr_node* g) {
        if (g->tag == TAG_POWER && g->count == 2 && alg_is_present(x, g->first) && g->rest->operand->tag == TAG_INTEGER &&
            alg_numeric_sign(g->rest->operand) < 0) {
            alg_expr_node* k = alg_expression_times_expression(alg_minus_one(), alg_copy(g->rest->operand));
            alg_append(*den, alg_create_binary(TAG_POWER, alg_copy(g->first), k));
        } else {
            alg_append(*num, alg_copy(g));
        }
    };
    if (f->tag == TAG_TIMES) {
        for (int i = 1; i <= f->count; ++i) place(alg_operand(f, i));
    } else {
        place(f);
    }
    // Unwraps a product of one factor and turns an empty one into 1. The factor is popped first,
    // so that deleting the product doesn't delete it as well.
    auto settle = [](alg_expr_node* m) -> alg_expr_node* {
        if (m->count > 1) return m;
        alg_expr_node* only = m->count ? alg_list_pop(m) : alg_one();
        alg_delete(m);
        return only;
    };
    *num = settle(*num);
    *den = settle(*den);
}

// Returns a new node, or null if either side can't be read or its known coefficients all cancel.
// The denominator is settled first, because even a negligible numerator gives 0 only over a
// denominator known to be nonzero.
alg_expr_node* lt_limit(const alg_expr_node* num, const alg_expr_node* den, const alg_expr_node* x, size_t K) {
    std::optional<Lead> n = lt_read(num, x, K);
    std::optional<Lead> d = n ? lt_read(den, x, K) : std::nullopt;
    if (!n || !d || d->negligible || !lt_normalise(*d)) return nullptr;
    if (n->negligible) return alg_zero();
    if (!lt_normalise(*n)) return nullptr;
    // (2x^2+1)/(x^2-5) has difference 0 and gives 2; -3x^3/(2x) has difference 2 and quotient
    // -3/2, so it gives minus infinity.
    const long deg = n->deg - d->deg;
    if (deg < 0) return alg_zero();
    alg_expr_node* q = alg_expression_divided_by_expression(alg_copy(n->c.front().get()), alg_copy(d->c.front().get()));
    if (deg == 0) return q;
    const int sign = alg_numeric_sign(q);
    alg_delete(q);
    return sign > 0 ? alg_infinity() : alg_minus_infinity();
}

// Searches the whole tree for a sum containing x raised to at least the given exponent. Negative
// exponents and those above kMaxExponent read as 0, so with a positive threshold such powers don't
// count themselves, though their operands are still searched.
int lt_has_large_power(const alg_expr_node* f, const alg_expr_node* x, int exponent) {
    if (!f || alg_is_leaf(f)) return 0;
    if (f->tag == TAG_POWER && f->count == 2 && f->first->tag == TAG_PLUS && alg_is_present(x, f->first)) {
        const int32_t n = lt_small_exponent(f->rest->operand);
        if (n >= exponent) return 1;
    }
    for (int i = 1; i <= f->count; ++i)
        if (lt_has_large_power(alg_operand(f, i), x, exponent)) return 1;
    return 0;
}

} // namespace

// Borrows f and x and returns a node the caller owns, or null. For (x+1)^100 - x^100, K = 4 gives
// 0, 100, 4950, 161700, so the leading term is 100x^99; had all four cancelled, K = 8 would be
// tried next, up to 32.
alg_expr_node* alg_limit_by_leading_terms(const alg_expr_node* f, const alg_expr_node* x) {
    if (!f || !x || x->tag != TAG_SYMBOL) return nullptr;
    alg_expr_node* num = nullptr;
    alg_expr_node* den = nullptr;
    lt_split(f, x, &num, &den);
    OwnedNode holdNum(num);
    OwnedNode holdDen(den);
    // Cancelling leading terms need more of them: a few tries, each with
    // twice as many.
    for (size_t K = 4; K <= 32; K *= 2)
        if (alg_expr_node* r = lt_limit(num, den, x, K)) return r;
    return nullptr;
}

int alg_limit_has_large_power(const alg_expr_node* f, const alg_expr_node* x, int exponent) {
    return lt_has_large_power(f, x, exponent);
}
