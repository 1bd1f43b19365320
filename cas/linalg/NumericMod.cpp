/*
 * Reduces one number by another once errors, symbols and zeros have been dealt with.
 * alg_numeric_mod then takes one of three routes: repeated squaring for an integer power, exact
 * arithmetic for two exact operands, and otherwise a quotient whose floor is read from a decimal
 * approximation. The squaring route calls back into alg_numeric_mod with plain exact numbers, so
 * those calls do not reach it again. Both operands are owned on entry and used up on each route.
 */
#include "cas/linalg/NumericMod.h"

#include <cstdint>

#include "cas/algebra/Builders.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "numbers/CalDigitRounding.h"

namespace {

constexpr int kModOverflow = 15;
constexpr int kModUndefined = 251;

bool nm_exact_number(const alg_expr_node* x) { return x->tag == TAG_INTEGER || x->tag == TAG_RATIONAL; }

// One step a - m*floor(a/m) with the quotient read from its approximation;
// null when the quotient has no real value.
alg_expr_node* nm_general_step(alg_expr_node* a, const alg_expr_node* m) {
    // Takes a over, also when it returns null, but borrows m, which alg_numeric_mod may need for a
    // second step.
    alg_expr_node* q = alg_approximate(alg_expression_divided_by_expression(alg_copy(a), alg_copy(m)));
    if (q->tag != TAG_REAL) {
        alg_delete(q);
        alg_delete(a);
        return nullptr;
    }
    // 11 significant digits: a quotient such as 0.3/0.1 that the decimal
    // arithmetic leaves just below a whole number floors to it.
    obcd v = alg_real_of(q);
    Cal_cintx_OBC(&v, 12);
    alg_set_real(q, v);
    alg_expr_node* f = alg_exact(alg_numeric_floor(q));
    if (f->tag != TAG_INTEGER) {
        alg_delete(f);
        alg_delete(a);
        return nullptr;
    }
    return alg_expression_minus_expression(a, alg_expression_times_expression(alg_copy(m), f));
}

// The integer base of a power, also when the power is kept whole by an
// inert wrapper around its base; null for any other base.
const alg_expr_node* nm_integer_base(const alg_expr_node* a) {
    const alg_expr_node* b = a->first;
    if (b->tag == TAG_INERT && b->count == 1) b = b->first;
    return b->tag == TAG_INTEGER ? b : nullptr;
}

// (b mod m)^e mod m by squaring, every product reduced; ends early at 0.
alg_expr_node* nm_power(alg_expr_node* a, alg_expr_node* m) {
    // The exponent is borrowed from inside a, so a is freed after n and the base have been read
    // from it.
    const ip_integer* e = alg_integer_of(a->rest->operand);
    if (ip_unsigned_compare_long(e, 0x7FFFFFFF) == 1) {
        alg_delete(m);
        return alg_delete_and_error(a, kModOverflow);
    }
    uint32_t n = static_cast<uint32_t>(ip_integer_to_long(e));
    alg_expr_node* base = alg_numeric_mod(alg_copy(nm_integer_base(a)), alg_copy(m));
    alg_delete(a);
    // Starting from 1 mod m instead of 1 matters when the loop does not run: exponent 0 with m = 1
    // gives 0. For 3^5 mod 7 the bits of 5 take r through 3, 3, 5 while base goes 3, 2, 4.
    alg_expr_node* r = alg_numeric_mod(alg_one(), alg_copy(m));
    while (n && !alg_is_numeric_zero(r)) {
        if (n & 1) r = alg_numeric_mod(alg_numeric_multiply(r, alg_copy(base)), alg_copy(m));
        n >>= 1;
        if (n) base = alg_numeric_mod(alg_numeric_multiply(base, alg_copy(base)), alg_copy(m));
    }
    alg_delete(base);
    alg_delete(m);
    return r;
}

} // namespace

int alg_is_integer_power(const alg_expr_node* a) {
    return (a->tag == TAG_POWER || a->tag == TAG_INERT_POWER) && a->count == 2 && nm_integer_base(a) &&
           a->rest->operand->tag == TAG_INTEGER && alg_numeric_sign(a->rest->operand) >= 0;
}

alg_expr_node* alg_numeric_mod(alg_expr_node* a, alg_expr_node* m) {
    if (a->tag == TAG_ERROR || m->tag == TAG_ERROR) {
        if (a->tag == TAG_ERROR) {
            alg_delete(m);
            return a;
        }
        alg_delete(a);
        return m;
    }
    if (alg_type_is_present2(a, TAG_SYMBOL, TAG_STRING) || alg_type_is_present2(m, TAG_SYMBOL, TAG_STRING)) {
        alg_delete(m);
        alg_delete(a);
        return alg_create_error_node(kModUndefined);
    }
    // Returns before a division by m = 0 could be tried.
    if (alg_is_numeric_zero(m) || alg_is_numeric_zero(a)) {
        alg_delete(m);
        return a;
    }
    if (alg_is_integer_power(a) && nm_exact_number(m)) return nm_power(a, m);
    if (nm_exact_number(a) && nm_exact_number(m)) {
        // Example: -7 mod 3 has the quotient floor(-7/3) = -3, and -7 + 9 = 2.
        alg_expr_node* q =
            alg_numeric_floor(alg_numeric_multiply(alg_copy(a), alg_numeric_invert(alg_copy(m))));
        return alg_numeric_add(a, alg_numeric_neg(alg_numeric_multiply(q, m)));
    }
    alg_expr_node* r = nm_general_step(a, m);
    if (r) {
        alg_expr_node* size = alg_approximate(alg_copy(r));
        alg_expr_node* one = alg_approximate(alg_one());
        alg_expr_node* minusOne = alg_approximate(alg_minus_one());
        // A remainder beyond 1 in size is reduced once more, since the first quotient was rounded
        // and its floor can be off for a large a. A remainder already in range is unchanged: 7.5
        // mod 2 gives 1.5, whose own quotient 0.75 floors to 0.
        const bool large = size->tag == TAG_REAL &&
                           (alg_numeric_compare(size, one) == 1 || alg_numeric_compare(size, minusOne) == 2);
        alg_delete(size);
        alg_delete(one);
        alg_delete(minusOne);
        if (large) r = nm_general_step(r, m);
    }
    alg_delete(m);
    return r ? r : alg_create_error_node(kModOverflow);
}
