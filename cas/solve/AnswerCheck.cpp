#include "cas/solve/AnswerCheck.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/linalg/MatrixScans.h"
#include "cas/solve/FloatCleaning.h"
#include "cas/solve/PeriodicAnswers.h"
#include "numbers/Primitives.h"

namespace {

bool ac_explicitly_complex(const alg_expr_node* v) {
    alg_expr_node* a = alg_approximate(alg_copy(v));
    const bool complex = alg_type_is_present(a, TAG_COMPLEX) != 0;
    alg_delete(a);
    return complex;
}

// E at x = v, evaluated (exact when approximate is false), expanded and
// cleaned of float noise.
alg_expr_node* ac_residual(const alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* v, bool approximate) {
    alg_expr_node* r = alg_copy(E);
    alg_expr_node* value = approximate ? alg_approximate(alg_copy(v)) : alg_copy(v);
    alg_simple_subst_and_eval(&r, x, value);
    alg_delete(value);
    if (!alg_get_first_error(r) && alg_nodecount(r) < 155) r = alg_expand(r);
    if (approximate) r = alg_clean_floats_solve(alg_approximate(r));
    return r;
}

enum class ac_Verdict { Accept, Reject };

ac_Verdict ac_decide(const alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* v) {
    // A value with an integration constant stays undecided: its residual is
    // symbolic whatever it reads.
    if (alg_type_is_present(v, TAG_CONST)) return ac_Verdict::Accept;
    const bool hasConstn = alg_type_is_present(v, TAG_CONSTN) != 0;
    alg_expr_node* r = ac_residual(E, x, v, !hasConstn);
    ac_Verdict verdict;
    if (alg_is_numeric_zero(r) || alg_is_numeric_almost_zero(r, 2)) {
        verdict = ac_Verdict::Accept;
    } else if (r->tag == TAG_ERROR || alg_get_first_error(r) || alg_type_is_present2(r, TAG_INFINITY, TAG_UNDEFINED)) {
        verdict = ac_Verdict::Reject;
    } else if (alg_is_number_tag(r) || r->tag == TAG_REAL) {
        verdict = ac_Verdict::Reject;
    } else if (alg_type_is_present2(r, TAG_SYMBOL, TAG_CONST) || hasConstn) {
        // Undecided answers stay.
        verdict = ac_Verdict::Accept;
    } else {
        alg_expr_node* exact = ac_residual(E, x, v, false);
        alg_expr_node* a = alg_clean_floats_solve(alg_approximate(exact));
        verdict = alg_is_numeric_almost_zero(a, 2) ? ac_Verdict::Accept : ac_Verdict::Reject;
        alg_delete(a);
    }
    alg_delete(r);
    return verdict;
}

bool ac_checkable(const alg_expr_node* s, const alg_expr_node* x) {
    if (!s || s->count != 2) return false;
    if (s->tag != TAG_EQUAL && s->tag != TAG_LESS_EQUAL && s->tag != TAG_GREATER_EQUAL) return false;
    if (s->tag != TAG_EQUAL && alg_type_is_present(s, TAG_CONSTN)) return false;
    return alg_are_same(s->first, x);
}

} // namespace

alg_expr_node* alg_find_expression_denominator(const alg_expr_node* e) {
    alg_expr_node* x = alg_expand(alg_copy(e));
    alg_expr_node* d = alg_one();
    if (x->tag == TAG_PLUS) {
        for (int i = 1; i <= x->count; ++i) {
            alg_expr_node *n, *den;
            alg_extract_numerator_denominator(alg_copy(alg_operand(x, i)), &n, &den);
            alg_delete(n);
            d = alg_expression_times_expression(d, den);
        }
    }
    alg_delete(x);
    return d;
}

alg_expr_node* alg_check_answers(alg_expr_node* E, const alg_expr_node* x, alg_expr_node* S, alg_expr_node* C,
                                 int strict) {
    alg_delete(C);
    if (!S || S->tag != TAG_LIST) {
        if (S && alg_contains_error_number(S, 1)) {
            alg_delete(E);
            return S;
        }
        alg_delete(S);
        return alg_create_unary(TAG_LIST, alg_create_binary_nonnumber(TAG_EQUAL, E, alg_zero()));
    }
    const int savedMode = alg_get_obcd_mode();
    ScopedRestore restoreMode([savedMode] { alg_set_obcd_mode(savedMode); });
    alg_set_obcd_mode(1);
    const bool real = !get_complex_result_ok();
    alg_expr_node* accepted = alg_create_tagged(TAG_LIST, 0);
    while (S->count) {
        alg_expr_node* s = alg_list_pop(S);
        if (s->tag == TAG_EQUAL && s->count == 2 && alg_are_same(s->first, x) && alg_are_same(alg_operand(s, 2), x)) {
            // x = x stands for every answer only when nothing came before.
            if (accepted->count == 0) {
                alg_append(accepted, s);
                while (S->count) alg_delete(alg_list_pop(S));
            } else {
                alg_delete(s);
            }
            continue;
        }
        if (!ac_checkable(s, x)) {
            alg_append(accepted, s);
            continue;
        }
        const alg_expr_node* v = alg_operand(s, 2);
        if (real && ac_explicitly_complex(v)) {
            alg_delete(s);
            continue;
        }
        if (!strict || ac_decide(E, x, v) == ac_Verdict::Accept)
            alg_append(accepted, s);
        else
            alg_delete(s);
        CASBreakCheck0();
    }
    alg_delete(S);
    alg_delete(E);
    return accepted;
}
