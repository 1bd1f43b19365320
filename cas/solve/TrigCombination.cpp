/*
 * Rewrites a trigonometric expression so that it depends on fewer different kernels, the entries
 * that alg_var_list reports, which leaves an equation in x easier to solve. try_combine_trig
 * drives the work: it first factors over a common denominator, then tries expansion and
 * collection, then pulls cos or cosh factors out, and last applies sum-to-product and arctangent
 * identities. Candidates are built from copies and the current expression is replaced only when a
 * candidate passes its test, so a failed attempt leaves it as it was. The rewriting functions
 * consume the expression they are given and return either it or its replacement, while x stays
 * borrowed.
 */
#include "cas/solve/TrigCombination.h"

#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/Simplify.h"
#include "cas/algebra/TrigCollect.h"
#include "cas/algebra/TrigExpand.h"
#include "cas/algebra/TrigSimplify.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/FactorDriver.h"
#include "cas/solve/LinearSystems.h"
#include "cas/solve/VarList.h"
#include "cas/solve/OperandVectors.h"

namespace {

using opvec::Items;

// Expansion and collection retries only on expressions this small.
constexpr int kCombineRetryNodes = 99;
// A cos factored out may make the weight grow this much.
constexpr int kCosFactorSlack = 5;
// Restarts of the factoring walk; each accepted change restarts it.
constexpr int kWalkRestarts = 16;

int tc_kernel_count(const alg_expr_node* e) {
    alg_expr_node* v = alg_var_list(e);
    const int n = v->count;
    alg_delete(v);
    return n;
}

// A product is measured by its worst factor, because its zeros can be sought factor by factor.
// sin(x)*(cos(x) + 1) has two kernels in all but counts as 1 here.
int tc_product_kernel_count(const alg_expr_node* e) {
    if (e->tag != TAG_TIMES) return tc_kernel_count(e);
    int most = 0;
    for (alg_expr_node* f : opvec::operands(e)) {
        const int n = tc_kernel_count(f);
        if (n > most) most = n;
    }
    return most;
}

bool tc_has_trig(const alg_expr_node* e) { return alg_type_is_present3(e, TAG_SIN, TAG_COS, TAG_TAN); }
bool tc_has_any_trig(const alg_expr_node* e) {
    return tc_has_trig(e) || alg_type_is_present3(e, TAG_SINH, TAG_COSH, TAG_TANH);
}
bool tc_is_error(const alg_expr_node* e) { return e->tag == TAG_ERROR; }

// Takes over u. The node is evaluated, so for special arguments the result need not carry the
// given tag any more.
alg_expr_node* tc_func(uint8_t tag, alg_expr_node* u) {
    alg_expr_node* n = alg_create_tagged(tag, 0);
    alg_append(n, u);
    return alg_evaluate(n);
}

bool tc_member(const alg_expr_node* list, const alg_expr_node* e) {
    for (alg_expr_node* i : opvec::operands(list))
        if (alg_are_same(i, e)) return true;
    return false;
}

// A term as (sign, function node): -1*f(u) gives -1 and f(u).
const alg_expr_node* tc_signed_function(const alg_expr_node* t, int* sign) {
    *sign = 1;
    if (t->tag == TAG_TIMES && t->count == 2 && alg_is_numeric_minus_one(t->first)) {
        *sign = -1;
        return t->rest->operand;
    }
    return t;
}

// The linearity test works on a list of variables, so x is wrapped in a temporary list of one.
bool tc_linear_in(const alg_expr_node* u, const alg_expr_node* x) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    alg_append(list, alg_copy(x));
    const int linear = alg_is_linear_in_vars(u, list);
    alg_delete(list);
    return linear;
}

int tc_count_trig_kinds(const alg_expr_node* e) {
    return (alg_type_is_present(e, TAG_SIN) ? 1 : 0) + (alg_type_is_present(e, TAG_COS) ? 1 : 0) +
           (alg_type_is_present(e, TAG_TAN) ? 1 : 0);
}

// One retry of step 5: t replaces e when it is simpler by kernels.
alg_expr_node* tc_retry(alg_expr_node* e, alg_expr_node* t) {
    // Both e and t are owned here: one is returned and the other freed on each path.
    if (tc_is_error(t)) {
        alg_delete(t);
        return e;
    }
    bool take;
    if (tc_has_trig(t)) {
        const int kt = tc_kernel_count(t);
        const int ke = tc_kernel_count(e);
        take = kt < ke;
        // With one kernel on each side the smaller kernel wins, so a form in sin(x) is preferred
        // to one in sin(2*x).
        if (!take && kt == 1 && ke == 1) {
            alg_expr_node* vt = alg_var_list(t);
            alg_expr_node* ve = alg_var_list(e);
            take = alg_nodecount(vt) < alg_nodecount(ve);
            alg_delete(vt);
            alg_delete(ve);
        }
    } else {
        // A form free of sin, cos and tan is taken at once, unless it brings in a complex number
        // that e did not have.
        take = !(alg_type_is_present(t, TAG_COMPLEX) && !alg_type_is_present(e, TAG_COMPLEX));
    }
    if (take) {
        alg_delete(e);
        return t;
    }
    alg_delete(t);
    return e;
}

} // namespace

int alg_check_simpl_trig(const alg_expr_node* e, const alg_expr_node* f, int* count_out) {
    *count_out = tc_product_kernel_count(f);
    return *count_out < tc_product_kernel_count(e);
}

// c must be a cos node, whose argument is reused for the matching sin. The first pass replaces
// cos^2 by 1 - sin^2 and the second sin^2 by 1 - cos^2, each starting from the original e. For
// cos(u)^2 + sin(u) the first pass leaves sin(u) alone, so the count drops from 2 to 1 and the
// result is taken. When neither pass helps, e comes back unchanged, which the caller detects by
// comparing.
alg_expr_node* alg_try_to_simple_square_sin_cos(alg_expr_node* e, const alg_expr_node* c, const alg_expr_node* V) {
    (void)V;
    const int before = tc_kernel_count(e);
    alg_expr_node* s = tc_func(TAG_SIN, alg_copy(c->first));
    for (int pass = 0; pass < 2; ++pass) {
        const alg_expr_node* k = pass == 0 ? c : s;
        const alg_expr_node* other = pass == 0 ? s : c;
        alg_expr_node* square = alg_expression_to_power(alg_copy(k), alg_from_long(2));
        alg_expr_node* with = alg_expression_minus_expression(alg_one(), alg_expression_to_power(alg_copy(other), alg_from_long(2)));
        alg_expr_node* t = alg_copy(e);
        alg_simple_subst_and_eval(&t, square, with);
        alg_delete(square);
        alg_delete(with);
        if (tc_kernel_count(t) < before) {
            alg_delete(s);
            alg_delete(e);
            return t;
        }
        alg_delete(t);
    }
    alg_delete(s);
    return e;
}

// Turns a sum or difference of two sines, or of two cosines, into a product: sin(3*x) + sin(x)
// becomes 2*sin(2*x)*cos(x). Both arguments must be linear in x and the coefficients must be 1 or
// -1; anything else returns e untouched.
alg_expr_node* alg_try_combine_trig_additional_sin_plus_sin(alg_expr_node* e, const alg_expr_node* x) {
    if (e->tag != TAG_PLUS || e->count != 2 || !alg_type_is_present2(e, TAG_SIN, TAG_COS)) return e;
    bool negated = false;
    alg_expr_node* s = alg_copy(e);
    if (s->first->tag == TAG_TIMES && alg_is_numeric_minus_one(s->first->first)) {
        // A leading minus is moved out so that the first term is positive, which the table of
        // cases below relies on. The sign is remembered in negated and put back in the product.
        s = alg_distribute(alg_minus_one(), s);
        negated = true;
        if (s->tag != TAG_PLUS || s->count != 2) {
            alg_delete(s);
            return e;
        }
    }
    int sa = 1;
    int sb = 1;
    const alg_expr_node* fa = tc_signed_function(s->first, &sa);
    const alg_expr_node* fb = tc_signed_function(s->rest->operand, &sb);
    const bool known = sa == 1 && (fa->tag == TAG_SIN || fa->tag == TAG_COS) && fb->tag == fa->tag && fa->count == 1 &&
                       fb->count == 1 && tc_linear_in(fa->first, x) && tc_linear_in(fb->first, x);
    if (!known) {
        alg_delete(s);
        return e;
    }
    // A and B point into s, so s has to outlive the two half-angle expressions built from them.
    const alg_expr_node* A = fa->first;
    const alg_expr_node* B = fb->first;
    alg_expr_node* half_sum = alg_expression_divided_by_expression(alg_expression_plus_expression(alg_copy(A), alg_copy(B)), alg_from_long(2));
    alg_expr_node* half_diff = alg_expression_divided_by_expression(alg_expression_minus_expression(alg_copy(A), alg_copy(B)), alg_from_long(2));
    uint8_t first;
    uint8_t second;
    // The tags follow the identities: sin + sin gives sin*cos, sin - sin gives cos*sin, cos + cos
    // gives cos*cos and cos - cos gives sin*sin, with the half sum always in the first function.
    if (fa->tag == TAG_SIN) {
        first = sb == 1 ? TAG_SIN : TAG_COS;
        second = sb == 1 ? TAG_COS : TAG_SIN;
    } else {
        first = sb == 1 ? TAG_COS : TAG_SIN;
        second = sb == 1 ? TAG_COS : TAG_SIN;
    }
    // cos A - cos B = -2 sin((A+B)/2) sin((A-B)/2).
    const bool minus = negated != (fa->tag == TAG_COS && sb == -1);
    // The two possible sign changes cancel when both occur. For -1*cos(3*x) + cos(x) the negated
    // form is cos(3*x) - cos(x), whose identity has -2, so the result is 2*sin(2*x)*sin(x).
    alg_expr_node* product = alg_expression_times_expression(
        alg_from_long(minus ? -2 : 2),
        alg_expression_times_expression(tc_func(first, half_sum), tc_func(second, half_diff)));
    alg_delete(s);
    alg_delete(e);
    return product;
}

// Joins two inverse functions into one arctan, using tan(a - b) = (t - 1/t)/2 when tan(a) = t and
// tan(b) = 1/t. For arctan(2) - arctan(1/2), t is 2 and the result is arctan(3/4).
alg_expr_node* alg_try_combine_trig_additional_arctan_plus_arctan(alg_expr_node* e) {
    if (e->tag != TAG_PLUS) return e;
    Items terms = opvec::operands(e);
    alg_expr_node* c = nullptr;
    // A numeric constant is accepted only as the first of three terms; it is set aside and added
    // back at the end. The entries of terms, and c with them, belong to e.
    if (terms.size() == 3 && alg_is_non_complex_number2(terms[0])) {
        c = terms[0];
        terms.erase(terms.begin());
    } else if (terms.size() != 2) {
        return e;
    }
    bool negated = false;
    alg_expr_node* first = alg_copy(terms[0]);
    alg_expr_node* second = alg_copy(terms[1]);
    if (first->tag == TAG_TIMES && alg_is_numeric_minus_one(first->first)) {
        // Both terms change sign together, so the sum is exactly negated and the final factor -1
        // restores it.
        first = alg_distribute(alg_minus_one(), first);
        second = alg_distribute(alg_minus_one(), second);
        negated = true;
    }
    int s1 = 1;
    int s2 = 1;
    const alg_expr_node* f1 = tc_signed_function(first, &s1);
    const alg_expr_node* f2 = tc_signed_function(second, &s2);
    // Either order of the two terms.
    if (s1 == -1 && s2 == 1) std::swap(f1, f2), std::swap(s1, s2);
    alg_expr_node* t = nullptr;
    if (s1 == 1 && s2 == -1 && f1->count == 1 && f2->count == 1) {
        if (f1->tag == TAG_ARCTAN && f2->tag == TAG_ARCTAN) {
            // The product is expanded so that reciprocal arguments written as sums are seen too:
            // (sqrt(2) + 1)*(sqrt(2) - 1) becomes 1 only after expansion.
            alg_expr_node* uv = alg_expand(alg_expression_times_expression(alg_copy(f1->first), alg_copy(f2->first)));
            if (alg_is_numeric_one(uv)) t = alg_copy(f1->first);
            alg_delete(uv);
        } else if (f1->tag == TAG_ARCSIN && f2->tag == TAG_ARCCOS && alg_are_same(f1->first, f2->first)) {
            const alg_expr_node* u = f1->first;
            // This is tan(arcsin(u)) = u/sqrt(1 - u^2), with the square root written as the power
            // 1/2.
            t = alg_expression_divided_by_expression(
                alg_copy(u), alg_expression_to_power(alg_expression_minus_expression(alg_one(), alg_expression_to_power(alg_copy(u), alg_from_long(2))),
                                                     alg_evaluate(create_divide(alg_one(), alg_from_long(2)))));
        }
    }
    alg_delete(first);
    alg_delete(second);
    if (!t) return e;
    alg_expr_node* arg = alg_expression_divided_by_expression(
        alg_expression_minus_expression(alg_copy(t), alg_expression_divided_by_expression(alg_one(), alg_copy(t))), alg_from_long(2));
    alg_delete(t);
    alg_expr_node* r = alg_create_tagged(TAG_ARCTAN, 0);
    alg_append(r, arg);
    if (negated) r = alg_create_binary(TAG_TIMES, alg_minus_one(), r);
    // The constant is copied before e is freed, because c still points into e.
    if (c) r = alg_create_binary(TAG_PLUS, alg_copy(c), r);
    alg_delete(e);
    return r;
}

// The arctangent step runs only if the first step left a sum, since a successful first step
// returns a product. For a product the same two steps are applied to each factor separately, and
// the factors are joined in a new product that is not evaluated here.
alg_expr_node* alg_try_combine_trig_additional(alg_expr_node* e, const alg_expr_node* x) {
    const bool relevant = alg_type_is_present3(e, TAG_ARCSIN, TAG_ARCCOS, TAG_ARCTAN) || alg_type_is_present2(e, TAG_SIN, TAG_COS);
    if (!relevant) return e;
    if (e->tag == TAG_PLUS) {
        e = alg_try_combine_trig_additional_sin_plus_sin(e, x);
        if (e->tag == TAG_PLUS) e = alg_try_combine_trig_additional_arctan_plus_arctan(e);
        return e;
    }
    if (e->tag == TAG_TIMES) {
        alg_expr_node* product = alg_create_tagged(TAG_TIMES, 0);
        for (alg_expr_node* f : opvec::operands(e)) {
            alg_expr_node* g = alg_try_combine_trig_additional_sin_plus_sin(alg_copy(f), x);
            if (g->tag == TAG_PLUS) g = alg_try_combine_trig_additional_arctan_plus_arctan(g);
            alg_append(product, g);
        }
        alg_delete(e);
        return product;
    }
    return e;
}

// e is consumed. An expression with a single kernel is returned at once, before even the final
// identities are tried.
alg_expr_node* try_combine_trig(alg_expr_node* e, const alg_expr_node* x) {
    if (tc_kernel_count(e) == 1) return e;
    bool skipExpansion = false;
    alg_expr_node* c = alg_comden_recursive(alg_copy(e));
    if (!tc_is_error(c)) {
        alg_expr_node* num = nullptr;
        alg_expr_node* den = nullptr;
        alg_extract_numerator_denominator(c, &num, &den);
        num = alg_factor(num);
        int count = 0;
        // The early exit needs a numerator in which no factor has more than one kernel, and a gain
        // over e. sin(x)*cos(x) + sin(x) counts 2, but its factored form sin(x)*(cos(x) + 1)
        // counts 1, so it is returned over den.
        if (alg_check_simpl_trig(e, num, &count) && count == 1) {
            alg_delete(e);
            return alg_expression_divided_by_expression(num, den);
        }
        // With a trigonometric or hyperbolic function in the denominator, the expansion and
        // collection below are skipped and the work goes on from the unchanged e.
        skipExpansion = tc_has_any_trig(den);
        alg_delete(num);
        alg_delete(den);
    } else {
        alg_delete(c);
    }
    if (!skipExpansion) {
        // Collection starts from whatever expansion left in e. Each result must lower the kernel
        // count strictly, and a count of 1 ends the work.
        for (int step = 0; step < 2; ++step) {
            alg_expr_node* t = step == 0 ? trig_expand(alg_copy(e)) : trig_combine(alg_copy(e));
            if (!tc_is_error(t) && tc_kernel_count(t) < tc_kernel_count(e)) {
                alg_delete(e);
                e = t;
                if (tc_kernel_count(e) == 1) return e;
            } else {
                alg_delete(t);
            }
        }
    }
    // Factoring a cos or cosh out, restarting after every accepted change.
    for (int restart = 0; restart < kWalkRestarts; ++restart) {
        // The weight and the kernel list describe the current e, so both are computed again after
        // each accepted change.
        const int w = alg_weighted_nodecount(e);
        alg_expr_node* V = alg_var_list(e);
        bool changed = false;
        for (alg_expr_node* k : opvec::operands(V)) {
            if (k->count != 1) continue;
            alg_expr_node* candidate = nullptr;
            if (k->tag == TAG_SINH) {
                alg_expr_node* ch = tc_func(TAG_COSH, alg_copy(k->first));
                // cosh is pulled out only if it already occurs as a kernel and depends on x;
                // otherwise the rewrite would add a new kernel or a factor of no use in solving
                // for x.
                if (tc_member(V, ch) && alg_is_present(x, ch)) {
                    candidate = alg_expression_times_expression(
                        alg_copy(ch), alg_simplify_trig(alg_expand(alg_expression_divided_by_expression(alg_copy(e), alg_copy(ch)))));
                    // Multiplying back may fold cosh into the sum again. The candidate counts as a
                    // gain only if cosh is still one of the first two factors, which leaves room
                    // for a numeric coefficient in front.
                    const bool gained = !(candidate->tag == TAG_TIMES &&
                                          (alg_are_same(candidate->first, ch) ||
                                           (candidate->count > 1 && alg_are_same(candidate->rest->operand, ch))));
                    if (alg_weighted_nodecount(candidate) > w || !gained) {
                        alg_delete(candidate);
                        candidate = nullptr;
                    }
                }
                alg_delete(ch);
            } else if (k->tag == TAG_SIN) {
                alg_expr_node* co = tc_func(TAG_COS, alg_copy(k->first));
                if (tc_member(V, co) && alg_is_present(x, co)) {
                    // Replacing a square is tried first and needs no weight test, as it has
                    // already lowered the kernel count. Only when it changes nothing is cos
                    // divided out, and that form may be heavier than e by at most kCosFactorSlack.
                    alg_expr_node* squared = alg_try_to_simple_square_sin_cos(alg_copy(e), co, V);
                    if (!alg_are_same(squared, e)) {
                        candidate = squared;
                    } else {
                        alg_delete(squared);
                        candidate = alg_expression_times_expression(
                            alg_copy(co), alg_simplify_trig(alg_expand(alg_expression_divided_by_expression(alg_copy(e), alg_copy(co)))));
                        if (alg_weighted_nodecount(candidate) > w + kCosFactorSlack) {
                            alg_delete(candidate);
                            candidate = nullptr;
                        }
                    }
                }
                alg_delete(co);
            }
            // A candidate equal to e is not a change; accepting it would use up the restarts
            // without progress.
            if (candidate && !alg_are_same(candidate, e)) {
                alg_delete(e);
                e = candidate;
                changed = true;
                // V still lists the kernels of the old e, so the walk must not go on with it.
                break;
            }
            if (candidate) alg_delete(candidate);
        }
        alg_delete(V);
        if (!changed) break;
    }
    // Only sin, cos and tan count as kinds here, so a purely hyperbolic expression skips both
    // retries. The size is checked again before the second one because the first may have replaced
    // e with a larger form.
    if (tc_count_trig_kinds(e) >= 2 && alg_nodecount(e) <= kCombineRetryNodes) {
        e = tc_retry(e, alg_simplify_trig(trig_expand(alg_copy(e))));
        if (alg_nodecount(e) <= kCombineRetryNodes) e = tc_retry(e, alg_simplify_trig(trig_combine(alg_copy(e))));
    }
    return alg_try_combine_trig_additional(e, x);
}
