// The fixed pipeline of direct methods that every strategy ends in:
// polynomial part, rational part, the Risch cases of a leading logarithm,
// tangent or unevaluated derivative, the term lookup, integration by parts,
// square roots and, outermost only, the driver's partial integration.
#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/calculus/AntiderivativeCheck.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// At most four calls of the pipeline nest.
constexpr int kMaxNesting = 4;

alg_expr_node* nr_add(alg_expr_node* r, alg_expr_node* more) {
    if (int_is_zero(more)) {
        alg_delete(more);
        return r;
    }
    if (int_is_zero(r)) {
        alg_delete(r);
        return more;
    }
    return int_plus(r, more);
}

// A real zero counts as the integer 0.
alg_expr_node* nr_clean_zero(alg_expr_node* q) {
    if (q && q->tag == TAG_REAL && alg_is_real_zero(q)) {
        alg_delete(q);
        return alg_zero();
    }
    return q;
}

// Every log(u) of the tree as ln(u)/ln(10).
alg_expr_node* expand_decimal_log(alg_expr_node* tree, const alg_expr_node* t) {
    alg_expr_node* with = int_div(int_fn(TAG_LN, alg_copy(t->first)), int_fn(TAG_LN, alg_ten()));
    alg_simple_subst_and_eval(&tree, t, with);
    alg_delete(with);
    return tree;
}

} // namespace

void ex_expand_tangents(alg_expr_node** tree, const alg_expr_node* t) {
    if (!t || t->count != 1) return;
    alg_expr_node* with = nullptr;
    if (t->tag == TAG_TAN)
        with = int_div(int_fn(TAG_SIN, alg_copy(t->first)), int_fn(TAG_COS, alg_copy(t->first)));
    else if (t->tag == TAG_TANH)
        with = int_div(int_fn(TAG_SINH, alg_copy(t->first)), int_fn(TAG_COSH, alg_copy(t->first)));
    if (!with) return;
    alg_simple_subst_and_eval(tree, t, with);
    alg_delete(with);
}

namespace {

// What the root integrator leaves of an algebraic quotient, a root times a
// rational function with poles, such as x/((2x^2-1)·√(1-x^2)), often falls
// to the wider substitution search (u = x^2).
// The integral of *rem when the search takes all of it (*rem becomes 0),
// otherwise 0 with *rem as it was.
alg_expr_node* nr_root_rest_by_substitution(alg_expr_node** rem, const alg_expr_node* x) {
    alg_expr_node* q = nullptr;
    alg_expr_node* r = alg_integrate_try_substitutions_extended(alg_copy(*rem), x, '1', &q);
    if (int_is_zero(r) || !int_is_zero(q)) {
        alg_delete(r);
        alg_delete(q);
        return alg_zero();
    }
    alg_delete(q);
    alg_delete(*rem);
    *rem = alg_zero();
    return r;
}

} // namespace

alg_expr_node* alg_integrate_nonrecursive(alg_expr_node* f, const alg_expr_node* x, alg_expr_node** rest) {
    *rest = f;
    if (!f) return alg_zero();
    int& count = g_cas.calculus.nonrecursive_recursive_count;
    if (count >= kMaxNesting) return alg_zero();
    ++count;
    CASBreakCheck0();
    if (int_is_zero(f)) {
        --count;
        return alg_zero();
    }
    f = alg_expand(f);
    alg_expr_node* restList = nullptr;
    alg_expr_node* R = alg_integrate_quasipoly_try1(f, x, &restList);
    alg_expr_node* Q = nullptr;
    if (!restList || restList->tag != TAG_LIST || restList->count == 0 || restList->first->tag != TAG_LIST ||
        restList->first->count != 2) {
        alg_delete(restList);
        *rest = alg_zero();
        --count;
        return R;
    }
    alg_expr_node* g = alg_polynomial_from_coefficient_list(restList, alg_copy(x));
    R = nr_add(R, alg_integrate_rational_function(g, x, &Q));
    if (alg_type_is_present(Q, TAG_COMPLEX)) Q = alg_expand(Q);

    // Risch cases by the leading term.
    alg_expr_node* t = ex_risch_leading_term(Q, x);
    if (t && t->tag == TAG_LN && t->count == 1 && alg_is_polynomial(Q, t)) {
        alg_expr_node* theta = alg_copy(t);
        alg_expr_node* q = nullptr;
        R = nr_add(R, alg_risch_logcase_polynomial(Q, theta, x, 0, &q));
        alg_delete(theta);
        Q = q;
    } else if (t && t->tag == TAG_LOG && t->count == 1) {
        alg_expr_node* theta = alg_copy(t);
        Q = expand_decimal_log(Q, theta);
        alg_expr_node* q = nullptr;
        R = nr_add(R, alg_risch_logcase_polynomial(Q, theta, x, 0, &q));
        alg_delete(theta);
        Q = q;
    } else if (t && t->count == 1 &&
               ((t->tag == TAG_TAN && alg_type_is_present2(Q, TAG_SIN, TAG_COS)) ||
                (t->tag == TAG_TANH && alg_type_is_present2(Q, TAG_SINH, TAG_COSH)))) {
        alg_expr_node* w = alg_copy(Q);
        ex_expand_tangents(&w, t);
        g_cas.calculus.expanded_tangent = 1;
        alg_expr_node* q = nullptr;
        alg_expr_node* r = alg_integrate_recursive(alg_expand(w), x, '0', &q);
        g_cas.calculus.expanded_tangent = 0;
        if (int_is_zero(r)) {
            alg_delete(r);
            alg_delete(q);
        } else {
            R = nr_add(R, r);
            alg_delete(Q);
            Q = q;
        }
    } else if (t && t->tag == TAG_DIFF && t->count >= 2) {
        alg_expr_node* q = nullptr;
        R = nr_add(R, alg_risch_diffcase_polynomial(Q, alg_copy(t), x, &q));
        Q = q;
    }

    alg_expr_node* q = nullptr;
    R = nr_add(R, alg_integrate_lookup(Q, x, &q));
    q = nr_clean_zero(q);
    alg_expr_node* rem = nullptr;
    R = nr_add(R, alg_integrate_by_parts_sum(alg_expand(q), x, &rem));
    if (alg_nodecount(rem) >= 251) {
        *rest = rem;
        --count;
        return R;
    }
    if (!int_is_zero(rem)) {
        alg_expr_node *F = nullptr, *G = nullptr;
        R = nr_add(R, alg_integrate4(rem, x, &F, &G));
        rem = int_plus(F, G);
    }
    // A root times a rational function with poles: in real mode integration
    // by parts nests integrals of logarithms in abs for seconds there
    // (x/(x-sqrt(1-x^2)) ran into the work budget), so the substitution
    // comes first; in complex mode it answers them at once and keeps that
    // turn. Its answer for such a quotient is checked, since it once gave
    // one for x*sqrt(4-x^2)/(x^2+1) whose derivative differs.
    const bool rootRest = rem->tag == TAG_TIMES && count == 1 && int_root_with_poles(rem, x);
    if (rootRest && !get_complex_result_ok()) R = nr_add(R, nr_root_rest_by_substitution(&rem, x));
    if (rem->tag == TAG_TIMES && count == 1) {
        alg_expr_node *num = nullptr, *den = nullptr;
        alg_extract_num_denom(alg_copy(rem), &num, &den);
        const bool trig = alg_type_is_present2(den, TAG_SIN, TAG_COS);
        alg_delete(num);
        alg_delete(den);
        if (!trig) {
            int refused = 0;
            alg_expr_node* p = alg_partial_integrate(rem, x, &refused);
            if (p && rootRest && !alg_antiderivative_fits(p, rem, x)) {
                alg_delete(p);
                p = nullptr;
            }
            if (p) {
                R = nr_add(R, p);
                alg_delete(rem);
                rem = alg_zero();
            }
        }
    }
    if (rootRest && !int_is_zero(rem)) R = nr_add(R, nr_root_rest_by_substitution(&rem, x));
    *rest = rem;
    --count;
    return R;
}
