/*
 * Evaluates exponentials and natural and base-10 logarithms, and rewrites two-operand logarithms
 * as natural ones. The ln and log handlers first try the special arguments (matrices, infinities,
 * own powers, decimals, complex numbers), then the sign, and pass what is left to
 * alg_ln_or_log_expand, which spreads it over prime factors, product factors or exponents. The
 * terms go back through log_f to the handlers, so expansion is mutually recursive. The
 * complex-result mode decides whether a negative argument gives error 17 or a term for f(-1), and
 * also which splitting rules apply. Nodes passed in are consumed, while helpers returning null
 * leave their node to the caller.
 */
#include "cas/algebra/Logarithms.h"

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/ComplexFunctions.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/ElementWise.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/FunctionRules.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/SignTests.h"
#include "cas/algebra/ProductRules.h"
#include "cas/algebra/SumRules.h"
#include "cas/algebra/SymbolicComplex.h"
#include "cas/algebra/ValueType.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/IntegerFactor.h"
#include "cas/linalg/ListOps.h"

namespace {

// Node count of the whole power above which log_of_own_power expands the exponent only if
// alg_simple_to_cexpand accepts the power.
constexpr int kExpOfLogNodes = 50;

alg_expr_node* log_f(uint8_t f, alg_expr_node* x) { return alg_apply_unary_tag(f, x); }

// ln(10) kept as it stands: evaluated it would spread into ln(2) + ln(5).
alg_expr_node* log_ln_ten() { return alg_compute_numeric_flag(alg_create_unary(TAG_LN, alg_ten())); }

// Marks the node as finished without calling its handler again, so a logarithm that cannot be
// reduced does not loop.
alg_expr_node* log_unchanged(alg_expr_node* n) { return alg_compute_numeric_flag(n); }

// Tells whether an evaluated logarithm came back as a plain f node, meaning that evaluation found
// nothing to reduce at the top.
bool log_is_f_node(const alg_expr_node* x, uint8_t f) { return x && x->tag == f && x->count == 1; }

// pi*i, or pi*i/ln(10) for log: the principal value of f(-1).
alg_expr_node* log_of_minus_one(uint8_t f) {
    // log(-1) is ln(-1)/ln(10), hence the division for the base-10 case.
    alg_expr_node* v = alg_pi_i();
    if (f == TAG_LOG) v = alg_expression_divided_by_expression(v, log_ln_ten());
    return v;
}

alg_expr_node* log_non_real(alg_expr_node* n) { return alg_make_error_expression(log_unchanged(n), 17); }

// |x| of a numerically negative argument: the number's absolute value, a
// product without its leading -1 or with its leading number made positive.
alg_expr_node* log_magnitude(alg_expr_node* x) {
    // A single number goes straight to its absolute value. The sign stored in s is not used, as
    // the callers have already found the argument negative.
    if (x->tag != TAG_TIMES) {
        int s = 1;
        return alg_numeric_abs_signum(x, &s);
    }
    // With a leading -1 the factor is dropped: -1*pi becomes the bare pi, since a product of one
    // factor is unwrapped, while a longer product stays a product.
    if (alg_is_numeric_minus_one(x->first)) {
        alg_delete(alg_list_pop(x));
        return x->count == 1 ? alg_extract_first(x) : alg_compute_numeric_flag(x);
    }
    int s = 1;
    // Otherwise the leading number changes sign in place, so -3*pi becomes 3*pi.
    x->first = alg_numeric_abs_signum(x->first, &s);
    return alg_times_top(x);
}

// ln(e^s) and log(10^s): s when that is the principal value; null to go on.
alg_expr_node* log_of_own_power(alg_expr_node* n) {
    // p and s point into n, so s is copied before n is deleted. On a null result n is untouched
    // and the caller goes on with it.
    const alg_expr_node* p = n->first;
    const alg_expr_node* s = p->rest->operand;
    if (alg_expression_type(s, 0) == 0) {
        alg_expr_node* r = alg_copy(s);
        alg_delete(n);
        return r;
    }
    // Expanding the exponent into real and imaginary parts is tried just for numeric exponents,
    // and for large powers just when the expansion is simple.
    if (!alg_is_numeric_flag(s) || (alg_nodecount(p) > kExpOfLogNodes && !alg_simple_to_cexpand(p))) return nullptr;
    alg_expr_node* c = alg_complex_expand(alg_copy(s));
    bool principal = true;
    if ((c->tag == TAG_COMPLEX || c->tag == TAG_COMPLEX_POWER) && c->count == 2) {
        alg_expr_node* pi = alg_pi();
        const int cmp = alg_expression_compare(c->rest->operand, pi);
        alg_delete(pi);
        principal = cmp == 0 || cmp == 2;
    }
    alg_delete(c);
    if (!principal) return nullptr;
    alg_expr_node* r = alg_copy(s);
    alg_delete(n);
    return r;
}

// The positive gcd of the parts of an exact complex number, or null.
alg_expr_node* log_complex_content(const alg_expr_node* c) {
    // Works on integer parts alone: 6 + 9i gives 3, while a rational or decimal part gives null.
    // The gcd is taken of copies, so c keeps its own integers.
    if (c->first->tag != TAG_INTEGER || c->rest->operand->tag != TAG_INTEGER) return nullptr;
    ip_integer* g = ip_gcd(ip_abs(ip_copy(alg_integer_of(c->first))), ip_abs(ip_copy(alg_integer_of(c->rest->operand))));
    return exCreateInteger(g);
}

// f(n) - f(d) of the split argument; null when that gains nothing.
alg_expr_node* log_split_quotient(alg_expr_node* arg, uint8_t f, bool allowLogOfOne) {
    // arg is consumed, so callers pass a copy. With allowLogOfOne false, a denominator of 1 is
    // refused at once, because the split would only give back f(num) - 0.
    alg_expr_node *num, *den;
    alg_extract_numerator_denominator(arg, &num, &den);
    if (alg_is_numeric_one(den) && !allowLogOfOne) {
        alg_delete(num);
        alg_delete(den);
        return nullptr;
    }
    alg_expr_node* fn = log_f(f, num);
    alg_expr_node* fd = log_f(f, den);
    const bool openN = log_is_f_node(fn, f);
    const bool openD = log_is_f_node(fd, f);
    // Nothing is gained when both logarithms stay unevaluated, or when the numerator's does and
    // the denominator gave 0. An error on either side, such as Non-Real, also drops the split, so
    // the error does not reach the result.
    const bool useless = (openN && (openD || (allowLogOfOne && alg_is_numeric_zero(fd)))) || fn->tag == TAG_ERROR ||
                         fd->tag == TAG_ERROR;
    if (useless) {
        alg_delete(fn);
        alg_delete(fd);
        return nullptr;
    }
    return alg_expression_minus_expression(fn, fd);
}

// Moves the factors whose logarithm can be split off into sum and leaves 1, -1 or a reduced
// complex number in their slots. Keeping the slots filled keeps the indices valid during the loop.
// ln(-6*x) collects ln(6) and leaves -1*x as the rest.
alg_expr_node* log_expand_product(alg_expr_node* n, uint8_t f) {
    alg_expr_node* q = n->first;
    alg_expr_node* sum = nullptr;
    for (int i = 1; i <= q->count; ++i) {
        alg_expr_node* factor = alg_expression_element(q, i - 1);
        alg_expr_node* term = nullptr;
        alg_expr_node* replacement = nullptr;
        // Splitting off a positive factor is exact in both modes, because it does not change the
        // argument of the remaining complex number.
        if (factor->tag == TAG_ABS || alg_expression_compare_to_zero(factor) == 1) {
            term = log_f(f, alg_copy(factor));
            replacement = alg_one();
        } else if ((factor->tag == TAG_INTEGER || factor->tag == TAG_RATIONAL) && alg_numeric_is_minus(factor) &&
                   !alg_is_numeric_minus_one(factor)) {
            // -1 itself is skipped above, since taking it out would yield f(1) = 0 and put the
            // same -1 back.
            term = log_f(f, alg_numeric_neg(alg_copy(factor)));
            replacement = alg_minus_one();
        } else if (factor->tag == TAG_COMPLEX && factor->count == 2) {
            if (alg_expr_node* g = log_complex_content(factor)) {
                if (!alg_is_numeric_one(g)) {
                    // 6 + 9i leaves 2 + 3i in the slot and adds f(3). The quotient is built from a
                    // copy of g because log_f then consumes g.
                    replacement = alg_expression_divided_by_expression(alg_copy(factor), alg_copy(g));
                    term = log_f(f, g);
                } else {
                    alg_delete(g);
                }
            }
        }
        if (replacement) {
            // The old factor is still owned here after the slot is overwritten, so it is deleted
            // separately, and only after term and replacement were made from it.
            alg_set_expression_element(q, i - 1, replacement);
            alg_delete(factor);
        }
        if (term) sum = sum ? alg_expression_plus_expression(sum, term) : term;
    }
    if (!sum) {
        // The quotient rule is kept to real mode, as in complex mode it can miss by a whole turn:
        // ln(1/(-1)) is pi*i, but ln(1) - ln(-1) is -pi*i.
        if (get_complex_result_ok()) return log_unchanged(n);
        alg_expr_node* r = log_split_quotient(alg_copy(q), f, false);
        if (!r) return log_unchanged(n);
        alg_delete(n);
        return r;
    }
    // Takes the product out of n, which is consumed here, and evaluates it so that the slots
    // filled with 1 disappear.
    alg_expr_node* rest = alg_evaluate_node(alg_compute_numeric_flag(alg_extract_first(n)));
    // A rest of 1 is accepted by the split and adds 0. If the split fails, rest is still whole
    // because a copy was passed.
    if (!get_complex_result_ok())
        if (alg_expr_node* r = log_split_quotient(alg_copy(rest), f, true)) {
            alg_delete(rest);
            return alg_expression_plus_expression(sum, r);
        }
    if (alg_is_numeric_one(rest)) {
        alg_delete(rest);
        return sum;
    }
    // In complex mode ln(-2*abs(x)) ends here: ln(2) and ln(abs(x)) are in sum, the rest is -1,
    // and pi*i is added.
    if (alg_is_numeric_minus_one(rest)) {
        alg_delete(rest);
        return alg_expression_plus_expression(sum, log_of_minus_one(f));
    }
    if (rest->tag == TAG_COMPLEX) return alg_expression_plus_expression(sum, log_f(f, rest));
    // The remaining logarithm is built without its handler, since its positive factors have
    // already been taken out.
    alg_expr_node* node = alg_compute_numeric_flag(alg_create_unary(f, rest));
    alg_expr_node* total = alg_create_binary(TAG_PLUS, sum, node);
    return alg_plus_top(alg_compute_numeric_flag(total));
}

// f(b^e) as e*f(b) where that holds.
alg_expr_node* log_expand_power(alg_expr_node* n, uint8_t f) {
    const alg_expr_node* b = n->first->first;
    const alg_expr_node* e = n->first->rest->operand;
    const bool positiveBase = b->tag == TAG_ABS || alg_expression_compare_to_zero(b) == 1;
    const int ce = alg_expression_compare_to_zero(e);
    // For a positive base the exponent must have a known sign, be an absolute value, or be taken
    // as real because complex results are off.
    const bool signedExponent = ce == 1 || ce == 2 || !get_complex_result_ok() || e->tag == TAG_ABS;
    // A base of unknown sign needs an exponent of size at most 1, for then e times the angle of b
    // stays within the principal range: ln(x^(1/2)) becomes 1/2*ln(x). An integer exponent does
    // not qualify. At x = -3, ln(x^2) is ln(9), but 2*ln(x) is ln(9) + 2*pi*i.
    bool smallRoot = false;
    if (e->tag == TAG_REAL || e->tag == TAG_RATIONAL) {
        const bool atMostOne = alg_numeric_unsigned_gt_one(e) == 0;
        // The lowest digit gives the parity of the numerator, so x^(2/3) with x of unknown sign is
        // left alone.
        const bool oddNumerator = e->tag != TAG_RATIONAL || (alg_integer_of(e->first)->digit[0] & 1);
        smallRoot = atMostOne && oddNumerator;
    }
    if (!((positiveBase && signedExponent) || smallRoot)) return log_unchanged(n);
    // b and e point into n, so both are copied before n is deleted.
    alg_expr_node* r = alg_expression_times_expression(alg_copy(e), log_f(f, alg_copy(b)));
    alg_delete(n);
    return r;
}

} // namespace

// A check of form that needs no numeric evaluation. Decimals such as -1.5 and other negative
// expressions give 0 here and are left to the handlers' other tests.
int alg_expression_is_numeric_minus(const alg_expr_node* x) {
    if (!x) return 0;
    if (x->tag == TAG_INTEGER || x->tag == TAG_RATIONAL) return alg_numeric_is_minus(x);
    if (x->tag == TAG_TIMES && x->count == 2 && (x->rest->operand->tag == TAG_PI || x->rest->operand->tag == TAG_E))
        return alg_expression_is_numeric_minus(x->first);
    return 0;
}

// The pair {2, 3} gives 3*ln(2), and {10, 3} under log gives 3. f(base) must stay unevaluated: for
// a prime, its handler would factor it and come back here with the same pair without end.
alg_expr_node* alg_ln_factor_term_as_expression(const alg_expr_node* pair, uint8_t f) {
    const alg_expr_node* base = pair->first;
    const alg_expr_node* k = pair->rest->operand;
    if (f == TAG_LOG && alg_sameas_byte(base, 10)) return alg_copy(k);
    alg_expr_node* node = alg_compute_numeric_flag(alg_create_unary(f, alg_copy(base)));
    if (alg_is_numeric_one(k)) return node;
    alg_expr_node* t = alg_create_binary(TAG_TIMES, alg_copy(k), node);
    return alg_compute_numeric_flag(t);
}

// Expects a positive integer, as the callers sort out zero and negative values first. 12 has the
// pairs {2, 2} and {3, 1} and gives 2*ln(2) + ln(3).
alg_expr_node* alg_ln_factor(alg_expr_node* integer_node, uint8_t f) {
    alg_expr_node* factors = alg_integer_quickfactor(ip_copy(alg_integer_of(integer_node)));
    alg_delete(integer_node);
    if (!factors || factors->count == 0) {
        alg_delete(factors);
        return alg_zero();
    }
    if (f == TAG_LOG) {
        // 2^k * 5^k is 10^k.
        alg_expr_node* two = nullptr;
        alg_expr_node* five = nullptr;
        for (int i = 1; i <= factors->count; ++i) {
            alg_expr_node* p = alg_operand(factors, i);
            if (alg_sameas_byte(p->first, 2)) two = p;
            if (alg_sameas_byte(p->first, 5)) five = p;
        }
        // Only equal exponents are joined. In log(100/3) the numerator is 2^2*5^2, becomes 10^2
        // and gives 2, whereas 200 = 2^3*5^2 keeps both logarithms.
        if (two && five && alg_are_same(two->rest->operand, five->rest->operand)) {
            alg_delete(two->first);
            two->first = alg_ten();
            // The pair of 5 may sit in the link list or in the first slot, and the two places need
            // different removal calls.
            for (alg_link_node* c = factors->rest; c; c = c->next)
                if (c->operand == five) {
                    alg_remove_element(factors, c);
                    break;
                }
            if (factors->first == five) alg_delete(alg_list_pop(factors));
        }
    }
    alg_expr_node* sum = alg_create_tagged(TAG_PLUS, 0);
    for (int i = 1; i <= factors->count; ++i) alg_append(sum, alg_ln_factor_term_as_expression(alg_operand(factors, i), f));
    alg_delete(factors);
    // A single term is unwrapped, so that no sum with one operand is returned.
    if (sum->count == 1) return alg_extract_first(sum);
    return alg_plus_top(alg_compute_numeric_flag(sum));
}

// Negative numbers come back unchanged, as their sign belongs to the handlers. Zero gives error
// 251, and 1 gives 0.
alg_expr_node* alg_ln_or_log_expand(alg_expr_node* n, uint8_t f) {
    alg_expr_node* x = n->first;
    switch (x->tag) {
    case TAG_INTEGER:
        if (alg_numeric_is_minus(x)) return log_unchanged(n);
        if (alg_is_numeric_zero(x)) return alg_delete_and_error(n, 251);
        if (alg_is_numeric_one(x)) {
            alg_delete(n);
            return alg_zero();
        }
        return alg_ln_factor(alg_extract_first(n), f);
    case TAG_RATIONAL: {
        if (alg_numeric_is_minus(x)) return log_unchanged(n);
        // 3/4 gives ln(3) - 2*ln(2). A numerator of 1 has no prime factors and adds 0.
        alg_expr_node* r = alg_expression_minus_expression(alg_ln_factor(alg_copy(x->first), f),
                                                           alg_ln_factor(alg_copy(x->rest->operand), f));
        alg_delete(n);
        return r;
    }
    case TAG_TIMES:
        if (x->count > 0) return log_expand_product(n, f);
        break;
    case TAG_POWER:
        if (x->count == 2) return log_expand_power(n, f);
        break;
    default:
        break;
    }
    return log_unchanged(n);
}

alg_expr_node* alg_apply_exp(alg_expr_node* n) {
    if (!n || n->count != 1) return n;
    return alg_expression_to_power(alg_e(), alg_extract_first(n));
}

// The order of the tests matters: own powers and infinities are taken before the sign tests, and
// expansion comes last because it expects the special forms to be gone.
alg_expr_node* alg_apply_ln(alg_expr_node* n) {
    if (!n || n->count != 1) return n;
    if (n->first->tag == TAG_MATRIX) return alg_unary_apply_to_mat2(n);
    // This call may replace n, so x is read only afterwards. A nonzero result means that n is
    // already the answer.
    if (basic_unary_simplify_neq(&n)) return n;
    alg_expr_node* x = n->first;
    if (x->tag == TAG_E) {
        alg_delete(n);
        return alg_one();
    }
    if (x->tag == TAG_POWER && x->count == 2 && x->first->tag == TAG_E)
        if (alg_expr_node* r = log_of_own_power(n)) return r;
    const bool complexMode = get_complex_result_ok();
    if (x->tag == TAG_INFINITY && x->count == 1) {
        if (!complexMode && (alg_is_null_infinity(x) || alg_is_minus_infinity(x))) return log_non_real(n);
        alg_delete(n);
        return alg_infinity();
    }
    if (alg_expression_is_numeric_minus(x)) {
        // In complex mode ln(-5) becomes ln(5) + pi*i, and in real mode it is Non-Real.
        if (!complexMode) return log_non_real(n);
        alg_expr_node* m = log_magnitude(alg_extract_first(n));
        return alg_expression_plus_expression(log_f(TAG_LN, m), alg_pi_i());
    }
    const int sign = alg_expression_compare_to_zero(x);
    // A comparison result of 2 means negative. In complex mode even such an argument goes on,
    // while in real mode it falls through to the error at the end.
    if (sign != 2 || complexMode) {
        if (x->tag == TAG_REAL) return alg_numeric_ln(alg_extract_first(n));
        if ((x->tag == TAG_COMPLEX || x->tag == TAG_COMPLEX_POWER) && x->count == 2)
            return alg_remove_scomplex(alg_scomplex_ln(n));
        return alg_ln_or_log_expand(n, TAG_LN);
    }
    return log_non_real(n);
}

// With two operands the first is the base. Base 10 is reduced to the one-operand form, and another
// base becomes a quotient of natural logarithms, so log(2, 8) is ln(8)/ln(2).
alg_expr_node* alg_apply_log(alg_expr_node* n) {
    if (!n) return n;
    if (n->count == 2) {
        alg_expr_node *b, *x;
        alg_split_first_second(n, &b, &x);
        if (alg_sameas_byte(b, 10)) {
            alg_delete(b);
            return log_f(TAG_LOG, x);
        }
        return alg_expression_divided_by_expression(log_f(TAG_LN, x), log_f(TAG_LN, b));
    }
    if (n->count != 1) return n;
    if (n->first->tag == TAG_MATRIX) return alg_unary_apply_to_mat2(n);
    if (basic_unary_simplify_neq(&n)) return n;
    alg_expr_node* x = n->first;
    const bool complexMode = get_complex_result_ok();
    if (x->tag == TAG_INFINITY && x->count == 1) {
        if (!complexMode && (alg_is_null_infinity(x) || alg_is_minus_infinity(x))) return log_non_real(n);
        alg_delete(n);
        return alg_infinity();
    }
    // Must come before the division by 10: zero divided by 10 leaves quotient 0 and remainder 0,
    // which would recurse without end.
    if (alg_is_numeric_zero(x)) return alg_delete_and_error(n, 251);
    if (x->tag == TAG_INTEGER) {
        // Factors of 10 come off first: log(1000) is 3, log(20) is 1 + log(2).
        ip_integer* r = nullptr;
        ip_integer* q = ip_quotient_remainder(ip_copy(alg_integer_of(x)), ip_integer_from_byte(10), &r);
        const bool divides = ip_is_zero(r);
        ip_delete(r);
        // One factor of 10 is removed per call. 1000 passes through 100 and 10 down to log(1) = 0,
        // adding 1 each time. Negative integers take this path too: log(-20) becomes 1 + log(-2),
        // and the sign is settled in the inner call.
        if (divides) {
            alg_delete(n);
            return alg_expression_plus_expression(alg_one(), log_f(TAG_LOG, exCreateInteger(q)));
        }
        ip_delete(q);
    }
    if (x->tag == TAG_E) {
        alg_delete(n);
        // log(e) is 1/ln(10), written as a power of the unevaluated ln(10).
        return alg_expression_to_power(log_ln_ten(), alg_minus_one());
    }
    if (x->tag == TAG_POWER && x->count == 2 && alg_sameas_byte(x->first, 10))
        if (alg_expr_node* r = log_of_own_power(n)) return r;
    x = n->first;
    if (x->tag == TAG_REAL) return alg_numeric_log(alg_extract_first(n));
    if ((x->tag == TAG_COMPLEX || x->tag == TAG_COMPLEX_POWER) && x->count == 2)
        return alg_remove_scomplex(alg_scomplex_log(n));
    if (alg_expression_is_numeric_minus(x)) {
        if (!complexMode) return log_non_real(n);
        alg_expr_node* m = log_magnitude(alg_extract_first(n));
        return alg_expression_plus_expression(log_f(TAG_LOG, m), log_of_minus_one(TAG_LOG));
    }
    // Arguments not known to be negative are expanded. Those found negative by value rather than
    // by form, such as -2^(1/2), are negated below in complex mode and get the term for log(-1).
    if (alg_expression_compare_to_zero(x) != 2) return alg_ln_or_log_expand(n, TAG_LOG);
    if (!complexMode) return log_non_real(n);
    alg_expr_node* m = alg_negated(alg_extract_first(n));
    return alg_expression_plus_expression(log_f(TAG_LOG, m), log_of_minus_one(TAG_LOG));
}

// Unlike alg_apply_log, this keeps log(2, 8) as ln(8)*ln(2)^(-1) instead of evaluating the
// logarithms, and it flags the new nodes from the inside out.
alg_expr_node* alg_logAB_to_log_core(alg_expr_node* n) {
    if (!n || n->tag != TAG_LOG || n->count != 2) return n;
    alg_expr_node *b, *x;
    alg_split_first_second(n, &b, &x);
    if (alg_sameas_byte(b, 10)) {
        alg_delete(b);
        return alg_compute_numeric_flag(alg_create_unary(TAG_LOG, x));
    }
    alg_expr_node* lnx = alg_compute_numeric_flag(alg_create_unary(TAG_LN, x));
    alg_expr_node* lnb = alg_compute_numeric_flag(alg_create_unary(TAG_LN, b));
    alg_expr_node* inv = alg_compute_numeric_flag(alg_create_binary(TAG_POWER, lnb, alg_minus_one()));
    return alg_compute_numeric_flag(alg_create_binary(TAG_TIMES, lnx, inv));
}

alg_expr_node* alg_logAB_to_log(alg_expr_node* t) {
    // Subtrees without a logarithm are returned at once, which spares walking them.
    if (!t || alg_is_leaf(t) || !alg_type_is_present(t, TAG_LOG)) return t;
    alg_check_stack();
    // Operands are rewritten before the node itself, so a logarithm nested in a base or an
    // argument is already converted when the core moves it.
    alg_map1(&t, alg_logAB_to_log);
    return alg_logAB_to_log_core(t);
}
