// The recursive integrator: cheap structural rules first (sums, constant
// factors, a power times its base's derivative), then the substitution
// search and the fixed pipeline, then rewritings of what is left.
#include "cas/algebra/Builders.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/MergeLogs.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/TrigCollect.h"
#include "cas/algebra/TrigConversions.h"
#include "cas/algebra/TrigExpand.h"
#include "cas/algebra/UninertifyFixed.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/HeavisideProducts.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/FactorDriver.h"
#include "cas/solve/FactorLite.h"
#include "cas/solve/RemoveInert.h"

namespace {

// Level '0' marks the outermost attempt, which rec_wider_substitution tests for; a nested search
// gets '1', and so on.
char rec_next(char level) { return static_cast<char>(level + 1); }

// Adds r (consumed) to e unless it is 0.
alg_expr_node* rec_add(alg_expr_node* e, alg_expr_node* r) {
    if (int_is_zero(r)) {
        alg_delete(r);
        return e;
    }
    return int_plus(e, r);
}

// Null counts as an error, and so does an error node buried deep inside an otherwise valid
// expression.
int rec_is_error(const alg_expr_node* e) { return !e || e->tag == TAG_ERROR || alg_type_is_present(e, TAG_ERROR); }

// Step 3: two factors with x, g^n·h with h/g' numeric, or f·f'.
alg_expr_node* rec_two_factors(const alg_expr_node* f, const alg_expr_node* x) {
    // Null means that the rule does not apply. f is borrowed either way, and the caller frees it
    // on success.
    if (f->tag != TAG_TIMES || f->count < 2 || !int_has_x(f, x)) return nullptr;
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* c = nullptr;
    // Exactly two factors go into the list untested, even if one is free of x. With more, the
    // factors free of x are gathered in k and multiplied back at the end.
    if (f->count == 2) {
        alg_append(list, alg_copy(f->first));
        alg_append(list, alg_copy(alg_operand(f, 2)));
    } else {
        alg_expr_node* k = alg_create_tagged(TAG_TIMES, 0);
        for (int i = 1; i <= f->count; ++i) {
            const alg_expr_node* op = alg_operand(f, i);
            alg_append(int_has_x(op, x) ? list : k, alg_copy(op));
        }
        c = alg_evaluate(reduce_sum_product_list(k));
    }
    alg_expr_node* r = nullptr;
    if (list->count == 2) {
        const alg_expr_node* first = list->first;
        const alg_expr_node* second = alg_operand(list, 2);
        // When both factors are powers, the second is taken as g^n and the first as h. The other
        // assignment is not tried as a power; the f·f' test below is the fallback.
        const alg_expr_node* s = second->tag == TAG_POWER ? second : first;
        const alg_expr_node* h = s == second ? first : second;
        if (s->tag == TAG_POWER && s->count == 2 && alg_is_number(alg_operand(s, 2))) {
            const alg_expr_node* g = s->first;
            const alg_expr_node* n = alg_operand(s, 2);
            alg_expr_node* d = alg_derivative(alg_copy(g), x);
            if (!alg_is_numeric_zero(d)) {
                // int_div consumes d, so the pointer is cleared to keep the delete further down
                // from freeing it twice.
                alg_expr_node* k = int_div(alg_copy(h), d);
                d = nullptr;
                // Factoring lets common factors cancel, so that a constant quotient shows up as a
                // number. With a signum the full factorization runs; otherwise the lighter one
                // does, up to 299 nodes, which bounds the work.
                if (alg_type_is_present(k, TAG_SIGNUM)) k = alg_factor(k);
                else if (alg_nodecount(k) <= 299) k = alg_factor_lite(k);
                if (alg_is_numeric_flag(k) && !int_has_x(k, x)) {
                    alg_expr_node* n1 = int_plus(alg_copy(n), alg_one());
                    // For n = −1 the power formula would divide by 0, and the integral is a
                    // logarithm instead. In real mode the absolute value keeps it real where g is
                    // negative.
                    if (alg_is_numeric_zero(n1)) {
                        alg_delete(n1);
                        alg_expr_node* arg = alg_copy(g);
                        if (!get_complex_result_ok()) arg = alg_create_unary_nonnumber(TAG_ABS, arg);
                        r = int_times(k, alg_evaluate(alg_create_unary_nonnumber(TAG_LN, arg)));
                    } else {
                        // The general case is k·g^(n+1)/(n+1): x·(x^2+1)^3 has k = x/(2x) = 1/2
                        // and n1 = 4, which gives (x^2+1)^4/8.
                        alg_expr_node* gn = int_pow(alg_copy(g), alg_copy(n1));
                        r = int_times(k, int_div(gn, n1));
                    }
                    k = nullptr;
                }
                alg_delete(k);
            }
            alg_delete(d);
        }
        if (!r) {
            alg_expr_node* tmp = nullptr;
            // Either factor may be the derivative of the other, so both orders are tried.
            // ln(x)·x^−1 fails above, where g = x leaves k = ln(x), and succeeds here with
            // ln(x)^2/2.
            if (alg_integrate_f_times_df(&tmp, first, second, x) || alg_integrate_f_times_df(&tmp, second, first, x))
                r = tmp;
        }
    }
    alg_delete(list);
    if (r && c) r = int_times(c, r);
    else alg_delete(c);
    return r;
}

// The real part of a result whose integrand was real: the complex
// exponentials read back as sines and cosines.
alg_expr_node* rec_real_part(alg_expr_node* r) {
    if (!alg_type_is_present(r, TAG_COMPLEX)) return r;
    alg_expr_node *re = nullptr, *im = nullptr;
    alg_meek_re_im(alg_expand(r), &re, &im);
    alg_delete(im);
    return alg_expand(re);
}

// Step 8: the exponential form of trigonometric and hyperbolic functions.
alg_expr_node* rec_exponential_form(alg_expr_node** q, const alg_expr_node* s, const alg_expr_node* x,
                                    alg_expr_node* e) {
    alg_expr_node* Q = *q;
    // The rewriting is for a logarithm or an exponential in x next to the trigonometric part, as
    // in 2^x·sin(x). In other cases e and the rest come back untouched.
    if (int_is_zero(Q) || alg_type_is_present(Q, TAG_DIFF) || !ex_has_logs_powers(Q, x)) return e;
    // Taking the real part at the end is valid for a real integrand, so one that already contains
    // a complex number is not treated as trigonometric.
    const bool trig = alg_type_is_present2(Q, TAG_SIN, TAG_COS) && !alg_type_is_present(Q, TAG_COMPLEX);
    const bool hyp = !trig && alg_type_is_present2(Q, TAG_SINH, TAG_COSH);
    if (!trig && !hyp) return e;
    // The exponential form needs complex arithmetic in real mode as well;
    // what is kept is real again.
    const int complexOk = get_complex_result_ok();
    set_complex_result_ok(1);
    ScopedRestore restore([complexOk] { set_complex_result_ok(complexOk); });
    alg_expr_node* w = alg_trig_to_exp(alg_copy(Q));
    // s is the integrand to compare against; a rewriting that leads back to it would send the
    // search round in a circle.
    if (alg_compare(w, s) == 0 || rec_is_error(w)) {
        alg_delete(w);
        return e;
    }
    alg_expr_node* q2 = nullptr;
    // The raised counter marks a nested attempt, and rec_wider_substitution declines while it is
    // nonzero. The guard lowers it again even if the call leaves by an exception.
    if (trig) ++g_cas.calculus.nonrecursive_recursive_count;
    alg_expr_node* r = nullptr;
    {
        ScopedRestore lower([trig] {
            if (trig) --g_cas.calculus.nonrecursive_recursive_count;
        });
        r = alg_integrate_nonrecursive(w, x, &q2);
    }
    bool keep = !int_is_zero(r);
    // A trigonometric result has to prove itself: it is kept when the real parts of r and q2 are
    // both free of complex nodes. A hyperbolic one is kept as soon as something was integrated.
    if (keep && trig) {
        keep = false;
        if (!alg_is_non_cexpandable(r)) {
            r = rec_real_part(alg_complex_expand(r));
            q2 = rec_real_part(alg_complex_expand(q2));
            keep = !alg_type_is_present(r, TAG_COMPLEX) && !alg_type_is_present(q2, TAG_COMPLEX);
        }
    }
    if (!keep) {
        alg_delete(r);
        alg_delete(q2);
        return e;
    }
    // The old rest is replaced only now, together with the addition to e. The earlier returns thus
    // leave e and the rest as a matching pair.
    alg_delete(Q);
    *q = q2;
    return int_plus(e, r);
}

// The last resort of the outermost attempt: the wider substitution search
// on what is left, taken only when it integrates all of it. Nested attempts
// (integration by parts, the pipeline) skip it, so that it neither
// multiplies their work nor takes integrals they already answer.
alg_expr_node* rec_wider_substitution(alg_expr_node** q, const alg_expr_node* x, char level, alg_expr_node* e) {
    const CasCalculusState& state = g_cas.calculus;
    if (int_is_zero(*q) || level != '0' || state.substitution_extended || state.partial_integrate_depth ||
        state.nonrecursive_recursive_count || alg_type_is_present(*q, TAG_DIFF))
        return e;
    alg_expr_node* rest = nullptr;
    // The search works on a copy because a partial answer is thrown away and the rest must then
    // still be there.
    alg_expr_node* r = alg_integrate_try_substitutions_extended(alg_copy(*q), x, level, &rest);
    if (int_is_zero(r) || !int_is_zero(rest) || rec_is_error(r)) {
        alg_delete(r);
        alg_delete(rest);
        return e;
    }
    alg_delete(rest);
    alg_delete(*q);
    *q = alg_zero();
    return int_plus(e, r);
}

} // namespace

int ex_has_trig_or_root(const alg_expr_node* t, const alg_expr_node* x) {
    if (!t) return 0;
    switch (t->tag) {
    case TAG_PLUS:
    case TAG_TIMES:
        for (int i = 1; i <= t->count; ++i)
            if (ex_has_trig_or_root(alg_operand(t, i), x)) return 1;
        return 0;
    case TAG_POWER:
        // A non-integer exponent counts whatever the base, so x^(1/2) and 2^x both qualify. With
        // an integer exponent the base decides: sin(x)^2 counts, x^2 does not.
        if (t->count == 2 && alg_operand(t, 2)->tag != TAG_INTEGER) return 1;
        return ex_has_trig_or_root(t->first, x);
    case TAG_SIN:
    case TAG_COS:
    case TAG_TAN:
    case TAG_SINH:
    case TAG_COSH:
    case TAG_TANH:
        return int_has_x(t, x);
    // Other functions are not searched inside, so ln(sin(x)) gives 0.
    default:
        return 0;
    }
}

int ex_has_logs_powers(const alg_expr_node* t, const alg_expr_node* x) {
    if (!t || alg_is_leaf(t)) return 0;
    if ((t->tag == TAG_LN || t->tag == TAG_LOG) && int_has_x(t, x)) return 1;
    // A power with x in its exponent settles the answer for its node: 2^x counts, x^x does not,
    // and neither is searched further.
    if (t->tag == TAG_POWER && t->count == 2 && int_has_x(alg_operand(t, 2), x)) return !int_has_x(t->first, x);
    for (int i = 1; i <= t->count; ++i)
        if (ex_has_logs_powers(alg_operand(t, i), x)) return 1;
    return 0;
}

// Recognizes g·h with h = k·g' for a numeric k and replaces the target by k·g^2/2: for g = sin(x)
// and h = 3·cos(x), k is 3 and the result is 3·sin(x)^2/2. Otherwise it returns 0 and leaves the
// target alone. g and h are borrowed.
int alg_integrate_f_times_df(alg_expr_node** f, const alg_expr_node* g, const alg_expr_node* h,
                             const alg_expr_node* x) {
    alg_expr_node* d = alg_derivative(alg_copy(g), x);
    // A derivative of 0 cannot be a divisor, and one left unevaluated or infinite in terms of x
    // gives no usable quotient.
    if (alg_is_numeric_zero(d) || alg_type_is_present(d, TAG_DIFF) ||
        (alg_type_is_present(d, TAG_INFINITY) && int_has_x(d, x))) {
        alg_delete(d);
        return 0;
    }
    alg_expr_node* k = int_div(alg_copy(h), d);
    if (!alg_is_numeric_flag(k) || int_has_x(k, x)) {
        alg_delete(k);
        return 0;
    }
    alg_delete(*f);
    *f = int_times(int_times(k, alg_half()), int_pow(alg_copy(g), alg_two()));
    return 1;
}

// Works on a copy and is all or nothing: the sum is replaced by its antiderivative when each term
// integrates without a rest. Otherwise it stays as it was and 0 is returned, so later steps see it
// whole.
int alg_integrate_sum_heuristic(alg_expr_node** f, const alg_expr_node* x, char level) {
    if ((*f)->tag != TAG_PLUS) return 0;
    alg_expr_node* terms = alg_copy(*f);
    alg_expr_node* constants = extract_constant_terms(&terms, x);
    if (terms->count == 0) {
        alg_delete(terms);
        alg_delete(constants);
        return 0;
    }
    // Terms free of x go back in as one term and are integrated together.
    if (constants->count > 0) alg_append(terms, alg_evaluate(reduce_sum_product_list(constants)));
    else alg_delete(constants);
    alg_expr_node* sum = alg_create_tagged(TAG_PLUS, 0);
    while (terms->count > 0) {
        alg_expr_node* q = nullptr;
        alg_expr_node* r = alg_integrate_recursive(alg_list_pop(terms), x, level, &q);
        // One rest is enough to give up, and the terms integrated so far are discarded with it.
        if (!int_is_zero(q)) {
            alg_delete(q);
            alg_delete(r);
            alg_delete(terms);
            alg_delete(sum);
            return 0;
        }
        alg_delete(q);
        alg_append(sum, r);
    }
    alg_delete(terms);
    alg_delete(*f);
    *f = alg_evaluate(reduce_sum_product_list(sum));
    return 1;
}

// Takes the factors free of x out, integrates the remaining product and multiplies them back in. A
// nonzero rest leaves the original product in place and returns 0.
int alg_integrate_product_heuristic(alg_expr_node** f, const alg_expr_node* x, char level) {
    if ((*f)->tag != TAG_TIMES) return 0;
    alg_expr_node* factors = alg_copy(*f);
    alg_expr_node* constants = extract_constant_terms(&factors, x);
    // Without a constant factor the recursive call would get the same product again and not end,
    // so the Heaviside rule is tried instead.
    if (constants->count == 0) {
        alg_delete(constants);
        alg_delete(factors);
        return alg_fx_times_heaviside(f, x);
    }
    alg_expr_node* c = alg_evaluate(reduce_sum_product_list(constants));
    alg_expr_node* g = alg_evaluate(reduce_sum_product_list(factors));
    alg_expr_node* q = nullptr;
    alg_expr_node* r = alg_integrate_recursive(g, x, level, &q);
    if (!int_is_zero(q)) {
        alg_delete(q);
        alg_delete(r);
        alg_delete(c);
        return 0;
    }
    alg_delete(q);
    alg_delete(*f);
    *f = alg_expand(int_times(c, r));
    return 1;
}

// f is consumed, and the derivative of the result plus the rest equals f. The steps below keep
// this balance: r1 and e collect what is integrated, q holds what is left.
alg_expr_node* alg_integrate_recursive(alg_expr_node* f, const alg_expr_node* x, char level, alg_expr_node** rest) {
    if (!f) return nullptr;
    CASBreakCheck0();
    if (alg_cannot_solve_integrate_symbolic(f, x)) {
        *rest = f;
        return alg_zero();
    }
    // Structural rules.
    int done = 0;
    if (f->tag == TAG_TIMES) done = alg_integrate_product_heuristic(&f, x, level);
    else if (f->tag == TAG_PLUS) done = alg_integrate_sum_heuristic(&f, x, level);
    else if (f->tag == TAG_POWER && f->count == 2 && !int_has_x(alg_operand(f, 2), x))
        done = alg_integrate_power_hack(&f, x);
    // The rules above work in place, so on success f itself is now the antiderivative.
    if (done) {
        *rest = alg_zero();
        return f;
    }
    if (alg_expr_node* r = rec_two_factors(f, x)) {
        alg_delete(f);
        *rest = alg_zero();
        return r;
    }
    if (alg_expr_node* r = alg_integrate_double_sine_root(f, x)) {
        alg_delete(f);
        *rest = alg_zero();
        return r;
    }
    if (alg_type_is_present(f, TAG_LN) && alg_type_is_present(f, TAG_LOG)) {
        f = alg_expand(f);
        // The simplification gets a copy; if it ends in an error, the expanded f is used instead.
        alg_expr_node* m = alg_simplify_logs(alg_copy(f));
        if (m && m->tag != TAG_ERROR) {
            alg_delete(f);
            f = alg_evaluate(alg_uninertify_FIXED_noeval(alg_remove_inert_no_reeval(m)));
        } else {
            alg_delete(m);
        }
    }
    // s keeps the integrand for later comparisons, since f is consumed by the next call. A
    // rewriting equal to s brings nothing new and is dropped.
    alg_expr_node* s = alg_copy(f);
    alg_expr_node* q1 = nullptr;
    alg_expr_node* r1 = alg_integrate_try_substitutions(f, x, level, &q1);
    alg_expr_node* q = nullptr;
    alg_expr_node* e = alg_integrate_nonrecursive(q1, x, &q);
    // A rest of 251 nodes or more is considered too large for the rewritings below and is returned
    // with what has been integrated so far.
    if (alg_nodecount(q) >= 251) {
        alg_delete(s);
        *rest = q;
        return int_plus(r1, e);
    }
    // The pipeline may have left a different rest, so the substitutions get a second chance on it,
    // one level deeper.
    if (!int_is_zero(q)) {
        alg_expr_node* q2 = nullptr;
        e = rec_add(e, alg_integrate_try_substitutions(q, x, rec_next(level), &q2));
        q = q2;
    }
    e = try_half_angle(&q, s, x, e, 1);
    if (!int_is_zero(q) && !alg_type_is_present(q, TAG_DIFF) && ex_has_trig_or_root(q, x)) {
        alg_expr_node* combine = nullptr;
        // Complex integrands, and attempts made while expanded_tangent is set, skip the angle
        // expansion and go straight to trig_combine.
        if (!alg_type_is_present(q, TAG_COMPLEX) && !g_cas.calculus.expanded_tangent) {
            const int n = alg_nodecount(q);
            int flag = 0;
            // w is made from a copy: q has to remain the valid partner of e until a rewriting has
            // integrated something.
            alg_expr_node* w = ex_ultimate_substitution(trig_expand_util(alg_copy(q)), x, &flag);
            if (alg_nodecount(w) <= 599 && !alg_type_is_present(w, TAG_ABS)) w = alg_comden(w);
            const int m = alg_nodecount(w);
            // An equal node count is taken as no change and more than double as a blow-up: for n =
            // 40, a w of 40 nodes or of 81 and more is dropped.
            if (m == n || m > 2 * n) {
                alg_delete(w);
                combine = alg_copy(q);
            } else {
                alg_expr_node* wq = nullptr;
                alg_expr_node* wr = alg_integrate_try_substitutions(alg_copy(w), x, rec_next(level), &wq);
                if (rec_is_error(wr) || alg_compare(wq, s) == 0) {
                    alg_delete(wr);
                    alg_delete(wq);
                    combine = alg_copy(q);
                } else {
                    alg_expr_node* nq = nullptr;
                    alg_expr_node* nr = alg_integrate_nonrecursive(wq, x, &nq);
                    // The expansion may leave a quotient of even powers
                    // (cos(x)/cos(3x) becomes 1/(4cos(x)^2-3)), which only
                    // the tangent half-angle form takes.
                    if (int_is_zero(nr)) nr = try_half_angle(&nq, s, x, nr, 1);
                    // The sum is formed from copies because wr and nr are still needed if it is
                    // not 0.
                    alg_expr_node* total = int_plus(alg_copy(wr), alg_copy(nr));
                    if (int_is_zero(total)) {
                        alg_delete(s);
                        // Nothing was integrated, so q stays. The expanded form becomes both the
                        // input of trig_combine and the new reference s, so that combining w back
                        // into itself counts as no progress.
                        s = alg_copy(w);
                        combine = alg_copy(w);
                        alg_delete(wr);
                        alg_delete(nr);
                        alg_delete(nq);
                    } else {
                        // nq replaces q in the same step in which wr and nr are added to e; one
                        // without the other would count a part twice or lose it.
                        alg_delete(q);
                        q = nq;
                        e = int_plus(e, int_plus(wr, nr));
                        combine = alg_copy(q);
                    }
                    alg_delete(total);
                }
                alg_delete(w);
            }
        } else {
            combine = alg_copy(q);
        }
        // combine holds a copy on each path, so q survives if the combined form leads nowhere.
        alg_expr_node* c = trig_combine(combine);
        if (alg_compare(c, s) == 0 || rec_is_error(c)) {
            alg_delete(c);
        } else {
            alg_expr_node* cq = nullptr;
            alg_expr_node* cr = alg_integrate_nonrecursive(c, x, &cq);
            // With nothing integrated the combined form is dropped, and the next steps get q as it
            // was before.
            if (int_is_zero(cr)) {
                alg_delete(cr);
                alg_delete(cq);
            } else {
                e = int_plus(e, cr);
                alg_delete(q);
                q = cq;
            }
        }
    }
    // These last steps take q by address and update it together with e, so each works on the rest
    // the previous one left.
    e = rec_exponential_form(&q, s, x, e);
    e = try_half_angle(&q, s, x, e, 0);
    e = rec_wider_substitution(&q, x, level, e);
    alg_delete(s);
    *rest = q;
    return int_plus(r1, e);
}
