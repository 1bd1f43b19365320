/*
 * Rewrites powers on both sides of the recurrence solver by taking a tree apart, testing its
 * pieces and building the result from copies. One group splits powers: a positive factor is pulled
 * out of a base that holds a[n] or a[n+1], and b^(n+k) becomes a constant times b^n. The other
 * group clears fractions inside powers: alg_correct_power_frac finds a power (u/v)^e through
 * candidateIn and fractionPower, then multiplies both parts of the quotient by v^e with
 * alg_times_by_power. That product relies on mergedPowers to fold v^e into a matching power. No
 * state is shared between calls.
 */
#include "cas/linalg/RecurrencePower.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/SignTests.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/linalg/RecurrenceTrees.h"
#include "cas/linalg/RecurrenceVariables.h"

using namespace rec;

namespace {

// The rewritten power, or null when p is not eligible.
alg_expr_node* separated(const alg_expr_node* p) {
    if (p->tag != TAG_POWER || p->count != 2) return nullptr;
    const alg_expr_node* B = p->first;
    const alg_expr_node* e = p->rest->operand;
    const bool an = alg_is_exist_rec_vartype(B, kAn), an1 = alg_is_exist_rec_vartype(B, kAn1);
    // Exactly one of the two unknowns may occur in the base. With neither there is nothing to
    // separate, and with both no single x could be divided out.
    if (an == an1) return nullptr;
    alg_expr_node* x = exCreateSymbol(an ? n_An : n_An1);
    alg_expr_node* q = alg_expression_divided_by_expression(alg_copy(B), alg_copy(x));
    // The quotient must be free of x, so the base is exactly q·x, and q must be known to be
    // positive, because (q·x)^e = q^e·x^e can fail for a negative q and a fractional e. For
    // (2·a[n])^3 the quotient is 2 and the result a[n]^3·2^3.
    if (!q || alg_is_exist_rec_vartype(q, an ? kAn : kAn1) || alg_expression_compare_to_zero(q) != 1 ||
        alg_is_numeric_one(q)) {
        alg_delete(q);
        alg_delete(x);
        return nullptr;
    }
    // Not evaluated, so that the rules do not combine it again.
    return alg_create_binary(TAG_TIMES, alg_create_binary(TAG_POWER, x, alg_copy(e)),
                             alg_create_binary(TAG_POWER, q, alg_copy(e)));
}

bool powerFreeOfN(const alg_expr_node* t) { return !alg_is_exist_rec_vartype(t, kN); }

} // namespace

// At most one power is rewritten per call, and the search goes no deeper than the direct operands
// of R. The replaced operand is deleted only after separated has built its result from copies.
alg_expr_node* alg_separate_combined_power(alg_expr_node* R) {
    if (!R || R->tag < TAG_RATIONAL) return R;
    if (alg_expr_node* s = separated(R)) {
        alg_delete(R);
        return s;
    }
    if (R->count == 0) return R;
    if (alg_expr_node* s = separated(R->first)) {
        alg_delete(R->first);
        R->first = s;
        return R;
    }
    for (alg_link_node* cell = R->rest; cell; cell = cell->next) {
        if (alg_expr_node* s = separated(cell->operand)) {
            alg_delete(cell->operand);
            cell->operand = s;
            return R;
        }
    }
    return R;
}

void alg_correct_power_n_power(alg_expr_node* power, alg_expr_node** constant, alg_expr_node** powerPart) {
    const alg_expr_node* e = power->tag == TAG_POWER && power->count == 2 ? power->rest->operand : nullptr;
    if (e && !powerFreeOfN(e)) {
        // Subtracting n decides the split: 2^(n+1) leaves 1 and gives 2 and 2^n, while 2^(2·n)
        // leaves n, which is not free of n, so the power stays whole with 1 as its partner. The
        // input power is used up either way, deleted here or handed back as the constant part.
        alg_expr_node* rest = alg_expression_minus_expression(alg_copy(e), exCreateSymbol(n_nn));
        if (rest && powerFreeOfN(rest)) {
            *constant = alg_expression_to_power(alg_copy(power->first), rest);
            *powerPart = alg_expression_to_power(alg_copy(power->first), exCreateSymbol(n_nn));
            alg_delete(power);
            return;
        }
        alg_delete(rest);
    }
    *constant = power;
    *powerPart = alg_from_short(1);
}

alg_expr_node* alg_correct_power_n_times(alg_expr_node* product) {
    alg_expr_node* constants = alg_from_short(1);
    alg_expr_node* powers = alg_from_short(1);
    // Each factor is passed in as a copy because take uses it up while product still has to be
    // walked. For 3·2^(n+1) the constants grow to 3·2 = 6 and the powers to 2^n.
    auto take = [&](alg_expr_node* f) {
        if (f->tag == TAG_POWER) {
            alg_expr_node *c, *p;
            alg_correct_power_n_power(f, &c, &p);
            constants = alg_expression_times_expression(constants, c);
            powers = alg_expression_times_expression(powers, p);
        } else {
            constants = alg_expression_times_expression(constants, f);
        }
    };
    take(alg_copy(product->first));
    for (alg_link_node* cell = product->rest; cell; cell = cell->next) take(alg_copy(cell->operand));
    alg_delete(product);
    return alg_expression_times_expression(constants, powers);
}

alg_expr_node* alg_correct_power_n(alg_expr_node* T) {
    T = alg_expand(T);
    if (!T) return T;
    switch (T->tag) {
    case TAG_TIMES:
        return alg_correct_power_n_times(T);
    case TAG_PLUS: {
        // Every term is rewritten on its own copy and so expanded again, as the recursion starts
        // with alg_expand. T can be deleted only after the last term was copied.
        alg_expr_node* sum = alg_correct_power_n(alg_copy(T->first));
        for (alg_link_node* cell = T->rest; cell; cell = cell->next)
            sum = alg_expression_plus_expression(sum, alg_correct_power_n(alg_copy(cell->operand)));
        alg_delete(T);
        return sum;
    }
    case TAG_POWER: {
        alg_expr_node *c, *p;
        alg_correct_power_n_power(T, &c, &p);
        return alg_expression_times_expression(c, p);
    }
    default:
        return T;
    }
}

namespace {

bool isPowerNode(const alg_expr_node* t) { return t && t->tag == TAG_POWER && t->count == 2; }

// c^f times b^e, merged by the sign of e - f; null when undecided.
alg_expr_node* mergedPowers(const alg_expr_node* cf, const alg_expr_node* be) {
    const alg_expr_node *c = cf->first, *f = cf->rest->operand, *b = be->first, *e = be->rest->operand;
    alg_expr_node* d = alg_expression_minus_expression(alg_copy(e), alg_copy(f));
    alg_expr_node* product = alg_expression_times_expression(alg_copy(c), alg_copy(b));
    alg_expr_node* merged = nullptr;
    // The smaller exponent becomes the common one and the surplus stays on its own base. For
    // 2^n·3^(n+1) the difference is 1, so the result is 6^n·3^1. With the difference negative the
    // roles swap and c keeps f - e. An undecided sign gives null, since it is then unknown which
    // exponent is smaller.
    if (alg_is_numeric_zero(d)) {
        merged = power(product, alg_copy(f));
    } else if (alg_expression_compare_to_zero(d) == 1) {
        merged = times(power(product, alg_copy(f)), power(alg_copy(b), alg_copy(d)));
    } else if (alg_expression_compare_to_zero(d) == 2) {
        merged = times(power(product, alg_copy(e)), power(alg_copy(c), minus(alg_copy(f), alg_copy(e))));
    } else {
        alg_delete(product);
    }
    alg_delete(d);
    return merged;
}

// (u/v)^e with e holding n and v not 1: u^e and v^e.
bool fractionPower(const alg_expr_node* t, alg_expr_node** ue, alg_expr_node** ve) {
    if (!isPowerNode(t) || !alg_is_exist_rec_vartype(t->rest->operand, kN)) return false;
    alg_expr_node *u = nullptr, *v = nullptr;
    // Only the base is split, so a denominator in the exponent does not count. On success the
    // caller owns both new powers; on failure neither output is written.
    alg_extract_numerator_denominator(alg_copy(t->first), &u, &v);
    if (!v || alg_is_numeric_one(v)) {
        release({u, v});
        return false;
    }
    *ue = power(u, alg_copy(t->rest->operand));
    *ve = power(v, alg_copy(t->rest->operand));
    return true;
}

// The first candidate of a side: the side itself, its first operand, or a
// further operand (a product searched in its factors, a power itself).
const alg_expr_node* candidateIn(const alg_expr_node* side) {
    alg_expr_node *u = nullptr, *v = nullptr;
    // This is a pure test: the two powers it builds are thrown away and the caller builds them
    // again for the operand chosen. The pointer returned points into side and dies with it.
    auto is = [&](const alg_expr_node* t) {
        if (!fractionPower(t, &u, &v)) return false;
        release({u, v});
        return true;
    };
    if (is(side)) return side;
    if ((side->tag != TAG_PLUS && side->tag != TAG_TIMES) || side->count == 0) return nullptr;
    if (is(side->first)) return side->first;
    for (const alg_link_node* cell = side->rest; cell; cell = cell->next) {
        const alg_expr_node* t = cell->operand;
        if (t->tag == TAG_TIMES && t->count > 0) {
            if (is(t->first)) return t->first;
            for (const alg_link_node* f = t->rest; f; f = f->next)
                if (is(f->operand)) return f->operand;
        } else if (is(t)) {
            return t;
        }
    }
    return nullptr;
}

} // namespace

alg_expr_node* alg_times_by_power(alg_expr_node* A, alg_expr_node* P) {
    if (!isPowerNode(P)) return alg_expand(times(A, P));
    A = alg_expand(A);
    if (A->tag == TAG_TIMES) {
        const alg_expr_node* match = nullptr;
        alg_expr_node* merged = nullptr;
        // The first factor that merges wins and later ones are skipped. Since match points into A,
        // the remaining factors have to be computed by division before A is released.
        eachOperand(A, [&](const alg_expr_node* f) {
            if (merged || !isPowerNode(f)) return;
            merged = mergedPowers(f, P);
            if (merged) match = f;
        });
        if (merged) {
            alg_expr_node* rest = divided(alg_copy(A), alg_copy(match));
            release({A, P});
            return times(merged, rest);
        }
        return times(A, P);
    }
    if (A->tag == TAG_PLUS) {
        alg_expr_node* sum = alg_from_short(0);
        // P is spread over the terms so that each can merge with it separately. Each call uses up
        // its arguments, hence the copies of both.
        eachOperand(A, [&](const alg_expr_node* t) { sum = plus(sum, alg_times_by_power(alg_copy(t), alg_copy(P))); });
        release({A, P});
        return sum;
    }
    if (isPowerNode(A)) {
        if (alg_expr_node* merged = mergedPowers(A, P)) {
            release({A, P});
            return merged;
        }
    }
    return times(A, P);
}

int alg_correct_power_frac(alg_expr_node** X) {
    alg_expr_node *N = nullptr, *D = nullptr;
    // The tree behind *X is used up here and *X is set again only at the end, from the two parts.
    alg_extract_numerator_denominator(*X, &N, &D);
    *X = nullptr;
    int cleared = 0;
    // The numerator is searched first, and the denominator only if nothing was cleared there. One
    // call clears one power, so a caller wanting all of them gone has to repeat it until it
    // returns 0.
    for (int side = 0; side < 2 && !cleared; ++side) {
        alg_expr_node*& here = side ? D : N;
        alg_expr_node*& other = side ? N : D;
        const alg_expr_node* candidate = candidateIn(here);
        alg_expr_node *ue = nullptr, *ve = nullptr;
        // Both powers are built before either side changes, because candidate points into here and
        // would dangle afterwards.
        if (!candidate || !fractionPower(candidate, &ue, &ve)) continue;
        if (candidate == here) {
            alg_delete(here);
            here = ue;
            other = alg_times_by_power(other, ve);
        } else {
            alg_delete(ue);
            // The product cancels v by itself, so u^e is not needed. With numerator (2/3)^n + 1
            // and denominator 5, multiplying by 3^n gives 2^n + 3^n over 5·3^n.
            here = alg_times_by_power(here, alg_copy(ve));
            other = alg_times_by_power(other, ve);
        }
        cleared = 1;
    }
    *X = divided(N, D);
    return cleared;
}
