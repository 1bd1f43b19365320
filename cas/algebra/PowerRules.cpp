/*
 * Simplifies one power node, working down a fixed order of cases in alg_power_top. Containers,
 * relations, infinities, zeros and ones come first, then negative bases, then products, and last a
 * choice by the kind of base. The helper rules build new powers and products, which can lead back
 * into this rule and the product rule, so each path must shrink the problem or end in a plain
 * node. Most helpers consume the trees they get. A null from one of the internal attempts means it
 * did not apply, and its input is then still whole for the next attempt.
 */
#include "cas/algebra/PowerRules.h"

#include <utility>

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/ElementWise.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/Infinities.h"
#include "cas/algebra/OperandChains.h"
#include "cas/algebra/ProductRules.h"
#include "cas/algebra/RelationArithmetic.h"
#include "cas/algebra/Relations.h"
#include "cas/algebra/SignTests.h"
#include "cas/algebra/SumRules.h"
#include "cas/algebra/ValueType.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"

namespace {

bool pow_real_mode() { return !get_complex_result_ok(); }

// A complex number is judged by the tag of its real part alone.
bool pow_is_decimal_value(const alg_expr_node* n) {
    return n && (n->tag == TAG_REAL || (n->tag == TAG_COMPLEX && n->count == 2 && n->first->tag == TAG_REAL));
}

bool pow_is_exact_rational(const alg_expr_node* n) { return n && (n->tag == TAG_INTEGER || n->tag == TAG_RATIONAL); }

bool pow_has_symbol_or_string(const alg_expr_node* n) { return alg_type_is_present2(n, TAG_SYMBOL, TAG_STRING); }

// False also covers null and nodes that are not integers, so it must not be read as "even" without
// a tag check first.
bool pow_is_odd_integer(const alg_expr_node* n) {
    return n && n->tag == TAG_INTEGER && (alg_integer_of(n)->digit[0] & 1);
}

// The result points into r and stays owned by it. An integer is its own numerator.
const alg_expr_node* pow_numerator(const alg_expr_node* r) { return r->tag == TAG_RATIONAL ? r->first : r; }
const alg_expr_node* pow_denominator(const alg_expr_node* r) { return r->tag == TAG_RATIONAL ? r->rest->operand : nullptr; }

// True for 1/2 or 3/4, false for 2/3. An integer has no denominator and answers false, so callers
// treat it like an odd one.
bool pow_even_denominator(const alg_expr_node* r) {
    const alg_expr_node* d = r && r->tag == TAG_RATIONAL ? pow_denominator(r) : nullptr;
    return d && !pow_is_odd_integer(d);
}

// Splits the power node into base and exponent, its shell freed.
void pow_split(alg_expr_node* n, alg_expr_node** b, alg_expr_node** e) {
    *b = n->first;
    *e = n->rest->operand;
    // Both operands outlive the shell and now belong to the caller, while n itself must not be
    // used again.
    alg_free_node_shell(n);
}

alg_expr_node* pow_negate(alg_expr_node* x) { return alg_distribute(alg_minus_one(), x); }

// The absolute value is left out when the sign is already known, which keeps the result simpler.
alg_expr_node* pow_abs(alg_expr_node* a) {
    if (alg_is_positive_real(a)) return a;
    return alg_apply_unary_tag(TAG_ABS, a);
}

// A pi or e constant, or a power that makes a negative base non-real.
bool pow_is_irrational_kind(const alg_expr_node* x) {
    // The test goes by shape and calculates nothing: 2^(1/2), 2^pi and pi^2 match, 2^3 does not.
    if (!x) return false;
    if (x->tag == TAG_PI || x->tag == TAG_E) return true;
    if (x->tag != TAG_POWER || x->count != 2) return false;
    const alg_expr_node* b = x->first;
    const alg_expr_node* e = x->rest->operand;
    const bool eConst = e->tag == TAG_PI || e->tag == TAG_E;
    if (b->tag == TAG_PI || b->tag == TAG_E) return pow_is_exact_rational(e) || eConst;
    if (pow_is_exact_rational(b)) return e->tag == TAG_RATIONAL || eConst;
    return false;
}

// Accepts numbers and rational bases with an integer exponent, such as 2^3, which may stand beside
// pi in an exponent without hiding that the whole is irrational.
bool pow_is_plain_number_factor(const alg_expr_node* x) {
    if (alg_is_number_tag(x)) return true;
    return x->tag == TAG_POWER && x->count == 2 && pow_is_exact_rational(x->first) && x->rest->operand->tag == TAG_INTEGER;
}

// Step 11: a negative base under an exponent that real mode refuses or
// turns into an odd root. Null when the rule goes on.
alg_expr_node* pow_negative_base(alg_expr_node* n) {
    alg_expr_node* b = n->first;
    alg_expr_node* e = n->rest->operand;
    // The sign is worked out on a copy, because n has to stay whole when the answer is null and
    // the caller goes on with it.
    alg_expr_node* copy = alg_copy(b);
    // Multiplying out can show the sign of a nested product. The node limit keeps large trees from
    // being expanded just for this test.
    if (alg_type_is_present(copy, TAG_TIMES) && alg_nodecount(copy) <= 499) copy = alg_expand(copy);
    if (alg_type_is_present(copy, TAG_REAL)) copy = alg_clean_floats(copy);
    // The comparison answers 2 for a negative value. An undecided sign counts as not negative, and
    // the rule goes on.
    const bool negative = alg_expression_compare_to_zero(copy) == 2;
    alg_delete(copy);
    if (!negative) return nullptr;
    if (e->tag == TAG_RATIONAL) {
        // An even root of a negative number, such as (-4)^(1/2), has no real value.
        if (pow_even_denominator(e)) return alg_make_error_expression(n, 17);
        // The parity must be read before the power below consumes the exponent. (-8)^(1/3) becomes
        // 8^(1/3) negated, so -2, while (-8)^(2/3) has an even numerator and stays 8^(2/3), so 4.
        const bool oddNumerator = pow_is_odd_integer(pow_numerator(e));
        pow_split(n, &b, &e);
        alg_expr_node* root = alg_expression_to_power(pow_negate(b), e);
        return oddNumerator ? pow_negate(root) : root;
    }
    if (pow_is_irrational_kind(e)) return alg_make_error_expression(n, 17);
    // A product exponent is refused when at least one factor is irrational and the others are
    // plain numbers, as in (-2)^(3*pi). One factor of another kind leaves the question open and
    // gives null.
    if (e->tag == TAG_TIMES && e->count > 0) {
        bool any = false;
        for (int i = 1; i <= e->count; ++i) {
            const alg_expr_node* f = alg_operand(e, i);
            if (pow_is_irrational_kind(f)) any = true;
            else if (!pow_is_plain_number_factor(f)) return nullptr;
        }
        if (any) return alg_make_error_expression(n, 17);
    }
    return nullptr;
}

// Step 10: powers of -1 that need no complex number.
alg_expr_node* pow_minus_one(alg_expr_node* n) {
    const alg_expr_node* e = n->rest->operand;
    if (pow_real_mode()) {
        // With an odd denominator the numerator alone decides: (-1)^(2/3) is 1 and (-1)^(1/3) is
        // -1. An even denominator gives null here, and pow_negative_base then reports the error.
        const alg_expr_node* parity = nullptr;
        if (e->tag == TAG_INTEGER) parity = e;
        else if (e->tag == TAG_RATIONAL && !pow_even_denominator(e)) parity = pow_numerator(e);
        if (!parity) return nullptr;
        // The parity pointer leads into n, so it is read before n is deleted.
        const bool odd = pow_is_odd_integer(parity);
        alg_delete(n);
        return odd ? alg_minus_one() : alg_one();
    }
    // Outside real mode just a decimal exponent is worked out here. Other exponents go on to the
    // later cases.
    if (e->tag != TAG_REAL) return nullptr;
    alg_expr_node *b, *x;
    pow_split(n, &b, &x);
    return alg_numeric_power(b, x);
}

// cos(k*pi) and sin(k*pi) for a whole or half k: the exact point of the unit
// circle, or null.
alg_expr_node* pow_unit_circle(const alg_expr_node* k) {
    // Twice k counts quarter turns. If that is not an integer node, the point is not on an axis
    // and the caller tries something else.
    alg_expr_node* twice = alg_numeric_multiply(alg_copy(k), alg_two());
    if (twice->tag != TAG_INTEGER) {
        alg_delete(twice);
        return nullptr;
    }
    alg_expr_node* four = alg_num(4);
    // Rounding down, not towards zero, keeps the remainder between 0 and 3 for negative k too. For
    // k = -1/2, twice is -1, the floor of -1/4 is -1, and -1 + 4 gives 3, which is -i.
    alg_expr_node* r = alg_numeric_floor(alg_numeric_multiply(alg_copy(twice), alg_numeric_invert(alg_copy(four))));
    alg_expr_node* m = alg_numeric_add(twice, alg_numeric_neg(alg_numeric_multiply(r, four)));
    const int quarter = alg_integer_of(m)->digit[0];
    alg_delete(m);
    switch (quarter) {
    case 0: return alg_one();
    case 1: return alg_i();
    case 2: return alg_minus_one();
    default: return alg_minus_i();
    }
}

// cos(k*pi) + i*sin(k*pi) for a rational k whose sine and cosine have exact
// values (k = 1/3, 1/4, 1/6, ...), or null.
alg_expr_node* pow_exact_unit_circle(const alg_expr_node* k) {
    if (k->tag != TAG_RATIONAL) return nullptr;
    alg_expr_node* c = alg_apply_unary_tag(TAG_COS, alg_expression_times_expression(alg_copy(k), alg_pi()));
    alg_expr_node* s = alg_apply_unary_tag(TAG_SIN, alg_expression_times_expression(alg_copy(k), alg_pi()));
    // A sine or cosine still present means that no exact value was found. Both results are then
    // dropped, so no half-evaluated point gets out.
    if (alg_type_is_present3(c, TAG_SIN, TAG_COS, TAG_ERROR) || alg_type_is_present3(s, TAG_SIN, TAG_COS, TAG_ERROR)) {
        alg_delete(c);
        alg_delete(s);
        return nullptr;
    }
    // For k = 1/3 this gives 1/2 + i*3^(1/2)/2.
    return alg_expression_plus_expression(c, alg_expression_times_expression(alg_i(), s));
}

bool pow_is_log_of(const alg_expr_node* f, uint8_t tag) { return f && f->tag == tag && f->count == 1; }

alg_expr_node* pow_over_ln_ten(alg_expr_node* x) {
    // Changes the base of a logarithm: log(x) is ln(x)/ln(10), so e^(c*log(x)) is x^(c/ln(10)).
    return alg_expression_divided_by_expression(x, alg_create_unary_nonnumber(TAG_LN, alg_ten()));
}

// x^(rest) for a product exponent with a factor ln(x) or log(x) (the first
// such factor becomes 1); null when there is none.
alg_expr_node* pow_product_with_log(alg_expr_node* e, bool allowLn) {
    // The first operand sits in the node and the others in link cells, so the walk keeps the
    // address of the operand slot and can replace either kind in place.
    alg_expr_node** slot = &e->first;
    alg_link_node* cell = e->rest;
    for (;;) {
        alg_expr_node* f = *slot;
        const bool ln = allowLn && pow_is_log_of(f, TAG_LN);
        if (ln || pow_is_log_of(f, TAG_LOG)) {
            alg_expr_node* x = alg_extract_first(f);
            *slot = alg_one();
            // With the logarithm replaced by 1, the product rule tidies the rest: e^(2*ln(x))
            // leaves 1*2 as the exponent and gives x^2. From here on e is consumed, while the null
            // return leaves it whole.
            alg_expr_node* rest = alg_times_top(e);
            // This applies to a log factor under base e. Under base 10, where allowLn is false,
            // log cancels without a correction.
            if (!ln && allowLn) rest = pow_over_ln_ten(rest);
            return alg_expression_to_power(x, rest);
        }
        if (!cell) return nullptr;
        slot = &cell->operand;
        cell = cell->next;
    }
}

// Builds the power without running the power rule on it. Paths that have nothing left to simplify
// end here, since calling the rule again would bring them back to the same place.
alg_expr_node* pow_power_node(alg_expr_node* b, alg_expr_node* e) { return alg_compute_numeric_flag(alg_make_power(b, e)); }

// Step 15, the last choices by the kind of the base.
alg_expr_node* pow_by_base(alg_expr_node* b, alg_expr_node* e) {
    // The sign is taken out of a sum: (-x-1)^3 becomes (-1)^3*(x+1)^3. The sign is computed from a
    // copy because the exponent is still needed for the positive part.
    if (b->tag == TAG_PLUS && e->tag == TAG_INTEGER && alg_expression_is_minus(b)) {
        alg_expr_node* sign = alg_numeric_power(alg_minus_one(), alg_copy(e));
        alg_expr_node* positive = pow_negate(b);
        alg_expr_node* p = alg_is_number_tag(positive) ? alg_numeric_power(positive, e) : pow_power_node(positive, e);
        return alg_expression_times_expression(sign, p);
    }
    if (b->tag == TAG_POWER && b->count == 2) return alg_power_to_expression(b, e);
    if (b->tag == TAG_SIGNUM) return alg_signum_to_expression(b, e);
    if (b->tag == TAG_ABS) return alg_abs_to_expression(b, e);
    if (alg_is_verify_flag() == 2 && b->tag == TAG_TIMES)
        return alg_times_to_power_real(alg_make_power(b, e));
    // While powers are being integrated, a known factor is split from the exponent: 2^(3+x)
    // becomes 8*2^x. The result is a bare product node, and the product rule is not run on it
    // here.
    if (is_integrate_power() && alg_get_evaluate_mode() == 0 && e->tag == TAG_PLUS && e->count == 2 &&
        e->first->tag == TAG_INTEGER && alg_is_positive_real(b) && alg_is_number_tag(b) && get_const_expand() == 0) {
        alg_expr_node* n = alg_list_pop(e);
        alg_expr_node* rest = alg_extract_first(e);
        alg_expr_node* first = alg_expression_to_power(alg_copy(b), n);
        return alg_create_binary(TAG_TIMES, first, alg_expression_to_power(b, rest));
    }
    return pow_power_node(b, e);
}

// Guards the joining below against entering itself again, also when an
// error unwinds through it.
struct PowJoinGuard {
    PowJoinGuard() { set_power_transform_flag(1); }
    ~PowJoinGuard() { set_power_transform_flag(0); }
    // A copy would clear the flag when destroyed, while the first guard is still meant to hold it.
    PowJoinGuard(const PowJoinGuard&) = delete;
    PowJoinGuard& operator=(const PowJoinGuard&) = delete;
};

// ((A)^e * P^e)^n with A a product of two factors and P a leaf or a
// function of one operand: the two powers join into (P*A)^e first, which
// is then raised to n; null when the base is not of that shape or the
// joined power holds a complex number.
alg_expr_node* pow_join_powers(alg_expr_node* power) {
    const alg_expr_node* base = power->first;
    // A set flag means that an outer join is still working, so the inner call leaves the product
    // as it is.
    if (base->count != 2 || get_power_transform_flag() || alg_type_is_present_special(base)) return nullptr;
    const alg_expr_node* f1 = base->first;
    const alg_expr_node* f2 = base->rest->operand;
    auto isPower = [](const alg_expr_node* f) { return f->tag == TAG_POWER && f->count == 2; };
    if (!isPower(f1) || !isPower(f2)) return nullptr;
    // The canonical order may put the power of the product second.
    if (f1->first->tag != TAG_TIMES) std::swap(f1, f2);
    if (f1->first->tag != TAG_TIMES || f1->first->count != 2) return nullptr;
    // Joining is valid just for the same exponent on both sides, and P may have at most one
    // operand.
    if (!alg_are_same(f1->rest->operand, f2->rest->operand) || f2->first->count > 1) return nullptr;
    PowJoinGuard guard;
    // The parts are copied so that the caller's power is untouched if the join is given up below.
    alg_expr_node* product = alg_expression_times_expression(alg_copy(f2->first), alg_copy(f1->first));
    // The joined power is built as a plain node so that its product is not split into factors
    // again before n is applied.
    alg_expr_node* joined = pow_power_node(product, alg_copy(f2->rest->operand));
    if (alg_type_is_present(joined, TAG_COMPLEX)) {
        alg_delete(joined);
        return nullptr;
    }
    alg_expr_node* n = alg_copy(power->rest->operand);
    alg_delete(power);
    return alg_expression_to_power(joined, n);
}

} // namespace

alg_expr_node* alg_power_top(alg_expr_node* n) {
    CASBreakCheck0();
    if (!n || n->tag != TAG_POWER || n->count != 2) return n;
    {
        const alg_expr_node* b = n->first;
        const alg_expr_node* e = n->rest->operand;
        // The mix of a matrix with a list or relation is refused before the distribution below,
        // which would otherwise spread one container over the other.
        const bool bRelOrList = alg_is_general_eqn_type(b) || b->tag == TAG_LIST;
        const bool eRelOrList = alg_is_general_eqn_type(e) || e->tag == TAG_LIST;
        if ((e->tag == TAG_MATRIX && bRelOrList) || (b->tag == TAG_MATRIX && eRelOrList))
            return alg_delete_and_error(n, 43);
    }
    // This step may replace n, also when it does not finish the job, so base and exponent are read
    // from n afterwards.
    if (core_general_simplify(&n)) return n;
    alg_expr_node* b = n->first;
    alg_expr_node* e = n->rest->operand;
    if (b->tag == TAG_LIST || e->tag == TAG_LIST) return alg_recursive_distribute_lists(n, TAG_LIST);
    if (b->tag == TAG_MATRIX || e->tag == TAG_MATRIX) return alg_recursive_distribute_mats(n, TAG_MATRIX);
    // An inequality is refused as an exponent but has rules of its own as a base, so the order of
    // these tests matters.
    if (tag_is_inequality(e->tag) || e->tag == TAG_NOT_EQUAL) return alg_make_error_expression(n, 43);
    if (b->tag == TAG_NOT_EQUAL) return alg_nequal_to_expression(n);
    if (tag_is_inequality(b->tag)) return alg_inequality_to_expression(n);
    if (alg_binary_simplify_with_eqns(&n)) return n && n->tag == TAG_EQUAL ? alg_apply_equal(n) : n;
    b = n->first;
    e = n->rest->operand;
    // An integer-valued decimal exponent becomes exact, x^2.0 turning into x^2, because the cases
    // below look for an integer tag.
    if (e->tag == TAG_REAL && alg_is_integer_value(e)) e = n->rest->operand = alg_exact(e);
    // One decimal side turns the other numeric side decimal as well: in 2.5^pi the exponent is
    // approximated. An exact rational exponent is spared, since its numerator and denominator
    // still decide about roots of negative bases.
    if ((pow_is_decimal_value(b) || pow_is_decimal_value(e)) && !pow_is_exact_rational(e)) {
        if (alg_is_numeric_flag(b) && b->tag != TAG_REAL) b = n->first = alg_approximate(b);
        if (alg_is_numeric_flag(e) && e->tag != TAG_REAL) e = n->rest->operand = alg_approximate(e);
    }
    // Infinities come before the shortcuts for 0 and 1, so forms like 1^infinity or infinity^0
    // reach their own rules and are not taken for 1.
    if (b->tag == TAG_INFINITY) return alg_infinity_to_expression(n);
    if (e->tag == TAG_INFINITY) return alg_expression_to_infinity(n);
    if (alg_type_is_present(e, TAG_INFINITY)) return alg_make_error_expression(n, 251);
    // A zero base is tested before a zero exponent, so 0^0 goes to the rule for zero and does not
    // become 1 below.
    if (alg_is_numeric_zero(b)) return alg_zero_to_expression(n);
    if (alg_is_numeric_zero(e)) {
        alg_delete(n);
        return alg_one();
    }
    // Both 1^x and x^1 equal the base, so one branch serves them. The slot of the deleted exponent
    // is cleared so that it is not freed a second time with n.
    if (alg_is_numeric_one(b) || alg_is_numeric_one(e)) {
        alg_delete(e);
        n->rest->operand = nullptr;
        return alg_extract_first(n);
    }
    // The two steps for negative numbers need a base and exponent without symbols, as neither a
    // sign nor a parity could be settled otherwise.
    const bool plain = !pow_has_symbol_or_string(b) && !pow_has_symbol_or_string(e);
    if (plain && alg_is_numeric_minus_one(b) && b->tag != TAG_REAL) {
        if (alg_expr_node* r = pow_minus_one(n)) return r;
    }
    if (plain && pow_real_mode()) {
        if (alg_expr_node* r = pow_negative_base(n)) return r;
    }
    // This rule needs the power node still joined, while the cases after the split take the base
    // and the exponent apart.
    if (b->tag == TAG_TIMES && alg_is_non_complex_number(e)) return alg_times_to_non_complex_number(n);
    pow_split(n, &b, &e);
    if (alg_is_number_tag(b) && alg_is_number_tag(e)) return alg_numeric_power(b, e);
    if (b->tag == TAG_E) return alg_e_to_expression(b, e);
    if (b->tag == TAG_INTEGER && alg_sameas_byte(b, 10)) return alg_10_to_expression(b, e);
    return pow_by_base(b, e);
}

alg_expr_node* alg_power_to_expression(alg_expr_node* basePower, alg_expr_node* n) {
    alg_expr_node *a, *m;
    pow_split(basePower, &a, &m);
    const bool mSmallRational = m->tag == TAG_RATIONAL && alg_numeric_unsigned_lt_one(m);
    // Multiplies the exponents and runs the power rule on the result, with an exact exponent of 1
    // giving the base itself. It consumes a, m and n, so it can run once per call, and any
    // absolute value has to be put on a before it.
    auto combine = [&]() {
        alg_expr_node* exponent = alg_expression_times_expression(m, n);
        if (alg_is_numeric_one(exponent) && exponent->tag == TAG_INTEGER) {
            alg_delete(exponent);
            return a;
        }
        return alg_power_top(alg_make_power(a, exponent));
    };
    // For an integer n multiplying the exponents needs no absolute value: (x^(1/2))^2 is x.
    if (n->tag == TAG_INTEGER) return combine();
    if (mSmallRational && pow_real_mode() && !pow_has_symbol_or_string(n)) {
        // a^m with an even denominator is real only for a >= 0, so a needs
        // no absolute value there (with one, sqrt(sqrt(x)) = 2 would gain
        // the root -16). With an even numerator and an odd denominator a^m
        // is |a|^m, and |a| stays unless a^(m*n) is |a|^(m*n) already.
        if (n->tag != TAG_RATIONAL) {
            a = pow_abs(a);
        } else if (!pow_even_denominator(m) && !pow_is_odd_integer(pow_numerator(m))) {
            // For m = 2/3 and n = 1/2 the product is 1/3, whose numerator is odd, so |x|^(1/3) is
            // needed. For n = 6/5 it is 4/5, whose even numerator already removes the sign, and
            // x^(4/5) is enough.
            alg_expr_node* t = alg_numeric_multiply(alg_copy(m), alg_copy(n));
            const bool evenInteger = t->tag == TAG_INTEGER && !pow_is_odd_integer(t);
            const bool evenNumerator = t->tag == TAG_RATIONAL && !pow_is_odd_integer(pow_numerator(t));
            alg_delete(t);
            if (!evenInteger && !evenNumerator) a = pow_abs(a);
        }
        return combine();
    }
    // With m between -1 and 1, the angle of a^m stays within one turn of the principal range, so
    // the exponents can be multiplied for complex values too.
    if (mSmallRational && !pow_real_mode()) return combine();
    if (alg_is_positive_real(a) && alg_expression_type(m, 0) == 0) {
        alg_expr_node* exponent = alg_expression_times_expression(m, n);
        if (alg_is_numeric_one(exponent) && exponent->tag == TAG_INTEGER) {
            alg_delete(exponent);
            return a;
        }
        return pow_power_node(a, exponent);
    }
    auto unevaluated = [&]() { return pow_power_node(pow_power_node(a, m), n); };
    const bool complexMode = !pow_real_mode();
    // In these cases multiplying the exponents could change the value, so the nested power is
    // kept. Past this point n is a rational number.
    if ((complexMode && !alg_get_variablereal()) || n->tag != TAG_RATIONAL || alg_type_is_present(a, TAG_COMPLEX) ||
        alg_type_is_present(m, TAG_COMPLEX))
        return unevaluated();
    const bool sOdd = !pow_even_denominator(n);
    const bool verifyException = alg_is_verify_flag() == 2 && check_the_term_is_greater_zero(a);
    // In real mode a^m with m odd (or odd over odd) has the sign of a, so
    // (a^m)^n with an even denominator in n is real just where a >= 0, as
    // a^(m*n) is: sqrt(u^5) is u^(5/2).
    const bool sameSign = !complexMode && !sOdd;
    if (m->tag == TAG_INTEGER) {
        if (sameSign && pow_is_odd_integer(m) && !verifyException) return combine();
        if (!verifyException && ((complexMode && sOdd) || (pow_is_odd_integer(m) && !sOdd))) return unevaluated();
        // Here an even m meets an even denominator in n: (x^2)^(1/2) becomes |x|. With an odd
        // denominator, as in (x^2)^(1/3), no absolute value is needed.
        if (!sOdd) a = pow_abs(a);
        return combine();
    }
    // Rational m below 1 in size has returned earlier, so this is for exponents such as 5/3 or
    // 4/3. In real mode (x^(4/3))^(1/2) gives |x|^(2/3), and (x^(5/3))^(1/2) gives x^(5/6).
    if (m->tag == TAG_RATIONAL) {
        const bool vOdd = !pow_even_denominator(m);
        const bool uOdd = pow_is_odd_integer(pow_numerator(m));
        if (sameSign && vOdd && uOdd && !verifyException) return combine();
        if (!verifyException && ((complexMode && (vOdd || sOdd)) || !vOdd || (uOdd && !sOdd))) return unevaluated();
        if (!sOdd) a = pow_abs(a);
        return combine();
    }
    return unevaluated();
}

alg_expr_node* alg_times_to_non_complex_number(alg_expr_node* power) {
    alg_expr_node* base = power->first;
    alg_expr_node* n = power->rest->operand;
    const alg_expr_node* c = base->first;
    // An integer exponent may be spread over any product. A rational one needs a leading number
    // whose sign allows it: (4*x)^(1/2) becomes 2*x^(1/2).
    bool distribute = n->tag == TAG_INTEGER;
    if (!distribute && n->tag == TAG_RATIONAL && alg_is_non_complex_number(c) && !alg_is_numeric_minus_one(c)) {
        if (alg_numeric_sign(c) > 0) {
            distribute = true;
        } else {
            alg_expr_node* rest = alg_unlink_first(base);
            const bool restPositive = alg_is_positive_real_nonzero(rest->count == 1 ? rest->first : rest);
            // Just the temporary header is freed, because its operands still belong to base.
            do_free(rest);
            if (restPositive) {
                distribute = true;
            } else {
                alg_expr_node *b, *e;
                pow_split(power, &b, &e);
                alg_expr_node* coefficient = alg_list_pop(b);
                alg_expr_node* others = alg_safe_times_top(b);
                // The minus sign moves from the number to the other factors, so the number has a
                // real root: (-4*x)^(1/2) becomes 2*(-x)^(1/2).
                alg_expr_node* left = alg_expression_to_power(alg_numeric_neg(coefficient), alg_copy(e));
                return alg_expression_times_expression(left, alg_expression_to_power(pow_negate(others), e));
            }
        }
    }
    if (!distribute) {
        const bool realRoot = pow_real_mode() && (alg_is_half(n) || alg_is_verify_flag() == 2);
        if (!realRoot) return power;
        return alg_times_to_power_real(power);
    }
    // Tried before the factors are separated, since the joining needs both powers side by side.
    if (alg_expr_node* joined = pow_join_powers(power)) return joined;
    alg_expr_node *b, *e;
    pow_split(power, &b, &e);
    alg_expr_node* first = alg_list_pop(b);
    alg_expr_node* rest = b->count == 1 ? alg_extract_first(b) : alg_compute_numeric_flag(b);
    // One factor is peeled off per call. The power of the rest goes through the rule again:
    // (2*x*y)^3 gives 8 times (x*y)^3, which is split in turn.
    alg_expr_node* left = alg_expression_to_power(first, alg_copy(e));
    return alg_expression_times_expression(left, alg_expression_to_power(rest, e));
}

alg_expr_node* alg_times_to_power_real(alg_expr_node* power) {
    alg_expr_node* base = power->first;
    const alg_expr_node* n = power->rest->operand;
    // p collects what comes out of the root and q what stays under it. Both are built from copies,
    // so the original power can still be returned at the end.
    alg_expr_node* p = alg_one();
    alg_expr_node* q = alg_one();
    for (int i = 1; i <= base->count; ++i) {
        const alg_expr_node* f = alg_operand(base, i);
        const bool evenPower = f->tag == TAG_POWER && f->count == 2 && f->rest->operand->tag == TAG_INTEGER &&
                               !pow_is_odd_integer(f->rest->operand);
        if (evenPower) {
            // An even power leaves the root by the rule for nested powers, which adds the absolute
            // value: x^2 under a square root gives |x|.
            p = alg_expression_times_expression(p, alg_power_to_expression(alg_copy(f), alg_copy(n)));
        } else if (alg_is_verify_flag() == 2 && check_the_term_is_greater_zero(f)) {
            alg_expr_node* part = f->tag == TAG_POWER && f->count == 2
                                      ? pow_power_node(alg_copy(f->first),
                                                       alg_expression_times_expression(alg_copy(f->rest->operand), alg_copy(n)))
                                      : pow_power_node(alg_copy(f), alg_copy(n));
            p = alg_expression_times_expression(p, part);
        } else {
            q = alg_expression_times_expression(q, alg_copy(f));
        }
    }
    if (alg_is_numeric_one(q)) {
        alg_delete(q);
        alg_delete(power);
        return p;
    }
    // A square root is split just when one of the two parts is known to be positive. Otherwise, as
    // for x^2*y, the power is given back whole.
    if (!alg_is_half(n) || alg_is_positive_real_nonzero(p) || alg_is_positive_real_nonzero(q)) {
        alg_expr_node* qn = pow_power_node(q, alg_copy(n));
        alg_delete(power);
        return alg_expression_times_expression(p, qn);
    }
    alg_delete(p);
    alg_delete(q);
    return alg_compute_numeric_flag(power);
}

alg_expr_node* alg_signum_to_expression(alg_expr_node* signum, alg_expr_node* exponent) {
    // Odd powers of a sign are the sign itself and even ones are 1. The parity is read before the
    // exponent is deleted.
    if (alg_expression_type(signum, 0) == 0 && exponent->tag == TAG_INTEGER) {
        const bool odd = pow_is_odd_integer(exponent);
        alg_delete(exponent);
        if (odd) return signum;
        alg_delete(signum);
        return alg_one();
    }
    return pow_power_node(signum, exponent);
}

alg_expr_node* alg_e_to_expression(alg_expr_node* e, alg_expr_node* x) {
    if (pow_is_log_of(x, TAG_LN)) {
        alg_delete(e);
        return alg_extract_first(x);
    }
    if (pow_is_log_of(x, TAG_LOG)) {
        alg_delete(e);
        alg_expr_node* arg = alg_extract_first(x);
        // Since log(x) is ln(x)/ln(10), the result is x^(1/ln(10)).
        return alg_expression_to_power(arg, pow_over_ln_ten(alg_one()));
    }
    // e^((a+k*i)*pi): e^(a*pi) times the point of the unit circle at k*pi,
    // when that point has an exact value.
    if (x->tag == TAG_TIMES && x->count == 2 && x->first->tag == TAG_COMPLEX && x->first->count == 2 &&
        x->rest->operand->tag == TAG_PI) {
        const alg_expr_node* k = x->first->rest->operand;
        alg_expr_node* point = pow_unit_circle(k);
        // Quarter turns are tried first, as they need no trigonometry. Angles such as pi/3 come
        // second.
        if (!point) point = pow_exact_unit_circle(k);
        if (point) {
            // The real part is copied out before x is deleted, as both a and k live inside it.
            alg_expr_node* a = alg_copy(x->first->first);
            alg_delete(x);
            if (alg_is_numeric_zero(a)) {
                alg_delete(a);
                alg_delete(e);
                return point;
            }
            return alg_expression_times_expression(alg_expression_to_power(e, alg_expression_times_expression(a, alg_pi())),
                                                   point);
        }
    }
    if (x->tag == TAG_TIMES && x->count >= 2) {
        // The search consumes its argument when it succeeds, so it gets a copy. After a miss x is
        // still there for the next case.
        alg_expr_node* copy = alg_copy(x);
        if (alg_expr_node* r = pow_product_with_log(copy, true)) {
            alg_delete(e);
            alg_delete(x);
            return r;
        }
        alg_delete(copy);
    }
    // Each term is tried alone as an exponent of e, and those that simplify leave the sum:
    // e^(ln(x)+y+2) becomes x*e^(y+2).
    if (x->tag == TAG_PLUS) {
        alg_expr_node* taken = alg_one();
        alg_expr_node* kept = alg_create_tagged(TAG_PLUS, 0);
        bool any = false;
        while (x->count > 0) {
            alg_expr_node* t = alg_list_pop(x);
            // A term 1 is not tried. e^1 comes back as plain e, which would look like a
            // simplification and tear e^(x+1) apart.
            if (!alg_sameas_byte(t, 1)) {
                alg_expr_node* tried = alg_expression_to_power(alg_e(), alg_copy(t));
                const bool stillPower = tried->tag == TAG_POWER && tried->count == 2 && tried->first->tag == TAG_E;
                if (!stillPower) {
                    any = true;
                    alg_delete(t);
                    taken = alg_expression_times_expression(taken, tried);
                    continue;
                }
                alg_delete(tried);
            }
            alg_append(kept, t);
        }
        alg_delete(x);
        // With no term taken the plain node is built directly, because the rule would meet the
        // same sum again without end.
        if (!any) {
            alg_delete(taken);
            return pow_power_node(e, alg_safe_plus_top(kept));
        }
        alg_expr_node* remaining = alg_safe_plus_top(kept);
        return alg_expression_times_expression(taken, alg_expression_to_power(e, remaining));
    }
    return pow_power_node(e, x);
}

alg_expr_node* alg_10_to_expression(alg_expr_node* ten, alg_expr_node* x) {
    if (pow_is_log_of(x, TAG_LOG)) {
        alg_delete(ten);
        return alg_extract_first(x);
    }
    if (x->tag == TAG_TIMES && x->count >= 2) {
        alg_expr_node* copy = alg_copy(x);
        if (alg_expr_node* r = pow_product_with_log(copy, false)) {
            alg_delete(ten);
            alg_delete(x);
            return r;
        }
        alg_delete(copy);
    }
    // The first log term leaves the sum, 10^(log(x)+2) becoming x*10^2, and the new power deals
    // with any further ones. The argument is copied first because the subtraction consumes x and
    // with it t.
    if (x->tag == TAG_PLUS) {
        for (int i = 1; i <= x->count; ++i) {
            const alg_expr_node* t = alg_operand(x, i);
            if (!pow_is_log_of(t, TAG_LOG)) continue;
            alg_expr_node* arg = alg_copy(t->first);
            alg_expr_node* rest = alg_expression_minus_expression(x, alg_copy(t));
            return alg_expression_times_expression(arg, alg_expression_to_power(ten, rest));
        }
    }
    return pow_power_node(ten, x);
}

alg_expr_node* try_substitute_abs_to_zero(alg_expr_node* x) {
    if (!x) return x;
    if (x->tag == TAG_ABS) {
        alg_delete(x);
        return alg_zero();
    }
    if (alg_is_leaf(x)) return x;
    // Operands are handled before their parent, so the evaluation below sees the zeros and can
    // fold them: |x|+3 becomes 3.
    ex_map_operands(x, try_substitute_abs_to_zero);
    return alg_evaluate_node(x);
}

int check_the_term_is_greater_zero(const alg_expr_node* x) {
    // Without an absolute value the answer is 0, even for an expression that is plainly positive.
    if (!alg_type_is_present(x, TAG_ABS)) return 0;
    alg_expr_node* zeroed = try_substitute_abs_to_zero(alg_copy(x));
    // Everything not shown to be negative counts as 1, so |x|+y passes, with y left over, while
    // |x|-3 leaves -3 and fails.
    const int r = alg_is_negative_real(zeroed) ? 0 : 1;
    alg_delete(zeroed);
    return r;
}
