/*
 * Computes arg(x), the angle of an expression, by rewriting its syntax tree. alg_apply_arg tries
 * cheap cases on the tag of the operand first, then passes powers, products and the rest to the
 * helpers in the unnamed namespace. Formulas are built in radians and turned into the set angle
 * unit as a last step, while values from a nested arg evaluation arrive in that unit already. Each
 * helper taking n owns it: it returns a replacement and frees n, or returns n itself when nothing
 * can be decided. Only arg_positivity_test and arg_of_power may return null, and then n is
 * untouched.
 */
#include "cas/algebra/Argument.h"

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/FunctionRules.h"
#include "cas/algebra/SignTests.h"
#include "cas/algebra/SymbolicComplex.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ApproxType.h"
#include "cas/linalg/ListOps.h"

namespace {

// Consumes x and evaluates a fresh arg node, so the result is in whatever angle mode is set at
// that moment. arg_of_product switches the mode around its calls for this reason.
alg_expr_node* arg_of(alg_expr_node* x) { return alg_apply_unary_tag(TAG_ARG, x); }

// A radian result in the angle unit of the set-up.
alg_expr_node* arg_to_unit(alg_expr_node* r) {
    // Mode 0 scales by 180/pi and mode 2 by 200/pi; any other mode keeps radians. pi/2 becomes 90
    // or 100. Applying this twice to one value would scale it twice.
    switch (alg_get_angle_mode()) {
    case 0: return alg_expand(alg_expression_divided_by_expression(alg_expression_times_expression(r, alg_180()), alg_pi()));
    case 2:
        return alg_expand(
            alg_expression_divided_by_expression(alg_expression_times_expression(r, alg_num(200)), alg_pi()));
    default: return r;
    }
}

// pi in the unit: 180, 200 or pi.
alg_expr_node* arg_half_turn() { return arg_to_unit(alg_pi()); }

// The reduction orders r against zero and pi, which has no meaning for a value not known to be
// real, so such an r passes through.
alg_expr_node* arg_reduced(alg_expr_node* r) { return alg_is_complex2(r) ? r : alg_correction_2pi(r); }

bool arg_is_abs_or_arg(const alg_expr_node* x) { return x && (x->tag == TAG_ABS || x->tag == TAG_ARG) && x->count == 1; }

// -1 times an abs or arg node.
bool arg_is_minus_of(const alg_expr_node* x, bool absOnly) {
    // Matches only a two-factor product led by the number -1: -abs(z) fits, -2*abs(z) does not.
    if (!x || x->tag != TAG_TIMES || x->count != 2 || !alg_is_numeric_minus_one(x->first)) return false;
    const alg_expr_node* f = x->rest->operand;
    return absOnly ? (f->tag == TAG_ABS && f->count == 1) : arg_is_abs_or_arg(f);
}

// Parity comes from the lowest digit alone; anything but an integer node answers false.
bool arg_is_odd(const alg_expr_node* e) { return e->tag == TAG_INTEGER && (alg_integer_of(e)->digit[0] & 1); }

// Hands the same node back as the final answer without evaluating it again, which would lead
// straight back here.
alg_expr_node* arg_unchanged(alg_expr_node* n) { return alg_compute_numeric_flag(n); }

// Complex expansion of x, then its argument; the node itself when
// expansion cannot rewrite x.
alg_expr_node* arg_of_expanded(alg_expr_node* n, const alg_expr_node* x) {
    alg_expr_node* c = alg_complex_expand(alg_copy(x));
    // Without this test an expression that expands to itself would recurse through arg_of forever.
    // x lives inside n, so n may be freed only after the comparison.
    if (alg_are_same(c, x)) {
        alg_delete(c);
        return arg_unchanged(n);
    }
    alg_delete(n);
    return arg_of(c);
}

// Step 4: a power that approximates as a whole.
alg_expr_node* arg_of_approximable_power(alg_expr_node* n) {
    const alg_expr_node* x = n->first;
    const alg_expr_node* b = x->first;
    const alg_expr_node* e = x->rest->operand;
    // For a real exponent arg(b^e) is taken as e*arg(b). arg_of already answers in the angle unit,
    // so this branch must not go through arg_to_unit.
    if (!alg_is_complex2(e)) {
        alg_expr_node* r = alg_expression_times_expression(alg_copy(e), arg_of(alg_copy(b)));
        alg_delete(n);
        return r;
    }
    if (alg_is_complex2(b)) return arg_of_expanded(n, x);
    // For real b and complex e the angle is Im(e)*ln|b|, plus Re(e)*pi when b is negative. The
    // base is negated first so that ln gets a positive value. For (-2)^(1+i): ln 2 + pi = 3.835,
    // reduced to -2.449.
    const bool negative = alg_is_negative_real(b) || alg_expression_compare_to_zero(b) == 2;
    alg_expr_node* base = negative ? alg_negated(alg_copy(b)) : alg_copy(b);
    alg_expr_node* r = alg_expression_times_expression(alg_apply_unary_tag(TAG_LN, base), alg_ipart(alg_copy(e)));
    if (negative) r = alg_expression_plus_expression(r, alg_expression_times_expression(alg_rpart(alg_copy(e)), alg_pi()));
    alg_delete(n);
    return arg_to_unit(arg_reduced(r));
}

// Positive base: 0 when the exponent is an abs or arg node (or -1 times
// one); null to go on.
alg_expr_node* arg_positivity_test(alg_expr_node* n) {
    // abs and arg values are real, and a positive base raised to a real power is positive, hence
    // the angle 0. On null n is still owned by the caller.
    const alg_expr_node* e = n->first->rest->operand;
    if (!arg_is_abs_or_arg(e) && !arg_is_minus_of(e, false)) return nullptr;
    alg_delete(n);
    return alg_zero();
}

// Step 5: another power; null to go on.
alg_expr_node* arg_of_power(alg_expr_node* n) {
    const alg_expr_node* x = n->first;
    const alg_expr_node* b = x->first;
    const alg_expr_node* e = x->rest->operand;
    if (alg_is_approx_type(b)) {
        // A zero base has no angle, so the result is the Undefined error; this must come before
        // the sign test.
        if (alg_is_zero_in_this_mode(b) || alg_is_numeric_zero(b)) return alg_delete_and_error(n, 251);
        if (!alg_is_complex2(b) && alg_expression_compare_to_zero(b) == 1) return arg_positivity_test(n);
        return nullptr;
    }
    if (alg_is_approx_type(e)) {
        // With a non-negative base, Re(e) adds nothing to the angle and only Im(e)*ln(b) remains:
        // abs(z)^(2+3i) gives 3*ln(abs(z)), then reduced.
        if (b->tag == TAG_ABS && b->count == 1) {
            if (!alg_is_complex2(e)) {
                alg_delete(n);
                return alg_zero();
            }
            alg_expr_node* r = alg_expression_times_expression(alg_ipart(alg_copy(e)),
                                                              alg_apply_unary_tag(TAG_LN, alg_copy(b)));
            alg_delete(n);
            return arg_to_unit(arg_reduced(r));
        }
        // The base is real here, so an odd power keeps its sign and therefore its angle, while an
        // even power is positive and gives 0.
        if (e->tag == TAG_INTEGER && ((b->tag == TAG_ARG && b->count == 1) || arg_is_minus_of(b, false))) {
            alg_expr_node* r = arg_is_odd(e) ? arg_of(alg_copy(b)) : alg_zero();
            alg_delete(n);
            return r;
        }
        // -abs(a) has the angle pi, so a real power e turns it by e*pi: e = 1/2 gives pi/2, and e
        // = 3 gives 3*pi, reduced to pi.
        if (arg_is_minus_of(b, true) && !alg_is_complex2(e)) {
            alg_expr_node* r = alg_expression_times_expression(alg_copy(e), alg_pi());
            alg_delete(n);
            return arg_to_unit(alg_correction_2pi(r));
        }
        return nullptr;
    }
    if (b->tag == TAG_ABS && b->count == 1) return arg_positivity_test(n);
    return nullptr;
}

// The product rule: the arguments of the factors added, the factors with
// unknowns gathered into a real factor s whose sign is read at the end.
alg_expr_node* arg_of_product(alg_expr_node* n) {
    // The sums below mix nested arg results with pi/2, so both must be in radians. The destructor
    // restores the user's mode on the early return too.
    struct RadianScope {
        int saved = alg_get_angle_mode();
        RadianScope() { alg_set_angle_mode(1); }
        ~RadianScope() { alg_set_angle_mode(saved); }
    };
    alg_expr_node* result = nullptr;
    {
        RadianScope radians;
        const alg_expr_node* x = n->first;
        alg_expr_node* j = nullptr;
        alg_expr_node* s = nullptr;
        for (int i = 1; i <= x->count; ++i) {
            const alg_expr_node* f = alg_operand(x, i);
            if (!alg_has_unknowns(f)) {
                alg_expr_node* a = arg_of(alg_copy(f));
                j = j ? alg_expression_plus_expression(j, a) : a;
                continue;
            }
            // From the second factor on, a factor with unknowns is tried alone. If its arg cannot
            // be resolved, the partial sums are dropped and the whole product is wrapped in an arg
            // node again.
            if (i > 1) {
                alg_expr_node* a = arg_of(alg_copy(f));
                const bool stays = a->tag == TAG_ARG;
                alg_delete(a);
                if (stays) {
                    alg_delete(j);
                    alg_delete(s);
                    alg_expr_node* product = alg_extract_first(n);
                    alg_expr_node* r = alg_create_unary_nonnumber(TAG_ARG, product);
                    return alg_compute_numeric_flag(r);
                }
            }
            s = s ? alg_expression_times_expression(s, alg_copy(f)) : alg_copy(f);
        }
        if (!j) j = alg_zero();
        // t is pi/2 times the sign of s, or plain pi/2 when no factor was gathered, which makes
        // the formula below return j itself.
        alg_expr_node* t = !s ? alg_half_pi()
                              : alg_expression_times_expression(alg_half_pi(), alg_apply_unary_tag(TAG_SIGNUM, s));
        j = arg_reduced(j);
        // A negative s turns the angle by a half turn, downwards for positive j and upwards
        // otherwise, so the result stays within one turn. For -2*a, j is pi and the result pi/2 +
        // pi/2*signum(a): pi for a > 0, 0 for a < 0.
        if (alg_is_positive_real(j))
            result = alg_expression_plus_expression(alg_expression_minus_expression(j, alg_half_pi()), t);
        else
            result = alg_expression_minus_expression(alg_expression_plus_expression(j, alg_half_pi()), t);
    }
    // The radian scope has ended by now, so arg_to_unit reads the user's angle mode again.
    alg_delete(n);
    return arg_to_unit(result);
}

// From the signs of the parts a, b of an expanded value.
alg_expr_node* arg_from_part_signs(alg_expr_node* n, alg_expr_node* a, alg_expr_node* b) {
    // Takes ownership of a and b. A signum node that survives evaluation is open: around a numeric
    // zero it marks a part that is zero, around anything else a sign that is unknown, and then n
    // is returned as it is.
    alg_expr_node* sa = alg_apply_unary_tag(TAG_SIGNUM, alg_copy(a));
    alg_expr_node* sb = alg_apply_unary_tag(TAG_SIGNUM, alg_copy(b));
    const bool openA = sa->tag == TAG_SIGNUM;
    const bool openB = sb->tag == TAG_SIGNUM;
    auto quotientArctan = [&](bool negate) {
        alg_expr_node* q = alg_expression_divided_by_expression(alg_copy(b), alg_copy(a));
        if (negate) q = alg_negated(q);
        return alg_create_unary(TAG_ARCTAN, q);
    };
    alg_expr_node* r = nullptr;
    if ((openA && !alg_is_numeric_zero(sa->first)) || (openB && !alg_is_numeric_zero(sb->first))) {
        r = nullptr;
    } else if (!openA) {
        // arctan alone covers only the right half plane, so a negative real part needs a shift by
        // pi. For -1 + i this gives pi - arctan(1) = 3*pi/4, for -1 - i arctan(1) - pi = -3*pi/4.
        const bool aPositive = alg_is_numeric_one(sa);
        if (aPositive) {
            if (openB) r = alg_zero();
            else if (alg_is_numeric_one(sb)) r = quotientArctan(false);
            else r = alg_negated(alg_create_unary(TAG_ARCTAN, alg_negated(alg_expression_divided_by_expression(alg_copy(b), alg_copy(a)))));
        } else {
            if (openB) r = alg_pi();
            else if (alg_is_numeric_one(sb)) r = alg_expression_minus_expression(alg_pi(), quotientArctan(true));
            else r = alg_expression_minus_expression(quotientArctan(false), alg_pi());
        }
        r = alg_expand(arg_to_unit(r));
    } else if (openB) {
        r = alg_create_error_node(251);
    } else {
        r = arg_to_unit(alg_is_numeric_one(sb) ? alg_half_pi() : alg_negated(alg_half_pi()));
    }
    alg_delete(sa);
    alg_delete(sb);
    alg_delete(a);
    alg_delete(b);
    if (!r) return arg_unchanged(n);
    alg_delete(n);
    return r;
}

// Step 6 for an argument that is not concrete complex.
alg_expr_node* arg_of_other(alg_expr_node* n) {
    const alg_expr_node* x = n->first;
    if (alg_is_approx_type(x)) {
        // The comparison answers 1 for positive and 2 for negative; any other answer means the
        // sign is not settled, and expansion is tried.
        const int c = alg_expression_compare_to_zero(x);
        if (c == 1) {
            alg_delete(n);
            return alg_zero();
        }
        if (c == 2) {
            alg_delete(n);
            return arg_half_turn();
        }
        return arg_of_expanded(n, x);
    }
    if (alg_type_is_present(x, TAG_SYMBOL)) {
        // A symbol may stand for a complex value when complex results are allowed and variables
        // are not taken as real, so nothing is split then.
        if (get_complex_result_ok() && !alg_get_variablereal()) return arg_unchanged(n);
        alg_expr_node* r = alg_build_scomplex_arg(alg_rpart(alg_copy(x)), alg_ipart(alg_copy(x)));
        alg_delete(n);
        return arg_to_unit(r);
    }
    alg_expr_node* c = alg_complex_expand(alg_copy(x));
    // A two-part complex result is decided by the signs of its parts. Otherwise c is treated as
    // one value, and the signum call below consumes it.
    if ((c->tag == TAG_COMPLEX || c->tag == TAG_COMPLEX_POWER) && c->count == 2) {
        alg_expr_node *a, *b;
        alg_split_first_second(c, &a, &b);
        return arg_from_part_signs(n, a, b);
    }
    alg_expr_node* s = alg_apply_unary_tag(TAG_SIGNUM, c);
    alg_expr_node* r = nullptr;
    if (s->tag == TAG_ERROR) r = alg_create_error_node(251);
    else if (s->tag == TAG_SIGNUM) r = nullptr;
    else if (alg_is_numeric_one(s)) r = alg_zero();
    else r = arg_half_turn();
    alg_delete(s);
    if (!r) return arg_unchanged(n);
    alg_delete(n);
    return r;
}

} // namespace

alg_expr_node* alg_real_value_arg(alg_expr_node* x) {
    // Consumes x and answers in radians: signum 1 gives pi/2*0 = 0, signum -1 gives pi/2*2 = pi.
    // An undecided sign stays in the formula as a signum node.
    alg_expr_node* oneMinus = alg_expression_minus_expression(alg_one(), alg_apply_unary_tag(TAG_SIGNUM, x));
    return alg_expression_times_expression(alg_half_pi(), oneMinus);
}

alg_expr_node* alg_numeric_arg(alg_expr_node* x) {
    if (x && x->tag == TAG_COMPLEX && x->count == 2) {
        alg_expr_node *a, *b;
        alg_split_first_second(x, &a, &b);
        // A pair whose imaginary part is zero is handled as its real part alone. Both paths answer
        // in radians, so conversion is left to the caller.
        if (!alg_is_numeric_zero(b)) return alg_build_scomplex_arg(a, b);
        alg_delete(b);
        x = a;
    }
    return alg_real_value_arg(x);
}

// Brings a radian angle into the span from -pi to pi by removing whole turns; x is consumed or
// returned.
alg_expr_node* alg_correction_2pi(alg_expr_node* x) {
    if (!x) return x;
    alg_expr_node* pi = alg_pi();
    const bool isPi = alg_expression_compare(x, pi) == 0;
    alg_delete(pi);
    if (alg_is_numeric_zero(x) || isPi) return x;
    // Exact integer multiples of pi are settled by parity, without numeric comparison: 3*pi and
    // -pi become pi, -4*pi becomes 0.
    if (x->tag == TAG_TIMES && x->count == 2 && x->first->tag == TAG_INTEGER && x->rest->operand->tag == TAG_PI) {
        const bool odd = arg_is_odd(x->first);
        alg_delete(x);
        return odd ? alg_pi() : alg_zero();
    }
    const bool negative = alg_expression_compare_to_zero(x) == 2;
    alg_expr_node* y = negative ? alg_negated(alg_copy(x)) : alg_copy(x);
    alg_expr_node* k = alg_whole_periods(y, alg_two_pi());
    // Without a count of whole turns the angle is returned unreduced.
    if (!k) return x;
    // For x = 5, k is 0 and 5 lies above pi, so a turn is taken off: -1.283. For x = 7, k is 1 and
    // 0.717 stays.
    if (!negative) {
        alg_expr_node* r = alg_expression_minus_expression(x, alg_expression_times_expression(k, alg_two_pi()));
        alg_expr_node* half = alg_pi();
        const bool above = alg_expression_compare(r, half) == 1;
        alg_delete(half);
        return above ? alg_expression_minus_expression(r, alg_two_pi()) : r;
    }
    // One turn more than k lifts a negative x above zero. For x = -7, k is 1 and two turns give
    // 5.566, which is not below pi, so the result is -0.717.
    alg_expr_node* turns = alg_expression_plus_expression(k, alg_one());
    alg_expr_node* r = alg_expression_plus_expression(x, alg_expression_times_expression(turns, alg_two_pi()));
    alg_expr_node* half = alg_pi();
    const bool below = alg_expression_compare(r, half) == 2;
    alg_delete(half);
    return below ? r : alg_expression_minus_expression(r, alg_two_pi());
}

alg_expr_node* alg_apply_arg(alg_expr_node* n) {
    if (!n || n->count != 1) return n;
    // May replace n, so the operand is read only afterwards.
    if (basic_unary_simplify(&n)) return n;
    alg_expr_node* x = n->first;
    if (alg_is_numeric_zero(x)) return alg_delete_and_error(n, 251);
    switch (x->tag) {
    case TAG_INFINITY:
        // Infinity with an operand points in the direction of that operand, and signum(z) below is
        // z scaled to length 1, so both have the angle of what they hold.
        if (x->count == 1) return alg_reevaluate_with(n, alg_copy(x->first));
        break;
    case TAG_SIGNUM:
        if (x->count == 1) return alg_reevaluate_with(n, alg_copy(x->first));
        break;
    case TAG_ABS:
        alg_delete(n);
        return alg_zero();
    case TAG_CONJG:
        if (x->count == 1) {
            // -arg(z) holds off the negative real axis only: on it both
            // arguments are the half turn. Unknown ground stays as it is.
            alg_expr_node* r = arg_of(alg_copy(x->first));
            // r came from arg_of in the angle unit, so the half turn it is compared with must be
            // in that unit too. For z = -2 in degrees, r is 180 and stays 180; for z = i, 90
            // becomes -90.
            alg_expr_node* half = arg_half_turn();
            const bool onAxis = alg_expression_compare(r, half) == 0;
            alg_delete(half);
            if (!onAxis && (alg_has_unknowns(r) || alg_type_is_present(r, TAG_ARG))) {
                alg_delete(r);
                return arg_unchanged(n);
            }
            alg_delete(n);
            return onAxis ? r : alg_negated(r);
        }
        break;
    case TAG_ARG: {
        // An angle is a real number, so its own angle is 0 or a half turn: (1 - signum)*90 in
        // degrees gives 0 for a positive and 180 for a negative one.
        alg_expr_node* oneMinus =
            alg_expression_minus_expression(alg_one(), alg_apply_unary_tag(TAG_SIGNUM, alg_copy(x)));
        alg_delete(n);
        switch (alg_get_angle_mode()) {
        case 0: return alg_expression_times_expression(oneMinus, alg_num(90));
        case 2: return alg_expression_times_expression(oneMinus, alg_num(100));
        default: return alg_expression_times_expression(oneMinus, alg_half_pi());
        }
    }
    default:
        break;
    }
    if (alg_is_non_cexpandable(x)) return arg_unchanged(n);
    if (x->tag == TAG_POWER && x->count == 2) {
        if (alg_is_approx_type(x)) return arg_of_approximable_power(n);
        // Null leaves n intact, so the power goes on to the general tests below.
        if (alg_expr_node* r = arg_of_power(n)) return r;
        x = n->first;
    }
    if (x->tag == TAG_INTEGER || x->tag == TAG_RATIONAL || x->tag == TAG_REAL) {
        alg_expr_node* r = alg_real_value_arg(alg_extract_first(n));
        return arg_to_unit(r);
    }
    if ((x->tag == TAG_COMPLEX || x->tag == TAG_COMPLEX_POWER) && x->count == 2)
        return arg_to_unit(alg_scomplex_arg(n));
    if (x->tag == TAG_PI || x->tag == TAG_E) {
        alg_delete(n);
        return alg_zero();
    }
    if (x->tag == TAG_TIMES && x->count > 0) return arg_of_product(n);
    if (!alg_is_complex2(x)) return arg_of_other(n);
    alg_expr_node* c = alg_complex_expand(alg_copy(n));
    // Evaluating an expansion equal to n would come back to this point, so it ends here.
    if (alg_are_same(c, n)) {
        alg_delete(c);
        return arg_unchanged(n);
    }
    alg_delete(n);
    return arg_to_unit(alg_evaluate(c));
}
