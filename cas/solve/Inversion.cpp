/*
 * Rewrites an equation kernel = value, such as sin(u) = v or b^e = v, as a list of simpler
 * expressions that are each to be zero. The entry for one kernel computes v from a linear
 * coefficient list, hands kernel and value to a switch on the kernel's tag, and moves the
 * resulting expressions to the pending equations. An empty list means the equation has no
 * solution. A null list means either that answers were written straight to the solutions, which
 * the direct flag tells, or that the kernel could not be inverted and the equation is kept as it
 * is. The inverters consume the kernel and the value they are given.
 */
#include "cas/solve/Inversion.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/SignTests.h"
#include "cas/algebra/Simplify.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/ExpressionCoefficientLists.h"
#include "cas/solve/Inequalities.h"
#include "cas/solve/RemoveInert.h"
#include "cas/solve/Solve.h"
#include "cas/solve/SolveFlags.h"
#include "cas/solve/SystemUnknowns.h"

namespace {

// Takes ownership of a and b, and either may be null. With both null the list is empty, which the
// callers here read as "no solution".
alg_expr_node* inv_list_of(alg_expr_node* a, alg_expr_node* b = nullptr) {
    alg_expr_node* l = alg_create_tagged(TAG_LIST, 0);
    if (a) alg_append(l, a);
    if (b) alg_append(l, b);
    l->flags = static_cast<uint8_t>(l->flags & ~ALG_NUMERIC);
    return l;
}

alg_expr_node* inv_fn(int tag, alg_expr_node* v) { return alg_apply_unary_tag(static_cast<uint8_t>(tag), v); }

alg_expr_node* inv_minus(alg_expr_node* a, alg_expr_node* b) { return alg_expression_minus_expression(a, b); }
alg_expr_node* inv_plus(alg_expr_node* a, alg_expr_node* b) { return alg_expression_plus_expression(a, b); }
alg_expr_node* inv_times(alg_expr_node* a, alg_expr_node* b) { return alg_expression_times_expression(a, b); }

alg_expr_node* inv_two_n_pi() { return inv_times(alg_from_short(2), alg_n_pi()); }

bool inv_real_mode() { return !get_complex_result_ok(); }

// The argument is copied before k is deleted because it is part of k's tree. The caller owns the
// copy, and k is gone afterwards.
alg_expr_node* inv_argument_of(alg_expr_node* k) {
    alg_expr_node* u = alg_copy(k->first);
    alg_delete(k);
    return u;
}

// Sign of a number v: 1 positive, 2 negative, 0 zero, 3 otherwise.
int inv_compare_zero(const alg_expr_node* v) {
    if (!alg_is_number_tag(v) && v->tag != TAG_REAL) return 3;
    return alg_expression_compare_to_zero(v);
}

bool inv_has_symbol(const alg_expr_node* e) { return alg_type_is_present(e, TAG_SYMBOL); }

// p and q of a rational or integer e.
bool inv_rational_parts(const alg_expr_node* e, int* p, int* q) {
    if (e->tag == TAG_INTEGER) {
        *p = alg_integer_value(e);
        *q = 1;
        return true;
    }
    // On false, p and q keep their old values, so callers start them at 0 and 1.
    if (e->tag != TAG_RATIONAL || e->count < 2) return false;
    *p = alg_integer_value(alg_operand(e, 1));
    *q = alg_integer_value(alg_operand(e, 2));
    return true;
}

// A fresh integration constant const(n) for the complex modulus answer.
alg_expr_node* inv_new_const() {
    const int n = get_const_number();
    set_const_number(n + 1);
    return alg_create_unary(TAG_CONST, alg_from_short(static_cast<int16_t>(n)));
}

// e > 0 solved for x; in complex mode with every variable assumed real for
// the call. e borrowed.
alg_expr_node* inv_solve_positive(const alg_expr_node* e, const alg_expr_node* x) {
    // The setting is read before it is changed and put back on leaving, so assuming real variables
    // affects this one inequality only.
    const int assumed = alg_get_variablereal();
    ScopedRestore back([assumed] { alg_set_variablereal(assumed); });
    if (!inv_real_mode() && !assumed) alg_set_variablereal(1);
    return alg_solve_inequality(alg_create_binary(TAG_GREATER, alg_copy(e), alg_zero()), x);
}

// 0^e = 0 holds where e > 0: those pieces are the answers. An inequality
// that cannot be solved leaves the equation to the caller.
void inv_zero_base_power(const alg_expr_node* e, const alg_expr_node* x, alg_expr_node** solutions, int* direct) {
    alg_expr_node* pieces = inv_solve_positive(e, x);
    if (pieces->tag != TAG_LIST) {
        alg_delete(pieces);
        return;
    }
    while (pieces->count) alg_append(*solutions, alg_list_pop(pieces));
    // The flag is set even when there are no pieces. 0^e = 0 then counts as settled without an
    // answer, and the equation is not put back among the solutions.
    alg_delete(pieces);
    *direct = 1;
}

// The answers of s that one piece of the positive-exponent condition
// allows: s | piece, nothing when the condition rules them all out.
alg_expr_node* inv_answers_within(const alg_expr_node* s, const alg_expr_node* piece) {
    alg_expr_node* r = alg_evaluate(alg_create_binary_nonnumber(TAG_WITH, alg_copy(s), alg_copy(piece)));
    // These three error numbers are taken as "no answer under this piece". An error with another
    // number is wrapped in a list like an ordinary result and so reaches the solutions.
    if (r->tag == TAG_ERROR && (alg_contains_error_number(r, 297) || alg_contains_error_number(r, 18) ||
                                alg_contains_error_number(r, 17))) {
        alg_delete(r);
        return alg_create_tagged(TAG_LIST, 0);
    }
    return r->tag == TAG_LIST ? r : alg_create_unary(TAG_LIST, r);
}

// A periodic answer s of b = 0 under the pieces of e > 0: each piece, with
// s put in, is solved for the parameter, and s joined with each range of it
// is an answer. A piece that s always meets gives s alone.
void inv_periodic_zero_answers(alg_expr_node* s, const alg_expr_node* pieces, alg_expr_node** solutions) {
    // The periodic answer is substituted into the pieces, not the reverse. With s as x = n*pi and
    // the piece x > 0, the condition becomes n*pi > 0, which can be solved for n.
    alg_expr_node* within = alg_evaluate(alg_create_binary_nonnumber(TAG_WITH, alg_copy(pieces), alg_copy(s)));
    alg_expr_node* conditions = within->tag == TAG_LIST ? within : alg_create_unary(TAG_LIST, within);
    for (int i = 1; i <= conditions->count; ++i) {
        const alg_expr_node* c = alg_operand(conditions, i);
        if (c->tag == TAG_FALSE || alg_contains_error_number(c, 18) || alg_contains_error_number(c, 297)) continue;
        alg_expr_node* n = alg_find_system_unknown(c);
        // With no unknown left, or with something that is not a relation, there is no range to
        // solve for, so s is added without a condition. This happens once for each such piece.
        if (!n || !alg_is_eqn_type(c)) {
            alg_delete(n);
            alg_append(*solutions, alg_copy(s));
            continue;
        }
        // The inequality is solved for the parameter, not for x. The result may be a single
        // relation or a list; both are treated as a list, and an empty one adds nothing.
        alg_expr_node* range = alg_solve_inequality(alg_copy(c), n);
        alg_delete(n);
        alg_expr_node* parts = range->tag == TAG_LIST ? range : alg_create_unary(TAG_LIST, range);
        for (int j = 1; j <= parts->count; ++j)
            alg_append(*solutions, alg_create_binary_nonnumber(TAG_AND, alg_copy(s), alg_copy(alg_operand(parts, j))));
        alg_delete(parts);
    }
    alg_delete(conditions);
    alg_delete(s);
}

// b^e = 0 with a symbolic exponent: b = 0 where e > 0. The answers go
// straight to the solutions (direct set); a list comes back only when b
// itself is the equation left.
alg_expr_node* inv_zero_of_power(const alg_expr_node* b, const alg_expr_node* e, const alg_expr_node* x,
                                 alg_expr_node** solutions, int* direct) {
    // Without x in the exponent, no range of x can decide whether e > 0, so b goes back as the
    // remaining equation.
    if (!alg_is_present(x, e)) return inv_list_of(alg_copy(b));
    alg_expr_node* pieces = inv_solve_positive(e, x);
    // A result that is not a list means the inequality stayed unsolved. Null is returned with
    // direct untouched, which makes the caller keep the whole equation.
    if (pieces->tag != TAG_LIST) {
        alg_delete(pieces);
        return nullptr;
    }
    if (pieces->count == 0) {
        alg_delete(pieces);
        return inv_list_of(alg_copy(b));
    }
    alg_expr_node* zeros;
    {
        // Solving b = 0 may advance this counter. It is put back so that the nested solve leaves
        // the caller's numbering where it was.
        const int counter = get_nconst_number();
        zeros = alg_solve(alg_copy(b), x);
        set_nconst_number(counter);
    }
    if (zeros->tag != TAG_LIST) {
        alg_delete(zeros);
        alg_delete(pieces);
        return nullptr;
    }
    if (alg_type_is_present(zeros, TAG_CONSTN)) {
        while (zeros->count) inv_periodic_zero_answers(alg_list_pop(zeros), pieces, solutions);
        *direct = 1;
    } else {
        // The pieces are alternatives: an answer stays when one of them
        // allows it.
        alg_expr_node* allowed = alg_create_tagged(TAG_LIST, 0);
        for (int i = 1; i <= pieces->count; ++i) {
            alg_expr_node* r = inv_answers_within(zeros, alg_operand(pieces, i));
            while (r->count) alg_append(allowed, alg_list_pop(r));
            alg_delete(r);
        }
        // When b has zeros but the pieces rule all of them out, direct is still set: the equation
        // is settled and has no answer. For x^x = 0 the zero x = 0 fails x > 0. When b has no
        // listed zeros, direct stays as it was and the equation is kept.
        if (allowed->count || zeros->count) *direct = 1;
        while (allowed->count) alg_append(*solutions, alg_list_pop(allowed));
        alg_delete(allowed);
    }
    alg_delete(zeros);
    alg_delete(pieces);
    return nullptr;
}

} // namespace

// Accepts null and gives 0 for it. The hyperbolic functions do not count.
int alg_is_trig(const alg_expr_node* node) {
    return node && (node->tag == TAG_SIN || node->tag == TAG_COS || node->tag == TAG_TAN);
}

// For k = f(u) and f(u) = v the single equation is u - g(v), where tag names the inverse g. From
// sinh(u) = 2 comes u - arcsinh(2), and from arcsin(u) = v comes u - sin(v).
alg_expr_node* alg_solve_single_inverse(alg_expr_node* k, alg_expr_node* v, int tag) {
    alg_expr_node* g = inv_fn(tag, v);
    return inv_list_of(inv_minus(inv_argument_of(k), g));
}

// For an even function, whose solutions come in pairs of opposite sign: cosh(u) = 3 gives u -
// arccosh(3) and u + arccosh(3).
alg_expr_node* alg_solve_symmetric_inverses(alg_expr_node* k, alg_expr_node* v, int tag) {
    alg_expr_node* g = inv_fn(tag, v);
    alg_expr_node* u = inv_argument_of(k);
    // Copies first: the sum takes u and g, and the order in which call
    // arguments are evaluated is not fixed.
    alg_expr_node* difference = inv_minus(alg_copy(u), alg_copy(g));
    return inv_list_of(difference, inv_plus(u, g));
}

// Two families per period. For sin(x) = 1/2, a is pi/6, and the equations are x - pi/6 - 2*n*pi
// and x - 5*pi/6 - 2*n*pi, the second from pi - a.
alg_expr_node* alg_solve_sin(alg_expr_node* k, alg_expr_node* v) {
    alg_expr_node* a = inv_fn(TAG_ARCSIN, v);
    // When the arcsine fails, the error becomes the only element of the list, so it travels on as
    // an equation. v is already consumed here, so only k is left to free.
    if (a->tag == TAG_ERROR || alg_get_first_fatal_error(a)) {
        alg_delete(k);
        return inv_list_of(a);
    }
    alg_expr_node* u = inv_argument_of(k);
    alg_expr_node* p = inv_two_n_pi();
    // In shared mode both families use the same periodic parameter. The copy must be made now
    // because the first equation consumes p.
    alg_expr_node* q = solve_shared_constn() == 1 ? alg_copy(p) : inv_two_n_pi();
    alg_expr_node* first = inv_minus(inv_minus(alg_copy(u), alg_copy(a)), p);
    // Uses up the u and a that the first equation only copied, so it has to be built after it.
    alg_expr_node* second = inv_minus(inv_minus(u, inv_minus(alg_pi(), a)), q);
    return inv_list_of(first, second);
}

alg_expr_node* alg_solve_cos(alg_expr_node* k, alg_expr_node* v) {
    alg_expr_node* base = alg_solve_symmetric_inverses(k, v, TAG_ARCCOS);
    // Both equations hold the same arccosine, so looking at one of them is enough to find its
    // error. The list is then returned without a period added.
    if (alg_get_first_error(base->first)) return base;
    alg_expr_node* a = alg_list_pop(base);
    alg_expr_node* b = alg_list_pop(base);
    alg_delete(base);
    // cos(x) = 1/2 ends as x - pi/3 - 2*n*pi and x + pi/3 - 2*n*pi. Both get the same kind of
    // shift, so the order in which they were popped does not matter.
    return inv_list_of(inv_minus(a, inv_two_n_pi()), inv_minus(b, inv_two_n_pi()));
}

// The period pi is written as two families of period 2*pi with one shared parameter: tan(x) = 1
// gives x - pi/4 - 2*n*pi and the same expression with a further pi subtracted.
alg_expr_node* alg_solve_tan(alg_expr_node* k, alg_expr_node* v) {
    alg_expr_node* a = inv_fn(TAG_ARCTAN, v);
    alg_expr_node* u = inv_argument_of(k);
    alg_expr_node* p = inv_two_n_pi();
    alg_expr_node* first = inv_minus(inv_minus(alg_copy(u), alg_copy(a)), alg_copy(p));
    alg_expr_node* second = inv_minus(inv_minus(inv_minus(u, a), p), alg_pi());
    return inv_list_of(first, second);
}

alg_expr_node* alg_solve_abs(alg_expr_node* k, alg_expr_node* v) {
    // Only a copy is approximated, to find the sign. The equations themselves are built from the
    // exact v.
    alg_expr_node* a = alg_evaluate(alg_approximate(alg_copy(v)));
    if (alg_is_number_tag(a) || a->tag == TAG_REAL) {
        // A complex value has no sign, so it is kept away from the comparison with zero. Like a
        // negative value, it gives the empty list, since an absolute value is real and not
        // negative.
        const bool complexValue = a->tag == TAG_COMPLEX;
        const int sign = complexValue ? 3 : alg_expression_compare_to_zero(a);
        alg_delete(a);
        if (complexValue || sign == 2) {
            alg_delete(k);
            alg_delete(v);
            return inv_list_of(nullptr);
        }
        // With v = 0 the two branches u - v and u + v would coincide, so one equation is returned.
        if (sign == 0) return inv_list_of(inv_minus(inv_argument_of(k), v));
    } else {
        alg_delete(a);
    }
    alg_expr_node* u = inv_argument_of(k);
    // Reached with a positive v or one whose sign is unknown. A symbolic |x| = a gives x - a and x
    // + a, with no condition on a recorded here.
    if (inv_real_mode() || alg_get_variablereal()) {
        alg_expr_node* difference = inv_minus(alg_copy(u), alg_copy(v));
        return inv_list_of(difference, inv_plus(u, v));
    }
    // Over the complex numbers |u| = v is a circle, written as u = v*exp(i*c) with a new constant
    // c for the angle.
    alg_expr_node* rotation = inv_fn(TAG_EXP, inv_times(alg_i(), inv_new_const()));
    return inv_list_of(inv_minus(u, inv_times(v, rotation)));
}

alg_expr_node* alg_solve_ln(alg_expr_node* k, alg_expr_node* v) {
    if (alg_type_is_present2(v, TAG_LN, TAG_LOG)) v = alg_simplify(v);
    return inv_list_of(inv_minus(inv_argument_of(k), inv_fn(TAG_EXP, v)));
}

alg_expr_node* alg_solve_log(alg_expr_node* k, alg_expr_node* v) {
    // Base 10: log(u) = 2 gives u - 10^2.
    return inv_list_of(inv_minus(inv_argument_of(k), alg_expression_to_power(alg_from_short(10), v)));
}

// Tells whether b^e = v may be inverted by raising v to 1/e. A refusal needs a negative real v and
// a rational e; a zero, positive, complex or symbolic v passes.
int alg_can_invert_power(const alg_expr_node* e, const alg_expr_node* v) {
    const int sign = inv_compare_zero(v);
    if (sign == 1 || sign == 0) return 1;
    if (v->tag == TAG_COMPLEX || !(alg_is_number_tag(v) || v->tag == TAG_REAL)) return 1;
    int p = 0, q = 1;
    if (!inv_rational_parts(e, &p, &q)) return 1;
    // Exponents above 1 in size pass whatever the sign of v, so x^2 = -4 is not refused here.
    if ((p < 0 ? -p : p) > (q < 0 ? -q : q)) return 1;
    if (!inv_real_mode()) return 0;
    // A negative value needs p and q both odd: x^(1/3) = -2 passes, while x^(1/2) = -2 and x^(2/3)
    // = -2 do not. Testing the remainder against 0 also works for a negative p.
    return (p % 2 != 0 && q % 2 != 0) ? 1 : 0;
}

namespace {

// A factor that is never negative in real mode: |u|, or u^(p/q) with p or
// q even (an even root is the principal, non-negative one).
bool inv_nonnegative_factor(const alg_expr_node* f) {
    if (f->tag == TAG_ABS) return true;
    if (f->tag != TAG_POWER || f->count != 2) return false;
    int p = 0, q = 1;
    return inv_rational_parts(f->rest->operand, &p, &q) && (p % 2 == 0 || q % 2 == 0);
}

// In real mode a value with a symbol that is -c times such factors (c > 0,
// -a^(1/2) from the two roots of (e^x)^2 = a) is never positive: no power
// of a positive base takes it.
bool inv_never_positive(const alg_expr_node* v) {
    // For -1*a^(1/2), the root is skipped as non-negative and -1 flips the sign, giving true. A
    // factor with a symbol that may be negative, or a number that is zero or has no known sign,
    // gives false, meaning "not proved".
    if (!inv_has_symbol(v) || v->tag != TAG_TIMES) return false;
    int sign = 1;
    for (int i = 1; i <= v->count; ++i) {
        const alg_expr_node* f = alg_operand(v, i);
        if (inv_nonnegative_factor(f)) continue;
        if (inv_has_symbol(f)) return false;
        alg_expr_node* a = alg_approximate(alg_copy(f));
        const int s = inv_compare_zero(a);
        alg_delete(a);
        if (s == 2) sign = -sign;
        else if (s != 1) return false;
    }
    return sign < 0;
}

} // namespace

// Solves b^e = v. If x is not in b, the exponent is isolated through logarithms; if e is rational,
// v is raised to its reciprocal; otherwise the choice depends on the mode, on symbols in e, and on
// whether v is 0, 1 or positive. k and v are consumed, x is borrowed. A null result is read
// together with direct.
alg_expr_node* alg_solve_power(alg_expr_node* k, alg_expr_node* v, const alg_expr_node* x, alg_expr_node** solutions,
                               int* direct) {
    // The exponent must be an exact integer or rational node for inv_rational_parts to recognise
    // it further down.
    k = alg_exact(k);
    alg_expr_node *b, *e;
    alg_split_first_second(k, &b, &e);
    const bool real = inv_real_mode();
    // b - v^(1/e), with the reciprocal formed as e^(-1).
    auto finalForm = [&]() {
        alg_expr_node* r = alg_expression_to_power(alg_copy(v), alg_expression_to_power(alg_copy(e), alg_minus_one()));
        return inv_list_of(inv_minus(alg_copy(b), r));
    };
    // The same root written as exp(ln(v)/e). It takes the logarithm of v, so the tests below keep
    // a zero v away from it.
    auto rootForm = [&]() {
        alg_expr_node* r = inv_fn(TAG_EXP, alg_expression_divided_by_expression(inv_fn(TAG_LN, alg_copy(v)), alg_copy(e)));
        return inv_list_of(inv_minus(alg_copy(b), r));
    };
    // For v = 1 only: b^e = 1 becomes e*ln(b) = 0, which keeps the solutions with e = 0 beside
    // those with b = 1.
    auto logForm = [&]() { return inv_list_of(inv_times(inv_fn(TAG_LN, alg_copy(b)), alg_copy(e))); };
    // Isolates the exponent: 2^x = 8 gives x - ln(8)/ln(2), and 10^x = 100 gives x - log(100).
    auto exponentialForm = [&]() {
        alg_expr_node* base = alg_copy(b);
        alg_expr_node* value = alg_copy(v);
        // Real mode takes absolute values before the logarithms, leaving a symbolic base or value
        // and a base known to be positive as they are. The sign of a numeric value is lost by
        // this: 2^x = 8 and 2^x = -8 both lead to x - 3.
        if (real) {
            alg_expr_node* approx = alg_approximate(alg_copy(base));
            const int baseSign = inv_compare_zero(approx);
            alg_delete(approx);
            if (!inv_has_symbol(base) && baseSign != 1) base = inv_fn(TAG_ABS, base);
            if (!inv_has_symbol(value)) value = inv_fn(TAG_ABS, value);
        }
        alg_expr_node* l;
        alg_expr_node* ten = alg_from_short(10);
        if (alg_are_same(base, ten)) {
            l = inv_fn(TAG_LOG, value);
            alg_delete(base);
        } else {
            l = alg_evaluate(alg_expression_divided_by_expression(inv_fn(TAG_LN, value), inv_fn(TAG_LN, base)));
        }
        alg_delete(ten);
        return inv_list_of(inv_minus(alg_copy(e), l));
    };
    alg_expr_node* result = nullptr;
    // x stands only in the exponent, if anywhere. The case of b being x itself is tested
    // separately from x occurring in b.
    if (!alg_is_present(x, b) && !alg_are_same(b, x)) {
        alg_expr_node* approxBase = alg_approximate(alg_copy(b));
        const bool positiveBase = inv_compare_zero(approxBase) == 1;
        alg_delete(approxBase);
        if (alg_is_numeric_zero(b) && alg_is_numeric_zero(v))
            inv_zero_base_power(e, x, solutions, direct);
        else if (real && positiveBase && !inv_has_symbol(b) && inv_never_positive(v))
            result = inv_list_of(nullptr);
        else
            result = exponentialForm();
    } else {
        int p = 0, q = 1;
        if (inv_rational_parts(e, &p, &q)) {
            if (!alg_can_invert_power(e, v)) {
                result = inv_list_of(nullptr);
            } else {
                // The reciprocal exponent is q/p. For x^(2/3) = 4 this gives r = 4^(3/2) = 8, and
                // since p is even, real variables get both x + 8 and x - 8. For x^3 = 8 there is
                // just x - 2.
                alg_expr_node* r = alg_evaluate(
                    alg_expression_to_power(alg_copy(v), alg_rational_from_shorts(static_cast<int16_t>(q),
                                                                                   static_cast<int16_t>(p))));
                if (p % 2 == 0 && (real || alg_get_variablereal()))
                    result = inv_list_of(inv_plus(alg_copy(b), alg_copy(r)), inv_minus(alg_copy(b), alg_copy(r)));
                else
                    result = inv_list_of(inv_minus(alg_copy(b), alg_copy(r)));
                alg_delete(r);
            }
        } else {
            // What remains are exponents that are symbolic or not rational numbers. The tests run
            // in order and the first match decides, so a later test may rely on the earlier ones
            // having failed.
            const bool eSymbol = inv_has_symbol(e);
            const bool vZero = alg_is_numeric_zero(v);
            const bool vOne = alg_is_numeric_one(v);
            const int vSign = inv_compare_zero(v);
            bool zeroOfPower = false;
            if (!real) {
                if (vZero && !alg_is_present(x, e))
                    result = finalForm();
                else if (vOne && eSymbol)
                    result = logForm();
                else if (!vZero && eSymbol)
                    result = rootForm();
                else if (!alg_is_present(x, e) && vSign == 1)
                    result = finalForm();
                else
                    zeroOfPower = true;
            } else {
                // With a symbol-free exponent such as 2^(1/2), x^e = 5 takes the logarithmic root
                // form, while x^e = -5 gets the empty list, as a real power of this kind is not
                // negative.
                const int eSign = inv_compare_zero(e);
                if (!eSymbol && vSign == 1)
                    result = rootForm();
                else if (!eSymbol && vZero && eSign == 1)
                    result = finalForm();
                else if (!eSymbol && !alg_type_is_present(e, TAG_STRING) && e->tag != TAG_INTEGER && !inv_has_symbol(v))
                    result = inv_list_of(nullptr);
                else if (vOne && eSymbol)
                    result = logForm();
                else if (eSymbol && !vZero)
                    result = finalForm();
                else
                    zeroOfPower = true;
            }
            if (zeroOfPower) {
                // x^a = 0 goes to the zero-of-power case. If neither branch applies, which happens
                // only in real mode, the result stays null with direct unset and the equation is
                // kept unsolved.
                if (vZero && eSymbol)
                    result = inv_zero_of_power(b, e, x, solutions, direct);
                else if (!real)
                    result = exponentialForm();
            }
        }
    }
    // The forms above work on copies of b, e and v, so the originals are freed once here whichever
    // branch was taken.
    alg_delete(b);
    alg_delete(e);
    alg_delete(v);
    return result;
}

namespace {

// In real mode b^(p/q) with p even is never negative: for a value holding a
// periodic parameter (x^(2/3) = 2*n*pi from sin(x^(2/3)) = 0) the range of
// the parameter where the value is not negative becomes a condition, as
// the quadratic's discriminant does, instead of every answer failing its
// check for want of a sign.
void inv_power_value_condition(const alg_expr_node* k, const alg_expr_node* v, alg_expr_node** conditions) {
    // The condition list is optional. Without one, in complex mode, or for a value without a
    // periodic parameter, nothing is recorded.
    if (!conditions || !*conditions || !inv_real_mode() || !alg_type_is_present(v, TAG_CONSTN)) return;
    int p = 0, q = 1;
    if (k->count != 2 || !inv_rational_parts(k->rest->operand, &p, &q) || p % 2 != 0) return;
    // For x^(2/3) = 2*n*pi this records the range in which 2*n*pi is not negative, that is n >= 0.
    alg_append_nonnegative_range(alg_copy(v), conditions);
}

} // namespace

// Consumes k and v and picks the inverter by tag, after peeling off inert wrappers. *nonpolynomial
// is only ever set, never cleared; sin, cos, tan, sinh, cosh and tanh leave it as it was, while
// the other kernels handled here set it to 1.
alg_expr_node* alg_solve_transcendental(alg_expr_node* k, alg_expr_node* v, const alg_expr_node* x,
                                        int* nonpolynomial, alg_expr_node** solutions, alg_expr_node** conditions,
                                        int* direct) {
    while (k->tag == TAG_INERT && k->count == 1) k = inv_argument_of(k);
    switch (k->tag) {
    case TAG_POWER:
        *nonpolynomial = 1;
        // Must come before the inversion, which consumes both k and v.
        inv_power_value_condition(k, v, conditions);
        return alg_solve_power(k, v, x, solutions, direct);
    case TAG_ABS:
        *nonpolynomial = 1;
        return alg_solve_abs(k, v);
    case TAG_LN:
        *nonpolynomial = 1;
        return alg_solve_ln(k, v);
    case TAG_LOG:
        *nonpolynomial = 1;
        return alg_solve_log(k, v);
    case TAG_SIN:
        return alg_solve_sin(k, v);
    case TAG_COS:
        return alg_solve_cos(k, v);
    case TAG_TAN:
        return alg_solve_tan(k, v);
    case TAG_ARCSIN:
        *nonpolynomial = 1;
        return alg_solve_single_inverse(k, v, TAG_SIN);
    case TAG_ARCCOS:
        *nonpolynomial = 1;
        return alg_solve_single_inverse(k, v, TAG_COS);
    case TAG_ARCTAN:
        *nonpolynomial = 1;
        return alg_solve_single_inverse(k, v, TAG_TAN);
    case TAG_SINH:
        return alg_solve_single_inverse(k, v, TAG_ARCSINH);
    case TAG_COSH:
        return alg_solve_symmetric_inverses(k, v, TAG_ARCCOSH);
    case TAG_TANH:
        return alg_solve_single_inverse(k, v, TAG_ARCTANH);
    case TAG_ARCSINH:
        *nonpolynomial = 1;
        return alg_solve_single_inverse(k, v, TAG_SINH);
    case TAG_ARCCOSH:
        *nonpolynomial = 1;
        return alg_solve_single_inverse(k, v, TAG_COSH);
    case TAG_ARCTANH:
        *nonpolynomial = 1;
        return alg_solve_single_inverse(k, v, TAG_TANH);
    default:
        // A kernel without a known inverse: null with direct untouched tells the caller to keep
        // the equation.
        alg_delete(k);
        alg_delete(v);
        return nullptr;
    }
}

// Solves c1*k + c0 = 0 for the kernel, given the pair of coefficient list and kernel, which is
// consumed. For 2*sin(x) - 1 the coefficients are 2 and -1, so v = 1/2 and sin(x) = 1/2 is
// inverted. c1 must not be zero, as it is the divisor.
void alg_solve_linear_transcendental(alg_expr_node* pair, const alg_expr_node* x, alg_expr_node** solutions,
                                     alg_expr_node** pending, alg_expr_node** conditions, int* nonpolynomial) {
    alg_expr_node *cl, *k;
    alg_split_first_second(pair, &cl, &k);
    alg_expr_node* c1 = alg_cl_ex_coefficient(cl, 1);
    alg_expr_node* c0 = alg_cl_ex_coefficient(cl, 0);
    alg_expr_node* v = alg_expand(inv_times(alg_minus_one(), alg_expression_divided_by_expression(c0, c1)));
    int direct = 0;
    // The kernel is passed as a copy because the original is still needed if the equation has to
    // be rebuilt below.
    alg_expr_node* equations = alg_solve_transcendental(alg_copy(k), v, x, nonpolynomial, solutions, conditions,
                                                        &direct);
    // A list, even an empty one, settles the equation: its elements become pending equations, and
    // an empty list adds nothing.
    if (equations) {
        while (equations->count) alg_append(*pending, alg_list_pop(equations));
        alg_delete(equations);
        alg_delete(cl);
    } else if (!direct) {
        // Neither equations nor direct answers came back, so the original equation is rebuilt from
        // its coefficients and stored among the solutions unsolved. This call takes over cl, which
        // the other two branches delete themselves.
        alg_append(*solutions, alg_remove_inert(alg_cl_poly_as_equation(cl, alg_copy(k))));
    } else {
        alg_delete(cl);
    }
    alg_delete(k);
}

// Replaces each tangent kernel by sin/cos of the same argument, so that tan(x) - 2*sin(x) becomes
// sin(x)/cos(x) - 2*sin(x), and queues the equation again. eq and kernels are consumed.
void alg_reduce_tans(alg_expr_node* eq, alg_expr_node** pending, alg_expr_node* kernels) {
    for (int i = 1; i <= kernels->count; ++i) {
        const alg_expr_node* k = alg_operand(kernels, i);
        if (k->tag != TAG_TAN) continue;
        alg_expr_node* quotient = alg_expression_divided_by_expression(inv_fn(TAG_SIN, alg_copy(k->first)),
                                                                       inv_fn(TAG_COS, alg_copy(k->first)));
        // The substitution may replace the tree behind eq, hence the address. The quotient stays
        // ours and is freed on each pass.
        alg_simple_subst(&eq, k, quotient);
        alg_delete(quotient);
    }
    // k points into this list during the loop, so the list can only be freed after it.
    alg_delete(kernels);
    // Evaluated once, after all tangents are replaced, and queued even when there was no tangent
    // to replace.
    alg_append(*pending, alg_evaluate(eq));
}
