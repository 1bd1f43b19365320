/*
 * Finds the value of powers whose base or exponent is infinite or whose base is zero. The entry
 * points read base and exponent in place, classify them by sign, by modulus against 1 or by the
 * direction of the infinity, and mostly finish through inf_result, which frees the node. The
 * comparison codes are 1 for above, 2 for below and 0 for equal; other codes count as undecided.
 * Pointers into the power node are therefore used up before it is deleted.
 */
#include "cas/algebra/Infinities.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/SignTests.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// kUinf is the infinity without a direction, kUndefined becomes error node 251, and kStays hands
// the power back unevaluated.
enum InfResult { kZero, kInf, kUinf, kUndefined, kStays };

// Frees the power before it builds the answer, so r has to be worked out from the operands before
// the call.
alg_expr_node* inf_result(alg_expr_node* power, InfResult r) {
    if (r == kStays) return power;
    alg_delete(power);
    switch (r) {
    case kZero: return alg_zero();
    case kInf: return alg_infinity();
    case kUinf: return alg_null_infinity();
    default: return alg_create_error_node(251);
    }
}

// Null when the infinity has no direction operand; inf_sign and inf_axis both accept that null.
const alg_expr_node* inf_direction(const alg_expr_node* inf) { return inf->count >= 1 ? inf->first : nullptr; }

int inf_sign(const alg_expr_node* x) { return x ? alg_numeric_sign(x) : 0; }

bool inf_is_complex_direction(const alg_expr_node* inf) {
    const alg_expr_node* d = inf_direction(inf);
    return d && d->tag == TAG_COMPLEX && d->count == 2;
}

// The direction of an infinity as one of the four axis points: 1, -1, i, -i
// (0 for none of them).
enum Axis { kNone, kPlus, kMinus, kPlusI, kMinusI };

// A real direction counts by its sign, while an imaginary one must be exactly i or -i: direction
// 2i gives kNone.
Axis inf_axis(const alg_expr_node* d) {
    if (!d) return kNone;
    if (alg_is_non_complex_number(d)) return inf_sign(d) > 0 ? kPlus : (inf_sign(d) < 0 ? kMinus : kNone);
    if (d->tag == TAG_COMPLEX && d->count == 2 && alg_is_numeric_zero(d->first)) {
        const alg_expr_node* im = d->rest->operand;
        if (alg_is_numeric_one(im)) return kPlusI;
        if (alg_is_numeric_minus_one(im)) return kMinusI;
    }
    return kNone;
}

// An infinite base of axis direction r to an infinite exponent of complex
// direction c.
InfResult inf_complex_exponent_table(Axis r, const alg_expr_node* c) {
    // Only the base directions -1, i and -i have a column; any other direction, +1 included, is
    // undefined here.
    const int col = r == kMinus ? 0 : (r == kPlusI ? 1 : (r == kMinusI ? 2 : -1));
    if (col < 0) return kUndefined;
    const alg_expr_node* re = c->first;
    const alg_expr_node* im = c->rest->operand;
    static const InfResult rows[6][3] = {
        {kZero, kZero, kUinf},             // Im c = 1
        {kUinf, kUinf, kZero},             // Im c = -1
        {kUinf, kUinf, kUndefined},        // Re > 0, Im < 0
        {kZero, kZero, kUndefined},        // Re < 0, Im > 0
        {kUndefined, kUndefined, kUinf},   // Re > 0, Im > 0
        {kUndefined, kUndefined, kZero},   // Re < 0, Im < 0
    };
    int row;
    const int sr = inf_sign(re);
    const int si = inf_sign(im);
    if (alg_is_numeric_one(im)) row = 0;
    else if (alg_is_numeric_minus_one(im)) row = 1;
    else if (sr > 0 && si < 0) row = 2;
    else if (sr < 0 && si > 0) row = 3;
    else if (sr > 0 && si > 0) row = 4;
    else if (sr < 0 && si < 0) row = 5;
    else return kUndefined;
    return rows[row][col];
}

// |z| against 1 for a complex number z, else through the unsigned
// comparison.
int inf_modulus_against_one(const alg_expr_node* b) {
    // The squared modulus is compared, which needs no root and keeps exact numbers exact:
    // 3/5+4/5*i gives 9/25+16/25 = 1, hence equal.
    if (b->tag != TAG_COMPLEX || b->count != 2) return alg_expression_unsigned_compare_to_one(b);
    alg_expr_node* square = alg_numeric_add(alg_numeric_multiply(alg_copy(b->first), alg_copy(b->first)),
                                            alg_numeric_multiply(alg_copy(b->rest->operand), alg_copy(b->rest->operand)));
    alg_expr_node* one = alg_one();
    const int r = alg_numeric_compare(square, one);
    alg_delete(square);
    alg_delete(one);
    return r;
}

bool inf_is_imaginary(const alg_expr_node* b) {
    return b->tag == TAG_COMPLEX && b->count == 2 && alg_is_numeric_zero(b->first);
}

// While solving, a base that holds a symbol keeps the power for the solver.
InfResult inf_undecided(const alg_expr_node* b) {
    return (is_inside_solve() && alg_type_is_present(b, TAG_SYMBOL)) ? kStays : kUndefined;
}

} // namespace

alg_expr_node* alg_infinity_to_expression(alg_expr_node* power) {
    const alg_expr_node* b = power->first;
    const alg_expr_node* e = power->rest->operand;
    const alg_expr_node* r = inf_direction(b);
    // The modulus of the power follows the real part of the exponent alone: 2+3i gives the
    // unsigned infinity, -2+3i gives 0, and a purely imaginary exponent only turns the value, so
    // it is undefined.
    if (e->tag == TAG_COMPLEX && e->count == 2) {
        const int s = inf_sign(e->first);
        return inf_result(power, s == 0 ? kUndefined : (s > 0 ? kUinf : kZero));
    }
    if (alg_is_numeric_zero(e)) {
        set_warning_number(1);
        alg_delete(power);
        return alg_one();
    }
    if (e->tag == TAG_INFINITY) {
        if (alg_is_minus_infinity(e)) return inf_result(power, kZero);
        // Only a base of plus infinity keeps a direction; (-infinity)^infinity grows in size but
        // has no settled sign.
        if (alg_is_infinity(e)) return inf_result(power, alg_is_infinity(b) ? kInf : kUinf);
        if (inf_is_complex_direction(e)) return inf_result(power, inf_complex_exponent_table(inf_axis(r), e->first));
        return inf_result(power, kUndefined);
    }
    const int s = alg_expression_compare_to_zero(e);
    const bool unsignedBase = alg_is_null_infinity(b);
    // The value shrinks to 0. The unsigned base has no direction to raise, so (-1)^e is evaluated
    // in its place, just to learn whether it is an error.
    if (s == 2) {
        if (unsignedBase) {
            alg_expr_node* sign = alg_expression_to_power(alg_minus_one(), alg_copy(e));
            const bool bad = sign->tag == TAG_ERROR;
            alg_delete(sign);
            return inf_result(power, bad ? kUndefined : kZero);
        }
        // The direction is raised to the exponent and copied out before the power is freed, since
        // r points into it. For (-infinity)^(-3) this is 0*(-1).
        alg_expr_node* rp = alg_expression_to_power(alg_copy(r), alg_copy(e));
        alg_delete(power);
        return alg_expression_times_expression(alg_zero(), rp);
    }
    if (s == 1) {
        if (unsignedBase) return inf_result(power, kUinf);
        // The direction carries the sign: (-infinity)^3 becomes infinity*(-1), and (-infinity)^2
        // becomes infinity*1.
        alg_expr_node* rp = alg_expression_to_power(alg_copy(r), alg_copy(e));
        alg_delete(power);
        return alg_expression_times_expression(alg_infinity(), rp);
    }
    // The sign of the exponent is unknown, so the power stays as it is.
    return power;
}

alg_expr_node* alg_expression_to_infinity(alg_expr_node* power) {
    const alg_expr_node* b = power->first;
    const alg_expr_node* e = power->rest->operand;
    // Zero and one are taken out first, because the modulus tests further down would not give them
    // these values.
    if (alg_is_numeric_zero(b)) {
        if (alg_is_infinity(e)) return inf_result(power, kZero);
        if (alg_is_minus_infinity(e)) return inf_result(power, kUinf);
        return inf_result(power, kUndefined);
    }
    if (alg_is_numeric_one(b)) {
        set_warning_number(1);
        alg_delete(power);
        return alg_one();
    }
    if (alg_is_null_infinity(e)) return inf_result(power, inf_undecided(b));
    if (alg_is_infinity(e) || alg_is_minus_infinity(e)) {
        const bool plus = alg_is_infinity(e);
        const int toOne = alg_expression_compare_to_one(b);
        const int toZero = alg_expression_compare_to_zero(b);
        // A directed infinity needs a positive base: 2^infinity, or (1/2)^(-infinity) on the next
        // test. The rest go by modulus, so (-2)^infinity is unsigned, (1/2)^infinity is 0, and
        // (-1)^infinity with modulus 1 is undecided.
        if (plus && toOne == 1) return inf_result(power, kInf);
        if (!plus && toZero == 1 && toOne == 2) return inf_result(power, kInf);
        const int m = inf_modulus_against_one(b);
        if (m == 2) return inf_result(power, plus ? kZero : kUinf);
        if (m == 1) return inf_result(power, plus ? kUinf : kZero);
        return inf_result(power, inf_undecided(b));
    }
    if (!inf_is_complex_direction(e)) return inf_result(power, kUndefined);
    const Axis axis = inf_axis(inf_direction(e));
    // Complex numbers have no order, so they get the undecided code 3 without a comparison.
    const int toZero = b->tag == TAG_COMPLEX ? 3 : alg_expression_compare_to_zero(b);
    // For an exponent along the imaginary axis the size depends on the angle of the base. A
    // positive base has angle 0 and only rotates, hence undefined; a base with a positive angle
    // shrinks to 0 towards +i and grows towards -i.
    if (axis == kPlusI || axis == kMinusI) {
        const bool plusI = axis == kPlusI;
        if (toZero == 1) return inf_result(power, kUndefined);
        if (toZero == 2) {
            if (plusI) return inf_result(power, kZero);
            return inf_result(power, alg_is_numeric_minus_one(b) ? kInf : kUinf);
        }
        if (b->tag == TAG_COMPLEX && b->count == 2) {
            const int im = inf_sign(b->rest->operand);
            if (inf_is_imaginary(b)) {
                if (plusI) return inf_result(power, im > 0 ? kZero : kInf);
                return inf_result(power, im > 0 ? kInf : kZero);
            }
            if (plusI) return inf_result(power, im > 0 ? kZero : kUinf);
            return inf_result(power, im > 0 ? kUinf : kZero);
        }
        return inf_result(power, kUndefined);
    }
    const alg_expr_node* r = inf_direction(e);
    const int sigma = inf_sign(r->first);
    const int tau = inf_sign(r->rest->operand);
    const int rho = inf_modulus_against_one(b);
    if (rho == 0 || rho == 3 || toZero == 1) return inf_result(power, kUndefined);
    const bool small = rho == 2;
    InfResult out = kUndefined;
    // The size of b^(t*(s+i*u)) is exp(t*(s*ln|b| - u*arg b)). Only the two quadrants where both
    // terms pull the same way are decided; in the others out stays kUndefined. For base -2 and
    // direction 1-i both terms are positive, which gives the unsigned infinity.
    auto pick = [&](int s1, int t1, InfResult r1, int s2, int t2, InfResult r2) {
        if (sigma == s1 && tau == t1) out = r1;
        else if (sigma == s2 && tau == t2) out = r2;
    };
    const bool imaginary = b->tag == TAG_COMPLEX && inf_is_imaginary(b);
    const int im = b->tag == TAG_COMPLEX && b->count == 2 ? inf_sign(b->rest->operand) : 0;
    if (toZero == 2 || (imaginary && im > 0)) {
        if (small) pick(1, 1, kZero, -1, -1, kUinf);
        else pick(1, -1, kUinf, -1, 1, kZero);
    } else if (imaginary && im < 0) {
        if (small) pick(1, -1, kZero, -1, 1, kUinf);
        else pick(1, 1, kUinf, -1, -1, kZero);
    } else if (b->tag == TAG_COMPLEX && small) {
        if (im > 0) pick(1, 1, kZero, -1, -1, kUinf);
        else pick(1, -1, kZero, -1, 1, kUinf);
    }
    return inf_result(power, out);
}

// Loops because the exponent may first lose its imaginary part and then turn into a decimal before
// its sign can be read. e refers to the slot in the tree, so assigning to it changes the power
// itself.
alg_expr_node* alg_zero_to_expression(alg_expr_node* power) {
    for (;;) {
        alg_expr_node*& e = power->rest->operand;
        // The real part alone decides the size: 0^(-2+i) is treated as 0^(-2) and gives the
        // unsigned infinity, while 0^(3i) ends as 0^0, undefined.
        if (e->tag == TAG_COMPLEX && e->count == 2) e = alg_extract_first(e);
        if (alg_is_numeric_zero(e)) return inf_result(power, kUndefined);
        if (alg_is_non_complex_number(e)) return inf_result(power, alg_numeric_sign(e) < 0 ? kUinf : kZero);
        if (e->tag == TAG_SYMBOL || e->tag == TAG_STRING || !alg_is_numeric_flag(e)) return power;
        alg_expr_node* approx = alg_approximate(alg_copy(e));
        // An exponent that approximation leaves unchanged would repeat forever, so the power is
        // returned. One like 2^(1/2) becomes a decimal, and the next pass reads its sign.
        if (alg_are_same(approx, e)) {
            alg_delete(approx);
            return power;
        }
        alg_delete(e);
        e = approx;
    }
}
