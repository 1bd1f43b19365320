// Sign and realness deciders of the tree queries.
#include "cas/algebra/Builders.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// The flag lives in the shared state, so it reaches through the whole recursion of the two sign
// tests. At 0 a positive answer needs a value above zero; at any other value an abs node passes as
// well.
uint8_t& sgn_nonneg() { return g_cas.query.nonNegativeSuffices; }

// Sets the non-negative-suffices flag for a scope.
struct SgnFlagScope {
    uint8_t previous;
    // The old value is saved before the new one is written, and the destructor restores it on the
    // early returns inside the operand loops too.
    explicit SgnFlagScope(uint8_t v) : previous(sgn_nonneg()) { sgn_nonneg() = v; }
    ~SgnFlagScope() { sgn_nonneg() = previous; }
    SgnFlagScope(const SgnFlagScope&) = delete;
    SgnFlagScope& operator=(const SgnFlagScope&) = delete;
};

// Complex results allowed for a scope.
struct SgnComplexScope {
    int previous;
    SgnComplexScope() : previous(get_complex_result_ok()) { set_complex_result_ok(1); }
    ~SgnComplexScope() { set_complex_result_ok(previous); }
    SgnComplexScope(const SgnComplexScope&) = delete;
    SgnComplexScope& operator=(const SgnComplexScope&) = delete;
};

bool sgn_is_real_number(const alg_expr_node* n) {
    return n && (n->tag == TAG_INTEGER || n->tag == TAG_REAL || n->tag == TAG_RATIONAL);
}

bool sgn_is_real_or_constant(const alg_expr_node* n) {
    return sgn_is_real_number(n) || (n && (n->tag == TAG_PI || n->tag == TAG_E));
}

// The numeric flag, recomputed first: it is a cached property of the node.
bool sgn_is_numeric(const alg_expr_node* e) {
    // The cast lets a query on a const tree refresh the flag stored in the node.
    alg_compute_numeric_flag(const_cast<alg_expr_node*>(e));
    return alg_is_numeric_flag(e);
}

// The sign of the approximation of a numeric tree: -1, 0, 1, or 2 when it
// is no real.
int sgn_approx_sign(const alg_expr_node* e) {
    // The approximation works on a copy, so the caller's tree keeps its exact form.
    alg_expr_node* v = alg_clean_floats(alg_approximate(alg_copy(e)));
    int r = 2;
    if (sgn_is_real_number(v)) r = alg_numeric_sign(v);
    alg_delete(v);
    return r;
}

bool sgn_even_integer(const alg_expr_node* e) {
    return e && e->tag == TAG_INTEGER && (alg_integer_of(e)->digit[0] & 1) == 0;
}

bool sgn_odd_integer(const alg_expr_node* e) {
    return e && e->tag == TAG_INTEGER && (alg_integer_of(e)->digit[0] & 1) == 1;
}

bool sgn_has_infinity(const alg_expr_node* e) { return alg_type_is_present(e, TAG_INFINITY); }

// The second operand of a rational is its denominator. An odd one matters for negative bases: in
// real mode (-8)^(1/3) has a real value, (-8)^(1/2) has none.
bool sgn_odd_denominator(const alg_expr_node* e) {
    return e && e->tag == TAG_RATIONAL && e->count == 2 && sgn_odd_integer(e->rest->operand);
}

// The callers read the codes of alg_numeric_compare: 1 for above one, 2 for below one.
int sgn_compare_with_one(const alg_expr_node* e) {
    alg_expr_node* one = alg_one();
    const int r = alg_numeric_compare(e, one);
    alg_delete(one);
    return r;
}

// A numeric tree as a real number node: itself, or its approximation in
// *owned (null when it is no real).
const alg_expr_node* sgn_real_value(const alg_expr_node* x, alg_expr_node** owned) {
    *owned = nullptr;
    // Here the result points into the caller's tree and *owned stays null. Otherwise the result is
    // *owned itself, so callers delete that only after their last use of the value.
    if (sgn_is_real_number(x)) return x;
    *owned = alg_approximate(alg_copy(x));
    return sgn_is_real_number(*owned) ? *owned : nullptr;
}

} // namespace

// An answer of 0 means "not proved positive", not "negative or zero". Symbolic trees are decided
// by structure and assumptions; most numeric ones leave the switch and are settled by the sign of
// their approximation at the end.
int alg_is_positive_real(const alg_expr_node* e) {
    for (;;) {
        if (!e) return 0;
        alg_check_stack();
        const bool numeric = sgn_is_numeric(e);
        switch (e->tag) {
        case TAG_INTEGER:
        case TAG_REAL:
        case TAG_RATIONAL:
            return alg_numeric_sign(e) > 0;
        case TAG_SYMBOL:
            return (alg_symbol_assumptions(e) & ALG_ASSUME_POSITIVE) ? 1 : 0;
        case TAG_COMPLEX:
            return 0;
        case TAG_PI:
        case TAG_E:
            return 1;
        case TAG_INFINITY:
            // An infinity with an operand takes the sign of that operand, so the loop goes on with
            // it; without one there is no sign to read.
            if (!e->count) return 0;
            e = e->first;
            continue;
        case TAG_ABS:
            // abs(x) can be 0, so it passes only where a non-negative value is enough.
            return sgn_nonneg() ? 1 : 0;
        case TAG_TIMES:
            if (numeric) break;
            {
                // Each factor must have a proved sign, and an even number of negative ones makes
                // the product positive: -2*x with x assumed negative counts 2 and gives 1. One
                // factor of unknown sign ends the proof.
                int negatives = 0;
                for (int i = 1; i <= e->count; ++i) {
                    const alg_expr_node* f = alg_operand(e, i);
                    if (alg_is_positive_real(f)) continue;
                    if (!alg_is_negative_real(f)) return 0;
                    ++negatives;
                }
                return (negatives & 1) == 0;
            }
        case TAG_PLUS:
            if (numeric) break;
            // The first term is tested under the flag as it came in, the others need only be
            // non-negative. So 1+abs(x) is proved: 1 is above zero and abs(x) cannot pull the sum
            // down.
            if (!e->count || !alg_is_positive_real(e->first)) return 0;
            {
                SgnFlagScope scope(1);
                for (const alg_link_node* c = e->rest; c; c = c->next)
                    if (!alg_is_positive_real(c->operand)) return 0;
            }
            return 1;
        case TAG_POWER:
            // A numeric power that contains an infinity is not approximated; the structural rules
            // below decide it.
            if (numeric && !sgn_has_infinity(e)) break;
            if (e->count == 2) {
                const alg_expr_node* base = e->first;
                const alg_expr_node* x = e->rest->operand;
                const bool complexOk = get_complex_result_ok();
                if (sgn_is_real_or_constant(x)) {
                    if (alg_is_positive_real(base)) return 1;
                    if (sgn_even_integer(x)) {
                        // An even power of a nonzero real number is positive whatever the sign of
                        // the base, as in (-3)^2.
                        if (sgn_is_real_or_constant(base) && !alg_is_numeric_zero(base)) return 1;
                        if (alg_is_negative_real(base)) return 1;
                        // x^2 with x of unknown sign may be 0, so it passes only under the flag.
                        // The base must also be real, which real mode or a symbol treated as real
                        // provides; i^2 would be -1.
                        if (sgn_nonneg() && (!complexOk || (base->tag == TAG_SYMBOL && alg_get_variablereal())))
                            return 1;
                    }
                }
                // In real mode a positive base stays positive under an exponent that is not a
                // plain constant, such as 2^x.
                if (!complexOk && alg_is_positive_real(base)) return 1;
            }
            return 0;
        case TAG_SIN:
        case TAG_COS:
            // A sign mark on the node proves the sign even when the argument is symbolic. Without
            // it only a numeric node can still be decided, by its approximation.
            if (alg_sign_mark(e) == ALG_SIGN_POSITIVE) return 1;
            break;
        default:
            break;
        }
        if (!numeric) return 0;
        return sgn_approx_sign(e) == 1;
    }
}

// The counterpart of the positive test, again with 0 for "not proved". A symbol without
// assumptions therefore gets 0 from both tests, and neither may be used as the negation of the
// other.
int alg_is_negative_real(const alg_expr_node* e) {
    for (;;) {
        if (!e) return 0;
        alg_check_stack();
        const bool numeric = sgn_is_numeric(e);
        switch (e->tag) {
        case TAG_INTEGER:
        case TAG_REAL:
        case TAG_RATIONAL:
            return alg_numeric_sign(e) < 0;
        case TAG_SYMBOL:
            return (alg_symbol_assumptions(e) & ALG_ASSUME_NEGATIVE) ? 1 : 0;
        case TAG_COMPLEX:
        case TAG_PI:
        case TAG_E:
        case TAG_ABS:
            return 0;
        case TAG_INFINITY:
            if (!e->count) return 0;
            e = e->first;
            continue;
        case TAG_TIMES:
            if (numeric) break;
            {
                const uint8_t flag = sgn_nonneg();
                // The value 1 lets abs(x) pass as positive, which is too weak here: -abs(x) would
                // count as negative although it can be 0. So 1 is lowered to 0 for the factors,
                // while 2 is left as it is.
                SgnFlagScope scope(flag == 1 ? 0 : flag);
                int negatives = 0;
                for (int i = 1; i <= e->count; ++i) {
                    const alg_expr_node* f = alg_operand(e, i);
                    if (alg_is_positive_real(f)) continue;
                    if (!alg_is_negative_real(f)) return 0;
                    ++negatives;
                }
                return negatives & 1;
            }
        case TAG_PLUS:
            if (numeric) break;
            {
                SgnFlagScope scope(2);
                for (int i = 1; i <= e->count; ++i)
                    if (!alg_is_negative_real(alg_operand(e, i))) return 0;
            }
            // A sum without operands passes the loop untested and must not count as negative.
            return e->count > 0;
        case TAG_POWER:
            if (numeric && !sgn_has_infinity(e)) break;
            if (e->count == 2) {
                const alg_expr_node* base = e->first;
                const alg_expr_node* x = e->rest->operand;
                // An odd integer exponent keeps the sign of a negative base, also when it is below
                // zero: with x assumed negative, x^3 and x^-1 both pass.
                if (sgn_is_real_or_constant(x) && sgn_odd_integer(x) && alg_is_negative_real(base) &&
                    !alg_is_positive_real(base))
                    return 1;
            }
            return 0;
        case TAG_SIN:
        case TAG_COS:
            if (alg_sign_mark(e) == ALG_SIGN_NEGATIVE) return 1;
            break;
        default:
            break;
        }
        if (!numeric) return 0;
        return sgn_approx_sign(e) == -1;
    }
}

int alg_is_positive_real_nonzero(const alg_expr_node* e) {
    // Forces the strict reading, even when the call comes from inside a scope that accepts
    // non-negative values.
    SgnFlagScope scope(0);
    return alg_is_positive_real(e);
}

int alg_is_positive_real_heaviside(const alg_expr_node* e) {
    SgnFlagScope scope(0);
    return alg_is_positive_real(e);
}

// Looks for proof that the real part is above zero, first through the plain positive test and then
// by the shape of the node. As there, 0 means no proof was found.
int has_positive_real_part(const alg_expr_node* e) {
    if (!e) return 0;
    alg_check_stack();
    if (alg_is_positive_real(e)) return 1;
    if (e->tag == TAG_COMPLEX && e->count == 2) return alg_is_positive_real(e->first);
    if (e->tag == TAG_TIMES) {
        // Only one factor may be something other than a positive real. Two would not do: 1+2i has
        // a positive real part, but its square is -3+4i.
        int onlyPart = 0;
        for (int i = 1; i <= e->count; ++i) {
            const alg_expr_node* f = alg_operand(e, i);
            if (alg_is_positive_real(f)) continue;
            if (onlyPart || !has_positive_real_part(f)) return 0;
            onlyPart = 1;
        }
        return 1;
    }
    if (e->tag == TAG_POWER && e->count == 2) {
        const alg_expr_node* base = e->first;
        const alg_expr_node* x = e->rest->operand;
        if (!alg_is_positive_real(x)) return 0;
        if (alg_is_positive_real(base)) return 1;
        // The principal square root halves the angle of its base, so its real part does not fall
        // below zero. The test refuses only a base proved negative; an undecided one passes.
        if (alg_is_half(x) && !alg_is_negative_real(base)) return 1;
        if (sgn_is_real_number(x)) {
            alg_expr_node* half = alg_half();
            const int r = alg_numeric_compare(x, half);
            alg_delete(half);
            // An exponent between 0 and 1/2 turns even a negative base by less than a right angle:
            // the principal value of (-8)^(1/3) is about 1+1.73i.
            if (r == 2) return 1;
        }
    }
    return 0;
}

int has_negative_real_part(const alg_expr_node* e) {
    if (!e) return 0;
    // The negative case is the positive one for -e, built from a copy and deleted after the test.
    alg_expr_node* negated = alg_expression_times_expression(alg_minus_one(), alg_copy(e));
    const int r = has_positive_real_part(negated);
    alg_delete(negated);
    return r;
}

namespace {
// 1 when e is numeric and lies strictly between 0 and 1 (over: above 1).
int sgn_unit_place(const alg_expr_node* e, bool over) {
    if (!e || !sgn_is_numeric(e)) return 0;
    // Both constants are above one, so no approximation is needed.
    if (e->tag == TAG_PI || e->tag == TAG_E) return over ? 1 : 0;
    if (e->tag == TAG_COMPLEX) return 0;
    alg_expr_node* owned;
    const alg_expr_node* v = sgn_real_value(e, &owned);
    int r = 0;
    if (v) {
        if (over) r = sgn_compare_with_one(v) == 1;
        else r = alg_numeric_sign(v) > 0 && sgn_compare_with_one(v) == 2;
    }
    alg_delete(owned);
    return r;
}
} // namespace

int alg_numeric_under_one(const alg_expr_node* e) { return sgn_unit_place(e, false); }
int alg_numeric_over_one(const alg_expr_node* e) { return sgn_unit_place(e, true); }

// Answers 1 only for numeric trees whose approximation is a real number. A symbol gives 0 whatever
// is assumed about it.
int alg_is_definitely_real(const alg_expr_node* e) {
    if (!e || !sgn_is_numeric(e)) return 0;
    alg_expr_node* v = alg_approximate(alg_copy(e));
    const int r = sgn_is_real_number(v) ? 1 : 0;
    alg_delete(v);
    return r;
}

int alg_is_evaluate_null_infinity(const alg_expr_node* e) {
    // The evaluation is tried only in evaluate mode 1; in other modes the answer is 0 without any
    // work.
    if (!e || alg_get_evaluate_mode() != 1) return 0;
    alg_expr_node* v = alg_evaluate(alg_copy(e));
    const int r = alg_is_null_infinity(v);
    alg_delete(v);
    return r;
}

namespace {

// Minus infinity occurs in two shapes, and the second, an unevaluated product of -1 and an
// infinity, has to be recognised by its operands.
bool sgn_is_any_minus_infinity(const alg_expr_node* n) {
    if (alg_is_minus_infinity(n)) return true;
    return n && n->tag == TAG_TIMES && n->count == 2 && alg_is_numeric_minus_one(n->first) &&
           alg_is_infinity(n->rest->operand);
}

// |x| > 1 for a numeric operand (an infinity counts).
bool sgn_magnitude_over_one(const alg_expr_node* x) {
    // Infinities are settled first, before the numeric test and the approximation, which are meant
    // for finite values.
    if (alg_is_real_infinity(x) || sgn_is_any_minus_infinity(x)) return true;
    if (!x || !sgn_is_numeric(x)) return false;
    alg_expr_node* owned;
    const alg_expr_node* v = sgn_real_value(x, &owned);
    const bool r = v && alg_numeric_unsigned_gt_one(v);
    alg_delete(owned);
    return r;
}

// False also covers operands that are symbolic or not real, so it does not prove a value of one or
// more.
bool sgn_below_one(const alg_expr_node* x) {
    if (!x || !sgn_is_numeric(x)) return false;
    alg_expr_node* owned;
    const alg_expr_node* v = sgn_real_value(x, &owned);
    const bool r = v && sgn_compare_with_one(v) == 2;
    alg_delete(owned);
    return r;
}

} // namespace

// Judges this node alone: whether the function itself leaves the reals for the operand it has.
// Complex parts deeper in the tree are found by the caller's walk over the operands.
int alg_evaluates_complex(const alg_expr_node* n) {
    if (!n) return 0;
    switch (n->tag) {
    case TAG_COMPLEX:
    case TAG_COMPLEX_POWER:
        return 1;
    case TAG_ARCSIN:
    case TAG_ARCCOS:
    case TAG_ARCTANH:
        // These functions are real only for arguments from -1 to 1, so arcsin(2) counts as complex
        // and arcsin(1) does not.
        return n->count && sgn_magnitude_over_one(n->first);
    case TAG_LN:
    case TAG_LOG: {
        if (!n->count) return 0;
        // The second operand is the base of the logarithm; a negative base leaves the reals
        // whatever the argument is.
        if (n->count >= 2 && alg_is_negative_real(n->rest->operand)) return 1;
        const alg_expr_node* x = n->first;
        return sgn_is_any_minus_infinity(x) || alg_is_evaluate_null_infinity(x) || alg_is_negative_real(x);
    }
    case TAG_ARCCOSH: {
        if (!n->count) return 0;
        const alg_expr_node* x = n->first;
        // arccosh is real from 1 upwards, so arccosh(1/2) counts as complex.
        return sgn_is_any_minus_infinity(x) || alg_is_evaluate_null_infinity(x) || sgn_below_one(x);
    }
    case TAG_POWER: {
        if (n->count != 2) return 0;
        const alg_expr_node* base = n->first;
        const alg_expr_node* x = n->rest->operand;
        const bool negativeBase = sgn_is_real_number(base) && alg_numeric_sign(base) < 0;
        // In real mode a negative base with an odd denominator has a real root, as (-8)^(1/3) =
        // -2.
        if (!get_complex_result_ok() && negativeBase && sgn_odd_denominator(x)) return 0;
        return negativeBase && x->tag == TAG_RATIONAL;
    }
    default:
        return 0;
    }
}

namespace {

alg_expr_node* sgn_strip_parentheses(alg_expr_node* t) {
    while (t && t->tag == TAG_PARENTHESES && t->count >= 1) t = alg_extract_first(t);
    return t;
}

// The fractional part of an evaluated number node (consumed), or null for
// anything else.
alg_expr_node* sgn_fractional_part(alg_expr_node* v) {
    // The argument is used up on both paths, so callers must not delete it after a null result.
    if (!sgn_is_real_number(v)) {
        alg_delete(v);
        return nullptr;
    }
    // Subtracting the floor leaves a part from 0 up to 1, also below zero: -7/3 has the floor -3
    // and leaves 2/3.
    alg_expr_node* floor = alg_numeric_floor(alg_copy(v));
    return alg_numeric_add(v, alg_numeric_neg(floor));
}

// The explicit-complex test for a power over a negative base: 1 or 0
// decided, -1 to go on with the other tests.
int sgn_negative_base_power(const alg_expr_node* x) {
    const bool complexOk = get_complex_result_ok();
    switch (x->tag) {
    case TAG_INTEGER:
        return 0;
    case TAG_RATIONAL:
        // Complex mode takes the principal value, which is not real for a fractional exponent. In
        // real mode only a denominator that is not odd makes the power complex.
        return complexOk ? 1 : !sgn_odd_denominator(x);
    case TAG_REAL: {
        if (complexOk) return 1;
        alg_expr_node* exact = alg_exact(alg_copy(x));
        const int r = sgn_odd_denominator(exact) ? 0 : 1;
        alg_delete(exact);
        return r;
    }
    default: {
        // Whole powers of a negative base only change its sign, so the fractional part decides:
        // 4/3 is judged like 1/3. An exponent that does not evaluate to a number, such as x,
        // leaves the question open with -1.
        alg_expr_node* frac = sgn_fractional_part(alg_evaluate(sgn_strip_parentheses(alg_copy(x))));
        if (!frac) return -1;
        int r;
        if (frac->tag == TAG_RATIONAL) r = (!complexOk && sgn_odd_denominator(frac)) ? 0 : 1;
        else if (frac->tag == TAG_INTEGER) r = 0;
        else r = 1;
        alg_delete(frac);
        return r;
    }
    }
}

// True when alg_is_explicitly_complex(e) is surely 0 by structure alone:
// no complex number, no error, no function that can leave the reals, and
// every power to an integer, over a symbol that may not be negative or over
// a real number that is not negative. Every other node gives that test's answer from its
// operands alone, so the walk decides without the imaginary part the test
// computes for a sum or product, its dearest step.
bool sgn_surely_not_complex(const alg_expr_node* e) {
    if (!e) return true;
    // The node is checked before its operands, so one unsuitable function ends the walk without
    // visiting the tree below it.
    if (!alg_node_surely_not_complex(e)) return false;
    if (e->tag <= TAG_STRING || e->count == 0) return true;
    alg_check_stack();
    return !alg_any_operand(e, [](const alg_expr_node* op) { return !sgn_surely_not_complex(op); });
}

} // namespace

// Checks one node on the assumption that its operands are not complex; a caller that needs the
// whole tree has to ask for each operand too, as sgn_surely_not_complex does. False means only
// that the structure does not settle it.
bool alg_node_surely_not_complex(const alg_expr_node* e) {
    if (!e) return true;
    // This stands before the leaf shortcut, which lets every tag up to TAG_STRING pass.
    if (e->tag == TAG_ERROR) return false;
    if (e->tag <= TAG_STRING || e->count == 0) return true;
    switch (e->tag) {
    case TAG_COMPLEX:
    case TAG_COMPLEX_POWER:
    case TAG_SQRT:
    case TAG_ARCSIN:
    case TAG_ARCCOS:
    case TAG_ARCTANH:
    case TAG_ARCCOSH:
    case TAG_LN:
    case TAG_LOG:
        return false;
    case TAG_POWER: {
        if (e->count != 2) return false;
        // An integer power of a base that is not complex is not either,
        // whatever the base's sign: its operands decide.
        if (e->rest->operand->tag == TAG_INTEGER) return true;
        const alg_expr_node* base = e->first;
        // A symbol without assumptions passes; only one assumed negative could make a power that
        // is not an integer leave the reals.
        if (base->tag == TAG_SYMBOL) return !(alg_symbol_assumptions(base) & ALG_ASSUME_NEGATIVE);
        if (sgn_is_real_number(base)) return alg_numeric_sign(base) >= 0;
        return base->tag == TAG_PI || base->tag == TAG_E;
    }
    default:
        // Every tag not listed passes, so a function that can give a complex value for real
        // operands has to be in the list above.
        return true;
    }
}

namespace {

// alg_is_explicitly_complex; unsettled: sgn_surely_not_complex(e) is known
// to be false. *operandsReal, where given, is set when the answer 0 came
// from every operand in e's chain found not explicitly complex.
int sgn_explicitly_complex(const alg_expr_node* e, bool unsettled, bool* operandsReal) {
    if (!e) return 0;
    alg_check_stack();
    // Of the errors only number 17 counts as a complex result.
    if (e->tag == TAG_ERROR) return alg_contains_error_number(e, 17) ? 1 : 0;
    if (e->tag <= TAG_STRING) return 0;
    if (e->tag == TAG_COMPLEX || e->tag == TAG_COMPLEX_POWER) return 1;
    if (e->count == 0) return 0;
    if (e->tag == TAG_POWER && e->count == 2 && alg_is_negative_real(e->first)) {
        const int r = sgn_negative_base_power(e->rest->operand);
        if (r >= 0) return r;
    }
    // Only a numeric operand can prove the root complex here; sqrt(x) goes on to the operand walk.
    if (e->tag == TAG_SQRT && sgn_is_numeric(e->first) && sgn_approx_sign(e->first) == -1) return 1;
    const bool sumOrProduct = e->tag == TAG_TIMES || e->tag == TAG_PLUS;
    // A sum or product is complex only through an operand.
    if (sumOrProduct && !unsettled && sgn_surely_not_complex(e)) return 0;
    // One walk along the chain: a long list costs one step per element.
    bool complexOperand = alg_is_explicitly_complex(e->first);
    const alg_link_node* c = e->rest;
    for (int i = 2; i <= e->count && c && !complexOperand; ++i, c = c->next)
        complexOperand = alg_is_explicitly_complex(c->operand);
    // If the walk ends by count while links remain, not every operand was seen, and the caller
    // must not be told that all are real.
    const bool allSeen = !complexOperand && !c;
    if (!sumOrProduct) {
        if (complexOperand) return 1;
        // With real operands the function itself can still leave the reals, as ln(-3) does.
        const int r = alg_evaluates_complex(e);
        if (!r && operandsReal) *operandsReal = allSeen;
        return r;
    }
    // Operands that are all real leave nothing for the imaginary part to
    // cancel; it is computed, the dearest step, only to see complex
    // operands cancel out.
    if (!complexOperand) {
        if (operandsReal) *operandsReal = allSeen;
        return 0;
    }
    // The imaginary part is computed only for trees of at most 119 nodes without these costly
    // shapes. For the rest the complex operand found above decides, and the answer is 1.
    if (alg_nodecount(e) <= 119 && !alg_type_is_present(e, TAG_INTEGRAL) &&
        !(alg_type_is_present(e, TAG_CONST) && alg_type_is_present(e, TAG_POWER))) {
        bool zero;
        {
            // The imaginary part needs complex results switched on. The scope has to end before
            // the mode is read again below, because that test is about the caller's mode.
            SgnComplexScope scope;
            alg_expr_node* im = alg_im(alg_copy(e));
            zero = alg_is_numeric_zero(im);
            alg_delete(im);
        }
        // (1+i)+(1-i) has the imaginary part 0 and counts as real in complex mode. In real mode a
        // tree in which those tags are found stays complex even if they cancel.
        if (zero && (get_complex_result_ok() || !alg_type_is_present2(e, TAG_COMPLEX, TAG_IMAGINARY))) return 0;
    }
    return 1;
}

} // namespace

int alg_is_explicitly_complex(const alg_expr_node* e) { return sgn_explicitly_complex(e, false, nullptr); }

bool alg_output_surely_not_complex(const alg_expr_node* e) {
    // Outside radians the output test works on a converted copy, so the structure of e itself
    // proves nothing and the answer is false.
    return e && alg_get_angle_mode() == 1 && sgn_surely_not_complex(e);
}

int alg_is_explicitly_complex_output(const alg_expr_node* e) {
    if (!e) return 0;
    // The printer asks this of every subtree: in radians the copy would be
    // the tree itself, so a tree settled by structure needs none.
    if (alg_get_angle_mode() == 1) return sgn_surely_not_complex(e) ? 0 : alg_is_explicitly_complex(e);
    // The conversion is made on a copy that is deleted afterwards, so the tree to be printed keeps
    // its own form.
    alg_expr_node* copy = preprocess_degree(alg_copy(e));
    const int r = alg_is_explicitly_complex(copy);
    alg_delete(copy);
    return r;
}

// To be called in radians only after alg_output_surely_not_complex(e) has returned false. The flag
// is cleared first, so it is true only when the walk really found all operands real.
int alg_is_explicitly_complex_output_unsettled(const alg_expr_node* e, bool* operands_real) {
    *operands_real = false;
    // In radians the unsettled e is its own copy, and the structure test
    // the sum and product rule starts with has already said no.
    if (e && alg_get_angle_mode() == 1) return sgn_explicitly_complex(e, true, operands_real);
    // In other angle modes the full test runs on the converted copy and the flag stays false,
    // which means "not known" and not "an operand is complex".
    return alg_is_explicitly_complex_output(e);
}
