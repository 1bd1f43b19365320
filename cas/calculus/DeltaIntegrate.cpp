/*
 * Finds antiderivatives of integrands that hold one Dirac delta by turning it into a Heaviside
 * step. The integrand is split into a cofactor f and the delta p; the coefficient lists of f and
 * of p's argument then choose between a direct step, a lowered derivative order, the value of f at
 * a single pulse, and an expansion over real roots whose terms are integrated one by one. f and p
 * stay alive until the outcome is certain, so that a refusal can multiply them back together.
 */
#include "cas/calculus/DeltaIntegrate.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/calculus/CoefficientListTests.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/DiracDelta.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"

namespace {

// An argument of higher degree comes back unexpanded from alg_delta_expand_top, and
// alg_delta_integrate takes the unchanged delta as a refusal.
constexpr int kLargestExpandedDegree = 10;

// Complex intermediate values allowed for the duration of a root search.
class ComplexResults {
public:
    // Tying the setting to a scope puts the caller's value back on every return, early refusals
    // included.
    ComplexResults() : saved_(get_complex_result_ok()) { set_complex_result_ok(1); }
    ~ComplexResults() { set_complex_result_ok(saved_); }
    ComplexResults(const ComplexResults&) = delete;
    ComplexResults& operator=(const ComplexResults&) = delete;

private:
    int saved_;
};

// Null counts as having no value too, and an infinity or undefined part buried anywhere in the
// tree is enough.
bool di_is_error_or_infinite(const alg_expr_node* v) {
    return !v || v->tag == TAG_ERROR || v->tag == TAG_UNDEFINED || alg_type_is_present(v, TAG_ERROR) ||
           alg_type_is_present(v, TAG_INFINITY) || v->tag == TAG_INFINITY || alg_type_is_present(v, TAG_UNDEFINED);
}

// Reads the first pair only, so the list has to start with the highest power: 3*x^2+1, held as
// {2,3} and {0,1}, gives 2. An empty or absent list gives 0, an exponent that is no integer gives
// -1.
int di_list_degree(const alg_expr_node* list) {
    if (!list || list->tag != TAG_LIST || list->count == 0) return 0;
    const alg_expr_node* e = list->first->first;
    return e->tag == TAG_INTEGER ? alg_number(e) : -1;
}

bool di_list_has_symbol(const alg_expr_node* list) { return alg_type_is_present(list, TAG_SYMBOL); }

alg_expr_node* di_times(alg_expr_node* a, alg_expr_node* b) { return alg_expression_times_expression(a, b); }

// One term holding a linear delta integrated against f: the delta becomes
// the step of the same argument and f is taken at the pulse. Null when f
// has no value there.
alg_expr_node* alg_delta_create_integral_for_factor(alg_expr_node* t, const alg_expr_node* f, const alg_expr_node* x) {
    // For t = 5*delta(x-3) and f = x^2 the loop leaves others = 5, the list gives a = 1 and b =
    // -3, the pulse lies at x0 = 3, f is 9 there and the result is 45*heaviside(x-3). t is
    // consumed on every path, while f is only read.
    alg_expr_node* d = nullptr;
    alg_expr_node* others = alg_one();
    const bool product = t->tag == TAG_TIMES;
    if (t->tag == TAG_DELTA) {
        d = t;
    } else if (t->tag == TAG_TIMES) {
        alg_expr_node* kept = alg_create_tagged(TAG_TIMES, 0);
        while (t->count > 0) {
            alg_expr_node* op = alg_list_pop(t);
            if (!d && op->tag == TAG_DELTA) d = op;
            else alg_append(kept, op);
        }
        alg_delete(t);
        alg_delete(others);
        others = alg_evaluate(reduce_sum_product_list(kept));
    }
    if (!d) {
        if (!product) alg_delete(t);
        alg_delete(others);
        return nullptr;
    }
    alg_expr_node* list = nullptr;
    {
        // The block closes before the substitution below, so f is evaluated at the pulse under the
        // caller's own complex setting.
        ComplexResults complex;
        list = alg_coefficient_list(alg_copy(d->first), x);
    }
    if (!alg_cl_is_valid_polynomial(list, x) || !alg_cl_is_linear(list)) {
        alg_delete(list);
        alg_delete(d);
        alg_delete(others);
        return nullptr;
    }
    alg_expr_node* a = alg_copy(alg_operand(list->first, 2));
    // A linear argument with a single pair has no constant term: b is 0 and the pulse sits at 0.
    alg_expr_node* b = list->count == 2 ? alg_copy(alg_operand(alg_operand(list, 2), 2)) : alg_zero();
    alg_delete(list);
    alg_expr_node* x0 = alg_expression_divided_by_expression(di_times(alg_minus_one(), b), a);
    alg_expr_node* value = alg_copy(f);
    alg_safe_subst_and_eval(&value, x, x0);
    alg_delete(x0);
    if (di_is_error_or_infinite(value)) {
        alg_delete(value);
        alg_delete(d);
        alg_delete(others);
        return nullptr;
    }
    alg_expr_node* step = alg_evaluate(alg_create_unary(TAG_HEAVISIDE, alg_extract_first(d)));
    return di_times(di_times(value, others), step);
}

// Every term of a sum of linear deltas (or the one term) against f.
alg_expr_node* alg_delta_integrate_expanded_delta(alg_expr_node* e, const alg_expr_node* f, const alg_expr_node* x) {
    if (e->tag != TAG_PLUS) return alg_delta_create_integral_for_factor(e, f, x);
    alg_expr_node* sum = alg_zero();
    while (e->count > 0) {
        alg_expr_node* r = alg_delta_create_integral_for_factor(alg_list_pop(e), f, x);
        // One term without a value discards the whole sum, since the steps of the others alone
        // would leave out a pulse.
        if (!r) {
            alg_delete(sum);
            alg_delete(e);
            return nullptr;
        }
        sum = alg_expression_plus_expression(sum, r);
    }
    alg_delete(e);
    return sum;
}

} // namespace

// For delta(x^2-4) the roots are 2 and -2 and u' = 2*x has the slopes 4 and -4, so the sum is
// delta(x-2)/4 + delta(x+2)/4.
alg_expr_node* alg_delta_expand(alg_expr_node* delta, const alg_expr_node* x) {
    ComplexResults complex;
    // u points into delta, which therefore stays whole until the end; a refusal hands that same
    // node back.
    const alg_expr_node* u = delta->first;
    alg_expr_node* solutions = alg_evaluate(alg_create_binary(TAG_SOLVE, alg_copy(u), alg_copy(x)));
    if (!solutions || solutions->tag != TAG_LIST) {
        alg_delete(solutions);
        return delta;
    }
    alg_expr_node* du = alg_derivative(alg_copy(u), x);
    alg_expr_node* sum = alg_zero();
    int kept = 0;
    bool refused = false;
    for (int i = 1; i <= solutions->count && !refused; ++i) {
        const alg_expr_node* s = alg_operand(solutions, i);
        // A delta has no pulse at a complex root, so such a root is passed over rather than
        // refused: x^4-1 keeps only 1 and -1.
        if (s->tag == TAG_COMPLEX || alg_type_is_present(s, TAG_COMPLEX) || alg_type_is_present(s, TAG_IMAGINARY))
            continue;
        if (s->tag != TAG_EQUAL || s->count != 2 || !alg_are_same(s->first, x)) {
            refused = true;
            break;
        }
        const alg_expr_node* r = alg_operand(s, 2);
        alg_expr_node* slope = alg_copy(du);
        alg_simple_subst_and_eval(&slope, x, r);
        if (alg_is_numeric_zero(slope) || di_is_error_or_infinite(slope)) {
            // A multiple root: the delta has no expansion there.
            alg_delete(slope);
            refused = true;
            break;
        }
        ++kept;
        alg_expr_node* step = alg_evaluate(
            alg_create_unary(TAG_DELTA, alg_expression_minus_expression(alg_copy(x), alg_copy(r))));
        sum = alg_expression_plus_expression(
            sum, alg_expression_divided_by_expression(step, alg_apply_unary_tag(TAG_ABS, slope)));
    }
    alg_delete(du);
    alg_delete(solutions);
    if (refused) {
        alg_delete(sum);
        return delta;
    }
    if (kept == 0) {
        // No real root: the delta vanishes everywhere.
        alg_delete(sum);
        alg_delete(delta);
        return alg_zero();
    }
    // Roots were kept, yet the sum folded to 0. Callers read a 0 as a delta without real roots, so
    // the delta itself is returned instead.
    if (alg_is_numeric_zero(sum)) {
        alg_delete(sum);
        return delta;
    }
    alg_delete(delta);
    return sum;
}

alg_expr_node* alg_delta_expand_top(alg_expr_node* delta, const alg_expr_node* x) {
    if (!delta || delta->tag != TAG_DELTA) return delta;
    // A nonzero second operand is the order of a derivative of delta, to which the expansion over
    // simple roots does not apply.
    if (delta->count >= 2 && !alg_is_numeric_zero(alg_operand(delta, 2))) return delta;
    alg_expr_node* list = alg_coefficient_list(alg_copy(delta->first), x);
    const int degree = di_list_degree(list);
    const bool expand = alg_cl_is_valid_polynomial(list, x) && !alg_cl_is_linear(list) && degree >= 2 &&
                        degree <= kLargestExpandedDegree;
    alg_delete(list);
    return expand ? alg_delta_expand(delta, x) : delta;
}

alg_expr_node* alg_delta_integrate(alg_expr_node* g, const alg_expr_node* x, int* status) {
    *status = 1;
    CASBreakCheck0();
    // Counts operands, not deltas, and does so for sums as well as products: delta(x) + delta(x-1)
    // is refused here, before anything is taken apart.
    if (!alg_is_leaf(g) && g->tag != TAG_DELTA && g->tag != TAG_PI && g->tag != TAG_E) {
        int holding = 0;
        for (int i = 1; i <= g->count; ++i)
            if (alg_type_is_present(alg_operand(g, i), TAG_DELTA)) ++holding;
        if (holding >= 2) {
            *status = 0;
            return g;
        }
    }
    alg_expr_node* p = g;
    alg_expr_node* f = alg_delta_extract_f_times_delta_function(&p);
    // Needs f and p both intact, and leaves the coefficient lists alone, so each caller further
    // down frees those first.
    auto refuse = [&]() {
        *status = 0;
        return di_times(f, p);
    };
    if (p->tag != TAG_DELTA) return refuse();
    alg_expr_node* fList = alg_coefficient_list(alg_copy(f), x);
    alg_expr_node* wList = alg_coefficient_list(alg_copy(p->first), x);
    const bool fPoly = alg_cl_is_valid_polynomial(fList, x);
    const bool wPoly = alg_cl_is_valid_polynomial(wList, x);
    const int fDegree = di_list_degree(fList);
    const int wDegree = di_list_degree(wList);
    // x^(m-1)·delta(a·x^m + b) integrates to heaviside(a·x^m + b)/(m·a); only
    // a lone power of x qualifies, other polynomials go through the roots.
    if (p->count == 1 && wPoly && fPoly && wList->count >= 1 && wList->count <= 2 && fList->count == 1 &&
        (wList->count == 1 || alg_is_numeric_zero(alg_operand(wList, 2)->first)) && wDegree == fDegree + 1) {
        // With 3*x*delta(x^2-4) the degrees are 1 and 2, c = 3 and a = 1, which gives
        // 3*heaviside(x^2-4)/2. A constant f beside a linear argument lands here as well, with
        // degrees 0 and 1.
        alg_expr_node* c = alg_copy(alg_operand(fList->first, 2));
        alg_expr_node* a = alg_copy(alg_operand(wList->first, 2));
        alg_delete(fList);
        alg_delete(wList);
        // The node can be retagged in place because its count is 1: the argument is its sole
        // operand, with no order left behind it.
        p->tag = TAG_HEAVISIDE;
        alg_expr_node* step = alg_evaluate(p);
        alg_delete(f);
        return di_times(alg_expression_divided_by_expression(
                            c, di_times(alg_from_short(static_cast<int16_t>(wDegree)), a)),
                        step);
    }
    alg_delete(fList);
    const bool fHasX = alg_is_present(x, f);
    if (p->count >= 2) {
        // A derivative of delta: the order drops by one when f is a number
        // times symbols other than x and the argument is linear.
        alg_expr_node* order = alg_operand(p, 2);
        *status = 0;
        // 3 times the second derivative of delta(x-1) becomes 3 times the first. An order that is
        // 0 or holds a symbol keeps status 0, and the product is returned as it stands.
        if (!fHasX && !alg_is_numeric_zero(order) && !alg_type_is_present(order, TAG_SYMBOL) &&
            order->tag != TAG_SYMBOL && wPoly && alg_cl_is_linear(wList)) {
            // The pop takes the order out of p and the subtraction consumes it, so the pointer
            // named order must not be used from here on.
            alg_expr_node* lower = alg_expression_minus_expression(alg_list_pop_last(p), alg_one());
            p = alg_delta_create_derivative(p, lower);
            *status = 1;
        }
        alg_delete(wList);
        return di_times(f, p);
    }
    if ((fHasX && !fPoly) || !wPoly) {
        alg_delete(wList);
        return refuse();
    }
    alg_expr_node* result = nullptr;
    if (alg_cl_is_linear(wList)) {
        alg_delete(wList);
        // Works on a copy of p, because a null result still has to be refused with the original.
        result = alg_delta_create_integral_for_factor(alg_copy(p), f, x);
    } else if (!di_list_has_symbol(wList)) {
        alg_delete(wList);
        alg_expr_node* e = alg_delta_expand_top(alg_copy(p), x);
        // Equality with p is the sign that nothing was expanded; going on would integrate a delta
        // whose argument is not linear.
        if (alg_compare(e, p) == 0) {
            alg_delete(e);
            return refuse();
        }
        if (alg_is_numeric_zero(e)) {
            // No real root: the integrand vanishes.
            result = e;
        } else {
            // For x^2*delta(x^2-4) the terms are delta(x-2)/4 and delta(x+2)/4, f is 4 at both
            // pulses, and the result is heaviside(x-2) + heaviside(x+2).
            result = alg_delta_integrate_expanded_delta(e, f, x);
        }
    } else {
        // With symbols among the coefficients, as in x^2-c, which roots are real would depend on
        // their values.
        alg_delete(wList);
        return refuse();
    }
    if (!result) return refuse();
    alg_delete(f);
    alg_delete(p);
    return result;
}

int alg_has_delta_and_can_be_integrated(alg_expr_node** g, alg_expr_node** rest, const alg_expr_node* x) {
    if (!*g || !alg_type_is_present(*g, TAG_DELTA) || (*g)->tag == TAG_DIFF || alg_type_is_present(*g, TAG_DIFF))
        return 0;
    if ((*g)->tag != TAG_DELTA && !alg_type_is_present(*g, TAG_DELTA)) return 0;
    int status = 0;
    // Runs on a copy, since the integration consumes its argument and may rearrange it even when
    // it fails; the caller's *g has to survive that. *rest is purely an output: whatever it
    // pointed to before is overwritten, not freed.
    alg_expr_node* r = alg_delta_integrate(alg_copy(*g), x, &status);
    if (!status) {
        alg_delete(r);
        return 0;
    }
    alg_delete(*g);
    *g = r;
    *rest = alg_zero();
    return 1;
}
