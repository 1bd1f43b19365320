/*
 * Solves an equation for x in rounds over shared work lists. alg_solve makes the equation an
 * expression to be zero and gives it to alg_poly_solve, which factors the numerator and sorts the
 * factors: those in x alone become answers, those linear in one other kernel, such as sin(x),
 * become kernel equations, and those with several kernels become reductions. The handlers of the
 * last two receive the pending list, so new equations go through the same path until a round finds
 * no work. The gathered answers are then cleaned, checked where needed, and evaluated.
 */
#include "cas/solve/Solve.h"

#include <utility>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/EquationToExpression.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/MergeLogs.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/RewriteWalk.h"
#include "cas/algebra/Simplify.h"
#include "cas/algebra/TrigCollect.h"
#include "cas/algebra/TrigConversions.h"
#include "cas/algebra/UninertifyFixed.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/calculus/SplitConstant.h"
#include "cas/commands/OutputForm.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/linalg/MatrixScans.h"
#include "cas/solve/AnswerCheck.h"
#include "cas/solve/Cubic.h"
#include "cas/solve/Degree.h"
#include "cas/solve/ExpressionCoefficientLists.h"
#include "cas/solve/FactorCommands.h"
#include "cas/solve/FactorDriver.h"
#include "cas/solve/FactorLists.h"
#include "cas/solve/Inequalities.h"
#include "cas/solve/InertForms.h"
#include "cas/solve/Inversion.h"
#include "cas/solve/PeriodicAnswers.h"
#include "cas/solve/RadicalFactors.h"
#include "cas/solve/RemoveInert.h"
#include "cas/solve/Reductions.h"
#include "cas/solve/SolveFlags.h"
#include "cas/solve/SystemUnknowns.h"
#include "cas/solve/TrigCombination.h"
#include "cas/solve/VarList.h"

namespace {

bool sv_has_trig_or_hyperbolic(const alg_expr_node* e) {
    // The loop relies on the tags from TAG_SIN to TAG_ARCTANH being consecutive; a function whose
    // tag lies outside that range is not seen.
    for (uint8_t t = TAG_SIN; t <= TAG_ARCTANH; ++t)
        if (alg_type_is_present(e, t)) return true;
    return false;
}

// A symbol, or an exact or decimal number times a symbol.
bool sv_is_number_times_symbol(const alg_expr_node* e) {
    if (e->tag == TAG_SYMBOL) return true;
    // 3*x passes; x*y has no number in front, and a complex factor is refused.
    return e->tag == TAG_TIMES && e->count == 2 && alg_is_number_tag(e->first) && e->first->tag != TAG_COMPLEX &&
           alg_operand(e, 2)->tag == TAG_SYMBOL;
}

// An integer, a symbol, a symbol to a positive integer power, or an
// integer times one of the last two.
bool sv_is_integer_monomial(const alg_expr_node* e) {
    // 3*x^2 passes. 1/x does not, because its exponent is negative, nor does x/2, whose factor is
    // not an integer. A refusal costs only the common denominator step that could have been
    // skipped.
    if (e->tag == TAG_INTEGER) return true;
    auto power = [](const alg_expr_node* p) {
        return p->tag == TAG_SYMBOL || (p->tag == TAG_POWER && p->count == 2 && p->first->tag == TAG_SYMBOL &&
                                        p->rest->operand->tag == TAG_INTEGER && alg_numeric_sign(p->rest->operand) > 0);
    };
    if (power(e)) return true;
    return e->tag == TAG_TIMES && e->count == 2 && e->first->tag == TAG_INTEGER && power(e->rest->operand);
}

// An evaluated sum of such monomials (or one of them): nothing in it has a
// denominator, and bringing it over a common one gives the same tree.
bool sv_is_integer_polynomial(const alg_expr_node* e) {
    if (e->tag != TAG_PLUS) return sv_is_integer_monomial(e);
    if (!sv_is_integer_monomial(e->first)) return false;
    for (const alg_link_node* c = e->rest; c; c = c->next)
        if (!sv_is_integer_monomial(c->operand)) return false;
    return true;
}

alg_expr_node* sv_empty_list() { return alg_create_tagged(TAG_LIST, 0); }

// The answer x = x tells that every value of x solves the equation.
alg_expr_node* sv_identity(const alg_expr_node* x) {
    return alg_create_binary_nonnumber(TAG_EQUAL, alg_copy(x), alg_copy(x));
}

// The kernels of e that contain x.
alg_expr_node* sv_kernels_in(const alg_expr_node* e, const alg_expr_node* x) {
    // Each kernel popped either moves to the new list, which the caller owns, or is freed. When
    // just one is left, alg_poly_solve can treat e as a polynomial in it.
    alg_expr_node* all = alg_var_list(e);
    alg_expr_node* out = sv_empty_list();
    while (all->count) {
        alg_expr_node* k = alg_list_pop(all);
        if (alg_is_present(x, k) || alg_are_same(k, x))
            alg_append(out, k);
        else
            alg_delete(k);
    }
    alg_delete(all);
    return out;
}

// Zero is decided by decimal approximation, so sqrt(2)*sqrt(3) - sqrt(6) counts as zero without
// being simplified. A null approximation counts as not zero. e is borrowed.
bool sv_is_numeric_zero_approx(const alg_expr_node* e) {
    alg_expr_node* a = alg_approximate(alg_copy(e));
    const bool zero = a && alg_is_numeric_almost_zero(a, 2) != 0;
    alg_delete(a);
    return zero;
}

// Real mode works on the complex-mode factorisation for its own duration.
class sv_ComplexForCall {
public:
    // The caller's mode is noted before it is changed, so realMode() keeps telling what was asked
    // for while complex results are switched on.
    sv_ComplexForCall() : realMode_(!get_complex_result_ok()) {
        if (realMode_) set_complex_result_ok(1);
    }
    ~sv_ComplexForCall() { restore(); }
    // restored_ lets this run early and again from the destructor with the mode written back once.
    // In complex mode nothing was changed, so nothing is written.
    void restore() {
        if (realMode_ && !restored_) set_complex_result_ok(0);
        restored_ = true;
    }
    bool realMode() const { return realMode_; }
    sv_ComplexForCall(const sv_ComplexForCall&) = delete;
    sv_ComplexForCall& operator=(const sv_ComplexForCall&) = delete;

private:
    bool realMode_;
    bool restored_ = false;
};

// Factors with the complex results switched off for the call.
alg_expr_node* sv_factor_quadratic_real(alg_expr_node* num, const alg_expr_node* k) {
    // alg_poly_solve calls this while sv_ComplexForCall has complex results on, so the mode put
    // back is that temporary one, not the user's.
    const int saved = get_complex_result_ok();
    ScopedRestore back([saved] { set_complex_result_ok(saved); });
    set_complex_result_ok(0);
    return alg_factor_quadratic(alg_expand(num), k);
}

alg_expr_node* sv_general_factoring(alg_expr_node* num) {
    // The wrappers come off first, and the sum is evaluated again, so that terms they kept apart
    // can combine before the factoring.
    num = alg_remove_inert(num);
    alg_expr_node* vars = alg_var_list(num);
    const bool fewVars = vars->count <= 1;
    alg_delete(vars);
    if (fewVars && alg_type_is_present(num, TAG_COMPLEX)) return alg_rfactor(num, 1);
    return alg_factor(num);
}

// The cubic formula for a sum of degree 3 in k; *usedFormula tells.
alg_expr_node* sv_cubic_factoring(alg_expr_node* num, const alg_expr_node* k, const alg_expr_node* x, bool realMode,
                               bool* usedFormula) {
    num = alg_remove_inert(num);
    {
        // Decimal calculation is off for this factoring only; the guard puts it back at the end of
        // the block, before the cubic formula runs.
        const int decimal = get_decimal_calc_ok();
        ScopedRestore back([decimal] { set_decimal_calc_ok(decimal); });
        set_decimal_calc_ok(0);
        num = alg_type_is_present(num, TAG_INERT) ? alg_factor(num) : alg_rfactor(num, 1);
    }
    // The kernels are counted after the factoring, which may have changed the expression. More
    // than one leaves the formula nothing to work on.
    alg_expr_node* vars = alg_var_list(num);
    const bool oneKernel = vars->count == 1;
    alg_delete(vars);
    if (!oneKernel) return sv_general_factoring(num);
    // The formula is for a cubic that is still a sum. One already split, such as (x-1)*(x^2+x+1),
    // is a product and goes to the general factoring.
    if (num->tag == TAG_PLUS && alg_degree_max(num, k) == 3) {
        int type = realMode ? 1 : (alg_get_variablereal() ? 1 : 0);
        if (!alg_are_same(k, x)) type = realMode ? 2 : 0;
        num = alg_factor_qubic(num, k, type);
        // The caller passes *usedFormula on to sv_place_factor_lists, which then leaves the linear
        // answers without the light simplification.
        set_numeric_poly_check();
        *usedFormula = true;
        return num;
    }
    return sv_general_factoring(num);
}

// The quotient of a linear factor's coefficients comes expanded, a sum of
// terms over one denominator (m/(m-3) - 2/(m-3)) too small for the light
// simplification's factoring; over one denominator when that is smaller.
void sv_one_denominator(alg_expr_node** side) {
    if (!rw_is(*side, TAG_PLUS)) return;
    alg_expr_node* c = alg_comden(alg_copy(*side));
    // The form that loses ends up in c and is freed; on a tie the expanded one stays. The example
    // above becomes (m-2)/(m-3).
    if (alg_weighted_nodecount(c) < alg_weighted_nodecount(*side)) std::swap(c, *side);
    alg_delete(c);
}

// A factor's coefficient lists go to the answers or the kernel equations.
void sv_place_factor_lists(alg_expr_node* lists, const alg_expr_node* k, const alg_expr_node* x,
                        const alg_expr_node* den, bool usedFormula, bool realMode, alg_expr_node** solutions,
                        alg_expr_node** kernelEquations) {
    // The kernel and the degree choose where each list goes: a polynomial in x itself is an
    // answer, while one in another kernel still has to be solved for x when it is linear.
    const bool isX = alg_are_same(k, x);
    while (lists->count) {
        alg_expr_node* cl = alg_list_pop(lists);
        const int degree = alg_cl_ex_degree(cl);
        // A factor of degree 0 has no root in k and adds nothing.
        if (degree <= 0) {
            alg_delete(cl);
            continue;
        }
        if (isX) {
            alg_expr_node* e = alg_cl_poly_as_equation(cl, alg_copy(x));
            if (degree == 1) {
                // Only degree 1 gives a value, x = v; a higher degree stays as polynomial = 0.
                // Values from the cubic formula, and values with logarithms or periodic
                // parameters, are left as they are.
                if (!usedFormula && !alg_type_is_present3(e, TAG_LN, TAG_LOG, TAG_CONSTN)) {
                    e = alg_simplify_lite(e);
                    if (e->tag == TAG_EQUAL) sv_one_denominator(rw_slot(e, 2));
                }
                // A root of the numerator that also makes the denominator vanish is no solution.
                // With den = x-1 the value 1 gives 0 and is dropped, while -1 gives -2 and stays.
                if (e->tag == TAG_EQUAL && den && alg_is_present(x, den)) {
                    alg_expr_node* d = alg_copy(den);
                    alg_simple_subst_and_eval(&d, x, alg_operand(e, 2));
                    const bool bad = d->tag == TAG_ERROR || alg_is_numeric_zero(d);
                    alg_delete(d);
                    if (bad) {
                        alg_delete(e);
                        continue;
                    }
                }
            }
            alg_append(*solutions, e);
            continue;
        }
        if (degree == 1) {
            // The pair holds the coefficients and their kernel, the form
            // alg_solve_linear_transcendental is given: 2*sin(x) - 1 goes on as ((1, 2), (0, -1))
            // with sin(x). The pair takes over cl.
            alg_expr_node* pair = alg_create_binary_nonnumber(TAG_LIST, cl, alg_copy(k));
            alg_append(*kernelEquations, pair);
        } else if (degree == 3 && solve_command_active()) {
            // A cubic in a kernel, such as one in sin(x), is broken up by the cubic formula, so
            // that its linear factors can become kernel equations of their own. Outside the solve
            // command it is reported as an equation like other higher degrees.
            alg_expr_node* p = alg_polynomial_from_coefficient_list(cl, alg_copy(k));
            alg_expr_node* q = alg_factor_qubic(p, k, realMode ? 2 : 0);
            alg_expr_node* factors = alg_expression_as_factor_list(q);
            while (factors->count) {
                alg_expr_node* f = alg_list_pop(factors);
                alg_expr_node* fl = alg_factor_x_cl(f, k);
                if (fl->tag == TAG_LIST && fl->count >= 1) {
                    alg_expr_node* first = alg_list_pop(fl);
                    if (alg_cl_ex_degree(first) == 1)
                        alg_append(*kernelEquations, alg_create_binary_nonnumber(TAG_LIST, first, alg_copy(k)));
                    else
                        alg_append(*solutions, alg_remove_inert(alg_cl_poly_as_equation(first, alg_copy(k))));
                }
                alg_delete(fl);
            }
            alg_delete(factors);
        } else {
            // What cannot be brought to degree 1 is handed back as an equation in the kernel,
            // polynomial = 0, with its wrappers removed.
            alg_append(*solutions, alg_remove_inert(alg_cl_poly_as_equation(cl, alg_copy(k))));
        }
    }
    alg_delete(lists);
}

// a*u^n + c = 0 with u of degree 1 in x is solved as a*x^n + c = 0, the base
// put back after factoring: *eq is rewritten and the base (new) returned;
// null when the equation has another shape or no letter is free for the
// substitute variable.
alg_expr_node* sv_linear_base(alg_expr_node** eq, const alg_expr_node* x) {
    alg_expr_node* e = *eq;
    if (!e || e->tag != TAG_PLUS || e->count != 2 || !alg_is_polynomial(e, x)) return nullptr;
    const bool first = alg_contains_var(e->first, x) != 0;
    const bool second = alg_contains_var(alg_operand(e, 2), x) != 0;
    // Exactly one of the two terms may contain x. If both do, the equation is no binomial in a
    // base; if neither does, there is nothing to solve.
    if (first == second) return nullptr;
    // alg_exact takes over e, so *eq is updated at once, even if null is returned later. The shape
    // is tested again because the exact form need not be a sum of two terms.
    if (alg_type_is_present(e, TAG_REAL)) *eq = e = alg_exact(e);
    if (!e || e->tag != TAG_PLUS || e->count != 2) return nullptr;
    // x itself or a number times x splits into no power: the common linear
    // equation skips the splitting.
    const alg_expr_node* term = first ? e->first : alg_operand(e, 2);
    if (sv_is_number_times_symbol(term)) return nullptr;
    alg_expr_node *c = nullptr, *d = nullptr;
    // The split puts the factor free of x in c and the rest in d: 2*(x+1)^3 leaves (x+1)^3 in d.
    // Only d is needed.
    alg_delete(alg_split_constant_top(alg_copy(first ? e->first : alg_operand(e, 2)), x, &c, &d, alg_contains_var));
    alg_delete(c);
    alg_expr_node* base = nullptr;
    if (d && d->tag == TAG_POWER && d->count == 2 && alg_operand(d, 2)->tag == TAG_INTEGER &&
        !alg_are_same(d->first, x) && alg_poly_degree(d->first, x) == 1)
        base = alg_copy(d->first);
    alg_delete(d);
    if (!base) return nullptr;
    alg_expr_node* w = alg_tentative_var(e);
    if (!w || w->tag != TAG_SYMBOL) {
        // Every letter is taken: the equation is solved as it stands.
        alg_delete(w);
        alg_delete(base);
        return nullptr;
    }
    // The exchange goes through the spare letter w: 2*(x+1)^3 - 16 becomes 2*w^3 - 16 and then
    // 2*x^3 - 16, with x+1 returned. Putting x in directly would hide an x left outside the base,
    // which must cancel the exchange.
    alg_expr_node* t = alg_copy(e);
    alg_simple_subst(&t, base, w);
    if (alg_is_present(x, t)) {
        alg_delete(t);
        alg_delete(base);
        base = nullptr;
    } else {
        alg_simple_subst(&t, w, x);
        alg_delete(e);
        *eq = alg_evaluate(t);
    }
    // w is released only here, after both substitutions have used it.
    alg_del_tentative_var(w);
    return base;
}

// e (consumed) as numerator and denominator after tan and tanh are written
// as quotients.
void sv_split_without_tan(alg_expr_node* e, alg_expr_node** num, alg_expr_node** den) {
    alg_extract_numerator_denominator(alg_comden(alg_expand(trig_convert_tan(e))), num, den);
}

// A tangent in the denominator vanishes where its cosine does: those zeros
// come back into the numerator. num and den are replaced when that helps.
void sv_tan_denominators(alg_expr_node** num, alg_expr_node** den, const alg_expr_node* x) {
    if (!alg_type_is_present2(*den, TAG_TAN, TAG_TANH)) return;
    alg_expr_node *rn, *rd;
    // This looks at 1/den alone: 1/tan(x) is cos(x)/sin(x), whose numerator cos(x) can vanish. A
    // numerator of 1 means there are no such zeros to recover, and num and den stay.
    sv_split_without_tan(alg_expression_to_power(alg_copy(*den), alg_minus_one()), &rn, &rd);
    const bool one = alg_is_numeric_one(rn);
    alg_delete(rn);
    alg_delete(rd);
    if (one) return;
    alg_expr_node *n2, *d2;
    sv_split_without_tan(alg_expression_divided_by_expression(alg_copy(*num), alg_copy(*den)), &n2, &d2);
    n2 = alg_factor(try_combine_trig(n2, x));
    // The new numerator is turned down when it is still a sum and no smaller than the old one. If
    // the old numerator has no x it is accepted regardless, since the old one had no root to
    // offer.
    if (alg_is_present(x, *num) && n2->tag == TAG_PLUS && alg_weighted_nodecount(n2) >= alg_weighted_nodecount(*num)) {
        alg_delete(n2);
        alg_delete(d2);
        return;
    }
    alg_delete(*num);
    alg_delete(*den);
    *num = n2;
    *den = d2;
}

// A quadratic whose coefficients hold a periodic parameter has real roots
// only where its discriminant is not negative: that range of the parameter
// is a condition on the answers.
void sv_discriminant_condition(const alg_expr_node* num, const alg_expr_node* k, alg_expr_node** conditions) {
    // Without a periodic parameter the discriminant restricts nothing that has to be recorded.
    if (!alg_type_is_present(num, TAG_CONSTN)) return;
    alg_expr_node* cl = alg_coefficient_list(alg_expand(alg_remove_inert(alg_copy(num))), k);
    // Expanding may have cancelled the parameter, so its presence is tested again on the
    // coefficients.
    if (cl->tag != TAG_LIST || !alg_type_is_present(cl, TAG_CONSTN)) {
        alg_delete(cl);
        return;
    }
    alg_expr_node* a = alg_cl_ex_coefficient(cl, 2);
    alg_expr_node* b = alg_cl_ex_coefficient(cl, 1);
    alg_expr_node* c = alg_cl_ex_coefficient(cl, 0);
    alg_delete(cl);
    // For x^2 - 2*x + c, with the parameter inside c, this is 4 - 4*c, so the roots are real only
    // where c <= 1.
    alg_expr_node* discriminant = alg_expression_minus_expression(
        alg_expression_to_power(b, alg_from_short(2)),
        alg_expression_times_expression(alg_from_short(4), alg_expression_times_expression(a, c)));
    alg_append_nonnegative_range(discriminant, conditions);
}

} // namespace

// Solves c1*x + c0 = 0 as x = -c0/c1: the list ((1, 2), (0, -6)) gives the inverse 1/2 and x = 3.
// The coefficient of degree 1 must not be zero. cl is consumed, and x becomes the left side of the
// result.
alg_expr_node* alg_cl_linear_as_equation(alg_expr_node* cl, alg_expr_node* x) {
    alg_expr_node* c1 = alg_cl_ex_coefficient(cl, 1);
    alg_expr_node* c0 = alg_cl_ex_coefficient(cl, 0);
    alg_delete(cl);
    // A number coefficient is inverted exactly, also in graph calculations,
    // whose powers of numbers are decimal.
    alg_expr_node* inverse =
        alg_is_number_tag(c1) ? alg_numeric_invert(c1) : alg_expression_to_power(c1, alg_minus_one());
    alg_expr_node* v = alg_expand(alg_evaluate(
        alg_expression_times_expression(alg_minus_one(), alg_expression_times_expression(c0, inverse))));
    return alg_create_binary_nonnumber(TAG_EQUAL, x, v);
}

// Both cl and x are consumed on either path. Only degree 1 is solved; x^2+x+1 comes back as
// x^2+x+1 = 0.
alg_expr_node* alg_cl_poly_as_equation(alg_expr_node* cl, alg_expr_node* x) {
    if (alg_cl_ex_degree(cl) == 1) return alg_cl_linear_as_equation(cl, x);
    alg_expr_node* p = alg_polynomial_from_coefficient_list(cl, alg_copy(x));
    alg_delete(x);
    return alg_create_binary_nonnumber(TAG_EQUAL, p, alg_zero());
}

// Splits a product factor by factor without multiplying anything out: 3*x*(x-1)^(-2) gives 3*x and
// (x-1)^2. A sum is not looked into and becomes the numerator over 1, so fractions inside sums
// must be over one denominator beforehand. expr is consumed, and both results are new trees the
// caller owns.
void alg_extract_numerator_denominator_solve(alg_expr_node* expr, alg_expr_node** num_out, alg_expr_node** den_out) {
    if (!expr) {
        *num_out = nullptr;
        *den_out = alg_from_short(1);
        return;
    }
    if (expr->tag == TAG_TIMES) {
        alg_expr_node* n = alg_from_short(1);
        alg_expr_node* d = alg_from_short(1);
        while (expr->count) {
            alg_expr_node* f = alg_list_pop(expr);
            alg_expr_node *fn, *fd;
            alg_extract_numerator_denominator_solve(f, &fn, &fd);
            n = alg_expression_times_expression(n, fn);
            d = alg_expression_times_expression(d, fd);
        }
        alg_delete(expr);
        *num_out = n;
        *den_out = d;
        return;
    }
    // The sign test also covers symbolic exponents, so x^(-n) gives the denominator x^n. After
    // negation an exponent of 1 leaves the bare base: 1/x gives x.
    if (expr->tag == TAG_POWER && alg_smart_sign_is_minus(alg_operand(expr, 2))) {
        alg_expr_node *base, *exponent;
        alg_split_first_second(expr, &base, &exponent);
        exponent = alg_is_number_tag(exponent) ? alg_numeric_neg(exponent)
                                                   : alg_expression_times_expression(alg_minus_one(), exponent);
        *num_out = alg_from_short(1);
        if (alg_is_numeric_zero(exponent)) {
            alg_delete(base);
            alg_delete(exponent);
            *den_out = alg_from_short(1);
        } else if (alg_is_numeric_one(exponent)) {
            alg_delete(exponent);
            *den_out = base;
        } else {
            *den_out = alg_make_power(base, exponent);
        }
        return;
    }
    if (expr->tag == TAG_RATIONAL || expr->tag == TAG_COMPLEX) {
        alg_extract_numerator_denominator(expr, num_out, den_out);
        return;
    }
    *num_out = expr;
    *den_out = alg_from_short(1);
}

// Consumes eq, an expression to be made zero, and appends to the four lists without emptying them.
// The equation is normalised, split into numerator and denominator, and the numerator factored by
// its number of kernels; each factor then goes to the list that fits it. The trigonometric
// combination and the evaluation at the start happen only on pass 0.
void alg_poly_solve(alg_expr_node* eq, const alg_expr_node* x, alg_expr_node** solutions,
                    alg_expr_node** kernel_eqs, alg_expr_node** reductions, alg_expr_node** conditions,
                    int pass) {
    if (alg_type_is_present(eq, TAG_LN) && alg_type_is_present(eq, TAG_LOG))
        eq = alg_uninertify_FIXED_noeval(alg_remove_inert_no_reeval(alg_simplify_logs(eq)));
    if (sv_has_trig_or_hyperbolic(eq)) {
        alg_expr_node* v = alg_var_list(eq);
        // Rewriting in exponentials can make a large expression much larger, so one with fewer
        // than two kernels is tested only up to 39 nodes.
        const bool test = v->count >= 2 || alg_nodecount(eq) <= 39;
        alg_delete(v);
        if (test) {
            if (!alg_type_is_present2(eq, TAG_ABS, TAG_INTEGRAL)) {
                // In exponentials an identity such as sin(x)^2 + cos(x)^2 - 1 cancels to zero, and
                // then every x is an answer.
                alg_expr_node* t = alg_expand(alg_trig_to_exp(alg_copy(eq)));
                const bool zero = sv_is_numeric_zero_approx(t);
                alg_delete(t);
                if (zero) {
                    alg_delete(eq);
                    alg_append(*solutions, sv_identity(x));
                    return;
                }
            }
            if (pass == 0) eq = try_combine_trig(eq, x);
        }
    }
    if (pass == 0) eq = alg_evaluate(eq);
    // From here x stands for the base, until the factoring puts it back.
    alg_expr_node* base = sv_linear_base(&eq, x);
    // The guards free whatever base and plainList hold on every way out. They capture the
    // variables by reference, so a pointer set to null after being handed on is not freed twice.
    ScopedRestore dropBase([&base] { alg_delete(base); });
    alg_expr_node* plainList = nullptr;
    ScopedRestore dropPlainList([&plainList] { alg_delete(plainList); });
    if (alg_type_is_present(eq, TAG_REAL)) eq = alg_exact(eq);
    // The first pass has the equation evaluated just above.
    if (pass != 0 || !eq || !sv_is_integer_polynomial(eq)) eq = alg_comden_recursive(eq);
    if (!eq || eq->tag == TAG_ERROR) {
        alg_delete(eq);
        return;
    }
    alg_expr_node *num, *den;
    alg_extract_numerator_denominator_solve(eq, &num, &den);
    if (pass == 0) sv_tan_denominators(&num, &den, x);
    // A denominator that is zero for every x leaves no solution. This comes before the test for a
    // zero numerator, so that 0/0 is not reported as solved by every x.
    if (sv_is_numeric_zero_approx(den) && !alg_is_present(x, den)) {
        alg_delete(num);
        alg_delete(den);
        return;
    }
    if (!alg_is_present(x, num) && alg_is_numeric_zero(num)) {
        alg_delete(num);
        alg_delete(den);
        alg_append(*solutions, sv_identity(x));
        return;
    }
    num = alg_make_inert(num);
    // From here to the end of the function factoring may produce complex roots even in real mode;
    // alg_solve then passes the answers through alg_check_answers.
    sv_ComplexForCall complexMode;
    const bool realMode = complexMode.realMode();
    bool usedFormula = false;
    bool substitutedBase = false;
    alg_expr_node* kernels = sv_kernels_in(num, x);
    const int kernelCount = kernels->count;
    if (kernelCount == 1) {
        const alg_expr_node* k = kernels->first;
        alg_expr_node* cl = alg_coefficient_list(alg_copy(num), k);
        bool binomial = false, numeric = false, linear = false;
        if (cl->tag == TAG_LIST) {
            if (cl->count == 2) {
                const alg_expr_node* top = alg_operand(cl, 1)->first;
                const alg_expr_node* low = alg_operand(cl, 2)->first;
                alg_expr_node* two = alg_from_short(2);
                // In a list of two terms the firsts are the degrees. ((5, 1), (0, -3)) is a
                // binomial; ((2, 1), (0, -4)) is not, as 2 is not above 2, and goes on to the
                // quadratic factoring; ((1, 2), (0, -6)) is linear.
                binomial = alg_is_numeric_zero(low) && alg_is_number_tag(top) && alg_numeric_compare(top, two) == 1;
                alg_delete(two);
                linear = alg_is_numeric_zero(low) && alg_is_numeric_one(top);
            }
            numeric = !alg_is_present(k, cl) && !alg_type_is_present(cl, TAG_SYMBOL);
        }
        // a*x + b with numbers a and b has nothing to factor: its root comes
        // from the coefficients as the factor's would. Graph and decimal
        // calculations keep the factoring, whose quotient of the numbers
        // they may make decimal.
        const bool plainLinear = linear && numeric && !base && alg_are_same(k, x) && !alg_get_graph_calc_ok() &&
                                 !get_decimal_calc_ok();
        // Such a sum is its own only factor below, whose list this is.
        if (plainLinear && num->tag == TAG_PLUS) plainList = cl;
        else alg_delete(cl);
        if ((binomial || numeric) && !plainLinear)
            num = realMode ? alg_factor_x_as_product_solve(num, k) : alg_factor_x_as_product(num, k);
        // The factoring was done in the short variable; now the base returns to every factor: x-2
        // becomes (x+1)-2 for the base x+1.
        if (base) {
            alg_simple_subst(&num, x, base);
            num = alg_evaluate(num);
            substitutedBase = true;
        }
        // A binomial above degree 2 is already finished. Anything else is counted again, because
        // factoring and putting the base back can change the kernels.
        if (!binomial) {
            alg_expr_node* after = sv_kernels_in(num, x);
            if (after->count == 1) {
                // k2 belongs to after, which is therefore freed only at the end of this block.
                const alg_expr_node* k2 = after->first;
                const int d = alg_degree_max(num, k2);
                if (d == 2) {
                    if (realMode) sv_discriminant_condition(num, k2, conditions);
                    if (num->tag == TAG_PLUS || num->tag == TAG_INERT) {
                        if (realMode) {
                            // The real factoring works on a copy: if complex numbers appear in the
                            // result, it is thrown away and num goes to the general factoring
                            // instead.
                            alg_expr_node* f = sv_factor_quadratic_real(alg_copy(num), k2);
                            if (alg_type_is_present(f, TAG_COMPLEX)) {
                                alg_delete(f);
                                num = sv_general_factoring(num);
                            } else {
                                alg_delete(num);
                                num = f;
                            }
                        } else {
                            num = alg_factor_quadratic(alg_expand(num), k2);
                        }
                    }
                } else if (d == 3 && solve_command_active()) {
                    num = sv_cubic_factoring(num, k2, x, realMode, &usedFormula);
                } else if (d >= 2) {
                    num = sv_general_factoring(num);
                }
            } else if (after->count > 1) {
                num = sv_general_factoring(num);
            }
            alg_delete(after);
        }
    } else if (kernelCount > 1) {
        // Factoring may separate the kernels: x*sin(x) - sin(x) becomes sin(x)*(x-1), and each
        // factor then has just one.
        num = sv_general_factoring(num);
    }
    alg_delete(kernels);
    // With a kernel count other than 1 the base has not been put back yet; without this the
    // answers would be for the base instead of x.
    if (base && !substitutedBase) {
        alg_simple_subst(&num, x, base);
        num = alg_evaluate(num);
        substitutedBase = true;
    }
    alg_expr_node* factors = alg_expression_as_factor_list(num);
    // A product is zero where one of its factors is, so each factor is solved alone. Those with
    // two or more kernels are left to alg_reduce_transcendentals, and those without x are dropped.
    while (factors->count) {
        alg_expr_node* f = alg_list_pop(factors);
        alg_expr_node* ks = sv_kernels_in(f, x);
        if (ks->count >= 2) {
            alg_append(*reductions, alg_remove_inert(alg_remove_inert(f)));
        } else if (ks->count == 0) {
            alg_delete(f);
        } else {
            // With the base back in place, powers of sums are multiplied out so that the
            // coefficients of x can be read.
            if (substitutedBase) f = alg_expand(f);
            // A linear factor keeps its coefficients as they are: splitting
            // it would divide them, and graph calculations make such
            // quotients decimal.
            alg_expr_node* lists;
            if (alg_degree_max(f, ks->first) == 1 && !alg_type_is_present(f, TAG_INERT)) {
                if (plainList && f->tag == TAG_PLUS) {
                    // The plain linear sum's list, worked out above.
                    alg_delete(f);
                    // The list now belongs to lists, and clearing plainList keeps the guard from
                    // freeing it again.
                    lists = alg_create_unary(TAG_LIST, plainList);
                    plainList = nullptr;
                } else {
                    lists = alg_create_unary(TAG_LIST, alg_coefficient_list(f, ks->first));
                }
            } else {
                lists = alg_factor_x_cl(f, ks->first);
            }
            if (lists->tag == TAG_LIST)
                sv_place_factor_lists(lists, ks->first, x, den, usedFormula, realMode, solutions, kernel_eqs);
            else
                alg_delete(lists);
        }
        alg_delete(ks);
    }
    alg_delete(factors);
    alg_delete(den);
}

// Consumes eq, an equation or an expression to be zero, and borrows x. Null and errors come
// straight back; otherwise the answers gathered from all rounds are returned after evaluation.
alg_expr_node* alg_solve(alg_expr_node* eq, const alg_expr_node* x) {
    if (!eq) return nullptr;
    if (eq->tag == TAG_EQUAL) eq = alg_equation_to_expression(eq);
    if (!eq || eq->tag == TAG_ERROR) return eq;
    if (!solve_cleanup_active() && !alg_get_graph_calc_ok() && alg_type_is_present(eq, TAG_INFINITY) &&
        !alg_type_is_present(eq, TAG_PIECEWISE))
        return alg_make_error_expression(eq, 251);
    if (!alg_is_present(x, eq) && eq->tag >= TAG_RATIONAL) {
        // Without x the equation holds for every x or for none. A value that is zero numerically
        // is replaced by an exact 0, which alg_poly_solve turns into x = x.
        if (sv_is_numeric_zero_approx(eq)) {
            alg_delete(eq);
            eq = alg_zero();
        } else {
            eq = alg_evaluate(alg_uninertify_FIXED_noeval(alg_remove_inert_no_reeval(alg_simplify(eq))));
        }
    }
    int nonpolynomial = alg_is_polynomial(eq, x) ? 0 : 1;
    // The queue takes over eq and solving consumes it, so a copy is kept for checking the answers
    // against the original equation.
    alg_expr_node* input = alg_copy(eq);
    alg_expr_node* pending = alg_create_unary(TAG_LIST, eq);
    alg_expr_node* solutions = sv_empty_list();
    alg_expr_node* kernelEquations = sv_empty_list();
    alg_expr_node* reductions = sv_empty_list();
    alg_expr_node* conditions = sv_empty_list();
    // pass counts the finished rounds, and previous is the number of answers at the end of the
    // last one. stale counts reductions after which that number had not changed;
    // alg_reduce_transcendentals gets stale - 3, which starts at -3 and reaches 0 after three of
    // them.
    int pass = 0, stale = 0, previous = 0;
    for (;;) {
        CASBreakCheck0();
        bool idle = true;
        // Pending equations go first, because solving them is what fills the reductions and kernel
        // equations handled below.
        while (pending->count) {
            alg_poly_solve(alg_list_pop(pending), x, &solutions, &kernelEquations, &reductions, &conditions, pass);
            idle = false;
        }
        while (reductions->count) {
            alg_reduce_transcendentals(alg_list_pop(reductions), x, &solutions, &pending, &nonpolynomial, stale - 3,
                                       &conditions, pass);
            if (solutions->count == previous) ++stale;
            idle = false;
        }
        // idle need not be cleared here: the loop can end only in the other branch, when a round
        // met no pending equation, no reduction and no kernel equation. New pending equations are
        // taken up in the next round.
        if (kernelEquations->count) {
            while (kernelEquations->count)
                alg_solve_linear_transcendental(alg_list_pop(kernelEquations), x, &solutions, &pending, &conditions,
                                                &nonpolynomial);
        } else if (idle) {
            break;
        }
        previous = solutions->count;
        ++pass;
    }
    alg_delete(pending);
    alg_delete(kernelEquations);
    alg_delete(reductions);
    {
        // The cleanup flag is on only inside this block and then gets its earlier value back, so
        // nested solving keeps the outer setting. While it is on, alg_solve does not refuse
        // infinities.
        const int cleanup = solve_cleanup_active();
        ScopedRestore back([cleanup] { set_solve_cleanup_active(cleanup); });
        set_solve_cleanup_active(1);
        // Unlike the cleanup flag, this setting outlasts the block: it holds through the answer
        // check and the last evaluation until alg_clear_skip_simp.
        alg_set_skip_simp(1);
        solutions = alg_remove_doubles(alg_make_pretty_AND(solutions));
    }
    solutions = alg_uninertify_FIXED_noeval(solutions);
    // Transforming a nonpolynomial equation can add false roots, as squaring sqrt(x) = -1 gives x
    // = 1; real mode has factored with complex results on; and conditions limit the parameters. In
    // each case the answers are checked, and input and conditions are handed over instead of being
    // freed here.
    if (nonpolynomial || !get_complex_result_ok() || conditions->count) {
        solutions = alg_check_answers(input, x, solutions, conditions, nonpolynomial);
    } else {
        alg_delete(input);
        alg_delete(conditions);
    }
    if (solutions->tag == TAG_LIST && solutions->count && x->tag != TAG_CONSTN)
        solutions = alg_reset_constn(solutions, 1);
    solutions = alg_evaluate(solutions);
    alg_clear_skip_simp();
    return solutions;
}
