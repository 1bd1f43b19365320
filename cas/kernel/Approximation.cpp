/*
 * Turns the exact numbers of an expression into decimals, and decimals back into exact fractions.
 * The first direction is one recursive walk that chooses by tag and may re-evaluate a node whose
 * operands changed. Its mode steers it: 0 is a plain approximation, 1 follows an evaluation, and
 * 255 returns pi and e nodes unchanged. The way back splits a decimal into whole part, numerator
 * and denominator and builds each from its digits. The conversions use up the tree they get, so
 * callers must go on with the returned one.
 */
#include "cas/kernel/Approximation.h"

#include "cas/algebra/Builders.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BcdElementary.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/DecimalFraction.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/PiMultipleTrig.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/WorkingValue.h"
#include "cas/kernel/TreeQueries.h"
#include "numbers/Primitives.h"

namespace {

// Switches the number mode for a scope and puts the old one back.
struct ObcdModeScope {
    int saved;
    // alg_set_obcd_mode returns the mode it replaces, so nested scopes unwind to the right one.
    explicit ObcdModeScope(int mode) : saved(alg_set_obcd_mode(mode)) {}
    ~ObcdModeScope() { alg_set_obcd_mode(saved); }
};

// Clears the graph-calculation flag for a scope and sets it again after.
struct GraphCalcOff {
    // Read by the member initializer, which runs before the constructor body clears the flag.
    bool was = alg_get_graph_calc_ok() != 0;
    GraphCalcOff() { alg_clear_graph_calc_ok(); }
    ~GraphCalcOff() {
        if (was) alg_set_graph_calc_ok();
    }
};

// Whether the tree being approximated has no complex numbers: only then do
// its sums go to the working form (a more exact real part changes the
// noise that complex parts cancel to).
bool& approx_real_tree() {
    static bool real = false;
    return real;
}

// Re-evaluation during the walk can start another approximation; saving the old answer gives the
// outer walk its own back afterwards.
struct ApproxRealTreeScope {
    bool saved;
    explicit ApproxRealTreeScope(const alg_expr_node* e) : saved(approx_real_tree()) {
        approx_real_tree() = !alg_type_is_present2(e, TAG_IMAGINARY, TAG_COMPLEX);
    }
    ~ApproxRealTreeScope() { approx_real_tree() = saved; }
};

alg_expr_node* approx_real_leaf(const obcd& x) {
    alg_expr_node* n = alg_create_tagged(TAG_REAL, 0);
    n->flags = ALG_FINAL | ALG_NUMERIC;
    alg_set_real(n, x);
    return n;
}

bool approx_is_error(const alg_expr_node* n) { return n && n->tag == TAG_ERROR; }

// The final mark is taken off this node alone before it is evaluated again; the marks on its
// operands stay.
alg_expr_node* approx_reevaluate(alg_expr_node* n) {
    n->flags = static_cast<uint8_t>(n->flags & ~ALG_FINAL);
    return alg_evaluate(n);
}

// Modes 2 and 255 fall through to false. Powers do not rely on this test alone; approx_power has
// its own rule.
bool approx_mode_reevaluates(int mode) {
    if (mode == 0) return true;
    if (mode == 1) return alg_get_evaluate_mode() == 0;
    return false;
}

// Rests on the numeric order of the tags, so a tag added inside one of these ranges is
// re-evaluated as well.
bool approx_reevaluated_tag(uint8_t t) {
    return (t >= TAG_PI && t <= TAG_ARCTANH) || (t >= TAG_UNARY_MINUS && t <= TAG_DIVIDE) || t == 124 ||
           t == TAG_MATRIX;
}

bool approx_contains_pi(const alg_expr_node* n);

alg_expr_node* approx_node(alg_expr_node* e, int* changed, int mode);

// Approximates the operands of n in turn; a fatal error in one makes a copy
// of it the result. Returns n (or that copy).
alg_expr_node* approx_operands(alg_expr_node* n, int* changed, int mode) {
    // at points to the slot, not the node, because approx_node may free the operand and return
    // another in its place.
    alg_expr_node** at = &n->first;
    alg_link_node* cell = n->rest;
    for (int i = 0; i < n->count; ++i) {
        int c = 0;
        *at = approx_node(*at, &c, mode);
        *changed |= c;
        if (alg_get_first_fatal_error(*at)) {
            // The failing operand belongs to n, so it has to be copied before n is deleted.
            alg_expr_node* copy = alg_copy(*at);
            alg_delete(n);
            return copy;
        }
        if (!cell) break;
        at = &cell->operand;
        cell = cell->next;
    }
    return n;
}

// The common end: re-evaluation of what changed, where the mode allows it.
alg_expr_node* approx_finish(alg_expr_node* n, int changed, int mode) {
    if (!n || approx_is_error(n)) return n;
    // A minimum, maximum or integral anywhere in the tree blocks the re-evaluation, as does the
    // output-as-is flag.
    const bool allowed = changed && !get_output_as_is_flag() && approx_reevaluated_tag(n->tag) &&
                         !alg_type_is_present3(n, TAG_MIN, TAG_MAX, TAG_INTEGRAL) && approx_mode_reevaluates(mode);
    if (allowed) {
        // The argument is evaluated by itself first; if a symbol remains in it, the logarithm is
        // left standing instead of being evaluated again.
        if (n->tag == TAG_LN || n->tag == TAG_LOG) {
            n->first = alg_evaluate(n->first);
            if (alg_type_is_present(n->first, TAG_SYMBOL)) return n;
        }
        return approx_reevaluate(n);
    }
    if (mode == 1 && n->tag >= TAG_AND && n->tag <= TAG_XOR) n->flags |= ALG_FINAL;
    return n;
}

alg_expr_node* approx_general(alg_expr_node* n, int* changed, int mode) {
    // A counter of its own: *changed may already be 1 from a neighbouring operand, which must not
    // cause this node to be re-evaluated.
    int c = 0;
    n = approx_operands(n, &c, mode);
    *changed |= c;
    return approx_finish(n, c, mode);
}

alg_expr_node* approx_power(alg_expr_node* n, int* changed, int mode) {
    alg_expr_node* base = n->first;
    alg_expr_node* exponent = n->rest->operand;
    // Asked before the exponent is approximated, while it still has its exact form.
    const bool expIsHalf = alg_is_half(exponent);
    int cb = 0;
    base = approx_node(base, &cb, mode);
    n->first = base;
    int ce = 0;
    const bool baseBecameReal = cb && base && base->tag == TAG_REAL;
    // An integer exponent stays exact unless the base has just become a decimal outside mode 1. In
    // mode 0, 3^2 gets both parts as decimals; in mode 1 the exponent remains the integer 2.
    if (exponent->tag != TAG_INTEGER || (baseBecameReal && mode != 1)) {
        if (exponent->tag != TAG_INTEGER && exponent->tag != TAG_RATIONAL) {
            // Rational exponents are left out because approx_node switches to this number mode for
            // them itself.
            ObcdModeScope builtIn(1);
            exponent = approx_node(exponent, &ce, mode);
        } else {
            exponent = approx_node(exponent, &ce, mode);
        }
        n->rest->operand = exponent;
    }
    *changed |= cb | ce;
    if (get_output_as_is_flag()) return n;
    const bool again = (cb || ce) && (mode != 1 || alg_get_evaluate_mode() == 0);
    // A power of one half is evaluated again even when nothing changed; other powers need a
    // change, and in mode 1 also evaluation mode 0.
    if (expIsHalf || again) return approx_reevaluate(n);
    return n;
}

alg_expr_node* approx_abs(alg_expr_node* n, int* changed, int mode) {
    int c = 0;
    n->first = approx_node(n->first, &c, mode);
    *changed |= c;
    alg_expr_node* v = n->first;
    if (v && v->tag == TAG_REAL) {
        // Detached first, because deleting n would otherwise free the operand that is about to be
        // returned.
        n->first = nullptr;
        alg_delete(n);
        if (real_is_less(alg_real_of(v), real_zero)) alg_set_real(v, real_neg(alg_real_of(v)));
        return v;
    }
    if (approx_is_error(v)) {
        n->first = nullptr;
        alg_delete(n);
        return v;
    }
    return n;
}

// Keeps a bound variable symbolic while its operator is approximated, so
// that re-evaluation below does not recall a stored value for it.
class ApproxBoundVariable {
public:
    explicit ApproxBoundVariable(const alg_expr_node* variable) {
        if (!variable || variable->tag != TAG_SYMBOL) return;
        // A null answer means that the name is now protected. Otherwise the refusal is a node to
        // delete, and held_ stays null so that the destructor undoes nothing.
        if (alg_expr_node* refused = alg_protect(variable)) {
            alg_delete(refused);  // system variables are not protected
            return;
        }
        // A copy, because the variable's node in the tree may be replaced or freed while the
        // operator is approximated.
        held_ = alg_copy(variable);
    }
    ~ApproxBoundVariable() {
        if (!held_) return;
        alg_unprotect(held_);
        alg_delete(held_);
    }
    // A second owner would unprotect the name and free the copy twice.
    ApproxBoundVariable(const ApproxBoundVariable&) = delete;
    ApproxBoundVariable& operator=(const ApproxBoundVariable&) = delete;

private:
    alg_expr_node* held_ = nullptr;
};

alg_expr_node* approx_calculus(alg_expr_node* n, int* changed, int mode) {
    if (mode != 255) {
        // Has to be a named object: the protection must last until approx_general has finished,
        // including its re-evaluation.
        const ApproxBoundVariable bound(alg_operand(n, 2));
        return approx_general(n, changed, mode);
    }
    // In mode 255 only the first operand is approximated; the variable and the remaining operands
    // stay as they are.
    int c = 0;
    n->first = approx_node(n->first, &c, mode);
    *changed |= c;
    if (alg_get_first_fatal_error(n->first)) {
        alg_expr_node* copy = alg_copy(n->first);
        alg_delete(n);
        return copy;
    }
    return n;
}

// In mode 1 the wrapper is kept. In the other modes a fixed product becomes an ordinary one, a
// wrapper around a sine or cosine stays with its argument approximated, and other wrappers are
// taken off, which counts as a change.
alg_expr_node* approx_wrapper(alg_expr_node* n, int* changed, int mode) {
    // A wrapper around nothing (damaged input) has nothing to approximate.
    if (n->count == 0 || !n->first) return n;
    if (mode == 1) {
        int c = 0;
        // The inside is walked in mode 2, for which approx_mode_reevaluates answers no;
        // approx_finish then decides about the wrapper itself in mode 1.
        n = approx_operands(n, &c, 2);
        *changed |= c;
        return approx_finish(n, c, mode);
    }
    alg_expr_node* inner = n->first;
    if (n->tag != TAG_FIXED_PRODUCT && inner && (inner->tag == TAG_SIN || inner->tag == TAG_COS)) {
        int c = 0;
        inner->first = approx_node(inner->first, &c, mode);
        *changed |= c;
        return n;
    }
    if (n->tag == TAG_FIXED_PRODUCT) {
        n->tag = TAG_TIMES;
        return approx_node(n, changed, mode);
    }
    alg_expr_node* operand = alg_extract_first(n);
    *changed = 1;
    return approx_node(operand, changed, mode);
}

// Uses up e and returns its replacement, which may be e itself. *changed is only ever raised here,
// not cleared, so callers start it at 0.
alg_expr_node* approx_node(alg_expr_node* e, int* changed, int mode) {
    if (!e) return e;
    switch (e->tag) {
    case TAG_INTEGER:
        *changed = 1;
        return alg_numeric_integer_to_real(e);
    case TAG_RATIONAL: {
        *changed = 1;
        // A fraction is divided out in number mode 1; the scope puts the old mode back on return.
        ObcdModeScope builtIn(1);
        return alg_numeric_rational_to_real(e);
    }
    case TAG_REAL:
        return e;
    case TAG_PI:
    case TAG_E: {
        if (mode == 255) return e;
        *changed = 1;
        // A constant built without its value still has one; a null here
        // would end up as an operand of the product around it.
        if (e->count == 0 || !e->first) {
            const bool pi = e->tag == TAG_PI;
            alg_delete(e);
            return approx_real_leaf(pi ? real_Pi : real_E);
        }
        return alg_extract_first(e);
    }
    case TAG_SYMBOL:
    case TAG_STRING:
        if (mode == 1) e->flags |= ALG_FINAL;
        return e;
    case TAG_IMAGINARY:
    case TAG_IDENTITY:
    case TAG_NO_SOLUTION:
    case TAG_OVERFLOW_WORD:
    case TAG_UNDEFINED:
    case 86:
    case TAG_ERROR:
    case TAG_EMPTY_MARK:
    case TAG_CONST:
    case TAG_CONSTN:
        return e;
    case TAG_INFINITY:
        // Only a complex direction inside an infinity holds numbers to convert; otherwise the node
        // is returned as it is.
        if (e->count >= 1 && e->first && e->first->tag == TAG_COMPLEX) e->first = approx_node(e->first, changed, mode);
        return e;
    case TAG_POWER:
        if (e->count == 2) return approx_power(e, changed, mode);
        return approx_general(e, changed, mode);
    case TAG_ABS:
        return approx_abs(e, changed, mode);
    case TAG_PLUS:
        // A sum of exact terms on the working form: its terms may nearly
        // cancel, which leaves few right digits of 15-digit terms.
        if (approx_real_tree() && !get_output_as_is_flag() && (mode == 255 || approx_mode_reevaluates(mode))) {
            obcd v;
            // When no working value can be found, e is still whole and goes through the general
            // path below.
            if (alg_working_value(e, &v)) {
                alg_delete(e);
                *changed = 1;
                return approx_real_leaf(v);
            }
        }
        return approx_general(e, changed, mode);
    case TAG_SIN:
    case TAG_COS:
    case TAG_TAN:
        // In mode 255 an argument with pi keeps its exact form: turning the 1/6 of sin(pi/6) into
        // a decimal would lose the exact multiple of pi.
        if (mode == 255 && approx_contains_pi(e->first)) return e;
        if (e->count == 1 && !get_output_as_is_flag() && approx_mode_reevaluates(mode)) {
            // Tried before the argument is approximated, since afterwards it would no longer be an
            // exact multiple of pi. Null means that the general path has to do the work.
            if (alg_expr_node* v = alg_trig_of_pi_multiple(e->tag, e->first)) {
                alg_delete(e);
                *changed = 1;
                return v;
            }
        }
        return approx_general(e, changed, mode);
    case TAG_DIFF:
    case TAG_INTEGRAL:
    case TAG_LIM:
    case TAG_TAYLOR:
    case TAG_SUM_RANGE:
        return approx_calculus(e, changed, mode);
    case TAG_INERT:
    case TAG_HELD:
    case TAG_FIXED_PRODUCT:
        return approx_wrapper(e, changed, mode);
    case TAG_MATRIX:
        // With polar angles inside, the entries are approximated but the matrix is not evaluated
        // again. A matrix whose single operand is a matrix has the inner one's operands walked.
        if (mode == 1 && alg_type_is_present(e, TAG_POLAR_ANGLE)) {
            int c = 0;
            if (e->count == 1 && e->first && e->first->tag == TAG_MATRIX) e->first = approx_operands(e->first, &c, 1);
            else e = approx_operands(e, &c, 1);
            *changed |= c;
            return e;
        }
        return approx_general(e, changed, mode);
    case TAG_COMP_TO_POL:
        if (mode == 1 && e->count >= 1 && e->first) {
            // In mode 1 the conversion is taken off and its operand returned marked final, without
            // being approximated here.
            alg_expr_node* operand = alg_extract_first(e);
            if (operand) operand->flags |= ALG_FINAL;
            set_to_frac_flag(1);
            return operand;
        }
        return e;
    case TAG_DMS:
        if (mode == 1) {
            int c = 0;
            e = approx_operands(e, &c, 1);
            *changed |= c;
            if (!approx_is_error(e)) e->flags |= ALG_FINAL;
            return e;
        }
        return approx_general(e, changed, mode);
    case TAG_DELTA: {
        int c = 0;
        if (e->count >= 1) e->first = approx_node(e->first, &c, mode);
        *changed |= c;
        return e;
    }
    case TAG_IFUNC:
    case TAG_FINCALC:
        // In mode 1 the function node is kept with its operands untouched and marked final.
        if (mode == 1) {
            e->flags |= ALG_FINAL;
            set_to_frac_flag(1);
            return e;
        }
        return approx_general(e, changed, mode);
    default:
        if (alg_is_leaf(e)) return e;
        return approx_general(e, changed, mode);
    }
}

bool approx_contains_pi(const alg_expr_node* n) {
    if (!n) return false;
    if (n->tag == TAG_PI) return true;
    if (alg_is_leaf(n)) return false;
    for (int i = 1; i <= n->count; ++i)
        if (approx_contains_pi(alg_operand(n, i))) return true;
    return false;
}

} // namespace

alg_expr_node* alg_fuzzify(alg_expr_node* e, int* changed, int mode) {
    CASBreakCheck0();
    int local = 0;
    // Callers not interested in changes may pass null. The count starts at 0 here because the walk
    // below only raises it.
    if (!changed) changed = &local;
    *changed = 0;
    // Must be in place before the walk: sums ask it whether the whole tree, not just their own
    // part, is free of complex numbers.
    const ApproxRealTreeScope real(e);
    return approx_node(e, changed, mode);
}

alg_expr_node* alg_approximate(alg_expr_node* e) {
    int changed = 0;
    return alg_fuzzify(e, &changed, 0);
}

alg_expr_node* alg_approximate_top(alg_expr_node* node) { return alg_approximate(alg_extract_first(node)); }

alg_expr_node* alg_approximate_after_eval(alg_expr_node* e) {
    // Covers the whole walk, including the re-evaluations it starts, unlike alg_approximate, which
    // keeps the caller's number mode at this level.
    ObcdModeScope builtIn(1);
    int changed = 0;
    return alg_fuzzify(e, &changed, 1);
}

alg_expr_node* alg_clean_floats(alg_expr_node* e) {
    if (!e) return e;
    if (e->tag == TAG_REAL) {
        if (is_tiny(alg_real_of(e))) alg_set_real(e, real_zero);
        return e;
    }
    if (e->tag == TAG_COMPLEX) {
        alg_map1(&e, alg_clean_floats);
        // Evaluated again because one of the parts may just have become zero.
        return approx_reevaluate(e);
    }
    if (e->tag > TAG_STRING) alg_map1(&e, alg_clean_floats);
    return e;
}

alg_expr_node* alg_make_coeffs_floats(alg_expr_node* e) {
    if (!e) return e;
    if (e->tag == TAG_INTEGER || e->tag == TAG_RATIONAL) return alg_numeric_to_real(e);
    // Only products and sums are entered, so in 2*x^3 the 2 becomes a decimal while the power,
    // with its exponent, stays as it is.
    if (e->tag == TAG_TIMES || e->tag == TAG_PLUS) {
        alg_map1(&e, alg_make_coeffs_floats);
        return approx_reevaluate(e);
    }
    return e;
}

alg_expr_node* alg_make_coeffs_rationals(alg_expr_node* e) {
    if (!e) return e;
    if (e->tag == TAG_REAL) return alg_float_to_rational(e);
    // Powers are entered here too, unlike in alg_make_coeffs_floats, and the result is not
    // evaluated again.
    if (e->tag == TAG_TIMES || e->tag == TAG_PLUS || e->tag == TAG_POWER) alg_map1(&e, alg_make_coeffs_rationals);
    return e;
}

alg_expr_node* alg_float_to_rational(alg_expr_node* x) {
    // x must be a decimal leaf. Its value is read before the node is deleted, and the sign is set
    // aside so that alg_fraction3 gets a value that is not negative: -0.75 goes in as 0.75 and 3/4
    // is negated.
    const obcd v = alg_real_of(x);
    alg_delete(x);
    const bool negative = real_is_less(v, real_zero);
    alg_expr_node* r = alg_fraction3(negative ? real_neg(v) : v);
    return negative ? alg_numeric_neg(r) : r;
}

// Returns the mantissa as an integer without sign or trailing zeros, with its digit count in
// *digits: 12.5 gives 125 and 3. The decimal point is left for the caller to place.
alg_expr_node* expression_from_mantissa(obcd a, int* digits) {
    char text[16];
    for (int k = 0; k < 15; ++k) {
        // The first half-byte is skipped. Odd positions are the low half of a byte and even ones
        // the high half, so digit 0 is the low half of byte 0 and digit 1 the high half of byte 1.
        const int nib = k + 1;
        const unsigned char byte = a.b[nib / 2];
        text[k] = static_cast<char>('0' + ((nib & 1) ? (byte & 0x0F) : (byte >> 4)));
    }
    int n = 15;
    while (n > 0 && text[n - 1] == '0') --n;
    text[n] = 0;
    // A leading zero digit is taken as the value zero, and so is a mantissa whose digits were all
    // trimmed away.
    if (text[0] == '0' || n == 0) {
        *digits = 0;
        return alg_zero();
    }
    *digits = n;
    return exCreateInteger(ip_integer_from_cstring(text));
}

alg_expr_node* expression_from_real(obcd a) {
    if (real_is_zero(a)) return alg_zero();
    const int x = casbcd_sexpnt(&a);
    // These exponents have no exact integer form and give error 15. In number mode 1 the two 999
    // cases keep their decimal instead.
    if (x == 999 || x == -999 || x == 5000) {
        if (alg_get_obcd_mode() == 1 && x != 5000) return approx_real_leaf(a);
        return alg_create_error_node(15);
    }
    GraphCalcOff graphOff;
    int k = 0;
    alg_expr_node* m = expression_from_mantissa(a, &k);
    // The mantissa was read as an integer of k digits, so the point moves by the difference. 12.5
    // has x = 1 and k = 3, which gives -1 and 125/10; 3000 has x = 3 and k = 1, which gives 3
    // times 10^3.
    const int shift = x - (k - 1);
    // The exponent runs up to the number range's 999, well past a byte.
    ip_integer* p = ip_power(ip_integer_from_byte(10), ip_integer_from_long(shift < 0 ? -shift : shift));
    // A failed power leaves two objects to free: the power itself and the mantissa expression.
    if (ip_status(p)) {
        ip_delete(p);
        alg_delete(m);
        return alg_create_error_node(15);
    }
    alg_expr_node* power = exCreateInteger(p);
    alg_expr_node* value = shift < 0 ? alg_expression_divided_by_expression(m, power)
                                     : alg_expression_times_expression(m, power);
    // The mantissa carries no sign, so it is put back at the end.
    return real_is_less(a, real_zero) ? alg_numeric_neg(value) : value;
}

alg_expr_node* alg_fraction3(obcd a) {
    if (real_is_zero(a)) return alg_zero();
    GraphCalcOff graphOff;
    ObcdModeScope builtIn(1);
    if (real_is_integer(a)) return expression_from_real(a);
    obcd whole = a, num, den;
    // On success whole is overwritten by the whole part: 2.75 gives 2, 3 and 4, and so 2 + 3/4 =
    // 11/4. On failure a still goes in unchanged and becomes its digits over a power of ten.
    if (Cal_decfrac_OBC2(&whole, &num, &den, 15) != 0) return expression_from_real(a);
    alg_expr_node* fraction = alg_expression_divided_by_expression(expression_from_real(num), expression_from_real(den));
    return alg_expression_plus_expression(expression_from_real(whole), fraction);
}

namespace {

alg_expr_node* ax_exact(alg_expr_node* e) {
    // Pi and e may hold their decimal value as an operand, which must not turn into a fraction;
    // financial functions keep their decimals as well.
    if (!e || e->tag == TAG_PI || e->tag == TAG_E || e->tag == TAG_FINCALC) return e;
    if (e->tag == TAG_REAL) {
        const obcd v = alg_real_of(e);
        alg_delete(e);
        if (real_is_less(v, real_zero)) return alg_numeric_neg(alg_fraction3(real_neg(v)));
        return alg_fraction3(v);
    }
    alg_map1(&e, ax_exact);
    return e;
}

} // namespace

alg_expr_node* alg_exact(alg_expr_node* e) {
    // The walk changes decimals and lets a fatal error take over what holds
    // it; a tree with neither comes back as it is, after one quick look.
    if (!alg_type_is_present2(e, TAG_REAL, TAG_ERROR)) return e;
    return ax_exact(e);
}

alg_expr_node* alg_exact_by_flag(alg_expr_node* e, int flag) {
    // Flag 2 means to follow the calculation mode. After that, 1 approximates unless the root is a
    // judge node, and 0 makes decimals exact unless decimal calculation is on.
    if (flag == 2) flag = alg_get_calc_mode();
    if (flag == 1 && !(e && e->tag == TAG_JUDGE)) {
        int changed = 0;
        return alg_fuzzify(e, &changed, 255);
    }
    if (flag == 0 && !get_decimal_calc_ok() && alg_type_is_present(e, TAG_REAL)) return alg_exact(e);
    return e;
}

alg_expr_node* alg_exact_by_mode(alg_expr_node* e) {
    const bool hasReal = alg_type_is_present(e, TAG_REAL);
    const bool luqr = e && (e->tag == TAG_LU || e->tag == TAG_QR);
    if (alg_get_calc_mode() == 1 && hasReal) {
        // These operators work on exact numbers even in calculation mode 1, so the decimals in
        // their operands become fractions first.
        const bool exactKind = luqr || (e && e->tag == TAG_JUDGE) || alg_type_is_present3(e, TAG_POLAR_ANGLE, TAG_SIGNUM, TAG_FRAC) ||
                               alg_type_is_present3(e, TAG_LCM, TAG_GCD, TAG_LIM) ||
                               alg_type_is_present3(e, TAG_COLLECT, TAG_COLLECT2, TAG_SOLVE);
        if (exactKind) return alg_exact(e);
    }
    // With decimals wanted the tree stays as it is, except that LU and QR at the root still get
    // exact entries.
    if (alg_get_calc_mode() || get_decimal_calc_ok()) return (luqr && hasReal) ? alg_exact(e) : e;
    return alg_exact(e);
}

// Decides as alg_exact_by_mode does, but from a tag set gathered beforehand instead of repeated
// searches. The set must describe e as it is now, and a change to one of the two functions belongs
// in the other too.
alg_expr_node* alg_exact_by_mode_known(alg_expr_node* e, const alg_tag_set& tags) {
    const bool hasReal = tags.has(TAG_REAL);
    const bool luqr = e && (e->tag == TAG_LU || e->tag == TAG_QR);
    if (alg_get_calc_mode() == 1 && hasReal) {
        const bool exactKind = luqr || (e && e->tag == TAG_JUDGE) || tags.has(TAG_POLAR_ANGLE) ||
                               tags.has(TAG_SIGNUM) || tags.has(TAG_FRAC) || tags.has(TAG_LCM) || tags.has(TAG_GCD) ||
                               tags.has(TAG_LIM) || tags.has(TAG_COLLECT) || tags.has(TAG_COLLECT2) ||
                               tags.has(TAG_SOLVE);
        if (exactKind) return alg_exact(e);
    }
    if (alg_get_calc_mode() || get_decimal_calc_ok()) return (luqr && hasReal) ? alg_exact(e) : e;
    // The same quick look as in alg_exact, answered from the set, so ax_exact is called directly.
    return hasReal || tags.has(TAG_ERROR) ? ax_exact(e) : e;
}

alg_expr_node* alg_exact_main(alg_expr_node* node) { return alg_exact(alg_evaluate(alg_extract_first(node))); }
